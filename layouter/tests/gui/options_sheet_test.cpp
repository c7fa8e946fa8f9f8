// The options sheet of command 32833 under the test display: grid decimals 13 refused and the
// sheet kept open; Cancel after changes storing nothing; OK writing "Save Confirm" into every
// dialog's data, the folder history and the settings, with the language choice handed back as
// it came; nine browsed folders leaving eight with the default kept; "Use initial value" of the
// File and folder page; the warning bitmaps; "Open the folder" reaching the opener as an
// argument vector; "Initialize all dialog information"; the three pages in both languages; and
// command 32833 of the main frame opening the sheet, a new format folder reaching the frame.
#include <gtest/gtest.h>

#include <wx/bmpcbox.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/registry/reg_entry.h"
#include "base/registry/reg_value.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/option_sheet_strings.h"
#include "layouter/tests/gui/layouter_windows_fixture.h"
#include "layouter/tests/recording_xdg_open.h"
#include "layouter/windows/dlg_opt_general.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/pane_events.h"
#include "platform/registry/registry.h"
#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/controls/browse_edit.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
namespace reg = dw::platform::registry;
using dw::test::Pump;
using P = CSupportFilePathParam;

// Answers each folder browser with the next folder of its script.
class COptionFolderChooser : public dw::IPathChooser {
 public:
  // Taken from the front, one per browser opened. Once the queue is empty, a further browser
  // counts as cancelled.
  std::deque<std::wstring> folders;
  // Recorded before the script is looked at, so a cancelled browser leaves its title here too.
  std::vector<std::wstring> titles;
  bool ChooseFolder(const std::wstring& title, const std::wstring&, std::wstring& chosen) override {
    titles.push_back(title);
    if (folders.empty()) return false;
    chosen = folders.front();
    folders.pop_front();
    return true;
  }
  // File browsers are answered as cancelled, so a test can script folders only.
  bool ChooseFile(const std::wstring&, const std::wstring&, const std::wstring&, bool, std::wstring&) override { return false; }
};

