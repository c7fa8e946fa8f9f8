#pragma once
// Printing the longitudinal section, without a printer: where the printable area lies on the
// paper and how large it is, what part of the drawing a page prints at which zoom ("by
// scaling" at a percentage from the printable corner, or "by view": the region visible in the
// window enlarged to the printable area), and the drawing of one page into a device.
//
// Units: page units are 0.1 mm (the view's logical units). The printer's metrics are those a
// toolkit reports: the paper rectangle in device pixels relative to the printable area (its
// origin lies left of and above it, so its x and y are minus the physical offsets), the
// printer's pixels per inch and the printable area's size in millimetres.
//
//   printable area = (offsetX / ppiX * 254, offsetY / ppiY * 254) .. + (widthMm * 10, heightMm * 10)
//   by scaling:  target = printable area, zoom = scale / 100
//   by view:     ratio = min(widthMm * 10 / visible width, heightMm * 10 / visible height),
//                zoom = ratio, target = the visible region scaled by the ratio, as large as the
//                printable area, from the visible region's left and bottom (truncated)
#include <cstdint>

#include "sectionview/profile_view_model.h"

namespace dw::outputs {

struct SectionPrinterMetrics {
  int32_t paperLeftPx = 0, paperTopPx = 0;  // the paper rectangle's origin (zero or negative)
  int32_t ppiX = 600, ppiY = 600;
  int32_t printableWidthMm = 0, printableHeightMm = 0;
};

struct SectionPrintPlan {
  CRect printable;  // page units, normalised
  CRect target;     // page units: what the page prints of the drawing (at the zoom)
  double zoom = 1;
  bool byScaling = true;
};

CRect SectionPrintableArea(const SectionPrinterMetrics& metrics);
// A scale outside 1 .. 100 is brought into it.
SectionPrintPlan PlanSectionPrint(const SectionPrinterMetrics& metrics, bool byScaling, int32_t scale,
                                  const CRect& visible);

// What a printed page shows besides the drawing (by view, as the window shows it).
struct SectionPrintLook {
  bool axis = true;
  bool paperFrame = true;
  CRect paper;  // the page's paper, page units
  COLORREF paperColour = 0xFFFFFF;
};

// Draws the page into the device: 0.1 mm units with y upwards; by scaling the paper's upper left
// corner, by view the target's, at the device's printable corner (deviceOriginX/Y, pixels). By scaling only the drawing is printed; by
// view the backdrop, paper and axis mark too, as the window shows them.
void PrintSectionPage(platform::device::CDC& dc, IProfileViewPage& page, const SectionPrintPlan& plan,
                      const SectionPrintLook& look, bool smooth, int32_t deviceOriginX = 0, int32_t deviceOriginY = 0);

}  // namespace dw::outputs
