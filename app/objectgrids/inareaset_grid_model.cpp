// The out-of-area area-set dialog's rules over the list of wrappers its caller hands in and takes
// back.
#include "app/objectgrids/inareaset_grid_model.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/objectgrids/objectgrid_strings.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::objectgrids {

namespace {

// An edit within this of the old value leaves the set unedited.
constexpr double kInareasetTolerance = 1e-5;

// The first column shows the coefficient set under a key that depends on showComment, and the
// comment column closes the list. Between them, disposal type 1 gets separate right and left house
// columns, and any other type gets a single area column, so the type decides which of the
// wrapper's quantities can be reached from the grid.
std::vector<ObjectColumn> InareasetColumns(int32_t disposalType, bool showComment) {
  std::vector<ObjectColumn> columns{{RatiosetColumnKey(showComment), 0, false, 0, true, true}};
  if (disposalType == 1) {
    columns.push_back({kColHouseRight, 3308, true, 4, false, false});
    columns.push_back({kColHouseLeft, 3308, true, 4, false, false});
  } else {
    columns.push_back({kColArea, 3307, true, 4, false, false});
  }
  columns.push_back({kColComment, 0, false, 0, false, false});
  return columns;
}

// Without a definition manager, or when it has no defaults for the kind, the wrapper stays as
// constructed; a missing default is not treated as an error.
void InitFromDefaults(const wchar_t* kind, CHxObject& wrapper) {
  CAttributeMap defaults;
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(kind, defaults)) wrapper.Initialize(defaults);
}

}  // namespace

// Both templates are filled whatever the mode, because the mode is consulted only when MakeWrapper
// copies one of them. The store is kept by reference and must outlive the model.
CInareasetGridModel::CInareasetGridModel(int32_t ownerId, int32_t disposalType, int mode, const CObjectManager& store)
    : m_ownerId(ownerId), m_disposalType(disposalType), m_mode(mode), m_store(store) {
  InitFromDefaults(L"inareaset", m_inTemplate);
  InitFromDefaults(L"outareaset", m_outTemplate);
}

// Wrappers still held in m_made are freed here, so a dialog that is cancelled without
// GetAreaSetList leaves none of its own behind. Those the caller handed in are plain pointers in
// m_list and are not touched.
CInareasetGridModel::~CInareasetGridModel() = default;

// m_list keeps everything, including null and already deleted entries, so that it can be handed
// back whole; m_rows is the visible subset. A grid row number is therefore an index into m_rows
// and not into m_list.
void CInareasetGridModel::SetAreaSetList(const std::vector<CHxAreaSet*>& list) {
  m_list = list;
  m_rows.clear();
  for (CHxAreaSet* set : list)
    if (set != nullptr && !set->IsLogicalDelete()) m_rows.push_back(set);
}

// The release gives up ownership without freeing, and from then on the caller must free these
// wrappers. The rows still point at them, so they have to stay alive for as long as the model's
// rows are used.
void CInareasetGridModel::GetAreaSetList(std::vector<CHxAreaSet*>& list) {
  list = m_list;
  for (auto& made : m_made) made.release();  // now the caller's
  m_made.clear();
}

// Needed before the cells are read or edited: the ratio set list built here supplies the cell
// text, the drop list indexes and the search for a free number. While it is empty,
// SetCellListIndex refuses each index it is given.
void CInareasetGridModel::Setup(bool showComment) {
  m_showComment = showComment;
  m_columns = InareasetColumns(m_disposalType, showComment);
  m_ratiosets = BuildRatiosetList(m_store, showComment);
}

// The range check makes this the common guard of the cell methods: a negative row, or one equal to
// the row count, gives null.
CHxAreaSet* CInareasetGridModel::RowAt(long row) const {
  return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)] : nullptr;
}

std::wstring CInareasetGridModel::CellText(long row, int32_t key) const {
  const CHxAreaSet* set = RowAt(row);
  if (set == nullptr) return {};
  switch (key) {
    case kColArea: return FormatW(L"%.4f", set->GetArea());
    case kColHouseRight: return FormatW(L"%.4f", set->GetHouser());
    case kColHouseLeft: return FormatW(L"%.4f", set->GetHousel());
    case kColComment: return set->GetComment();
    case kColRatiosetNumber:
    case kColRatioset: return RatiosetCellText(m_ratiosets, set->GetRatiosetnum(), m_showComment);
    default: return {};
  }
}

