// The resizable dialog's arithmetic: growing and moving controls share the extra size by group,
// shrinking back restores every first rectangle, and the dialog is never made smaller than it
// first showed.
#include <gtest/gtest.h>

#include <map>

#include "widgets/dialogs/dialog_resizer.h"

namespace dialog_resizer_test {

using dw::ResizeRect;

struct Dialog {
  std::map<int, ResizeRect> controls{{1, {10, 10, 110, 30}}, {2, {120, 10, 180, 30}}, {3, {10, 40, 60, 60}},
                                     {4, {70, 40, 120, 60}}, {5, {130, 40, 180, 60}}, {6, {10, 70, 180, 200}}};
  void Capture(dw::XRCResizer& r) {
    r.Capture(200, 220, [&](int id, ResizeRect* rect) {
      auto it = controls.find(id);
      if (it == controls.end()) return false;
      *rect = it->second;
      return true;
    });
  }
  std::map<int, ResizeRect> Layout(const dw::XRCResizer& r, int w, int h, bool minimised = false) {
    std::map<int, ResizeRect> moved;
    r.Resize(w, h, minimised, [&](int id, const ResizeRect& rect) { moved[id] = rect; });
    return moved;
  }
};

TEST(XRCResizer, ExtraSizeIsSharedByGroupAndShrinkingBackRestores) {
  Dialog d;
  dw::XRCResizer r;
  r.AddControl(0, 0, 1, dw::kResizeGrowX);
  r.AddControl(0, 1, 2, dw::kResizeMoveX);
  r.AddControl(1, 0, 3, dw::kResizeGrowX);
  r.AddControl(1, 1, 4, dw::kResizeGrowX | dw::kResizeMoveX);
  r.AddControl(1, 2, 5, dw::kResizeGrowX | dw::kResizeMoveX);
  r.AddControl(2, 0, 6, dw::kResizeGrowX | dw::kResizeGrowY);
  r.AddControl(2, 5, 7, 0);  // flags 0: nothing registered
  ASSERT_TRUE(r.SetDivisors(1, 3, 1));
  EXPECT_FALSE(r.SetDivisors(4, 2, 2));

  EXPECT_TRUE(d.Layout(r, 300, 250).empty());  // before the first showing
  d.Capture(r);
  EXPECT_TRUE(d.Layout(r, 300, 250, true).empty());  // minimised

  auto wider = d.Layout(r, 300, 250);
  EXPECT_EQ(wider.size(), 6u);
  EXPECT_EQ(wider[1], (ResizeRect{10, 10, 210, 30}));   // 100 px wider
  EXPECT_EQ(wider[2], (ResizeRect{220, 10, 280, 30}));  // 100 px further right
  EXPECT_EQ(wider[3], (ResizeRect{10, 40, 93, 60}));    // a third each, side by side
  EXPECT_EQ(wider[4], (ResizeRect{103, 40, 186, 60}));
  EXPECT_EQ(wider[5], (ResizeRect{196, 40, 279, 60}));
  EXPECT_EQ(wider[6], (ResizeRect{10, 70, 280, 230}));

  d.Layout(r, 517, 401);
  auto back = d.Layout(r, 200, 220);
  for (const auto& [id, rect] : d.controls) EXPECT_EQ(back[id], rect) << id;
}

TEST(XRCResizer, NeverSmallerThanTheFirstShowingAndLockedSidesStay) {
  struct Case {
    uint32_t lock;
    int w, h, wantW, wantH;
  } cases[] = {
      {0, 150, 100, 300, 200}, {0, 400, 250, 400, 250}, {dw::kResizeLockHeight, 400, 250, 400, 200},
      {dw::kResizeLockWidth, 400, 250, 300, 250},
  };
  for (const Case& c : cases) {
    int w = c.w, h = c.h;
    dw::ClampDialogSize(300, 200, c.lock, &w, &h);
    EXPECT_EQ(w, c.wantW) << c.lock;
    EXPECT_EQ(h, c.wantH) << c.lock;
  }
  int w = 10, h = 10;
  dw::ClampDialogSize(0, 0, dw::kResizeLockWidth, &w, &h);  // not shown yet: any size
  EXPECT_EQ(w, 10);
}

}  // namespace dialog_resizer_test
