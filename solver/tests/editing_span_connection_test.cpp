// Dividing a span at a distance and joining spans: the refusals, where the attached objects end
// up in both their position forms, the lengths, numbers and orders written, the area sets merged,
// and what the result record reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "solver/tests/editing_edit_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

class EditingSpanConnectionTest : public EditingEditTest {
 protected:
  int32_t IntPos(int32_t spanNum, double dist, int32_t dir) {
    return IdOf(store.CreateIntPos(routeP, facility,
                                   KeyValueArray{CKeyValue(L"ipspannum", std::to_wstring(spanNum)),
                                                 CKeyValue(L"ipindist", Text(dist)),
                                                 CKeyValue(L"ipdistdir", std::to_wstring(dir))}));
  }
  int32_t Lat(int32_t spanNum, double dist, int32_t dir) {
    return IdOf(store.CreateLateral(routeP, KeyValueArray{CKeyValue(L"laspannum", std::to_wstring(spanNum)),
                                                          CKeyValue(L"laindist", Text(dist)),
                                                          CKeyValue(L"ladistdir", std::to_wstring(dir))}));
  }
  int32_t Gl(int32_t spanNum, double dist, int32_t dir) {
    return IdOf(store.CreateGlChange(routeP, KeyValueArray{CKeyValue(L"glspannum", std::to_wstring(spanNum)),
                                                           CKeyValue(L"glindist", Text(dist)),
                                                           CKeyValue(L"gldistdir", std::to_wstring(dir)),
                                                           CKeyValue(L"glhilevel", L"1"),
                                                           CKeyValue(L"glinhi", L"12.0")}));
  }
  int32_t AreaInq(int32_t spanNum) {
    return IdOf(store.CreateAreaInq(routeP, KeyValueArray{CKeyValue(L"arspannum", std::to_wstring(spanNum))}));
  }
  CAreaSet* FirstAreaSet(int32_t span) {
    IdList sets;
    store.GetAreaSetIdList(span, sets);
    return sets.empty() ? nullptr : store.GetAreaSetObjectOriginal(sets.front());
  }
  void SetArea(int32_t span, int32_t setNumber, double area, double households) {
    CAreaSet* set = FirstAreaSet(span);
    set->WriteSubAttribute(L"asratiosetnum", std::to_wstring(setNumber));
    set->WriteSubAttribute(L"asarea", Text(area));
    set->WriteSubAttribute(L"ashouser", Text(households));
    set->WriteSubAttribute(L"ashousel", Text(households));
  }
  // The project as written, to compare the whole store before and after.
  std::string Saved(const char* name) {
    if (folder.empty()) folder = ScratchFolder(DW_TEST_OUT);
    const auto path = folder / name;
    std::wstring error;
    EXPECT_TRUE(SavePipeDataFile(store, TextFromPath(path), 16, error));
    return ReadWholeFile(path);
  }
  void DeleteAbsorbed() {
    for (const int32_t id : info.lstDelSpan) ASSERT_TRUE(store.DeleteSpanObjectOnly(id));
  }

  int32_t facility = 0;
  std::filesystem::path folder;

  void SetUp() override {
    EditingEditTest::SetUp();
    facility = Facility(0, L"D300");
  }
};

// A position at or within 1e-10 of either end is refused before anything is written, and the
// record left over from an earlier call is emptied first.
TEST_F(EditingSpanConnectionTest, DivisionAtAnEndIsRefused) {
  for (const double at : {0.0, 40.0, 39.99999999999}) {
    SCOPED_TRACE(at);
    info.lNewSpanID = 77;
    info.lNewRouteID = 78;
    info.lstUpSpan = {5, 6};
    info.lstMoveGlch = {9};
    EXPECT_FALSE(engine.DivideSpan(&store, spansP[3], at, &info));
    EXPECT_TRUE(LastShown(2565));
    EXPECT_EQ(info.lNewRouteID + info.lDelRouteID + info.lNewSpanID + info.lNewNodeID, 0);
    EXPECT_TRUE(info.lstUpSpan.empty());
    EXPECT_TRUE(info.lstMoveGlch.empty());
    EXPECT_EQ(RouteSpans(routeP).size(), 5u);
    EXPECT_DOUBLE_EQ(Attr(Stored(spansP[3]), L"splength"), 40.0);
  }
}

