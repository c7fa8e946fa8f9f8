#pragma once
// The network grid tests: a document over a small web built in its store, a grid of it on a
// fake view, the message pane (the process's message output) and notices recorded, questions
// answered from a script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document/doc_files.h"
#include "test_support/char_cell_measure.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/net_grid.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"

namespace dw::test {

class NetGridTest : public doc::test::NetworkTest {
 protected:
  NetGridTest() : m_uiScope(m_ui), m_language(GetUiLanguage()) { SetUiLanguage(Language::English); }
  ~NetGridTest() override { SetUiLanguage(m_language); }

  template <class Grid>
  void Attach(Grid& grid, int32_t webId, const shell::CHxSettings* settings = nullptr) {
    grid.SetSettings(settings ? settings : &m_gridSettings);
    grid.SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    NetGridPorts ports;
    ports.doc = m_doc.get();
    ports.webId = webId;
    ports.panes = &m_views;
    grid.SetPorts(ports);
    grid.AttachView(&m_view);
  }
  // A web the design engine can work on (span ids appended). Its id.
  int32_t EngineReadyWeb(std::vector<int32_t>& spans) {
    const int32_t route = doc::test::EngineReadyRoute(Store(), spans);
    return static_cast<int32_t>(RouteRecord(route)->GetWebId());
  }
  // The project saved (as the program saves it) under the test's name, and one attribute of one
  // record read back by xmllint, an outside reader; its output ends with a line break.
  std::string SavedAttribute(const std::string& element, int32_t id, const std::string& key) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path folder = std::filesystem::path(DW_TEST_OUT) / ("net_grid_" + name);
    const std::filesystem::path file = folder / "saved.hxx";
    if (m_saved != file) {
      FreshFolder(folder);
      if (!m_doc->Files().SaveProjectFile(TextFromPath(file), false)) return "not saved";
      m_saved = file;
    }
    return doc::test::XmllintXpath(
        file, "string(//" + element + "[@id=\"" + std::to_string(id) + "\"]/" + key + "/@contents)");
  }
  std::filesystem::path m_saved;

  // The typed-number table's host over a grid of this fixture: what the grid told reaches the
  // message pane or a message box, and each is cleared before an entry.
  TypedNumberHost TypedNumberHostOf(CHxGrid& grid) {
    return TypedNumberHost{[this] {
                             m_out.shownTexts.clear();
                             m_ui.shownMessages.clear();
                           },
                           [this] {
                             std::wstring all;
                             for (const auto& text : m_out.shownTexts) all += text + L"\n";
                             for (const auto& shown : m_ui.shownMessages) all += shown.text + L"\n";
                             return all;
                           },
                           [&grid](int col) { return grid.QuickGetText(col, -1); },
                           [&grid](long row) { grid.ShowRowFromObject(row); }};
  }

  // The last message-pane line, empty when none.
  std::wstring LastLine() const { return m_out.shownTexts.empty() ? std::wstring() : m_out.shownTexts.back(); }

  shell::CHxSettings m_gridSettings;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope;
  // The message pane as the grids reach it.
  CScriptedMessageOutput m_out;
  CMessageOutputScope m_outScope{m_out};
  FakeUGView m_view;
  Language m_language;
};

}  // namespace dw::test
