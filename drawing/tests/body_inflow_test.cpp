// Pipes joining a row at its manholes and their leaders, the span drawn in front of a row, the
// leader's text block placement, and the inflow and outflow markers of the spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "body_test_support.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"

using namespace dw::drawing::test;

namespace {

class BodyInflows : public BodyPageTest {
 protected:
  void SetUp() override {
    AddFont(store, {{L"dfttype", L"10"}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2.5"}, {L"dftlgap", L"3.5"},
                    {L"dftjisscl", L"1"}, {L"dfthpos", L"0"}, {L"dftvpos", L"0"}});
    // One millimetre per character: block widths follow the texts.
    page.SetTextMeasure([](const CProfileFontDat&, const std::wstring& text) { return double(text.size()); });
    for (auto [key, value] : {std::pair{L"lleadon", L"1"}, {L"lleaddraw", L"1"}, {L"lleadtext", L"1"},
                              {L"lleadinvon", L"1"}, {L"lleadwidgap", L"5"}, {L"lleadhigap", L"3"}})
      SetFormat(key, value);
  }
  // Leader lines of the first tier (the trunk's row): pairs of slanting and horizontal lines.
  std::vector<const CProfileEntLine*> TrunkLeaderLines() const {
    std::vector<const CProfileEntLine*> out;
    for (const CProfileEntLine* line : Ents<CProfileEntLine>(18))
      if (line->GetStPosY() < 150) out.push_back(line);
    return out;
  }
  static double Level(double invert, double dl = 10) { return kBodyFirstDatum + (invert - dl) * 10; }
};

TEST_F(BodyInflows, JoiningRoutesGetTheirSectionsHighestInvertFirstAndNeverTheSpanLeaving) {
  Bind(w.group);
  ASSERT_TRUE(page.DrawInPipe());
  // At the trunk's third manhole (x 160) route 1-2 (box, lower invert 12.45) comes before
  // route 1-1 (300 mm pipe, 11.95).
  const auto lines = TrunkLeaderLines();
  ASSERT_EQ(4u, lines.size());
  EXPECT_NEAR(160, lines[0]->GetStPosX(), 1e-9);
  EXPECT_NEAR(Level(12.45), lines[0]->GetStPosY(), 1e-9);
  EXPECT_NEAR(Level(11.95), lines[2]->GetStPosY(), 1e-9);
  // The first section drawn is the box (lines), the round pipe (arcs) follows; the trunk's
  // 600 mm span leaving the manhole is never drawn as an inflow.
  int firstLine = -1, firstArc = -1;
  for (int i = 0; i < page.GetEntSize(); ++i) {
    const CProfileEntBase* e = page.GetEntDat(i);
    if (e->GetDpdtype() != 71) continue;
    if (firstLine < 0 && dynamic_cast<const CProfileEntLine*>(e)) firstLine = i;
    if (firstArc < 0 && dynamic_cast<const CProfileEntArc*>(e)) firstArc = i;
  }
  ASSERT_GE(firstLine, 0);
  ASSERT_GE(firstArc, 0);
  EXPECT_LT(firstLine, firstArc);
  for (const CProfileEntArc* arc : Ents<CProfileEntArc>(71)) EXPECT_LT(arc->GetVrad(), 4.0) << "only 300 mm pipes";
  // Each leader's text block stands beside its own start, the two apart.
  EXPECT_NEAR(lines[0]->GetEndPosY(), Level(12.45) - 3, 1e-9);
  EXPECT_LT(lines[2]->GetEndPosY(), lines[0]->GetEndPosY() - 3.5 + 1e-9);
}

TEST_F(BodyInflows, LeaderSidesFollowTheStoredSwappedSettingTheDirectionOrTheFlowOrder) {
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"floworder", L"1");
  store.GetRouteObjectOriginal(w.branch1)->WriteSubAttribute(L"floworder", L"2");
  store.GetRouteObjectOriginal(w.branch2)->WriteSubAttribute(L"floworder", L"2");
  // Stored value: the horizontal line runs leftwards (side 2) or rightwards.
  const struct {
    const wchar_t* stored;
    bool leftwards;
  } cases[] = {{L"0", true}, {L"1", true}, {L"2", false}, {L"3", true}};
  for (const auto& c : cases) {
    SetFormat(L"lleadinpipedir", c.stored);
    Bind(w.group);
    ASSERT_TRUE(page.DrawInPipe());
    const auto lines = TrunkLeaderLines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(c.leftwards, lines[1]->GetEndPosX() < lines[1]->GetStPosX()) << "lleadinpipedir " << c.stored;
  }
  // By flow order: the trunk's order is now higher, the joining pipes go right.
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"floworder", L"3");
  Bind(w.group);
  ASSERT_TRUE(page.DrawInPipe());
  const auto lines = TrunkLeaderLines();
  ASSERT_EQ(4u, lines.size());
  EXPECT_GT(lines[1]->GetEndPosX(), lines[1]->GetStPosX());
}

