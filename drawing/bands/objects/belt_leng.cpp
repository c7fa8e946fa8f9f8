// The distance band base and the added-distance band.
#include "drawing/bands/objects/belt_leng.h"

#include <cmath>

#include "drawing/bands/belt_registry.h"
#include "drawing/entities/layout_dat.h"
#include "records/kinds/record_classes.h"
#include "solver/span/route_cache.h"

namespace {

bool LengIsSet(double v) { return v != kBeltUnsetLow && v != kBeltUnsetHigh; }

}  // namespace

CBeltLengBase::CBeltLengBase(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                             const CDrawbeltdat* band)
    : CBelt(store, page, format, band) {}

CBeltLengBase::~CBeltLengBase() = default;

dw::solver::CRouteCache* CBeltLengBase::RouteCache() {
  if (!m_routeCache) m_routeCache = std::make_unique<dw::solver::CRouteCache>();
  return SpanSetUpCache(*m_routeCache);
}

bool CBeltLengBase::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  m_mergeEqualValues = false;
  m_routeNumBand = false;
  if (m_settings->dbddtdir == 0) {
    m_dimensionPlacement = 1;
    m_dimension = true;
    m_centreTexts = true;
    m_textsAtRowEnd = false;
  } else {
    m_dimension = false;
    m_centreTexts = false;
    m_textsAtRowEnd = true;
  }
  return true;
}

bool CBeltLengBase::SetLayout(double y, const CProfileLayoutDat& row) {
  if (!CBelt::SetLayout(y, row) || !m_settings) return false;
  m_rowStartX = m_reversed ? row.GetEndPosition() : row.GetStPosition();
  m_rowEndX = m_reversed ? row.GetStPosition() : row.GetEndPosition();
  m_rowLength = ToMetres(m_rowEndX - m_rowStartX);
  return true;
}

double CBeltLengBase::ToMetres(double dx) const {
  return std::fabs(dx) * (m_settings ? m_settings->dfdxacale : 1.0) / 1000.0;
}

bool CBeltLengBase::IsFromEnd() const {
  switch (m_measuringMode) {
    case 1: return true;
    case 2: return m_reversed == 0;
    case 3: return m_reversed != 0;
    default: return false;
  }
}

bool CBeltLengBase::CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next,
                                    int32_t nodeId, int role, Items& items) {
  // Lengths run between all nodes: intermediate manholes are collected even when the band does
  // not show them, and then carry neither text nor row line.
  Items made;
  bool shown = false;
  if (!CollectEveryNodeItem(x, before, after, next, nodeId, role, made, shown)) return false;
  for (CBeltItem* item : made) {
    if (!shown && item->role == CBeltItem::ROLE_INSIDE && item->subkind == 1) item->noText = true, item->rowLine = false;
    items.push_back(item);
  }
  return true;
}

bool CBeltLengBase::ArrangePositions(Positions& positions, Positions&, Positions&, Positions&) {
  BeltOneTextPerPosition(positions);
  return true;
}

int CBeltLengBase::MakePositionTexts(double xBefore, double x, double xAfter, const Items& items) {
  m_textXBefore = xBefore, m_textX = x, m_textXAfter = xAfter, m_textItems = &items;
  const int made = CBelt::MakePositionTexts(xBefore, x, xAfter, items);
  m_textItems = nullptr;
  return made;
}

int CBeltLengBase::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                 std::vector<std::wstring>& seconds) {
  if (m_textItems == nullptr) return 2;
  return MakeLengthText(m_textXBefore, m_textX, m_textXAfter, *m_textItems, CBeltItem::KIND_NODE, item, texts,
                        seconds);
}

int CBeltKukanBase::MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                      std::vector<std::wstring>& seconds) {
  if (m_textItems == nullptr) return 2;
  return MakeLengthText(m_textXBefore, m_textX, m_textXAfter, *m_textItems, CBeltItem::KIND_GLCHANGE, item, texts,
                        seconds);
}

