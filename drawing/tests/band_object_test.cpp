// The band-object framework: grouping of items into positions, the overlap rule of value texts,
// band lines with ticks, route-number frames, text order on reversed rows, the order of change
// points, and the blank band on the fixture page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "band_test_support.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/entities/ent_arc.h"

using namespace dw::drawing::test;

namespace {

// Test double whose using-declarations bring CBelt's members under public, so a test can set
// masks, flags and settings directly and call single steps without building a page. Its three
// overrides return fixed values. A derived class gets the same access, which TickedNodeBelt and
// GapOnlyBelt rely on to replace one hook each.
class ProbeBelt : public CBelt {
 public:
  using CBelt::CBelt;
  using CBelt::CentreText;
  using CBelt::CollectSpanItems;
  using CBelt::GroupItems;
  using CBelt::m_centreTexts;
  using CBelt::m_direction;
  using CBelt::m_drawMask;
  using CBelt::m_groupMask;
  using CBelt::m_index;
  using CBelt::m_keepCodeZeroSummary;
  using CBelt::m_firstSpan;
  using CBelt::m_lastSpan;
  using CBelt::m_origin;
  using CBelt::m_pens;
  using CBelt::m_reversed;
  using CBelt::m_routeNumBand;
  using CBelt::m_settings;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
};

// Adds one band record of type 0 and row height 10 to the store of the base fixture. Tests of
// single steps take a belt on it from Probe, while the blank band test removes it and builds a
// whole page.
class BandObjectTest : public BandFixtureTest {
 protected:
  const CDrawbeltdat* band = nullptr;
  // The base SetUp comes first because AddBelt writes into the store that belongs to the base
  // fixture.
  void SetUp() override {
    BandFixtureTest::SetUp();
    band = AddBelt(store, {{L"order", L"1"}, {L"dbdtype", L"0"}, {L"dbddathi", L"10"}, {L"dbdgcin", L"1"}});
  }
  // The page goes in by address, so it has to outlive the belt's use of it. The tests declare the
  // page before the belt, which makes the belt go first at the end of the scope.
  std::unique_ptr<ProbeBelt> Probe(CProfileDrawPage& page) {
    auto belt = std::make_unique<ProbeBelt>(&store, &page, store.GetDrawformdatObjectOriginal(), band);
    // With this scale a distance in metres reads directly as paper x: a change point 20 m into a
    // span that starts at 0 stands at x 20, and an interval end at 12.5 m in a span starting at
    // 100 stands at 112.5.
    belt->m_settings->dfdxacale = 1000;  // one metre per millimetre
    // Lines are drawn with these pens. A test that constructs its belt without this helper has to
    // call LoadPens itself.
    belt->LoadPens();
    return belt;
  }
  // Keeps the order of the entities and passes over whatever is not a text, so a comparison with a
  // list of strings checks both content and order.
  static std::vector<std::wstring> TextsOf(const CBelt::EntArray& entities) {
    std::vector<std::wstring> texts;
    for (const auto& e : entities)
      if (auto* t = dynamic_cast<const CProfileEntText*>(e.get())) texts.push_back(t->GetText());
    return texts;
  }
};

// Two texts of width 4 need 4 between their positions. After a text at 10, one wanted at 12 moves
// on to 14, while one wanted at 20 is already clear and stays. A reversed row mirrors this: 8
// moves back to 6, and 2 stays. A previous width of -1 means there is no previous text, so 11 is
// kept although it lies close to 10.
TEST(BandObjectRules, ValueTextsNeverOverlapThePreviousBlock) {
  struct Case {
    int reversed;
    double previous, previousWidth, wanted, width, expected;
  } const cases[] = {
      {0, 10, 4, 12, 4, 14}, {0, 10, 4, 20, 4, 20}, {1, 10, 4, 8, 4, 6}, {1, 10, 4, 2, 4, 2}, {0, 10, -1, 11, 4, 11},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.expected, calc_value_text_pos(c.reversed, c.previous, c.previousWidth, c.wanted, c.width));
}

// The limit lies at 1e-5: items 5e-6 apart share a position, items 2e-5 apart get one each. The
// second pass expects two positions and not three, so each GroupItems call has to replace the
// positions of the call before.
TEST_F(BandObjectTest, ItemsWithinATolerenceStandAtOnePosition) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  for (double apart : {5e-6, 2e-5}) {
    CBeltItem a, b;
    a.x = 10, b.x = 10 + apart;
    belt->GroupItems({&a, &b});
    EXPECT_EQ(apart < 1e-5 ? 1u : 2u, belt->GetPositions().size()) << apart;
  }
}

