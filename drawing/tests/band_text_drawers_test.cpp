// The slope bands and their slope texts, the manhole bands, the span-number, span-attribute and
// range-text bands and the timbering band, each drawn on the drawers' fixture (one row over the
// trunk's first three spans, 60 mm each, from 40 to 220).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "band_drawer_fixture.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/drawers/slant_text.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;

namespace {

using TextDrawerTest = DrawerFixtureTest;
using Strings = std::vector<std::wstring>;

// Sets a key on the fixture's first drawing-figure record.
void FigureKeys(CObjectManager& store, int32_t web, Attributes keys) {
  dw::IdList ids;
  store.GetDrawfigIdList(web, ids);
  WriteAll(store.GetDrawfigObjectOriginal(ids.front()), keys);
}

TEST(SlantTexts, RoundReviseAndFormatByMode) {
  struct Case {
    int mode;
    CRevision revision;
    int digits, roundMode;
    double unit, own, minimum, maximum, average, fixed;
    std::wstring expected;
  } const cases[] = {
      {3, {}, 1, 0, 1, 0, 2.5, 4.0, 0, 0, L"2.5~4.0"},
      {3, {true, 0, 0, 1.0}, 1, 0, 1, 0, 2.5, 4.0, 0, 0, L"3.5~5.0"},  // each end revised
      {3, {}, 1, 0, 1, 0, 2.96, 3.04, 0, 0, L"3.0"},                  // ends round alike: one number
      {3, {true, 0, 0, 1.0}, 1, 0, 1, 0, 2.96, 3.04, 0, 0, L"4.0"},
      {3, {}, 1, 0, 0.1, 0, 25, 40, 0, 0, L"2.5~4.0"},                // the unit factor on both ends
      {0, {}, 1, 0, 0.1, 12.34, 0, 0, 0, 0, L"1.2"},
      {4, {}, 1, 0, 0.1, 12.34, 0, 0, 0, 12.34, L"12.3"},             // mode 4: no unit factor
      {1, {}, 2, 1, 1, 0, 3.456, 9, 0, 0, L"3.45"},
      {2, {}, 2, 2, 0.001, 0, 0, 0, 3.456, 0, L"0.01"},
      // Operation 7 does no arithmetic but rounds again with the revision's mode (2, up): 2.25
      // left unrounded by mode 3 prints 2.2, re-rounded up 2.3.
      {0, {}, 1, 3, 1, 2.25, 0, 0, 0, 0, L"2.2"},
      {0, {true, 7, 2, 5.0}, 1, 3, 1, 2.25, 0, 0, 0, 0, L"2.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " expected " << testing::PrintToString(c.expected));
    double value = -1;
    std::wstring text;
    EXPECT_TRUE(dw::drawing::GetRoundSlant(c.mode, c.revision, c.digits, c.roundMode, c.unit, c.own, c.minimum,
                                           c.maximum, c.average, c.fixed, L"~", value, text));
    EXPECT_EQ(c.expected, text);
  }
  double value = 0;
  std::wstring text = L"old";
  EXPECT_FALSE(dw::drawing::GetRoundSlant(0, CRevision(true, 3, 0, 0.0), 1, 0, 1, 2.0, 0, 0, 0, 0, L"~", value, text))
      << "a division by 0 gives no text";
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(dw::drawing::GetRoundSlant(3, CRevision(true, 3, 0, 0.0), 1, 0, 1, 0, 2, 3, 0, 0, L"~", value, text));
}

class SlopeBandTest : public TextDrawerTest {
 protected:
  void SetUp() override {
    TextDrawerTest::SetUp();
    FigureKeys(store, w.web, {{L"dfslfig", L"1"}, {L"dfslmode", L"0"}});
    const wchar_t* slopes[] = {L"2.0", L"2.0", L"3.5", L"1.0", L"5.0", L"5.0"};
    for (size_t i = 0; i < w.trunkSpans.size(); ++i) {
      SpanKey(i, L"spslant", slopes[i]);
      // Manholes at every node: a code-zero node would break the second drawer's groups.
      for (uint32_t node : {Span(i)->GetUpperNodeId(), Span(i)->GetLowerNodeId()})
        store.GetNodeObjectOriginal(static_cast<int32_t>(node))->WriteSubAttribute(L"manholecode", L"1");
    }
  }
  Strings DrawSlope(const wchar_t* drawMode, Attributes keys) {
    Band(4, keys)->WriteSubAttribute(L"dbddrawmode", drawMode);
    BandPage page;
    EXPECT_TRUE(Draw(page));
    RemoveBelts(store);
    return Texts(page);
  }
};

TEST_F(SlopeBandTest, GroupsByRoundedGradientAndTheUnitFactorOnlyInThePlainDrawer) {
  EXPECT_EQ((Strings{L"2.0", L"3.5"}), DrawSlope(L"0", {}));
  EXPECT_EQ((Strings{L"2.0", L"3.5"}), DrawSlope(L"1", {}));
  WriteAll(Format(), {{L"slantunit", L"1"}});
  EXPECT_EQ((Strings{L"0.2", L"0.4"}), DrawSlope(L"0", {})) << "0.35 rounds half up";
  EXPECT_EQ((Strings{L"2.0", L"3.5"}), DrawSlope(L"1", {})) << "per-span texts never take the unit";
  WriteAll(Format(), {{L"slantunit", L"0"}});
  // Slope mode 1: the plain drawer the whole route's minimum (span 4, not on the row), the second
  // the minimum of the group's spans on the row; mode 3 their ranges.
  EXPECT_EQ((Strings{L"1.0"}), DrawSlope(L"0", {{L"dbdflg1", L"1"}}));
  EXPECT_EQ((Strings{L"2.0"}), DrawSlope(L"1", {{L"dbdflg1", L"1"}}));
  EXPECT_EQ((Strings{L"1.0~5.0"}), DrawSlope(L"0", {{L"dbdflg1", L"3"}}));
  EXPECT_EQ((Strings{L"2.0~3.5"}), DrawSlope(L"1", {{L"dbdflg1", L"3"}}));
  // Mode 4: the hydraulic gradient in per mille.
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"mwgradient", L"0.0025");
  EXPECT_EQ((Strings{L"2.5"}), DrawSlope(L"0", {{L"dbdflg1", L"4"}}));
  EXPECT_EQ((Strings{L"2.5"}), DrawSlope(L"1", {{L"dbdflg1", L"4"}}));
  // One span: one text over it.
  Row(w.trunkSpans[2], w.trunkSpans[2]);
  for (const wchar_t* mode : {L"0", L"1"}) {
    Band(4, {{L"dbddrawmode", mode}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    RemoveBelts(store);
    EXPECT_EQ((Strings{L"3.5"}), Texts(page));
    EXPECT_EQ((std::vector<double>{70}), TextXs(page));
  }
}

TEST_F(SlopeBandTest, CodeZeroNodesBreakTheSecondDrawersGroupsByTheirSettings) {
  ClearManholeCodes(store, w.web);
  EXPECT_EQ((Strings{L"2.0", L"2.0", L"3.5"}), DrawSlope(L"1", {}));
  EXPECT_EQ((Strings{L"2.0", L"3.5"}), DrawSlope(L"1", {{L"drawcodezeromholebeltline", L"0"}}));
  EXPECT_EQ((Strings{L"2.0", L"3.5"}), DrawSlope(L"0", {})) << "the plain drawer knows no code-zero rules";
}

TEST_F(SlopeBandTest, PressurePipesTakeTheFixedTextOnlyWhereTheirModeAllowsIt) {
  store.CreateSection(0, {CKeyValue(L"sekeyword", L"PP"), CKeyValue(L"seattib", L"1")});
  store.CreatePipe({CKeyValue(L"pename", L"P200"), CKeyValue(L"pedia", L"0.2"), CKeyValue(L"pethick", L"0.02"),
                    CKeyValue(L"pesectionkey", L"PP")});
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spsecrecname", L"P200");
  WriteAll(Format(), {{L"pressslantflg", L"1"}, {L"pressslanttx", L"pressure"}});
  const Attributes framed = {{L"dbdftext1", L"i="}};
  EXPECT_EQ((Strings{L"pressure"}), DrawSlope(L"0", framed)) << "one group: the gradients do not split it";
  EXPECT_EQ((Strings{L"pressure"}), DrawSlope(L"0", {{L"dbdftext1", L"i="}, {L"dbdflg1", L"1"}}));
  EXPECT_EQ((Strings{L"pressure"}), DrawSlope(L"1", framed));
  EXPECT_EQ((Strings{L"i=2.0"}), DrawSlope(L"1", {{L"dbdftext1", L"i="}, {L"dbdflg1", L"1"}}));
  EXPECT_EQ((Strings{L"i=0.0"}), DrawSlope(L"0", {{L"dbdftext1", L"i="}, {L"dbdflg1", L"4"}}));
}

TEST_F(SlopeBandTest, ARevisionDividingByZeroFailsTheBandWithItsMessage) {
  for (const wchar_t* mode : {L"0", L"1"}) {
    Band(4, {{L"dbddrawmode", mode}, {L"dbdflg6", L"1"}, {L"dbdflg7", L"3"}, {L"dbdrevision", L"0"}});
    BandPage page;
    EXPECT_FALSE(Draw(page));
    RemoveBelts(store);
    EXPECT_TRUE(Texts(page).empty());
  }
  EXPECT_EQ(2u, Messages(L"gradient of conduits"));
}

TEST_F(TextDrawerTest, ManholeNumbersTakeThePrefixPairOfNewOrExistingManholes) {
  const int32_t nodes[] = {static_cast<int32_t>(Span(0)->GetUpperNodeId()), static_cast<int32_t>(Span(1)->GetUpperNodeId()),
                           static_cast<int32_t>(Span(2)->GetUpperNodeId()), static_cast<int32_t>(Span(2)->GetLowerNodeId())};
  const wchar_t* types[] = {L"0", L"1", L"0", L"1"};
  for (size_t i = 0; i < 4; ++i)
    WriteAll(store.GetNodeObjectOriginal(nodes[i]),
             {{L"ndtype", types[i]}, {L"mholeno", i == 2 ? L"" : std::to_wstring(10 + i).c_str()},
              {L"manholecode", std::to_wstring(7 + i).c_str()}});
  Band(32, {{L"dbdftext1", L"N"}, {L"dbdatext1", L"n"}, {L"dbdftext2", L"E"}, {L"dbdatext2", L"e"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"N10n", L"E11e", L"Nn", L"E13e"}), Texts(page));
  // The information band with no template writes the codes.
  RemoveBelts(store);
  Band(47);
  BandPage info;
  ASSERT_TRUE(Draw(info));
  EXPECT_EQ((Strings{L"7", L"8", L"9", L"10"}), Texts(info));
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220}), TextXs(info));
}

