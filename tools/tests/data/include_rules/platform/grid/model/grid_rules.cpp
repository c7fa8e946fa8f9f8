// The grid control's model stays headless.
#include "platform/grid/model/cell.h"
#include <wx/grid.h>
