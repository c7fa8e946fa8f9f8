// Section-record, route-number, manhole-number and slope texts: the two lines of a route number
// about its centre, the frame with and without its separator, double frames of main and branch
// routes, the dimension line that needs room for the frame and both arrowheads, manhole numbers
// as fractions, the slope cell drawn from either end, and the parts of a section-record text.
#include <gtest/gtest.h>

#include <cmath>

#include "band_test_support.h"
#include "body_test_support.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/secinfo_dat.h"

using namespace dw::drawing::test;

namespace {

// Each test draws one text or frame on a small page and reads the resulting entities back by type,
// comparing texts, positions and pens with values worked out by hand. Some drawing calls fill an
// array handed to them and are read through EntsOf; the others add to the page itself and are read
// through PageEntsOf. Both helpers keep the order of placement, and the tests index into it, so
// that order is part of what is checked. The pointers are borrowed: they last only until the array
// is cleared or the page emptied. RouteTextTest fixes the text measure and arrowhead size, and
// SecRecTextTest adds a section's texts and part order on top of it.
template <class T>
std::vector<const T*> EntsOf(const CProfileDrawPage::EntArray& out) {
  std::vector<const T*> found;
  for (const auto& e : out)
    if (auto* t = dynamic_cast<const T*>(e.get())) found.push_back(t);
  return found;
}

// The counterpart of EntsOf for calls that add to the page. The page owns the entities, so fetch
// the list again after each RemoveAllEnt.
template <class T>
std::vector<const T*> PageEntsOf(const CProfileDrawPage& page) {
  std::vector<const T*> found;
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* t = dynamic_cast<const T*>(page.GetEntDat(i))) found.push_back(t);
  return found;
}

// Size and line pitch are the two values the expected positions are computed from; with 2.5 and
// 3.5 the pitch leaves a gap of 1 between lines.
CProfileFontDat RouteFont(double size, double pitch) {
  CProfileFontDat font;
  font.SetDftsize(size);
  font.SetDftlgap(pitch);
  return font;
}

class RouteTextTest : public BodyPageTest {
 protected:
  void SetUp() override {
    Bind(w.group);
    // The expected widths below count 2 per character, so they rest on this measure and not on a
    // real font.
    page.SetTextMeasure(&FixedBandMetric);
    // Arrowheads 2 long and 0.5 to each side: the dimension line test derives its least span and
    // its stroke ends from these two.
    SetFormat(L"beltarwleng", L"2");
    SetFormat(L"beltarwwid", L"0.5");
  }
};

TEST_F(RouteTextTest, TwoLinesStandEitherSideOfTheCentreAndASingleLineDropsTheSeparator) {
  const CCustomRoutenumDivider divider;
  CProfileDrawPage::EntArray out;
  // Division type 2: at the first "-", which is dropped.
  ASSERT_TRUE(page.DrawRouteNum(100, 50, L"12-3", 0, 4, 10, 8, 0.5, false, false, 2, divider, RouteFont(2.5, 3.5), 0,
                                1, 28, 1, 10, out));
  auto texts = EntsOf<CProfileEntText>(out);
  ASSERT_EQ(2u, texts.size());
  // The lower line is placed first, so index 0 holds the part after the "-".
  EXPECT_EQ(L"3", texts[0]->GetText());
  EXPECT_NEAR(46.5, texts[0]->GetInsPosY(), 1e-9);
  EXPECT_EQ(L"12", texts[1]->GetText());
  EXPECT_NEAR(51.0, texts[1]->GetInsPosY(), 1e-9);
  EXPECT_NEAR(100, texts[1]->GetInsPosX(), 1e-9);
  EXPECT_EQ(1u, EntsOf<CProfileEntRectangle>(out).size());
  const auto separators = EntsOf<CProfileEntLine>(out);
  ASSERT_EQ(1u, separators.size());
  EXPECT_NEAR(50, separators[0]->GetStPosY(), 1e-9);

  // Clearing also ends the entities that texts points at, which is why the list is fetched anew
  // after the next call.
  out.clear();
  ASSERT_TRUE(page.DrawRouteNum(100, 50, L"123", 0, 4, 10, 8, 0.5, false, false, 2, divider, RouteFont(2.5, 3.5), 0,
                                1, 28, 1, 10, out));
  texts = EntsOf<CProfileEntText>(out);
  ASSERT_EQ(1u, texts.size());
  EXPECT_NEAR(50 - 1.25, texts[0]->GetInsPosY(), 1e-9) << "one line centred on the point";
  EXPECT_EQ(1u, EntsOf<CProfileEntRectangle>(out).size());
  EXPECT_TRUE(EntsOf<CProfileEntLine>(out).empty()) << "a plain rectangle without separator";

  out.clear();
  // Turned by 90 degrees the second line moves along +x.
  page.DrawRouteNum(100, 50, L"12-3", 0, 0, 10, 8, 0.5, false, false, 2, divider, RouteFont(2.5, 3.5), 90, 1, 28, 1,
                    10, out);
  // A turn by 90 degrees maps an offset of (0, -3.5) to (3.5, 0) and (0, 1) to (-1, 0), hence
  // 103.5 and 99 about the centre x of 100.
  texts = EntsOf<CProfileEntText>(out);
  ASSERT_EQ(2u, texts.size());
  EXPECT_NEAR(103.5, texts[0]->GetInsPosX(), 1e-9);
  EXPECT_NEAR(99.0, texts[1]->GetInsPosX(), 1e-9);
}

