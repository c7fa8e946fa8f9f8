// The calculation dialog's and the warning dialog's rules over a small web: what they show,
// what "Calculate" writes into the web record and when it refuses, and what the warning
// settings hand back.
#include "app/calcdialogs/calc_forms.h"

#include <gtest/gtest.h>

#include "app/calcdialogs/calc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "base/app/user_interface.h"
#include "platform/text/codepage.h"

namespace {

using namespace dw::calcdlg;

// Drives the calculation dialog and the warning dialog as plain form objects over a web W1 with
// routes A and B. A test seeds the web record's text attributes, builds a form that reads them,
// sets its public fields as a person would, and calls Calculate or OnOK. What is checked is the
// returned bool, the attributes written back and the messages gathered in m_ui. Warning settings
// travel by hand: WarningSettings hands out a form, and its result counts only after
// TakeWarningSettings. The language is English throughout because messages are compared as literal
// text.
class CalcScan : public dw::doc::test::NetworkTest {
 protected:
  CalcScan() {
    dw::SetUiLanguage(dw::Language::English);
    m_web = Net().Web(L"W1");
    m_routeA = Net().Route(m_web, L"A", {10, 20});
    Net().Route(m_web, L"B", {5}, m_routeA);
  }
  // Sets Japanese rather than the earlier language, so a test that needs English must choose it
  // itself.
  ~CalcScan() override { dw::SetUiLanguage(dw::Language::Japanese); }
  // Looks the record up by id on each call and dereferences it unchecked, so m_web must name an
  // existing web; the constructor sees to that.
  CWeb& Web() { return *Store().GetWebObjectOriginal(m_web); }
  std::wstring Attr(const wchar_t* key) { return Web().GetSubAttribute(key); }

  dw::CScriptedUserInterface m_ui;
  // Must stay below m_ui: members are destroyed in reverse order, so the scope ends while the
  // interface it refers to still exists.
  dw::CUserInterfaceScope m_scope{m_ui};
  int32_t m_web = 0, m_routeA = 0;
};

// States 1, 3 and 6 land on 2800 plus the state, while both negative states share one text. Zero,
// empty, 9 and x all fall to the unknown text.
TEST(CalcModeText, StoredStatesMapToTheirTexts) {
  const std::pair<const wchar_t*, uint32_t> cases[] = {
      {L"-1", IDS_MODE_UNACCOUNTED}, {L"-7", IDS_MODE_UNACCOUNTED}, {L"0", IDS_MODE_UNKNOWN},
      {L"", IDS_MODE_UNKNOWN},       {L"9", IDS_MODE_UNKNOWN},      {L"x", IDS_MODE_UNKNOWN},
      {L"1", 2801},                  {L"3", 2803},                  {L"6", 2806}};
  for (const auto& [state, id] : cases) EXPECT_EQ(id, CalcModeStringId(state)) << state;
}

// The number entry of a large web's route box: Up and Down step through the numbers in order
// from whatever is typed, and stop at either end; the offer while typing is the numbers with
// that start, in order, cut at its size.
TEST(RouteNumberEntry, StepsFromTheTypedTextAndOffersTheNumbersItStarts) {
  // The order is that of text, not of value, so 100 comes before 20 and 2A before 3. The repeated
  // 3 is kept once.
  const std::vector<std::wstring> sorted = SortedRouteNumbers({L"20", L"3", L"10", L"1", L"100", L"3", L"2A"});
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"10", L"100", L"20", L"2A", L"3"}), sorted);
  // Text that is not in the list steps to its neighbour in text order: 15 lies between 100 and 20,
  // so up gives 20 and down gives 100. 9 sorts after every entry and gives 3 both ways; 0 sorts
  // before them all and gives 1. Empty text gives the first number in either direction, and a step
  // of 0 keeps the text.
  const struct {
    const wchar_t* text;
    int step;
    const wchar_t* shown;
  } steps[] = {
      {L"10", 1, L"100"}, {L"10", -1, L"1"},  {L"3", 1, L"3"},   {L"1", -1, L"1"},  {L"", 1, L"1"},
      {L"", -1, L"1"},    {L"15", 1, L"20"},  {L"15", -1, L"100"}, {L"9", 1, L"3"}, {L"9", -1, L"3"},
      {L"0", -1, L"1"},   {L"2", 1, L"20"},   {L"20", 0, L"20"},
  };
  for (const auto& s : steps) EXPECT_EQ(s.shown, SteppedRouteNumber(sorted, s.text, s.step)) << s.text << " " << s.step;
  // With no numbers to step through, the typed text comes back unchanged.
  EXPECT_EQ(L"7", SteppedRouteNumber({}, L"7", 1));

  EXPECT_EQ((std::vector<std::wstring>{L"1", L"10", L"100"}), RouteNumbersStartingWith(sorted, L"1", 10));
  // The limit cuts from the end of the order, so 100 is the match that drops out.
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"10"}), RouteNumbersStartingWith(sorted, L"1", 2));
  EXPECT_EQ((std::vector<std::wstring>{L"20", L"2A"}), RouteNumbersStartingWith(sorted, L"2", 10));
  EXPECT_EQ((std::vector<std::wstring>{L"100"}), RouteNumbersStartingWith(sorted, L"100", 10));
  EXPECT_TRUE(RouteNumbersStartingWith(sorted, L"1000", 10).empty());
  EXPECT_TRUE(RouteNumbersStartingWith(sorted, L"4", 10).empty());
  // Every number starts with the empty text, yet nothing is offered until something is typed.
  EXPECT_TRUE(RouteNumbersStartingWith(sorted, L"", 10).empty());
}