TEST_F(TextDrawerTest, ManholeInformationTemplates) {
  const int32_t node = static_cast<int32_t>(Span(0)->GetUpperNodeId());
  WriteAll(store.GetNodeObjectOriginal(node), {{L"mholeno", L"12"}, {L"manholecode", L"55"},
                                               {L"ndstationno", L"No.3+4"}, {L"ndcommentf", L" spaced "}});
  struct Case {
    const wchar_t* templ;
    std::wstring expected;
  } const cases[] = {
      {L"word [m:mholeno] ([M:MHNAME])", L"word 12 ()"},
      {L"[M:MHCODE]/[M:STATIONNO]/[M:NCOMMENT]/[M:MHMAKER]", L"55/No.3+4/ spaced /"},
      {L"a [note] b", L"a [NOTE] b"},
      {L"x [M:MHOLENO] [M:MHNAME", L"x 12 [M:MHNAME"},  // an unclosed bracket: the rest as it stands
  };
  std::wstring text;
  for (const Case& c : cases) {
    EXPECT_EQ(1, dw::drawing::GetMholeInfoMacro(&store, node, c.templ, text));
    EXPECT_EQ(c.expected, text) << testing::PrintToString(std::wstring(c.templ));
  }
  store.CreateManHole({CKeyValue(L"mhcode", L"55"), CKeyValue(L"mhname", L"Type 1"), CKeyValue(L"mhmaker", L"Acme")});
  EXPECT_EQ(1, dw::drawing::GetMholeInfoMacro(&store, node, L"[M:MHNAME]/[M:mhmaker]", text));
  EXPECT_EQ(L"Type 1/Acme", text);
  EXPECT_EQ(0, dw::drawing::GetMholeInfoMacro(&store, 999999, L"[M:MHCODE]", text));
  EXPECT_TRUE(text.empty());
}

