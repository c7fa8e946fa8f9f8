// Area totals of every span of a web: what each span and everything upstream of it receives
// from area inflows, loses to area outflows and gets from mountain inflows, by ratio set, as
// plain areas and as rain- and sewage-equivalent areas.
//
// The routes are walked so that every route comes after the routes flowing into it, and the
// spans of a route from the top, so a span's upstream entries always exist when it asks for
// them. Every addend is rounded before it is added (R_area by "sfarea", R_arear by "sfarear"),
// the upstream part is added as it stands.
//
// Entries are found by span id through m_areaTIndex; it holds the position of the first entry
// of each span, which is what a scan of m_areaTArray from the front would find.
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

namespace {

constexpr int kSlots = 20;

}  // namespace

double CQtableOut::SewageRatioOf(const CPipeObject& ratioSet, int sewageKind) {
  switch (sewageKind) {
    case 1: return ratioSet.GetSubAttributeDouble(L"rtsewageratio", 0);
    case 2:
    case 3: return ratioSet.GetSubAttributeDouble(L"rtpopularatio", 0);
    case 4: return ratioSet.GetSubAttributeDouble(L"rtmanratio", 0);
    default: return 0.0;
  }
}

void CQtableOut::AddAREAT(tagAREAT& to, const tagAREAT& from) {
  for (int k = 0; k < kSlots; ++k) {
    to.inArea[k] += from.inArea[k];
    to.inSpare[k] += from.inSpare[k];
    to.inSewageConv[k] += from.inSewageConv[k];
    to.inRainConv[k] += from.inRainConv[k];
    to.outArea[k] += from.outArea[k];
    to.outSpare[k] += from.outSpare[k];
    to.outSewageConv[k] += from.outSewageConv[k];
    to.outRainConv[k] += from.outRainConv[k];
    to.setSewageConv[k] += from.setSewageConv[k];
    to.setRainConv[k] += from.setRainConv[k];
  }
  to.inTotal += from.inTotal;
  to.outTotal += from.outTotal;
  to.mountRainConv += from.mountRainConv;
  to.peneSum += from.peneSum;
  to.upPeneSum += from.upPeneSum;
}

void CQtableOut::InitAREAT(tagAREAT& areat, bool clearKey) {
  const uint32_t key = areat.spanId;
  areat = tagAREAT{};
  if (!clearKey) areat.spanId = key;
}

bool CQtableOut::get_areaTdat(uint32_t spanId, tagAREAT& areat) const {
  InitAREAT(areat, false);
  const auto found = m_areaTIndex.find(spanId);
  if (found == m_areaTIndex.end()) return false;
  areat = m_areaTArray[found->second];
  return true;
}

bool CQtableOut::get_upareaTdat(uint32_t webId, uint32_t spanId, tagAREAT& areat) const {
  InitAREAT(areat, false);
  dw::IdList upstream;
  if (m_spansByLowerNode != nullptr) {
    const CSpan* span = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
    const auto found = span != nullptr ? m_spansByLowerNode->find(static_cast<int32_t>(span->GetUpperNodeId()))
                                       : m_spansByLowerNode->end();
    if (found == m_spansByLowerNode->end()) return true;
    upstream = found->second;
  } else if (!m_objMan->GetFlowInSpanToSpan(static_cast<int32_t>(webId), static_cast<int32_t>(spanId), upstream)) {
    return true;
  }
  tagAREAT entry;
  for (int32_t id : upstream) {
    if (!get_areaTdat(static_cast<uint32_t>(id), entry)) return false;
    AddAREAT(areat, entry);
  }
  return true;
}

