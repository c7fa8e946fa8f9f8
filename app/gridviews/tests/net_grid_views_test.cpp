// The route, span and design views in the main window over a project document: their titles
// in both languages, their grids filled from the document's current web, a document hint
// reaching the other views' grids, span commands reaching the design grid through the main
// window (Divide Span with its distance dialog), the break-point text on menus and the ribbon,
// copied rows as an outside program reads them, the message line's jump to a span, and
// screenshots that cut no label.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/document/doc_calc.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/profile_grid.h"
#include "app/grids/route_grid.h"
#include "app/grids/span_grid.h"
#include "widgets/tests/clipped_controls.h"
#include "app/gridviews/divide_span_dialog.h"
#include "app/gridviews/net_grid_views.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/frame_document.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"
#include "widgets/tests/ribbon_bars.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace net_grid_views_test {

using dw::doc::test::CNetworkBuilder;

// A scripted stand-in for the underground-facility view: it notes each span whose break marks
// it is asked to renew, with the span's flag at that moment.
class CFakeFacilityView : public CRouteView, public dw::IFacilityBreakMarks {
  wxDECLARE_DYNAMIC_CLASS(CFakeFacilityView);

 public:
  void UpdateBreakPointMark(const CSpan& span) override {
    marks.emplace_back(static_cast<int32_t>(span.GetObjectId()), span.GetSubAttributeInt(L"breakflg", 0));
  }
  std::vector<std::pair<int32_t, int>> marks;
};
wxIMPLEMENT_DYNAMIC_CLASS(CFakeFacilityView, CRouteView);

class NetGridViews : public DataViewWindows {
 protected:
  void Open(dw::Language language) {
    RegisterNetworkGridViews();
    OpenWindows(language, wxSize(1100, 700), 32795, CLASSINFO(CRouteView), L"Software\\DrainWright\\Tests\\NetViews");
    if (HasFatalFailure()) return;
    AddView(32796, CLASSINFO(CSpanView));
    AddView(32841, CLASSINFO(CProfileView));
    AddView(kFacilityViewCommand, CLASSINFO(CFakeFacilityView));
    CNetworkBuilder net(*doc->core.GetObjectManager());
    net.Project();
    if (engineReady) {
      // A web the editing engine can divide: three 10 m spans with levels and a pipe.
      main = dw::doc::test::EngineReadyRoute(*doc->core.GetObjectManager(), spans);
      doc->web = static_cast<int32_t>(doc->core.GetObjectManager()->GetRouteObjectOriginal(main)->GetWebId());
    } else {
      doc->web = net.Web(L"W");
      main = net.Route(doc->web, L"1", {10, 20, 30});
      branch = net.Route(doc->web, L"2", {15}, main, L"1");
      spans = net.Spans(main);
    }
    doc->core.SetCurWebId(doc->web);
    dw::test::Pump(50);
  }
  void Close() {
    CloseWindows();
    spans.clear();
  }
  CSpan* SpanRecord(int32_t id) { return doc->core.GetObjectManager()->GetSpanObjectOriginal(id); }
  // The command's state as the main window's element of this kind asks it.
  wxUpdateUIEvent Update(int32_t command, wxObject* element) {
    wxUpdateUIEvent update(ToolkitCommandId(command));
    update.SetEventObject(element);
    frame->ProcessWindowEvent(update);
    return update;
  }
  wxRibbonButtonBar* RibbonBarWith(int32_t command) {
    return RibbonButtonBarWith(frame->GetRibbonBar(), ToolkitCommandId(command));
  }
  void Activate(wxView* view) {
    wxAuiNotebook* tabs = frame->GetDocumentTabs();
    const int page = tabs->GetPageIndex(view->GetFrame());
    ASSERT_GE(page, 0);
    tabs->SetSelection(static_cast<size_t>(page));
    dw::test::Pump(30);
  }