TEST_F(BodyInflows, TextBlocksGoBelowTheSidesLastThenLowerAndOutwardAndKeepTheFirstSpotAfterFifteenTries) {
  Bind(w.group);
  const int32_t span = w.branch1Spans[2];
  // The invert text alone: 3.5 above the end point, nothing below, "11.95" five wide.
  const CProfileEntPos start(160, 100), none;
  CProfileEntPos end;
  CProfileDrawPage::InPipeRect rect;
  ASSERT_TRUE(page.GetLeaderEndPos(span, 2, 0, 0, 73, 0, none, none, start, {}, end, rect));
  EXPECT_NEAR(155, end.GetX(), 1e-9);
  EXPECT_NEAR(97, end.GetY(), 1e-9);
  EXPECT_EQ(1500, rect.left);
  EXPECT_EQ(1550, rect.right);
  EXPECT_EQ(1005, rect.top);
  EXPECT_EQ(970, rect.bottom);
  // A block straddling the main pipe's invert goes below it.
  ASSERT_TRUE(page.GetLeaderEndPos(span, 2, 0, 0, 73, 99, none, none, start, {}, end, rect));
  EXPECT_NEAR(99 - 3.5, end.GetY(), 1e-9);

  // That spot taken: directly below the side's last leader.
  const CProfileEntPos lastLeft(150, 97);
  ASSERT_TRUE(page.GetLeaderEndPos(span, 2, 1, 0, 73, 0, lastLeft, none, start, {{1500, 1005, 1550, 970}}, end, rect));
  EXPECT_NEAR(150, end.GetX(), 1e-9);
  EXPECT_NEAR(97 - 3.5, end.GetY(), 1e-9);
  // A block that only touches another one does not collide with it.
  ASSERT_TRUE(page.GetLeaderEndPos(span, 1, 0, 0, 73, 0, none, none, start, {{1100, 1005, 1650, 970}}, end, rect));
  EXPECT_NEAR(165, end.GetX(), 1e-9);

  // Lowered by one block at a time; below the datum line one gap further out and back up.
  const std::vector<CProfileDrawPage::InPipeRect> column = {{1510, 1005, 1550, 900}};
  ASSERT_TRUE(page.GetLeaderEndPos(span, 2, 0, 0, 90, 0, none, none, start, column, end, rect));
  EXPECT_NEAR(150, end.GetX(), 1e-9);
  EXPECT_NEAR(100 - (3.5 + 3), end.GetY(), 1e-9);
  // Everything taken: after fifteen tries the first spot.
  ASSERT_TRUE(page.GetLeaderEndPos(span, 2, 0, 0, 73, 0, none, none, start, {{-100000, 100000, 100000, -100000}}, end,
                                   rect));
  EXPECT_NEAR(155, end.GetX(), 1e-9);
  EXPECT_NEAR(97, end.GetY(), 1e-9);
  EXPECT_EQ(1500, rect.left);
}

