// The project, web and explorer dialogs as windows: their enable rules through the update
// handlers, the catalogue lists, OK reaching the wrapper copy, the duplicate web name, and
// screenshots in both languages.
#include "app/dialogs/wx/project_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/wx/web_dialogs.h"
#include "widgets/controls/browse_edit.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "widgets/tests/gui_harness.h"

// Runs the project, web and explorer dialogs as real, modeless windows: each is built on the heap,
// shown, driven by setting controls and clicking OK, then read back through its getters and
// destroyed. Enable states come from update handlers that run while events are pumped, so a check
// must pump before it reads a control. Catalogue files, name lookups, the removal question and
// messages are replaced by small lambdas, so no test needs real catalogue contents or a modal box.
// The dialogs edit copies, which is why results are read from the dialog and not from the object
// passed in.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
using dw::dialogs::CatalogueKind;
using dw::test::ClickId;
using dw::test::Pump;

// Gives back a path that really exists on disk. The temporary stream closes at the end of its
// statement, so the one-letter file is complete before the path is returned; a second call with
// the same name just rewrites it.
fs::path DialogScratchFile(const std::string& name) {
  const fs::path dir = dw::test::OutDir() / "project_dialogs";
  fs::create_directories(dir);
  std::ofstream(dir / name) << "x";
  return dir / name;
}

// Entries by file name for contents mode.
dw::dialogs::CatalogueReader DialogCatalogues() {
  // Never opens the file: rows depend on the kind and the file name alone. A section file gives
  // three rows and any other kind one, and the row counts expected in contents mode rest on that.
  return [](CatalogueKind kind, const std::wstring& path, std::vector<std::pair<std::wstring, std::wstring>>& rows) {
    const std::wstring name = fs::path(path).filename().wstring();
    if (kind == CatalogueKind::Sections) {
      for (const wchar_t* key : {L"HP", L"VU", L"RC"}) rows.emplace_back(std::wstring(key) + L"(Pipe)", name);
    } else {
      rows.emplace_back(L"1", L"No. 1 " + name);
    }
    return true;
  };
}

// Pumps first so that the update handlers have run on the latest values. A control that isn't
// found counts as disabled, so a false answer doesn't tell the two apart.
bool Enabled(wxWindow* dialog, int id) {
  Pump(60);
  wxWindow* control = dialog->FindWindow(id);
  return control != nullptr && control->IsEnabled();
}

using DialogWindows = DialogWindowTest;

// Only a section file comes from the defaults, so OK has to stay disabled through two stages:
// first without a name, then with a name but no manhole file.
TEST_F(DialogWindows, NewProjectOkWaitsForANameAndBothListsAndFillsTheCopy) {
  dw::shell::CObDefaultProject defaults;
  const fs::path section = DialogScratchFile("standard.hxs");
  defaults.m_pipeSectionFiles = {section.wstring()};
  CHxProject project;
  auto* dlg = new CDlgProjectNew(nullptr, project, defaults, DialogCatalogues());
  dlg->Show();
  Pump(100);
  EXPECT_EQ(1, dlg->GetListCtrl(CatalogueKind::Sections)->GetItemCount());
  EXPECT_FALSE(Enabled(dlg, wxID_OK));
  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(CDlgProjectNew::IDC_NAME))->SetValue(L"Plan 1;2");
  EXPECT_FALSE(Enabled(dlg, wxID_OK));  // no manhole file yet
  const fs::path manhole = DialogScratchFile("standard.hxm");
  // The same path twice in one call is added once, hence 1; offering it again in a later call adds
  // nothing, hence 0.
  EXPECT_EQ(1, dlg->AddCatalogueFiles(CatalogueKind::Manholes, {manhole.wstring(), manhole.wstring()}));
  EXPECT_EQ(0, dlg->AddCatalogueFiles(CatalogueKind::Manholes, {manhole.wstring()}));
  EXPECT_EQ(1, dlg->GetListCtrl(CatalogueKind::Manholes)->GetItemCount());
  EXPECT_TRUE(Enabled(dlg, wxID_OK));

  EXPECT_FALSE(Enabled(dlg, CDlgProjectNew::IDC_INTERPOLATE));
  // SetValue on a check box sends no event, so the interpolation box can only follow through its
  // update handler, which Enabled gives time to run.
  dynamic_cast<wxCheckBox*>(dlg->FindWindow(CDlgProjectNew::IDC_SPLIT_SPAN))->SetValue(true);
  EXPECT_TRUE(Enabled(dlg, CDlgProjectNew::IDC_INTERPOLATE));

  ClickId(dlg, wxID_OK);
  // OK ends a modeless dialog by hiding it, not deleting it, so its return code and getters stay
  // readable until Destroy.
  EXPECT_EQ(wxID_OK, dlg->GetReturnCode());
  EXPECT_EQ(L"Plan 1;2", dlg->GetProject().GetPrjname());
  EXPECT_EQ(1, dlg->GetProject().GetAutodivspanflg());
  EXPECT_EQ((std::vector<std::wstring>{section.wstring()}), dlg->GetSectionFiles());
  EXPECT_EQ(1u, dlg->GetManholeFiles().size());
  dlg->Destroy();
  // Destroy only queues a top-level window for deletion; pumping lets that happen before the
  // locals the dialog was built from go out of scope.
  Pump();
}

