// The value functions of projects, webs, routes, spans and nodes.
#include "base/numeric/compare.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/macros/value_support.h"

namespace xrcmacro {

using detail::AttribByPair;
using detail::AttribText;
using detail::ByPair;
using detail::Record;

namespace {

// Produces the display text of macros on projects, webs, routes, spans and nodes from the
// attributes of stored records. Most entry points are thin wrappers that fix an attribute name or
// a flag and pass the id to a shared helper, which clears the output, finds the record and formats
// the value. Values shown by a rounding pair of the drawing settings also need a non-null df. When
// a function returns false, a lookup or a settings object it needs was missing and the text is
// left empty. No state is kept between calls.
constexpr auto kProject = objectdata::PROJECT;
constexpr auto kWeb = objectdata::WEB;
constexpr auto kRoute = objectdata::ROUTE;
constexpr auto kSpan = objectdata::SPAN;
constexpr auto kNode = objectdata::NODE;

// Null for a null store, for id 0 and for an id without a span record, so callers need only this
// one check before they use om or the span.
const CSpan* SpanOf(Store om, uint32_t id) { return dw::macro::As<CSpan>(Record(om, kSpan, id)); }

// The route number of the span's route, marked.
bool SpanRouteNumber(Store om, uint32_t spanId, Text& text) {
  // Clear here as well as in ResolveMcRoutenum: when the span is missing that call is never
  // reached, and the caller would keep its old text.
  text.clear();
  const CSpan* span = SpanOf(om, spanId);
  return span != nullptr && ResolveMcRoutenum(om, span->GetRouteId(), true, true, text);
}

// With marked set, a stored name "A200" comes back as "[M:SECDISP]A200". The marker goes on after
// the lookup has succeeded, so a failed lookup returns empty text and not a lone marker.
bool SectionName(Store om, uint32_t spanId, bool marked, Text& text) {
  if (!AttribText(om, kSpan, spanId, L"spsecrecname", text)) return false;
  if (marked) text = detail::kSectionMarker + text;
  return true;
}

// A span without the spslant attribute is read as 0.0 and still succeeds; only a null df or a
// missing span gives false.
bool Gradient(Store om, Drawfig df, uint32_t spanId, Text& text) {
  return AttribByPair(om, df, kSpan, spanId, L"spslant", L"dfslmode", L"dfslfig", text);
}

// The depth is newgl minus lowercentinv of the same span, rounded twice. If the design settings
// turn 2.346 into 2.35, the drawing pair starts from 2.35 and never sees 2.346, so dropping the
// first rounding can change the last shown digit.
bool PipeDepth(Store om, Drawfig df, const CCalcfig* cf, uint32_t spanId, Text& text) {
  text.clear();
  if (df == nullptr || cf == nullptr) return false;
  const CSpan* span = SpanOf(om, spanId);
  if (span == nullptr) return false;
  double depth = span->GetSubAttributeDouble(L"newgl", 0.0) - span->GetSubAttributeDouble(L"lowercentinv", 0.0);
  // The design rounds depths first, the drawing then shows them by its own pair.
  depth = zun_round_double(depth, cf->GetSubAttributeInt(L"cfpdepthfig", 0), cf->GetSubAttributeInt(L"cfpdepthmode", 0));
  // ByPair takes the mode name before the figure name, while zun_round_double above takes the
  // figure before the mode. Both orders compile, so check them when copying either call.
  text = ByPair(*df, L"dfpdepthmode", L"dfpdepthfig", depth);
  return true;
}

// The order of the spans matters: the result is lowercentinv of spanB minus uppercentinv of spanA.
// With 10.25 on B and 10.20 on A the step is 0.05. Swapping the ids reads the other two inverts
// and does not merely flip the sign.
bool Step(Store om, Drawfig df, uint32_t spanA, uint32_t spanB, Text& text) {
  text.clear();
  if (df == nullptr) return false;
  const CSpan* a = SpanOf(om, spanA);
  const CSpan* b = SpanOf(om, spanB);
  if (a == nullptr || b == nullptr) return false;
  const double step = b->GetSubAttributeDouble(L"lowercentinv", 0.0) - a->GetSubAttributeDouble(L"uppercentinv", 0.0);
  text = ByPair(*df, L"dfphmode", L"dfphfig", step);
  return true;
}

// Goes from the node to its manhole in two hops: the node stores a code, the store turns the code
// into an id, and the id gives the manhole object. An id of 0 means the code was not found and
// ends as null.
const CManHole* ManholeOf(Store om, uint32_t nodeId) {
  const CPipeObject* node = Record(om, kNode, nodeId);
  if (node == nullptr) return nullptr;
  // om needs no check of its own here, because Record returns null for a null store.
  const uint32_t id = om->GetManHoleId(node->GetSubAttribute(L"manholecode"));
  return id != 0 ? om->GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
}

// Reads from the manhole record and not from the node, so it fails for a node whose code leads to
// no manhole even though the node exists.
bool ManholeText(Store om, uint32_t nodeId, const wchar_t* attrib, Text& text) {
  text.clear();
  const CManHole* manhole = ManholeOf(om, nodeId);
  if (manhole == nullptr) return false;
  text = manhole->GetSubAttribute(attrib);
  return true;
}

// Metres as "%.3f"; centimetres and millimetres without decimals.
std::wstring InUnit(double metres, UNITMODE unit) {
  if (unit == UNITMODE_M) return dw::FormatFixedW(metres, 3);
  // Any unit other than metres and centimetres is treated as millimetres. A value of 1.25 gives
  // "1.250" in metres, "125" in centimetres and "1250" in millimetres.
  return dw::FormatFixedW(metres * (unit == UNITMODE_CM ? 100.0 : 1000.0), 0);
}

}  // namespace

// ---- project and web ----

bool ResolveMcPrjname(Store om, uint32_t id, Text& text) { return AttribText(om, kProject, id, L"prjname", text); }
bool ResolveMcCityname(Store om, uint32_t id, Text& text) { return AttribText(om, kProject, id, L"cityname", text); }
bool ResolveMcCompany(Store om, uint32_t id, Text& text) { return AttribText(om, kProject, id, L"company", text); }
// From here on the id must be that of a web. A project id passed by mistake would find an
// unrelated web or none.
bool ResolveMcPersonname(Store om, uint32_t id, Text& text) { return AttribText(om, kWeb, id, L"personname", text); }
bool ResolveMcAreaname1(Store om, uint32_t id, Text& text) { return AttribText(om, kWeb, id, L"areaname1", text); }
bool ResolveMcAreaname2(Store om, uint32_t id, Text& text) { return AttribText(om, kWeb, id, L"areaname2", text); }
bool ResolveMcSubareaname1(Store om, uint32_t id, Text& text) {
  return AttribText(om, kWeb, id, L"subareaname1", text);
}
bool ResolveMcSubareaname2(Store om, uint32_t id, Text& text) {
  return AttribText(om, kWeb, id, L"subareaname2", text);
}

bool ResolveMcOutareaname(Store om, uint32_t webId, Text& text) {
  if (!AttribText(om, kWeb, webId, L"outareaname", text)) return false;
  // Falls back to wbendrname only when outareaname is empty. The second Record call cannot return
  // null, since AttribText has just found the same record. If both attributes are empty the result
  // is still true, with empty text.
  if (text.empty()) text = Record(om, kWeb, webId)->GetSubAttribute(L"wbendrname");
  return true;
}

bool ResolveMcDisposaltype(Store om, uint32_t webId, Text& text) {
  text.clear();
  const CWeb* web = dw::macro::As<CWeb>(Record(om, kWeb, webId));
  if (web == nullptr) return false;
  const int32_t type = web->GetDisposalType();
  // Types 0 to 5 map to consecutive string resources, so type 3 reads the first id plus 3 and the
  // resources must stay in that order. Any other value is shown as its number, for example 7 as
  // "7".
  text = (type >= 0 && type <= 5) ? XRCMacroItem::GetDescFromRes(dw::kIdsDisposalTypeFirst + static_cast<uint32_t>(type))
                                  : dw::FormatW(L"%d", type);
  return true;
}

// ---- routes ----

bool ResolveMcRoutenum(Store om, uint32_t routeId, bool routeNumber, bool marked, Text& text) {
  text.clear();
  const CPipeObject* route = Record(om, kRoute, routeId);
  if (route == nullptr) return false;
  const std::wstring number = route->GetSubAttribute(routeNumber ? L"routenum" : L"subnum");
  // The marked form puts rttype and rtattrib between the marker and the number: "A", "B" and "12"
  // give "[M:ROUTENUM]AB12". The unmarked form is the bare "12". A sub number gets the same marker
  // as a route number.
  text = marked ? L"[M:ROUTENUM]" + route->GetSubAttribute(L"rttype") + route->GetSubAttribute(L"rtattrib") + number
                : number;
  return true;
}

// The overloads differ only by the extra routeNumber flag. SpanRouteNumber calls the longer one
// directly.
bool ResolveMcRoutenum(Store om, uint32_t routeId, bool marked, Text& text) {
  return ResolveMcRoutenum(om, routeId, true, marked, text);
}
bool ResolveMcSubnum(Store om, uint32_t routeId, bool marked, Text& text) {
  return ResolveMcRoutenum(om, routeId, false, marked, text);
}
bool ResolveMcRcomment(Store om, uint32_t routeId, Text& text) {
  return AttribText(om, kRoute, routeId, L"rtcomment", text);
}
// This function and the four after it give the same answer for the same span. Which span counts as
// the incoming, drawn, largest or smallest one is settled by the caller through the id.
bool ResolveMcInroutenum(Store om, uint32_t spanId, Text& text) { return SpanRouteNumber(om, spanId, text); }
bool ResolveMcUproutenum(Store om, uint32_t spanId, Text& text) { return SpanRouteNumber(om, spanId, text); }
bool ResolveMcUproutenumdrw(Store om, uint32_t spanId, Text& text) { return SpanRouteNumber(om, spanId, text); }
bool ResolveMcUproutenummax(Store om, uint32_t spanId, Text& text) { return SpanRouteNumber(om, spanId, text); }
bool ResolveMcUproutenummin(Store om, uint32_t spanId, Text& text) { return SpanRouteNumber(om, spanId, text); }
bool ResolveMcLowroutenum(Store om, Drawfig df, uint32_t spanId, Text& text) {
  text.clear();
  // df takes no part in the text; it is only a precondition, so a null df fails even when the
  // route exists.
  return df != nullptr && SpanRouteNumber(om, spanId, text);
}

// ---- spans ----

bool ResolveMcSporder(Store om, uint32_t spanId, Text& text) { return AttribText(om, kSpan, spanId, L"spno", text); }
bool ResolveMcScomment(Store om, uint32_t spanId, Text& text) {
  return AttribText(om, kSpan, spanId, L"spcommentf", text);
}
// Only this form lets the caller choose the marker. The up and low forms below always add it.
bool ResolveMcSecdisp(Store om, uint32_t spanId, bool marked, Text& text) {
  return SectionName(om, spanId, marked, text);
}
bool ResolveMcUpsecdisp(Store om, uint32_t spanId, Text& text) { return SectionName(om, spanId, true, text); }
bool ResolveMcUpsecdispdrw(Store om, uint32_t spanId, Text& text) { return SectionName(om, spanId, true, text); }
bool ResolveMcUpsecdispmax(Store om, uint32_t spanId, Text& text) { return SectionName(om, spanId, true, text); }
bool ResolveMcUpsecdispmin(Store om, uint32_t spanId, Text& text) { return SectionName(om, spanId, true, text); }
// Unlike ResolveMcLowroutenum, a null df does not make this one fail.
bool ResolveMcLowsecdisp(Store om, Drawfig /*df*/, uint32_t spanId, Text& text) {
  return SectionName(om, spanId, true, text);
}

bool ResolveMcSlopedist(Store om, Drawfig df, uint32_t spanId, Text& text) {
  text.clear();
  // The span check also proves that om is non-null, which the direct call on om below depends on.
  if (df == nullptr || SpanOf(om, spanId) == nullptr) return false;
  double length = 0.0;
  // A span whose splength is practically zero still succeeds with length 0.0, so the text is then
  // a rounded zero and not a failure.
  if (!om->GetSpanSyakyori(spanId, length)) return false;
  text = ByPair(*df, L"dfspanlenmode", L"dfspanlenfig", length);
  return true;
}

bool ResolveMcSpslant(Store om, Drawfig df, uint32_t spanId, Text& text) { return Gradient(om, df, spanId, text); }
bool ResolveMcUpspslantdrw(Store om, Drawfig df, uint32_t spanId, Text& text) {
  return Gradient(om, df, spanId, text);
}
bool ResolveMcUpspslantmax(Store om, Drawfig df, uint32_t spanId, Text& text) {
  return Gradient(om, df, spanId, text);
}
bool ResolveMcUpspslantmin(Store om, Drawfig df, uint32_t spanId, Text& text) {
  return Gradient(om, df, spanId, text);
}

// All invert functions below end here. upper picks the end of the span that is read, and signed_
// is passed on to the number formatting; both are plain bools side by side, so mind their order in
// new wrappers.
bool ResolveMcInv(Store om, Drawfig df, uint32_t spanId, bool upper, bool signed_, Text& text) {
  text.clear();
  if (df == nullptr) return false;
  const CSpan* span = SpanOf(om, spanId);
  if (span == nullptr) return false;
  const double invert = span->GetSubAttributeDouble(upper ? L"uppercentinv" : L"lowercentinv", 0.0);
  text = ByPair(*df, L"dfphmode", L"dfphfig", invert, signed_);
  return true;
}

bool ResolveMcUpperinv(Store om, Drawfig df, uint32_t id, Text& t) { return ResolveMcInv(om, df, id, true, false, t); }
// The low and up forms read the span they are given and do not walk to a neighbour, so the caller
// must pass the id of the neighbouring span.
bool ResolveMcLowupperinv(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, true, false, t);
}
// The forms with a 2 in the name differ from their plain partners only in passing signed_ as true.
bool ResolveMcUpperinv2(Store om, Drawfig df, uint32_t id, Text& t) { return ResolveMcInv(om, df, id, true, true, t); }
bool ResolveMcLowupperinv2(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, true, true, t);
}
bool ResolveMcLowerinv(Store om, Drawfig df, uint32_t id, Text& t) { return ResolveMcInv(om, df, id, false, false, t); }
bool ResolveMcUplowerinv(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, false, t);
}
// The drw, max and min forms share one calculation; the difference lies in the span id passed in.
bool ResolveMcUplowerinvdrw(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, false, t);
}
bool ResolveMcUplowerinvmax(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, false, t);
}
bool ResolveMcUplowerinvmin(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, false, t);
}
bool ResolveMcLowerinv2(Store om, Drawfig df, uint32_t id, Text& t) { return ResolveMcInv(om, df, id, false, true, t); }
bool ResolveMcUplowerinv2(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, true, t);
}
bool ResolveMcUplowerinv2drw(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, true, t);
}
bool ResolveMcUplowerinv2max(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, true, t);
}
bool ResolveMcUplowerinv2min(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcInv(om, df, id, false, true, t);
}

