// The change-point view (32801) and the house-connection view (32802) in the main window over a
// project document: their titles and rows, points made by the automatic creation (32987) taking
// an empty view's placeholder row and appearing at the end, the pipe codes checked again when
// the database changes (0x531), copied house-connection rows on the clipboard as xclip reads
// them, and screenshots in both languages (a fixed station number, flagged rows) with no heading
// cut.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>

#include <string>
#include <vector>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/document/hx_doc_renumber.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/objectgrids/glchange_grid.h"
#include "app/objectgrids/lateral_grid.h"
#include "app/objectgrids/wx/gllateral_views.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/workbench/frame/main_frame.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "widgets/tests/gui_harness.h"

namespace gllateral_view_test {

using namespace dw::objectgrids;

constexpr int kColumnOfStation = 10;

// The automatic creation's dialog as a script: every route of the web at the interval given.
class CScriptedGlAuto : public dw::doc::IRenumberPorts {
 public:
  double interval = 20;
  bool RenumberRoutenum(CObjectManager&, int32_t, int32_t, dw::doc::CRenumberChoice&) override { return false; }
  bool RenumberMholeno(CObjectManager&, int32_t, dw::doc::CRenumberChoice&) override { return false; }
  bool GlchangeAuto(CObjectManager& store, int32_t webId, dw::doc::CGlAutoChoice& choice) override {
    store.GetRouteIdList(webId, choice.routeIds);
    choice.interval = interval;
    return true;
  }
  bool GlchangeRenumber(CObjectManager&, int32_t, dw::doc::CGlRenumberChoice&) override { return false; }
  std::wstring SupportFolder() const override { return {}; }
};

class GlLateralViewWindows : public DataViewWindows {
 protected:
  // The engine's web: route "1" of three 10 m spans; `withObjects` adds a point with a fixed
  // station number, one whose span number lies beyond the route, and two house connections, one
  // with a pipe code the database does not hold.
  void Open(dw::Language language, bool withObjects) {
    RegisterObjectGridViews();
    OpenWindows(language, wxSize(1280, 560), 32801, CLASSINFO(CGlChangeView),
                L"Software\\DrainWright\\Tests\\GlLateralViews");
    if (HasFatalFailure()) return;
    AddView(32802, CLASSINFO(CLateralView));
    CObjectManager& store = Store();
    dw::doc::test::CNetworkBuilder net(store);
    net.Project();
    route = dw::doc::test::EngineReadyRoute(store, spans);
    web = static_cast<int32_t>(store.GetRouteObjectOriginal(route)->GetWebId());
    dw::doc::test::Add<CCalcfig>(store, net.Next(), static_cast<uint32_t>(web));
    dw::doc::test::Add<CDrawfig>(store, net.Next(), static_cast<uint32_t>(web));
    if (withObjects) {
      net.GlChange(route, {{L"order", L"1"}, {L"glspannum", L"1"}, {L"glindist", L"4.0"}, {L"gldistdir", L"0"},
                           {L"glhilevel", L"1"}, {L"glinhi", L"12.3"}, {L"gltype", L"0"}, {L"glgap", L"0"},
                           {L"glouttext", L"GL 12.30"}, {L"glstationno", L"No.1+4"}, {L"glfixflg", L"1"}});
      net.GlChange(route, {{L"order", L"2"}, {L"glspannum", L"5"}, {L"glindist", L"2.0"}, {L"gldistdir", L"0"},
                           {L"gltype", L"2"}});
      net.Lateral(route, {{L"order", L"1"}, {L"laspannum", L"2"}, {L"laindist", L"3"}, {L"lasecrecname", L"D300"},
                          {L"lainhi", L"1.2"}, {L"ladrawflg", L"1"}, {L"laouttext", L"House 1"}});
      net.Lateral(route, {{L"order", L"2"}, {L"laspannum", L"0"}, {L"laindist", L"45"}, {L"lasecrecname", L"D150"},
                          {L"ladistdir", L"1"}});
    }
    doc->web = web;
    doc->core.SetCurWebId(web);
    dw::test::Pump(30);
  }
  CObjectManager& Store() { return *doc->core.GetObjectManager(); }
  int32_t web = 0, route = 0;
  std::vector<int32_t> spans;
};

TEST_F(GlLateralViewWindows, PointsOfTheAutomaticCreationReachAnOpenView) {
  Open(dw::Language::English, false);
  auto* view = OpenView<CGlChangeView>(32801);
  ASSERT_NE(view, nullptr);
  CGlChangeGrid* grid = view->GlChangeGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(1, grid->GetNumberRows());
  EXPECT_EQ(0, grid->GetRowObjectId(0));  // the placeholder row
  const std::wstring tab = frame->GetDocumentTabs()->GetPageText(0).ToStdWstring();
  EXPECT_NE(std::wstring::npos, tab.find(L"Ground level change point data")) << tab;
  CScriptedGlAuto ports;
  doc->core.Network().SetRenumberPorts(&ports);
  ASSERT_TRUE(doc->core.Network().AutoCreateGlChange());
  dw::IdList made;
  Store().GetGlChangeIdList(route, made);
  ASSERT_EQ(1u, made.size());  // 20 m along the 30 m route
  ASSERT_EQ(1, grid->GetNumberRows());
  EXPECT_EQ(made.front(), grid->GetRowObjectId(0));
  EXPECT_EQ(L"1", grid->QuickGetText(0, 0));
  // A second run comes after it.
  ports.interval = 12;
  ASSERT_TRUE(doc->core.Network().AutoCreateGlChange());
  ASSERT_EQ(3, grid->GetNumberRows());
  EXPECT_EQ(L"3", grid->QuickGetText(0, 2));
  doc->core.Network().SetRenumberPorts(nullptr);
}

TEST_F(GlLateralViewWindows, PipeCodesAreCheckedAgainAndCopiedRowsReachXclip) {
  Open(dw::Language::English, true);
  auto* view = OpenView<CLateralView>(32802);
  ASSERT_NE(view, nullptr);
  CLateralGrid* grid = view->LateralGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(2, grid->GetNumberRows());
  EXPECT_EQ(2605, view->GetGridSettingsId(0));
  const int pipe = 7;
  dw::CUGCell cell;
  grid->GetCell(pipe, 1, &cell);
  EXPECT_EQ(doc->settings.m_clrGridNg3, cell.GetBackColor());
  // The database gains "D150": the document's notice re-checks the codes.
  dw::KeyValueArray values{CKeyValue(L"pename", L"D150"), CKeyValue(L"pedia", L"0.15"), CKeyValue(L"pesectionkey", L"HP")};
  Store().CreatePipe(values);
  doc->core.Catalogues().NotifyPipeSectionDbChanged();
  grid->GetCell(pipe, 1, &cell);
  EXPECT_EQ(doc->settings.m_clrGridBk, cell.GetBackColor());
  // Rows 2 and 1 highlighted and copied: the count word, the ids in the order chosen, the kind.
  grid->ClearSelections();
  for (const long r : {1L, 0L}) grid->SelectRange(0, r, grid->GetNumberCols() - 1, r);
  grid->SetHighlightRow(true);
  ASSERT_TRUE(grid->RouteCommand(dw::kHxCmdEditCopy, nullptr));
  const auto word = [](uint32_t value) {
    return dw::FormatW(L"%02x%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
  };
  const std::string out =
      dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t lateral -o | xxd -p | tr -d '\\n'");
  const std::wstring shown(out.begin(), out.end());
  const std::wstring ids = word(3) + word(static_cast<uint32_t>(grid->GetRowObjectId(1))) +
                           word(static_cast<uint32_t>(grid->GetRowObjectId(0)));
  EXPECT_EQ(0u, shown.find(ids)) << shown;
  EXPECT_GE(shown.size(), 8u);
  EXPECT_EQ(word(0x400), shown.substr(shown.size() >= 8 ? shown.size() - 8 : 0)) << shown;
  // Pasted over highlighted rows: copies appended with the next orders.
  grid->OnEditPaste();
  ASSERT_EQ(4, grid->GetNumberRows());
  EXPECT_EQ(L"3", grid->QuickGetText(0, 2));
  EXPECT_EQ(L"4", grid->QuickGetText(0, 3));
}

TEST_F(GlLateralViewWindows, ScreenshotsInBothLanguagesCutNothing) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language, true);
    const std::string suffix = language == dw::Language::Japanese ? "_ja" : "_en";
    auto* points = OpenView<CGlChangeView>(32801);
    ASSERT_NE(points, nullptr);
    dw::test::Pump(80);
    EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(*points->GlChangeGrid()));
    // The flagged span number of row 2, then the fixed station number of row 1.
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "glchange_view" + suffix, false).empty());
    // The screen is narrower than the grid: the columns between are folded away for this one.
    for (int col = 3; col < kColumnOfStation - 1; ++col) points->GlChangeGrid()->SetColWidth(col, 0);
    points->GlChangeGrid()->GotoCell(kColumnOfStation, 0);
    points->GlChangeGrid()->RedrawAll();
    dw::test::Pump(50);
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "glchange_view_station" + suffix, false).empty());
    auto* laterals = OpenView<CLateralView>(32802);
    ASSERT_NE(laterals, nullptr);
    dw::test::Pump(80);
    EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(*laterals->LateralGrid()));
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "lateral_view" + suffix, false).empty());
    CloseWindows();
  }
}

}  // namespace gllateral_view_test