TEST_F(BandObjectTest, TheNextPositionSkipsEmptyOnesUpToTheLast) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  CBeltItem a, b, c, d;
  a.x = 0, b.x = 10, c.x = 20, d.x = 30;
  // A position counts as empty when its item has neither text nor row line. All three are emptied
  // here, then c gets its row line back, which is enough to make it a stop.
  for (CBeltItem* empty : {&b, &c, &d}) empty->noText = true, empty->rowLine = false;
  c.rowLine = true;
  belt->GroupItems({&a, &b, &c, &d});
  // From 0 the empty position at 10 is passed and 20 is found. From 20 the result is 30 although
  // that position is empty, because the last one always ends the search. Nothing follows 30, and
  // no position stands at 5, so both give 0. The case with x 20 and index 0 shows that an index
  // not matching x must not mislead the search: starting from position 0 would give 20 again.
  struct Case {
    double x;
    int index;  // the caller's, -1 to look x up
    int found;
    double next;
  } const cases[] = {{0, -1, 1, 20}, {0, 0, 1, 20}, {20, 2, 1, 30}, {20, 0, 1, 30}, {30, -1, 0, 0}, {5, -1, 0, 0}};
  for (const Case& k : cases) {
    int index = k.index;
    double next = 0;
    EXPECT_EQ(k.found, belt->GetNextPositionX(k.x, index, next)) << k.x;
    // After a failed search only the return value is checked, so callers should not read the
    // position.
    if (k.found) {
      EXPECT_DOUBLE_EQ(k.next, next) << k.x;
    }
  }
}

// The limit is strict. A line of exactly 2 stays whole, while one of 2.5 becomes two pieces of
// length 1, leaving 0.5 undrawn.
TEST_F(BandObjectTest, BandLinesTickAroundTextsWhenLongerThanTwo) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  for (double length : {2.0, 2.5}) {
    CBelt::EntArray out;
    ASSERT_TRUE(belt->DrawVLine({0, 0}, {0, length}, CBelt::kNodes, true, out));
    ASSERT_EQ(length > 2 ? 2u : 1u, out.size()) << length;
    if (length > 2) {
      for (const auto& e : out) {
        auto* line = dynamic_cast<CProfileEntLine*>(e.get());
        // The absolute value leaves each piece free to run up or down.
        EXPECT_NEAR(1.0, std::fabs(line->GetEndPosY() - line->GetStPosY()), 1e-12);
      }
    }
  }
  CBelt::EntArray out;
  EXPECT_FALSE(belt->DrawVLine({0, 0}, {0, 0}, CBelt::kNodes, false, out)) << "no length";
  EXPECT_FALSE(belt->DrawVLine({0, 0}, {0, 3}, 0, false, out)) << "no kind, no pen";
}

