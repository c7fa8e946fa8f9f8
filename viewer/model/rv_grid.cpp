// The viewer's table-driven grids: the base over the grid control and the dialog grid with its
// rules.
#include "viewer/model/rv_grid.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <set>
#include <utility>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace {


// The low byte comes first whatever the machine's own order: 258 gives 02 01 00 00. The cast to
// unsigned keeps the shifts well defined for negative values.
std::string Int32Bytes(int32_t value) {
  std::string bytes(4, '\0');
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return bytes;
}

// Fewer than four bytes fail and leave value untouched; bytes after the fourth are ignored.
// Without the cast to unsigned char, a byte such as 0xFF could be sign-extended and spoil the
// higher bytes.
bool BytesInt32(const std::string& bytes, int32_t* value) {
  if (bytes.size() < 4) return false;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[static_cast<size_t>(i)])) << (8 * i);
  *value = static_cast<int32_t>(u);
  return true;
}

// Carries the bit pattern, not a text, so a copied number loses no digits. memcpy is the permitted
// way to read a double's bits as an integer.
std::string DoubleBytes(double value) {
  uint64_t u = 0;
  std::memcpy(&u, &value, sizeof u);
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return bytes;
}

bool BytesDouble(const std::string& bytes, double* value) {
  if (bytes.size() < 8) return false;
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[static_cast<size_t>(i)])) << (8 * i);
  std::memcpy(value, &u, sizeof u);
  return true;
}

// The integer a text starts with, as the list and check-box columns read it ("" and words: 0).
int32_t LeadingInt(const std::wstring& text) {
  // Reading stops at the first character that is no digit: "12abc" gives 12. long can be wider
  // than 32 bits, so the value is clamped before the cast instead of wrapping.
  const long v = std::wcstol(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

std::wstring IntText(int32_t v) { return std::to_wstring(v); }

// Fixed notation with 13 decimals, so 0.5 becomes "0.5000000000000". PasteCell passes this text
// through SetCellValue, the same way as typed input.
std::wstring DoubleText(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", 13, v);
  return buf;
}

// The popup menu of every viewer grid: command id and the text id of its label (0: separator).
constexpr std::pair<int, uint32_t> kRvGridMenu[] = {
    {kRvCmdEditCut, IDS_GRIDMENU_CUT},       {kRvCmdEditCopy, IDS_GRIDMENU_COPY},
    {kRvCmdEditPaste, IDS_GRIDMENU_PASTE},   {kRvCmdEditDelete, IDS_GRIDMENU_DELETE},
    {0, 0},                                  {kRvCmdEditFind, IDS_GRIDMENU_FIND},
    {0, 0},                                  {kRvCmdFix, IDS_GRIDMENU_FIX},
    {kRvCmdInsertRow, IDS_GRIDMENU_INSERT},  {0, 0},
    {kRvCmdMoveUp, IDS_GRIDMENU_MOVE_UP},    {kRvCmdMoveDown, IDS_GRIDMENU_MOVE_DOWN},
};

}  // namespace

// Writes UTF-16, low byte first, with a closing zero unit. Where wchar_t holds a whole code point,
// one above 0xFFFF is split into a surrogate pair: 0x1F600 becomes D83D DE00.
std::string RvEncodeClipText(const std::wstring& text) {
  std::string bytes;
  auto put = [&bytes](uint32_t unit) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
  };
  for (wchar_t wc : text) {
    auto c = static_cast<uint32_t>(wc);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      put(0xD800 + (c >> 10));
      put(0xDC00 + (c & 0x3FF));
    } else {
      put(c);
    }
  }
  // RvDecodeClipText accepts a block only when it meets this terminator.
  put(0);
  return bytes;
}

// The inverse of RvEncodeClipText. The result is true only when a zero unit was reached; on false,
// text may already hold the part read so far, so callers must not use it. An odd last byte is
// never read.
bool RvDecodeClipText(const std::string& bytes, std::wstring* text) {
  text->clear();
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    if (unit == 0) return true;
    // A pair is joined only if all four bytes are there and the second unit is a low surrogate:
    // D83D DE00 gives 0x1F600 again. A lone surrogate is passed on as it stands.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t low =
          static_cast<unsigned char>(bytes[i + 2]) | (static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 3])) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    text->push_back(static_cast<wchar_t>(unit));
  }
  // No terminator: the block is cut short.
  return false;
}

// ---- CRvGrid

CRvGrid::CRvGrid() { m_edit.Attach(this); }

// Each default is read, changed and written back, so the properties not named here keep the
// control's own values.
void CRvGrid::BaseSetup() {
  CUGCell heading;
  GetHeadingDefault(&heading);
  heading.SetBackColor(kRvHeadingBack);
  heading.SetTextColor(0);
  SetHeadingDefault(&heading);
  CUGCell grid;
  GetGridDefault(&grid);
  grid.SetBackColor(kRvGridBack);
  SetGridDefault(&grid);
  SetNewEditClass(&m_edit);
  // The index doubles as a "registered" flag, so running the set-up again does not add the cell
  // type twice.
  if (m_dropListIndex < 0) m_dropListIndex = AddCellType(&m_dropList);
  SetVScrollMode(1);
  SetHScrollMode(1);
  m_headingBitmap = AddBitmap(kRvHeadingBitmap);
}

void CRvGrid::OnSetup() { BaseSetup(); }

// A read-only cell, or one that cannot be fetched, does not open the editor.
void CRvGrid::OnKeyDown(int* key, bool processed) {
  if (processed || *key != kRvKeyF2) return;
  CUGCell cell;
  if (GetCell(GetCurrentCol(), GetCurrentRow(), &cell) == UG_SUCCESS && !cell.GetReadOnly()) StartEdit();
}

