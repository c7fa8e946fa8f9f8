// The Preferences sheet and the settings dialogs on the screen: a refused value keeps its page,
// the classic look disables the ribbon choices without losing them, the immediate buttons act
// whatever the sheet's outcome, the support grid fills its height and refuses a missing folder
// with its editor open, and every dialog in both languages with no text cut off.
#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs/wx/dialog_texts.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/grids/net_grid_columns.h"
#include "app/program/display_items_dialog.h"
#include "app/program/option_dialogs.h"
#include "app/program/option_file_grid.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "grid/ug_window.h"
#include "platform/text/codepage.h"
#include "widgets/controls/browse_edit.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

// Runs the option sheet and its sibling dialogs as live windows and checks what they take, refuse
// and show. The fixture owns the option values, support paths, settings and columns, and NewSheet
// opens a sheet over them. A test writes into controls found by id, calls TakeAllPages or the
// grid's OnEditFinish, then reads the fixture's objects and the messages recorded by the scripted
// user interface. Windows shown modelessly must be destroyed by the test that made them, while
// modal ones are driven from a callback that has to close them.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
using dw::test::Pump;
using namespace dw::shell;
using P = CSupportFilePathParam;

// Texts and controls that the window cuts off: a label narrower than its text, or a control
// reaching out of its parent's client area.
std::vector<std::string> ClippedControls(wxWindow* window) {
  std::vector<std::string> clipped;
  for (wxWindow* child : window->GetChildren()) {
    // A hidden child is skipped together with everything below it, so controls that a mode hides
    // on purpose are not reported.
    if (!child->IsShown()) continue;
    // Only controls whose whole label must be readable are held to their best width. Edit fields,
    // lists and grids may hold more than they show, so for them just the position counts.
    const bool labelled = dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxCheckBox*>(child) ||
                          dynamic_cast<wxRadioButton*>(child) || dynamic_cast<wxButton*>(child);
    const std::string name = child->GetLabel().utf8_string() + " (" + std::to_string(child->GetId()) + ")";
    // One pixel of slack absorbs rounding in the layout: a label that wants 101 pixels passes in a
    // control 100 wide, one that wants 102 is reported.
    if (labelled && child->GetBestSize().GetWidth() > child->GetSize().GetWidth() + 1) clipped.push_back("narrow: " + name);
    const wxRect inside(wxPoint(0, 0), window->GetClientSize());
    // The rectangle is relative to the parent, so it compares directly with a client area that
    // starts at 0,0. GetRight and GetBottom are inclusive: in a client area 200 wide the last
    // column is 199, a child ending at 200 still passes and one ending at 201 is reported.
    const wxRect rect = child->GetRect();
    // The position test covers children of dialogs and of inner windows. For a top-level window
    // that is no dialog it is left out, and just the label widths are checked.
    if (!window->IsTopLevel() || dynamic_cast<wxDialog*>(window)) {
      if (rect.GetRight() > inside.GetRight() + 1 || rect.GetBottom() > inside.GetBottom() + 1) clipped.push_back("outside: " + name);
    }
    for (const std::string& c : ClippedControls(child)) clipped.push_back(c);
  }
  return clipped;
}

