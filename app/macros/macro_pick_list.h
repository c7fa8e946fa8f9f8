#pragma once
// The rules of the macro pick lists (dialogs 936 and 937), without a window: the rows and their
// sort by a clicked heading, the column widths over the list's width, the one width each dialog
// class remembers between size changes, and the replacement of an edit's selection by a
// placeholder with its undo.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::macros {

class CMacroPickList {
 public:
  struct Row {
    std::vector<std::wstring> texts;
    int32_t data = 0;  // the macro's index in the dialog's array; sorting never changes it
  };
  // The number of columns that sort (4 in 936, 3 in 937).
  explicit CMacroPickList(int32_t sortableColumns) : m_sortable(sortableColumns) {}

  void SetRows(std::vector<Row> rows) { m_rows = std::move(rows); }
  const std::vector<Row>& Rows() const { return m_rows; }
  // Code unit by code unit, no locale, no case folding.
  void Sort(int32_t column, bool ascending);
  // A heading's click: descending after ascending on the same column, ascending otherwise.
  // False, with nothing changed, for a column without a comparison.
  bool ColumnClick(int32_t column);
  int32_t SortColumn() const { return m_sortColumn; }  // -1 before the first sort
  bool Ascending() const { return m_ascending; }

 private:
  int32_t m_sortable;
  std::vector<Row> m_rows;
  int32_t m_sortColumn = -1;
  bool m_ascending = true;
};

// 936: every column but the last the width over the count (fraction dropped), the last the rest.
std::vector<int32_t> SpreadFormatColumns(int32_t width, int32_t columns);
// 937: 0.2, 0.2 and 0.6 of the width, each cut to whole pixels.
std::vector<int32_t> SpreadIntersColumns(int32_t width);

// The one width a dialog class remembers for the program's run: a size message spreads the
// columns again only when the width differs from it.
class CRememberedWidth {
 public:
  // True when the width differs from the one remembered; the width is remembered either way.
  bool Changed(int32_t width) {
    const bool changed = width != m_width;
    m_width = width;
    return changed;
  }
  void Reset() { m_width = 0; }  // tests

 private:
  int32_t m_width = 0;
};

// The text with [from, to) replaced by the insert; the caret goes after it.
std::wstring ReplaceRange(const std::wstring& text, long from, long to, const std::wstring& insert, long& caret);

}  // namespace dw::macros
