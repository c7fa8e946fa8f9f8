// The method editors' windows: OK reaching the forms (add, common parameters, combined and
// agricultural editors, route velocity mode), the enabling of the add dialog, and screenshots
// in both languages in which no label is cut off.
#include "app/methods/wx/method_dialogs.h"
#include "app/methods/wx/areasupve_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "base/app/user_interface.h"
#include "widgets/tests/gui_harness.h"

// Drives the method dialogs as live windows: a test builds a dialog on the heap, shows it without
// a modal loop, sets controls, sends the events a user's action would raise, and reads the outcome
// from the form behind the window. The fixture routes messages into a scripted interface, so a
// refused OK is seen as a count and not as a blocking box. Pump lets queued events run, so checks
// on enabling and visibility come after it. Destroy only queues the deletion of a top-level
// window, which is why a Pump follows before a test ends.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ClickId;
using dw::test::Pump;
using namespace dw::methods;


// The choices of the add dialog's last OK live outside the dialog, so the fixture empties them on
// both sides of a test; without that the suggested type and name would depend on which test ran
// before.
class MethodDialogs : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    SetLastCalcAddChoices({});
  }
  void TearDown() override {
    SetLastCalcAddChoices({});
    DialogWindowTest::TearDown();
  }
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui on purpose: members are built in this order and destroyed in reverse, so
  // the scope is handed a finished interface and ends before that interface does.
  dw::CUserInterfaceScope m_scope{m_ui};
};

// Two ratio sets, numbered 1 and 2. Only the first carries figures, so a form whose ratio set
// number is 1 shows a man ratio of 3.5, while the second keeps its initial values.
std::vector<CHxRatioset> WindowSets() {
  std::vector<CHxRatioset> sets(2);
  sets[0].Initialize();
  sets[0].SetNumber(1);
  sets[0].SetComment(L"住居");
  sets[0].SetPopularatio(120);
  sets[0].SetManratio(3.5);
  sets[1].Initialize();
  sets[1].SetNumber(2);
  return sets;
}

// The list given to the dialog holds names already in use. With "AgriculturalMethod 1" taken, the
// sanitary type still suggests number 1, and switching to the agricultural type suggests number 2.
TEST_F(MethodDialogs, AddDialogEnablesByTypeAndRemembersTheChoicesOnOk) {
  dw::SetUiLanguage(dw::Language::English);
  auto* dialog = new CDlgCalcAdd(nullptr, {L"AgriculturalMethod 1"});
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  auto* name = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgCalcAdd::IDC_NAME));
  auto* type = dynamic_cast<wxChoice*>(dialog->FindWindow(CDlgCalcAdd::IDC_TYPE));
  EXPECT_EQ(name->GetValue(), L"SanitaryUnit sewage quantityMethod 1");
  EXPECT_TRUE(dialog->FindWindow(10053)->IsEnabled());
  EXPECT_FALSE(dialog->FindWindow(10056)->IsEnabled());
  type->SetSelection(1);
  // wxChoice::SetSelection raises no event, so the change has to be sent by hand for the dialog to
  // suggest a new name and switch its controls.
  wxCommandEvent changed(wxEVT_CHOICE, CDlgCalcAdd::IDC_TYPE);
  changed.SetEventObject(type);
  type->GetEventHandler()->ProcessEvent(changed);
  Pump(100);
  EXPECT_EQ(name->GetValue(), L"AgriculturalMethod 2");
  EXPECT_FALSE(dialog->FindWindow(10053)->IsEnabled());
  // wxTextCtrl::SetValue does raise a text event, so no hand-made event is needed here; an empty
  // name must leave OK disabled.
  name->SetValue(L"");
  Pump(100);
  EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
  name->SetValue(L"Mine");
  Pump(100);
  ClickId(dialog, wxID_OK);
  // Index 1 of the type choice is remembered, not the typed name or its number.
  EXPECT_EQ(GetLastCalcAddChoices().treatment, 1);
  dialog->Destroy();
  Pump();
}

