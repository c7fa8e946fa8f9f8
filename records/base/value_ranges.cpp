/*
 * Answers which range a stored real number must keep, by looking its attribute name up in a sorted
 * table, and formats a range's bounds for messages. StoredNumberRange tries the whole name first
 * and then the name without its trailing digits; both lookups go through Find. The table entries
 * point at two shared constant ranges, so a returned pointer stays valid for the whole run and
 * callers own nothing.
 */
#include "records/base/value_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace dw {

namespace {

constexpr ValueRange kAny{};
constexpr ValueRange kNotNegative{0.0, kStoredNumberLimit};

struct NamedRange {
  std::wstring_view attribute;
  const ValueRange* range;
};

// Sorted by name (checked on first use).
constexpr NamedRange kRanges[] = {
    {L"aoinv", &kAny},
    {L"ararrivetime", &kNotNegative},
    {L"arinv", &kAny},
    {L"arlength", &kNotNegative},
    {L"asarea", &kNotNegative},
    {L"ashousel", &kNotNegative},
    {L"ashouser", &kNotNegative},
    {L"cex", &kAny},
    {L"cey", &kAny},
    {L"csx", &kAny},
    {L"csy", &kAny},
    {L"cx", &kAny},
    {L"cy", &kAny},
    {L"dbtenddist", &kAny},
    {L"dbtstdist", &kAny},
    {L"fxinq", &kAny},
    {L"fxinv", &kAny},
    {L"glgap", &kAny},
    {L"glindist", &kAny},
    {L"glinhi", &kAny},
    {L"iasarea", &kNotNegative},
    {L"iashousel", &kNotNegative},
    {L"iashouser", &kNotNegative},
    {L"ipbgap", &kAny},
    {L"ipindist", &kAny},
    {L"ipinhi", &kAny},
    {L"iptgap", &kAny},
    {L"labgap", &kAny},
    {L"laindist", &kAny},
    {L"lainhi", &kAny},
    {L"lainletcover", &kAny},
    {L"lainletinv", &kAny},
    {L"laleng", &kNotNegative},
    {L"laslant", &kAny},
    {L"latgap", &kAny},
    {L"lowercentcover", &kAny},
    {L"lowercentinv", &kAny},
    {L"lowerinvsub", &kAny},
    {L"ludepth", &kAny},
    {L"luhi", &kAny},
    {L"luhouse", &kNotNegative},
    {L"mholedepth", &kAny},
    {L"minstep", &kAny},
    {L"mtarea", &kNotNegative},
    {L"mtlateratio", &kAny},
    {L"mtlength", &kNotNegative},
    {L"mtrainratio", &kAny},
    {L"mtslant", &kAny},
    {L"ndnewgl", &kAny},
    {L"ndoldgl", &kAny},
    {L"newgl", &kAny},
    {L"oasarea", &kNotNegative},
    {L"oashousel", &kNotNegative},
    {L"oashouser", &kNotNegative},
    {L"oldgl", &kAny},
    {L"oqinv", &kAny},
    {L"oqoutq", &kAny},
    {L"sdiang", &kAny},
    {L"sdidist", &kAny},
    {L"sdihigh", &kAny},
    {L"sdiscl", &kAny},
    {L"spinminus", &kAny},
    {L"splength", &kNotNegative},
    {L"spoutminus", &kAny},
    {L"sprad", &kAny},
    {L"spslant", &kAny},
    {L"spslantsub", &kAny},
    {L"sptimet", &kAny},
    {L"subsecfai", &kAny},
    {L"uppercentcover", &kAny},
    {L"uppercentinv", &kAny},
    {L"upperinvsub", &kAny},
    {L"vjindist", &kAny},
    {L"vjleng", &kNotNegative},
    {L"vjspinv", &kAny},
    {L"vjvuinv", &kAny},
    {L"vudepth", &kAny},
    {L"vuhi", &kAny},
    {L"vuhouse", &kNotNegative},
};

// Find searches by halves, so a name inserted out of order could be missed; this check makes that
// a build error instead.
static_assert(std::is_sorted(std::begin(kRanges), std::end(kRanges),
                             [](const NamedRange& a, const NamedRange& b) { return a.attribute < b.attribute; }));

const ValueRange* Find(std::wstring_view attribute) {
  const auto at = std::lower_bound(std::begin(kRanges), std::end(kRanges), attribute,
                                   [](const NamedRange& entry, std::wstring_view name) { return entry.attribute < name; });
  // lower_bound gives the first entry not less than the name, which may be another name or the
  // end, so both are ruled out before the range is taken.
  return at != std::end(kRanges) && at->attribute == attribute ? at->range : nullptr;
}

}  // namespace

const ValueRange* StoredNumberRange(std::wstring_view attribute) {
  if (const ValueRange* range = Find(attribute)) return range;
  std::size_t end = attribute.size();
  while (end > 0 && attribute[end - 1] >= L'0' && attribute[end - 1] <= L'9') --end;
  // Without trailing digits the second search would repeat the first, and a name of digits alone
  // leaves nothing to look up. "asarea2" is cut to "asarea" and gets the not-negative range;
  // "cx10" in the same way gets that of "cx".
  if (end == attribute.size() || end == 0) return nullptr;
  return Find(attribute.substr(0, end));
}

std::wstring RangeBoundText(double bound) {
  char text[64];
  // Whole bounds need their own format, since "%.6g" would show 1e12 as "1e+12" rather than
  // "1000000000000"; a bound such as 0.25 takes the other branch.
  if (bound == std::floor(bound)) {
    std::snprintf(text, sizeof text, "%.0f", bound);
  } else {
    std::snprintf(text, sizeof text, "%.6g", bound);
  }
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace dw
