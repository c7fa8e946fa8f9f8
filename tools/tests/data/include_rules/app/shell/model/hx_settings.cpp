// The settings are below the grids.
#include "app/shell/model/hx_settings.h"
#include "app/grids/route_grid.h"