TEST_F(EditingSpanConnectionTest, DivisionKeepsAttachedObjectsInPlace) {
  const int32_t fromEnd15 = IntPos(4, 15.0, 1);
  const int32_t fromEnd35 = IntPos(4, 35.0, 1);
  const int32_t lateral = Lat(4, 10.0, 0);
  const int32_t before = Lat(4, 4.0, 0);
  const int32_t below = Gl(5, 3.0, 0);
  const int32_t inflowOn = AreaInq(4);
  const int32_t inflowBelow = AreaInq(5);
  const int32_t vacuum = IdOf(store.CreateVjoint(
      routeP, KeyValueArray{CKeyValue(L"vjspnum", L"5"), CKeyValue(L"vjindist", L"2.0")}));

  ASSERT_TRUE(DivideSpan(spansP[3], 10.0));
  const int32_t divided = spansP[3];
  const int32_t created = info.lNewSpanID;
  ASSERT_NE(created, 0);
  EXPECT_EQ(RouteSpans(routeP), (IdList{spansP[0], spansP[1], spansP[2], divided, created, spansP[4]}));
  EXPECT_DOUBLE_EQ(Attr(Stored(divided), L"splength"), 10.0);
  EXPECT_DOUBLE_EQ(Attr(Stored(created), L"splength"), 30.0);
  EXPECT_EQ(Int(Stored(created), L"spno"), 5);
  EXPECT_EQ(Int(Stored(spansP[4]), L"spno"), 6);
  // The joint takes the invert the span had there: 9.6 at its start, falling 0.01 per metre.
  EXPECT_NEAR(Attr(Stored(divided), L"lowercentinv"), 9.5, 1e-9);
  EXPECT_NEAR(Attr(Stored(created), L"uppercentinv"), 9.5, 1e-9);
  EXPECT_NEAR(Attr(Stored(created), L"lowercentinv"), 9.2, 1e-9);
  EXPECT_EQ(Int(Stored(created), L"order"), 105);
  EXPECT_EQ(Int(Stored(spansP[4]), L"order"), 106);
  EXPECT_EQ(Int(store.GetNodeObjectOriginal(info.lNewNodeID), L"order"), 205);
  EXPECT_EQ(Int(store.GetNodeObjectOriginal(nodesP[4]), L"order"), 206);

  // Both position forms of each object name the same place.
  struct Expected {
    int32_t id;
    const wchar_t* prefix;
    int32_t span;
    int32_t spanNo;
    double inDist;
    double dist;
  };
  const Expected expected[] = {
      {fromEnd15, L"ip", created, 5, 15.0, 15.0}, {fromEnd35, L"ip", divided, 4, 5.0, 5.0},
      {lateral, L"la", created, 5, 0.0, 0.0},     {before, L"la", divided, 4, 4.0, 4.0},
      {below, L"gl", spansP[4], 6, 3.0, 3.0},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    const std::wstring kind = e.prefix;
    const CPipeObject* o = nullptr;
    if (kind == L"ip") o = store.GetIntPosObjectOriginal(e.id);
    else if (kind == L"la") o = store.GetLateralObjectOriginal(e.id);
    else o = store.GetGlChangeObjectOriginal(e.id);
    const std::wstring p = e.prefix;
    EXPECT_EQ(Int(o, (p + L"spannum").c_str()), e.spanNo);
    EXPECT_NEAR(Attr(o, (p + L"indist").c_str()), e.inDist, 1e-9);
    EXPECT_EQ(Int(o, (p + L"spanid").c_str()), e.span);
    EXPECT_NEAR(Attr(o, (p + L"dist").c_str()), e.dist, 1e-9);
  }
  EXPECT_EQ(Int(store.GetAreaInqObjectOriginal(inflowOn), L"arspannum"), 4);
  EXPECT_EQ(Int(store.GetAreaInqObjectOriginal(inflowBelow), L"arspannum"), 6);
  EXPECT_EQ(Int(store.GetAreaInqObjectOriginal(inflowBelow), L"arspanid"), spansP[4]);
  // A vacuum lateral stays on its span too.
  EXPECT_EQ(Int(store.GetVjointObjectOriginal(vacuum), L"vjspnum"), 6);
  EXPECT_EQ(Int(store.GetVjointObjectOriginal(vacuum), L"vjspid"), spansP[4]);

  // The record: what changed, but the new span and node only by their own fields.
  EXPECT_EQ(info.lstUpRoute, IdList{routeP});
  EXPECT_TRUE(Holds(info.lstUpSpan, divided));
  EXPECT_TRUE(Holds(info.lstUpSpan, spansP[4]));
  EXPECT_FALSE(Holds(info.lstUpSpan, created));
  EXPECT_FALSE(Holds(info.lstMoveSpan, created));
  EXPECT_FALSE(Holds(info.lstUpNode, info.lNewNodeID));
  EXPECT_EQ(info.lstUpIntPos, (IdList{fromEnd15, fromEnd35}));
  EXPECT_EQ(info.lstUpLateral, IdList{lateral});
  EXPECT_EQ(info.lstUpGlch, IdList{below});
  EXPECT_EQ(info.lstUpAreaInq, IdList{inflowBelow});
}

