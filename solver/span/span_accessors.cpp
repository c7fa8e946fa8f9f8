// Attribute accessors of the span state's record copies.
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

namespace {

// Ground levels are kept to 0.1 mm.
double RoundGl(double v) { return std::floor((v + 0.5001e-4) / 1e-4) * 1e-4; }

}  // namespace

int32_t CSpanCale::GetCantChangeGradient() const {
  if (m_pSpanRec && GetSimType() == 3) return 0;
  return m_nCantChangeGradient;
}

int32_t CSpanCale::GetRouteLen(double* length) const {
  double sum = 0.0;
  for (int32_t id : m_routeSpanIds) {
    if (const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id)) sum += span->GetSubAttributeDouble(L"splength", 0.0);
  }
  *length = sum;
  return 1;
}

int32_t CSpanCale::GetClacFig(const std::wstring& key) const {
  return m_pCalcFigRec ? m_pCalcFigRec->GetSubAttributeInt(key, 0) : 0;
}

int32_t CSpanCale::GetDisposaltype() const { return m_pWebRec ? m_pWebRec->GetDisposalType() : 0; }
int32_t CSpanCale::GetInvPos() const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(L"invpos", 0) : 0; }
int32_t CSpanCale::GetSeInvWay() const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(L"seinvway", 0) : 0; }
int32_t CSpanCale::GetEsInvWay() const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(L"esinvway", 0) : 0; }
std::wstring CSpanCale::GetRouteNum() const { return m_pRouteRec ? m_pRouteRec->GetSubAttribute(L"routenum") : L""; }
int32_t CSpanCale::GetRtglmode() const { return m_pRouteRec ? m_pRouteRec->GetSubAttributeInt(L"rtglmode", 0) : 0; }

double CSpanCale::GetSpCalcDouble(const wchar_t* key) const {
  return m_pSpanRec ? m_pSpanRec->GetSubAttributeDouble(key, 0.0) : 0.0;
}
double CSpanCale::GetSpanLen() const { return GetSpCalcDouble(L"splength"); }
double CSpanCale::GetNewgl() const { return RoundGl(GetSpCalcDouble(L"newgl")); }
double CSpanCale::GetOldgl() const { return RoundGl(GetSpCalcDouble(L"oldgl")); }
int32_t CSpanCale::GetBreakFlg() const { return m_pSpanRec ? m_pSpanRec->GetSubAttributeInt(L"breakflg", 0) : 0; }
void CSpanCale::SetBreakFlg(int32_t flag) {
  if (m_pSpanRec) m_pSpanRec->WriteSubAttributeInt(L"breakflg", flag);
}
std::wstring CSpanCale::GetSecRecName() const { return m_pSpanRec ? m_pSpanRec->GetSubAttribute(L"spsecrecname") : L""; }
void CSpanCale::SetSecRecName(const std::wstring& name) { m_pSpanRec->WriteSubAttribute(L"spsecrecname", name); }

int32_t CSpanCale::GetSecRecFixFlg() {
  const int32_t flag = m_pSpanRec->GetSubAttributeInt(L"secrecfixflg", 0);
  if (GetSecRecName().empty()) {
    m_pSpanRec->WriteSubAttributeInt(L"secrecfixflg", 0);
    return 0;
  }
  return flag;
}

void CSpanCale::SetSecRecFixFlg(int32_t flag) {
  m_pSpanRec->WriteSubAttributeInt(L"secrecfixflg", GetSecRecName().empty() ? 0 : flag);
}

double CSpanCale::GetSlant() const { return GetSpCalcDouble(L"spslant"); }
void CSpanCale::SetSlant(double perMille) { m_pSpanRec->WriteSubAttributeDouble(L"spslant", perMille, 13); }
int32_t CSpanCale::GetSlantFixFlg() const { return m_pSpanRec->GetSubAttributeInt(L"slantfixflg", 0); }
double CSpanCale::GetUpperCentInv() const { return GetSpCalcDouble(L"uppercentinv"); }
void CSpanCale::SetUpperCentInv(double level) { m_pSpanRec->WriteSubAttributeDouble(L"uppercentinv", level, 13); }
double CSpanCale::GetLowCentInv() const { return GetSpCalcDouble(L"lowercentinv"); }
void CSpanCale::SetLowCentInv(double level) { m_pSpanRec->WriteSubAttributeDouble(L"lowercentinv", level, 13); }
int32_t CSpanCale::IsFixUpperInv() const {
  return (m_pSpanRec->GetSubAttributeInt(L"upperinvfixflg", 0) != 0 || m_bUpperInvHeld) ? 1 : 0;
}
void CSpanCale::UpFixUpperInv() {
  if (m_pSpanRec->GetSubAttributeInt(L"upperinvfixflg", 0) == 0) m_bUpperInvHeld = true;
}
int32_t CSpanCale::IsFixLowerInv() const { return m_pSpanRec->GetSubAttributeInt(L"lowerinvfixflg", 0); }
int32_t CSpanCale::GetSimType() const { return m_pSpanRec->GetSubAttributeInt(L"simtype", 0); }
int32_t CSpanCale::GetCvType() const { return m_pSpanRec->GetSubAttributeInt(L"spcvtype", 0); }

double CSpanCale::getSmin() const {
  if (!m_pSectionCale) return 0.0;
  return (GetCvType() != 0 ? m_pSectionCale->GetMinSlantMng() : m_pSectionCale->GetMinSlantKtr()) / 1000.0;
}
double CSpanCale::getSmax() const {
  if (!m_pSectionCale) return 0.0;
  return (GetCvType() != 0 ? m_pSectionCale->GetMaxSlantMng() : m_pSectionCale->GetMaxSlantKtr()) / 1000.0;
}
double CSpanCale::getSstd() const {
  if (!m_pSectionCale) return 0.0;
  return (GetCvType() != 0 ? m_pSectionCale->GetStdSlantMng() : m_pSectionCale->GetStdSlantKtr()) / 1000.0;
}
