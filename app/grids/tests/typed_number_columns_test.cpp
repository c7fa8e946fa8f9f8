// Every number column of DrainWright's route, span, longitudinal design and manhole grids, as their column tables
// declare them, tried with the entries of a Japanese and a German desktop: each stored whole or
// refused whole with its column named in the message pane, the old value kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document/node_edit_ports.h"
#include "app/grids/node_grid.h"
#include "app/grids/profile_grid.h"
#include "app/grids/route_grid.h"
#include "app/grids/span_grid.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_span.h"
#include "grid/tests/typed_number_columns.h"

namespace {

class TypedNumberColumnsTest : public dw::test::NetGridTest {
 protected:
  TypedNumberColumnsTest() {
    m_web = Net().Web(L"W", L"END");
    m_main = Net().Route(m_web, L"1", {10, 20, 30});
    m_branch = Net().Route(m_web, L"2", {15}, m_main, L"1");
    m_doc->SetCurWebId(m_web);
  }
  // The grid's messages: the message pane's lines, as the process's message output takes them.
  dw::test::TypedNumberHost Host(dw::CUGCtrl& grid, std::function<void(long)> reshow) {
    return {[this] { m_out.shownTexts.clear(); },
            [this] {
              std::wstring all;
              for (const auto& text : m_out.shownTexts) all += text + L"\n";
              return all;
            },
            [&grid](int col) {
              std::wstring heading = grid.QuickGetText(col, -1);
              return heading.empty() ? grid.QuickGetText(col, -2) : heading;
            },
            std::move(reshow)};
  }

  int32_t m_web = 0, m_main = 0, m_branch = 0;
};

TEST_F(TypedNumberColumnsTest, RouteGrid) {
  dw::CRouteGrid grid;
  Attach(grid, m_web);
  const long row = grid.RowOfRecord(RouteRecord(m_branch));
  ASSERT_GE(row, 0);
  const int tried = dw::test::TypeEveryEntryIntoEveryNumberColumn(
      grid, row, Host(grid, [&](long) { grid.RefreshObjectRow(RouteRecord(m_branch)); }));
  EXPECT_GE(tried, 4);
}

TEST_F(TypedNumberColumnsTest, SpanGrids) {
  for (const wchar_t* flag : {L"0", L"1"}) {
    SCOPED_TRACE(testing::Message() << "area set per span " << testing::PrintToString(std::wstring(flag)));
    Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbareasetflg", flag);
    dw::CSpanGrid grid;
    Attach(grid, m_web);
    CSpan* span = SpanRecord(Net().Spans(m_main)[1]);
    const long row = grid.RowOfRecord(span);
    ASSERT_GE(row, 0);
    const int tried = dw::test::TypeEveryEntryIntoEveryNumberColumn(
        grid, row, Host(grid, [&](long) { grid.RefreshObjectRow(span); }));
    EXPECT_GE(tried, 4);
  }
}

TEST_F(TypedNumberColumnsTest, LongitudinalDesignGrid) {
  // A web the design engine can work on: a typed value recalculates the route without a word.
  std::vector<int32_t> spans;
  const int32_t web = EngineReadyWeb(spans);
  ASSERT_GE(spans.size(), 2u);
  m_doc->SetCurWebId(web);
  dw::CProfileGrid grid;
  Attach(grid, web);
  CSpan* span = SpanRecord(spans[1]);
  const long row = grid.RowOfRecord(span);
  ASSERT_GE(row, 0);
  const int tried = dw::test::TypeEveryEntryIntoEveryNumberColumn(
      grid, row, Host(grid, [&](long) { grid.RefreshObjectRow(span); }));
  EXPECT_GE(tried, 4);
}

class NodeView : public dw::INodeGridView {
 public:
  void CloseFrame() override {}
  void NotifyNodeRelabel(const CNode&) override {}
  int32_t GetCurrentManholeId() const override { return 0; }
};

TEST_F(TypedNumberColumnsTest, ManholeGrid) {
  NodeView view;
  dw::CNodeGrid grid(*m_doc, m_web);
  grid.SetView(&view);
  grid.AttachView(&m_view);
  ASSERT_GT(grid.GetNumberRows(), 1);
  const int tried = dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 1, Host(grid, [&](long row) {
    for (int col = 0; col < grid.GetNumberCols(); ++col) grid.UpdateCellValue(col, row, false);
  }));
  EXPECT_GE(tried, 3);
}

}  // namespace