TEST_F(CalcScan, OpensFromTheWebAndAnEmptyFlagIsWrittenAsMinusOne) {
  Web().WriteSubAttribute(L"wblstdate", L"2026/12/01");
  Web().WriteSubAttribute(L"wbcalsta", L"-1");
  Web().WriteSubAttribute(L"wbtempcv", L"1.25");
  // Both flags are stored as 1 so that the unchecked boxes, and the 0 written later, can't come
  // from the record.
  Web().WriteSubAttribute(L"wbbubunflg", L"1");
  Web().WriteSubAttribute(L"wbtempcvflg", L"1");
  CalcScanForm form(Store(), m_web);
  EXPECT_EQ(L"W1", form.webName);
  EXPECT_EQ(L"2026/12/01", form.lastDate);
  EXPECT_EQ(L"Unaccounted", form.modeText);
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), form.routeNumbers);
  EXPECT_EQ(L"1.25", form.tempCoverText);
  // Whatever the web holds, the two check boxes open unchecked.
  EXPECT_FALSE(form.partial);
  EXPECT_FALSE(form.useTempCover);
  EXPECT_FALSE(form.StartRouteEnabled());
  EXPECT_FALSE(form.TempCoverEnabled());
  // This test never stores wbcalflg, so -1 is what the form makes of an empty flag.
  EXPECT_EQ(-1, form.warningFlags);
  // The warning settings open with the box checked for -1.
  CalcMessForm settings = form.WarningSettings();
  // Open derives the check box from the flags, so showWarnings is read only after it. In -1 every
  // bit is set, the warning bit included.
  settings.Open(L"/support/calc.log");
  EXPECT_TRUE(settings.showWarnings);
  EXPECT_TRUE(form.Calculate());
  // The settings form was never handed back through TakeWarningSettings, so -1 is written as it
  // was read.
  EXPECT_EQ(L"-1", Attr(L"wbcalflg"));
  EXPECT_EQ(L"0", Attr(L"wbbubunflg"));
  EXPECT_EQ(L"0", Attr(L"wbtempcvflg"));
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

TEST_F(CalcScan, WholeRunLeavesStartRouteAndCoverAsTheyWere) {
  Web().WriteSubAttribute(L"wbbubunstid", L"777");
  Web().WriteSubAttribute(L"wbtempcv", L"0.8");
  // 31 must come back whole. The warning dialog's OK would cut it to 16, but a run that never
  // takes settings back leaves the other bits alone.
  Web().WriteSubAttribute(L"wbcalflg", L"31");
  CalcScanForm form(Store(), m_web);
  form.tempCoverText = L"2.5";  // typed but not used
  ASSERT_TRUE(form.Calculate());
  EXPECT_EQ(L"777", Attr(L"wbbubunstid"));
  EXPECT_EQ(L"0.8", Attr(L"wbtempcv"));
  EXPECT_EQ(L"31", Attr(L"wbcalflg"));
}

TEST_F(CalcScan, PartialRunWritesTheStartRouteAndTheCover) {
  CalcScanForm form(Store(), m_web);
  form.partial = true;
  form.startRoute = L"A";
  form.useTempCover = true;
  form.tempCoverText = L"1.5";
  EXPECT_TRUE(form.StartRouteEnabled());
  EXPECT_TRUE(form.TempCoverEnabled());
  ASSERT_TRUE(form.Calculate());
  EXPECT_EQ(L"1", Attr(L"wbbubunflg"));
  // The person types a route number, but the record holds the route's id.
  EXPECT_EQ(std::to_wstring(m_routeA), Attr(L"wbbubunstid"));
  EXPECT_EQ(L"1", Attr(L"wbtempcvflg"));
  // A cover that is used is written with thirteen decimals, whatever was typed.
  EXPECT_EQ(L"1.5000000000000", Attr(L"wbtempcv"));
}

