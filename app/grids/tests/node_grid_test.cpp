// The manhole data view's grid over a document: one row per span with its upstream manhole,
// values typed into the store, the fixed flags, the rows that span hints add and remove, the
// inflow counts and the reduction command.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/node_edit_ports.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/node_end_grid.h"
#include "app/grids/node_grid.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_route.h"
#include "base/text/format.h"
#include "entities/network/hx_span.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"
#include "test_support/language_scope.h"

namespace dw::doc::test {
namespace {

class RecordingNodeView : public INodeGridView {
 public:
  int closes = 0;
  std::vector<int32_t> relabelled;
  int32_t currentManhole = 0;
  void CloseFrame() override { ++closes; }
  void NotifyNodeRelabel(const CNode& node) override { relabelled.push_back(static_cast<int32_t>(node.GetObjectId())); }
  int32_t GetCurrentManholeId() const override { return currentManhole; }
};

class NodeGridTest : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_doc->SetCurWebId(m_web);
  }
  // Routes 1 (two spans) and 2 (one span into route 1's top manhole).
  void BuildNetwork() {
    m_main = Net().Route(m_web, L"1", {10, 20});
    m_side = Net().Route(m_web, L"2", {5}, m_main, L"1");
  }
  void Open() {
    m_grid = std::make_unique<CNodeGrid>(*m_doc, m_web);
    m_grid->SetView(&m_view);
    m_grid->AttachView(&m_fakeView);
  }
  int Col(int heading) { return m_grid->FindColumn(heading); }
  long RowOf(int32_t spanId) {
    for (long r = 0; r < m_grid->GetNumberRows(); ++r)
      if (m_grid->GetRowSpan(r) != nullptr && static_cast<int32_t>(m_grid->GetRowSpan(r)->GetObjectId()) == spanId) return r;
    return -1;
  }
  CHxNode Node(long row) { return CHxNode(m_grid->GetRowNode(row)); }

  dw::test::CEnglishScope m_english;
  dw::CScriptedMessageOutput m_out;
  dw::CMessageOutputScope m_outScope{m_out};
  RecordingNodeView m_view;
  dw::test::FakeUGView m_fakeView;
  std::unique_ptr<CNodeGrid> m_grid;
  int32_t m_web = 0, m_main = 0, m_side = 0;
};

TEST_F(NodeGridTest, RowsFollowTheSpansOfTheWeb) {
  Open();
  ASSERT_EQ(1, m_grid->GetNumberRows());
  EXPECT_FALSE(m_grid->RowHasObject(0));  // the placeholder

  // The first span replaces the placeholder.
  m_main = Net().Route(m_web, L"1", {10});
  CHxSpan first(SpanRecord(Net().Spans(m_main)[0]));
  m_grid->OnObjectHint(kHintAdded | kHintSpan, &first);
  ASSERT_EQ(1, m_grid->GetNumberRows());
  EXPECT_TRUE(m_grid->RowHasObject(0));
  EXPECT_EQ(L"1", m_grid->QuickGetText(Col(IDS_DG_ROUTE_NUMBER), 0));
  EXPECT_EQ(L"Manhole code", m_grid->QuickGetText(Col(IDS_DG_MANHOLE_CODE), -1));

  // A route added with two spans: appended, numbered on.
  const int32_t side = Net().Route(m_web, L"2", {5, 6}, m_main, L"1");
  CHxRoute route(RouteRecord(side));
  m_grid->OnObjectHint(kHintAdded | kHintRoute, &route);
  ASSERT_EQ(3, m_grid->GetNumberRows());
  EXPECT_EQ(L"3", m_grid->QuickGetText(Col(IDS_DG_INPUT_ORDER), 2));
  // Route 1's top manhole now has one inflow pipe.
  EXPECT_EQ(L"1", m_grid->QuickGetText(Col(IDS_DG_INFLOW_PIPES), RowOf(Net().Spans(m_main)[0])));

  // Deleting the route and then the last span closes the view.
  m_grid->OnObjectHint(kHintDeleting | kHintRoute, &route);
  EXPECT_EQ(1, m_grid->GetNumberRows());
  EXPECT_EQ(L"0", m_grid->QuickGetText(Col(IDS_DG_INFLOW_PIPES), 0));
  EXPECT_EQ(0, m_view.closes);
  m_grid->OnObjectHint(kHintDeleting | kHintSpan, &first);
  EXPECT_EQ(1, m_view.closes);
}

