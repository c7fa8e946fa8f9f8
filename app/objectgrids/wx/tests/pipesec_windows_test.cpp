// The pipe-section database view in the main window over a project document (its class box,
// title, shape layouts, class commands and the project saved and read with xmllint) and the
// class, group and manhole dialogs: their rules through their controls, and screenshots in
// both languages with the clipped-label and cut-heading checks.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_files.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/objectgrids/wx/pipesec_dialogs.h"
#include "app/objectgrids/wx/pipesec_view.h"
#include "app/workbench/frame/frame_extensions.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/grid_column_setting.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

// CDataViewTestDoc's class record is the views test's (one program).


namespace pipesec_windows_test {

using dw::KeyValueArray;
using dw::objectgrids::CDlgManhole;
using dw::objectgrids::CDlgSect;
using dw::objectgrids::CDlgSectGroup2;
using dw::objectgrids::CPipesecGrid3;

KeyValueArray Pairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> list) {
  KeyValueArray pairs;
  for (const auto& [key, value] : list) pairs.emplace_back(key, value);
  return pairs;
}

class PipesecWindows : public DataViewWindows {
 protected:
  PipesecWindows() : m_uiScope(m_ui) {}
  void Open(dw::Language language) {
    RegisterObjectGridViews();
    OpenWindows(language, wxSize(1200, 700), 32793, CLASSINFO(CPipesecView), L"Software\\DrainWright\\Tests\\Pipesec");
    if (HasFatalFailure()) return;
    CObjectManager& store = Store();
    dw::doc::test::CNetworkBuilder net(store);
    net.Project();
    web = net.Web(L"W");
    store.CreateSection(0, Pairs({{L"sekeyword", L"HP"}, {L"sename", L"Hume pipe"}, {L"order", L"1"},
                                  {L"sewdepth", L"100"}, {L"sestdv", L"0.6"}, {L"seminv", L"1"}, {L"semaxv", L"3"},
                                  {L"sewatercale", L"1"}, {L"seslantcale", L"1"}, {L"secvtype", L"2"}}),
                        &hp);
    store.CreateSection(1, Pairs({{L"sekeyword", L"BX"}, {L"sename", L"Box culvert"}, {L"order", L"2"}}), &bx);
    for (int n = 1; n <= 3; ++n)
      store.CreatePipe(Pairs({{L"pesectionkey", L"HP"}, {L"pename", L"D" + std::to_wstring(200 + 50 * n)},
                              {L"order", std::to_wstring(n)}, {L"pedia", L"0.2"}, {L"penv", L"0.013"}}),
                       nullptr);
    store.CreateCbox(Pairs({{L"cbsectionkey", L"BX"}, {L"cbname", L"B1000"}, {L"order", L"1"}, {L"cbwidth", L"1"},
                            {L"cbheight", L"1"}}),
                     nullptr);
    store.CreateSectGroup(Pairs({{L"sgname", L"MAIN"}, {L"order", L"1"}}), nullptr);
    store.CreateSectGroupRec(Pairs({{L"srsecgroupname", L"MAIN"}, {L"srsectionkey", L"HP"},
                                    {L"srstsecname", L"D250"}, {L"srendsecname", L"D350"}, {L"order", L"1"}}),
                             nullptr);
    CWeb* record = store.GetWebObjectOriginal(web);
    record->WriteSubAttribute(L"wbsecgroupnamemain", L"MAIN");
    record->WriteSubAttribute(L"wbsecgroupnamesub", L"MAIN");
    doc->core.SetCurWebId(web);
    dw::test::Pump(30);
  }
  bool Enabled(CPipesecView* view, int32_t command) {
    wxUpdateUIEvent update(ToolkitCommandId(command));
    update.SetEventObject(view->GetFrame());
    update.Enable(true);
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  std::wstring PageTitle(size_t page) { return frame->GetDocumentTabs()->GetPageText(page).ToStdWstring(); }

  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope;
  int32_t web = 0, hp = 0, bx = 0;
};

TEST_F(PipesecWindows, ViewShowsAClassAtATimeAndTheSavedProjectReadsBack) {
  Open(dw::Language::English);
  auto* view = OpenView<CPipesecView>(32793);
  ASSERT_NE(view, nullptr);
  CPipesecGrid3* grid = view->PipesecGrid();
  EXPECT_EQ(33346, view->GetContextCategoryId());
  ASSERT_EQ(2u, view->ClassCombo()->GetCount());
  EXPECT_EQ(L"[HP] Hume pipe", view->ClassCombo()->GetString(0).ToStdWstring());
  EXPECT_EQ(L"Pipe Section DB Data([HP] Hume pipe)", view->FrameTitle(L"Pipe Section DB Data"));
  EXPECT_EQ(3316, view->GetGridSettingsId(0));
  ASSERT_EQ(3, grid->GetNumberRows());
  EXPECT_TRUE(Enabled(view, CPipesecView::kDeleteClass));

  // The culvert class: its own column set; back to the pipe class keeps the pipes.
  view->OnSelectPipeClass(1);
  EXPECT_EQ(3317, view->GetGridSettingsId(0));
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());
  EXPECT_EQ(L"B1000", grid->QuickGetText(grid->FindColumn(2219), 0));
  view->OnSelectPipeClass(0);
  ASSERT_EQ(3, grid->GetNumberRows());

