// What the properties pane shows for the chosen object without the toolkit, with its derived
// figures.
#include "app/workbench/panes/property_sets.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <memory>

#include "app/document/doc_calc.h"
#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/workbench/panes/explorer_model.h"
#include "app/workbench/panes/pane_strings.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/pipe_section.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"
#include "solver/design/profile_sim.h"

namespace dw::panes {

namespace {

// Turns one object of the open project into groups of labelled text values. Build chooses a set by
// the object's kind; the set fetches the record, wraps it, and has AddAttributeItems make one row
// for each attribute key. Figures that are not stored as attributes, such as lengths, areas,
// households and clearances, are worked out on each call and added as further rows or groups.
// Build checks the document and its object manager before it calls a set, and the sets rely on
// that. A record that cannot be found gives an empty result.
std::wstring F(double value) { return FormatW(L"%f", value); }
// %g keeps six significant digits and drops trailing zeros, where F always writes six decimals:
// 12.5 reads "12.5 m" here and "12.500000" there.
std::wstring Gm(double value) { return FormatW(L"%g m", value); }
std::wstring Gha(double value) { return FormatW(L"%g ha", value); }
// The number is formatted before it goes into the template, so the unit word and its place follow
// the string table: 3.0 becomes "3", then "3 houses" in English.
std::wstring Houses(double value) { return FormatPaneString(IDS_HOUSES, {FormatW(L"%g", value)}); }

// Route lengths, slope distances, the length above a span and the class sums all read a span's
// length through here, so they agree on the attribute.
double Length(const CPipeObject& span) { return span.GetSubAttributeDouble(L"splength", 0.0); }

// The coefficient-set sums by ascending set number (a set number that is no number counts 0;
// equal numbers keep the map's order).
std::vector<std::pair<int32_t, double>> BySetNumber(const doc::CDocNetwork::SetSums& sums) {
  std::vector<std::pair<int32_t, double>> rows;
  for (const auto& [set, value] : sums) rows.emplace_back(HxReadInt(set), value);
  // Sorting by number puts set 2 before set 10, which text order would reverse. The sort has to be
  // stable to keep equal numbers in the map's order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return rows;
}

// Writes one row for each set, as households or as hectares. Keys that read as the same number
// stay separate rows, and empty sums leave a heading without rows.
PropertyNode PerSetGroup(uint32_t heading, const doc::CDocNetwork::SetSums& sums, bool houses) {
  PropertyNode group = PropertyNode::Group(LoadPaneString(heading));
  for (const auto& [number, value] : BySetNumber(sums)) {
    group.children.push_back(PropertyNode::Item(FormatW(L"%d", number), houses ? Houses(value) : Gha(value)));
  }
  return group;
}

double RouteLength(const CObjectManager& store, int32_t routeId) {
  IdList spans;
  store.GetSpanIdList(routeId, spans);
  double total = 0;
  for (const int32_t id : spans) {
    // An id whose record cannot be fetched adds nothing to the length.
    if (const CSpan* span = store.GetSpanObjectOriginal(id)) total += Length(*span);
  }
  return total;
}

// The spans of a route from its upstream end down to the span numbered `last` (every span for
// a negative number): the part of a route that drains into that span.
IdList SpansDownTo(const doc::CHxDoc& document, int32_t routeId, int32_t last) {
  IdList spans;
  document.Network().GetSortSpanIdList(routeId, spans);
  // Span numbers count from 1, so the number is also how many spans to keep: 3 on a route of five
  // keeps the first three, the span itself included. 0 keeps none, and a number at or past the end
  // keeps them all.
  if (last >= 0 && static_cast<size_t>(last) < spans.size()) spans.resize(static_cast<size_t>(last));
  return spans;
}

// Returns the total of this one route, while perSet is handed on to each span's call and is not
// cleared here. Callers use that to gather the set sums of several routes in one map.
double SumArea(const doc::CHxDoc& document, int32_t routeId, int32_t last, doc::CDocNetwork::SetSums& perSet) {
  double total = 0;
  for (const int32_t span : SpansDownTo(document, routeId, last)) total += document.Network().SumSpanArea(span, perSet);
  return total;
}

// Adds to the totals it is given, unlike SumArea, which returns its own. The caller must set left
// and right to zero before the first route, and can then call it once for each route.
void SumHouses(const doc::CHxDoc& document, int32_t routeId, int32_t last, double& left,
               doc::CDocNetwork::SetSums& leftPerSet, double& right, doc::CDocNetwork::SetSums& rightPerSet) {
  for (const int32_t span : SpansDownTo(document, routeId, last)) {
    double l = 0;
    double r = 0;
    document.Network().SumSpanHouses(span, &l, leftPerSet, &r, rightPerSet);
    left += l;
    right += r;
  }
}

}  // namespace

// Searches depth first, so a child's whole subtree is tried before its next sibling, and the first
// match wins where labels repeat. The node's own label is not tested. The pointer leads into the
// children vectors and is good only until those change.
const PropertyNode* PropertyNode::Find(const std::wstring& text) const {
  for (const PropertyNode& child : children) {
    if (child.label == text) return &child;
    if (const PropertyNode* found = child.Find(text)) return found;
  }
  return nullptr;
}

std::wstring PropertyNumberText(const std::wstring& display) {
  wchar_t* end = nullptr;
  const double value = std::wcstod(display.c_str(), &end);
  // Text after the number is ignored, so "12.5 m" gives "12.500000". Text that does not start with
  // a number, and values such as "inf" or an overflow, give "0.000000".
  return F(end == display.c_str() || !std::isfinite(value) ? 0.0 : value);
}

// Appends exactly one row for each key, in the order of the keys, even when the lookup throws.
// Callers depend on this: SpanSet inserts a row at a fixed position and CrossingSet takes the
// first row without a check.
void CPropertySets::AddAttributeItems(PropertyNode& group, CHxObject& wrapper,
                                      std::initializer_list<const wchar_t*> keys, bool files) const {
  for (const wchar_t* key : keys) {
    std::vector<std::wstring> values;
    // Declared outside the try so that the handler can fill it in and the code below can treat
    // both outcomes alike.
    stTRANSFORMEDSUBATTRIB attribute;
    try {
      attribute = wrapper.GetTransformedSubAttribute(key, values);
    } catch (const CInvalidArgException&) {
      // A stored code outside its list: the label without a value.
      attribute.name = key;
      // This kind keeps the row clear of both special cases below; kind 1 would turn the missing
      // value into "0.000000".
      attribute.kind = 2;
    }
    PropertyNode item = PropertyNode::Item(attribute.name, attribute.dispvalue);
    // Numbers are written again with six decimals, the form the computed rows get from F.
    if (attribute.kind == 1) item.value = PropertyNumberText(attribute.dispvalue);
    if (attribute.kind == 3 && files) item.type = PropertyNode::Type::File;
    group.children.push_back(std::move(item));
  }
}

// Only crossings and laterals use parentId, which their clearance needs. A kind without a case,
// such as the -1 that GetItemKind returns for an unrecorded item, gives an empty result.
std::vector<PropertyNode> CPropertySets::Build(int32_t kind, uint32_t id, uint32_t parentId) const {
  // Without an open project there is nothing to show (the pane stays empty).
  if (m_doc == nullptr || m_doc->GetObjectManager() == nullptr) return {};
  CObjectManager& store = *m_doc->GetObjectManager();
  const auto key = static_cast<int32_t>(id);
  switch (kind) {
    case kKindProject: return ProjectSet();
    case kKindWeb: return WebSet(key);
    case kKindRoute: return RouteSet(key);
    case kKindSpan: return SpanSet(key);
    case kKindNode: {
      // The id may name a node that is no longer in the store, so the record is checked before it
      // is wrapped.
      CNode* node = store.GetNodeObjectOriginal(key);
      if (node == nullptr) return {};
      CHxNode wrapper(node);
      PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
      AddAttributeItems(general, wrapper,
                        {L"order", L"manholecode", L"mholefixflg", L"mholeno", L"mholedepth", L"ndfixdepthflg", L"ndtype",
                         L"ndstationno", L"ndnewgl", L"ndoldgl", L"ndpene", L"ndcommentf"});
      return {general};
    }
    case kKindGlChange: {
      CGlChange* point = store.GetGlChangeObjectOriginal(key);
      if (point == nullptr) return {};
      CHxGlChange wrapper(point);
      PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
      AddAttributeItems(general, wrapper,
                        {L"order", L"glspannum", L"glindist", L"glhilevel", L"glinhi", L"gltype", L"glgap", L"glouttext",
                         L"glstationno", L"glfixflg", L"gldistdir"});
      return {general};
    }
    case kKindIntPos: return CrossingSet(key, static_cast<int32_t>(parentId));
    case kKindLateral: return LateralSet(key, static_cast<int32_t>(parentId));
    default: return {};
  }
}

std::vector<PropertyNode> CPropertySets::ProjectSet() const {
  CProject* project = m_doc->GetObjectManager()->GetProjectObjectOriginal();
  if (project == nullptr) return {};
  CHxProject wrapper(project);
  std::vector<PropertyNode> groups;
  // Makes one group from a heading and its keys. The groups appear in the order of the calls
  // below, and each call adds its group even if every value in it is empty.
  const auto add = [&](uint32_t heading, std::initializer_list<const wchar_t*> keys) {
    PropertyNode group = PropertyNode::Group(LoadPaneString(heading));
    AddAttributeItems(group, wrapper, keys);
    groups.push_back(std::move(group));
  };
  add(IDS_GENERAL, {L"prjname", L"cityname", L"company", L"autoglflg", L"autodivspanflg", L"curvarangname"});
  add(IDS_FLOW_REPORT, {L"cursarangname", L"sheetforms", L"sheetformr", L"sheetformc", L"sheetformv", L"sheetrorder",
                        L"sheetouttype", L"sheettorec", L"sheetfinqrec", L"sheetoinqrec", L"sheetoutqrec", L"sheetqrfig",
                        L"sheetstepfig", L"sheetgapfig", L"sheetwlinefig", L"sheetrealve", L"sheetqrall", L"sheetrarea",
                        L"sheethiinfo", L"sheetoboxcover", L"sheetrtype"});
  add(IDS_LONGITUDINAL, {L"curparangname", L"drawforms", L"drawformr", L"drawformc", L"drawformv"});
  add(IDS_ROUNDING, {L"popuroundby", L"qrroundby", L"perharound", L"haratioround", L"arearatioround", L"areaharound"});
  add(IDS_INITIAL_VALUE, {L"defsv", L"defqr", L"defcombi", L"defrural", L"defsecgroupnamemain", L"defsecgroupnamesub"});
  add(IDS_COMMON_PARAMETERS, {L"convareaflg", L"minqrset", L"timestep", L"timestepcalc", L"veropara"});
  return groups;
}

// The two summaries stand between the general and the design group, and each makes its own pass
// over the web's spans.
std::vector<PropertyNode> CPropertySets::WebSet(int32_t id) const {
  CWeb* web = m_doc->GetObjectManager()->GetWebObjectOriginal(id);
  if (web == nullptr) return {};
  CHxWeb wrapper(web);
  std::vector<PropertyNode> groups;
  PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
  AddAttributeItems(general, wrapper,
                    {L"order", L"disposaltype", L"webname", L"personname", L"areaname1", L"areaname2", L"subareaname1",
                     L"subareaname2", L"outareaname", L"wbendrname", L"wbareasetflg"});
  groups.push_back(std::move(general));
  groups.push_back(LengthSummary(id));
  groups.push_back(PipeCountSummary(id));
  PropertyNode design = PropertyNode::Group(LoadPaneString(IDS_DESIGN_PARAMETERS));
  AddAttributeItems(design, wrapper,
                    {L"invpos", L"seinvway", L"esinvway", L"steppos", L"steproundupflg", L"subsecstepinflg",
                     L"mainsewerflg", L"mainsewerarea", L"mainsewerqr", L"mainsewerhouse", L"aidflg", L"aidinareaflg",
                     L"aidfai", L"aidqr", L"aidarea", L"divspanflg", L"divspanmaxleng", L"stairsflg", L"stairsmaxstep",
                     L"wbsubsecflg", L"wbsubsecmax", L"autofullvflg", L"routevroundflg", L"routesecflg", L"routeslant",
                     L"divconveyflg", L"mholetypeflg", L"mholedepthflg", L"mholedeptipflg", L"pipebasedefine",
                     L"wbstdv", L"wbminv", L"wbmaxv", L"wbstdslant", L"wbminslant", L"wbmaxslant", L"wbmaxcovermain",
                     L"wbmaxcoversub", L"wbsecgroupnamemain", L"wbsecgroupnamesub", L"wbmhmmode", L"wbmhsmode"});
  groups.push_back(std::move(design));
  PropertyNode temporary = PropertyNode::Group(LoadPaneString(IDS_TEMPORARY_CALCULATION));
  AddAttributeItems(temporary, wrapper,
                    {L"wbpeneflg", L"wbcalsta", L"wblstdate", L"wblsttime", L"wbbubunflg", L"wbtempcvflg", L"wbtempcv"});
  groups.push_back(std::move(temporary));
  return groups;
}

std::vector<PropertyNode> CPropertySets::RouteSet(int32_t id) const {
  CObjectManager& store = *m_doc->GetObjectManager();
  CRoute* route = store.GetRouteObjectOriginal(id);
  if (route == nullptr) return {};
  CHxRoute wrapper(route);
  std::vector<PropertyNode> groups;
  PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
  AddAttributeItems(general, wrapper,
                    {L"order", L"routenum", L"floworder", L"rttype", L"rtattrib", L"spanfigfixflg", L"subnum",
                     L"connectnum", L"mvwaflg", L"stwalvl", L"rtpeneconi", L"rtpeneconh", L"rtcomment", L"rtglmode"});
  // The route's length is not read from an attribute of the route but summed from its spans, so it
  // follows a change to any of them.
  general.children.push_back(PropertyNode::Item(LoadPaneString(IDS_ROUTE_LENGTH), F(RouteLength(store, id))));
  groups.push_back(std::move(general));
  RecordPtrList<CSpan> spans;
  store.GetSpanObjectListFromRoute(id, false, spans, false);
  // These design values are stored on spans, so the route shows those of the first span in the
  // list. A route without spans has no such group.
  if (!spans.empty()) {
    CHxSpan first(spans.front());
    PropertyNode design = PropertyNode::Group(LoadPaneString(IDS_DESIGN_PARAMETERS));
    AddAttributeItems(design, first,
                      {L"spwaterlevel", L"calcstylename", L"spcvtype", L"spveloctype", L"splastvetype", L"simtype",
                       L"jointtype", L"sptimeinref"});
    groups.push_back(std::move(design));
  }
  const CWeb* web = store.GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()));
  // The web's flag decides where areas appear: "0" shows them here on the route, "1" on each span
  // in SpanSet. Disposal types 1 and 5 are left out because they are summed by households, which
  // only SpanSet shows.
  if (web != nullptr && web->GetSubAttribute(L"wbareasetflg") == L"0" && web->GetDisposalType() != 1 &&
      web->GetDisposalType() != 5) {
    // Span id 0 asks AreaSummary for the whole route; the span number is then not used.
    groups.push_back(AreaSummary(id, 0, 0));
  }
  return groups;
}

