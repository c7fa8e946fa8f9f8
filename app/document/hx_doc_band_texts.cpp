// Band texts of spans: the range data a longitudinal section prints over intervals of a span,
// one "drawbelttx" record per text, grouped by name within a web. The operations keep a web's
// texts consistent with its spans: every span carries a text of a prepared group, the group is
// numbered along the web, and no text reaches beyond its span. A whole-web operation reads the
// web's texts once into an index by span, so that its cost follows the number of texts, not
// texts times spans.
#include <unordered_map>
#include <vector>

#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr int32_t kBandRealDigits = 13;

// The texts of one group of a web by span, each list in the order GetDrawbelttxIdList gives:
// ascending start distance, a later stored text before an earlier one of equal start.
class CBandTextIndex {
 public:
  CBandTextIndex(CObjectManager& store, int32_t webId, const std::wstring& group) {
    IdList ids;
    if (!store.GetDrawbelttxIdList(webId, ids)) return;
    for (const int32_t id : ids) {
      CDrawbelttx* text = store.GetDrawbelttxObjectOriginal(id);
      if (text == nullptr || text->GetSubAttribute(L"dbtgrname") != group) continue;
      if (!m_anyText) {
        m_itemNumber = text->GetSubAttributeInt(L"dbttxnum", 0);
        m_anyText = true;
      }
      std::vector<CDrawbelttx*>& onSpan = m_bySpan[text->GetSubAttributeInt(L"dbtspanid", 0)];
      const double start = text->GetSubAttributeDouble(L"dbtstdist", 0);
      auto at = onSpan.begin();
      while (at != onSpan.end() && (*at)->GetSubAttributeDouble(L"dbtstdist", 0) < start) ++at;
      onSpan.insert(at, text);
    }
  }
  const std::vector<CDrawbelttx*>* OnSpan(int32_t spanId) const {
    const auto it = m_bySpan.find(spanId);
    return it != m_bySpan.end() ? &it->second : nullptr;
  }
  int32_t ItemNumber() const { return m_itemNumber; }

 private:
  std::unordered_map<int32_t, std::vector<CDrawbelttx*>> m_bySpan;
  int32_t m_itemNumber = 0;
  bool m_anyText = false;
};

}  // namespace

bool CDocLayouts::HasDrawbelttx(const CSpan& span, const std::wstring& group) const {
  IdList ids;
  return GetDrawbelttxIdList(span, group, ids) > 0;
}

int32_t CDocLayouts::GetDrawbelttxIdList(const CSpan& span, const std::wstring& group, IdList& ids) const {
  ids.clear();
  const int32_t webId = m_pObjectManager != nullptr ? m_pObjectManager->GetWebIdFromSpan(&span) : 0;
  if (webId == 0) return -1;
  const CBandTextIndex index(*m_pObjectManager, webId, group);
  if (const std::vector<CDrawbelttx*>* texts = index.OnSpan(static_cast<int32_t>(span.GetObjectId())))
    for (const CDrawbelttx* text : *texts) ids.push_back(static_cast<int32_t>(text->GetObjectId()));
  return static_cast<int32_t>(ids.size());
}

bool CDocLayouts::CreateDefaultDrawbelttx(const CSpan& span, int32_t order, const std::wstring& group, int32_t itemNumber) {
  const int32_t webId = m_pObjectManager != nullptr ? m_pObjectManager->GetWebIdFromSpan(&span) : 0;
  if (webId == 0) return false;
  KeyValueArray values(10);
  values[0].SetInt(L"order", order);
  values[1].SetInt(L"dbtspanid", static_cast<int32_t>(span.GetObjectId()));
  values[2].SetInt(L"dbttype", 0);
  values[3] = CKeyValue(L"dbtgrname", group);
  values[4].SetInt(L"dbttxnum", itemNumber);
  values[5].SetDbl(L"dbtstdist", 0.0, kBandRealDigits);
  values[6] = CKeyValue(L"dbtenddist", span.GetSubAttribute(L"splength"));  // the length text as stored
  values[7].SetInt(L"dbtmode", 1);
  values[8] = CKeyValue(L"dbttext", L"");
  values[9].SetDbl(L"dbtdist", 0.0, kBandRealDigits);
  return m_pObjectManager->CreateDrawbelttx(webId, values) != nullptr;
}

bool CDocLayouts::PrepareDrawbelttxGroup(int32_t webId, const std::wstring& group) {
  if (m_pObjectManager == nullptr) return false;
  IdList routes;
  if (!m_pObjectManager->GetRouteIdList(webId, routes) || routes.empty()) return true;
  m_pObjectManager->SortOrderRoute(routes, 0, -1);
  const CBandTextIndex index(*m_pObjectManager, webId, group);
  int32_t counter = 1;
  for (const int32_t routeId : routes) {
    IdList spans;
    if (!m_doc.Network().GetSortSpanIdList(routeId, spans)) continue;
    for (const int32_t spanId : spans) {
      const std::vector<CDrawbelttx*>* texts = index.OnSpan(spanId);
      if (texts != nullptr && !texts->empty()) {
        for (CDrawbelttx* text : *texts) text->WriteSubAttribute(L"order", FormatW(L"%d", counter++));
        continue;
      }
      const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
      if (span == nullptr || !CreateDefaultDrawbelttx(*span, counter, group, index.ItemNumber())) return false;
      ++counter;
    }
  }
  return true;
}

bool CDocLayouts::ClampDrawbelttxToSpans(int32_t webId) {
  if (m_pObjectManager == nullptr) return false;
  IdList ids;
  if (!m_pObjectManager->GetDrawbelttxIdList(webId, ids)) return true;
  for (const int32_t id : ids) {
    CDrawbelttx* text = m_pObjectManager->GetDrawbelttxObjectOriginal(id);
    if (text == nullptr) continue;
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(text->GetSubAttributeInt(L"dbtspanid", 0));
    if (span == nullptr) {
      if (!m_pObjectManager->DeleteDrawbelttxObject(id)) return false;
      continue;
    }
    const double length = span->GetSubAttributeDouble(L"splength", 0);
    for (const wchar_t* key : {L"dbtstdist", L"dbtenddist"})
      if (text->GetSubAttributeDouble(key, 0) > length) text->WriteSubAttributeDouble(key, length, kBandRealDigits);
  }
  return true;
}

}  // namespace dw::doc
