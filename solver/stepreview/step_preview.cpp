/*
 * Turns the plain description of a span into a flat list of drawable entities. MakeStepEntities
 * checks the pointers, reports the span's block and runs a Builder, whose constructor fixes the
 * two scales and the datum that P and Y use to map metres to drawing units. Build then appends one
 * layer after another. Drawn in list order, later entities paint over earlier ones, so the order
 * of the calls in Build is also the stacking order.
 */
#include "solver/stepreview/step_preview.h"

#include <algorithm>
#include <cmath>

#include "base/text/format.h"

namespace dw::solver {

using namespace dw::platform::device;

namespace {

constexpr COLORREF kPipeBody = 0x808080;
constexpr int32_t kTextLimit = 50;  // 5 mm on the screen, whatever the zoom

// Looks up without inserting, so an id missing from the map is hidden and the map stays as it was.
// Callers test this before using at(), which would throw for a missing id.
bool Shown(const DisplayMap& map, int32_t id) {
  const auto it = map.find(id);
  return it != map.end() && it->second.visible;
}

class Builder {
 public:
  Builder(const CStepPreviewInput& in, StepEntityList& out) : m_in(in), m_pic(*in.picture), m_out(out) {
    // One metre is 10000 units of 0.1 mm, so 1/500 gives 20 units per metre and 1/100 gives 100.
    // The lower bound of 1 keeps a zero denominator from dividing.
    m_hs = 10000.0 / std::max<uint32_t>(in.scales.horizontal, 1);
    m_vs = 10000.0 / std::max<uint32_t>(in.scales.vertical, 1);
    CLevelRange levels = in.levels;
    if (levels.Empty()) {
      levels.Widen(m_pic.upperInvert);
      levels.Widen(m_pic.lowerInvert);
    }
    // The grid gets at least a metre of room at both ends: levels from 12.3 to 15.2 give datum 11
    // and top 16.
    m_datum = static_cast<int32_t>(std::floor(levels.lowest)) - 1;
    m_top = static_cast<int32_t>(std::ceil(levels.highest)) + 1;
  }

  void Build() {
    const tagSTEPVIEWINFO& v = *m_in.view;
    if (v.elevationLines.visible) ElevationLines(v.elevationLines.colour);
    if (v.upstreamManhole.visible)
      Manhole(v.upstreamManhole.colour, m_pic.upperManholeSize, m_pic.upperManholeDepth, m_pic.upperPlannedGround, 0);
    if (v.downstreamManhole.visible)
      Manhole(v.downstreamManhole.colour, m_pic.lowerManholeSize, m_pic.lowerManholeDepth, m_pic.lowerPlannedGround,
              m_pic.length * m_hs);
    if (v.previousSpan.visible && m_in.previousSpan.Present()) {
      const CSpanBlock& p = m_in.previousSpan;
      Polygon({P(0, p.upperInvert), P(p.length, p.lowerInvert), P(p.length, p.lowerInvert + p.height),
               P(0, p.upperInvert + p.height)},
              v.previousSpan.colour, nullptr);
    }
    if (v.span.visible) Span(v);
    if (v.plannedGround.visible)
      GroundLine(v.plannedGround.colour, PS_SOLID, 10, 1, m_pic.upperPlannedGround, m_pic.lowerPlannedGround);
    if (v.existingGround.visible)
      GroundLine(v.existingGround.colour, PS_DASHDOT, 0, 0, m_pic.upperExistingGround, m_pic.lowerExistingGround);
    ChangePoints(v);
    Inlets(v);
    for (const CStepObstacle& c : m_pic.crossings) {
      if (!c.drawn || !Shown(v.crossings, c.id)) continue;
      const COLORREF colour = v.crossings.at(c.id).colour;
      if (c.circular) {
        // A circle can't follow two different scales, so the larger one sets its radius and it
        // stays round.
        const double r = std::max(m_hs, m_vs) * c.width / 2;
        m_out.push_back(std::make_unique<CStepCircle>(r, P(c.distance, c.bottom + c.width / 2), 0, 0, colour, 0));
      } else {
        SectionRect(colour, c);
      }
    }
    for (const CStepObstacle& h : m_pic.houseConnections)
      if (Shown(v.houseConnections, h.id)) SectionRect(v.houseConnections.at(h.id).colour, h);
  }

