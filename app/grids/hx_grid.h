#pragma once
// The spreadsheet-grid base of the main program: one object per row (the row heading's param),
// the editing rules (which cells may be edited, the character filter of numeric cells, where
// Enter goes, how a typed value reaches the object), row creation, the order column, sorting
// by heading double click, the whole-row highlight and the fitting of columns to their texts.
// Derived grids reach their objects through the hooks below. Headless: it stands on the grid
// control's model, and the window comes from grid.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/grids/search_settings.h"
#include "app/shell/model/hx_settings.h"
#include "grid/model/ug_ctrl.h"
#include "grid/ug_clipboard.h"

namespace dw {

// Value kinds of a cell.
enum HxValueKind : int { kHxValueInt = 0, kHxValueReal = 1, kHxValueText = 2, kHxValueList = 3, kHxValueCheck = 4 };

// The Edit commands a grid view routes to its grid.
enum : int {
  kHxCmdEditClear = 57632,
  kHxCmdEditCopy = 57634,
  kHxCmdEditCut = 57635,
  kHxCmdFindAllColumns = 57636,
  kHxCmdEditPaste = 57637,
  kHxCmdReplace = 57641,
  kHxCmdSelectAll = 57642,
  kHxCmdSelectColumn = 32775,
  kHxCmdFix = 32784,
  kHxCmdInsertRow = 32861,
  kHxCmdLockFrame = 32862,
  kHxCmdSelectRow = 32863,
  kHxCmdFindCurrentColumn = 32865,
  kHxCmdRefresh = 32905,
  kHxCmdLineUp = 32973,
  kHxCmdLineDown = 32974,
  kHxCmdMoveTop = 32975,
  kHxCmdMoveBottom = 32976,
  kHxCmdLockFrame2 = 33181,
  kHxCmdDeleteRow = 33190,
  kHxCmdInsertRow2 = 33201,
  kHxCmdMoveCursorDown = 33344,
};

// The state of a command as a command-state update sees it: what shows it (0 unknown, 1 menu
// item, 2 toolbar button, 3 ribbon button) and what the handler decides. A handler sets the
// text only when it differs; `relayout` asks the ribbon to lay itself out again.
struct HxCmdState {
  int kind = 0;
  bool enabled = true;
  bool checked = false;
  std::wstring text;
  bool relayout = false;
  void Enable(bool on) { enabled = on; }
  void SetCheck(bool on) { checked = on; }
  // Sets the text when it differs; a ribbon button is laid out again.
  void SetText(const std::wstring& newText);
};

// A value a paste hands to one cell, and what it becomes in the cell's own kind.
struct HxPastedCell {
  int col;
  long row;
  int kind;
  std::wstring text;
  long integer;
  double real;
};
struct HxPreparedValue {
  int target = kHxValueText;  // the cell's value kind
  bool changed = false;       // false: the cell already holds it
  long integer = 0;
  double real = 0;
  int index = -1;  // a drop list's entry
  bool check = false;
  std::wstring text;  // as handed to the object
};

class CHxGrid : public CUGCtrl {
 public:
  // Measures a text in the grid font: width and height, without margins; a text of several lines
  // is as wide as its widest line (as the toolkit measures it).
  using TextMeasure = std::function<std::pair<int, int>(const std::wstring&)>;

  CHxGrid();
  ~CHxGrid() override;

