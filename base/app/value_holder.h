#pragma once
// Typed values and macro-argument headers.
//
// XRCValue keeps one setting of a grid sheet (a column width, a row height, a double or a
// rectangle) together with a free companion number, and writes itself into a binary archive in
// a fixed little-endian layout so that stored sheets read back on every machine.
// XRCArgHeader is the head of every macro argument object: which window and control sent a
// request and with which notification code.
//
// The binary archive lives here as well: it is the one archive form the values need, with the
// framework's length-prefixed text encoding.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"

namespace dw {

// A rectangle of signed 32-bit device or dialog units (left, top, right, bottom).
struct RectL {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  // Empty: no width or no height (also when inverted).
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Every coordinate zero.
  bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  friend bool operator==(const RectL&, const RectL&) = default;
};

// Thrown by CArchive. The causes are those a caller distinguishes.
class CArchiveException : public std::runtime_error {
 public:
  enum Cause {
    generic,
    readOnly,     // an archive opened for loading was asked to store
    writeOnly,    // an archive opened for storing was asked to load
    endOfFile,    // the data ended inside a value
    badLength,    // a text length too large for this program (2^31 characters or more)
  };
  CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
  Cause m_cause;
};

// A binary archive over a byte buffer: numbers little-endian, texts in the framework's
// length-prefixed form. A storing archive collects bytes; a loading archive reads the bytes it
// was given and throws CArchiveException(endOfFile) when they run out.
class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  // A storing archive with an empty buffer.
  CArchive();
  // A loading archive over a copy of the bytes.
  explicit CArchive(std::vector<uint8_t> bytes);

  bool IsLoading() const { return m_mode == load; }
  bool IsStoring() const { return m_mode == store; }

  // The bytes stored so far (storing) or given (loading).
  const std::vector<uint8_t>& GetBuffer() const { return m_buffer; }
  // Bytes not yet read by a loading archive.
  std::size_t Remaining() const { return m_buffer.size() - m_position; }

  void Write(const void* data, std::size_t size);
  // Reads exactly size bytes or throws endOfFile.
  void Read(void* data, std::size_t size);

  CArchive& operator<<(uint8_t v);
  CArchive& operator<<(uint16_t v);
  CArchive& operator<<(uint32_t v);
  CArchive& operator<<(int32_t v);
  CArchive& operator<<(uint64_t v);
  CArchive& operator<<(int64_t v);
  CArchive& operator<<(double v);
  CArchive& operator>>(uint8_t& v);
  CArchive& operator>>(uint16_t& v);
  CArchive& operator>>(uint32_t& v);
  CArchive& operator>>(int32_t& v);
  CArchive& operator>>(uint64_t& v);
  CArchive& operator>>(int64_t& v);
  CArchive& operator>>(double& v);

  // A text as the framework archives a Unicode text: the Unicode marker (0xFF, 0xFFFE), the
  // length in UTF-16 code units (one byte below 255, else 0xFF and a wider form), then the
  // code units; no terminator.
  void WriteString(const std::wstring& text);
  // Reads either archived form: with the Unicode marker as UTF-16 code units, without it as
  // bytes of code page 932. A length beyond the remaining data throws endOfFile before any
  // memory is taken for it.
  std::wstring ReadString();

  // The length prefix alone (the framework's AfxWriteStringLength / AfxReadStringLength).
  void WriteStringLength(uint64_t length, bool unicode);
  uint64_t ReadStringLength(bool& unicode);

 private:
  void CheckStoring() const;
  void CheckLoading() const;

  Mode m_mode;
  std::vector<uint8_t> m_buffer;
  std::size_t m_position = 0;
};

}  // namespace dw

// Window handle of a request's sender; opaque here, the toolkit's window pointer in the programs.
using XRCWindowHandle = void*;

class XRCArgHeader : public dw::CObject {
  DW_DECLARE_DYNAMIC(XRCArgHeader)

 public:
  XRCArgHeader() = default;
  // Copies the three fields of source, which must not be null.
  explicit XRCArgHeader(const XRCArgHeader* source);
  ~XRCArgHeader() override = default;

  XRCWindowHandle GetWndFrom() const { return m_hWndFrom; }
  void SetWndFrom(XRCWindowHandle wnd) { m_hWndFrom = wnd; }
  uint32_t GetCtrlIdFrom() const { return m_idFrom; }
  void SetCtrlIdFrom(uint32_t id) { m_idFrom = id; }
  uint32_t GetCode() const { return m_code; }
  void SetCode(uint32_t code) { m_code = code; }

  // Derived argument classes override both and call the base Copy for the header fields.
  virtual void Copy(const XRCArgHeader* source);
  // A new header with the same fields; the caller owns it.
  virtual XRCArgHeader* Clone() const;

 private:
  XRCWindowHandle m_hWndFrom = nullptr;
  uint32_t m_idFrom = 0;
  uint32_t m_code = 0;
};

class XRCValue : public dw::CObject {
  DW_DECLARE_DYNCREATE(XRCValue)

 public:
  enum DataType : uint32_t {
    typeEmpty = 0,
    typeInt = 1,
    typeInt64 = 2,
    typeDouble = 3,
    typeString = 4,
    typeRect = 5,
  };
  // Written beside the class name when a value is archived through a pointer.
  static constexpr uint32_t kSchema = 1;

  XRCValue() = default;
  XRCValue(const XRCValue&) = default;  // all six fields as they stand
  XRCValue& operator=(const XRCValue&) = default;
  XRCValue(int32_t value, int32_t exData);
  XRCValue(int64_t value, int32_t exData);
  XRCValue(double value, int32_t exData);
  XRCValue(const wchar_t* value, int32_t exData);
  XRCValue(const dw::RectL* value, int32_t exData);
  ~XRCValue() override = default;

  uint32_t GetDataType() const { return m_dataType; }

  // Each getter returns its own field whatever the data type.
  int32_t GetIntValue() const { return static_cast<int32_t>(static_cast<uint32_t>(m_intValue)); }
  int64_t GetInt64Value() const { return m_intValue; }
  double GetDoubleValue() const { return m_dblValue; }
  std::wstring GetStringValue() const { return m_strValue; }
  dw::RectL GetRectValue() const { return m_rectValue; }

  // Each setter sets the data type and its own field and leaves the others as they are.
  void SetIntValue(int32_t value);
  void SetInt64Value(int64_t value);
  void SetDoubleValue(double value);
  void SetStringValue(const wchar_t* value);
  void SetRectValue(const dw::RectL* value);

  int32_t GetExData() const { return m_exData; }
  void SetExData(int32_t exData) { m_exData = exData; }

  // Back to the default state.
  void Clear();
  // Clear, then the source's data type, the one field it names, and its extra data.
  void Copy(const XRCValue& source);

  // Data type (u32), the value by type (8, 8, text, 16 or no bytes), extra data (i32).
  // Loading clears first. Throws CArchiveException as every archive operation does.
  void Serialize(dw::CArchive& ar);

 private:
  uint32_t m_dataType = typeEmpty;
  int64_t m_intValue = 0;
  double m_dblValue = 0.0;
  std::wstring m_strValue;
  dw::RectL m_rectValue;
  int32_t m_exData = 0;
};
