// The step review's windows under the test display: the breakpoint dialog on a fixture span and
// the calculation's question, in Japanese and English (screenshots in the output folder), their
// answers, and both through the real design scan.
#include <gtest/gtest.h>

#include <map>

#include <wx/checkbox.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/solver_module.h"
#include "solver/stepreview/wx/chk_question_dlg.h"
#include "solver/stepreview/wx/ez_ravid_view.h"
#include "solver/stepreview/wx/step_dlg.h"
#include "solver/stepreview/wx/step_review_windows.h"
#include "solver/stepreview/wx/step_texts.h"
#include "solver/tests/stepreview_fixture.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::test {
namespace {

using namespace dw::stepreview;

// Every control with an id shows its whole text: its best size fits in its size.
void ExpectNothingClipped(wxWindow* dialog, const std::vector<int>& ids) {
  for (int id : ids) {
    wxWindow* w = dialog->FindWindow(id);
    ASSERT_NE(w, nullptr) << "control " << id << " is missing";
    if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxButton*>(w)) {
      EXPECT_LE(w->GetBestSize().x, w->GetSize().x + 1) << "control " << id << " is cut: " << w->GetLabel();
      EXPECT_LE(w->GetBestSize().y, w->GetSize().y + 1) << "control " << id << " is cut: " << w->GetLabel();
    }
    const wxRect inside = dialog->GetClientRect();
    EXPECT_TRUE(inside.Contains(w->GetRect())) << "control " << id << " lies outside the dialog";
  }
}

std::vector<int> StepControlIds() {
  std::vector<int> ids{IDC_PREVIEW, IDC_UPDATE_DRAWING, IDC_VIEW_GROUP, IDC_INLET_LABEL, IDC_INLET_LIST,
                       IDC_CLEARANCE_LABEL, IDC_CLEARANCE_LIST, IDC_SUSPEND, IDC_PAUSE_NEXT, wxID_OK, wxID_CANCEL,
                       IDC_ZOOM_LABEL, IDC_ZOOM_EDIT, IDC_ZOOM_SPIN, IDC_FULL_VIEW, IDC_PAN_X, IDC_PAN_Y,
                       IDC_SCALE_GROUP, IDC_SCALE_H_LABEL, IDC_SCALE_H, IDC_SCALE_V_LABEL, IDC_SCALE_V};
  for (int i = 0; i < 10; ++i) ids.push_back(kValueLabels[i]), ids.push_back(2063 + 2 * i);
  for (int i = 0; i < 7; ++i) ids.push_back(kEditLabels[i]), ids.push_back(kEditIds[i]), ids.push_back(kFixIds[i]);
  for (int id = IDC_LAYER_FIRST; id <= IDC_LAYER_PREVIOUS; ++id) ids.push_back(id);
  return ids;
}

// The Esc key, as the dialog receives it.
void PressEscape(wxWindow* dialog) {
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(dialog);
  dialog->GetEventHandler()->ProcessEvent(escape);
}

class LanguageScope {
 public:
  explicit LanguageScope(Language l) : m_previous(GetUiLanguage()) { SetUiLanguage(l); }
  ~LanguageScope() { SetUiLanguage(m_previous); }

 private:
  Language m_previous;
};

// A span with two inflows, a change point, two facilities and its inverts: the dialog has
// something in every list and layer.
class StepDialogTest : public StepSpanTest {
 protected:
  void SetUp() override {
    StepSpanTest::SetUp();
    Stored(spansA[1])->WriteSubAttribute(L"upperinvfixflg", L"1");
    const int32_t box = Facility(3, L"0.6", {CKeyValue(L"inheight", L"0.4"), CKeyValue(L"itcol", L"2"),
                                             CKeyValue(L"itrow", L"1"), CKeyValue(L"ittype", L"4")});
    Crossing(routeA, box, 2, 12.0, 1, 11.0);
    GlChange(routeA, 2, 10.0, 0, 1, 12.5, 2);
  }
  std::unique_ptr<CStepDlg> Dialog() {
    auto dialog = std::make_unique<CStepDlg>(nullptr, &store, spansA[1], opening);
    dialog->SetAppRootKey(TestRegistryRoot());
    return dialog;
  }

