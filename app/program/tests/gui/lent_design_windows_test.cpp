// What the program lends the design-parameter windows: the hub's five web setting buttons open
// the web setting dialogs on the store and the web, and the drop-pipe settings' "Initial
// Value..." edits the program's drop-pipe defaults in the initial value settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/propgrid/manager.h>

#include "app/calcdialogs/wx/design_dialogs.h"
#include "app/dialogs/wx/initial_value_dialogs.h"
#include "app/document/tests/network_fixture.h"
#include "app/panes/wx/web_dialogs.h"
#include "app/program/design_commands.h"
#include "app/shell/model/ob_default_project.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "widgets/tests/gui_harness.h"

// Runs real modal dialogs, each answered by a driver's callback while the call under test waits,
// and compares the call's result and the data left behind. Both tests work on state that outlives
// them: the first empties the lookup of lent dialogs and lends them again, the second swaps the
// global defaults manager for a local one. The manager's pointer has to be put back before the
// test returns.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::calcdlg::CDlgTraverseParam;
using dw::test::ClickId;
using dw::test::ModalDriver;

// Runs the button's lent dialog, answering the dialog of the expected class with `answer`;
// whether that dialog came, and the lent dialog's result.
template <class Dialog>
std::pair<bool, bool> RunButton(int button, CObjectManager& store, int32_t web, int answer) {
  // A button with nothing lent yields {false, false}, so the caller's comparison fails instead of
  // a null pointer being called.
  const dw::calcdlg::WebSettingDialog* lent = dw::calcdlg::FindWebSettingDialog(button);
  if (lent == nullptr) return {false, false};
  // Set up before the call below, which returns only after the dialog has been answered.
  ModalDriver<Dialog> driver([answer](Dialog* d) { ClickId(d, answer); });
  const bool result = (*lent)(nullptr, &store, web);
  // Both halves are needed: a cancelled dialog gives {true, false}, one that never came {false,
  // false}.
  return {driver.Acted(), result};
}

TEST(DesignParamLending, TheHubsWebButtonsOpenTheWebSettingDialogs) {
  // Clears the five entries first, so that dialogs lent earlier in the same process cannot make
  // the checks below pass.
  for (const int button : {CDlgTraverseParam::IDC_PERMISSION, CDlgTraverseParam::IDC_SECTION_ORDER,
                           CDlgTraverseParam::IDC_BOTTOM_LEVEL, CDlgTraverseParam::IDC_MAIN_LINE,
                           CDlgTraverseParam::IDC_OTHER})
    dw::calcdlg::SetWebSettingDialog(button, {});
  // An entry set to an empty function is found as null, not as a pointer to something that cannot
  // be called.
  EXPECT_EQ(nullptr, dw::calcdlg::FindWebSettingDialog(CDlgTraverseParam::IDC_PERMISSION));
  LendWebSettingDialogs();
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  dw::doc::test::CNetworkBuilder net(store);
  const int32_t web = net.Web(L"W");
  net.Route(web, L"1", {10});
  for (const int answer : {wxID_CANCEL, wxID_OK}) {
    SCOPED_TRACE(answer == wxID_OK ? "OK" : "Cancel");
    const bool ok = answer == wxID_OK;
    EXPECT_EQ(std::make_pair(true, ok),
              RunButton<dw::CWebTolerateDlg>(CDlgTraverseParam::IDC_PERMISSION, store, web, answer));
    EXPECT_EQ(std::make_pair(true, ok),
              RunButton<dw::CWebSectGroupDlg>(CDlgTraverseParam::IDC_SECTION_ORDER, store, web, answer));
    EXPECT_EQ(std::make_pair(true, ok),
              RunButton<dw::CWebStepDlg>(CDlgTraverseParam::IDC_BOTTOM_LEVEL, store, web, answer));
    EXPECT_EQ(std::make_pair(true, ok),
              RunButton<dw::CWebMainLineAutoSetDlg>(CDlgTraverseParam::IDC_MAIN_LINE, store, web, answer));
    EXPECT_EQ(std::make_pair(true, ok), RunButton<dw::CWebOtherSetDlg>(CDlgTraverseParam::IDC_OTHER, store, web, answer));
  }
  // Without a store nothing opens.
  const dw::calcdlg::WebSettingDialog* lent = dw::calcdlg::FindWebSettingDialog(CDlgTraverseParam::IDC_OTHER);
  ASSERT_NE(nullptr, lent);
  // No driver waits here, so the call has to return by itself.
  EXPECT_FALSE((*lent)(nullptr, nullptr, web));
}

TEST(DesignParamLending, InitialValueEditsTheProgramsDropPipeDefaults) {
  dw::shell::CObDefaultSubsec defaults;
  defaults.GetSubattribute().SetAt(L"wbsubsecflg", L"0");
  defaults.GetSubattribute().SetAt(L"wbsubsecmax", L"200");
  CObDefManager manager;
  CObDefaultPtrList sets;
  // The manager's list gets an object of its own, so the defaults exist twice and an edit has to
  // reach both.
  sets.push_back(std::make_unique<dw::shell::CObDefaultSubsec>(defaults));
  manager.SetDefList(sets);
  // Kept because `manager` is local: the global would dangle after the test. The checks up to the
  // restoring line are EXPECTs, since a failing ASSERT would return and skip it.
  CObDefManager* const kept = gpObDefManager;
  gpObDefManager = nullptr;
  EXPECT_FALSE(EditDropPipeDefaults(nullptr, defaults));  // no defaults manager: no dialog
  gpObDefManager = &manager;
  // Looks the set up afresh at each call; "?" means that no set has that name, which no case
  // expects.
  const auto stored = [&] {
    const dw::CAttributeMap* values = manager.FindDefValue(defaults.GetObjName());
    return values != nullptr ? std::wstring(values->Lookup(L"wbsubsecmax").value_or(dw::CAttributeValue())) : L"?";
  };
  // The cases share one set of defaults, so their order counts: the first two must leave 200, and
  // only the last stores 450. Were "typed" run first, the others would find 450.
  struct Case {
    const char* what;
    const wchar_t* typed;  // null: OK without a change
    int answer;
    bool changed;
    const wchar_t* after;
  } cases[] = {{"cancelled", L"450", wxID_CANCEL, false, L"200"},
               {"unchanged", nullptr, wxID_OK, false, L"200"},
               {"typed", L"450", wxID_OK, true, L"450"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModalDriver<CDlgInitialValueSetting> driver([&](CDlgInitialValueSetting* d) {
      // Changes the value through the property grid, as a user's typing would, rather than writing
      // to the attributes.
      if (c.typed != nullptr)
        d->GetGrid()->GetGrid()->ChangePropertyValue(d->GetGrid()->GetProperty(L"wbsubsecmax"), wxString(c.typed));
      ClickId(d, c.answer);
    });
    // The result tells whether something changed, not which button was pressed: OK without an edit
    // gives false, like Cancel.
    EXPECT_EQ(c.changed, EditDropPipeDefaults(nullptr, defaults));
    EXPECT_TRUE(driver.Acted());
    // The manager's set and the caller's object are checked separately, as an edit stored in just
    // one would leave the other at 200.
    EXPECT_EQ(c.after, stored());
    EXPECT_EQ(c.after, std::wstring(defaults.GetSubattribute().Lookup(L"wbsubsecmax").value_or(dw::CAttributeValue())));
  }
  gpObDefManager = kept;
}

}  // namespace
