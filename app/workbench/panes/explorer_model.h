#pragma once
// The project explorer without the toolkit: the whole project as one tree (project, webs,
// routes, spans, and under each span its manholes, crossings, house connections and ground-level
// change points), the twelve display modes, the checks of each item shown as its overlay, the
// tooltips, the selection's effects and the answers to the frame's relayed messages and the
// pane's commands. The pane window owns one and forwards to it; tests drive it over the
// in-memory tree control.
//
// Records are the store's own; nothing here owns or frees one. Item kinds are the records'
// kind numbers: 0 project, 1 manhole, 2 span, 3 route, 4 web, 18 change point, 20 crossing,
// 21 house connection.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/shell/model/shell_message.h"
#include "base/app/user_interface.h"
#include "app/workbench/panes/explorer_tree.h"
#include "keeper/store/store_types.h"

class CHxObject;
class CPipeObject;
class CRoute;
class CSpan;
class CWeb;
class CProject;
class CIntPos;
class CInters;

namespace dw::doc {
class CHxDoc;
class CRoutePointsBySpan;
}

namespace dw::panes {

enum : int32_t {
  kKindProject = 0,
  kKindNode = 1,
  kKindSpan = 2,
  kKindRoute = 3,
  kKindWeb = 4,
  kKindGlChange = 18,
  kKindInters = 19,
  kKindIntPos = 20,
  kKindLateral = 21,
};

// Images of the explorer's list: project; web, route, span, manhole each without and with
// disposal type 0 to 4; crossing; house connection; change point.
enum : int32_t {
  kImageProject = 0,
  kImageWeb = 1,
  kImageRoute = 7,
  kImageSpan = 13,
  kImageNode = 19,
  kImageCrossing = 25,
  kImageLateral = 26,
  kImageGlChange = 27,
  kImageCount = 28,
};
// The image of a level (kImageWeb, kImageRoute ...) for the web's disposal type.
int32_t LevelImage(int32_t level, int32_t disposalType);

// Status bits of the checks, by precedence of their overlay and message.
struct StatusOverlay {
  int32_t overlay = 0;     // 1 to 4; 0 when no bit of the checks is set
  uint32_t messageId = 0;  // 0: no message
};
StatusOverlay OverlayOfStatus(int32_t status, int32_t kind);

// The pane around the model: the frame, the status bar, the views, the program's settings.
class IExplorerHost {
 public:
  virtual ~IExplorerHost() = default;
  // The status bar's information text; empty clears it.
  virtual void SetStatusText(const std::wstring&) {}
  // 0x59B and 0x59A to the main frame; the frame's answer.
  virtual intptr_t SendToMainFrame(const shell::CShellMessage&) { return 0; }
  // A data-entry command sent (or posted) to the main frame.
  virtual void SendCommand(int32_t) {}
  virtual void PostCommand(int32_t) {}
  // The child frame of the command for the web shows a grid view: it selects the object's row.
  virtual void GoToRow(int32_t /*command*/, int32_t /*webId*/, uint32_t /*objectId*/) {}
  // The views hear of a selection (hint and wrapper).
  virtual void UpdateAllViews(uint32_t /*hint*/, const CHxObject*) {}
  // "Searched to the end." with its OK button.
  virtual void ShowMessage(const std::wstring&) {}
  // Whether the pane is visible and may take the focus; then showing and activating it.
  virtual bool MayTakeFocus() const { return false; }
  virtual void ActivatePane() {}
  virtual void SetWaitCursor(bool) {}
  // The program-wide "Sort span by order", switched on by the first span moved.
  virtual void StoreSpansByOrder(bool) {}
};

// A tip's lines broken so that none is wider than `maxWidth` as `width` measures it: after the
// last space that fits, else (a word or a run of Japanese text too wide) after the last
// character that fits. Line ends come out as "\n"; a line that fits is left as it is.
std::wstring WrapTipText(const std::wstring& text, int32_t maxWidth,
                         const std::function<int32_t(const std::wstring&)>& width);

class CProjectExplorerModel {
 public:
  CProjectExplorerModel(ITreeControl& control, IExplorerHost& host);

  CProjectExplorerTree& Tree() { return m_tree; }
  ITreeControl& Control() { return m_tree.Control(); }
  void SetDocument(doc::CHxDoc* document) { m_doc = document; }
  doc::CHxDoc* Document() const { return m_doc; }

  // Settings copied from the program (and after the settings dialog).
  bool m_bLinkView = true;
  bool m_bSpansByOrder = false;
  bool m_bShowTips = true;
  int32_t m_nSpanViewKind = 0;

  // The combo box's selection.
  int32_t DisplayMode() const { return m_mode; }

