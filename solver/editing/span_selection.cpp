// Selecting a web's spans by a computed figure: their covering range, or the depth of the
// hydraulic grade line below the planned ground at their start.
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"

namespace {

double ValueOf(const std::wstring& text) { return text.empty() ? 0.0 : dw::WcstodC(text.c_str(), nullptr); }

// A condition on a covering range: the upper operators test the largest covering, the lower ones
// the least, so a span is selected when any part of it reaches the bound.
bool CoverHolds(const std::wstring& op, double v, double least, double largest) {
  if (op == L">=") return largest >= v;
  if (op == L">") return largest > v;
  if (op == L"<=") return least <= v;
  if (op == L"<") return least < v;
  return true;
}

bool DepthHolds(const std::wstring& op, double v, double d) {
  if (op == L"==") return d == v;
  if (op == L">=") return d >= v;
  if (op == L">") return d > v;
  if (op == L"<=") return d <= v;
  if (op == L"<") return d < v;
  if (op == L"!=") return d != v;
  return true;
}

}  // namespace

bool CProSimEx::GetCalcObjectByFunction(CObjectManager* store, int32_t webId, const std::wstring& function,
                                        const std::wstring& operator1, const std::wstring& value1,
                                        const std::wstring& operator2, const std::wstring& value2, dw::IdList& out,
                                        int32_t outputMode, dw::IMessageOutput* output) {
  CDwsolverResourceOverride guard;
  if (!m_pCommon->InitCommon(store, webId)) return false;
  if (!m_pCommon->InitError(L"", outputMode, output, nullptr, nullptr)) return false;
  if (m_pCommon->InitGlChange() < 0) return false;
  if (function == L"qr_sp3") return SeekCover(out, operator1, value1, operator2, value2);
  if (function == L"qr_sp4") return SeekMwater(out, operator1, value1, operator2, value2);
  return true;
}

// Both selections: an empty value makes its condition hold, and a span must meet both
// conditions, so a range "from ... to ..." selects what lies in it.
bool CProSimEx::SeekCover(dw::IdList& out, const std::wstring& operator1, const std::wstring& value1,
                          const std::wstring& operator2, const std::wstring& value2) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList spanIds;
  if (!store->GetSpanFromWeb(m_pCommon->GetCalcWebID(), spanIds)) return false;
  const double v1 = ValueOf(value1);
  const double v2 = ValueOf(value2);
  for (const int32_t spanId : spanIds) {
    CSpanCaleEx span;
    if (!span.SpanCaleInit(m_pCommon.get(), spanId)) return false;
    double least = 0.0, largest = 0.0;
    if (!span.getSpanMinCover(&least) || !span.getSpanMaxCover(&largest)) return false;
    const bool first = value1.empty() || CoverHolds(operator1, v1, least, largest);
    const bool second = value2.empty() || CoverHolds(operator2, v2, least, largest);
    if (first && second) out.push_back(spanId);
  }
  return true;
}

bool CProSimEx::SeekMwater(dw::IdList& out, const std::wstring& operator1, const std::wstring& value1,
                           const std::wstring& operator2, const std::wstring& value2) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList spanIds;
  if (!store->GetSpanFromWeb(m_pCommon->GetCalcWebID(), spanIds)) return false;
  const double v1 = ValueOf(value1);
  const double v2 = ValueOf(value2);
  for (const int32_t spanId : spanIds) {
    CSpanCaleEx span;
    if (!span.SpanCaleInit(m_pCommon.get(), spanId)) return false;
    const double d = span.GetNewgl() - span.MWGetHigh();
    const bool first = value1.empty() || DepthHolds(operator1, v1, d);
    const bool second = value2.empty() || DepthHolds(operator2, v2, d);
    if (first && second) out.push_back(spanId);
  }
  return true;
}
