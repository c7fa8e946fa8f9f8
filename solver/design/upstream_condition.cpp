// The upstream condition of a span before it is designed: what flows into it, the section it
// starts from, and the limits the spans ending at its upper node put on it (lowest invert and
// crown, joint level, smallest gradient, largest velocity). From these the span gets its first
// gradient, the minimum step at its upper manhole and its upper invert.
//
// The largest double marks "no limit" throughout; it is recognised within 1e-10.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/solver_constants.h"

using namespace dw::solver_constants;

using namespace dw::solver::design_ids;

using namespace dw::solver;

namespace {

bool IsLimit(double value) { return std::fabs(value - DBL_MAX) > 1e-10; }

// A section a span may not change on its own: fixed and named. A fix flag on a span without a
// section name means nothing and is cleared.
bool SectionFixed(CSpanCale& span) {
  if (!span.HasSecRecName()) {
    span.SetSecRecFixFlg(0);
    return false;
  }
  return span.GetSecRecFixFlg() != 0;
}

}  // namespace

std::unique_ptr<CSpanCale> CProfileSim::TakeFinished(int32_t spanId) {
  if (!m_finished || m_finished->GetCalcSpanID() != spanId) return nullptr;
  return std::move(m_finished);
}

void CProfileSim::ResetUpperCond() {
  m_upperLowestTop = DBL_MAX;
  m_upperLowestBottom = DBL_MAX;
  m_upperJointHeight = DBL_MAX;
  m_upperSmallestGradient = DBL_MAX;
  m_upperLowestPipesGradient = 0.0;
  m_lowestUpperType = 2;
}

bool CProfileSim::UpstreamSpans(const CSpanCale& span, dw::IdList& ids) const {
  ids.clear();
  // The scan's map holds every span of the web by its lower node; the store is asked only
  // outside a scan, as the totals do.
  if (!m_lowNodeSpanMap.empty()) {
    const auto found = m_lowNodeSpanMap.find(span.GetUpperNodeID());
    if (found != m_lowNodeSpanMap.end()) ids.assign(found->second.begin(), found->second.end());
    return !ids.empty();
  }
  return m_store != nullptr && m_store->GetFlowInSpanToSpan(span.GetClacWebID(), span.GetCalcSpanID(), ids);
}

void CProfileSim::LowestOwnInflow(double lowest) {
  if (Greater(m_upperLowestBottom, lowest)) {
    SetLowestUpperType(1);
    m_upperLowestBottom = lowest;
  }
}

