// DrainWright ended by the desktop (SIGTERM) and by a crash (SIGKILL), with a project of the
// person's own: an unchanged project ends at once; a changed one is asked about by its name and
// saved to its file, or, with no one to answer, kept as an auto-save copy; after a crash the
// next start recovers the copy and Save writes the person's file, not the copy. Ended while a
// print is still being sent, the window stays until the print has gone, the edit kept at once. And an output
// that the installed support set can't serve (the analysis export, whose tool workbook is not
// shipped) says so and writes nothing.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "test_support/journey.h"
#include "test_support/own_print_scheduler.h"

#include "platform/registry/registry.h"

namespace ending_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
namespace reg = dw::platform::registry;

// The project: a calculated network of two routes and its longitudinal section data.
fs::path Fixture() { return fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx"; }

std::string Bytes(const fs::path& file) { return dw::test::ReadWholeFile(file); }

// The text as a project file of the Unicode form holds it (UTF-16, little-endian; the texts
// here are of the basic plane).
std::string Utf16(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned cp = static_cast<unsigned char>(utf8[i]);
    const int len = cp < 0x80 ? 1 : cp < 0xE0 ? 2 : 3;
    if (len > 1) cp &= 0xFF >> (len + 1);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    out += static_cast<char>(cp & 0xFF);
    out += static_cast<char>(cp >> 8);
  }
  return out;
}
bool Holds(const fs::path& file, const std::string& utf8) {
  return fs::exists(file) && Bytes(file).find(Utf16(utf8)) != std::string::npos;
}

// The program's settings key of this build ("Software\<maker>\<title>\<version>\Settings").
std::wstring SettingsKey() {
  std::string version = DW_VERSION_TEXT;
  return L"Software\\KELDMARROW\\DRAIN WRIGHT\\" + std::wstring(version.begin(), version.end()) + L"\\Settings";
}
// A number setting as a person's choice in Preferences leaves it, in the settings root of the
// run's user folder.
void ChooseSetting(const std::map<std::string, std::string>& userFolder, const wchar_t* name, uint32_t value) {
  dw::test::ScopedEnv root("DW_CONFIG_HOME", userFolder.at("DW_CONFIG_HOME"));
  reg::Key key = nullptr;
  ASSERT_EQ(reg::CreateKey(reg::CurrentUser(), SettingsKey(), reg::kAllAccess, key), reg::Status::Ok);
  const std::vector<uint8_t> bytes = reg::DwordBytes(value);
  EXPECT_EQ(reg::SetValue(key, name, reg::kTypeDword, bytes), reg::Status::Ok);
  reg::CloseKey(key);
}

// The files of the auto-save folder of the run's user folder that hold something (the claimed
// names start empty).
std::vector<fs::path> AutoSaveCopies(const std::map<std::string, std::string>& userFolder) {
  std::vector<fs::path> found;
  std::error_code ec;
  const fs::path folder = fs::path(userFolder.at("XDG_CACHE_HOME")) / "drainwright" / "autosave";
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.file_size() > 0) found.push_back(entry.path());
  return found;
}

// A message box over the main window: a top-level window smaller than it.
ShownWindow WaitForBox(Journey& j, std::chrono::milliseconds limit) {
  return j.WaitFor([](const ShownWindow& w) { return w.width < 900 && w.height < 700; }, limit);
}

// The box's text through its Ctrl+C, asked again while the box still shows and nothing came: a
// box that has only just been mapped may not take the keys yet.
std::string BoxText(Journey& j, const ShownWindow& box) {
  std::string text;
  for (int attempt = 0; attempt < 3 && text.empty() && j.Refresh(box); ++attempt) text = j.MessageBoxText(box);
  return text;
}

// Adds a web through New Web (the project tree's Insert on its root), named `name`.


}  // namespace ending_journey_test

