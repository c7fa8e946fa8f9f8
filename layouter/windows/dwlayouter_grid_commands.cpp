// The editing grid's Edit commands beside the edit cycle: the key table, clicks on the headings,
// selection, Lock Window Frame, the cursor direction, find and replace dialogs, Cut, the update
// handlers with their texts, the popup menu, the grid settings, column sizing and the symbol
// file dialog.
#include <wx/filedlg.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

#include "base/support/support_file_path.h"
#include "layouter/model/grid_clipboard.h"
#include "layouter/model/grid_rows.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "layouter/windows/dwlayouter_grid.h"
#include "layouter/windows/layouter_context.h"
#include "grid/ug_window.h"

namespace dw::layouter {

namespace {

// Works depth first: each submenu item is converted by the same call before the parent is
// returned, so nesting of any depth is kept. An item without sub-items ends the recursion with an
// empty list.
UGMenuItem ToControlMenu(const GridMenuItem& item) {
  UGMenuItem out{static_cast<int>(item.id), item.text, {}};
  for (const GridMenuItem& sub : item.items) out.items.push_back(ToControlMenu(sub));
  return out;
}

// A colour of the "Grid Settings": -1 leaves the toolkit's own.
std::uint32_t GridSettingColour(uint32_t stored) { return stored == 0xFFFFFFFFu ? kUGNoColor : stored; }

}  // namespace

// Can run again to take up changed settings: cursor direction, auto move and colours are written
// on each call, the fonts only on the first.
void CDwlayouterGrid::ApplyGridSettings() {
  const LayouterSettings& settings = GetLayouterContext().settings;
  SetCursorDown(settings.cellMoveMode != 0);
  SetAutoMoveCursor(settings.autoMoveCursor != 0);
  CUGCell cell;
  // The default cell is read, changed and written back, so properties not named here keep the
  // values they had. The heading default below is handled the same way.
  GetGridDefault(&cell);
  const GridColours& colours = settings.gridColours;
  cell.SetTextColor(GridSettingColour(colours.text));
  cell.SetBackColor(GridSettingColour(colours.background));
  cell.SetHTextColor(GridSettingColour(colours.hilightText));
  cell.SetHBackColor(GridSettingColour(colours.hilightBackground));
  SetGridDefault(&cell);
  CUGCell heading;
  GetHeadingDefault(&heading);
  heading.SetBackColor(0xE0E0E0);
  SetHeadingDefault(&heading);
  SetTabBackColor(kUGSysAppWorkspace);
  // A negative index means that no font has been added yet. Without this test each call would add
  // two more fonts to the control.
  if (m_fontIndex < 0) {
    m_fontIndex = AddFont(settings.gridFontName, settings.gridFontSize, settings.gridFontWeight, settings.gridFontCharset);
    // The bold font differs from the grid font only in its weight, 700 in place of the one in the
    // settings.
    m_boldFontIndex = AddFont(settings.gridFontName, settings.gridFontSize, 700, settings.gridFontCharset);
  }
  SetDefFont(m_fontIndex);
}

void CDwlayouterGrid::ReplacePopupMenu() {
  // The menu is emptied first so that a second call replaces the items instead of appending them
  // again. The switches are read through the virtual functions, so a derived grid's override
  // shapes the menu too.
  EmptyMenu();
  for (const GridMenuItem& item : BuildGridPopupMenu(m_lineMove, CanInsertRowBelow(), CanInsertRowAbove(), CanAddRow()))
    AddMenuItem(ToControlMenu(item));
  EnablePopupMenu(true);
}

// ---- clicks and keys

void CDwlayouterGrid::OnLClicked(int col, long row, int updn, bool processed) {
  // Outside whole-row highlight there is nothing to undo here, and the selection is left as it is.
  if (processed || !updn || !IsHighlightRow()) return;
  // A click on a cell ends a whole-row highlight; the click then selects as usual.
  ClearRowHighlight();
  // ClearRowHighlight has just dropped every selection, so the click is applied once more with its
  // Ctrl and Shift state; without this the clicked cell would end up unselected.
  SelectClick(col, row, CtrlDown(), ShiftDown());
}

void CDwlayouterGrid::OnSH_LClicked(int, long row, int updn, bool processed) {
  if (!processed && updn) SelectRowAt(row);
}

void CDwlayouterGrid::OnCB_LClicked(int updn, bool processed) {
  if (!processed && updn) OnSelectAll();
}

// Turns a key into a grid action: the state of the current cell and the switches go to
// GridActionOfKey, and RunGridAction carries out what comes back. A key with no action stays
// unchanged for further handling.
void CDwlayouterGrid::OnKeyDown(int* key, bool processed) {
  if (processed || !key) return;
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  // An empty grid or a missing current cell ends here, so the cell read below always has a valid
  // position.
  if (col < 0 || row < 0 || col >= GetNumberCols() || row >= GetNumberRows()) return;
  CUGCell cell;
  GetCell(col, row, &cell);
  GridKeyState state;
  state.cellReadOnly = cell.GetReadOnly();
  state.cellTextEmpty = cell.GetText().empty();
  state.rowOperations = m_rowOperations;
  state.canInsertAbove = CanInsertRowAbove();
  state.canAddRow = CanAddRow();
  // These two flags are not worked out here. They hold what OnUpdateLineMove last stored, and both
  // are false until that handler has run once.
  state.lineUpAllowed = m_lineUpAllowed;
  state.lineDownAllowed = m_lineDownAllowed;
  const GridAction action = GridActionOfKey(*key, {CtrlDown(), ShiftDown(), AltDown()}, state);
  if (action == GridAction::None) return;
  // The dialog that hosts the grid is taken to be the parent of the view's window. Without a
  // window the parent is null, and Replace then opens nothing.
  auto* window = dynamic_cast<wxWindow*>(GetView());
  // Zero marks the key as used up. It is set even when the action found nothing to do, because
  // RunGridAction reports only that the action belongs to the grid.
  if (RunGridAction(action, window ? window->GetParent() : nullptr)) *key = 0;
}

void CDwlayouterGrid::OnGetCell(int col, long row, CUGCell* cell) {
  // Column -1 is the row heading. The arrow is put in while the cell is being fetched, so it
  // follows the current row and no row has to be updated when the cursor moves.
  if (m_currentRowMarker && cell && col == -1 && row >= 0 && row == GetCurrentRow()) cell->SetCellType(UGCT_ARROW);
}

std::uint32_t CDwlayouterGrid::OnGetDefBackColor(int section) {
  if (section == UG_GRID || section == UG_TOPHEADING || section == UG_SIDEHEADING) return kUGSysAppWorkspace;
  return kUGNoColor;
}

// The result says whether the action is one of the grid's, not whether it changed anything:
// Replace with a null parent returns true without opening a dialog. The switch has no default, so
// a new action without a case would also return true.
bool CDwlayouterGrid::RunGridAction(GridAction action, wxWindow* parent) {
  switch (action) {
    case GridAction::ClearRowHighlight: ClearRowHighlight(); break;
    case GridAction::StartEdit: StartEdit(); break;
    case GridAction::Fix: OnFix(); break;
    case GridAction::Clear: OnEditClear(); break;
    case GridAction::DeleteRow: OnDeleteRow(); break;
    case GridAction::InsertAbove: OnInsertRow(true); break;
    case GridAction::InsertBelow: OnInsertRow(false); break;
    case GridAction::AddRow: OnAddRow(); break;
    case GridAction::Paste: OnEditPaste(); break;
    case GridAction::Copy: OnEditCopy(); break;
    case GridAction::Cut: OnEditCut(); break;
    case GridAction::SelectRow: OnSelectRow(); break;
    case GridAction::SelectColumn: OnSelectColumn(); break;
    case GridAction::SelectAll: OnSelectAll(); break;
    case GridAction::LineUp: OnLineMove(LINE_MOVE_UP); break;
    case GridAction::LineDown: OnLineMove(LINE_MOVE_DOWN); break;
    case GridAction::LineTop: OnLineMove(LINE_MOVE_TOP); break;
    case GridAction::LineBottom: OnLineMove(LINE_MOVE_BOTTOM); break;
    case GridAction::Find: OnEditFind(); break;
    case GridAction::FindCurrentColumn: OnFindCurrentColumn(); break;
    case GridAction::Replace: OnEditReplace(parent); break;
    case GridAction::LockFrame: OnLockFrame(); break;
    case GridAction::CursorDown: OnMoveCursorDown(); break;
    case GridAction::Options: OnGridOptions(parent); break;
    case GridAction::None: return false;
  }
  return true;
}

void CDwlayouterGrid::UpdateGridCommand(GridAction action, CGridCmdUI& ui) {
  switch (action) {
    case GridAction::Cut: OnUpdateEditCut(ui); break;
    case GridAction::Clear: OnUpdateEditClear(ui); break;
    case GridAction::SelectRow:
    case GridAction::SelectColumn:
    case GridAction::SelectAll:
    case GridAction::Find:
    case GridAction::FindCurrentColumn: OnUpdateNeedsRows(ui); break;
    case GridAction::LockFrame: OnUpdateLockFrame(ui); break;
    case GridAction::InsertAbove:
    case GridAction::InsertBelow: OnUpdateInsertRow(ui); break;
    case GridAction::DeleteRow: OnUpdateDeleteRow(ui); break;
    case GridAction::CursorDown: OnUpdateMoveCursorDown(ui); break;
    // The four moves share one handler that tells them apart by ui.id and not by the action, so
    // the caller must have filled in the command id.
    case GridAction::LineUp:
    case GridAction::LineDown:
    case GridAction::LineTop:
    case GridAction::LineBottom: OnUpdateLineMove(ui); break;
    // Preferences stays as the hosting dialog enables it: on while it has a grid.
    case GridAction::Options: break;
    // Copy, Paste, Replace, Add Row and Fixed stay enabled.
    default: break;
  }
}

// ---- selection

void CDwlayouterGrid::SelectRowAt(long row) {
  if (row < 0 || row >= GetNumberRows()) return;
  // Row highlight is switched on before the click below, so that the click on column 0 stands for
  // the whole row.
  SetHighlightRow(true);
  // A row that is already selected gets no second click, since one with Ctrl held could take it
  // out of the selection again.
  if (!IsSelected(0, row)) SelectClick(0, row, CtrlDown(), ShiftDown());
  RedrawAll();
  GotoRow(row);
}

void CDwlayouterGrid::ClearRowHighlight() {
  ClearSelections();
  SetHighlightRow(false);
  RedrawAll();
}

void CDwlayouterGrid::OnSelectRow() {
  // The old selection goes first, so only the current row remains. With no valid current row the
  // selection is still cleared and SelectRowAt then returns at once.
  ClearRowHighlight();
  SelectRowAt(GetCurrentRow());
}

void CDwlayouterGrid::OnSelectColumn() {
  if (GetNumberRows() == 0 || GetCurrentCol() < 0) return;
  ClearSelections();
  // The range runs over all data rows: with the cursor in column 3 of a 10-row grid it goes from
  // (3, 0) to (3, 9).
  SelectRange(GetCurrentCol(), 0, GetCurrentCol(), GetNumberRows() - 1);
}

void CDwlayouterGrid::OnSelectAll() {
  if (GetNumberRows() == 0 || GetNumberCols() == 0) return;
  ClearSelections();
  SelectRange(0, 0, GetNumberCols() - 1, GetNumberRows() - 1);
}

// ---- Lock Window Frame and the cursor direction

namespace {

// The first selected cell, the current cell without a selection.
void FirstSelectedCell(CUGCtrl& grid, int* col, long* row) {
  *col = grid.GetCurrentCol();
  *row = grid.GetCurrentRow();
  if (grid.HasSelection()) grid.EnumFirstSelected(col, row);
}

}  // namespace

void CDwlayouterGrid::OnLockFrame() {
  // The flag flips first and decides what follows. When locking, a first selected cell at column
  // 2, row 3 gives LockColumns(2) and LockRows(3); when unlocking, both counts stay 0. A position
  // of -1 is raised to 0.
  m_frameLocked = !m_frameLocked;
  int col = 0;
  long row = 0;
  if (m_frameLocked) FirstSelectedCell(*this, &col, &row);
  LockColumns(std::max(col, 0));
  LockRows(static_cast<int>(std::max<long>(row, 0)));
}

void CDwlayouterGrid::OnUpdateLockFrame(CGridCmdUI& ui) const {
  int col = 0;
  long row = 0;
  // The cast is needed because walking the selection is not a const operation of the control; the
  // grid's own fields are not changed here.
  FirstSelectedCell(const_cast<CDwlayouterGrid&>(*this), &col, &row);
  ui.Enable(CanLockFrameAt(col, static_cast<int32_t>(row)));
  ui.SetCheck(m_frameLocked ? 1 : 0);
  ui.SetText(LockFrameCommandText(m_frameLocked, ui.where == CGridCmdUI::Where::Menu));
}

void CDwlayouterGrid::OnMoveCursorDown() { SetCursorDown(!IsCursorDown()); }

// ---- find and replace dialogs

void CDwlayouterGrid::OnEditFind() {
  // The replace dialog and the control's own find dialog are never open together.
  if (m_replace) return;
  FindDialog(LoadLayouterString(IDS_GRID_FIND_ALL_COLUMNS), LoadLayouterString(IDS_STRING_NOT_FOUND), UG_FIND_ALLCOLUMNS);
}

void CDwlayouterGrid::OnFindCurrentColumn() {
  if (m_replace) return;
  // The flag 0, where OnEditFind passes UG_FIND_ALLCOLUMNS, is what keeps the search to the
  // current column.
  FindDialog(LoadLayouterString(IDS_GRID_FIND_CURRENT_COLUMN), LoadLayouterString(IDS_STRING_NOT_FOUND), 0);
}

void CDwlayouterGrid::OnEditReplace(wxWindow* parent) {
  if (!parent || m_replace || IsFindDialogRunning()) return;
  // Several selected cells: the search keeps to them.
  int selected = 0;
  int col = 0;
  long row = 0;
  // Only "more than one" matters, so counting stops at two and a large selection is not walked to
  // its end.
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS && selected < 2; ok = EnumNextSelected(&col, &row))
    ++selected;
  // The window belongs to its parent, and m_replace only points at it. While the pointer is set,
  // Find and Replace do nothing, so the host must call ReplaceDialogClosed when the dialog goes
  // away.
  m_replace = new CDlgEditReplace(parent, RememberedGridFindState(), selected > 1);
  m_replace->Show();
}