// Fixture that gives each test fresh option objects, a scratch folder and a scripted user
// interface. Members are destroyed in reverse order of declaration, so m_scope goes before the
// m_ui it refers to, and m_home outlives everything else declared here.
class OptionDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    // The first callback captures the fixture and reads m_root when it is asked, so it must not
    // stay installed after the fixture is gone; TearDown replaces it.
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    m_dir = dw::test::ScratchFolder(DW_TEST_OUT);
    // The folder has to exist on disk because the file page checks the folders it is given. It is
    // also the value a cancelled edit must come back to.
    fs::create_directories(m_dir / "support");
    // The order matters: the defaults come first because they would overwrite the support folder,
    // and the edit flag is cleared last so that the set starts out unedited. Only then can a later
    // IsEdit prove that an edit in the grid raised it.
    m_files.SetDefault();
    m_files.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, dw::TextFromPath(m_dir / "support"));
    m_files.ClearEditFlg();
    m_defaults = m_files;
    // The defaults are copied before this call, so the sample folder is the path in which the two
    // sets are made to differ.
    m_defaults.SetSupportFilePath(P::PATH_SAMPLE_FOLDER, dw::TextFromPath(m_dir));
    m_services.appKeyPath = L"Software\\" + m_root;
    // The services carry pointers to the fixture's own settings and columns. That is how a button
    // on a page changes them at once, without the sheet being accepted.
    m_services.settings = &m_settings;
    m_services.columns = &m_columns;
    m_services.displayItems = [this] { ++m_displayItemsRuns; };
  }
  void TearDown() override {
    // Drops the callbacks that hold this fixture's address before the fixture is destroyed.
    SetHxDialogEnvironment({});
    // The language outlives a test, and several tests end in English, so it is put back here for
    // whichever test runs next.
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  // Opens the sheet modelessly, so that the test keeps control and can work on the pages directly.
  // The caller owns the result and ends it with Destroy followed by Pump, because wxWidgets
  // deletes a top-level window later, from the event loop. Values the pages should start with must
  // be in the fixture before this call.
  ZUSheetOption* NewSheet(int32_t uiMode = 0) {
    auto* sheet = new ZUSheetOption(nullptr, m_values, m_files, m_defaults, uiMode, m_services);
    sheet->SetAppRootKey(m_root);
    sheet->Show();
    Pump(60);
    return sheet;
  }

  dw::test::ScopedConfigHome m_home;
  std::wstring m_root;
  fs::path m_dir;
  CSupportFilePath m_files, m_defaults;
  CHxSettings m_settings;
  // Keyed by grid id, with each setting owned by its entry.
  CGridColumnSettingMap m_columns;
  COptionValues m_values;
  OptionSheetServices m_services;
  int m_displayItemsRuns = 0;
  // Records each message instead of showing it, and gives the answers queued in messageAnswers, so
  // no test waits for a user.
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(OptionDialogs, RefusedIntervalKeepsItsPageAndMruSixteenIsRefusedEitherWay) {
  ZUSheetOption* sheet = NewSheet();
  sheet->SetActivePage(3);
  wxWindow* page = sheet->GetPage(3);
  // Zero lies just under the allowed range of 1 to 480, and auto save is still on at this point,
  // so the interval counts.
  dynamic_cast<wxTextCtrl*>(page->FindWindow(COpenSaveControls::IDC_INTERVAL))->SetValue("0");
  EXPECT_FALSE(sheet->TakeAllPages());
  EXPECT_EQ(sheet->GetActiveIndex(), 3);
  // Stops the test here if no message came, since the next check reads element 0.
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  // The refusal names its field.
  EXPECT_EQ(m_ui.shownMessages[0].text, dw::dialogs::DialogText(L"自動保存の間隔：1から480までの整数を入力してください。",
                                                                 L"Auto save interval: Enter an integer from 1 to 480."));
  EXPECT_EQ(m_values.openSave.interval, 15);  // nothing taken

  // Auto save off: interval 0 passes, MRU 16 does not.
  dynamic_cast<wxCheckBox*>(page->FindWindow(COpenSaveControls::IDC_AUTO_SAVE))->SetValue(false);
  // "1,5" and 16 files are refused under the field's name; the count stays.
  for (const wchar_t* refused : {L"16", L"1,5"}) {
    m_ui.shownMessages.clear();
    dynamic_cast<wxTextCtrl*>(page->FindWindow(COpenSaveControls::IDC_MRU))->SetValue(refused);
    // The interval field still holds the refused 0. A single message, about the file count, shows
    // that the interval is no longer checked once auto save is off.
    EXPECT_FALSE(sheet->TakeAllPages());
    ASSERT_EQ(m_ui.shownMessages.size(), 1u);
    EXPECT_EQ(m_ui.shownMessages[0].text,
              dw::dialogs::DialogText(L"最近使ったファイルの表示数：0から15までの整数を入力してください。",
                                      L"Number of files to display in the MRU: Enter an integer from 0 to 15."));
  }
  // 15 is the upper limit itself and has to pass.
  dynamic_cast<wxTextCtrl*>(page->FindWindow(COpenSaveControls::IDC_MRU))->SetValue("15");
  EXPECT_TRUE(sheet->TakeAllPages());
  // With auto save off the typed 0 is stored as it stands, although the same 0 was refused while
  // auto save was on.
  EXPECT_EQ(m_values.openSave.interval, 0);
  EXPECT_EQ(m_values.openSave.autoSave, 0);
  EXPECT_EQ(m_values.openSave.mruCount, 15);
  sheet->Destroy();
  Pump();
}

// The interval is read whole, as a grid cell is: a decimal comma or a letter refuses it (the
// old interval stays), blanks and an input method's full-width digits read as the number.
TEST_F(OptionDialogs, TheIntervalIsReadWholeAsTyped) {
  ZUSheetOption* sheet = NewSheet();
  sheet->SetActivePage(3);
  auto* interval = dynamic_cast<wxTextCtrl*>(sheet->GetPage(3)->FindWindow(COpenSaveControls::IDC_INTERVAL));
  ASSERT_NE(interval, nullptr);
  // The second number is the value taken, with 0 standing for a refusal. That is unambiguous
  // because 0 is outside the allowed range. "1e1" must be refused even though a floating-point
  // reader would make 10 of it, and an empty field is refused as well.
  const std::pair<const wchar_t*, int32_t> cases[] = {
      {L"1,5", 0}, {L"1x5", 0}, {L"1e1", 0}, {L"", 0}, {L" 12 ", 12}, {L"\uFF12\uFF10", 20}};
  for (const auto& [typed, taken] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(typed)));
    m_ui.shownMessages.clear();
    // Put back for each case, so that a number taken in one round cannot pass for the kept value
    // of another.
    m_values.openSave.interval = 15;
    interval->SetValue(typed);
    EXPECT_EQ(sheet->TakeAllPages(), taken != 0);
    EXPECT_EQ(m_values.openSave.interval, taken != 0 ? taken : 15);
    EXPECT_EQ(m_ui.shownMessages.size(), taken != 0 ? 0u : 1u);
  }
  sheet->Destroy();
  Pump();
}

