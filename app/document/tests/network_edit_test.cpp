// Creating, copying, moving and deleting network objects, dividing and connecting, and the
// attribute setters with their status bits.
#include <gtest/gtest.h>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/section/hx_pipe_parent.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"

namespace dw::doc::test {
namespace {

// Edits a network through the document's Network() calls and checks three things: the stored
// records, the document's modified flag, and what the recording views, frames and window heard.
// Each test starts with one web, builds routes and spans in it through Net(), then reads the
// records straight from Store(), so a result does not depend on the wrapper that made the edit.
// The recorders keep adding up, so a test clears them, or looks only at the last entry, before it
// checks the effect of a later step. Steps inside a test often build on the state the step before
// left.
class NetworkEdit : public NetworkTest {
 protected:
  void SetUp() override { m_web = Net().Web(L"W"); }
  std::wstring Attribute(int32_t id, const wchar_t* key) {
    const CPipeObject* route = Store().GetRouteObjectOriginal(id);
    if (route == nullptr) route = Store().GetSpanObjectOriginal(id);
    return route != nullptr ? route->GetSubAttribute(key) : L"<none>";
  }
  int32_t m_web = 0;
  // Held for the life of the fixture because tests below compare English wording, such as the "2
  // copy" name and the message about the minimum step.
  dw::test::CEnglishScope m_english;
};

// Creating a route at an order already in use pushes the later ones down. With orders 1, 2, 3 and
// a new route at 2, the first stays 1, the old second becomes 3 and the old third 4.
TEST_F(NetworkEdit, CreatedRouteTakesItsPlace) {
  std::vector<int32_t> routes;
  for (const wchar_t* number : {L"1", L"2", L"3"}) routes.push_back(Net().Route(m_web, number, {10}));
  CHxRoute wrapper;
  wrapper.SetWebid(m_web);
  wrapper.SetRoutenum(L"N");
  wrapper.SetOrder(2);
  // CreateRoute also hands back the new route's first span through this pointer; a route is not
  // created without one.
  CSpan* first = nullptr;
  CRoute* created = m_doc->Network().CreateRoute(&m_views, wrapper, first, true, true);
  ASSERT_NE(nullptr, created);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(L"1", Attribute(routes[0], L"order"));
  EXPECT_EQ(L"3", Attribute(routes[1], L"order"));
  EXPECT_EQ(L"4", Attribute(routes[2], L"order"));
  EXPECT_EQ(2, created->GetSubAttributeInt(L"order", 0));
  const auto id = static_cast<int32_t>(created->GetObjectId());
  // The lists are compared whole: one update and one notice, both with the new route's id. The two
  // routes that were renumbered send nothing of their own.
  EXPECT_EQ((std::vector<CRecordingViews::Update>{{&m_views, 0x20002, id}}), m_views.updates);
  EXPECT_EQ((std::vector<CRecordingViews::Notice>{{&m_views, 0x20002, id}}), m_views.notices);
  EXPECT_TRUE(m_doc->IsModified());

  // Unannounced: no view and no frame hears it, the document is still modified.
  m_views.Clear();
  // Cleared so that the flag checked below can only have been raised by the second, unannounced
  // creation.
  m_doc->SetModifiedFlag(false);
  ASSERT_NE(nullptr, m_doc->Network().CreateRoute(nullptr, wrapper, first, false, false));
  EXPECT_TRUE(m_views.updates.empty());
  EXPECT_TRUE(m_frames.sent.empty());
  EXPECT_TRUE(m_doc->IsModified());

  // A span inserted after the last span becomes the last; numbers stay 1, 2, ...
  const int32_t route = Net().Route(m_web, L"S", {10, 10});
  CHxSpan span;
  // The upper node is given as the id of the span above, here the second of two. The new span goes
  // below it and gets number 3.
  span.SetUppernode(Net().Spans(route)[1]);
  CSpan* inserted = m_doc->Network().CreateSpan(nullptr, span);
  ASSERT_NE(nullptr, inserted);
  IdList spans;
  m_doc->Network().GetSortSpanIdList(route, spans);
  EXPECT_EQ(static_cast<int32_t>(inserted->GetObjectId()), spans.back());
  EXPECT_EQ(L"3", inserted->GetSubAttribute(L"spno"));

  CHxPipe pipe;
  pipe.SetType(static_cast<CHxPipeParent::eKANDANMENTYPE>(7));
  // Starts at -1 to show that a refused creation still writes the id: it comes back as 0, not
  // unchanged.
  int32_t pipeId = -1;
  EXPECT_FALSE(m_doc->Catalogues().CreatePipeParent(pipe, pipeId));
  EXPECT_EQ(0, pipeId);
}

// Area sets refer to a ratio set by its number, not its id, so deleting set 2 of 4 must lower the
// higher numbers: 3 becomes 2 and 4 becomes 3. The use of set 1 keeps its 1, and the use of the
// deleted set still reads 2 afterwards.
TEST_F(NetworkEdit, CoefficientSetDeletionRenumbersAreaSets) {
  const int32_t route = Net().Route(m_web, L"1", {10});
  const int32_t span = Net().Spans(route)[0];
  std::vector<int32_t> sets;
  std::vector<CAreaSet*> uses;
  for (int32_t n = 1; n <= 4; ++n) {
    sets.push_back(Net().Next());
    Add<CRaitoSet>(Store(), sets.back())->WriteSubAttributeInt(L"rtnumber", n);
    uses.push_back(Net().AreaSet(span, FormatW(L"%d", n).c_str(), 1.0));
  }
  m_doc->Network().DeleteRatioset(nullptr, sets[1], true);
  std::vector<int32_t> numbers;
  for (const CAreaSet* use : uses) numbers.push_back(use->GetSubAttributeInt(L"asratiosetnum", 0));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 2, 3}), numbers);
  EXPECT_EQ(nullptr, Store().GetRaitoSetObjectOriginal(sets[1]));
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(NetworkEdit, MovesAndDeletions) {
  // The chain runs C into B into A, with A the most downstream. A connect id of 0 means that a
  // route ends at the flow end.
  const int32_t low = Net().Route(m_web, L"A", {10});
  const int32_t mid = Net().Route(m_web, L"B", {10}, low, L"A");
  const int32_t top = Net().Route(m_web, L"C", {10}, mid, L"B");
  // Onto its own upstream route: refused, nothing changes.
  EXPECT_FALSE(m_doc->Network().MoveRoute(m_web, low, m_web, top, nullptr, true));
  // The move would have made the chain a loop, with A draining into C. The refusal comes before
  // anything is written, so neither the modified flag nor a frame message follows.
  EXPECT_EQ(0u, RouteRecord(low)->GetConnectId());
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_TRUE(m_frames.sent.empty());

  // Into another web holding all three numbers: all three renamed, destinations follow.
  const int32_t other = Net().Web(L"V");
  for (const wchar_t* number : {L"A", L"B", L"C"}) Net().Route(other, number, {10});
  // Moving B takes its upstream route C along, while A stays in the first web. A target of 0 puts
  // B at the flow end. C's destination is stored as text too, so it has to follow B's new name.
  // The other web already holds orders 1 to 3, so the arrivals take 4 and 5.
  ASSERT_TRUE(m_doc->Network().MoveRoute(m_web, mid, other, 0, nullptr, true));
  EXPECT_EQ(L"B(1)", Attribute(mid, L"routenum"));
  EXPECT_EQ(L"C(1)", Attribute(top, L"routenum"));
  EXPECT_EQ(L"B(1)", Attribute(top, L"connectnum"));
  EXPECT_EQ(L"END", Attribute(mid, L"connectnum"));
  EXPECT_EQ(static_cast<uint32_t>(other), RouteRecord(mid)->GetWebId());
  EXPECT_EQ(static_cast<uint32_t>(other), RouteRecord(top)->GetWebId());
  EXPECT_EQ(L"4", Attribute(mid, L"order"));
  EXPECT_EQ(L"5", Attribute(top, L"order"));

  // Deleting a route without its upstream routes: they end at the flow end.
  ASSERT_TRUE(m_doc->Network().MoveRoute(other, mid, m_web, low, nullptr, false));
  // B has just been put back under A, so A has an upstream route to let go. Clearing here drops
  // what that move sent and leaves only the deletion's updates to compare.
  m_views.Clear();
  m_doc->Network().DeleteRoutes(&m_views, low, false);
  EXPECT_EQ(nullptr, RouteRecord(low));
  // A connection is kept twice, as the id of the lower route and as its number in connectnum. Both
  // must be reset, to 0 and "END", or the two would disagree.
  EXPECT_EQ(0u, RouteRecord(mid)->GetConnectId());
  EXPECT_EQ(L"END", Attribute(mid, L"connectnum"));
  // The order matters in this comparison: 0x40002 comes first, then 0x80002, both with the id of
  // the deleted route.
  EXPECT_EQ((std::vector<CRecordingViews::Update>{{&m_views, 0x40002, low}, {&m_views, 0x80002, low}}),
            m_views.updates);

  // A span deleted from the middle leaves numbers 1 and 2.
  const int32_t three = Net().Route(m_web, L"T", {10, 10, 10});
  const std::vector<int32_t> spans = Net().Spans(three);
  m_views.Clear();
  m_doc->Network().DeleteSpan(&m_views, spans[1]);
  // Numbers 1, 2, 3 lose their 2, and the old third span moves up to 2. Only the last notice is
  // checked, since others may come before it.
  EXPECT_EQ(L"1", Attribute(spans[0], L"spno"));
  EXPECT_EQ(L"2", Attribute(spans[2], L"spno"));
  EXPECT_EQ((CRecordingViews::Notice{&m_views, 0x80004, spans[1]}), m_views.notices.back());
}