std::vector<PropertyNode> CPropertySets::SpanSet(int32_t id) const {
  CObjectManager& store = *m_doc->GetObjectManager();
  CSpan* span = store.GetSpanObjectOriginal(id);
  if (span == nullptr) return {};
  CHxSpan wrapper(span);
  const auto routeId = static_cast<int32_t>(span->GetRouteId());
  const CRoute* route = store.GetRouteObjectOriginal(routeId);
  // Either record may be missing. The span is still shown, then without the area or household
  // group, and with the covers for the new ground when it is the route that is missing.
  const CWeb* web = route != nullptr ? store.GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
  std::vector<PropertyNode> groups;

  PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
  AddAttributeItems(general, wrapper,
                    {L"order", L"spno", L"spattrib", L"splength", L"minstep", L"newgl", L"oldgl", L"spsecrecname",
                     L"spslant", L"uppercentinv", L"lowercentinv", L"upcovernew", L"lowcovernew", L"upcoverold",
                     L"lowcoverold", L"subsecfai", L"spmargin", L"spinminus", L"spoutminus", L"sptimet", L"spve",
                     L"spqrall", L"spqin", L"spqout", L"spqu", L"rainqrall", L"sewageqrall"},
                    false);
  // The slope distance follows the length: the pipe between the two ends' covers.
  const double length = Length(*span);
  double slope = 0;
  // A span with practically no length keeps slope distance 0; otherwise the difference between the
  // covers alone would appear as a distance.
  if (!zun_is_zero(length, 1e-5)) {
    // The route's ground level mode picks which pair of covers is used, and both ends must come
    // from the same pair.
    const bool existing = route != nullptr && route->GetSubAttributeInt(L"rtglmode", 0) != 0;
    const double upper = span->GetSubAttributeDouble(existing ? L"upcoverold" : L"upcovernew", 0.0);
    const double lower = span->GetSubAttributeDouble(existing ? L"lowcoverold" : L"lowcovernew", 0.0);
    // By Pythagoras, with the cover difference as the height: length 4 with covers 1 and 4 gives
    // 5. The direction of the fall does not matter, since the difference is squared.
    slope = std::sqrt((lower - upper) * (lower - upper) + length * length);
  }
  // Position 4 is just after the length, the fourth key in the list above. A key added or removed
  // before splength has to change this number too.
  general.children.insert(general.children.begin() + 4,
                          PropertyNode::Item(LoadPaneString(IDS_SLOPE_DISTANCE), F(slope)));

  // The longest pipe length upstream: the spans above this one, then the longest chain of
  // routes flowing in.
  RecordPtrList<CSpan> routeSpans;
  store.GetSpanObjectListFromRoute(routeId, false, routeSpans, true);
  const int32_t number = span->GetSubAttributeInt(L"spno", 0);
  double above = 0;
  int32_t position = 0;
  for (const CSpan* other : routeSpans) {
    // The position counts from 1 and the loop stops at the span itself, so its own length is left
    // out. Number 3 with lengths 10, 20 and 15 gives 30; number 1 gives 0.
    if (++position >= number) break;
    above += Length(*other);
  }
  double upstream = 0;
  IdList path;
  m_doc->Calc().GetLongestFlowPath(id, upstream, path);
  const double total = above + upstream;
  // With nothing upstream, both the total and the list of routes are left out.
  if (std::fabs(total) > 1e-5) {
    general.children.push_back(PropertyNode::Item(LoadPaneString(IDS_TOTAL_PIPE_LENGTH), F(total)));
    if (!path.empty()) {
      PropertyNode routes = PropertyNode::Group(LoadPaneString(2826));
      for (const int32_t pathRoute : path) {
        const CRoute* record = store.GetRouteObjectOriginal(pathRoute);
        if (record == nullptr) continue;
        // For the span's own route only the part above the span is listed, as in the total; its
        // full length would include pipes further down.
        routes.children.push_back(PropertyNode::Item(record->GetSubAttribute(L"routenum"),
                                                     F(pathRoute == routeId ? above : RouteLength(store, pathRoute))));
      }
      general.children.push_back(std::move(routes));
    }
  }
  groups.push_back(std::move(general));

  if (web != nullptr && web->GetSubAttribute(L"wbareasetflg") == L"1") {
    const int32_t disposal = web->GetDisposalType();
    // Types 1 and 5 are summed by households, the others by area. The span number goes along so
    // that the running totals stop at this span on its own route.
    groups.push_back(disposal == 1 || disposal == 5 ? HouseSummary(routeId, id, number)
                                                    : AreaSummary(routeId, id, number));
  }
  PropertyNode fix = PropertyNode::Group(LoadPaneString(IDS_FIX));
  AddAttributeItems(fix, wrapper,
                    {L"minstepfixflg", L"newglfixflg", L"oldglfixflg", L"secrecfixflg", L"slantfixflg",
                     L"upperinvfixflg", L"lowerinvfixflg", L"uppercoverfixflg", L"lowercoverfixflg", L"subsecfaifixflg",
                     L"spoutminusfix", L"spinminusfix", L"sptimetfix"});
  groups.push_back(std::move(fix));

  // The minimum cover in effect: the pipe class's when the span follows its class.
  double minimum = span->GetSubAttributeDouble(L"spmincover", 0.0);
  CSection* pipeClass = nullptr;
  // The tests run in this order so that the catalogue is searched only when the span follows its
  // class. If the section or its class is not found, the span's own minimum stays.
  if (span->GetSubAttributeInt(L"spcoverflg", 0) != 0 &&
      m_doc->Catalogues().FindSectionRecord(span->GetSubAttribute(L"spsecrecname"), &pipeClass, nullptr, nullptr) &&
      pipeClass != nullptr) {
    minimum = pipeClass->GetSubAttributeDouble(L"semincover", 0.0);
  }
  PropertyNode design = PropertyNode::Group(LoadPaneString(IDS_DESIGN_PARAMETERS));
  std::vector<std::wstring> values;
  // Only the label is taken from the attribute. Its stored value would be misleading when the
  // class's minimum has replaced it.
  design.children.push_back(PropertyNode::Item(wrapper.GetTransformedSubAttribute(L"spmincover", values).name, F(minimum)));
  AddAttributeItems(design, wrapper, {L"spcoverflg"}, false);
  groups.push_back(std::move(design));
  PropertyNode hydraulic = PropertyNode::Group(LoadPaneString(IDS_HYDRAULIC));
  AddAttributeItems(hydraulic, wrapper, {L"mwhigh", L"mwlow", L"mwgradient", L"mwflowable", L"mwcalcflg"}, false);
  groups.push_back(std::move(hydraulic));
  PropertyNode other = PropertyNode::Group(LoadPaneString(IDS_OTHER));
  AddAttributeItems(other, wrapper,
                    {L"sppene", L"sppenet", L"spcommentf", L"spinmarklen", L"spinmarkhi", L"spinmarkdat",
                     L"spsecrecnamesub", L"spslantsub", L"upperinvsub", L"lowerinvsub"},
                    false);
  groups.push_back(std::move(other));
  return groups;
}

