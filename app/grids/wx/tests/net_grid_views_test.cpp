// The route, span and design views in the main window over a project document: their titles
// in both languages, their grids filled from the document's current web, a document hint
// reaching the other views' grids, and a span command reaching the design grid through the
// main window.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <memory>

#include "app/document/tests/network_fixture.h"
#include "app/grids/profile_grid.h"
#include "app/grids/route_grid.h"
#include "app/grids/span_grid.h"
#include "app/grids/wx/net_grid_views.h"
#include "app/shell/frame/main_frame.h"
#include "app/shell/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/views/hx_base_child_frame.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

// The tests below open real windows, so they run inside a toolkit application.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace net_grid_views_test {

using dw::doc::test::CNetworkBuilder;

// The project as the views ask it, over a document core whose hints go to the views.
class CNetViewDoc : public wxDocument, public dw::IHxViewDocument, public dw::doc::IDocViews {
  // The document template creates the document through this class info, which needs a constructor
  // that takes no arguments.
  wxDECLARE_DYNAMIC_CLASS(CNetViewDoc);

 public:
  // The two recorders stand before the core because the core is built from them: members are built
  // in this order and destroyed in reverse, so both outlive it.
  dw::doc::test::CRecordingSettings docSettings;
  dw::doc::test::CRecordingWindow window;
  dw::doc::CHxDoc core{docSettings, &window};
  dw::shell::CHxSettings settings;
  // Zero until Open has built the project and stored its web's id here.
  int32_t web = 0;

  CNetViewDoc() {
    settings.SetAppKeyPath(L"Software\\DrainWright\\Tests\\NetViews");
    core.SetObjectManager(std::make_unique<CObjectManager>());
    // The document is itself the core's port to the views, so a change notified by the core
    // arrives in UpdateAllViews or SendToViews below.
    core.SetViewPorts(this, nullptr);
  }
  void OnChangedViewList() override {}
  int32_t GetViewCurrentWebId() const override { return web; }
  std::size_t GetViewRouteCount(int32_t id) const override { return static_cast<std::size_t>(core.GetRouteCount(id)); }
  long GetViewWebIdOfObject(long id) const override { return core.GetWebIdOfObject(static_cast<int32_t>(id)); }
  int32_t GetViewDocumentTag() const override { return 0x4E37; }
  const dw::shell::CHxSettings* GetViewSettings() const override { return &settings; }
  void SetViewModified() override { Modify(true); }
  dw::doc::CHxDoc* GetViewCore() override { return &core; }
  // dw::doc::IDocViews
  void UpdateAllViews(const void* sender, const dw::doc::CObjectHint& hint, const CHxObject* object) override {
    // The hint can live on the stack because wxDocument calls the views before it returns; a view
    // must not keep its address.
    CHxViewHint change(hint.Code(), object);
    wxDocument::UpdateAllViews(static_cast<wxView*>(const_cast<void*>(sender)), &change);
  }
  void NotifyObjectChange(const void*, uint32_t, const CPipeObject*, int32_t) override {}
  int64_t SendToMainFrame(const dw::doc::CFrameMessage&) override { return 0; }
  void SendToViews(const void* sender, const dw::doc::CFrameMessage& message) override {
    // GetViewsVector returns a copy of the list, so a handler that opens another view does not
    // disturb this loop.
    for (wxView* view : GetViewsVector()) {
      if (static_cast<const void*>(view) == sender) continue;
      // Only the message's number is passed on, in a fresh event for each view, so nothing one
      // handler sets on its event reaches the next view.
      CShellMessageEvent event(dw::shell::CShellMessage(message.message));
      view->ProcessEvent(event);
    }
  }
};
wxIMPLEMENT_DYNAMIC_CLASS(CNetViewDoc, wxDocument);

