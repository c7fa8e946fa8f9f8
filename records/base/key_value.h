#pragma once
// CKeyValue: one attribute name with its text value, outside a record. Arrays of them carry
// attributes to the store's create operations and back from records.
#include <cstdint>
#include <string>

#include "base/app/runtime_class.h"

class CKeyValue : public dw::CObject {
  DW_DECLARE_DYNCREATE(CKeyValue)

 public:
  CKeyValue() = default;
  CKeyValue(const CKeyValue& other) = default;
  CKeyValue(std::wstring key, std::wstring value) : m_strKey(std::move(key)), m_strValue(std::move(value)) {}
  ~CKeyValue() override = default;

  std::wstring GetKey() const { return m_strKey; }
  std::wstring GetValue() const { return m_strValue; }
  // The texts themselves, without a copy.
  const std::wstring& GetKeyRef() const noexcept { return m_strKey; }
  const std::wstring& GetValueRef() const noexcept { return m_strValue; }
  void SetKey(std::wstring key) { m_strKey = std::move(key); }
  void SetValue(std::wstring value) { m_strValue = std::move(value); }
  void Set(std::wstring key, std::wstring value) {
    m_strKey = std::move(key);
    m_strValue = std::move(value);
  }
  void Initialize() {
    m_strKey.clear();
    m_strValue.clear();
  }

  // Key and the value formatted "%d", "%u" or "%.*f".
  void SetInt(std::wstring key, int32_t value);
  void SetUint(std::wstring key, uint32_t value);
  void SetDbl(std::wstring key, double value, int32_t digits);

  // The value as an unsigned digit string; 0 when it is anything else (so "-5" gives 0).
  int32_t GetIntValue() const;
  explicit operator int() const { return GetIntValue(); }
  // The value as a whole number; 0.0 when it isn't one.
  double GetDblValue() const;
  explicit operator double() const { return GetDblValue(); }
  // Digits with an optional leading minus; false and the integer untouched otherwise.
  bool GetValue(int32_t& value) const;
  // A whole number; false and the double untouched otherwise.
  bool GetValue(double& value) const;

  void Copy(const CKeyValue& other) {
    m_strKey = other.m_strKey;
    m_strValue = other.m_strValue;
  }
  CKeyValue& operator=(const CKeyValue& other) {
    Copy(other);
    return *this;
  }

  // Both texts equal, case-sensitively.
  bool IsEqual(const CKeyValue& other) const { return m_strKey == other.m_strKey && m_strValue == other.m_strValue; }
  bool operator==(const CKeyValue& other) const { return IsEqual(other); }
  bool operator!=(const CKeyValue& other) const { return !IsEqual(other); }

 private:
  std::wstring m_strKey;
  std::wstring m_strValue;
};
