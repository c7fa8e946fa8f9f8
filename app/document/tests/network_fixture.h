#pragma once
// Helpers of the network-operation tests: recording views and frames, and a small builder of
// webs, routes (a chain of spans between manholes) and the objects along them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/document/tests/doc_test_support.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "records/base/object_types.h"

namespace dw::doc::test {

// The views and the main frame: every call in order.
class CRecordingViews : public IDocViews {
 public:
  struct Update {
    const void* sender;
    uint32_t code;
    int32_t id;
    bool operator==(const Update&) const = default;
  };
  struct Notice {
    const void* sender;
    uint32_t flags;
    int32_t id;
    bool operator==(const Notice&) const = default;
  };
  std::vector<Update> updates;
  std::vector<Notice> notices;
  std::vector<CFrameMessage> mainMessages;
  std::vector<int32_t> closedWebs;
  int32_t cursorDirection = 0;

  void UpdateAllViews(const void* sender, const CObjectHint& hint, const CHxObject* object) override {
    updates.push_back({sender, hint.Code(), object != nullptr ? object->id() : 0});
  }
  // A notice without a record names its object by the extra value (removed by id).
  void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) override {
    notices.push_back({sender, flags, record != nullptr ? static_cast<int32_t>(record->GetObjectId()) : extra});
  }
  int64_t SendToMainFrame(const CFrameMessage& message) override {
    mainMessages.push_back(message);
    return 0;
  }
  void SetGridCursorDirection(int32_t direction) override { cursorDirection = direction; }
  void CloseWebDataViews(int32_t webId) override { closedWebs.push_back(webId); }
  void Clear() {
    updates.clear();
    notices.clear();
    mainMessages.clear();
  }
};

// The views of the document as the frames see them, and what each frame was sent.
class CRecordingFrames : public IWebFrames {
 public:
  std::vector<CViewFrame> views;
  std::vector<std::pair<int32_t, CFrameMessage>> sent;
  int64_t answer = 7;

  std::vector<CViewFrame> ListViews() const override { return views; }
  int64_t SendToFrame(int32_t frameId, const CFrameMessage& message) override {
    sent.emplace_back(frameId, message);
    return answer;
  }
};

// Builds a network straight into a store, ids counted from 1000.
class CNetworkBuilder {
 public:
  explicit CNetworkBuilder(CObjectManager& store) : m_store(store) { m_store.SetCurrentObjectId(999); }

  int32_t Project() {
    const int32_t id = Next();
    Add<CProject>(m_store, id)->WriteSubAttribute(L"prjname", L"P");
    return id;
  }
  int32_t Web(const std::wstring& name, const std::wstring& flowEnd = L"END") {
    const int32_t id = Next();
    CWeb* web = Add<CWeb>(m_store, id, 0u);
    web->WriteSubAttribute(L"webname", name);
    web->WriteSubAttribute(L"wbendrname", flowEnd);
    web->WriteSubAttribute(L"order", FormatW(L"%d", ++m_webs));
    return id;
  }
  // A route of spans with the lengths, upstream first, flowing into `connect` (its bottom node is
  // the connect route's top node). Its spans are numbered 1, 2, ... ("spno").
  int32_t Route(int32_t webId, const std::wstring& number, std::initializer_list<double> lengths, int32_t connect = 0,
                const std::wstring& connectNumber = L"END") {
    const int32_t id = Next();
    CRoute* route = Add<CRoute>(m_store, id, static_cast<uint32_t>(webId), static_cast<uint32_t>(connect));
    route->WriteSubAttribute(L"routenum", number);
    route->WriteSubAttribute(L"connectnum", connectNumber);
    route->WriteSubAttribute(L"rtstate", L"1");
    route->WriteSubAttribute(L"order", FormatW(L"%d", ++m_routes[webId]));
    std::vector<int32_t> nodes;
    for (std::size_t i = 0; i < lengths.size(); ++i) nodes.push_back(Node());
    nodes.push_back(connect != 0 ? m_topNode.at(connect) : Node());
    m_topNode[id] = nodes.front();
    int32_t number1 = 0;
    for (const double length : lengths) {
      const int32_t span = Next();
      CSpan* record = Add<CSpan>(m_store, span, static_cast<uint32_t>(nodes[static_cast<std::size_t>(number1)]),
                                 static_cast<uint32_t>(nodes[static_cast<std::size_t>(number1) + 1]),
                                 static_cast<uint32_t>(id));
      record->WriteSubAttribute(L"splength", FormatW(L"%.3f", length));
      record->WriteSubAttribute(L"spno", FormatW(L"%d", ++number1));
      m_spans[id].push_back(span);
    }
    return id;
  }
  int32_t Node() {
    const int32_t id = Next();
    Add<CNode>(m_store, id);
    return id;
  }
  const std::vector<int32_t>& Spans(int32_t routeId) { return m_spans[routeId]; }
  CLateral* Lateral(int32_t routeId, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    CLateral* record = Add<CLateral>(m_store, Next(), static_cast<uint32_t>(routeId));
    for (const auto& [key, value] : values) record->WriteSubAttribute(key, value);
    return record;
  }
  CGlChange* GlChange(int32_t routeId, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    CGlChange* record = Add<CGlChange>(m_store, Next(), static_cast<uint32_t>(routeId));
    for (const auto& [key, value] : values) record->WriteSubAttribute(key, value);
    return record;
  }
  // A crossing of the route with a new facility.
  CIntPos* Crossing(int32_t routeId, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    const int32_t facility = Next();
    Add<CInters>(m_store, facility);
    CIntPos* record = Add<CIntPos>(m_store, Next(), static_cast<uint32_t>(routeId), facility);
    for (const auto& [key, value] : values) record->WriteSubAttribute(key, value);
    return record;
  }
  CAreaSet* AreaSet(int32_t spanId, const wchar_t* set, double area, double left = 0, double right = 0) {
    CAreaSet* record = Add<CAreaSet>(m_store, Next(), static_cast<uint32_t>(spanId));
    record->WriteSubAttribute(L"asratiosetnum", set);
    record->WriteSubAttribute(L"asarea", FormatW(L"%.3f", area));
    record->WriteSubAttribute(L"ashousel", FormatW(L"%.3f", left));
    record->WriteSubAttribute(L"ashouser", FormatW(L"%.3f", right));
    return record;
  }
  // The store's next id, taken: records the store creates itself never collide with ours.
  int32_t Next() {
    const int32_t id = m_store.GetNextObjectId();
    m_store.SetCurrentObjectId(id);
    return id;
  }

