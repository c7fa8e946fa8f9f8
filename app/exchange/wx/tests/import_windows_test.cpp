// The import's windows: the entry dialog's refusal of an empty file name, the project-DB boxes
// and the "Import project DB" check over them, the web and parameter lists, the append-route
// grid with its checks on OK, a whole import through the program's dialogs, and screenshots in
// both languages that cut no label.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_exchange.h"
#include "app/exchange/wx/import_dialogs.h"
#include "app/exchange/wx/import_route_dialog.h"
#include "app/exchange/wx/import_windows.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"
#include "test_support/scratch_folder.h"
#include "widgets/controls/browse_edit.h"
#include "widgets/tests/gui_harness.h"

// Drives the import dialogs through their controls and checks the choices they hand to the worker.
// Most tests show one dialog without a modal loop, change boxes, lists or cells and read its
// members afterwards. ToggleBox and SelectItem send the events that a user's click would, since
// setting a control's value in code does not. One test saves a source project to disk and runs the
// import port on it, with modal drivers answering the two dialogs it opens.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::exchange {
namespace {

using dw::test::ClickId;
using dw::test::Pump;

// Changes the box and then sends the event by hand, because wxCheckBox::SetValue sends none and
// the dialog's handler would not run. False when the box is missing or no handler took the event,
// so ASSERT_TRUE on it also proves that the box is wired.
bool ToggleBox(wxWindow* dialog, int id) {
  auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(id));
  if (box == nullptr) return false;
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(box);
  // A handler reading IsChecked() gets this number, so it must agree with the box.
  event.SetInt(box->GetValue() ? 1 : 0);
  return box->GetEventHandler()->ProcessEvent(event);
}

// As with ToggleBox, SetSelection alone sends no event, and the Import button would not be
// updated.
void SelectItem(wxWindow* dialog, int id, int index) {
  auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(id));
  // Ends only this helper; the test that called it goes on, marked as failed.
  ASSERT_NE(nullptr, list);
  list->SetSelection(index);
  wxCommandEvent event(wxEVT_LISTBOX, id);
  event.SetEventObject(list);
  event.SetInt(index);
  list->GetEventHandler()->ProcessEvent(event);
}

KeyValueArray Named(const wchar_t* key, const std::wstring& value) { return KeyValueArray{CKeyValue(key, value)}; }

