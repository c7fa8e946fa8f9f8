#pragma once
// Drawing the laid-out route tree on a drawing device: the same code serves the printer, the
// print preview and a PDF file. The device works in 0.1 mm units with y upward; a page's
// elements are drawn from the top left of its printable area.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/panes/route_tree_print.h"
#include "platform/device/dc.h"

namespace dw {

// Text extents as a device measures them, in the units it is set up in.
class CDcRouteTreeMetrics final : public IRouteTreeTextMetrics {
 public:
  explicit CDcRouteTreeMetrics(const CDC& dc) : m_dc(dc) {}
  CSize Measure(const std::wstring& text) const override;

 private:
  const CDC& m_dc;
};

// The printing scale: 1 to 100 percent; below 1 nothing is printed.
inline constexpr int32_t kRouteTreeFullScale = 100;
// Sets the device up for the tree at a scale: logical units of 0.1 mm x 100 / scale with y
// upward and the origin at the top left of the printable area (so a smaller scale puts more of
// the tree on a page), hollow boxes, thin black lines and a font that keeps its size on paper.
// Returns the printable area in those units: left 0, top 0, right W, bottom -H.
CRect PrepareRouteTreeDevice(CDC& dc, int32_t scale = kRouteTreeFullScale);
// One page: its elements, then its label ("column-row") at the layout's label position.
void DrawRouteTreePage(CDC& dc, const CPageDrawInfo& page, CPoint labelPos);

}  // namespace dw
