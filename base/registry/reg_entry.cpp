#include "base/registry/reg_entry.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/registry/reg_detail.h"
#include "base/registry/reg_value.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "base/text/split.h"
#include "platform/text/codepage.h"

namespace reg = dw::platform::registry;
using dw::registry_detail::BytesFromText;
using dw::registry_detail::TextFromBytes;
using dw::registry_detail::Wtoi;
using dw::registry_detail::Wtoi64;

DW_IMPLEMENT_DYNCREATE(CRegEntry, dw::CObject)

namespace {

// Little-endian reads of up to `width` bytes; bytes past the data count as 0.
uint64_t ReadLittle(const std::vector<uint8_t>& data, size_t offset, size_t width) {
  uint64_t v = 0;
  for (size_t i = width; i-- > 0;) v = (v << 8) | (offset + i < data.size() ? data[offset + i] : 0);
  return v;
}

void AppendLittle(std::vector<uint8_t>& out, uint64_t v, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> BytesOf(const uint8_t* bytes, size_t count) {
  if (!bytes) return {};
  return std::vector<uint8_t>(bytes, bytes + count);
}

bool RectFromFields(const std::vector<std::wstring>& fields, dw::RectL& r) {
  if (fields.size() != 4) return false;
  r = {Wtoi(fields[0].c_str()), Wtoi(fields[1].c_str()), Wtoi(fields[2].c_str()), Wtoi(fields[3].c_str())};
  return true;
}

bool SizeFromFields(const std::vector<std::wstring>& fields, dw::SIZE& s) {
  if (fields.size() != 2) return false;
  s = {Wtoi(fields[0].c_str()), Wtoi(fields[1].c_str())};
  return true;
}

std::vector<std::wstring> SplitAtComma(const std::wstring& text) {
  std::vector<std::wstring> fields;
  zun_parse_string(text.c_str(), L",", fields);
  return fields;
}

}  // namespace

CRegEntry::CRegEntry() = default;
CRegEntry::CRegEntry(const CRegEntry& other) : dw::CObject() { Copy(other); }
CRegEntry::CRegEntry(const std::wstring& name, uint32_t value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, int32_t value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, uint64_t value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, const std::wstring& value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, const wchar_t* value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, double value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, const dw::RectL& value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, const dw::SIZE& value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, bool value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, const std::vector<uint8_t>& value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, const std::vector<std::wstring>& value) { Set(name, value); }
CRegEntry::CRegEntry(const std::wstring& name, uint32_t type, const uint8_t* bytes, uint32_t count) {
  Set(name, type, bytes, count);
}

CRegEntry& CRegEntry::operator=(const CRegEntry& other) {
  Copy(other);
  return *this;
}

void CRegEntry::Copy(const CRegEntry& other) {
  if (this == &other) return;
  m_strEntryName = other.m_strEntryName;
  m_dwDataType = other.m_dwDataType;
  m_dwData = other.m_dwData;
  m_qwData = other.m_qwData;
  m_strData = other.m_strData;
  m_binData = other.m_binData;
  m_multiStrData = other.m_multiStrData;
  m_bLoaded = other.m_bLoaded;
  m_bKey = other.m_bKey;
}

void CRegEntry::Initialize() {
  m_strEntryName.clear();
  m_dwDataType = 0;
  m_dwData = 0;
  m_qwData = 0;
  m_strData.clear();
  m_binData.clear();
  m_multiStrData.clear();
  m_bLoaded = false;
  m_bKey = false;
}

// --- typed Set -------------------------------------------------------------------------------

void CRegEntry::Set(const std::wstring& name, uint32_t value) {
  Initialize();
  m_strEntryName = name;
  m_dwDataType = REG_DWORD;
  m_dwData = value;
  m_bLoaded = true;
}

void CRegEntry::Set(const std::wstring& name, int32_t value) { Set(name, static_cast<uint32_t>(value)); }

void CRegEntry::Set(const std::wstring& name, uint64_t value) {
  Initialize();
  m_strEntryName = name;
  m_dwDataType = REG_QWORD;
  m_qwData = value;
  m_bLoaded = true;
}

void CRegEntry::Set(const std::wstring& name, const std::wstring& value) {
  Initialize();
  m_strEntryName = name;
  m_dwDataType = REG_SZ;
  m_strData = value;
  m_bLoaded = true;
}

void CRegEntry::Set(const std::wstring& name, const wchar_t* value) { Set(name, std::wstring(value ? value : L"")); }

void CRegEntry::Set(const std::wstring& name, double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::vector<uint8_t> bytes;
  AppendLittle(bytes, bits, 8);
  Set(name, bytes);
}

void CRegEntry::Set(const std::wstring& name, const dw::RectL& value) {
  std::vector<uint8_t> bytes;
  for (int32_t v : {value.left, value.top, value.right, value.bottom}) AppendLittle(bytes, static_cast<uint32_t>(v), 4);
  Set(name, bytes);
}

void CRegEntry::Set(const std::wstring& name, const dw::SIZE& value) {
  std::vector<uint8_t> bytes;
  AppendLittle(bytes, static_cast<uint32_t>(value.cx), 4);
  AppendLittle(bytes, static_cast<uint32_t>(value.cy), 4);
  Set(name, bytes);
}

void CRegEntry::Set(const std::wstring& name, bool value) { Set(name, static_cast<uint32_t>(value ? 1 : 0)); }

void CRegEntry::Set(const std::wstring& name, const std::vector<uint8_t>& value) {
  Initialize();
  m_strEntryName = name;
  m_dwDataType = REG_BINARY;
  m_binData = value;
  m_bLoaded = true;
}

void CRegEntry::Set(const std::wstring& name, const std::vector<std::wstring>& value) {
  Initialize();
  m_strEntryName = name;
  m_dwDataType = REG_MULTI_SZ;
  m_multiStrData = value;
  m_bLoaded = true;
}

void CRegEntry::Set(const std::wstring& name, uint32_t type, const uint8_t* bytes, uint32_t count) {
  Initialize();
  const std::vector<uint8_t> data = BytesOf(bytes, count);
  switch (type) {
    case REG_SZ:
      Set(name, TextFromBytes(data));
      break;
    case REG_BINARY:
      Set(name, data);
      break;
    case REG_DWORD:
      Set(name, static_cast<uint32_t>(ReadLittle(data, 0, 4)));
      break;
    case REG_QWORD:
      Set(name, ReadLittle(data, 0, 8));
      break;
    case REG_MULTI_SZ:
      m_strEntryName = name;
      m_dwDataType = REG_MULTI_SZ;
      m_bLoaded = SetFormattedMultiStrData(data.data(), data.size());
      break;
    default:
      break;
  }
  m_bKey = false;
}

void CRegEntry::SetAsKey(const std::wstring& name) {
  if (m_bLoaded) Initialize();
  m_strEntryName = name;
  m_bLoaded = true;
  m_bKey = true;
}

// --- Get -------------------------------------------------------------------------------------

bool CRegEntry::Usable() const {
  if (m_strEntryName.empty() || !m_bLoaded) return false;
  switch (m_dwDataType) {
    case REG_SZ:
    case REG_BINARY:
    case REG_DWORD:
    case REG_MULTI_SZ:
    case REG_QWORD:
      return true;
    default:
      return false;
  }
}

bool CRegEntry::Get(uint32_t& value) const {
  value = 0;
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: value = static_cast<uint32_t>(Wtoi(m_strData.c_str())); return true;
    case REG_BINARY: value = static_cast<uint32_t>(ReadLittle(m_binData, 0, 4)); return true;
    case REG_DWORD: value = m_dwData; return true;
    case REG_QWORD: value = static_cast<uint32_t>(std::min<uint64_t>(m_qwData, 0xFFFFFFFFu)); return true;
    default:  // REG_MULTI_SZ
      if (m_multiStrData.empty()) return false;
      value = static_cast<uint32_t>(Wtoi(m_multiStrData.front().c_str()));
      return true;
  }
}

