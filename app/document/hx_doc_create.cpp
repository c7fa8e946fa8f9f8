// Turning the wrappers that views and dialogs build into stored records. Creation never checks
// the attributes: the wrapper's list goes to the store as it stands and the store gives the
// record its id. Routes, inserted spans and area sets are announced; the one-to-one creations
// are not (the caller refreshes its own view).
#include "app/document/doc_network.h"
#include "entities/flow/hx_inflow.h"
#include "entities/method/hx_rainfall.h"
#include "entities/method/hx_sewage.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// Each creation method copies the wrapper's attributes into a local list, passes it to the object
// manager, with a parent id where the record has one, and returns the stored record, or null
// without a manager or a record. The route and span methods put the neighbours' order or numbers
// right before they send messages, so listeners read final values. The flow methods add their
// dependent rows once the main record exists.
KeyValueArray AttributesOf(const CHxObject& wrapper) {
  KeyValueArray attributes;
  wrapper.GetSubAttrib(attributes);
  return attributes;
}

}  // namespace

// Route and first span come from one store call. A caller that needs the span must test firstSpan
// as well as the result: a route without one is still returned, but with no shift and no
// announcement.
CRoute* CDocNetwork::CreateRoute(const void* sender, const CHxRoute& route, CSpan*& firstSpan, bool announce,
                                 bool shiftOrder) {
  // Cleared before the first return, so a refused creation cannot leave the caller a pointer from
  // an earlier call.
  firstSpan = nullptr;
  if (m_pObjectManager == nullptr) return nullptr;
  CObjectManager& store = *m_pObjectManager;
  const int32_t webId = route.GetWebid();
  CRoute* created = store.CreateRouteSpanNode(webId, route.GetConnectid(), AttributesOf(route), firstSpan);
  if (created == nullptr || firstSpan == nullptr) return created;
  // Makes room in the web: other routes at or above the new order move up by one. With orders 1,
  // 2, 3 and a new route of order 2, the old 2 and 3 become 3 and 4 and the new one keeps 2.
  if (shiftOrder) {
    const int32_t order = created->GetSubAttributeInt(L"order", 0);
    RecordPtrList<CRoute> routes;
    store.GetRouteObjectListFromWeb(webId, routes, true, false);
    for (CRoute* other : routes) {
      const int32_t otherOrder = other->GetSubAttributeInt(L"order", 0);
      // The new route can be in this list too and its own order passes the >= test, so it is left
      // out by pointer.
      if (other != created && otherOrder >= order) set_order(other, otherOrder + 1);
    }
  }
  if (announce) {
    CHxRoute wrapper(created);
    // The fresh wrapper is built from the stored record alone, so the XData of the caller's
    // wrapper is carried over for the views.
    wrapper.SetXData(route.GetXData());
    UpdateViews(sender, kHintAdded | kHintRoute, &wrapper);
    CFrameMessage param;
    param.record = created;
    m_doc.SendToWebFrame(created, kHintAdded, param, 0);
    NotifyChange(sender, kHintAdded | kHintRoute, created, 0);
  }
  SetModifiedFlag();
  return created;
}

CSpan* CDocNetwork::CreateSpan(const void* sender, const CHxSpan& span) {
  if (m_pObjectManager == nullptr) return nullptr;
  CObjectManager& store = *m_pObjectManager;
  // This id is used as a span id: the new span goes in after it, and it is looked up again below
  // to report that neighbour.
  const int32_t after = span.GetUppernode();
  int32_t newId = 0;
  if (!store.CreateSpanNode(after, AttributesOf(span), &newId, true)) return nullptr;
  CSpan* created = store.GetSpanObjectOriginal(newId);
  if (created == nullptr) return nullptr;
  // Runs before the messages, so that listeners do not read span numbers from before the
  // insertion.
  RenumberRouteSpanNo(static_cast<int32_t>(created->GetRouteId()));
  CHxSpan wrapper(created);
  wrapper.SetXData(span.GetXData());
  UpdateViews(sender, kHintAdded | kHintSpan, &wrapper);
  NotifyChange(sender, kHintAdded | kHintSpan, created, 0);
  // The neighbour gets its own message, with the inserted-after code in the top byte above the
  // change and kind bits, which sets it apart from a plain change.
  NotifyChange(sender, (kSubInsertedAfter << 24) | kHintChanged | kHintSpan, store.GetSpanObjectOriginal(after), 0);
  SetModifiedFlag();
  return created;
}

CAreaSet* CDocNetwork::CreateAreaSet(const void* sender, const CHxAreaSet& set) {
  if (m_pObjectManager == nullptr) return nullptr;
  CAreaSet* created = m_pObjectManager->CreateAreaSet(set.GetSpanid(), AttributesOf(set));
  if (created == nullptr) return nullptr;
  CHxAreaSet wrapper(created);
  wrapper.SetXData(set.GetXData());
  UpdateViews(sender, kHintAdded | kHintAreaSet, &wrapper);
  SetModifiedFlag();
  return created;
}

