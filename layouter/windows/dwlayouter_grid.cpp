// The editing grid every record grid of the format editor derives from, with its validated edit
// cycle.
#include "layouter/windows/dwlayouter_grid.h"

#include <wx/utils.h>

#include <algorithm>
#include <map>
#include <optional>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "layouter/model/grid_clipboard.h"
#include "layouter/model/grid_rows.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/output_pane.h"
#include "grid/model/ug_mem.h"

namespace dw::layouter {

namespace {

// The grid's cells as the search walks them: read-only normal cells are passed over, and cells
// outside the selection when only the selection is searched.
class CGridSearchCells : public IGridFindCells {
 public:
  // Keeps a reference to the grid and reads it afresh at each call, so a search sees cells changed
  // while it runs. The grid must outlive this object.
  explicit CGridSearchCells(const CDwlayouterGrid& grid) : m_grid(grid) {}
  int32_t ColumnCount() const override { return m_grid.GetNumberCols(); }
  int32_t RowCount() const override { return static_cast<int32_t>(m_grid.GetNumberRows()); }
  std::wstring CellText(int32_t col, int32_t row) const override { return m_grid.QuickGetText(col, row); }
  bool IsSearchable(int32_t col, int32_t row, bool inSelection) const override {
    const GridCellInfo cell = m_grid.CellInfoAt(col, row);
    // A read-only check box or list is still searchable; read-only alone does not exclude a cell.
    if (cell.readOnly && cell.cellType == GRID_CELL_NORMAL && !cell.ownDropList) return false;
    return !inSelection || m_grid.IsSelected(col, row);
  }

 private:
  const CDwlayouterGrid& m_grid;
};

// The grid's rows as the order operations see them.
class CGridOrderRows : public IGridRowOrders {
 public:
  // Takes the grid by non-const reference because SetRowOrder passes the new order on to the grid,
  // not to a copy.
  explicit CGridOrderRows(CDwlayouterGrid& grid) : m_grid(grid) {}
  int32_t RowCount() const override { return static_cast<int32_t>(m_grid.GetNumberRows()); }
  int32_t RowKey(int32_t row) const override { return m_grid.RowKeyAt(row); }
  int32_t GetRowOrder(int32_t row) const override { return m_grid.GetRowOrder(row); }
  bool SetRowOrder(int32_t row, int32_t order) override { return m_grid.SetRowOrder(row, order); }

