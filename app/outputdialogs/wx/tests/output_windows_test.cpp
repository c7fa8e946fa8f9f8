// The extraction condition, percolation and drawing output file windows: the check-box rules
// through clicks, the calculators through their buttons and lists, the output file's refusals
// and remembered values, and screenshots in both languages that cut no label.
#include "app/outputdialogs/wx/output_dialogs.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/outputdialogs/output_strings.h"
#include "base/app/user_interface.h"
#include "widgets/tests/gui_harness.h"

// Supplies the GUI environment for the test program and exercises the extraction, percolation and
// output file windows in it. Tests set a dialog's public fields before Show, change controls
// through clicks, typed keys or direct handler calls, and then read the fields and controls back.
// Messages go to a scripted user interface that records them, so a refusal shows up as one more
// recorded message and a dialog that stays open. Values the output file window remembers pass from
// one dialog to the next, which some of the tests rely on or allow for.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::outdlg {
namespace {

using dw::test::ClickId;
using dw::test::Pump;

// Clicks a check box: its value flips and its event goes through the window's handlers.
bool Toggle(wxWindow* dialog, int id) {
  // An id that is missing or belongs to another kind of control gives false, so the ASSERT_TRUE
  // around each call stops the test there.
  auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(id));
  if (box == nullptr) return false;
  // SetValue sends no event, so the box is flipped first and the event then reports the new state,
  // in the order of a real click.
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(box);
  event.SetInt(box->GetValue() ? 1 : 0);
  // The result is true only if a handler took the event, so a box whose handler is not connected
  // fails the caller's assertion too.
  return box->GetEventHandler()->ProcessEvent(event);
}

class OutputWindows : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    // Set after the base class has done its own setup, because the tests compare English titles
    // and messages.
    dw::SetUiLanguage(dw::Language::English);
  }
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    // Gives null for an unknown id or a control of another class. Most callers dereference it at
    // once, so T has to match the control.
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  dw::CScriptedUserInterface m_ui;
  // Refers to m_ui and is declared after it, so it is destroyed first.
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(OutputWindows, LinePairsStayExclusiveInBothExtractionDialogs) {
  auto* target = new CSeekTergetDlg(nullptr);
  // Start state: both filters on, "Main line" ticked with "Branch line" clear, and Newly and
  // Existing ticked with Planned clear. Each toggle below begins from what the one before left.
  target->values.routeClassFilter = 1;
  target->values.mainLine = 1;
  target->values.attributeFilter = 1;
  target->values.newly = target->values.existing = 1;
  target->Show();
  Pump(50);
  // Checking "Branch line" while "Main line" is checked unchecks "Main line".
  ASSERT_TRUE(Toggle(target, CSeekTergetDlg::IDC_BRANCH));
  Pump();
  EXPECT_FALSE(Control<wxCheckBox>(target, CSeekTergetDlg::IDC_MAIN)->GetValue());
  // Unchecking "Branch line" while "Main line" is unchecked checks "Main line".
  ASSERT_TRUE(Toggle(target, CSeekTergetDlg::IDC_BRANCH));
  Pump();
  EXPECT_TRUE(Control<wxCheckBox>(target, CSeekTergetDlg::IDC_MAIN)->GetValue());
  // With Newly and Existing checked, checking Planned unchecks Newly.
  ASSERT_TRUE(Toggle(target, CSeekTergetDlg::IDC_PLANNED));
  Pump();
  EXPECT_FALSE(Control<wxCheckBox>(target, CSeekTergetDlg::IDC_NEWLY)->GetValue());
  // Reads the controls into values without ending the dialog, which is why the fields can be
  // checked while the window is still open.
  EXPECT_TRUE(target->TakeValues());
  EXPECT_EQ(target->values.planned, 1);
  EXPECT_EQ(target->values.newly, 0);
  target->Destroy();

  auto* sheet = new CSeekTergetSheetDlg(nullptr);
  // Only the route type test is set. With no line and no attribute chosen, the dialog proposes
  // Main and Newly itself, as the next expectations show.
  sheet->filter.routeTypeTest = true;
  sheet->name = L"A";
  sheet->Show();
  Pump(50);
  EXPECT_EQ(sheet->GetTitle(), L"Flow Report Output Extraction Conditions - A");
  EXPECT_TRUE(Control<wxCheckBox>(sheet, CSeekTergetSheetDlg::IDC_MAIN)->GetValue()) << "neither line set";
  EXPECT_TRUE(Control<wxCheckBox>(sheet, CSeekTergetSheetDlg::IDC_NEWLY)->GetValue()) << "no attribute set";
  // Clearing Main ticks Branch, so the pair is never left empty. The final OK therefore gives
  // subPass true and mainPass false.
  ASSERT_TRUE(Toggle(sheet, CSeekTergetSheetDlg::IDC_MAIN));
  Pump();
  EXPECT_TRUE(Control<wxCheckBox>(sheet, CSeekTergetSheetDlg::IDC_BRANCH)->GetValue());
  // A disabled field is not read: with the diameter test off its text is left alone.
  Control<wxTextCtrl>(sheet, CSeekTergetSheetDlg::IDC_NOMINAL)->ChangeValue(L"x");
  sheet->OnOK();
  EXPECT_TRUE(m_ui.shownMessages.empty());
  // Ticking the diameter test enables the field, and the "x" typed earlier now counts.
  ASSERT_TRUE(Toggle(sheet, CSeekTergetSheetDlg::IDC_DIAMETER));
  Pump();
  ASSERT_TRUE(Control<wxTextCtrl>(sheet, CSeekTergetSheetDlg::IDC_NOMINAL)->IsEnabled());
  // The check comes before anything is taken: the refused OK leaves sizeTest false even though its
  // box is ticked.
  sheet->OnOK();
  ASSERT_EQ(m_ui.shownMessages.size(), 1u) << "a field without a number keeps the dialog open";
  EXPECT_EQ(m_ui.shownMessages[0].text, L"Nominal diameter: \"x\" is not a number. Enter a number.");
  EXPECT_FALSE(sheet->filter.sizeTest) << "the refused OK took the ticked diameter test";
  Control<wxTextCtrl>(sheet, CSeekTergetSheetDlg::IDC_NOMINAL)->ChangeValue(L"350");
  sheet->OnOK();
  EXPECT_TRUE(sheet->filter.subPass);
  EXPECT_FALSE(sheet->filter.mainPass);
  // Nobody ticked Newly in this dialog; OK takes over the proposal made at opening.
  EXPECT_TRUE(sheet->filter.newPass);
  EXPECT_EQ(sheet->filter.diameterLimit, 350);
  sheet->Destroy();
}

