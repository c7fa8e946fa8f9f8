#pragma once
// Steps in the panes of the main window's left column: the project view's tree (the column's top
// scroll pane) and the project explorer's tree (the scroll pane right below the explorer's tool
// bar), both found on the accessibility bus (the journey is started with Journey::AccessibilityBus).
// Their lines are drawn by the tree itself and are not on the bus: a line is found from the tree's
// extents and its line height, an item's expander and picture from the tree's indent.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support/journey.h"

namespace dw::test {

// The trees' geometry as they draw with the toolkit's font: the height of a line, the indent of a
// level, and where a line's expander and picture stand right of its level's indent.
constexpr int kTreeLineHeight = 23, kTreeIndent = 14, kTreeExpanderX = 15, kTreePictureX = 41;

// A point on a tree's line, in screen coordinates (click it with an empty ShownWindow).
struct TreePoint {
  int x = 0, y = 0;
};

namespace pane_detail {

// The main window's controls (its title as the bus names it, else every window's).
inline std::vector<ShownControl> MainControls(Journey& j, const ShownWindow& main) {
  const ShownWindow now = j.Refresh(main);
  std::vector<ShownControl> controls = j.Controls(now ? now.title : main.title);
  return controls.empty() ? j.Controls() : controls;
}

}  // namespace pane_detail

// The project view's tree: the topmost scroll pane of the left column (the column the explorer's
// tool bar stands in). Empty, the test failed, when it does not show.
inline ShownControl ProjectViewTree(Journey& j, const ShownWindow& main) {
  ShownControl found;
  j.Until(
      [&] {
        const std::vector<ShownControl> controls = pane_detail::MainControls(j, main);
        const ShownControl* bar = nullptr;
        for (const ShownControl& c : controls)
          if (c.role == "tool bar") bar = &c;
        if (!bar) return false;
        for (const ShownControl& c : controls)
          if (c.role == "scroll pane" && c.x == bar->x && c.y < bar->y && (!found || c.y < found.y)) found = c;
        return static_cast<bool>(found);
      },
      "", std::chrono::seconds(60));
  if (!found) ADD_FAILURE() << "no project view on the accessibility bus; windows: " << j.WindowTitles();
  return found;
}

// The project explorer's tree: the scroll pane right below the explorer's tool bar. Empty, the
// test failed, when it does not show.
inline ShownControl ExplorerTree(Journey& j, const ShownWindow& main) {
  ShownControl found;
  j.Until(
      [&] {
        const std::vector<ShownControl> controls = pane_detail::MainControls(j, main);
        for (const ShownControl& bar : controls) {
          if (bar.role != "tool bar") continue;
          for (const ShownControl& c : controls)
            if (c.role == "scroll pane" && c.x == bar.x && std::abs(c.y - (bar.y + bar.height)) <= 2) {
              found = c;
              return true;
            }
        }
        return false;
      },
      "", std::chrono::seconds(60));
  if (!found) ADD_FAILURE() << "no project explorer on the accessibility bus; windows: " << j.WindowTitles();
  return found;
}

// The picture of the item on the tree's line (0 the first line in sight) at the level (0 the
// root's), in the middle of the line.
inline TreePoint TreeItem(const ShownControl& tree, int line, int level = 0) {
  return {tree.x + kTreePictureX + kTreeIndent * level, tree.y + kTreeLineHeight * line + kTreeLineHeight / 2};
}
// The expander (the open/close triangle) of the item on the line at the level.
inline TreePoint TreeExpander(const ShownControl& tree, int line, int level = 0) {
  return {tree.x + kTreeExpanderX + kTreeIndent * level, tree.y + kTreeLineHeight * line + kTreeLineHeight / 2};
}

// A click (button 1, or 3 for the item's context menu) on the point, and the program done with it.
inline void ClickTree(Journey& j, TreePoint at, unsigned button = 1) {
  j.Click(ShownWindow{}, at.x, at.y, button);
  j.WaitForQuiet();
}

}  // namespace dw::test
