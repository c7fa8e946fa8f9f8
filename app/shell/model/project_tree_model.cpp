// The main frame's project tree without the toolkit: the project, its webs, the current item and
// its decisions.
#include "app/shell/model/project_tree_model.h"

#include <algorithm>

#include "app/shell/model/frame_strings.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/shell_message.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace dw::shell {

// Only 0 to 11 are accepted: "7" gives 7, while "12", "-1" and a missing attribute give 0. The
// range is tested on the long long, before the cast could cut a large number down to a valid one.
int32_t TreeDisplayModeOf(const std::optional<std::wstring>& value) {
  if (!value) return 0;
  const long long mode = dw::WcstollC(value->c_str(), nullptr, 10);
  return mode >= 0 && mode <= 11 ? static_cast<int32_t>(mode) : 0;
}

// In slave mode the menus lose every entry that changes the webs: new, copy, paste and delete. The
// two "Property..." entries look alike but carry different commands, 32789 for the project and
// 32790 for a web.
std::vector<TreeMenuItem> TreeContextMenu(bool slaveMode, bool webCurrent) {
  const bool english = dw::GetUiLanguage() == dw::Language::English;
  auto item = [english](int32_t id, const wchar_t* en, const wchar_t* ja) { return TreeMenuItem{id, english ? en : ja}; };
  const TreeMenuItem closeProject = item(32964, L"Close Project", L"プロジェクトを閉じる");
  const TreeMenuItem projectProperty = item(32789, L"Property...", L"プロパティ...");
  const TreeMenuItem viewWeb = item(32794, L"View Web\tEnter", L"管網を表示\tEnter");
  const TreeMenuItem webProperty = item(32790, L"Property...", L"プロパティ...");
  const TreeMenuItem paste = item(32962, L"&Paste\tCtrl+V", L"貼り付け(&P)\tCtrl+V");
  if (slaveMode) return webCurrent ? std::vector{viewWeb, webProperty} : std::vector{closeProject, projectProperty};
  if (!webCurrent) {
    return {item(32776, L"New Web...\tIns", L"管網の新規作成...\tIns"), closeProject, paste, projectProperty};
  }
  return {viewWeb, item(32960, L"&Copy\tCtrl+C", L"コピー(&C)\tCtrl+C"), paste,
          item(32963, L"&Delete\tDel", L"削除(&D)\tDel"), webProperty};
}

// The revision is raised, not reset, so whoever compares it with an earlier value sees the emptied
// tree as a change. The read-only and copy marks stay; RebuildProjectTree sets them itself.
void CProjectTreeModel::Clear() {
  m_hasRoot = false;
  m_rootText.clear();
  m_rootId = 0;
  m_expanded = false;
  m_webs.clear();
  m_current = {};
  m_selected = {};
  ++m_revision;
}

// The pointer leads into the model's own list, so it is good only until a web is inserted or
// deleted or the tree is cleared. Null for an unknown id.
const ProjectTreeWeb* CProjectTreeModel::FindWeb(uint32_t webId) const {
  for (const ProjectTreeWeb& web : m_webs) {
    if (web.webId == webId) return &web;
  }
  return nullptr;
}

// Also serves as the rename: when a root exists only its text changes, projectId is ignored, and
// the current and selected items stay where they are.
void CProjectTreeModel::SetProjectRootItem(const std::wstring& name, uint32_t projectId) {
  if (m_hasRoot) {
    m_rootText = name;
  } else {
    m_hasRoot = true;
    m_rootText = name;
    m_rootId = projectId;
    // Selected as a click selects it: the root is the current item too (its name may be edited
    // at once, in a project without webs as in any).
    m_selected = TreeItemRef::Root();
    m_current = TreeItemRef::Root();
  }
  ++m_revision;
}

bool CProjectTreeModel::InsertWeb(uint32_t webId, const std::wstring& name, int32_t disposalType) {
  // Webs hang below the root, so the root must be set first. A store without a project object
  // therefore gives a tree without webs.
  if (!m_hasRoot) return false;
  m_webs.push_back({webId, name, WebItemImage(disposalType)});
  ++m_revision;
  return true;
}

