#pragma once
// The five font columns that the font grid, the range-value grid and the inserted-text grid
// share ("Vector font", "Font", "Size(mm)", "Line spacing (mm)", "Vector font scale"), without a
// window: each grid reads its record's font values into CFontValues, applies a rule, and stores
// the values back when the rule reports a change.
//
// The line spacing is never stored: a record keeps the line gap (size + spacing), so a new size
// moves the gap by the same amount and the spacing stays.
#include <cstdint>
#include <string>
#include <utility>

#include "entities/format/hx_drawfontdat.h"
#include "entities/format/hx_drawintextdat.h"
#include "entities/format/hx_drawsecinfodat.h"

namespace dw::layouter {

// Column offsets inside the family, from its first column.
constexpr int32_t FONT_COL_VECTOR = 0;
constexpr int32_t FONT_COL_FACE = 1;
constexpr int32_t FONT_COL_SIZE = 2;
constexpr int32_t FONT_COL_SPACING = 3;
constexpr int32_t FONT_COL_SCALE = 4;
constexpr int32_t FONT_COLUMN_COUNT = 5;

struct CFontValues {
  bool vector = false;
  std::wstring face;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  double size = 0;
  double lineGap = 0;
  double scale = 1;
};

CFontValues FontValuesOf(const CHxDrawfontdat& font);
CFontValues FontValuesOf(const CHxDrawsecinfodat& item);
CFontValues FontValuesOf(const CHxDrawintextdat& text);
// Stores only the values that differ, so an untouched record stays bit for bit as it was.
void StoreFontValues(const CFontValues& values, CHxDrawfontdat& font);
void StoreFontValues(const CFontValues& values, CHxDrawsecinfodat& item);
void StoreFontValues(const CFontValues& values, CHxDrawintextdat& text);

// What a rule did with a value: refused (the cell keeps the old value), accepted without a
// change, or stored.
enum class FontTake { Refused, Unchanged, Changed };

// "Size(mm)": 1 to 72 within 0.00001; the gap keeps its distance to the size.
FontTake TakeFontSize(CFontValues& values, double size);
// "Line spacing (mm)": -72 to 72; stored as gap = size + spacing.
FontTake TakeFontSpacing(CFontValues& values, double spacing);
// "Vector font scale": 0.1 to 2.
FontTake TakeFontScale(CFontValues& values, double scale);
// The least and the greatest value a number column (FONT_COL_SIZE, _SPACING or _SCALE) takes.
std::pair<double, double> FontColumnRange(int32_t column);
// "Vector font": position 0 "Use" is true, any other position false.
FontTake TakeVectorFont(CFontValues& values, int32_t position);

// The text a font cell shows; the drop-list position of "Vector font".
std::wstring FontCellText(const CFontValues& values, int32_t column);
int32_t VectorFontPosition(const CFontValues& values);
// The items of the "Vector font" drop list as the cell takes them.
std::wstring VectorFontItems();

// A font picked in the font picker: face, size in tenths of a point and the four styles.
struct CFontPick {
  std::wstring face;
  int32_t pointTenths = 120;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

// How a grid takes the picked size: the font grid through the size rule (a refused size takes
// nothing else from the pick); the range-value grid stores it unchecked and leaves the gap; the
// inserted-text grid stores it unchecked and keeps the spacing.
enum class FontPickRule { SizeRule, UncheckedKeepGap, UncheckedKeepSpacing };

// The font the picker opens on: the record's face (or the default face of the language when it
// has none), its styles, and the size in tenths (size x 10, or 120 when that is not above 0).
// The inserted-text grid opens on 120 unless the record names a face and does not use the
// vector font.
CFontPick InitialFontPick(const CFontValues& values, bool insertedText);
// Applies a pick; the result is Changed when anything was stored.
FontTake TakeFontPick(CFontValues& values, const CFontPick& pick, FontPickRule rule);

}  // namespace dw::layouter