TEST_F(EditingSpanConnectionTest, ConnectionAbsorbsTheSpansBelow) {
  const int32_t onThird = Gl(3, 2.0, 0);
  const int32_t onFirstFromEnd = Lat(1, 5.0, 1);
  const int32_t below = AreaInq(4);
  SetArea(spansP[0], 1, 1.0, 2.0);
  SetArea(spansP[1], 1, 2.0, 3.0);
  SetArea(spansP[2], 2, 0.5, 1.0);
  info.lstDelSpan = {1234};  // left over from an earlier call

  ASSERT_TRUE(ConnectSpan({spansP[0], spansP[1], spansP[2]}));
  const CSpan* kept = Stored(spansP[0]);
  EXPECT_DOUBLE_EQ(Attr(kept, L"splength"), 40.0);
  EXPECT_EQ(kept->GetLowerNodeId(), static_cast<uint32_t>(nodesP[3]));
  EXPECT_NEAR(Attr(kept, L"lowercentinv"), 9.6, 1e-9);
  EXPECT_EQ(Int(Stored(spansP[3]), L"spno"), 2);
  EXPECT_EQ(Int(Stored(spansP[4]), L"spno"), 3);
  EXPECT_EQ(Int(Stored(spansP[3]), L"order"), 102);
  EXPECT_EQ(Int(store.GetNodeObjectOriginal(nodesP[4]), L"order"), 203);
  const CGlChange* point = store.GetGlChangeObjectOriginal(onThird);
  EXPECT_EQ(Int(point, L"glspannum"), 1);
  EXPECT_DOUBLE_EQ(Attr(point, L"glindist"), 37.0);
  EXPECT_EQ(Int(point, L"glspanid"), spansP[0]);
  EXPECT_DOUBLE_EQ(Attr(point, L"gldist"), 37.0);
  // Measured from the kept span's end, it now lies 20 m further from that end.
  EXPECT_DOUBLE_EQ(Attr(store.GetLateralObjectOriginal(onFirstFromEnd), L"laindist"), 25.0);
  EXPECT_EQ(Int(store.GetAreaInqObjectOriginal(below), L"arspannum"), 2);

  EXPECT_EQ(info.lstDelSpan, (IdList{spansP[1], spansP[2]}));
  EXPECT_EQ(info.lstDelNode, (IdList{nodesP[1], nodesP[2]}));
  EXPECT_TRUE(Holds(info.lstUpSpan, spansP[0]));
  EXPECT_FALSE(Holds(info.lstUpSpan, spansP[1]));
  EXPECT_FALSE(Holds(info.lstUpSpan, spansP[2]));
  // Each step lists what it renumbered: the point moved up in the first and onto the kept span
  // in the second.
  EXPECT_EQ(info.lstUpGlch, (IdList{onThird, onThird}));

  // Equal coefficient sets sum, the other is copied into a new set of the kept span.
  IdList sets;
  store.GetAreaSetIdList(spansP[0], sets);
  ASSERT_EQ(sets.size(), 2u);
  const CAreaSet* summed = store.GetAreaSetObjectOriginal(sets.front());
  EXPECT_DOUBLE_EQ(Attr(summed, L"asarea"), 3.0);
  EXPECT_DOUBLE_EQ(Attr(summed, L"ashouser"), 5.0);
  const CAreaSet* copied = store.GetAreaSetObjectOriginal(sets.back());
  EXPECT_EQ(Int(copied, L"asratiosetnum"), 2);
  EXPECT_DOUBLE_EQ(Attr(copied, L"asarea"), 0.5);
  EXPECT_EQ(info.lstAddAreaSet, IdList{sets.back()});
  EXPECT_TRUE(Holds(info.lstUpAreaSet, sets.front()));

  // The caller deletes what was absorbed; the route is a chain of three spans again.
  DeleteAbsorbed();
  EXPECT_EQ(RouteSpans(routeP), (IdList{spansP[0], spansP[3], spansP[4]}));
}