// ---- CRvDlgGrid: set-up

CRvDlgGrid::CRvDlgGrid() : m_strings(LoadRavidString) {
  // The formats are registered before any copy or paste can ask for them; a kind added to
  // RvClipKind needs a place here, in FormatName and in the search loop of CanPaste.
  for (RvClipKind kind : {RvClipKind::kText, RvClipKind::kInteger, RvClipKind::kDouble, RvClipKind::kCombo,
                          RvClipKind::kCheck})
    UGRegisterClipboardFormat(FormatName(kind));
}

// Copy and paste find each other's blocks by these names alone, so every grid that exchanges cells
// must use the same ones.
const char* CRvDlgGrid::FormatName(RvClipKind kind) {
  switch (kind) {
    case RvClipKind::kText: return "hxstring";
    case RvClipKind::kInteger: return "hxinteger";
    case RvClipKind::kDouble: return "hxdouble";
    case RvClipKind::kCombo: return "hxcombo";
    case RvClipKind::kCheck: return "hxcheckbox";
  }
  return "hxstring";
}

// Returns the first column with that heading id, or -1 when there is none.
int CRvDlgGrid::ColumnOf(uint32_t heading) const {
  for (size_t i = 0; i < m_columns.size(); ++i)
    if (m_columns[i].heading == heading) return static_cast<int>(i);
  return -1;
}

// m_columns must be filled before this runs, because the column count, the headings, the lists and
// the defaults all come from it. The grid starts with one row, whose cells are set up along with
// the column defaults.
void CRvDlgGrid::OnSetup() {
  BaseSetup();
  const int cols = static_cast<int>(m_columns.size());
  SetNumberCols(cols);
  SetNumberRows(1);
  LockColumns(m_lockedCols);
  SetSH_Width(25);
  if (m_sortArrowIndex < 0) m_sortArrowIndex = AddCellType(&m_sortArrow);
  if (m_spinIndex < 0) m_spinIndex = AddCellType(&m_spin);
  SetMultiSelectMode(1);

  EmptyMenu();
  for (const auto& [id, text] : kRvGridMenu) AddMenuItem(id, id ? Text(text) : std::wstring());
  EnablePopupMenu(true);

  CUGCell grid;
  GetGridDefault(&grid);
  grid.SetAlignment(kRvAlignLeft);
  SetGridDefault(&grid);

  // One list per column, empty for columns without entries; SelectListEntry indexes it by column
  // number.
  m_entries.assign(m_columns.size(), {});
  for (int c = 0; c < cols; ++c) {
    const RvGridColumn& def = m_columns[static_cast<size_t>(c)];
    CUGCell head;
    // Row -1 is the heading row, just as column -1 holds the side headings.
    GetCell(c, -1, &head);
    head.SetText(Text(def.heading));
    head.SetAlignment(kRvAlignLeft);
    if (def.fixable) head.SetBitmap(m_headingBitmap);
    SetCell(c, -1, &head);
    // Room for the heading whole: its text, the sort arrow any column may get, a fixable
    // column's mark.
    const int arrow = UGSortArrowWidth(GetTH_Height() / std::max(1, GetTH_NumberRows()));
    int width = std::max(90, TextWidth(head.GetText()) + arrow + (def.fixable ? kRvHeadingMarkSide + 2 : 0));

    CUGCell cell;
    GetColDefault(c, &cell);
    int type = def.cellType;
    // The definition names the general type; the cell needs the index under which this grid
    // registered its own drop list or spin object.
    if (type == UGCT_DROPLIST) type = m_dropListIndex;
    else if (type == UGCT_SPIN) type = m_spinIndex;
    cell.SetCellType(type);
    cell.SetCellTypeEx(def.cellTypeEx);
    if (def.listId) {
      const std::wstring label = Text(def.listId);
      cell.SetLabelText(label);
      // The split entries serve twice: to widen the column to its longest entry and to find an
      // entry's text by index later.
      m_entries[static_cast<size_t>(c)] = SplitDropList(label);
      for (const std::wstring& e : m_entries[static_cast<size_t>(c)])
        width = std::max(width, TextWidth(e) + 24);
    }
    cell.SetDataType(def.dataType);
    if (def.dataType == UGCELLDATA_NUMBER) {
      cell.SetNumberDecimals(def.decimals);
      // Numbers with decimals stand at the right and whole numbers at the left, like text.
      cell.SetAlignment(def.decimals > 0 ? kRvAlignRight : kRvAlignLeft);
    } else {
      cell.SetAlignment(kRvAlignLeft);
    }
    // A read-only drop list keeps the normal text colour. It refuses typing, but CanPaste and
    // CanDelete still treat it as a cell whose value can change.
    if (def.readOnly && def.cellType != UGCT_DROPLIST) {
      cell.SetReadOnly(true);
      cell.SetTextColor(kRvReadOnlyText);
    } else if (def.readOnly) {
      cell.SetReadOnly(true);
    }
    // The default is kept for the column as well as for row 0, because FillRowDefaults copies it
    // into every row added later.
    SetColDefault(c, &cell);
    SetCell(c, 0, &cell);
    SetColWidth(c, width);
  }
  AdjustComponentSizes();
  GotoCell(m_firstCol, m_firstRow);
}

int CRvDlgGrid::TextWidth(const std::wstring& text) const {
  // Without a window to measure in, a character counts eight units.
  if (!m_textWidth) return static_cast<int>(text.size()) * 8;
  return m_textWidth(text) + 10;
}