TEST_F(MethodDialogs, CommonParametersStoreTheCheckedRounding) {
  dw::SetUiLanguage(dw::Language::English);
  CHxProject project;
  project.Initialize();
  // A value this test never touches in the window; it must come back as 1.0 after OK, which shows
  // that storing the rounding leaves the other parameters alone.
  project.SetVgap(1.0);
  auto* dialog = new CDlgCalcCommon(nullptr, project);
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  EXPECT_FALSE(dialog->FindWindow(10053)->IsEnabled());
  auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(CDlgCalcCommon::IDC_ROUNDING));
  box->SetValue(true);
  // wxCheckBox::SetValue changes the mark without an event, and the dependent radio 10053 is
  // enabled only in answer to the click.
  wxCommandEvent click(wxEVT_CHECKBOX, CDlgCalcCommon::IDC_ROUNDING);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  Pump(100);
  EXPECT_TRUE(dialog->FindWindow(10053)->IsEnabled());
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgCalcCommon::IDC_RATE))->GetValue(), L"0");
  ClickId(dialog, wxID_OK);
  EXPECT_EQ(dialog->Form().GetProject().GetHaratioround(), 1);
  EXPECT_EQ(dialog->Form().GetProject().GetVgap(), 1.0);
  dialog->Destroy();
  Pump();
}

// One editor after another is filled and closed with OK. The dialogs are not modal, so OK leaves
// the object alive and its form can be read until Destroy.
TEST_F(MethodDialogs, EditorsReadTheirControlsOnOk) {
  dw::SetUiLanguage(dw::Language::English);
  CHxCombi combi;
  combi.Initialize();
  combi.SetName(L"Combined1");
  auto* goryu = new CDlgCalcGoryu(nullptr, combi, {L"S1", L"S2"}, {L"R1"}, L"Edit");
  goryu->SetStoreOnCancel(false);
  goryu->Show();
  Pump(100);
  // Only the sanitary choice is moved, to index 1, giving "S2". The storm choice is left alone,
  // and OK still stores "R1", the sole name offered, although the record named no storm method.
  dynamic_cast<wxChoice*>(goryu->FindWindow(CDlgCalcGoryu::IDC_SANITARY))->SetSelection(1);
  ClickId(goryu, wxID_OK);
  EXPECT_EQ(goryu->Goryu().GetCopy().GetCssvname(), L"S2");
  EXPECT_EQ(goryu->Goryu().GetCopy().GetCsqrname(), L"R1");
  goryu->Destroy();

  CHxRural rural;
  rural.Initialize();
  rural.SetName(L"Rural");
  rural.SetRatiosetnum(1);
  auto* syuhai = new CDlgCalcSyuhai(nullptr, rural, L"Edit");
  // The ratio sets and the names in use are handed over before Show, because the ratio label is
  // expected to be filled as soon as the window is up.
  syuhai->Syuhai().SetRatiosets(WindowSets());
  syuhai->Syuhai().SetOtherNames({L"Taken"});
  syuhai->SetStoreOnCancel(false);
  syuhai->Show();
  Pump(100);
  // Ratio set number 1 is looked up in the list, and its 3.5 is shown with six decimals.
  EXPECT_EQ(dynamic_cast<wxStaticText*>(syuhai->FindWindow(CDlgCalcSyuhai::IDC_MAN_RATIO))->GetLabel(), L"3.500000");
  dw::test::SetText(syuhai->FindWindow(CCalcDialog::IDC_NAME), L"Taken");
  ClickId(syuhai, wxID_OK);
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);  // the duplicate keeps it open
  dw::test::SetText(syuhai->FindWindow(CDlgCalcSyuhai::IDC_FLOW), L"0.25");
  dw::test::SetText(syuhai->FindWindow(CCalcDialog::IDC_NAME), L"Village");
  ClickId(syuhai, wxID_OK);
  EXPECT_EQ(syuhai->Syuhai().GetCopy().GetName(), L"Village");
  EXPECT_EQ(syuhai->Syuhai().GetCopy().GetQpp(), 0.25);
  // The name went from "Rural" to "Village"; the refused attempt with "Taken" in between does not
  // matter to the flag.
  EXPECT_TRUE(syuhai->Syuhai().IsNameChanged());
  syuhai->Destroy();

  // A method being added: the name is fixed.
  CHxSvperarea area;
  area.Initialize();
  area.SetName(L"SanitaryUnit sewage quantityMethod 1");
  auto* adding = new CDlgCalcOsui(nullptr, area, L"Add");
  adding->Osui().SetNameReadOnly(true);
  adding->Osui().SetRatiosets(WindowSets());
  adding->SetStoreOnCancel(false);
  adding->Show();
  Pump(100);
  EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(adding->FindWindow(CCalcDialog::IDC_NAME))->IsEditable());
  EXPECT_EQ(adding->GetTitle(), L"Add");
  adding->Destroy();

  CHxRyutatu data;
  data.Initialize();
  auto* route = new CDlgCalcRouteve(nullptr, data);
  route->SetStoreOnCancel(false);
  route->Show();
  Pump(100);
  // No click event is sent: the editor reads its radios at OK. Radio 10055 stands for mode 2, as
  // 10054 does for mode 1 in the flow-arrival test.
  dynamic_cast<wxRadioButton*>(route->FindWindow(10055))->SetValue(true);
  ClickId(route, wxID_OK);
  EXPECT_EQ(route->Form().GetData().GetRouteVemode(), 2);
  route->Destroy();
  Pump();
}

