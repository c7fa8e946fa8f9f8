// The manhole and outflow views in the main window over a project document: the data-entry
// commands open each once per web, the views' titles and grids, their commands through the
// main window, the area-set dialog through its port, the manhole view closing with the web's
// last span, and pictures of the manhole view and the two outflow sheets in both languages.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/node_edit_ports.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/node_grid.h"
#include "app/grids/outq_grid.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/gridviews/data_entry_frames.h"
#include "app/gridviews/net_grid_views.h"
#include "app/gridviews/node_views.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "entities/network/hx_span.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDataViewTestDoc, wxDocument);

namespace node_views_test {

using dw::doc::test::CNetworkBuilder;

class RecordingAreaSets : public dw::IAreaSetDialog {
 public:
  std::vector<int32_t> outflows;
  bool EditAreaSets(dw::doc::CHxDoc&, int32_t outflowId, int32_t, int32_t,
                    std::vector<std::unique_ptr<CHxOutareaset>>&) override {
    outflows.push_back(outflowId);
    return false;
  }
};

class RecordingReductions : public dw::doc::INodeEditDialogs {
 public:
  std::vector<int32_t> outflowSpans;
  std::vector<int32_t> endPointNodes;
  bool EndPointManhole(dw::doc::CHxDoc&, dw::doc::CEndPointData& data) override {
    endPointNodes.push_back(data.node.id());
    return false;
  }
  bool PipeLengthReduction(dw::doc::CHxDoc&, dw::doc::CReductionData& data) override {
    outflowSpans.push_back(data.outflow.id());
    return false;
  }
};

class NodeDataViews : public DataViewWindows {
 protected:
  void SetUp() override {
    RegisterNetworkGridViews();
    RegisterNodeDataViews();
    SetOutflowAreaSetDialog(&areaSets);
    OpenWindows(dw::Language::English, wxSize(1200, 700), 32795, CLASSINFO(CRouteView),
                L"Software\\DrainWright\\Tests\\DataViews");
    if (HasFatalFailure()) return;
    AddView(32797, CLASSINFO(CNodeView));
    AddView(32799, CLASSINFO(COutqView));
    doc->core.Network().SetNodeEditDialogs(&reductions);
    CNetworkBuilder net(*doc->core.GetObjectManager());
    net.Project();
    doc->web = net.Web(L"W");
    main = net.Route(doc->web, L"1", {10, 20, 30});
    branch = net.Route(doc->web, L"2", {15}, main, L"1");
    spans = net.Spans(main);
    spans.push_back(net.Spans(branch)[0]);
    CObjectManager& store = *doc->core.GetObjectManager();
    CAreaOutq* areaRecord = dw::doc::test::Add<CAreaOutq>(store, net.Next(), static_cast<uint32_t>(main));
    area = static_cast<int32_t>(areaRecord->GetObjectId());
    areaRecord->WriteSubAttributeInt(L"aospannum", 2);
    areaRecord->WriteSubAttribute(L"aoouttext", L"A-1");
    dw::doc::test::Add<COutareaset>(store, net.Next(), static_cast<uint32_t>(area));
    COutq* fixed = dw::doc::test::Add<COutq>(store, net.Next(), static_cast<uint32_t>(branch));
    fixed->WriteSubAttributeInt(L"oqspannum", 1);
    fixed->WriteSubAttribute(L"oqouttext", L"F-1");
    doc->core.SetCurWebId(doc->web);
    dw::test::Pump(50);
  }
  void TearDown() override {
    SetOutflowAreaSetDialog(nullptr);
    CloseWindows();
  }
  // A data-entry command as the application runs it.
  void Run(int32_t command) {
    CDataEntryFrames frames(views, frame, nullptr);
    dw::OnDataEntryCommand(command, frames);
    dw::test::Pump(30);
  }
  template <class View>
  View* ActiveView() {
    wxAuiNotebook* tabs = frame->GetDocumentTabs();
    const int page = tabs->GetSelection();
    auto* child = page == wxNOT_FOUND ? nullptr : dynamic_cast<CChildFrame*>(tabs->GetPage(static_cast<size_t>(page)));
    return child ? dynamic_cast<View*>(child->GetActiveView()) : nullptr;
  }
  bool UpdateEnabled(wxView* view, int32_t command) {
    wxUpdateUIEvent update(ToolkitCommandId(command));
    update.SetEventObject(view->GetFrame());
    update.Enable(true);
    view->GetFrame()->ProcessWindowEvent(update);
    return update.GetEnabled();
  }
  void Command(wxView* view, int32_t command) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    event.SetEventObject(view->GetFrame());
    view->GetFrame()->ProcessWindowEvent(event);
  }
  std::wstring TabText(size_t page) { return frame->GetDocumentTabs()->GetPageText(page).ToStdWstring(); }

