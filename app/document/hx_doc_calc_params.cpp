// The rows of the design-parameter dialogs: drop pipes and split spans of a web (read, and
// written back by their row ids), the subsidy settings, the minimum covers, the per-route
// calculation rows and the hydraulic-gradeline start rows.
#include <algorithm>
#include <memory>
#include <sstream>

#include "app/document/doc_calc.h"
#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "entities/holder/hx_span_lists.h"
#include "entities/method/hx_calc.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// Fills the dialogs' row objects from stored records and writes edited rows back as text, reals
// with 13 decimals. The drop-pipe and split-span tables share one writer, ApplyRows, which a small
// table of member pointers adapts to the record kind and which consumes the rows it is given. The
// per-route rows work differently: they refer to span copies held by the caller, one row standing
// for all spans of a route, and saving spreads the row's values over those spans. The order of
// spans from GetWebSpanCopies is what makes that grouping work.
std::wstring Real(double value) { return FormatW(L"%.*f", 13, value); }
std::wstring Int(int32_t value) { return FormatW(L"%d", value); }

// Ascending by the key; the ids of records that cannot be read go last in their old order.
template <class Lookup>
void SortIdsByKey(IdList& ids, const wchar_t* key, Lookup lookup) {
  // The keys are read once up front, so the comparisons of the sort need no store lookups.
  std::vector<std::pair<double, int32_t>> keyed;
  for (const int32_t id : ids) {
    const CPipeObject* record = lookup(id);
    keyed.emplace_back(record != nullptr ? record->GetSubAttributeDouble(key, 0.0) : 0.0, id);
  }
  // Stability keeps equal keys in list order: ids 4, 5, 6 with diameters 300, 200, 300 come out as
  // 5, 4, 6.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ids.clear();
  for (const auto& entry : keyed) ids.push_back(entry.second);
}

}  // namespace

// The lookup uses the store unchecked, so a caller must have made sure there is one, as
// GetSubSectData does.
void CDocCalc::SortSubSecRecIds(IdList& ids) const {
  SortIdsByKey(ids, L"sbmainfai", [&](int32_t id) { return m_pObjectManager->GetSubSecRecObjectOriginal(id); });
}

void CDocCalc::SortDivideSpanRecIds(IdList& ids) const {
  SortIdsByKey(ids, L"dsbasefai", [&](int32_t id) { return m_pObjectManager->GetDivideSpanRecObjectOriginal(id); });
}

bool CDocCalc::GetSubSectData(int32_t webId, CSubSectData& data) const {
  if (m_pObjectManager == nullptr) return false;
  const CWeb* web = m_pObjectManager->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  data.SetSubSectFlag(web->GetSubAttributeInt(L"wbsubsecflg", 0) == 1);
  data.SetSubSectDiameter(web->GetSubAttributeDouble(L"wbsubsecmax", 0.0));
  IdList ids;
  // A list call that returns false counts as a web without rows: the flag and diameter set above
  // are still a valid answer.
  if (!m_pObjectManager->GetSubSecRecIdList(webId, ids)) return true;
  SortSubSecRecIds(ids);
  for (const int32_t id : ids) {
    std::unique_ptr<CSubSecRec> copy = m_pObjectManager->GetSubSecRecObject(id);
    if (copy == nullptr) return false;
    auto* row = new CSubSectDataRec;
    row->SetID(id);
    row->SetPipeDiameter(copy->GetSubAttributeDouble(L"sbmainfai", 0.0));
    row->SetSubPipeDiameter(copy->GetSubAttributeDouble(L"sbsubfai", 0.0));
    // The row now carries the record copy by raw pointer. When the rows come back through
    // SetSubSectData, ApplyRows frees the row and the copy together.
    row->SetSubSecRecObject(copy.release());
    data.GetData().push_back(row);
  }
  return true;
}

