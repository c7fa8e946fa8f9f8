// The house-connection grid on the data-entry grid layer, without a display: a span number
// beyond the route reported with 2139 and kept, placement from the downstream end, a move to
// another route keeping span number and distance, the pipe code checked against the database
// and checked again after it changed, units made once both coordinates are given, the columns
// without "Input coord flag", slave mode's grey route and span cells and its menu, pasted rows,
// leader strings from the active template set, and the saved project read back by xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "app/grids/hx_grid.h"
#include "app/objectgrids/lateral_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "app/shell/model/hx_settings.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "grid/tests/fake_view.h"
#include "test_support/scratch_folder.h"

namespace dw::objectgrids::test {

namespace {

// Drives CLateralGrid through the entry points the tests share: text goes in through
// ApplyEditedValue, drop-list choices through the model, commands through RouteCommand. Results
// are then read twice, from the CLateral record in the store and from the cell's text or colour,
// so a grid that shows one thing and stores another fails. Each test makes its connections before
// it opens the grid that shows them. The constants are the grid's column positions; X and Y come
// last, so the others keep their positions when the coordinates are left out.
constexpr int kLaColRoute = 1, kLaColSpan = 2, kLaColDistance = 4, kLaColPipe = 7, kLaColLeader = 13, kLaColX = 14,
              kLaColY = 15;

// Holds the settings and the view as members, so both outlive a grid declared inside a test. The
// grid is given their addresses, not values of its own.
class LateralGridTest : public ObjectGridTest {
 protected:
  // Coordinate columns are on unless a test turns them off, which gives 16 columns with X at 14
  // and Y at 15.
  LateralGridTest() { settings.m_bInputCoord = true; }
  // Passes only order, span number, distance and direction, so a span id that a test reads later
  // comes from the grid's placement. The FormatW temporary lives until the whole return expression
  // ends, so its pointer is valid during the Lateral call.
  CLateral* Connection(int32_t route, int32_t order, const wchar_t* spanNumber, const wchar_t* distance,
                       const wchar_t* direction = L"0") {
    return Net().Lateral(route, {{L"order", FormatW(L"%d", order).c_str()},
                                 {L"laspannum", spanNumber},
                                 {L"laindist", distance},
                                 {L"ladistdir", direction}});
  }
  // Hands over the settings before the view is attached, the same order as in the tests that open
  // their grids themselves.
  void Open(CLateralGrid& grid) {
    grid.SetSettings(&settings);
    grid.AttachView(&view);
  }
  uint32_t Back(CLateralGrid& grid, int col, long row) {
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    return cell.GetBackColor();
  }
  shell::CHxSettings settings;
  dw::test::FakeUGView view;
};

TEST_F(LateralGridTest, SpanNumberBeyondTheRouteIsKeptAndReported) {
  CLateral* lateral = Connection(main, 1, L"1", L"3");
  CLateralGrid grid(*m_doc, web);
  Open(grid);
  ASSERT_EQ(16, grid.GetNumberCols());
  // The route has three spans, so 5 is out of range, yet the edit returns true: the number is
  // stored, the span id becomes 0, and the user gets a message and a coloured cell instead of a
  // refusal.
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColSpan, 0, 1, true, L"5", true));
  EXPECT_EQ(L"5", lateral->GetSubAttribute(L"laspannum"));
  EXPECT_EQ(L"0", lateral->GetSubAttribute(L"laspanid"));
  EXPECT_EQ(settings.m_clrGridNg2, Back(grid, kLaColSpan, 0));
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(L"Enter Span number in the range of 0 to Number of spans.", shown.back().first);
  EXPECT_TRUE(shown.back().second);
  // Span number 0 from downstream walks from the outlet end: 35 m lies in the 20 m span; from
  // upstream in the 30 m span; beyond the 60 m route the distance cell is marked.
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColSpan, 0, 1, true, L"0", true));
  // List index 1 measures from downstream and index 0 from upstream.
  ASSERT_TRUE(grid.Model().SetCellListIndex(0, kColLaDirection, 1, false));
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColDistance, 0, 1, true, L"35", true));
  // From the outlet the 30 m span uses up 30 of the 35 m, leaving 5 m inside the 20 m span, which
  // has index 1.
  EXPECT_EQ(std::to_wstring(Span(main, 1)), lateral->GetSubAttribute(L"laspanid"));
  ASSERT_TRUE(grid.Model().SetCellListIndex(0, kColLaDirection, 0, false));
  // Changing the direction alone places the connection again, with no retyped distance: 10 + 20 =
  // 30 m lie behind it, so 35 m falls 5 m into the third span.
  EXPECT_EQ(std::to_wstring(Span(main, 2)), lateral->GetSubAttribute(L"laspanid"));
  EXPECT_EQ(settings.m_clrGridBk, Back(grid, kLaColDistance, 0));
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColDistance, 0, 1, true, L"61", true));
  EXPECT_EQ(settings.m_clrGridNg1, Back(grid, kLaColDistance, 0));
}

