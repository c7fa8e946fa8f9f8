// Route numbers and web names, the change notices and the current web and route, and the
// sequence keepers (flow order, span numbers).
#include <gtest/gtest.h>

#include <functional>

#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "test_support/language_scope.h"

namespace dw::doc::test {
namespace {

// Exercises the naming and numbering side of the network layer: proposing and checking route
// numbers, renaming, and keeping flow order and span numbers in sequence, together with the
// notices these changes send. Each test builds its own small network through the builder, calls
// the document or its CDocNetwork, then reads the stored attributes and what the recording ports
// collected. The ports keep appending, so a test that looks at a later step alone clears them
// first. A route's destination is held twice, as a connect id and as the text connectnum, and
// several tests turn on how these two work together.
class NetworkNames : public NetworkTest {
 protected:
  // Refusal messages are compared as English text, so the scope is a member and holds for the
  // whole of each test.
  dw::test::CEnglishScope m_english;
};

// The proposal starts from the number of routes in the web plus one, not from the highest number
// in use, and moves up from there past values that cannot be used.
TEST_F(NetworkNames, NewRouteNumbers) {
  const int32_t first = Net().Web(L"A");
  for (const wchar_t* number : {L"1", L"2", L"3"}) Net().Route(first, number, {1});
  EXPECT_EQ(L"4", m_doc->Network().GetNewRoutenum(first, nullptr));
  const int32_t second = Net().Web(L"B");
  for (const wchar_t* number : {L"4", L"5"}) Net().Route(second, number, {1});
  // Two routes numbered 4 and 5 give 3; a rule of highest plus one would give 6.
  EXPECT_EQ(L"3", m_doc->Network().GetNewRoutenum(second, nullptr));
  EXPECT_EQ(L"1", m_doc->Network().GetNewRoutenum(Net().Web(L"empty"), nullptr));

  // The flow-end name and the destination of a waiting route are skipped.
  const int32_t third = Net().Web(L"C", L"3");
  Net().Route(third, L"1", {1});
  const int32_t waiting = Net().Route(third, L"x", {1}, 0, L"4");
  RouteRecord(waiting)->WriteSubAttribute(L"rtstate", L"0");
  // With two routes the first candidate is 3, which is the flow end here; 4 is what the waiting
  // route wants, so 5 is left.
  EXPECT_EQ(L"5", m_doc->Network().GetNewRoutenum(third, nullptr));
  const std::wstring base = L"4";
  // Counting goes on from the given base, which is not offered itself: 4 is free in this web, yet
  // the answer is 5.
  EXPECT_EQ(L"5", m_doc->Network().GetNewRoutenum(first, &base));
}

// MakeCopyName changes its second argument in place, and only when that name is in the list.
// MakeUniqueRoutenum writes the number to its last argument and returns whether it had to differ
// from the route's own.
TEST_F(NetworkNames, CopyAndUniqueNames) {
  std::wstring name = L"Web";
  CDocNetwork::MakeCopyName({L"Web"}, name);
  EXPECT_EQ(L"Web copy", name);
  name = L"Web";
  CDocNetwork::MakeCopyName({L"Web", L"Web copy"}, name);
  EXPECT_EQ(L"Web copy(1)", name);
  // The old suffix is dropped before the new one is formed. Plain "Web copy" is free in this list
  // and is still passed over for a counter.
  name = L"Web copy(3)";
  CDocNetwork::MakeCopyName({L"Web copy(3)"}, name);
  EXPECT_EQ(L"Web copy(1)", name);  // the counter restarts on every call
  name = L"Free";
  CDocNetwork::MakeCopyName({L"Web"}, name);
  EXPECT_EQ(L"Free", name);

  const int32_t from = Net().Web(L"From");
  const int32_t moving = Net().Route(from, L"A", {1});
  const int32_t into = Net().Web(L"Into");
  Net().Route(into, L"A", {1});
  Net().Route(into, L"A(1)", {1});
  std::wstring number;
  EXPECT_TRUE(m_doc->Network().MakeUniqueRoutenum(into, moving, number));
  EXPECT_EQ(L"A(2)", number);
  // In its own web the route does not clash with itself, so A stays and the result is false.
  EXPECT_FALSE(m_doc->Network().MakeUniqueRoutenum(from, moving, number));
  EXPECT_EQ(L"A", number);
}

// CheckRoutenum judges what a route may be called, CheckConnectnum where it may flow. Both return
// 0 when the text is acceptable and a message number otherwise.
TEST_F(NetworkNames, NumberRules) {
  const int32_t web = Net().Web(L"W", L"END");
  const int32_t low = Net().Route(web, L"1", {1}, 0, L"OUT");
  const int32_t mid = Net().Route(web, L"2", {1}, low, L"1");
  const int32_t top = Net().Route(web, L"3", {1}, mid, L"2");
  // No route is called 7, so this one has a destination by name only and its connect id stays 0.
  const int32_t waiting = Net().Route(web, L"w", {1}, 0, L"7");
  struct Case {
    bool destination;
    int32_t route;
    const wchar_t* number;  // null: the route's own number
    int32_t message;
  };
  // The chain runs 3, 2, 1, OUT. Calling route 2 "OUT" would close a ring, since route 1 flows
  // there (2501); sending route 2 to 3, which lies upstream of it, would do the same (2506). 2507
  // is a route flowing into itself, reached from either side: the waiting route taking the name 7,
  // or route 2 aiming at 2. An unknown destination is accepted, because a route may wait for it,
  // and route 3 may bypass 2 and go straight to 1.
  const Case cases[] = {
      {false, mid, L"", 2079},    {false, mid, L"3", 2481},   {false, mid, L"END", 2299}, {false, waiting, L"7", 2507},
      {false, mid, L"OUT", 2501}, {false, mid, L"9", 0},      {false, mid, nullptr, 0},   {true, mid, L"", 2508},
      {true, mid, L"2", 2507},    {true, mid, L"3", 2506},    {true, mid, L"nowhere", 0}, {true, top, L"1", 0},
  };
  for (const Case& c : cases) {
    const std::wstring number = c.number != nullptr ? c.number : L"";
    const std::wstring* given = c.number != nullptr ? &number : nullptr;
    const int32_t result = c.destination ? m_doc->Network().CheckConnectnum(c.route, given) : m_doc->Network().CheckRoutenum(web, c.route, given);
    EXPECT_EQ(c.message, result) << c.destination << " " << U8(number);
  }
  // The result is 1 when the second route lies upstream of the first, -1 the other way round and 0
  // for the same route. Top reaches low through mid, so indirect links count.
  EXPECT_EQ(1, m_doc->Network().IsUpperRoute(low, top));
  EXPECT_EQ(-1, m_doc->Network().IsUpperRoute(top, low));
  EXPECT_EQ(0, m_doc->Network().IsUpperRoute(top, top));
}

// One rename has to reach the route, the routes flowing into it, the views, the web's frame and
// the main frame; a refused one must leave the records and the modified flag alone.
TEST_F(NetworkNames, RenamesTellEveryone) {
  const int32_t web = Net().Web(L"W");
  const int32_t low = Net().Route(web, L"1", {1});
  const int32_t mid = Net().Route(web, L"2", {1}, low, L"1");
  m_frames.views = {{5, web, true, true, true}, {6, web, true, false, false}};
  CHxRoute route(RouteRecord(low));
  EXPECT_EQ(1, m_doc->Network().ChangeRoutenum(&m_views, route, L"1A", true));
  EXPECT_EQ(L"1A", RouteRecord(low)->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"1A", RouteRecord(mid)->GetSubAttribute(L"connectnum"));
  EXPECT_TRUE(m_doc->IsModified());
  // Route 2 is announced as well because its connectnum was rewritten, and it comes before the
  // renamed route itself.
  EXPECT_EQ((std::vector<CRecordingViews::Update>{{&m_views, 0x10002, mid}, {&m_views, 0x10002, low}}), m_views.updates);
  ASSERT_EQ(1u, m_frames.sent.size());  // the hidden frame hears nothing
  EXPECT_EQ(5, m_frames.sent[0].first);
  EXPECT_EQ(0x505u, m_frames.sent[0].second.message);
  EXPECT_EQ(L"1A", m_frames.sent[0].second.text);
  // The main frame gets the same message code as the web frame, with the route's id in lParam.
  ASSERT_EQ(1u, m_views.mainMessages.size());
  EXPECT_EQ(0x505u, m_views.mainMessages[0].message);
  EXPECT_EQ(low, m_views.mainMessages[0].lParam);

  // A refused number names itself in the message pane and changes nothing.
  m_doc->SetModifiedFlag(false);
  m_views.Clear();
  EXPECT_EQ(0, m_doc->Network().ChangeRoutenum(nullptr, route, L"END", true));
  EXPECT_EQ(L"1A", RouteRecord(low)->GetSubAttribute(L"routenum"));
  ASSERT_EQ(1u, m_window.lines.size());
  EXPECT_TRUE(m_window.lines[0].beep);
  EXPECT_NE(std::wstring::npos, m_window.lines[0].text.find(L"route number END is reserved"));
  EXPECT_EQ(0, m_doc->Network().ChangeRoutenum(nullptr, route, L"2", true));
  // Lines pile up in the window, so the second refusal is read at index 1.
  EXPECT_EQ(L"Duplicate route number. Please enter a unique route number.", m_window.lines[1].text);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_TRUE(m_views.updates.empty());

  // Webs: a duplicate is refused, the own name is accepted, an empty one refused quietly.
  const int32_t other = Net().Web(L"V");
  EXPECT_EQ(0, m_doc->Network().RenameWeb(other, L"W", true, true));
  EXPECT_EQ(L"Duplicate web name. Please enter a unique web name.", m_window.lines.back().text);
  EXPECT_EQ(1, m_doc->Network().RenameWeb(web, L"W", true, true));
  EXPECT_EQ(0, m_doc->Network().RenameWeb(web, L"", true, true));
  EXPECT_EQ(L"W", Store().GetWebObjectOriginal(web)->GetSubAttribute(L"webname"));
  // The list is appended to, not replaced: the entry put in here stays at index 0 and the two webs
  // follow, which makes three.
  KeyValueArray names{CKeyValue(L"k", L"v")};
  EXPECT_EQ(1, m_doc->Network().GetWebNameList(names));
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ(FormatW(L"%d", web), names[1].GetKey());
  // An empty project name is ignored and the old one stays.
  m_doc->Network().SetProjectName(L"", true);
  EXPECT_EQ(L"P", Store().GetProjectObjectOriginal()->GetSubAttribute(L"prjname"));
}

// A waiting route has rtstate 0, connect id 0 and just the wanted number as text. When another
// route takes that number, the rename must complete the link.
TEST_F(NetworkNames, WaitingRouteJoinsItsDestination) {
  const int32_t web = Net().Web(L"W");
  const int32_t low = Net().Route(web, L"1", {1});
  const int32_t waiting = Net().Route(web, L"w", {1}, 0, L"9");
  RouteRecord(waiting)->WriteSubAttribute(L"rtstate", L"0");
  // 4 cannot be right after the join: as the only inflow of its new destination the route must end
  // up with 1.
  RouteRecord(waiting)->WriteSubAttribute(L"floworder", L"4");
  CHxRoute route(RouteRecord(low));
  ASSERT_EQ(1, m_doc->Network().ChangeRoutenum(nullptr, route, L"9", false));
  EXPECT_EQ(static_cast<uint32_t>(low), RouteRecord(waiting)->GetConnectId());
  EXPECT_EQ(L"1", RouteRecord(waiting)->GetSubAttribute(L"rtstate"));
  EXPECT_EQ(L"1", RouteRecord(waiting)->GetSubAttribute(L"floworder"));
}

// ---- notices, current web and route ----

TEST_F(NetworkNames, WebFrameMessages) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"1", {1});
  // Frame 3 shows web 0, while 4 and 9 both show this web, so the loop below can tell which of the
  // two is chosen.
  m_frames.views = {{3, 0, true, false, true}, {4, web, true, true, false}, {9, web, true, true, true}};
  // The action bits select the message and the top byte can refine it: 0x10000 gives 0x512 alone
  // and with 3 on top, but 0x505 with 4 on top.
  const std::pair<uint32_t, uint32_t> codes[] = {
      {0x4010000, 0x505}, {0x3010000, 0x512}, {0x10000, 0x512}, {0x20000, 0x502},  {0x40000, 0x507},
      {0x80000, 0x50E},   {0x100000, 0x50C},  {0x200000, 0x510}, {0x400000, 0x50F}, {0x800000, 0x514},
  };
  for (const auto& [code, message] : codes) {
    m_frames.sent.clear();
    // The frame's own answer, 7 from the recorder, is handed back to the caller.
    EXPECT_EQ(7, m_doc->SendToWebFrame(RouteRecord(route), code, {}, 0));
    ASSERT_EQ(1u, m_frames.sent.size()) << std::hex << code;
    EXPECT_EQ(4, m_frames.sent[0].first);  // the first web frame of the web, visible or not
    EXPECT_EQ(message, m_frames.sent[0].second.message) << std::hex << code;
    EXPECT_EQ(route, m_frames.sent[0].second.lParam);
  }
  m_frames.sent.clear();
  CFrameMessage param;
  param.wParam = 2;
  // Without a record the web has to be passed as the last argument. lParam is then 0, and the
  // caller's wParam goes through unchanged.
  EXPECT_EQ(7, m_doc->SendToWebFrame(nullptr, 0x400000, param, web));
  EXPECT_EQ(0, m_frames.sent[0].second.lParam);
  EXPECT_EQ(2, m_frames.sent[0].second.wParam);
  EXPECT_EQ(0, m_doc->SendToWebFrame(nullptr, 0x10000, {}, web + 1000));  // no frame
  // A code splits into three parts: 0x05010004 is the object kind 0x4 in the low half, the action
  // 0x10000, and the detail 0x05 in the top byte. A detail with neither kind nor action, as in
  // 0x05000000, is marked to be ignored.
  EXPECT_EQ(CObjectHint({0x4, 0x10000, 0x05, false}), CObjectHint::FromCode(0x05010004));
  EXPECT_TRUE(CObjectHint::FromCode(0x05000000).ignore);
}

