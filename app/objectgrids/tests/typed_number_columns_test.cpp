// Every number column of the area, external inflow, house-connection, ground-change and crossing
// grids, as their column tables declare them in each web mode and on each sheet, tried with the entries of a Japanese and a German
// desktop: each stored whole or refused whole with its column named in the message pane, the old
// value kept.
#include <gtest/gtest.h>

#include <string>

#include "app/objectgrids/area_grid.h"
#include "app/objectgrids/glchange_grid.h"
#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/inters_grid.h"
#include "app/objectgrids/lateral_grid.h"
#include "app/shell/model/hx_settings.h"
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
    return {[this] { shown.clear(); },
            [this] {
              std::wstring all;
              for (const auto& line : shown) all += line.first + L"\n";
              return all;
            },
            [&grid](int col) { return grid.QuickGetText(col, -1); },
            [&grid](long row) {
              for (int col = 0; col < grid.GetNumberCols(); ++col) grid.ApplyEditedValue(col, row, 0, false, {}, true);
            }};
  }
  dw::test::FakeUGView view;
};

TEST_F(ObjectGridTypedNumbersTest, AreaGridInEveryWebMode) {
  AreaSet(Span(main, 1), 1, 0.5, L"north");
  // Sanitary (households beside the area), storm and combined webs.
  for (const int32_t disposal : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "disposal type " << disposal);
    SetWebMode(disposal, 1);
    CAreaGrid grid(*m_doc, web);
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

TEST_F(ObjectGridTypedNumbersTest, HouseConnectionGroundChangeAndCrossingGrids) {
  CLateral* connection =
      Net().Lateral(main, {{L"order", L"1"}, {L"laspannum", L"1"}, {L"laindist", L"3"}, {L"ladistdir", L"0"}});
  // The connection's unit (a unit is made only once both coordinates are typed), so that one
  // typed coordinate reaches a record.
  dw::KeyValueArray coordinates;
  coordinates.emplace_back(L"cx", L"1");
  coordinates.emplace_back(L"cy", L"2");
  CLaunit* unit = Store().CreateLaunit(coordinates);
  ASSERT_NE(unit, nullptr);
  connection->WriteSubAttribute(L"launitid", std::to_wstring(unit->GetObjectId()));
  Net().GlChange(main, {{L"order", L"1"}, {L"glspannum", L"1"}, {L"glindist", L"3"}});
  CInters* facility = Add<CInters>(Store(), Net().Next());
  facility->WriteSubAttribute(L"shape", L"1");
  facility->WriteSubAttribute(L"inwidth", L"0.3");
  CIntPos* crossing = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(main),
                                   static_cast<uint32_t>(facility->GetObjectId()));
  crossing->WriteSubAttributeInt(L"order", 1);
  crossing->WriteSubAttribute(L"ipspannum", L"1");
  crossing->WriteSubAttribute(L"ipindist", L"3");
  for (const bool typedCoordinates : {false, true}) {
    SCOPED_TRACE(testing::Message() << "coordinates typed " << typedCoordinates);
    shell::CHxSettings settings;
    settings.m_bInputCoord = typedCoordinates;
    {
      SCOPED_TRACE("house connections");
      CLateralGrid grid(*m_doc, web);
      grid.SetSettings(&settings);
      grid.AttachView(&view);
      ASSERT_TRUE(grid.RowHasObject(0));
      EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 2);
    }
    {
      SCOPED_TRACE("ground changes");
      CGlChangeGrid grid(*m_doc, web);
      grid.SetSettings(&settings);
      grid.AttachView(&view);
      ASSERT_TRUE(grid.RowHasObject(0));
      EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 2);
    }
    {
      SCOPED_TRACE("crossings");
      CIntersGrid grid(*m_doc, web);
      grid.SetSettings(&settings);
      grid.AttachView(&view);
      ASSERT_TRUE(grid.RowHasObject(0));
      EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 2);
    }
  }
}

}  // namespace dw::objectgrids::test
