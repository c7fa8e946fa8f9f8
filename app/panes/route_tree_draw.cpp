#include "app/panes/route_tree_draw.h"

#include <cmath>

namespace dw {

CSize CDcRouteTreeMetrics::Measure(const std::wstring& text) const { return m_dc.GetTextExtent(text); }

void PrepareRouteTreeDevice(CDC& dc) {
  dc.SetMapMode(MM_LOMETRIC);
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
  LOGFONTW font{};
  font.lfHeight = -35;  // 3.5 mm
  font.lfWeight = 400;
  dc.SelectObject(CFont(font));
  dc.SelectObject(CBrush::Null());
  dc.SelectObject(CPen(PS_SOLID, 0, RGB(0, 0, 0)));
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
}

CRect RouteTreePageRect(double widthPx, double heightPx, double dpi) {
  if (dpi <= 0) return {};
  const auto units = [dpi](double px) { return static_cast<int32_t>(std::floor(px / dpi * 254.0)); };
  return CRect(0, 0, units(widthPx), -units(heightPx));
}

void DrawRouteTreePage(CDC& dc, const CPageDrawInfo& page, CPoint labelPos) {
  for (const auto& element : page.elements) element->Draw(&dc);
  dc.TextOut(labelPos.x, labelPos.y, page.Label());
}

}  // namespace dw