TEST_F(RouteTextTest, DoubleFramesFollowTheRouteClassAndPenZeroSwitchesAPartOff) {
  CBeltDat band;
  band.DataFontDat = RouteFont(2.5, 3.5);
  band.dbddathi = 10;
  // With this type the frame consists of arcs, so the arc count tells a double frame from a single
  // one. The next two values double the frame of class 0 and leave that of class 1 single.
  band.dbdrttype = 1;
  band.dbdrtwline = 1;
  band.dbdrtwlineeda = 0;
  const struct {
    int branch, drawText, drawFrame;
    size_t texts, arcs;
  } cases[] = {{0, 1, 1, 1, 2}, {1, 1, 1, 1, 1}, {0, 0, 1, 0, 2}, {1, 1, 0, 1, 0}};
  // The four cases change one thing at a time: class 0 has two arcs and class 1 has one; without
  // the text both arcs remain, and without the frame the text remains.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "branch " << c.branch << " text " << c.drawText << " frame " << c.drawFrame);
    CProfileDrawPage::EntArray out;
    page.DrawRouteNum(&band, 0, 40, 0, 20, 0, L"7", c.branch, c.drawText, 28, 0, 0, 14, c.drawFrame, 10, out);
    EXPECT_EQ(c.texts, EntsOf<CProfileEntText>(out).size());
    EXPECT_EQ(c.arcs, EntsOf<CProfileEntArc>(out).size());
  }
}

TEST_F(RouteTextTest, TheDimensionLineNeedsRoomForTheFrameAndBothArrowheads) {
  CDrawRouteParam param;
  param.SetFrameWidth(8);
  param.SetFrameHeight(6);
  param.SetRouteNumType(0);
  param.SetItemHeight(10);
  param.SetDrawCentLineFlg(true);
  param.SetDrawArwFlg(true);
  param.SetDrawFontDat(RouteFont(2.5, 3.5));
  CProfileDrawPage::EntArray out;
  // Draws into the shared array and returns only the lines of pen 25, which leaves out the frame
  // and the manhole lines. The text goes to x1 + 1, well off the middle, so that a break made
  // around the text would show. The result points into out and is void after the next call.
  auto arrowLines = [&](double x1, double x2, int continuous, int lines) {
    out.clear();
    page.DrawRouteNum(param, x2, x1, 20, x1 + 1, continuous, L"7", 0, 1, 28, lines, lines, 14, 1, 10, out);
    std::vector<const CProfileEntLine*> result;
    for (const CProfileEntLine* line : EntsOf<CProfileEntLine>(out))
      if (line->GetDpdtype() == 25) result.push_back(line);
    return result;
  };
  // A span of 12 is exactly the frame's 8 plus two arrowheads of 2, so the limit itself still gets
  // its line.
  const auto broken = arrowLines(100, 112, 0, 0);
  ASSERT_EQ(6u, broken.size()) << "two halves and four arrowhead strokes";
  // Broken around the middle of the span (106 +- 4), not around the text at 101; at the row's middle.
  EXPECT_NEAR(102, broken[0]->GetEndPosX(), 1e-9);
  EXPECT_NEAR(110, broken[1]->GetStPosX(), 1e-9);
  // The row starts at 20 and is 10 high, so its middle is 25.
  EXPECT_NEAR(25, broken[0]->GetStPosY(), 1e-9);
  // An arrowhead stroke runs from the tip at 100 over its length of 2 to 102 and ends 0.5 off the
  // line.
  EXPECT_NEAR(102, broken[2]->GetEndPosX(), 1e-9);
  EXPECT_NEAR(25.5, broken[2]->GetEndPosY(), 1e-9);
  // Taken before the next call empties the array; it counts every entity, not only those of pen
  // 25.
  const size_t count = out.size();
  EXPECT_TRUE(arrowLines(100, 111.9, 0, 0).empty()) << "11.9 < 8 + 2 * 2";
  // The unbroken line replaces the two halves, and the four arrowhead strokes stay: 1 + 4 = 5.
  EXPECT_EQ(5u, arrowLines(100, 112, 1, 0).size()) << "continuous: one line";
  // The manhole lines are not of pen 25, so the returned list cannot show them and the size of out
  // is compared instead.
  arrowLines(100, 112, 0, 1);
  EXPECT_EQ(count + 2, out.size()) << "the lines at both manholes";
  SetPen(25, L"0");
  // The span of 40 leaves ample room, so only the pen can be what suppresses the line.
  EXPECT_TRUE(arrowLines(100, 140, 0, 0).empty()) << "arrow pen 0";
}

