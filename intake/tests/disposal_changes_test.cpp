// The passes that end a web import: calculation styles and area sets by the web's disposal type,
// and areas on a route's first span only when the web's area distribution flag is off.
#include <string>
#include <vector>

#include "intake/tests/web_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

class DisposalTest : public WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    store.CreateQrrational({CKeyValue(L"qrname", L"合理式")});
    store.CreateQrriver({CKeyValue(L"qvname", L"河川式")});
    store.CreateCombi({CKeyValue(L"csname", L"合流標準")});
    store.CreateSvperarea({CKeyValue(L"saname", L"汚水標準")});
  }
  // Every attribute of every span and area set, to compare two states of the store.
  std::vector<std::wstring> Snapshot() {
    std::vector<std::wstring> lines;
    auto add = [&](const CPipeObject* record) {
      std::vector<CKeyValue> pairs;
      record->GetSubAttribute(pairs);
      for (const CKeyValue& pair : pairs)
        lines.push_back(std::to_wstring(ObjectIdOf(*record)) + L":" + pair.GetKeyRef() + L"=" + pair.GetValueRef());
    };
    for (const CSpan* span : store.GetSpanDb()) add(span);
    for (const CAreaSet* set : store.GetAreaSetDb()) add(set);
    return lines;
  }
  dw::IdList Deleted() {
    dw::IdList ids;
    importer.GetDelObj(ids);
    return ids;
  }
};

TEST_F(DisposalTest, StylesAndAreaValuesFollowTheDisposalTypeAndASecondRunChangesNothing) {
  const int32_t storm = Web(2, {CKeyValue(L"webname", L"雨水")});
  const int32_t stormRoute = Route(storm, {CKeyValue(L"routenum", L"R1")});
  const int32_t n1 = Node(), n2 = Node(), n3 = Node();
  const int32_t river = Span(n1, n2, stormRoute, {CKeyValue(L"calcstylename", L"河川式")});
  const int32_t rational = Span(n2, n3, stormRoute, {CKeyValue(L"calcstylename", L"合理式")});
  const int32_t riverSet = AreaSet(river, {CKeyValue(L"asarea", L"1.5"), CKeyValue(L"ashouser", L"4")});
  AreaSet(rational, {CKeyValue(L"asarea", L"2.5")});

  const int32_t combined = Web(3, {CKeyValue(L"webname", L"合流")});
  const int32_t combinedRoute = Route(combined, {CKeyValue(L"routenum", L"C1")});
  const int32_t unknown = Span(Node(), Node(), combinedRoute, {CKeyValue(L"calcstylename", L"無い式")});
  AreaSet(unknown);

  const int32_t sanitary = Web(0, {CKeyValue(L"webname", L"汚水")});
  const int32_t sanitaryRoute = Route(sanitary, {CKeyValue(L"routenum", L"A1")});
  const int32_t bare = Span(Node(), Node(), sanitaryRoute, {CKeyValue(L"spno", L"3")});
  const int32_t mountain = IdOf(store.CreateMountInq(sanitaryRoute, {CKeyValue(L"order", L"1")}));

  ASSERT_TRUE(importer.DisposalChange());
  EXPECT_EQ(Attr(SpanOf(river), L"calcstylename"), L"合理式");
  EXPECT_EQ(Attr(SpanOf(rational), L"calcstylename"), L"合理式");
  EXPECT_EQ(Attr(SpanOf(unknown), L"calcstylename"), L"合流標準");
  // The area set keeps the households a storm web does not count: nothing the file held is lost.
  EXPECT_EQ(Attr(store.GetAreaSetObjectOriginal(riverSet), L"ashouser"), L"4");
  EXPECT_EQ(Attr(store.GetAreaSetObjectOriginal(riverSet), L"asarea"), L"1.5");
  // The sanitary span without an area set gets a blank one; the web loses its mountain inflow.
  dw::IdList sets;
  ASSERT_TRUE(store.GetAreaSetIdList(bare, sets));
  const CAreaSet* blank = store.GetAreaSetObjectOriginal(sets.front());
  EXPECT_EQ(Attr(blank, L"asratiosetnum"), L"1");
  EXPECT_EQ(Attr(blank, L"asarea"), L"0.0000000000000");
  EXPECT_EQ(Count(Text(IDS_AREA_INITIALISED, L"A1-3")), 1);
  EXPECT_EQ(Count(Text(IDS_MOUNT_DELETED)), 1);
  EXPECT_EQ(store.GetMountInqObjectOriginal(mountain), nullptr);
  EXPECT_EQ(Deleted(), (dw::IdList{mountain}));
  dw::IdList created;
  importer.GetNewObj(created);
  EXPECT_EQ(created, (dw::IdList{sets.front()}));

  const std::vector<std::wstring> before = Snapshot();
  const size_t lines = log.shownTexts.size();
  ASSERT_TRUE(importer.DisposalChange());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(log.shownTexts.size(), lines);
}

