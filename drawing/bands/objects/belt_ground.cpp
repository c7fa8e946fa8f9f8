// The ground-level, drop and step bands.
#include "drawing/bands/objects/belt_ground.h"

#include <algorithm>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_mhole_depth.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

// Produces the texts of the ground-level, drop and step bands from span, node and change-point
// data. Each Load runs the base Load and then fixes the layout flags, and for ground levels also
// the attribute keys, that the text methods depend on. Those methods append their texts and return
// 0 when an object they need is missing. For ground levels, BeginPosition then settles what
// remains when several items share one x and fills in the other ground. The registrations at the
// end tie band types to factories. A type other than 10 is stored as 11.
CBeltGL::CBeltGL(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format, const CDrawbeltdat* band,
                 int type)
    : CBelt(store, page, format, band), m_type(type == 10 ? 10 : 11) {}

// The type and the keys chosen by Load travel together, so a copy reads the same attributes as its
// source. The route cache is not copied here; each band works with its own.
void CBeltGL::Copy(const CBelt& other) {
  CBelt::Copy(other);
  if (const auto* gl = dynamic_cast<const CBeltGL*>(&other)) {
    m_type = gl->m_type;
    m_spanKey1 = gl->m_spanKey1, m_spanKey2 = gl->m_spanKey2;
    m_nodeKey1 = gl->m_nodeKey1, m_nodeKey2 = gl->m_nodeKey2;
  }
}

bool CBeltGL::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows)) return false;
  // These flags are set after the base Load has succeeded, so they replace whatever it chose for
  // them.
  m_drawMask = kAllKinds;
  m_centreTexts = false;
  m_keepEmptyValues = true;
  m_textsAtRowEnd = true;
  m_dimension = false;
  m_routeNumBand = false;
  m_keepMergedRowLines = true;
  // Key 1 is the band's own ground and key 2 the other one, for spans and nodes alike.
  // MakeNodeTexts can then fill the first and second text without asking for the type.
  if (IsPlanned()) {
    m_spanKey1 = L"newgl", m_spanKey2 = L"oldgl", m_nodeKey1 = L"ndnewgl", m_nodeKey2 = L"ndoldgl";
  } else {
    m_spanKey1 = L"oldgl", m_spanKey2 = L"newgl", m_nodeKey1 = L"ndoldgl", m_nodeKey2 = L"ndnewgl";
  }
  return true;
}

bool CBeltGL::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId,
                              int role, Items& items) {
  // Intermediate manholes stay positions (for their lines) even when they show no value.
  bool shown = false;
  // The shown result is deliberately dropped, so a manhole without a value does not change what
  // this method returns.
  return CollectEveryNodeItem(x, before, after, next, nodeId, role, items, shown);
}

const CSpan* CBeltGL::SpanBelow(const CSpan& span) const {
  int32_t next = 0;
  // Both a failed lookup and an id of 0 count as the end of the flow path, which sends
  // MakeNodeTexts to the lower node instead.
  if (!m_store->GetLowerSpan(static_cast<int32_t>(span.GetObjectId()), next) || next == 0) return nullptr;
  return std::as_const(*m_store).GetSpanObjectOriginal(next);
}

// A result of 1 with nothing appended means the manhole is meant to have no text; 0 means that the
// store, the settings or the closing node is missing.
int CBeltGL::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) {
  if (m_store == nullptr || !m_settings) return 0;
  if (item.codeZero) return 1;
  if (item.subkind == 1 && !m_settings->MidMholeVLineFlg.DrawFlg) return 1;
  double first = 0, second = 0;
  // The ground comes from the start of the span leaving the manhole. An item with the end role
  // skips this even if it has a span after it, and is resolved through the span before it.
  if (item.spanAfter != nullptr && item.role != CBeltItem::ROLE_END) {
    first = item.spanAfter->GetSubAttributeDouble(m_spanKey1.c_str(), 0);
    second = item.spanAfter->GetSubAttributeDouble(m_spanKey2.c_str(), 0);
  } else if (const CSpan* below = item.spanBefore != nullptr ? SpanBelow(*item.spanBefore) : nullptr) {
    // The row's last manhole where the flow path goes on (on the next page, or into the route it
    // joins): the ground at the start of the span below, the value the next row starts with.
    first = below->GetSubAttributeDouble(m_spanKey1.c_str(), 0);
    second = below->GetSubAttributeDouble(m_spanKey2.c_str(), 0);
  } else {
    // The end of the flow path: the lower node of the span before it.
    const CNode* node = item.spanBefore != nullptr ? std::as_const(*m_store).GetNodeObjectOriginal(
                                                         static_cast<int32_t>(item.spanBefore->GetLowerNodeId()))
                                                   : nullptr;
    if (node == nullptr) return 0;
    first = node->GetSubAttributeDouble(m_nodeKey1.c_str(), 0);
    second = node->GetSubAttributeDouble(m_nodeKey2.c_str(), 0);
  }
  texts.push_back(m_value1.FormatDrawValue(first, true));
  // An empty string is added when the second line is off, so that texts and seconds keep the same
  // length and index.
  seconds.push_back(IsDoubleValue(*m_settings) ? m_value2.FormatDrawValue(second, true) : std::wstring());
  return 1;
}

