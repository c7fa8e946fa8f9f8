#pragma once
// The viewer's only view: one page of the document in an off-screen image of the maximised
// window's size, which every paint only copies. The rules (keys, wheel, zoom window, pan, fit,
// resize) are CRavidViewModel's; this window maps the toolkit's events onto them and draws the
// rubber band on an overlay.
#include <cstdint>
#include <memory>

#include <wx/image.h>
#include <wx/overlay.h>
#include <wx/window.h>

#include "viewer/model/ravid_view_model.h"

class CProfileDrawPage;
namespace dw::platform::device {
class CImageDC;
}

class CRavidView : public wxWindow, public dw::outputs::IProfileViewWindow {
 public:
  CRavidView(wxWindow* parent, uint32_t backColour);
  ~CRavidView() override;

  // Update hint 1: the page to show (the document's); null: the document is being emptied.
  void ShowPageObject(const dw::viewer::ViewPage& page);
  dw::viewer::CRavidViewModel& Model() { return *m_model; }
  void SetBackColour(uint32_t colour);
  // The popup menu's commands go to this window's parent (the frame).
  void Redraw() override;
  // What the window shows: the memory image over the client area (every paint copies it as it is).
  wxImage Shown() const;

 private:
  void CaptureMouse() override;
  void ReleaseMouse() override;
  bool HasCapture() const override;
  void DrawBand(const dw::outputs::CPoint& from, const dw::outputs::CPoint& to) override;
  void EraseBand() override;

  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void UpdateCursor(bool leftDown);

  std::unique_ptr<dw::platform::device::CImageDC> m_memory;
  std::unique_ptr<dw::viewer::CRavidViewModel> m_model;
  wxOverlay m_overlay;
};
