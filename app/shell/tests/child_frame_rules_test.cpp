// The child frames' rules: the document follows the activated window, the title, and closing
// for a deleted web.
#include <gtest/gtest.h>

#include "app/shell/model/child_frame_rules.h"
#include "app/shell/tests/shell_fakes.h"
#include "test_support/language_scope.h"

using namespace dw::shell;
using dw::test::CFakeDocument;

namespace {

struct CFakeView : IChildFrameView {
  int32_t web = 0;
  int32_t route = 0;
  std::vector<int32_t> rows;  // the routes the grid holds
  int32_t GetWebId() const override { return web; }
  int32_t GetCurrentRouteId() override { return route; }
  bool GotoRouteRow(int32_t id) override {
    for (int32_t r : rows) {
      if (r == id) {
        route = id;
        return true;
      }
    }
    return false;
  }
};

class ChildFrames : public ::testing::Test {
 protected:
  CObjectManager store;
  CFakeDocument document{store};
  CFakeView view;
  const int frame = 0;
};

TEST_F(ChildFrames, ActivatingAnotherWebsGridMakesItsWebAndRouteCurrent) {
  document.currentWeb = 1;  // web A
  document.currentRoute = 10;
  view.web = 2;  // web B's route grid on row 20
  view.route = 20;
  view.rows = {10, 20};
  OnChildFrameActivated(&document, &view, &frame);
  EXPECT_EQ(document.currentWeb, 2);
  EXPECT_EQ(document.currentRoute, 20);
  EXPECT_EQ(view.route, 20);  // the grid was not moved
}

TEST_F(ChildFrames, AGridOfTheCurrentWebMovesToTheDocumentsRoute) {
  document.currentWeb = 2;
  document.currentRoute = 10;
  view.web = 2;
  view.route = 20;
  view.rows = {10, 20};
  OnChildFrameActivated(&document, &view, &frame);
  EXPECT_EQ(view.route, 10);
  EXPECT_EQ(document.currentRoute, 10);
  EXPECT_TRUE(document.calls.empty());

  // The document's route is not in this grid: the grid's route becomes the document's.
  view.rows = {20};
  view.route = 20;
  OnChildFrameActivated(&document, &view, &frame);
  EXPECT_EQ(document.currentRoute, 20);
}

TEST_F(ChildFrames, AnEmptyGridClearsTheRouteAndAViewWithoutWebChangesNothing) {
  document.currentWeb = 2;
  document.currentRoute = 10;
  view.web = 2;
  OnChildFrameActivated(&document, &view, &frame);
  EXPECT_EQ(document.currentRoute, 0);

  document.currentRoute = 10;
  view.web = 0;
  OnChildFrameActivated(&document, &view, &frame);
  OnChildFrameActivated(&document, nullptr, &frame);
  OnChildFrameActivated(nullptr, &view, &frame);
  EXPECT_EQ(document.currentRoute, 10);
  EXPECT_EQ(document.currentWeb, 2);
}

TEST(ChildFrameTitles, WebFramesNameTheirWebAndOthersKeepTheText) {
  dw::test::CEnglishScope english;
  EXPECT_EQ(ChildFrameTitle(true, 3, L"North", L"Route", L"old"), L"Route of Web(North)");
  EXPECT_EQ(ChildFrameTitle(true, 0, L"", L"Route", L"old"), L"old");
  EXPECT_EQ(ChildFrameTitle(false, 0, L"", L"Coefficient Set", L"old"), L"Coefficient Set");
}

TEST(ChildFrameClose, OnlyForItsOwnWeb) {
  EXPECT_TRUE(ChildFrameClosesForDeletedWeb(true, 4, 4));
  EXPECT_FALSE(ChildFrameClosesForDeletedWeb(true, 4, 5));  // another web: stays open
  EXPECT_TRUE(ChildFrameClosesForDeletedWeb(false, 0, 0));
  EXPECT_FALSE(ChildFrameClosesForDeletedWeb(false, 0, 4));
}

}  // namespace
