// The manhole-distance, pipe-length and route-distance bands.
#include <algorithm>
#include <cmath>
#include <set>

#include "drawing/bands/belt_pass_cache.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_leng.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace {

bool SpanLenIsSet(double v) { return v != kBeltUnsetLow && v != kBeltUnsetHigh; }

uint32_t RouteOf(const CSpan* span) { return span != nullptr ? span->GetRouteId() : 0u; }

}  // namespace

// ---- manhole distance

bool CBeltMholeLen::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings) return false;
  CBeltDat& s = *m_settings;
  s.MholeVLineFlg.DrawFlg = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  m_drawMask = kNodes;
  if (s.GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  if (s.KdVLineFlg.DrawFlg) m_drawMask |= kKukan;
  m_groupMask = kAllKinds;
  m_measuringMode = s.dbdflg3 != 0 ? 3 : 2;
  // Set for a running column or when dbdflg1 is on; SuppressedAt then lets every span through.
  m_routeChange = s.dbddtdir != 0 || s.dbdflg1 != 0;
  return true;
}

// True when the span's route differs from both neighbours, so the span stands alone as a route.
// Routes 5, 7, 9 give true and 5, 5, 7 give false; a missing neighbour counts as 0 and so differs
// from any numbered route.
bool CBeltMholeLen::IsRouteChange(const CSpan* before, const CSpan* span, const CSpan* after) const {
  const uint32_t rP = RouteOf(before), rS = RouteOf(span), rN = RouteOf(after);
  if (rP == 0 && rS == 0 && rN == 0) return false;
  if (after != nullptr && span != nullptr && m_store != nullptr && m_settings) {
    // The upper node of the span after is the manhole between the two, and a code-zero manhole
    // there changes what counts as a separate route.
    const CNode* node = std::as_const(*m_store).GetNodeObjectOriginal(static_cast<int32_t>(after->GetUpperNodeId()));
    if (node != nullptr && CBelt::IsCodeZeroMhole(*m_settings, *node)) {
      switch (m_settings->sumcodezeromholemode) {
        case 1: return rS != rP && rS != rN;
        case 2: {
          auto subnum = [&](const CSpan* other) {
            std::wstring text;
            GetObjectValueText(other, L"subnum", ATTRIB_TEXT, OBJ_ROUTE, text, true);
            return text;
          };
          const std::wstring own = subnum(span);
          // A sub number match counts only between spans that both have a route, so two empty
          // texts from missing routes do not pass as equal.
          const bool samePrevious = rP != 0 && rS != 0 && subnum(before) == own;
          const bool sameNext = rN != 0 && rS != 0 && subnum(after) == own;
          return !samePrevious && !sameNext;
        }
        default: return false;
      }
    }
  }
  return rS != rP && rS != rN;
}

// Tells whether a distance is to be left out. It applies to the row layout (dbddtdir 0) with
// m_routeChange off; callers answer true by producing no item or text while still reporting
// success.
bool CBeltMholeLen::SuppressedAt(const CSpan* before, const CSpan* span, const CSpan* after) const {
  if (!(m_settings && m_settings->dbddtdir == 0 && !m_routeChange)) return false;
  // The edge of a row is not the end of a route: a span that starts or ends the row (a row of one
  // span on a page of its own) is measured against its neighbours on the flow path, so that only
  // a span that forms a route of its own is left out.
  if (span != nullptr && m_store != nullptr) {
    if (before == nullptr) {
      // A row starts on every page: the band pass finds the span above from its route's spans
      // listed once, not by a walk of the whole route at every row.
      if (CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr) {
        if (const int32_t above = cache->SpanAbove(*span); above != 0) before = SpanOf(above);
      } else {
        // The slower way without a pass cache: the span above is the one on the same route whose
        // lower node is this span's upper node.
        dw::IdList ids;
        if (m_store->GetSpanIdList(static_cast<int32_t>(span->GetRouteId()), ids))
          for (int32_t id : ids)
            if (const CSpan* above = SpanOf(id); above != nullptr && above->GetLowerNodeId() == span->GetUpperNodeId())
              before = above;
      }
    }
    int32_t lower = 0;
    if (after == nullptr && m_store->GetLowerSpan(static_cast<int32_t>(span->GetObjectId()), lower) && lower != 0)
      after = SpanOf(lower);
  }
  return IsRouteChange(before, span, after);
}

