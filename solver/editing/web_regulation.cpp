// The editing engine's preparatory scan over a web and the regulation the drawing runs before it
// asks for the objects on each span.
//
// The scan clears every span's flow results, divides pressure pipes at their planned change
// points and then visits the spans upstream first: routes in the order that puts each route
// after every route flowing into it, each route from its top. A span designed by minimum
// covering ("simtype" 1) collects what the spans ending at its upper node impose (the lowest
// incoming bottom and top, that pipe's gradient, the lowest joining height, the smallest incoming
// gradient, the fastest incoming velocity) and has its tallies reset from its own inputs. No
// section is sized and no flow computed here.
#include <algorithm>
#include <limits>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"

using namespace dw::solver;

namespace {

// The flow results a scan starts every span from.
const wchar_t* const kClearedKeys[] = {L"spqu", L"spve", L"spqrall", L"sewageqrall", L"rainqrall", L"spmargin"};

const uint32_t kStartNotice = 2508;

// A pressure pipe whose section the person fixed: the design takes it as it is.
bool IsFixedPressurePipe(CSpanCaleEx& span) { return span.GetSecRecFixFlg() != 0 && span.GetSecAttib() == 1; }

}  // namespace

int32_t CProSimEx::CalcScan(CObjectManager* store, int32_t webId, const std::wstring& logPath,
                            const bool* displaySwitches, const bool* breakSwitches, int32_t outputMode,
                            dw::IMessageOutput* output) {
  CDwsolverResourceOverride guard;
  if (!m_pCommon->InitCommon(store, webId)) return kScanFailed;
  if (!m_pCommon->InitError(logPath, outputMode, output, displaySwitches, breakSwitches)) return kScanFailed;

  const CWeb* web = store->GetWebObjectOriginal(webId);
  const std::wstring notice =
      FormatPositional(LoadSolverString(kStartNotice), {web ? web->GetSubAttribute(L"webname") : std::wstring()});
  m_pCommon->Errout(CProSimCommon::kNotice, notice.c_str(), L"", 0, 0);

  CProSimCommon& c = *m_pCommon;
  const bool loaded = c.InitSelManhole() && c.InitSelSection() && c.InitGlChange() >= 0 && c.InitIntPos() >= 0 &&
                      c.InitLateral() >= 0 && c.InitAreaInq() >= 0 && c.InitAreaOutq() >= 0 &&
                      c.InitFixInq() >= 0 && c.InitMountInq() >= 0 && c.InitOutq() >= 0;
  if (!loaded) return kScanFailed;
  // The span map comes after the division, which adds spans and nodes.
  if (!ClearSpandata() || !DivideSpanAtGl() || !c.InitLowNodeSpanMap()) return kScanFailed;
  return CalcScanMain();
}

bool CProSimEx::ClearSpandata() {
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::RecordPtrList<CSpan> spans;
  if (store == nullptr || !store->GetSpanFromWeb(m_pCommon->GetCalcWebID(), spans)) return false;
  for (CSpan* span : spans)
    for (const wchar_t* key : kClearedKeys) span->WriteSubAttributeDouble(key, 0.0, 13);
  return true;
}

int32_t CProSimEx::CalcScanMain() {
  CObjectManager* store = m_pCommon->GetObjectManager();
  const int32_t webId = m_pCommon->GetCalcWebID();
  dw::IdList spans;
  if (!store->GetSpanFromWeb(webId, spans)) return kScanFailed;
  InitProgress(static_cast<int32_t>(spans.size()));

  dw::IdList routes, upstreamFirst;
  if (!store->GetRouteIdList(webId, routes) || !store->SortRouteBranchUpper(routes, upstreamFirst)) return kScanFailed;
  for (const int32_t routeId : upstreamFirst) {
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) return kScanFailed;
    for (const int32_t spanId : routeSpans) {
      if (!StepProgress()) return kScanCancelled;
      if (!m_span.SpanCaleInit(m_pCommon.get(), spanId)) return kScanFailed;
      if (m_span.GetSimType() == 1 && !IsFixedPressurePipe(m_span) && !DesignShallow()) return kScanFailed;
    }
  }
  return kScanDone;
}

bool CProSimEx::DesignShallow() {
  CDwsolverResourceOverride guard;
  return SetUpperCond();
}

