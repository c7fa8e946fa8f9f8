// Every number column of the area and external inflow grids, as their column tables declare
// them in each web mode and on each sheet, tried with the entries of a Japanese and a German
// desktop: each stored whole or refused whole with its column named in the message pane, the old
// value kept.
#include <gtest/gtest.h>

#include <string>

#include "app/objectgrids/area_grid.h"
#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"

namespace dw::objectgrids::test {

class ObjectGridTypedNumbersTest : public ObjectGridTest {
 protected:
  ObjectGridTypedNumbersTest() { Ratiosets({L"Residential", L"", L"Commercial"}); }
  // The message pane's lines since the last clear; a row shown again from its record.
  dw::test::TypedNumberHost Host(CZunGridX& grid) {
    return {[this] {
              shown.clear();
              m_out.shownTexts.clear();
            },
            [this] {
              std::wstring all;
              for (const auto& line : shown) all += line.first + L"\n";
              for (const auto& text : m_out.shownTexts) all += text + L"\n";
              return all;
            },
            [&grid](int col) { return grid.QuickGetText(col, -1); },
            [&grid](long row) {
              for (int col = 0; col < grid.GetNumberCols(); ++col) grid.ApplyEditedValue(col, row, 0, false, {}, true);
            }};
  }
  dw::test::FakeUGView view;
  dw::CScriptedMessageOutput m_out;
  dw::CMessageOutputScope m_outScope{m_out};
};

TEST_F(ObjectGridTypedNumbersTest, AreaGridInEveryWebMode) {
  AreaSet(Span(main, 1), 1, 0.5, L"north");
  // Sanitary (households beside the area), storm and combined webs.
  for (const int32_t disposal : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "disposal type " << disposal);
    SetWebMode(disposal, 1);
    CAreaGrid grid(*m_doc, web);
    grid.SetMessageSink(Sink());
    grid.AttachView(&view);
    ASSERT_GE(grid.GetNumberRows(), 1);
    ASSERT_TRUE(grid.RowHasObject(0));
    const int tried = dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid));
    EXPECT_GE(tried, 1);
  }
}

TEST_F(ObjectGridTypedNumbersTest, InflowGridOnEverySheet) {
  for (const int32_t disposal : {0, 2}) {
    SetWebMode(disposal, 0);
    CInflowGrid grid(*m_doc, web);
    grid.SetMessageSink(Sink());
    grid.AttachView(&view);
    for (int sheet = 0; sheet < grid.GetNumberSheets(); ++sheet) {
      SCOPED_TRACE(testing::Message() << "disposal type " << disposal << ", sheet " << sheet);
      grid.OnTabSelected(sheet);
      if (!grid.RowHasObject(0)) ASSERT_NE(grid.AddObjectRow(false, -1), nullptr);
      ASSERT_TRUE(grid.RowHasObject(0));
      const int tried = dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid));
      EXPECT_GE(tried, 3);
    }
  }
}

}  // namespace dw::objectgrids::test
