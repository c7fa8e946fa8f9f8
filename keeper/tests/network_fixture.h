#pragma once
// Small networks for the graph tests: nodes, routes and spans made through the store, and a
// dump of every live record (start tag, references and attributes) to compare a store before
// and after a cascade.
#include <string>

#include "keeper/tests/store_fixture.h"
#include "records/base/text_output.h"

namespace dw::test {

// Exposes the protected graph members that the tests check.
class CNetworkStore : public CObjectManager {
 public:
  using CObjectManager::CheckDuplicateWebName;
  using CObjectManager::GetLastSpanFromRoute;
  using CObjectManager::GetRouteBySphstSub;
  using CObjectManager::IsFirstSpanAndGetSecondSpan;
  using CObjectManager::SetUpperRouteObject;
  using CObjectManager::StrNumCmp;
};

class NetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { store.ReSetDefManager(MakeDefaults()); }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }

  CNetworkStore store;
  const KeyValueArray none{};

  int32_t Web(const wchar_t* name = L"W", int32_t order = 0) {
    KeyValueArray pairs{CKeyValue(L"webname", name)};
    if (order != 0) pairs.emplace_back(L"order", std::to_wstring(order));
    return IdOf(store.CreateWeb(0, pairs));
  }
  int32_t Node() { return IdOf(store.CreateNode(none)); }
  int32_t Route(int32_t web, int32_t connect = 0, KeyValueArray pairs = {}) {
    return IdOf(store.CreateRoute(web, connect, pairs));
  }
  int32_t Span(int32_t upper, int32_t lower, int32_t route, KeyValueArray pairs = {}) {
    return IdOf(store.CreateSpanNoarea(upper, lower, route, pairs));
  }
  // A chain of spans through the nodes, from the first (top) to the last (bottom).
  IdList Chain(int32_t route, std::initializer_list<int32_t> nodes) {
    IdList spans;
    const int32_t* prev = nullptr;
    for (const int32_t& node : nodes) {
      if (prev != nullptr) spans.push_back(Span(*prev, node, route));
      prev = &node;
    }
    return spans;
  }
  std::wstring Attr(const CPipeObject* record, const wchar_t* name) { return record->GetSubAttribute(name); }
  const CRoute* RouteRec(int32_t id) { return store.GetRouteObjectOriginal(id); }
  const CSpan* SpanRec(int32_t id) { return store.GetSpanObjectOriginal(id); }

  // Every live record of the store as it would be written, kind by kind.
  std::wstring Dump() {
    RecordPtrList<CPipeObject> records;
    store.GetAllObject(records);
    CStringTextOutput out;
    for (const CPipeObject* record : records) record->FileOut(out, 16, false);
    return out.Text() + L"#" + std::to_wstring(store.GetCurrentObjectId());
  }
};

}  // namespace dw::test
