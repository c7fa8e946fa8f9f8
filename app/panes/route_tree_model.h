#pragma once
// The flow tree of one web, without a window: the root is the web, each route hangs under the
// route it flows into ("connectid"; 0 = the web's flow end, i.e. the root), and the children
// of an item stand in inflow order ("floworder"). The web frame mirrors this model into its
// tree control and the route-tree printing lays it out, so the rules of the tree (rebuild,
// the document's change messages, moves, deletions, inflow renumbering) are tested here.
//
// Invariant: every route item is in the id index exactly once, reachable from the root, and
// its parent pointer names the item whose children list holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dw {

// One route of the web as the tree needs it (read from the stored route record).
struct RouteTreeRecord {
  int32_t id = 0;
  std::wstring routenum;
  int32_t connectid = 0;  // destination route, 0 = the web's flow end
  int32_t floworder = 0;
  bool waiting = false;   // "rtstate" "0": its destination number names no route yet
};

class CRouteTreeModel {
 public:
  // Overlay image of a waiting route.
  static constexpr int kWaitingOverlay = 2;

  struct Item {
    std::wstring label;
    int32_t data = 0;  // web id for the root, route id otherwise
    int image = 0;
    int overlay = 0;   // 0 none
    bool expanded = false;
    Item* parent = nullptr;
    std::vector<std::unique_ptr<Item>> children;
  };

  // Deletion modes of the document's route-deleted message.
  enum DeleteMode { kUpstreamToFlowEnd = 0, kUpstreamDeletedToo = 1, kFirstUpstreamTakesPlace = 2 };

  CRouteTreeModel() = default;
  CRouteTreeModel(const CRouteTreeModel&) = delete;
  CRouteTreeModel& operator=(const CRouteTreeModel&) = delete;

  // Refills the tree: the root labelled with the web's name, each route under its destination in
  // ascending inflow order, every parent with children expanded. Selects the item of the current
  // route, else the root; returns the id to show (the route id, or the web id for the root).
  int32_t Rebuild(const std::wstring& webName, int32_t webId, int32_t disposalType,
                  std::vector<RouteTreeRecord> routes, int32_t currentRouteId);
  void Clear();

  const Item* Root() const { return m_root.get(); }
  Item* Root() { return m_root.get(); }
  const Item* Selected() const { return m_selected; }
  void Select(Item* item) { m_selected = item; }
  bool IsRootSelected() const { return m_selected != nullptr && m_selected == m_root.get(); }
  bool IsRouteSelected() const { return m_selected != nullptr && m_selected != m_root.get(); }
  // The selected route's id; 0 when no item or the root is selected.
  int32_t GetSelectedObjectId() const { return IsRouteSelected() ? m_selected->data : 0; }
  Item* FindRoute(int32_t routeId) const;
  // The item that holds the id: a route's item, else the root (for anything else too).
  Item* FindItemOrRoot(int32_t id) const;
  size_t ItemCount() const { return m_root ? m_index.size() + 1 : 0; }
  int32_t RouteImage() const { return m_routeImage; }

  // A route the document created: first child of its destination's item (the root when it
  // has none, or when the destination has no item). Only a route without destination shows the
  // waiting mark. The root is expanded when this is its first item; the new item is selected.
  Item* AddRoute(const RouteTreeRecord& route);
  // A route the document deleted: the item above it in display order (else the root) is
  // selected, its upstream items move as the mode says, then it goes with what it still holds.
  // Returns the newly selected item, or null when the route has no item.
  Item* DeleteRoute(int32_t routeId, int mode);
  // A route the document moved to a new destination (0 = the flow end): first child of the
  // destination's item; to the flow end a waiting route goes last with the waiting mark. Items
  // keep their labels and their waiting marks; the new parent and every moved item with
  // children end up expanded. False when the route or the destination has no item.
  bool MoveRoute(int32_t routeId, int32_t destinationId, bool waiting);
  // A web the document announced: the root's label becomes the name (a root is made when there
  // is none); a web the store knows also gives the root its id and image.
  void WebAdded(const std::wstring& name, int32_t webId, bool known, int32_t disposalType);
  // The document's waiting mark: linked false marks the item, true clears a mark.
  void SetWaiting(int32_t routeId, bool linked);
  bool SetLabel(int32_t id, const std::wstring& label);

  // The new inflow orders below an item, children numbered 1, 2, ... in tree order (and
  // below each child first when recursive), as (route id, floworder) pairs in that order.
  std::vector<std::pair<int32_t, int32_t>> RenumberFloworder(const Item* item, bool recursive) const;

  // The item above in display order (the previous sibling's last visible descendant, else the
  // parent); null for the root.
  static Item* PreviousVisible(const Item* item);
  // Items visible in a tree control: the root and every item whose ancestors are expanded.
  static bool IsVisible(const Item* item);

 private:
  Item* InsertChild(Item* parent, std::unique_ptr<Item> item, bool first);
  std::unique_ptr<Item> Detach(Item* item);
  void Unindex(const Item* item);
  void AddUpstream(Item* parent, int32_t destination,
                   std::unordered_map<int32_t, std::vector<const RouteTreeRecord*>>& byDestination,
                   int32_t currentRouteId, Item*& remembered);

  std::unique_ptr<Item> m_root;
  Item* m_selected = nullptr;
  std::unordered_map<int32_t, Item*> m_index;
  int m_routeImage = 7;
};

// Route images of the shared image list: the root's and a route's for a disposal type.
int RouteTreeRootImage(int32_t disposalType);
int RouteTreeRouteImage(int32_t disposalType);

}  // namespace dw
