// The manhole edits of the document: the end-point manhole of a web with its connected spans and
// the web's end-point name, and the pipe-length reductions of the spans at one manhole. Both run
// their dialog on wrapper copies and write back only what the dialog changed; Cancel writes
// nothing, not even the coordinates typed in the dialog's grid.
#include <memory>

#include "app/document/doc_network.h"
#include "app/document/node_edit_ports.h"
#include "entities/base/hx_object.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

void StoreCoordinates(CHxDoc& doc, const std::vector<CNodeCoordEdit>& edits) {
  for (const CNodeCoordEdit& edit : edits) doc.Network().SetNodeCoordinate(edit.spanId, edit.x, false, edit.value);
}

}  // namespace

void CDocNetwork::EditEndPointManholes() {
  if (m_pObjectManager == nullptr || m_pNodeEditDialogs == nullptr) return;
  const int32_t webId = m_curWebId;
  CWeb* webRecord = m_pObjectManager->GetWebObjectOriginal(webId);
  if (webRecord == nullptr) return;
  CHxWeb web(webRecord);
  const std::wstring oldName = web.GetEndrname();

  int32_t nodeId = 0;
  if (!m_pObjectManager->GetFlowEndNodeId(webId, nodeId) || nodeId == 0) return;
  CNode* nodeRecord = m_pObjectManager->GetNodeObjectOriginal(nodeId);
  if (nodeRecord == nullptr) return;
  CHxNode node(nodeRecord);
  IdList spanIds;
  if (!m_pObjectManager->GetConnectALlSpanToNode(nodeId, spanIds)) return;
  std::vector<CHxSpan> spans;
  for (const int32_t id : spanIds) {
    CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    spans.push_back(span != nullptr ? CHxSpan(span) : CHxSpan());
  }

  CEndPointData data;
  data.node = node;
  data.spans = spans;
  if (!oldName.empty()) data.endName = oldName;
  if (!m_pNodeEditDialogs->EndPointManhole(m_doc, data)) return;

  if (data.node != node) {
    node = data.node;
    node.flush();
  }
  for (std::size_t i = 0; i < data.spans.size() && i < spans.size(); ++i) {
    if (data.spans[i] != spans[i]) data.spans[i].flush();
  }
  StoreCoordinates(m_doc, data.coordinates);
  if (data.endName != oldName) {
    web.SetEndrname(data.endName);
    web.flush();
    RecordPtrList<CRoute> routes;
    m_pObjectManager->GetRouteObjectListFromWeb(webId, routes, true, false);
    for (CRoute* record : routes) {
      CHxRoute route(record);
      bool changed = false;
      if (route.GetRtstate() == 1) {
        if (route.GetConnectnum() == oldName) {
          route.SetConnectnum(data.endName);
          changed = true;
        }
      } else if (route.GetConnectnum() == data.endName) {
        route.SetRtstate(1);
        changed = true;
      }
      if (!changed) continue;
      route.flush();
      UpdateViews(nullptr, kHintChanged | kHintRoute, &route);
    }
  }
  SetModifiedFlag();
}

void CDocNetwork::EditPipeLengthReduction(int32_t nodeId) {
  if (m_pObjectManager == nullptr || m_pNodeEditDialogs == nullptr) return;
  IdList spanIds;
  if (!m_pObjectManager->GetConnectALlSpanToNode(nodeId, spanIds)) return;
  CHxSpan outflow;
  std::vector<CHxSpan> inflows;
  for (const int32_t id : spanIds) {
    CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    if (span == nullptr) continue;
    if (static_cast<int32_t>(span->GetUpperNodeId()) == nodeId) {
      outflow = CHxSpan(span);  // a later one replaces an earlier one
    } else {
      inflows.emplace_back(span);
    }
  }
  CReductionData data;
  data.outflow = outflow;
  data.inflows = inflows;
  if (!m_pNodeEditDialogs->PipeLengthReduction(m_doc, data)) return;

  data.outflow.flush();  // nothing without a record
  SetModifiedFlag();
  for (std::size_t i = 0; i < data.inflows.size() && i < inflows.size(); ++i) {
    if (data.inflows[i] == inflows[i]) continue;
    data.inflows[i].flush();
    SetModifiedFlag();
  }
  StoreCoordinates(m_doc, data.coordinates);
}

}  // namespace dw::doc