TEST_F(BodyInflows, LeaderTextsTakeTheirPlacesByTypeOrderAndSide) {
  Bind(w.group);
  CSpan* span = store.GetSpanObjectOriginal(w.branch1Spans[2]);
  span->WriteSubAttribute(L"spslant", L"25");
  AddFigures(store, w.web, {{L"dfslfig", L"1"}, {L"dfslmode", L"0"}});
  const CProfileEntPos start(160, 100), bend(170, 90);
  const double G = 3.5, sp = 1;
  auto textsAt = [&] {
    std::vector<std::pair<std::wstring, CProfileEntPos>> out;
    for (const CProfileEntText* t : Ents<CProfileEntText>(19)) out.emplace_back(t->GetText(), t->GetInsPos());
    return out;
  };
  // Every text off and no fixed length: only the line to the bend point.
  SetFormat(L"lleadinvon", L"0");
  ASSERT_TRUE(page.DrawInPipeLeader(start, bend, w.branch1Spans[2], 1, 0));
  ASSERT_EQ(1, page.GetEntSize());
  EXPECT_NEAR(170, static_cast<const CProfileEntLine*>(page.GetEntDat(0))->GetEndPosX(), 1e-9);

  // Slope ("slantunit" 1: 25 becomes 2.5) and invert on, default order: invert lowest, slope
  // above; side 2 ends the line and the texts at the bend point.
  page.RemoveAllEnt();
  SetFormat(L"lleadinvon", L"1");
  SetFormat(L"lleadslanton", L"1");
  SetFormat(L"slantunit", L"1");
  ASSERT_TRUE(page.DrawInPipeLeader(start, bend, w.branch1Spans[2], 2, 0));
  auto texts = textsAt();
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ(L"11.95", texts[0].first);
  EXPECT_EQ(L"2.5", texts[1].first);
  EXPECT_NEAR(165, texts[0].second.GetX(), 1e-9) << "five wide, ending at the bend point";
  EXPECT_NEAR(90 + sp, texts[0].second.GetY(), 1e-9);
  EXPECT_NEAR(90 + G + sp, texts[1].second.GetY(), 1e-9);
  EXPECT_NEAR(165, Ents<CProfileEntLine>(18)[1]->GetEndPosX(), 1e-9);

  // Type 1 with the invert on: the lowest text below the line; the upper invert when asked.
  page.RemoveAllEnt();
  SetFormat(L"lleadtype", L"1");
  ASSERT_TRUE(page.DrawInPipeLeader(start, bend, w.branch1Spans[2], 1, 1));
  texts = textsAt();
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ(L"12.10", texts[0].first);
  EXPECT_NEAR(90 - G, texts[0].second.GetY(), 1e-9);
  EXPECT_NEAR(90 + sp, texts[1].second.GetY(), 1e-9);
  EXPECT_NEAR(170, texts[0].second.GetX(), 1e-9);

  // An order naming the same item twice draws it twice; 0 draws nothing and takes no place.
  page.RemoveAllEnt();
  SetFormat(L"lleadtype", L"0");
  SetFormat(L"lleadtxtorder2", L"3");
  SetFormat(L"lleadtxtorder1", L"0");
  ASSERT_TRUE(page.DrawInPipeLeader(start, bend, w.branch1Spans[2], 1, 0));
  texts = textsAt();
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ(L"11.95", texts[1].first);
  EXPECT_NEAR(90 + G + sp, texts[1].second.GetY(), 1e-9);

  // Without font 10 the leader cannot be drawn, and the page says which font it lacks, once
  // for the bound format however many leaders ask for it.
  dw::IdList fonts;
  store.GetDrawfontdatIdList(fonts);
  for (int32_t id : fonts)
    if (store.GetDrawfontdatObjectOriginal(id)->GetSubAttributeInt(L"dfttype", 0) == 10) store.DeleteDrawfontdatObject(id);
  Bind(w.group);
  pane.shownTexts.clear();
  EXPECT_FALSE(page.DrawInPipeLeader(start, bend, w.branch1Spans[2], 1, 0));
  EXPECT_FALSE(page.DrawInPipeLeader(start, bend, w.branch1Spans[1], 1, 0));
  EXPECT_EQ((std::vector<std::wstring>{
                L"ERR(274):longitudinal font(#10): not defined. Check the font settings in the longitudinal format."}),
            pane.shownTexts);
}

