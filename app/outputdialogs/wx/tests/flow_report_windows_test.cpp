// The flow report (931) and quantity ledger (868) windows over a document: the layout list and
// what picking an entry writes, the save question on switching with edited rows, the filter
// kept while the unit is "Span unit", the outputs off without rows, and what Cancel puts back.
#include "app/outputdialogs/wx/flow_report_dialogs.h"

#include <gtest/gtest.h>

#include <wx/choice.h>

#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_sheets.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/sheet_ports_fake.h"
#include "app/grids/sheet_area_grids.h"
#include "base/app/user_interface.h"
#include "entities/holder/hx_sheet.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/tests/gui_harness.h"

namespace dw::outdlg {
namespace {

using dw::test::Pump;

// A document with one web of two routes and recording sheet ports.
class FlowReportWindows : public doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W");
    m_route1 = Net().Route(m_web, L"1", {10.0});
    m_route2 = Net().Route(m_web, L"2", {10.0}, m_route1, L"1");
    m_doc->Sheets().SetSheetPorts(&m_ports);
  }
  void TearDown() override {
    SetFlowReportSubDialogs({});
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  // A layout of the kind with `areas` sheet areas over the whole web.
  int32_t Layout(const wchar_t* name, int kind, int areas) {
    const int32_t id = m_doc->Sheets().CreateSheetArang(name, kind);
    for (int i = 1; i <= areas; ++i) {
      KeyValueArray values{CKeyValue(L"order", std::to_wstring(i)), CKeyValue(L"sareawebid", std::to_wstring(m_web)),
                           CKeyValue(L"sareastrouteid", L"0"), CKeyValue(L"sareaendrouteid", L"0")};
      Store().CreateSheetarea(id, values);
    }
    return id;
  }
  int AreasOf(int32_t layout) {
    IdList ids;
    Store().GetSheetareaIdList(layout, ids);
    return static_cast<int>(ids.size());
  }
  // The working layout as the document hands it to the dialog.
  CHxSheetArang& Working(int32_t layout) {
    m_working = std::make_unique<CHxSheetArang>(Store().GetSheetarangObjectOriginal(layout));
    EXPECT_TRUE(m_doc->Sheets().GetSheetAreaList(layout, *m_working));
    return *m_working;
  }
  void FreeWorking() {
    if (m_working) m_working->ClearSheetAreaList();
  }
  CProject& Project() { return *Store().GetProjectObjectOriginal(); }
  // Whether the button of a command is enabled, once the dialog asked its state.
  static bool ToolEnabled(CHxResizeDialog* dialog, int command) {
    dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxWindow* button = dialog->FindWindow(ToolkitCommandId(command));
    return button != nullptr && button->IsEnabled();
  }
  static void Pick(wxChoice* combo, int index, const std::function<void()>& handler) {
    combo->SetSelection(index);
    handler();
  }

  std::wstring m_root;
  doc::test::CScriptedSheetPorts m_ports;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope{m_ui};
  std::unique_ptr<CHxSheetArang> m_working;
  int32_t m_web = 0, m_route1 = 0, m_route2 = 0;
};

TEST_F(FlowReportWindows, TheDefaultLayoutIsShownByItsTextAndStoredByItsName) {
  const int32_t layout = Layout(L"DEFSHEET", 0, 1);
  Project().WriteSubAttribute(L"cursarangname", L"");
  auto* dialog = new CDlgSheetArea2(*m_doc, Working(layout), layout, nullptr);
  dialog->restoreName = L"DEFSHEET";
  dialog->Show();
  Pump(50);
  wxChoice* combo = dialog->LayoutCombo();
  ASSERT_EQ(combo->GetCount(), 1u);
  EXPECT_EQ(combo->GetString(0), L"Default Layout");
  EXPECT_EQ(combo->GetSelection(), 0);
  // Picking the entry already selected asks nothing and writes the stored name.
  Pick(combo, 0, [&] { dialog->OnSelendokLayout(); });
  EXPECT_TRUE(m_ui.shownMessages.empty());
  EXPECT_EQ(Project().GetSubAttribute(L"cursarangname"), L"DEFSHEET");
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 1);
  dialog->OnOK();
  EXPECT_EQ(dialog->Result().end, doc::kSheetDialogOk);
  EXPECT_EQ(m_working->GetSheetAreaList().size(), 1u) << "the rows go to the working layout";
  dialog->Destroy();
  Pump();
  FreeWorking();
}

