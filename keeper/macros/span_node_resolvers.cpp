/*
 * Lists the items a span or a node can show and works out their values from the object store. The
 * get_uiinfo functions pass a static row table and the drawing's rounding settings to a catalogue,
 * which fills the item array. The Resolve overrides then each write one value into an item,
 * rounding with the figure and mode the item carries. Span macros read the span itself, the span
 * below it or one chosen from its inflows; node values come from the node, the span leaving it or
 * its manhole record. A false result means that no value was found.
 */
#include "keeper/macros/span_node_resolvers.h"

#include <map>
#include <optional>

#include "base/text/format.h"
#include "keeper/macros/macro_item_kinds.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/store/object_manager.h"

using namespace dw::macro_item_kinds;

DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroSpan, objectdata::SPAN)
DW_IMPLEMENT_MACRO_RESOLVER(XRCMacroNode, objectdata::NODE)

namespace {

using dw::macro::CatalogueRow;
using dw::macro::kNoRounding;

// Words exist for 0 and 1 alone; a code of 2 prints as "2". Both callers read the attribute with a
// fallback of 0.
std::wstring CodeText(int32_t code, uint32_t id0, uint32_t id1) {
  if (code == 0) return XRCMacroItem::GetDescFromRes(id0);
  if (code == 1) return XRCMacroItem::GetDescFromRes(id1);
  return dw::FormatW(L"%d", code);  // the system has no word for other codes
}

// ---- span ----

enum SpanFamily { kLength, kGround, kInvert, kVelocity, kFlow, kCapacity, kGradient };
// The order must follow SpanFamily, because a row refers to its pair of names by position:
// kGradient is 6 and means the seventh pair, "dfslmode" and "dfslfig". A family added in the
// middle has to go into both lists at the same place.
const dw::macro::RoundingNames kSpanFamilies[] = {
    {L"dfroutelenmode", L"dfroutelenfig"}, {L"dfdhmode", L"dfdhfig"}, {L"dfphmode", L"dfphfig"},
    {L"dfvmode", L"dfvfig"},               {L"dfqrmode", L"dfqrfig"}, {L"dfqumode", L"dfqufig"},
    {L"dfslmode", L"dfslfig"},
};

// A kAttrib row has no key and is resolved by its attribute; a kMacro row carries a key. An empty
// attribute marks a value that is computed, such as the slope length or a signed invert. The last
// column is the rounding family, with kNoRounding for texts and whole numbers. The upstream keys
// and the keys for the span below have no row here, though ResolveMacroValue answers them.
const CatalogueRow kSpanRows[] = {
    {kMacro, kInt, L"spno", L"[M:SPORDER]", 500, kNoRounding},
    {kMacro, kInt, L"", L"[M:SPNO2]", 501, kNoRounding},
    {kAttrib, kInt, L"spattrib", nullptr, 453, kNoRounding},
    {kAttrib, kDouble, L"splength", nullptr, 502, kLength},
    {kMacro, kDouble, L"", L"[M:SLOPEDIST]", 503, kLength},
    {kAttrib, kDouble, L"spslant", nullptr, 508, kGradient},
    {kMacro, kText, L"spsecrecname", L"[M:SECDISP]", 507, kNoRounding},
    {kAttrib, kText, L"spsecrecnamesub", nullptr, 570, kNoRounding},
    {kMacro, kDouble, L"uppercentinv", L"[M:UPPERINV]", 509, kInvert},
    {kMacro, kDouble, L"", L"[M:UPPERINV2]", 567, kInvert},
    {kMacro, kDouble, L"lowercentinv", L"[M:LOWERINV]", 510, kInvert},
    {kMacro, kDouble, L"", L"[M:LOWERINV2]", 568, kInvert},
    {kAttrib, kDouble, L"newgl", nullptr, 505, kGround},
    {kAttrib, kDouble, L"oldgl", nullptr, 506, kGround},
    {kAttrib, kDouble, L"spve", nullptr, 521, kVelocity},
    {kAttrib, kDouble, L"spqrall", nullptr, 522, kFlow},
    {kAttrib, kDouble, L"spqin", nullptr, 523, kFlow},
    {kAttrib, kDouble, L"spqout", nullptr, 524, kFlow},
    {kAttrib, kDouble, L"spqu", nullptr, 525, kCapacity},
    {kAttrib, kDouble, L"rainqrall", nullptr, 526, kFlow},
    {kAttrib, kDouble, L"sewageqrall", nullptr, 527, kFlow},
    {kMacro, kText, L"spcommentf", L"[M:SCOMMENT]", 613, kNoRounding},
    {kAttrib, kText, L"spcomments", nullptr, 614, kNoRounding},
    {kAttrib, kText, L"spcommentt", nullptr, 615, kNoRounding},
};

// What an upstream key asks of the chosen upstream span.
enum class Upstream { RouteNumber, Section, LowerInvert, LowerInvertSigned, Depth, Step };
// Which upstream span: the lowest lower invert, the highest, or the drawn one.
enum class Choice { Min, Max, Drawn };

// Keeps the choice of a span apart from what is read off it, so one selection routine serves all
// six readings.
struct UpstreamKey {
  Upstream what;
  Choice choice;
};

// Built once, on the first call. The choice is a suffix to the full name, so "[M:UPLOWERINV2MAX]"
// is the signed lower invert of the highest inflow, and "[M:UPLOWERINV]" means the same as
// "[M:UPLOWERINVMIN]". "[M:STEP]" is not found.
std::optional<UpstreamKey> FindUpstreamKey(const std::wstring& key) {
  static const std::map<std::wstring, UpstreamKey> keys = [] {
    std::map<std::wstring, UpstreamKey> map;
    const std::pair<const wchar_t*, Upstream> families[] = {
        {L"UPROUTENUM", Upstream::RouteNumber}, {L"UPSECDISP", Upstream::Section},
        {L"UPLOWERINV", Upstream::LowerInvert}, {L"UPLOWERINV2", Upstream::LowerInvertSigned},
        {L"INPIPEDEPTH", Upstream::Depth},      {L"STEP", Upstream::Step},
    };
    for (const auto& [name, what] : families) {
      const std::wstring stem = std::wstring(L"[M:") + name;
      // The outlet depth and the step have no plain form.
      if (what != Upstream::Depth && what != Upstream::Step) map[stem + L"]"] = {what, Choice::Min};
      map[stem + L"MIN]"] = {what, Choice::Min};
      map[stem + L"MAX]"] = {what, Choice::Max};
      map[stem + L"DRW]"] = {what, Choice::Drawn};
    }
    return map;
  }();
  const auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

// The inflowing span the choice names; null when nothing flows in or it is not stored. Of
// equal inverts the earlier inflow wins, for the lowest as for the highest.
const CSpan* ChooseUpstream(const CObjectManager& store, const CSpan& span, Choice choice, intptr_t drawnId) {
  dw::IdList inflows;
  // Tested before the drawn id is used, so a span with no inflow has no upstream value even if the
  // item carries an id.
  if (store.GetUpperSpan(span.GetObjectId(), false, inflows) == 0) return nullptr;
  if (choice == Choice::Drawn) return store.GetSpanObjectOriginal(static_cast<int32_t>(drawnId));
  const CSpan* chosen = nullptr;
  double best = 0.0;
  for (int32_t id : inflows) {
    const CSpan* upper = store.GetSpanObjectOriginal(id);
    // One inflow that is not stored ends the whole choice: the lowest or highest of the rest might
    // not be the true one.
    if (upper == nullptr) return nullptr;
    const double invert = upper->GetSubAttributeDouble(L"lowercentinv", 0.0);
    // The first inflow is taken whatever its invert, so the initial 0.0 in best never competes.
    // The strict comparisons keep the earlier of equals: with inverts 12.30, 12.10 and 12.10, Min
    // picks the second span and Max the first.
    if (chosen == nullptr || (choice == Choice::Max ? invert > best : invert < best)) {
      chosen = upper;
      best = invert;
    }
  }
  return chosen;
}

// The item supplies the drawn span's id as well as the rounding. An empty result makes
// ResolveMacroValue return false and leaves the item as it was.
std::optional<std::wstring> UpstreamValue(const CObjectManager& store, const CSpan& span, const UpstreamKey& key,
                                          const XRCMacroItem& item) {
  const CSpan* upper = ChooseUpstream(store, span, key.choice, item.GetINTPTRParam());
  if (upper == nullptr) return std::nullopt;
  const int32_t figure = item.GetRoundFig();
  const int32_t mode = item.GetRoundMode();
  const double lowerInvert = upper->GetSubAttributeDouble(L"lowercentinv", 0.0);
  switch (key.what) {
    case Upstream::RouteNumber: {
      // The route is that of the upstream span, which may differ from the route of the span being
      // resolved.
      const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(upper->GetRouteId()));
      if (route == nullptr) return std::nullopt;
      return route->GetSubAttribute(L"routenum");
    }
    case Upstream::Section: return upper->GetSubAttribute(L"spsecrecname");
    case Upstream::LowerInvert: return dw::macro::RoundedText(lowerInvert, figure, mode);
    case Upstream::LowerInvertSigned: return dw::macro::RoundedText(lowerInvert, figure, mode, true);
    case Upstream::Depth: {
      const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(upper->GetRouteId()));
      if (route == nullptr) return std::nullopt;
      // The route says which ground it is designed on: 0 the planned one, else the existing.
      const wchar_t* ground = route->GetSubAttributeInt(L"rtglmode", 0) != 0 ? L"oldgl" : L"newgl";
      // Depth at the outlet end of the upstream span: ground at 15.20 and a lower invert of 12.10
      // give 3.10.
      return dw::macro::RoundedText(upper->GetSubAttributeDouble(ground, 0.0) - lowerInvert, figure, mode);
    }
    case Upstream::Step:
      // The drop from the end of the upstream span to the start of this one: 12.10 flowing into
      // 12.05 gives 0.05. The result is negative when this span starts higher.
      return dw::macro::RoundedText(lowerInvert - span.GetSubAttributeDouble(L"uppercentinv", 0.0), figure, mode);
  }
  return std::nullopt;
}

