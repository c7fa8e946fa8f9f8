// Design choices that change what a span is built of: the class of its route (main or branch),
// the next larger section, the drop pipe at the lower manhole and the number of pieces a span is
// divided into by length or by the step to the next span.
//
// Size of the span's section: the equivalent diameter of a circular pipe, else the inner height.
//   pieces by length   trunc((length - 0.0009) / Lmax) + 1 for Lmax > 0.5, else 0 (no division)
//   pieces by step     trunc(step / m) + 1 when 0 < m < step, else 0 (boxes and gutters only)
#include <algorithm>
#include <cmath>
#include <memory>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/solver_constants.h"
#include "solver/span/span_cale.h"

using namespace dw::solver_constants;

using namespace dw::solver;

namespace {

// The value of the row with the smallest size key not below the size; false when none qualifies.
// A later row replaces the kept one only when its size is clearly smaller.
template <class Lookup>
bool PickBySize(const dw::IdList& ids, Lookup record, const wchar_t* sizeKey, const wchar_t* valueKey, double size,
                double* value) {
  bool found = false;
  double best = 0.0;
  for (int32_t id : ids) {
    const CPipeObject* row = record(id);
    if (row == nullptr) continue;
    const double rowSize = row->GetSubAttributeDouble(sizeKey, 0.0);
    if (size > rowSize + kEps) continue;
    if (!found || rowSize < best - kEps) {
      found = true;
      best = rowSize;
      *value = row->GetSubAttributeDouble(valueKey, 0.0);
    }
  }
  return found;
}

// The catalogue list of the route class (main 0, branch otherwise); may be null.
const std::list<std::wstring>* ClassList(const CSpanCale& span) {
  return span.GetType() == 0 ? span.GetMainSecList() : span.GetSubSecList();
}

bool Holds(const std::list<std::wstring>* list, const std::wstring& code) {
  return list != nullptr && std::find(list->begin(), list->end(), code) != list->end();
}

}  // namespace

// ---- route class ----

int32_t CSpanCale::DefineMain() {
  if (m_nSpanNo != 1) return 1;
  const int32_t disposal = GetDisposaltype();
  const bool agricultural = disposal == 1 || disposal == 5;
  double measure = 0.0;
  double threshold = 0.0;
  switch (GetMainSewerFlg()) {
    case 1:
    case 5: {
      if (agricultural) return 1;
      threshold = GetMainSewerArea();
      if (m_pAreaTSet) {
        for (const auto& set : *m_pAreaTSet) measure += set->GetSubAttributeDouble(dw::AttrKey<L"atarea">(), 0.0);
      }
      if (GetMainSewerFlg() == 5) {
        double route = 0.0;
        if (GetRouteAreaAll(&route) == 0) return 0;
        measure += route;
      }
      break;
    }
    case 2:
    case 6: {
      if (agricultural) return 1;
      threshold = GetMainSewerArea();
      const bool rainSide = disposal == 2 || disposal == 3;
      measure = rainSide ? GetRareaRT() : GetRareaST();
      if (GetMainSewerFlg() == 6) {
        double rain = 0.0;
        double sewage = 0.0;
        if (GetRouteConvAreaAll(&rain, &sewage) == 0) return 0;
        measure += rainSide ? rain : sewage;
      }
      measure = FRoundCol(measure, GetClacFig(dw::AttrKey<L"cfarearfig">()), GetClacFig(dw::AttrKey<L"cfarearmode">()));
      break;
    }
    case 3:
      threshold = GetMainSewerQr();
      setQrAll();
      measure = GetQrAll(false);
      break;
    case 4:
      if (!agricultural) return 1;
      threshold = GetMainSewerHouse();
      measure = GetHouseT();
      break;
    default: return 1;
  }
  SetType(threshold >= measure - kEps ? 1 : 0);
  return 1;
}

// ---- sections ----

int32_t CSpanCale::CheckSection() {
  std::wstring kind;
  if (m_pObjectManager->GetSectRecId(GetSecRecName(), kind, nullptr) == 0) {
    MakeMessage(IDS_SV_BAD_SECTION_NAME, 0);
    return 0;
  }
  return 1;
}

int32_t CSpanCale::setLargerSection(int32_t report, int32_t fromUpstream) {
  const std::list<std::wstring>* list = ClassList(*this);
  const std::wstring current = GetSecRecName();
  if (list != nullptr && !list->empty()) {
    auto at = std::find(list->begin(), list->end(), current);
    if (at != list->end() && std::next(at) != list->end()) {
      const std::wstring& next = *std::next(at);
      if (setSection(next) != 0) return 1;
      if (report != 0) {
        CDwsolverResourceOverride guard;
        MakeMessage(FormatPositional(LoadSolverString(IDS_SV_NO_SECTION_CODE), {next}), 0, IDS_SV_NO_SECTION_CODE);
      }
      return 0;
    }
  }
  if (fromUpstream != 0) {
    dw::IdList inflows;
    InflowSpans(inflows);
    bool found = false;
    double bestArea = 0.0;
    std::wstring winner;
    for (int32_t id : inflows) {
      CSpanCale other;
      if (other.SpanCaleInit(m_pObjectManager, m_pErrOut, id, false, false) == 0 || !other.IsSetdanmen() ||
          other.GetSecRecFixFlg() == 0) {
        continue;
      }
      const std::wstring code = other.GetSecRecName();
      if (list != nullptr && !list->empty() && Holds(list, code)) continue;
      const double area = other.getWaForQu();
      if (!found || area > bestArea + kEps) {
        found = true;
        bestArea = area;
        winner = code;
      }
    }
    if (found) {
      // The inflow's fixed section is what this span has already: nothing larger to take.
      if (winner == current) {
        MakeMessage(IDS_SV_NO_LARGER_SECTION, 0);
        return 0;
      }
      if (setSection(winner) != 0) return 1;
    }
  }
  if (report != 0) MakeMessage(IDS_SV_NO_LARGER_SECTION, 0);
  return 0;
}

