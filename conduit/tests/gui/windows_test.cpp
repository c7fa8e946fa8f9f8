// The pipe-section editor's windows in this process: the frame over a catalogue with a pipe tab
// and a culvert tab in Japanese and English, File Settings (247) with its browse rules, and a
// copied cell on the desktop's clipboard as an outside reader sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "conduit/main_frame.h"
#include "conduit/model/conduit_startup.h"
#include "conduit/model/my_cug.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "platform/text/codepage.h"
#include "test_support/config_home.h"
#include "test_support/scripted_path_chooser.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/catalogue_frame_test.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace cd = dw::conduit;
using dw::test::Pump;

// Tests call Open themselves, because the language has to be known before the frame is built. The
// frame receives references to the document and the startup data, and Open replaces both, so an
// earlier frame must be destroyed before Open is called again.
struct ConduitWindows : dw::test::CatalogueFrameTest<cd::CDwconduitDoc, CMainFrame> {
  // The frame over a new catalogue with a closed-box class and a few sizes on both tabs.
  void Open(dw::Language language) {
    dw::SetUiLanguage(language);
    doc = std::make_unique<cd::CDwconduitDoc>(
        cd::CatalogueAppInfo{L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12}, gpObDefManager);
    startup = std::make_unique<dw::CCatalogueStartup>(cd::kConduitCompany, cd::kConduitProduct,
                                                       cd::ConduitStartupTexts());
    startup->windowRect = {0, 0, 1100, 560};
    startup->supportFolder = dw::FromWx(wxString(DW_SUPPORT_SOURCE));
    // The default file lies inside the support folder; File Settings is later opened with this
    // pair.
    startup->defaultFile = startup->supportFolder + L"/zudata_default.txt";
    ASSERT_TRUE(doc->OnNewDocument());
    CQcSection box = doc->GetDefaultSection();
    box.SetType(kQcShapeCBox);
    box.SetSekeyword(L"BOX");
    // Order 2 puts the class behind H, which has order 1, and so makes it the second tab.
    ASSERT_TRUE(doc->CreateSectionRecord(2, box, true));
    // The counter serves as order, name and size: BOX1000, BOX2000 and BOX3000 are 1, 2 and 3 wide
    // and high. The third is the one looked up at row index 2 below.
    for (int i = 1; i <= 3; ++i) {
      CQcCBox row;
      doc->LoadCboxDefaults(row);
      // A row belongs to its class by keyword, so this must be the keyword given to the class
      // above.
      row.SetSectionkey(L"BOX");
      row.SetName(L"BOX" + std::to_wstring(i * 1000));
      row.SetWidth(i);
      row.SetHeight(i);
      ASSERT_TRUE(doc->CreateCboxRecord(i, row));
    }
    // Created after the records, so that the grid is built from the complete catalogue. A plain
    // new is right for a wxWidgets frame: it is ended with Destroy, which deletes it, so no smart
    // pointer may own it.
    frame = new CMainFrame(*doc, *startup, recent);
    frame->NewDocumentShown();
    frame->Show();
    Pump(100);
  }
};