bool CProjectTreeModel::SetWebText(uint32_t webId, const std::wstring& text) {
  for (ProjectTreeWeb& web : m_webs) {
    if (web.webId == webId) {
      web.text = text;
      ++m_revision;
      return true;
    }
  }
  return false;
}

// The current and the selected item are tested separately because SelectItem can move the
// selection alone. Each is reset to none only if it was this web; no neighbour takes its place.
bool CProjectTreeModel::DeleteWeb(uint32_t webId) {
  const auto it = std::find_if(m_webs.begin(), m_webs.end(), [&](const ProjectTreeWeb& w) { return w.webId == webId; });
  if (it == m_webs.end()) return false;
  m_webs.erase(it);
  if (m_current == TreeItemRef::Web(webId)) m_current = {};
  if (m_selected == TreeItemRef::Web(webId)) m_selected = {};
  ++m_revision;
  return true;
}

// Moves the selection only. The current item, which the title, label edit and delete go by,
// follows through OnSelectionChanged.
void CProjectTreeModel::SelectItem(const TreeItemRef& item) {
  m_selected = item;
  ++m_revision;
}

// A given project or web text takes the place of the tree's own, and the web text counts only
// while a web is current.
std::wstring CProjectTreeModel::FrameTitle(const std::optional<std::wstring>& project,
                                           const std::optional<std::wstring>& web) const {
  std::wstring projectText = project ? *project : m_rootText;
  // The marks nest in this order: the read-only text wraps the name, then the copy text wraps that
  // result. A document that is both shows both.
  if (m_readOnly) projectText = FormatFrameString(LoadFrameString(IDS_TITLE_READ_ONLY), {projectText});
  if (m_copy) projectText = FormatFrameString(LoadFrameString(IDS_TITLE_COPY), {projectText});
  if (m_current.IsWeb()) {
    const ProjectTreeWeb* item = FindWeb(m_current.webId);
    const std::wstring webText = web ? *web : (item ? item->text : std::wstring());
    return FormatFrameString(LoadFrameString(IDS_TITLE_PROJECT_WEB), {projectText, webText});
  }
  return FormatFrameString(LoadFrameString(IDS_TITLE_PROJECT), {projectText});
}

namespace {

// Clears the document's current route when it lies in another web than the one given.
void ClearRouteOfOtherWeb(IFrameDocument& document, int32_t webId, const void* sender) {
  const int32_t routeId = document.GetCurrentRouteId();
  if (routeId == 0 || !document.HasOperation(DocOperation::SetCurrentRoute)) return;
  const CRoute* route = document.GetStore().GetRouteObjectOriginal(routeId);
  // A route id the store no longer knows is cleared as well, just like a route of another web.
  if (!route || static_cast<int32_t>(route->GetWebId()) != webId) document.SetCurrentRoute(0, sender, false);
}

}  // namespace

// Returns the tree display mode kept in the project's profile; without a document the tree is left
// empty and the mode is 0. The rebuild also reaches the document, since choosing the first web
// goes through OnSelectionChanged.
int32_t CProjectTreeController::RebuildProjectTree(IFrameDocument* document, const void* frame) {
  m_tree.Clear();
  m_tree.SetReadOnly(document != nullptr && document->IsReadOnly());
  m_tree.SetCopy(document != nullptr && document->IsCopy());
  if (!document) return 0;
  CObjectManager& store = document->GetStore();
  if (const CProject* project = store.GetProjectObjectOriginal()) {
    m_tree.SetProjectRootItem(project->GetSubAttribute(L"prjname"), project->GetObjectId());
  }
  dw::IdList webs;
  store.GetWebIdList(webs);
  for (const int32_t id : webs) {
    const CWeb* web = store.GetWebObjectOriginal(id);
    if (web) m_tree.InsertWeb(web->GetObjectId(), web->GetSubAttribute(L"webname"), web->GetDisposalType());
  }
  // In a project without webs the root stays current and selected, as SetProjectRootItem left it.
  if (!m_tree.Webs().empty()) {
    m_tree.ExpandRoot();
    const uint32_t firstWeb = m_tree.Webs().front().webId;
    m_tree.SelectItem(TreeItemRef::Web(firstWeb));
    OnSelectionChanged(document, TreeItemRef::Web(firstWeb), frame);
  }
  std::optional<std::wstring> mode;
  if (const auto value = store.GetProfileObject().FindSubAttribute(L"treedispmode")) mode = value->str();
  return TreeDisplayModeOf(mode);
}

