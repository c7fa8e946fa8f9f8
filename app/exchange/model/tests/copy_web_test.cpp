// Clone Web: the copy of a web with what hangs on it, its id translation, the kinds it leaves
// behind, the failures that leave the store as it was, and the copy dialog's OK rules.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>

#include "app/exchange/model/copy_web.h"
#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

// Takes the base record pointer, so the results of the different Create calls and the entries of
// the record lists can all be passed to it.
int32_t Id(const CPipeObject* record) { return IdOf(record); }

// Every kind's id list and the web list: what "the store as it was" is compared by.
std::wstring IdSnapshot(const CObjectManager& store) {
  std::wstring text;
  // Each kind gets a line of its own that starts with its number. An id that moves from one kind
  // to another therefore changes the text even though the set of ids stays the same.
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) {
    text += std::to_wstring(kind) + L":";
    for (const int32_t id : store.GetContainer(kind)->GetIdList()) text += std::to_wstring(id) + L",";
    text += L"\n";
  }
  // The web list is read through its own getter and added in the order it is returned, so a web
  // left behind in that list or a changed order also shows as a difference.
  IdList webs;
  store.GetWebIdList(webs);
  for (const int32_t id : webs) text += std::to_wstring(id) + L" ";
  return text;
}

// Answers the copy dialog without a screen. With ok set, the prepared answer replaces the whole
// choice. With ok cleared, the choice is left alone and false is returned, which Execute reports
// as kCancelled.
class CScriptedCopyDialog : public ICopyWebDialog {
 public:
  bool ok = true;
  CCopyWebChoice answer;
  bool RunCopyWebDlg(CObjectManager&, CCopyWebChoice& choice) override {
    if (ok) choice = answer;
    return ok;
  }
};