namespace ending_journey_test {

// Names the project through its Property dialog (the project tree root's context menu): an
// edit a person makes, which the project file holds once saved.
void NameProject(Journey& j, const ShownWindow& main, const std::string& name) {
  j.Focus(main);
  // The root of the project tree (its first line).
  const dw::test::ShownControl tree = dw::test::ProjectViewTree(j, main);
  ASSERT_TRUE(tree);
  dw::test::ClickTree(j, dw::test::TreeItem(tree, 0), 3);
  j.Keys("Up Return");  // its last entry: Property...
  const ShownWindow dialog = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  ASSERT_TRUE(dialog) << "no property dialog; " << j.WindowTitles();
  j.Screenshot("property");
  // The project name's box, right of its label.
  const dw::test::ShownControl label = dw::test::outputs::ControlOf(j, dialog.title, j.Say("プロジェクト名：", "Project name:"), "label");
  ASSERT_TRUE(label);
  const dw::test::ShownControl box = dw::test::outputs::ControlRightOf(j, dialog.title, label);
  ASSERT_TRUE(box);
  j.Click(box);
  j.Keys("ctrl+a");
  j.Type(name);
  ASSERT_TRUE(dw::test::outputs::Press(j, dialog.title, "OK"));
  j.Until([&] { return !j.Refresh(dialog); }, "", 10s);
  j.Screenshot("named");
  ASSERT_FALSE(j.Refresh(dialog)) << "the property dialog stayed";
}

// A changed project: SIGTERM asks by the project's name, an auto-save copy kept while it asks;
// Yes saves to the project's file and the program ends at once. Saved, the project ends on
// SIGTERM without a question and its file is left as it is.
TEST(EndingJourney, SigtermAsksForAChangedProjectByNameAndEndsAtOnceForAnUnchangedOne) {
  const std::string name = "Eastside trunk 2";
  fs::path plan;
  std::map<std::string, std::string> folder;
  {
    Journey j("DrainWright", {}, Journey::English, "first");
    plan = j.Home() / "plan.hxx";
    ASSERT_TRUE(j.WaitForMainWindow()) << j.Stderr();
    fs::copy_file(Fixture(), plan);
    j.Signal(SIGTERM);
    ASSERT_TRUE(j.WaitForExit(10s)) << "the empty program did not end on SIGTERM; " << j.WindowTitles();
    EXPECT_TRUE(j.ExitedNormally());
    folder = j.SameUserFolder();

    Journey k("DrainWright", {plan.string()}, Journey::English, "changed", folder, Journey::AccessibilityBus);
    const ShownWindow main = k.WaitForMainWindow();
    ASSERT_TRUE(main) << k.Stderr();
    NameProject(k, main, name);
    k.Signal(SIGTERM);
    const ShownWindow box = WaitForBox(k, 10s);
    ASSERT_TRUE(box) << "no question 10 s after SIGTERM; alive: " << k.Alive() << "; " << k.WindowTitles();
    k.Screenshot("question");
    const std::string text = BoxText(k, box);
    EXPECT_NE(text.find("Save changes to " + name + "?"), std::string::npos) << text;
    // While it asks, the edit is already safe in an auto-save copy.
    const std::vector<fs::path> copies = AutoSaveCopies(folder);
    EXPECT_TRUE(std::any_of(copies.begin(), copies.end(), [&](const fs::path& f) { return Holds(f, name); }))
        << "no auto-save copy with the edit while the question shows";
    k.Focus(box);
    k.Keys("y");
    EXPECT_TRUE(k.WaitForExit(10s)) << "still running 10 s after Yes; " << k.WindowTitles();
    EXPECT_TRUE(k.ExitedNormally());
    EXPECT_TRUE(Holds(plan, name)) << "the project's file does not hold the new name";
    EXPECT_TRUE(AutoSaveCopies(folder).empty()) << "an auto-save copy stayed after the save";
  }
  const std::string saved = Bytes(plan);
  Journey again("DrainWright", {plan.string()}, Journey::English, "unchanged", folder);
  ASSERT_TRUE(again.WaitForMainWindow()) << again.Stderr();
  again.Signal(SIGTERM);
  EXPECT_TRUE(again.WaitForExit(10s)) << "an unchanged project did not end within 10 s; " << again.WindowTitles();
  again.Screenshot("after");
  EXPECT_TRUE(again.ExitedNormally());
  EXPECT_EQ(saved, Bytes(plan)) << "the unchanged project was written";
}

// Ended by the session while it asks to save (and again: no one answers), the program ends
// within seconds and keeps the edit as the one auto-save copy, which is returned.
fs::path EndUnansweredKeepingACopy(Journey& k, const std::map<std::string, std::string>& folder, const std::string& name) {
  k.Signal(SIGTERM);
  const ShownWindow box = WaitForBox(k, 10s);
  EXPECT_TRUE(box) << k.WindowTitles();
  if (!box) return {};
  EXPECT_NE(BoxText(k, box).find(name + " への変更を保存しますか?"), std::string::npos);
  k.Signal(SIGTERM);
  EXPECT_TRUE(k.WaitForExit(10s)) << "still running 10 s after the second SIGTERM; " << k.WindowTitles();
  const std::vector<fs::path> copies = AutoSaveCopies(folder);
  EXPECT_EQ(copies.size(), 1u);
  if (copies.size() != 1) return {};
  EXPECT_TRUE(Holds(copies[0], name)) << "the kept copy lacks the edit";
  return copies[0];
}

// The start after that end, with recovery chosen: its notice names the copy recovered beside
// itself (its name with ".hxx"); after Return, Ctrl+S writes the project's own file and the
// recovered copy goes.
void RecoverIntoTheProjectsFile(const std::map<std::string, std::string>& folder, const fs::path& copy,
                                const fs::path& plan, const std::string& name, const std::string& label) {
  Journey r("DrainWright", {}, Journey::Japanese, label, folder);
  const ShownWindow notice = WaitForBox(r, 180s);
  ASSERT_TRUE(notice) << r.WindowTitles() << r.Stderr();
  const std::string said = BoxText(r, notice);
  EXPECT_NE(said.find("前回は異常終了したようです。"), std::string::npos) << said;
  fs::path recovered = copy;
  recovered.replace_extension(".hxx");
  EXPECT_NE(said.find(recovered.string()), std::string::npos) << said;
  r.Focus(notice);
  r.Keys("Return");
  const ShownWindow recoveredMain = r.WaitForMainWindow(60s);
  ASSERT_TRUE(recoveredMain);
  r.Focus(recoveredMain);
  r.Keys("ctrl+s");
  r.Until([&] { return Holds(plan, name); }, "", 15s);
  r.Screenshot("saved");
  EXPECT_TRUE(Holds(plan, name)) << "Save did not write the project's own file; " << r.WindowTitles();
  EXPECT_FALSE(fs::exists(recovered)) << "the recovered copy stayed in the auto-save folder";
  r.Signal(SIGTERM);
  EXPECT_TRUE(r.WaitForExit(10s)) << r.WindowTitles();
  EXPECT_TRUE(r.ExitedNormally());
}

// With no one to answer the question (the session ends again), the program ends within seconds
// and keeps the edit as an auto-save copy; the person's file is untouched. With "Recover file
// in case of failure" chosen, the next start recovers the copy, and Save writes the project's
// own file and removes the copy.
TEST(EndingJourney, WithNoOneToAnswerTheEditIsKeptAndTheNextStartRecoversItIntoTheProjectsFile) {
  const std::string name = "東町幹線 第2期";
  Journey j("DrainWright", {}, Journey::Japanese, "empty");
  const fs::path plan = j.Home() / "plan.hxx";
  ASSERT_TRUE(j.WaitForMainWindow()) << j.Stderr();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(10s));
  fs::copy_file(Fixture(), plan);
  const std::string before = Bytes(plan);
  const std::map<std::string, std::string> folder = j.SameUserFolder();

