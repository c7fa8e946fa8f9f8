#pragma once
// The catalogue editors' grid base: the machinery under every table of the pipe-section editor
// (and, with its differences given as a QcGridProfile, of the manhole editor):
//   CQcGrid     the grid control with its font, colours and in-cell editor
//   CQcEdit     the in-cell editor's keys and Enter directions
//   CQcTab      the tab bar with the state each tab keeps (at most 64 tabs)
//   CQcCmnGrid  the table-driven grid: columns from per-sheet definition tables, the typing
//               check, the apply chain from typed text to the concrete grid's records, the
//               private clipboard formats, cut, copy, paste and delete of cells and whole rows,
//               insertion, selection, find, locked panes, sorting by a heading and the keys.
// It is headless over the grid control's model (grid/model): a window shows it through
// CUGWindow, tests drive it through a fake view and the in-memory clipboard.
//
// Row key: the row heading's parameter holds the id of the record the row shows; 0 means the
// row has no record and refuses typing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/model/ug_ctrl.h"

namespace dw {
class IUGClipboard;
}

namespace dw::qcgrid {

// One column of a sheet's table.
struct QcColumnDef {
  uint32_t heading = 0;  // string id of the heading; the concrete grid knows its columns by it
  int32_t cellType = 0;  // 0 plain, 1 drop list, 2 check box
  int32_t cellTypeEx = 0;
  uint32_t listId = 0;  // drop-list entries in one string, each followed by "\n"
  int16_t dataType = 1;  // 1 text, 2 number
  int32_t decimals = 0;  // 0: an integer column
  int32_t readOnly = 0;
  int32_t spare = 0;
  std::vector<std::wstring> entries;  // parsed at set-up
};

// Kinds of a cell as copy and paste see them.
enum : int { kQcKindInteger = 0, kQcKindDouble = 1, kQcKindText = 2, kQcKindList = 3, kQcKindCheck = 4 };

// The enabled state (and text) an update operation gives a command.
struct CQcCmdUI {
  bool enabled = false;
  std::wstring text;
  void Enable(bool on) { enabled = on; }
  void SetText(std::wstring value) { text = std::move(value); }
};

// What differs between the editors that share this base.
struct QcGridProfile {
  // The clipboard formats: prefix + "string", "integer", "double", "combo", "checkbox".
  std::string formatPrefix = "qc";
  // The program's string table.
  std::function<std::wstring(uint32_t)> text;
  uint32_t idsClearValue = 2040;
  uint32_t idsDeleteRow = 2041;
  uint32_t idsLockPanes = 2042;
  uint32_t idsUnlockPanes = 2043;
  uint32_t idsFindTitle = 2121;
  uint32_t idsFindNotFound = 2122;
  // The context menu: its first popup always, the second while rows may be added.
  std::vector<UGMenuItem> menuEdit;
  std::vector<UGMenuItem> menuInsert;
  // Heading widths: the heading text's extent less the allowance, at least the default width.
  int defaultColWidth = 65;
  int headingAllowance = 15;
  // The infiltration column's position from the end of a sheet's columns.
  int percolationFromEnd = 15;
  // A tab bar with one sheet per tab; without it the grid has one sheet.
  bool tabs = true;
};

// Command ids of the context menu and the Edit commands.
enum : int {
  kQcCmdCut = 57635,
  kQcCmdCopy = 57634,
  kQcCmdPaste = 57637,
  kQcCmdDelete = 57632,
  kQcCmdSelectAll = 57642,
  kQcCmdSelectRow = 32795,
  kQcCmdFindAll = 57636,
  kQcCmdFindColumn = 32796,
  kQcCmdLockPanes = 32797,
  kQcCmdInsertRow = 32798,
};
// Key codes as the grid window reports them (the toolkit's numbering of the special keys;
// letters arrive as their capitals).
enum : int {
  kQcKeyReturn = 13,
  kQcKeyEscape = 27,
  kQcKeyTab = 9,
  kQcKeyUp = 315,
  kQcKeyDown = 317,
  kQcKeyInsert = 322,
  kQcKeyDelete = 127,
};

class CQcGrid;

// The in-cell editor: where a key ends the edit and where editing goes on.
class CQcEdit : public CGridEdit {
 public:
  explicit CQcEdit(CUGCtrl* grid = nullptr) : CGridEdit(grid), m_grid(grid) {}
  void SetEnterDirection(int direction) { m_enter = direction; }
  int GetEnterDirection() const { return m_enter; }
  // A key while editing: true when it ends the edit; then *col/*row is the cell where editing
  // continues, or col -1 when it does not continue. singleLine: the editor still has its
  // initial height (Up and Down move only then).
  bool EndKey(int key, bool shift, bool singleLine, int* col, long* row) const;

 private:
  CUGCtrl* m_grid;
  int m_enter = 1;
};

class CQcGrid : public CUGCtrl {
 public:
  CQcGrid();
  ~CQcGrid() override;

  void OnSetup() override;