 private:
  // With scales 20 and 100 and datum 11, distance 5 at level 12.5 lands on (100, 150).
  position P(double distance, double level) const { return {distance * m_hs, Y(level), 0}; }
  double Y(double level) const { return (level - m_datum) * m_vs; }
  static position Add(const position& a, double dx, double dy) { return {a.x + dx, a.y + dy, a.z}; }
  // (x, y) turned by -theta.
  std::pair<double, double> R(double x, double y) const {
    return {x * std::cos(m_theta) + y * std::sin(m_theta), -x * std::sin(m_theta) + y * std::cos(m_theta)};
  }

  void Line(const position& a, const position& b, COLORREF colour, int32_t style = 0, int32_t width = 0) {
    m_out.push_back(std::make_unique<CStepLine>(a.x, a.y, b.x, b.y, style, width, colour));
  }
  void Polygon(const std::vector<position>& points, COLORREF colour, const LOGBRUSH* fill) {
    m_out.push_back(std::make_unique<CStepPolygon>(points, 0, 0, colour, fill));
  }
  void Text(const position& at, std::wstring text, COLORREF colour, uint32_t align, double angle) {
    auto t = std::make_unique<CStepText>();
    t->colour = colour;
    t->pos = at;
    // The letters are 0.4 m high on the vertical scale: 40 units at 1/100, so kTextLimit takes
    // over above zoom 1.25.
    t->height = 0.4 * m_vs;
    t->angle = angle;
    t->heightLimit = kTextLimit;
    t->text = std::move(text);
    t->alignment = align;
    // The extent takes in the anchor alone, not the space the letters cover.
    t->extent.Add(at.x, at.y);
    m_out.push_back(std::move(t));
  }

  void ElevationLines(COLORREF colour) {
    const double right = m_pic.length * m_hs + 100;
    for (int32_t i = m_datum; i <= m_top; ++i) {
      const double y = Y(i);
      // The datum line starts 100 units further left and has a pen 5 units wide. The top line
      // stops at the axis, while the others run 100 units past the span's end.
      const double x0 = i == m_datum ? -200 : -100;
      Line({x0, y, 0}, {i == m_top ? 0.0 : right, y, 0}, colour, 0, i == m_datum ? 5 : 0);
      Text({0, y, 0}, ElevationLabel(i, m_datum, m_top), colour, TA_BOTTOM | TA_RIGHT, 0);
    }
    Line({0, Y(m_datum), 0}, {0, Y(m_top), 0}, colour);
  }

  void Manhole(COLORREF colour, double size, double depth, double ground, double c) {
    // A manhole without a size or depth is left out.
    if (std::fabs(size) < 1e-5 || std::fabs(depth) < 1e-5) return;
    // Size 1.2 at 20 units per metre gives w = 24 and q = 6: the neck narrows to 12 at the ground,
    // and the base is 36 wide and 6 thick.
    const double w = size * m_hs, q = w / 4;
    const double yG = Y(ground), yT = yG - q, yB = yT - depth * m_vs;
    Polygon({{c - w / 2, yT, 0},
             {c - w / 2, yB, 0},
             {c - 3 * w / 4, yB, 0},
             {c - 3 * w / 4, yB - q, 0},
             {c + 3 * w / 4, yB - q, 0},
             {c + 3 * w / 4, yB, 0},
             {c + w / 2, yB, 0},
             {c + w / 2, yT, 0},
             {c + w / 4, yG, 0},
             {c - w / 4, yG, 0}},
            colour, nullptr);
    // These two lines mark off the neck and the base from the shaft.
    Line({c - w / 2, yT, 0}, {c + w / 2, yT, 0}, colour);
    Line({c - w / 2, yB, 0}, {c + w / 2, yB, 0}, colour);
  }

