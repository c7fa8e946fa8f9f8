// The band text and line primitives: widths with their margins, merged value lists, blocks of
// manhole texts, band lines with ticks, and the route-number frames.
#include <gtest/gtest.h>

#include <cmath>

#include "band_test_support.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/secinfo_dat.h"
#include "drawing/texts/band_texts.h"

using namespace dw::drawing::test;

namespace {

CBeltDat PrimitiveBand(double size, double pitch, int direction = 0) {
  CBeltDat band;
  band.DataFontDat.SetDftsize(size);
  band.DataFontDat.SetDftlgap(pitch);
  band.dbddtdir = direction;
  band.dbddathi = 10;
  return band;
}

// A width is one margin plus the text. The margin is the line gap, or 0.5 when pitch and size are
// equal. The fixed metric stands in for real font measuring, so the 8 for a four-character value
// does not depend on installed fonts.
TEST(BandPrimitives, WidthsCarryTheLineGapOrHalfAMillimetre) {
  CProfileDrawPage page;
  page.SetTextMeasure(&FixedBandMetric);
  const CBeltDat noGap = PrimitiveBand(2.5, 2.5), gap = PrimitiveBand(2.5, 3.5);
  EXPECT_DOUBLE_EQ(0.5 + 8, page.GetTextDrawWid(&noGap, L"1.25", false));
  EXPECT_DOUBLE_EQ(1.0 + 8, page.GetTextDrawWid(&gap, L"1.25", false));
  const CBeltDat vertical = PrimitiveBand(2.5, 3.5, 1);
  // On a vertical band the texts lie side by side, so the width counts lines of one pitch and not
  // characters. Two equal values share a line (3.5), two different ones take two (7.0).
  EXPECT_DOUBLE_EQ(1.0 + 3.5, page.GetTextDrawWid(&vertical, L"12.5", L"12.5"));
  EXPECT_DOUBLE_EQ(1.0 + 7.0, page.GetTextDrawWid(&vertical, L"12.5", L"12.6"));
  // The merged list 1.20, 1.35, b: three lines on a vertical band, the widest line across.
  EXPECT_DOUBLE_EQ(1.0 + 3 * 3.5, page.GetTextDrawWid(&vertical, {L"1.20", L"1.20", L"1.35"}, {L"", L"a", L"b"}));
  // The same lists on a horizontal band: the three merged lines are stacked, so only the widest
  // counts, and the width is that of a single value.
  EXPECT_DOUBLE_EQ(1.0 + 8, page.GetTextDrawWid(&gap, {L"1.20", L"1.20", L"1.35"}, {L"", L"a", L"b"}));
}

// A run of equal values gives one entry, followed by the companion of the run's first entry if
// that is not empty. Here the second 1.20 is swallowed and its "a" goes with it, the first one's
// companion is empty and adds nothing, and 1.35 brings its "b".
TEST(BandPrimitives, RunsMergeWithTheCompanionOfTheirFirstEntry) {
  EXPECT_EQ((std::vector<std::wstring>{L"1.20", L"1.35", L"b"}),
            dw::drawing::MergeTextRuns({L"1.20", L"1.20", L"1.35"}, {L"", L"a", L"b"}));
  EXPECT_TRUE(dw::drawing::MergeTextRuns({}, {}).empty());
}

TEST(BandPrimitives, ManholeTextBlocksAreCentredAndTheLineTicksAroundThem) {
  CProfileDrawPage::EntArray out;
  const CBeltDat band = PrimitiveBand(2.5, 3.0);
  ASSERT_TRUE(CProfileDrawPage::DrawMholeText(&band, {5, 0}, {5, 0}, {L"A", L"B", L"C"}, {L"", L"", L""}, true, 28,
                                              true, 14, out));
  ASSERT_EQ(5u, out.size());
  // Three lines of pitch 3 fill 9 of the row's 10, which leaves 0.5 below the block. Half the line
  // gap of 0.5 adds 0.25, so the lowest text starts at 0.75 and the others follow 3 apart. The
  // texts come out from the bottom up, hence the last one given is first in the array.
  const double bottoms[3] = {0.75, 3.75, 6.75};  // C, B, A
  const wchar_t* texts[3] = {L"C", L"B", L"A"};
  for (int i = 0; i < 3; ++i) {
    auto* text = dynamic_cast<CProfileEntText*>(out[static_cast<size_t>(i)].get());
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(texts[i], text->GetText());
    EXPECT_NEAR(bottoms[i], text->GetInsPosY(), 1e-9);
  }
  // The band line as two 1 mm ticks, since texts stand on it.
  auto* low = dynamic_cast<CProfileEntLine*>(out[3].get());
  auto* high = dynamic_cast<CProfileEntLine*>(out[4].get());
  ASSERT_TRUE(low && high);
  EXPECT_NEAR(1.0, low->GetEndPosY() - low->GetStPosY(), 1e-9);
  // The upper tick runs downwards from the row's top edge, so its start is the higher end, unlike
  // the lower tick.
  EXPECT_NEAR(10.0, high->GetStPosY(), 1e-9);
  EXPECT_NEAR(9.0, high->GetEndPosY(), 1e-9);

  out.clear();
  // With no values the call returns false, yet it still adds the band line. A false result
  // therefore does not mean that the array was left alone.
  EXPECT_FALSE(CProfileDrawPage::DrawMholeText(&band, {5, 0}, {5, 0}, {}, {}, true, 28, true, 14, out));
  ASSERT_EQ(1u, out.size()) << "an empty value: a whole line";
  EXPECT_NEAR(10.0, dynamic_cast<CProfileEntLine*>(out[0].get())->GetEndPosY(), 1e-9);
  out.clear();
  // The line goes down from the given point: 20 less the length 4 ends at 16.
  CProfileDrawPage::DrawBeltInteritemVLine({3, 20}, 4, 26, out);
  EXPECT_NEAR(16, dynamic_cast<CProfileEntLine*>(out[0].get())->GetEndPosY(), 1e-9);
}

TEST(BandPrimitives, RouteNumberFrames) {
  CProfileDrawPage::EntArray out;
  // A frame 12 wide and 6 high has round ends of radius 3, half its height. That leaves straights
  // of 12 - 6 = 6, one 3 above and one 3 below the centre. The arcs come before the straights in
  // the array, and the indexes below depend on it.
  CProfileDrawPage::DrawRouteNumKoban({0, 0}, 12, 6, 0, 1, 28, false, out);
  ASSERT_EQ(4u, out.size());
  auto* arc = dynamic_cast<CProfileEntArc*>(out[0].get());
  ASSERT_NE(nullptr, arc);
  EXPECT_DOUBLE_EQ(3, arc->GetHrad());
  for (size_t i = 2; i < 4; ++i) {
    auto* straight = dynamic_cast<CProfileEntLine*>(out[i].get());
    ASSERT_NE(nullptr, straight);
    EXPECT_NEAR(6, std::hypot(straight->GetEndPosX() - straight->GetStPosX(), straight->GetEndPosY() - straight->GetStPosY()),
                1e-6);
    EXPECT_NEAR(3, std::fabs(straight->GetStPosY()), 1e-6);
  }
  out.clear();
  CProfileDrawPage::DrawRouteNumKoban({0, 0}, 6, 6, 0, 1, 28, false, out);
  ASSERT_EQ(1u, out.size()) << "no straights: a circle";
  out.clear();
  // The flag that is true here adds a second ellipse inside the first, with both half axes 1
  // shorter: 5 and 3 become 4 and 2.
  CProfileDrawPage::DrawRouteNumCircle({0, 0}, 10, 6, 0, 1, 28, true, out);
  ASSERT_EQ(2u, out.size());
  auto* outer = dynamic_cast<CProfileEntArc*>(out[0].get());
  auto* inner = dynamic_cast<CProfileEntArc*>(out[1].get());
  EXPECT_DOUBLE_EQ(5, outer->GetHrad());
  EXPECT_DOUBLE_EQ(3, outer->GetVrad());
  EXPECT_DOUBLE_EQ(4, inner->GetHrad());
  EXPECT_DOUBLE_EQ(2, inner->GetVrad());
  out.clear();
  CProfileDrawPage::DrawDataCenterLine(0, 5, 10, 0, 2, 0, 1, 0.5, false, 25, out);
  ASSERT_EQ(2u, out.size()) << "half 0 still makes two lines meeting at the middle";
}

class BandPrimitiveStoreTest : public BandFixtureTest {
 protected:
  // The pointers are borrowed from the array, which keeps ownership. Clearing it leaves them
  // dangling, so the tests collect them again after each new drawing.
  static std::vector<const CProfileEntLine*> Lines(const CProfileDrawPage::EntArray& out) {
    std::vector<const CProfileEntLine*> lines;
    for (const auto& e : out)
      if (auto* line = dynamic_cast<const CProfileEntLine*>(e.get())) lines.push_back(line);
    return lines;
  }
  static std::vector<const CProfileEntText*> Texts(const CProfileDrawPage::EntArray& out) {
    std::vector<const CProfileEntText*> texts;
    for (const auto& e : out)
      if (auto* text = dynamic_cast<const CProfileEntText*>(e.get())) texts.push_back(text);
    return texts;
  }
};

// The manholes are given as 30 then 10, against the drawing direction, to show which parts keep
// the caller's order and which are sorted: the manhole lines keep it, the dimension line does not.
TEST_F(BandPrimitiveStoreTest, AValueBetweenManholesWithItsDimensionLine) {
  WriteAll(Format(), {{L"beltarwleng", L"2"}, {L"beltarwwid", L"0.5"}});
  const CProfileDrawPage page(&store);
  CBeltDat band = PrimitiveBand(2.5, 3.5);
  band.dbddtcline = 1;
  band.dbddtcarw = 1;
  // Horizontal: the text above a line under it, the lines at both manholes, arrowheads.
  CProfileDrawPage::EntArray out;
  ASSERT_TRUE(CProfileDrawPage::DrawMholeMidOne(&band, 30, 10, 0, 20, L"12.5", 1, 28, true, true, 1, 14,
                                                page.GetPenList(), page.GetFormat(), out));
  ASSERT_EQ(1u, Texts(out).size());
  // The text is centred on the row's middle: 5 less half its size of 2.5 gives a bottom of 3.75.
  // The dimension line lies one line gap lower, at 2.75.
  EXPECT_DOUBLE_EQ(5 - 1.25, Texts(out)[0]->GetInsPosY());
  auto lines = Lines(out);
  // Two manhole lines, one dimension line and two strokes for each of the two arrowheads, in that
  // order.
  ASSERT_EQ(2u + 1 + 4, lines.size());
  EXPECT_DOUBLE_EQ(30, lines[0]->GetStPosX()) << "the line at the first manhole";
  EXPECT_DOUBLE_EQ(10, lines[1]->GetStPosX());
  const double below = 5 - 1.25 - 1.0;
  EXPECT_DOUBLE_EQ(10, lines[2]->GetStPosX()) << "ordered left to right";
  EXPECT_DOUBLE_EQ(30, lines[2]->GetEndPosX());
  EXPECT_DOUBLE_EQ(below, lines[2]->GetStPosY());
  // The first arrow stroke reaches 2 along the line and 0.5 off it, the length and width written
  // to the format above: from the left end at 10 to x 12.
  EXPECT_DOUBLE_EQ(12, lines[3]->GetEndPosX());
  EXPECT_DOUBLE_EQ(below + 0.5, lines[3]->GetEndPosY());
  EXPECT_TRUE(pane.shownTexts.empty());

  // Vertical: the line leaves the text's place open.
  band.dbddtdir = 1;
  band.dbddtcarw = 0;
  out.clear();
  CProfileDrawPage::DrawMholeMidOne(&band, 10, 30, 0, 20, L"12.5", 1, 28, false, false, 1, 14, page.GetPenList(),
                                    page.GetFormat(), out);
  lines = Lines(out);
  ASSERT_EQ(2u, lines.size());
  // The opening is one pitch wide, from 17.75 to 21.25. The turned text of size 2.5 is centred on
  // 20, so its base is at 21.25, and the line gap of 1.0 is left open on its other side.
  EXPECT_DOUBLE_EQ(20 + 1.25 - 3.5, lines[0]->GetEndPosX());
  EXPECT_DOUBLE_EQ(20 + 1.25, lines[1]->GetStPosX());
  EXPECT_NEAR(90, Texts(out)[0]->GetTextAngle(), 1e-9);

  // No arrow pen: reported, and the line is drawn all the same; a pen of number 0 switches it off.
  out.clear();
  // The empty list in place of the page's pens is what brings the message. The text is empty too,
  // but the centre line still comes in two parts.
  CProfileDrawPage::DrawMholeMidOne(&band, 10, 30, 0, 20, L"", 0, 28, false, false, 0, 14, {}, page.GetFormat(), out);
  EXPECT_EQ(2u, Lines(out).size());
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"(#25)")) << pane.shownTexts[0];
  // The list holds pointers to the pen records, so writing through them changes what the next call
  // reads from the same page. With no text and no manhole lines asked for, the centre line is the
  // only thing that could still appear there.
  for (const CDrawpendat* pen : page.GetPenList())
    if (pen->GetSubAttributeInt(L"dpdtype", 0) == 25) const_cast<CDrawpendat*>(pen)->WriteSubAttribute(L"dpdpen", L"0");
  out.clear();
  CProfileDrawPage::DrawMholeMidOne(&band, 10, 30, 0, 20, L"", 0, 28, false, false, 0, 14, page.GetPenList(),
                                    page.GetFormat(), out);
  EXPECT_TRUE(out.empty());
}