// A sanitary web "W": route 1 (connection 0) with two spans, route 2 flowing into 1 and route 3
// into 2, each with spans, and one of every kind that hangs on a web.
class CopyWebTest : public NetworkImportTest {
 protected:
  // The base fixture has to be set up first, because all the records below are created in its
  // store. The web gets type 0, the type the form test later expects to find preselected.
  void SetUp() override {
    NetworkImportTest::SetUp();
    web = Web(dest, L"W", 0);
    // A method of each type: the storm and combined ones named as the project's defaults.
    dest.CreateQrrational(Pairs({{L"qrname", L"QR"}}));
    dest.CreateRural(Pairs({{L"rrname", L"RU"}}));
    // Only this method's id is kept, because the failure test deletes the method to leave type 3
    // with none at all.
    combi = Id(dest.CreateCombi(Pairs({{L"csname", L"CO"}})));
    const int32_t outlet = Node(dest);
    // The routes are built from the outlet upwards. Each later route needs the id of the route it
    // flows into and that route's Top() as its start, so the order of these three lines cannot
    // change.
    r1 = Route(dest, web, L"1", L"", 0, outlet, 2);
    r2 = Route(dest, web, L"2", L"1", r1.id, r1.Top(), 2);
    r3 = Route(dest, web, L"3", L"2", r2.id, r2.Top(), 1);
    // The first span carries a second area set.
    dest.CreateAreaSet(r1.spans[0], Pairs({{L"asarea", L"2.5"}}));
    dest.GetAreaSetObjectList(r1.spans[0], firstSpanSets);
    // One facility crossed twice, by routes 1 and 2.
    facility = Id(dest.CreateInters(Pairs({{L"itname", L"gas"}})));
    // The route is the first object of this crossing and the second object of the next one. A copy
    // that looked for the route at one end only would miss one of the two.
    dest.CreateIntPos(r1.id, facility, Pairs({{L"ipspanid", std::to_wstring(r1.spans[1])}}));
    dest.CreateIntPos(facility, r2.id, Pairs({{L"ipspanid", std::to_wstring(r2.spans[0])}}));
    // Each kind stores its span id as text under an attribute name of its own, here glspanid and
    // below laspanid, arspanid and others. The spans are chosen from different routes and
    // positions so that a wrong translation gives a different id.
    dest.CreateGlChange(r1.id, Pairs({{L"glspanid", std::to_wstring(r1.spans[0])}}));
    dest.CreateLateral(r2.id, Pairs({{L"laspanid", std::to_wstring(r2.spans[1])}}));
    const int32_t inflow = Id(dest.CreateAreaInq(r3.id, Pairs({{L"arspanid", std::to_wstring(r3.spans[0])}})));
    // The area 0.7 serves as a marker: a copy that resets area data must show an empty iasarea in
    // its place.
    dest.CreateInareaset(inflow, Pairs({{L"iasarea", L"0.7"}}));
    dest.CreateFixInq(r1.id, Pairs({{L"fxspanid", L"999999"}}));  // names no span of the web
    dest.CreateMountInq(r2.id, Pairs({{L"mtspanid", std::to_wstring(r2.spans[0])}}));
    dest.CreateOutq(r1.id, Pairs({{L"oqspanid", std::to_wstring(r1.spans[1])}}));
    dest.CreateDrawbelttx(web, Pairs({{L"dbtspanid", std::to_wstring(r3.spans[0])}, {L"dbttext", L"band"}}));
    dest.CreateRetainauto(web, Pairs({{L"raname", L"sheet"}}));
    dest.CreateSpdxfin(web, Pairs({{L"sdispanid", std::to_wstring(r1.spans[0])}}));
    dest.CreateDivideSpanRec(web, Pairs({{L"dsdist", L"10"}}));
    dest.CreateSubSecRec(web, Pairs({{L"sbdia", L"150"}}));
    // Kinds the clone leaves behind.
    dest.CreateAreaOutq(r1.id, {});
    dest.CreateAreatset(r1.spans[0], {});
    dest.CreateVjoint(r1.id, {});
    dest.CreateTimberauto(web, {});
    dest.CreateFounsecauto(web, {});
    dest.CreateFouncovauto(web, {});
    // A current route other than 0 is set here so that the test can tell a cleared value in the
    // clone from one copied over.
    dest.GetWebObjectOriginal(web)->WriteSubAttribute(L"webcurrentrouteid", std::to_wstring(r2.id));
    // Changes the settings record that came with the web, so that a clone holding 3 must have
    // taken its map from the source.
    dest.GetCalcfigObjectOriginal(FirstOf(&CObjectManager::GetCalcfigIdList, web))->WriteSubAttribute(L"cfdigit", L"3");
  }

  // Takes the list getter as a member pointer, so one helper serves the different settings kinds.
  // The getter's own result is ignored: an empty list gives 0, otherwise the first id is returned.
  int32_t FirstOf(bool (CObjectManager::*list)(int32_t, IdList&) const, int32_t owner) const {
    IdList ids;
    (dest.*list)(owner, ids);
    return ids.empty() ? 0 : ids.front();
  }
  // Tests that call Copy directly give the reset flag themselves. In the form tests it is Accept
  // that sets it, after the question has been answered with Yes.
  CCopyWebChoice Choice(int32_t type, int32_t reset = 0) const {
    CCopyWebChoice choice;
    choice.sourceWebId = web;
    choice.disposalType = type;
    choice.name = L"W2";
    choice.resetAreaData = reset;
    return choice;
  }
  // The new route of the old number.
  CRoute* NewRoute(const wchar_t* number) {
    // Looks the number up within newWeb, which is 0 until a test stores GetNewWebId() there.
    // Calling this before that would not search the clone.
    return dest.GetRouteObjectOriginal(dest.GetRouteIdFromRouteNum(number, newWeb));
  }
  // Counts the records of a kind in the whole store, the source's included, so tests compare it
  // with a count taken before the copy.
  int32_t Count(int32_t kind) const { return static_cast<int32_t>(dest.GetContainer(kind)->GetCount()); }
  // Gives the id as text, because that is how the records hold their span ids. Index i is the
  // position within the route, so the clone's counterpart of r1.spans[1] is SpanOfNewRoute(L"1",
  // 1). A position past the end gives an empty string, which std::stoi would answer with an
  // exception.
  std::wstring SpanOfNewRoute(const wchar_t* number, std::size_t i) const {
    IdList spans;
    dest.GetSpanIdList(dest.GetRouteIdFromRouteNum(number, newWeb), spans);
    if (i >= spans.size()) return L"";
    return std::to_wstring(*std::next(spans.begin(), static_cast<std::ptrdiff_t>(i)));
  }

