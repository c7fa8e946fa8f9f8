// The number transfer windows: the route check on OK in route-number mode (kept open, the
// cursor on the first marked cell) and none for extra numbers, the values stored on OK only
// and under each mode's own name, a rejected start number, a web whose routes flow in a loop,
// and screenshots of both windows (three uses) in both languages in which no label is cut.
#include "app/calcdialogs/wx/renumber_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/renumber_grid.h"
#include "base/app/user_interface.h"
#include "base/registry/reg_registry.h"
#include "keeper/macros/macro_args.h"
#include "widgets/tests/gui_harness.h"

namespace {

using dw::test::Pump;
using namespace dw::calcdlg;

// Routes 1 <- 2 <- 3, 4 into 2, 5 into 3, the dialogs' data under the test's own root.
class RenumberWindows : public dw::doc::test::NetworkTest {
 protected:
  RenumberWindows() {
    m_root = dw::test::TestRegistryRoot();
    // What an earlier run of the test stored does not count.
    for (const wchar_t* name : {L"CDlgRenumberMholeno", L"CDlgRenumberRoutenum", L"CDlgRenumberSubnum"})
      CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + m_root + L"\\DialogData\\" + name);
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W", L"END");
    r1 = Net().Route(m_web, L"1", {10});
    r2 = Net().Route(m_web, L"2", {10}, r1);
    r3 = Net().Route(m_web, L"3", {10, 10}, r2);
    r4 = Net().Route(m_web, L"4", {10}, r2);
    r5 = Net().Route(m_web, L"5", {10}, r3);
  }
  ~RenumberWindows() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  template <class Dialog>
  static void Open(Dialog* dialog) {
    dialog->SetStoreOnCancel(false);
    dialog->Show();
    Pump(50);
  }
  std::wstring m_root;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
  dw::CScriptedMessageOutput m_output;
  dw::CMessageOutputScope m_outputScope{m_output};
  int32_t m_web = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;
};

TEST_F(RenumberWindows, RouteModeOkMarksBadNumbersAndStaysOpenExtraModeAccepts) {
  for (const int32_t mode : {0, 1}) {
    auto* dialog = new CDlgRenumberRoutenum(m_web, &Store(), mode);
    Open(dialog);
    dw::CRenumberGrid* grid = dialog->Grid();
    ASSERT_NE(nullptr, grid);
    ASSERT_EQ(5L, grid->GetNumberRows());
    const int col = grid->GetNewNumberColumn();
    const std::vector<std::wstring> typed = {L"", L"END", L"7", L"7"};
    for (long row = 0; row < 4; ++row)
      ASSERT_TRUE(grid->ApplyEditedValue(col, row, 1, true, typed[static_cast<std::size_t>(row)], false));
    dialog->OnOK();
    Pump();
    if (mode == 0) {
      EXPECT_TRUE(dialog->IsShown());
      EXPECT_EQ(2079, grid->GetCellParam(col, 0));
      EXPECT_EQ(2299, grid->GetCellParam(col, 1));
      EXPECT_EQ(2481, grid->GetCellParam(col, 2));
      EXPECT_EQ(0, grid->GetCellParam(col, 3));
      EXPECT_EQ(0L, grid->GetCurrentRow());
      EXPECT_EQ(col, grid->GetCurrentCol());
    } else {
      EXPECT_FALSE(dialog->IsShown());
    }
    dialog->Destroy();
    Pump();
  }
}