TEST_F(LateralGridTest, AnotherRouteKeepsSpanNumberAndDistanceAnEmptyOneIsRefused) {
  CLateral* lateral = Connection(main, 1, L"1", L"4");
  CLateralGrid grid(*m_doc, web);
  Open(grid);
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColRoute, 0, 1, true, L"2", true));
  EXPECT_EQ(static_cast<uint32_t>(branch), lateral->GetRouteId());
  // The kept number 1 and distance 4 now resolve on the new route, whose only span is 15 m long.
  EXPECT_EQ(std::to_wstring(Span(branch, 0)), lateral->GetSubAttribute(L"laspanid"));
  EXPECT_EQ(L"1", lateral->GetSubAttribute(L"laspannum"));
  EXPECT_DOUBLE_EQ(4.0, lateral->GetSubAttributeDouble(L"laindist", 0));
  EXPECT_EQ(L"2", grid.QuickGetText(kLaColRoute, 0));
  // Drops earlier messages so that the count below covers just the two refusals.
  shown.clear();
  // Unlike an out-of-range span number, a bad route number returns false and leaves the record on
  // its route.
  EXPECT_FALSE(grid.ApplyEditedValue(kLaColRoute, 0, 1, true, L"", true));
  EXPECT_EQ(L"Enter the route number.", grid.GetRefusalText());
  EXPECT_FALSE(grid.ApplyEditedValue(kLaColRoute, 0, 1, true, L"9", true));
  EXPECT_EQ(L"The specified route number ( 9 ) does not exist.", grid.GetRefusalText());
  EXPECT_EQ(2u, shown.size());
  EXPECT_EQ(static_cast<uint32_t>(branch), lateral->GetRouteId());
}

TEST_F(LateralGridTest, PipeCodeCheckedAndCheckedAgainAfterTheDatabaseChanged) {
  CLateral* lateral = Connection(main, 1, L"1", L"3");
  CLateralGrid grid(*m_doc, web);
  Open(grid);
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColPipe, 0, 1, true, L"D150", true));
  EXPECT_EQ(L"D150", lateral->GetSubAttribute(L"lasecrecname"));
  // Masks the status so that other bits in it cannot affect the check.
  EXPECT_EQ(kLateralNoSection, lateral->GetStatus() & kLateralNoSection);
  EXPECT_EQ(settings.m_clrGridNg3, Back(grid, kLaColPipe, 0));
  CPipe* pipe = doc::test::Add<CPipe>(Store(), Net().Next());
  pipe->WriteSubAttribute(L"pename", L"D150");
  // The code is not typed again; the recheck alone has to find the new pipe and clear the status
  // bit and the colour.
  grid.OnRecheckSectionNames();
  EXPECT_EQ(0, lateral->GetStatus() & kLateralNoSection);
  EXPECT_EQ(settings.m_clrGridBk, Back(grid, kLaColPipe, 0));
}

