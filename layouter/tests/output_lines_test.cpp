// The output pane's lines: the limit, joined lines, clear-first, the selection and the widest
// line's extent as lines come and go.
#include <gtest/gtest.h>

#include "layouter/model/output_lines.h"

namespace {

using dw::layouter::COutputLines;

int32_t LengthWidth(const std::wstring& text) { return static_cast<int32_t>(text.size()); }

TEST(OutputLines, AddingMoreThanTheLimitKeepsTheNewestThousandAndOne) {
  COutputLines lines(LengthWidth);
  for (int i = 0; i < 1200; ++i) lines.Add(L"line " + std::to_wstring(i), true, false, true);
  EXPECT_EQ(lines.Count(), 1001u);
  EXPECT_EQ(lines.Line(0), L"line 199");
  EXPECT_EQ(lines.Line(1000), L"line 1199");
  EXPECT_EQ(lines.Selection(), 1000);
}

TEST(OutputLines, JoinsClearsAndSelects) {
  COutputLines lines(LengthWidth);
  lines.Add(L"Loading 'a.hxd'", false, true, true);
  lines.Add(L" ......Load successfully.", false, false, false);
  ASSERT_EQ(lines.Count(), 1u);
  EXPECT_EQ(lines.Line(0), L"Loading 'a.hxd' ......Load successfully.");
  lines.Add(L"second", true, false, true);
  EXPECT_EQ(lines.Selection(), 1);
  // An empty text adds nothing and clears the selection.
  EXPECT_EQ(lines.Add(L"", true, false, true), -1);
  EXPECT_EQ(lines.Count(), 2u);
  EXPECT_EQ(lines.Selection(), -1);
  lines.Add(L"only", false, true, true);
  ASSERT_EQ(lines.Count(), 1u);
  EXPECT_EQ(lines.Line(0), L"only");
  // A joined line on an empty list starts one.
  COutputLines empty(LengthWidth);
  empty.Add(L"x", false, false, false);
  EXPECT_EQ(empty.Count(), 1u);
}

TEST(OutputLines, TheExtentFollowsTheWidestLineThatRemains) {
  COutputLines lines(LengthWidth);
  lines.Add(std::wstring(50, L'w'), false, false, true);
  for (int i = 0; i < 1000; ++i) lines.Add(L"short", false, false, true);
  EXPECT_EQ(lines.Extent(), 50);
  lines.Add(L"short", false, false, true);  // the wide line is the oldest and goes
  EXPECT_EQ(lines.Extent(), 5);
  lines.Add(L"+longer", false, false, false);  // joined: the last line widens
  EXPECT_EQ(lines.Extent(), 12);
  lines.Clear();
  EXPECT_EQ(lines.Extent(), 0);
}

}  // namespace

#include "layouter/model/ribbon_tabs.h"

namespace {

TEST(RibbonTabs, ClosingOnAContextTabStoresTheLastOrdinaryTab) {
  dw::layouter::CRibbonTabTracker tabs({L"Home", L"Longitudinal", L"Grid"}, {false, false, true});
  EXPECT_EQ(tabs.NameToStore(), L"Home");
  tabs.OnChanged(1);
  tabs.OnChanged(2);
  EXPECT_EQ(tabs.NameToStore(), L"Longitudinal");
  tabs.OnChanged(0);
  EXPECT_EQ(tabs.NameToStore(), L"Home");
  EXPECT_EQ(tabs.Find(L"Longitudinal"), 1);
  EXPECT_EQ(tabs.Find(L"longitudinal"), -1);
}

}  // namespace
