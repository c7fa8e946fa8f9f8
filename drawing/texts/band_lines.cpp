// The straight lines and frames that band texts share: the vertical line of a band cell (whole,
// or two 1 mm ticks when a text stands on it), the line into the gap below, the lines at every
// ground-level change point of a span, the broken dimension line with arrowheads, and the
// circular, rectangular and oblong frames of route numbers with the separator of a two-line
// number. They make entities only.
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/page/draw_page.h"

namespace {

// Turns positions and sizes, already in drawing units, into line, arc and rectangle entities,
// which are appended to the array the caller passes; the array then owns them. The exception is
// the walk over ground-level change points, which steps along the page's own data and adds to the
// page's entities. Frame angles arrive in degrees, and this factor converts them where radians are
// needed. Double frames are made by drawing the same shape again, smaller by the spacing s on
// every side.
constexpr double kBandDegree = 0.017453292519943;

void AddBandLine(CProfileDrawPage::EntArray& out, double x1, double y1, double x2, double y2, DrawPenType pen) {
  out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), pen, 0u));
}

// The point is taken by value, so the caller's copy is not turned. At 0 degrees the rotation is
// skipped and the coordinates stay exactly as given.
CProfileEntPos RotatedAbout(CProfileEntPos p, const CProfileEntPos& centre, double degrees) {
  if (degrees != 0) p.Rotate(degrees * kBandDegree, centre);
  return p;
}

}  // namespace

void CProfileDrawPage::DrawBeltVLine(const CProfileEntPos& p, double h, DrawPenType pen, bool split, EntArray& out) {
  const double x = p.GetX(), y = p.GetY();
  if (!split) {
    AddBandLine(out, x, y, x, y + h, pen);
    return;
  }
  // One tick starts at each end and points inwards: with y = 0 and h = 10 they cover 0 to 1 and 10
  // to 9, leaving the middle free. The ticks have a fixed length, so they meet at h = 2 and
  // overlap below that.
  AddBandLine(out, x, y, x, y + 1.0, pen);
  AddBandLine(out, x, y + h, x, y + h - 1.0, pen);
}

void CProfileDrawPage::DrawBeltInteritemVLine(const CProfileEntPos& p, double h, DrawPenType pen, EntArray& out) {
  // Runs downwards from p, opposite to DrawBeltVLine, so the same p serves as the foot of the cell
  // line and the top of the gap line.
  AddBandLine(out, p.GetX(), p.GetY(), p.GetX(), p.GetY() - h, pen);
}

namespace {

// Whether a point of the kind gets its lines: planned-only (0) with kind0, existing-only (1) with
// kind1, both lines (2) with either, any other kind (interval points) always.
bool BandPointDrawn(int kind, int kind0, int kind1) {
  switch (kind) {
    case 0: return kind0 != 0;
    case 1: return kind1 != 0;
    case 2: return kind0 != 0 || kind1 != 0;
    default: return true;
  }
}

}  // namespace

// Common walk behind the two public variants. The x passed in must be the position of distance 0,
// because the first step is measured from there. The scale divides and must not be 0; dir gives
// the drawing direction, 1 to the right and -1 to the left.
void CProfileDrawPage::DrawBandPointLines(const CBeltDat& band, double x, double y, double scale, double dir,
                                          int kind0, int kind1, DrawPenType pen, bool interitem, bool vline,
                                          bool withIntervals) {
  // With neither line wanted, it returns before asking for any point.
  if (!interitem && !vline) return;
  double previous = 0, dist = 0, elev = 0;
  int32_t id = 0;
  int kind = 0;
  // Both sources fill the same variables, so the loop below need not know which one is in use.
  auto next = [&] {
    return withIntervals ? get_nextglchangeplus(0, 1, true, &dist, &elev, &id, &kind)
                         : get_nextglchange(0, true, &dist, &elev, &id, &kind);
  };
  while (next()) {
    // dist counts from the start, so only the difference to the last point is added. At scale 500,
    // distances 25 and 40 move x by 50 and then by 30.
    x += (dist - previous) * 1000 / scale * dir;
    // x and previous have to move together, and for skipped points too; otherwise a later point
    // would be shifted by the distance of the one left out.
    previous = dist;
    if (!BandPointDrawn(kind, kind0, kind1)) continue;
    // The line into the gap and the cell line share the same point, one going down from y and the
    // other up.
    if (interitem) DrawBeltInteritemVLine({x, y}, band.dbdgaphi, pen, m_entities);
    if (vline) DrawBeltVLine({x, y}, band.dbddathi, pen, false, m_entities);
  }
}

