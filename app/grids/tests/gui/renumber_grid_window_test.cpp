// The renumber grid in a dialog's grid window, in both languages: route numbers with a row left
// out of the numbering, a typed (fixed) number, the validation marks and the bold current
// numbers; a picture of each.
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <memory>
#include <string>
#include <vector>

#include "app/grids/renumber_grid.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(RenumberGridWindow, RouteNumbersPictureInBothLanguages) {
  for (const auto& [name, english] : {std::pair{"en", true}, std::pair{"ja", false}}) {
    const wchar_t* current[] = {L"1", L"2", L"3", L"4", L"END"};
    std::vector<std::unique_ptr<dw::CRenumberRoutenumGridData>> rows;
    std::vector<dw::CRenumberGridData*> list;
    for (int i = 0; i < 5; ++i) {
      auto row = std::make_unique<dw::CRenumberRoutenumGridData>();
      row->id = i + 1;
      row->order = row->inputOrder = i + 1;
      row->current = current[i];
      row->connectnum = i == 0 ? L"END" : L"1";
      row->routeClass = i == 0 ? 0 : 1;
      row->attribute = i % 3;
      row->length = 120.5 - 20 * i;
      list.push_back(row.get());
      rows.push_back(std::move(row));
    }
    rows[2]->target = false;
    dw::CRenumberArg arg;
    dw::ParseRenumberFormat(L"A-###", arg.format);
    dw::CRenumberGrid grid(nullptr, list, arg, 1, dw::CRenumberGrid::kRoutenum);
    grid.SetTextLookup([english = english](int id) {
      return dw::LoadRenumberGridString(static_cast<std::uint32_t>(id), english);
    });
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "renumber", wxDefaultPosition, wxSize(1250, 260));
    grid.SetTextMeasure([dialog, &grid](const std::wstring& text) {
      return dw::UGMeasureText(*dialog, grid.GetFont(grid.GetNormalFont()), text);
    });
    auto* window = new dw::CUGWindow(dialog, wxID_ANY, grid);
    window->SetMessageSink([](const std::wstring&) {});
    dialog->Show();
    dw::test::Pump(100);
    grid.LoadRows(grid.FindColumn(2070), 1);
    const int fresh = grid.GetNewNumberColumn();
    EXPECT_EQ(L"A-001", grid.QuickGetText(fresh, 0)) << name;
    EXPECT_EQ(L"3", grid.QuickGetText(fresh, 2)) << name;  // left out: keeps its number
    EXPECT_EQ(L"A-003", grid.QuickGetText(fresh, 3)) << name;
    // A typed number equal to another's and one equal to the flow-end name are marked.
    ASSERT_TRUE(grid.ApplyEditedValue(fresh, 4, 1, true, L"A-001", false));
    EXPECT_FALSE(grid.ValidateNewRouteNumbers(L"END"));
    ASSERT_TRUE(grid.ApplyEditedValue(fresh, 1, 1, true, L"END", false));
    EXPECT_FALSE(grid.ValidateNewRouteNumbers(L"END"));
    EXPECT_EQ(2481, grid.GetCellParam(fresh, 0)) << name;
    EXPECT_EQ(2299, grid.GetCellParam(fresh, 1)) << name;
    EXPECT_EQ(grid.HintAt(fresh, 1, 0).find(L"%1"), std::wstring::npos) << name;
    window->Refresh();
    dialog->Raise();
    dw::test::Pump(150);
    const auto path = dw::test::SaveScreenshot(dialog, std::string("renumber_grid_routes_") + name, false);
    EXPECT_FALSE(path.empty()) << name;
    delete dialog;
  }
}

}  // namespace
