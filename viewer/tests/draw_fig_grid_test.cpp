// The value-digits grid and its dialog's work over the three-page project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keeper/files/project_reader.h"
#include "grid/tests/fake_view.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "base/app/user_interface.h"
#include "grid/tests/typed_number_columns.h"
#include "viewer/model/draw_fig_grid.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

// The fixture loads the project into a store, and the model edits drawing-figure records through a
// pointer to that store. The store is declared before the model, so it is built first and
// destroyed last. Ids the model reports go into warned, which lets a test check a refusal by its
// number with no message box involved.
class DrawFigTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    model.SetWarn([this](uint32_t id) { warned.push_back(id); });
    // Every network gets a drawing-figure record of its own when the project has none.
    dw::IdList webs;
    store.GetWebIdList(webs);
    for (int32_t web : webs) {
      dw::IdList figs;
      // A failed lookup and an empty list are treated alike: both lead to a new record with 2
      // digits in dfspanlenfig. StoredDigits relies on this, because it takes the first id of the
      // list without checking for an empty one.
      if (!store.GetDrawfigIdList(web, figs) || figs.empty()) {
        int32_t id = 0;
        ASSERT_TRUE(store.CreateDrawfig(web, {CKeyValue(L"dfspanlenfig", L"2")}, &id));
      }
    }
  }
  // Reads the record kept in the store, not the copy the grid is editing, so a test can compare
  // the two. The fallback of -1 lies outside the accepted range of 0 to 10 and cannot be mistaken
  // for a digit count.
  int32_t StoredDigits(int32_t web, const wchar_t* attribute) {
    dw::IdList figs;
    store.GetDrawfigIdList(web, figs);
    return store.GetDrawfigObjectOriginal(figs.front())->GetSubAttributeInt(attribute, -1);
  }

  CObjectManager store;
  CRvDrawFigModel model{&store};
  dw::test::FakeUGView view;
  std::vector<uint32_t> warned;
};

TEST_F(DrawFigTest, DigitsStayFromZeroToTenAndTheSpinWraps) {
  ASSERT_TRUE(model.Create());
  CDrawFigGrid& grid = model.Grid();
  grid.AttachView(&view);
  ASSERT_EQ(grid.GetNumberRows(), kFigRows);
  // Row keys are the row number plus one: row 27 has key 28. That is why the edits of row 1 below
  // pass key 2.
  EXPECT_EQ(grid.GetRowKey(27), 28);
  EXPECT_EQ(grid.QuickGetText(kFigColItem, 1), L"Pipe length");
  EXPECT_FALSE(grid.SetCellValue(kFigColDigits, 1, 1, 2, L"11"));
  EXPECT_FALSE(grid.SetCellValue(kFigColDigits, 1, 1, 2, L"-1"));
  ASSERT_TRUE(grid.SetCellValue(kFigColDigits, 1, 1, 2, L"10"));
  // A typed 11 is refused, but a spin step past the limit wraps: up from 10 gives 0, and down from
  // 0 gives 10 again.
  ASSERT_TRUE(grid.SpinStep(kFigColDigits, 1, true));
  EXPECT_EQ(grid.Record()->GetSubAttributeInt(L"dfspanlenfig", -1), 0);
  EXPECT_EQ(grid.QuickGetText(kFigColDigits, 1), L"0");
  ASSERT_TRUE(grid.SpinStep(kFigColDigits, 1, false));
  EXPECT_EQ(grid.Record()->GetSubAttributeInt(L"dfspanlenfig", -1), 10);
  // A paste comes in by its own entry point, which has to keep the same upper limit of 10 as
  // typing.
  EXPECT_FALSE(grid.AcceptPastedInteger(kFigColDigits, 1, 11));
  // The index of the chosen list entry is itself the stored mode, so entry 3 writes 3 to
  // dfspanlenmode.
  ASSERT_TRUE(grid.ChooseDropListEntry(kFigColRounding, 1, 3));
  EXPECT_EQ(grid.Record()->GetSubAttributeInt(L"dfspanlenmode", -1), 3);
  // Nothing reaches the store before OK; OK hands the copy over.
  EXPECT_NE(StoredDigits(model.WebIds().front(), L"dfspanlenfig"), 10);
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(StoredDigits(model.WebIds().front(), L"dfspanlenfig"), 10);
}

TEST_F(DrawFigTest, AnotherNetworkDropsUnsavedEdits) {
  ASSERT_TRUE(model.Create());
  // Two networks are needed so that the selection can leave the first one and come back to it.
  ASSERT_GE(model.WebIds().size(), 2u);
  model.Grid().AttachView(&view);
  const int32_t first = StoredDigits(model.WebIds().front(), L"dfspanlenfig");
  // The typed value must differ from the stored one, or a kept edit would look like a dropped one:
  // a stored 7 gets 6, and another stored value gets 7.
  ASSERT_TRUE(model.Grid().SetCellValue(kFigColDigits, 1, 1, 2, first == 7 ? L"6" : L"7"));
  ASSERT_TRUE(model.SelectNetwork(1));
  ASSERT_TRUE(model.SelectNetwork(0));
  EXPECT_EQ(model.Grid().Record()->GetSubAttributeInt(L"dfspanlenfig", -1), first);
  // Record and cell text are checked separately, since a reloaded record with a stale cell would
  // still show the user the dropped value.
  EXPECT_EQ(model.Grid().QuickGetText(kFigColDigits, 1), std::to_wstring(first));
}

TEST_F(DrawFigTest, NoNetworksTells1102AndNoDialog) {
  CObjectManager empty;
  CRvDrawFigModel none(&empty);
  none.SetWarn([this](uint32_t id) { warned.push_back(id); });
  EXPECT_FALSE(none.Create());
  // Comparing the whole list also catches a second warning for the same failure.
  EXPECT_EQ(warned, (std::vector<uint32_t>{IDS_WEB_DATA_FAILED}));
}

// The value-digits grid's number column (a spin cell), found from its cells, with the entries of
// a Japanese and a German desktop: each stored whole or refused naming the column, the old value
// kept.
TEST_F(DrawFigTest, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  ASSERT_TRUE(model.Create());
  CDrawFigGrid& grid = model.Grid();
  grid.AttachView(&view);
  dw::CScriptedUserInterface ui;
  // The scope puts the scripted interface in place while the test runs. It is declared after ui
  // and therefore ends first, so ui is still alive when the scope is closed.
  dw::CUserInterfaceScope scope(ui);
  // The callbacks tell the shared helper, in order, how to forget earlier messages, how to collect
  // the text of new ones, how to read a column heading (row -1) and how to redraw a row. A refusal
  // may arrive as a warning id or as a shown message, so both are cleared and both are collected.
  const dw::test::TypedNumberHost host{[&] {
                                         warned.clear();
                                         ui.shownMessages.clear();
                                       },
                                       [&] {
                                         std::wstring all;
                                         for (uint32_t id : warned) all += LoadRavidString(id) + L"\n";
                                         for (const auto& shown : ui.shownMessages) all += shown.text + L"\n";
                                         return all;
                                       },
                                       [&](int col) { return grid.QuickGetText(col, -1); },
                                       [&](long row) { grid.RefreshRow(row, 0, grid.GetRowKey(row), {}); }};
  EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 1, host, true), 1);
}

}  // namespace
}  // namespace dw::viewer::test
