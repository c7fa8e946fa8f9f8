// NotifyObjectChange: which message a flag word sends, with which values, and that nothing is
// sent without a main frame.
#include <gtest/gtest.h>

#include "app/shell/model/change_notify.h"
#include "app/shell/tests/shell_fakes.h"
#include "entities/network/hx_points.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

using namespace dw::shell;
using dw::test::CDocumentScope;
using dw::test::CFakeDocument;
using dw::test::CRecordingSink;

namespace {

// Passes flag words, made of a kind bit, an operation bit and sometimes a change code, to
// NotifyObjectChange and inspects the messages that reach a recording sink registered as the main
// frame. The fixture also installs a fake document, which the crossing texts consult to find their
// facility. Tests that reuse the sink in a loop clear it before each call, so the first entry
// belongs to the current row.
class NotifyObjectChangeTest : public ::testing::Test {
 protected:
  dw::test::CEnglishScope english;
  CObjectManager store;
  CFakeDocument document{store};
  CDocumentScope documentScope{&document};
  CRecordingSink sink;
  // Declared after sink and so destroyed first, which ends the registration while the sink still
  // exists.
  CMainFrameSinkScope sinkScope{&sink};
};

// The record pointer travels with added messages; the changed and deleted rows expect null, so a
// receiver has to work from the object id there.
TEST_F(NotifyObjectChangeTest, KindAndOperationChooseTheMessageAndItsValues) {
  CNode node(11);
  node.WriteSubAttribute(L"mholeno", L"MH-3");
  CRoute route(12, 1, 40);
  route.WriteSubAttribute(L"routenum", L"R7");
  CSpan span(13);
  CWeb web(14);
  CProject project(15);
  CLateral lateral(16);
  CGlChange gl(17);
  CInters facility(18);
  CIntPos crossing(19);
  // Its address serves as the sender; the value is of no interest.
  const int self = 0;
  const struct {
    uint32_t flags;
    const CPipeObject* object;
    uint32_t message;
    uint32_t objectId;
    int32_t extra;
    uint32_t changeCode;
    const CPipeObject* record;
  } cases[] = {
      {NOTIFY_NODE | NOTIFY_ADDED, &node, WM_NODE_ADDED, 11, 99, 0, &node},  // node's added carries extra
      {NOTIFY_SPAN | NOTIFY_ADDED, &span, WM_SPAN_ADDED, 13, 0, 0, &span},
      {NOTIFY_INTERS | NOTIFY_ADDED, &facility, WM_INTERS_ADDED, 18, 99, 0, &facility},
      {NOTIFY_INTPOS | NOTIFY_ADDED, &crossing, WM_INTPOS_ADDED, 19, 99, 0, &crossing},
      {NOTIFY_WEB | NOTIFY_ADDED, &web, WM_WEB_ADDED, 14, 0, 0, &web},
      {NOTIFY_PROJECT | NOTIFY_ADDED, &project, WM_PROJECT_ADDED, 15, 0, 0, &project},
      {NOTIFY_SPAN | NOTIFY_CHANGED | 0x07000000, &span, WM_SPAN_CHANGED, 13, 0, 0x07000000, nullptr},
      {NOTIFY_ROUTE | NOTIFY_CHANGED | 0x03000000, &route, WM_ROUTE_CHANGED, 12, 0, 0x03000000, nullptr},
      {NOTIFY_LATERAL | NOTIFY_CHANGED | 0xFF000000, &lateral, WM_LATERAL_CHANGED, 16, 0, 0xFF000000, nullptr},
      {NOTIFY_GLCHANGE | NOTIFY_DELETED, &gl, WM_GLCHANGE_DELETED, 17, 99, 0, nullptr},
      {NOTIFY_ROUTE | NOTIFY_DELETED, &route, WM_ROUTE_DELETED, 12, 99, 0, nullptr},
      {NOTIFY_WEB | NOTIFY_DELETED, &web, WM_WEB_DELETED, 14, 99, 0, nullptr},
      // Changed wins over added when both bits are set.
      {NOTIFY_SPAN | NOTIFY_ADDED | NOTIFY_CHANGED, &span, WM_SPAN_CHANGED, 13, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    sink.sent.clear();
    // 99 goes into each call, so an expected extra of 0 means that the message drops it. Added
    // passes it on for node, facility and crossing but not for span, web or project; deleted
    // passes it on and changed does not. The change code is the top byte of the flags, left in
    // place: 0x07000000 arrives as 0x07000000.
    NotifyObjectChange(&self, c.flags, c.object, 99);
    ASSERT_EQ(sink.sent.size(), 1u) << std::hex << c.flags;
    const CShellMessage& m = sink.sent[0];
    EXPECT_EQ(m.id, c.message) << std::hex << c.flags;
    EXPECT_EQ(m.objectId, c.objectId) << std::hex << c.flags;
    EXPECT_EQ(m.extra, c.extra) << std::hex << c.flags;
    EXPECT_EQ(m.changeCode, c.changeCode) << std::hex << c.flags;
    EXPECT_EQ(m.record, c.record) << std::hex << c.flags;
  }
}

TEST_F(NotifyObjectChangeTest, OperationsWithoutAKindMessageSendNothing) {
  CWeb web(14);
  CProject project(15);
  CSpan span(13);
  const struct {
    uint32_t flags;
    const CPipeObject* object;
  } cases[] = {
      {NOTIFY_CHANGED | NOTIFY_ADDED | NOTIFY_SELECTED, &span},  // no kind bit
      {NOTIFY_PROJECT | NOTIFY_CHANGED | 0x03000000, &project},  // project has no changed message
      {NOTIFY_WEB | NOTIFY_CHANGED | 0xFF000000, &web},          // nor web
      {NOTIFY_PROJECT | NOTIFY_DELETED, &project},               // project has no deleted message
      {NOTIFY_SPAN, &span},                                      // no operation bit
      {NOTIFY_SPAN | NOTIFY_RECONNECTED, &span},                 // route operations need a route
  };
  // An object is supplied each time, so the silence comes from the flags and not from a null
  // pointer.
  for (const auto& c : cases) NotifyObjectChange(nullptr, c.flags, c.object, 5);
  EXPECT_TRUE(sink.sent.empty());
}

// The kind is read from the flags, not from the object's class: a route is passed throughout, yet
// the second and third calls report a facility and a project.
TEST_F(NotifyObjectChangeTest, OnlyTheFirstKindInTableOrderIsNotified) {
  CRoute route(12, 1, 0);
  route.WriteSubAttribute(L"routenum", L"R7");
  // Three kind bits are set and route wins over node and ground-level change. The text code turns
  // the changed message into a text message.
  NotifyObjectChange(nullptr, NOTIFY_GLCHANGE | NOTIFY_NODE | NOTIFY_ROUTE | NOTIFY_CHANGED | NOTIFY_CODE_TEXT, &route, 0);
  NotifyObjectChange(nullptr, NOTIFY_LATERAL | NOTIFY_INTPOS | NOTIFY_INTERS | NOTIFY_ADDED, &route, 0);
  NotifyObjectChange(nullptr, NOTIFY_NODE | NOTIFY_PROJECT | NOTIFY_ADDED, &route, 0);
  ASSERT_EQ(sink.sent.size(), 3u);
  EXPECT_EQ(sink.sent[0].id, WM_ROUTE_TEXT);
  EXPECT_EQ(sink.sent[0].text, L"R7");
  EXPECT_EQ(sink.sent[1].id, WM_INTERS_ADDED);
  EXPECT_EQ(sink.sent[2].id, WM_PROJECT_ADDED);
}

// A text is taken from the object's own attribute if it has one. A missing text, or one that is
// still a macro such as [M:MHOLENO], gives way to the kind's general name, which is compared in
// English here.
TEST_F(NotifyObjectChangeTest, DisplayTextOrTheKindsFallback) {
  const uint32_t text = NOTIFY_CHANGED | NOTIFY_CODE_TEXT;
  CNode named(1), unnamed(2), macro(3);
  named.WriteSubAttribute(L"mholeno", L"No.5");
  macro.WriteSubAttribute(L"mholeno", L"[M:MHOLENO]");
  CLateral lateral(4);
  CGlChange gl(5);
  gl.WriteSubAttribute(L"glouttext", L"GL 1");
  CProject project(6);
  project.WriteSubAttribute(L"prjname", L"Town");
  CWeb web(7);
  const struct {
    uint32_t kind;
    const CPipeObject* object;
    uint32_t message;
    const wchar_t* text;
  } cases[] = {
      {NOTIFY_NODE, &named, WM_NODE_TEXT, L"No.5"},
      {NOTIFY_NODE, &unnamed, WM_NODE_TEXT, L"Manhole"},
      {NOTIFY_NODE, &macro, WM_NODE_TEXT, L"Manhole"},
      {NOTIFY_LATERAL, &lateral, WM_LATERAL_TEXT, L"House connection"},
      {NOTIFY_GLCHANGE, &gl, WM_GLCHANGE_TEXT, L"GL 1"},
      {NOTIFY_PROJECT, &project, WM_PROJECT_TEXT, L"Town"},
      {NOTIFY_WEB, &web, WM_WEB_TEXT, L"Web"},
  };
  for (const auto& c : cases) {
    sink.sent.clear();
    NotifyObjectChange(nullptr, c.kind | text, c.object, 0);
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].id, c.message);
    EXPECT_EQ(sink.sent[0].text, c.text);
    EXPECT_EQ(sink.sent[0].objectId, c.object->GetObjectId());
  }
}

