// The dialog grids over parameters and catalogue rows: the minimum covers and their edit flags,
// the starting water levels with one route per row, and the manhole catalogue's new and
// deleted rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "app/grids/data_grid_strings.h"
#include "app/grids/manhole_grid.h"
#include "app/grids/param_grids.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

namespace {

std::unique_ptr<CHxMinCoverData> CoverRow(int order, double cover) {
  auto row = std::make_unique<CHxMinCoverData>();
  row->SetOrder(order);
  row->SetRoutName(L"R" + std::to_wstring(order));
  row->SetSpanNo(order);
  row->SetMinCover(cover);
  return row;
}

TEST(MinCoverParamGrid, OnlyARealChangeMarksTheRowEdited) {
  dw::test::CEnglishScope english;
  dw::CMinCoverParamGrid grid;
  std::vector<std::unique_ptr<CHxMinCoverData>> rows;
  rows.push_back(CoverRow(1, 1.2));
  rows.push_back(CoverRow(2, 0.8));
  grid.SetRows(std::move(rows));
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ(L"R2", grid.QuickGetText(1, 1));
  EXPECT_EQ(L"Minimum covering [m]", grid.QuickGetText(3, -1));
  const auto& data = grid.GetRows();

  struct Case {
    long row;
    double value;
    bool edited;
  };
  for (const Case& c : {Case{0, 1.2 + 0.000009, false}, Case{1, 0.8 + 0.00002, true}}) {
    EXPECT_TRUE(grid.SetCellDouble(3, c.row, c.value, true));
    EXPECT_EQ(c.edited, data[static_cast<std::size_t>(c.row)]->IsEdit());
    EXPECT_DOUBLE_EQ(c.value, data[static_cast<std::size_t>(c.row)]->GetMinCover());
  }
  // Only the cover and the flag columns take values.
  EXPECT_FALSE(grid.SetCellDouble(2, 0, 5, true));
  EXPECT_FALSE(grid.SetCellCheck(3, 0, true, true));
  EXPECT_TRUE(grid.SetCellCheck(4, 0, false, true));
  EXPECT_FALSE(data[0]->IsEdit());  // unchanged flag
  EXPECT_TRUE(grid.SetCellCheck(4, 0, true, true));
  EXPECT_TRUE(data[0]->IsEdit());
  // A moved row renumbers Order and marks its element edited.
  EXPECT_TRUE(grid.SetRowOrder(1, 5));
  EXPECT_EQ(5, data[1]->GetOrder());
}

// Three routes of a web as the hydraulic-gradeline dialog hands them over.
class MvWaterGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* number : {L"10", L"20", L"30"}) {
      m_routes.push_back(std::make_unique<CRoute>());
      m_routes.back()->WriteSubAttribute(L"routenum", number);
      CHxMvWater candidate;
      candidate.SetRoute(m_routes.back().get());
      candidate.SetRoutenum(number);
      m_candidates[number] = candidate;
    }
  }
  void Start(std::initializer_list<const wchar_t*> used) {
    std::vector<std::unique_ptr<CHxMvWater>> rows;
    int order = 0;
    for (const wchar_t* number : used) {
      rows.push_back(std::make_unique<CHxMvWater>(m_candidates[number]));
      rows.back()->SetID(100 + order);
      rows.back()->SetOrder(++order);
    }
    m_grid.SetData(m_candidates, std::move(rows));
    m_grid.AttachView(&m_view);
  }
  std::vector<bool> Used() const {
    std::vector<bool> used;
    for (const auto& entry : m_grid.GetEntries()) used.push_back(entry.used);
    return used;
  }
  const CHxMvWater* Row(long row) { return reinterpret_cast<const CHxMvWater*>(m_grid.GetCellParam(-1, row)); }

  dw::test::CEnglishScope m_english;
  std::vector<std::unique_ptr<CRoute>> m_routes;
  std::map<std::wstring, CHxMvWater> m_candidates;
  dw::CMvWaterGrid m_grid;
  dw::test::FakeUGView m_view;
  dw::CScriptedMessageOutput m_out;
  dw::CMessageOutputScope m_scope{m_out};
};

TEST_F(MvWaterGridTest, TypedRouteNumbersAreCheckedAgainstTheWebAndTheRows) {
  Start({L"10", L"20"});
  EXPECT_EQ((std::vector<bool>{true, true, false}), Used());
  std::wstring items;
  m_grid.GetDropListItems(0, &items);
  EXPECT_EQ(L"10\n20\n30\n", items);

  struct Case {
    const wchar_t* text;
    bool accepted;
    std::wstring message;
  };
  const Case cases[] = {
      {L"", false, L"Enter the route number."},
      {L"20", false, L"Duplicate route number. Please enter a unique route number."},
      {L"99", false, L"This route number (99) does not exist in the web."},
      {L"10", true, L""},  // its own number: no change
      {L"30", true, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    m_out.shownTexts.clear();
    EXPECT_EQ(c.accepted, m_grid.SetCellText(0, 0, c.text, true));
    EXPECT_EQ(c.accepted ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.message}, m_out.shownTexts);
    if (!c.accepted) {
      EXPECT_EQ(c.message, m_grid.GetRefusalText());
    }
  }
  EXPECT_EQ(L"30", Row(0)->GetRoutenum());
  EXPECT_EQ(m_routes[2].get(), Row(0)->GetRoute());
  EXPECT_EQ((std::vector<bool>{false, true, true}), Used());
  // Without messages the refusal is kept but not shown.
  m_out.shownTexts.clear();
  EXPECT_FALSE(m_grid.SetCellListIndex(0, 0, 1, false));
  EXPECT_TRUE(m_out.shownTexts.empty());
  EXPECT_EQ(3, m_out.beeps);  // the three refusals above beeped, this one did not
  EXPECT_TRUE(m_grid.SetCellListIndex(0, 0, 0, true));
  EXPECT_EQ(L"10", Row(0)->GetRoutenum());
  EXPECT_EQ((std::vector<bool>{true, true, false}), Used());
  EXPECT_TRUE(m_grid.SetCellListIndex(0, 0, 7, true));  // outside the entries: nothing
  EXPECT_EQ(L"10", Row(0)->GetRoutenum());
}