TEST_F(OptionDialogs, ClassicLookDisablesTheRibbonChoicesButKeepsTheirValues) {
  // The two values differ on purpose: if the disabled boxes were read back as both on or both off,
  // one of the checks below would fail. They are set before the sheet is built from them.
  m_values.general.activateLastTab = 1;
  m_values.general.activateContextTab = 0;
  ZUSheetOption* sheet = NewSheet(1);
  wxWindow* general = sheet->GetPage(0);
  EXPECT_FALSE(general->FindWindow(ZUPageOptionGeneral::IDC_LAST_TAB)->IsEnabled());
  EXPECT_FALSE(general->FindWindow(ZUPageOptionGeneral::IDC_CONTEXT_TAB)->IsEnabled());
  EXPECT_TRUE(sheet->TakeAllPages());
  EXPECT_EQ(m_values.general.activateLastTab, 1);
  EXPECT_EQ(m_values.general.activateContextTab, 0);
  sheet->Destroy();
  Pump();
}

TEST_F(OptionDialogs, ImmediateButtonsActWhateverTheOutcome) {
  // Starts with a single kind holding one blank column, so the restore has to add the other kinds
  // and the size of the map shows whether it did.
  m_columns.emplace(2610, std::make_unique<CGridColumnSetting>(2610, std::vector<_COLATTRIBUTE>(1)));
  m_settings.m_strGridFontName = L"Nothing Like It";
  ZUSheetOption* sheet = NewSheet();
  wxWindow* grid = sheet->GetPage(1);
  dw::test::ClickId(grid, ZUPageOptionGrid::IDC_DISPLAY_ITEMS);
  EXPECT_EQ(m_displayItemsRuns, 1);
  dw::test::ClickId(grid, ZUPageOptionGrid::IDC_RESTORE);
  EXPECT_EQ(m_columns.size(), GridKinds().size());  // every kind back to its defaults
  EXPECT_NE(m_settings.m_strGridFontName, L"Nothing Like It");
  // "Save dialog position and size" acts on the sheet at once.
  auto* savePos = dynamic_cast<wxCheckBox*>(sheet->GetPage(0)->FindWindow(ZUPageOptionGeneral::IDC_SAVE_POS));
  // SetValue changes the box without sending an event, so the click is built and sent by hand
  // below.
  savePos->SetValue(false);
  wxCommandEvent click(wxEVT_CHECKBOX, savePos->GetId());
  click.SetEventObject(savePos);
  // The event carries the new state itself; 0 means unchecked and matches the box.
  click.SetInt(0);
  savePos->GetEventHandler()->ProcessEvent(click);
  EXPECT_FALSE(sheet->IsSaveDlgPos());
  // Cancelling must not roll back what the buttons did: the restored columns are still there
  // afterwards.
  sheet->EndWith(wxID_CANCEL);
  EXPECT_EQ(m_columns.size(), GridKinds().size());
  sheet->Destroy();
  Pump();
}