 private:
  CDwlayouterGrid& m_grid;
};

// With two decimals 2.5 becomes "2.50"; a negative count of decimals is taken as none.
std::wstring GridRealText(double value, int32_t decimals) {
  wchar_t buffer[64] = {};
  std::swprintf(buffer, 64, L"%.*f", std::max(decimals, 0), value);
  return buffer;
}

}  // namespace

// Sets up the state the edit cycle shares. Editing, pasting, clearing and replacing all pass
// through ApplyEditedValue, which leaves its verdict in m_editAccepted; while that is false the
// cursor may not move. Code that writes cells without an open editor must therefore set it back to
// true afterwards.
CDwlayouterGrid::CDwlayouterGrid() : m_edit(this) {
  m_realDecimals = GetLayouterContext().settings.gridDecimals;
  // A refused clear is reported in the main frame's output pane, with the information sound.
  m_report = [](uint32_t id) {
    wxBell();
    SendOutputStringId(id);
  };
}

CDwlayouterGrid::~CDwlayouterGrid() {
  // A negative index means that the sheet was never set up and there is no data source to remove.
  if (m_dataSource >= 0) RemoveDataSource(m_dataSource);
}

std::wstring CDwlayouterGrid::LoadGridString(uint32_t id) { return LoadLayouterString(id); }

// Builds the sheet from m_columns. The data source and the drop list type are registered only
// while their index is negative, so another setup does not add them twice.
void CDwlayouterGrid::OnSheetSetup(int sheet) {
  CUGCtrl::OnSheetSetup(sheet);
  // Painting stays off until the columns are complete, so no half-built sheet is drawn.
  SetPaintMode(false);
  m_setUp = false;
  m_modified = false;
  m_referenceRowObject = 0;
  if (m_dataSource < 0) {
    m_dataSource = AddDataSource(std::make_unique<CUGMem>());
    SetDefDataSource(m_dataSource);
  }
  SetNewEditClass(&m_edit);
  if (m_dropListIndex < 0) m_dropListIndex = AddCellType(&m_dropList);
  ApplyGridSettings();
  ReplacePopupMenu();
  SetTH_NumberRows(1);
  SetSH_NumberCols(1);
  SetMultiSelectMode(1);
  SetHorizontalMargin(8);
  SetVerticalMargin(4);
  SetSH_Width(2 * 8 + 12);
  SetDefColWidth(2 * 8 + 80);
  SetTH_Height(2 * 4 + 24);
  SetDefRowHeight(2 * 4 + 20);
  int shown = 0;
  // Grid columns count shown definitions only: with the second of three hidden, the third
  // definition becomes column 1. Indexes into m_columns and grid column numbers are therefore not
  // interchangeable.
  for (const XRCColumnDef& def : m_columns) shown += def.IsShow() ? 1 : 0;
  SetNumberCols(shown);
  int col = 0;
  for (XRCColumnDef& def : m_columns) {
    if (!def.IsShow()) continue;
    if (def.GetTitleResId() == kOrderColumnTitleId) m_orderColumn = col;
    // A title text in the definition wins over its string resource.
    const std::wstring title = def.GetTitle().empty() ? LoadGridString(def.GetTitleResId()) : def.GetTitle();
    CUGCell heading;
    GetCell(col, -1, &heading);
    heading.SetDataType(GRID_DATA_TEXT);
    heading.SetText(title);
    heading.SetAlignment(UG_ALIGNCENTER);
    // A column of fixed values carries the fixed-value mark in its heading.
    if (def.GetDataFix() != 0) {
      // The picture is added once and its index reused by the other fixed columns.
      if (m_fixBitmap < 0) m_fixBitmap = AddBitmap(616);
      heading.SetBitmap(m_fixBitmap);
    }
    SetCell(col, -1, &heading);
    CUGCell cell;
    GetColDefault(col, &cell);
    const bool list = def.GetCellType() == GRID_CELL_DROPLIST;
    // The grid's own drop list has an index given at registration, so the definition's general
    // drop list type is replaced by that index.
    cell.SetCellType(list ? m_dropListIndex : def.GetCellType());
    if (def.GetCellTypeXData() != 0) cell.SetCellTypeEx(def.GetCellTypeXData());
    if (list) {
      // The items come from the first source that has any: the definition's text, its string
      // resource, then GetDropListItems. They are kept in the label text, where the drop list
      // methods below read them.
      std::wstring items = def.GetDroplistString();
      if (items.empty() && def.GetDroplistResId() != 0) items = LoadGridString(def.GetDroplistResId());
      if (items.empty()) GetDropListItems(col, items);
      cell.SetLabelText(items);
    }
    cell.SetDataType(def.GetCellDataType());
    const int32_t type = EffectiveDataType(def.GetCellDataType(), 0);
    // The alignment follows the effective type, so numbers stand right and everything else left.
    cell.SetAlignment(type == GRID_DATA_WHOLE || type == GRID_DATA_REAL ? UG_ALIGNRIGHT : UG_ALIGNLEFT);
    if (def.GetCellDataType() == GRID_DATA_REAL) cell.SetNumberDecimals(m_realDecimals);
    cell.SetReadOnly(def.IsReadOnly());
    // Read-only texts are grey, but read-only lists, check boxes and buttons keep the normal
    // colour: they still look like controls.
    const int32_t kind = def.GetCellType();
    if (def.IsReadOnly() && (kind == GRID_CELL_NORMAL || kind == GRID_CELL_ARROW || kind == GRID_CELL_SORTARROW))
      cell.SetTextColor(GetLayouterContext().settings.gridColours.grayText);
    // The settings go into the column default, which serves rows added later as well. The counter
    // moves on for shown columns only.
    SetColDefault(col, &cell);
    ++col;
  }
  SetSortArrowStyle(2);
  if (m_orderColumn >= 0) {
    SetColMinWidth(m_orderColumn, 30);
    SetColMaxWidth(m_orderColumn, 60);
  }
  m_setUp = true;
  SetPaintMode(true);
}

// Gathers what the edit, search and clipboard code needs to know of a cell. A cell that cannot be
// read gives a default GridCellInfo, not an error.
GridCellInfo CDwlayouterGrid::CellInfoAt(int col, long row) const {
  GridCellInfo info;
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return info;
  info.cellType = cell.GetCellType();
  info.ownDropList = m_dropListIndex >= 0 && cell.GetCellType() == m_dropListIndex;
  // A cell type derived from the toolkit's drop list is reported as a drop list too, although its
  // registered index differs.
  if (!info.ownDropList && BaseCellType(cell.GetCellType()) == UGCT_DROPLIST) info.cellType = GRID_CELL_DROPLIST;
  info.dataType = cell.GetDataType();
  info.decimals = std::max(cell.GetNumberDecimals(), 0);
  info.readOnly = cell.GetReadOnly();
  return info;
}

// Holds the cursor on a cell whose text was refused. The mouse capture is released so that the
// grid does not keep the mouse while the move is denied.
int CDwlayouterGrid::OnCanMove(int, long, int, long) {
  if (!m_editAccepted) ReleaseMouseCapture();
  return m_editAccepted;
}

// Clicking elsewhere gives up a refused text: the edit is cancelled and the flag set again,
// without which OnCanMove would go on refusing.
void CDwlayouterGrid::OnClickingAway(int, long, int, long) {
  if (m_editAccepted) return;
  if (IsEditing()) CancelEdit();
  m_editAccepted = true;
}

int CDwlayouterGrid::OnCanViewMove(int oldcol, long oldrow, int newcol, long newrow) {
  return OnCanMove(oldcol, oldrow, newcol, newrow);
}

// The four sizing handlers write the limited size back through the pointer, so a drag cannot go
// beyond the limits of the clamp functions.
void CDwlayouterGrid::OnColSizing(int, int* width) { *width = ClampUserColumnWidth(*width); }
void CDwlayouterGrid::OnRowSizing(long, int* height) { *height = ClampUserRowHeight(*height); }
void CDwlayouterGrid::OnTopHdgSizing(int* height) { *height = ClampTopHeadingHeight(*height); }
void CDwlayouterGrid::OnSideHdgSizing(int* width) { *width = ClampSideHeadingWidth(*width); }

void CDwlayouterGrid::OnDClicked(int col, long row, bool processed) {
  // Headings have negative rows and hold nothing to edit; a double click the cell type has handled
  // is left alone.
  if (processed || row < 0) return;
  GotoCell(col, row);
  StartEdit();
}

// Mode 0 is unsorted, 1 ascending and any other value descending. With sortNow false only the
// heading and the remembered state change, while the rows keep their order.
void CDwlayouterGrid::SetSortColumn(int col, int32_t mode, bool sortNow) {
  if (col < 0) return;
  m_sortColumn = col;
  m_sortMode = mode;
  if (mode == 0) {
    QuickSetCellType(col, -1, UGCT_NORMAL);
  } else {
    QuickSetCellType(col, -1, UGCT_SORTARROW);
    QuickSetCellTypeEx(col, -1, SortArrowStyle(mode));
    FitSortHeading();
  }
  if (sortNow && mode != 0) SortBy(col, mode == 1 ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
}

void CDwlayouterGrid::OnTH_DClicked(int col, long, bool processed) {
  if (processed) return;
  const GridSortState next = SortAfterHeadingDoubleClick({m_sortColumn, m_sortMode}, col, GetNumberRows() > 0);
  // An unchanged state means there is nothing to sort, so the selection is kept as well.
  if (next.column == m_sortColumn && next.mode == m_sortMode) return;
  ClearSelections();
  // The arrow leaves the old heading only when another column takes over; for the same column
  // SetSortColumn redraws it.
  if (m_sortColumn >= 0 && m_sortColumn != next.column) QuickSetCellType(m_sortColumn, -1, UGCT_NORMAL);
  SetSortColumn(next.column, next.mode, true);
  RedrawAll();
}

void CDwlayouterGrid::OnCharDown(wchar_t* key, bool processed) {
  if (processed || !key) return;
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  if (*key == L'\r' || *key == L'\n') {
    int newCol = col;
    long newRow = row;
    // When no move is possible this gives back the same cell, and GotoCell stays where it is.
    GetNextEditCell(col, row, &newCol, &newRow);
    GotoCell(newCol, newRow);
    return;
  }
  if (!UGTypedCharacter(*key)) return;
  CUGCell cell;
  CUGCell column;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return;
  // The column default is looked at besides the cell, so CanStartEditByTyping can weigh the
  // read-only state of both.
  GetColDefault(col, &column);
  if (CanStartEditByTyping(cell.GetCellType(), cell.GetReadOnly(), column.GetReadOnly(), false, false))
    StartEdit(*key);
}

// Works out where Enter leads, starting from the current cell as the answer. If the step runs past
// the last row and appending is allowed, a row is added and the answer is the row below; if it is
// not allowed, the cursor stays.
void CDwlayouterGrid::GetNextEditCell(int col, long row, int* newCol, long* newRow) {
  *newCol = col;
  *newRow = row;
  if (!m_editAccepted || !m_autoMoveCursor) return;
  const int result = m_edit.GetNextCell(m_edit.GetCursorDir(), newCol, newRow, m_firstColumn, m_initialRow);
  if (EnterAppendsRow(m_editAccepted, result, CanAppendOnEnter())) {
    *newRow = row + 1;
    // The new position is already set to the row about to be added, so the caller's GotoCell lands
    // in it.
    OnAddRow();
  } else if (result == UG_NEXTCELL_PAST_LAST_ROW) {
    *newCol = col;
    *newRow = row;
  }
}

int CDwlayouterGrid::OnCellTypeNotify(long, int col, long row, long msg, long param) {
  // A row without an object has no record to take the value, so its controls change nothing.
  if (!RowHasObject(row)) return false;
  switch (msg) {
    case UGCT_DROPLISTSELECT:
      return SetDropListValue(col, row, static_cast<int32_t>(param), true);
    case UGCT_CHECKBOXSET:
      return SetCheckValue(col, row, param != 0, true);
    case UGCT_SPINBUTTONUP:
      // The third argument is the kind of step: 0 for up, 1 for down, and 2 for a typed count, as
      // ApplyEditedValue passes it.
      return SetSpinValue(col, row, 0, {}, true);
    case UGCT_SPINBUTTONDOWN:
      return SetSpinValue(col, row, 1, {}, true);
    default:
      return false;
  }
}

int CDwlayouterGrid::OnEditStart(int, long, CGridEdit**) {
  // A new edit starts with a clean verdict, whatever became of the last one.
  m_editAccepted = true;
  return true;
}

// Every key goes into the editor, in number cells too: a key refused while typing would let the
// digits around it join into another number. The whole text is read when the edit ends.
int CDwlayouterGrid::OnEditVerify(int, long, CGridEdit*, wchar_t*) {
  m_editAccepted = true;
  return true;
}

// Runs when the editor closes. A cancelled edit is not validated; a refused text returns false
// with m_editAccepted false, which also keeps the cursor in place.
int CDwlayouterGrid::OnEditFinish(int col, long row, CGridEdit*, const std::wstring& text, bool cancelled) {
  if (cancelled) {
    m_editAccepted = true;
    return true;
  }
  if (!ApplyEditedValue(col, row, 1, 1, text, true)) return false;
  // The cell shows what was accepted (a grid that rewrote the cell itself already shows its own).
  const GridCellInfo cell = CellInfoAt(col, row);
  if (cell.cellType == GRID_CELL_NORMAL && !IsDropListCell(cell)) {
    const int32_t type = EffectiveDataType(cell.dataType, cell.decimals);
    int32_t whole = 0;
    double real = 0.0;
    // Text is rewritten only if it differs from the cell. Numbers are read again from the typed
    // text and stored as numbers, so the cell formats them itself.
    if (type == GRID_DATA_TEXT && QuickGetText(col, row) != text) QuickSetText(col, row, text);
    else if (type == GRID_DATA_WHOLE && ParseEditedWhole(text, whole)) QuickSetNumber(col, row, whole);
    else if (type == GRID_DATA_REAL && ParseEditedReal(text, cell.decimals, real)) QuickSetNumber(col, row, real);
  }
  return true;
}

// The one gate for values from the editor, clipboard, replace and clear. Mode 1 validates and
// stores, any other mode only refreshes the cell. For a drop list, a non-zero index means that the
// text is an item, and 0 that it is a position in the list. With notify false, unreadable numbers
// are refused without a message here.
bool CDwlayouterGrid::ApplyEditedValue(int col, long row, int mode, int index, const std::wstring& text, bool notify) {
  if (mode != 1) return RefreshCell(col, row, index);
  // Cleared first, so the grid counts as not accepted while the setters below run; the verdict is
  // written at the end.
  m_editAccepted = false;
  const GridCellInfo cell = CellInfoAt(col, row);
  bool accepted = false;
  if (IsDropListCell(cell)) {
    if (index != 0) {
      accepted = SetTextValue(col, row, text, notify);
    } else {
      int32_t position = -1;
      // With index 0 the text "2" is passed on as position 2. Text that is no number is refused
      // before the setter is called.
      accepted = zun_get_int(text.c_str(), position, true) && SetDropListValue(col, row, position, notify);
    }
  } else {
    switch (cell.cellType) {
      case GRID_CELL_NORMAL: {
        const int32_t type = EffectiveDataType(cell.dataType, cell.decimals);
        if (type == GRID_DATA_WHOLE) {
          int32_t value = 0;
          // An unreadable number never reaches the setter, and only this case is reported here. A
          // number that reads well but is refused by SetIntValue gets no message from this method.
          const bool parsed = ParseEditedWhole(text, value);
          if (!parsed && notify) ReportNotANumber(col, text);
          accepted = parsed && SetIntValue(col, row, value, notify);
        } else if (type == GRID_DATA_REAL) {
          double value = 0.0;
          const bool parsed = ParseEditedReal(text, cell.decimals, value);
          if (!parsed && notify) ReportNotANumber(col, text);
          accepted = parsed && SetDoubleValue(col, row, value, notify);
        } else if (type == GRID_DATA_TEXT) {
          accepted = SetTextValue(col, row, text, notify);
        } else {
          accepted = true;
        }
        break;
      }
      case GRID_CELL_CHECKBOX:
        // Any non-zero number ticks the box; "0", an empty text and words give zero and clear it.
        accepted = SetCheckValue(col, row, std::wcstol(text.c_str(), nullptr, 10) != 0, notify);
        break;
      case GRID_CELL_SPIN: {
        // A typed count is read whole, as in any number cell, and handed on in plain digits.
        std::wstring plain;
        const bool parsed = dw::ReadTypedNumber(text, true, plain) && !plain.empty();
        if (!parsed && notify) ReportNotANumber(col, text);
        accepted = parsed && SetSpinValue(col, row, 2, plain, notify);
        break;
      }
      default:
        accepted = true;
        break;
    }
  }
  m_editAccepted = accepted;
  return accepted;
}

// The column is named by its heading text, read from row -1.
void CDwlayouterGrid::ReportNotANumber(int col, const std::wstring& text) {
  GetUserInterface().MessageBox(FormatLayouterStrings(IDS_GRID_NOT_A_NUMBER, {QuickGetText(col, -1), text}),
                                std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

namespace {

// A number as it reads plainly: no trailing zeros, no exponent for these small ranges.
std::wstring PlainNumber(double v) {
  // 2.5 is first "2.500000" and becomes "2.5"; 3 goes through "3." to "3". The test for a point
  // keeps the zeros of a text without decimals.
  std::wstring text = FormatFixedW(v, 6);
  if (text.find(L'.') != std::wstring::npos) {
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.back() == L'.') text.pop_back();
  }
  return text;
}

}  // namespace

void CDwlayouterGrid::ReportOutOfRange(int col, double value, double least, double most) {
  GetUserInterface().MessageBox(FormatLayouterStrings(IDS_GRID_OUT_OF_RANGE, {QuickGetText(col, -1), PlainNumber(value),
                                                                              PlainNumber(least), PlainNumber(most)}),
                                std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

void CDwlayouterGrid::ReportBelowLeast(int col, double value, double least) {
  GetUserInterface().MessageBox(
      FormatLayouterStrings(IDS_GRID_BELOW_LEAST, {QuickGetText(col, -1), PlainNumber(value), PlainNumber(least)}),
      std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

// Runs every column of a row through ApplyEditedValue. Mode 0 only refreshes, which is how new and
// moved rows are filled.
bool CDwlayouterGrid::RefreshRow(long row, int mode, int index, const std::wstring& text, bool goFirst) {
  bool result = true;
  for (int col = 0; col < GetNumberCols(); ++col) result = ApplyEditedValue(col, row, mode, index, text, true);
  if (result && goFirst) GotoCell(m_firstColumn, row);
  // ApplyEditedValue may have left the flag false; without this the cursor would be locked
  // although no editor is open.
  m_editAccepted = true;
  return result;
}

bool CDwlayouterGrid::RowHasObject(long row) const { return RowKeyAt(row) != 0; }

// The key of a row's record sits in the parameter of its side heading cell, in column -1. 0 stands
// for no record, whether the row is out of range, the cell is missing or nothing is attached, so 0
// cannot serve as a real key.
int32_t CDwlayouterGrid::RowKeyAt(long row) const {
  if (row < 0 || row >= GetNumberRows()) return 0;
  const CUGCell* cell = PeekCell(-1, row);
  return cell ? static_cast<int32_t>(cell->GetParam()) : 0;
}

int32_t CDwlayouterGrid::FindDropListIndex(int col, long row, const std::wstring& text) const {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS || !IsDropListCell(CellInfoAt(col, row))) return -1;
  // The namespace must be written out: the member of the same name hides the free function that
  // does the search.
  return dw::layouter::FindDropListIndex(cell.GetLabelText(), text);
}

int32_t CDwlayouterGrid::GetDropListSel(int col, long row) const {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS || !IsDropListCell(CellInfoAt(col, row))) return -1;
  const std::vector<std::wstring> items = SplitDropListItems(cell.GetLabelText());
  // The text must match an item exactly; a cell showing something not in its list gives -1.
  const auto found = std::find(items.begin(), items.end(), cell.GetText());
  return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin());
}

// Shows the item and moves the list's own selection to it, but does not call SetDropListValue, so
// storing the value is left to the caller. An index outside the list returns -1 and changes
// nothing.
int32_t CDwlayouterGrid::SetDropListByIndex(int col, long row, int32_t index) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS || !IsDropListCell(CellInfoAt(col, row))) return -1;
  const std::vector<std::wstring> items = SplitDropListItems(cell.GetLabelText());
  if (index < 0 || index >= static_cast<int32_t>(items.size())) return -1;
  QuickSetText(col, row, items[index]);
  if (CUGCellType* type = GetCellType(cell.GetCellType())) type->SetCurSel(index);
  m_modified = true;
  return index;
}

bool CDwlayouterGrid::IsDropListIndexValid(int col, long row, int32_t index) const {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS || !IsDropListCell(CellInfoAt(col, row))) return false;
  return dw::layouter::IsDropListIndexValid(cell.GetLabelText(), index);
}

// Gives the grid column of a shown title, counting as OnSheetSetup does. Either output may be null
// when the caller does not need it.
bool CDwlayouterGrid::FindVisibleColumn(uint32_t titleId, int* index, XRCColumnDef* definition) const {
  int shown = 0;
  for (const XRCColumnDef& def : m_columns) {
    if (!def.IsShow()) continue;
    if (def.GetTitleResId() == titleId) {
      if (index) *index = shown;
      if (definition) *definition = def;
      return true;
    }
    ++shown;
  }
  return false;
}

bool CDwlayouterGrid::FindCell(const std::wstring& text, int* col, long* row, int endCol, long endRow,
                               bool next) const {
  const CGridSearchCells cells(*this);
  // The search works on copies, so the caller's position stays as it was when nothing is found.
  int32_t c = *col;
  int32_t r = static_cast<int32_t>(*row);
  if (!FindGridCell(cells, m_findOptions, text, c, r, endCol, static_cast<int32_t>(endRow), next)) return false;
  *col = c;
  *row = r;
  return true;
}

// Writes a replacement text into a cell. The text is read by the cell's kind, offered to the
// matching AcceptReplaced method and then stored through ApplyEditedValue, so it meets the same
// checks as typed input.
bool CDwlayouterGrid::SetCellValueFromText(int col, long row, const std::wstring& text) {
  const GridCellInfo cell = CellInfoAt(col, row);
  std::wstring value = text;
  std::optional<double> number;
  bool accepted = false;
  // Text, whole and real values go through an AcceptReplaced method; a choice only needs to be in
  // the list.
  switch (GetGridValueKind(cell)) {
    case GRID_VALUE_TEXT:
      accepted = AcceptReplacedText(col, row, text);
      break;
    case GRID_VALUE_WHOLE: {
      int32_t whole = 0;
      accepted = dw::ReadTypedInt(text, whole) && AcceptReplacedInt(col, row, whole);
      number = whole;
      break;
    }
    case GRID_VALUE_REAL: {
      double real = 0.0;
      std::wstring plain;
      // The text is first brought to plain digits and then converted; each step must succeed
      // before the next one runs.
      accepted = dw::ReadTypedNumber(text, false, plain) && zun_strtod(plain.c_str(), real) &&
                 AcceptReplacedDouble(col, row, real);
      number = real;
      // The cell later shows this form: with two decimals a replacement "1.5" appears as "1.50".
      value = GridRealText(real, cell.decimals);
      break;
    }
    case GRID_VALUE_CHOICE: {
      const int32_t index = FindDropListIndex(col, row, text);
      accepted = index >= 0;
      // ApplyEditedValue is called with index 0 below, so a choice travels as its position; the
      // item text is put back into the cell afterwards.
      value = std::to_wstring(index);
      break;
    }
    case GRID_VALUE_CHECK:
      // Check boxes have no text to replace.
      return false;
  }
  if (!accepted) return false;
  m_modified = true;
  if (ApplyEditedValue(col, row, 1, 0, value, true)) {
    if (GetGridValueKind(cell) == GRID_VALUE_CHOICE) QuickSetText(col, row, text);
    else if (number && GetGridValueKind(cell) == GRID_VALUE_REAL) QuickSetText(col, row, value);
    else QuickSetText(col, row, text);
    RedrawCell(col, row);
  }
  m_editAccepted = true;
  return true;
}

// Each hit is written by SetCellValueFromText, and a false from it tells the search that the cell
// was not changed. The cursor goes to the last cell written, except in a selection search, where
// moving it could disturb the selection.
GridReplaceAllResult CDwlayouterGrid::ReplaceAll(const std::wstring& text, const std::wstring& replacement) {
  const CGridSearchCells cells(*this);
  const GridReplaceAllResult result = ReplaceAllGridCells(
      cells, m_findOptions, text, replacement,
      [this](int32_t col, int32_t row, const std::wstring& replaced) { return SetCellValueFromText(col, row, replaced); });
  if (!m_findOptions.inSelection && result.written > 0) GotoCell(result.lastCol, result.lastRow);
  return result;
}

bool CDwlayouterGrid::CopyCellToClipboard() {
  if (!m_clipboard) return false;
  int col = GetCurrentCol();
  long row = GetCurrentRow();
  CDwlayouterGrid* self = this;
  // With a selection its first cell supplies type and value, otherwise the current cell does; the
  // text of the whole selection goes along separately.
  if (HasSelection()) self->EnumFirstSelected(&col, &row);
  GridCopiedCell copied;
  copied.info = CellInfoAt(col, row);
  copied.text = QuickGetText(col, row);
  copied.selectionText = CopySelectedText();
  if (IsDropListCell(copied.info)) copied.choice = GetDropListSel(col, row);
  const GridClipContent content = BuildCellClipboard(copied);
  // Copying an empty text cell empties the clipboard, so a later paste does not bring back older
  // content. For other kinds the clipboard is left alone.
  if (content.IsEmpty()) {
    if (GetGridValueKind(copied.info) == GRID_VALUE_TEXT) m_clipboard->Clear();
    return false;
  }
  if (!m_clipboard->SetBlocks(content.blocks, content.text ? &*content.text : nullptr)) return false;
  // The selection is dropped only after the clipboard took the data; a failed copy keeps it.
  ClearSelections();
  RedrawAll();
  return true;
}

// In row highlight mode whole records are copied by id, and rows without an object are left out;
// otherwise one cell is copied.
void CDwlayouterGrid::OnEditCopy() {
  SetPaintMode(false);
  if (IsHighlightRow() && m_clipboard) {
    std::vector<int32_t> ids;
    for (int32_t row : SelectedRows())
      if (const int32_t id = GetRowObjectId(row)) ids.push_back(id);
    const GridClipContent content = BuildRowsClipboard(ids, CopySelectedText());
    m_clipboard->SetBlocks(content.blocks, &*content.text);
  } else {
    CopyCellToClipboard();
  }
  SetPaintMode(true);
}

// Enumeration runs over cells, so a row selected across three columns comes up three times before
// DistinctSelectedRows. With nothing selected the current row stands in. The const_cast is needed
// because the enumeration methods are not const.
std::vector<int32_t> CDwlayouterGrid::SelectedRows() const {
  std::vector<int32_t> rows;
  auto* self = const_cast<CDwlayouterGrid*>(this);
  int col = 0;
  long row = 0;
  for (int ok = self->EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = self->EnumNextSelected(&col, &row))
    rows.push_back(static_cast<int32_t>(row));
  if (rows.empty() && GetCurrentRow() >= 0) rows.push_back(static_cast<int32_t>(GetCurrentRow()));
  return DistinctSelectedRows(rows);
}

// Reads the clipboard once, then pastes either a block of fields from a starting cell or one value
// into each selected cell. False means that there was nothing usable; true does not promise that
// every cell took its value.
bool CDwlayouterGrid::PasteFromClipboard() {
  if (!m_clipboard) return false;
  GridPastedValue value;
  const bool read = ReadPastedValue(
      [this](const std::string& format, std::string& bytes) { return m_clipboard->GetBlock(format, &bytes); },
      [this](std::wstring& text) { return m_clipboard->GetText(&text); }, value);
  if (!read) return false;
  const std::vector<std::wstring> lines = SplitPastedLines(value.text.empty() ? value.string : value.text);
  if (lines.empty()) return false;
  SetPaintMode(false);
  int startCol = GetCurrentCol();
  long startRow = GetCurrentRow();
  // A block starts at the first selected cell, or at the cursor when nothing is selected.
  if (HasSelection()) EnumFirstSelected(&startCol, &startRow);
  // Pastes into one cell. Cells that are not editable, values that do not convert and values
  // refused by the grid are passed over, so one bad cell does not stop the rest.
  auto apply = [this](int col, long row, const GridPastedValue& pasted) {
    if (!IsCellEditableAt(col, row)) return;
    GridPasteTarget target;
    target.info = CellInfoAt(col, row);
    CUGCell cell;
    GetCell(col, row, &cell);
    target.text = cell.GetText();
    target.items = cell.GetLabelText();
    zun_get_int(target.text.c_str(), target.number, true);
    const std::optional<GridPastedCellValue> converted = ConvertPastedValue(pasted, target);
    if (!converted) return;
    if (!ApplyEditedValue(col, row, 1, 0, converted->text, true)) {
      // Setting the flag again keeps a refused cell from locking the cursor after the paste.
      m_editAccepted = true;
      return;
    }
    // ApplyEditedValue stores the value but does not write the cell's text on this path, so the
    // display is updated here.
    if (IsDropListCell(target.info)) SetDropListByIndex(col, row, converted->number);
    else QuickSetText(col, row, converted->text);
    m_modified = true;
  };
  if (IsBlockPaste(lines)) {
    // The plan is given the grid's size as well as the start, and each planned field is treated as
    // plain text and converted for its own target cell.
    for (const GridPasteCell& cell :
         PlanPasteBlock(lines, startCol, static_cast<int32_t>(startRow), GetNumberCols(),
                        static_cast<int32_t>(GetNumberRows()))) {
      GridPastedValue field;
      field.kind = GRID_VALUE_TEXT;
      field.string = cell.field;
      apply(cell.col, cell.row, field);
    }
  } else {
    if (value.string.empty()) value.string = TrimGridText(lines[0]);
    bool any = false;
    int col = 0;
    long row = 0;
    for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
      apply(col, row, value);
      any = true;
    }
    // An empty enumeration means no selection, and the value goes into the current cell.
    if (!any) apply(GetCurrentCol(), GetCurrentRow(), value);
  }
  SetPaintMode(true);
  return true;
}

