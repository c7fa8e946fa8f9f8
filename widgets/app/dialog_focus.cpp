#include "widgets/app/dialog_focus.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <vector>

#include <gtk/gtk.h>

namespace dw {

namespace {

// The window system's keyboard to the window at once. The toolkit's Raise asks for it timed by
// the person's last key; but the server gave the keyboard back to the desktop when the dialog
// went, later than that key, and so ignores a request timed before (F1 and typing then reached
// no window until a click).
void TakeKeyboardNow(wxTopLevelWindow* window) {
  GtkWidget* widget = window->GetHandle();
  if (GdkWindow* shown = widget ? gtk_widget_get_window(widget) : nullptr) gdk_window_focus(shown, GDK_CURRENT_TIME);
}

// The program's window that has the window system's keyboard while the dialog is not yet shown
// (a modeless dialog under a message box whose parent is the main window), or none.
wxTopLevelWindow* ActiveWindow(const wxDialog* except) {
  for (wxWindow* shown : wxTopLevelWindows) {
    auto* window = dynamic_cast<wxTopLevelWindow*>(shown);
    if (!window || window == except || !window->IsShown()) continue;
    GtkWidget* widget = window->GetHandle();
    if (widget && GTK_IS_WINDOW(widget) && gtk_window_is_active(GTK_WINDOW(widget))) return window;
  }
  return nullptr;
}

class CReturnKeyboardHook : public wxModalDialogHook {
 protected:
  // The window that has the keyboard as the dialog opens (a frame, a dialog under a message),
  // and the control in it that has it. With the keyboard in the dialog already, the program's
  // window that is active (a modeless dialog stays over the frame); with the keyboard nowhere (a
  // question asked right after a file dialog closed, before the frame had it back), the window
  // the dialog stands over.
  int Enter(wxDialog* dialog) override {
    wxWindow* focus = wxWindow::FindFocus();
    // A dialog that gave its own button the keyboard before it showed (a message box).
    if (focus && wxGetTopLevelParent(focus) == dialog) focus = nullptr;
    wxWindow* over = focus;
    if (!over) over = ActiveWindow(dialog);
    if (!over) over = dialog->GetParent();
    if (!over && wxTheApp) over = wxTheApp->GetTopWindow();
    auto* owner = over ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(over)) : nullptr;
    if (owner == dialog) owner = nullptr;
    // Without a control of its own now, the one it had when its last dialog opened.
    if (focus) m_lastFocus = focus;
    else if (m_lastFocus && owner && wxGetTopLevelParent(m_lastFocus) == owner) focus = m_lastFocus;
    m_owners.push_back({owner, focus});
    return wxID_NONE;
  }
  // The dialog has been taken off the screen: that window is made active again (and no other,
  // which could cover a window the person still works in), the keyboard in its control.
  void Exit(wxDialog* dialog) override {
    if (m_owners.empty()) return;
    const Owner back = m_owners.back();
    m_owners.pop_back();
    wxTopLevelWindow* owner = back.window;
    if (!owner || owner == dialog || !owner->IsShown()) return;
    // Another dialog of the program still waits for an answer: it keeps the keyboard.
    for (wxWindow* shown : wxTopLevelWindows) {
      auto* other = dynamic_cast<wxDialog*>(shown);
      if (other && other != dialog && other != owner && other->IsShown() && other->IsModal()) return;
    }
    GiveKeyboardBack(owner, back.focus, true);
  }

 private:
  struct Owner {
    wxWeakRef<wxTopLevelWindow> window;
    wxWeakRef<wxWindow> focus;
  };
  std::vector<Owner> m_owners;
  wxWeakRef<wxWindow> m_lastFocus;
};

}  // namespace