TEST_F(BodyInflows, TheSpanInFrontOfARowGetsItsLeaderFromItsManholeEndWithOrWithoutTheOmittedPipe) {
  EXPECT_EQ(w.trunkSpans[2], page.GetStInPipe(w.trunkSpans[3]));
  EXPECT_EQ(w.branch2Spans[2], page.GetStInPipe(w.trunkSpans[2])) << "the highest of three lower inverts";
  EXPECT_EQ(0, page.GetStInPipe(w.trunkSpans[0]));
  for (const wchar_t* omitted : {L"0", L"1"}) {
    SetFormat(L"comittype", omitted);
    Bind(w.group);
    page.RemoveAllEnt();
    ASSERT_EQ(1, page.SetDrawPageLayout(w.group, 2));
    ASSERT_TRUE(page.DrawInPipe());
    // Page 2: the trunk's fourth span from x 40 at datum 5; the third span in front of it.
    const auto lines = Ents<CProfileEntLine>(18);
    ASSERT_EQ(2u, lines.size()) << "comittype " << omitted;
    EXPECT_NEAR(40, lines[0]->GetStPosX(), 1e-9);
    EXPECT_NEAR(Level(10.55, 5), lines[0]->GetStPosY(), 1e-9);
    EXPECT_EQ(omitted[0] == L'1', !Ents<CProfileEntLine>(71).empty()) << "the shortened pipe";
  }
}

// A deep first pipe lowers the row's datum at its first manhole (the manholes and pipes of the
// row are drawn on the lowered datum from there): the span in front of the row ends at that
// manhole and is drawn, with its leader, on the same datum, not on the row's own, which would
// put it below the first pipe it feeds (and under a deep row, down in the band block).
TEST_F(BodyInflows, TheSpanInFrontOfARowStandsOnTheDatumItsFirstManholeIsDrawnOn) {
  SetFormat(L"comittype", L"1");
  // Page 2's row starts at the trunk's fourth span on datum 5: its lower end comes within the
  // datum's clearance, its ground is low enough for the datum to go down to 0.
  CSpan* first = store.GetSpanObjectOriginal(w.trunkSpans[3]);
  first->WriteSubAttribute(L"newgl", L"6.0");
  first->WriteSubAttribute(L"uppercentinv", L"5.4");
  first->WriteSubAttribute(L"lowercentinv", L"5.3");
  store.GetSpanObjectOriginal(w.trunkSpans[2])->WriteSubAttribute(L"lowercentinv", L"5.45");
  // A one-span route joining at the same manhole a little lower, drawn there as an inflow.
  const int32_t joining = dw::ObjectIdOf(*store.CreateRoute(w.web, w.trunk, {CKeyValue(L"routenum", L"1-3")}));
  const int32_t top = dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", L"7.0"), CKeyValue(L"ndoldgl", L"6.8")}));
  const int32_t joinSpan =
      AddRouteSpans(store, joining, {top, static_cast<int32_t>(first->GetUpperNodeId())}, 7.0, 5.55).front();
  store.GetSpanObjectOriginal(joinSpan)->WriteSubAttribute(L"spsecrecname", L"D300");
  store.GetSpanObjectOriginal(joinSpan)->WriteSubAttribute(L"calcstylename", L"SV1");
  ASSERT_NEAR(5.40, store.GetSpanObjectOriginal(joinSpan)->GetSubAttributeDouble(L"lowercentinv", 0), 1e-9);
  ASSERT_EQ(w.trunkSpans[2], page.GetStInPipe(w.trunkSpans[3]));
  Bind(w.group);
  page.RemoveAllEnt();
  ASSERT_EQ(1, page.SetDrawPageLayout(w.group, 2));
  ASSERT_EQ(1, page.DrawMhole());
  ASSERT_TRUE(page.DrawInPipe());
  // The datum the first manhole stands on, from its line: datum line up to its ground 6.0.
  double datum = 5;
  for (const CProfileEntLine* line : Ents<CProfileEntLine>(14))
    if (line->GetParentId() != 0 && std::abs(line->GetStPosX() - 40) < 1e-9)
      datum = 6.0 - (line->GetEndPos().GetY() - line->GetStPosY()) / 10;
  EXPECT_NEAR(0, datum, 1e-9) << "the first span lowers the datum at the row's first manhole";
  // The leader of the span in front starts where the shortened pipe meets that manhole, at its
  // lower invert 5.45 over that datum, the joining route's at its own 5.40: over the datum line.
  std::vector<double> starts;
  for (const CProfileEntLine* line : Ents<CProfileEntLine>(18))
    if (std::abs(line->GetStPosX() - 40) < 1e-9) starts.push_back(line->GetStPosY());
  std::sort(starts.begin(), starts.end());
  ASSERT_EQ(2u, starts.size()) << "the leaders of the span in front and of the joining route";
  EXPECT_NEAR(Level(5.40, datum), starts[0], 1e-9);
  EXPECT_NEAR(Level(5.45, datum), starts[1], 1e-9);
  const auto pipe = Ents<CProfileEntLine>(71);
  ASSERT_FALSE(pipe.empty()) << "the shortened pipe";
  // The shortened pipe ends at that manhole with its bottom at that invert (less its wall).
  double bottom = 1e9, right = -1e9;
  for (const CProfileEntLine* line : pipe) {
    bottom = std::min({bottom, line->GetStPosY(), line->GetEndPos().GetY()});
    right = std::max({right, line->GetStPosX(), line->GetEndPos().GetX()});
  }
  EXPECT_NEAR(40, right, 1e-9);
  EXPECT_NEAR(Level(5.45, datum), bottom, 1.0);
}

