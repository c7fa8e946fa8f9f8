// Retaining, timbering and foundation texts: the row each table gives a span, the defaults when
// none applies, the records created and the scan over a web.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/tests/editing_edit_fixture.h"

namespace dw::test {
namespace {

class EditingBandTextsTest : public EditingEditTest {
 protected:
  void SetUp() override {
    EditingEditTest::SetUp();
    SectionsAtDepth(2.0);
    CWeb* w = store.GetWebObjectOriginal(web);
    for (const auto& [key, value] : {std::pair{L"wbretainmax", L"99"}, {L"wbtimbermax", L"98"},
                                     {L"wbfounsecmax", L"97"}, {L"wbfouncovmax", L"96"}})
      w->WriteSubAttribute(key, value);
    ASSERT_TRUE(common.InitCommon(&store, web));
    ASSERT_TRUE(common.InitError(L"", 0, nullptr, nullptr, nullptr));
  }
  void Mode(const wchar_t* key, int32_t mode) {
    store.GetWebObjectOriginal(web)->WriteSubAttribute(key, std::to_wstring(mode));
  }
  // The text number of the band text the span object made (0: none made).
  int32_t Made(int32_t id, const wchar_t* type) {
    const CDrawbelttx* text = store.GetDrawbelttxObjectOriginal(id);
    if (text == nullptr) return 0;
    EXPECT_EQ(text->GetSubAttribute(L"dbttype"), type);
    EXPECT_EQ(text->GetSubAttribute(L"dbtdist"), L"0.0");
    return Int(text, L"dbttxnum");
  }
  CSpanCaleEx& Bound(int32_t span) {
    EXPECT_TRUE(object.SpanCaleInit(&common, span));
    return object;
  }
  size_t TextCount() {
    IdList ids;
    store.GetDrawbelttxIdList(web, ids);
    return ids.size();
  }

  CProSimCommon common;
  CSpanCaleEx object;
};

TEST_F(EditingBandTextsTest, RetainingRowIsTheSmallestReachingTheDepth) {
  // Rows out of order: the smallest depth that reaches the span's counts, not the first.
  store.CreateRetainauto(web, KeyValueArray{CKeyValue(L"radepth", L"3.0"), CKeyValue(L"ratxnum", L"30")});
  store.CreateRetainauto(web, KeyValueArray{CKeyValue(L"radepth", L"1.5"), CKeyValue(L"ratxnum", L"15")});
  store.CreateRetainauto(web, KeyValueArray{CKeyValue(L"radepth", L"2.0"), CKeyValue(L"ratxnum", L"20")});
  for (const auto& [depth, number] : {std::pair{1.8, 20}, {1.5, 15}, {2.0, 20}, {3.2, 99}, {0.4, 15}}) {
    SCOPED_TRACE(depth);
    Depths(spansP[0], depth, depth);
    EXPECT_EQ(Made(Bound(spansP[0]).DefineRetain(), L"2"), number);
  }
}

// The web's mode chooses the depth figure: the largest or the least along the span.
TEST_F(EditingBandTextsTest, ModeChoosesTheDepthFigure) {
  store.CreateTimberauto(web, KeyValueArray{CKeyValue(L"tadepth", L"2.0"), CKeyValue(L"tatxnum", L"20")});
  store.CreateTimberauto(web, KeyValueArray{CKeyValue(L"tadepth", L"3.0"), CKeyValue(L"tatxnum", L"30")});
  Depths(spansP[0], 1.8, 2.6);
  Mode(L"wbtimbermode", 1);
  EXPECT_EQ(Made(Bound(spansP[0]).DefineTimber(), L"3"), 30);
  Mode(L"wbtimbermode", 2);
  EXPECT_EQ(Made(Bound(spansP[0]).DefineTimber(), L"3"), 20);
  Depths(spansP[0], 3.5, 3.5);
  EXPECT_EQ(Made(Bound(spansP[0]).DefineTimber(), L"3"), 98);
}

TEST_F(EditingBandTextsTest, FoundationBySectionKey) {
  store.CreateFounsecauto(web, KeyValueArray{CKeyValue(L"fsasec", L"HP"), CKeyValue(L"fsatxnum", L"5")});
  store.CreateFounsecauto(web, KeyValueArray{CKeyValue(L"fsasec", L""), CKeyValue(L"fsatxnum", L"4")});
  store.CreateFounsecauto(web, KeyValueArray{CKeyValue(L"fsasec", L"HP"), CKeyValue(L"fsatxnum", L"6")});
  EXPECT_EQ(Made(Bound(spansP[0]).DefineFoundation(1), L"4"), 6);  // the later row wins

  // A catalogue entry whose section key is empty: no row applies, the empty one neither.
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"")});
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"NOKEY"), CKeyValue(L"pedia", L"0.3"),
                                 CKeyValue(L"pethick", L"0.03"), CKeyValue(L"pesectionkey", L"")});
  Stored(spansP[1])->WriteSubAttribute(L"spsecrecname", L"NOKEY");
  EXPECT_EQ(Made(Bound(spansP[1]).DefineFoundation(1), L"4"), 97);
}

