// Range data written before version 6 kept band texts as marks at single positions of a span: a
// start mark of range kind t ("dbttype" t, 1 to 4) and an end mark (t + 10), the text being the
// name of an entry of the kind's master table. The conversion turns each start mark into a band
// text over the interval up to the next mark (or the span's end) in the group of its kind, and
// deletes the marks. A web's marks are indexed by span and kind once, so converting a web costs
// what its marks and spans number, not their product.
#include <map>
#include <utility>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "app/document/doc_layouts.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr int32_t kOldMarkKinds = 4;

// The marks of one web by (span, kind), each list ascending by position with the end marks
// before the start marks at one position (start marks there keep their store order).
class COldMarkIndex {
 public:
  COldMarkIndex(CObjectManager& store, int32_t webId) {
    IdList ids;
    if (!store.GetDrawbelttxIdList(webId, ids)) return;
    for (const int32_t id : ids) {
      CDrawbelttx* mark = store.GetDrawbelttxObjectOriginal(id);
      if (mark == nullptr) continue;
      const int32_t type = mark->GetSubAttributeInt(L"dbttype", 0);
      const int32_t kind = type > 10 ? type - 10 : type;
      if (kind < 1 || kind > kOldMarkKinds || (type > 4 && type < 11)) continue;
      std::vector<CDrawbelttx*>& list = m_marks[{mark->GetSubAttributeInt(L"dbtspanid", 0), kind}];
      const double position = mark->GetSubAttributeDouble(L"dbtdist", 0);
      auto at = list.begin();
      for (; at != list.end(); ++at) {
        const double other = (*at)->GetSubAttributeDouble(L"dbtdist", 0);
        if (other > position || (other == position && type > 10)) break;
      }
      list.insert(at, mark);
    }
  }
  const std::vector<CDrawbelttx*>* Marks(int32_t spanId, int32_t kind) const {
    const auto it = m_marks.find({spanId, kind});
    return it != m_marks.end() ? &it->second : nullptr;
  }
  bool Empty() const { return m_marks.empty(); }

 private:
  std::map<std::pair<int32_t, int32_t>, std::vector<CDrawbelttx*>> m_marks;
};

// The name of the master entry of kind t whose number is the mark's "dbttxnum"; empty for none.
std::wstring OldMarkText(const CObjectManager& store, int32_t kind, int32_t number) {
  const CPipeObject* master = nullptr;
  const wchar_t* key = L"";
  switch (kind) {
    case 1:
      master = store.GetExecutionObjectOriginal(store.GetExecutionId(number));
      key = L"ecname";
      break;
    case 2:
      master = store.GetRetainObjectOriginal(store.GetRetainId(number));
      key = L"ername";
      break;
    case 3:
      master = store.GetTimberObjectOriginal(store.GetTimberId(number));
      key = L"tbname";
      break;
    case 4:
      master = store.GetFoundationObjectOriginal(store.GetFoundationId(number));
      key = L"fdname";
      break;
  }
  return master != nullptr ? master->GetSubAttribute(key) : std::wstring();
}

}  // namespace

int32_t CDocLayouts::GetOldDrawbelttxIdList(const CSpan& span, int32_t kind, IdList& ids) const {
  ids.clear();
  const int32_t webId = m_pObjectManager != nullptr ? m_pObjectManager->GetWebIdFromSpan(&span) : 0;
  if (webId == 0) return -1;
  const COldMarkIndex index(*m_pObjectManager, webId);
  if (const auto* marks = index.Marks(static_cast<int32_t>(span.GetObjectId()), kind))
    for (const CDrawbelttx* mark : *marks) ids.push_back(static_cast<int32_t>(mark->GetObjectId()));
  return static_cast<int32_t>(ids.size());
}