// A row's key is the parameter of its side heading cell. 0 means the row has no key, or no such
// cell exists, and rows with key 0 refuse typing, editing and cell notifications.
int32_t CRvDlgGrid::GetRowKey(long row) const {
  const CUGCell* cell = PeekCell(-1, row);
  return cell ? static_cast<int32_t>(cell->GetParam()) : 0;
}

// The cell's own type decides before its data type, so a drop list in a number column is still a
// combo. Among numbers, 2 decimals give a double and 0 decimals an integer.
RvClipKind CRvDlgGrid::KindOf(int col, long row) const {
  CUGCell cell;
  GetCell(col, row, &cell);
  const int type = cell.GetCellType();
  if (type == m_dropListIndex || type == UGCT_DROPLIST) return RvClipKind::kCombo;
  if (type == UGCT_CHECKBOX) return RvClipKind::kCheck;
  if (type == m_spinIndex) return RvClipKind::kInteger;
  if (cell.GetDataType() == UGCELLDATA_STRING) return RvClipKind::kText;
  return cell.GetNumberDecimals() > 0 ? RvClipKind::kDouble : RvClipKind::kInteger;
}

// ---- Mouse and keys

void CRvDlgGrid::OnLClicked(int, long, int updn, bool) {
  if (updn) return;
  // A click on a cell ends row mode, so copy, paste and delete work on cells again.
  SetHighlightRow(false);
  ClearSelections();
}

void CRvDlgGrid::OnDClicked(int col, long row, bool) {
  // The cell has to be current before StartEdit, which is given no position.
  GotoCell(col, row);
  StartEdit();
}