// Flow-arrival data in the initial velocity mode, with a main velocity of 1.5, a sub velocity of
// 0.8 and one area row. The row has an id, so it counts as stored and can be told from a row added
// in the window.
CHxRyutatu WindowArrival() {
  CHxRyutatu data;
  data.Initialize();
  data.SetSupvemain(1.5);
  data.SetSupvesub(0.8);
  std::vector<CHxQrAreasupve> rows(1);
  rows[0].Initialize();
  rows[0].set_id(5);
  rows[0].SetArea(12.5);
  rows[0].SetAvsupve(1.2);
  data.SetAreasupve(rows);
  return data;
}

// Mode 0 uses the two velocity fields and mode 1 the table per area. The switch to the table goes
// through only when the velocities can be read.
TEST_F(MethodDialogs, AssumedVelocityShowsTheGridOnlyPerAreaAndHandsBackItsRows) {
  dw::SetUiLanguage(dw::Language::English);
  auto* dialog = new CDlgCalcAreasupve(nullptr, WindowArrival(), L"Rational");
  dialog->SetStoreOnCancel(false);
  dialog->Show();
  Pump(100);
  EXPECT_FALSE(dialog->FindWindow(CDlgCalcAreasupve::IDC_GRID)->IsShown());
  EXPECT_TRUE(dialog->FindWindow(CDlgCalcAreasupve::IDC_MAIN)->IsEnabled());
  EXPECT_FALSE(dialog->AddButton()->IsEnabled());
  // A bad velocity undoes the switch to the table.
  dw::test::SetText(dialog->FindWindow(CDlgCalcAreasupve::IDC_SUB), L"fast");
  auto* perArea = dynamic_cast<wxRadioButton*>(dialog->FindWindow(CDlgCalcAreasupve::IDC_PER_AREA));
  perArea->SetValue(true);
  wxCommandEvent click(wxEVT_RADIOBUTTON, CDlgCalcAreasupve::IDC_PER_AREA);
  click.SetEventObject(perArea);
  perArea->GetEventHandler()->ProcessEvent(click);
  Pump(100);
  // The refused switch has to restore both the radio and the mode in the form; if they disagreed,
  // the window would show one mode and OK would store the other.
  EXPECT_FALSE(perArea->GetValue());
  EXPECT_EQ(dialog->Form().GetMode(), 0);
  dw::test::SetText(dialog->FindWindow(CDlgCalcAreasupve::IDC_SUB), L"0.9");
  perArea->SetValue(true);
  perArea->GetEventHandler()->ProcessEvent(click);
  Pump(100);
  EXPECT_TRUE(dialog->FindWindow(CDlgCalcAreasupve::IDC_GRID)->IsShown());
  EXPECT_EQ(dialog->Form().Grid().GetNumberRows(), 1);
  dw::test::Click(dialog->AddButton());
  Pump(100);
  EXPECT_EQ(dialog->Form().Grid().GetNumberRows(), 2);
  ClickId(dialog, wxID_OK);
  std::vector<CHxQrAreasupve> rows;
  dialog->Form().GetData().GetAreasupve(rows);
  ASSERT_EQ(rows.size(), 2u);
  // The stored row comes first and the added one after it, marked as new. The sub velocity 0.9 is
  // kept as well, although mode 1 is the one stored.
  EXPECT_TRUE(rows[1].IsNew());
  EXPECT_EQ(dialog->Form().GetData().GetSupvemode(), 1);
  EXPECT_EQ(dialog->Form().GetData().GetSupvesub(), 0.9);
  dialog->Destroy();
  Pump();
}

// A storm editor's flow-arrival block in a window of its own (the storm editors build on it).
class SampleStormEditor : public CCalcRatioRyutatuDialog {
 public:
  // The base is constructed before m_storm exists, so the form can be attached only in the body.
  // It gets its ratio sets first, and the base's controls are then placed in a sizer.
  explicit SampleStormEditor(const CHxRyutatu& data) : CCalcRatioRyutatuDialog(nullptr, 898), m_storm(898, data, 1, L"R", L"") {
    m_storm.SetRatiosets(WindowSets());
    AttachRyutatuForm(&m_storm, L"Storm");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_name, 0, wxEXPAND | wxALL, 6);
    top->Add(m_ratioset, 0, wxEXPAND | wxALL, 6);
    top->Add(RyutatuBlock(), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
  }
  CalcRatioRyutatuForm& Storm() { return m_storm; }

