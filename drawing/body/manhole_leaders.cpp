// The manhole leaders of a page (SetMholeLeader): one leader per manhole of every layout row,
// its text groups expanded from the format's templates; the registration of any leader in the
// page's list (SetProfileMholeLeader), which keeps the list in decreasing base x and aligns the
// base heights of one step; and the small row operations the other leader sources share.
//
// A leader's groups run from the last one added to the first: every expansion that yields text
// is put at the head of the list, so the first line of a two-line template ends up last.
#include <cmath>

#include "base/numeric/compare.h"
#include "base/text/split.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"

namespace {

double LdKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }
int LdKeyInt(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeInt(key, 0); }
std::wstring LdKeyText(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttribute(key); }

// New and old manholes form one class when base heights are aligned; all other leader kinds form
// the second.
bool LdIsManholeKind(const CProfileMholeLeader& leader) {
  return leader.GetLeaderType() == CProfileMholeLeader::LEADER_NEWMHOLE ||
         leader.GetLeaderType() == CProfileMholeLeader::LEADER_OLDMHOLE;
}

// Lists the ids of a route through one store method and resolves them through another. The output
// is cleared first, so a vector can be reused from route to route. Ids without an object are left
// out, and the pointers still belong to the store.
template <class Record>
void LdFillList(const CObjectManager& store, bool (CObjectManager::*ids)(int32_t, dw::IdList&) const,
              const Record* (CObjectManager::*get)(int32_t) const, int32_t route, std::vector<const Record*>& out) {
  out.clear();
  dw::IdList list;
  (store.*ids)(route, list);
  for (int32_t id : list)
    if (const Record* r = (store.*get)(id)) out.push_back(r);
}

}  // namespace

// Turns a margin measured across slanted lines into its horizontal and vertical parts. A margin of
// 3 at 30 degrees gives 3 / 0.5 = 6 across and about 3.46 up. Where the sine or cosine vanishes,
// the part is set to 0 instead of being divided.
void CProfileDrawPage::GetLeaderMargin(double slant, double margin, double& horizontal, double& vertical) {
  const auto at = [&](double angle) { return zun_same_double(slant, angle, 1e-5); };
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  horizontal = at(0) || at(180) ? 0.0 : margin / std::sin(slant * kRad);
  vertical = at(90) || at(270) ? 0.0 : margin / std::cos(slant * kRad);
}

// Height of a leader's base above the datum line. Mode 0 uses the page's highest ground, so the
// result does not depend on the manhole; mode 1 uses the gap alone; other modes use the manhole's
// own ground. With gl 12, dl 2, ky 10 and gap 5 the last gives 105.
double CProfileDrawPage::GetDrawMholeLength(int mode, double gl, double pageMaxGl, double dl, double pageMaxGlDl,
                                            double gap, double ky) {
  if (mode == 0) return (pageMaxGl - pageMaxGlDl) * ky + gap;
  if (mode == 1) return gap;
  return (gl - dl) * ky + gap;
}

// Finds where a row's walk begins on the page. The walk follows the spans downstream, so a row
// drawn towards upstream starts from its end position with the first and last spans exchanged, and
// direction -1 makes x decrease from there. A row with a step other than 0 takes the second
// height.
void CProfileDrawPage::GetPoint_Base(const CProfileLayoutDat& row, double y0, double y1, double dy,
                                     CProfileEntPos& point, int32_t& first, int32_t& last, double& direction) const {
  const bool reversed = row.GetDir() == CProfileLayoutDat::LAYOUTDIR_UPSTREAM;
  direction = reversed ? -1.0 : 1.0;
  first = static_cast<int32_t>(reversed ? row.GetEndSpanID() : row.GetSTSpanID());
  last = static_cast<int32_t>(reversed ? row.GetSTSpanID() : row.GetEndSpanID());
  point.Set(reversed ? row.GetEndPosition() : row.GetStPosition(), (row.GetSteps() != 0 ? y1 : y0) + dy);
}