// Gives each test fresh settings and two separate sets of paths: "install" as the default values
// and "user" as the current ones. As the two sets differ in every path, a reset to the defaults
// shows in each field.
class LayouterOptionsSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = dw::test::ScratchFolder(DW_TEST_OUT);
    for (const char* folder : {"install/formats", "install/support", "user/formats", "user/support"})
      fs::create_directories(scratch / folder);
    // Only the default file and hxsys.ini exist in either set. The warnings test counts on
    // drawsample.hxf, index.vp and data.vp staying absent, so creating them here would turn its
    // expectations round.
    for (const char* file : {"install/support/zudata_default.txt", "install/support/hxsys.ini",
                             "user/support/zudata_default.txt", "user/support/hxsys.ini"})
      dw::test::WriteWholeFile(scratch / file, "x");
    ly::LayouterContext& context = ly::GetLayouterContext();
    // The context is shared by reference with the code under test, so it is copied before the
    // first change and TearDown() puts the copy back. Without that, settings and paths of one test
    // would reach the next.
    savedContext = context;
    context.settings = ly::LayouterSettings();
    context.defaultPaths = Paths("install");
    context.supportPaths = Paths("user");
  }
  void TearDown() override { ly::GetLayouterContext() = savedContext; }

  // Builds a set of paths below one root of the scratch folder. It names files without creating
  // them, so a path in the set may point to nothing.
  CSupportFilePath Paths(const char* root) const {
    CSupportFilePath paths;
    paths.SetDefault();
    const fs::path base = scratch / root;
    paths.SetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER, dw::TextFromPath(base / "formats"));
    paths.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, dw::TextFromPath(base / "support"));
    paths.SetSupportFilePath(P::PATH_DEFAULT_FILE, dw::TextFromPath(base / "support/zudata_default.txt"));
    paths.SetSupportFilePath(P::PATH_HXSYS_FILE, dw::TextFromPath(base / "support/hxsys.ini"));
    paths.SetSupportFilePath(P::PATH_DRAWSAMPLE_FILE, dw::TextFromPath(base / "support/drawsample.hxf"));
    paths.SetSupportFilePath(P::PATH_VECTORINDEX_FILE, dw::TextFromPath(base / "support/index.vp"));
    paths.SetSupportFilePath(P::PATH_VECTORDATA_FILE, dw::TextFromPath(base / "support/data.vp"));
    // Comes after the last setter, so the set starts as unedited. The Cancel test reads IsEdit()
    // as its sign that nothing was changed.
    paths.ClearEditFlg();
    return paths;
  }
  // Gives the same text form as Paths(), so Folder("user/formats") compares equal to the format
  // folder of the "user" set.
  std::wstring Folder(const char* relative) const { return dw::TextFromPath(scratch / relative); }

  // Runs the sheet as command 32833 does while act works on it.
  int Run(const std::function<void(ly::CDlgOptGeneral*)>& act) {
    // The driver must exist before DoModal(), which does not return until the sheet is closed. So
    // act has to end by closing the sheet with OK or Cancel itself; Run() does not do it.
    dw::test::ModalDriver<ly::CDlgOptGeneral> driver([act](ly::CDlgOptGeneral* sheet) { act(sheet); });
    ly::CDlgOptGeneral sheet(nullptr, ly::GetLayouterContext().defaultPaths, {L"Sans", 128, 9, 400});
    // The handler given here is told when the format folder changed. The result is the id of the
    // button that closed the sheet, which the tests compare with wxID_OK or wxID_CANCEL.
    const int result = sheet.DoModal(&notified);
    // Most expectations of a test sit inside act. If the driver never found the sheet they would
    // not run at all, and this check turns that into a failure.
    EXPECT_TRUE(driver.Acted());
    return result;
  }
  // The cast gives null when the page has no such id or the control is of another class, so
  // callers pass only ids of text fields on that very page.
  static wxTextCtrl* Edit(wxWindow* page, int id) { return dynamic_cast<wxTextCtrl*>(page->FindWindow(id)); }
  static wxCheckBox* Box(wxWindow* page, int id) { return dynamic_cast<wxCheckBox*>(page->FindWindow(id)); }
  // The whole settings store as text. Before anything is stored there is no file and the text is
  // empty, so a search for a name finds nothing then as well.
  std::string Registry() const { return fs::exists(home.UserFile()) ? dw::test::ReadWholeFile(home.UserFile()) : ""; }

  dw::test::ScopedConfigHome home;
  fs::path scratch;
  ly::LayouterContext savedContext;
  // Receives the sheet's events in place of a main frame. They wait in its queue until
  // ProcessPendingEvents() runs, so a test can bind its counter after the sheet has closed.
  wxEvtHandler notified;
  dw::CScriptedUserInterface ui;
  // Must be declared after ui, which it refers to: members are destroyed in reverse order, so the
  // scope ends while ui still exists.
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(LayouterOptionsSheet, GridDecimalsThirteenAreRefusedAndTheSheetStaysOpen) {
  EXPECT_EQ(Run([this](ly::CDlgOptGeneral* sheet) {
              // ChangeValue() sets the text without sending a text event, so the value is first
              // judged when OK is clicked. 13 is one above the upper limit of 12.
              Edit(sheet->GridPage(), ly::CPageOptGrid::IDC_DECIMALS)->ChangeValue(wxT("13"));
              dw::test::ClickId(sheet, wxID_OK);
              EXPECT_TRUE(sheet->IsModal());
              // The pages are numbered system 0, grid 1 and folder 2, so the refusal leaves the
              // page with the wrong field in front.
              EXPECT_EQ(sheet->GetActiveIndex(), 1);
              ASSERT_EQ(ui.shownMessages.size(), 1u);
              // Headed by the field's name, as the page shows it.
              const std::wstring message = ui.shownMessages[0].text;
              // Compares only the end of the message with the range text. The start is found by
              // subtracting lengths: with 50 characters in all and a range text of 40, the
              // comparison begins at character 10, after the field's name.
              EXPECT_EQ(message.substr(message.size() - (ly::OptionRangeError{10002, 0, 12}.Message()).size()),
                        (ly::OptionRangeError{10002, 0, 12}.Message()));
              // More than two extra characters are required, so a bare separator in front of the
              // range text would not pass as a name.
              EXPECT_GT(message.size(), (ly::OptionRangeError{10002, 0, 12}.Message()).size() + 2) << "no field named";
              // "1,5" is no number of decimals: refused the same, by name.
              Edit(sheet->GridPage(), ly::CPageOptGrid::IDC_DECIMALS)->ChangeValue(wxT("1,5"));
              dw::test::ClickId(sheet, wxID_OK);
              EXPECT_TRUE(sheet->IsModal());
              ASSERT_EQ(ui.shownMessages.size(), 2u);
              EXPECT_EQ(ui.shownMessages[1].text, message);
              // Takes the second refusal off the list again. One message is left, and the count of
              // 1 after the run then shows that the accepted OK added none.
              ui.shownMessages.pop_back();
              // 12 is the upper limit itself and is accepted, so the range includes its end.
              Edit(sheet->GridPage(), ly::CPageOptGrid::IDC_DECIMALS)->ChangeValue(wxT("12"));
              dw::test::ClickId(sheet, wxID_OK);
            }),
            wxID_OK);
  EXPECT_EQ(ly::GetLayouterContext().settings.gridDecimals, 12);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
}