TEST_F(RouteTextTest, ManholeNumbersAsFractions) {
  const CProfileFontDat font = RouteFont(2.5, 3.5);
  // Modes 1 and 2 put the part before the "-" on top, modes 3 and 4 the part after it. Modes 1 and
  // 3 keep the "-" in front of the lower part, modes 2 and 4 drop it. Mode 0, or a text without
  // "-", stays in one piece.
  const struct {
    int mode;
    const wchar_t* text;
    std::vector<std::wstring> lowerUpper;  // lower part first, as placed
  } cases[] = {{1, L"12-3", {L"-3", L"12"}}, {3, L"12-3", {L"-12", L"3"}}, {2, L"12-3", {L"3", L"12"}},
               {4, L"12-3", {L"12", L"3"}},  {0, L"12-3", {L"12-3"}},      {2, L"123", {L"123"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << testing::PrintToString(c.text));
    // DrawMholeNum adds to the page, so the entities of the previous case must go before the
    // counts are taken.
    page.RemoveAllEnt();
    ASSERT_TRUE(page.DrawMholeNum(10, 20, c.text, c.mode, font, 0, 1, 28));
    const auto texts = PageEntsOf<CProfileEntText>(page);
    ASSERT_EQ(c.lowerUpper.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(c.lowerUpper[i], texts[i]->GetText());
    const auto bars = PageEntsOf<CProfileEntLine>(page);
    if (texts.size() == 1) {
      EXPECT_TRUE(bars.empty());
      // An undivided number stands on the given y itself; it is not centred on the point as a
      // single route number is.
      EXPECT_NEAR(20, texts[0]->GetInsPosY(), 1e-9);
      continue;
    }
    // Upper part 2 pitches less a size above, the bar one pitch up, as wide as the wider part
    // (2 per character), the narrower part centred on it.
    const double wa = 2.0 * texts[1]->GetText().size(), wb = 2.0 * texts[0]->GetText().size();
    // 20 + 2 * 3.5 - 2.5 = 24.5 for the upper part and 20 + 3.5 = 23.5 for the bar. In mode 3 the
    // lower "-12" is 6 wide and the upper "3" is 2, so the upper part starts at 10 + (6 - 2) / 2 =
    // 12 and the bar is 6 long.
    EXPECT_NEAR(24.5, texts[1]->GetInsPosY(), 1e-9);
    EXPECT_NEAR(10 + std::max(0.0, (wb - wa) / 2), texts[1]->GetInsPosX(), 1e-9);
    EXPECT_NEAR(10 + std::max(0.0, (wa - wb) / 2), texts[0]->GetInsPosX(), 1e-9);
    ASSERT_EQ(1u, bars.size());
    EXPECT_NEAR(23.5, bars[0]->GetStPosY(), 1e-9);
    EXPECT_NEAR(std::max(wa, wb), bars[0]->GetEndPosX() - bars[0]->GetStPosX(), 1e-9);
  }
  page.RemoveAllEnt();
  page.DrawMholeNum(10, 20, L"12-3", 1, font, 0, 0, 28);
  EXPECT_EQ(0, page.GetEntSize()) << "draw 0";
}

// The end given as x1 is the high one in both directions. From 100 to 120 the line falls from 10
// to 0; with the ends exchanged it rises from 0 to 10, yet it still starts at the smaller x.
TEST_F(RouteTextTest, ASlopeCellDrawnFromEitherEnd) {
  CBeltDat band;
  band.DataFontDat = RouteFont(2.5, 3.5);
  band.dbddathi = 10;
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "x1 > x2" : "x1 < x2");
    page.RemoveAllEnt();
    const double x1 = reversed ? 120 : 100, x2 = reversed ? 100 : 120;
    ASSERT_TRUE(page.DrawSlantLine(&band, x1, x2, 0, true, true, true, 1, L"5.0", L"L=", L"20", L"A", L"B", 1, 28,
                                   true, true, 1, 14));
    const auto texts = PageEntsOf<CProfileEntText>(page);
    ASSERT_EQ(4u, texts.size());
    // End names swapped with the ends: the first stands at the smaller x, top-aligned.
    EXPECT_EQ(reversed ? L"B" : L"A", texts[0]->GetText());
    // Both end names stand 1 inside the cell: 100 + 1 and 120 - 1.
    EXPECT_NEAR(101, texts[0]->GetInsPosX(), 1e-9);
    EXPECT_EQ(0, texts[0]->GetVpos());
    EXPECT_EQ(reversed ? L"A" : L"B", texts[1]->GetText());
    EXPECT_NEAR(119, texts[1]->GetInsPosX(), 1e-9);
    EXPECT_EQ(8, texts[1]->GetVpos());
    // The fall of 10 over a run of 20 gives about 26.57 degrees; the text follows the line, so the
    // angle is negative when it falls.
    const double phi = std::atan(10.0 / 20.0) * 57.295779513082;
    EXPECT_EQ(L"5.0", texts[2]->GetText());
    EXPECT_NEAR(reversed ? phi : -phi, texts[2]->GetTextAngle(), 1e-6);
    // The cell's middle is at 5, and the two texts stand about it like the lines of a route
    // number: 5 + 1 = 6 above and 5 - 3.5 = 1.5 below.
    EXPECT_NEAR(6, texts[2]->GetInsPosY(), 1e-9);
    // Prefix and length are joined into one text, which keeps the count at four.
    EXPECT_EQ(L"L=20", texts[3]->GetText());
    EXPECT_NEAR(1.5, texts[3]->GetInsPosY(), 1e-9);
    EXPECT_EQ(2u, PageEntsOf<CProfileEntArc>(page).size());
    std::vector<const CProfileEntLine*> slope, sides;
    // Pen 25 marks the slope line; every other line on the page counts as a side.
    for (const CProfileEntLine* line : PageEntsOf<CProfileEntLine>(page))
      (line->GetDpdtype() == 25 ? slope : sides).push_back(line);
    ASSERT_EQ(1u, slope.size());
    EXPECT_NEAR(100, slope[0]->GetStPosX(), 1e-9);
    EXPECT_NEAR(reversed ? 0 : 10, slope[0]->GetStPosY(), 1e-9);
    EXPECT_NEAR(reversed ? 10 : 0, slope[0]->GetEndPosY(), 1e-9);
    EXPECT_EQ(2u, sides.size());
  }
  // Nothing switched on: no slope line; one end name missing: no names.
  page.RemoveAllEnt();
  page.DrawSlantLine(&band, 100, 120, 0, false, false, false, 0, L"5.0", L"", L"", L"A", L"", 1, 28, false, false, 0,
                     14);
  EXPECT_EQ(0, page.GetEntSize());
  // A run of no width: upright texts; and with a band of no height as well: flat ones, never NaN.
  for (double height : {10.0, 0.0}) {
    SCOPED_TRACE(height);
    // A height of 10 over no width is the limit of the falling angle, -90. With no height either
    // the ratio would be 0 / 0, and the expected angle is 0.
    band.dbddathi = height;
    page.RemoveAllEnt();
    ASSERT_TRUE(page.DrawSlantLine(&band, 100, 100, 0, true, false, false, 0, L"5.0", L"", L"", L"", L"", 1, 28,
                                   false, false, 0, 14));
    const auto texts = PageEntsOf<CProfileEntText>(page);
    ASSERT_EQ(1u, texts.size());
    // EXPECT_NEAR fails on NaN as well, so this line also covers the case of an undefined angle.
    EXPECT_NEAR(height > 0 ? -90.0 : 0.0, texts[0]->GetTextAngle(), 1e-6);
  }
}