bool CRegEntry::Get(uint64_t& value) const {
  value = 0;
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: value = static_cast<uint64_t>(Wtoi64(m_strData.c_str())); return true;
    case REG_BINARY: value = ReadLittle(m_binData, 0, 8); return true;
    case REG_DWORD: value = m_dwData; return true;
    case REG_QWORD: value = m_qwData; return true;
    default:
      if (m_multiStrData.empty()) return false;
      value = static_cast<uint64_t>(Wtoi64(m_multiStrData.front().c_str()));
      return true;
  }
}

bool CRegEntry::Get(double& value) const {
  value = 0;
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: return zun_strtod(m_strData.c_str(), value);
    case REG_BINARY: {
      const uint64_t bits = ReadLittle(m_binData, 0, 8);
      std::memcpy(&value, &bits, sizeof value);
      return true;
    }
    case REG_DWORD: value = static_cast<double>(m_dwData); return true;
    case REG_QWORD: value = static_cast<double>(m_qwData); return true;
    default:
      if (m_multiStrData.empty()) return false;
      return zun_strtod(m_multiStrData.front().c_str(), value);
  }
}

bool CRegEntry::Get(dw::RectL& value) const {
  value = dw::RectL();
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: {
      dw::RectL r;
      if (!RectFromFields(SplitAtComma(m_strData), r)) return false;
      value = r;
      return true;
    }
    case REG_BINARY:
      value = {static_cast<int32_t>(ReadLittle(m_binData, 0, 4)), static_cast<int32_t>(ReadLittle(m_binData, 4, 4)),
               static_cast<int32_t>(ReadLittle(m_binData, 8, 4)), static_cast<int32_t>(ReadLittle(m_binData, 12, 4))};
      return true;
    case REG_MULTI_SZ: {
      dw::RectL r;
      if (!RectFromFields(m_multiStrData, r)) return false;
      value = r;
      return true;
    }
    default:
      return false;
  }
}

