// The end-point manhole and the pipe-length reductions at a manhole: what their dialogs' OK
// writes (only what changed, the end-point name passed on to the routes that wait for it or
// connect to it), what Cancel leaves, and the saved file as xmllint reads it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/node_edit_ports.h"
#include "app/document/tests/network_fixture.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "test_support/language_scope.h"

namespace dw::doc::test {
namespace {

// The two dialogs, scripted: each edits the data it is given and answers OK or Cancel.
class ScriptedNodeDialogs : public INodeEditDialogs {
 public:
  std::function<bool(CEndPointData&)> endPoint = [](CEndPointData&) { return true; };
  std::function<bool(CReductionData&)> reduction = [](CReductionData&) { return true; };
  int endPointRuns = 0;
  int reductionRuns = 0;
  std::wstring shownEndName;
  bool EndPointManhole(CHxDoc&, CEndPointData& data) override {
    ++endPointRuns;
    shownEndName = data.endName;
    return endPoint(data);
  }
  bool PipeLengthReduction(CHxDoc&, CReductionData& data) override {
    ++reductionRuns;
    return reduction(data);
  }
};

class NodeEdit : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W", L"END");
    m_doc->SetCurWebId(m_web);
    m_doc->Network().SetNodeEditDialogs(&m_dialogs);
    // Route 1 ends at the web's flow end; routes 2 and 3 flow into its top manhole.
    m_main = Net().Route(m_web, L"1", {10, 20});
    m_left = Net().Route(m_web, L"2", {5}, m_main, L"1");
    m_right = Net().Route(m_web, L"3", {7}, m_main, L"1");
  }
  std::wstring SpanText(int32_t id, const wchar_t* key) { return SpanRecord(id)->GetSubAttribute(key); }
  int32_t TopNode() { return static_cast<int32_t>(SpanRecord(Net().Spans(m_main)[0])->GetUpperNodeId()); }
  int32_t EndNode() { return static_cast<int32_t>(SpanRecord(Net().Spans(m_main)[1])->GetLowerNodeId()); }
  // Every span's stored texts: a rewrite shows in the reformatted numbers.
  std::map<int32_t, std::wstring> SpanTexts() {
    std::map<int32_t, std::wstring> texts;
    for (const int32_t route : {m_main, m_left, m_right})
      for (const int32_t span : Net().Spans(route)) texts[span] = SpanText(span, L"splength");
    return texts;
  }

  ScriptedNodeDialogs m_dialogs;
  int32_t m_web = 0, m_main = 0, m_left = 0, m_right = 0;
  dw::test::CEnglishScope m_english;
};

