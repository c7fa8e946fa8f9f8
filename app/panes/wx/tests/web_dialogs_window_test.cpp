// The web dialogs' windows: what they show over a real store, what OK writes, Cancel nothing,
// and their pictures in both languages without a cut label.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_dialogs.h"
#include "base/app/user_interface.h"
#include "widgets/tests/gui_harness.h"

namespace dw::doc::test {
namespace {

// The tests run each web dialog modally and drive its controls from a callback that also closes
// it, then check the results once the modal run has returned. Most look at the attributes of one
// web that the fixture creates for every test; the export dialog is checked through the owner
// structure it fills in. Values are stored in the record before the dialog is built, so that it
// opens on them. Where a refusal is expected, a scripted user interface records the message.
class WebDialogWindows : public NetworkTest {
 protected:
  WebDialogWindows() { m_web = Net().Web(L"W"); }
  // Looked up by id at each call, so no pointer to the record is held while a dialog runs. The id
  // must exist, as the result is dereferenced unchecked.
  CWeb& Web() { return *Store().GetWebObjectOriginal(m_web); }
  // Pictures and the cut-label check of an open dialog, in the language that is set.
  static void Picture(wxDialog* dialog, const std::string& name) {
    dw::test::Pump(40);
    // Comparing with an empty list instead of a count makes a failure print what was found, next
    // to the picture's name.
    EXPECT_EQ(std::vector<std::wstring>(), ClippedControls(dialog)) << name;
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name).empty());
  }
  int32_t m_web = 0;
};

