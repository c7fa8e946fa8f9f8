#pragma once
// The viewer's table-driven grids: a base over the grid control (CRvGrid) and a dialog grid
// (CRvDlgGrid) that knows its columns from a static table and carries the editing, clipboard,
// deletion, insertion, move, sort, fix and find rules that the page-layout, range and digits
// grids share. The concrete grids answer through the hooks (Store..., AcceptPasted...,
// OnRowDeleting, the row clipboard); everything here runs without a window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/model/ug_ctrl.h"
#include "grid/ug_clipboard.h"

namespace dw::viewer {

// One column of a grid's static table.
struct RvGridColumn {
  int32_t key = 1;         // column kind: 1 in every viewer table
  uint32_t heading = 0;    // heading string id; the concrete grids know their columns by it
  int32_t cellType = 0;    // 0 plain, 1 drop list, 2 check box, 5 spin; others passed as they are
  int32_t cellTypeEx = 0;  // extension flags of the cell type
  uint32_t listId = 0;     // drop lists: entries separated by "\n"
  int32_t dataType = 1;    // 1 text, 2 number
  int32_t decimals = 0;    // numbers: 0 integer
  int32_t readOnly = 0;
  int32_t fixable = 0;
};

// Cell kinds as the clipboard carries them.
enum class RvClipKind { kText, kInteger, kDouble, kCombo, kCheck };

// Key codes the grid window hands on (the toolkit's numbering of the special keys).
enum : int {
  kRvKeyReturn = 13,
  kRvKeyDelete = 127,
  kRvKeyInsert = 322,
  kRvKeyF2 = 341,
  kRvKeyF10 = 349,
};

// Commands the grids answer, by their menu ids.
enum : int {
  kRvCmdEditDelete = 57632,
  kRvCmdEditCopy = 57634,
  kRvCmdEditCut = 57635,
  kRvCmdEditFind = 57636,
  kRvCmdEditPaste = 57637,
  kRvCmdFix = 32811,
  kRvCmdMoveUp = 32812,
  kRvCmdMoveDown = 32813,
  kRvCmdInsertRow = 32814,
};

// Text colours.
inline constexpr std::uint32_t kRvReadOnlyText = 0x00FF0000u;  // RGB(0,0,255)
inline constexpr std::uint32_t kRvFixedText = 0x000000FFu;     // RGB(255,0,0)
inline constexpr std::uint32_t kRvHeadingBack = 0x00EBCE87u;   // RGB(135,206,235)
inline constexpr std::uint32_t kRvGridBack = 0x00E0E0E0u;      // RGB(224,224,224)
inline constexpr int kRvHeadingBitmap = 403;
// The side of that mark, square; it stands left of the heading text with 2 units to spare.
inline constexpr int kRvHeadingMarkSide = 12;
inline constexpr int kRvAlignLeft = 33;
inline constexpr int kRvAlignRight = 34;

// The enabled state (and check mark) a command's update handler sets.
struct RvCmdUI {
  bool enabled = false;
  bool checked = false;
  void Enable(bool on) { enabled = on; }
};

// The spin cell of the viewer's digit columns (the sorted heading's arrow is the control's own
// CUGSortArrowType).
class CUGSpinButtonType : public CUGCellType {
 public:
  int GetBaseType() const override { return UGCT_SPIN; }
};

// "hxstring": the text as UTF-16, little-endian, with its terminator; and back.
std::string RvEncodeClipText(const std::wstring& text);
bool RvDecodeClipText(const std::string& bytes, std::wstring* text);

class CRvGrid : public CUGCtrl {
 public:
  CRvGrid();
  void OnSetup() override;
  void OnKeyDown(int* key, bool processed) override;
  CGridEdit& Editor() { return m_edit; }
  int DropListIndex() const { return m_dropListIndex; }

 protected:
  void BaseSetup();

