/*
 * Turns the exact geometry of an elliptical arc into straight pieces held beside it. ExplodeArc
 * reads the centre, radii and angles and rebuilds the pieces; GetStartPoint and GetEndPoint answer
 * from those pieces, so they fail until it has run. Copy drops the pieces, Move shifts them, and
 * UpdateRect works from the exact values alone.
 */
#include "drawing/entities/ent_arc.h"

#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/entities/transform.h"

DW_IMPLEMENT_DYNCREATE(CProfileEntArc, CProfileEntBase)

namespace {
constexpr double kArcDegree = 0.017453292519943;
constexpr double kStep = 0.26179938783333334;     // 15 degrees
constexpr double kSnap = 0.39269908175;           // 22.5 degrees
constexpr int kPieces = 24;
}  // namespace

void CProfileEntArc::Set(const CProfileEntPos& centre, double vrad, double hrad, double start, double end) {
  m_centre = centre;
  m_vrad = vrad;
  m_hrad = hrad;
  m_stAng = start;
  m_endAng = end;
}

int CProfileEntArc::ExplodeArc(const CProfileEntPos& pivot, double angle, bool rotate) {
  const bool turn = rotate && !zun_is_zero(angle, 1e-5) && !zun_same_double(angle, 180.0, 1e-5);
  matrix t;
  if (turn) {
    m_rotang = angle;
    t = matrix::RotationAbout(pivot.GetX(), pivot.GetY(), angle * kArcDegree);
  }
  ClearExpDat();
  double a = m_stAng, b = m_endAng;
  // An arc through 0 is unrolled: 270 to 90 degrees becomes 270 to 450, so the loop can count
  // upward.
  if (b < a) b += kFullTurn;
  CProfileEntPos previous;
  for (int i = 0; a < b + 1e-10 && i <= kPieces; ++i) {
    // With unequal radii a is the ellipse's parameter, not the direction seen from the centre:
    // hrad 10 and vrad 5 at 45 degrees give the offset (7.07, 3.54).
    position p(m_centre.GetX() + std::cos(a) * m_hrad, m_centre.GetY() + std::sin(a) * m_vrad, 0);
    if (turn) p = p * t;
    const CProfileEntPos point(p.x, p.y);
    if (i > 0) {
      auto piece = std::make_unique<CProfileEntLine>(previous, point, 0u);
      piece->CopyPenAttributesFrom(*this);
      m_pieces.push_back(std::move(piece));
    }
    previous = point;
    a += kStep;
    // For 0 to 100 degrees the step from 90 reaches 105 and is pulled back to 100; each later step
    // reaches 115 and is pulled back too, giving zero-length pieces.
    if (a > b && a - b < kSnap) a = b;
  }
  return 1;
}

bool CProfileEntArc::GetStartPoint(CProfileEntPos& p) const {
  if (m_pieces.empty()) return false;
  p = m_pieces.front()->GetStPos();
  return true;
}

bool CProfileEntArc::GetEndPoint(CProfileEntPos& p) const {
  if (m_pieces.empty()) return false;
  p = m_pieces.back()->GetEndPos();
  return true;
}

void CProfileEntArc::Copy(const CProfileEntBase* other) {
  const auto* arc = dynamic_cast<const CProfileEntArc*>(other);
  if (arc == nullptr || arc == this) return;
  CProfileEntBase::Copy(other);
  m_centre = arc->m_centre;
  m_hrad = arc->m_hrad;
  m_vrad = arc->m_vrad;
  m_stAng = arc->m_stAng;
  m_endAng = arc->m_endAng;
  m_stPos = arc->m_stPos;
  m_endPos = arc->m_endPos;
  m_rotang = arc->m_rotang;
  ClearExpDat();
}

int CProfileEntArc::UpdateRect() {
  // Only circles refresh the end points here; the rectangle below spans the whole unturned
  // ellipse, however short the arc.
  if (m_hrad == m_vrad) {
    m_stPos.Set(m_centre.GetX() + m_hrad * std::cos(m_stAng), m_centre.GetY() + m_hrad * std::sin(m_stAng));
    m_endPos.Set(m_centre.GetX() + m_hrad * std::cos(m_endAng), m_centre.GetY() + m_hrad * std::sin(m_endAng));
  }
  SetRectTop(m_centre.GetY() + m_vrad);
  SetRectBottom(m_centre.GetY() - m_vrad);
  SetRectLeft(m_centre.GetX() - m_hrad);
  SetRectRight(m_centre.GetX() + m_hrad);
  return 1;
}

void CProfileEntArc::Move(double dx, double dy) {
  m_centre.Move(dx, dy);
  m_stPos.Move(dx, dy);
  m_endPos.Move(dx, dy);
  for (auto& piece : m_pieces) piece->Move(dx, dy);
}
