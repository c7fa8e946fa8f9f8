#pragma once
// CHxBaseChildFrame: the window of every data view of the program. Its title comes from its
// view alone (never the document's name). It owns its view: closing the window lets the view
// store what it keeps (a grid's layout), then the window's children go and the view with them.
// The commands and their states reach the view first, as do the private messages sent to the
// window, and the view hears when its window becomes, or stops being, the active tab.
#include "app/workbench/frame/child_frame.h"

class wxAuiNotebookEvent;
class CShellMessageEvent;

class CHxBaseChildFrame : public CChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CHxBaseChildFrame);

 public:
  CHxBaseChildFrame() = default;
  ~CHxBaseChildFrame() override;

  bool CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) override;
  // Closes the window (its tab) with the view; true when it went.
  bool DestroyFrame();
  // Whether the window is the active document tab (a window outside the tabs always is).
  bool IsActiveTab() const;

 protected:
  bool TryBefore(wxEvent& event) override;

 private:
  void OnTabChanged(wxAuiNotebookEvent& event);
  bool m_closing = false;
};
