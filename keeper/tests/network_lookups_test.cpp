// Catalogue lookups by name, drained areas, house and area totals, slope lengths, what an
// intersection point links, and manhole numbers after the route number.
#include <gtest/gtest.h>

#include <functional>
#include <list>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

// Each test fills a fixture store with a small network, often stored out of order, with
// letter-case variants or with names used twice, and then compares what the store's queries return
// with figures worked out by hand. Records join through text keys or ids, so a test creates the
// records first and passes the ids it got back to the queries. Outputs usually start at a value
// the query would not give, which shows whether a call wrote, cleared or left them. Some tests
// then change a stored record in place and query again, so the order of steps within a test
// matters.
class NetworkLookups : public NetworkTest {
 protected:
  // A catalogue where the name "P" is used by a pipe, an open box and a closed box.
  void MakeCatalogue() {
    // The three records named P carry different data, so the answer to a lookup shows which kind
    // was picked: the pipe has a diameter and a thickness, while the open box has no dimensions at
    // all.
    pipe = IdOf(store.CreatePipe({CKeyValue(L"pename", L"P"), CKeyValue(L"pedia", L"0.3"), CKeyValue(L"pethick", L"0.05"),
                                  CKeyValue(L"pebase", L"0.1"), CKeyValue(L"pesectionkey", L"K")}));
    obox = IdOf(store.CreateObox({CKeyValue(L"obname", L"P"), CKeyValue(L"obsectionkey", L"K")}));
    cbox = IdOf(store.CreateCbox({CKeyValue(L"cbname", L"P"), CKeyValue(L"cbheight", L"1.5"), CKeyValue(L"cbwidth", L"2"),
                                  CKeyValue(L"cbtthick", L"0.2"), CKeyValue(L"cbbthick", L"0.25"),
                                  CKeyValue(L"cbbase", L"0.1"), CKeyValue(L"cbsectionkey", L"K")}));
    ubox = IdOf(store.CreateUbox({CKeyValue(L"ubname", L"U"), CKeyValue(L"ubsectionkey", L"K")}));
    egg = IdOf(store.CreateEgg({CKeyValue(L"egname", L"E"), CKeyValue(L"egdia", L"0.9"), CKeyValue(L"egthick", L"0.1"),
                                CKeyValue(L"egbase", L"0.2"), CKeyValue(L"egsectionkey", L"K")}));
  }
  // The ids stay 0 until MakeCatalogue runs, so a test that uses them has to call it first.
  int32_t pipe = 0, obox = 0, cbox = 0, ubox = 0, egg = 0;
};