void GiveKeyboardBack(wxTopLevelWindow* owner, wxWindow* focus, bool activate) {
  if (!owner || !owner->IsShown()) return;
  if (activate) {
    owner->Raise();
    TakeKeyboardNow(owner);
  }
  // Now, and once more when the events waiting now have run: work that follows at once (a save
  // with its progress window) may take it away again before the toolkit has noted it.
  const auto give = [](wxTopLevelWindow* window, wxWindow* control) {
    if (!window || !control || !control->IsShownOnScreen() || !control->IsEnabled() ||
        wxGetTopLevelParent(control) != window)
      return;
    wxWindow* now = wxWindow::FindFocus();
    if (!now || wxGetTopLevelParent(now) != window) {
      control->SetFocus();
      return;
    }
    // The toolkit may still take the control for the focused one while the window has no
    // focused widget any more (disabling the window under a progress window took it without a
    // word): the control is given it again below the toolkit's note.
    GtkWidget* toplevel = window->GetHandle();
    GtkWidget* widget = control->m_wxwindow ? control->m_wxwindow : control->m_widget;
    if (now == control && toplevel && widget && gtk_window_get_focus(GTK_WINDOW(toplevel)) == nullptr)
      gtk_widget_grab_focus(widget);
  };
  give(owner, focus);
  if (wxTheApp && focus) {
    wxWeakRef<wxTopLevelWindow> window(owner);
    wxWeakRef<wxWindow> control(focus);
    wxTheApp->CallAfter([window, control, give] { give(window.get(), control.get()); });
  }
}

void GiveKeyboardBackWhenClosed(wxTopLevelWindow* window, wxWindow* fallback) {
  if (!window) return;
  wxWindow* had = wxWindow::FindFocus();
  if (had && wxGetTopLevelParent(had) == window) had = nullptr;
  wxWeakRef<wxWindow> focus(had ? had : fallback);
  wxWeakRef<wxTopLevelWindow> owner(focus ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(focus.get())) : nullptr);
  if (!owner && wxTheApp) owner = dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow());
  window->Bind(wxEVT_CLOSE_WINDOW, [owner, focus](wxCloseEvent& event) {
    event.Skip();
    // After the window's own close has run: it has given the other windows back their input.
    if (wxTheApp)
      wxTheApp->CallAfter([owner, focus] {
        if (owner) GiveKeyboardBack(owner.get(), focus.get(), true);
      });
  });
}

void ReturnKeyboardAfterDialogs() {
  static CReturnKeyboardHook hook;
  static const bool registered = (hook.Register(), true);
  (void)registered;
}

bool PressDefaultOnReturn(wxTopLevelWindow* dialog, const wxKeyEvent& key) {
  if (!dialog || (key.GetKeyCode() != WXK_RETURN && key.GetKeyCode() != WXK_NUMPAD_ENTER) || key.HasAnyModifiers())
    return false;
  wxWindow* focus = wxWindow::FindFocus();
  if (!focus || wxGetTopLevelParent(focus) != dialog) return false;
  // A grid's cell editor ends its edit with Return; a combo box's open list takes it.
  for (wxWindow* w = focus; w && w != dialog; w = w->GetParent())
    if (dynamic_cast<wxGrid*>(w)) return false;
  if (auto* combo = dynamic_cast<wxComboBox*>(focus)) {
    if (combo->HasFlag(wxTE_PROCESS_ENTER)) return false;
  } else if (auto* edit = dynamic_cast<wxTextCtrl*>(focus)) {
    if (edit->IsMultiLine() || edit->HasFlag(wxTE_PROCESS_ENTER)) return false;
  } else {
    return false;
  }
  auto* button = dynamic_cast<wxButton*>(dialog->GetDefaultItem() ? dialog->GetDefaultItem() : dialog->FindWindow(wxID_OK));
  if (!button || !button->IsEnabled() || !button->IsShown()) return false;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  return true;
}

void BindReturnToDefault(wxTopLevelWindow* dialog) {
  dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& key) {
    if (!PressDefaultOnReturn(dialog, key)) key.Skip();
  });
}

}  // namespace dw
