/*
 * Builds the macro catalogues of projects, webs and routes and turns single catalogue items into
 * display text. Constant row tables feed catalogues that are created once; get_uiinfo fills an
 * item list from them with the argument's object id and, for webs and routes, rounding settings
 * read through its drawfig. The Resolve methods later take one such item with its record, choose
 * the value by attribute name or macro key, and store the text in the item; false means that no
 * value was obtained. A web's length and area are summed here over its routes, while a route's
 * come ready from the object store.
 */
#include "keeper/macros/project_resolvers.h"

#include <cfloat>

#include "base/text/format.h"
#include "keeper/macros/macro_item_kinds.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/store/object_manager.h"

using namespace dw::macro_item_kinds;

DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroProject, objectdata::PROJECT)
DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroWeb, objectdata::WEB)
DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroRoute, objectdata::ROUTE)

namespace {

using dw::macro::CatalogueRow;
using dw::macro::kNoRounding;

// The store operations preset their result with the smallest normal double, so that a call
// that reports success without writing a value is told apart.
constexpr double kNoValue = DBL_MIN;

// Gives null both for a null argument and for an argument without a store, so callers need a
// single null check before they use the store.
const CObjectManager* StoreOf(const XRCMacroArgPipeObject* argument) {
  return argument != nullptr ? argument->GetObjMan() : nullptr;
}

std::wstring KeeperText(uint32_t id) { return XRCMacroItem::GetDescFromRes(id); }

// ---- project ----

const CatalogueRow kProjectRows[] = {
    {kAttrib, kText, L"prjname", nullptr, 350, kNoRounding},
    {kMacro, kText, L"cityname", L"[M:CITYNAME]", 351, kNoRounding},
    {kMacro, kText, L"company", L"[M:COMPANY]", 352, kNoRounding},
};

// The catalogue is a function-local static: it is built on the first call and the same object is
// returned afterwards, so the reference stays valid for callers.
const dw::macro::CCatalogue& ProjectCatalogue() {
  static const dw::macro::CCatalogue catalogue(objectdata::PROJECT, dw::kIdsObjectProject, kProjectRows);
  return catalogue;
}

// ---- web and route: the route-length and area families ----

enum { kLengthFamily = 0, kAreaFamily = 1 };
// Indexed by the family enum above: a row's last column picks its entry here, so the order of both
// must stay the same. Each entry names the attribute for the rounding mode first, then the one for
// the number of figures.
const dw::macro::RoundingNames kLengthAndArea[] = {
    {L"dfroutelenmode", L"dfroutelenfig"},
    {L"dfareamode", L"dfareafig"},
};

// The two rows with an empty attribute name have no attribute to read; ResolveMacroValue computes
// them by their macro key. They are also the only rows here that belong to a rounding family.
const CatalogueRow kWebRows[] = {
    {kAttrib, kText, L"webname", nullptr, 401, kNoRounding},
    {kMacro, kText, L"personname", L"[M:PERSONNAME]", 402, kNoRounding},
    {kMacro, kText, L"areaname1", L"[M:AREANAME1]", 404, kNoRounding},
    {kMacro, kText, L"areaname2", L"[M:AREANAME2]", 405, kNoRounding},
    {kMacro, kText, L"subareaname1", L"[M:SUBAREANAME1]", 407, kNoRounding},
    {kMacro, kText, L"subareaname2", L"[M:SUBAREANAME2]", 408, kNoRounding},
    {kMacro, kText, L"outareaname", L"[M:OUTAREANAME]", 409, kNoRounding},
    {kAttrib, kText, L"wbendrname", nullptr, 353, kNoRounding},
    {kMacro, kInt, L"disposaltype", L"[M:DISPOSALTYPE]", 400, kNoRounding},
    {kMacro, kDouble, L"", L"[M:WEBLENGTH]", 411, kLengthFamily},
    {kMacro, kDouble, L"", L"[M:WEBAREA]", 412, kAreaFamily},
};

const CatalogueRow kRouteRows[] = {
    {kMacro, kText, L"routenum", L"[M:ROUTENUM]", 450, kNoRounding},
    {kAttrib, kInt, L"rttype", nullptr, 452, kNoRounding},
    {kAttrib, kInt, L"rtattrib", nullptr, 453, kNoRounding},
    {kMacro, kText, L"subnum", L"[M:SUBNUM]", 454, kNoRounding},
    {kAttrib, kText, L"connectnum", nullptr, 451, kNoRounding},
    {kMacro, kDouble, L"", L"[M:ROUTELENGTH]", 458, kLengthFamily},
    {kMacro, kDouble, L"", L"[M:ROUTEAREA]", 460, kAreaFamily},
    {kMacro, kDouble, L"", L"[M:ROUTEAREAT]", 461, kAreaFamily},
    {kMacro, kText, L"rtcomment", L"[M:RCOMMENT]", 459, kNoRounding},
};

const dw::macro::CCatalogue& WebCatalogue() {
  static const dw::macro::CCatalogue catalogue(objectdata::WEB, dw::kIdsObjectWeb, kWebRows);
  return catalogue;
}

const dw::macro::CCatalogue& RouteCatalogue() {
  static const dw::macro::CCatalogue catalogue(objectdata::ROUTE, dw::kIdsObjectRoute, kRouteRows);
  return catalogue;
}

int FillWithLengthAndArea(const dw::macro::CCatalogue& catalogue, const XRCMacroArgPipeObject* argument,
                          const dw::macro::MacroKeys* wanted, XRCMacroItemArray& items) {
  // A null argument is allowed and yields object id 0 and a null drawfig, so a catalogue can be
  // listed before any object is chosen.
  const uint32_t objectId = argument != nullptr ? argument->GetPipeObjectId() : 0;
  const CDrawfig* drawfig = argument != nullptr ? argument->GetDrawfig() : nullptr;
  return catalogue.Fill(objectId, dw::macro::ReadRoundings(drawfig, kLengthAndArea), wanted, items);
}

// A coded value as its word; a code the system has no word for shows as its number.
std::wstring CodeText(int32_t code, std::initializer_list<std::pair<int32_t, uint32_t>> words) {
  // The first matching pair wins. With the pairs {0, 750} and {1, 751}, code 1 gives string
  // resource 751, while code 9 matches nothing and shows as "9".
  for (const auto& [value, id] : words)
    if (value == code) return KeeperText(id);
  return dw::FormatW(L"%d", code);
}

}  // namespace