bool CDocLayouts::ConvertSpanRangeDataV6(const CSpan& span, int32_t order, const IdList& ids) {
  const int32_t webId = m_pObjectManager != nullptr ? m_pObjectManager->GetWebIdFromSpan(&span) : 0;
  if (webId == 0) return false;
  static constexpr uint32_t kGroups[] = {IDS_OLD_EXECUTION_GROUP, IDS_OLD_RETAIN_GROUP, IDS_OLD_TIMBER_GROUP,
                                         IDS_OLD_FOUNDATION_GROUP};
  std::vector<const CDrawbelttx*> marks;
  for (const int32_t id : ids) marks.push_back(m_pObjectManager->GetDrawbelttxObjectOriginal(id));
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const CDrawbelttx* mark = marks[i];
    const int32_t type = mark != nullptr ? mark->GetSubAttributeInt(L"dbttype", 0) : 0;
    if (type < 1 || type > kOldMarkKinds) continue;  // an end mark opens nothing
    const std::wstring end = i + 1 < marks.size() ? (marks[i + 1] != nullptr ? marks[i + 1]->GetSubAttribute(L"dbtdist")
                                                                             : std::wstring())
                                                  : span.GetSubAttribute(L"splength");
    KeyValueArray values(10);
    values[0].SetInt(L"order", order);
    values[1].SetInt(L"dbtspanid", static_cast<int32_t>(span.GetObjectId()));
    values[2].SetInt(L"dbttype", 0);
    values[3] = CKeyValue(L"dbtgrname", LoadDocString(kGroups[type - 1]));
    values[4].SetInt(L"dbttxnum", type);
    values[5] = CKeyValue(L"dbtstdist", mark->GetSubAttribute(L"dbtdist"));
    values[6] = CKeyValue(L"dbtenddist", end);
    values[7].SetInt(L"dbtmode", 0);
    values[8] = CKeyValue(L"dbttext", OldMarkText(*m_pObjectManager, type, mark->GetSubAttributeInt(L"dbttxnum", 0)));
    values[9].SetDbl(L"dbtdist", 0.0, 13);
    if (m_pObjectManager->CreateDrawbelttx(webId, values) == nullptr) return false;
  }
  for (const int32_t id : ids)
    if (!m_pObjectManager->DeleteDrawbelttxObject(id)) return false;
  return true;
}

bool CDocLayouts::ConvertRangeDataV6() {
  if (m_pObjectManager == nullptr) return false;
  int32_t counters[kOldMarkKinds] = {1, 1, 1, 1};
  bool converted = false;
  IdList webs;
  m_pObjectManager->GetWebIdList(webs);
  for (const int32_t webId : webs) {
    const COldMarkIndex index(*m_pObjectManager, webId);
    if (index.Empty()) continue;  // nothing to convert: the walk would find no list
    IdList routes;
    if (!m_pObjectManager->GetRouteIdList(webId, routes) || routes.empty()) continue;
    m_pObjectManager->SortOrderRoute(routes, 0, -1);
    for (const int32_t routeId : routes) {
      IdList spans;
      if (!m_doc.Network().GetSortSpanIdList(routeId, spans)) continue;
      for (const int32_t spanId : spans) {
        const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
        if (span == nullptr) continue;
        for (int32_t kind = 1; kind <= kOldMarkKinds; ++kind) {
          const auto* marks = index.Marks(spanId, kind);
          if (marks == nullptr || marks->empty()) continue;
          IdList ids;
          for (const CDrawbelttx* mark : *marks) ids.push_back(static_cast<int32_t>(mark->GetObjectId()));
          if (!ConvertSpanRangeDataV6(*span, counters[kind - 1], ids)) return false;
          ++counters[kind - 1];
          converted = true;
        }
      }
    }
  }
  if (converted)
    GetUserInterface().MessageBox(LoadDocString(IDS_RANGE_DATA_CONVERTED), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::Information, MsgResult::Ok);
  return true;
}

}  // namespace dw::doc

// ---- automatic settings ----
// An old setting reads: up to each threshold (ascending) its master entry applies, beyond the
// largest the entry the web names ("wbretainmax", ...). The rules say the same with ranges.

