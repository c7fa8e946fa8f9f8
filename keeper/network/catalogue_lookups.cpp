// Cross-section catalogue records by name. Records of the network name their cross-section by
// text; the name is looked up exactly (case-sensitive, no trimming) in the five shape kinds in
// a fixed order, so a name used by two shapes always gives the same one.
#include "keeper/store/object_manager.h"

namespace {

// A missing attribute reads as an empty text.
bool HasText(const CPipeObject& record, dw::CAttributeName attribute, const std::wstring& text) {
  // An empty search text therefore matches the first record that lacks the attribute, not only one
  // that stores an empty text.
  const auto value = record.FindSubAttribute(attribute);
  return value ? *value == text : text.empty();
}

// Linear scan in the container's own order: the first match wins, later duplicates are never
// reached, and a miss has read every record. The result is the stored record itself, not a copy.
template <class T>
T* FirstWith(const CObjectDataBase<T>& db, dw::CAttributeName attribute, const std::wstring& value) {
  for (T* record : db)
    if (HasText(*record, attribute, value)) return record;
  return nullptr;
}

}  // namespace

// The element text written here is also the key that GetPipeInfo matches against its own table, so
// both must use the same five spellings. A miss returns 0 with elementName emptied.
uint32_t CObjectManager::GetSectRecId(const std::wstring& name, std::wstring& elementName,
                                      CPipeSection** record) const {
  // Cleared before the search, so a caller that ignores the return value sees null on a miss
  // rather than an old pointer.
  if (record != nullptr) *record = nullptr;
  CPipeSection* found = nullptr;
  if ((found = FirstWith(m_dbPipe, dw::AttrKey<L"pename">(), name)) != nullptr) {
    elementName = L"pipe";
  } else if ((found = FirstWith(m_dbObox, dw::AttrKey<L"obname">(), name)) != nullptr) {
    elementName = L"obox";
  } else if ((found = FirstWith(m_dbCbox, dw::AttrKey<L"cbname">(), name)) != nullptr) {
    elementName = L"cbox";
  } else if ((found = FirstWith(m_dbUbox, dw::AttrKey<L"ubname">(), name)) != nullptr) {
    elementName = L"ubox";
  } else if ((found = FirstWith(m_dbEgg, dw::AttrKey<L"egname">(), name)) != nullptr) {
    elementName = L"egg";
  } else {
    elementName.clear();
    return 0;
  }
  if (record != nullptr) *record = found;
  return found->GetObjectId();
}

// ---- other catalogue lookups ----

namespace {

// Zero stands for "no such record" in the lookups built on this.
template <class T>
int32_t IdOrZero(const T* record) {
  return record != nullptr ? dw::ObjectIdOf(*record) : 0;
}

}  // namespace

// Searches nothing: it checks that a record the caller already holds carries the name under the
// given attribute. kindName is passed through without being compared with the record's real shape.
// On failure the outputs are left as 0 and empty.
bool CObjectManager::GetSectRecObject(const std::wstring& name, const std::wstring& kindName,
                                      const wchar_t* nameAttribute, const CPipeSection* record, uint32_t& id,
                                      std::wstring& outKindName) const {
  outKindName.clear();
  id = 0;
  if (record == nullptr || nameAttribute == nullptr || record->GetSubAttribute(nameAttribute) != name) return false;
  outKindName = kindName;
  id = record->GetObjectId();
  return true;
}

int32_t CObjectManager::GetSectionId(const std::wstring& keyword) const {
  return IdOrZero(FirstWith(m_dbSection, dw::AttrKey<L"sekeyword">(), keyword));
}

// Needs both ends of the link: at least one shape record that carries the key and a section whose
// sekeyword equals it. A section no shape refers to gives false, and sectionId is then left
// unchanged.
bool CObjectManager::GetSectId(const std::wstring& sectionKey, int32_t& sectionId) const {
  const bool carried = FirstWith(m_dbPipe, dw::AttrKey<L"pesectionkey">(), sectionKey) || FirstWith(m_dbObox, dw::AttrKey<L"obsectionkey">(), sectionKey) ||
                       FirstWith(m_dbCbox, dw::AttrKey<L"cbsectionkey">(), sectionKey) || FirstWith(m_dbUbox, dw::AttrKey<L"ubsectionkey">(), sectionKey) ||
                       FirstWith(m_dbEgg, dw::AttrKey<L"egsectionkey">(), sectionKey);
  if (!carried) return false;
  const CSection* section = FirstWith(m_dbSection, dw::AttrKey<L"sekeyword">(), sectionKey);
  if (section == nullptr) return false;
  sectionId = dw::ObjectIdOf(*section);
  return true;
}

