// The editing engine's division of a span for the design: the pieces' lengths, plan positions,
// ground levels and settings, and the renumbering of everything attached to the route.
#include <gtest/gtest.h>

#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/tests/editing_fixture.h"

namespace dw::test {
namespace {

// Checks how DivideSpan cuts one stored span into pieces, through a subclass that does nothing but
// make the inherited method callable here. The fixture shapes the route's first span and binds the
// engine to the store; a test then sets the output mode or loads the attached objects, as it
// needs, and divides. Results are read back from the store in route order, and from the engine's
// lists of added and changed ids.
class EditingDivisionEngine : public CProSimCommon {
 public:
  using CProSimCommon::DivideSpan;
};

class EditingSpanDivisionTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    // R-1's first span: 10 m straight from (0, 0) to (10, 0), its route distance 10.
    CSpan* s = Stored(spansA[0]);
    // The leading std::pair fixes the element type for the braced entries after it. Gradient and
    // lower level are flagged as fixed, but the section is named without a fix flag, so copied
    // settings can be told from cleared ones.
    for (const auto& [key, value] : {std::pair{L"splength", L"10"}, {L"splent", L"10"}, {L"csx", L"0"},
                                     {L"csy", L"0"}, {L"cex", L"10"}, {L"cey", L"0"}, {L"spcvtype", L"1"},
                                     {L"slantfixflg", L"1"}, {L"spslant", L"4.5"}, {L"lowerinvfixflg", L"1"},
                                     {L"spsecrecname", L"D450"}})
      s->WriteSubAttribute(key, value);
    ASSERT_TRUE(common.InitCommon(&store, web));
  }
  void Mode(int32_t outputMode) {
    ASSERT_TRUE(common.InitError(L"", outputMode, &window, display, breaks));
  }
  // i counts from 0 and must be below spans.size(); the iterator is advanced without a bounds
  // check.
  CSpan* Piece(const IdList& spans, size_t i) {
    auto it = spans.begin();
    std::advance(it, i);
    return Stored(*it);
  }
  // Asks the store again on each call, so a list taken after a division holds the new pieces.
  IdList RouteSpans() {
    IdList spans;
    EXPECT_TRUE(store.GetSortSpanInRoute(routeA, spans, false));
    return spans;
  }
  const bool display[5] = {true, true, true, true, true};
  const bool breaks[5] = {false, false, false, false, false};
  CScriptedMessageOutput window;
  EditingDivisionEngine common;
};

TEST_F(EditingSpanDivisionTest, ShortPieceKeepsItsNodeAMetreOut) {
  Mode(CProSimCommon::kToOutputWindow);
  const double lengths[] = {0.5, 9.5};
  const double newGl[] = {12.25};
  const double oldGl[] = {12.5};
  ASSERT_TRUE(common.DivideSpan(spansA[0], 2, lengths, newGl, oldGl));
  const IdList spans = RouteSpans();
  ASSERT_EQ(spans.size(), 4u);
  CSpan* first = Piece(spans, 0);
  CSpan* second = Piece(spans, 1);
  EXPECT_EQ(IdOf(first), spansA[0]);
  EXPECT_DOUBLE_EQ(Attr(first, L"splength"), 0.5);
  EXPECT_DOUBLE_EQ(Attr(second, L"splength"), 9.5);
  // splent runs on along the route: 0.5 after the first piece, then 0.5 + 9.5 = 10.0, the value
  // the undivided span had.
  EXPECT_DOUBLE_EQ(Attr(first, L"splent"), 0.5);
  EXPECT_DOUBLE_EQ(Attr(second, L"splent"), 10.0);
  // The plan keeps the new node a metre from the start, whatever the short length says.
  EXPECT_DOUBLE_EQ(Attr(first, L"cex"), 1.0);
  EXPECT_DOUBLE_EQ(Attr(second, L"csx"), 1.0);
  EXPECT_DOUBLE_EQ(Attr(second, L"cex"), 10.0);
  const CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(second->GetUpperNodeId()));
  EXPECT_DOUBLE_EQ(Attr(node, L"cx"), 1.0);
  EXPECT_DOUBLE_EQ(Attr(node, L"ndnewgl"), 12.25);
  EXPECT_DOUBLE_EQ(Attr(second, L"oldgl"), 12.5);
  // Settings go to the new piece; the fixed gradient and its value with it, the section only
  // when fixed; the divided span's lower level is no longer fixed at the new node.
  EXPECT_EQ(second->GetSubAttribute(L"spcvtype"), L"1");
  EXPECT_EQ(second->GetSubAttribute(L"spslant"), L"4.5");
  EXPECT_EQ(second->GetSubAttribute(L"calcstylename"), L"SV1");
  EXPECT_NE(second->GetSubAttribute(L"spsecrecname"), L"D450");
  EXPECT_EQ(first->GetSubAttribute(L"lowerinvfixflg"), L"0");
  int32_t number = 1;
  for (const int32_t id : spans) EXPECT_EQ(Stored(id)->GetSubAttributeInt(L"spno", 0), number++);
  IdList added;
  // Lists the new span alone; the divided one is left out, having kept its id as the first piece.
  common.GetAddSpan(added);
  EXPECT_EQ(added, IdList{IdOf(second)});
}

