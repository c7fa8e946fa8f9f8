// The span-figure grid over a web of two routes: route and span resolved as typed and again at
// the check, the first bad entry reported and selected, the DXF file split into folder and
// name, the height references with and without units, the ids of removed entries, and every
// number column tried with the entries of a Japanese and a German desktop.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "app/grids/spdxfin_grid.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "base/files/path_chooser.h"
#include "grid/tests/typed_number_columns.h"
#include "test_support/scripted_path_chooser.h"

namespace dw::test {
namespace {

// Runs a CSpdxfinGrid on entries that the fixture owns and compares what the grid writes back into
// them. Entry builds a record and keeps it, and Open hands the raw pointers to a new grid over the
// fixture's document. The tests then type, click, add or delete through the grid and read the same
// records directly. The grid looks routes and spans up in the document, so the web has to exist
// and be current before Open runs.
class SpdxfinGridTest : public NetGridTest {
 protected:
  // The route has two spans, number 1 of length 10 and number 2 of length 20. The distances and
  // span numbers in the tests are chosen against these.
  SpdxfinGridTest() {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"1", {10.0, 20.0});
    m_doc->SetCurWebId(m_web);
  }
  // Leaves the span id unset, so a test that finds one later knows the grid resolved it from route
  // and span number. The record stays in m_owned and can still be read after its row is deleted.
  CHxSpdxfin* Entry(int32_t id, int32_t order, const wchar_t* route, int32_t spno, double distance) {
    m_owned.push_back(std::make_unique<CHxSpdxfin>());
    CHxSpdxfin* e = m_owned.back().get();
    e->set_id(id);
    e->SetOrder(order);
    e->set_Sdiwebid(m_web);
    e->set_Rname(route);
    e->set_Spno(spno);
    e->set_Sdidist(distance);
    e->set_Sdiscl(1.0);
    return e;
  }
  // Each call replaces the grid, so one test can start over with other rows. Settings, document
  // and rows are in place before the view is attached.
  void Open(std::list<CHxSpdxfin*> rows, const shell::CHxSettings* settings = nullptr) {
    m_grid = std::make_unique<CSpdxfinGrid>();
    m_grid->SetSettings(settings ? settings : &m_gridSettings);
    m_grid->SetDocument(m_doc.get());
    m_grid->SetRows(std::move(rows));
    m_grid->AttachView(&m_view);
  }

