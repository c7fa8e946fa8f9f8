#pragma once
// When a modal dialog of the program closes (a message box, a file dialog, a wizard), the
// keyboard goes back to the window it stood over. Without a window manager that does it (or
// with one that gives the keyboard elsewhere) the keys typed next, F1 among them, reached no
// window of the program until the person clicked it.

namespace dw {

// Installs that for the process; each program calls it at start-up.
void ReturnKeyboardAfterDialogs();

}  // namespace dw
