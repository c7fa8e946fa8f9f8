// The grid views in the main window: the stored layout written when the window closes and
// read when it opens, the notices that close the window, the Edit commands and their states
// reaching the grid through the main window, 0x59E, the document's tag in the grid's
// clipboard blocks, the ribbon context tab following the active view, the ribbon's Fix button
// after a calculation, and a picture of a grid view with its context tab in both languages.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/docview.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/grids/tests/zun_test_column.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "app/workbench/views/hx_grid_view.h"
#include "entities/network/hx_web.h"
#include "grid/ug_window.h"
#include "solver/solver_module.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"
#include "widgets/tests/ribbon_bars.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace hx_grid_view_test {

constexpr int32_t kRouteContext = 33199;
constexpr int32_t kSpanContext = 33208;
constexpr long kNorth = 7, kSouth = 9;

// The project as the views ask it: two webs, the routes of each, the objects of each web.
class CViewTestDoc : public wxDocument, public dw::IHxViewDocument {
  wxDECLARE_DYNAMIC_CLASS(CViewTestDoc);

 public:
  std::map<int32_t, std::size_t> routes{{kNorth, 2}, {kSouth, 1}};
  std::map<long, long> webOfObject{{101, kNorth}, {102, kNorth}, {103, kNorth}, {201, kSouth}};
  int32_t currentWeb = kNorth;
  int32_t tag = 0x5A17C0DE;
  dw::shell::CHxSettings settings;
  bool modified = false;

  CViewTestDoc() { settings.SetAppKeyPath(L"Software\\DrainWright\\Tests\\Views"); }
  void OnChangedViewList() override {}
  int32_t GetViewCurrentWebId() const override { return currentWeb; }
  std::size_t GetViewRouteCount(int32_t web) const override {
    auto it = routes.find(web);
    return it == routes.end() ? 0 : it->second;
  }
  long GetViewWebIdOfObject(long id) const override {
    auto it = webOfObject.find(id);
    return it == webOfObject.end() ? -1 : it->second;
  }
  int32_t GetViewDocumentTag() const override { return tag; }
  const dw::shell::CHxSettings* GetViewSettings() const override { return &settings; }
  void SetViewModified() override { modified = true; }
};
wxIMPLEMENT_DYNAMIC_CLASS(CViewTestDoc, wxDocument);

// A grid of the objects of the view's web: one row per object, the id in the row heading.
class CObjectGrid : public dw::CZunGridX {
 public:
  std::vector<long> ids;
  explicit CObjectGrid(std::vector<long> objectIds) : ids(std::move(objectIds)) {
    SetTextLookup([](int id) {
      const bool ja = dw::GetUiLanguage() == dw::Language::Japanese;
      switch (id) {
        case 2100: return std::wstring(ja ? L"人孔番号" : L"Manhole No");
        case 2012: return std::wstring(ja ? L"現況地盤高" : L"Existing GL");
        case 3301: return std::wstring(L"m");
        case 3299: return std::wstring(L"[%1]");
        default: return std::wstring();
      }
    });
    SetSheetColumns(0, {dw::test::ZunColumn(2100, 0, 0, dw::UGCELLDATA_STRING, 0, 0),
                        dw::test::ZunColumn(2012, 3301, 0, dw::UGCELLDATA_NUMBER, 3, 1)});
  }
  void OnSetup() override {
    dw::CZunGridX::OnSetup();
    SetNumberRows(static_cast<long>(ids.size()));
    for (long r = 0; r < static_cast<long>(ids.size()); ++r) {
      SetCellParam(-1, r, static_cast<dw::CUGCell::Param>(ids[r]));
      QuickSetText(0, r, L"MH-" + std::to_wstring(ids[r]));
      QuickSetNumber(1, r, 10.5 + r);
    }
  }
  long GetRowObjectId(long row) override { return static_cast<long>(GetCellParam(-1, row)); }
  long GetObjectIdOfParam(dw::CUGCell::Param param) override { return static_cast<long>(param); }
};

// Route and span grid views with their own context tabs and layout ids; a view with settings
// id 0 stores nothing.
class CRouteTestView : public CHxGridView {
  wxDECLARE_DYNAMIC_CLASS(CRouteTestView);