bool CBeltMholeLen::CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                                         Items& items) {
  if (!m_settings) return false;
  // True with nothing added: a span left out is not an error.
  if (SuppressedAt(before, span, after)) return true;
  return CBeltLengBase::CollectGlChangeItems(x, before, span, after, items);
}

bool CBeltMholeLen::CollectKukanItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                                      Items& items) {
  if (!m_settings) return false;
  if (SuppressedAt(before, span, after)) return true;
  return CBeltLengBase::CollectKukanItems(x, before, span, after, items);
}

// The same test as when change points are collected, but a node item has to find the span after
// its own through GetLowerSpan. Returning 1 without texts leaves the manhole item in place with no
// distance.
int CBeltMholeLen::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                 std::vector<std::wstring>& seconds) {
  if (!m_settings) return 0;
  // A node item's own span starts at it; the span after that one closes the test.
  const CSpan* after = nullptr;
  int32_t lower = 0;
  if (item.span != nullptr && m_store != nullptr &&
      m_store->GetLowerSpan(static_cast<int32_t>(item.span->GetObjectId()), lower))
    after = SpanOf(lower);
  if (item.span != nullptr && SuppressedAt(item.spanBefore, item.span, after)) return 1;
  return CBeltLengBase::MakeNodeTexts(item, texts, seconds);
}

bool CBeltMholeLen::CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                   CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  if (!CBeltLengBase::CalcNodeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second)) return false;
  // Whatever the base put in next is replaced by the item itself, which ties the value to the item
  // it was measured for.
  next = &item;
  return true;
}

bool CBeltMholeLen::CalcGlChangeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                       CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  if (!CBeltLengBase::CalcGlChangeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second))
    return false;
  next = &item;
  return true;
}

bool CBeltMholeLen::CalcKukanLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                    CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  return CalcGlChangeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second);
}

// Measures between drawing positions, not from span records. A row shows the stretch from x to
// xAfter: 30 and 75 give ToMetres(45). A running column shows the stretch from the neighbour on
// the measuring side up to x.
bool CBeltMholeLen::CalcLength(double xBefore, double x, double xAfter, const CBeltItem& item, const Items&,
                               const std::vector<const CSpan*>&, double& value, double& second) {
  value = second = kBeltUnsetLow;
  if (!m_settings) return false;
  double a = x, b = xAfter;
  if (m_settings->dbddtdir != 0) {
    a = IsFromEnd() ? xAfter : xBefore;
    b = x;
    // The origin of a running column has no neighbour on its measuring side: it shows 0.
    if (!SpanLenIsSet(a) && IsOriginItem(item)) a = x;
  }
  // Either mark means there is no neighbour to measure to; subtracting it would pass off a mark as
  // a distance, so value stays unset.
  if (!SpanLenIsSet(a) || !SpanLenIsSet(b)) return false;
  value = ToMetres(b - a);
  return true;
}

// ---- pipe length

bool CBeltPipeLen::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings) return false;
  CBeltDat& s = *m_settings;
  s.MholeVLineFlg.DrawFlg = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  // Change points carry gap lines only.
  s.GcVLineFlg.DrawFlg = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  m_drawMask = kNodes;
  if (s.GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  m_groupMask = kNodes;
  m_measuringMode = 3;
  return true;
}

// Adds up the pipe length that CSpanCale works out for each span of the group, so the figure does
// not depend on drawing positions. An empty span list gives 0 and success; one span that cannot be
// set up fails the whole figure.
bool CBeltPipeLen::CalcLength(double, double, double, const CBeltItem& item, const Items&,
                              const std::vector<const CSpan*>& spans, double& value, double& second) {
  value = second = 0;
  if (item.kind != CBeltItem::KIND_NODE || m_store == nullptr) return false;
  for (const CSpan* span : spans) {
    CSpanCale cale;
    if (cale.SpanCaleInit(m_store, nullptr, static_cast<int32_t>(span->GetObjectId()), false, false, RouteCache()) == 0) {
      cale.SpanCaleFree();
      return false;
    }
    value += cale.getPipeLen();
    cale.SpanCaleFree();
  }
  return true;
}

