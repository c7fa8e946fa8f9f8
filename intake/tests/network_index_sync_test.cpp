// The importer's network index kept across changes of the store answers every lookup as an index
// built afresh from the records does: it takes in only the ids that the web, route, node and span
// containers took in since it last looked, so random creates (most of them of other kinds),
// deletes, renumbering and aborted or committed transactions must not leave it behind.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "intake/network_index.h"
#include "intake/tests/network_fixture.h"

namespace dw::test {
namespace {

using dw::intake::CNetworkIndex;

class NetworkIndexSyncTest : public NetworkImportTest {
 protected:
  // Every lookup over the small sets of names and numbers the random steps use, by the kept
  // index and by a fresh one; the first difference, or an empty text.
  std::string Difference(CNetworkIndex& kept) {
    CNetworkIndex fresh;
    for (const wchar_t* name : kWebNames) {
      if (kept.WebsNamed(store, name) != fresh.WebsNamed(store, name)) return "webs named " + Narrow(name);
    }
    for (const CWeb* web : store.GetWebDb()) {
      const int32_t webId = ObjectIdOf(*web);
      for (const wchar_t* number : kRouteNumbers) {
        if (kept.RouteByNumber(store, webId, number) != fresh.RouteByNumber(store, webId, number))
          return "route " + Narrow(number) + " of web " + std::to_string(webId);
      }
      for (const wchar_t* manhole : kManholes) {
        if (kept.SpanFromManhole(store, webId, manhole) != fresh.SpanFromManhole(store, webId, manhole))
          return "span from manhole " + Narrow(manhole) + " of web " + std::to_string(webId);
      }
    }
    for (const CRoute* route : store.GetRouteDb()) {
      const int32_t routeId = ObjectIdOf(*route);
      for (int32_t number = 1; number <= kSpanNumbers; ++number) {
        if (kept.SpanByNumber(store, routeId, number) != fresh.SpanByNumber(store, routeId, number) ||
            kept.LastSpanByNumber(store, routeId, number) != fresh.LastSpanByNumber(store, routeId, number))
          return "span " + std::to_string(number) + " of route " + std::to_string(routeId);
      }
    }
    return {};
  }

  template <class Db>
  int32_t AnyId(const Db& db, std::mt19937& random) {
    std::vector<int32_t> ids;
    for (const auto* record : db) ids.push_back(ObjectIdOf(*record));
    if (ids.empty()) return 0;
    return ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
  }

  // One random change; returns what it did, for the failure message.
  std::string Step(std::mt19937& random) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    switch (pick(9)) {
      case 0:
        Web(kWebNames[pick(3)]);
        return "web";
      case 1: {
        const int32_t web = AnyId(store.GetWebDb(), random);
        if (web == 0) return "no route";
        Route(web, kRouteNumbers[pick(3)]);
        return "route";
      }
      case 2:
        Node(kManholes[pick(4)]);
        return "node";
      case 3:
      case 4: {
        const int32_t route = AnyId(store.GetRouteDb(), random);
        const int32_t upper = AnyId(store.GetNodeDb(), random);
        const int32_t lower = AnyId(store.GetNodeDb(), random);
        if (route == 0 || upper == 0 || lower == 0) return "no span";
        Span(upper, lower, route, {CKeyValue(L"spno", std::to_wstring(1 + pick(kSpanNumbers)))});
        return "span";
      }
      case 5: {
        // Ids of another kind in between, as a web line's area sets make them.
        const int32_t span = AnyId(store.GetSpanDb(), random);
        if (span == 0) return "no area sets";
        for (int i = pick(6); i >= 0; --i) store.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1")});
        return "area sets";
      }
      case 6: {
        const int32_t span = AnyId(store.GetSpanDb(), random);
        if (span == 0 || !store.DeleteSpanObjectOnly(span)) return "no delete";
        return "delete span";
      }
      case 7: {
        // A transaction that makes a span (and other records) and is undone or kept.
        const bool abort = pick(2) == 0;
        store.BeginTransaction();
        const int32_t route = AnyId(store.GetRouteDb(), random);
        const int32_t node = Node(kManholes[pick(4)]);
        if (route != 0) Span(node, Node(kManholes[pick(4)]), route, {CKeyValue(L"spno", L"1")});
        if (abort) {
          store.AbortTransaction();
        } else {
          store.CommitTransaction();
        }
        return abort ? "aborted transaction" : "committed transaction";
      }
      default:
        // The ids of every record taken again from the records (what renumbering ends with).
        store.ResetObjectIdList();
        return "id lists reset";
    }
  }

  static std::string Narrow(const wchar_t* text) { return std::string(text, text + std::wcslen(text)); }

