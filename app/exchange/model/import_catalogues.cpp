// The pipe-section DB, manhole DB and coefficient-set steps of the import: sections, the section
// records of the five shapes, section groups with their range records, manhole types and
// coefficient sets, each matched in the destination by its key text or number.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <utility>
#include <unordered_map>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// Merges the source store's section, manhole and coefficient-set records into the destination
// store. The steps share one pattern: index the destination's records by key, walk the source in
// store order, then overwrite the match, leave it, or create a record. Most created records join
// the index, so a repeated key later in the source meets them. Sections have to be imported before
// the records that hang on them, because a record whose section key is not in the destination is
// skipped. A step returns false when a create or delete fails or when the destination catalogue it
// extends is empty.
template <class Db>
std::vector<CPipeObject*> CatalogueRecordsOf(const Db& db) {
  std::vector<CPipeObject*> records;
  records.reserve(db.GetCount());
  for (auto* record : db) records.push_back(record);
  return records;
}

// The first record of each key text, in store order.
std::unordered_map<std::wstring, CPipeObject*> FirstByKey(const std::vector<CPipeObject*>& records,
                                                          const wchar_t* key) {
  std::unordered_map<std::wstring, CPipeObject*> index;
  index.reserve(records.size());
  // emplace leaves an entry that is already there alone, which is what makes the first record win;
  // assigning through operator[] would make the last one win.
  for (CPipeObject* record : records) index.emplace(record->GetSubAttribute(key), record);
  return index;
}

// A record's sort keys as the import compares them: a text that is not a number counts as 0.
double SortKeyValue(const CPipeObject& record, const wchar_t* key) {
  const std::wstring text = record.GetSubAttribute(key);
  return text.empty() ? 0.0 : WcstodC(text.c_str(), nullptr);
}

// Exchange sort into ascending order: for each position i and each later j, the two are swapped
// when the one at i is greater (its first differing key is greater); equal records stay put.
void SortSectionRecords(std::vector<CPipeObject*>& records, const std::vector<const wchar_t*>& keys) {
  // The sort keys are read and parsed once per record here, so the pairwise comparisons below work
  // on plain numbers instead of reading attribute text again.
  std::vector<std::pair<CPipeObject*, std::array<double, 3>>> keyed;
  keyed.reserve(records.size());
  for (CPipeObject* record : records) {
    // There is room for three keys and values[k] is not range-checked, so a kind may list at most
    // three sort keys. Unused places stay 0 and are not compared.
    std::array<double, 3> values{};
    for (std::size_t k = 0; k < keys.size(); ++k) values[k] = SortKeyValue(*record, keys[k]);
    keyed.emplace_back(record, values);
  }
  const std::size_t count = keys.size();
  const auto greater = [count](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    // The first differing key decides. For (1000, 800) against (1000, 600) the first keys tie and
    // 800 > 600 makes the first record the greater one.
    for (std::size_t k = 0; k < count; ++k)
      if (a[k] != b[k]) return a[k] > b[k];
    return false;
  };
  // Equal records are not swapped with each other, but a swap with a third can still change their
  // relative order: 2a, 2b, 1 becomes 1, 2b, 2a after the first pass. A stable sort would
  // therefore give other order numbers among equals.
  for (std::size_t i = 0; i < keyed.size(); ++i)
    for (std::size_t j = i + 1; j < keyed.size(); ++j)
      if (greater(keyed[i].second, keyed[j].second)) std::swap(keyed[i], keyed[j]);
  for (std::size_t i = 0; i < keyed.size(); ++i) records[i] = keyed[i].first;
}

}  // namespace

// One shape of section record: its shape kind, element, name, section key and sort keys.
struct CImportWebManipulate::SectionRecordKind {
  const char* step;
  int32_t shape;
  const wchar_t* name;
  const wchar_t* sectionKey;
  // In order of precedence: a later key counts only when all earlier ones are equal.
  std::vector<const wchar_t*> sortKeys;
  // Called on both stores: on the source for the records to import, on the destination for the
  // records to renumber.
  std::function<std::vector<CPipeObject*>(const CObjectManager&)> list;
  // Makes a record without attributes; the caller fills it from the source record and treats null
  // as the end of the import.
  std::function<CPipeObject*(CObjectManager&)> create;
};

