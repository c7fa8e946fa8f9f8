#include "widgets/controls/color_rules.h"

namespace dw {

std::optional<COLORREF> BandColor(int32_t mode, int32_t row, int32_t column, COLORREF bandA, COLORREF bandB) {
  switch (mode) {
    case BKCOLOR_SINGLE: return bandB;
    case BKCOLOR_ROWS: return (row % 2) ? bandA : bandB;
    case BKCOLOR_COLUMNS: return (column % 2) ? bandA : bandB;
    default: return std::nullopt;
  }
}

COLORREF CRowColors::Get(int32_t row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= m_colors.size()) return m_default;
  return m_colors[static_cast<std::size_t>(row)];
}

void CRowColors::Set(int32_t row, COLORREF color) {
  if (row < 0) return;
  const auto r = static_cast<std::size_t>(row);
  if (r < m_colors.size()) {
    m_colors[r] = color;
    return;
  }
  m_colors.resize(r, m_default);
  m_colors.push_back(color);
}

int32_t GroupBoxTitleHeight(int32_t fontHeight, int32_t maxTitleHeight) {
  const int32_t band = fontHeight * 2;
  return (maxTitleHeight > 0 && maxTitleHeight < band) ? maxTitleHeight : band;
}

}  // namespace dw
