#pragma once
// The column tables of the route views (2610, 2611), the span views (2612-2614) and the
// longitudinal design view (2608): the defaults the column settings start from, and the
// visible columns a grid takes from a setting.
#include <cstdint>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/shell/model/grid_column_setting.h"

namespace dw {

enum : int32_t {
  kGridProfile = 2608,
  kGridRoute = 2610,
  kGridRouteAreaBySpan = 2611,
  kGridSpanByRoute = 2612,
  kGridSpanBySpan = 2613,
  kGridSpanAgricultural = 2614,
};

// The default table of one of the kinds above (empty for another id).
std::vector<shell::_COLATTRIBUTE> NetDefaultColumnTable(int32_t gridId);
// Gives the column settings the default tables of these kinds (once per process is enough).
void RegisterNetColumnTables();
// The visible columns of the setting, or of the kind's default table without one, as the grid
// layer takes them.
std::vector<_COLATTRIBUTE> NetVisibleColumns(int32_t gridId, const shell::CGridColumnSetting* setting);

}  // namespace dw