// A crossing may have a facility record of its own behind it. Without one, the facility's type and
// the whole pipe section group are left out and the other rows are still shown.
std::vector<PropertyNode> CPropertySets::CrossingSet(int32_t id, int32_t parentId) const {
  CObjectManager& store = *m_doc->GetObjectManager();
  CIntPos* point = store.GetIntPosObjectOriginal(id);
  if (point == nullptr) return {};
  CHxIntPos wrapper(point);
  std::unique_ptr<CHxInters> facility;
  // Id 0 means that no facility is linked, so the store is not asked.
  if (point->GetObj2Id() != 0) {
    if (CInters* record = store.GetIntersObjectOriginal(static_cast<int32_t>(point->GetObj2Id()))) {
      facility = std::make_unique<CHxInters>(record);
    }
  }
  PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
  AddAttributeItems(general, wrapper, {L"order", L"ipspannum", L"ipdistdir", L"ipindist", L"iphilevel", L"ipinhi"});
  if (facility != nullptr) {
    // The type row is built in a group that is thrown away, so that its display type can be
    // changed before it joins the general rows at this position. The group has one row because one
    // key was asked for.
    PropertyNode type = PropertyNode::Group({});
    AddAttributeItems(type, *facility, {L"ittype"}, false);
    type.children.front().type = PropertyNode::Type::Text;
    general.children.push_back(std::move(type.children.front()));
  }
  AddAttributeItems(general, wrapper,
                    {L"iptgap", L"ipbgap", L"widthdefflg", L"ipprofiledefflg", L"defbase", L"ipdrawflg", L"ipouttext"});
  // The clearance gets a row only when this status bit is clear and the calculation succeeds.
  // Otherwise the row is missing, so that a failure is not shown as a clearance of 0.
  if ((point->GetStatus() & 0x2) == 0) {
    double clearance = 0;
    CProfileSim engine;
    if (engine.get_rikaku(&store, parentId, id, true, clearance)) {
      general.children.push_back(PropertyNode::Item(LoadPaneString(IDS_OFFSET_DISTANCE), F(clearance)));
    }
  }
  std::vector<PropertyNode> groups{std::move(general)};
  if (facility != nullptr) {
    PropertyNode section = PropertyNode::Group(LoadPaneString(IDS_PIPE_SECTION_GROUP));
    AddAttributeItems(section, *facility, {L"shape", L"inwidth", L"inheight", L"itcol", L"itrow"});
    groups.push_back(std::move(section));
  }
  return groups;
}