// Serves the three keys that look downstream. The section code is returned as stored; the other
// two both read the upper invert of the span below and differ only in the sign flag. No span below
// means no value.
std::optional<std::wstring> LowerValue(const CObjectManager& store, const CSpan& span, const std::wstring& key,
                                       const XRCMacroItem& item) {
  int32_t lowerId = 0;
  if (!store.GetLowerSpan(static_cast<int32_t>(span.GetObjectId()), lowerId)) return std::nullopt;
  const CSpan* lower = store.GetSpanObjectOriginal(lowerId);
  if (lower == nullptr) return std::nullopt;
  if (key == L"[M:LOWSECDISP]") return lower->GetSubAttribute(L"spsecrecname");
  const double invert = lower->GetSubAttributeDouble(L"uppercentinv", 0.0);
  return dw::macro::RoundedText(invert, item.GetRoundFig(), item.GetRoundMode(), key == L"[M:LOWUPPERINV2]");
}

// With direction 1 the number counts from the other end of the route: of 5 spans, number 2 becomes
// 5 - 2 + 1 = 4. This relies on "spno" running from 1 to the number of spans. Any other direction,
// an argument that is not a span's, or a route whose spans can't be listed gives the stored
// number.
std::wstring SpanNumberWithDirection(const XRCMacroArgPipeObject* argument, const CSpan& span) {
  const auto* spanArgument = dynamic_cast<const XRCMacroArgSpan*>(argument);
  if (spanArgument != nullptr && spanArgument->GetDir() == 1 && spanArgument->GetObjMan() != nullptr) {
    dw::IdList ids;
    if (spanArgument->GetObjMan()->GetSpanIdList(static_cast<int32_t>(span.GetRouteId()), ids)) {
      const auto count = static_cast<int32_t>(ids.size());
      return dw::FormatW(L"%d", count - span.GetSubAttributeInt(L"spno", 0) + 1);
    }
  }
  return span.GetSubAttribute(L"spno");
}