TEST_F(BandPrimitiveStoreTest, RangeValuesAtAndBetweenManholes) {
  const CProfileDrawPage page(&store);
  CSecInfoDat item;
  item.FontDat.SetDftsize(2.5);
  item.FontDat.SetDftlgap(3.5);
  item.dsiddathi = 10;
  // Arrowheads are off, so the line counts below are those of the centre line alone.
  item.dsidcarw = false;
  CProfileDrawPage::EntArray out;
  // One value: never a line, however the item is set.
  ASSERT_TRUE(CProfileDrawPage::DrawMholeOne(&item, 5, 0, 6, L"A", 1, 28, out));
  ASSERT_EQ(1u, out.size());
  EXPECT_DOUBLE_EQ(6, Texts(out)[0]->GetInsPosX());
  // The manholes stand at 30 and 10, so a text at 20 is between them and one at 40 outside. The
  // row's middle is 5: a horizontal text over a line starts one line gap above it, one without a
  // line is centred by half its size.
  struct Case {
    int direction;
    bool centreLine;
    double xText;
    size_t lines;
    double textY;
  } const cases[] = {
      {1, true, 20, 2, 5},            // vertical, text between: the line is broken around it
      {1, true, 40, 1, 5},            // vertical, text outside: one line
      {0, true, 20, 1, 5 + 1.0},      // horizontal: the text above the line
      {0, false, 20, 0, 5 - 1.25},    // no line: the text on the row's middle
  };
  for (const Case& c : cases) {
    item.dsidtdir = c.direction;
    item.dsidcline = c.centreLine;
    out.clear();
    ASSERT_TRUE(CProfileDrawPage::DrawMholeMidOne(&item, 30, 10, c.xText, 0, L"7", 1, 28, page.GetPenList(),
                                                  page.GetFormat(), out));
    EXPECT_EQ(c.lines, Lines(out).size()) << c.direction << c.centreLine << c.xText;
    ASSERT_EQ(1u, Texts(out).size());
    EXPECT_DOUBLE_EQ(c.textY, Texts(out)[0]->GetInsPosY()) << c.direction << c.centreLine << c.xText;
  }
}