// The frame depends on the number of texts as well as on the band's setting: three texts give a
// single rectangle, and two under the same settings give two entities.
TEST_F(BandObjectTest, ThreeRouteNumbersInASeparatedRectangleGetAPlainOne) {
  // The shape is written into the record before the belt exists and before Load reads the record,
  // since a later write would not reach settings already loaded.
  const_cast<CDrawbeltdat*>(band)->WriteSubAttribute(L"dbdrttype", L"4");
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  belt->m_settings->Load(store.GetDrawformdatObjectOriginal(), band);
  belt->m_routeNumBand = true;
  CBelt::EntArray texts, out;
  for (const wchar_t* t : {L"1", L"2", L"3"})
    texts.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(0, 0), t, 0, CProfileFontDat(), DrawPenType{28}));
  double width = 0;
  ASSERT_EQ(1, belt->DrawRoutenumFrame(0, texts, width, out));
  ASSERT_EQ(1u, out.size()) << "a rectangle without separator";
  EXPECT_NE(nullptr, dynamic_cast<CProfileEntRectangle*>(out[0].get()));
  texts.pop_back();
  // The frame is judged by the number of entities, so the first frame has to be gone before the
  // second is drawn.
  out.clear();
  ASSERT_EQ(1, belt->DrawRoutenumFrame(0, texts, width, out));
  EXPECT_EQ(2u, out.size()) << "two lines keep the separator";
}

TEST_F(BandObjectTest, AReversedRowListsItsTextsLastFirstOnce) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  for (int reversed : {1, 0}) {
    belt->m_reversed = reversed;
    CBelt::EntArray texts, seconds, out;
    // Both calls add to the same list, which then holds A, B, B, C. OrderTexts leaves it so on a
    // normal row; on a reversed row it turns the list round and drops the repeated B, giving C, B,
    // A.
    ASSERT_EQ(1, belt->CreateValueTexts({L"A", L"B"}, {}, 0, texts, seconds));
    ASSERT_EQ(1, belt->CreateValueTexts({L"B", L"C"}, {}, 0, texts, seconds));
    ASSERT_EQ(1, belt->OrderTexts(texts, seconds, out));
    EXPECT_EQ(reversed ? (std::vector<std::wstring>{L"C", L"B", L"A"})
                       : (std::vector<std::wstring>{L"A", L"B", L"B", L"C"}),
              TextsOf(out));
  }
}

TEST_F(BandObjectTest, ChangePointsAtOneDistanceComeByOrder) {
  // Two more points on the trunk's first span at 20 m, stored in reverse order.
  for (const wchar_t* order : {L"9", L"3"}) {
    CGlChange* point = store.CreateGlChange(w.trunk, {CKeyValue(L"glspannum", L"1"), CKeyValue(L"glindist", L"20"),
                                                      CKeyValue(L"gltype", L"0")});
    // Order and distance are written after creation, so values that creation may assign cannot
    // decide the result. The point with order 9 is stored first, so storage order alone would fail
    // the test.
    point->WriteSubAttribute(L"order", order);
    point->WriteSubAttribute(L"gldist", L"20");
  }
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  // Restricting the mask to change points keeps nodes out of the count: the three items are the
  // fixture's own point and the two added here.
  belt->m_drawMask = CBelt::kGlChanges;
  const CSpan* span = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[0]);
  CBelt::Items items;
  ASSERT_TRUE(belt->CollectSpanItems(0, nullptr, span, nullptr, items));
  ASSERT_EQ(3u, items.size());
  EXPECT_DOUBLE_EQ(20, items[1]->x);
  EXPECT_DOUBLE_EQ(20, items[2]->x);
  EXPECT_EQ(3, items[1]->record->GetSubAttributeInt(L"order", 0));
  EXPECT_EQ(9, items[2]->record->GetSubAttributeInt(L"order", 0));
}

TEST_F(BandObjectTest, IntervalTextsAreCutSwappedAndPaired) {
  // The fixture's first trunk span has "Open cut" over 0 to 12.5; add one reversed beyond the
  // span's end and one of no length.
  for (auto [from, to] : {std::pair{L"40", L"20"}, std::pair{L"7", L"7"}})
    store.CreateDrawbelttx(w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[0])), CKeyValue(L"dbttxnum", L"1"),
                                   CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", from),
                                   CKeyValue(L"dbtenddist", to)});
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  belt->m_drawMask = CBelt::kKukan;
  belt->m_settings->SetKdGroupNumbers(L"1");
  const CSpan* span = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[0]);
  CBelt::Items items;
  ASSERT_TRUE(belt->CollectSpanItems(100, nullptr, span, nullptr, items));
  std::vector<std::pair<double, bool>> got;  // x, has a partner
  for (const CBeltItem* item : items) got.emplace_back(item->x, item->partner != nullptr);
  // The span starts at x 100 and is 30 m long. The interval 0 to 12.5 gives 100 and 112.5. The one
  // from 40 to 20 is swapped to 20 to 40 and cut at 30, giving 120 and 130. The one of no length
  // gives a single item at 107. Only the start of a real interval has a partner, and the items
  // come sorted by x, so the intervals interleave.
  const std::vector<std::pair<double, bool>> expected = {{100, true}, {107, false}, {112.5, false}, {120, true},
                                                         {130, false}};
  EXPECT_EQ(expected, got);
}

