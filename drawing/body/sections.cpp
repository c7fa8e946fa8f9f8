// Cross sections of conduits seen end-on (DrawSection): circular pipes and egg shapes as
// ellipses, open boxes, U-shaped gutters and closed boxes as their walls, whole or as a half,
// inside contour, outside contour or both.
//
// The point handed in is the inner bottom (invert). Sizes are drawn at the vertical scale
// ky = 1000 / "dfdyscale"; a section wider than the true-scale threshold c (more than 1e-5)
// has its horizontal extents drawn to the horizontal scale instead, that is multiplied by
// q = "dfdyscale" / "dfdxacale". Contour modes: 0 inside, 1 outside, 2 both. Sides: 0 whole,
// 1 right half, 2 left half; the left side is drawn first. Arcs run counter-clockwise, the
// smaller angle first, and are exploded before they join the page.
#include <algorithm>
#include <cmath>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr double kSecHalfPi = 1.570796327, kSecPi = 3.141592654, kSecThreeHalfPi = 4.712388981,
                 kSecTwoPi = 6.283185308;

// The 1e-5 margin keeps a dimension that equals the threshold, give or take rounding, on the
// not-wide side.
bool SecLarger(double dimension, double threshold) { return dimension - threshold > 1e-5; }
// std::asin gives NaN outside -1 to 1, and the ratios passed in leave that range when a half width
// exceeds its radius. Clamped, such an arc ends at a quarter turn.
double SecAsin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }

}  // namespace

void CProfileDrawPage::SectionLine(double x1, double y1, double x2, double y2, DrawPenType pen) {
  AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), pen, 0u));
}

// The angles may come in either order, since an arc on the left half can end at a smaller angle
// than it starts; they are sorted here. The arc is exploded before the move, after which this
// function no longer holds it.
void CProfileDrawPage::SectionArc(const CProfileEntPos& centre, double vrad, double hrad, double a, double b,
                                  DrawPenType pen) {
  auto arc = std::make_unique<CProfileEntArc>(centre, vrad, hrad, std::min(a, b), std::max(a, b), pen);
  arc->ExplodeArc();
  AddEnt(std::move(arc));
}

// Above the format's limit both contours are drawn, whatever the request says. Otherwise just one
// is: request 2 gives the outside, any other value the inside. With a limit of 0.5, a height of
// 0.8 gives 2, and a height of 0.5 gives 1 or 0. Without a format the limit is 0 and the height is
// compared.
int CProfileDrawPage::SectionContourMode(double height, double bottomThickness, int request) const {
  const CDrawformdat* f = GetFormat();
  const double limit = f ? f->GetSubAttributeDouble(L"doublepipe", 0) : 0;
  const bool byThickness = f && f->GetSubAttributeInt(L"doublepipemode", 0) != 0;
  if ((byThickness ? bottomThickness : height) - limit > 1e-5) return 2;
  return request == 2 ? 1 : 0;
}

bool CProfileDrawPage::DrawSectionPipe(const CProfileEntPos& bottom, double diameter, double thickness,
                                       double threshold, double xScale, double yScale, int mode, int side,
                                       DrawPenType pen) {
  // With yScale 100 and a diameter of 0.5, ky is 10 and the centre lies 2.5 above the invert. If
  // the pipe counts as wide and xScale is 500, the inner ellipse keeps its vertical radius of 2.5
  // but gets a horizontal one of 0.5.
  const double ky = 1000.0 / yScale, r = diameter / 2;
  const CProfileEntPos centre(bottom.GetX(), bottom.GetY() + r * ky);
  const double vin = r * ky, vout = (r + thickness) * ky;
  const bool wide = SecLarger(diameter, threshold);
  const double hin = wide ? r * 1000.0 / xScale : vin, hout = wide ? (r + thickness) * 1000.0 / xScale : vout;
  double a = 0, b = kSecTwoPi;
  if (side == 1) a = -kSecHalfPi, b = kSecHalfPi;
  if (side == 2) a = kSecHalfPi, b = kSecThreeHalfPi;
  if (mode != 1) SectionArc(centre, vin, hin, a, b, pen);
  if (mode != 0) SectionArc(centre, vout, hout, a, b, pen);
  return true;
}