bool CRegEntry::Get(dw::SIZE& value) const {
  value = dw::SIZE();
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: {
      dw::SIZE s;
      if (!SizeFromFields(SplitAtComma(m_strData), s)) return false;
      value = s;
      return true;
    }
    case REG_BINARY:
      value = {static_cast<int32_t>(ReadLittle(m_binData, 0, 4)), static_cast<int32_t>(ReadLittle(m_binData, 4, 4))};
      return true;
    case REG_MULTI_SZ: {
      dw::SIZE s;
      if (!SizeFromFields(m_multiStrData, s)) return false;
      value = s;
      return true;
    }
    default:
      return false;
  }
}

bool CRegEntry::Get(std::wstring& value) const {
  value.clear();
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: value = m_strData; return true;
    case REG_BINARY: value = TextFromBytes(m_binData); return true;
    case REG_DWORD: value = dw::FormatW(L"%u", m_dwData); return true;
    case REG_QWORD: value = dw::FormatW(L"%llu", static_cast<unsigned long long>(m_qwData)); return true;
    default:
      for (const std::wstring& t : m_multiStrData) value += t + L"\n";
      return true;
  }
}

bool CRegEntry::Get(bool& value) const {
  value = false;
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: value = Wtoi(m_strData.c_str()) != 0; return true;
    case REG_BINARY: value = !m_binData.empty() && m_binData.front() != 0; return true;
    case REG_DWORD: value = m_dwData != 0; return true;
    case REG_QWORD: value = m_qwData != 0; return true;
    default:
      if (m_multiStrData.empty()) return false;
      value = Wtoi(m_multiStrData.front().c_str()) != 0;
      return true;
  }
}