int CBeltGL::MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) {
  if (!m_settings || item.record == nullptr) return 0;
  // A change point of the other ground gets no text but stays an item, so BeginPosition can still
  // offer it as a partner for this band's own points.
  if (!ShowsGlType(item.subkind)) {
    item.noText = true;
    return 1;
  }
  const double level = item.record->GetSubAttributeDouble(L"glelev", 0);
  texts.push_back(m_value1.FormatDrawValue(level, true));
  // The other ground of a one-kind point is filled in when the position is drawn.
  seconds.push_back(IsDoubleValue(*m_settings) && item.subkind == 2 ? m_value2.FormatDrawValue(level, true)
                                                                    : std::wstring());
  return 1;
}

int CBeltGL::MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) {
  if (m_store == nullptr || !m_settings || item.span == nullptr) return 0;
  CSpanCale cale;
  if (cale.SpanCaleInit(m_store, nullptr, static_cast<int32_t>(item.span->GetObjectId()), false, false,
                        SpanSetUpCache(m_routeCache)) == 0)
    return 0;
  double planned = 0, existing = 0;
  // Both grounds are read at the item's own position on the span, then ordered so that the band's
  // own ground comes first.
  cale.getSpanNewGlPt(item.value, 0, &planned, 1, 1e-5);
  cale.getSpanOldGlPt(item.value, 0, &existing, 1, 1e-5);
  const double first = IsPlanned() ? planned : existing, second = IsPlanned() ? existing : planned;
  texts.push_back(m_value1.FormatDrawValue(first, true));
  seconds.push_back(IsDoubleValue(*m_settings) ? m_value2.FormatDrawValue(second, true) : std::wstring());
  return 1;
}

// Returns 0 when something needed is missing, 2 when the position has manholes or change points
// but none that counts for this band, and 1 otherwise. The three x values are left as they are.
int CBeltGL::BeginPosition(double&, double&, double&, const Items& items) {
  if (m_store == nullptr || !m_settings) return 0;
  Items changes, intervals;
  bool anyNodeOrChange = false, counts = false;
  for (CBeltItem* item : items) {
    if (item->kind == CBeltItem::KIND_NODE) {
      anyNodeOrChange = true;
      // A code-zero manhole without a row line does not count; one with a row line does, though
      // MakeNodeTexts gives it no text.
      counts = counts || !(item->codeZero && !item->rowLine);
    } else if (item->kind == CBeltItem::KIND_GLCHANGE) {
      anyNodeOrChange = true;
      // Every change point is gathered here, also those of the ground this band does not show,
      // because the pairing below needs both kinds.
      changes.push_back(item);
      counts = counts || ShowsGlType(item->subkind);
    } else if (item->kind == CBeltItem::KIND_KUKAN) {
      intervals.push_back(item);
    }
  }
  if (anyNodeOrChange) {
    // A manhole or change point stands for the position: the interval boundaries there say nothing.
    for (CBeltItem* item : intervals) item->texts.clear(), item->seconds.clear();
    // This check comes after the interval texts have been cleared, so they are gone even when the
    // position does not count.
    if (!counts) return 2;
  } else if (intervals.size() > 1 && m_outputIndex >= 0 &&
             static_cast<size_t>(m_outputIndex) < m_positions.size()) {
    // Boundaries of several interval texts at one x: one value.
    Items& own = m_positions[static_cast<size_t>(m_outputIndex)]->items;
    CBeltItem* first = intervals.front();
    own.assign(1, first);
  }
  if (!IsDoubleValue(*m_settings)) return 1;
  // Holds the last other-ground text found at this x. A later point without a partner reuses it,
  // so the store is asked for a level only while nothing has been found yet.
  std::wstring running;
  std::vector<size_t> used;
  for (size_t i = 0; i < changes.size(); ++i) {
    CBeltItem* change = changes[i];
    CBeltItem* partner = nullptr;
    FindGlChangePair(changes, i, partner, used);
    if (partner != nullptr && partner->record != nullptr) {
      running = m_value2.FormatDrawValue(partner->record->GetSubAttributeDouble(L"glelev", 0), true);
      // A point paired with itself already has its second text and keeps it, but its level still
      // goes into the running text.
      if (partner != change) change->seconds.assign(1, running);
      continue;
    }
    if (running.empty()) {
      if (change->span == nullptr) return 0;
      // The other ground at the point: existing under a planned point, planned under an existing one.
      const int32_t other = change->subkind == 0 ? 1 : 0;
      running = m_value2.FormatDrawValue(
          m_store->get_PosGl(static_cast<int32_t>(change->span->GetObjectId()), other, change->value, 2), true);
    }
    // Replaces the empty string that MakeGlChangeTexts left, so there is still one second text for
    // the point.
    change->seconds.assign(1, running);
  }
  return 1;
}