void CDwlayouterGrid::OnEditPaste() {
  PasteFromClipboard();
  ClearSelections();
}

// Clears in one of three ways: highlighted rows are deleted, a single cell opens its editor with
// the cleared text, and several cells are written directly.
void CDwlayouterGrid::OnEditClear() {
  SetPaintMode(false);
  if (IsHighlightRow()) {
    DeleteSelectedRows();
  } else {
    std::vector<std::pair<int, long>> cells;
    int col = 0;
    long row = 0;
    for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
      cells.emplace_back(col, row);
    if (cells.empty()) cells.emplace_back(GetCurrentCol(), GetCurrentRow());
    if (cells.size() == 1) {
      // The person still has to finish this edit, so the cleared value passes the normal
      // validation of OnEditFinish.
      const auto [c, r] = cells.front();
      if (CanClearCellAt(c, r)) {
        GotoCell(c, r);
        StartEditWithText(ClearedCellText(CellInfoAt(c, r)));
      }
    } else {
      int failures = 0;
      for (const auto& [c, r] : cells) {
        if (!CanClearCellAt(c, r)) continue;
        const std::wstring cleared = ClearedCellText(CellInfoAt(c, r));
        // With notify false there is no message box per cell; refusals are counted and reported
        // once after the loop.
        if (ApplyEditedValue(c, r, 1, 0, cleared, false)) QuickSetText(c, r, cleared);
        else ++failures;
      }
      if (failures > 0 && m_report) m_report(IDS_ITEMS_NOT_CLEARED);
    }
    ClearSelections();
  }
  m_editAccepted = true;
  SetPaintMode(true);
}

