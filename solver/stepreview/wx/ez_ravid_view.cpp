/*
 * Draws the entity list into an off-screen bitmap and paints the window from it, so uncovering the
 * window needs no new drawing. Nothing is rendered until Prepare has run, from the first paint or
 * by a direct call. From then on zooming, scrolling and resizing change the viewport, and Redraw
 * rebuilds the bitmap and asks for a repaint.
 */
#include "solver/stepreview/wx/ez_ravid_view.h"

#include <cairo.h>

#include <cstring>

#include <wx/dcclient.h>
#include <wx/image.h>

#include "platform/device/cairo_dc.h"
#include "widgets/app/cairo_image.h"

wxDEFINE_EVENT(DW_EVT_STEP_ZOOM_CHANGED, wxCommandEvent);

namespace {

constexpr double kScreenDpi = 96;

}  // namespace

CEzRavidView::CEzRavidView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE),
      m_view(std::max(size.x, 1), std::max(size.y, 1), kScreenDpi) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CEzRavidView::OnPaint, this);
  Bind(wxEVT_SIZE, &CEzRavidView::OnSize, this);
}

void CEzRavidView::ReportZoom() {
  wxCommandEvent event(DW_EVT_STEP_ZOOM_CHANGED, GetId());
  event.SetEventObject(this);
  event.SetInt(m_view.ZoomStep());
  // ProcessEvent returns only after the handler has run, so the parent knows the new step before
  // the redraw.
  if (wxWindow* parent = GetParent()) parent->GetEventHandler()->ProcessEvent(event);
}

void CEzRavidView::Prepare() {
  if (m_ready) return;
  const wxSize client = GetClientSize();
  m_view.Resize(std::max(client.x, 1), std::max(client.y, 1));
  // Set before the calls below, because Redraw does nothing while m_ready is false.
  m_ready = true;
  // Only a step of -1 leads to a fit; one set by RestoreView or an early SetZoom is kept.
  if (m_view.ZoomStep() < 0) {
    ZoomFull();
  } else {
    ReportZoom();
    Redraw();
  }
}

void CEzRavidView::ZoomFull() {
  m_view.ZoomFull(dw::solver::UnionExtent(m_entities));
  ReportZoom();
  Redraw();
}

void CEzRavidView::SetZoom(int32_t step) {
  m_view.SetZoom(step);
  ReportZoom();
  Redraw();
}

void CEzRavidView::ScrollView(int32_t dx, int32_t dy, bool redraw) {
  m_view.Scroll(dx, dy);
  if (redraw) Redraw();
}

void CEzRavidView::Redraw() {
  if (!m_ready) return;
  Render();
  // No background erase is needed, as the bitmap covers the whole client area.
  Refresh(false);
}

void CEzRavidView::Render() {
  const wxSize client = GetClientSize();
  const int w = std::max(client.x, 1), h = std::max(client.y, 1);
  dw::platform::device::CImageDC dc(w, h, kScreenDpi, dw::RGB(255, 255, 255));
  m_view.EnsureOrigin();
  m_view.Apply(dc);
  const double zoom = m_view.Zoom();
  for (const auto& entity : m_entities) entity->Draw(&dc, zoom);
  m_buffer = wxBitmap(ImageFromCairoSurface(dc.GetSurface(), w, h));
}

void CEzRavidView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!m_ready) Prepare();
  if (!m_buffer.IsOk() || m_buffer.GetSize() != GetClientSize()) Render();
  dc.DrawBitmap(m_buffer, 0, 0);
}

void CEzRavidView::OnSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize client = GetClientSize();
  m_view.Resize(std::max(client.x, 1), std::max(client.y, 1));
  if (m_ready) Redraw();
}