  // The settings the grid reads (colours, font, decimals, Enter direction, master mode); the
  // application's by default.
  void SetSettings(const shell::CHxSettings* settings) { m_settings = settings; }
  const shell::CHxSettings& Settings() const;
  void SetTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }
  // The clipboard the grid reads and writes (the desktop's in a window, a fake in tests); the
  // grid does not own it. Without one the grid's clipboard holds nothing.
  void SetClipboard(IUGClipboard* clipboard) { m_clipboard = clipboard; }
  IUGClipboard* GetClipboard() const { return m_clipboard; }
  // The grid's object-id format: "HxGrid" unless a derived grid names the format of its object
  // kind before setup, which registers it once.
  void SetPrivateClipboardFormat(std::string name) {
    m_clipboardFormat = std::move(name);
    m_clipboardFormatId = 0;
  }
  const std::string& GetPrivateClipboardFormat() const { return m_clipboardFormat; }
  unsigned GetPrivateClipboardFormatId() const { return m_clipboardFormatId; }
  // The grid popup menu resource: its sub-menus by index (one for the process; the caller
  // keeps it alive). Without one, the program's own in the interface's language
  // (app/grids/hx_grid_menu.h).
  using MenuResource = std::vector<std::vector<UGMenuItem>>;
  static void SetMenuResource(const MenuResource* resource);
  // Appends the items of a sub-menu of the resource to the popup menu (nothing for an index
  // outside it); Replace empties the popup menu first.
  void AddPopupMenuItems(int subMenu);
  void ReplacePopupMenu(int subMenu);
  // The words of the object-id block on the clipboard (the count first), empty when there is
  // none or it is damaged.
  std::vector<std::int32_t> GetClipboardIds();
  // Empties the clipboard when its object-id block names the id; true when it did.
  bool ClearClipboardIfHolds(std::int32_t id);

  // Capability flags.
  virtual bool CanAddRowOnEnter() { return m_addRowOnEnter; }
  virtual bool CanAddRow() { return m_addRowAllowed; }
  virtual bool CanInsertRow() { return m_insertRowAllowed; }
  virtual bool CanInsertRowAtCursor() { return m_insertAtCursorAllowed; }
  virtual bool IsEditable() { return CanInsertRow() || CanInsertRowAtCursor(); }
  virtual bool IsCellEditable(const CUGCell& cell);
  virtual bool IsCellEditableAt(int col, long row);
  virtual bool IsCellClearable(const CUGCell& cell) { return IsCellEditable(cell); }
  virtual bool IsCellClearableAt(int col, long row) { return IsCellEditableAt(col, row); }
  virtual bool CanProcessRows(const std::vector<long>& rows);
  virtual bool IsRowProcessable(long row) { return RowHasObject(row) && m_rowDeleteAllowed; }

  // Drop lists.
  virtual int FindDropListIndex(int col, long row, const std::wstring& text);
  virtual int GetDropListSel(int col, long row);
  virtual int SetDropListByText(int col, long row, const std::wstring& text);
  virtual int SetDropListByIndex(int col, long row, int index);
  virtual bool CanReplaceInt(int, long, long) { return true; }
  virtual bool CanReplaceDouble(int, long, double) { return true; }
  virtual bool CanReplaceText(int, long, const std::wstring&) { return true; }
  virtual bool IsDropListIndexValid(int col, long row, int index);
  virtual bool CanPasteObjects(const std::vector<long>&) { return false; }
  virtual bool GetCellFixFlag(long, int) { return false; }
  virtual void SetCellFixFlag(bool, long, int) {}
  virtual bool GetNextEditCell(int col, long row, int* outCol, long* outRow);

  // Rows and their objects.
  virtual bool CanCreateRow(int, long, bool) { return true; }
  virtual void* CreateRowObject(int, long, bool) { return nullptr; }
  virtual void OnRowCreated(int, long, void*, int) {}
  virtual void* InsertRowAt(long row);
  virtual bool CanDeleteRow(int, long) { return true; }
  // Asked once before the selected rows (ascending) are deleted; false keeps them all. A grid
  // whose rows carry the person's data asks the person.
  virtual bool ConfirmRowDeletion(const std::vector<long>&) { return true; }
  virtual int DeleteRowObject(long) { return -1; }
  virtual void OnRowDeleted(int, long) {}
  virtual long GetRowObjectId(long) { return 0; }
  virtual bool RowHasObject(long row) { return GetRowObject(row) != nullptr; }
  virtual void AddRow();
  virtual bool RefreshRow(long row, int kind = 0, bool byText = false, const std::wstring& text = {}, bool go = false);
  virtual bool ApplyEditedValue(int col, long row, int kind, bool byText, const std::wstring& text, bool interactive);

