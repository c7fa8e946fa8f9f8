#pragma once
// The preview view's state without a window: the page builder, the zoom and pan model over the
// off-screen image, and the refresh rule — a rebuild after View Update refits the drawing at
// the next paint, a rebuild after a setup dialog keeps the zoom and the origin.
#include <cstdint>
#include <string>

#include "sectionview/profile_view_model.h"
#include "layouter/model/preview_build.h"

namespace dw::layouter {

class CPreviewController : public outputs::IProfileViewPage {
 public:
  explicit CPreviewController(platform::device::CDC& memoryDC);
  ~CPreviewController() override;

  outputs::CProfileViewModel& Model() { return m_model; }
  CPreviewBuilder& Builder() { return m_builder; }
  CProfileDrawPage& Page() { return m_builder.Page(); }

  // Builds the page; with reset the next paint fits the drawing; with draw the image is drawn.
  bool RefreshPreview(CFormatDocument& document, const std::wstring& documentPath, const PreviewSupport& support,
                      bool draw, bool reset);
  bool LastBuildSucceeded() const { return m_built; }

  // The page as the model draws it. Without a format (an empty page after a failed build) the
  // paper is unknown and nothing is drawn.
  bool GetPaperSize(int32_t& width, int32_t& height) override;
  outputs::CRect GetDrawingExtent() override;
  void Draw(platform::device::CDC& dc, const outputs::CRect& clip, double zoom, bool smooth) override;

 private:
  platform::device::CDC& m_dc;
  outputs::CProfileViewModel m_model;
  CPreviewBuilder m_builder;
  bool m_built = false;
};

}  // namespace dw::layouter
