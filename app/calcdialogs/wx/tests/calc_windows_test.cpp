// The calculation and longitudinal-design windows: what they enable and hand back, the hub's
// buttons without a current web, the drop-pipe dialog's recorded change, rows added in the
// grade-line grid reaching the opener, the row commands of the rule grids, and screenshots in
// both languages in which no label is cut off.
#include "app/calcdialogs/wx/calc_dialogs.h"
#include "app/calcdialogs/wx/design_dialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/param_grids.h"
#include "app/grids/route_calc_grid.h"
#include "app/grids/span_rule_grids.h"
#include "base/app/user_interface.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ClickId;
using dw::test::Pump;
using namespace dw::calcdlg;

// A document over a small storm web (routes A, B into A, C into A), with the dialogs' data
// stored under the test's own root.
class CalcWindows : public dw::doc::test::NetworkTest {
 protected:
  CalcWindows() {
    m_root = dw::test::TestRegistryRoot();
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"Main");
    Store().GetWebObjectOriginal(m_web)->SetDisposalType(2);
    m_a = Net().Route(m_web, L"A", {10, 20});
    Net().Route(m_web, L"B", {5}, m_a);
    Net().Route(m_web, L"C", {7}, m_a);
    m_doc->SetCurWebId(m_web);
  }
  ~CalcWindows() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  template <class T>
  T* Control(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  std::wstring m_root;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
  int32_t m_web = 0, m_a = 0;
};

TEST_F(CalcWindows, CalculationDialogEnablesByItsBoxesAndTheLogChooserTakesANewFile) {
  // The chooser may name a file that does not exist yet and asks before overwriting one.
  EXPECT_EQ(0, LogChooserStyle() & wxFD_FILE_MUST_EXIST);
  EXPECT_NE(0, LogChooserStyle() & wxFD_OVERWRITE_PROMPT);
  EXPECT_NE(0, LogChooserStyle() & wxFD_SAVE);

  auto* dialog = new CDlgCalcScan(nullptr, Store(), m_web, [] { return std::wstring(L"/support/calc.log"); },
                                  [](wxWindow*, const std::wstring&) { return std::wstring(L"/tmp/new.log"); });
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  EXPECT_FALSE(dialog->FindWindow(CDlgCalcScan::IDC_ROUTE)->IsEnabled());
  EXPECT_FALSE(dialog->FindWindow(CDlgCalcScan::IDC_COVER)->IsEnabled());
  EXPECT_TRUE(dialog->FindWindow(CDlgCalcScan::IDC_INFILTRATION)->IsEnabled());  // a storm web
  auto* partial = Control<wxCheckBox>(dialog, CDlgCalcScan::IDC_PARTIAL);
  partial->SetValue(true);
  wxCommandEvent clicked(wxEVT_CHECKBOX, CDlgCalcScan::IDC_PARTIAL);
  clicked.SetEventObject(partial);
  partial->GetEventHandler()->ProcessEvent(clicked);
  EXPECT_TRUE(dialog->FindWindow(CDlgCalcScan::IDC_ROUTE)->IsEnabled());
  EXPECT_TRUE(dialog->FindWindow(CDlgCalcScan::IDC_ROUTE_LABEL)->IsEnabled());
  EXPECT_EQ(3u, Control<wxComboBox>(dialog, CDlgCalcScan::IDC_ROUTE)->GetCount());

  // An unknown route keeps the dialog; the flags are already in the web.
  Control<wxComboBox>(dialog, CDlgCalcScan::IDC_ROUTE)->SetValue(L"Z");
  dialog->OnOK();
  EXPECT_TRUE(dialog->IsShown());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"-1", Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"wbcalflg"));
  dialog->Destroy();
  Pump();

  // The warning form: browse fills the field, which follows its box.
  CalcMessForm form(Store(), m_web, CalcMessForm::WarningSettings);
  auto* warnings = new CDlgCalcMess(nullptr, form, L"/support/calc.log",
                                    [](wxWindow*, const std::wstring&) { return std::wstring(L"/tmp/new.log"); });
  warnings->SetStoreOnCancel(false);
  warnings->Show();
  Pump(100);
  EXPECT_EQ(L"Warning settings", warnings->GetTitle());
  EXPECT_FALSE(warnings->FindWindow(CDlgCalcMess::IDC_ROUTE)->IsShown());
  EXPECT_FALSE(warnings->FindWindow(CDlgCalcMess::IDC_LOG_FILE)->IsEnabled());
  EXPECT_EQ(L"/support/calc.log", Control<wxTextCtrl>(warnings, CDlgCalcMess::IDC_LOG_FILE)->GetValue());
  auto* log = Control<wxCheckBox>(warnings, CDlgCalcMess::IDC_LOG);
  log->SetValue(true);
  wxCommandEvent logClicked(wxEVT_CHECKBOX, CDlgCalcMess::IDC_LOG);
  logClicked.SetEventObject(log);
  log->GetEventHandler()->ProcessEvent(logClicked);
  EXPECT_TRUE(warnings->FindWindow(CDlgCalcMess::IDC_LOG_FILE)->IsEnabled());
  ClickId(warnings, CDlgCalcMess::IDC_BROWSE);
  EXPECT_EQ(L"/tmp/new.log", Control<wxTextCtrl>(warnings, CDlgCalcMess::IDC_LOG_FILE)->GetValue());
  warnings->OnOK();
  EXPECT_EQ(L"/tmp/new.log", warnings->Form().EngineLogFile());
  warnings->Destroy();
  Pump();
}

