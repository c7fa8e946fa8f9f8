// The editors' shared rules (name check, coefficient-set choice, flow-arrival block), the
// velocity dialogs, and the sanitary, agricultural and combined editors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/methods/calc_dialog_form.h"
#include "app/methods/method_editor_forms.h"
#include "app/methods/tests/method_test_support.h"
#include "app/methods/velocity_forms.h"
#include "grid/tests/fake_view.h"

namespace {

using dw::methods::CalcAreasupveForm;
using dw::methods::CalcGoryuForm;
using dw::methods::CalcOsuiForm;
using dw::methods::CalcRatioRyutatuForm;
using dw::methods::CalcRouteveForm;
using dw::methods::CalcSyuhaiForm;
using dw::methods::test::MethodTestScope;

// Each field follows from the one value by its own formula, so a displayed text can be traced to
// its field. For 0.5, ground is 0.25, popularatio 5, channel 2, manratio 1.5 and rainratio 0.125.
CHxRatioset Set(int number, const std::wstring& comment, double value) {
  CHxRatioset set;
  set.Initialize();
  set.SetNumber(number);
  set.SetComment(comment);
  set.SetSewageratio(value);
  set.SetGround(value / 2);
  set.SetPopularatio(value * 10);
  set.SetIndus(value * 3);
  set.SetChannel(value * 4);
  set.SetManratio(value + 1);
  set.SetRainratio(value / 4);
  return set;
}

// The numbers 3, 1, 7 are unsorted, so a list position cannot pass for a set number. One set has a
// comment and two have none, and the last holds the value 0 to show that zeros are displayed, not
// left blank.
std::vector<CHxRatioset> Sets() { return {Set(3, L"Residential", 0.5), Set(1, L"", 0.25), Set(7, L"", 0.0)}; }

// The method refers to its coefficient set by number, not by its position in the list.
CHxSvperpopula Popula(const std::wstring& name, int ratioset, double qpp) {
  CHxSvperpopula method;
  method.Initialize();
  method.SetName(name);
  method.SetRatiosetnum(ratioset);
  method.SetSpqpp(qpp);
  return method;
}

const std::wstring kDuplicate =
    L"The Process name entered is a duplicate. Please enter a Process name that does not duplicate other Process name.";

TEST(CalcRatio, ListsSetsByCommentOrNumberAndShowsTheChosenOne) {
  MethodTestScope scope;
  CalcOsuiForm form(Popula(L"Pop", 1, 0.3), L"Edit");
  form.SetRatiosets(Sets());
  EXPECT_FALSE(form.Open());  // an existing method: the focus stays where it was
  ASSERT_EQ(form.GetItems().size(), 3u);
  EXPECT_EQ(form.GetItems()[0].text, L"Residential");
  EXPECT_EQ(form.GetItems()[1].text, L"1");
  EXPECT_EQ(form.GetItems()[0].number, 3);
  // Set number 1 is the second entry, hence position 1.
  EXPECT_EQ(form.GetSelection(), 1);
  // Set 1 was built from 0.25: popularatio is 0.25 * 10 = 2.5 and ground is 0.25 / 2 = 0.125.
  EXPECT_EQ(form.GetSetTexts(), (std::vector<std::wstring>{L"2.500000", L"0.125000"}));
  form.SelectItem(2);  // a set of zeros
  EXPECT_EQ(form.GetSetTexts(), (std::vector<std::wstring>{L"0.000000", L"0.000000"}));
  // SelectItem takes a list position while GetRatioNumber returns the number of the set there:
  // position 2 gives 7.
  EXPECT_EQ(form.GetRatioNumber(), 7);

  CalcOsuiForm plain(Popula(L"Pop", 1, 0.3), L"Edit");
  plain.SetRatiosets(Sets());
  plain.SetDisplayComment(false);
  plain.Open();
  // With comments switched off, the entry falls back to its number although the set has the
  // comment Residential.
  EXPECT_EQ(plain.GetItems()[0].text, L"3");
}

TEST(CalcRatio, AnUnknownSetOpensEmptyAndANewMethodFocusesTheCombo) {
  MethodTestScope scope;
  CalcOsuiForm form(Popula(L"Pop", 99, 0.3), L"Add");
  form.SetRatiosets(Sets());
  form.SetNameReadOnly(true);
  // A true result says that Open has moved the focus.
  EXPECT_TRUE(form.Open());
  // Number 99 matches no set, so nothing is selected and the value texts stay empty until the user
  // picks an entry.
  EXPECT_EQ(form.GetSelection(), -1);
  EXPECT_TRUE(form.GetSetTexts().empty());
  form.SelectItem(0);
  EXPECT_EQ(form.GetSetTexts()[0], L"5.000000");  // the population density of set 3
  // No set at all: nothing listed, nothing shown, the number kept.
  CalcOsuiForm none(Popula(L"Pop", 4, 0.3), L"Edit");
  none.Open();
  EXPECT_TRUE(none.GetItems().empty());
  // Without a selection OK leaves the stored number 4 alone and sets no edit mark, so opening and
  // confirming cannot lose a reference to a set that is not listed.
  ASSERT_TRUE(none.OnOK());
  EXPECT_EQ(none.GetCopy().GetRatiosetnum(), 4);
  EXPECT_FALSE(none.GetCopy().IsEdit());
}

TEST(CalcOsui, OkWritesOnlyWhatChanged) {
  MethodTestScope scope;
  const CHxSvperpopula method = Popula(L"Pop", 1, 0.3);
  {
    CalcOsuiForm form(method, L"Edit");
    form.SetRatiosets(Sets());
    form.Open();
    // The difference from 0.3 is about 1e-14, below the tolerance, so the text counts as
    // unchanged. This keeps rounding in the text from marking a method as edited.
    form.flowPerPersonText = L"0.30000000000001";  // within 1e-10
    ASSERT_TRUE(form.OnOK());
    EXPECT_FALSE(form.IsNameChanged());
    EXPECT_TRUE(form.GetCopy().IsEqual(&method));
    EXPECT_FALSE(form.GetCopy().IsEdit());
  }
  {
    CalcOsuiForm form(method, L"Edit");
    form.SetRatiosets(Sets());
    form.Open();
    form.SelectItem(0);
    form.SetName(L"Renamed");
    ASSERT_TRUE(form.OnOK());
    // GetCopy returns a base reference. The cast holds because the form was built from a
    // CHxSvperpopula and its copy keeps that type.
    const auto& copy = static_cast<const CHxSvperpopula&>(form.GetCopy());
    EXPECT_TRUE(form.IsNameChanged());
    EXPECT_TRUE(copy.IsEdit());
    EXPECT_EQ(copy.GetName(), L"Renamed");
    EXPECT_EQ(copy.GetRatiosetnum(), 3);
    EXPECT_EQ(copy.GetSpqpp(), 0.3);  // choosing a set leaves the per-person flow
  }
  {
    CalcOsuiForm form(method, L"Edit");
    // The flow differs by 0.05, far above the tolerance, so it is written and marked as an edit.
    // OK works here without Open or any sets.
    form.flowPerPersonText = L"0.35";
    ASSERT_TRUE(form.OnOK());
    EXPECT_EQ(static_cast<const CHxSvperpopula&>(form.GetCopy()).GetSpqpp(), 0.35);
    EXPECT_TRUE(form.GetCopy().IsEdit());
  }
}

TEST(CalcOsui, RefusalsKeepTheDialogOpen) {
  MethodTestScope scope;
  CalcOsuiForm form(Popula(L"Pop", 1, 0.3), L"Edit");
  form.SetOtherNames({L"Other", L"pop2"});
  int focused = 0;
  form.SetNameFocusHook([&] { ++focused; });
  form.SetName(L"Other");
  EXPECT_FALSE(form.OnOK());
  ASSERT_EQ(scope.ui.shownMessages.size(), 1u);
  EXPECT_EQ(scope.ui.shownMessages[0].text, kDuplicate);
  EXPECT_EQ(focused, 1);
  // The name is checked before anything is written, so the refused copy carries no edit mark.
  EXPECT_FALSE(form.GetCopy().IsEdit());
  // Pop2 differs from the taken pop2 in case alone and passes, so the next refusal comes from the
  // flow text.
  form.SetName(L"Pop2");  // names compare with case
  form.flowPerPersonText = L"abc";
  EXPECT_FALSE(form.OnOK());
  EXPECT_EQ(scope.ui.shownMessages.back().text, L"Enter a number for Sanitary flow per person per day.");
  // Blanks around the number are accepted, and the two earlier refusals leave the form usable.
  form.flowPerPersonText = L" 0.4 ";
  EXPECT_TRUE(form.OnOK());
}

TEST(CalcOsui, EachKindShowsItsSetValues) {
  MethodTestScope scope;
  CHxSvperarea area;
  area.Initialize();
  area.SetRatiosetnum(3);
  CHxSvyokohama yokohama;
  yokohama.Initialize();
  yokohama.SetRatiosetnum(3);
  yokohama.SetSyqpp(0.25);
  CalcOsuiForm one(area, L"");
  CalcOsuiForm three(yokohama, L"");
  // The sets are handed over before Open, which fills the list and selects the method's set from
  // them.
  for (CalcOsuiForm* form : {&one, &three}) {
    form->SetRatiosets(Sets());
    form->Open();
  }
  EXPECT_EQ(one.GetDialogDataName(), L"CDlgCalcOsui1");
  EXPECT_FALSE(one.HasFlowPerPerson());
  // Set 3 was built from 0.5, so this kind shows sewageratio 0.5 and then ground 0.25.
  EXPECT_EQ(one.GetSetTexts(), (std::vector<std::wstring>{L"0.500000", L"0.250000"}));
  EXPECT_EQ(three.GetDialogDataName(), L"CDlgCalcOsui3");
  // The same set gives this kind four texts, among them popularatio 0.5 * 10 = 5 first and channel
  // 0.5 * 4 = 2 last.
  EXPECT_EQ(three.GetSetTexts(), (std::vector<std::wstring>{L"5.000000", L"1.500000", L"0.250000", L"2.000000"}));
  three.flowPerPersonText = L"0.5";
  ASSERT_TRUE(three.OnOK());
  EXPECT_EQ(static_cast<const CHxSvyokohama&>(three.GetCopy()).GetSyqpp(), 0.5);
}

TEST(CalcSyuhai, StoresSetAndFlowEvenWhenOnlyOneChanged) {
  MethodTestScope scope;
  CHxRural rural;
  rural.Initialize();
  rural.SetName(L"Rural");
  rural.SetRatiosetnum(1);
  rural.SetQpp(0.2);
  CalcSyuhaiForm form(rural, L"Edit");
  form.SetRatiosets(Sets());
  form.Open();
  // manratio is the set's value plus one: 0.25 + 1 for set 1, and 0.5 + 1 once set 3 is chosen.
  EXPECT_EQ(form.GetManRatioText(), L"1.250000");
  form.SelectItem(0);
  EXPECT_EQ(form.GetManRatioText(), L"1.500000");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetCopy().GetRatiosetnum(), 3);
  // OK stores the flow along with the new set number, and the untouched field still yields 0.2.
  EXPECT_EQ(form.GetCopy().GetQpp(), 0.2);
  EXPECT_FALSE(form.IsNameChanged());
  CalcSyuhaiForm bad(rural, L"Edit");
  // An empty flow is refused instead of being taken as zero.
  bad.flowPerPersonText = L"";
  EXPECT_FALSE(bad.OnOK());
}