TEST_F(BandObjectTest, TheBlankBandDrawsItsNodeLinesOnly) {
  // This also removes the band that SetUp added, so the lines counted below belong to one band
  // only, and the fixture's band pointer is not used in this test.
  RemoveBelts(store);
  AddBelt(store, {{L"order", L"1"}, {L"dbdtype", L"0"}, {L"dbddathi", L"10"}, {L"dbdgaphi", L"2"},
                  {L"dbddtcline", L"1"}, {L"dbddtcarw", L"1"}, {L"dbddtmline", L"1"}});
  BandPage page;
  ASSERT_TRUE(Build(page));
  // Page 1: the trunk's first three spans (4 nodes) in the first tier's block and route 1-1 (4
  // nodes) in the second's, which starts "beltbgap2" 150 above the paper's bottom. The manhole
  // lines and leaders above each block share the pen.
  size_t bandLines = 0;
  for (const CProfileEntLine* line : LinesOfPen(page, 14)) {
    // A line may be stored in either direction, so its lower and upper ends are sorted out before
    // they are compared with the block.
    const double low = std::min(line->GetStPos().GetY(), line->GetEndPos().GetY());
    const double high = std::max(line->GetStPos().GetY(), line->GetEndPos().GetY());
    // Adds one for a line wholly inside a tier's block. Manhole lines and leaders reach above the
    // frame top and drop out. The second tier also needs a lower bound, and the small tolerance
    // absorbs rounding at the edges.
    bandLines += high <= page.GetBeltFrameTop() + 1e-6 || (low >= 150 - 1e-6 && high <= page.GetBeltFrameTop2() + 1e-6);
  }
  EXPECT_EQ(8u, bandLines);
  EXPECT_TRUE(LinesOfPen(page, 25).empty()) << "no dimension line";
  EXPECT_TRUE(TextsOfPen(page, 28).empty());
}

// A band class that draws its node lines its own way: the hook, not the base, decides.
class TickedNodeBelt : public ProbeBelt {
 public:
  using ProbeBelt::ProbeBelt;
  // Counts the calls, so a test can tell that the hook ran for nodes and not for other kinds of
  // item.
  int nodeCalls = 0;
  int DrawNodeVLine(int, double x, bool, bool present, bool, bool, EntArray& out) override {
    ++nodeCalls;
    // The length of 0.5 marks the line as this class's own, and it is drawn only for a node that
    // is present.
    if (present) DrawVLine({x, 0}, {x, 0.5}, kNodes, false, out);
    return 1;
  }
};

