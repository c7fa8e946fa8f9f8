#pragma once
// The pen grid's rows without a window: the items of the pen tree's current view, one per row
// (types of 93 and above get an empty row without a key), the value columns with their drop-list
// positions and spin ranges, whether a group row's pens disagree on a column, and the edits
// handed to the item with propagation so that a group row changes every pen of its group.
//
// A view switch refills the rows and clears the modified flag of the refill, as the grid's sheet
// setup does, but the model also keeps whether anything changed since the dialog opened: edits
// made before a switch stay in the tree and still count as a change on OK.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entities/format/disp_pen.h"
#include "entities/format/hx_drawpendat.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

enum PenGridColumn : int32_t {
  PEN_COL_ORDER = 0,
  PEN_COL_ITEM,
  PEN_COL_NUMBER,
  PEN_COL_VIEW_TYPE,
  PEN_COL_VIEW_COLOR,
  PEN_COL_VIEW_WIDTH,
  PEN_COL_CAD_TYPE,
  PEN_COL_CAD_COLOR,
  PEN_COL_CAD_LAYER,
  PEN_COL_SXF_TYPE,
  PEN_COL_SXF_COLOR,
  PEN_COL_SXF_WIDTH,
  PEN_COL_SXF_LAYER,
  PEN_COLUMN_COUNT
};

// A spin step: up adds one and wraps from the maximum to the minimum, down subtracts one and
// wraps the other way, a typed value is taken only inside the range (else the value stays).
enum class SpinAction { Up = 0, Down = 1, Typed = 2 };
int32_t StepSpinValue(SpinAction action, int32_t current, int32_t typed, int32_t low, int32_t high);

// The background of a cell whose group's pens disagree, RGB(255, 250, 205).
constexpr uint32_t kPenMixedBackground = 0xCDFAFF;  // 0x00BBGGRR

class CPenGridModel {
 public:
  CPenGridModel() = default;
  CPenGridModel(const CPenGridModel&) = delete;
  CPenGridModel& operator=(const CPenGridModel&) = delete;

  // Copies of the format's pens and the pen defaults; the tree starts in mode.
  void Load(const std::vector<CHxDrawpendat>& pens, const CAttributeMap& defaults, CDispPen::VIEWMODE mode);
  // Switches the view and refills the rows; the refill's modified flag is clear afterwards.
  void SetViewMode(CDispPen::VIEWMODE mode);
  CDispPen::VIEWMODE GetViewMode() const { return m_tree.GetViewMode(); }

  int32_t RowCount() const { return static_cast<int32_t>(m_rows.size()); }
  // The item of a row; null for an empty row or outside the grid.
  CDispPenItem* Item(int32_t row) const;
  int32_t RowKey(int32_t row) const { return Item(row) ? row + 1 : 0; }
  std::wstring CellText(int32_t col, int32_t row) const;
  // The drop-list position a column shows (value - 1, 0 when that is negative); -1 for another
  // column.
  int32_t DropListPosition(int32_t col, int32_t row) const;
  // Whether the row's pens disagree on the column's attribute.
  bool IsMixed(int32_t col, int32_t row) const;

  bool SetDropList(int32_t row, int32_t col, int32_t position);
  bool SetText(int32_t row, int32_t col, const std::wstring& text);
  bool SetSpin(int32_t row, int32_t col, SpinAction action, int32_t typed);

  // Since the last refill, and since the dialog opened.
  bool IsModified() const { return m_modified; }
  bool IsModifiedSinceOpening() const { return m_modifiedSinceOpening; }
  // The pens with the tree saved into them (what OK hands back), and whether any reports itself
  // edited (a value the tree corrected on loading counts).
  std::vector<CHxDrawpendat> SavedPens() const;
  static bool AnyPenEdited(const std::vector<CHxDrawpendat>& pens);

 private:
  void Refill();
  void Changed();
  std::vector<std::unique_ptr<CHxDrawpendat>> m_pens;
  CDispPen m_tree;
  std::vector<CDispPenItem*> m_rows;
  bool m_modified = false;
  bool m_modifiedSinceOpening = false;
};

}  // namespace dw::layouter
