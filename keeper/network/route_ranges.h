#pragma once
// The rows of a range list (the areas of an automatic layout, the output ranges of a flow report
// or a quantity ledger): each names a web and, optionally, the routes that bound a stretch of it
// (route id 0 for none: the whole web, or everything above the lower route). A list that names
// the same stretch twice lays out or reports every route of it twice, so the lists' hosts refuse
// such a row before anything runs.
#include <cstdint>
#include <string>
#include <vector>

namespace dw {

struct RouteRangeRow {
  int32_t webId = 0;
  int32_t lowerRouteId = 0;
  int32_t upperRouteId = 0;
};

// A row that lists again what an earlier row lists (indexes into the rows); none is -1.
struct RepeatedRange {
  long row = -1;
  long earlier = -1;
  bool Found() const { return row >= 0; }
};

// The first row of the same web as an earlier row whose stretch is the same, or where either of
// the two takes the web whole.
RepeatedRange FindRepeatedRange(const std::vector<RouteRangeRow>& rows);

// The text of a refusal: "%1" the row's number (1-based), "%2" the web's name, "%3" the earlier
// row's number.
std::wstring RepeatedRangeText(std::wstring pattern, const RepeatedRange& repeated, const std::wstring& webName);

}  // namespace dw
