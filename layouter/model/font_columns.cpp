// The five font columns the font, range-value and inserted-text grids share, without a window.
#include "layouter/model/font_columns.h"

#include <cmath>
#include <vector>

#include "base/text/format.h"
#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Moves font settings between three record classes and one plain CFontValues, so a single set of
// editing rules serves them all. A caller reads with FontValuesOf, lets a Take function edit that
// copy, and calls StoreFontValues when the result is Changed; until then the record is untouched.
// Nothing here keeps state between calls. Spacing is worked out as line gap minus size wherever it
// is shown or compared.
constexpr double kFontTolerance = 0.00001;
constexpr double kMinSize = 1.0;
constexpr double kMaxSize = 72.0;
constexpr double kMaxSpacing = 72.0;
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 2.0;

// The bound is absolute: 3.000005 counts as equal to 3 and does not report a change.
bool SameFontValue(double a, double b) { return std::fabs(a - b) <= kFontTolerance; }
// Both limits are widened by the tolerance, so a size of 72.000005 passes and is stored as given,
// not clamped to 72.
bool OutOfFontRange(double value, double low, double high) {
  return value < low - kFontTolerance || value > high + kFontTolerance;
}

// %g keeps six significant digits and drops trailing zeros, which also hides the rounding noise of
// a spacing found by subtraction.
std::wstring FontNumberText(double value) { return dw::FormatW(L"%g", value); }

}  // namespace

// Forms a whole function body: it declares the local and ends in a return whose semicolon the use
// supplies. The prefix is pasted into the accessor names, so Dft reads GetDftsize and Dsid reads
// GetDsidsize.
#define DW_FONT_READ(Prefix)                                                                            \
  CFontValues values;                                                                                   \
  values.vector = record.Get##Prefix##vtr();                                                            \
  values.face = record.Get##Prefix##name();                                                             \
  values.bold = record.Get##Prefix##ttbold();                                                           \
  values.italic = record.Get##Prefix##ttita();                                                          \
  values.underline = record.Get##Prefix##ttunder();                                                     \
  values.strikeOut = record.Get##Prefix##ttout();                                                       \
  values.size = record.Get##Prefix##size();                                                             \
  values.lineGap = record.Get##Prefix##lgap();                                                          \
  values.scale = record.Get##Prefix##jisscl();                                                          \
  return values