// A manhole whose text comes out empty still holds its place: the next manhole's text is pushed
// clear of the empty one at 100, not measured against the short text at 40 before it. The long
// third text (161 mm wide) stands 60 mm after the empty text, so it moves right; against the
// first text it would have had room at 160.
TEST_F(TextDrawerTest, AnEmptyManholeTextIsThePreviousTextOfTheNext) {
  const std::wstring texts[] = {L"1", L"", std::wstring(80, L'9'), L"2"};
  const struct {
    int type;
    const wchar_t* key;  // the node value the band writes
    Attributes band;
  } bands[] = {{32, L"mholeno", {}}, {47, L"ndcommentf", {{L"dbdftext1", L"[M:NCOMMENT]"}}}};
  for (const auto& b : bands) {
    SCOPED_TRACE(b.type);
    for (size_t i = 0; i < 4; ++i) WriteAll(Node(i), {{L"mholeno", L""}, {L"ndcommentf", L""}, {b.key, texts[i].c_str()}});
    RemoveBelts(store);
    Band(b.type, b.band);
    BandPage page;
    ASSERT_TRUE(Draw(page));
    // The empty text draws nothing; the three others stand in order.
    ASSERT_EQ((Strings{texts[0], texts[2], texts[3]}), Texts(page));
    const std::vector<double> xs = TextXs(page);
    EXPECT_DOUBLE_EQ(40, xs[0]);
    EXPECT_GT(xs[1], 180 - 1e-6) << "placed against the empty text at 100";
    EXPECT_GT(xs[2], xs[1] + 80) << "the last one clear of the long one";
  }
}