// Works like GetSubSectData for split spans. There are two sorts of interval: the web's own from
// "divspanmaxleng", and one per pipe diameter from "dsbaseleng" in the rows.
bool CDocCalc::GetSpanDivData(int32_t webId, CSpanDivData& data) const {
  if (m_pObjectManager == nullptr) return false;
  const CWeb* web = m_pObjectManager->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  data.SetSpanDivFlag(web->GetSubAttributeInt(L"divspanflg", 0) == 1);
  data.SetMaxInterval(web->GetSubAttributeDouble(L"divspanmaxleng", 0.0));
  IdList ids;
  if (!m_pObjectManager->GetDivideSpanRecIdList(webId, ids)) return true;
  SortDivideSpanRecIds(ids);
  for (const int32_t id : ids) {
    std::unique_ptr<CDivideSpanRec> copy = m_pObjectManager->GetDivideSpanRecObject(id);
    if (copy == nullptr) return false;
    auto* row = new CSpanDivDataRec;
    row->SetID(id);
    row->SetPipeDiameter(copy->GetSubAttributeDouble(L"dsbasefai", 0.0));
    row->SetMaxInterval(copy->GetSubAttributeDouble(L"dsbaseleng", 0.0));
    row->SetDivideSpanRecObject(copy.release());
    data.GetData().push_back(row);
  }
  return true;
}

namespace {

// How the rows of one kind name their record and values, and the store's operations on it.
template <class Row, class Record>
struct CRowKind {
  Record* (Row::*record)();
  double (Row::*first)();
  double (Row::*second)();
  const wchar_t* firstKey;
  const wchar_t* secondKey;
  // Has to deliver the store's own record, because ApplyRows writes straight into it and hands
  // nothing back.
  Record* (CObjectManager::*stored)(int32_t);
  bool (CObjectManager::*create)(int32_t, const KeyValueArray&, int32_t*);
  bool (CObjectManager::*erase)(int32_t);
};

// Rows with an id above 0 are written to their records, below 0 create a record, 0 delete the
// record their copy names. Every row and copy is freed, and the list emptied.
template <class Row, class Record>
void ApplyRows(CObjectManager* store, int32_t webId, std::list<Row*>& rows, const CRowKind<Row, Record>& kind) {
  for (Row* row : rows) {
    // Taken over before anything else, so the copy is freed whichever branch runs, and also when
    // there is no store.
    std::unique_ptr<Record> copy((row->*kind.record)());
    if (store != nullptr) {
      if (row->GetID() >= 1) {
        // A row whose record is gone is skipped. Otherwise both values are written, whether or not
        // they were changed.
        if (Record* stored = (store->*kind.stored)(row->GetID())) {
          stored->WriteSubAttribute(kind.firstKey, Real((row->*kind.first)()));
          stored->WriteSubAttribute(kind.secondKey, Real((row->*kind.second)()));
        }
      } else if (row->GetID() < 0) {
        KeyValueArray values;
        values.emplace_back(kind.firstKey, Real((row->*kind.first)()));
        values.emplace_back(kind.secondKey, Real((row->*kind.second)()));
        // Receives the id of the new record, which is not needed further as the row is about to be
        // deleted.
        int32_t id = 0;
        (store->*kind.create)(webId, values, &id);
      } else if (copy != nullptr) {
        (store->*kind.erase)(static_cast<int32_t>(copy->GetObjectId()));
      }
    }
    // The row goes first and its copy follows when the unique_ptr leaves scope. A row's destructor
    // must therefore leave the copy alone, or it would be freed twice.
    delete row;
  }
  // Leaves the caller's list without pointers to the deleted rows.
  rows.clear();
}

}  // namespace

// Consumes the rows: the list is empty afterwards. Without a store nothing is written, yet the
// rows are freed and the result is still true.
bool CDocCalc::SetSubSectData(int32_t webId, std::list<CSubSectDataRec*>& rows) {
  static const CRowKind<CSubSectDataRec, CSubSecRec> kind{
      &CSubSectDataRec::GetSubSecRecObject, &CSubSectDataRec::GetPipeDiameter, &CSubSectDataRec::GetSubPipeDiameter,
      L"sbmainfai", L"sbsubfai", &CObjectManager::GetSubSecRecObjectOriginal,
      static_cast<bool (CObjectManager::*)(int32_t, const KeyValueArray&, int32_t*)>(&CObjectManager::CreateSubSecRec),
      &CObjectManager::DeleteSubSecRecObject};
  ApplyRows(m_pObjectManager.get(), webId, rows, kind);
  return true;
}

bool CDocCalc::SetSpanDivData(int32_t webId, std::list<CSpanDivDataRec*>& rows) {
  static const CRowKind<CSpanDivDataRec, CDivideSpanRec> kind{
      &CSpanDivDataRec::GetDivideSpanRecObject, &CSpanDivDataRec::GetPipeDiameter, &CSpanDivDataRec::GetMaxInterval,
      L"dsbasefai", L"dsbaseleng", &CObjectManager::GetDivideSpanRecObjectOriginal,
      static_cast<bool (CObjectManager::*)(int32_t, const KeyValueArray&, int32_t*)>(
          &CObjectManager::CreateDivideSpanRec),
      &CObjectManager::DeleteDivideSpanRecObject};
  ApplyRows(m_pObjectManager.get(), webId, rows, kind);
  return true;
}

