// Tests of the printed route tree's layout: connectors, siblings, page borders and empty pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/panes/route_tree_print.h"

namespace {

using dw::CPageDrawInfo;
using dw::CRouteTreeModel;
using dw::CRouteTreePrintLayout;
using dw::RouteTreeRecord;

// 40 units a character, 40 high: "9-9" is (120, 40), a box is 40 * length + 20 wide, 60 high.
class FixedTreeMetrics : public dw::IRouteTreeTextMetrics {
 public:
  dw::CSize Measure(const std::wstring& text) const override {
    return dw::CSize(static_cast<int32_t>(text.size()) * 40, 40);
  }
};

template <class T>
std::vector<const T*> PageElementsOf(const CPageDrawInfo& page) {
  std::vector<const T*> out;
  for (const auto& element : page.elements) {
    if (const T* typed = dynamic_cast<const T*>(element.get())) out.push_back(typed);
  }
  return out;
}

std::set<std::wstring> PageLabels(const CRouteTreePrintLayout& layout) {
  std::set<std::wstring> labels;
  for (const CPageDrawInfo& page : layout.Pages()) labels.insert(page.Label());
  return labels;
}

std::set<std::wstring> PrintedTexts(const CRouteTreePrintLayout& layout) {
  std::set<std::wstring> texts;
  for (const CPageDrawInfo& page : layout.Pages()) {
    for (const ZUText2d* text : PageElementsOf<ZUText2d>(page)) texts.insert(text->GetText());
  }
  return texts;
}

// A chain of routes, each flowing into the one before it; the first flows to the end.
std::vector<RouteTreeRecord> PrintChain(int count, const std::wstring& prefix) {
  std::vector<RouteTreeRecord> routes;
  for (int i = 1; i <= count; ++i) routes.push_back({i, prefix + std::to_wstring(i), i - 1, 1, false});
  return routes;
}

const FixedTreeMetrics kPrintMetrics;

TEST(RouteTreePrint, OneRoutePrintsOnePageWithAHundredUnitConnector) {
  CRouteTreeModel tree;
  tree.Rebuild(L"Web name", 100, 0, {{1, L"1", 0, 1, false}}, 0);
  CRouteTreePrintLayout layout;
  ASSERT_EQ(layout.LayoutTreePages(tree, L"END", true, kPrintMetrics, dw::CRect(0, 0, 2000, -2800)), 1);
  const CPageDrawInfo& page = layout.Pages().front();
  EXPECT_EQ(page.Label(), L"1-1");
  // The root box shows the flow-end name, not the web's name.
  EXPECT_EQ(PrintedTexts(layout), (std::set<std::wstring>{L"END", L"1"}));
  const auto lines = PageElementsOf<ZULine2d>(page);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->GetSpt(), dw::CPoint(140, -30));
  EXPECT_EQ(lines[0]->GetEpt(), dw::CPoint(240, -30));
  const auto boxes = PageElementsOf<ZURect2d>(page);
  ASSERT_EQ(boxes.size(), 2u);
  std::set<int32_t> lefts{boxes[0]->GetRect().left, boxes[1]->GetRect().left};
  EXPECT_EQ(lefts, (std::set<int32_t>{0, 240}));
  // The label sits centred under a band kept free at the page's bottom.
  EXPECT_EQ(layout.PageLabelPosition(), dw::CPoint(940, -2750));

  // Without a root there is nothing to print.
  CRouteTreeModel none;
  EXPECT_EQ(layout.LayoutTreePages(none, L"END", true, kPrintMetrics, dw::CRect(0, 0, 2000, -2800)), 0);
}

TEST(RouteTreePrint, SiblingsHangBelowTheSubtreeAboveOnTheParentsVerticalLine) {
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 100, 0, {{1, L"1", 0, 1, false}, {2, L"2", 1, 1, false}, {3, L"3", 0, 2, false}}, 0);
  CRouteTreePrintLayout layout;
  ASSERT_EQ(layout.LayoutTreePages(tree, L"E", true, kPrintMetrics, dw::CRect(0, 0, 4000, -4000)), 1);
  const CPageDrawInfo& page = layout.Pages().front();
  // Route 3 is one row (60 + 100) below route 1, joined by a vertical line at the middle of the
  // gap and a horizontal one into its box.
  std::vector<std::pair<dw::CPoint, dw::CPoint>> lines;
  for (const ZULine2d* line : PageElementsOf<ZULine2d>(page)) lines.emplace_back(line->GetSpt(), line->GetEpt());
  const std::pair<dw::CPoint, dw::CPoint> down{{110, -30}, {110, -190}};
  const std::pair<dw::CPoint, dw::CPoint> into{{110, -190}, {160, -190}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), down), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), into), lines.end());
  EXPECT_EQ(lines.size(), 4u);
}