TEST_F(FlowReportWindows, SwitchingWithEditedRowsAsksAndCancelRestoresTheOpeningName) {
  const int32_t first = Layout(L"DEFSHEET", 0, 1);
  const int32_t second = Layout(L"Second", 0, 2);
  Project().WriteSubAttribute(L"cursarangname", L"DEFSHEET");
  auto* dialog = new CDlgSheetArea2(*m_doc, Working(first), first, nullptr);
  dialog->restoreName = L"DEFSHEET";
  dialog->Show();
  Pump(50);
  wxChoice* combo = dialog->LayoutCombo();
  ASSERT_EQ(combo->GetCount(), 2u);
  const int secondEntry = combo->FindString(L"Second");
  dialog->Grid().AddRow();
  ASSERT_EQ(dialog->Grid().GetNumberRows(), 2);
  ASSERT_TRUE(dialog->Grid().IsModified());

  // Cancel: the old layout stays selected with the edited rows.
  m_ui.messageAnswers = {MsgResult::Cancel};
  Pick(combo, secondEntry, [&] { dialog->OnSelendokLayout(); });
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text, L"Save changes to layout?");
  EXPECT_EQ(m_ui.shownMessages[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(combo->GetSelection(), 0);
  EXPECT_EQ(dialog->CurrentLayoutId(), first);
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 2);

  // No: the edits go, the other layout's rows come, and the project names it.
  m_ui.messageAnswers = {MsgResult::No};
  Pick(combo, secondEntry, [&] { dialog->OnSelendokLayout(); });
  EXPECT_EQ(dialog->CurrentLayoutId(), second);
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 2);
  EXPECT_EQ(AreasOf(first), 1) << "nothing was saved";
  EXPECT_EQ(Project().GetSubAttribute(L"cursarangname"), L"Second");
  EXPECT_FALSE(dialog->Grid().IsModified());

  // Back with an edit and Yes: the edit is stored in the layout it was made in.
  dialog->Grid().AddRow();
  m_ui.messageAnswers = {MsgResult::Yes};
  Pick(combo, combo->FindString(L"Default Layout"), [&] { dialog->OnSelendokLayout(); });
  EXPECT_EQ(AreasOf(second), 3);
  EXPECT_EQ(dialog->CurrentLayoutId(), first);
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 1);

  dialog->OnCancel();
  EXPECT_EQ(dialog->Result().end, doc::kSheetDialogCancel);
  EXPECT_EQ(Project().GetSubAttribute(L"cursarangname"), L"DEFSHEET");
  dialog->Destroy();
  Pump();
  FreeWorking();
}

TEST_F(FlowReportWindows, SpanUnitTurnsTheFilterOffButKeepsItAndNoRowTurnsTheOutputsOff) {
  const int32_t layout = Layout(L"A", 0, 1);
  Project().WriteSubAttribute(L"cursarangname", L"A");
  CFlowReportSubDialogs windows;
  int filterRuns = 0;
  windows.editFilter = [&](wxWindow*, doc::CDataSheetFilter& filter, const std::wstring& name) {
    ++filterRuns;
    EXPECT_EQ(name, L"A");
    filter.routeTypeTest = true;
    filter.mainPass = true;
    return true;
  };
  SetFlowReportSubDialogs(windows);
  auto* dialog = new CDlgSheetArea2(*m_doc, Working(layout), layout, nullptr);
  dialog->restoreName = L"A";
  dialog->Show();
  Pump(50);
  EXPECT_TRUE(ToolEnabled(dialog, CDlgSheetArea2::ID_FILTER));
  dialog->OnFilter();
  EXPECT_EQ(filterRuns, 1);
  EXPECT_TRUE(dialog->IsEdited());
  EXPECT_TRUE(Store().GetSheetarangObjectOriginal(layout)->GetSubAttributeBool(L"sarangfltrtype", false))
      << "the conditions reach the layout at once";

  auto* unit = dynamic_cast<wxChoice*>(dialog->FindWindow(CDlgSheetArea2::IDC_UNIT));
  ASSERT_NE(unit, nullptr);
  unit->SetSelection(1);
  EXPECT_FALSE(ToolEnabled(dialog, CDlgSheetArea2::ID_FILTER));
  EXPECT_TRUE(ToolEnabled(dialog, CDlgSheetArea2::ID_OUTPUT_REPORT));

  // Without rows both outputs are off; OK still ends the dialog.
  dialog->Grid().OnSelectAll();
  dialog->Grid().DeleteSelectedRows();
  ASSERT_EQ(dialog->Grid().GetNumberRows(), 0);
  EXPECT_FALSE(ToolEnabled(dialog, CDlgSheetArea2::ID_OUTPUT_REPORT));
  EXPECT_FALSE(ToolEnabled(dialog, CDlgSheetArea2::ID_OUTPUT_COVER));
  dialog->OnOK();
  const doc::CSheetDialogResult result = dialog->Result();
  EXPECT_EQ(result.end, doc::kSheetDialogOk);
  EXPECT_TRUE(result.filter.routeTypeTest) << "the filter stays set under span unit";
  const CSheetarang* record = Store().GetSheetarangObjectOriginal(layout);
  EXPECT_EQ(record->GetSubAttributeInt(L"sheetouttype", -1), 1);
  EXPECT_TRUE(record->GetSubAttributeBool(L"sarangfltrtype", false));
  EXPECT_EQ(Project().GetSubAttributeInt(L"sheetouttype", -1), 1);
  dialog->Destroy();
  Pump();
  // The removed row is handed back with its id made negative, for the write-back to delete.
  ASSERT_EQ(m_working->GetSheetAreaList().size(), 1u);
  EXPECT_LT(m_working->GetSheetAreaList().front()->GetID(), 0);
  FreeWorking();
}