void CProfileDrawPage::DrawSectionOpen(const CProfileEntPos& bottom, const OpenSection& o, double threshold,
                                       double xScale, double yScale, int mode, int side, DrawPenType pen) {
  const double ky = 1000.0 / yScale, q = yScale / xScale;
  const double x0 = bottom.GetX(), y0 = bottom.GetY();
  const double H = o.height * ky, Tt = o.topThick * ky, Tb = o.bottomThick * ky;
  const double Wb = o.bottomWidth * ky, Wt = o.topWidth * ky;
  const bool inside = mode != 1, outside = mode != 0;
  // Each pass draws one half outwards from the centre line x0, so the floor and slab lines of two
  // halves meet there and one half can also stand alone.
  for (int k : {-1, 1}) {
    if ((k == -1 && side == 1) || (k == 1 && side == 2)) continue;
    // f holds the side's sign and, for a wide section, the reduction q; k holds the sign alone.
    // Widths are multiplied by f, but fillet offsets by k, because the fillet radius has already
    // had its own q applied.
    const double f = SecLarger(o.positionDimension, threshold) ? k * q : k;
    const double xb = x0 + f * Wb / 2, xt = x0 + f * Wt / 2;
    // The wall's thickness is a share of the bottom thickness: with Tb 10 and factors 1.0 and 0.7
    // it is 10 at the foot and 7 at the top, before any q.
    const double xob = xb + f * o.bottomWall * Tb, xot = xt + f * o.topWall * Tb;
    // The inner wall line begins here. A square corner leaves it on the floor; the arc, chamfer
    // and fillet branches move it to the end of their own shape, even when the inside is not
    // drawn.
    CProfileEntPos wallStart(xb, y0);
    const double fillet = o.fillet * ky * (SecLarger(o.filletDimension, threshold) ? q : 1.0);
    if (o.arcRadius > 1e-5) {
      const double Rb = o.arcRadius * ky;
      if (inside)
        SectionArc(CProfileEntPos(x0, y0 + Rb), Rb, Rb, kSecThreeHalfPi, SecAsin((xb - x0) / Rb) + kSecThreeHalfPi, pen);
      const double half = o.bottomWidth / 2;
      // At the wall the bottom arc has risen by R - sqrt(R * R - half * half): radius 1 and half
      // width 0.6 give 0.2. If the half width exceeds the radius, the root is held at 0.
      wallStart.Set(xb, y0 + (o.arcRadius - std::sqrt(std::max(0.0, o.arcRadius * o.arcRadius - half * half))) * ky);
    } else if (o.chamfer > 1e-5) {
      const double Hb = o.chamfer * ky;
      if (inside) {
        SectionLine(x0, y0, xb - f * Hb, y0, pen);
        SectionLine(xb - f * Hb, y0, xb, y0 + Hb, pen);
      }
      wallStart.Set(xb, y0 + Hb);
    } else if (fillet > 1e-5) {
      // theta is the angle through which the outline turns from floor to wall: a quarter turn for
      // an upright wall, less for one that leans outwards.
      const double theta = o.filletFromWall ? kSecHalfPi - std::atan(std::fabs(xt - xb) / H) : o.filletAngle;
      // d is the distance from the sharp corner to both tangent points. With theta 60 degrees and
      // a fillet of 1 it is 0.577, so the floor stops that far short and the wall starts 0.289
      // outwards and 0.5 up.
      const double d = std::tan(theta / 2) * fillet;
      if (inside) {
        SectionLine(x0, y0, xb - k * d, y0, pen);
        const CProfileEntPos centre(xb - k * d, y0 + fillet);
        if (k < 0)
          SectionArc(centre, fillet, fillet, kSecThreeHalfPi - theta, kSecThreeHalfPi, pen);
        else
          SectionArc(centre, fillet, fillet, kSecThreeHalfPi, kSecThreeHalfPi + theta, pen);
      }
      wallStart.Set(xb + k * d * std::cos(theta), y0 + d * std::sin(theta));
    } else if (inside) {
      SectionLine(x0, y0, xb, y0, pen);
    }
    if (inside) {
      SectionLine(wallStart.GetX(), wallStart.GetY(), xt, y0 + H, pen);
      SectionLine(xt, y0 + H, xot, y0 + H, pen);
    }
    if (outside) {
      SectionLine(xob, y0 - Tb, xot, y0 + H, pen);
      SectionLine(x0, y0 - Tb, xob, y0 - Tb, pen);
    }
    // The cover slab is optional. Its underside belongs to the inside contour, its top and edge to
    // the outside one.
    if (Tt > o.topSlabMin) {
      if (inside) SectionLine(x0, y0 + H, xt, y0 + H, pen);
      if (outside) {
        SectionLine(x0, y0 + H + Tt, xot, y0 + H + Tt, pen);
        SectionLine(xot, y0 + H + Tt, xot, y0 + H, pen);
      }
    }
  }
}