namespace {

using SectionKind = std::pair<int32_t, const wchar_t*>;
// The five shapes in the order in which a name is looked up among them (pipe, open box, box
// culvert, U-shaped, egg): shape kind and name attribute.
constexpr std::array<SectionKind, 5> kSectionRecordLookupOrder = {
    SectionKind{0, L"pename"}, SectionKind{2, L"obname"}, SectionKind{1, L"cbname"}, SectionKind{3, L"ubname"},
    SectionKind{4, L"egname"}};

// Here 1 is the Cbox DB and 2 the Obox DB, while the lookup table visits 2 before 1; the shape
// number is not the position in that table. Any value outside 0 to 3 reads the egg DB.
std::vector<CPipeObject*> SectionRecordsOfShape(const CObjectManager& store, int32_t shape) {
  switch (shape) {
    case 0: return CatalogueRecordsOf(store.GetPipeDb());
    case 1: return CatalogueRecordsOf(store.GetCboxDb());
    case 2: return CatalogueRecordsOf(store.GetOboxDb());
    case 3: return CatalogueRecordsOf(store.GetUboxDb());
    default: return CatalogueRecordsOf(store.GetEggDb());
  }
}

// The shape is kept beside the record because a name may turn out to belong to a record of another
// shape, which must not be overwritten with this shape's attributes.
struct NamedSectionRecord {
  int32_t shape;
  CPipeObject* record;
};

}  // namespace

bool CImportWebManipulate::ImportPipeSectionDB() {
  Step("ImportPipeSectionDB");
  // The chain stops at the first step that fails. ImportSections has to lead, since the five
  // record steps look up their section in the destination and would skip the records of a section
  // not yet created.
  return ImportSections() && ImportPipes() && ImportCboxes() && ImportOboxes() && ImportUboxes() && ImportEggs() &&
         ImportSectGroups();
}

bool CImportWebManipulate::ImportSections() {
  Step("ImportSections");
  const std::vector<CPipeObject*> sources = CatalogueRecordsOf(m_pSrcManager->GetSectionDb());
  // Tested before the destination, so a source without sections succeeds even when the destination
  // has none either.
  if (sources.empty()) return true;
  const std::vector<CPipeObject*> existing = CatalogueRecordsOf(m_pDestManager->GetSectionDb());
  if (existing.empty()) {
    ShowExchangeTextInOutputPane(IDS_NO_SECTION_DATA);
    return false;
  }
  auto byKeyword = FirstByKey(existing, L"sekeyword");
  // Incremented before use, so with 12 sections in the destination the first one created gets
  // order 13.
  auto next = static_cast<int32_t>(existing.size());
  for (CPipeObject* record : sources) {
    const auto* source = static_cast<const CSection*>(record);
    const std::wstring keyword = source->GetSubAttribute(L"sekeyword");
    if (const auto found = byKeyword.find(keyword); found != byKeyword.end()) {
      auto* section = static_cast<CSection*>(found->second);
      // A shape conflict is reported and the section left as it is, but the import goes on. The
      // test comes before the overwrite flag, so the message appears even when overwriting is off.
      if (section->GetSeType() != source->GetSeType()) {
        ShowFormattedResourceTextInOutputPane(IDS_SECTION_SHAPE_DIFFERS, keyword, true);
      } else if (m_bOverwriteSection) {
        section->SetSubAttribute(source->GetSubAttribute());
      }
      continue;
    }
    CSection* made = m_pDestManager->CreateSection(source->GetSeType(), KeyValueArray{});
    if (made == nullptr) {
      ShowExchangeTextInOutputPane(IDS_SECTION_CREATE_FAILED);
      return false;
    }
    made->SetSubAttribute(source->GetSubAttribute());
    // Written after the attribute copy, which would otherwise put the source's order in its place.
    made->WriteSubAttributeInt(L"order", ++next);
    // A second source section with the same keyword now counts as a match instead of being created
    // again.
    byKeyword.emplace(keyword, made);
  }
  return true;
}

