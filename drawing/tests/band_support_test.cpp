// The drawer support: one band value through round, correct, round again; code-zero manholes
// read untrimmed; band texts ordered by distance.
#include <gtest/gtest.h>

#include "band_test_support.h"
#include "drawing/bands/belt_rounding.h"

using namespace dw::drawing::test;

namespace {

TEST(BandSupport, ADrawerRoundsBeforeItCorrects) {
  const CProfileDrawPage page;
  EXPECT_EQ(L"2.9", page.FormatDrawValue(2.35, 1, 0, true, 0.5, 0, 1, L"", L""));
  EXPECT_EQ(L"2.8", CDrawBeltDoubleItem::FormatDrawValue(2.35, CRounding(1, 0), CRevision(true, 0, 1, 0.5)));
  EXPECT_EQ(L"2.349", page.FormatDrawValue(2.349, 3, 3, false, 0, 0, 0, L"", L""));
  EXPECT_EQ(L"2.3", page.FormatDrawValue(2.37, 1, 3, true, 5, 7, 1, L"", L"")) << "no arithmetic, rounded again";
  // Prefix and suffix are joined as they stand, a percent sign included.
  EXPECT_EQ(L"%d=1.50%s", page.FormatDrawValue(1.5, 2, 0, false, 0, 0, 0, L"%d=", L"%s"));
}

class BandSupportTest : public BandFixtureTest {};

TEST_F(BandSupportTest, OnlyAnEmptyOrZeroCodeIsACodeZeroManhole) {
  const CSpan* span = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[1]);
  const int32_t node = static_cast<int32_t>(span->GetUpperNodeId());
  CProfileDrawPage page(&store);
  for (const wchar_t* code : {L" 0", L"A1", L"0", L""}) {
    store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"manholecode", code);
    bool boundary = false, line = false, gap = false;
    const bool zero = page.GetDrawVLineFlg(w.trunkSpans[1], w.trunkSpans[0], w.trunkSpans[2], node, w.trunk, w.trunk,
                                           L"", L"", true, true, {}, 0, boundary, line, gap);
    EXPECT_EQ(code[0] == 0 || std::wstring(code) == L"0", zero) << "code '" << code << "'";
  }
}

TEST_F(BandSupportTest, BandTextsComeByDistanceEqualOnesInListOrder) {
  dw::IdList source, destination;
  for (const wchar_t* dist : {L"5", L"2", L"2", L"9"})
    source.push_back(dw::ObjectIdOf(*store.CreateDrawbelttx(
        w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[0])), CKeyValue(L"dbtdist", dist)})));
  const std::vector<int32_t> ids(source.begin(), source.end());
  CProfileDrawPage page(&store);
  page.GetBeltTxtList(source, destination);
  EXPECT_TRUE(source.empty());
  EXPECT_EQ((dw::IdList{ids[1], ids[2], ids[0], ids[3]}), destination);
}

}  // namespace