  int32_t main = 0, branch = 0;
  std::vector<int32_t> spans;
  bool engineReady = false;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(NetGridViews, TheViewsShowTheWebAndFollowEachOther) {
  Open(dw::Language::English);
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
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(frame->GetDocumentTabs()->GetPageText(i).ToStdWstring().rfind(titles[i], 0), 0u) << i;

  // A level typed in the span view reaches the route view through the document's hint.
  auto* spanGrid = static_cast<dw::CSpanGrid*>(spanView->GetGrid());
  const long row = spanGrid->RowOfRecord(doc->core.GetObjectManager()->GetSpanObjectOriginal(spans[0]));
  ASSERT_TRUE(spanGrid->ApplyEditedValue(spanGrid->ColumnOfHeading(2012), row, 1, true, L"14.25", true));
  auto* routeGrid = static_cast<dw::CRouteGrid*>(routes->GetGrid());
  EXPECT_EQ(routeGrid->QuickGetText(routeGrid->ColumnOfHeading(2012), 0), L"14.2500");

  // A finished calculation shows every design cell again.
  doc->core.GetObjectManager()->GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spve", L"1.25");
  auto* designGrid = static_cast<dw::CProfileGrid*>(design->GetGrid());
  const long designRow = designGrid->RowOfRecord(doc->core.GetObjectManager()->GetSpanObjectOriginal(spans[1]));
  doc->core.Calc().NotifyCalculated();
  EXPECT_EQ(designGrid->QuickGetText(designGrid->ColumnOfHeading(2045), designRow), L"1.2500");

  // Connect Span's state through the design view's window: off without whole rows.
  wxUpdateUIEvent update(ToolkitCommandId(32994));
  update.SetEventObject(design->GetFrame());
  update.Enable(true);
  design->GetFrame()->ProcessWindowEvent(update);
  EXPECT_FALSE(update.GetEnabled());
}

// The main window's document as the message pane sees it: the views' document core behind the
// store and the current web and route.
class CJumpFrameDocument : public dw::shell::CFrameDocumentStandIn {
 public:
  CJumpFrameDocument(CObjectManager& store, dw::doc::CHxDoc& core) : CFrameDocumentStandIn(store), m_core(core) {}
  dw::doc::CHxDoc* GetCore() override { return &m_core; }

 private:
  dw::doc::CHxDoc& m_core;
};

// A double click on a message line "[id] ..." naming a span: without a design view of the span's
// web the document keeps the span and the view that 32841 opens starts on its row; with one open
// behind another tab, the span's row is selected there and the view comes forward.
TEST_F(NetGridViews, AJumpFromAMessageLineShowsTheSpanInTheDesignView) {
  Open(dw::Language::English);
  CJumpFrameDocument current(Store(), doc->core);
  dw::shell::SetCurrentFrameDocument(&current);
  // The program answers 32841 by opening the design view.
  int asked = 0;
  frame->Bind(
      wxEVT_MENU,
      [this, &asked](wxCommandEvent&) {
        ++asked;
        OpenView<CProfileView>(32841);
      },
      ToolkitCommandId(32841));
  COutputWnd* pane = frame->GetMessagePane();
  const auto jump = [&](int32_t span) {
    pane->Append(L"[" + std::to_wstring(span) + L"] The gradient is below the minimum.");
    pane->GetList()->SetSelection(static_cast<int>(pane->GetList()->GetCount()) - 1);
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, pane->GetList()->GetId());
    click.SetEventObject(pane->GetList());
    click.SetInt(pane->GetList()->GetSelection());
    pane->GetList()->GetEventHandler()->ProcessEvent(click);
    dw::test::Pump(60);
  };
  jump(spans[2]);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(current.GetCurrentWebId(), doc->web);
  EXPECT_EQ(current.GetCurrentRouteId(), main);
  CChildFrame* child = frame->FindChildFrameForCommand(32841, 0);
  ASSERT_NE(child, nullptr);
  auto* design = dynamic_cast<CProfileView*>(child->GetActiveView());
  ASSERT_NE(design, nullptr);
  auto* grid = static_cast<dw::CProfileGrid*>(design->GetGrid());
  EXPECT_EQ(grid->GetCurrentRow(), grid->RowOfRecord(SpanRecord(spans[2])));
  EXPECT_EQ(doc->core.TakePendingSpanId(), 0);  // the view took it

