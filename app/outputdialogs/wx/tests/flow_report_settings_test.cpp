// The output settings (940), multiple output (3381) and digit settings (801, 802) windows, and
// screenshots of the five output windows in both languages that cut no label.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/document/doc_sheets.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/sheet_ports_fake.h"
#include "app/grids/continuous_print_grid.h"
#include "app/grids/sheetfig_grid.h"
#include "app/outputdialogs/wx/flow_report_dialogs.h"
#include "app/outputdialogs/wx/flow_report_settings_dialog.h"
#include "app/outputdialogs/wx/multiple_output_dialog.h"
#include "app/outputdialogs/wx/output_digits_dialogs.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "entities/holder/hx_sheet.h"
#include "entities/method/hx_calc.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace dw::outdlg {
namespace {

namespace fs = std::filesystem;
using dw::test::Pump;

// Drives the settings, multiple output and digit windows as real wx dialogs over a document with
// one web of one route, then screenshots five windows in Japanese and English. Each test creates
// its dialog with new, shows it, pumps events and calls handlers such as OnOK directly. Results
// are read back from what the dialog was given: its options, the choice or the digit holder. Store
// records are checked only after the document has written the holder back. SetUp and TearDown
// bracket process-wide state, the dialog environment and the language.
class OutputSettingWindows : public doc::test::NetworkTest {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    // The lambda reads m_root through this, so TearDown has to replace the environment before the
    // fixture object goes away.
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W");
    Net().Route(m_web, L"1", {10.0});
    m_doc->Sheets().SetSheetPorts(&m_ports);
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  // Creates an arrangement of the given kind and gives it a single sheet area of order 1. The web
  // is named by id and both route ends are 0, so the area is not bound to a particular route.
  // Returns the arrangement's id, which the dialogs take.
  int32_t Laid(const wchar_t* name, int kind) {
    const int32_t id = m_doc->Sheets().CreateSheetArang(name, kind);
    KeyValueArray values{CKeyValue(L"order", L"1"), CKeyValue(L"sareawebid", std::to_wstring(m_web)),
                         CKeyValue(L"sareastrouteid", L"0"), CKeyValue(L"sareaendrouteid", L"0")};
    Store().CreateSheetarea(id, values);
    return id;
  }
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    // The result is null both for an unknown id and for a control of another class. Callers
    // dereference it directly, so id and T must match.
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  static void Click(wxCheckBox* box, bool value) {
    // SetValue changes the box without sending an event. The event is therefore built by hand with
    // the new state, as a real click would carry it, or the dialog's handler would not run.
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(value ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
  }
  // The digit records of the web, created as the document does at project open.
  void AddDigitRecords() {
    // The digit test reads the stored records back by these fixed ids, 5001 for the drawing and
    // 5002 for the sheet. Both hang under the web.
    doc::test::Add<CDrawfig>(Store(), 5001, static_cast<uint32_t>(m_web));
    doc::test::Add<CSheetfig>(Store(), 5002, static_cast<uint32_t>(m_web));
  }

  std::wstring m_root;
  doc::test::CScriptedSheetPorts m_ports;
  CScriptedUserInterface m_ui;
  // Declared after m_ui because it refers to it: members are destroyed in reverse order, so the
  // scope ends while the scripted interface still exists.
  CUserInterfaceScope m_uiScope{m_ui};
  int32_t m_web = 0;
};

TEST_F(OutputSettingWindows, SettingsShowAndTakeEveryMappedFieldAndPassTheRestThrough) {
  auto* dialog = new CDlgSheetArea3Option(nullptr);
  doc::CDataSheetOption& o = dialog->options;
  o.name = L"A";
  o.kind = 0;
  // The value 2 selects the third state of these fields: the "keep" button for the inflow record,
  // millimetres for the depth unit, and both velocity boxes ticked.
  o.values[doc::CDataSheetOption::kInflowRecord] = 2;
  o.values[doc::CDataSheetOption::kVelocity] = 2;
  o.values[doc::CDataSheetOption::kDepthUnit] = 2;
  o.values[doc::CDataSheetOption::kFurtherInflow] = 1;
  o.values[doc::CDataSheetOption::kOmitLevels] = 1;
  o.forms[doc::CDataSheetOption::kStormForm] = L"/forms/storm.xls";
  // Copied before the dialog is shown, so the comparison after the first OK covers the way into
  // the controls and back out again.
  const doc::CDataSheetOption before = o;
  dialog->captionName = L"A";
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(dialog->GetTitle(), L"Flow Report Output Settings - A");
  EXPECT_TRUE(Control<wxRadioButton>(dialog, CDlgSheetArea3Option::IDC_INFLOW_KEEP)->GetValue());
  EXPECT_TRUE(Control<wxRadioButton>(dialog, CDlgSheetArea3Option::IDC_DEPTH_MM)->GetValue());
  EXPECT_TRUE(Control<wxCheckBox>(dialog, CDlgSheetArea3Option::IDC_VELOCITY)->GetValue());
  EXPECT_TRUE(Control<wxCheckBox>(dialog, CDlgSheetArea3Option::IDC_VELOCITY_CALC_ROW)->IsEnabled());
  EXPECT_TRUE(Control<wxCheckBox>(dialog, CDlgSheetArea3Option::IDC_VELOCITY_CALC_ROW)->GetValue());
  EXPECT_EQ(Control<wxTextCtrl>(dialog, CDlgSheetArea3Option::IDC_FORM_STORM)->GetValue(), L"/forms/storm.xls");

  // Untouched, OK gives the same set back.
  dialog->OnOK();
  EXPECT_TRUE(dialog->options == before);

  // "Fill in" off takes the second box with it; "No output" is 0, "Output" is 1.
  Click(Control<wxCheckBox>(dialog, CDlgSheetArea3Option::IDC_VELOCITY), false);
  EXPECT_FALSE(Control<wxCheckBox>(dialog, CDlgSheetArea3Option::IDC_VELOCITY_CALC_ROW)->IsEnabled());
  // Setting one radio button clears the others of its group, so plain SetValue is enough here:
  // OnOK reads the state of the controls.
  Control<wxRadioButton>(dialog, CDlgSheetArea3Option::IDC_INFLOW_NONE)->SetValue(true);
  Control<wxRadioButton>(dialog, CDlgSheetArea3Option::IDC_STEP_CM)->SetValue(true);
  Control<wxCheckBox>(dialog, CDlgSheetArea3Option::IDC_DISTINGUISH)->SetValue(true);
  Control<wxChoice>(dialog, CDlgSheetArea3Option::IDC_UNIT)->SetSelection(1);
  Control<wxTextCtrl>(dialog, CDlgSheetArea3Option::IDC_FORM_SANITARY)->ChangeValue(L"/forms/san.xls");
  // The same dialog object can take OK repeatedly, since its controls exist until Destroy. Each
  // call reads them afresh into options, which o refers to.
  dialog->OnOK();
  EXPECT_EQ(o.values[doc::CDataSheetOption::kVelocity], 0);
  EXPECT_EQ(o.values[doc::CDataSheetOption::kInflowRecord], 0);
  EXPECT_EQ(o.values[doc::CDataSheetOption::kStepUnit], 1);
  EXPECT_EQ(o.values[doc::CDataSheetOption::kDistinguishLines], 1);
  EXPECT_EQ(o.values[doc::CDataSheetOption::kOutputUnit], 1);
  EXPECT_EQ(o.values[doc::CDataSheetOption::kFurtherInflow], 1) << "no control edits it";
  EXPECT_EQ(o.forms[doc::CDataSheetOption::kSanitaryForm], L"/forms/san.xls");
  EXPECT_EQ(o.name, L"A");
  // Completes the three inflow states: none gave 0 and keep was 2, so output must give 1.
  Control<wxRadioButton>(dialog, CDlgSheetArea3Option::IDC_INFLOW_OUTPUT)->SetValue(true);
  dialog->OnOK();
  EXPECT_EQ(o.values[doc::CDataSheetOption::kInflowRecord], 1);
  dialog->Destroy();
  Pump();
}

TEST_F(OutputSettingWindows, OutputCreatesAMissingOutputFolderAndDeleteAllEmptiesTheList) {
  const int32_t a = Laid(L"A", 0);
  // Two levels are named below the scratch folder, so the output has to create the parent "not" as
  // well as "yet".
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT) / "not" / "yet";
  doc::CMultiSheetChoice choice;
  // The same arrangement is listed twice on purpose: a duplicate is kept and gets a row of its
  // own, hence two rows.
  choice.arrangements = {a, a};
  choice.outputFolder = TextFromPath(folder);
  // The dialog writes its outcome back into choice, so choice has to outlive the dialog.
  auto* dialog = new CDlgContinuousPrint(nullptr, Store(), choice);
  dialog->Show();
  Pump(50);
  EXPECT_EQ(dialog->Grid().GetNumberRows(), 2);
  dialog->OnOutput();
  // Output ends the dialog with its own command id, which lets a caller tell it from a plain OK.
  EXPECT_EQ(dialog->GetReturnCode(), CDlgContinuousPrint::IDC_OUTPUT);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(choice.output);
  EXPECT_FALSE(choice.changed) << "nothing was edited";
  dialog->Destroy();
  Pump();

