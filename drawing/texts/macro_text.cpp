// Placeholders of drawing texts ("[M:KEY]") expanded for one context (web, route, span, node and
// one further object) into text segments: plain texts, and three special segments that the
// leaders draw with figures of their own: a route number ("[M:ROUTENUM]" + "rttype" digit +
// "rtattrib" digit + number), a section display ("[M:SECDISP]" + section-record name) and a
// manhole number ("[M:MHOLENO]" + number).
//
// The expansion keeps its own key set and formatting (rounding by the web's figure records,
// signs, segment rules); it calls no other resolver. The spans flowing into a span's upstream
// node are looked up through an index of the web built once per build, not by a scan of the
// store per text.
#include <algorithm>
#include <cwctype>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/key_rows.h"
#include "drawing/page/page_shared.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

namespace {

// These three strings serve twice: as keys looked for in a text, and as prefixes of the special
// segments written out. Special and plain segments share one list of strings, so the prefix is
// what tells them apart.
constexpr const wchar_t* kMcRouteNum = L"[M:ROUTENUM]";
constexpr const wchar_t* kMcSecDisp = L"[M:SECDISP]";
constexpr const wchar_t* kMcMholeNo = L"[M:MHOLENO]";

std::wstring McUpper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

// The search goes on at the place of the cut, where the next character now stands. The key must
// not be empty: an empty one is found at the same place again and again, and the loop would not
// end.
void McEraseAll(std::wstring& text, const std::wstring& key) {
  for (size_t at = text.find(key); at != std::wstring::npos; at = text.find(key, at)) text.erase(at, key.size());
}

// The search resumes behind the inserted text, so a replacement that itself contains the key is
// not expanded again and the loop ends.
void McReplaceAll(std::wstring& text, const std::wstring& key, const std::wstring& by) {
  for (size_t at = text.find(key); at != std::wstring::npos; at = text.find(key, at + by.size()))
    text.replace(at, key.size(), by);
}

// Catalogue sizes of a manhole: attribute and factor (1: metres with three decimals).
const std::unordered_map<std::wstring, std::pair<const wchar_t*, double>> kMcManholeSizes = {
    {L"[M:MHHEIGHTM]", {L"mhheight", 1}},   {L"[M:MHHEIGHTMM]", {L"mhheight", 1000}},
    {L"[M:MHHEIGHTCM]", {L"mhheight", 100}}, {L"[M:MHWIDTHM]", {L"mhwidth", 1}},
    {L"[M:MHWIDTHMM]", {L"mhwidth", 1000}},  {L"[M:MHWIDTHCM]", {L"mhwidth", 100}},
};

}  // namespace

// The spans of one web by their lower node (the store's map: route by route, each route's spans
// in order), built once per web while the store does not grow; kept from page to page inside a
// page run. Held as one row of (lower node, span) sorted by the node, each node's spans in the
// map's order: the map itself (a hashed node and a list of its own for every manhole) held about
// 66 bytes a span on a long web, where the row holds 8.
struct CProfileDrawPage::MacroFlowIndex {
  // Store, web and next object id together are the key under which the index counts as current.
  // The store pointer is kept for comparison and is not owned.
  const CObjectManager* store = nullptr;
  int32_t web = 0;
  int32_t nextId = 0;
  dw::CKeyRows<int32_t, int32_t> byLowerNode;
};

// Finds the spans whose lower node is the upper node of the given span: for a span from node 7 to
// node 8 it returns the spans that end in node 7, in the order of the index. With no such span the
// list is empty. The first call for a web pays for building the index, later ones for a lookup.
dw::IdList CProfileDrawPage::FlowInSpans(int32_t webId, const CSpan& span) {
  if (!m_macroFlow || m_macroFlow->store != m_store || m_macroFlow->web != webId ||
      m_macroFlow->nextId != m_store->GetNextObjectId()) {
    // A new index object replaces the old one instead of being refilled, so anyone still sharing
    // the old pointer keeps unchanged rows.
    m_macroFlow = std::make_shared<MacroFlowIndex>();
    m_macroFlow->store = m_store, m_macroFlow->web = webId, m_macroFlow->nextId = m_store->GetNextObjectId();
    // The order of the store's map by lower node (CObjectManager::CreateMapLowNodeSpan): route
    // by route in store order, each route's spans in store order. Read straight into the row:
    // the map, made and freed here, left its many small blocks behind as holes in the heap.
    auto& row = m_macroFlow->byLowerNode;
    const CObjectManager& store = *m_store;
    const dw::IdList routes = dw::graph::RoutesOfWeb(store.GetRouteDb(), webId);
    // Counted in a first pass, so that room for the rows is asked for once and not while they are
    // added.
    std::size_t count = 0;
    for (int32_t routeId : routes) count += store.GetSpanDb().RecordsReferencing(dw::kSpanRoute, routeId).size();
    row.Reserve(count);
    for (int32_t routeId : routes)
      for (const dw::CReferenceIndex::Entry& entry : store.GetSpanDb().RecordsReferencing(dw::kSpanRoute, routeId))
        row.Add(dw::graph::RefId(static_cast<const CSpan*>(entry.record)->GetLowerNodeId()), entry.id);
    // Sealed by the node alone, stably: each node's spans stay in that order.
    row.Seal();
  }
  // The rows must be sealed before they are asked by node. The pair marks a half-open range, and
  // its two ends are equal when nothing flows in.
  const auto [first, last] = m_macroFlow->byLowerNode.Of(static_cast<int32_t>(span.GetUpperNodeId()));
  dw::IdList spans;
  for (auto at = first; at != last; ++at) spans.push_back(at->second);
  return spans;
}