TEST_F(TextDrawerTest, SpanNumbersEachSpanAndAttributeRunsByStoredValue) {
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spno", i < 2 ? L"7" : L"");
  Band(43, {{L"dbdftext1", L"("}, {L"dbdatext1", L")"}});
  BandPage numbers;
  ASSERT_TRUE(Draw(numbers));
  EXPECT_EQ((Strings{L"(7)", L"(7)", L"()"}), Texts(numbers));
  EXPECT_EQ((std::vector<double>{70, 130, 190}), TextXs(numbers));
  RemoveBelts(store);
  const wchar_t* attributes[] = {L"1", L"2", L"0"};
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"spattrib", attributes[i]);
  Band(44);
  BandPage runs;
  ASSERT_TRUE(Draw(runs));
  EXPECT_EQ((Strings{L"Subsidized", L"Subsidized", L"Non-subsidized"}), Texts(runs));
  RemoveBelts(store);
  SpanKey(1, L"spattrib", L"1");
  Band(44, {{L"dbdftext1", L"S"}, {L"dbdatext1", L"H"}});
  BandPage joined;
  ASSERT_TRUE(Draw(joined));
  EXPECT_EQ((Strings{L"H", L"S"}), Texts(joined));
  EXPECT_EQ((std::vector<double>{100, 190}), TextXs(joined));
}