TEST_F(LateralGridTest, AUnitIsMadeOnceBothCoordinatesAreGiven) {
  CLateral* lateral = Connection(main, 1, L"1", L"3");
  CLateralGrid grid(*m_doc, web);
  Open(grid);
  EXPECT_EQ(L"", grid.QuickGetText(kLaColX, 0));
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColX, 0, 1, true, L"120.5", true));
  EXPECT_EQ(L"", lateral->GetSubAttribute(L"launitid"));
  // The parameter of the row's first cell is 0 while the connection has no unit and holds the
  // unit's pointer afterwards.
  EXPECT_EQ(0, grid.GetCellParam(0, 0));
  // ApplyEditedValue is called directly here, so the test fills the X cell itself; the Y edit then
  // has both coordinates to make the unit from.
  grid.QuickSetNumber(kLaColX, 0, 120.5);  // what the cell shows once its edit is taken
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColY, 0, 1, true, L"-40.25", true));
  const int32_t unitId = lateral->GetSubAttributeInt(L"launitid", 0);
  ASSERT_NE(0, unitId);
  CLaunit* unit = Store().GetLaunitObjectOriginal(unitId);
  ASSERT_NE(nullptr, unit);
  EXPECT_DOUBLE_EQ(120.5, unit->GetSubAttributeDouble(L"cx", 0));
  EXPECT_DOUBLE_EQ(-40.25, unit->GetSubAttributeDouble(L"cy", 0));
  EXPECT_EQ(reinterpret_cast<CUGCell::Param>(unit), grid.GetCellParam(0, 0));
  // With the unit, each coordinate is written to it.
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColX, 0, 1, true, L"121", true));
  EXPECT_DOUBLE_EQ(121.0, unit->GetSubAttributeDouble(L"cx", 0));
  // Without "Input coord flag" the coordinates are left out.
  settings.m_bInputCoord = false;
  CLateralGrid narrow(*m_doc, web);
  dw::test::FakeUGView narrowView;
  narrow.SetSettings(&settings);
  narrow.AttachView(&narrowView);
  EXPECT_EQ(14, narrow.GetNumberCols());
  // With X and Y gone, the leader column at 13 is the last of the 14.
  EXPECT_EQ(L"Leader string", narrow.QuickGetText(kLaColLeader, -1));
}

TEST_F(LateralGridTest, SlaveModeGreysRouteAndSpanAndDropsNewAndDelete) {
  Connection(main, 1, L"1", L"3");
  // The normal-mode pass comes first and its paste adds a second connection to the store, so the
  // slave pass opens with two rows; the cell checks look only at row 0.
  for (const bool slave : {false, true}) {
    settings.m_bMasterMode = !slave;
    CLateralGrid grid(*m_doc, web);
    dw::test::FakeUGView gridView;
    grid.SetSettings(&settings);
    grid.AttachView(&gridView);
    std::vector<int> items;
    for (const UGMenuItem& item : grid.GetPopupMenu()) items.push_back(item.id);
    for (const int id : {33201, 33190})
      EXPECT_EQ(!slave, std::find(items.begin(), items.end(), id) != items.end()) << id << " " << slave;
    for (const int id : {32877, 32870, 32905}) EXPECT_NE(std::find(items.begin(), items.end(), id), items.end()) << id;
    for (const int col : {kLaColRoute, kLaColSpan}) {
      CUGCell cell;
      grid.GetCell(col, 0, &cell);
      EXPECT_EQ(slave, cell.GetReadOnly()) << col;
      EXPECT_EQ(slave ? settings.m_clrGridGrayText : settings.m_clrGridText, cell.GetTextColor()) << col;
    }
    // In slave mode a row paste makes nothing.
    EXPECT_EQ(slave ? 0 : 1, grid.Model().PasteRows({grid.Model().IdAt(0)}));
  }
}

