#pragma once
// Small routines of the page that several drawing steps share: which ground a mark stands on,
// whether a manhole has no code, and where a manhole's mark goes.
#include <string>

#include "drawing/entities/ent_pos.h"

class CPipeObject;

namespace dw::drawing {

// The ground level a leader or mark stands on. Base mode 2 lets the GL mode choose: 1 the
// existing ground, 2 the existing one when the route's "rtglmode" is 1, 3 the existing one when
// the format's "mholeglmode" is 1; every other case the planned ground.
double select_gl_value(int baseMode, int glMode, double newGl, double oldGl, int routeGlMode, int formatGlMode);

// True when the node's "manholecode", trimmed, is empty or "0".
bool is_code_zero_mhole(const CPipeObject& node);

// h = ((useB ? levelB : levelA) - baseLevel) * ky; *height = p3 (mode 1), (p1 - p2) * ky + p3
// (mode 0) or h + p3; pos = (x, y0 + dy) and top = pos moved up by h.
void calc_mhole_draw_pos(bool useB, int mode, double levelA, double levelB, double baseLevel, double ky, double p1,
                         double p2, double p3, double x, double y0, double dy, double* height, CProfileEntPos& pos,
                         CProfileEntPos& top);

}  // namespace dw::drawing