  dw::solver::CStepOpening opening;
};

TEST_F(StepDialogTest, ShowsTheSpanInBothLanguages) {
  for (Language lang : {Language::Japanese, Language::English}) {
    LanguageScope scope(lang);
    auto* dialog = new CStepDlg(nullptr, &store, spansA[1], opening);
    dialog->SetAppRootKey(TestRegistryRoot());
    dialog->Show();
    Pump(150);
    ExpectNothingClipped(dialog, StepControlIds());
    EXPECT_FALSE(dialog->GetPreview()->Entities().empty());
    EXPECT_GE(dialog->GetPreview()->GetZoomStep(), 0);  // fitted at the first paint
    EXPECT_EQ(static_cast<wxTextCtrl*>(dialog->FindWindow(IDC_UPPER_LEVEL))->GetValue(), L"10.0000");
    EXPECT_TRUE(static_cast<wxCheckBox*>(dialog->FindWindow(IDC_UPPER_LEVEL_FIX))->GetValue());
    EXPECT_FALSE(dialog->FindWindow(IDC_LAYER_PREVIOUS)->IsEnabled());  // no previous outline yet
    EXPECT_NE(dialog->GetTitle().Find(lang == Language::Japanese ? L"R-1" : L"route [ R-1 ]"), wxNOT_FOUND);
    const auto path = SaveScreenshot(dialog, lang == Language::Japanese ? "breakpoint_ja" : "breakpoint_en");
    EXPECT_FALSE(path.empty());
    dialog->Destroy();
    Pump();
  }
}

TEST_F(StepDialogTest, EditsZoomAndLayers) {
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope(ui);
  auto dialog = Dialog();
  dialog->Show();
  Pump(100);
  // A text that is no number: refused, told, the stored level and its Fix kept.
  auto* level = static_cast<wxTextCtrl*>(dialog->FindWindow(IDC_UPPER_LEVEL));
  level->ChangeValue(L"abc");
  dialog->LeaveEdit(IDC_UPPER_LEVEL);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(level->GetValue(), L"10.0000");
  EXPECT_EQ(dialog->GetSpan().IsFixUpperInv(), 1);
  // Leaving it unchanged writes nothing.
  dialog->LeaveEdit(IDC_GRADIENT);
  EXPECT_EQ(dialog->GetSpan().GetSlantFixFlg(), 0);

  dialog->GetPreview()->SetZoom(25);
  dialog->SpinZoom(1);
  EXPECT_EQ(dialog->GetPreview()->GetZoomStep(), 25);
  EXPECT_EQ(static_cast<wxTextCtrl*>(dialog->FindWindow(IDC_ZOOM_EDIT))->GetValue(), L"1000 %");

  // "Span" off greys out "Water line" and hides the water; on again restores it.
  auto* span = static_cast<wxCheckBox*>(dialog->FindWindow(IDC_LAYER_SPAN));
  auto* water = static_cast<wxCheckBox*>(dialog->FindWindow(IDC_LAYER_WATER));
  ASSERT_TRUE(water->GetValue());
  span->SetValue(false);
  wxCommandEvent off(wxEVT_CHECKBOX, IDC_LAYER_SPAN);
  off.SetInt(0);
  span->GetEventHandler()->ProcessEvent(off);
  EXPECT_FALSE(water->IsEnabled());
  EXPECT_FALSE(water->GetValue());
  EXPECT_FALSE(dialog->GetView().waterLine.visible);
  span->SetValue(true);
  wxCommandEvent on(wxEVT_CHECKBOX, IDC_LAYER_SPAN);
  on.SetInt(1);
  span->GetEventHandler()->ProcessEvent(on);
  EXPECT_TRUE(water->IsEnabled());
  EXPECT_TRUE(water->GetValue());

  // What an edit wrote stays in the store when the person then terminates.
  level->ChangeValue(L"10.3");
  dialog->LeaveEdit(IDC_UPPER_LEVEL);
  PressEscape(dialog.get());
  EXPECT_NEAR(Stored(spansA[1])->GetSubAttributeDouble(L"uppercentinv", 0.0), 10.3, 1e-9);
  EXPECT_EQ(Stored(spansA[1])->GetSubAttributeInt(L"upperinvfixflg", 0), 1);
  EXPECT_FALSE(dialog->IsShown());
}

