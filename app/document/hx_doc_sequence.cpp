// The sequence numbers that edits must keep consistent: the flow order of the routes flowing
// into the same route, the span numbers along each route, and the span numbers that objects on a
// span repeat ("ipspannum" of a crossing placed by number).
//
// Renumbering the spans of a route first maps every old span number to its new one and then
// rewrites each crossing once through that map: rewriting span by span and looking the crossings
// up by the span's new number would miss crossings whose number has not been reached yet and,
// after an insertion, move a crossing twice.
#include <unordered_map>

#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

void CDocNetwork::RenumberFloworder(int32_t webId) {
  if (m_pObjectManager == nullptr) return;
  std::vector<CRoute*> routes;
  m_pObjectManager->GetRouteObjectArrayFromWeb(webId, routes);
  std::unordered_map<uint32_t, int32_t> next;  // by the route they flow into (0: none)
  for (std::size_t i = routes.size(); i-- > 0;)
    routes[i]->WriteSubAttribute(L"floworder", FormatW(L"%d", ++next[routes[i]->GetConnectId()]));
}

void CDocNetwork::RenumberRouteSpanNo(int32_t routeId) {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  RecordPtrList<CSpan> spans;
  store.GetSpanObjectListFromRoute(routeId, false, spans, true);
  std::unordered_map<std::wstring, std::wstring> renumbered;  // old "spno" -> new
  std::unordered_map<uint32_t, std::wstring> oldNumberOf;
  std::vector<CSpan*> changed;
  int32_t counter = 0;
  for (CSpan* span : spans) {
    const std::wstring number = FormatW(L"%d", ++counter);
    const std::wstring old = span->GetSubAttribute(L"spno");
    oldNumberOf[span->GetObjectId()] = old;
    // A number two spans carried (a new span with a default number) names the first of them.
    if (!old.empty()) renumbered.emplace(old, number);
    if (old == number) continue;
    span->WriteSubAttribute(L"spno", number);
    changed.push_back(span);
  }
  if (changed.empty()) return;

  // Crossings of the route: bound to a span, they follow that span's number; placed by number,
  // they follow the map. Each is written once.
  RecordPtrList<CIntPos> points;
  store.GetIntPosObjectListAll(points);
  for (CIntPos* point : points) {
    if (static_cast<int32_t>(point->GetObj1Id()) != routeId && static_cast<int32_t>(point->GetObj2Id()) != routeId)
      continue;
    const std::wstring number = point->GetSubAttribute(L"ipspannum");
    if (number.empty() || number == L"0") continue;
    if (const int32_t bound = point->GetSubAttributeInt(L"ipspanid", 0); bound != 0) {
      const auto old = oldNumberOf.find(static_cast<uint32_t>(bound));
      const CSpan* span = store.GetSpanObjectOriginal(bound);
      if (old != oldNumberOf.end() && span != nullptr && old->second == number)
        point->WriteSubAttribute(L"ipspannum", span->GetSubAttribute(L"spno"));
      continue;
    }
    if (const auto to = renumbered.find(number); to != renumbered.end() && to->second != number)
      point->WriteSubAttribute(L"ipspannum", to->second);
  }

  for (CSpan* span : changed) {
    const CHxSpan wrapper(span);
    UpdateViews(nullptr, kHintChanged | kHintSpan, &wrapper);
    NotifyChange(nullptr, (kSubRenumbered << 24) | kHintChanged | kHintSpan, span, 0);
  }
}

int32_t CDocNetwork::RenumberSpanNo(int32_t webId, IdList& spanIds) {
  spanIds.clear();
  if (m_pObjectManager == nullptr) return 1;
  std::vector<CRoute*> routes;
  m_pObjectManager->GetRouteObjectArrayFromWeb(webId, routes);
  std::vector<CPipeObject*> ordered(routes.begin(), routes.end());
  sort_object_by_order(ordered, 0, static_cast<int32_t>(ordered.size()) - 1);
  for (const CPipeObject* route : ordered) {
    RecordPtrList<CSpan> spans;
    m_pObjectManager->GetSpanObjectListFromRoute(static_cast<int32_t>(route->GetObjectId()), false, spans, true);
    int32_t counter = 0;
    for (CSpan* span : spans) {
      span->WriteSubAttribute(L"spno", FormatW(L"%d", ++counter));
      spanIds.push_back(static_cast<int32_t>(span->GetObjectId()));
    }
  }
  return 1;
}