bool CQtableOut::get_areaTall(uint32_t webId) {
  dw::IdList routes;
  dw::IdList sorted;
  if (!m_objMan->GetRouteIdList(static_cast<int32_t>(webId), routes)) return false;
  if (!m_objMan->SortRouteBranchUpper(routes, sorted)) return false;
  dw::IdListMap byLowerNode;
  m_objMan->CreateMapLowNodeSpan(static_cast<int32_t>(webId), byLowerNode);
  struct Scope {
    const dw::IdListMap*& slot;
    ~Scope() { slot = nullptr; }
  } scope{m_spansByLowerNode};
  m_spansByLowerNode = &byLowerNode;
  auto areaRound = [this](double x) { return FRoundColF(x, L"sfareafig", L"sfareamode", true); };
  auto arearRound = [this](double x) { return FRoundColF(x, L"sfarearfig", L"sfarearmode", true); };

  for (int32_t routeId : sorted) {
    // A city's web sums its areas for a tenth of a second: the report's window answers between
    // the routes.
    if (m_progress != nullptr) m_progress->PeekAndPump();
    dw::IdList spans;
    dw::IdList inflows;
    dw::IdList outflows;
    dw::IdList mountains;
    m_objMan->GetSortSpanInRoute(routeId, spans, false);
    m_objMan->GetAreaInqIdList(routeId, inflows);
    m_objMan->GetAreaOutqIdList(routeId, outflows);
    if (m_hasRain) m_objMan->GetMountInqIdList(routeId, mountains);

    for (int32_t spanId : spans) {
      tagAREAT entry;
      entry.spanId = static_cast<uint32_t>(spanId);
      if (!get_upareaTdat(webId, entry.spanId, entry)) return false;
      CSpanCale cale;
      cale.SetStoreReadOnly(true);
      if (cale.SpanCaleInit(m_objMan, nullptr, spanId, false, false, m_routeCache.get()) == 0) {
        cale.SpanCaleFree();
        return false;
      }
      double sewageBase = 1.0;
      double rainBase = 1.0;
      int sewageKind = 0;
      if (m_hasSewage) {
        cale.GetSvRatioBase(&sewageBase);
        sewageKind = cale.GetSvType();
      }
      if (m_hasRain) cale.GetQrRatioBase(&rainBase);
      entry.peneSum += cale.GetPene();
      entry.upPeneSum += cale.GetUpPene();

      // The rain and sewage ratios of ratio-set number n; false when no set has the number.
      auto ratios = [&](int n, double& rain, double& sewage) {
        const CPipeObject* set = m_objMan->GetRaitoSetObjectOriginal(static_cast<int32_t>(m_objMan->GetRaitoSetId(n)));
        if (set == nullptr) return false;
        rain = set->GetSubAttributeDouble(L"rtrainratio", 0);
        sewage = SewageRatioOf(*set, sewageKind);
        return true;
      };
      // Adds one set of area a and number n into the by-set arrays; false for a missing set.
      auto addSet = [&](double a, int n, double* area, double* rainConv, double* sewageConv) {
        double rain = 0.0;
        double sewage = 0.0;
        if (!ratios(n, rain, sewage)) return false;
        if (area != nullptr) area[n - 1] += areaRound(a);
        if (m_hasRain && rain > kZero && rainBase > kZero) rainConv[n - 1] += arearRound(rain * a / rainBase);
        if (m_hasSewage && sewage > kZero && sewageBase > kZero)
          sewageConv[n - 1] += arearRound(sewage * a / sewageBase);
        return true;
      };

      for (int32_t inflowId : inflows) {
        const CPipeObject* inflow = m_objMan->GetAreaInqObjectOriginal(inflowId);
        if (inflow == nullptr || inflow->GetSubAttributeInt(L"arspanid", 0) != spanId) continue;
        dw::IdList sets;
        if (!m_objMan->GetInareasetIdList(inflowId, sets)) return false;
        double raw = 0.0;
        for (int32_t setId : sets) {
          const CPipeObject* set = m_objMan->GetInareasetObjectOriginal(setId);
          if (set == nullptr) continue;
          const int n = set->GetSubAttributeInt(L"iasratiosetnum", 0);
          if (n < 1 || n > kSlots) continue;
          const double a = set->GetSubAttributeDouble(L"iasarea", 0);
          if (!addSet(a, n, entry.inArea, entry.inRainConv, entry.inSewageConv)) return false;
          raw += a;
        }
        entry.inTotal += areaRound(raw);
      }
      for (int32_t outflowId : outflows) {
        const CPipeObject* outflow = m_objMan->GetAreaOutqObjectOriginal(outflowId);
        if (outflow == nullptr || outflow->GetSubAttributeInt(L"aospanid", 0) != spanId) continue;
        dw::IdList sets;
        if (!m_objMan->GetOutareasetIdList(outflowId, sets)) return false;
        double raw = 0.0;
        for (int32_t setId : sets) {
          const CPipeObject* set = m_objMan->GetOutareasetObjectOriginal(setId);
          if (set == nullptr) continue;
          const int n = set->GetSubAttributeInt(L"oasratiosetnum", 0);
          if (n < 1 || n > kSlots) continue;
          const double a = set->GetSubAttributeDouble(L"oasareat", 0);
          if (!addSet(a, n, entry.outArea, entry.outRainConv, entry.outSewageConv)) return false;
          raw += a;
        }
        entry.outTotal += areaRound(raw);
      }
      for (int32_t mountainId : mountains) {
        const CPipeObject* mountain = m_objMan->GetMountInqObjectOriginal(mountainId);
        if (mountain == nullptr || mountain->GetSubAttributeInt(L"mtspanid", 0) != spanId) continue;
        if (rainBase > kZero)
          entry.mountRainConv += arearRound(mountain->GetSubAttributeDouble(L"mtrainratio", 0) *
                                            mountain->GetSubAttributeDouble(L"mtarea", 0) / rainBase);
      }
      if (cale.GetAreaSet() != nullptr) {
        for (int n = 1; n <= kSlots; ++n) {
          for (const auto& set : *cale.GetAreaSet()) {
            if (set->GetSubAttributeInt(L"asratiosetnum", 0) != n) continue;
            if (!addSet(set->GetSubAttributeDouble(L"asarea", 0), n, nullptr, entry.setRainConv, entry.setSewageConv))
              return false;
            break;  // the first set of the number only
          }
        }
      }
      cale.SpanCaleFree();
      m_areaTIndex.emplace(entry.spanId, m_areaTArray.size());
      m_areaTArray.push_back(entry);
    }
  }
  return true;
}
