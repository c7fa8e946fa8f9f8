/*
 * Moves pipe sections, section groups and their range rows between attribute maps, stored records
 * and memory, and frees the pointer lists that hold them. A section works through its base class
 * and generated field helpers, while groups and rows read texts with the small helpers here and
 * write back the pairs that get_attrib builds and updateobject hands to the record. The catalogue
 * holder copies pointers, not elements, so freeing is a separate, explicit step. The clearing
 * routines remember what they have freed, because a list may name an element twice.
 */
#include "entities/section/hx_section.h"

#include <algorithm>
#include <unordered_set>

#include "base/text/format.h"
#include "entities/base/hx_reference.h"

DW_IMPLEMENT_DYNAMIC(CHxSection, CHxObject)
DW_IMPLEMENT_DYNCREATE(CHxSectGroupRec, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CHxPipeData, dw::CObject)

#include "entities/generated/hx_section_fields.inc"

// ---- CHxSection -----------------------------------------------------------------------------

CHxSection::CHxSection(const CHxSection& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); }

CHxSection::CHxSection(CSection* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }

void CHxSection::Initialize() {
  ClearBase();
  InitFields();
  m_kandanmen.clear();
}

void CHxSection::Initialize(const dw::CAttributeMap& map) {
  // The reset runs first; after the reads it would wipe what they took from the map.
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxSection::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxSection::Flush(CPipeObject* record) const {
  dw::FlushWithReferences<CSection>(*this, record, [this](CSection& section) { section.SetSeType(m_setype); });
}

void CHxSection::Copy(CPipeObject* record) {
  CHxObject::Copy(record);
  dw::ReadReferences<CSection>(record, [this](const CSection& section) { m_setype = section.GetSeType(); });
}

void CHxSection::Copy(const CHxObject* other) {
  const CHxSection* section = dynamic_cast<const CHxSection*>(other);
  // From itself the clearing below would lose every cross-section.
  if (!section || section == this) return;
  CHxObject::Copy(other);
  CopyFields(*section);
  CopyHxPipeParentPtrList(section->m_kandanmen, m_kandanmen);
}

// Cross-sections take no part: two sections with equal base and fields but different lists give 1.
// Null or a wrapper of another class fails the cast and gives 0.
int CHxSection::IsEqual(const CHxObject* other) const {
  const CHxSection* section = dynamic_cast<const CHxSection*>(other);
  return section && EqualBase(*section) && EqualFields(*section) ? 1 : 0;
}

void CHxSection::UpdateSectionKeyword(const std::wstring& keyword) {
  for (const auto& kandanmen : m_kandanmen) {
    if (!kandanmen) continue;
    kandanmen->SetSectionkey(keyword);
    kandanmen->flush();
  }
}

// ---- section lists --------------------------------------------------------------------------

int CountHxSectionPtrListItem(const CHxSectionPtrList& list, bool all) {
  // This count takes in null entries and repeats. For a list of A, A, null and a logically deleted
  // B it is 4, while the filtered count below is 2.
  if (all) return static_cast<int>(list.size());
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const CHxSection* s) { return s && !s->IsLogicalDelete(); }));
}

void ClearHxSectionPtrList(CHxSectionPtrList& list, bool alsoRecords) {
  // A section listed twice, or two sections bound to one record, are freed once.
  std::unordered_set<CHxSection*> sections;
  std::unordered_set<CPipeObject*> records;
  for (CHxSection* section : list) {
    if (!section || !sections.insert(section).second) continue;
    // The record is reached through the section, so it has to go before the section does. An
    // unbound section, or one bound to a record of another kind, fails the cast and only its
    // wrapper is freed.
    if (alsoRecords && dynamic_cast<CSection*>(section->object()) && records.insert(section->object()).second)
      delete section->object();
    delete section;
  }
  list.clear();
}

void CopyHxSectionPtrList(const CHxSectionPtrList& source, CHxSectionPtrList& target) {
  if (&source != &target) target = source;
}

void RemoveHxSectionPtrList(CHxSectionPtrList& list, const CHxSection* element) {
  // Only the first match goes; a section listed twice stays in the list once.
  const auto it = std::find(list.begin(), list.end(), element);
  if (it != list.end()) list.erase(it);
}

// ---- CHxSectGroupRec ------------------------------------------------------------------------

namespace {

void ReadText(const dw::CAttributeMap& map, const wchar_t* key, std::wstring& member) {
  // An absent key leaves the member as it was, so reading a map into a used object keeps the old
  // text, whereas TextOf turns an absent key into an empty text.
  if (const auto text = dw::LookupText(map, key)) member = *text;
}

std::wstring TextOf(const CPipeObject& record, const wchar_t* key) {
  const auto value = record.FindSubAttribute(key);
  return value ? value->str() : std::wstring();
}

int32_t OrderOf(const CPipeObject& record) {
  const auto value = record.FindSubAttribute(L"order");
  return value ? dw::HxReadInt(value->str()) : 0;
}

}  // namespace

