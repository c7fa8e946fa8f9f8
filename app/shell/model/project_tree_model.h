#pragma once
// The project tree of the main frame without the toolkit: the project as the root, its webs
// as children in insertion order, the current item, and the decisions of the tree (rebuild
// from the document, selection, in-place rename, deleting the current web, the window title).
// The frame's tree control shows this model after every change (Revision counts them).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dw::shell {

class IFrameDocument;

struct ProjectTreeWeb {
  uint32_t webId = 0;
  std::wstring text;
  int32_t image = 1;  // disposal type + 2; 1 for a negative type
};

// An item of the tree: none, the root, or the web with the id.
struct TreeItemRef {
  enum class Kind { None, Root, Web } kind = Kind::None;
  uint32_t webId = 0;
  bool IsNone() const { return kind == Kind::None; }
  bool IsRoot() const { return kind == Kind::Root; }
  bool IsWeb() const { return kind == Kind::Web; }
  bool operator==(const TreeItemRef& o) const { return kind == o.kind && webId == o.webId; }
  static TreeItemRef Root() { return {Kind::Root, 0}; }
  static TreeItemRef Web(uint32_t id) { return {Kind::Web, id}; }
};

// The explorer's display mode from the file header's "treedispmode": 0 to 11 as it is,
// anything else (or nothing) 0.
int32_t TreeDisplayModeOf(const std::optional<std::wstring>& value);

// The image of a web item from its disposal type; a type the list has no image for (a file may
// hold any number) gets the unknown web's.
inline int32_t WebItemImage(int32_t disposalType) { return disposalType < 0 || disposalType >= 6 ? 1 : disposalType + 2; }

// The tree's context menu: the project's (root current) or a web's, the short one in slave
// mode. Labels in the language of the program's texts.
struct TreeMenuItem {
  int32_t id;
  std::wstring label;
};
std::vector<TreeMenuItem> TreeContextMenu(bool slaveMode, bool webCurrent);

class CProjectTreeModel {
 public:
  // Forgets every item, the root and the current item.
  void Clear();
  bool HasRoot() const { return m_hasRoot; }
  const std::wstring& RootText() const { return m_rootText; }
  uint32_t RootId() const { return m_rootId; }
  const std::vector<ProjectTreeWeb>& Webs() const { return m_webs; }
  const ProjectTreeWeb* FindWeb(uint32_t webId) const;
  size_t ItemCount() const { return (m_hasRoot ? 1 : 0) + m_webs.size(); }
  bool IsRootExpanded() const { return m_expanded; }
  void ExpandRoot() { m_expanded = true; ++m_revision; }

  const TreeItemRef& Current() const { return m_current; }
  // The item shown selected in the tree control.
  const TreeItemRef& Selected() const { return m_selected; }
  // Counts every change, so a view knows when to show the model again.
  uint64_t Revision() const { return m_revision; }

  // The root's text only when it exists, else inserts it (selected and current). Then the title.
  void SetProjectRootItem(const std::wstring& name, uint32_t projectId);
  // A web item at the end under the root (nothing without a root).
  bool InsertWeb(uint32_t webId, const std::wstring& name, int32_t disposalType);
  bool SetWebText(uint32_t webId, const std::wstring& text);
  // Removes the web's item; the current item goes back to none when it was that web.
  bool DeleteWeb(uint32_t webId);
  // Shows the item selected in the tree control (no selection handling).
  void SelectItem(const TreeItemRef& item);
  void SetCurrent(const TreeItemRef& item) { m_current = item; ++m_revision; }

  // The project shown is open read-only: the title says so.
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  bool IsReadOnly() const { return m_readOnly; }
  // The project shown is a copy not yet saved (another program holds its file): the title says so.
  void SetCopy(bool copy) { m_copy = copy; }
  bool IsCopy() const { return m_copy; }

  // The window title: string 104 "%1 (%2) - DRAIN WRIGHT" while a web is current, else 102;
  // a missing text is read from the root and from the current item. The project text of a
  // project open read-only is "%1 [Read-Only]", of a copy "%1 [Copy]".
  std::wstring FrameTitle(const std::optional<std::wstring>& project = std::nullopt,
                          const std::optional<std::wstring>& web = std::nullopt) const;

 private:
  bool m_hasRoot = false;
  bool m_readOnly = false;
  bool m_copy = false;
  std::wstring m_rootText;
  uint32_t m_rootId = 0;
  bool m_expanded = false;
  std::vector<ProjectTreeWeb> m_webs;
  TreeItemRef m_current;
  TreeItemRef m_selected;
  uint64_t m_revision = 0;
};

// The operations of the tree that reach the document.
class CProjectTreeController {
 public:
  explicit CProjectTreeController(CProjectTreeModel& tree) : m_tree(tree) {}
  // In slave mode web Paste does nothing.
  void SetSlaveMode(bool on) { m_slaveMode = on; }

  // Refills the tree from the document (none: an empty tree). Returns the explorer's display
  // mode read from the file header.
  int32_t RebuildProjectTree(IFrameDocument* document, const void* frame);
  // The tree's selection changed to the item (none counts as the root).
  void OnSelectionChanged(IFrameDocument* document, TreeItemRef item, const void* frame);
  // An in-place edit ended with the text (a cancelled edit never comes here). True when the
  // new label stays.
  bool OnEndLabelEdit(IFrameDocument* document, const std::wstring& text);
  // Whether the current item may be edited in place: only when the document can rename it.
  bool CanEditLabel(IFrameDocument* document) const;

  // Deletes the web of the current item (beep on the root or no item; a web with routes is
  // only deleted after Yes to string 4001). Sends 0x506 to the main frame.
  void DeleteCurrentWeb(IFrameDocument* document, const void* frame);
  bool CanDeleteCurrentWeb(IFrameDocument* document) const;
  bool CanCopyWeb(IFrameDocument* document) const;
  bool CanPasteWeb(IFrameDocument* document) const;
  void CopyWeb(IFrameDocument* document);
  void PasteWeb(IFrameDocument* document);

 private:
  CProjectTreeModel& m_tree;
  bool m_slaveMode = false;
};

}  // namespace dw::shell