  // Value hooks: true when the object took the value.
  virtual bool SetCellInt(int, long, long, bool) { return true; }
  virtual bool SetCellDouble(int, long, double, bool) { return true; }
  virtual bool SetCellText(int, long, const std::wstring&, bool) { return true; }
  virtual bool SetCellListIndex(int, long, int, bool) { return true; }
  virtual bool SetCellCheck(int, long, bool, bool) { return true; }
  virtual bool SetCellSpin(int, long, int /*step: 0 up, 1 down, 2 typed*/, const std::wstring&, bool) { return true; }
  virtual bool UpdateCellValue(int, long, bool) { return true; }
  // The least value a real number column takes; a typed or pasted value below it is refused
  // (and, typed, reported naming the column and the bound) before the object sees it.
  virtual double LeastValueOfColumn(int) { return -HUGE_VAL; }
  virtual int GetRowOrder(long) { return -1; }
  virtual bool SetRowOrder(long, int) { return true; }
  virtual void GetDropListItems(int, std::wstring*) {}

  // Not virtual.
  // Every cell of the row read again from its object and redrawn (after a typed value).
  void ShowRowFromObject(long row);
  // The column's heading as shown (its lowest heading row).
  std::wstring ColumnHeadingText(int col);
  void ReportNotANumber(int col, const std::wstring& text);
  // The refusal of a value below the column's least value, naming the column and the bound.
  std::wstring BelowLeastText(int col, double least);
  static int GetStateColorIndex(int state);  // 0 background, 1 ng, 2 ng1 ... 5 ng4
  std::uint32_t GetStateColor(int state) const;
  bool LookupColumnDigits(int headingId, int* digits) const;
  void SetSortColumn(int col, int state, bool sortNow);
  int GetSortColumn() const { return m_sortColumn; }
  int GetSortState() const { return m_sortState; }
  int GetCellValueKind(const CUGCell& cell) const;
  void ApplyColDefaultsToRow(long row);
  void* AddObjectRow(bool atEnd, int gotoCol);
  // The column and row of every selected cell in the control's enumeration order (one entry
  // per cell; heading cells left out).
  void GetSelectedColsAndRows(std::vector<unsigned>* cols, std::vector<unsigned>* rows);
  void SelectRowAt(long row);
  void ClearRowHighlight();
  // A fixed value's text (and highlighted text) in "Grid color fix", else in the normal text
  // colours; the cell is redrawn.
  void SetCellFixedColor(int col, long row, bool fixed);
  void SetCellParam(int col, long row, CUGCell::Param value) { QuickSetParam(col, row, value); }
  CUGCell::Param GetCellParam(int col, long row) const;
  long FindRowByParam(CUGCell::Param value, int col) const;
  void* GetRowObject(long row) const { return reinterpret_cast<void*>(GetCellParam(-1, row)); }
  void RenumberRowNumberColumn(long firstRow, bool downward);
  void ShiftRowOrders(int lowestOrder, int delta, const void* skip);
  std::pair<int, int> MeasureCellText(const std::wstring& text, int marginClass) const;
  // The width of the widest of the texts with the margins, 0 for none: one measure of the texts
  // as the lines of one text, which the toolkit measures line by line in one drawing context (a
  // list of every web's names, measured text by text, made a new context for each).
  int WidestCellText(const std::vector<std::wstring>& texts, int marginClass) const;
  int AutoFitColumns();
  // Widens the column whose heading shows the sort arrow to its heading text and the arrow
  // (setting a sort column does).
  void FitSortHeading();
  void ApplyDefaultRowHeight() { SetDefRowHeight(AutoFitColumns()); }
  void SetTopHeadingHeight(int height);
  void FitColumnsToWidth(int lastCol);
  // Where a row move of a kind (0 up, 1 down, 4 top, 5 bottom) would take the current row:
  // false when rows may not move, for any other kind, without a current row, or when the
  // row already stands at that end.
  bool GetLineMoveTarget(int kind, long* current, long* target) const;
  // What the last state update of the line moves found (the keys Ctrl+U/T and Ctrl+D/B ask).
  bool IsUpPossible() const { return m_upPossible; }
  bool IsDownPossible() const { return m_downPossible; }