// Answers the question with Cancel and "don't ask again" at once: the first deletion must remove
// nothing yet remember the second answer, so the next one goes ahead unasked.
TEST_F(DialogWindows, ContentsModeDeleteAsksOnceThenNoMore) {
  dw::shell::CObDefaultProject defaults;
  defaults.m_pipeSectionFiles = {DialogScratchFile("a.hxs").wstring(), DialogScratchFile("b.hxs").wstring()};
  CHxProject project;
  auto* dlg = new CDlgProjectNew(nullptr, project, defaults, DialogCatalogues());
  int asked = 0;
  dlg->SetRemovalQuestion([&](const std::vector<std::wstring>& paths, bool& dontAsk) {
    ++asked;
    // One selected row stands for one file, although that file shows three rows.
    EXPECT_EQ(1u, paths.size());
    dontAsk = true;
    return false;  // Cancel
  });
  dlg->Show();
  Pump(100);
  auto* mode = dynamic_cast<wxCheckBox*>(dlg->FindWindow(CDlgProjectNew::IDC_SECTION_MODE));
  mode->SetValue(true);
  // Setting the box by code raises no event, so the click is made by hand. ProcessEvent runs the
  // handler before it returns, so the list can be counted straight after.
  wxCommandEvent toggled(wxEVT_CHECKBOX, CDlgProjectNew::IDC_SECTION_MODE);
  toggled.SetEventObject(mode);
  mode->GetEventHandler()->ProcessEvent(toggled);
  wxListCtrl* list = dlg->GetListCtrl(CatalogueKind::Sections);
  // Two files with three rows each. Row 1 is therefore an entry of the first file, and deleting it
  // leaves 6 - 3 = 3 rows.
  ASSERT_EQ(6, list->GetItemCount());
  list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  EXPECT_FALSE(dlg->DeleteSelectedRows(CatalogueKind::Sections));
  EXPECT_EQ(1, asked);
  EXPECT_FALSE(dlg->IsAskBeforeRemoval());
  EXPECT_EQ(6, list->GetItemCount());
  // Selected anew, so the second deletion doesn't depend on the selection outliving the cancelled
  // one.
  list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  EXPECT_TRUE(dlg->DeleteSelectedRows(CatalogueKind::Sections));
  EXPECT_EQ(1, asked);
  EXPECT_EQ(3, list->GetItemCount());  // every entry of the file went
  EXPECT_EQ(1u, dlg->GetSectionFiles().size());
  // The dialog goes without OK, so storing on cancel is switched off before it is destroyed.
  dlg->SetStoreOnCancel(false);
  dlg->Destroy();
  Pump();
}

TEST_F(DialogWindows, NewWebAgriculturalDisablesTheRadiosAndDuplicateNamesAreReported) {
  // Set before the dialog is built, because its labels and treatment entries are loaded in the
  // language current at that time.
  dw::SetUiLanguage(dw::Language::English);
  CHxWeb web;
  auto* dlg = new CDlgWebNew(nullptr, web);
  std::vector<uint32_t> reported;
  // Compares exactly, so "Main" is taken while "main", tried later, is free.
  dlg->SetNameTaken([](const std::wstring& name, int32_t) { return name == L"Main"; });
  dlg->SetMessageSink([&](uint32_t id) { reported.push_back(id); });
  dlg->Show();
  Pump(100);
  auto* treatment = dynamic_cast<wxChoice*>(dlg->FindWindow(CDlgWebNew::IDC_TREATMENT));
  ASSERT_EQ(4u, treatment->GetCount());
  EXPECT_EQ(1, dlg->GetAgriculturalIndex());
  treatment->SetSelection(1);
  EXPECT_FALSE(Enabled(dlg, CDlgWebNew::IDC_BY_ROUTE));
  EXPECT_FALSE(Enabled(dlg, CDlgWebNew::IDC_BY_SPAN));
  auto* name = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(CDlgWebNew::IDC_NAME));
  name->SetValue(L"Main");
  ClickId(dlg, wxID_OK);
  // A refused OK leaves the window shown, so visibility is what tells refusal from acceptance
  // here.
  EXPECT_TRUE(dlg->IsShown());
  EXPECT_EQ((std::vector<uint32_t>{dw::dialogs::IDS_DUPLICATE_WEB_NAME}), reported);
  name->SetValue(L"main");
  ClickId(dlg, wxID_OK);
  EXPECT_FALSE(dlg->IsShown());
  EXPECT_EQ(L"main", dlg->GetWeb().GetWebname());
  EXPECT_EQ(1, dlg->GetWeb().GetDisposaltype());
  EXPECT_EQ(1, dlg->GetWeb().GetWbareasetflg());
  dlg->Destroy();
  Pump();
}