// At scale 1:500 a metre is 2 mm on paper. From the start at 100 the points at 10, 12.5 and 27 m
// fall on 120, 125 and 154, or with direction -1 the last one on 100 - 54 = 46. The first kind
// flag picks the planned change; the change of both lines answers to either flag.
TEST_F(BandPrimitiveStoreTest, LinesAtChangeAndIntervalPointsOfASpan) {
  // The trunk's first span: a planned change at 10 m (fixture), a change of both lines at 27 m,
  // and the end of "Open cut" at 12.5 m as an interval point.
  CGlChange* both = store.CreateGlChange(w.trunk, {CKeyValue(L"glspannum", L"1"), CKeyValue(L"glindist", L"27"),
                                                   CKeyValue(L"gltype", L"2")});
  both->WriteSubAttribute(L"gldist", L"27");
  const CBeltDat band = PrimitiveBand(2.5, 3.5);
  BandPage page(&store);
  struct Case {
    bool intervals;
    double dir;
    int kind0, kind1;
    bool interitem, vline;
    std::vector<double> xs;  // one per line drawn
  } const cases[] = {
      {false, 1, 1, 1, false, false, {}},  // no line asked for: nothing, and the cursor stays
      {false, 1, 1, 1, true, true, {120, 120, 154, 154}},
      {false, -1, 0, 1, false, true, {46}},  // both lines' change with only kind1; 54 mm to the left
      {false, 1, 0, 0, true, false, {}},
      {true, 1, 0, 0, true, false, {125}},  // the interval point whatever the kinds
      {true, 1, 1, 0, false, true, {120, 125, 154}},
  };
  for (const Case& c : cases) {
    page.m_entities.clear();
    // Drawing moves a cursor through the page's list of points, so each case loads the list
    // afresh. The interval points are added after that, and come out in distance order among the
    // changes.
    ASSERT_TRUE(page.get_glchangelist(w.trunk, w.trunkSpans[0]));
    if (c.intervals) {
      ASSERT_TRUE(page.add_kukandata(w.trunkSpans[0]));
    }
    auto draw = [&] {
      if (c.intervals)
        page.DrawInteritemVLineGLandKukan(band, 100, 50, 500, c.dir, c.kind0, c.kind1, 40, c.interitem, c.vline);
      else
        page.DrawInteritemVLineGL(band, 100, 50, 500, c.dir, c.kind0, c.kind1, 40, c.interitem, c.vline);
    };
    draw();
    std::vector<double> xs;
    for (const CProfileEntLine* line : LinesOfPen(page, 40)) xs.push_back(line->GetStPosX());
    EXPECT_EQ(c.xs, xs) << c.intervals << c.dir << c.kind0 << c.kind1;
    if (!c.interitem && !c.vline) {
      double dist = 0, elev = 0;
      int32_t id = 0;
      int kind = 0;
      // The next point after distance 0 must still be the first one, which shows that the early
      // return consumed nothing.
      ASSERT_TRUE(page.get_nextglchange(0, true, &dist, &elev, &id, &kind));
      EXPECT_DOUBLE_EQ(10, dist) << "the cursor did not move";
    }
  }
  // Gap line then row line at a point: down by the gap, up by the row.
  page.m_entities.clear();
  ASSERT_TRUE(page.get_glchangelist(w.trunk, w.trunkSpans[0]));
  page.DrawInteritemVLineGL(band, 100, 50, 500, 1, 1, 0, 40, true, true);
  const auto lines = LinesOfPen(page, 40);
  ASSERT_EQ(4u, lines.size());
  // The helper does not set the gap height, so the expected end is computed from the band's own
  // value.
  EXPECT_DOUBLE_EQ(50 - band.dbdgaphi, lines[0]->GetEndPosY());
  EXPECT_DOUBLE_EQ(60, lines[1]->GetEndPosY());

  CProfileDrawPage::EntArray out;
  CProfileDrawPage::DrawDataVerticalLine(3, 8, 1, 4, 14, out);
  ASSERT_EQ(2u, out.size());
  EXPECT_DOUBLE_EQ(3, Lines(out)[0]->GetStPosX());
  EXPECT_DOUBLE_EQ(5, Lines(out)[1]->GetEndPosY());
}