class RangeBandTest : public TextDrawerTest {
 protected:
  void Range(size_t span, const wchar_t* group, const wchar_t* start, const wchar_t* end, const wchar_t* text,
             const wchar_t* mode = L"0") {
    store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[span])),
                                   CKeyValue(L"dbttxnum", group), CKeyValue(L"dbtmode", mode),
                                   CKeyValue(L"dbtstdist", start), CKeyValue(L"dbtenddist", end),
                                   CKeyValue(L"dbttext", text)});
  }
  BandPage& DrawRanges(const wchar_t* groups) {
    Band(45, {{L"dbdkdgrnum", groups}});
    m_page = std::make_unique<BandPage>();
    EXPECT_TRUE(Draw(*m_page));
    return *m_page;
  }
  std::unique_ptr<BandPage> m_page;
};

TEST_F(RangeBandTest, JoiningRecordsOfOneTextFormOneRange) {
  FigureKeys(store, w.web, {{L"dfroutelenfig", L"2"}, {L"dfroutelenmode", L"0"}});
  Range(0, L"2", L"0", L"12.5", L"cut [M:DLTXSECTIONLENG] m");
  Range(0, L"2", L"12.5", L"40", L"cut [M:DLTXSECTIONLENG] m");  // cut at the span's end
  Range(1, L"2", L"0", L"6", L"cut [M:DLTXSECTIONLENG] m");    // and on across the node
  Range(1, L"2", L"7", L"29", L"x");
  Range(2, L"2", L"0", L"23.456", L"L=[M:DLTXSECTIONLENG] [M:DLTXSECTIONLENG]");
  Range(2, L"4", L"0", L"30", L"group 4");
  Range(2, L"2", L"25", L"29", L"not drawn", L"11");
  const BandPage& page = DrawRanges(L"2;4");
  EXPECT_EQ((Strings{L"cut 36.00 m", L"x", L"L=23.46 [M:DLTXSECTIONLENG]"}), Texts(page));
  const std::vector<double> xs = TextXs(page);
  ASSERT_EQ(3u, xs.size());
  EXPECT_NEAR(76, xs[0], 1e-9);
  EXPECT_NEAR(136, xs[1], 1e-9);
  EXPECT_NEAR(183.456, xs[2], 1e-9);
}

TEST_F(RangeBandTest, TheLengthsDigitsAreTheRowsWebsOrTheBands) {
  // The fixture's own group-1 records ("Open cut" from 0, "Jacking" on the next span) frame ours.
  Range(0, L"1", L"0", L"23.456", L"[M:DLTXSECTIONLENG]");
  FigureKeys(store, w.web, {{L"dfroutelenfig", L"1"}, {L"dfroutelenmode", L"1"}});
  EXPECT_EQ((Strings{L"Open cut", L"23.4", L"Jacking"}), Texts(DrawRanges(L"1")));
  RemoveBelts(store);
  Band(45, {{L"dbdkdgrnum", L"1"}, {L"dbddtfigflg", L"1"}, {L"dbddtfig", L"3"}, {L"dbddtfigmode", L"0"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"Open cut", L"23.456", L"Jacking"}), Texts(page));
}

// The viewer's pages name the range's length "[M:KUKANLENG]": only there it is the length, and
// only the first of the text is replaced, as for the section length.
TEST_F(RangeBandTest, TheViewersPagesMeasureTheIntervalLength) {
  FigureKeys(store, w.web, {{L"dfroutelenfig", L"2"}, {L"dfroutelenmode", L"0"}});
  Range(2, L"2", L"0", L"23.456", L"L=[M:KUKANLENG] [M:KUKANLENG]");
  EXPECT_EQ((Strings{L"L=[M:KUKANLENG] [M:KUKANLENG]"}), Texts(DrawRanges(L"2")));
  RemoveBelts(store);
  Band(45, {{L"dbdkdgrnum", L"2"}});
  BandPage viewer;
  viewer.set_vdrainout();
  ASSERT_TRUE(Draw(viewer));
  EXPECT_EQ((Strings{L"L=23.46 [M:DLTXSECTIONLENG]"}), Texts(viewer));
}