  CQcEdit& GetEditor() { return m_editor; }
  void SetWindowColor(uint32_t c) { m_window = c; }
  void SetWindowTextColor(uint32_t c) { m_windowText = c; }
  void SetHighlightColor(uint32_t c) { m_highlight = c; }
  void SetHighlightTextColor(uint32_t c) { m_highlightText = c; }
  void ResetReadOnlyColor() { m_readOnlyText = kQcBlue; }
  void ResetSecondColor() { m_second = kQcRed; }
  uint32_t GetReadOnlyColor() const { return m_readOnlyText; }
  uint32_t GetHighlightColor() const { return m_highlight; }
  uint32_t GetHighlightTextColor() const { return m_highlightText; }
  // The grid font (the icon-title font once set up): its index among the control's fonts.
  int GetGridFont() const { return m_font; }

  static constexpr uint32_t kQcBlue = 0xFF0000;  // RGB(0,0,255)
  static constexpr uint32_t kQcRed = 0x0000FF;   // RGB(255,0,0)

 protected:
  int m_font = -1;
  CQcEdit m_editor;
  uint32_t m_window, m_windowText, m_highlight, m_highlightText;
  uint32_t m_readOnlyText = kQcBlue, m_second = kQcRed;
};

// The tab bar with each tab's state, by tab position.
class CQcTab : public CUGTab {
 public:
  static constexpr int kMaxTabs = 64;
  int DeleteTab(long id) override;
  // Records a tab's state at its position (the tab is added with AddTab first).
  void SetTabState(int index, long id, int table, int value, int colCount);
  int GetTable(int index) const { return Valid(index) ? m_table[index] : 0; }
  int GetValue(int index) const { return Valid(index) ? m_value[index] : 0; }
  int GetColCount(int index) const { return Valid(index) ? m_colCount[index] : 0; }
  int GetSortCol(int index) const { return Valid(index) ? m_sortCol[index] : 0; }
  bool GetSortAscending(int index) const { return Valid(index) ? m_sortAsc[index] : true; }
  bool GetPanesLocked(int index) const { return Valid(index) ? m_locked[index] : false; }
  void SetSort(int index, int col, bool ascending) {
    if (Valid(index)) m_sortCol[index] = col, m_sortAsc[index] = ascending;
  }
  void SetPanesLocked(int index, bool on) {
    if (Valid(index)) m_locked[index] = on;
  }

 private:
  static bool Valid(int index) { return index >= 0 && index < kMaxTabs; }
  int m_id[kMaxTabs] = {}, m_table[kMaxTabs] = {}, m_value[kMaxTabs] = {}, m_colCount[kMaxTabs] = {};
  int m_sortCol[kMaxTabs] = {};
  bool m_sortAsc[kMaxTabs] = {};
  bool m_locked[kMaxTabs] = {};
};

class CQcCmnGrid : public CQcGrid {
 public:
  explicit CQcCmnGrid(QcGridProfile profile);
  ~CQcCmnGrid() override;

  // ---- what the concrete grid fills before the base set-up
  // One definition table per column layout ("sheet table"); the tabs say which one they show.
  void SetColumnTables(std::vector<std::vector<QcColumnDef>> tables, std::vector<int> lockedColumns);
  const std::vector<QcColumnDef>& GetColumnTable(int table) const;
  void SetSheetCount(int sheets) { m_sheetCount = sheets; }
  int GetSheetCount() const { return m_sheetCount; }
  CQcTab* GetTab() { return &m_tab; }
  const CQcTab* GetTab() const { return &m_tab; }
  void SetClipboard(IUGClipboard* clipboard) { m_clipboard = clipboard; }
  IUGClipboard* GetClipboard() const { return m_clipboard; }
  // How wide a heading text is drawn, in device units (the window's measure; characters × 7
  // without one).
  void SetTextMeasure(std::function<int(const std::wstring&)> measure) { m_measure = std::move(measure); }
  const QcGridProfile& GetProfile() const { return m_profile; }
  std::string FormatName(const char* kind) const { return m_profile.formatPrefix + kind; }

  // ---- state
  bool GetGridChanged() const { return m_gridChanged; }
  void SetGridChanged(bool on = true) { m_gridChanged = on; }
  bool GetRowsMayBeAdded() const { return m_rowsMayBeAdded; }
  void SetRowsMayBeAdded(bool on) { m_rowsMayBeAdded = on; }
  int GetEnterDirection() const { return m_enterDirection; }
  void SetEnterDirection(int direction);
  int GetSortArrowIndex() const { return m_sortArrowIndex; }
  // The current tab's position, its column table and its column count.
  int CurrentTabIndex() const;
  int CurrentTable() const;
  int CurrentColCount() const;

  // ---- non-virtual operations
  void CreateTabBar();
  void SheetSetup(int sheet);
  bool AppendNewRow();
  int32_t GetRowKey(long row) const;
  void SetRowKey(long row, int32_t key);
  bool IsRowSelectionActive() const;
  int GetCellKind(const CUGCell& cell) const;
  bool CanPaste();
  bool CanDelete() const;

