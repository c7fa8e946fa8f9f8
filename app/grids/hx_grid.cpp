// The main program's grid base: a row's object, the editing rules, how a typed value reaches the
// object, row creation.
#include "app/grids/hx_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid_menu.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/number_text.h"

namespace dw {

namespace {

// Turns what a user types, picks or clicks in a cell into a setter call for the row's object.
// OnSetup and then OnSheetSetup prepare the grid, with painting off in between. OnEditFinish
// passes typed text to ApplyEditedValue, which reads it by cell type and calls a SetCell method;
// list, check box and spin clicks reach such setters through OnCellTypeNotify. The shared flag
// m_editAccepted carries the verdict: while it is false, OnCanMove and OnCanViewMove hold the
// cursor. A new row passes CanCreateRow, then gets its column defaults, then its object.
constexpr int kHxMaxExtent = 1024;
constexpr std::uint32_t kHxHeadingBack = 0x00E0E0E0;  // RGB(224,224,224)
constexpr int kHxHeadingBitmapResource = 609;
// Sub-menus of the grid popup menu resource that every grid's menu starts from.
constexpr int kHxMenuRowMoves = 1;
constexpr int kHxMenuInsertRow = 2;
constexpr int kHxMenuNoRowMoves = 7;
constexpr int kHxMenuSeparatorAddRow = 31;
constexpr int kHxMenuAddRow = 32;
constexpr int kHxMenuInsertRowAtCursor = 33;

// One character above 127 discards the whole text, not just that character, so digits around it
// cannot join into a different number.
std::string HxNarrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    if (c > 127) return "\x01";  // never a number
    out.push_back(static_cast<char>(c));
  }
  return out;
}