// Imports the records of one shape in two phases: first match, overwrite or create each source
// record, then sort and renumber the destination sections that gained a record.
bool CImportWebManipulate::ImportSectionRecords(const SectionRecordKind& kind) {
  Step(kind.step);
  // The names of every shape, each the first in the order a name is looked up.
  std::unordered_map<std::wstring, NamedSectionRecord> byName;
  // Names are looked up across all shapes, not just the one being imported. If an open box and a
  // box culvert share a name, the open box holds the entry, because shape 2 comes before shape 1
  // in the table and emplace keeps the first.
  for (const auto& [shape, name] : kSectionRecordLookupOrder) {
    for (CPipeObject* record : SectionRecordsOfShape(*m_pDestManager, shape))
      byName.emplace(record->GetSubAttribute(name), NamedSectionRecord{shape, record});
  }
  // Built from the destination after ImportSections has run, so sections created by that step are
  // found too.
  const auto sections = FirstByKey(CatalogueRecordsOf(m_pDestManager->GetSectionDb()), L"sekeyword");
  // The vector keeps the sections in the order they were first touched; the set only keeps a
  // section from being entered twice.
  std::vector<const CSection*> touched;
  std::set<const CSection*> touchedSet;

  for (CPipeObject* source : kind.list(*m_pSrcManager)) {
    const auto section = sections.find(source->GetSubAttribute(kind.sectionKey));
    // A record whose section key has no section in the destination is passed over without a
    // message.
    if (section == sections.end()) continue;
    const std::wstring name = source->GetSubAttribute(kind.name);
    // A record belongs under a section of its own shape: under another it would be a pipe of
    // a box class (and the section's re-sort would never reach it).
    const auto* owner = static_cast<const CSection*>(section->second);
    if (owner->GetSeType() != kind.shape) {
      ShowFormattedResourceTextInOutputPane(IDS_SECTION_RECORD_SHAPE_DIFFERS, name, true);
      continue;
    }
    const auto found = byName.find(name);
    if (found == byName.end()) {
      CPipeObject* made = kind.create(*m_pDestManager);
      if (made == nullptr) {
        ShowExchangeTextInOutputPane(IDS_SECTION_RECORD_CREATE_FAILED);
        return false;
      }
      made->SetSubAttribute(source->GetSubAttribute());
      byName.emplace(name, NamedSectionRecord{kind.shape, made});
      // Only a created record marks its section for renumbering; an overwritten one keeps its old
      // order number and leaves the section's numbering alone.
      if (touchedSet.insert(owner).second) touched.push_back(owner);
      continue;
    }
    if (!m_bOverwriteSection) continue;
    // Reached only when overwriting is on. Without it, a name already taken by another shape is
    // skipped silently by the line above.
    if (found->second.shape != kind.shape) {
      ShowFormattedResourceTextInOutputPane(IDS_SECTION_RECORD_SHAPE_DIFFERS, name, true);
      continue;
    }
    CPipeObject* target = found->second.record;
    // The order number belongs to the destination's list, so it is saved before the source's
    // attributes replace the record's own and written back afterwards.
    const std::wstring order = target->GetSubAttribute(L"order");
    target->SetSubAttribute(source->GetSubAttribute());
    target->WriteSubAttribute(L"order", order);
  }
  if (touched.empty()) return true;

  // The records of each touched section, in store order, from one pass over the shape's kind.
  std::unordered_map<std::wstring, std::vector<CPipeObject*>> bySection;
  // operator[] makes an empty entry for each touched section; the find in the loop below then
  // picks out just the records of these sections.
  for (const CSection* section : touched) bySection[section->GetSubAttribute(L"sekeyword")];
  for (CPipeObject* record : kind.list(*m_pDestManager)) {
    const auto entry = bySection.find(record->GetSubAttribute(kind.sectionKey));
    if (entry != bySection.end()) entry->second.push_back(record);
  }
  for (const CSection* section : touched) {
    std::vector<CPipeObject*>& records = bySection[section->GetSubAttribute(L"sekeyword")];
    // Numbering restarts at 1 in each section. Pipes stored with pedia 300, 200 and 250 are sorted
    // to 200, 250, 300 and get order 1, 2 and 3, existing and new records alike.
    SortSectionRecords(records, kind.sortKeys);
    int32_t order = 0;
    for (CPipeObject* record : records) record->WriteSubAttributeInt(L"order", ++order);
  }
  return true;
}

bool CImportWebManipulate::ImportPipes() {
  return ImportSectionRecords({"ImportPipes", 0, L"pename", L"pesectionkey", {L"pedia"},
                               [](const CObjectManager& s) { return CatalogueRecordsOf(s.GetPipeDb()); },
                               [](CObjectManager& s) -> CPipeObject* { return s.CreatePipe(KeyValueArray{}); }});
}

// Sorted by width, then height: 1000 x 600 comes before 1000 x 800, and both before 1200 x 500.
bool CImportWebManipulate::ImportCboxes() {
  return ImportSectionRecords({"ImportCboxes", 1, L"cbname", L"cbsectionkey", {L"cbwidth", L"cbheight"},
                               [](const CObjectManager& s) { return CatalogueRecordsOf(s.GetCboxDb()); },
                               [](CObjectManager& s) -> CPipeObject* { return s.CreateCbox(KeyValueArray{}); }});
}