  CGridEdit m_edit;
  CZUNDropListType m_dropList;
  int m_dropListIndex = -1;
  int m_headingBitmap = -1;
};

class CRvDlgGrid : public CRvGrid {
 public:
  using StringLoader = std::function<std::wstring(uint32_t)>;

  CRvDlgGrid();

  // Heading and list texts by id (the program's table unless told).
  void SetStringLoader(StringLoader loader) { m_strings = std::move(loader); }
  void SetClipboard(IUGClipboard* clipboard) { m_clipboard = clipboard; }
  // How wide a text is drawn in the headings' font; without one a character counts 8 units.
  void SetTextWidth(std::function<int(const std::wstring&)> width) { m_textWidth = std::move(width); }
  int TextWidth(const std::wstring& text) const;
  IUGClipboard* GetClipboard() const { return m_clipboard; }
  void SetColumns(const RvGridColumn* table, int count) { m_columns.assign(table, table + count); }
  const std::vector<RvGridColumn>& Columns() const { return m_columns; }
  const std::vector<std::wstring>& Entries(int col) const { return m_entries.at(col); }
  // The column whose heading is the id, -1 none.
  int ColumnOf(uint32_t heading) const;

  // Flags a concrete grid sets before the base set-up.
  bool m_canAddRows = true;
  bool m_insertAfter = false;
  int m_lockedCols = 0;
  int m_firstCol = 0;
  long m_firstRow = 0;
  int m_rowNumberCol = -1;

  // Control callbacks.
  void OnSetup() override;
  void OnLClicked(int col, long row, int updn, bool processed) override;
  void OnDClicked(int col, long row, bool processed) override;
  void OnTH_DClicked(int col, long row, bool processed) override;
  void OnSH_LClicked(int col, long row, int updn, bool processed) override;
  void OnSH_RClicked(int col, long row, int updn, bool processed);
  void OnKeyDown(int* key, bool processed) override;
  void OnCharDown(wchar_t* key, bool processed) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnEditStart(int col, long row, CGridEdit** edit) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  void OnMenuCommand(int, long, int, int) override {}
  int OnMenuStart(int, long, int) override { return true; }

  // Hooks of the concrete grids.
  virtual void MoveLine(int /*direction*/) {}
  virtual void OnUpdateMoveLine(RvCmdUI* ui, int direction);
  virtual void RefreshRow(long row, int mode, int32_t key, const std::wstring& text);
  virtual bool SetCellValue(int col, long row, int mode, int32_t key, const std::wstring& text);
  virtual bool StoreInteger(int, long, int32_t) { return true; }
  virtual bool StoreDouble(int, long, double) { return true; }
  virtual bool StoreText(int, long, const std::wstring&) { return true; }
  virtual bool StoreListIndex(int, long, int32_t) { return true; }
  virtual bool StoreCheck(int, long, bool) { return true; }
  virtual bool OnSpin(int, long, bool) { return true; }
  virtual bool RefreshCell(int, long, int32_t) { return true; }
  // A text typed or pasted into a number column that is no number: told in a warning box that
  // names the column and the text (the value is not changed).
  virtual void OnNotANumber(int col, long row, const std::wstring& text);
  // A number the column does not take (outside its range, a span its route does not have): told
  // in a warning box naming the column and the number. False: the value is not changed.
  bool RefuseNumber(int col, double number);
  virtual bool AcceptPastedInteger(int, long, int32_t) { return true; }
  virtual bool AcceptPastedText(int, long, const std::wstring&) { return true; }
  virtual bool AcceptPastedListIndex(int col, long row, int32_t index);
  virtual void AppendNewRow();
  virtual void OnRowAdded(long row);
  virtual bool OnRowDeleting(long) { return true; }
  virtual bool IsRowClipboardEmpty() { return true; }
  virtual void CopyRowToRowClipboard(long) {}
  virtual void PasteRowClipboardAt(long) {}
  virtual void ClearRowClipboard() {}
  virtual bool IsCellFixed(long, int) { return false; }
  virtual void SetCellFixed(int, long, int) {}
  virtual bool CopyCell();
  virtual void PasteCell();