TEST_F(NodeEdit, RenamedEndPointReachesTheRoutesThatNameIt) {
  struct Case {
    const wchar_t* number;
    int32_t state;
    const wchar_t* connect;
    int32_t wantState;
    const wchar_t* wantConnect;
    bool announced;
  };
  const Case cases[] = {
      {L"A1", 1, L"END", 1, L"NEW", true},    // settled on the old name: follows it
      {L"A2", 0, L"NEW", 1, L"NEW", true},    // waiting for the new name: now connected
      {L"A3", 0, L"END", 0, L"END", false},   // waiting on the old name: left alone
      {L"A4", 1, L"1", 1, L"1", false},       // flows into another route
      {L"A5", 1, L"NEW", 1, L"NEW", false},   // settled on the new name already
  };
  std::vector<int32_t> ids;
  for (const Case& c : cases) {
    ids.push_back(Net().Route(m_web, c.number, {3}));
    RouteRecord(ids.back())->WriteSubAttribute(L"rtstate", std::to_wstring(c.state));
    RouteRecord(ids.back())->WriteSubAttribute(L"connectnum", c.connect);
  }
  m_dialogs.endPoint = [](CEndPointData& data) {
    data.endName = L"NEW";
    return true;
  };
  m_views.Clear();
  m_doc->Network().EditEndPointManholes();

  EXPECT_EQ(L"END", m_dialogs.shownEndName);
  EXPECT_EQ(L"NEW", Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"wbendrname"));
  // Route 1 ends at the flow end by name as well.
  EXPECT_EQ(L"NEW", RouteRecord(m_main)->GetSubAttribute(L"connectnum"));
  EXPECT_EQ(L"1", RouteRecord(m_left)->GetSubAttribute(L"connectnum"));
  std::vector<CRecordingViews::Update> want = {{nullptr, 0x10002u, m_main}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].number);
    EXPECT_EQ(std::to_wstring(cases[i].wantState), RouteRecord(ids[i])->GetSubAttribute(L"rtstate"));
    EXPECT_EQ(cases[i].wantConnect, RouteRecord(ids[i])->GetSubAttribute(L"connectnum"));
    if (cases[i].announced) want.push_back({nullptr, 0x10002u, ids[i]});
  }
  EXPECT_EQ(want, m_views.updates);
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(NodeEdit, EndPointWritesOnlyWhatTheDialogChanged) {
  const auto before = SpanTexts();
  const std::wstring nodeText = Store().GetNodeObjectOriginal(EndNode())->GetSubAttribute(L"ndx");

  // Cancel after typing everything: nothing reaches the store, coordinates included.
  m_dialogs.endPoint = [&](CEndPointData& data) {
    EXPECT_EQ(EndNode(), data.node.id());
    EXPECT_EQ(1u, data.spans.size());
    data.node.SetMholeno(L"M9");
    data.spans[0].SetSpinminus(0.25);
    data.coordinates.push_back({data.spans[0].id(), true, 123.5});
    data.endName = L"NEW";
    return false;
  };
  m_doc->Network().EditEndPointManholes();
  EXPECT_EQ(before, SpanTexts());
  EXPECT_EQ(nodeText, Store().GetNodeObjectOriginal(EndNode())->GetSubAttribute(L"ndx"));
  EXPECT_EQ(L"END", Store().GetWebObjectOriginal(m_web)->GetSubAttribute(L"wbendrname"));
  EXPECT_FALSE(m_doc->IsModified());

  // OK without a change writes nothing but marks the document modified.
  m_dialogs.endPoint = [](CEndPointData&) { return true; };
  m_doc->Network().EditEndPointManholes();
  EXPECT_EQ(before, SpanTexts());
  EXPECT_EQ(L"", Store().GetNodeObjectOriginal(EndNode())->GetSubAttribute(L"mholeno"));
  EXPECT_TRUE(m_views.updates.empty());
  EXPECT_TRUE(m_doc->IsModified());

  // OK with changes: the node, the span and the coordinate are written, without a hint.
  m_dialogs.endPoint = [](CEndPointData& data) {
    data.node.SetMholeno(L"M9");
    data.spans[0].SetSpinminus(0.25);
    data.coordinates.push_back({data.spans[0].id(), true, 123.5});
    return true;
  };
  m_doc->Network().EditEndPointManholes();
  const CNode* node = Store().GetNodeObjectOriginal(EndNode());
  EXPECT_EQ(L"M9", node->GetSubAttribute(L"mholeno"));
  EXPECT_DOUBLE_EQ(123.5, m_doc->Network().GetNodeCoordinate(Net().Spans(m_main)[1], true, false));
  EXPECT_DOUBLE_EQ(0.25, m_doc->Network().GetSpan(Net().Spans(m_main)[1]).GetSpinminus());
  EXPECT_TRUE(m_views.updates.empty());
}