TEST_F(RouteTextTest, ALeadersRouteNumberFillsItsBlockFromTheLowerCorner) {
  // Inflow-pipe leaders: font 10 (absent: the default font), text pen 19, the "lleadr" frame.
  SetFormat(L"lleadrtype", L"2");
  SetFormat(L"lleadrwid", L"10");
  SetFormat(L"lleadrhi", L"6");
  ASSERT_TRUE(page.DrawRouteNumLead(100, 50, L"7", 1, 0, CProfileMholeLeader::LEADER_INFLOWPIPE, 20));
  auto frames = PageEntsOf<CProfileEntRectangle>(page);
  ASSERT_EQ(1u, frames.size());
  // The argument after the text selects the frame pen: 1 gives pen 11 here, and 2 gives pen 12
  // further down.
  EXPECT_EQ(11, frames[0]->GetDpdtype()) << "the existing route's frame pen";
  auto texts = PageEntsOf<CProfileEntText>(page);
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ(19, texts[0]->GetDpdtype());
  EXPECT_NEAR(105, texts[0]->GetInsPosX(), 1e-9) << "centred in the 10 x 6 block";

  // Gap mode: the block stands "lleadrtgap" above the base instead.
  SetFormat(L"lleadtype", L"1");
  SetFormat(L"lleadrtgapmode", L"1");
  SetFormat(L"lleadrtgap", L"4");
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawRouteNumLead(100, 50, L"7", 1, 0, CProfileMholeLeader::LEADER_INFLOWPIPE, 20));
  // The size comes from the default font, so it is read back from the drawn text and not assumed.
  const double size = PageEntsOf<CProfileEntText>(page)[0]->GetTextHi();
  // Base 20 plus gap 4 plus half the block's height of 6 is the block's middle; the text starts
  // half its size below that. The y of 50 plays no part in this mode.
  EXPECT_NEAR(20 + 4 + 3 - size / 2, PageEntsOf<CProfileEntText>(page)[0]->GetInsPosY(), 1e-6);

  // Text pen 0 leaves the frame alone; a kind without route numbers draws nothing.
  SetPen(19, L"0");
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawRouteNumLead(100, 50, L"7", 2, 0, CProfileMholeLeader::LEADER_INFLOWPIPE, 20));
  EXPECT_TRUE(PageEntsOf<CProfileEntText>(page).empty());
  ASSERT_EQ(1u, PageEntsOf<CProfileEntRectangle>(page).size());
  EXPECT_EQ(12, PageEntsOf<CProfileEntRectangle>(page)[0]->GetDpdtype());
  page.RemoveAllEnt();
  EXPECT_FALSE(page.DrawRouteNumLead(100, 50, L"7", 0, 0, CProfileMholeLeader::LEADER_TYPE{5}, 20));
  EXPECT_EQ(0, page.GetEntSize());
}

