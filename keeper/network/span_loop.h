#pragma once
// CLoopSpan finds the spans of a web that lie on directed loops of the flow graph (spans run
// from their upper to their lower node). It strips every node that has no incoming or no
// outgoing span among the nodes left, until none is left to strip; what survives are the nodes
// on loops and on paths between loops, and the spans between surviving nodes are reported:
// for each upper node in order of first appearance, its lower nodes in that order, the first
// span in list order between the two. A span from a node to itself keeps its node alive but is
// never reported.
//
// Adjacency lists and a queue of nodes to strip: time and memory in proportion to the nodes
// plus the spans. Progress goes through four phases of a cancellable window, whose bar moves
// every 20 items.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "keeper/store/store_types.h"

class CSpan;
namespace dw {
class IProgress;
}

class CLoopSpan {
 public:
  static constexpr int32_t kNoSpans = -1;
  static constexpr int32_t kNoLoop = 0;
  static constexpr int32_t kLoops = 1;
  static constexpr int32_t kCancelled = 2;

  CLoopSpan();
  virtual ~CLoopSpan();

  // The spans' ids on loops are appended to loopSpans (entries it held stay).
  int32_t Check(const dw::RecordPtrList<CSpan>& spans, dw::IdList& loopSpans);
  // The node id of an index (0 for none).
  int32_t GetNodeId(int32_t index) const;

 private:
  int32_t IndexOf(int32_t nodeId);
  // Counts an item of the phase; false once the person has cancelled.
  bool Step(int32_t& done);

  std::unordered_map<int32_t, int32_t> m_nodeIndex;
  std::vector<int32_t> m_nodeIds;  // index -> node id
  std::unique_ptr<dw::IProgress> m_progress;
};