// Route unit, Min covering, Computation digit, Subsidy, Split span, Drop pipe and Batch do
// nothing without a current web; a web dialog still opens, with web id 0.
TEST_F(CalcWindows, HubWithoutACurrentWebRunsOnlyTheWebDialogs) {
  m_doc->SetCurWebId(0);
  m_doc->SetModifiedFlag(false);
  CDesignParamWindows windows([] { return nullptr; });
  CDesignParamButtons buttons(*m_doc, windows);
  std::vector<int32_t> webIds;
  SetWebSettingDialog(CDlgTraverseParam::IDC_BOTTOM_LEVEL, [&](wxWindow*, CObjectManager*, int32_t webId) {
    webIds.push_back(webId);
    return true;
  });
  auto* hub = new CDlgTraverseParam(nullptr, buttons);
  hub->SetStoreOnCancel(false);
  hub->Show();
  Pump(100);
  for (int id : {CDlgTraverseParam::IDC_ROUTE_UNIT, CDlgTraverseParam::IDC_MIN_COVER, CDlgTraverseParam::IDC_DIGITS,
                 CDlgTraverseParam::IDC_SUBSIDY, CDlgTraverseParam::IDC_SPLIT_SPAN, CDlgTraverseParam::IDC_DROP_PIPE,
                 CDlgTraverseParam::IDC_BATCH})
    EXPECT_FALSE(hub->Press(id)) << id;
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_FALSE(hub->FindWindow(CDlgTraverseParam::IDC_PERMISSION)->IsEnabled());  // none registered
  EXPECT_TRUE(hub->FindWindow(CDlgTraverseParam::IDC_BOTTOM_LEVEL)->IsEnabled());
  EXPECT_TRUE(hub->Press(CDlgTraverseParam::IDC_BOTTOM_LEVEL));
  EXPECT_EQ((std::vector<int32_t>{0}), webIds);
  EXPECT_TRUE(m_doc->IsModified());
  SetWebSettingDialog(CDlgTraverseParam::IDC_BOTTOM_LEVEL, {});
  hub->Destroy();
  Pump();
}

TEST_F(CalcWindows, DropPipeRecordsAChangeBeforeItsRefusedOkAndTakesTheGridsRowsOnOk) {
  CSubSectData data;
  data.SetSubSectFlag(false);
  data.SetSubSectDiameter(0.6);
  auto* dialog = new CDlgSubSect(nullptr, data);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  EXPECT_FALSE(dialog->FindWindow(CDlgSubSect::IDC_INITIAL)->IsEnabled());
  EXPECT_EQ(L"0.6000", Control<wxTextCtrl>(dialog, CDlgSubSect::IDC_DIAMETER)->GetValue());
  EXPECT_FALSE(dialog->IsEdit());
  Control<wxCheckBox>(dialog, CDlgSubSect::IDC_AUTO)->SetValue(true);
  Control<wxTextCtrl>(dialog, CDlgSubSect::IDC_DIAMETER)->SetValue(L"abc");
  dialog->OnOK();
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Main pipe diameter value is invalid.", m_ui.shownMessages[0].text);
  EXPECT_TRUE(dialog->IsShown());
  // Cancel would now ask whether to save.
  EXPECT_TRUE(dialog->IsEdit());
  EXPECT_FALSE(data.GetSubSectFlag());
  // A row added through the dialog's command reaches the data on OK.
  wxCommandEvent add(wxEVT_MENU, 33321);
  dialog->GetEventHandler()->ProcessEvent(add);
  Control<wxTextCtrl>(dialog, CDlgSubSect::IDC_DIAMETER)->SetValue(L"0.8");
  dialog->OnOK();
  EXPECT_TRUE(data.GetSubSectFlag());
  EXPECT_DOUBLE_EQ(0.8, data.GetSubSectDiameter());
  ASSERT_EQ(1u, data.GetData().size());
  EXPECT_LT(data.GetData().front()->GetID(), 0);
  for (CSubSectDataRec* row : data.GetData()) delete row;
  dialog->Destroy();
  Pump();
}