TEST_F(CalcScan, UnknownOrEmptyStartRouteKeepsTheDialogWithTheFlagsAlreadyWritten) {
  // Lower-case a is refused although route A exists, so the lookup tells case apart.
  for (const wchar_t* route : {L"Z", L"", L"a"}) {
    Web().WriteSubAttribute(L"wbcalflg", L"");
    // Neither state of the box writes 7, so finding it afterwards proves the flag was not touched.
    Web().WriteSubAttribute(L"wbbubunflg", L"7");
    m_ui.shownMessages.clear();
    CalcScanForm form(Store(), m_web);
    form.warningFlags = 16;
    form.partial = true;
    form.startRoute = route;
    // Stays 0 unless the form asks for the focus, so the check below also proves that the hook
    // ran.
    int32_t focused = 0;
    form.SetFocusHook([&](int32_t id) { focused = id; });
    EXPECT_FALSE(form.Calculate()) << route;
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(L"The specified route number ( " + std::wstring(route) + L" ) does not exist.",
              m_ui.shownMessages[0].text);
    EXPECT_EQ(10044, focused);
    // A Cancel now leaves what the refused run wrote: the flags, nothing else.
    EXPECT_EQ(L"16", Attr(L"wbcalflg"));
    EXPECT_EQ(L"7", Attr(L"wbbubunflg"));
  }
}

// Full-width digits and point, the Unicode minus sign, and plain or ideographic spaces around the
// number are accepted. A comma of either kind, an exponent, an inner space, letters and empty text
// are refused, so 1,2 is never taken as 1.
TEST_F(CalcScan, TheCoverIsReadWholeWhileItIsUsedAndNotAtAllWhileItIsNot) {
  const struct {
    const wchar_t* typed;
    const wchar_t* written;  // null: refused, nothing written
  } cases[] = {{L"\uFF11\uFF0E\uFF12", L"1.2000000000000"}, {L"\u2212" L"0.5", L"-0.5000000000000"},
               {L" 1.2\u3000", L"1.2000000000000"},        {L"1\u30012", nullptr},
               {L"1,2", nullptr},                          {L"1.000,5", nullptr},
               {L"1e2", nullptr},                          {L"1 2", nullptr},
               {L"abc", nullptr},                          {L"", nullptr}};
  for (const auto& c : cases) {
    // Emptied on each pass because an accepted run writes the flag; a refused one must find it
    // still empty.
    Web().WriteSubAttribute(L"wbcalflg", L"");
    Web().WriteSubAttribute(L"wbtempcv", L"0.8");
    m_ui.shownMessages.clear();
    CalcScanForm form(Store(), m_web);
    form.useTempCover = true;
    form.tempCoverText = c.typed;
    int32_t focused = 0;
    form.SetFocusHook([&](int32_t id) { focused = id; });
    const std::string shown = dw::platform::text::ToUtf8(c.typed);
    if (c.written) {
      EXPECT_TRUE(form.Calculate()) << shown;
      EXPECT_EQ(c.written, Attr(L"wbtempcv")) << shown;
      EXPECT_TRUE(m_ui.shownMessages.empty()) << shown;
      continue;
    }
    EXPECT_FALSE(form.Calculate()) << shown;
    ASSERT_EQ(1u, m_ui.shownMessages.size()) << shown;
    // Only the field's name is looked for, so the rest of the message may be reworded without
    // breaking this.
    EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(LoadCalcString(IDS_TEMP_COVER))) << shown;
    EXPECT_EQ(10006, focused) << shown;
    // The cover is checked before the warning flags are written, unlike the start route, whose
    // refusal comes after them.
    EXPECT_EQ(L"", Attr(L"wbcalflg")) << shown;
    EXPECT_EQ(L"0.8", Attr(L"wbtempcv")) << shown;
  }
  // With the box unticked the field is disabled: its text, whatever it is, is not read.
  for (const wchar_t* typed : {L"abc", L"1,2", L""}) {
    m_ui.shownMessages.clear();
    CalcScanForm form(Store(), m_web);
    form.tempCoverText = typed;
    EXPECT_TRUE(form.Calculate());
    EXPECT_TRUE(m_ui.shownMessages.empty());
    EXPECT_EQ(L"0", Attr(L"wbtempcvflg"));
    // The 0.8 is left from the table above, whose last case is refused. If an accepted case were
    // put last, its value would stand here instead.
    EXPECT_EQ(L"0.8", Attr(L"wbtempcv"));
  }
}