std::wstring HxTrim(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n");
  // A text of blanks alone must leave here: first is npos then and the length below would be
  // meaningless. For " 12" and a tab, first is 1 and the last is 2, so two characters are kept.
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// The leading integer of a text (0 when there is none).
long HxLeadingInt(const std::wstring& text) {
  const std::string s = HxNarrow(HxTrim(text));
  long value = 0;
  // from_chars leaves value untouched when it fails, so the 0 set above is the answer for "abc"
  // and for a number too large for a long. "12abc" gives 12, "-3" gives -3.
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

// One default-made settings object, shared by the grids that were given none. Settings() returns a
// reference to it, so it has to outlive them.
const shell::CHxSettings& HxDefaultSettings() {
  static const shell::CHxSettings settings;
  return settings;
}

}  // namespace

CHxGrid::CHxGrid() : m_editor(this) {}

// Takes back the sources that OnSetup recorded in m_sheetSources; a source added elsewhere is not
// in that map and is not removed here.
CHxGrid::~CHxGrid() {
  for (auto& [sheet, index] : m_sheetSources) RemoveDataSource(index);
}

const shell::CHxSettings& CHxGrid::Settings() const { return m_settings ? *m_settings : HxDefaultSettings(); }

int CHxGrid::GetDataSourceOfSheet(int sheet) const {
  auto it = m_sheetSources.find(sheet);
  return it == m_sheetSources.end() ? -1 : it->second;
}

// ---- Setup

void CHxGrid::OnSetup() {
  // Painting stays off until OnSheetSetup turns it on again, so the half-prepared grid is not
  // drawn.
  SetPaintMode(false);
  m_setupComplete = false;
  m_lastRowObject = nullptr;
  const int current = GetSheetNumber();
  for (int sheet = 0; sheet < GetNumberSheets(); ++sheet) {
    if (m_sheetSources.count(sheet)) continue;  // a repeated setup adds none
    // SetDefDataSource works on the sheet selected at the time, so each sheet is selected in turn
    // and the former one is restored after the loop.
    SetSheetNumber(sheet);
    const int index = AddDataSource(std::make_unique<CUGMem>());
    SetDefDataSource(index);
    m_sheetSources[sheet] = index;
  }
  SetSheetNumber(current);
  // The format, bitmap, cell type and fonts are registered only while their ids still have the
  // starting value; a repeated setup reuses them.
  if (m_clipboardFormatId == 0) m_clipboardFormatId = UGRegisterClipboardFormat(m_clipboardFormat);
  if (m_headingBitmap < 0) m_headingBitmap = AddBitmap(kHxHeadingBitmapResource);
  SetNewEditClass(&m_editor);
  if (m_dropListType < 0) m_dropListType = AddCellType(&m_dropList);
  SetVScrollMode(1);
  SetHScrollMode(1);
  SetNumberRows(1);
  SetTH_NumberRows(1);
  SetSH_NumberCols(1);
  SetUserSizingMode(1);
  SetTabBackColor(kUGSysAppWorkspace);
  // Mode 0 moves right after an edit and mode 1 moves down; another value leaves the editor's
  // direction as it was. GetNextEditCell reads this direction.
  const int moveMode = Settings().m_nCellMoveMode;
  if (moveMode == 0) m_editor.SetCursorDir(UG_EDIT_RIGHT);
  else if (moveMode == 1) m_editor.SetCursorDir(UG_EDIT_DOWN);
  // Without master mode rows can be neither added, inserted nor deleted. This has to come before
  // the popup menu is built below, where CanInsertRow and CanAddRow are asked. The flags are only
  // cleared here, never set again.
  if (!Settings().m_bMasterMode) {
    m_addRowOnEnter = m_addRowAllowed = m_insertRowAllowed = m_insertAtCursorAllowed = false;
    m_rowDeleteAllowed = false;
  }
  SetCurrentCellMode(3);
  // The defaults are read, changed and written back, so the properties not named here keep their
  // values.
  CUGCell cell;
  GetGridDefault(&cell);
  cell.SetHTextColor(Settings().m_clrGridHiText);
  cell.SetHBackColor(Settings().m_clrGridHiBk);
  SetGridDefault(&cell);
  GetHeadingDefault(&cell);
  cell.SetBackColor(kHxHeadingBack);
  SetHeadingDefault(&cell);
  EnableCellOverLap(false);
  EnableJoins(false);
  SetBallisticMode(3);
  SetBallisticDelay(100);
  SetBallisticKeyMode(20);
  // Emptied first, since AddPopupMenuItems appends and a repeated setup would double the items.
  EmptyMenu();
  AddPopupMenuItems(m_rowMovesAllowed ? kHxMenuRowMoves : kHxMenuNoRowMoves);
  // Inserting at the cursor is offered only when plain inserting is not. The add-row item follows
  // an insert item as sub-menu 32; standing alone it comes from sub-menu 31 instead.
  if (CanInsertRow()) {
    AddPopupMenuItems(kHxMenuInsertRow);
    if (CanAddRow()) AddPopupMenuItems(kHxMenuAddRow);
  } else if (CanInsertRowAtCursor()) {
    AddPopupMenuItems(kHxMenuInsertRowAtCursor);
    if (CanAddRow()) AddPopupMenuItems(kHxMenuAddRow);
  } else if (CanAddRow()) {
    AddPopupMenuItems(kHxMenuSeparatorAddRow);
  }
  EnablePopupMenu(true);
  const auto& s = Settings();
  // The setting may be negative; only its size counts, so -12 and 12 give the same height.
  const int height = std::abs(s.m_nGridFontSize);
  if (m_normalFont < 0) m_normalFont = AddFont(s.m_strGridFontName, height, 400, s.m_nGridFontCharset);
  if (m_boldFont < 0) m_boldFont = AddFont(s.m_strGridFontName, height, 700, s.m_nGridFontCharset);
  SetDefFont(m_normalFont);
  SetHorizontalMargin(8);
  SetVerticalMargin(4);
  // The total width is set first, then each heading column from -1 outwards until SetSH_ColWidth
  // refuses one. With two heading columns the total is 56, columns -1 and -2 get 28 each, and the
  // refusal of -3 ends the loop. The top heading's rows follow the same scheme.
  if (SetSH_Width(28 * GetSH_NumberCols()) == UG_SUCCESS)
    for (int col = -1; SetSH_ColWidth(col, 28) == UG_SUCCESS; --col) {}
  if (SetTH_Height(32 * GetTH_NumberRows()) == UG_SUCCESS)
    for (int row = -1; SetTH_RowHeight(row, 32) == UG_SUCCESS; --row) {}
  SetDefColWidth(96);
  SetDefRowHeight(28);
  SetSortArrowStyle(2);
  SetMultiSelectMode(1);
  SetDoubleBufferMode(1);
}

void CHxGrid::OnSheetSetup(int /*sheet*/) {
  if (m_rowNumberColumn >= 0) {
    // The limits are set before the width is written back, so that the present width is subject to
    // them.
    SetColMinWidth(m_rowNumberColumn, 30);
    SetColMaxWidth(m_rowNumberColumn, 60);
    SetColWidth(m_rowNumberColumn, GetColWidth(m_rowNumberColumn));
    // Held at 60 at most, unless its heading and the sort arrow need more (the sort column's
    // heading is fitted so).
    SetSortColumn(m_rowNumberColumn, 1, true);
  }
  // Setup ends here. m_modified is cleared after the sort above, so nothing done during setup
  // counts as a change by the user.
  m_setupComplete = true;
  m_modified = false;
  AdjustComponentSizes();
  SetPaintMode(true);
}

// ---- Editability and value kinds

bool CHxGrid::IsCellEditable(const CUGCell& cell) {
  // The cell may use a type registered by the grid, such as m_dropList, so the base type is
  // compared rather than the type id itself.
  const int type = BaseCellType(cell.GetCellType());
  if (type == UGCT_DROPLIST) return true;  // whatever its read-only flag
  if (cell.GetReadOnly()) return false;
  return type == UGCT_NORMAL || type == UGCT_CHECKBOX || type == UGCT_SPIN || type == UGCT_BUTTON2 ||
         type == UGCT_INTEGER_EDIT;
}

bool CHxGrid::IsCellEditableAt(int col, long row) {
  CUGCell cell;
  // A cell that cannot be read counts as not editable.
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  return IsCellEditable(cell);
}

bool CHxGrid::CanProcessRows(const std::vector<long>& rows) {
  // Needed because all_of is true for an empty range: without it, no selected rows would count as
  // rows that can be processed.
  if (rows.empty()) return false;
  return std::all_of(rows.begin(), rows.end(), [&](long r) { return IsRowProcessable(r); });
}

// The cell type decides first; only a normal cell is judged by its data type. A UGCELLDATA_NUMBER
// cell with 0 decimals is an integer, with 2 decimals a real. Whatever matches no case is text.
int CHxGrid::GetCellValueKind(const CUGCell& cell) const {
  const int type = BaseCellType(cell.GetCellType());
  if (type == UGCT_DROPLIST) return kHxValueList;
  if (type == UGCT_CHECKBOX) return kHxValueCheck;
  if (type == UGCT_SPIN || type == UGCT_INTEGER_EDIT) return kHxValueInt;
  if (type == UGCT_NORMAL) {
    const int data = cell.GetDataType();
    const bool decimals = cell.GetNumberDecimals() > 0;
    if ((data == UGCELLDATA_NUMBER && !decimals) || data == UGCELLDATA_INTEGER || data == UGCELLDATA_LONG)
      return kHxValueInt;
    if ((data == UGCELLDATA_NUMBER && decimals) || data == UGCELLDATA_REAL) return kHxValueReal;
  }
  return kHxValueText;
}

// *real is written even when the result is false, so a caller must look at the result first.
bool CHxGrid::IsNumericCell(const CUGCell& cell, bool* real) const {
  const int data = cell.GetDataType();
  *real = data == UGCELLDATA_REAL || (data == UGCELLDATA_NUMBER && cell.GetNumberDecimals() > 0);
  return data == UGCELLDATA_NUMBER || data == UGCELLDATA_INTEGER || data == UGCELLDATA_REAL;
}

// ---- Drop lists

int CHxGrid::FindDropListIndex(int col, long row, const std::wstring& text) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS || BaseCellType(cell.GetCellType()) != UGCT_DROPLIST) return -1;
  const std::wstring& label = cell.GetLabelText();
  // Each list entry ends with a line feed: "A\nB\n" holds A at 0 and B at 1. Characters after the
  // last line feed are no entry. The whole entry must match, and of equal entries the first wins.
  int index = 0;
  for (std::size_t start = 0, end; (end = label.find(L'\n', start)) != std::wstring::npos; start = end + 1, ++index)
    if (label.compare(start, end - start, text) == 0) return index;
  return -1;
}

