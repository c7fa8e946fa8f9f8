#pragma once
// The three layers between the grid base and the concrete grids: CZunGrid (grids in a view:
// the view and document through a port, numbers with a read-only state, rows found by object),
// CZunGridX (data-entry views: a column table per sheet builds headings, widths and column
// defaults; the placeholder row of an empty sheet; the order column; Refresh) and CZunDlgGrid
// (grids in dialogs: one column table, locked leading columns). Columns are told apart by
// their heading string id, never by position, so users may hide or reorder them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/grids/hx_grid.h"
#include "app/shell/model/record_sort.h"

namespace dw {

// One column of a layered grid.
struct _COLATTRIBUTE {
  std::int32_t show = 1;
  std::int32_t heading = 0;    // string id of the heading: the column's key
  std::int32_t unit = 0;       // string id of the unit, 0 none
  std::int32_t cellType = 0;   // 0 plain, 1 drop list, 2 check box, 6 button (dialogs)
  std::int32_t cellTypeEx = 0;
  std::int32_t entries = 0;    // string id of the drop-list entries (or a button's caption)
  std::int32_t dataType = UGCELLDATA_STRING;
  std::int32_t decimals = 0;
  std::int32_t readOnly = 0;
  std::int32_t fixKind = 0;    // not 0: values of the column can be fixed
  std::vector<std::wstring> entryList;  // the split drop-list entries, filled at setup
};

// String ids the layers use. The unit format and the order heading come through the grid's
// lookup with its columns' texts; the others are the layer's own (CZunGrid::LayerText), whatever
// the grid's lookup gives for the same id.
inline constexpr int kZunUnitFormatId = 3299;  // "[%1]"
inline constexpr int kZunOrderHeadingId = 2070;
inline constexpr int kZunCellSubjectId = 2510;  // "Cell" 
// The texts of the Fix/Unfix command (%1: the subject) on menus and toolbars, and on the
// ribbon; those of Lock Window Frame on menus, and on toolbars and the ribbon.
inline constexpr int kZunFixMenuId = 2065, kZunUnfixMenuId = 2066;
inline constexpr int kZunFixRibbonId = 2860, kZunUnfixRibbonId = 2861;
inline constexpr int kZunLockFrameMenuId = 2060, kZunUnlockFrameMenuId = 2063;
inline constexpr int kZunLockFrameBarId = 2865, kZunUnlockFrameBarId = 2866;
inline constexpr int kZunMinColumnWidth = 80;
inline constexpr int kZunFixBitmapExtra = 12;

// What a view grid needs of its view and document (the grid views implement it).
class IZunGridHost {
 public:
  virtual ~IZunGridHost() = default;
  virtual bool IsView() const { return true; }
  // A view's edit is refused while the application or the grid's frame is closing; a
  // dialog's edit is taken by a property page or a modal dialog, refused by a modeless one.
  virtual bool AcceptsEdits() const { return true; }
  virtual void SetModifiedFlag() {}
  // The web of an object: -1 unknown to the document, 0 of no web.
  virtual long GetWebIdOfObject(long /*id*/) const { return 0; }
  virtual long GetCurrentWebId() const { return 0; }
};

class CZunGrid : public CHxGrid {
 public:
  // Heading, unit and entry texts by string id (the layer's own table by default: a grid names
  // the table of its columns; a lookup through every library's table would answer an id with
  // whichever library holds it first).
  using TextLookup = std::function<std::wstring(int)>;
  CZunGrid();
  // The layer's own texts (the Fix, Lock and unit-format ids above) from the grids' table.
  static std::wstring LayerText(int id);
  void SetHost(IZunGridHost* host) { m_host = host; }
  IZunGridHost* GetHost() const { return m_host; }
  void SetTextLookup(TextLookup lookup) { m_lookup = std::move(lookup); }
  std::wstring LookupText(int id) const;

  int SetModifiedFlag();
  // State below 2: editable in the text colour; 2 or more: read-only in the grey text colour.
  void SetNumberCell(int col, long row, int state, double value);

  virtual long GetCurrentObjectId() { return 0; }
  virtual bool SelectRowByObjectId(long) { return true; }
  // Goes to the first row whose cell in `col` holds an object with the id (the ids through
  // GetObjectIdOfParam); false when none does.
  virtual bool SelectRowOfObject(int kind, long id, int col);
  // The object id a cell's parameter stands for; the grids that hold records answer it.
  virtual long GetObjectIdOfParam(CUGCell::Param) { return 0; }

 protected:
  IZunGridHost* m_host = nullptr;
  TextLookup m_lookup;
};

class CZunGridX : public CZunGrid {
 public:
  // One sheet's visible columns; set before setup.
  void SetSheetColumns(int sheet, std::vector<_COLATTRIBUTE> columns, bool buildDefaults = true);
  int GetSheetColumnCount(int sheet) const;
  const _COLATTRIBUTE* GetColumn(int sheet, int col) const;