namespace dw::doc {

namespace {

struct COldAutoKind {
  const wchar_t* threshold;  // "radepth", ...; the pipe-section text for "founsecauto"
  const wchar_t* number;     // the master number key of the record
  int32_t masterKind;        // range kind of the master table (2 retain, 3 timber, 4 foundation)
  uint32_t group;
  const wchar_t* modeKey;    // the web's mode ("wbretainmode", ...); null: a fixed mode
  int32_t fixedMode;
  int32_t baseNumber;
  const wchar_t* closingKey;  // the web's number of the entry beyond the largest threshold; null: no closing rule
};

const COldAutoKind kOldAutoKinds[] = {
    {L"radepth", L"ratxnum", 2, IDS_OLD_RETAIN_GROUP, L"wbretainmode", 0, 1, L"wbretainmax"},
    {L"tadepth", L"tatxnum", 3, IDS_OLD_TIMBER_GROUP, L"wbtimbermode", 0, 1, L"wbtimbermax"},
    {L"fsasec", L"fsatxnum", 4, IDS_OLD_FOUNDATION_CLASS_GROUP, nullptr, 21, 0, nullptr},
    {L"fcacover", L"fcatxnum", 4, IDS_OLD_FOUNDATION_COVER_GROUP, nullptr, 12, 0, L"wbfouncovmax"},
};

bool OldAutoIds(const CObjectManager& store, int32_t webId, int32_t kind, IdList& ids) {
  switch (kind) {
    case 0: return store.GetRetainautoIdList(webId, ids);
    case 1: return store.GetTimberautoIdList(webId, ids);
    case 2: return store.GetFounsecautoIdList(webId, ids);
    case 3: return store.GetFouncovautoIdList(webId, ids);
  }
  return false;
}

const CPipeObject* OldAutoRecord(CObjectManager& store, int32_t kind, int32_t id) {
  switch (kind) {
    case 0: return store.GetRetainautoObjectOriginal(id);
    case 1: return store.GetTimberautoObjectOriginal(id);
    case 2: return store.GetFounsecautoObjectOriginal(id);
    case 3: return store.GetFouncovautoObjectOriginal(id);
  }
  return nullptr;
}

bool DeleteOldAutoRecord(CObjectManager& store, int32_t kind, int32_t id) {
  switch (kind) {
    case 0: return store.DeleteRetainautoObject(id);
    case 1: return store.DeleteTimberautoObject(id);
    case 2: return store.DeleteFounsecautoObject(id);
    case 3: return store.DeleteFouncovautoObject(id);
  }
  return false;
}

bool MasterExists(const CObjectManager& store, int32_t masterKind, int32_t number) {
  switch (masterKind) {
    case 2: return store.GetRetainId(number) != 0;
    case 3: return store.GetTimberId(number) != 0;
    case 4: return store.GetFoundationId(number) != 0;
  }
  return false;
}

}  // namespace

bool CDocLayouts::NeedsAutoRangeDataV6() const {
  IdList webs;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetWebIdList(webs) || webs.empty()) return false;
  for (const int32_t webId : webs) {
    IdList rules;
    if (!m_pObjectManager->GetRetainautoIdList(webId, rules) || rules.empty()) continue;
    const CRetainauto* first = m_pObjectManager->GetRetainautoObjectOriginal(rules.front());
    if (first != nullptr && first->GetSubAttributeInt(L"ramode", 0) != 0) return false;
  }
  return true;
}

int32_t CDocLayouts::GetOldAutoRecordIdList(int32_t webId, int32_t kind, IdList& ids) const {
  ids.clear();
  IdList stored;
  if (m_pObjectManager == nullptr || !OldAutoIds(*m_pObjectManager, webId, kind, stored)) return 0;
  std::vector<std::pair<double, int32_t>> sorted;
  for (const int32_t id : stored) {
    const CPipeObject* record = OldAutoRecord(*m_pObjectManager, kind, id);
    if (record == nullptr) continue;
    const double value = kind == 2 ? 0.0 : record->GetSubAttributeDouble(kOldAutoKinds[kind].threshold, 0);
    // Before the first strictly greater value: equal values keep their store order.
    auto at = sorted.begin();
    while (at != sorted.end() && at->first <= value) ++at;
    sorted.insert(at, {value, id});
  }
  for (const auto& entry : sorted) ids.push_back(entry.second);
  return static_cast<int32_t>(ids.size());
}