// A deleted span leaves no layout row pointing at it: a row that starts or ends there starts
// or ends at the next span of its run (in either direction of the row), one of that span alone
// goes with it, and a row that only passes over it keeps its ends.
TEST_F(NetworkEdit, LayoutRowsStartOrEndAtTheNextSpanWhenTheirEndSpanIsDeleted) {
  const int32_t trunk = Net().Route(m_web, L"1", {28, 30, 30, 30});
  const int32_t branch = Net().Route(m_web, L"1-1", {20, 20}, trunk, L"1");
  const std::vector<int32_t> t = Net().Spans(trunk), b = Net().Spans(branch);
  const CPipeObject* group = Store().CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", L"OUTPROFILE")});
  ASSERT_NE(group, nullptr);
  // Makes one layout row in the group from its start span, end span and direction, and returns its
  // id, or 0 if the store made none.
  const auto row = [&](int32_t first, int32_t last, int dir) {
    const CPipeObject* made = Store().CreateProfilelayout(
        ObjectIdOf(*group), KeyValueArray{CKeyValue(L"ploutpage", L"1"), CKeyValue(L"ploutstspid", FormatW(L"%d", first)),
                                          CKeyValue(L"ploutendspid", FormatW(L"%d", last)),
                                          CKeyValue(L"ploutdir", FormatW(L"%d", dir))});
    return made != nullptr ? ObjectIdOf(*made) : 0;
  };
  const int32_t downstream = row(t[0], t[3], 0);  // the trunk along the flow
  // With direction 1 the start is the downstream span, so the same four spans are stored with
  // their ends swapped.
  const int32_t against = row(t[3], t[0], 1);     // the trunk against it
  const int32_t over = row(b[0], t[3], 0);        // the branch and the trunk below it
  const int32_t alone = row(b[1], b[1], 0);       // one span
  // A row that no longer exists reads as (-1, -1), which no span id here can match, so a removed
  // row can be checked in the same way as a moved one.
  const auto ends = [&](int32_t id) {
    const CProfilelayout* record = Store().GetProfilelayoutObjectOriginal(id);
    if (record == nullptr) return std::make_pair(-1, -1);
    return std::make_pair(record->GetSubAttributeInt(L"ploutstspid", 0), record->GetSubAttributeInt(L"ploutendspid", 0));
  };

  // The lost end moves inward, to the neighbour still inside the row. For the row along the flow
  // the start goes from t[0] to t[1]; for the row against it the same span is the end, so there
  // the end changes.
  m_doc->Network().DeleteSpan(&m_views, t[0]);  // the first span of the trunk
  EXPECT_EQ(ends(downstream), std::make_pair(t[1], t[3]));
  EXPECT_EQ(ends(against), std::make_pair(t[3], t[1]));
  EXPECT_EQ(ends(over), std::make_pair(b[0], t[3]));

  // Nothing lies below t[3], so the ends that were there move up the flow to t[2].
  m_doc->Network().DeleteSpan(&m_views, t[3]);  // the last
  EXPECT_EQ(ends(downstream), std::make_pair(t[1], t[2]));
  EXPECT_EQ(ends(against), std::make_pair(t[2], t[1]));
  EXPECT_EQ(ends(over), std::make_pair(b[0], t[2]));

  // The row that starts and ends at b[1] has no other span to fall back on, so its record is
  // removed. The longer row starts at b[0] and keeps both ends.
  m_doc->Network().DeleteSpan(&m_views, b[1]);  // the one span of a row
  EXPECT_EQ(ends(alone), std::make_pair(-1, -1));
  EXPECT_EQ(ends(over), std::make_pair(b[0], t[2]));
  // Every row left still runs from its first span to its last.
  for (const int32_t id : {downstream, against, over}) {
    const CProfilelayout* record = Store().GetProfilelayoutObjectOriginal(id);
    const bool back = record->GetSubAttributeInt(L"ploutdir", 0) == 1;
    IdList run;
    // The search walks down the flow and needs the upstream span first, so the ends of a row with
    // direction 1 are swapped before the call.
    EXPECT_TRUE(Store().GetLowerSpanObjectList(back ? ends(id).second : ends(id).first,
                                               back ? ends(id).first : ends(id).second, run)) << id;
  }
}

