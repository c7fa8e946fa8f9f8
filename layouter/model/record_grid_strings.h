#pragma once
// The texts of the record grids and their dialogs beyond the bands: the font columns, the
// range-value grid and the range values dialog with its detail dialogs. The ids below 3000 are
// the ones the program has always used; 14100-14199 are our own. They are a table of their own
// in the format editor's module.
#include <cstdint>
#include <span>

#include "base/app/module.h"

namespace dw::layouter {

enum : uint32_t {
  IDS_UPPER_BELT_CAPTION = 2181,
  IDS_FONT_COL_VECTOR = 2219,
  IDS_FONT_COL_FACE = 2220,
  IDS_FONT_COL_SIZE = 2221,
  IDS_FONT_COL_SPACING = 2222,
  IDS_FONT_COL_SCALE = 2223,
  IDS_FONT_VECTOR_ITEMS = 2224,
  IDS_FONT_DEFAULT_FACE = 2225,
  IDS_UPPER_KIND_ITEMS = 2292,
  IDS_UPPER_COL_ITEM_NUMBER = 2293,
  IDS_UPPER_COL_HEIGHT = 2294,
  IDS_UPPER_COL_CLINE = 2295,
  IDS_UPPER_COL_CARROW = 2296,
  IDS_UPPER_DRAW_ITEMS = 2297,
  IDS_UPPER_DATA_VIEW_STYLE = 2298,
  IDS_DRAW_MODE_LEGACY = 2504,
  IDS_DRAW_MODE_LATEST = 2505,
  // Our own (14100-14199).
  IDS_UPPER_DETAIL_CAPTION = 14100,
  IDS_UPPER_DETAIL_DRAW_MODE = 14101,
  IDS_UPPER_DETAIL_DRAW_CODE_ZERO = 14102,
  IDS_UPPER_DETAIL_SUM_UNIT = 14103,
  IDS_UPPER_DETAIL_SUM_LAYOUT = 14104,
  IDS_UPPER_DETAIL_SUM_ROUTE = 14105,
  IDS_UPPER_DETAIL_SUM_EXTENSION = 14106,
  IDS_FONT_PICK_BOLD = 14107,
  IDS_FONT_PICK_ITALIC = 14108,
  IDS_FONT_PICK_UNDERLINE = 14109,
  IDS_FONT_PICK_STRIKE_OUT = 14110,
  IDS_FONT_CAPTION = 14111,
  IDS_FONT_SCALE_VIEW = 14112,
  IDS_FONT_SCALE_DXF = 14113,
  IDS_FONT_EM_SCALE = 14114,
  IDS_FONT_HALF_SCALE = 14115,
  IDS_FONT_ACAD_MODE = 14116,
  IDS_FONT_ACAD_NONE = 14117,
  IDS_FONT_ACAD_SIZE = 14118,
  IDS_FONT_ACAD_LOOKS = 14119,
};

std::span<const StringResource> RecordGridStringTable();

}  // namespace dw::layouter
