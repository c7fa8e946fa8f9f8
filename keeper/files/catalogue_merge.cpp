// Merge of catalogue records by name: the first record of each key stays, later ones leave the
// store. One walk with one hash look-up per record, then the removals.
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/store/object_manager.h"

namespace {

// Leading white space, an optional sign, then decimal digits; 0 when there are none.
int64_t IntegerValue(const std::wstring& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || (text[i] >= L'\t' && text[i] <= L'\r'))) ++i;
  bool negative = false;
  // The sign must stand directly before the digits: "-12a" gives -12, while "- 5" gives 0.
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    // Digits are taken only while the value is below 2^40 (1099511627776), so it stays under about
    // 1.1e13 and cannot overflow. The digits after that are skipped: "12345678901234567890" gives
    // 1234567890123.
    if (value < (int64_t{1} << 40)) value = value * 10 + (text[i] - L'0');
  }
  return negative ? -value : value;
}

// How two records are judged to be the same. Texts are compared exactly, so case and spaces count;
// only the type of CodeAndType is compared as a number.
enum class Rule { Name, NameAndArea, GroupRange, CodeAndType };

struct MergeKeys {
  Rule rule;
  const wchar_t* key1;
  const wchar_t* key2 = nullptr;  // the area (rule 2), the type (rule 4)
};

// Only collects the later records, in list order, and leaves the container alone, because removing
// one here would disturb the list being walked. The pointers stay owned by the container.
std::vector<CPipeObject*> FindDuplicates(const dw::CObjectContainer& container, const MergeKeys& keys) {
  std::vector<CPipeObject*> duplicates;
  // There can be no more distinct keys than records, so this many buckets spares the tables from
  // rehashing as they fill.
  const std::size_t buckets = container.GetCount();
  switch (keys.rule) {
    case Rule::Name: {
      std::unordered_set<std::wstring> seen(buckets);
      for (const auto& record : container.GetObjectList())
        if (!seen.insert(record->GetSubAttribute(keys.key1)).second) duplicates.push_back(record.get());
      break;
    }
    case Rule::NameAndArea: {
      std::unordered_map<std::wstring, std::unordered_set<std::wstring>> seen(buckets);
      for (const auto& record : container.GetObjectList()) {
        // The look-up creates an empty set for a name met for the first time. With (A,1), (A,2),
        // (A,1) only the third record is a duplicate, since area 1 is already in A's set.
        auto& areas = seen[record->GetSubAttribute(keys.key1)];
        if (!areas.insert(record->GetSubAttribute(keys.key2)).second) duplicates.push_back(record.get());
      }
      break;
    }
    case Rule::GroupRange: {
      // Every later range of a group is compared with the three texts of the group's first.
      std::unordered_map<std::wstring, std::vector<std::wstring>> seen(buckets);
      for (const auto& record : container.GetObjectList()) {
        const std::wstring texts[3] = {record->GetSubAttribute(L"srsectionkey"), record->GetSubAttribute(L"srstsecname"),
                                       record->GetSubAttribute(L"srendsecname")};
        auto [it, added] = seen.try_emplace(record->GetSubAttribute(L"srsecgroupname"));
        if (added) {
          it->second.assign(std::begin(texts), std::end(texts));
          continue;
        }
        bool duplicate = false;
        // Each text is compared with all three of the first record, whichever attribute it came
        // from. If the group's first has 5, a, b, a later 7, b, c is a duplicate through b. A
        // later record that matches nothing is not remembered, so two such records equal to each
        // other both stay.
        for (const std::wstring& text : texts)
          for (const std::wstring& first : it->second) duplicate = duplicate || text == first;
        if (duplicate) duplicates.push_back(record.get());
      }
      break;
    }
    case Rule::CodeAndType: {
      // Only the first record's type per code is compared against.
      std::unordered_map<std::wstring, int64_t> seen(buckets);
      for (const auto& record : container.GetObjectList()) {
        const int64_t type = IntegerValue(record->GetSubAttribute(keys.key2));
        // An existing entry is left as it is, so the first type stands for the code throughout.
        // Types 1, 2, 2, 1 under one code lose only the last record; both records of type 2 stay.
        auto [it, added] = seen.try_emplace(record->GetSubAttribute(keys.key1), type);
        if (!added && it->second == type) duplicates.push_back(record.get());
      }
      break;
    }
  }
  return duplicates;
}

// Stops at the first removal that fails: the records removed before it stay removed and, when a
// list was given, are in it. A record enters the list only after its removal succeeded.
bool Merge(dw::CObjectContainer& container, const MergeKeys& keys, dw::RecordPtrList<CPipeObject>* removed) {
  if (container.IsEmpty()) return true;
  for (CPipeObject* record : FindDuplicates(container, keys)) {
    if (!container.RemoveRecord(record)) return false;
    if (removed != nullptr) removed->push_back(record);
  }
  return true;
}

}  // namespace

// Each use defines two overloads, one that reports the removed records and one that does not. Name
// forms the method and Kind the member, and they can differ: Pip with Pipe gives MergePipData over
// m_dbPipe. The variable arguments let a rule bring one key or two.
#define DW_KEEPER_MERGE(Name, Kind, ...)                                                      \
  bool CObjectManager::Merge##Name##Data() {                                                  \
    return Merge(m_db##Kind, MergeKeys{__VA_ARGS__}, nullptr);                                \
  }                                                                                           \
  bool CObjectManager::Merge##Name##Data(dw::RecordPtrList<CPipeObject>& removed) {           \
    return Merge(m_db##Kind, MergeKeys{__VA_ARGS__}, &removed);                               \
  }