TEST_F(DisposalTest, OnlySanitarySpansWithoutAreaSetsAreGivenOne) {
  for (int32_t type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    store.Initialize();
    store.CreateProject({});
    const int32_t web = Web(type, {CKeyValue(L"webname", L"W")});
    Span(Node(), Node(), Route(web, {CKeyValue(L"routenum", L"1")}));
    log.shownTexts.clear();
    EXPECT_FALSE(importer.DisposalChange());
    EXPECT_EQ(Count(Text(IDS_NO_AREA)), 1);
  }
}

TEST_F(DisposalTest, WithoutAreaDistributionOnlyTheFirstSpanOfARouteKeepsItsAreas) {
  for (const wchar_t* flag : {L"0", L"1"}) {
    SCOPED_TRACE(flag);
    store.Initialize();
    const int32_t web = Web(3, {CKeyValue(L"webname", L"W"), CKeyValue(L"wbareasetflg", flag)});
    const int32_t route = Route(web, {CKeyValue(L"routenum", L"1")});
    const int32_t top = Node(), middle = Node();
    // Stored downstream first: the route's order, not the store's, decides the first span.
    const int32_t second = Span(middle, Node(), route);
    const int32_t first = Span(top, middle, route);
    const int32_t kept1 = AreaSet(first, {CKeyValue(L"asratiosetnum", L"2"), CKeyValue(L"asarea", L"3.0")});
    const int32_t kept2 = AreaSet(first, {CKeyValue(L"asratiosetnum", L"3"), CKeyValue(L"asarea", L"4.0")});
    const int32_t emptied = AreaSet(second, {CKeyValue(L"asratiosetnum", L"2"), CKeyValue(L"asarea", L"5.0")});
    const int32_t gone1 = AreaSet(second, {CKeyValue(L"asratiosetnum", L"3")});
    const int32_t gone2 = AreaSet(second, {CKeyValue(L"asratiosetnum", L"4")});
    CWebTestImport fresh;
    fresh.Bind(store);
    ASSERT_TRUE(fresh.AreasetChange());
    dw::IdList deleted;
    fresh.GetDelObj(deleted);
    EXPECT_EQ(Attr(store.GetAreaSetObjectOriginal(kept1), L"asarea"), L"3.0");
    EXPECT_NE(store.GetAreaSetObjectOriginal(kept2), nullptr);
    if (flag == std::wstring(L"0")) {
      const CAreaSet* set = store.GetAreaSetObjectOriginal(emptied);
      EXPECT_EQ(Attr(set, L"asratiosetnum"), L"1");
      EXPECT_EQ(Attr(set, L"asarea"), L"0.0");
      EXPECT_EQ(store.GetAreaSetObjectOriginal(gone1), nullptr);
      EXPECT_EQ(deleted, (dw::IdList{gone1, gone2}));
    } else {
      EXPECT_EQ(Attr(store.GetAreaSetObjectOriginal(emptied), L"asarea"), L"5.0");
      EXPECT_NE(store.GetAreaSetObjectOriginal(gone2), nullptr);
      EXPECT_TRUE(deleted.empty());
    }
  }
}

}  // namespace
}  // namespace dw::test