// The stored flag is 1 both times; the web's type decides whether the form takes it up. For the
// sanitary web it opens unchecked and disabled, and Calculate overwrites the 1 with 0.
TEST_F(CalcScan, InfiltrationBelongsToStormWebsOnly) {
  Web().WriteSubAttribute(L"wbpeneflg", L"1");
  {
    CalcScanForm form(Store(), m_web);  // sanitary
    EXPECT_FALSE(form.infiltrationEnabled);
    EXPECT_FALSE(form.infiltration);
    ASSERT_TRUE(form.Calculate());
    EXPECT_EQ(L"0", Attr(L"wbpeneflg"));
  }
  Web().SetDisposalType(2);
  // Stored again because the sanitary run has just written 0.
  Web().WriteSubAttribute(L"wbpeneflg", L"1");
  CalcScanForm form(Store(), m_web);
  EXPECT_TRUE(form.infiltrationEnabled);
  EXPECT_TRUE(form.infiltration);
  ASSERT_TRUE(form.Calculate());
  EXPECT_EQ(L"1", Attr(L"wbpeneflg"));
}

TEST_F(CalcScan, WarningFlagsKeepOnlyTheWarningBit) {
  // OK rebuilds the flags from the check box alone, so the result is 16 or 0. For example, 0x30
  // has bit 0x10 set and returns 16, losing 0x20, while 0x0F lacks it and returns 0.
  const std::pair<int32_t, int32_t> cases[] = {{-1, 16}, {0x1F, 16}, {0x0F, 0}, {0, 0}, {0x30, 16}};
  for (const auto& [given, returned] : cases) {
    CalcMessForm form(Store(), m_web, CalcMessForm::WarningSettings);
    form.warningFlags = given;
    form.Open(L"/support/calc.log");
    EXPECT_EQ((given & 0x10) != 0, form.showWarnings) << given;
    ASSERT_TRUE(form.OnOK());
    EXPECT_EQ(returned, form.warningFlags) << given;
  }
}

TEST_F(CalcScan, LogFileNameGoesToTheEngineOnlyWhenWanted) {
  CalcScanForm scan(Store(), m_web);
  CalcMessForm form = scan.WarningSettings();
  form.Open(L"/support/calc.log");
  EXPECT_EQ(L"/support/calc.log", form.logFile);
  EXPECT_FALSE(form.LogFileEnabled());
  ASSERT_TRUE(form.OnOK());
  // The engine's file name is read from scan, so the form's choice has no effect there until it is
  // taken over.
  scan.TakeWarningSettings(form);
  // The field holds the default but the engine is told no file.
  EXPECT_EQ(L"", scan.EngineLogFile());
  // A second opening shows the earlier choice.
  CalcMessForm again = scan.WarningSettings();
  again.logFlag = true;
  // Open fills an empty field with the default it is given, which is why the field is emptied
  // before this call and again after it to reach the refusal.
  again.logFile.clear();
  again.Open(L"/support/calc.log");
  EXPECT_EQ(L"/support/calc.log", again.logFile);
  again.logFile.clear();  // the person empties the field
  EXPECT_FALSE(again.OnOK());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Output file name is not specified.", m_ui.shownMessages[0].text);
  EXPECT_EQ(dw::MsgIcon::Warning, m_ui.shownMessages[0].icon);
  again.logFile = L"/tmp/mine.log";
  ASSERT_TRUE(again.OnOK());
  scan.TakeWarningSettings(again);
  EXPECT_EQ(L"/tmp/mine.log", scan.EngineLogFile());
}

TEST_F(CalcScan, ReverseFormFindsItsStartRoute) {
  CalcMessForm form(Store(), m_web, CalcMessForm::Reverse);
  form.Open(L"");
  EXPECT_TRUE(form.StartRouteShown());
  EXPECT_EQ(L"W1", form.webName);
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), form.routeNumbers);
  // An empty start route is accepted here and gives id 0, whereas a partial calculation refuses
  // it.
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(0, form.startRouteId);
  form.startRoute = L"Q";
  EXPECT_FALSE(form.OnOK());
  EXPECT_EQ(1u, m_ui.shownMessages.size());
  form.startRoute = L"A";
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(m_routeA, form.startRouteId);
  // The warning form neither lists nor looks up routes, and web 0 shows no name.
  CalcMessForm warning(Store(), 0, CalcMessForm::WarningSettings);
  warning.Open(L"");
  // The reverse form refuses this same number, so the OK below shows that the warning form does no
  // lookup.
  warning.startRoute = L"Q";
  EXPECT_TRUE(warning.routeNumbers.empty());
  EXPECT_EQ(L"", warning.webName);
  EXPECT_TRUE(warning.OnOK());
}

}  // namespace
