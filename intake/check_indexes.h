#pragma once
// Indexes that the network checks at the end of a web file build once per pass, so that a check
// costs a hash lookup per question instead of a walk over every record of a kind (the store
// answers such questions by scanning its containers).
//
// CSpanIndex     the spans by route and by node, in stored order. Re-pointing a span's lower node
//                goes through SetLowerNode, which keeps the node index in step; nothing else
//                changes which spans touch a node while a check runs.
// CFlowEndLines  the flow-end node lines (code 110) of the web file, read once, with the web each
//                names and its start point, so that a web's line, or the one at a point, is found
//                without reading the file again. Reading a key line clears them (a new file).
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "keeper/store/object_manager.h"

namespace dw::intake {

class CSpanIndex {
 public:
  void Build(CObjectManager& store);
  void Clear();

  // The route's spans in stored order (empty for a route without spans).
  const std::vector<CSpan*>& SpansOfRoute(int32_t routeId) const;
  // The spans with the node at either end, in stored order.
  std::vector<CSpan*> SpansAtNode(int32_t nodeId) const;
  bool HasSpanAtNode(int32_t nodeId) const;
  // Re-points the span's lower node.
  void SetLowerNode(CSpan& span, int32_t nodeId);

  // The route's top node (the first upper node, in stored order, that is no lower node of a span
  // of the route) and bottom node (the first lower node that is no upper node); false for a route
  // without spans or a ring.
  bool TopNode(int32_t routeId, int32_t& nodeId) const;
  bool BottomNode(int32_t routeId, int32_t& nodeId) const;
  // The route's spans from its top down (the walk up from the bottom node, reversed); false when
  // the chain is broken.
  bool FlowOrder(int32_t routeId, std::vector<CSpan*>& spans) const;

 private:
  // A node's spans are their positions, ascending and each once: nearly every node has two, so
  // they are kept in a small sorted array (a tree cost a node each, on every build).
  using Positions = std::vector<size_t>;
  void Touch(int32_t nodeId, size_t position) {
    Positions& at = m_atNode[nodeId];
    if (at.empty()) at.reserve(2);
    const auto place = std::lower_bound(at.begin(), at.end(), position);
    if (place == at.end() || *place != position) at.insert(place, position);
  }

  std::vector<CSpan*> m_spans;
  std::unordered_map<const CSpan*, size_t> m_position;
  std::unordered_map<int32_t, std::vector<CSpan*>> m_byRoute;
  std::unordered_map<int32_t, Positions> m_atNode;
};

class CFlowEndLines {
 public:
  struct Line {
    int32_t webId = 0;  // 0: the line names no web that can be chosen
    double x = 0.0;
    double y = 0.0;
    std::vector<std::wstring> values;
  };

  void Clear();
  // Whether the lines were read in that layout (and not cleared since).
  bool IsRead(bool legacy) const noexcept { return m_read && m_legacy == legacy; }
  // Takes the lines in file order, read in the layout.
  void Set(std::vector<Line> lines, bool legacy);

  // The web's first line, or null; `blocked` is set when a line naming no web comes before it.
  const Line* First(int32_t webId, bool& blocked) const;
  // The web's first line whose start point lies within 1e-6 of the point in both coordinates.
  const Line* FirstAt(int32_t webId, double x, double y, bool& blocked) const;

 private:
  using Cell = std::pair<int64_t, int64_t>;
  static Cell CellOf(double x, double y);
  const Line* Checked(size_t index, bool& blocked) const;

  bool m_read = false;
  bool m_legacy = false;
  std::vector<Line> m_lines;
  size_t m_firstBlocked = SIZE_MAX;
  std::unordered_map<int32_t, size_t> m_firstOfWeb;
  std::map<std::pair<int32_t, Cell>, std::vector<size_t>> m_byCell;
};

}  // namespace dw::intake
