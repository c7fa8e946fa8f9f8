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

int32_t Add(int32_t a, int32_t b) { return dw::ClampToInt32(static_cast<int64_t>(a) + b); }

// The caller's rectangle with its sides in order, widened by 1 on every side.
dw::CRect TestRect(const dw::CRect& rc) {
  dw::CRect r = rc;
  r.NormalizeRect();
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
  if (dx > 0) t = std::min(t, (r.right - static_cast<double>(in.x)) / dx);
  if (dx < 0) t = std::min(t, (r.left - static_cast<double>(in.x)) / dx);
  if (dy > 0) t = std::min(t, (r.bottom - static_cast<double>(in.y)) / dy);
  if (dy < 0) t = std::min(t, (r.top - static_cast<double>(in.y)) / dy);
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
  start_ = {Add(start_.x, dx), Add(start_.y, dy)};
  end_ = {Add(end_.x, dx), Add(end_.y, dy)};
}

void ZULine2d::Draw(dw::CDC* dc) const {
  if (!dc) return;
  dc->MoveTo(start_);
  dc->LineTo(end_);
}

std::unique_ptr<ZUEntity2d> ZULine2d::CreateZUObject() const {
  return std::make_unique<ZULine2d>(start_, end_);
}

bool ZULine2d::IsInside(const dw::CRect& rc) const {
  const dw::CRect test = TestRect(rc);
  return Inside(test, start_) && Inside(test, end_);
}

int ZULine2d::IsIntersect(const dw::CRect& rc, int& count, dw::CPoint& p1, dw::CPoint& p2) const {
  count = 0;
  const dw::CRect test = TestRect(rc);
  const bool startIn = Inside(test, start_);
  const bool endIn = Inside(test, end_);
  if (startIn && endIn) return NeedsNoCut;
  const bool vertical = start_.x == end_.x;
  const bool horizontal = !vertical && start_.y == end_.y;

  if (startIn || endIn) {
    const dw::CPoint& in = startIn ? start_ : end_;
    const dw::CPoint& out = startIn ? end_ : start_;
    count = 1;
    if (vertical) {
      const bool towardsBottom = startIn ? end_.y < rc.bottom : !(rc.top < start_.y);
      p1 = {in.x, towardsBottom ? rc.bottom : rc.top};
    } else if (horizontal) {
      p1 = {out.x > rc.right ? rc.right : rc.left, in.y};
    } else {
      p1 = ObliqueExit(in, out, rc);
    }
    if (p1 == in) {
      count = 0;
      return NoCrossing;
    }
    return Crossing;
  }

  if (vertical) {
    const int32_t x = start_.x;
    if (StrictlyBetween(x, rc.left, rc.right) &&
        ((rc.top < start_.y && end_.y < rc.bottom) || (rc.top < end_.y && start_.y < rc.bottom))) {
      count = 2;
      p1 = {x, rc.top};
      p2 = {x, rc.bottom};
      return Crossing;
    }
  } else if (horizontal) {
    const int32_t y = start_.y;
    if (StrictlyBetween(y, rc.top, rc.bottom) &&
        ((rc.left < start_.x && end_.x < rc.right) || (rc.left < end_.x && start_.x < rc.right))) {
      count = 2;
      p1 = {rc.left, y};
      p2 = {rc.right, y};
      return Crossing;
    }
  }
  return NoCrossing;
}

// ---------------------------------------------------------------- ZUText2d

void ZUText2d::Offset(int32_t dx, int32_t dy) { point_ = {Add(point_.x, dx), Add(point_.y, dy)}; }

void ZUText2d::Draw(dw::CDC* dc) const {
  if (!dc || text_.empty()) return;
  dc->TextOut(point_.x, point_.y, text_);
}

std::unique_ptr<ZUEntity2d> ZUText2d::CreateZUObject() const {
  return std::make_unique<ZUText2d>(text_.c_str(), point_);
}

bool ZUText2d::IsInside(const dw::CRect& rc) const { return Inside(TestRect(rc), point_); }

// ---------------------------------------------------------------- ZURect2d

ZURect2d::ZURect2d(const dw::RECT* rc, const dw::POINT* round) {
  SetRect(rc);
  if (round && !(round->x == 0 && round->y == 0)) {
    isRound_ = true;
    round_ = *round;
  }
}

void ZURect2d::Offset(int32_t dx, int32_t dy) {
  if (rect_.IsRectNull()) return;
  rect_ = {Add(rect_.left, dx), Add(rect_.top, dy), Add(rect_.right, dx), Add(rect_.bottom, dy)};
}

void ZURect2d::Draw(dw::CDC* dc) const {
  if (!dc || rect_.IsRectNull()) return;
  if (isRound_)
    dc->RoundRect(rect_.left, rect_.top, rect_.right, rect_.bottom, round_.x, round_.y);
  else
    dc->Rectangle(rect_.left, rect_.top, rect_.right, rect_.bottom);
}

std::unique_ptr<ZUEntity2d> ZURect2d::CreateZUObject() const {
  return std::make_unique<ZURect2d>(&rect_, &round_);
}

bool ZURect2d::IsInside(const dw::CRect& rc) const {
  const dw::CRect test = TestRect(rc);
  return Inside(test, rect_.TopLeft()) && Inside(test, rect_.BottomRight());
}
