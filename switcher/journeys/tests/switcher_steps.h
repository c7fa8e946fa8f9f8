#pragma once
// Steps of the data manager's journeys: its wizard's buttons and fields, and its log saved
// through View > Output Log. Read after test_support/journey.h.
#include <chrono>
#include <filesystem>
#include <string>

namespace dw::test::switcher_steps {

// The wizard's Next (Finish on the last page); it stands centred on the 1280x1024 screen.
inline void Next(Journey& j, const ShownWindow& main) {
  j.Click(main, 782, 786);
  j.WaitForQuiet();
}

// A wizard field clicked, what it holds replaced by the text (a later run of the wizard starts
// with what the last one was given).
inline void Fill(Journey& j, const ShownWindow& main, int x, int y, const std::string& text) {
  j.Click(main, x, y);
  j.Keys("ctrl+a");
  j.Paste(text);
}

// Read data's first page: "CSV File", the first entry of the import's file types, chosen in its
// list (the shipped option file offers the municipal ledger as well, and the list opens on it).
inline void ChooseKeyedCsv(Journey& j, const ShownWindow& main) {
  j.Click(main, 600, 268);
  j.WaitForQuiet();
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