  Journey k("DrainWright", {plan.string()}, Journey::Japanese, "unanswered", folder, Journey::AccessibilityBus);
  const ShownWindow main = k.WaitForMainWindow();
  ASSERT_TRUE(main) << k.Stderr();
  NameProject(k, main, name);
  const fs::path copy = EndUnansweredKeepingACopy(k, folder, name);
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(before, Bytes(plan)) << "the person's file was written without their answer";
  EXPECT_EQ("plan.hx$", copy.filename().string());

  // The person's choice in Preferences, between the runs.
  ChooseSetting(folder, L"Recovery Mode", 1);
  RecoverIntoTheProjectsFile(folder, copy, plan, name, "recovered");
}

// Killed while the person edits (no end of its own): the timer's auto-save copy holds the edit;
// the next start recovers it, and Save writes the project's file and removes the copy.
TEST(EndingJourney, KilledWhileEditingTheNextStartRecoversTheEditIntoTheProjectsFile) {
  const std::string name = "North branch (recovered)";
  Journey j("DrainWright", {}, Journey::English, "settings");
  const fs::path plan = j.Home() / "plan.hxx";
  ASSERT_TRUE(j.WaitForMainWindow()) << j.Stderr();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(10s));
  fs::copy_file(Fixture(), plan);
  const std::map<std::string, std::string> folder = j.SameUserFolder();
  // The person's choices: recovery on, an auto-save every minute.
  ChooseSetting(folder, L"Recovery Mode", 1);
  ChooseSetting(folder, L"Auto Save Interval", 1);

  {
    Journey k("DrainWright", {plan.string()}, Journey::English, "killed", folder, Journey::AccessibilityBus);
    const ShownWindow main = k.WaitForMainWindow();
    ASSERT_TRUE(main) << k.Stderr();
    NameProject(k, main, name);
    auto saved = [&] {
      const std::vector<fs::path> copies = AutoSaveCopies(folder);
      return std::any_of(copies.begin(), copies.end(), [&](const fs::path& f) { return Holds(f, name); });
    };
    k.Until(saved, "", 90s);
    ASSERT_TRUE(saved()) << "no auto-save copy with the edit within 90 s";
    k.Signal(SIGKILL);
    ASSERT_TRUE(k.WaitForExit(10s));
  }
  const std::string before = Bytes(plan);
  EXPECT_FALSE(Holds(plan, name));

  Journey r("DrainWright", {}, Journey::English, "restarted", folder);
  const ShownWindow notice = WaitForBox(r, 180s);
  ASSERT_TRUE(notice) << r.WindowTitles() << r.Stderr();
  const std::string said = BoxText(r, notice);
  EXPECT_NE(said.find("It seems that the previous abnormality was terminated."), std::string::npos) << said;
  r.Focus(notice);
  r.Keys("Return");
  const ShownWindow main = r.WaitForMainWindow(60s);
  ASSERT_TRUE(main);
  r.Focus(main);
  r.Keys("ctrl+s");
  r.Until([&] { return Holds(plan, name); }, "", 15s);
  r.Screenshot("saved");
  EXPECT_TRUE(Holds(plan, name)) << "Save did not write the project's own file";
  EXPECT_NE(before, Bytes(plan));
  const fs::path copy = fs::path(folder.at("XDG_CACHE_HOME")) / "drainwright" / "autosave" / "plan.hxx";
  EXPECT_FALSE(fs::exists(copy)) << "the recovered copy stayed in the auto-save folder";
  r.Signal(SIGTERM);
  EXPECT_TRUE(r.WaitForExit(10s)) << r.WindowTitles();
  EXPECT_TRUE(r.ExitedNormally());
}

