#pragma once
// The colour decisions of the coloured controls, without a window: the per-row colours of the
// colour list, the band colours of its background modes, and the title band of the group box.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/device/gdi_types.h"

namespace dw {

// Background modes of the colour list.
enum eBKColorMode : int32_t {
  BKCOLOR_NONE = 0,     // the control's own background
  BKCOLOR_SINGLE = 1,   // colour B everywhere
  BKCOLOR_ROWS = 2,     // odd rows A, even rows B (counted from 0)
  BKCOLOR_COLUMNS = 3,  // odd columns A, even columns B
};

// The background of a cell in a mode; nothing for the control's own.
std::optional<COLORREF> BandColor(int32_t mode, int32_t row, int32_t column, COLORREF bandA, COLORREF bandB);

// The colours of the rows of the colour column, growing with the rows that are set.
class CRowColors {
 public:
  COLORREF GetDefault() const { return m_default; }
  void SetDefault(COLORREF c) { m_default = c; }
  // The row's colour, or the default colour past the end.
  COLORREF Get(int32_t row) const;
  // Inside: replaced; at the end: appended; past it: the default fills the gap first.
  void Set(int32_t row, COLORREF color);
  std::size_t Size() const { return m_colors.size(); }

 private:
  COLORREF m_default = 0;
  std::vector<COLORREF> m_colors;
};

// The title band of a group box: twice the font height, or the maximum title height when that
// is positive and smaller.
int32_t GroupBoxTitleHeight(int32_t fontHeight, int32_t maxTitleHeight);

}  // namespace dw