void CProfileDrawPage::GetKijunPosition(const CProfileLayoutDat& row, double dy, double y0, double y1,
                                        CProfileEntPos& point, int& unused, double& direction, int32_t& first,
                                        int32_t& last) const {
  GetPoint_Base(row, y0, y1, dy, point, first, last, direction);
  unused = 0;
}

// Both results are 0 when the span is missing. A missing route, web or format only leaves out the
// correction to the manhole edge.
void CProfileDrawPage::get_centerinv(int32_t spanId, double& upper, double& lower) const {
  upper = lower = 0;
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return;
  upper = span->GetSubAttributeDouble(L"uppercentinv", 0);
  lower = span->GetSubAttributeDouble(L"lowercentinv", 0);
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  const CWeb* web = route ? m_store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
  if (web && web->GetSubAttributeInt(L"invpos", 0) != 0 && m_pDrawformdat &&
      LdKeyInt(*m_pDrawformdat, L"mhledgeinv") == 1) {
    // The slope is per thousand: spslant 5 with spoutminus 0.6 raises the upper invert by 0.6 *
    // 0.005 = 0.003, and the lower one drops in the same way by its own distance.
    const double k = span->GetSubAttributeDouble(L"spslant", 0) / 1000;
    upper += span->GetSubAttributeDouble(L"spoutminus", 0) * k;
    lower -= span->GetSubAttributeDouble(L"spinminus", 0) * k;
  }
}

// Refills all five lists for one route, so nothing of the route before it remains. SetMholeLeader
// calls it only when the route changes along the walk.
void CProfileDrawPage::GetQIdList(int32_t routeId, RouteFlows& flows) const {
  LdFillList(*m_store, &CObjectManager::GetAreaInqIdList, &CObjectManager::GetAreaInqObjectOriginal, routeId, flows.areaInflows);
  LdFillList(*m_store, &CObjectManager::GetFixInqIdList, &CObjectManager::GetFixInqObjectOriginal, routeId, flows.fixedInflows);
  LdFillList(*m_store, &CObjectManager::GetMountInqIdList, &CObjectManager::GetMountInqObjectOriginal, routeId,
           flows.mountainInflows);
  LdFillList(*m_store, &CObjectManager::GetAreaOutqIdList, &CObjectManager::GetAreaOutqObjectOriginal, routeId,
           flows.areaOutflows);
  LdFillList(*m_store, &CObjectManager::GetOutqIdList, &CObjectManager::GetOutqObjectOriginal, routeId, flows.outflows);
}

// Moves the ids from spans to sorted, highest lower invert first, so the caller's first list is
// used up. Inverts 10.0, 12.5 and 12.5 come out as second, third, first.
void CProfileDrawPage::GetSpanInvList(const CObjectManager& store, dw::IdList& spans, dw::IdList& sorted) {
  // Selection by the highest lower invert; a value must beat the best by more than 1e-5, so of
  // equal inverts the first listed comes first.
  for (;;) {
    double best = -9999.99;
    auto bestAt = spans.end();
    for (auto it = spans.begin(); it != spans.end(); ++it) {
      const CSpan* span = store.GetSpanObjectOriginal(*it);
      const double value = span ? span->GetSubAttributeDouble(L"lowercentinv", 0) : -9999.99;
      if (value - best > 1e-5) best = value, bestAt = it;
    }
    // A span missing from the store has the starting value itself and can never beat it. Such ids
    // end the loop, staying in spans and out of sorted.
    if (bestAt == spans.end()) return;
    sorted.push_back(*bestAt);
    spans.erase(bestAt);
  }
}