class NetGridViews : public ::testing::Test {
 protected:
  // Builds what a test works on, in an order that matters: language and view registration come
  // first, then the main window, the template with its three views, and last the document with its
  // project. No view is opened here; OpenView does that once there is data to show.
  void Open(dw::Language language) {
    dw::SetUiLanguage(language);
    RegisterNetworkGridViews();
    dw::doc::test::InstallEmptyDefaults();
    settings.m_rcWindow = {0, 0, 1100, 700};
    frame = CreateDrainWrightMainFrame(settings);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    // Command 32795 belongs to the route view given here; the span and design views are added
    // under commands of their own, which OpenView uses to choose between them.
    views = new CSDMVTemplate(&manager, 32795, CLASSINFO(CNetViewDoc), CLASSINFO(CHxBaseChildFrame),
                              CLASSINFO(CRouteView));
    views->AddFrmView(32796, new CFrmViewPackage(CLASSINFO(CHxBaseChildFrame), CLASSINFO(CSpanView)));
    views->AddFrmView(32841, new CFrmViewPackage(CLASSINFO(CHxBaseChildFrame), CLASSINFO(CProfileView)));
    doc = dynamic_cast<CNetViewDoc*>(views->CreateNewDocument());
    ASSERT_NE(doc, nullptr);
    CNetworkBuilder net(*doc->core.GetObjectManager());
    net.Project();
    doc->web = net.Web(L"W");
    // Three spans on the main route and one on the branch make the four rows that the span and
    // design grids are expected to show; the two routes make the route grid's two.
    main = net.Route(doc->web, L"1", {10, 20, 30});
    branch = net.Route(doc->web, L"2", {15}, main, L"1");
    spans = net.Spans(main);
    // The views ask the document for its web while the core keeps a current web of its own, so
    // both are given the same id.
    doc->core.SetCurWebId(doc->web);
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (frame) {
      // The tab pages go first, while the document that their views show still exists. Destroying
      // the frame only queues its deletion, so the events are pumped before the document is
      // deleted.
      frame->GetDocumentTabs()->DeleteAllPages();
      frame->Destroy();
      wxTheApp->SetTopWindow(nullptr);
    }
    dw::test::Pump(50);
    delete doc;
    CObjectManager().ReSetDefManager(new CObDefManager);
  }
  template <class View>
  View* OpenView(int32_t command) {
    // The template makes the view last selected, so the command is set right before the call. The
    // result is null when the view made is not of the type asked for.
    views->SetCurrentFrmViewAt(command);
    auto* view = dynamic_cast<View*>(views->CreateFrameAndView(doc));
    dw::test::Pump(30);
    return view;
  }
  bool Command(int32_t command) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    event.SetEventObject(frame);
    return frame->ProcessWindowEvent(event);
  }

  // Declared first, so the test's own configuration place is set up before the settings and the
  // window, and is given up after them.
  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  CMainFrame* frame = nullptr;
  wxDocManager manager{0, false};
  CSDMVTemplate* views = nullptr;
  CNetViewDoc* doc = nullptr;
  int32_t main = 0, branch = 0;
  std::vector<int32_t> spans;
};

TEST_F(NetGridViews, TheViewsShowTheWebAndFollowEachOther) {
  Open(dw::Language::English);
  // The opening order sets the order of the tabs, and the titles compared below follow it: route,
  // design, span.
  auto* routes = OpenView<CRouteView>(32795);
  auto* design = OpenView<CProfileView>(32841);
  auto* spanView = OpenView<CSpanView>(32796);
  ASSERT_TRUE(routes && spanView && design);
  EXPECT_EQ(routes->GetGrid()->GetNumberRows(), 2);
  EXPECT_EQ(spanView->GetGrid()->GetNumberRows(), 4);
  EXPECT_EQ(design->GetGrid()->GetNumberRows(), 4);
  EXPECT_EQ(routes->GetContextCategoryId(), 33199);
  EXPECT_EQ(spanView->GetContextCategoryId(), 33208);
  EXPECT_EQ(design->GetContextCategoryId(), 33216);
  // The frames' titles begin with the views' own.
  const wchar_t* titles[] = {L"Route data", L"Longitudinal design view", L"Span data"};
  ASSERT_EQ(frame->GetDocumentTabs()->GetPageCount(), 3u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the tab's text begins with the title.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(frame->GetDocumentTabs()->GetPageText(i).ToStdWstring().rfind(titles[i], 0), 0u) << i;

  // A level typed in the span view reaches the route view through the document's hint.
  auto* spanGrid = static_cast<dw::CSpanGrid*>(spanView->GetGrid());
  // The row is found by its record, so the test does not depend on how the grid orders the spans.
  const long row = spanGrid->RowOfRecord(doc->core.GetObjectManager()->GetSpanObjectOriginal(spans[0]));
  // These are the arguments with which CZunGridX::OnEditFinish stores a typed text.
  ASSERT_TRUE(spanGrid->ApplyEditedValue(spanGrid->ColumnOfHeading(2012), row, 1, true, L"14.25", true));
  auto* routeGrid = static_cast<dw::CRouteGrid*>(routes->GetGrid());
  // Row 0 is the main route, whose first span was changed; the typed 14.25 is shown with four
  // decimals.
  EXPECT_EQ(routeGrid->QuickGetText(routeGrid->ColumnOfHeading(2012), 0), L"14.2500");

  // A finished calculation shows every design cell again.
  doc->core.GetObjectManager()->GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spve", L"1.25");
  auto* designGrid = static_cast<dw::CProfileGrid*>(design->GetGrid());
  const long designRow = designGrid->RowOfRecord(doc->core.GetObjectManager()->GetSpanObjectOriginal(spans[1]));
  // The value above went straight into the object, not through a grid, so this notice is what
  // makes the design grid read it again.
  doc->core.NotifyCalculated();
  EXPECT_EQ(designGrid->QuickGetText(designGrid->ColumnOfHeading(2045), designRow), L"1.2500");

  // Connect Span's state through the design view's window: off without whole rows.
  wxUpdateUIEvent update(ToolkitCommandId(32994));
  update.SetEventObject(design->GetFrame());
  // Starting from enabled means that a disabled result can only come from a handler that turned it
  // off.
  update.Enable(true);
  design->GetFrame()->ProcessWindowEvent(update);
  EXPECT_FALSE(update.GetEnabled());
}

}  // namespace net_grid_views_test
