#pragma once
// Zoom and position of the breakpoint preview: 26 fixed zoom steps, fitting the picture to the
// window ("Full View"), zooming about the window's centre and panning. The picture is drawn in
// the 0.1 mm mapping mode (y up); the viewport origin is where logical (0, 0) falls, in device
// pixels from the window's top-left corner.
#include <array>
#include <climits>
#include <cstdint>

#include "platform/device/dc_fwd.h"
#include "solver/stepreview/step_entities.h"

namespace dw::solver {

inline constexpr std::array<int32_t, 26> kStepZoomPercent{10,  20,  30,  40,  50,  60,  70,  80,  90,
                                                          100, 110, 120, 130, 140, 150, 160, 170, 180,
                                                          190, 200, 300, 400, 500, 600, 800, 1000};
inline constexpr int32_t kStepZoomLast = 25;
inline constexpr int32_t kStepZoomHundred = 9;

// The step of a fitted factor f (the picture's room in the window, already times 0.9): the largest
// step at or below it, 10 % at the least.
int32_t FitZoomStep(double f);
// The step kept within 0..25.
int32_t ClampZoomStep(int32_t step);

class CStepViewport {
 public:
  // widthPx x heightPx: the window's client area; dpi: device pixels per inch.
  CStepViewport(int32_t widthPx, int32_t heightPx, double dpi = 96);

  void Resize(int32_t widthPx, int32_t heightPx);
  int32_t ZoomStep() const { return m_step; }
  double Zoom() const { return kStepZoomPercent[static_cast<size_t>(m_step < 0 ? kStepZoomHundred : m_step)] / 100.0; }
  bool OriginSet() const { return m_originX != INT_MIN; }
  int32_t OriginX() const { return m_originX; }
  int32_t OriginY() const { return m_originY; }
  // A view carried from the previous breakpoint; a step outside 0..25 is not taken.
  void Restore(int32_t step, int32_t originX, int32_t originY);
  // Sets the origin, when none is set, so that logical (0, 0) is the bottom-left corner.
  void EnsureOrigin();

  // Fits the picture of that extent: step and origin that show it all, centred. An empty
  // picture shows at 100 % where it stands.
  void ZoomFull(const CStepExtent& extent);
  // Zooms to the step (kept within 0..25) about the window's centre.
  void SetZoom(int32_t step);
  // Moves the picture by (dx, dy) device pixels.
  void Scroll(int32_t dx, int32_t dy);

  // Gives the device the 0.1 mm mode and this origin.
  void Apply(dw::platform::device::CDC& dc) const;
  // The device pixel of a logical point (for tests and hit tests).
  double DeviceX(double logicalX) const { return logicalX * m_pixelsPerUnit + m_originX; }
  double DeviceY(double logicalY) const { return -logicalY * m_pixelsPerUnit + m_originY; }

 private:
  int32_t m_width;
  int32_t m_height;
  double m_pixelsPerUnit;  // device pixels per 0.1 mm
  int32_t m_step = -1;
  int32_t m_originX = INT_MIN;
  int32_t m_originY = 0;
};

}  // namespace dw::solver