// Takes ownership of the leader; the caller's pointer remains usable while the page keeps it.
// Step, kind and base position must be set beforehand, since they decide its place in the list and
// which leaders it is aligned with.
void CProfileDrawPage::SetProfileMholeLeader(CProfileMholeLeader* leader) {
  std::unique_ptr<CProfileMholeLeader> owned(leader);
  // The new leader goes before the first one with a smaller base x, and so after those with an
  // equal one: adding 200 to 300, 200, 100 puts it behind the existing 200.
  auto at = m_arMholeLeader.begin();
  while (at != m_arMholeLeader.end() && !((*at)->GetBasePosX() < leader->GetBasePosX())) ++at;
  m_arMholeLeader.insert(at, std::move(owned));
  const CDrawformdat* f = GetFormat();
  const bool manhole = LdIsManholeKind(*leader);
  // Heights are aligned only when the base mode of the leader's class is 0; in other modes each
  // leader keeps the height it came with.
  if (f == nullptr || LdKeyInt(*f, manhole ? L"mleadbase" : L"ileadbase") != 0) return;
  double highest = -999999.99;
  for (const auto& other : m_arMholeLeader)
    if (other->GetStep() == leader->GetStep() && LdIsManholeKind(*other) == manhole)
      highest = std::max(highest, other->GetBasePosY());
  // The highest base includes the new leader's own, so this raises either the new leader to the
  // others or the others to it, never lowering any. Only leaders of the same step and class are
  // touched.
  for (const auto& other : m_arMholeLeader)
    if (other->GetStep() == leader->GetStep() && LdIsManholeKind(*other) == manhole)
      other->SetBasePos(other->GetBasePosX(), highest);
}

// Finds the leader by its address and destroys it with the list entry, so the pointer must not be
// used after a true result. False means the list did not hold it and is unchanged.
bool CProfileDrawPage::RemoveProfileMholeLeader(CProfileMholeLeader* leader) {
  for (auto it = m_arMholeLeader.begin(); it != m_arMholeLeader.end(); ++it)
    if (it->get() == leader) {
      m_arMholeLeader.erase(it);
      return true;
    }
  return false;
}

// Creates a leader, registers it and fills its manhole and sub-pipe texts. The page owns the
// result, and the pointer returned is only borrowed. On null the leader has already been taken off
// the page; the two positions are set in either case.
CProfileMholeLeader* CProfileDrawPage::CreateProfileMholeLeader(const ManholeLeaderArgs& a, CProfileEntPos& basePos,
                                                                CProfileEntPos& startPos) {
  const CDrawformdat& f = *m_pDrawformdat;
  const CNode* node = m_store->GetNodeObjectOriginal(a.node);
  const int ndtype = node ? node->GetSubAttributeInt(L"ndtype", 0) : 0;
  const double height = GetDrawMholeLength(a.baseMode, a.gl, m_dPageMaxGl, a.dl, m_dPageMaxGlDl, a.leadGap, a.ky);
  // With the point at y 50, a datum gap of 2, a height of 105 and ground 100 above the datum, the
  // base is at 157 and the line starts at 152. Registration may raise the leader's own base
  // afterwards; basePos keeps the value from here.
  basePos.Set(a.point.GetX(), a.point.GetY() + height + a.datumGap);
  startPos.Set(a.point.GetX(), a.point.GetY() + a.datumGap + a.groundHeight);
  auto* leader = new CProfileMholeLeader(basePos, a.step, static_cast<uint32_t>(a.node));
  // The kind must be set before registration, which reads it to choose the base mode and the
  // leaders to align with.
  leader->SetLeaderType(ndtype == 1 ? CProfileMholeLeader::LEADER_OLDMHOLE : CProfileMholeLeader::LEADER_NEWMHOLE);
  SetProfileMholeLeader(leader);
  leader->SetStPos(startPos);
  double h = 0, v = 0;
  GetLeaderMargin(a.slant, a.margin, h, v);
  leader->SetHmargin(h);
  leader->SetVmargin(v);
  bool ok = GetMholeText(leader, a);
  // The spacing is given to the groups present at this point, those of the manhole text. The
  // sub-pipe text and the groups added by later steps come after it and are not changed here.
  if (ok) {
    const double spacing = LdKey(f, L"mleadmar");
    for (const auto& group : leader->GetLederTextList2())
      for (ZUDText& text : *group) text.SetLinespacing(spacing, false);
    ok = GetSubpipeText(leader, a);
  }
  if (!ok) {
    RemoveProfileMholeLeader(leader);  // destroys it
    return nullptr;
  }
  return leader;
}

