// The initial-value dialog over its pages and the list dialog as windows: a choice changed in
// the grid reaches the page's record, an untouched grid writes nothing, a list edited and
// closed counts as a change, the project dialog's defaults changed and then cancelled still
// reach the program's defaults, and screenshots in both languages.
#include "app/dialogs/wx/initial_value_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>

#include <wx/listbox.h>
#include <wx/propgrid/manager.h>

#include "app/dialogs/wx/project_dialogs.h"
#include "keeper/files/ob_def_manager.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "widgets/tests/gui_harness.h"

// Opens the initial-value, list and new-project dialogs as windows, clicks their buttons by id and
// reads back the records behind them. The page tests start from one prepared record and look at
// the page after OK. The page is a local that the dialog knows by address, so each dialog is
// destroyed before its page goes out of scope. The project test also puts a local manager in the
// place of the program's global one, to see what is stored there.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
using dw::test::ClickId;
using dw::test::Pump;

// Flags are stored as the texts "1" and "0". The single section file is the base for the list
// test, which adds one and expects two.
dw::shell::CObDefaultProject InitialProjectDefaults() {
  dw::shell::CObDefaultProject defaults;
  for (const auto& [key, value] : {std::pair{L"prjname", L"P"}, std::pair{L"autodivspanflg", L"1"},
                                   std::pair{L"autoglflg", L"0"}, std::pair{L"defsv", L"SV1"},
                                   std::pair{L"drawforms", L""}})
    defaults.GetSubattribute().SetAt(std::wstring_view(key), std::wstring_view(value));
  defaults.m_pipeSectionFiles = {L"/support/standard.hxs"};
  return defaults;
}

using InitialValueWindows = DialogWindowTest;

TEST_F(InitialValueWindows, AChangedChoiceIsWrittenAndAnUntouchedGridWritesNothing) {
  dw::SetUiLanguage(dw::Language::English);
  // Each pass takes a fresh page and dialog, so the edit mark seen in the second pass can't come
  // from the first.
  for (bool change : {false, true}) {
    dw::dialogs::CPropertyGridProjectData page(InitialProjectDefaults());
    auto* dlg = new CDlgInitialValueSetting({&page}, nullptr);
    dlg->Show();
    Pump(100);
    wxPGProperty* split = dlg->GetGrid()->GetProperty(L"autodivspanflg");
    ASSERT_NE(nullptr, split);
    EXPECT_EQ(L"Do", split->GetValueAsString());
    EXPECT_NE(nullptr, dlg->GetGrid()->GetProperty(L"defsv"));  // inside its group
    EXPECT_EQ(nullptr, dlg->GetGrid()->GetProperty(L"company"));
    // ChangePropertyValue acts like an edit by the user and sends the grid's change event. The
    // choice's value is not the stored text: "1" shows as "Do", and picking choice 1, "Do not",
    // stores "0".
    if (change) dlg->GetGrid()->GetGrid()->ChangePropertyValue(split, 1L);  // "Do not"
    ClickId(dlg, wxID_OK);
    EXPECT_EQ(change, page.GetRecord()->IsEdit());
    EXPECT_EQ(change ? L"0" : L"1",
              page.GetRecord()->GetSubattribute().Lookup(std::wstring_view(L"autodivspanflg"))->str());
    dlg->Destroy();
    Pump();
  }
}

TEST_F(InitialValueWindows, AListEditedAndClosedIsAChangeOfThePage) {
  dw::dialogs::CPropertyGridProjectData page(InitialProjectDefaults());
  auto* dlg = new CDlgInitialValueSetting({&page}, nullptr);
  // This function stands in for the list window, so no modal dialog opens. It adds one entry and
  // returns true to report a change.
  dlg->SetListEditor([](dw::dialogs::CDlgListParam& list) {
    list.entries.push_back(L"/support/other.hxs");
    return true;
  });
  dlg->Show();
  Pump(100);
  EXPECT_TRUE(dlg->RunListEditor(dlg->GetGrid()->GetProperty(L"list0")));
  ClickId(dlg, wxID_OK);
  EXPECT_TRUE(page.GetRecord()->IsEdit());
  EXPECT_EQ(2u, page.GetProjectRecord().m_pipeSectionFiles.size());
  dlg->Destroy();
  Pump();
}

