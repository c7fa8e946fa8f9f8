// Find and replace over grid cells: the scan of FindCell as one table, the matching options,
// Replace All visiting every cell once, and the histories and remembered state of the dialog.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "layouter/model/grid_find.h"

namespace {

namespace ly = dw::layouter;

// A grid of texts; "#" marks a read-only normal cell and "*" a cell outside the selection.
class CFindTable : public ly::IGridFindCells {
 public:
  explicit CFindTable(std::vector<std::vector<std::wstring>> rows) : m_rows(std::move(rows)) {}
  int32_t ColumnCount() const override { return m_rows.empty() ? 0 : static_cast<int32_t>(m_rows[0].size()); }
  int32_t RowCount() const override { return static_cast<int32_t>(m_rows.size()); }
  std::wstring CellText(int32_t col, int32_t row) const override {
    std::wstring text = m_rows[row][col];
    if (!text.empty() && (text[0] == L'#' || text[0] == L'*')) text.erase(0, 1);
    return text;
  }
  bool IsSearchable(int32_t col, int32_t row, bool inSelection) const override {
    const std::wstring& text = m_rows[row][col];
    if (!text.empty() && text[0] == L'#') return false;
    return !(inSelection && !text.empty() && text[0] == L'*');
  }
  void Set(int32_t col, int32_t row, const std::wstring& text) { m_rows[row][col] = text; }

