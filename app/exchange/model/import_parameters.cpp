// The calculation parameters of one source web laid onto chosen webs, group by group; the web's
// settings records (each kind's records of the source web replace the destination web's); and
// the longitudinal and flow-report layouts of an imported web, re-pointed to its new spans and
// routes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// Each key's text of the source (empty when it has none) onto the target.
void CopyKeys(CPipeObject& target, const CPipeObject& source, std::initializer_list<const wchar_t*> keys) {
  // Only the listed keys are touched. The target's other attributes keep their values, so one
  // record can take some parameter groups and be left alone in the rest.
  for (const wchar_t* key : keys) target.WriteSubAttribute(key, source.GetSubAttribute(key));
}

// One kind of per-web settings record.
struct SettingsKind {
  // The result matters for the source only. For the destination it is ignored, and a list left
  // empty simply means there is nothing to delete.
  std::function<bool(const CObjectManager&, int32_t, IdList&)> listOfWeb;
  // A null result skips that record and is not treated as a failure.
  std::function<CPipeObject*(CObjectManager&, int32_t)> original;
  // Takes the web id, so the new record is made under the destination web before it gets any
  // attributes.
  std::function<CPipeObject*(CObjectManager&, int32_t)> create;
  std::function<bool(CObjectManager&, int32_t)> remove;
  // True for kinds where one record per web is carried over; copying ends after the first record
  // that was really copied.
  bool firstOnly;
  // The one message for the kind, shown both when a delete fails and when a create fails.
  uint32_t failed;
};

