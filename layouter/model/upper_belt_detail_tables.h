#pragma once
// The two detail dialogs of a range-value item as a table of the option form engine: the drawing
// mode alone ("CDlgUpperBeltEditDetail1", template 1053) or, for the kinds that write one value
// per span or manhole (1, 4, 6, 7 and 22), the drawing mode, whether code-zero manholes are drawn
// and the unit their values are summed by ("CDlgUpperBeltEditDetail3", template 1055).
#include <cstdint>

#include "entities/format/hx_drawsecinfodat.h"
#include "layouter/model/belt_option_tables.h"

namespace dw::layouter {

// Control ids of the detail dialogs' own controls.
enum : uint32_t {
  IDC_UPPER_DETAIL_DRAW_MODE = 14150,
  IDC_UPPER_DETAIL_DRAW_MODE_LABEL = 14151,
  IDC_UPPER_DETAIL_CODE_ZERO = 14152,
  IDC_UPPER_DETAIL_SUM_UNIT = 14153,
  IDC_UPPER_DETAIL_SUM_UNIT_LABEL = 14154,
};

BeltOptionSpec UpperDetailSpecFor(const CHxDrawsecinfodat& item);
// The detail dialog's values (only those) from its item copy into the grid's item.
void CopyUpperDetailSettings(const BeltOptionSpec& detail, CHxDrawsecinfodat& from, CHxDrawsecinfodat& to);

}  // namespace dw::layouter
