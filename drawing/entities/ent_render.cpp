// Screen rendering of the entities (drawDC). Page coordinates become logical ones by the DC
// scale, truncated toward zero (the smoothed calls keep doubles where said). Widths are always
// the view width and colours the effective colour; the view line type chooses between solid and
// patterned drawing. Smoothed (anti-aliased) drawing is used only when asked for and the device
// is not printing. Entities outside the clip box, and those smaller than a logical unit, are
// skipped before anything is made.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric/compare.h"
#include "drawing/entities/dash_stroker.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"

namespace {

using dw::drawing::CDashStroker;

int32_t Logical(double v, double scale) { return static_cast<int32_t>(std::trunc(v * scale)); }

// A pen of the smoothed drawing: the width in logical units, flat ends, mitred joins.
dw::CPen SmoothPen(int width, dw::COLORREF colour) {
  dw::CPen pen;
  pen.CreatePen(dw::PS_GEOMETRIC | dw::PS_SOLID | dw::PS_ENDCAP_FLAT | dw::PS_JOIN_MITER, width,
                dw::LOGBRUSH{dw::BS_SOLID, colour, 0});
  return pen;
}

// Turns the device's anti-aliasing to `on` for a scope and back.
class CSmoothing {
 public:
  CSmoothing(dw::CDC& dc, bool on) : m_dc(dc), m_previous(dc.SetSmoothingMode(on)) {}
  ~CSmoothing() { m_dc.SetSmoothingMode(m_previous); }
  CSmoothing(const CSmoothing&) = delete;
  CSmoothing& operator=(const CSmoothing&) = delete;

 private:
  dw::CDC& m_dc;
  bool m_previous;
};

}  // namespace

bool CProfileEntBase::CreateViewPen(dw::CPen* pen) const {
  return pen->CreatePen(dw::PS_GEOMETRIC | dw::PS_SOLID | dw::PS_ENDCAP_ROUND | dw::PS_JOIN_ROUND, GetLineWidthView(),
                        dw::LOGBRUSH{dw::BS_SOLID, GetColorref(), 0});
}

void CProfileEntBase::DrawPathOutline(dw::CDC& dc, const dw::COLORREF& colour) const {
  const dw::CPen old = dc.SelectObject(SmoothPen(GetLineWidthView(), colour));
  dc.StrokePath();
  dc.SelectObject(old);
}

void CProfileEntBase::DrawPathOutline(dw::CDC& dc, const dw::platform::device::CGraphicsPath& path) const {
  if (path.GetPointCount() < 1) return;
  CSmoothing smoothing(dc, true);
  dc.DrawPath(SmoothPen(GetLineWidthView(), GetColorref()), path);
}

bool CProfileEntBase::OutsideClip(const dw::CRect& clip, bool widen) const {
  dw::CRect box = GetScaledRect();
  if (widen) {
    if (box.top == box.bottom) box.top += 1;
    if (box.left == box.right) box.right += 1;
  }
  box.NormalizeRect();
  dw::CRect c = clip;
  c.NormalizeRect();
  const bool meets = box.left < c.right && c.left < box.right && box.top < c.bottom && c.top < box.bottom;
  return !meets;
}

bool CProfileEntLine::drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) {
  if (clipTest && OutsideClip(clip, true)) return true;
  const double s = GetDcScale();
  const int32_t x1 = Logical(GetStPosX(), s), y1 = Logical(GetStPosY(), s);
  const int32_t x2 = Logical(GetEndPosX(), s), y2 = Logical(GetEndPosY(), s);
  if (static_cast<int64_t>(std::hypot(double(x2) - x1, double(y2) - y1)) == 0) return true;
  const bool smoothOn = smooth && !dc->IsPrinting();
  if (GetDpltypeView() <= 1) {
    if (smoothOn) {
      CSmoothing smoothing(*dc, true);
      dc->DrawLine(SmoothPen(GetLineWidthView(), GetColorref()), x1, y1, x2, y2);
    } else {
      dw::CPen pen;
      if (!CreateViewPen(&pen)) return false;
      const dw::CPen old = dc->SelectObject(pen);
      dc->MoveTo(x1, y1);
      dc->LineTo(x2, y2);
      dc->SelectObject(old);
    }
    return true;
  }
  int pattern[kStrokes] = {};
  const int count = ScaledPattern(pattern, 0);
  CDashStroker stroker(*dc, pattern, static_cast<unsigned>(count), smoothOn);
  // The smooth mode collects its dashes in the stroker's path: no bracket on the device.
  if (!smoothOn) dc->BeginPath();
  stroker.MoveTo(x1, y1);
  stroker.LineTo(x2, y2);
  if (smoothOn) {
    DrawPathOutline(*dc, stroker.GetPath());
  } else {
    dc->EndPath();
    DrawPathOutline(*dc, GetColorref());
  }
  return true;
}

