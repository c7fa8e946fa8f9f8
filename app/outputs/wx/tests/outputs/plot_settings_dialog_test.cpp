// Plot settings (805) over a system setting file of the test: the messages for a missing and a
// read-only file, the boxes filled from the active plotter, a maker change, and the choice the
// command writes back as crudini reads it; and pictures of dialogs 805, 3389 and 823 in both
// languages.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/outputs/wx/layer_dialog.h"
#include "app/outputs/wx/page_dialog.h"
#include "app/outputs/wx/plot_settings_dialog.h"
#include "app/shell/model/app_command_rules.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "entities/format/hx_drawpendat.h"
#include "platform/ini/profile.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

// Runs the plot settings dialog against a scratch hxsys.ini and checks it from both ends: the
// boxes and numbers in the dialog, and the file as a separate program reads it. The fixture writes
// the file, scripts the message boxes and clears the profile cache around each test. Modal runs
// block inside RunPlotSettings, so their answers are queued with CallAfter beforehand and look for
// the open dialog themselves. The picture test checks only that each screenshot was saved, not
// what it shows.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace plot_settings_dialog_test {

namespace fs = std::filesystem;

// The language for the life of a scope, the previous one back after it.
class CPictureLanguage {
 public:
  // The member initialiser reads the old language before the body sets the new one; the destructor
  // depends on that order.
  explicit CPictureLanguage(dw::Language language) : m_previous(dw::GetUiLanguage()) { dw::SetUiLanguage(language); }
  ~CPictureLanguage() { dw::SetUiLanguage(m_previous); }
  // A copy would set the previous language back a second time, possibly in the middle of another
  // scope.
  CPictureLanguage(const CPictureLanguage&) = delete;
  CPictureLanguage& operator=(const CPictureLanguage&) = delete;

 private:
  dw::Language m_previous;
};

// Numbers in the file count from 1, box positions from 0: ActivePlotter=2,3 is Osprey with O-3
// Wide, at positions 1 and 2. The makers have different model counts (2 and 3), so a maker change
// shows in the size of the model box.
constexpr const char* kPlotters =
    "[Control]\r\nRegistMakers=2\r\nActivePlotter=2,3\r\n"
    "[PM1]\r\nName=Kestrel\r\nNum=2\r\nPL1=K-100,1,0.025\r\nPL2=K-200,1,0.025\r\n"
    "[PM2]\r\nName=Osprey\r\nNum=3\r\nPL1=O-1,1\r\nPL2=O-2,1\r\nPL3=O-3 Wide,2\r\n";

class PlotSettingsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    // The cache belongs to the process, so it could otherwise carry profile text over from an
    // earlier test.
    dw::platform::ini::ClearProfileCache();
  }
  void TearDown() override {
    dw::platform::ini::ClearProfileCache();
    // Destroyed dialogs go at idle time: none is left on the display for the next test.
    for (int i = 0; i < 250 && !wxTopLevelWindows.empty(); ++i) dw::test::Pump(20);
  }
  // Each call overwrites the same hxsys.ini, so the cache is cleared after the write; a later read
  // then sees the new text.
  std::wstring WritePlotters(const std::string& text = kPlotters) {
    dw::test::WriteWholeFile(folder / "hxsys.ini", text);
    dw::platform::ini::ClearProfileCache();
    return dw::TextFromPath(folder / "hxsys.ini");
  }
  // Reads a key of [Control] in a process of its own, so the answer comes from the file on disk
  // and not from this program's cache. The line end is stripped ("1,3\n" gives "1,3"), and a
  // failed command returns a text that shows up in the failing comparison.
  std::string Crudini(const char* key) {
    const fs::path out = folder / "crudini.txt";
    const std::string command = "crudini --get '" + (folder / "hxsys.ini").string() + "' Control " + key + " > '" +
                                out.string() + "'";
    if (std::system(command.c_str()) != 0) return "(crudini failed)";
    std::string text = dw::test::ReadWholeFile(out);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  dw::test::ScopedConfigHome home;
  fs::path folder;
  dw::CScriptedUserInterface ui;
  // Declared after ui because it refers to it: members are destroyed in reverse order, so the
  // scope ends while ui still exists.
  dw::CUserInterfaceScope uiScope{ui};
};

// Gives null while no such dialog is on display, which the queued scripts take as "try again
// later". Hidden dialogs still in the toolkit's list are passed over.
CDlgProfileDataSet* ShownPlotDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<CDlgProfileDataSet*>(window); dialog && dialog->IsShown()) return dialog;
  return nullptr;
}

