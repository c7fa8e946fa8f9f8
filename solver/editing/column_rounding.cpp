// Column and height rounding of the editing engine.
//
// FRoundCol is the suite's column rule (zun_round_double): floor((b * u + x) / u) * u. The
// height rule multiplies first, floor(x * 1000 + b) / 1000; the two orders may differ in the
// last bit, and stored heights were made with the second, so each keeps its own.
#include <cmath>

#include "base/numeric/compare.h"
#include "solver/editing/pro_sim_common.h"

namespace {

const double kBias[3] = {0.5001, 0.0001, 0.9999};

int32_t DigitRecordInt(const CPipeObject* record, const wchar_t* key) {
  return record != nullptr && key != nullptr ? record->GetSubAttributeInt(key, 0) : 0;
}

}  // namespace

double CProSimCommon::FRoundCol(double value, int32_t digits, int32_t mode) {
  return zun_round_double(value, digits, mode);
}

double CProSimCommon::FRoundCol(double value, const wchar_t* digitsKey, const wchar_t* modeKey) const {
  return FRoundCol(value, DigitRecordInt(m_pCalcfig, digitsKey), DigitRecordInt(m_pCalcfig, modeKey));
}

double CProSimCommon::FRoundColD(double value, const wchar_t* digitsKey, const wchar_t* modeKey) const {
  return FRoundCol(value, DigitRecordInt(m_pDrawfig, digitsKey), DigitRecordInt(m_pDrawfig, modeKey));
}

void CProSimCommon::GetColAndMode(int32_t full, const std::wstring& digitsKey, const std::wstring& modeKey,
                                  const std::wstring& /*unusedKey1*/, const std::wstring& /*unusedKey2*/,
                                  int32_t& digits, int32_t& mode) const {
  digits = 3;
  mode = 3;
  if (full != 0) return;
  digits = DigitRecordInt(m_pCalcfig, digitsKey.c_str());
  mode = DigitRecordInt(m_pCalcfig, modeKey.c_str());
}

double CProSimCommon::RoundHeight(double value, int32_t mode) {
  if (mode < 0 || mode > 2) return value;
  return std::floor(value * 1000.0 + kBias[mode]) / 1000.0;
}
