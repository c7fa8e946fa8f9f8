#include "drawing/page/page_shared.h"

#include "records/base/pipe_object.h"

namespace dw::drawing {

double select_gl_value(int baseMode, int glMode, double newGl, double oldGl, int routeGlMode, int formatGlMode) {
  if (baseMode != 2) return newGl;
  switch (glMode) {
    case 1: return oldGl;
    case 2: return routeGlMode == 1 ? oldGl : newGl;
    case 3: return formatGlMode == 1 ? oldGl : newGl;
    default: return newGl;
  }
}

bool is_code_zero_mhole(const CPipeObject& node) {
  const std::wstring code = node.GetSubAttribute(L"manholecode");
  const size_t first = code.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return true;
  const size_t last = code.find_last_not_of(L" \t");
  return code.compare(first, last - first + 1, L"0") == 0;
}

void calc_mhole_draw_pos(bool useB, int mode, double levelA, double levelB, double baseLevel, double ky, double p1,
                         double p2, double p3, double x, double y0, double dy, double* height, CProfileEntPos& pos,
                         CProfileEntPos& top) {
  const double h = ((useB ? levelB : levelA) - baseLevel) * ky;
  *height = mode == 1 ? p3 : mode == 0 ? (p1 - p2) * ky + p3 : h + p3;
  pos.Set(x, y0 + dy);
  top.Set(x, y0 + dy + h);
}

}  // namespace dw::drawing