  // The switch, then an edit that recalculates; a code renamed.
  view->OnAutoCalc();
  EXPECT_TRUE(doc->core.Catalogues().IsPipesecAutoCalc());
  ASSERT_TRUE(grid->ApplyEditedValue(grid->FindColumn(2220), 0, 1, true, L"0.25", true));
  ASSERT_TRUE(grid->ApplyEditedValue(grid->FindColumn(2219), 1, 1, true, L"D300X", true));

  // A class keyword change carries into the ranges; a group renamed carries its webs.
  dw::test::ModalDriver<CDlgSect> classDriver([](CDlgSect* dialog) {
    static_cast<wxTextCtrl*>(dialog->FindWindow(CDlgSect::IDC_KEYWORD))->ChangeValue(L"HU");
    dialog->OnOK();
  });
  view->OnEditPipeClass();
  EXPECT_TRUE(classDriver.Acted());
  EXPECT_EQ(L"[HU] Hume pipe", view->ClassCombo()->GetString(1).ToStdWstring());  // moved to the end
  dw::test::ModalDriver<CDlgSectGroup2> groupDriver([](CDlgSectGroup2* dialog) {
    const std::wstring name = L"TRUNK";
    dialog->EditGroup(&name);
    dialog->OnOK();
  });
  view->OnEditSectGroup();
  EXPECT_TRUE(groupDriver.Acted());

  const std::filesystem::path folder = dw::test::FreshFolder(dw::test::OutDir() / "pipesec_view_save");
  const std::filesystem::path file = folder / "pipes.hxx";
  ASSERT_TRUE(doc->core.Files().SaveProjectFile(dw::TextFromPath(file), false)) << file;
  const auto xpath = [&file](const std::string& expression) {
    const std::string command = "xmllint --xpath '" + expression + "' '" + file.string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
      pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  };
  EXPECT_EQ("HU", xpath("string(//section[sename/@contents=\"Hume pipe\"]/sekeyword/@contents)"));
  EXPECT_EQ("HU", xpath("string(//secgrouprec/srsectionkey/@contents)"));
  EXPECT_EQ("TRUNK", xpath("string(//secgroup/sgname/@contents)"));
  EXPECT_EQ("TRUNK", xpath("string(//secgrouprec/srsecgroupname/@contents)"));
  EXPECT_EQ("TRUNK", xpath("string(//web/wbsecgroupnamemain/@contents)"));
  EXPECT_EQ("TRUNK", xpath("string(//web/wbsecgroupnamesub/@contents)"));
  EXPECT_EQ("HU", xpath("string(//pipe[pename/@contents=\"D250\"]/pesectionkey/@contents)"));
  const std::string area = xpath("string(//pipe[pename/@contents=\"D250\"]/pewamng/@contents)");
  ASSERT_FALSE(area.empty());
  EXPECT_NEAR(0.0490874, std::stod(area), 1e-7);
  EXPECT_EQ("D300X", xpath("string(//pipe[order/@contents=\"2\"]/pename/@contents)"));