TEST_F(LayouterOptionsSheet, CancelAfterChangesStoresNothing) {
  COptionFolderChooser chooser;
  dw::CPathChooserScope chooserScope(chooser);
  chooser.folders = {Folder("install/formats")};
  // A copy, not a reference: the comparisons below would otherwise hold the settings against
  // themselves and pass whatever Cancel did.
  const ly::LayouterSettings before = ly::GetLayouterContext().settings;
  EXPECT_EQ(Run([](ly::CDlgOptGeneral* sheet) {
              Box(sheet->SystemPage(), ly::CPageOptSystem::IDC_AUTO_OPEN)->SetValue(true);
              Box(sheet->SystemPage(), ly::CPageOptSystem::IDC_DISPLAY_WARNING)->SetValue(false);
              Edit(sheet->SystemPage(), ly::CPageOptSystem::IDC_MRU)->ChangeValue(wxT("3"));
              Edit(sheet->GridPage(), ly::CPageOptGrid::IDC_DECIMALS)->ChangeValue(wxT("7"));
              Box(sheet->GridPage(), ly::CPageOptGrid::IDC_OS_GRAY)->SetValue(true);
              // Calls the handler directly and uses up the one scripted folder. The page's list
              // changes, but the context must keep the "user" folder.
              sheet->FolderPage()->OnBrowseFormatFolder();
              dw::test::ClickId(sheet, wxID_CANCEL);
            }),
            wxID_CANCEL);
  const ly::LayouterContext& context = ly::GetLayouterContext();
  EXPECT_EQ(context.settings.autoOpen, before.autoOpen);
  EXPECT_EQ(context.settings.displayWarning, before.displayWarning);
  EXPECT_EQ(context.settings.mruSize, before.mruSize);
  EXPECT_EQ(context.settings.gridDecimals, before.gridDecimals);
  EXPECT_EQ(context.settings.systemGrayText, before.systemGrayText);
  // The gray text option has two traces, the flag and the colour in the grid's colours; Cancel
  // must leave both alone.
  EXPECT_EQ(context.settings.gridColours.grayText, before.gridColours.grayText);
  EXPECT_EQ(context.supportPaths.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER), Folder("user/formats"));
  EXPECT_FALSE(context.supportPaths.IsEdit());
  // Neither the folder history nor any "Save Confirm" reached the settings store.
  const std::string stored = Registry();
  EXPECT_EQ(stored.find("FormFolderHistory"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("Save Confirm"), std::string::npos) << stored;
  // Runs the events still queued while the handler they are meant for exists.
  wxTheApp->ProcessPendingEvents();
}