  int32_t web = 0, facility = 0, newWeb = 0, combi = 0;
  BuiltRoute r1, r2, r3;
  RecordPtrList<CAreaSet> firstSpanSets;
};

TEST_F(CopyWebTest, RoutesConnectToTheNewRoutesAndEveryRecordKeepsItsAttributes) {
  CCopyWeb copy(&dest);
  ASSERT_EQ(CCopyWeb::kDone, copy.Copy(Choice(0)));
  newWeb = copy.GetNewWebId();
  const CWeb* created = dest.GetWebObjectOriginal(newWeb);
  ASSERT_NE(nullptr, created);
  EXPECT_EQ(L"W2", created->GetSubAttribute(L"webname"));
  // The source names route 2 as its current route. That id belongs to the source, so the clone
  // starts with 0 instead.
  EXPECT_EQ(L"0", created->GetSubAttribute(L"webcurrentrouteid"));
  EXPECT_EQ(L"GM", created->GetSubAttribute(L"wbsecgroupnamemain"));
  EXPECT_EQ(L"", copy.GetCalcStyleName()) << "the type did not change";
  CRoute* n1 = NewRoute(L"1");
  CRoute* n2 = NewRoute(L"2");
  CRoute* n3 = NewRoute(L"3");
  ASSERT_TRUE(n1 && n2 && n3);
  // The chain must run inside the clone: 1 connects to 0, 2 to the new 1 and 3 to the new 2.
  // Connection ids copied unchanged would still name r1 and r2 of the source.
  EXPECT_EQ(0u, n1->GetConnectId());
  EXPECT_EQ(n1->GetObjectId(), n2->GetConnectId());
  EXPECT_EQ(n2->GetObjectId(), n3->GetConnectId());
  for (const auto& [number, old] : {std::pair{L"1", r1}, std::pair{L"2", r2}, std::pair{L"3", r3}}) {
    IdList spans;
    dest.GetSpanIdList(NewRoute(number)->GetObjectId(), spans);
    ASSERT_EQ(old.spans.size(), spans.size()) << number;
    // Compares the whole attribute map and not single keys, so a lost or an added attribute also
    // fails the test.
    EXPECT_TRUE(dest.GetRouteObjectOriginal(old.id)->GetSubAttribute() == NewRoute(number)->GetSubAttribute());
  }
  // The store's defaults are gone: the new web's settings record carries the source's map.
  EXPECT_EQ(L"3", dest.GetCalcfigObjectOriginal(FirstOf(&CObjectManager::GetCalcfigIdList, newWeb))
                      ->GetSubAttribute(L"cfdigit"));
  // Area sets by position, the second created.
  const int32_t newFirstSpan = std::stoi(SpanOfNewRoute(L"1", 0));
  RecordPtrList<CAreaSet> sets;
  dest.GetAreaSetObjectList(newFirstSpan, sets);
  // Two sets are expected, as on the source's first span. The second is recognised by its area of
  // 2.5 and the first by its complete attribute map.
  ASSERT_EQ(2u, sets.size());
  EXPECT_EQ(L"2.5", sets.back()->GetSubAttribute(L"asarea"));
  EXPECT_TRUE(firstSpanSets.front()->GetSubAttribute() == sets.front()->GetSubAttribute());
  EXPECT_EQ("", dest.CheckIndexes());
}