// No item counts as the root. Choosing the root changes only the tree: the document keeps its
// current web and route, so the two can differ from then on.
void CProjectTreeController::OnSelectionChanged(IFrameDocument* document, TreeItemRef item, const void* frame) {
  if (item.IsNone()) item = TreeItemRef::Root();
  // The tree is updated before the document is told, so code that runs from SetCurrentWeb already
  // finds the new item here.
  m_tree.SetCurrent(item);
  m_tree.SelectItem(item);
  if (item.IsRoot() || !document) return;
  const auto webId = static_cast<int32_t>(item.webId);
  if (document->HasOperation(DocOperation::SetCurrentWeb)) document->SetCurrentWeb(webId, frame, true);
  ClearRouteOfOtherWeb(*document, webId, frame);
}

bool CProjectTreeController::CanEditLabel(IFrameDocument* document) const {
  if (!document) return false;
  if (m_tree.Current().IsWeb()) return document->HasOperation(DocOperation::RenameWeb);
  if (m_tree.Current().IsRoot()) return document->HasOperation(DocOperation::SetProjectName);
  return false;
}

// Returns true when the new label was taken over; false means the old text has to stay. The same
// CanEditLabel test that opens the edit is repeated here, which also covers a null document.
bool CProjectTreeController::OnEndLabelEdit(IFrameDocument* document, const std::wstring& text) {
  if (!CanEditLabel(document)) return false;
  const TreeItemRef current = m_tree.Current();
  // A web and the project need a name: an emptied label gives the old one back, and the
  // message pane says so.
  if (text.empty()) {
    const ProjectTreeWeb* web = current.IsWeb() ? m_tree.FindWeb(current.webId) : nullptr;
    const std::wstring kept = current.IsWeb() ? (web != nullptr ? web->text : std::wstring()) : m_tree.RootText();
    dw::GetMessageOutput().Beep();
    CShellMessage line(WM_OUTPUT_TEXT);
    line.text = FormatFrameString(LoadFrameString(current.IsWeb() ? IDS_WEB_NAME_EMPTY : IDS_PROJECT_NAME_EMPTY), {kept});
    SendToMainFrame(line);
    return false;
  }
  if (current.IsWeb()) {
    // The document decides first. If it refuses the name, the tree keeps the old text and both
    // still agree.
    if (!document->RenameWeb(static_cast<int32_t>(current.webId), text)) return false;
    m_tree.SetWebText(current.webId, text);
    return true;
  }
  document->SetProjectName(text);
  // With the root in place this changes its text only.
  m_tree.SetProjectRootItem(text, m_tree.RootId());
  return true;
}

// Asks for every operation that DeleteCurrentWeb needs later, so the deletion can't get stuck
// between the store and the views.
bool CProjectTreeController::CanDeleteCurrentWeb(IFrameDocument* document) const {
  return document && m_tree.Current().IsWeb() && document->HasOperation(DocOperation::GetRouteCount) &&
         document->HasOperation(DocOperation::NotifyObjectFrames) &&
         document->HasOperation(DocOperation::SetCurrentWeb);
}

