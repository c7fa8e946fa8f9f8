// What hangs on the copied spans and routes: area sets, range texts and figures per span; the
// inflows (with their inflow area sets), outflows, underground facilities, ground-level change
// points and house connections per route. Span-attached records are pointed at the new span;
// route-attached ones hang on the new route with their span references cleared.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// Hands over the source's whole attribute map, not single keys. Callers therefore write the values
// that must differ (order, span id, a renumbered set) after this call; written earlier, they would
// be lost to the source's values.
void CopyAttributesOf(CPipeObject& target, const CPipeObject& source) { target.SetSubAttribute(source.GetSubAttribute()); }

}  // namespace

// One kind of route-attached record: how it is listed, read and made, which keys name a span,
// which names a section, the created-id list it joins and the message when a create fails.
struct CImportWebManipulate::AttachedKind {
  // Asked of the destination store, to count what the web holds before copies are added
  // (KindCount).
  std::function<bool(const CObjectManager&, int32_t, IdList&)> listOfWeb;
  // Asked of the source store. A false result means there is nothing to copy, which ImportAttached
  // treats as success.
  std::function<bool(const CObjectManager&, int32_t, IdList&)> listOfRoute;
  // Reads a source record; a null result makes the copy loop skip that id.
  std::function<CPipeObject*(CObjectManager&, int32_t)> original;
  // Makes the empty copy under the destination route. Left empty, it marks the kind that
  // ImportAttached passes on to ImportFacilities.
  std::function<CPipeObject*(CObjectManager&, int32_t)> create;
  // Set to "0" in every copy, because a span id of the source store means nothing in the
  // destination store.
  std::vector<const wchar_t*> spanKeys;
  // Null for kinds that are not checked for a section. Otherwise the code copied under this key is
  // looked up in the destination, and a missing one is reported.
  const wchar_t* sectionKey;
  NewIdKind newList;
  uint32_t createFailed;
};