  // One class left after a delete: Delete is off, and forced it is refused.
  m_ui.messageAnswers.push_back(dw::MsgResult::Ok);
  view->OnDeletePipeClass();
  EXPECT_EQ(1u, view->ClassCombo()->GetCount());
  // The deleted class was current: the one before it is shown, with its shape's columns.
  EXPECT_EQ(0, view->GetClassIndex());
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());
  EXPECT_EQ(3317, view->GetGridSettingsId(0));
  EXPECT_FALSE(Enabled(view, CPipesecView::kDeleteClass));
  view->OnDeletePipeClass();
  EXPECT_EQ(L"The last pipe type cannot be deleted.", m_ui.shownMessages.back().text);
}

// Two views of the catalogue in classic frames (the program's template opens one per command;
// a second command of the test's own opens the other).
TEST_F(PipesecWindows, ClassicFramesHaveTheToolbarComboAndMirrorEachOther) {
  constexpr int32_t kSecondFrameCommand = 12700;
  settings.m_nUiMode = 1;
  Open(dw::Language::English);
  ASSERT_TRUE(frame->IsClassicLook());
  views->AddFrmView(kSecondFrameCommand, new CFrmViewPackage(CLASSINFO(CPipesecFrame), CLASSINFO(CPipesecView)));
  auto* first = OpenView<CPipesecView>(kSecondFrameCommand);
  auto* second = OpenView<CPipesecView>(kSecondFrameCommand);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  auto* firstFrame = dynamic_cast<CPipesecFrame*>(first->GetFrame());
  auto* secondFrame = dynamic_cast<CPipesecFrame*>(second->GetFrame());
  ASSERT_NE(firstFrame, nullptr);
  ASSERT_NE(secondFrame, nullptr);
  wxToolBar* toolbar = firstFrame->GetToolBar();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(nullptr, first->ClassCombo());  // no strip: the box is the toolbar's
  std::vector<int> tools;
  for (size_t i = 0; i < toolbar->GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = toolbar->GetToolByPos(static_cast<int>(i));
    tools.push_back(tool->IsSeparator() ? 0 : CommandOfToolkitId(tool->GetId()));
  }
  EXPECT_EQ((std::vector<int>{33347, 33348, 0, 33351, 33352, 33353, 0, 33201, 33190, 0, 33354, 33355, 33356}), tools);
  CSectionToolBarComboBoxButton* firstCombo = firstFrame->GetClassComboButton();
  CSectionToolBarComboBoxButton* secondCombo = secondFrame->GetClassComboButton();
  ASSERT_NE(firstCombo, nullptr);
  ASSERT_NE(secondCombo, nullptr);
  ASSERT_EQ(2u, firstCombo->GetCount());
  EXPECT_EQ(L"[HP] Hume pipe", firstCombo->GetString(0).ToStdWstring());
  EXPECT_EQ(1, firstFrame->FindClassComboIndex(bx));
  EXPECT_EQ(-1, firstFrame->FindClassComboIndex(web));
  // The toolbar's tools are the view's commands, and their states the view's.
  wxCommandEvent autoCalc(wxEVT_TOOL, ToolkitCommandId(CPipesecView::kAutoCalc));
  autoCalc.SetEventObject(toolbar);
  toolbar->ProcessWindowEvent(autoCalc);
  EXPECT_TRUE(doc->core.Catalogues().IsPipesecAutoCalc());
  toolbar->UpdateWindowUI();
  EXPECT_TRUE(toolbar->GetToolState(ToolkitCommandId(CPipesecView::kAutoCalc)));
  toolbar->ProcessWindowEvent(autoCalc);
  EXPECT_FALSE(doc->core.Catalogues().IsPipesecAutoCalc());

  // A class chosen in the toolbar's box is shown and becomes the document's; in the classic look
  // the other view coming forward leaves it so.
  firstCombo->SetSelection(1);
  wxCommandEvent chosen(wxEVT_COMBOBOX, firstCombo->GetId());
  chosen.SetEventObject(firstCombo);
  chosen.SetInt(1);
  firstCombo->ProcessWindowEvent(chosen);
  EXPECT_EQ(1, first->GetClassIndex());
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());
  EXPECT_EQ(3317, first->GetGridSettingsId(0));
  EXPECT_TRUE(Enabled(first, CPipesecView::kDeleteClass));
  second->OnActivateView(true, second, first);
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());

  // Made in the first frame: the second lists it at the end and keeps its selection.
  dw::test::ModalDriver<CDlgSect> make([](CDlgSect* dialog) {
    static_cast<wxTextCtrl*>(dialog->FindWindow(CDlgSect::IDC_KEYWORD))->ChangeValue(L"VU");
    static_cast<wxTextCtrl*>(dialog->FindWindow(CDlgSect::IDC_NAME))->ChangeValue(L"Vinyl");
    dialog->OnOK();
  });
  first->OnNewPipeClass();
  ASSERT_TRUE(make.Acted());
  ASSERT_EQ(3u, secondCombo->GetCount());
  EXPECT_EQ(L"[VU] Vinyl", secondCombo->GetString(2).ToStdWstring());
  EXPECT_EQ(0, second->GetClassIndex());
  EXPECT_EQ(0, secondCombo->GetCurrentIndex());

  // The pipe class renamed in the first: the second's current item moves to the end with its
  // selection, and its own wrappers carry the new keyword into their codes and ranges.
  first->OnSelectPipeClass(0);
  dw::test::ModalDriver<CDlgSect> rename([](CDlgSect* dialog) {
    static_cast<wxTextCtrl*>(dialog->FindWindow(CDlgSect::IDC_KEYWORD))->ChangeValue(L"HU");
    dialog->OnOK();
  });
  first->OnEditPipeClass();
  ASSERT_TRUE(rename.Acted());
  ASSERT_EQ(3u, secondCombo->GetCount());
  EXPECT_EQ(L"[HU] Hume pipe", secondCombo->GetString(2).ToStdWstring());
  EXPECT_EQ(2, second->GetClassIndex());
  EXPECT_EQ(2, secondCombo->GetCurrentIndex());
  CHxSection* mirrored = second->PipesecGrid()->FindSection(hp);
  ASSERT_NE(mirrored, nullptr);
  EXPECT_EQ(L"HU", mirrored->GetSekeyword());
  ASSERT_FALSE(mirrored->GetKandanmenList().empty());
  for (const auto& pipe : mirrored->GetKandanmenList()) EXPECT_EQ(L"HU", pipe->GetSectionkey());
  for (CHxSectGroup* group : second->PipesecGrid()->Data().GetSecgroupList())
    for (CHxSectGroupRec* range : group->GetSectGroupRec()) EXPECT_EQ(L"HU", range->GetSrsectionkey());

  // The renamed class deleted in the first: the second drops its item without a question, and
  // as it was the second's current class the one before it is shown there; the classes after
  // it have their orders lowered in the second's wrappers as in the store.
  first->OnSelectPipeClass(firstFrame->FindClassComboIndex(hp));
  ASSERT_EQ(hp, doc->core.Catalogues().GetCurrentSectionId());
  const size_t questions = m_ui.shownMessages.size();
  m_ui.messageAnswers.push_back(dw::MsgResult::Ok);
  first->OnDeletePipeClass();
  EXPECT_EQ(questions + 1, m_ui.shownMessages.size());
  ASSERT_EQ(2u, secondCombo->GetCount());
  EXPECT_EQ(-1, secondFrame->FindClassComboIndex(hp));
  EXPECT_EQ(1, second->GetClassIndex());
  EXPECT_EQ(L"[VU] Vinyl", secondCombo->GetString(1).ToStdWstring());
  EXPECT_EQ(second->PipesecGrid()->GetCurrentClass(), second->PipesecGrid()->FindSection(doc->core.Catalogues().GetCurrentSectionId()));
  for (const CHxSection* section : second->PipesecGrid()->Data().GetSectionList()) {
    const CSection* record = Store().GetSectionObjectOriginal(section->id());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetSubAttributeInt(L"order", -1), section->GetOrder()) << section->GetSekeyword();
  }
  // A plain child frame leaves its view when its tab goes; the project's closing deletes it.
  frame->GetDocumentTabs()->DeleteAllPages();
  dw::test::Pump(30);
  delete first;
  delete second;
}