TEST_F(NodeEdit, EndPointOfAWebWithoutSpansOpensNoDialog) {
  const int32_t empty = Net().Web(L"E");
  m_doc->SetCurWebId(empty);
  m_doc->Network().EditEndPointManholes();
  EXPECT_EQ(0, m_dialogs.endPointRuns);
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(NodeEdit, ReductionRewritesTheOutflowAndOnlyTheChangedInflow) {
  const auto before = SpanTexts();
  const int32_t out = Net().Spans(m_main)[0];
  const int32_t left = Net().Spans(m_left)[0];
  const int32_t right = Net().Spans(m_right)[0];
  m_dialogs.reduction = [&](CReductionData& data) {
    EXPECT_EQ(out, data.outflow.id());
    EXPECT_EQ(2u, data.inflows.size());
    return true;
  };
  m_doc->Network().EditPipeLengthReduction(TopNode());
  auto after = SpanTexts();
  EXPECT_NE(before.at(out), after.at(out));  // rewritten with the same value
  EXPECT_DOUBLE_EQ(10.0, m_doc->Network().GetSpan(out).GetSplength());
  after[out] = before.at(out);
  EXPECT_EQ(before, after);  // no inflow written
  EXPECT_TRUE(m_doc->IsModified());

  const auto second = SpanTexts();
  m_dialogs.reduction = [&](CReductionData& data) {
    for (CHxSpan& span : data.inflows)
      if (span.id() == right) {
        span.SetSpinminus(0.3);
        span.SetSpinminusfix(1);
      }
    return true;
  };
  m_doc->Network().EditPipeLengthReduction(TopNode());
  after = SpanTexts();
  EXPECT_NE(second.at(right), after.at(right));
  EXPECT_EQ(second.at(left), after.at(left));
  EXPECT_DOUBLE_EQ(0.3, m_doc->Network().GetSpan(right).GetSpinminus());
  EXPECT_EQ(1, m_doc->Network().GetSpan(right).GetSpinminusfix());
}

TEST_F(NodeEdit, ReductionCancelAndTheOddManholes) {
  // Cancel: nothing written, the typed coordinate neither.
  const auto before = SpanTexts();
  const double x = m_doc->Network().GetNodeCoordinate(Net().Spans(m_left)[0], true, false);
  m_dialogs.reduction = [x](CReductionData& data) {
    data.outflow.SetSpoutminus(1.0);
    data.coordinates.push_back({data.inflows[0].id(), true, x + 50});
    return false;
  };
  m_doc->Network().EditPipeLengthReduction(TopNode());
  EXPECT_EQ(before, SpanTexts());
  EXPECT_DOUBLE_EQ(x, m_doc->Network().GetNodeCoordinate(Net().Spans(m_left)[0], true, false));
  EXPECT_FALSE(m_doc->IsModified());

  // The flow end: no span leaves it, the dialog gets an unbound outflow span.
  m_dialogs.reduction = [](CReductionData& data) {
    EXPECT_EQ(nullptr, data.outflow.object());
    EXPECT_EQ(1u, data.inflows.size());
    return true;
  };
  m_doc->Network().EditPipeLengthReduction(EndNode());
  EXPECT_EQ(before, SpanTexts());
  EXPECT_TRUE(m_doc->IsModified());

  // A manhole without spans opens no dialog.
  const int runs = m_dialogs.reductionRuns;
  m_doc->Network().EditPipeLengthReduction(Net().Node());
  EXPECT_EQ(runs, m_dialogs.reductionRuns);

  // Two spans leaving one manhole: the later one is the outflow, neither is an inflow.
  const int32_t extra = Net().Next();
  Add<CSpan>(Store(), extra, static_cast<uint32_t>(TopNode()), static_cast<uint32_t>(Net().Node()),
             static_cast<uint32_t>(m_main));
  m_dialogs.reduction = [&](CReductionData& data) {
    EXPECT_EQ(extra, data.outflow.id());
    EXPECT_EQ(2u, data.inflows.size());
    return true;
  };
  m_doc->Network().EditPipeLengthReduction(TopNode());
}

TEST_F(NodeEdit, RenamedEndPointReadBackByXmllint) {
  const int32_t waiting = Net().Route(m_web, L"9", {3});
  RouteRecord(waiting)->WriteSubAttribute(L"rtstate", L"0");
  RouteRecord(waiting)->WriteSubAttribute(L"connectnum", L"OUT-2");
  RouteRecord(m_main)->WriteSubAttribute(L"connectnum", L"END");
  m_dialogs.endPoint = [](CEndPointData& data) {
    data.endName = L"OUT-2";
    return true;
  };
  m_doc->Network().EditEndPointManholes();

  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "xmllint_end_point");
  const fs::path file = folder / "end_point.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  const auto value = [&](const std::string& element, int32_t id, const std::string& key) {
    return XmllintXpath(file, "string(//" + element + "[@id=\"" + std::to_string(id) + "\"]/" + key + "/@contents)");
  };
  EXPECT_EQ("OUT-2\n", value("web", m_web, "wbendrname"));
  EXPECT_EQ("OUT-2\n", value("route", m_main, "connectnum"));
  EXPECT_EQ("1\n", value("route", m_main, "rtstate"));
  EXPECT_EQ("1\n", value("route", m_left, "connectnum"));
  EXPECT_EQ("1\n", value("route", m_left, "rtstate"));
  EXPECT_EQ("OUT-2\n", value("route", waiting, "connectnum"));
  EXPECT_EQ("1\n", value("route", waiting, "rtstate"));
}

}  // namespace
}  // namespace dw::doc::test
