// Routes and webs named by what a person typed: an input method commits full-width digits and
// letters, which name the same route or web as their ASCII forms, in every look-up, the duplicate
// checks and what a typed number stores; a name stored full-width by an older file is found too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/tests/network_fixture.h"
#include "entities/network/hx_route.h"
#include "test_support/language_scope.h"

namespace dw::doc::test {
namespace {

class TypedNames : public NetworkTest {
 protected:
  TypedNames() {
    m_web = Net().Web(L"北系統", L"END");
    m_ascii = Net().Route(m_web, L"12A", {10});
    m_wide = Net().Route(m_web, L"３Ｂ", {10});  // as an older file holds it
    m_inflow = Net().Route(m_web, L"5", {10}, m_ascii, L"12A");
    m_otherWeb = Net().Web(L"Ｗ１");
    m_third = Net().Web(L"南系統");
  }
  dw::test::CEnglishScope m_english;
  int32_t m_web = 0, m_ascii = 0, m_wide = 0, m_inflow = 0, m_otherWeb = 0, m_third = 0;
};

// Each stored name typed four ways: in ASCII, full-width, mixed, and a text naming nothing (a
// letter of another case is another name).
struct TypedForms {
  const wchar_t* ascii;
  const wchar_t* full;
  const wchar_t* mixed;
  const wchar_t* unmatched;
};

TEST_F(TypedNames, EveryRouteLookUpReadsTheTypedNumberPlain) {
  struct Target {
    int32_t route;
    TypedForms typed;
  };
  const Target targets[] = {
      {m_ascii, {L"12A", L"１２Ａ", L"1２A", L"12a"}},
      {m_wide, {L"3B", L"３Ｂ", L"3Ｂ", L"３Ｃ"}},
  };
  for (const Target& target : targets) {
    const TypedForms& t = target.typed;
    for (const auto& [text, matches] : std::vector<std::pair<std::wstring, bool>>{
             {t.ascii, true}, {t.full, true}, {t.mixed, true}, {t.unmatched, false}}) {
      SCOPED_TRACE(U8(text));
      CDocNetwork& net = m_doc->Network();
      int32_t found = 0;
      EXPECT_EQ(net.FindRouteIdByRoutenum(m_web, text, found, 0), matches ? 1 : 0);
      EXPECT_EQ(found, matches ? target.route : 0);
      // The store's own look-up (the calculation forms, the ground-level change's range, the
      // layout grids of the viewer) reads it the same way.
      EXPECT_EQ(m_store->GetRouteIdFromRouteNum(text, m_web), matches ? target.route : 0);
      // The route itself left out, nothing else carries the number.
      found = 0;
      EXPECT_EQ(net.FindRouteIdByRoutenum(m_web, text, found, target.route), 0);
      // Renaming another route to it is a duplicate; the route itself keeps it.
      EXPECT_EQ(net.CheckRoutenum(m_web, m_inflow, &text), matches ? 2481 : 0);
      EXPECT_EQ(net.CheckRoutenum(m_web, target.route, &text), 0);
      // As a destination: a route's own number is refused, a number upstream of it too.
      EXPECT_EQ(net.CheckConnectnum(target.route, &text), matches ? 2507 : 0);
      // A crossing on the inflow route moves to the typed route, or stays.
      CIntPos* crossing = Net().Crossing(m_inflow, {{L"ipspannum", L"1"}});
      int32_t moved = -1;
      EXPECT_EQ(net.SetPositionRoutenum(nullptr, 20, crossing, text, m_web, moved), matches);
      EXPECT_EQ(crossing->GetObj1Id(), static_cast<uint32_t>(matches ? target.route : m_inflow));
    }
  }
  // The destination check's other rules read typed numbers the same way.
  for (const wchar_t* upstream : {L"5", L"５"}) {
    const std::wstring text = upstream;
    EXPECT_EQ(m_doc->Network().CheckConnectnum(m_ascii, &text), 2506) << U8(text);
  }
  for (const wchar_t* end : {L"END", L"ＥＮＤ", L"EＮD"}) {
    const std::wstring text = end;
    EXPECT_EQ(m_doc->Network().CheckRoutenum(m_web, m_inflow, &text), 2299) << U8(text);
  }
}

TEST_F(TypedNames, WebNamesReadTheTypedNamePlainAndKeepItAsTyped) {
  struct Target {
    int32_t web;
    TypedForms typed;
  };
  const Target targets[] = {
      {m_otherWeb, {L"W1", L"Ｗ１", L"W１", L"w1"}},
      {m_web, {L"北系統", L"北系統", L"北系統", L"北系統２"}},
  };
  for (const Target& target : targets) {
    const TypedForms& t = target.typed;
    for (const auto& [text, matches] : std::vector<std::pair<std::wstring, bool>>{
             {t.ascii, true}, {t.full, true}, {t.mixed, true}, {t.unmatched, false}}) {
      SCOPED_TRACE(U8(text));
      int32_t found = 0;
      EXPECT_EQ(m_doc->Network().FindWebIdByName(text, found, 0), matches ? 1 : 0);
      EXPECT_EQ(found, matches ? target.web : 0);
      // Another web renamed to it: refused while it names a web, and the name stays.
      const int32_t renamed = m_doc->Network().RenameWeb(m_third, text, false, false);
      EXPECT_EQ(renamed != 0, !matches);
      const std::wstring now = m_store->GetWebObjectOriginal(m_third)->GetSubAttribute(L"webname");
      EXPECT_EQ(now, matches ? L"南系統" : text);
      if (!matches) m_doc->Network().RenameWeb(m_third, L"南系統", false, false);
    }
  }
  // A free name keeps its full-width letters: it is the name as the person wrote it.
  ASSERT_NE(m_doc->Network().RenameWeb(m_third, L"南Ａ系統", false, false), 0);
  EXPECT_EQ(m_store->GetWebObjectOriginal(m_third)->GetSubAttribute(L"webname"), L"南Ａ系統");
}

TEST_F(TypedNames, ATypedNumberIsStoredPlainAndLinksTheRoutesWaitingForIt) {
  // Two routes wait for route 7: one typed in ASCII, one kept full-width by an older file.
  const int32_t waitingAscii = Net().Route(m_web, L"8", {5}, 0, L"7");
  const int32_t waitingWide = Net().Route(m_web, L"9", {5}, 0, L"７");
  for (const int32_t id : {waitingAscii, waitingWide}) RouteRecord(id)->WriteSubAttribute(L"rtstate", L"0");
  // The next number proposed passes over a number an older file holds full-width.
  Net().Route(m_web, L"６", {5});
  EXPECT_EQ(m_doc->Network().GetNewRoutenum(m_web, nullptr), L"10");

  CHxRoute route(RouteRecord(m_inflow));
  ASSERT_EQ(m_doc->Network().ChangeRoutenum(nullptr, route, L"７", true), 1);
  EXPECT_EQ(RouteRecord(m_inflow)->GetSubAttribute(L"routenum"), L"7");
  for (const int32_t id : {waitingAscii, waitingWide}) {
    EXPECT_EQ(RouteRecord(id)->GetConnectId(), static_cast<uint32_t>(m_inflow)) << id;
    EXPECT_EQ(RouteRecord(id)->GetSubAttribute(L"rtstate"), L"1") << id;
  }
  // A number reading as another route's is refused whichever way it was typed, and changes nothing.
  for (const wchar_t* taken : {L"１２Ａ", L"3B", L"６"}) {
    EXPECT_EQ(m_doc->Network().ChangeRoutenum(nullptr, route, taken, true), 0) << U8(taken);
    EXPECT_EQ(RouteRecord(m_inflow)->GetSubAttribute(L"routenum"), L"7");
  }
}

// A renumbering run renames routes from their stored numbers through an index of the web: a
// number stored full-width links the routes waiting for it in ASCII there too, and the run leaves
// the stored text as it is.
TEST_F(TypedNames, ARenumberingRunLinksRoutesWaitingForAFullWidthNumber) {
  m_doc->SetCurWebId(m_web);
  const int32_t waiting = Net().Route(m_web, L"20", {5}, 0, L"3B");
  RouteRecord(waiting)->WriteSubAttribute(L"rtstate", L"0");
  m_doc->Network().ChangeRoutenums({m_wide});
  EXPECT_EQ(RouteRecord(m_wide)->GetSubAttribute(L"routenum"), L"３Ｂ");
  EXPECT_EQ(RouteRecord(waiting)->GetConnectId(), static_cast<uint32_t>(m_wide));
  EXPECT_EQ(RouteRecord(waiting)->GetSubAttribute(L"rtstate"), L"1");
}

}  // namespace
}  // namespace dw::doc::test
