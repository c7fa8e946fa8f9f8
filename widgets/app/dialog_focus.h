#pragma once
// When a modal dialog of the program closes (a message box, a file dialog, a wizard), the
// keyboard goes back to the window it stood over. Without a window manager that does it (or
// with one that gives the keyboard elsewhere) the keys typed next, F1 among them, reached no
// window of the program until the person clicked it.

class wxTopLevelWindow;
class wxWindow;

namespace dw {

// Installs that for the process; each program calls it at start-up.
void ReturnKeyboardAfterDialogs();

// The keyboard back to `focus` in `owner` (when it is still shown there and nothing else of the
// owner has it); with `activate`, the owner is made the active window first, at once.
void GiveKeyboardBack(wxTopLevelWindow* owner, wxWindow* focus, bool activate);

}  // namespace dw