std::vector<PropertyNode> CPropertySets::LateralSet(int32_t id, int32_t parentId) const {
  CLateral* lateral = m_doc->GetObjectManager()->GetLateralObjectOriginal(id);
  if (lateral == nullptr) return {};
  CHxLateral wrapper(lateral);
  PropertyNode general = PropertyNode::Group(LoadPaneString(IDS_GENERAL));
  AddAttributeItems(general, wrapper,
                    {L"order", L"laspannum", L"laindist", L"lahilevel", L"lainhi", L"lasecrecname", L"latgap", L"labgap",
                     L"lawidthdefflg", L"laprofiledefflg", L"laouttext", L"ladrawflg", L"ladistdir"});
  double clearance = 0;
  // The status is tested first, so no clearance is calculated when the bit is set. As with
  // crossings, a failed calculation leaves the row out.
  if ((lateral->GetStatus() & 0x2) == 0 && m_doc->Calc().GetClearance(parentId, id, false, clearance)) {
    general.children.push_back(PropertyNode::Item(LoadPaneString(IDS_OFFSET_DISTANCE), F(clearance)));
  }
  return {general};
}

// ---- summary groups ----

PropertyNode CPropertySets::LengthSummary(int32_t webId) const { return ClassSummary(webId, true); }
// Uses the same grouping as the lengths, but each span counts as 1.
PropertyNode CPropertySets::PipeCountSummary(int32_t webId) const { return ClassSummary(webId, false); }

