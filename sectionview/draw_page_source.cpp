/*
 * Lets the view model measure and draw a profile page through its page interface, and collects the
 * page's layout rows as sorted keys. The page is held by reference, so it must outlive the source.
 */
#include "sectionview/draw_page_source.h"

#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"

namespace dw::outputs {

bool CDrawPageSource::GetPaperSize(int32_t& width, int32_t& height) {
  int w = 0, h = 0;
  const bool known = m_page.GetPaperSize(&w, &h) != 0;
  width = known ? w : 0;
  height = known ? h : 0;
  return known;
}

CRect CDrawPageSource::GetDrawingExtent() {
  // Millimetres of the last build, as tenths truncated.
  CRect extent(static_cast<int32_t>(m_page.GetRectLeftMm() * 10), static_cast<int32_t>(m_page.GetRectTopMm() * 10),
               static_cast<int32_t>(m_page.GetRectRightMm() * 10), static_cast<int32_t>(m_page.GetRectBottomMm() * 10));
  // Swaps sides that come in reverse order, so callers get left <= right and top <= bottom.
  extent.NormalizeRect();
  return extent;
}

void CDrawPageSource::Draw(platform::device::CDC& dc, const CRect& clip, double zoom, bool smooth) {
  ++m_draws;
  m_page.drawDC(&dc, clip, zoom, smooth);
}

std::vector<ProfileLayoutKey> CollectLayouts(const CProfileDrawPage& page) {
  std::vector<ProfileLayoutKey> rows;
  for (int i = 0; i < page.GetLayoutSize(); ++i) {
    // A null row is skipped, so the result may be shorter than the page's count.
    if (const CProfileLayoutDat* row = page.GetLayoutDat(i))
      rows.push_back({row->GetPage(), row->GetStPosition(), static_cast<int32_t>(row->GetWebID())});
  }
  SortProfileLayouts(rows);
  return rows;
}

}  // namespace dw::outputs
