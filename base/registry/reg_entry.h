#pragma once
// One named registry value held as one of five value types and readable as nine caller types.
//
// Only the data field of the current type is meaningful; every typed Set clears the others.
// Doubles, rectangles and sizes are stored as little-endian REG_BINARY values, bools as
// REG_DWORD 0 or 1. Binary and multi-string values of MAX_VALUE_LENGTH bytes or more are never
// written. The conversion rules between stored and requested types are those of Get below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/app/value_holder.h"
#include "base/registry/reg_types.h"

class CRegEntry : public dw::CObject {
  DW_DECLARE_DYNCREATE(CRegEntry)

 public:
  static constexpr int32_t MAX_VALUE_LENGTH = 2048;

  CRegEntry();
  CRegEntry(const CRegEntry& other);
  // One per typed Set: each does what the matching Set does.
  CRegEntry(const std::wstring& name, uint32_t value);
  CRegEntry(const std::wstring& name, int32_t value);  // as the 32-bit unsigned value
  CRegEntry(const std::wstring& name, uint64_t value);
  CRegEntry(const std::wstring& name, const std::wstring& value);
  CRegEntry(const std::wstring& name, const wchar_t* value);
  CRegEntry(const std::wstring& name, double value);
  CRegEntry(const std::wstring& name, const dw::RectL& value);
  CRegEntry(const std::wstring& name, const dw::SIZE& value);
  CRegEntry(const std::wstring& name, bool value);
  CRegEntry(const std::wstring& name, const std::vector<uint8_t>& value);
  CRegEntry(const std::wstring& name, const std::vector<std::wstring>& value);
  CRegEntry(const std::wstring& name, uint32_t type, const uint8_t* bytes, uint32_t count);
  ~CRegEntry() override = default;

  CRegEntry& operator=(const CRegEntry& other);
  // Every field, both flags included.
  void Copy(const CRegEntry& other);
  // Name and text empty, type and numbers 0, arrays empty, both flags false.
  void Initialize();

  // Typed Set: clears the entry, then name, type and value as in the class comment; loaded.
  void Set(const std::wstring& name, uint32_t value);
  void Set(const std::wstring& name, int32_t value);
  void Set(const std::wstring& name, uint64_t value);
  void Set(const std::wstring& name, const std::wstring& value);
  void Set(const std::wstring& name, const wchar_t* value);
  void Set(const std::wstring& name, double value);
  void Set(const std::wstring& name, const dw::RectL& value);
  void Set(const std::wstring& name, const dw::SIZE& value);
  void Set(const std::wstring& name, bool value);
  void Set(const std::wstring& name, const std::vector<uint8_t>& value);
  void Set(const std::wstring& name, const std::vector<std::wstring>& value);
  // Raw Set: the stored form of a value as the store gives it. REG_SZ reads the bytes as
  // UTF-16 text, REG_DWORD and REG_QWORD their first 4 or 8 bytes, REG_MULTI_SZ decodes the
  // block (loaded only when it decodes); any other type leaves the entry cleared.
  void Set(const std::wstring& name, uint32_t type, const uint8_t* bytes, uint32_t count);
  // Stands for a sub-key: loaded and key flags set.
  void SetAsKey(const std::wstring& name);

  // The value converted to the requested type. The output is first zero, false or empty; the
  // result is false (and the output stays so) for an empty name, an entry that is not loaded,
  // an unsupported type, or a conversion the table refuses.
  bool Get(uint32_t& value) const;
  bool Get(uint64_t& value) const;
  bool Get(double& value) const;
  bool Get(dw::RectL& value) const;
  bool Get(dw::SIZE& value) const;
  bool Get(std::wstring& value) const;
  bool Get(bool& value) const;
  bool Get(std::vector<uint8_t>& value) const;
  bool Get(std::vector<std::wstring>& value) const;

  // The matching Get on a zero value: a refused conversion gives zero, empty or false.
  explicit operator uint32_t() const;
  explicit operator uint64_t() const;
  explicit operator std::wstring() const;
  explicit operator double() const;
  explicit operator dw::RectL() const;
  explicit operator dw::SIZE() const;
  explicit operator bool() const;

  bool IsDWORD() const { return m_dwDataType == REG_DWORD; }
  bool IsQWORD() const { return m_dwDataType == REG_QWORD; }
  bool IsString() const { return m_dwDataType == REG_SZ; }
  bool IsBinary() const { return m_dwDataType == REG_BINARY; }
  bool IsMultiString() const { return m_dwDataType == REG_MULTI_SZ; }
  bool IsValid() const { return !m_strEntryName.empty(); }

  // Reads the value of the entry's name under an open key; false for an empty name, no key, a
  // missing value, an unsupported type or an undecodable block (then not loaded).
  bool Load(HKEY key);
  // Writes the entry under an open key whatever its flags; false for an empty name, no key, an
  // unsupported type, or a binary or multi-string value of MAX_VALUE_LENGTH bytes or more.
  bool Save(HKEY key) const;
  // Deletes the value of the entry's name; true when it was deleted.
  bool Delete(HKEY key);

  // Archive form: name, type, the data of the type, the loaded flag as one byte. Loading
  // clears the entry first; the key flag ends false.
  void Serialize(dw::CArchive& ar);

  const std::wstring& GetEntryName() const { return m_strEntryName; }
  void SetEntryName(const std::wstring& name) { m_strEntryName = name; }
  uint32_t GetDataType() const { return m_dwDataType; }
  void SetDataType(uint32_t type) { m_dwDataType = type; }
  uint32_t GetDwordData() const { return m_dwData; }
  void SetDwordData(uint32_t value) { m_dwData = value; }
  uint64_t GetQwordData() const { return m_qwData; }
  void SetQwordData(uint64_t value) { m_qwData = value; }
  const std::wstring& GetStringData() const { return m_strData; }
  void SetStringData(const std::wstring& value) { m_strData = value; }
  const std::vector<uint8_t>& GetBinaryData() const { return m_binData; }
  void SetBinaryData(const std::vector<uint8_t>& value) { m_binData = value; }
  const std::vector<std::wstring>& GetMultiStrData() const { return m_multiStrData; }
  void SetMultiStrData(const std::vector<std::wstring>& value) { m_multiStrData = value; }
  bool IsLoaded() const { return m_bLoaded; }
  void SetLoadedFlg(bool loaded) { m_bLoaded = loaded; }
  bool IsKey() const { return m_bKey; }
  void SetKeyFlg(bool key) { m_bKey = key; }

 protected:
  // Copies the first n bytes of the binary data (zeros past its end); n = 0 gives true at once,
  // an empty binary value zeroes the n bytes and gives false.
  bool GetBinary(void* buffer, size_t n) const;
  void SetBinary(const void* data, size_t n);
  // UTF-16 units of the multi-string block: each text and its NUL, one more NUL; 0 without texts.
  uint32_t GetMultiStringDataLength() const;
  // A new block and its byte length; null (and 0) without texts or for another type.
  std::unique_ptr<uint8_t[]> GetFormattedMultiStrData(uint32_t& byteLength) const;
  // Decodes a block into the texts; false (texts unchanged) when n < 2 or the last byte is not 0.
  bool SetFormattedMultiStrData(const uint8_t* data, size_t n);

 private:
  bool Usable() const;

  std::wstring m_strEntryName;
  uint32_t m_dwDataType = 0;
  uint32_t m_dwData = 0;
  uint64_t m_qwData = 0;
  std::wstring m_strData;
  std::vector<uint8_t> m_binData;
  std::vector<std::wstring> m_multiStrData;
  bool m_bLoaded = false;
  bool m_bKey = false;
};