// One pass over the web's spans gathers the overall total, a sum for each pipe class and a sum for
// each section code; the rows are written afterwards. For lengths 10, 20 and 5, the last with an
// unknown section, the total is 35, the classes share 30 and 5 goes to the row for no class.
PropertyNode CPropertySets::ClassSummary(int32_t webId, bool lengths) const {
  struct ClassSums {
    std::wstring name;
    double total = 0;
    std::vector<std::wstring> sections;  // ascending, ordinal, without repeats
  };
  PropertyNode group = PropertyNode::Group(LoadPaneString(lengths ? IDS_EXTENSION : IDS_PIPE_COUNT));
  // std::map orders the keys by ordinal comparison, as the summary lists them.
  std::map<std::wstring, ClassSums> classes;
  // Kept apart from the classes: each class lists only its codes, and the amounts are looked up
  // here when the rows are written.
  std::map<std::wstring, double> sections;
  double total = 0;
  double unclassified = 0;
  // A flag is needed because the sum cannot tell: unclassified spans of length 0 leave it at 0 but
  // still get their row.
  bool anyUnclassified = false;
  RecordPtrList<CSpan> spans;
  // Without a document the list stays empty, so the loop below, which uses the document, does not
  // run.
  if (m_doc != nullptr) m_doc->Network().GetSpanListsOfWeb(webId, spans, false, false, false);
  for (const CSpan* span : spans) {
    const double amount = lengths ? Length(*span) : 1.0;
    // Added before the section is looked up, so the overall total includes spans without a class.
    total += amount;
    const std::wstring code = span->GetSubAttribute(L"spsecrecname");
    CSection* pipeClass = nullptr;
    CPipeSection* record = nullptr;
    int32_t kind = -1;
    if (!m_doc->Catalogues().FindSectionRecord(code, &pipeClass, &record, &kind) || pipeClass == nullptr) {
      unclassified += amount;
      anyUnclassified = true;
      continue;
    }
    static constexpr const wchar_t* kKeys[] = {L"pesectionkey", L"obsectionkey", L"cbsectionkey", L"ubsectionkey",
                                               L"egsectionkey"};
    // The kind selects the attribute that holds the class key: kind 9 reads kKeys[2],
    // "cbsectionkey". The range test guards the array index; sections of other kinds all share the
    // empty key and so end up in one class entry.
    const std::wstring classKey = kind >= 7 && kind <= 11 ? record->GetSubAttribute(kKeys[kind - 7]) : std::wstring();
    auto [entry, isNew] = classes.try_emplace(classKey);
    // The name comes from the first span met in the class; later spans only add to the sums.
    if (isNew) entry->second.name = pipeClass->GetSubAttribute(L"sename");
    entry->second.total += amount;
    auto& codes = entry->second.sections;
    // Inserting at the lower bound keeps the codes sorted and free of repeats, so each section
    // gets one row however many spans use it.
    const auto at = std::lower_bound(codes.begin(), codes.end(), code);
    if (at == codes.end() || *at != code) codes.insert(at, code);
    sections[code] += amount;
  }
  // The sums are doubles in both modes. Counts are sums of 1.0, so the cast to an integer loses
  // nothing.
  const auto value = [lengths](double amount) { return lengths ? Gm(amount) : FormatW(L"%d", static_cast<int32_t>(amount)); };
  group.children.push_back(PropertyNode::Item(LoadPaneString(lengths ? IDS_ALL_LENGTH : IDS_TOTAL_PIPE_COUNT), value(total)));
  PropertyNode unit = PropertyNode::Group(LoadPaneString(IDS_PIPE_CLASS_UNIT));
  for (const auto& [classKey, sums] : classes) {
    // A class without a name is listed under its key, so that its row still has a label where the
    // key is not empty.
    unit.children.push_back(PropertyNode::Item(sums.name.empty() ? classKey : sums.name, value(sums.total)));
    PropertyNode perSection = PropertyNode::Group(LoadPaneString(IDS_PIPE_SECTION_UNIT));
    perSection.collapsed = true;
    for (const std::wstring& code : sums.sections) perSection.children.push_back(PropertyNode::Item(code, value(sections[code])));
    unit.children.push_back(std::move(perSection));
  }
  if (anyUnclassified) unit.children.push_back(PropertyNode::Item(LoadPaneString(IDS_PIPE_CLASS_NONE), value(unclassified)));
  group.children.push_back(std::move(unit));
  return group;
}