int CHxGrid::GetDropListSel(int col, long row) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return -1;
  // The selection is read from the cell type object, not from the cell, so it is meaningful right
  // after a choice in this cell, as in OnCellTypeNotify.
  if (CUGCellType* type = GetCellType(cell.GetCellType()); type && type->GetBaseType() == UGCT_DROPLIST)
    return type->GetCurSel();
  return -1;
}

int CHxGrid::SetDropListByText(int col, long row, const std::wstring& text) {
  // A text that is not in the list is turned away before anything is written, so the cell keeps
  // its value.
  const int index = FindDropListIndex(col, row, text);
  if (index < 0) return -1;
  QuickSetText(col, row, text);
  CUGCell cell;
  GetCell(col, row, &cell);
  if (CUGCellType* type = GetCellType(cell.GetCellType())) type->SetCurSel(index);
  MarkModified();
  return index;
}

int CHxGrid::SetDropListByIndex(int col, long row, int index) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS || BaseCellType(cell.GetCellType()) != UGCT_DROPLIST) return -1;
  const std::wstring& label = cell.GetLabelText();
  if (label.empty() || index < 0) return -1;
  std::size_t start = 0;
  // Steps over one entry per turn. In "A\nB\nC\n" index 1 moves start from 0 to 2 and end is 3,
  // which gives B. Index 3 brings start to 6, where no line feed follows, and the result is -1
  // with the cell unchanged.
  for (int i = 0; i < index; ++i) {
    start = label.find(L'\n', start);
    if (start == std::wstring::npos) return -1;
    ++start;
  }
  const std::size_t end = label.find(L'\n', start);
  if (end == std::wstring::npos) return -1;
  QuickSetText(col, row, label.substr(start, end - start));
  MarkModified();
  CUGCellType* type = GetCellType(cell.GetCellType());
  return type ? type->SetCurSel(index) : index;
}

