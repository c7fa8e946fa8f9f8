#pragma once
// The data manager's wizard driven from the keyboard, as a person who does not take the mouse
// drives it: Alt+N is Next and Alt+F Finish (the buttons' access keys in both languages), a page
// shows with its first control focused, Tab goes to the next control, Space ticks a check box, an
// arrow key chooses in a list or a group of radio buttons. Keys reach the program in the order
// they are pressed, so each step follows the one before without waiting for anything to show;
// the journeys wait for what a run writes. Read after test_support/journey.h.
#include <chrono>
#include <filesystem>
#include <string>

namespace dw::test::wizard_keys {

// Every kind of page 134 ticked (its first control, the "Web" check box, has the focus).
inline void TickEveryKind(Journey& j) {
  for (int kind = 0; kind < 11; ++kind) {
    if (kind > 0) j.Keys("Tab");
    j.Keys("space");
  }
  j.WaitForQuiet();
}

// The focused field's text replaced by the text (a path lands whole, through the clipboard).
inline void Replace(Journey& j, const std::filesystem::path& text) {
  j.Keys("ctrl+a");
  j.Paste(text.string());
}

// Page 136 in batch mode with the one file: "Batch", the radio button after "Individual", then
// the batch file's field, the first control it enables.
inline void BatchFile(Journey& j, const std::filesystem::path& file) {
  j.Keys("Right");
  j.Keys("Tab");
  Replace(j, file);
}

inline void Next(Journey& j) {
  j.Keys("alt+n");
  j.WaitForQuiet();
}

inline void Finish(Journey& j) {
  j.Keys("alt+f");
  j.WaitForQuiet();
}

// Waits until only the main window stands (the wizard, and the progress of a run, have gone).
inline bool OnlyMainWindow(Journey& j, std::chrono::seconds limit) {
  return j.WaitForWindowCount(1, limit);
}

// Opens a command of the File menu by its access key ("r" Read data, "w" Write data) and waits
// for the wizard.
inline ShownWindow OpenWizard(Journey& j, const ShownWindow& main, const char* key) {
  using namespace std::chrono_literals;
  j.Focus(main);
  j.Keys("alt+f");
  j.Keys(key);
  const ShownWindow wizard = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  // The keys go to the wizard, whose page has its first control focused.
  j.Focus(wizard);
  return wizard;
}

// View > Output Log into the file, read back from code page 932; empty when it was not written.
inline std::string SaveLog(Journey& j, const ShownWindow& main, const std::filesystem::path& file) {
  using namespace std::chrono_literals;
  j.Focus(main);
  j.Keys("alt+v");
  j.Keys("l");
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  if (!chooser) return {};
  // A save dialog opens with its name field focused: the whole path goes there.
  j.Focus(chooser);
  j.Keys("ctrl+a");
  j.Paste(file.string());
  j.Keys("Return");
  if (!j.WaitForFileWritten(file, std::filesystem::file_time_type::min(), 20s)) return {};
  return Journey::Run("iconv -f CP932 -t UTF-8 '" + file.string() + "'");
}

}  // namespace dw::test::wizard_keys