int CBeltKukanBase::MakeKukanTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                   std::vector<std::wstring>& seconds) {
  if (m_textItems == nullptr) return 2;
  return MakeLengthText(m_textXBefore, m_textX, m_textXAfter, *m_textItems, CBeltItem::KIND_KUKAN, item, texts,
                        seconds);
}

int CBeltLengBase::MakeLengthText(double xBefore, double x, double xAfter, const Items& items, int32_t kind,
                                  CBeltItem& item, std::vector<std::wstring>& texts,
                                  std::vector<std::wstring>& seconds) {
  if (item.noText) return 2;
  const int fromEnd = IsFromEnd() ? 1 : 0;
  CBeltItem* next = nullptr;
  double value = kBeltUnsetLow, second = kBeltUnsetLow;
  bool ok = false;
  if (kind == CBeltItem::KIND_NODE)
    ok = CalcNodeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second);
  else if (kind == CBeltItem::KIND_GLCHANGE)
    ok = CalcGlChangeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second);
  else
    ok = CalcKukanLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second);
  if (ok && LengIsSet(value)) FormatLength(item, next, value, second, texts, seconds);
  return 1;
}

bool CBeltLengBase::CalcLengthAt(double xBefore, double x, double xAfter, CBeltItem& item, CBeltItem*& next,
                                 double& value, double& second, bool withSpans) {
  value = second = kBeltUnsetLow;
  next = nullptr;
  Items nextItems;
  std::vector<CBeltItemPosition*> skipped;
  GetNextPositionItems(x, nextItems, skipped);
  std::vector<const CSpan*> spans;
  if (withSpans) {
    if (item.span != nullptr) spans.push_back(item.span);
    for (const CBeltItemPosition* position : skipped)
      for (const CBeltItem* other : position->items)
        if (other->kind == CBeltItem::KIND_NODE) {
          if (other->span != nullptr) spans.push_back(other->span);
          break;
        }
  }
  if (!CalcLength(xBefore, x, xAfter, item, nextItems, spans, value, second)) return false;
  if (!nextItems.empty()) next = nextItems.front();
  if (LengIsSet(xAfter)) item.SetEnd(xAfter, m_centreTexts);
  return true;
}

bool CBeltLengBase::CalcNodeLength(double xBefore, double x, double xAfter, int, const Items&, CBeltItem& item,
                                   CBeltItem*& next, double& value, double& second) {
  return CalcLengthAt(xBefore, x, xAfter, item, next, value, second, true);
}

bool CBeltLengBase::CalcGlChangeLength(double xBefore, double x, double xAfter, int, const Items&, CBeltItem& item,
                                       CBeltItem*& next, double& value, double& second) {
  return CalcLengthAt(xBefore, x, xAfter, item, next, value, second, false);
}

bool CBeltLengBase::CalcKukanLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                    CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  return CBeltLengBase::CalcGlChangeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second);
}

bool CBeltLengBase::CalcLength(double, double, double, const CBeltItem&, const Items&,
                               const std::vector<const CSpan*>&, double& value, double& second) {
  value = second = 0;
  return true;
}

bool CBeltLengBase::IsOriginItem(const CBeltItem& item) const {
  return item.role == (IsFromEnd() ? CBeltItem::ROLE_END : CBeltItem::ROLE_START);
}

bool CBeltLengBase::FormatLength(CBeltItem& item, CBeltItem* next, double value, double second,
                                 std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) {
  if (!m_settings) return false;
  const bool two = IsDoubleValue(*m_settings);
  if (m_settings->dbddtdir != 0) {
    if (IsOriginItem(item)) {
      texts = {m_value1.FormatDrawValue(0, true)};
      if (two) seconds = {m_value2.FormatDrawValue(0, true)};
    }
    CBeltItem* target = IsFromEnd() ? &item : next;
    if (target != nullptr) {
      target->texts = {m_value1.FormatDrawValue(value, true)};
      if (two) target->seconds = {m_value2.FormatDrawValue(second, true)};
      target->CalcTextWidth(m_page, m_settings.get(), two);
    }
  } else {
    texts = {m_value1.FormatDrawValue(value, true)};
  }
  return true;
}