int32_t CObjectManager::GetSectGroupId(const std::wstring& groupName) const {
  return IdOrZero(FirstWith(m_dbSectGroup, dw::AttrKey<L"sgname">(), groupName));
}

uint32_t CObjectManager::GetManHoleId(const std::wstring& code) const {
  return static_cast<uint32_t>(IdOrZero(FirstWith(m_dbManHole, dw::AttrKey<L"mhcode">(), code)));
}

// An absent rtnumber is read with the default 0, so asking for set 0 can return a set that has no
// number. 0 is also the result when nothing matches.
uint32_t CObjectManager::GetRaitoSetId(int32_t setNumber) const {
  for (const CRaitoSet* set : m_dbRaitoSet)
    if (set->GetSubAttributeInt(dw::AttrKey<L"rtnumber">(), 0) == setNumber) return set->GetObjectId();
  return 0;
}

// Searches ten containers in table order, so a name used by two kinds gives the earlier one:
// svperarea wins over rural. On a miss elementName keeps its old value, unlike in GetSectRecId, so
// test the returned id first.
int32_t CObjectManager::GetFuncRecId(const std::wstring& methodName, std::wstring& elementName) const {
  struct Kind {
    const dw::CObjectContainer* db;
    const wchar_t* element;
    dw::CAttributeName attribute;
  };
  // The rows hold addresses of this object's members, so the table must be built on each call; a
  // static one would stay bound to the first object that used it.
  const Kind kinds[] = {{&m_dbSvperarea, L"svperarea", dw::AttrKey<L"saname">()},
                        {&m_dbSvperpopula, L"svperpopula", dw::AttrKey<L"spname">()},
                        {&m_dbSvyokohama, L"svyokohama", dw::AttrKey<L"syname">()},
                        {&m_dbQrrational, L"qrrational", dw::AttrKey<L"qrname">()},
                        {&m_dbQrexperiment, L"qrexperiment", dw::AttrKey<L"qename">()},
                        {&m_dbQrmulti, L"qrmulti", dw::AttrKey<L"qmname">()},
                        {&m_dbQrline, L"qrline", dw::AttrKey<L"qlname">()},
                        {&m_dbQrriver, L"qrriver", dw::AttrKey<L"qvname">()},
                        {&m_dbCombi, L"combi", dw::AttrKey<L"csname">()},
                        {&m_dbRural, L"rural", dw::AttrKey<L"rrname">()}};
  for (const Kind& kind : kinds) {
    for (const auto& record : kind.db->GetObjectList()) {
      if (HasText(*record, kind.attribute, methodName)) {
        elementName = kind.element;
        return dw::ObjectIdOf(*record);
      }
    }
  }
  return 0;
}

// The codes do not follow the order of the tests: obox is tested second but gives 2, cbox third
// but gives 1. type is left unchanged when no container holds the id.
bool CObjectManager::GetSectType(int32_t sectionRecordId, int32_t& type) const {
  if (m_dbPipe.FindObject(sectionRecordId)) type = 0;
  else if (m_dbObox.FindObject(sectionRecordId)) type = 2;
  else if (m_dbCbox.FindObject(sectionRecordId)) type = 1;
  else if (m_dbUbox.FindObject(sectionRecordId)) type = 3;
  else if (m_dbEgg.FindObject(sectionRecordId)) type = 4;
  else return false;
  return true;
}

// Shapes refer to their section by keyword text, so the id is first turned into its sekeyword.
// sectionType is set as soon as the section exists, even if no shape is then found and the result
// is false.
bool CObjectManager::GetPipeIdListOfSection(int32_t sectionId, dw::IdList& ids, int32_t& sectionType) const {
  const CSection* section = m_dbSection.FindObject(sectionId);
  if (section == nullptr) return false;
  const std::wstring keyword = section->GetSubAttribute(dw::AttrKey<L"sekeyword">());
  sectionType = section->GetSeType();
  auto append = [&](const auto& db, dw::CAttributeName attribute) {
    for (const auto* record : db)
      if (HasText(*record, attribute, keyword)) ids.push_back(dw::ObjectIdOf(*record));
  };
  // This order, with cbox before obox, follows the codes of GetSectType (0 to 4) and not the
  // search order of GetSectRecId; it fixes the order of the ids in the list.
  append(m_dbPipe, dw::AttrKey<L"pesectionkey">());
  append(m_dbCbox, dw::AttrKey<L"cbsectionkey">());
  append(m_dbObox, dw::AttrKey<L"obsectionkey">());
  append(m_dbUbox, dw::AttrKey<L"ubsectionkey">());
  append(m_dbEgg, dw::AttrKey<L"egsectionkey">());
  // ids is appended to and never cleared, so the result speaks for this section only when the
  // caller passes an empty list.
  return !ids.empty();
}