TEST_F(NetworkLookups, DimensionsAndTypesOfCrossSections) {
  MakeCatalogue();
  struct Row {
    const wchar_t* name;
    const wchar_t* kind;
    double height, width, top, bottom, base;
  };
  // A round section has one diameter and one wall thickness, so 0.3 is expected as both height and
  // width, and 0.05 as both top and bottom. The U-shaped section was stored without dimensions and
  // must read as zeros, still with success.
  const Row rows[] = {
      {L"P", L"pipe", 0.3, 0.3, 0.05, 0.05, 0.1},  // the pipe before the boxes of the same name
      {L"E", L"egg", 0.9, 0.9, 0.1, 0.1, 0.2},
      {L"U", L"ubox", 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starting at -1 tells a written 0 from an output that was never touched, which matters for
    // the U row where every expected number is 0.
    double h = -1, w = -1, t = -1, b = -1, base = -1;
    std::wstring kind;
    ASSERT_TRUE(store.GetPipeInfo(row.name, &h, &w, &t, &b, &base, kind));
    EXPECT_EQ(row.kind, kind);
    EXPECT_DOUBLE_EQ(row.height, h);
    EXPECT_DOUBLE_EQ(row.width, w);
    EXPECT_DOUBLE_EQ(row.top, t);
    EXPECT_DOUBLE_EQ(row.bottom, b);
    EXPECT_DOUBLE_EQ(row.base, base);
  }
  // Renaming the pipe in the store takes it out of the search for P and leaves the two boxes. This
  // has to come after the loop, whose first row expects the pipe.
  store.GetPipeObjectOriginal(pipe)->WriteSubAttribute(L"pename", L"other");
  double h = -1, base = -1;
  std::wstring kind = L"x";
  // Outputs the caller does not want may be null; the lookup must still fill in the kind.
  ASSERT_TRUE(store.GetPipeInfo(L"P", &h, nullptr, nullptr, nullptr, &base, kind));
  EXPECT_EQ(L"obox", kind) << "the open box before the closed box";

  // Names match exactly, without folding case or trimming a trailing space. A miss clears the
  // height to 0 and empties the kind, so no earlier answer survives in them.
  for (const wchar_t* missing : {L"p", L"P ", L""}) {
    kind = L"x";
    h = -1;
    EXPECT_FALSE(store.GetPipeInfo(missing, &h, nullptr, nullptr, nullptr, nullptr, kind)) << missing;
    EXPECT_EQ(0.0, h);
    EXPECT_TRUE(kind.empty());
  }

  // GetSectRecObject does not search the store for a name: it is handed one record and tests
  // whether the named attribute of that record equals the text.
  const CPipeSection* eggRecord = store.GetEggObjectOriginal(egg);
  uint32_t id = 7;
  kind = L"x";
  EXPECT_TRUE(store.GetSectRecObject(L"E", L"egg", L"egname", eggRecord, id, kind));
  EXPECT_EQ(static_cast<uint32_t>(egg), id);
  EXPECT_EQ(L"egg", kind);
  EXPECT_FALSE(store.GetSectRecObject(L"E ", L"egg", L"egname", eggRecord, id, kind));
  EXPECT_EQ(0u, id);
  EXPECT_TRUE(kind.empty());
  // The failed call before this left id at 0, so it is set again; otherwise the check after the
  // null record would pass without the call writing anything.
  id = 7;
  EXPECT_FALSE(store.GetSectRecObject(L"E", L"egg", L"egname", nullptr, id, kind));
  EXPECT_EQ(0u, id);

  // The type numbers put the closed box (1) before the open box (2), while the lookup by name
  // tries the open box first. The two orders are separate and must not be derived from each other.
  const std::pair<int32_t, int32_t> types[] = {{pipe, 0}, {cbox, 1}, {obox, 2}, {ubox, 3}, {egg, 4}};
  for (const auto& [id, expected] : types) {
    int32_t type = -1;
    EXPECT_TRUE(store.GetSectType(id, type));
    EXPECT_EQ(expected, type) << id;
  }
  // A node is no cross-section. Here a failure leaves the output alone, unlike GetPipeInfo, which
  // zeroes its outputs.
  int32_t untouched = -1;
  EXPECT_FALSE(store.GetSectType(Node(), untouched));
  EXPECT_EQ(-1, untouched);
}

TEST_F(NetworkLookups, SectionsGroupsAndTheCatalogueList) {
  // Stored in the order egg, U, open box, closed box, pipe, to see the kinds' own order.
  const int32_t e = IdOf(store.CreateEgg({CKeyValue(L"egname", L"e"), CKeyValue(L"egsectionkey", L"K")}));
  const int32_t u = IdOf(store.CreateUbox({CKeyValue(L"ubname", L"u"), CKeyValue(L"ubsectionkey", L"K")}));
  const int32_t o = IdOf(store.CreateObox({CKeyValue(L"obname", L"o"), CKeyValue(L"obsectionkey", L"K")}));
  const int32_t c = IdOf(store.CreateCbox({CKeyValue(L"cbname", L"c"), CKeyValue(L"cbsectionkey", L"K")}));
  const int32_t p = IdOf(store.CreatePipe({CKeyValue(L"pename", L"p"), CKeyValue(L"pesectionkey", L"K")}));
  // The key differs only in case, so this pipe must stay out of the member list of section K.
  store.CreatePipe({CKeyValue(L"pename", L"q"), CKeyValue(L"pesectionkey", L"k")});
  // The 3 given here is what GetPipeIdListOfSection later returns as the type. The second section
  // with keyword K gets 0, so a mix-up of the two would show.
  const int32_t section = IdOf(store.CreateSection(3, {CKeyValue(L"sekeyword", L"K")}));
  store.CreateSection(0, {CKeyValue(L"sekeyword", L"K")});
  const int32_t lone = IdOf(store.CreateSection(0, {CKeyValue(L"sekeyword", L"L")}));

  // The 99 already in the list must still be at its front afterwards: the call appends and does
  // not clear.
  IdList members = Ids({99});
  int32_t type = -1;
  ASSERT_TRUE(store.GetPipeIdListOfSection(section, members, type));
  EXPECT_EQ(Ids({99, p, c, o, u, e}), members) << "closed boxes before open boxes";
  EXPECT_EQ(3, type);
  IdList none2;
  EXPECT_FALSE(store.GetPipeIdListOfSection(lone, none2, type));

  int32_t found = 0;
  EXPECT_TRUE(store.GetSectId(L"K", found));
  EXPECT_EQ(section, found) << "the first section of the keyword";
  // Neither of the next two calls may write to found, so one check of -1 after both covers them. A
  // section id is returned only if a section and a cross-section share the keyword.
  found = -1;
  EXPECT_FALSE(store.GetSectId(L"L", found)) << "no cross-section carries the key";
  EXPECT_FALSE(store.GetSectId(L"k", found)) << "a cross-section carries it, but no section";
  EXPECT_EQ(-1, found);
  // GetSectionId looks at sections alone and also gives the first of the two with keyword K; a
  // trailing space is enough to miss.
  EXPECT_EQ(section, store.GetSectionId(L"K"));
  EXPECT_EQ(0, store.GetSectionId(L"K "));

  const int32_t group = IdOf(store.CreateSectGroup({CKeyValue(L"sgname", L"G")}));
  const int32_t r1 = IdOf(store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"G")}));
  // Records belong to a group through the group's name as text, so the lower-case g falls outside
  // group G although it is stored between two of its records.
  store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"g")});
  const int32_t r2 = IdOf(store.CreateSectGroupRec({CKeyValue(L"srsecgroupname", L"G")}));
  EXPECT_EQ(group, store.GetSectGroupId(L"G"));
  EXPECT_EQ(0, store.GetSectGroupId(L"g"));
  IdList rows;
  ASSERT_TRUE(store.GetSectGroupRecIdListOfSectGroup(group, rows));
  EXPECT_EQ(Ids({r1, r2}), rows);
}

