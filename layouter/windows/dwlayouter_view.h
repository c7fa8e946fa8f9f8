#pragma once
// The preview of a format document: a tab of the main frame that shows the sample project
// drawn with the open format, over the section view's zoom and pan model; its zoom, pan, axis
// and frame commands, View Update, printing at full scale, the setup commands and the DXF
// output.
#include <cstdint>
#include <memory>

#include <wx/bitmap.h>
#include <wx/docview.h>
#include <wx/overlay.h>

#include "sectionview/profile_view_model.h"
#include "layouter/model/preview_build.h"

namespace dw::platform::device {
class CImageDC;
}

namespace dw::layouter {

class CDwlayouterDoc;
class CPreviewController;

class CDwlayouterView : public wxView, public outputs::IProfileViewWindow {
  wxDECLARE_DYNAMIC_CLASS(CDwlayouterView);

 public:
  CDwlayouterView();
  ~CDwlayouterView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC* dc) override;
  void OnUpdate(wxView* sender, wxObject* hint) override;
  bool OnClose(bool deleteWindow) override;
  void OnChangeFilename() override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  wxPrintout* OnCreatePrintout() override;

  CDwlayouterDoc* Document() const;
  CPreviewController* Controller() const { return m_controller.get(); }
  wxWindow* Canvas() const { return m_canvas; }
  // View Update (reset) or the rebuild after a setup dialog (no reset).
  void RefreshPreview(bool draw, bool reset);
  // The support files of the preview from the support paths.
  static PreviewSupport Support();
  // Writes the page as DXF and reports the result in the output pane.
  bool WriteDxf(const std::wstring& path);

  // The model's window.
  void Redraw() override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  bool HasCapture() const override;
  void DrawBand(const outputs::CPoint& from, const outputs::CPoint& to) override;
  void EraseBand() override;

 private:
  void BindCommands();
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnSetupCommand(int32_t command);
  void OnOutputDxf();
  void OnPaint();

  wxWindow* m_canvas = nullptr;
  std::unique_ptr<platform::device::CImageDC> m_memory;
  std::unique_ptr<CPreviewController> m_controller;
  wxBitmap m_buffer;
  wxOverlay m_overlay;
  bool m_firstUpdateDone = false;
};

}  // namespace dw::layouter
