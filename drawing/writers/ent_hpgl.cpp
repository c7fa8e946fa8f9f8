// Each entity kind's HPGL output. Everything is drawn with pen-up and pen-down moves in plotter
// units: a page point (x, y) plots at (trunc(u x + left), trunc(u y + bottom)). Line types are
// dashed here, not by the plotter, with the pattern carried from one line into the next line of
// the same pen that starts where it ended; full solid circles use the plotter's circle command;
// TrueType texts are plotted as the outlines of their glyphs.
#include <cmath>
#include <vector>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/transform.h"
#include "drawing/writers/hpgl_file.h"
#include "platform/device/dc.h"

namespace {

int PlotX(double x, int unit, const dw::CRect& rect) { return static_cast<int>(std::trunc(unit * x + rect.left)); }
int PlotY(double y, int unit, const dw::CRect& rect) { return static_cast<int>(std::trunc(unit * y + rect.bottom)); }

// The pattern row of a line type (1 to 5) and its length up to the first 0.
const int16_t* PatternRow(int lineType, int* count) {
  const int row = lineType >= 1 && lineType <= CProfileEntBase::kLineTypes ? lineType - 1 : 0;
  const int16_t* values = CProfileEntBase::HPGL_LINETYPE_DEF[row];
  int n = 0;
  while (n < CProfileEntBase::kStrokes && values[n] != 0) ++n;
  *count = n;
  return values;
}

double ElementLength(int16_t value, int unit) { return std::abs(value) * unit / 10.0; }

// +1 when the device context's logical y axis points up (the metric modes), -1 when it points
// down (MM_TEXT): the glyph outlines come in its logical units, the plotter's y axis points up.
int LogicalYUp(const dw::CDC& dc) {
  dw::POINT p[2] = {{0, 0}, {0, 1000}};
  dc.LPtoDP(p, 2);
  return p[1].y < p[0].y ? 1 : -1;
}

}  // namespace

int CProfileEntBase::HpglOut(CHpglFile&, int, const dw::CRect&, dw::CDC*, HpglPlotState&) { return 0; }

int CProfileEntLine::HpglOut(CHpglFile& f, int unit, const dw::CRect& rect, dw::CDC*, HpglPlotState& s) {
  const int pen = GetDpdpen();
  if (pen == 0) return 1;
  const int x0 = PlotX(m_st.GetX(), unit, rect), y0 = PlotY(m_st.GetY(), unit, rect);
  const int x1 = PlotX(m_end.GetX(), unit, rect), y1 = PlotY(m_end.GetY(), unit, rect);
  bool anew = true;
  if (pen != s.pen) {
    f.SelectPen(pen);
    s.pen = pen;
  } else {
    anew = x0 != s.lastX || y0 != s.lastY;
  }
  int count = 0;
  const int16_t* row = PatternRow(GetLineType(), &count);
  if (GetLineType() == 1 || count == 0) {
    if (anew) f.PenUp(x0, y0);
    f.PenDown(x1, y1);
    s.lastX = x1, s.lastY = y1;
    return 1;
  }
  if (anew || s.element < 0 || s.element >= count) {
    s.element = 0;
    s.remaining = ElementLength(row[0], unit);
  }
  double len = std::hypot(static_cast<double>(x1) - x0, static_cast<double>(y1) - y0);
  double cx = x0, cy = y0;
  bool firstPiece = anew;
  while (len > 1e-10) {
    const bool gap = row[s.element] < 0;
    if (s.remaining < len) {
      const double t = (len - s.remaining) / len;
      const int px = static_cast<int>(std::trunc(x1 - (x1 - cx) * t));
      const int py = static_cast<int>(std::trunc(y1 - (y1 - cy) * t));
      if (gap) {
        f.PenUp(px, py);
      } else {
        if (firstPiece) f.PenUp(static_cast<int>(cx), static_cast<int>(cy));
        f.PenDown(px, py);
      }
      firstPiece = false;
      cx = px, cy = py;
      len -= s.remaining;
      s.element = (s.element + 1) % count;
      s.remaining = ElementLength(row[s.element], unit);
    } else {
      if (gap) {
        f.PenUp(x1, y1);
      } else {
        f.PenUp(static_cast<int>(cx), static_cast<int>(cy));
        f.PenDown(x1, y1);
      }
      s.remaining -= len;
      break;
    }
  }
  s.lastX = x1, s.lastY = y1;
  return 1;
}