// Expands the manhole's own template, line by line. True also covers having nothing to write: no
// node, disposal type 4 or 5, or a code-zero manhole that is not asked for. False means that a
// macro failed, and the caller then drops the leader.
bool CProfileDrawPage::GetMholeText(CProfileMholeLeader* leader, const ManholeLeaderArgs& a) {
  const CNode* node = m_store->GetNodeObjectOriginal(a.node);
  if (node == nullptr || a.disposal == 4 || a.disposal == 5) return true;
  if (dw::drawing::is_code_zero_mhole(*node) && !a.codeZero) return true;
  const auto& lines = node->GetSubAttributeInt(L"ndtype", 0) != 0 ? *a.oldLines : *a.newLines;
  for (const std::wstring& line : lines)
    if (!line.empty() && !ResolveMacro(leader, line, a.row, a.web, a.route, a.span, a.node, 9, a.upstream)) return false;
  return true;
}

// Adds the sub-pipe text of the span just walked. The first manhole of a row has no such span, and
// a subsecfai of 0 also means no text; both count as success.
bool CProfileDrawPage::GetSubpipeText(CProfileMholeLeader* leader, const ManholeLeaderArgs& a) {
  if (a.subpipe->empty() || a.upstream == 0) return true;
  const CSpan* previous = m_store->GetSpanObjectOriginal(a.upstream);
  if (previous == nullptr || zun_is_zero(previous->GetSubAttributeDouble(L"subsecfai", 0), 1e-5)) return true;
  return ResolveMacro(leader, *a.subpipe, a.row, a.web, a.route, a.span, a.node, 9, a.upstream);
}

// Adds texts for the other pipes at the manhole, highest invert first. Normally only pipes flowing
// in are named. At the manhole where the row is closed by the span below it, given as extra, pipes
// flowing out are named too, that span included.
bool CProfileDrawPage::GetInSubpipeText(CProfileMholeLeader* leader, const ManholeLeaderArgs& a, int32_t extra) {
  const CDrawformdat& f = *m_pDrawformdat;
  dw::IdList connected, sorted;
  m_store->GetConnectALlSpanToNode(a.node, connected);
  GetSpanInvList(*m_store, connected, sorted);
  const std::wstring in = LdKeyText(f, L"mlinpipetx"), out = LdKeyText(f, L"mloutpipetx");
  const bool pipes = LdKeyInt(f, L"lleadon") >= 2, sub = LdKeyInt(f, L"mleadinsub") != 0;
  for (int32_t id : sorted) {
    // The upstream pipe is part of the row itself and already has its sub-pipe text from
    // GetSubpipeText.
    if (id == a.upstream) continue;
    const CSpan* other = m_store->GetSpanObjectOriginal(id);
    if (other == nullptr) continue;
    const bool into = static_cast<int32_t>(other->GetLowerNodeId()) == a.node;
    std::wstring text = in;
    if (a.span == extra) {
      text = into ? in : out;
    } else if (!into) {
      continue;
    }
    const auto route = static_cast<int32_t>(other->GetRouteId());
    // The pipe text is expanded with the other pipe's own span and route, and only when lleadon is
    // 2 or more. The sub-pipe text below keeps the leader's span and passes the other pipe as the
    // upstream one.
    if (!text.empty() && pipes && !ResolveMacro(leader, text, a.row, a.web, route, id, 0, 9, id)) return false;
    if (sub && into && !zun_is_zero(other->GetSubAttributeDouble(L"subsecfai", 0), 1e-5) &&
        !ResolveMacro(leader, *a.subpipe, a.row, a.web, a.route, a.span, a.node, 9, id))
      return false;
  }
  return true;
}

