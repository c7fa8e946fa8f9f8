#pragma once
// The spreadsheet-grid base of the main program: one object per row (the row heading's param),
// the editing rules (which cells may be edited, the character filter of numeric cells, where
// Enter goes, how a typed value reaches the object), row creation, the order column, sorting
// by heading double click, the whole-row highlight and the fitting of columns to their texts.
// Derived grids reach their objects through the hooks below. Headless: it stands on the grid
// control's model, and the window comes from platform/grid.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/model/hx_settings.h"
#include "platform/grid/model/ug_ctrl.h"
#include "platform/grid/ug_clipboard.h"

namespace dw {

// Value kinds of a cell.
enum HxValueKind : int { kHxValueInt = 0, kHxValueReal = 1, kHxValueText = 2, kHxValueList = 3, kHxValueCheck = 4 };

class CHxGrid : public CUGCtrl {
 public:
  // Measures a text in the grid font: width and height, without margins.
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
  virtual int GetRowOrder(long) { return -1; }
  virtual bool SetRowOrder(long, int) { return true; }
  virtual void GetDropListItems(int, std::wstring*) {}

  // Not virtual.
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
  int AutoFitColumns();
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
  int GetRowNumberColumn() const { return m_rowNumberColumn; }
  int GetDropListTypeIndex() const { return m_dropListType; }
  int GetFirstEditingColumn() const { return m_firstEditCol; }
  const std::wstring& GetRefusalText() const { return m_refusalText; }
  int GetNormalFont() const { return m_normalFont; }
  // The control's index of the heading bitmap (the mark of fixable columns), -1 before setup.
  int GetHeadingBitmap() const { return m_headingBitmap; }
  int GetBoldFont() const { return m_boldFont; }
  int GetDataSourceOfSheet(int sheet) const;

  // Control callbacks.
  void OnSetup() override;
  void OnSheetSetup(int sheet) override;
  int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) override;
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

 protected:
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
};

}  // namespace dw