// Expands one text and appends its segments to out; returns 1, or 0 when the context cannot be
// read or a key fails. The figure and span records are gathered first, then the lambdas that
// format them, and the loop at the end walks the text and hands each bracketed key to expand. On
// 0, out may already hold segments of the keys before the failing one, so a caller has to discard
// them.
int CProfileDrawPage::GetMacroText2(const std::wstring& text, std::vector<std::wstring>& out, const CProfilelayout* row,
                                    int32_t webId, int32_t routeId, int32_t spanId, int32_t nodeId, int kind,
                                    int32_t objectId) {
  if (kind < 0 || kind > 9) return 0;
  // The further object is filed under its kind, so at most one entry is nonzero. A key that reads
  // another kind finds 0 and adds nothing. Kind 0 is read by no key and serves calls without a
  // further object.
  int32_t objects[10] = {};
  objects[kind] = objectId;
  int32_t projectId = 0;
  if (m_store == nullptr || !m_store->GetProjectId(projectId)) return 0;
  const CWeb* web = webId != 0 ? m_store->GetWebObjectOriginal(webId) : nullptr;
  if (webId != 0) {
    // The web's first drawing and calculation figure records supply the digits and rounding modes
    // for the numbers below. Without both of them no number could be formatted as the web demands,
    // so the expansion fails.
    dw::IdList draw, calc;
    if (!m_store->GetDrawfigIdList(webId, draw) || draw.empty()) return 0;
    if (!m_store->GetCalcfigIdList(webId, calc) || calc.empty()) return 0;
    m_pDrawfig = m_store->GetDrawfigObjectOriginal(draw.front());
    m_pCalcfig = m_store->GetCalcfigObjectOriginal(calc.front());
  }
  const CSpan* span = spanId != 0 ? m_store->GetSpanObjectOriginal(spanId) : nullptr;
  const CSpan *low = nullptr, *high = nullptr;
  // Only the keys of the spans flowing in ask for them.
  const std::wstring keys = McUpper(text);
  // Spares texts without such keys the lookup and a possible build of the index. A new key that
  // uses low, high or drawn must begin with one of these three prefixes or be added here,
  // otherwise the spans flowing in stay null for it. The first prefix also matches "[M:UPPERINV]",
  // which merely costs a lookup.
  const bool upKeys = keys.find(L"[M:UP") != std::wstring::npos || keys.find(L"[M:INPIPEDEPTH") != std::wstring::npos ||
                      keys.find(L"[M:STEP") != std::wstring::npos;
  if (upKeys && webId != 0 && span != nullptr) {
    for (int32_t id : FlowInSpans(webId, *span)) {
      const CSpan* s = m_store->GetSpanObjectOriginal(id);
      if (s == nullptr) continue;
      const double inv = s->GetSubAttributeDouble(L"lowercentinv", 0);
      // Strict comparisons keep the first of equal spans. With lower inverts 10.20, 10.05 and
      // 10.20, low becomes the second span and high the first. A single span flowing in is both.
      if (low == nullptr || inv < low->GetSubAttributeDouble(L"lowercentinv", 0)) low = s;
      if (high == nullptr || inv > high->GetSubAttributeDouble(L"lowercentinv", 0)) high = s;
    }
  }
  const CSpan* kind9 = objects[9] != 0 ? m_store->GetSpanObjectOriginal(objects[9]) : nullptr;
  // A given object 9 decides the DRW keys even if its record is not found; they then stay empty
  // and do not fall back to the lowest span.
  const CSpan* drawn = objects[9] != 0 ? kind9 : low;
  const CSpan* lower = nullptr;
  if (spanId != 0) {
    int32_t lowerId = 0;
    if (m_store->GetLowerSpan(spanId, lowerId)) lower = m_store->GetSpanObjectOriginal(lowerId);
    // Takes the addresses of the same two members, so figure records it delivers for the span take
    // the place of the web's set above. This must stay ahead of the formatting, which reads the
    // members at the time of use.
    if (!GetDrawFig(m_store, spanId, &m_pDrawfig, &m_pCalcfig)) return 0;
  }
  const int disposal = web ? web->GetDisposalType() : -1;
  const bool vacuum = disposal == 4 || disposal == 5;
  const CNodeunit* unit = nullptr;
  const CSecvalve* valve = nullptr;
  const COhaul* ohaul = nullptr;
  // For these two disposal types the node id may instead be that of a node unit, a section valve
  // or an ohaul, tried in this order. A unit leads on to its own node, so node keys still work.
  // The other two have no node here, and the 0 leaves node keys empty. An id that matches none of
  // them stays a node id.
  if (vacuum && nodeId != 0) {
    if ((unit = m_store->GetNodeunitObjectOriginal(nodeId)) != nullptr) {
      nodeId = static_cast<int32_t>(unit->GetNodeId());
    } else if ((valve = m_store->GetSecvalveObjectOriginal(nodeId)) != nullptr) {
      nodeId = 0;
    } else if ((ohaul = m_store->GetOhaulObjectOriginal(nodeId)) != nullptr) {
      nodeId = 0;
    }
  }
  const CRoute* route = routeId != 0 ? m_store->GetRouteObjectOriginal(routeId) : nullptr;
  const CNode* node = nodeId != 0 ? m_store->GetNodeObjectOriginal(nodeId) : nullptr;
  const CProject* project = m_store->GetProjectObjectOriginal();

  auto figInt = [&](const wchar_t* key) {
    // The first letter of the key chooses the record: "cfpdepthfig" is read from the calculation
    // figures, "dfphfig" from the drawing figures. A missing record gives 0.
    const CPipeObject* record = key[0] == L'c' ? static_cast<const CPipeObject*>(m_pCalcfig)
                                               : static_cast<const CPipeObject*>(m_pDrawfig);
    return record ? record->GetSubAttributeInt(key, 0) : 0;
  };
  auto rounded = [&](double value, const wchar_t* figKey, const wchar_t* modeKey, bool sign) {
    const int digits = figInt(figKey);
    // The value is rounded by the mode of the figure record before it is printed, so the mode and
    // not the print format settles the last digit. With two digits, 1.5 becomes "1.50", or "+1.50"
    // with the sign.
    return dw::FormatW(sign ? L"%+.*f" : L"%.*f", digits, FRoundCol(value, digits, figInt(modeKey)));
  };
  auto attr = [](const CPipeObject* record, const wchar_t* key) {
    // A missing record gives an empty text, so its keys vanish from the result instead of failing
    // the expansion.
    return record ? record->GetSubAttribute(key) : std::wstring();
  };
  auto routeOf = [&](const CSpan* s) {
    return s ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(s->GetRouteId())) : nullptr;
  };
  auto manhole = [&]() -> const CManHole* {
    if (node == nullptr) return nullptr;
    // The node names its manhole by catalogue code, not by id, so the code is first turned into an
    // id; 0 means that there is no such entry.
    const uint32_t id = m_store->GetManHoleId(node->GetSubAttribute(L"manholecode"));
    return id != 0 ? m_store->GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
  };

  std::wstring acc;
  auto flush = [&] {
    // Neighbouring plain parts gather in acc and leave as one segment. It has to be emptied before
    // a special segment is added, or the order of the text would be lost: "No. [M:MHOLENO] x" with
    // number 12 gives "No. ", "[M:MHOLENO]12" and " x".
    if (!acc.empty()) out.push_back(acc), acc.clear();
  };
  auto special = [&](const std::wstring& segment) {
    flush();
    out.push_back(segment);
  };
  auto routeSegment = [&](const CRoute* r, const wchar_t* numberKey) {
    if (r == nullptr) return;
    // Type 1, attribute 2 and number "5" give "[M:ROUTENUM]125". Nothing separates the parts, so
    // type and attribute must be one digit each. A sub number goes out under the same prefix.
    special(dw::FormatW(L"%ls%d%d%ls", kMcRouteNum, r->GetSubAttributeInt(L"rttype", 0), r->GetSubAttributeInt(L"rtattrib", 0),
                        r->GetSubAttribute(numberKey).c_str()));
  };
  auto sectionSegment = [&](const CSpan* s) {
    // A span without a section name still yields a segment, made of the prefix alone; a missing
    // span yields none.
    if (s != nullptr) special(kMcSecDisp + s->GetSubAttribute(L"spsecrecname"));
  };
  // An object's own text, copied as stored; a section display inside it becomes its own segment.
  auto objectText = [&](std::wstring t, const std::wstring& section, bool split, bool lateral) {
    // Stored texts do not pass through the key loop below, so its replacements for this output are
    // repeated here. They come before the split, because a replaced "[M:SECSIZE]" must be found
    // there as a section display.
    if (m_bVPipeOut && split) {
      McEraseAll(t, L"[M:SECTX]");
      McEraseAll(t, L"[M:SECMARK]");
      McReplaceAll(t, L"[M:SECSIZE]", kMcSecDisp);
      if (lateral)
        for (const wchar_t* key : {L"[M:LADIST]", L"[M:LAUSER]", L"[M:LAUSERALL]"}) McEraseAll(t, key);
    }
    const size_t at = split ? t.find(kMcSecDisp) : std::wstring::npos;
    if (at == std::wstring::npos) {
      acc += t;
      return;
    }
    flush();
    // "A[M:SECDISP]B" with section "S1" becomes "A", "[M:SECDISP]S1" and "B". The split is made at
    // the first display; what follows it is one segment of its own, and text added later starts
    // another.
    if (at > 0) out.push_back(t.substr(0, at));
    out.push_back(kMcSecDisp + section);
    // 11 is the length of "[M:SECDISP]" and has to change with it.
    if (at + 11 < t.size()) out.push_back(t.substr(at + 11));
  };
  auto object = [&](int k) { return objects[k]; };

  // Each key's value, added to the accumulator or as a segment; false fails the expansion.
  auto expand = [&](const std::wstring& key) -> bool {
    const CSpan *up = nullptr;
    const wchar_t* which = nullptr;
    auto variant = [&](const std::wstring& stem, std::initializer_list<const wchar_t*> lowKeys) -> bool {
      // Splits a key into stem and ending, and on a match sets up to the span meant by the ending.
      // "[M:UPLOWERINVMAX]" leaves "MAX]" and picks the highest span. "[M:UPLOWERINV2MAX]" leaves
      // "2MAX]" under that stem, is refused, and is matched by the later branch with the longer
      // stem. A bare "]" is refused too, which is why branches with a plain form test it
      // themselves and set up to low.
      if (key.rfind(stem, 0) != 0) return false;
      const std::wstring tail = key.substr(stem.size());
      for (const wchar_t* k : lowKeys)
        if (tail == k) return up = low, which = k, true;
      if (tail == L"MAX]") return up = high, which = L"MAX]", true;
      if (tail == L"DRW]") return up = drawn, which = L"DRW]", true;
      return false;
    };
    if (key == L"[M:PRJNAME]" || key == L"[M:CITYNAME]" || key == L"[M:COMPANY]") {
      acc += attr(project, key == L"[M:PRJNAME]" ? L"prjname" : key == L"[M:CITYNAME]" ? L"cityname" : L"company");
    } else if (key == L"[M:PERSONNAME]") {
      acc += attr(web, L"personname");
    } else if (key == L"[M:AREANAME1]" || key == L"[M:AREANAME2]") {
      acc += attr(web, key == L"[M:AREANAME1]" ? L"areaname1" : L"areaname2");
    } else if (key == L"[M:SUBAREANAME1]" || key == L"[M:SUBAREANAME2]") {
      acc += attr(web, key == L"[M:SUBAREANAME1]" ? L"subareaname1" : L"subareaname2");
    } else if (key == L"[M:OUTAREANAME]") {
      const std::wstring name = attr(web, L"outareaname");
      acc += name.empty() ? attr(web, L"wbendrname") : name;
    } else if (key == L"[M:DISPOSALTYPE]") {
      // The names lie in string order from 174, so type 2 loads 176. Other types, and the -1 of a
      // missing web, add nothing.
      if (disposal >= 0 && disposal <= 3) acc += dw::drawing::LoadDrawingString(174 + static_cast<uint32_t>(disposal));
    } else if (key == L"[M:ROUTENUM]" || key == L"[M:SUBNUM]") {
      routeSegment(route, key == L"[M:ROUTENUM]" ? L"routenum" : L"subnum");
    } else if (key == L"[M:SPORDER]") {
      acc += attr(span, L"spno");
    } else if (key == L"[M:SECDISP]") {
      sectionSegment(span);
    } else if (key == L"[M:SPSLANT]") {
      if (span && m_pDrawfig) acc += dw::drawing::get_span_slant_text(m_store, *m_pDrawfig, spanId);
    } else if (variant(L"[M:UPSPSLANT", {L"MIN]"})) {
      if (up && m_pDrawfig) acc += dw::drawing::get_span_slant_text(m_store, *m_pDrawfig, static_cast<int32_t>(up->GetObjectId()));
    } else if (key == L"[M:UPPERINV]" || key == L"[M:UPPERINV2]" || key == L"[M:LOWERINV]" || key == L"[M:LOWERINV2]") {
      // A manhole's own invert is the span's end at that manhole: the upper end, except at the
      // manhole a line ends in, whose text is made with the last span, which flows into it.
      const bool atEnd = span && nodeId != 0 && static_cast<int32_t>(span->GetLowerNodeId()) == nodeId;
      // The end rule touches the UPPER keys alone; the LOWER keys read the lower end in either
      // case. The forms ending in "INV2]" print the sign as well.
      const bool upper = key.rfind(L"[M:UPPER", 0) == 0 && !atEnd, sign = key.find(L"INV2]") != std::wstring::npos;
      if (span) acc += rounded(span->GetSubAttributeDouble(upper ? L"uppercentinv" : L"lowercentinv", 0), L"dfphfig", L"dfphmode", sign);
    } else if (key == L"[M:SUBSECFAI]") {
      if (kind9) acc += dw::FormatW(L"%.0f", kind9->GetSubAttributeDouble(L"subsecfai", 0) * 1000);
    } else if (key == L"[M:SUBSECDROP]") {
      if (kind9) {
        CSpanCale cale;
        // One of the two places where a key fails the whole text; the other is an unreadable
        // layout list for "[M:DRAWPAGEALL]".
        if (cale.SpanCaleInit(m_store, nullptr, static_cast<int32_t>(kind9->GetObjectId()), false, false) == 0) return false;
        acc += rounded(cale.getLowerStep(true), L"dfsubhfig", L"dfsubhmode", false);
      }
    } else if (key == L"[M:INROUTENUM]") {
      routeSegment(routeOf(kind9), L"routenum");
    } else if (key == L"[M:UPROUTENUM]" || variant(L"[M:UPROUTENUM", {L"MIN]"})) {
      if (key == L"[M:UPROUTENUM]") up = low;
      routeSegment(routeOf(up), L"routenum");
    } else if (key == L"[M:UPSECDISP]" || variant(L"[M:UPSECDISP", {L"MIN]"})) {
      if (key == L"[M:UPSECDISP]") up = low;
      sectionSegment(up);
    } else if (key == L"[M:UPLOWERINV]" || variant(L"[M:UPLOWERINV", {L"MIN]"})) {
      if (key == L"[M:UPLOWERINV]") up = low;
      if (up) acc += rounded(up->GetSubAttributeDouble(L"lowercentinv", 0), L"dfphfig", L"dfphmode", false);
    } else if (key == L"[M:UPLOWERINV2]" || variant(L"[M:UPLOWERINV2", {L"MIN]"})) {
      if (key == L"[M:UPLOWERINV2]") up = low;
      if (up) acc += rounded(up->GetSubAttributeDouble(L"lowercentinv", 0), L"dfphfig", L"dfphmode", true);
    } else if (variant(L"[M:INPIPEDEPTH", {L"MIN]"})) {
      if (up && span) {
        const double depth = span->GetSubAttributeDouble(L"newgl", 0) - up->GetSubAttributeDouble(L"lowercentinv", 0);
        // Rounded twice on purpose of the two records: first with the calculation figures, then
        // with the drawing figures. Under half-up modes, 2.446 with two and then one digit gives
        // 2.45 and 2.5, where a single rounding would give 2.4.
        const double first = FRoundCol(depth, figInt(L"cfpdepthfig"), figInt(L"cfpdepthmode"));
        acc += rounded(first, L"dfpdepthfig", L"dfpdepthmode", false);
      }
    } else if (variant(L"[M:STEP", {L"MIN]"})) {
      // Positive when the incoming span arrives above the start of this one: 5.30 against 5.25 is
      // a step of 0.05.
      if (up && span)
        acc += rounded(up->GetSubAttributeDouble(L"lowercentinv", 0) - span->GetSubAttributeDouble(L"uppercentinv", 0),
                       L"dfphfig", L"dfphmode", false);
    } else if (key == L"[M:LOWROUTENUM]") {
      routeSegment(routeOf(lower), L"routenum");
    } else if (key == L"[M:LOWSECDISP]") {
      sectionSegment(lower);
    } else if (key == L"[M:LOWUPPERINV]" || key == L"[M:LOWUPPERINV2]") {
      if (lower) acc += rounded(lower->GetSubAttributeDouble(L"uppercentinv", 0), L"dfphfig", L"dfphmode", key == L"[M:LOWUPPERINV2]");
    } else if (key == L"[M:MHOLENO]") {
      if (node) special(kMcMholeNo + node->GetSubAttribute(L"mholeno"));
    } else if (key == L"[M:MHCODE]") {
      acc += attr(node, L"manholecode");
    } else if (key == L"[M:MHNAME]" || key == L"[M:MHMAKER]") {
      acc += attr(manhole(), key == L"[M:MHNAME]" ? L"mhname" : L"mhmaker");
    } else if (const auto size = kMcManholeSizes.find(key); size != kMcManholeSizes.end()) {
      if (const CManHole* m = manhole()) {
        const double v = m->GetSubAttributeDouble(size->second.first, 0);
        const double factor = size->second.second;
        // A stored height of 0.9 prints as "0.900" in metres, "90" in centimetres and "900" in
        // millimetres. The figure records play no part in these sizes.
        acc += factor == 1 ? dw::FormatW(L"%.3f", v) : dw::FormatW(L"%.0f", v * factor);
      }
    } else if (key == L"[M:MHOLEDEPTH]") {
      if (node) acc += rounded(node->GetSubAttributeDouble(L"mholedepth", 0), L"dfmdepthfig", L"dfmdepthmode", false);
    } else if (key == L"[M:MHOLEDEPTHMM]") {
      if (node) acc += dw::FormatW(L"%.0f", node->GetSubAttributeDouble(L"mholedepth", 0) * 1000);
    } else if (key == L"[M:STATIONNO]") {
      // A given object of kind 5 takes precedence over the node, even when its record is not
      // found.
      if (object(5) != 0)
        acc += attr(m_store->GetGlChangeObjectOriginal(object(5)), L"glstationno");
      else
        acc += attr(node, L"ndstationno");
    } else if (key == L"[M:AROUTTEXT]") {
      if (const auto* r = object(1) ? m_store->GetAreaInqObjectOriginal(object(1)) : nullptr)
        objectText(r->GetSubAttribute(L"arouttext"), r->GetSubAttribute(L"arsecrecname"), true, false);
    } else if (key == L"[M:FXOUTTEXT]") {
      if (const auto* r = object(2) ? m_store->GetFixInqObjectOriginal(object(2)) : nullptr)
        objectText(r->GetSubAttribute(L"fxouttext"), r->GetSubAttribute(L"fxsecrecname"), true, false);
    } else if (key == L"[M:MTOUTTEXT]") {
      if (const auto* r = object(3) ? m_store->GetMountInqObjectOriginal(object(3)) : nullptr)
        objectText(r->GetSubAttribute(L"mtouttext"), L"", false, false);
    } else if (key == L"[M:AOOUTTEXT]") {
      if (const auto* r = object(7) ? m_store->GetAreaOutqObjectOriginal(object(7)) : nullptr)
        objectText(r->GetSubAttribute(L"aoouttext"), r->GetSubAttribute(L"aosecrec"), true, false);
    } else if (key == L"[M:FOOUTTEXT]" || key == L"[M:OUTQOUTTEXT]") {
      if (const auto* r = object(8) ? m_store->GetOutqObjectOriginal(object(8)) : nullptr)
        objectText(r->GetSubAttribute(L"oqouttext"), r->GetSubAttribute(L"oqsecrecname"), true, false);
    } else if (key == L"[M:IPOUTTEXT]") {
      if (const auto* r = object(4) ? m_store->GetIntPosObjectOriginal(object(4)) : nullptr) {
        std::wstring section;
        // The second object of the crossing is tried as an inters record first and as a span after
        // that. For an inters record, a zero result of the section lookup by "inwidth" switches to
        // "danmencode". If neither record exists, the section display stays without a name.
        if (const CInters* inters = m_store->GetIntersObjectOriginal(static_cast<int32_t>(r->GetObj2Id()))) {
          section = inters->GetSubAttribute(L"inwidth");
          std::wstring element;
          if (m_store->GetSectRecId(section, element, nullptr) == 0) section = inters->GetSubAttribute(L"danmencode");
        } else if (const CSpan* s = m_store->GetSpanObjectOriginal(static_cast<int32_t>(r->GetObj2Id()))) {
          section = s->GetSubAttribute(L"spsecrecname");
        }
        objectText(r->GetSubAttribute(L"ipouttext"), section, true, false);
      }
    } else if (key == L"[M:GLOUTTEXT]") {
      if (const auto* r = object(5) ? m_store->GetGlChangeObjectOriginal(object(5)) : nullptr)
        objectText(r->GetSubAttribute(L"glouttext"), L"", false, false);
    } else if (key == L"[M:LAOUTTEXT]") {
      if (object(6) != 0) {
        if (vacuum) {
          if (const auto* r = m_store->GetVjointObjectOriginal(object(6)))
            objectText(r->GetSubAttribute(L"vjouttext"), r->GetSubAttribute(L"vjsecrecname"), true, false);
        } else if (const auto* r = m_store->GetLateralObjectOriginal(object(6))) {
          objectText(r->GetSubAttribute(L"laouttext"), r->GetSubAttribute(L"lasecrecname"), true, true);
        }
      }
    } else if (key == L"[M:LADIST]") {
      if (object(6) != 0) {
        // Both record types are cast to their common base, since the two arms of the conditional
        // need one type.
        const CPipeObject* r = vacuum ? static_cast<const CPipeObject*>(m_store->GetVjointObjectOriginal(object(6)))
                                      : static_cast<const CPipeObject*>(m_store->GetLateralObjectOriginal(object(6)));
        if (r)
          acc += rounded(r->GetSubAttributeDouble(vacuum ? L"vjindist" : L"laindist", 0), L"dfroutelenfig",
                         L"dfroutelenmode", false);
      }
    } else if (key == L"[M:LAUNITNUM]" || key == L"[M:LAUNITNAME]") {
      if (object(6) != 0) {
        const bool name = key == L"[M:LAUNITNAME]";
        if (vacuum) {
          const CVjoint* joint = m_store->GetVjointObjectOriginal(object(6));
          const CVacunit* vu = joint ? m_store->GetVacunitObjectOriginal(joint->GetSubAttributeInt(L"vjinletid", 0)) : nullptr;
          if (vu && !name) acc += vu->GetSubAttribute(L"vunum");
          dw::RecordPtrList<const CAttBoxvu> boxes;
          if (vu && name && m_store->GetAttBoxvuObjectList(boxes)) {
            std::wstring found;
            // The loop runs through the whole list, so the last box with the unit's code supplies
            // the name; without a match nothing is added.
            for (const CAttBoxvu* box : boxes)
              if (box->GetSubAttribute(L"abcodevu2") == vu->GetSubAttribute(L"vucode")) found = box->GetSubAttribute(L"abnamevu");
            acc += found;
          }
        } else {
          const CLateral* lateral = m_store->GetLateralObjectOriginal(object(6));
          const CLaunit* lu = lateral ? m_store->GetLaunitObjectOriginal(lateral->GetSubAttributeInt(L"launitid", 0)) : nullptr;
          if (lu && !name) acc += lu->GetSubAttribute(L"lunum");
          dw::RecordPtrList<const CAttBox> boxes;
          if (lu && name && m_store->GetAttBoxObjectList(boxes)) {
            std::wstring found;
            for (const CAttBox* box : boxes)
              if (box->GetSubAttribute(L"abcode2") == lu->GetSubAttribute(L"lucode")) found = box->GetSubAttribute(L"abname");
            acc += found;
          }
        }
      }
    } else if (key == L"[M:DRAWPAGE]") {
      if (row) acc += dw::FormatW(L"%d", row->GetSubAttributeInt(L"ploutpage", 0));
    } else if (key == L"[M:DRAWPAGEALL]") {
      if (m_lProfilearangId != 0) {
        dw::IdList rows;
        if (!m_store->GetProfilelayoutIdList(m_lProfilearangId, rows)) return false;
        // The highest page number is wanted, not the count of rows: rows on pages 1, 2, 2 and 3
        // give "3".
        int most = 0;
        for (int32_t id : rows)
          if (const CProfilelayout* r = m_store->GetProfilelayoutObjectOriginal(id))
            most = std::max(most, r->GetSubAttributeInt(L"ploutpage", 0));
        acc += dw::FormatW(L"%d", most);
      }
    } else if (key == L"[M:DRAWNL]") {
      std::wstring joined;
      for (const CProfilelayout* r : m_listLayout) {
        auto number = [&](const wchar_t* spanKey) {
          const CRoute* rt = routeOf(m_store->GetSpanObjectOriginal(r->GetSubAttributeInt(spanKey, 0)));
          return std::make_pair(rt, attr(rt, L"routenum"));
        };
        const auto [startRoute, startNum] = number(L"ploutstspid");
        const auto [endRoute, endNum] = number(L"ploutendspid");
        std::wstring entry = startNum;
        // A row that starts and ends in the same route shows one number, otherwise both with
        // string 186 between them. Routes are compared by record, not by number. Rows without any
        // number add no comma, so rows 1 to 1 and 2 to 3 give "1,2", the string, and "3".
        if (startRoute != endRoute) entry += dw::drawing::LoadDrawingString(186) + endNum;
        if (!entry.empty() && !joined.empty()) joined += L",";
        joined += entry;
      }
      acc += joined;
    } else if (key == L"[M:DRAWHSCALE]" || key == L"[M:DRAWVSCALE]") {
      if (const CDrawformdat* f = GetFormat())
        acc += dw::FormatW(L"%.*f", f->GetSubAttributeInt(L"sclmkfig", 0),
                           f->GetSubAttributeDouble(key == L"[M:DRAWHSCALE]" ? L"dfdxacale" : L"dfdyscale", 0));
    } else if (key == L"[M:NUNAME]") {
      // The unit, valve and ohaul are looked up for the vacuum disposal types alone, so for other
      // webs these keys expand to nothing.
      acc += attr(unit, L"nuname");
    } else if (key == L"[M:NUHEIGHT]" || key == L"[M:NUANGLE]") {
      if (unit) acc += rounded(unit->GetSubAttributeDouble(key == L"[M:NUHEIGHT]" ? L"nuhi" : L"nuangle", 0), L"dfphfig", L"dfphmode", false);
    } else if (key == L"[M:SVNAME]") {
      acc += attr(valve, L"svname");
    } else if (key == L"[M:SVDIST]") {
      if (valve) acc += rounded(valve->GetSubAttributeDouble(L"svdist", 0), L"dfroutelenfig", L"dfroutelenmode", false);
    } else if (key == L"[M:OHNAME]") {
      acc += attr(ohaul, L"ohname");
    } else if (key == L"[M:OHDIST]") {
      if (ohaul) acc += rounded(ohaul->GetSubAttributeDouble(L"ohdist", 0), L"dfroutelenfig", L"dfroutelenmode", false);
    } else if (key == L"[M:RCOMMENT]") {
      acc += attr(route, L"rtcomment");
    } else if (key == L"[M:SCOMMENT]") {
      acc += attr(span, L"spcommentf");
    } else if (key == L"[M:NCOMMENT]") {
      acc += attr(node, L"ndcommentf");
    } else {
      // Brackets that name no known key stay in the text, in the capitals the loop gave them.
      acc += key;
    }
    return true;
  };

  size_t pos = 0;
  for (;;) {
    const size_t open = text.find(L'[', pos);
    if (open == std::wstring::npos) {
      acc += text.substr(pos);
      break;
    }
    // In "a[M:SPORDER]b" the bracket opens at 1 and closes at 11, and the scan resumes at 12. It
    // moves through the source text and not the result, so brackets inside an expanded value are
    // not expanded again. An opening bracket without a closing one is copied with the rest.
    acc += text.substr(pos, open - pos);
    const size_t close = text.find(L']', open);
    if (close == std::wstring::npos) {
      acc += text.substr(open);
      break;
    }
    std::wstring key = McUpper(text.substr(open, close - open + 1));
    pos = close + 1;
    if (m_bVPipeOut) {
      if (key == L"[M:SECTX]" || key == L"[M:SECMARK]") continue;
      if (key == L"[M:SECSIZE]") key = kMcSecDisp;
    }
    if (!expand(key)) return 0;
  }
  // Hands over the plain text behind the last special segment. An empty text ends here with no
  // segment and still counts as a success.
  flush();
  return 1;
}