TEST_F(LateralGridTest, EmptyGridPastedRowsLeaderStringsAndTheSavedProject) {
  CLateralGrid empty(*m_doc, web);
  Open(empty);
  EXPECT_EQ(1, empty.GetNumberRows());
  EXPECT_FALSE(empty.OnMenuStart(1, 0, 0));
  HxCmdState cut;
  empty.OnUpdateEditCut(&cut);
  EXPECT_FALSE(cut.enabled);

  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::filesystem::path ini = folder / "hxsys.ini";
  // Set 1 is a decoy: the active number is 2, so reading the wrong set would give "wrong set".
  // Setting optionxform to str keeps the case of the keys, which configparser would otherwise turn
  // to lower case.
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None)\n"
      "c.optionxform=str\n"
      "c['LateralControl']={'ActiveNoteEx':'2'}\n"
      "c['LateralNotesEx1']={'LateralMacro':'wrong set'}\n"
      "c['LateralNotesEx2']={'LateralMacro':'House connection'}\n"
      "c.write(open(sys.argv[1],'w'))\n";
  // The stream is a temporary, closed at the end of this statement, so the script is fully written
  // before python3 runs it.
  std::ofstream(folder / "make_lateral_ini.py") << script;
  const std::string command = "python3 '" + (folder / "make_lateral_ini.py").string() + "' '" + ini.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  m_settings.settingFile = TextFromPath(ini);
  CLateral* first = Connection(main, 1, L"2", L"3");
  first->WriteSubAttribute(L"lasecrecname", L"D150");
  CLateralGrid grid(*m_doc, web);
  Open(grid);
  // Copies appended with orders after the last row.
  ASSERT_EQ(1, grid.Model().PasteRows({static_cast<int32_t>(first->GetObjectId())}));
  EXPECT_EQ(L"2", grid.Model().LateralAt(1)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"D150", grid.Model().LateralAt(1)->GetSubAttribute(L"lasecrecname"));
  grid.SelectRange(kLaColLeader, 0, kLaColLeader, 0);
  HxCmdState state;
  // With a state object the command only reports whether it is enabled; with nullptr it runs.
  grid.RouteCommand(CLateralGrid::kAutoGenerateStrings, &state);
  EXPECT_TRUE(state.enabled);
  grid.RouteCommand(CLateralGrid::kAutoGenerateStrings, nullptr);
  EXPECT_EQ(L"House connection", first->GetSubAttribute(L"laouttext"));
  // One column beyond the leader column is enough to disable the command.
  grid.SelectRange(kLaColLeader - 1, 0, kLaColLeader, 0);
  grid.RouteCommand(CLateralGrid::kAutoGenerateStrings, &state);
  EXPECT_FALSE(state.enabled);
  grid.ClearSelections();
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColSpan, 0, 1, true, L"3", true));
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColX, 0, 1, true, L"5.5", true));
  grid.QuickSetNumber(kLaColX, 0, 5.5);
  ASSERT_TRUE(grid.ApplyEditedValue(kLaColY, 0, 1, true, L"7.25", true));
  const std::filesystem::path project = folder / "laterals.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(project), false));
  const std::string unit = std::to_string(first->GetSubAttributeInt(L"launitid", 0));
  // Selecting by order 1 keeps the pasted copy, which has order 2, out of the result. The expected
  // text ends in a line feed because xmllint prints one after the value.
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//lateral[order/@contents=\"1\"]/laspanid/@contents)"),
            std::to_string(Span(main, 2)) + "\n");
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//lateral[order/@contents=\"1\"]/lasecrecname/@contents)"),
            "D150\n");
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//lateral[order/@contents=\"1\"]/launitid/@contents)"),
            unit + "\n");
  // No filter is needed here: the unit was made after the paste, for the first connection only.
  EXPECT_EQ(doc::test::XmllintXpath(project, "number(//launit/cx/@contents)"), "5.5\n");
  EXPECT_EQ(doc::test::XmllintXpath(project, "number(//launit/cy/@contents)"), "7.25\n");
}

}  // namespace

}  // namespace dw::objectgrids::test