TEST_F(NodeGridTest, AManholeStartingSeveralSpansShowsOncePerSpan) {
  BuildNetwork();
  // Route 3 starts at route 1's top manhole as well (a split).
  const int32_t top = static_cast<int32_t>(SpanRecord(Net().Spans(m_main)[0])->GetUpperNodeId());
  const int32_t split = Net().Route(m_web, L"3", {7});
  SpanRecord(Net().Spans(split)[0])->SetUpperNodeId(static_cast<uint32_t>(top));
  m_view.currentManhole = top;
  Open();
  ASSERT_EQ(4, m_grid->GetNumberRows());
  int shown = 0;
  for (long r = 0; r < 4; ++r) shown += m_grid->GetRowObjectId(r) == top ? 1 : 0;
  EXPECT_EQ(2, shown);
  // Input orders are rewritten 1.. at every setup; the cursor starts on the current manhole.
  for (long r = 0; r < 4; ++r) EXPECT_EQ(std::to_wstring(r + 1), m_grid->QuickGetText(Col(IDS_DG_INPUT_ORDER), r));
  EXPECT_EQ(top, m_grid->GetRowObjectId(m_grid->GetCurrentRow()));
}

TEST_F(NodeGridTest, TypedValuesReachTheStore) {
  BuildNetwork();
  Open();
  const long row = RowOf(Net().Spans(m_main)[1]);
  ASSERT_GE(row, 0);
  const int code = Col(IDS_DG_MANHOLE_CODE);

  // A code fixes itself; clearing it keeps the flag.
  EXPECT_TRUE(m_grid->SetCellText(code, row, L"MH1", true));
  EXPECT_EQ(L"MH1", Node(row).GetManholecode());
  EXPECT_EQ(1, Node(row).GetMholefixflg());
  EXPECT_TRUE(m_grid->GetCellFixFlag(row, code));
  EXPECT_EQ(std::vector<int32_t>{static_cast<int32_t>(m_grid->GetRowObjectId(row))}, m_view.relabelled);
  m_grid->SetCellFixFlag(false, row, code);
  EXPECT_TRUE(m_grid->SetCellText(code, row, L"", true));
  EXPECT_EQ(L"", Node(row).GetManholecode());
  EXPECT_EQ(0, Node(row).GetMholefixflg());
  m_grid->SetCellFixFlag(true, row, code);
  EXPECT_TRUE(m_grid->SetCellText(code, row, L"", true));
  EXPECT_EQ(1, Node(row).GetMholefixflg());

  // Depths are fixed when typed.
  EXPECT_TRUE(m_grid->SetCellDouble(Col(IDS_DG_PLANNED_DEPTH), row, 2.5, true));
  EXPECT_DOUBLE_EQ(2.5, Node(row).GetMholedepth());
  EXPECT_EQ(1, Node(row).GetNdfixdepthflg());

  // An Existing GL on a span whose Planned GL is not fixed shows the new Planned GL as well.
  EXPECT_TRUE(m_grid->SetCellDouble(Col(IDS_DG_EXISTING_GL), row, 12.25, true));
  const CHxSpan span(m_grid->GetRowSpan(row));
  EXPECT_DOUBLE_EQ(12.25, span.GetOldgl());
  EXPECT_EQ(L"12.2500", m_grid->QuickGetText(Col(IDS_DG_PLANNED_GL), row));
  EXPECT_TRUE(m_grid->GetCellFixFlag(row, Col(IDS_DG_EXISTING_GL)));

  // A refused value beeps, says 2141 and stores nothing.
  m_out.shownTexts.clear();
  EXPECT_FALSE(m_grid->SetCellListIndex(Col(IDS_DG_CLASS), row, 5, true));
  EXPECT_EQ(0, Node(row).GetNdtype());
  EXPECT_EQ(std::vector<std::wstring>{L"Input value is invalid."}, m_out.shownTexts);
  EXPECT_EQ(1, m_out.beeps);
  EXPECT_TRUE(m_grid->SetCellListIndex(Col(IDS_DG_CLASS), row, 1, true));
  EXPECT_EQ(1, Node(row).GetNdtype());
}