// ---- route distance

bool CBeltRouteLen::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings) return false;
  CBeltDat& s = *m_settings;
  s.MholeVLineFlg.DrawFlg = true;
  // Manholes inside the route take part only if their inter-item line is wanted. The flag is
  // copied before the draw mask is built, and kNodeBit2 joins the mask on that condition.
  s.MidMholeVLineFlg.DrawFlg = s.MidMholeVLineFlg.BeltFlg.InteritemLineFlg;
  s.MidMholeVLineFlg.BeltFlg.LineFlg = false;
  s.GcVLineFlg.DrawFlg = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  m_drawMask = kNodeBit1;
  if (s.MidMholeVLineFlg.DrawFlg) m_drawMask |= kNodeBit2;
  if (s.GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  m_groupMask = kNodes;
  m_measuringMode = 3;
  m_keepEmptyValues = s.dbddtdir == 1;
  // This map backs RouteLength when the page has no pass cache; lengths from an earlier load must
  // not survive into this one.
  m_routeLengths.clear();
  return true;
}

bool CBeltRouteLen::CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                                         Items& items) {
  const size_t first = items.size();
  if (!CBeltKukanBase::CollectGlChangeItems(x, before, span, after, items)) return false;
  if (m_settings && m_settings->GcVLineFlg.DrawFlg)
    for (size_t i = first; i < items.size(); ++i) items[i]->noText = true, items[i]->rowLine = false;
  return true;
}

bool CBeltRouteLen::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                    int32_t nodeId, int role, Items& items) {
  const size_t first = items.size();
  if (!CBeltLengBase::CollectNodeItem(x, before, after, next, nodeId, role, items)) return false;
  // Silences the inner items of subkind 1 and leaves those at the start or end of the row alone,
  // which may still need a figure.
  if (m_settings && m_settings->MidMholeVLineFlg.DrawFlg)
    for (size_t i = first; i < items.size(); ++i)
      if (items[i]->role == CBeltItem::ROLE_INSIDE && items[i]->subkind == 1)
        items[i]->noText = true, items[i]->rowLine = false;
  return true;
}

bool CBeltRouteLen::FlowEndOfWeb(int32_t webId, int32_t& node) const {
  // Asked at every manhole: the band pass answers it once per web.
  if (CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr)
    return cache->FlowEndNode(webId, node);
  return m_store != nullptr && m_store->GetFlowEndNodeId(webId, node);
}

int32_t CBeltRouteLen::WebFlowEnd(const CSpan* span) const {
  if (span == nullptr || m_store == nullptr) return 0;
  int32_t node = 0;
  if (!FlowEndOfWeb(m_store->GetWebIdFromSpan(span), node)) return 0;
  return node;
}

// A web can have several uppermost manholes, so the node is looked up in a list. A null answer
// from the cache counts as not found.
bool CBeltRouteLen::IsMostUpper(const CSpan* span, int32_t nodeId) const {
  if (span == nullptr || m_store == nullptr) return false;
  const int32_t web = m_store->GetWebIdFromSpan(span);
  if (CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr) {
    const dw::IdList* nodes = cache->MostUpperNodes(web);
    return nodes != nullptr && std::find(nodes->begin(), nodes->end(), nodeId) != nodes->end();
  }
  dw::IdList nodes;
  if (!m_store->GetMostUpperNode(web, nodes)) return false;
  return std::find(nodes.begin(), nodes.end(), nodeId) != nodes.end();
}

namespace {

int32_t NodeIdOf(const CBeltItem& item) { return item.record != nullptr ? static_cast<int32_t>(item.record->GetObjectId()) : 0; }

}  // namespace

