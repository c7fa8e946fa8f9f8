// An area added without a row of its own.
#include "app/document/hx_doc.h"
#include "app/grids/route_grid.h"