// The catalogue list is the store's own; a store that lets the test read it.
class CCatalogueStore : public CObjectManager {
 public:
  using CObjectManager::GetAllSectName;
};

TEST_F(NetworkLookups, TheCatalogueListsKindByKind) {
  CCatalogueStore catalogue;
  catalogue.CreateEgg({CKeyValue(L"egname", L"e")});
  catalogue.CreateUbox({CKeyValue(L"ubname", L"u")});
  catalogue.CreateObox({CKeyValue(L"obname", L"o")});
  catalogue.CreateCbox({CKeyValue(L"cbname", L"c")});
  const int32_t p = IdOf(catalogue.CreatePipe({CKeyValue(L"pename", L"p")}));
  catalogue.CreatePipe({CKeyValue(L"pename", L"q")});
  // The old entry shows that names are added behind what the list holds, which is why the first
  // pipe is looked for in second place further down.
  std::list<tagSeekSect> names{{99, L"old"}};
  catalogue.GetAllSectName(names);
  std::wstring order;
  // Every stored name is one letter, so the joined text gives the whole order in a single
  // comparison.
  for (const tagSeekSect& entry : names) order += entry.name;
  EXPECT_EQ(L"oldpqocue", order) << "pipes, open boxes, closed boxes, U-shaped, eggs";
  EXPECT_EQ(p, std::next(names.begin())->id);
}