TEST_F(OutputWindows, CalculatorsComputeByTheirButtonsAndLists) {
  auto* pipe = new CPipePaneCalcDlg;
  pipe->Show();
  Pump(50);
  // This button fills in a value for k. Both the member and the text field are checked, since the
  // handler has to update the two together.
  ASSERT_TRUE(ClickId(pipe, 10475));
  Pump();
  EXPECT_DOUBLE_EQ(pipe->k, 7.3265);
  EXPECT_EQ(Control<wxTextCtrl>(pipe, CPipePaneCalcDlg::IDC_K)->GetValue(), L"7.3265");
  pipe->Destroy();

  auto* inlet = new CMholePaneCalcDlg;
  inlet->Show();
  Pump(50);
  EXPECT_EQ(inlet->GetResult(), 0);
  // The order matters: the type is chosen first, then W is typed, and the formula choices that
  // follow must not overwrite W.
  inlet->OnType(2);
  Control<wxTextCtrl>(inlet, CMholePaneCalcDlg::IDC_W)->ChangeValue(L"0.8");
  inlet->OnFormula(1);
  EXPECT_EQ(Control<wxTextCtrl>(inlet, 10490)->GetValue(), L"-0.456");
  // The second list replaces the coefficient that the first one put in, -0.456 becoming -0.453,
  // while the typed 0.8 stays.
  inlet->OnAFormula(1);
  EXPECT_EQ(Control<wxTextCtrl>(inlet, 10490)->GetValue(), L"-0.453");
  EXPECT_EQ(Control<wxTextCtrl>(inlet, CMholePaneCalcDlg::IDC_W)->GetValue(), L"0.8") << "W kept";
  EXPECT_TRUE(Control<wxTextCtrl>(inlet, 10494)->IsEnabled()) << "f enters the formula";
  EXPECT_FALSE(Control<wxTextCtrl>(inlet, CMholePaneCalcDlg::IDC_D)->IsEnabled());
  // The result was 0 after opening, so a positive value shows that the button ran the calculation
  // with the enabled fields.
  ASSERT_TRUE(ClickId(inlet, CMholePaneCalcDlg::IDC_CALCULATE));
  Pump();
  EXPECT_GT(inlet->GetResult(), 0);
  inlet->Destroy();
}