bool ResolveMcSubsecfai(Store om, uint32_t spanId, Text& text) {
  text.clear();
  const CSpan* span = SpanOf(om, spanId);
  if (span == nullptr) return false;
  // The stored value is multiplied by 1000 and shown without decimals, so 0.2 becomes "200". No
  // drawing settings are involved, hence no df parameter.
  text = dw::FormatFixedW(span->GetSubAttributeDouble(L"subsecfai", 0.0) * 1000.0, 0);
  return true;
}

// The min, drw and max forms compute the same depth. All of them need both settings objects,
// because the value is rounded by each in turn.
bool ResolveMcInpipedepthmin(Store om, Drawfig df, const CCalcfig* cf, uint32_t id, Text& t) {
  return PipeDepth(om, df, cf, id, t);
}
bool ResolveMcInpipedepthdrw(Store om, Drawfig df, const CCalcfig* cf, uint32_t id, Text& t) {
  return PipeDepth(om, df, cf, id, t);
}
bool ResolveMcInpipedepthmax(Store om, Drawfig df, const CCalcfig* cf, uint32_t id, Text& t) {
  return PipeDepth(om, df, cf, id, t);
}

// a and b must arrive in the order Step expects, since it reads uppercentinv from a and
// lowercentinv from b.
bool ResolveMcStepmin(Store om, Drawfig df, uint32_t a, uint32_t b, Text& t) { return Step(om, df, a, b, t); }
bool ResolveMcStepdrw(Store om, Drawfig df, uint32_t a, uint32_t b, Text& t) { return Step(om, df, a, b, t); }
bool ResolveMcStepmax(Store om, Drawfig df, uint32_t a, uint32_t b, Text& t) { return Step(om, df, a, b, t); }