int32_t CProfileSim::SetUpperCond(CSpanCale* span, int32_t attempt, int32_t upstreamOnly, int32_t firstPass) {
  CDwsolverResourceOverride guard;
  if (span->GetSpanLen() <= 1e-10) {
    ReportOn(span, kBadSpanLength, 0);
    return 0;
  }
  int32_t arrival = 0;
  if (span->GetQrArrTime(&arrival) == 0) {
    ReportOn(span, kNoConcentrationTime, 0);
    return 0;
  }
  ResetUpperCond();
  const bool firstOfRoute = span->GetCalcSpanOerder() == 1;
  const bool sectionFixed = SectionFixed(*span);
  span->SetCantChangeSect(!firstOfRoute && (span->GetRouteSecFlg() != 0 || sectionFixed) ? 1 : 0);
  span->SetCantChangeGradient(!firstOfRoute && (span->GetRouteSlantFlg() != 0 || span->GetSlantFixFlg() != 0) ? 1 : 0);
  span->setVe(-1.0);
  // Only the main routes' definition (a route's first span) reads the sums of the first pass.
  struct AreaSetsOnly {
    bool& flag;
    ~AreaSetsOnly() { flag = false; }
  } areaSetsOnly{m_areaSetsOnly};
  m_areaSetsOnly = firstPass != 0 && upstreamOnly == 0 && span->GetCalcSpanOerder() != 1;
  if (TotalsStart(*span, firstPass == 0, upstreamOnly != 0, arrival, firstPass == 0) == 0) return 0;

  std::wstring mainCandidate, subCandidate, inflowCandidate;
  double mainArea = 0.0, subArea = 0.0, w = 0.0;
  dw::IdList upstream;
  UpstreamSpans(*span, upstream);
  double upRain = 0.0;
  // The states the first pass kept, when they are of the same upstream spans.
  std::vector<std::unique_ptr<CSpanCale>> kept;
  if (!m_keptUppers.keep && m_keptUppers.spans.size() == upstream.size() &&
      std::equal(upstream.begin(), upstream.end(), m_keptUppers.spans.begin(),
                 [](int32_t id, const std::unique_ptr<CSpanCale>& upper) { return upper->GetCalcSpanID() == id; }))
    kept = std::move(m_keptUppers.spans);
  for (auto& upper : m_keptUppers.spans) upper->SpanCaleFree();
  m_keptUppers.spans.clear();
  std::size_t index = 0;
  for (int32_t upperId : upstream) {
    std::unique_ptr<CSpanCale> state;
    bool setUp = false;
    if (index < kept.size()) {
      state = std::move(kept[index]);
    } else if ((state = TakeFinished(upperId))) {
      setUp = true;  // holds the span's copies, not yet set up
    } else {
      state = std::make_unique<CSpanCale>();
    }
    ++index;
    CSpanCale& upper = *state;
    // Given back on every way out, or kept for the second pass.
    struct Release {
      std::unique_ptr<CSpanCale>& state;
      KeptUppers& keptUppers;
      ~Release() {
        if (!state) return;
        if (keptUppers.keep) {
          keptUppers.spans.push_back(std::move(state));
        } else {
          state->SpanCaleFree();
        }
      }
    } release{state, m_keptUppers};
    if ((setUp || !upper.IsLoaded()) && upper.SpanCaleInitUpstream(m_store, m_errOut, upperId, &m_routeCache) != 1) {
      upper.SpanCaleFree();
      state.reset();
      ReportOn(span, kSpanInitFailed, 0);
      return 0;
    }
    if (!upper.IsSetdanmen()) {
      upper.SpanCaleFree();
      state.reset();
      return 0;
    }
    upper.SetMapSpan(&m_lowNodeSpanMap);
    // The section the upstream spans propose and their lowest invert serve the second pass
    // alone, which finds them again; the first pass of a span whose sums the second sets only
    // rebuilds the sets.
    const bool proposals = !m_areaSetsOnly;
    // An upstream span with a fixed, named section proposes it only to a span that is bound.
    if (proposals && (!upper.HasSecRecName() || upper.GetSecRecFixFlg() == 0 || span->GetCantChangeSect() != 0)) {
      const double a = upper.getWaForQu();
      if (upper.GetType() == 0) {
        if (a > mainArea) {
          mainArea = a;
          mainCandidate = upper.GetSecRecName();
          w = a;
        }
      } else if (a > subArea) {
        subArea = a;
        subCandidate = upper.GetSecRecName();
        w = a;
      }
    }
    if (const double low = proposals ? upper.getSpanLowHeight(0) : 0.0; proposals && Greater(m_upperLowestBottom, low)) {
      m_upperLowestBottom = low;
      m_upperLowestTop = low + upper.getInnerHeight();
      m_lowestUpperType = 0;
      m_upperLowestPipesGradient = upper.GetSlant() / 1000.0;
    }
    const double joint = span->getJointHeight(&upper);
    if (Greater(m_upperJointHeight, joint)) m_upperJointHeight = joint;
    // A fixed pressure pipe upstream says nothing about the gradient of a span that may choose it.
    const bool pressureAbove = upper.GetSecAttib() == 1 && upper.GetSecRecFixFlg() != 0;
    if (!(pressureAbove && span->GetCantChangeGradient() == 0)) {
      const double g = upper.GetSlant() / 1000.0;
      if (Greater(m_upperSmallestGradient, g)) m_upperSmallestGradient = g;
      if (upper.getVe() > span->getVe()) span->setVe(upper.getVe());
    }
    const int32_t added = TotalsAddUpstream(*span, upper, arrival, true);
    if (proposals) {
      upRain = std::max(upRain, upper.GetQrR());
      span->SetUpRainQr(upRain);
    }
    if (added == 0) return 0;
  }

  if (upstreamOnly == 0) {
    if (TotalsOwnFlows(*span, arrival) == 0) return 0;
    std::wstring name;
    // The own inflows' inverts, like the upstream ones, for the second pass only; their sections
    // are looked up in both (a name without a section is reported).
    if (!m_areaSetsOnly) LowestOwnInflow(span->GetAreaInqLowInv());
    double wa = span->GetAreaInqMaxWa(&name);
    if (wa > w) {
      w = wa;
      inflowCandidate = name;
    }
    if (!m_areaSetsOnly) LowestOwnInflow(span->GetFixInqLowInv());
    name.clear();
    wa = span->GetFixInqMaxWa(&name);
    if (wa > w) {
      w = wa;
      inflowCandidate = name;
    }
    if (!m_areaSetsOnly) LowestOwnInflow(span->GetIcpInqLowInv());
    name.clear();
    wa = span->GetIcpInqMaxWa(&name);
    if (wa > w) inflowCandidate = name;
  }

  if (firstPass != 0) {
    if (span->DefineMain() == 0) {
      ReportOn(span, kMainRoutesFailed, 0);
      return 0;
    }
    return 1;
  }
  TotalsAddOwnLength(*span);

  if (ChooseStartSection(span, mainCandidate, subCandidate, inflowCandidate, std::max(mainArea, subArea)) == 0)
    return 0;
  if (upstreamOnly != 0) return 1;

  if (span->GetInvPos() == 1) {
    double in = 0.0, out = 0.0, lowerIn = 0.0;
    if (span->GetMholeDat(&in, &out) == 0) out = 0.0;
    if (!span->GetLowMholeDat(&lowerIn)) lowerIn = 0.0;
    if (span->GetOutMinusFix() == 0) span->SetOutMinus(out);
    if (span->GetInMinusFix() == 0) span->SetInMinus(lowerIn);
  }
  if (!span->IsDefineDep() && span->DefineHole(true) == 0) {
    ReportOn(span, kManholeClassFailed, 0);
    return 0;
  }
  if (span->setupOpenBox() == 0) {
    ReportOn(span, kOpenSectionFailed, 0);
    return 0;
  }
  if (span->setupHighCoverToBottom() == 0 || span->setupLowCoverToBottom() == 0) {
    ReportOn(span, kNoInvert, 0);
    return 0;
  }

  if (span->IsEqFixHigh() != 0 && span->IsEqFixLow() != 0) {
    span->setGradient();
  } else if (span->GetSlantFixFlg() == 0 && (span->GetJointType() != 4 || attempt == 0) &&
             IsLimit(m_upperSmallestGradient)) {
    // Without an upstream gradient the design mode sets the gradient itself; the no-limit mark
    // is kept out of the record.
    span->setGradient(m_upperSmallestGradient);
  }
  if (SetMinStep(span) == 0) {
    ReportOn(span, kStepFailed, 0);
    return 0;
  }
  return SetUpperInvert(span);
}