  // ---- building (rebuild, inserts) ----
  void RebuildTree(doc::CHxDoc* document, int32_t mode, bool focus, bool keepExpansion);
  // The web's branch made again from the store in its place, the rest of the tree left as it
  // is: a calculation changes one web. Its expansion is kept and its selected item found again;
  // a tree the branch cannot be placed in alone (no item of the web, a web not yet numbered, a
  // rebuild under way) is rebuilt whole instead, expansion kept.
  void RefreshWebItems(doc::CHxDoc* document, uint32_t webId);
  // How many times the tree was built from a project, and one web's branch in its place (for
  // the tests).
  uint64_t ProjectBuilds() const noexcept { return m_projectBuilds; }
  uint64_t WebBuilds() const noexcept { return m_webBuilds; }
  TreeItem InsertProjectItem(const CProject* project, bool select, bool focus);
  TreeItem InsertWebItem(const CWeb* web, int32_t disposalType, TreeItem parent, bool select, bool focus,
                         TreeItem after = kInsertLast);
  TreeItem InsertRouteItem(doc::CHxDoc& document, CRoute* route, int32_t disposalType, uint32_t webId, TreeItem webItem,
                           int32_t mode, bool keepExpansion);
  // The house connections and change points of the route walked, placed on its spans in one pass
  // (either may be absent: the span's own list is read then).
  struct RoutePoints {
    doc::CRoutePointsBySpan* laterals = nullptr;
    doc::CRoutePointsBySpan* glChanges = nullptr;
  };
  TreeItem InsertSpanBranch(doc::CHxDoc& document, CSpan* span, int32_t disposalType, uint32_t webId, uint32_t routeId,
                            TreeItem routeItem, bool& childFound, const RecordPtrList<const CSpan>* spans, int32_t mode,
                            bool replace, RoutePoints* routePoints = nullptr);
  TreeItem InsertSpanItem(doc::CHxDoc& document, CSpan* span, int32_t disposalType, uint32_t routeId, TreeItem routeItem);
  TreeItem InsertNodeItem(doc::CHxDoc& document, int32_t disposalType, uint32_t nodeId, uint32_t webId, uint32_t spanId,
                          TreeItem spanItem, int32_t end);
  TreeItem InsertCrossingItem(doc::CHxDoc& document, const CInters* facility, CIntPos* crossing, uint32_t spanId,
                              TreeItem spanItem, bool select);
  TreeItem InsertPointItem(doc::CHxDoc& document, int32_t kind, CPipeObject* record, uint32_t spanId, TreeItem spanItem,
                           bool select);
  bool SetItemLabel(uint32_t id, const std::wstring& text, bool select);
  void ExpandBranch(TreeItem item);
  TreeItem CopyBranch(TreeItem item, TreeItem newParent, TreeItem after);
  TreeItem FindItemByText(TreeItem start, const std::wstring& text, bool matchCase, bool wholeWord);

  // ---- checks ----
  void RefreshItemStatus(TreeItem item, CPipeObject* record, doc::CHxDoc& document, bool recheck);
  static void CheckSpanStatus(doc::CHxDoc& document, CSpan* span);
  static void CheckSpanMargin(doc::CHxDoc& document, const CRoute* route, CSpan* span);

  // ---- the pane ----
  // The tip of the item (cut to 511 characters); empty with tips off.
  std::wstring TipText(TreeItem item);
  std::wstring GetItemTipText(int32_t kind, uint32_t id, TreeItem item);
  // The pointer moved over the item: false when it is the item whose tip was given last and
  // nothing was forgotten since (the pane gives the tip it gave then, and the move asks nothing
  // of the project: the toolkit asks at every move within an item, and a project's tip counts
  // its webs); else true with the item's tip. Forgotten at every message and rebuild, and by the
  // pane when the pointer leaves the tree.
  bool HoverTip(TreeItem item, std::wstring& tip);
  void ForgetHover() { m_hoverItem = kNoItem; }
  // How many tips the moves of the pointer have worked out (for the tests).
  uint64_t HoverTipsComputed() const { return m_hoverTips; }
  // The tree's selection moved from `old` to `item`. The frame's answer to 0x59B.
  intptr_t OnSelChanged(TreeItem old, TreeItem item);

  // ---- messages and commands ----
  intptr_t OnShellMessage(const shell::CShellMessage& message);
  // A pane's identity as a selection sender (0x515).
  void SetHandle(const void* handle) { m_handle = handle; }
  const void* Handle() const { return m_handle; }

  bool CanOpenView() const;
  bool CanShowProperty() const { return Control().GetSelectedItem() != kNoItem; }
  bool CanOpenCloseItem() const;
  bool CanMoveUp() const;
  bool CanMoveDown() const;
  bool HasRoot() const { return Control().HasWindow() && Control().GetRootItem() != kNoItem; }
  void OnOpenView();
  // The selected item's kind (-1 none), id and parent item's id, for 0x59D.
  bool PropertyRequest(shell::CShellMessage& message) const;
  void OnUp() { Move(true); }
  void OnDown() { Move(false); }
  void OnOpenCloseItem();
  // One find-next: from the selected item on; true when an item was found.
  bool FindNext(const std::wstring& pattern, bool matchCase, bool wholeWord);
  void OnRefresh();
  void OnViewLinking() { m_bLinkView = !m_bLinkView; }
  // The display-mode combo's choice: stored in the file header, document modified, rebuilt.
  void OnDisplayModeChanged(int32_t mode);
  // The main frame's clearing of the trees (0x508).
  void Clear() { Control().DeleteAllItems(); }

