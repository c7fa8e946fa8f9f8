// The four dialog grids (minimum covers, starting water levels, pipe-section sizes, manhole
// catalogue rows) in a dialog's grid window, in both languages: their rows and headings as
// shown, no heading cut by its column, and a picture of each.
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/data_grid_strings.h"
#include "app/grids/manhole_grid.h"
#include "app/grids/param_grids.h"
#include "app/grids/pipesec_grid.h"
#include "app/grids/route_calc_grid.h"
#include "app/grids/sheet_area_grids.h"
#include "app/grids/span_rule_grids.h"
#include "app/grids/spdxfin_grid.h"
#include "app/gridviews/tests/grid_dialog_picture.h"
#include "app/gridviews/tests/heading_fit.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "grid/ug_window.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

namespace {

// Fills each dialog grid with a few records, shows it through ShowGridInPlainDialog in English and
// then in Japanese, and checks a cell or the row count to prove that the rows arrived. The helper
// does the common part: it measures in the window's font, looks for cut headings and saves the
// picture. Grids are made anew inside the language loop, after the language is set. Some take
// their rows over by move, others get bare pointers; the owners of those are declared before the
// grid and so outlive it.
TEST(DialogGridWindows, PicturesInBothLanguagesCutNoHeading) {
  dw::test::CEnglishScope restore;
  for (const auto& [suffix, language] : {std::pair{"en", dw::Language::English}, std::pair{"ja", dw::Language::Japanese}}) {
    dw::SetUiLanguage(language);
    const std::string lang(suffix);

    dw::CMinCoverParamGrid covers;
    std::vector<std::unique_ptr<CHxMinCoverData>> coverRows;
    for (int i = 1; i <= 3; ++i) {
      coverRows.push_back(std::make_unique<CHxMinCoverData>());
      coverRows.back()->SetOrder(i);
      coverRows.back()->SetRoutName(L"R" + std::to_wstring(i));
      coverRows.back()->SetSpanNo(i);
      // The three covers are 1.2, 1.4 and 1.6. Rows count from 0, so row 1 holds the second one,
      // shown with four decimals as 1.4000.
      coverRows.back()->SetMinCover(1.0 + 0.2 * i);
    }
    covers.SetRows(std::move(coverRows));
    ShowGridInPlainDialog(covers, "dialog_grid_min_cover_" + lang, wxSize(640, 220),
                   [&] { EXPECT_EQ(L"1.4000", covers.QuickGetText(3, 1)) << lang; });

    // Owns the routes that the candidates point to with bare pointers. Declared before both the
    // candidates and the grid, it is destroyed after them.
    std::vector<std::unique_ptr<CRoute>> routes;
    std::map<std::wstring, CHxMvWater> candidates;
    for (const wchar_t* number : {L"10", L"20", L"30"}) {
      routes.push_back(std::make_unique<CRoute>());
      routes.back()->WriteSubAttribute(L"routenum", number);
      // The first use of a number creates its entry in the map; the next line finds the same entry
      // again.
      candidates[number].SetRoute(routes.back().get());
      candidates[number].SetRoutenum(number);
    }
    std::vector<std::unique_ptr<CHxMvWater>> waterRows;
    // The one row is a copy of candidate 20 with its own id and order, so the top left cell must
    // read 20; 10 and 30 are only candidates.
    waterRows.push_back(std::make_unique<CHxMvWater>(candidates[L"20"]));
    waterRows.back()->SetID(100);
    waterRows.back()->SetOrder(1);
    dw::CMvWaterGrid water;
    water.SetData(candidates, std::move(waterRows));
    ShowGridInPlainDialog(water, "dialog_grid_start_water_" + lang, wxSize(640, 200),
                   [&] { EXPECT_EQ(L"20", water.QuickGetText(0, 0)) << lang; });

    CHxSection section;
    section.SetSekeyword(L"KEY");
    CHxPipeParentList sizes;
    for (int i = 1; i <= 3; ++i) {
      auto pipe = std::make_unique<CHxPipe>();
      // The names carry 1000 times the Pedia value: i = 2 gives P400 and 0.4. Row 1 is that second
      // pipe.
      pipe->SetName(L"P" + std::to_wstring(200 * i));
      pipe->SetPedia(0.2 * i);
      pipe->SetPethick(0.05);
      pipe->SetPenv(0.013);
      pipe->SetOrder(i);
      pipe->set_id(100 + i);
      sizes.push_back(std::move(pipe));
    }
    dw::CPipesecGrid2 pipes;
    // Section and sizes are passed by address, so both are declared ahead of the grid.
    pipes.SetSection(&section, &sizes, 0);
    pipes.SetTemplate(0, CHxPipe());
    ShowGridInPlainDialog(pipes, "dialog_grid_pipe_sizes_" + lang, wxSize(1250, 240), [&] {
      EXPECT_EQ(L"P400", pipes.QuickGetText(1, 1)) << lang;
      // Headings from the data grids' table (the ids mean other texts elsewhere).
      EXPECT_EQ(pipes.QuickGetText(1, -1), dw::LoadDataGridString(dw::IDS_DG_PS_CODE)) << lang;
    });

    dw::CManholeGrid manholes;
    manholes.SetTemplate(CHxManhole());
    std::vector<std::unique_ptr<CHxManhole>> manholeRows;
    for (int i = 1; i <= 2; ++i) {
      manholeRows.push_back(std::make_unique<CHxManhole>());
      // The rows get ids 501 and 502 and an order but no texts, so the check below counts the rows
      // instead of reading a cell. Exactly 2 also means that the grid shows no extra row.
      manholeRows.back()->SetManHoleObjectID(500 + i);
      manholeRows.back()->SetOrder(i);
    }
    manholes.SetRows(std::move(manholeRows));
    ShowGridInPlainDialog(manholes, "dialog_grid_manholes_" + lang, wxSize(1000, 200),
                   [&] { EXPECT_EQ(2, manholes.GetNumberRows()) << lang; });
  }
}

// The grids of the design settings, the span figures and the output ranges, each with a few
// rows as their dialogs hand them in.
TEST(DialogGridWindows, SettingGridPicturesInBothLanguagesCutNoHeading) {
  // Stands outside the loop so that it ends after the Japanese round, which changes the
  // program-wide language.
  dw::test::CEnglishScope restore;
  for (const auto& [suffix, language] : {std::pair{"en", dw::Language::English}, std::pair{"ja", dw::Language::Japanese}}) {
    dw::SetUiLanguage(language);
    const std::string lang(suffix);

    dw::CRouteCalcGrid calc;
    std::vector<CHxRouteCalcData> calcRows(3);
    for (int i = 0; i < 3; ++i) {
      calcRows[static_cast<std::size_t>(i)].SetRouteName(std::to_wstring(i + 1));
      // Gives 0, 1, 0, so the picture shows both values of the type among the three rows.
      calcRows[static_cast<std::size_t>(i)].SetSpcvType(i % 2);
      calcRows[static_cast<std::size_t>(i)].SetJointType(3);
    }
    calc.SetRows(std::move(calcRows));
    // The names come as one string, each closed by a newline; row 0 is expected to show the first.
    calc.SetStyleNames(L"Sewage A\nSewage B\n");
    ShowGridInPlainDialog(calc, "dialog_grid_route_calc_" + lang, wxSize(1250, 200),
                   [&] { EXPECT_EQ(L"Sewage A", calc.QuickGetText(6, 0)) << lang; });

    // The vector owns the records and the list beside it holds bare pointers for the grid. The
    // drop pipes, span figures and ranges below are set up the same way.
    std::vector<std::unique_ptr<CSpanDivDataRec>> division;
    std::list<CSpanDivDataRec*> divisionList;
    for (int i = 1; i <= 3; ++i) {
      division.push_back(std::make_unique<CSpanDivDataRec>());
      division.back()->SetID(i);
      // Row 1 is the record with i = 2, so 0.2 * 2 appears as 0.400, with three decimals here.
      division.back()->SetPipeDiameter(0.2 * i);
      division.back()->SetMaxInterval(50.0 * i);
      divisionList.push_back(division.back().get());
    }
    dw::CSpanDivGrid divisionGrid;
    divisionGrid.SetRows(divisionList);
    ShowGridInPlainDialog(divisionGrid, "dialog_grid_span_division_" + lang, wxSize(520, 200),
                   [&] { EXPECT_EQ(L"0.400", divisionGrid.QuickGetText(0, 1)) << lang; });

    std::vector<std::unique_ptr<CSubSectDataRec>> drops;
    std::list<CSubSectDataRec*> dropList;
    for (int i = 1; i <= 2; ++i) {
      drops.push_back(std::make_unique<CSubSectDataRec>());
      drops.back()->SetID(i);
      drops.back()->SetPipeDiameter(0.3 * i);
      // Half the pipe diameter in each record: 0.15 beside 0.3, then 0.3 beside 0.6. Row 0 shows
      // the first as 0.1500, with four decimals.
      drops.back()->SetSubPipeDiameter(0.15 * i);
      dropList.push_back(drops.back().get());
    }
    dw::CSubSectGrid dropGrid;
    dropGrid.SetRows(dropList);
    ShowGridInPlainDialog(dropGrid, "dialog_grid_drop_pipes_" + lang, wxSize(520, 200),
                   [&] { EXPECT_EQ(L"0.1500", dropGrid.QuickGetText(1, 0)) << lang; });

    std::vector<std::unique_ptr<CHxSpdxfin>> figures;
    std::list<CHxSpdxfin*> figureList;
    for (int i = 1; i <= 2; ++i) {
      figures.push_back(std::make_unique<CHxSpdxfin>());
      figures.back()->set_id(i);
      figures.back()->SetOrder(i);
      figures.back()->set_Rname(L"R1");
      figures.back()->set_Spno(i);
      // Both figures lie on route R1 and differ in span number and distance: span 1 at 2.5 and
      // span 2 at 5.0.
      figures.back()->set_Sdidist(2.5 * i);
      figures.back()->set_Sdiscl(1.0);
      figures.back()->set_Sdidflg(1);
      figures.back()->set_Sdipath(L"/data/fig");
      figures.back()->set_Sdifname(L"tree.dxf");
      figureList.push_back(figures.back().get());
    }
    dw::CSpdxfinGrid figureGrid;
    // No document is set here, though the list dialog gives its grid one; the rows must show
    // without it.
    figureGrid.SetRows(figureList);
    ShowGridInPlainDialog(figureGrid, "dialog_grid_span_figures_" + lang, wxSize(1250, 200),
                   [&] { EXPECT_EQ(L"tree.dxf", figureGrid.QuickGetText(11, 1)) << lang; });

    dw::KeyValueArray webs = {CKeyValue(L"5", L"North"), CKeyValue(L"6", L"South")};
    std::vector<std::unique_ptr<CHxSheetArea>> areas;
    std::list<CHxSheetArea*> areaList;
    for (int i = 1; i <= 2; ++i) {
      areas.push_back(std::make_unique<CHxSheetArea>());
      areas.back()->SetID(i);
      areas.back()->SetOrder(i);
      // Gives web ids 5 and 6, the keys of the two webs above. The grids show the name for the id,
      // so row 0 reads North and row 1 South.
      areas.back()->SetSareawebid(4 + i);
      areas.back()->SetSareastroute(i == 1 ? L"1" : L"");
      areaList.push_back(areas.back().get());
    }
    dw::CSheetAreaGrid report;
    report.SetWebs(&webs);
    report.SetAreas(areaList);
    ShowGridInPlainDialog(report, "dialog_grid_report_ranges_" + lang, wxSize(600, 200),
                   [&] { EXPECT_EQ(L"South", report.QuickGetText(1, 1)) << lang; });
    // Shows the same records as the report grid, by its own column layout: the web name is in
    // column 1 here too, checked on the other row.
    dw::CVolcAreaGrid ledger;
    ledger.SetWebs(&webs);
    ledger.SetSheetAreaList(areaList);
    ShowGridInPlainDialog(ledger, "dialog_grid_ledger_ranges_" + lang, wxSize(600, 200),
                   [&] { EXPECT_EQ(L"North", ledger.QuickGetText(1, 0)) << lang; });
  }
}

}  // namespace