  RecordingAreaSets areaSets;
  RecordingReductions reductions;
  int32_t main = 0, branch = 0, area = 0;
  std::vector<int32_t> spans;
};

TEST_F(NodeDataViews, EachCommandOpensItsViewOncePerWebAndReachesItsGrid) {
  Run(32797);
  auto* nodes = ActiveView<CNodeView>();
  ASSERT_NE(nodes, nullptr);
  Run(32799);
  auto* outflows = ActiveView<COutqView>();
  ASSERT_NE(outflows, nullptr);
  // The second Manhole command brings the first tab forward instead of opening another.
  Run(32797);
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 2u);
  EXPECT_EQ(ActiveView<CNodeView>(), nodes);
  EXPECT_EQ(TabText(0).rfind(L"Manhole data", 0), 0u) << TabText(0);
  EXPECT_EQ(TabText(1).rfind(L"Outflow data", 0), 0u) << TabText(1);
  EXPECT_EQ(nodes->GetContextCategoryId(), 33209);
  EXPECT_EQ(outflows->GetContextCategoryId(), 33211);
  EXPECT_EQ(outflows->GetGridSettingsId(0), 3237);
  EXPECT_EQ(outflows->GetGridSettingsId(1), 2607);

  // One row per span; the outflow sheets each hold their outflow.
  dw::CNodeGrid* nodeGrid = nodes->NodeGrid();
  ASSERT_EQ(nodeGrid->GetNumberRows(), 4);
  dw::COutqGrid* outqGrid = outflows->OutqGrid();
  EXPECT_EQ(outqGrid->GetNumberSheets(), 2);
  outqGrid->SetCurrentTab(0);
  EXPECT_EQ(outqGrid->QuickGetText(outqGrid->FindColumn(0, dw::IDS_DG_LEADER), 0), L"A-1");

  // Select Manhole Code only over code cells; the reduction command opens its dialog on the
  // current row's manhole.
  const int glCol = nodeGrid->FindColumn(dw::IDS_DG_EXISTING_GL), codeCol = nodeGrid->FindColumn(dw::IDS_DG_MANHOLE_CODE);
  nodeGrid->GotoCell(codeCol, 1);
  nodeGrid->SelectRange(codeCol, 0, glCol, 1);
  EXPECT_FALSE(UpdateEnabled(nodes, dw::CNodeGrid::kSelectManholeCode));
  nodeGrid->ClearSelections();
  nodeGrid->SelectRange(codeCol, 0, codeCol, 1);
  EXPECT_TRUE(UpdateEnabled(nodes, dw::CNodeGrid::kSelectManholeCode));
  ASSERT_NE(nodeGrid->GetRowSpan(1), nullptr);
  Command(nodes, dw::CNodeGrid::kReductionCommand);
  EXPECT_EQ(reductions.outflowSpans, std::vector<int32_t>{static_cast<int32_t>(nodeGrid->GetRowSpan(1)->GetObjectId())});

  // The coefficient-set button of a regional outflow opens the area-set dialog.
  outqGrid->SetCurrentTab(0);
  outqGrid->OnCellTypeNotify(0, outqGrid->FindColumn(0, 2096), 0, dw::COutqGrid::kButtonClicked, 0);
  EXPECT_EQ(areaSets.outflows, std::vector<int32_t>{area});
  // Auto-generate Strings is the view's command on the fixed sheet too.
  outqGrid->SetCurrentTab(1);
  outqGrid->GotoCell(outqGrid->FindColumn(1, dw::IDS_DG_LEADER), 0);
  EXPECT_TRUE(UpdateEnabled(outflows, dw::COutqGrid::kAutoGenerateStrings));

  // A span the document deletes leaves the manhole view; the last one closes it once the
  // hint is over.
  for (const int32_t id : spans) {
    CHxSpan span(doc->core.GetObjectManager()->GetSpanObjectOriginal(id));
    doc->core.BroadcastHint(nullptr, dw::doc::kHintDeleting | dw::doc::kHintSpan, &span);
  }
  dw::test::Pump(50);
  ASSERT_EQ(frame->GetDocumentTabs()->GetPageCount(), 1u);
  EXPECT_NE(ActiveView<COutqView>(), nullptr);
}

