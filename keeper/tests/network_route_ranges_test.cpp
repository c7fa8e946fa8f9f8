// The refusal of a range list that names a stretch twice: which row is refused and which earlier
// row it repeats.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "keeper/network/route_ranges.h"

namespace {

using dw::FindRepeatedRange;
using dw::RouteRangeRow;

TEST(RouteRanges, TheFirstRowThatRepeatsAnEarlierStretchOfItsWebIsFound) {
  struct Case {
    const char* what;
    std::vector<RouteRangeRow> rows;
    long row, earlier;
  };
  const Case cases[] = {
      {"no rows", {}, -1, -1},
      {"every web once, whole", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, -1, -1},
      {"two stretches of a web", {{1, 5, 6}, {2, 0, 0}, {1, 7, 0}}, -1, -1},
      {"the same stretch again", {{1, 5, 6}, {2, 0, 0}, {1, 5, 6}}, 2, 0},
      {"the web whole after a stretch of it", {{1, 5, 6}, {2, 0, 0}, {1, 0, 0}}, 2, 0},
      {"a stretch after the web whole", {{2, 0, 0}, {1, 0, 0}, {1, 5, 6}}, 2, 1},
      {"no web never repeats", {{0, 0, 0}, {0, 0, 0}}, -1, -1},
      // The earliest refused row wins, against the earliest row it repeats.
      {"two repeats", {{1, 5, 6}, {2, 0, 0}, {1, 7, 8}, {2, 3, 0}, {1, 7, 8}}, 3, 1},
      {"a row repeating two earlier ones", {{1, 5, 6}, {1, 7, 8}, {1, 0, 0}}, 2, 0},
  };
  for (const Case& c : cases) {
    const dw::RepeatedRange found = FindRepeatedRange(c.rows);
    EXPECT_EQ(found.row, c.row) << c.what;
    EXPECT_EQ(found.earlier, c.earlier) << c.what;
  }
}

// The rule as it reads, every row against every earlier one, on lists of few webs and routes
// (many repeats of every kind): the search by web answers the same row and earlier row.
TEST(RouteRanges, TheSearchByWebAnswersAsEveryPairWould) {
  const auto byPairs = [](const std::vector<RouteRangeRow>& rows) {
    for (size_t r = 1; r < rows.size(); ++r)
      for (size_t e = 0; e < r; ++e) {
        const RouteRangeRow &a = rows[e], &b = rows[r];
        if (a.webId != b.webId || a.webId == 0) continue;
        const bool whole = (a.lowerRouteId == 0 && a.upperRouteId == 0) || (b.lowerRouteId == 0 && b.upperRouteId == 0);
        if (whole || (a.lowerRouteId == b.lowerRouteId && a.upperRouteId == b.upperRouteId))
          return std::pair<long, long>(static_cast<long>(r), static_cast<long>(e));
      }
    return std::pair<long, long>(-1, -1);
  };
  std::mt19937 random(181);
  int repeats = 0;
  for (int list = 0; list < 2000; ++list) {
    std::vector<RouteRangeRow> rows(random() % 9);
    for (RouteRangeRow& row : rows) {
      row.webId = static_cast<int32_t>(random() % 4);
      row.lowerRouteId = static_cast<int32_t>(random() % 4);
      row.upperRouteId = static_cast<int32_t>(random() % 3);
    }
    const dw::RepeatedRange found = FindRepeatedRange(rows);
    const auto expected = byPairs(rows);
    ASSERT_EQ(std::make_pair(found.row, found.earlier), expected) << "list " << list;
    repeats += found.Found() ? 1 : 0;
  }
  EXPECT_GT(repeats, 100);  // the lists held repeats, not only clean ones
  EXPECT_LT(repeats, 1900);
}

}  // namespace