TEST_F(CopyWebTest, SpanIdsNameTheNewSpansAndEachCrossingGetsAFacilityOfItsOwn) {
  const int32_t facilitiesBefore = Count(objectdata::INTERS);
  CCopyWeb copy(&dest);
  ASSERT_EQ(CCopyWeb::kDone, copy.Copy(Choice(2)));
  newWeb = copy.GetNewWebId();
  RecordPtrList<CIntPos> points;
  dest.GetIntPosObjectListFromWeb(newWeb, points);
  ASSERT_EQ(2u, points.size());
  std::set<uint32_t> facilities;
  std::set<std::wstring> spans;
  for (const CIntPos* point : points) {
    // Finds the facility's end of the crossing. For the crossing on route 1 the first object is
    // the new route, so the second is taken. For the one on route 2 the first object is not route
    // 1, so it is taken itself, and there it is the facility.
    const uint32_t other = NewRoute(L"1")->GetObjectId() == point->GetObj1Id() ? point->GetObj2Id() : point->GetObj1Id();
    facilities.insert(other);
    EXPECT_EQ(L"gas", dest.GetIntersObjectOriginal(static_cast<int32_t>(other))->GetSubAttribute(L"itname"));
    spans.insert(point->GetSubAttribute(L"ipspanid"));
  }
  // The set drops repeated ids, so a size of 2 means that the two crossings name different
  // facilities.
  EXPECT_EQ(2u, facilities.size()) << "two crossings of one facility give two facilities";
  EXPECT_EQ(facilitiesBefore + 2, Count(objectdata::INTERS));
  // These match the source's crossings, which name the second span of route 1 and the first span
  // of route 2.
  EXPECT_EQ((std::set<std::wstring>{SpanOfNewRoute(L"1", 1), SpanOfNewRoute(L"2", 0)}), spans);

  RecordPtrList<CGlChange> gl;
  dest.GetGlChangeObjectListFromWeb(newWeb, gl);
  ASSERT_EQ(1u, gl.size());
  EXPECT_EQ(SpanOfNewRoute(L"1", 0), gl.front()->GetSubAttribute(L"glspanid"));
  RecordPtrList<CLateral> laterals;
  dest.GetLateralObjectListFromWeb(newWeb, laterals);
  ASSERT_EQ(1u, laterals.size());
  EXPECT_EQ(SpanOfNewRoute(L"2", 1), laterals.front()->GetSubAttribute(L"laspanid"));
  RecordPtrList<CFixInq> fixed;
  dest.GetFixInqObjectListFromWeb(newWeb, fixed);
  ASSERT_EQ(1u, fixed.size());
  EXPECT_EQ(L"999999", fixed.front()->GetSubAttribute(L"fxspanid")) << "an unmapped span id stays as copied";
  RecordPtrList<CMountInq> mountain;
  dest.GetMountInqObjectListFromWeb(newWeb, mountain);
  ASSERT_EQ(1u, mountain.size()) << "a storm copy keeps its mountain inflows";
  EXPECT_EQ(SpanOfNewRoute(L"2", 0), mountain.front()->GetSubAttribute(L"mtspanid"));
  IdList texts, figures, retains, divisions, drops;
  dest.GetDrawbelttxIdList(newWeb, texts);
  dest.GetSpdxfinIdList(newWeb, figures);
  dest.GetRetainautoIdList(newWeb, retains);
  dest.GetDivideSpanRecIdList(newWeb, divisions);
  dest.GetSubSecRecIdList(newWeb, drops);
  ASSERT_EQ(1u, texts.size());
  ASSERT_EQ(1u, figures.size());
  EXPECT_EQ(SpanOfNewRoute(L"3", 0), dest.GetDrawbelttxObjectOriginal(texts.front())->GetSubAttribute(L"dbtspanid"));
  EXPECT_EQ(SpanOfNewRoute(L"1", 0), dest.GetSpdxfinObjectOriginal(figures.front())->GetSubAttribute(L"sdispanid"));
  EXPECT_EQ(L"sheet", dest.GetRetainautoObjectOriginal(retains.front())->GetSubAttribute(L"raname"));
  EXPECT_EQ(L"10", dest.GetDivideSpanRecObjectOriginal(divisions.front())->GetSubAttribute(L"dsdist"));
  EXPECT_EQ(L"150", dest.GetSubSecRecObjectOriginal(drops.front())->GetSubAttribute(L"sbdia"));
  // The type changed: the spans take the project's default storm method.
  EXPECT_EQ(L"QR", copy.GetCalcStyleName());
  EXPECT_EQ(L"QR", dest.GetSpanObjectOriginal(std::stoi(SpanOfNewRoute(L"3", 0)))->GetSubAttribute(L"calcstylename"));
}

