/*
 * Gives a test a fake host and a live explorer model wired to an in-memory tree control. Calls the
 * model makes on the host land in public vectors, in call order, so a test acts on the model and
 * then compares the vectors and the tree. A test normally builds its network first, then calls
 * Rebuild, then looks items up by object id.
 */
#pragma once
// The explorer's tests: a project document over a network the test builds, the explorer model
// over the in-memory tree, and a host that records what the pane would tell the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/workbench/panes/explorer_model.h"
#include "base/app/module.h"
#include "entities/base/hx_object.h"

namespace dw::panes::test {

class CRecordingHost : public IExplorerHost {
 public:
  std::vector<std::wstring> status;
  std::vector<shell::CShellMessage> frameMessages;
  std::vector<int32_t> sent;
  std::vector<int32_t> posted;
  std::vector<std::pair<uint32_t, int32_t>> hints;  // hint, object id
  std::vector<std::wstring> messages;
  std::vector<std::tuple<int32_t, int32_t, uint32_t>> rows;
  bool spansByOrderStored = false;

  void SetStatusText(const std::wstring& text) override { status.push_back(text); }
  intptr_t SendToMainFrame(const shell::CShellMessage& message) override {
    frameMessages.push_back(message);
    return 0;
  }
  void SendCommand(int32_t command) override { sent.push_back(command); }
  void PostCommand(int32_t command) override { posted.push_back(command); }
  void GoToRow(int32_t command, int32_t webId, uint32_t id) override { rows.emplace_back(command, webId, id); }
  void UpdateAllViews(uint32_t hint, const CHxObject* object) override {
    // A hint sent without an object is recorded with id 0.
    hints.emplace_back(hint, object != nullptr ? object->id() : 0);
  }
  void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
  void StoreSpansByOrder(bool on) override { spansByOrderStored = on; }
};

class ExplorerTest : public doc::test::NetworkTest {
 protected:
  ExplorerTest() : m_explorer(m_control, m_host) {
    // The UI language is global and the tests compare English labels, so the old one is kept here
    // and put back in the destructor for tests that follow.
    m_previousLanguage = GetUiLanguage();
    SetUiLanguage(Language::English);
    m_explorer.SetDocument(m_doc.get());
  }
  ~ExplorerTest() override { SetUiLanguage(m_previousLanguage); }

  void Rebuild(int32_t mode) { m_explorer.RebuildTree(m_doc.get(), mode, false, false); }
  TreeItem Item(int32_t id) { return m_explorer.Tree().FindItemById(static_cast<uint32_t>(id)); }
  std::wstring Text(int32_t id) { return m_control.GetItemText(Item(id)); }
  // The labels of the item's children, in order.
  std::vector<std::wstring> Children(TreeItem item) {
    std::vector<std::wstring> labels;
    for (TreeItem c = m_control.GetChildItem(item); c != kNoItem; c = m_control.GetNextSiblingItem(c)) {
      labels.push_back(m_control.GetItemText(c));
    }
    return labels;
  }

  // The control and the host must stay declared before the model: members are constructed in this
  // order and destroyed in reverse, so both exist when the model receives them and outlive it.
  CMemoryTreeControl m_control;
  CRecordingHost m_host;
  CProjectExplorerModel m_explorer;
  Language m_previousLanguage;
};

}  // namespace dw::panes::test
