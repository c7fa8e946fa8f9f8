// What the main frame does with each private message, without the toolkit.
#include "app/shell/model/frame_messages.h"

#include "app/shell/model/auto_save_timer.h"
#include "app/shell/model/frame_rules.h"
#include "app/shell/model/frame_strings.h"
#include "app/shell/model/project_tree_model.h"
#include "base/app/module.h"
#include "records/base/pipe_object.h"
#include "records/kinds/record_classes.h"

namespace dw::shell {

// Routes each message that reaches the frame: HandleFrameMessage updates the tree, title, message
// pane, property pane or auto-save state for the numbers it knows and passes any other number to
// RelayToPanes, which picks the panes. The collaborators come in through FrameMessageParts and may
// be null, so a message still gets its result while panes are missing. The tree changes before the
// title is rebuilt from it and before the explorer hears of the change. IsExplorerOnlyMessage
// holds the two number ranges, ends included, and the one single number that go to the explorer
// alone.
bool IsExplorerOnlyMessage(uint32_t id) {
  return (id >= WM_SPAN_ADDED && id <= WM_GLCHANGE_DELETED) || (id >= WM_INTPOS_ADDED && id <= WM_OBJECT_REMOVED) ||
         id == WM_CALCULATION_DONE;
}

namespace {

intptr_t Relay(IRelayPane* pane, const CShellMessage& message) { return pane ? pane->OnShellMessage(message) : 0; }

// The title is built from the tree's current state, so call this after the tree has been changed,
// not before.
void RefreshTitle(FrameMessageParts& parts) {
  if (parts.setTitle && parts.tree) parts.setTitle(parts.tree->FrameTitle());
}

// An empty text still has an effect: AddMessagePaneLine clears the list's selection for it. List()
// may return null, which that function accepts.
void AddLine(FrameMessageParts& parts, const std::wstring& text) {
  if (parts.messagePane) AddMessagePaneLine(parts.messagePane->List(), text);
}

// Selects the tree item whose data is the id (the root when no web has it), with the
// selection handling a click would run.
void SelectTreeItemOfId(FrameMessageParts& parts, IFrameDocument* document, uint32_t id) {
  if (!parts.tree || !parts.treeController) return;
  TreeItemRef item = TreeItemRef::Root();
  if (parts.tree->FindWeb(id)) item = TreeItemRef::Web(id);
  // The fallback to the root needs a root: in a cleared tree there is nothing to select and the
  // controller is not called.
  if (!parts.tree->HasRoot()) return;
  parts.treeController->OnSelectionChanged(document, item, parts.frame);
  RefreshTitle(parts);
}

}  // namespace

intptr_t RelayToPanes(const CShellMessage& message, IRelayPane* projectPane, IRelayPane* explorer) {
  switch (message.id) {
    case WM_ROUTE_ADDED:
    case WM_ROUTE_TEXT:
    case WM_ROUTE_DELETED:
    case WM_ROUTE_CHANGED:
      // Both relay results are dropped; the sender gets 1 even when neither pane exists.
      Relay(projectPane, message);
      Relay(explorer, message);
      return 1;
    case WM_OBJECT_SELECTED:
      // A null sender reaches both panes; a pane never hears its own selection again.
      if (projectPane && (message.sender == nullptr || message.sender != projectPane->Handle())) {
        projectPane->OnShellMessage(message);
      }
      if (explorer && (message.sender == nullptr || message.sender != explorer->Handle())) {
        explorer->OnShellMessage(message);
      }
      return 1;
    default:
      if (IsExplorerOnlyMessage(message.id)) return Relay(explorer, message);
      return 0;
  }
}

intptr_t HandleFrameMessage(const CShellMessage& message, FrameMessageParts& parts, IFrameDocument* document) {
  CProjectTreeModel* tree = parts.tree;
  switch (message.id) {
    case WM_PROJECT_ADDED:
      if (tree) {
        // Cleared first, so that no web of an earlier project stays under the new root.
        tree->Clear();
        tree->SetProjectRootItem(message.record ? message.record->GetSubAttribute(L"prjname") : message.text,
                                 message.objectId);
        RefreshTitle(parts);
      }
      Relay(parts.explorer, message);
      return 1;
    case WM_WEB_ADDED: {
      if (tree) {
        // The cast gives null for a missing record as well as for one that is not a CWeb; both
        // insert the web with disposal type 0.
        const auto* web = dynamic_cast<const CWeb*>(message.record);
        const std::wstring name = message.record ? message.record->GetSubAttribute(L"webname") : message.text;
        if (tree->InsertWeb(message.objectId, name, web ? web->GetDisposalType() : 0)) {
          // Two items are the root and its first web, so the root is opened for that web; a third
          // item no longer expands it.
          if (tree->ItemCount() == 2) tree->ExpandRoot();
          if (parts.treeController) parts.treeController->OnSelectionChanged(document, TreeItemRef::Web(message.objectId), parts.frame);
          RefreshTitle(parts);
        }
      }
      Relay(parts.explorer, message);
      return 0;
    }
    case WM_PROJECT_TEXT:
      if (tree) {
        tree->SetProjectRootItem(message.text, message.objectId);
        RefreshTitle(parts);
      }
      Relay(parts.explorer, message);
      return 1;
    case WM_WEB_TEXT:
      if (tree) {
        tree->SetWebText(message.objectId, message.text);
        RefreshTitle(parts);
      }
      // The web's open windows name it in their tabs.
      if (parts.webRenamed) parts.webRenamed(message.objectId);
      Relay(parts.explorer, message);
      return 1;
    case WM_WEB_DELETED:
      if (tree) {
        tree->DeleteWeb(message.objectId);
        RefreshTitle(parts);
      }
      Relay(parts.explorer, message);
      return 1;
    case WM_PROJECT_CLOSED:
      if (tree) tree->Clear();
      Relay(parts.explorer, message);
      return 1;
    case WM_OUTPUT_TEXT:
      AddLine(parts, message.text);
      return 1;
    case WM_OUTPUT_RESOURCE: {
      // The sender's library when it names one (ids repeat between libraries); otherwise the
      // program's own table first (the frame's texts), then every module's.
      std::wstring text = message.stringModule != nullptr ? LoadResString(message.stringModule, message.stringId)
                                                          : LoadFrameString(message.stringId);
      // Only a message without a library falls back to the other modules. An id missing from a
      // named library stays empty, and AddLine then just clears the selection.
      if (text.empty() && message.stringModule == nullptr) text = LoadResString(message.stringId);
      AddLine(parts, text);
      return 1;
    }
    case WM_SELECT_TREE_ITEM:
      SelectTreeItemOfId(parts, document, message.objectId);
      return 1;
    case WM_OUTPUT_CLEAR:
      if (parts.messagePane) parts.messagePane->Clear();
      return 1;
    case WM_AUTOSAVE_DONE:
      if (parts.autoSave) {
        const std::wstring shown = parts.autoSave->OnAutoSaveDone(document);
        // The check matters: an empty text passed on would clear the selection in the message
        // pane.
        if (!shown.empty()) AddLine(parts, shown);
      }
      return 1;
    case WM_EXPLORER_SELECTION:
      if (message.itemHasHandleAndParam && (message.kind == 0 || message.kind == 4)) {
        SelectTreeItemOfId(parts, document, message.objectId);
        return 1;
      }
      return 0;
    case WM_PROPERTY_REQUEST:
      if (IPropertyPaneTarget* pane = parts.propertyPane) {
        // The selection is set before the refresh, so the grid is filled for the new object;
        // without a grid window the pane only keeps the selection and is shown.
        pane->SetSelection(message.kind, message.objectId, message.parentId);
        if (pane->HasGridWindow()) pane->RefreshProperties();
        pane->ShowPane(true, false, true);
      }
      return 0;
    default:
      return RelayToPanes(message, parts.projectPane, parts.explorer);
  }
}

}  // namespace dw::shell