// The first double click on a heading sorts ascending, the next on the same heading turns the
// order round, and another column starts ascending again. With fewer than two rows nothing is
// sorted and no arrow appears.
void CRvDlgGrid::OnTH_DClicked(int col, long, bool) {
  if (GetNumberRows() < 2 || col < 0 || col >= GetNumberCols()) return;
  if (m_sorted && m_sortCol != col) {
    // The arrow is a cell type on the heading, so the previous column's heading must go back to
    // normal or two columns would show one.
    QuickSetCellType(m_sortCol, -1, UGCT_NORMAL);
    QuickSetCellTypeEx(m_sortCol, -1, 0);
  }
  if (m_sorted && m_sortCol == col) {
    m_sortAscending = !m_sortAscending;
  } else {
    m_sortCol = col;
    m_sortAscending = true;
  }
  m_sorted = true;
  SortBy(col, m_sortAscending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
  QuickSetCellType(col, -1, m_sortArrowIndex);
  QuickSetCellTypeEx(col, -1, m_sortAscending ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN);
  RedrawAll();
}

// Ctrl adds the row to the selection, and Shift takes all rows between the current one and this
// one, in either direction: current row 5 and a click on 2 select 2 to 5. Only a plain click
// clears the selection first and calls GotoRow.
void CRvDlgGrid::OnSH_LClicked(int, long row, int updn, bool) {
  if (!updn || row < 0 || row >= GetNumberRows()) return;
  SetHighlightRow(true);
  const int last = GetNumberCols() - 1;
  if (CtrlDown()) {
    SelectRange(0, row, last, row);
  } else if (ShiftDown()) {
    const long from = GetCurrentRow();
    SelectRange(0, std::min(from, row), last, std::max(from, row));
  } else {
    ClearSelections();
    GotoRow(row);
    SelectRange(0, row, last, row);
  }
}

void CRvDlgGrid::OnSH_RClicked(int, long row, int updn, bool) {
  if (!updn || row < 0 || row >= GetNumberRows()) return;
  SetHighlightRow(true);
  // A right click inside the selection leaves it whole, so the popup menu acts on all the selected
  // rows; outside it, the clicked row becomes the only one.
  if (!IsSelected(0, row)) {
    ClearSelections();
    GotoRow(row);
  }
  SelectRange(0, row, GetNumberCols() - 1, row);
}

void CRvDlgGrid::OnKeyDown(int* key, bool processed) {
  if (processed) return;
  const int k = *key;
  if (k == kRvKeyReturn) {
    const int col = GetCurrentCol();
    const long row = GetCurrentRow();
    const long rows = GetNumberRows();
    const bool right = m_edit.GetCursorDir() == UG_EDIT_RIGHT;
    // Moving right, the end is the last cell of the last row; moving down, it is any cell of the
    // last row. With three columns, Return in column 2 of row 0 goes to column 0 of row 1. At the
    // end a row is appended if the grid may grow, otherwise the cursor stays.
    const bool last = right ? (col + 1 >= GetNumberCols() && row + 1 >= rows) : row + 1 >= rows;
    if (last) {
      if (m_canAddRows) {
        AppendNewRow();
        GotoCell(0, GetNumberRows() - 1);
      }
    } else if (right) {
      if (col + 1 < GetNumberCols()) GotoCell(col + 1, row);
      else GotoCell(0, row + 1);
    } else {
      GotoCell(col, row + 1);
    }
  } else if (k == kRvKeyInsert) {
    OnInsertRow();
  } else if (k == kRvKeyDelete) {
    OnEditDelete();
  } else if (CtrlDown()) {
    switch (k) {
      case 'A': OnSelectAll(); break;
      case 'C': OnEditCopy(); break;
      case 'F': OnEditFind(); break;
      case 'G': OnSelectRow(); break;
      case 'R': OnSelectColumn(); break;
      case 'V': OnEditPaste(); break;
      case 'X': OnEditCut(); break;
      // Other Ctrl combinations end here, without a redraw and without reaching the base class.
      default: return;
    }
  } else {
    // The base class handles F2.
    CRvGrid::OnKeyDown(key, processed);
    return;
  }
  RedrawAll();
}

// Typing opens the editor with the typed character, but only in a row that has a key.
void CRvDlgGrid::OnCharDown(wchar_t* key, bool processed) {
  if (processed || !UGTypedCharacter(*key)) return;
  if (GetRowKey(GetCurrentRow()) != 0) StartEdit(*key);
}

int CRvDlgGrid::OnEditStart(int col, long row, CGridEdit**) {
  if (GetRowKey(row) == 0) return false;
  CUGCell cell;
  GetCell(col, row, &cell);
  return !cell.GetReadOnly();
}

// The text goes into the cell before it is stored, so anything the store writes to the cell
// afterwards stands. A cancelled edit stores nothing and counts as finished.
int CRvDlgGrid::OnEditFinish(int col, long row, CGridEdit*, const std::wstring& text, bool cancelled) {
  if (cancelled) return true;
  const std::wstring old = QuickGetText(col, row);
  QuickSetText(col, row, text);
  if (SetCellValue(col, row, 1, GetRowKey(row), text)) return true;
  // The refused text leaves the cell as it showed before, on the screen too.
  QuickSetText(col, row, old);
  RedrawCell(col, row);
  return false;
}

int CRvDlgGrid::OnCellTypeNotify(long id, int col, long row, long msg, long) {
  if (GetRowKey(row) == 0) return false;
  switch (msg) {
    case UGCT_DROPLISTSELECT: {
      CUGCellType* type = GetCellType(static_cast<int>(id));
      // If the notifying type is no drop list, -1 goes to StoreListIndex in place of a selection.
      const int sel = type && BaseCellType(static_cast<int>(id)) == UGCT_DROPLIST ? type->GetCurSel() : -1;
      return StoreListIndex(col, row, sel);
    }
    case UGCT_CHECKBOXSET: {
      CUGCell cell;
      GetCell(col, row, &cell);
      // The new state is read from the cell itself, so the control must have changed the cell
      // before it sends this message.
      return StoreCheck(col, row, cell.GetNumberOrText() != 0);
    }
    case UGCT_SPINBUTTONUP: return OnSpin(col, row, true);
    case UGCT_SPINBUTTONDOWN: return OnSpin(col, row, false);
    default: return false;
  }
}

// ---- Applying values

void CRvDlgGrid::RefreshRow(long row, int mode, int32_t key, const std::wstring& text) {
  for (int c = 0; c < GetNumberCols(); ++c) SetCellValue(c, row, mode, key, text);
}

// Mode 1 stores the text as the cell's new value; any other mode shows the data for the key again
// through RefreshCell. False means the value was refused, and OnEditFinish and PasteCell rely on
// that.
bool CRvDlgGrid::SetCellValue(int col, long row, int mode, int32_t key, const std::wstring& text) {
  if (mode != 1) return RefreshCell(col, row, key);
  if (col < 0 || col >= static_cast<int>(m_columns.size())) return false;
  const RvGridColumn& def = m_columns[static_cast<size_t>(col)];
  // Lists and check boxes can sit in number columns, but their text is an index or a flag, so they
  // skip the number reading and its message.
  if (def.dataType == UGCELLDATA_NUMBER && def.cellType != UGCT_DROPLIST && def.cellType != UGCT_CHECKBOX) {
    // The whole text is read: what is no number is told and changes nothing.
    if (def.decimals > 0) {
      double v = 0;
      if (!dw::ReadTypedDouble(text, def.decimals, v)) {
        OnNotANumber(col, row, text);
        return false;
      }
      return StoreDouble(col, row, v);
    }
    int32_t v = 0;
    if (!dw::ReadTypedInt(text, v)) {
      OnNotANumber(col, row, text);
      return false;
    }
    return StoreInteger(col, row, v);
  }
  // The text is the entry's index, not its wording: PasteCell passes the number and OnEditDelete
  // passes "0". A word would read as entry 0.
  if (def.cellType == UGCT_DROPLIST) return StoreListIndex(col, row, LeadingInt(text));
  if (def.cellType == UGCT_CHECKBOX) return StoreCheck(col, row, LeadingInt(text) != 0);
  return StoreText(col, row, text);
}

void CRvDlgGrid::OnNotANumber(int col, long, const std::wstring& text) {
  std::wstring message = Text(IDS_GRID_NOT_A_NUMBER);
  const std::wstring heading = QuickGetText(col, -1);
  if (const auto at = message.find(L"%1"); at != std::wstring::npos) message.replace(at, 2, heading);
  if (const auto at = message.find(L"%2"); at != std::wstring::npos) message.replace(at, 2, text);
  GetUserInterface().MessageBox(message, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

// Shows the number without padding: 2.500000 becomes "2.5", and 3.000000 becomes "3." and then
// "3". The result is false in every case, so a store can refuse a value and report it in one
// return statement.
bool CRvDlgGrid::RefuseNumber(int col, double number) {
  std::wstring shown = FormatFixedW(number, 6);
  shown.erase(shown.find_last_not_of(L'0') + 1);
  if (!shown.empty() && shown.back() == L'.') shown.pop_back();
  std::wstring message = Text(IDS_GRID_NUMBER_REFUSED);
  if (const auto at = message.find(L"%1"); at != std::wstring::npos) message.replace(at, 2, QuickGetText(col, -1));
  if (const auto at = message.find(L"%2"); at != std::wstring::npos) message.replace(at, 2, shown);
  GetUserInterface().MessageBox(message, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  return false;
}

// Entries are counted by their line ends in the cell's own label: "A\nB\n" has two, so 0 and 1
// pass and -1 or 2 is refused.
bool CRvDlgGrid::AcceptPastedListIndex(int col, long row, int32_t index) {
  CUGCell cell;
  GetCell(col, row, &cell);
  const auto entries = static_cast<int32_t>(std::count(cell.GetLabelText().begin(), cell.GetLabelText().end(), L'\n'));
  return index >= 0 && index < entries;
}

// An index outside the list leaves the cell's text alone. The column must exist, since at() throws
// otherwise.
void CRvDlgGrid::SelectListEntry(int col, long row, int index) {
  const std::vector<std::wstring>& entries = m_entries.at(static_cast<size_t>(col));
  if (index >= 0 && index < static_cast<int>(entries.size())) QuickSetText(col, row, entries[static_cast<size_t>(index)]);
  m_dropList.SetCurSel(index);
}

void CRvDlgGrid::FillRowDefaults(long row) {
  for (int c = 0; c < GetNumberCols(); ++c) {
    CUGCell def;
    GetColDefault(c, &def);
    SetCell(c, row, &def);
  }
}

void CRvDlgGrid::AppendNewRow() {
  AppendRow();
  const long row = GetNumberRows() - 1;
  // The cells get their types and lists before OnRowAdded is called, so that step finds a complete
  // row.
  FillRowDefaults(row);
  OnRowAdded(row);
}

void CRvDlgGrid::OnRowAdded(long row) { GotoCell(m_firstCol, row); }

void CRvDlgGrid::RenumberRows() {
  // A negative column means that the grid shows no row numbers; the others count from 1.
  if (m_rowNumberCol < 0) return;
  for (long r = 0; r < GetNumberRows(); ++r) QuickSetNumber(m_rowNumberCol, r, static_cast<double>(r + 1));
}

// Normal and highlighted text colours change together, so a fixed cell can be recognised while
// selected too. kUGNoColor takes the cell's own colour away again.
void CRvDlgGrid::SetCellFixedColor(int col, long row, bool fixed) {
  QuickSetTextColor(col, row, fixed ? kRvFixedText : kUGNoColor);
  QuickSetHTextColor(col, row, fixed ? kRvFixedText : kUGNoColor);
}

// The enumeration goes cell by cell, so a selected row turns up once per column. The set keeps
// each row once and in ascending order, which the delete loops depend on.
std::vector<long> CRvDlgGrid::SelectedRows() {
  std::set<long> rows;
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (row >= 0 && row < GetNumberRows()) rows.insert(row);
  return {rows.begin(), rows.end()};
}

// ---- Clipboard

bool CRvDlgGrid::CopyCell() {
  int col = 0;
  long row = 0;
  // Only the first selected cell is copied, however many are selected.
  if (!m_clipboard || EnumFirstSelected(&col, &row) != UG_SUCCESS) return false;
  const RvClipKind kind = KindOf(col, row);
  CUGCell cell;
  GetCell(col, row, &cell);
  const std::wstring& text = cell.GetText();
  std::string bytes;
  switch (kind) {
    case RvClipKind::kInteger: {
      int32_t v = 0;
      // A text that cannot be read as a number ends the copy here, before the clipboard is
      // cleared, so its former content survives.
      if (!zun_get_int(text.c_str(), v, true)) return false;
      bytes = Int32Bytes(v);
      break;
    }
    case RvClipKind::kDouble: {
      double v = 0;
      if (!zun_get_double(text.c_str(), std::max(cell.GetNumberDecimals(), 0), v, true, nullptr)) return false;
      bytes = DoubleBytes(v);
      break;
    }
    case RvClipKind::kCombo: {
      // A combo travels as the index of its text in the cell's list. If the text matches no entry
      // the index is -1, which AcceptPastedListIndex refuses.
      int32_t index = -1;
      const std::vector<std::wstring> entries = SplitDropList(cell.GetLabelText());
      for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) {
          index = static_cast<int32_t>(i);
          break;
        }
      bytes = Int32Bytes(index);
      break;
    }
    case RvClipKind::kCheck: bytes = Int32Bytes(LeadingInt(text)); break;
    case RvClipKind::kText: bytes = RvEncodeClipText(text); break;
  }
  // Has to be fetched before ClearSelections below. It goes along as plain text beside the typed
  // block, for programs that do not know the grid's formats.
  const std::wstring shown = CopySelectedText();
  m_clipboard->Clear();
  m_clipboard->SetBlocks({{FormatName(kind), bytes}}, &shown);
  ClearSelections();
  RedrawAll();
  return true;
}

void CRvDlgGrid::OnEditCopy() {
  if (GetNumberRows() <= 0) return;
  if (IsHighlightRow()) {
    if (m_clipboard) m_clipboard->SetText(CopySelectedText());
    // Rows also go to a row clipboard of the grid's own. It is emptied first, so a paste brings
    // back only the rows of the latest copy.
    ClearRowClipboard();
    for (long row : SelectedRows()) CopyRowToRowClipboard(row);
    return;
  }
  CopyCell();
}

void CRvDlgGrid::OnUpdateEditCopy(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0); }

void CRvDlgGrid::OnEditCut() {
  if (GetNumberRows() <= 0) return;
  OnEditCopy();
  OnEditDelete();
}

void CRvDlgGrid::OnUpdateEditCut(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0 && CanDelete()); }

// An empty grid or row mode can take only copied rows, and only if rows may be added. Otherwise
// one typed block must suit every selected cell; a single unsuitable cell refuses the whole paste
// before anything is changed.
bool CRvDlgGrid::CanPaste() {
  if (GetNumberRows() == 0) return m_canAddRows && !IsRowClipboardEmpty();
  if (IsHighlightRow()) return m_canAddRows && !IsRowClipboardEmpty();
  if (!m_clipboard) return false;
  RvClipKind kind = RvClipKind::kText;
  bool found = false;
  for (RvClipKind k : {RvClipKind::kText, RvClipKind::kInteger, RvClipKind::kDouble, RvClipKind::kCombo,
                       RvClipKind::kCheck})
    if (m_clipboard->HasFormat(FormatName(k))) {
      // The first format present, in the order of the list, is the one that counts.
      kind = k;
      found = true;
      break;
    }
  if (!found) return false;
  std::string bytes;
  if (!m_clipboard->GetBlock(FormatName(kind), &bytes)) return false;
  int32_t integer = 0;
  double real = 0;
  std::wstring text;
  // The block is decoded before any cell is looked at, so a damaged or short one is refused at
  // once.
  if (kind == RvClipKind::kText ? !RvDecodeClipText(bytes, &text)
                                : kind == RvClipKind::kDouble ? !BytesDouble(bytes, &real) : !BytesInt32(bytes, &integer))
    return false;
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
    if (col < 0 || row < 0 || KindOf(col, row) != kind) return false;
    const RvGridColumn& def = m_columns.at(static_cast<size_t>(col));
    // Read-only columns take no paste, apart from lists and check boxes.
    if (def.readOnly && def.cellType != UGCT_DROPLIST && def.cellType != UGCT_CHECKBOX) return false;
    bool accepted = true;
    switch (kind) {
      case RvClipKind::kInteger:
      case RvClipKind::kCheck: accepted = AcceptPastedInteger(col, row, integer); break;
      case RvClipKind::kText: accepted = AcceptPastedText(col, row, text); break;
      case RvClipKind::kCombo: accepted = AcceptPastedListIndex(col, row, integer); break;
      // Doubles get no value check at this point; StoreDouble decides when the value is applied.
      case RvClipKind::kDouble: break;
    }
    if (!accepted) return false;
  }
  return true;
}

