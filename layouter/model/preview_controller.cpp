// The preview view's state without a window: page builder, zoom and pan, and the refresh rule.
#include "layouter/model/preview_controller.h"

#include "drawing/page/draw_page.h"
#include "layouter/model/format_document.h"

namespace dw::layouter {

// Joins the page builder to the zoom and pan model by acting as the model's page: the model asks
// it for paper size, extent and drawing, and it answers from the builder's current page.
// RefreshPreview rebuilds that page and then updates the model.
CPreviewController::CPreviewController(platform::device::CDC& memoryDC) : m_dc(memoryDC), m_model(memoryDC) {
  m_model.SetPage(this);
}

// Detaches the model before the members are destroyed, so it keeps no pointer to a page that is
// going away.
CPreviewController::~CPreviewController() { m_model.SetPage(nullptr); }

bool CPreviewController::RefreshPreview(CFormatDocument& document, const std::wstring& documentPath,
                                        const PreviewSupport& support, bool draw, bool reset) {
  m_built = m_builder.BuildPreview(document, documentPath, support, &m_dc);
  // Both are updated after a failed build too, because the page behind them may have been
  // replaced.
  m_model.UpdateDrawingExtent();
  m_model.UpdatePaperRect();
  if (draw) {
    if (reset) m_model.ResetFitted();
    m_model.Render(true);
  } else if (reset) {
    m_model.ResetFitted();
  }
  return m_built;
}

bool CPreviewController::GetPaperSize(int32_t& width, int32_t& height) {
  // The outputs are 0 whenever the result is false.
  width = height = 0;
  CProfileDrawPage& page = m_builder.Page();
  if (page.GetStore() == nullptr || page.GetFormat() == nullptr) return false;
  int w = 0, h = 0;
  if (page.GetPaperSize(&w, &h) == 0) return false;
  width = w;
  height = h;
  return true;
}

outputs::CRect CPreviewController::GetDrawingExtent() {
  CProfileDrawPage& page = m_builder.Page();
  if (page.GetEntSize() == 0) return {};
  // The extent is in tenths of a millimetre, cut to whole numbers: 12.39 mm gives 123.
  outputs::CRect extent(static_cast<int32_t>(page.GetRectLeftMm() * 10), static_cast<int32_t>(page.GetRectTopMm() * 10),
                        static_cast<int32_t>(page.GetRectRightMm() * 10),
                        static_cast<int32_t>(page.GetRectBottomMm() * 10));
  extent.NormalizeRect();
  return extent;
}

void CPreviewController::Draw(platform::device::CDC& dc, const outputs::CRect& clip, double zoom, bool smooth) {
  CProfileDrawPage& page = m_builder.Page();
  if (page.GetEntSize() > 0) page.drawDC(&dc, clip, zoom, smooth);
}

}  // namespace dw::layouter