// Copying within the same web meets the number "2" already in use, so the copy is named "2 copy".
// It drains into route 1, which was given as the target, and takes the next free order, 3.
TEST_F(NetworkEdit, CopiedRouteIsRenamedAndOrdered) {
  const int32_t low = Net().Route(m_web, L"1", {10});
  const int32_t up = Net().Route(m_web, L"2", {10, 10}, low, L"1");
  for (const int32_t span : Net().Spans(up)) Net().AreaSet(span, L"1", 1.0);  // every span carries one
  // Counted before the copy is made: 1 + 2 = 3 spans, so each copied span must have an order of 4
  // or more and sort after the existing ones.
  const int32_t spansBefore = m_doc->Network().GetSpanCount(m_web);
  ASSERT_EQ(1, m_doc->Network().CopyRoute(m_web, up, m_web, low, true, false));
  IdList routes;
  m_doc->Network().GetRouteIdList(m_web, routes);
  ASSERT_EQ(3u, routes.size());
  const CRoute* copy = RouteRecord(routes.back());
  EXPECT_EQ(L"2 copy", copy->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"1", copy->GetSubAttribute(L"connectnum"));
  EXPECT_EQ(L"3", copy->GetSubAttribute(L"order"));
  IdList copied;
  m_doc->Network().GetSpanIdList(routes.back(), copied);
  for (const int32_t span : copied) EXPECT_GT(SpanRecord(span)->GetSubAttributeInt(L"order", 0), spansBefore);
}