// With the ribbon, the view that comes forward makes its class the document's current one.
TEST_F(PipesecWindows, WithTheRibbonTheViewInFrontNamesTheCurrentClass) {
  Open(dw::Language::English);
  ASSERT_FALSE(frame->IsClassicLook());
  auto* first = OpenView<CPipesecView>(32793);
  auto* second = OpenView<CPipesecView>(32793);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->OnSelectPipeClass(1);
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());
  second->OnActivateView(true, second, first);
  EXPECT_EQ(hp, doc->core.Catalogues().GetCurrentSectionId());
  EXPECT_EQ(0, second->GetClassIndex());
  first->OnActivateView(true, first, second);
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());
  // Deactivation changes nothing.
  second->OnActivateView(false, first, second);
  EXPECT_EQ(bx, doc->core.Catalogues().GetCurrentSectionId());
}

// The program's column settings decide which columns of a shape's set show; a setting without
// headings (stored before the view gave its table) shows them all.
TEST_F(PipesecWindows, TheVisibleColumnsAreTheProgramsColumnSettings) {
  Open(dw::Language::English);
  dw::shell::CGridColumnSettingMap columnSettings;
  std::vector<dw::shell::_COLATTRIBUTE> table = PipesecDefaultColumnTable(0);
  ASSERT_FALSE(table.empty());
  for (dw::shell::_COLATTRIBUTE& column : table)
    if (column.headingId == 2221) column.show = 0;  // the nominal diameter
  columnSettings.emplace(3316, std::make_unique<dw::shell::CGridColumnSetting>(3316, table));
  columnSettings.emplace(3317, std::make_unique<dw::shell::CGridColumnSetting>(
                                   3317, std::vector<dw::shell::_COLATTRIBUTE>(3, dw::shell::_COLATTRIBUTE{1})));
  SetPipesecViewColumnSettings(&columnSettings);
  // The program's map is this test's only while it runs, whatever stops it.
  const std::unique_ptr<void, void (*)(void*)> restore(&columnSettings,
                                                       [](void*) { SetPipesecViewColumnSettings(nullptr); });
  auto* view = OpenView<CPipesecView>(32793);
  ASSERT_NE(view, nullptr);
  CPipesecGrid3* grid = view->PipesecGrid();
  EXPECT_EQ(-1, grid->FindColumn(2221));
  EXPECT_GE(grid->FindColumn(2220), 0);
  EXPECT_EQ(static_cast<int>(table.size()) - 1, grid->GetNumberCols());
  view->OnSelectPipeClass(1);
  EXPECT_EQ(static_cast<int>(PipesecDefaultColumnTable(1).size()), grid->GetNumberCols());
}