TEST_F(OptionDialogs, SupportGridFillsItsHeightAndRefusesAMissingFolder) {
  ZUSheetOption* sheet = NewSheet();
  sheet->SetActivePage(2);
  Pump(60);
  ZUPageOptionFile* page = sheet->GetFilePage();
  COptionFileSelectGrid& grid = page->Grid();
  auto* window = dynamic_cast<dw::CUGWindow*>(page->FindWindow(ZUPageOptionFile::IDC_GRID));
  ASSERT_NE(window, nullptr);
  const int height = window->GetGrid()->GetClientSize().GetHeight();
  ASSERT_GT(grid.GetNumberRows(), 0);
  // Heading and rows together must equal the client height exactly, with neither a blank strip
  // below the last row nor a row cut by the edge. With a heading of 20 and ten rows of 30, the
  // height would have to be 320.
  int sum = window->GetGrid()->GetColLabelSize();
  for (int row = 0; row < window->GetGrid()->GetNumberRows(); ++row) sum += window->GetGrid()->GetRowSize(row);
  EXPECT_EQ(sum, height);

  // The row is looked up by its entry, so the test does not depend on the order of the rows. It
  // stays -1 if the entry is not listed, and the assertion below then stops the test.
  long formatRow = -1;
  for (long row = 0; row < grid.GetNumberRows(); ++row) {
    if (grid.EntryOfRow(row) == P::PATH_JUDANFORMAT_FOLDER) formatRow = row;
  }
  ASSERT_GE(formatRow, 0);
  const std::wstring missing = dw::TextFromPath(m_dir / "nowhere");
  // A return of 0 refuses the text and 1 lets the editor close. The folder "nowhere" is never
  // created in the scratch folder.
  EXPECT_EQ(grid.OnEditFinish(0, formatRow, nullptr, missing, false), 0);  // the editor stays open
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_NE(m_ui.shownMessages[0].text.find(missing), std::wstring::npos);
  EXPECT_EQ(grid.OnEditFinish(0, formatRow, nullptr, dw::TextFromPath(m_dir), false), 1);
  EXPECT_EQ(grid.QuickGetText(0, formatRow), dw::TextFromPath(m_dir));
  EXPECT_TRUE(sheet->GetEditedSupportFiles().IsEdit());

  // Cancel on the support-folder question: the cell shows the set's folder again.
  long supportRow = -1;
  for (long row = 0; row < grid.GetNumberRows(); ++row) {
    if (grid.EntryOfRow(row) == P::PATH_SUPPORT_FOLDER) supportRow = row;
  }
  ASSERT_GE(supportRow, 0);
  // The new path is put into the cell first, so that the old one can only reappear if the
  // cancelled edit writes it back.
  grid.QuickSetText(0, supportRow, dw::TextFromPath(m_dir));
  m_ui.messageAnswers = {dw::MsgResult::Cancel};
  // Returns 1 although the user cancelled: the edit is over and the editor closes, but the cell
  // goes back to the old folder.
  EXPECT_EQ(grid.OnEditFinish(0, supportRow, nullptr, dw::TextFromPath(m_dir), false), 1);
  EXPECT_EQ(grid.QuickGetText(0, supportRow), dw::TextFromPath(m_dir / "support"));
  sheet->Destroy();
  Pump();
}

