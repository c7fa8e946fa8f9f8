#pragma once
// Drawing the laid-out route tree on a drawing device: the same code serves the printer, the
// print preview and a PDF file. The device works in 0.1 mm units with y upward; a page's
// elements are drawn from the top left of its printable area.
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

// Sets the device up for the tree: 0.1 mm units with y upward, origin at the top left of the
// printable area, the tree's font, hollow boxes and thin black lines.
void PrepareRouteTreeDevice(CDC& dc);
// The printable area in the tree's units (top 0, bottom negative) of a device of the given
// pixels and resolution.
CRect RouteTreePageRect(double widthPx, double heightPx, double dpi);
// One page: its elements, then its label ("column-row") at the layout's label position.
void DrawRouteTreePage(CDC& dc, const CPageDrawInfo& page, CPoint labelPos);

}  // namespace dw