TEST_F(WebDialogWindows, ExportSelectionShowsSortedNamesAndWritesTheChoiceOnOk) {
  WebExportSelection owner;
  // Given in reverse order, so "a" at index 0 below shows that the dialog sorted the names.
  owner.webNames = {L"b", L"a"};
  CWebExportSelectDlg dialog(owner, nullptr);
  const int result = dw::test::RunModal<CWebExportSelectDlg>(dialog, [](CWebExportSelectDlg* d) {
    EXPECT_EQ(2u, d->List()->GetCount());
    EXPECT_EQ("a", d->List()->GetString(0));
    EXPECT_EQ(0, d->List()->GetSelection());
    // Only one box is checked, so swapped outputs would show up as 0 and 1 instead of 1 and 0.
    dynamic_cast<wxCheckBox*>(d->FindWindow(CWebExportSelectDlg::IDC_SECTIONS))->SetValue(true);
    dw::test::ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(L"a", owner.chosen);
  EXPECT_EQ(1, owner.outputSections);
  EXPECT_EQ(0, owner.outputManholes);

  // A double click on a name is OK with that name; the boxes open unchecked every time.
  WebExportSelection clicked;
  clicked.webNames = {L"b", L"a"};
  CWebExportSelectDlg again(clicked, nullptr);
  const int doubled = dw::test::RunModal<CWebExportSelectDlg>(again, [](CWebExportSelectDlg* d) {
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(d->FindWindow(CWebExportSelectDlg::IDC_SECTIONS))->GetValue());
    dynamic_cast<wxCheckBox*>(d->FindWindow(CWebExportSelectDlg::IDC_MANHOLES))->SetValue(true);
    // Row 1 is "b" after sorting. The dialog opens on row 0, so getting "b" shows that the
    // double-clicked row counts.
    d->List()->SetSelection(1);
    // Selecting a row from code sends no event in wxWidgets, so the double click is built by hand,
    // with the row as its number.
    wxCommandEvent twice(wxEVT_LISTBOX_DCLICK, d->List()->GetId());
    twice.SetEventObject(d->List());
    twice.SetInt(1);
    d->List()->GetEventHandler()->ProcessEvent(twice);
  });
  EXPECT_EQ(wxID_OK, doubled);
  EXPECT_EQ(L"b", clicked.chosen);
  EXPECT_EQ(0, clicked.outputSections);
  EXPECT_EQ(1, clicked.outputManholes);

  // An empty list: OK stays disabled and pressing it does nothing; Cancel leaves the owner as it was.
  WebExportSelection none;
  // A marker that would be lost if the refused OK or the Cancel wrote to the owner.
  none.chosen = L"kept";
  CWebExportSelectDlg empty(none, nullptr);
  const int cancelled = dw::test::RunModal<CWebExportSelectDlg>(empty, [](CWebExportSelectDlg* d) {
    // Runs the update handlers now instead of waiting for idle time, so the state of the button
    // can be checked at once.
    d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(d->FindWindow(wxID_OK)->IsEnabled());
    // Sent to the dialog itself, past the disabled button, so this tests that the OK handler also
    // refuses without a selection.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    d->ProcessWindowEvent(ok);
    EXPECT_TRUE(d->IsShown());
    dw::test::ClickId(d, wxID_CANCEL);
  });
  EXPECT_EQ(wxID_CANCEL, cancelled);
  EXPECT_EQ(L"kept", none.chosen);
}

TEST_F(WebDialogWindows, BottomLevelOpensOnAnIndexOutsideItsListAndManholeCenterClearsTheSteps) {
  // The first list must not be 0 here, or loading would clear the step position 2 and the round-up
  // check before the test begins. The 9 lies outside its list of four entries.
  Web().WriteSubAttribute(L"invpos", L"1");
  Web().WriteSubAttribute(L"seinvway", L"9");
  Web().WriteSubAttribute(L"steppos", L"2");
  Web().WriteSubAttribute(L"steproundupflg", L"1");
  CWebStepDlg dialog(m_web, &Store(), nullptr);
  const int result = dw::test::RunModal<CWebStepDlg>(dialog, [](CWebStepDlg* d) {
    // The stored 9 is shown as the last entry, index 3.
    EXPECT_EQ(3, d->List(1)->GetSelection());
    EXPECT_TRUE(d->RoundUp()->GetValue());
    d->List(0)->SetSelection(0);
    // SetSelection on a wxChoice sends no event, so the dialog hears of the change only through
    // this one.
    wxCommandEvent change(wxEVT_CHOICE, CWebStepDlg::IDC_SEEK);
    change.SetInt(0);
    change.SetEventObject(d->List(0));
    d->List(0)->ProcessWindowEvent(change);
    // One choice has a chain of effects: entry 0 in the first list clears and disables the step
    // position, which in turn clears and disables the round-up check.
    EXPECT_EQ(0, d->List(3)->GetSelection());
    EXPECT_FALSE(d->List(3)->IsEnabled());
    EXPECT_FALSE(d->RoundUp()->IsEnabled());
    EXPECT_FALSE(d->RoundUp()->GetValue());
    dw::test::ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  EXPECT_EQ(L"0", Web().GetSubAttribute(L"invpos"));
  // Nobody picked an entry in this list, so the 9 is written back and not the 3 that was shown.
  // The step position was reset by rule, so its 0 is written.
  EXPECT_EQ(L"9", Web().GetSubAttribute(L"seinvway"));
  EXPECT_EQ(L"0", Web().GetSubAttribute(L"steppos"));
  EXPECT_EQ(L"0", Web().GetSubAttribute(L"steproundupflg"));
}

TEST_F(WebDialogWindows, MainLineRadioFollowsTheStoredChoiceAndARefusedValueWritesNothing) {
  // 6 is radio 2 plus 4 for the area check, which is why both are expected to be set below.
  Web().WriteSubAttribute(L"mainsewerflg", L"6");
  Web().WriteSubAttribute(L"mainsewerarea", L"2.5");
  CWebMainLineAutoSetDlg dialog(m_web, &Store(), nullptr);
  CScriptedUserInterface ui;
  // Declared after the interface it refers to, so it is destroyed first, while that object still
  // exists.
  CUserInterfaceScope scope(ui);
  const int result = dw::test::RunModal<CWebMainLineAutoSetDlg>(dialog, [](CWebMainLineAutoSetDlg* d) {
    EXPECT_TRUE(d->Radio(2)->GetValue());
    EXPECT_TRUE(d->Include()->GetValue());
    EXPECT_EQ("ha", d->Unit()->GetLabel());
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    d->Value()->ChangeValue("abc");
    dw::test::ClickId(d, wxID_OK);
    // The refused OK must leave the dialog open, because the corrected number is entered in the
    // same run.
    EXPECT_TRUE(d->IsShown());
    d->Value()->ChangeValue("3.25");
    dw::test::ClickId(d, wxID_OK);
  });
  EXPECT_EQ(wxID_OK, result);
  // Radio 2 and the check were not touched, so they pack into 6 again.
  EXPECT_EQ(L"6", Web().GetSubAttribute(L"mainsewerflg"));
  EXPECT_EQ(L"3.2500000000000", Web().GetSubAttribute(L"mainsewerarea"));
  // ASSERT stops the test here if the count is wrong; the lines after it read element 0, which
  // would not exist in an empty list.
  ASSERT_EQ(1u, ui.shownMessages.size());
  // The refusal names the field by its label.
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(LoadWebFrameString(IDS_WF_ENTER_NUMBER)));
  // Containing the text without being equal to it means that something was added around it.
  EXPECT_NE(LoadWebFrameString(IDS_WF_ENTER_NUMBER), ui.shownMessages[0].text);
}

TEST_F(WebDialogWindows, AllowancesAndSectionOrderWriteWhatIsShownOnOk) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  Web().WriteSubAttribute(L"wbmaxv", L"3");
  CWebTolerateDlg allow(m_web, &Store(), nullptr);
  EXPECT_EQ(wxID_OK, dw::test::RunModal<CWebTolerateDlg>(allow, [](CWebTolerateDlg* d) {
              // Fields 0 to 4 follow the order wbstdv, wbminv, wbmaxv, wbmaxcovermain,
              // wbmaxcoversub. The number is shown without the padding zeros it gets when stored.
              EXPECT_EQ("3", d->Field(2)->GetValue());
              d->Field(1)->ChangeValue("1");
              // Below the minimum of 1 entered above; the dialog accepts this, and both numbers
              // are expected in the record.
              d->Field(2)->ChangeValue("0.5");
              d->Field(4)->ChangeValue("x");
              dw::test::ClickId(d, wxID_OK);  // refused: nothing written
              d->Field(4)->ChangeValue("2");
              dw::test::ClickId(d, wxID_OK);
            }));
  // Exactly one message: the "x" was refused, and the second OK went through in spite of the
  // maximum below the minimum.
  EXPECT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(L"1.0000000000000", Web().GetSubAttribute(L"wbminv"));
  EXPECT_EQ(L"0.5000000000000", Web().GetSubAttribute(L"wbmaxv"));
  EXPECT_EQ(L"2.0000000000000", Web().GetSubAttribute(L"wbmaxcoversub"));

  // The order of creation matters: the checks below expect MAIN at index 0 and Branch at index 1.
  for (const wchar_t* name : {L"MAIN", L"Branch"}) {
    KeyValueArray pairs;
    pairs.emplace_back(L"sgname", name);
    Store().CreateSectGroup(pairs);
  }
  // One name that matches no group and so falls back to the first entry, and one that finds Branch
  // by its first letters in another case.
  Web().WriteSubAttribute(L"wbsecgroupnamemain", L"nothing like it");
  Web().WriteSubAttribute(L"wbsecgroupnamesub", L"BR");
  CWebSectGroupDlg order(m_web, &Store(), nullptr);
  EXPECT_EQ(wxID_OK, dw::test::RunModal<CWebSectGroupDlg>(order, [](CWebSectGroupDlg* d) {
              EXPECT_EQ(0, d->List(0)->GetSelection());
              EXPECT_EQ(1, d->List(1)->GetSelection());
              dw::test::ClickId(d, wxID_OK);
            }));
  // OK replaces the stored texts with the full names of the selected entries, although no list was
  // touched.
  EXPECT_EQ(L"MAIN", Web().GetSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"Branch", Web().GetSubAttribute(L"wbsecgroupnamesub"));
}

TEST_F(WebDialogWindows, OtherSettingsFollowTheirSwitchesAndWriteTheRatioToEverySpan) {
  const int32_t route = Net().Route(m_web, L"1", {10, 10});
  // Only the second span gets the 4. The form reads its ratio from the first span, so this value
  // is there to be overwritten.
  Store().GetSpanObjectOriginal(Net().Spans(route)[1])->WriteSubAttribute(L"spincrq2val", L"4");
  // 2 is what the form writes for this switch when it is on; it makes the ratio field start
  // enabled.
  Web().WriteSubAttribute(L"wbincrq2flg", L"2");
  CWebOtherSetDlg dialog(m_web, &Store(), nullptr);
  EXPECT_EQ(wxID_OK, dw::test::RunModal<CWebOtherSetDlg>(dialog, [](CWebOtherSetDlg* d) {
              using F = CWebOtherSetForm;
              // These boxes follow the kMholeType flag, which is off in the new web until it is
              // checked below.
              EXPECT_FALSE(d->ClassBox(0, 0)->IsEnabled());
              EXPECT_TRUE(d->Ratio()->IsEnabled());
              EXPECT_FALSE(d->Flag(F::kMholeDepTip)->IsEnabled());
              d->Flag(F::kMholeType)->SetValue(true);
              // SetValue on a wxCheckBox sends no event, so the click is completed by hand to let
              // the dialog enable the boxes.
              wxCommandEvent on(wxEVT_CHECKBOX, d->Flag(F::kMholeType)->GetId());
              on.SetInt(1);
              d->Flag(F::kMholeType)->ProcessWindowEvent(on);
              EXPECT_TRUE(d->ClassBox(0, 0)->IsEnabled());
              // Unchecking the only checked box of a kind checks the other one.
              d->ClassBox(0, 0)->SetValue(false);
              wxCommandEvent off(wxEVT_CHECKBOX, d->ClassBox(0, 0)->GetId());
              off.SetInt(0);
              d->ClassBox(0, 0)->ProcessWindowEvent(off);
              EXPECT_TRUE(d->ClassBox(0, 1)->GetValue());
              d->Ratio()->ChangeValue("0.8");
              dw::test::ClickId(d, wxID_OK);
            }));
  // The junction kind moved from diameter, 0, to depth, 1. The intermediate kind was not clicked
  // and keeps diameter, 0.
  EXPECT_EQ(L"1", Web().GetSubAttribute(L"wbmhmmode"));
  EXPECT_EQ(L"0", Web().GetSubAttribute(L"wbmhsmode"));
  // Both the span without a ratio of its own and the one that held 4 must now have the entered
  // value.
  for (const int32_t span : Net().Spans(route))
    EXPECT_EQ(L"0.8000000000000", Store().GetSpanObjectOriginal(span)->GetSubAttribute(L"spincrq2val"));
}

TEST_F(WebDialogWindows, PicturesInBothLanguagesCutNoLabel) {
  for (const auto& [suffix, language] : {std::pair{"en", Language::English}, std::pair{"ja", Language::Japanese}}) {
    // Set before the dialogs of this round are built, so they are created in the language under
    // test.
    SetUiLanguage(language);
    // A plain string for the lambdas to capture; before C++20 a structured binding cannot be
    // captured.
    const std::string lang(suffix);
    WebExportSelection owner;
    owner.webNames = {L"W", L"Second web"};
    CWebExportSelectDlg exportDialog(owner, nullptr);
    dw::test::RunModal<CWebExportSelectDlg>(exportDialog, [&lang](CWebExportSelectDlg* d) {
      Picture(d, "web_export_select_" + lang);
      dw::test::ClickId(d, wxID_CANCEL);
    });
    // Any entry but 0 enables the step position, so the picture shows that list in its enabled
    // state.
    Web().WriteSubAttribute(L"invpos", L"1");
    CWebStepDlg step(m_web, &Store(), nullptr);
    dw::test::RunModal<CWebStepDlg>(step, [&lang](CWebStepDlg* d) {
      Picture(d, "web_bottom_level_" + lang);
      dw::test::ClickId(d, wxID_CANCEL);
    });
    CWebTolerateDlg allow(m_web, &Store(), nullptr);
    dw::test::RunModal<CWebTolerateDlg>(allow, [&lang](CWebTolerateDlg* d) {
      Picture(d, "web_allowable_" + lang);
      dw::test::ClickId(d, wxID_CANCEL);
    });
    CWebSectGroupDlg order(m_web, &Store(), nullptr);
    dw::test::RunModal<CWebSectGroupDlg>(order, [&lang](CWebSectGroupDlg* d) {
      Picture(d, "web_section_order_" + lang);
      dw::test::ClickId(d, wxID_CANCEL);
    });
    CWebOtherSetDlg other(m_web, &Store(), nullptr);
    dw::test::RunModal<CWebOtherSetDlg>(other, [&lang](CWebOtherSetDlg* d) {
      Picture(d, "web_other_settings_" + lang);
      dw::test::ClickId(d, wxID_CANCEL);
    });
    // 5 is radio 1 with the area check, so the picture includes a unit text and an enabled value
    // field.
    Web().WriteSubAttribute(L"mainsewerflg", L"5");
    CWebMainLineAutoSetDlg main(m_web, &Store(), nullptr);
    dw::test::RunModal<CWebMainLineAutoSetDlg>(main, [&lang](CWebMainLineAutoSetDlg* d) {
      Picture(d, "web_main_line_auto_" + lang);
      dw::test::ClickId(d, wxID_CANCEL);
    });
  }
  // The language outlives this test, so it is set back for the tests that compare English texts,
  // such as the "ha" unit.
  SetUiLanguage(Language::English);
}

}  // namespace
}  // namespace dw::doc::test
