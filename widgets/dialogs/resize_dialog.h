#pragma once
// The dialog bases of the whole suite.
//
//   CCmdUIDialog          keeps an optional toolbar's buttons and the controls up to date
//                         through the toolkit's update-UI events while the dialog waits.
//   CDynamicLayoutDialog  remembers its size and position per user (CImplXRDialog), may be
//                         resized within limits fixed at its initialisation and paints a grip.
//   CResizeDialog         moves and stretches its controls by a table of tagDLGCTLINFO rules.
//
// A derived dialog, in its OnInitDialog: SetDialogName with its class name, SetAppRootKey,
// the base OnInitDialog, then SetSaveDlgPosFlg and the other flags, LockDialogHeight or
// LockDialogWidth where wanted, then SetControlProperty with its rule table. It reads its
// remembered values in OnShowWindow after the base, and sets the edit flag on every change.
//
// The life of a dialog: created (size flags from the frame style), first Show or ShowModal
// (OnInitDialog once, then the first-showing logic: values read, stored position applied),
// resized (controls follow), closed by OK (values stored, then validation and end) or Cancel
// (save confirmation, values stored when allowed), destroyed.
#include <cstdint>
#include <vector>

#include <wx/dialog.h>

#include "widgets/dialogs/dialog_data.h"
#include "widgets/dialogs/resize_rules.h"

class wxToolBar;

class CCmdUIDialog : public wxDialog {
 public:
  CCmdUIDialog();
  CCmdUIDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
               long style);

  // Each stores the toolbar to update and returns the previous one.
  wxToolBar* SetToolbar(wxToolBar* toolbar);
  wxToolBar* SetMFCToolbar(wxToolBar* toolbar);
  bool IsUseUpdateCommandUI() const { return m_bUseUpdateCommandUI; }
  void SetUseUpdateCommandUIFlag(bool on) { m_bUseUpdateCommandUI = on; }

 protected:
  // While the dialog waits: the controls and toolbars receive their update-UI events.
  void OnKickIdle(wxIdleEvent& event);

 private:
  void BindCommandUI();

  wxToolBar* m_pToolBar = nullptr;
  wxToolBar* m_pMFCToolBar = nullptr;
  bool m_bUseUpdateCommandUI = true;
};

// Applies an update-UI decision to one toolbar button.
class CToolCmdUI {
 public:
  CToolCmdUI(wxToolBar* toolbar, int id) : m_toolbar(toolbar), m_id(id) {}
  void Enable(bool on);
  // 0 clear, 1 checked; 2 (indeterminate) shows as clear, which the toolkit's tools lack.
  void SetCheck(int32_t state);

 private:
  wxToolBar* m_toolbar;
  int m_id;
};

class CDynamicLayoutDialog : public CCmdUIDialog, public CImplXRDialog {
 public:
  // Create the window once, with the style that decides the size flags.
  bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

  uint32_t GetFlags() const { return m_dwSizeFlags; }
  void SetFlags(uint32_t flags);
  void LockDialogHeight();
  void LockDialogWidth();

  // The first showing runs OnInitDialog (once) before the window appears, then the
  // first-showing logic after it.
  bool Show(bool show = true) override;
  bool Destroy() override;

  // The OK and Cancel paths (the buttons with the toolkit's OK and Cancel ids, Escape, and
  // the close box end here).
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  CDynamicLayoutDialog() = default;
  // Names the dialog data after the template id until the dialog names itself.
  explicit CDynamicLayoutDialog(uint32_t templateId) : CImplXRDialog(templateId, nullptr) {}

  // Resets the dialog data, fills the controls, captures the initial rectangles.
  virtual bool OnInitDialog();
  // After the base: the remembered values are there to be read.
  virtual void OnShowWindow(bool show, uint32_t status);
  // A client-size change after the first showing (not minimized, resizable).
  virtual void OnSizeChanged(int32_t cx, int32_t cy);

  const dw::RectL& GetInitialWndRect() const { return m_rcInitialWnd; }
  const dw::RectL& GetInitialClientRect() const { return m_rcInitialClient; }
  wxSize GetCurrentSize() const { return m_currentSize; }
  // Draws the size grip at the client area's bottom-right corner when resizable.
  void DrawGrip(wxDC& dc);

  // Ends the dialog (modal or modeless) with a return code.
  void EndWith(int code);

 private:
  void BindLayout();
  void UpdateTrackLimits();
  // The OK button becomes the default one when the dialog set none.
  void MakeOkTheDefault();
  void HandleSize(wxSizeEvent& event);
  void HandlePaint(wxPaintEvent& event);
  void HandleOk(wxCommandEvent& event);
  void HandleCancel(wxCommandEvent& event);

  dw::RectL m_rcInitialWnd;
  dw::RectL m_rcInitialClient;
  wxSize m_currentSize;
  uint32_t m_dwSizeFlags = 0;
  bool m_bInitDialogDone = false;
};

class CResizeDialog : public CDynamicLayoutDialog {
 public:
  // Appends a copy of each rule with the control's current rectangle (all zero for a control
  // that does not exist). count 0 adds nothing. Always true.
  bool SetControlProperty(const tagDLGCTLINFO* rules, int32_t count);
  void ClearControlProperty() { m_controls.clear(); }
  const std::vector<tagDLGCTLINFO>& GetControlProperty() const { return m_controls; }

 protected:
  CResizeDialog() = default;
  explicit CResizeDialog(uint32_t templateId) : CDynamicLayoutDialog(templateId) {}

  // Applies every rule for the new client size; true when a control was moved.
  bool RepositionControls(int32_t cx, int32_t cy);
  void OnSizeChanged(int32_t cx, int32_t cy) override;

  // A control's rectangle in this dialog's client coordinates, and back.
  dw::RectL ControlRect(wxWindow* control) const;
  void PlaceControl(wxWindow* control, const dw::RectL& r);

 private:
  std::vector<tagDLGCTLINFO> m_controls;
};
