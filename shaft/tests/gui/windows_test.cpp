// The manhole editor's windows in this process: the frame over a catalogue in Japanese and
// English with no heading cut, a failed Open that leaves the grid over the new catalogue, and
// the cursor direction kept across New.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "platform/text/codepage.h"
#include "shaft/main_frame.h"
#include "shaft/pane_calc_dlg.h"
#include "shaft/model/mh_cug.h"
#include "shaft/model/shaft_startup.h"
#include "test_support/config_home.h"
#include "test_support/scripted_path_chooser.h"
#include "widgets/app/catalogue_file_settings.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/catalogue_frame_test.h"
#include "widgets/tests/gui_harness.h"

// Runs the manhole editor's frame and dialogs inside the test process. Open builds a document, its
// startup settings and a frame, adds three manholes to a new catalogue's one, then saves and
// reopens it, so a frame test starts with four rows read from a file. Tests drive the frame
// through its own methods or a menu event and check the grid, the document and the messages a
// scripted user interface recorded. The dialog tests need no Open: they set the language and
// construct the dialog directly.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace sh = dw::shaft;
using dw::test::Pump;

struct ShaftWindows : dw::test::CatalogueFrameTest<sh::CDwshaftDoc, CMainFrame> {
  void Open(dw::Language language) {
    // The language is set before the document and the frame exist, so any text they take while
    // being built is already in it.
    dw::SetUiLanguage(language);
    doc = std::make_unique<sh::CDwshaftDoc>(sh::ShaftAppInfo{L"dwshaft", L"19.0.0N", L"Drain Wright", L"19.0.0", 13},
                                            gpObDefManager);
    startup = std::make_unique<dw::CCatalogueStartup>(sh::kShaftCompany, sh::kShaftProduct, sh::ShaftStartupTexts());
    startup->windowRect = {0, 0, 1100, 560};
    startup->supportFolder = dw::FromWx(wxString(DW_SUPPORT_SOURCE));
    startup->defaultFile = startup->supportFolder + L"/zudata_default.txt";
    frame = new CMainFrame(*doc, *startup, recent);
    ASSERT_TRUE(frame->NewDocument());
    // The new catalogue already holds the manhole of order 1, so the loop adds orders 2 to 4. The
    // heights come out as 1.5, 1.8 and 2.1.
    for (int i = 2; i <= 4; ++i) {
      sh::CMhManhole m = doc->GetDefaultManhole();
      m.SetMhcode(L"No." + std::to_wstring(i));
      m.SetMhname(language == dw::Language::Japanese ? L"組立マンホール" : L"Precast manhole");
      m.mhheight = 0.9 + i * 0.3;
      ASSERT_TRUE(doc->CreateManholeRecord(i, m, true));
    }
    // Shown again over the catalogue as it stands, as after Open.
    const std::wstring path = dw::TextFromPath(fs::path(DW_TEST_OUT) / "shown.hxm");
    fs::create_directories(DW_TEST_OUT);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    ASSERT_TRUE(frame->OpenDocumentFile(path));
    frame->Show();
    Pump(100);
  }
};

TEST_F(ShaftWindows, TheFrameShowsTheCatalogueInBothLanguagesWithNoHeadingCut) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language);
    sh::MyCug* grid = frame->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetNumberCols(), 32);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    // QuickGetText takes the column first, then the row, both from 0: column 1 is the code and row
    // 3 the fourth manhole.
    EXPECT_EQ(grid->QuickGetText(1, 3), L"No.4");
    const std::string suffix = language == dw::Language::Japanese ? "ja" : "en";
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "shaft_main_window_" + suffix).empty());
    wxGrid* shown = frame->GetGridWindow()->GetGrid();
    wxClientDC dc(shown);
    // The headings have to be measured in the font they are drawn with; a fresh device context
    // does not start with the grid's label font.
    dc.SetFont(shown->GetLabelFont());
    // The 4 is a margin in pixels: a heading 60 wide needs a column of at least 64.
    for (int col = 0; col < grid->GetNumberCols(); ++col)
      EXPECT_LE(dc.GetTextExtent(shown->GetColLabelValue(col)).x + 4, shown->GetColSize(col))
          << suffix << " " << shown->GetColLabelValue(col).utf8_string();
    // Destroy only schedules a top-level window's deletion, and Pump lets it happen. It has to be
    // done before the next round, because Open replaces the document and the startup settings that
    // this frame was given.
    frame->Destroy();
    frame = nullptr;
    Pump();
  }
}