TEST_F(DialogWindows, InformationAndSettingsDialogsWriteTheirCopies) {
  CHxWeb web;
  web.set_id(7);
  web.SetWebname(L"Main");
  auto* info = new CDlgProjectInfoWeb(nullptr, web);
  // The second argument is the id of the web to leave out of the search. "Main" counts as taken
  // unless 7 is passed, so OK succeeds with the name unchanged only if the dialog hands over its
  // own web's id.
  info->SetNameTaken([](const std::wstring& name, int32_t skipped) { return name == L"Main" && skipped != 7; });
  info->Show();
  Pump(100);
  // Offset 6 is the last of the seven fields, the end point.
  dynamic_cast<wxTextCtrl*>(info->FindWindow(CDlgProjectInfoWeb::kFirstTextId + 6))->SetValue(L"Outfall");
  ClickId(info, wxID_OK);
  EXPECT_EQ(wxID_OK, info->GetReturnCode());
  EXPECT_EQ(L"Outfall", info->GetWeb().GetOutareaname());
  info->Destroy();

  CHxProject project;
  project.SetPrjname(L"P");
  dw::shell::CObDefaultProject defaults;
  defaults.m_longitudinalFormatFolder = L"/support/form";
  auto* projectInfo = new CDlgProjrctInfo(nullptr, project, defaults);
  projectInfo->Show();
  Pump(100);
  EXPECT_EQ(L"/support/form", projectInfo->GetFormatEdit(0)->GetInitialDir());  // empty path: the form folder
  // Fills one path field and leaves the others, so the checks below show both that it lands in its
  // own property and that an untouched one stays empty.
  projectInfo->GetFormatEdit(7)->SetText(L"/sheets/c.xlsm");
  ClickId(projectInfo, wxID_OK);
  EXPECT_EQ(L"/sheets/c.xlsm", projectInfo->GetProject().GetSheetformc());
  EXPECT_EQ(L"", projectInfo->GetProject().GetDrawforms());
  projectInfo->Destroy();

  dw::dialogs::ExplorerSettingsValues values;
  values.spanViewMode = 1;
  auto* settings = new CDlgProjectExplorerSetting(nullptr, values);
  settings->Show();
  Pump(100);
  dynamic_cast<wxCheckBox*>(settings->FindWindow(CDlgProjectExplorerSetting::IDC_TOOLTIPS))->SetValue(true);
  ClickId(settings, wxID_OK);
  EXPECT_TRUE(settings->GetValues().showTooltips);
  // The view mode was never touched, so it has to survive the trip through the choice control and
  // back.
  EXPECT_EQ(1, settings->GetValues().spanViewMode);
  settings->Destroy();
  Pump();
}

TEST_F(DialogWindows, ScreenshotsInBothLanguages) {
  const fs::path section = DialogScratchFile("standard.hxs");
  const fs::path manhole = DialogScratchFile("standard.hxm");
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Comes before the constructors, which pick each label once as they create the controls.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    dw::shell::CObDefaultProject defaults;
    defaults.m_pipeSectionFiles = {section.wstring()};
    defaults.m_manholeFiles = {manhole.wstring()};
    CHxProject project;
    project.SetPrjname(lang == dw::Language::Japanese ? L"下水道計画 第1期" : L"Sewer plan stage 1");
    CHxWeb web;
    web.SetWebname(lang == dw::Language::Japanese ? L"第1処理区" : L"Region 1");
    std::vector<CHxResizeDialog*> dialogs = {
        new CDlgProjectNew(nullptr, project, defaults, DialogCatalogues()), new CDlgProjrctInfo(nullptr, project, defaults),
        new CDlgWebNew(nullptr, web), new CDlgProjectInfoWeb(nullptr, web),
        new CDlgProjectExplorerSetting(nullptr, {})};
    // Matched to the dialogs by position: a dialog added to one list needs its name at the same
    // place in the other.
    const char* names[] = {"project_new", "project_info", "web_new", "web_info", "explorer_settings"};
    // Each dialog is shown, pictured and destroyed before the next appears, so none lies over
    // another in a picture.
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
      dialogs[i]->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialogs[i], names[i] + suffix).empty()) << names[i];
      dialogs[i]->SetStoreOnCancel(false);
      dialogs[i]->Destroy();
      Pump();
    }
  }
}

}  // namespace
