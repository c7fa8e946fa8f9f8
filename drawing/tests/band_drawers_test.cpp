// The band-run frame through its simplest drawers (the vacuum bands): value texts, text
// placement, pens and line flags, rows against the flow, a format that would give infinite
// coordinates; then the vacuum bands themselves, the extra node-value band and the reader of the
// extra drawing data file it draws from.
#include <gtest/gtest.h>

#include <filesystem>

#include "band_drawer_fixture.h"
#include "records/kinds/record_classes.h"
#include "test_support/scratch_folder.h"

using namespace dw::drawing::test;

namespace {

using DrawerFrameTest = DrawerFixtureTest;

TEST_F(DrawerFrameTest, ValueTextsRoundThenReviseThenFrame) {
  struct Case {
    double value;
    const wchar_t *digits, *mode;
    const wchar_t *revise, *operation, *operand, *reviseMode;
    const wchar_t *prefix, *suffix;
    std::wstring expected;
  } const cases[] = {
      {2.345, L"2", L"0", L"0", L"0", L"0", L"0", L"", L"", L"2.35"},
      {2.3449, L"2", L"0", L"0", L"0", L"0", L"0", L"", L"", L"2.34"},
      {-1.5, L"0", L"1", L"0", L"0", L"0", L"0", L"", L"", L"-2"},
      {1.25, L"1", L"2", L"0", L"0", L"0", L"0", L"", L"", L"1.3"},
      {1.25, L"1", L"3", L"0", L"0", L"0", L"0", L"", L"", L"1.2"},  // mode 3 leaves 1.25; printf rounds it
      // 1.25 cut to 1.2, times 1.06 is 1.272, re-rounded by "dbdflg8": up 1.3, cut 1.2.
      {1.25, L"1", L"1", L"1", L"2", L"1.06", L"2", L"", L"", L"1.3"},
      {1.25, L"1", L"1", L"1", L"2", L"1.06", L"1", L"", L"", L"1.2"},
      {1.25, L"1", L"1", L"0", L"2", L"1.06", L"2", L"", L"", L"1.2"},  // "dbdflg6" 0: no revision
      {0.5, L"2", L"0", L"1", L"1", L"0.25", L"0", L"H=", L"m", L"H=0.25m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " digits " << c.digits << " mode " << c.mode);
    RemoveBelts(store);
    Row(w.trunkSpans[0], w.trunkSpans[0]);
    SpanKey(0, L"sphs", dw::FormatW(L"%.10g", c.value));
    Band(35, {{L"dbddtfigflg", L"1"}, {L"dbddtfig", c.digits}, {L"dbddtfigmode", c.mode}, {L"dbdflg6", c.revise},
              {L"dbdflg7", c.operation}, {L"dbdrevision", c.operand}, {L"dbdflg8", c.reviseMode},
              {L"dbdftext1", c.prefix}, {L"dbdatext1", c.suffix}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ(std::vector<std::wstring>{c.expected}, Texts(page));
  }
}

TEST_F(DrawerFrameTest, TextsMoveOffTheRowsPreviousTextOnlyWhenTheyWouldOverlap) {
  // Lift texts "1.000" are 11 wide: two at manholes closer than 11 mm touch; the row's first
  // text stays on its manhole. The first span's length sets the distance (1:500).
  struct Case {
    const wchar_t* dir;
    const wchar_t* length;
    std::vector<double> xs;
  } const cases[] = {
      {L"0", L"5", {40, 51}},      // 10 mm apart: moved to 51
      {L"0", L"5.5", {40, 51}},    // 11 mm: half-widths sum exactly to the distance, touching
      {L"0", L"6", {40, 52}},      // 12 mm: stays
      {L"1", L"5", {220, 209}},    // against the flow: from the row's end toward smaller x
      {L"1", L"6", {220, 208}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dir " << c.dir << " length " << c.length);
    RemoveBelts(store);
    SpanKey(0, L"splength", c.length);
    for (size_t i = 0; i < 2; ++i) SpanKey(i, L"splifthi", L"1");
    // Drawn against the flow the walk starts at the row's last span id.
    if (std::wstring(c.dir) == L"1") Row(w.trunkSpans[1], w.trunkSpans[0], c.dir);
    else Row(w.trunkSpans[0], w.trunkSpans[1], c.dir);
    Band(33);
    BandPage page;
    ASSERT_TRUE(Draw(page));
    const std::vector<double> xs = TextXs(page);
    ASSERT_EQ(c.xs.size(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(c.xs[i], xs[i], 1e-9) << i;
  }
}

TEST_F(DrawerFrameTest, PensAndLineFlags) {
  const Attributes lines = {{L"dbddtmline", L"1"}, {L"dbddtumline", L"1"}, {L"dbddtugline", L"1"}};
  {
    SCOPED_TRACE("a missing text pen: one report per call, texts with pen number 1; none when checking");
    store.DeleteDrawpendatObject(dw::ObjectIdOf(*PenOf(28)));
    Band(33, lines);
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ(1u, Messages(L"(#28)"));
    EXPECT_EQ(3u, Texts(page).size());
    BandPage checking;
    ASSERT_TRUE(Draw(checking, true));
    EXPECT_EQ(1u, Messages(L"(#28)"));
    EXPECT_EQ(3u, Texts(checking).size());
  }
  {
    SCOPED_TRACE("the first band (index 0) has no inter-item lines; the second has them");
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ((std::vector<double>{40, 100, 160}), Distinct(LineXs(page, 14, false)));
    EXPECT_TRUE(LineXs(page, 14, true).empty());
    EXPECT_TRUE(LineXs(page, 40, true).empty());
    Band(49, {{L"dbddathi", L"4"}});  // drawn first and lowest: the lift band gets index 1
    BandPage second;
    ASSERT_TRUE(Draw(second));
    // Its base is 10 + 4 + its own gap 2.
    EXPECT_EQ((std::vector<double>{40, 100, 160}), LineXs(second, 14, true, 16));
    // The three change points of the row's spans (the fixture has every pen on).
    EXPECT_EQ(3u, LineXs(second, 40, true, 16).size());
  }
  {
    SCOPED_TRACE("a manhole pen of number 0: no manhole lines, texts still written");
    PenOf(14)->WriteSubAttribute(L"dpdpen", L"0");
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_TRUE(BandLinesOfPen(page, 14).empty());
    EXPECT_EQ(3u, Texts(page).size());
  }
}

TEST_F(DrawerFrameTest, APageWithoutRowsDrawsNothingAndSucceeds) {
  const CDrawbeltdat* band = Band(33, {{L"dbddtmline", L"1"}});
  BandPage page(&store);  // not building: no layout rows
  using dw::drawing::BeltTable;
  for (BeltTable table : {BeltTable::First, BeltTable::Second}) {
    for (int type : {0, 5, 14, 15, 16, 17, 18, 22, 23, 26, 33, 34, 35, 36, 37, 38, 39, 40, 41, 46}) {
      const dw::drawing::BeltDrawer drawer = dw::drawing::FindBeltDrawer(table, type);
      ASSERT_NE(nullptr, drawer) << type;
      EXPECT_EQ(1, drawer(page, type, *band, 0, 0)) << type;
    }
  }
  EXPECT_NE(dw::drawing::FindBeltDrawer(BeltTable::First, 0), dw::drawing::FindBeltDrawer(BeltTable::Second, 0))
      << "the blank band has a second drawer of its own";
  EXPECT_EQ(0, page.GetEntSize());
}

TEST_F(DrawerFrameTest, NonFiniteScalesAndRevisionsFailTheBandBeforeItDraws) {
  struct Case {
    const char* what;
    const wchar_t *scale, *operation, *operand;
  } const cases[] = {
      {"a zero x scale", L"0", L"0", L"0"},
      {"a division revision by zero", L"500", L"3", L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveBelts(store);
    pane.shownTexts.clear();
    Format()->WriteSubAttribute(L"dfdxacale", c.scale);
    Band(35, {{L"dbdflg6", L"1"}, {L"dbdflg7", c.operation}, {L"dbdrevision", c.operand}});
    BandPage page;
    EXPECT_FALSE(Draw(page));
    EXPECT_TRUE(Texts(page).empty());
    EXPECT_EQ(1u, Messages(L"static lift loss"));
  }
  {
    SCOPED_TRACE("a revision that overflows");
    RemoveBelts(store);
    pane.shownTexts.clear();
    Format()->WriteSubAttribute(L"dfdxacale", L"500");
    SpanKey(0, L"splifthi", L"1");
    SpanKey(1, L"splifthi", L"1e300");
    Band(33, {{L"dbdflg6", L"1"}, {L"dbdflg7", L"2"}, {L"dbdrevision", L"1e10"}});
    BandPage page;
    EXPECT_FALSE(Draw(page));
    EXPECT_EQ(std::vector<std::wstring>{L"10000000000.000"}, Texts(page)) << "the text before the bad value stays";
    EXPECT_EQ(1u, Messages(L"lift height"));
  }
}

using VacuumBandTest = DrawerFixtureTest;

TEST_F(VacuumBandTest, LiftAtManholesAndLossesInTheMiddleOfTheirSpans) {
  for (size_t i = 0; i < 3; ++i) {
    SpanKey(i, L"splifthi", std::to_wstring(1.5 + static_cast<double>(i)));
    SpanKey(i, L"sphd", std::to_wstring(0.25 * static_cast<double>(i + 1)));
  }
  {
    Band(33, {{L"dbddtmline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ((std::vector<std::wstring>{L"1.500", L"2.500", L"3.500"}), Texts(page));
    EXPECT_EQ((std::vector<double>{40, 100, 160}), TextXs(page)) << "nothing at the fourth manhole";
    EXPECT_EQ((std::vector<double>{40, 100, 160}), Distinct(LineXs(page, 14, false)));
  }
  {
    RemoveBelts(store);
    Band(37, {{L"dbddtmline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ((std::vector<std::wstring>{L"0.250", L"0.500", L"0.750"}), Texts(page));
    EXPECT_EQ((std::vector<double>{70, 130, 190}), TextXs(page));
    // Each span draws the lines at both its ends, the inner manholes twice; the page keeps one
    // of two equal lines.
    EXPECT_EQ((std::vector<double>{40, 100, 160, 220}), LineXs(page, 14, false));
  }
}

TEST_F(VacuumBandTest, FrictionRateAndTheBandsOwnFigures) {
  SpanKey(0, L"sphf", L"0.25");
  SpanKey(0, L"splength", L"50");
  SpanKey(1, L"sphf", L"0.25");
  SpanKey(1, L"splength", L"0");
  SpanKey(2, L"sphf", L"0.3333");
  SpanKey(2, L"splength", L"10");
  Band(34);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((std::vector<std::wstring>{L"0.500", L"0.000", L"3.333"}), Texts(page));
  RemoveBelts(store);
  for (size_t i = 0; i < 3; ++i) SpanKey(i, L"sphfdt", L"1.2389");
  Band(41, {{L"dbddtfigflg", L"1"}, {L"dbddtfig", L"2"}, {L"dbddtfigmode", L"1"}});
  BandPage cut;
  ASSERT_TRUE(Draw(cut));
  EXPECT_EQ((std::vector<std::wstring>(3, L"1.23")), Texts(cut));
}

// The extra drawing data file of the project.
class ExtraValueBandTest : public DrawerFixtureTest {
 protected:
  void File(const std::string& text) {
    const std::filesystem::path path = dw::test::ScratchFolder(DW_TEST_OUT) / "extra.csv";
    dw::test::WriteWholeFile(path, text);
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"drawexp", path.wstring());
  }
};

TEST_F(ExtraValueBandTest, ValuesOfTheFileAtTheirNodes) {
  const Attributes lines = {{L"dbddtmline", L"1"}};
  {
    SCOPED_TRACE("no file: lines only");
    Band(46, {{L"dbddtmline", L"1"}, {L"dbddtugline", L"1"}});
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_TRUE(Texts(page).empty());
  }
  RemoveBelts(store);
  SpanKey(1, L"spno", L"12A");
  File("2,Sanitary,1,1,0,1.25\r\n"
       "2,Sanitary,1,1,0,9.99\r\n"        // the same span and end: the first line wins
       "2,Sanitary,1,12,0,2.04\r\n"       // span "12A" reads as 12
       "2,Sanitary,1,3,2,7.77\r\n"        // position 2 is never asked for
       "2,Sanitary,1,3,1,4.44\r\n"        // the row's last lower node
       "2,Sanitary,1-1,1,0,5.55\r\n");    // another route
  for (const auto& [mode, expected] :
       {std::pair{L"0", std::vector<std::wstring>{L"1.3", L"2.0", L"4.4"}},
        std::pair{L"1", std::vector<std::wstring>{L"1.2", L"2.0", L"4.4"}}}) {
    RemoveBelts(store);
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    store.GetDrawfigObjectOriginal([&] {
      dw::IdList ids;
      store.GetDrawfigIdList(w.web, ids);
      return ids.front();
    }())->WriteSubAttribute(L"dfwdepthmode", mode);
    Band(46, lines);
    BandPage page;
    ASSERT_TRUE(Draw(page));
    EXPECT_EQ(expected, Texts(page));
    EXPECT_EQ((std::vector<double>{40, 100, 220}), TextXs(page));
  }
}

TEST_F(ExtraValueBandTest, AHostileFileKeepsOnlyWellFormedNodeValues) {
  std::string text = "2,Sanitary,1,1,0,1.5\n";
  text += "2x,Sanitary,1,1,0,1\n";            // kind not "2"
  text += "2,Sanitary,1,abc,0,1\n";           // span number does not parse
  text += "2,Sanitary,1,1,zero,1\n";          // position does not parse
  text += "2,Sanitary,1,1,0,1.5kg\n";         // value does not parse wholly
  text += "2,Sanitary,1,1,0,1e999\n";         // not finite
  text += "2,Sanitary,1,1,0\n";               // five fields
  text += "2,Sanitary,1,1,0,1,extra\n";       // seven fields
  text += "2,Sanitary,1,99999999999,0,1\n";   // out of range
  text += "2,Sanitary,1," + std::string(5000, '7') + ",0,1\n";  // too long a line
  text += " 2 ,Sanitary,1, 2 ,1, 3.5 \n";     // blanks around fields are fine
  File(text);
  Band(46);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  const std::vector<tagEXDRAWOBIDAT>& records = page.GetExDrawObis();
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ(1, records[0].spanNo);
  EXPECT_DOUBLE_EQ(1.5, records[0].value0);
  EXPECT_EQ(2, records[1].spanNo);
  EXPECT_EQ(1, records[1].endSelector);
  EXPECT_DOUBLE_EQ(3.5, records[1].value1);
}

}  // namespace