  virtual void RefreshObjectRow(const void* record);
  virtual void GetDropListEntries(int /*sheet*/, int /*col*/, std::wstring* /*entries*/) {}
  // Gives the numbered rows orders 1, 2, ... by ascending number, without moving rows.
  virtual void RenumberOrders(int col);
  virtual void ShiftOrders(long exceptRow, int fromOrder, bool increase, int col);

  void SetupAllColumnHeadings();
  void SetupColumnHeadings(int sheet);
  void SetupColumnDefault(int sheet, int col);
  void SetupEmptyRow();
  void ResetRowNumbers(bool fromBottom);
  bool IsColumnFixable(int col);
  void OnRefresh();

  // The state of the Fix/Unfix command (F10): the subject ("Cell" or the single fixable
  // column's heading), whether it fixes or unfixes, enabled only when a fixable cell is
  // selected, checked when it unfixes. The action is kept for OnEditFix.
  struct FixState {
    bool enabled = false;
    bool checked = false;
    bool fix = true;
    std::wstring subject;
  };
  FixState OnUpdateEditFix();
  // The same state on the element that shows the command: disabled unless a fixable cell is
  // selected, checked when it unfixes, its text "Fixing/Unfixing %1" on menus and toolbars or
  // "Fix/Unfix %1" on the ribbon, replaced only when it differs (a ribbon button's new text
  // asks for a relayout). F10 and the Fix command arrive as the base's OnFix.
  void OnUpdateFix(HxCmdState* state) override;
  void OnEditFix();
  void OnFix() override { OnEditFix(); }
  // Refresh (32905) of a view grid: the orders renumbered and every cell shown again.
  void Refresh() override { OnRefresh(); }

  // States of the edit commands in a view grid: only rows that carry an object are cleared,
  // cut, framed or searched. Paste is refused while the clipboard's object ids name an object
  // the document no longer has (the clipboard is then emptied) or one of another web; plain
  // text pastes. Lock Window Frame's text also tells whether the frame is locked.
  void OnUpdateEditClear(HxCmdState* state) override;
  void OnUpdateEditCut(HxCmdState* state) override;
  void OnUpdateEditPaste(HxCmdState* state) override;
  void OnUpdateLockFrame(HxCmdState* state) override;
  void OnUpdateFindCurrentColumn(HxCmdState* state) override;
  // Cut in a view grid copies, then clears the selection (no editor opens).
  void OnEditCut() override;
  void OnSelectRow() override;

  // The grid base's hooks under the layer's names.
  bool CanCreateRow(int col, long row, bool inserting) override;  // prepares row 0's defaults
  bool RowHasObject(long row) override { return GetRowObjectId(row) != 0; }
  bool CanPasteObjects(const std::vector<long>& ids) override;

  void OnSetup() override;
  void OnDClicked(int col, long row, bool processed) override;
  void OnKeyDown(int* vcKey, bool processed) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;

  // Writes an order into the row's object; the grids with an order column override it.
  virtual bool SetObjectOrder(long /*row*/, CUGCell::Param /*object*/, int /*order*/) { return true; }

 protected:
  // New rows may be made here: full mode, an editable grid, or rows insertable.
  bool MayCreateRowHere();

 private:
  struct SheetColumns {
    std::vector<_COLATTRIBUTE> columns;
    bool buildHeadings = true;
    bool buildDefaults = true;
  };
  std::vector<SheetColumns> m_tables;
  bool m_fixAction = true;
};

class CZunDlgGrid : public CZunGrid {
 public:
  void SetColumns(std::vector<_COLATTRIBUTE> columns, int lockedColumns = 0);
  const _COLATTRIBUTE* GetColumn(int col) const;
  void SetupColumnHeadings();
  void SetupColumnDefault(int col);
  void FreeColumnAttributes() { m_columns.clear(); }
  // New rows of the dialog grids that number them negatively: -1, -2, ...
  std::int32_t NextNewRowId() { return m_newRowId--; }
  // The counter shared with a dialog that makes objects of its own (the section groups).
  std::int32_t PeekNewRowId() const { return m_newRowId; }
  void SetNewRowId(std::int32_t id) { m_newRowId = id; }

  virtual bool GotoRow(long row) { return CUGCtrl::GotoRow(row) == UG_SUCCESS; }
  virtual bool AcceptRow(long) { return true; }
  virtual bool IsRowBufferEmpty() { return true; }
  virtual void CopyRowToBuffer(long) {}
  virtual void InsertRowBuffer(long) {}
  virtual void ClearRowBuffer() {}
  virtual void GetDropListEntries(int /*col*/, std::wstring* /*entries*/) {}

  void OnSetup() override;

 private:
  std::vector<_COLATTRIBUTE> m_columns;
  std::int32_t m_newRowId = -1;
  int m_lockedColumns = 0;
};

}  // namespace dw
