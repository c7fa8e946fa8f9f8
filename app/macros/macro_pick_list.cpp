// The macro pick lists' rules without a window: sort by heading, column widths and replacing an
// edit's selection.
#include "app/macros/macro_pick_list.h"

#include <algorithm>

namespace dw::macros {

void CMacroPickList::Sort(int32_t column, bool ascending) {
  // Returns a reference, so comparisons copy no text; kNone is static to outlive the call. Rows
  // too short for the column sort as empty text.
  const auto text = [column](const Row& row) -> const std::wstring& {
    static const std::wstring kNone;
    return column < static_cast<int32_t>(row.texts.size()) ? row.texts[static_cast<std::size_t>(column)] : kNone;
  };
  // std::wstring compares code unit by code unit, as the lists always have.
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
    // Descending swaps the operands instead of reversing the result, so equal rows keep their
    // previous order both ways.
    return ascending ? text(a) < text(b) : text(b) < text(a);
  });
  m_sortColumn = column;
  m_ascending = ascending;
}

bool CMacroPickList::ColumnClick(int32_t column) {
  if (column < 0 || column >= m_sortable) return false;
  // Column 1 sorted ascending turns descending; a third click, or another column, gives ascending.
  Sort(column, !(m_sortColumn == column && m_ascending));
  return true;
}

std::vector<int32_t> SpreadFormatColumns(int32_t width, int32_t columns) {
  if (columns <= 0) return {};
  std::vector<int32_t> widths(static_cast<std::size_t>(columns), width / columns);
  // The last column absorbs the division's remainder: 100 over 3 gives 33, 33, 34.
  widths.back() = width - (width / columns) * (columns - 1);
  return widths;
}

std::vector<int32_t> SpreadIntersColumns(int32_t width) {
  // The cuts may leave pixels over: 101 gives 20, 20, 60.
  return {static_cast<int32_t>(width * 0.2), static_cast<int32_t>(width * 0.2), static_cast<int32_t>(width * 0.6)};
}

std::wstring ReplaceRange(const std::wstring& text, long from, long to, const std::wstring& insert, long& caret) {
  const auto size = static_cast<long>(text.size());
  from = std::clamp(from, 0L, size);
  // Needs the clamped from as lower bound; a reversed range becomes a plain insertion at from.
  to = std::clamp(to, from, size);
  caret = from + static_cast<long>(insert.size());
  return text.substr(0, static_cast<std::size_t>(from)) + insert + text.substr(static_cast<std::size_t>(to));
}

}  // namespace dw::macros