// The steps run in a fixed order: question, trial check, deletion in a transaction, then the
// announcements. Each way out before the commit leaves the document's views and flags untouched.
void CProjectTreeController::DeleteCurrentWeb(IFrameDocument* document, const void* frame) {
  const TreeItemRef current = m_tree.Current();
  if (!current.IsWeb()) {
    dw::GetMessageOutput().Beep();
    return;
  }
  if (!CanDeleteCurrentWeb(document)) return;
  const auto webId = static_cast<int32_t>(current.webId);
  // Only a web with routes brings up the question; an empty one is deleted without asking. No is
  // the default button.
  if (document->GetRouteCount(webId) > 0) {
    const ProjectTreeWeb* item = m_tree.FindWeb(current.webId);
    const std::wstring name = item ? item->text : std::wstring();
    // The texts come from the frame's own table: other modules use the same numbers.
    const std::wstring text = FormatFrameString(LoadFrameString(IDS_CONFIRM_WEB_DELETE), {name});
    if (dw::ShowMessage(text, LoadFrameString(IDS_CONFIRM_WEB_DELETE_CAPTION), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) !=
        dw::MsgResult::Yes) {
      return;
    }
  }
  // The store refuses a web with a route without spans. Nothing is announced before it has
  // agreed, and a refusal leaves the store as it was (no route of the web gone).
  CObjectManager& store = document->GetStore();
  IdList routes;
  store.GetRouteIdList(webId, routes);
  bool deletable = true;
  // A dry run before any transaction: only the return value of GetSpanIdList counts, and the ids
  // themselves aren't used. One route for which it returns false is enough to keep the web.
  for (const int32_t routeId : routes) {
    IdList spans;
    if (!store.GetSpanIdList(routeId, spans)) deletable = false;
  }
  if (deletable) {
    // The store can still refuse at this point; the abort then undoes whatever DeleteWebObject had
    // begun.
    store.BeginTransaction();
    deletable = store.DeleteWebObject(webId);
    if (deletable) {
      store.CommitTransaction();
    } else {
      store.AbortTransaction();
    }
  }
  if (!deletable) {
    const ProjectTreeWeb* item = m_tree.FindWeb(current.webId);
    dw::ShowMessage(FormatFrameString(LoadFrameString(IDS_WEB_NOT_DELETED), {item ? item->text : std::wstring()}),
                    std::wstring(), MB_OK | MB_ICONWARNING);
    return;
  }
  // The tree's own entry isn't removed here: the message carries the web's id to the main frame.
  CShellMessage deleted;
  deleted.id = WM_WEB_DELETED;
  deleted.kind = 4;
  deleted.objectId = current.webId;
  SendToMainFrame(deleted);
  document->NotifyObjectFrames(webId, 0x40000);
  // The document's current web may differ from the tree's item, so it is reset only when it is the
  // one just deleted.
  if (document->GetCurrentWebId() == webId) document->SetCurrentWeb(0, frame, true);
  document->SetModifiedFlag(true);
  // The copy source is dropped whichever web it was, so pasting is off until the next CopyWeb.
  document->SetCopySourceWebId(0);
}

// Goes by the document's current web, not the tree's item. With the project root chosen, copying
// therefore still applies to the web that was current before.
bool CProjectTreeController::CanCopyWeb(IFrameDocument* document) const {
  return document && document->HasOperation(DocOperation::CopyWeb) && document->GetCurrentWebId() != 0 &&
         document->GetStore().GetWebObjectOriginal(document->GetCurrentWebId()) != nullptr;
}

// Only an id is remembered, so the source is looked up again in case it has left the store since
// it was copied.
bool CProjectTreeController::CanPasteWeb(IFrameDocument* document) const {
  return document && document->HasOperation(DocOperation::CopyWeb) && document->GetCopySourceWebId() != 0 &&
         document->GetStore().GetWebObjectOriginal(document->GetCopySourceWebId()) != nullptr;
}

// Nothing is duplicated yet: this records the id, and the document makes the copy when PasteWeb
// runs.
void CProjectTreeController::CopyWeb(IFrameDocument* document) {
  if (CanCopyWeb(document)) document->SetCopySourceWebId(document->GetCurrentWebId());
}

void CProjectTreeController::PasteWeb(IFrameDocument* document) {
  // CanPasteWeb doesn't look at slave mode, so it is tested here. The source id stays after a
  // paste, so the same web can be pasted again.
  if (m_slaveMode || !CanPasteWeb(document)) return;
  document->CopyWeb(document->GetCopySourceWebId());
}

}  // namespace dw::shell
