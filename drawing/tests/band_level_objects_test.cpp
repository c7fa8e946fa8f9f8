// The level and depth band objects of the default drawing path (invert and section levels,
// depths, cover, manhole depth), on the fixture's trunk: three spans of 30 m from paper x 40 to
// 220, every manhole shown ("dbdmmin" 1) unless a case says otherwise.
#include <gtest/gtest.h>

#include "level_band_fixture.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_depth.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;

namespace {

class LevelBandObjectTest : public LevelBandFixture {};

TEST_F(LevelBandObjectTest, EachBandsFormulaOverOneSection) {
  // Ground 10.000, invert 8.500 everywhere: every node shows one value (both sides equal).
  const struct {
    int type;
    const wchar_t* value;
  } cases[] = {{19, L"1.750"}, {18, L"1.500"}, {13, L"8.500"}, {14, L"8.800"}, {15, L"8.650"},
               {16, L"8.850"}, {17, L"8.250"}, {12, L"1.150"}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelTexts(4, c.value), DrawBand(c.type, {{L"dbdflg2", c.type == 19 ? L"1" : L"0"}})) << c.type;
}

TEST_F(LevelBandObjectTest, EachGroundFlagHasItsOwnPolarity) {
  // Planned 10, existing 9.5: the excavation depth measures from the planned ground for 1, the
  // cover for 0 (and any value but 1).
  const struct {
    int type;
    const wchar_t* flag;
    const wchar_t* value;
  } cases[] = {{19, L"1", L"1.750"}, {19, L"0", L"1.250"}, {19, L"2", L"1.750"},
               {12, L"0", L"1.150"}, {12, L"1", L"0.650"}, {12, L"2", L"1.150"}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelTexts(4, c.value), DrawBand(c.type, {{L"dbdflg2", c.flag}})) << c.type << " " << c.flag;
  EXPECT_TRUE(BeltDepthIsPlannedGl(nullptr));
  EXPECT_TRUE(BeltCoverIsPlannedGl(nullptr));
}

TEST_F(LevelBandObjectTest, AJunctionWithADropShowsBothInvertsAndAnEvenOneShowsOne) {
  Inverts(0, L"8.6", L"8.5");
  Inverts(1, L"8.45", L"8.4");
  Inverts(2, L"8.4", L"8.3");
  // A block is written last line first.
  EXPECT_EQ((LevelTexts{L"8.600", L"8.450", L"8.500", L"8.400", L"8.300"}), DrawBand(13));
}

TEST_F(LevelBandObjectTest, CalculationFiguresRoundBeforeTheDrawingFigures) {
  for (size_t i = 0; i < 3; ++i) {
    SpanKey(i, L"spsecrecname", L"");
    Inverts(i, L"8.2559", L"8.2559");
  }
  dw::IdList ids;
  store.GetCalcfigIdList(w.web, ids);
  WriteAll(store.GetCalcfigObjectOriginal(ids.front()), {{L"cfpdepthfig", L"3"}, {L"cfpdepthmode", L"2"}});
  AddFigures(store, w.web, {{L"dfpdepthfig", L"2"}, {L"dfpdepthmode", L"0"}, {L"dfphfig", L"2"}});
  // 1.7441 rounds up to 1.745 first, then half up to 1.75; a level rounds once.
  EXPECT_EQ(LevelTexts(4, L"1.75"), DrawBand(19, {{L"dbdflg2", L"1"}}));
  for (size_t i = 0; i < 3; ++i) Inverts(i, L"1.7441", L"1.7441");
  EXPECT_EQ(LevelTexts(4, L"1.74"), DrawBand(13));
}

TEST_F(LevelBandObjectTest, OpenCulvertsCarryNoCover) {
  Inverts(0, L"8.5", L"8.4");
  Inverts(2, L"8.3", L"8.2");
  SpanKey(1, L"spsecrecname", L"O300");
  {
    SCOPED_TRACE("pipe, open box, pipe: each manhole beside the box shows its pipe's cover only");
    EXPECT_EQ((LevelTexts{L"1.150", L"1.250", L"1.350", L"1.450"}), DrawBand(12));
  }
  {
    SCOPED_TRACE("a row that starts with two open culverts: its first two manholes are empty");
    SpanKey(0, L"spsecrecname", L"O300");
    EXPECT_EQ((LevelTexts{L"1.350", L"1.450"}), DrawBand(12));
  }
  {
    SCOPED_TRACE("told to write open culverts, the band writes them like pipes");
    EXPECT_EQ(6u, DrawBand(12, {{L"dbdflg1", L"1"}}).size());
  }
}

// The span averages of the network query engine stand in for a fixed figure per span (its
// number over ten): the test looks at where the band writes them.
class AveragedDepthBelt : public CBeltDepth {
 public:
  using CBeltDepth::CBeltDepth;
  bool CalcSpanAverage(int32_t spanId, bool, bool, bool, double& value) override {
    const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(spanId);
    value = span != nullptr ? span->GetSubAttributeDouble(L"spno", 0) / 10 : 0;
    return span != nullptr;
  }
  static std::unique_ptr<CBelt> Make(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                     const CDrawbeltdat* band) {
    return std::make_unique<AveragedDepthBelt>(store, page, format, band);
  }
};

TEST_F(LevelBandObjectTest, SpanAveragesStandMidSpanWithTheTitleOncePerTier) {
  const auto previous = dw::drawing::RegisterBeltClass(19, &AveragedDepthBelt::Make);
  RemoveBelts(store);
  ObjectBand(19, {{L"dbdflg2", L"1"}, {L"dbdaveflg", L"1"}, {L"dbdavetl", L"1"}, {L"dbdavetltx", L"AVE"},
                  {L"dbdftext2", L"("}, {L"dbdatext2", L")"}});
  BandPage page;
  const bool drawn = Draw(page);
  dw::drawing::RegisterBeltClass(19, previous);
  ASSERT_TRUE(drawn);
  // The title first, then each span's average just before the next manhole's value.
  EXPECT_EQ((LevelTexts{L"AVE", L"1.750", L"(0.100)", L"1.750", L"(0.200)", L"1.750", L"(0.300)", L"1.750"}),
            Texts(page));
  std::vector<double> xs;
  for (const CProfileEntText* text : BandTextsOfPen(page, 28))
    if (text->GetText().front() == L'(') xs.push_back(text->GetInsPosX());
  ASSERT_EQ(3u, xs.size());
  // Mid-span, the first pushed clear of the first manhole's value (itself pushed by the title).
  EXPECT_GE(xs[0], 70);
  EXPECT_DOUBLE_EQ(130, xs[1]);
  EXPECT_DOUBLE_EQ(190, xs[2]);
}

TEST_F(LevelBandObjectTest, ManholeDepthsAreWrittenAtEveryManholeWithoutMerging) {
  for (size_t i = 0; i < 4; ++i) NodeKeys(i, {{L"mholedepth", L"2.345"}, {L"oldmholedepth", L"2.1"}});
  EXPECT_EQ(LevelTexts(4, L"2.35"), DrawBand(20));
  const LevelTexts both = DrawBand(20, {{L"dbdflg4", L"1"}, {L"dbdftext2", L"["}, {L"dbdatext2", L"]"}});
  EXPECT_EQ((LevelTexts{L"[2.10]", L"2.35", L"[2.10]", L"2.35", L"[2.10]", L"2.35", L"[2.10]", L"2.35"}), both);
  EXPECT_EQ(LevelTexts(4, L"2.10"), DrawBand(20, {{L"dbdflg2", L"1"}}));
}

TEST_F(LevelBandObjectTest, PipeTypesOncePerRunOfOneSection) {
  store.CreatePipe({CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"), CKeyValue(L"pesectionkey", L"FP")});
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FB")), {{L"sename", L"BOX"}});
  WriteAll(store.GetSectionObjectOriginal(store.GetSectionId(L"FP")), {{L"sename", L"PIPE"}});
  SpanKey(2, L"spsecrecname", L"D300");
  RemoveBelts(store);
  ObjectBand(27);
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_EQ((LevelTexts{L"BOX", L"PIPE"}), Texts(page));
  EXPECT_EQ((std::vector<double>{100, 190}), TextXs(page));
}

}  // namespace