 public:
  static inline int settingsId = 2480;
  static inline int rows = 3;
  CRouteTestView() : CHxGridView(0) {
    std::vector<long> ids;
    for (int i = 0; i < rows; ++i) ids.push_back(101 + i);
    SetGrid(std::make_unique<CObjectGrid>(ids), 2);
    SetGridSettingsId(settingsId);
  }
  int32_t GetContextCategoryId() const override { return kRouteContext; }
  std::wstring LoadTitle() const override {
    return dw::GetUiLanguage() == dw::Language::Japanese ? L"ルート" : L"Routes";
  }
};
wxIMPLEMENT_DYNAMIC_CLASS(CRouteTestView, CHxGridView);

class CSpanTestView : public CHxGridView {
  wxDECLARE_DYNAMIC_CLASS(CSpanTestView);

 public:
  CSpanTestView() : CHxGridView(0) {
    SetGrid(std::make_unique<CObjectGrid>(std::vector<long>{102}), 4);
    SetGridSettingsId(2481);
  }
  int32_t GetContextCategoryId() const override { return kSpanContext; }
};
wxIMPLEMENT_DYNAMIC_CLASS(CSpanTestView, CHxGridView);

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HxGridView : public ::testing::Test {
 protected:
  void SetUp() override {
    CRouteTestView::settingsId = 2480;
    CRouteTestView::rows = 3;
  }
  void Open(dw::Language language = dw::Language::English) {
    dw::SetUiLanguage(language);
    settings.m_rcWindow = {0, 0, 1100, 700};
    settings.m_bActivateContextTab = true;
    frame = CreateDrainWrightMainFrame(settings);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    views = new CSDMVTemplate(&manager, 32795, CLASSINFO(CViewTestDoc), CLASSINFO(CHxBaseChildFrame),
                              CLASSINFO(CRouteTestView));
    views->AddFrmView(32796, new CFrmViewPackage(CLASSINFO(CHxBaseChildFrame), CLASSINFO(CSpanTestView)));
    doc = dynamic_cast<CViewTestDoc*>(views->CreateNewDocument());
    ASSERT_NE(doc, nullptr);
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (frame) {
      frame->GetDocumentTabs()->DeleteAllPages();
      frame->Destroy();
      wxTheApp->SetTopWindow(nullptr);
    }
    dw::test::Pump(50);
    delete doc;
  }
  CRouteTestView* OpenRoutes() {
    views->SetCurrentFrmViewAt(32795);
    auto* view = dynamic_cast<CRouteTestView*>(views->CreateFrameAndView(doc));
    dw::test::Pump(30);
    return view;
  }
  CSpanTestView* OpenSpans() {
    views->SetCurrentFrmViewAt(32796);
    auto* view = dynamic_cast<CSpanTestView*>(views->CreateFrameAndView(doc));
    dw::test::Pump(30);
    return view;
  }
  size_t Tabs() const { return frame->GetDocumentTabs()->GetPageCount(); }
  bool ContextShown(int32_t id) const {
    for (size_t i = 0; i < frame->GetRibbonBar()->GetPageCount(); ++i)
      if (frame->GetCategoryContextId(i) == id && frame->GetRibbonBar()->IsPageShown(i)) return true;
    return false;
  }
  bool Command(int32_t command) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    event.SetEventObject(frame);
    return frame->ProcessWindowEvent(event);
  }

  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  CMainFrame* frame = nullptr;
  wxDocManager manager{0, false};
  CSDMVTemplate* views = nullptr;
  CViewTestDoc* doc = nullptr;
};

TEST_F(HxGridView, LayoutIsWrittenOnCloseAndReadOnOpen) {
  Open();
  CRouteTestView::rows = 200;
  CRouteTestView* view = OpenRoutes();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetGridWindow(), nullptr);
  EXPECT_EQ(view->GetWebId(), kNorth);
  dw::CHxGrid* grid = view->GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 200);
  grid->SetColWidth(1, 137);
  grid->SetRowHeight(150, 41);
  ASSERT_TRUE(dynamic_cast<CHxBaseChildFrame*>(view->GetFrame())->DestroyFrame());
  EXPECT_EQ(Tabs(), 0u);

  // One key with 200 row heights beside the two column widths.
  const std::string stored = ReadFile(home.UserFile());
  EXPECT_NE(stored.find("Grid View\\2480\\size"), std::string::npos) << stored.substr(0, 400);
  size_t heights = 0;
  for (size_t at = stored.find("row height "); at != std::string::npos; at = stored.find("row height ", at + 1)) ++heights;
  EXPECT_EQ(heights, 200u);

  view = OpenRoutes();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetGrid()->GetColWidth(1), 137);
  EXPECT_EQ(view->GetGrid()->GetRowHeight(150), 41);
  EXPECT_EQ(view->SheetSettings(0).size(), 202u);
}