TEST_F(PipesecWindows, DialogRulesThroughTheirControls) {
  Open(dw::Language::English);
  // 912: letters in a number field stay as typed, for OK to refuse by name; 1000.1 is refused for
  // the allowance height.
  CHxSection section;
  section.SetSekeyword(L"HP");
  const CHxSectionPtrList none;
  auto* sect = new CDlgSect(frame, false, section, none);
  sect->SetStoreOnCancel(false);
  sect->Show();
  dw::test::Pump(50);
  sect->NumberField(1)->ChangeValue(L"abc");
  sect->LeaveNumber(1);
  EXPECT_EQ(L"abc", sect->NumberField(1)->GetValue().ToStdWstring());
  sect->NumberField(4)->ChangeValue(L"1.5");
  sect->LeaveNumber(4);
  EXPECT_EQ(L"1.500000000", sect->NumberField(4)->GetValue().ToStdWstring());
  sect->NumberField(1)->ChangeValue(L"1000.1");
  sect->OnOK();
  EXPECT_FALSE(m_ui.shownMessages.empty());
  EXPECT_TRUE(sect->IsShown());
  sect->Destroy();

  // 914: a new group at its alphabetical place, selected, with one empty range.
  CHxSectGroupList groups;
  for (const wchar_t* name : {L"B", L"D"}) {
    auto* group = new CHxSectGroup();
    group->SetID(groups.size() + 10);
    group->SetSgname(name);
    group->SetOrder(static_cast<int32_t>(groups.size()) + 1);
    groups.push_back(group);
  }
  auto* dialog = new CDlgSectGroup2(frame, groups, CHxSectGroupRec());
  dialog->Show();
  dw::test::Pump(50);
  const std::wstring name = L"C";
  dialog->AddGroup(&name);
  EXPECT_EQ(L"C", dialog->Combo()->GetString(1).ToStdWstring());
  EXPECT_EQ(1, dialog->Combo()->GetSelection());
  EXPECT_EQ(1, dialog->Grid().GetNumberRows());
  dialog->OnCancel();
  dialog->Destroy();
  dw::test::Pump(20);
  for (CHxSectGroup* group : groups) {
    for (CHxSectGroupRec* range : group->GetSectGroupRec()) delete range;
    delete group;
  }

  // 911 through the document's port: the code of the row current at OK; Cancel changes nothing.
  for (const wchar_t* code : {L"MH1", L"MH2"})
    Store().CreateManHole(Pairs({{L"mhcode", code}, {L"order", code == std::wstring(L"MH1") ? L"1" : L"2"}}));
  std::wstring chosen;
  {
    dw::test::ModalDriver<CDlgManhole> driver([](CDlgManhole* manholes) {
      manholes->Grid().GotoCell(1, 1);
      manholes->OnOK();
    });
    doc->core.Catalogues().EditManholeDb(chosen);
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(L"MH2", chosen);
  {
    dw::test::ModalDriver<CDlgManhole> driver([](CDlgManhole* manholes) {
      manholes->Grid().GotoCell(1, 0);
      manholes->Grid().DeleteRowObject(0);
      manholes->OnCancel();
    });
    doc->core.Catalogues().EditManholeDb(chosen);
  }
  EXPECT_EQ(L"", chosen);
  dw::IdList manholes;
  Store().GetManHoleIdList(manholes);
  EXPECT_EQ(2u, manholes.size());
  // A stored row deleted goes with OK.
  {
    dw::test::ModalDriver<CDlgManhole> driver([](CDlgManhole* dialog) {
      dialog->Grid().DeleteRowObject(0);
      dialog->Grid().GotoCell(1, 1);
      dialog->OnOK();
    });
    doc->core.Catalogues().EditManholeDb(chosen);
  }
  EXPECT_EQ(L"MH2", chosen);
  manholes.clear();
  Store().GetManHoleIdList(manholes);
  EXPECT_EQ(1u, manholes.size());
}

TEST_F(PipesecWindows, ScreenshotsInBothLanguagesCutNothing) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language);
    const std::string suffix = language == dw::Language::Japanese ? "_ja" : "_en";
    auto* view = OpenView<CPipesecView>(32793);
    ASSERT_NE(view, nullptr);
    for (int item : {0, 1}) {
      view->OnSelectPipeClass(item);
      dw::test::Pump(80);
      EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(*view->PipesecGrid())) << item << suffix;
      EXPECT_FALSE(dw::test::SaveScreenshot(frame, std::string(item == 0 ? "pipesec_view_pipe" : "pipesec_view_culvert") +
                                                       suffix, false)
                       .empty());
    }
    CHxSection section(Store().GetSectionObjectOriginal(hp));
    CHxSectionPtrList classes;
    CHxSectGroupList groups;
    auto* group = new CHxSectGroup();
    group->SetID(5);
    group->SetSgname(L"MAIN");
    auto* range = new CHxSectGroupRec();
    range->SetID(6);
    range->SetSrsectionkey(L"HP");
    range->SetSrstsecname(L"D250");
    range->SetSrendsecname(L"D350");
    group->GetSectGroupRec().push_back(range);
    groups.push_back(group);
    std::vector<std::unique_ptr<CHxManhole>> rows;
    for (const wchar_t* code : {L"MH1", L"MH2"}) {
      rows.push_back(std::make_unique<CHxManhole>());
      rows.back()->SetMhcode(code);
      rows.back()->SetMhname(L"Standard manhole");
      rows.back()->SetManHoleObjectID(static_cast<int32_t>(rows.size()));
      rows.back()->SetOrder(static_cast<int32_t>(rows.size()));
    }
    auto* manholes = new CDlgManhole(frame, std::move(rows), CHxManhole());
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CDlgSect(frame, false, section, classes), "pipe_class_dialog"},
        {new CDlgSectGroup2(frame, groups, CHxSectGroupRec()), "section_group_dialog"},
        {manholes, "manhole_dialog"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      dw::test::Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name << " " << dialog->GetSize().x;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
    }
    EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(manholes->Grid())) << suffix;
    dw::test::Pump(30);
    for (CHxSectGroup* g : groups) {
      for (CHxSectGroupRec* r : g->GetSectGroupRec()) delete r;
      delete g;
    }
    CloseWindows();
  }
}

}  // namespace pipesec_windows_test