  // Commands and their update handlers.
  void OnEditDelete();
  void OnUpdateEditDelete(RvCmdUI* ui);
  void OnEditCopy();
  void OnUpdateEditCopy(RvCmdUI* ui);
  void OnEditCut();
  void OnUpdateEditCut(RvCmdUI* ui);
  void OnEditPaste();
  void OnUpdateEditPaste(RvCmdUI* ui);
  void OnToggleLock();
  void OnUpdateToggleLock(RvCmdUI* ui);
  void OnEditFind();
  void OnUpdateEditFind(RvCmdUI* ui);
  void OnFindInColumn();
  void OnUpdateFindInColumn(RvCmdUI* ui);
  void OnSelectAll();
  void OnUpdateSelectAll(RvCmdUI* ui);
  void OnSelectRow();
  void OnUpdateSelectRow(RvCmdUI* ui);
  void OnInsertRow();
  void OnUpdateInsertRow(RvCmdUI* ui);
  void OnSelectColumn();
  void OnUpdateSelectColumn(RvCmdUI* ui);
  void OnFix();
  void OnUpdateFix(RvCmdUI* ui);
  // A command by its menu id and its update; false when the grid does not know it.
  bool RunCommand(int id);
  bool UpdateCommand(int id, RvCmdUI* ui);

  // Shared operations of the grid layer.
  void DeleteSelectedRows();
  void FillRowDefaults(long row);
  void SetRowKey(long row, int32_t key) { QuickSetParam(-1, row, key); }
  int32_t GetRowKey(long row) const;
  void SetCellFixedColor(int col, long row, bool fixed);
  void SelectListEntry(int col, long row, int index);
  void RenumberRows();
  // Whether paste and delete can run now (their update handlers' answers).
  bool CanPaste();
  virtual bool CanDelete() const;
  RvClipKind KindOf(int col, long row) const;
  int SortColumn() const { return m_sortCol; }
  bool SortAscending() const { return m_sortAscending; }
  int FixMode() const { return m_fixMode; }
  int SortArrowIndex() const { return m_sortArrowIndex; }
  int SpinIndex() const { return m_spinIndex; }

  static const char* FormatName(RvClipKind kind);

 protected:
  std::wstring Text(uint32_t id) const { return id && m_strings ? m_strings(id) : std::wstring(); }
  // Selected rows, ascending, each once.
  std::vector<long> SelectedRows();
  // The move target of the current row, -1 when the move is not possible.
  long MoveTarget(int direction) const;

  std::vector<RvGridColumn> m_columns;
  std::vector<std::vector<std::wstring>> m_entries;
  StringLoader m_strings;
  std::function<int(const std::wstring&)> m_textWidth;
  IUGClipboard* m_clipboard = nullptr;
  CUGSortArrowType m_sortArrow;
  CUGSpinButtonType m_spin;
  int m_sortArrowIndex = -1;
  int m_spinIndex = -1;
  int m_sortCol = 0;
  bool m_sortAscending = true;
  bool m_sorted = false;
  bool m_lockToggle = true;
  int m_fixMode = 0;
};

// What a grid-hosting dialog routes to its grid: the edit commands always, Fixed/Unfixed only in
// the page-layout dialog and the moves in the page-layout and range dialogs. A command a dialog
// does not map does nothing.
struct RvGridCommandMap {
  bool fix = false;
  bool moves = false;
  bool Run(CRvDlgGrid& grid, int id) const;
  bool Update(CRvDlgGrid& grid, int id, RvCmdUI* ui) const;
};

// The hosting dialog's own keys: F10 as a system key posts Fixed/Unfixed, Ctrl+U Move Up and
// Ctrl+D Move Down; 0 for any other key (it takes its normal way).
int RvGridDialogKeyCommand(int key, bool ctrl, bool systemKey);

}  // namespace dw::viewer