// A span of another route flowing in at the joint: refused before anything is written.
TEST_F(EditingSpanConnectionTest, ForeignInflowAtTheJointIsRefused) {
  const std::string before = Saved("before_foreign.xml");
  EXPECT_FALSE(engine.ConnectSpan(&store, {spansA[0], spansA[1]}, &info));
  EXPECT_TRUE(LastShown(2568));
  EXPECT_EQ(Saved("after_foreign.xml"), before);
}

// Entries that name no stored span, and spans below that do not exist, are refused before
// anything is written; an empty list is a caller's error.
TEST_F(EditingSpanConnectionTest, UnstoredSpansAreRefusedBeforeWriting) {
  const std::string before = Saved("before_unstored.xml");
  EXPECT_FALSE(engine.ConnectSpan(&store, {spansP[0], 99999}, &info));
  EXPECT_TRUE(LastShown(2315));
  EXPECT_FALSE(engine.ConnectSpan(&store, {99999, spansP[1]}, &info));
  EXPECT_FALSE(engine.ConnectSpan(&store, {spansP[3], spansP[4], spansP[4]}, &info));  // nothing below p5
  EXPECT_EQ(Saved("after_unstored.xml"), before);
  EXPECT_THROW(engine.ConnectSpan(&store, {}, &info), std::invalid_argument);
}

// A refusal after the first write leaves the store as far as it got; the caller's transaction
// takes all of it back.
TEST_F(EditingSpanConnectionTest, RefusalAfterWritingIsUndoneByTheCallersTransaction) {
  IdList sets;
  store.GetAreaSetIdList(spansP[1], sets);
  for (const int32_t id : sets) ASSERT_TRUE(store.DeleteAreaSetObject(id));
  const std::string before = Saved("before_refused.xml");

  EXPECT_FALSE(ConnectSpan({spansP[0], spansP[1]}));
  EXPECT_TRUE(LastShown(2569));
  EXPECT_EQ(Saved("after_refused.xml"), before);

  // Without the transaction the joint is already written when the area sets fail.
  EXPECT_FALSE(engine.ConnectSpan(&store, {spansP[0], spansP[1]}, &info));
  ASSERT_GE(pane.shownTexts.size(), 2u);
  EXPECT_NE(pane.shownTexts[pane.shownTexts.size() - 2].find(dw::solver::LoadSolverString(2381)), std::wstring::npos);
  EXPECT_DOUBLE_EQ(Attr(Stored(spansP[0]), L"splength"), 35.0);
}

class ResultRecordEngine : public CProSimEx {
 public:
  using CProSimEx::RetInfoChk;
};

// The clean-up takes one occurrence per fate, and an area set both made and retired goes from
// both lists.
TEST(EditingResultRecord, CleanUpTakesOneOccurrence) {
  _DIVUNIINFO r;
  r.lNewSpanID = 5;
  r.lstUpSpan = {5, 7, 5, 8};
  r.lstMoveSpan = {5};
  r.lstDelSpan = {8};
  r.lNewRouteID = 3;
  r.lstUpRoute = {3, 4, 3};
  r.lNewNodeID = 11;
  r.lstDelNode = {12};
  r.lstUpNode = {11, 12, 13};
  r.lstDelAreaSet = {30, 31};
  r.lstAddAreaSet = {31, 32};
  r.lstUpAreaSet = {30, 31, 32, 33};
  ResultRecordEngine().RetInfoChk(&r);
  EXPECT_EQ(r.lstUpSpan, (IdList{7, 5}));
  EXPECT_TRUE(r.lstMoveSpan.empty());
  EXPECT_EQ(r.lstUpRoute, (IdList{4, 3}));
  EXPECT_EQ(r.lstUpNode, IdList{13});
  EXPECT_EQ(r.lstDelAreaSet, IdList{30});
  EXPECT_EQ(r.lstAddAreaSet, IdList{32});
  EXPECT_EQ(r.lstUpAreaSet, IdList{33});
}

}  // namespace
}  // namespace dw::test
