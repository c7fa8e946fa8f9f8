// The engine's configuration and the input lists its runs gather: the section selection lists
// of a web, the obstacles of a route paired with their crossings, a span's place in its route.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/design/profile_sim.h"
#include "solver/span/err_out.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

class ProfileSimTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    engine.SetStore(&store);
  }
  // A section with pipes of the names, in that "order".
  void Section(const wchar_t* key, std::initializer_list<const wchar_t*> names) {
    store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", key)});
    int32_t order = 1;
    for (const wchar_t* name : names)
      store.CreatePipe(KeyValueArray{CKeyValue(L"pename", name), CKeyValue(L"pesectionkey", key),
                                     CKeyValue(L"order", std::to_wstring(order++))});
  }
  void Range(const wchar_t* group, const wchar_t* key, const wchar_t* first, const wchar_t* last, int32_t order) {
    store.CreateSectGroupRec(KeyValueArray{CKeyValue(L"srsecgroupname", group), CKeyValue(L"srsectionkey", key),
                                           CKeyValue(L"srstsecname", first), CKeyValue(L"srendsecname", last),
                                           CKeyValue(L"order", std::to_wstring(order))});
  }
  bool Lists(std::list<std::wstring>& main, std::list<std::wstring>& sub) {
    return engine.GetSelctPipeList(web, main, sub);
  }

  CProfileSim engine;
};

TEST_F(ProfileSimTest, ConstructionModes) {
  EXPECT_EQ(CProfileSim(1).GetMesOutMode(), 1);
  EXPECT_EQ(CProfileSim(2).GetMesOutMode(), 0);
  EXPECT_TRUE(engine.IsAskContinue());
  // The lowest-upper type keeps its value when given one it does not know.
  EXPECT_TRUE(engine.SetLowestUpperType(2));
  EXPECT_FALSE(engine.SetLowestUpperType(3));
  EXPECT_EQ(engine.GetLowestUpperType(), 2);
}

// The ranges of the main and branch groups, walked in range order over each section's shapes.
TEST_F(ProfileSimTest, SelectionListsFollowTheRanges) {
  Section(L"KA", {L"A1", L"A2", L"A3", L"A4"});
  Section(L"KB", {L"B1", L"B2"});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"M")});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"S")});
  Range(L"M", L"KB", L"", L"", 2);
  Range(L"M", L"KA", L"A2", L"A3", 1);
  Range(L"S", L"KA", L"A4", L"", 1);
  CWeb* w = store.GetWebObjectOriginal(web);
  w->WriteSubAttribute(L"wbsecgroupnamemain", L"M");
  w->WriteSubAttribute(L"wbsecgroupnamesub", L"S");
  std::list<std::wstring> main, sub;
  ASSERT_TRUE(Lists(main, sub));
  EXPECT_EQ(main, (std::list<std::wstring>{L"A2", L"A3", L"B1", L"B2"}));
  EXPECT_EQ(sub, (std::list<std::wstring>{L"A4"}));
}

TEST_F(ProfileSimTest, SelectionListsFailOnIncompleteOrRepeatedRanges) {
  Section(L"KA", {L"A1", L"A2"});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"M")});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"S")});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"Twice")});
  store.CreateSectGroup(KeyValueArray{CKeyValue(L"sgname", L"Unknown")});
  Range(L"M", L"KA", L"", L"", 1);
  Range(L"S", L"KA", L"A1", L"", 1);
  Range(L"Twice", L"KA", L"", L"", 1);
  Range(L"Twice", L"KA", L"A2", L"", 2);
  Range(L"Unknown", L"KA", L"AX", L"", 1);
  struct Case {
    const wchar_t* main;
    const wchar_t* sub;
    bool built;
  };
  for (const Case& c : {Case{L"M", L"S", true}, Case{L"M", L"", false}, Case{L"M", L"none", false},
                        Case{L"Twice", L"S", false}, Case{L"Unknown", L"S", false}, Case{L"M", L"Unknown", false}}) {
    CWeb* w = store.GetWebObjectOriginal(web);
    w->WriteSubAttribute(L"wbsecgroupnamemain", c.main);
    w->WriteSubAttribute(L"wbsecgroupnamesub", c.sub);
    std::list<std::wstring> main, sub;
    EXPECT_EQ(Lists(main, sub), c.built) << std::wstring(c.main).size() << " " << std::wstring(c.sub).size();
  }
}

// A crossing whose other object is neither an obstacle nor a span is left out of both lists.
TEST_F(ProfileSimTest, ObstaclesStayPairedWithTheirCrossings) {
  const int32_t route = Route(L"1");
  const auto spans = Spans(route, {20.0, 20.0});
  const auto other = Spans(Route(L"2"), {20.0});
  const int32_t obstacle = IdOf(store.CreateInters(KeyValueArray{}));
  const int32_t node = Node();
  CIntPos* a = store.CreateIntPos(route, obstacle, KeyValueArray{});
  store.CreateIntPos(route, node, KeyValueArray{});
  CIntPos* c = store.CreateIntPos(route, other[0], KeyValueArray{});
  std::list<CPipeObject*> obstacles;
  std::list<CIntPos*> crossings;
  ASSERT_TRUE(engine.GetIntersList(route, &obstacles, &crossings));
  ASSERT_EQ(obstacles.size(), 2u);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_EQ(IdOf(obstacles.front()), obstacle);
  EXPECT_EQ(crossings.front(), a);
  EXPECT_EQ(IdOf(obstacles.back()), other[0]);
  EXPECT_EQ(crossings.back(), c);
  (void)spans;
}

TEST_F(ProfileSimTest, PlaceOfASpanInItsRoute) {
  const int32_t route = Route(L"1");
  const auto spans = Spans(route, {20.0, 20.0, 20.0});
  EXPECT_EQ(engine.GetSpanOrder(spans[0]), 1);
  EXPECT_EQ(engine.GetSpanOrder(spans[2]), 3);
  EXPECT_EQ(engine.GetSpanID(route, 2), spans[1]);
  EXPECT_EQ(engine.GetSpanID(route, 0), 0);
  EXPECT_EQ(engine.GetSpanID(route, 4), 0);
  // A span off the route's chain breaks its flow order: no span has a place any more.
  store.CreateSpanNoarea(Node(), Node(), route, KeyValueArray{CKeyValue(L"splength", L"5")});
  EXPECT_EQ(engine.GetSpanOrder(spans[0]), -1);
  EXPECT_EQ(engine.GetSpanID(route, 1), 0);
}

}  // namespace
}  // namespace dw::test