// Kind is pasted into the store's method names, so a new kind needs its IdList, ObjectOriginal,
// Create and Delete methods to follow the same naming. The lambdas capture nothing and take the
// store as a parameter, which lets one entry read the source and write the destination.
#define DW_IMPORT_SETTINGS_KIND(Kind, firstOnly, failedId)                                                     \
  SettingsKind {                                                                                              \
    [](const CObjectManager& s, int32_t web, IdList& ids) { return s.Get##Kind##IdList(web, ids); },          \
        [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.Get##Kind##ObjectOriginal(id); },        \
        [](CObjectManager& s, int32_t web) -> CPipeObject* { return s.Create##Kind(web, {}); },               \
        [](CObjectManager& s, int32_t id) { return s.Delete##Kind##Object(id); }, firstOnly, failedId         \
  }

// The source web's records of the kind replace the destination web's; a source web without any
// leaves the destination's as they are.
bool CopySettings(CObjectManager& source, CObjectManager& dest, const SettingsKind& kind, int32_t sourceWebId,
                  int32_t destWebId) {
  IdList sourceIds;
  // A listing that fails and one that is empty both end here as success, before any deletion.
  if (!kind.listOfWeb(source, sourceWebId, sourceIds) || sourceIds.empty()) return true;
  IdList destIds;
  kind.listOfWeb(dest, destWebId, destIds);
  // All of the destination's records go, for firstOnly kinds too. With two records here and three
  // in the source, the web ends with three, or with one when firstOnly is set.
  for (int32_t id : destIds) {
    if (!kind.remove(dest, id)) {
      ShowExchangeTextInOutputPane(kind.failed);
      return false;
    }
  }
  for (int32_t id : sourceIds) {
    const CPipeObject* record = kind.original(source, id);
    // The break below is reached only after a copy, so for a firstOnly kind an unreadable first
    // record makes the loop try the next id.
    if (record == nullptr) continue;
    CPipeObject* copy = kind.create(dest, destWebId);
    if (copy == nullptr) {
      ShowExchangeTextInOutputPane(kind.failed);
      return false;
    }
    // The whole attribute set is taken over, not chosen keys, so an attribute added to the kind
    // later is carried without a change here.
    copy->SetSubAttribute(record->GetSubAttribute());
    if (kind.firstOnly) break;
  }
  return true;
}

}  // namespace

// In this and the eight methods below, the static kind is built on the first call and shared by
// later ones. That works because it holds no store and no web; both are passed in on each call.
bool CImportWebManipulate::CopySplitSpanSettings(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(DivideSpanRec, false, IDS_SPLIT_SPAN_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
bool CImportWebManipulate::CopyDropPipeSettings(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(SubSecRec, false, IDS_DROP_PIPE_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
// The three digit settings are the firstOnly kinds: whatever the source web lists, at most one
// record is copied.
bool CImportWebManipulate::CopyCalculationDigits(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Calcfig, true, IDS_CALC_DIGITS_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
bool CImportWebManipulate::CopyProfileDigits(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Drawfig, true, IDS_PROFILE_DIGITS_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
bool CImportWebManipulate::CopyFlowReportDigits(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Sheetfig, true, IDS_SHEET_DIGITS_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
bool CImportWebManipulate::CopyEarthRetainingSettings(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Retainauto, false, IDS_RETAIN_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
bool CImportWebManipulate::CopyShoringSettings(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Timberauto, false, IDS_SHORING_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
// This kind and the cover kind below report failure with the same message, so the text alone does
// not tell which of the two stopped.
bool CImportWebManipulate::CopyFoundationBySectionSettings(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Founsecauto, false, IDS_FOUNDATION_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}
bool CImportWebManipulate::CopyFoundationByCoverSettings(int32_t s, int32_t d) {
  static const SettingsKind kind = DW_IMPORT_SETTINGS_KIND(Founcovauto, false, IDS_FOUNDATION_CREATE_FAILED);
  return CopySettings(*m_pSrcManager, *m_pDestManager, kind, s, d);
}

#undef DW_IMPORT_SETTINGS_KIND

// Works on the two project records and takes no web. The caller runs it once per destination web,
// which writes the same values again and changes nothing further.
bool CImportWebManipulate::CopyProjectCalculationSettings() {
  const CProject* source = m_pSrcManager->GetProjectObjectOriginal();
  // m_pDestProject has to be set before the calculation parameters are copied; without it the step
  // stops with the same message as for a source that has no project.
  if (source == nullptr || m_pDestProject == nullptr) {
    ShowExchangeTextInOutputPane(IDS_NO_PROJECT);
    return false;
  }
  CopyKeys(*m_pDestProject, *source,
           {L"convareaflg", L"timestep", L"timestepcalc", L"popuroundby", L"qrroundby", L"perharound", L"haratioround",
            L"arearatioround", L"areaharound", L"minqrset", L"veropara"});
  return true;
}

bool CImportWebManipulate::CopySpanCalculationTypes(int32_t sourceWebId, int32_t destWebId) {
  RecordPtrList<CSpan> sourceSpans;
  if (!m_pSrcManager->GetSpanObjectListFromWeb(sourceWebId, sourceSpans) || sourceSpans.empty()) {
    ShowExchangeTextInOutputPane(IDS_SPAN_DATA_MISSING);
    return false;
  }
  // The first span listed speaks for the whole source web. If it has one joint type and the second
  // span another, every destination span gets the first one's.
  const CSpan& first = *sourceSpans.front();
  const std::wstring method = first.GetSubAttribute(L"calcstylename");
  std::wstring element;
  // Only whether the id is zero matters; the element text is not used afterwards. The method is
  // looked up in the destination because spans name it by text, and the source's methods need not
  // have been imported.
  const bool methodKnown = m_pDestManager->GetFuncRecId(method, element) != 0;
  if (!methodKnown) ShowFormattedResourceTextInOutputPane(IDS_METHOD_MISSING, method, true);
  RecordPtrList<CSpan> destSpans;
  if (!m_pDestManager->GetSpanObjectListFromWeb(destWebId, destSpans) || destSpans.empty()) {
    ShowExchangeTextInOutputPane(IDS_SPAN_DATA_MISSING);
    return false;
  }
  for (CSpan* span : destSpans) {
    CopyKeys(*span, first, {L"spcvtype", L"spveloctype", L"simtype", L"jointtype", L"spwaterlevel"});
    // With an unknown method the spans keep the calcstylename they had, while the five type keys
    // above are still written and the step succeeds.
    if (methodKnown) span->WriteSubAttribute(L"calcstylename", method);
  }
  return true;
}

bool CImportWebManipulate::CopyMinimumCover(int32_t sourceWebId, int32_t destWebId) {
  RecordPtrList<CSpan> sourceSpans;
  RecordPtrList<CSpan> destSpans;
  // Both webs are checked before the first write, so a web without spans on either side fails the
  // step with the destination's covers unchanged.
  if (!m_pSrcManager->GetSpanObjectListFromWeb(sourceWebId, sourceSpans) || sourceSpans.empty() ||
      !m_pDestManager->GetSpanObjectListFromWeb(destWebId, destSpans) || destSpans.empty()) {
    ShowExchangeTextInOutputPane(IDS_SPAN_DATA_MISSING);
    return false;
  }
  for (CSpan* span : destSpans) CopyKeys(*span, *sourceSpans.front(), {L"spmincover", L"spcoverflg"});
  return true;
}

bool CImportWebManipulate::CopySectionGroupNames(int32_t sourceWebId, int32_t destWebId) {
  const CWeb* source = m_pSrcManager->GetWebObjectOriginal(sourceWebId);
  CWeb* dest = m_pDestManager->GetWebObjectOriginal(destWebId);
  // A missing web counts as nothing to do. ImportCalculationParameters has already reported that
  // case and stopped before it calls this.
  if (source == nullptr || dest == nullptr) return true;
  // Each group name is decided by itself. If the destination has the main group but not the sub
  // group, the main name is written, the sub name is reported and left as it was, and the result
  // is still true.
  for (const wchar_t* key : {L"wbsecgroupnamemain", L"wbsecgroupnamesub"}) {
    const std::wstring group = source->GetSubAttribute(key);
    if (m_pDestManager->GetSectGroupId(group) != 0)
      dest->WriteSubAttribute(key, group);
    else
      ShowFormattedResourceTextInOutputPane(IDS_SECTION_GROUP_MISSING, group, true);
  }
  return true;
}

bool CImportWebManipulate::CopyRouteUnitSettings(int32_t sourceWebId, int32_t destWebId) {
  const CWeb* source = m_pSrcManager->GetWebObjectOriginal(sourceWebId);
  CWeb* dest = m_pDestManager->GetWebObjectOriginal(destWebId);
  if (source == nullptr || dest == nullptr) return true;
  // These keys sit on the web record itself, so no route is read or written here.
  CopyKeys(*dest, *source,
           {L"autofullvflg", L"routevroundflg", L"routesecflg", L"routeslant", L"divconveyflg", L"mholetypeflg",
            L"mholedepthflg", L"mholedeptipflg", L"pipebasedefine"});
  return true;
}

bool CImportWebManipulate::ImportCalculationParameters(int32_t sourceWebId, const IdList& destWebIds) {
  Step("ImportCalculationParameters");
  const CWeb* source = m_pSrcManager->GetWebObjectOriginal(sourceWebId);
  if (source == nullptr) {
    ShowExchangeTextInOutputPane(IDS_WEB_NOT_ACQUIRED);
    return false;
  }
  // Groups are numbered from 1 and the array from 0: on(14) reads index 13, the last. A group of 0
  // would wrap round to a huge index, so pass 1 to 14 only.
  const auto on = [this](std::size_t group) { return m_bCopyCalcPara[group - 1] != 0; };
  // Each web gets all its chosen groups before the next is begun. A failure at the second web
  // therefore leaves the first fully written, and an empty list writes nothing, not even the
  // project settings.
  for (int32_t destWebId : destWebIds) {
    CWeb* dest = m_pDestManager->GetWebObjectOriginal(destWebId);
    if (dest == nullptr) {
      ShowExchangeTextInOutputPane(IDS_WEB_NOT_ACQUIRED);
      return false;
    }
    if (on(1) && !CopyProjectCalculationSettings()) return false;
    if (on(2)) {
      // The disposal types are compared only when group 2 is chosen. A difference ends the whole
      // step instead of passing over this web, and by then group 1 has already been written.
      if (source->GetDisposalType() != dest->GetDisposalType()) {
        ShowExchangeTextInOutputPane(IDS_DIFFERENT_DISPOSAL);
        return false;
      }
      if (!CopySpanCalculationTypes(sourceWebId, destWebId)) return false;
    }
    if (on(3)) CopyKeys(*dest, *source, {L"wbstdv", L"wbminv", L"wbmaxv", L"wbmaxcovermain", L"wbmaxcoversub"});
    if (on(4) && !CopyMinimumCover(sourceWebId, destWebId)) return false;
    if (on(5) && !CopySectionGroupNames(sourceWebId, destWebId)) return false;
    if (on(6))
      CopyKeys(*dest, *source, {L"invpos", L"seinvway", L"esinvway", L"steppos", L"steproundupflg", L"subsecstepinflg"});
    if (on(7)) CopyKeys(*dest, *source, {L"mainsewerflg", L"mainsewerarea", L"mainsewerqr", L"mainsewerhouse"});
    if (on(8)) CopyKeys(*dest, *source, {L"aidflg", L"aidinareaflg", L"aidfai", L"aidqr", L"aidarea"});
    if (on(9)) {
      // The web's own keys are copied even when the source has no split-span records; in that case
      // the destination's records stay and work under the new flag and length.
      CopyKeys(*dest, *source, {L"divspanflg", L"divspanmaxleng"});
      if (!CopySplitSpanSettings(sourceWebId, destWebId)) return false;
    }
    if (on(10)) {
      // Same pairing as group 9: first the keys on the web, then the records that belong to them.
      CopyKeys(*dest, *source, {L"wbsubsecflg", L"wbsubsecmax"});
      if (!CopyDropPipeSettings(sourceWebId, destWebId)) return false;
    }
    if (on(11) && !CopyRouteUnitSettings(sourceWebId, destWebId)) return false;
    if (on(12) && !CopyCalculationDigits(sourceWebId, destWebId)) return false;
    if (on(13) && !CopyProfileDigits(sourceWebId, destWebId)) return false;
    if (on(14) && !CopyFlowReportDigits(sourceWebId, destWebId)) return false;
  }
  return true;
}

namespace {

// The span of the new route that stands where the source span stood: the first of the same
// "order" on the route the source route was copied to; 0 when there is none.
template <class FindRoute>
int32_t CounterpartSpan(CObjectManager& source, CObjectManager& dest, int32_t sourceSpanId, FindRoute findRoute) {
  const CSpan* span = source.GetSpanObjectOriginal(sourceSpanId);
  const CRoute* route =
      span != nullptr ? source.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  if (route == nullptr) return 0;
  // The caller supplies the route search, which must return 0 when the route has no counterpart.
  const int32_t newRoute = findRoute(*route);
  if (newRoute == 0) return 0;
  // Spans are paired by position, not by id. A source span of order 3 on a route copied to route
  // 40 gives the first span of route 40 whose order is 3. A missing order reads as 0 on both
  // sides.
  const int32_t order = span->GetSubAttributeInt(L"order", 0);
  RecordPtrList<CSpan> spans;
  dest.GetSpanObjectListFromRoute(newRoute, true, spans, false);
  for (const CSpan* candidate : spans)
    if (candidate->GetSubAttributeInt(L"order", 0) == order) return static_cast<int32_t>(candidate->GetObjectId());
  return 0;
}

}  // namespace

// Run this after the web's routes and spans have been copied: each row is re-pointed through them,
// and a row whose spans are not there yet would be dropped.
bool CImportWebManipulate::ImportLongitudinalLayouts(int32_t sourceWebId, int32_t newWebId) {
  IdList sourceGroups;
  if (!m_pSrcManager->GetProfilearangIdList(sourceGroups)) return true;
  // Listed once per call, so groups made below are not matched again within it. A later call for
  // another web lists them afresh and adds its rows to the group of the same name.
  IdList destGroups;
  m_pDestManager->GetProfilearangIdList(destGroups);
  // A span id the source no longer resolves counts as lying off the web, which drops its row.
  const auto onSourceWeb = [this, sourceWebId](int32_t spanId) {
    const CSpan* span = m_pSrcManager->GetSpanObjectOriginal(spanId);
    return span != nullptr && m_pSrcManager->GetWebIdFromSpan(span) == sourceWebId;
  };
  const auto findRoute = [this, sourceWebId, newWebId](const CRoute& route) {
    // An id of 0 means no recorded copy, and only then is the number used. It goes through
    // MappedRouteNum with both webs, because renumberings are kept per pair of webs.
    if (const int32_t copiedId = CopyOfRoute(static_cast<int32_t>(route.GetObjectId()), newWebId)) return copiedId;
    const WebRoutes& routes = DestRoutes(newWebId);
    const auto found = routes.byNumber.find(MappedRouteNum(sourceWebId, newWebId, route.GetSubAttribute(L"routenum")));
    return found == routes.byNumber.end() ? 0 : found->second;
  };
  for (int32_t groupId : sourceGroups) {
    const CProfilearang* group = m_pSrcManager->GetProfilearangObjectOriginal(groupId);
    if (group == nullptr) continue;
    const std::wstring name = group->GetSubAttribute(L"parangname");
    // The program's own confirmation layout belongs to every project already.
    if (name == L"CHKPROFILE") continue;
    IdList rows;
    if (!m_pSrcManager->GetProfilelayoutIdList(groupId, rows)) continue;
    std::vector<const CProfilelayout*> onWeb;
    for (int32_t rowId : rows) {
      const CProfilelayout* row = m_pSrcManager->GetProfilelayoutObjectOriginal(rowId);
      // Both end spans must lie on the source web; a row with only one end there is left out.
      if (row != nullptr && onSourceWeb(row->GetSubAttributeInt(L"ploutstspid", 0)) &&
          onSourceWeb(row->GetSubAttributeInt(L"ploutendspid", 0)))
        onWeb.push_back(row);
    }
    // Rows are gathered before the destination group is looked for, so a group with nothing on
    // this web does not create an empty one.
    if (onWeb.empty()) continue;

    int32_t destGroupId = 0;
    for (int32_t id : destGroups) {
      const CProfilearang* existing = m_pDestManager->GetProfilearangObjectOriginal(id);
      if (existing != nullptr && existing->GetSubAttribute(L"parangname") == name) {
        destGroupId = id;
        break;
      }
    }
    if (destGroupId == 0) {
      KeyValueArray pairs;
      pairs.emplace_back(L"parangname", name);
      const CProfilearang* made = m_pDestManager->CreateProfilearang(pairs);
      if (made == nullptr) {
        ShowExchangeTextInOutputPane(IDS_PLACEMENT_CREATE_FAILED);
        return false;
      }
      destGroupId = static_cast<int32_t>(made->GetObjectId());
    }
    for (const CProfilelayout* row : onWeb) {
      const int32_t start =
          CounterpartSpan(*m_pSrcManager, *m_pDestManager, row->GetSubAttributeInt(L"ploutstspid", 0), findRoute);
      // A row needs both counterparts. One that lacks either is passed over without a message, and
      // the remaining rows are still copied.
      if (start == 0) continue;
      const int32_t end =
          CounterpartSpan(*m_pSrcManager, *m_pDestManager, row->GetSubAttributeInt(L"ploutendspid", 0), findRoute);
      if (end == 0) continue;
      CProfilelayout* copy = m_pDestManager->CreateProfilelayout(destGroupId, {});
      if (copy == nullptr) {
        ShowExchangeTextInOutputPane(IDS_PLACEMENT_CREATE_FAILED);
        return false;
      }
      // The order matters: the full attribute set brings the source's span ids with it, and the
      // two writes after it put the new ids in their place. Done the other way round, the row
      // would name source spans.
      copy->SetSubAttribute(row->GetSubAttribute());
      copy->WriteSubAttribute(L"ploutstspid", std::to_wstring(start));
      copy->WriteSubAttribute(L"ploutendspid", std::to_wstring(end));
    }
  }
  return true;
}

// Follows the same course as the longitudinal layouts, but an area names its web directly and its
// ends are routes, so no span has to be matched.
bool CImportWebManipulate::ImportFlowReportLayouts(int32_t sourceWebId, int32_t newWebId) {
  IdList sourceGroups;
  if (!m_pSrcManager->GetSheetarangIdList(sourceGroups)) return true;
  IdList destGroups;
  m_pDestManager->GetSheetarangIdList(destGroups);
  // The route of the new web standing for the source route id; 0 for 0 or none; -1 when the
  // source names a route it no longer has.
  const auto newRoute = [this, sourceWebId, newWebId](int32_t sourceRouteId) {
    if (sourceRouteId == 0) return 0;
    const CRoute* route = m_pSrcManager->GetRouteObjectOriginal(sourceRouteId);
    // Kept apart from 0, which is a value an area may hold; the loop below drops an area only for
    // a negative result.
    if (route == nullptr) return -1;
    if (const int32_t copiedId = CopyOfRoute(sourceRouteId, newWebId)) return copiedId;
    const WebRoutes& routes = DestRoutes(newWebId);
    const auto found = routes.byNumber.find(MappedRouteNum(sourceWebId, newWebId, route->GetSubAttribute(L"routenum")));
    return found == routes.byNumber.end() ? 0 : found->second;
  };
  for (int32_t groupId : sourceGroups) {
    const CSheetarang* group = m_pSrcManager->GetSheetarangObjectOriginal(groupId);
    if (group == nullptr) continue;
    const std::wstring name = group->GetSubAttribute(L"sarangname");
    IdList areas;
    if (!m_pSrcManager->GetSheetareaIdList(groupId, areas)) continue;
    std::vector<const CSheetarea*> onWeb;
    // The area's own web id decides whether it belongs; its routes are not looked at until it is
    // copied.
    for (int32_t areaId : areas)
      if (const CSheetarea* area = m_pSrcManager->GetSheetareaObjectOriginal(areaId);
          area != nullptr && area->GetSubAttributeInt(L"sareawebid", 0) == sourceWebId)
        onWeb.push_back(area);
    if (onWeb.empty()) continue;

    int32_t destGroupId = 0;
    for (int32_t id : destGroups) {
      const CSheetarang* existing = m_pDestManager->GetSheetarangObjectOriginal(id);
      if (existing != nullptr && existing->GetSubAttribute(L"sarangname") == name) {
        destGroupId = id;
        break;
      }
    }
    if (destGroupId == 0) {
      KeyValueArray pairs;
      pairs.emplace_back(L"sarangname", name);
      const CSheetarang* made = m_pDestManager->CreateSheetarang(pairs);
      if (made == nullptr) {
        ShowExchangeTextInOutputPane(IDS_PLACEMENT_CREATE_FAILED);
        return false;
      }
      destGroupId = static_cast<int32_t>(made->GetObjectId());
    }
    for (const CSheetarea* area : onWeb) {
      const int32_t start = newRoute(area->GetSubAttributeInt(L"sareastrouteid", 0));
      const int32_t end = newRoute(area->GetSubAttributeInt(L"sareaendrouteid", 0));
      // An end of 0 does not drop the area. Start 0 with an end route copied to 52 is stored as 0
      // and 52, while a start route the source cannot find gives -1 and the area is skipped.
      if (start < 0 || end < 0) continue;
      // The new area is created from these three values alone, all given in the destination's ids,
      // so there is no source id to overwrite afterwards.
      KeyValueArray pairs(3);
      pairs[0].SetInt(L"sareawebid", newWebId);
      pairs[1].SetInt(L"sareastrouteid", start);
      pairs[2].SetInt(L"sareaendrouteid", end);
      if (m_pDestManager->CreateSheetarea(destGroupId, pairs) == nullptr) {
        ShowExchangeTextInOutputPane(IDS_PLACEMENT_CREATE_FAILED);
        return false;
      }
    }
  }
  return true;
}

}  // namespace dw::exchange