TEST_F(NetworkNames, CurrentWebAndRoute) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"1", {1});
  const int32_t other = Net().Web(L"V");
  m_frames.views = {{4, web, true, true, true}};
  m_doc->SetCurrentRoute(&m_views, route, true);
  // The choice is stored on the web record, so each web can keep a current route of its own.
  EXPECT_EQ(route, Store().GetWebObjectOriginal(web)->GetSubAttributeInt(L"webcurrentrouteid", 0));
  EXPECT_EQ(0x50Cu, m_frames.sent.at(0).second.message);
  EXPECT_EQ((std::vector<CRecordingViews::Notice>{{&m_views, 0x100002, route}}), m_views.notices);

  m_doc->SetCurrentWeb(nullptr, web, true);
  EXPECT_EQ(route, m_doc->GetCurRouteId());
  // The second web has no stored route, so no route is current after the switch.
  m_doc->SetCurrentWeb(nullptr, other, false);
  EXPECT_EQ(0, m_doc->GetCurRouteId());
  m_views.Clear();
  // With web 0 there is no web to name, and the notice carries the project's id instead.
  m_doc->SetCurrentWeb(&m_views, 0, false);
  EXPECT_EQ((std::vector<CRecordingViews::Notice>{{&m_views, 0x104000, m_project}}), m_views.notices);

  CHxRoute wrapper(RouteRecord(route));
  EXPECT_TRUE(m_doc->Network().IsObjectInWeb(wrapper, web));
  // Web id 0 does not act as a wildcard.
  EXPECT_FALSE(m_doc->Network().IsObjectInWeb(wrapper, 0));
  EXPECT_FALSE(m_doc->Network().IsObjectInWeb(wrapper, other));
  // A span record holds its route but not its web, so the answer has to come through the route.
  CHxSpan span(SpanRecord(Net().Spans(route)[0]));
  EXPECT_TRUE(m_doc->Network().IsObjectInWeb(span, web));
  // Mode 1 in the settings reaches the grid as direction 3; the two numbers must not be mixed up.
  m_settings.cellMoveMode = 1;
  m_doc->ApplyCellMoveMode();
  EXPECT_EQ(3, m_views.cursorDirection);

  // A route the store cannot make the flow end: nothing closes, nothing is marked.
  m_doc->Network().ResetFlowEnd(route + 1000);
  EXPECT_TRUE(m_views.closedWebs.empty());
  EXPECT_FALSE(m_doc->IsModified());
}