 private:
  TreeItem m_hoverItem = kNoItem;  // the item whose tip the pointer's moves gave last
  uint64_t m_hoverTips = 0;
  const ITreeControl& Control() const { return m_tree.Control(); }
  TreeItem Insert(TreeItem parent, const std::wstring& text, int32_t image, uint32_t id, int32_t kind,
                  TreeItem after = kInsertLast, int32_t overlay = 0);
  void ExpandOrRestore(TreeItem item, uint32_t id, bool keepExpansion);
  void ShowStatusOfSelected(TreeItem item, int32_t kind, CPipeObject* record);
  void RefreshSpanChildren(TreeItem spanItem);
  void AddPositionedItem(doc::CHxDoc& document, int32_t kind, CPipeObject* record, TreeItem spanItem, bool replace,
                         bool& childFound);
  void Move(bool up);
  TreeItem Ancestor(TreeItem item, int32_t levels) const;
  void MakeCurrent(TreeItem webItem, TreeItem routeItem, bool notify);
  bool ItemMatches(TreeItem item, const std::wstring& pattern, bool matchCase, bool wholeWord) const;
  TreeItem FindBelow(TreeItem first, const std::wstring& pattern, bool matchCase, bool wholeWord);
  intptr_t OnSpanAdded(const shell::CShellMessage& message, uint32_t spanId);
  intptr_t OnSpanChanged(const shell::CShellMessage& message);
  intptr_t OnNodeText(uint32_t nodeId);
  intptr_t OnSectionCatalogueChanged();
  intptr_t OnGlChangeAdded(const shell::CShellMessage& message);
  intptr_t Reinsert(int32_t kind, uint32_t id);
  void Repaint() {}

  // The crossings of the whole store by the span they lie on, gathered once per rebuild (the
  // document's per-span list walks every crossing of the store); with a web, only those that can
  // lie on its spans. Entries keep the store's order.
  struct CrossingOnSpan {
    size_t order;
    CInters* facility;
    CIntPos* point;
  };
  void GatherCrossings(doc::CHxDoc& document, int32_t webId = 0);
  std::vector<CrossingOnSpan> CrossingsOf(const CSpan& span) const;
  // The rebuild itself; RebuildTree runs it once more when a rebuild was asked for during it.
  void BuildTree(doc::CHxDoc* document, int32_t mode, bool focus, bool keepExpansion);
  // One web's branch in its place; false, the tree untouched, when it cannot be done alone.
  bool BuildWebItems(doc::CHxDoc& document, uint32_t webId);
  bool CanBuildWebAlone(doc::CHxDoc& document, uint32_t webId) const;
  // The web's branch as a rebuild makes it, last under `parent`; kNoItem when the display mode
  // leaves the web out. The progress window, if any, is the caller's.
  TreeItem InsertWebBranch(doc::CHxDoc& document, CWeb& web, TreeItem parent);
  // Whether the tree's branch at `to` carries the same items as `aside`'s at `from`: the same
  // objects, kinds and images, their children in the same order, none expanded that `aside`
  // shows collapsed.
  bool SameItems(const CProjectExplorerModel& aside, TreeItem from, TreeItem to) const;
  // `aside`'s texts, marks and expansions set on the tree's own items of the same branch.
  void TakeStates(const CProjectExplorerModel& aside, TreeItem from, TreeItem to);
  // `aside`'s branch copied under `parent` after `after`.
  TreeItem CopyFrom(const CProjectExplorerModel& aside, TreeItem from, TreeItem parent, TreeItem after);
  // Runs a build with the messages that come meanwhile held, then any rebuild asked for meanwhile.
  void RunBuild(const std::function<void()>& build);
  struct PendingRebuild {
    doc::CHxDoc* document;
    int32_t mode;
    bool focus;
    bool keepExpansion;
  };
  bool m_building = false;
  uint64_t m_projectBuilds = 0;
  uint64_t m_webBuilds = 0;
  std::optional<PendingRebuild> m_rebuildAgain;
  std::vector<shell::CShellMessage> m_heldMessages;
  // The progress window of a rebuild of a large project, moved span by span.
  void StepBuildProgress();
  std::unique_ptr<IProgress> m_buildProgress;
  int32_t m_buildSpans = 0;
  // The webs' flow-end manholes met during a rebuild (the store walks the web to find one).
  bool IsFlowEnd(doc::CHxDoc& document, uint32_t webId, uint32_t nodeId);
  std::unordered_map<uint32_t, int32_t> m_flowEnds;
  bool m_crossingsGathered = false;
  std::unordered_map<uint32_t, std::vector<CrossingOnSpan>> m_crossingsBySpanId;
  std::map<std::pair<uint32_t, int32_t>, std::vector<CrossingOnSpan>> m_crossingsBySpanNo;  // (route, "spno")

  CProjectExplorerTree m_tree;
  IExplorerHost& m_host;
  doc::CHxDoc* m_doc = nullptr;
  int32_t m_mode = 0;
  const void* m_handle = this;
};

}  // namespace dw::panes