TEST_F(NetworkLookups, ManholesRunoffSetsAndMethodsByName) {
  const int32_t manhole = IdOf(store.CreateManHole({CKeyValue(L"mhcode", L"No.1")}));
  EXPECT_EQ(static_cast<uint32_t>(manhole), store.GetManHoleId(L"No.1"));
  EXPECT_EQ(0u, store.GetManHoleId(L"no.1"));
  EXPECT_EQ(0u, store.GetManHoleId(L"No.1 "));

  // The set number is kept as text but looked up as a number, so x and 0 meet in the same lookup.
  const int32_t noNumber = IdOf(store.CreateRaitoSet({CKeyValue(L"rtnumber", L"x")}));
  const int32_t three = IdOf(store.CreateRaitoSet({CKeyValue(L"rtnumber", L"3")}));
  EXPECT_EQ(static_cast<uint32_t>(three), store.GetRaitoSetId(3));
  EXPECT_EQ(static_cast<uint32_t>(noNumber), store.GetRaitoSetId(0)) << "a text without digits reads as 0";
  EXPECT_EQ(0u, store.GetRaitoSetId(4));

  // The same name in the last and the fourth kind searched: the fourth wins.
  store.CreateRural({CKeyValue(L"rrname", L"M")});
  // The rural record named M was stored earlier, so this one can only win through the order in
  // which the kinds are searched, not through storage order.
  const int32_t rational = IdOf(store.CreateQrrational({CKeyValue(L"qrname", L"M")}));
  const int32_t rural = IdOf(store.CreateRural({CKeyValue(L"rrname", L"R")}));
  std::wstring kind = L"before";
  EXPECT_EQ(rational, store.GetFuncRecId(L"M", kind));
  EXPECT_EQ(L"qrrational", kind);
  EXPECT_EQ(rural, store.GetFuncRecId(L"R", kind));
  EXPECT_EQ(L"rural", kind);
  // The kind still holds the answer of the last hit and is reset so that the miss can be seen to
  // leave it alone.
  kind = L"before";
  EXPECT_EQ(0, store.GetFuncRecId(L"m", kind));
  EXPECT_EQ(L"before", kind) << "left as it was when nothing matches";
}

// A web whose route R has three spans (stored bottom first) with areas 1, 2, 3 from the top, and
// a route U of two spans (areas 10 and 20 from the top) flowing into R.
struct AreaWeb {
  int32_t web, r, u, top, uTop;
};

TEST_F(NetworkLookups, AreasOfSpansRoutesUpstreamAndWebs) {
  AreaWeb a{};
  a.web = Web();
  a.r = Route(a.web);
  // The second argument is the route that this one flows into, which makes U the upstream route of
  // R.
  a.u = Route(a.web, a.r);
  const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node(), u1 = Node(), u2 = Node();
  // The bottom span gets stored before the others, so the flow order has to come from the nodes
  // the spans share: n1, n2, n3, n4.
  const int32_t bottom = Span(n3, n4, a.r), middle = Span(n2, n3, a.r);
  a.top = Span(n1, n2, a.r);
  a.uTop = Span(u1, u2, a.u);
  // The lowest span of U ends at n1, the top node of R, so the nodes join the routes as well.
  const int32_t uBottom = Span(u2, n1, a.u);
  auto area = [&](int32_t span, const wchar_t* value) { store.CreateAreaSet(span, {CKeyValue(L"asarea", value)}); };
  area(bottom, L"3");
  area(middle, L"2");
  area(a.top, L"1");
  area(a.uTop, L"10");
  area(uBottom, L"20");
  CWeb* web = store.GetWebObjectOriginal(a.web);

  struct Row {
    const wchar_t* flag;
    double route, upstream, webTotal;
  };
  // With flag 0 only the top span of each route counts: 1 for R, 10 for U, 11 for the web. With
  // flag 1 all spans count: 1+2+3 = 6, 10+20 = 30, together 36.
  for (const Row& row : {Row{L"0", 1, 10, 11}, Row{L"1", 6, 30, 36}}) {
    SCOPED_TRACE(row.flag);
    web->WriteSubAttribute(L"wbareasetflg", row.flag);
    double value = -1;
    EXPECT_TRUE(store.GetRouteArea(static_cast<uint32_t>(a.r), value));
    EXPECT_DOUBLE_EQ(row.route, value) << "flag 0: the first span in flow order only";
    EXPECT_TRUE(store.GetRouteAreaT(static_cast<uint32_t>(a.r), value, true));
    EXPECT_DOUBLE_EQ(row.upstream, value) << "the route's own area is not counted";
    EXPECT_TRUE(store.GetWebArea(static_cast<uint32_t>(a.web), value));
    EXPECT_DOUBLE_EQ(row.webTotal, value);
    // Nothing flows into U.
    EXPECT_TRUE(store.GetRouteAreaT(static_cast<uint32_t>(a.u), value, false));
    EXPECT_EQ(0.0, value);
    // The last argument decides what a route without upstream routes means: with false the call
    // succeeds with a total of 0, with true it fails.
    EXPECT_FALSE(store.GetRouteAreaT(static_cast<uint32_t>(a.u), value, true));
  }

  double value = -1;
  // The area set of 3 is still attached to the span; the mark overrides it, and the result is a
  // known area of 0.
  store.GetSpanObjectOriginal(bottom)->WriteSubAttributeBool(L"spnoarea", true);
  EXPECT_TRUE(store.GetSpanArea(static_cast<uint32_t>(bottom), value)) << "no area, but known";
  EXPECT_EQ(0.0, value);
  // This span has neither an area set nor the mark, so its area is unknown: the call fails, though
  // the value is 0 here too.
  const int32_t bare = Span(n4, Node(), a.r);
  value = -1;
  EXPECT_FALSE(store.GetSpanArea(static_cast<uint32_t>(bare), value)) << "no area set";
  EXPECT_EQ(0.0, value);
  EXPECT_FALSE(store.GetSpanArea(4242, value));
  EXPECT_FALSE(store.GetRouteArea(4242, value));
  EXPECT_FALSE(store.GetWebArea(static_cast<uint32_t>(Web(L"empty")), value));
  // The flag is asked for by span id and comes from the web that the span belongs to. A value
  // other than 0 and 1 is passed through unchanged.
  web->WriteSubAttribute(L"wbareasetflg", L"7");
  EXPECT_EQ(7, store.GetWbareasetflg(bare));
}

