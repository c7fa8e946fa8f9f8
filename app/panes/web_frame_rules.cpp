// The web frame's and its drop target's decisions without a window: route commands, keys, what may
// drop where.
#include "app/panes/web_frame_rules.h"

#include "app/panes/web_frame_strings.h"

namespace dw {

// Answers questions about commands, keys, drops, menus and titles from the tree's selection and
// the document queries, changing neither. WebTreeKeyDown names the command a key should post
// without checking whether it is enabled; that decision belongs to IsWebFrameCommandEnabled. Paste
// and drop share one rule built on IsUpperRoute: a route may not go onto itself or into its own
// upstream branch.
bool IsWebFrameCommandEnabled(int32_t command, const CRouteTreeModel& tree, int32_t copiedRouteId,
                              const IWebFrameQueries& queries) {
  switch (command) {
    case kCmdWebCopyRoute:
    case kCmdWebDeleteRoute:
    case kCmdWebMakeRouteLast:
      return tree.IsRouteSelected();
    case kCmdWebPasteRoute:
      // The copied route is remembered by id alone and may have been deleted since, so it is
      // looked up again.
      if (copiedRouteId == 0 || !queries.IsRouteStored(copiedRouteId) || tree.Selected() == nullptr) return false;
      // Below zero means the selected route is neither the copied one (0) nor upstream of it (1).
      // The root needs no such test, since it is no route.
      return tree.IsRootSelected() || queries.IsUpperRoute(copiedRouteId, tree.GetSelectedObjectId()) < 0;
    case kCmdWebChangeFlowOrder:
    case kCmdWebChangeFlowOrderAll:
      return tree.Selected() != nullptr && queries.HasUpstream(tree.Selected()->data);
    case kCmdWebPrint:
    case kCmdWebPrintPreview:
      return tree.ItemCount() >= 2;
    default:
      return false;
  }
}

WebTreeKeyAction WebTreeKeyDown(const WebTreeKey& key, const CRouteTreeModel& tree, bool fullMode) {
  WebTreeKeyAction action;
  // While a label is edited the keys belong to the text, so Delete there must not become a route
  // deletion.
  if (key.editingLabel || key.key == WebTreeKey::kOther || key.key == WebTreeKey::kTab) return action;
  const bool route = tree.IsRouteSelected();
  const bool any = tree.Selected() != nullptr;
  switch (key.key) {
    case WebTreeKey::kC:
      if (key.ctrl && route) action = {kCmdWebCopyRoute, 0, true};
      break;
    case WebTreeKey::kV:
      if (key.ctrl && any) action = {kCmdWebPasteRoute, 0, true};
      break;
    case WebTreeKey::kInsert:
      if (key.ctrl && route) {
        action = {kCmdWebCopyRoute, 0, true};
      } else if (key.shift && !key.ctrl && any) {
        action = {kCmdWebPasteRoute, 0, true};
      } else {
        // The tree's key-down notification: New Route, in full mode only.
        if (fullMode) action.postToView = kCmdWebNewRoute;
        // Posting and consuming are decided apart: in reduced mode a plain Insert on a selected
        // item posts nothing but is still taken by the tree.
        action.consumed = !key.ctrl && !key.shift && any;
      }
      break;
    case WebTreeKey::kDelete:
      // Delete Route goes out whatever is selected; its update handler drops it for the root.
      if (fullMode) action.postToFrame = kCmdWebDeleteRoute;
      action.consumed = !key.ctrl && !key.shift && route;
      break;
    case WebTreeKey::kReturn:
      if (key.alt && tree.IsRootSelected()) action = {kCmdWebProperty, 0, true};
      else if (!key.alt && !key.ctrl && !key.shift && route) action = {kCmdWebViewRoute, 0, true};
      break;
    default:
      break;
  }
  return action;
}

RouteDropEffect RouteDropEffectFor(int32_t sourceId, int32_t targetId, bool ctrl, bool sameDocument,
                                   const IWebFrameQueries& queries) {
  if (!sameDocument || sourceId == 0 || targetId == 0) return RouteDropEffect::kNone;
  if (queries.IsWeb(sourceId)) return RouteDropEffect::kNone;
  const int32_t sourceType = queries.DisposalTypeOf(sourceId);
  const int32_t targetType = queries.DisposalTypeOf(targetId);
  // The tests for negative types come first in effect: two ids that are not stored would both give
  // -1 and pass as equal types.
  if (sourceType < 0 || targetType < 0 || sourceType != targetType) return RouteDropEffect::kNone;
  // With route 2 flowing into route 1, dragging 1 onto 2 gives 1 and dragging 1 onto itself gives
  // 0, both refused. Dragging 2 onto 1 gives -1 and is allowed.
  if (!queries.IsWeb(targetId) && queries.IsUpperRoute(sourceId, targetId) >= 0) return RouteDropEffect::kNone;
  return ctrl ? RouteDropEffect::kCopy : RouteDropEffect::kMove;
}

int32_t RouteDropDestination(int32_t targetId, const IWebFrameQueries& queries) {
  return queries.IsWeb(targetId) ? 0 : targetId;
}

std::vector<WebTreeMenuItem> WebTreeContextMenu(bool fullMode, bool root) {
  const WebTreeMenuItem separator{};
  const WebTreeMenuItem newRoute{kCmdWebNewRoute, L"新規路線...\tIns", L"New Route...\tIns"};
  const WebTreeMenuItem paste{kCmdWebPasteRoute, L"路線の貼り付け(&P)\tCtrl+V", L"&Paste Route\tCtrl+V"};
  const WebTreeMenuItem order{kCmdWebChangeFlowOrder, L"流入順の変更", L"Change Flow Order"};
  const WebTreeMenuItem property{kCmdWebProperty, L"プロパティ...", L"Property..."};
  const WebTreeMenuItem view{kCmdWebViewRoute, L"路線を表示\tEnter", L"View Route\tEnter"};
  // The reduced mode offers a single entry and none of the commands that edit the web.
  if (!fullMode) return {root ? property : view};
  if (root)
    return {newRoute, separator, paste, separator, order,
            {kCmdWebChangeFlowOrderAll, L"全路線の流入順の変更", L"Change Flow Order All Route"}, separator, property};
  return {newRoute,
          view,
          separator,
          {kCmdWebCopyRoute, L"路線のコピー(&C)\tCtrl+C", L"&Copy Route\tCtrl+C"},
          paste,
          {kCmdWebDeleteRoute, L"路線の削除(&D)\tDel", L"&Delete Route\tDel"},
          separator,
          order,
          {kCmdWebMakeRouteLast, L"この路線を最後にする", L"Make This Route Last"}};
}

namespace {

// "%1" and "%2" of the text replaced in one pass, so a name holding a marker stays as it is.
std::wstring WithArguments(const std::wstring& text, const std::wstring& first, const std::wstring& second) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bounds test lets a lone percent sign at the end be copied as text. With web "A%2" and
    // route "3", "Route(%2) of Web(%1)" becomes "Route(3) of Web(A%2)", because inserted text is
    // not scanned again.
    if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L'1' || text[i + 1] == L'2')) {
      out += text[i + 1] == L'1' ? first : second;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::wstring WebFrameTitle(const std::wstring& webName, const CRouteTreeModel& tree) {
  // This also covers an empty selection, so the line below can use Selected() without a null test.
  if (!tree.IsRouteSelected()) return WithArguments(LoadWebFrameString(IDS_WF_TITLE_WEB), webName, L"");
  return WithArguments(LoadWebFrameString(IDS_WF_TITLE_ROUTE), webName, tree.Selected()->label);
}

}  // namespace dw