// ---- added distance

bool CBeltAddLen::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBeltLengBase::Load(rows) || !m_settings) return false;
  m_ordinaryNodes = true;
  m_drawMask = kNodes;
  if (m_settings->GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  if (m_settings->KdVLineFlg.DrawFlg) m_drawMask |= kKukan;
  m_groupMask = kAllKinds;
  m_measuringMode = m_settings->dbdflg1;
  return true;
}

bool CBeltAddLen::CalcNodeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                 CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  if (!CBeltLengBase::CalcNodeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second)) return false;
  next = &item;
  return true;
}

bool CBeltAddLen::CalcGlChangeLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                     CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  if (!CBeltLengBase::CalcGlChangeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second))
    return false;
  next = &item;
  return true;
}

bool CBeltAddLen::CalcKukanLength(double xBefore, double x, double xAfter, int fromEnd, const Items& items,
                                  CBeltItem& item, CBeltItem*& next, double& value, double& second) {
  return CalcGlChangeLength(xBefore, x, xAfter, fromEnd, items, item, next, value, second);
}

bool CBeltAddLen::CalcLength(double, double, double, const CBeltItem& item, const Items& nextItems,
                             const std::vector<const CSpan*>&, double& value, double& second) {
  value = second = kBeltUnsetLow;
  if (!m_settings) return false;
  double at = kBeltUnsetLow, reference = m_rowStartX;
  if (IsFromEnd()) {
    at = item.x, reference = m_rowEndX;
  } else if (m_settings->dbddtdir != 0) {
    at = item.x;
  } else if (!nextItems.empty()) {
    at = nextItems.front()->x;
  }
  if (!LengIsSet(at)) return false;
  value = ToMetres(at - reference);
  return true;
}

bool CBeltAddLen::FormatLength(CBeltItem& item, CBeltItem*, double value, double, std::vector<std::wstring>& texts,
                               std::vector<std::wstring>&) {
  if (!m_settings) return false;
  const double carried = m_currentRow != nullptr ? m_currentRow->GetSubAttributeDouble(L"ploutaddleng", 0) : 0;
  if (m_settings->dbddtdir != 0) {
    // The origin shows the carried-over distance alone.
    if (IsOriginItem(item)) texts = {m_value1.FormatDrawValue(carried, true)};
    item.texts = {m_value1.FormatDrawValue(value + carried, true)};
    item.CalcTextWidth(m_page, m_settings.get(), false);
  } else {
    texts = {m_value1.FormatDrawValue(value + carried, true)};
  }
  return true;
}

namespace {

std::unique_ptr<CBelt> MakeBeltAddLen(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                      const CDrawbeltdat* band) {
  return std::make_unique<CBeltAddLen>(store, page, format, band);
}

const dw::drawing::CBeltRegistration kBeltAddLenRegistration(8, &MakeBeltAddLen);

}  // namespace

const CBeltItem* CBeltKukanBase::DrawRunHead(double x, const Items& items, EntArray& out) {
  const CBeltItem* firstGl = nullptr;
  const CBeltItem* firstNode = nullptr;
  for (const CBeltItem* item : items) {
    if (item->kind == CBeltItem::KIND_GLCHANGE && firstGl == nullptr) firstGl = item;
    if (item->kind == CBeltItem::KIND_NODE && firstNode == nullptr) firstNode = item;
  }
  if (m_settings->GcVLineFlg.BeltFlg.InteritemLineFlg && firstGl != nullptr) {
    const uint8_t kinds = firstGl->subkind == 0 ? kGlPlanned : firstGl->subkind == 1 ? kGlExisting : kGlChanges;
    DrawGlChangeVLine(1, x, false, kinds, firstGl->rowLine, firstGl->gapLine, out);
  }
  return firstNode;
}