TEST_F(ShaftWindows, AFailedOpenShowsTheNewCatalogueAndTheCursorDirectionOutlivesNew) {
  Open(dw::Language::English);
  // Four rows first, so that the single row after the failed Open can only be that of the new
  // catalogue.
  ASSERT_EQ(frame->GetGrid()->GetNumberRows(), 4);
  EXPECT_FALSE(frame->OpenDocumentFile(dw::TextFromPath(fs::path(DW_TEST_OUT) / "missing.hxm")));
  EXPECT_EQ(frame->GetGrid()->GetNumberRows(), 1);
  EXPECT_EQ(doc->GetTitle(), L"New");
  EXPECT_EQ(frame->GetTitle(), "New - dwshaft");

  EXPECT_EQ(frame->GetMenuBar()->FindItem(CMainFrame::ID_IMPORT)->GetHelp(), "Import from Manhole file");
  EXPECT_EQ(frame->GetToolBar()->GetToolShortHelp(CMainFrame::ID_DUPLICATE_CHECK), "Duplicate checking Manhole code");

  // ProcessWindowEvent runs the handler before it returns, so the result can be checked at once.
  // The direction has to reach both the frame and the grid.
  wxCommandEvent down(wxEVT_MENU, CMainFrame::ID_MOVE_DOWN);
  frame->ProcessWindowEvent(down);
  EXPECT_EQ(frame->GetCursorMove(), 3);
  EXPECT_EQ(frame->GetGrid()->GetEnterDirection(), 3);
  ASSERT_TRUE(frame->NewDocument());
  EXPECT_EQ(frame->GetGrid()->GetEnterDirection(), 3);
}

TEST_F(ShaftWindows, ImportAppendsRowsAfterTheGridsAndAPipeSectionCatalogueIsRefused) {
  Open(dw::Language::English);
  // The file imported is the catalogue on show, so its four manholes come in a second time: 4 + 4
  // = 8 rows. Row 5 is then the second imported one, No.2, and row 7 has been numbered on to order
  // 8.
  const std::wstring own = doc->GetPathName();
  ASSERT_TRUE(frame->ImportFile(own));
  sh::MyCug* grid = frame->GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 8);
  EXPECT_EQ(grid->QuickGetText(1, 5), L"No.2");
  EXPECT_EQ(grid->QuickGetText(0, 7), L"8");
  EXPECT_TRUE(doc->IsModified());

  // A pipe-section catalogue: the intention message, no rows added.
  CFileProfile profile = doc->GetStore()->GetProfileObject();
  // The profile is a copy, so it takes effect only once it is set back. Saving does not object to
  // the foreign intention; importing does.
  profile.SetIntention(12);
  doc->GetStore()->SetProfileObject(profile);
  const std::wstring other = dw::TextFromPath(fs::path(DW_TEST_OUT) / "other.hxs");
  ASSERT_TRUE(doc->OnSaveDocument(other));
  dw::CScriptedUserInterface ui;
  // Installed before the import so that its message is recorded rather than shown. Declared after
  // ui, it is also destroyed before it.
  dw::CUserInterfaceScope scope(ui);
  EXPECT_FALSE(frame->ImportFile(other));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"It is not a file of dwshaft Ver 19.0.0N dwshaft");
  EXPECT_EQ(grid->GetNumberRows(), 8);
}