// "W copy" is taken beforehand, so the copy has to fall back on "W copy(1)". The main window gets
// a single message, with the id of the new web as its lParam.
TEST_F(NetworkEdit, CopiedWebTakesACopyName) {
  const int32_t route = Net().Route(m_web, L"1", {10});
  Net().AreaSet(Net().Spans(route)[0], L"1", 1.0);
  Net().Web(L"W copy");
  const int32_t copy = m_doc->Network().CopyWeb(m_web);
  ASSERT_NE(0, copy);
  EXPECT_EQ(L"W copy(1)", Store().GetWebObjectOriginal(copy)->GetSubAttribute(L"webname"));
  ASSERT_EQ(1u, m_views.mainMessages.size());
  EXPECT_EQ(0x501u, m_views.mainMessages[0].message);
  EXPECT_EQ(copy, m_views.mainMessages[0].lParam);
  EXPECT_EQ(1, m_doc->Network().GetRouteCount(copy));
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(NetworkEdit, SpanSetters) {
  const int32_t route = Net().Route(m_web, L"1", {10, 10, 10, 10, 10});
  const std::vector<int32_t> spans = Net().Spans(route);
  CSpan* record = SpanRecord(spans[0]);
  CHxSpan span(record);
  // The limit is inclusive: 0.00001 still counts as short and 0.000011 does not. The last case
  // also shows that the setter clears the bit which the first two had set.
  const std::pair<double, bool> lengths[] = {{0.0, true}, {0.00001, true}, {0.000011, false}};
  for (const auto& [length, marked] : lengths) {
    m_doc->Network().SetSpanLength(length, nullptr, span);
    EXPECT_EQ(marked, (record->GetStatus() & CDocNetwork::kStatusShortSpan) != 0) << length;
  }
  EXPECT_EQ((CRecordingViews::Notice{nullptr, 0x0B010004, spans[0]}), m_views.notices.back());

  // The existing ground level entered where the planned one is free: both fixed, both equal.
  record->WriteSubAttribute(L"oldgl", L"12.5");
  record->WriteSubAttribute(L"newgl", L"13.0");
  record->WriteSubAttribute(L"newglfixflg", L"0");
  CHxSpan ground(record);
  // 12.5 is the value already stored, so the planned level is only fixed and keeps its 13.0.
  EXPECT_EQ(1, m_doc->Network().SetSpanOldgl(12.5, nullptr, ground));
  EXPECT_EQ(1, record->GetSubAttributeInt(L"oldglfixflg", 0));
  EXPECT_EQ(1, record->GetSubAttributeInt(L"newglfixflg", 0));
  EXPECT_DOUBLE_EQ(13.0, record->GetSubAttributeDouble(L"newgl", 0));  // re-entered: fixed, not changed
  // The call above fixed the planned level, so it is freed again before the second case. This time
  // 11.0 differs from the stored 12.5, and the planned level takes the new value as well.
  record->WriteSubAttribute(L"newglfixflg", L"0");
  CHxSpan typed(record);
  EXPECT_EQ(1, m_doc->Network().SetSpanOldgl(11.0, nullptr, typed));
  EXPECT_DOUBLE_EQ(11.0, record->GetSubAttributeDouble(L"newgl", 0));
  EXPECT_EQ(1, record->GetSubAttributeInt(L"newglfixflg", 0));

  // Covers: equal to the minimum passes, 0.00002 below fails and is stored.
  record->WriteSubAttribute(L"spmincover", L"1.2");
  CHxSpan covers(record);
  EXPECT_EQ(1, m_doc->Network().SetSpanUpcovernew(1.2, nullptr, covers, false));
  EXPECT_EQ(0, record->GetStatus() & 0x8);
  // A return of 0 reports the failed check, not a refusal: bit 0x8 is set and 1.19998 is stored
  // all the same.
  EXPECT_EQ(0, m_doc->Network().SetSpanUpcovernew(1.19998, nullptr, covers, false));
  EXPECT_EQ(0x8, record->GetStatus() & 0x8);
  EXPECT_DOUBLE_EQ(1.19998, record->GetSubAttributeDouble(L"upcovernew", 0));

  // Five spans cut to three: the two most downstream go and the count is fixed.
  CHxRoute wrapper(RouteRecord(route));
  EXPECT_EQ(1, m_doc->Network().ChangeRouteSpanCount(nullptr, wrapper, 5, 3));
  IdList left;
  m_doc->Network().GetSortSpanIdList(route, left);
  EXPECT_EQ((IdList{spans[0], spans[1], spans[2]}), left);
  EXPECT_EQ(L"1", RouteRecord(route)->GetSubAttribute(L"spanfigfixflg"));
  // Reset by hand because the cut above set it. Asking for the count the route already has
  // succeeds but leaves the flag at 0, so only a real change fixes the count.
  RouteRecord(route)->WriteSubAttribute(L"spanfigfixflg", L"0");
  CHxRoute same(RouteRecord(route));
  EXPECT_EQ(1, m_doc->Network().ChangeRouteSpanCount(nullptr, same, 3, 3));
  EXPECT_EQ(L"0", RouteRecord(route)->GetSubAttribute(L"spanfigfixflg"));
}

TEST_F(NetworkEdit, RouteLengthAndMinimumStep) {
  const int32_t low = Net().Route(m_web, L"1", {10, 10, 10});
  // The length is not spread over the spans: the first takes the whole 100 and the other two
  // become 0.
  ASSERT_EQ(1, m_doc->Network().SetRouteLength(nullptr, 100.0, low));
  std::vector<double> lengths;
  RecordPtrList<CSpan> stored;
  Store().GetSpanObjectListFromRoute(low, false, stored, false);
  for (const CSpan* span : stored) lengths.push_back(span->GetSubAttributeDouble(L"splength", -1));
  EXPECT_EQ((std::vector<double>{100.0, 0.0, 0.0}), lengths);

  // A fixed upstream invert here and a fixed downstream invert just upstream: the step cannot be fixed.
  const int32_t up = Net().Route(m_web, L"2", {10}, low, L"1");
  // The upstream route's only span ends where this first span begins, so the step lies between
  // that span's lower invert and this one's upper invert. One fixed invert still leaves the step
  // free to be fixed; two do not.
  CSpan* top = SpanRecord(Net().Spans(low)[0]);
  top->WriteSubAttribute(L"upperinvfixflg", L"1");
  CHxSpan step(top);
  EXPECT_EQ(1, m_doc->Network().SetSpanMinStep(0.02, nullptr, step));
  EXPECT_EQ(L"1", top->GetSubAttribute(L"minstepfixflg"));
  EXPECT_TRUE(m_window.lines.empty());
  SpanRecord(Net().Spans(up)[0])->WriteSubAttribute(L"lowerinvfixflg", L"1");
  CHxSpan again(top);
  // The call still returns 1 when the fixation is released. The cleared flag and the line in the
  // window are the only signs checked here that the step did not stay fixed.
  EXPECT_EQ(1, m_doc->Network().SetSpanMinStep(0.03, nullptr, again));
  EXPECT_EQ(L"0", top->GetSubAttribute(L"minstepfixflg"));
  ASSERT_EQ(1u, m_window.lines.size());
  EXPECT_EQ(L"Minimum step fixation has been released due to other fixation conditions.", m_window.lines[0].text);
}

TEST_F(NetworkEdit, MarginAndSectionChecks) {
  const int32_t pipeId = Net().Next();
  CPipe* pipe = Add<CPipe>(Store(), pipeId);
  pipe->WriteSubAttribute(L"pename", L"D250");
  pipe->WriteSubAttribute(L"penewmarginktr", L"0.5");
  const int32_t route = Net().Route(m_web, L"1", {10});
  CSpan* span = SpanRecord(Net().Spans(route)[0]);
  span->WriteSubAttribute(L"spmargin", L"0.5");
  // The span's margin and the pipe's are both 0.5, so the two being equal is enough for this
  // status. The same bit is returned and kept in the span's status.
  EXPECT_EQ(CDocNetwork::kStatusMargin, m_doc->Network().CheckSpanSection(RouteRecord(route), span, L"D250", true));
  EXPECT_EQ(CDocNetwork::kStatusMargin, span->GetStatus() & CDocNetwork::kStatusMargin);
  EXPECT_TRUE(m_doc->Network().CheckSectionMargin(span, 0, nullptr, 12, 0.00002));  // no margin keys
  // The section is looked up by the pipe's name, and no pipe here is called "none". As with the
  // margin, the result is both returned and stored on the span.
  EXPECT_EQ(CDocNetwork::kStatusNoSection, m_doc->Network().CheckSpanSection(RouteRecord(route), span, L"none", true));
  EXPECT_EQ(CDocNetwork::kStatusNoSection, span->GetStatus() & CDocNetwork::kStatusNoSection);
}

TEST_F(NetworkEdit, RefusedDivisionChangesNothing) {
  std::vector<int32_t> original;
  const int32_t route = EngineReadyRoute(Store(), original);
  CScriptedUserInterface ui;
  // Declared after the scripted interface, so it is destroyed first and the interface outlives the
  // scope that uses it.
  CUserInterfaceScope uiScope{ui};
  // 42 and 99 are marks: a refused division must leave both output arguments as they were.
  // Dividing at 1 is refused, while at 2 the route keeps its first span.
  IdList spans{42};
  int32_t newRoute = 99;
  m_doc->SetModifiedFlag(false);
  EXPECT_FALSE(m_doc->Network().DivideRoute(nullptr, route, 1, newRoute, spans));
  EXPECT_EQ((IdList{42}), spans);
  EXPECT_EQ(99, newRoute);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_TRUE(m_views.updates.empty());
  EXPECT_TRUE(m_views.notices.empty());

  ASSERT_TRUE(m_doc->Network().DivideRoute(&m_views, route, 2, newRoute, spans));
  EXPECT_NE(0, newRoute);
  EXPECT_TRUE(m_doc->IsModified());
  // The second and third spans go to the new route. Views are told with 0x80004, the code also
  // sent for a deleted span, though these two live on. The entries are searched for rather than
  // compared whole, so other notices do not matter.
  for (const int32_t moved : {original[1], original[2]}) {
    const CRecordingViews::Notice removed{&m_views, 0x80004, moved};
    EXPECT_NE(m_views.notices.end(), std::find(m_views.notices.begin(), m_views.notices.end(), removed)) << moved;
    EXPECT_NE(spans.end(), std::find(spans.begin(), spans.end(), moved));
  }
}

// The engine leaves what it joined in the store; the document deletes it, once.
TEST_F(NetworkEdit, ConnectDeletesWhatItJoined) {
  std::vector<int32_t> original;
  const int32_t route = EngineReadyRoute(Store(), original);
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  int32_t lower = 0;
  IdList spans;
  // Divided first so that there are two routes to join; the new lower one is the route that must
  // disappear again.
  ASSERT_TRUE(m_doc->Network().DivideRoute(nullptr, route, 2, lower, spans));
  int32_t deleted = 0;
  IdList routes;
  ASSERT_TRUE(m_doc->Network().ConnectRoute(&m_views, route, deleted, routes));
  // The route passed in survives and the one below it is reported and deleted. The survivor gets
  // its spans back in their old order.
  EXPECT_EQ(lower, deleted);
  EXPECT_EQ(nullptr, RouteRecord(lower));
  IdList joined;
  m_doc->Network().GetSortSpanIdList(route, joined);
  EXPECT_EQ((IdList{original[0], original[1], original[2]}), joined);

  IdList absorbed;
  IdList changed;
  // The first span in the list survives and the second is absorbed. The survivor's length then
  // reads 20.0, and the absorbed record is gone from the store.
  ASSERT_TRUE(m_doc->Network().ConnectSpan(&m_views, {original[0], original[1]}, absorbed, changed));
  EXPECT_EQ((IdList{original[1]}), absorbed);
  EXPECT_EQ(nullptr, SpanRecord(original[1]));
  EXPECT_DOUBLE_EQ(20.0, SpanRecord(original[0])->GetSubAttributeDouble(L"splength", 0));
  // Checked last, after a route and a span have been deleted, because the store's indexes must
  // have let go of both.
  EXPECT_EQ("", Store().CheckIndexes());
}

}  // namespace
}  // namespace dw::doc::test

