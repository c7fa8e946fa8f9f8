// The calculation and longitudinal-design windows: what they enable and hand back, the hub's
// buttons without a current web, the drop-pipe dialog's recorded change, rows added in the
// grade-line grid reaching the opener, the row commands of the rule grids, and screenshots in
// both languages in which no label is cut off.
#include "app/calcdialogs/wx/calc_dialogs.h"
#include "app/calcdialogs/wx/design_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/document/doc_calc.h"
#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/param_grids.h"
#include "app/grids/route_calc_grid.h"
#include "app/grids/span_rule_grids.h"
#include "grid/ug_window.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"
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

// A web of more routes than the drop-down lists: the route box is a number entry in both the
// calculation dialog and the reverse dialog; Up and Down step through the route numbers in
// order, a typed number is checked on OK as the list's was, and the one found starts the run.
TEST_F(CalcWindows, ALargeWebsRouteBoxIsANumberEntryThatStepsAndChecksAsTheListDid) {
  int32_t r150 = 0;
  for (int i = 1; i <= static_cast<int>(kRouteListLimit); ++i) {
    const int32_t id = Net().Route(m_web, dw::FormatW(L"R%03d", i), {4}, m_a);
    if (i == 150) r150 = id;
  }
  auto* dialog = new CDlgCalcScan(nullptr, Store(), m_web, [] { return std::wstring(L"/support/calc.log"); });
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  EXPECT_EQ(nullptr, Control<wxComboBox>(dialog, CDlgCalcScan::IDC_ROUTE));
  auto* entry = Control<wxTextCtrl>(dialog, CDlgCalcScan::IDC_ROUTE);
  ASSERT_NE(nullptr, entry);
  EXPECT_FALSE(entry->IsEnabled());
  auto* partial = Control<wxCheckBox>(dialog, CDlgCalcScan::IDC_PARTIAL);
  partial->SetValue(true);
  wxCommandEvent clicked(wxEVT_CHECKBOX, CDlgCalcScan::IDC_PARTIAL);
  clicked.SetEventObject(partial);
  partial->GetEventHandler()->ProcessEvent(clicked);
  EXPECT_TRUE(entry->IsEnabled());

  const auto press = [entry](int key) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetEventObject(entry);
    entry->GetEventHandler()->ProcessEvent(event);
    return entry->GetValue().ToStdWstring();
  };
  EXPECT_EQ(L"A", press(WXK_DOWN));
  EXPECT_EQ(L"B", press(WXK_DOWN));
  EXPECT_EQ(L"A", press(WXK_UP));
  entry->ChangeValue(L"R149");
  EXPECT_EQ(L"R150", press(WXK_DOWN));

  entry->ChangeValue(L"R999");
  dialog->OnOK();
  EXPECT_TRUE(dialog->IsShown());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(L"R999"));
  entry->ChangeValue(L"R150");
  dialog->OnOK();
  EXPECT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(dw::FormatW(L"%d", r150), Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"wbbubunstid"));
  dialog->Destroy();
  Pump();

  CalcMessForm reverse(Store(), m_web, CalcMessForm::Reverse);
  auto* reverseDialog = new CDlgCalcMess(nullptr, reverse, L"/support/calc.log");
  reverseDialog->SetStoreOnCancel(false);
  reverseDialog->Show();
  Pump(100);
  auto* reverseEntry = Control<wxTextCtrl>(reverseDialog, CDlgCalcMess::IDC_ROUTE);
  ASSERT_NE(nullptr, reverseEntry);
  EXPECT_TRUE(reverseEntry->IsShown());
  reverseEntry->ChangeValue(L"R150");
  reverseDialog->OnOK();
  EXPECT_EQ(r150, reverseDialog->Form().startRouteId);
  reverseDialog->Destroy();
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
  m_doc->Calc().GetMvWaterList(m_web, routes, rows);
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

// The stepped junction through the program's window and the document: a step the dialog
// refuses keeps it open and runs no scan; a scan that fails says so and what it changed is
// shown all the same.
class StairsEngine : public dw::doc::ICalcEngine {
 public:
  StairsEngine(int32_t answer, int32_t route, int& runs) : m_answer(answer), m_route(route), m_runs(runs) {}
  int32_t CalcScan(CObjectManager*, int32_t, const std::wstring&) override { return 1; }
  int32_t CalcScanReverse(CObjectManager*, int32_t, int32_t, const std::wstring&) override { return 1; }
  int32_t StairsScan(CObjectManager*, int32_t, int32_t) override {
    ++m_runs;
    return m_answer;
  }
  dw::doc::CCalcResultIds Results() const override {
    dw::doc::CCalcResultIds ids;
    ids.routes = {m_route};
    return ids;
  }

 private:
  int32_t m_answer;
  int32_t m_route;
  int& m_runs;
};