CHxCombi Combi(const std::wstring& sv, const std::wstring& qr) {
  CHxCombi combi;
  combi.Initialize();
  combi.SetName(L"Combined1");
  combi.SetCssvname(sv);
  combi.SetCsqrname(qr);
  return combi;
}

TEST(CalcGoryu, SelectsTheLastEqualNameOrTheFirst) {
  MethodTestScope scope;
  const std::vector<std::wstring> sanitary = {L"S1", L"S2", L"S1"};
  const std::vector<std::wstring> storm = {L"R1", L"R2"};
  CalcGoryuForm twice(Combi(L"S1", L"R2"), sanitary, storm, L"Edit");
  // S1 stands at positions 0 and 2, and the later match wins.
  EXPECT_EQ(twice.GetSanitarySelection(), 2);
  EXPECT_EQ(twice.GetStormSelection(), 1);
  ASSERT_TRUE(twice.OnOK());
  // OK compares names, not positions, so ending on the second S1 is no edit.
  EXPECT_FALSE(twice.GetCopy().IsEdit());

  // Neither name is in its list, so both selections fall back to position 0. Confirming then
  // replaces the stale names with S1 and R1 and marks the copy as edited, even though the user
  // touched nothing.
  CalcGoryuForm stale(Combi(L"Gone", L"Vanished"), sanitary, storm, L"Edit");
  EXPECT_EQ(stale.GetSanitarySelection(), 0);
  EXPECT_EQ(stale.GetStormSelection(), 0);
  ASSERT_TRUE(stale.OnOK());
  EXPECT_EQ(stale.GetCopy().GetCssvname(), L"S1");
  EXPECT_EQ(stale.GetCopy().GetCsqrname(), L"R1");
  EXPECT_TRUE(stale.GetCopy().IsEdit());

  CalcGoryuForm dup(Combi(L"S1", L"R1"), sanitary, storm, L"Edit");
  dup.SetOtherNames({L"Taken"});
  dup.SetName(L"Taken");
  dup.SelectStorm(1);
  EXPECT_FALSE(dup.OnOK());
  EXPECT_EQ(scope.ui.shownMessages.back().text, kDuplicate);
  // The duplicate name stops OK before the selections are stored, so the newly chosen R2 does not
  // reach the copy.
  EXPECT_EQ(dup.GetCopy().GetCsqrname(), L"R1");
}