TEST_F(BandObjectTest, ACopyTakesTheConfigurationAndItsOwnItems) {
  CProfileDrawPage page(&store);
  auto source = Probe(page);
  source->m_drawMask = CBelt::kKukan;
  source->m_centreTexts = true;
  // With this off, Copy resets the summary mode, so the 2 set below must arrive in the copy as 0.
  source->m_keepCodeZeroSummary = false;
  source->m_index = 3;
  source->m_settings->sumcodezeromholemode = 2;
  CBeltItem* start = source->NewItem();
  CBeltItem* end = source->NewItem();
  start->x = 4, end->x = 9;
  start->texts = {L"A"};
  start->partner = end;
  // This item is not in the source's list, so the copy has no counterpart to point to and must
  // hold null instead of a pointer into foreign data.
  CBeltItem outsider;
  end->partner = &outsider;

  auto copy = Probe(page);
  copy->Copy(*source);
  EXPECT_EQ(CBelt::kKukan, copy->m_drawMask);
  EXPECT_FALSE(copy->m_centreTexts) << "centring stays the copy's own";
  EXPECT_EQ(3, copy->GetIndex());
  EXPECT_EQ(0, copy->GetSettings()->sumcodezeromholemode) << "the source keeps no code-zero summary";
  EXPECT_NE(source->GetSettings(), copy->GetSettings());
  ASSERT_EQ(2u, copy->GetItems().size());
  const CBeltItem& copiedStart = *copy->GetItems()[0];
  EXPECT_DOUBLE_EQ(4, copiedStart.x);
  EXPECT_EQ(std::vector<std::wstring>{L"A"}, copiedStart.texts);
  EXPECT_EQ(0x1F, copiedStart.validity);
  EXPECT_EQ(copy->GetItems()[1].get(), copiedStart.partner) << "the partner is the copy's own item";
  EXPECT_EQ(nullptr, copy->GetItems()[1]->partner) << "a partner outside the list is dropped";
  // With the source gone, reading the partner's x still has to give 9, which holds only if
  // partners were redirected to the copied items.
  source.reset();
  EXPECT_DOUBLE_EQ(9, copiedStart.partner->x);
}

// The search returns the items of the next position that has something to show and also lists the
// empty positions it passed, in row order.
TEST_F(BandObjectTest, TheNextPositionsItemsAndThosePassedOver) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  CBeltItem a, b, c, d;
  a.x = 0, b.x = 10, c.x = 20, d.x = 30;
  b.noText = true, b.rowLine = false;
  c.noText = true, c.rowLine = false;
  belt->GroupItems({&a, &b, &c, &d});
  CBelt::Items items;
  std::vector<CBeltItemPosition*> skipped;
  ASSERT_EQ(1, belt->GetNextPositionItems(0, items, skipped));
  EXPECT_EQ(CBelt::Items{&d}, items);
  ASSERT_EQ(2u, skipped.size());
  EXPECT_DOUBLE_EQ(10, skipped[0]->x);
  EXPECT_DOUBLE_EQ(20, skipped[1]->x);
  // Both lists still hold the results of the first call, so a search that finds nothing has to
  // clear them as well as return 0.
  EXPECT_EQ(0, belt->GetNextPositionItems(30, items, skipped));
  EXPECT_TRUE(items.empty());
  EXPECT_TRUE(skipped.empty());
}

// Subkind 0 is a planned change, 1 an existing one and 2 a change of both lines. A planned change
// takes the first existing one not yet used, so item 0 skips item 1 and pairs with item 2.
TEST_F(BandObjectTest, ChangePointsPairPlannedWithExisting) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  CBeltItem planned, both, existing, plannedAgain, silent;
  planned.subkind = 0, both.subkind = 2, existing.subkind = 1, plannedAgain.subkind = 0, silent.subkind = 1;
  // The silent item gets no texts. It can still be found as a partner, but a search that starts
  // from it fails.
  for (CBeltItem* item : {&planned, &both, &existing, &plannedAgain}) item->texts = {L"1.00"};
  const CBelt::Items items = {&planned, &both, &existing, &plannedAgain, &silent};
  // Carries the indices already paired from one call to the next, so the same list has to be
  // passed for the whole set. Without it, item 3 would be given item 2 a second time instead of
  // item 4.
  std::vector<size_t> used;
  CBeltItem* pair = nullptr;
  ASSERT_TRUE(belt->FindGlChangePair(items, 0, pair, used));
  EXPECT_EQ(&existing, pair);
  ASSERT_TRUE(belt->FindGlChangePair(items, 1, pair, used));
  EXPECT_EQ(&both, pair) << "a change of both lines is its own pair";
  ASSERT_TRUE(belt->FindGlChangePair(items, 3, pair, used));
  EXPECT_EQ(&silent, pair) << "the existing change already used is passed";
  EXPECT_EQ((std::vector<size_t>{2, 1, 4}), used);
  EXPECT_FALSE(belt->FindGlChangePair(items, 4, pair, used)) << "no texts";
  EXPECT_EQ(nullptr, pair);
}

