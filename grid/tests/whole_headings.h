#pragma once
// Checks, for a grid shown in a window, that every column heading stands whole: the text,
// measured in the grid's default font (the font the headings are drawn in), fits the room the
// heading gives it: the column less a margin of 2 at either side, the heading's bitmap with its
// gap and, while the column is the sort column, the sort arrow with its gap.
#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include "grid/model/ug_ctrl.h"
#include "grid/ug_window.h"

namespace dw::test {

inline void ExpectWholeHeadings(const CUGCtrl& grid, CUGWindow& window) {
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    CUGCell heading;
    grid.GetCell(col, -1, &heading);
    const bool arrow = grid.BaseCellType(heading.GetCellType()) == UGCT_SORTARROW;
    const int text = UGMeasureText(window, grid.GetFont(grid.GetDefFont()), heading.GetText()).first;
    const int rows = grid.GetTH_NumberRows() > 0 ? grid.GetTH_NumberRows() : 1;
    const wxBitmap& bitmap = window.BitmapOf(heading.GetBitmap());
    const int room = grid.GetColWidth(col) - 4 - (bitmap.IsOk() ? bitmap.GetWidth() + 2 : 0) -
                     (arrow ? UGSortArrowWidth(grid.GetTH_Height() / rows) : 0);
    EXPECT_GE(room, text) << "heading \"" << wxString(heading.GetText()).utf8_string() << "\" of column " << col
                          << (arrow ? " beside the sort arrow" : "");
  }
}

}  // namespace dw::test