// Gives mode 0 and two rows, ids 40 and 41 with areas 20 and 10. The second is already marked
// deleted, so a grid over this data shows one row while the data holds two.
CHxRyutatu Arrival() {
  CHxRyutatu data;
  data.Initialize();
  data.SetArrtime(2);
  data.SetTimein(7.5);
  data.SetSupvemode(0);
  data.SetSupvemain(1.5);
  data.SetSupvesub(0.8);
  std::vector<CHxQrAreasupve> rows(2);
  for (int i = 0; i < 2; ++i) {
    rows[i].Initialize();
    rows[i].set_id(40 + i);
    rows[i].SetArea(10.0 * (2 - i));
    rows[i].SetAvsupve(1.0 + i);
    rows[i].SetName(L"Rational");
  }
  rows[1].SetLogicalDeleteFlg(true);  // deleted at an earlier opening
  data.SetAreasupve(rows);
  return data;
}

TEST(CalcAreasupve, ModeZeroHandsTheRowsBackUnchanged) {
  MethodTestScope scope;
  const CHxRyutatu data = Arrival();
  // The second argument is the method name that rows added in the grid receive.
  CalcAreasupveForm form(data, L"Rational");
  dw::test::FakeUGView view;
  form.Grid().AttachView(&view);
  EXPECT_EQ(form.Grid().GetNumberRows(), 1);  // the deleted row is not shown
  EXPECT_TRUE(form.IsMainBranchEnabled());
  // Mode 0 works with the main and branch velocities, so the grid and its delete button are off.
  // Mode 1 reverses the two blocks.
  EXPECT_FALSE(form.IsGridEnabled());
  EXPECT_FALSE(form.IsDeleteEnabled());
  ASSERT_TRUE(form.OnOK());
  EXPECT_TRUE(form.GetData().IsEqual(data));
  std::vector<CHxQrAreasupve> back;
  form.GetData().GetAreasupve(back);
  // The hidden row must come back with its delete mark. Returning just the visible rows would lose
  // the record of that deletion.
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back[1].IsLogicalDelete());
}

