// Sort orders of dependants. Each sort is tied to one kind and reads its key from that kind's
// records. Four procedures are in use, and which one a kind gets decides how equal keys come
// out: the exchange pass (exchange_sort.h; not stable), the route quicksort (the pivot from the
// middle; equal keys as the partitions leave them), the stable merge sort of the catalogue
// lists, and the array sort of the ground-level change points.
#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <optional>
#include <utility>
#include <vector>

#include "base/numeric/compare.h"
#include "keeper/store/exchange_sort.h"
#include "keeper/store/object_manager.h"

namespace {

// A missing record and a record without "order" both give 0, so a caller that must tell them apart
// has to test the pointer itself.
int32_t SortOrderOf(const CPipeObject* record) { return record != nullptr ? record->GetSubAttributeInt(L"order", 0) : 0; }

template <class T>
void ExchangeByOrder(const CObjectDataBase<T>& db, dw::IdList& ids) {
  // An id that names no record of the kind sorts as order 0.
  dw::ExchangeSortByKey(ids, [&db](int32_t id) { return SortOrderOf(db.FindObject(id)); });
}

// The route quicksort over lo .. hi. The key of an entry may be missing (an id that names no
// route): the sort then stops where it stands.
struct MissingKey {};

// Partitions around the middle entry, recurses into the left part and loops on the right. The
// bounds are inclusive and clamped to the list; a negative last means up to the end, so 0 and -1
// sort the whole list. Entries are only swapped, so the list keeps its content even when a missing
// key ends the sort early.
template <class Entry, class KeyOf>
void QuickSort(std::vector<Entry>& entries, int32_t first, int32_t last, const KeyOf& keyOf) {
  auto key = [&](int32_t i) {
    // The key is read from the entry's present place each time, because swaps move entries during
    // the pass.
    const std::optional<int32_t> k = keyOf(entries[static_cast<std::size_t>(i)]);
    // The throw leaves all levels of the recursion at once; a plain return would end only the
    // innermost one.
    if (!k) throw MissingKey{};
    return *k;
  };
  const int32_t count = static_cast<int32_t>(entries.size());
  while (count > 0) {
    const int32_t lo = std::max(first, 0);
    const int32_t hi = last < 0 ? count - 1 : std::min(last, count - 1);
    if (lo >= hi) return;
    // The pivot is held by value, since a swap may move the middle entry. With lo 0 and hi 4 it is
    // the key of entry 2.
    const int32_t pivot = key((lo + hi) / 2);
    int32_t i = lo;
    int32_t j = hi;
    for (;;) {
      while (i < hi && key(i) < pivot) ++i;
      while (j > lo && pivot < key(j)) --j;
      // When both scans stop on the same entry, it equals the pivot and neither part takes it in:
      // with keys 1, 2, 3 both stop at index 1, which is already in place.
      if (i >= j) break;
      // The scans also stop at keys equal to the pivot, so equal entries can change places: two
      // entries that both have key 2 come out reversed.
      std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
    // The test also keeps i - 1 above 0. A bound of -1 would be read as the end of the list.
    if (lo < i - 1) QuickSort(entries, lo, i - 1, keyOf);
    if (j + 1 >= hi) return;
    // The right part goes round the loop again instead of into a call. Keys 3, 1, 2: pivot 1 swaps
    // to 1, 3, 2 and leaves i at 1 and j at 0; the part 1 .. 2 then has pivot 3 and swaps to 1, 2,
    // 3.
    first = j + 1;
    last = hi;
  }
}

// Ends the sort quietly at the first missing key, and the caller gets no sign of it. If the middle
// one of three routes is missing, the first pivot read already throws and the list stays as it
// was.
template <class Entry, class KeyOf>
void QuickSortStopping(std::vector<Entry>& entries, int32_t first, int32_t last, const KeyOf& keyOf) {
  try {
    QuickSort(entries, first, last, keyOf);
  } catch (const MissingKey&) {
    // Left partly sorted, as far as the sort came.
  }
}

// Sorts a copy that can be indexed and writes it back, also after an early stop, so the list then
// holds the partly sorted order. The sort neither adds nor removes entries, so the copy back fits
// exactly.
template <class List, class KeyOf>
void QuickSortList(List& list, int32_t first, int32_t last, const KeyOf& keyOf) {
  std::vector<typename List::value_type> entries(list.begin(), list.end());
  QuickSortStopping(entries, first, last, keyOf);
  std::copy(entries.begin(), entries.end(), list.begin());
}

// Unlike the exchange sorts, this drops ids that name no record. With ids 7, 8, 9, no record for
// 8, and keys 2 for 7 and 1 for 9, the list becomes 9, 7. The result is true in every case, so it
// does not tell whether ids were dropped.
template <class T, class KeyOf>
bool StableByKey(const CObjectDataBase<T>& db, dw::IdList& ids, KeyOf keyOf) {
  // Pairs of id and key: the key is read once for each id, and the sort itself needs no further
  // lookups.
  std::vector<std::pair<int32_t, int32_t>> keyed;
  for (int32_t id : ids)
    if (const T* record = db.FindObject(id)) keyed.emplace_back(id, keyOf(record));
  // Only the key is compared. Comparing whole pairs would order equal keys by id instead of by
  // their place in the list.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  ids.clear();
  for (const auto& entry : keyed) ids.push_back(entry.first);
  return true;
}

// A record without the attribute gets key 0 and so comes before those with positive numbers.
template <class T>
bool StableByAttribute(const CObjectDataBase<T>& db, dw::IdList& ids, const wchar_t* attribute) {
  return StableByKey(db, ids, [attribute](const T* record) { return record->GetSubAttributeInt(attribute, 0); });
}

// Called by qsort with the addresses of two array slots, hence the extra dereference; the slots
// must hold valid pointers. Distance decides first, and points whose distances compare as equal at
// the tolerance are ordered by "order".
int CompareGlChange(const void* a, const void* b) {
  const CGlChange* p = *static_cast<CGlChange* const*>(a);
  const CGlChange* q = *static_cast<CGlChange* const*>(b);
  const int32_t byDistance =
      zun_compare_double(p->GetSubAttributeDouble(L"gldist", 0.0), q->GetSubAttributeDouble(L"gldist", 0.0), 1e-5);
  // The sign is read as in SortOrderSpanLowercentinv: there a negative result brings the second
  // value forward, and here its negation is positive, which puts q before p.
  if (byDistance != 0) return -byDistance;
  const int32_t op = SortOrderOf(p);
  const int32_t oq = SortOrderOf(q);
  // Compared rather than subtracted, as the difference of two large orders of opposite sign could
  // overflow.
  return op < oq ? -1 : (op > oq ? 1 : 0);
}

}  // namespace

// ---- exchange sorts ----

void CObjectManager::SortOrderWeb(dw::IdList& ids) const { ExchangeByOrder(m_dbWeb, ids); }
void CObjectManager::SortOrderAreaInq(dw::IdList& ids) const { ExchangeByOrder(m_dbAreaInq, ids); }
void CObjectManager::SortOrderAreaOutq(dw::IdList& ids) const { ExchangeByOrder(m_dbAreaOutq, ids); }
void CObjectManager::SortOrderFixInq(dw::IdList& ids) const { ExchangeByOrder(m_dbFixInq, ids); }
void CObjectManager::SortOrderIcpInq(dw::IdList& ids) const { ExchangeByOrder(m_dbIcpInq, ids); }
void CObjectManager::SortOrderMountInq(dw::IdList& ids) const { ExchangeByOrder(m_dbMountInq, ids); }
void CObjectManager::SortOrderOutq(dw::IdList& ids) const { ExchangeByOrder(m_dbOutq, ids); }
void CObjectManager::SortOrderProfilearea(dw::IdList& ids) const { ExchangeByOrder(m_dbProfilearea, ids); }
void CObjectManager::SortOrderSheetarea(dw::IdList& ids) const { ExchangeByOrder(m_dbSheetarea, ids); }
void CObjectManager::SortOrderProfilelayout(dw::IdList& ids) const { ExchangeByOrder(m_dbProfilelayout, ids); }
void CObjectManager::SortOrderDrawbeltdat(dw::IdList& ids) const { ExchangeByOrder(m_dbDrawbeltdat, ids); }
void CObjectManager::SortOrderDrawsecinfodat(dw::IdList& ids) const { ExchangeByOrder(m_dbDrawsecinfodat, ids); }

// An exchange sort by "lowercentinv" that compares with a tolerance. An id that names no span
// stays in the list and counts as 0.0.
void CObjectManager::SortOrderSpanLowercentinv(dw::IdList& ids) const {
  std::vector<std::pair<int32_t, double>> keyed;
  for (int32_t id : ids) {
    const CSpan* span = m_dbSpan.FindObject(id);
    keyed.emplace_back(id, span != nullptr ? span->GetSubAttributeDouble(L"lowercentinv", 0.0) : 0.0);
  }
  // The later one moves up only when its invert is lower by more than the tolerance.
  for (std::size_t i = 0; i < keyed.size(); ++i)
    for (std::size_t j = i + 1; j < keyed.size(); ++j)
      if (zun_compare_double(keyed[i].second, keyed[j].second, 1e-5) < 0) std::swap(keyed[i], keyed[j]);
  std::size_t k = 0;
  // keyed holds one pair for each id, so k stays within it.
  for (int32_t& id : ids) id = keyed[k++].first;
}

void CObjectManager::SortFlowOrder(dw::IdList& routeIds) const {
  dw::ExchangeSortByKey(routeIds, [this](int32_t id) {
    // An id that names no route sorts as a route without a flow order.
    const CRoute* route = m_dbRoute.FindObject(id);
    return route != nullptr ? route->GetSubAttributeInt(L"floworder", 0) : 0;
  });
}

void CObjectManager::SortFlowOrder(dw::RecordPtrList<CRoute>& routes) const {
  // The entries must not be null here: unlike the id version, this one reads "floworder" without a
  // test.
  dw::ExchangeSortByKey(routes, [](const CRoute* route) { return route->GetSubAttributeInt(L"floworder", 0); });
}

// ---- the route quicksort ----

void CObjectManager::SortOrderRoute(dw::IdList& ids, int32_t first, int32_t last) const {
  QuickSortList(ids, first, last, [this](int32_t id) -> std::optional<int32_t> {
    const CRoute* route = m_dbRoute.FindObject(id);
    // Reported as missing before SortOrderOf could turn it into order 0, so the sort stops here,
    // where an exchange sort would carry on.
    if (route == nullptr) return std::nullopt;
    return SortOrderOf(route);
  });
}

void CObjectManager::SortOrderRoute(dw::RecordPtrList<CRoute>& routes, int32_t first, int32_t last) const {
  QuickSortList(routes, first, last, [](const CRoute* route) -> std::optional<int32_t> {
    if (route == nullptr) return std::nullopt;
    return SortOrderOf(route);
  });
}

// Works on the caller's vector itself, so no copy back is needed. A null entry stops the sort once
// its key is read.
void CObjectManager::sort_route_by_floworder(std::vector<CRoute*>& routes, int32_t first, int32_t last) {
  QuickSortStopping(routes, first, last, [](const CRoute* route) -> std::optional<int32_t> {
    if (route == nullptr) return std::nullopt;
    return route->GetSubAttributeInt(L"floworder", 0);
  });
}

// A separate overload, because a vector of CRoute* does not convert to a vector of const CRoute*.
void CObjectManager::sort_route_by_floworder(std::vector<const CRoute*>& routes, int32_t first, int32_t last) {
  QuickSortStopping(routes, first, last, [](const CRoute* route) -> std::optional<int32_t> {
    if (route == nullptr) return std::nullopt;
    return route->GetSubAttributeInt(L"floworder", 0);
  });
}

// ---- stable sorts of catalogue lists ----

bool CObjectManager::SortInareasetIdList(dw::IdList& ids) const {
  return StableByAttribute(m_dbInareaset, ids, L"iasratiosetnum");
}
bool CObjectManager::SortOutareasetIdList(dw::IdList& ids) const {
  return StableByAttribute(m_dbOutareaset, ids, L"oasratiosetnum");
}
bool CObjectManager::SortAreasetIDList(dw::IdList& ids) const {
  return StableByAttribute(m_dbAreaSet, ids, L"asratiosetnum");
}
bool CObjectManager::SortDrawbelttxIDList(dw::IdList& ids) const { return StableByAttribute(m_dbDrawbelttx, ids, L"order"); }
bool CObjectManager::SortExecutionIDList(dw::IdList& ids) const { return StableByAttribute(m_dbExecution, ids, L"ecnum"); }
bool CObjectManager::SortRetainIDList(dw::IdList& ids) const { return StableByAttribute(m_dbRetain, ids, L"ernum"); }
bool CObjectManager::SortTimberIDList(dw::IdList& ids) const { return StableByAttribute(m_dbTimber, ids, L"tbnum"); }
bool CObjectManager::SortFoundIDList(dw::IdList& ids) const { return StableByAttribute(m_dbFoundation, ids, L"fdnum"); }
bool CObjectManager::SortManholeIDList(dw::IdList& ids) const { return StableByAttribute(m_dbManHole, ids, L"order"); }
bool CObjectManager::SortSectIDList(dw::IdList& ids) const { return StableByAttribute(m_dbSection, ids, L"order"); }
bool CObjectManager::SortSectGroupIDList(dw::IdList& ids) const { return StableByAttribute(m_dbSectGroup, ids, L"order"); }
bool CObjectManager::SortSectGroupRecIDList(dw::IdList& ids) const {
  return StableByAttribute(m_dbSectGroupRec, ids, L"order");
}

// Splits the ids: those with a record of the given shape and an order of 0 or more are sorted
// stably, the others go to rejected in their list order. Ids 4, 5, 6 with orders 2, -1, 1 give ids
// 6, 4, rejected 5 and the result false. An empty list gives true.
bool CObjectManager::SortPipeIDList(int32_t shape, dw::IdList& ids, dw::IdList& rejected) const {
  // The two lists must be different objects, or this would empty ids before it is read.
  rejected.clear();
  auto find = [this, shape](int32_t id) -> const CPipeObject* {
    switch (shape) {
      case 0: return m_dbPipe.FindObject(id);
      case 1: return m_dbCbox.FindObject(id);
      case 2: return m_dbObox.FindObject(id);
      case 3: return m_dbUbox.FindObject(id);
      case 4: return m_dbEgg.FindObject(id);
      // With an unknown shape no id has a record, so all of them are rejected.
      default: return nullptr;
    }
  };
  std::vector<std::pair<int32_t, int32_t>> keyed;
  for (int32_t id : ids) {
    const CPipeObject* record = find(id);
    const int32_t order = SortOrderOf(record);
    // The null test is needed besides the order: a missing record reads as order 0, which would
    // pass.
    if (record == nullptr || order < 0) {
      rejected.push_back(id);
    } else {
      keyed.emplace_back(id, order);
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  ids.clear();
  for (const auto& entry : keyed) ids.push_back(entry.first);
  return rejected.empty();
}

// ---- ground-level change points ----

void CObjectManager::SortGLChange(std::vector<CGlChange*>& points) const { SortGLChange(points.data(), points.size()); }

void CObjectManager::SortGLChange(CGlChange** points, std::size_t count) const {
  // The count test also keeps the null pointer that an empty vector may return from data() away
  // from qsort. Only the pointers move; the records stay where they are.
  if (count > 1) std::qsort(points, count, sizeof(CGlChange*), &CompareGlChange);
}

// Goes through an array because qsort needs contiguous pointers. The list ends up with the same
// records in a new order.
void CObjectManager::SortGLChange(dw::RecordPtrList<CGlChange>& points) const {
  std::vector<CGlChange*> array;
  GLChangeListToArray(points, array);
  SortGLChange(array);
  GLChangeArrayToList(array, points);
}

void CObjectManager::GLChangeArrayToList(const std::vector<CGlChange*>& points,
                                         dw::RecordPtrList<CGlChange>& result) const {
  result.assign(points.begin(), points.end());
}

void CObjectManager::GLChangeListToArray(const dw::RecordPtrList<CGlChange>& points,
                                         std::vector<CGlChange*>& result) const {
  result.assign(points.begin(), points.end());
}

// ---- renumbering ----

void CObjectManager::ReNumberOrderWeb(dw::IdList& webIds) {
  // Sorted first, so that the new numbers follow the present order; webs with equal orders get
  // different numbers from here on.
  SortOrderWeb(webIds);
  // Counts only webs that are found: for three ids whose second names no web, the others get 1 and
  // 2, without a gap.
  int32_t order = 1;
  for (int32_t id : webIds)
    if (CWeb* web = m_dbWeb.FindObject(id)) web->WriteSubAttributeInt(L"order", order++);
}

// Takes the list's own order as the new numbering and does not sort, so the caller must pass the
// ids already arranged.
void CObjectManager::ReNumberOrderSecgrouprec(const dw::IdList& ids) {
  int32_t order = 1;
  for (int32_t id : ids)
    if (CSectGroupRec* row = m_dbSectGroupRec.FindObject(id)) row->WriteSubAttributeInt(L"order", order++);
}

// ---- numeric name order ----

int32_t CObjectManager::_fatoi(const wchar_t* text) const {
  while (std::iswspace(static_cast<wint_t>(*text))) ++text;
  // Unsigned, so that the product below wraps: "-12" gives 12 times 4294967295, which as 32 bits
  // is -12.
  uint32_t sign = 1;
  if (*text == L'-') {
    sign = static_cast<uint32_t>(-1);
    ++text;
  } else if (*text == L'+') {
    ++text;
  }
  // Accumulated unsigned: an overlong run of digits wraps as the 32-bit original did, without
  // undefined behaviour.
  uint32_t value = 0;
  // Stops at the first character that is not a digit: "12ab" gives 12, and text without leading
  // digits gives 0.
  for (; std::iswdigit(static_cast<wint_t>(*text)); ++text) value = value * 10u + static_cast<uint32_t>(*text - L'0');
  return static_cast<int32_t>(sign * value);
}

// Passes digits only. A sign or space that _fatoi accepts stays in place, and StrNumCmp then
// compares it as text.
const wchar_t* CObjectManager::SkipDigit(const wchar_t* text) const {
  while (std::iswdigit(static_cast<wint_t>(*text))) ++text;
  return text;
}

// Compares runs of digits by value and the text between them by character, so "A2" comes before
// "A10" (2 - 10 = -8). A result of 0 means that no difference came up before one name ended, not
// that the names are equal: "A1" and "A1B" give 0.
int32_t CObjectManager::StrNumCmp(const std::wstring& a, const std::wstring& b) const {
  const wchar_t* pa = a.c_str();
  const wchar_t* pb = b.c_str();
  if (*pa == 0) return 0;
  int32_t result = 0;
  for (;;) {
    if (*pb == 0 || result != 0) return result;
    // Subtracted unsigned, so that extreme values wrap instead of overflowing a signed type.
    result = static_cast<int32_t>(static_cast<uint32_t>(_fatoi(pa)) - static_cast<uint32_t>(_fatoi(pb)));
    if (result == 0) {
      // Each name skips its own digits, so "007" and "7" count as equal and go on together
      // although their lengths differ.
      pa = SkipDigit(pa);
      pb = SkipDigit(pb);
      if (*pa == 0) return 0;
      for (;;) {
        // A digit on either side goes back to the numeric comparison. In "A1" against "AB" the 1
        // then meets a text that reads as 0, and the result is 1.
        if (*pb == 0 || std::iswdigit(static_cast<wint_t>(*pa)) || std::iswdigit(static_cast<wint_t>(*pb))) break;
        result = static_cast<int32_t>(*pa) - static_cast<int32_t>(*pb);
        if (result != 0) break;
        ++pa;
        ++pb;
        if (*pa == 0) return 0;
      }
    }
    if (*pa == 0) return result;
  }
}