void CHxSectGroupRec::Initialize(const dw::CAttributeMap& map) {
  ReadText(map, L"srsecgroupname", m_srsecgroupname);
  ReadText(map, L"srsectionkey", m_srsectionkey);
  ReadText(map, L"srstsecname", m_srstsecname);
  ReadText(map, L"srendsecname", m_srendsecname);
}

void CHxSectGroupRec::Initialize(CSectGroupRec* record) {
  // Set before the null check, so a null record unbinds the row and updateobject then does
  // nothing; id, order and texts keep their earlier values.
  m_record = record;
  if (!record) return;
  m_id = static_cast<int32_t>(record->GetObjectId());
  m_order = OrderOf(*record);
  m_srsecgroupname = TextOf(*record, L"srsecgroupname");
  m_srsectionkey = TextOf(*record, L"srsectionkey");
  m_srstsecname = TextOf(*record, L"srstsecname");
  m_srendsecname = TextOf(*record, L"srendsecname");
}

void CHxSectGroupRec::updateobject() const {
  if (!m_record) return;
  std::vector<CKeyValue> list;
  get_attrib(list);
  m_record->AddSubAttribute(list);
}

void CHxSectGroupRec::get_attrib(std::vector<CKeyValue>& list) const {
  list.clear();
  set_keyvalue(L"order", m_order, list);
  set_keyvalue(L"srsecgroupname", m_srsecgroupname, list);
  set_keyvalue(L"srsectionkey", m_srsectionkey, list);
  set_keyvalue(L"srstsecname", m_srstsecname, list);
  set_keyvalue(L"srendsecname", m_srendsecname, list);
}

// ---- CHxSectGroup ---------------------------------------------------------------------------

void CHxSectGroup::Initialize(const dw::CAttributeMap& map) { ReadText(map, L"sgname", m_sgname); }

void CHxSectGroup::Initialize(CSectGroup* record) {
  m_record = record;
  if (!record) return;
  m_id = static_cast<int32_t>(record->GetObjectId());
  m_order = OrderOf(*record);
  m_sgname = TextOf(*record, L"sgname");
}

// Writes the group's own pairs only; each range row has to be written through its own
// updateobject.
void CHxSectGroup::updateobject() const {
  if (!m_record) return;
  std::vector<CKeyValue> list;
  get_attrib(list);
  m_record->AddSubAttribute(list);
}

void CHxSectGroup::get_attrib(std::vector<CKeyValue>& list) const {
  list.clear();
  set_keyvalue(L"order", m_order, list);
  set_keyvalue(L"sgname", m_sgname, list);
}

void CHxSectGroup::ClearSectGroup(bool alsoRecord) {
  // Deleting null does nothing, so an unbound group may come here with the flag set. Copies of the
  // group still hold the old pointer afterwards.
  if (alsoRecord) delete m_record;
  m_record = nullptr;
}

void CHxSectGroup::ClearSectGroupRec(bool alsoRecords) {
  std::unordered_set<CHxSectGroupRec*> rows;
  for (CHxSectGroupRec* row : m_recs) {
    if (!row || !rows.insert(row).second) continue;
    if (alsoRecords) delete row->GetSectGroupRecObject();
    delete row;
  }
  m_recs.clear();
}

void CHxSectGroup::Init(bool alsoRecords) {
  m_id = 0;
  ClearSectGroup(alsoRecords);
  m_order = 0;
  ClearSectGroupRec(alsoRecords);
}

// ---- CHxPipeData ----------------------------------------------------------------------------

void CHxPipeData::SetSectionList(const CHxSectionPtrList& list) { CopyHxSectionPtrList(list, m_sections); }

void CHxPipeData::SetSecgroupList(const CHxSectGroupList& list) {
  // Groups listed before are dropped, not freed; a holder that owns them calls ClearSecgroupList
  // first.
  if (&list != &m_groups) m_groups = list;
}

void CHxPipeData::ClearSecgroupList(bool /*alsoRecords*/) {
  std::unordered_set<CHxSectGroup*> groups;
  for (CHxSectGroup* group : m_groups) {
    if (!group || !groups.insert(group).second) continue;
    group->m_id = 0;
    group->m_record = nullptr;
    group->m_order = 0;
    // The group's destructor leaves its rows alone, so they are freed here while the list can
    // still be reached.
    group->ClearSectGroupRec(false);
    delete group;
  }
  m_groups.clear();
}

int CHxPipeData::GetSecgroupListItemCount(bool all) const {
  // Negative ids count as present in the filtered case: ids 5, -1 and 0 plus a null entry give 4
  // here and 2 below.
  if (all) return static_cast<int>(m_groups.size());
  return static_cast<int>(
      std::count_if(m_groups.begin(), m_groups.end(), [](const CHxSectGroup* g) { return g && g->GetID() != 0; }));
}

void CHxPipeData::Copy(const CHxPipeData& other) {
  SetSectionList(other.m_sections);
  SetSecgroupList(other.m_groups);
}

void CHxPipeData::Clear(bool alsoRecords) {
  ClearSectionList(alsoRecords);
  ClearSecgroupList(alsoRecords);
}