TEST(RouteTreePrint, AWideTreeMovesBoxesPastTheBorderAndCutsItsConnectors) {
  CRouteTreeModel tree;
  // Boxes of 220 units, 100 apart: the second route's box (480..700) would cross x = 600 and
  // moves to 660, the third's (980..1200) would cross 1200 and moves to 1260.
  tree.Rebuild(L"W", 100, 0, PrintChain(3, L"1234"), 0);
  CRouteTreePrintLayout layout;
  ASSERT_EQ(layout.LayoutTreePages(tree, L"E", true, kPrintMetrics, dw::CRect(0, 0, 600, -2000)), 3);
  EXPECT_EQ(PageLabels(layout), (std::set<std::wstring>{L"1-1", L"2-1", L"3-1"}));
  const CPageDrawInfo& second = layout.Pages()[1];
  EXPECT_EQ(second.Label(), L"2-1");
  // 60 units right of the border, in the page's own coordinates.
  const auto boxes = PageElementsOf<ZURect2d>(second);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front()->GetRect().left, 60);
  // The connector continues from the page's left edge into the box.
  bool fromEdge = false;
  for (const ZULine2d* line : PageElementsOf<ZULine2d>(second)) {
    fromEdge = fromEdge || (line->GetSpt().x == 0 && line->GetEpt().x == 60);
  }
  EXPECT_TRUE(fromEdge);
  // No box straddles a page border: every box lies whole on one page.
  size_t boxCount = 0;
  for (const CPageDrawInfo& page : layout.Pages()) {
    for (const ZURect2d* box : PageElementsOf<ZURect2d>(page)) {
      ++boxCount;
      EXPECT_GE(box->GetRect().left, 0);
      EXPECT_LE(box->GetRect().right, 600);
    }
  }
  EXPECT_EQ(boxCount, 4u);
  // Pages come row by row, column by column.
  EXPECT_EQ(layout.Pages()[2].Label(), L"3-1");
}

TEST(RouteTreePrint, EmptyPagesAreDroppedAndTheOthersKeepTheirLabels) {
  // A deep chain along the first row and many siblings down the first column: the pages right
  // of the column's second page hold nothing.
  std::vector<RouteTreeRecord> routes = PrintChain(4, L"1234");
  for (int i = 0; i < 10; ++i) routes.push_back({100 + i, L"S" + std::to_wstring(i), 0, 2 + i, false});
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 100, 0, routes, 0);
  CRouteTreePrintLayout layout;
  // Four page columns along the chain, two rows down the siblings: only 1-2 of the second row.
  ASSERT_EQ(layout.LayoutTreePages(tree, L"E", true, kPrintMetrics, dw::CRect(0, 0, 600, -1000)), 5);
  EXPECT_EQ(PageLabels(layout), (std::set<std::wstring>{L"1-1", L"2-1", L"3-1", L"4-1", L"1-2"}));
  std::set<std::wstring> expected{L"E"};
  for (const RouteTreeRecord& route : routes) expected.insert(route.routenum);
  EXPECT_EQ(PrintedTexts(layout), expected);
}

TEST(RouteTreePrint, PrintByViewLeavesOutCollapsedBranchesAndTheirConnectors) {
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 100, 0,
               {{1, L"1", 0, 1, false}, {2, L"2", 1, 1, false}, {3, L"3", 2, 1, false}, {4, L"4", 0, 2, false}}, 0);
  tree.FindRoute(2)->expanded = false;
  CRouteTreePrintLayout layout;
  const dw::CRect page(0, 0, 4000, -4000);
  layout.LayoutTreePages(tree, L"E", false, kPrintMetrics, page);
  EXPECT_EQ(PrintedTexts(layout), (std::set<std::wstring>{L"E", L"1", L"2", L"4"}));
  // Root to children, 1 to 2, and the line down to 4 with the one into its box.
  EXPECT_EQ(PageElementsOf<ZULine2d>(layout.Pages().front()).size(), 4u);

  layout.LayoutTreePages(tree, L"E", true, kPrintMetrics, page);
  EXPECT_EQ(PrintedTexts(layout), (std::set<std::wstring>{L"E", L"1", L"2", L"3", L"4"}));
}