// The mouse over the picture gives it the focus (the wheel zooms it); leaving the picture gives
// the focus back to the edit that had it. A picture that took no focus takes none away.
TEST_F(StepDialogTest, ThePictureTakesTheFocusWhileTheMouseIsOverItAndGivesItBack) {
  auto dialog = Dialog();
  dialog->Show();
  Pump(100);
  auto* level = static_cast<wxTextCtrl*>(dialog->FindWindow(IDC_UPPER_LEVEL));
  CEzRavidView* preview = dialog->GetPreview();
  level->SetFocus();
  Pump(30);
  ASSERT_EQ(wxWindow::FindFocus(), level);
  auto mouse = [&](wxEventType type, int x, int y) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(preview);
    preview->GetEventHandler()->ProcessEvent(event);
    Pump(20);
  };
  mouse(wxEVT_LEAVE_WINDOW, -5, -5);
  EXPECT_EQ(wxWindow::FindFocus(), level) << "the picture had not taken the focus";
  mouse(wxEVT_MOTION, 20, 20);
  EXPECT_EQ(wxWindow::FindFocus(), preview);
  mouse(wxEVT_MOTION, 30, 25);
  mouse(wxEVT_LEAVE_WINDOW, -5, -5);
  EXPECT_EQ(wxWindow::FindFocus(), level);
  // A drag that ends outside the picture gives it back as well.
  mouse(wxEVT_LEFT_DOWN, 20, 20);
  EXPECT_EQ(wxWindow::FindFocus(), preview);
  mouse(wxEVT_LEAVE_WINDOW, -5, -5);
  EXPECT_EQ(wxWindow::FindFocus(), preview) << "still dragging";
  mouse(wxEVT_LEFT_UP, -5, -5);
  EXPECT_EQ(wxWindow::FindFocus(), level);
}

TEST_F(StepDialogTest, ButtonsEscAndTheCloseBox) {
  struct Case {
    std::function<void(CStepDlg*)> act;
    int32_t answer;
  };
  const Case cases[] = {
      {[](CStepDlg* d) { ClickId(d, wxID_OK); }, kStepContinue},
      {[](CStepDlg* d) { ClickId(d, IDC_PAUSE_NEXT); }, kStepPauseNext},
      {[](CStepDlg* d) { ClickId(d, IDC_UPDATE_DRAWING); }, kStepUpdateDrawing},
      {[](CStepDlg* d) { ClickId(d, wxID_CANCEL); }, kStepTerminate},
      {[](CStepDlg* d) { PressEscape(d); }, kStepTerminate},
      {[](CStepDlg* d) { d->Close(); }, kStepTerminate},
  };
  for (const Case& c : cases) {
    opening = {};
    auto dialog = Dialog();
    ModalDriver<CStepDlg> driver(c.act);
    EXPECT_EQ(dialog->Review(), c.answer);
    if (c.answer == kStepUpdateDrawing) {
      EXPECT_TRUE(opening.currentSpan.Present());
    }
    // The view goes back to the engine: here the layers, as no paint has fitted the picture yet.
    if (c.answer != kStepTerminate) {
      EXPECT_TRUE(opening.view.span.visible);
    }
  }
  // A span that is not there ends the dialog at once as Terminate.
  opening = {};
  CStepDlg missing(nullptr, &store, 99999, opening);
  EXPECT_EQ(missing.Review(), kStepTerminate);
}