// Serves both a route and a span: with span id 0 the own area is the whole route's, otherwise the
// span's alone. The cumulative area adds what drains in from the upper routes.
PropertyNode CPropertySets::AreaSummary(int32_t routeId, int32_t spanId, int32_t spanNo) const {
  PropertyNode group = PropertyNode::Group(LoadPaneString(IDS_GROUP_AREA));
  IdList upper;
  m_doc->Network().GetUpperRouteIdList(routeId, upper);
  doc::CDocNetwork::SetSums perSet;
  double own = 0;
  if (spanId != 0) {
    int32_t count = 0;
    // This call does not fill perSet; for a span the set sums come from the cumulative step below.
    own = m_doc->Network().GetSpanArea(spanId, count);
  } else {
    own = SumArea(*m_doc, routeId, -1, perSet);
  }
  group.children.push_back(PropertyNode::Item(LoadPaneString(IDS_AREA), Gha(own)));
  // For a route, perSet was already filled while its own area was summed. Calling SumArea again
  // would pass the same spans to it twice, so the result is reused.
  double cumulative = spanId != 0 ? SumArea(*m_doc, routeId, spanNo, perSet) : own;
  for (const int32_t up : upper) {
    // An id of 0 stands for no route and is skipped. Upper routes count in full, hence -1.
    if (up != 0) cumulative += SumArea(*m_doc, up, -1, perSet);
  }
  group.children.push_back(PropertyNode::Item(LoadPaneString(IDS_ADDITIONAL_AREA), Gha(cumulative)));
  group.children.push_back(PerSetGroup(IDS_AREA_PER_SET, perSet, false));
  return group;
}

