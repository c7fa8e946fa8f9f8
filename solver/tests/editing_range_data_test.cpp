// Range data from rules: which texts a run deletes, the stretches a depth profile marks, the
// whole-span figures tested against the bounds, the rounding of a text's ends, the
// classification of a stretch against a range, and a cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/span_cale_ex.h"
#include "solver/tests/editing_edit_fixture.h"

namespace dw::test {
namespace {

class EditingRangeDataTest : public EditingEditTest {
 protected:
  void SetUp() override {
    EditingEditTest::SetUp();
    // Every span deep enough to stay out of the rules' ranges unless a test sets it otherwise.
    SectionsAtDepth(10.0);
  }
  void Rule(const wchar_t* group, int32_t type, double lo, int32_t loMode, double hi, int32_t hiMode,
            const wchar_t* text) {
    store.CreateRetainauto(web, KeyValueArray{CKeyValue(L"ragrname", group), CKeyValue(L"ramode", std::to_wstring(type)),
                                              CKeyValue(L"rabasenum", L"0"), CKeyValue(L"rastrange", Text(lo)),
                                              CKeyValue(L"rastrangemode", std::to_wstring(loMode)),
                                              CKeyValue(L"raendrange", Text(hi)),
                                              CKeyValue(L"raendrangemode", std::to_wstring(hiMode)),
                                              CKeyValue(L"ratext", text)});
  }
  int32_t OldText(const wchar_t* group, int32_t mode, int32_t number) {
    return IdOf(store.CreateDrawbelttx(web, KeyValueArray{CKeyValue(L"dbtgrname", group),
                                                          CKeyValue(L"dbtmode", std::to_wstring(mode)),
                                                          CKeyValue(L"dbttxnum", std::to_wstring(number))}));
  }
  int32_t Run(const wchar_t* rules, int32_t runMode) {
    return engine.AutokukanScan(&store, web, rules, runMode, L"G", 2, nullptr);
  }
  // The texts of group "G" as (span, start, end, text).
  struct Text4 {
    int32_t span;
    double start;
    double end;
    std::wstring text;
    int32_t number;
  };
  std::vector<Text4> Texts() {
    IdList ids;
    store.GetDrawbelttxIdList(web, ids);
    std::vector<Text4> out;
    for (const int32_t id : ids) {
      const CDrawbelttx* t = store.GetDrawbelttxObjectOriginal(id);
      if (t->GetSubAttribute(L"dbtgrname") != L"G" || t->GetSubAttribute(L"dbtmode") != L"0") continue;
      if (t->GetSubAttribute(L"dbttext").empty()) continue;  // an old text of the test
      out.push_back({Int(t, L"dbtspanid"), Attr(t, L"dbtstdist"), Attr(t, L"dbtenddist"), t->GetSubAttribute(L"dbttext"),
                     Int(t, L"dbttxnum")});
    }
    return out;
  }
  bool Exists(int32_t id) { return store.GetDrawbelttxObjectOriginal(id) != nullptr; }
};

TEST_F(EditingRangeDataTest, DepthProfileMarksTheStretchesInRange) {
  Depths(spansP[0], 1.0, 3.0);  // 20 m: the range 1.5 to 2.5 lies from 5 to 15
  Depths(spansP[1], 2.0, 2.0);  // 15 m, wholly inside
  Depths(spansP[2], 1.0, 2.0);  // 5 m, enters the range at 2.5 m and stays in it
  Rule(L"DEPTH", 1, 1.5, 1, 2.5, 1, L"sheet piles");
  OldText(L"G", 2, 7);  // neither replaced nor its number lost
  ASSERT_EQ(Run(L"DEPTH", 1), CProSimEx::kRangeDone);
  const std::vector<Text4> texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].span, spansP[0]);
  EXPECT_DOUBLE_EQ(texts[0].start, 5.0);
  EXPECT_DOUBLE_EQ(texts[0].end, 15.0);
  EXPECT_EQ(texts[0].text, L"sheet piles");
  EXPECT_EQ(texts[0].number, 7);
  EXPECT_EQ(texts[1].span, spansP[1]);
  EXPECT_DOUBLE_EQ(texts[1].start, 0.0);
  EXPECT_DOUBLE_EQ(texts[1].end, 15.0);
  EXPECT_EQ(texts[2].span, spansP[2]);
  EXPECT_DOUBLE_EQ(texts[2].start, 2.5);
  EXPECT_DOUBLE_EQ(texts[2].end, 5.0);
  dw::RecordPtrList<CPipeObject> created;
  engine.GetNewObj(created);
  EXPECT_EQ(created.size(), 3u);
}

