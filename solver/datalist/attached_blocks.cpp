// The area, calculation-parameter and attached-object blocks of the calculation data list:
// catchment areas with their coefficient sets, each route's calculation parameters, ground-level
// change points, crossings of underground facilities, house connections and their inlets.
#include <algorithm>
#include <functional>
#include <span>

#include "keeper/store/object_manager.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/list_helpers.h"
#include "solver/datalist/log_data.h"
#include "solver/datalist/span_figures.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace {

using dw::solver::Decimals;

// String table ids for the two-way columns. The direction fields give the first id of their pair
// for 0 and the second for anything else; the flag fields give kRefer or kDraw for nonzero and
// kIgnore or kNoDraw for 0.
constexpr uint32_t kDownstreamward = 2540, kUpstreamward = 2541;
constexpr uint32_t kRefer = 2493, kIgnore = 2494, kDraw = 2498, kNoDraw = 2499;

using dw::solver::TextOf;

}  // namespace

// Writes one line per span and coefficient set number, joining the area record, the cumulative
// record and the coefficient set that share that number. Returns 1 when done or when the block is
// switched off, and 0 when the route's spans, a span's figures or a coefficient set cannot be had.
// Lines written before a 0 are not taken back here.
int CLogData::PutArea(int32_t routeId, const CSheetfig* fig, int32_t index) {
  if (!m_area) return 1;
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans)) return 0;
  const std::wstring routeNum = RouteNum(routeId);
  const int32_t areaFig = Decimals(fig, L"sfareafig");
  for (int32_t spanId : *spans) {
    const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
    if (span == nullptr) continue;
    const int32_t spno = span->GetSubAttributeInt(L"spno", 0);
    // Outside rural mode with the area set flag at 0, spans numbered above 1 are left out.
    if (!m_rural && m_areaSetFlag == 0 && spno > 1) continue;
    const dw::solver::SpanFigures* f = Figures(spanId);
    if (f == nullptr) return 0;
    const int32_t c = f->disposalType;
    // The span's area and cumulative area records as the store lists them, from the list's index.
    using Related = dw::solver::CRouteCache::Related;
    const std::span<const int32_t> areaIds = m_cache->Ids(*m_store, Related::kAreaSetOfSpan, spanId);
    const std::span<const int32_t> cumulativeIds = m_cache->Ids(*m_store, Related::kAreatsetOfSpan, spanId);
    // Cumulative records alone do not bring a span into the list; it needs at least one area
    // record id.
    if (areaIds.empty()) continue;
    std::vector<const CAreaSet*> areas;
    for (int32_t id : areaIds)
      if (const CAreaSet* a = m_store->GetAreaSetObjectOriginal(id)) areas.push_back(a);
    std::vector<const CAreatset*> cumulative;
    for (int32_t id : cumulativeIds)
      if (const CAreatset* t = m_store->GetAreatsetObjectOriginal(id)) cumulative.push_back(t);
    // The highest set number among the area records bounds the lines, with 1 as the least. Area
    // records of sets 1 and 3 give k = 1, 2, 3, and k = 2 is then skipped unless a cumulative
    // record carries that number.
    int32_t sets = 1;
    for (const CAreaSet* a : areas) sets = std::max(sets, a->GetSubAttributeInt(L"asratiosetnum", 0));
    bool firstLine = true;
    for (int32_t k = 1; k <= sets; ++k) {
      // The first area record with this set number wins, so a later duplicate of the number is not
      // listed. The cumulative records are searched in the same way.
      const CAreaSet* a = nullptr;
      for (const CAreaSet* each : areas)
        if (each->GetSubAttributeInt(L"asratiosetnum", 0) == k) {
          a = each;
          break;
        }
      const CAreatset* t = nullptr;
      for (const CAreatset* each : cumulative)
        if (each->GetSubAttributeInt(L"atratiosetnum", 0) == k) {
          t = each;
          break;
        }
      // One of the two is enough for a line; the columns of the missing one stay empty.
      if (a == nullptr && t == nullptr) continue;
      // The set is found through its number k, not through an id held by the area record. A
      // missing set ends the block with 0, whereas a missing area or cumulative record just leaves
      // its columns empty.
      const CRaitoSet* set = m_store->GetRaitoSetObjectOriginal(static_cast<int32_t>(m_store->GetRaitoSetId(k)));
      if (set == nullptr) return 0;
      // The heading waits until a line is certain to follow, and is tried only on the first line
      // of the span numbered 1.
      if (firstLine && spno == 1 && HeadingDue(index)) PutHeader(dw::solver::IDS_DL_HEAD_AREA);
      if (firstLine) {
        // The order number stands on the span's first line alone. If that line has only a
        // cumulative record, the last area record lends its number; if no area record could be
        // read, the column stays empty.
        const CAreaSet* numbered = a != nullptr ? a : (areas.empty() ? nullptr : areas.back());
        if (numbered != nullptr)
          WriteInt(numbered->GetSubAttributeInt(L"order", 0), 1);
        else
          Empty(1);
      } else {
        Empty(1);
      }
      firstLine = false;
      PutRouteNo(routeNum.c_str(), 1);
      WriteInt(spno, 1);
      WriteInt(k, 1);
      // The coefficients the web's kind of sewage uses; the others, and every one of a vacuum
      // web, stay empty so that the later columns keep their places.
      const auto coefficient = [&](const wchar_t* key, const wchar_t* digits, std::initializer_list<int32_t> kinds) {
        if (std::find(kinds.begin(), kinds.end(), c) != kinds.end())
          WriteDouble(set->GetSubAttributeDouble(key, 0.0), 1, Decimals(fig, digits));
        else
          Empty(1);
      };
      // Seven columns in fixed order. Kind 0 fills five of them, all but rtmanratio and
      // rtrainratio; kind 1 fills rtmanratio alone, kind 2 rtrainratio alone, and kind 3
      // everything except rtmanratio.
      coefficient(L"rtsewageratio", L"sfsratiofig", {0, 3});
      coefficient(L"rtpopularatio", L"sfpratiofig", {0, 3});
      coefficient(L"rtmanratio", L"sfmratiofig", {1});
      coefficient(L"rtrainratio", L"sfrratiofig", {2, 3});
      coefficient(L"rtindus", L"sfiratiofig", {0, 3});
      coefficient(L"rtground", L"sfgratiofig", {0, 3});
      coefficient(L"rtchannel", L"sfcratiofig", {0, 3});
      // Handles both a missing record and a column that belongs to the other mode. A separator of
      // 0 marks the last column of the line, where an absent value writes nothing at all.
      const auto value = [&](const CPipeObject* r, const wchar_t* key, int32_t digits, bool shown, int sep) {
        if (r != nullptr && shown)
          WriteDouble(r->GetSubAttributeDouble(key, 0.0), sep, digits);
        else if (sep != 0)
          Empty(1);
      };
      // Rural webs list the two house counts and leave the area empty; otherwise the area is shown
      // and the counts are empty. Both modes therefore keep the same columns, here and in the
      // cumulative group below.
      value(a, L"asarea", areaFig, !m_rural, 1);
      value(a, L"ashouser", 0, m_rural, 1);
      value(a, L"ashousel", 0, m_rural, 1);
      WriteString(a ? a->GetSubAttribute(L"ascomment") : std::wstring(), 1);
      value(t, L"atarea", areaFig, !m_rural, 1);
      value(t, L"athouser", 0, m_rural, 1);
      value(t, L"athousel", 0, m_rural, 0);
      OnEndOfLine();
    }
  }
  return 1;
}

