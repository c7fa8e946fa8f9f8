#pragma once
// A store with one web, routes of a few spans, a pipe catalogue entry and calculation digits,
// for the span-state tests and the engine tests that follow.
#include <gtest/gtest.h>

#include <vector>

#include "keeper/tests/store_fixture.h"

namespace dw::test {

class SpanStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReSetDefManager(MakeDefaults());
    store.CreateProject(KeyValueArray{CKeyValue(L"defsv", L"SV1"), CKeyValue(L"timestepcalc", L"5")});
    web = IdOf(store.CreateWeb(disposalType, KeyValueArray{CKeyValue(L"webname", L"W")}));
  }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }

  int32_t Node() { return IdOf(store.CreateNode(KeyValueArray{})); }
  int32_t Route(const wchar_t* number) {
    return IdOf(store.CreateRoute(web, 0, KeyValueArray{CKeyValue(L"routenum", number)}));
  }
  // A route of spans of the given lengths, numbered from 1 at the top.
  std::vector<int32_t> Spans(int32_t route, std::initializer_list<double> lengths, KeyValueArray extra = {}) {
    std::vector<int32_t> ids;
    int32_t upper = Node();
    int32_t no = 1;
    for (double length : lengths) {
      const int32_t lower = Node();
      KeyValueArray pairs{CKeyValue(L"splength", std::to_wstring(length)), CKeyValue(L"spno", std::to_wstring(no++))};
      pairs.insert(pairs.end(), extra.begin(), extra.end());
      ids.push_back(IdOf(store.CreateSpanNoarea(upper, lower, route, pairs)));
      upper = lower;
    }
    return ids;
  }

  // A circular pipe of the catalogue with its section record; returns the pipe's name.
  std::wstring Pipe(const wchar_t* name, const wchar_t* diameter, const wchar_t* thickness) {
    const std::wstring key = std::wstring(L"K") + name;
    store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", key)});
    store.CreatePipe(KeyValueArray{CKeyValue(L"pename", name), CKeyValue(L"pedia", diameter),
                                   CKeyValue(L"pethick", thickness), CKeyValue(L"pesectionkey", key)});
    return name;
  }
  CSpan* Stored(int32_t spanId) { return store.GetSpanObjectOriginal(spanId); }
  // What a storm web's design needs besides its sections: ratio set 1 (runoff ratio 0.5), the
  // rational method "QR1" on it (I = 5000 / (t + 40), inflow time 7 min) and the manhole "M1".
  void AddStormBasics() {
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1"),
                                         CKeyValue(L"qrrfalla", L"5000"), CKeyValue(L"qrrfallb", L"40"),
                                         CKeyValue(L"qrrfallm", L"1"), CKeyValue(L"qrrfalln", L"1"),
                                         CKeyValue(L"qrtimein", L"7")});
    store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"order", L"1")});
  }

  int32_t disposalType = 5;  // no flow method unless a test asks for one
  CTestStore store;
  int32_t web = 0;
};

}  // namespace dw::test