bool CRegEntry::Get(std::vector<uint8_t>& value) const {
  value.clear();
  if (!Usable()) return false;
  switch (m_dwDataType) {
    case REG_SZ: value = BytesFromText(m_strData); return true;
    case REG_BINARY: value = m_binData; return true;
    case REG_DWORD: AppendLittle(value, m_dwData, 4); return true;
    case REG_QWORD: AppendLittle(value, m_qwData, 8); return true;
    default:
      if (m_multiStrData.empty()) return false;
      value = BytesFromText(m_multiStrData.front());
      return true;
  }
}

bool CRegEntry::Get(std::vector<std::wstring>& value) const {
  value.clear();
  if (!Usable()) return false;
  if (m_dwDataType == REG_MULTI_SZ) {
    value = m_multiStrData;
    return true;
  }
  std::wstring text;
  Get(text);
  value.push_back(text);
  return true;
}

CRegEntry::operator uint32_t() const {
  uint32_t v = 0;
  Get(v);
  return v;
}
CRegEntry::operator uint64_t() const {
  uint64_t v = 0;
  Get(v);
  return v;
}
CRegEntry::operator std::wstring() const {
  std::wstring v;
  Get(v);
  return v;
}
CRegEntry::operator double() const {
  double v = 0;
  Get(v);
  return v;
}
CRegEntry::operator dw::RectL() const {
  dw::RectL v;
  Get(v);
  return v;
}
CRegEntry::operator dw::SIZE() const {
  dw::SIZE v;
  Get(v);
  return v;
}
CRegEntry::operator bool() const {
  bool v = false;
  Get(v);
  return v;
}

// --- the store -------------------------------------------------------------------------------

bool CRegEntry::Load(HKEY key) {
  if (m_strEntryName.empty() || !key) return false;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  if (reg::QueryValue(key, m_strEntryName, &type, &data) != reg::Status::Ok) return false;
  m_dwDataType = type;
  bool ok = true;
  switch (type) {
    case REG_SZ: m_strData = TextFromBytes(data); break;
    case REG_BINARY: m_binData = data; break;
    case REG_DWORD: m_dwData = static_cast<uint32_t>(ReadLittle(data, 0, 4)); break;
    case REG_QWORD: m_qwData = ReadLittle(data, 0, 8); break;
    case REG_MULTI_SZ: ok = SetFormattedMultiStrData(data.data(), data.size()); break;
    default: ok = false; break;
  }
  m_bLoaded = ok;
  m_bKey = false;
  return ok;
}

bool CRegEntry::Save(HKEY key) const {
  if (m_strEntryName.empty() || !key) return false;
  switch (m_dwDataType) {
    case REG_SZ: return zun_write_reg_string(key, m_strEntryName.c_str(), m_strData.c_str());
    case REG_DWORD: return zun_write_reg_int(key, m_strEntryName.c_str(), static_cast<int32_t>(m_dwData));
    case REG_QWORD: return zun_write_reg_int64(key, m_strEntryName.c_str(), static_cast<int64_t>(m_qwData));
    case REG_BINARY:
      if (m_binData.size() >= static_cast<size_t>(MAX_VALUE_LENGTH)) return false;
      return reg::SetValue(key, m_strEntryName, REG_BINARY, m_binData) == reg::Status::Ok;
    case REG_MULTI_SZ: {
      uint32_t bytes = 0;
      const std::unique_ptr<uint8_t[]> block = GetFormattedMultiStrData(bytes);
      if (bytes >= static_cast<uint32_t>(MAX_VALUE_LENGTH)) return false;
      return reg::SetValue(key, m_strEntryName, REG_MULTI_SZ, std::span<const uint8_t>(block.get(), bytes)) ==
             reg::Status::Ok;
    }
    default:
      return false;
  }
}

bool CRegEntry::Delete(HKEY key) {
  if (m_strEntryName.empty() || !key) return false;
  return reg::DeleteValue(key, m_strEntryName) == reg::Status::Ok;
}

// --- binary and multi-string forms ------------------------------------------------------------

