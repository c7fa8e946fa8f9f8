// The viewer's display rules over the shared zoom-and-pan model: keys, wheel, mouse modes and fit.
#include "viewer/model/ravid_view_model.h"

#include <algorithm>
#include <cmath>

#include "drawing/page/draw_page.h"
#include "platform/device/gdi_objects.h"
#include "viewer/model/ravid_doc.h"

namespace dw::viewer {

namespace {

using platform::device::CPen;

// NormalizeRect swaps the sides where needed, so a band dragged up or to the left gives the same
// rectangle as one dragged down and to the right.
CRect Normalised(int32_t l, int32_t t, int32_t r, int32_t b) {
  CRect rect(l, t, r, b);
  rect.NormalizeRect();
  return rect;
}

}  // namespace

// A null page comes back as a default ViewPage with no extent and no paper; SetPage takes that as
// "nothing to show".
ViewPage ViewPageOf(const CRavidDoc& doc, CProfileDrawPage* page) {
  ViewPage shown;
  if (page == nullptr) return shown;
  shown.page = page;
  shown.extent = doc.GetPageExtent(page);
  doc.GetPaperSize(shown.paperWidth, shown.paperHeight);
  return shown;
}

// Mode 0 is plain viewing, 1 panning, 2 zoom waiting for the first corner, 3 zoom waiting for the
// second. Default hands the key back to the window and Ignore swallows it, so in modes 1 to 3 an
// unlisted key does nothing at all.
KeyAction KeyActionFor(int32_t mode, ViewKey key, int32_t step) {
  using K = KeyAction;
  auto zoom = [](double f) { return K{K::Zoom, f, 0, 0}; };
  auto pan = [](int32_t dx, int32_t dy) { return K{K::Pan, 1.0, dx, dy}; };
  switch (mode) {
    case 0:
      switch (key) {
        case ViewKey::PageUp: return zoom(1.1);
        case ViewKey::PageDown: return zoom(0.9);
        case ViewKey::Left: return pan(-step, 0);
        case ViewKey::Up: return pan(0, -step);
        case ViewKey::Right: return pan(step, 0);
        case ViewKey::Down: return pan(0, step);
        default: return K{};
      }
    case 1:
      switch (key) {
        // Paging in pan mode moves eight steps: with a step of 10 pixels, PageUp pans by -80.
        case ViewKey::PageUp: return pan(0, -8 * step);
        case ViewKey::PageDown: return pan(0, 8 * step);
        case ViewKey::Left: return pan(-step, 0);
        case ViewKey::Up: return pan(0, -step);
        case ViewKey::Right: return pan(step, 0);
        case ViewKey::Down: return pan(0, step);
        case ViewKey::Escape: return K{K::Leave};
        default: return K{K::Ignore};
      }
    case 2:
      switch (key) {
        case ViewKey::PageUp: return zoom(2.0);
        case ViewKey::PageDown: return zoom(0.5);
        case ViewKey::Up: return zoom(1.1);
        case ViewKey::Down: return zoom(0.9);
        case ViewKey::Escape: return K{K::Leave};
        default: return K{K::Ignore};
      }
    // With a band under way only Escape counts, and it has its own kind because the band must come
    // off the screen first.
    case 3: return key == ViewKey::Escape ? K{K::EraseAndLeave} : K{K::Ignore};
    default: return K{};
  }
}

CRavidViewModel::CRavidViewModel(platform::device::CDC& memoryDC, int32_t step) : m_dc(memoryDC), m_base(memoryDC, step) {}

// The page pointer is borrowed from the document, so a new SetPage must come before that page is
// destroyed. A null page asks for no redraw here; the background alone appears at the next Render.
void CRavidViewModel::SetPage(const ViewPage& page) {
  m_shown = page;
  m_shown.extent.NormalizeRect();
  m_pageObject = page.page;
  if (m_pageObject != nullptr) ResetForPage();
}

// Sizes below 1 are ignored and the last usable size stays. The band is erased first, while the
// window still has the mapping it was drawn with.
void CRavidViewModel::SetClientSize(int32_t width, int32_t height) {
  if (width < 1 || height < 1) return;
  if (m_mode == 3) EraseBand();
  // The shared model keeps the drawing on the bottom edge: a taller window moves it down.
  m_base.SetClientSize(width, height);
  Render(false);
}

void CRavidViewModel::PanBy(int32_t dx, int32_t dy) { m_base.ScrollByPixels(dx, dy); }

void CRavidViewModel::CenterOn(const CPoint& logical) { m_base.CenterOn(logical); }

// Returns the ratio really applied: from zoom 80, a factor of 2 stops at 100 and gives 1.25. It
// also copies the shown page's extent and paper into m_extent and m_paper, so ZoomBy(1.0) serves
// as a plain refresh of both.
double CRavidViewModel::ZoomBy(double factor) {
  const double old = m_base.GetZoom();
  m_base.SetZoom(old * factor);
  if (m_pageObject) {
    m_extent = m_shown.extent;
    m_paper = Normalised(0, 0, m_shown.paperWidth, m_shown.paperHeight);
  }
  return m_base.GetZoom() / old;
}

// The rectangle is in drawing units at zoom 1. Both ratios are taken before ZoomBy, since visible
// is a reference into the model that the zoom changes. A visible area of 2000 x 1000 and a
// rectangle of 500 x 500 give 4 and 2; the smaller one times 0.9 leaves a margin, so the factor is
// 1.8.
void CRavidViewModel::ZoomToRect(CRect rect) {
  rect.NormalizeRect();
  if (rect.Width() == 0 && rect.Height() == 0) return;
  const CRect& visible = m_base.GetVisibleRegion();
  // A side of zero length gives HUGE_VAL, which leaves the choice to the other side; both being
  // zero was turned away above.
  const double fx = rect.Width() != 0 ? std::fabs(static_cast<double>(visible.Width()) / rect.Width()) : HUGE_VAL;
  const double fy = rect.Height() != 0 ? std::fabs(static_cast<double>(visible.Height()) / rect.Height()) : HUGE_VAL;
  ZoomBy(std::min(fx, fy) * 0.9);
  const double zoom = m_base.GetZoom();
  const int32_t cx = (rect.left + rect.right) / 2;
  const int32_t cy = (rect.top + rect.bottom) / 2;
  // CenterOn takes zoomed coordinates, hence the product with the zoom read after any limit was
  // applied: a middle of 200 at zoom 1.8 becomes 360.
  CenterOn(CPoint(static_cast<int32_t>(cx * zoom), static_cast<int32_t>(cy * zoom)));
  Render(true);
}

// Clearing m_fitted makes Render leave the page out until PrepareForPaint has fitted it, so the
// new page is not drawn at the old page's zoom.
void CRavidViewModel::ResetForPage() {
  m_fitted = false;
  ZoomBy(1.0);
  m_base.RecalcClientRect();
  if (m_window) m_window->Redraw();
}

void CRavidViewModel::FitToWindow() {
  // The page's own extents, taken again: after a page command they are the new page's.
  ZoomBy(1.0);
  CRect rect = m_extent;
  // With the frame on, the fit covers drawing and paper together: a drawing from -50 to 1800 on
  // paper from 0 to 2100 gives -50 to 2100.
  if (m_showFrame) {
    rect = CRect(std::min(rect.left, m_paper.left), std::min(rect.top, m_paper.top), std::max(rect.right, m_paper.right),
                 std::max(rect.bottom, m_paper.bottom));
  }
  if (rect.Width() == 0 && rect.Height() == 0) {
    Render(true);
    return;
  }
  ZoomToRect(rect);
}

void CRavidViewModel::PrepareForPaint() {
  if (m_fitted || m_pageObject == nullptr) return;
  // Must be set before FitToWindow, which ends in Render, and Render draws the page only when
  // m_fitted is true.
  m_fitted = true;
  FitToWindow();
}

void CRavidViewModel::Render(bool redraw) {
  ++m_renders;
  const CRect& client = m_base.GetClientRect();
  m_dc.FillSolidRect(client, m_back);
  if (m_fitted && m_pageObject) DrawPage(m_dc, *m_pageObject, m_paper, client, m_base.GetZoom(), m_showAxis, m_showFrame);
  if (redraw && m_window) m_window->Redraw();
}

// The frame uses m_paper, the paper of the page on display, not one taken from the page argument.
// Printing by magnification leaves out both the axes mark and the frame.
void CRavidViewModel::PrintPage(platform::device::CDC& dc, CProfileDrawPage& page, const CRect& rect, double zoom,
                                bool byMagnification) const {
  // Every printed page on white, whatever the screen's background.
  dc.FillSolidRect(rect, 0xFFFFFF);
  DrawPage(dc, page, m_paper, rect, zoom, !byMagnification && m_showAxis, !byMagnification && m_showFrame);
}

void CRavidViewModel::DrawPage(platform::device::CDC& dc, CProfileDrawPage& page, const CRect& paper, const CRect& rect,
                               double zoom, bool axes, bool frame) {
  if (axes) DrawAxes(dc);
  if (frame) {
    const CPen pen(platform::device::PS_SOLID, 0, kPaperFrameColour);
    const CPen old = dc.SelectObject(pen);
    // Polyline does not close a figure, so the first corner is repeated as the fifth point. Paper
    // 2100 wide at zoom 0.5 is drawn 1050 wide.
    const POINT outline[] = {{static_cast<int32_t>(paper.left * zoom), static_cast<int32_t>(paper.top * zoom)},
                             {static_cast<int32_t>(paper.right * zoom), static_cast<int32_t>(paper.top * zoom)},
                             {static_cast<int32_t>(paper.right * zoom), static_cast<int32_t>(paper.bottom * zoom)},
                             {static_cast<int32_t>(paper.left * zoom), static_cast<int32_t>(paper.bottom * zoom)},
                             {static_cast<int32_t>(paper.left * zoom), static_cast<int32_t>(paper.top * zoom)}};
    dc.Polyline(outline, 5);
    dc.SelectObject(old);
  }
  page.drawDC(&dc, rect, zoom, false);
}

// Draws a cross at the origin, a triangle and the letters X and Y. The coordinates are not
// multiplied by the zoom, so the mark keeps its size while the page grows or shrinks.
void CRavidViewModel::DrawAxes(platform::device::CDC& dc) {
  const CPen pen(platform::device::PS_SOLID, 0, 0x000000);
  const CPen old = dc.SelectObject(pen);
  dc.MoveTo(-10, 0);
  dc.LineTo(10, 0);
  dc.MoveTo(0, -10);
  dc.LineTo(0, 10);
  const POINT triangle[] = {{-20, -20}, {60, -20}, {-20, 110}, {-20, -20}};
  dc.Polyline(triangle, 4);
  dc.MoveTo(60, -35);
  dc.LineTo(80, -5);
  dc.MoveTo(80, -35);
  dc.LineTo(60, -5);
  dc.MoveTo(-20, 120);
  dc.LineTo(-20, 135);
  dc.MoveTo(-20, 135);
  dc.LineTo(-30, 150);
  dc.MoveTo(-20, 135);
  dc.LineTo(-10, 150);
  dc.SelectObject(old);
}

// A client centre of (400, 300) with an applied factor of 1.1 moves to (440, 330), which keeps the
// same spot of the drawing in the middle.
void CRavidViewModel::ZoomAndCentre(double factor) {
  // The centre moves by the factor the zoom took: at a limit the view stays where it is.
  factor = ZoomBy(factor);
  const CPoint centre = m_base.GetClientRect().CenterPoint();
  CenterOn(CPoint(static_cast<int32_t>(centre.x * factor), static_cast<int32_t>(centre.y * factor)));
}

// An x of -1 in m_lastCorner means that no band is on the screen, so a second call does not ask
// the window to erase again.
void CRavidViewModel::EraseBand() {
  if (m_window && m_lastCorner.x != -1) m_window->EraseBand();
  m_lastCorner = CPoint(-1, -1);
}

void CRavidViewModel::LeaveMode() {
  if (m_window && m_window->HasCapture()) m_window->ReleaseMouse();
  m_mode = 0;
  m_anchor = CPoint(0, 0);
  m_lastCorner = CPoint(0, 0);
}

void CRavidViewModel::OnPanCommand() {
  if (m_mode == 1) {
    LeaveMode();
    return;
  }
  m_mode = 1;
}

void CRavidViewModel::OnZoomCommand() {
  if (m_mode == 2 || m_mode == 3) {
    LeaveMode();
    return;
  }
  m_mode = 2;
  // The -1 has to be restored here: LeaveMode leaves (0, 0) and plain mouse moves store real
  // positions, and either would pass for a band already drawn.
  m_anchor = CPoint(-1, -1);
  m_lastCorner = CPoint(-1, -1);
}

bool CRavidViewModel::OnKey(ViewKey key) {
  if (m_pageObject == nullptr) return false;
  const KeyAction action = KeyActionFor(m_mode, key, m_base.GetStep());
  switch (action.kind) {
    case KeyAction::Default: return false;
    case KeyAction::Ignore: return true;
    case KeyAction::Leave: LeaveMode(); return true;
    case KeyAction::EraseAndLeave:
      // Goes before LeaveMode, which overwrites the m_lastCorner that tells whether a band is up.
      EraseBand();
      LeaveMode();
      return true;
    case KeyAction::Zoom: ZoomAndCentre(action.factor); break;
    case KeyAction::Pan: PanBy(action.dx, action.dy); break;
  }
  Render(true);
  return true;
}

// In pan mode one notch scrolls four steps, 40 pixels for a step of 10; in the other modes it
// zooms about the centre.
bool CRavidViewModel::OnWheel(bool forward) {
  if (m_pageObject == nullptr) return false;
  if (m_mode == 1) {
    PanBy(0, forward ? -4 * m_base.GetStep() : 4 * m_base.GetStep());
  } else {
    ZoomAndCentre(forward ? kWheelZoomIn : kWheelZoomOut);
  }
  Render(true);
  return false;  // the framework's handling follows
}

// DPtoLP undoes the memory device's mapping and the division undoes the zoom: a logical 900 at
// zoom 1.8 is 500, the unit ZoomToRect expects.
CPoint CRavidViewModel::ClientToLogical(const CPoint& client) const {
  POINT p = client;
  m_dc.DPtoLP(&p);
  const double zoom = m_base.GetZoom();
  return {static_cast<int32_t>(p.x / zoom), static_cast<int32_t>(p.y / zoom)};
}

void CRavidViewModel::OnLeftDown(const CPoint& client) {
  if (m_mode == 1) {
    m_anchor = client;
    if (m_window) m_window->CaptureMouse();
  } else if (m_mode == 2) {
    // The first click only stores the corner, in client pixels; it is converted together with the
    // second one.
    m_anchor = client;
    m_mode = 3;
  } else if (m_mode == 3) {
    EraseBand();
    const CPoint a = ClientToLogical(m_anchor);
    const CPoint b = ClientToLogical(client);
    const CRect rect = Normalised(a.x, a.y, b.x, b.y);
    // A rectangle without width or height keeps the zoom.
    if (!rect.IsRectEmpty()) ZoomToRect(rect);
    m_anchor = CPoint(-1, -1);
    // Back to waiting for a first corner, so several zooms can follow until the mode is left.
    m_mode = 2;
  }
}

void CRavidViewModel::OnLeftUp(const CPoint& client) {
  if (m_mode != 1) return;
  if (m_window && m_window->HasCapture()) m_window->ReleaseMouse();
  // The drag is applied once, on release, as the whole distance from the point pressed; moves in
  // between do not pan.
  PanBy(client.x - m_anchor.x, client.y - m_anchor.y);
  Render(true);
}

void CRavidViewModel::OnMouseMove(const CPoint& client) {
  if (m_mode == 3) {
    if (m_window) {
      // The old band goes before the new one is drawn, so there is one band at most.
      if (m_lastCorner.x != -1) m_window->EraseBand();
      m_window->DrawBand(m_anchor, client);
    }
    m_lastCorner = client;
  } else if (m_mode == 0) {
    m_lastCorner = client;
  }
}

void CRavidViewModel::OnRightUp() {
  if (m_mode == 3) EraseBand();
  LeaveMode();
}

void CRavidViewModel::ToggleAxis() {
  m_showAxis = !m_showAxis;
  Render(true);
}

void CRavidViewModel::TogglePaperFrame() {
  m_showFrame = !m_showFrame;
  Render(true);
}

}  // namespace dw::viewer