  bool IsModified() const { return m_modified; }
  void SetModified(bool modified) { m_modified = modified; }
  bool IsSetupComplete() const { return m_setupComplete; }
  bool IsEditAccepted() const { return m_editAccepted; }
  bool IsHighlightLocked() const { return m_highlightLocked; }
  void LockHighlight(bool locked) { m_highlightLocked = locked; }
  // The object of the row that was current before a row is created (for an insertion the
  // cursor's row, for an addition the last row); null for none.
  void* GetRememberedRowObject() const { return m_lastRowObject; }
  int GetRowNumberColumn() const { return m_rowNumberColumn; }
  int GetDropListTypeIndex() const { return m_dropListType; }
  int GetFirstEditingColumn() const { return m_firstEditCol; }
  const std::wstring& GetRefusalText() const { return m_refusalText; }
  // The text being applied by ApplyEditedValue, as entered (typed or pasted); empty outside it.
  // A refusal names it.
  const std::wstring& GetEnteredText() const { return m_enteredText; }
  int GetNormalFont() const { return m_normalFont; }
  // The control's index of the heading bitmap (the mark of fixable columns), -1 before setup.
  int GetHeadingBitmap() const { return m_headingBitmap; }
  int GetBoldFont() const { return m_boldFont; }
  int GetDataSourceOfSheet(int sheet) const;