  static constexpr const wchar_t* kWebNames[3] = {L"north", L"south", L"east"};
  static constexpr const wchar_t* kRouteNumbers[3] = {L"1", L"2", L"3"};
  static constexpr const wchar_t* kManholes[4] = {L"M1", L"M2", L"M3", L"M4"};
  static constexpr int32_t kSpanNumbers = 4;
};

TEST_F(NetworkIndexSyncTest, AKeptIndexAnswersAsAFreshOneAfterEveryRandomChange) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    CNetworkIndex kept;
    for (int step = 0; step < 250; ++step) {
      const std::string what = Step(random);
      const std::string difference = Difference(kept);
      ASSERT_EQ(difference, "") << "seed " << seed << ", step " << step << " (" << what << ")";
    }
  }
}

// The spans by manhole number are built on the first lookup by manhole number: asked only after
// the index took in many changes, and kept from then on, with nodes renumbered (and the index
// told) before and after, they answer as a fresh index does.
TEST_F(NetworkIndexSyncTest, ManholeLookupsAskedLateAnswerAsAFreshIndex) {
  for (uint32_t seed : {4u, 5u}) {
    std::mt19937 random(seed);
    CNetworkIndex kept;
    auto renumber = [&] {
      const int32_t node = AnyId(store.GetNodeDb(), random);
      if (node == 0) return;
      store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"mholeno", kManholes[random() % 4]);
      kept.Touched(store, node);
    };
    for (int step = 0; step < 150; ++step) {
      const std::string what = Step(random);
      if (step % 3 == 0) renumber();
      for (const CRoute* route : store.GetRouteDb()) kept.SpanByNumber(store, ObjectIdOf(*route), 1);
      kept.WebsNamed(store, kWebNames[0]);
    }
    ASSERT_EQ(Difference(kept), "") << "seed " << seed << ", first asked";
    for (int step = 0; step < 60; ++step) {
      const std::string what = Step(random);
      renumber();
      ASSERT_EQ(Difference(kept), "") << "seed " << seed << ", step " << step << " (" << what << ")";
    }
  }
}

TEST_F(NetworkIndexSyncTest, IdsHandedOutAgainAfterAnAbortAreTakenIn) {
  CNetworkIndex kept;
  const int32_t web = Web(L"north");
  const int32_t route = Route(web, L"1");
  const int32_t a = Node(L"M1"), b = Node(L"M2");
  EXPECT_EQ(kept.SpanByNumber(store, route, 1), 0);  // builds the index

  store.BeginTransaction();
  const int32_t undone = Span(a, b, route, {CKeyValue(L"spno", L"1")});
  EXPECT_EQ(kept.SpanByNumber(store, route, 1), undone);
  store.AbortTransaction();
  EXPECT_EQ(kept.SpanByNumber(store, route, 1), 0);

  // The store hands the aborted ids out again: the new span is found under its number.
  const int32_t again = Span(a, b, route, {CKeyValue(L"spno", L"2")});
  EXPECT_EQ(kept.SpanByNumber(store, route, 2), again);
}

// The import asks its index, not the store, whether a web of the line's name is there before it
// makes one: the index must answer as the store's own look-up by name (exact text, the first
// stored) after webs are renamed (the index told, as the importer tells it), deleted, made and
// renamed within aborted transactions, and made again under an undone name.
TEST_F(NetworkIndexSyncTest, WebsByNameAnswerAsTheStoresLookUpThroughRenamesDeletesAndAborts) {
  CNetworkIndex kept;
  const int32_t north = Web(L"north");
  const int32_t south = Web(L"south");
  const auto rename = [&](int32_t web, const wchar_t* name) {
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"webname", name);
    kept.Touched(store, web);
  };
  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  int32_t made = 0;
  const Step steps[] = {
      {"built", [] {}},
      {"renamed, the index told", [&] { rename(north, L"east"); }},
      {"renamed to the name another web had", [&] { rename(south, L"north"); }},
      {"a second web of a name, stored later", [&] { made = Web(L"north"); }},
      {"the first of two of a name deleted", [&] { EXPECT_TRUE(store.DeleteWebObject(south)); }},
      {"made and renamed in an aborted transaction",
       [&] {
         store.BeginTransaction();
         const int32_t undone = Web(L"west");
         EXPECT_FALSE(kept.WebsNamed(store, L"west").empty());
         rename(made, L"south");
         EXPECT_EQ(kept.WebsNamed(store, L"south"), std::vector<int32_t>{made});
         store.AbortTransaction();
         EXPECT_EQ(store.GetWebObjectOriginal(undone), nullptr);
       }},
      {"a web of the undone name made again", [&] { Web(L"west"); }},
      {"names that differ only in case and width", [&] { Web(L"North"); Web(L"ｎｏｒｔｈ"); }},
  };
  for (const Step& step : steps) {
    step.apply();
    for (const wchar_t* name : {L"north", L"south", L"east", L"west", L"North", L"ｎｏｒｔｈ", L"nobody"}) {
      const std::vector<int32_t> named = kept.WebsNamed(store, name);
      const int32_t first = store.GetWebIdFormName(name);
      EXPECT_EQ(named.empty() ? 0 : named.front(), first) << step.name << ": " << Narrow(name);
      EXPECT_EQ(named, CNetworkIndex().WebsNamed(store, name)) << step.name << ": " << Narrow(name);
    }
  }
}

}  // namespace
}  // namespace dw::test