TEST_F(RenumberWindows, OkStoresUnderTheModesNameAndCancelStoresNoValue) {
  {
    auto* dialog = new CDlgRenumberRoutenum(m_web, &Store(), 1);
    Open(dialog);
    Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_LOWER)->ChangeValue(L"1");
    Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_START)->ChangeValue(L"5");
    Control<wxCheckBox>(dialog, CDlgRenumberRoutenum::IDC_CONTRAST)->SetValue(true);
    dialog->OnOK();
    Pump();
    dialog->Destroy();
    Pump();
  }
  {
    // The extra-number values are their own: the route-number dialog opens with the defaults.
    auto* dialog = new CDlgRenumberRoutenum(m_web, &Store(), 0);
    Open(dialog);
    EXPECT_EQ(L"", Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_LOWER)->GetValue().ToStdWstring());
    EXPECT_EQ(L"*-###", Control<wxComboBox>(dialog, CDlgRenumberBase::IDC_FORMAT)->GetValue().ToStdWstring());
    Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_LOWER)->ChangeValue(L"2");
    dialog->OnCancel();
    Pump();
    dialog->Destroy();
    Pump();
  }
  {
    auto* dialog = new CDlgRenumberRoutenum(m_web, &Store(), 0);
    Open(dialog);
    EXPECT_EQ(L"", Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_LOWER)->GetValue().ToStdWstring());
    dialog->OnCancel();
    Pump();
    dialog->Destroy();
    Pump();
  }
  auto* dialog = new CDlgRenumberRoutenum(m_web, &Store(), 1);
  Open(dialog);
  EXPECT_EQ(L"1", Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_LOWER)->GetValue().ToStdWstring());
  EXPECT_EQ(L"5", Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_START)->GetValue().ToStdWstring());
  EXPECT_TRUE(Control<wxCheckBox>(dialog, CDlgRenumberRoutenum::IDC_CONTRAST)->GetValue());
  // Lower 1 and upper empty: the routes from 1 upward, 1 first by "order".
  EXPECT_EQ(5U, dialog->Rows().size());
  dialog->OnCancel();
  Pump();
  dialog->Destroy();
  Pump();
}

TEST_F(RenumberWindows, ManholeFormatsStoredWithoutTheEditEntry) {
  auto* dialog = new CDlgRenumberMholeno(m_web, &Store());
  Open(dialog);
  auto* combo = Control<wxComboBox>(dialog, CDlgRenumberBase::IDC_FORMAT);
  ASSERT_EQ(2U, combo->GetCount());
  EXPECT_EQ(L"[M:ROUTENUM]-[M:SPNO2]", combo->GetString(0).ToStdWstring());
  EXPECT_EQ(L"<Edit...>", combo->GetString(1).ToStdWstring());
  // A typed format, committed when the combo loses the focus, goes on top.
  combo->SetValue(L"M-###");
  dialog->OnFormatLeft();
  EXPECT_EQ(L"M-001", dialog->Rows().front()->newNumber);
  dialog->OnOK();
  Pump();
  uint32_t count = 0;
  EXPECT_TRUE(dialog->GetDialogData(L"renum manhole format number", count));
  EXPECT_EQ(2U, count);
  std::wstring first, second, third;
  EXPECT_TRUE(dialog->GetDialogData(L"renum manhole format 0", first));
  EXPECT_TRUE(dialog->GetDialogData(L"renum manhole format 1", second));
  EXPECT_FALSE(dialog->GetDialogData(L"renum manhole format 2", third));
  EXPECT_EQ(L"M-###", first);
  EXPECT_EQ(L"[M:ROUTENUM]-[M:SPNO2]", second);
  dialog->Destroy();
  Pump();
}

// The preview's macro argument is a node's and names the system settings file the dialog was
// given, also in the copy each row resolves with.
TEST_F(RenumberWindows, ManholeMacroArgumentNamesTheSettingsFile) {
  auto* dialog = new CDlgRenumberMholeno(m_web, &Store(), nullptr, L"/support/hxsys.ini");
  Open(dialog);
  const auto* arg = dynamic_cast<const XRCMacroArgPipeObject*>(dialog->Grid()->GetRenumberArg().macroArg);
  ASSERT_NE(nullptr, arg);
  EXPECT_EQ(objectdata::NODE, arg->GetPipeObjectType());
  EXPECT_EQ(L"/support/hxsys.ini", arg->GetInifilePath());
  const std::unique_ptr<XRCArgHeader> copy(arg->Clone());
  EXPECT_EQ(L"/support/hxsys.ini", dynamic_cast<const XRCMacroArgPipeObject&>(*copy).GetInifilePath());
  dialog->OnCancel();
  Pump();
  dialog->Destroy();
  Pump();
}

