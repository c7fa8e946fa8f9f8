#pragma once
// CKeyValue: one attribute name with its text value, outside a record. Arrays of them carry
// attributes to the store's create operations and back from records.
//
// A pair keeps the handle of its key in the process-wide name table once asked for it: the
// importers hand the store the same pairs line after line with new values, and each create would
// otherwise look the key's text up again for every record.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "base/app/runtime_class.h"
#include "records/base/attribute_name.h"

class CKeyValue : public dw::CObject {
  DW_DECLARE_DYNCREATE(CKeyValue)

 public:
  CKeyValue() = default;
  CKeyValue(const CKeyValue& other)
      : dw::CObject(other), m_strKey(other.m_strKey), m_strValue(other.m_strValue), m_keyHandle(other.KnownHandle()) {}
  // Moves the texts (growing an array of pairs copies no text).
  CKeyValue(CKeyValue&& other) noexcept
      : dw::CObject(other),
        m_strKey(std::move(other.m_strKey)),
        m_strValue(std::move(other.m_strValue)),
        m_keyHandle(other.KnownHandle()) {
    other.ForgetHandle();
  }
  CKeyValue(std::wstring key, std::wstring value) : m_strKey(std::move(key)), m_strValue(std::move(value)) {}
  ~CKeyValue() override = default;

  std::wstring GetKey() const { return m_strKey; }
  std::wstring GetValue() const { return m_strValue; }
  // The texts themselves, without a copy.
  const std::wstring& GetKeyRef() const noexcept { return m_strKey; }
  const std::wstring& GetValueRef() const noexcept { return m_strValue; }
  void SetKey(std::wstring key) {
    m_strKey = std::move(key);
    ForgetHandle();
  }
  void SetValue(std::wstring value) { m_strValue = std::move(value); }
  // The value to be written in place (it keeps its room from one value to the next).
  std::wstring& ValueText() noexcept { return m_strValue; }
  void Set(std::wstring key, std::wstring value) {
    m_strKey = std::move(key);
    m_strValue = std::move(value);
    ForgetHandle();
  }
  void Initialize() {
    m_strKey.clear();
    m_strValue.clear();
    ForgetHandle();
  }
  // The key's handle in the name table (added there when new), looked up once per key text.
  dw::CAttributeName KeyHandle() const {
    const uint32_t known = KnownHandle();
    if (known != 0) return dw::CAttributeName{known - 1};
    const dw::CAttributeName handle = dw::InternAttributeName(m_strKey);
    m_keyHandle.store(handle.id + 1, std::memory_order_relaxed);
    return handle;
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
    m_keyHandle.store(other.KnownHandle(), std::memory_order_relaxed);
  }
  CKeyValue& operator=(const CKeyValue& other) {
    Copy(other);
    return *this;
  }
  CKeyValue& operator=(CKeyValue&& other) noexcept {
    if (this != &other) {
      m_strKey = std::move(other.m_strKey);
      m_strValue = std::move(other.m_strValue);
      m_keyHandle.store(other.KnownHandle(), std::memory_order_relaxed);
      other.ForgetHandle();
    }
    return *this;
  }

  // Both texts equal, case-sensitively.
  bool IsEqual(const CKeyValue& other) const { return m_strKey == other.m_strKey && m_strValue == other.m_strValue; }
  bool operator==(const CKeyValue& other) const { return IsEqual(other); }
  bool operator!=(const CKeyValue& other) const { return !IsEqual(other); }

 private:
  uint32_t KnownHandle() const noexcept { return m_keyHandle.load(std::memory_order_relaxed); }
  void ForgetHandle() noexcept { m_keyHandle.store(0, std::memory_order_relaxed); }

  std::wstring m_strKey;
  std::wstring m_strValue;
  // The key's handle id + 1, 0 while not asked for. Atomic so that a constant array of pairs
  // read by two threads (the first asks of each key write the same number) stays well defined.
  mutable std::atomic<uint32_t> m_keyHandle{0};
};