TEST_F(LayouterOptionsSheet, OkWritesSaveConfirmIntoEveryDialogAndKeepsTheLanguageChoice) {
  const std::wstring dialogData = L"Software\\" + ly::LayouterAppRootKey() + L"\\DialogData";
  // OK writes into the keys it finds under DialogData, so some must exist first. One is named by a
  // number, which shows that the name need not look like a class.
  for (const wchar_t* dialog : {L"CDlgFont", L"CDlgPen", L"906"}) {
    HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, dialogData + L"\\" + dialog, reg::kAllAccess, key), reg::Status::Ok);
    zun_write_reg_int(key, L"Width", 500);
    reg::CloseKey(key);
  }
  // A reference into the shared context, so after the run it shows what OK stored there.
  ly::LayouterSettings& settings = ly::GetLayouterContext().settings;
  settings.languageChoice = 2;
  settings.languageId = 9;
  EXPECT_EQ(Run([](ly::CDlgOptGeneral* sheet) {
              // The language control exists but is hidden, so nobody can change it in the sheet.
              // OK still collects the page's values and must hand back 2 and 9 unchanged.
              EXPECT_FALSE(sheet->SystemPage()->FindWindow(ly::CPageOptSystem1::IDC_LANGUAGE)->IsShown());
              Box(sheet->SystemPage(), ly::CPageOptSystem::IDC_DISPLAY_WARNING)->SetValue(false);
              Box(sheet->SystemPage(), ly::CPageOptSystem::IDC_AUTO_OPEN)->SetValue(true);
              dw::test::ClickId(sheet, wxID_OK);
            }),
            wxID_OK);
  EXPECT_FALSE(settings.displayWarning);
  EXPECT_TRUE(settings.autoOpen);
  EXPECT_EQ(settings.languageChoice, 2);
  EXPECT_EQ(settings.languageId, 9);
  for (const wchar_t* dialog : {L"CDlgFont", L"CDlgPen", L"906"}) {
    HKEY key = nullptr;
    ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, dialogData + L"\\" + dialog, reg::kRead, key), reg::Status::Ok);
    // Starts at -1, so a read that fails cannot pass for the expected 0.
    int32_t confirm = -1;
    EXPECT_TRUE(zun_get_reg_int2(key, L"Save Confirm", confirm)) << dialog;
    // 0 follows from the cleared warning box: "Save Confirm" carries the display warning choice
    // into each dialog's own data.
    EXPECT_EQ(confirm, 0) << dialog;
    reg::CloseKey(key);
  }
  // The folder did not change: the format-file pane is not asked to list it again.
  int refills = 0;
  notified.Bind(ly::DW_EVT_LAYOUTER_LIST_FORMATS, [&](wxCommandEvent&) { ++refills; });
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(refills, 0);
}

