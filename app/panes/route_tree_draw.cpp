// Drawing the laid-out route tree on a drawing device, for the printer, the preview and a PDF file.
#include "app/panes/route_tree_draw.h"

#include <algorithm>

namespace dw {

CSize CDcRouteTreeMetrics::Measure(const std::wstring& text) const { return m_dc.GetTextExtent(text); }

CRect PrepareRouteTreeDevice(CDC& dc, int32_t scale) {
  scale = std::clamp(scale, 1, kRouteTreeFullScale);
  // The device's millimetres times f logical units across its pixels, y upward.
  const double f = 100.0 / scale * 10.0;
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
  dc.SetWindowExt(static_cast<int32_t>(dc.GetDeviceCaps(HORZSIZE) * f),
                  static_cast<int32_t>(dc.GetDeviceCaps(VERTSIZE) * f));
  dc.SetViewportExt(dc.GetDeviceCaps(HORZRES), -dc.GetDeviceCaps(VERTRES));
  POINT corner{dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
  dc.DPtoLP(&corner);
  LOGFONTW font{};
  font.lfHeight = -35 * kRouteTreeFullScale / scale;  // 3.5 mm on paper at every scale
  font.lfWeight = 400;
  dc.SelectObject(CFont(font));
  dc.SelectObject(CBrush::Null());
  dc.SelectObject(CPen(PS_SOLID, 0, RGB(0, 0, 0)));
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  return CRect(0, 0, corner.x, corner.y);
}

void DrawRouteTreePage(CDC& dc, const CPageDrawInfo& page, CPoint labelPos) {
  for (const auto& element : page.elements) element->Draw(&dc);
  dc.TextOut(labelPos.x, labelPos.y, page.Label());
}

}  // namespace dw