TEST_F(NodeGridTest, HiddenPlannedGlLeavesExistingGlEditing) {
  BuildNetwork();
  auto columns = CNodeGrid::FullColumnTable();
  for (auto& c : columns)
    if (c.headingId == IDS_DG_PLANNED_GL) c.show = 0;
  m_grid = std::make_unique<CNodeGrid>(*m_doc, m_web);
  m_grid->SetVisibleColumns(columns);
  m_grid->AttachView(&m_fakeView);
  EXPECT_EQ(-1, Col(IDS_DG_PLANNED_GL));
  EXPECT_EQ(12, m_grid->GetNumberCols());
  EXPECT_TRUE(m_grid->SetCellDouble(Col(IDS_DG_EXISTING_GL), 0, 3.5, true));
  EXPECT_DOUBLE_EQ(3.5, CHxSpan(m_grid->GetRowSpan(0)).GetNewgl());
}

TEST_F(NodeGridTest, SelectManholeCodeOnlyOverCodeCells) {
  BuildNetwork();
  Open();
  HxCmdState state;
  m_grid->SelectRange(Col(IDS_DG_MANHOLE_CODE), 0, Col(IDS_DG_MANHOLE_CODE), 1);
  m_grid->OnUpdateSelectManholeCode(&state);
  EXPECT_TRUE(state.enabled);
  m_grid->SelectRange(Col(IDS_DG_MANHOLE_CODE), 0, Col(IDS_DG_MANHOLE_NUMBER), 1);
  m_grid->OnUpdateSelectManholeCode(&state);
  EXPECT_FALSE(state.enabled);
}

TEST_F(NodeGridTest, InflowCountOpensTheReductionOfItsManhole) {
  BuildNetwork();
  struct Dialogs : INodeEditDialogs {
    std::vector<int32_t> outflows;
    bool EndPointManhole(CHxDoc&, CEndPointData&) override { return false; }
    bool PipeLengthReduction(CHxDoc&, CReductionData& data) override {
      outflows.push_back(data.outflow.id());
      data.inflows[0].SetSpinminus(0.5);
      return true;
    }
  } dialogs;
  m_doc->Network().SetNodeEditDialogs(&dialogs);
  Open();
  const long row = RowOf(Net().Spans(m_main)[0]);
  const int inflows = Col(IDS_DG_INFLOW_PIPES);
  EXPECT_EQ(L"1", m_grid->QuickGetText(inflows, row));
  m_grid->OnDClicked(inflows, row, false);
  EXPECT_EQ(std::vector<int32_t>{Net().Spans(m_main)[0]}, dialogs.outflows);
  EXPECT_DOUBLE_EQ(0.5, m_doc->Network().GetSpan(Net().Spans(m_side)[0]).GetSpinminus());

  // Route 2 now ends at route 1's second manhole: Refresh counts again.
  const uint32_t second = SpanRecord(Net().Spans(m_main)[1])->GetUpperNodeId();
  SpanRecord(Net().Spans(m_side)[0])->SetLowerNodeId(second);
  m_grid->Refresh();
  EXPECT_EQ(L"0", m_grid->QuickGetText(inflows, row));
  EXPECT_EQ(L"2", m_grid->QuickGetText(inflows, RowOf(Net().Spans(m_main)[1])));
}

