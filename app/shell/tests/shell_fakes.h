/*
 * Records what shell code does to its surroundings so that a test can check it afterwards. Each
 * fake implements a shell interface, stores the arguments it gets in public members and answers
 * with values the test can preset. Nothing is forwarded or dispatched: a message given to the sink
 * reaches no pane unless the test passes it on. The document is found through a process-wide
 * current pointer, which the scope class at the end swaps in and puts back.
 */
#pragma once
// Stand-ins for the main frame's surroundings in the shell model's tests: a sink that keeps
// every message, panes that record what reaches them, and a document with every operation.
#include <map>
#include <string>
#include <vector>

#include "app/shell/model/frame_messages.h"
#include "app/shell/model/frame_rules.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/shell_message.h"
#include "keeper/store/object_manager.h"

namespace dw::test {

// A null record gives 0, so a test can compare ids without checking the pointer first.
inline int32_t IdOfRecord(const CPipeObject* record) { return record ? static_cast<int32_t>(record->GetObjectId()) : 0; }

class CRecordingSink : public shell::IShellMessageSink {
 public:
  std::vector<shell::CShellMessage> sent;
  std::vector<shell::CShellMessage> posted;
  // Sent and posted messages go to separate lists, so the order between a send and a post is not
  // kept. The result is a fixed 1.
  intptr_t SendShellMessage(const shell::CShellMessage& message) override {
    sent.push_back(message);
    return 1;
  }
  void PostShellMessage(const shell::CShellMessage& message) override { posted.push_back(message); }
};

class CRecordingPane : public shell::IRelayPane {
 public:
  explicit CRecordingPane(intptr_t result = 7) : m_result(result) {}
  std::vector<shell::CShellMessage> received;
  intptr_t OnShellMessage(const shell::CShellMessage& message) override {
    received.push_back(message);
    return m_result;
  }
  // The object's own address serves as the handle, so two live panes never compare equal.
  const void* Handle() const override { return this; }
  std::vector<uint32_t> Ids() const {
    std::vector<uint32_t> ids;
    for (const auto& m : received) ids.push_back(m.id);
    return ids;
  }

 private:
  intptr_t m_result;
};

class CRecordingPropertyPane : public shell::IPropertyPaneTarget {
 public:
  // Stays at -99 until the first SetSelection, which lets a test tell "never selected" from a
  // selection with kind 0.
  int32_t kind = -99;
  uint32_t objectId = 0, parentId = 0;
  bool gridWindow = true;
  int refreshed = 0;
  // One list for all three recorded methods, so a test can check their order, for example a select
  // before a refresh.
  std::vector<std::string> calls;
  void SetSelection(int32_t k, uint32_t id, uint32_t parent) override {
    kind = k;
    objectId = id;
    parentId = parent;
    calls.push_back("select");
  }
  bool HasGridWindow() const override { return gridWindow; }
  void RefreshProperties() override {
    ++refreshed;
    calls.push_back("refresh");
  }
  void ShowPane(bool show, bool delay, bool activate) override {
    // ShowPane(true, false, true) is recorded as "show+activate", ShowPane(false, true, false) as
    // "show-delay".
    calls.push_back(std::string("show") + (show ? "+" : "-") + (delay ? "delay" : "") + (activate ? "activate" : ""));
  }
};

class CFakeLineList : public shell::IMessageLineList, public shell::IMessagePaneTarget {
 public:
  std::vector<std::wstring> lines;
  int32_t selected = -1;
  int32_t GetCount() const override { return static_cast<int32_t>(lines.size()); }
  // The list must hold a line, since erasing at begin() of an empty vector is undefined. The
  // selected index is not shifted.
  void DeleteFirst() override { lines.erase(lines.begin()); }
  void Append(const std::wstring& text) override { lines.push_back(text); }
  // On an empty list this gives 0 - 1 = -1, the same value as no selection.
  void SelectLast() override { selected = GetCount() - 1; }
  void ClearSelection() override { selected = -1; }
  shell::IMessageLineList* List() override { return this; }
  void Clear() override {
    lines.clear();
    selected = -1;
  }
};

// A document whose every operation exists; it records the calls and keeps the ids.
class CFakeDocument : public shell::IFrameDocument {
 public:
  explicit CFakeDocument(CObjectManager& store) : m_store(store) {}
  std::vector<std::wstring> calls;
  // The setters for these change the value; only SetCurrentWeb and SetCurrentRoute also add an
  // entry to calls.
  int32_t currentWeb = 0, currentRoute = 0, copySource = 0, autoSaveState = 0;
  bool modified = false;
  bool readOnly = false;
  bool copy = false;
  std::vector<std::wstring> takenNames;
  std::map<int32_t, int32_t> routeCounts;
  const CPipeObject* facility = nullptr;
  // Operations listed here are reported as absent by HasOperation. The methods themselves still
  // work and record when called.
  std::vector<shell::DocOperation> missing;