// The message is stored even when show is false, so a caller that suppresses the pane can still
// fetch it with GetLastMessage.
void CInareasetGridModel::Report(const std::wstring& text, bool show) {
  m_lastMessage = text;
  if (show) ShowPaneMessage(text, true);
}

bool CInareasetGridModel::SetCellDouble(long row, int32_t key, double value, bool /*show*/) {
  CHxAreaSet* set = RowAt(row);
  if (set == nullptr || (key != kColArea && key != kColHouseRight && key != kColHouseLeft)) return false;
  const double old = key == kColArea ? set->GetArea() : key == kColHouseRight ? set->GetHouser() : set->GetHousel();
  if (key == kColArea) set->SetArea(value);
  else if (key == kColHouseRight) set->SetHouser(value);
  else set->SetHousel(value);
  // The value has been stored by now; the tolerance decides only about the mark. Going from 10.0
  // to 10.000005 leaves the mark as it was, and going to 10.001 sets it. An earlier mark is not
  // cleared by typing the old value back.
  if (std::fabs(value - old) > kInareasetTolerance) set->SetEditFlg(true);
  return true;
}

bool CInareasetGridModel::SetCellText(long row, int32_t key, const std::wstring& text, bool /*show*/) {
  CHxAreaSet* set = RowAt(row);
  if (set == nullptr || key != kColComment) return false;
  if (set->GetComment() != text) {
    set->SetComment(text);
    set->SetEditFlg(true);
  }
  return true;
}

// A key of another column returns true with nothing changed. For the ratio set column the index
// must lie within the list, its number must still have an id in the store, and no other row may
// use it; a refusal leaves the wrapper as it was.
bool CInareasetGridModel::SetCellListIndex(long row, int32_t key, int index, bool show) {
  if (key != kColRatiosetNumber && key != kColRatioset) return true;
  CHxAreaSet* set = RowAt(row);
  if (set == nullptr) return false;
  const bool listed = index >= 0 && index < static_cast<int>(m_ratiosets.size());
  const int32_t number = listed ? m_ratiosets[static_cast<size_t>(index)].number : 0;
  if (!listed || m_store.GetRaitoSetId(number) == 0) {
    Report(RatiosetRefusal(IDS_OG_RATIOSET_MISSING, m_showComment), show);
    return false;
  }
  for (const CHxAreaSet* other : m_rows)
    if (other != set && other->GetRatiosetnum() == number) {
      Report(RatiosetRefusal(IDS_OG_RATIOSET_DUPLICATE, m_showComment), show);
      return false;
    }
  set->SetRatiosetnum(number);
  set->SetEditFlg(true);
  return true;
}

// Only the visible rows count as users, so the number of a set that was deleted in this dialog
// becomes free again. With sets 1, 2 and 3 in the project and rows on 1 and 3, the result is 2.
std::optional<int32_t> CInareasetGridModel::FreeRatioset() const {
  return FirstFreeRatioset(m_ratiosets, [&](int32_t number) {
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const CHxAreaSet* set) { return set->GetRatiosetnum() == number; });
  });
}

std::unique_ptr<CHxAreaSet> CInareasetGridModel::MakeWrapper() const {
  if (m_mode == kOutArea) return std::make_unique<CHxOutareaset>(m_outTemplate);
  return std::make_unique<CHxInareaset>(m_inTemplate);
}

// The anchor is required for appending too, although only an insert takes its position and order
// number from it. With three rows, appending gives row 3 and order 4, while inserting at anchor 0
// gives row 1 with the anchor's order.
long CInareasetGridModel::CreateRow(long anchorRow, bool inserting) {
  const CHxAreaSet* anchor = RowAt(anchorRow);
  const std::optional<int32_t> free = FreeRatioset();
  if (anchor == nullptr || !free) return -1;
  std::unique_ptr<CHxAreaSet> set = MakeWrapper();
  // The copied template is turned into an unsaved set: id 0 is what DeleteRows and
  // ApplyAreaSetList later recognise as not yet stored. ClearState runs before the new mark is
  // set.
  set->set_id(0);
  set->SetXData(0);
  set->ClearState();
  const long row = inserting ? anchorRow + 1 : GetRowCount();
  set->SetOrder(inserting ? anchor->GetOrder() : static_cast<int32_t>(GetRowCount() + 1));
  set->SetSpanid(m_ownerId);
  set->SetRatiosetnum(*free);
  set->SetNewFlg(true);
  // The new wrapper goes to the end of the hand-back list even when its row is inserted in the
  // middle. m_list and m_rows only borrow it; m_made owns it until it is handed back.
  m_list.push_back(set.get());
  m_rows.insert(m_rows.begin() + row, set.get());
  m_made.push_back(std::move(set));
  return row;
}