// Average depth against the bounds 1.5 (at or above) and 3.0 (below): 3.0 fails, 1.5 passes.
TEST_F(EditingRangeDataTest, WholeSpanFigureTestsBothBounds) {
  Depths(spansP[0], 3.0, 3.0);
  Depths(spansP[1], 1.5, 1.5);
  Depths(spansP[2], 1.49, 1.49);
  Rule(L"AVG", 2, 1.5, 1, 3.0, 0, L"trench");
  ASSERT_EQ(Run(L"AVG", 1), CProSimEx::kRangeDone);
  const std::vector<Text4> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].span, spansP[1]);
  EXPECT_DOUBLE_EQ(texts[0].end, 15.0);
}

// A group without rules creates nothing, but the run has already deleted the group's texts of
// mode 1, and of mode 0 too when it overwrites.
TEST_F(EditingRangeDataTest, EmptyRuleGroupStillClearsTheOldTexts) {
  const int32_t generated = OldText(L"G", 1, 1);
  const int32_t kept = OldText(L"G", 0, 2);
  const int32_t other = OldText(L"H", 1, 3);
  ASSERT_EQ(Run(L"NONE", 1), CProSimEx::kRangeDone);
  EXPECT_FALSE(Exists(generated));
  EXPECT_TRUE(Exists(kept));
  EXPECT_TRUE(Exists(other));
  ASSERT_EQ(Run(L"NONE", 0), CProSimEx::kRangeDone);
  EXPECT_FALSE(Exists(kept));
  EXPECT_TRUE(Exists(other));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(EditingRangeDataTest, CancelEndsTheRun) {
  Rule(L"DEPTH", 1, 1.5, 1, 2.5, 1, L"x");
  CScriptedUserInterface ui;
  ui.cancelAtPosition = 1;
  CUserInterfaceScope installed(ui);
  EXPECT_EQ(Run(L"DEPTH", 1), CProSimEx::kRangeCancelled);
}

// A span without a section cannot be figured: the run fails.
TEST_F(EditingRangeDataTest, SpanWithoutSectionFailsTheRun) {
  Rule(L"AVG", 2, 1.5, 1, 3.0, 0, L"trench");
  Stored(spansP[4])->WriteSubAttribute(L"spsecrecname", L"");
  EXPECT_EQ(Run(L"AVG", 1), CProSimEx::kRangeFailed);
}

// Ends that round to the same 4 decimals make no text.
TEST_F(EditingRangeDataTest, TextsWhoseEndsRoundAlikeAreNotMade) {
  CProSimCommon common;
  ASSERT_TRUE(common.InitCommon(&store, web));
  CSpanCaleEx span;
  ASSERT_TRUE(span.SpanCaleInit(&common, spansP[0]));
  EXPECT_TRUE(span.create_kukan(L"G", 1, 5.00001, 5.00004, L"a"));
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(span.create_kukan(L"G", 1, 5.00001, 5.00006, L"b"));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_DOUBLE_EQ(Texts()[0].end, 5.0001);
}

TEST(EditingRangeClasses, StretchAgainstRange) {
  struct Case {
    double J, N, a, b;
    int32_t expected;
  };
  const Case cases[] = {
      {1.0, 1.5, 1.5, 2.5, 0},  // touches the range from below only
      {3.0, 2.5, 1.5, 2.5, 0},  {1.6, 2.4, 1.5, 2.5, 4}, {2.5, 1.5, 1.5, 2.5, 4},
      {1.0, 3.0, 1.5, 2.5, 3},  {3.0, 1.0, 2.5, 1.5, 3}, {2.0, 3.0, 1.5, 2.5, 1},
      {1.0, 2.0, 1.5, 2.5, 2},  {2.0, 1.0, 1.5, 2.5, 1}, {3.0, 2.0, 1.5, 2.5, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CSpanCaleEx::Is_range(c.J, c.N, c.a, c.b), c.expected) << c.J << " " << c.N << " " << c.a << " " << c.b;
  }
  double at = -1.0;
  EXPECT_TRUE(CSpanCaleEx::get_valpos(20.0, 1.0, 3.0, 1.5, at));
  EXPECT_DOUBLE_EQ(at, 5.0);
  EXPECT_TRUE(CSpanCaleEx::get_valpos(20.0, 3.0, 1.0, 1.5, at));  // falling: from the other end
  EXPECT_DOUBLE_EQ(at, 15.0);
  EXPECT_TRUE(CSpanCaleEx::get_valpos(3.0, 1.0, 2.0, 1.1, at));  // 0.3 exactly, not 0.29999
  EXPECT_DOUBLE_EQ(at, 0.3);
  EXPECT_FALSE(CSpanCaleEx::get_valpos(20.0, 1.0, 3.0, 3.5, at));
  EXPECT_DOUBLE_EQ(at, 0.0);
  EXPECT_TRUE(CSpanCaleEx::get_valpos(20.0, 2.0, 2.0, 2.0, at));
  EXPECT_DOUBLE_EQ(at, 0.0);
}

}  // namespace
}  // namespace dw::test