// The position of a template is the nutype it serves, so the order of the list must match those
// numbers. Each kind is expanded once with all its units, even when it has none; a unit whose type
// has no template appears in no list.
bool CProfileDrawPage::GetNodeunitText(CProfileMholeLeader* leader, const ManholeLeaderArgs& a,
                                       const std::vector<std::wstring>& templates) {
  if (a.disposal == 4 || a.disposal == 5) return true;
  dw::IdList units;
  m_store->GetNodeunitIdList(a.node, units);
  for (int kind = 0; kind < static_cast<int>(templates.size()); ++kind) {
    dw::IdList ofKind;
    for (int32_t id : units)
      if (const CNodeunit* unit = m_store->GetNodeunitObjectOriginal(id); unit && unit->GetSubAttributeInt(L"nutype", 0) == kind)
        ofKind.push_back(id);
    if (!ResolveNodeunitMacro(ofKind, leader, templates[static_cast<size_t>(kind)], a.row, a.web, a.route, a.span))
      return false;
  }
  return true;
}

// Adds the inflow and outflow texts belonging to the leader's span. The lists cover the whole
// route, so each record is matched by its span number against spno. An empty template skips its
// lists, and the first failing macro stops the rest.
bool CProfileDrawPage::GetFlowTexts(CProfileMholeLeader* leader, const ManholeLeaderArgs& a, const RouteFlows& flows) {
  const CDrawformdat& f = *m_pDrawformdat;
  const CSpan* span = m_store->GetSpanObjectOriginal(a.span);
  const int spno = span ? span->GetSubAttributeInt(L"spno", 0) : 0;
  const std::wstring in = LdKeyText(f, L"mlinqtx"), out = LdKeyText(f, L"mloutqtx");
  auto each = [&](const auto& list, const wchar_t* spanKey, const std::wstring& text, int kind) {
    if (text.empty()) return true;
    for (const auto* r : list)
      if (r->GetSubAttributeInt(spanKey, 0) == spno &&
          !ResolveMacro(leader, text, a.row, a.web, a.route, a.span, a.node, kind, static_cast<int32_t>(r->GetObjectId())))
        return false;
    return true;
  };
  return each(flows.areaInflows, L"arspannum", in, 1) && each(flows.fixedInflows, L"fxspannum", in, 2) &&
         each(flows.mountainInflows, L"mtspannum", in, 3) && each(flows.areaOutflows, L"aospannum", out, 7) &&
         each(flows.outflows, L"oqspannum", out, 8);
}

// Adds the closing texts of a row whose last span has no span below it: pipes flowing in, the end
// manhole, and its units. Disposal types 4 and 5 get the pipe texts only.
bool CProfileDrawPage::GetDownstreamEndTexts(CProfileMholeLeader* leader, const ManholeLeaderArgs& a) {
  const CDrawformdat& f = *m_pDrawformdat;
  // The pipes flowing into the end manhole, highest invert first.
  const std::wstring inpipe = LdKeyText(f, L"mlinpipetx");
  if (!inpipe.empty() && LdKeyInt(f, L"lleadon") >= 2) {
    dw::IdList connected, sorted;
    m_store->GetConnectALlSpanToNode(a.node, connected);
    GetSpanInvList(*m_store, connected, sorted);
    for (int32_t id : sorted) {
      const CSpan* other = m_store->GetSpanObjectOriginal(id);
      // The row's own last span also flows into this manhole, so it is left out along with missing
      // spans and those that only flow away.
      if (id == a.span || other == nullptr || static_cast<int32_t>(other->GetLowerNodeId()) != a.node) continue;
      if (!ResolveMacro(leader, inpipe, a.row, a.web, static_cast<int32_t>(other->GetRouteId()), id, 0, 0, 0)) return false;
    }
  }
  if (a.disposal == 4 || a.disposal == 5) return true;
  const CNode* node = m_store->GetNodeObjectOriginal(a.node);
  const std::wstring last = LdKeyText(f, L"mllasttx");
  const std::wstring code = node ? node->GetSubAttribute(L"manholecode") : std::wstring();
  // The end text needs a template and a manhole code other than 0. With code-zero leaders switched
  // on, it is expanded without either test.
  if (a.codeZero || !(last.empty() || code.empty() || code == L"0"))
    if (!ResolveMacro(leader, last, a.row, a.web, a.route, 0, a.node, 0, 0)) return false;
  dw::IdList units;
  m_store->GetNodeunitIdList(a.node, units);
  // Here all units go into one expansion of the station template, whereas GetNodeunitText sorts
  // them by kind.
  return ResolveNodeunitMacro(units, leader, LdKeyText(f, L"mlstationtx"), a.row, a.web, a.route, a.span);
}