// Rows are tied to their group by name, not by id, so two groups with the same sgname yield the
// same rows.
bool CObjectManager::GetSectGroupRecIdListOfSectGroup(int32_t groupId, dw::IdList& ids) const {
  const CSectGroup* group = m_dbSectGroup.FindObject(groupId);
  if (group == nullptr) return false;
  const std::wstring name = group->GetSubAttribute(dw::AttrKey<L"sgname">());
  for (const CSectGroupRec* row : m_dbSectGroupRec)
    if (HasText(*row, dw::AttrKey<L"srsecgroupname">(), name)) ids.push_back(dw::ObjectIdOf(*row));
  return !ids.empty();
}

// Appends every record without dropping repeated names. Where a name occurs twice, GetSectRecId
// resolves it to the earlier entry, since both go through the kinds in the same order.
void CObjectManager::GetAllSectName(std::list<dw::tagSeekSect>& names) const {
  auto append = [&](const auto& db, const wchar_t* attribute) {
    for (const auto* record : db) names.push_back({dw::ObjectIdOf(*record), record->GetSubAttribute(attribute)});
  };
  append(m_dbPipe, L"pename");
  append(m_dbObox, L"obname");
  append(m_dbCbox, L"cbname");
  append(m_dbUbox, L"ubname");
  append(m_dbEgg, L"egname");
}

// Each numeric output may be null when the caller does not need it. Those given are zeroed first,
// so a failed call leaves zeros and an empty kindName.
bool CObjectManager::GetPipeInfo(const std::wstring& name, double* height, double* width, double* topWall,
                                 double* bottomWall, double* base, std::wstring& kindName) const {
  for (double* out : {height, width, topWall, bottomWall, base})
    if (out != nullptr) *out = 0.0;
  // Emptied before name is looked up, so the two arguments must not be the same string.
  kindName.clear();
  CPipeSection* record = nullptr;
  std::wstring element;
  if (GetSectRecId(name, element, &record) == 0 || record == nullptr) return false;
  struct Dimensions {
    const wchar_t* element;
    dw::CAttributeName height;
    dw::CAttributeName width;
    dw::CAttributeName top;
    dw::CAttributeName bottom;
    dw::CAttributeName base;
  };
  // Pipe and egg name one attribute for both height and width and one for both walls: a pipe with
  // pedia 300 and pethick 30 gives 300, 300, 30, 30. The table can be static because it holds only
  // constants.
  static const Dimensions kTable[] = {
      {L"pipe", dw::AttrKey<L"pedia">(), dw::AttrKey<L"pedia">(), dw::AttrKey<L"pethick">(), dw::AttrKey<L"pethick">(),
       dw::AttrKey<L"pebase">()},
      {L"obox", dw::AttrKey<L"obheight">(), dw::AttrKey<L"obbwidth">(), dw::AttrKey<L"obtthick">(),
       dw::AttrKey<L"obbthick">(), dw::AttrKey<L"obbase">()},
      {L"cbox", dw::AttrKey<L"cbheight">(), dw::AttrKey<L"cbwidth">(), dw::AttrKey<L"cbtthick">(),
       dw::AttrKey<L"cbbthick">(), dw::AttrKey<L"cbbase">()},
      {L"ubox", dw::AttrKey<L"ubheight">(), dw::AttrKey<L"ubbwidth">(), dw::AttrKey<L"ubtthick">(),
       dw::AttrKey<L"ubbthick">(), dw::AttrKey<L"ubbase">()},
      {L"egg", dw::AttrKey<L"egdia">(), dw::AttrKey<L"egdia">(), dw::AttrKey<L"egthick">(), dw::AttrKey<L"egthick">(),
       dw::AttrKey<L"egbase">()}};
  for (const Dimensions& row : kTable) {
    if (element != row.element) continue;
    // A dimension missing from the record reads as 0.0, so a true result does not prove that every
    // value was stored.
    auto read = [record](double* out, dw::CAttributeName attribute) {
      if (out != nullptr) *out = record->GetSubAttributeDouble(attribute, 0.0);
    };
    read(height, row.height);
    read(width, row.width);
    read(topWall, row.top);
    read(bottomWall, row.bottom);
    read(base, row.base);
    kindName = element;
    return true;
  }
  // Reached only if GetSectRecId reports an element that has no row above, so a new shape kind
  // needs a row here too.
  return false;
}
