/*
 * Fills lookup tables in one pass and answers from them which spans belong to a route or touch a
 * node, and which flow-end line belongs to a web or a point. Build must run before the span
 * queries, and a lower node changed without SetLowerNode leaves the node lists stale. Node lists
 * hold positions in m_spans rather than pointers, which is how results keep stored order. On the
 * line side, Set replaces everything held, and both searches hand their candidate to Checked,
 * which decides whether it counts.
 */
#include "intake/check_indexes.h"

#include <cmath>

#include "keeper/network/graph_scan.h"

namespace dw::intake {

namespace {
// Lets SpansOfRoute return a reference for an unknown route without adding an entry to the map.
const std::vector<CSpan*> kNoSpans;
constexpr double kIndexSamePoint = 1e-6;
}  // namespace

// ---- spans by route and node --------------------------------------------------------------

void CSpanIndex::Clear() {
  m_spans.clear();
  m_position.clear();
  m_byRoute.clear();
  m_atNode.clear();
}

// The index holds the store's own pointers, so it has to be built again after spans are added or
// deleted.
void CSpanIndex::Build(CObjectManager& store) {
  Clear();
  for (CSpan* span : store.GetSpanDb()) {
    const size_t position = m_spans.size();
    m_spans.push_back(span);
    m_position.emplace(span, position);
    m_byRoute[static_cast<int32_t>(span->GetRouteId())].push_back(span);
    Touch(static_cast<int32_t>(span->GetUpperNodeId()), position);
    // A span with one node at both ends is listed there once, as Touch skips a position already
    // present.
    Touch(static_cast<int32_t>(span->GetLowerNodeId()), position);
  }
}

const std::vector<CSpan*>& CSpanIndex::SpansOfRoute(int32_t routeId) const {
  auto it = m_byRoute.find(routeId);
  return it == m_byRoute.end() ? kNoSpans : it->second;
}

std::vector<CSpan*> CSpanIndex::SpansAtNode(int32_t nodeId) const {
  std::vector<CSpan*> spans;
  auto it = m_atNode.find(nodeId);
  if (it == m_atNode.end()) return spans;
  spans.reserve(it->second.size());
  for (size_t position : it->second) spans.push_back(m_spans[position]);
  return spans;
}

bool CSpanIndex::HasSpanAtNode(int32_t nodeId) const {
  auto it = m_atNode.find(nodeId);
  return it != m_atNode.end() && !it->second.empty();
}

void CSpanIndex::SetLowerNode(CSpan& span, int32_t nodeId) {
  const int32_t old = static_cast<int32_t>(span.GetLowerNodeId());
  span.SetLowerNodeId(static_cast<uint32_t>(nodeId));
  auto where = m_position.find(&span);
  // A span unknown to the index is still re-pointed; just the node lists stay as they are.
  if (where == m_position.end()) return;
  // The old node keeps the span if its upper end is there too: a span from 7 to 7 re-pointed to 9
  // stays listed at 7 and is added at 9.
  if (old != static_cast<int32_t>(span.GetUpperNodeId())) {
    auto it = m_atNode.find(old);
    if (it != m_atNode.end()) {
      Positions& at = it->second;
      const auto place = std::lower_bound(at.begin(), at.end(), where->second);
      if (place != at.end() && *place == where->second) at.erase(place);
      if (at.empty()) m_atNode.erase(it);
    }
  }
  Touch(nodeId, where->second);
}

bool CSpanIndex::TopNode(int32_t routeId, int32_t& nodeId) const {
  const std::vector<CSpan*>& spans = SpansOfRoute(routeId);
  return !spans.empty() && dw::graph::EndNode(spans, false, nodeId);
}

bool CSpanIndex::BottomNode(int32_t routeId, int32_t& nodeId) const {
  const std::vector<CSpan*>& spans = SpansOfRoute(routeId);
  return !spans.empty() && dw::graph::EndNode(spans, true, nodeId);
}

bool CSpanIndex::FlowOrder(int32_t routeId, std::vector<CSpan*>& spans) const {
  std::vector<CSpan*> walked;
  if (!dw::graph::WalkUpFromBottom(SpansOfRoute(routeId), walked)) return false;
  // The caller's list is replaced after a complete walk, so a failed one leaves it unchanged.
  spans.assign(walked.rbegin(), walked.rend());
  return true;
}

// ---- flow-end node lines ------------------------------------------------------------------

void CFlowEndLines::Clear() {
  m_read = false;
  m_lines.clear();
  m_firstBlocked = SIZE_MAX;
  m_firstOfWeb.clear();
  m_byCell.clear();
}

CFlowEndLines::Cell CFlowEndLines::CellOf(double x, double y) {
  // Rounding down keeps cells equally wide across zero: 0.0000025 falls in cell 2 and -0.0000005
  // in cell -1, where a plain cast would give 0.
  return {static_cast<int64_t>(std::floor(x / kIndexSamePoint)), static_cast<int64_t>(std::floor(y / kIndexSamePoint))};
}

void CFlowEndLines::Set(std::vector<Line> lines, bool legacy) {
  Clear();
  m_read = true;
  m_legacy = legacy;
  m_lines = std::move(lines);
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const Line& line = m_lines[i];
    if (line.webId == 0) {
      if (m_firstBlocked == SIZE_MAX) m_firstBlocked = i;
      continue;
    }
    // emplace leaves an existing entry alone, so a web's first line in file order stays the one
    // found.
    m_firstOfWeb.emplace(line.webId, i);
    m_byCell[{line.webId, CellOf(line.x, line.y)}].push_back(i);
  }
}

const CFlowEndLines::Line* CFlowEndLines::Checked(size_t index, bool& blocked) const {
  // A line that names no web stops the search there, as reading the file line by line would.
  blocked = m_firstBlocked < index;
  // SIZE_MAX stands for no match, and then a blocking line anywhere sets `blocked`. With the first
  // blocking line at 3, a match at 5 gives null and a match at 2 is returned. The pointer holds
  // until the next Set or Clear.
  if (blocked || index == SIZE_MAX) return nullptr;
  return &m_lines[index];
}

const CFlowEndLines::Line* CFlowEndLines::First(int32_t webId, bool& blocked) const {
  auto it = m_firstOfWeb.find(webId);
  return Checked(it == m_firstOfWeb.end() ? SIZE_MAX : it->second, blocked);
}

const CFlowEndLines::Line* CFlowEndLines::FirstAt(int32_t webId, double x, double y, bool& blocked) const {
  // Points within the tolerance lie in the point's cell or a neighbouring one.
  const Cell centre = CellOf(x, y);
  size_t best = SIZE_MAX;
  for (int64_t dx = -1; dx <= 1; ++dx) {
    for (int64_t dy = -1; dy <= 1; ++dy) {
      auto it = m_byCell.find({webId, {centre.first + dx, centre.second + dy}});
      if (it == m_byCell.end()) continue;
      for (size_t index : it->second) {
        const Line& line = m_lines[index];
        // Cells are not visited in file order, so the lowest index is kept across all nine.
        if (index < best && std::fabs(line.x - x) < kIndexSamePoint && std::fabs(line.y - y) < kIndexSamePoint) best = index;
      }
    }
  }
  return Checked(best, blocked);
}

}  // namespace dw::intake
