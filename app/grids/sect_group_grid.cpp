// The range rows of one pipe-section group in the section-group dialog.
#include "app/grids/sect_group_grid.h"

#include <algorithm>

#include "app/grids/dialog_grid_column.h"
#include "app/grids/layout_grid_strings.h"

namespace dw {

// Shows the records of one group as grid rows and writes edits straight back into them. OnSetup
// and LoadRows both end up in FillRows, which stores each record's pointer as the row's parameter
// under column -1; the cell, order and delete methods then work on the record RowRec returns. A
// row made here is listed in the group and owned by m_made at once, so deleting it or handing it
// over has to deal with both places.
CSectGroupGrid2::CSectGroupGrid2() {
  SetTextLookup([](int id) { return LoadLayoutGridString(static_cast<uint32_t>(id)); });
  SetColumns({DialogGridColumn(IDS_LG_ORDER, UGCT_NORMAL, UGCELLDATA_NUMBER, true),
              DialogGridColumn(IDS_LG_PIPE_CODE, UGCT_NORMAL, UGCELLDATA_STRING, false),
              DialogGridColumn(IDS_LG_FIRST_SECTION, UGCT_NORMAL, UGCELLDATA_STRING, false),
              DialogGridColumn(IDS_LG_END_SECTION, UGCT_NORMAL, UGCELLDATA_STRING, false)});
}

CSectGroupGrid2::~CSectGroupGrid2() = default;

int CSectGroupGrid2::FindColumn(int headingId) const {
  // Relies on GetColumn giving null past the last column to end the loop. With the constructor's
  // columns IDS_LG_ORDER gives 0 and IDS_LG_END_SECTION gives 3; an unknown heading gives -1.
  for (int c = 0; const _COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == headingId) return c;
  return -1;
}

void CSectGroupGrid2::ReleaseMadeRows() {
  // Ownership is given up before the vector is cleared: clearing alone would free records that the
  // groups' lists still point to.
  for (auto& rec : m_made) static_cast<void>(rec.release());
  m_made.clear();
}

void CSectGroupGrid2::OnSetup() {
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_orderCol = FindColumn(IDS_LG_ORDER);
  m_rowNumberColumn = m_orderCol;
  // Rows come from Add Row and the Ins key only: no Insert Row below the current row, and Enter in
  // the last row appends nothing.
  m_addRowAllowed = true;
  m_addRowOnEnter = false;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = true;
  CZunDlgGrid::OnSetup();
  FillRows();
}

void CSectGroupGrid2::FillRows() {
  // Collected first so that the row count can be set once. Records with ids 7, 0 and -1 give two
  // rows; without a group the grid gets none.
  std::vector<CHxSectGroupRec*> shown;
  if (m_group != nullptr)
    for (CHxSectGroupRec* rec : m_group->GetSectGroupRec())
      if (rec->GetID() != 0) shown.push_back(rec);
  SetNumberRows(static_cast<long>(shown.size()));
  for (long r = 0; r < static_cast<long>(shown.size()); ++r) {
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(shown[static_cast<std::size_t>(r)]));
    ApplyColDefaultsToRow(r);
    RefreshRow(r, 0, false, {}, true);
  }
}

void CSectGroupGrid2::LoadRows(CHxSectGroup* group) {
  // m_made is left alone here: rows made for the group shown before stay alive, because that
  // group's list still points to them.
  m_group = group;
  SetPaintMode(false);
  SetNumberRows(0);
  if (GetSortColumn() >= 0) SetSortColumn(GetSortColumn(), 0, false);
  FillRows();
  // Sorted only now, when each row holds the record its order is read from.
  if (m_orderCol >= 0) SetSortColumn(m_orderCol, 1, true);
  SetPaintMode(true);
}

// A group keeps at least one row: rows are removed only while fewer are chosen than shown.
bool CSectGroupGrid2::CanProcessRows(const std::vector<long>& rows) {
  // With three rows, choosing two passes and choosing three fails; a single row can never be
  // removed.
  return GetNumberRows() >= 2 && static_cast<long>(rows.size()) < GetNumberRows() &&
         std::all_of(rows.begin(), rows.end(), [this](long r) { return RowRec(r) != nullptr; });
}

bool CSectGroupGrid2::IsRowProcessable(long row) { return CanProcessRows({row}); }

void* CSectGroupGrid2::CreateRowObject(int, long row, bool inserting) {
  if (m_group == nullptr) return nullptr;
  auto rec = std::make_unique<CHxSectGroupRec>(m_templateRec);
  rec->SetID(NextNewRowId());
  const auto* from = static_cast<const CHxSectGroupRec*>(GetRememberedRowObject());
  rec->SetOrder(inserting && from != nullptr ? from->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  rec->SetSectGroupRecObject(nullptr);
  rec->SetSrsecgroupname(m_group->GetSgname());
  // The plain pointer has to be taken before the move below, which leaves rec null.
  m_group->GetSectGroupRec().push_back(rec.get());
  m_made.push_back(std::move(rec));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_made.back().get()));
  return m_made.back().get();
}

int CSectGroupGrid2::DeleteRowObject(long row) {
  CHxSectGroupRec* rec = RowRec(row);
  if (rec == nullptr) return -1;
  // Read first, because a row made here is freed below.
  const int order = rec->GetOrder();
  SetCellParam(-1, row, 0);
  // A negative id marks a row made here. It leaves the group's list before m_made frees it, so the
  // list keeps no dangling pointer.
  if (rec->GetID() < 0) {
    if (m_group != nullptr) m_group->GetSectGroupRec().remove(rec);
    std::erase_if(m_made, [rec](const std::unique_ptr<CHxSectGroupRec>& r) { return r.get() == rec; });
  } else {
    rec->SetID(0);
  }
  return order;
}

bool CSectGroupGrid2::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxSectGroupRec* rec = RowRec(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (rec == nullptr) return false;
  // Only a missing record is reported as false; text for a column without a field here, such as
  // the order, is ignored and still returns true.
  if (column == nullptr) return true;
  if (column->heading == IDS_LG_PIPE_CODE) rec->SetSrsectionkey(text);
  else if (column->heading == IDS_LG_FIRST_SECTION) rec->SetSrstsecname(text);
  else if (column->heading == IDS_LG_END_SECTION) rec->SetSrendsecname(text);
  return true;
}

bool CSectGroupGrid2::UpdateCellValue(int col, long row, bool) {
  const CHxSectGroupRec* rec = RowRec(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (rec == nullptr) return false;
  if (column == nullptr) return true;
  switch (column->heading) {
    case IDS_LG_ORDER: QuickSetNumber(col, row, rec->GetOrder()); break;
    case IDS_LG_PIPE_CODE: QuickSetText(col, row, rec->GetSrsectionkey()); break;
    case IDS_LG_FIRST_SECTION: QuickSetText(col, row, rec->GetSrstsecname()); break;
    case IDS_LG_END_SECTION: QuickSetText(col, row, rec->GetSrendsecname()); break;
    default: break;
  }
  return true;
}

int CSectGroupGrid2::GetRowOrder(long row) {
  const CHxSectGroupRec* rec = RowRec(row);
  return rec != nullptr ? rec->GetOrder() : -1;
}

bool CSectGroupGrid2::SetRowOrder(long row, int order) {
  if (CHxSectGroupRec* rec = RowRec(row)) rec->SetOrder(order);
  return true;
}

}  // namespace dw