// The File Management rows show their names whole at the sheet's opening size in both
// languages (measured in the font the row headings are drawn in), beside a path column as wide;
// a cell's tooltip follows its path when an edit changes it under the mouse.
TEST_F(OptionDialogs, FileManagementRowNamesShowWholeAndTheTooltipFollowsThePath) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    // SetDefault fills in the entry names in the current language but also resets the paths. The
    // support folder is therefore saved before it and set again after it, and all of this happens
    // before the sheet is built.
    const std::wstring support = m_files.GetSupportFilePath(P::PATH_SUPPORT_FOLDER);
    m_files.SetDefault();
    m_files.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, support);
    ZUSheetOption* sheet = NewSheet();
    sheet->SetActivePage(2);
    Pump(60);
    ZUPageOptionFile* page = sheet->GetFilePage();
    COptionFileSelectGrid& grid = page->Grid();
    dw::CUGWindow* window = page->GridHost().Window();
    wxGrid* shown = window->GetGrid();
    const dw::UGFont* font = grid.GetFont(grid.GetDefFont());
    ASSERT_GT(grid.GetNumberRows(), 0);
    for (long row = 0; row < grid.GetNumberRows(); ++row) {
      // Column -1 holds the row headings.
      const std::wstring name = grid.QuickGetText(-1, row);
      // Four pixels are kept as a margin: a name 116 wide needs a heading column of at least 120.
      EXPECT_LE(dw::UGMeasureText(*window, font, name).first + 4, shown->GetRowLabelSize())
          << dw::platform::text::ToUtf8(name);
    }
    EXPECT_GE(shown->GetColSize(0), shown->GetRowLabelSize());

    long formatRow = -1;
    for (long row = 0; row < grid.GetNumberRows(); ++row)
      if (grid.EntryOfRow(row) == P::PATH_JUDANFORMAT_FOLDER) formatRow = row;
    ASSERT_GE(formatRow, 0);
    window->ShowHintAt(0, formatRow);
    EXPECT_EQ(shown->GetGridWindow()->GetToolTipText().ToStdWstring(),
              m_files.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER));
    ASSERT_EQ(grid.OnEditFinish(0, formatRow, nullptr, dw::TextFromPath(m_dir), false), 1);
    // ShowHintAt is not called again, so the edit itself must have refreshed the tooltip.
    EXPECT_EQ(shown->GetGridWindow()->GetToolTipText().ToStdWstring(), dw::TextFromPath(m_dir));
    sheet->Destroy();
    Pump();
  }
  dw::SetUiLanguage(dw::Language::English);
}

// The display items dialog names the views and the columns in the language shown, from the grid
// views' own tables: no "#id" where a heading stands.
TEST_F(OptionDialogs, DisplayItemsNameViewsAndHeadingsInTheLanguageShown) {
  // The column tables and the text source must be in place before the settings below are built
  // from the tables and before a dialog asks for names.
  dw::RegisterNetColumnTables();
  InstallGridViewItemTexts();
  m_columns.emplace(2610, std::make_unique<CGridColumnSetting>(2610, DefaultColumnTable(2610)));
  m_columns.emplace(2613, std::make_unique<CGridColumnSetting>(2613, DefaultColumnTable(2613)));
  for (const auto& [lang, routeNumber] : {std::pair{dw::Language::English, std::wstring(L"Route number")},
                                          std::pair{dw::Language::Japanese, std::wstring(L"路線番号")}}) {
    dw::SetUiLanguage(lang);
    CDlgGridSetting dialog(nullptr, m_columns, false);
    dialog.SetStoreOnCancel(false);
    dialog.SetViewGridId(2610);
    std::vector<std::wstring> views, shown;
    // The callback runs while the dialog is modal and has to end it with the Cancel click, or
    // RunModal would not return. The texts are copied out so that they can be checked once the
    // dialog is closed.
    dw::test::RunModal<CDlgGridSetting>(dialog, [&](CDlgGridSetting* d) {
      auto* view = static_cast<wxChoice*>(d->FindWindow(CDlgGridSetting::IDC_VIEW));
      for (unsigned i = 0; i < view->GetCount(); ++i) views.push_back(view->GetString(i).ToStdWstring());
      // A column stands in one list or the other depending on whether it is displayed, so both are
      // collected.
      for (const int list : {CDlgGridSetting::IDC_DISPLAYED, CDlgGridSetting::IDC_DISPLAYABLE}) {
        auto* box = static_cast<wxListBox*>(d->FindWindow(list));
        for (unsigned i = 0; i < box->GetCount(); ++i) shown.push_back(box->GetString(i).ToStdWstring());
      }
      dw::test::ClickId(d, wxID_CANCEL);
    });
    EXPECT_EQ(2u, views.size());
    EXPECT_NE(views.end(), std::find(views.begin(), views.end(), std::wstring(L"Route View")));
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), routeNumber));
    // An empty text is treated as if it began with '#', so a missing heading fails just like an
    // unresolved id.
    for (const std::wstring& text : shown) EXPECT_NE(L'#', text.empty() ? L'#' : text.front()) << text;
  }
  // The text source stays installed beyond this test unless it is taken out here.
  dw::shell::SetGridItemTextSource(nullptr);
  dw::SetUiLanguage(dw::Language::English);
}