int CProfileEntPolyLine::HpglOut(CHpglFile& f, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& s) {
  for (CProfileEntLine& edge : EdgeLines())
    if (edge.HpglOut(f, unit, rect, dc, s) == 0) return 0;
  return 1;
}

int CProfileEntArc::HpglOut(CHpglFile& f, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& s) {
  const int pen = GetDpdpen();
  if (pen == 0) return 1;
  const bool full = std::abs((m_endAng - m_stAng) - kFullTurn) <= 1e-5;
  if (m_hrad == m_vrad && full && GetLineType() == 1) {
    if (pen != s.pen) {
      f.SelectPen(pen);
      s.pen = 0;  // the next entity selects its pen again
    }
    f.Circle(PlotX(m_centre.GetX(), unit, rect), PlotY(m_centre.GetY(), unit, rect),
             static_cast<int>(std::trunc(unit * m_hrad)));
    return 1;
  }
  for (int i = 0; i < GetExpSize(); ++i)
    if (GetExpDat(i)->HpglOut(f, unit, rect, dc, s) == 0) return 0;
  return 1;
}

int CProfileEntText::HpglOut(CHpglFile& f, int unit, const dw::CRect& rect, dw::CDC* dc, HpglPlotState& s) {
  const int pen = GetDpdpen();
  const std::wstring text = GetText();
  if (text.empty() || pen == 0) return 1;
  if (IsVfont()) {
    for (int i = 0; i < GetExpSize(); ++i)
      if (GetExpDat(i)->HpglOut(f, unit, rect, dc, s) == 0) return 0;
    return 1;
  }
  if (dc == nullptr) return 0;
  const double insX = rect.left + unit * m_prim.GetTextPos().GetX();
  const double insY = rect.bottom + unit * m_prim.GetTextPos().GetY();
  if (pen != s.pen) {
    f.SelectPen(pen);
    s.pen = -1;
  }
  dw::LOGFONTW lf{};
  m_font->GetLogFont(&lf, unit);
  if (dw::GetFaceName(lf).empty())
    dw::SetFaceName(lf, dw::GetFaceName(m_prim.GetLogfont()));
  const dw::CFont oldFont = dc->SelectObject(dw::CFont(lf));
  const dw::CPen oldPen = dc->SelectObject(dw::CPen(dw::PS_NULL, 0, 0));
  const uint32_t oldAlign = dc->SetTextAlign(static_cast<uint32_t>(m_font->GetCdchpos() | m_font->GetCdcvpos()));
  const int oldMode = dc->SetBkMode(dw::TRANSPARENT);
  std::vector<dw::POINT> points;
  std::vector<uint8_t> types;
  const bool taken = dc->BeginPath() && dc->TextPath(0, 0, text) && dc->EndPath() && dc->FlattenPath() &&
                     dc->GetPath(points, types) > 0;
  if (!taken) dc->AbortPath();
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
  dc->SetTextAlign(oldAlign);
  dc->SetBkMode(oldMode);
  if (!taken) return 0;
  const double a = m_prim.GetAngle();
  const double c = std::cos(a), sn = std::sin(a);
  const int up = LogicalYUp(*dc);
  int startX = 0, startY = 0;
  uint8_t previous = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const double px = points[i].x, py = up * static_cast<double>(points[i].y);
    const int x = static_cast<int>(std::trunc(px * c - py * sn + insX));
    const int y = static_cast<int>(std::trunc(px * sn + py * c + insY));
    const uint8_t type = types[i];
    const uint8_t kind = type & ~dw::PT_CLOSEFIGURE;
    if (kind == dw::PT_MOVETO) {
      f.PenUp(x, y);
      startX = x, startY = y;
    } else if (kind == dw::PT_LINETO) {
      f.PenDown(x, y);
      if ((type & dw::PT_CLOSEFIGURE) != 0 && (previous & ~dw::PT_CLOSEFIGURE) == dw::PT_LINETO)
        f.PenDown(startX, startY);
    }
    previous = type;
  }
  return 1;
}