bool CDocCalc::GetAidData(int32_t webId, CHxAidData& data) const {
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return false;
  // Only a stored 1 switches the flag on; a missing value or another number reads as off.
  data.SetAidFlag(web->GetSubAttributeInt(L"aidflg", 0) == 1);
  data.SetAidInAreaFlag(web->GetSubAttributeInt(L"aidinareaflg", 0) == 1);
  data.SetAidFai(web->GetSubAttributeDouble(L"aidfai", 0.0));
  data.SetAidQr(web->GetSubAttributeDouble(L"aidqr", 0.0));
  data.SetAidArea(web->GetSubAttributeDouble(L"aidarea", 0.0));
  return true;
}

// Adds one row per span in the order the network lists them, without emptying the caller's vector
// first. A web without spans also gives true.
bool CDocCalc::GetMinCoverDataList(int32_t webId, std::vector<std::unique_ptr<CHxMinCoverData>>& rows) const {
  RecordPtrList<CSpan> spans;
  m_doc.Network().GetSpanListsOfWeb(webId, spans, true, true, true);
  for (CSpan* span : spans) {
    auto row = std::make_unique<CHxMinCoverData>();
    row->SetSpanObject(span);
    row->SetOrder(span->GetSubAttributeInt(L"order", 0));
    row->SetRoutName(m_doc.Network().GetRoutenum(static_cast<int32_t>(span->GetRouteId())));
    row->SetSpanNo(span->GetSubAttributeInt(L"spno", 0));
    row->SetMinCover(span->GetSubAttributeDouble(L"spmincover", 0.0));
    row->SetSpcoverflg(span->GetSubAttributeInt(L"spcoverflg", 0));
    rows.push_back(std::move(row));
  }
  return true;
}

// Ends each name with a newline: styles A and B give "A\nB\n", which GetRouteCalcDataList splits
// back into two names. The order of the kinds matters, since the first name is the one that
// replaces an outdated style.
bool CDocCalc::GetCalcStyleNameList(int32_t webId, std::wstring& names) const {
  names.clear();
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  // One kind's names, or nothing when its list or a record cannot be read.
  auto kind = [&](auto list, auto lookup, const wchar_t* key) {
    IdList ids;
    if (!(store.*list)(ids)) return;
    std::wstring part;
    for (const int32_t id : ids) {
      const CPipeObject* record = (store.*lookup)(id);
      if (record == nullptr) return;
      part += record->GetSubAttribute(key) + L"\n";
    }
    names += part;
  };
  switch (web->GetDisposalType()) {
    case 0:
      kind(&CObjectManager::GetSvperareaIdList, &CObjectManager::GetSvperareaObjectOriginal, L"saname");
      kind(&CObjectManager::GetSvperpopulaIdList, &CObjectManager::GetSvperpopulaObjectOriginal, L"spname");
      kind(&CObjectManager::GetSvyokohamaIdList, &CObjectManager::GetSvyokohamaObjectOriginal, L"syname");
      break;
    case 1:
      kind(&CObjectManager::GetRuralIdList, &CObjectManager::GetRuralObjectOriginal, L"rrname");
      break;
    case 2:
      kind(&CObjectManager::GetQrrationalIdList, &CObjectManager::GetQrrationalObjectOriginal, L"qrname");
      kind(&CObjectManager::GetQrexperimentIdList, &CObjectManager::GetQrexperimentObjectOriginal, L"qename");
      kind(&CObjectManager::GetQrmultiIdList, &CObjectManager::GetQrmultiObjectOriginal, L"qmname");
      break;
    case 3:
      kind(&CObjectManager::GetCombiIdList, &CObjectManager::GetCombiObjectOriginal, L"csname");
      break;
    default:
      break;
  }
  // False stands for a missing web as well as for a web whose disposal type yields no names.
  return !names.empty();
}

