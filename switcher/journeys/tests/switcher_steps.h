#pragma once
// Steps of the data manager's journeys: its wizard's buttons and fields, and its log saved
// through View > Output Log. Read after test_support/journey.h.
#include <chrono>
#include <filesystem>
#include <string>

namespace dw::test::switcher_steps {

// The wizard's controls are found on the accessibility bus by what they are (the journeys start
// the program with Journey::AccessibilityBus): its buttons and check boxes by their labels, a
// field by the label beside it, the page's first field as the topmost one. The wizard's window
// carries no name: its controls are looked for in every window of the program.

// The wizard's Next, or Finish on the last page.
inline void Next(Journey& j) {
  const std::string next = j.Say("次へ(N) >", "Next >");
  const std::string finish = j.Say("完了(F)", "Finish");
  dw::test::ShownControl button;
  j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls())
          if (c.role == "push button" && (c.name == next || c.name == finish)) {
            button = c;
            return true;
          }
        return false;
      },
      "the wizard's Next or Finish", std::chrono::seconds(30));
  if (button) j.Click(button);
  j.WaitForQuiet();
}

// A check box of the page, by its label, clicked.
inline void Tick(Journey& j, const char* japanese, const char* english) {
  j.ClickControl("check box", j.Say(japanese, english), "", std::chrono::seconds(30));
  j.WaitForQuiet();
}
// The page's "Web" check box.
inline void TickWeb(Journey& j) { Tick(j, "管網", "Web"); }

// The field clicked, what it holds replaced by the text (a later run of the wizard starts with
// what the last one was given).
inline void Fill(Journey& j, const dw::test::ShownControl& field, const std::string& text) {
  if (!field) {
    ADD_FAILURE() << "no such field in the wizard; windows: " << j.WindowTitles();
    return;
  }
  j.Click(field);
  j.Keys("ctrl+a");
  j.Paste(text);
}

// Whether a control stands in the wizard (titled with its command), not in the main window.
inline bool InWizard(Journey& j, const dw::test::ShownControl& c) {
  return c.window == j.Say("データ読込", "Read data") || c.window == j.Say("データ書出", "Export data");
}

// The page's first field (the topmost text field of the wizard).
inline dw::test::ShownControl FirstField(Journey& j) {
  dw::test::ShownControl first;
  j.Until(
      [&] {
        first = {};
        for (const dw::test::ShownControl& c : j.Controls())
          if (c.role == "text" && InWizard(j, c) && (!first || c.y < first.y)) first = c;
        return static_cast<bool>(first);
      },
      "", std::chrono::seconds(30));
  return first;
}
inline void FillFirstField(Journey& j, const std::string& text) { Fill(j, FirstField(j), text); }
// The web file's field ("Web:").
inline void FillWebField(Journey& j, const std::string& text) {
  Fill(j, j.WaitForField(j.Say("管網:", "Web:"), "", std::chrono::seconds(30)), text);
}

// Row `row` (0 first) of the page's list of webs, clicked: the list's cells are not on the bus,
// so the row is found from the list's own place (its rows 20 pixels high).
inline void ClickWebRow(Journey& j, int row) {
  const dw::test::ShownControl list = j.WaitForControl("table", "", "", std::chrono::seconds(30));
  if (!list) {
    ADD_FAILURE() << "no list of webs; windows: " << j.WindowTitles();
    return;
  }
  dw::test::ShownWindow screen;
  j.Click(screen, list.x + 18, list.y + 9 + 20 * row);
}

// Read data's first page: its list of file types (the page's one combo box) clicked open.
inline void OpenFileTypes(Journey& j) {
  dw::test::ShownControl types;
  j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls())
          if (c.role == "combo box" && InWizard(j, c)) {
            types = c;
            return true;
          }
        return false;
      },
      "the wizard's list of file types", std::chrono::seconds(30));
  if (types) j.Click(types);
  j.WaitForQuiet();
}

// Read data's first page: "CSV File", the first entry of the import's file types, chosen in its
// list (the shipped option file offers the municipal ledger as well, and the list opens on it).
inline void ChooseKeyedCsv(Journey& j) {
  OpenFileTypes(j);
  j.Keys("Up Up Return");
  j.WaitForQuiet();
}

// Waits until only the main window stands (the wizard and what it opened have gone).
inline bool WizardGone(Journey& j, std::chrono::seconds limit) { return j.WaitForWindowCount(1, limit); }

// View > Output Log into the file, read back from code page 932.
inline std::string SavedLog(Journey& j, const ShownWindow& main, const std::filesystem::path& file) {
  using namespace std::chrono_literals;
  j.Focus(main);
  j.Keys("alt+v");
  j.Keys("l");
  const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  if (!chooser) return "(no save dialog; " + j.WindowTitles() + ")";
  // A save dialog opens with its name field focused once it has filled.
  j.WaitForQuiet();
  j.Focus(chooser);
  j.Keys("ctrl+a");
  j.Paste(file.string());
  j.Keys("Return");
  j.WaitForFileWritten(file, std::filesystem::file_time_type::min(), 20s);
  WizardGone(j, 10s);
  return Journey::Run("iconv -f CP932 -t UTF-8 '" + file.string() + "'");
}

// How often the part stands in the text.
inline size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The log's lines of an import that went through, in the program's language.
inline const char* ImportStarted(const Journey& j) {
  return j.Say("=== インポートを開始します。 ===", "=== Start the import. ===");
}
inline const char* ImportCompleted(const Journey& j) {
  return j.Say("=== インポートが正常に終了しました。 ===", "=== Import was completed successfully. ===");
}

}  // namespace dw::test::switcher_steps
