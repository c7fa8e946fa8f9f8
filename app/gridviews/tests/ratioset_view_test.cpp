// The coefficient-set view in the main window over a project document: its title and rows in
// both languages, whole rows copied as an outside program reads them, the Delete Row state of
// a set in use, and screenshots that cut no label or heading.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <memory>
#include <string>
#include <vector>

#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/ratioset_grid.h"
#include "app/grids/setting_grid_strings.h"
#include "app/gridviews/ratioset_view.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

namespace ratioset_view_test {

class RatiosetViewWindow : public DataViewWindows {
 protected:
  void Open(dw::Language language) {
    RegisterRatiosetView();
    OpenWindows(language, wxSize(1100, 600), 32788, CLASSINFO(CRatiosetView), L"Software\\DrainWright\\Tests\\RatiosetView");
    if (HasFatalFailure()) return;
    dw::doc::test::CNetworkBuilder net(*doc->core.GetObjectManager());
    net.Project();
    doc->web = net.Web(L"W");
    const int32_t route = net.Route(doc->web, L"1", {10});
    for (int n = 1; n <= 3; ++n) {
      const int32_t id = net.Next();
      CRaitoSet* set = dw::doc::test::Add<CRaitoSet>(*doc->core.GetObjectManager(), id);
      set->WriteSubAttributeInt(L"rtnumber", n);
      set->WriteSubAttribute(L"rtsewageratio", L"0.0035");
      set->WriteSubAttribute(L"rtscomment", n == 2 ? L"住宅地" : L"Industrial");
      sets.push_back(id);
    }
    net.AreaSet(net.Spans(route).front(), L"2", 1.5);
    doc->core.SetCurWebId(doc->web);
    views->SetCurrentFrmViewAt(32788);
    view = dynamic_cast<CRatiosetView*>(views->CreateFrameAndView(doc));
    ASSERT_NE(view, nullptr);
    dw::test::Pump(50);
  }
  void Close() {
    CloseWindows();
    sets.clear();
  }

  CRatiosetView* view = nullptr;
  std::vector<int32_t> sets;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(RatiosetViewWindow, CopiedRowsReachXclipAndASetInUseKeepsDeleteRowOff) {
  Open(dw::Language::English);
  dw::CRatiosetGrid* grid = view->RatiosetGrid();
  ASSERT_EQ(3, grid->GetNumberRows());
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  const int page = tabs->GetPageIndex(view->GetFrame());
  ASSERT_GE(page, 0);
  EXPECT_NE(std::wstring::npos, tabs->GetPageText(static_cast<size_t>(page)).ToStdWstring().find(L"Edit runoff coefficient number"));
  // Whole rows 3 and 1 copied: the count word counts itself, then the ids, the document's tag
  // and the rows' kind (26).
  grid->ClearSelections();
  for (const long r : {2L, 0L}) grid->SelectRange(0, r, grid->GetNumberCols() - 1, r);
  grid->SetHighlightRow(true);
  ASSERT_TRUE(grid->RouteCommand(dw::kHxCmdEditCopy, nullptr));
  const auto word = [](uint32_t value) {
    return dw::FormatW(L"%02x%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
  };
  std::string out = dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t ratioset -o | xxd -p | tr -d '\\n'");
  const std::wstring shown(out.begin(), out.end());
  // The ids come in the order the rows were selected.
  EXPECT_EQ(word(3) + word(static_cast<uint32_t>(sets[2])) + word(static_cast<uint32_t>(sets[0])) + word(0x4E38) +
                word(26),
            shown);
  // Set 2 is referred to by the area set: Delete Row stays off on its row, on for set 3.
  dw::HxCmdState state;
  grid->ClearRowHighlight();
  grid->SelectRange(0, 1, 0, 1);
  grid->RouteCommand(dw::kHxCmdDeleteRow, &state);
  EXPECT_FALSE(state.enabled);
  grid->ClearSelections();
  grid->SelectRange(0, 2, 0, 2);
  grid->RouteCommand(dw::kHxCmdDeleteRow, &state);
  EXPECT_TRUE(state.enabled);
  // Add Row's text on a menu, and the set it adds at the end.
  dw::HxCmdState menu;
  menu.kind = 1;
  grid->RouteCommand(dw::kHxCmdAddRow, &menu);
  EXPECT_EQ(L"Add row(&A)\tIns", menu.text);
  grid->RouteCommand(dw::kHxCmdAddRow, nullptr);
  ASSERT_EQ(4, grid->GetNumberRows());
  EXPECT_EQ(L"4", grid->QuickGetText(1, 3));
}

// The program's column setting reaches the view: a column hidden there is not shown.
TEST_F(RatiosetViewWindow, ColumnsHiddenInTheProgramsSettingStayHidden) {
  Open(dw::Language::English);
  const int shown = view->GetGrid()->GetNumberCols();
  Close();
  std::vector<dw::shell::_COLATTRIBUTE> columns = dw::RatiosetDefaultColumnTable();
  std::wstring hiddenHeading;
  for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
    if (it->show == 0) continue;
    it->show = 0;
    hiddenHeading = dw::LoadSettingGridString(static_cast<uint32_t>(it->headingId));
    break;
  }
  ASSERT_FALSE(hiddenHeading.empty());
  dw::shell::CGridColumnSettingMap programSettings;
  programSettings.emplace(dw::kGridRatioset,
                          std::make_unique<dw::shell::CGridColumnSetting>(dw::kGridRatioset, columns));
  SetRatiosetViewColumnSettings(&programSettings);
  Open(dw::Language::English);
  SetRatiosetViewColumnSettings(nullptr);
  dw::CHxGrid* grid = view->GetGrid();
  EXPECT_EQ(shown - 1, grid->GetNumberCols());
  for (int col = 0; col < grid->GetNumberCols(); ++col) EXPECT_NE(hiddenHeading, grid->QuickGetText(col, -1));
}

TEST_F(RatiosetViewWindow, ScreenshotsInBothLanguagesCutNoLabel) {
  for (const auto& [language, suffix] :
       {std::make_pair(dw::Language::Japanese, "ja"), std::make_pair(dw::Language::English, "en")}) {
    SCOPED_TRACE(suffix);
    Open(language);
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, std::string("ratioset_view_") + suffix).empty());
    EXPECT_EQ(ClippedControls(view->GetFrame()), std::vector<std::wstring>{});
    EXPECT_EQ(CutHeadings(*view->GetGrid()), std::vector<std::wstring>{});
    Close();
  }
}

}  // namespace ratioset_view_test