// ---- XRCMacroProject ----

int XRCMacroProject::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  int32_t projectId = 0;
  // Without a store the id stays 0, and the catalogue is still filled, for object id 0.
  if (const CObjectManager* store = StoreOf(argument); store != nullptr) store->GetProjectId(projectId);
  // No roundings are passed because every project row is marked kNoRounding.
  return ProjectCatalogue().Fill(static_cast<uint32_t>(projectId), {}, items);
}

// ---- XRCMacroWeb ----

int XRCMacroWeb::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  return get_uiinfo(argument, nullptr, items);
}

int XRCMacroWeb::get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                            XRCMacroItemArray& items) {
  return FillWithLengthAndArea(WebCatalogue(), argument, wanted, items);
}

bool XRCMacroWeb::ResolveCharAttribValue(const XRCMacroArgPipeObject* /*argument*/,
                                         const XRCMacroManager* /*manager*/, const CPipeObject* record,
                                         XRCMacroItem& item) const {
  if (record == nullptr) return false;
  std::wstring text = record->GetSubAttribute(item.GetAttrib());
  // Only this attribute has a substitute. Any other empty text is stored as it is and still counts
  // as resolved, so the macro shows as blank instead of failing.
  if (text.empty() && item.GetAttrib() == L"outareaname") text = record->GetSubAttribute(L"wbendrname");
  item.SetValue(text);
  return true;
}

bool XRCMacroWeb::ResolveIntAttribValue(const XRCMacroArgPipeObject* /*argument*/,
                                        const XRCMacroManager* /*manager*/, const CPipeObject* record,
                                        XRCMacroItem& item) const {
  if (record == nullptr) return false;
  const std::wstring& attrib = item.GetAttrib();
  if (attrib == L"disposaltype") {
    // The disposal type comes from the web's own getter and not from a sub-attribute, so the
    // record must really be a web; otherwise the item is left unchanged.
    const CWeb* web = dw::macro::As<CWeb>(record);
    if (web == nullptr) return false;
    const int32_t type = web->GetDisposalType();
    item.SetValue(CodeText(type, {{0, 750}, {1, 751}, {2, 752}, {3, 753}, {4, 754}, {5, 755}}));
  } else if (attrib == L"wbareasetflg") {
    // Code 0 stands for one area set count per route and 1 for one per span, the same reading of
    // the flag that steers the area sum in ResolveMacroValue.
    item.SetValue(CodeText(record->GetSubAttributeInt(attrib, 0),
                           {{0, dw::kIdsAreaUnitRoute}, {1, dw::kIdsAreaUnitSpan}}));
  } else {
    item.SetValue(record->GetSubAttribute(attrib));
  }
  return true;
}