void CDwlayouterGrid::ReplaceDialogClosed() {
  m_replace = nullptr;
  FindDialogClosed();
}

// ---- Cut and the update handlers

void CDwlayouterGrid::OnEditCut() {
  CopyCellToClipboard();
  ClearSelections();
  RedrawAll();
  // The editor opens last: a redraw of the window would close it again.
  StartEditWithText(std::wstring());
}

void CDwlayouterGrid::OnUpdateEditCut(CGridCmdUI& ui) const {
  auto* self = const_cast<CDwlayouterGrid*>(this);
  int col = GetCurrentCol();
  long row = GetCurrentRow();
  bool enable = HasSelection() || (col >= 0 && row >= 0);
  if (HasSelection()) {
    // One cell that cannot be cleared disables Cut, and the walk stops there. Clear is judged
    // differently: see OnUpdateEditClear.
    for (int ok = self->EnumFirstSelected(&col, &row); ok == UG_SUCCESS && enable; ok = self->EnumNextSelected(&col, &row))
      enable = CanClearCellAt(col, row);
  } else if (enable) {
    enable = CanClearCellAt(col, row);
  }
  ui.Enable(enable);
}

void CDwlayouterGrid::OnUpdateEditClear(CGridCmdUI& ui) const {
  const bool rows = IsHighlightRow();
  ui.SetText(ClearCommandText(rows, ui.where == CGridCmdUI::Where::Menu));
  // With whole rows highlighted the command is about rows, so the row rule decides and the cells
  // are not looked at.
  if (rows) {
    ui.Enable(RowsProcessable());
    return;
  }
  auto* self = const_cast<CDwlayouterGrid*>(this);
  int col = GetCurrentCol();
  long row = GetCurrentRow();
  int count = 0;
  // Counting to two separates the three cases: no selection tests the current cell, one selected
  // cell is tested itself, and two or more enable the command without a test.
  for (int ok = self->EnumFirstSelected(&col, &row); ok == UG_SUCCESS && count < 2; ok = self->EnumNextSelected(&col, &row))
    ++count;
  if (count == 0) {
    // The enumeration writes to col and row, so the current position is read again before it is
    // tested.
    col = GetCurrentCol();
    row = GetCurrentRow();
  } else if (count == 1) {
    self->EnumFirstSelected(&col, &row);
  }
  ui.Enable(count > 1 || CanClearCellAt(col, row));
}