bool CHxGrid::IsDropListIndexValid(int col, long row, int index) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  // The last index is the number of line feeds less one: "A\nB\n" gives 1, so index 2 is refused.
  // A list without entries gives -1 and refuses every index.
  const int last = static_cast<int>(std::count(cell.GetLabelText().begin(), cell.GetLabelText().end(), L'\n')) - 1;
  return !(last < 0 || last < index);
}

// ---- Editing

bool CHxGrid::GetNextEditCell(int col, long row, int* outCol, long* outRow) {
  *outCol = col;
  *outRow = row;
  // After a refused value the outputs stay on the starting cell, which keeps the cursor on it.
  if (!m_editAccepted) return true;
  int c = col;
  long r = row;
  const int result = m_editor.GetNextCell(m_editor.GetCursorDir(), &c, &r, m_firstEditCol, m_firstEditRow);
  *outCol = c;
  *outRow = r;
  if (result == UG_NEXTCELL_PAST_LAST_ROW) {
    // Past the last row, the target is the row count taken before AddRow appends: with rows 0 to 4
    // it is 5, the index of the new row. If Enter may not add rows, the cursor returns to the
    // starting cell.
    if (CanAddRowOnEnter()) {
      *outRow = GetNumberRows();
      AddRow();
    } else {
      *outCol = col;
      *outRow = row;
    }
  }
  return true;
}

void CHxGrid::OnCharDown(wchar_t* vcKey, bool /*processed*/) {
  // Key combinations with Ctrl or Alt, and Esc (27), are left to others; they must not start an
  // edit.
  if (CtrlDown() || AltDown() || *vcKey == 27) return;
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  if (UGTypedCharacter(*vcKey)) {
    CUGCell cell, def;
    if (GetCell(col, row, &cell) != UG_SUCCESS) return;
    GetColDefault(col, &def);
    const int type = BaseCellType(cell.GetCellType());
    // The column default can lock a column even where the cell itself is not read-only. Drop lists
    // and check boxes are not opened by typing.
    if (!cell.GetReadOnly() && !def.GetReadOnly() && (type == UGCT_NORMAL || type == UGCT_SPIN || type == UGCT_BUTTON2)) {
      // The key that starts the edit is the editor's first character, whatever it is: a
      // number cell reads the whole text when the edit ends.
      StartEdit(*vcKey);
    }
    return;
  }
  // Enter moves on as after an edit and may add a row on the way; with Shift it does nothing here.
  if (*vcKey == L'\r' && !ShiftDown()) {
    int c;
    long r;
    GetNextEditCell(col, row, &c, &r);
    GotoCell(c, r);
  }
}

// Every key goes into the editor, in number cells too: a key refused while typing would let
// the digits around it join into another number ("12,5" would become 125). The whole text is
// read when the edit ends, and refused whole when it is no number.
int CHxGrid::OnEditVerify(int, long, CGridEdit*, wchar_t*) { return m_editAccepted = true; }

// The heading row next to the cells (-1) names the column; if it is empty, the row above it (-2)
// does.
std::wstring CHxGrid::ColumnHeadingText(int col) {
  std::wstring heading = QuickGetText(col, -1);
  if (heading.empty()) heading = QuickGetText(col, -2);
  return heading;
}

int CHxGrid::OnEditStart(int, long, CGridEdit**) {
  // Clears a refusal left by an earlier value, so that the new edit starts with a free cursor.
  m_editAccepted = true;
  return true;
}