int32_t CProfileSim::ChooseStartSection(CSpanCale* span, const std::wstring& mainCandidate,
                                        const std::wstring& subCandidate, const std::wstring& inflowCandidate,
                                        double upstreamArea) {
  const int32_t rt = span->GetType();
  if (span->GetSecRecFixFlg() != 0) {
    if (span->CheckSection() == 0) return ReportSectionName(span, kBadSection);
    if (span->getWaForQu() < upstreamArea - 1e-10) ReportOn(span, kSmallerThanUpstream, 1);
  } else {
    std::wstring name;
    if (rt == 0 && !mainCandidate.empty()) {
      name = mainCandidate;
    } else if (rt == 1 && !subCandidate.empty()) {
      name = subCandidate;
    } else {
      const std::list<std::wstring>* list = rt == 0 ? span->GetMainSecList() : span->GetSubSecList();
      if (list == nullptr) list = rt == 0 ? &m_mainSections : &m_subSections;
      if (list->empty()) {
        ReportOn(span, kNoSelectionList, 0);
        return 0;
      }
      name = list->front();
    }
    if (span->setSection(name) == 0) return ReportSectionName(span, kBadSection);
  }
  if (span->GetSecRecFixFlg() == 0 && !inflowCandidate.empty() &&
      span->getWaforQu(inflowCandidate) > span->getWaforQu(span->GetSecRecName())) {
    if (span->GetCantChangeSect() != 0) {
      ReportOn(span, kSectionLocked, 1);
    } else {
      std::wstring name;
      do {
        if (span->setLargerSection(1, 0) == 0 || span->CheckSection() == 0) {
          ReportOn(span, kNeedsLargerSection, 0);
          return 0;
        }
        name = span->GetSecRecName();
      } while (span->getWaforQu(inflowCandidate) > span->getWaforQu(name));
      span->setSection(name);
    }
  }
  return 1;
}

int32_t CProfileSim::ReportSectionName(CSpanCale* span, uint32_t messageId) {
  if (m_errOut != nullptr) {
    CDwsolverResourceOverride guard;
    m_errOut->MakeMessage(FormatPositional(LoadSolverString(messageId), {span->GetSecRecName()}), 0,
                          span->IsLoaded() ? span : nullptr, messageId);
  }
  return 0;
}

int32_t CProfileSim::SetUpperInvert(CSpanCale* span) {
  if (span->IsEqFixHigh() != 0) {
    const double limit = m_upperLowestBottom - m_minStep;
    if (span->getSpanHighHeight(0) - 1e-10 > limit && (span->IsFixUpperInv() != 0 || span->IsFixUpperCover() != 0) &&
        CheckHeight(span, false) == 0) {
      InitHeight(span);
      ReportOn(span, kUpstreamBeyondLimit, 0);
      return 0;
    }
    return 1;
  }
  bool fixedStep = true;
  double invert = 0.0;
  if (span->GetMinStepFixFlg() != 0) {
    invert = m_upperLowestBottom - span->GetMinStep();
  } else if (span->GetMholeFixFlg() != 0 && span->GetMHoleStepfixFlg() != 0) {
    invert = m_upperLowestBottom - span->GetMholeStep();
  } else {
    invert = m_upperLowestBottom - m_minStep;
    fixedStep = false;
  }
  if (span->setSpanHighHeight(invert) == 0) {
    ReportOn(span, kNoInvert, 0);
    return 0;
  }
  if (fixedStep && IsLimit(m_upperLowestBottom)) {
    span->UpFixUpperInv();
    if (span->IsFixLowerInv() != 0 || span->IsFixLowerCover() != 0) span->setGradient();
  }
  return 1;
}