void CDwlayouterGrid::OnUpdateLineMove(CGridCmdUI& ui) {
  const int32_t kind = LineMoveKindOfCommand(ui.id);
  long target = 0;
  // A negative kind means the command is no line move; the target is then not asked for and the
  // command is disabled.
  const bool allowed = kind >= 0 && GetLineMoveTarget(kind, &target);
  ui.Enable(allowed);
  // Up and Top share one flag, as do Down and Bottom, so the command updated last decides what
  // OnKeyDown sees.
  if (kind == LINE_MOVE_UP || kind == LINE_MOVE_TOP) m_lineUpAllowed = allowed;
  if (kind == LINE_MOVE_DOWN || kind == LINE_MOVE_BOTTOM) m_lineDownAllowed = allowed;
}

// ---- column sizing

std::pair<int32_t, int32_t> CDwlayouterGrid::MeasureText(const std::wstring& text, int32_t level) {
  const UGFont* font = GetFont(GetDefFont());
  // Face, height and weight are all part of the cache key, so a size measured in one font is not
  // given out for another.
  const std::wstring fontKey =
      font ? font->face + L"/" + std::to_wstring(font->height) + L"/" + std::to_wstring(font->weight) : L"";
  const auto* window = dynamic_cast<const wxWindow*>(GetView());
  // The cache holds the bare text size. The margin is added after the lookup, so one entry serves
  // every level.
  const std::pair<int32_t, int32_t> size = m_measureCache.Get(fontKey, text, [&](const std::wstring& t) {
    if (m_measureOverride) return m_measureOverride(t);
    if (window) return UGMeasureText(*window, font, t);
    // No window: a fixed cell per character of the font's size, lines stacked.
    const int32_t height = std::max(font ? font->height : 9, 1) * 4 / 3;
    int32_t widest = 0, lines = 0;
    // Leaving by break skips the increment, so lines counts the line breaks and the height needs
    // one more. With font height 9 a line is 12 high and a character 8 wide: "ab", a break and
    // "abcd" give 32 by 24.
    for (size_t start = 0;; ++lines) {
      const size_t end = t.find(L'\n', start);
      widest = std::max(widest, static_cast<int32_t>((end == std::wstring::npos ? t.size() : end) - start) * height * 2 / 3);
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
    return std::pair<int32_t, int32_t>{widest, (lines + 1) * height};
  });
  const auto margin = MeasureMargin(level);
  return {size.first + 2 * margin.first, size.second + 2 * margin.second};
}

// Sizes each column to its widest heading, cell or drop-list text, then sets heading and row
// heights from the tallest texts met. It reads every cell, so the cost grows with the grid, eased
// by the cache in MeasureText.
void CDwlayouterGrid::AutoFitColumns() {
  const int cols = GetNumberCols();
  const long rows = GetNumberRows();
  int32_t highestHeading = 0;
  int32_t highestData = 0;
  for (int col = 0; col < cols; ++col) {
    int32_t widest = 0;
    // The width is gathered per column, but the two heights over all columns, since they are
    // applied to the heading and the rows as a whole. Blank text counts for neither.
    auto consider = [&](const std::wstring& text, bool heading) {
      const std::wstring trimmed = TrimGridText(text);
      if (trimmed.empty()) return;
      const auto [w, h] = MeasureText(trimmed, 3);
      widest = std::max(widest, w);
      (heading ? highestHeading : highestData) = std::max(heading ? highestHeading : highestData, h);
    };
    // Heading rows have negative numbers: two of them are visited as -2 and -1.
    for (int heading = -GetTH_NumberRows(); heading < 0; ++heading) consider(QuickGetText(col, heading), true);
    for (long row = 0; row < rows; ++row)
      if (const std::wstring* text = PeekText(col, row)) consider(*text, false);
    CUGCell column;
    GetColDefault(col, &column);
    GridCellInfo def;
    def.cellType = column.GetCellType();
    // The index is -1 until the list type is registered, so it is tested first and an unset index
    // cannot match a cell type.
    def.ownDropList = m_dropListIndex >= 0 && column.GetCellType() == m_dropListIndex;
    if (IsDropListCell(def))
      for (const std::wstring& item : SplitDropListItems(column.GetLabelText())) consider(item, false);
    if (IsDropListCell(def) || def.cellType == GRID_CELL_CHECKBOX || def.cellType == GRID_CELL_BUTTON ||
        def.cellType == GRID_CELL_EDITABLE)
      widest += 20;
    const int32_t width = ClampAutoColumnWidth(widest);
    // The fitted width also becomes the column's minimum, which FitColumnsToWidth later passes on
    // as a limit.
    SetColMinWidth(col, width);
    SetColWidth(col, width);
  }
  const int32_t one = MeasureText(L"1", 2).first;
  for (int sh = 1; sh <= GetSH_NumberCols(); ++sh) SetSH_ColWidth(-sh, one);
  SetSH_Width(one * std::max(GetSH_NumberCols(), 1));
  // The heading is only ever raised: with a tallest text of 20, a height of 24 becomes 30 and one
  // of 40 stays.
  if (GetTH_Height() < highestHeading + 10) SetTH_Height(highestHeading + 10);
  // This has to follow the column loop, which would otherwise overwrite the width made for the
  // sort arrow.
  FitSortHeading();
  // Without data text highestData is 0, and the height of a sample "1" is used instead, at least
  // 10, so an empty grid still gets usable rows.
  const int32_t height = highestData > 9 ? ClampAutoRowHeight(highestData)
                                         : std::max<int32_t>(MeasureText(L"1", 3).second, 10);
  SetDefRowHeight(height);
  // The default covers rows without a height of their own; the loop also resets rows that were
  // sized one by one.
  for (long row = 0; row < rows; ++row) SetRowHeight(row, height);
}

void CDwlayouterGrid::FitSortHeading() {
  if (m_sortMode == 0) return;
  const int col = m_sortColumn;
  // The class name is required: this function hides the control's function of the same name, so an
  // unqualified call would not find it.
  CUGCtrl::FitSortHeading(col, [this](const std::wstring& text) { return MeasureText(text, 3).first; },
                          kGridMaxSize);
  // The fitted width is the least the column is given, as for the other columns.
  if (col >= 0 && col < GetNumberCols() && GetColMinWidth(col) < GetColWidth(col)) SetColMinWidth(col, GetColWidth(col));
}

void CDwlayouterGrid::FitColumnsToWidth(int first, int last) {
  const int cols = GetNumberCols();
  if (first > last || last >= cols || !GetView()) return;
  std::vector<GridColumnWidth> widths;
  // Widths are collected for all columns, not just first to last, so that a position in the list
  // equals the column number.
  for (int col = 0; col < cols; ++col) widths.push_back({GetColWidth(col), GetColMinWidth(col), GetColMaxWidth(col)});
  const std::vector<int32_t> fitted = FitColumnWidths(widths, first, last, GetView()->CellAreaWidth());
  for (int col = first; col <= last; ++col)
    if (fitted[col] != widths[col].width) SetColWidth(col, fitted[col]);
  RedrawAll();
}

bool CDwlayouterGrid::PickSymbolFile(std::wstring& path, wxWindow* parent) {
  const SymbolFileStart start = SymbolFileDialogStart(
      path, GetLayouterContext().supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER));
  wxString filter(LoadLayouterString(IDS_SYMBOL_FILE_FILTER));
  // The toolkit's filter ends without the empty pair that closes the list.
  while (filter.EndsWith(wxT("|"))) filter.RemoveLast();
  if (!parent) parent = dynamic_cast<wxWindow*>(GetView());
  // The flags do not require the file to exist, so a caller that goes on to open the returned path
  // must be ready for that to fail.
  wxFileDialog dialog(parent, wxString(LoadLayouterString(IDS_SYMBOL_FILE_TITLE)), wxString(start.folder),
                      wxString(start.file), filter, wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) return false;
  path = dialog.GetPath().ToStdWstring();
  return true;
}

}  // namespace dw::layouter