// Writes one line per route. The calculation settings are read from the route's first span and
// stand for the whole route, while the order, the ground-level mode and the two last figures come
// from the route record. A route without spans writes nothing and still returns 1.
int CLogData::PutRootAttr(int32_t routeId, const CSheetfig*, int32_t index) {
  if (!m_parameter) return 1;
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans)) return 0;
  if (spans->empty()) return 1;
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  const CSpan* s = m_store->GetSpanObjectOriginal(spans->front());
  if (route == nullptr || s == nullptr) return 0;
  const dw::solver::SpanFigures* f = Figures(spans->front());
  if (f == nullptr) return 0;
  if (HeadingDue(index)) PutHeader(dw::solver::IDS_DL_HEAD_PARAMETERS);
  WriteInt(route->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(route->GetSubAttribute(L"routenum").c_str(), 1);
  WriteString(TextOf(s->GetSubAttributeInt(L"spcvtype", 0), {2465, 2466}), 1);
  WriteString(TextOf(s->GetSubAttributeInt(L"spveloctype", 0), {2467, 2468, 2469}), 1);
  WriteString(TextOf(s->GetSubAttributeInt(L"simtype", 0), {2470, 2471, 2472, 2473}), 1);
  const int32_t joint = s->GetSubAttributeInt(L"jointtype", 0);
  WriteString(TextOf(joint, {2474, 2475, 2476, 2477, 2633}), 1);
  // The water level means something for joint type 3 alone; other types leave the column empty so
  // that the style name after it keeps its place.
  if (joint == 3)
    WriteDouble(f->waterLevel, 1, 5);
  else
    Empty(1);
  WriteString(s->GetSubAttribute(L"calcstylename"), 1);
  WriteString(TextOf(route->GetSubAttributeInt(L"rtglmode", 0), {2426, 2617}), 1);
  WriteDouble(route->GetSubAttributeDouble(L"rtpeneconi", 0.0), 1, 5);
  WriteDouble(route->GetSubAttributeDouble(L"rtpeneconh", 0.0), 0, 5);
  OnEndOfLine();
  return 1;
}

