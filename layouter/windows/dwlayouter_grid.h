#pragma once
// CDwlayouterGrid: the editing grid every record grid of the format editor derives from, on the
// shared grid control. It builds its columns from column definitions, runs the validated edit
// cycle (typed characters filtered, every finished value handed to a typed setter the derived
// grid implements), keeps the cursor in a refused cell, sorts by a heading double click, keeps
// sizes in their limits, and offers the Edit operations: find and replace, the typed clipboard,
// clear, and rows added, inserted, deleted and moved with the order kept. The rules themselves
// are in layouter/model (grid_rules, grid_find, grid_clipboard, grid_rows).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "layouter/model/grid_commands.h"
#include "layouter/model/grid_find.h"
#include "layouter/model/grid_rules.h"
#include "layouter/windows/xrc_column_def.h"
#include "grid/model/ug_ctrl.h"
#include "grid/ug_clipboard.h"

class wxWindow;

namespace dw::layouter {

class CDlgEditReplace;

// What an update handler decides for one command where it is shown: enabled, checked, and a
// new text for a menu item or a ribbon button (a toolbar button keeps its text). The hosting
// dialog applies it to the toolkit's update event.
struct CGridCmdUI {
  enum class Where { Menu, Ribbon, Toolbar };
  uint32_t id = 0;
  Where where = Where::Toolbar;
  bool enabled = true;
  int check = -1;  // -1 untouched, 0 clear, 1 checked
  std::wstring text;  // the text shown now; SetText replaces it only when it differs
  bool textChanged = false;
  void Enable(bool on) { enabled = on; }
  void SetCheck(int state) { check = state; }
  void SetText(const std::wstring& value) {
    if (where == Where::Toolbar || value == text) return;
    text = value;
    textChanged = true;
  }
};

// The title id of the column that shows the row order.
constexpr uint32_t kOrderColumnTitleId = 2198;

class CDwlayouterGrid : public CUGCtrl {
 public:
  CDwlayouterGrid();
  ~CDwlayouterGrid() override;

  // ---- control callbacks
  void OnSheetSetup(int sheet) override;
  int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) override;
  // A click on another cell after a refused entry gives that entry up (the cell keeps its old
  // value) so that the click moves the cursor and the keys typed next reach the clicked cell.
  void OnClickingAway(int oldcol, long oldrow, int newcol, long newrow) override;
  int OnCanViewMove(int oldcol, long oldrow, int newcol, long newrow) override;
  void OnColSizing(int col, int* width) override;
  void OnRowSizing(long row, int* height) override;
  void OnTopHdgSizing(int* height) override;
  void OnSideHdgSizing(int* width) override;
  void OnDClicked(int col, long row, bool processed) override;
  void OnTH_DClicked(int col, long row, bool processed) override;
  void OnCharDown(wchar_t* key, bool processed) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnEditStart(int col, long row, CGridEdit** edit) override;
  int OnEditVerify(int col, long row, CGridEdit* edit, wchar_t* key) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  void OnLClicked(int col, long row, int updn, bool processed) override;
  void OnSH_LClicked(int col, long row, int updn, bool processed) override;
  void OnCB_LClicked(int updn, bool processed) override;
  void OnKeyDown(int* key, bool processed) override;
  void OnGetCell(int col, long row, CUGCell* cell) override;
  std::uint32_t OnGetDefBackColor(int section) override;

  // ---- switches
  virtual bool CanAppendOnEnter() const { return m_appendOnEnter; }
  virtual bool CanAddRow() const { return m_addRow; }
  virtual bool CanInsertRowBelow() const { return m_insertBelow; }
  virtual bool CanInsertRowAbove() const { return m_insertAbove; }
  bool CanInsertRow() const { return CanInsertRowBelow() || CanInsertRowAbove(); }

  // ---- cells
  GridCellInfo CellInfoAt(int col, long row) const;
  bool IsCellEditableAt(int col, long row) const { return IsGridCellEditable(CellInfoAt(col, row)); }
  bool CanClearCellAt(int col, long row) const { return CanClearGridCell(CellInfoAt(col, row)); }
  int32_t FindDropListIndex(int col, long row, const std::wstring& text) const;
  int32_t GetDropListSel(int col, long row) const;
  int32_t SetDropListByIndex(int col, long row, int32_t index);
  // Whether the cell's item list holds an item at index.
  bool IsDropListIndexValid(int col, long row, int32_t index) const;
  // The position among the shown columns of the definition with the title id, and a copy of
  // it; false when no shown column has it.
  bool FindVisibleColumn(uint32_t titleId, int* index, XRCColumnDef* definition = nullptr) const;
  bool RowHasObject(long row) const;
  void SetRowParam(long row, int32_t key) { QuickSetParam(-1, row, key); }
  int32_t RowKeyAt(long row) const;