TEST_F(NetworkLookups, HouseAndAreaTotalsOfInflowsAndOutflows) {
  // Sets 1 and 2 have a comment text to join by number; number 9, used below, has no such set.
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtscomment", L"paddy")});
  store.CreateRaitoSet({CKeyValue(L"rtnumber", L"2"), CKeyValue(L"rtscomment", L"town")});
  const int32_t route = Route(Web());
  struct Form {
    const char* name;
    const wchar_t* prefix;
    std::function<int32_t()> make;                     // the inflow or outflow, without area sets
    std::function<void(int32_t, KeyValueArray)> set;   // one area set of it
    std::function<bool(uint32_t, double&, double&, StringArray&, StringArray&)> sum;
  };
  // Inflows and outflows go through the same checks; just the calls and the attribute prefix
  // differ. The functions capture route by reference and are run within this test.
  const Form forms[] = {
      {"inflow", L"ias",
       [&] {
         // The area sets that exist right after creation are deleted, so the sums cover only what
         // the test adds, and a fresh record can serve as the case without sets.
         const int32_t id = IdOf(store.CreateAreaInq(route, none));
         store.DeleteAreaInqInareaset(id);
         return id;
       },
       [&](int32_t id, KeyValueArray pairs) { store.CreateInareaset(id, pairs); },
       [&](uint32_t id, double& h, double& a, StringArray& n, StringArray& c) {
         return store.GetSumHouseAreaOfAreainq(id, h, a, n, c);
       }},
      {"outflow", L"oas",
       [&] {
         const int32_t id = IdOf(store.CreateAreaOutq(route, none));
         store.DeleteAreaOutqOutareaset(id);
         return id;
       },
       [&](int32_t id, KeyValueArray pairs) { store.CreateOutareaset(id, pairs); },
       [&](uint32_t id, double& h, double& a, StringArray& n, StringArray& c) {
         return store.GetSumHouseAreaOfAreaoutq(id, h, a, n, c);
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    // The prefix completes the attribute names: ias with housel gives iashousel, oas gives
    // oashousel.
    const std::wstring p = form.prefix;
    auto set = [&](int32_t id, const wchar_t* number, const wchar_t* left, const wchar_t* right, const wchar_t* area) {
      form.set(id, {CKeyValue(p + L"ratiosetnum", number), CKeyValue(p + L"housel", left),
                    CKeyValue(p + L"houser", right), CKeyValue(p + L"area", area)});
    };
    const int32_t id = form.make();
    set(id, L"2", L"1", L"2", L"0.5");
    set(id, L"9", L"0", L"0", L"0");
    set(id, L"1", L"3", L"4", L"1.5");
    set(id, L"2", L"0", L"1", L"1");
    set(form.make(), L"1", L"100", L"100", L"100");  // another one's set
    // Houses add up left and right over the four sets: 3 + 0 + 7 + 1 = 11. The areas give 0.5 + 0
    // + 1.5 + 1 = 3.
    double houses = -1, area = -1;
    // Unlike the id lists in the tests above, these arrays are replaced, so the old entries must
    // be gone.
    StringArray numbers{L"old"}, comments{L"old"};
    ASSERT_TRUE(form.sum(static_cast<uint32_t>(id), houses, area, numbers, comments));
    EXPECT_DOUBLE_EQ(11.0, houses);
    EXPECT_DOUBLE_EQ(3.0, area);
    EXPECT_EQ((StringArray{L"1", L"2", L"2", L"9"}), numbers) << "by set number, equal ones as stored";
    // The comments run parallel to the numbers. Number 9 has no ratio set and gets an empty text,
    // not a gap, which keeps the positions matched.
    EXPECT_EQ((StringArray{L"paddy", L"town", L"town", L""}), comments);

    EXPECT_FALSE(form.sum(0, houses, area, numbers, comments));
    EXPECT_FALSE(form.sum(static_cast<uint32_t>(form.make()), houses, area, numbers, comments)) << "no area sets";
    EXPECT_EQ(0.0, houses);
    EXPECT_TRUE(numbers.empty());
  }
}

TEST_F(NetworkLookups, SlopeLengthOfASpan) {
  const int32_t route = Route(Web());
  // The inverts differ by 10 - 6 = 4 over a length of 3, so the slope length is the root of 9 +
  // 16, which is 5.
  const int32_t sloped = Span(Node(), Node(), route,
                              {CKeyValue(L"splength", L"3"), CKeyValue(L"uppercentinv", L"10"),
                               CKeyValue(L"lowercentinv", L"6")});
  // The inverts differ by 1, so the plain formula would give about 1; the near-zero length is
  // caught first and gives 0, with success.
  const int32_t flat = Span(Node(), Node(), route,
                            {CKeyValue(L"splength", L"0.000001"), CKeyValue(L"uppercentinv", L"1"),
                             CKeyValue(L"lowercentinv", L"0")});
  double length = -1;
  EXPECT_TRUE(store.GetSpanSyakyori(static_cast<uint32_t>(sloped), length));
  EXPECT_DOUBLE_EQ(5.0, length);
  EXPECT_TRUE(store.GetSpanSyakyori(static_cast<uint32_t>(flat), length));
  EXPECT_EQ(0.0, length) << "a length within 1e-5 of 0";
  length = -1;
  EXPECT_FALSE(store.GetSpanSyakyori(4242, length));
  EXPECT_EQ(0.0, length);
}

TEST_F(NetworkLookups, WhatAnIntersectionPointLinks) {
  const int32_t route = Route(Web());
  // Four nodes give three spans from the top down, with lengths 10, 20 and 30 set below, 60 in
  // all.
  const IdList spans = Chain(route, {Node(), Node(), Node(), Node()});
  const int32_t s1 = spans.front(), s2 = *std::next(spans.begin()), s3 = spans.back();
  int32_t length = 10;
  for (int32_t s : spans) {
    store.GetSpanObjectOriginal(s)->WriteSubAttributeInt(L"splength", length);
    length += 10;
  }
  const int32_t facility = IdOf(store.CreateInters(none));
  // The two linked ids may come in either order; the rows pass the route first in some cases and
  // second in others.
  auto point = [&](int32_t a, int32_t b, KeyValueArray pairs) { return IdOf(store.CreateIntPos(a, b, pairs)); };

  struct Row {
    const char* name;
    int32_t point;
    bool result;
    int32_t route, facility, span;
  };
  // Span numbers count from 1 at the top. A distance of 25 from the top lies past s1 (0 to 10) and
  // within s2 (10 to 30); from the bottom it lies within s3 (0 to 30). A distance of 61 exceeds
  // the 60 of the route, yet the route and facility are still reported.
  const Row rows[] = {
      {"facility first, by span number", point(facility, route, {CKeyValue(L"ipspannum", L"2")}), true, route,
       facility, s2},
      {"span number past the end", point(route, facility, {CKeyValue(L"ipspannum", L"4")}), false, route, facility, 0},
      {"by distance from the top", point(route, facility, {CKeyValue(L"ipindist", L"25")}), true, route, facility, s2},
      {"by distance from the bottom",
       point(route, facility, {CKeyValue(L"ipindist", L"25"), CKeyValue(L"ipdistdir", L"1")}), true, route, facility,
       s3},
      {"past the route's length", point(route, facility, {CKeyValue(L"ipindist", L"61")}), false, route, facility, 0},
      {"the span itself", point(route, s1, none), true, route, 0, s1},
      {"by span id", point(route, facility, {CKeyValue(L"ipspanid", std::to_wstring(s3))}), true, route, facility,
       s3},
      {"no route", point(facility, s1, none), false, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int32_t r = -1, f = -1, s = -1;
    EXPECT_EQ(row.result, store.GetIdFromIntpos(static_cast<uint32_t>(row.point), &r, &f, &s));
    EXPECT_EQ(row.route, r);
    EXPECT_EQ(row.facility, f);
    // The span is compared only on success; for failed rows the test sets no rule on what it
    // holds.
    if (row.result) {
      EXPECT_EQ(row.span, s);
    }
  }
  int32_t r = -1;
  // Facility and span may be null when just the route is wanted.
  EXPECT_TRUE(store.GetIdFromIntpos(static_cast<uint32_t>(rows[0].point), &r, nullptr, nullptr));
  EXPECT_EQ(route, r);
  EXPECT_FALSE(store.GetIdFromIntpos(4242, &r, nullptr, nullptr));
  EXPECT_EQ(0, r);
}

TEST_F(NetworkLookups, ManholeNumbersFollowTheRouteNumber) {
  const int32_t route = Route(Web(), 0, {CKeyValue(L"routenum", L"R7")});
  int32_t nodes[4];
  const wchar_t* const old[] = {L"a", L"b", L"c", L"d"};
  // Distinct old numbers make it visible in the before list which node was renumbered, and in what
  // order.
  for (int i = 0; i < 4; ++i) nodes[i] = IdOf(store.CreateNode({CKeyValue(L"mholeno", old[i])}));
  Chain(route, {nodes[0], nodes[1], nodes[2], nodes[3]});
  auto number = [&](int i) { return Attr(store.GetNodeObjectOriginal(nodes[i]), L"mholeno"); };

  StringArray before, after;
  // With false the numbering runs from the top down. Each of the three spans accounts for one
  // node, its upper one, so the fourth node is not visited.
  store.UpdateManHoleNumSameRouteNum(route, before, after, false);
  EXPECT_EQ((StringArray{L"a", L"b", L"c"}), before);
  EXPECT_EQ((StringArray{L"R7-1", L"R7-2", L"R7-3"}), after);
  EXPECT_EQ(L"R7-1", number(0));
  EXPECT_EQ(L"d", number(3)) << "the bottom node keeps its number";

  // Both arrays are emptied so that the second run's entries can be compared on their own.
  before.clear();
  after.clear();
  // With true the numbering starts at the lowest numbered node and runs upward. Node 2 goes from
  // R7-3 to R7-1 and node 0 from R7-1 to R7-3; before lists the old numbers in that visiting
  // order.
  store.UpdateManHoleNumSameRouteNum(route, before, after, true);
  EXPECT_EQ((StringArray{L"R7-3", L"R7-2", L"R7-1"}), before);
  EXPECT_EQ(L"R7-1", number(2));
  EXPECT_EQ(L"R7-3", number(0));
}

}  // namespace
}  // namespace dw::test