// Fills a row that has no record yet, the current one or a new one at the end, and returns the new
// record's key, or 0 when none was made.
int32_t CDwlayouterGrid::AddRowAt(bool append, int goCol) {
  const long target = append ? GetNumberRows() : GetCurrentRow();
  // The record in the row above is remembered as reference before CreateRowObject runs.
  if (target > 0) m_referenceRowObject = RowKeyAt(target - 1);
  if (!CanInsertRowAt(GetCurrentCol(), target, false)) return 0;
  ClearSelections();
  // The row is appended after the check, so a refusal leaves the grid unchanged.
  if (append) AppendRow();
  const int32_t key = CreateRowObject(GetCurrentCol(), target, false);
  if (key == 0) return 0;
  if (RefreshRow(target, 0, 0, {}, false)) {
    AttachRowObject(GetCurrentCol(), target, key, 0);
    if (goCol >= 0) GotoCell(goCol, target);
    RedrawRow(target);
  }
  m_modified = true;
  return key;
}

// Inserts a record above or below the current row. A current row without a record is filled by
// AddRowAt instead of adding another.
void CDwlayouterGrid::OnInsertRow(bool above) {
  const long current = GetCurrentRow();
  const int32_t currentKey = RowKeyAt(current);
  m_referenceRowObject = currentKey;
  // Read before the insertion, after which the current index may belong to the new row.
  const int32_t order = GetRowOrder(current);
  if (currentKey == 0) {
    AddRowAt(false, -1);
    return;
  }
  long position = above ? current : current + 1;
  if (!CanInsertRowAt(GetCurrentCol(), position, true)) return;
  ClearSelections();
  // Below the last row there is nothing to insert before, so a row is appended: with 4 rows and
  // the cursor on row 3, position 4 becomes the new last row.
  if (position >= GetNumberRows()) {
    AppendRow();
    position = GetNumberRows() - 1;
  } else {
    InsertRow(position);
  }
  const int32_t key = CreateRowObject(0, position, true);
  if (key == 0) return;
  if (m_orderColumn >= 0) {
    // The exception names the record whose number stays put: the new one when it goes above, the
    // current one when the new one goes below. That puts the two in the wanted order.
    ShiftRowOrders(order, +1, above ? key : currentKey);
    RedrawCol(m_orderColumn);
  }
  if (RefreshRow(position, 0, 0, {}, false)) {
    AttachRowObject(GetCurrentCol(), position, key, 0);
    ClearSelections();
    GotoCell(GetCurrentCol(), position);
    RedrawRow(position);
  }
  m_modified = true;
}

