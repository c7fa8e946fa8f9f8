#pragma once
// When a modal dialog of the program closes (a message box, a file dialog, a wizard), the
// keyboard goes back to the window it stood over. Without a window manager that does it (or
// with one that gives the keyboard elsewhere) the keys typed next, F1 among them, reached no
// window of the program until the person clicked it.

class wxKeyEvent;
class wxTopLevelWindow;
class wxWindow;

namespace dw {

// Installs that for the process; each program calls it at start-up.
void ReturnKeyboardAfterDialogs();

// The keyboard back to `focus` in `owner` (when it is still shown there and nothing else of the
// owner has it); with `activate`, the owner is made the active window first, at once.
void GiveKeyboardBack(wxTopLevelWindow* owner, wxWindow* focus, bool activate);

// When `window` (a modeless window that shuts out the program's other windows while it shows,
// such as a print preview) closes, the keyboard goes back to the control that had it as this
// was called (else `fallback`), in its top-level window, made the active one again.
void GiveKeyboardBackWhenClosed(wxTopLevelWindow* window, wxWindow* fallback = nullptr);

// Return (or the keypad's Enter) typed in a one-line edit of `dialog` that does not take Return
// itself presses the dialog's default button, when it has an enabled one: true when it did (the
// key is then used up); without a default, its OK button. A dialog's character hook calls it; the desktop's own entries would
// activate the default, but the toolkit's edits keep the key.
bool PressDefaultOnReturn(wxTopLevelWindow* dialog, const wxKeyEvent& key);

// Binds PressDefaultOnReturn to the dialog's character hook (for a dialog of the toolkit's own
// class; the suite's resizable dialogs have it already).
void BindReturnToDefault(wxTopLevelWindow* dialog);

}  // namespace dw
