/*
 * Turns numbers, texts and typed values into a byte buffer and back. The CArchive constructor
 * picks storing or loading; the number operators then pass through PutLe and GetLe to Write, which
 * appends, or Read, which moves m_position forward. Both check the mode first, so a call in the
 * wrong direction throws instead of touching the buffer. XRCValue::Serialize is built on these
 * operators, and its storing and loading halves must name the same fields in the same order.
 */
#include "base/app/value_holder.h"

#include <cstring>
#include <limits>

#include "platform/text/codepage.h"

namespace dw {

// --- CArchive ---------------------------------------------------------------------------------

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(std::vector<uint8_t> bytes) : m_mode(load), m_buffer(std::move(bytes)) {}

void CArchive::CheckStoring() const {
  if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly, "archive opened for loading");
}

void CArchive::CheckLoading() const {
  if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly, "archive opened for storing");
}

// The source must not lie in this archive's own buffer, since the insert may move those bytes
// while it grows.
void CArchive::Write(const void* data, std::size_t size) {
  CheckStoring();
  const auto* p = static_cast<const uint8_t*>(data);
  m_buffer.insert(m_buffer.end(), p, p + size);
}

void CArchive::Read(void* data, std::size_t size) {
  CheckLoading();
  // Compared with what remains rather than by adding to m_position, so that a huge size cannot
  // wrap round and pass.
  if (size > Remaining()) {
    // A failed read uses up the rest: nothing is copied, and each later read of one byte or more
    // fails too.
    m_position = m_buffer.size();
    throw CArchiveException(CArchiveException::endOfFile, "unexpected end of archive");
  }
  // An empty buffer may give a null data pointer, which memcpy must not get even for zero bytes.
  if (size) std::memcpy(data, m_buffer.data() + m_position, size);
  m_position += size;
}

namespace {

// T must be unsigned. The shifts pick bytes by value, so the host's byte order does not matter:
// uint16_t 0x1234 is written as 34 12.
template <typename T>
void PutLe(CArchive& ar, T v) {
  uint8_t bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
  ar.Write(bytes, sizeof(T));
}

template <typename T>
T GetLe(CArchive& ar) {
  uint8_t bytes[sizeof(T)];
  ar.Read(bytes, sizeof(T));
  T v = 0;
  // The byte is widened to T before the shift; as a plain int it could not be shifted by up to 56
  // bits for a uint64_t.
  for (std::size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | (static_cast<T>(bytes[i]) << (8 * i)));
  return v;
}

}  // namespace

CArchive& CArchive::operator<<(uint8_t v) { PutLe(*this, v); return *this; }
CArchive& CArchive::operator<<(uint16_t v) { PutLe(*this, v); return *this; }
CArchive& CArchive::operator<<(uint32_t v) { PutLe(*this, v); return *this; }
CArchive& CArchive::operator<<(int32_t v) { PutLe(*this, static_cast<uint32_t>(v)); return *this; }
CArchive& CArchive::operator<<(uint64_t v) { PutLe(*this, v); return *this; }
CArchive& CArchive::operator<<(int64_t v) { PutLe(*this, static_cast<uint64_t>(v)); return *this; }
// Archives the bit pattern, so negative zero and NaN payloads are kept; memcpy avoids the aliasing
// a pointer cast would break.
CArchive& CArchive::operator<<(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  PutLe(*this, bits);
  return *this;
}