TEST(ConfirmationDialog, ShowsTheMessageInBothLanguagesAndAnswers) {
  for (Language lang : {Language::Japanese, Language::English}) {
    LanguageScope scope(lang);
    auto* dialog = new CChkQuestionDlg(nullptr);
    dialog->SetAppRootKey(TestRegistryRoot());
    dialog->SetMessage(dw::solver::LoadSolverString(2309));
    dialog->Show();
    Pump(100);
    ExpectNothingClipped(dialog, {IDC_MESSAGE, IDC_QUESTION, wxID_OK, wxID_CANCEL, IDC_YES_ALL});
    EXPECT_EQ(dialog->GetTitle(), lang == Language::Japanese ? L"確認" : L"Confirmation");
    EXPECT_FALSE(SaveScreenshot(dialog, lang == Language::Japanese ? "confirmation_ja" : "confirmation_en").empty());
    dialog->Destroy();
    Pump();
  }
  struct Case {
    std::function<void(CChkQuestionDlg*)> act;
    int32_t answer;
  };
  const Case cases[] = {
      {[](CChkQuestionDlg* d) { ClickId(d, wxID_OK); }, kConfirmYes},
      {[](CChkQuestionDlg* d) { ClickId(d, wxID_CANCEL); }, kConfirmNo},
      {[](CChkQuestionDlg* d) { ClickId(d, IDC_YES_ALL); }, kConfirmYesAll},
      {[](CChkQuestionDlg* d) { PressEscape(d); }, kConfirmNo},
      {[](CChkQuestionDlg* d) { d->Close(); }, kConfirmNo},
  };
  for (const Case& c : cases) {
    CChkQuestionDlg dialog(nullptr);
    dialog.SetAppRootKey(TestRegistryRoot());
    ModalDriver<CChkQuestionDlg> driver(c.act);
    EXPECT_EQ(dialog.Ask(), c.answer);
  }
}

// The windows as a program installs them, driven through the real design scan.
class WindowsUserInterface : public CScriptedUserInterface {
 public:
  int32_t AskContinueCalculation(const std::wstring& key, const std::wstring& text) override {
    ++questions;
    ModalDriver<CChkQuestionDlg> driver([](CChkQuestionDlg* d) { ClickId(d, IDC_YES_ALL); });
    return AskContinueWindow(nullptr, key, text);
  }
  std::unique_ptr<IStepReview> OpenStepReview(const std::wstring& key) override {
    return OpenStepReviewWindows(nullptr, key);
  }
  int32_t questions = 0;
};

class StepWindowsScanTest : public StepScanTest {
 protected:
  void SetUp() override {
    StepScanTest::SetUp();
    engine.SetRegKey(TestRegistryRoot());
  }
  int32_t Scan() { return StepScanTest::Scan(ui); }

  WindowsUserInterface ui;
};

TEST_F(StepWindowsScanTest, YesAllLastsOneRun) {
  engine.SetDesignHook([](CProfileSim& e, CSpanCale&, int32_t, int32_t) { return e.AskContinue(2309) ? 0 : 1; });
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(ui.questions, 1);
  EXPECT_EQ(Scan(), 0);
  EXPECT_EQ(ui.questions, 2);
}

TEST_F(StepWindowsScanTest, ContinueAtABreakpointGoesOn) {
  std::map<int32_t, int32_t> calls;
  engine.SetDesignHook([&](CProfileSim&, CSpanCale& span, int32_t, int32_t) {
    ++calls[span.GetCalcSpanID()];
    return 0;
  });
  Stored(ids[1])->WriteSubAttribute(L"breakflg", L"2");
  {
    ModalDriver<CStepDlg> driver([](CStepDlg* d) { ClickId(d, wxID_OK); });
    EXPECT_EQ(Scan(), 0);
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(calls[ids[1]], 2);
  EXPECT_EQ(calls[ids[2]], 1);
  EXPECT_EQ(Stored(ids[1])->GetSubAttribute(L"breakflg"), L"0");
  // Esc at a breakpoint ends the scan with 1.
  Stored(ids[0])->WriteSubAttribute(L"breakflg", L"1");
  ModalDriver<CStepDlg> escape([](CStepDlg* d) { ClickId(d, wxID_CANCEL); });
  EXPECT_EQ(Scan(), 1);
}

}  // namespace
}  // namespace dw::test
