#pragma once
// Steps of the output journeys in the program's dialogs, by the controls the dialogs show (the
// accessibility bus: the journey is started with Journey::AccessibilityBus): a button by its
// label, a list box by the item it shows, the toolkit's file dialog once its buttons stand.
#include <chrono>
#include <string>

#include "test_support/journey.h"

namespace dw::test::outputs {

// The controls a window shows, one a line, for a failure's message.
inline std::string ControlsShown(const Journey& j, const std::string& window) {
  std::string listed;
  for (const ShownControl& c : j.Controls(window))
    listed += "  " + c.role + " [" + c.name + "] at " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
              std::to_string(c.width) + "x" + std::to_string(c.height) + " in [" + c.window + "]\n";
  return listed.empty() ? std::string("  (none)\n") : listed;
}

// Whether a control's name is the label: the same, or the label with the mnemonic the toolkit
// shows after it ("開く(O)" for "開く(_O)").
inline bool NamedAs(const std::string& name, const std::string& label) {
  return name == label || (name.size() > label.size() && name.rfind(label, 0) == 0 && name[label.size()] == '(');
}

// The control of the role and label (see NamedAs) in the window whose name holds `window`, once it
// shows; empty, the test failed naming it and the window's controls, when it has not come within
// the limit.
inline ShownControl ControlOf(Journey& j, const std::string& window, const std::string& label,
                              const std::string& role = "push button",
                              std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  ShownControl found;
  j.Until(
      [&] {
        for (const ShownControl& c : j.Controls(window))
          if (c.role == role && NamedAs(c.name, label)) {
            found = c;
            return true;
          }
        return false;
      },
      "", limit);
  if (!found)
    ADD_FAILURE() << "no " << role << " [" << label << "] in [" << window << "]; it shows:\n" << ControlsShown(j, window);
  return found;
}

// A click on the button of the label in the window, and the program done with what the click
// started; false (the test failed) when there is no such button.
inline bool Press(Journey& j, const std::string& window, const std::string& label,
                  const std::string& role = "push button") {
  const ShownControl control = ControlOf(j, window, label, role);
  if (!control) return false;
  j.Click(control);
  j.WaitForQuiet();
  return true;
}

// The item of the label in the menu that shows (a context menu the last click opened), clicked,
// and the program done with what it started; false (the test failed) when it does not show.
inline bool PressMenuItem(Journey& j, const std::string& label) { return Press(j, "", label, "menu item"); }

// The item of the menu bar's menu, both by their labels, as the mouse chooses it: a click on the
// menu's title opens it, a click on the item once it shows; the program then done with what it
// started. False (the test failed) when the menu or the item does not show.
inline bool ChooseFromMenuBar(Journey& j, const std::string& menu, const std::string& item) {
  return Press(j, "", menu, "menu") && PressMenuItem(j, item);
}

// The control of the role that stands right of the control `beside` on its row (a text box after
// its radio button or label), the nearest one; empty, the test failed, when there is none.
inline ShownControl ControlRightOf(Journey& j, const std::string& window, const ShownControl& beside,
                                   const std::string& role = "text") {
  ShownControl found;
  const int row = beside.y + beside.height / 2;
  for (const ShownControl& c : j.Controls(window))
    if (c.role == role && c.x >= beside.x + beside.width && c.y <= row && row < c.y + c.height &&
        (!found || c.x < found.x))
      found = c;
  if (!found)
    ADD_FAILURE() << "no " << role << " right of [" << beside.name << "] in [" << window << "]; it shows:\n"
                  << ControlsShown(j, window);
  return found;
}

// The text box inside the group box of the label (a folder's box in its "Folder" group), once it
// shows; empty, the test failed, when there is none.
inline ShownControl TextIn(Journey& j, const std::string& window, const std::string& group) {
  ShownControl found;
  j.Until(
      [&] {
        const std::vector<ShownControl> controls = j.Controls(window);
        for (const ShownControl& box : controls) {
          if (box.role == "text" || !NamedAs(box.name, group)) continue;
          for (const ShownControl& c : controls)
            if (c.role == "text" && c.x >= box.x && c.x + c.width <= box.x + box.width && c.y >= box.y &&
                c.y + c.height <= box.y + box.height) {
              found = c;
              return true;
            }
        }
        return false;
      },
      "", std::chrono::seconds(60));
  if (!found)
    ADD_FAILURE() << "no text box in [" << group << "] of [" << window << "]; it shows:\n" << ControlsShown(j, window);
  return found;
}

// The toolkit's open or save dialog ready for keys: its Open or Save button shows (in the run's
// language, or in English where the toolkit has no Japanese for it), and the program has done
// filling the dialog.
inline bool FileDialogReady(Journey& j, const ShownWindow& dialog, bool save = false) {
  const std::string japanese = save ? "保存" : "開く", english = save ? "Save" : "Open";
  ShownControl button;
  j.Until(
      [&] {
        for (const ShownControl& c : j.Controls(dialog.title))
          if (c.role == "push button" && (NamedAs(c.name, japanese) || NamedAs(c.name, english))) {
            button = c;
            return true;
          }
        return false;
      },
      "", std::chrono::seconds(60));
  if (!button)
    ADD_FAILURE() << "the file dialog [" << dialog.title << "] shows no " << english << " button:\n"
                  << ControlsShown(j, dialog.title);
  j.WaitForQuiet();
  return static_cast<bool>(button);
}

}  // namespace dw::test::outputs
