// The resize rules of the dialogs, without a display.
#include "widgets/dialogs/resize_rules.h"

#include <gtest/gtest.h>

namespace {

using dw::RectL;

TEST(ResizeRules, EachRuleFromTheCurrentRectangle) {
  struct Case {
    const char* name;
    uint32_t flags;
    uint32_t percent;
    RectL initial;
    RectL current;
    int32_t dx, dy;
    RectL expected;
  };
  // The four numbers are left, top, right and bottom. A move shifts both edges, a stretch only the
  // right or bottom one. With both flags at 10 % of 100, left goes from 10 to 20 and right from
  // 110 by 10 + 10 to 130.
  const RectL r{10, 20, 110, 50};  // 100 wide, 30 high
  const Case cases[] = {
      {"move x 50 by 100", DLGCTL_MOVE_X, 50, r, r, 100, 0, {60, 20, 160, 50}},
      {"move y 100", DLGCTL_MOVE_Y, 100, r, r, 0, 40, {10, 60, 110, 90}},
      {"stretch x 100", DLGCTL_STRETCH_X, 100, r, r, 100, 0, {10, 20, 210, 50}},
      {"stretch y 50", DLGCTL_STRETCH_Y, 50, r, r, 0, 40, {10, 20, 110, 70}},
      {"move and stretch", DLGCTL_MOVE_X | DLGCTL_STRETCH_X, 10, r, r, 100, 0, {20, 20, 130, 50}},
      {"truncated toward zero", DLGCTL_MOVE_X, 33, r, r, 10, 0, {13, 20, 113, 50}},
      {"shrinking", DLGCTL_MOVE_X, 50, r, r, -10, 0, {5, 20, 105, 50}},
      {"no flags", 0, 100, r, r, 100, 100, r},
      // The second rule of a control listed twice starts from where the first put it.
      {"second rule after a move", DLGCTL_STRETCH_X, 90, r, {20, 20, 120, 50}, 100, 0, {20, 20, 210, 50}},
  };
  for (const Case& c : cases) {
    const tagDLGCTLINFO rule{1001, c.flags, c.percent, c.initial};
    // The result builds on the current rectangle, not on the one kept in the rule; only the last
    // case has two different ones. Shares are cut to whole pixels: 33 % of 10 is 3.3, so left goes
    // from 10 to 13.
    EXPECT_EQ(c.expected, dw::ApplyControlRule(rule, c.current, c.dx, c.dy)) << c.name;
  }
}

TEST(ResizeRules, LimitsAndWhenToFollow) {
  const dw::TrackLimits both = dw::ComputeTrackLimits(300, 200, DLGSIZE_WIDTH | DLGSIZE_HEIGHT);
  EXPECT_EQ(300, both.minWidth);
  EXPECT_EQ(200, both.minHeight);
  EXPECT_EQ(-1, both.maxWidth);
  EXPECT_EQ(-1, both.maxHeight);
  // Without the height flag the height is held from both sides, with minimum and maximum at 200;
  // -1 means no limit.
  const dw::TrackLimits heightLocked = dw::ComputeTrackLimits(300, 200, DLGSIZE_WIDTH);
  EXPECT_EQ(200, heightLocked.maxHeight);
  EXPECT_EQ(-1, heightLocked.maxWidth);
  const dw::TrackLimits fixed = dw::ComputeTrackLimits(300, 200, 0);
  EXPECT_EQ(-1, fixed.minWidth);
  // A width flag without an initial size sets no minimum either.
  EXPECT_EQ(-1, dw::ComputeTrackLimits(0, 0, DLGSIZE_WIDTH).minWidth);

  EXPECT_EQ(DLGSIZE_WIDTH | DLGSIZE_HEIGHT, dw::SizeFlagsForFrame(true));
  EXPECT_EQ(0u, dw::SizeFlagsForFrame(false));
  // Following a resize takes all three: already shown, not minimized, and a size flag set.
  EXPECT_TRUE(dw::ShouldFollowSize(true, false, DLGSIZE_WIDTH));
  EXPECT_FALSE(dw::ShouldFollowSize(false, false, DLGSIZE_WIDTH));  // before the first showing
  EXPECT_FALSE(dw::ShouldFollowSize(true, true, DLGSIZE_WIDTH));    // minimized
  EXPECT_FALSE(dw::ShouldFollowSize(true, false, 0));
}

TEST(ResizeRules, SizeParamCopies) {
  XRCDlgCtrlSizeParam p(tagDLGCTRLSIZEPARAM{12, 0x11, 30, 70});
  p.SetExData(5);
  XRCDlgCtrlSizeParam q;
  q.Copy(p);
  EXPECT_EQ(12, q.GetDlgCtrlID());
  EXPECT_EQ(5u, q.GetExData());
  q = tagDLGCTRLSIZEPARAM{1, 2, 3, 4};
  EXPECT_EQ(4u, q.GetSizePct());
  // Copy had brought over the 5; the plain structure has no such field, so assigning one puts it
  // back to 0.
  EXPECT_EQ(0u, q.GetExData());
  q.Initialize();
  EXPECT_EQ(0, q.GetDlgCtrlID());
}

}  // namespace