CArchive& CArchive::operator>>(uint8_t& v) { v = GetLe<uint8_t>(*this); return *this; }
CArchive& CArchive::operator>>(uint16_t& v) { v = GetLe<uint16_t>(*this); return *this; }
CArchive& CArchive::operator>>(uint32_t& v) { v = GetLe<uint32_t>(*this); return *this; }
CArchive& CArchive::operator>>(int32_t& v) { v = static_cast<int32_t>(GetLe<uint32_t>(*this)); return *this; }
CArchive& CArchive::operator>>(uint64_t& v) { v = GetLe<uint64_t>(*this); return *this; }
CArchive& CArchive::operator>>(int64_t& v) { v = static_cast<int64_t>(GetLe<uint64_t>(*this)); return *this; }
CArchive& CArchive::operator>>(double& v) {
  const uint64_t bits = GetLe<uint64_t>(*this);
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

// Each width's highest value announces the next wider form: 254 is FE, 255 is FF FF 00. The marker
// itself is FF FE FF, so a Unicode text of 3 units starts FF FE FF 03.
void CArchive::WriteStringLength(uint64_t length, bool unicode) {
  CheckStoring();
  if (unicode) {
    *this << static_cast<uint8_t>(0xFF);
    *this << static_cast<uint16_t>(0xFFFE);
  }
  if (length < 0xFF) {
    *this << static_cast<uint8_t>(length);
    return;
  }
  *this << static_cast<uint8_t>(0xFF);
  // The limit is 0xFFFE, not 0xFFFF, because that word is the Unicode marker: 65533 still fits
  // here, 65534 takes the 32-bit form.
  if (length < 0xFFFE) {
    *this << static_cast<uint16_t>(length);
    return;
  }
  *this << static_cast<uint16_t>(0xFFFF);
  if (length < 0xFFFFFFFFu) {
    *this << static_cast<uint32_t>(length);
    return;
  }
  *this << static_cast<uint32_t>(0xFFFFFFFFu);
  *this << length;
}

uint64_t CArchive::ReadStringLength(bool& unicode) {
  unicode = false;
  uint8_t b = 0;
  *this >> b;
  if (b < 0xFF) return b;
  uint16_t w = 0;
  *this >> w;
  // Only the first word can be the marker. After it the length starts afresh with one byte, and a
  // second 0xFFFE would count as the length 65534.
  if (w == 0xFFFE) {
    unicode = true;
    *this >> b;
    if (b < 0xFF) return b;
    *this >> w;
  }
  if (w < 0xFFFF) return w;
  uint32_t d = 0;
  *this >> d;
  if (d < 0xFFFFFFFFu) return d;
  uint64_t q = 0;
  *this >> q;
  return q;
}

void CArchive::WriteString(const std::wstring& text) {
  CheckStoring();
  const std::string units = platform::text::ToUtf16Le(text);
  // Half the byte count is the number of code units, so a character outside the basic plane counts
  // as two.
  WriteStringLength(units.size() / 2, true);
  Write(units.data(), units.size());
}

std::wstring CArchive::ReadString() {
  CheckLoading();
  bool unicode = false;
  const uint64_t length = ReadStringLength(unicode);
  // Must come before the doubling below: a length of 2^63 would double to 0 and pass the check
  // against the remaining bytes.
  if (length >= (uint64_t{1} << 31)) {
    throw CArchiveException(CArchiveException::badLength, "archived text too long");
  }
  const uint64_t bytes = unicode ? length * 2 : length;
  // A damaged or hostile length must not make us reserve memory the data cannot fill.
  if (bytes > Remaining()) {
    m_position = m_buffer.size();
    throw CArchiveException(CArchiveException::endOfFile, "unexpected end of archive");
  }
  std::string raw(static_cast<std::size_t>(bytes), '\0');
  Read(raw.data(), raw.size());
  return unicode ? platform::text::FromUtf16Le(raw) : platform::text::FromCp932(raw);
}

}  // namespace dw

// --- XRCArgHeader -----------------------------------------------------------------------------

DW_IMPLEMENT_DYNAMIC(XRCArgHeader, dw::CObject)

XRCArgHeader::XRCArgHeader(const XRCArgHeader* source) { Copy(source); }

// A null source leaves the fields as they are.
void XRCArgHeader::Copy(const XRCArgHeader* source) {
  if (!source) return;
  m_hWndFrom = source->m_hWndFrom;
  m_idFrom = source->m_idFrom;
  m_code = source->m_code;
}