TEST_F(OutputWindows, OutputFileProposesRefusesLongHpglAndForgetsTheProposal) {
  COutputFileContext context;
  context.projectName = L"P";
  // The slash cannot stand in a file name, so the proposed name carries the full-width form in its
  // place.
  context.webName = L"W/1";
  context.saveFolder = L"/out";
  context.hasPens = true;
  auto* hpgl = new COutputFileSelDlg(DrawOutputType::Hpgl, 3, context);
  hpgl->Show();
  Pump(50);
  EXPECT_EQ(Control<wxTextCtrl>(hpgl, COutputFileSelDlg::IDC_BASE)->GetValue(), L"P(W／1) - Longitudinal Section");
  EXPECT_FALSE(Control<wxButton>(hpgl, COutputFileSelDlg::IDC_LAYER)->IsEnabled());
  // The name is 245 characters long. With the 12 subtracted in the expression the whole comes to
  // 257, one more than the 256 allowed.
  Control<wxTextCtrl>(hpgl, COutputFileSelDlg::IDC_BASE)->ChangeValue(std::wstring(257 - 5 - 3 - 4, L'x'));
  hpgl->OnOK();
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text, L"Output file name exceeds 256 characters.");
  EXPECT_TRUE(hpgl->IsShown());
  hpgl->Destroy();

  int layerRuns = 0;
  // Set before the next dialog is constructed from the context. It returns true, which stands for
  // edited layers and makes OnLayer set pensEdited.
  context.editLayers = [&] { return ++layerRuns > 0; };
  auto* dxf = new COutputFileSelDlg(DrawOutputType::Dxf, 3, context);
  dxf->Show();
  Pump(50);
  EXPECT_TRUE(Control<wxButton>(dxf, COutputFileSelDlg::IDC_LAYER)->IsEnabled());
  dxf->OnLayer();
  EXPECT_TRUE(dxf->pensEdited);
  // The same 245 characters that HPGL refused. The message count stays at the 1 left over from
  // that refusal.
  Control<wxTextCtrl>(dxf, COutputFileSelDlg::IDC_BASE)->ChangeValue(std::wstring(257 - 5 - 3 - 4, L'x'));
  dxf->OnOK();
  EXPECT_EQ(m_ui.shownMessages.size(), 1u) << "DXF has no length check";
  std::wstring remembered;
  EXPECT_FALSE(dxf->GetDialogData(L"file", remembered)) << "the proposal is not remembered";
  dxf->Destroy();

  // Pages: an End page that is no whole number ("2,5", "5,0") is refused by name and nothing is
  // taken or remembered; the pages an input method types are taken.
  auto* pages = new COutputFileSelDlg(DrawOutputType::Dxf, 3, context);
  pages->Show();
  Pump(50);
  auto* byPages = Control<wxRadioButton>(pages, COutputFileSelDlg::IDC_PAGES);
  byPages->SetValue(true);
  // Selecting the button from code sends no event. The hand-made one runs the handler that enables
  // the page fields.
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, byPages->GetId());
  chosen.SetEventObject(byPages);
  byPages->ProcessWindowEvent(chosen);
  Pump();
  ASSERT_TRUE(Control<wxTextCtrl>(pages, COutputFileSelDlg::IDC_END)->IsEnabled());
  uint32_t endBefore = 0;
  // An earlier run may have left an end page behind, so the starting state is recorded and the
  // loop checks that it has not changed.
  const bool hadEnd = pages->GetDialogData(L"end page", endBefore);
  // A lenient parser could stop at the separator and read 2 or 5, or skip a comma as digit
  // grouping and read 25 or 50. None of these may be accepted.
  for (const wchar_t* refused : {L"2,5", L"5,0", L"2.5"}) {
    m_ui.shownMessages.clear();
    // Start is valid each time, so the single message can only concern End.
    Control<wxTextCtrl>(pages, COutputFileSelDlg::IDC_START)->ChangeValue(L"1");
    Control<wxTextCtrl>(pages, COutputFileSelDlg::IDC_END)->ChangeValue(refused);
    pages->OnOK();
    EXPECT_TRUE(pages->IsShown()) << "a refused End page closed the dialog";
    ASSERT_EQ(m_ui.shownMessages.size(), 1u);
    EXPECT_EQ(m_ui.shownMessages[0].text,
              std::wstring(L"End: \"") + refused + L"\" is not a whole number. Enter a whole number.");
    // Starts at 0 so that, when nothing is stored, the comparison below expects it untouched.
    uint32_t remembered = 0;
    EXPECT_EQ(pages->GetDialogData(L"end page", remembered), hadEnd);
    EXPECT_EQ(remembered, hadEnd ? endBefore : 0u) << "a refused range was remembered";
  }
  m_ui.shownMessages.clear();
  // These are the full-width digits 2 and 3, which must be converted to the plain numbers 2 and 3.
  Control<wxTextCtrl>(pages, COutputFileSelDlg::IDC_START)->ChangeValue(L"\uFF12");
  Control<wxTextCtrl>(pages, COutputFileSelDlg::IDC_END)->ChangeValue(L"\uFF13");
  pages->OnOK();
  EXPECT_EQ(pages->startPage, 2);
  EXPECT_EQ(pages->endPage, 3);
  pages->Destroy();

  auto* confirmation = new COutputFileSelDlg(DrawOutputType::Dxf, 3, context);
  // Set before Show. The same context gave the earlier DXF dialog an enabled layer button, so this
  // flag alone turns it off.
  confirmation->fromConfirmationView = true;
  confirmation->Show();
  Pump(50);
  EXPECT_FALSE(Control<wxButton>(confirmation, COutputFileSelDlg::IDC_LAYER)->IsEnabled());
  confirmation->Destroy();
}

