/*
 * Keeps a pannable, zoomable picture of a page in a memory device and turns wheel, key, mouse and
 * command input into changes of two things: the zoom and the device's viewport origin. Zoom
 * changes go through SetZoom, which clamps; the origin is placed by RecalcClientRect and moved by
 * ScrollByPixels, and the dependent rectangles are recomputed along the way. The handlers then
 * call Render, which repaints the memory device and asks the window to show it. The mouse modes
 * share m_drag, whose first pair is the start point and holds -1 while there is none. A client
 * size comes first, then PrepareForPaint, whose fit unlocks the drawing of the page.
 */
#include "sectionview/profile_view_model.h"

#include <algorithm>
#include <cmath>

namespace dw::outputs {

namespace {

using platform::device::CBrush;
using platform::device::CPen;

constexpr int32_t kCommandZoomIn = 33258;
constexpr int32_t kCommandZoomOut = 33259;
constexpr int32_t kCommandZoomFit = 33260;
constexpr int32_t kFirstZoomPreset = 33261;
// 33261 to 33266: 100 %, 200 %, 400 %, 800 %, 50 %, 25 %.
constexpr double kZoomPresets[] = {1.0, 2.0, 4.0, 8.0, 0.5, 0.25};

CRect NormalisedRect(int32_t l, int32_t t, int32_t r, int32_t b) {
  CRect rect(l, t, r, b);
  rect.NormalizeRect();
  return rect;
}

// Empty rectangles are not skipped: an extent of (50, 50, 100, 100) joined with the empty paper
// (0, 0, 0, 0) gives (0, 0, 100, 100), so the page origin is then part of the fit.
CRect UnionOfRects(const CRect& a, const CRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

double ClampProfileZoom(double zoom) {
  if (!(zoom >= kProfileMinZoom)) return kProfileMinZoom;  // NaN too
  return std::min(zoom, kProfileMaxZoom);
}

int32_t& CProfileViewModel::PanMoveCounter() {
  static int32_t counter = 0;
  return counter;
}

CProfileViewModel::CProfileViewModel(platform::device::CDC& memoryDC, int32_t step) : m_dc(memoryDC), m_step(step) {
  // Isotropic over the metric extents: 0.1 mm a unit, y upwards, units kept square.
  m_dc.SetMapMode(platform::device::MM_LOMETRIC);
  // MM_ISOTROPIC keeps the extents already in the device, so the metric mode has to be set first
  // to leave its 0.1 mm units behind.
  m_dc.SetMapMode(platform::device::MM_ISOTROPIC);
}

CPoint CProfileViewModel::GetViewportOrg() const { return m_dc.GetViewportOrg(); }

void CProfileViewModel::SetClientSize(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  // Saved here because ScrollByPixels below clears m_atFit.
  const bool atFit = m_atFit;
  const int32_t previousHeight = m_clientHeight;
  m_clientWidth = width;
  m_clientHeight = height;
  if (!m_sized) {
    m_sized = true;
    RecalcClientRect();
    return;
  }
  // The band is erased before the image moves, and the flag is dropped so that the next mouse move
  // does not erase it a second time.
  if (m_mode == kMouseZoomBand && m_window != nullptr && m_bandShown) {
    m_window->EraseBand();
    m_bandShown = false;
  }
  // Growing from 600 to 700 pixels with a step of 20 moves an unpanned origin from 580 to 680,
  // which is again 20 above the bottom edge.
  ScrollByPixels(0, height - previousHeight);
  // A view that stood fitted is fitted again to the new size.
  if (atFit && m_fitted) ZoomToFit();
}

// Puts the origin back at its starting place and so discards any panning; later sizes go through
// ScrollByPixels instead.
void CProfileViewModel::RecalcClientRect() {
  m_dc.SetViewportOrg(m_step, m_clientHeight - m_step);
  RECT r{0, 0, m_clientWidth, m_clientHeight};
  m_dc.DPtoLP(&r);
  // Device y runs down and logical y runs up, so top and bottom come back swapped from DPtoLP.
  m_clientRect = NormalisedRect(r.left, r.top, r.right, r.bottom);
  UpdateVisibleRegion();
}

void CProfileViewModel::UpdateVisibleRegion() {
  auto divide = [this](int32_t v) { return static_cast<int32_t>(v / m_zoom); };
  m_visible = NormalisedRect(divide(m_clientRect.left), divide(m_clientRect.top), divide(m_clientRect.right),
                             divide(m_clientRect.bottom));
}

void CProfileViewModel::UpdateDrawingExtent() {
  m_extent = m_page != nullptr ? m_page->GetDrawingExtent() : CRect();
  m_extent.NormalizeRect();
}

void CProfileViewModel::UpdatePaperRect() {
  int32_t width = 0, height = 0;
  if (m_page != nullptr) m_page->GetPaperSize(width, height);
  m_paper = NormalisedRect(0, 0, width, height);
}

// The logical origin is the fixed point of this zoom: the client rectangle stays as it is, and the
// page grows or shrinks about (0, 0).
void CProfileViewModel::SetZoom(double zoom) {
  m_atFit = false;
  m_zoom = ClampProfileZoom(zoom);
  UpdateVisibleRegion();
  UpdateDrawingExtent();
  UpdatePaperRect();
}

// The returned factor can differ from the one asked for: at zoom 80 a factor of 2 is clamped to
// 100 and 1.25 is returned. Callers that re-centre need that value.
double CProfileViewModel::ScaleZoom(double factor) {
  m_atFit = false;
  const double old = m_zoom;
  SetZoom(m_zoom * factor);
  return m_zoom / old;
}

void CProfileViewModel::ZoomToRect(CRect rect) {
  m_atFit = false;
  rect.NormalizeRect();
  if (rect.Width() == 0 && rect.Height() == 0) return;
  // A side of zero length gives an infinite ratio, so the other side decides. With a visible
  // region of 1000 x 800 and a rectangle of 200 x 100 at zoom 1, the ratios are 5 and 8, and the
  // new zoom is 4.5.
  const double fx = rect.Width() != 0 ? std::fabs(static_cast<double>(m_visible.Width()) / rect.Width()) : HUGE_VAL;
  const double fy = rect.Height() != 0 ? std::fabs(static_cast<double>(m_visible.Height()) / rect.Height()) : HUGE_VAL;
  SetZoom(std::min(fx, fy) * 0.9 * m_zoom);
  // The centre is scaled with m_zoom after SetZoom, because the clamped zoom is what the page is
  // drawn with.
  const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  CenterOn(CPoint(static_cast<int32_t>(centre.x * m_zoom), static_cast<int32_t>(centre.y * m_zoom)));
  Render(true);
}

void CProfileViewModel::ZoomToFit() {
  UpdateDrawingExtent();
  UpdatePaperRect();
  const CRect rect = m_showFrame ? UnionOfRects(m_extent, m_paper) : m_extent;
  if (rect.Width() == 0 && rect.Height() == 0) {
    Render(true);  // nothing to fit: the paper colour and the axis mark are still shown
    m_atFit = true;
    return;
  }
  ZoomToRect(rect);
  // Set last, since ZoomToRect and the calls inside it clear the flag.
  m_atFit = true;
}

void CProfileViewModel::CenterOn(const CPoint& logical) {
  // Both points are converted to pixels first, because the origin moves in whole pixels; the
  // difference is the shift that lays the wanted point on the middle.
  POINT points[2] = {m_clientRect.CenterPoint(), logical};
  m_dc.LPtoDP(points, 2);
  ScrollByPixels(points[0].x - points[1].x, points[0].y - points[1].y);
}

void CProfileViewModel::ScrollByPixels(int32_t dx, int32_t dy) {
  m_atFit = false;
  const CPoint origin = m_dc.GetViewportOrg();
  m_dc.SetViewportOrg(origin.x + dx, origin.y + dy);
  RECT r{0, 0, m_clientWidth, m_clientHeight};
  m_dc.DPtoLP(&r);
  m_clientRect = NormalisedRect(r.left, r.top, r.right, r.bottom);
  UpdateVisibleRegion();
}

void CProfileViewModel::Render(bool redraw) {
  ++m_renderCount;
  m_dc.FillSolidRect(m_clientRect, m_paperColour);
  // Before the first fit the window is not asked to redraw either.
  if (!m_fitted) return;
  if (m_showFrame) {
    m_dc.FillSolidRect(m_clientRect, kProfileBackdropColour);
    const CRect paper(static_cast<int32_t>(m_paper.left * m_zoom), static_cast<int32_t>(m_paper.top * m_zoom),
                      static_cast<int32_t>(m_paper.right * m_zoom), static_cast<int32_t>(m_paper.bottom * m_zoom));
    // The outline is as wide in pixels at every zoom: its width in logical units follows the
    // device's resolution.
    const double unitsPerPixel = 254.0 / m_dc.GetDpi();
    // An inch is 254 logical units, so at 96 dpi a pixel is about 2.65 units and the 4 pixel
    // outline about 10.6.
    const CPen outline(platform::device::PS_SOLID, kProfilePaperOutlinePixels * unitsPerPixel,
                       kProfilePaperOutlineColour);
    const CPen oldPen = m_dc.SelectObject(outline);
    const CBrush oldBrush = m_dc.SelectObject(CBrush(m_paperColour));
    m_dc.Rectangle(paper);
    // The old brush and pen go back before the axis mark is drawn, as the mark uses whatever pen
    // the device holds.
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
  }
  if (m_showAxis) DrawAxisMark();
  if (m_page != nullptr) m_page->Draw(m_dc, m_clientRect, m_zoom, m_smooth);
  if (redraw && m_window != nullptr) m_window->Redraw();
}

// The mark keeps its size on screen at every zoom: it is drawn in logical units.
void CProfileViewModel::DrawAxisMark() { DrawProfileAxisMark(m_dc); }

void DrawProfileAxisMark(platform::device::CDC& dc) {
  dc.MoveTo(-10, 0);
  dc.LineTo(10, 0);
  dc.MoveTo(0, -10);
  dc.LineTo(0, 10);
  // Polyline does not close a figure, so the first corner is repeated. It does not move the
  // current position either, which is why the second arm of the Y below starts with its own
  // MoveTo.
  const POINT triangle[] = {{-20, -20}, {60, -20}, {-20, 110}, {-20, -20}};
  dc.Polyline(triangle, 4);
  dc.MoveTo(60, -35);
  dc.LineTo(80, -5);
  dc.MoveTo(80, -35);
  dc.LineTo(60, -5);
  const POINT y[] = {{-20, 120}, {-20, 135}, {-30, 150}};
  dc.Polyline(y, 3);
  dc.MoveTo(-20, 135);
  dc.LineTo(-10, 150);
}

void CProfileViewModel::PrepareForPaint() {
  if (m_fitted) return;
  // Set before the fit: Render stops after the paper colour while m_fitted is false, so the first
  // picture would stay blank.
  m_fitted = true;
  ZoomToFit();
}

void CProfileViewModel::ScaleAndRecentre(double factor) {
  const double applied = ScaleZoom(factor);
  // SetZoom leaves the client rectangle alone, so this is still the old centre. A page point at
  // logical 400 lies at 440 after a factor of 1.1, and centring on 440 keeps it in the middle; at
  // the zoom limit the applied factor is 1 and nothing moves.
  const CPoint centre = m_clientRect.CenterPoint();
  CenterOn(CPoint(static_cast<int32_t>(centre.x * applied), static_cast<int32_t>(centre.y * applied)));
  Render(true);
}

void CProfileViewModel::OnWheel(int32_t delta) {
  // The first corner of the band is held in client pixels, so a zoom now would put another page
  // point under it.
  if (m_mode == kMouseZoomBand) return;
  ScaleAndRecentre(delta > 0 ? 1.1 : 0.9);
}

// Apart from the fit, these zooms do not re-centre. An unknown command returns false with nothing
// changed or drawn.
bool CProfileViewModel::OnZoomCommand(int32_t command) {
  if (command == kCommandZoomFit) {
    ZoomToFit();
    return true;
  }
  if (command == kCommandZoomIn) {
    SetZoom(m_zoom * 1.5);
  } else if (command == kCommandZoomOut) {
    SetZoom(m_zoom * 0.75);
  } else if (command >= kFirstZoomPreset && command < kFirstZoomPreset + static_cast<int32_t>(std::size(kZoomPresets))) {
    SetZoom(kZoomPresets[command - kFirstZoomPreset]);
  } else {
    return false;
  }
  Render(true);
  return true;
}

// Given a second time, the command ends the zoom window and leaves mode none, not the mode that
// was active before.
void CProfileViewModel::OnZoomWindowCommand() {
  if (m_mode == kMouseZoomWait || m_mode == kMouseZoomBand) {
    CancelMouseMode();
    return;
  }
  std::fill(std::begin(m_drag), std::end(m_drag), -1);
  m_previousMode = m_mode;
  m_mode = kMouseZoomWait;
}

void CProfileViewModel::OnPanCommand() {
  // Comes first because it also sets the mode to none; it erases a band and frees the mouse.
  CancelMouseMode();
  m_mode = kMousePan;
}

CPoint CProfileViewModel::ClientToLogical(const CPoint& client) const {
  POINT p = client;
  m_dc.DPtoLP(&p);
  return {static_cast<int32_t>(p.x / m_zoom), static_cast<int32_t>(p.y / m_zoom)};
}

// A zoom window takes two clicks. The first press stores a corner and its release starts the band;
// the second press zooms and clears m_drag, and its release, finding -1 there, restores the
// previous mode.
void CProfileViewModel::OnLeftDown(const CPoint& client) {
  if (m_mode == kMouseZoomWait) {
    if (m_drag[0] == -1) m_drag[0] = client.x, m_drag[1] = client.y;
  } else if (m_mode == kMouseZoomBand) {
    if (m_drag[0] == -1) return;  // the release after the second corner is awaited
    if (m_window != nullptr && m_bandShown) m_window->EraseBand();
    m_bandShown = false;
    const CPoint a = ClientToLogical(CPoint(m_drag[0], m_drag[1]));
    const CPoint b = ClientToLogical(client);
    std::fill(std::begin(m_drag), std::end(m_drag), -1);
    const CRect rect = NormalisedRect(a.x, a.y, b.x, b.y);
    // A rectangle without width or height is ignored; the release still ends the mode.
    if (!rect.IsRectEmpty()) ZoomToRect(rect);
  } else if (m_mode == kMousePan) {
    m_drag[0] = client.x, m_drag[1] = client.y;
    if (m_window != nullptr) m_window->CaptureMouse();
  }
}

void CProfileViewModel::OnLeftUp(const CPoint& client) {
  if (m_mode == kMouseZoomWait) {
    if (m_drag[0] != -1) m_mode = kMouseZoomBand;
  } else if (m_mode == kMouseZoomBand) {
    if (m_drag[0] == -1) m_mode = m_previousMode;
  } else if (m_mode == kMousePan && m_drag[0] != -1) {
    // Covers the distance since the last scroll, which OnMouseMove may have left undrawn.
    ScrollByPixels(client.x - m_drag[0], client.y - m_drag[1]);
    Render(true);
    m_drag[0] = m_drag[1] = -1;
    if (m_window != nullptr && m_window->HasCapture()) m_window->ReleaseMouse();
  }
}

void CProfileViewModel::OnMouseMove(const CPoint& client, bool panButtonDown) {
  if (m_mode == kMouseZoomBand && m_drag[0] != -1) {
    if (m_window != nullptr) {
      if (m_bandShown) m_window->EraseBand();
      m_window->DrawBand(CPoint(m_drag[0], m_drag[1]), client);
      m_bandShown = true;
    }
    m_drag[2] = client.x, m_drag[3] = client.y;
    return;
  }
  if (m_mode == kMousePan && m_drag[0] != -1 && panButtonDown) {
    int32_t& counter = PanMoveCounter();
    // Starting at 0, the sixth move scrolls and sets the counter to 1, so the next scroll follows
    // five moves later. The start point moves on just when a scroll happens, so the skipped
    // distance is made up then.
    if (++counter > 5) {
      counter = 1;
      ScrollByPixels(client.x - m_drag[0], client.y - m_drag[1]);
      Render(true);
      m_drag[0] = client.x, m_drag[1] = client.y;
    }
    return;
  }
  m_drag[2] = client.x, m_drag[3] = client.y;
}

bool CProfileViewModel::OnCancelInput() {
  if (m_mode == kMouseNone) return false;
  CancelMouseMode();
  return true;
}

void CProfileViewModel::CancelMouseMode() {
  if (m_window != nullptr && m_window->HasCapture()) m_window->ReleaseMouse();
  if (m_mode == kMouseZoomBand && m_window != nullptr && m_bandShown) m_window->EraseBand();
  m_bandShown = false;
  std::fill(std::begin(m_drag), std::end(m_drag), -1);
  m_mode = kMouseNone;
}

// Home and Escape work in each mode. The zoom keys need the zoom window waiting for its first
// corner, the arrow and page keys need pan mode, and with the band up the remaining keys do
// nothing.
void CProfileViewModel::OnKey(ProfileKey key) {
  if (key == ProfileKey::Home) {
    ZoomToFit();
    return;
  }
  if (key == ProfileKey::Escape) {
    OnCancelInput();
    return;
  }
  if (m_mode == kMouseZoomWait) {
    double factor = 1.0;
    switch (key) {
      case ProfileKey::Up: factor = 1.1; break;
      case ProfileKey::Down: factor = 0.9; break;
      case ProfileKey::PageUp: factor = 2.0; break;
      case ProfileKey::PageDown: factor = 0.5; break;
      default: break;
    }
    ScaleAndRecentre(factor);
    return;
  }
  if (m_mode != kMousePan) return;
  int32_t dx = 0, dy = 0;
  switch (key) {
    // The shifts are device pixels with y downwards, so a negative dy moves the drawing up.
    case ProfileKey::Left: dx = -m_step; break;
    case ProfileKey::Right: dx = m_step; break;
    case ProfileKey::Up: dy = -m_step; break;
    case ProfileKey::Down: dy = m_step; break;
    case ProfileKey::PageUp: dy = -4 * m_step; break;
    case ProfileKey::PageDown: dy = 4 * m_step; break;
    default: return;
  }
  ScrollByPixels(dx, dy);
  Render(true);
}

int32_t CProfileViewModel::CursorId(bool leftButtonDown) const {
  switch (m_mode) {
    case kMousePan: return leftButtonDown ? 10714 : 10713;
    case kMouseZoomWait:
    case kMouseZoomBand: return 10715;
    default: return 0;
  }
}

}  // namespace dw::outputs