void CProfileDrawPage::DrawInteritemVLineGL(const CBeltDat& band, double x, double y, double scale, double dir,
                                            int kind0, int kind1, DrawPenType pen, bool interitem, bool vline) {
  DrawBandPointLines(band, x, y, scale, dir, kind0, kind1, pen, interitem, vline, false);
}

void CProfileDrawPage::DrawInteritemVLineGLandKukan(const CBeltDat& band, double x, double y, double scale,
                                                    double dir, int kind0, int kind1, DrawPenType pen,
                                                    bool interitem, bool vline) {
  DrawBandPointLines(band, x, y, scale, dir, kind0, kind1, pen, interitem, vline, true);
}

void CProfileDrawPage::DrawDataVerticalLine(double x1, double x2, double y, double h, DrawPenType pen, EntArray& out) {
  AddBandLine(out, x1, y, x1, y + h, pen);
  AddBandLine(out, x2, y, x2, y + h, pen);
}

// The line lies dy above y and leaves a gap of half on either side of xm for the text. With x1 =
// 0, xm = 20, x2 = 40 and half = 6 it runs from 0 to 14 and from 26 to 40. The pieces stay between
// the ends only while half is no larger than the distance from xm to either end.
void CProfileDrawPage::DrawDataCenterLine(double x1, double xm, double x2, double y, double dy, double half,
                                          double alen, double awid, bool arrows, DrawPenType pen, EntArray& out) {
  const double yc = y + dy;
  AddBandLine(out, x1, yc, xm - half, yc, pen);
  AddBandLine(out, xm + half, yc, x2, yc, pen);
  if (!arrows) return;
  // The tips are at x1 and x2, with the barbs running back inwards by alen and spreading by awid,
  // so both heads point outwards.
  AddBandLine(out, x1, yc, x1 + alen, yc - awid, pen);
  AddBandLine(out, x1, yc, x1 + alen, yc + awid, pen);
  AddBandLine(out, x2, yc, x2 - alen, yc - awid, pen);
  AddBandLine(out, x2, yc, x2 - alen, yc + awid, pen);
}

// A line of length w through the centre, turned with the frame. The height has no influence, hence
// the unnamed parameter.
void CProfileDrawPage::DrawRouteNumSeparater(const CProfileEntPos& c, double w, double, double a, DrawPenType pen,
                                             EntArray& out) {
  const CProfileEntPos from = RotatedAbout({c.GetX() - w / 2, c.GetY()}, c, a);
  const CProfileEntPos to = RotatedAbout({c.GetX() + w / 2, c.GetY()}, c, a);
  out.push_back(std::make_unique<CProfileEntLine>(from, to, pen, 0u));
}

void CProfileDrawPage::DrawRouteNumCircle(const CProfileEntPos& c, double w, double h, double a, double s,
                                          DrawPenType pen, bool dbl, EntArray& out) {
  auto ellipse = [&](double hrad, double vrad) {
    // The order changes here: the lambda takes the horizontal radius first, the constructor is
    // given the vertical one first. Swapping them would show only where w and h differ. The angles
    // span a full turn, and the tilt goes separately to ExplodeArc, in degrees.
    auto arc = std::make_unique<CProfileEntArc>(c, vrad, hrad, 0.0, 6.283185308, pen);
    arc->ExplodeArc(a, true);
    out.push_back(std::move(arc));
  };
  ellipse(w / 2, h / 2);
  // Radii shrink by s once, whereas the rectangle below loses 2 * s from its full width and
  // height; both leave a gap of s.
  if (dbl) ellipse(w / 2 - s, h / 2 - s);
}