int CHxGrid::OnEditFinish(int col, long row, CGridEdit*, const std::wstring& text, bool cancelled) {
  // A cancelled edit stores nothing and counts as accepted; otherwise the cursor would stay held
  // on a value that was given up.
  if (cancelled) return m_editAccepted = true;
  if (!ApplyEditedValue(col, row, 1, true, text, true)) return false;
  // The row shows what its object now holds, in the columns' digits: the value as stored (a
  // setter may round, limit or refuse part of it) and whatever the setter changed beside it.
  ShowRowFromObject(row);
  return true;
}

// A typed text that is no number is refused with a beep and named in the message pane; the
// editor stays open on it.
void CHxGrid::ReportNotANumber(int col, const std::wstring& text) {
  GetMessageOutput().Beep();
  GetMessageOutput().ShowMessage(
      InsertMessageArgs(LoadGridString(IDS_GRID_NOT_A_NUMBER), ColumnHeadingText(col).c_str(), text.c_str()));
}

std::wstring CHxGrid::BelowLeastText(int col, double least) {
  CUGCell cell;
  GetCell(col, 0, &cell);
  // The digits come from the column's cell in row 0, limited to 0 to 6. A whole least value is
  // shown without decimals: 1.0 reads "1", while 0.05 in a column of 2 decimals reads "0.05".
  const int decimals = std::max(0, std::min(cell.GetNumberDecimals(), 6));
  return InsertMessageArgs(LoadGridString(IDS_GRID_BELOW_LEAST), ColumnHeadingText(col).c_str(),
                           FormatFixedW(least, least == std::floor(least) ? 0 : decimals).c_str());
}

void CHxGrid::ShowRowFromObject(long row) {
  if (row < 0 || row >= GetNumberRows() || !RowHasObject(row)) return;
  for (int c = 0; c < GetNumberCols(); ++c) UpdateCellValue(c, row, false);
  RedrawRow(row);
}

// A refused value holds the cursor, and a drag over the grid ends on it.
int CHxGrid::OnCanMove(int, long, int, long) {
  if (!m_editAccepted) ReleaseMouseCapture();
  return m_editAccepted;
}
void CHxGrid::OnClickingAway(int, long, int, long) {
  // A click elsewhere gives up the refused value. The flag is reset even with no editor open,
  // because OnCellTypeNotify can refuse a list choice or a spin click without one.
  if (m_editAccepted) return;
  if (IsEditing()) CancelEdit();
  m_editAccepted = true;
}
int CHxGrid::OnCanViewMove(int, long, int, long) {
  if (!m_editAccepted) ReleaseMouseCapture();
  return m_editAccepted;
}