TEST_F(LayouterOptionsSheet, NineBrowsedFoldersLeaveEightWithTheDefaultKept) {
  COptionFolderChooser chooser;
  dw::CPathChooserScope chooserScope(chooser);
  // Short names: the stored list must stay below the 2048 bytes a list value holds.
  for (int i = 1; i <= 9; ++i) chooser.folders.push_back(L"/formats " + std::to_wstring(i));
  // The person's folder was the default one already.
  ly::GetLayouterContext().supportPaths.SetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER, Folder("install/formats"));
  // Declared outside the lambda because the page is gone once Run() returns, while the list is
  // still compared with the stored one and with the next opening.
  std::vector<std::wstring> list;
  EXPECT_EQ(Run([&](ly::CDlgOptGeneral* sheet) {
              ly::CPageOptFolder* page = sheet->FolderPage();
              // Each click opens one browser and takes one folder from the script, so "/formats 9"
              // is browsed last and ends on top.
              for (int i = 0; i < 9; ++i) dw::test::ClickId(page, ly::CPageOptFolder::IDC_BROWSE_FORMAT);
              list = page->FolderList();
              auto* combo = dynamic_cast<wxBitmapComboBox*>(page->FindWindow(ly::CPageOptFolder::IDC_FOLDER_LIST));
              EXPECT_EQ(combo->GetValue().ToStdWstring(), L"/formats 9");
              // Nine browsed folders and the default make ten candidates for eight places. The
              // default keeps one, so the seven newest, 9 down to 3, stay and "/formats 2" and
              // "/formats 1" drop out.
              EXPECT_EQ(combo->GetCount(), 8u);
              dw::test::ClickId(sheet, wxID_OK);
            }),
            wxID_OK);
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list.front(), L"/formats 9");
  // Newest first, the entry at index i is folder 9 - i, so index 6 holds 3, the oldest browsed
  // folder that is kept. The default follows at index 7.
  EXPECT_EQ(list[6], L"/formats 3");
  EXPECT_EQ(list.back(), Folder("install/formats"));
  ASSERT_FALSE(chooser.titles.empty());
  // The title is a pattern filled with the name of the folder asked for, so both strings are
  // loaded rather than written out, and the test holds in either language.
  EXPECT_EQ(chooser.titles[0], ly::FormatLayouterString(ly::IDS_OPT_SELECT_FILE_TITLE,
                                                        ly::LoadLayouterString(ly::IDS_OPT_FORMAT_FOLDER_NAME)));
  // OK made the newest folder the format folder, told the frame, and stored the list.
  EXPECT_EQ(ly::GetLayouterContext().supportPaths.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER), L"/formats 9");
  int refills = 0;
  // Bound only after the sheet has closed, and still in time: the event is waiting in the queue
  // until the next line delivers it.
  notified.Bind(ly::DW_EVT_LAYOUTER_LIST_FORMATS, [&](wxCommandEvent&) { ++refills; });
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(refills, 1);
  HKEY key = nullptr;
  // The folder page keeps its history in a key of its own below the sheet's key, so opening it
  // also checks where the list is stored.
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER,
                         L"Software\\" + ly::LayouterAppRootKey() + L"\\DialogData\\CDlgOptGeneral\\CPageOptFolder",
                         reg::kRead, key),
            reg::Status::Ok);
  uint32_t type = 0;
  std::vector<uint8_t> bytes;
  ASSERT_EQ(reg::QueryValue(key, L"FormFolderHistory", &type, &bytes), reg::Status::Ok) << Registry();
  reg::CloseKey(key);
  // Rebuilds the entry from its raw type and bytes, so the list is decoded from what the store
  // holds and not taken from the page.
  CRegEntry entry(L"FormFolderHistory", type, bytes.data(), static_cast<uint32_t>(bytes.size()));
  EXPECT_EQ(entry.GetMultiStrData(), list);
  // The next opening starts from the stored list, the current folder on top.
  EXPECT_EQ(Run([&](ly::CDlgOptGeneral* sheet) {
              EXPECT_EQ(sheet->FolderPage()->FolderList(), list);
              dw::test::ClickId(sheet, wxID_CANCEL);
            }),
            wxID_CANCEL);
}

TEST_F(LayouterOptionsSheet, UseInitialValueOnTheFolderPageRestoresTheInstallationValues) {
  // Copied before the sheet runs, so the last loop compares with the values from before and not
  // with anything OK may have changed.
  const CSupportFilePath defaults = ly::GetLayouterContext().defaultPaths;
  EXPECT_EQ(Run([&](ly::CDlgOptGeneral* sheet) {
              ly::CPageOptFolder* page = sheet->FolderPage();
              auto* file = dynamic_cast<CXREditBrowseCtrl*>(page->FindWindow(ly::CPageOptFolder::IDC_DEFAULT_FILE));
              // Checks the starting point first: the field shows the "user" path, so the "install"
              // path after the click can only come from the button.
              EXPECT_EQ(file->GetText(), Folder("user/support/zudata_default.txt"));
              // The button changes the fields of the page only; the context receives the values
              // with the OK below.
              dw::test::ClickId(page, ly::CPageOptFolder::IDC_USE_INITIAL);
              EXPECT_EQ(file->GetText(), Folder("install/support/zudata_default.txt"));
              EXPECT_EQ(Edit(page, ly::CPageOptFolder::IDC_SUPPORT)->GetValue().ToStdWstring(), Folder("install/support"));
              EXPECT_EQ(page->FolderList().front(), Folder("install/formats"));
              auto* combo = dynamic_cast<wxBitmapComboBox*>(page->FindWindow(ly::CPageOptFolder::IDC_FOLDER_LIST));
              EXPECT_EQ(combo->GetValue().ToStdWstring(), Folder("install/formats"));
              dw::test::ClickId(sheet, wxID_OK);
            }),
            wxID_OK);
  const CSupportFilePath& paths = ly::GetLayouterContext().supportPaths;
  // Walks the table of folder entries instead of naming paths here, so an entry added to the table
  // is checked without a change to this test.
  for (const ly::OptionFolderEntry& entry : ly::OptionFolderEntries())
    EXPECT_EQ(paths.GetSupportFilePath(entry.id), defaults.GetSupportFilePath(entry.id)) << entry.id;
}