TEST_F(CopyWebTest, KindsTheCloneDoesNotCarryStayWithTheSourceOnly) {
  // The source has one mountain inflow. Copies to types 0 and 1 drop it, copies to types 2 and 3
  // carry it.
  struct Case {
    int32_t type;
    std::size_t mountain;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
    const std::vector<int32_t> kinds = {objectdata::AREAOUTQ, objectdata::AREATSET, objectdata::VJOINT,
                                        objectdata::TIMBERAUTO, objectdata::FOUNSECAUTO, objectdata::FOUNCOVAUTO};
    std::vector<int32_t> before;
    for (const int32_t kind : kinds) before.push_back(Count(kind));
    CCopyWeb copy(&dest);
    CCopyWebChoice choice = Choice(c.type, c.type == 1 ? 1 : 0);
    // The clones stay in the store while the loop runs, so each gets a name of its own.
    choice.name = L"copy " + std::to_wstring(c.type);
    ASSERT_EQ(CCopyWeb::kDone, copy.Copy(choice)) << c.type;
    newWeb = copy.GetNewWebId();
    // The count covers all webs, so an unchanged number means that the clone received none of this
    // kind and the source lost none.
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(before[i], Count(kinds[i])) << "kind " << kinds[i];
    RecordPtrList<CMountInq> mountain;
    dest.GetMountInqObjectListFromWeb(newWeb, mountain);
    EXPECT_EQ(c.mountain, mountain.size()) << "type " << c.type;
  }
}

TEST_F(CopyWebTest, AResetCopyCarriesOnlyTheAreaSetsTheStoreCreates) {
  // No method of the default's name: the first agricultural method gives the style.
  dest.GetProjectObjectOriginal()->WriteSubAttribute(L"defrural", L"gone");
  // With two methods present, the result RU shows that the first one is taken and not the last.
  dest.CreateRural(Pairs({{L"rrname", L"second"}}));
  CCopyWeb copy(&dest);
  ASSERT_EQ(CCopyWeb::kDone, copy.Copy(Choice(1, 1)));
  newWeb = copy.GetNewWebId();
  EXPECT_EQ(L"RU", copy.GetCalcStyleName());
  RecordPtrList<CAreaSet> sets;
  dest.GetAreaSetObjectList(std::stoi(SpanOfNewRoute(L"1", 0)), sets);
  // The source's first span has two area sets. The reset copy has only the one that the store
  // creates with the span, so the count goes from 2 to 1.
  ASSERT_EQ(1u, sets.size());
  EXPECT_EQ(L"1", sets.front()->GetSubAttribute(L"asratiosetnum")) << "the store's defaults";
  EXPECT_EQ(L"", sets.front()->GetSubAttribute(L"asarea"));
  RecordPtrList<CAreaInq> inflows;
  dest.GetAreaInqObjectListFromWeb(newWeb, inflows);
  ASSERT_EQ(1u, inflows.size());
  RecordPtrList<CInareaset> inareas;
  dest.GetInareasetObjectList(Id(inflows.front()), inareas);
  // The inflow itself is still copied. Only its in-area set goes back to the store's own, without
  // the 0.7 of the source.
  ASSERT_EQ(1u, inareas.size());
  EXPECT_EQ(L"", inareas.front()->GetSubAttribute(L"iasarea"));
}