// Kind 1 stores the text in the row's object through the setter for the cell's type; any other
// kind only brings the cell up to date from the object. With interactive false, an unreadable
// number is refused without beep or message.
bool CHxGrid::ApplyEditedValue(int col, long row, int kind, bool byText, const std::wstring& text, bool interactive) {
  if (kind != 1) return UpdateCellValue(col, row, byText);
  // Refused until a setter agrees, so the early return below also counts as a refusal.
  m_editAccepted = false;
  // Keeps the entered text in m_enteredText while the setters run; the destructor clears it on
  // every way out, so no later call finds an old text there.
  struct Entered {
    std::wstring& text;
    Entered(std::wstring& kept, const std::wstring& entered) : text(kept) { text = entered; }
    ~Entered() { text.clear(); }
  } entered(m_enteredText, text);
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  bool real = false;
  const bool numeric = IsNumericCell(cell, &real);
  bool ok = false;
  switch (BaseCellType(cell.GetCellType())) {
    // With byText the text is the entry itself; without it the text holds the entry's index as
    // digits.
    case UGCT_DROPLIST:
      ok = byText ? SetCellText(col, row, text, interactive)
                  : SetCellListIndex(col, row, static_cast<int>(HxLeadingInt(text)), interactive);
      break;
    case UGCT_CHECKBOX:
      ok = SetCellCheck(col, row, HxLeadingInt(text) != 0, interactive);
      break;
    case UGCT_SPIN: {
      // A typed count is read whole, as in any number cell ("1,5" is no count, neither 15 nor
      // 1), and the grid's spin rule is handed it in plain digits.
      std::wstring plain;
      // An empty plain text is refused for a count, whereas the real-number case below lets it
      // stand for 0.
      const bool parsed = dw::ReadTypedNumber(text, true, plain) && !plain.empty();
      if (!parsed && interactive) ReportNotANumber(col, text);
      // The third argument names the action: 2 a typed value, 0 a step up and 1 a step down, as
      // OnCellTypeNotify passes them.
      ok = parsed && SetCellSpin(col, row, 2, plain, interactive);
      break;
    }
    case UGCT_NORMAL:
      if (numeric && !real) {
        int32_t value = 0;
        const bool parsed = dw::ReadTypedInt(text, value);
        if (!parsed && interactive) ReportNotANumber(col, text);
        ok = parsed && SetCellInt(col, row, value, interactive);
      } else if (numeric) {
        std::wstring plain;
        double value = 0;
        bool valid = dw::ReadTypedNumber(text, false, plain);
        if (valid && !plain.empty()) {
          const std::string s = HxNarrow(plain);
          // The whole text must be used up. In fixed format "1e5" stops at the e and is refused,
          // as are values that are infinite or not a number.
          auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
          valid = r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(value);
        }
        // Rounded to the cell's decimals before the range check, so the stored value is the one
        // tested: with 2 decimals and a least value of 0.05, 0.046 becomes 0.05 and passes.
        // Negative decimals mean no rounding.
        if (valid && cell.GetNumberDecimals() >= 0) {
          const double scale = std::pow(10.0, cell.GetNumberDecimals());
          value = std::round(value * scale) / scale;
        }
        if (!valid && interactive) ReportNotANumber(col, text);
        // For an unreadable text the least value is minus infinity, so the user gets one message
        // and not a second one about the range.
        const double least = valid ? LeastValueOfColumn(col) : -HUGE_VAL;
        const bool inRange = !(value < least);
        if (valid && !inRange) {
          // Kept even when not interactive, so that the reason for the refusal is still at hand
          // without a message.
          m_refusalText = BelowLeastText(col, least);
          if (interactive) {
            GetMessageOutput().Beep();
            GetMessageOutput().ShowMessage(m_refusalText);
          }
        }
        ok = valid && inRange && SetCellDouble(col, row, value, interactive);
      } else if (cell.GetDataType() == UGCELLDATA_STRING) {
        ok = SetCellText(col, row, text, interactive);
      } else {
        ok = true;
      }
      break;
    default:
      ok = true;  // other cell types take no value of their own
      break;
  }
  // The setter's verdict decides whether the cursor may leave the cell, and only a stored value
  // marks the grid modified.
  m_editAccepted = ok;
  if (ok) MarkModified();
  return ok;
}

int CHxGrid::OnCellTypeNotify(long /*id*/, int col, long row, long msg, long param) {
  // A row without an object has nothing to store into; leaving before the flag is touched keeps
  // the cursor free.
  if (!RowHasObject(row)) return false;
  m_editAccepted = false;
  CUGCell cell;
  GetCell(col, row, &cell);
  const int type = BaseCellType(cell.GetCellType());
  bool ok;
  // The chosen index is asked from the list itself, while a check box brings its new state in
  // param. Other messages end without a setter call.
  if (type == UGCT_DROPLIST && msg == UGCT_DROPLISTSELECT) ok = SetCellListIndex(col, row, GetDropListSel(col, row), true);
  else if (type == UGCT_CHECKBOX && msg == UGCT_CHECKBOXSET) ok = SetCellCheck(col, row, param != 0, true);
  else if (type == UGCT_SPIN && msg == UGCT_SPINBUTTONUP) ok = SetCellSpin(col, row, 0, {}, true);
  else if (type == UGCT_SPIN && msg == UGCT_SPINBUTTONDOWN) ok = SetCellSpin(col, row, 1, {}, true);
  else return false;
  m_editAccepted = ok;
  if (ok) MarkModified();
  return ok;
}

std::uint32_t CHxGrid::OnGetDefBackColor(int section) {
  return section >= UG_GRID && section <= UG_SIDEHEADING ? kUGSysAppWorkspace : CUGCtrl::OnGetDefBackColor(section);
}

// ---- Popup menu

namespace {
// One pointer for all grids of the program, not owned: the resource must live as long as it is
// set. While it is null, the menu for the interface language is used.
const CHxGrid::MenuResource* g_hxMenuResource = nullptr;
}  // namespace

void CHxGrid::SetMenuResource(const MenuResource* resource) { g_hxMenuResource = resource; }

void CHxGrid::AddPopupMenuItems(int subMenu) {
  const MenuResource& resource = g_hxMenuResource ? *g_hxMenuResource : HxGridMenuResource(GetUiLanguage());
  // An index outside the resource adds nothing, so a shorter menu resource is allowed.
  if (subMenu < 0 || subMenu >= static_cast<int>(resource.size())) return;
  for (const UGMenuItem& item : resource[subMenu]) AddMenuItem(item);
}