 private:
  std::vector<std::vector<std::wstring>> m_rows;
};

TEST(GridFind, TheScanOrderWrapAndSkipsAsOneTable) {
  // 3 columns x 3 rows. Matches ("ab") at (2,0), (0,1), (1,2); (1,1) is read-only, (0,2) is
  // outside the selection, (2,2) is empty.
  const CFindTable table({{L"x", L"y", L"ab"}, {L"ab", L"#ab", L"z"}, {L"*ab", L"ab", L""}});
  struct Case {
    int32_t direction;
    bool inSelection;
    bool next;
    std::pair<int32_t, int32_t> start;
    std::pair<int32_t, int32_t> end;
    bool found;
    std::pair<int32_t, int32_t> cell;
  };
  const Case cases[] = {
      // Along the rows from (0,0): the first match is (2,0) with or without next.
      {0, false, false, {0, 0}, {0, 0}, true, {2, 0}},
      {0, false, true, {0, 0}, {0, 0}, true, {2, 0}},
      // With next the start cell itself is passed over; without it it is visited first.
      {0, false, true, {2, 0}, {2, 0}, true, {0, 1}},
      {0, false, false, {2, 0}, {2, 0}, true, {2, 0}},
      // From (0,1) with next: (1,1) is read-only, the next is (0,2).
      {0, false, true, {0, 1}, {0, 1}, true, {0, 2}},
      // Searching the selection skips (0,2).
      {0, true, true, {0, 1}, {0, 1}, true, {1, 2}},
      // From (1,2) with next the scan wraps to the top row.
      {0, false, true, {1, 2}, {1, 2}, true, {2, 0}},
      // Down the columns from (0,0): (0,1) comes before (2,0).
      {1, false, true, {0, 0}, {0, 0}, true, {0, 1}},
      {1, false, true, {0, 2}, {0, 2}, true, {1, 2}},
      {1, false, true, {1, 2}, {1, 2}, true, {2, 0}},
      // An end cell before the next match ends the search without one.
      {0, false, true, {0, 1}, {0, 2}, true, {0, 2}},
      {0, true, true, {0, 1}, {0, 2}, false, {0, 1}},
      {0, false, false, {0, 1}, {0, 2}, true, {0, 1}},
      {0, false, false, {1, 0}, {2, 0}, false, {1, 0}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ly::GridFindOptions options;
    options.direction = c.direction;
    options.inSelection = c.inSelection;
    int32_t col = c.start.first;
    int32_t row = c.start.second;
    EXPECT_EQ(ly::FindGridCell(table, options, L"ab", col, row, c.end.first, c.end.second, c.next), c.found)
        << "case " << i;
    EXPECT_EQ(std::make_pair(col, row), c.cell) << "case " << i;
  }
}

TEST(GridFind, FindNextWhoseOnlyMatchIsTheCurrentCellFindsItLast) {
  CFindTable table({{L"a", L"b"}, {L"c", L"key"}});
  int32_t col = 1;
  int32_t row = 1;
  ly::GridFindOptions options;
  EXPECT_TRUE(ly::FindGridCell(table, options, L"key", col, row, 1, 1, true));
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(1, 1));
  // The empty search text and an empty grid find nothing.
  EXPECT_FALSE(ly::FindGridCell(table, options, L"", col, row, 1, 1, true));
  const CFindTable empty({});
  EXPECT_FALSE(ly::FindGridCell(empty, options, L"key", col, row, 0, 0, true));
}

TEST(GridFind, WholeCellCaseAndWidthOptions) {
  struct Case {
    const wchar_t* cell;
    const wchar_t* search;
    bool wholeCell, matchCase, matchWidth;
    bool matches;
  };
  const Case cases[] = {
      {L"manhole", L"MAN", false, false, false, true},
      {L"manhole", L"MAN", false, true, false, false},
      {L"manhole", L"man", true, false, false, false},
      {L"Man", L"man", true, false, false, true},
      {L"Man", L"man", true, true, false, false},
      {L"ＡＢ１２", L"ab12", false, false, false, true},
      {L"ＡＢ１２", L"AB12", false, true, true, false},
      {L"ＡＢ１２", L"ＡＢ", false, true, true, true},
  };
  for (const Case& c : cases) {
    ly::GridFindOptions options;
    options.wholeCell = c.wholeCell;
    options.matchCase = c.matchCase;
    options.matchWidth = c.matchWidth;
    EXPECT_EQ(ly::GridTextMatches(c.cell, c.search, options), c.matches);
  }
}

TEST(GridFind, ReplaceAllReplacesEveryMatchOnceAlsoWhenTheFirstLiesInTheFirstCell) {
  for (int32_t direction : {0, 1}) {
    CFindTable table({{L"pipe", L"x", L"pipe 2"}, {L"#pipe", L"", L"a pipe"}, {L"pipe", L"y", L"z"}});
    std::vector<std::pair<int32_t, int32_t>> written;
    ly::GridFindOptions options;
    options.direction = direction;
    // The replacement still holds the search text: each cell is visited once all the same.
    const ly::GridReplaceAllResult result = ly::ReplaceAllGridCells(
        table, options, L"pipe", L"pipe-pipe", [&](int32_t col, int32_t row, const std::wstring& text) {
          written.emplace_back(col, row);
          table.Set(col, row, text);
          return true;
        });
    EXPECT_EQ(result.matches, 4) << "direction " << direction;
    EXPECT_EQ(result.written, 4);
    EXPECT_EQ(std::set(written.begin(), written.end()).size(), 4u);
    EXPECT_EQ(table.CellText(0, 0), L"pipe-pipe");
    EXPECT_EQ(table.CellText(2, 1), L"a pipe-pipe");
    EXPECT_EQ(table.CellText(0, 1), L"pipe");  // read-only
    EXPECT_EQ(std::make_pair(result.lastCol, result.lastRow), direction == 0 ? std::make_pair(0, 2)
                                                                             : std::make_pair(2, 1));
  }
}

TEST(GridFind, AnEmptyReplacementCountsMatchesAndChangesNothing) {
  CFindTable table({{L"pipe", L"pipe"}});
  int32_t writes = 0;
  const ly::GridReplaceAllResult result = ly::ReplaceAllGridCells(
      table, {}, L"pipe", L"", [&](int32_t, int32_t, const std::wstring&) { return ++writes > 0; });
  EXPECT_EQ(result.matches, 2);
  EXPECT_EQ(writes, 0);
  std::wstring replaced;
  EXPECT_FALSE(ly::ReplaceInCellText(L"pipe", L"pipe", L"", {}, replaced));
  EXPECT_TRUE(ly::ReplaceInCellText(L"a PIPE", L"pipe", L"tube", {}, replaced));
  EXPECT_EQ(replaced, L"a tube");
}

TEST(GridFind, TenSearchesLeaveTheLastEightNewestFirstAndARepeatMovesToTheTop) {
  std::vector<std::wstring> history;
  for (int i = 1; i <= 10; ++i) ly::AddToFindHistory(history, L"s" + std::to_wstring(i));
  EXPECT_EQ(history, (std::vector<std::wstring>{L"s10", L"s9", L"s8", L"s7", L"s6", L"s5", L"s4", L"s3"}));
  ly::AddToFindHistory(history, L"s6");
  EXPECT_EQ(history, (std::vector<std::wstring>{L"s6", L"s10", L"s9", L"s8", L"s7", L"s5", L"s4", L"s3"}));
  ly::AddToFindHistory(history, L"s6");
  ly::AddToFindHistory(history, L"");
  EXPECT_EQ(history.size(), 8u);
  EXPECT_EQ(history.front(), L"s6");
}

TEST(GridFind, TheRememberedStateOutlivesTheDialog) {
  {
    ly::GridFindState& state = ly::RememberedGridFindState();
    state.searchText = L"pipe";
    state.options.matchCase = true;
    state.options.direction = 1;
    state.searchHistory = {L"pipe", L"tube"};
    state.placement = {10, 20, 300, 200};
  }
  const ly::GridFindState& again = ly::RememberedGridFindState();
  EXPECT_EQ(again.searchText, L"pipe");
  EXPECT_TRUE(again.options.matchCase);
  EXPECT_EQ(again.options.direction, 1);
  EXPECT_EQ(again.searchHistory.size(), 2u);
  EXPECT_FALSE(again.placement.IsEmpty());
  ly::RememberedGridFindState() = {};
}

}  // namespace
