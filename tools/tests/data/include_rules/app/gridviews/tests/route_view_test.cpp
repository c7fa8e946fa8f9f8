// A test of a window may share another area's test fixtures, not that area's windows.
#include "app/gridviews/route_view.h"
#include "app/document/tests/network_fixture.h"
#include "app/program/hx_app.h"