TEST_F(MvWaterGridTest, NewRowsTakeFreeRoutesAndDeletedRowsFreeThem) {
  Start({L"20"});
  dw::HxCmdState state;
  m_grid.OnUpdateAddRow(&state);
  EXPECT_TRUE(state.enabled);
  m_grid.AddRow();
  ASSERT_EQ(2, m_grid.GetNumberRows());
  EXPECT_EQ(L"10", Row(1)->GetRoutenum());  // the first route no row has
  EXPECT_EQ(-1, Row(1)->GetID());
  m_grid.AddRow();
  EXPECT_EQ(L"30", Row(2)->GetRoutenum());
  m_grid.OnUpdateAddRow(&state);
  EXPECT_FALSE(state.enabled);  // as many rows as routes
  m_grid.OnUpdateInsertRow(&state);
  EXPECT_FALSE(state.enabled);

  // A deleted row frees its route; its object stays for the dialog with id 0.
  m_grid.SelectRange(0, 0, 1, 0);
  m_grid.DeleteSelectedRows();
  EXPECT_EQ((std::vector<bool>{true, false, true}), Used());
  m_grid.AddRow();
  EXPECT_EQ(L"20", Row(2)->GetRoutenum());
  m_grid.SelectRange(0, 2, 1, 2);
  m_grid.DeleteSelectedRows();
  const auto& objects = m_grid.GetRowObjects();
  ASSERT_EQ(4u, objects.size());
  EXPECT_EQ(0, objects[0]->GetID());
  EXPECT_EQ(L"20", objects[0]->GetRoutenum());
  EXPECT_EQ(0, objects[3]->GetID());
  // Deleting an object whose id is already 0 drops it.
  m_grid.SetCellParam(-1, 0, reinterpret_cast<dw::CUGCell::Param>(objects[3].get()));
  m_grid.DeleteRowObject(0);
  EXPECT_EQ(3u, m_grid.GetRowObjects().size());
  m_grid.SetCellParam(-1, 0, reinterpret_cast<dw::CUGCell::Param>(objects[1].get()));

  // With every route taken a new row has none.
  m_grid.AddRow();
  m_grid.AddRow();
  EXPECT_EQ(L"", Row(3)->GetRoutenum());
  EXPECT_EQ(nullptr, Row(3)->GetRoute());
}

std::unique_ptr<CHxManhole> CatalogueManhole(int32_t catalogueId, int32_t order) {
  auto manhole = std::make_unique<CHxManhole>();
  manhole->SetManHoleObjectID(catalogueId);
  manhole->SetOrder(order);
  return manhole;
}

TEST(ManholeGrid, NewRowsAreTemporaryAndCatalogueRowsStayForDeletion) {
  dw::CManholeGrid grid;
  CHxManhole templ;
  templ.SetOrder(77);
  grid.SetTemplate(templ);
  std::vector<std::unique_ptr<CHxManhole>> rows;
  rows.push_back(CatalogueManhole(501, 1));
  rows.push_back(CatalogueManhole(502, 2));
  grid.SetRows(std::move(rows));
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  const auto row = [&](long r) { return reinterpret_cast<CHxManhole*>(grid.GetCellParam(-1, r)); };

  // Inserted below the first row: its order, and the orders behind it move on.
  grid.GotoCell(0, 0);
  grid.OnInsertRow(false);
  ASSERT_EQ(3, grid.GetNumberRows());
  CHxManhole* added = row(1);
  EXPECT_EQ(-1, added->GetManHoleObjectID());
  EXPECT_TRUE(added->IsNew());
  EXPECT_EQ(nullptr, added->GetManHoleObject());
  EXPECT_EQ(2, added->GetOrder());  // the current row's order 1, then moved behind it
  EXPECT_EQ(3, row(2)->GetOrder());
  EXPECT_TRUE(row(2)->IsEdit());  // a catalogue row whose order moved

  // Deleting the new row removes it; deleting a catalogue row keeps it with id 0.
  grid.SelectRange(0, 1, 0, 1);
  grid.DeleteSelectedRows();
  EXPECT_EQ(2u, grid.GetRows().size());
  grid.SelectRange(0, 0, 0, 0);
  grid.DeleteSelectedRows();
  ASSERT_EQ(2u, grid.GetRows().size());
  EXPECT_EQ(0, grid.GetRows()[0]->GetManHoleObjectID());
  EXPECT_EQ(-1, grid.DeleteRowObject(7));  // no such row
}

TEST(ManholeGrid, InsertingWithoutACurrentManholeCreatesNothing) {
  dw::CManholeGrid grid;
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(nullptr, grid.CreateRowObject(0, 0, true));
  EXPECT_TRUE(grid.GetRows().empty());
}

}  // namespace