class SecRecTextTest : public RouteTextTest {
 protected:
  // The base SetUp has to be called here, as this override replaces it and the tests need its
  // measure and binding too.
  void SetUp() override {
    RouteTextTest::SetUp();
    CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"FP"));
    section->WriteSubAttribute(L"sedrawmk", L"MK");
    // The bracketed field is filled from the section record; for D300 the tests expect the
    // finished text "D300".
    section->WriteSubAttribute(L"seplanetext", L"D[M:DIAMM]");
    // Each slot holds the code of the part that stands there: 2 is the mark "MK", 3 the plane
    // text, 1 the figure, and 0 leaves the slot empty. So 2, 3, 0 gives "MK" and then "D300". The
    // band and item flags further down use the same codes.
    SetFormat(L"bdsecwid1", L"2");
    SetFormat(L"bdsecwid2", L"3");
    SetFormat(L"bdsecwid3", L"0");
    SetFormat(L"bdpdsecunit", L"mm");
    SetFormat(L"llsectx1", L"(");
    SetFormat(L"llsectx2", L")");
  }
  // Empty texts are kept in the list, so an affix placed with no characters is still seen.
  static std::vector<std::wstring> Texts(const CProfileDrawPage& page) {
    std::vector<std::wstring> texts;
    for (const CProfileEntText* text : PageEntsOf<CProfileEntText>(page)) texts.push_back(text->GetText());
    return texts;
  }
};

