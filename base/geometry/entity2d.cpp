/*
 * Moves, draws, clones and places lines, texts and boxes in integer coordinates, and finds where a
 * line crosses a rectangle's border. Containment goes through TestRect and Inside, so an end just
 * beyond a border can count as inside, while cut points are taken from the caller's own, unwidened
 * sides. IsIntersect only reports points and leaves the line as it is. Offset changes an object in
 * place, so a containment test made after it sees the shifted position.
 */
#include "base/geometry/entity2d.h"

#include <algorithm>
#include <cmath>

#include "base/geometry/geometry_util.h"
#include "platform/device/dc.h"

DW_IMPLEMENT_DYNCREATE(ZUEntity2d, dw::CObject)
DW_IMPLEMENT_DYNCREATE(ZULine2d, ZUEntity2d)
DW_IMPLEMENT_DYNCREATE(ZUText2d, ZUEntity2d)
DW_IMPLEMENT_DYNCREATE(ZURect2d, ZUEntity2d)

namespace {

// The sum is formed in 64 bits and then limited: 2147483647 + 1 stays 2147483647. A move that hits
// the limit is not undone by the opposite move.
int32_t Add(int32_t a, int32_t b) { return dw::ClampToInt32(static_cast<int64_t>(a) + b); }

// The caller's rectangle with its sides in order, widened by 1 on every side.
dw::CRect TestRect(const dw::CRect& rc) {
  dw::CRect r = rc;
  r.NormalizeRect();
  // PtInRect leaves out the right and bottom sides, so sides 0 and 100 become -1 and 101 and
  // accept the coordinates -1 to 100. Without the widening, a point exactly on the right or bottom
  // border would fall outside.
  return {Add(r.left, -1), Add(r.top, -1), Add(r.right, 1), Add(r.bottom, 1)};
}

bool Inside(const dw::CRect& test, dw::POINT p) { return test.PtInRect(p); }

// Where the segment from `in` towards `out` leaves the (ordered) rectangle, rounded.
dw::CPoint ObliqueExit(dw::POINT in, dw::POINT out, const dw::CRect& rc) {
  dw::CRect r = rc;
  r.NormalizeRect();
  const double dx = static_cast<double>(out.x) - in.x;
  const double dy = static_cast<double>(out.y) - in.y;
  double t = 1;
  // t ends as the smallest fraction of the way at which a side is reached; a zero dx or dy skips
  // its division. From (50, 50) to (150, 100) in a square from 0 to 100, the right side gives 0.5
  // and the bottom 1, so the exit is (100, 75).
  if (dx > 0) t = std::min(t, (r.right - static_cast<double>(in.x)) / dx);
  if (dx < 0) t = std::min(t, (r.left - static_cast<double>(in.x)) / dx);
  if (dy > 0) t = std::min(t, (r.bottom - static_cast<double>(in.y)) / dy);
  if (dy < 0) t = std::min(t, (r.top - static_cast<double>(in.y)) / dy);
  // The inside end may lie one unit beyond the real side, because the test rectangle is wider. The
  // fraction is then negative, and 0 hands back that end itself, which IsIntersect reports as
  // NoCrossing.
  t = std::max(t, 0.0);
  return {dw::TruncToInt32(std::round(in.x + t * dx)), dw::TruncToInt32(std::round(in.y + t * dy))};
}

// lo < v < hi for the two values in either order.
bool StrictlyBetween(int32_t v, int32_t a, int32_t b) {
  return std::min(a, b) < v && v < std::max(a, b);
}

}  // namespace

// ---------------------------------------------------------------- ZUEntity2d

void ZUEntity2d::Offset(int32_t, int32_t) {}

void ZUEntity2d::Draw(dw::CDC*) const {}

std::unique_ptr<ZUEntity2d> ZUEntity2d::CreateZUObject() const { return nullptr; }

bool ZUEntity2d::IsInside(const dw::CRect&) const { return false; }

// ---------------------------------------------------------------- ZULine2d

void ZULine2d::Offset(int32_t dx, int32_t dy) {
  m_start = {Add(m_start.x, dx), Add(m_start.y, dy)};
  m_end = {Add(m_end.x, dx), Add(m_end.y, dy)};
}

void ZULine2d::Draw(dw::CDC* dc) const {
  if (!dc) return;
  dc->MoveTo(m_start);
  dc->LineTo(m_end);
}

std::unique_ptr<ZUEntity2d> ZULine2d::CreateZUObject() const {
  return std::make_unique<ZULine2d>(m_start, m_end);
}

bool ZULine2d::IsInside(const dw::CRect& rc) const {
  const dw::CRect test = TestRect(rc);
  return Inside(test, m_start) && Inside(test, m_end);
}