TEST_F(ShaftWindows, TheInfiltrationCalculatorOfAStreetInletInBothLanguages) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    CPaneCalcDlg dialog(nullptr);
    dialog.Show();
    auto* w = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPaneCalcDlg::IDC_W));
    auto* l = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPaneCalcDlg::IDC_L));
    auto* k = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPaneCalcDlg::IDC_K));
    ASSERT_TRUE(w && l && k);
    // The dialog opens on type 0, which uses D alone; type 4 swaps that for W and L.
    EXPECT_FALSE(w->IsEnabled());
    dialog.OnTypeChanged(4);
    EXPECT_TRUE(w->IsEnabled() && l->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(CPaneCalcDlg::IDC_D)->IsEnabled());
    // ChangeValue sends no text event, so the numbers stay in the boxes until OnCalculate reads
    // them into the form.
    w->ChangeValue("1");
    l->ChangeValue("2");
    dialog.OnCalculate();
    EXPECT_NEAR(dialog.GetK(), 24.392, 1e-9);
    EXPECT_EQ(k->GetValue(), "24.392");
    Pump(100);
    // The streamed text is evaluated only when the check fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(ClippedControls(&dialog).empty()) << dw::platform::text::ToUtf8(ClippedControls(&dialog).front());
    const std::string suffix = language == dw::Language::Japanese ? "ja" : "en";
    EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "shaft_infiltration_152_type4_" + suffix).empty());
    // A K typed by hand is the answer on OK; a box that is no number keeps the dialog open.
    k->ChangeValue("0.75");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetK(), 0.75);
    // K still holds a valid 0.75, so it is the L box alone that makes the transfer fail.
    l->ChangeValue("two");
    EXPECT_FALSE(dialog.TransferDataFromWindow());
    dialog.Hide();
  }
}

TEST_F(ShaftWindows, FileSettingsInBothLanguagesAndTheDefaultFileMovedOnlyOnYes) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    // Nothing is browsed in this loop; the two paths only fill the boxes for the clipping check
    // and the screenshot.
    dw::CCatalogueFileSettings dialog(nullptr, ShaftFileSettingsTexts(), kShaftDefaultFileEdit, L"/opt/support",
                                      L"/opt/support/zudata_default.txt");
    ASSERT_NE(dialog.FindWindow(kShaftDefaultFileEdit), nullptr);
    dialog.Show();
    Pump(100);
    EXPECT_TRUE(ClippedControls(&dialog).empty()) << dw::platform::text::ToUtf8(ClippedControls(&dialog).front());
    const std::string suffix = language == dw::Language::Japanese ? "ja" : "en";
    EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "shaft_file_settings_247_" + suffix).empty());
    dialog.Hide();
  }
  dw::SetUiLanguage(dw::Language::English);
  const fs::path dir = fs::path(DW_TEST_OUT) / "opt";
  // Clears what an earlier run left. No default file is ever created in these folders, so the
  // dialog's answers below rest on paths alone.
  fs::remove_all(dir);
  fs::create_directories(dir / "old");
  fs::create_directories(dir / "new");
  const std::wstring old = dw::TextFromPath(dir / "old");
  const std::wstring file = dw::TextFromPath(dir / "old" / "zudata_default.txt");
  // Hands out the queued folders one by one; an empty queue answers false, as a cancelled chooser
  // would.
  struct FolderChooser : dw::test::CScriptedPathChooser {
    bool ChooseFolder(const std::wstring&, const std::wstring&, std::wstring& chosen) override {
      if (answers.empty()) return false;
      chosen = answers.front();
      answers.pop_front();
      return true;
    }
  } chooser;
  dw::SetPathChooser(&chooser);
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  dw::CCatalogueFileSettings dialog(nullptr, ShaftFileSettingsTexts(), kShaftDefaultFileEdit, old, file);
  chooser.answers = {dw::TextFromPath(dir / "new")};
  // After No the support folder moves to "new" while the default file stays in "old".
  ui.messageAnswers = {dw::MsgResult::No};
  dialog.OnBrowseSupportFolder();
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Update the file on this support folder?");
  EXPECT_EQ(dialog.GetDefaultFile(), file);
  EXPECT_EQ(dialog.GetSupportFolder(), dw::TextFromPath(dir / "new"));
  // The default file never left "old", so its path is the same here whatever the answer does. The
  // step brings folder and file together again, so that the last Yes has a file to move.
  chooser.answers = {dw::TextFromPath(dir / "old")};
  ui.messageAnswers = {dw::MsgResult::Yes};
  dialog.OnBrowseSupportFolder();
  EXPECT_EQ(dialog.GetDefaultFile(), dw::TextFromPath(dir / "old" / "zudata_default.txt"));
  chooser.answers = {dw::TextFromPath(dir / "new")};
  ui.messageAnswers = {dw::MsgResult::Yes};
  dialog.OnBrowseSupportFolder();
  EXPECT_EQ(dialog.GetDefaultFile(), dw::TextFromPath(dir / "new" / "zudata_default.txt"));
  // The chooser is a local object, so the global pointer to it is taken back before it goes out of
  // scope.
  dw::SetPathChooser(nullptr);
}

}  // namespace