TEST_F(SecRecTextTest, PartsInTheFormatsOrderBetweenPrefixAndSuffix) {
  const CProfileFontDat font = RouteFont(2.5, 3.5);
  const double mark = font.StringWidth(L"MK"), plane = font.StringWidth(L"D300");
  // The last argument picks the affixes: 2 takes the band's, an empty prefix and "mm"; 1 takes the
  // "(" and ")" pair. The argument after the position starts the text at the point when 1 and
  // centres it when 0.
  ASSERT_TRUE(page.DrawSecRecText(10, 20, 1, L"D300", font, 0, 1, 28, 2));
  EXPECT_EQ((std::vector<std::wstring>{L"", L"MK", L"D300", L"mm"}), Texts(page)) << "an empty prefix is placed";
  auto texts = PageEntsOf<CProfileEntText>(page);
  EXPECT_NEAR(10 + mark, texts[2]->GetInsPosX(), 1e-9);
  EXPECT_NEAR(10 + mark + plane, texts[3]->GetInsPosX(), 1e-9);

  // Centred along a turned direction: the start half the width back along it.
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawSecRecText(10, 20, 0, L"D300", font, 90, 1, 28, 1));
  EXPECT_EQ((std::vector<std::wstring>{L"(", L"MK", L"D300", L")"}), Texts(page));
  texts = PageEntsOf<CProfileEntText>(page);
  const double width = 2 + 2 + mark + plane;  // "(" and ")" measure 2 each
  // At 90 degrees the text runs along +y, so half the width is taken off y and x stays at 10.
  EXPECT_NEAR(20 - width / 2, texts[0]->GetInsPosY(), 1e-9);
  EXPECT_NEAR(10, texts[0]->GetInsPosX(), 1e-9);

  page.RemoveAllEnt();
  EXPECT_FALSE(page.DrawSecRecText(10, 20, 1, L"NO-SUCH", font, 0, 1, 28, 1));
  // With draw 0 the call succeeds even for a name that is refused when drawing is on.
  EXPECT_TRUE(page.DrawSecRecText(10, 20, 1, L"NO-SUCH", font, 0, 0, 28, 1)) << "draw 0";
  EXPECT_EQ(0, page.GetEntSize());
}

TEST_F(SecRecTextTest, BandAndRangeFormsPlaceOnlyTheirNonEmptyAffixes) {
  CBeltDat band;
  band.dbdtype = 1;
  // Band type 1 reads its slots from flags 5 to 7: 3, 2, 1 means plane text, mark, figure. The
  // figure adds no text of its own to the list but takes up room.
  band.dbdflg5 = 3, band.dbdflg6 = 2, band.dbdflg7 = 1;
  band.dbdatext1 = L"mm";
  const CProfileFontDat font = RouteFont(2.5, 3.5);
  ASSERT_TRUE(page.DrawSecRecTextBelt(&band, 10, 20, 1, L"D300", font, 0, 1, 28));
  EXPECT_EQ((std::vector<std::wstring>{L"D300", L"MK", L"mm"}), Texts(page));
  auto texts = PageEntsOf<CProfileEntText>(page);
  // The figure's room (the font size) comes last, before the suffix.
  EXPECT_NEAR(10 + font.StringWidth(L"D300") + font.StringWidth(L"MK") + 2.5, texts[2]->GetInsPosX(), 1e-9);

  // Another band type reads flags 1 to 3, and a vertical cell moves half a size to the right.
  band.dbdtype = 5, band.dbddtdir = 1, band.dbdflg1 = 2, band.dbdflg2 = 0, band.dbdflg3 = 0;
  // Without its suffix the band has no affix left, so "MK" is the only text placed.
  band.dbdatext1.clear();
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawSecRecTextBelt(&band, 10, 20, 1, L"D300", font, 0, 1, 28));
  EXPECT_EQ((std::vector<std::wstring>{L"MK"}), Texts(page));
  // Half the size of 2.5 is 1.25, which moves the text from 10 to 11.25.
  EXPECT_NEAR(11.25, PageEntsOf<CProfileEntText>(page)[0]->GetInsPosX(), 1e-9);

  CSecInfoDat item;
  // Codes 2 and 3 in these two slots give the mark and then the plane text, after the item's own
  // prefix.
  item.dsidflg[4] = 2, item.dsidflg[5] = 3;
  item.dsidftext1 = L"<";
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawSecRecTextSec(&item, 10, 20, 0, L"D300", font, 0, 1, 28));
  EXPECT_EQ((std::vector<std::wstring>{L"<", L"MK", L"D300"}), Texts(page));
  const double width = 2 + font.StringWidth(L"MK") + font.StringWidth(L"D300");
  EXPECT_NEAR(10 - width / 2, PageEntsOf<CProfileEntText>(page)[0]->GetInsPosX(), 1e-9);
}

}  // namespace
