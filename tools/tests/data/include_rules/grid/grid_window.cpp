// The grid control's window may use the toolkit and the base library.
#include <wx/grid.h>
#include "base/text/format.h"
#include "widgets/app/xr_app.h"