// Delivers the copies route by route, so spans of one route lie next to each other;
// GetRouteCalcDataList starts a new row wherever the route changes and depends on this. A span
// that cannot be read is left out, while a route whose list fails ends the call with the copies
// made so far still in the vector.
bool CDocCalc::GetWebSpanCopies(int32_t webId, std::vector<std::unique_ptr<CSpan>>& spans) const {
  if (m_pObjectManager == nullptr) return false;
  IdList routes;
  if (!m_pObjectManager->GetRouteIdList(webId, routes)) return false;
  for (const int32_t routeId : routes) {
    IdList ids;
    if (!m_pObjectManager->GetSortSpanInRoute(routeId, ids, false)) return false;
    for (const int32_t id : ids)
      if (std::unique_ptr<CSpan> copy = m_pObjectManager->GetSpanObject(id)) spans.push_back(std::move(copy));
  }
  return true;
}

// The rows point at the copies in "spans", which the caller must keep alive as long as the rows.
// Growing the vector does no harm, as it moves the owning pointers and not the spans. Loading may
// already write to the store, where an outdated style is replaced.
bool CDocCalc::GetRouteCalcDataList(int32_t webId, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows,
                                    std::vector<std::unique_ptr<CSpan>>& spans) {
  if (m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  std::wstring text;
  GetCalcStyleNameList(webId, text);
  std::vector<std::wstring> names;
  std::wistringstream lines(text);
  for (std::wstring line; std::getline(lines, line);) names.push_back(line);
  // Copies the caller already had in the vector are left out of the grouping below.
  const std::size_t first = spans.size();
  if (!GetWebSpanCopies(webId, spans)) return false;

  // A style that is no longer among the web's is replaced by the first one, on the stored span
  // and its copy alike. Without any style there is nothing to replace it with: it stays.
  auto replaceStyle = [&](CSpan& copy) {
    if (names.empty()) return;
    copy.WriteSubAttribute(L"calcstylename", names.front());
    if (CSpan* stored = store.GetSpanObjectOriginal(static_cast<int32_t>(copy.GetObjectId())))
      stored->WriteSubAttribute(L"calcstylename", names.front());
  };
  uint32_t previousRoute = 0;
  bool replaced = false;
  for (std::size_t i = first; i < spans.size(); ++i) {
    CSpan& span = *spans[i];
    // Spans of routes 5, 5, 8 give two rows: the first holds one span as its main span and the
    // next as an added one, the second holds the span of route 8.
    if (!rows.empty() && span.GetRouteId() == previousRoute) {
      // The first span decides for its route: if its style was replaced, the following spans take
      // the same replacement whatever they had, so the row's single style fits them.
      if (replaced) replaceStyle(span);
      rows.back()->AddSpanObject(&span);
      continue;
    }
    previousRoute = span.GetRouteId();
    const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(previousRoute));
    auto row = std::make_unique<CHxRouteCalcData>();
    // These values come from the route's first span and stand for the whole route. Differences in
    // later spans do not show, and saving the row overwrites them.
    row->SetSpcvType(span.GetSubAttributeInt(L"spcvtype", 0));
    row->SetSpvelocType(span.GetSubAttributeInt(L"spveloctype", 0));
    row->SetSimType(span.GetSubAttributeInt(L"simtype", 0));
    row->SetJointType(span.GetSubAttributeInt(L"jointtype", 0));
    row->SetSpwaterLevel(span.GetSubAttributeDouble(L"spwaterlevel", 0.0));
    if (route != nullptr) {
      row->SetOrder(route->GetSubAttributeInt(L"order", 0));
      row->SetRouteName(route->GetSubAttribute(L"routenum"));
      row->SetRtpeneconi(route->GetSubAttributeDouble(L"rtpeneconi", 0.0));
      row->SetRtpeneconh(route->GetSubAttributeDouble(L"rtpeneconh", 0.0));
      row->SetRtglmode(route->GetSubAttributeInt(L"rtglmode", 0));
    }
    const std::wstring style = span.GetSubAttribute(L"calcstylename");
    replaced = std::find(names.begin(), names.end(), style) == names.end() && !names.empty();
    if (replaced) replaceStyle(span);
    // Read after the replacement, so the dialog shows the style that is now stored.
    row->SetCalcStylename(span.GetSubAttribute(L"calcstylename"));
    row->SetSpanObject(&span);
    rows.push_back(std::move(row));
  }
  return true;
}