bool XRCMacroWeb::ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* /*manager*/,
                                    const CPipeObject* record, XRCMacroItem& item) const {
  const bool length = item.GetMacro() == L"[M:WEBLENGTH]";
  // Both keys share the loop below; with any other key refused here, "not length" means area from
  // this point on.
  if (!length && item.GetMacro() != L"[M:WEBAREA]") return false;
  const CWeb* web = dw::macro::As<CWeb>(record);
  const CObjectManager* store = StoreOf(argument);
  if (web == nullptr || store == nullptr) return false;

  // Area sets count per span, or only at each route's first span, as the web says.
  const bool everySpan = web->GetSubAttributeInt(L"wbareasetflg", 0) == 1;
  // The found flag is kept apart from the sum because 0 is a valid total: spans of length 0
  // resolve to "0", whereas a web without any contributing span or area set fails.
  double sum = 0.0;
  bool found = false;
  // The store is asked for all routes, and the web id filters out those of other webs. A route
  // whose spans cannot be listed is skipped and the others still count.
  for (const CRoute* route : store->GetRouteDb()) {
    if (route->GetWebId() != web->GetObjectId()) continue;
    dw::RecordPtrList<const CSpan> spans;
    if (!store->GetSpanObjectListFromRoute(route->GetObjectId(), false, spans, true)) continue;
    for (const CSpan* span : spans) {
      if (span == nullptr) continue;
      if (length) {
        sum += span->GetSubAttributeDouble(L"splength", 0.0);
        found = true;
        // Goes straight to the next span, past the break at the end of the loop, so a length
        // always takes in all spans of the route whatever the area-set flag says.
        continue;
      }
      dw::IdList areaSets;
      // Unlike a failed span list, a failed area-set lookup gives up the whole macro, so that no
      // partial area is shown.
      if (!store->GetAreaSetIdList(static_cast<int32_t>(span->GetObjectId()), areaSets)) return false;
      for (int32_t id : areaSets) {
        if (const CAreaSet* set = store->GetAreaSetObjectOriginal(id); set != nullptr) {
          sum += set->GetSubAttributeDouble(L"asarea", 0.0);
          found = true;
        }
      }
      // Reached only for areas, after the first span that is not null. If a route's two spans
      // carry area sets of 2 and 3, the route adds 5 when counted per span and 2 otherwise.
      if (!everySpan) break;
    }
  }
  if (!found) return false;
  // Prints at most six significant digits without trailing zeros: 12.50 becomes "12.5" and
  // 123.4567 becomes "123.457".
  item.SetValue(dw::FormatW(L"%g", sum));
  return true;
}

// ---- XRCMacroRoute ----

int XRCMacroRoute::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  return get_uiinfo(argument, nullptr, items);
}

int XRCMacroRoute::get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                              XRCMacroItemArray& items) {
  return FillWithLengthAndArea(RouteCatalogue(), argument, wanted, items);
}

bool XRCMacroRoute::ResolveIntAttribValue(const XRCMacroArgPipeObject* argument,
                                          const XRCMacroManager* /*manager*/, const CPipeObject* record,
                                          XRCMacroItem& item) const {
  // A store is required even though the values below come from the record alone, so an argument
  // without one resolves none of these attributes.
  if (record == nullptr || StoreOf(argument) == nullptr) return false;
  const std::wstring& attrib = item.GetAttrib();
  if (attrib == L"rttype") {
    item.SetValue(CodeText(record->GetSubAttributeInt(attrib, 0), {{0, dw::kIdsRouteMain}, {1, dw::kIdsRouteBranch}}));
  } else if (attrib == L"rtattrib") {
    item.SetValue(CodeText(record->GetSubAttributeInt(attrib, 0),
                           {{0, dw::kIdsNew}, {1, dw::kIdsOld}, {2, dw::kIdsPlanned}}));
  } else {
    item.SetValue(record->GetSubAttribute(attrib));
  }
  return true;
}

bool XRCMacroRoute::ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* /*manager*/,
                                      const CPipeObject* record, XRCMacroItem& item) const {
  const CRoute* route = dw::macro::As<CRoute>(record);
  const CObjectManager* store = StoreOf(argument);
  if (route == nullptr || store == nullptr) return false;
  const uint32_t routeId = route->GetObjectId();
  // Starts at the sentinel so that the check after the calls can tell a written value, including
  // 0, from one that was never set.
  double value = kNoValue;
  bool ok = false;
  const std::wstring& key = item.GetMacro();
  if (key == L"[M:ROUTELENGTH]") {
    ok = store->GetRouteLength(static_cast<int32_t>(routeId), value);
  } else if (key == L"[M:ROUTEAREA]") {
    ok = store->GetRouteArea(routeId, value);
  } else if (key == L"[M:ROUTEAREAT]") {
    ok = store->GetRouteAreaT(routeId, value, false);
  } else {
    return false;
  }
  // When the store reports success but leaves the sentinel in place, the item keeps its former
  // value and the call still returns true. Otherwise the figure and mode that the item carries
  // from its catalogue row decide the rounding.
  if (ok && value != kNoValue) item.SetValue(dw::macro::RoundedText(value, item.GetRoundFig(), item.GetRoundMode()));
  return ok;
}
