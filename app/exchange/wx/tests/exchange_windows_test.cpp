// The windows of Clone Web (872), the conversion-set dialog (809) and the data-list dialog (810):
// what they show at opening, their OK checks through the windows, the program's clone and data
// list through them, and screenshots in both languages that cut no label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/exchange/wx/file_command_dialogs.h"
#include "app/exchange/wx/import_windows.h"
#include "app/exchange/wx/web_copy_dialogs.h"
#include "app/panes/wx/web_dialogs.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"
#include "widgets/controls/browse_edit.h"
#include "widgets/tests/gui_harness.h"

// Drives the copy, export-selection, conversion-set and data-list dialogs through their real
// controls and checks what they hand back. Most tests show a dialog without a modal loop, pump
// events, click by id and read the members afterwards. Where program code itself calls ShowModal,
// a ModalDriver set up beforehand acts inside that loop. The fixture supplies a small project, an
// ini file and a scripted user interface that records message boxes and answers them, so no test
// waits for a person.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::exchange {
namespace {

using dw::test::ClickId;
using dw::test::Pump;

KeyValueArray NameOf(const wchar_t* key, const std::wstring& value) { return KeyValueArray{CKeyValue(key, value)}; }

// Each test gets its own store with two webs, "Web A" and "Storm", and a settings file with three
// conversion sets, one of them without a name. Message boxes go to m_ui.
class ExchangeWindows : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    // The tests compare English texts, so the language is set anew for each of them.
    dw::SetUiLanguage(dw::Language::English);
    // The definitions are in place before the project and its webs are created from them.
    store.ReSetDefManager(dw::test::MakeDefaults());
    store.CreateProject(NameOf(L"prjname", L"P"));
    main = static_cast<int32_t>(store.CreateWeb(0, NameOf(L"webname", L"Web A"))->GetObjectId());
    store.CreateWeb(2, NameOf(L"webname", L"Storm"));
    m_folder = dw::test::ScratchFolder(DW_TEST_OUT);
    settings = m_folder / "hxsys.ini";
    // Set 2 has a comment but no name, so the dialog lists sets 1 and 3 only. This makes list
    // positions and set numbers differ: position 1 is set 3.
    for (const auto& [section, key, value] :
         {std::tuple{"ConvertControl", "RegistSet", "3"}, std::tuple{"ConvertControl", "ActiveSet", "2"},
          std::tuple{"C1", "Name", "Standard"}, std::tuple{"C2", "Comment", "unnamed"}, std::tuple{"C3", "Name", "Town B"}}) {
      // Needs the crudini tool on the path. The single quotes keep a value with a blank, such as
      // Town B, in one argument.
      const std::string command =
          std::string("crudini --set '") + settings.string() + "' '" + section + "' '" + key + "' '" + value + "'";
      // A failed assertion in SetUp keeps the test body from running on a half-written file.
      ASSERT_EQ(0, std::system(command.c_str()));
    }
    // The file was written by another process, so values cached from an earlier read must be
    // dropped.
    platform::ini::ClearProfileCache();
  }
  void TearDown() override {
    store.ReSetDefManager(new CObDefManager);
    DialogWindowTest::TearDown();
  }
  // Null when the id is missing or belongs to a control of another class.
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  // Texts of the boxes shown since the test began, oldest first; the tests count on this running
  // list.
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& message : m_ui.shownMessages) texts.push_back(message.text);
    return texts;
  }
  // Widening by 200 pixels keeps the height.
  static void ExpectHeightLocked(wxWindow* dialog) {
    const wxSize before = dialog->GetSize();
    // Asks for more height as well: the width must grow while the height stays at its old value.
    dialog->SetSize(before.x + 200, before.y + 150);
    Pump(30);
    EXPECT_EQ(before.y, dialog->GetSize().y);
    EXPECT_GT(dialog->GetSize().x, before.x);
  }

  CObjectManager store;
  int32_t main = 0;
  std::filesystem::path m_folder, settings;
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui, so it is built later and destroyed earlier; the scripted interface
  // outlives the scope that refers to it.
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(ExchangeWindows, TheCopyDialogOpensOnTheFirstWebAndKeepsItselfOpenUntilTheChecksPass) {
  // Made with new and ended with Destroy(), as wxWidgets top-level windows are; the object stays
  // readable after OK closes it.
  auto* dialog = new CCopyWebDlg(store, nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(L"CCopyWebDlg", dialog->GetDialogName());
  ASSERT_EQ(2u, dialog->SourceList()->GetCount());
  EXPECT_EQ(0, dialog->SourceList()->GetSelection());
  EXPECT_EQ(4u, dialog->TypeList()->GetCount());
  EXPECT_EQ(L"Sanitary", dialog->TypeList()->GetString(0));
  EXPECT_EQ(L"Combined", dialog->TypeList()->GetString(3));
  EXPECT_EQ(0, dialog->TypeList()->GetSelection());
  EXPECT_EQ(L"", dialog->NameField()->GetValue());
  ExpectHeightLocked(dialog);
  // The name is still empty, which is the first refusal.
  ASSERT_TRUE(ClickId(dialog, wxID_OK));
  EXPECT_EQ(std::vector<std::wstring>{L"Input value is invalid."}, Shown());
  EXPECT_TRUE(dialog->IsShown());
  dialog->NameField()->SetValue(L"Web A");
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(L"Duplicate web name. Please enter a unique web name.", Shown().back());
  EXPECT_TRUE(dialog->IsShown());
  // Sanitary to agricultural asks; No keeps the dialog open, Yes closes it with the reset flag.
  dialog->NameField()->SetValue(L"web a");
  // The name differs from "Web A" only in case and still passes the duplicate check.
  dialog->TypeList()->SetSelection(1);
  // Answers are used in order: the first OK click gets No, the second Yes.
  m_ui.messageAnswers = {MsgResult::No, MsgResult::Yes};
  ClickId(dialog, wxID_OK);
  EXPECT_TRUE(dialog->IsShown());
  ClickId(dialog, wxID_OK);
  // One refusal for the empty name, one for the duplicate, and the question asked twice.
  EXPECT_EQ(4u, Shown().size());
  EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
  EXPECT_EQ(main, dialog->m_choice.sourceWebId);
  EXPECT_EQ(L"web a", dialog->m_choice.name);
  EXPECT_EQ(1, dialog->m_choice.disposalType);
  EXPECT_EQ(1, dialog->m_choice.resetAreaData);
  dialog->Destroy();
}

TEST_F(ExchangeWindows, AProjectWithoutWebsOpensTheCopyDialogWithEmptyLists) {
  CObjectManager empty;
  auto* dialog = new CCopyWebDlg(empty, nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(0u, dialog->SourceList()->GetCount());
  // The type list stays empty too when there is no web to copy.
  EXPECT_EQ(0u, dialog->TypeList()->GetCount());
  dialog->NameField()->SetValue(L"New");
  ClickId(dialog, wxID_OK);
  EXPECT_TRUE(dialog->IsShown()) << "only Cancel closes it";
  // OK without a source web does nothing and shows no message, even with a name typed.
  EXPECT_TRUE(Shown().empty());
  dialog->Destroy();
}

// Clone Web through the program's dialog: the new web is in the store afterwards.
TEST_F(ExchangeWindows, TheProgramsCloneRunsTheDialogAndCopiesTheWeb) {
  // Must exist before ProgramCloneWeb, which does not return until the dialog is closed.
  dw::test::ModalDriver<CCopyWebDlg> driver([](CCopyWebDlg* dialog) {
    dialog->NameField()->SetValue(L"Web B");
    ClickId(dialog, wxID_OK);
  });
  EXPECT_EQ(0, ProgramCloneWeb(store));
  // Proves that the dialog really opened, and that the result did not come about without it.
  EXPECT_TRUE(driver.Acted());
  const int32_t copy = store.GetWebIdFormName(L"Web B");
  ASSERT_NE(0, copy);
  // The type was not touched, so the copy has the preselected entry 0, the type of Web A.
  EXPECT_EQ(0, store.GetWebObjectOriginal(copy)->GetDisposalType());
  dw::test::ModalDriver<CCopyWebDlg> cancel([](CCopyWebDlg* dialog) { ClickId(dialog, wxID_CANCEL); });
  EXPECT_EQ(1, ProgramCloneWeb(store));
}

// The export's web selection is the web frame's dialog 882: the chosen name and the two checks.
TEST_F(ExchangeWindows, TheExportsSelectionHandsBackTheNameAndTheChecks) {
  CExportWebWindows windows;
  dw::test::ModalDriver<CWebExportSelectDlg> driver([](CWebExportSelectDlg* dialog) {
    // Sorted, the list reads Storm, Web A, so position 1 is the name that was passed first.
    dialog->List()->SetSelection(1);
    Control<wxCheckBox>(dialog, CWebExportSelectDlg::IDC_MANHOLES)->SetValue(true);
    ClickId(dialog, wxID_OK);
  });
  std::wstring chosen;
  // Started at -1 so that the 0 expected for the unticked box shows the value was written.
  int32_t sections = -1, manholes = -1;
  ASSERT_TRUE(windows.SelectWeb({L"Web A", L"Storm"}, chosen, sections, manholes));
  EXPECT_EQ(L"Web A", chosen) << "the list is sorted";
  EXPECT_EQ(0, sections);
  EXPECT_EQ(1, manholes);
  dw::test::ModalDriver<CWebExportSelectDlg> cancel([](CWebExportSelectDlg* dialog) { ClickId(dialog, wxID_CANCEL); });
  EXPECT_FALSE(windows.SelectWeb({L"Web A"}, chosen, sections, manholes));
}

TEST_F(ExchangeWindows, TheSetDialogListsNamedSetsAndAnswersTheFilesNumber) {
  // Kept to compare with the file after OK.
  const std::string before = dw::test::ReadWholeFile(settings);
  auto* dialog = new CDlgCsvSet(TextFromPath(settings), nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(L"CDlgCsvSet", dialog->GetDialogName());
  ASSERT_EQ(2u, dialog->FormatList()->GetCount());
  EXPECT_EQ(L"Town B", dialog->FormatList()->GetString(1));
  EXPECT_EQ(1, dialog->FormatList()->GetSelection()) << "ActiveSet 2 preselects the second entry";
  EXPECT_TRUE(dialog->Order(0)->GetValue());
  ExpectHeightLocked(dialog);
  dialog->Order(2)->SetValue(true);
  ClickId(dialog, wxID_OK);
  // The second entry is set 3, because the nameless set 2 is not listed. The answer is thus the
  // number in the file, not the list position plus one, which would be 2.
  EXPECT_EQ(3, dialog->m_nSetNumber);
  EXPECT_EQ(2, dialog->m_nRecordOrder);
  dialog->Destroy();
  EXPECT_EQ(before, dw::test::ReadWholeFile(settings)) << "the dialog writes nothing";
}

TEST_F(ExchangeWindows, WithNothingPreselectedTheSetDialogStaysOpenOnOk) {
  ASSERT_EQ(0, std::system(("crudini --set '" + settings.string() + "' ConvertControl ActiveSet 0").c_str()));
  // SetUp's ActiveSet 2 could still be cached; without this the dialog might preselect an entry.
  platform::ini::ClearProfileCache();
  auto* dialog = new CDlgCsvSet(TextFromPath(settings), nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(wxNOT_FOUND, dialog->FormatList()->GetSelection());
  ClickId(dialog, wxID_OK);
  EXPECT_TRUE(dialog->IsShown());
  // The refused OK leaves the number at 0, which is none of the file's sets.
  EXPECT_EQ(0, dialog->m_nSetNumber);
  dialog->Destroy();
}

TEST_F(ExchangeWindows, TheDataListDialogRefusesWhatTheRuleRefusesAndGivesTheCsvName) {
  doc::CDataListOptions options;  // every box clear but "Output field name"
  auto* dialog = new CDlgLogout(options, nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(L"CDlgLogout", dialog->GetDialogName());
  for (const int id : CDlgLogout::kCheckIds) EXPECT_EQ(id == 10165, dialog->Check(id)->GetValue()) << id;
  EXPECT_EQ(L"csv", dialog->FileControl()->GetDefaultExt());
  EXPECT_EQ(L"Selection of input data list file", dialog->FileControl()->GetFileDialogTitle());
  EXPECT_EQ(0x00801806u, dialog->FileControl()->GetFlags());
  EXPECT_EQ(0, dialog->FileControl()->GetOpenSaveFlg());
  ExpectHeightLocked(dialog);
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(std::vector<std::wstring>{L"Output file name is not specified."}, Shown());
  EXPECT_EQ(MsgIcon::Warning, m_ui.shownMessages.back().icon);
  // With a name given, the next OK gets past the first check and reaches the one for output items.
  dialog->FileControl()->SetText(L"list.txt");
  // Together with 10165, ticked from the start, this makes two boxes ticked, yet OK still reports
  // that no item is chosen.
  dialog->Check(10164)->SetValue(true);
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(L"Output item is not specified.", Shown().back()) << "the two options are no items";
  EXPECT_TRUE(dialog->IsShown());
  dialog->Check(10279)->SetValue(true);
  dialog->Check(10658)->SetValue(true);
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
  // The extension typed was txt; OK replaced it. The options object passed to the constructor
  // holds the result.
  EXPECT_EQ(L"list.csv", options.file);
  EXPECT_TRUE(options.items[doc::CDataListOptions::Dltext]);
  EXPECT_TRUE(options.items[doc::CDataListOptions::Inters]);
  EXPECT_TRUE(options.eachRoute);
  EXPECT_TRUE(options.header);
  EXPECT_FALSE(options.items[doc::CDataListOptions::Route]);
  dialog->Destroy();
}

TEST_F(ExchangeWindows, TheDataListDialogHandsBackTheNameWithCsv) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* given;
  };
  // Another extension is replaced, a missing one is added, and csv in capitals is kept as typed.
  for (const Case c : {Case{L"list.txt", L"list.csv"}, Case{L"list", L"list.csv"}, Case{L"x.CSV", L"x.CSV"}}) {
    doc::CDataListOptions options;
    auto* dialog = new CDlgLogout(options, nullptr);
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    Pump(30);
    dialog->FileControl()->SetText(c.typed);
    // One ticked item is enough to pass the item check.
    dialog->Check(10150)->SetValue(true);
    ClickId(dialog, wxID_OK);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode()) << c.typed;
    EXPECT_EQ(c.given, options.file) << c.typed;
    dialog->Destroy();
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ExchangeWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  // English comes last, so the language is left as the other tests expect it.
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // Declared before the dialogs, since CDlgLogout writes into it.
    doc::CDataListOptions options;
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CCopyWebDlg(store, nullptr), "copy_web_872"},
        {new CDlgCsvSet(TextFromPath(settings), nullptr), "conversion_set_809"},
        {new CDlgLogout(options, nullptr), "data_list_810"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name << suffix;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
    }
    // Destroy() only queues a top-level window for deletion in idle time. Pumping here lets the
    // dialogs go while options still exists and before the language changes.
    Pump();
  }
}

}  // namespace
}  // namespace dw::exchange