// ---- sequence keepers ----

TEST_F(NetworkNames, FlowOrderByDestination) {
  const int32_t web = Net().Web(L"W");
  const int32_t a = Net().Route(web, L"A", {1});
  const int32_t b = Net().Route(web, L"B", {1});
  const int32_t c = Net().Route(web, L"C", {1});
  const int32_t d = Net().Route(web, L"D", {1});
  // Only the connect ids change here, and connectnum still reads END on all four routes. The
  // grouping checked below therefore comes from the ids, not from the names.
  RouteRecord(a)->SetConnectId(static_cast<uint32_t>(c));
  RouteRecord(b)->SetConnectId(static_cast<uint32_t>(c));
  std::vector<CRoute*> routes;
  Store().GetRouteObjectArrayFromWeb(web, routes);
  // The store order is pinned first because the numbers depend on it. They are handed out from the
  // back within each destination: B gets 1 and A gets 2 under C, and D gets 1 and C gets 2 among
  // the routes without a connect id.
  ASSERT_EQ((std::vector<CRoute*>{RouteRecord(a), RouteRecord(b), RouteRecord(c), RouteRecord(d)}), routes);
  m_doc->Network().RenumberFloworder(web);
  EXPECT_EQ(L"2", RouteRecord(a)->GetSubAttribute(L"floworder"));
  EXPECT_EQ(L"1", RouteRecord(b)->GetSubAttribute(L"floworder"));
  EXPECT_EQ(L"2", RouteRecord(c)->GetSubAttribute(L"floworder"));
  EXPECT_EQ(L"1", RouteRecord(d)->GetSubAttribute(L"floworder"));
}