// Finds the manhole where the running distance begins. Measured from the end, it is the end item
// at the web's flow end, judged by the span before it; otherwise it is the start item at an
// uppermost manhole. An edge manhole of a row that cuts the web is therefore no origin.
bool CBeltRouteLen::IsOriginItem(const CBeltItem& item) const {
  if (item.kind != CBeltItem::KIND_NODE || !m_settings) return false;
  const bool fromEnd = IsFromEnd();
  if (item.role != (fromEnd ? CBeltItem::ROLE_END : CBeltItem::ROLE_START)) return false;
  const int32_t node = NodeIdOf(item);
  const CSpan* span = fromEnd ? item.spanBefore : item.span;
  if (span != nullptr) return fromEnd ? WebFlowEnd(span) == node : IsMostUpper(span, node);
  const CNode* record = dynamic_cast<const CNode*>(item.record);
  return item.subkind != 1 && (record == nullptr || !CBelt::IsCodeZeroMhole(*m_settings, *record));
}

// Sorts out manholes that are passed over, meaning subkind 1 or code-zero. In a running column,
// such a manhole at the end of the row is refused when the web's flow end lies elsewhere, and at
// the start, when measuring from the end, unless it is an uppermost one.
bool CBeltRouteLen::CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                   CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  if (m_store == nullptr || !m_settings) return false;
  auto passedOver = [&](const CBeltItem& at) {
    const CNode* node = dynamic_cast<const CNode*>(at.record);
    return at.subkind == 1 || (node != nullptr && CBelt::IsCodeZeroMhole(*m_settings, *node));
  };
  const int32_t node = NodeIdOf(item);
  if (m_settings->dbddtdir == 1) {
    if (item.role == CBeltItem::ROLE_END && item.spanBefore != nullptr) {
      const int32_t end = WebFlowEnd(item.spanBefore);
      if (end != 0 && end != node && passedOver(item)) return false;
    }
    if (item.role == CBeltItem::ROLE_START && fromEnd && item.span != nullptr && !IsMostUpper(item.span, node) &&
        passedOver(item))
      return false;
  }
  if (!CBeltKukanBase::CalcNodeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second)) return false;
  // The row may stop at a passed-over manhole that does not end the web; such an item is not kept
  // as next.
  if (next != nullptr && next->role == CBeltItem::ROLE_END && passedOver(*next) &&
      NodeIdOf(*next) != WebFlowEnd(next->spanBefore))
    next = nullptr;
  return true;
}

// Shows the length of the whole route chain, read from the records. A row that starts at a
// passed-over manhole adds what lies upstream: 120 down the chain plus 80 above gives 200. An item
// without a span shows 0.
bool CBeltRouteLen::CalcLength(double, double, double, const CBeltItem& item, const Items&,
                               const std::vector<const CSpan*>&, double& value, double& second) {
  value = second = kBeltUnsetLow;
  if (item.kind != CBeltItem::KIND_NODE || m_store == nullptr || !m_settings) return false;
  const CSpan* span = item.span;
  if (span == nullptr) {
    value = 0;
    return true;
  }
  double upstream = 0;
  const CNode* node = dynamic_cast<const CNode*>(item.record);
  if (item.role == CBeltItem::ROLE_START &&
      (item.subkind == 1 || (node != nullptr && CBelt::IsCodeZeroMhole(*m_settings, *node)))) {
    if (!UpstreamRouteLength(*m_settings, span, upstream) || !SpanLenIsSet(upstream)) upstream = 0;
  }
  double length = 0;
  if (!RouteLength(*m_settings, span, length)) return false;
  value = length + upstream;
  return true;
}

