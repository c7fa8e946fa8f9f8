#pragma once
// The decisions of the web frame and its route drop target, without a window: which route
// commands are enabled, what a key on the route tree does, and what a drag may drop where. The
// frame and the drop target ask these with the document behind a small query interface.
#include <cstdint>
#include <string>
#include <vector>

#include "app/panes/route_tree_model.h"

namespace dw {

// Command ids of the web frame and its view.
enum WebFrameCommand : int32_t {
  kCmdWebCopyRoute = 32967,
  kCmdWebPasteRoute = 32968,
  kCmdWebDeleteRoute = 32969,
  kCmdWebMakeRouteLast = 32970,
  kCmdWebChangeFlowOrder = 32986,
  kCmdWebChangeFlowOrderAll = 32985,
  kCmdWebNewRoute = 32840,
  kCmdWebViewRoute = 32795,
  kCmdWebProperty = 32790,
  kCmdWebPrint = 57607,
  kCmdWebPrintPreview = 57609,
};

// What the rules need of the project document.
class IWebFrameQueries {
 public:
  virtual ~IWebFrameQueries() = default;
  virtual bool IsRouteStored(int32_t routeId) const = 0;
  virtual bool IsWeb(int32_t id) const = 0;
  // 0 when a is b, 1 when b flows into a (directly or through others), else -1.
  virtual int32_t IsUpperRoute(int32_t a, int32_t b) const = 0;
  // Routes flowing into the route (or, for a web id, any route of the web).
  virtual bool HasUpstream(int32_t id) const = 0;
  // The disposal type of the web itself, or of the route's web; -1 when not stored.
  virtual int32_t DisposalTypeOf(int32_t id) const = 0;
};

// Enabled state of a frame or view command; commands the frame does not own give false.
bool IsWebFrameCommandEnabled(int32_t command, const CRouteTreeModel& tree, int32_t copiedRouteId,
                              const IWebFrameQueries& queries);

// A key on the route tree: the command it posts (0 none), and whether the tree takes it.
struct WebTreeKey {
  enum Key { kOther, kTab, kInsert, kDelete, kReturn, kC, kV } key = kOther;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool editingLabel = false;
};
struct WebTreeKeyAction {
  int32_t postToFrame = 0;  // command posted to the frame itself
  int32_t postToView = 0;   // command posted to the active view
  bool consumed = false;
};
// The tree's own key handling and its key-down notification together: Delete and Insert
// become Delete Route and New Route only in full mode.
WebTreeKeyAction WebTreeKeyDown(const WebTreeKey& key, const CRouteTreeModel& tree, bool fullMode);

// One entry of the tree's context menu: the command (0 for a separator) and its texts.
struct WebTreeMenuItem {
  int32_t command = 0;
  const wchar_t* japanese = L"";
  const wchar_t* english = L"";
};
// The popup of the tree's context menu (116 in full mode, 236 in the reduced mode) for the
// web's root or for a route item.
std::vector<WebTreeMenuItem> WebTreeContextMenu(bool fullMode, bool root);

// Drop effects of a route drag.
enum class RouteDropEffect { kNone, kMove, kCopy };
// The effect of dropping the source item's object on the target item's object. Webs are never
// dragged; a route goes onto a web or route of the same disposal type that is not in its own
// upstream branch; Ctrl copies. A drag whose source is not this open document gives none.
RouteDropEffect RouteDropEffectFor(int32_t sourceId, int32_t targetId, bool ctrl, bool sameDocument,
                                   const IWebFrameQueries& queries);
// The destination route of a drop: 0 (the web's flow end) for a web, the route otherwise.
int32_t RouteDropDestination(int32_t targetId, const IWebFrameQueries& queries);

// The web frame's title in the language in effect: "Web(name)" while the web's root (or
// nothing) is selected, "Route(number) of Web(name)" while a route is.
std::wstring WebFrameTitle(const std::wstring& webName, const CRouteTreeModel& tree);

// Whether a tree pane passes the tree's notifications to its parent: only a web frame's
// docked pane does, a floating one passes nothing on.
inline bool TreePanePassesNotifications(bool parentIsWebFrame) { return parentIsWebFrame; }

}  // namespace dw