TEST_F(OptionDialogs, ScreenshotsInBothLanguagesWithNothingCutOff) {
  m_columns.emplace(2610, std::make_unique<CGridColumnSetting>(2610, DefaultColumnTable(2610)));
  m_columns.emplace(2600, std::make_unique<CGridColumnSetting>(2600, DefaultColumnTable(2600)));
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // The entries' names in the language shown.
    const std::wstring support = m_files.GetSupportFilePath(P::PATH_SUPPORT_FOLDER);
    m_files.SetDefault();
    m_files.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, support);
    ZUSheetOption* sheet = NewSheet();
    for (int32_t page = 0; page < sheet->GetPageCount(); ++page) {
      sheet->SetActivePage(page);
      Pump(60);
      // The streamed text is evaluated only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(ClippedControls(sheet->GetPage(page)).empty()) << page << suffix << ": " << ClippedControls(sheet->GetPage(page)).front();
      EXPECT_FALSE(dw::test::SaveScreenshot(sheet, "preferences_" + std::to_string(page) + suffix).empty());
    }
    sheet->Destroy();
    Pump();

    // The order must match names below, since one index serves both. These dialogs are shown
    // modelessly, and each is destroyed at the end of its round.
    std::vector<wxDialog*> dialogs = {
        new CDlgOptionFile(nullptr, true, 15, true, false, L"/tmp/auto.hxx", true, false, 8),
        new CDlgOptionGrid(nullptr, true), new CDlgOption(nullptr, m_files),
        new CDlgGridSetting(nullptr, m_columns, false), new CSwmmOptDlg(nullptr)};
    const char* names[] = {"open_save", "grid_behavior", "file_management", "display_items", "runoff_file"};
    for (size_t i = 0; i < dialogs.size(); ++i) {
      dialogs[i]->Show();
      Pump(100);
      const auto clipped = ClippedControls(dialogs[i]);
      EXPECT_TRUE(clipped.empty()) << names[i] << suffix << ": " << (clipped.empty() ? "" : clipped.front());
      EXPECT_FALSE(dw::test::SaveScreenshot(dialogs[i], names[i] + suffix).empty()) << names[i];
      if (auto* hx = dynamic_cast<CHxResizeDialog*>(dialogs[i])) hx->SetStoreOnCancel(false);
      dialogs[i]->Destroy();
      Pump();
    }
  }
}

}  // namespace

namespace {

TEST_F(OptionDialogs, RunoffFileDialogInBothModesTakesTheFieldAsTyped) {
  dw::SetUiLanguage(dw::Language::English);
  // One mode of the dialog with the title it must show and the path typed into it.
  struct Case {
    int32_t mode;
    const char* title;
    const char* typed;
  };
  for (const Case& c : {Case{0, "Runoff analysis option", "/tools/analysis.xls"},
                        Case{1, "Water elevation profile for runoff analysis", ""}}) {
    CSwmmOptDlg dialog(nullptr);
    // Mode and path are set before the dialog runs, because the title and the field are already
    // checked when the callback gets it.
    dialog.m_nMode = c.mode;
    dialog.m_strFilePath = L"/old/profile.edf";
    const int result = dw::test::RunModal<CSwmmOptDlg>(dialog, [&](CSwmmOptDlg* shown) {
      EXPECT_EQ(shown->GetTitle().utf8_string(), c.title);
      EXPECT_EQ(shown->FileEdit()->GetText(), L"/old/profile.edf");
      // Widens the text character by character, which is enough because the typed paths are plain
      // ASCII. In the second case this clears the field, and OK must hand back an empty path
      // instead of keeping the old one.
      shown->FileEdit()->SetText(std::wstring(c.typed, c.typed + std::strlen(c.typed)));
      dw::test::ClickId(shown, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_strFilePath, std::wstring(c.typed, c.typed + std::strlen(c.typed)));
    dialog.SetStoreOnCancel(false);
  }
}

}  // namespace
