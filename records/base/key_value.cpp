/*
 * Stores numbers as the pair's text and parses them back on request; each setter here also
 * replaces the key, so it drops the handle cached for the old key text.
 */
#include "records/base/key_value.h"

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "records/base/refused_numbers.h"

DW_IMPLEMENT_DYNCREATE(CKeyValue, dw::CObject)

void CKeyValue::SetInt(std::wstring key, int32_t value) {
  m_strKey = std::move(key);
  ForgetHandle();
  m_strValue = dw::FormatW(L"%d", value);
}

void CKeyValue::SetUint(std::wstring key, uint32_t value) {
  m_strKey = std::move(key);
  ForgetHandle();
  m_strValue = dw::FormatW(L"%u", value);
}

void CKeyValue::SetDbl(std::wstring key, double value, int32_t digits) {
  // This must run before the key is moved from: the formatter is given the key too, and after the
  // move it would see an unspecified text.
  m_strValue = dw::FormatStoredDouble(value, digits, key);
  m_strKey = std::move(key);
  ForgetHandle();
}

int32_t CKeyValue::GetIntValue() const {
  int32_t v = 0;
  return zun_get_int(m_strValue.c_str(), v, false) ? v : 0;
}

double CKeyValue::GetDblValue() const {
  double v = 0.0;
  return zun_strtod(m_strValue.c_str(), v) ? v : 0.0;
}

bool CKeyValue::GetValue(int32_t& value) const { return zun_get_int(m_strValue.c_str(), value, true); }

bool CKeyValue::GetValue(double& value) const { return zun_strtod(m_strValue.c_str(), value); }
