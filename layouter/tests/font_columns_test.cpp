// The font-column family shared by the font, range-value and inserted-text grids: the size,
// spacing and scale rules with their tolerance, the gap that follows the size, and what a font
// picked in the picker changes under each grid's rule.
#include <gtest/gtest.h>

#include <string>

#include "layouter/model/font_columns.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

ly::CFontValues SizedFont(double size, double gap) {
  ly::CFontValues values;
  values.size = size;
  values.lineGap = gap;
  values.scale = 1.0;
  values.vector = true;
  return values;
}

TEST(FontColumns, TheSizeRuleRefusesOutsideOneToSeventyTwoWithItsTolerance) {
  struct Case {
    double typed;
    ly::FontTake result;
    double size;  // afterwards
  };
  const Case cases[] = {
      {72.0, ly::FontTake::Changed, 72.0},           {72.000005, ly::FontTake::Changed, 72.000005},
      {73.0, ly::FontTake::Refused, 3.0},            {0.999995, ly::FontTake::Changed, 0.999995},
      {0.9, ly::FontTake::Refused, 3.0},             {3.000004, ly::FontTake::Unchanged, 3.0},
  };
  for (const Case& c : cases) {
    ly::CFontValues values = SizedFont(3.0, 4.0);
    EXPECT_EQ(ly::TakeFontSize(values, c.typed), c.result) << c.typed;
    EXPECT_DOUBLE_EQ(values.size, c.size) << c.typed;
  }
}

TEST(FontColumns, TheGapFollowsTheSizeAndTheSpacingIsStoredAsAGap) {
  ly::CFontValues values = SizedFont(3.0, 4.0);
  EXPECT_EQ(ly::FontCellText(values, ly::FONT_COL_SPACING), L"1");
  ASSERT_EQ(ly::TakeFontSize(values, 5.0), ly::FontTake::Changed);
  EXPECT_DOUBLE_EQ(values.lineGap, 6.0);
  EXPECT_EQ(ly::FontCellText(values, ly::FONT_COL_SPACING), L"1");

  values = SizedFont(3.0, 4.0);
  ASSERT_EQ(ly::TakeFontSpacing(values, -72.0), ly::FontTake::Changed);
  EXPECT_DOUBLE_EQ(values.lineGap, -69.0);
  values = SizedFont(3.0, 4.0);
  ASSERT_EQ(ly::TakeFontSpacing(values, 4.0), ly::FontTake::Changed);
  EXPECT_DOUBLE_EQ(values.lineGap, 7.0);
  EXPECT_EQ(ly::TakeFontSpacing(values, 4.0), ly::FontTake::Unchanged);
  EXPECT_EQ(ly::TakeFontSpacing(values, 72.5), ly::FontTake::Refused);
  EXPECT_DOUBLE_EQ(values.lineGap, 7.0);

  EXPECT_EQ(ly::TakeFontScale(values, 0.1), ly::FontTake::Changed);
  EXPECT_EQ(ly::TakeFontScale(values, 2.1), ly::FontTake::Refused);
  EXPECT_EQ(ly::TakeFontScale(values, 0.05), ly::FontTake::Refused);
  EXPECT_DOUBLE_EQ(values.scale, 0.1);
}

TEST(FontColumns, APickedFontFollowsEachGridsSizeRule) {
  ly::CFontPick pick;
  pick.face = L"Mono";
  pick.pointTenths = 120;
  pick.bold = true;
  // The font grid: 12 points sets 12 and moves the gap; the vector font is switched off.
  ly::CFontValues font = SizedFont(3.0, 4.0);
  ASSERT_EQ(ly::TakeFontPick(font, pick, ly::FontPickRule::SizeRule), ly::FontTake::Changed);
  EXPECT_DOUBLE_EQ(font.size, 12.0);
  EXPECT_DOUBLE_EQ(font.lineGap, 13.0);
  EXPECT_EQ(font.face, L"Mono");
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.vector);
  // 80 points is refused by the font grid, and nothing else of the pick is taken.
  pick.pointTenths = 800;
  font = SizedFont(3.0, 4.0);
  EXPECT_EQ(ly::TakeFontPick(font, pick, ly::FontPickRule::SizeRule), ly::FontTake::Refused);
  EXPECT_DOUBLE_EQ(font.size, 3.0);
  EXPECT_TRUE(font.face.empty());
  EXPECT_TRUE(font.vector);
  // The inserted-text grid stores 80 unchecked; the range-value grid leaves the gap.
  ly::CFontValues text = SizedFont(3.0, 4.0);
  ASSERT_EQ(ly::TakeFontPick(text, pick, ly::FontPickRule::UncheckedKeepSpacing), ly::FontTake::Changed);
  EXPECT_DOUBLE_EQ(text.size, 80.0);
  EXPECT_DOUBLE_EQ(text.lineGap, 81.0);
  ly::CFontValues item = SizedFont(3.0, 4.0);
  ASSERT_EQ(ly::TakeFontPick(item, pick, ly::FontPickRule::UncheckedKeepGap), ly::FontTake::Changed);
  EXPECT_DOUBLE_EQ(item.size, 80.0);
  EXPECT_DOUBLE_EQ(item.lineGap, 4.0);
}

TEST(FontColumns, ThePickerOpensOnTheRecordsFontOrTheLanguagesDefault) {
  dw::test::CEnglishScope english;
  ly::CFontValues values = SizedFont(0.0, 1.0);
  const ly::CFontPick empty = ly::InitialFontPick(values, false);
  EXPECT_EQ(empty.face, L"Courier New");
  EXPECT_EQ(empty.pointTenths, 120);
  values = SizedFont(2.5, 3.0);
  values.face = L"Mono";
  values.italic = true;
  EXPECT_EQ(ly::InitialFontPick(values, false).pointTenths, 25);
  EXPECT_TRUE(ly::InitialFontPick(values, false).italic);
  // The inserted-text grid takes the record's size only for a named TrueType face.
  EXPECT_EQ(ly::InitialFontPick(values, true).pointTenths, 120);
  values.vector = false;
  EXPECT_EQ(ly::InitialFontPick(values, true).pointTenths, 25);
}

TEST(FontColumns, RecordsKeepWhatTheValuesDoNotChange) {
  CHxDrawsecinfodat item;
  item.SetDsidsize(3.0);
  item.SetDsidlgap(4.0);
  item.SetDsidname(L"Face");
  ly::CFontValues values = ly::FontValuesOf(item);
  EXPECT_EQ(values.face, L"Face");
  ASSERT_EQ(ly::TakeFontSize(values, 5.0), ly::FontTake::Changed);
  ly::StoreFontValues(values, item);
  EXPECT_DOUBLE_EQ(item.GetDsidsize(), 5.0);
  EXPECT_DOUBLE_EQ(item.GetDsidlgap(), 6.0);
  EXPECT_EQ(item.GetDsidname(), L"Face");
}

}  // namespace
