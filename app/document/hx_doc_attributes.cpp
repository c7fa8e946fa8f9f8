// Attributes that other data depend on or that carry a validity mark: route attribute and span
// count, lengths, ground levels, minimum step and covers of spans, area-set values, manhole
// coordinates and section names. A value that breaks a rule is stored all the same and marked
// by a status bit of its record (the grids colour cells by them); the only message is 2593, when
// a minimum-step fix has to be released.
//
// Setters decide whether a value changed within 1e-10; the checks compare within 1e-5.
#include <cfloat>
#include <cmath>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_strings.h"
#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/pipe_section.h"

namespace dw::doc {

namespace {

// A length, or a margin's surplus over its requirement, has to exceed this, so zero and rounding
// noise around it fail the check.
constexpr double kCheckTolerance = 1e-5;
// The comparison is absolute, not relative to the size of the values.
constexpr double kSameValue = 1e-10;

// A NaN on either side gives false, so the setters take it as a change rather than as the present
// value.
bool Same(double a, double b) { return std::fabs(a - b) <= kSameValue; }

// Here bit is a mask, not a bit index. The other marks of the record survive: status 0x18 with
// mask 0x8 switched off becomes 0x10.
void MarkBit(CPipeObject* record, int32_t bit, bool on) {
  record->SetStatus(on ? (record->GetStatus() | bit) : (record->GetStatus() & ~bit));
}

bool IsFixed(const CSpan* span, const wchar_t* key) { return span->GetSubAttributeInt(key, 0) != 0; }

}  // namespace

// ---- checks ----

bool CDocNetwork::CheckSpanLength(double length, CPipeObject* record) {
  // Zero and negative lengths fail too. The mark goes both ways, so checking a fitting length
  // later clears it; without a record this is a plain test.
  const bool fits = length > kCheckTolerance;
  if (record != nullptr) MarkBit(record, kStatusShortSpan, !fits);
  return fits;
}

// The masks of these four checks are the ones SetSpanCover hands to the cover setters, so the two
// places must change together. A null span fails the check.
bool CDocNetwork::CheckUpCoverNew(double cover, CSpan* span) { return span != nullptr && span->CheckCover(cover, 0x8); }
bool CDocNetwork::CheckLowCoverNew(double cover, CSpan* span) { return span != nullptr && span->CheckCover(cover, 0x10); }
bool CDocNetwork::CheckUpCoverOld(double cover, CSpan* span) { return span != nullptr && span->CheckCover(cover, 0x80); }
bool CDocNetwork::CheckLowCoverOld(double cover, CSpan* span) { return span != nullptr && span->CheckCover(cover, 0x100); }

// Resolves a section name through the catalogues and hands back what was found. The section and
// kind pointers may each be null when the caller needs only the yes or no.
bool CDocNetwork::CheckSectionName(CPipeObject* record, const std::wstring& name, bool mark, CPipeSection** section,
                                   int32_t* kind) {
  CPipeSection* found = nullptr;
  int32_t foundKind = -1;
  const bool resolved = m_doc.Catalogues().FindSectionRecord(name, nullptr, &found, &foundKind);
  if (section != nullptr) *section = found;
  if (kind != nullptr) *kind = foundKind;
  // With mark false the bit is cleared even when the name is unknown, so a caller can lift the
  // mark and still learn from the result that nothing was found.
  if (record != nullptr) MarkBit(record, kStatusNoSection, mark && !resolved);
  return resolved;
}

bool CDocNetwork::CheckSectionMargin(CSpan* span, int32_t routeAttribute, const CPipeSection* section, int32_t kind,
                                     double margin) {
  static constexpr const wchar_t* kPrefixes[] = {L"pe", L"ob", L"cb", L"ub", L"eg"};  // kinds 7 to 11
  // For a kind outside 7 to 11, or without a section, the requirement stays at practically zero,
  // and any margin above the tolerance is enough.
  double required = DBL_MIN;
  if (kind >= 7 && kind <= 11 && section != nullptr) {
    const bool otherCover = span != nullptr && span->GetSubAttributeInt(L"spcvtype", 0) != 0;
    // The key is built from section kind, route attribute and cover type. Kind 9 with attribute 0
    // and cover type 0 reads "cbnewmarginktr"; kind 7 with both non-zero reads "peoldmarginmng".
    const std::wstring key = std::wstring(kPrefixes[kind - 7]) + (routeAttribute != 0 ? L"old" : L"new") +
                             L"margin" + (otherCover ? L"mng" : L"ktr");
    required = section->GetSubAttributeDouble(key, 0.0);
  }
  // The margin has to exceed the requirement, not just reach it: 0.05 against a required 0.05
  // leaves 0 and is marked, while 0.06 passes.
  const bool sufficient = margin - required > kCheckTolerance;
  if (span != nullptr) MarkBit(span, kStatusMargin, !sufficient);
  return sufficient;
}

// Returns 0 when the section is found and its margin suffices, otherwise the one status bit that
// names the failed check. The margin is looked at only once the section is known.
int32_t CDocNetwork::CheckSpanSection(const CRoute* route, CSpan* span, const std::wstring& name, bool mark) {
  if (span == nullptr) return kStatusNoSection;
  // Cleared first because an unknown section returns before the margin check, which would leave
  // the mark of the previous section standing.
  MarkBit(span, kStatusMargin, false);
  CPipeSection* section = nullptr;
  int32_t kind = -1;
  if (!CheckSectionName(span, name, mark, &section, &kind)) return kStatusNoSection;
  // Without a route the attribute counts as 0, which selects the margin keys with "new".
  const int32_t attribute = route != nullptr ? route->GetSubAttributeInt(L"rtattrib", 0) : 0;
  return CheckSectionMargin(span, attribute, section, kind, span->GetSubAttributeDouble(L"spmargin", 0.0))
             ? 0
             : kStatusMargin;
}

// ---- routes ----

int32_t CDocNetwork::SetRouteRtattrib(const void* sender, CHxRoute& route, int32_t value) {
  // There is no test for an unchanged value here, unlike in the setter below; only a zero result
  // stops the flush and the hint to the views.
  const int32_t result = route.SetRtattrib(value);
  if (result == 0) return 0;
  route.flush();
  UpdateViews(sender, kHintChanged | kHintRoute, &route);
  return result;
}

int32_t CDocNetwork::SetRouteSpanfigfixflg(const void* sender, CHxRoute& route, int32_t value) {
  if (route.GetSpanfigfixflg() == value) return 1;
  const int32_t result = route.SetSpanfigfixflg(value);
  if (result == 0) return 0;
  route.flush();
  UpdateViews(sender, kHintChanged | kHintRoute, &route);
  return result;
}

// Sends the same code for each span of the route on both channels, the views and the main frame.
// The wrapper lives for one turn of the loop, so a receiver must not keep its address.
void CDocNetwork::AnnounceRouteSpans(const void* sender, int32_t routeId, uint32_t code) {
  IdList spans;
  GetSortSpanIdList(routeId, spans);
  for (const int32_t id : spans) {
    CSpan* record = m_pObjectManager->GetSpanObjectOriginal(id);
    if (record == nullptr) continue;
    const CHxSpan wrapper(record);
    UpdateViews(sender, code, &wrapper);
    NotifyChange(sender, code, record, 0);
  }
}

int32_t CDocNetwork::SetRouteLength(const void* sender, double length, int32_t routeId) {
  if (m_pObjectManager == nullptr) return 1;
  constexpr uint32_t kLengthChanged = (kSubLength << 24) | kHintChanged | kHintSpan;
  RecordPtrList<CSpan> spans;
  m_pObjectManager->GetSpanObjectListFromRoute(routeId, false, spans, false);
  bool first = true;
  // The first span takes the whole length and the others 0, so the route's sum is right before any
  // sharing out: 90 over three spans is stored as 90, 0, 0. Only spans whose setter reports
  // success are flushed and announced.
  for (CSpan* record : spans) {
    CHxSpan span(record);
    if (span.SetSplength(first ? length : 0.0) != 0) {
      span.flush();
      UpdateViews(sender, kLengthChanged, &span);
      NotifyChange(sender, kLengthChanged, record, 0);
    }
    first = false;
  }
  // The result is also true when the project's option is off, so the spans are announced then as
  // well. The announcement comes after the ground levels, so that receivers read the final values.
  const bool equalised = AutoEqualizeSpanLengths(routeId);
  AutoSupplementGroundLevels(routeId);
  if (equalised) AnnounceRouteSpans(sender, routeId, kLengthChanged);
  return 1;
}

// Brings a route from oldCount to newCount spans by deleting or creating the difference. The
// counts are taken from the caller and not compared with the store.
int32_t CDocNetwork::ChangeRouteSpanCount(const void* sender, CHxRoute& route, int32_t oldCount, int32_t newCount) {
  if (newCount == oldCount) return 1;
  if (m_pObjectManager == nullptr) return 0;
  CObjectManager& store = *m_pObjectManager;
  if (newCount < oldCount) {
    RecordPtrList<CSpan> spans;
    store.GetSpanObjectListFromRoute(route.id(), true, spans, true);
    // The ids are gathered before the first deletion, because DeleteSpan changes the store while
    // the list still points at its records. Going from 5 to 3 takes the first two spans of the
    // list.
    IdList doomed;
    for (const CSpan* span : spans) {
      if (static_cast<int32_t>(doomed.size()) == oldCount - newCount) break;
      doomed.push_back(static_cast<int32_t>(span->GetObjectId()));
    }
    for (const int32_t id : doomed) DeleteSpan(sender, id);
  } else {
    KeyValueArray attributes;
    route.GetSubAttrib(attributes);
    IdList spans;
    IdList nodes;
    // The new spans and nodes are created from the route's own attributes. If this fails, nothing
    // has been announced yet.
    if (!store.CreateMultiSpanNode(route.id(), attributes, newCount - oldCount, spans, nodes)) return 0;
    for (auto span = spans.begin(), node = nodes.begin(); span != spans.end() && node != nodes.end(); ++span, ++node) {
      CSpan* spanRecord = store.GetSpanObjectOriginal(*span);
      CNode* nodeRecord = store.GetNodeObjectOriginal(*node);
      const CHxSpan spanWrapper(spanRecord);
      const CHxNode nodeWrapper(nodeRecord);
      UpdateViews(sender, kHintAdded | kHintSpan, &spanWrapper);
      UpdateViews(sender, kHintAdded | kHintNode, &nodeWrapper);
      NotifyChange(sender, kHintAdded | kHintSpan, spanRecord, *span);
      NotifyChange(sender, kHintAdded | kHintNode, nodeRecord, *node);
    }
    if (!AutoEqualizeSpanLengths(route.id())) return 0;
    AutoSupplementGroundLevels(route.id());
    // All spans of the route are announced, not just the new ones, since equalising may have
    // changed the lengths of the old ones too.
    AnnounceRouteSpans(sender, route.id(), kHintChanged | kHintSpan);
  }
  // Both directions end here: a count set this way is marked as fixed. The flag is written on the
  // wrapper directly, so no route hint goes out from this method.
  const int32_t result = route.SetSpanfigfixflg(1);
  route.flush();
  return result;
}

// ---- area sets and nodes ----

int32_t CDocNetwork::SetAreaSetValue(const wchar_t* key, double value, const void* sender, int32_t id, bool bySpan) {
  // The id is a span's when bySpan is true and an area set's otherwise. A missing set or a refused
  // value gives 0, an unchanged value 1.
  if (m_pObjectManager == nullptr) return 0;
  CAreaSet* target = nullptr;
  if (bySpan) {
    RecordPtrList<CAreaSet> sets;
    // Of several sets on a span only the first is changed.
    if (GetAreaSetListOfSpan(id, sets)) target = sets.front();
  } else {
    target = m_pObjectManager->GetAreaSetObjectOriginal(id);
  }
  if (target == nullptr) return 0;
  CHxAreaSet set(target);
  const std::wstring which = key;
  // Any key other than the first two is taken as "ashousel", both here and in the setter call
  // below.
  const double current = which == L"asarea" ? set.GetArea() : which == L"ashouser" ? set.GetHouser() : set.GetHousel();
  if (Same(current, value)) return 1;
  const int32_t result =
      which == L"asarea" ? set.SetArea(value) : which == L"ashouser" ? set.SetHouser(value) : set.SetHousel(value);
  if (result == 0) return 0;
  set.flush();
  UpdateViews(sender, kHintChanged | kHintAreaSet, &set);
  return result;
}

int32_t CDocNetwork::SetSpanArea(double value, const void* sender, int32_t id, bool bySpan) {
  return SetAreaSetValue(L"asarea", value, sender, id, bySpan);
}
int32_t CDocNetwork::SetSpanHouser(double value, const void* sender, int32_t id, bool bySpan) {
  return SetAreaSetValue(L"ashouser", value, sender, id, bySpan);
}
int32_t CDocNetwork::SetSpanHousel(double value, const void* sender, int32_t id, bool bySpan) {
  return SetAreaSetValue(L"ashousel", value, sender, id, bySpan);
}

// The result is 1 in every case, also when the span or node is missing, so it tells the caller
// nothing about success. The node's own record is edited, so every span that names this node id
// gets the new coordinate; no notice is sent.
int32_t CDocNetwork::SetNodeCoordinate(int32_t spanId, bool x, bool upper, double value) {
  const CSpan* span = m_pObjectManager != nullptr ? m_pObjectManager->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 1;
  CNode* record = m_pObjectManager->GetNodeObjectOriginal(
      static_cast<int32_t>(upper ? span->GetUpperNodeId() : span->GetLowerNodeId()));
  if (record == nullptr) return 1;
  CHxNode node(record);
  if ((x ? node.SetX(value) : node.SetY(value)) != 0) node.flush();
  return 1;
}

// ---- spans ----

int32_t CDocNetwork::SetSpanOldgl(double value, const void* sender, CHxSpan& span) {
  // Entering the present value again still fixes both ground levels, but sends no hint.
  if (Same(span.GetOldgl(), value)) {
    span.SetOldglfixflg(1);
    span.SetNewglfixflg(1);
    span.flush();
    return 1;
  }
  if (span.SetOldgl(value) == 0 || span.SetOldglfixflg(1) == 0) return 0;
  span.flush();
  // The new ground follows the old one until it is fixed, and following fixes it. With the flag at
  // 0, changing the old level from 10.0 to 12.5 sets both to 12.5; a later 13.0 leaves the new
  // level at 12.5.
  if (span.GetNewglfixflg() == 0) SetSpanNewgl(value, sender, span);
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  return 1;
}

int32_t CDocNetwork::SetSpanNewgl(double value, const void* sender, CHxSpan& span) {
  // An equal value still sets the fix flag and, unlike in SetSpanOldgl, the hint goes out as well.
  if (Same(span.GetNewgl(), value)) {
    span.SetNewglfixflg(1);
  } else if (span.SetNewgl(value) == 0 || span.SetNewglfixflg(1) == 0) {
    return 0;
  }
  span.flush();
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  return 1;
}

int32_t CDocNetwork::SetSpanOldglfixflg(const void* sender, CHxSpan& span, int32_t value) {
  if (span.GetOldglfixflg() == value) return 1;
  const int32_t result = span.SetOldglfixflg(value);
  if (result == 0) return 0;
  span.flush();
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  return result;
}

int32_t CDocNetwork::SetSpanNewglfixflg(const void* sender, CHxSpan& span, int32_t value) {
  if (span.GetNewglfixflg() == value) return 1;
  const int32_t result = span.SetNewglfixflg(value);
  if (result == 0) return 0;
  span.flush();
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  return result;
}

int32_t CDocNetwork::SetSpanMinStep(double value, const void* sender, CHxSpan& span) {
  if (!Same(span.GetMinstep(), value)) span.SetMinstep(value);
  // The step may be fixed only when the fixes of this span and of those above it allow it.
  const bool fixable = IsMinStepFixable(span.id());
  // The value stays stored even when it may not be fixed; only the flag is released.
  span.SetMinstepfixflg(fixable ? 1 : 0);
  span.flush();
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  // Shown last, when the record is flushed and the views have been told, so the box appears over
  // the final state.
  if (!fixable) ShowMessageId(IDS_MINSTEP_RELEASED);
  return 1;
}

int32_t CDocNetwork::SetSpanLength(double value, const void* sender, CHxSpan& span) {
  if (Same(span.GetSplength(), value)) return 1;
  auto* record = dynamic_cast<CSpan*>(span.object());
  // The mark is set from the incoming value before it is stored, so receivers of the notices below
  // find it up to date.
  if (record != nullptr) CheckSpanLength(value, record);
  span.SetSplength(value);
  span.flush();
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  // The sub-kind sits in the top byte of the code, above the operation and kind bits.
  NotifyChange(sender, (kSubLength << 24) | kHintChanged | kHintSpan, record, 0);
  // The views of change points, crossings and house connections place their objects anew.
  if (m_pViews != nullptr) {
    CFrameMessage recompute;
    recompute.message = 0x518;
    recompute.wParam = 0x0B000000;
    recompute.lParam = span.id();
    m_pViews->SendToViews(sender, recompute);
  }
  return 1;
}

// which: 0 "upcovernew", 1 "lowcovernew", 2 "upcoverold", 3 "lowcoverold".
int32_t CDocNetwork::SetSpanCover(int32_t which, double value, const void* sender, CHxSpan& span, bool keep) {
  static constexpr int32_t kBits[] = {0x8, 0x10, 0x80, 0x100};
  const double current = which == 0   ? span.GetUpcovernew()
                         : which == 1 ? span.GetLowcovernew()
                         : which == 2 ? span.GetUpcoverold()
                                      : span.GetLowcoverold();
  // Unlike with the ground levels, entering the present cover again leaves its fix flag as it was.
  if (Same(current, value)) return 1;
  auto* record = dynamic_cast<CSpan*>(span.object());
  if (record == nullptr) return 1;
  const int32_t mode = keep ? 1 : 0;
  int32_t result = 0;
  switch (which) {
    case 0:
      // The result returned is that of the value, not of the fix flag set after it; the same holds
      // in the other three cases.
      result = span.SetUpcovernew(value, mode, kBits[0]);
      span.SetUpcovernewfixflg(1, mode);
      break;
    case 1:
      result = span.SetLowcovernew(value, mode, kBits[1]);
      span.SetLowcovernewfixflg(1, mode);
      break;
    case 2:
      result = span.SetUpcoverold(value, mode, kBits[2]);
      span.SetUpcoveroldfixflg(1, mode);
      break;
    default:
      result = span.SetLowcoverold(value, mode, kBits[3]);
      span.SetLowcoveroldfixflg(1, mode);
      break;
  }
  span.flush();
  UpdateViews(sender, kHintChanged | kHintSpan, &span);
  NotifyChange(sender, (kSubCover << 24) | kHintChanged | kHintSpan, record, 0);
  return result;
}

int32_t CDocNetwork::SetSpanUpcovernew(double value, const void* sender, CHxSpan& span, bool keep) {
  return SetSpanCover(0, value, sender, span, keep);
}
int32_t CDocNetwork::SetSpanLowcovernew(double value, const void* sender, CHxSpan& span, bool keep) {
  return SetSpanCover(1, value, sender, span, keep);
}
int32_t CDocNetwork::SetSpanUpcoverold(double value, const void* sender, CHxSpan& span, bool keep) {
  return SetSpanCover(2, value, sender, span, keep);
}
int32_t CDocNetwork::SetSpanLowcoverold(double value, const void* sender, CHxSpan& span, bool keep) {
  return SetSpanCover(3, value, sender, span, keep);
}

int32_t CDocNetwork::SetLateralSecrecname(const void* sender, CHxLateral& lateral, const std::wstring& name) {
  if (lateral.GetSecrecname() == name) return 1;
  CPipeObject* record = lateral.object();
  // An unknown name is marked here and still stored below. Finding the name clears the mark again.
  if (record != nullptr) MarkBit(record, kStatusNoSection, !m_doc.Catalogues().FindSectionRecord(name, nullptr, nullptr, nullptr));
  const int32_t result = lateral.SetSecrecname(name);
  if (result == 0) return 0;
  lateral.flush();
  UpdateViews(sender, kHintChanged | kHintLateral, &lateral);
  NotifyChange(sender, (kSubSection << 24) | kHintChanged | kHintLateral, record, 0);
  return result;
}

// ---- fix rules and the project's automatic steps ----

bool CDocNetwork::IsMinStepFixable(int32_t spanId) {
  // True means that nothing stands against fixing the step, which includes a missing store or
  // span.
  if (m_pObjectManager == nullptr) return true;
  CObjectManager& store = *m_pObjectManager;
  const CSpan* span = store.GetSpanObjectOriginal(spanId);
  if (span == nullptr) return true;
  const bool upperFixed = IsFixed(span, L"upperinvfixflg") || IsFixed(span, L"uppercoverfixflg");
  const bool lowerFixed = IsFixed(span, L"lowerinvfixflg") || IsFixed(span, L"lowercoverfixflg");
  const bool gradient = IsFixed(span, L"slantfixflg");
  // The upper end is held by its own fixed invert or cover, or through a fixed gradient together
  // with a fixed lower end. If neither applies, the end can move to suit the step and the spans
  // above need no look.
  if (!upperFixed && !(gradient && lowerFixed)) return true;
  IdList upstream;
  store.GetUpperSpanObjectList(store.GetWebIdFromSpan(span), spanId, upstream);
  for (const int32_t id : upstream) {
    // The span itself is skipped if the list contains it, as its own fixes must not count against
    // it.
    if (id == spanId) continue;
    const CSpan* above = store.GetSpanObjectOriginal(id);
    if (above == nullptr) continue;
    const bool aboveLower = IsFixed(above, L"lowerinvfixflg") || IsFixed(above, L"lowercoverfixflg");
    const bool aboveUpper = IsFixed(above, L"upperinvfixflg") || IsFixed(above, L"uppercoverfixflg");
    // The mirror of the test above: the lower end of the upper span is held directly, or by its
    // gradient and upper end. With both sides of the joint held, the step already follows from
    // them, and one such span is enough to refuse.
    if (aboveLower || (IsFixed(above, L"slantfixflg") && aboveUpper)) return false;
  }
  return true;
}

bool CDocNetwork::AutoEqualizeSpanLengths(int32_t routeId) {
  const CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  // True here means that nothing failed, not that lengths were equalised. A missing store also
  // leaves project null and ends here, so the pointer is valid below.
  if (project == nullptr || project->GetSubAttributeInt(L"autodivspanflg", 0) == 0) return true;
  return m_pObjectManager->SpanEqualityLength(routeId);
}

bool CDocNetwork::AutoSupplementGroundLevels(int32_t routeId) {
  const CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  if (project == nullptr || project->GetSubAttributeInt(L"autoglflg", 0) == 0) return true;
  CObjectManager& store = *m_pObjectManager;
  IdList spans;
  if (!store.GetSortSpanInRoute(routeId, spans, false) || spans.empty()) return false;
  int32_t below = 0;
  if (store.GetLowerSpan(spans.back(), below) && below != 0) {
    // When a span follows the route, it joins the list so that the levels are supplemented across
    // the joint, and no end node is passed.
    spans.push_back(below);
    return store.SupplementGl(spans, nullptr);
  }
  const CSpan* last = store.GetSpanObjectOriginal(spans.back());
  // With nothing below, the list ends at the route's last span, and its lower node is passed as
  // the end instead.
  const auto endNode = static_cast<int32_t>(last->GetLowerNodeId());
  return store.SupplementGl(spans, &endNode);
}

}  // namespace dw::doc
