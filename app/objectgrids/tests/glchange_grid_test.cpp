// The ground-level change point grid on the data-entry grid layer, without a display: the
// station number as the one fixable value (typed, cleared, F10), a span number beyond the route
// stored without a message, the list columns' codes, slave-mode span resolution with the plan
// coordinates, line moves with the orders following the rows, Refresh closing order gaps,
// points added elsewhere taking the placeholder row, leader strings from the active template
// set, and the saved project read back by xmllint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "app/grids/hx_grid.h"
#include "app/objectgrids/glchange_grid.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "app/shell/model/hx_settings.h"
#include "base/text/format.h"
#include "entities/network/hx_points.h"
#include "grid/tests/fake_view.h"
#include "base/files/path_text.h"
#include "test_support/scratch_folder.h"

namespace dw::objectgrids::test {

namespace {

constexpr int kGlColSpan = 2, kGlColDirection = 3, kGlColDistance = 4, kGlColHeightStd = 5, kGlColClass = 7,
              kGlColLeader = 9, kGlColStation = 10;

class GlChangeGridTest : public ObjectGridTest {
 protected:
  CGlChange* Point(int32_t route, int32_t order, const wchar_t* spanNumber, const wchar_t* distance) {
    return Net().GlChange(route, {{L"order", FormatW(L"%d", order).c_str()},
                                  {L"glspannum", spanNumber},
                                  {L"glindist", distance},
                                  {L"gldistdir", L"0"}});
  }
  std::vector<std::wstring> Orders(CGlChangeGrid& grid) {
    std::vector<std::wstring> orders;
    for (long row = 0; row < grid.GetNumberRows(); ++row) orders.push_back(grid.QuickGetText(0, row));
    return orders;
  }
  std::vector<int32_t> RowIds(CGlChangeGrid& grid) {
    std::vector<int32_t> ids;
    for (long row = 0; row < grid.GetNumberRows(); ++row) ids.push_back(static_cast<int32_t>(grid.GetRowObjectId(row)));
    return ids;
  }
  uint32_t TextColour(CGlChangeGrid& grid, int col, long row) {
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    return cell.GetTextColor();
  }
  uint32_t BackColour(CGlChangeGrid& grid, int col, long row) {
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    return cell.GetBackColor();
  }
  dw::test::FakeUGView view;
};

TEST_F(GlChangeGridTest, StationNumberFixesThePointAndF10TogglesTheFixAlone) {
  CGlChange* point = Point(main, 1, L"1", L"3");
  CGlChangeGrid grid(*m_doc, web);
  grid.AttachView(&view);
  ASSERT_EQ(11, grid.GetNumberCols());
  EXPECT_EQ(L"Station number", grid.QuickGetText(kGlColStation, -1));
  const uint32_t fix = grid.Settings().m_clrGridFix, text = grid.Settings().m_clrGridText;
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColStation, 0, 1, true, L"No.3", false));
  EXPECT_EQ(L"No.3", point->GetSubAttribute(L"glstationno"));
  EXPECT_EQ(L"1", point->GetSubAttribute(L"glfixflg"));
  EXPECT_EQ(fix, TextColour(grid, kGlColStation, 0));
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColStation, 0, 1, true, L"", false));
  EXPECT_EQ(L"0", point->GetSubAttribute(L"glfixflg"));
  EXPECT_EQ(text, TextColour(grid, kGlColStation, 0));
  // F10 on the station number: fixed and unfixed, the number as it was.
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColStation, 0, 1, true, L"No.4", false));
  grid.GotoCell(kGlColStation, 0);
  HxCmdState state;
  grid.RouteCommand(kHxCmdFix, &state);
  EXPECT_TRUE(state.enabled);
  EXPECT_TRUE(state.checked);  // fixed already: the command unfixes
  grid.RouteCommand(kHxCmdFix, nullptr);
  EXPECT_EQ(L"0", point->GetSubAttribute(L"glfixflg"));
  EXPECT_EQ(text, TextColour(grid, kGlColStation, 0));
  grid.RouteCommand(kHxCmdFix, &state);
  grid.RouteCommand(CGlChangeGrid::kFixRibbon, nullptr);
  EXPECT_EQ(L"1", point->GetSubAttribute(L"glfixflg"));
  EXPECT_EQ(fix, TextColour(grid, kGlColStation, 0));
  EXPECT_EQ(L"No.4", point->GetSubAttribute(L"glstationno"));
  // Another column has no fixed state.
  grid.GotoCell(kGlColLeader, 0);
  grid.RouteCommand(kHxCmdFix, &state);
  EXPECT_FALSE(state.enabled);
}