// Walks each layout row downstream and registers one leader at the upper manhole of every span,
// plus one at the end of the row. Returns 0 at the first failure, leaving the leaders registered
// until then on the page, and 1 when all rows are done.
int CProfileDrawPage::SetMholeLeader() {
  const CDrawformdat& f = *m_pDrawformdat;
  // Factors from model lengths to page lengths: at a scale of 500 the factor is 2, so a span of 30
  // takes 60 on the page. The two axes have scales of their own.
  const double kx = 1000.0 / LdKey(f, L"dfdxacale"), ky = 1000.0 / LdKey(f, L"dfdyscale");
  const int formatGlMode = LdKeyInt(f, L"mholeglmode");
  int glMode = LdKeyInt(f, L"mleadbaseglmode");
  if (glMode == 3 && formatGlMode == 2) glMode = 2;
  std::vector<std::wstring> newLines, oldLines;
  zun_parse_string_empty(LdKeyText(f, L"mlnewmholetx").c_str(), L"\\n", newLines);
  zun_parse_string_empty(LdKeyText(f, L"mloldmholetx").c_str(), L"\\n", oldLines);
  const std::wstring subpipe = LdKeyText(f, L"mlsubpipetx");
  std::vector<std::wstring> unitTemplates;
  // The order gives each template its nutype, from 0 for mlinherittx to 7 for mlstationtx; moving
  // a key would attach its text to another kind of unit.
  for (const wchar_t* key : {L"mlinherittx", L"mlybranchtx", L"mlcurvetx", L"mllifttx", L"mldowntx", L"mlincreasetx",
                             L"mlcaptx", L"mlstationtx"})
    unitTemplates.push_back(LdKeyText(f, key));
  const int baseMode = LdKeyInt(f, L"mleadbase");

  for (const CProfilelayout* record : m_listLayout) {
    if (record == nullptr) continue;
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return 0;
    CProfileEntPos point;
    int32_t first = 0, last = 0;
    double dir = 1;
    GetPoint_Base(row, m_dBeltFrameTop, m_dBeltFrameTop2, 0, point, first, last, dir);
    // The walk ends at the row's last span (never on to the outlet); the span below it (when
    // any) closes the row.
    dw::IdList walk;
    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      walk.push_back(static_cast<int32_t>(span.GetObjectId()));
      return true;
    });
    int32_t beyond = 0;
    // The span below is added only when the walk really arrived at the row's last span. Otherwise
    // beyond is put back to 0, because the loop compares span ids with it to tell how the row
    // ends.
    if (!walk.empty() && walk.back() == last && m_store->GetLowerSpan(last, beyond) && beyond != 0) walk.push_back(beyond);
    else beyond = 0;

    // The datum runs along the row: RebaseDatum may change it at each span, and the next span
    // starts from the result.
    double dl = row.GetDlhi();
    int32_t previousRoute = 0, previousSpan = 0;
    RouteFlows flows;
    for (int32_t spanId : walk) {
      const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
      if (span == nullptr) return 0;
      const auto routeId = static_cast<int32_t>(span->GetRouteId());
      const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
      const int rtGlMode = route ? route->GetSubAttributeInt(L"rtglmode", 0) : 0;
      const auto webId = route ? static_cast<int32_t>(route->GetWebId()) : 0;
      const CWeb* web = m_store->GetWebObjectOriginal(webId);
      const int disposal = web ? web->GetDisposalType() : 0;
      const double gl = dw::drawing::select_gl_value(baseMode, glMode, span->GetSubAttributeDouble(L"newgl", 0),
                                                     span->GetSubAttributeDouble(L"oldgl", 0), rtGlMode, formatGlMode);
      // The closing span does not rebase the datum, so its manhole is drawn on the datum of the
      // row's last span.
      if (spanId != beyond) dl = RebaseDatum(dl, span->GetSubAttributeDouble(L"lowercentinv", 0), gl);
      if (routeId != previousRoute) GetQIdList(routeId, flows), previousRoute = routeId;

      ManholeLeaderArgs a;
      a.web = webId, a.route = routeId, a.span = spanId, a.node = static_cast<int32_t>(span->GetUpperNodeId());
      a.upstream = previousSpan, a.baseMode = baseMode, a.step = row.GetSteps(), a.disposal = disposal;
      a.gl = gl, a.dl = dl, a.leadGap = LdKey(f, L"mleadgap"), a.datumGap = LdKey(f, L"dlvgap");
      a.slant = LdKey(f, L"mleadslant"), a.margin = LdKey(f, L"mleadmar"), a.groundHeight = (gl - dl) * ky;
      // The arguments point to templates held by this call and are only valid within it; the texts
      // must be expanded before it returns.
      a.point = point, a.row = record, a.newLines = &newLines, a.oldLines = &oldLines, a.subpipe = &subpipe;
      a.codeZero = f.GetSubAttributeBool(L"drawcodezeromholeleader", false), a.ky = ky;
      CProfileEntPos basePos, startPos;
      CProfileMholeLeader* leader = CreateProfileMholeLeader(a, basePos, startPos);
      if (leader == nullptr) return 0;
      if (!GetInSubpipeText(leader, a, beyond) || !GetNodeunitText(leader, a, unitTemplates) ||
          !GetFlowTexts(leader, a, flows))
        return 0;
      // Updated only after the texts are done, since they need the span above this manhole. It is
      // 0 at the first manhole of a row, which has none.
      previousSpan = spanId;
      point.Set(point.GetX() + span->GetSubAttributeDouble(L"splength", 0) * kx * dir, point.GetY());
      // The closing span serves only for the leader at its upper manhole, which is the row's last
      // one. With no such span, the block below makes that leader from the last span's lower node
      // instead.
      if (spanId == beyond) break;
      if (spanId == last && beyond == 0) {
        // The line ends in this span's downstream manhole: its leader starts at the datum line.
        const auto endNode = static_cast<int32_t>(span->GetLowerNodeId());
        const CNode* node = m_store->GetNodeObjectOriginal(endNode);
        a.node = endNode, a.upstream = spanId, a.groundHeight = 0, a.point = point;
        // There is no further span to give the ground height, so it comes from the node's own
        // values, or 0 without a node. The datum remains that of the last span.
        a.gl = dw::drawing::select_gl_value(baseMode, glMode, node ? node->GetSubAttributeDouble(L"ndnewgl", 0) : 0,
                                            node ? node->GetSubAttributeDouble(L"ndoldgl", 0) : 0, rtGlMode, formatGlMode);
        CProfileMholeLeader* end = CreateProfileMholeLeader(a, basePos, startPos);
        if (end == nullptr || !GetDownstreamEndTexts(end, a)) return 0;
        break;
      }
    }
  }
  return 1;
}
