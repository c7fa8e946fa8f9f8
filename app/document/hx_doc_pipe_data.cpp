// The pipe-section catalogue of the project: loaded as wrappers over the stored records (so an
// early flush is seen at once), applied back by the wrappers' edit states, and edited through
// the selection dialog. Members go before their section and ranges before their group, so that
// a deleted section with a new member still creates the member first.
#include <memory>
#include <unordered_map>

#include "app/document/catalogue_templates.h"
#include "app/document/doc_catalogues.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr uint32_t kMsgPipeSectionDbChanged = 0x531;

// A new wrapper of the shape over its stored record; null for an unknown shape or no record.
std::unique_ptr<CHxPipeParent> WrapMember(CObjectManager& store, int32_t shape, int32_t id) {
  // The shape picks both the store table and the wrapper class, so an id has meaning only together
  // with its shape: shape 1 with id 40 asks for the CCbox record 40, even if a CPipe record 40
  // exists.
  switch (shape) {
    case 0:
      if (CPipe* r = store.GetPipeObjectOriginal(id)) return std::make_unique<CHxPipe>(r);
      break;
    case 1:
      if (CCbox* r = store.GetCboxObjectOriginal(id)) return std::make_unique<CHxCBox>(r);
      break;
    case 2:
      if (CObox* r = store.GetOboxObjectOriginal(id)) return std::make_unique<CHxOBox>(r);
      break;
    case 3:
      if (CUbox* r = store.GetUboxObjectOriginal(id)) return std::make_unique<CHxUBox>(r);
      break;
    case 4:
      if (CEgg* r = store.GetEggObjectOriginal(id)) return std::make_unique<CHxEgg>(r);
      break;
    default: break;
  }
  // An unknown shape and a missing record both end here. GetPipeData tests the pointer and leaves
  // such a member out of its section.
  return nullptr;
}

// The ranges of every group by the group name they name, from one walk of the ranges.
std::unordered_map<std::wstring, IdList> RangesByGroupName(const CObjectManager& store) {
  // Ranges and groups are tied by name text, not by id. The ids stay in the order of the walk, so
  // a caller that needs them ordered sorts its own copy.
  std::unordered_map<std::wstring, IdList> ranges;
  for (const auto* record : store.GetSectGroupRecDb())
    ranges[record->GetSubAttribute(L"srsecgroupname")].push_back(ObjectIdOf(*record));
  return ranges;
}

template <class Wrapper>
int InitFromDefaults(const wchar_t* element, Wrapper* wrapper) {
  // Without a definition manager the map stays empty and the wrapper is still initialized from it.
  // The result is 1 in every case, so it does not tell whether defaults were found.
  CAttributeMap defaults;
  if (gpObDefManager != nullptr) gpObDefManager->GetDefValue(element, defaults);
  if (wrapper != nullptr) wrapper->Initialize(defaults);
  return 1;
}

// "order" and the wrapper's own texts, as a new record of its kind takes them.
template <class Wrapper>
KeyValueArray ValuesOf(const Wrapper& wrapper) {
  KeyValueArray list;
  wrapper.get_attrib(list);
  return list;
}

}  // namespace

