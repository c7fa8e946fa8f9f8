#include "widgets/app/dialog_focus.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

namespace dw {

namespace {

class CReturnKeyboardHook : public wxModalDialogHook {
 protected:
  int Enter(wxDialog*) override { return wxID_NONE; }
  // The dialog has been taken off the screen: the window under it is made active again.
  void Exit(wxDialog* dialog) override {
    wxWindow* owner = dialog && dialog->GetParent() ? wxGetTopLevelParent(dialog->GetParent()) : nullptr;
    if (!owner && wxTheApp) owner = wxTheApp->GetTopWindow();
    auto* window = dynamic_cast<wxTopLevelWindow*>(owner);
    if (!window || window == dialog || !window->IsShown()) return;
    window->Raise();
  }
};

}  // namespace

void ReturnKeyboardAfterDialogs() {
  static CReturnKeyboardHook hook;
  static const bool registered = (hook.Register(), true);
  (void)registered;
}

}  // namespace dw