TEST_F(CopyWebTest, AWebWithoutRoutesIsCopiedWithItsWebLevelRecords) {
  const int32_t empty = Web(dest, L"E", 2);
  // The web has no spans, so there is nothing that 5 could be translated to. The test asks only
  // that the record arrives.
  dest.CreateDrawbelttx(empty, Pairs({{L"dbtspanid", L"5"}}));
  dest.CreateRetainauto(empty, {});
  dest.CreateSpdxfin(empty, {});
  dest.CreateDivideSpanRec(empty, {});
  dest.CreateSubSecRec(empty, {});
  CCopyWeb copy(&dest);
  CCopyWebChoice choice;
  choice.sourceWebId = empty;
  choice.disposalType = 2;
  choice.name = L"E2";
  ASSERT_EQ(CCopyWeb::kDone, copy.Copy(choice));
  newWeb = copy.GetNewWebId();
  for (const auto list : {&CObjectManager::GetDrawbelttxIdList, &CObjectManager::GetRetainautoIdList,
                          &CObjectManager::GetSpdxfinIdList, &CObjectManager::GetDivideSpanRecIdList,
                          &CObjectManager::GetSubSecRecIdList, &CObjectManager::GetCalcfigIdList,
                          &CObjectManager::GetDrawfigIdList, &CObjectManager::GetSheetfigIdList}) {
    IdList ids;
    EXPECT_TRUE((dest.*list)(newWeb, ids));
    // Exactly one is required. The three settings kinds at the end of the list come with a new
    // web, so a copy that added the source's records without removing those would give 2.
    EXPECT_EQ(1u, ids.size());
  }
  IdList routes;
  // Both answers count as having no routes: a false result, or a true one with an empty list.
  EXPECT_FALSE(dest.GetRouteIdList(newWeb, routes) && !routes.empty());
}