  void Span(const tagSTEPVIEWINFO& v) {
    const double hsHalf = m_pic.innerHeight * m_vs / 2;
    const position p0 = P(0, m_pic.upperInvert), p1 = P(m_pic.length, m_pic.lowerInvert);
    const position p2 = P(m_pic.length, m_pic.lowerInvert + m_pic.innerHeight);
    const position p3 = P(0, m_pic.upperInvert + m_pic.innerHeight);
    const LOGBRUSH body{BS_SOLID, kPipeBody, 0};
    Polygon({p0, p1, p2, p3}, kPipeBody, &body);

    // The scales differ, so the drawn slope is steeper or flatter than the real one. At 20 and 100
    // units per metre, 10 per mille is drawn as 5 x 0.01 = 0.05, about 2.86 degrees.
    m_theta = std::atan((m_vs / m_hs) * m_pic.gradient / 1000);
    // Length along the drawn slope: 1000 units across at a slope of 0.05 give about 1001.
    const double lr = m_pic.length * m_hs / std::cos(m_theta);
    // The arrow's base line runs parallel to the pipe, half an inner height above its upper edge.
    const position a = Add(p3, 0, hsHalf), b = Add(p2, 0, hsHalf);
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
    // When both ends coincide there is no direction to normalise, so a horizontal one is used
    // instead of dividing by zero.
    const double ux = n > 0 ? dx / n : 1, uy = n > 0 ? dy / n : 0;
    const COLORREF g = v.gradient.colour;
    const position tip = Add(a, 0.6 * lr * ux, 0.6 * lr * uy);
    Line(Add(a, 0.4 * lr * ux, 0.4 * lr * uy), tip, g);
    const double barb = 0.04 * lr;
    // The barb leaves the tip backwards at 30 degrees to the shaft (0.866 and 0.5 are its cosine
    // and sine), turned with the slope.
    const auto [bx, by] = R(-0.866 * barb, 0.5 * barb);
    Line(tip, Add(tip, bx, by), g);
    Text(Add(a, 0.5 * lr * ux, 0.5 * lr * uy), FormatW(L"%g %ls", m_pic.gradient, m_in.perMille.c_str()), g,
         TA_BOTTOM | TA_CENTER, (6.283185308 - m_theta) / 3.141592654 * 180);

    if (v.waterLine.visible && m_pic.waterDepth) {
      const COLORREF water = v.waterLine.colour;
      const double k = std::min(m_hs, m_vs), w = *m_pic.waterDepth * m_vs;
      // A depth close to zero would give a flat polygon, so the fill is skipped; the level mark
      // below is still drawn.
      if (std::fabs(w) >= 1e-5) {
        const LOGBRUSH fill{BS_SOLID, water, 0};
        Polygon({p0, p1, Add(p1, 0, w), Add(p0, 0, w)}, water, &fill);
      }
      const position m = Add(p0, 0.5 * lr * ux, w + 0.5 * lr * uy);
      // The level mark is a triangle standing on its point at the water surface. With k = 20 it is
      // 6 units wide and 5.2 high.
      const auto [rx, ry] = R(0.15 * k, 0.26 * k);
      const auto [lx, ly] = R(-0.15 * k, 0.26 * k);
      Polygon({m, Add(m, rx, ry), Add(m, lx, ly)}, water, nullptr);
    }
    // The outline comes last because the body and water fills would cover it.
    Polygon({p0, p1, p2, p3}, v.span.colour, nullptr);
  }

