// Band values: rounding, correction and formatting; route-number division; the band settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/app/user_interface.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

using ::testing::ElementsAre;

namespace {

// ---- values ----

TEST(BandValues, RoundedAndPrintedByMode) {
  // One row of the table: the value, the digit count and mode handed to CRounding, and the exact
  // text expected.
  struct Case {
    double x;
    int digits;
    int mode;
    const wchar_t* text;
  };
  // Mode 0 rounds halves towards plus infinity, so -2.5 gives -2. Mode 1 cuts downwards, not
  // towards zero: -2.5 gives -3 and -1.26 gives -1.3. Mode 2 rounds up. Modes 1 and 2 forgive a
  // tiny error: 2.3399999 is not cut to 2.33 and 2.3400001 is not raised to 2.35, but 2.3401 is.
  // The other modes tried, 3, 7 and -1, round to the nearest.
  const Case cases[] = {
      {2.345, 2, 0, L"2.35"},       {2.34499, 2, 0, L"2.34"},     {2.3399999, 2, 1, L"2.34"},
      {2.349, 2, 1, L"2.34"},       {2.3400001, 2, 2, L"2.34"},   {2.3401, 2, 2, L"2.35"},
      {-2.5, 0, 0, L"-2"},          {-2.5, 0, 1, L"-3"},          {-2.5, 0, 2, L"-2"},
      {7, 3, 2, L"7.000"},          {2.3456, 2, 3, L"2.35"},      {2.3449, 2, 3, L"2.34"},
      {2.3449, 2, 7, L"2.34"},      {2.3449, 2, -1, L"2.34"},     {-1.26, 1, 1, L"-1.3"},
      // A negative digit count rounds to whole units and prints six decimals.
      {2.5, -1, 0, L"3.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " digits " << c.digits << " mode " << c.mode);
    EXPECT_EQ(c.text, CDrawBeltDoubleItem::FormatDrawValue(c.x, CRounding(c.digits, c.mode), CRevision()));
  }
  // A digit count from a record is not trusted with memory: past every digit a double has, the
  // text stops at 1,100 decimals.
  EXPECT_EQ(1102u, CDrawBeltDoubleItem::FormatDrawValue(0.5, CRounding(2000000000, 3), CRevision()).size());
}

TEST(BandValues, CorrectionThenRoundingByTheCorrectionsMode) {
  const CRounding oneDigit(1, CRounding::ROUNDING_HALFUP);
  // The arguments are the on switch, the operation (0 adds, 1 subtracts, 2 multiplies, 3 divides),
  // the rounding mode and the amount.
  const CRevision addHalfCut(true, 0, 1, 0.5);
  // 2.37 + 0.5 = 2.87, cut to 2.8 by the correction's mode 1. The half-up mode in oneDigit would
  // have given 2.9, so only the digit count is taken from the rounding.
  EXPECT_EQ(L"2.8", CDrawBeltDoubleItem::FormatDrawValue(2.37, oneDigit, addHalfCut));
  // Off: the rounding's own mode, nothing added.
  EXPECT_EQ(L"2.4", CDrawBeltDoubleItem::FormatDrawValue(2.37, oneDigit, CRevision(false, 0, 1, 0.5)));
  EXPECT_EQ(L"4.7", CDrawBeltDoubleItem::FormatDrawValue(2.37, oneDigit, CRevision(true, 2, 0, 2)));
  EXPECT_EQ(L"1.9", CDrawBeltDoubleItem::FormatDrawValue(2.37, oneDigit, CRevision(true, 1, 0, 0.5)));
  // 2.37 / 2 = 1.185 lies halfway, which shows whose mode counts: here the correction says half up
  // and the rounding says cut, and the result is 1.19. The next line swaps the two modes and gets
  // 1.18.
  EXPECT_EQ(L"1.19", CDrawBeltDoubleItem::FormatDrawValue(2.37, CRounding(2, 1), CRevision(true, 3, 0, 2)));
  EXPECT_EQ(L"1.18", CDrawBeltDoubleItem::FormatDrawValue(2.37, CRounding(2, 0), CRevision(true, 3, 1, 2)));
  // An unknown operation leaves the value, still rounded by the correction's mode (cut).
  EXPECT_EQ(L"2.3", CDrawBeltDoubleItem::FormatDrawValue(2.37, oneDigit, CRevision(true, 9, 1, 5)));

  CDrawBeltDoubleItem item;
  item.SetPrefix(L"L=");
  item.SetSuffix(L"m");
  item.SetValue(12.3456);
  item.SetRounding(CRounding(2, 0));
  EXPECT_EQ(L"L=12.35m", item.FormatDrawValue(true));
  EXPECT_EQ(L"12.35", item.FormatDrawValue(false));
  // This overload formats the number passed in with the item's own rounding, prefix and suffix;
  // the stored 12.3456 plays no part.
  EXPECT_EQ(L"L=7.00m", item.FormatDrawValue(7.0, true));
}

TEST(BandValues, DivisionByZeroIsDrawnUncorrectedAndReportedOncePerBand) {
  dw::test::CEnglishScope english;
  const CRevision divideByZero(true, 3, 0, 0);
  bool refused = false;
  EXPECT_EQ(L"5.25", CDrawBeltDoubleItem::FormatDrawValue(5.246, CRounding(2, 0), divideByZero, &refused));
  EXPECT_TRUE(refused);
  EXPECT_EQ(L"0.00", CDrawBeltDoubleItem::FormatDrawValue(0.0, CRounding(2, 0), divideByZero, &refused));
  EXPECT_TRUE(refused) << "0 / 0 is no number either";
  // A division that works sets the flag back to false. The flag therefore speaks for the latest
  // call alone, and a caller formatting several values must look at it after each one.
  CDrawBeltDoubleItem::FormatDrawValue(5.0, CRounding(2, 0), CRevision(true, 3, 0, 2), &refused);
  EXPECT_FALSE(refused);

  // The scope sends messages to this pane, so the test can count them. It has to be in place
  // before the first refusal is noted.
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope scope(pane);
  CObjectManager store;
  const CProfileDrawPage page(&store);
  CRevisionRefusalReport report(&page, L"Invert");
  for (double x : {1.0, 2.0, 3.0}) {
    bool r = false;
    CDrawBeltDoubleItem::FormatDrawValue(x, CRounding(2, 0), divideByZero, &r);
    report.Note(r);
  }
  // Three refused values lead to one message. The report object is still alive here, so the
  // message comes from Note and not from its destructor.
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_THAT(pane.shownTexts[0], ::testing::HasSubstr(L"ERR(240)"));
  EXPECT_THAT(pane.shownTexts[0], ::testing::HasSubstr(L"\"Invert\""));
}

TEST(BandValues, EqualityOfCorrectionsAndItems) {
  // Amounts of corrections compare with a tolerance: a difference of 0.000005 is equal and 0.00002
  // is not. The values of items, further down, compare exactly.
  EXPECT_EQ(CRevision(true, 0, 1, 1.0), CRevision(true, 0, 1, 1.000005));
  EXPECT_NE(CRevision(true, 0, 1, 1.0), CRevision(true, 0, 1, 1.00002));
  EXPECT_NE(CRevision(true, 0, 1, 1.0), CRevision(true, 0, 2, 1.0));
  CDrawBeltDoubleItem a, b;
  a.SetValue(1.0);
  b.SetValue(1.000005);
  EXPECT_NE(a, b) << "the value compares exactly";
  b.SetValue(1.0);
  EXPECT_EQ(a, b);
  b.SetSuffix(L"m");
  EXPECT_NE(a, b);
  // An item holding NaN differs even from itself, so a comparison with the item before never finds
  // two such items equal.
  a.SetValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(a, a) << "not a number is equal to nothing";
  EXPECT_NE(CRounding(2, 0), CRounding(2, 1));
}

TEST(BandValues, CorrectionGroupsReadTheirOwnKeys) {
  CDrawbeltdat band;
  // The first four keys are group 0's switch, operation, rounding mode and amount. The other four
  // are group 3's, which carry the group number in their names and follow the same order.
  for (auto [key, value] : {std::pair{L"dbdflg6", L"1"}, {L"dbdflg7", L"2"}, {L"dbdflg8", L"1"},
                            {L"dbdrevision", L"1.5"}, {L"dbdrevisionflg3", L"1"}, {L"dbdoperation3", L"3"},
                            {L"dbdrounding3", L"2"}, {L"dbdrevision3", L"4"}})
    band.WriteSubAttribute(key, value);
  CRevision r;
  r.Load(band, CRevision::GROUP3);
  EXPECT_EQ(CRevision(true, 3, 2, 4), r);
  r.Load(band, 9);
  EXPECT_EQ(CRevision(true, 2, 1, 1.5), r) << "groups outside 1 to 4 read group 0";
  r.Load(band, CRevision::GROUP1);
  // The band has no keys for group 1, so Load must put the defaults back. Since r is reused,
  // anything left from the load before would show here.
  EXPECT_EQ(CRevision(), r);
  EXPECT_EQ(CRevision(true, 2, 1, 1.5), CRevision(band));
}

// ---- route-number division ----

struct Division {
  const wchar_t* text;
  int type;
  // False means that the division leaves no line at all, as for a lone hyphen. Text that merely
  // has no place to break succeeds with one line.
  bool ok;
  std::vector<std::wstring> lines;
};

TEST(RouteNumberDivision, FixedTypes) {
  const CCustomRoutenumDivider divider;
  // Types 1 and 2 break at a hyphen, 1 keeping it at the start of the second line and 2 dropping
  // it. Types 3 and 4 do the same at the last hyphen, so 1-2-3 becomes 1-2 and -3, or 1-2 and 3.
  // Type 5 breaks before the last run of digits, and the unknown type 9 acts as type 1. An empty
  // half is not kept as a line: -5 and 5- each give one line.
  const Division cases[] = {
      {L"12-3", 0, true, {L"12-3"}},         {L"", 3, true, {L""}},
      {L"12-3", 1, true, {L"12", L"-3"}},    {L"12-3", 2, true, {L"12", L"3"}},
      {L"1-2-3", 3, true, {L"1-2", L"-3"}},  {L"1-2-3", 4, true, {L"1-2", L"3"}},
      {L"A12-34", 5, true, {L"A12-", L"34"}}, {L"123", 1, true, {L"123"}},
      {L"12-3", 9, true, {L"12", L"-3"}},    {L"-", 2, false, {}},
      {L"-5", 1, true, {L"-5"}},             {L"5-", 2, true, {L"5"}},
  };
  for (const Division& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " on " << testing::PrintToString(c.text));
    std::vector<std::wstring> lines;
    EXPECT_EQ(c.ok, divider.GetSampleString(c.text, c.type, lines));
    EXPECT_EQ(c.lines, lines);
  }
  // The overload that returns a string has no way to report failure, so it hands back the text as
  // it came. On success it joins the lines with a newline.
  EXPECT_EQ(L"-", divider.GetSampleString(L"-", 2)) << "callers keep the undivided text";
  EXPECT_EQ(L"12\n3", divider.GetSampleString(L"12-3", 2));
}

TEST(RouteNumberDivision, CustomRules) {
  std::vector<std::wstring> lines;
  // Two delimiters, first, after, rule on: both trimmed away.
  const CCustomRoutenumDivider pair(0, 1, L"-_", 1, true);
  // Type 6 applies the rule held by the object itself, which the overload without a type, used
  // below, applies too.
  EXPECT_TRUE(pair.GetSampleString(L"12-_3", 6, lines));
  EXPECT_THAT(lines, ElementsAre(L"12", L"3"));
  EXPECT_EQ(L"12\n3", pair.GetSampleString(L"12-_3", false));
  // The n-th delimiter: beyond the count the last, below 1 the first.
  EXPECT_EQ(L"1-2\n3", CCustomRoutenumDivider(3, 5, L"-", 1, true).GetSampleString(L"1-2-3", false));
  // With position 3 the second argument says which delimiter to use. A 0 falls back to the first,
  // so the break comes after the 1, and the rule drops the hyphen.
  EXPECT_EQ(L"1\n2-3", CCustomRoutenumDivider(3, 0, L"-", 1, true).GetSampleString(L"1-2-3", false));
  // Position 1 takes the centre delimiter, which is the first when there are two. With the rule
  // off the hyphen stays at the end of the line it closes.
  EXPECT_EQ(L"1-\n2-3", CCustomRoutenumDivider(1, 1, L"-", 1, false).GetSampleString(L"1-2-3", false));
  // Digit runs: the centre run of three, after it.
  CCustomRoutenumDivider digits(1, 1, L"-", 1, false);
  // From here the break is placed by runs of digits instead of delimiters. In 1-2-3 the runs are
  // 1, 2 and 3; the centre one is 2, and the break comes after it.
  digits.SetDelimiterMode(1);
  EXPECT_EQ(L"1-2\n-3", digits.GetSampleString(L"1-2-3", false));
  // With the single-character rule the character after the run goes.
  digits.SetLinefeedRuleFlg(true);
  EXPECT_TRUE(digits.GetSampleString(L"1-2-3", lines, true));
  EXPECT_THAT(lines, ElementsAre(L"1-2", L"3"));
  // Before/after values other than 0 and 1 break after, as 1 does.
  const CCustomRoutenumDivider odd(0, 1, L"-", 5, true);
  EXPECT_EQ(CCustomRoutenumDivider(0, 1, L"-", 1, true).GetSampleString(L"12-3", true), odd.GetSampleString(L"12-3", true));
  // Empty text is refused by a custom rule, whereas the fixed type 3 accepts it with one empty
  // line. The two lines left from the call above must be cleared as well.
  EXPECT_FALSE(pair.GetSampleString(L"", lines, false));
  EXPECT_TRUE(lines.empty());
}

// Full-width digits count as digits in the digit-run rule.
TEST(RouteNumberDivision, FullWidthDigitsFormRuns) {
  // A \x escape takes in every hexadecimal digit that follows it. Here each one is ended by a
  // backslash, the hyphen or the closing quote; a plain digit or a letter from A to F straight
  // after it would become part of the character code.
  const std::wstring text = L"A\xFF11\xFF12-\xFF13\xFF14";  // A１２-３４
  std::vector<std::wstring> lines;
  ASSERT_TRUE(CCustomRoutenumDivider().GetSampleString(text, 5, lines));
  EXPECT_THAT(lines, ElementsAre(L"A\xFF11\xFF12-", L"\xFF13\xFF14"));
  EXPECT_TRUE(CCustomRoutenumDivider::IsDivisionDigit(L'\xFF10'));
  // U+FF1A comes directly after the full-width 9 at U+FF19, so this checks the upper end of the
  // range.
  EXPECT_FALSE(CCustomRoutenumDivider::IsDivisionDigit(L'\xFF1A'));
  EXPECT_FALSE(CCustomRoutenumDivider::IsDivisionDigit(L'\x0663')) << "other scripts' digits are not taken";
}

TEST(RouteNumberDivision, ParametersCompareEveryField) {
  CDrawRouteParam a, b;
  EXPECT_EQ(a, b);
  b.SetFrameWidth(10.000005);
  EXPECT_EQ(a, b) << "doubles within 0.00001";
  // GetCustomData gives access to the divider inside b, so this changes b itself, and the
  // comparison has to reach into that nested part.
  b.GetCustomData().SetDelimiter(L"_");
  EXPECT_NE(a, b);
  // Copying a clears the delimiter change, so the arrow flag is the sole difference tested next.
  b = a;
  b.SetDrawArwFlg(true);
  EXPECT_NE(a, b);
  EXPECT_NE(CCustomRoutenumDivider(0, 1, L"-", 1, true), CCustomRoutenumDivider(0, 1, L"-", 1, false));
}

// ---- band settings ----

class BandSettings : public ::testing::Test {
 protected:
  // A loaded CBeltDat keeps pointers to these two records, so they must outlive it. As fixture
  // members they start empty in each test and outlast the test's local variables.
  CDrawformdat form;
  CDrawbeltdat band;
  void Write(CPipeObject& record, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
    for (const auto& [key, value] : pairs) record.WriteSubAttribute(key, value);
  }
};

TEST_F(BandSettings, EmptyRecordsGiveTheTableDefaults) {
  CBeltDat dat;
  // Without a format record the load fails, and the band pointer stays null although a band was
  // given.
  EXPECT_FALSE(dat.Load(nullptr, &band));
  EXPECT_EQ(nullptr, dat.Drawbeltdat);
  ASSERT_TRUE(dat.Load(&form, &band));
  EXPECT_EQ(&band, dat.Drawbeltdat);
  EXPECT_EQ(&form, dat.Drawformdat);
  EXPECT_EQ(1.0, dat.dfdxacale);
  EXPECT_EQ(1.0, dat.beltarwwid);
  // The main rounding falls back to 4 digits, unlike the four numbered ones checked next.
  EXPECT_EQ(CRounding(4, 0), dat.DataRounding);
  for (const CRounding* r : {&dat.DataRounding1, &dat.DataRounding2, &dat.DataRounding3, &dat.DataRounding4})
    EXPECT_EQ(CRounding(0, 0), *r) << "an absent numbered key gives 0 digits";
  EXPECT_EQ(0, dat.dbdrtfraex);
  EXPECT_EQ(1, dat.dbdrttype);
  EXPECT_EQ(10.0, dat.dbdrtwsize);
  EXPECT_EQ(0.5, dat.dbdrtwspace);
  EXPECT_EQ(L"-", dat.dbdrtfraexp3);
  EXPECT_EQ(CCustomRoutenumDivider(), dat.GetRoutenumDivider());
  EXPECT_TRUE(dat.KdGroupNumbers.empty());
  EXPECT_EQ(CRevision(), dat.Revision4);
  EXPECT_TRUE(dat.GcVLineFlg.DrawFlg && dat.GcVLineFlg.BeltFlg.LineFlg && dat.GcVLineFlg.BeltEdgeFlg.InteritemLineFlg);
  // For code-zero manholes the two parts start out opposite: the belt lines are off and the belt
  // edge lines on.
  EXPECT_TRUE(dat.ZeroMholeVLineFlg.DrawFlg);
  EXPECT_FALSE(dat.ZeroMholeVLineFlg.BeltFlg.LineFlg);
  EXPECT_FALSE(dat.ZeroMholeVLineFlg.BeltFlg.InteritemLineFlg);
  EXPECT_TRUE(dat.ZeroMholeVLineFlg.BeltEdgeFlg.LineFlg);
  EXPECT_TRUE(dat.ZeroMholeVLineFlg.BeltEdgeFlg.InteritemLineFlg);
}

TEST_F(BandSettings, DivisionTypeAndGroupNumbers) {
  Write(band, {{L"dbdrtfra", L"3"}, {L"dbdkdgrnum", L"12; 7;;9"}});
  CBeltDat dat;
  ASSERT_TRUE(dat.Load(&form, &band));
  EXPECT_EQ(3, dat.dbdrtfraex) << "an absent dbdrtfraex takes dbdrtfra";
  // The list is split at semicolons and blanks around an entry are dropped, but an empty entry
  // between two semicolons is kept, so later entries hold their positions.
  EXPECT_THAT(dat.KdGroupNumbers, ElementsAre(L"12", L"7", L"", L"9"));
  Write(band, {{L"dbdrtfraex", L"1"}});
  ASSERT_TRUE(dat.Load(&form, &band));
  // Once dbdrtfraex is present it wins over dbdrtfra, which still says 3.
  EXPECT_EQ(1, dat.dbdrtfraex);
  // A second load of other records starts again from the defaults.
  CDrawbeltdat bare;
  ASSERT_TRUE(dat.Load(&form, &bare));
  EXPECT_EQ(0, dat.dbdrtfra);
  EXPECT_TRUE(dat.KdGroupNumbers.empty());
  // An empty string gives an empty list, not a list with one empty entry.
  dat.SetKdGroupNumbers(L"");
  EXPECT_TRUE(dat.KdGroupNumbers.empty());
}

TEST_F(BandSettings, LineFlagsAndTheCodeZeroSource) {
  Write(band, {{L"dbddtmline", L"0"}, {L"dbddtumline", L"1"}, {L"drawcodezeromholebeltline", L"1"},
               {L"sumcodezeromholemode", L"2"}, {L"dbdkdin", L"0"}});
  CBeltDat dat;
  ASSERT_TRUE(dat.Load(&form, &band));
  // The pair dbddtmline 0 and dbddtumline 1 must reach both kinds of manhole, in the belt and at
  // its edge, so the two loops check four flag pairs.
  for (const CBeltObjectVLineDrawFlg* f : {&dat.MholeVLineFlg, &dat.MidMholeVLineFlg})
    for (const CBeltVerticalLineDrawFlg* pair : {&f->BeltFlg, &f->BeltEdgeFlg}) {
      EXPECT_FALSE(pair->LineFlg);
      EXPECT_TRUE(pair->InteritemLineFlg);
    }
  EXPECT_FALSE(dat.KdVLineFlg.DrawFlg);
  EXPECT_FALSE(dat.ZeroMholeVLineFlg.BeltFlg.LineFlg) << "the format decides while its switch is off";
  EXPECT_EQ(0, dat.sumcodezeromholemode);
  // This switch in the format hands the decision to the band. The band's drawcodezeromholebeltline
  // 1 and sumcodezeromholemode 2, ignored until now, take effect at the next load.
  Write(form, {{L"settingcodezeromholebeltline", L"1"}});
  ASSERT_TRUE(dat.Load(&form, &band));
  EXPECT_TRUE(dat.ZeroMholeVLineFlg.BeltFlg.LineFlg);
  EXPECT_EQ(2, dat.sumcodezeromholemode);
}

TEST_F(BandSettings, CopiesAndTheGroupZeroCorrection) {
  Write(band, {{L"dbddtfig2", L"1"}, {L"dbddtfigmode2", L"1"}, {L"dbdflg6", L"1"}, {L"dbdflg7", L"2"},
               {L"dbdflg8", L"1"}, {L"dbdrevision", L"0.5"}, {L"dbdkdgrnum", L"3;4"}, {L"dbdtltext", L"GL"},
               {L"dbdrtfraexp6", L"1"}});
  CBeltDat dat;
  ASSERT_TRUE(dat.Load(&form, &band));
  const CBeltDat copy(dat);
  EXPECT_EQ(CRounding(1, 1), copy.DataRounding2);
  EXPECT_EQ(CRounding(0, 0), copy.DataRounding1);
  EXPECT_THAT(copy.KdGroupNumbers, ElementsAre(L"3", L"4"));
  EXPECT_EQ(L"GL", copy.dbdtltext);
  // A copy points to the same band record and does not own one of its own, so the record has to
  // outlive the copies too.
  EXPECT_EQ(&band, copy.Drawbeltdat);
  // GetRevision returns the correction of group 0, built from dbdflg6, dbdflg7, dbdflg8 and
  // dbdrevision.
  EXPECT_EQ(CRevision(true, 2, 1, 0.5), copy.GetRevision());
  EXPECT_EQ(1, copy.GetRoutenumDivider().GetDelimiterMode());
  CBeltDat other;
  other.Copy(dat);
  // Copying an object onto itself must leave its settings in place; a Copy that cleared the target
  // first would lose them.
  other.Copy(other);
  EXPECT_EQ(CRounding(1, 1), other.DataRounding2);
  // Later changes to the records don't reach a loaded CBeltDat.
  band.WriteSubAttribute(L"dbdtltext", L"changed");
  EXPECT_EQ(L"GL", dat.dbdtltext);
}

TEST(BandRuledLines, StartingValues) {
  // C++ accepts a const object without an initializer only if its type sets up its own members, so
  // this line also fails to compile if the starting values are removed.
  const CBeltRuledLineDrawFlg f;
  EXPECT_TRUE(f.GridFlg1.Flg1 && f.GridFlg1.Flg2 && !f.GridFlg1.Flg3 && !f.GridFlg1.Flg4);
  EXPECT_TRUE(f.GridFlg3.LineFlg2.LineFlg && !f.GridFlg3.LineFlg2.InteritemLineFlg);
  EXPECT_FALSE(f.GridFlg2.Flg1 || f.GridFlg2.LineFlg1.LineFlg);
  EXPECT_TRUE(f.ObjectFlg2.BeltFlg.InteritemLineFlg);
  EXPECT_TRUE(f.ObjectFlg3.DrawFlg && !f.ObjectFlg3.BeltFlg.LineFlg && f.ObjectFlg3.BeltEdgeFlg.LineFlg);
  EXPECT_FALSE(f.ObjectFlg5.DrawFlg || f.ObjectFlg5.BeltEdgeFlg.LineFlg);
  // On its own the type starts with Flg4 on, while GridFlg1 above has it off. That difference
  // comes from the enclosing type, so a change to the defaults here does not settle the values
  // there.
  EXPECT_TRUE(CBeltGridLineDrawFlg().Flg4);
}

}  // namespace