// The first selected cell sets the kind, and selected cells of another kind are passed over. The
// values go through SetCellValue as text, like typed ones.
void CRvDlgGrid::PasteCell() {
  int col = 0;
  long row = 0;
  if (!m_clipboard || EnumFirstSelected(&col, &row) != UG_SUCCESS) return;
  const RvClipKind kind = KindOf(col, row);
  std::string bytes;
  if (!m_clipboard->GetBlock(FormatName(kind), &bytes)) return;
  int32_t integer = 0;
  double real = 0;
  std::wstring text;
  std::wstring form;
  switch (kind) {
    case RvClipKind::kText:
      if (!RvDecodeClipText(bytes, &text)) return;
      form = text;
      break;
    case RvClipKind::kDouble:
      if (!BytesDouble(bytes, &real)) return;
      form = DoubleText(real);
      break;
    default:
      if (!BytesInt32(bytes, &integer)) return;
      form = IntText(integer);
      break;
  }
  std::vector<std::pair<int, long>> cells;
  // Starts with the cell EnumFirstSelected found above. The cells are listed before any is
  // written, so nothing done while storing can disturb the enumeration.
  for (int ok = UG_SUCCESS; ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (KindOf(col, row) == kind) cells.emplace_back(col, row);
  SetPaintMode(false);
  for (const auto& [c, r] : cells) {
    switch (kind) {
      case RvClipKind::kCombo: SelectListEntry(c, r, integer); break;
      case RvClipKind::kCheck: QuickSetBool(c, r, integer != 0); break;
      case RvClipKind::kText:
      case RvClipKind::kInteger:
      case RvClipKind::kDouble: QuickSetText(c, r, form); break;
    }
    // The first refused cell stops the paste, and the cells already stored keep their new value.
    // It must be break and not return, or painting would stay switched off.
    if (!SetCellValue(c, r, 1, GetRowKey(r), form)) break;
  }
  SetPaintMode(true);
  ClearSelections();
}

void CRvDlgGrid::OnEditPaste() {
  if (!CanPaste()) return;
  if (GetNumberRows() == 0 || IsHighlightRow()) {
    // Rows go in at the current row, or at 0 when the grid is empty and has no current row to use.
    PasteRowClipboardAt(GetNumberRows() == 0 ? 0 : GetCurrentRow());
  } else {
    PasteCell();
  }
  ClearSelections();
}

void CRvDlgGrid::OnUpdateEditPaste(RvCmdUI* ui) { ui->Enable(CanPaste()); }

// ---- Delete and insert

bool CRvDlgGrid::CanDelete() const {
  // In row mode, deleting needs the same permission as adding rows. In cell mode the current
  // column decides, and read-only lists and check boxes may still be reset.
  if (GetNumberRows() <= 0) return false;
  if (IsHighlightRow()) return m_canAddRows;
  const int col = GetCurrentCol();
  if (col < 0 || col >= static_cast<int>(m_columns.size())) return false;
  const RvGridColumn& def = m_columns[static_cast<size_t>(col)];
  return !def.readOnly || def.cellType == UGCT_DROPLIST || def.cellType == UGCT_CHECKBOX;
}

void CRvDlgGrid::OnEditDelete() {
  if (!CanDelete()) return;
  if (IsHighlightRow()) {
    const std::vector<long> rows = SelectedRows();
    // Leaves before painting is switched off, so there is nothing to switch back on.
    if (rows.empty()) return;
    SetPaintMode(false);
    long removed = 0;
    for (long row : rows) {
      // Each deleted row moves the later ones up by one. For rows 2, 4 and 5 the calls delete 2, 3
      // and 3. A row that OnRowDeleting keeps does not raise the count, so the next position stays
      // right.
      const long at = row - removed;
      if (OnRowDeleting(at) && DeleteRow(at) == UG_SUCCESS) ++removed;
    }
    ClearSelections();
    SetPaintMode(true);
    return;
  }
  int col = 0;
  long row = 0;
  if (EnumFirstSelected(&col, &row) != UG_SUCCESS || col < 0 || row < 0) return;
  const RvGridColumn& def = m_columns.at(static_cast<size_t>(col));
  if (def.cellType == UGCT_DROPLIST) {
    // A list has no empty state here, so deleting selects entry 0 and stores it.
    SelectListEntry(col, row, 0);
    SetCellValue(col, row, 1, GetRowKey(row), L"0");
  } else if (def.cellType == UGCT_CHECKBOX) {
    QuickSetBool(col, row, false);
    SetCellValue(col, row, 1, GetRowKey(row), L"0");
  } else {
    GotoCell(col, row);
    // An ordinary cell is not cleared at once: the editor opens empty, and the value changes when
    // that edit is finished and accepted.
    StartEditWithText(L"");
  }
  RedrawCell(col, row);
}

void CRvDlgGrid::OnUpdateEditDelete(RvCmdUI* ui) { ui->Enable(CanDelete()); }

// Uses the same shifting positions as OnEditDelete, but does not ask CanDelete, so the caller must
// know that the rows may go.
void CRvDlgGrid::DeleteSelectedRows() {
  const std::vector<long> rows = SelectedRows();
  SetPaintMode(false);
  long removed = 0;
  for (long row : rows) {
    const long at = row - removed;
    if (OnRowDeleting(at) && DeleteRow(at) == UG_SUCCESS) ++removed;
  }
  ClearSelections();
  SetPaintMode(true);
}

void CRvDlgGrid::OnInsertRow() {
  if (!m_canAddRows) return;
  long target = GetCurrentRow();
  if (IsHighlightRow()) {
    const std::vector<long> rows = SelectedRows();
    // With several rows selected, the last of them is the reference for the new row.
    if (!rows.empty()) target = rows.back();
  }
  if (GetNumberRows() == 0 || target < 0 || target >= GetNumberRows()) {
    SetNumberRows(1);
    target = 0;
  } else {
    if (m_insertAfter) ++target;
    // InsertRow needs an existing row to put the new one before. In a grid of 4 rows, inserting
    // after row 3 gives 4, which is past the end, so the row is appended.
    if (target >= GetNumberRows()) AppendRow();
    else InsertRow(target);
  }
  FillRowDefaults(target);
  // The new row has no key yet, and stays closed to editing unless OnRowAdded gives it one.
  SetRowKey(target, 0);
  OnRowAdded(target);
  RedrawRow(target);
}

void CRvDlgGrid::OnUpdateInsertRow(RvCmdUI* ui) { ui->Enable(m_canAddRows); }

// ---- Moves

long CRvDlgGrid::MoveTarget(int direction) const {
  const long rows = GetNumberRows();
  const long cur = GetCurrentRow();
  if (rows <= 0 || cur < 0 || cur >= rows) return -1;
  // The target is the position before which the row is put, counted while the row is still in
  // place. Moving A down in A, B, C is therefore 0 + 2: before C, which gives B, A, C.
  long target = 0;
  switch (direction) {
    case 0: target = cur - 1; break;
    case 1: target = cur + 2; break;
    case 2: target = 0; break;
    default: target = rows; break;
  }
  const bool first = direction == 0 || direction == 2;
  if (target < 0 || target > rows) return -1;
  // Needed for the moves to the top and to the end, whose targets are always within range even
  // when the row is already there.
  if (first ? cur == 0 : cur == rows - 1) return -1;
  return target;
}

void CRvDlgGrid::OnUpdateMoveLine(RvCmdUI* ui, int direction) { ui->Enable(MoveTarget(direction) >= 0); }

// ---- Find, selection, lock and fix

void CRvDlgGrid::OnEditFind() {
  if (GetNumberRows() <= 0) return;
  FindDialog(Text(IDS_FIND_TITLE), Text(IDS_FIND_NOT_FOUND), UG_FIND_ALLCOLUMNS);
}
void CRvDlgGrid::OnUpdateEditFind(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0); }
void CRvDlgGrid::OnFindInColumn() {
  if (GetNumberRows() <= 0) return;
  FindDialog(Text(IDS_FIND_TITLE), Text(IDS_FIND_NOT_FOUND), 0);
}
void CRvDlgGrid::OnUpdateFindInColumn(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0); }

