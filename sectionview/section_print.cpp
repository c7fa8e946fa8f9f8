/*
 * Works out which part of a section drawing goes on a printed page, and draws it. PlanSectionPrint
 * calls SectionPrintableArea and settles the target and zoom from plain numbers, with no device;
 * PrintSectionPage then takes that plan, shifts the device's origin to match and draws. The plan
 * must therefore be made first, from the same printer's metrics.
 */
#include "sectionview/section_print.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/device/dc.h"
#include "platform/device/gdi_types.h"

namespace dw::outputs {

namespace {

int32_t Truncated(double value) { return static_cast<int32_t>(value); }

}  // namespace

CRect SectionPrintableArea(const SectionPrinterMetrics& metrics) {
  const int32_t ppiX = std::max(1, metrics.ppiX), ppiY = std::max(1, metrics.ppiY);
  // 100 pixels at 600 ppi give 100 / 600 * 254 = 42.33, truncated to 42 tenths of a millimetre.
  // The cast comes before the division, which would otherwise drop the fraction in integers.
  const int32_t left = Truncated(static_cast<double>(-metrics.paperLeftPx) / ppiX * 254);
  const int32_t top = Truncated(static_cast<double>(-metrics.paperTopPx) / ppiY * 254);
  CRect area(left, top, left + metrics.printableWidthMm * 10, top + metrics.printableHeightMm * 10);
  area.NormalizeRect();
  return area;
}

SectionPrintPlan PlanSectionPrint(const SectionPrinterMetrics& metrics, bool byScaling, int32_t scale,
                                  const CRect& visible) {
  SectionPrintPlan plan;
  plan.printable = SectionPrintableArea(metrics);
  plan.byScaling = byScaling;
  if (byScaling) {
    plan.target = plan.printable;
    plan.zoom = std::clamp(scale, 1, 100) / 100.0;
    return plan;
  }
  CRect region = visible;
  region.NormalizeRect();
  // At least 1, so that an empty visible region cannot divide by zero.
  const double width = std::max<int32_t>(1, region.Width()), height = std::max<int32_t>(1, region.Height());
  // The smaller ratio lets the whole region fit: 2000 x 2870 printable over 1000 x 500 visible
  // gives min(2, 5.74) = 2.
  const double ratio = std::min(metrics.printableWidthMm * 10 / width, metrics.printableHeightMm * 10 / height);
  plan.zoom = ratio;
  plan.target.left = Truncated(region.left * ratio);
  plan.target.right = plan.target.left + plan.printable.Width();
  plan.target.bottom = Truncated(region.bottom * ratio);
  // With y upwards, bottom is the upper edge. Paper left over in the looser direction thus shows
  // more of the drawing to the right or below.
  plan.target.top = plan.target.bottom - plan.printable.Height();
  return plan;
}

void PrintSectionPage(platform::device::CDC& dc, IProfileViewPage& page, const SectionPrintPlan& plan,
                      const SectionPrintLook& look, bool smooth, int32_t deviceOriginX, int32_t deviceOriginY) {
  dc.SetMapMode(platform::device::MM_LOMETRIC);
  dc.SetMapMode(platform::device::MM_ISOTROPIC);
  CRect target = plan.target;
  target.NormalizeRect();
  // By scaling the paper's upper left corner sits at the printable corner; by view the
  // target's does (y runs upwards: the upper edge is the larger y).
  CRect paper = look.paper;
  paper.NormalizeRect();
  const int32_t originX = plan.byScaling ? Truncated(paper.left * plan.zoom) : target.left;
  const int32_t originY = plan.byScaling ? Truncated(paper.bottom * plan.zoom) : target.bottom;
  // With the origin at zero, LPtoDP gives the corner's bare pixel offset. Subtracting that below
  // puts the corner exactly on the device origin: a corner at (100, -50) with device origin (0, 0)
  // needs a viewport origin of (-100, 50).
  dc.SetViewportOrg(0, 0);
  POINT corner{originX, originY};
  dc.LPtoDP(&corner);
  dc.SetViewportOrg(deviceOriginX - corner.x, deviceOriginY - corner.y);
  if (!plan.byScaling) {
    if (look.paperFrame) {
      dc.FillSolidRect(target, kProfileBackdropColour);
      const CRect sheet(Truncated(paper.left * plan.zoom), Truncated(paper.top * plan.zoom),
                        Truncated(paper.right * plan.zoom), Truncated(paper.bottom * plan.zoom));
      dc.FillSolidRect(sheet, look.paperColour);
    }
    if (look.axis) DrawProfileAxisMark(dc);
  }
  page.Draw(dc, target, plan.zoom, smooth);
}

}  // namespace dw::outputs