TEST_F(FlowReportWindows, TheCoverIsPickedOrTheDialogStaysOpen) {
  const int32_t layout = Layout(L"A", 0, 1);
  m_ports.paths[L"Flow report format Folder"] = L"/forms";
  std::vector<std::wstring> folders;
  std::wstring answer;
  CFlowReportSubDialogs windows;
  windows.openWorkbook = [&](wxWindow*, const std::wstring& folder, const std::wstring& file, const std::wstring& title) {
    folders.push_back(folder + L"|" + file + L"|" + title);
    return answer;
  };
  SetFlowReportSubDialogs(windows);
  auto* dialog = new CDlgSheetArea2(*m_doc, Working(layout), layout, nullptr);
  dialog->Show();
  Pump(50);
  dialog->OnOutputCover();
  EXPECT_TRUE(dialog->IsShown()) << "a cancelled file dialog keeps the dialog";
  answer = L"/covers/front.xls";
  dialog->OnOutputCover();
  EXPECT_EQ(folders, (std::vector<std::wstring>{L"/forms||Open Cover File", L"/forms||Open Cover File"}));
  const doc::CSheetDialogResult result = dialog->Result();
  EXPECT_EQ(result.end, doc::kSheetDialogCover);
  EXPECT_EQ(result.coverPath, L"/covers/front.xls");
  EXPECT_EQ(m_working->GetSarangcovername(), L"/covers/front.xls");
  dialog->Destroy();
  Pump();
  FreeWorking();
}

TEST_F(FlowReportWindows, TheLedgerStoresRouteLengthOrderAndCancelRestoresTheOpeningName) {
  const int32_t ledger = Layout(L"DEFVOLC", 1, 1);
  const int32_t other = Layout(L"Other", 1, 0);
  Project().WriteSubAttribute(L"curvarangname", L"DEFVOLC");
  Project().WriteSubAttribute(L"sheetrorder", L"3");
  auto* dialog = new CDlgVolcArea(*m_doc, Working(ledger), ledger, L"DEFVOLC", nullptr);
  dialog->Show();
  Pump(50);
  wxChoice* combo = dialog->LayoutCombo();
  EXPECT_EQ(combo->GetString(static_cast<unsigned>(combo->GetSelection())), L"Default Layout");
  EXPECT_TRUE(ToolEnabled(dialog, CDlgVolcArea::ID_OUTPUT_LEDGER));
  // Another layout: it becomes the project's current one at once; it has no rows.
  Pick(combo, combo->FindString(L"Other"), [&] { dialog->OnSelendokLayout(); });
  EXPECT_EQ(Project().GetSubAttribute(L"curvarangname"), L"Other");
  EXPECT_EQ(dialog->CurrentLayoutId(), other);
  EXPECT_FALSE(ToolEnabled(dialog, CDlgVolcArea::ID_OUTPUT_LEDGER));
  dialog->OnCancel();
  EXPECT_EQ(Project().GetSubAttribute(L"curvarangname"), L"DEFVOLC");
  dialog->Destroy();
  Pump();
  FreeWorking();

  // OK stores the output order 1 through the working layout's project, whatever it was.
  auto* again = new CDlgVolcArea(*m_doc, Working(ledger), ledger, L"DEFVOLC", nullptr);
  again->Show();
  Pump(50);
  again->OnOK();
  EXPECT_EQ(again->Result().end, doc::kSheetDialogOk);
  EXPECT_EQ(m_working->GetProject().GetSheetrorder(), 1);
  ASSERT_TRUE(m_doc->Sheets().SetSheetAreaList(*m_working, ledger, true));
  m_working->GetSheetAreaList().clear();
  EXPECT_EQ(Project().GetSubAttribute(L"sheetrorder"), L"1");
  again->Destroy();
  Pump();
}

}  // namespace
}  // namespace dw::outdlg