TEST_F(InitialValueWindows, ListDialogCommandsAndItsResult) {
  const fs::path dir = dw::test::OutDir() / "list_dialog_window";
  fs::create_directories(dir);
  // Only this entry is created on disk by the test; the other two are just paths.
  std::ofstream(dir / "a.hxs") << "x";
  auto* dlg = new CDlgList;
  dlg->SetName(L"Pipe Section DB");
  dlg->SetEntries({(dir / "a.hxs").wstring(), L"/b.hxs", L"/c.hxs"});
  dlg->Show();
  Pump(100);
  EXPECT_TRUE(dlg->GetTitle().StartsWith(L"Pipe Section DB"));
  auto* list = dynamic_cast<wxListBox*>(dlg->FindWindow(CDlgList::IDC_LIST));
  ASSERT_NE(nullptr, list);
  EXPECT_FALSE(dlg->FindWindow(CDlgList::IDC_UP)->IsEnabled());  // the first entry is selected
  dlg->AddFiles({(dir / "a.hxs").wstring()});                    // listed already
  EXPECT_FALSE(dlg->IsEdit());
  // In a list box that allows several selections, SetSelection adds to what is selected, so the
  // first entry is cleared beforehand.
  list->DeselectAll();
  list->SetSelection(2);
  // Index 2 is /c.hxs. Moving it up swaps it with /b.hxs, which gives a, c, b and marks the list
  // as edited.
  ClickId(dlg, CDlgList::IDC_UP);
  EXPECT_EQ((std::vector<std::wstring>{(dir / "a.hxs").wstring(), L"/c.hxs", L"/b.hxs"}), dlg->GetEntries());
  EXPECT_TRUE(dlg->IsEdit());
  ClickId(dlg, wxID_OK);
  EXPECT_EQ(wxID_OK, dlg->GetReturnCode());
  dlg->SetStoreOnCancel(false);
  dlg->Destroy();
  Pump();
}

TEST_F(InitialValueWindows, ProjectDefaultsChangedThenCancelledStillReachTheProgram) {
  CObDefManager* previous = gpObDefManager;
  CObDefManager manager;
  // The manager owns the row once it is moved into the list. Its prjname starts as P, so finding
  // Plan there later proves that the edit was stored.
  auto row = std::make_unique<CObDefault>(L"project");
  row->GetSubattribute().SetAt(std::wstring_view(L"prjname"), std::wstring_view(L"P"));
  manager.GetDefList().push_back(std::move(row));
  gpObDefManager = &manager;
  dw::shell::CObDefaultProject defaults = InitialProjectDefaults();
  // The record carries the same name as the manager's row, and the stored value is looked up under
  // that name at the end.
  defaults.SetObjName(L"project", true);
  CHxProject project;
  auto* dlg = new CDlgProjectNew(nullptr, project, defaults);
  dlg->Show();
  Pump(100);
  // The driver must exist before the click on the initial-values button: that click opens a modal
  // dialog and does not return until it is closed. Acted then tells that the dialog really came
  // up.
  dw::test::ModalDriver<CDlgInitialValueSetting> driver([](CDlgInitialValueSetting* values) {
    values->GetGrid()->GetGrid()->ChangePropertyValue(values->GetGrid()->GetProperty(L"prjname"), wxString(L"Plan"));
    ClickId(values, wxID_OK);
  });
  ClickId(dlg, CDlgProjectNew::IDC_INITIAL_VALUES);
  EXPECT_TRUE(driver.Acted());
  // This flag concerns the window's stored layout, not the defaults: the edit confirmed in the
  // inner dialog survives the Cancel of the outer one.
  dlg->SetStoreOnCancel(false);
  ClickId(dlg, wxID_CANCEL);
  EXPECT_TRUE(dlg->GetDefaults().IsEdit());  // the caller copies it over the program's record
  // The change is checked in two places: the dialog's own record, read before the dialog is
  // destroyed, and the manager's row.
  EXPECT_EQ(L"Plan", dlg->GetDefaults().GetSubattribute().Lookup(std::wstring_view(L"prjname"))->str());
  dw::CAttributeMap stored;
  ASSERT_TRUE(manager.GetDefValue(L"project", stored));
  EXPECT_EQ(L"Plan", stored.Lookup(std::wstring_view(L"prjname"))->str());
  dlg->Destroy();
  Pump();
  gpObDefManager = previous;
}

TEST_F(InitialValueWindows, ScreenshotsInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the dialogs are made, so that they are built in this language. The list's name is
    // passed in by the test, which therefore picks its language itself.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    dw::dialogs::CPropertyGridProjectData page(InitialProjectDefaults());
    auto* values = new CDlgInitialValueSetting({&page}, nullptr);
    values->Show();
    Pump(100);
    EXPECT_FALSE(dw::test::SaveScreenshot(values, "initial_values" + suffix).empty());
    values->SetStoreOnCancel(false);
    values->Destroy();
    auto* list = new CDlgList;
    list->SetName(lang == dw::Language::Japanese ? L"管断面DB" : L"Pipe Section DB");
    list->SetEntries({L"/usr/share/drainwright/support/standard.hxs", L"/home/engineer/catalogues/city.hxs"});
    list->Show();
    // Besides drawing the list, this lets the first dialog, so far only queued for deletion, go
    // away before the second picture.
    Pump(100);
    EXPECT_FALSE(dw::test::SaveScreenshot(list, "list_dialog" + suffix).empty());
    list->SetStoreOnCancel(false);
    list->Destroy();
    Pump();
  }
}

}  // namespace