 private:
  CObjectManager& m_store;
  int32_t m_webs = 0;
  std::map<int32_t, int32_t> m_routes;
  std::map<int32_t, int32_t> m_topNode;
  std::map<int32_t, std::vector<int32_t>> m_spans;
};

// A web the editing engine can load: a coefficient set, a sewage method, a pipe catalogue with
// its groups, and a route of three 10 m spans of "D300" with levels in a web of its own (span
// ids appended). The route's id.
inline int32_t EngineReadyRoute(CObjectManager& store, std::vector<int32_t>& spans) {
  auto pairs = [](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> list) {
    KeyValueArray array;
    for (const auto& [key, value] : list) array.emplace_back(key, value);
    return array;
  };
  store.CreateRaitoSet(pairs({{L"rtnumber", L"1"}, {L"rtsewageratio", L"0.8"}}));
  store.CreateSvperarea(pairs({{L"saname", L"SV1"}, {L"saratiosetnum", L"1"}}));
  store.CreateSection(0, pairs({{L"sekeyword", L"HP"}}));
  store.CreatePipe(pairs({{L"pename", L"D300"}, {L"pedia", L"0.3"}, {L"pethick", L"0.03"}, {L"pesectionkey", L"HP"},
                          {L"order", L"1"}}));
  store.CreateSectGroup(pairs({{L"sgname", L"MAIN"}}));
  store.CreateSectGroupRec(pairs({{L"srsecgroupname", L"MAIN"}, {L"srsectionkey", L"HP"}, {L"order", L"1"}}));
  const int32_t web = static_cast<int32_t>(
      store.CreateWeb(0, pairs({{L"webname", L"E"}, {L"wbendrname", L"END"}, {L"wbsecgroupnamemain", L"MAIN"},
                                {L"wbsecgroupnamesub", L"MAIN"}}))->GetObjectId());
  const int32_t route = static_cast<int32_t>(
      store.CreateRoute(web, 0, pairs({{L"routenum", L"1"}, {L"connectnum", L"END"}, {L"rtstate", L"1"}}))
          ->GetObjectId());
  std::vector<int32_t> nodes;
  for (int i = 0; i < 4; ++i)
    nodes.push_back(static_cast<int32_t>(store.CreateNode(pairs({{L"ndnewgl", L"12"}, {L"ndoldgl", L"12"}}))->GetObjectId()));
  for (int i = 0; i < 3; ++i) {
    const std::wstring number = FormatW(L"%d", i + 1);
    spans.push_back(static_cast<int32_t>(
        store.CreateSpan(nodes[static_cast<std::size_t>(i)], nodes[static_cast<std::size_t>(i) + 1], route,
                         pairs({{L"splength", L"10"}, {L"spno", number.c_str()}, {L"newgl", L"12"}, {L"oldgl", L"12"},
                                {L"calcstylename", L"SV1"}, {L"spsecrecname", L"D300"}}))
            ->GetObjectId()));
  }
  return route;
}

// A document over a store that the test builds, with recording ports.
class NetworkTest : public ::testing::Test {
 protected:
  NetworkTest() {
    auto store = std::make_unique<CObjectManager>();
    m_store = store.get();
    m_net = std::make_unique<CNetworkBuilder>(*m_store);
    m_project = m_net->Project();
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window);
    m_doc->SetObjectManager(std::move(store));
    m_doc->SetViewPorts(&m_views, &m_frames);
    InstallEmptyDefaults();
  }
  ~NetworkTest() override { CObjectManager().ReSetDefManager(new CObDefManager); }
  CNetworkBuilder& Net() { return *m_net; }
  CObjectManager& Store() { return *m_store; }
  CRoute* RouteRecord(int32_t id) { return m_store->GetRouteObjectOriginal(id); }
  CSpan* SpanRecord(int32_t id) { return m_store->GetSpanObjectOriginal(id); }

  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CRecordingViews m_views;
  CRecordingFrames m_frames;
  CObjectManager* m_store = nullptr;
  std::unique_ptr<CNetworkBuilder> m_net;
  std::unique_ptr<CHxDoc> m_doc;
  int32_t m_project = 0;
};

}  // namespace dw::doc::test