TEST_F(GlChangeGridTest, SpanNumberBeyondTheRouteIsStoredWithoutAMessage) {
  CGlChange* point = Point(main, 1, L"1", L"3");
  CGlChangeGrid grid(*m_doc, web);
  grid.AttachView(&view);
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColSpan, 0, 1, true, L"5", false));
  EXPECT_EQ(L"5", point->GetSubAttribute(L"glspannum"));
  EXPECT_EQ(L"0", point->GetSubAttribute(L"glspanid"));
  EXPECT_EQ(grid.Settings().m_clrGridNg2, BackColour(grid, kGlColSpan, 0));
  EXPECT_TRUE(shown.empty());
  // Back inside: the span found, the colour gone.
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColSpan, 0, 1, true, L"2", false));
  EXPECT_EQ(std::to_wstring(Span(main, 1)), point->GetSubAttribute(L"glspanid"));
  EXPECT_EQ(grid.Settings().m_clrGridBk, BackColour(grid, kGlColSpan, 0));
  // A distance beyond the 20 m span by less than the tolerance is inside, beyond that it is not.
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColDistance, 0, 1, true, L"20.000005", false));
  EXPECT_EQ(grid.Settings().m_clrGridBk, BackColour(grid, kGlColDistance, 0));
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColDistance, 0, 1, true, L"20.5", false));
  EXPECT_EQ(grid.Settings().m_clrGridNg1, BackColour(grid, kGlColDistance, 0));
  // Lists store their index: "Elevation" 1, "Planned+Existing" 2; an unknown route is refused.
  ASSERT_TRUE(grid.Model().SetCellListIndex(0, kColGlHeightStd, 1, false));
  ASSERT_TRUE(grid.Model().SetCellListIndex(0, kColGlClass, 2, false));
  EXPECT_EQ(L"1", point->GetSubAttribute(L"glhilevel"));
  EXPECT_EQ(L"2", point->GetSubAttribute(L"gltype"));
  grid.RefreshObjectRow(nullptr);
  EXPECT_EQ(L"Elevation", grid.QuickGetText(kGlColHeightStd, 0));
  EXPECT_EQ(L"Planned+Existing", grid.QuickGetText(kGlColClass, 0));
  EXPECT_FALSE(grid.Model().SetCellListIndex(0, kColGlClass, 3, false));
  EXPECT_EQ(L"Invalid input value for Class.", grid.Model().GetLastMessage());
  EXPECT_FALSE(grid.Model().SetCellText(0, kColGlRoute, L"9", false));
  EXPECT_EQ(L"The specified route number ( 9 ) does not exist.", grid.Model().GetLastMessage());
  EXPECT_FALSE(grid.Model().SetCellText(0, kColGlRoute, L"", false));
  EXPECT_EQ(L"Enter the route number.", grid.Model().GetLastMessage());
  (void)kGlColDirection;
}