// Appends to the lists of data without emptying them, so the caller passes a fresh object. A
// project with no sections returns false before the groups are read, which leaves both lists as
// they were.
bool CDocCatalogues::GetPipeData(CHxPipeData* data) {
  if (m_pObjectManager == nullptr || data == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  IdList sectionIds;
  store.GetSectionIdList(sectionIds);
  if (sectionIds.empty()) return false;
  store.SortSectIDList(sectionIds);
  // Built once before the loop, so each section finds its members by a lookup of its "sekeyword"
  // instead of another search through the member records.
  const auto membersByKey = SectionMembersByKey();
  for (int32_t sectionId : sectionIds) {
    CSection* record = store.GetSectionObjectOriginal(sectionId);
    if (record == nullptr) continue;
    auto section = std::make_unique<CHxSection>(record);
    const int32_t shape = record->GetSeType();
    const auto found = membersByKey.find(record->GetSubAttribute(L"sekeyword"));
    if (found != membersByKey.end() && !found->second.empty()) {
      // A copy, because the map is const and sections with the same keyword share one entry. Each
      // section sorts its own copy by the rule for its shape.
      IdList members = found->second;
      SortSectionMemberIds(shape, members);
      // The section's type, not the member, decides which kind of record the id is looked up as.
      for (int32_t memberId : members)
        if (auto member = WrapMember(store, shape, memberId)) section->GetKandanmenList().push_back(std::move(member));
    }
    // The list holds plain pointers. After release() this function no longer frees the wrapper, so
    // it lives on with the catalogue data.
    data->GetSectionList().push_back(section.release());
  }

  IdList groupIds;
  store.GetSectGroupIdList(groupIds);
  store.SortSectGroupIDList(groupIds);
  const auto rangesByName = RangesByGroupName(store);
  for (int32_t groupId : groupIds) {
    CSectGroup* record = store.GetSectGroupObjectOriginal(groupId);
    if (record == nullptr) continue;
    auto group = std::make_unique<CHxSectGroup>();
    group->Initialize(record);
    // The lookup uses the name held by the wrapper, so Initialize has to run first. A group that
    // no range names is still added, with an empty range list.
    const auto found = rangesByName.find(group->GetSgname());
    if (found != rangesByName.end()) {
      IdList rangeIds = found->second;
      store.SortSectGroupRecIDList(rangeIds);
      for (int32_t rangeId : rangeIds) {
        auto range = std::make_unique<CHxSectGroupRec>();
        range->Initialize(store.GetSectGroupRecObjectOriginal(rangeId));
        group->GetSectGroupRec().push_back(range.release());
      }
    }
    data->GetSecgroupList().push_back(group.release());
  }
  return true;
}

// Applies the edits in three passes: sections with their members, groups with their ranges, then
// the webs. The webs come last because their check asks the store which groups exist once the
// creations and deletions are done. The result is true on every path, null data included, so it is
// no sign that anything was written.
bool CDocCatalogues::SetPipeData(CHxPipeData* data) {
  if (m_pObjectManager == nullptr || data == nullptr) return true;
  CObjectManager& store = *m_pObjectManager;
  for (CHxSection* section : data->GetSectionList()) {
    if (section == nullptr) continue;
    for (const auto& member : section->GetKandanmenList()) {
      int32_t newId = 0;
      // Deletion is tested first, so a member marked both new and deleted is never created. A
      // member with none of the three states is not touched.
      if (member->IsLogicalDelete()) {
        DeleteSectionKindObject(member->GetType(), member->id());
      } else if (member->IsNew()) {
        CreatePipeParent(*member, newId);
      } else if (member->IsEdit()) {
        member->flush();
      }
    }
    int32_t newId = 0;
    if (section->IsLogicalDelete()) {
      store.DeleteSectionObject(section->id());
    } else if (section->IsNew()) {
      CreateSection(*section, newId);
    } else if (section->IsEdit()) {
      section->flush();
    }
  }

  // The name every web without a valid group falls back to: that of the last range kept or
  // created, in list order. A renamed group takes its webs along: the stored name is read
  // before the record is rewritten.
  std::wstring lastRangeGroup;
  // Old name to new name, for groups already stored: a record still holding "A" under a wrapper
  // that says "B" gives renamed["A"] = "B".
  std::unordered_map<std::wstring, std::wstring> renamed;
  for (CHxSectGroup* group : data->GetSecgroupList()) {
    if (group == nullptr) continue;
    if (group->GetID() > 0 && group->GetSectGroupObject() != nullptr) {
      const std::wstring stored = group->GetSectGroupObject()->GetSubAttribute(L"sgname");
      if (stored != group->GetSgname()) renamed[stored] = group->GetSgname();
    }
    for (CHxSectGroupRec* range : group->GetSectGroupRec()) {
      if (range == nullptr) continue;
      // The sign of the id carries the edit state: positive is a stored range to rewrite, negative
      // a new one to create, and zero with a record behind it one to delete. Zero without a record
      // does nothing. The groups below follow the same rule.
      if (range->GetID() > 0) {
        range->updateobject();
        lastRangeGroup = range->GetSrsecgroupname();
      } else if (range->GetID() < 0) {
        // A deleted range does not set the fallback name, so the name stays empty when no range is
        // kept or created.
        lastRangeGroup = range->GetSrsecgroupname();
        store.CreateSectGroupRec(ValuesOf(*range), nullptr);
      } else if (range->GetSectGroupRecObject() != nullptr) {
        store.DeleteSectGroupRecObject(static_cast<int32_t>(range->GetSectGroupRecObject()->GetObjectId()));
      }
    }
    if (group->GetID() > 0) {
      group->updateobject();
    } else if (group->GetID() < 0) {
      store.CreateSectGroup(ValuesOf(*group), nullptr);
    } else if (group->GetSectGroupObject() != nullptr) {
      store.DeleteSectGroupObject(static_cast<int32_t>(group->GetSectGroupObject()->GetObjectId()));
    }
  }

  IdList webIds;
  store.GetWebIdList(webIds);
  for (int32_t webId : webIds) {
    CWeb* web = store.GetWebObjectOriginal(webId);
    if (web == nullptr) continue;
    // The two names are handled apart: one may follow a rename while the other takes the fallback.
    for (const wchar_t* key : {L"wbsecgroupnamemain", L"wbsecgroupnamesub"}) {
      const std::wstring name = web->GetSubAttribute(key);
      // The rename has to be tried before the existence test, since the old name is usually gone
      // from the store by now and the web would get the fallback name instead. Each name is mapped
      // once: with A to B and B to C, a web on A ends on B.
      if (const auto to = renamed.find(name); to != renamed.end()) web->WriteSubAttribute(key, to->second);
      else if (store.GetSectGroupId(name) == 0) web->WriteSubAttribute(key, lastRangeGroup);
    }
  }
  return true;
}

// These functions differ only in the element name whose defaults are asked for and in the wrapper
// type.
int CDocCatalogues::InitSectionDefault(CHxSection* wrapper) { return InitFromDefaults(L"section", wrapper); }
int CDocCatalogues::InitPipeDefault(CHxPipe* wrapper) { return InitFromDefaults(L"pipe", wrapper); }
int CDocCatalogues::InitCBoxDefault(CHxCBox* wrapper) { return InitFromDefaults(L"cbox", wrapper); }
int CDocCatalogues::InitOBoxDefault(CHxOBox* wrapper) { return InitFromDefaults(L"obox", wrapper); }
int CDocCatalogues::InitUBoxDefault(CHxUBox* wrapper) { return InitFromDefaults(L"ubox", wrapper); }
int CDocCatalogues::InitEggDefault(CHxEgg* wrapper) { return InitFromDefaults(L"egg", wrapper); }
int CDocCatalogues::InitSectGroupDefault(CHxSectGroup* wrapper) { return InitFromDefaults(L"secgroup", wrapper); }
int CDocCatalogues::InitSectGroupRecDefault(CHxSectGroupRec* wrapper) { return InitFromDefaults(L"secgrouprec", wrapper); }

void CDocCatalogues::InitPipeTemplates(CPipeTemplates& templates) {
  InitSectionDefault(&templates.section);
  InitPipeDefault(&templates.pipe);
  InitCBoxDefault(&templates.cbox);
  InitOBoxDefault(&templates.obox);
  InitUBoxDefault(&templates.ubox);
  InitEggDefault(&templates.egg);
  InitSectGroupDefault(&templates.group);
  InitSectGroupRecDefault(&templates.range);
}

// The code comes back empty unless the dialog ends with OK and a section was chosen. Choosing and
// changing are independent: OK may return a code with no edits, or edits with no code.
int32_t CDocCatalogues::EditPipeSectionDb(std::wstring& code) {
  code.clear();
  CHxPipeData catalogue;
  // The result is ignored on purpose of the flow: a project without sections opens the dialog on
  // empty lists.
  GetPipeData(&catalogue);
  CPipeTemplates templates;
  InitPipeTemplates(templates);
  std::wstring chosen;
  bool changed = false;
  // With no dialogs object the call counts as cancelled, so nothing is written back or announced.
  const int32_t result = GetCatalogueDialogs() != nullptr
                             ? GetCatalogueDialogs()->SelectPipeSection(catalogue, templates, chosen, changed)
                             : kDialogCancel;
  if (result == kDialogOk) {
    if (!chosen.empty()) code = chosen;
    if (changed) {
      // The store is written before the message goes out, so a receiver that rereads the catalogue
      // finds the new records.
      SetPipeData(&catalogue);
      SetModifiedFlag();
      NotifyPipeSectionDbChanged();
    }
  }
  // Runs for every dialog result, and only after SetPipeData, which still reads the wrappers.
  catalogue.Clear(false);
  return result;
}

// The main window is told even when there are no views.
void CDocCatalogues::NotifyPipeSectionDbChanged() {
  SendToMain(kMsgPipeSectionDbChanged, 0, {}, 0);
  if (m_pViews != nullptr) {
    CFrameMessage message;
    message.message = kMsgPipeSectionDbChanged;
    m_pViews->SendToViews(nullptr, message);
  }
}

}  // namespace dw::doc