// Sums splength over the span's route and the routes it runs on into through code-zero manholes. A
// route of 50 + 70 that meets a code-zero manhole and connects to one of 30 gives 150. On failure
// length stays unset.
bool CBeltRouteLen::RouteLength(const CBeltDat& settings, const CSpan* span, double& length) {
  length = kBeltUnsetLow;
  if (m_store == nullptr || span == nullptr) return false;
  uint32_t route = span->GetRouteId();
  if (route == 0) {
    length = 0;
    return true;
  }
  CBeltPassCache* cache = m_page != nullptr ? m_page->GetBeltPassCache() : nullptr;
  auto& lengths = cache != nullptr ? cache->RouteLengths() : m_routeLengths;
  // The two settings belong to the key because they decide where a chain stops; the route alone
  // would return a sum made under other rules.
  const std::tuple<uint32_t, bool, int> key{route, settings.ZeroMholeVLineFlg.DrawFlg, settings.sumcodezeromholemode};
  if (auto known = lengths.find(key); known != lengths.end()) {
    length = known->second;
    return true;
  }
  const CObjectManager& store = *m_store;
  std::set<uint32_t> visited;
  double sum = 0;
  while (route != 0) {
    // A chain that comes back to a route already counted would never end.
    if (!visited.insert(route).second) break;
    dw::RecordPtrList<const CSpan> spans;
    if (!store.GetSpanObjectListFromRoute(route, false, spans, true) || spans.empty()) return false;
    for (const CSpan* s : spans) sum += s->GetSubAttributeDouble(L"splength", 0);
    // Relies on the list running down the flow: its last span leads to the manhole where the chain
    // goes on or stops.
    const CSpan* last = spans.back();
    const CRoute* record = store.GetRouteObjectOriginal(static_cast<int32_t>(route));
    int32_t end = 0;
    if (record == nullptr || !FlowEndOfWeb(static_cast<int32_t>(record->GetWebId()), end)) return false;
    const int32_t bottom = static_cast<int32_t>(last->GetLowerNodeId());
    if (bottom == end) break;
    int32_t lower = 0;
    const CSpan* below = store.GetLowerSpan(static_cast<int32_t>(last->GetObjectId()), lower) ? SpanOf(lower) : nullptr;
    const CNode* node = store.GetNodeObjectOriginal(bottom);
    if (node == nullptr || !IsCodeZeroMhole(settings, *node, last, below, CBeltItem::ROLE_INSIDE)) break;
    route = record->GetConnectId();
  }
  length = sum;
  // Stored once the chain has been walked to its stop, so a failed walk is tried again next time
  // and not remembered.
  lengths[key] = sum;
  return true;
}

// The counterpart of RouteLength against the flow. It leaves the span's own route out of the sum
// and climbs while a single route flows in through a code-zero manhole. With no such inflow the
// result is 0 and success.
bool CBeltRouteLen::UpstreamRouteLength(const CBeltDat& settings, const CSpan* span, double& length) {
  length = kBeltUnsetLow;
  if (m_store == nullptr || span == nullptr) return false;
  const CObjectManager& reader = *m_store;
  std::set<uint32_t> visited{span->GetRouteId()};
  double sum = 0;
  const CSpan* current = span;
  for (;;) {
    // Only a route with a single inflow is followed up: counted, not listed (a trunk takes
    // thousands, and this is asked at every start of a row).
    int32_t inflow = 0;
    if (reader.CountConnectRoutes(static_cast<int32_t>(current->GetRouteId()), inflow) != 1) break;
    const auto route = static_cast<uint32_t>(inflow);
    // A cyclic chain of inflows stops where it comes back.
    if (!visited.insert(route).second) break;
    dw::RecordPtrList<const CSpan> spans;
    if (!reader.GetSpanObjectListFromRoute(route, false, spans, true) || spans.empty()) return false;
    const CSpan* last = spans.back();
    const CNode* bottom = reader.GetNodeObjectOriginal(static_cast<int32_t>(last->GetLowerNodeId()));
    if (bottom == nullptr) return false;
    // Tested before the sum, so a route that joins at an ordinary manhole adds nothing.
    if (!IsCodeZeroMhole(settings, *bottom, last, current, CBeltItem::ROLE_INSIDE)) break;
    for (const CSpan* s : spans) sum += s->GetSubAttributeDouble(L"splength", 0);
    // The first span of this route becomes the lower neighbour in the next manhole test, and its
    // route id drives the next inflow count.
    current = spans.front();
  }
  length = sum;
  return true;
}

namespace {

template <class Band>
std::unique_ptr<CBelt> MakeSpanLenBelt(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                       const CDrawbeltdat* band) {
  return std::make_unique<Band>(store, page, format, band);
}

// Each object hands its band number and factory to the constructor at program start-up; the
// template gives the three classes one factory signature.
const dw::drawing::CBeltRegistration kBeltRouteLenRegistration(6, &MakeSpanLenBelt<CBeltRouteLen>);
const dw::drawing::CBeltRegistration kBeltMholeLenRegistration(7, &MakeSpanLenBelt<CBeltMholeLen>);
const dw::drawing::CBeltRegistration kBeltPipeLenRegistration(9, &MakeSpanLenBelt<CBeltPipeLen>);

}  // namespace