void CRvDlgGrid::OnSelectAll() {
  if (GetNumberRows() <= 0) return;
  SelectRange(0, 0, GetNumberCols() - 1, GetNumberRows() - 1);
}
void CRvDlgGrid::OnUpdateSelectAll(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0); }

void CRvDlgGrid::OnSelectColumn() {
  if (GetNumberRows() <= 0) return;
  SelectRange(GetCurrentCol(), 0, GetCurrentCol(), GetNumberRows() - 1);
}
void CRvDlgGrid::OnUpdateSelectColumn(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0); }

// Row highlighting is what turns copy, paste and delete from cells to rows, so this changes the
// meaning of the commands that follow.
void CRvDlgGrid::OnSelectRow() {
  if (GetNumberRows() <= 0) return;
  ClearSelections();
  SetHighlightRow(true);
  const long row = GetCurrentRow();
  SelectRange(0, row, GetNumberCols() - 1, row);
  GotoRow(row);
}
void CRvDlgGrid::OnUpdateSelectRow(RvCmdUI* ui) { ui->Enable(GetNumberRows() > 0); }

// Works as a switch. With the first selected cell in column 2, row 3, one call locks 2 columns and
// 3 rows, and the next unlocks both. Without a selection it returns before the switch turns, so
// the next call still tries to lock.
void CRvDlgGrid::OnToggleLock() {
  if (m_lockToggle) {
    int col = 0;
    long row = 0;
    if (EnumFirstSelected(&col, &row) != UG_SUCCESS) return;
    LockColumns(col);
    LockRows(static_cast<int>(row));
  } else {
    LockColumns(0);
    LockRows(0);
  }
  m_lockToggle = !m_lockToggle;
}