class TimberBandTest : public TextDrawerTest {
 protected:
  static int AsDrawer(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
    return dw::drawing::DrawBeltTimber(page, band, index, offset);
  }
  void SetUp() override {
    TextDrawerTest::SetUp();
    // No band type reaches the timbering drawer: the test lends it one for its duration.
    m_old = dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 45, &AsDrawer);
    FigureKeys(store, w.web, {{L"dfroutelenfig", L"1"}, {L"dfroutelenmode", L"0"}});
    store.CreateTimber({CKeyValue(L"tbnum", L"5"), CKeyValue(L"tbname", L"Sheet piles [M:DLTXSECTIONLENG] m")});
    store.CreateTimber({CKeyValue(L"tbnum", L"7"), CKeyValue(L"tbname", L"Boxes")});
  }
  void TearDown() override {
    dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 45, m_old);
    TextDrawerTest::TearDown();
  }
  void Timber(size_t span, const wchar_t* number, const wchar_t* distance, const wchar_t* type = L"3") {
    store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[span])),
                                   CKeyValue(L"dbttype", type), CKeyValue(L"dbttxnum", number),
                                   CKeyValue(L"dbtdist", distance)});
  }
  dw::drawing::BeltDrawer m_old = nullptr;
};

TEST_F(TimberBandTest, IntervalsRunFromOneNumberToTheNext) {
  {
    Band(45, {{L"dbddtmline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_TRUE(Texts(page).empty()) << "no timbering texts: lines only";
    EXPECT_EQ((std::vector<double>{40, 220}), Distinct(LineXs(page, 14, false)));
    RemoveBelts(store);
  }
  Timber(0, L"5", L"10");
  Timber(1, L"5", L"0", L"13");
  Timber(1, L"9", L"5", L"4");  // another type of band text
  Timber(2, L"7", L"10");         // at 160 + 20: the first interval is 120 mm, 60 m
  Band(45);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"Sheet piles 60.0 m", L"Boxes"}), Texts(page));
  EXPECT_EQ((std::vector<double>{120, 200}), TextXs(page));
}

TEST_F(TimberBandTest, TheLengthTakesTheRowsFigures) {
  Timber(0, L"5", L"0");
  Timber(2, L"0", L"0");  // number 0 closes the interval and draws nothing itself
  Band(45, {{L"dbddtfigflg", L"1"}, {L"dbddtfig", L"3"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((Strings{L"Sheet piles 60.0 m"}), Texts(page)) << "120 mm at 1:500, one digit";
}

// The construction-item drawers, each lent band type 45 in turn: one walk over the band texts of
// their own kind (a timbering text in the way changes nothing), named from their own catalogue.
class ConstructionBandTest : public TextDrawerTest {
 protected:
  struct Kind {
    const char* name;
    dw::drawing::BeltDrawer drawer;
    int type;  // the first "dbttype"; the second is 10 more
  };
  template <int (*Draw)(CProfileDrawPage&, const CDrawbeltdat&, int, double)>
  static int As(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
    return Draw(page, band, index, offset);
  }
  void SetUp() override {
    TextDrawerTest::SetUp();
    m_old = dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 45, nullptr);
    FigureKeys(store, w.web, {{L"dfroutelenfig", L"1"}, {L"dfroutelenmode", L"0"}});
    // Each catalogue names its items after itself, so that a drawer reading another's shows.
    const wchar_t* placeholder = L" [M:DLTXSECTIONLENG] m / [M:DLTXSECTIONLENG]";
    for (const auto& [number, name] : {std::pair{L"3", L"A"}, {L"5", L"B"}, {L"7", L"C"}}) {
      const std::wstring suffix = std::wstring(name) + (number == std::wstring(L"7") ? placeholder : L"");
      store.CreateExecution({CKeyValue(L"ecnum", number), CKeyValue(L"ecname", L"Method " + suffix)});
      store.CreateRetain({CKeyValue(L"ernum", number), CKeyValue(L"ername", L"Wall " + suffix)});
      store.CreateFoundation({CKeyValue(L"fdnum", number), CKeyValue(L"fdname", L"Base " + suffix)});
      store.CreateTimber({CKeyValue(L"tbnum", number), CKeyValue(L"tbname", L"Timber " + suffix)});
    }
  }
  void TearDown() override {
    dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 45, m_old);
    TextDrawerTest::TearDown();
  }
  void Text(size_t span, int type, const wchar_t* number, const wchar_t* distance) {
    store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[span])),
                                   CKeyValue(L"dbttype", std::to_wstring(type)), CKeyValue(L"dbttxnum", number),
                                   CKeyValue(L"dbtdist", distance)});
  }
  void ClearTexts() {
    dw::IdList ids;
    store.GetDrawbelttxIdList(w.web, ids);
    for (int32_t id : ids) store.DeleteDrawbelttxObject(id);
  }
  dw::drawing::BeltDrawer m_old = nullptr;
};