void CHxGrid::ReplacePopupMenu(int subMenu) {
  EmptyMenu();
  AddPopupMenuItems(subMenu);
}

// ---- Clipboard

std::vector<std::int32_t> CHxGrid::GetClipboardIds() { return ReadClipboardIdBlock(true); }

bool CHxGrid::ClearClipboardIfHolds(std::int32_t id) {
  // Every id of the block counts here: the object named may be gone already.
  const std::vector<std::int32_t> words = ReadClipboardIdBlock(false);
  // The first word of the block is no object id and is passed over, so a block needs two words to
  // name an object. A single match clears the clipboard whole, with the other ids in it.
  if (words.size() < 2 || std::find(words.begin() + 1, words.end(), id) == words.end()) return false;
  return m_clipboard->Clear();
}

// ---- Rows

CUGCell::Param CHxGrid::GetCellParam(int col, long row) const {
  // Read in place: row lookups call this once per row, and a copied cell costs its strings.
  const CUGCell* cell = PeekCell(col, row);
  // 0 stands both for a missing cell and for a parameter of 0, so FindRowByParam with 0 may stop
  // at a row that has no cell there.
  return cell ? cell->GetParam() : 0;
}

long CHxGrid::FindRowByParam(CUGCell::Param value, int col) const {
  for (long r = 0; r < GetNumberRows(); ++r)
    if (GetCellParam(col, r) == value) return r;
  return -1;
}

// Replaces each cell of the row whole, text and parameter included; it therefore has to run before
// the new object's values are written.
void CHxGrid::ApplyColDefaultsToRow(long row) {
  for (int c = 0; c < GetNumberCols(); ++c) {
    CUGCell def;
    GetColDefault(c, &def);
    SetCell(c, row, &def);
  }
}

void* CHxGrid::InsertRowAt(long row) {
  // Asked before the grid is touched, so a refusal leaves rows and selection as they were.
  if (!CanCreateRow(GetCurrentCol(), row, true)) return nullptr;
  ClearSelections();
  long position = row;
  // A row at or past the end is appended: with 5 rows, asking for row 9 gives position 5.
  if (row >= GetNumberRows()) {
    AppendRow();
    position = GetNumberRows() - 1;
  } else {
    InsertRow(row);
  }
  ApplyColDefaultsToRow(position);
  return CreateRowObject(0, position, true);
}

void* CHxGrid::AddObjectRow(bool atEnd, int gotoCol) {
  const long position = atEnd ? GetNumberRows() : GetCurrentRow();
  // Remembers the object of the row above before the new row exists; at position 0 the former
  // value stays.
  if (position > 0) m_lastRowObject = GetRowObject(position - 1);
  const int col = GetCurrentCol();
  if (!CanCreateRow(col, position, false)) return nullptr;
  ClearSelections();
  if (atEnd) AppendRow();
  ApplyColDefaultsToRow(position);
  void* object = CreateRowObject(col, position, false);
  if (!object) return nullptr;
  // OnRowCreated and the cursor move wait until every column has been refreshed without a refusal.
  if (RefreshRow(position)) {
    OnRowCreated(col, position, object, 0);
    if (gotoCol >= 0) GotoCell(gotoCol, position);
    RedrawRow(position);
  }
  MarkModified();
  return object;
}

void CHxGrid::AddRow() {
  // Either permission is enough, since GetNextEditCell also comes here when only Enter may add
  // rows.
  if (CanAddRow() || CanAddRowOnEnter()) AddObjectRow(true, m_firstEditCol);
}

bool CHxGrid::RefreshRow(long row, int kind, bool byText, const std::wstring& text, bool go) {
  bool result = true;
  for (int c = 0; c < GetNumberCols(); ++c) {
    // Columns go from left to right and the first refusal ends the pass: the columns after it are
    // not touched and the cursor does not move.
    result = ApplyEditedValue(c, row, kind, byText, text, true);
    if (!result) return false;
  }
  if (go) {
    GotoCell(m_firstEditCol, row);
  }
  return result;
}

