// The layout-name dialog and the print setup with its printing method as windows: the proposal,
// the refusals that keep the dialog open, the scale box and its range, and screenshots in both
// languages in which no label is cut off.
#include <gtest/gtest.h>

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/shelldialogs/print_dialog_x.h"
#include "app/shelldialogs/range_name_dialog.h"
#include "app/shell/model/layout_name_rules.h"
#include "base/app/user_interface.h"
#include "widgets/tests/gui_harness.h"

// Drives the layout-name dialog and the print dialog through controls found by id and checks
// proposals, refusals, results and labels. In the modal tests a callback handed to RunModal types
// and clicks while the dialog is open, and the results are read from the dialog object once it has
// closed. The fixture's scripted user interface collects the messages, so a refusal shows up as an
// entry in shownMessages. Each test sets the language first, because the expected texts depend on
// it.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ClickId;
using dw::test::Pump;
using dw::test::SetText;


// Gives null when the id names no text control. Callers use the result unchecked, so the id must
// belong to an edit box the dialog already has.
wxTextCtrl* Edit(wxWindow* dialog, int id) { return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)); }

class ShellDialogs : public DialogWindowTest {
 protected:
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui on purpose: members are built in order and destroyed in reverse, so the
  // scope ends while the interface it refers to still exists.
  dw::CUserInterfaceScope m_scope{m_ui};
};