namespace {

// Pastes the kind's name into the store's method names: AreaInq yields GetAreaInqIdListFromWeb,
// GetAreaInqIdList, GetAreaInqObjectOriginal and CreateAreaInq. A new kind can use the macro only
// if the store has all four. The preprocessor splits arguments at commas even inside braces, so a
// list of two or more span keys has to be wrapped in parentheses.
#define DW_IMPORT_ATTACHED_KIND(Kind, spanKeysList, sectionKeyText, listKind, failedId)                             \
  CImportWebManipulate::AttachedKind {                                                                              \
    [](const CObjectManager& s, int32_t web, IdList& ids) { return s.Get##Kind##IdListFromWeb(web, ids); },         \
        [](const CObjectManager& s, int32_t route, IdList& ids) { return s.Get##Kind##IdList(route, ids); },        \
        [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.Get##Kind##ObjectOriginal(id); },              \
        [](CObjectManager& s, int32_t parent) -> CPipeObject* { return s.Create##Kind(parent, {}); }, spanKeysList, \
        sectionKeyText, CImportWebManipulate::listKind, failedId                                                    \
  }

// Each kind is a function-local static, so there is one object per kind with a fixed address. That
// address is its identity: KindCount uses it as a key, and ImportAttached compares it to recognise
// this kind. A copy of the object would count as another kind.
const CImportWebManipulate::AttachedKind& AreaInqKind() {
  static const auto kind =
      DW_IMPORT_ATTACHED_KIND(AreaInq, {L"arspanid"}, L"arsecrecname", kNewAreaInq, IDS_AREA_INQ_CREATE_FAILED);
  return kind;
}
const CImportWebManipulate::AttachedKind& FixInqKind() {
  static const auto kind =
      DW_IMPORT_ATTACHED_KIND(FixInq, {L"fxspanid"}, L"fxsecrecname", kNewFixInq, IDS_FIX_INQ_CREATE_FAILED);
  return kind;
}
const CImportWebManipulate::AttachedKind& MountInqKind() {
  static const auto kind =
      DW_IMPORT_ATTACHED_KIND(MountInq, {L"mtspanid"}, nullptr, kNewMountInq, IDS_MOUNT_INQ_CREATE_FAILED);
  return kind;
}
const CImportWebManipulate::AttachedKind& AreaOutqKind() {
  static const auto kind =
      DW_IMPORT_ATTACHED_KIND(AreaOutq, {L"aospanid"}, L"aosecrec", kNewAreaOutq, IDS_AREA_OUTQ_CREATE_FAILED);
  return kind;
}
const CImportWebManipulate::AttachedKind& OutqKind() {
  static const auto kind =
      DW_IMPORT_ATTACHED_KIND(Outq, {L"oqspanid"}, L"oqsecrecname", kNewOutq, IDS_OUTQ_CREATE_FAILED);
  return kind;
}
const CImportWebManipulate::AttachedKind& GlChangeKind() {
  static const auto kind =
      DW_IMPORT_ATTACHED_KIND(GlChange, {L"glspanid"}, nullptr, kNewGlChange, IDS_GL_CHANGE_CREATE_FAILED);
  return kind;
}
const CImportWebManipulate::AttachedKind& LateralKind() {
  // Two references are cleared for this kind, so the list is spelled out as a vector in
  // parentheses to pass through the macro as one argument.
  static const auto kind = DW_IMPORT_ATTACHED_KIND(Lateral, (std::vector<const wchar_t*>{L"laspanid", L"launitid"}),
                                                   L"lasecrecname", kNewLateral, IDS_LATERAL_CREATE_FAILED);
  return kind;
}
// Facilities are counted by their crossing points; the copy itself has its own steps.
const CImportWebManipulate::AttachedKind& IntersKind() {
  // The empty create function is what sends this kind to ImportFacilities. The web listing gives
  // crossing points, so KindCount counts points and not facilities.
  static const CImportWebManipulate::AttachedKind kind{
      [](const CObjectManager& s, int32_t web, IdList& ids) { return s.GetIntPosIdListFromWeb(web, ids); },
      [](const CObjectManager& s, int32_t route, IdList& ids) { return s.GetIntPosIdList(route, ids); },
      [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetIntPosObjectOriginal(id); },
      nullptr,
      {L"ipspanid"},
      nullptr,
      CImportWebManipulate::kNewInters,
      IDS_INTERS_CREATE_FAILED};
  return kind;
}

#undef DW_IMPORT_ATTACHED_KIND

// A coefficient-set number read as the store reads numbers: a text that is no number gives 0.
int32_t SetNumberOf(const CPipeObject& record, const wchar_t* key) { return record.GetSubAttributeInt(key, 0); }

}  // namespace

// A number that was not changed on import is returned as it is. If the map holds only 3 to 7, then
// 3 gives 7 and 5 gives 5.
int32_t CImportWebManipulate::MappedRaitoSetNumber(int32_t number) const {
  const auto found = m_mapRaitoSetNum.find(number);
  return found == m_mapRaitoSetNum.end() ? number : found->second;
}

// The number of records of the kind in the destination web, counted once and then kept as the
// copies add to it.
int32_t& CImportWebManipulate::KindCount(const AttachedKind& kind, int32_t destWebId) {
  // The emplace adds a zero only for a kind and web not seen before, and only then is the store
  // asked. Later calls return the running total, which the copy loops raise through the returned
  // reference.
  const auto [at, added] = m_kindCounts.emplace(std::pair{&kind, destWebId}, 0);
  if (added) {
    IdList ids;
    kind.listOfWeb(*m_pDestManager, destWebId, ids);
    at->second = static_cast<int32_t>(ids.size());
  }
  return at->second;
}

// The destination route that the source route was copied to (by its id, else by its mapped
// number); 0 with a message naming the number when there is none.
int32_t CImportWebManipulate::DestRouteOfSource(int32_t sourceRouteId, int32_t destWebId) {
  // The id is tried first because it names the copy directly. The number is a fallback for a
  // source route without a recorded copy, and it has to be mapped first, as the route may have
  // another number in the destination.
  if (const int32_t copiedId = CopyOfRoute(sourceRouteId, destWebId)) return copiedId;
  const CRoute* source = m_pSrcManager->GetRouteObjectOriginal(sourceRouteId);
  std::wstring number;
  if (source != nullptr) {
    number = MappedRouteNum(static_cast<int32_t>(source->GetWebId()), destWebId, source->GetSubAttribute(L"routenum"));
    const WebRoutes& routes = DestRoutes(destWebId);
    if (const auto found = routes.byNumber.find(number); found != routes.byNumber.end()) return found->second;
  }
  ShowFormattedResourceTextInOutputPane(IDS_COPIED_ROUTE_MISSING, number, true);
  return 0;
}

// Copies the area sets of one span. The new span must already have at least one set: it is reused
// for the source set with the same coefficient-set number, and further sets are created for the
// other numbers. If the new span's set has number 1 and the source has 1 and 2, the first is
// overwritten and one is created. Source sets that cannot be read or whose number the destination
// lacks are skipped; a missing list or a failed create ends the copy with false.
bool CImportWebManipulate::ImportAreaSets(int32_t sourceSpanId, int32_t newSpanId) {
  IdList sourceSets;
  IdList newSets;
  if (!m_pSrcManager->GetAreaSetIdList(sourceSpanId, sourceSets) ||
      !m_pDestManager->GetAreaSetIdList(newSpanId, newSets)) {
    ShowExchangeTextInOutputPane(IDS_AREA_DATA_MISSING);
    return false;
  }
  CAreaSet* first = m_pDestManager->GetAreaSetObjectOriginal(newSets.front());
  if (first == nullptr) {
    ShowExchangeTextInOutputPane(IDS_AREA_DATA_MISSING);
    return false;
  }
  // Read before the loop, because the first set's attributes are replaced inside it.
  const int32_t firstNumber = SetNumberOf(*first, L"asratiosetnum");
  for (int32_t sourceSetId : sourceSets) {
    const CAreaSet* sourceSet = m_pSrcManager->GetAreaSetObjectOriginal(sourceSetId);
    if (sourceSet == nullptr) continue;
    const int32_t number = MappedRaitoSetNumber(SetNumberOf(*sourceSet, L"asratiosetnum"));
    // The mapped number is looked up, not the source's own, since that is the one the copy will
    // carry. The message still shows the source's number, which the user knows.
    if (m_pDestManager->GetRaitoSetId(number) == 0) {
      ShowFormattedResourceTextInOutputPane(IDS_RATIOSET_NUMBER_MISSING, sourceSet->GetSubAttribute(L"asratiosetnum"),
                                            true);
      continue;
    }
    CAreaSet* target = first;
    // The comparison is between destination numbers: a source set 3 that came over as 7 reuses the
    // first set when that one has number 7.
    if (number != firstNumber) {
      target = m_pDestManager->CreateAreaSet(newSpanId, {});
      if (target == nullptr) {
        ShowExchangeTextInOutputPane(IDS_AREA_CREATE_FAILED);
        return false;
      }
      m_listNewId[kNewAreaSet].push_back(static_cast<int32_t>(target->GetObjectId()));
    }
    CopyAttributesOf(*target, *sourceSet);
    // The set was renumbered when it came over: the copy names it by its number here.
    if (number != SetNumberOf(*sourceSet, L"asratiosetnum"))
      target->WriteSubAttribute(L"asratiosetnum", std::to_wstring(number));
  }
  return true;
}

// Files the records of a source web by span or route, once per web, so that copying a span needs
// one lookup instead of a walk over the web. The index is not refreshed afterwards, so the source
// must not change while it is in use. It lives behind a pointer, and the returned reference stays
// valid when other webs are added.
const CImportWebManipulate::SpanIndex& CImportWebManipulate::SourceSpanIndex(int32_t sourceWebId) {
  auto& slot = m_sourceSpanIndex[sourceWebId];
  if (!slot) {
    slot = std::make_unique<SpanIndex>();
    IdList ids;
    m_pSrcManager->GetDrawbelttxIdList(sourceWebId, ids);
    for (int32_t id : ids)
      if (const CDrawbelttx* text = m_pSrcManager->GetDrawbelttxObjectOriginal(id);
          text != nullptr && text->GetSubAttributeInt(L"dbttype", 0) == 0)
        slot->rangeTexts[text->GetSubAttributeInt(L"dbtspanid", 0)].push_back(id);
    // Figures are filed without a type check, while the texts above are taken only when dbttype is
    // 0 or absent.
    ids.clear();
    m_pSrcManager->GetSpdxfinIdList(sourceWebId, ids);
    for (int32_t id : ids)
      if (const CSpdxfin* figure = m_pSrcManager->GetSpdxfinObjectOriginal(id))
        slot->figures[figure->GetSubAttributeInt(L"sdispanid", 0)].push_back(id);
    ids.clear();
    m_pSrcManager->GetIntPosIdListFromWeb(sourceWebId, ids);
    for (int32_t id : ids)
      if (const CIntPos* point = m_pSrcManager->GetIntPosObjectOriginal(id)) {
        // A crossing point does not say which of its two ends is the route, so it is filed under
        // both. A point between 12 and 40 is found from either id; one with equal ends is filed
        // once, or it would be copied twice.
        const auto first = static_cast<int32_t>(point->GetObj1Id());
        const auto second = static_cast<int32_t>(point->GetObj2Id());
        slot->crossings[first].push_back(id);
        if (second != first) slot->crossings[second].push_back(id);
      }
  }
  return *slot;
}

namespace {

// The shared loop behind range texts and figures; the caller supplies how to read a source record
// and how to create one in the destination web. Copies made before a failed create stay in the
// store.
template <class GetOriginal, class Create>
bool CopySpanRecords(const std::vector<int32_t>* ids, int32_t destWebId, int32_t newSpanId, const wchar_t* spanKey,
                     GetOriginal original, Create create) {
  // A span without records has no entry in the index, which is success and not an error.
  if (ids == nullptr) return true;
  for (int32_t id : *ids) {
    const CPipeObject* source = original(id);
    if (source == nullptr) continue;
    CPipeObject* copy = create(destWebId);
    if (copy == nullptr) {
      ShowExchangeTextInOutputPane(IDS_RANGE_TEXT_CREATE_FAILED);
      return false;
    }
    CopyAttributesOf(*copy, *source);
    // Must follow the attribute copy, which has just brought in the source's span id.
    copy->WriteSubAttribute(spanKey, std::to_wstring(newSpanId));
  }
  return true;
}

}  // namespace

// The texts belong to the web and only name their span by an attribute, so both webs are worked
// out from the two spans first.
bool CImportWebManipulate::ImportRangeData(int32_t sourceSpanId, int32_t newSpanId) {
  const int32_t sourceWebId = m_pSrcManager->GetWebIdFromSpan(m_pSrcManager->GetSpanObjectOriginal(sourceSpanId));
  const int32_t destWebId = m_pDestManager->GetWebIdFromSpan(m_pDestManager->GetSpanObjectOriginal(newSpanId));
  // An unknown web is reported, but the result is true, so it does not count as a failed copy.
  if (sourceWebId == 0 || destWebId == 0) {
    ShowExchangeTextInOutputPane(IDS_WEB_NOT_ACQUIRED);
    return true;
  }
  const auto& index = SourceSpanIndex(sourceWebId).rangeTexts;
  const auto found = index.find(sourceSpanId);
  return CopySpanRecords(
      found == index.end() ? nullptr : &found->second, destWebId, newSpanId, L"dbtspanid",
      [this](int32_t id) { return m_pSrcManager->GetDrawbelttxObjectOriginal(id); },
      [this](int32_t web) { return m_pDestManager->CreateDrawbelttx(web, {}); });
}

// Works as ImportRangeData does, with the figures of the index and the key sdispanid.
bool CImportWebManipulate::ImportGraphicData(int32_t sourceSpanId, int32_t newSpanId) {
  const int32_t sourceWebId = m_pSrcManager->GetWebIdFromSpan(m_pSrcManager->GetSpanObjectOriginal(sourceSpanId));
  const int32_t destWebId = m_pDestManager->GetWebIdFromSpan(m_pDestManager->GetSpanObjectOriginal(newSpanId));
  if (sourceWebId == 0 || destWebId == 0) {
    ShowExchangeTextInOutputPane(IDS_WEB_NOT_ACQUIRED);
    return true;
  }
  const auto& index = SourceSpanIndex(sourceWebId).figures;
  const auto found = index.find(sourceSpanId);
  return CopySpanRecords(
      found == index.end() ? nullptr : &found->second, destWebId, newSpanId, L"sdispanid",
      [this](int32_t id) { return m_pSrcManager->GetSpdxfinObjectOriginal(id); },
      [this](int32_t web) { return m_pDestManager->CreateSpdxfin(web, {}); });
}

// Copies one kind of record from a source route to its destination route. The steps depend on
// their order: count, find the route, then for each record create, note the id, take over the
// attributes and correct them. False means that the route, a required area list or a create
// failed; copies made until then remain, with their ids in m_listNewId.
bool CImportWebManipulate::ImportAttached(const AttachedKind& kind, int32_t sourceRouteId, int32_t destWebId) {
  // A reference into the kept counts, so that raising it below is seen by the next route; n keeps
  // the value from before this call.
  int32_t& count = KindCount(kind, destWebId);
  const int32_t n = count;
  const int32_t destRouteId = DestRouteOfSource(sourceRouteId, destWebId);
  if (destRouteId == 0) return false;
  if (kind.create == nullptr) return ImportFacilities(sourceRouteId, destWebId, destRouteId, n);
  IdList ids;
  if (!kind.listOfRoute(*m_pSrcManager, sourceRouteId, ids)) return true;
  // Fixed before the loop, so the records copied by one call share an order. With 4 in the web and
  // three on this route, all three get "5"; the count is then 7, and the next route's records get
  // "8".
  const std::wstring order = std::to_wstring(n + 1);
  for (int32_t id : ids) {
    const CPipeObject* source = kind.original(*m_pSrcManager, id);
    if (source == nullptr) continue;
    CPipeObject* copy = kind.create(*m_pDestManager, destRouteId);
    if (copy == nullptr) {
      ShowExchangeTextInOutputPane(kind.createFailed);
      return false;
    }
    const int32_t copyId = static_cast<int32_t>(copy->GetObjectId());
    // Noted right after creation, so that the id is on the list even if a later step for this
    // record fails.
    m_listNewId[kind.newList].push_back(copyId);
    ++count;
    CopyAttributesOf(*copy, *source);
    copy->WriteSubAttribute(L"order", order);
    for (const wchar_t* key : kind.spanKeys) copy->WriteSubAttribute(key, L"0");
    // A missing section is only reported. The copy stays and keeps the code it was given.
    if (kind.sectionKey != nullptr) {
      const std::wstring code = copy->GetSubAttribute(kind.sectionKey);
      if (!DestHasSection(code)) ShowFormattedResourceTextInOutputPane(IDS_SECTION_CODE_MISSING, code, true);
    }
    if (&kind != &AreaInqKind()) continue;
    // An out-of-area inflow brings its inflow area sets, handled as a span's area sets are.
    IdList sourceSets;
    IdList newSets;
    // Asks for the sets of the copy just made, so this relies on the store having given the new
    // inflow a first set.
    if (!m_pSrcManager->GetInareasetIdList(id, sourceSets) || !m_pDestManager->GetInareasetIdList(copyId, newSets)) {
      ShowExchangeTextInOutputPane(IDS_INFLOW_AREA_MISSING);
      return false;
    }
    CInareaset* first = m_pDestManager->GetInareasetObjectOriginal(newSets.front());
    if (first == nullptr) {
      ShowExchangeTextInOutputPane(IDS_INFLOW_AREA_MISSING);
      return false;
    }
    const int32_t firstNumber = SetNumberOf(*first, L"iasratiosetnum");
    for (int32_t setId : sourceSets) {
      const CInareaset* sourceSet = m_pSrcManager->GetInareasetObjectOriginal(setId);
      if (sourceSet == nullptr) continue;
      const int32_t sourceNumber = SetNumberOf(*sourceSet, L"iasratiosetnum");
      const int32_t number = MappedRaitoSetNumber(sourceNumber);
      if (m_pDestManager->GetRaitoSetId(number) == 0) {
        ShowFormattedResourceTextInOutputPane(IDS_RATIOSET_NUMBER_MISSING,
                                              sourceSet->GetSubAttribute(L"iasratiosetnum"), true);
        continue;
      }
      CInareaset* target = first;
      // As with a span, the set that is already there serves its own number and other numbers get
      // a new one.
      if (number != firstNumber) {
        target = m_pDestManager->CreateInareaset(copyId, {});
        if (target == nullptr) {
          ShowExchangeTextInOutputPane(IDS_INFLOW_AREA_CREATE_FAILED);
          return false;
        }
      }
      CopyAttributesOf(*target, *sourceSet);
      if (number != sourceNumber) target->WriteSubAttribute(L"iasratiosetnum", std::to_wstring(number));
    }
  }
  return true;
}

// Facilities hang on routes through crossing points: each crossing of the source route brings a
// copy of its facility and a new crossing point of the destination route.
bool CImportWebManipulate::ImportFacilities(int32_t sourceRouteId, int32_t destWebId, int32_t destRouteId,
                                            int32_t n) {
  // The source route's crossing points, from the source web's index (asking the store per route
  // walks every point of the file each time).
  const CRoute* sourceRoute = m_pSrcManager->GetRouteObjectOriginal(sourceRouteId);
  // With no route to read there are no crossings to bring over, so this is success, like a route
  // without an entry in the index.
  if (sourceRoute == nullptr) return true;
  const auto& crossings = SourceSpanIndex(static_cast<int32_t>(sourceRoute->GetWebId())).crossings;
  const auto found = crossings.find(sourceRouteId);
  if (found == crossings.end()) return true;
  const std::vector<int32_t>& points = found->second;
  // The same entry ImportAttached took n from, because both use the address of the one IntersKind
  // object as the key.
  int32_t& count = KindCount(IntersKind(), destWebId);
  const std::wstring order = std::to_wstring(n + 1);
  for (int32_t pointId : points) {
    const CIntPos* point = m_pSrcManager->GetIntPosObjectOriginal(pointId);
    if (point == nullptr) continue;
    // The facility is whichever end is not this route: for route 12, the points (12, 40) and (40,
    // 12) both give 40.
    const int32_t facilityId = static_cast<int32_t>(point->GetObj1Id()) == sourceRouteId
                                   ? static_cast<int32_t>(point->GetObj2Id())
                                   : static_cast<int32_t>(point->GetObj1Id());
    const CInters* sourceFacility = m_pSrcManager->GetIntersObjectOriginal(facilityId);
    // A crossing whose other end is not a facility of the source store is left out, before
    // anything has been created for it.
    if (sourceFacility == nullptr) continue;
    CInters* facility = m_pDestManager->CreateInters({});
    if (facility == nullptr) {
      ShowExchangeTextInOutputPane(IDS_INTERS_CREATE_FAILED);
      return false;
    }
    const int32_t newFacilityId = static_cast<int32_t>(facility->GetObjectId());
    m_listNewId[kNewInters].push_back(newFacilityId);
    CopyAttributesOf(*facility, *sourceFacility);
    facility->WriteSubAttribute(L"order", order);
    // For shape 0, which a missing value also gives, inwidth holds a section code. The copied
    // itsecrecid is an id of the source store, so it is looked up anew by that code. An unknown
    // code is reported and the id becomes "0".
    if (facility->GetSubAttributeInt(L"shape", 0) == 0) {
      const std::wstring code = facility->GetSubAttribute(L"inwidth");
      std::wstring element;
      const uint32_t sectionId = m_pDestManager->GetSectRecId(code, element, nullptr);
      if (sectionId == 0) ShowFormattedResourceTextInOutputPane(IDS_SECTION_CODE_MISSING, code, true);
      facility->WriteSubAttribute(L"itsecrecid", std::to_wstring(sectionId));
    }
    // The point needs the id of the new facility, so the facility has to be created first.
    CIntPos* newPoint = m_pDestManager->CreateIntPos(destRouteId, newFacilityId, {});
    if (newPoint == nullptr) {
      ShowExchangeTextInOutputPane(IDS_INTERS_CREATE_FAILED);
      return false;
    }
    // Raised only once the point exists, since points are what this count stands for.
    ++count;
    CopyAttributesOf(*newPoint, *point);
    // Order and span id are corrected after the attribute copy, as for the other kinds. The point
    // shares its order with its facility.
    newPoint->WriteSubAttribute(L"order", order);
    newPoint->WriteSubAttribute(L"ipspanid", L"0");
  }
  return true;
}

// In these wrappers the first argument is the source route id and the second the destination web
// id. They only choose the kind; the result is that of ImportAttached.
bool CImportWebManipulate::ImportOutOfAreaInflows(int32_t r, int32_t w) { return ImportAttached(AreaInqKind(), r, w); }
bool CImportWebManipulate::ImportFixedInflows(int32_t r, int32_t w) { return ImportAttached(FixInqKind(), r, w); }
bool CImportWebManipulate::ImportMountainInflows(int32_t r, int32_t w) { return ImportAttached(MountInqKind(), r, w); }
bool CImportWebManipulate::ImportRegionalOutflows(int32_t r, int32_t w) { return ImportAttached(AreaOutqKind(), r, w); }
bool CImportWebManipulate::ImportFixedOutflows(int32_t r, int32_t w) { return ImportAttached(OutqKind(), r, w); }
bool CImportWebManipulate::ImportUndergroundFacilities(int32_t r, int32_t w) {
  return ImportAttached(IntersKind(), r, w);
}
bool CImportWebManipulate::ImportGroundLevelChanges(int32_t r, int32_t w) { return ImportAttached(GlChangeKind(), r, w); }
bool CImportWebManipulate::ImportHouseConnections(int32_t r, int32_t w) { return ImportAttached(LateralKind(), r, w); }

}  // namespace dw::exchange