int32_t CProfileSim::GetUpperValue(CSpanCale* span, int32_t firstPass) {
  CDwsolverResourceOverride guard;
  if (!span->IsSetdanmen() || span->GetSecAttib() != 1) return 0;
  if (span->GetSpanLen() <= 1e-10) {
    ReportOn(span, kBadSpanLength, 0);
    return 0;
  }
  int32_t arrival = 0;
  if (span->GetQrArrTime(&arrival) == 0) {
    ReportOn(span, kNoConcentrationTime, 0);
    return 0;
  }
  ResetUpperCond();
  const bool firstOfRoute = span->GetCalcSpanOerder() == 1;
  const bool sectionFixed = SectionFixed(*span);
  span->SetCantChangeSect(!firstOfRoute && (span->GetRouteSecFlg() != 0 || sectionFixed) ? 1 : 0);
  span->SetCantChangeGradient(!firstOfRoute && span->GetSlantFixFlg() != 0 ? 1 : 0);
  span->setVe(span->GetStdV());
  if (TotalsStart(*span, firstPass == 0, false, arrival, firstPass == 0) == 0) return 0;

  dw::IdList upstream;
  UpstreamSpans(*span, upstream);
  double upRain = 0.0;
  for (int32_t upperId : upstream) {
    CSpanCale upper;
    if (upper.SpanCaleInitUpstream(m_store, m_errOut, upperId, &m_routeCache) != 1) {
      upper.SpanCaleFree();
      ReportOn(span, kSpanInitFailed, 0);
      return 0;
    }
    upper.SetMapSpan(&m_lowNodeSpanMap);
    const double low = upper.getSpanLowHeight(0);
    if (Greater(m_upperLowestBottom, low)) {
      m_upperLowestBottom = low;
      m_upperLowestTop = low + upper.getInnerHeight();
      m_lowestUpperType = 0;
      m_upperLowestPipesGradient = upper.GetSlant() / 1000.0;
    }
    const double joint = span->getJointHeight(&upper);
    if (Greater(m_upperJointHeight, joint)) m_upperJointHeight = joint;
    const int32_t added = TotalsAddUpstream(*span, upper, arrival, false);
    upRain = std::max(upRain, upper.GetQrR());
    span->SetUpRainQr(upRain);
    upper.SpanCaleFree();
    if (added == 0) return 0;
  }
  if (TotalsOwnFlows(*span, arrival) == 0) return 0;
  LowestOwnInflow(span->GetAreaInqLowInv());
  LowestOwnInflow(span->GetFixInqLowInv());
  LowestOwnInflow(span->GetIcpInqLowInv());

  if (firstPass != 0) {
    if (span->DefineMain() == 0) {
      ReportOn(span, kMainRoutesFailed, 0);
      return 0;
    }
    return 1;
  }
  TotalsAddOwnLength(*span);
  if (span->CheckSection() == 0) return ReportSectionName(span, kBadSection);

  if (firstOfRoute) {
    if (!span->IsDefineDep() && span->DefineHole(true) == 0) {
      ReportOn(span, kManholeClassFailed, 0);
      return 0;
    }
  } else if (span->GetMholeTypeFlg() != 0) {
    if (span->GetMholeFixFlg() == 0) {
      // A pressure pipe passes the node without a manhole: nothing of one stays on the node or
      // on the pipes that meet there.
      span->SetMholeCode(L"");
      span->SetMholeDepth(0.0);
      span->SetOldMholeDepth(0.0);
      if (span->GetOutMinusFix() == 0) span->SetOutMinus(0.0);
      for (int32_t upperId : upstream) {
        CSpan* stored = m_store->GetSpanObjectOriginal(upperId);
        if (stored != nullptr && stored->GetSubAttributeInt(dw::AttrKey<L"spinminusfix">(), 0) == 0)
          stored->WriteSubAttribute(dw::AttrKey<L"spinminus">(), L"0.0");
      }
    } else if (span->DefineHole(true) == 0) {
      ReportOn(span, kManholeClassFailed, 0);
      return 0;
    }
  }
  if (span->setupOpenBox() == 0) {
    ReportOn(span, kOpenSectionFailed, 0);
    return 0;
  }
  if (span->setupHighCoverToBottom() == 0 || span->setupLowCoverToBottom() == 0) {
    ReportOn(span, kNoInvert, 0);
    return 0;
  }
  return 1;
}
