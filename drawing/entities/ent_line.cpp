/*
 * Keeps the geometry of lines, polylines and rectangles: comparing, copying, moving and finding
 * the bounding rectangle. A line works on its two end points and a polyline on its vertex list,
 * while pen attributes are left to the base class. Moving or setting points does not recompute the
 * rectangle here; UpdateRect does that from the current points. A rectangle only builds its four
 * corners and then behaves as a closed polyline.
 */
#include "drawing/entities/ent_line.h"

#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"
#include "base/numeric/segment.h"

DW_IMPLEMENT_DYNCREATE(CProfileEntLine, CProfileEntBase)
DW_IMPLEMENT_DYNCREATE(CProfileEntPolyLine, CProfileEntBase)
DW_IMPLEMENT_DYNCREATE(CProfileEntRectangle, CProfileEntPolyLine)

void CProfileEntLine::GetStPosInt(int* x, int* y) const {
  *x = static_cast<int>(std::trunc(m_st.GetX() * 100));
  *y = static_cast<int>(std::trunc(m_st.GetY() * 100));
}

// Truncation drops the rest toward zero: 1.239 gives 123 and -1.239 gives -123.
void CProfileEntLine::GetEndPosInt(int* x, int* y) const {
  *x = static_cast<int>(std::trunc(m_end.GetX() * 100));
  *y = static_cast<int>(std::trunc(m_end.GetY() * 100));
}

double CProfileEntLine::GetLength() const {
  return zun_get_Length(m_st.GetX(), m_st.GetY(), m_end.GetX(), m_end.GetY());
}

bool CProfileEntLine::IsZeroLength() const { return zun_is_zero(GetLength(), 1e-5); }

bool CProfileEntLine::IsPointOnSegment(const CProfileEntPos& p) const {
  return zun_IsPointOnSegment(p.GetX(), p.GetY(), m_st.GetX(), m_st.GetY(), m_end.GetX(), m_end.GetY());
}

// The base comparison runs first, so lines with different attributes are unequal even when their
// points match.
bool CProfileEntLine::IsEqual(const CProfileEntLine& other, bool eitherDirection) const {
  if (!CProfileEntBase::IsEqual(&other)) return false;
  if (m_st == other.m_st && m_end == other.m_end) return true;
  return eitherDirection && m_st == other.m_end && m_end == other.m_st;
}

// Null or an entity of another type is unequal. Direction counts here, because operator== passes
// false for eitherDirection.
bool CProfileEntLine::IsEqual(const CProfileEntBase* other) const {
  const auto* line = dynamic_cast<const CProfileEntLine*>(other);
  return line != nullptr && *this == *line;
}

void CProfileEntLine::Copy(const CProfileEntBase* other) {
  const auto* line = dynamic_cast<const CProfileEntLine*>(other);
  // Null, another type or the line itself leaves everything unchanged, the base attributes
  // included. The copy constructor and assignment both come through here.
  if (line == nullptr || line == this) return;
  CProfileEntBase::Copy(other);
  m_st = line->m_st;
  m_end = line->m_end;
}

// Top takes the larger y because y grows upward on the page.
int CProfileEntLine::UpdateRect() {
  SetRectTop(std::max(m_st.GetY(), m_end.GetY()));
  SetRectBottom(std::min(m_st.GetY(), m_end.GetY()));
  SetRectLeft(std::min(m_st.GetX(), m_end.GetX()));
  SetRectRight(std::max(m_st.GetX(), m_end.GetX()));
  return 1;
}

void CProfileEntLine::Move(double dx, double dy) {
  m_st.Move(dx, dy);
  m_end.Move(dx, dy);
}

void CProfileEntPolyLine::Init() {
  CProfileEntBase::Init();
  m_vertices.clear();
  m_closed = true;
}

int CProfileEntPolyLine::UpdateRect() {
  // Without vertices the rectangle collapses to zero, and the read of the first vertex below is
  // avoided.
  if (m_vertices.empty()) {
    SetRectTop(0), SetRectBottom(0), SetRectLeft(0), SetRectRight(0);
    return 1;
  }
  // Starting from the first vertex rather than 0 keeps the origin out of the box.
  double top = m_vertices[0].GetY(), bottom = top, left = m_vertices[0].GetX(), right = left;
  for (const CProfileEntPos& p : m_vertices) {
    top = std::max(top, p.GetY());
    bottom = std::min(bottom, p.GetY());
    left = std::min(left, p.GetX());
    right = std::max(right, p.GetX());
  }
  SetRectTop(top), SetRectBottom(bottom), SetRectLeft(left), SetRectRight(right);
  return 1;
}

void CProfileEntPolyLine::Move(double dx, double dy) {
  for (CProfileEntPos& p : m_vertices) p.Move(dx, dy);
}

CProfileEntRectangle::CProfileEntRectangle(const CProfileEntPos& centre, double width, double height, double angle,
                                           DrawPenType penType) {
  Init();
  const double cx = centre.GetX(), cy = centre.GetY(), hw = width / 2, hh = height / 2;
  // Centre (10, 10), width 4, height 2 and angle 0 give (8, 9), (12, 9), (12, 11), (8, 11).
  // Corners run in order around the outline, so consecutive vertices form its sides.
  for (CProfileEntPos corner : {CProfileEntPos(cx - hw, cy - hh), CProfileEntPos(cx + hw, cy - hh),
                                CProfileEntPos(cx + hw, cy + hh), CProfileEntPos(cx - hw, cy + hh)}) {
    corner.Rotate(angle, centre);
    AddVertex(corner);
  }
  SetClosed(true);
  SetDpdtype(penType);
}
