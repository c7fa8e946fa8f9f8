#include "widgets/app/dialog_focus.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <vector>

namespace dw {

namespace {

class CReturnKeyboardHook : public wxModalDialogHook {
 protected:
  // The window that has the keyboard as the dialog opens (a frame, a dialog under a message).
  int Enter(wxDialog*) override {
    wxWindow* focus = wxWindow::FindFocus();
    m_owners.emplace_back(focus ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(focus)) : nullptr);
    return wxID_NONE;
  }
  // The dialog has been taken off the screen: that window is made active again (and no other,
  // which could cover a window the person still works in).
  void Exit(wxDialog* dialog) override {
    if (m_owners.empty()) return;
    wxTopLevelWindow* owner = m_owners.back();
    m_owners.pop_back();
    if (!owner || owner == dialog || !owner->IsShown()) return;
    // Another dialog of the program still waits for an answer: it keeps the keyboard.
    for (wxWindow* shown : wxTopLevelWindows) {
      auto* other = dynamic_cast<wxDialog*>(shown);
      if (other && other != dialog && other != owner && other->IsShown() && other->IsModal()) return;
    }
    owner->Raise();
  }

 private:
  std::vector<wxWeakRef<wxTopLevelWindow>> m_owners;
};

}  // namespace

void ReturnKeyboardAfterDialogs() {
  static CReturnKeyboardHook hook;
  static const bool registered = (hook.Register(), true);
  (void)registered;
}

}  // namespace dw