void CProfileDrawPage::DrawRouteNumRect(const CProfileEntPos& c, double w, double h, double a, double s,
                                        DrawPenType pen, bool dbl, EntArray& out) {
  auto rectangle = [&](double width, double height) {
    auto polygon = std::make_unique<CProfileEntRectangle>(c, width, height, a, pen);
    out.push_back(std::move(polygon));
  };
  rectangle(w, h);
  if (dbl) rectangle(w - 2 * s, h - 2 * s);
}

void CProfileDrawPage::DrawRouteNumKoban(const CProfileEntPos& c, double w, double h, double a, double s,
                                         DrawPenType pen, bool dbl, EntArray& out) {
  if (zun_compare_double(w, h, 1e-5) >= 0) {
    DrawRouteNumCircle(c, w, h, a, s, pen, dbl, out);
    return;
  }
  DrawRouteNumKoban(c, (w - h) / 2, h / 2, a, pen, out);
  // Only the radius shrinks. The cap centres stay where they are, so the gap is s along the
  // straight sides and around the caps alike.
  if (dbl) DrawRouteNumKoban(c, (w - h) / 2, h / 2 - s, a, pen, out);
}

// Draws two half circles joined by two straight lines. half is the distance from the centre to
// each cap's centre, so the whole shape is 2 * (half + r) long: 7 and 3 give 20 by 6.
void CProfileDrawPage::DrawRouteNumKoban(const CProfileEntPos& c, double half, double r, double a, DrawPenType pen,
                                         EntArray& out) {
  const double rad = a * kBandDegree;
  const CProfileEntPos left = RotatedAbout({c.GetX() - half, c.GetY()}, c, a);
  const CProfileEntPos right = RotatedAbout({c.GetX() + half, c.GetY()}, c, a);
  // Here the tilt is part of the start and end angles, in radians. Untilted, the left cap runs
  // from its top over the left side to its bottom, and the right cap from its bottom to its top.
  auto leftArc = std::make_unique<CProfileEntArc>(left, r, r, rad + 1.570796327, rad + 4.71238898, pen);
  auto rightArc = std::make_unique<CProfileEntArc>(right, r, r, rad + 4.71238898, rad + 1.570796327, pen);
  leftArc->ExplodeArc();
  rightArc->ExplodeArc();
  CProfileEntPos leftEnd, rightStart, leftStart, rightEnd;
  // The lines start from the arcs' own end points so that they join them; the computed corner is
  // used only when an arc gives none.
  if (!leftArc->GetEndPoint(leftEnd)) leftEnd = RotatedAbout({c.GetX() - half, c.GetY() - r}, c, a);
  if (!rightArc->GetStartPoint(rightStart)) rightStart = RotatedAbout({c.GetX() + half, c.GetY() - r}, c, a);
  if (!leftArc->GetStartPoint(leftStart)) leftStart = RotatedAbout({c.GetX() - half, c.GetY() + r}, c, a);
  if (!rightArc->GetEndPoint(rightEnd)) rightEnd = RotatedAbout({c.GetX() + half, c.GetY() + r}, c, a);
  // The end points have to be read before this, since moving an arc into the array leaves its
  // pointer empty.
  out.push_back(std::move(leftArc));
  out.push_back(std::move(rightArc));
  // The end of the left cap meets the start of the right one along the bottom; the other pair
  // closes the top.
  out.push_back(std::make_unique<CProfileEntLine>(leftEnd, rightStart, pen, 0u));
  out.push_back(std::make_unique<CProfileEntLine>(leftStart, rightEnd, pen, 0u));
}
