// The value functions of point objects, house connections, page layouts, drawing formats,
// node units, section valves and access holes.
#include <algorithm>

#include "keeper/macros/macro_strings.h"
#include "keeper/macros/value_support.h"

namespace xrcmacro {

using detail::AttribByPair;
using detail::AttribText;
using detail::Record;

namespace {

// Produces the display text of macros on point objects, house connections, page layouts, drawing
// formats, node units, section valves and access holes. Out-texts run through one table that names
// the text and section attributes of each kind, and the section name is placed after the marker
// inside the stored text. House connection functions first ask the web whether it is a vacuum web,
// because that decides which record kinds and attributes the connection id refers to. Layout
// functions reduce a set of layouts to a highest page number or a joined list of route numbers.
struct OutTextNames {
  objectdata::OBJECTTYPE kind;
  const wchar_t* text;
  const wchar_t* section;  // null: the kind has no section
};

// A kind without a row here makes ResolveMcOuttext fail, so a new kind with an out-text needs a
// row. LATERAL and VJOINT must both stay, as ResolveMcLaouttext picks between them.
const OutTextNames kOutTexts[] = {
    {objectdata::AREAINQ, L"arouttext", L"arsecrecname"}, {objectdata::AREAOUTQ, L"aoouttext", L"aosecrec"},
    {objectdata::FIXINQ, L"fxouttext", L"fxsecrecname"},  {objectdata::LATERAL, L"laouttext", L"lasecrecname"},
    {objectdata::OUTQ, L"oqouttext", L"oqsecrecname"},    {objectdata::VJOINT, L"vjouttext", L"vjsecrecname"},
    {objectdata::MOUNTINQ, L"mtouttext", nullptr},
};

// Vacuum webs (disposal types 4 and 5) connect houses through vacuum joints and units.
bool IsVacuumWeb(Store om, uint32_t webId, bool& vacuum) {
  // vacuum is written only on success. Callers must test the return value before using it, since a
  // missing web leaves their initial false in place.
  const CWeb* web = dw::macro::As<CWeb>(Record(om, objectdata::WEB, webId));
  if (web == nullptr) return false;
  vacuum = web->GetDisposalType() == 4 || web->GetDisposalType() == 5;
  return true;
}

// The connection unit of the connection: the vacuum unit its joint names, or the house
// connection's unit.
const CPipeObject* ConnectionUnit(Store om, uint32_t connectionId, bool vacuum) {
  // The flag must come from the connection's own web. The same id can exist as a joint and as a
  // lateral, and a wrong flag would then silently pick the other record.
  const CPipeObject* connection = Record(om, vacuum ? objectdata::VJOINT : objectdata::LATERAL, connectionId);
  if (connection == nullptr) return nullptr;
  // A connection without a unit yields 0 here, which Record turns into null, so callers see a
  // missing link and a missing unit alike.
  const int32_t unitId = connection->GetSubAttributeInt(vacuum ? L"vjinletid" : L"launitid", 0);
  return Record(om, vacuum ? objectdata::VACUNIT : objectdata::LAUNIT, static_cast<uint32_t>(unitId));
}

const CPipeObject* Layout(Store om, uint32_t id) { return Record(om, objectdata::PROFILELAYOUT, id); }

// The route numbers one layout covers: its start route's, or start~end when it ends on
// another route; empty when its spans or routes are missing.
std::wstring LayoutRoutes(Store om, const CPipeObject& layout) {
  const CSpan* start = dw::macro::As<CSpan>(
      Record(om, objectdata::SPAN, static_cast<uint32_t>(layout.GetSubAttributeInt(L"ploutstspid", 0))));
  const CSpan* end = dw::macro::As<CSpan>(
      Record(om, objectdata::SPAN, static_cast<uint32_t>(layout.GetSubAttributeInt(L"ploutendspid", 0))));
  if (start == nullptr || end == nullptr) return {};
  const CPipeObject* startRoute = Record(om, objectdata::ROUTE, start->GetRouteId());
  if (startRoute == nullptr) return {};
  // Compares route ids and not numbers, so two routes that share a number are still shown as a
  // range.
  if (end->GetRouteId() == start->GetRouteId()) return startRoute->GetSubAttribute(L"routenum");
  const CPipeObject* endRoute = Record(om, objectdata::ROUTE, end->GetRouteId());
  if (endRoute == nullptr) return {};
  // Only the two ends are named: a layout from route 3 to route 5 gives "3", the range sign from
  // the resources and "5", whatever routes lie between.
  return startRoute->GetSubAttribute(L"routenum") + XRCMacroItem::GetDescFromRes(dw::kIdsRangeSign) +
         endRoute->GetSubAttribute(L"routenum");
}

// A template so that the layout array and the layout list share one loop. Numbers follow the order
// of the container and repeats are kept: two layouts on route 3 give "3,3".
template <class Layouts>
bool JoinLayoutRoutes(Store om, const Layouts& layouts, Text& text) {
  text.clear();
  if (om == nullptr) return false;
  for (const CPipeObject* layout : layouts) {
    if (layout == nullptr) continue;
    const std::wstring routes = LayoutRoutes(om, *layout);
    // The comma is added only between two non-empty parts. Layouts giving "3", "" and "5" produce
    // "3,5", without a doubled or trailing comma.
    if (!text.empty() && !routes.empty()) text += L",";
    text += routes;
  }
  // False when no layout gave a route number, which includes an empty container.
  return !text.empty();
}

// Finds the highest page number, not the number of layouts: pages 2, 5 and 3 give "5". It does not
// clear text, so both callers do that first.
bool LargestPage(const std::vector<const CPipeObject*>& layouts, Text& text) {
  int32_t largest = 0;
  bool any = false;
  for (const CPipeObject* layout : layouts) {
    if (layout == nullptr) continue;
    const int32_t page = layout->GetSubAttributeInt(L"ploutpage", 0);
    largest = any ? std::max(largest, page) : page;
    any = true;
  }
  // With no layout, or when no page number is above zero, there is no total to show and the call
  // fails.
  if (!any || largest <= 0) return false;
  text = dw::FormatW(L"%d", largest);
  return true;
}

}  // namespace

// ---- out-texts ----

bool ResolveMcOuttext(Store om, objectdata::OBJECTTYPE kind, uint32_t objectId, Text& text) {
  text.clear();
  const auto names = std::find_if(std::begin(kOutTexts), std::end(kOutTexts),
                                  [kind](const OutTextNames& n) { return n.kind == kind; });
  if (names == std::end(kOutTexts)) return false;
  const CPipeObject* record = Record(om, kind, objectId);
  if (record == nullptr) return false;
  const std::wstring outText = record->GetSubAttribute(names->text);
  // The name goes in after the first marker, which itself stays in the text: "a[M:SECDISP]b" with
  // the name "N" becomes "a[M:SECDISP]Nb". A text without the marker is returned unchanged, so the
  // section name does not appear.
  text = names->section != nullptr ? detail::WithSectionName(outText, record->GetSubAttribute(names->section))
                                   : outText;
  return true;
}

bool ResolveMcArouttext(Store om, uint32_t id, Text& t) { return ResolveMcOuttext(om, objectdata::AREAINQ, id, t); }
bool ResolveMcAoouttext(Store om, uint32_t id, Text& t) { return ResolveMcOuttext(om, objectdata::AREAOUTQ, id, t); }
bool ResolveMcFxouttext(Store om, uint32_t id, Text& t) { return ResolveMcOuttext(om, objectdata::FIXINQ, id, t); }
bool ResolveMcMtouttext(Store om, uint32_t id, Text& t) { return ResolveMcOuttext(om, objectdata::MOUNTINQ, id, t); }
bool ResolveMcOutqouttext(Store om, uint32_t id, Text& t) { return ResolveMcOuttext(om, objectdata::OUTQ, id, t); }
// Reads the same kind as ResolveMcOutqouttext, so both give the same text for the same id.
bool ResolveMcFoouttext(Store om, uint32_t id, Text& t) { return ResolveMcOuttext(om, objectdata::OUTQ, id, t); }

bool ResolveMcIpouttext(Store om, uint32_t intPosId, Text& text) {
  text.clear();
  const CIntPos* intPos = dw::macro::As<CIntPos>(Record(om, objectdata::INTPOS, intPosId));
  if (intPos == nullptr) return false;
  const auto crossing = static_cast<uint32_t>(intPos->GetObj2Id());
  std::wstring name;
  // The crossing id is tried as a facility first and as a span second, so a facility wins if both
  // kinds hold the id. If neither does, the name stays empty and the out-text is still returned.
  if (const CPipeObject* facility = Record(om, objectdata::INTERS, crossing); facility != nullptr) {
    // A facility named after a catalogue cross-section shows that name, else its own code.
    const std::wstring width = facility->GetSubAttribute(L"inwidth");
    std::wstring element;
    name = om->GetSectRecId(width, element, nullptr) != 0 ? width : facility->GetSubAttribute(L"danmencode");
  } else if (const CPipeObject* span = Record(om, objectdata::SPAN, crossing); span != nullptr) {
    name = span->GetSubAttribute(L"spsecrecname");
  }
  text = detail::WithSectionName(intPos->GetSubAttribute(L"ipouttext"), name);
  return true;
}

bool ResolveMcGlouttext(Store om, uint32_t id, Text& text) {
  return AttribText(om, objectdata::GLCHANGE, id, L"glouttext", text);
}

// ---- house connections ----

bool ResolveMcLaouttext(Store om, uint32_t webId, uint32_t connectionId, Text& text) {
  text.clear();
  bool vacuum = false;
  if (!IsVacuumWeb(om, webId, vacuum)) return false;
  // The web id serves only to choose the kind. After that the table handles the joint and the
  // lateral like any other out-text.
  return ResolveMcOuttext(om, vacuum ? objectdata::VJOINT : objectdata::LATERAL, connectionId, text);
}

bool ResolveMcLaunitnum(Store om, uint32_t webId, uint32_t connectionId, Text& text) {
  text.clear();
  bool vacuum = false;
  if (!IsVacuumWeb(om, webId, vacuum)) return false;
  const CPipeObject* unit = ConnectionUnit(om, connectionId, vacuum);
  if (unit == nullptr) return false;
  text = unit->GetSubAttribute(vacuum ? L"vunum" : L"lunum");
  return true;
}

bool ResolveMcLaunitname(Store om, uint32_t webId, uint32_t connectionId, Text& text) {
  text.clear();
  bool vacuum = false;
  if (!IsVacuumWeb(om, webId, vacuum)) return false;
  // One list of base pointers lets the search below serve both box types. The pointers are copied
  // out because each typed list ends with its block.
  std::list<const CPipeObject*> boxes;
  if (vacuum) {
    dw::RecordPtrList<const CAttBoxvu> list;
    if (!om->GetAttBoxvuObjectList(list)) return false;
    boxes.assign(list.begin(), list.end());
  } else {
    dw::RecordPtrList<const CAttBox> list;
    if (!om->GetAttBoxObjectList(list)) return false;
    boxes.assign(list.begin(), list.end());
  }
  const CPipeObject* unit = ConnectionUnit(om, connectionId, vacuum);
  if (unit == nullptr) return false;
  const std::wstring code = unit->GetSubAttribute(vacuum ? L"vucode" : L"lucode");
  // Success is tracked apart from the text, because a matching box may have an empty name and
  // still counts as found.
  bool matched = false;
  for (const CPipeObject* box : boxes) {
    if (box->GetSubAttribute(vacuum ? L"abcodevu2" : L"abcode2") != code) continue;
    text = box->GetSubAttribute(vacuum ? L"abnamevu" : L"abname");  // the last match wins
    matched = true;
  }
  return matched;
}

bool ResolveMcLadist(Store om, Drawfig df, uint32_t webId, uint32_t connectionId, Text& text) {
  text.clear();
  bool vacuum = false;
  // df is tested first, so a null df fails before the web is looked up. Past this line vacuum
  // holds a real answer.
  if (df == nullptr || !IsVacuumWeb(om, webId, vacuum)) return false;
  return AttribByPair(om, df, vacuum ? objectdata::VJOINT : objectdata::LATERAL, connectionId,
                      vacuum ? L"vjindist" : L"laindist", L"dfroutelenmode", L"dfroutelenfig", text);
}

// ---- page layouts and drawing formats ----

bool ResolveMcDrawpage(Store om, uint32_t layoutId, Text& text) {
  return AttribText(om, objectdata::PROFILELAYOUT, layoutId, L"ploutpage", text);
}

bool ResolveMcDrawpageall(Store om, uint32_t groupId, Text& text) {
  text.clear();
  if (om == nullptr || groupId == 0) return false;
  dw::IdList ids;
  if (!om->GetProfilelayoutIdList(static_cast<int32_t>(groupId), ids)) return false;
  std::vector<const CPipeObject*> layouts;
  // An id without a record adds a null pointer here, which LargestPage skips, so one stale id does
  // not spoil the result.
  for (int32_t id : ids) layouts.push_back(Layout(om, static_cast<uint32_t>(id)));
  return LargestPage(layouts, text);
}

// Takes layouts the caller already holds, so no group id is needed. The highest page is that of
// this list alone, even if the group has further layouts.
bool ResolveMcDrawpageall(Store om, const LayoutList& list, Text& text) {
  text.clear();
  if (om == nullptr) return false;
  return LargestPage(std::vector<const CPipeObject*>(list.begin(), list.end()), text);
}

bool ResolveMcDrawnl(Store om, const LayoutArray& layouts, Text& text) { return JoinLayoutRoutes(om, layouts, text); }
bool ResolveMcDrawnl(Store om, const LayoutList& layouts, Text& text) { return JoinLayoutRoutes(om, layouts, text); }

bool ResolveMcDrawscale(Store om, uint32_t formatId, bool horizontal, Text& text) {
  text.clear();
  const CPipeObject* format = Record(om, objectdata::DRAWFORMDAT, formatId);
  if (format == nullptr) return false;
  // The horizontal scale is stored under this spelling.
  const double scale = format->GetSubAttributeDouble(horizontal ? L"dfdxacale" : L"dfdyscale", 0.0);
  // The number of decimals comes from the format record itself and not from the drawing settings.
  // A scale of 500 with sclmkfig 1 gives "500.0"; without that attribute it gives "500".
  text = dw::FormatFixedW(scale, format->GetSubAttributeInt(L"sclmkfig", 0));
  return true;
}
bool ResolveMcDrawhscale(Store om, uint32_t id, Text& t) { return ResolveMcDrawscale(om, id, true, t); }
bool ResolveMcDrawvscale(Store om, uint32_t id, Text& t) { return ResolveMcDrawscale(om, id, false, t); }

// ---- node units, section valves, access holes ----

bool ResolveMcNuname(Store om, uint32_t id, Text& text) {
  return AttribText(om, objectdata::NODEUNIT, id, L"nuname", text);
}
// Shares its rounding pair with the inverts and steps of spans, so changing those settings changes
// these heights too.
bool ResolveMcNuheight(Store om, Drawfig df, uint32_t id, Text& text) {
  return AttribByPair(om, df, objectdata::NODEUNIT, id, L"nuhi", L"dfphmode", L"dfphfig", text);
}
bool ResolveMcNuangle(Store om, Drawfig df, uint32_t id, Text& text) {
  return AttribByPair(om, df, objectdata::NODEUNIT, id, L"nuangle", L"dfphmode", L"dfphfig", text);
}
bool ResolveMcSvname(Store om, uint32_t id, Text& text) {
  return AttribText(om, objectdata::SECVALVE, id, L"svname", text);
}
// Distances of valves, access holes and house connections all use the route length pair, which
// keeps them consistent within a drawing.
bool ResolveMcSvdist(Store om, Drawfig df, uint32_t id, Text& text) {
  return AttribByPair(om, df, objectdata::SECVALVE, id, L"svdist", L"dfroutelenmode", L"dfroutelenfig", text);
}
bool ResolveMcOhname(Store om, uint32_t id, Text& text) { return AttribText(om, objectdata::OHAUL, id, L"ohname", text); }
bool ResolveMcOhdist(Store om, Drawfig df, uint32_t id, Text& text) {
  return AttribByPair(om, df, objectdata::OHAUL, id, L"ohdist", L"dfroutelenmode", L"dfroutelenfig", text);
}

}  // namespace xrcmacro
