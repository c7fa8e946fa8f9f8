#pragma once
// Every number column of a grid tried with the entries a person types under a Japanese or a
// German desktop: the first key full-width, the minus sign U+2212 first, a Japanese comma, an input
// method's committed string (all full-width, arriving at once), a German decimal comma and a
// thousands separator. The columns are the grid's own: each plain cell of a number data type
// that is not read-only in the row tried (and, where asked, each number cell with spin buttons).
// Each entry is either stored whole, as the number it plainly is (a text that is no number
// never), or refused whole: the refusal names the column (and, for a text that is no number, the
// text), and the cell keeps the value it had.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/text/number_text.h"
#include "grid/model/ug_ctrl.h"
#include "grid/tests/typing.h"

namespace dw::test {

struct TypedNumberEntry {
  const char* what;
  std::wstring typed;
  bool number;   // a number read whole, to be stored unless the column's rules refuse it
  double value;  // that number
};

// The entries for a column of whole numbers, or of numbers with decimals.
inline std::vector<TypedNumberEntry> TypedNumberEntries(bool whole) {
  if (whole)
    return {
        {"the first key full-width", L"\uFF13" L"7", true, 37},
        {"U+2212 first", L"\u22125", true, -5},
        {"a Japanese comma", L"45\u300125", false, 0},
        {"an input method's committed string", L"\uFF14\uFF15", true, 45},
        {"a German comma", L"1,5", false, 0},
        {"a thousands separator", L"1,250", false, 0},
    };
  return {
      {"the first key full-width", L"\uFF13" L"7.5", true, 37.5},
      {"U+2212 first", L"\u22125", true, -5},
      {"a Japanese comma", L"45\u300125", false, 0},
      {"an input method's committed string", L"\uFF14\uFF15\uFF0E\uFF12\uFF15", true, 45.25},
      {"a German comma", L"1,5", false, 0},
      {"a thousands separator", L"1.250,5", false, 0},
  };
}

struct TypedNumberColumn {
  int col;
  bool whole;
  int decimals;
};

// The grid's columns (of its current sheet) whose cell in `row` takes a typed number; with
// `spins`, the number cells with spin buttons too (they take typed text as a plain cell does).
inline std::vector<TypedNumberColumn> TypedNumberColumns(const CUGCtrl& grid, long row, bool spins = false) {
  std::vector<TypedNumberColumn> found;
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    CUGCell cell, def;
    if (grid.GetCell(col, row, &cell) != UG_SUCCESS) continue;
    grid.GetColDefault(col, &def);
    const int base = grid.BaseCellType(cell.GetCellType());
    if (cell.GetReadOnly() || def.GetReadOnly() || !(base == UGCT_NORMAL || (spins && base == UGCT_SPIN))) continue;
    const int type = cell.GetDataType();
    const int decimals = cell.GetNumberDecimals();
    if (type == UGCELLDATA_INTEGER || type == UGCELLDATA_LONG || (type == UGCELLDATA_NUMBER && decimals <= 0))
      found.push_back({col, true, 0});
    else if (type == UGCELLDATA_REAL || type == UGCELLDATA_NUMBER)
      found.push_back({col, false, std::max(decimals, 0)});
  }
  return found;
}

// Whether the message names the column: its heading, or the heading without its unit ("Area" of
// "Area [ha]"), in any case of its letters.
inline bool NamesColumn(const std::wstring& message, const std::wstring& heading) {
  const auto lower = [](std::wstring text) {
    for (wchar_t& c : text)
      if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
  };
  std::wstring name = heading;
  if (const auto unit = name.find_first_of(L"[(\uFF08"); unit != std::wstring::npos && unit > 0) name = name.substr(0, unit);
  while (!name.empty() && (name.back() == L' ' || name.back() == L'\n')) name.pop_back();
  return !name.empty() && lower(message).find(lower(name)) != std::wstring::npos;
}

// What the test gives of the program around its grid.
struct TypedNumberHost {
  std::function<void()> clearMessages;
  std::function<std::wstring()> messages;  // everything told since the last clear
  std::function<std::wstring(int col)> heading;
  std::function<void(long row)> reshow;  // the row shown again from its record
};

// Types every entry into every number column of the row; returns how many columns were tried.
inline int TypeEveryEntryIntoEveryNumberColumn(CUGCtrl& grid, long row, const TypedNumberHost& host,
                                               bool spins = false) {
  const std::vector<TypedNumberColumn> columns = TypedNumberColumns(grid, row, spins);
  for (const TypedNumberColumn& column : columns) {
    const std::wstring heading = host.heading(column.col);
    for (const TypedNumberEntry& entry : TypedNumberEntries(column.whole)) {
      SCOPED_TRACE(testing::Message() << "column " << column.col << " " << testing::PrintToString(heading) << ", "
                                      << entry.what << " " << testing::PrintToString(entry.typed));
      host.reshow(row);
      const std::wstring before = grid.QuickGetText(column.col, row);
      host.clearMessages();
      EXPECT_EQ(grid.GotoCell(column.col, row), UG_SUCCESS);
      TypeIntoCell(grid, entry.typed);
      if (!grid.IsEditing()) {
        ADD_FAILURE() << "the typed keys opened no edit";
        continue;
      }
      EXPECT_EQ(grid.GetEditText(), entry.typed);  // nothing lost while typing
      const bool closed = CommitTypedCell(grid);
      const std::wstring told = host.messages();
      host.reshow(row);
      const std::wstring after = grid.QuickGetText(column.col, row);
      double shown = 0;
      const bool storedTyped = closed && entry.number && ReadTypedReal(after, shown) &&
                               std::fabs(shown - entry.value) <= 0.5 * std::pow(10.0, -column.decimals);
      if (storedTyped) continue;  // stored whole (a warning may come with a value the rules allow)
      if (closed && told.empty()) {
        ADD_FAILURE() << "stored without a word as " << testing::PrintToString(after);
        continue;
      }
      // Refused: the column named, a text that is no number quoted whole, the old value kept
      // (Escape ends an edit left open).
      EXPECT_TRUE(NamesColumn(told, heading)) << "the refusal names no column: " << testing::PrintToString(told);
      if (!entry.number) EXPECT_NE(told.find(entry.typed), std::wstring::npos) << testing::PrintToString(told);
      if (grid.IsEditing()) EXPECT_EQ(grid.CancelEdit(), UG_SUCCESS);
      EXPECT_FALSE(grid.IsEditing());
      host.reshow(row);
      EXPECT_EQ(grid.QuickGetText(column.col, row), before);
    }
  }
  return static_cast<int>(columns.size());
}

}  // namespace dw::test