bool CProSimEx::SetUpperCond() {
  CSpanCaleEx& span = m_span;
  CProSimCommon& c = *m_pCommon;
  const int32_t routeId = span.GetCalcRouteID();
  const int32_t spanId = span.GetCalcSpanID();
  auto fail = [&](uint32_t messageId) {
    c.Errout(CProSimCommon::kError, messageId, L"", routeId, spanId);
    return false;
  };
  if (!(span.GetSpanLen() > 1e-10)) return fail(IDS_SV_BAD_SPAN_LENGTH);

  const double unset = std::numeric_limits<double>::max();
  m_dUpperLowestTop = m_dUpperLowestBottom = m_dUpperJointHeight = m_dUpperSmallestGradient = unset;
  m_dUpperLowestPipesGradient = 0.0;
  m_nLowestUpperType = 2;

  // The top span of a route takes its section and gradient freely: nothing above it on the
  // route holds them, whatever the web's route-wide settings say.
  if (span.GetSpno() == 1) {
    span.SetCantChangeSect(false);
    span.SetCantChangeGradient(false);
  } else {
    span.SetCantChangeSect(span.GetRouteSecFlg() != 0 || span.GetSecRecFixFlg() != 0);
    span.SetCantChangeGradient(span.GetRouteSlantFlg() != 0 || span.GetSlantFixFlg() != 0);
  }

  span.SetHouseT(span.getHouse());
  span.SetInManT(0.0);
  span.SetManT(0.0);
  span.setVe(-1.0);  // a pressure pipe takes its standard velocity instead

  double seconds = 0.0;
  if (!span.getFinTime(&seconds)) return fail(IDS_SV_NO_INFLOW_TIME);
  span.SetTimeT(seconds);
  span.SetTimeInRef(seconds);

  auto areaRound = [&](double v) { return c.FRoundCol(v, L"cfarearfig", L"cfarearmode"); };
  span.SetHareaT(areaRound(span.GetMtAreaAll()));
  double storm = 0.0, sanitary = 0.0, households = 0.0;
  if (!span.AreaTInit() || !span.convertAreaSet(&storm, &sanitary) || !span.convertHouseSet(&households))
    return false;
  if (span.GetConvArea() != 0) {
    storm = areaRound(storm);
    sanitary = areaRound(sanitary);
    households = areaRound(households);
  }
  span.SetRareaR(storm);
  span.SetRareaS(sanitary);
  span.SetRHouse(households);
  const int32_t disposal = span.GetDisposaltype();
  if (disposal == 2 || disposal == 3) {
    double mountain = 0.0;
    if (!span.convertMountSet(&mountain)) return false;
    span.SetRareaR(storm + areaRound(mountain));
  }
  span.SetRareaRT(span.GetRareaR());
  span.SetRareaST(span.GetRareaS());
  span.SetRHouseT(span.GetRHouse());
  span.SetRINareaRT(0.0);
  span.SetRINareaST(0.0);
  span.SetRINhouseT(0.0);
  span.SetLenT(0.0);
  span.SetQin(0.0);
  span.SetQout(0.0);

  const dw::IdList* incoming = c.GetInSpanList(span.GetCalcUpperNodeID());
  if (incoming == nullptr) return true;
  for (const int32_t inId : *incoming) {
    CSpanCaleEx in;
    if (!in.SpanCaleInit(&c, inId)) return false;
    // Its top and joining height need the section's inner height: without a section the
    // conditions would be made up, so the span is named and the scan stops.
    if (!in.IsSectionSet()) {
      c.Errout(CProSimCommon::kError, IDS_SV_BAD_SECTION_DATA, L"", in.GetCalcRouteID(), inId);
      return false;
    }
    const double bottom = in.GetLowCentInv();
    if (bottom < m_dUpperLowestBottom) {
      m_dUpperLowestBottom = bottom;
      m_nLowestUpperType = 0;
      m_dUpperLowestTop = bottom + in.getInnerHeight();
      m_dUpperLowestPipesGradient = in.GetSlant() / 1000.0;
    }
    m_dUpperJointHeight = std::min(m_dUpperJointHeight, in.getJointHeightLower());
    if (IsFixedPressurePipe(in) && !span.GetCantChangeGradient()) continue;
    m_dUpperSmallestGradient = std::min(m_dUpperSmallestGradient, in.GetSlant() / 1000.0);
    if (in.getVe() > span.getVe()) span.setVe(in.getVe());
  }
  return true;
}

bool CProSimEx::WebDataRegulation(CObjectManager* store, int32_t webId) {
  CDwsolverResourceOverride guard;
  if (!m_pCommon->InitCommon(store, webId)) return false;
  if (!m_pCommon->InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr)) return false;
  CProSimCommon& c = *m_pCommon;
  // None of these loaders adds, removes or lengthens a span: they share one walk of the routes,
  // dropped however the set-up ends.
  struct WalkScope {
    CProSimCommon& common;
    explicit WalkScope(CProSimCommon& c) : common(c) { common.KeepRouteWalk(); }
    ~WalkScope() { common.DropRouteWalk(); }
  } walkScope{c};
  return c.InitGlChange() >= 0 && c.InitIntPos() >= 0 && c.InitLateral() >= 0 && c.InitVjoint() >= 0 &&
         c.InitAreaInq() >= 0 && c.InitAreaOutq() >= 0 && c.InitFixInq() >= 0 && c.InitMountInq() >= 0 &&
         c.InitOutq() >= 0;
}