  auto* routes = OpenView<CRouteView>(32795);
  ASSERT_NE(routes, nullptr);
  wxAuiNotebook* tabs = frame->GetDocumentTabs();
  ASSERT_EQ(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())), routes->GetFrame());
  jump(spans[0]);
  EXPECT_EQ(asked, 1);  // no second view
  EXPECT_EQ(grid->GetCurrentRow(), grid->RowOfRecord(SpanRecord(spans[0])));
  EXPECT_EQ(tabs->GetPage(static_cast<size_t>(tabs->GetSelection())), child);
  EXPECT_EQ(doc->core.TakePendingSpanId(), 0);
  // A line that names no stored span does nothing.
  jump(987654);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(grid->GetCurrentRow(), grid->RowOfRecord(SpanRecord(spans[0])));
  dw::shell::SetCurrentFrameDocument(nullptr);
}

TEST_F(NetGridViews, BreakPointTextsFlipOnTheMenuAndTheRibbonAndCopiedRowsReachXclip) {
  Open(dw::Language::English);
  auto* routes = OpenView<CRouteView>(32795);
  auto* design = OpenView<CProfileView>(32841);
  ASSERT_TRUE(routes && design);
  Activate(design);
  design->GetGrid()->GotoRow(0);
  wxMenu menu;
  menu.Append(ToolkitCommandId(32864), L"Brea&k Point\tF9");
  wxRibbonButtonBar* ribbon = RibbonBarWith(33183);
  ASSERT_NE(ribbon, nullptr);
  const auto texts = [&]() {
    const wxUpdateUIEvent fromMenu = Update(32864, &menu);
    Update(33183, ribbon);
    EXPECT_TRUE(fromMenu.GetEnabled());
    return std::make_pair(fromMenu.GetText().ToStdWstring(), frame->GetRibbonButtonText(ribbon, 33183));
  };
  EXPECT_EQ(texts(), std::make_pair(std::wstring(L"Set Break point(&K)\tF9"), std::wstring(L"Set break point")));
  ASSERT_TRUE(Command(32864));
  EXPECT_EQ(SpanRecord(spans[0])->GetSubAttributeInt(L"breakflg", 0), 1);
  EXPECT_EQ(texts(), std::make_pair(std::wstring(L"Clear Break point(&K)\tF9"), std::wstring(L"Clear break point")));
  dw::test::Pump(30);  // the ribbon laid out again with the new text

  // Whole rows copied in the route and design views: an outside program reads the id block
  // (the count word counts itself, then the ids, the document's tag and the rows' kind).
  const auto copyRows = [&](wxView* view, std::vector<long> rows) {
    dw::CHxGrid* grid = static_cast<CHxGridView*>(view)->GetGrid();
    grid->ClearSelections();
    for (const long r : rows) grid->SelectRange(0, r, grid->GetNumberCols() - 1, r);
    grid->SetHighlightRow(true);
    ASSERT_TRUE(grid->RouteCommand(dw::kHxCmdEditCopy, nullptr));
  };
  const auto word = [](uint32_t value) { return dw::FormatW(L"%02x%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24); };
  const auto outside = [](const char* target) {
    std::string out = dw::test::OutsideCommandOutput(std::string("timeout 10 xclip -selection clipboard -t ") + target +
                                                     " -o | xxd -p | tr -d '\\n'");
    return std::wstring(out.begin(), out.end());
  };
  auto* routeGrid = static_cast<dw::CRouteGrid*>(routes->GetGrid());
  const long mainRow = routeGrid->RowOfRecord(doc->core.GetObjectManager()->GetRouteObjectOriginal(main));
  copyRows(routes, {mainRow, 1 - mainRow});
  EXPECT_EQ(outside("route"), word(3) + word(static_cast<uint32_t>(main)) + word(static_cast<uint32_t>(branch)) +
                                  word(0x4E38) + word(3));
  auto* designGrid = static_cast<dw::CProfileGrid*>(design->GetGrid());
  copyRows(design, {designGrid->RowOfRecord(SpanRecord(spans[2])), designGrid->RowOfRecord(SpanRecord(spans[0]))});
  EXPECT_EQ(outside("span"), word(3) + word(static_cast<uint32_t>(spans[2])) + word(static_cast<uint32_t>(spans[0])) +
                                 word(0x4E38) + word(2));
}

// A break point set or cleared in the design view renews the marks of the open
// underground-facility view of the web, once per toggle with the flag as stored; with no such
// view open the toggle only flips the flag.
TEST_F(NetGridViews, BreakPointRenewsTheMarksOfTheOpenFacilityView) {
  Open(dw::Language::English);
  auto* design = OpenView<CProfileView>(32841);
  ASSERT_NE(design, nullptr);
  Activate(design);
  auto* grid = static_cast<dw::CProfileGrid*>(design->GetGrid());
  grid->GotoRow(grid->RowOfRecord(SpanRecord(spans[1])));
  ASSERT_TRUE(Command(32864));
  EXPECT_EQ(SpanRecord(spans[1])->GetSubAttributeInt(L"breakflg", 0), 1);

  auto* facilities = OpenView<CFakeFacilityView>(kFacilityViewCommand);
  ASSERT_NE(facilities, nullptr);
  Activate(design);
  ASSERT_TRUE(Command(32864));
  grid->GotoRow(grid->RowOfRecord(SpanRecord(spans[2])));
  ASSERT_TRUE(Command(33183));
  using Marks = std::vector<std::pair<int32_t, int>>;
  EXPECT_EQ(facilities->marks, (Marks{{spans[1], 0}, {spans[2], 1}}));
}

TEST_F(NetGridViews, DivideSpanAsksTheDistanceInItsDialogAndRefusesOneOutOfRange) {
  engineReady = true;
  Open(dw::Language::English);
  auto* design = OpenView<CProfileView>(32841);
  ASSERT_NE(design, nullptr);
  Activate(design);
  auto* grid = static_cast<dw::CProfileGrid*>(design->GetGrid());
  ASSERT_EQ(grid->GetNumberRows(), 3);
  grid->GotoRow(grid->RowOfRecord(SpanRecord(spans[1])));
  std::wstring proposed, length;
  bool stayedOpen = false;
  dw::test::ModalDriver<CDlgEditDivideSpan> driver([&](CDlgEditDivideSpan* dialog) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgEditDivideSpan::IDC_DISTANCE));
    proposed = edit->GetValue().ToStdWstring();
    length = dialog->FindWindow(CDlgEditDivideSpan::IDC_LENGTH)->GetLabel().ToStdWstring();
    dw::test::SetText(edit, L"10");
    dw::test::ClickId(dialog, wxID_OK);
    stayedOpen = dialog->IsModal();
    dw::test::SetText(edit, L"4");
    dw::test::ClickId(dialog, wxID_OK);
  });
  ASSERT_TRUE(Command(32993));
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(proposed, L"5");
  EXPECT_EQ(length, L"The length of this span is 10.0000 m.");
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Enter a number between 0.0001 and 9.9999.");
  ASSERT_EQ(grid->GetNumberRows(), 4);
  const long row = grid->RowOfRecord(SpanRecord(spans[1]));
  EXPECT_EQ(grid->QuickGetText(grid->ColumnOfHeading(2016), row), L"4.0000");
  EXPECT_EQ(grid->QuickGetText(grid->ColumnOfHeading(2016), row + 1), L"6.0000");
  EXPECT_TRUE(doc->core.IsModified());
}

