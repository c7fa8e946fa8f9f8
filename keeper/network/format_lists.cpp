// Id lists of the kinds not tied to a route: drawing formats and their parts, page layouts of
// the longitudinal section and of the flow-calculation sheet, the construction catalogues and
// the detail rows of named runoff methods. Each scans its kind in store order and appends the
// matches as a whole (ordered by "order" where the kind is shown in that order); nothing found
// leaves the caller's list as it was.
#include <cstdlib>

#include "base/numeric/compare.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/exchange_sort.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// The shared core of the id lists below. Matches are collected first and appended only at the end,
// so both the early return and the ordering leave the ids already in result alone.
template <class T, class Match>
bool AppendFormatIds(const CObjectDataBase<T>& db, dw::IdList& result, bool byOrder, Match match) {
  std::vector<const T*> found;
  for (const T* record : db)
    if (match(*record)) found.push_back(record);
  if (found.empty()) return false;
  // Runs on the private vector before the append, so only the new matches are ordered among
  // themselves. A record without the attribute counts as order 0.
  if (byOrder) dw::ExchangeSortByKey(found, [](const T* r) { return r->GetSubAttributeInt(L"order", 0); });
  for (const T* record : found) result.push_back(IdOf(record));
  return true;
}

// Unless the caller asks for ordering, the ids come in store order.
template <class T>
bool AllFormatIds(const CObjectDataBase<T>& db, dw::IdList& result, bool byOrder = false) {
  return AppendFormatIds(db, result, byOrder, [](const T&) { return true; });
}

// The group is the record's range link, and the members of a group always come ordered.
template <class T>
bool InGroup(const CObjectDataBase<T>& db, int32_t groupId, dw::IdList& result) {
  return AppendFormatIds(db, result, true, [groupId](const T& r) { return RefId(r.GetRangeId()) == groupId; });
}

template <class T>
bool Named(const CObjectDataBase<T>& db, const wchar_t* attribute, const std::wstring& name, dw::IdList& result) {
  // Capturing by reference is enough here, because the predicate is used only inside this call,
  // while attribute and name are alive.
  return AppendFormatIds(db, result, false, [&](const T& r) {
    // Presence is tested before the value is read, so a record that lacks the attribute is passed
    // over rather than compared.
    const auto value = r.FindSubAttribute(attribute);
    return value && *value == std::wstring_view(name);
  });
}

// Returns the id of the first record in store order that carries the number, so a number used
// twice gives the earlier record, and 0 means none was found. Missing numbers read as 0, so asking
// for 0 finds the first record without a number.
template <class T>
int32_t FirstNumbered(const CObjectDataBase<T>& db, const wchar_t* attribute, int32_t number) {
  for (const T* record : db)
    if (record->GetSubAttributeInt(attribute, 0) == number) return IdOf(record);
  return 0;
}

// The comparison for qsort in GetProfilelayoutIdList. For starts 20.0 and 10.0 the helper answers
// -1 and the negation makes it 1, which puts 20.0 after 10.0. A row without a start position
// counts as 0.0.
int CompareStartPosition(const void* a, const void* b) {
  // The sorted array holds pointers, so qsort passes the address of a pointer and one more
  // dereference is needed to reach the row.
  const auto* left = *static_cast<const CProfilelayout* const*>(a);
  const auto* right = *static_cast<const CProfilelayout* const*>(b);
  // zun_compare_double answers -1 when the first is the greater: ascending takes its negation.
  return -zun_compare_double(left->GetSubAttributeDouble(L"ploutstpos", 0.0),
                             right->GetSubAttributeDouble(L"ploutstpos", 0.0), 1e-5);
}

}  // namespace

// ---- every record of a kind ----

bool CObjectManager::GetExecutionIdList(dw::IdList& result) const { return AllFormatIds(m_dbExecution, result); }
bool CObjectManager::GetRetainIdList(dw::IdList& result) const { return AllFormatIds(m_dbRetain, result); }
bool CObjectManager::GetTimberIdList(dw::IdList& result) const { return AllFormatIds(m_dbTimber, result); }
bool CObjectManager::GetFoundationIdList(dw::IdList& result) const { return AllFormatIds(m_dbFoundation, result); }
bool CObjectManager::GetPpMarkIdList(dw::IdList& result) const { return AllFormatIds(m_dbPpMark, result); }
bool CObjectManager::GetAttBoxIdList(dw::IdList& result) const { return AllFormatIds(m_dbAttBox, result); }
bool CObjectManager::GetAttBoxvuIdList(dw::IdList& result) const { return AllFormatIds(m_dbAttBoxvu, result); }
bool CObjectManager::GetProfilearangIdList(dw::IdList& result) const { return AllFormatIds(m_dbProfilearang, result); }
bool CObjectManager::GetSheetarangIdList(dw::IdList& result) const { return AllFormatIds(m_dbSheetarang, result); }
bool CObjectManager::GetDrawformdatIdList(dw::IdList& result) const { return AllFormatIds(m_dbDrawformdat, result); }
bool CObjectManager::GetDrawpendatIdList(dw::IdList& result) const { return AllFormatIds(m_dbDrawpendat, result); }
bool CObjectManager::GetDrawfontdatIdList(dw::IdList& result) const { return AllFormatIds(m_dbDrawfontdat, result); }
bool CObjectManager::GetDrawindxfdatIdList(dw::IdList& result) const { return AllFormatIds(m_dbDrawindxfdat, result); }
bool CObjectManager::GetDrawintextdatIdList(dw::IdList& result) const { return AllFormatIds(m_dbDrawintextdat, result); }
bool CObjectManager::GetDrawbeltdatIdList(dw::IdList& result, bool sorted) const {
  // The caller's flag chooses between "order" and store order; the area lists below are always
  // ordered.
  return AllFormatIds(m_dbDrawbeltdat, result, sorted);
}
bool CObjectManager::GetDrawsecinfodatIdList(dw::IdList& result, bool sorted) const {
  return AllFormatIds(m_dbDrawsecinfodat, result, sorted);
}
bool CObjectManager::GetProfileareaIdList(dw::IdList& result) const { return AllFormatIds(m_dbProfilearea, result, true); }
bool CObjectManager::GetSheetareaIdList(dw::IdList& result) const { return AllFormatIds(m_dbSheetarea, result, true); }