TEST_F(ConduitWindows, TheFrameShowsAPipeTabAndACulvertTabInBothLanguages) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language);
    cd::CMyCug* grid = frame->GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetNumberTabs(), 2);
    EXPECT_EQ(grid->GetTabLabel(0), L"H");
    EXPECT_EQ(grid->GetTabLabel(1), L"BOX");
    EXPECT_EQ(grid->GetNumberCols(), 24);
    const std::string suffix = language == dw::Language::Japanese ? "ja" : "en";
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "conduit_pipe_tab_" + suffix).empty());
    // The tab is changed on the grid, then the grid's window is told and the events run. Column
    // counts, picture and heading widths below all belong to the culvert tab from here on.
    grid->SetCurrentTab(1);
    frame->GetGridWindow()->TabsChanged();
    Pump(100);
    EXPECT_EQ(grid->GetNumberCols(), 33);
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->QuickGetText(1, 2), L"BOX3000");
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "conduit_culvert_tab_" + suffix).empty());
    // No heading is cut: each fits its column as the grid draws it.
    wxGrid* shown = frame->GetGridWindow()->GetGrid();
    wxClientDC dc(shown);
    // Text widths depend on the font, so the device context must use the label font for the
    // measured headings to match the drawn ones. With the margin of 4, a heading 60 pixels wide
    // needs a column of at least 64.
    dc.SetFont(shown->GetLabelFont());
    for (int col = 0; col < grid->GetNumberCols(); ++col)
      EXPECT_LE(dc.GetTextExtent(shown->GetColLabelValue(col)).x + 4, shown->GetColSize(col))
          << suffix << " " << shown->GetColLabelValue(col).utf8_string();

    dw::CCatalogueFileSettings dialog(nullptr, ConduitFileSettingsTexts(), kConduitDefaultFileEdit, startup->supportFolder,
                                      startup->defaultFile);
    dialog.Show();
    Pump(100);
    // The second call runs only when the check has failed, so front() then has an element to
    // return.
    EXPECT_TRUE(ClippedControls(&dialog).empty()) << dw::platform::text::ToUtf8(ClippedControls(&dialog).front());
    EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "conduit_file_settings_247_" + suffix).empty());
    dialog.Hide();
    // Destroy only schedules the deletion of a top-level window. The pointer is cleared because it
    // would soon dangle, and Pump lets the deletion happen before the next Open replaces the
    // document beneath the frame.
    frame->Destroy();
    frame = nullptr;
    Pump();
  }
}

TEST_F(ConduitWindows, FileSettingsMovesTheDefaultFileOnlyIntoAnotherFolderAndOnYes) {
  dw::SetUiLanguage(dw::Language::English);
  const fs::path dir = fs::path(DW_TEST_OUT) / "opt";
  // Leftovers of an earlier run go first, so both folders start empty.
  fs::remove_all(dir);
  fs::create_directories(dir / "old");
  fs::create_directories(dir / "new");
  // Only the two folders are created; my.txt is just a path here, and the dialog is tested on
  // paths alone.
  const std::wstring old = dw::TextFromPath(dir / "old"), file = dw::TextFromPath(dir / "old" / "my.txt");
  // Folder choices from a script (the shared scripted chooser answers files only).
  struct FolderChooser : dw::test::CScriptedPathChooser {
    // Takes its answers from the same list as the file choices, front first; an empty list counts
    // as a cancelled choice and leaves the output untouched.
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
  {
    // The same folder written another way: no question, the default file stays.
    dw::CCatalogueFileSettings dialog(nullptr, ConduitFileSettingsTexts(), kConduitDefaultFileEdit, old, file);
    // The path ends in a dot component: different text for the same folder, so a plain comparison
    // of strings would wrongly ask.
    chooser.answers = {dw::TextFromPath(dir / "old" / "." )};
    dialog.OnBrowseSupportFolder();
    EXPECT_TRUE(ui.shownMessages.empty());
    EXPECT_EQ(dialog.GetDefaultFile(), file);
  }
  {
    dw::CCatalogueFileSettings dialog(nullptr, ConduitFileSettingsTexts(), kConduitDefaultFileEdit, old, file);
    chooser.answers = {dw::TextFromPath(dir / "new")};
    // No refuses only the move of the default file. The support folder itself still changes, as
    // the two checks after the question show.
    ui.messageAnswers = {dw::MsgResult::No};
    dialog.OnBrowseSupportFolder();
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].text, L"Update the file on this support folder?");
    EXPECT_EQ(dialog.GetDefaultFile(), file);
    EXPECT_EQ(dialog.GetSupportFolder(), dw::TextFromPath(dir / "new"));
    // The support folder is "new" by now, so choosing "old" is again a change and asks. Yes joins
    // the default file's own name to the chosen folder, giving my.txt in "old", the path that the
    // earlier No had left in place.
    chooser.answers = {dw::TextFromPath(dir / "old")};
    ui.messageAnswers = {dw::MsgResult::Yes};
    dialog.OnBrowseSupportFolder();
    EXPECT_EQ(dialog.GetDefaultFile(), dw::TextFromPath(dir / "old" / "my.txt"));
  }
  dw::SetPathChooser(nullptr);
}