// Makes a plain XRCArgHeader, so a derived class that kept this version would lose its own fields
// in the clone.
XRCArgHeader* XRCArgHeader::Clone() const { return new XRCArgHeader(this); }

// --- XRCValue ---------------------------------------------------------------------------------

DW_IMPLEMENT_DYNCREATE(XRCValue, dw::CObject)

XRCValue::XRCValue(int32_t value, int32_t exData) : m_exData(exData) { SetIntValue(value); }
XRCValue::XRCValue(int64_t value, int32_t exData) : m_exData(exData) { SetInt64Value(value); }
XRCValue::XRCValue(double value, int32_t exData) : m_exData(exData) { SetDoubleValue(value); }
XRCValue::XRCValue(const wchar_t* value, int32_t exData) : m_exData(exData) { SetStringValue(value); }
XRCValue::XRCValue(const dw::RectL* value, int32_t exData) : m_exData(exData) { SetRectValue(value); }

void XRCValue::SetIntValue(int32_t value) {
  m_dataType = typeInt;
  m_intValue = value;  // sign-extended
}

void XRCValue::SetInt64Value(int64_t value) {
  m_dataType = typeInt64;
  m_intValue = value;
}

void XRCValue::SetDoubleValue(double value) {
  m_dataType = typeDouble;
  m_dblValue = value;
}

// Null becomes an empty text, but the type is still typeString, not typeEmpty.
void XRCValue::SetStringValue(const wchar_t* value) {
  m_dataType = typeString;
  m_strValue = value ? value : L"";
}

void XRCValue::SetRectValue(const dw::RectL* value) {
  m_dataType = typeRect;
  m_rectValue = value ? *value : dw::RectL{};
}

// Resets the extra data too, not just the value.
void XRCValue::Clear() { *this = XRCValue(); }

void XRCValue::Copy(const XRCValue& source) {
  // Without this test, Clear would wipe the source before it is read.
  if (&source == this) return;
  Clear();
  m_dataType = source.m_dataType;
  // Unlike the copy constructor, this drops leftovers: a source set to 5 and then to a text
  // arrives with the text and an integer of 0.
  switch (m_dataType) {
    case typeInt:
    case typeInt64: m_intValue = source.m_intValue; break;
    case typeDouble: m_dblValue = source.m_dblValue; break;
    case typeString: m_strValue = source.m_strValue; break;
    case typeRect: m_rectValue = source.m_rectValue; break;
    default: break;
  }
  m_exData = source.m_exData;
}

// An int 5 with extra data 7 takes 16 bytes: type 1 in four, 5 in eight, 7 in four. Both integer
// types share the eight-byte form, so their cases must stay paired in both halves.
void XRCValue::Serialize(dw::CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_dataType;
    switch (m_dataType) {
      case typeInt:
      case typeInt64: ar << m_intValue; break;
      case typeDouble: ar << m_dblValue; break;
      case typeString: ar.WriteString(m_strValue); break;
      case typeRect: ar << m_rectValue.left << m_rectValue.top << m_rectValue.right << m_rectValue.bottom; break;
      default: break;
    }
    ar << m_exData;
    return;
  }
  // If the archive throws further on, the old content is already gone and the type may be set
  // without its value.
  Clear();
  ar >> m_dataType;
  switch (m_dataType) {
    case typeInt:
    case typeInt64: ar >> m_intValue; break;
    case typeDouble: ar >> m_dblValue; break;
    case typeString: m_strValue = ar.ReadString(); break;
    case typeRect: ar >> m_rectValue.left >> m_rectValue.top >> m_rectValue.right >> m_rectValue.bottom; break;
    // An unknown type is kept as read and taken to have no value bytes, so the extra data is read
    // straight after it.
    default: break;
  }
  ar >> m_exData;
}
