#pragma once
// The inserted-figure and inserted-text grids' records without a window, over CRecordGridSlots:
// new rows are fresh records from the host's default set (not copies of the row above) and are
// not marked new; a deleted stored record stays in the list marked deleted, a deleted new one
// leaves its slot empty so the later rows keep their keys.
//
// MergeInsertList carries the records an earlier confirmed run marked deleted (they have ids
// and the grid does not show them) into the list a later run hands back, so the write-back of
// the entire-drawing dialog still deletes them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_drawindxfdat.h"
#include "entities/format/hx_drawintextdat.h"
#include "layouter/model/font_columns.h"
#include "layouter/model/pen_grid_model.h"
#include "layouter/model/record_grid_slots.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

enum InDxfGridColumn : int32_t {
  INDXF_COL_ORDER = 0,
  INDXF_COL_FILE,
  INDXF_COL_MODE,
  INDXF_COL_X,
  INDXF_COL_Y,
  INDXF_COL_ANGLE,
  INDXF_COL_SCALE,
  INDXF_COLUMN_COUNT
};

class CInDxfGridModel : public CRecordGridSlots<CHxDrawindxfdat> {
 public:
  // The records not logically deleted, in the host's order, and the default set of new rows.
  // Orders are renumbered 1..n (the sheet setup's renumbering), the modified flag clear.
  void Load(const std::vector<CHxDrawindxfdat>& records, const CAttributeMap& defaults);
  std::wstring CellText(int32_t col, int32_t row) const;
  // X and Y are editable only with "Insert point" "Coord".
  bool IsPointEditable(int32_t row) const;
  bool SetText(int32_t row, int32_t col, const std::wstring& text);
  bool SetDouble(int32_t row, int32_t col, double value);
  bool SetDropList(int32_t row, int32_t col, int32_t position);
};

enum InTextGridColumn : int32_t {
  INTEXT_COL_ORDER = 0,
  INTEXT_COL_TEXT,
  INTEXT_COL_X,
  INTEXT_COL_Y,
  INTEXT_COL_ANGLE,
  INTEXT_COL_PEN,
  INTEXT_COL_VIEW_COLOR,
  INTEXT_COL_VIEW_WIDTH,
  INTEXT_COL_CAD_LAYER,
  INTEXT_COL_CAD_COLOR,
  INTEXT_COL_SXF_LAYER,
  INTEXT_COL_SXF_COLOR,
  INTEXT_COL_SXF_WIDTH,
  INTEXT_COL_VECTOR,
  INTEXT_COL_FACE,
  INTEXT_COL_SIZE,
  INTEXT_COL_HPOS,
  INTEXT_COL_VPOS,
  INTEXT_COL_SCALE,
  INTEXT_COLUMN_COUNT
};

class CInTextGridModel : public CRecordGridSlots<CHxDrawintextdat> {
 public:
  void Load(const std::vector<CHxDrawintextdat>& records, const CAttributeMap& defaults);
  std::wstring CellText(int32_t col, int32_t row) const;
  // The drop-list position shown (value - 1 for the colours and widths, the value for the
  // references, 0 when negative); -1 for another column.
  int32_t DropListPosition(int32_t col, int32_t row) const;
  bool SetText(int32_t row, int32_t col, const std::wstring& text);
  bool SetDouble(int32_t row, int32_t col, double value);
  bool SetDropList(int32_t row, int32_t col, int32_t position);
  bool SetSpin(int32_t row, int32_t col, SpinAction action, int32_t typed);
  // A font from the picker: the size stored without a range check.
  bool SetFontPick(int32_t row, const CFontPick& pick);
};

// The list a confirmed run hands back: the grid's records, then every record of the previous
// list that was already marked deleted and has an id the grid's list does not hold.
template <typename Record>
std::vector<Record> MergeInsertList(const std::vector<Record>& previous, const std::vector<Record>& fromGrid) {
  std::vector<Record> merged = fromGrid;
  for (const Record& record : previous) {
    if (!record.IsLogicalDelete() || record.id() == 0) continue;
    const bool held = std::any_of(fromGrid.begin(), fromGrid.end(), [&](const Record& r) { return r.id() == record.id(); });
    if (!held) merged.push_back(record);
  }
  return merged;
}

}  // namespace dw::layouter