TEST_F(BandObjectTest, ValueTextsStandOnTheTextLineTurnedWithTheData) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  // The row's base is at 40 and the band is 10 high, so its middle is at 45.
  belt->m_origin.Set(0, 40);
  CBeltItem item;
  item.textX = 7;
  item.texts = {L"1.20", L"1.20", L"1.35"};
  for (int direction : {0, 1}) {
    belt->m_settings->dbddtdir = direction;
    CBelt::EntArray texts, seconds;
    ASSERT_EQ(1, belt->CreateValueTexts(CBelt::kNodes, item, texts, seconds, 6, 8));
    EXPECT_EQ((std::vector<std::wstring>{L"1.20", L"1.35"}), TextsOf(texts)) << "a run once";
    // Both remaining texts get the same insertion point: this step does not spread them along the
    // row.
    for (const auto& e : texts) {
      auto* text = dynamic_cast<CProfileEntText*>(e.get());
      EXPECT_DOUBLE_EQ(7, text->GetInsPosX());
      EXPECT_DOUBLE_EQ(45, text->GetInsPosY()) << "the middle of a row of 10";
      EXPECT_NEAR(direction ? 90 : 0, text->GetTextAngle(), 1e-9);
    }
  }
}

// From 10 to 20 the middle is 15, and on a row running the other way from 10 to 0 it is 5. DBL_MAX
// and DBL_MIN both mean that no next position exists, and the text stays put. DBL_MIN is a tiny
// positive number, so averaging with it would wrongly give about 5.
TEST_F(BandObjectTest, CentredTextsStandHalfwayToTheNextPosition) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  struct Case {
    double direction, x, xAfter, expected;
  } const cases[] = {{1, 10, 20, 15}, {-1, 10, 0, 5}, {1, 10, DBL_MAX, 10}, {1, 10, DBL_MIN, 10}};
  for (const Case& c : cases) {
    belt->m_direction = c.direction;
    // CentreText overwrites textX, so each case needs a fresh item.
    CBeltItem item;
    item.textX = c.x;
    ASSERT_EQ(1, belt->CentreText(c.x, c.xAfter, item));
    EXPECT_DOUBLE_EQ(c.expected, item.textX) << c.xAfter;
  }
}

TEST_F(BandObjectTest, ABandClassDrawsItsOwnNodeLines) {
  CProfileDrawPage page(&store);
  // Built directly because Probe only makes a ProbeBelt.
  TickedNodeBelt belt(&store, &page, store.GetDrawformdatObjectOriginal(), band);
  belt.LoadPens();
  CBeltItem node, change;
  node.kind = CBeltItem::KIND_NODE, node.noText = true;
  change.kind = CBeltItem::KIND_GLCHANGE, change.noText = true;
  CBelt::EntArray out;
  // DBL_MAX on either side says that the position has no neighbours. The return value 2 reports
  // that there were no texts to place, yet the lines are still drawn.
  EXPECT_EQ(2, belt.DrawPosition(DBL_MAX, 5, DBL_MAX, {&node, &change}, out)) << "nothing to place";
  EXPECT_EQ(1, belt.nodeCalls);
  // The change point's row line from the base, the node's short line from the class.
  ASSERT_EQ(2u, out.size());
  // The node comes second in the output although it was passed first, so the index depends on the
  // order in which lines are drawn.
  auto* own = dynamic_cast<CProfileEntLine*>(out[1].get());
  ASSERT_NE(nullptr, own);
  EXPECT_DOUBLE_EQ(0.5, own->GetEndPosY());
}