TEST_F(RenumberWindows, RejectedStartBeepsAndGetsTheLastTextBack) {
  auto* dialog = new CDlgRenumberMholeno(m_web, &Store());
  Open(dialog);
  // The default format's macros are resolved for each row's route and span.
  dw::CRenumberGrid* grid = dialog->Grid();
  ASSERT_EQ(6L, grid->GetNumberRows());
  for (long row = 0; row < grid->GetNumberRows(); ++row) {
    const auto* data = static_cast<const dw::CRenumberMholenoGridData*>(grid->RowData(row));
    EXPECT_EQ(std::wstring::npos, data->newNumber.find(L"[M:")) << data->newNumber;
    EXPECT_EQ(0U, data->newNumber.find(data->routenum + L"-")) << data->newNumber;
  }
  auto* start = Control<wxTextCtrl>(dialog, CDlgRenumberMholeno::IDC_START);
  start->SetValue(L"1.5");  // as typed: the change event runs the check
  Pump();
  EXPECT_EQ(1, m_output.beeps);
  EXPECT_EQ(L"1", start->GetValue().ToStdWstring());
  start->SetValue(L"b");
  Pump();
  EXPECT_EQ(1, m_output.beeps);
  EXPECT_EQ(L"b", dialog->Transfer().start);
  // "None" disables the direction radios.
  EXPECT_TRUE(Control<wxRadioButton>(dialog, CDlgRenumberBase::IDC_ORDER_NONE)->GetValue());
  EXPECT_FALSE(Control<wxRadioButton>(dialog, CDlgRenumberMholeno::IDC_DIR_UPPER)->IsEnabled());
  dialog->OnCancel();
  Pump();
  dialog->Destroy();
  Pump();
}

TEST_F(RenumberWindows, AnUnknownLowerNumberLeftBeepsAndKeepsThePreviewAndF10Fixes) {
  auto* dialog = new CDlgRenumberRoutenum(m_web, &Store(), 0);
  Open(dialog);
  const std::vector<dw::CRenumberGridData*> before = dialog->Rows();
  auto* lower = Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_LOWER);
  auto* start = Control<wxTextCtrl>(dialog, CDlgRenumberRoutenum::IDC_START);
  auto focus = [](wxWindow* control, wxEventType type) {
    wxFocusEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
  };
  lower->ChangeValue(L"99");
  focus(lower, wxEVT_KILL_FOCUS);
  focus(start, wxEVT_SET_FOCUS);
  Pump();
  EXPECT_EQ(1, m_output.beeps);
  EXPECT_EQ(before, dialog->Rows());
  EXPECT_EQ(lower, wxWindow::FindFocus());
  // A known one reorders: the routes from 2 upward.
  lower->ChangeValue(L"2");
  focus(lower, wxEVT_KILL_FOCUS);
  focus(start, wxEVT_SET_FOCUS);
  Pump();
  EXPECT_EQ(1, m_output.beeps);
  EXPECT_EQ(4U, dialog->Rows().size());
  EXPECT_EQ(4L, dialog->Grid()->GetNumberRows());
  // F10 anywhere in the dialog is the grid's Fix of the current new number.
  dw::CRenumberGrid* grid = dialog->Grid();
  grid->GotoCell(grid->GetNewNumberColumn(), 1);
  auto* row = grid->RowData(1);
  ASSERT_FALSE(row->fixed);
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = WXK_F10;
  key.SetEventObject(start);
  dialog->GetEventHandler()->ProcessEvent(key);
  Pump();
  EXPECT_TRUE(row->fixed);
  dialog->OnCancel();
  Pump();
  dialog->Destroy();
  Pump();
}

TEST_F(RenumberWindows, AWebWithALoopOpensWithAMessageAndAnEmptyPreview) {
  RouteRecord(r1)->SetConnectId(static_cast<uint32_t>(r3));
  auto* dialog = new CDlgRenumberMholeno(m_web, &Store());
  Open(dialog);
  ASSERT_EQ(1U, m_ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(L"loop"));
  ASSERT_NE(nullptr, dialog->Grid());
  EXPECT_EQ(0L, dialog->Grid()->GetNumberRows());
  dialog->OnCancel();
  Pump();
  dialog->Destroy();
  Pump();
}

TEST_F(RenumberWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    const std::vector<std::pair<CDlgRenumberBase*, std::string>> dialogs = {
        {new CDlgRenumberMholeno(m_web, &Store()), "renumber_mholeno"},
        {new CDlgRenumberRoutenum(m_web, &Store(), 0), "renumber_routenum"},
        {new CDlgRenumberRoutenum(m_web, &Store(), 1), "renumber_subnum"}};
    for (const auto& [dialog, name] : dialogs) {
      Open(dialog);
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->OnCancel();
      dialog->Destroy();
      Pump();
    }
  }
}

}  // namespace
