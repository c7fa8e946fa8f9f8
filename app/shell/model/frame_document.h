#pragma once
// The project document as the main frame sees it (its tree, its messages, its timer). The
// document itself (its edits, its views, its auto-save) comes with later work; until then the
// frame talks to it through this port.
// Every operation of the document that the frame calls reports whether it exists: the frame
// keeps whatever needs a missing one switched off (no label editing of the tree, no web
// Delete, Copy or Paste), so nothing pretends to work.
#include <cstdint>
#include <string>
#include <utility>

class CObjectManager;
class CPipeObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw::shell {

enum class DocOperation {
  SetCurrentWeb,
  SetCurrentRoute,
  RenameWeb,
  SetProjectName,
  GetRouteCount,
  CopyWeb,
  NotifyObjectFrames,
  ResolveIntPosSpan,
  AutoSave,
};

class IFrameDocument {
 public:
  virtual ~IFrameDocument() = default;

  virtual bool HasOperation(DocOperation operation) const = 0;
  // The document's store; never null while the document is open.
  virtual CObjectManager& GetStore() = 0;
  // The full path of the project file; empty while it has none.
  virtual std::wstring GetPathName() const = 0;

  // Values the frame keeps in step.
  virtual int32_t GetCurrentWebId() const = 0;
  virtual int32_t GetCurrentRouteId() const = 0;
  virtual int32_t GetCopySourceWebId() const = 0;
  virtual void SetCopySourceWebId(int32_t webId) = 0;
  // 1 after an auto-save that ran and was not cancelled; the frame sets it back to 0.
  virtual int32_t GetAutoSaveState() const = 0;
  virtual void SetAutoSaveState(int32_t state) = 0;
  virtual void SetModifiedFlag(bool modified) = 0;

  // The operations of the document. Each is called only when HasOperation says it exists.
  virtual void SetCurrentWeb(int32_t webId, const void* sender, bool notify) = 0;
  virtual void SetCurrentRoute(int32_t routeId, const void* sender, bool notify) = 0;
  // False when the name is taken (the document has told the person).
  virtual bool RenameWeb(int32_t webId, const std::wstring& name) = 0;
  virtual void SetProjectName(const std::wstring& name) = 0;
  virtual int32_t GetRouteCount(int32_t webId) = 0;
  virtual void CopyWeb(int32_t webId) = 0;
  // Tells the visible frames of the web about a change (hint 0x40000: the web was deleted).
  virtual void NotifyObjectFrames(int32_t webId, uint32_t hint) = 0;
  // The underground facility a crossing belongs to, or null.
  virtual const CPipeObject* ResolveIntPosSpan(const CPipeObject& crossing) = 0;
  // Starts the auto-save worker writing the named file; it posts 0x513 when it ends.
  virtual void AutoSave(const std::wstring& fileName) = 0;
  // The project document itself, for the panes that show it whole (explorer, properties);
  // null while the frame only has a stand-in.
  virtual dw::doc::CHxDoc* GetCore() { return nullptr; }
  // Whether the project is open read-only (a save over its file is refused).
  virtual bool IsReadOnly() const { return false; }
  // Whether the project is a copy of another program's project, not saved yet (Save asks for a
  // name).
  virtual bool IsCopy() const { return false; }
};

// The current document: registered by the application while a project is open, else null.
IFrameDocument* GetCurrentFrameDocument();
void SetCurrentFrameDocument(IFrameDocument* document);

// The document as it stands before its own work lands: a store and the current web and route
// ids, which it only stores (no frame is told). Every other operation is reported missing.
class CFrameDocumentStandIn : public IFrameDocument {
 public:
  explicit CFrameDocumentStandIn(CObjectManager& store, std::wstring path = std::wstring())
      : m_store(store), m_path(std::move(path)) {}

  bool HasOperation(DocOperation operation) const override {
    return operation == DocOperation::SetCurrentWeb || operation == DocOperation::SetCurrentRoute;
  }
  CObjectManager& GetStore() override { return m_store; }
  std::wstring GetPathName() const override { return m_path; }
  int32_t GetCurrentWebId() const override { return m_currentWeb; }
  int32_t GetCurrentRouteId() const override { return m_currentRoute; }
  int32_t GetCopySourceWebId() const override { return m_copySource; }
  void SetCopySourceWebId(int32_t webId) override { m_copySource = webId; }
  int32_t GetAutoSaveState() const override { return 0; }
  void SetAutoSaveState(int32_t) override {}
  void SetModifiedFlag(bool) override {}
  void SetCurrentWeb(int32_t webId, const void*, bool) override { m_currentWeb = webId; }
  void SetCurrentRoute(int32_t routeId, const void*, bool) override { m_currentRoute = routeId; }
  bool RenameWeb(int32_t, const std::wstring&) override { return false; }
  void SetProjectName(const std::wstring&) override {}
  int32_t GetRouteCount(int32_t) override { return 0; }
  void CopyWeb(int32_t) override {}
  void NotifyObjectFrames(int32_t, uint32_t) override {}
  const CPipeObject* ResolveIntPosSpan(const CPipeObject&) override { return nullptr; }
  void AutoSave(const std::wstring&) override {}

 private:
  CObjectManager& m_store;
  std::wstring m_path;
  int32_t m_currentWeb = 0;
  int32_t m_currentRoute = 0;
  int32_t m_copySource = 0;
};

}  // namespace dw::shell