// Created on the first call and shared by later ones, so it must hold nothing that belongs to one
// span or drawing; those arrive as arguments of Fill.
const dw::macro::CCatalogue& SpanCatalogue() {
  static const dw::macro::CCatalogue catalogue(objectdata::SPAN, dw::kIdsObjectSpan, kSpanRows);
  return catalogue;
}

// ---- node ----

enum NodeFamily { kManholeDepth, kNodeGround };
// In the order of NodeFamily, as for the spans. The ground pair is the one spans use too, so
// ground levels of both follow the same drawing setting.
const dw::macro::RoundingNames kNodeFamilies[] = {
    {L"dfmdepthmode", L"dfmdepthfig"},
    {L"dfdhmode", L"dfdhfig"},
};

// The two ground rows name attributes of the node, but ResolveDoubleAttribValue usually takes
// their values from a span. The depth rows go to the base class.
const CatalogueRow kNodeRows[] = {
    {kMacro, kText, L"manholecode", L"[M:MHCODE]", 600, kNoRounding},
    {kMacro, kText, L"mholeno", L"[M:MHOLENO]", 601, kNoRounding},
    {kAttrib, kDouble, L"mholedepth", nullptr, 602, kManholeDepth},
    {kAttrib, kDouble, L"oldmholedepth", nullptr, 603, kManholeDepth},
    {kAttrib, kInt, L"ndtype", nullptr, 452, kNoRounding},
    {kMacro, kText, L"ndstationno", L"[M:STATIONNO]", 604, kNoRounding},
    {kAttrib, kDouble, L"ndnewgl", nullptr, 505, kNodeGround},
    {kAttrib, kDouble, L"ndoldgl", nullptr, 506, kNodeGround},
    {kMacro, kText, L"ndcommentf", L"[M:NCOMMENT]", 613, kNoRounding},
    {kAttrib, kText, L"ndcomments", nullptr, 614, kNoRounding},
    {kAttrib, kText, L"ndcommentt", nullptr, 615, kNoRounding},
};