int ZULine2d::IsIntersect(const dw::CRect& rc, int& count, dw::CPoint& p1, dw::CPoint& p2) const {
  count = 0;
  const dw::CRect test = TestRect(rc);
  const bool startIn = Inside(test, m_start);
  const bool endIn = Inside(test, m_end);
  if (startIn && endIn) return NeedsNoCut;
  const bool vertical = m_start.x == m_end.x;
  const bool horizontal = !vertical && m_start.y == m_end.y;

  if (startIn || endIn) {
    const dw::CPoint& in = startIn ? m_start : m_end;
    const dw::CPoint& out = startIn ? m_end : m_start;
    count = 1;
    if (vertical) {
      // The comparisons use the sides of rc as passed, not put in order. With top 100 and bottom
      // 0, a start at y 50 and an end at y -20 give -20 < 0, so the cut is at the bottom, y 0.
      const bool towardsBottom = startIn ? m_end.y < rc.bottom : !(rc.top < m_start.y);
      p1 = {in.x, towardsBottom ? rc.bottom : rc.top};
    } else if (horizontal) {
      p1 = {out.x > rc.right ? rc.right : rc.left, in.y};
    } else {
      p1 = ObliqueExit(in, out, rc);
    }
    // A cut on the inside end would split off a piece of no length. p1 has already been written
    // here, so callers must go by the result or count, not by p1.
    if (p1 == in) {
      count = 0;
      return NoCrossing;
    }
    return Crossing;
  }

  if (vertical) {
    const int32_t x = m_start.x;
    // Both ends are outside and x is strictly between the sides, so the ends can only miss in y.
    // The two alternatives cover both directions: with top 0 and bottom 100, a line from y 150 to
    // -50 passes the first, and one from 150 to 200 passes neither. p1 is the top crossing
    // whichever way the line runs.
    if (StrictlyBetween(x, rc.left, rc.right) &&
        ((rc.top < m_start.y && m_end.y < rc.bottom) || (rc.top < m_end.y && m_start.y < rc.bottom))) {
      count = 2;
      p1 = {x, rc.top};
      p2 = {x, rc.bottom};
      return Crossing;
    }
  } else if (horizontal) {
    const int32_t y = m_start.y;
    if (StrictlyBetween(y, rc.top, rc.bottom) &&
        ((rc.left < m_start.x && m_end.x < rc.right) || (rc.left < m_end.x && m_start.x < rc.right))) {
      count = 2;
      p1 = {rc.left, y};
      p2 = {rc.right, y};
      return Crossing;
    }
  }
  return NoCrossing;
}

// ---------------------------------------------------------------- ZUText2d

void ZUText2d::Offset(int32_t dx, int32_t dy) { m_point = {Add(m_point.x, dx), Add(m_point.y, dy)}; }

void ZUText2d::Draw(dw::CDC* dc) const {
  if (!dc || m_text.empty()) return;
  dc->TextOut(m_point.x, m_point.y, m_text);
}

std::unique_ptr<ZUEntity2d> ZUText2d::CreateZUObject() const {
  return std::make_unique<ZUText2d>(m_text.c_str(), m_point);
}

bool ZUText2d::IsInside(const dw::CRect& rc) const { return Inside(TestRect(rc), m_point); }

// ---------------------------------------------------------------- ZURect2d

ZURect2d::ZURect2d(const dw::RECT* rc, const dw::POINT* round) {
  SetRect(rc);
  if (round && !(round->x == 0 && round->y == 0)) {
    m_isRound = true;
    m_round = *round;
  }
}

void ZURect2d::Offset(int32_t dx, int32_t dy) {
  // Four zeros stand for a box that has not been set, so shifting must not turn them into a real
  // position.
  if (m_rect.IsRectNull()) return;
  m_rect = {Add(m_rect.left, dx), Add(m_rect.top, dy), Add(m_rect.right, dx), Add(m_rect.bottom, dy)};
}

void ZURect2d::Draw(dw::CDC* dc) const {
  if (!dc || m_rect.IsRectNull()) return;
  if (m_isRound)
    dc->RoundRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, m_round.x, m_round.y);
  else
    dc->Rectangle(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
}

std::unique_ptr<ZUEntity2d> ZURect2d::CreateZUObject() const {
  return std::make_unique<ZURect2d>(&m_rect, &m_round);
}

bool ZURect2d::IsInside(const dw::CRect& rc) const {
  const dw::CRect test = TestRect(rc);
  // A box exactly as large as rc still passes, because its right and bottom values are below the
  // widened sides.
  return Inside(test, m_rect.TopLeft()) && Inside(test, m_rect.BottomRight());
}