TEST_F(NetGridViews, ScreenshotsInBothLanguagesCutNoLabelOrHeading) {
  for (const auto& [language, suffix] : {std::make_pair(dw::Language::Japanese, "ja"), std::make_pair(dw::Language::English, "en")}) {
    SCOPED_TRACE(suffix);
    Open(language);
    std::vector<std::pair<wxView*, std::string>> shown = {{OpenView<CRouteView>(32795), "route_view"},
                                                          {OpenView<CSpanView>(32796), "span_view"},
                                                          {OpenView<CProfileView>(32841), "design_view"}};
    for (const auto& [view, name] : shown) {
      ASSERT_NE(view, nullptr) << name;
      Activate(view);
      EXPECT_FALSE(dw::test::SaveScreenshot(frame, name + "_" + suffix).empty()) << name;
      EXPECT_EQ(ClippedControls(view->GetFrame()), std::vector<std::wstring>{}) << name;
      EXPECT_EQ(CutHeadings(*static_cast<CHxGridView*>(view)->GetGrid()), std::vector<std::wstring>{}) << name;
    }
    auto* dialog = new CDlgEditDivideSpan(30, 4, frame);
    dialog->Show();
    dw::test::Pump(50);
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, std::string("split_distance_") + suffix).empty());
    EXPECT_EQ(ClippedControls(dialog), std::vector<std::wstring>{});
    dialog->Destroy();
    Close();
  }
}

}  // namespace net_grid_views_test