// Each half is drawn as bottom corner, top corner, then walls. The walls are upright and as thick
// as the top slab; bottomThick only sets how far the underside lies below the invert.
bool CProfileDrawPage::DrawSectionCbox(const CProfileEntPos& bottom, const CPipeObject& box, double height,
                                       double bottomThick, double threshold, double xScale, double yScale, int mode,
                                       int side, DrawPenType pen) {
  const double ky = 1000.0 / yScale, q = yScale / xScale;
  const double x0 = bottom.GetX(), y0 = bottom.GetY();
  auto key = [&](const wchar_t* name) { return box.GetSubAttributeDouble(name, 0); };
  const double H = height * ky, Tb = bottomThick * ky, Tt = key(L"cbtthick") * ky, W = key(L"cbwidth") * ky;
  const double Rb = key(L"cbbrad") * ky, Rt = key(L"cbtrad") * ky, Hb = key(L"cbbhunch") * ky;
  const double Ht = key(L"cbthunch") * ky, Fb = key(L"cbbhunchr") * ky, Ft = key(L"cbthunchr") * ky;
  // The corner radii are reduced by a test on the height, the wall positions further down by a
  // test on the width, so one can be reduced without the other.
  const double radiusQ = SecLarger(height, threshold) ? q : 1.0;
  const double half = key(L"cbwidth") / 2;
  const bool inside = mode != 1, outside = mode != 0;
  for (int k : {-1, 1}) {
    if ((k == -1 && side == 1) || (k == 1 && side == 2)) continue;
    const double f = SecLarger(key(L"cbwidth"), threshold) ? k * q : k;
    const double xi = x0 + f * W / 2, xo = xi + f * Tt;
    // Bottom corner.
    double wallStart = y0;
    if (Rb > 1e-10) {
      const double r = Rb * radiusQ;
      if (inside) SectionArc(CProfileEntPos(x0, y0 + Rb), Rb, r, kSecThreeHalfPi, SecAsin((xi - x0) / r) + kSecThreeHalfPi, pen);
      const double rb = key(L"cbbrad");
      wallStart = y0 + (rb - std::sqrt(std::max(0.0, rb * rb - half * half))) * ky;
    } else if (Fb > 1e-10) {
      const double r = Fb * radiusQ;
      if (inside) {
        SectionLine(x0, y0, xi - k * r, y0, pen);
        // The walls are upright, so a fillet is always a quarter circle, unlike the variable angle
        // of an open section.
        if (k < 0)
          SectionArc(CProfileEntPos(xi - k * r, y0 + r), r, r, kSecPi, kSecThreeHalfPi, pen);
        else
          SectionArc(CProfileEntPos(xi - k * r, y0 + r), r, r, kSecThreeHalfPi, kSecTwoPi, pen);
      }
      wallStart = y0 + r;
    } else if (Hb > 1e-10) {
      if (inside) {
        SectionLine(x0, y0, xi - f * Hb, y0, pen);
        SectionLine(xi - f * Hb, y0, xi, y0 + Hb, pen);
      }
      wallStart = y0 + Hb;
    } else if (inside) {
      SectionLine(x0, y0, xi, y0, pen);
    }
    // Top corner.
    double wallEnd = y0 + H, outerEnd = y0 + H + Tt;
    if (Rt > 1e-10) {
      const double r = Rt * radiusQ, ro = (Rt + Tt) * radiusQ;
      const CProfileEntPos centre(x0, y0 + H - Rt);
      if (inside) SectionArc(centre, Rt, r, kSecHalfPi - SecAsin((xi - x0) / r), kSecHalfPi, pen);
      const double rt = key(L"cbtrad");
      wallEnd = y0 + H - (rt - std::sqrt(std::max(0.0, rt * rt - half * half))) * ky;
      // The outer arc shares the inner arc's centre. With Rt 1, Tt 0.2, a half width of 0.6 and no
      // reduction, xo lies 0.8 out and ro is 1.2, so the outer wall ends 0.894 above the centre.
      const double alpha = kSecHalfPi - SecAsin((xo - x0) / ro);
      if (outside) SectionArc(centre, Rt + Tt, ro, alpha, kSecHalfPi, pen);
      outerEnd = y0 + H - Rt + std::sin(alpha) * (Rt + Tt);
    } else {
      if (Ft > 1e-10) {
        const double r = Ft * radiusQ;
        if (inside) {
          SectionLine(x0, y0 + H, xi - k * r, y0 + H, pen);
          if (k < 0)
            SectionArc(CProfileEntPos(xi - k * r, y0 + H - r), r, r, kSecHalfPi, kSecPi, pen);
          else
            SectionArc(CProfileEntPos(xi - k * r, y0 + H - r), r, r, 0, kSecHalfPi, pen);
        }
        wallEnd = y0 + H - r;
      } else if (Ht > 1e-10) {
        if (inside) {
          SectionLine(x0, y0 + H, xi - f * Ht, y0 + H, pen);
          SectionLine(xi - f * Ht, y0 + H, xi, y0 + H - Ht, pen);
        }
        wallEnd = y0 + H - Ht;
      } else if (inside) {
        SectionLine(x0, y0 + H, xi, y0 + H, pen);
      }
      if (outside) SectionLine(x0, y0 + H + Tt, xo, y0 + H + Tt, pen);
    }
    if (outside) SectionLine(x0, y0 - Tb, xo, y0 - Tb, pen);
    // The walls come last because the corner branches above decide where they start and end.
    if (inside) SectionLine(xi, wallStart, xi, wallEnd, pen);
    if (outside) SectionLine(xo, y0 - Tb, xo, outerEnd, pen);
  }
  return true;
}