void CRvDlgGrid::OnUpdateToggleLock(RvCmdUI* ui) {
  int col = 0;
  long row = 0;
  // The cell at column 0, row 0 is excluded because locking there would lock zero columns and zero
  // rows.
  ui->Enable(GetNumberRows() > 0 && !IsHighlightRow() && EnumFirstSelected(&col, &row) == UG_SUCCESS &&
             !(col == 0 && row == 0));
}

// Besides enabling the command, this sets the m_fixMode that OnFix applies, so it must run on the
// current selection before OnFix.
void CRvDlgGrid::OnUpdateFix(RvCmdUI* ui) {
  const long cur = GetCurrentRow();
  if (GetNumberRows() <= 0 || GetRowKey(cur) == 0) {
    ui->Enable(false);
    return;
  }
  auto fixable = [this](int col) {
    return col >= 0 && col < static_cast<int>(m_columns.size()) && m_columns[static_cast<size_t>(col)].fixable;
  };
  std::vector<std::pair<int, long>> cells;
  if (IsHighlightRow()) {
    // In row mode only the current column's cell of the current row is considered.
    if (fixable(GetCurrentCol())) cells.emplace_back(GetCurrentCol(), cur);
  } else {
    int col = 0;
    long row = 0;
    for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
      if (fixable(col)) cells.emplace_back(col, row);
  }
  ui->Enable(!cells.empty());
  if (cells.empty()) return;
  size_t fixed = 0;
  for (const auto& [c, r] : cells)
    if (IsCellFixed(r, c)) ++fixed;
  if (!IsHighlightRow() && cells.size() == 1) {
    m_fixMode = IsCellFixed(cur, GetCurrentCol()) ? 0 : 1;
  } else if (fixed == cells.size()) {
    m_fixMode = 0;
  } else if (fixed == 0) {
    m_fixMode = 1;
  }
}

