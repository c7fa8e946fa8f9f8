#pragma once
// A long web for the page benchmarks: one route of `spans` spans with 5 ground-level change
// points a span and a crossing every third span, the profile fixture's format, and the layout
// group "OUTPROFILE" with one row a page of 20 spans. Built once per size.
#include <map>
#include <memory>

#include "drawing/tests/drawing_fixture.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::bench {

inline constexpr int kSpansPerPage = 20;

struct LongWeb {
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults{store};
  int32_t group = 0;
  int pages = 0;

  explicit LongWeb(int spans) {
    store.CreateProject({CKeyValue(L"projectname", L"bench")});
    const int32_t web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Long")}));
    const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
    std::vector<int32_t> nodes;
    for (int i = 0; i <= spans; ++i) nodes.push_back(dw::ObjectIdOf(*store.CreateNode({})));
    std::vector<int32_t> ids = dw::drawing::test::AddRouteSpans(store, route, nodes, 40.0, 38.0);
    const int32_t facility = dw::ObjectIdOf(*store.CreateInters({CKeyValue(L"intname", L"Main")}));
    for (int i = 0; i < spans; ++i) {
      for (int p = 0; p < 5; ++p)
        store.CreateGlChange(route, {CKeyValue(L"glspannum", std::to_wstring(i + 1)),
                                     CKeyValue(L"glindist", std::to_wstring(4 + 5 * p)),
                                     CKeyValue(L"glelev", L"39.5"), CKeyValue(L"gltype", std::to_wstring(p % 3))});
      if (i % 3 == 0)
        store.CreateIntPos(route, facility,
                           {CKeyValue(L"ipspannum", std::to_wstring(i + 1)), CKeyValue(L"ipindist", L"14"),
                            CKeyValue(L"ipdrawflg", L"1")});
    }
    dw::drawing::test::WriteProfileFormat(store);
    group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
    pages = spans / kSpansPerPage;
    for (int p = 0; p < pages; ++p)
      store.CreateProfilelayout(
          group, {CKeyValue(L"order", std::to_wstring(p + 1)), CKeyValue(L"ploutpage", std::to_wstring(p + 1)),
                  CKeyValue(L"ploutstspid", std::to_wstring(ids[static_cast<size_t>(p * kSpansPerPage)])),
                  CKeyValue(L"ploutendspid", std::to_wstring(ids[static_cast<size_t>(p * kSpansPerPage + kSpansPerPage - 1)])),
                  CKeyValue(L"ploutstpos", L"40"), CKeyValue(L"ploutdrawleng", L"360"),
                  CKeyValue(L"ploutendpos", L"400"), CKeyValue(L"ploutdlhi", L"30")});
  }
};

inline LongWeb& WebOf(int spans) {
  static std::map<int, std::unique_ptr<LongWeb>> webs;
  auto& web = webs[spans];
  if (!web) web = std::make_unique<LongWeb>(spans);
  return *web;
}

}  // namespace dw::bench