// Holds an open project, dest, and a project to import from, source. The destination has the webs
// Main and Storm. The source has two webs with the same name, North, of which only the first has
// routes.
class ImportWindows : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    dw::SetUiLanguage(dw::Language::English);
    dest.ReSetDefManager(dw::test::MakeDefaults());
    dest.CreateProject(Named(L"prjname", L"P"));
    const int32_t d = static_cast<int32_t>(dest.CreateWeb(0, Named(L"webname", L"Main"))->GetObjectId());
    dest.CreateRoute(d, 0, Named(L"routenum", L"C1"));
    dest.CreateWeb(2, Named(L"webname", L"Storm"));
    sourceWeb = static_cast<int32_t>(source.CreateWeb(0, Named(L"webname", L"North"))->GetObjectId());
    const int32_t r2 = static_cast<int32_t>(source.CreateRoute(sourceWeb, 0, Named(L"routenum", L"R2"))->GetObjectId());
    // Created with R2's id, so R1 hangs on R2; the route test uses them as a range with R1 as the
    // upper and R2 as the lower end.
    source.CreateRoute(sourceWeb, r2, Named(L"routenum", L"R1"));
    // The second web named North lets a test show what a lookup by name gives for duplicates.
    source.CreateWeb(0, Named(L"webname", L"North"));
  }
  void TearDown() override {
    dest.ReSetDefManager(new CObDefManager);
    DialogWindowTest::TearDown();
  }
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  CObjectManager dest;
  CObjectManager source;
  int32_t sourceWeb = 0;
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui and so destroyed before it; the scope must not outlive the interface it
  // refers to.
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(ImportWindows, TheEntryDialogRefusesAnEmptyFileNameAndEndsWithTheModeButton) {
  auto* dialog = new CImportDlg(nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  // The file name is still empty, so this click is refused.
  ASSERT_TRUE(ClickId(dialog, kModeWeb));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Specify the file name.", m_ui.shownMessages[0].text);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(0x1001u, dialog->FileControl()->GetFlags());
  dialog->FileControl()->SetText(L"/tmp/a.hxx");
  ASSERT_TRUE(ClickId(dialog, kModeRoute));
  // The dialog ends with the id of the mode button itself, not with wxID_OK; the worker learns the
  // mode from it.
  EXPECT_EQ(kModeRoute, dialog->GetReturnCode());
  EXPECT_EQ(L"/tmp/a.hxx", dialog->m_strFileName);
  dialog->Destroy();
}

TEST_F(ImportWindows, ClearingImportClearsItsOverwriteAndOverwriteAloneLeavesImport) {
  auto* dialog = new CImportProjectDBDlg(1, nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  // All boxes start ticked, so this clears Import, and the handler clears its Overwrite with it.
  ASSERT_TRUE(ToggleBox(dialog, CImportProjectDBDlg::IDC_MANHOLE));
  EXPECT_FALSE(Control<wxCheckBox>(dialog, CImportProjectDBDlg::IDC_MANHOLE_OVERWRITE)->GetValue());
  // Ticks Overwrite again; Import must stay clear.
  ToggleBox(dialog, CImportProjectDBDlg::IDC_MANHOLE_OVERWRITE);
  EXPECT_FALSE(Control<wxCheckBox>(dialog, CImportProjectDBDlg::IDC_MANHOLE)->GetValue());
  dialog->TakeFlags();
  CProjectDbFlags expected;
  // Overwrite is back at its initial value, so Import is the one flag that differs from a default
  // object.
  expected[CProjectDbFlags::ImportManHole] = 0;
  EXPECT_EQ(expected, dialog->m_flags);
  dialog->Destroy();
}

TEST_F(ImportWindows, ImportProjectDbSetsAllEightAndTheOptionsDialogShowsAndSetsThem) {
  auto* dialog = new CImportWebDlg(source, nullptr);
  dialog->SetStoreOnCancel(false);
  // The options dialog, run as the program would, shows the flags it is given.
  std::vector<bool> shownInOptions;
  // Stands in for the modal run and ends as if OK was pressed. It builds the real options dialog,
  // so the flags passed in are still seen through its boxes.
  dialog->SetOptionsRunner([&shownInOptions](CProjectDbFlags& flags) {
    auto* options = new CImportProjectDBDlg(0, nullptr);
    options->SetStoreOnCancel(false);
    // Given before Show, just as CImportWindows gives flags to its dialog before ShowModal.
    options->m_flags = flags;
    options->Show();
    Pump(30);
    for (int id : CImportProjectDBDlg::kBoxIds) shownInOptions.push_back(Control<wxCheckBox>(options, id)->GetValue());
    EXPECT_EQ(L"Setting Import Options", options->GetTitle().ToStdWstring());
    // The boxes are all clear at this point, so this ticks the import of coefficient sets alone.
    ToggleBox(options, CImportProjectDBDlg::IDC_RATIOSET);
    options->TakeFlags();
    flags = options->m_flags;
    options->Destroy();
    return true;
  });
  dialog->Show();
  Pump(50);
  // The box starts ticked; toggling it clears the eight flags together.
  ASSERT_TRUE(ToggleBox(dialog, CImportChoiceBase::IDC_IMPORT_PROJECT_DB));
  CProjectDbFlags none;
  none.SetAll(false);
  EXPECT_EQ(none, dialog->m_flags);
  ASSERT_TRUE(ClickId(dialog, CImportWebDlg::IDC_DETAIL));
  EXPECT_EQ(std::vector<bool>(8, false), shownInOptions);
  // One import flag set in the options is enough to tick the box again, and ticking it this way
  // does not set the other flags: Overwrite is still 0 below.
  EXPECT_TRUE(dialog->IsImportProjectDbChecked());
  EXPECT_EQ(1, dialog->m_flags[CProjectDbFlags::ImportRaitoSet]);
  EXPECT_EQ(0, dialog->m_flags[CProjectDbFlags::OverwriteRaitoSet]);

  // Import waits for a web; two webs of one name both give the first.
  EXPECT_FALSE(Control<wxButton>(dialog, wxID_OK)->IsEnabled());
  SelectItem(dialog, CImportWebDlg::IDC_WEBS, 1);
  EXPECT_TRUE(Control<wxButton>(dialog, wxID_OK)->IsEnabled());
  // The list takes several selections, so this adds entry 0 to entry 1 instead of replacing it.
  SelectItem(dialog, CImportWebDlg::IDC_WEBS, 0);
  ASSERT_TRUE(ClickId(dialog, wxID_OK));
  // Two entries were selected but the ids are found by name. Both are called North, so the first
  // web's id comes twice.
  EXPECT_EQ((std::vector<int32_t>{sourceWeb, sourceWeb}), dialog->m_choice.webIds);
  EXPECT_EQ(dialog->m_flags, dialog->m_choice.flags);
  dialog->Destroy();
}

TEST_F(ImportWindows, ParameterImportWaitsForASourceAndADestination) {
  auto* dialog = new CImportCalcParaDlg(dest, source, nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  auto* import = Control<wxButton>(dialog, wxID_OK);
  EXPECT_FALSE(import->IsEnabled());
  SelectItem(dialog, CImportCalcParaDlg::IDC_SOURCE, 0);
  // A source alone does not enable Import; the destination is still missing.
  EXPECT_FALSE(import->IsEnabled());
  // Entry 1 of the destination list is Storm, which the id check below relies on.
  SelectItem(dialog, CImportCalcParaDlg::IDC_DESTINATION, 1);
  EXPECT_TRUE(import->IsEnabled());
  ASSERT_TRUE(ClickId(dialog, wxID_OK));
  EXPECT_EQ(sourceWeb, dialog->m_choice.sourceWebId);
  ASSERT_EQ(1u, dialog->m_choice.destWebIds.size());
  EXPECT_EQ(dest.GetWebIdFormName(L"Storm"), dialog->m_choice.destWebIds[0]);
  dialog->Destroy();
}

TEST_F(ImportWindows, RouteRowsAreCheckedOnOkAndHandedOnInTheOrderTheyWereMade) {
  auto* dialog = new CImportRouteDlg(dest, source, nullptr);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(80);
  // The grid belongs to the dialog, so this reference is valid only until Destroy().
  CImportRouteGrid& grid = dialog->Grid();
  ASSERT_TRUE(grid.CanAddRow());
  grid.AddRow();
  grid.AddRow();
  ASSERT_EQ(2, grid.GetNumberRows());
  const int upper = grid.ColumnOf(IDS_GRID_UPPER_ROUTE);
  const int lower = grid.ColumnOf(IDS_GRID_LOWER_ROUTE);
  // An unknown number is taken into the cell and reported on OK, at that row's source web.
  grid.SetCellText(upper, 1, L"R9", true);
  // The cell keeps the text R9 while the id says that no such route was found.
  EXPECT_EQ(-1, grid.RowData(1)->upperRouteId);
  dialog->OnOK();
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"The range start route number does not exist in the web.", m_ui.shownMessages[0].text);
  EXPECT_EQ(MsgIcon::Warning, m_ui.shownMessages[0].icon);
  // Row 0 was left as AddRow made it and passes the check; the cursor goes to row 1, the first
  // that fails.
  EXPECT_EQ(1, grid.GetCurrentRow());
  EXPECT_EQ(grid.ColumnOf(IDS_GRID_SOURCE_WEB), grid.GetCurrentCol());
  EXPECT_TRUE(dialog->IsShown());
  // A new source web clears the range.
  grid.SetCellText(lower, 1, L"R2", true);
  grid.SetCellListIndex(grid.ColumnOf(IDS_GRID_SOURCE_WEB), 1, 1, true);
  EXPECT_EQ(L"", grid.RowData(1)->upperRouteNum);
  EXPECT_EQ(L"", grid.RowData(1)->lowerRouteNum);
  // Back to the first North, the one with routes; R1 and R2 do not exist in the second.
  grid.SetCellListIndex(grid.ColumnOf(IDS_GRID_SOURCE_WEB), 1, 0, true);
  grid.SetCellText(upper, 1, L"R1", true);
  grid.SetCellText(lower, 1, L"R2", true);
  // Remembered to show that OK hands on the row object itself and not a copy.
  const CImportRouteArea* first = grid.RowData(0);
  dialog->OnOK();
  // Still the one message from the first OK: the corrected rows raised none.
  EXPECT_EQ(1u, m_ui.shownMessages.size());
  ASSERT_EQ(2u, dialog->m_choice.rows.size());
  EXPECT_EQ(first, dialog->m_choice.rows[0].get());
  EXPECT_EQ(L"R1", dialog->m_choice.rows[1]->upperRouteNum);
  EXPECT_EQ(nullptr, grid.RowData(0)) << "the grid keeps no row";
  EXPECT_EQ(-1, grid.GetRowOrder(1));
  dialog->Destroy();
}

// A whole import through the program's dialogs: the entry dialog with a file, then the
// project-DB dialog with only the coefficient sets ticked.
TEST_F(ImportWindows, AnImportThroughTheProgramsDialogsCopiesWhatWasTicked) {
  source.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtcomment", L"source")});
  source.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"2"), CKeyValue(L"rtcomment", L"two")});
  // Has the same number as a source set but no comment, so an overwrite can be seen in it.
  const CRaitoSet* set = dest.CreateRaitoSet(Named(L"rtnumber", L"1"));
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::wstring path = TextFromPath(folder / "source.hxx");
  std::wstring error;
  // The import reads a file, so the source store is written to disk first.
  ASSERT_TRUE(SavePipeDataFile(source, path, 16, error));
  // Catches the worker's message texts, the last of which is checked at the end.
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope(pane);
  CImportWindows windows;
  CImportExchange port(windows);
  // Both drivers are set up before Import, which returns only after the dialogs are closed. Each
  // waits for its own dialog class: the entry dialog first, then the project-DB dialog that the
  // mode button leads to.
  dw::test::ModalDriver<CImportDlg> entry([&path](CImportDlg* dialog) {
    dialog->FileControl()->SetText(path);
    ClickId(dialog, kModeProjectDb);
  });
  dw::test::ModalDriver<CImportProjectDBDlg> choice([](CImportProjectDBDlg* dialog) {
    // Clearing these three import boxes clears their overwrite boxes too, which leaves both boxes
    // of the coefficient sets ticked.
    for (int id : {CImportProjectDBDlg::IDC_SECTION, CImportProjectDBDlg::IDC_MANHOLE, CImportProjectDBDlg::IDC_CALC})
      ToggleBox(dialog, id);
    ClickId(dialog, wxID_OK);
  });
  IdList webs, routes;
  ASSERT_TRUE(port.Import(dest, webs, routes));
  EXPECT_TRUE(entry.Acted());
  EXPECT_TRUE(choice.Acted());
  // Overwrite starts ticked: set 1 takes the source's values, set 2 is new.
  EXPECT_EQ(2u, dest.GetRaitoSetDb().GetCount());
  // The pointer was taken before the import and is still good, so set 1 was changed in place and
  // not replaced by a new object.
  EXPECT_EQ(L"source", set->GetSubAttribute(L"rtcomment"));
  EXPECT_EQ(L"The import process has been completed.", pane.shownTexts.back());
}

TEST_F(ImportWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // Dialog 831 appears twice, since its mode changes what it shows. The dialogs are made after
    // the language is set, so their texts are loaded in it.
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CImportDlg(nullptr), "import_830"},
        {new CImportProjectDBDlg(1, nullptr), "import_project_db_831"},
        {new CImportProjectDBDlg(0, nullptr), "import_options_831"},
        {new CImportWebDlg(source, nullptr), "import_web_832"},
        {new CImportRouteDlg(dest, source, nullptr), "append_route_833"},
        {new CImportCalcParaDlg(dest, source, nullptr), "import_parameters_834"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      // An empty grid would show only its headings; one row brings the cells into the picture.
      if (auto* route = dynamic_cast<CImportRouteDlg*>(dialog)) {
        route->Grid().AddRow();
        Pump(50);
      }
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name << suffix;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
    }
    // Lets the destroyed dialogs be deleted in idle time before the next language is set.
    Pump();
  }
}

}  // namespace
}  // namespace dw::exchange
