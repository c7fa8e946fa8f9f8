// The property pane over the program's document: a value a span grid stores (a span's length)
// is what the pane shows for that span once the edit is over, without another click in the
// explorer; a refused value leaves the pane as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "app/document/doc_network.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/span_grid.h"
#include "app/gridviews/net_grid_views.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/panes/property_sets.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;

constexpr int32_t kSpanKind = 2;       // the explorer's kind of a span
constexpr int kSpanLengthHeading = 2016;

class PropertyPaneFollow : public ProgramWindowTest<CHxDocManager> {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterNetworkGridViews();
    m_template->AddFrmView(32796, new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CSpanView)));
    dw::test::Pump(50);
  }
  void TearDown() override {
    if (CHxDocument* doc = GetProjectDocument()) doc->Modify(false);
    ProgramWindowTest::TearDown();
    CObjectManager().ReSetDefManager(new CObDefManager);
  }
  // Web W with route 1 of spans 10 and 20, saved and opened as the program does.
  CHxDocument* OpenProject() {
    CObjectManager store;
    dw::doc::test::BuildTwoWebProject(store, 16, 11);
    dw::doc::test::CNetworkBuilder net(store);
    const int32_t built = net.Web(L"W");
    net.Route(built, L"1", {10, 20});
    const fs::path file = m_folder / "pane.hxx";
    std::wstring error;
    EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error));
    auto* doc = dynamic_cast<CHxDocument*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
    if (doc == nullptr) return nullptr;
    doc->Modify(false);
    doc->Core().Network().FindWebIdByName(L"W", web, 0);
    doc->Core().Network().FindRouteIdByRoutenum(web, L"1", route, 0);
    dw::test::Pump(50);
    return doc;
  }
  // The value the pane shows beside the label (empty when no property has it).
  std::wstring Shown(const std::wstring& label) const {
    wxPropertyGrid* grid = m_frame->GetPropertiesPane()->GetGrid();
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it)
      if ((*it)->GetLabel().ToStdWstring() == label) return (*it)->GetValueAsString().ToStdWstring();
    return {};
  }

  int32_t web = 0, route = 0;
};

TEST_F(PropertyPaneFollow, ALengthTheSpanGridStoresIsWhatThePaneShows) {
  CHxDocument* doc = OpenProject();
  ASSERT_NE(doc, nullptr);
  doc->Core().SetCurWebId(web);
  m_template->SetCurrentFrmViewAt(32796);
  auto* view = dynamic_cast<CSpanView*>(m_template->CreateFrameAndView(doc));
  ASSERT_NE(view, nullptr);
  dw::test::Pump(30);
  auto* grid = dynamic_cast<dw::CSpanGrid*>(view->GetGrid());
  ASSERT_NE(grid, nullptr);

  CObjectManager& store = *doc->Core().GetObjectManager();
  dw::IdList spans;
  store.GetSpanIdList(route, spans);
  ASSERT_FALSE(spans.empty());
  CSpan* span = store.GetSpanObjectOriginal(spans.front());
  ASSERT_NE(span, nullptr);
  const double before = span->GetSubAttributeDouble(L"splength", 0);
  std::vector<std::wstring> values;
  const std::wstring label = CHxSpan(span).GetTransformedSubAttribute(L"splength", values).name;
  ASSERT_FALSE(label.empty());

  // The pane shows the span, as the explorer's Property command leaves it.
  CPropertiesPane* pane = m_frame->GetPropertiesPane();
  pane->SetSelection(kSpanKind, span->GetObjectId(), static_cast<uint32_t>(route));
  pane->RefreshProperties();
  ASSERT_EQ(Shown(label), dw::panes::PropertyNumberText(std::to_wstring(before)));

  const long row = grid->RowOfRecord(span);
  const int col = grid->ColumnOfHeading(kSpanLengthHeading);
  ASSERT_GE(row, 0);
  ASSERT_GE(col, 0);
  const double typed = before + 2.5;
  ASSERT_TRUE(grid->ApplyEditedValue(col, row, 1, true, std::to_wstring(typed), true));
  dw::test::Pump(30);
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"splength", 0), typed);
  EXPECT_EQ(Shown(label), dw::panes::PropertyNumberText(std::to_wstring(typed)))
      << "the pane kept the length it showed before the grid stored the new one";
  // The rest of the span's set is still there.
  EXPECT_FALSE(Shown(L"Slope distance").empty());

  // A refused length changes nothing, in the record or in the pane.
  EXPECT_FALSE(grid->ApplyEditedValue(col, row, 1, true, L"-4", true));
  dw::test::Pump(30);
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"splength", 0), typed);
  EXPECT_EQ(Shown(label), dw::panes::PropertyNumberText(std::to_wstring(typed)));
}

}  // namespace
