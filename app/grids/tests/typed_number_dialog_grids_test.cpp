// Every number column of the outflow grid (both sheets, in each web mode), the pipe-size grid
// (every shape) and the parameter grids (minimum covering, hydraulic gradeline), as their column
// tables declare them, tried with the entries of a Japanese and a German desktop: each stored
// whole or refused whole with its column named, the old value kept.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/grids/outq_grid.h"
#include "app/grids/param_grids.h"
#include "app/grids/pipesec_grid.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_route.h"
#include "entities/section/hx_egg.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

namespace {

// What the grids tell (the process's message output); the row shown again from its record.
struct TypedNumberMessages {
  // The callbacks hold this object and the grid by reference, so both must outlive the returned
  // host.
  dw::test::TypedNumberHost Host(dw::CHxGrid& grid) {
    return {[this] { out.shownTexts.clear(); },
            [this] {
              std::wstring all;
              for (const auto& text : out.shownTexts) all += text + L"\n";
              return all;
            },
            [&grid](int col) { return grid.QuickGetText(col, -1); },
            [&grid](long row) {
              // The third argument is 0 here, not the 1 of a typed entry: each cell is filled from
              // the record, and the empty text is not stored.
              for (int col = 0; col < grid.GetNumberCols(); ++col) grid.ApplyEditedValue(col, row, 0, false, {}, true);
            }};
  }
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput out;
  // Must follow out, which it refers to: members are built in this order and destroyed in reverse,
  // so the scope ends before its output goes.
  dw::CMessageOutputScope scope{out};
  // A fixture member, so it outlives the grids, which are locals of the tests.
  dw::test::FakeUGView view;
};

class OutflowTypedNumbersTest : public dw::doc::test::NetworkTest, public TypedNumberMessages {};

TEST_F(OutflowTypedNumbersTest, BothSheetsInEveryWebMode) {
  const int32_t web = Net().Web(L"W");
  m_doc->SetCurWebId(web);
  const int32_t route = Net().Route(web, L"1", {10, 20});
  // One record of each kind, both with order 1 on span 1 of the same route, gives either sheet an
  // object in row 0. Without it there would be no record to store a typed value in.
  CAreaOutq* area = dw::doc::test::Add<CAreaOutq>(Store(), Net().Next(), static_cast<uint32_t>(route));
  area->WriteSubAttributeInt(L"order", 1);
  area->WriteSubAttributeInt(L"aospannum", 1);
  COutq* fixed = dw::doc::test::Add<COutq>(Store(), Net().Next(), static_cast<uint32_t>(route));
  fixed->WriteSubAttributeInt(L"order", 1);
  fixed->WriteSubAttributeInt(L"oqspannum", 1);
  for (const int32_t type : {0, 1, 2}) {
    Store().GetWebObjectOriginal(web)->SetDisposalType(type);
    // Built after the disposal type is set, and anew for each type, so every mode is tried from
    // the grid's own setup and not by switching a live grid.
    dw::COutqGrid grid(*m_doc, web, L"");
    grid.AttachView(&view);
    for (const int sheet : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "disposal type " << type << ", sheet " << sheet);
      // The sheet has to be chosen first, because the columns tried are those of the sheet on
      // show.
      grid.OnTabSelected(sheet);
      ASSERT_TRUE(grid.RowHasObject(0));
      EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 2);
    }
  }
}

// A size of the shape (0 pipe, 1 closed box, 2 open box, 3 U-shaped gutter, 4 egg).
std::unique_ptr<CHxPipeParent> SizeOfShape(int32_t shape) {
  // Shape 0 has no case of its own and falls to the default, as would any number outside 1 to 4.
  switch (shape) {
    case 1: return std::make_unique<CHxCBox>();
    case 2: return std::make_unique<CHxOBox>();
    case 3: return std::make_unique<CHxUBox>();
    case 4: return std::make_unique<CHxEgg>();
    default: return std::make_unique<CHxPipe>();
  }
}

class DialogGridTypedNumbersTest : public ::testing::Test, public TypedNumberMessages {};

TEST_F(DialogGridTypedNumbersTest, PipeSizeGridOfEveryShape) {
  for (int32_t shape = 0; shape < 5; ++shape) {
    SCOPED_TRACE(testing::Message() << "shape " << shape);
    CHxSection section;
    section.SetSekeyword(L"KEY");
    CHxPipeParentList sizes;
    std::unique_ptr<CHxPipeParent> size = SizeOfShape(shape);
    size->SetOrder(1);
    size->set_id(101);
    sizes.push_back(std::move(size));
    dw::CPipesecGrid2 grid;
    // The grid gets pointers to the section and the list. Both are declared before it and so are
    // destroyed after it.
    grid.SetSection(&section, &sizes, shape);
    // The first size was moved into the list and its pointer is now empty, so the template is a
    // fresh object of the same shape.
    grid.SetTemplate(shape, *SizeOfShape(shape));
    grid.AttachView(&view);
    ASSERT_GE(grid.GetNumberRows(), 1);
    // This table is far wider than the others here, hence the floor of 20 columns; a shape that
    // lost its columns would fail.
    EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 20);
  }
}

TEST_F(DialogGridTypedNumbersTest, MinimumCoverGrid) {
  dw::CMinCoverParamGrid grid;
  std::vector<std::unique_ptr<CHxMinCoverData>> rows;
  rows.push_back(std::make_unique<CHxMinCoverData>());
  rows.back()->SetOrder(1);
  rows.back()->SetRoutName(L"R1");
  rows.back()->SetSpanNo(1);
  rows.back()->SetMinCover(1.2);
  // Ownership passes to the grid and the local vector gives up its rows, so every value is set
  // before this call.
  grid.SetRows(std::move(rows));
  grid.AttachView(&view);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 1);
}

TEST_F(DialogGridTypedNumbersTest, HydraulicGradelineGrid) {
  std::vector<std::unique_ptr<CRoute>> routes;
  std::map<std::wstring, CHxMvWater> candidates;
  for (const wchar_t* number : {L"10", L"20"}) {
    routes.push_back(std::make_unique<CRoute>());
    routes.back()->WriteSubAttribute(L"routenum", number);
    CHxMvWater candidate;
    // The candidate keeps a plain pointer to the route. The routes vector owns it and is declared
    // first, so it outlasts candidates, rows and grid.
    candidate.SetRoute(routes.back().get());
    candidate.SetRoutenum(number);
    candidates[number] = candidate;
  }
  std::vector<std::unique_ptr<CHxMvWater>> rows;
  // The row starts as a copy of candidate 10, route pointer included, and then gets an ID and
  // order of its own; the candidate in the map is unchanged. The key must already exist, as
  // indexing a map with a missing one would add a blank candidate.
  rows.push_back(std::make_unique<CHxMvWater>(candidates[L"10"]));
  rows.back()->SetID(100);
  rows.back()->SetOrder(1);
  dw::CMvWaterGrid grid;
  grid.SetData(candidates, std::move(rows));
  grid.AttachView(&view);
  ASSERT_GE(grid.GetNumberRows(), 1);
  // One number column is enough here; the bound only rules out a run that tried nothing.
  EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, Host(grid)), 1);
}

}  // namespace