// Gives the span's own households beside the running totals for each side. If the left side has 3
// and 4 down to this span and 10 on the upper routes, the rows show 4 and 17.
PropertyNode CPropertySets::HouseSummary(int32_t routeId, int32_t spanId, int32_t spanNo) const {
  PropertyNode group = PropertyNode::Group(LoadPaneString(IDS_HOUSEHOLDS));
  int32_t count = 0;
  const double left = m_doc->Network().GetSpanHousel(spanId, count);
  const double right = m_doc->Network().GetSpanHouser(spanId, count);
  doc::CDocNetwork::SetSums leftPerSet;
  doc::CDocNetwork::SetSums rightPerSet;
  double leftTotal = 0;
  double rightTotal = 0;
  // The span's own route is summed only down to this span, itself included; the upper routes below
  // are added in full to the same totals and maps.
  SumHouses(*m_doc, routeId, spanNo, leftTotal, leftPerSet, rightTotal, rightPerSet);
  IdList upper;
  m_doc->Network().GetUpperRouteIdList(routeId, upper);
  for (const int32_t up : upper) {
    if (up != 0) SumHouses(*m_doc, up, -1, leftTotal, leftPerSet, rightTotal, rightPerSet);
  }
  group.children.push_back(PropertyNode::Item(LoadPaneString(IDS_LEFT_HOUSEHOLDS), Houses(left)));
  group.children.push_back(PropertyNode::Item(LoadPaneString(IDS_ADDITIONAL_LEFT), Houses(leftTotal)));
  // The set sums can be written only now, after the loop over the upper routes has finished adding
  // to them.
  group.children.push_back(PerSetGroup(IDS_LEFT_PER_SET, leftPerSet, true));
  group.children.push_back(PropertyNode::Item(LoadPaneString(IDS_RIGHT_HOUSEHOLDS), Houses(right)));
  group.children.push_back(PropertyNode::Item(LoadPaneString(IDS_ADDITIONAL_RIGHT), Houses(rightTotal)));
  group.children.push_back(PerSetGroup(IDS_RIGHT_PER_SET, rightPerSet, true));
  return group;
}

}  // namespace dw::panes