// ---- drop and step

bool CBeltDrop::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  BeltNodeBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_centreTexts = true;
  m_keepEmptyValues = true;
  m_mergeEqualValues = false;
  m_textsAtRowEnd = false;
  m_dimension = true;
  // The dimension placement is 0 when "dbddtdir" is 1, and 1 for any other value.
  m_dimensionPlacement = m_settings->dbddtdir != 1 ? 1 : 0;
  m_routeNumBand = false;
  return true;
}

int CBeltDrop::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  // The last manhole opens no stretch, so it succeeds without a text.
  if (item.noText || item.role == CBeltItem::ROLE_END) return 1;
  if (m_store == nullptr || !m_settings) return 0;
  if (item.spanAfter == nullptr) return 1;
  const double upper = item.spanAfter->GetSubAttributeDouble(L"uppercentinv", 0);
  // This is the result for a stretch of one span; the loop below replaces it when the next shown
  // manhole is reached by another span.
  double lower = item.spanAfter->GetSubAttributeDouble(L"lowercentinv", 0);
  Items next;
  if (GetNextPositionItems(item.x, next) == 1) {
    // The stretch ends at the next shown manhole: the fall runs to the lower end of the span
    // that reaches it.
    for (CBeltItem* other : next) {
      if (other->kind != CBeltItem::KIND_NODE || other->noText || other->spanBefore == nullptr ||
          other->spanBefore == item.spanAfter)
        continue;
      // With a first span starting at 10.00 and ending at 9.80, and the span reaching the next
      // shown manhole ending at 9.55, the fall is 0.45 rather than 0.20. The item's end moves
      // along so that the text belongs to the whole stretch.
      lower = other->spanBefore->GetSubAttributeDouble(L"lowercentinv", 0);
      item.SetEnd(other->x, true);
    }
  }
  // A rise is written as it is: negative.
  texts.push_back(m_value1.FormatDrawValue(upper - lower, true));
  return 1;
}

bool CBeltStep::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  BeltNodeBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_centreTexts = false;
  m_keepEmptyValues = true;
  m_mergeEqualValues = false;
  m_textsAtRowEnd = true;
  m_dimension = false;
  m_routeNumBand = false;
  return true;
}

int CBeltStep::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (item.noText) return 1;
  if (m_store == nullptr || !m_settings) return 0;
  // An id of 0 tells getUpperStep that the row has no span before this manhole.
  const int32_t before = item.spanBefore != nullptr ? static_cast<int32_t>(item.spanBefore->GetObjectId()) : 0;
  double value = 0;
  if (item.spanAfter != nullptr) {
    const int32_t after = static_cast<int32_t>(item.spanAfter->GetObjectId());
    int32_t mode = m_settings->dbdflg1;
    // The row's first span has no span before it in the row: the smallest inflow step.
    if (mode == 2 && after == m_firstSpan) mode = 1;
    CSpanCale cale;
    // If the set-up fails, the value stays 0 and is still written.
    if (cale.SpanCaleInit(m_store, nullptr, after, false, false, SpanSetUpCache(m_routeCache)) != 0) value = cale.getUpperStep(mode, before);
  }
  // A manhole with no span after it also gets the text for 0, unlike in the drop band, where such
  // a manhole stays empty.
  texts.push_back(m_value1.FormatDrawValue(value, true));
  return 1;
}

namespace {

// One factory serves both ground-level bands; the type passed in decides which ground the object
// shows first.
std::unique_ptr<CBelt> MakeBeltGL(int type, CObjectManager* store, CProfileDrawPage* page,
                                  const CDrawformdat* format, const CDrawbeltdat* band) {
  return std::make_unique<CBeltGL>(store, page, format, band, type);
}

// These are namespace-scope objects, so registration happens in their constructors during static
// initialisation and needs no explicit call.
const dw::drawing::CBeltRegistration kBeltPlannedGLRegistration(10, &MakeBeltGL);
const dw::drawing::CBeltRegistration kBeltExistingGLRegistration(11, &MakeBeltGL);
const dw::drawing::CBeltRegistration kBeltDropRegistration(21, &MakeBeltObject<CBeltDrop>);
const dw::drawing::CBeltRegistration kBeltStepRegistration(22, &MakeBeltObject<CBeltStep>);

}  // namespace
