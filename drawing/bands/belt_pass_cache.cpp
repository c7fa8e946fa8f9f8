#include "drawing/bands/belt_pass_cache.h"

#include <algorithm>
#include <cfloat>
#include <iterator>
#include <span>

#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "records/kinds/record_classes.h"
#include "keeper/store/object_manager.h"

bool CBeltPassCache::GlChanges(const CSpan* span, std::vector<CGlChange*>& points) {
  auto [at, added] = m_glChanges.try_emplace(span);
  if (added) {
    const int32_t id = span != nullptr ? static_cast<int32_t>(span->GetObjectId()) : 0;
    if (span != nullptr && m_store->GetSpanObjectOriginal(id) == span) {
      // A stored span: its route's points are placed once, for every span of the route.
      const auto routeId = static_cast<int32_t>(span->GetRouteId());
      auto [route, listed] = m_routeGlChanges.try_emplace(routeId);
      if (listed) {
        // The points with their spans as the store places them, then span by span (a span's own
        // points in the order placed, as the store's table by span holds them), each span's run
        // sorted as the store sorts a span's points: no table of one list per span on the way.
        // The points are gathered into the route's own list with their spans beside them, and
        // moved only when the spans do not come in ascending order already (a route whose span
        // ids rise downstream, as they are made): a list of (span, point) pairs and a copy of
        // its points were 3 MB at once over a long web's 130,000 points.
        RoutePoints& placed = route->second;
        std::vector<int32_t> spanOf;
        const auto place = [&placed, &spanOf](int32_t spanId, CGlChange* point) {
          spanOf.push_back(spanId);
          placed.points.push_back(point);
        };
        if (m_sharedRoutes) {
          // The run's route cache lists the route's points already.
          const std::span<const int32_t> points =
              m_sharedRoutes->Ids(*m_store, dw::solver::CRouteCache::Related::kGlChangeOfRoute, routeId);
          spanOf.reserve(points.size());
          placed.points.reserve(points.size());
          m_store->PlaceGlChangesOfRoute(routeId, -1, &points, place);
        } else {
          m_store->PlaceGlChangesOfRoute(routeId, -1, nullptr, place);
        }
        if (!std::is_sorted(spanOf.begin(), spanOf.end())) {
          std::vector<uint32_t> order(spanOf.size());
          for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
          std::stable_sort(order.begin(), order.end(), [&spanOf](uint32_t a, uint32_t b) { return spanOf[a] < spanOf[b]; });
          std::vector<int32_t> spans(order.size());
          std::vector<CGlChange*> points(order.size());
          for (std::size_t i = 0; i < order.size(); ++i) spans[i] = spanOf[order[i]], points[i] = placed.points[order[i]];
          spanOf.swap(spans);
          placed.points.swap(points);
        }
        placed.points.shrink_to_fit();
        for (std::size_t i = 0; i < spanOf.size();) {
          const int32_t spanId = spanOf[i];
          const std::size_t first = i;
          while (i < spanOf.size() && spanOf[i] == spanId) ++i;
          placed.runs.push_back({spanId, static_cast<uint32_t>(first), static_cast<uint32_t>(i - first)});
          m_store->SortGLChange(placed.points.data() + first, i - first);
        }
        placed.runs.shrink_to_fit();
      }
      const RoutePoints& placed = route->second;
      const auto run = std::lower_bound(placed.runs.begin(), placed.runs.end(), id,
                                        [](const RoutePoints::Run& r, int32_t span) { return r.span < span; });
      if (run != placed.runs.end() && run->span == id) {
        const auto first = placed.points.begin() + run->first;
        at->second.second.assign(first, first + run->count);
      }
      at->second.first = !at->second.second.empty();
    } else {
      // A copy (or none) is placed on its own, by what it holds.
      at->second.first = m_store->GetAllGlChangeObjectArrayFromSpan(span, at->second.second, nullptr, true, -1);
    }
  }
  points = at->second.second;
  return at->second.first;
}