// A project whose file name is 77 Japanese characters and ".hxx" (235 bytes, beyond what a
// hidden name of the whole name leaves room for): Ctrl+S saves it, the earlier file kept as its
// ".bak"; unanswered at the end, the edit is kept as an auto-save copy of a name the cache holds,
// and the next start recovers it into the project's own file.
TEST(EndingJourney, AProjectOfALongJapaneseNameSavesBacksUpAndIsRecovered) {
  std::string stem;
  for (int i = 0; i < 77; ++i) stem += i % 2 ? "幹" : "線";
  const std::string first = "長い名前の幹線 一回目";
  const std::string second = "長い名前の幹線 二回目";
  Journey j("DrainWright", {}, Journey::Japanese, "long-empty");
  const fs::path plan = j.Home() / (stem + ".hxx");
  ASSERT_EQ(235u, plan.filename().native().size());
  ASSERT_TRUE(j.WaitForMainWindow()) << j.Stderr();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(10s));
  fs::copy_file(Fixture(), plan);
  const std::string original = Bytes(plan);
  const std::map<std::string, std::string> folder = j.SameUserFolder();
  ChooseSetting(folder, L"Recovery Mode", 1);

  Journey k("DrainWright", {plan.string()}, Journey::Japanese, "long-named", folder, Journey::AccessibilityBus);
  const ShownWindow main = k.WaitForMainWindow();
  ASSERT_TRUE(main) << k.Stderr();
  NameProject(k, main, first);
  k.Focus(main);
  k.Keys("ctrl+s");
  k.Until([&] { return Holds(plan, first); }, "", 15s);
  k.Screenshot("saved");
  ASSERT_TRUE(Holds(plan, first)) << "Ctrl+S did not write the project; " << k.WindowTitles();
  const fs::path bak = j.Home() / (stem + ".bak");
  ASSERT_TRUE(fs::exists(bak)) << "no backup beside the project";
  EXPECT_EQ(original, Bytes(bak));
  // The second edit, left unanswered at the end.
  NameProject(k, main, second);
  const fs::path copy = EndUnansweredKeepingACopy(k, folder, second);
  ASSERT_FALSE(copy.empty());
  EXPECT_TRUE(Holds(plan, first));
  EXPECT_FALSE(Holds(plan, second));
  EXPECT_LE(copy.filename().native().size(), 255u);

  RecoverIntoTheProjectsFile(folder, copy, plan, second, "long-recovered");
  EXPECT_TRUE(Holds(bak, first)) << "the backup is not the file before the save";
}

