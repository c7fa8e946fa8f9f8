// The external inflow grid on the data-entry grid layer, without a display: the sheets of a
// storm web with their tabs and columns, a new mountain inflow on an empty sheet whose typed
// area shows the flow length, a refused span number, and an emptied sheet's placeholder row.
#include <gtest/gtest.h>

#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "platform/grid/tests/fake_view.h"

namespace dw::objectgrids::test {

class InflowGridTest : public ObjectGridTest {
 protected:
  dw::test::FakeUGView view;
};

TEST_F(InflowGridTest, MountainSheetOfAStormWeb) {
  SetWebMode(2, 0);
  CInflowGrid grid(*m_doc, web);
  grid.SetMessageSink(Sink());
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetNumberSheets(), 3);
  grid.OnTabSelected(kSheetMountInq);
  EXPECT_EQ(grid.GetPrivateClipboardFormat(), "mountinq");
  EXPECT_EQ(grid.QuickGetText(4, -1).rfind(L"Flow length", 0), 0u) << grid.QuickGetText(4, -1);
  EXPECT_FALSE(grid.RowHasObject(0));
  // The placeholder row becomes the first inflow, on the most downstream route.
  ASSERT_NE(grid.AddObjectRow(false, -1), nullptr);
  ASSERT_TRUE(grid.RowHasObject(0));
  EXPECT_EQ(grid.QuickGetText(1, 0), L"1");
  ASSERT_TRUE(grid.ApplyEditedValue(3, 0, 1, true, L"1", true));
  CUGCell cell;
  grid.GetCell(4, 0, &cell);
  EXPECT_DOUBLE_EQ(cell.GetNumber(), 79.7885);
  EXPECT_FALSE(grid.ApplyEditedValue(2, 0, 1, true, L"0", true));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().first, L"Invalid input value for Inflow span number.");
  // Deleting the only inflow brings the placeholder back.
  grid.SelectRowAt(0);
  grid.DeleteSelectedRows();
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_FALSE(grid.RowHasObject(0));
  EXPECT_EQ(grid.Model().GetRowCount(kSheetMountInq), 0);
}

TEST_F(InflowGridTest, SanitaryWebHasTwoSheets) {
  SetWebMode(0, 0);
  CInflowGrid grid(*m_doc, web);
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetNumberSheets(), 2);
}

}  // namespace dw::objectgrids::test
