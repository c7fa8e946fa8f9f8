// The group dialog's grid: a sheet per live group, a row per range.
#include "conduit/model/pipe_group_grid.h"

#include <algorithm>
#include <memory>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_strings.h"
#include "conduit/model/my_cug.h"
#include "grid/model/ug_ctrl.h"

namespace dw::conduit {

namespace {

constexpr int kGroupColumns = 4;

std::vector<qcgrid::QcColumnDef> GroupColumnTable() {
  std::vector<qcgrid::QcColumnDef> table;
  for (uint32_t heading : {2000u, 2037u, 2038u, 2039u}) {
    qcgrid::QcColumnDef def;
    def.heading = heading;
    def.dataType = heading == 2000 ? 2 : 1;
    // Column 0 shows the order, which the grid assigns itself through renumbering, so the user
    // can't type into it. CommitText accepts only columns 1 to 3.
    def.readOnly = heading == 2000 ? 1 : 0;
    table.push_back(def);
  }
  return table;
}

// Id 0 marks a deleted range that still sits in its group's list. A negative id is a temporary one
// and counts as live.
bool IsLive(const CQcSectGroupRec* range) { return range && range->GetId() != 0; }

}  // namespace

CPipeGroupGird::CPipeGroupGird() : qcgrid::CQcCmnGrid(ConduitGridProfile()) {}

CPipeGroupGird::~CPipeGroupGird() = default;

// Keeps a private copy that OnRowAdded clones for each new row. The record pointer is cleared so
// the copy isn't tied to the record of the range it came from.
void CPipeGroupGird::SetRangeTemplate(const CQcSectGroupRec& range) {
  m_template = range;
  m_template.SetRecord(nullptr);
}

int32_t CPipeGroupGird::GetCurrentGroupId() const {
  const CQcSectGroup* group = CurrentGroup();
  return group ? group->GetId() : 0;
}

std::wstring CPipeGroupGird::GetCurrentGroupName() const {
  const CQcSectGroup* group = CurrentGroup();
  return group ? group->GetSgname() : std::wstring();
}

int CPipeGroupGird::CountLiveGroups() const {
  if (!m_list) return 0;
  return static_cast<int>(std::count_if(m_list->Groups().begin(), m_list->Groups().end(),
                                        [](const auto& group) { return group->GetId() != 0; }));
}

int CPipeGroupGird::CountLiveRanges(const CQcSectGroup& group) {
  return static_cast<int>(std::count_if(group.Ranges().begin(), group.Ranges().end(), IsLive));
}

// Maps the current tab to its group by position, so m_tabGroups must stay parallel to the tabs
// whenever one is added or removed. The pointers don't own the groups; m_list does. Gives null
// when no tab is current.
CQcSectGroup* CPipeGroupGird::CurrentGroup() const {
  const int index = CurrentTabIndex();
  return index >= 0 && index < static_cast<int>(m_tabGroups.size()) ? m_tabGroups[index] : nullptr;
}

CQcSectGroupRec* CPipeGroupGird::RangeOfRow(long row) const {
  const CQcSectGroup* group = CurrentGroup();
  const int32_t key = GetRowKey(row);
  // Without the test for key 0, a row that has no range would match the first deleted range, whose
  // id is also 0.
  if (!group || key == 0) return nullptr;
  for (CQcSectGroupRec* range : group->Ranges())
    if (range->GetId() == key) return range;
  return nullptr;
}

// Decides how new rows get their order: by position when the grid is sorted on the order column,
// otherwise as the last number.
bool CPipeGroupGird::SortedByOrder() const { return GetTab()->GetSortCol(CurrentTabIndex()) == kOrderColumn; }

// ---- set-up

void CPipeGroupGird::OnSetup() {
  SetColumnTables({GroupColumnTable()}, {2});
  CreateTabBar();
  m_tabGroups.clear();
  int live = CountLiveGroups();
  if (live > kMaxGroups) {
    live = kMaxGroups;
    GetUserInterface().MessageBox(FormatW(LoadConduitString(IDS_TOO_MANY_GROUPS).c_str(), kMaxGroups, kMaxGroups),
                                  std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  }
  if (m_list)
    for (const std::unique_ptr<CQcSectGroup>& group : m_list->Groups()) {
      if (group->GetId() == 0) continue;
      // Groups beyond the limit get no tab here but stay untouched in m_list.
      if (static_cast<int>(m_tabGroups.size()) >= live) break;
      const int k = static_cast<int>(m_tabGroups.size());
      AddTab(group->GetSgname(), k);
      // Tab id and sheet number are both k, which lets OnTabSelected use the id directly as the
      // sheet number.
      GetTab()->SetTabState(k, k, 0, group->GetId(), kGroupColumns);
      m_tabGroups.push_back(group.get());
    }
  const int tabs = static_cast<int>(m_tabGroups.size());
  SetSheetCount(tabs);
  SetPaintMode(false);
  CQcCmnGrid::OnSetup();
  for (int k = 0; k < tabs; ++k) {
    // The tab must be current before its rows are filled, because RangeOfRow looks only in the
    // current tab's group.
    SetCurrentTab(k);
    const CQcSectGroup& group = *m_tabGroups[k];
    SetNumberRows(CountLiveRanges(group));
    long row = 0;
    for (const CQcSectGroupRec* range : group.Ranges()) {
      if (!IsLive(range)) continue;
      // The key comes before FillRow, since RefreshCell finds the range through it. Deleted ranges
      // are skipped without advancing the row, matching the count from CountLiveRanges.
      SetRowKey(row, range->GetId());
      FillRow(row);
      ++row;
    }
    GotoCell(1, 0);
  }
  if (tabs > 0) SetCurrentTab(0);
  SetPaintMode(true);
}

void CPipeGroupGird::OnTabSelected(int id) {
  if (id != GetSheetNumber()) SetSheetNumber(id);
  RedrawAll();
}

// ---- cells

void CPipeGroupGird::FillRow(long row) {
  for (int col = 0; col < kGroupColumns; ++col) RefreshCell(GetSheetNumber(), col, row, GetRowKey(row));
}

bool CPipeGroupGird::RefreshCell(int, int col, long row, int32_t) {
  const CQcSectGroupRec* range = RangeOfRow(row);
  if (!range) return false;
  switch (col) {
    case 0: return QuickSetNumber(col, row, range->GetOrder()) == UG_SUCCESS;
    case 1: return QuickSetText(col, row, range->GetSrsectionkey()) == UG_SUCCESS;
    case 2: return QuickSetText(col, row, range->GetSrstsecname()) == UG_SUCCESS;
    case 3: return QuickSetText(col, row, range->GetSrendsecname()) == UG_SUCCESS;
    default: return false;
  }
}

bool CPipeGroupGird::CommitText(int, int col, long row, const std::wstring& text) {
  CQcSectGroupRec* range = RangeOfRow(row);
  if (!range) return false;
  // Taken as typed: the catalogue is not asked whether the class or sizes exist.
  switch (col) {
    case 1: range->SetSrsectionkey(text); break;
    case 2: range->SetSrstsecname(text); break;
    case 3: range->SetSrendsecname(text); break;
    default: return false;
  }
  QuickSetText(col, row, text);
  SetGridChanged();
  return true;
}

// ---- rows

CQcSectGroupRec* CPipeGroupGird::NewRange(const CQcSectGroupRec& pattern, CQcSectGroup& group) {
  auto* range = new CQcSectGroupRec(pattern);
  range->SetRecord(nullptr);
  range->SetId(NextTemporaryId());
  range->SetSrsecgroupname(group.GetSgname());
  group.Ranges().push_back(range);
  return range;
}

void CPipeGroupGird::RenumberAllRows() {
  const long rows = GetNumberRows();
  const bool ascending = GetTab()->GetSortAscending(CurrentTabIndex());
  for (long r = 0; r < rows; ++r)
    if (CQcSectGroupRec* range = RangeOfRow(r)) {
      // Orders follow the display direction: three rows get 1, 2, 3 when ascending and 3, 2, 1
      // when descending.
      range->SetOrder(static_cast<int32_t>(ascending ? r + 1 : rows - r));
      QuickSetNumber(kOrderColumn, r, range->GetOrder());
    }
  RedrawCol(kOrderColumn);
}

bool CPipeGroupGird::OnRowAdded(long row) {
  CQcSectGroup* group = CurrentGroup();
  if (!group) return false;
  CQcSectGroupRec* range = NewRange(m_template, *group);
  SetRowKey(row, range->GetId());
  if (SortedByOrder())
    RenumberAllRows();
  else
    range->SetOrder(static_cast<int32_t>(GetNumberRows()));
  FillRow(row);
  GotoCell(1, row);
  SetGridChanged();
  return true;
}

// Closes the gap in the orders before the range goes: deleting order 2 from 1, 2, 3, 4 turns 3 and
// 4 into 2 and 3. Returns false, changing nothing, when the row has no range.
bool CPipeGroupGird::OnRowDeleting(long row) {
  CQcSectGroup* group = CurrentGroup();
  CQcSectGroupRec* range = RangeOfRow(row);
  if (!group || !range) return false;
  const int32_t order = range->GetOrder();
  for (long r = 0; r < GetNumberRows(); ++r) {
    if (r == row) continue;
    CQcSectGroupRec* other = RangeOfRow(r);
    if (other && other->GetOrder() > order) {
      other->SetOrder(other->GetOrder() - 1);
      QuickSetNumber(kOrderColumn, r, other->GetOrder());
    }
  }
  // A range with a temporary id is removed from the list and freed. One with a positive id stays
  // in the list with id 0, which the live tests skip.
  if (range->GetId() < 0) {
    group->Ranges().erase(std::find(group->Ranges().begin(), group->Ranges().end(), range));
    delete range;
  } else {
    range->SetId(0);
  }
  SetRowKey(row, 0);
  SetGridChanged();
  return true;
}

void CPipeGroupGird::CopyRowToRowClipboard(long row) {
  if (const CQcSectGroupRec* range = RangeOfRow(row)) {
    // The clipboard holds values, so a copied range can be deleted, or another tab chosen, before
    // the paste.
    m_rowClipboard.push_back(*range);
    m_rowClipboard.back().SetRecord(nullptr);
  }
}

void CPipeGroupGird::PasteRowClipboardAt(long row) {
  CQcSectGroup* group = CurrentGroup();
  if (!group || m_rowClipboard.empty()) return;
  const bool byOrder = SortedByOrder();
  long at = row < 0 ? 0 : row;
  SetPaintMode(false);
  for (const CQcSectGroupRec& queued : m_rowClipboard) {
    if (at >= GetNumberRows())
      AppendRow();
    else
      InsertRow(at);
    CQcSectGroupRec* range = NewRange(queued, *group);
    // Each row is inserted before this count is taken, so pasting two ranges into four rows gives
    // them orders 5 and 6.
    if (!byOrder) range->SetOrder(static_cast<int32_t>(GetNumberRows()));
    SetRowKey(at, range->GetId());
    FillRow(at);
    ++at;
  }
  // One pass after the last insertion is enough, and it also replaces the copied orders that
  // FillRow has just shown.
  if (byOrder) RenumberAllRows();
  SetPaintMode(true);
  RedrawAll();
  SetGridChanged();
}

// ---- groups

bool CPipeGroupGird::AddGroupTab(const std::wstring& name) {
  if (!m_list || GetNumberTabs() >= kMaxGroups) return false;
  auto group = std::make_unique<CQcSectGroup>();
  group->SetId(NextTemporaryId());
  group->SetSgname(name);
  group->SetOrder(GetNumberTabs() + 1);
  CQcSectGroup* added = group.get();
  m_list->Groups().push_back(std::move(group));
  // The new sheet goes behind the existing ones: with three sheets it becomes number 3 and the
  // count rises to 4. Only an entirely empty grid starts at sheet 0.
  const int sheet = GetSheetCount() == 0 && GetNumberTabs() == 0 ? 0 : GetNumberSheets();
  SetNumberSheets(sheet + 1);
  SetSheetCount(sheet + 1);
  AddTab(name, sheet);
  GetTab()->SetTabState(GetNumberTabs() - 1, sheet, 0, added->GetId(), kGroupColumns);
  // Must precede OnRowAdded, which reaches the new group through CurrentGroup.
  m_tabGroups.push_back(added);
  // The window must not draw the new sheet before it has its columns.
  SetPaintMode(false);
  SheetSetup(sheet);
  SetCurrentTab(sheet);
  AppendRow();
  // Gives the group a first range cloned from the template. As the only row it gets order 1
  // whatever the sorting.
  OnRowAdded(0);
  SetPaintMode(true);
  RedrawAll();
  GotoCell(1, 0);
  SetGridChanged();
  return true;
}

bool CPipeGroupGird::DeleteCurrentGroup() {
  CQcSectGroup* group = CurrentGroup();
  if (!group || !m_list) return false;
  const int index = CurrentTabIndex();
  // Read now because the group may be destroyed below, while the later groups still have to be
  // moved down past this order.
  const int32_t order = group->GetOrder();
  if (group->GetId() < 0) {
    // The list holds raw pointers, so the ranges are freed by hand and the list emptied before the
    // group itself is destroyed.
    for (CQcSectGroupRec* range : group->Ranges()) delete range;
    group->Ranges().clear();
    m_list->Groups().remove_if([group](const auto& held) { return held.get() == group; });
  } else {
    group->SetId(0);
    for (long r = 0; r < GetNumberRows(); ++r)
      if (CQcSectGroupRec* range = RangeOfRow(r)) range->SetId(0);
  }
  for (const std::unique_ptr<CQcSectGroup>& other : m_list->Groups())
    if (other->GetId() != 0 && other->GetOrder() > order) other->SetOrder(other->GetOrder() - 1);
  SetNumberRows(0);
  DeleteTab(GetCurrentTab());
  // Keeps the tabs and their groups parallel again before another tab is selected.
  m_tabGroups.erase(m_tabGroups.begin() + index);
  // Selects the tab that moved into the freed position, or the new last one: removing index 2 of
  // three tabs selects index 1.
  if (GetNumberTabs() > 0) SetCurrentTab(GetTabId(std::min(index, GetNumberTabs() - 1)));
  SetGridChanged();
  return true;
}

bool CPipeGroupGird::RenameCurrentGroup(const std::wstring& name) {
  CQcSectGroup* group = CurrentGroup();
  if (!group) return false;
  group->SetSgname(name);
  // Ranges carry their own copy of the group name, so it has to be changed in them as well as in
  // the group and on the tab.
  for (long r = 0; r < GetNumberRows(); ++r)
    if (CQcSectGroupRec* range = RangeOfRow(r)) range->SetSrsecgroupname(name);
  SetTabLabel(GetCurrentTab(), name);
  SetGridChanged();
  return true;
}

}  // namespace dw::conduit