  // ---- the edit cycle: mode 1 takes an edited text, any other mode refreshes the cell.
  bool ApplyEditedValue(int col, long row, int mode, int index, const std::wstring& text, bool notify);
  bool RefreshRow(long row, int mode, int index, const std::wstring& text, bool goFirst);
  // The cell Enter goes to; appends a row first where the grid appends on Enter.
  void GetNextEditCell(int col, long row, int* newCol, long* newRow);
  bool IsEditAccepted() const { return m_editAccepted; }
  // A typed text that is no number, told in a warning box naming the column and the text.
  void ReportNotANumber(int col, const std::wstring& text);
  // A number outside its column's range, told the same way with the range.
  void ReportOutOfRange(int col, double value, double least, double most);
  // The same for a column that takes any value from its least one up.
  void ReportBelowLeast(int col, double value, double least);

  // ---- typed setters and record access (the derived grid's)
  virtual bool SetIntValue(int, long, int32_t, bool) { return true; }
  virtual bool SetDoubleValue(int, long, double, bool) { return true; }
  virtual bool SetTextValue(int, long, const std::wstring&, bool) { return true; }
  virtual bool SetDropListValue(int, long, int32_t, bool) { return true; }
  virtual bool SetCheckValue(int, long, bool, bool) { return true; }
  virtual bool SetSpinValue(int, long, int32_t, const std::wstring&, bool) { return true; }
  virtual bool RefreshCell(int, long, int) { return true; }
  virtual int32_t GetRowOrder(long) const { return -1; }
  virtual bool SetRowOrder(long, int32_t) { return true; }
  virtual void GetDropListItems(int, std::wstring&) {}
  virtual int32_t CreateRowObject(int, long, bool) { return 0; }
  virtual void AttachRowObject(int, long, int32_t, int) {}
  virtual int32_t DeleteRowObject(long) { return -1; }
  virtual bool CanDeleteRow(int, long) const { return true; }
  virtual bool CanInsertRowAt(int, long, bool) const { return true; }
  virtual void AfterRowDeleted(int, long) {}
  virtual int32_t GetRowObjectId(long) const { return 0; }
  virtual bool AcceptReplacedInt(int, long, int32_t) { return true; }
  virtual bool AcceptReplacedDouble(int, long, double) { return true; }
  virtual bool AcceptReplacedText(int, long, const std::wstring&) { return true; }

  // ---- sorting
  void SetSortColumn(int col, int32_t mode, bool sortNow);
  int GetSortColumn() const { return m_sortColumn; }
  int32_t GetSortMode() const { return m_sortMode; }

  // ---- find and replace
  bool FindCell(const std::wstring& text, int* col, long* row, int endCol, long endRow, bool next) const;
  bool SetCellValueFromText(int col, long row, const std::wstring& text);
  GridReplaceAllResult ReplaceAll(const std::wstring& text, const std::wstring& replacement);
  GridFindOptions& FindOptions() { return m_findOptions; }

  // The modeless find and replace dialog over this grid, owned by parent (the hosting dialog,
  // which handles its events); nothing while the control's own find dialog or a replace dialog
  // is open.
  void OnEditReplace(wxWindow* parent);
  CDlgEditReplace* GetReplaceDialog() const { return m_replace; }
  // The hosting dialog heard that the replace dialog closed: the grid forgets it.
  void ReplaceDialogClosed();
  // The control's own find dialog over all columns (2161) or the current one (2160).
  void OnEditFind();
  void OnFindCurrentColumn();

  // ---- selection
  void SelectRowAt(long row);
  void ClearRowHighlight();
  void OnSelectRow();
  void OnSelectColumn();
  void OnSelectAll();
  // Select Row, Select Column, Select All and Find: enabled when the grid has rows.
  void OnUpdateNeedsRows(CGridCmdUI& ui) const { ui.Enable(GetNumberRows() > 0); }

  // ---- Lock Window Frame, cursor direction, fixed values
  void OnLockFrame();
  void OnUpdateLockFrame(CGridCmdUI& ui) const;
  bool IsFrameLocked() const { return m_frameLocked; }
  void OnMoveCursorDown();
  void OnUpdateMoveCursorDown(CGridCmdUI& ui) const { ui.SetCheck(IsCursorDown() ? 1 : 0); }
  bool IsCursorDown() const { return m_edit.GetCursorDir() == UG_EDIT_DOWN; }
  void SetCursorDown(bool down) { m_edit.SetCursorDir(down ? UG_EDIT_DOWN : UG_EDIT_RIGHT); }
  // Whether Enter moves the cursor on to the next cell ("Auto Move Cursor"); off, it stays.
  bool IsAutoMoveCursor() const { return m_autoMoveCursor; }
  void SetAutoMoveCursor(bool on) { m_autoMoveCursor = on; }
  virtual void OnFix() {}

  // Preferences (32871): the column-options dialog over this grid's columns, each with the
  // width of the grid column at its position; the grid takes nothing back from it.
  void OnGridOptions(wxWindow* parent);

  // Runs one Edit command or key action; false when the action is not the grid's. parent is
  // the window that hosts the replace dialog.
  bool RunGridAction(GridAction action, wxWindow* parent);
  // The update of a routed command: enabled state, check and text.
  void UpdateGridCommand(GridAction action, CGridCmdUI& ui);

