// The framework extensions' rules: the Windows 7 style's one corrected colour and the
// pipe-class combo's search.
#include <gtest/gtest.h>

#include "app/shell/model/section_combo_rule.h"
#include "app/shell/model/visual_style.h"

using namespace dw::shell;
using dw::platform::device::RGB;

namespace {

TEST(VisualStyles, Windows7AndBackChangesOnlyTheOneColour) {
  const ColourScheme base = BaseColourScheme(33024);
  const ColourScheme fixed = ColourSchemeOf(33024);
  ASSERT_EQ(base.size(), fixed.size());
  int changed = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    EXPECT_EQ(base[i].name, fixed[i].name);
    if (base[i].colour != fixed[i].colour) {
      ++changed;
      EXPECT_EQ(base[i].colour, RGB(115, 131, 153));
      EXPECT_EQ(fixed[i].colour, RGB(58, 49, 44));
      EXPECT_EQ(fixed[i].colour, 0x2C313Au);
    }
  }
  EXPECT_EQ(changed, 1);
  // Back to the aqua style: its scheme is exactly its own, untouched by the fix.
  const ColourScheme aqua = ColourSchemeOf(33023);
  ColourScheme aquaFixed = aqua;
  ApplyWindows7ColourFix(aquaFixed);
  ASSERT_EQ(aqua.size(), aquaFixed.size());
  for (size_t i = 0; i < aqua.size(); ++i) EXPECT_EQ(aqua[i].colour, aquaFixed[i].colour);
  EXPECT_EQ(ColourSchemeOf(33023)[0].colour, BaseColourScheme(33023)[0].colour);
}

TEST(VisualStyles, TableOfLooks) {
  EXPECT_TRUE(VisualStyleOf(33014).windows7Look);
  EXPECT_FALSE(VisualStyleOf(33015).windows7Look);
  EXPECT_TRUE(VisualStyleOf(33016).windows7Look);
  EXPECT_TRUE(VisualStyleOf(33024).windows7Look);
  EXPECT_FALSE(VisualStyleOf(33016).smartDocking);
  EXPECT_TRUE(VisualStyleOf(33017).smartDocking);
  EXPECT_EQ(VisualStyleOf(40000).command, 0);
  EXPECT_FALSE(VisualStyleOf(40000).windows7Look);
}

TEST(SectionCombo, TypedLettersSelectTheNextMatchAfterTheCurrentOne) {
  const std::vector<std::wstring> items{L"HP250", L"VU200", L"HP300", L"hp", L"RC400"};
  const struct {
    int32_t current;
    const wchar_t* text;
    int32_t found;
  } cases[] = {
      {-1, L"HP", 3},   // an exact match (letter case aside) wins over a prefix
      {-1, L"HP3", 2},  // the first that starts with it
      {0, L"HP2", 0},   // the search wraps round to the current item
      {0, L"H", 2},     // after the current one
      {2, L"H", 3},
      {3, L"HP", 3},
      {4, L"HP2", 0},
      {1, L"x", -1},
      {1, L"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindSectionComboItem(items, c.current, c.text), c.found) << c.current << c.text;
  EXPECT_EQ(FindSectionComboItem({}, -1, L"HP"), -1);
}

}  // namespace