// A node inside the row takes its kind's BeltFlg; at the start or end BeltEdgeFlg is added to it.
// For type 0, true/false inside joined with false/true at the edge gives both lines at the start.
// Type 1 reads the MidMhole set, and a code-zero manhole reads the ZeroMhole set in place of its
// type's.
TEST_F(BandObjectTest, LineFlagsByKindAndRoleAndABandClassChoosingItsOwn) {
  CProfileDrawPage page(&store);
  auto belt = Probe(page);
  CBeltDat& s = *belt->m_settings;
  s.MholeVLineFlg.BeltFlg.LineFlg = true, s.MholeVLineFlg.BeltFlg.InteritemLineFlg = false;
  s.MholeVLineFlg.BeltEdgeFlg.LineFlg = false, s.MholeVLineFlg.BeltEdgeFlg.InteritemLineFlg = true;
  s.MidMholeVLineFlg.BeltFlg.LineFlg = false, s.MidMholeVLineFlg.BeltFlg.InteritemLineFlg = false;
  s.MidMholeVLineFlg.BeltEdgeFlg.LineFlg = false, s.MidMholeVLineFlg.BeltEdgeFlg.InteritemLineFlg = false;
  s.ZeroMholeVLineFlg.DrawFlg = false;
  s.ZeroMholeVLineFlg.BeltFlg.LineFlg = false, s.ZeroMholeVLineFlg.BeltFlg.InteritemLineFlg = false;
  s.ZeroMholeVLineFlg.BeltEdgeFlg.LineFlg = true, s.ZeroMholeVLineFlg.BeltEdgeFlg.InteritemLineFlg = false;
  struct Case {
    int role;
    bool codeZero;
    int type;
    bool row, gap;
  } const cases[] = {
      {CBeltItem::ROLE_INSIDE, false, 0, true, false}, {CBeltItem::ROLE_START, false, 0, true, true},
      {CBeltItem::ROLE_END, false, 1, false, false},   {CBeltItem::ROLE_INSIDE, true, 0, false, false},
      {CBeltItem::ROLE_END, true, 0, true, false},
  };
  for (const Case& c : cases) {
    // The flags start as the opposite of what is expected, so a call that leaves them untouched
    // fails.
    bool row = !c.row, gap = !c.gap;
    ASSERT_TRUE(belt->GetNodeLineFlags(c.role, c.codeZero, c.type, row, gap));
    EXPECT_EQ(std::pair(c.row, c.gap), std::pair(row, gap)) << c.role << " " << c.codeZero << " " << c.type;
  }
  // Code-zero manholes drawn as any other take the node flags.
  s.ZeroMholeVLineFlg.DrawFlg = true;
  // The code-zero set has its inside row line off, so a true result can only come from the
  // ordinary node flags.
  bool row = false, gap = false;
  ASSERT_TRUE(belt->GetCodeZeroLineFlags(CBeltItem::ROLE_INSIDE, true, 0, row, gap));
  EXPECT_TRUE(row);

  // A band class that keeps the interval ends' gap lines only: the collected items follow it.
  class GapOnlyBelt : public ProbeBelt {
   public:
    using ProbeBelt::ProbeBelt;
    // The comma expression sets both flags and then returns true.
    bool GetKukanLineFlags(int, bool& r, bool& g) const override { return r = false, g = true, true; }
  } gapOnly(&store, &page, store.GetDrawformdatObjectOriginal(), band);
  gapOnly.LoadPens();
  gapOnly.m_drawMask = CBelt::kKukan;
  gapOnly.m_settings->SetKdGroupNumbers(L"1");
  // The settings ask for a row line at interval ends, so the items come out without one only if
  // the override is consulted.
  gapOnly.m_settings->KdVLineFlg.BeltFlg.LineFlg = true;
  const CSpan* span = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[0]);
  CBelt::Items items;
  ASSERT_TRUE(gapOnly.CollectSpanItems(0, nullptr, span, nullptr, items));
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(items.empty());
  for (const CBeltItem* item : items) EXPECT_EQ(std::pair(false, true), std::pair(item->rowLine, item->gapLine));
}

}  // namespace