TEST_F(LayouterOptionsSheet, WarningsShowMissingFilesAndTheFolderOpensByArgumentVector) {
  // Records the arguments of xdg-open in the scratch folder, so no file manager starts. It must
  // stay alive for as long as the sheet can open folders.
  ly::test::CRecordingXdgOpen opener(scratch);
  EXPECT_EQ(Run([&](ly::CDlgOptGeneral* sheet) {
              ly::CPageOptFolder* page = sheet->FolderPage();
              // Lets the pending events run first, so the warnings are read once the page has
              // settled.
              Pump();
              EXPECT_FALSE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_FOLDER));
              EXPECT_FALSE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_DEFAULT));
              EXPECT_FALSE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_SYSTEM));
              // drawsample.hxf, index.vp and data.vp are not there.
              EXPECT_TRUE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_SAMPLE));
              EXPECT_TRUE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_INDEX));
              // The default file's warning follows its text at once.
              auto* file = dynamic_cast<CXREditBrowseCtrl*>(page->FindWindow(ly::CPageOptFolder::IDC_DEFAULT_FILE));
              // SetValue() sends a text event, unlike ChangeValue(), and the warning is updated
              // from that event. With ChangeValue() the next check would still see the old state.
              file->GetEdit()->SetValue(wxT("/no/such/zudata_default.txt"));
              EXPECT_TRUE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_DEFAULT));
              dw::test::ClickId(page, ly::CPageOptFolder::IDC_OPEN_FORMAT);
              // The folder is one argument by itself and not part of a command line, so spaces in
              // its path need no quoting.
              EXPECT_EQ(opener.WaitForArgv(), (std::vector<std::wstring>{L"xdg-open", Folder("user/formats")}));
              dw::test::ClickId(page, ly::CPageOptFolder::IDC_OPEN_SUPPORT);
              EXPECT_EQ(opener.WaitForArgv(), (std::vector<std::wstring>{L"xdg-open", Folder("user/support")}));
              // A typed folder that does not exist shows the warning and does not become current.
              auto* combo = dynamic_cast<wxBitmapComboBox*>(page->FindWindow(ly::CPageOptFolder::IDC_FOLDER_LIST));
              combo->SetValue(Folder("missing"));
              // Typing has two steps, called here directly. OnFolderTyped() looks at the text and
              // updates the warning; OnFolderEditDone() decides whether the folder becomes the
              // current one.
              page->OnFolderTyped();
              EXPECT_TRUE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_FOLDER));
              page->OnFolderEditDone();
              // The top of the list is the current folder, and it is still the "user" one, so the
              // missing folder was not taken over.
              EXPECT_EQ(page->FolderList().front(), Folder("user/formats"));
              combo->SetValue(Folder("install/formats"));
              page->OnFolderTyped();
              page->OnFolderEditDone();
              EXPECT_EQ(page->FolderList().front(), Folder("install/formats"));
              EXPECT_FALSE(page->IsWarningShown(ly::CPageOptFolder::IDC_WARN_FOLDER));
              dw::test::ClickId(sheet, wxID_CANCEL);
            }),
            wxID_CANCEL);
  // Missing files and folders are shown by the bitmaps alone; none of the steps above opened a
  // message box.
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(LayouterOptionsSheet, InitializingAllDialogInformationEmptiesTheirData) {
  const std::wstring dialogData = L"Software\\" + ly::LayouterAppRootKey() + L"\\DialogData";
  EXPECT_EQ(Run([&](ly::CDlgOptGeneral* sheet) {
              // No dialog has stored anything yet: the error box.
              ui.messageAnswers = {dw::MsgResult::Yes};
              dw::test::ClickId(sheet->SystemPage(), ly::CPageOptSystem::IDC_INIT_DIALOGS);
              // Two boxes: the question, answered with Yes, and then the error.
              ASSERT_EQ(ui.shownMessages.size(), 2u);
              EXPECT_EQ(ui.shownMessages[1].text, ly::LoadLayouterString(ly::IDS_OPT_INIT_DIALOGS_FAILED));
              HKEY key = nullptr;
              // Gives one dialog a stored value, so the next two clicks have something to keep or
              // to empty.
              ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, dialogData + L"\\CDlgFont", reg::kAllAccess, key), reg::Status::Ok);
              zun_write_reg_int(key, L"Width", 500);
              reg::CloseKey(key);
              // No keeps everything; Yes empties it and says so.
              ui.messageAnswers = {dw::MsgResult::No};
              dw::test::ClickId(sheet->SystemPage(), ly::CPageOptSystem::IDC_INIT_DIALOGS);
              // No adds the question only, so the count goes from 2 to 3 and no result box
              // follows.
              EXPECT_EQ(ui.shownMessages.size(), 3u);
              EXPECT_NE(Registry().find("\"Width\""), std::string::npos);
              ui.messageAnswers = {dw::MsgResult::Yes};
              dw::test::ClickId(sheet->SystemPage(), ly::CPageOptSystem::IDC_INIT_DIALOGS);
              // Yes adds the question and the result, 3 + 2 = 5, so the new texts are at index 3
              // and 4.
              ASSERT_EQ(ui.shownMessages.size(), 5u);
              EXPECT_EQ(ui.shownMessages[3].text, ly::LoadLayouterString(ly::IDS_OPT_INIT_DIALOGS_QUESTION));
              EXPECT_EQ(ui.shownMessages[4].text, ly::LoadLayouterString(ly::IDS_OPT_INIT_DIALOGS_DONE));
              EXPECT_EQ(Registry().find("\"Width\""), std::string::npos);
              // After the emptying the sheet is also set not to save its own position, which would
              // put dialog data back into the store.
              EXPECT_FALSE(sheet->IsSaveDlgPos());
              dw::test::ClickId(sheet, wxID_CANCEL);
            }),
            wxID_CANCEL);
}