// Return typed in any of the dialog's edits presses OK (the edits do not keep it), and the folder
// typed there is the one the next opening offers.
TEST_F(OutputWindows, ReturnInAnEditPressesOkAndTheTypedFolderComesBack) {
  COutputFileContext context;
  context.projectName = L"P";
  context.webName = L"W";
  context.saveFolder = L"/out";
  // Each edit gets a fresh dialog, because Return closes it. The trace names the control id in a
  // failure.
  for (const int edit : {COutputFileSelDlg::IDC_FOLDER, COutputFileSelDlg::IDC_BASE, COutputFileSelDlg::IDC_AUTHOR}) {
    SCOPED_TRACE(edit);
    auto* dialog = new COutputFileSelDlg(DrawOutputType::Sfc, 3, context);
    dialog->Show();
    Pump(100);
    auto* field = Control<wxTextCtrl>(dialog, edit);
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    // Selecting everything makes the typed text replace the proposed value instead of being added
    // to it.
    field->SelectAll();
    Pump(50);
    // The simulator sends real key strokes to whatever window has the focus, hence the pumps
    // before typing and after each step.
    wxUIActionSimulator keys;
    keys.Text(edit == COutputFileSelDlg::IDC_FOLDER ? "/typed" : "typed");
    Pump(100);
    EXPECT_TRUE(field->GetValue().EndsWith("typed")) << field->GetValue();
    keys.Char(WXK_RETURN);
    Pump(200);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK) << "Return did not press OK";
    EXPECT_FALSE(dialog->IsShown());
    dialog->Destroy();
    Pump();
  }
  EXPECT_TRUE(m_ui.shownMessages.empty());
  // The context still says "/out" and the type is now DXF instead of SFC, so "/typed" and "typed"
  // can only come from the remembered values, which the two types share.
  auto* again = new COutputFileSelDlg(DrawOutputType::Dxf, 3, context);
  again->Show();
  Pump(50);
  EXPECT_EQ(Control<wxTextCtrl>(again, COutputFileSelDlg::IDC_FOLDER)->GetValue(), L"/typed");
  EXPECT_EQ(Control<wxTextCtrl>(again, COutputFileSelDlg::IDC_BASE)->GetValue(), L"typed");
  again->Destroy();
}

TEST_F(OutputWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Comes before the constructors below, which create the labels.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    COutputFileContext context;
    context.projectName = L"P";
    context.webName = L"W";
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CSeekTergetDlg(nullptr), "seek_target"},
        {new CSeekTergetSheetDlg(nullptr), "seek_target_sheet"},
        {new CMholePaneCalcDlg, "manhole_percolation"},
        {new CPipePaneCalcDlg, "pipe_percolation"},
        {new COutputFileSelDlg(DrawOutputType::Sfc, 2, context), "output_file"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      // Comparing against an empty list makes a failure print the clipped texts.
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
    }
    Pump();
  }
}

}  // namespace
}  // namespace dw::outdlg