TEST_F(EditingSpanDivisionTest, PlanPositionsOnlyForTheOutputWindow) {
  // In this mode lengths and ground levels are still written, but cex keeps the 10.0 from SetUp
  // and the new piece gets no csx, which reads as empty text and not as 0.
  Mode(2);
  const double lengths[] = {0.5, 1.2, 8.3};
  const double newGl[] = {12.1, 12.2};
  const double oldGl[] = {12.1, 12.2};
  ASSERT_TRUE(common.DivideSpan(spansA[0], 3, lengths, newGl, oldGl));
  const IdList spans = RouteSpans();
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_DOUBLE_EQ(Attr(Piece(spans, 0), L"cex"), 10.0);  // untouched
  EXPECT_TRUE(Piece(spans, 1)->GetSubAttribute(L"csx").empty());
  EXPECT_DOUBLE_EQ(Attr(Piece(spans, 2), L"splength"), 8.3);
  EXPECT_DOUBLE_EQ(Attr(Piece(spans, 2), L"newgl"), 12.2);
  // A count of 1 cuts nothing and is refused.
  EXPECT_FALSE(common.DivideSpan(spansA[0], 1, lengths, newGl, oldGl));
}

TEST_F(EditingSpanDivisionTest, AttachedObjectsFollowThePieces) {
  Mode(CProSimCommon::kToOutputWindow);
  // Three pieces in place of one add 2 to each later span number: an object on span 1 stays there,
  // 2 becomes 4 and 3 becomes 5.
  const int32_t onDivided = IdOf(store.CreateAreaInq(routeA, KeyValueArray{CKeyValue(L"arspannum", L"1")}));
  const int32_t below = IdOf(store.CreateAreaInq(routeA, KeyValueArray{CKeyValue(L"arspannum", L"2")}));
  const int32_t mountain = IdOf(store.CreateMountInq(routeA, KeyValueArray{CKeyValue(L"mtspannum", L"3")}));
  // Placed by the loader: 2.0 from the start given from the end (in-distance 8.0), a point at
  // the span's very end given from the end, and one on the next span.
  const int32_t lateral = Lateral(routeA, 1, 8.0, 1);
  const int32_t atEnd = GlChange(routeA, 1, 0.0, 1, 1, 12.0);
  const int32_t next = GlChange(routeA, 2, 5.0, 0, 1, 12.0);
  // Loading works out the distance from the start for a lateral given from the end: 10 - 8.0 =
  // 2.0.
  ASSERT_TRUE(common.InitAllObjects());
  ASSERT_DOUBLE_EQ(Attr(store.GetLateralObjectOriginal(lateral), L"ladist"), 2.0);

  // The pieces cover 0 to 1, 1 to 4 and 4 to 10. The lateral at 2.0 lands on the second, 2.0 - 1.0
  // = 1.0 from its start; the point at 10.0 belongs to the last, 10.0 - 4.0 = 6.0 from its start.
  const double lengths[] = {1.0, 3.0, 6.0};
  const double ground[] = {12.0, 12.0};
  ASSERT_TRUE(common.DivideSpan(spansA[0], 3, lengths, ground, ground));
  const IdList spans = RouteSpans();
  EXPECT_EQ(store.GetAreaInqObjectOriginal(onDivided)->GetSubAttribute(L"arspannum"), L"1");
  EXPECT_EQ(store.GetAreaInqObjectOriginal(below)->GetSubAttribute(L"arspannum"), L"4");
  EXPECT_EQ(store.GetMountInqObjectOriginal(mountain)->GetSubAttribute(L"mtspannum"), L"5");
  // Reports the areas whose span number changed, so onDivided is not among them.
  IdList touched;
  common.GetUpAreaInq(touched);
  EXPECT_EQ(touched, IdList{below});

  const CLateral* la = store.GetLateralObjectOriginal(lateral);
  EXPECT_EQ(la->GetSubAttributeInt(L"laspanid", 0), IdOf(Piece(spans, 1)));
  EXPECT_DOUBLE_EQ(Attr(la, L"ladist"), 1.0);
  EXPECT_EQ(la->GetSubAttribute(L"laspannum"), L"2");
  EXPECT_DOUBLE_EQ(Attr(la, L"laindist"), 2.0);  // 3.0 - 1.0, still from the piece's end
  const CGlChange* end = store.GetGlChangeObjectOriginal(atEnd);
  EXPECT_EQ(end->GetSubAttributeInt(L"glspanid", 0), IdOf(Piece(spans, 2)));
  EXPECT_DOUBLE_EQ(Attr(end, L"gldist"), 6.0);
  EXPECT_DOUBLE_EQ(Attr(end, L"glindist"), 0.0);
  EXPECT_EQ(store.GetGlChangeObjectOriginal(next)->GetSubAttribute(L"glspannum"), L"4");
  // touched still holds the area's id from the call above; finding just the lateral shows that the
  // getter replaces the contents.
  common.GetUpLateral(touched);
  EXPECT_EQ(touched, IdList{lateral});
}