// The hints find their rows through an index by record: after rows were sorted, inserted in
// the middle and deleted, a changed or selected manhole still reaches its own row, also when
// the rows moved without the grid being told (a sort called directly).
TEST_F(NodeGridTest, HintsReachTheirRowAfterRowsMoved) {
  BuildNetwork();
  Open();
  ASSERT_EQ(3, m_grid->GetNumberRows());
  CObjectManager* store = m_doc->GetObjectManager();
  const int comment = Col(IDS_DG_COMMENT);
  const int code = Col(IDS_DG_MANHOLE_CODE);
  const auto nodeOf = [&](int32_t span) {
    return store->GetNodeObjectOriginal(static_cast<int32_t>(SpanRecord(span)->GetUpperNodeId()));
  };
  // Writes a comment into the store, sends the changed hint and reads the span's row.
  const auto commentReaches = [&](int32_t span, const std::wstring& text) {
    CHxNode node(nodeOf(span));
    node.SetCommentf(text);
    node.flush();
    m_grid->OnObjectHint(kHintChanged | kHintNode, &node);
    for (long r = 0; r < m_grid->GetNumberRows(); ++r)
      if (r != RowOf(span) && m_grid->QuickGetText(comment, r) == text) return false;
    return m_grid->QuickGetText(comment, RowOf(span)) == text;
  };
  const int32_t a = Net().Spans(m_main)[0], b = Net().Spans(m_main)[1], c = Net().Spans(m_side)[0];
  // Codes that sort the rows backwards; the index is built by the first hint.
  const std::pair<int32_t, const wchar_t*> codes[] = {{a, L"Z"}, {b, L"Y"}, {c, L"X"}};
  for (const auto& [span, text] : codes) {
    CHxNode node(nodeOf(span));
    node.SetManholecode(text);
    node.flush();
    m_grid->OnObjectHint(kHintChanged | kHintNode, &node);
  }
  EXPECT_TRUE(commentReaches(a, L"first"));

  m_grid->OnTH_DClicked(code, -1, false);  // by manhole code
  ASSERT_EQ(L"X", m_grid->QuickGetText(code, 0));
  EXPECT_EQ(0, RowOf(c));
  EXPECT_TRUE(commentReaches(a, L"sorted"));
  EXPECT_TRUE(commentReaches(c, L"sorted too"));

  m_grid->SetSortColumn(code, 2, true);  // descending, the grid not told
  ASSERT_EQ(L"Z", m_grid->QuickGetText(code, 0));
  EXPECT_TRUE(commentReaches(c, L"moved unseen"));
  EXPECT_TRUE(commentReaches(a, L"moved unseen too"));

  // A span inserted behind the first row's span shifts the rows below it.
  const int32_t added = Net().Spans(Net().Route(m_web, L"3", {8}, m_main, L"1"))[0];
  CHxSpan wrapper(SpanRecord(added));
  wrapper.SetXData(reinterpret_cast<uintptr_t>(SpanRecord(a)));
  m_grid->OnObjectHint(kHintAdded | kHintSpan, &wrapper);
  ASSERT_EQ(4, m_grid->GetNumberRows());
  EXPECT_EQ(1, RowOf(added));
  EXPECT_TRUE(commentReaches(b, L"inserted"));
  EXPECT_TRUE(commentReaches(added, L"new row"));

  // The first row goes: the rows below move up.
  CHxSpan gone(SpanRecord(a));
  m_grid->OnObjectHint(kHintDeleting | kHintSpan, &gone);
  ASSERT_EQ(3, m_grid->GetNumberRows());
  EXPECT_EQ(-1, RowOf(a));
  EXPECT_TRUE(commentReaches(c, L"deleted"));
  EXPECT_TRUE(commentReaches(added, L"after delete"));

  // A selected manhole becomes the current row.
  CHxNode selected(nodeOf(c));
  m_grid->OnObjectHint(kHintSelected | kHintNode, &selected);
  EXPECT_EQ(RowOf(c), m_grid->GetCurrentRow());
}

