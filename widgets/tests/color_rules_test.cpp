// The colour and docking decisions, without a display.
#include <gtest/gtest.h>

#include "widgets/controls/color_rules.h"
#include "widgets/controls/dock_rules.h"

namespace {

using dw::RectL;

TEST(WidgetsColorRules, RowColorsGrowWithTheDefault) {
  dw::CRowColors colors;
  colors.SetDefault(0x111111);
  colors.Set(0, 0xA);
  colors.Set(1, 0xB);
  colors.Set(5, 0xC);  // rows 2 to 4 take the default
  EXPECT_EQ(6u, colors.Size());
  EXPECT_EQ(0xBu, colors.Get(1));
  for (int row : {2, 3, 4}) EXPECT_EQ(0x111111u, colors.Get(row));
  EXPECT_EQ(0xCu, colors.Get(5));
  EXPECT_EQ(0x111111u, colors.Get(9));  // past the end
  colors.Set(2, 0xD);
  EXPECT_EQ(0xDu, colors.Get(2));
  EXPECT_EQ(6u, colors.Size());
}

TEST(WidgetsColorRules, BandsAndTitle) {
  const dw::COLORREF a = 0xFFFFFF, b = 0xF7F7F7;
  EXPECT_FALSE(dw::BandColor(dw::BKCOLOR_NONE, 0, 0, a, b).has_value());
  EXPECT_EQ(b, dw::BandColor(dw::BKCOLOR_SINGLE, 3, 1, a, b));
  EXPECT_EQ(b, dw::BandColor(dw::BKCOLOR_ROWS, 0, 3, a, b));  // the first row has colour B
  EXPECT_EQ(a, dw::BandColor(dw::BKCOLOR_ROWS, 1, 3, a, b));
  EXPECT_EQ(a, dw::BandColor(dw::BKCOLOR_COLUMNS, 0, 1, a, b));
  EXPECT_EQ(24, dw::GroupBoxTitleHeight(12, -1));
  EXPECT_EQ(18, dw::GroupBoxTitleHeight(12, 18));
  EXPECT_EQ(24, dw::GroupBoxTitleHeight(12, 30));
}

TEST(WidgetsDockRules, DisplaysAndEdges) {
  const std::vector<RectL> screens{{0, 0, 1280, 1024}};
  EXPECT_TRUE(dw::IsOnAnyDisplay({100, 100, 300, 300}, screens));
  EXPECT_FALSE(dw::IsOnAnyDisplay({3000, 100, 3200, 300}, screens));  // a monitor that is gone
  EXPECT_EQ((RectL{1080, 100, 1280, 300}), dw::BringIntoView({3000, 100, 3200, 300}, screens[0]));
  EXPECT_EQ((RectL{0, 0, 1280, 1024}), dw::BringIntoView({-50, -50, 2000, 2000}, screens[0]));

  // A top-docked bar 100 high in a frame with 400 free: 50 down makes it 150; far up, 32.
  EXPECT_EQ(150, dw::TrackedBarSize(100, dw::EdgeDisplacement(dw::DockSide::Top, 0, 50), 32, 400));
  EXPECT_EQ(32, dw::TrackedBarSize(100, dw::EdgeDisplacement(dw::DockSide::Top, 0, -500), 32, 400));
  EXPECT_EQ(500, dw::TrackedBarSize(100, dw::EdgeDisplacement(dw::DockSide::Top, 0, 900), 32, 400));
  EXPECT_EQ(150, dw::TrackedBarSize(100, dw::EdgeDisplacement(dw::DockSide::Bottom, 0, -50), 32, 400));
  EXPECT_EQ(150, dw::TrackedBarSize(100, dw::EdgeDisplacement(dw::DockSide::Right, -50, 0), 32, 400));
  EXPECT_EQ(150, dw::TrackedBarSize(100, dw::EdgeDisplacement(dw::DockSide::Left, 50, 0), 32, 400));
}

}  // namespace
