#include "keeper/network/route_ranges.h"

#include <unordered_map>
#include <vector>

namespace dw {

namespace {

bool Whole(const RouteRangeRow& row) { return row.lowerRouteId == 0 && row.upperRouteId == 0; }

}  // namespace

RepeatedRange FindRepeatedRange(const std::vector<RouteRangeRow>& rows) {
  // Each row is held only against the earlier rows of its own web, in their order: a list of a
  // whole city's webs, one row a web, costs one look-up a row.
  std::unordered_map<int32_t, std::vector<size_t>> earlierOfWeb;
  for (size_t r = 0; r < rows.size(); ++r) {
    const RouteRangeRow& b = rows[r];
    if (b.webId == 0) continue;
    std::vector<size_t>& earlier = earlierOfWeb[b.webId];
    for (const size_t e : earlier) {
      const RouteRangeRow& a = rows[e];
      const bool same = a.lowerRouteId == b.lowerRouteId && a.upperRouteId == b.upperRouteId;
      if (same || Whole(a) || Whole(b)) return {static_cast<long>(r), static_cast<long>(e)};
    }
    earlier.push_back(r);
  }
  return {};
}

std::wstring RepeatedRangeText(std::wstring pattern, const RepeatedRange& repeated, const std::wstring& webName) {
  // One pass: a web name that holds "%3" stays as it is.
  const std::wstring values[3] = {std::to_wstring(repeated.row + 1), webName, std::to_wstring(repeated.earlier + 1)};
  std::wstring text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] >= L'1' && pattern[i + 1] <= L'3') {
      text += values[pattern[i + 1] - L'1'];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace dw