// Fetches the levels at one attached point, along with whether its span has a section and how deep
// that section is. Returns false for span id 0, for a span without figures or when the span state
// cannot be built. The callers read the outputs only after true, since section and crown may
// already be set when a later step fails.
bool CLogData::PointFigures(int32_t spanId, uint32_t pointId, double distance, double& invert, double& newGl,
                            double& oldGl, bool& section, double& crown) {
  if (spanId == 0) return false;
  const dw::solver::SpanFigures* f = Figures(spanId, false);
  if (f == nullptr) return false;
  section = f->hasSection;
  crown = f->sectDepth;
  dw::solver::PointLevels levels;
  // Points computed along with the span are looked up by their own object id, and distance is not
  // used for them.
  auto known = f->points.find(pointId);
  if (known != f->points.end()) {
    levels = known->second;
  } else {
    // A point that names a span of another route: that span's state once more, for this point.
    CSpanCale state;
    if (state.SpanCaleInit(m_store, nullptr, spanId, false, false, m_cache.get()) == 0) return false;
    levels = dw::solver::LevelsAt(state, distance);
    // The levels are taken out of the state before it is freed, so nothing below depends on it.
    state.SpanCaleFree();
  }
  invert = levels.invert;
  newGl = levels.newGl;
  oldGl = levels.oldGl;
  return true;
}