namespace {

// Marks the document modified when the store made the record.
template <class Record>
Record* Made(CHxDoc& doc, Record* record) {
  // Null passes through, so a refusal leaves the modified flag as it was and still reaches the
  // caller.
  if (record != nullptr) doc.SetModifiedFlag();
  return record;
}

}  // namespace

// The records from here to the lateral go under the route whose id the wrapper carries.
CAreaInq* CDocNetwork::CreateAreaInq(const CHxAreaInq& inflow) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateAreaInq(inflow.GetRouteid(), AttributesOf(inflow)));
}

CFixInq* CDocNetwork::CreateFixInq(const CHxFixInq& inflow) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateFixInq(inflow.GetRouteid(), AttributesOf(inflow)));
}

CMountInq* CDocNetwork::CreateMountInq(const CHxMountInq& inflow) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateMountInq(inflow.GetRouteid(), AttributesOf(inflow)));
}

CAreaOutq* CDocNetwork::CreateAreaOutq(const CHxAreaoutq& outflow) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateAreaOutq(outflow.GetRouteid(), AttributesOf(outflow)));
}

COutq* CDocNetwork::CreateOutq(const CHxOutq& outflow) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateOutq(outflow.GetRouteid(), AttributesOf(outflow)));
}

CLateral* CDocNetwork::CreateLateral(const CHxLateral& lateral) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateLateral(lateral.GetRouteid(), AttributesOf(lateral)));
}

CIntPos* CDocNetwork::CreateIntPos(const CHxIntPos& point) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateIntPos(point.GetObj1id(), point.GetObj2id(), AttributesOf(point)));
}

// No parent id is passed from here on: whatever ties the record to others must already be in its
// attributes.
CInters* CDocNetwork::CreateInters(const CHxInters& facility) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateInters(AttributesOf(facility)));
}

CRaitoSet* CDocNetwork::CreateRaitoSet(const CHxRatioset& set) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateRaitoSet(AttributesOf(set)));
}

CAreasupve* CDocNetwork::CreateAreasupve(const CHxQrAreasupve& row) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateAreasupve(AttributesOf(row)));
}

CQrrivertime* CDocNetwork::CreateQrrivertime(const CHxQrrivertime& row) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateQrrivertime(AttributesOf(row)));
}

CQrmultidat* CDocNetwork::CreateQrmultidat(const CHxQrmultidat& row) {
  if (m_pObjectManager == nullptr) return nullptr;
  return Made(m_doc, m_pObjectManager->CreateQrmultidat(AttributesOf(row)));
}

namespace {

// The area rows of a flow method, after its record was made; a refused row leaves the others.
void CreateAreaRows(CHxDoc& doc, const CHxQr& method) {
  std::vector<CHxQrAreasupve> rows;
  method.GetAreasupve(rows);
  // Goes through the document's method, not the store, so each row gets the null check and sets
  // the modified flag itself.
  for (const CHxQrAreasupve& row : rows) doc.Network().CreateAreasupve(row);
}

}  // namespace

// The area rows wait for the method's record, so a refused method leaves no rows behind.
CQrexperiment* CDocNetwork::CreateQrexperiment(const CHxQr& method) {
  if (m_pObjectManager == nullptr) return nullptr;
  CQrexperiment* created = m_pObjectManager->CreateQrexperiment(AttributesOf(method));
  if (created != nullptr) CreateAreaRows(m_doc, method);
  return Made(m_doc, created);
}

CQrline* CDocNetwork::CreateQrline(const CHxQr& method) {
  if (m_pObjectManager == nullptr) return nullptr;
  CQrline* created = m_pObjectManager->CreateQrline(AttributesOf(method));
  if (created != nullptr) CreateAreaRows(m_doc, method);
  return Made(m_doc, created);
}

CQrrational* CDocNetwork::CreateQrrational(const CHxQr& method) {
  if (m_pObjectManager == nullptr) return nullptr;
  CQrrational* created = m_pObjectManager->CreateQrrational(AttributesOf(method));
  if (created != nullptr) CreateAreaRows(m_doc, method);
  return Made(m_doc, created);
}

// Area rows come first, then time rows; the early return keeps both from being made for a refused
// method.
CQrriver* CDocNetwork::CreateQrriver(const CHxQrriver& method) {
  if (m_pObjectManager == nullptr) return nullptr;
  CQrriver* created = m_pObjectManager->CreateQrriver(AttributesOf(method));
  if (created == nullptr) return nullptr;
  CreateAreaRows(m_doc, method);
  std::vector<CHxQrrivertime> times;
  method.GetQrrivertime(times);
  for (const CHxQrrivertime& row : times) CreateQrrivertime(row);
  return Made(m_doc, created);
}

}  // namespace dw::doc