bool CImportWebManipulate::ImportOboxes() {
  return ImportSectionRecords({"ImportOboxes", 2, L"obname", L"obsectionkey", {L"obtwidth", L"obbwidth", L"obheight"},
                               [](const CObjectManager& s) { return CatalogueRecordsOf(s.GetOboxDb()); },
                               [](CObjectManager& s) -> CPipeObject* { return s.CreateObox(KeyValueArray{}); }});
}

bool CImportWebManipulate::ImportUboxes() {
  return ImportSectionRecords({"ImportUboxes", 3, L"ubname", L"ubsectionkey", {L"ubtwidth", L"ubbwidth", L"ubheight"},
                               [](const CObjectManager& s) { return CatalogueRecordsOf(s.GetUboxDb()); },
                               [](CObjectManager& s) -> CPipeObject* { return s.CreateUbox(KeyValueArray{}); }});
}

bool CImportWebManipulate::ImportEggs() {
  return ImportSectionRecords({"ImportEggs", 4, L"egname", L"egsectionkey", {L"egdia"},
                               [](const CObjectManager& s) { return CatalogueRecordsOf(s.GetEggDb()); },
                               [](CObjectManager& s) -> CPipeObject* { return s.CreateEgg(KeyValueArray{}); }});
}

bool CImportWebManipulate::ImportSectGroups() {
  Step("ImportSectGroups");
  const std::vector<CPipeObject*> existing = CatalogueRecordsOf(m_pDestManager->GetSectGroupDb());
  // The destination is tested without looking at the source first, so this step fails on an empty
  // group DB even when the source has no groups to bring.
  if (existing.empty()) {
    ShowExchangeTextInOutputPane(IDS_NO_SECTION_DATA);
    return false;
  }
  auto byName = FirstByKey(existing, L"sgname");
  // The range records of each group name, in store order: the source's to copy, the
  // destination's to replace (kept current as this step deletes and creates).
  std::unordered_map<std::wstring, std::vector<const CPipeObject*>> sourceRanges;
  for (const CSectGroupRec* range : m_pSrcManager->GetSectGroupRecDb())
    sourceRanges[range->GetSubAttribute(L"srsecgroupname")].push_back(range);
  // Ids are kept rather than pointers, because the records are deleted by id.
  std::unordered_map<std::wstring, std::vector<int32_t>> destRanges;
  for (const CSectGroupRec* range : m_pDestManager->GetSectGroupRecDb())
    destRanges[range->GetSubAttribute(L"srsecgroupname")].push_back(static_cast<int32_t>(range->GetObjectId()));

  // Copies the source's range records of one group name. A name without any is a success; a failed
  // create returns false and leaves the records made so far to the caller's transaction.
  const auto copyRanges = [&](const std::wstring& name) {
    const auto ranges = sourceRanges.find(name);
    if (ranges == sourceRanges.end()) return true;
    for (const CPipeObject* range : ranges->second) {
      CSectGroupRec* made = m_pDestManager->CreateSectGroupRec(KeyValueArray{});
      if (made == nullptr) return false;
      made->SetSubAttribute(range->GetSubAttribute());
      destRanges[name].push_back(static_cast<int32_t>(made->GetObjectId()));
    }
    return true;
  };
  auto next = static_cast<int32_t>(existing.size());
  for (const CSectGroup* group : m_pSrcManager->GetSectGroupDb()) {
    const std::wstring name = group->GetSubAttribute(L"sgname");
    if (!byName.contains(name)) {
      // The group gets just its order and name. Its ranges are separate records that refer to it
      // by that name, which is why copyRanges needs nothing but the name.
      CSectGroup* made = m_pDestManager->CreateSectGroup(
          KeyValueArray{CKeyValue(L"order", FormatW(L"%d", ++next)), CKeyValue(L"sgname", name)});
      if (made == nullptr || !copyRanges(name)) {
        ShowExchangeTextInOutputPane(IDS_SECTION_GROUP_CREATE_FAILED);
        return false;
      }
      byName.emplace(name, made);
      continue;
    }
    // When the source has no ranges for the name, the destination's are kept even with overwriting
    // on; otherwise the group would be emptied with nothing to replace them.
    if (!m_bOverwriteSection || !sourceRanges.contains(name)) continue;
    std::vector<int32_t>& old = destRanges[name];
    for (const int32_t id : old) {
      if (!m_pDestManager->DeleteSectGroupRecObject(id)) {
        ShowExchangeTextInOutputPane(IDS_SECTION_GROUP_CREATE_FAILED);
        return false;
      }
    }
    // Has to come before copyRanges, which appends the new ids to this same list. If the old ids
    // stayed, a second source group of the same name would try to delete them again.
    old.clear();
    if (!copyRanges(name)) {
      ShowExchangeTextInOutputPane(IDS_SECTION_GROUP_CREATE_FAILED);
      return false;
    }
  }
  return true;
}