TEST_F(CalcWindows, SteppedJunctionRefusesItsRangeAndAppliesAFailedScan) {
  const struct {
    const wchar_t* step;
    int32_t answer;
    bool closes;
    const wchar_t* message;  // empty: none
    const wchar_t* stored;
  } cases[] = {{L"", 0, false, L"", L"0.6"},
               {L"100000.5", 0, false, L"", L"0.6"},
               {L"0.5", 1, true, L"Failed to set up stair joint.", L"0.5000000000000"},
               {L"100000", 0, true, L"", L"100000.0000000000000"}};
  CCalcWindows windows([] { return nullptr; }, {});
  m_doc->Calc().SetCalcDialogs(&windows);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step \"" << c.step << "\"");
    Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"stairsmaxstep", L"0.6");
    int runs = 0;
    m_doc->Calc().SetCalcEngineFactory(
        [&](const std::wstring&, bool) { return std::make_unique<StairsEngine>(c.answer, m_a, runs); });
    m_doc->SetModifiedFlag(false);
    m_views.Clear();
    m_ui.shownMessages.clear();
    bool stayedOpen = false;
    dw::test::ModalDriver<CDlgStairsSet> driver([&](CDlgStairsSet* dialog) {
      Control<wxTextCtrl>(dialog, CDlgStairsSet::IDC_STEP)->SetValue(c.step);
      ClickId(dialog, wxID_OK);
      stayedOpen = dialog->IsModal();
      if (stayedOpen) ClickId(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(c.closes, m_doc->Calc().SetSteppedJunction());
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(!c.closes, stayedOpen);
    EXPECT_EQ(c.closes ? 1 : 0, runs);
    EXPECT_EQ(c.stored, Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"stairsmaxstep"));
    // A refused step has its own message; a run shows 2238 only when it fails.
    if (!c.closes) {
      EXPECT_EQ(1u, m_ui.shownMessages.size());
    } else if (*c.message) {
      ASSERT_EQ(1u, m_ui.shownMessages.size());
      EXPECT_EQ(c.message, m_ui.shownMessages[0].text);
    } else {
      EXPECT_TRUE(m_ui.shownMessages.empty());
    }
    // The route the engine reported is shown as changed, failed run or not.
    const dw::doc::test::CRecordingViews::Update routeChanged{nullptr, dw::doc::kHintChanged | dw::doc::kHintRoute,
                                                               m_a};
    EXPECT_EQ(c.closes, std::find(m_views.updates.begin(), m_views.updates.end(), routeChanged) !=
                            m_views.updates.end());
    EXPECT_EQ(c.closes, m_doc->IsModified());
  }
  m_doc->Calc().SetCalcDialogs(nullptr);
  m_doc->Calc().SetCalcEngineFactory({});
}

// A dialog over one grid whose OK and Cancel are counted.
class KeyProbeDialog : public CDlgParentGrid {
 public:
  KeyProbeDialog() : CDlgParentGrid(904) {
    // Kept widths: no refitting of the columns while the window settles ends the edit.
    m_bKeepColumnWidths = true;
    Create(nullptr, wxID_ANY, L"Keys");
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto grid = std::make_unique<dw::CSpanDivGrid>();
    grid->SetRows(m_rows);
    m_grid = grid.get();
    wxWindow* window = AttachGrid(std::move(grid));
    window->SetMinSize(wxSize(360, 160));
    top->Add(window, 1, wxEXPAND | wxALL, 6);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
  }
  ~KeyProbeDialog() override {
    for (CSpanDivDataRec* row : m_grid->TakeRows()) delete row;
  }
  void OnOK() override {
    ++oks;
    CDlgParentGrid::OnOK();
  }
  void OnCancel() override {
    ++cancels;
    CDlgParentGrid::OnCancel();
  }
  dw::CSpanDivGrid* m_grid = nullptr;
  int oks = 0, cancels = 0;

 private:
  std::list<CSpanDivDataRec*> m_rows;
};

// Enter and Esc typed in the cell editor end the cell's edit, never the dialog: Enter keeps the
// cell's text, Esc puts the old one back (closing the dialog dropped the cell's text, or every
// value typed into the dialog).
TEST_F(CalcWindows, EnterAndEscInTheCellEditorEndTheEditNotTheDialog) {
  const struct {
    int key;
    bool kept;  // the typed text is the cell's
  } cases[] = {{WXK_RETURN, true}, {WXK_NUMPAD_ENTER, true}, {WXK_ESCAPE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    auto* dialog = new KeyProbeDialog();
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    dialog->Raise();
    Pump(100);
    dialog->m_grid->AddRow();
    dialog->m_grid->GotoCell(0, 0);
    dialog->GetGridWindow()->GetGrid()->SetFocus();
    Pump(50);
    ASSERT_EQ(1, dialog->m_grid->GetNumberRows());
    const std::wstring before = dialog->m_grid->QuickGetText(0, 0);
    ASSERT_EQ(dw::UG_SUCCESS, dialog->m_grid->StartEdit(L'7'));
    Pump(50);
    wxUIActionSimulator sim;
    ASSERT_TRUE(dialog->m_grid->IsEditing());
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(nullptr, focus);
    EXPECT_NE(dialog->GetGridWindow()->GetGrid(), focus);  // the editor has the keys
    sim.Char('5');
    Pump(50);
    sim.Char(c.key);
    Pump(150);
    EXPECT_EQ(0, dialog->oks);
    EXPECT_EQ(0, dialog->cancels);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(dialog->m_grid->IsEditing());  // the editor took the key
    const std::wstring after = dialog->m_grid->QuickGetText(0, 0);
    if (c.kept) {
      EXPECT_NE(std::wstring::npos, after.find(L"75")) << dw::platform::text::ToUtf8(after);
    } else {
      EXPECT_EQ(before, after);
    }
    dialog->Destroy();
    Pump();
  }
}

TEST_F(CalcWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  std::vector<std::unique_ptr<CHxRouteCalcData>> routeRows;
  std::vector<std::unique_ptr<CSpan>> spans;
  m_doc->Calc().GetRouteCalcDataList(m_web, routeRows, spans);
  ASSERT_FALSE(routeRows.empty());
  std::vector<CHxRouteCalcData> routeCopies;
  for (const auto& row : routeRows) routeCopies.push_back(*row);
  std::vector<std::unique_ptr<CHxMinCoverData>> covers;
  m_doc->Calc().GetMinCoverDataList(m_web, covers);
  std::map<std::wstring, CHxMvWater> routes;
  std::vector<std::unique_ptr<CHxMvWater>> starts;
  m_doc->Calc().GetMvWaterList(m_web, routes, starts);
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