TEST_F(EditingBandTextsTest, FoundationByStartCovering) {
  store.CreateFouncovauto(web, KeyValueArray{CKeyValue(L"fcacover", L"2.0"), CKeyValue(L"fcatxnum", L"2")});
  store.CreateFouncovauto(web, KeyValueArray{CKeyValue(L"fcacover", L"1.0"), CKeyValue(L"fcatxnum", L"1")});
  for (const auto& [cover, number] : {std::pair{L"1.5", 2}, {L"0.9995", 1}, {L"2.5", 96}}) {
    SCOPED_TRACE(number);
    Stored(spansP[0])->WriteSubAttribute(L"uppercentcover", cover);
    EXPECT_EQ(Made(Bound(spansP[0]).DefineFoundation(2), L"4"), number);
  }
}

// The scan makes one text per span, numbering them on from the web's texts.
TEST_F(EditingBandTextsTest, ScanNumbersTheNewTextsAfterTheOldOnes) {
  store.CreateDrawbelttx(web, KeyValueArray{CKeyValue(L"order", L"1")});
  store.CreateDrawbelttx(web, KeyValueArray{CKeyValue(L"order", L"2")});
  CProSimEx engine2;
  ASSERT_TRUE(engine2.BeltStringScan(&store, web, 1));
  IdList ids;
  store.GetDrawbelttxIdList(web, ids);
  ASSERT_EQ(ids.size(), 12u);  // two old, ten spans
  std::vector<int32_t> orders;
  for (const int32_t id : ids) {
    const CDrawbelttx* text = store.GetDrawbelttxObjectOriginal(id);
    if (text->GetSubAttribute(L"dbttype") == L"2") orders.push_back(Int(text, L"order"));
  }
  std::sort(orders.begin(), orders.end());
  ASSERT_EQ(orders.size(), 10u);
  for (size_t n = 0; n < orders.size(); ++n) EXPECT_EQ(orders[n], static_cast<int32_t>(n) + 3);
}

// Another type visits every span, creating nothing: a span without a section still stops it.
TEST_F(EditingBandTextsTest, OtherTypeVisitsEverySpanAndCreatesNothing) {
  CScriptedUserInterface ui;
  CUserInterfaceScope installed(ui);
  CProSimEx scan;
  ASSERT_TRUE(scan.BeltStringScan(&store, web, 5));
  EXPECT_EQ(TextCount(), 0u);
  EXPECT_EQ(ui.progressUpper, 10);
  Stored(spansP[4])->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_FALSE(scan.BeltStringScan(&store, web, 5));
  EXPECT_TRUE(LastShown(2415));
  EXPECT_EQ(TextCount(), 0u);
}

}  // namespace
}  // namespace dw::test