bool CImportWebManipulate::ImportManHoles() {
  Step("ImportManHoles");
  const std::vector<CPipeObject*> sources = CatalogueRecordsOf(m_pSrcManager->GetManHoleDb());
  if (sources.empty()) return true;
  const std::vector<CPipeObject*> existing = CatalogueRecordsOf(m_pDestManager->GetManHoleDb());
  if (existing.empty()) {
    ShowExchangeTextInOutputPane(IDS_NO_MANHOLE_DATA);
    return false;
  }
  auto byCode = FirstByKey(existing, L"mhcode");
  auto next = static_cast<int32_t>(existing.size());
  for (CPipeObject* source : sources) {
    const std::wstring code = source->GetSubAttribute(L"mhcode");
    if (const auto found = byCode.find(code); found != byCode.end()) {
      if (!m_bOverwriteManHole) continue;
      // As with section records, an overwritten manhole type keeps its place in the destination's
      // list, while a new one is numbered after the count of existing ones.
      const std::wstring order = found->second->GetSubAttribute(L"order");
      found->second->SetSubAttribute(source->GetSubAttribute());
      found->second->WriteSubAttribute(L"order", order);
      continue;
    }
    CManHole* made = m_pDestManager->CreateManHole(KeyValueArray{});
    if (made == nullptr) {
      ShowExchangeTextInOutputPane(IDS_MANHOLE_CREATE_FAILED);
      return false;
    }
    made->SetSubAttribute(source->GetSubAttribute());
    made->WriteSubAttributeInt(L"order", ++next);
    byCode.emplace(code, made);
  }
  return true;
}

bool CImportWebManipulate::ImportRaitoSets() {
  Step("ImportRaitoSets");
  const std::vector<CPipeObject*> sources = CatalogueRecordsOf(m_pSrcManager->GetRaitoSetDb());
  if (sources.empty()) return true;
  const std::vector<CPipeObject*> existing = CatalogueRecordsOf(m_pDestManager->GetRaitoSetDb());
  if (existing.empty()) {
    ShowExchangeTextInOutputPane(IDS_NO_RATIOSET_DATA);
    return false;
  }
  std::unordered_map<int32_t, CPipeObject*> byNumber;
  int32_t highest = 0;
  for (CPipeObject* set : existing) {
    const int32_t number = set->GetSubAttributeInt(L"rtnumber", 0);
    // Of several destination sets with the same number, the first is the one that can be
    // overwritten.
    byNumber.emplace(number, set);
    highest = std::max(highest, number);
  }
  // New numbers follow the destination's sets: after their count, as the sets are numbered 1 to
  // n, or after the highest number when the numbers have gaps (a number is never given twice).
  int32_t next = std::max(static_cast<int32_t>(existing.size()), highest);
  for (CPipeObject* source : sources) {
    const int32_t number = source->GetSubAttributeInt(L"rtnumber", 0);
    // Without overwriting there is no matching at all: each source set is added as a new one, even
    // when its number exists in the destination.
    if (m_bOverwriteRaitoSet) {
      if (const auto found = byNumber.find(number); found != byNumber.end()) {
        found->second->SetSubAttribute(source->GetSubAttribute());
        continue;
      }
    }
    CRaitoSet* made = m_pDestManager->CreateRaitoSet(KeyValueArray{});
    if (made == nullptr) {
      ShowExchangeTextInOutputPane(IDS_RATIOSET_CREATE_FAILED);
      return false;
    }
    m_listNewId[kNewRaitoSet].push_back(static_cast<int32_t>(made->GetObjectId()));
    made->SetSubAttribute(source->GetSubAttribute());
    if (m_bOverwriteRaitoSet) {
      // With overwriting on, an unmatched set keeps its source number, and a later source set of
      // that number overwrites it.
      byNumber.emplace(number, made);
    } else {
      made->WriteSubAttributeInt(L"rtnumber", ++next);
      // Links the source's number to the one given here, for example 2 to 6. If the source repeats
      // a number, each set is still created, but the map keeps the first new number.
      m_mapRaitoSetNum.emplace(number, next);
    }
  }
  return true;
}

}  // namespace dw::exchange