// The free function changes the records' orders and returns the rows it touched; the order column,
// if shown, is rewritten for those rows.
void CDwlayouterGrid::ShiftRowOrders(int32_t from, int32_t delta, int32_t exceptedKey) {
  CGridOrderRows rows(*this);
  for (int32_t row : dw::layouter::ShiftRowOrders(rows, from, delta, exceptedKey))
    if (m_orderColumn >= 0) QuickSetText(m_orderColumn, row, std::to_wstring(GetRowOrder(row)));
  m_modified = true;
}

void CDwlayouterGrid::DeleteSelectedRows() {
  if (!m_rowOperations) return;
  const long formerRow = GetCurrentRow();
  const std::vector<int32_t> rows = SelectedRows();
  bool deleted = false;
  // Goes from the last row up: with rows 2 and 5 selected, deleting 5 first leaves index 2 valid,
  // while the other way round 5 would have become 4.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const long row = *it;
    if (!CanDeleteRow(GetCurrentCol(), row)) continue;
    // The record goes before its grid row, because it is found by that row. The order it returns
    // closes the gap in the numbers; a negative one means there is nothing to shift.
    const int32_t order = DeleteRowObject(row);
    DeleteRow(row);
    AfterRowDeleted(GetCurrentCol(), row);
    deleted = true;
    if (order >= 0) ShiftRowOrders(order, -1, 0);
  }
  if (GetNumberRows() > 0 && deleted && m_orderColumn >= 0) RedrawCol(m_orderColumn);
  ClearSelections();
  const int32_t lowest = rows.empty() ? 0 : rows.front();
  // The cursor row is worked out from the former row, the lowest selected row and the number of
  // rows left.
  GotoCell(GetCurrentCol(), CursorRowAfterDelete(static_cast<int32_t>(formerRow), lowest,
                                                 static_cast<int32_t>(GetNumberRows())));
  if (deleted) m_modified = true;
}