std::vector<CProfileEntLine> CProfileEntPolyLine::EdgeLines() const {
  std::vector<CProfileEntPos> points = m_vertices;
  if (m_closed && points.size() > 2) points.push_back(points.front());
  auto atLeastOne = [](int v) { return v == 0 ? 1 : v; };
  std::vector<CProfileEntLine> edges;
  edges.reserve(points.size());  // no copies: a copied line would take its effective values as overrides
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Every segment is a line of its own: its dash pattern starts afresh, and the explicit
    // overrides of the polyline are not passed on.
    CProfileEntLine& segment = edges.emplace_back(points[i], points[i + 1], GetDpdtype(), 0u);
    segment.CopyPenAttributesFrom(*this);
    segment.SetDplcolorView(atLeastOne(GetDplcolorView()));
    segment.SetDplwidthView(atLeastOne(GetDplwidthView()));
    segment.SetDpltypedxf(atLeastOne(GetDpltypedxf()));
    segment.SetDplcolordxf(atLeastOne(GetDplcolordxf()));
    segment.SetDpltypesfc(atLeastOne(GetDpltypesfc()));
    segment.SetDplcolorsfc(atLeastOne(GetDplcolorsfc()));
    segment.SetDplwidthsfc(atLeastOne(GetDplwidthsfc()));
    segment.SetDpltypep21(atLeastOne(GetDpltypep21()));
    segment.SetDplcolorp21(atLeastOne(GetDplcolorp21()));
    segment.SetDplwidthp21(atLeastOne(GetDplwidthp21()));
    segment.SetDcScale(GetDcScale());
  }
  return edges;
}

bool CProfileEntPolyLine::drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) {
  if (clipTest && OutsideClip(clip, true)) return true;
  if (m_vertices.empty()) return false;
  for (CProfileEntLine& segment : EdgeLines()) segment.drawDC(dc, clip, smooth, false);
  return true;
}

bool CProfileEntArc::drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) {
  if (clipTest && OutsideClip(clip, false)) return true;
  const double s = GetDcScale();
  if (Logical(std::max(m_hrad, m_vrad), s) == 0) return true;
  const bool smoothOn = smooth && !dc->IsPrinting();
  std::vector<dw::POINT> points;
  points.reserve(m_pieces.size() + 1);
  for (const auto& piece : m_pieces) points.push_back({Logical(piece->GetStPosX(), s), Logical(piece->GetStPosY(), s)});
  if (!m_pieces.empty())
    points.push_back({Logical(m_pieces.back()->GetEndPosX(), s), Logical(m_pieces.back()->GetEndPosY(), s)});
  const int32_t n = static_cast<int32_t>(points.size());

  if (GetDpltypeView() >= 2 && n >= 4) {
    int pattern[kStrokes] = {};
    const int count = ScaledPattern(pattern, 1);
    const bool realDash = std::any_of(pattern, pattern + count, [](int v) { return v > 1; });
    if (realDash) {
      CDashStroker stroker(*dc, pattern, static_cast<unsigned>(count), smoothOn);
      if (!smoothOn) dc->BeginPath();
      stroker.MoveTo(points[0].x, points[0].y);
      // The 25 points of an exploded arc make 8 curves; a shorter list stops where it runs out.
      for (int32_t i = 0; i < (n - 2) / 3 + 1 && 3 * i + 3 < n; ++i)
        stroker.BezierTo(points[3 * i + 1], points[3 * i + 2], points[3 * i + 3]);
      if (smoothOn) {
        DrawPathOutline(*dc, stroker.GetPath());
      } else {
        dc->EndPath();
        DrawPathOutline(*dc, GetColorref());
      }
    } else if (smoothOn) {
      std::vector<dw::PointF> f;
      for (const dw::POINT& p : points) f.push_back({double(p.x), double(p.y)});
      CSmoothing smoothing(*dc, true);
      dc->DrawLines(SmoothPen(GetLineWidthView(), GetColorref()), f);
    } else {
      dw::CPen pen;
      if (!CreateViewPen(&pen)) return false;
      const dw::CPen old = dc->SelectObject(pen);
      dc->Polyline(points.data(), n);
      dc->SelectObject(old);
    }
    return true;
  }

  if (smoothOn && zun_same_double(m_hrad, m_vrad, 1e-5)) {
    double sweep = std::fabs(m_endAng - m_stAng) * 57.295779513082;
    if (zun_same_double(std::fabs(m_endAng - m_stAng), kFullTurn, 1e-5) || std::fabs(m_endAng - m_stAng) > kFullTurn)
      sweep = 360;
    CSmoothing smoothing(*dc, true);
    dc->DrawArc(SmoothPen(GetLineWidthView(), GetColorref()), GetCenPosX() * s - m_hrad * s,
                GetCenPosY() * s - m_vrad * s, 2 * m_hrad * s, 2 * m_vrad * s,
                m_stAng * 57.295779513082 + m_rotang, sweep);
  } else if (smoothOn) {
    if (!m_pieces.empty()) {
      std::vector<dw::PointF> f;
      for (const auto& piece : m_pieces) f.push_back({piece->GetStPosX() * s, piece->GetStPosY() * s});
      f.push_back({m_pieces.back()->GetEndPosX() * s, m_pieces.back()->GetEndPosY() * s});
      CSmoothing smoothing(*dc, false);
      dc->DrawLines(SmoothPen(GetLineWidthView(), GetColorref()), f);
    }
  } else {
    dw::CPen pen;
    if (!CreateViewPen(&pen)) return false;
    const dw::CPen old = dc->SelectObject(pen);
    if (n >= 2) dc->Polyline(points.data(), n);
    dc->SelectObject(old);
  }
  return true;
}

bool CProfileEntText::drawDC(dw::CDC* dc, const dw::CRect& clip, bool smooth, bool clipTest) {
  if (m_prim.GetText().empty()) return true;
  if (clipTest && OutsideClip(clip, false)) return true;
  const double s = GetDcScale();
  if (Logical(m_prim.GetHeight() * 0.77, s) == 0) return true;
  if (!IsVfont()) {
    m_prim.Draw(dc, s);
    return true;
  }
  for (auto& stroke : m_strokes) {
    stroke->SetDcScale(s);
    stroke->drawDC(dc, clip, smooth, false);
  }
  return true;
}