TEST_F(HxGridView, AViewWithoutSettingsIdNeitherReadsNorWrites) {
  Open();
  CRouteTestView::settingsId = 0;
  CRouteTestView* view = OpenRoutes();
  ASSERT_NE(view, nullptr);
  view->GetGrid()->SetColWidth(1, 99);
  ASSERT_TRUE(view->DestroyParentFrame());
  EXPECT_FALSE(std::filesystem::exists(home.UserFile()));
}

TEST_F(HxGridView, DeletingTheWebOrItsLastRouteClosesTheWindow) {
  Open();
  CHxWeb north, south;
  north.set_id(kNorth);
  south.set_id(kSouth);
  using namespace dw::doc;
  struct Case {
    const char* what;
    uint32_t code;
    const CHxWeb* object;
    bool fromView;
    std::size_t routesLeft;
    bool closes;
  } cases[] = {
      {"another web about to be deleted", kHintWeb | kHintDeleting, &south, false, 2, false},
      {"the view's web, told by the view itself", kHintWeb | kHintDeleting, &north, true, 2, false},
      {"the view's web about to be deleted", kHintWeb | kHintDeleting, &north, false, 2, true},
      {"a route deleted, routes left", kHintRoute | kHintRemovedById, nullptr, false, 1, false},
      {"the web's last route deleted", kHintRoute | kHintRemovedById, nullptr, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRouteTestView* view = OpenRoutes();
    ASSERT_NE(view, nullptr);
    doc->routes[kNorth] = c.routesLeft;
    CHxViewHint hint(c.code, c.object);
    doc->UpdateAllViews(c.fromView ? view : nullptr, &hint);
    dw::test::Pump(10);
    EXPECT_EQ(Tabs(), c.closes ? 0u : 1u);
    frame->GetDocumentTabs()->DeleteAllPages();
  }
}

TEST_F(HxGridView, CommandsStatesAndTheObjectRowMessageReachTheGrid) {
  Open();
  CRouteTestView* view = OpenRoutes();
  ASSERT_NE(view, nullptr);
  dw::CHxGrid* grid = view->GetGrid();
  ASSERT_EQ(frame->GetDocumentTabs()->GetSelection(), 0);

  ASSERT_TRUE(Command(dw::kHxCmdSelectAll));
  EXPECT_TRUE(grid->IsSelected(1, 2));
  grid->ClearSelections();
  grid->GotoCell(1, 1);
  EXPECT_TRUE(frame->IsCommandEnabled(dw::kHxCmdLockFrame));
  grid->GotoCell(0, 0);  // the top-left cell holds no frame
  EXPECT_FALSE(frame->IsCommandEnabled(dw::kHxCmdLockFrame));

  // 0x59E: the row of a listed object, none for another.
  auto send = [this](long id) {
    dw::shell::CShellMessage message(kHxMsgGotoObjectRow);
    message.objectId = static_cast<uint32_t>(id);
    CShellMessageEvent event(message);
    frame->GetDocumentTabs()->GetPage(0)->GetEventHandler()->ProcessEvent(event);
    return event.GetResult();
  };
  EXPECT_EQ(send(103), 1);
  EXPECT_EQ(grid->GetCurrentRow(), 2);
  EXPECT_EQ(send(201), 0);
  EXPECT_EQ(grid->GetCurrentRow(), 2);
  // The explorer's Open View ends there through the main frame.
  grid->GotoRow(0);
  frame->GetExplorerPane()->GoToRow(32795, kNorth, 102);
  EXPECT_EQ(grid->GetCurrentRow(), 1);

  // The grid's object-id blocks carry this document's tag and the view's object kind.
  const std::string block = grid->EncodeIdBlock({101, 102});
  ASSERT_EQ(block.size(), 20u);
  int32_t words[5];
  std::memcpy(words, block.data(), sizeof words);
  EXPECT_EQ(words[3], doc->tag);
  EXPECT_EQ(words[4], 2);
}

TEST_F(HxGridView, ContextTabFollowsTheActiveView) {
  Open();
  ASSERT_NE(frame->GetRibbonBar(), nullptr);
  CRouteTestView* routes = OpenRoutes();
  ASSERT_NE(routes, nullptr);
  EXPECT_TRUE(ContextShown(kRouteContext));
  CSpanTestView* spans = OpenSpans();
  ASSERT_NE(spans, nullptr);
  EXPECT_FALSE(ContextShown(kRouteContext));
  EXPECT_TRUE(ContextShown(kSpanContext));
  frame->GetDocumentTabs()->SetSelection(0);
  dw::test::Pump(20);
  EXPECT_TRUE(ContextShown(kRouteContext));
  EXPECT_FALSE(ContextShown(kSpanContext));
  // The setting is on: the shown tab is the active one.
  const int active = frame->GetActiveCategory();
  ASSERT_GE(active, 0);
  EXPECT_EQ(frame->GetCategoryContextId(static_cast<size_t>(active)), kRouteContext);
}

// 2510 is the grid layer's "Cell" and the calculation's "Successfully completed computation of
// %1": after a calculation, with the solver's texts loaded and its module current as the
// calculation leaves it, the ribbon's Fix button of a grid view still reads the grid's own label,
// for a cell that cannot be fixed (the layer's "Cell") and for one that can (its column heading).
TEST_F(HxGridView, TheRibbonsFixButtonReadsItsOwnLabelAfterACalculation) {
  struct Case {
    dw::Language language;
    const wchar_t* cell;     // the heading column: nothing to fix
    const wchar_t* heading;  // the ground-level column, its heading with its unit
  };
  const Case cases[] = {{dw::Language::English, L"Fix Cell", L"Fix Existing GL [m]"},
                        {dw::Language::Japanese, L"セルを固定", L"現況地盤高 [m]を固定"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language == dw::Language::English ? "English" : "Japanese");
    Open(c.language);
    ASSERT_NE(frame->GetRibbonBar(), nullptr);
    CRouteTestView* view = OpenRoutes();
    ASSERT_NE(view, nullptr);
    wxRibbonButtonBar* bar = RibbonButtonBarWith(frame->GetRibbonBar(), ToolkitCommandId(dw::kHxCmdFix));
    ASSERT_NE(bar, nullptr);
    const auto label = [&](int col) {
      view->GetGrid()->GotoCell(col, 1);
      wxUpdateUIEvent event(ToolkitCommandId(dw::kHxCmdFix));
      event.SetEventObject(bar);
      frame->ProcessWindowEvent(event);
      return frame->GetRibbonButtonText(bar, dw::kHxCmdFix);
    };
    {
      CDwsolverResourceOverride calculation;
      ASSERT_FALSE(dw::solver::LoadSolverString(2510).empty());
      EXPECT_EQ(label(0), c.cell);
      EXPECT_EQ(label(1), c.heading);
    }
    dw::solver::LoadSolverString(2510);  // after it, the solver's table stays loaded
    EXPECT_EQ(label(0), c.cell);
    dw::test::Pump(30);  // the ribbon laid out again with the new text
    TearDown();
    frame = nullptr;
    doc = nullptr;
  }
}

TEST_F(HxGridView, PictureOfAGridViewWithItsContextTab) {
  for (dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    Open(language);
    CRouteTestView* view = OpenRoutes();
    ASSERT_NE(view, nullptr);
    view->GetGrid()->GotoCell(1, 1);
    dw::test::Pump(100);
    const auto path = dw::test::SaveScreenshot(
        frame, language == dw::Language::Japanese ? "grid_view_route_ja" : "grid_view_route_en");
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(ContextShown(kRouteContext));
    TearDown();
    frame = nullptr;
    doc = nullptr;
  }
}

}  // namespace hx_grid_view_test