  bool HasOperation(shell::DocOperation op) const override {
    for (auto m : missing) {
      if (m == op) return false;
    }
    return true;
  }
  CObjectManager& GetStore() override { return m_store; }
  std::wstring GetPathName() const override { return L"/data/town.hxp"; }
  bool IsReadOnly() const override { return readOnly; }
  bool IsCopy() const override { return copy; }
  int32_t GetCurrentWebId() const override { return currentWeb; }
  int32_t GetCurrentRouteId() const override { return currentRoute; }
  int32_t GetCopySourceWebId() const override { return copySource; }
  void SetCopySourceWebId(int32_t id) override { copySource = id; }
  int32_t GetAutoSaveState() const override { return autoSaveState; }
  void SetAutoSaveState(int32_t s) override { autoSaveState = s; }
  void SetModifiedFlag(bool m) override { modified = m; }
  void SetCurrentWeb(int32_t id, const void*, bool notify) override {
    currentWeb = id;
    calls.push_back(L"SetCurrentWeb " + std::to_wstring(id) + (notify ? L" notify" : L""));
  }
  void SetCurrentRoute(int32_t id, const void*, bool) override {
    currentRoute = id;
    calls.push_back(L"SetCurrentRoute " + std::to_wstring(id));
  }
  bool RenameWeb(int32_t id, const std::wstring& name) override {
    // Recorded before the name is checked, so a refused rename also appears in calls.
    calls.push_back(L"RenameWeb " + std::to_wstring(id) + L" " + name);
    for (const auto& taken : takenNames) {
      if (taken == name) return false;
    }
    return true;
  }
  void SetProjectName(const std::wstring& name) override { calls.push_back(L"SetProjectName " + name); }
  // Indexing the map adds a 0 entry for an unknown id, so a route without a preset count has 0.
  int32_t GetRouteCount(int32_t id) override { return routeCounts[id]; }
  void CopyWeb(int32_t id) override { calls.push_back(L"CopyWeb " + std::to_wstring(id)); }
  void NotifyObjectFrames(int32_t id, uint32_t hint) override {
    calls.push_back(L"NotifyObjectFrames " + std::to_wstring(id) + L" " + std::to_wstring(hint));
  }
  // The argument is ignored: the answer is the preset facility, null by default.
  const CPipeObject* ResolveIntPosSpan(const CPipeObject&) override { return facility; }
  void AutoSave(const std::wstring& name) override { calls.push_back(L"AutoSave " + name); }

 private:
  CObjectManager& m_store;
};

// Registers the document as the current one for a scope.
class CDocumentScope {
 public:
  // The previous document is read in the initializer list, before the body replaces it. Nested
  // scopes therefore unwind to the outer document, and the given document must outlive its scope.
  explicit CDocumentScope(shell::IFrameDocument* document) : m_previous(shell::GetCurrentFrameDocument()) {
    shell::SetCurrentFrameDocument(document);
  }
  ~CDocumentScope() { shell::SetCurrentFrameDocument(m_previous); }

 private:
  shell::IFrameDocument* m_previous;
};

}  // namespace dw::test