// Takes the selected cells in fixable columns and gives all of them the same mode, so a mixed
// selection comes out uniform. The list is complete before the first change.
void CRvDlgGrid::OnFix() {
  int col = 0;
  long row = 0;
  std::vector<std::pair<int, long>> cells;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (col >= 0 && col < static_cast<int>(m_columns.size()) && m_columns[static_cast<size_t>(col)].fixable)
      cells.emplace_back(col, row);
  for (const auto& [c, r] : cells) SetCellFixed(m_fixMode, r, c);
  RedrawAll();
}

// Fix and the moves are not handled here and answer false; RvGridCommandMap catches them first. An
// id added here needs its counterpart in UpdateCommand.
bool CRvDlgGrid::RunCommand(int id) {
  switch (id) {
    case kRvCmdEditCut: OnEditCut(); return true;
    case kRvCmdEditCopy: OnEditCopy(); return true;
    case kRvCmdEditPaste: OnEditPaste(); return true;
    case kRvCmdEditDelete: OnEditDelete(); return true;
    case kRvCmdEditFind: OnEditFind(); return true;
    case kRvCmdInsertRow: OnInsertRow(); return true;
    default: return false;
  }
}

bool CRvDlgGrid::UpdateCommand(int id, RvCmdUI* ui) {
  switch (id) {
    case kRvCmdEditCut: OnUpdateEditCut(ui); return true;
    case kRvCmdEditCopy: OnUpdateEditCopy(ui); return true;
    case kRvCmdEditPaste: OnUpdateEditPaste(ui); return true;
    case kRvCmdEditDelete: OnUpdateEditDelete(ui); return true;
    case kRvCmdEditFind: OnUpdateEditFind(ui); return true;
    case kRvCmdInsertRow: OnUpdateInsertRow(ui); return true;
    default: return false;
  }
}

// The result tells whether the command belongs to this grid, not whether it changed anything. Fix
// and the moves count only where the map's flags offer them.
bool RvGridCommandMap::Run(CRvDlgGrid& grid, int id) const {
  if (id == kRvCmdFix) {
    if (fix) grid.OnFix();
    return fix;
  }
  if (id == kRvCmdMoveUp || id == kRvCmdMoveDown) {
    if (moves) grid.MoveLine(id == kRvCmdMoveUp ? 0 : 1);
    return moves;
  }
  return grid.RunCommand(id);
}

// Must accept the same ids as Run; where a flag is off, ui is left untouched and the answer is
// false.
bool RvGridCommandMap::Update(CRvDlgGrid& grid, int id, RvCmdUI* ui) const {
  if (id == kRvCmdFix) {
    if (fix) grid.OnUpdateFix(ui);
    return fix;
  }
  if (id == kRvCmdMoveUp || id == kRvCmdMoveDown) {
    if (moves) grid.OnUpdateMoveLine(ui, id == kRvCmdMoveUp ? 0 : 1);
    return moves;
  }
  return grid.UpdateCommand(id, ui);
}

// Returns 0 when the key is no grid command. Windows reports F10 as a system key, so F10 without
// that flag is not taken. Both letter cases are tested because the code may arrive as either.
int RvGridDialogKeyCommand(int key, bool ctrl, bool systemKey) {
  if (key == kRvKeyF10 && systemKey) return kRvCmdFix;
  if (ctrl && (key == 'U' || key == 'u')) return kRvCmdMoveUp;
  if (ctrl && (key == 'D' || key == 'd')) return kRvCmdMoveDown;
  return 0;
}

}  // namespace dw::viewer