TEST_F(BandPrimitiveStoreTest, TheInflowLeaderBlockByLeaderType) {
  WriteAll(Format(), {{L"lleadrnumon", L"1"}, {L"lleadrwid", L"6"}, {L"lleadrhi", L"4"}, {L"lleadslanton", L"1"},
                      {L"llslanttx1", L"S="}, {L"lleadinvon", L"1"}, {L"llinvtx1", L"I="}});
  CProfileDrawPage page(&store);
  page.SetTextMeasure(&FixedBandMetric);
  double height = -1, extra = -1, width = -1;
  // Without the font the call fails and leaves the outputs as they were, which the -1 set
  // beforehand makes visible.
  EXPECT_FALSE(page.GetInPipeDrawWid(w.trunkSpans[0], &height, &extra, &width, 1)) << "no font of type 10";
  EXPECT_EQ(-1, height);
  AddFont(store, {{L"dfttype", L"10"}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2.5"}, {L"dftlgap", L"3.5"}});
  CProfileDrawPage withFont(&store);
  withFont.SetTextMeasure(&FixedBandMetric);
  struct Result {
    double height, extra, width;
  } results[3];
  const int types[3] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) {
    // The leader type is rewritten in the store's format record while the same page stays in use,
    // and the page picks up each new value.
    Format()->WriteSubAttribute(L"lleadtype", std::to_wstring(types[i]).c_str());
    ASSERT_TRUE(withFont.GetInPipeDrawWid(w.trunkSpans[0], &results[i].height, &results[i].extra, &results[i].width, 1));
  }
  // The slope and invert lines are 3.5 high each, the route-number frame 4 x 6.
  EXPECT_DOUBLE_EQ(7, results[0].height);
  EXPECT_DOUBLE_EQ(0, results[0].extra);
  EXPECT_DOUBLE_EQ(4, results[1].height);
  EXPECT_DOUBLE_EQ(3.5, results[1].extra) << "the invert line comes back apart";
  EXPECT_DOUBLE_EQ(4 + 3.5 + 3.5, results[2].height) << "all four stacked";
  EXPECT_DOUBLE_EQ(0, results[2].extra);
  EXPECT_DOUBLE_EQ(results[0].width, results[1].width);
  // The difference is the full frame width of 6 only because the texts are at least that wide;
  // with shorter texts the frame itself would set the stacked width.
  EXPECT_DOUBLE_EQ(6, results[1].width - results[2].width) << "beside the frame, or the frame within the widest";
}

}  // namespace
