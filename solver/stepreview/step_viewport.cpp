/*
 * Works out where the preview's drawing falls in its window, as a zoom step plus a viewport origin
 * in device pixels. Fitting and zooming compute in 0.1 mm units, convert the shift to pixels and
 * apply it to the origin, subtracting it for y because logical y runs up and device y down. A step
 * of -1 and an origin x of INT_MIN mean "not set yet", so the methods that shift the origin call
 * EnsureOrigin first.
 */
#include "solver/stepreview/step_viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/device/dc.h"

namespace dw::solver {

int32_t FitZoomStep(double f) {
  const double g = std::floor(f * 10) / 10;
  // Above 100 % the steps are uneven, so the table is searched: f = 2.57 is floored to 2.5, and
  // the largest entry not above 250 is 200, step 19.
  if (g > 1.0) {
    const double percent = std::trunc(g * 100);
    int32_t step = kStepZoomHundred;
    for (int32_t i = 0; i <= kStepZoomLast; ++i)
      if (kStepZoomPercent[static_cast<size_t>(i)] <= percent) step = i;
    return step;
  }
  // Up to 100 % the steps lie 10 % apart: f = 0.97 gives 0.9, then 9 - 1 = step 8. The 1e-9 keeps
  // a product just under a whole number from losing a step.
  const double zoom = std::max(g, 0.1);
  return static_cast<int32_t>(std::trunc(zoom * 10 + 1e-9)) - 1;
}

int32_t ClampZoomStep(int32_t step) { return std::clamp(step, 0, kStepZoomLast); }

CStepViewport::CStepViewport(int32_t widthPx, int32_t heightPx, double dpi)
    : m_width(widthPx), m_height(heightPx), m_pixelsPerUnit(dpi / 254.0) {}

void CStepViewport::Resize(int32_t widthPx, int32_t heightPx) {
  m_width = widthPx;
  m_height = heightPx;
}

void CStepViewport::Restore(int32_t step, int32_t originX, int32_t originY) {
  // All or nothing: an unset origin rejects a valid step too.
  if (step < 0 || step > kStepZoomLast || originX == INT_MIN) return;
  m_step = step;
  m_originX = originX;
  m_originY = originY;
}

void CStepViewport::EnsureOrigin() {
  if (OriginSet()) return;
  m_originX = 0;
  m_originY = m_height;
}

void CStepViewport::ZoomFull(const CStepExtent& extent) {
  EnsureOrigin();
  if (extent.Empty()) {
    m_step = kStepZoomHundred;
    return;
  }
  const double rLeft = std::trunc(extent.left), rRight = std::trunc(extent.right);
  const double rBottom = std::trunc(extent.bottom), rTop = std::trunc(extent.top);
  const double rWidth = std::max(rRight - rLeft, 1.0);
  const double rHeight = std::max(rTop - rBottom, 1.0);
  // The client area in logical units, normalised (left <= right, bottom <= top).
  const double cLeft = (0 - m_originX) / m_pixelsPerUnit;
  const double cRight = (m_width - m_originX) / m_pixelsPerUnit;
  const double cTop = (m_originY - 0) / m_pixelsPerUnit;
  const double cBottom = (m_originY - m_height) / m_pixelsPerUnit;
  const double cWidth = cRight - cLeft, cHeight = cTop - cBottom;
  const double f = std::min(cWidth / rWidth, cHeight / rHeight) * 0.9;
  m_step = FitZoomStep(f);
  const double zoom = Zoom();
  // Centre the picture: move its centre (at this zoom) onto the window's.
  const double px = std::trunc(rLeft * zoom + rWidth * 0.5 * zoom);
  const double py = std::trunc(rBottom * zoom + rHeight * 0.5 * zoom);
  const double qx = std::trunc(cLeft + cWidth * 0.5);
  const double qy = std::trunc(cBottom + cHeight * 0.5);
  // qx was measured from the old origin, so the shift is added to it, not assigned.
  m_originX += static_cast<int32_t>(std::lround((qx - px) * m_pixelsPerUnit));
  m_originY -= static_cast<int32_t>(std::lround((qy - py) * m_pixelsPerUnit));
}

void CStepViewport::SetZoom(int32_t step) {
  EnsureOrigin();
  const double before = Zoom();
  m_step = ClampZoomStep(step);
  const double ratio = Zoom() / before;
  // The logical point at the window's centre must stay there: from 100 % to 200 %, a centre at 500
  // units becomes 1000, and at 96 dpi the origin moves by -189 pixels.
  const double cx = ((m_width * 0.5) - m_originX) / m_pixelsPerUnit;
  const double cy = (m_originY - (m_height * 0.5)) / m_pixelsPerUnit;
  const double c0x = std::trunc(cx), c0y = std::trunc(cy);
  const double c1x = std::trunc(cx * ratio), c1y = std::trunc(cy * ratio);
  m_originX += static_cast<int32_t>(std::lround((c0x - c1x) * m_pixelsPerUnit));
  m_originY -= static_cast<int32_t>(std::lround((c0y - c1y) * m_pixelsPerUnit));
}

void CStepViewport::Scroll(int32_t dx, int32_t dy) {
  EnsureOrigin();
  m_originX += dx;
  m_originY += dy;
}

void CStepViewport::Apply(dw::platform::device::CDC& dc) const {
  dc.SetMapMode(dw::platform::device::MM_LOMETRIC);
  dc.SetViewportOrg(OriginSet() ? m_originX : 0, OriginSet() ? m_originY : m_height);
}

}  // namespace dw::solver
