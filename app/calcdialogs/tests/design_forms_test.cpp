// The small design dialogs' rules: the stepped junction's step, the split-span interval, the
// drop-pipe checks with their recorded change, and the batch route settings.
#include "app/calcdialogs/design_forms.h"

#include <gtest/gtest.h>

#include "app/calcdialogs/calc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "base/app/user_interface.h"
#include "entities/holder/hx_route_calc_data.h"

namespace {

using namespace dw::calcdlg;

// Exercises four design dialogs as form objects: a form opens from stored or given values, the
// test changes its public text, flags or selections, and then OnOK or OnRun accepts or refuses.
// They differ in where an accepted value goes. StairsSetForm writes it into the web record,
// SpanDivForm and SubSectForm keep it for their getters, and WebCalcForm copies it into the rows
// passed to OnRun. A refusal shows a message through m_ui and leaves that target as it was.
class DesignForms : public dw::doc::test::NetworkTest {
 protected:
  DesignForms() { dw::SetUiLanguage(dw::Language::English); }
  ~DesignForms() override { dw::SetUiLanguage(dw::Language::Japanese); }
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui so that it is destroyed first and never outlives the interface it refers
  // to.
  dw::CUserInterfaceScope m_scope{m_ui};
};

// Both ends of the range belong to it: 0 and 100000 are stored, while -0.1 and 100000.5 are
// refused. Empty text is refused too, not read as 0.
TEST_F(DesignForms, StairsStepIsWrittenOnlyWithinItsRange) {
  const int32_t web = Net().Web(L"W");
  Store().GetWebObjectOriginal(web)->WriteSubAttribute(L"stairsmaxstep", L"0.6");
  const struct {
    const wchar_t* text;
    bool accepted;
    const wchar_t* stored;
  } cases[] = {{L"", false, L"0.6"},          {L"100000.5", false, L"0.6"}, {L"-0.1", false, L"0.6"},
               {L"x", false, L"0.6"},         {L"0", true, L"0.0000000000000"},
               {L"100000", true, L"100000.0000000000000"}, {L"1.2", true, L"1.2000000000000"}};
  for (const auto& c : cases) {
    // Each case starts from 0.6 again; otherwise a refused case after an accepted one would find
    // that case's value.
    Store().GetWebObjectOriginal(web)->WriteSubAttribute(L"stairsmaxstep", L"0.6");
    StairsSetForm form(Store(), web);
    // The stored text is shown as it stands; only an accepted value is rewritten with thirteen
    // decimals.
    EXPECT_EQ(L"0.6", form.maxStepText);
    form.maxStepText = c.text;
    m_ui.shownMessages.clear();
    EXPECT_EQ(c.accepted, form.OnOK()) << c.text;
    EXPECT_EQ(c.accepted ? 0u : 1u, m_ui.shownMessages.size()) << c.text;
    EXPECT_EQ(c.stored, Store().GetWebObjectOriginal(web)->GetSubAttribute(L"stairsmaxstep")) << c.text;
  }
}

TEST_F(DesignForms, SplitIntervalReformatsAndChecksItsRange) {
  SpanDivForm form(true, 200);
  EXPECT_EQ(L"200.000", form.intervalText);
  // Leaving the field shows a number it reads whole in three places; any other text stays as
  // typed, for OK to refuse by name.
  for (const auto& [typed, shown] : {std::pair{L"12.34567", L"12.346"}, std::pair{L"\uFF11\uFF12\uFF0E\uFF15", L"12.500"},
                                     std::pair{L"abc", L"abc"}, std::pair{L"12.34567xyz", L"12.34567xyz"},
                                     std::pair{L"1,5", L"1,5"}, std::pair{L"1.000,5", L"1.000,5"}}) {
    // 12.34567 is rounded, not cut, to 12.346. The number in 12.34567xyz isn't picked out, since
    // the text must be readable as a whole.
    form.intervalText = typed;
    form.ReformatInterval();
    EXPECT_EQ(shown, form.intervalText);
  }
  form.intervalText = L"1,5";
  EXPECT_FALSE(form.OnOK());
  EXPECT_NE(std::wstring::npos, m_ui.shownMessages.back().text.find(LoadCalcString(IDS_SPLIT_INTERVAL)));
  // A readable number this time, so the refusal comes from the range and not from the text.
  form.intervalText = L"100001";
  form.autoSplit = false;
  EXPECT_FALSE(form.OnOK());
  EXPECT_TRUE(form.GetFlag());  // nothing taken over
  // The box is still unchecked from the refused attempt, so this OK takes over the flag and the
  // interval together.
  form.intervalText = L"150";
  ASSERT_TRUE(form.OnOK());
  EXPECT_FALSE(form.GetFlag());
  EXPECT_DOUBLE_EQ(150, form.GetInterval());
}

// Empty text gets the same message as zero and negative numbers, while unreadable text gets
// another. 0.000001 is above zero but still counts as not positive.
TEST_F(DesignForms, DropPipeDiameterChecks) {
  const struct {
    const wchar_t* text;
    bool accepted;
    const wchar_t* message;
  } cases[] = {{L"", false, L"Main pipe diameter value must be a positive number."},
               {L"0", false, L"Main pipe diameter value must be a positive number."},
               {L"-1", false, L"Main pipe diameter value must be a positive number."},
               {L"0.000001", false, L"Main pipe diameter value must be a positive number."},
               {L"abc", false, L"Main pipe diameter value is invalid."},
               {L"1.5x", false, L"Main pipe diameter value is invalid."},
               {L"0.6", true, L""}};
  for (const auto& c : cases) {
    // A new form for each case, opened at 0.6 so that the accepted case types the value it already
    // holds and must end unedited.
    SubSectForm form(false, 0.6);
    int32_t focused = 0;
    form.SetFocusHook([&](int32_t id) { focused = id; });
    form.diameterText = c.text;
    m_ui.shownMessages.clear();
    EXPECT_EQ(c.accepted, form.OnOK(false)) << c.text;
    // 0 means the hook was never called: an accepted OK asks for no focus.
    EXPECT_EQ(c.accepted ? 0 : 10609, focused) << c.text;
    if (!c.accepted) {
      ASSERT_EQ(1u, m_ui.shownMessages.size()) << c.text;
      EXPECT_EQ(c.message, m_ui.shownMessages[0].text);
    }
    // An unchanged value and flag record no change.
    EXPECT_FALSE(form.IsEdited()) << c.text;
  }
}

TEST_F(DesignForms, DropPipeRecordsAChangeEvenWhenItsOkFails) {
  SubSectForm form(false, 0.6);
  EXPECT_EQ(L"0.6000", form.diameterText);
  // The form opened with this flag off, so the flag alone makes the difference that OK records
  // before the diameter text is refused.
  form.autoInstall = true;
  form.diameterText = L"abc";
  EXPECT_FALSE(form.OnOK(false));
  // Cancel now asks whether to save.
  EXPECT_TRUE(form.IsEdited());
  form.diameterText = L"0,80";
  EXPECT_FALSE(form.OnOK(false));
  // Full-width text for 0.80, which is read as a number and shown again with four decimals.
  form.diameterText = L"\uFF10\uFF0E\uFF18\uFF10";
  form.ReformatDiameter();
  EXPECT_EQ(L"0.8000", form.diameterText);
  ASSERT_TRUE(form.OnOK(false));
  EXPECT_TRUE(form.GetFlag());
  EXPECT_DOUBLE_EQ(0.8, form.GetDiameter());
  SubSectForm grid(true, 0.6);
  // Neither the diameter nor a flag was touched, so the edited state comes from the true passed to
  // OK.
  ASSERT_TRUE(grid.OnOK(true));
  EXPECT_TRUE(grid.IsEdited());
  // Text that is no number stays as typed when the edit is left.
  grid.diameterText = L"abc";
  grid.ReformatDiameter();
  EXPECT_EQ(L"abc", grid.diameterText);
}

// Builds one row per style name, with values derived from its place so that neighbours differ. Row
// 1 gets types 1, 1, 1 and joint 2; row 2 gets 0, 2, 2 and joint 1. A copy of the first row's
// settings therefore shows up in the others.
std::vector<std::unique_ptr<CHxRouteCalcData>> Rows(std::initializer_list<const wchar_t*> styles) {
  std::vector<std::unique_ptr<CHxRouteCalcData>> rows;
  int i = 0;
  for (const wchar_t* style : styles) {
    auto row = std::make_unique<CHxRouteCalcData>();
    // The counter is raised here, so the setters below already see this row's number, starting at
    // 1.
    row->SetRouteName(std::to_wstring(++i));
    row->SetCalcStylename(style);
    row->SetSpcvType(i % 2);
    row->SetSpvelocType(i % 3);
    row->SetSimType(i % 4);
    row->SetJointType(3 - i % 4);
    row->SetSpwaterLevel(0.1 * i);
    row->SetRtpeneconi(i);
    row->SetRtpeneconh(2.0 * i);
    row->SetRtglmode(i % 2);
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST_F(DesignForms, BatchRunUnchangedGivesEveryRowTheFirstRowsSettings) {
  auto rows = Rows({L"Storm2", L"Storm1", L"Storm1"});
  // The style names arrive as one string, each ended by a newline; the first row supplies the
  // opening selections.
  WebCalcForm form(L"Storm1\nStorm2\n", *rows[0]);
  EXPECT_EQ((std::vector<std::wstring>{L"Kutter's formula", L"Manning formula"}), form.items[0]);
  EXPECT_EQ(4u, form.items[3].size());
  // Storm2 is the second name in the list, hence index 1, although the rows name it first.
  EXPECT_EQ(1, form.selection[4]);
  ASSERT_TRUE(form.OnRun(rows));
  for (const auto& row : rows) {
    EXPECT_EQ(L"Storm2", row->GetCalcStylename());
    EXPECT_EQ(1, row->GetSpcvType());
    EXPECT_EQ(1, row->GetSpvelocType());
    EXPECT_EQ(1, row->GetSimType());
    EXPECT_EQ(2, row->GetJointType());
    EXPECT_DOUBLE_EQ(0.1, row->GetSpwaterLevel());
    EXPECT_DOUBLE_EQ(1, row->GetRtpeneconi());
    EXPECT_DOUBLE_EQ(2, row->GetRtpeneconh());
    EXPECT_EQ(1, row->GetRtglmode());
  }
}

TEST_F(DesignForms, BatchNamesNotInTheListOrEmptyTakeTheFirstName) {
  for (const wchar_t* first : {L"Gone", L""}) {
    auto rows = Rows({first, L"Storm2"});
    WebCalcForm form(L"Storm1\nStorm2\n", *rows[0]);
    EXPECT_EQ(0, form.selection[4]) << first;
    ASSERT_TRUE(form.OnRun(rows));
    // The fallback is written out as well: the unknown or empty name is replaced, and so is the
    // second row's valid Storm2.
    EXPECT_EQ(L"Storm1", rows[0]->GetCalcStylename());
    EXPECT_EQ(L"Storm1", rows[1]->GetCalcStylename());
  }
  // A prefix of a name, in another case, finds that name.
  auto rows = Rows({L"storm"});
  // Rain stands first so that index 1 can only come from matching storm with Storm2, not from the
  // fallback to index 0.
  WebCalcForm form(L"Rain\nStorm2\n", *rows[0]);
  EXPECT_EQ(1, form.selection[4]);
}

TEST_F(DesignForms, BatchRefusesTextThatIsNoNumberAndChangesNoRow) {
  auto rows = Rows({L"Storm1", L"Storm1"});
  WebCalcForm form(L"Storm1\n", *rows[0]);
  form.selection[0] = 0;
  form.osmoticText = L"many";
  EXPECT_FALSE(form.OnRun(rows));
  EXPECT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(0, rows[1]->GetSpcvType());  // the second row's own 2 % 2
  // Still the row's own 2 and not the first row's 1: the text is checked before any row is
  // written.
  EXPECT_DOUBLE_EQ(2, rows[1]->GetRtpeneconi());
}

}  // namespace
