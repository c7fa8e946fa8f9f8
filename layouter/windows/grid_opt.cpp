// The column-options dialog's list: one row per column of the grid being set up.
#include "layouter/windows/grid_opt.h"

#include <algorithm>
#include <string>
#include <utility>

#include "layouter/model/grid_rules.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/option_sheet_strings.h"
#include "grid/model/ug_cell.h"

namespace dw::layouter {

namespace {

// Check boxes of the option grid draw in the extended style of the column options.
constexpr int32_t kGridOptCheckStyle = 4096;

// Lists the columns of another grid as rows and lets their visibility and widths be edited. The
// constructor takes over a list of column settings, and the edits stay in that list until the
// caller reads it through Columns(). OnSheetSetup gives each row a key one above its index, and
// Entry turns that key back into the setting, so the reading and writing methods depend on the
// keys being set first. The modified mark is raised only when a value really differs from the
// stored one.
std::wstring GridOptTitle(const XRCColumnDef& def) {
  return def.GetTitle().empty() ? CDwlayouterGrid::LoadGridString(def.GetTitleResId()) : def.GetTitle();
}

}  // namespace

// The rows stand for existing columns, so every switch for adding, inserting, deleting or moving
// rows is off.
CGridOpt::CGridOpt(XRCColumnUIList columns) : m_columns(std::move(columns)) {
  m_appendOnEnter = false;
  m_addRow = false;
  m_insertBelow = false;
  m_insertAbove = false;
  m_rowOperations = false;
  m_lineMove = false;
  m_firstColumn = GRIDOPT_COL_SHOW;
}

void CGridOpt::OnSetup() {
  auto& defs = ColumnDefs();
  // Clearing first keeps a second call from appending the five columns again.
  defs.clear();
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  defs.emplace_back(IDS_MACRO_NAME, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 0, 0, true, true);
  defs.emplace_back(IDS_OPT_COL_SHOW, GRID_CELL_CHECKBOX, GRID_DATA_CHECK, kGridOptCheckStyle, 0, 0, 0, false, true);
  defs.emplace_back(IDS_OPT_COL_AUTO_WIDTH, GRID_CELL_CHECKBOX, GRID_DATA_CHECK, kGridOptCheckStyle, 0, 0, 0, false, true);
  defs.emplace_back(IDS_OPT_COL_WIDTH, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, false, true);
  for (size_t i = 0; i < defs.size(); ++i) defs[i].SetOrder(static_cast<int32_t>(i) + 1);
  // RefreshCell locks the width cell through this member, so it must name the column defined last
  // above.
  m_widthColumn = GRIDOPT_COL_WIDTH;
}

void CGridOpt::OnSheetSetup(int sheet) {
  // The definitions are built here only if OnSetup has not run yet, and before the base setup,
  // which is called with the columns in place.
  if (ColumnDefs().empty()) OnSetup();
  CDwlayouterGrid::OnSheetSetup(sheet);
  SetPaintMode(false);
  for (int col : {GRIDOPT_COL_SHOW, GRIDOPT_COL_AUTO_WIDTH}) {
    CUGCell column;
    // The column's default cell is read, changed and written back, so its other settings are kept
    // and only the alignment becomes centred.
    GetColDefault(col, &column);
    column.SetAlignment(UG_ALIGNCENTER);
    SetColDefault(col, &column);
  }
  SetNumberRows(static_cast<long>(m_columns.size()));
  for (long row = 0; row < static_cast<long>(m_columns.size()); ++row) {
    // Keys start at 1 because Entry treats 0 and below as a row without a setting: row 0 has key 1
    // and leads to the first list element.
    SetRowParam(row, static_cast<int32_t>(row) + 1);
    RefreshRow(row, 0, 0, {}, false);
  }
  AutoFitColumns();
  // The names decide the list's width: the "Name" column fits its longest text.
  int32_t widest = MeasureText(QuickGetText(GRIDOPT_COL_NAME, -1), 3).first;
  // Starts from the heading (row -1) and takes the maximum over all rows, so a heading of 40 with
  // names of 70 and 55 gives 70. The texts are read from the cells, so the rows must be filled
  // before this.
  for (long row = 0; row < GetNumberRows(); ++row)
    widest = std::max(widest, MeasureText(QuickGetText(GRIDOPT_COL_NAME, row), 3).first);
  SetColWidth(GRIDOPT_COL_NAME, widest);
  SetPaintMode(true);
  SetModified(false);
}

XRCColumnUI* CGridOpt::Entry(long row) {
  const int32_t key = RowKeyAt(row);
  // With five settings the keys 1 to 5 are valid; key 5 gives index 4, while 0 and 6 give null.
  // The pointer leads into the list itself, so changes made through it are kept.
  return key > 0 && key <= static_cast<int32_t>(m_columns.size()) ? &m_columns[static_cast<size_t>(key - 1)] : nullptr;
}

bool CGridOpt::RefreshCell(int col, long row, int) {
  const XRCColumnUI* entry = Entry(row);
  if (!entry) return true;
  switch (col) {
    case GRIDOPT_COL_ORDER: QuickSetText(col, row, std::to_wstring(entry->GetOrder())); break;
    case GRIDOPT_COL_NAME: QuickSetText(col, row, GridOptTitle(*entry)); break;
    case GRIDOPT_COL_SHOW: QuickSetBool(col, row, entry->IsShow()); break;
    case GRIDOPT_COL_AUTO_WIDTH:
      QuickSetBool(col, row, entry->IsAutoColWidth());
      // A width the grid sets itself is not typed.
      QuickSetReadOnly(m_widthColumn, row, entry->IsAutoColWidth());
      break;
    case GRIDOPT_COL_WIDTH: QuickSetText(col, row, std::to_wstring(entry->GetWidth())); break;
    default: break;
  }
  return true;
}

// Setting the value that is already stored is accepted but does not mark the grid as modified.
// Only a row without a setting is refused.
bool CGridOpt::SetCheckValue(int col, long row, bool value, bool) {
  XRCColumnUI* entry = Entry(row);
  if (!entry) return false;
  if (col == GRIDOPT_COL_SHOW && entry->IsShow() != value) {
    entry->SetShowFlg(value);
    SetModified();
  } else if (col == GRIDOPT_COL_AUTO_WIDTH && entry->IsAutoColWidth() != value) {
    entry->SetAutoColWidthFlg(value);
    SetModified();
  }
  return true;
}

// An unchanged width returns true without a mark, and so does a number sent to another column,
// where nothing is stored.
bool CGridOpt::SetIntValue(int col, long row, int32_t value, bool) {
  XRCColumnUI* entry = Entry(row);
  if (!entry) return false;
  if (col == GRIDOPT_COL_WIDTH && entry->GetWidth() != value) {
    entry->SetWidth(value);
    SetModified();
  }
  return true;
}

int CGridOpt::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  return CDwlayouterGrid::OnCellTypeNotify(id, col, row, msg, param);
}

// Repeats the key check of Entry, which is not const and cannot be called from here.
int32_t CGridOpt::GetRowOrder(long row) const {
  const int32_t key = RowKeyAt(row);
  return key > 0 && key <= static_cast<int32_t>(m_columns.size()) ? m_columns[static_cast<size_t>(key - 1)].GetOrder() : -1;
}

}  // namespace dw::layouter