TEST_F(EditingSpanDivisionTest, RunsListsAfterADivisionMatchAFreshLoad) {
  // Objects on the divided span, below it, and on the other route; the run answers for every
  // span before the division, so its lists are in use when the division moves them.
  const auto number = [](int32_t n) { return CKeyValue(L"arspannum", std::to_wstring(n)); };
  // Two areas share span 1, so order within a list counts too. The area on the other route has a
  // number that shifts on R-1 and must stay as it is.
  for (const int32_t n : {1, 1, 2, 3}) store.CreateAreaInq(routeA, KeyValueArray{number(n)});
  store.CreateAreaInq(routeB, KeyValueArray{number(2)});
  store.CreateAreaOutq(routeA, KeyValueArray{CKeyValue(L"aospannum", L"2")});
  store.CreateFixInq(routeA, KeyValueArray{CKeyValue(L"fxspannum", L"3")});
  store.CreateOutq(routeA, KeyValueArray{CKeyValue(L"oqspannum", L"1")});
  Lateral(routeA, 1, 2.0, 0);
  Lateral(routeA, 1, 2.0, 1);
  GlChange(routeA, 1, 4.0, 0, 1, 12.0);
  GlChange(routeA, 1, 9.0, 0, 1, 12.0, 1);
  GlChange(routeA, 2, 5.0, 0, 1, 12.0);
  Crossing(routeA, Facility(0, L"D300"), 1, 6.0, 1, 10.0);
  ASSERT_TRUE(common.InitAllObjects());
  struct Lists {
    // One entry per span and kind of record: seven kinds in a fixed order, routeA's spans before
    // routeB's. Ids keep the order in which the engine gave them, so a changed order is a
    // difference.
    std::vector<IdList> perSpan;
    bool operator==(const Lists&) const = default;
  };
  const auto lists = [&](CProSimCommon& engine) {
    Lists out;
    for (const int32_t route : {routeA, routeB}) {
      IdList spans;
      EXPECT_TRUE(store.GetSortSpanInRoute(route, spans, false));
      for (const int32_t span : spans) {
        const auto ids = [&](const auto& records) {
          IdList found;
          for (const CPipeObject* r : records) found.push_back(IdOf(r));
          out.perSpan.push_back(found);
        };
        RecordPtrList<CGlChange> gl;
        engine.GetGlchangeSpan(span, 2, gl);
        ids(gl);
        RecordPtrList<CLateral> la;
        engine.GetLateralSpan(span, la);
        ids(la);
        RecordPtrList<CIntPos> ip;
        engine.GetIntPosSpan(span, ip, true);
        ids(ip);
        RecordPtrList<CAreaInq> ar;
        engine.GetAreaInqSpan(span, ar);
        ids(ar);
        RecordPtrList<CAreaOutq> ao;
        engine.GetAreaOutqSpan(span, ao);
        ids(ao);
        RecordPtrList<CFixInq> fx;
        engine.GetFixInqSpan(span, fx);
        ids(fx);
        RecordPtrList<COutq> oq;
        engine.GetOutqSpan(span, oq);
        ids(oq);
      }
    }
    return out;
  };
  const Lists before = lists(common);

  const double lengths[] = {3.0, 3.0, 4.0};
  const double ground[] = {12.0, 12.0};
  ASSERT_TRUE(common.DivideSpan(spansA[0], 3, lengths, ground, ground));
  // Loaded from the store after the division, this engine has no earlier lists to edit, so its
  // answers are the reference for the edited ones.
  EditingDivisionEngine fresh;
  ASSERT_TRUE(fresh.InitCommon(&store, web));
  ASSERT_TRUE(fresh.InitAllObjects());
  const Lists after = lists(fresh);
  EXPECT_EQ(lists(common), after);
  // Two more spans add 2 * 7 = 14 entries, so this fails if the division left the route as it was
  // and the match above proved nothing.
  EXPECT_NE(before, after);
}

}  // namespace
}  // namespace dw::test