TEST_F(ConstructionBandTest, RunsOfEqualNumbersNamedFromTheirOwnCatalogue) {
  const Kind kinds[] = {
      {"execution", &As<dw::drawing::DrawBeltExecution>, 1},
      {"retaining wall", &As<dw::drawing::DrawBeltRetain>, 2},
      {"foundation", &As<dw::drawing::DrawBeltFoundation>, 4},
  };
  // The fixture's spans are 60 mm, 30 m each, from x 40: 1 m is 2 mm.
  struct Case {
    const char* what;
    std::vector<std::tuple<size_t, int, const wchar_t*, const wchar_t*>> texts;  // span, type+, number, m
    std::vector<std::wstring> names;  // the item words after the kind's own word
    std::vector<double> xs;
    std::vector<double> lines;
  } const cases[] = {
      {"3, 3, 5 at 0, 10 and 25 m: two runs",
       {{0, 0, L"3", L"0"}, {0, 10, L"3", L"10"}, {0, 0, L"5", L"25"}},
       {L"A", L"B"},
       {65, 155},
       {40, 90, 220}},
      {"a run of 0 is not written but ends the run before it; the number changes on span 1",
       {{0, 0, L"3", L"0"}, {0, 0, L"0", L"10"}, {1, 10, L"5", L"0"}},
       {L"A", L"B"},
       {50, 160},
       {40, 60, 100, 220}},
      {"the length replaces the first placeholder only",
       {{0, 0, L"7", L"0"}, {0, 0, L"0", L"12.5"}},
       {L"C 12.5 m / [M:DLTXSECTIONLENG]"},
       {52.5},
       {40, 65, 220}},
      {"a number without a catalogue item: its lines, no text",
       {{0, 0, L"9", L"0"}, {1, 0, L"3", L"5"}},
       {L"A"},
       {165},
       {40, 100, 110, 220}},
      {"no texts of the kind: the row's two end lines", {}, {}, {}, {40, 220}},
  };
  for (const Kind& kind : kinds) {
    dw::drawing::RegisterBeltDrawer(dw::drawing::BeltTable::First, 45, kind.drawer);
    const std::wstring word = kind.type == 1 ? L"Method " : kind.type == 2 ? L"Wall " : L"Base ";
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << kind.name << ": " << c.what);
      ClearTexts();
      for (const auto& [span, plus, number, distance] : c.texts) Text(span, kind.type + plus, number, distance);
      // Timbering texts between them belong to another band.
      Text(0, 3, L"5", L"5");
      Text(1, 13, L"7", L"20");
      Band(45, {{L"dbddtmline", L"1"}});
      BandPage page;
      ASSERT_TRUE(Draw(page));
      RemoveBelts(store);
      Strings expected;
      for (const std::wstring& name : c.names) expected.push_back(word + name);
      EXPECT_EQ(expected, Texts(page));
      EXPECT_EQ(c.xs, TextXs(page));
      std::vector<double> lines = LineXs(page, 14, false);
      std::sort(lines.begin(), lines.end());
      EXPECT_EQ(c.lines, Distinct(lines));
    }
  }
}

}  // namespace