  int32_t m_web = 0, m_route = 0;
  std::vector<std::unique_ptr<CHxSpdxfin>> m_owned;
  // Declared after m_owned, so the grid is destroyed first, while the entries it points to still
  // exist.
  std::unique_ptr<CSpdxfinGrid> m_grid;
};

TEST_F(SpdxfinGridTest, TheCheckStopsAtTheFirstBadEntryAndSelectsIt) {
  struct Case {
    const wchar_t* route;
    int32_t spno;
    double distance;
    CSpdxfinGrid::Check check;
    const wchar_t* message;
  };
  // The limit is inclusive: 20.0 on span 2 passes, while 10.5 on span 1 exceeds its length of 10.
  // Span numbers 0 and 3 lie just outside the valid 1 to 2.
  const Case cases[] = {
      {L"1", 2, 20.0, CSpdxfinGrid::kValid, L""},
      {L"1", 1, 10.5, CSpdxfinGrid::kDistanceOverSpan, L"The span length is exceeded."},
      {L"9", 1, 1.0, CSpdxfinGrid::kBadRoute, L"Invalid route number."},
      {L"1", 0, 1.0, CSpdxfinGrid::kBadSpan, L"Invalid span number."},
      {L"1", 3, 1.0, CSpdxfinGrid::kBadSpan, L"Invalid span number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The good entry comes first, so the check has to pass it and stop at row 1, counted from 0.
    CHxSpdxfin* good = Entry(1, 1, L"1", 1, 5.0);
    CHxSpdxfin* tested = Entry(2, 2, c.route, c.spno, c.distance);
    Open({good, tested});
    EXPECT_EQ(c.check, m_grid->ValidateRows());
    EXPECT_EQ(c.message, CSpdxfinGrid::CheckMessage(c.check));
    if (c.check != CSpdxfinGrid::kValid) {
      EXPECT_EQ(1, m_grid->GetCurrentRow());
      EXPECT_TRUE(m_grid->IsHighlightRow());
    }
    // A passing entry gets the id of its span.
    EXPECT_EQ(Net().Spans(m_route)[0], good->get_Sdispanid());
  }
}

TEST_F(SpdxfinGridTest, TypedRouteAndSpanResolveTheSpanAndTheBrowseSplitsThePath) {
  CHxSpdxfin* entry = Entry(3, 1, L"", 2, 0.0);
  Open({entry});
  // Column 1 takes the route and column 2 the span number. The entry already holds span number 2,
  // so typing the route alone is enough to find the second span.
  EXPECT_TRUE(m_grid->ApplyEditedValue(1, 0, 1, false, L"1", true));
  EXPECT_EQ(Net().Spans(m_route)[1], entry->get_Sdispanid());
  EXPECT_TRUE(m_grid->ApplyEditedValue(2, 0, 1, false, L"1", true));
  EXPECT_EQ(Net().Spans(m_route)[0], entry->get_Sdispanid());
  EXPECT_TRUE(m_grid->ApplyEditedValue(2, 0, 1, false, L"7", true));  // no such span: kept
  EXPECT_EQ(7, entry->get_Spno());
  // The number now reads 7 while the id still points to span 1, so the two can disagree after
  // typing.
  EXPECT_EQ(Net().Spans(m_route)[0], entry->get_Sdispanid());

  CScriptedPathChooser chooser;
  CPathChooserScope scope(chooser);
  // One answer is queued and the first click uses it up; the second click then runs as a cancelled
  // choice.
  chooser.answers = {L"/data/fig/a.dxf"};
  EXPECT_EQ(1, m_grid->OnCellTypeNotify(0, 11, 0, UGCT_BUTTONCLICK, 0));
  EXPECT_EQ(L"/data/fig", entry->get_Sdipath());
  EXPECT_EQ(L"a.dxf", entry->get_Sdifname());
  EXPECT_EQ(L"/data/fig", m_grid->QuickGetText(10, 0));
  ASSERT_EQ(1u, chooser.filters.size());
  EXPECT_NE(std::wstring::npos, chooser.filters[0].find(L"*.dxf;*.DXF"));
  // Cancelled: nothing changes.
  EXPECT_EQ(1, m_grid->OnCellTypeNotify(0, 11, 0, UGCT_BUTTONCLICK, 0));
  EXPECT_EQ(L"a.dxf", entry->get_Sdifname());
}

TEST_F(SpdxfinGridTest, HeightReferencesShowUnitsOnlyWhenHeadingsDo) {
  Open({});
  std::wstring entries;
  m_grid->GetDropListItems(m_grid->GetHeightModeColumn(), &entries);
  // Compared whole, down to the line ends: this list has none after its last entry, the one
  // without units does.
  EXPECT_EQ(L"Elevation [m]\nPlanned covering [m]\nExisting covering [m]\nDL criteria [mm]\nCoordinates [mm]", entries);
  shell::CHxSettings plain;
  plain.m_bDisplayHeaderUnit = false;
  Open({}, &plain);
  m_grid->GetDropListItems(m_grid->GetHeightModeColumn(), &entries);
  EXPECT_EQ(L"Elevation\nPlanned covering\nExisting covering\nDL criteria\nCoordinates\n", entries);
}

TEST_F(SpdxfinGridTest, RemovedEntriesAndNewOnes) {
  CHxSpdxfin* stored = Entry(40, 1, L"1", 1, 1.0);
  stored->set_Sdipath(L"/figs");
  // The id points to the second span although the entry's own number is 1; the entry added below
  // it reads 2.
  stored->set_Sdispanid(Net().Spans(m_route)[1]);
  Open({stored});
  m_grid->AddRow();
  ASSERT_EQ(2u, m_grid->GetRows().size());
  const CHxSpdxfin* made = m_grid->GetRows().back();
  EXPECT_EQ(0, made->id());
  EXPECT_EQ(2, made->GetOrder());
  EXPECT_EQ(L"/figs", made->get_Sdipath());  // from the row above
  EXPECT_EQ(2, made->get_Spno());
  EXPECT_EQ(L"1", made->get_Rname());
  EXPECT_EQ(1, made->get_Sdidflg());
  m_grid->ClearSelections();
  m_grid->SelectRange(0, 1, 0, 1);
  // The added entry still has id 0, so deleting it drops it from the list.
  m_grid->DeleteSelectedRows();
  EXPECT_EQ(1u, m_grid->GetRows().size());
  m_grid->ClearSelections();
  m_grid->SelectRange(0, 0, 0, 0);
  m_grid->DeleteSelectedRows();
  // An entry with a real id stays in the list when deleted: 40 becomes -40 and its order -1, which
  // keeps the removal on record.
  ASSERT_EQ(1u, m_grid->GetRows().size());
  EXPECT_EQ(-40, stored->id());
  EXPECT_EQ(-1, stored->GetOrder());

  // With no row above, a new entry takes the current web's first span; a web without spans
  // has no place for one.
  Open({});
  m_grid->GotoCell(1, 0);
  m_grid->AddRow();
  ASSERT_EQ(1u, m_grid->GetRows().size());
  EXPECT_EQ(Net().Spans(m_route)[0], m_grid->GetRows().front()->get_Sdispanid());
  m_doc->SetCurWebId(Net().Web(L"Empty"));
  Open({});
  m_grid->AddRow();
  EXPECT_TRUE(m_grid->GetRows().empty());
}

TEST_F(SpdxfinGridTest, EveryNumberColumnStoresOrRefusesATypedEntryWhole) {
  CHxSpdxfin* entry = Entry(3, 1, L"1", 1, 2.0);
  entry->set_Sdispanid(Net().Spans(m_route)[0]);
  Open({entry});
  CSpdxfinGrid& grid = *m_grid;
  const TypedNumberHost host = TypedNumberHostOf(grid);
  // The lower bound keeps the test from passing when hardly any number columns were found.
  EXPECT_GE(TypeEveryEntryIntoEveryNumberColumn(grid, 0, host), 4);
}

}  // namespace
}  // namespace dw::test