const dw::macro::CCatalogue& NodeCatalogue() {
  static const dw::macro::CCatalogue catalogue(objectdata::NODE, dw::kIdsObjectManhole, kNodeRows);
  return catalogue;
}

}  // namespace

// ---- XRCMacroSpan ----

int XRCMacroSpan::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  return get_uiinfo(argument, nullptr, items);
}

// An argument that is not a span's is no error: the catalogue is still filled, with object id 0
// and no drawing settings.
int XRCMacroSpan::get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                             XRCMacroItemArray& items) {
  const auto* spanArgument = dynamic_cast<const XRCMacroArgSpan*>(argument);
  const uint32_t objectId = spanArgument != nullptr ? spanArgument->GetPipeObjectId() : 0;
  const CDrawfig* drawfig = spanArgument != nullptr ? spanArgument->GetDrawfig() : nullptr;
  return SpanCatalogue().Fill(objectId, dw::macro::ReadRoundings(drawfig, kSpanFamilies), wanted, items);
}

bool XRCMacroSpan::ResolveIntAttribValue(const XRCMacroArgPipeObject* /*argument*/,
                                         const XRCMacroManager* /*manager*/, const CPipeObject* record,
                                         XRCMacroItem& item) const {
  if (record == nullptr) return false;
  // This attribute is a code and is shown as a word; other integer attributes are shown as stored.
  if (item.GetAttrib() == L"spattrib") {
    item.SetValue(CodeText(record->GetSubAttributeInt(L"spattrib", 0), dw::kIdsNoSubsidy, dw::kIdsSubsidy));
  } else {
    item.SetValue(record->GetSubAttribute(item.GetAttrib()));
  }
  return true;
}

bool XRCMacroSpan::ResolveCharAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                          const CPipeObject* record, XRCMacroItem& item) const {
  // Every text attribute, the comments included, as stored.
  return XRCMacro::ResolveCharAttribValue(argument, manager, record, item);
}

// Keys that need computing or a neighbouring span are handled here, and the others pass to the
// base class. Each branch either sets value or leaves it empty, and the end of the method turns an
// empty one into false.
bool XRCMacroSpan::ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                     const CPipeObject* record, XRCMacroItem& item) const {
  const CObjectManager* store = argument != nullptr ? argument->GetObjMan() : nullptr;
  const CSpan* span = dw::macro::As<CSpan>(record);
  if (store == nullptr || span == nullptr) return false;
  const std::wstring& key = item.GetMacro();
  const int32_t figure = item.GetRoundFig();
  const int32_t mode = item.GetRoundMode();

  std::optional<std::wstring> value;
  // Both keys give the number that depends on direction. The plain "[M:SPORDER]" is not caught
  // here and goes to the base class.
  if (key == L"[M:SPORDER2]" || key == L"[M:SPNO2]") {
    value = SpanNumberWithDirection(argument, *span);
  } else if (key == L"[M:SLOPEDIST]") {
    double length = 0.0;
    // If the store can't give the length, value stays empty and the macro fails rather than
    // showing 0.
    if (store->GetSpanSyakyori(span->GetObjectId(), length)) value = dw::macro::RoundedText(length, figure, mode);
  } else if (key == L"[M:UPPERINV2]" || key == L"[M:LOWERINV2]") {
    const double invert = span->GetSubAttributeDouble(key == L"[M:UPPERINV2]" ? L"uppercentinv" : L"lowercentinv", 0.0);
    value = dw::macro::RoundedText(invert, figure, mode, true);
  } else if (key == L"[M:LOWSECDISP]" || key == L"[M:LOWUPPERINV]" || key == L"[M:LOWUPPERINV2]") {
    value = LowerValue(*store, *span, key, item);
  } else if (const std::optional<UpstreamKey> upstream = FindUpstreamKey(key)) {
    value = UpstreamValue(*store, *span, *upstream, item);
  } else {
    return XRCMacro::ResolveMacroValue(argument, manager, record, item);
  }
  // Tests for a missing value, not for empty text: an upstream span with a blank section code
  // still resolves, to an empty string.
  if (!value) return false;
  item.SetValue(*value);
  return true;
}