// The comparison is exact, without the tolerance, so an equal value never reaches its setter.
#define DW_FONT_STORE_ONE(Prefix, Name, value) \
  if (record.Get##Prefix##Name() != (value)) record.Set##Prefix##Name(value)
#define DW_FONT_STORE(Prefix)                                 \
  DW_FONT_STORE_ONE(Prefix, vtr, values.vector);              \
  DW_FONT_STORE_ONE(Prefix, name, values.face);               \
  DW_FONT_STORE_ONE(Prefix, ttbold, values.bold);             \
  DW_FONT_STORE_ONE(Prefix, ttita, values.italic);            \
  DW_FONT_STORE_ONE(Prefix, ttunder, values.underline);       \
  DW_FONT_STORE_ONE(Prefix, ttout, values.strikeOut);         \
  DW_FONT_STORE_ONE(Prefix, size, values.size);               \
  DW_FONT_STORE_ONE(Prefix, lgap, values.lineGap);            \
  DW_FONT_STORE_ONE(Prefix, jisscl, values.scale)

CFontValues FontValuesOf(const CHxDrawfontdat& record) { DW_FONT_READ(Dft); }
CFontValues FontValuesOf(const CHxDrawsecinfodat& record) { DW_FONT_READ(Dsid); }
CFontValues FontValuesOf(const CHxDrawintextdat& record) { DW_FONT_READ(Ditd); }
void StoreFontValues(const CFontValues& values, CHxDrawfontdat& record) { DW_FONT_STORE(Dft); }
void StoreFontValues(const CFontValues& values, CHxDrawsecinfodat& record) { DW_FONT_STORE(Dsid); }
void StoreFontValues(const CFontValues& values, CHxDrawintextdat& record) { DW_FONT_STORE(Ditd); }

#undef DW_FONT_READ
#undef DW_FONT_STORE_ONE
#undef DW_FONT_STORE

FontTake TakeFontSize(CFontValues& values, double size) {
  // Tested before the range, so entering a stored size again gives Unchanged even when that size
  // lies outside 1 to 72.
  if (SameFontValue(size, values.size)) return FontTake::Unchanged;
  if (OutOfFontRange(size, kMinSize, kMaxSize)) return FontTake::Refused;
  // Needs the old size, so it must run before the size is overwritten. Size 3 with gap 5 changed
  // to size 4 gives gap 6, and the spacing stays 2.
  values.lineGap = values.lineGap - values.size + size;
  values.size = size;
  return FontTake::Changed;
}

FontTake TakeFontSpacing(CFontValues& values, double spacing) {
  if (SameFontValue(spacing, values.lineGap - values.size)) return FontTake::Unchanged;
  // The limits apply to the spacing, not to the gap: spacing -5 at size 3 passes and stores gap
  // -2.
  if (OutOfFontRange(spacing, -kMaxSpacing, kMaxSpacing)) return FontTake::Refused;
  values.lineGap = values.size + spacing;
  return FontTake::Changed;
}

FontTake TakeFontScale(CFontValues& values, double scale) {
  if (SameFontValue(scale, values.scale)) return FontTake::Unchanged;
  if (OutOfFontRange(scale, kMinScale, kMaxScale)) return FontTake::Refused;
  values.scale = scale;
  return FontTake::Changed;
}

// Gives the bare limits, without the tolerance the Take functions allow; other columns get 0 and
// 0.
std::pair<double, double> FontColumnRange(int32_t column) {
  switch (column) {
    case FONT_COL_SIZE: return {kMinSize, kMaxSize};
    case FONT_COL_SPACING: return {-kMaxSpacing, kMaxSpacing};
    case FONT_COL_SCALE: return {kMinScale, kMaxScale};
    default: return {0, 0};
  }
}

FontTake TakeVectorFont(CFontValues& values, int32_t position) {
  const bool vector = position == 0;
  if (vector == values.vector) return FontTake::Unchanged;
  values.vector = vector;
  return FontTake::Changed;
}

int32_t VectorFontPosition(const CFontValues& values) { return values.vector ? 0 : 1; }

std::wstring VectorFontItems() { return LoadLayouterString(IDS_FONT_VECTOR_ITEMS); }

std::wstring FontCellText(const CFontValues& values, int32_t column) {
  switch (column) {
    case FONT_COL_VECTOR: {
      const std::vector<std::wstring> items = SplitDropListItems(VectorFontItems());
      const auto position = static_cast<size_t>(VectorFontPosition(values));
      // A list text with fewer items than positions gives an empty cell, not an index past the
      // end.
      return position < items.size() ? items[position] : std::wstring();
    }
    case FONT_COL_FACE:
      return values.face;
    case FONT_COL_SIZE:
      return FontNumberText(values.size);
    case FONT_COL_SPACING:
      return FontNumberText(values.lineGap - values.size);
    case FONT_COL_SCALE:
      return FontNumberText(values.scale);
    default:
      return {};
  }
}

CFontPick InitialFontPick(const CFontValues& values, bool insertedText) {
  CFontPick pick;
  pick.face = values.face.empty() ? LoadLayouterString(IDS_FONT_DEFAULT_FACE) : values.face;
  // Rounds to whole tenths: 3.24 opens as 32, which TakeFontPick turns back into 3.2.
  const int32_t tenths = static_cast<int32_t>(std::lround(values.size * 10));
  if (insertedText) pick.pointTenths = !values.face.empty() && !values.vector ? tenths : 120;
  else pick.pointTenths = tenths > 0 ? tenths : 120;
  pick.bold = values.bold;
  pick.italic = values.italic;
  pick.underline = values.underline;
  pick.strikeOut = values.strikeOut;
  return pick;
}

FontTake TakeFontPick(CFontValues& values, const CFontPick& pick, FontPickRule rule) {
  bool changed = false;
  const double size = pick.pointTenths / 10.0;
  if (rule == FontPickRule::SizeRule) {
    const FontTake taken = TakeFontSize(values, size);
    // Returns before anything is written, so face and styles keep their old values too.
    if (taken == FontTake::Refused) return FontTake::Refused;
    changed = taken == FontTake::Changed;
  } else if (std::fabs(size - values.size) > kFontTolerance) {
    // Size 3 with gap 5 and a pick of 120 tenths gives size 12: this rule moves the gap to 14,
    // while UncheckedKeepGap leaves it at 5 and the spacing falls to -7.
    if (rule == FontPickRule::UncheckedKeepSpacing) values.lineGap = values.lineGap - values.size + size;
    values.size = size;
    changed = true;
  }
  const auto take = [&changed](auto& stored, const auto& picked) {
    if (stored != picked) {
      stored = picked;
      changed = true;
    }
  };
  take(values.face, pick.face);
  take(values.bold, pick.bold);
  take(values.italic, pick.italic);
  take(values.underline, pick.underline);
  take(values.strikeOut, pick.strikeOut);
  // A pick names a real face, so it switches the vector font off; picking the same face and size
  // again still reports Changed if the vector font was on.
  take(values.vector, false);
  return changed ? FontTake::Changed : FontTake::Unchanged;
}

}  // namespace dw::layouter