TEST_F(LayouterOptionsSheet, UseInitialValueOnTheSystemAndGridPages) {
  ly::LayouterSettings& settings = ly::GetLayouterContext().settings;
  // Each value set here except the language choice differs from the initial one expected at the
  // end: false against true, 2 against 8, 9 against 4, 1 against 0 and a fixed colour against the
  // automatic one.
  settings.createBackup = false;
  settings.mruSize = 2;
  settings.gridDecimals = 9;
  settings.cellMoveMode = 1;
  settings.gridColours.text = 0x112233;
  settings.languageChoice = 0;
  EXPECT_EQ(Run([](ly::CDlgOptGeneral* sheet) {
              // Each page has its own button, so the system and the grid page are reset one after
              // the other.
              dw::test::ClickId(sheet->SystemPage(), ly::CPageOptSystem::IDC_USE_INITIAL);
              EXPECT_TRUE(Box(sheet->SystemPage(), ly::CPageOptSystem::IDC_CREATE_BACKUP)->GetValue());
              EXPECT_EQ(Edit(sheet->SystemPage(), ly::CPageOptSystem::IDC_MRU)->GetValue(), wxT("8"));
              dw::test::ClickId(sheet->GridPage(), ly::CPageOptGrid::IDC_USE_INITIAL);
              EXPECT_EQ(Edit(sheet->GridPage(), ly::CPageOptGrid::IDC_DECIMALS)->GetValue(), wxT("4"));
              // This 9 is the size in the font that Run() hands to the sheet, not the 9 set for
              // the decimals above.
              EXPECT_EQ(Edit(sheet->GridPage(), ly::CPageOptGrid::IDC_SIZE)->GetValue(), wxT("9"));
              dw::test::ClickId(sheet, wxID_OK);
            }),
            wxID_OK);
  EXPECT_TRUE(settings.createBackup);
  EXPECT_EQ(settings.mruSize, 8);
  EXPECT_EQ(settings.gridDecimals, 4);
  // The move mode and the text colour are not looked at while the sheet is open, so these lines
  // check the reset and the storing together.
  EXPECT_EQ(settings.cellMoveMode, 0);
  EXPECT_EQ(settings.gridColours.text, ly::kAutomaticColour);
  EXPECT_EQ(settings.languageChoice, 0);
}