// ---- the records of one layout group ----

bool CObjectManager::GetProfileareaIdList(int32_t groupId, dw::IdList& result) const {
  // The overload without a group id lists the areas of all groups in one sequence; this one keeps
  // to a single group.
  return InGroup(m_dbProfilearea, groupId, result);
}
bool CObjectManager::GetSheetareaIdList(int32_t groupId, dw::IdList& result) const {
  return InGroup(m_dbSheetarea, groupId, result);
}
bool CObjectManager::GetProfilelayoutIdList(int32_t groupId, dw::IdList& result) const {
  return InGroup(m_dbProfilelayout, groupId, result);
}

// Gives rows instead of ids and replaces the contents of the vector, unlike the id lists, which
// append. The pointers refer to records of the store and are not owned by the caller.
bool CObjectManager::GetProfilelayoutIdList(uint32_t groupId, int32_t page, bool sorted,
                                            std::vector<const CProfilelayout*>& rows) const {
  // Swapping with a temporary empties the vector and gives up its storage. It comes before the
  // argument check, so a false result always leaves rows empty.
  std::vector<const CProfilelayout*>().swap(rows);
  // Pages count from 1. A row without a page attribute reads as page 0, so refusing 0 here keeps
  // unplaced rows from being matched.
  if (groupId == 0 || page <= 0) return false;
  for (const CProfilelayout* row : m_dbProfilelayout) {
    if (row->GetRangeId() != groupId || row->GetSubAttributeInt(L"ploutpage", 0) != page) continue;
    // A row is drawn only when its end spans are linked along the flow.
    const auto start = static_cast<uint32_t>(row->GetSubAttributeInt(L"ploutstspid", 0));
    const auto end = static_cast<uint32_t>(row->GetSubAttributeInt(L"ploutendspid", 0));
    // A missing span id or direction is passed on as 0, and CheckLinkSpan alone decides whether
    // the row stays.
    if (CheckLinkSpan(start, end, row->GetSubAttributeInt(L"ploutdir", 0))) rows.push_back(row);
  }
  // Also reached when the page has rows but none of them passed the link check.
  if (rows.empty()) return false;
  // The elements are plain pointers, which qsort may move bytewise. It does not keep the order of
  // rows that compare equal, so store order is not a tie-break here.
  if (sorted && rows.size() > 1) std::qsort(rows.data(), rows.size(), sizeof(rows[0]), &CompareStartPosition);
  return true;
}

// ---- by method name and by number ----

bool CObjectManager::GetQrrivertimeIdList(const std::wstring& methodName, dw::IdList& result) const {
  // These three lists differ only in the store and in the attribute that holds the method name;
  // the ids come in store order.
  return Named(m_dbQrrivertime, L"qtqrname", methodName, result);
}
bool CObjectManager::GetAreasupveIdList(const std::wstring& methodName, dw::IdList& result) const {
  return Named(m_dbAreasupve, L"avqrname", methodName, result);
}
bool CObjectManager::GetQrmultidatIdList(const std::wstring& methodName, dw::IdList& result) const {
  return Named(m_dbQrmultidat, L"qmdqrmultiname", methodName, result);
}

// The numbers are the ones stored in the catalogue records, while the result is the record's id,
// or 0 when no record carries the number.
int32_t CObjectManager::GetExecutionId(int32_t number) const { return FirstNumbered(m_dbExecution, L"ecnum", number); }
int32_t CObjectManager::GetRetainId(int32_t number) const { return FirstNumbered(m_dbRetain, L"ernum", number); }
int32_t CObjectManager::GetTimberId(int32_t number) const { return FirstNumbered(m_dbTimber, L"tbnum", number); }
int32_t CObjectManager::GetFoundationId(int32_t number) const { return FirstNumbered(m_dbFoundation, L"fdnum", number); }