// The macro text cannot be shown as it is, so the crossing borrows the type name of its facility.
// A facility without a type, no facility, or a span that cannot be resolved leads to the general
// name.
TEST_F(NotifyObjectChangeTest, AMacroCrossingShowsItsFacilitysTypeName) {
  const uint32_t text = NOTIFY_INTPOS | NOTIFY_CHANGED | NOTIFY_CODE_TEXT;
  CIntPos crossing(30);
  crossing.WriteSubAttribute(L"ipouttext", L"[M:IPOUTTEXT]");
  CInters typed(31), untyped(32);
  typed.WriteSubAttribute(L"ittype", L"2");

  document.facility = &typed;
  NotifyObjectChange(nullptr, text, &crossing, 0);
  document.facility = &untyped;
  NotifyObjectChange(nullptr, text, &crossing, 0);
  document.facility = nullptr;
  NotifyObjectChange(nullptr, text, &crossing, 0);
  // The typed facility is put back so that the unresolved span is the one reason left for the
  // general name.
  document.facility = &typed;
  document.missing = {DocOperation::ResolveIntPosSpan};
  NotifyObjectChange(nullptr, text, &crossing, 0);
  CIntPos plain(33);
  plain.WriteSubAttribute(L"ipouttext", L"Gas 300");
  // The span is still unresolvable here, which shows that a plain text is used without needing the
  // lookup.
  NotifyObjectChange(nullptr, text, &plain, 0);

  ASSERT_EQ(sink.sent.size(), 5u);
  const std::wstring typeName = CHxInters::GetIttypeString(2);
  // The expected name comes from the program's own table, so an empty one has to be ruled out
  // before the comparison means anything.
  ASSERT_FALSE(typeName.empty());
  EXPECT_EQ(sink.sent[0].id, WM_INTPOS_TEXT);
  EXPECT_EQ(sink.sent[0].text, typeName);
  EXPECT_EQ(sink.sent[1].text, L"Underground facility");
  EXPECT_EQ(sink.sent[2].text, L"Underground facility");
  EXPECT_EQ(sink.sent[3].text, L"Underground facility");
  EXPECT_EQ(sink.sent[4].text, L"Gas 300");
}