  // ---- control callbacks
  void OnSetup() override;
  void OnLClicked(int col, long row, int updn, bool processed) override;
  void OnDClicked(int col, long row, bool processed) override;
  void OnTH_DClicked(int col, long row, bool processed) override;
  void OnSH_LClicked(int col, long row, int updn, bool processed) override;
  void OnKeyDown(int* vcKey, bool processed) override;
  void OnCharDown(wchar_t* vcKey, bool processed) override;
  void OnGetCell(int col, long row, CUGCell* cell) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnEditVerify(int col, long row, CGridEdit* edit, wchar_t* vcKey) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  void OnTabSelected(int id) override;

  // ---- hooks of the concrete grid
  virtual bool CopyCell();
  virtual bool PasteCell();
  virtual bool RefreshRow(long row, int mode, int32_t key, const std::wstring& text);
  virtual bool SetCellValue(int sheet, int col, long row, int mode, int32_t key, const std::wstring& text);
  virtual bool RefreshCell(int sheet, int col, long row, int32_t key);
  virtual bool CommitInteger(int sheet, int col, long row, int32_t value);
  virtual bool CommitDouble(int sheet, int col, long row, double value);
  virtual bool CommitText(int sheet, int col, long row, const std::wstring& text);
  // A typed text that a number column cannot take: not a number (`text` is what was typed, or
  // the refused first key), or below zero (no column of the catalogues holds a negative size,
  // margin or gradient). The derived grid tells the user which cell and why; nothing is stored.
  enum class Refusal { NotANumber, Negative };
  virtual void OnValueRefused(int /*sheet*/, int /*col*/, long /*row*/, const std::wstring& /*text*/, Refusal) {}
  virtual bool AcceptPastedInteger(int col, long row, int32_t value);
  virtual bool AcceptPastedText(int col, long row, const std::wstring& text);
  virtual bool AcceptPastedListIndex(int col, long row, int32_t index);
  virtual bool OnRowAdded(long row);
  virtual bool OnRowDeleting(long row);
  virtual bool IsRowClipboardEmpty() const { return true; }
  virtual void CopyRowToRowClipboard(long /*row*/) {}
  virtual void PasteRowClipboardAt(long /*row*/) {}
  virtual void ClearRowClipboard() {}
  // Deletes the records of the selected rows before the rows leave the grid: the rows whose
  // record went, ascending. By default OnRowDeleting for each row in turn; a grid that keeps
  // numbers across its rows deletes them all first and closes the numbers up once.
  virtual std::vector<long> DeleteRecordsOfRows(const std::vector<long>& rows);

  // ---- commands and their updates
  virtual void OnEditDelete();
  virtual void OnUpdateEditDelete(CQcCmdUI& ui) const;
  virtual void OnEditCopy();
  virtual void OnUpdateEditCopy(CQcCmdUI& ui) const;
  virtual void OnEditCut();
  virtual void OnUpdateEditCut(CQcCmdUI& ui) const;
  virtual void OnEditPaste();
  virtual void OnUpdateEditPaste(CQcCmdUI& ui);
  virtual void OnToggleLock();
  virtual void OnUpdateToggleLock(CQcCmdUI& ui);
  virtual void OnEditFind();
  virtual void OnUpdateEditFind(CQcCmdUI& ui) const;
  virtual void OnFindInColumn();
  virtual void OnUpdateFindInColumn(CQcCmdUI& ui) const;
  virtual void OnSelectAll();
  virtual void OnUpdateSelectAll(CQcCmdUI& ui) const;
  virtual void OnSelectRow();
  virtual void OnUpdateSelectRow(CQcCmdUI& ui) const;
  virtual void OnInsertRow();
  virtual void OnUpdateInsertRow(CQcCmdUI& ui) const;
  virtual void OnUpdateDeleteRows(CQcCmdUI& ui) const;
  virtual void OnUpdatePercolationRatio(CQcCmdUI& ui);
  // Runs a command of the context menu or the Edit menu by id (the host routes both here);
  // false for another id.
  bool RunCommand(int id);

 protected:
  std::wstring Text(uint32_t id) const { return m_profile.text ? m_profile.text(id) : std::wstring(); }
  const QcColumnDef* ColumnDef(int table, int col) const;
  // The first selected cell, false without one.
  bool FirstSelected(int* col, long* row);
  // Rows whose first column is selected, ascending.
  std::vector<long> SelectedRows();
  // Starts editing the current cell with its text cleared (Delete and Cut of a cell).
  void ClearCurrentCell();

  IUGClipboard* m_clipboard = nullptr;
  bool m_gridChanged = false;

 private:
  int MeasureText(const std::wstring& text) const;
  void BuildMenu();

  QcGridProfile m_profile;
  CQcTab m_tab;
  CUGSortArrowType m_sortArrow;
  std::function<int(const std::wstring&)> m_measure;
  std::vector<std::vector<QcColumnDef>> m_tables;
  std::vector<int> m_lockedColumns;
  int m_sheetCount = 0;
  int m_sortArrowIndex = -1;
  int m_enterDirection = 1;
  bool m_rowsMayBeAdded = true;
  // The last edit's value was refused: the Enter that ended it does not move the cursor.
  bool m_valueRefused = false;
};

}  // namespace dw::qcgrid
