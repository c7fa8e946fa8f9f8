#pragma once
// A fixed-layout dialog the user may resize: controls registered in groups grow or move by the
// group's share of the extra size (the arithmetic of XRCResizer), the first size is the
// smallest, lock flags keep the width (1) or height (2) at it, and the last placement returns
// when the same dialog object is shown again within the run. A resizable dialog draws a size
// grip in the bottom-right corner of its client area and can be dragged larger or smaller by
// it; it carries the application's icon (the main window's) when there is one.
#include <cstdint>

#include <wx/gdicmn.h>

#include "widgets/dialogs/dialog_resizer.h"
#include "widgets/dialogs/resize_dialog.h"

class CDlgCmResize : public CCmdUIDialog {
 public:
  // parent may be null; the template id names the dialog.
  CDlgCmResize(uint32_t templateId, wxWindow* parent, const wxString& title = wxString());

  // Registers a control (derived dialogs, after their controls exist, before the first showing).
  void AddResizeControl(int group, int index, int controlId, uint32_t flags = 0);
  void SetLockFlags(uint32_t flags) { m_lockFlags = flags; }
  uint32_t GetTemplateId() const { return m_templateId; }
  bool IsInitialised() const { return m_initialised; }
  const wxRect& GetMinimumRect() const { return m_minimum; }
  const wxRect& GetPlacement() const { return m_placement; }
  dw::XRCResizer& Resizer() { return m_resizer; }

  bool Show(bool show = true) override;
  bool Destroy() override;

  // The grip box: the bottom-right corner of the client area, a scroll bar's width wide and
  // its height tall; empty when the dialog may not be resized.
  wxRect GetGripBox() const;
  bool IsResizable() const { return m_resizable; }
  void SetResizable(bool resizable) { m_resizable = resizable; }

 private:
  void FirstShowing();
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  uint32_t m_templateId;
  bool m_initialised = false;
  bool m_resizable = true;
  uint32_t m_lockFlags = 0;
  wxRect m_minimum;
  wxRect m_placement;
  dw::XRCResizer m_resizer;
  // A drag of the grip: where it started on the screen and the size then.
  bool m_gripDrag = false;
  wxPoint m_dragStart;
  wxSize m_dragSize;
};