DW_KEEPER_MERGE(ManHole, ManHole, Rule::Name, L"mhcode")
DW_KEEPER_MERGE(Section, Section, Rule::Name, L"sekeyword")
DW_KEEPER_MERGE(Pip, Pipe, Rule::Name, L"pename")
DW_KEEPER_MERGE(Obox, Obox, Rule::Name, L"obname")
DW_KEEPER_MERGE(Cbox, Cbox, Rule::Name, L"cbname")
DW_KEEPER_MERGE(Ubox, Ubox, Rule::Name, L"ubname")
DW_KEEPER_MERGE(Egg, Egg, Rule::Name, L"egname")
DW_KEEPER_MERGE(Secgroup, SectGroup, Rule::Name, L"sgname")
DW_KEEPER_MERGE(SecgroupRec, SectGroupRec, Rule::GroupRange, L"srsecgroupname")
DW_KEEPER_MERGE(RatioSet, RaitoSet, Rule::Name, L"rtnumber")
DW_KEEPER_MERGE(Svperarea, Svperarea, Rule::Name, L"saname")
DW_KEEPER_MERGE(Svperpopula, Svperpopula, Rule::Name, L"spname")
DW_KEEPER_MERGE(Svyokohama, Svyokohama, Rule::Name, L"syname")
DW_KEEPER_MERGE(Qrrational, Qrrational, Rule::Name, L"qrname")
DW_KEEPER_MERGE(Qrexperiment, Qrexperiment, Rule::Name, L"qename")
DW_KEEPER_MERGE(Qrmulti, Qrmulti, Rule::Name, L"qmname")
DW_KEEPER_MERGE(Qrmultidat, Qrmultidat, Rule::NameAndArea, L"qmdqrmultiname", L"qmdarea")
DW_KEEPER_MERGE(Qrline, Qrline, Rule::Name, L"qlname")
DW_KEEPER_MERGE(Qrriver, Qrriver, Rule::Name, L"qvname")
DW_KEEPER_MERGE(Areasupve, Areasupve, Rule::NameAndArea, L"avqrname", L"avarea")
DW_KEEPER_MERGE(Qrrivertime, Qrrivertime, Rule::NameAndArea, L"qtqrname", L"qtarea")
DW_KEEPER_MERGE(Combi, Combi, Rule::Name, L"csname")
DW_KEEPER_MERGE(Rural, Rural, Rule::Name, L"rrname")
DW_KEEPER_MERGE(PpMark, PpMark, Rule::CodeAndType, L"pmkcode", L"pmktype")

#undef DW_KEEPER_MERGE

bool CObjectManager::MergeAttboxData(dw::RecordPtrList<CPipeObject>& removed) {
  // Written without the macro, which would also define an overload that takes no list.
  return Merge(m_dbAttBox, MergeKeys{Rule::Name, L"abcode2"}, &removed);
}

bool CObjectManager::MergeAttboxvuData(dw::RecordPtrList<CPipeObject>& removed) {
  return Merge(m_dbAttBoxvu, MergeKeys{Rule::Name, L"abcodevu2"}, &removed);
}

namespace {

using RecordIt = dw::RecordPtrList<CPipeObject>::iterator;

// Compared as a number, so 10 sorts after 9; a text without leading digits counts as 0.
int64_t MergeOrderOf(const CPipeObject* record) { return IntegerValue(record->GetSubAttribute(L"order")); }

// The partition sort over positions first .. last of the nodes (random access by position).
void SortRange(std::vector<RecordIt>& nodes, int32_t first, int32_t last) {
  auto at = [&](int32_t position) -> CPipeObject*& {
    // Turns a position outside the list, such as a too large last from the caller, into an
    // exception instead of an invalid access.
    if (position < 0 || position >= static_cast<int32_t>(nodes.size()))
      throw std::invalid_argument("sort position outside the list");
    // This is a reference to the pointer inside the list node, so a swap exchanges the records
    // while the nodes, and the iterators to them, stay where they are.
    return *nodes[static_cast<std::size_t>(position)];
  };
  int32_t i = first < 0 ? 0 : first;
  const int32_t start = i;
  // The pivot's order is kept as a value because the record itself may move during the swaps. For
  // positions 0 to 4 it is taken from position 2.
  const int64_t pivot = MergeOrderOf(at((i + last) / 2));
  int32_t j = last;
  for (;;) {
    while (MergeOrderOf(at(i)) < pivot) ++i;
    while (pivot < MergeOrderOf(at(j))) --j;
    if (i >= j) break;
    // Records of equal order are exchanged too, so the sort is not stable: two records that both
    // have order 5 change places.
    std::swap(at(i), at(j));
    ++i;
    --j;
  }
  // Ranges of a single position are not sorted further, which ends the recursion. Orders 3, 1, 2
  // have pivot 1 and become 1, 3, 2 with i at 1 and j at 0; only positions 1 to 2 are then sorted
  // again.
  if (start < i - 1) SortRange(nodes, start, i - 1);
  if (j + 1 < last) SortRange(nodes, j + 1, last);
}

}  // namespace

// Both positions are inclusive, and a negative first counts as 0. The result is true whenever the
// call returns; a position outside the list throws.
bool CObjectManager::SortOrderPipeObject(dw::RecordPtrList<CPipeObject>& records, int32_t first, int32_t last) {
  if (records.empty()) return true;
  // The list is walked once to collect its iterators, which gives the sort access by position.
  std::vector<RecordIt> nodes;
  nodes.reserve(records.size());
  for (auto it = records.begin(); it != records.end(); ++it) nodes.push_back(it);
  // A negative last means up to the end of the list.
  if (last < 0) last = static_cast<int32_t>(nodes.size()) - 1;
  SortRange(nodes, first, last);
  return true;
}
