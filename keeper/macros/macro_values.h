#pragma once
// The macro value functions: one per macro key (or small group of keys), each computing the
// text of one quantity of one object straight from the store, without manager or resolver.
// `ResolveMcLadist` is "[M:LADIST]", `ResolveMcMhwidthcm` "[M:MHWIDTHCM]".
//
// Common contract: the text is emptied first; the result is false, with an empty text, for a
// null store, null settings that the function needs, an id of 0 or a missing record. Missing
// attributes read as an empty text or 0. Numbers of the drawing are rounded with
// zun_round_double by a pair of the drawing settings (mode, figure; both 0 when missing) and
// printed with the figure as decimals, halves away from zero, in the C locale:
//   slope length "dfspanlenmode"/"dfspanlenfig"    gradient "dfslmode"/"dfslfig"
//   levels       "dfphmode"/"dfphfig"              pipe depth "dfpdepthmode"/"dfpdepthfig"
//   manhole depth "dfmdepthmode"/"dfmdepthfig"     route distances "dfroutelenmode"/"dfroutelenfig"
// The marked form of a route number, manhole number or section name puts the key's own
// placeholder in front ("[M:MHOLENO]12"), which the drawing uses to find them again.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "records/base/object_types.h"
#include "records/kinds/record_classes.h"

class CObjectManager;