// The clone comes after every web in the project's list, the source keeping its place; orders
// with gaps are not closed up.
TEST_F(CopyWebTest, TheCloneTakesAnOrderPastTheHighest) {
  const int32_t other = Web(dest, L"X");
  // The clone's order is the highest of the two plus one: 1 and 2 give 3, 7 and 3 give 8 with the
  // gap left open, and two empty orders give 1.
  const struct {
    const wchar_t* source;
    const wchar_t* other;
    const wchar_t* clone;
  } cases[] = {{L"1", L"2", L"3"}, {L"7", L"3", L"8"}, {L"", L"", L"1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clone);
    dest.GetWebObjectOriginal(web)->WriteSubAttribute(L"order", c.source);
    dest.GetWebObjectOriginal(other)->WriteSubAttribute(L"order", c.other);
    CCopyWeb copy(&dest);
    CCopyWebChoice choice = Choice(0);
    choice.name = std::wstring(L"W-") + c.clone;
    ASSERT_EQ(CCopyWeb::kDone, copy.Copy(choice));
    EXPECT_EQ(c.clone, dest.GetWebObjectOriginal(copy.GetNewWebId())->GetSubAttribute(L"order"));
    EXPECT_EQ(c.source, dest.GetWebObjectOriginal(web)->GetSubAttribute(L"order"));
    // The clone has to go before the next case, because its order would count as well. With the
    // clone of order 8 still there, the last case could not arrive at 1.
    dest.DeleteWebObject(copy.GetNewWebId());
  }
}

// Failures leave the store as it was: no web, no record, every kind's ids as before.
class CopyWebFailure : public CopyWebTest, public ::testing::WithParamInterface<int> {};

TEST_P(CopyWebFailure, LeavesTheStoreAsItWas) {
  int32_t type = 0;
  switch (GetParam()) {
    case 0:  // a span without area sets
      dest.DeleteSpanAreaset(r2.spans[1]);
      break;
    case 1:  // the source web without its sheet settings: step 2 fails after the new web exists
      dest.DeleteSheetfigObject(FirstOf(&CObjectManager::GetSheetfigIdList, web));
      break;
    case 2:  // an inflow without in-area sets
      // The lambda returns the finished list by value, and the loop keeps that list alive while it
      // deletes the in-area sets.
      for (CAreaInq* inflow : [this] {
             RecordPtrList<CAreaInq> list;
             dest.GetAreaInqObjectListFromWeb(web, list);
             return list;
           }())
        dest.DeleteAreaInqInareaset(Id(inflow));
      break;
    default:  // no method at all for the new type (step 1, before anything is created)
      // Both lines are needed. When the default's name matches no method, the first method of the
      // type is used instead, so the only combined method must be deleted as well.
      dest.GetProjectObjectOriginal()->WriteSubAttribute(L"defcombi", L"none");
      dest.DeleteCombiObject(combi);
      type = 3;
      break;
  }
  // The snapshots are taken after the change made above, so they hold the store exactly as the
  // copy finds it.
  const std::wstring before = IdSnapshot(dest);
  const std::wstring whole = StoreSnapshot(dest);
  CScriptedCopyDialog dialog;
  dialog.answer = Choice(type);
  CCopyWeb copy(&dest);
  EXPECT_EQ(CCopyWeb::kFailed, copy.Execute(dialog));
  EXPECT_EQ(before, IdSnapshot(dest));
  EXPECT_EQ(whole, StoreSnapshot(dest));
  // Looks for the name the clone would have had. 0 is the answer for a name no web has, so the
  // half-built web is gone from the name lookup too.
  EXPECT_EQ(0, dest.GetWebIdFormName(L"W2"));
  EXPECT_EQ("", dest.CheckIndexes());
  EXPECT_TRUE(ui.shownMessages.empty()) << "failures are silent";
}

// The range excludes its end and gives 0, 1, 2 and 3, where 3 reaches the default branch. Another
// failure case needs its own label and a higher end here.
INSTANTIATE_TEST_SUITE_P(Steps, CopyWebFailure, ::testing::Range(0, 4));

TEST_F(CopyWebTest, InsideACallersTransactionAFailedCopyDeletesItsWeb) {
  dest.DeleteSheetfigObject(FirstOf(&CObjectManager::GetSheetfigIdList, web));
  IdList websBefore;
  dest.GetWebIdList(websBefore);
  // The copy runs within a transaction that the caller still commits afterwards, so the web it
  // created has to be gone before that commit. The missing sheet settings make the copy fail only
  // after that web exists.
  dest.BeginTransaction();
  CCopyWeb copy(&dest);
  EXPECT_EQ(CCopyWeb::kFailed, copy.Copy(Choice(0)));
  IdList webs;
  dest.GetWebIdList(webs);
  EXPECT_EQ(websBefore, webs);
  dest.CommitTransaction();
}

TEST_F(CopyWebTest, ExecuteAnswersCancelWithoutTouchingTheStore) {
  CScriptedCopyDialog dialog;
  dialog.ok = false;
  const std::wstring before = StoreSnapshot(dest);
  CCopyWeb copy(&dest);
  EXPECT_EQ(CCopyWeb::kCancelled, copy.Execute(dialog));
  EXPECT_EQ(before, StoreSnapshot(dest));
  // The same copy object is used again after the cancelled run, so a cancel must leave nothing in
  // it that prevents a later copy.
  dialog.ok = true;
  dialog.answer = Choice(0);
  EXPECT_EQ(CCopyWeb::kDone, copy.Execute(dialog));
  EXPECT_TRUE(ui.shownMessages.empty()) << "the copy shows no message";
}

// ---- the dialog's rules ----

class CopyWebFormTest : public CopyWebTest {};

TEST_F(CopyWebFormTest, OpensOnTheFirstWebAndItsType) {
  Web(dest, L"Web A", 2);
  const CCopyWebForm form(dest);
  EXPECT_EQ((std::vector<std::wstring>{L"W", L"Web A"}), form.WebNames());
  // m_nSource is a position in WebNames() and not a web id, so 0 means the entry "W". A store
  // without webs gives -1 for both the source and the type.
  EXPECT_EQ(0, form.m_nSource);
  EXPECT_EQ(0, form.m_nType);
  EXPECT_EQ(L"", form.m_strName);
  CObjectManager none;
  const CCopyWebForm empty(none);
  EXPECT_TRUE(empty.WebNames().empty());
  EXPECT_EQ(-1, empty.m_nSource);
  EXPECT_EQ(-1, empty.m_nType);
}

TEST_F(CopyWebFormTest, OkChecksTheNameTheTypeAndAsksBeforeResettingAreas) {
  Web(dest, L"Web A", 0);
  // The answers are handed to the message boxes in order, and shown lists the texts expected to
  // appear. An empty shown means that the form decides without a message.
  struct Case {
    const wchar_t* name;
    int32_t type;
    std::vector<MsgResult> answers;
    std::vector<std::wstring> shown;
    CCopyWebForm::Ok result;
    int32_t reset;
  };
  const std::wstring question = L"Area data is initialized by changing the treatment type.\nAre you sure?";
  // The source is of type 0. Going to type 1 asks the question, while going to type 3 closes
  // without one. Type -1 stays open silently, and "web a" is accepted because names are compared
  // with their case.
  const std::vector<Case> cases = {
      {L"", 0, {}, {L"Input value is invalid."}, CCopyWebForm::Ok::StayOpen, 0},
      {L"Web A", 0, {}, {L"Duplicate web name. Please enter a unique web name."}, CCopyWebForm::Ok::StayOpen, 0},
      {L"web a", 0, {}, {}, CCopyWebForm::Ok::Close, 0},
      {L"New", -1, {}, {}, CCopyWebForm::Ok::StayOpen, 0},
      {L"New", 1, {MsgResult::No}, {question}, CCopyWebForm::Ok::StayOpen, 0},
      {L"New", 1, {MsgResult::Yes}, {question}, CCopyWebForm::Ok::Close, 1},
      {L"New", 3, {}, {}, CCopyWebForm::Ok::Close, 0},
  };
  for (const Case& c : cases) {
    ui.shownMessages.clear();
    // Answers and messages are replaced for each case, so an answer left unused by one case cannot
    // reach the next.
    ui.messageAnswers.assign(c.answers.begin(), c.answers.end());
    CCopyWebForm form(dest);
    form.m_strName = c.name;
    form.m_nType = c.type;
    CCopyWebChoice choice;
    EXPECT_EQ(c.result, form.Accept(choice)) << c.name << " " << c.type;
    std::vector<std::wstring> shown;
    for (const auto& message : ui.shownMessages) shown.push_back(message.text);
    EXPECT_EQ(c.shown, shown) << c.name << " " << c.type;
    // The choice is checked only when the form closes. The reset flag is 1 just for the type
    // change that was confirmed with Yes.
    if (c.result == CCopyWebForm::Ok::Close) {
      EXPECT_EQ(web, choice.sourceWebId);
      EXPECT_EQ(c.name, choice.name);
      EXPECT_EQ(c.type, choice.disposalType);
      EXPECT_EQ(c.reset, choice.resetAreaData);
    }
  }
}

TEST_F(CopyWebFormTest, OfTwoSourcesOfOneNameTheLastIsCopied) {
  const int32_t second = Web(dest, L"W", 1);
  CCopyWebForm form(dest);
  form.m_strName = L"New";
  // The form opens on the first "W", of type 0, for which type 1 would bring up the question. That
  // no message appears shows that the type is compared with the web actually copied.
  form.m_nType = 1;  // the last "W" is agricultural: no question
  CCopyWebChoice choice;
  ASSERT_EQ(CCopyWebForm::Ok::Close, form.Accept(choice));
  EXPECT_EQ(second, choice.sourceWebId);
  EXPECT_TRUE(ui.shownMessages.empty());
  // The name and the type remain valid from the accepted call above, so the missing source entry
  // alone keeps the form open.
  form.m_nSource = -1;
  EXPECT_EQ(CCopyWebForm::Ok::StayOpen, form.Accept(choice)) << "no source entry: nothing happens";
  EXPECT_TRUE(ui.shownMessages.empty());
}

}  // namespace
}  // namespace dw::exchange::test