TEST(RouteTreePrint, ALabelWiderThanThePageIsShortenedWithAnEllipsis) {
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 100, 0, {{1, std::wstring(30, L'R'), 0, 1, false}}, 0);
  CRouteTreePrintLayout layout;
  layout.LayoutTreePages(tree, L"E", true, kPrintMetrics, dw::CRect(0, 0, 400, -4000));
  // 10 characters of 40 units fill the 400-unit page: nine and the ellipsis.
  EXPECT_TRUE(PrintedTexts(layout).count(std::wstring(9, L'R') + L"\u2026"));
}

// The split as first written: every element tested against every page in page order. The
// layout's split finds the pages from the coordinates and must give the same pages.
std::vector<std::wstring> DescribePages(const std::vector<CPageDrawInfo>& pages) {
  std::vector<std::wstring> out;
  for (const CPageDrawInfo& page : pages) {
    std::wstring text = page.Label() + L":";
    for (const auto& element : page.elements) {
      if (const auto* line = dynamic_cast<const ZULine2d*>(element.get())) {
        text += L" L" + std::to_wstring(line->GetSpt().x) + L"," + std::to_wstring(line->GetSpt().y) + L">" +
                std::to_wstring(line->GetEpt().x) + L"," + std::to_wstring(line->GetEpt().y);
      } else if (const auto* label = dynamic_cast<const ZUText2d*>(element.get())) {
        text += L" T" + label->GetText();
      } else if (const auto* box = dynamic_cast<const ZURect2d*>(element.get())) {
        text += L" R" + std::to_wstring(box->GetRect().left) + L"," + std::to_wstring(box->GetRect().top);
      }
    }
    out.push_back(text);
  }
  return out;
}

TEST(RouteTreePrint, IndexedSplitMatchesTestingEveryPage) {
  std::vector<RouteTreeRecord> routes;
  int id = 1;
  // Branches of varying depth, wide and tall enough for many pages in both directions.
  for (int branch = 0; branch < 12; ++branch) {
    int below = 0;
    for (int depth = 0; depth < 1 + branch % 5; ++depth, ++id) {
      routes.push_back({id, L"R" + std::to_wstring(id), below, depth == 0 ? branch + 1 : 1, false});
      below = id;
    }
  }
  CRouteTreeModel tree;
  tree.Rebuild(L"W", 1000, 0, routes, 0);
  CRouteTreePrintLayout layout;
  const int count = layout.LayoutTreePages(tree, L"E", true, kPrintMetrics, dw::CRect(0, 0, 500, -700));
  ASSERT_GT(count, 4);

  // Run the exhaustive split over copies of the same elements on the same page grid.
  std::vector<CPageDrawInfo> brute;
  std::vector<std::unique_ptr<ZUEntity2d>> elements;
  int columns = 0;
  int rows = 0;
  for (const CPageDrawInfo& page : layout.Pages()) {
    columns = std::max(columns, page.column);
    rows = std::max(rows, page.row);
  }
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= columns; ++col) {
      CPageDrawInfo page;
      page.rect = dw::CRect((col - 1) * 500, (row - 1) * -640, col * 500, row * -640);
      page.column = col, page.row = row;
      brute.push_back(std::move(page));
    }
  }
  for (const CPageDrawInfo& page : layout.Pages()) {
    for (const auto& element : page.elements) {
      elements.push_back(element->CreateZUObject());
      elements.back()->Offset(page.rect.left, page.rect.top);
    }
  }
  for (CPageDrawInfo& page : brute) {
    for (size_t i = elements.size(); i-- > 0;) {
      if (elements[i] && elements[i]->IsInside(page.rect)) {
        auto moved = std::move(elements[i]);
        moved->Offset(-page.rect.left, -page.rect.top);
        page.elements.push_back(std::move(moved));
      }
    }
  }
  brute.erase(std::remove_if(brute.begin(), brute.end(), [](const CPageDrawInfo& p) { return p.elements.empty(); }),
              brute.end());
  // Order within a page may differ from the copy's; compare the pages' contents as sets.
  auto sorted = [](std::vector<std::wstring> pages) {
    for (std::wstring& page : pages) {
      const size_t colon = page.find(L':');
      std::vector<std::wstring> parts;
      size_t at = colon + 1;
      while (at < page.size()) {
        const size_t next = page.find(L' ', at + 1);
        parts.push_back(page.substr(at, next - at));
        at = next == std::wstring::npos ? page.size() : next;
      }
      std::sort(parts.begin(), parts.end());
      std::wstring joined = page.substr(0, colon + 1);
      for (const std::wstring& part : parts) joined += part;
      page = joined;
    }
    return pages;
  };
  EXPECT_EQ(sorted(DescribePages(layout.Pages())), sorted(DescribePages(brute)));
}

}  // namespace