TEST_F(NotifyObjectChangeTest, RemovedSelectedAndRouteOperations) {
  CRoute route(12, 1, 40);
  const int window = 0;
  // The object is already gone, so null is passed and its id travels in the last argument,
  // arriving as extra. The kind arrives as a number, 2 for a span.
  NotifyObjectChange(nullptr, NOTIFY_SPAN | NOTIFY_REMOVED_ID, nullptr, 77);
  NotifyObjectChange(&window, NOTIFY_ROUTE | NOTIFY_SELECTED, &route, 0);
  NotifyObjectChange(nullptr, NOTIFY_ROUTE | NOTIFY_SELECTED, &route, 0);
  // Both operation bits are set and one message results: reconnected wins over selected.
  NotifyObjectChange(nullptr, NOTIFY_ROUTE | NOTIFY_RECONNECTED | NOTIFY_SELECTED, &route, 0);
  NotifyObjectChange(nullptr, NOTIFY_ROUTE | NOTIFY_REFRESH, &route, 0);
  ASSERT_EQ(sink.sent.size(), 5u);
  EXPECT_EQ(sink.sent[0].id, WM_OBJECT_REMOVED);
  EXPECT_EQ(sink.sent[0].kind, 2);
  EXPECT_EQ(sink.sent[0].extra, 77);
  EXPECT_EQ(sink.sent[1].id, WM_OBJECT_SELECTED);
  EXPECT_EQ(sink.sent[1].sender, &window);
  EXPECT_EQ(sink.sent[1].objectId, 12u);
  EXPECT_EQ(sink.sent[2].sender, nullptr);
  EXPECT_EQ(sink.sent[3].id, WM_ROUTE_RECONNECTED);
  // 40 is the third constructor argument of the route above, so the value is read from the object
  // and not from the call.
  EXPECT_EQ(sink.sent[3].connectId, 40u);
  EXPECT_EQ(sink.sent[3].objectId, 12u);
  EXPECT_EQ(sink.sent[4].id, WM_ROUTE_REFRESH);
}

// A plain test without the fixture, because the fixture would register a sink.
TEST(NotifyObjectChangeWithoutFrame, IsSilent) {
  CRecordingSink sink;
  { CMainFrameSinkScope scope(&sink); }
  // Leaving the inner scope has removed the registration; the sink itself still exists and would
  // record anything sent to it by mistake.
  ASSERT_EQ(FindMainFrameSink(), nullptr);
  CNode node(1);
  for (uint32_t op : std::initializer_list<uint32_t>{NOTIFY_CHANGED | NOTIFY_CODE_TEXT, NOTIFY_ADDED, NOTIFY_DELETED, NOTIFY_REMOVED_ID,
                      NOTIFY_SELECTED}) {
    NotifyObjectChange(nullptr, NOTIFY_NODE | op, &node, 1);
  }
  EXPECT_TRUE(sink.sent.empty());
  // With no frame to receive it, a direct send returns 0.
  EXPECT_EQ(SendToMainFrame(CShellMessage{WM_OUTPUT_CLEAR}), 0);
}

}  // namespace