namespace {

std::wstring CacheTrimmedNumber(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

}  // namespace

bool CBeltPassCache::SpanIntervalRecords(int32_t spanId, std::vector<const CDrawbelttx*>& records) {
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  if (route == nullptr) return false;
  const int32_t web = static_cast<int32_t>(route->GetWebId());
  auto [bySpan, listed] = m_webIntervals.try_emplace(web);
  auto& row = bySpan->second;
  if (listed) {
    dw::IdList all;
    m_store->GetDrawbelttxIdList(web, all);
    row.Reserve(all.size());
    for (int32_t id : all) {
      const CDrawbelttx* record = m_store->GetDrawbelttxObjectOriginal(id);
      if (record == nullptr) continue;
      const int mode = record->GetSubAttributeInt(L"dbtmode", 0);
      if (mode != 1 && mode != 11) row.Add(record->GetSubAttributeInt(L"dbtspanid", 0), record);
    }
    row.Seal();
  }
  const auto [first, last] = row.Of(spanId);
  for (auto at = first; at != last; ++at) records.push_back(at->second);
  return true;
}

// As CProfileDrawPage::get_kukandat, from the web's records listed once by span.
int CBeltPassCache::Intervals(int32_t spanId, const std::vector<std::wstring>& groups, dw::IdList& ids) {
  auto [at, added] = m_intervals.try_emplace({spanId, groups});
  if (added) {
    std::vector<const CDrawbelttx*> records;
    if (!SpanIntervalRecords(spanId, records)) {
      at->second.first = -1;
    } else {
      std::vector<std::wstring> numbers;
      for (const std::wstring& group : groups) numbers.push_back(CacheTrimmedNumber(group));
      std::vector<const CDrawbelttx*> kept;
      for (const CDrawbelttx* record : records)
        if (std::find(numbers.begin(), numbers.end(), CacheTrimmedNumber(record->GetSubAttribute(L"dbttxnum"))) !=
            numbers.end())
          kept.push_back(record);
      std::stable_sort(kept.begin(), kept.end(), [](const CDrawbelttx* a, const CDrawbelttx* b) {
        return dw::drawing::compare_kukan_stdist(a, b) < 0;
      });
      for (const CDrawbelttx* record : kept) at->second.second.push_back(static_cast<int32_t>(record->GetObjectId()));
      at->second.first = static_cast<int>(at->second.second.size());
    }
  }
  ids.insert(ids.end(), at->second.second.begin(), at->second.second.end());
  return at->second.first;
}

bool CBeltPassCache::FlowEndNode(int32_t webId, int32_t& node) {
  auto [at, added] = m_flowEnds.try_emplace(webId);
  if (added) at->second.first = m_store != nullptr && m_store->GetFlowEndNodeId(webId, at->second.second);
  node = at->second.first ? at->second.second : 0;
  return at->second.first;
}

const dw::IdList* CBeltPassCache::MostUpperNodes(int32_t webId) {
  auto [at, added] = m_mostUpperNodes.try_emplace(webId);
  if (added) at->second.first = m_store != nullptr && m_store->GetMostUpperNode(webId, at->second.second);
  return at->second.first ? &at->second.second : nullptr;
}

bool CBeltPassCache::ManholeType(int32_t nodeId, int* type) {
  auto [at, added] = m_manholeTypes.try_emplace(nodeId);
  if (added) at->second.first = CProfileDrawPage::GetMholeType(m_store, nodeId, &at->second.second);
  if (at->second.first) *type = at->second.second;
  return at->second.first;
}

size_t CBeltPassCache::SpansHeld() const {
  return std::max({m_glChanges.size(), m_intervals.size(), m_manholeTypes.size(),
                   m_spanStates ? m_spanStates->Held() : size_t{0}});
}

int32_t CBeltPassCache::SpanAbove(const CSpan& span) {
  if (m_store == nullptr) return 0;
  const int32_t route = static_cast<int32_t>(span.GetRouteId());
  auto found = m_routeSpansByLowerNode.find(route);
  if (found == m_routeSpansByLowerNode.end()) {
    dw::CKeyRows<int32_t, int32_t> byLower;
    dw::IdList ids;
    if (m_store->GetSpanIdList(route, ids)) {
      byLower.Reserve(ids.size());
      for (int32_t id : ids)
        if (const CSpan* listed = m_store->GetSpanObjectOriginal(id))
          byLower.Add(static_cast<int32_t>(listed->GetLowerNodeId()), id);
    }
    byLower.Seal();
    found = m_routeSpansByLowerNode.emplace(route, std::move(byLower)).first;
  }
  // The last of the node's entries: the span listed last of those ending there.
  const auto [first, last] = found->second.Of(static_cast<int32_t>(span.GetUpperNodeId()));
  return first != last ? std::prev(last)->second : 0;
}

void CBeltPassCache::ForgetSpansBeyond(size_t spans) {
  if (SpansHeld() <= spans) return;
  m_glChanges.clear();
  m_intervals.clear();
  m_manholeTypes.clear();
  if (m_spanStates) m_spanStates->ForgetStates();
}