// Uses the copy only for its id and writes to the stored span. The old mode has to be the route's
// value from before the save.
void CDocCalc::WriteRouteCalcSpan(const CHxRouteCalcData& row, const CSpan& span, int32_t oldGlMode) {
  CSpan* stored = m_pObjectManager->GetSpanObjectOriginal(static_cast<int32_t>(span.GetObjectId()));
  if (stored == nullptr) return;
  stored->WriteSubAttribute(L"spcvtype", Int(row.GetSpcvType()));
  stored->WriteSubAttribute(L"spveloctype", Int(row.GetSpvelocType()));
  stored->WriteSubAttribute(L"simtype", Int(row.GetSimType()));
  stored->WriteSubAttribute(L"jointtype", Int(row.GetJointType()));
  stored->WriteSubAttribute(L"spwaterlevel", Real(row.GetSpwaterLevel()));
  stored->WriteSubAttribute(L"calcstylename", row.GetCalcStylename());
  // With the mode unchanged the working covers stay as they are, including values that differ from
  // both the new and the old ones.
  if (row.GetRtglmode() == oldGlMode) return;
  // The working covers follow the ground the route is now designed against.
  const bool planned = row.GetRtglmode() == 0;
  stored->WriteSubAttribute(L"uppercentcover",
                            Real(stored->GetSubAttributeDouble(planned ? L"upcovernew" : L"upcoverold", 0.0)));
  // The fix flag moves along with its cover, so that both come from the same ground.
  stored->WriteSubAttribute(L"uppercoverfixflg", stored->GetSubAttribute(planned ? L"upcovernewfixflg" : L"upcoveroldfixflg"));
  stored->WriteSubAttribute(L"lowercentcover",
                            Real(stored->GetSubAttributeDouble(planned ? L"lowcovernew" : L"lowcoverold", 0.0)));
  stored->WriteSubAttribute(L"lowercoverfixflg",
                            stored->GetSubAttribute(planned ? L"lowcovernewfixflg" : L"lowcoveroldfixflg"));
}

void CDocCalc::SetRouteCalcDataList(const std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) {
  if (m_pObjectManager == nullptr) return;
  for (const auto& row : rows) {
    const CSpan* first = row->GetSpanObject();
    if (first == nullptr) continue;
    CRoute* route = m_pObjectManager->GetRouteObjectOriginal(static_cast<int32_t>(first->GetRouteId()));
    if (route == nullptr) continue;
    // Must be read before the route's own mode is written below; afterwards old and new would
    // match and the covers would not switch.
    const int32_t oldMode = route->GetSubAttributeInt(L"rtglmode", 0);
    WriteRouteCalcSpan(*row, *first, oldMode);
    // The added spans get the same row values as the first, which makes the route uniform.
    for (const CSpan* span : row->GetAddSpanObject()) WriteRouteCalcSpan(*row, *span, oldMode);
    route->WriteSubAttribute(L"rtpeneconi", Real(row->GetRtpeneconi()));
    route->WriteSubAttribute(L"rtpeneconh", Real(row->GetRtpeneconh()));
    route->WriteSubAttribute(L"rtglmode", Int(row->GetRtglmode()));
  }
}

// Fills two views of the same routes: "all" by route number, and "starts" with just those whose
// mvwaflg is above 0. A web without routes gives false.
bool CDocCalc::GetMvWaterList(int32_t webId, std::map<std::wstring, CHxMvWater>& all,
                              std::vector<std::unique_ptr<CHxMvWater>>& starts) const {
  if (m_pObjectManager == nullptr) return false;
  std::vector<CRoute*> routes;
  m_pObjectManager->GetRouteObjectArrayFromWeb(webId, routes);
  if (routes.empty()) return false;
  int32_t count = 0;
  for (CRoute* route : routes) {
    CHxMvWater row;
    row.SetID(static_cast<int32_t>(route->GetObjectId()));
    row.SetRoute(route);
    row.SetOrder(route->GetSubAttributeInt(L"order", 0));
    row.SetRoutenum(route->GetSubAttribute(L"routenum"));
    row.SetMvwaflg(route->GetSubAttributeInt(L"mvwaflg", 0));
    row.SetStwalvl(route->GetSubAttributeDouble(L"stwalvl", 0.0));
    // When two routes share a number the first one stays in the map, but the later one can still
    // enter the start rows.
    all.try_emplace(row.GetRoutenum(), row);
    if (row.GetMvwaflg() > 0) {
      auto start = std::make_unique<CHxMvWater>(row);
      // Start rows are numbered on their own from 1: routes of order 1, 2, 3 with flags 0, 1, 1
      // give starts 1 and 2, while the map keeps the routes' own order values.
      start->SetOrder(++count);
      starts.push_back(std::move(start));
    }
  }
  return true;
}

}  // namespace dw::doc