// Every file below the folder, with its size.
std::map<std::string, uintmax_t> Listing(const fs::path& folder) {
  std::map<std::string, uintmax_t> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files[it->path().string()] = it->file_size(ec);
  return files;
}

// Export to Analysis Software (the ribbon's File > Runoff analysis; in the classic look the
// System menu, the item found by its label) in a user folder whose analysis tool workbook (the
// one the start copied from the shipped set) was deleted: the program says so before it asks for
// anything, and writes nothing.
TEST(EndingJourney, TheAnalysisExportWithoutItsToolWorkbookWritesNothing) {
  Journey j("DrainWright", {}, Journey::English, "fresh");
  const fs::path plan = j.Home() / "plan.hxx";
  ASSERT_TRUE(j.WaitForMainWindow()) << j.Stderr();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(10s));
  const fs::path tool = dw::test::FindFileBelow(j.Home(), "xr_swmmtool.xls");
  ASSERT_FALSE(tool.empty()) << "the start put no analysis tool workbook into the user folder";
  fs::remove(tool);
  fs::copy_file(Fixture(), plan);
  Journey k("DrainWright", {"-classic", plan.string()}, Journey::English, "export", j.SameUserFolder(),
            Journey::AccessibilityBus);
  const ShownWindow main = k.WaitForMainWindow();
  ASSERT_TRUE(main) << k.Stderr();
  const std::map<std::string, uintmax_t> before = Listing(j.Home());
  k.Focus(main);
  k.Keys("F10 Right Right Right Right Right Right Right Right Right");  // the System menu
  ASSERT_TRUE(dw::test::outputs::PressMenuItem(k, "Export to Analysis Software"));
  k.Focus(main);  // the pointer parked away from the toolbars (no tooltip of theirs)
  k.Screenshot("exported");
  // No file chooser or other dialog (the menu has closed).
  const ShownWindow asked = k.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 2s);
  EXPECT_FALSE(asked) << "a window opened: " << asked.title;
  EXPECT_EQ(before, Listing(j.Home())) << "the export wrote files without its tool workbook";
  EXPECT_TRUE(k.Alive());
}