// 32861 inserts below the current row, 33345 above it; Cancel leaves the data's rows alone.
TEST_F(CalcWindows, SplitSpanRowCommandsInsertBelowAndAbove) {
  CSpanDivData data;
  data.SetMaxInterval(200);
  auto* first = new CSpanDivDataRec;
  first->SetID(5);
  first->SetPipeDiameter(0.3);
  data.GetData().push_back(first);
  auto* dialog = new CDlgSpanDiv(nullptr, data);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  dw::CSpanDivGrid& grid = dialog->Grid();
  ASSERT_EQ(1, grid.GetNumberRows());
  auto idAt = [&](long row) { return static_cast<CSpanDivDataRec*>(grid.GetRowObject(row))->GetID(); };
  grid.GotoCell(0, 0);
  wxCommandEvent below(wxEVT_MENU, 32861);
  dialog->GetEventHandler()->ProcessEvent(below);
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(5, idAt(0));
  EXPECT_EQ(-1, idAt(1));
  grid.GotoCell(0, 0);
  wxCommandEvent above(wxEVT_MENU, 33345);
  dialog->GetEventHandler()->ProcessEvent(above);
  ASSERT_EQ(3, grid.GetNumberRows());
  EXPECT_EQ(-2, idAt(0));
  EXPECT_EQ(5, idAt(1));
  dialog->OnCancel();
  EXPECT_EQ(1u, data.GetData().size());
  EXPECT_DOUBLE_EQ(200, data.GetMaxInterval());
  dialog->Destroy();
  Pump();
  delete first;
}

// Rows added in the grid are taken with the grid's list when OK closes the dialog, not only
// when the dialog loses the focus; Calculation is off without rows.
TEST_F(CalcWindows, GradeLineRowsAddedInTheGridReachTheOpener) {
  std::map<std::wstring, CHxMvWater> routes;
  std::vector<std::unique_ptr<CHxMvWater>> rows;
  m_doc->GetMvWaterList(m_web, routes, rows);
  ASSERT_TRUE(rows.empty());
  auto* dialog = new CDlgMvWater(nullptr, routes, std::move(rows));
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  wxUpdateUIEvent state(kGradeLineCalculate);
  dialog->GetEventHandler()->ProcessEvent(state);
  EXPECT_FALSE(state.GetEnabled());
  wxCommandEvent add(wxEVT_MENU, 33321);
  dialog->GetEventHandler()->ProcessEvent(add);
  ASSERT_EQ(1, dialog->Grid().GetNumberRows());
  wxUpdateUIEvent again(kGradeLineCalculate);
  dialog->GetEventHandler()->ProcessEvent(again);
  EXPECT_TRUE(again.GetEnabled());
  dialog->OnOK();
  ASSERT_EQ(1u, dialog->Rows().size());
  EXPECT_LT(dialog->Rows().front()->GetID(), 0);
  dialog->Destroy();
  Pump();
}

TEST_F(CalcWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  std::vector<std::unique_ptr<CHxRouteCalcData>> routeRows;
  std::vector<std::unique_ptr<CSpan>> spans;
  m_doc->GetRouteCalcDataList(m_web, routeRows, spans);
  ASSERT_FALSE(routeRows.empty());
  std::vector<CHxRouteCalcData> routeCopies;
  for (const auto& row : routeRows) routeCopies.push_back(*row);
  std::vector<std::unique_ptr<CHxMinCoverData>> covers;
  m_doc->GetMinCoverDataList(m_web, covers);
  std::map<std::wstring, CHxMvWater> routes;
  std::vector<std::unique_ptr<CHxMvWater>> starts;
  m_doc->GetMvWaterList(m_web, routes, starts);
  CDesignParamWindows windows([] { return nullptr; });
  CDesignParamButtons buttons(*m_doc, windows);
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    CSpanDivData spanDiv;
    CSubSectData subSect;
    CalcMessForm reverse(Store(), m_web, CalcMessForm::Reverse);
    CalcMessForm warning(Store(), m_web, CalcMessForm::WarningSettings);
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CDlgCalcScan(nullptr, Store(), m_web, {}), "calc_scan"},
        {new CDlgCalcMess(nullptr, reverse, L"/support/calc.log"), "calc_mess_reverse"},
        {new CDlgCalcMess(nullptr, warning, L"/support/calc.log"), "calc_mess_warning"},
        {new CDlgStairsSet(nullptr, Store(), m_web), "stairs_set"},
        {new CDlgSupplementGl(nullptr), "supplement_gl"},
        {new CDlgTraverseParam(nullptr, buttons), "traverse_param"},
        {new CDlgRouteCalc(nullptr, L"Storm1\nStorm2\n", routeCopies), "route_calc"},
        {new CDlgWebCalc(nullptr, L"Storm1\nStorm2\n", routeRows), "web_calc"},
        {new CDlgMinCoverParam(nullptr, covers), "min_cover_param"},
        {new CDlgSpanDiv(nullptr, spanDiv), "span_div"},
        {new CDlgSubSect(nullptr, subSect), "sub_sect"},
        {new CDlgMvWater(nullptr, routes, {}), "mv_water"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
      Pump();
    }
  }
}

}  // namespace
