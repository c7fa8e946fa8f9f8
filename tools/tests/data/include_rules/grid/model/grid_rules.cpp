// The grid control's model stays headless, below the base library.
#include "grid/model/cell.h"
#include <wx/grid.h>
#include "base/text/format.h"
