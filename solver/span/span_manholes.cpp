// Manholes of a span: the type chosen from the catalogue at the upper node (and at the node where
// the network ends), the pipe reductions the type causes at its walls, the manhole depths, the
// step a gradient makes inside a manhole, and the checks of fixed depths and outflow levels.
//
// Symbols: S pipe size of the choice, D manhole depth, b lowest invert at the manhole, p sand-pit
// depth ("mhsandpit"), H manhole size along the flow ("mhheight"), s the span's gradient and g
// the other pipe's gradient (ratios), d the step in the manhole.
//   depth    D = ground - b + p
//   step     d = (s + g) H / 2 at "steppos" 1, s H at 2, g H at 3, else 0
#include <algorithm>
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/record_reads.h"
#include "solver/span/solver_constants.h"
#include "solver/span/span_cale.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

using namespace dw::solver_constants;

using namespace dw::solver;

namespace {

std::wstring Trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return L"";
  const auto last = text.find_last_not_of(L" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The spans that leave the node (have it as their upper node), other than `except`.
dw::IdList SpansLeaving(const CObjectManager& store, int32_t nodeId, int32_t except, bool* queried) {
  dw::IdList all;
  dw::IdList out;
  *queried = store.GetConnectALlSpanToNode(nodeId, all);
  for (int32_t id : all) {
    const CSpan* span = store.GetSpanObjectOriginal(id);
    if (id != except && span != nullptr && static_cast<int32_t>(span->GetUpperNodeId()) == nodeId) out.push_back(id);
  }
  return out;
}

bool IsCalculated(const CObjectManager& store, int32_t spanId) {
  const CSpan* span = store.GetSpanObjectOriginal(spanId);
  return span != nullptr && span->GetSubAttributeInt(dw::AttrKey<L"spcalcflg">(), 0) == 1;
}

double StepFor(int32_t stepPos, double s, double g, double h) {
  switch (stepPos) {
    case 1: return (s + g) * h / 2.0;
    case 2: return s * h;
    case 3: return g * h;
    default: return 0.0;
  }
}

}  // namespace

// ---- choice of the type ----

bool CSpanCale::IsDefineFai() const {
  dw::IdList inflows;
  InflowSpans(inflows);
  const int32_t mode = WebInt(inflows.size() < 2 ? dw::AttrKey<L"wbmhsmode">() : dw::AttrKey<L"wbmhmmode">());
  return mode == 0 || mode == 10;
}

bool CSpanCale::IsDefineDep() const {
  dw::IdList inflows;
  InflowSpans(inflows);
  const int32_t mode = WebInt(inflows.size() < 2 ? dw::AttrKey<L"wbmhsmode">() : dw::AttrKey<L"wbmhmmode">());
  return mode == 1 || mode == 10;
}

double CSpanCale::get_SpanExDia(int32_t spanId) const {
  const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return 0.0;
  const std::wstring name = span->GetSubAttribute(dw::AttrKey<L"spsecrecname">());
  if (name.empty()) return 0.0;
  std::wstring kind;
  const int32_t id = static_cast<int32_t>(m_pObjectManager->GetSectRecId(name, kind, nullptr));
  if (id == 0) return 0.0;
  // The calculators only read their records; the stored ones serve without copies.
  auto* store = const_cast<CObjectManager*>(m_pObjectManager);
  const auto header = [&](const CPipeObject* shape, const wchar_t* key) -> CSection* {
    if (shape == nullptr) return nullptr;
    const int32_t sectionId = store->GetSectionId(shape->GetSubAttribute(key));
    return sectionId != 0 ? store->GetSectionObjectOriginal(sectionId) : nullptr;
  };
  if (kind == L"pipe") {
    CPipe* shape = store->GetPipeObjectOriginal(id);
    CSection* section = header(shape, L"pesectionkey");
    return section ? CPipeCale(section, shape).getPipeExpDia() : 0.0;
  }
  if (kind == L"egg") {
    CEgg* shape = store->GetEggObjectOriginal(id);
    CSection* section = header(shape, L"egsectionkey");
    return section ? CEggCale(section, shape).getPipeExpDia() : 0.0;
  }
  if (kind == L"cbox") {
    CCbox* shape = store->GetCboxObjectOriginal(id);
    CSection* section = header(shape, L"cbsectionkey");
    return section ? CCboxCale(section, shape).GetWidth() : 0.0;
  }
  if (kind == L"obox") {
    CObox* shape = store->GetOboxObjectOriginal(id);
    CSection* section = header(shape, L"obsectionkey");
    return section ? COboxCale(section, shape).GetTwidth() : 0.0;
  }
  if (kind == L"ubox") {
    CUbox* shape = store->GetUboxObjectOriginal(id);
    CSection* section = header(shape, L"ubsectionkey");
    return section ? CUboxCale(section, shape).GetTwidth() : 0.0;
  }
  return 0.0;
}

bool CSpanCale::SelectHoleType(int32_t lowerNode, std::wstring& code) {
  code.clear();
  dw::IdList inflows;
  InflowSpans(inflows);
  const size_t n = inflows.size();
  const bool bySize = IsDefineFai();
  const bool byDepth = IsDefineDep();

  double size = 0.0;
  if (bySize) {
    if (m_pSectionCale) size = GetSeType() == 0 ? m_pSectionCale->getPipeExpDia() : m_pSectionCale->getInnerTopWidth();
    // At a node where the flow divides, the manhole must take the largest pipe already designed
    // out of it as well.
    if (lowerNode == 0 && m_pUpperNodeRec && m_pUpperNodeRec->GetSubAttributeInt(dw::AttrKey<L"divno">(), 0) == 1) {
      bool queried = false;
      for (int32_t id : SpansLeaving(*m_pObjectManager, m_nUpperNodeId, m_nSpanId, &queried)) {
        if (!IsCalculated(*m_pObjectManager, id)) continue;
        size = std::max(size, get_SpanExDia(id));
      }
    }
  }
  const CNode* node = lowerNode != 0 ? m_pLowerNodeRec.get() : m_pUpperNodeRec.get();
  const double depth = node ? node->GetSubAttributeDouble(dw::AttrKey<L"mholedepth">(), 0.0) : 0.0;

  if (m_pMholeRecList == nullptr || m_pMholeRecList->empty()) return true;
  for (const CManHole* hole : *m_pMholeRecList) {
    if (bySize) {
      if (hole->GetSubAttributeInt(dw::AttrKey<L"mhfaiflg">(), 0) == 0) continue;
      const double limit = hole->GetSubAttributeDouble(n < 2 ? L"mhmidfai" : L"mhcrsfai", 0.0);
      if (limit < size - kEps) continue;
    }
    if (byDepth) {
      if (hole->GetSubAttributeInt(dw::AttrKey<L"mhdepflg">(), 0) == 0) continue;
      if (hole->GetSubAttributeDouble(dw::AttrKey<L"mhmaxdepth">(), 0.0) < depth - kEps) continue;
    }
    code = hole->GetSubAttribute(dw::AttrKey<L"mhcode">());
    return true;
  }
  code = m_pMholeRecList->front()->GetSubAttribute(dw::AttrKey<L"mhcode">());
  return true;
}

// ---- catalogue data of the chosen types ----

int32_t CSpanCale::GetMholeDat(double* inMinus, double* outMinus) {
  const std::wstring code = Trimmed(GetMholeCode());
  if (code.empty() || code == L"0") {
    MakeMessage(IDS_SV_BLANK_MANHOLE_CODE, 2);
    return 0;
  }
  const uint32_t id = m_pObjectManager->GetManHoleId(code);
  const CManHole* hole = id != 0 ? m_pObjectManager->GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
  if (hole == nullptr) {
    MakeMessage(dw::solver::LoadSolverString(IDS_SV_NO_MANHOLE_RECORD) +
                    dw::solver::FormatPositional(dw::solver::LoadSolverString(IDS_SV_MANHOLE_CODE_UNKNOWN), {code}),
                1, IDS_SV_NO_MANHOLE_RECORD);
    return 0;
  }
  *inMinus = hole->GetSubAttributeDouble(dw::AttrKey<L"mhinminus">(), 0.0);
  *outMinus = hole->GetSubAttributeDouble(dw::AttrKey<L"mhoutminus">(), 0.0);
  return 1;
}

bool CSpanCale::GetLowMholeDat(double* inMinus) const {
  const CManHole* hole = nullptr;
  if (m_pLowerNodeRec && !dw::solver::IsBlankAttribute(*m_pLowerNodeRec, dw::AttrKey<L"manholecode">())) hole = ManholeOf(m_pLowerNodeRec.get());
  else hole = ManholeOf(m_pUpperNodeRec.get());
  if (hole == nullptr) return false;
  *inMinus = hole->GetSubAttributeDouble(dw::AttrKey<L"mhinminus">(), 0.0);
  return true;
}

int32_t CSpanCale::GetMholePit(double* pit) const {
  const CManHole* hole = ManholeOf(m_pUpperNodeRec.get());
  if (hole == nullptr) return 0;
  *pit = hole->GetSubAttributeDouble(dw::AttrKey<L"mhsandpit">(), 0.0);
  return 1;
}

int32_t CSpanCale::GetLowMholePit(double* pit) const {
  const CManHole* hole = ManholeOf(m_pLowerNodeRec.get());
  if (hole == nullptr) return 0;
  *pit = hole->GetSubAttributeDouble(dw::AttrKey<L"mhsandpit">(), 0.0);
  return 1;
}

// ---- types and reductions ----

int32_t CSpanCale::DefineHole(bool writeReductions) {
  if (GetMholeFixFlg() == 0 && GetMholeTypeFlg() != 0) {
    // A box or gutter that continues a route runs through its upper node without a manhole.
    std::wstring code;
    const int32_t type = GetSeType();
    if (!(type >= 1 && type <= 3 && m_nSpanNo != 1)) SelectHoleType(0, code);
    SetMholeCode(code);
  }
  double inMinus = 0.0;
  double outMinus = 0.0;
  if (GetMholeDat(&inMinus, &outMinus) != 0 && writeReductions) {
    if (GetOutMinusFix() == 0) SetOutMinus(outMinus);
    dw::IdList inflows;
    if (InflowSpans(inflows)) {
      for (int32_t id : inflows) {
        CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
        if (span != nullptr && span->GetSubAttributeInt(dw::AttrKey<L"spinminusfix">(), 0) == 0) {
          span->WriteSubAttributeDouble(dw::AttrKey<L"spinminus">(), inMinus, 13);
        }
      }
    }
  }

  // The node where the network ends carries a manhole of its own.
  // (No span leaves the lower node exactly when the set-up found no lower span.)
  if (m_pLowerNodeRec && m_pLowerSpan == nullptr) {
    if (GetLowerMholeFixFlg() == 0 && GetMholeTypeFlg() != 0) {
      std::wstring code;
      SelectHoleType(1, code);
      SetLowerMholeCode(code);
    }
    // Its own type sets the reduction of the pipes entering it, not the upper node's.
    double endInMinus = 0.0;
    if (writeReductions && GetLowMholeDat(&endInMinus)) {
      dw::IdList connected;
      m_pObjectManager->GetConnectALlSpanToNode(m_nLowerNodeId, connected);
      for (int32_t id : connected) {
        if (id == m_nSpanId) {
          if (GetInMinusFix() == 0) SetInMinus(endInMinus);
          continue;
        }
        CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
        if (span != nullptr && span->GetSubAttributeInt(dw::AttrKey<L"spinminusfix">(), 0) == 0) {
          span->WriteSubAttributeDouble(dw::AttrKey<L"spinminus">(), endInMinus, 13);
        }
      }
    }
  }
  return 1;
}

// ---- depths ----

int32_t CSpanCale::calcHoleDepth(double lowestInvert) {
  if (IsMholeDepth() == 0) return 1;
  const double h = getSpanHighHeight(IsMholeDepthTip());
  const double b = lowestInvert < h - kEps ? lowestInvert : h;
  double pit = 0.0;
  GetMholePit(&pit);
  const double depth = GetNewgl() - b + pit;
  const double oldDepth = GetOldgl() - b + pit;

  if (GetNdFixDepthFlg() == 0) {
    bool keepDeeper = false;
    if (m_pUpperNodeRec && m_pUpperNodeRec->GetSubAttributeInt(dw::AttrKey<L"divno">(), 0) == 1) {
      bool queried = false;
      for (int32_t id : SpansLeaving(*m_pObjectManager, m_nUpperNodeId, m_nSpanId, &queried)) {
        if (IsCalculated(*m_pObjectManager, id)) {
          keepDeeper = true;
          break;
        }
      }
    }
    // A dividing node whose other branch is designed already keeps the deeper of the depths.
    if (!keepDeeper || GetMholeDepth() < depth - kEps) SetMholeDepth(depth);
    if (!keepDeeper || GetOldMholeDepth() < oldDepth - kEps) SetOldMholeDepth(oldDepth);
  }

  if (m_pLowerNodeRec && GetLowNdFixDepthFlg() == 0 && m_pLowerSpan == nullptr) {
    double low = GetLowCentInv();
    dw::IdList routes;
    dw::IdList lowRoutes;
    if (m_pObjectManager->GetRouteIdList(m_nWebId, routes) && m_pObjectManager->GetLowRouteId(routes, lowRoutes)) {
      for (int32_t routeId : lowRoutes) {
        dw::IdList spans;
        if (!m_pObjectManager->GetSortSpanInRoute(routeId, spans, true) || spans.empty()) continue;
        if (spans.front() == m_nSpanId) continue;
        const CSpan* last = m_pObjectManager->GetSpanObjectOriginal(spans.front());
        if (last == nullptr) continue;
        const double inv = last->GetSubAttributeDouble(dw::AttrKey<L"lowercentinv">(), 0.0);
        if (inv < low - kEps) low = inv;
      }
    }
    // The end node's own sand pit, not the upper node's.
    double endPit = 0.0;
    GetLowMholePit(&endPit);
    SetMholeLowDepth(getSpanLowEndNewGl() - low + endPit);
    SetOldMholeDepthLow(getSpanLowEndOldGl() - low + endPit);
  }
  return 1;
}

// ---- steps in manholes ----

double CSpanCale::getDropInHole(double otherGradient, int32_t which) {
  const int32_t stepPos = GetStepPos();
  if (stepPos == 0) return 0.0;
  double d = StepFor(stepPos, GetSlant() / 1000.0, otherGradient, GetMHoleHeight());
  d = GetStepRoundFlg() != 0 ? std::floor(d * 1000.0 + 0.9999) / 1000.0 : calcDrop(d, which);
  return d < -1e-5 ? 0.0 : d;
}

double CSpanCale::getDropInHoleLower(double otherGradient, int32_t which) {
  const int32_t stepPos = GetStepPos();
  if (stepPos == 0 || m_pLowerSpan == nullptr) return 0.0;
  const CNode* node = m_pObjectManager->GetNodeObjectOriginal(static_cast<int32_t>(m_pLowerSpan->GetUpperNodeId()));
  const CManHole* hole = ManholeOf(node);
  const double h = hole ? hole->GetSubAttributeDouble(dw::AttrKey<L"mhheight">(), 0.0) : 0.0;
  if (h == 0.0) return 0.0;
  double d = StepFor(stepPos, m_pLowerSpan->GetSubAttributeDouble(dw::AttrKey<L"spslant">(), 0.0) / 1000.0, otherGradient, h);
  d = GetStepRoundFlg() != 0 ? RoundHeight(d, 2) : calcDrop(d, which);
  return d < -1e-5 ? 0.0 : d;
}

// ---- checks after the design ----

int32_t CSpanCale::afterchk() {
  const bool existing = GetRtglmode() == 1;
  if (GetNdFixDepthFlg() != 0) {
    const double g = existing ? GetOldgl() : GetNewgl();
    if (GetMholeDepth() < g - GetUpperCentInv() - kEps) MakeMessage(IDS_SV_UPPER_BELOW_MANHOLE, 1);
  }
  if (GetLowNdFixDepthFlg() != 0) {
    const double g = LowerEndGl(existing);
    if (GetMholeLowDepth() < g - GetLowCentInv() - kEps) MakeMessage(IDS_SV_LOWER_BELOW_MANHOLE, 1);
  }
  const double upper = GetUpperCentInv();
  for (const CAreaOutq* out : OwnPart(m_lstAreaOutq)) {
    if (out->GetSubAttributeInt(dw::AttrKey<L"aosecdefflg">(), 0) != 0 &&
        out->GetSubAttributeDouble(dw::AttrKey<L"aoinv">(), 0.0) > upper + kEps) {
      MakeMessage(IDS_SV_BELOW_AREA_OUTFLOW, 1);
      break;
    }
  }
  for (const COutq* out : OwnPart(m_lstOutq)) {
    if (out->GetSubAttributeInt(dw::AttrKey<L"oqsecdefflg">(), 0) != 0 &&
        out->GetSubAttributeDouble(dw::AttrKey<L"oqinv">(), 0.0) > upper + kEps) {
      MakeMessage(IDS_SV_BELOW_FIXED_OUTFLOW, 1);
      break;
    }
  }
  return 0;
}