// Crossings refer to spans by number, so renumbering has to rewrite these references too, from a
// span's old number to its new one.
TEST_F(NetworkNames, SpanNumbersCarryTheirCrossings) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"1", {10, 10, 10});
  const std::vector<int32_t> spans = Net().Spans(route);
  CIntPos* onSecond = Net().Crossing(route, {{L"ipspannum", L"2"}});
  CIntPos* onThird = Net().Crossing(route, {{L"ipspannum", L"3"}});
  // Number 0 means that the position is a distance along the whole route, so there is no span
  // number to carry over.
  CIntPos* byDistance = Net().Crossing(route, {{L"ipspannum", L"0"}, {L"ipindist", L"25"}});

  // Insertion after the first span: 2, 3 become 3, 4, each once.
  IdList inserted;
  ASSERT_TRUE(Store().InsertSpan(route, spans[0], 1, inserted));
  m_doc->Network().RenumberRouteSpanNo(route);
  // Rewriting one number after another on the live records would move this crossing twice, from 2
  // to 3 and on to 4. It must stop at 3, with its span.
  EXPECT_EQ(L"3", onSecond->GetSubAttribute(L"ipspannum"));
  EXPECT_EQ(L"4", onThird->GetSubAttribute(L"ipspannum"));
  EXPECT_EQ(L"0", byDistance->GetSubAttribute(L"ipspannum"));
  EXPECT_EQ(L"2", SpanRecord(inserted.front())->GetSubAttribute(L"spno"));
  EXPECT_EQ(L"4", SpanRecord(spans[2])->GetSubAttribute(L"spno"));
  // The former second span now carries number 3. Its change is the second one logged, and it names
  // no sender.
  const auto span3 = static_cast<int32_t>(spans[1]);
  EXPECT_EQ((CRecordingViews::Update{nullptr, 0x10004, span3}), m_views.updates.at(1));
  EXPECT_EQ((CRecordingViews::Notice{nullptr, 0x05010004, span3}), m_views.notices.at(1));

  // Deletion of the first two spans: 3, 4 become 1, 2.
  ASSERT_TRUE(Store().DeleteSpanObject(spans[0], true));
  ASSERT_TRUE(Store().DeleteSpanObject(inserted.front(), true));
  m_doc->Network().RenumberRouteSpanNo(route);
  EXPECT_EQ(L"1", onSecond->GetSubAttribute(L"ipspannum"));
  EXPECT_EQ(L"2", onThird->GetSubAttribute(L"ipspannum"));

  IdList numbered;
  // The numbers are already 1 and 2 at this point and both spans are listed all the same, so the
  // list is not limited to spans whose number changed.
  EXPECT_EQ(1, m_doc->Network().RenumberSpanNo(web, numbered));
  EXPECT_EQ((IdList{spans[1], spans[2]}), numbered);
}

