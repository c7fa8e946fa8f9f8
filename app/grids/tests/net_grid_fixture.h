#pragma once
// The network grid tests: a document over a small web built in its store, a grid of it on a
// fake view, the message pane and notices recorded, questions answered from a script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document/tests/network_fixture.h"
#include "app/grids/net_grid.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "platform/grid/tests/fake_view.h"

namespace dw::test {

class NetGridTest : public doc::test::NetworkTest {
 protected:
  NetGridTest() : m_uiScope(m_ui), m_language(GetUiLanguage()) { SetUiLanguage(Language::English); }
  ~NetGridTest() override { SetUiLanguage(m_language); }

  template <class Grid>
  void Attach(Grid& grid, int32_t webId, const shell::CHxSettings* settings = nullptr) {
    grid.SetSettings(settings ? settings : &m_gridSettings);
    grid.SetTextMeasure([](const std::wstring& t) { return std::make_pair(static_cast<int>(t.size()) * 7, 14); });
    NetGridPorts ports;
    ports.doc = m_doc.get();
    ports.webId = webId;
    ports.window = &m_window;
    ports.panes = &m_views;
    grid.SetPorts(ports);
    grid.AttachView(&m_view);
  }
  // A web the design engine can work on: a section catalogue, a coefficient set and one route
  // of three 10 m spans of "D300" (ids appended to spans). Its id.
  int32_t EngineReadyWeb(std::vector<int32_t>& spans) {
    auto pairs = [](std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> list) {
      KeyValueArray array;
      for (const auto& [key, value] : list) array.emplace_back(key, value);
      return array;
    };
    CObjectManager& store = Store();
    store.CreateRaitoSet(pairs({{L"rtnumber", L"1"}, {L"rtsewageratio", L"0.8"}}));
    store.CreateSvperarea(pairs({{L"saname", L"SV1"}, {L"saratiosetnum", L"1"}}));
    store.CreateSection(0, pairs({{L"sekeyword", L"HP"}}));
    store.CreatePipe(pairs({{L"pename", L"D300"}, {L"pedia", L"0.3"}, {L"pethick", L"0.03"}, {L"pesectionkey", L"HP"},
                            {L"order", L"1"}}));
    store.CreateSectGroup(pairs({{L"sgname", L"MAIN"}}));
    store.CreateSectGroupRec(pairs({{L"srsecgroupname", L"MAIN"}, {L"srsectionkey", L"HP"}, {L"order", L"1"}}));
    const auto web = static_cast<int32_t>(
        store.CreateWeb(0, pairs({{L"webname", L"E"}, {L"wbendrname", L"END"}, {L"wbsecgroupnamemain", L"MAIN"},
                                  {L"wbsecgroupnamesub", L"MAIN"}}))->GetObjectId());
    const auto route = static_cast<int32_t>(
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
    return web;
  }
  // The last message-pane line, empty when none.
  std::wstring LastLine() const { return m_window.lines.empty() ? std::wstring() : m_window.lines.back().text; }

  shell::CHxSettings m_gridSettings;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope;
  FakeUGView m_view;
  Language m_language;
};

}  // namespace dw::test