int CProfileDrawPage::GetMacroZUDText2(const std::wstring& text, std::list<ZUDText>& out, const CProfilelayout* row,
                                       int32_t webId, int32_t routeId, int32_t spanId, int32_t nodeId, int kind,
                                       int32_t objectId) {
  // Collected in a local list first, so a failed expansion leaves the caller's list as it was.
  std::vector<std::wstring> segments;
  if (GetMacroText2(text, segments, row, webId, routeId, spanId, nodeId, kind, objectId) == 0) return 0;
  for (const std::wstring& segment : segments) {
    ZUDText item;
    item.SetText(segment);
    out.push_back(item);
  }
  return 1;
}

bool CProfileDrawPage::ResolveMacro(CProfileMholeLeader* leader, const std::wstring& text, const CProfilelayout* row,
                                    int32_t webId, int32_t routeId, int32_t spanId, int32_t nodeId, int kind,
                                    int32_t objectId) {
  auto group = std::make_unique<CProfileMholeLeader::TextList>();
  if (GetMacroZUDText2(text, *group, row, webId, routeId, spanId, nodeId, kind, objectId) == 0) return false;
  // The leader takes ownership of the group. An expansion to nothing adds no group but succeeds,
  // so true does not mean that the leader received text.
  if (!group->empty()) leader->AddOutTextList2(std::move(group));
  return true;
}

bool CProfileDrawPage::ResolveNodeunitMacro(const dw::IdList& units, CProfileMholeLeader* leader,
                                            const std::wstring& text, const CProfilelayout* row, int32_t webId,
                                            int32_t routeId, int32_t spanId) {
  if (text.empty()) return true;
  // Each unit id is passed in place of the node id, and each non-empty result becomes a group of
  // its own. The first failure stops the loop, and groups already given to the leader stay there.
  for (int32_t unit : units)
    if (!ResolveMacro(leader, text, row, webId, routeId, spanId, unit, 0, 0)) return false;
  return true;
}