void CHxGrid::RenumberRowNumberColumn(long firstRow, bool downward) {
  if (m_rowNumberColumn < 0) return;
  const long rows = GetNumberRows();
  const long start = firstRow < 0 ? 0 : firstRow;
  auto write = [&](long r) {
    // In a descending sort the numbers run backwards: of 5 rows, row 0 gets 5 and row 4 gets 1.
    // The cell shows the number only if SetRowOrder took it.
    const long number = m_sortState == 2 ? rows - r : r + 1;
    if (SetRowOrder(r, static_cast<int>(number))) QuickSetNumber(m_rowNumberColumn, r, static_cast<double>(number));
  };
  if (downward)
    for (long r = start; r < rows; ++r) write(r);
  else
    for (long r = std::min(start, rows - 1); r >= 0; --r) write(r);
  MarkModified();
}

void CHxGrid::ShiftRowOrders(int lowestOrder, int delta, const void* skip) {
  for (long r = 0; r < GetNumberRows(); ++r) {
    const int order = GetRowOrder(r);
    // Orders from lowestOrder up move by delta. With 3 and 1, the orders 1 to 5 become 1, 2, 4, 5,
    // 6, which frees 3; the object in skip keeps its own order.
    if (order < lowestOrder) continue;
    if (skip && GetRowObject(r) == skip) continue;
    if (SetRowOrder(r, order + delta) && m_rowNumberColumn >= 0)
      QuickSetNumber(m_rowNumberColumn, r, static_cast<double>(order + delta));
  }
  MarkModified();
}

// ---- Sorting, colours, digits

void CHxGrid::SetSortColumn(int col, int state, bool sortNow) {
  if (col < 0) return;
  m_sortColumn = col;
  m_sortState = state;
  // State 0 takes the arrow off the heading and leaves the rows in their present order.
  if (state == 0) {
    QuickSetCellType(col, -1, UGCT_NORMAL);
    return;
  }
  QuickSetCellType(col, -1, UGCT_SORTARROW);
  QuickSetCellTypeEx(col, -1, state == 1 ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN);
  // Fitted after the arrow is set, because the arrow needs room in the heading too.
  FitSortHeading();
  if (sortNow) SortBy(col, state == 1 ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
}

int CHxGrid::GetStateColorIndex(int state) {
  // Only the single values listed have a colour of their own; a combination such as 3 falls to
  // index 1.
  switch (state) {
    case 0: return 0;
    case 1: case 4: case 64: return 3;
    case 2: return 2;
    case 8: case 16: case 128: case 256: return 5;
    case 32: return 4;
    default: return 1;
  }
}

std::uint32_t CHxGrid::GetStateColor(int state) const {
  const auto& s = Settings();
  // The order must match GetStateColorIndex, whose results run from 0 to 5: state 32 gives 4, the
  // colour m_clrGridNg3.
  const COLORREF colors[] = {s.m_clrGridBk, s.m_clrGridNg, s.m_clrGridNg1, s.m_clrGridNg2, s.m_clrGridNg3, s.m_clrGridNg4};
  return colors[GetStateColorIndex(state)];
}

bool CHxGrid::LookupColumnDigits(int headingId, int* digits) const {
  *digits = Settings().m_nGridDecimal;
  // Heading 0 means the general digits. For a heading without an entry the result is false, yet
  // *digits already holds the general value and can be used.
  if (headingId == 0) return true;
  auto it = Settings().m_gridDecimals.find(headingId);
  if (it == Settings().m_gridDecimals.end()) return false;
  *digits = it->second;
  return true;
}

void CHxGrid::SetCellFixedColor(int col, long row, bool fixed) {
  const auto& s = Settings();
  // Both the normal and the highlighted text colour are set, so a fixed cell stays recognisable
  // under the cursor.
  QuickSetTextColor(col, row, fixed ? s.m_clrGridFix : s.m_clrGridText);
  QuickSetHTextColor(col, row, fixed ? s.m_clrGridFix : s.m_clrGridHiText);
  RedrawCell(col, row);
}

// ---- Other callbacks

void CHxGrid::OnGetCell(int col, long row, CUGCell* cell) {
  // The arrow is decided each time the heading cell is asked for, so it follows the current row.
  if (col == -1 && row >= 0 && m_currentRowMarker && row == GetCurrentRow()) cell->SetCellType(UGCT_ARROW);
}
void CHxGrid::OnColSizing(int, int* width) { *width = std::min(*width, kHxMaxExtent); }
void CHxGrid::OnRowSizing(long, int* height) { *height = std::min(*height, kHxMaxExtent); }
void CHxGrid::OnTopHdgSizing(int* height) { *height = std::max(*height, 0); }
// The side heading keeps at least 2, while the top heading may shrink to 0.
void CHxGrid::OnSideHdgSizing(int* width) { *width = std::max(*width, 2); }

}  // namespace dw