TEST_F(GlChangeGridTest, SlaveModeSpanFollowsAndThePlanCoordinatesAreRecomputed) {
  // The main route lies along the x axis: its spans from 0 to 10, 30 and 60 m.
  const double xs[] = {0, 10, 30, 60};
  for (std::size_t i = 0; i < 3; ++i) {
    CSpan* span = SpanRecord(Span(main, i));
    span->WriteSubAttribute(L"csx", FormatW(L"%g", xs[i]));
    span->WriteSubAttribute(L"cex", FormatW(L"%g", xs[i + 1]));
    span->WriteSubAttribute(L"csy", L"0");
    span->WriteSubAttribute(L"cey", L"0");
  }
  CGlChange* point = Point(main, 1, L"0", L"3");
  shell::CHxSettings settings;
  settings.m_bMasterMode = false;
  CGlChangeGrid grid(*m_doc, web);
  grid.SetSettings(&settings);
  grid.AttachView(&view);
  CUGCell cell;
  grid.GetCell(1, 0, &cell);
  EXPECT_FALSE(cell.GetReadOnly());  // route and span number stay editable in slave mode
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColDistance, 0, 1, true, L"25", false));
  EXPECT_EQ(std::to_wstring(Span(main, 1)), point->GetSubAttribute(L"glspanid"));
  EXPECT_NEAR(25.0, point->GetSubAttributeDouble(L"cx", -1), 1e-6);
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColSpan, 0, 1, true, L"3", false));
  EXPECT_EQ(std::to_wstring(Span(main, 2)), point->GetSubAttribute(L"glspanid"));
  EXPECT_NEAR(55.0, point->GetSubAttributeDouble(L"cx", -1), 1e-6);
  // The slave menu holds the two commands only.
  std::vector<int> items;
  for (const UGMenuItem& item : grid.GetPopupMenu()) items.push_back(item.id);
  EXPECT_EQ(std::find(items.begin(), items.end(), 33201), items.end());
  EXPECT_NE(std::find(items.begin(), items.end(), 32870), items.end());
}

TEST_F(GlChangeGridTest, LineMovesRefreshAndPointsAddedElsewhere) {
  const int32_t a = static_cast<int32_t>(Point(main, 1, L"1", L"1")->GetObjectId());
  const int32_t b = static_cast<int32_t>(Point(main, 2, L"1", L"2")->GetObjectId());
  const int32_t c = static_cast<int32_t>(Point(branch, 3, L"1", L"3")->GetObjectId());
  // The cursor starts on the point last selected in the project explorer.
  m_doc->SetCurrentObjectId(doc::CHxDoc::CurrentObject::GlChange, b);
  CGlChangeGrid grid(*m_doc, web);
  grid.AttachView(&view);
  EXPECT_EQ(1, grid.GetCurrentRow());
  // Line Up on the first row and Line Down on the last do nothing.
  grid.GotoCell(1, 0);
  grid.RouteCommand(kHxCmdLineUp, nullptr);
  grid.RouteCommand(kHxCmdMoveTop, nullptr);
  EXPECT_EQ((std::vector<int32_t>{a, b, c}), RowIds(grid));
  grid.RouteCommand(kHxCmdLineDown, nullptr);
  EXPECT_EQ((std::vector<int32_t>{b, a, c}), RowIds(grid));
  EXPECT_EQ(1, grid.GetCurrentRow());
  grid.GotoCell(1, 0);
  grid.RouteCommand(kHxCmdMoveBottom, nullptr);
  EXPECT_EQ((std::vector<int32_t>{a, c, b}), RowIds(grid));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3"}), Orders(grid));
  EXPECT_EQ(L"3", Store().GetGlChangeObjectOriginal(b)->GetSubAttribute(L"order"));
  ASSERT_NE(nullptr, Store().GetGlChangeObjectOriginal(b));  // moved, never deleted
  // Refresh closes gaps in the orders, keeping their sequence: a 1, c 7, b 3 become 1, 3, 2.
  Store().GetGlChangeObjectOriginal(c)->WriteSubAttribute(L"order", L"7");
  grid.RefreshObjectRow(nullptr);
  grid.RouteCommand(kHxCmdRefresh, nullptr);
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"3", L"2"}), Orders(grid));
  EXPECT_EQ(L"3", Store().GetGlChangeObjectOriginal(c)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"2", Store().GetGlChangeObjectOriginal(b)->GetSubAttribute(L"order"));
  // A point another view made comes last.
  CGlChange* added = Point(main, 0, L"2", L"4");
  grid.InsertObjectRow(added);
  EXPECT_EQ(4, grid.GetNumberRows());
  EXPECT_EQ(static_cast<long>(added->GetObjectId()), grid.GetRowObjectId(3));
  EXPECT_EQ(L"4", added->GetSubAttribute(L"order"));
}