namespace xrcmacro {

// Output unit of manhole sizes and depths; any other value counts as millimetres.
enum UNITMODE : int32_t { UNITMODE_M = 0, UNITMODE_CM = 1, UNITMODE_MM = 2 };

using Text = std::wstring;
using Store = const CObjectManager*;
using Drawfig = const CDrawfig*;
using LayoutArray = std::vector<const CProfilelayout*>;
using LayoutList = std::list<CProfilelayout*>;

// ---- project and web ----
bool ResolveMcPrjname(Store om, uint32_t projectId, Text& text);
bool ResolveMcCityname(Store om, uint32_t projectId, Text& text);
bool ResolveMcCompany(Store om, uint32_t projectId, Text& text);
bool ResolveMcPersonname(Store om, uint32_t webId, Text& text);
bool ResolveMcAreaname1(Store om, uint32_t webId, Text& text);
bool ResolveMcAreaname2(Store om, uint32_t webId, Text& text);
bool ResolveMcSubareaname1(Store om, uint32_t webId, Text& text);
bool ResolveMcSubareaname2(Store om, uint32_t webId, Text& text);
// "outareaname", or the flow end name "wbendrname" when that is empty.
bool ResolveMcOutareaname(Store om, uint32_t webId, Text& text);
// The word of the web's disposal type (strings 750 to 755); another type shows its number.
bool ResolveMcDisposaltype(Store om, uint32_t webId, Text& text);

// ---- routes ----
// "routenum" (routeNumber) or "subnum"; marked: "[M:ROUTENUM]" + "rttype" + "rtattrib" + it.
bool ResolveMcRoutenum(Store om, uint32_t routeId, bool routeNumber, bool marked, Text& text);
bool ResolveMcRoutenum(Store om, uint32_t routeId, bool marked, Text& text);
bool ResolveMcSubnum(Store om, uint32_t routeId, bool marked, Text& text);
bool ResolveMcRcomment(Store om, uint32_t routeId, Text& text);
// The marked route number of the span's route.
bool ResolveMcInroutenum(Store om, uint32_t spanId, Text& text);
bool ResolveMcUproutenum(Store om, uint32_t spanId, Text& text);
bool ResolveMcUproutenumdrw(Store om, uint32_t spanId, Text& text);
bool ResolveMcUproutenummax(Store om, uint32_t spanId, Text& text);
bool ResolveMcUproutenummin(Store om, uint32_t spanId, Text& text);
bool ResolveMcLowroutenum(Store om, Drawfig df, uint32_t spanId, Text& text);

// ---- spans ----
bool ResolveMcSporder(Store om, uint32_t spanId, Text& text);
bool ResolveMcScomment(Store om, uint32_t spanId, Text& text);
bool ResolveMcSecdisp(Store om, uint32_t spanId, bool marked, Text& text);
bool ResolveMcUpsecdisp(Store om, uint32_t spanId, Text& text);
bool ResolveMcUpsecdispdrw(Store om, uint32_t spanId, Text& text);
bool ResolveMcUpsecdispmax(Store om, uint32_t spanId, Text& text);
bool ResolveMcUpsecdispmin(Store om, uint32_t spanId, Text& text);
// The settings are not read: null is accepted.
bool ResolveMcLowsecdisp(Store om, Drawfig df, uint32_t spanId, Text& text);
// The slope length of the store; false when it can't be had.
bool ResolveMcSlopedist(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcSpslant(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUpspslantdrw(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUpspslantmax(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUpspslantmin(Store om, Drawfig df, uint32_t spanId, Text& text);
// "uppercentinv" (upper) or "lowercentinv" by the level pair; signed always shows the sign
// ("%+.*f": "+1.50", "-1.50").
bool ResolveMcInv(Store om, Drawfig df, uint32_t spanId, bool upper, bool signed_, Text& text);
bool ResolveMcUpperinv(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcLowupperinv(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUpperinv2(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcLowupperinv2(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcLowerinv(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinv(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinvdrw(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinvmax(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinvmin(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcLowerinv2(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinv2(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinv2drw(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinv2max(Store om, Drawfig df, uint32_t spanId, Text& text);
bool ResolveMcUplowerinv2min(Store om, Drawfig df, uint32_t spanId, Text& text);
// "subsecfai" in millimetres, no decimals.
bool ResolveMcSubsecfai(Store om, uint32_t spanId, Text& text);
// "newgl" - "lowercentinv", rounded by the calculation's pipe-depth pair ("cfpdepthmode",
// "cfpdepthfig"), then by the drawing's.
bool ResolveMcInpipedepthmin(Store om, Drawfig df, const CCalcfig* cf, uint32_t spanId, Text& text);
bool ResolveMcInpipedepthdrw(Store om, Drawfig df, const CCalcfig* cf, uint32_t spanId, Text& text);
bool ResolveMcInpipedepthmax(Store om, Drawfig df, const CCalcfig* cf, uint32_t spanId, Text& text);
// "lowercentinv" of b - "uppercentinv" of a, by the level pair.
bool ResolveMcStepmin(Store om, Drawfig df, uint32_t spanA, uint32_t spanB, Text& text);
bool ResolveMcStepdrw(Store om, Drawfig df, uint32_t spanA, uint32_t spanB, Text& text);
bool ResolveMcStepmax(Store om, Drawfig df, uint32_t spanA, uint32_t spanB, Text& text);

// ---- nodes and manholes ----
bool ResolveMcMholeno(Store om, uint32_t nodeId, bool marked, Text& text);
bool ResolveMcMhcode(Store om, uint32_t nodeId, Text& text);
bool ResolveMcNcomment(Store om, uint32_t nodeId, Text& text);
// Of the manhole catalogue record of the node's "manholecode"; false without one.
bool ResolveMcMhname(Store om, uint32_t nodeId, Text& text);
bool ResolveMcMhmaker(Store om, uint32_t nodeId, Text& text);
// "mhheight" (height) or "mhwidth": "%.3f" in metres, else times 100 or 1000 without decimals.
bool ResolveMcMhHeightWidth(Store om, uint32_t nodeId, bool height, UNITMODE unit, Text& text);
bool ResolveMcMhheightm(Store om, uint32_t nodeId, Text& text);
bool ResolveMcMhheightcm(Store om, uint32_t nodeId, Text& text);
bool ResolveMcMhheightmm(Store om, uint32_t nodeId, Text& text);
bool ResolveMcMhwidthm(Store om, uint32_t nodeId, Text& text);
bool ResolveMcMhwidthcm(Store om, uint32_t nodeId, Text& text);
bool ResolveMcMhwidthmm(Store om, uint32_t nodeId, Text& text);
// "mholedepth": metres by the manhole-depth pair; centimetres or millimetres unrounded times
// 100 or 1000 without decimals (1.2345 at figure 2: 1.23, 123, 1235).
bool ResolveMcMholedep(Store om, Drawfig df, uint32_t nodeId, UNITMODE unit, Text& text);
bool ResolveMcMholedepth(Store om, Drawfig df, uint32_t nodeId, Text& text);
bool ResolveMcMholedepthmm(Store om, Drawfig df, uint32_t nodeId, Text& text);

// ---- out-texts of point objects ----
// The out-text of the record of kind 12, 13, 16, 21, 22, 41 or 83, with its section name
// after the first "[M:SECDISP]" (kind 22 has none); false for another kind or no record.
bool ResolveMcOuttext(Store om, objectdata::OBJECTTYPE kind, uint32_t objectId, Text& text);
bool ResolveMcArouttext(Store om, uint32_t id, Text& text);
bool ResolveMcAoouttext(Store om, uint32_t id, Text& text);
bool ResolveMcFxouttext(Store om, uint32_t id, Text& text);
bool ResolveMcMtouttext(Store om, uint32_t id, Text& text);
bool ResolveMcOutqouttext(Store om, uint32_t id, Text& text);
bool ResolveMcFoouttext(Store om, uint32_t id, Text& text);
// "ipouttext" with the name of the crossing facility or span after the first "[M:SECDISP]".
bool ResolveMcIpouttext(Store om, uint32_t intPosId, Text& text);
bool ResolveMcGlouttext(Store om, uint32_t glChangeId, Text& text);

// ---- house connections and vacuum joints (vacuum webs: disposal types 4 and 5) ----
bool ResolveMcLaouttext(Store om, uint32_t webId, uint32_t connectionId, Text& text);
bool ResolveMcLaunitnum(Store om, uint32_t webId, uint32_t connectionId, Text& text);
// The name of the last attachment box whose code is the connection unit's.
bool ResolveMcLaunitname(Store om, uint32_t webId, uint32_t connectionId, Text& text);
bool ResolveMcLadist(Store om, Drawfig df, uint32_t webId, uint32_t connectionId, Text& text);

// ---- page layouts and drawing formats ----
bool ResolveMcDrawpage(Store om, uint32_t layoutId, Text& text);
// The largest "ploutpage" of the group's (list's) layouts; false when it is 0 or less.
bool ResolveMcDrawpageall(Store om, uint32_t groupId, Text& text);
bool ResolveMcDrawpageall(Store om, const LayoutList& layouts, Text& text);
// The route numbers the layouts cover: "A3" or "A3~A5" per layout, joined with ",".
bool ResolveMcDrawnl(Store om, const LayoutArray& layouts, Text& text);
bool ResolveMcDrawnl(Store om, const LayoutList& layouts, Text& text);
// "dfdxacale" (horizontal) or "dfdyscale" with the format's "sclmkfig" decimals, unrounded.
bool ResolveMcDrawscale(Store om, uint32_t formatId, bool horizontal, Text& text);
bool ResolveMcDrawhscale(Store om, uint32_t formatId, Text& text);
bool ResolveMcDrawvscale(Store om, uint32_t formatId, Text& text);

// ---- node units, section valves, access holes ----
bool ResolveMcNuname(Store om, uint32_t nodeUnitId, Text& text);
bool ResolveMcNuheight(Store om, Drawfig df, uint32_t nodeUnitId, Text& text);
bool ResolveMcNuangle(Store om, Drawfig df, uint32_t nodeUnitId, Text& text);
bool ResolveMcSvname(Store om, uint32_t valveId, Text& text);
bool ResolveMcSvdist(Store om, Drawfig df, uint32_t valveId, Text& text);
bool ResolveMcOhname(Store om, uint32_t holeId, Text& text);
bool ResolveMcOhdist(Store om, Drawfig df, uint32_t holeId, Text& text);

}  // namespace xrcmacro
