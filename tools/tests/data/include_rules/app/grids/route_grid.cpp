// The data grids stand on the settings below them and never on their own windows above.
#include "app/grids/route_grid.h"
#include "app/shell/model/hx_settings.h"
#include "app/gridviews/route_view.h"