TEST_F(GlChangeGridTest, AnEmptyGridTakesAnAddedPointIntoItsPlaceholderRow) {
  CGlChangeGrid grid(*m_doc, web);
  grid.AttachView(&view);
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ(0, grid.GetRowObjectId(0));
  EXPECT_FALSE(grid.OnMenuStart(1, 0, 0));
  HxCmdState fix;
  grid.RouteCommand(kHxCmdFix, &fix);
  EXPECT_FALSE(fix.enabled);
  CGlChange* added = Point(main, 0, L"1", L"4");
  grid.InsertObjectRow(added);
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ(static_cast<long>(added->GetObjectId()), grid.GetRowObjectId(0));
  EXPECT_EQ(L"1", grid.QuickGetText(1, 0));
  // New on the last row copies it; Delete takes the record and closes the gap.
  grid.GotoCell(1, 0);
  grid.OnInsertRow(false);
  ASSERT_EQ(2, grid.GetNumberRows());
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2"}), Orders(grid));
  const auto copy = static_cast<int32_t>(grid.GetRowObjectId(1));
  EXPECT_DOUBLE_EQ(4.0, Store().GetGlChangeObjectOriginal(copy)->GetSubAttributeDouble(L"glindist", 0));
  grid.GotoCell(1, 0);
  grid.SelectRange(-1, 0, grid.GetNumberCols() - 1, 0);
  grid.OnDeleteRow();
  EXPECT_EQ(nullptr, Store().GetGlChangeObjectOriginal(static_cast<int32_t>(added->GetObjectId())));
  ASSERT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ((std::vector<std::wstring>{L"1"}), Orders(grid));
}

TEST_F(GlChangeGridTest, LeaderStringsFromTheActiveTemplateSetAndTheSavedProject) {
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::filesystem::path ini = folder / "hxsys.ini";
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None)\n"
      "c.optionxform=str\n"
      "c['GlchangeControl']={'ActiveNoteEx':'2'}\n"
      "c['GlchangeNotesEx1']={'Gltype0Macro':'wrong set','Gltype1Macro':'wrong set'}\n"
      "c['GlchangeNotesEx2']={'Gltype0Macro':'Planned GL','Gltype1Macro':'Existing GL'}\n"
      "c.write(open(sys.argv[1],'w'))\n";
  std::ofstream(folder / "make_glchange_ini.py") << script;
  const std::string command = "python3 '" + (folder / "make_glchange_ini.py").string() + "' '" + ini.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  m_settings.settingFile = TextFromPath(ini);
  CGlChange* planned = Point(main, 1, L"1", L"3");
  CGlChange* existing = Point(main, 2, L"2", L"4");
  existing->WriteSubAttribute(L"gltype", L"1");
  CGlChangeGrid grid(*m_doc, web);
  grid.AttachView(&view);
  auto enabled = [&grid]() {
    HxCmdState state;
    grid.RouteCommand(CGlChangeGrid::kAutoGenerateStrings, &state);
    return state.enabled;
  };
  grid.SelectRange(kGlColLeader, 0, kGlColLeader, 1);
  EXPECT_TRUE(enabled());
  grid.RouteCommand(CGlChangeGrid::kAutoGenerateStrings, nullptr);
  EXPECT_EQ(L"Planned GL", planned->GetSubAttribute(L"glouttext"));
  EXPECT_EQ(L"Existing GL", existing->GetSubAttribute(L"glouttext"));
  EXPECT_EQ(L"Existing GL", grid.QuickGetText(kGlColLeader, 1));
  grid.SelectRange(kGlColLeader - 1, 0, kGlColLeader, 1);
  EXPECT_FALSE(enabled());
  // Typed values as the saved project holds them.
  grid.ClearSelections();
  ASSERT_TRUE(grid.ApplyEditedValue(kGlColStation, 1, 1, true, L"ST-7", false));
  const std::filesystem::path project = folder / "glchange.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(project), false));
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//glchange[order/@contents=\"2\"]/glstationno/@contents)"),
            "ST-7\n");
  EXPECT_EQ(doc::test::XmllintXpath(project, "string(//glchange[order/@contents=\"2\"]/glfixflg/@contents)"), "1\n");
}

}  // namespace

}  // namespace dw::objectgrids::test