void CDocNetwork::sort_object_by_order(std::vector<CPipeObject*>& records, int32_t first, int32_t last) {
  if (first < 0 || last >= static_cast<int32_t>(records.size())) return;
  // An explicit stack of ranges keeps a long, already sorted list from deep recursion.
  std::vector<std::pair<int32_t, int32_t>> ranges{{first, last}};
  const auto order = [&](int32_t i) { return records[static_cast<std::size_t>(i)]->GetSubAttributeInt(L"order", 0); };
  while (!ranges.empty()) {
    auto [low, high] = ranges.back();
    ranges.pop_back();
    if (low >= high) continue;
    const int32_t pivot = order(low + (high - low) / 2);
    int32_t i = low;
    int32_t j = high;
    while (i <= j) {
      while (order(i) < pivot) ++i;
      while (order(j) > pivot) --j;
      if (i <= j) std::swap(records[static_cast<std::size_t>(i++)], records[static_cast<std::size_t>(j--)]);
    }
    ranges.emplace_back(low, j);
    ranges.emplace_back(i, high);
  }
}

bool CDocNetwork::GetSpanAttachedObjects(CSpan* span, const std::wstring& kind, RecordPtrList<CPipeObject>& objects,
                                         const IdList* spanIds) {
  if (span == nullptr || m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  const auto spanId = static_cast<int32_t>(span->GetObjectId());
  const auto routeId = static_cast<int32_t>(span->GetRouteId());
  if (kind == L"intpos") {
    std::vector<CInters*> facilities;
    std::vector<CIntPos*> points;
    GetSpanIntersList(spanId, facilities, points, nullptr);
    objects.insert(objects.end(), points.begin(), points.end());
  } else if (kind == L"glchange") {
    RecordPtrList<CGlChange> points;
    GetSpanGlChangeList(spanId, points, nullptr);
    objects.insert(objects.end(), points.begin(), points.end());
  } else if (kind == L"lateral") {
    RecordPtrList<CLateral> laterals;
    GetSpanLateralList(spanId, laterals, nullptr);
    objects.insert(objects.end(), laterals.begin(), laterals.end());
  } else if (kind == L"vjoint") {
    IdList ids;
    store.GetVjointIdList(routeId, ids);
    for (const int32_t id : ids)
      if (CPipeObject* record = store.GetVjointObjectOriginal(id)) objects.push_back(record);
  } else if (kind == L"secvalve" || kind == L"ohaul") {
    IdList spans;
    if (spanIds != nullptr)
      spans = *spanIds;
    else
      GetSpanIdList(routeId, spans);
    for (const int32_t id : spans) {
      IdList ids;
      if (kind == L"secvalve") {
        store.GetSecvalveIdList(id, ids);
        for (const int32_t each : ids)
          if (CPipeObject* record = store.GetSecvalveObjectOriginal(each)) objects.push_back(record);
      } else {
        store.GetOhaulIdList(id, ids);
        for (const int32_t each : ids)
          if (CPipeObject* record = store.GetOhaulObjectOriginal(each)) objects.push_back(record);
      }
    }
  } else {
    IdList ids;
    if (kind == L"areainq") {
      store.GetAreaInqIdList(routeId, ids);
      for (const int32_t id : ids) objects.push_back(store.GetAreaInqObjectOriginal(id));
    } else if (kind == L"fixinq") {
      store.GetFixInqIdList(routeId, ids);
      for (const int32_t id : ids) objects.push_back(store.GetFixInqObjectOriginal(id));
    } else if (kind == L"mountinq") {
      store.GetMountInqIdList(routeId, ids);
      for (const int32_t id : ids) objects.push_back(store.GetMountInqObjectOriginal(id));
    } else if (kind == L"outq") {
      store.GetOutqIdList(routeId, ids);
      for (const int32_t id : ids) objects.push_back(store.GetOutqObjectOriginal(id));
    } else if (kind == L"areaoutq") {
      store.GetAreaOutqIdList(routeId, ids);
      for (const int32_t id : ids) objects.push_back(store.GetAreaOutqObjectOriginal(id));
    } else {
      return false;
    }
    objects.remove(nullptr);
  }
  return true;
}

bool CDocNetwork::UpdateAttachedSpanNumbers(CSpan* span, const std::wstring& key, const std::wstring& oldValue,
                                            const std::wstring& newValue, const IdList* spanIds) {
  struct Repeat {
    const wchar_t* spanKey;
    const wchar_t* kind;
    const wchar_t* objectKey;
  };
  static constexpr Repeat kRepeats[] = {{L"spno", L"intpos", L"ipspannum"}};
  for (const Repeat& repeat : kRepeats) {
    if (key != repeat.spanKey) continue;
    RecordPtrList<CPipeObject> objects;
    GetSpanAttachedObjects(span, repeat.kind, objects, spanIds);
    for (CPipeObject* object : objects)
      if (object->GetSubAttribute(repeat.objectKey) == oldValue) object->WriteSubAttribute(repeat.objectKey, newValue);
  }
  return true;
}

}  // namespace dw::doc