namespace dw::doc::test {
namespace {

// Makes three kinds of edit in memory, saves, and reads the values with a separate XML parser, so
// the document's own reader cannot hide a mistake in its writer.
TEST_F(NetworkEdit, SavedEditsReadBackByXmllint) {
  const int32_t low = Net().Route(m_web, L"1", {10});
  const int32_t side = Net().Route(m_web, L"2", {10}, low, L"1");
  const int32_t top = Net().Route(m_web, L"3", {10}, side, L"2");
  std::vector<int32_t> sets;
  for (int32_t n = 1; n <= 3; ++n) {
    sets.push_back(Net().Next());
    Add<CRaitoSet>(Store(), sets.back())->WriteSubAttributeInt(L"rtnumber", n);
  }
  CAreaSet* used = Net().AreaSet(Net().Spans(top)[0], L"3", 1.0);
  CHxRoute renamed(RouteRecord(side));
  ASSERT_EQ(1, m_doc->Network().ChangeRoutenum(nullptr, renamed, L"2-A", true));
  // Route 3 first drains into route 2, which has just been renamed; after the move its stored
  // destination must be "1".
  ASSERT_TRUE(m_doc->Network().MoveRoute(m_web, top, m_web, low, nullptr, true));
  m_doc->Network().DeleteRatioset(nullptr, sets[0], true);

  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "xmllint_edits");
  const fs::path file = folder / "edits.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  // Builds an XPath query by element and id, for example
  // string(//route[@id="5"]/routenum/@contents). A missing record yields an empty string in XPath,
  // so the comparison fails. The expected values end in a line break because xmllint prints one
  // after the result.
  const auto value = [&](const std::string& element, int32_t id, const std::string& key) {
    return XmllintXpath(file, "string(//" + element + "[@id=\"" + std::to_string(id) + "\"]/" + key + "/@contents)");
  };
  EXPECT_EQ("2-A\n", value("route", side, "routenum"));
  EXPECT_EQ("1\n", value("route", top, "connectnum"));
  // The area set used ratio set 3. Set 1 was deleted, so every higher number drops by one and the
  // file must hold 2.
  EXPECT_EQ("2\n", value("areaset", static_cast<int32_t>(used->GetObjectId()), "asratiosetnum"));
}

}  // namespace
}  // namespace dw::doc::test