// Returns true when there is nothing to draw (draw is false or penNo is 0), and false without a
// store, for a name that is not found or for an unknown kind.
bool CProfileDrawPage::DrawSection(const CProfileEntPos& bottom, const wchar_t* name, int side, int penNo,
                                   DrawPenType pen, double threshold, int request, bool draw) {
  if (!draw || penNo == 0) return true;
  std::wstring kind;
  CPipeSection* record = nullptr;
  if (m_store == nullptr || m_store->GetSectRecId(name ? name : L"", kind, &record) == 0 || record == nullptr) return false;
  // A format must be set by now, with both scales non-zero, because the drawing methods divide by
  // them.
  const CDrawformdat& f = *GetFormat();
  const double xs = f.GetSubAttributeDouble(L"dfdxacale", 0), ys = f.GetSubAttributeDouble(L"dfdyscale", 0);
  auto key = [&](const wchar_t* k) { return record->GetSubAttributeDouble(k, 0); };
  if (kind == L"pipe" || kind == L"egg") {
    const bool pipe = kind == L"pipe";
    const double d = key(pipe ? L"pedia" : L"egdia"), t = key(pipe ? L"pethick" : L"egthick");
    return DrawSectionPipe(bottom, d, t, threshold, xs, ys, SectionContourMode(d, t, request), side, pen);
  }
  if (kind == L"cbox") {
    const double h = key(L"cbheight"), tb = key(L"cbbthick");
    return DrawSectionCbox(bottom, *record, h, tb, threshold, xs, ys, SectionContourMode(h, tb, request), side, pen);
  }
  OpenSection o;
  if (kind == L"obox") {
    o.height = key(L"obheight"), o.topThick = key(L"obtthick"), o.bottomThick = key(L"obbthick");
    o.bottomWidth = key(L"obbwidth"), o.topWidth = key(L"obtwidth");
    o.arcRadius = key(L"obbrad"), o.chamfer = key(L"obbhunch"), o.fillet = key(L"obbhunchr");
    o.bottomWall = std::fabs(o.bottomWidth - o.topWidth) <= 1e-5 ? 0.7 : 1.0;
    o.topWall = 0.7;
    o.positionDimension = o.bottomWidth, o.filletDimension = o.height;
    // Height 1 with widths 1 below and 3 above gives 45 degrees; swapping the widths gives 135.
    // Equal widths divide by zero, which in floating point gives infinity, and atan turns that
    // into a quarter turn.
    const double theta = std::atan(o.height / (std::fabs(o.topWidth - o.bottomWidth) / 2));
    o.filletAngle = o.bottomWidth < o.topWidth ? theta : kSecPi - theta;
    o.topSlabMin = 1e-10;
  } else if (kind == L"ubox") {
    o.height = key(L"ubheight"), o.topThick = key(L"ubtthick"), o.bottomThick = key(L"ubbthick");
    o.bottomWidth = key(L"ubbwidth"), o.topWidth = key(L"ubtwidth"), o.fillet = key(L"ubbhunchr");
    o.bottomWall = 0.8, o.topWall = 0.7;
    // The gutter tests its height for the wall positions and its bottom width for the fillet, the
    // reverse of the open box above.
    o.positionDimension = o.height, o.filletDimension = o.bottomWidth;
    o.filletFromWall = true;  // the fillet's angle from the wall's slope on paper
    o.topSlabMin = 1e-5;
  } else {
    return false;
  }
  DrawSectionOpen(bottom, o, threshold, xs, ys, SectionContourMode(o.height, o.bottomThick, request), side, pen);
  return true;
}