// ---- drop pipes ----

namespace {

double SectionSize(CSpanCale& span) {
  return span.GetSeType() == 0 ? span.getPipeExpDia() : span.getInnerHeight();
}

}  // namespace

int32_t CSpanCale::DefineSub() {
  if (GetSubSecFlg() == 0 || GetSubSecFaiFixFlg() != 0) return 1;
  if (GetSecAttib() == 1 && GetSecRecFixFlg() != 0) {
    SetSubSecFai(0.0);
    return 1;
  }
  double step = 0.0;
  if (getSubPipeDrop(&step) == 0) return 0;
  const CManHole* hole = ManholeOf(m_pLowerNodeRec.get());
  if (hole == nullptr) return 1;
  double diameter = 0.0;
  if (hole->GetSubAttributeDouble(dw::AttrKey<L"mhsubsecstep">(), 0.0) < step - kEps) {
    dw::IdList rows;
    m_pObjectManager->GetSubSecRecIdList(m_nWebId, rows);
    const auto lookup = [&](int32_t id) -> const CPipeObject* { return m_pObjectManager->GetSubSecRecObjectOriginal(id); };
    if (!PickBySize(rows, lookup, L"sbmainfai", L"sbsubfai", SectionSize(*this), &diameter)) diameter = GetSubSecMax();
  }
  SetSubSecFai(diameter);
  return 1;
}

int32_t CSpanCale::DefineUpperSub() {
  if (GetSubSecFlg() == 0) return 1;
  if (GetSubSecFaiFixFlg() == 0) SetSubSecFai(0.0);
  dw::IdList inflows;
  if (!InflowSpans(inflows) || inflows.empty()) return 1;
  if (m_nSpanNo != 1) inflows.resize(1);
  // The inflows' drops are measured against this span's inverts as it holds them now.
  auto mine = std::make_unique<CSpan>(*m_pSpanRec);
  m_pObjectManager->SetSpanObjectData(mine);
  for (int32_t id : inflows) {
    CSpanCale other;
    if (other.SpanCaleInit(m_pObjectManager, m_pErrOut, id, false, false) == 0) {
      MakeMessage(IDS_SV_SPAN_INIT_FAILED, 0);
      return 0;
    }
    // The inflow ends at this span's upper node as this span holds it.
    if (m_pUpperNodeRec) other.m_pLowerNodeRec = std::make_unique<CNode>(*m_pUpperNodeRec);
    if (other.DefineSub() == 0) {
      MakeMessage(IDS_SV_DROP_PIPE_FAILED, 0);
      return 0;
    }
    m_pObjectManager->SetSpanObjectData(other.m_pSpanRec);
    other.SpanCaleFree();
  }
  if (m_pLowerSpan == nullptr && DefineSub() == 0) {
    MakeMessage(IDS_SV_DROP_PIPE_FAILED, 0);
    return 0;
  }
  return 1;
}

int32_t CSpanCale::SetUpperInitSub() {
  if (GetSubSecFlg() == 0) return 1;
  if (GetSubSecFaiFixFlg() == 0) SetSubSecFai(0.0);
  dw::IdList inflows;
  if (InflowSpans(inflows) && !inflows.empty()) {
    if (m_nSpanNo != 1) inflows.resize(1);
    for (int32_t id : inflows) {
      CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
      if (span != nullptr && span->GetSubAttributeInt(dw::AttrKey<L"subsecfaifixflg">(), 0) == 0) {
        span->WriteSubAttributeDouble(dw::AttrKey<L"subsecfai">(), 0.0, 13);
      }
    }
  }
  return 1;
}

// ---- division ----

int32_t CSpanCale::DivideSpans() {
  if (!IsSetdanmen()) return 0;
  const int32_t attrib = GetSecAttib();
  if (attrib == 1 || attrib == 2) return 1;
  double longest = 0.0;
  dw::IdList rows;
  const auto lookup = [&](int32_t id) -> const CPipeObject* {
    return m_pObjectManager->GetDivideSpanRecObjectOriginal(id);
  };
  if (!m_pObjectManager->GetDivideSpanRecIdList(m_nWebId, rows) ||
      !PickBySize(rows, lookup, L"dsbasefai", L"dsbaseleng", SectionSize(*this), &longest)) {
    longest = GetDivSpanMaxLeng();
  }
  // Half a metre or less is no usable piece: no division.
  if (!(longest > 0.5 + 1e-5)) return 0;
  return static_cast<int32_t>(std::trunc((GetSpanLen() - 0.0009) / longest)) + 1;
}

int32_t CSpanCale::DivideSpansForStep() {
  const int32_t type = GetSeType();
  if (type < 1 || type > 3) return 1;
  const double step = m_pLowerSpan ? GetLowCentInv() - m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), 0.0) : 0.0;
  const double most = GetStairsMaxStep();
  if (most > 1e-10 && most < step - 1e-5) return static_cast<int32_t>(std::trunc(step / most)) + 1;
  return 0;
}