TEST(CalcAreasupve, ABadVelocityUndoesTheModeSwitch) {
  MethodTestScope scope;
  CalcAreasupveForm form(Arrival(), L"Rational");
  dw::test::FakeUGView view;
  form.Grid().AttachView(&view);
  form.SetSubText(L"fast");
  // Switching modes first reads the velocity fields. The text fast fails, so the mode stays 0, and
  // OK is refused for as long as that text remains.
  EXPECT_FALSE(form.OnDesignationMode(1));
  EXPECT_EQ(form.GetMode(), 0);
  EXPECT_EQ(scope.ui.shownMessages.back().text, L"Enter a number for Branch line velocity.");
  EXPECT_FALSE(form.OnOK());
  form.SetSubText(L"0.9");
  ASSERT_TRUE(form.OnDesignationMode(1));
  EXPECT_TRUE(form.IsGridEnabled());
  EXPECT_FALSE(form.IsMainBranchEnabled());
  // Rows added and deleted in mode 1 go back with their marks.
  form.Grid().AddRow();
  form.Grid().GotoCell(0, 0);
  form.Grid().SelectRowAt(0);
  EXPECT_TRUE(form.IsDeleteEnabled());
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().GetSupvemode(), 1);
  // The branch velocity typed before the switch is kept, although mode 1 disables its field.
  EXPECT_EQ(form.GetData().GetSupvesub(), 0.9);
  std::vector<CHxQrAreasupve> back;
  form.GetData().GetAreasupve(back);
  // The three rows are the visible one, the one deleted earlier and the added one. The added row
  // comes last, marked new and carrying the name given to the form.
  ASSERT_EQ(back.size(), 3u);
  EXPECT_TRUE(back[2].IsNew());
  EXPECT_EQ(back[2].GetName(), L"Rational");
}