 private:
  struct Form : CalcRatioRyutatuForm {
    using CalcRatioRyutatuForm::CalcRatioRyutatuForm;
  } m_storm;
};

// The route velocity button belongs to mode 0 only, and the result of its dialog must reach the
// editor's form without disturbing the inflow time of 5.
TEST_F(MethodDialogs, FlowArrivalBlockEnablesRouteVelocityInModeZeroAndTakesItsResult) {
  dw::SetUiLanguage(dw::Language::English);
  CHxRyutatu data;
  data.Initialize();
  data.SetTimein(5);
  auto* editor = new SampleStormEditor(data);
  editor->SetStoreOnCancel(false);
  editor->Show();
  Pump(100);
  EXPECT_TRUE(editor->FindWindow(CCalcRatioRyutatuDialog::IDC_ROUTE)->IsEnabled());
  auto* mode = dynamic_cast<wxChoice*>(editor->FindWindow(CCalcRatioRyutatuDialog::IDC_MODE));
  EXPECT_EQ(mode->GetCount(), 5u);
  // Neither this selection nor the one back to 0 is followed by a choice event, so the button's
  // state has to follow the selection while events are pumped.
  mode->SetSelection(3);
  Pump(100);
  EXPECT_FALSE(editor->FindWindow(CCalcRatioRyutatuDialog::IDC_ROUTE)->IsEnabled());
  mode->SetSelection(0);
  Pump(100);
  // The driver must exist before the click: the click opens a modal dialog and returns only once
  // that has been closed, which the driver does from inside.
  dw::test::ModalDriver<CDlgCalcRouteve> driver([](CDlgCalcRouteve* route) {
    route->SetStoreOnCancel(false);
    dynamic_cast<wxRadioButton*>(route->FindWindow(10054))->SetValue(true);
    ClickId(route, wxID_OK);
  });
  ClickId(editor, CCalcRatioRyutatuDialog::IDC_ROUTE);
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(editor->Storm().GetData().GetRouteVemode(), 1);
  EXPECT_EQ(editor->Storm().GetData().GetTimein(), 5.0);
  editor->Destroy();
  Pump();
}

// The language is set before the dialogs are built, so their labels are created in it. The suffix
// keeps the pictures of the two runs apart, as in "calc_add_ja" and "calc_add_en".
TEST_F(MethodDialogs, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    CHxProject project;
    project.Initialize();
    CHxSvperarea area;
    area.Initialize();
    area.SetName(L"SanitaryUnit sewage quantityMethod 1");
    CHxSvperpopula popula;
    popula.Initialize();
    CHxSvyokohama yokohama;
    yokohama.Initialize();
    yokohama.SetRatiosetnum(1);
    CHxRural rural;
    rural.Initialize();
    CHxCombi combi;
    combi.Initialize();
    CHxRyutatu data;
    data.Initialize();
    // Built ahead of the list because their ratio sets have to be in place before the loop shows
    // them.
    auto* osui3 = new CDlgCalcOsui(nullptr, yokohama, L"");
    osui3->Osui().SetRatiosets(WindowSets());
    auto* syuhai = new CDlgCalcSyuhai(nullptr, rural, L"");
    syuhai->Syuhai().SetRatiosets(WindowSets());
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CDlgCalcAdd(nullptr, {}), "calc_add"},
        {new CDlgCalcCommon(nullptr, project), "calc_common"},
        {new CDlgCalcOsui(nullptr, area, L""), "calc_osui1"},
        {new CDlgCalcOsui(nullptr, popula, L""), "calc_osui2"},
        {osui3, "calc_osui3"},
        {syuhai, "calc_syuhai"},
        {new CDlgCalcGoryu(nullptr, combi, {L"汚水単位汚水量式1"}, {L"雨水合理式1 - 1"}, L""), "calc_goryu"},
        {new CDlgCalcRouteve(nullptr, data), "calc_routeve"},
        {new CDlgCalcAreasupve(nullptr, WindowArrival(), L"Rational"), "calc_areasupve"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      // Compares with an empty list in place of checking a flag, so a failure prints the controls
      // that are cut off.
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
      Pump();
    }
  }
}

}  // namespace
