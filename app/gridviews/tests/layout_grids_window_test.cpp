// The page-layout, auto-layout area, section-group and digit grids in a plain dialog, in both
// languages: their rows as shown, no heading cut by its column, and a picture of each.
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/layout_grid_strings.h"
#include "app/grids/profile_area_grid.h"
#include "app/grids/profile_layout_grid.h"
#include "app/grids/sect_group_grid.h"
#include "app/grids/sheetfig_grid.h"
#include "app/gridviews/tests/grid_dialog_picture.h"
#include "drawing/page/draw_page.h"
#include "grid/ug_window.h"
#include "test_support/language_scope.h"
#include "widgets/tests/gui_harness.h"

namespace {

// Fills the four layout grids with a few records, shows each through ShowGridInPlainDialog in
// English and then in Japanese, and checks one or two cells by value. Web ids must match the keys
// of the web list, because the grids show the web's name in place of its id. The page takes its
// rows over, while the area and section-group records stay with local vectors and are lent as bare
// pointers.
TEST(LayoutGridWindows, PicturesInBothLanguagesCutNoHeading) {
  dw::test::CEnglishScope restore;
  for (const auto& [suffix, language] : {std::pair{"en", dw::Language::English}, std::pair{"ja", dw::Language::Japanese}}) {
    dw::SetUiLanguage(language);
    const std::string lang(suffix);
    const dw::KeyValueArray webs = {CKeyValue(L"1", L"Sanitary web"), CKeyValue(L"2", L"Storm web")};

    CProfileDrawPage page;
    for (int i = 1; i <= 3; ++i) {
      auto row = std::make_unique<CProfileLayoutDat>();
      row->SetOrder(i);
      row->SetPage(i);
      row->SetWebID(1);
      // Each row starts on the route where the one before it ends: R1 to R2, R2 to R3, R3 to R4.
      // Row 1 therefore has R2 as its first route.
      row->SetStRouteName((L"R" + std::to_wstring(i)).c_str());
      row->SetStSpanNum(1);
      row->SetEndRouteName((L"R" + std::to_wstring(i + 1)).c_str());
      row->SetEndSpanNum(2);
      row->SetLength(300 + 100 * i);
      row->SetEndPosition(300 + 100 * i);
      row->SetDlhi(10 + i);
      // Set on the middle row only, so the picture holds rows with and without the flag.
      row->SetDlFixFlg(i == 2);
      page.AddLayoutDat(std::move(row));
    }
    dw::CProfileLayoutGrid layout;
    layout.SetPage(&page);
    layout.SetWebList(webs);
    ShowGridInPlainDialog(layout, "layout_grid_page_layout_" + lang, wxSize(1280, 220), [&] {
      // Columns are found by the string id of their heading, so the check depends neither on the
      // column order nor on the language.
      EXPECT_EQ(L"R2", layout.QuickGetText(layout.FindColumn(dw::IDS_LG_FIRST_ROUTE), 1)) << lang;
      EXPECT_EQ(L"Sanitary web", layout.QuickGetText(layout.FindColumn(dw::IDS_LG_WEB_NAME), 0)) << lang;
    });

    std::vector<std::unique_ptr<CHxProfileArea>> areas;
    for (int i = 1; i <= 2; ++i) {
      areas.push_back(std::make_unique<CHxProfileArea>());
      areas.back()->SetID(i);
      areas.back()->SetOrder(i);
      // Area 2 gets web id 2, which row 1 must show as Storm web.
      areas.back()->SetPareawebid(i);
      areas.back()->SetPareastroute(i == 1 ? L"10" : L"");
    }
    dw::CProfileAreaGrid area;
    area.SetWebList(webs);
    area.SetRows({areas[0].get(), areas[1].get()});
    ShowGridInPlainDialog(area, "layout_grid_auto_areas_" + lang, wxSize(560, 180), [&] {
      EXPECT_EQ(L"Storm web", area.QuickGetText(area.FindColumn(dw::IDS_LG_WEB_NAME), 1)) << lang;
    });

    CHxSectGroup group;
    group.SetSgname(L"G");
    std::vector<std::unique_ptr<CHxSectGroupRec>> recs;
    for (int i = 1; i <= 2; ++i) {
      recs.push_back(std::make_unique<CHxSectGroupRec>());
      recs.back()->SetID(i);
      recs.back()->SetOrder(i);
      recs.back()->SetSrsectionkey(L"HP");
      recs.back()->SetSrstsecname(L"HP" + std::to_wstring(200 * i));
      // The ranges run from HP200 to HP400 and from HP400 to HP800; the check reads the end of the
      // second one.
      recs.back()->SetSrendsecname(L"HP" + std::to_wstring(400 * i));
      // The group gets bare pointers only; recs keeps the ownership.
      group.GetSectGroupRec().push_back(recs.back().get());
    }
    dw::CSectGroupGrid2 groups;
    groups.SetGroup(&group);
    ShowGridInPlainDialog(groups, "layout_grid_section_group_" + lang, wxSize(560, 180),
                   [&] { EXPECT_EQ(L"HP800", groups.QuickGetText(3, 1)) << lang; });

    std::vector<CHxCmnFig> figs(3);
    const wchar_t* items[3] = {L"Flow", L"Velocity", L"Area"};
    for (int i = 0; i < 3; ++i) {
      figs[static_cast<std::size_t>(i)].SetContents(items[i]);
      figs[static_cast<std::size_t>(i)].SetFig(i + 2);
      figs[static_cast<std::size_t>(i)].SetStoe(i);
    }
    dw::CSheetfigGrid digits;
    digits.SetFigs(figs);
    // The array runs Flow, Velocity, Area, yet the top row must show Area, the last one with the
    // highest Stoe: the grid does not list the figures in array order.
    ShowGridInPlainDialog(digits, "layout_grid_digits_" + lang, wxSize(520, 200),
                   [&] { EXPECT_EQ(L"Area", digits.QuickGetText(0, 0)) << lang; });
  }
}

}  // namespace
