#pragma once
// The grid control: sheets, each with its data source, columns and headings, column defaults,
// the current cell, the selection, editing and sorting, and the callbacks through which a
// derived grid decides. It holds no window: what is shown goes through an IUGView, which the
// toolkit adapter (grid/ug_window.h) or a headless fake provides, so every rule here
// runs the same with and without a display.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grid/model/ug_cell.h"
#include "grid/model/ug_mem.h"

namespace dw {

enum : int { UG_SUCCESS = 0, UG_ERROR = 1 };
enum : int { UG_SORT_ASCENDING = 1, UG_SORT_DESCENDING = 2 };
// Results of the next-cell rule.
enum : int { UG_NEXTCELL_SAME_ROW = 0, UG_NEXTCELL_NEXT_ROW = 1, UG_NEXTCELL_PAST_LAST_ROW = 4 };
// Editor directions.
enum : int { UG_EDIT_RIGHT = 1, UG_EDIT_DOWN = 3 };
// Sections of the control, as clicks and the popup menu name them.
enum : int { UG_GRID = 1, UG_TOPHEADING = 2, UG_SIDEHEADING = 3, UG_CORNERBUTTON = 4, UG_TAB = 5 };
// Find-dialog flags: all columns (else the current column only), case, whole cells, upwards.
enum : int { UG_FIND_ALLCOLUMNS = 1, UG_FIND_MATCHCASE = 2, UG_FIND_WHOLECELL = 4, UG_FIND_UP = 8 };
// The cell editor's child id.
inline constexpr int kUGEditorId = 125;

class CUGCtrl;

// A character that types into a cell and may start its edit: anything from the space on but the
// delete and the C1 control codes, the same in every locale. Full-width digits, point and signs,
// the minus sign U+2212 and whatever an input method commits are characters like the others.
inline bool UGTypedCharacter(wchar_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

// A cell type added by the host (the grid's own drop list, say): it keeps its own state and
// answers which built-in kind it behaves as.
class CUGCellType {
 public:
  virtual ~CUGCellType() = default;
  virtual int GetBaseType() const = 0;  // UGCT_DROPLIST, UGCT_CHECKBOX...
  // The entry chosen last (drop lists), -1 none.
  int GetCurSel() const { return m_curSel; }
  int SetCurSel(int index) { return m_curSel = index; }

 private:
  int m_curSel = -1;
};

// The control's own drop list (cell type 1): entries come from the cell's label text, one per
// line, and the entry chosen last is kept here.
class CUGDropListType : public CUGCellType {
 public:
  int GetBaseType() const override { return UGCT_DROPLIST; }
};

// The grid's drop-list cell type, added by the grid beside the control's own.
class CZUNDropListType : public CUGDropListType {};

// The sort arrow of a column heading as a cell type a grid adds (AddCellType): the cell's
// extension says the direction (UGCT_SORTARROWUP 16, UGCT_SORTARROWDOWN 32).
class CUGSortArrowType : public CUGCellType {
 public:
  int GetBaseType() const override { return UGCT_SORTARROW; }
};

// The side of the square a button, check box or arrow takes in a cell or heading of the given
// height, and the width a heading's sort arrow takes from its text with the gap beside it: a
// column that fits its heading adds it for the heading that shows the arrow.
constexpr int UGButtonSide(int height) { return height - 2 < 4 ? 4 : height - 2 > 16 ? 16 : height - 2; }
constexpr int UGSortArrowWidth(int headingHeight) { return UGButtonSide(headingHeight) + 2; }

// The tab bar under the sheets: tabs by position, each with its label and its id (the number of
// the sheet it shows). A grid that keeps state per tab derives from it and hands it to the
// control with SetNewTabClass; the control keeps no ownership.
class CUGTab {
 public:
  virtual ~CUGTab() = default;
  // Appends a tab (ids are the caller's to keep apart).
  virtual int AddTab(const std::wstring& label, long id);
  // Removes the tab with the id; the following tabs move up one position.
  virtual int DeleteTab(long id);
  int SetTabLabel(long id, const std::wstring& label);
  int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
  std::wstring GetTabLabel(int index) const;
  long GetTabID(int index) const;  // -1 outside
  int GetTabIndex(long id) const;  // -1 for none
  void SetCtrl(CUGCtrl* ctrl) { m_ctrl = ctrl; }
  CUGCtrl* GetCtrl() const { return m_ctrl; }

 private:
  std::vector<std::pair<std::wstring, long>> m_tabs;
  CUGCtrl* m_ctrl = nullptr;
};

// The in-cell editor: a multi-line edit whose direction says where Enter goes next.
class CGridEdit {
 public:
  explicit CGridEdit(CUGCtrl* ctrl = nullptr) : m_ctrl(ctrl) {}
  void Attach(CUGCtrl* ctrl) { m_ctrl = ctrl; }
  void SetCursorDir(int dir) { m_dir = dir; }
  int GetCursorDir() const { return m_dir; }
  // The editor's text and selection as a typed key finds them (the key not yet inserted).
  void SetEditState(std::wstring text, int selStart, int selEnd) {
    m_text = std::move(text);
    m_selStart = selStart;
    m_selEnd = selEnd;
  }
  const std::wstring& GetText() const { return m_text; }
  void GetSel(int* start, int* end) const {
    *start = m_selStart;
    *end = m_selEnd;
  }
  // The cell after (col, row) in the editor's direction: right wraps to the first editing
  // column of the next row. Answers UG_NEXTCELL_PAST_LAST_ROW, with (*col, *row) the first
  // cell of the row after the last, when the next cell lies beyond the grid's rows.
  int GetNextCell(int dir, int* col, long* row, int firstCol, long firstRow) const;

 private:
  CUGCtrl* m_ctrl;
  std::wstring m_text;
  int m_selStart = 0, m_selEnd = 0;
  int m_dir = UG_EDIT_DOWN;
};

// What the control shows, as the window that shows it answers.
class IUGView {
 public:
  virtual ~IUGView() = default;
  virtual int VisibleRows() const = 0;     // whole data rows that fit the cell area
  virtual int CellAreaWidth() const = 0;   // width of the cell area without the headings
  virtual void Refresh() = 0;              // structure or many cells changed
  virtual void RefreshCells(int col1, long row1, int col2, long row2) = 0;
  virtual void ShowEditor(int col, long row, const std::wstring& text) = 0;
  virtual void HideEditor() = 0;
  virtual void ScrollToRow(long topRow) = 0;
  virtual void TabsChanged() = 0;
  // Opens the cell's drop list with its entries and the entry shown now (-1 none); a choice
  // comes back through CUGCtrl::ChooseDropListEntry. False when the view cannot show one.
  virtual bool ShowDropList(int /*col*/, long /*row*/, const std::vector<std::wstring>& /*entries*/, int /*current*/) {
    return false;
  }
  // Shows the find dialog (modeless) under the title; its searches come back through
  // CUGCtrl::FindNext and its closing through CUGCtrl::FindDialogClosed.
  virtual bool ShowFindDialog(const std::wstring& /*title*/, int /*flags*/) { return false; }
  // A message of the control's own (the find dialog's not-found text).
  virtual void ShowMessage(const std::wstring& /*text*/) {}
  // Ends a drag over the cells: the mouse is no longer held by the grid.
  virtual void EndMouseCapture() {}
  // The current cell is about to move (the move is allowed): what the view holds for the cell
  // it leaves and that was not handed to the control yet (an input method's composition) ends
  // now, before another cell is current and could receive it.
  virtual void LeavingCell(int /*col*/, long /*row*/) {}
};

// One item of a popup menu: a command (id and text), a separator (id 0, no items) or a
// sub-menu (its text and items).
struct UGMenuItem {
  int id = 0;
  std::wstring text;
  std::vector<UGMenuItem> items;
  bool IsSeparator() const { return id == 0 && items.empty(); }
  bool IsSubMenu() const { return !items.empty(); }
  bool operator==(const UGMenuItem&) const = default;
};

struct UGFont {
  std::wstring face;
  int height = 0;
  int weight = 400;
  int charset = 0;
  bool operator==(const UGFont&) const = default;
};

class CUGCtrl {
 public:
  CUGCtrl();
  virtual ~CUGCtrl();
  CUGCtrl(const CUGCtrl&) = delete;
  CUGCtrl& operator=(const CUGCtrl&) = delete;

  // Attaches the window (or the fake) and runs OnSetup and OnSheetSetup for every sheet.
  void AttachView(IUGView* view);
  IUGView* GetView() const { return m_view; }
  void DetachView() { m_view = nullptr; }

  // Sheets and tabs.
  int SetNumberSheets(int sheets);
  int GetNumberSheets() const { return static_cast<int>(m_sheets.size()); }
  int SetSheetNumber(int sheet);
  int GetSheetNumber() const { return m_sheet; }
  int AddTab(const std::wstring& label, long id);
  int GetNumberTabs() const { return m_tab->GetTabCount(); }
  std::wstring GetTabLabel(int index) const;
  long GetCurrentTab() const;
  int SetCurrentTab(long id);  // goes to the tab's sheet (the tab id is the sheet number)
  // Removes the tab with the id (its sheet stays); the view shows the rest.
  int DeleteTab(long id);
  int SetTabLabel(long id, const std::wstring& label);
  // The id of the tab at a position, -1 outside; the position of a tab id, -1 for none.
  long GetTabId(int index) const { return m_tab->GetTabID(index); }
  int GetTabIndex(long id) const { return m_tab->GetTabIndex(id); }
  // The tab bar the control uses from now on (its tabs so far are moved into it); null goes
  // back to the control's own.
  void SetNewTabClass(CUGTab* tab);
  CUGTab* GetTabClass() const { return m_tab; }

  // Data sources; the control owns them. A sheet without one uses a memory source of its own.
  int AddDataSource(std::unique_ptr<CUGMem> source);
  int SetDefDataSource(int index);
  int GetDefDataSourceIndex() const;
  CUGMem* GetDataSource(int index) const;
  int RemoveDataSource(int index);
  int GetNumberDataSources() const;

  // Columns and rows of the current sheet.
  int SetNumberCols(int cols);
  int GetNumberCols() const;
  int SetNumberRows(long rows);
  long GetNumberRows() const;
  // The current sheet's data source's count of row changes (CUGMem::RowGeneration).
  unsigned long long GetRowGeneration() const;
  int InsertRow(long row);
  int AppendRow();
  int DeleteRow(long row);
  int InsertCol(int col);
  int AppendCol();
  int DeleteCol(int col);
  int SetColWidth(int col, int width);  // held between the column's minimum and maximum
  int GetColWidth(int col) const;
  int SetColMinWidth(int col, int width);  // 0: no minimum
  int GetColMinWidth(int col) const;
  int SetColMaxWidth(int col, int width);  // 0: no maximum
  int GetColMaxWidth(int col) const;
  int SetDefColWidth(int width);
  int SetRowHeight(long row, int height);
  int GetRowHeight(long row) const;
  int SetDefRowHeight(int height);
  int GetDefRowHeight() const;
  // Headings: one top-heading row, one or two side-heading columns. Totals are accepted when
  // positive; a single heading row or column (-1 innermost, -2 outer) only when it exists.
  int SetTH_NumberRows(int rows);
  int GetTH_NumberRows() const;
  int SetTH_Height(int height);
  int GetTH_Height() const;
  int SetTH_RowHeight(int row, int height);
  int SetSH_NumberCols(int cols);
  int GetSH_NumberCols() const;
  int SetSH_Width(int width);
  int GetSH_Width() const;
  int SetSH_ColWidth(int col, int width);
  int GetSH_ColWidth(int col) const;
  void SetHorizontalMargin(int margin) { m_hMargin = margin; }
  void SetVerticalMargin(int margin) { m_vMargin = margin; }
  int GetHorizontalMargin() const { return m_hMargin; }
  int GetVerticalMargin() const { return m_vMargin; }
  int AddFont(const std::wstring& face, int height, int weight, int charset = 0);
  int GetNumberFonts() const { return static_cast<int>(m_fonts.size()); }
  const UGFont* GetFont(int index) const;
  int SetDefFont(int index);
  int GetDefFont() const { return m_defFont; }
  // Bitmaps by the program's resource number: the index a cell's bitmap names. The same
  // resource added again answers its first index.
  int AddBitmap(int resource);
  int GetBitmapResource(int index) const {
    return index >= 0 && index < static_cast<int>(m_bitmaps.size()) ? m_bitmaps[index] : -1;
  }
  int GetNumberBitmaps() const { return static_cast<int>(m_bitmaps.size()); }
  int LockColumns(int cols);
  int LockRows(int rows);
  int GetLockedColumns() const;
  int GetLockedRows() const;

  // Cells. Row <0 is the top heading, column -1 the row heading.
  int GetCell(int col, long row, CUGCell* cell) const;
  int SetCell(int col, long row, const CUGCell* cell);
  int GetColDefault(int col, CUGCell* cell) const;
  int SetColDefault(int col, const CUGCell* cell);
  int GetHeadingDefault(CUGCell* cell) const;
  int SetHeadingDefault(const CUGCell* cell);
  int GetGridDefault(CUGCell* cell) const;
  int SetGridDefault(const CUGCell* cell);
  int QuickSetText(int col, long row, const std::wstring& text);
  int QuickSetNumber(int col, long row, double number);
  int QuickSetDouble(int col, long row, double number);
  int QuickSetInt(int col, long row, long number);
  int QuickSetBool(int col, long row, bool value);
  int QuickSetTextColor(int col, long row, std::uint32_t color);
  int QuickSetHTextColor(int col, long row, std::uint32_t color);
  int QuickSetBackColor(int col, long row, std::uint32_t color);
  int QuickSetCellType(int col, long row, int type);
  int QuickSetCellTypeEx(int col, long row, long ex);
  int QuickSetReadOnly(int col, long row, bool readOnly);
  int QuickSetBitmap(int col, long row, int bitmap);
  int QuickSetLabelText(int col, long row, const std::wstring& label);
  int QuickSetParam(int col, long row, CUGCell::Param param);
  std::wstring QuickGetText(int col, long row) const;
  // The text a cell shows (its own, else its column default's) without copying the cell; null
  // outside the grid. Valid until the cell or its column default changes.
  const std::wstring* PeekText(int col, long row) const;
  // The cell as GetCell would copy it (stored, else the heading's or the column's default),
  // read in place; null outside the grid. Valid until the grid changes.
  const CUGCell* PeekCell(int col, long row) const;
  // The bytes of the drop-list texts the current sheet's cells, column defaults and headings
  // hold, each shared buffer counted once: what the lists cost beside the cells.
  std::size_t HeldLabelBytes() const;
  // Cell types added by the host get indices from 100; the control keeps no ownership.
  int AddCellType(CUGCellType* type);
  CUGCellType* GetCellType(int index) const;
  // The built-in kind a cell type number stands for (an added type answers its base type).
  int BaseCellType(int type) const;
  // The actions of the cells' own controls; the window maps clicks and keys onto them. Each
  // first changes the cell as its type does, then tells OnCellTypeNotify (id: the cell's type
  // number) and answers what the callback answered; false without a change when the cell is
  // no such cell. A drop list opens and a button presses whatever the read-only flag (their
  // text is often read-only while the list or button still works); a read-only check box or
  // spin cell does nothing. A spin cell only notifies: the value is the callback's to change.
  static std::vector<std::wstring> SplitDropList(const std::wstring& label);
  bool OpenDropList(int col, long row);
  bool ChooseDropListEntry(int col, long row, int index);
  bool ToggleCheck(int col, long row);
  bool SpinStep(int col, long row, bool up);
  bool PressButton(int col, long row);
  // The background of the tabs (kUGNoColor: the toolkit's).
  void SetTabBackColor(std::uint32_t color) { m_tabBackColor = color; }
  std::uint32_t GetTabBackColor() const { return m_tabBackColor; }
  // Ends a drag over the cells (a callback that refuses a move calls it).
  void ReleaseMouseCapture() {
    if (m_view) m_view->EndMouseCapture();
  }
  // The sort arrow's drawing style (accepted, kept for the renderer).
  void SetSortArrowStyle(int style) { m_arrowStyle = style; }
  int GetSortArrowStyle() const { return m_arrowStyle; }

  // Selection. Mode 0 selects the current cell only; 1 keeps blocks, Ctrl adds one, Shift
  // extends the last.
  int SetMultiSelectMode(int mode);
  int GetMultiSelectMode() const { return m_multiSelect; }
  int ClearSelections();
  int SelectRange(int col1, long row1, int col2, long row2);
  // A click on a cell as the selection takes it, with the modifier keys of the moment. A click
  // that should move the cursor and cannot (OnCanMove refused) leaves the selection as it was:
  // the highlight stays with the cell that keeps the keys.
  void SelectClick(int col, long row, bool ctrl, bool shift);
  bool IsSelected(int col, long row) const;
  bool HasSelection() const { return !m_blocks.empty(); }
  // Whether the current cell has moved since the selection was last made (an arrow key, Enter or
  // a move by code after a click): the person then works at the cursor, whatever stays selected.
  bool CursorMovedSinceSelection() const {
    return !m_blocks.empty() && (GetCurrentCol() != m_selectedAtCol || GetCurrentRow() != m_selectedAtRow);
  }
  int EnumFirstSelected(int* col, long* row);
  int EnumNextSelected(int* col, long* row);
  int EnumFirstBlock(int* col1, long* row1, int* col2, long* row2);
  int EnumNextBlock(int* col1, long* row1, int* col2, long* row2);
  void SetHighlightRow(bool on);
  bool IsHighlightRow() const { return m_highlightRow; }
  // The selected cells' texts over the rectangle they span: tabs between cells, a line break
  // after each row; an unselected cell inside the rectangle gives an empty text.
  std::wstring CopySelectedText() const;
  // The selection as text, the same as CopySelectedText.
  std::wstring CreateSelectedString() const { return CopySelectedText(); }

  // Navigation. GotoCell asks OnCanMove; the cell is held inside the grid.
  int GotoCell(int col, long row);
  int GotoRow(long row) { return GotoCell(GetCurrentCol(), row); }
  int GotoCol(int col) { return GotoCell(col, GetCurrentRow()); }
  int GetCurrentCol() const;
  long GetCurrentRow() const;
  long GetTopRow() const;
  // Scrolls the view to a top row; OnCanViewMove may refuse it (UG_ERROR, nothing moves).
  int SetTopRow(long row);
  int MoveCurrentRow(long delta) { return GotoRow(GetCurrentRow() + delta); }

  // Editing.
  int StartEdit(wchar_t key = 0);
  // Starts editing with the given text in the editor in place of the cell's.
  int StartEditWithText(const std::wstring& text);
  bool IsEditing() const { return m_editing; }
  // A key typed into the editor: OnEditVerify decides. False refuses it (not inserted).
  bool EditKey(wchar_t* key, const std::wstring& text, int selStart, int selEnd);
  // Ends the edit with the editor's text; false (OnEditFinish refused) keeps the editor open.
  bool FinishEdit(const std::wstring& text, bool cancelled);
  int CancelEdit() { return FinishEdit(m_editText, true) ? UG_SUCCESS : UG_ERROR; }
  const std::wstring& GetEditText() const { return m_editText; }
  void SetNewEditClass(CGridEdit* editor) { m_editor = editor ? editor : &m_ownEditor; }
  CGridEdit* GetEditClass() const { return m_editor; }

  // Painting.
  int SetPaintMode(bool on);
  bool GetPaintMode() const { return m_paint; }
  void RedrawAll();
  void RedrawRow(long row);
  void RedrawCol(int col);
  void RedrawCell(int col, long row);
  void AdjustComponentSizes() { RedrawAll(); }

  // Sorting through OnSortEvaluate.
  int SortBy(int col, int flags = UG_SORT_ASCENDING);
  // Widens a column whose heading shows the sort arrow so that its heading texts (blanks at
  // either end left out), each `measure`d as the host fits its columns, stand whole beside the
  // arrow; a maximum width below that is raised to it. `cap` bounds the width (0 none).
  void FitSortHeading(int col, const std::function<int(const std::wstring&)>& measure, int cap = 0);

  // Columns first..last share the cell area's width in proportion to their widths.
  int FitToWindow(int firstCol, int lastCol);

  // Whether the person may size columns and rows by dragging their heading edges (0 no; any
  // other mode yes, the default). A drag asks OnColSizing or OnRowSizing for the new size.
  void SetUserSizingMode(int mode);
  int GetUserSizingMode() const { return m_userSizingMode; }

  // Modes the window behaves the same with, accepted as they stand.
  void SetVScrollMode(int) {}
  void SetHScrollMode(int) {}
  void SetBallisticMode(int) {}
  void SetBallisticDelay(int) {}
  void SetBallisticKeyMode(int) {}
  void SetDoubleBufferMode(int) {}
  void SetCurrentCellMode(int) {}
  void EnableCellOverLap(bool) {}
  void EnableJoins(bool) {}
  void EnableUpdate(bool on) { SetPaintMode(on); }

  // The find dialog: FindDialog opens it (once: a second call while it runs only answers
  // UG_SUCCESS); FindNext searches from the cell after the current one in the flags'
  // direction and columns, round the grid once, and goes to the match; without one it shows
  // the not-found text with %1 replaced by the searched text.
  int FindDialog(const std::wstring& title, const std::wstring& notFound, int flags);
  // Whether the find dialog opened next searches every column (as UG_FIND_ALLCOLUMNS) or only
  // the current one; off until set.
  void FindInAllCols(bool on) { m_findAllCols = on; }
  bool GetFindInAllCols() const { return m_findAllCols; }
  bool IsFindDialogRunning() const { return m_findRunning; }
  void FindDialogClosed() { m_findRunning = false; }
  bool FindNext(const std::wstring& text, int flags);
  int GetFindFlags() const { return m_findFlags; }

  // Hints: with hints on, the window asks OnHint for the text of the cell under the mouse.
  void UseHints(bool on) { m_hints = on; }
  bool GetHints() const { return m_hints; }
  std::wstring HintAt(int col, long row, int section) {
    std::wstring text;
    if (!m_hints || !OnHint(col, row, section, &text)) return {};
    return text;
  }

  // Popup menu: the window shows it on a right click when it is enabled, holds items and
  // OnMenuStart agrees; a chosen command goes to OnMenuCommand and then, as an ordinary
  // command, to the window's host.
  void EnablePopupMenu(bool on) { m_popupEnabled = on; }
  bool IsPopupMenuEnabled() const { return m_popupEnabled; }
  int EmptyMenu() {
    m_menu.clear();
    return UG_SUCCESS;
  }
  int AddMenuItem(int id, const std::wstring& text) { return AddMenuItem(UGMenuItem{id, text, {}}); }
  int AddMenuItem(UGMenuItem item) {
    m_menu.push_back(std::move(item));
    return UG_SUCCESS;
  }
  const std::vector<UGMenuItem>& GetPopupMenu() const { return m_menu; }
  bool StartMenu(int col, long row, int section) {
    return m_popupEnabled && !m_menu.empty() && OnMenuStart(col, row, section);
  }

  // Rows the window asked cells of: what a table that answers on request costs.
  std::size_t CellRequests() const { return m_cellRequests; }
  void CountCellRequest() const { ++m_cellRequests; }

  // Callbacks, in the control's order.
  virtual void OnSetup() {}
  virtual void OnSheetSetup(int /*sheet*/) {}
  virtual int OnCanMove(int /*oldcol*/, long /*oldrow*/, int /*newcol*/, long /*newrow*/) { return true; }
  // A click on another cell is about to move the cursor there: a control that holds the cursor
  // (a refused edit) may give up what holds it first, so that the click is not lost on it.
  virtual void OnClickingAway(int /*oldcol*/, long /*oldrow*/, int /*newcol*/, long /*newrow*/) {}
  virtual int OnCanViewMove(int /*oldcol*/, long /*oldrow*/, int /*newcol*/, long /*newrow*/) { return true; }
  virtual void OnColSizing(int /*col*/, int* /*width*/) {}
  virtual void OnRowSizing(long /*row*/, int* /*height*/) {}
  virtual void OnTopHdgSizing(int* /*height*/) {}
  virtual void OnSideHdgSizing(int* /*width*/) {}
  virtual void OnCellChange(int /*oldcol*/, int /*newcol*/, long /*oldrow*/, long /*newrow*/) {}
  virtual void OnRowChange(long /*oldrow*/, long /*newrow*/) {}
  virtual void OnTopRowChange(long /*oldrow*/, long /*newrow*/) {}
  virtual void OnLClicked(int /*col*/, long /*row*/, int /*updn*/, bool /*processed*/) {}
  virtual void OnDClicked(int /*col*/, long /*row*/, bool /*processed*/) {}
  virtual void OnTH_LClicked(int /*col*/, long /*row*/, int /*updn*/, bool /*processed*/) {}
  virtual void OnTH_DClicked(int /*col*/, long /*row*/, bool /*processed*/) {}
  virtual void OnSH_LClicked(int /*col*/, long /*row*/, int /*updn*/, bool /*processed*/) {}
  virtual void OnSH_DClicked(int /*col*/, long /*row*/, bool /*processed*/) {}
  virtual void OnCB_LClicked(int /*updn*/, bool /*processed*/) {}
  virtual void OnKeyDown(int* /*vcKey*/, bool /*processed*/) {}
  virtual void OnCharDown(wchar_t* /*vcKey*/, bool /*processed*/) {}
  virtual void OnGetCell(int /*col*/, long /*row*/, CUGCell* /*cell*/) {}
  virtual int OnCellTypeNotify(long /*id*/, int /*col*/, long /*row*/, long /*msg*/, long /*param*/) { return false; }
  virtual int OnEditStart(int /*col*/, long /*row*/, CGridEdit** /*edit*/) { return true; }
  virtual int OnEditVerify(int /*col*/, long /*row*/, CGridEdit* /*edit*/, wchar_t* /*vcKey*/) { return true; }
  virtual int OnEditFinish(int /*col*/, long /*row*/, CGridEdit* /*edit*/, const std::wstring& /*text*/,
                           bool /*cancelled*/) {
    return true;
  }
  virtual int OnEditContinue(int /*oldcol*/, long /*oldrow*/, int* /*newcol*/, long* /*newrow*/) { return true; }
  virtual void OnMenuCommand(int /*col*/, long /*row*/, int /*section*/, int /*item*/) {}
  virtual int OnMenuStart(int /*col*/, long /*row*/, int /*section*/) { return true; }
  virtual int OnHint(int /*col*/, long /*row*/, int /*section*/, std::wstring* /*text*/) { return false; }
  virtual void OnTabSelected(int /*id*/) {}
  virtual std::uint32_t OnGetDefBackColor(int /*section*/) { return kUGNoColor; }
  virtual int OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags);

  // The cell as the window shows it: stored cell or column default, then OnGetCell.
  void GetCellForView(int col, long row, CUGCell* cell);

  // Typed input arriving from the window (keys, characters, clicks); the window adapter calls
  // these, and tests drive the rules through them without a display.
  void KeyDown(int key);
  // Modifier keys of the moment: the window sets them before a key or click arrives.
  void SetModifiers(bool ctrl, bool shift, bool alt) {
    m_ctrlDown = ctrl;
    m_shiftDown = shift;
    m_altDown = alt;
  }
  bool CtrlDown() const { return m_ctrlDown; }
  bool ShiftDown() const { return m_shiftDown; }
  bool AltDown() const { return m_altDown; }
  void CharDown(wchar_t ch);

 private:
  struct Block {
    int col1, col2;
    long row1, row2;
    bool Contains(int c, long r) const { return c >= col1 && c <= col2 && r >= row1 && r <= row2; }
  };
  struct Sheet;
  Sheet& S();
  const Sheet& S() const;
  CUGMem& Mem();
  const CUGMem& Mem() const;
  bool ValidCell(int col, long row) const;
  void ShiftRowHeights(long row, int by);
  CUGCell* EditCell(int col, long row);
  // The column's default in place (a heading column's or the grid's when it has none of its own).
  const CUGCell& ColDefaultOf(int col) const;
  void Redraw(int col1, long row1, int col2, long row2);
  void EnsureVisible(long row);
  bool NextEnumerated(int* col, long* row);

  std::vector<std::unique_ptr<Sheet>> m_sheets;
  std::vector<std::unique_ptr<CUGMem>> m_sources;
  CUGTab m_ownTab;
  CUGTab* m_tab = &m_ownTab;
  std::vector<UGFont> m_fonts;
  std::map<int, CUGCellType*> m_cellTypes;
  std::vector<UGMenuItem> m_menu;
  std::vector<int> m_bitmaps;
  std::vector<Block> m_blocks;
  CUGCell m_gridDefault;
  CUGCell m_headingDefault;
  CUGDropListType m_ownDropList;
  std::wstring m_findNotFound;
  int m_findFlags = 0;
  bool m_findRunning = false;
  bool m_findAllCols = false;
  CGridEdit m_ownEditor;
  CGridEdit* m_editor = &m_ownEditor;
  IUGView* m_view = nullptr;
  std::wstring m_editText;
  std::size_t m_enumBlock = 0;
  // The current cell when the selection was last made.
  int m_selectedAtCol = -1;
  long m_selectedAtRow = -1;
  int m_enumCol = 0;
  long m_enumRow = 0;
  mutable std::size_t m_cellRequests = 0;
  int m_sheet = 0;
  int m_hMargin = 0;
  int m_vMargin = 0;
  int m_defFont = -1;
  int m_multiSelect = 0;
  int m_userSizingMode = 1;
  int m_arrowStyle = 0;
  std::uint32_t m_tabBackColor = kUGNoColor;
  bool m_highlightRow = false;
  bool m_paint = true;
  bool m_editing = false;
  // Set while the derived grid judges the edited text: a message it shows takes the focus, and
  // the editor's closing must not finish the same edit a second time.
  bool m_finishingEdit = false;
  bool m_popupEnabled = false;
  bool m_hints = false;
  bool m_ctrlDown = false, m_shiftDown = false, m_altDown = false;
};

}  // namespace dw
