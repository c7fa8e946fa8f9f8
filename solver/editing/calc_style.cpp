// The span's flow calculation method for the editing engine.
#include "solver/editing/calc_style.h"

#include "solver/editing/pro_sim_common.h"
#include "solver/solver_module.h"

// Passes each question on to a loader that SpanCalcStyleInit has to create first; until then the
// getters give 10 minutes with code 1, a ratio of 0 with false, or an empty tag.
CCalcStyle::CCalcStyle() = default;
CCalcStyle::~CCalcStyle() = default;

bool CCalcStyle::SpanCalcStyleInit(CProSimCommon* common, int32_t spanId) {
  CDwsolverResourceOverride guard;
  m_pCommon = common;
  // A fresh loader per span: the runoff lists of the previous span's method must not linger.
  m_pStyle = std::make_unique<CSpanCalcStyle>();
  // The new loader is already in place here, so after this failure the getters ask an unloaded
  // method instead of taking their null branch.
  if (common == nullptr) return false;
  return m_pStyle->SpanCalcStyleInit(common->GetObjectManager(), spanId) == 1;
}

int32_t CCalcStyle::GetQrTimeIn(double area, double* minutes) const {
  CDwsolverResourceOverride guard;
  *minutes = 10.0;
  if (!m_pStyle) return 1;
  const int32_t found = m_pStyle->GetQrTimeIn(area, minutes);
  // Set again because the loader was handed the caller's pointer: whatever it left there on a miss
  // is replaced.
  if (found != 0) *minutes = 10.0;
  return found;
}

bool CCalcStyle::GetSvRatioBase(double* ratio) const {
  *ratio = 0.0;
  return m_pStyle && m_pStyle->GetSvRatioBase(ratio) == 1;
}

bool CCalcStyle::GetQrRatioBase(double area, double* ratio) const {
  CDwsolverResourceOverride guard;
  *ratio = 0.0;
  // Only a result of exactly 1 counts as found.
  return m_pStyle && m_pStyle->GetQrRatioBase(area, ratio) == 1;
}

std::wstring CCalcStyle::GetMainTag() const { return m_pStyle ? m_pStyle->GetMainTag() : L""; }
std::wstring CCalcStyle::GetCombiSvTag() const { return m_pStyle ? m_pStyle->GetCombiSvTag() : L""; }
std::wstring CCalcStyle::GetCombiQrTag() const { return m_pStyle ? m_pStyle->GetCombiQrTag() : L""; }