TEST_F(ConduitWindows, ACopiedDiameterIsEightBytesOfQcdoubleOnTheDesktopClipboard) {
  Open(dw::Language::English);
  cd::CMyCug* grid = frame->GetGrid();
  grid->SetCurrentTab(0);
  grid->GotoCell(2, 0);
  grid->StartEdit();
  ASSERT_TRUE(grid->FinishEdit(L"0.25", false));
  // Any selection left from before is dropped, so the copy holds one cell; a second one would add
  // to the eight bytes expected below.
  grid->ClearSelections();
  grid->SelectRange(2, 0, 2, 0);
  ASSERT_TRUE(grid->CopyCell());
  Pump(100);
  // xclip is a separate process that requests the named format from the owner of the selection,
  // and xxd prints its bytes. 0.25 is 2 to the power -2, so the exponent field is 1023 - 2 = 1021,
  // or 3FD in hexadecimal. The number is 3FD0000000000000, and with the low byte first its last
  // two bytes are d0 3f.
  const std::string bytes = dw::test::OutsideCommandOutput("xclip -selection clipboard -t qcdouble -o | xxd");
  // 0.25 as an IEEE double, little-endian.
  EXPECT_EQ(bytes, "00000000: 0000 0000 0000 d03f                      .......?\n");
  // Without a format xclip asks for text: the same cell with the four decimals the grid shows and
  // a line end after the row.
  EXPECT_EQ(dw::test::OutsideCommandOutput("xclip -selection clipboard -o"), "0.2500\n");
}

TEST_F(ConduitWindows, TheViewsCommandsAreInTheMenusAndReachTheView) {
  Open(dw::Language::English);
  wxMenuBar* bar = frame->GetMenuBar();
  for (int command : {32771, 32772, 32788, 32780, 32779, 32784, 32818, 32774, 32775, 32781, 32776, 32777})
    EXPECT_NE(bar->FindItem(ToolkitCommandId(command)), nullptr) << command;
  // The interim whole-tab recalculation is gone: "Calculation" of the class dialog does it.
  EXPECT_EQ(bar->FindItem(ToolkitCommandId(13821)), nullptr);
  EXPECT_NE(frame->GetToolBar()->FindById(CMainFrame::ID_CALCULATION_TOOL), nullptr);

  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // ProcessEvent handles the command at once instead of queuing it, so its effect can be checked
  // on the next line without running events.
  wxCommandEvent check(wxEVT_MENU, CMainFrame::ID_DUPLICATE_CHECK);
  frame->GetEventHandler()->ProcessEvent(check);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Completed duplication check for Section code.");
  // The toolbar's switch and the menu's are one: each new grid starts with it off.
  wxCommandEvent toggle(wxEVT_MENU, CMainFrame::ID_CALCULATION_TOOL);
  frame->GetEventHandler()->ProcessEvent(toggle);
  EXPECT_EQ(frame->GetGrid()->GetCalcOnInput(), 1);
  wxCommandEvent down(wxEVT_MENU, CMainFrame::ID_ENTER_DOWN);
  frame->GetEventHandler()->ProcessEvent(down);
  // Builds a new grid, which is why GetGrid is called afresh below. The calculation switch falls
  // back to 0, while the Enter direction chosen just before is carried over as 3.
  frame->NewDocumentShown();
  EXPECT_EQ(frame->GetGrid()->GetCalcOnInput(), 0);
  EXPECT_EQ(frame->GetGrid()->GetEnterDirection(), 3);
}

}  // namespace