TEST_F(PlotSettingsWindow, MissingAndReadOnlyFilesAreToldAndNothingIsShown) {
  dw::test::CEnglishScope english;
  CPlotSettingsDialogPort port;
  const std::wstring missing = dw::TextFromPath(folder / "none.ini");
  EXPECT_FALSE(dw::shell::RunPlotSettings(port, missing));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"File (" + missing + L") does not exist.");
  const std::wstring path = WritePlotters();
  // Replaces the whole mode, so no write bit is left for anyone.
  fs::permissions(dw::PathFromText(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(dw::shell::RunPlotSettings(port, path));
  ASSERT_EQ(ui.shownMessages.size(), 2u);
  EXPECT_EQ(ui.shownMessages[1].text, L"File (" + path + L") is read-only. Please clear read-only.");
  // Adds to the mode instead of replacing it: the file stays readable, and the next WritePlotters
  // can overwrite it.
  fs::permissions(dw::PathFromText(path), fs::perms::owner_write, fs::perm_options::add);
  // A list without makers keeps the dialog closed without a word.
  EXPECT_FALSE(dw::shell::RunPlotSettings(port, WritePlotters("[Control]\nRegistMakers=0\nActivePlotter=1,1\n")));
  // Still the two messages from before, so the list without makers added none.
  EXPECT_EQ(ui.shownMessages.size(), 2u);
  EXPECT_EQ(ShownPlotDialog(), nullptr);
}

TEST_F(PlotSettingsWindow, TheActivePlotterIsSelectedAndAMakerChangeResetsTheModelBox) {
  dw::test::CEnglishScope english;
  CDlgProfileDataSet dialog;
  ASSERT_TRUE(dialog.ReadPlotterMakers(WritePlotters()));
  dialog.Show();
  dw::test::Pump(100);
  EXPECT_EQ(dialog.MakerBox()->GetCount(), 2u);
  EXPECT_EQ(dialog.MakerBox()->GetSelection(), 1);
  ASSERT_EQ(dialog.ModelBox()->GetCount(), 3u);
  EXPECT_EQ(dialog.ModelBox()->GetSelection(), 2);
  EXPECT_EQ(dialog.ModelBox()->GetString(2), wxT("O-3 Wide"));
  // Position 0 is maker 1, whose two models replace the three of maker 2.
  dialog.OnMakerChosen(0);
  EXPECT_EQ(dialog.ModelBox()->GetCount(), 2u);
  EXPECT_EQ(dialog.ModelBox()->GetSelection(), 0);
  EXPECT_EQ(dialog.GetActiveMaker(), 1);
  EXPECT_EQ(dialog.GetActiveModel(), 3) << "the model number stays until a model is picked";
  // Position 1 becomes model number 2; only this call replaces the 3 read from the file.
  dialog.OnModelChosen(1);
  EXPECT_EQ(dialog.GetActiveModel(), 2);
  dialog.Destroy();
}

TEST_F(PlotSettingsWindow, OkWritesTheChoiceAsMakerCommaModel) {
  dw::test::CEnglishScope english;
  const std::wstring path = WritePlotters();
  CPlotSettingsDialogPort port;
  // A named std::function, captured by reference, so that the lambda can queue itself again.
  std::function<void()> pickAndOk = [&] {
    CDlgProfileDataSet* dialog = ShownPlotDialog();
    if (!dialog) {
      // The dialog may not be up yet when the call runs, so it tries again on a later turn of the
      // event loop.
      wxTheApp->CallAfter(pickAndOk);
      return;
    }
    dialog->OnMakerChosen(0);
    dialog->EndModal(wxID_OK);
  };
  wxTheApp->CallAfter(pickAndOk);
  ASSERT_TRUE(dw::shell::RunPlotSettings(port, path));
  // Maker 1 with the model number held from the file (kept as it has always been).
  EXPECT_EQ(Crudini("ActivePlotter"), "1,3");
  // The write must leave the section's other key as it was.
  EXPECT_EQ(Crudini("RegistMakers"), "2");

  std::function<void()> cancel = [&] {
    if (CDlgProfileDataSet* dialog = ShownPlotDialog()) dialog->EndModal(wxID_CANCEL);
    else wxTheApp->CallAfter(cancel);
  };
  // Queued before the call, as RunPlotSettings returns only once the dialog has ended.
  wxTheApp->CallAfter(cancel);
  EXPECT_FALSE(dw::shell::RunPlotSettings(port, path));
  EXPECT_EQ(Crudini("ActivePlotter"), "1,3");
}

// Pictures of the three dialogs in both languages, for the eye.
TEST_F(PlotSettingsWindow, DialogPicturesInBothLanguages) {
  const std::wstring path = WritePlotters();
  // Owns the pens while the dialog gets plain pointers. Growth of this vector moves the
  // unique_ptrs, not the pens, so the pointers stay valid.
  std::vector<std::unique_ptr<CHxDrawpendat>> owned;
  std::vector<CHxDrawpendat*> pens;
  for (int32_t type = 1; type <= 92; ++type) {
    auto pen = std::make_unique<CHxDrawpendat>();
    pen->SetDpdtype(type);
    // Types 1 to 19 share one layer and 20 to 92 the other, each with a single layer colour.
    pen->SetDplayerdxf(type < 20 ? L"SEWER" : L"TEXT");
    pen->SetDplcolorlayer(type < 20 ? 3 : 7);
    // Cycles through 1 to 5: type 4 gives 5, type 5 gives 1.
    pen->SetDpltypedxf(1 + type % 5);
    pen->SetDplcolordxf(type % 3 == 0 ? 256 : type);
    owned.push_back(std::move(pen));
    pens.push_back(owned.back().get());
  }
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the dialogs are built and undone at the end of each round.
    CPictureLanguage scope(language);
    const std::string suffix = language == dw::Language::Japanese ? "ja" : "en";
    {
      CDlgProfileDataSet dialog;
      ASSERT_TRUE(dialog.ReadPlotterMakers(path));
      dialog.Show();
      EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "plot_settings_805_" + suffix).empty());
      dialog.Destroy();
    }
    {
      CDlgLayer dialog(nullptr, pens, dw::CAttributeMap());
      dialog.Show();
      EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "layer_settings_3389_" + suffix).empty());
      dialog.Destroy();
    }
    {
      CDlgProfilePageLayout dialog(nullptr, 2, 1, 4);
      dialog.Show();
      EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "page_choice_823_" + suffix).empty());
      dialog.Destroy();
    }
    // Gives the round's destroyed dialogs time to go before the next language starts.
    dw::test::Pump(50);
  }
}

}  // namespace plot_settings_dialog_test
