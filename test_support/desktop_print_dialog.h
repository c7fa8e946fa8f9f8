#pragma once
// Steps in the desktop's print dialog (the toolkit's own, opened by a program's Print): its
// printer list found on the accessibility bus (the journey is started with
// Journey::AccessibilityBus). The list's rows are not on the bus: a row is found from the list's
// extents, below its column headers, a line of text high.
#include <string>

#include "test_support/journey.h"

namespace dw::test {

// The printer list (the table inside the dialog's rectangle), once it shows; empty when it does
// not come within the limit.
inline ShownControl PrinterList(Journey& j, const ShownWindow& dialog,
                                std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  ShownControl list;
  j.Until(
      [&] {
        const ShownWindow shown = j.Refresh(dialog);
        if (!shown) return false;
        for (const ShownControl& c : j.Controls(shown.title))
          if (c.role == "table" && c.x >= shown.x && c.y >= shown.y && c.x + c.width <= shown.x + shown.width &&
              c.y + c.height <= shown.y + shown.height)
            list = c;
        return static_cast<bool>(list);
      },
      "", limit);
  return list;
}

// A click on the list's first row (the column headers above it are a line of text high, as is
// the row), and the program done with it.
inline void ClickFirstPrinter(Journey& j, const ShownControl& list) {
  constexpr int kLine = 21;
  j.Click(ShownWindow{}, list.x + list.width / 6, list.y + kLine + kLine / 2);
  j.WaitForQuiet();
}

// The desktop's print dialog over the program, once it shows (a window wider than 400 pixels that
// is none of `others`): empty when it does not come within the limit.
inline ShownWindow DesktopPrintDialog(Journey& j, const std::vector<ShownWindow>& others,
                                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  return j.WaitFor(
      [&](const ShownWindow& w) {
        for (const ShownWindow& other : others)
          if (w.id == other.id) return false;
        return w.width > 400;
      },
      limit);
}

// In the desktop's print dialog, where the print system offers no printer (CUPS_SERVER points at
// nothing): the list's one row, the desktop's file printer ("Print to File", PDF), chosen by a
// click, then Print (Return, the dialog's default button). True once the dialog has gone.
inline bool PrintToFileThere(Journey& j, const ShownWindow& dialog) {
  using namespace std::chrono_literals;
  // The dialog has asked the print system for its printers and filled its list.
  j.WaitForQuiet();
  const ShownControl list = PrinterList(j, dialog);
  if (!list) return false;
  ClickFirstPrinter(j, list);
  j.Screenshot("file_printer_chosen");
  j.Focus(dialog);
  j.Keys("Return");
  const bool gone = j.Until([&] { return !j.Refresh(dialog); }, "", 30s);
  j.WaitForQuiet();
  return gone;
}

}  // namespace dw::test