  // ---- column sizing
  // The size of a text in the grid font with twice the margin of level 1..5 added.
  std::pair<int32_t, int32_t> MeasureText(const std::wstring& text, int32_t level);
  void AutoFitColumns();
  // Widens the sort column to its heading text and the sort arrow (setting a sort column does).
  void FitSortHeading();
  void FitColumnsToWidth(int first, int last);
  // How texts are measured without a window (tests); the window's font otherwise.
  void SetTextMeasure(CTextMeasureCache::Measure measure) { m_measureOverride = std::move(measure); }
  size_t MeasuredTextCount() const { return m_measureCache.Size(); }

  // The symbol-file dialog (2190, filter 2189, "dxf"), starting in the folder of path or the
  // format folder; true with path replaced on OK.
  bool PickSymbolFile(std::wstring& path, wxWindow* parent = nullptr);

  // ---- clipboard and clear
  void SetClipboard(IUGClipboard* clipboard) { m_clipboard = clipboard ? clipboard : &m_desktopClipboard; }
  // Cut: the cell is copied, then edited with an empty text; it keeps its value until the edit
  // finishes. Enabled unless a selected cell cannot be cut.
  void OnEditCut();
  void OnUpdateEditCut(CGridCmdUI& ui) const;
  void OnUpdateEditClear(CGridCmdUI& ui) const;
  void OnUpdateDeleteRow(CGridCmdUI& ui) const { ui.Enable(RowsProcessable()); }
  void OnUpdateInsertRow(CGridCmdUI& ui) const { ui.Enable(CanInsertRow() && GetNumberRows() > 0); }
  // Enables a line move the target rule allows and remembers it for the keys.
  void OnUpdateLineMove(CGridCmdUI& ui);
  bool CopyCellToClipboard();
  void OnEditCopy();
  bool PasteFromClipboard();
  void OnEditPaste();
  // Clears the selected cells; a refused value is reported once through the sink (4042), which
  // sends it to the main frame's output pane unless another is set.
  void OnEditClear();
  void SetReportSink(std::function<void(uint32_t stringId)> sink) { m_report = std::move(sink); }

  // ---- rows
  int32_t AddRowAt(bool append, int goCol);
  virtual void OnAddRow() { AddRowAt(true, m_firstColumn); }
  virtual void OnInsertRow(bool above);
  virtual void DeleteSelectedRows();
  void OnDeleteRow() { DeleteSelectedRows(); }
  bool RowsProcessable() const;
  bool IsRowProcessable(long row) const { return RowHasObject(row) && m_rowOperations; }
  bool GetLineMoveTarget(int32_t kind, long* target) const;
  virtual void OnLineMove(int32_t kind);
  void ShiftRowOrders(int32_t from, int32_t delta, int32_t exceptedKey);
  void RenumberOrderColumn(long start, bool forwards);
  int GetOrderColumn() const { return m_orderColumn; }

  bool IsModified() const { return m_modified; }
  void SetModified(bool on = true) { m_modified = on; }
  bool IsSetUp() const { return m_setUp; }
  std::vector<XRCColumnDef>& ColumnDefs() { return m_columns; }
  int32_t GetDropListTypeIndex() const { return m_dropListIndex; }
  // The heading text of a definition and its drop-list items, through the program's strings.
  static std::wstring LoadGridString(uint32_t id);

 protected:
  void SetDataTypeDecimals(int32_t decimals) { m_realDecimals = decimals; }
  int32_t GetValueKindAt(int col, long row) const { return GetGridValueKind(CellInfoAt(col, row)); }
  std::vector<int32_t> SelectedRows() const;
  // The popup menu from the switches (at set-up).
  void ReplacePopupMenu();
  void ApplyGridSettings();

  bool m_appendOnEnter = false;
  bool m_addRow = false;
  bool m_insertBelow = true;
  bool m_insertAbove = false;
  bool m_rowOperations = true;
  bool m_lineMove = true;
  bool m_currentRowMarker = true;
  int m_firstColumn = 0;
  long m_initialRow = 0;
  int32_t m_referenceRowObject = 0;

 private:
  int m_dataSource = -1;
  bool m_setUp = false;
  bool m_modified = false;
  int m_sortColumn = -1;
  int32_t m_sortMode = 0;
  bool m_editAccepted = true;
  bool m_autoMoveCursor = true;
  int m_orderColumn = -1;
  int32_t m_realDecimals = 2;
  CZUNDropListType m_dropList;
  int32_t m_dropListIndex = -1;
  CGridEdit m_edit;
  std::vector<XRCColumnDef> m_columns;
  GridFindOptions m_findOptions;
  // The desktop's clipboard unless another is set (tests use one in memory).
  CUGDesktopClipboard m_desktopClipboard;
  IUGClipboard* m_clipboard = &m_desktopClipboard;
  std::function<void(uint32_t)> m_report;
  CDlgEditReplace* m_replace = nullptr;
  bool m_frameLocked = false;
  bool m_lineUpAllowed = false;
  bool m_lineDownAllowed = false;
  int m_fixBitmap = -1;
  int m_fontIndex = -1;
  int m_boldFontIndex = -1;
  CTextMeasureCache m_measureCache;
  CTextMeasureCache::Measure m_measureOverride;
};

}  // namespace dw::layouter
