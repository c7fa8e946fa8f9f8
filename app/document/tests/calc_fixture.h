#pragma once
// Helpers of the calculation tests: scripted calculation dialogs, an engine that answers from
// a script, and views that record, in one sequence, the hints (with the record each carries as
// its insertion point) and the messages to the main frame and to the views.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_calc.h"
#include "app/document/hx_doc_calc_ports.h"
#include "app/document/tests/calc_ports_fake.h"
#include "app/document/tests/network_fixture.h"

namespace dw::doc::test {

// Answers each run with `answer`; records what it was asked.
class CScriptedEngine : public ICalcEngine {
 public:
  struct Log {
    std::vector<std::wstring> runs;
    std::wstring logFile;
    int32_t startRouteId = 0;
    std::wstring regKey;
    bool slave = false;
  };
  CScriptedEngine(int32_t answer, CCalcResultIds results, Log& log)
      : m_answer(answer), m_results(std::move(results)), m_log(log) {}
  int32_t CalcScan(CObjectManager*, int32_t, const std::wstring& logFile) override {
    m_log.runs.push_back(L"scan");
    m_log.logFile = logFile;
    return m_answer;
  }
  int32_t CalcScanReverse(CObjectManager*, int32_t, int32_t startRouteId, const std::wstring& logFile) override {
    m_log.runs.push_back(L"reverse");
    m_log.startRouteId = startRouteId;
    m_log.logFile = logFile;
    return m_answer;
  }
  int32_t StairsScan(CObjectManager*, int32_t, int32_t) override {
    m_log.runs.push_back(L"stairs");
    return m_answer;
  }
  CCalcResultIds Results() const override { return m_results; }

 private:
  int32_t m_answer;
  CCalcResultIds m_results;
  Log& m_log;
};

// One sequence of everything the views and the main frame received.
class CSequenceViews : public CRecordingViews {
 public:
  struct Event {
    std::wstring to;  // "hint", "main", "views"
    uint32_t code;    // the hint code or the message
    int32_t id;       // the object's id
    const CPipeObject* after;  // the insertion point an "added" hint carries
  };
  std::vector<Event> events;

  void UpdateAllViews(const void* sender, const CObjectHint& hint, const CHxObject* object) override {
    CRecordingViews::UpdateAllViews(sender, hint, object);
    events.push_back({L"hint", hint.Code(), object != nullptr ? object->id() : 0,
                      object != nullptr ? reinterpret_cast<const CPipeObject*>(object->GetXData()) : nullptr});
  }
  int64_t SendToMainFrame(const CFrameMessage& message) override {
    CRecordingViews::SendToMainFrame(message);
    events.push_back({L"main", message.message, 0, nullptr});
    return 0;
  }
  void SendToViews(const void*, const CFrameMessage& message) override {
    events.push_back({L"views", message.message, 0, nullptr});
  }
  std::vector<uint32_t> Codes(const std::wstring& to) const {
    std::vector<uint32_t> codes;
    for (const Event& e : events)
      if (e.to == to) codes.push_back(e.code);
    return codes;
  }
  void Clear() {
    CRecordingViews::Clear();
    events.clear();
  }
};

// A document over a store the test builds, with a clock the test sets, scripted calculation
// dialogs and a scripted engine.
class CalcTest : public ::testing::Test {
 protected:
  CalcTest() {
    auto store = std::make_unique<CObjectManager>();
    m_store = store.get();
    m_net = std::make_unique<CNetworkBuilder>(*m_store);
    m_project = m_net->Project();
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [this] {
      ++m_clockReadings;
      return m_now + m_clockReadings - 1;
    });
    m_doc->SetObjectManager(std::move(store));
    m_doc->SetViewPorts(&m_views, &m_frames);
    m_doc->Calc().SetCalcDialogs(&m_dialogs);
    m_doc->Calc().SetCalcEngineFactory([this](const std::wstring& regKey, bool slave) -> std::unique_ptr<ICalcEngine> {
      m_engineLog.regKey = regKey;
      m_engineLog.slave = slave;
      return std::make_unique<CScriptedEngine>(m_engineAnswer, m_results, m_engineLog);
    });
    InstallEmptyDefaults();
  }
  ~CalcTest() override { CObjectManager().ReSetDefManager(new CObDefManager); }
  CNetworkBuilder& Net() { return *m_net; }
  CObjectManager& Store() { return *m_store; }
  CSpan* SpanRecord(int32_t id) { return m_store->GetSpanObjectOriginal(id); }

  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CSequenceViews m_views;
  CRecordingFrames m_frames;
  CScriptedCalcDialogs m_dialogs;
  CScriptedEngine::Log m_engineLog;
  int32_t m_engineAnswer = 0;
  CCalcResultIds m_results;
  std::time_t m_now = 0;
  int32_t m_clockReadings = 0;
  CObjectManager* m_store = nullptr;
  std::unique_ptr<CNetworkBuilder> m_net;
  std::unique_ptr<CHxDoc> m_doc;
  int32_t m_project = 0;
};

}  // namespace dw::doc::test