bool CRegEntry::GetBinary(void* buffer, size_t n) const {
  if (n == 0) return true;
  auto* out = static_cast<uint8_t*>(buffer);
  std::memset(out, 0, n);
  if (m_binData.empty()) return false;
  std::memcpy(out, m_binData.data(), std::min(n, m_binData.size()));
  return true;
}

void CRegEntry::SetBinary(const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  m_binData.assign(p, p + (p ? n : 0));
}

uint32_t CRegEntry::GetMultiStringDataLength() const {
  if (m_dwDataType != REG_MULTI_SZ || m_multiStrData.empty()) return 0;
  size_t units = 1;
  for (const std::wstring& t : m_multiStrData) units += dw::platform::text::Utf16Length(t) + 1;
  return static_cast<uint32_t>(units);
}

std::unique_ptr<uint8_t[]> CRegEntry::GetFormattedMultiStrData(uint32_t& byteLength) const {
  byteLength = 0;
  if (GetMultiStringDataLength() == 0) return nullptr;
  const std::vector<uint8_t> block = reg::MultiStringBytes(m_multiStrData);
  auto out = std::make_unique<uint8_t[]>(block.size());
  std::memcpy(out.get(), block.data(), block.size());
  byteLength = static_cast<uint32_t>(block.size());
  return out;
}

bool CRegEntry::SetFormattedMultiStrData(const uint8_t* data, size_t n) {
  if (!data || n < 2 || data[n - 1] != 0) return false;
  const size_t units = data[n - 2] != 0 ? n / 2 : (n - 2) / 2;
  std::vector<std::wstring> texts;
  size_t pos = 0;
  while (pos < units) {
    std::string text;
    while (pos < units && (data[2 * pos] || data[2 * pos + 1])) {
      text.push_back(static_cast<char>(data[2 * pos]));
      text.push_back(static_cast<char>(data[2 * pos + 1]));
      ++pos;
    }
    texts.push_back(dw::platform::text::FromUtf16Le(text));
    ++pos;  // past the NUL
  }
  m_multiStrData = std::move(texts);
  return true;
}

// --- archive ---------------------------------------------------------------------------------

void CRegEntry::Serialize(dw::CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(m_strEntryName);
    ar << m_dwDataType;
    switch (m_dwDataType) {
      case REG_SZ: ar.WriteString(m_strData); break;
      case REG_BINARY:
        ar << static_cast<uint32_t>(m_binData.size());
        if (!m_binData.empty()) ar.Write(m_binData.data(), m_binData.size());
        break;
      case REG_DWORD: ar << m_dwData; break;
      case REG_MULTI_SZ:
        ar << static_cast<uint32_t>(m_multiStrData.size());
        for (const std::wstring& t : m_multiStrData) ar.WriteString(t);
        break;
      case REG_QWORD: ar << m_qwData; break;
      default: break;
    }
    ar << static_cast<uint8_t>(m_bLoaded ? 1 : 0);
    return;
  }
  Initialize();
  m_strEntryName = ar.ReadString();
  ar >> m_dwDataType;
  switch (m_dwDataType) {
    case REG_SZ: m_strData = ar.ReadString(); break;
    case REG_BINARY: {
      uint32_t count = 0;
      ar >> count;
      if (count > ar.Remaining()) {
        throw dw::CArchiveException(dw::CArchiveException::endOfFile, "binary registry value beyond the data");
      }
      m_binData.resize(count);
      if (count) ar.Read(m_binData.data(), count);
      break;
    }
    case REG_DWORD: ar >> m_dwData; break;
    case REG_MULTI_SZ: {
      uint32_t count = 0;
      ar >> count;
      for (uint32_t i = 0; i < count; ++i) m_multiStrData.push_back(ar.ReadString());
      break;
    }
    case REG_QWORD: ar >> m_qwData; break;
    default: break;
  }
  uint8_t loaded = 0;
  ar >> loaded;
  m_bLoaded = loaded != 0;
  m_bKey = false;
}