  // Starts from the choice the first dialog left, where output is true. The false expected below
  // therefore shows that OK clears the flag again.
  auto* again = new CDlgContinuousPrint(nullptr, Store(), choice);
  again->Show();
  Pump(50);
  again->OnDeleteAll();
  EXPECT_EQ(again->Grid().GetNumberRows(), 0);
  again->OnOK();
  EXPECT_TRUE(choice.changed);
  EXPECT_FALSE(choice.output);
  EXPECT_TRUE(choice.arrangements.empty());
  again->Destroy();
  Pump();
}

TEST_F(OutputSettingWindows, DigitDialogsListTheirItemsSortedAndWriteOnlyOnOk) {
  AddDigitRecords();
  CHxDrawfig draw;
  ASSERT_TRUE(m_doc->Sheets().GetDrawFigList(m_web, &draw));
  // Takes ownership of the record behind the holder, so it is freed even if an assertion leaves
  // the test early. The holder is still used with it, so it must stay alive until the holder is
  // written.
  std::unique_ptr<CDrawfig> drawRecord(draw.GetObjectW());
  CHxSheetfig sheet;
  ASSERT_TRUE(m_doc->Sheets().GetSheetFigList(m_web, &sheet));
  std::unique_ptr<CSheetfig> sheetRecord(sheet.GetObjectW());

  // Reads column 0 from top to bottom, giving the item names in the order the grid shows them.
  const auto names = [](const CSheetfigGrid& grid) {
    std::vector<std::wstring> shown;
    for (long r = 0; r < grid.GetNumberRows(); ++r) shown.push_back(grid.QuickGetText(0, r));
    return shown;
  };
  auto* sheetDialog = new CDlgSheetfig(sheet, nullptr);
  sheetDialog->Show();
  Pump(50);
  const std::vector<std::wstring> sheetNames = names(sheetDialog->Grid());
  // The drawing list further down has one row more, 28, and holds "Offset distance" once where
  // this list has none.
  EXPECT_EQ(sheetNames.size(), 27u);
  EXPECT_EQ(std::count(sheetNames.begin(), sheetNames.end(), L"Offset distance"), 0);
  // is_sorted compares the strings by character code, so the expected order does not depend on a
  // locale.
  EXPECT_TRUE(std::is_sorted(sheetNames.begin(), sheetNames.end()));
  sheetDialog->OnCancel();
  sheetDialog->Destroy();
  Pump();

  auto* drawDialog = new CDlgDrawfig(draw, nullptr);
  drawDialog->Show();
  Pump(50);
  CSheetfigGrid& grid = drawDialog->Grid();
  const std::vector<std::wstring> drawNames = names(grid);
  EXPECT_EQ(drawNames.size(), 28u);
  EXPECT_EQ(std::count(drawNames.begin(), drawNames.end(), L"Offset distance"), 1);
  EXPECT_TRUE(std::is_sorted(drawNames.begin(), drawNames.end()));
  // "Route length" typed as 11 wraps to 0, "Gradient" 10 down... its key does not depend on
  // the row the item sorted into.
  const long routeRow = std::find(drawNames.begin(), drawNames.end(), L"Route length") - drawNames.begin();
  const long gradientRow = std::find(drawNames.begin(), drawNames.end(), L"Gradient") - drawNames.begin();
  const int digits = grid.FindColumn(2335);
  // Digits run from 0 to 10 and wrap at both ends: 11 becomes 0, and -1 becomes 10. The OK pass
  // below finds exactly these values in the record.
  EXPECT_TRUE(grid.ApplyEditedValue(digits, routeRow, 1, true, L"11", true));
  EXPECT_TRUE(grid.ApplyEditedValue(digits, gradientRow, 1, true, L"-1", true));
  EXPECT_TRUE(grid.SetCellListIndex(grid.FindColumn(2337), gradientRow, 2, true));
  // Cancel leaves the holder as it was.
  const std::vector<CHxCmnFig> before = draw.GetvecFig();
  drawDialog->OnCancel();
  EXPECT_EQ(draw.GetvecFig().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(draw.GetvecFig()[i].GetFig(), before[i].GetFig());
  drawDialog->Destroy();
  Pump();

  // Built from the same holder, so the rows sort as before and the column and row numbers found in
  // the first grid still apply.
  auto* okDialog = new CDlgDrawfig(draw, nullptr);
  okDialog->Show();
  Pump(50);
  CSheetfigGrid& okGrid = okDialog->Grid();
  EXPECT_TRUE(okGrid.ApplyEditedValue(digits, routeRow, 1, true, L"11", true));
  EXPECT_TRUE(okGrid.ApplyEditedValue(digits, gradientRow, 1, true, L"-1", true));
  EXPECT_TRUE(okGrid.SetCellListIndex(okGrid.FindColumn(2337), gradientRow, 2, true));
  okDialog->OnOK();
  okDialog->Destroy();
  Pump();
  // OK has only filled the holder; this call carries it into the store. It is asserted before the
  // release below, so that ownership is given up only after a successful write.
  ASSERT_TRUE(m_doc->Sheets().SetDrawFigList(draw));
  (void)drawRecord.release();  // the writer took the record over
  const CDrawfig* stored = Store().GetDrawfigObjectOriginal(5001);
  EXPECT_EQ(stored->GetSubAttribute(L"dfroutelenfig"), L"0");
  EXPECT_EQ(stored->GetSubAttribute(L"dfslfig"), L"10");
  EXPECT_EQ(stored->GetSubAttribute(L"dfslmode"), L"2");
  EXPECT_EQ(Store().GetSheetfigObjectOriginal(5002)->GetSubAttribute(L"sfroutelenfig"), L"")
      << "the sheet record was cancelled and stays untouched";
}

TEST_F(OutputSettingWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  AddDigitRecords();
  const int32_t report = Laid(L"DEFSHEET", 0);
  const int32_t ledger = Laid(L"DEFVOLC", 1);
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the dialogs are constructed, so that their labels are made in this language.
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    // Each language gets its own working layouts, filled from the store here and emptied at the
    // end of the pass. Kind 0 feeds the flow report and kind 1 the ledger.
    CHxSheetArang reportLayout(Store().GetSheetarangObjectOriginal(report));
    ASSERT_TRUE(m_doc->Sheets().GetSheetAreaList(report, reportLayout));
    CHxSheetArang ledgerLayout(Store().GetSheetarangObjectOriginal(ledger));
    ASSERT_TRUE(m_doc->Sheets().GetSheetAreaList(ledger, ledgerLayout));
    CHxDrawfig draw;
    ASSERT_TRUE(m_doc->Sheets().GetDrawFigList(m_web, &draw));
    std::unique_ptr<CDrawfig> drawRecord(draw.GetObjectW());
    doc::CMultiSheetChoice choice;
    choice.arrangements = {report};
    auto* settings = new CDlgSheetArea3Option(nullptr);
    settings->options = doc::CDataSheetOption(&Store());
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CDlgSheetArea2(*m_doc, reportLayout, report, nullptr), "flow_report_931"},
        {settings, "flow_report_settings_940"},
        {new CDlgContinuousPrint(nullptr, Store(), choice), "multiple_output_3381"},
        {new CDlgVolcArea(*m_doc, ledgerLayout, ledger, L"DEFVOLC", nullptr), "quantity_ledger_868"},
        {new CDlgDrawfig(draw, nullptr), "drawing_digits_801"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty())
          << name << " " << dialog->GetScreenRect().x << "," << dialog->GetScreenRect().y << " "
          << dialog->GetScreenRect().width << "x" << dialog->GetScreenRect().height;
      // Comparing with an empty list instead of testing empty() makes a failure print the texts of
      // the clipped controls.
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
    }
    // Destroy only schedules the deletion of a shown window. Pumping first lets the dialogs go
    // before the layouts and lists they were built on are cleared.
    Pump();
    reportLayout.ClearSheetAreaList();
    ledgerLayout.ClearSheetAreaList();
  }
}

}  // namespace
}  // namespace dw::outdlg