TEST_F(BodyInflows, TheSpanBelowARowIsDrawnShortenedWithItsUpperInvertOnItsLeader) {
  SetFormat(L"comittype", L"1");
  store.GetSpanObjectOriginal(w.trunkSpans[2])->WriteSubAttribute(L"uppercentinv", L"10.77");
  Bind(w.group);
  ASSERT_TRUE(page.DrawInPipe());
  // Route 1-1's row on the second tier ends at x 405 over the trunk's third span.
  bool found = false;
  for (const CProfileEntText* t : Ents<CProfileEntText>(19))
    if (t->GetText() == L"10.77") {
      found = true;
      EXPECT_GT(t->GetInsPosX(), 405) << "side 1 going downstream";
    }
  EXPECT_TRUE(found);
}

TEST_F(BodyInflows, MarkersStandAtTheSpansUpstreamManholeEachAtItsInvertAndTheLowerSpansAtTheRowsEnd) {
  for (const wchar_t* invert : {L"11.0", L"11.5"})
    store.CreateFixInq(w.trunk, {CKeyValue(L"fxspannum", L"2"), CKeyValue(L"fxsecrecname", L"D300"),
                                 CKeyValue(L"fxinv", invert)});
  store.CreateFixInq(w.trunk, {CKeyValue(L"fxspannum", L"4"), CKeyValue(L"fxsecrecname", L"D300"),
                               CKeyValue(L"fxinv", L"10.5")});
  store.CreateFixInq(w.trunk, {CKeyValue(L"fxspannum", L"2"), CKeyValue(L"fxsecrecname", L""),
                               CKeyValue(L"fxinv", L"12")});
  Bind(w.group);
  ASSERT_TRUE(page.DrawInqPipe());
  std::vector<std::pair<double, double>> centres;
  for (const CProfileEntArc* arc : Ents<CProfileEntArc>(7)) centres.emplace_back(arc->GetCenPosX(), arc->GetCenPosY());
  ASSERT_FALSE(centres.empty());
  // Over the band block's top (48), not over the datum line.
  auto near = [&](double x, double bottom) {
    for (const auto& [cx, cy] : centres)
      if (std::abs(cx - x) < 1e-9 && cy > bottom && cy < bottom + 3.1) return true;
    return false;
  };
  EXPECT_TRUE(near(100, 48 + 10));
  EXPECT_TRUE(near(100, 48 + 15));
  // The fourth span's inflow at the row's last manhole, its datum re-based to 5 there.
  EXPECT_TRUE(near(220, 48 + 55));
  for (const auto& [cx, cy] : centres) EXPECT_TRUE(std::abs(cx - 100) < 1e-9 || std::abs(cx - 220) < 1e-9) << cx;

  // A span the pipes left out (no known section) shows no markers and fails nothing; a marker
  // whose own section is unknown fails the step.
  store.GetSpanObjectOriginal(w.trunkSpans[1])->WriteSubAttribute(L"spsecrecname", L"X999");
  Bind(w.group);
  ASSERT_TRUE(page.DrawInqPipe());
  for (const CProfileEntArc* arc : Ents<CProfileEntArc>(7)) EXPECT_NEAR(220, arc->GetCenPosX(), 1e-9);
  store.CreateFixInq(w.trunk, {CKeyValue(L"fxspannum", L"1"), CKeyValue(L"fxsecrecname", L"X998"),
                               CKeyValue(L"fxinv", L"11")});
  Bind(w.group);
  EXPECT_FALSE(page.DrawInqPipe());
}

}  // namespace
