/*
 * Finds the spans on directed loops by numbering the nodes, building edge lists over those numbers
 * and stripping nodes until only loops and the paths between them remain. CheckSpanLoop fetches a
 * web's spans and passes them to Check, which runs the phases in a fixed order: the arrays are
 * sized by the node count, so numbering has to finish first. Step counts the items of each phase,
 * and Check leaves with kCancelled as soon as it returns false.
 */
#include "keeper/network/span_loop.h"

#include <algorithm>
#include <utility>

#include "base/app/user_interface.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "keeper/store/keeper_resource_override.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr uint32_t kIdsCollecting = 228;
constexpr uint32_t kIdsFilling = 230;
constexpr uint32_t kIdsPruning = 231;
constexpr uint32_t kIdsReporting = 232;
constexpr int32_t kRedrawEvery = 20;

// The target is a node index as given by IndexOf, not a node id; the span is held by its record
// id.
struct Edge {
  int32_t to;
  int32_t spanId;
};

}  // namespace

CLoopSpan::CLoopSpan() = default;
// Defined here because the header only declares IProgress, and destroying the unique_ptr needs the
// complete type.
CLoopSpan::~CLoopSpan() = default;

int32_t CLoopSpan::IndexOf(int32_t nodeId) {
  // The current size is the next free index. It is used only for a new node, which keeps the map
  // and m_nodeIds in step.
  auto [it, added] = m_nodeIndex.try_emplace(nodeId, static_cast<int32_t>(m_nodeIds.size()));
  if (added) m_nodeIds.push_back(nodeId);
  return it->second;
}

int32_t CLoopSpan::GetNodeId(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(m_nodeIds.size()) ? m_nodeIds[static_cast<std::size_t>(index)] : 0;
}

bool CLoopSpan::Step(int32_t& done) {
  ++done;
  if (done % kRedrawEvery == 0) {
    m_progress->SetPos(done);
    m_progress->PeekAndPump();
  }
  return m_progress->IsContinue();
}

int32_t CLoopSpan::Check(const dw::RecordPtrList<CSpan>& spans, dw::IdList& loopSpans) {
  CDwkeeperResourceOverride resources;
  if (spans.empty()) return kNoSpans;
  m_nodeIndex.clear();
  m_nodeIds.clear();
  m_nodeIndex.reserve(spans.size());
  m_progress = dw::GetUserInterface().CreateProgress(dw::xml::LoadFileString(kIdsCollecting));
  const auto spanCount = static_cast<int32_t>(spans.size());
  m_progress->SetRange(0, spanCount);
  m_progress->SetPos(0);

  // Nodes, numbered in order of first appearance (the lower node of a span before its upper).
  int32_t done = 0;
  for (const CSpan* span : spans) {
    IndexOf(static_cast<int32_t>(span->GetLowerNodeId()));
    IndexOf(static_cast<int32_t>(span->GetUpperNodeId()));
    if (!Step(done)) return kCancelled;
  }

  // The spans as edges, both ways, in list order.
  const auto n = static_cast<int32_t>(m_nodeIds.size());
  std::vector<std::vector<Edge>> out(static_cast<std::size_t>(n));
  std::vector<std::vector<int32_t>> in(static_cast<std::size_t>(n));
  std::vector<int32_t> inCount(static_cast<std::size_t>(n), 0), outCount(static_cast<std::size_t>(n), 0);
  m_progress->SetText(dw::xml::LoadFileString(kIdsFilling));
  m_progress->SetPos(0);
  done = 0;
  for (const CSpan* span : spans) {
    const int32_t upper = m_nodeIndex.at(static_cast<int32_t>(span->GetUpperNodeId()));
    const int32_t lower = m_nodeIndex.at(static_cast<int32_t>(span->GetLowerNodeId()));
    // Parallel spans each add an edge and a count, so the stripping below can take off one count
    // for each edge.
    out[static_cast<std::size_t>(upper)].push_back({lower, dw::ObjectIdOf(*span)});
    in[static_cast<std::size_t>(lower)].push_back(upper);
    ++outCount[static_cast<std::size_t>(upper)];
    ++inCount[static_cast<std::size_t>(lower)];
    if (!Step(done)) return kCancelled;
  }

  // Strip the nodes without an incoming or an outgoing span, and whatever that leaves bare.
  m_progress->SetText(dw::xml::LoadFileString(kIdsPruning));
  m_progress->SetRange(0, n);
  m_progress->SetPos(0);
  done = 0;
  std::vector<char> alive(static_cast<std::size_t>(n), 1);
  std::vector<int32_t> queue;
  queue.reserve(static_cast<std::size_t>(n));
  for (int32_t k = 0; k < n; ++k) {
    if (inCount[static_cast<std::size_t>(k)] == 0 || outCount[static_cast<std::size_t>(k)] == 0) {
      alive[static_cast<std::size_t>(k)] = 0;
      queue.push_back(k);
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto node = static_cast<std::size_t>(queue[head]);
    for (const Edge& edge : out[node]) {
      const auto to = static_cast<std::size_t>(edge.to);
      // A node is marked dead when it is queued, so it enters the queue only once. In a loop of A,
      // B and C with an extra span from D to A, D is stripped, A's incoming count falls from 2 to
      // 1, and the loop stays.
      if (alive[to] && --inCount[to] == 0) {
        alive[to] = 0;
        queue.push_back(edge.to);
      }
    }
    for (int32_t from : in[node]) {
      const auto f = static_cast<std::size_t>(from);
      if (alive[f] && --outCount[f] == 0) {
        alive[f] = 0;
        queue.push_back(from);
      }
    }
    if (!Step(done)) return kCancelled;
  }
  // Only the stripping needs the incoming lists; the report reads the outgoing ones.
  in.clear();
  in.shrink_to_fit();

  // Report: by upper node, then lower node, in index order; the first span of each pair.
  m_progress->SetText(dw::xml::LoadFileString(kIdsReporting));
  m_progress->SetRange(0, n);
  m_progress->SetPos(0);
  done = 0;
  bool found = false;
  std::vector<Edge> row;
  for (int32_t f = 0; f < n; ++f) {
    if (alive[static_cast<std::size_t>(f)]) {
      row.clear();
      for (const Edge& edge : out[static_cast<std::size_t>(f)])
        if (edge.to != f && alive[static_cast<std::size_t>(edge.to)]) row.push_back(edge);
      // Stability matters: among parallel spans the first in list order stays in front, and the
      // loop below reports just that one.
      std::stable_sort(row.begin(), row.end(), [](const Edge& a, const Edge& b) { return a.to < b.to; });
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0 && row[i].to == row[i - 1].to) continue;
        loopSpans.push_back(row[i].spanId);
        found = true;
      }
    }
    // Cancelling here leaves the ids already appended in loopSpans.
    if (!Step(done)) return kCancelled;
  }
  m_progress.reset();
  return found ? kLoops : kNoLoop;
}

int32_t CObjectManager::CheckSpanLoop(int32_t webId, dw::IdList& spanIds) {
  dw::RecordPtrList<CSpan> spans;
  // A failed fetch gives the same result as an empty list of spans.
  if (!GetSpanFromWeb(webId, spans)) return CLoopSpan::kNoSpans;
  CLoopSpan check;
  return check.Check(spans, spanIds);
}