// S1 and S2 are taken and the stem is S, so the box must open with S3.
TEST_F(ShellDialogs, NameDialogProposesTheFirstFreeNameAndRefusesEmptyAndTakenNames) {
  dw::SetUiLanguage(dw::Language::English);
  CRangNameDlg dialog({L"S1", L"S2", L"DEFSHEET"}, dw::shell::IDS_LAYOUT_NAME_ITEM, nullptr);
  dialog.SetStem(L"S");
  dialog.SetStoreOnCancel(false);
  std::vector<std::wstring> proposed;
  std::vector<bool> stayedOpen;
  const int result = dw::test::RunModal<CRangNameDlg>(dialog, [&](CRangNameDlg* d) {
    proposed.push_back(Edit(d, CRangNameDlg::IDC_NAME)->GetValue().ToStdWstring());
    // The empty text draws the "Enter" message and the other four the "Duplicate" one. Only S2 is
    // in the list given to the constructor; the last three are refused although they are not in
    // it.
    for (const wchar_t* typed : {L"", L"S2", L"Default Layout", L"OUTPROFILE", L"CHKPROFILE"}) {
      SetText(Edit(d, CRangNameDlg::IDC_NAME), typed);
      ClickId(d, wxID_OK);
      Pump();
      // Still modal after the events have run means that OK was refused; an accepted name would
      // have ended the loop.
      stayedOpen.push_back(d->IsModal());
    }
    SetText(Edit(d, CRangNameDlg::IDC_NAME), L"s1");  // names compare case-sensitively
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ((std::vector<std::wstring>{L"S3"}), proposed);
  EXPECT_EQ((std::vector<bool>{true, true, true, true, true}), stayedOpen);
  std::vector<std::wstring> messages;
  for (const auto& shown : m_ui.shownMessages) messages.push_back(shown.text);
  // Five messages for five refused texts, in typing order, also prove that accepting "s1" raised
  // none.
  EXPECT_EQ((std::vector<std::wstring>{L"Enter Layout name.", L"Duplicate Layout name.", L"Duplicate Layout name.",
                                       L"Duplicate Layout name.", L"Duplicate Layout name."}),
            messages);
  EXPECT_EQ(L"s1", dialog.GetEnteredName());
}

// With only Depth2 taken the proposal is Depth1: the lowest free number, not one past the highest.
TEST_F(ShellDialogs, NameDialogTakesTheCallersLabelAndTitleForSettings) {
  dw::SetUiLanguage(dw::Language::English);
  CRangNameDlg dialog({L"Depth2"}, dw::shell::IDS_SETTING_NAME_ITEM, nullptr);
  dialog.SetStem(L"Depth");
  dialog.SetLabelText(L"Setting name:");
  dialog.SetTitleText(L"Please enter the name of the section data setting");
  dialog.SetStoreOnCancel(false);
  std::wstring label;
  std::wstring proposal;
  const int result = dw::test::RunModal<CRangNameDlg>(dialog, [&](CRangNameDlg* d) {
    label = dynamic_cast<wxStaticText*>(d->FindWindow(CRangNameDlg::IDC_LABEL))->GetLabel().ToStdWstring();
    proposal = Edit(d, CRangNameDlg::IDC_NAME)->GetValue().ToStdWstring();
    EXPECT_TRUE(ClippedControls(d).empty());
    SetText(Edit(d, CRangNameDlg::IDC_NAME), L"OUTPROFILE");  // only layout names reserve it
    ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(L"Setting name:", label);
  EXPECT_EQ(L"Please enter the name of the section data setting", dialog.GetTitle().ToStdWstring());
  EXPECT_EQ(L"Depth1", proposal);
  EXPECT_EQ(L"OUTPROFILE", dialog.GetEnteredName());
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

// The starting scale is 40. In the third case a 0 is typed while scaling is off: no message comes,
// OK closes the dialog and the scale is still 40.
TEST_F(ShellDialogs, PrintSetupScaleIsCheckedOnlyWhilePrintingByScaling) {
  dw::SetUiLanguage(dw::Language::English);
  struct Case {
    bool byScaling;
    std::vector<const wchar_t*> typed;  // the last one is accepted
    // What GetPrintMethod must give: 0 when printing by scaling, 1 otherwise.
    int32_t method;
    int32_t scale;
    // One message for each refused text: the first case types five, and the last is accepted,
    // which leaves 4.
    std::size_t refusals;
  };
  // More than three characters are typed in full and read whole ("100,0" once printed at 100);
  // an input method's full-width digits are the number they show.
  for (const Case& c : {Case{true, {L"0", L"101", L"100,0", L"1.5", L"75"}, 0, 75, 4},
                        Case{true, {L"\uFF18\uFF10"}, 0, 80, 0}, Case{false, {L"0"}, 1, 40, 0}}) {
    SCOPED_TRACE(c.byScaling);
    // The interface lives through all the cases; without clearing, the second would find the first
    // one's four messages where it expects none.
    m_ui.shownMessages.clear();
    CPrintDialogX dialog(true, c.byScaling, 40, nullptr);
    bool scaleEnabledAtOpening = false;
    const int result = dw::test::RunModal<CPrintDialogX>(dialog, [&](CPrintDialogX* d) {
      scaleEnabledAtOpening = d->FindWindow(CPrintDialogX::IDC_SCALE)->IsEnabled();
      for (const wchar_t* typed : c.typed) {
        SetText(Edit(d, CPrintDialogX::IDC_SCALE), typed);
        ClickId(d, wxID_OK);
        Pump();
      }
    });
    EXPECT_EQ(wxID_OK, result);
    EXPECT_EQ(c.byScaling, scaleEnabledAtOpening);
    EXPECT_EQ(c.method, dialog.GetPrintMethod());
    EXPECT_EQ(c.scale, dialog.GetScale());
    ASSERT_EQ(c.refusals, m_ui.shownMessages.size());
    for (const auto& shown : m_ui.shownMessages) EXPECT_EQ(L"Scale: Please enter an integer between 1 and 100.", shown.text);
  }
  // The radio buttons switch the scale box.
  CPrintDialogX dialog(false, true, 100, nullptr);
  auto* byView = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CPrintDialogX::IDC_BY_VIEW));
  byView->SetValue(true);
  // SetValue sends no event in wxWidgets, so the click is built and sent by hand to reach the
  // dialog's handler.
  wxCommandEvent click(wxEVT_RADIOBUTTON, CPrintDialogX::IDC_BY_VIEW);
  click.SetEventObject(byView);
  byView->GetEventHandler()->ProcessEvent(click);
  EXPECT_FALSE(dialog.FindWindow(CPrintDialogX::IDC_SCALE)->IsEnabled());
  EXPECT_FALSE(dialog.FindWindow(CPrintDialogX::IDC_PERCENT)->IsEnabled());
}

TEST_F(ShellDialogs, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    auto* names = new CRangNameDlg({}, dw::shell::IDS_LAYOUT_NAME_ITEM, nullptr);
    names->SetEnteredName(lang == dw::Language::Japanese ? L"第1期平面" : L"Stage 1 plan");
    names->SetStoreOnCancel(false);
    names->Show();
    auto* print = new CPrintDialogX(true, true, 80, nullptr);
    print->Show();
    // The windows are shown without a modal loop, so events must be pumped for them to be laid out
    // and drawn before they are captured.
    Pump(100);
    for (const auto& [window, name] : {std::pair<wxWindow*, std::string>{names, "layout_name"},
                                       std::pair<wxWindow*, std::string>{print, "print_setup"}}) {
      EXPECT_FALSE(dw::test::SaveScreenshot(window, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(window)) << name << suffix;
    }
    // Destroy only queues a top-level window for deletion; the Pump after both calls lets it
    // happen before the next language.
    names->Destroy();
    print->Destroy();
    Pump();
  }
}

}  // namespace