TEST_F(LayouterOptionsSheet, TheThreePagesInBothLanguages) {
  for (bool english : {false, true}) {
    // Declared before the sheet is made, so the labels are loaded in the right language. The scope
    // ends with each round, and a null pointer leaves the first round in Japanese.
    std::unique_ptr<dw::test::CEnglishScope> language;
    if (english) language = std::make_unique<dw::test::CEnglishScope>();
    // Shown without a modal loop, so the test can turn the pages itself. Made with new because a
    // window of this kind is deleted through Destroy() and not by leaving the scope.
    auto* sheet = new ly::CDlgOptGeneral(nullptr, ly::GetLayouterContext().defaultPaths, ly::DesktopGridFont());
    sheet->Show();
    Pump();
    const char* const names[] = {"system", "grid", "folder"};
    for (int32_t page = 0; page < 3; ++page) {
      sheet->SetActivePage(page);
      Pump();
      const std::string name = std::string("dwlayouter_options_") + names[page] + (english ? "_en" : "_ja");
      // Reports every clipped control under the name of its page and goes on, so one run lists
      // them all, for example under dwlayouter_options_grid_en.
      for (const std::wstring& clipped : ClippedControls(sheet)) ADD_FAILURE() << name << ": " << wxString(clipped).utf8_string();
      EXPECT_FALSE(dw::test::SaveScreenshot(sheet, name).empty()) << name;
    }
    sheet->Destroy();
    // Destroy() only marks the sheet for deletion; pumping carries it out before the next language
    // starts.
    Pump();
  }
}

}  // namespace

namespace {

// Adds nothing of its own; the frame and the scratch folder come from the base class.
class LayouterOptionsCommand : public dw::layouter::test::LayouterWindows {};

TEST_F(LayouterOptionsCommand, ThePreferencesCommandOpensTheSheetAndAnotherFolderReachesTheFrame) {
  wxUpdateUIEvent update(ToolkitCommandId(ly::ID_OPTION_GENERAL));
  update.SetEventObject(frame);
  frame->ProcessWindowEvent(update);
  // Fails only when a handler has explicitly disabled the command. If no handler sets a state,
  // GetSetEnabled() is false and the command counts as available.
  EXPECT_FALSE(update.GetSetEnabled() && !update.GetEnabled());
  const fs::path other = scratch / "other formats";
  fs::create_directories(other);
  COptionFolderChooser chooser;
  dw::CPathChooserScope chooserScope(chooser);
  chooser.folders = {dw::TextFromPath(other)};
  int refills = 0;
  // Bound to the frame itself, as the sheet is opened by the frame's own command and reports to
  // it.
  frame->Bind(ly::DW_EVT_LAYOUTER_LIST_FORMATS, [&](wxCommandEvent&) { ++refills; });
  // Must be in place before the command is sent, because ProcessWindowEvent() stays inside the
  // modal sheet until the driver closes it.
  dw::test::ModalDriver<ly::CDlgOptGeneral> driver([](ly::CDlgOptGeneral* sheet) {
    EXPECT_EQ(sheet->GetTitle().ToStdWstring(), ly::LoadLayouterString(ly::IDS_PREFERENCES));
    EXPECT_EQ(sheet->GetPageCount(), 3);
    sheet->FolderPage()->OnBrowseFormatFolder();
    dw::test::ClickId(sheet, wxID_OK);
  });
  wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(ly::ID_OPTION_GENERAL));
  command.SetEventObject(frame);
  frame->ProcessWindowEvent(command);
  EXPECT_TRUE(driver.Acted());
  // The request to list the formats again is queued, so it has to be delivered before the count is
  // read.
  Pump();
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(ly::GetLayouterContext().supportPaths.GetSupportFilePath(P::PATH_JUDANFORMAT_FOLDER), dw::TextFromPath(other));
}

}  // namespace
