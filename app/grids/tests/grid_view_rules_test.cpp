// The ribbon context category of a data view as its frame is activated and left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/grids/grid_view_rules.h"

namespace grid_view_rules_test {

// Four categories: 0 and 1 normal, 2 of context 10, 3 of context 20. It remembers the normal
// category that was active before a context one, as the main frame does.
class FakeRibbon : public dw::IHxViewRibbon {
 public:
  // The index is the category, the value its context; 0 marks a normal category.
  std::vector<int32_t> contextOf{0, 0, 10, 20};
  std::set<int32_t> shown;  // shown contexts
  // Starts at 1 rather than 0, so that returning to the remembered category can be told from
  // falling back to the first one.
  int32_t active = 1;
  // -1 until a normal category has been left.
  int32_t remembered = -1;
  bool minimised = false;
  bool setting = false;
  int relayouts = 0;

  bool IsMinimised() const override { return minimised; }
  bool IsContextShown(int32_t id) const override { return shown.count(id) != 0; }
  bool IsContextActive() const override { return contextOf[active] != 0; }
  int32_t RememberedMainCategory() const override { return remembered; }
  bool IsCategoryVisible(int32_t index) const override {
    // A normal category is always visible, a context one only while its context is shown.
    return contextOf[index] == 0 || shown.count(contextOf[index]) != 0;
  }
  void ActivateCategory(int32_t index) override {
    // Only a normal category is remembered. Going from 2 to 3 therefore keeps the earlier value,
    // and the way back to the normal tab is not lost.
    if (contextOf[active] == 0) remembered = active;
    active = index;
  }
  // Hiding leaves the active index as it is, so the code under test has to move away from a hidden
  // tab itself.
  void HideContexts() override { shown.clear(); }
  void ShowContext(int32_t id) override { shown.insert(id); }
  void Relayout() override { ++relayouts; }
  // Activates the first category of the context; an id that no category has changes nothing.
  void ActivateContext(int32_t id) override {
    for (int32_t i = 0; i < static_cast<int32_t>(contextOf.size()); ++i)
      if (contextOf[i] == id) return ActivateCategory(i);
  }
  bool ActivatesContextTab() const override { return setting; }
};

TEST(HxViewRibbon, ContextTabFollowsTheActivatedFrame) {
  // One frame change: activate is true when the frame is entered and false when it is left. The
  // last two fields are what the ribbon must show after it.
  struct Step {
    int32_t context;
    bool activate;
    std::set<int32_t> shown;
    int32_t active;
  };
  struct Case {
    const char* what;
    bool setting, minimised;
    std::vector<Step> steps;
  } cases[] = {
      {"the setting off: the tab shows but the normal category stays",
       false, false, {{10, true, {10}, 1}, {10, false, {}, 1}}},
      {"the setting on: the tab becomes active; leaving returns to the normal category",
       true, false, {{10, true, {10}, 2}, {10, false, {}, 1}}},
      {"switching frames hides the first view's tab and shows the second's, still active",
       false, false, {{10, true, {10}, 1}, {20, true, {20}, 1}}},
      {"a view without a context hides any shown tab", true, false, {{20, true, {20}, 3}, {0, true, {}, 1}}},
      {"leaving a frame whose tab is not shown changes nothing", true, false, {{10, true, {10}, 2}, {20, false, {10}, 2}}},
      {"a minimised ribbon shows the tab without activating it", true, true, {{10, true, {10}, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with a fresh ribbon on category 1, while the steps inside a case build on
    // each other. With the setting on, entering context 20 makes 3 active and remembers 1;
    // entering a view without a context then hides the tab and returns to 1.
    FakeRibbon ribbon;
    ribbon.setting = c.setting;
    ribbon.minimised = c.minimised;
    for (const Step& s : c.steps) {
      dw::HxActivateRibbonContextCategory(ribbon, s.context, s.activate);
      EXPECT_EQ(ribbon.shown, s.shown);
      EXPECT_EQ(ribbon.active, s.active);
    }
  }
}

TEST(HxViewRibbon, AnActiveContextTabPassesToTheNextViewsTab) {
  FakeRibbon ribbon;
  // The setting is off here, so this shows the tab of context 10 but leaves category 1 active.
  dw::HxActivateRibbonContextCategory(ribbon, 10, true);
  ribbon.ActivateContext(10);  // the person clicked the tab
  // The setting is still off; the move from 2 to 3 happens only because a context tab was active
  // when the frame changed.
  dw::HxActivateRibbonContextCategory(ribbon, 20, true);
  EXPECT_EQ(ribbon.active, 3);  // a context tab was active: the new one is too
  EXPECT_EQ(ribbon.shown, std::set<int32_t>{20});
  // Kept to show that activating the same context again does not lay the ribbon out a second time.
  const int relayouts = ribbon.relayouts;
  dw::HxActivateRibbonContextCategory(ribbon, 20, true);  // already shown: nothing more
  EXPECT_EQ(ribbon.relayouts, relayouts);
  // Still 1, although category 2 was active in between, because context categories are never
  // remembered.
  EXPECT_EQ(ribbon.remembered, 1);
  // Leaves the context tab for the remembered normal category, here from 3 back to 1.
  dw::HxActivateMainRibbonCategory(ribbon);
  EXPECT_EQ(ribbon.active, 1);
}

}  // namespace grid_view_rules_test