TEST_F(NetworkNames, SortByOrder) {
  // The sort works on bare pointers, so this vector must keep the routes alive while they are in
  // use.
  std::vector<std::unique_ptr<CRoute>> owned;
  std::vector<CPipeObject*> records;
  for (const int32_t order : {5, 2, 9, 2, 1, 7}) {
    owned.push_back(std::make_unique<CRoute>());
    owned.back()->WriteSubAttributeInt(L"order", order);
    records.push_back(owned.back().get());
  }
  // Both bounds are inclusive positions: 2, 9, 2, 1 become 1, 2, 2, 9, while 5 and 7 keep their
  // places although they are out of order there.
  CDocNetwork::sort_object_by_order(records, 1, 4);  // only the middle four
  std::vector<int32_t> orders;
  for (const CPipeObject* record : records) orders.push_back(record->GetSubAttributeInt(L"order", 0));
  EXPECT_EQ((std::vector<int32_t>{5, 1, 2, 2, 9, 7}), orders);
}

}  // namespace
}  // namespace dw::doc::test

namespace dw::doc::test {
namespace {

// Each operation's notices, as the views and the main frame receive them.
TEST_F(NetworkNames, HintsOfEachOperation) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"1", {10, 10, 10});
  const std::vector<int32_t> spans = Net().Spans(route);
  // The position lies in span 2 both before and after its distance goes from 1 to 4, so a distance
  // notice is expected but none about a new span.
  CLateral* lateral = Net().Lateral(route, {{L"laspannum", L"2"}, {L"laindist", L"1"}});
  const auto lateralId = static_cast<int32_t>(lateral->GetObjectId());
  const void* sender = &m_views;
  using Updates = std::vector<CRecordingViews::Update>;
  using Notices = std::vector<CRecordingViews::Notice>;
  struct Case {
    const char* name;
    std::function<void()> run;
    Updates updates;
    Notices notices;
  };
  // The cases share one network and run in this order; the deletion comes last because the length
  // case still needs the first span. In the deletion the notices for the renumbered spans stand
  // between 0x40004 and 0x80004 and have a null sender, unlike those for the deleted span.
  const Case cases[] = {
      {"current route", [&] { m_doc->SetCurrentRoute(sender, route, true); }, {}, {{sender, 0x100002, route}}},
      {"position distance", [&] { m_doc->Network().SetPositionDistance(sender, 21, lateral, 4.0); },
       {{nullptr, 0x10400, lateralId}}, {{sender, 0x09010400, lateralId}}},
      {"span length", [&] {
         CHxSpan span(SpanRecord(spans[0]));
         m_doc->Network().SetSpanLength(12.0, sender, span);
       },
       {{sender, 0x10004, spans[0]}}, {{sender, 0x0B010004, spans[0]}}},
      {"route number", [&] {
         CHxRoute wrapper(RouteRecord(route));
         m_doc->Network().ChangeRoutenum(sender, wrapper, L"R", false);
       },
       {{sender, 0x10002, route}}, {}},
      {"span deletion", [&] { m_doc->Network().DeleteSpan(sender, spans[0]); },
       {{sender, 0x40004, spans[0]}, {nullptr, 0x10004, spans[1]}, {nullptr, 0x10004, spans[2]}, {sender, 0x80004, spans[0]}},
       {{sender, 0x40004, spans[0]}, {nullptr, 0x05010004, spans[1]}, {nullptr, 0x05010004, spans[2]},
        {sender, 0x80004, spans[0]}}},
  };
  for (const Case& c : cases) {
    // Whole lists are compared, so a surplus notice fails a case too, and the log of the previous
    // case has to go first.
    m_views.Clear();
    c.run();
    EXPECT_EQ(c.updates, m_views.updates) << c.name;
    EXPECT_EQ(c.notices, m_views.notices) << c.name;
  }
}

}  // namespace
}  // namespace dw::doc::test