TEST(CalcRouteve, ModesOpenOnTheirRadioAndStoreAtMostTwo) {
  EXPECT_EQ(CalcRouteveForm::RadioOfMode(0), 0);
  EXPECT_EQ(CalcRouteveForm::RadioOfMode(1), 1);
  EXPECT_EQ(CalcRouteveForm::RadioOfMode(2), 2);
  EXPECT_EQ(CalcRouteveForm::RadioOfMode(3), 2);  // a stored 3 opens on 10055
  CHxRyutatu data = Arrival();
  data.SetRouteVemode(1);
  CalcRouteveForm form(data);
  EXPECT_EQ(form.GetRadio(), 1);
  form.OnOK(2);
  EXPECT_EQ(form.GetData().GetRouteVemode(), 2);
  // An index above 2 leaves 2 stored, so a mode of 3 is read but not written by this dialog.
  form.OnOK(5);
  EXPECT_EQ(form.GetData().GetRouteVemode(), 2);
}

// A storm editor's block over the base (its own editors come later).
struct StormBlock : CalcRatioRyutatuForm {
  using CalcRatioRyutatuForm::CalcRatioRyutatuForm;
};

TEST(CalcRatioRyutatu, ModeInflowTimeRunoffAndSubDialogs) {
  MethodTestScope scope;
  // The 3 is the number of the coefficient set, found in the list that SetRatiosets supplies
  // before Open.
  StormBlock block(898, Arrival(), 3, L"Rational", L"Edit");
  block.SetRatiosets(Sets());
  block.Open();
  // The runoff text is the set's rainratio: 0.5 / 4 = 0.125.
  EXPECT_EQ(block.GetRunoffText(), L"0.125000");
  EXPECT_EQ(block.GetMode(), 2);
  // The block opens in mode 2, taken from the data's arrival time setting. The route velocity
  // button is off there and comes on in mode 0.
  EXPECT_FALSE(block.IsRouteVelocityEnabled());
  EXPECT_EQ(CalcRatioRyutatuForm::ModeTexts().size(), 5u);
  EXPECT_EQ(CalcRatioRyutatuForm::ModeTexts()[0], L"Velocity of flow in pipe(by route)");
  block.SetMode(0);
  EXPECT_TRUE(block.IsRouteVelocityEnabled());
  // Five texts give the modes 0 to 4. A 9 is ignored, so the earlier mode 0 stays.
  block.SetMode(9);
  EXPECT_EQ(block.GetMode(), 0);
  // The inflow time has to be a number but has no lower limit, so -3 is accepted. ReadControls
  // then moves both the time and the chosen mode into the data.
  block.SetInflowTimeText(L"-3");
  ASSERT_TRUE(block.ReadControls());
  EXPECT_EQ(block.GetData().GetTimein(), -3.0);
  EXPECT_EQ(block.GetData().GetArrtime(), 0);
  // The sub-dialog works on its own data, so its choice reaches the block through
  // TakeRouteVelocity and not before.
  CalcRouteveForm route(block.GetData());
  route.OnOK(1);
  block.TakeRouteVelocity(route.GetData());
  EXPECT_EQ(block.GetData().GetRouteVemode(), 1);
  block.SetInflowTimeText(L"soon");
  EXPECT_FALSE(block.ReadControls());
  // A failed read leaves the last good value in the data.
  EXPECT_EQ(block.GetData().GetTimein(), -3.0);
}

}  // namespace