// ---- XRCMacroNode ----

int XRCMacroNode::get_uiinfo(const XRCMacroArgPipeObject* argument, XRCMacroItemArray& items) {
  return get_uiinfo(argument, nullptr, items);
}

// Works as for the span: an argument of another type gives object id 0 and no drawing settings.
int XRCMacroNode::get_uiinfo(const XRCMacroArgPipeObject* argument, const dw::macro::MacroKeys* wanted,
                             XRCMacroItemArray& items) {
  const auto* nodeArgument = dynamic_cast<const XRCMacroArgNode*>(argument);
  const uint32_t objectId = nodeArgument != nullptr ? nodeArgument->GetPipeObjectId() : 0;
  const CDrawfig* drawfig = nodeArgument != nullptr ? nodeArgument->GetDrawfig() : nullptr;
  return NodeCatalogue().Fill(objectId, dw::macro::ReadRoundings(drawfig, kNodeFamilies), wanted, items);
}

bool XRCMacroNode::ResolveIntAttribValue(const XRCMacroArgPipeObject* /*argument*/,
                                         const XRCMacroManager* /*manager*/, const CPipeObject* record,
                                         XRCMacroItem& item) const {
  if (record == nullptr) return false;
  // Shown as a word for codes 0 and 1, in the way "spattrib" is for a span.
  if (item.GetAttrib() == L"ndtype") {
    item.SetValue(CodeText(record->GetSubAttributeInt(L"ndtype", 0), dw::kIdsNew, dw::kIdsOld));
  } else {
    item.SetValue(record->GetSubAttribute(item.GetAttrib()));
  }
  return true;
}

// Only the two ground levels are special. The node argument is needed even for the depths passed
// to the base class, since the check on it comes first.
bool XRCMacroNode::ResolveDoubleAttribValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* manager,
                                            const CPipeObject* record, XRCMacroItem& item) const {
  const auto* nodeArgument = dynamic_cast<const XRCMacroArgNode*>(argument);
  if (record == nullptr || nodeArgument == nullptr || nodeArgument->GetObjMan() == nullptr) return false;
  const std::wstring& attrib = item.GetAttrib();
  const bool planned = attrib == L"ndnewgl";
  if (!planned && attrib != L"ndoldgl") return XRCMacro::ResolveDoubleAttribValue(argument, manager, record, item);

  // A node is drawn at the upper end of the span leaving it, so it shows that span's ground;
  // the flow end has no such span and shows its own.
  double level = 0.0;
  // The names differ between the records: at the flow end the node is read under "ndnewgl" or
  // "ndoldgl", elsewhere the span under "newgl" or "oldgl".
  if (nodeArgument->IsFlowend()) {
    level = record->GetSubAttributeDouble(attrib, 0.0);
  } else {
    const CSpan* lower =
        nodeArgument->GetObjMan()->GetSpanObjectOriginal(static_cast<int32_t>(nodeArgument->GetLowerSpanId()));
    // There is no falling back on the node's own level, which could differ from the ground drawn
    // for the span.
    if (lower == nullptr) return false;
    level = lower->GetSubAttributeDouble(planned ? L"newgl" : L"oldgl", 0.0);
  }
  item.SetValue(dw::macro::RoundedText(level, item.GetRoundFig(), item.GetRoundMode()));
  return true;
}

// Answers the two keys whose text lies in the manhole catalogue, going from the node's code to an
// id and from there to the record. Any other key returns false.
bool XRCMacroNode::ResolveMacroValue(const XRCMacroArgPipeObject* argument, const XRCMacroManager* /*manager*/,
                                     const CPipeObject* record, XRCMacroItem& item) const {
  const CObjectManager* store = argument != nullptr ? argument->GetObjMan() : nullptr;
  const CNode* node = dw::macro::As<CNode>(record);
  if (store == nullptr || node == nullptr) return false;
  const std::wstring& key = item.GetMacro();
  const wchar_t* attrib = key == L"[M:MHNAME]" ? L"mhname" : key == L"[M:MHMAKER]" ? L"mhmaker" : nullptr;
  if (attrib == nullptr) return false;
  const uint32_t manholeId = store->GetManHoleId(node->GetSubAttribute(L"manholecode"));
  const CManHole* manhole = store->GetManHoleObjectOriginal(static_cast<int32_t>(manholeId));
  if (manhole == nullptr) return false;
  const std::wstring text = manhole->GetSubAttribute(attrib);
  // A blank catalogue text leaves the value the item already holds in place, and the macro still
  // counts as resolved.
  if (!text.empty()) item.SetValue(text);
  return true;
}