bool CDwlayouterGrid::RowsProcessable() const {
  const std::vector<int32_t> rows = SelectedRows();
  // all_of is true for an empty list, so no rows must be answered separately.
  if (rows.empty()) return false;
  return std::all_of(rows.begin(), rows.end(), [this](int32_t row) { return IsRowProcessable(row); });
}

// The target is written only when the move is possible; otherwise the caller's variable keeps its
// value.
bool CDwlayouterGrid::GetLineMoveTarget(int32_t kind, long* target) const {
  int32_t to = 0;
  if (!dw::layouter::GetLineMoveTarget(m_lineMove, kind, static_cast<int32_t>(GetCurrentRow()),
                                       static_cast<int32_t>(GetNumberRows()), to))
    return false;
  *target = to;
  return true;
}

// Moves the current row in the data source, renumbers if needed, then refreshes the row at the old
// and the new place and follows it with the cursor.
void CDwlayouterGrid::OnLineMove(int32_t kind) {
  SetPaintMode(false);
  long target = 0;
  if (!GetLineMoveTarget(kind, &target)) {
    // This early return must switch painting on again, or the grid would stay frozen.
    SetPaintMode(true);
    return;
  }
  const long row = GetCurrentRow();
  CUGMem* source = GetDataSource(GetDefDataSourceIndex());
  const bool up = kind == LINE_MOVE_UP || kind == LINE_MOVE_TOP;
  // Upward moves put the row before the target and downward ones after it, so in both cases it
  // ends up at the target index.
  if (source) {
    if (up) source->MoveRowBefore(row, target);
    else source->MoveRowAfter(row, target);
  }
  // Row positions stand for the order numbers only while the grid is sorted by that column; under
  // another sort a move leaves the numbers alone.
  if (m_orderColumn >= 0 && m_orderColumn == m_sortColumn) {
    const auto [start, forwards] = RenumberStartOfMove(kind, static_cast<int32_t>(row), static_cast<int32_t>(target));
    RenumberOrderColumn(start, forwards);
  }
  RefreshRow(row, 0, 0, {}, false);
  RefreshRow(target, 0, 0, {}, false);
  GotoCell(GetCurrentCol(), target);
  ClearSelections();
  m_modified = true;
  SetPaintMode(true);
}

void CDwlayouterGrid::RenumberOrderColumn(long start, bool forwards) {
  if (m_orderColumn < 0) return;
  // The numbers shown are the records' orders, so a move reaches the records it reorders.
  for (const auto& [row, number] : dw::layouter::RenumberOrderColumn(static_cast<int32_t>(GetNumberRows()),
                                                                     static_cast<int32_t>(start), forwards, m_sortMode)) {
    // The record and the cell get the same number together, so the display does not drift from the
    // data.
    SetRowOrder(row, number);
    QuickSetText(m_orderColumn, row, std::to_wstring(number));
  }
  m_modified = true;
}

}  // namespace dw::layouter
