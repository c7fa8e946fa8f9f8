#pragma once
// The route tree and its rules over the open project: the queries of the web frame, the drop
// target and New Route answered from the document, and the route records the tree is built from.
// Every answer reads the store as it is now, so one adapter serves a frame for its lifetime.
#include <cstdint>
#include <string>
#include <vector>

#include "app/panes/route_tree_model.h"
#include "app/panes/route_tree_print.h"
#include "app/panes/web_frame_rules.h"

namespace dw::doc {
class CHxDoc;
}

namespace dw {

class CWebDocQueries final : public IWebFrameQueries, public IRouteNumberQueries {
 public:
  // The web whose route numbers New Route asks about; the frame queries take any id.
  CWebDocQueries(const doc::CHxDoc& doc, int32_t webId) : m_doc(doc), m_webId(webId) {}

  bool IsRouteStored(int32_t routeId) const override;
  bool IsWeb(int32_t id) const override;
  int32_t IsUpperRoute(int32_t a, int32_t b) const override;
  bool HasUpstream(int32_t id) const override;
  int32_t DisposalTypeOf(int32_t id) const override;

  bool FindRoute(const std::wstring& number, int32_t& routeId) const override;
  bool IsDownmostConnectnum(int32_t routeId, const std::wstring& number) const override;

  int32_t WebId() const noexcept { return m_webId; }

 private:
  const doc::CHxDoc& m_doc;
  int32_t m_webId;
};

// The stored routes of the web as the tree needs them ("routenum", the destination, "floworder",
// "rtstate" "0" as waiting), in the store's order; empty for an id that names no web.
std::vector<RouteTreeRecord> ReadRouteTreeRecords(const doc::CHxDoc& doc, int32_t webId);

// The web's name, flow-end name ("wbendrname") and disposal type; false when the id names no web.
struct WebTreeHeader {
  std::wstring name;
  std::wstring endName;
  int32_t disposalType = -1;
};
bool ReadWebTreeHeader(const doc::CHxDoc& doc, int32_t webId, WebTreeHeader& header);

// Rebuilds the tree from the stored web with the document's current route selected when it
// belongs to the web. Returns the id to show (see CRouteTreeModel::Rebuild), 0 when the id names
// no web (the tree is then empty).
int32_t RebuildRouteTreeFromDocument(CRouteTreeModel& tree, const doc::CHxDoc& doc, int32_t webId);

}  // namespace dw

namespace dw::doc {
struct CFrameMessage;
}

namespace dw {

// Frame messages the document sends to a web frame (the frame's private message numbers).
enum : uint32_t {
  kWebFrameWebAdded = 0x501,
  kWebFrameWebRenamed = 0x504,
  kWebFrameRouteAdded = 0x502,
  kWebFrameRouteRenamed = 0x505,
  kWebFrameRouteDeleting = 0x507,
  kWebFrameRouteSelected = 0x50C,
  kWebFrameRouteRemoved = 0x50E,
  kWebFrameFlowOrder = 0x50F,
  kWebFrameRouteReconnected = 0x510,
  kWebFrameRouteRows = 0x512,
  kWebFrameRouteMarked = 0x514,
};

// What a message did to the tree.
enum class WebFrameMessageResult { kIgnored, kChanged };

// Applies a document message to the web's tree: the web's root (its name, made when missing),
// a new route's item, a new label, a deletion (wParam the deletion mode), a selection, a
// reconnection read back from the store (new parent, waiting mark), the inflow orders below a
// route or the root (written to the store in the tree's order) and a waiting mark (wParam
// non-zero: linked). 0x50E has no handler; 0x512 (changed rows) concerns only the view.
WebFrameMessageResult ApplyWebFrameMessage(CRouteTreeModel& tree, doc::CHxDoc& doc, int32_t webId,
                                           const doc::CFrameMessage& message);

// Writes the inflow order ("floworder") of the routes below an item (the route's, or the root's
// for the web's id or 0) as the tree orders them, 1, 2, ..., and below each of them first when
// recursive; with notify the document's views hear of each changed route from the sender.
// False when the id has no item.
bool WriteTreeFloworder(const CRouteTreeModel& tree, doc::CHxDoc& doc, int32_t id, bool recursive, bool notify,
                        const void* sender);

}  // namespace dw