TEST_F(NodeGridTest, SpansAtAManholeKeepTheirEditsUntilOk) {
  BuildNetwork();
  const int32_t inflow = Net().Spans(m_side)[0];
  for (const bool coords : {false, true}) {
    SCOPED_TRACE(coords);
    CNodeEndGrid grid(*m_doc, {m_doc->Network().GetSpan(inflow)}, coords);
    grid.AttachView(&m_fakeView);
    EXPECT_EQ(coords ? 5 : 3, grid.GetNumberCols());
    EXPECT_EQ(coords ? 3 : -1, grid.FindColumn(IDS_DG_SPAN_X));
    ASSERT_EQ(1, grid.GetNumberRows());
    EXPECT_EQ(L"2", grid.QuickGetText(0, 0));
    EXPECT_EQ(L"Decreasing in length [m]", grid.QuickGetText(2, -1));

    // A typed reduction is fixed; F10 unfixes it and the item's text follows.
    EXPECT_TRUE(grid.SetCellDouble(2, 0, 0.35, true));
    EXPECT_DOUBLE_EQ(0.35, grid.GetSpans()[0].GetSpinminus());
    EXPECT_TRUE(grid.GetCellFixFlag(0, 2));
    grid.GotoCell(2, 0);
    HxCmdState state;
    grid.OnUpdateFix(&state);
    EXPECT_TRUE(state.enabled);
    EXPECT_EQ(L"Unfixing Decreasing in length [m]\tF10", state.text);
    grid.OnFix();
    EXPECT_FALSE(grid.GetCellFixFlag(0, 2));
    grid.OnUpdateFix(&state);
    EXPECT_EQ(L"Fixing Decreasing in length [m]\tF10", state.text);
    // F10 on Route number does nothing.
    grid.GotoCell(0, 0);
    grid.OnUpdateFix(&state);
    EXPECT_FALSE(state.enabled);
    grid.OnFix();
    EXPECT_FALSE(grid.GetCellFixFlag(0, 2));
    // Nothing has reached the store.
    EXPECT_DOUBLE_EQ(0.0, m_doc->Network().GetSpan(inflow).GetSpinminus());

    if (coords) {
      const double x = m_doc->Network().GetNodeCoordinate(inflow, true, false);
      EXPECT_TRUE(grid.SetCellDouble(3, 0, x + 7, true));
      grid.RefreshRow(0);  // shown, but kept in the grid
      EXPECT_EQ(FormatFixedW(x + 7, 6), grid.QuickGetText(3, 0));
      EXPECT_DOUBLE_EQ(x, m_doc->Network().GetNodeCoordinate(inflow, true, false));
      EXPECT_EQ((std::vector<CNodeCoordEdit>{{inflow, true, x + 7}}), grid.GetCoordinates());
    }
  }
  CNodeEndGrid none(*m_doc, {}, false);
  none.AttachView(&m_fakeView);
  EXPECT_EQ(0, none.GetNumberRows());
}

TEST_F(NodeGridTest, EveryNumberColumnOfTheSpansAtAManholeStoresOrRefusesATypedEntryWhole) {
  BuildNetwork();
  const int32_t inflow = Net().Spans(m_side)[0];
  for (const bool coords : {false, true}) {
    SCOPED_TRACE(coords);
    CNodeEndGrid grid(*m_doc, {m_doc->Network().GetSpan(inflow)}, coords);
    grid.AttachView(&m_fakeView);
    const dw::test::TypedNumberHost host{[this] { m_out.shownTexts.clear(); },
                                         [this] {
                                           std::wstring all;
                                           for (const auto& text : m_out.shownTexts) all += text + L"\n";
                                           return all;
                                         },
                                         [&grid](int col) { return grid.QuickGetText(col, -1); },
                                         [&grid](long row) { grid.ShowRowFromObject(row); }};
    EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, host), coords ? 3 : 1);
  }
}

}  // namespace
}  // namespace dw::doc::test