// Ended by the session while a print is still being sent (the print scheduler holds it: it
// does not answer), with a changed project: the edit is kept as an auto-save copy at once, and
// the window is not closed from inside the print (no question while it sends: the close would
// take down the view the print draws); once the scheduler answers and the print has gone, the
// question asks by the project's name, and with no one to answer (the session ends again) the
// program ends normally, the copy kept for the next start.
TEST(EndingJourney, EndedDuringAPrintKeepsTheEditAtOnceAndClosesOnlyOnceThePrintHasGone) {
  const std::string name = "Sent at the end";
  const fs::path work = fs::path(DW_TEST_OUT) / "print_end";
  fs::remove_all(work);
  fs::create_directories(work);
  dw::test::OwnPrintScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  ASSERT_TRUE(cups.AddPageQueue("dwprinter", work / "cups/out/printer.out")) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");
  Journey j("DrainWright", {}, Journey::English, "fresh-print");
  const fs::path plan = j.Home() / "plan.hxx";
  ASSERT_TRUE(j.WaitForMainWindow()) << j.Stderr();
  j.Signal(SIGTERM);
  ASSERT_TRUE(j.WaitForExit(10s));
  fs::copy_file(Fixture(), plan);
  std::map<std::string, std::string> folder = j.SameUserFolder();
  std::map<std::string, std::string> environment = folder;
  environment["CUPS_SERVER"] = cups.Server();

  Journey k("DrainWright", {plan.string()}, Journey::English, "printing", environment, Journey::AccessibilityBus);
  ShownWindow main = k.WaitForMainWindow();
  ASSERT_TRUE(main) << k.Stderr();
  NameProject(k, main, name);
  // F7, then the view's Print... through the program's dialog; its OK once the scheduler holds.
  k.Focus(main);
  k.Keys("F7");
  k.WaitForQuiet();
  main = k.Largest();
  const int x = main.width * 3 / 5, y = main.height / 2;
  k.Click(main, x, y);
  k.Keys("Escape");
  k.WaitForQuiet();
  k.Click(main, x, y, 3);
  k.WaitForQuiet();
  ASSERT_TRUE(dw::test::outputs::PressMenuItem(k, "Print..."));
  const ShownWindow print = k.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
  ASSERT_TRUE(print) << "no print dialog; " << k.WindowTitles();
  ASSERT_TRUE(dw::test::outputs::ControlOf(k, print.title, "OK"));
  k.WaitForQuiet();
  ASSERT_TRUE(cups.Pause());
  ASSERT_TRUE(dw::test::outputs::Press(k, print.title, "OK"));
  ASSERT_TRUE(k.WaitUntilGone("Print", 30s)) << k.WindowTitles();
  k.Screenshot("printing");

  k.Signal(SIGTERM);
  const auto kept = [&] {
    const std::vector<fs::path> copies = AutoSaveCopies(folder);
    return std::any_of(copies.begin(), copies.end(), [&](const fs::path& f) { return Holds(f, name); });
  };
  EXPECT_TRUE(k.Until(kept, "the auto-save copy of the edit", 20s)) << "no copy kept while the print is sent";
  // No question and no close while the print is being sent.
  const ShownWindow early = WaitForBox(k, 3s);
  EXPECT_FALSE(early) << "the close asked while the print was still being sent: " << early.title;
  EXPECT_TRUE(k.Alive()) << k.Stderr();
  EXPECT_TRUE(k.Refresh(main)) << "the window went while the print was still being sent";

  // The scheduler answers: the print goes, then the close asks.
  ASSERT_TRUE(cups.Resume());
  EXPECT_TRUE(cups.WaitForCompletedJobs(1, 120s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  const ShownWindow box = WaitForBox(k, 60s);
  ASSERT_TRUE(box) << "no question once the print had gone; alive: " << k.Alive() << "; " << k.WindowTitles();
  k.Screenshot("question");
  EXPECT_NE(BoxText(k, box).find("Save changes to " + name + "?"), std::string::npos);
  k.Signal(SIGTERM);
  EXPECT_TRUE(k.WaitForExit(10s)) << "still running 10 s after the second SIGTERM; " << k.WindowTitles();
  EXPECT_TRUE(k.ExitedNormally()) << "wait status " << k.Status() << "\n" << k.Stderr();
  EXPECT_EQ(k.Stderr().find("Sanitizer"), std::string::npos) << k.Stderr();
  EXPECT_TRUE(kept()) << "the copy of the edit did not stay for the next start";
}

}  // namespace ending_journey_test