// ---- nodes and manholes ----

bool ResolveMcMholeno(Store om, uint32_t nodeId, bool marked, Text& text) {
  if (!AttribText(om, kNode, nodeId, L"mholeno", text)) return false;
  if (marked) text = L"[M:MHOLENO]" + text;
  return true;
}
// Returns the code stored on the node without looking it up, so it can succeed where
// ResolveMcMhname fails for an unknown code.
bool ResolveMcMhcode(Store om, uint32_t id, Text& text) { return AttribText(om, kNode, id, L"manholecode", text); }
bool ResolveMcNcomment(Store om, uint32_t id, Text& text) { return AttribText(om, kNode, id, L"ndcommentf", text); }
bool ResolveMcMhname(Store om, uint32_t id, Text& text) { return ManholeText(om, id, L"mhname", text); }
bool ResolveMcMhmaker(Store om, uint32_t id, Text& text) { return ManholeText(om, id, L"mhmaker", text); }

// Sizes go through InUnit in every unit, metres included, so the drawing's rounding never applies
// to them and no df is needed.
bool ResolveMcMhHeightWidth(Store om, uint32_t nodeId, bool height, UNITMODE unit, Text& text) {
  text.clear();
  const CManHole* manhole = ManholeOf(om, nodeId);
  if (manhole == nullptr) return false;
  text = InUnit(manhole->GetSubAttributeDouble(height ? L"mhheight" : L"mhwidth", 0.0), unit);
  return true;
}
bool ResolveMcMhheightm(Store om, uint32_t id, Text& t) { return ResolveMcMhHeightWidth(om, id, true, UNITMODE_M, t); }
bool ResolveMcMhheightcm(Store om, uint32_t id, Text& t) {
  return ResolveMcMhHeightWidth(om, id, true, UNITMODE_CM, t);
}
bool ResolveMcMhheightmm(Store om, uint32_t id, Text& t) {
  return ResolveMcMhHeightWidth(om, id, true, UNITMODE_MM, t);
}
bool ResolveMcMhwidthm(Store om, uint32_t id, Text& t) { return ResolveMcMhHeightWidth(om, id, false, UNITMODE_M, t); }
bool ResolveMcMhwidthcm(Store om, uint32_t id, Text& t) {
  return ResolveMcMhHeightWidth(om, id, false, UNITMODE_CM, t);
}
bool ResolveMcMhwidthmm(Store om, uint32_t id, Text& t) {
  return ResolveMcMhHeightWidth(om, id, false, UNITMODE_MM, t);
}

bool ResolveMcMholedep(Store om, Drawfig df, uint32_t nodeId, UNITMODE unit, Text& text) {
  text.clear();
  // df is required for every unit, although only the metre form uses it.
  if (df == nullptr) return false;
  const CPipeObject* node = Record(om, kNode, nodeId);
  if (node == nullptr) return false;
  const double depth = node->GetSubAttributeDouble(L"mholedepth", 0.0);
  // Only metres take the drawing's rounding; the finer units show the depth as stored.
  text = unit == UNITMODE_M ? ByPair(*df, L"dfmdepthmode", L"dfmdepthfig", depth) : InUnit(depth, unit);
  return true;
}
bool ResolveMcMholedepth(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcMholedep(om, df, id, UNITMODE_M, t);
}
// A depth of 1.2346 is shown as "1235": InUnit scales it to 1234.6 and prints no decimals.
bool ResolveMcMholedepthmm(Store om, Drawfig df, uint32_t id, Text& t) {
  return ResolveMcMholedep(om, df, id, UNITMODE_MM, t);
}

}  // namespace xrcmacro