TEST_F(NodeDataViews, PicturesInBothLanguagesCutNoHeading) {
  for (const auto& [suffix, language] : {std::pair{"en", dw::Language::English}, std::pair{"ja", dw::Language::Japanese}}) {
    dw::SetUiLanguage(language);
    const std::string lang(suffix);
    Run(32797);
    auto* nodes = ActiveView<CNodeView>();
    ASSERT_NE(nodes, nullptr) << lang;
    EXPECT_EQ(nodes->NodeGrid()->GetNumberCols(), 13) << lang;
    EXPECT_EQ(std::vector<std::wstring>(), CutHeadings(*nodes->NodeGrid())) << lang;
    EXPECT_FALSE(dw::test::SaveScreenshot(nodes->GetFrame(), "manhole_view_" + lang, false).empty());
    Run(32799);
    auto* outflows = ActiveView<COutqView>();
    ASSERT_NE(outflows, nullptr) << lang;
    for (const int sheet : {0, 1}) {
      outflows->OutqGrid()->SetCurrentTab(sheet);
      dw::test::Pump(50);
      EXPECT_EQ(outflows->OutqGrid()->GetNumberCols(), sheet == 0 ? 9 : 8) << lang << sheet;
      EXPECT_EQ(std::vector<std::wstring>(), CutHeadings(*outflows->OutqGrid())) << lang << sheet;
      const std::string name = std::string(sheet == 0 ? "outflow_view_regional_" : "outflow_view_fixed_") + lang;
      EXPECT_FALSE(dw::test::SaveScreenshot(outflows->GetFrame(), name, false).empty());
    }
    frame->GetDocumentTabs()->DeleteAllPages();
    dw::test::Pump(30);
  }
}

// End Point Manhole as the application binds it: enabled on a web with spans, and the command
// opens the dialog of the current web's flow-end manhole through the document's port.
TEST_F(NodeDataViews, EndPointManholeIsBoundOnTheApplication) {
  wxEvtHandler application;
  dw::DataEntryState tree;
  DataEntryBinding binding;
  binding.views = [this]() { return views; };
  binding.frame = [this]() { return frame; };
  binding.state = [&tree]() { return tree; };
  BindDataEntryCommands(application, binding);
  const auto enabled = [&]() {
    wxUpdateUIEvent update(ToolkitCommandId(kEndPointManholeCommand));
    update.Enable(true);
    application.ProcessEvent(update);
    return update.GetEnabled();
  };
  tree.webSelected = true;
  EXPECT_FALSE(enabled());  // no spans
  tree.webHasSpans = true;
  EXPECT_TRUE(enabled());

  wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(kEndPointManholeCommand));
  EXPECT_TRUE(application.ProcessEvent(command));
  CObjectManager& store = *doc->core.GetObjectManager();
  EXPECT_EQ(std::vector<int32_t>{static_cast<int32_t>(store.GetSpanObjectOriginal(spans[2])->GetLowerNodeId())},
            reductions.endPointNodes);
  EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 0u);  // a dialog, no view
}

}  // namespace node_views_test
