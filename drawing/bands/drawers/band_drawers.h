#pragma once
// What the procedural band drawers offer beyond the band registry: the drawers that no band type
// reaches (timbering and construction items), the manhole-information macro, and the
// interval-length placeholder.
#include <cstdint>
#include <string>

class CDrawbeltdat;
class CObjectManager;
class CProfileDrawPage;

namespace dw::drawing {

// The timbering band: the name of the timbering kind over each interval between the timbering
// band texts of the spans ("dbttype" 3 or 13), the interval's length put into the name where it
// holds "[M:DLTXSECTIONLENG]". Non-zero when drawn. No band type dispatches to it.
int DrawBeltTimber(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);

// The construction-item bands, drawn as the timbering band is: construction methods ("dbttype" 1
// or 11, names "ecname"), retaining walls (2 or 12, "ername") and foundations (4 or 14, "fdname").
// A run of number 0 is not written but keeps its place among the row's texts. No band type
// dispatches to them (the pass answers types 28 to 31 with no drawer).
int DrawBeltExecution(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);
int DrawBeltRetain(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);
int DrawBeltFoundation(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);

// The route-distance band with code-zero manholes (an empty "manholecode" or "0") treated by the
// band's code-zero settings: vertically, the length of the route to the left at each route end
// (bands with horizontal data texts go to the plain horizontal drawer), or horizontally over
// each route's stretch. True when drawn. No band type dispatches to them.
bool DrawBeltRouteLen2(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);
bool DrawBeltRouteLenH2(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset);

// The manhole-information template expanded for a node: "[M:MHOLENO]", "[M:MHNAME]",
// "[M:MHCODE]", "[M:MHMAKER]", "[M:STATIONNO]" and "[M:NCOMMENT]" (in any case) take the node's
// values and its catalogue entry's; any other bracketed word is copied in upper case; a "["
// without a closing "]" copies the rest of the template as it stands. 0, with `text` empty, when
// the node does not exist.
int GetMholeInfoMacro(const CObjectManager* store, int32_t nodeId, const std::wstring& templ, std::wstring& text);

// The span-information template resolved for a span of the page's store ("[M:SCOMMENT]",
// "[M:SECNAME]", "[M:SECTEXT]", "[M:SECSIZE]"): 1 when resolved, 0 with `text` empty otherwise.
int GetSpanInfoMacro(const CProfileDrawPage& page, int32_t spanId, const std::wstring& templ, std::wstring& text);

// The catalogue name that a band text's number "dbttxnum" gives by the text's kind (1
// construction method "ecname", 2 retaining wall "ername", 3 timbering "tbname", 4 foundation
// "fdname"); empty when the catalogue has no item of that number or the kind is another.
std::wstring ItemNameOf(const CObjectManager& store, int kind, int number);
// The id of the catalogue item that number gives by the kind; 0 when there is none.
int32_t ItemIdOf(const CObjectManager& store, int kind, int number);

// The first "[M:DLTXSECTIONLENG]" of a text replaced by the length (metres) rounded to the digits
// by the mode; later ones and a text without one stay as they are.
std::wstring ReplaceSectionLength(const std::wstring& text, double length, int digits, int mode);

}  // namespace dw::drawing
