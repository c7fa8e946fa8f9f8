// Inflows from outside the district and outflows to outside it: their descriptions, and the
// area groups of a line matched to the object's area sets by coefficient-set number.
#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

// Entries go by position, so their order must stay that of CAreaSetKind's members. The value keys
// and the change messages are paired by index: area first, then the two household columns.
// ReadFlowAreaGroup treats index 0 apart from the other two, so swapping entries in one list alone
// would report or empty the wrong column.
const CAreaSetKind kInareasetKind{
    L"iasratiosetnum",
    {L"iasarea", L"iashouser", L"iashousel"},
    IDS_AREAINQ_NO_SETS,
    IDS_AREAINQ_SET_FAILED,
    {IDS_UP_AREAINQ_AREA, IDS_UP_AREAINQ_HOUSER, IDS_UP_AREAINQ_HOUSEL},
    IDS_NEW_AREAINQ_SET,
    IDS_AREAINQ_SETS_DELETE_FAILED,
    [](CObjectManager& store, int32_t owner, dw::IdList& ids) { return store.GetInareasetIdList(owner, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetInareasetObjectOriginal(id); },
    [](CObjectManager& store, int32_t owner, const dw::KeyValueArray& pairs) -> CPipeObject* {
      return store.CreateInareaset(owner, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteInareasetObject(id); },
    [](CObjectManager& store, int32_t owner) { return store.DeleteAreaInqInareaset(owner); },
};

// The outflow counterpart of kInareasetKind: UpdateAreaGroups and CreateAreaGroups run the same
// steps on either, so a difference between the two kinds belongs in these tables and not in the
// loops.
const CAreaSetKind kOutareasetKind{
    L"oasratiosetnum",
    {L"oasarea", L"oashouser", L"oashousel"},
    IDS_AREAOUTQ_NO_SETS,
    IDS_AREAOUTQ_SET_FAILED,
    {IDS_UP_AREAOUTQ_AREA, IDS_UP_AREAOUTQ_HOUSER, IDS_UP_AREAOUTQ_HOUSEL},
    IDS_NEW_AREAOUTQ_SET,
    IDS_AREAOUTQ_SETS_DELETE_FAILED,
    [](CObjectManager& store, int32_t owner, dw::IdList& ids) { return store.GetOutareasetIdList(owner, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetOutareasetObjectOriginal(id); },
    [](CObjectManager& store, int32_t owner, const dw::KeyValueArray& pairs) -> CPipeObject* {
      return store.CreateOutareaset(owner, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteOutareasetObject(id); },
    [](CObjectManager& store, int32_t owner) { return store.DeleteAreaOutqOutareaset(owner); },
};

// Ties an inflow's columns to their value types and change messages. The casts in the lambdas are
// unchecked: they may be handed only objects that are CAreaInq, which holds as long as the object
// comes from this table's own lookup or create.
const CRouteObjectKind kAreaInqImportKind{
    CCsvImport::kAreaInq, 2, 102, false,
    IDS_AREAINQ_START, IDS_AREAINQ_TWICE, IDS_NEW_AREAINQ, IDS_AREAINQ_FAILED, IDS_AREAINQ_DELETE_FAILED,
    L"arspanid", L"arspannum",
    {{L"arsecrecname", RouteValue::Section, IDS_UP_AREAINQ_SECTION},
     {L"arinv", RouteValue::Number, IDS_UP_AREAINQ_INV},
     {L"arsecdefflg", RouteValue::Flag, IDS_UP_AREAINQ_DESIGN},
     {L"artlsetflg", RouteValue::Inherit, IDS_UP_AREAINQ_INHERIT},
     {L"ararrivetime", RouteValue::Number, IDS_UP_AREAINQ_TIME},
     {L"arlength", RouteValue::Number, IDS_UP_AREAINQ_LENGTH},
     {L"arouttext", RouteValue::Text, IDS_UP_AREAINQ_TEXT}},
    &kInareasetKind,
    [](CObjectManager& store, int32_t web, dw::IdList& ids) { return store.GetAreaInqIdListFromWeb(web, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetAreaInqObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromAreaInq(store.GetAreaInqObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CAreaInq&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CAreaInq&>(object).SetRouteId(route); },
    [](CObjectManager& store, int32_t route, const dw::KeyValueArray& pairs) -> CPipeObject* {
      return store.CreateAreaInq(route, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteAreaInqObject(id); },
};

// Has the same layout as the inflow table with fewer columns. Its casts expect CAreaOutq objects,
// and its area groups are read through kOutareasetKind.
const CRouteObjectKind kAreaOutqImportKind{
    CCsvImport::kAreaOutq, 13, 113, false,
    IDS_AREAOUTQ_START, IDS_AREAOUTQ_TWICE, IDS_NEW_AREAOUTQ, IDS_AREAOUTQ_FAILED, IDS_AREAOUTQ_DELETE_FAILED,
    L"aospanid", L"aospannum",
    {{L"aosecrec", RouteValue::Section, IDS_UP_AREAOUTQ_SECTION},
     {L"aoinv", RouteValue::Number, IDS_UP_AREAOUTQ_INV},
     {L"aosecdefflg", RouteValue::Flag, IDS_UP_AREAOUTQ_DESIGN},
     {L"aoouttext", RouteValue::Text, IDS_UP_AREAOUTQ_TEXT}},
    &kOutareasetKind,
    [](CObjectManager& store, int32_t web, dw::IdList& ids) { return store.GetAreaOutqIdListFromWeb(web, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetAreaOutqObjectOriginal(id); },
    // An outflow's web is its route's.
    [](CObjectManager& store, int32_t id) {
      const CAreaOutq* outflow = store.GetAreaOutqObjectOriginal(id);
      // The route is looked up only when the outflow exists. A missing outflow or a missing route
      // both end as web 0.
      const CRoute* route = outflow != nullptr ? store.GetRouteObjectOriginal(outflow->GetRouteId()) : nullptr;
      return route != nullptr ? static_cast<int32_t>(route->GetWebId()) : 0;
    },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CAreaOutq&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CAreaOutq&>(object).SetRouteId(route); },
    [](CObjectManager& store, int32_t route, const dw::KeyValueArray& pairs) -> CPipeObject* {
      return store.CreateAreaOutq(route, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteAreaOutqObject(id); },
};

// One area group of the line: its coefficient-set number and its three values, the one the
// web's type ignores emptied.
struct FlowAreaGroup {
  std::wstring setText;
  int32_t set = 0;
  std::wstring values[3];
  double sum = 0.0;
};

}  // namespace

bool CCsvImport::AreaInqImport(bool legacy) { return RouteObjectImport(kAreaInqImportKind, legacy); }

bool CCsvImport::AreaOutqImport(bool legacy) { return RouteObjectImport(kAreaOutqImportKind, legacy); }

namespace {

// False when the group is passed over: no coefficient-set column, or set number 0 (an area set
// without a coefficient set) holding nothing, which is the filler of the groups an object does
// not use. Area and households are taken whatever the web's type: what the file holds is kept.
bool ReadFlowAreaGroup(const CAreaSetKind& sets, int32_t k, int32_t disposalType,
                       const std::function<std::wstring(const std::wstring&)>& value, FlowAreaGroup& group) {
  // The column name is the key followed by the group's number, counted from 1: for k = 2 the
  // inflow's set number is read from iasratiosetnum2 and its area from iasarea2.
  group.setText = value(dw::FormatW(L"%ls%d", sets.setKey, k));
  if (group.setText.empty()) return false;
  group.set = ReadInt(group.setText);
  if (group.set < 0) return false;
  // Only a 0 in the column the web's type does not count reads as empty, as such sets are written.
  const bool households = disposalType == 1 || disposalType == 5;
  group.sum = 0.0;
  for (int i = 0; i < 3; ++i) {
    group.values[i] = value(dw::FormatW(L"%ls%d", sets.valueKeys[i], k));
    const double number = ReadNumber(group.values[i]);
    // With type 1 or 5 a 0 in the area column (i = 0) is emptied while a 0 in a household column
    // stays; with another type it is the other way round. An emptied value is not written later,
    // so such a 0 cannot overwrite a stored number. A number other than 0 is kept in either case.
    if ((i == 0) == households && number == 0.0) group.values[i].clear();
    group.sum += number;
  }
  // A numbered group passes even when its values add up to 0, because the callers use that to
  // remove an existing set. Set 0 needs a sum above 0: set 0 with area 5 passes, set 0 with three
  // zeros does not.
  return group.set != 0 || group.sum > 0.0;
}

// The set number as a set stores it: empty for an area set without a coefficient set.
std::wstring SetNumberText(int32_t set) { return set != 0 ? IntText(set) : std::wstring(); }

}  // namespace

// Brings the area sets of an existing object in line with the line's groups. The kind must have
// areaSets, which is dereferenced unchecked. False means that the store could not list the sets or
// create one; an unknown coefficient set is reported and its group skipped, and the remaining
// groups are still handled.
bool CCsvImport::UpdateAreaGroups(const CRouteObjectKind& kind, int32_t id, const std::wstring& webName,
                                  const std::wstring& order, int32_t disposalType) {
  const CAreaSetKind& sets = *kind.areaSets;
  const auto value = [this](const std::wstring& key) { return GetCsvData(key); };
  for (int32_t k = 1; k <= m_nAreaNum; ++k) {
    // Listed anew for each group, since an earlier group may have removed or created a set and the
    // size test below needs the present count. With two sets and both groups empty, the first is
    // removed; the second then finds a count of 1 and stays, its remaining zeros written into it.
    dw::IdList setIds;
    if (!sets.ids(*m_pStore, id, setIds)) {
      SendMess(sets.noSets, 1);
      return false;
    }
    FlowAreaGroup group;
    if (!ReadFlowAreaGroup(sets, k, disposalType, value, group)) continue;
    // Web A, order 2 and set 3 give "W:A No.2-3".
    const std::wstring label = L"W:" + webName + L" No." + order + L"-" + IntText(group.set);
    CPipeObject* found = nullptr;
    for (int32_t setId : setIds) {
      CPipeObject* set = sets.object(*m_pStore, setId);
      // Compared as numbers, not as text; the first set with the number is taken.
      if (set != nullptr && ReadInt(set->GetSubAttribute(sets.setKey)) == group.set) {
        found = set;
        break;
      }
    }
    if (found != nullptr) {
      // Emptied sets are dropped quietly while the object keeps another one.
      if (group.sum <= 0.0 && setIds.size() > 1) {
        sets.remove(*m_pStore, ObjectIdOf(*found));
        continue;
      }
      for (int i = 0; i < 3; ++i) {
        // A blank value leaves the stored one as it is; it does not clear it.
        if (group.values[i].empty()) continue;
        const double from = ReadNumber(found->GetSubAttribute(sets.valueKeys[i]));
        const double to = ReadNumber(group.values[i]);
        // Both sides are compared as numbers, so a different spelling of the same value, such as 5
        // and 5.0, causes neither a write nor a message.
        if (from == to) continue;
        found->WriteSubAttribute(sets.valueKeys[i], NumberText(to).c_str());
        SendMess(FormatMessage2(LoadIntakeString(sets.changed[i]), label, NumberChange(from, to)), 0);
      }
      continue;
    }
    // No set is made just to hold zeros: a group naming set 4 with a sum of 0 is dropped when the
    // object has no set 4.
    if (group.sum <= 0.0) continue;
    // Set 0 is let through without the lookup, because it stands for an area set that has no
    // coefficient set.
    if (group.set != 0 && !RatioSetExists(group.set)) {
      SendMess(FormatMessage2(LoadIntakeString(IDS_NO_RATIOSET), group.setText), 2);
      continue;
    }
    // Blank values are left out of the pairs, so the store decides what a new set holds for them.
    dw::KeyValueArray pairs{CKeyValue(sets.setKey, SetNumberText(group.set))};
    for (int i = 0; i < 3; ++i)
      if (!group.values[i].empty()) pairs.emplace_back(sets.valueKeys[i], NumberTextOf(group.values[i]));
    CPipeObject* created = sets.create(*m_pStore, id, pairs);
    if (created == nullptr) {
      SendMess(sets.setFailed, 1);
      return false;
    }
    SendMess(FormatMessage2(LoadIntakeString(sets.created), label), 0);
    AddNewObj(ObjectIdOf(*created));
  }
  return true;
}

// Fills the area sets of an object that has just been created. It matches groups as
// UpdateAreaGroups does, but writes values without comparing or reporting each change, and records
// sets as new or deleted through AddNewObj and AddDelObj. False again means a failed listing or
// creation.
bool CCsvImport::CreateAreaGroups(const CRouteObjectKind& kind, int32_t id, int32_t disposalType) {
  const CAreaSetKind& sets = *kind.areaSets;
  const auto value = [this](const std::wstring& key) { return GetCsvData(key); };
  // The store gives a new object one default area set; unless a group names set 1, that set
  // goes again at the end when the groups have made others.
  bool keepFirst = false;
  // The id of the set numbered 1, noted while the sets are searched; 0 while none has been seen or
  // after it was removed.
  int32_t firstSet = 0;
  for (int32_t k = 1; k <= m_nAreaNum; ++k) {
    dw::IdList setIds;
    if (!sets.ids(*m_pStore, id, setIds)) {
      SendMess(sets.noSets, 1);
      return false;
    }
    FlowAreaGroup group;
    if (!ReadFlowAreaGroup(sets, k, disposalType, value, group)) continue;
    CPipeObject* found = nullptr;
    for (int32_t setId : setIds) {
      CPipeObject* set = sets.object(*m_pStore, setId);
      if (set == nullptr) continue;
      const int32_t number = ReadInt(set->GetSubAttribute(sets.setKey));
      // Noted even when the group looks for another number, because the step after the loop needs
      // the id of the default set.
      if (number == 1) firstSet = setId;
      if (number == group.set) {
        found = set;
        break;
      }
    }
    if (found != nullptr) {
      // Set before the empty test, so a group that names set 1 protects it from the final removal
      // even when its values add up to 0.
      if (group.set == 1) keepFirst = true;
      const int32_t setId = ObjectIdOf(*found);
      // The last remaining set is not removed, so an object does not lose its only area set to an
      // empty group.
      if (group.sum <= 0.0 && setIds.size() > 1) {
        if (sets.remove(*m_pStore, setId)) AddDelObj(setId);
        // Forgotten here so that the step after the loop does not try to remove the same set
        // again.
        if (firstSet == setId) firstSet = 0;
        continue;
      }
      for (int i = 0; i < 3; ++i)
        if (!group.values[i].empty())
          found->WriteSubAttribute(sets.valueKeys[i], NumberTextOf(group.values[i]).c_str());
      // This set was there before the group was read, so it is recorded as new here; sets made
      // further down are recorded where they are created.
      AddNewObj(setId);
      continue;
    }
    if (group.sum <= 0.0) continue;
    if (group.set != 0 && !RatioSetExists(group.set)) {
      SendMess(FormatMessage2(LoadIntakeString(IDS_NO_RATIOSET), group.setText), 2);
      continue;
    }
    dw::KeyValueArray pairs{CKeyValue(sets.setKey, SetNumberText(group.set))};
    for (int i = 0; i < 3; ++i)
      if (!group.values[i].empty()) pairs.emplace_back(sets.valueKeys[i], NumberTextOf(group.values[i]));
    CPipeObject* created = sets.create(*m_pStore, id, pairs);
    if (created == nullptr) {
      SendMess(sets.setFailed, 1);
      return false;
    }
    AddNewObj(ObjectIdOf(*created));
  }
  // If the groups were all passed over, the sets were never searched, firstSet is still 0 and the
  // default set stays.
  if (keepFirst || firstSet == 0) return true;
  dw::IdList setIds;
  if (!sets.ids(*m_pStore, id, setIds)) {
    SendMess(sets.noSets, 1);
    return false;
  }
  // The count is taken after the loop. A default set 1 plus groups for sets 3 and 4 gives three
  // sets, and set 1 goes. If group 3 was skipped for lack of values and nothing else was made, the
  // count is 1 and set 1 stays.
  if (setIds.size() > 1 && sets.remove(*m_pStore, firstSet)) AddDelObj(firstSet);
  return true;
}