// Writes one ground-level change point: its place and texts as stored, then the invert, the covers
// over the new and old ground, and the two excavation depths.
int CLogData::PutGround(const CGlChange* g, const CSheetfig* fig, const std::wstring& routeNum) {
  const int32_t ph = Decimals(fig, L"sfphfig");
  WriteInt(g->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  WriteInt(g->GetSubAttributeInt(L"glspannum", 0), 1);
  WriteString(g->GetSubAttributeInt(L"gldistdir", 0) == 0 ? kDownstreamward : kUpstreamward, 1);
  WriteDouble(g->GetSubAttributeDouble(L"glindist", 0.0), 1, Decimals(fig, L"sfspanlenfig"));
  WriteString(g->GetSubAttributeInt(L"glhilevel", 0) == 0 ? 2479u : 2480u, 1);
  WriteDouble(g->GetSubAttributeDouble(L"glinhi", 0.0), 1, ph);
  WriteString(TextOf(g->GetSubAttributeInt(L"gltype", 0), {2484, 2485, 2486}), 1);
  WriteDouble(g->GetSubAttributeDouble(L"glgap", 0.0), 1, ph);
  WriteString(g->GetSubAttribute(L"glouttext"), 1);
  WriteString(g->GetSubAttribute(L"glstationno"), 1);
  double h = 0, newGl = 0, oldGl = 0, crown = 0;
  bool section = false;
  const int32_t spanId = g->GetSubAttributeInt(L"glspanid", 0);
  if (PointFigures(spanId, g->GetObjectId(), g->GetSubAttributeDouble(L"gldist", 0.0), h, newGl, oldGl, section,
                   crown)) {
    const int32_t cover = Decimals(fig, L"sfcoverfig"), depth = Decimals(fig, L"sfpdepthfig");
    // The excavation depth reaches the bottom of the foundation, as in the span lines: ground
    // minus (invert minus the depth below the invert).
    const double under = section ? Figures(spanId, false)->sectUnder : 0.0;
    WriteDouble(h, 1, ph);
    // With new ground at 10.0, invert 7.0, section depth 0.6 and 0.2 below the invert, the cover
    // is 10.0 - 7.0 - 0.6 = 2.4 and the excavation depth 10.0 - (7.0 - 0.2) = 3.2. A span without
    // a section writes 0.0 in these four columns, not blanks.
    WriteDouble(section ? newGl - h - crown : 0.0, 1, cover);
    WriteDouble(section ? oldGl - h - crown : 0.0, 1, cover);
    WriteDouble(section ? newGl - (h - under) : 0.0, 1, depth);
    WriteDouble(section ? oldGl - (h - under) : 0.0, 0, depth);
  } else {
    // Five columns are missing here but the last one carries no separator, so four empties fill
    // the line.
    Empty(4);
  }
  OnEndOfLine();
  return 1;
}

// Writes one crossing, which may be an underground facility or another span of the network. An
// object of neither type writes no line and is not an error, so 1 is returned before anything is
// put out.
int CLogData::PutObstacle(const CIntPos* p, const CPipeObject* crossing, const CSheetfig* fig,
                          const std::wstring& routeNum) {
  const auto* facility = dynamic_cast<const CInters*>(crossing);
  const auto* span = dynamic_cast<const CSpan*>(crossing);
  if (facility == nullptr && span == nullptr) return 1;
  const int32_t ph = Decimals(fig, L"sfphfig");
  WriteInt(p->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  WriteInt(p->GetSubAttributeInt(L"ipspannum", 0), 1);
  WriteString(p->GetSubAttributeInt(L"ipdistdir", 0) == 0 ? kDownstreamward : kUpstreamward, 1);
  WriteDouble(p->GetSubAttributeDouble(L"ipindist", 0.0), 1, Decimals(fig, L"sfspanlenfig"));
  WriteString(TextOf(p->GetSubAttributeInt(L"iphilevel", 0), {2479, 2481, 2482, 2483, 2613}), 1);
  WriteDouble(p->GetSubAttributeDouble(L"ipinhi", 0.0), 1, ph);
  if (facility != nullptr) {
    WriteString(TextOf(facility->GetSubAttributeInt(L"ittype", 0), {2430, 2431, 2432, 2433, 2434, 2435, 2436}), 1);
    const int32_t shape = facility->GetSubAttributeInt(L"shape", 0);
    WriteString(TextOf(shape, {2488, 2489, 2490, 2491, 2492}), 1);
    // Shape 0 is described by its section code, or by the stored width as text when the code is
    // empty. Shapes 1 to 3 give a numeric width instead, and shape 3 a height as well; any other
    // shape leaves all three columns empty.
    if (shape == 0) {
      std::wstring code = facility->GetSubAttribute(L"danmencode");
      if (code.empty()) code = facility->GetSubAttribute(L"inwidth");
      WriteString(code, 1);
    } else {
      Empty(1);
    }
    if (shape >= 1 && shape <= 3)
      WriteDouble(facility->GetSubAttributeDouble(L"inwidth", 0.0), 1, 4);
    else
      Empty(1);
    if (shape == 3)
      WriteDouble(facility->GetSubAttributeDouble(L"inheight", 0.0), 1, 4);
    else
      Empty(1);
    WriteInt(facility->GetSubAttributeInt(L"itcol", 0), 1);
    WriteInt(facility->GetSubAttributeInt(L"itrow", 0), 1);
  } else {
    // A crossing span fills the same seven columns as a facility: kind, shape, section name, two
    // blanks for width and height, and 1 by 1 for columns and rows. If its web is not found the
    // disposal type stays 0, which gives the text for every type but 2.
    int32_t disposal = 0;
    if (const CWeb* web = m_store->GetWebObjectOriginal(m_store->GetWebIdFromSpan(span)))
      disposal = web->GetDisposalType();
    WriteString(disposal == 2 ? 2431u : 2432u, 1);
    WriteString(2488u, 1);
    WriteString(span->GetSubAttribute(L"spsecrecname"), 1);
    Empty(2);
    WriteInt(1, 1);
    WriteInt(1, 1);
  }
  WriteDouble(p->GetSubAttributeDouble(L"iptgap", 0.0), 1, ph);
  WriteDouble(p->GetSubAttributeDouble(L"ipbgap", 0.0), 1, ph);
  WriteString(p->GetSubAttributeInt(L"widthdefflg", 0) != 0 ? kRefer : kIgnore, 1);
  WriteString(p->GetSubAttributeInt(L"ipprofiledefflg", 0) != 0 ? kRefer : kIgnore, 1);
  WriteString(TextOf(p->GetSubAttributeInt(L"defbase", 0), {2495, 2496, 2497}), 1);
  WriteString(p->GetSubAttributeInt(L"ipdrawflg", 0) != 0 ? kDraw : kNoDraw, 1);
  WriteString(p->GetSubAttribute(L"ipouttext"), 1);
  double h = 0, newGl = 0, oldGl = 0, crown = 0;
  bool section = false;
  if (PointFigures(p->GetSubAttributeInt(L"ipspanid", 0), p->GetObjectId(), p->GetSubAttributeDouble(L"ipdist", 0.0),
                   h, newGl, oldGl, section, crown)) {
    // Ground levels come first and the invert last, with no separator after it. Without figures,
    // two empties stand for these three columns.
    WriteDouble(newGl, 1, Decimals(fig, L"sfdhfig"));
    WriteDouble(oldGl, 1, Decimals(fig, L"sfdhfig"));
    WriteDouble(h, 0, ph);
  } else {
    Empty(2);
  }
  OnEndOfLine();
  return 1;
}

// Writes one house connection: its place on the span, its section and gaps, the drawing flags and
// text, then the ground levels and the invert at its point. The three closing columns follow the
// same rule as those of a crossing.
int CLogData::PutLateral(const CLateral* l, const CSheetfig* fig, const std::wstring& routeNum) {
  const int32_t ph = Decimals(fig, L"sfphfig");
  WriteInt(l->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  WriteInt(l->GetSubAttributeInt(L"laspannum", 0), 1);
  WriteString(l->GetSubAttributeInt(L"ladistdir", 0) == 0 ? kDownstreamward : kUpstreamward, 1);
  WriteDouble(l->GetSubAttributeDouble(L"laindist", 0.0), 1, Decimals(fig, L"sfspanlenfig"));
  WriteString(TextOf(l->GetSubAttributeInt(L"lahilevel", 0), {2479, 2573, 2574}), 1);
  WriteDouble(l->GetSubAttributeDouble(L"lainhi", 0.0), 1, ph);
  WriteString(l->GetSubAttribute(L"lasecrecname"), 1);
  WriteDouble(l->GetSubAttributeDouble(L"lawidth", 0.0), 1, 4);
  WriteDouble(l->GetSubAttributeDouble(L"laheight", 0.0), 1, 4);
  WriteDouble(l->GetSubAttributeDouble(L"latgap", 0.0), 1, ph);
  WriteDouble(l->GetSubAttributeDouble(L"labgap", 0.0), 1, ph);
  WriteString(l->GetSubAttributeInt(L"lawidthdefflg", 0) != 0 ? kRefer : kIgnore, 1);
  WriteString(l->GetSubAttributeInt(L"laprofiledefflg", 0) != 0 ? kRefer : kIgnore, 1);
  WriteString(l->GetSubAttributeInt(L"ladrawflg", 0) != 0 ? kDraw : kNoDraw, 1);
  WriteString(l->GetSubAttribute(L"laouttext"), 1);
  double h = 0, newGl = 0, oldGl = 0, crown = 0;
  bool section = false;
  if (PointFigures(l->GetSubAttributeInt(L"laspanid", 0), l->GetObjectId(), l->GetSubAttributeDouble(L"ladist", 0.0),
                   h, newGl, oldGl, section, crown)) {
    WriteDouble(newGl, 1, Decimals(fig, L"sfdhfig"));
    WriteDouble(oldGl, 1, Decimals(fig, L"sfdhfig"));
    WriteDouble(h, 0, ph);
  } else {
    Empty(2);
  }
  OnEndOfLine();
  return 1;
}

// Writes the inlet's own columns and closes the line, so whatever goes in front must already be
// written. The user names come last and vary in number.
void CLogData::PutMasuTail(const CLaunit* unit, const CSheetfig* fig) {
  WriteString(unit->GetSubAttribute(L"lunum"), 1);
  WriteInt(unit->GetSubAttributeInt(L"lucode", 0), 1);
  WriteDouble(unit->GetSubAttributeDouble(L"ludepth", 0.0), 1, Decimals(fig, L"sfpdepthfig"));
  WriteDouble(unit->GetSubAttributeDouble(L"luhi", 0.0), 1, Decimals(fig, L"sfdhfig"));
  dw::IdList users;
  m_store->GetAttuserIdList(static_cast<int32_t>(unit->GetObjectId()), users);
  // Users that cannot be read are dropped before writing, because the separator depends on knowing
  // the last name. Three ids with the middle one missing give two names, with a separator after
  // the first only.
  std::vector<const CAttuser*> named;
  for (int32_t id : users)
    if (const CAttuser* user = m_store->GetAttuserObjectOriginal(id)) named.push_back(user);
  for (size_t i = 0; i < named.size(); ++i) WriteString(named[i]->GetSubAttribute(L"auname"), i + 1 < named.size());
  OnEndOfLine();
}

// The form without a house connection: the line starts at the inlet's own number, with no order or
// route number before it.
int CLogData::PutMasu(const CLaunit* unit, const CSheetfig* fig) {
  PutMasuTail(unit, fig);
  return 1;
}

// Here the order number is that of the house connection, not of the inlet.
int CLogData::PutMasu(const CLateral* lateral, const CLaunit* unit, const CSheetfig* fig,
                      const std::wstring& routeNum) {
  WriteInt(lateral->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  PutMasuTail(unit, fig);
  return 1;
}

// ---- the attached objects route by route, span by span as their states hold them ----

int CLogData::EachSpanOfRoute(int32_t routeId,
                              const std::function<void(const dw::solver::SpanFigures&, const std::wstring&)>& each) {
  const std::vector<int32_t>* spans = nullptr;
  if (!RouteSpans(routeId, spans)) return 0;
  const std::wstring routeNum = RouteNum(routeId);
  for (int32_t spanId : *spans) {
    const dw::solver::SpanFigures* f = Figures(spanId);
    if (f == nullptr) return 0;
    each(*f, routeNum);
  }
  return 1;
}

int CLogData::PutGroundInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_glchange) return 1;
  return EachSpanOfRoute(routeId, [&](const dw::solver::SpanFigures& f, const std::wstring& routeNum) {
    // The heading is repeated for each span that has points, not put once per route; spans without
    // points get none.
    if (!f.groundPoints.empty() && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_GROUND_POINT);
    for (const CGlChange* g : f.groundPoints) PutGround(g, fig, routeNum);
  });
}

int CLogData::PutObstacleInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_inters) return 1;
  return EachSpanOfRoute(routeId, [&](const dw::solver::SpanFigures& f, const std::wstring& routeNum) {
    if (!f.crossings.empty() && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_FACILITY);
    // Each entry pairs the crossing point with the object that crosses there; PutObstacle needs
    // both, the point for the place and the object for type and size.
    for (const auto& [point, crossing] : f.crossings) PutObstacle(point, crossing, fig, routeNum);
  });
}

int CLogData::PutLateralInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_lateral) return 1;
  return EachSpanOfRoute(routeId, [&](const dw::solver::SpanFigures& f, const std::wstring& routeNum) {
    if (!f.laterals.empty() && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_LATERAL);
    for (const CLateral* l : f.laterals) PutLateral(l, fig, routeNum);
  });
}

int CLogData::PutMasuInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_masu) return 1;
  return EachSpanOfRoute(routeId, [&](const dw::solver::SpanFigures& f, const std::wstring& routeNum) {
    // Unlike in the other blocks, a nonempty list does not yet prove that a line will follow, so
    // the heading waits for the first connection whose unit is found. The flag starts anew for
    // each span.
    bool headed = false;
    for (const CLateral* l : f.laterals) {
      // A house connection that names no unit has no inlet to list.
      const CLaunit* unit = m_store->GetLaunitObjectOriginal(l->GetSubAttributeInt(L"launitid", 0));
      if (unit == nullptr) continue;
      if (!headed && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_INLET_ON_ROUTE);
      headed = true;
      PutMasu(l, unit, fig, routeNum);
    }
  });
}
