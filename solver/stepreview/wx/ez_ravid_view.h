#pragma once
// The picture area of the breakpoint dialog: it owns the preview entities, renders them once
// per change into a back buffer through the Cairo drawing device, and shows that buffer. Zoom in
// 26 steps, "Full View" fitting and panning are the headless viewport's; every change of the
// zoom step is reported to the parent as DW_EVT_STEP_ZOOM_CHANGED (GetInt: the step).
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/panel.h>

#include "solver/stepreview/step_entities.h"
#include "solver/stepreview/step_viewport.h"

wxDECLARE_EVENT(DW_EVT_STEP_ZOOM_CHANGED, wxCommandEvent);

class CEzRavidView : public wxPanel {
 public:
  CEzRavidView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

  // The dialog replaces the entities between redraws.
  dw::solver::StepEntityList& Entities() { return m_entities; }

  void ZoomFull();
  void SetZoom(int32_t step);
  void ScrollView(int32_t dx, int32_t dy, bool redraw);
  // Renders the entities at the current step and repaints.
  void Redraw();

  bool IsReady() const { return m_ready; }
  int32_t GetZoomStep() const { return m_view.ZoomStep(); }
  int32_t GetOriginX() const { return m_view.OriginX(); }
  int32_t GetOriginY() const { return m_view.OriginY(); }
  // A view carried from the previous breakpoint, before the first paint.
  void RestoreView(int32_t step, int32_t originX, int32_t originY) { m_view.Restore(step, originX, originY); }
  const wxBitmap& GetBuffer() const { return m_buffer; }
  // What the first paint does (fit or restore); tests call it without waiting for a paint.
  void Prepare();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void Render();
  void ReportZoom();

  dw::solver::StepEntityList m_entities;
  dw::solver::CStepViewport m_view;
  wxBitmap m_buffer;
  bool m_ready = false;
};