  // skipType: the change-point kind the line passes over (1 existing for the planned line).
  void GroundLine(COLORREF colour, uint32_t style, int32_t width, int32_t skipType, double upper, double lower) {
    // The line runs from the upstream end through the accepted change points to the downstream
    // end. Kind 2 belongs to both grounds and is never skipped. The points must be in ascending
    // distance, or the line would double back.
    position from = P(0, upper);
    for (const CStepChangePoint& cp : m_pic.changePoints) {
      if (cp.glType == skipType) continue;
      const position to = P(cp.distance, cp.level);
      Line(from, to, colour, static_cast<int32_t>(style), width);
      from = to;
    }
    Line(from, P(m_pic.length, lower), colour, static_cast<int32_t>(style), width);
  }

  void ChangePoints(const tagSTEPVIEWINFO& v) {
    for (const CStepChangePoint& cp : m_pic.changePoints) {
      if (!Shown(v.changePoints, cp.id)) continue;
      const COLORREF colour = v.changePoints.at(cp.id).colour;
      // The leader rises from the ground point to the top grid level, then slants 100 units right
      // and up to its label.
      const position top = P(cp.distance, m_top);
      Line(P(cp.distance, cp.level), top, colour);
      const position end = Add(top, 100, 100);
      Line(top, end, colour);
      Text(end, FormatW(L"%.02f m ", cp.distance), colour, TA_BOTTOM | TA_RIGHT, 45);
    }
  }

  void Inlets(const tagSTEPVIEWINFO& v) {
    for (const CStepInlet& in : m_pic.inlets) {
      if (!Shown(v.inletSpans, in.id)) continue;
      const COLORREF colour = v.inletSpans.at(in.id).colour;
      const double yE = Y(in.lowerInvert);
      // A span without a length is drawn level.
      const double run = in.length * m_hs;
      // Only the last 100 units before the axis are drawn, so the level there is interpolated from
      // the full run. A run of 1000 units falling by 100 starts 10 above yE.
      const double yS = run > 0 ? yE - (yE - Y(in.upperInvert)) / run * 100 : yE;
      Line({-100, yS, 0}, {0, yE, 0}, colour);
      // Without a catalogue section only the invert line is drawn.
      if (in.innerHeight) {
        const double up = *in.innerHeight * m_vs;
        Line({-100, yS + up, 0}, {0, yE + up, 0}, colour);
      }
    }
  }

  void SectionRect(COLORREF colour, const CStepObstacle& o) {
    const double k = std::max(m_hs, m_vs), w = k * o.width, h = k * o.height;
    const double xl = (o.distance - o.width / 2) * m_hs, yb = Y(o.bottom), yt = yb + h;
    Line({xl, yb, 0}, {xl, yt, 0}, colour);
    Line({xl, yt, 0}, {xl + w, yt, 0}, colour);
    Line({xl + w, yt, 0}, {xl + w, yb, 0}, colour);
    Line({xl + w, yb, 0}, {xl, yb, 0}, colour);
  }

  // The builder keeps references, so the input, its picture and the output list must outlive it.
  // The picture is dereferenced on construction and must not be null.
  const CStepPreviewInput& m_in;
  const CStepPicture& m_pic;
  StepEntityList& m_out;
  double m_hs = 20, m_vs = 100, m_theta = 0;
  int32_t m_datum = 0, m_top = 0;
};

}  // namespace

std::wstring ElevationLabel(int32_t level, int32_t datum, int32_t top) {
  if (level == datum || level == top) return FormatW(L"%d m ", level);
  // Multiples of 5 are written in full and other levels by their last digit: 15 stays 15 and 12
  // becomes 2. The remainder keeps its sign, so -12 shows as -2.
  return FormatW(L"%d ", level % 5 == 0 ? level : level % 10);
}

StepEntityList MakeStepEntities(const CStepPreviewInput& input, CSpanBlock* current) {
  StepEntityList out;
  // Without a picture or a view the list is empty and current is left untouched.
  if (!input.picture || !input.view) return out;
  const CStepPicture& pic = *input.picture;
  if (current) *current = {pic.length, pic.upperInvert, pic.lowerInvert, pic.innerHeight};
  Builder(input, out).Build();
  return out;
}

}  // namespace dw::solver