bool CInareasetGridModel::CanDeleteRows(const std::vector<long>& rows) const {
  // A selection lists a row once per selected cell.
  const std::set<long> distinct(rows.begin(), rows.end());
  if (distinct.empty()) return false;
  for (const long row : distinct)
    if (RowAt(row) == nullptr) return false;
  return static_cast<long>(distinct.size()) < GetRowCount();
}

void CInareasetGridModel::DeleteRows(std::vector<long> rows) {
  if (!CanDeleteRows(rows)) return;
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Going from the highest row down keeps the remaining indexes valid: for rows 1 and 3, erasing 3
  // first does not move row 1. A stored set stays in m_list with its mark, so that the caller can
  // delete the record.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    CHxAreaSet* set = m_rows[static_cast<size_t>(*it)];
    m_rows.erase(m_rows.begin() + *it);
    if (set->id() != 0) {
      set->SetLogicalDeleteFlg(true);
      continue;
    }
    // Made here and dropped again: nothing to hand back.
    m_list.erase(std::remove(m_list.begin(), m_list.end(), set), m_list.end());
    // This frees the wrapper, so it comes after both plain pointers to it have been removed.
    m_made.erase(std::remove_if(m_made.begin(), m_made.end(), [&](const auto& made) { return made.get() == set; }),
                 m_made.end());
  }
}

// An id without a record is skipped. The sort is stable, so sets with equal numbers keep the order
// in which the store listed them.
std::vector<CHxAreaSet*> LoadInareasetList(CObjectManager& store, int32_t areaInqId) {
  std::vector<CHxAreaSet*> list;
  IdList ids;
  store.GetInareasetIdList(areaInqId, ids);
  for (const int32_t id : ids)
    if (CInareaset* record = store.GetInareasetObjectOriginal(id)) list.push_back(new CHxInareaset(record));
  std::stable_sort(list.begin(), list.end(),
                   [](const CHxAreaSet* a, const CHxAreaSet* b) { return a->GetRatiosetnum() < b->GetRatiosetnum(); });
  return list;
}

bool ApplyAreaSetList(CObjectManager& store, int32_t ownerId, int mode, const std::vector<CHxAreaSet*>& list) {
  bool result = true;
  // Creations and write-backs first, deletions last.
  for (CHxAreaSet* set : list) {
    if (set->IsLogicalDelete()) continue;
    if (set->id() != 0) {
      // A stored set is written back whether or not it carries the edited mark, and it counts as
      // failed if it has no record afterwards.
      set->flush();
      result = set->object() != nullptr;
      continue;
    }
    // The owner is set before the attributes are collected, since they are what the store creates
    // the record from.
    set->SetSpanid(ownerId);
    KeyValueArray attributes;
    set->GetSubAttrib(attributes);
    int32_t id = 0;
    result = mode == CInareasetGridModel::kOutArea ? store.CreateOutareaset(ownerId, attributes, &id)
                                                   : store.CreateInareaset(ownerId, attributes, &id);
    // With its id filled in, the wrapper counts as stored, and applying the same list again would
    // write it back and not create a second record.
    if (result) set->set_id(id);
  }
  // A set marked deleted with id 0 has no record and is passed over here, just as the first loop
  // skipped it.
  for (CHxAreaSet* set : list)
    if (set->IsLogicalDelete() && set->id() != 0)
      result = mode == CInareasetGridModel::kOutArea ? store.DeleteOutareasetObject(set->id())
                                                     : store.DeleteInareasetObject(set->id());
  return result;
}

}  // namespace dw::objectgrids