bool CDocLayouts::ConvertAutoRecordsV6(int32_t webId, int32_t kind, const IdList& ids) {
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr || kind < 0 || kind > 3) return false;
  const COldAutoKind& old = kOldAutoKinds[kind];
  const std::wstring group = LoadDocString(old.group);
  const int32_t mode = old.modeKey != nullptr ? (web->GetSubAttributeInt(old.modeKey, 0) == 0 ? 2 : 3) : old.fixedMode;
  const std::wstring closingText =
      old.closingKey != nullptr ? OldMarkText(*m_pObjectManager, old.masterKind, web->GetSubAttributeInt(old.closingKey, 0))
                                : std::wstring();
  const auto rule = [&](int32_t order, KeyValueArray ranges, const std::wstring& text) {
    KeyValueArray values(4);
    values[0].SetInt(L"order", order);
    values[1] = CKeyValue(L"ragrname", group);
    values[2].SetInt(L"ramode", mode);
    values[3].SetInt(L"rabasenum", old.baseNumber);
    values.insert(values.end(), ranges.begin(), ranges.end());
    values.emplace_back(L"ratext", text);
    values.emplace_back(L"ratxnum", L"0");
    return m_pObjectManager->CreateRetainauto(webId, values) != nullptr;
  };
  const auto range = [](double start, double end) {
    KeyValueArray values(4);
    values[0].SetDbl(L"rastrange", start, 13);
    values[1].SetInt(L"rastrangemode", 0);
    values[2].SetDbl(L"raendrange", end, 13);
    values[3].SetInt(L"raendrangemode", 0);
    return values;
  };
  int32_t order = 1;
  double start = 0;
  for (const int32_t id : ids) {
    const CPipeObject* record = OldAutoRecord(*m_pObjectManager, kind, id);
    if (record == nullptr) continue;
    const int32_t number = record->GetSubAttributeInt(old.number, 0);
    if (!MasterExists(*m_pObjectManager, old.masterKind, number)) continue;
    const std::wstring text = OldMarkText(*m_pObjectManager, old.masterKind, number);
    if (kind == 2) {
      if (!rule(order, KeyValueArray{CKeyValue(L"rabasetx", record->GetSubAttribute(L"fsasec"))}, text)) return false;
    } else {
      const double threshold = record->GetSubAttributeDouble(old.threshold, 0);
      if (!rule(order, range(start, threshold), text)) return false;
      start = threshold;
    }
    ++order;
  }
  if (kind == 2) return true;
  return rule(order, range(start, 999.99), closingText);
}

bool CDocLayouts::ConvertAutoRangeDataV6() {
  if (!NeedsAutoRangeDataV6()) return true;
  IdList webs;
  if (!m_pObjectManager->GetWebIdList(webs) || webs.empty()) return true;
  std::vector<IdList> kept(4);
  bool converted = false;
  for (const int32_t webId : webs) {
    for (int32_t kind = 0; kind < 4; ++kind) {
      IdList ids;
      if (GetOldAutoRecordIdList(webId, kind, ids) == 0) continue;
      if (!ConvertAutoRecordsV6(webId, kind, ids)) return false;
      kept[static_cast<std::size_t>(kind)].insert(kept[static_cast<std::size_t>(kind)].end(), ids.begin(), ids.end());
      converted = true;
    }
  }
  for (int32_t kind = 0; kind < 4; ++kind) {
    for (const int32_t id : kept[static_cast<std::size_t>(kind)]) {
      // A retain rule of the current form is never an old record, whatever list it was in.
      if (kind == 0) {
        const CPipeObject* record = OldAutoRecord(*m_pObjectManager, 0, id);
        if (record == nullptr || record->GetSubAttributeInt(L"ramode", 0) != 0) continue;
      }
      if (!DeleteOldAutoRecord(*m_pObjectManager, kind, id)) return false;
    }
  }
  if (converted)
    GetUserInterface().MessageBox(LoadDocString(IDS_RANGE_DATA_CONVERTED), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::Information, MsgResult::Ok);
  return true;
}

}  // namespace dw::doc