  // Control callbacks.
  void OnSetup() override;
  void OnSheetSetup(int sheet) override;
  int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) override;
  // A click on another cell after a refusal gives the refused entry up as Escape does (the cell
  // keeps its old value), so that the click moves the cursor and what is typed next goes to
  // the cell clicked.
  void OnClickingAway(int oldcol, long oldrow, int newcol, long newrow) override;
  int OnCanViewMove(int oldcol, long oldrow, int newcol, long newrow) override;
  void OnColSizing(int col, int* width) override;
  void OnRowSizing(long row, int* height) override;
  void OnTopHdgSizing(int* height) override;
  void OnSideHdgSizing(int* width) override;
  void OnLClicked(int col, long row, int updn, bool processed) override;
  void OnDClicked(int col, long row, bool processed) override;
  void OnTH_DClicked(int col, long row, bool processed) override;
  void OnSH_LClicked(int col, long row, int updn, bool processed) override;
  void OnCB_LClicked(int updn, bool processed) override;
  // Takes the key when it is one of the grid's (exactly the modifiers named); the window
  // forgets a taken key.
  void OnKeyDown(int* vcKey, bool processed) override;
  void OnCharDown(wchar_t* vcKey, bool processed) override;
  void OnGetCell(int col, long row, CUGCell* cell) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnEditStart(int col, long row, CGridEdit** edit) override;
  int OnEditVerify(int col, long row, CGridEdit* edit, wchar_t* vcKey) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  std::uint32_t OnGetDefBackColor(int section) override;

  // ---- Edit commands (hx_grid_edit.cpp): clipboard, Clear, rows, moves, frame lock, selection.
  // Typed clipboard formats of single values.
  static constexpr const char* kFormatString = "hxstring";
  static constexpr const char* kFormatInteger = "hxinteger";
  static constexpr const char* kFormatDouble = "hxdouble";
  static constexpr const char* kFormatCombo = "hxcombo";
  static constexpr const char* kFormatCheckbox = "hxcheckbox";
  // What the object-id block carries beside its ids: the open document's tag and the rows'
  // object kind. A block of another document or kind is refused. Views set it before setup.
  void SetClipboardOrigin(std::int32_t documentTag, std::int32_t objectKind) {
    m_clipboardDocument = documentTag;
    m_clipboardKind = objectKind;
  }
  // Whether a pasted id names an object the document knows; unknown ids are skipped.
  virtual bool IsKnownObjectId(std::int32_t) { return true; }
  // The object-id block of the ids: the count, the ids, then the grid's document tag and kind.
  std::string EncodeIdBlock(const std::vector<std::int32_t>& ids) const;
  void OnEditCopy();
  bool CopySelectionToClipboard();
  virtual void OnEditCut();
  virtual void OnUpdateEditCut(HxCmdState* state);
  virtual void OnEditPaste();
  bool PasteFromClipboard();
  virtual void OnUpdateEditPaste(HxCmdState* state) { state->Enable(true); }
  void OnUpdateEditCopy(HxCmdState*) {}
  virtual void OnUpdateAddRow(HxCmdState*) {}
  void OnUpdateEditReplace(HxCmdState* state) { state->Enable(true); }
  // True while a paste runs: the hooks see the paste as typed with Ctrl held.
  bool IsPasteRun() const { return m_pasteRun; }
  // A single value into the selected cells (those that take it), or into the cursor's cell
  // when the paste goes to the cursor (see PasteGoesToCursor) or one cell is selected.
  void ForEachSelectedCell(int kind, const std::wstring& text, long integer, double real);
  void SetCellValueAt(int col, long row, int kind, const std::wstring& text, long integer, double real);
  // A block of lines (tab-separated fields) from the paste's anchor on (see PasteAnchor); a grid
  // with fixed rows may take it otherwise. All or nothing: see PasteCells.
  virtual void PasteTextBlock(const std::vector<std::wstring>& lines);
  // A paste goes to the cursor when nothing is selected or the cursor has moved since the
  // selection was made (a click, then the arrow keys); else it starts at the selection's first
  // cell (a block the person selected).
  bool PasteGoesToCursor();
  // The cell a paste starts at; false when there is none inside the grid.
  bool PasteAnchor(int* col, long* row);
  // Stores the values in their cells, all or nothing: a cell outside the grid, one that cannot
  // be edited or a value its column cannot take refuses the whole paste with a message before
  // anything changes; a value an object refuses puts back the cells stored before it. True when
  // every value was stored.
  bool PasteCells(const std::vector<HxPastedCell>& cells);
  // The pasted value in the cell's own kind; false when the cell cannot take it.
  bool PrepareCellValue(int col, long row, int kind, const std::wstring& text, long integer, double real,
                        HxPreparedValue* out);
  // Hands a prepared value to the row's object and, taken, into the cell; false when refused.
  bool StoreCellValue(int col, long row, const HxPreparedValue& value);
  void OnEditClear();
  virtual void OnUpdateEditClear(HxCmdState* state);
  void OnInsertRow(bool atCursor);
  virtual void OnUpdateInsertRow(HxCmdState* state);
  void OnDeleteRow() { DeleteSelectedRows(); }
  void OnUpdateDeleteRow(HxCmdState* state) { state->Enable(CanDeleteSelectedRows()); }
  void DeleteSelectedRows();
  bool CanDeleteSelectedRows();
  // Row moves: kinds 0 up, 1 down, 4 top, 5 bottom.
  enum : int { kHxMoveUp = 0, kHxMoveDown = 1, kHxMoveTop = 4, kHxMoveBottom = 5 };
  void OnLineMove(int kind);
  void OnUpdateLineMove(HxCmdState* state, int commandId);
  void OnLockFrame();
  virtual void OnUpdateLockFrame(HxCmdState* state);
  bool IsFrameLocked() const { return m_frameLocked; }
  virtual void OnSelectRow();
  void OnSelectColumn();
  void OnSelectAll();
  void OnMoveCursorDown();
  void OnUpdateMoveCursorDown(HxCmdState* state);
  int GetEnterDirection() const { return m_editor.GetCursorDir(); }
  virtual void OnFix() {}
  virtual void OnUpdateFix(HxCmdState* state) { state->Enable(true); }
  virtual void Refresh() {}
  void OnEditFind();
  void OnFindCurrentColumn();
  virtual void OnUpdateFindCurrentColumn(HxCmdState* state) { state->Enable(GetNumberRows() > 0); }

  // ---- Find and replace (hx_grid_find.cpp). Replace opens the modeless replace dialog once
  // (owner: the window that gets its messages, null the grid's own); its buttons arrive as
  // OnFindNext, OnReplace and OnReplaceAll, its closing as OnFindReplaceClose.
  void OnEditReplace(void* owner = nullptr);
  IHxReplaceDialog* GetReplaceDialog() const { return m_replaceDialog.get(); }
  void OnFindNext();
  void OnReplace();
  void OnReplaceAll();
  void OnFindReplaceClose();
  // Searches from (*col, *row) in the options' direction, round the grid once at most; true
  // with the matching cell in (*col, *row). Continuing: the first cell examined is the one
  // after the given cell and the stop cell is the last; else the given cell is the first and
  // the cell before the stop cell the last.
  bool FindNextMatch(const std::wstring& text, int* col, long* row, int stopCol, long stopRow, bool continuing);
  // Hands a replaced text to the cell's object by the cell's value kind; false when the hook
  // or the cell's kind does not allow it.
  bool ReplaceCellText(int col, long row, const std::wstring& text);
  // The options a search uses (the open dialog's when there is one).
  void SetSearchOptions(const HxSearchSettings& settings, bool selectionOnly) {
    m_searchOptions = settings;
    m_searchSelectionOnly = selectionOnly;
  }
  // The keys of the edit and search commands; true when the key was one of them.
  bool OnEditCommandKey(int key);
  // Routes a command of the Edit menu to its operation (update false) or its state handler
  // (update true, with the state); false when the grid has no such command.
  virtual bool RouteCommand(int commandId, HxCmdState* state);

 protected:
  // An edit ended with Escape: nothing refused holds the cursor any longer.
  void EditCancelled() { m_editAccepted = true; }
  // Derived grids set these in their constructor or setup.
  bool m_addRowOnEnter = false;
  bool m_addRowAllowed = false;
  bool m_insertRowAllowed = true;
  bool m_insertAtCursorAllowed = false;
  bool m_rowDeleteAllowed = true;
  bool m_rowMovesAllowed = true;
  bool m_currentRowMarker = true;
  int m_rowNumberColumn = -1;
  int m_firstEditCol = 0;
  long m_firstEditRow = 0;
  std::wstring m_refusalText;
  bool m_upPossible = false;
  bool m_downPossible = false;
  // Modifier sets a key acts with: exactly these, no other.
  enum HxKeyMods : int { kHxModNone = 0, kHxModCtrl = 1, kHxModShift = 2, kHxModAlt = 4 };
  int KeyModifiers() const {
    return (CtrlDown() ? kHxModCtrl : 0) | (ShiftDown() ? kHxModShift : 0) | (AltDown() ? kHxModAlt : 0);
  }
  // The keys of the grid itself (Esc, Ctrl+Space, Ctrl+A, Ctrl+I, F2) and those of the edit,
  // find and fix commands; true when the key was taken.
  bool GridKey(int key, int mods);
  bool CommandKey(int key, int mods);
  void MarkModified() {
    if (m_setupComplete) m_modified = true;
  }

 private:
  // The words of the grid's object-id block (count first), empty when absent, damaged or of
  // another document or kind; with knownOnly the ids the document does not know are left out.
  std::vector<std::int32_t> ReadClipboardIdBlock(bool knownOnly);
  bool IsNumericCell(const CUGCell& cell, bool* real) const;

  std::map<int, int> m_sheetSources;
  const shell::CHxSettings* m_settings = nullptr;
  TextMeasure m_measure;
  IUGClipboard* m_clipboard = nullptr;
  std::string m_clipboardFormat = "HxGrid";
  unsigned m_clipboardFormatId = 0;
  CGridEdit m_editor;
  CZUNDropListType m_dropList;
  void* m_lastRowObject = nullptr;
  int m_normalFont = -1;
  int m_boldFont = -1;
  int m_dropListType = -1;
  int m_headingBitmap = -1;
  int m_sortColumn = -1;
  int m_sortState = 0;
  bool m_setupComplete = false;
  bool m_modified = false;
  bool m_editAccepted = true;
  bool m_highlightLocked = false;
  std::wstring m_enteredText;
  // Edit commands.
  std::int32_t m_clipboardDocument = 0;
  std::int32_t m_clipboardKind = 0;
  bool m_pasteRun = false;
  bool m_frameLocked = false;
  // Find and replace.
  void ShowNotFound(const std::wstring& text);
  void LoadSearchOptions();
  // A refused paste: the reason and that nothing was pasted, with a beep.
  void RefusePaste(const std::wstring& text);
  std::unique_ptr<IHxReplaceDialog> m_replaceDialog;
  HxSearchSettings m_searchOptions;
  bool m_searchSelectionOnly = false;
};

}  // namespace dw
