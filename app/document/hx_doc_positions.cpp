// Objects that lie at a point of a route without being spans: crossings of an underground
// facility ("intpos", kind 20), house connections ("lateral", 21) and ground-level change points
// ("glchange", 18). Each is placed by a stored span id, by a span number counted from the
// upstream end, or (span number 0) by a distance along the route from either end.
//
// A position that does not fit is stored all the same and marked in the record's status word:
// bit 1 the span number names no span of the route (the object is put on the last span), bit 2
// the distance lies beyond its span, or beyond the route's end. The grids colour cells by them.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "entities/network/hx_points.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/record_references.h"

namespace dw::doc {

namespace {

constexpr double kTolerance = 1e-5;

struct PositionKeys {
  int32_t kind;
  const wchar_t* spanId;
  const wchar_t* spanNo;
  const wchar_t* distance;
  const wchar_t* direction;
  uint32_t hintBit;
};

constexpr PositionKeys kPositionKeys[] = {
    {18, L"glspanid", L"glspannum", L"glindist", L"gldistdir", kHintGlChange},
    {20, L"ipspanid", L"ipspannum", L"ipindist", L"ipdistdir", kHintIntPos},
    {21, L"laspanid", L"laspannum", L"laindist", L"ladistdir", kHintLateral},
};

const PositionKeys* KeysOf(int32_t kind) {
  for (const PositionKeys& keys : kPositionKeys)
    if (keys.kind == kind) return &keys;
  return nullptr;
}

// The n-th id (from 1) of a list that holds at least n.
int32_t NthPositionSpan(const IdList& spans, int32_t n) {
  auto it = spans.begin();
  for (int32_t i = 1; i < n; ++i) ++it;
  return *it;
}

void SetBit(CPipeObject* record, int32_t bit, bool on) {
  record->SetStatus(on ? (record->GetStatus() | bit) : (record->GetStatus() & ~bit));
}

double SpanLength(const CSpan* span) { return span->GetSubAttributeDouble(L"splength", 0.0); }

// The wrapper a view update of a positioned record carries.
std::unique_ptr<CHxObject> WrapPositioned(int32_t kind, CPipeObject* record) {
  switch (kind) {
    case 18: return std::make_unique<CHxGlChange>(static_cast<CGlChange*>(record));
    case 20: return std::make_unique<CHxIntPos>(static_cast<CIntPos*>(record));
    default: return std::make_unique<CHxLateral>(static_cast<CLateral*>(record));
  }
}

// The spans of a route in the order of a walk along it with their running lengths, for the
// span at a distance as FindSpanAtDistance finds it: the first span where the running length
// reaches the distance, else (not reached) the last span, else none. The lengths are summed in
// the walk's order, so the sums are those of the walk itself; while they never fall the span is
// found by bisection.
class RouteWalk {
 public:
  RouteWalk() = default;
  explicit RouteWalk(const std::vector<const CSpan*>& spans) {
    ids_.reserve(spans.size());
    sums_.reserve(spans.size());
    double sum = 0.0;
    for (const CSpan* span : spans) {
      sum += span != nullptr ? SpanLength(span) : 0.0;
      if (sums_.empty() ? std::isnan(sum) : !(sum >= sums_.back())) rising_ = false;
      ids_.push_back(span != nullptr ? static_cast<int32_t>(span->GetObjectId()) : 0);
      sums_.push_back(sum);
    }
  }

  bool Find(double distance, int32_t& spanId) const {
    size_t at = sums_.size();
    if (rising_ && !std::isnan(distance)) {
      at = static_cast<size_t>(std::lower_bound(sums_.begin(), sums_.end(), distance) - sums_.begin());
    } else {
      for (size_t i = 0; i < sums_.size(); ++i) {
        if (sums_[i] >= distance) {
          at = i;
          break;
        }
      }
    }
    if (at < sums_.size()) {
      spanId = ids_[at];
      return true;
    }
    spanId = ids_.empty() ? 0 : ids_.back();
    return false;
  }

 private:
  std::vector<int32_t> ids_;
  std::vector<double> sums_;
  bool rising_ = true;
};

}  // namespace

// The route kept for the position checks: its spans as GetSortSpanIdList gives them, and the
// walks FindSpanAtDistance makes over the store's spans of the route without a list given.
// Read at the first check that asks for them: a route without positioned records costs nothing.
struct CDocNetwork::KeptRoute {
  int32_t route = 0;
  bool read = false;
  std::vector<int32_t> sorted;
  RouteWalk down;  // from the upstream end
  RouteWalk up;    // direction 1: from the downstream end
};

void CDocNetwork::KeepRouteSpans(int32_t routeId) {
  m_keptRoute.reset();
  if (m_pObjectManager == nullptr) return;
  m_keptRoute = std::make_shared<KeptRoute>();
  m_keptRoute->route = routeId;
}

const CDocNetwork::KeptRoute* CDocNetwork::KeptRouteOf(int32_t routeId) {
  if (m_keptRoute == nullptr || m_keptRoute->route != routeId) return nullptr;
  KeptRoute& kept = *m_keptRoute;
  if (!kept.read) {
    IdList ids;
    GetSortSpanIdList(routeId, ids);
    kept.sorted.assign(ids.begin(), ids.end());
    RecordPtrList<const CSpan> spans;
    std::as_const(*m_pObjectManager).GetSpanObjectListFromRoute(static_cast<uint32_t>(routeId), false, spans, true);
    std::vector<const CSpan*> walk(spans.begin(), spans.end());
    kept.down = RouteWalk(walk);
    std::reverse(walk.begin(), walk.end());
    kept.up = RouteWalk(walk);
    kept.read = true;
  }
  return &kept;
}

// ---- resolution of a stored position ----

int32_t CDocNetwork::ResolveIntPosSpan(CIntPos* point, int32_t* routeId, int32_t* facilityId, int32_t* spanId) {
  if (point == nullptr || m_pObjectManager == nullptr) return 0;
  CObjectManager& store = *m_pObjectManager;
  const auto first = static_cast<int32_t>(point->GetObj1Id());
  const auto second = static_cast<int32_t>(point->GetObj2Id());
  int32_t route = 0;
  int32_t other = second;
  if (store.GetRouteObjectOriginal(first) != nullptr) {
    route = first;
  } else if (store.GetRouteObjectOriginal(second) != nullptr) {
    route = second;
    other = first;
  }
  if (routeId != nullptr) *routeId = route;
  if (facilityId != nullptr) *facilityId = store.GetIntersObjectOriginal(other) != nullptr ? other : 0;
  if (spanId == nullptr) return 0;

  const double distance = point->GetSubAttributeDouble(L"ipindist", 0.0);
  int32_t answer = point->GetSubAttributeInt(L"ipspanid", 0);
  if (answer == 0) {
    if (const CSpan* crossed = store.GetSpanObjectOriginal(other)) {
      answer = other;
      SetBit(point, kStatusBadDistance, distance > SpanLength(crossed));
    } else if (const int32_t number = point->GetSubAttributeInt(L"ipspannum", 0); number != 0) {
      IdList spans;
      GetSortSpanIdList(route, spans);
      if (!spans.empty()) {
        const bool outside = number < 1 || number > static_cast<int32_t>(spans.size());
        SetBit(point, kStatusBadSpanNo, outside);
        answer = outside ? spans.back() : NthPositionSpan(spans, number);
        if (const CSpan* span = store.GetSpanObjectOriginal(answer))
          SetBit(point, kStatusBadDistance, distance > SpanLength(span));
      }
    } else {
      const bool reached =
          FindSpanAtDistance(route, point->GetSubAttributeInt(L"ipdistdir", 0), &answer, nullptr, distance);
      SetBit(point, kStatusBadDistance, !reached);
    }
  }
  *spanId = answer;
  return answer;
}

namespace {

// House connections and change points: by the stored span id, by span number, or by distance.
template <class Record>
int32_t ResolvePointSpan(CHxDoc& doc, CObjectManager& store, Record* point, const PositionKeys& keys) {
  const auto route = static_cast<int32_t>(point->GetRouteId());
  const double distance = point->GetSubAttributeDouble(keys.distance, 0.0);
  int32_t answer = point->GetSubAttributeInt(keys.spanId, 0);
  if (store.GetSpanObjectOriginal(answer) == nullptr) {
    const int32_t number = point->GetSubAttributeInt(keys.spanNo, 0);
    if (number == 0) {
      const bool reached =
          doc.Network().FindSpanAtDistance(route, point->GetSubAttributeInt(keys.direction, 0), &answer, nullptr, distance);
      SetBit(point, CDocNetwork::kStatusBadDistance, !reached);
      return answer;
    }
    answer = doc.Network().GetSpanIdByNo(route, number);
    SetBit(point, CDocNetwork::kStatusBadSpanNo, answer == 0);
    if (answer == 0) {
      IdList spans;
      doc.Network().GetSortSpanIdList(route, spans);
      answer = spans.empty() ? 0 : spans.back();
    }
  }
  if (const CSpan* span = store.GetSpanObjectOriginal(answer))
    SetBit(point, CDocNetwork::kStatusBadDistance, distance > SpanLength(span));
  return answer;
}

}  // namespace

int32_t CDocNetwork::ResolveLateralSpan(CLateral* lateral) {
  if (lateral == nullptr || m_pObjectManager == nullptr) return 0;
  return ResolvePointSpan(m_doc, *m_pObjectManager, lateral, *KeysOf(21));
}

int32_t CDocNetwork::ResolveGlChangeSpan(CGlChange* point) {
  if (point == nullptr || m_pObjectManager == nullptr) return 0;
  return ResolvePointSpan(m_doc, *m_pObjectManager, point, *KeysOf(18));
}

// ---- the objects lying on a span ----

namespace {

struct SpanPlace {
  int32_t id = 0;
  int32_t route = 0;
  int32_t number = 0;  // "spno"
  double length = 0.0;
  int32_t routeSpans = 0;
};

bool ReadSpanPlace(CObjectManager& store, int32_t spanId, SpanPlace& place) {
  const CSpan* span = store.GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  place.id = spanId;
  place.route = static_cast<int32_t>(span->GetRouteId());
  place.number = span->GetSubAttributeInt(L"spno", 0);
  place.length = SpanLength(span);
  IdList spans;
  store.GetSpanIdList(place.route, spans);
  place.routeSpans = static_cast<int32_t>(spans.size());
  return true;
}

// Whether a house connection or change point of the span's route lies on the span; writes its
// status bits on the way. `boundBit2` also marks a point bound by span id with a span number
// (house connections always test it when bound by id).
template <class Record>
bool PointOnSpan(CHxDoc& doc, Record* point, const PositionKeys& keys, const SpanPlace& place,
                 const RecordPtrList<const CSpan>* routeSpans, bool lateral) {
  const double distance = point->GetSubAttributeDouble(keys.distance, 0.0);
  const int32_t number = point->GetSubAttributeInt(keys.spanNo, 0);
  if (const int32_t bound = point->GetSubAttributeInt(keys.spanId, 0); bound != 0) {
    if (bound != place.id) return false;
    if (lateral || number != 0) SetBit(point, CDocNetwork::kStatusBadDistance, number != 0 && distance > place.length);
    return true;
  }
  if (number != 0) {
    const bool outside = number < 1 || number > place.routeSpans;
    SetBit(point, CDocNetwork::kStatusBadSpanNo, outside);
    if ((outside ? place.routeSpans : number) != place.number) return false;
    SetBit(point, CDocNetwork::kStatusBadDistance, distance > place.length);
    return true;
  }
  int32_t found = 0;
  const bool reached =
      doc.Network().FindSpanAtDistance(place.route, point->GetSubAttributeInt(keys.direction, 0), &found, routeSpans, distance);
  SetBit(point, CDocNetwork::kStatusBadDistance, !reached);
  return found == place.id;
}

}  // namespace

bool CDocNetwork::GetSpanIntersList(int32_t spanId, std::vector<CInters*>& facilities, std::vector<CIntPos*>& points,
                                    const RecordPtrList<const CSpan>* routeSpans) {
  facilities.clear();
  points.clear();
  if (m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  RecordPtrList<CIntPos> all;
  SpanPlace place;
  if (!store.GetIntPosObjectListAll(all) || !ReadSpanPlace(store, spanId, place)) return false;
  for (CIntPos* point : all) {
    const auto first = static_cast<int32_t>(point->GetObj1Id());
    const auto second = static_cast<int32_t>(point->GetObj2Id());
    int32_t facility = 0;
    if (first == place.route) {
      if (store.GetIntersObjectOriginal(second) == nullptr) continue;
      facility = second;
    } else if (second == place.route) {
      facility = first;
    } else {
      continue;
    }
    if (facility == 0) continue;
    bool on = false;
    const int32_t number = point->GetSubAttributeInt(L"ipspannum", 0);
    if (const int32_t bound = point->GetSubAttributeInt(L"ipspanid", 0); bound != 0) {
      on = bound == place.id;
    } else if (number != 0) {
      on = (number >= 1 && number <= place.routeSpans ? number : place.routeSpans) == place.number;
    } else {
      int32_t found = 0;
      FindSpanAtDistance(place.route, point->GetSubAttributeInt(L"ipdistdir", 0), &found, routeSpans,
                         point->GetSubAttributeDouble(L"ipindist", 0.0));
      on = found == place.id;
    }
    if (!on) continue;
    points.push_back(point);
    facilities.push_back(store.GetIntersObjectOriginal(facility));
  }
  return !points.empty();
}

bool CDocNetwork::GetSpanLateralList(int32_t spanId, RecordPtrList<CLateral>& laterals,
                                     const RecordPtrList<const CSpan>* routeSpans) {
  laterals.clear();
  if (m_pObjectManager == nullptr) return false;
  SpanPlace place;
  if (m_pObjectManager->GetLateralDb().IsEmpty() || !ReadSpanPlace(*m_pObjectManager, spanId, place)) return false;
  // The route's house connections in store order, from the store's index by route.
  for (CLateral* lateral : m_pObjectManager->GetLateralDb().Referencing(dw::kOwner, place.route))
    if (PointOnSpan(m_doc, lateral, *KeysOf(21), place, routeSpans, true)) laterals.push_back(lateral);
  return !laterals.empty();
}

bool CDocNetwork::GetSpanGlChangeList(int32_t spanId, RecordPtrList<CGlChange>& points,
                                      const RecordPtrList<const CSpan>* routeSpans) {
  points.clear();
  if (m_pObjectManager == nullptr) return false;
  SpanPlace place;
  if (m_pObjectManager->GetGlChangeDb().IsEmpty() || !ReadSpanPlace(*m_pObjectManager, spanId, place)) return false;
  for (CGlChange* point : m_pObjectManager->GetGlChangeDb().Referencing(dw::kOwner, place.route))
    if (PointOnSpan(m_doc, point, *KeysOf(18), place, routeSpans, false)) points.push_back(point);
  return !points.empty();
}

// ---- the objects lying on each span of a route, in one pass ----

// A record's placing read once. The bits the per-span list writes fall in two: those it writes
// whichever span it is asked for (the span number's fit, a distance's reach), and those it
// writes for the span the record lies on (the distance's fit in that span).
struct CRoutePointsBySpan::State {
  struct Entry {
    CPipeObject* record = nullptr;
    int32_t bound = 0;   // the stored span id
    int32_t number = 0;  // the span number
    double distance = 0.0;
    bool outside = false;  // the number names no span of the route
    bool reached = false;  // placed by distance: the route reaches that far
    int32_t lastCall = 0;  // the PointsOn call that last gave it
  };
  const PositionKeys* keys = nullptr;
  bool lateral = false;
  bool active = false;
  std::vector<Entry> entries;
  // Entries (indexes, in the store's order) by the span id they lie on and by span number.
  std::unordered_map<int32_t, std::vector<size_t>> bySpanId;
  std::unordered_map<int32_t, std::vector<size_t>> byNumber;
  int32_t calls = 0;

  void WriteAnySpan(Entry& entry) const {
    if (entry.bound != 0) return;
    if (entry.number != 0)
      SetBit(entry.record, CDocNetwork::kStatusBadSpanNo, entry.outside);
    else
      SetBit(entry.record, CDocNetwork::kStatusBadDistance, !entry.reached);
  }
  void WriteOwnSpan(Entry& entry, double length) const {
    if (entry.bound != 0) {
      if (lateral || entry.number != 0)
        SetBit(entry.record, CDocNetwork::kStatusBadDistance, entry.number != 0 && entry.distance > length);
    } else if (entry.number != 0) {
      SetBit(entry.record, CDocNetwork::kStatusBadDistance, entry.distance > length);
    }
  }
};

CRoutePointsBySpan::CRoutePointsBySpan(CObjectManager& store, int32_t kind, int32_t routeId,
                                       const RecordPtrList<const CSpan>* routeSpans)
    : m_state(std::make_unique<State>()) {
  State& state = *m_state;
  if (kind != 18 && kind != 21) return;
  state.keys = KeysOf(kind);
  state.lateral = kind == 21;
  state.active = !(state.lateral ? store.GetLateralDb().IsEmpty() : store.GetGlChangeDb().IsEmpty());
  if (!state.active) return;
  IdList spanIds;
  store.GetSpanIdList(routeId, spanIds);
  const auto count = static_cast<int32_t>(spanIds.size());
  // The walks of FindSpanAtDistance with the list given (reversed for any direction but 0), or
  // over the store's spans of the route (reversed for direction 1), made when first needed.
  RouteWalk walks[2];
  bool made[2] = {false, false};
  const auto walkFor = [&](int32_t direction) -> const RouteWalk& {
    const bool reversed = routeSpans != nullptr ? direction != 0 : direction == 1;
    if (!made[reversed]) {
      std::vector<const CSpan*> walk;
      if (routeSpans != nullptr) {
        walk.assign(routeSpans->begin(), routeSpans->end());
      } else {
        RecordPtrList<const CSpan> spans;
        std::as_const(store).GetSpanObjectListFromRoute(static_cast<uint32_t>(routeId), false, spans, true);
        walk.assign(spans.begin(), spans.end());
      }
      if (reversed) std::reverse(walk.begin(), walk.end());
      walks[reversed] = RouteWalk(walk);
      made[reversed] = true;
    }
    return walks[reversed];
  };
  const PositionKeys& keys = *state.keys;
  const auto add = [&](CPipeObject* record) {
    State::Entry entry;
    entry.record = record;
    entry.distance = record->GetSubAttributeDouble(keys.distance, 0.0);
    entry.number = record->GetSubAttributeInt(keys.spanNo, 0);
    entry.bound = record->GetSubAttributeInt(keys.spanId, 0);
    const size_t index = state.entries.size();
    if (entry.bound != 0) {
      state.bySpanId[entry.bound].push_back(index);
    } else if (entry.number != 0) {
      entry.outside = entry.number < 1 || entry.number > count;
      state.byNumber[entry.outside ? count : entry.number].push_back(index);
    } else {
      int32_t found = 0;
      entry.reached = walkFor(record->GetSubAttributeInt(keys.direction, 0)).Find(entry.distance, found);
      if (found != 0) state.bySpanId[found].push_back(index);
    }
    state.entries.push_back(entry);
  };
  if (state.lateral) {
    for (CLateral* lateral : store.GetLateralDb().Referencing(dw::kOwner, routeId)) add(lateral);
  } else {
    for (CGlChange* point : store.GetGlChangeDb().Referencing(dw::kOwner, routeId)) add(point);
  }
}

CRoutePointsBySpan::~CRoutePointsBySpan() = default;

std::vector<CPipeObject*> CRoutePointsBySpan::PointsOn(const CSpan& span) {
  State& state = *m_state;
  std::vector<CPipeObject*> points;
  if (!state.active) return points;
  if (++state.calls == 1) {
    for (State::Entry& entry : state.entries) state.WriteAnySpan(entry);
  }
  static const std::vector<size_t> kNone;
  const auto byId = state.bySpanId.find(static_cast<int32_t>(span.GetObjectId()));
  const auto byNumber = state.byNumber.find(span.GetSubAttributeInt(L"spno", 0));
  const std::vector<size_t>& first = byId != state.bySpanId.end() ? byId->second : kNone;
  const std::vector<size_t>& second = byNumber != state.byNumber.end() ? byNumber->second : kNone;
  std::vector<size_t> on;
  on.reserve(first.size() + second.size());
  std::merge(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(on));
  const double length = SpanLength(&span);
  for (const size_t index : on) {
    State::Entry& entry = state.entries[index];
    state.WriteAnySpan(entry);
    state.WriteOwnSpan(entry, length);
    entry.lastCall = state.calls;
    points.push_back(entry.record);
  }
  return points;
}

void CRoutePointsBySpan::Finish() {
  State& state = *m_state;
  for (State::Entry& entry : state.entries) {
    if (entry.lastCall < state.calls) state.WriteAnySpan(entry);
  }
}

// ---- checks and setters of the grids ----

int32_t CDocNetwork::RouteOfPositioned(int32_t kind, CPipeObject* record) {
  if (kind == 18) return static_cast<int32_t>(static_cast<CGlChange*>(record)->GetRouteId());
  if (kind == 21) return static_cast<int32_t>(static_cast<CLateral*>(record)->GetRouteId());
  int32_t route = 0;
  ResolveIntPosSpan(static_cast<CIntPos*>(record), &route, nullptr, nullptr);
  return route;
}

// The span holding the position and the distance's limit in it: the n-th span and its length;
// for n = 0 the span at the distance along the route, with no limit while the route reaches that
// far. beyondRoute: n names no span of the route (nothing is held then).
CSpan* CDocNetwork::HoldingSpanOf(int32_t kind, CPipeObject* record, int32_t routeId, int32_t spanNumber,
                                  bool& beyondRoute, double& limit) {
  const PositionKeys& keys = *KeysOf(kind);
  const KeptRoute* kept = KeptRouteOf(routeId);
  IdList spans;
  if (kept == nullptr) GetSortSpanIdList(routeId, spans);
  const auto count = static_cast<int32_t>(kept != nullptr ? kept->sorted.size() : spans.size());
  beyondRoute = spanNumber < 0 || spanNumber > count;
  if (beyondRoute) return nullptr;
  if (spanNumber != 0) {
    const int32_t id = kept != nullptr ? kept->sorted[static_cast<size_t>(spanNumber - 1)] : NthPositionSpan(spans, spanNumber);
    CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    limit = span != nullptr ? SpanLength(span) : 0.0;
    return span;
  }
  int32_t found = 0;
  const int32_t direction = record->GetSubAttributeInt(keys.direction, 0);
  const double distance = record->GetSubAttributeDouble(keys.distance, 0.0);
  const bool reached = kept != nullptr ? (direction == 1 ? kept->up : kept->down).Find(distance, found)
                                       : FindSpanAtDistance(routeId, direction, &found, nullptr, distance);
  limit = reached ? DBL_MAX : DBL_MIN;
  return m_pObjectManager->GetSpanObjectOriginal(found);
}

namespace {

bool DistanceFits(double distance, double limit) {
  return std::fabs(distance) <= kTolerance || (distance > kTolerance && distance - limit <= kTolerance);
}

}  // namespace

int32_t CDocNetwork::CheckPositionOnRoute(int32_t kind, CPipeObject* record, int32_t spanNumber, CSpan** span,
                                          int32_t routeId, bool lastSpanWhenBeyond) {
  if (KeysOf(kind) == nullptr || record == nullptr || m_pObjectManager == nullptr) return 1;
  const int32_t route = routeId != 0 ? routeId : RouteOfPositioned(kind, record);
  if (span != nullptr) *span = nullptr;
  bool beyond = false;
  double limit = 0.0;
  CSpan* holding = HoldingSpanOf(kind, record, route, spanNumber, beyond, limit);
  if (beyond) {
    if (span != nullptr && lastSpanWhenBeyond) {
      int32_t last = 0;
      if (const KeptRoute* kept = KeptRouteOf(route)) {
        if (!kept->sorted.empty()) last = kept->sorted.back();
      } else {
        IdList spans;
        GetSortSpanIdList(route, spans);
        if (!spans.empty()) last = spans.back();
      }
      if (last != 0) *span = m_pObjectManager->GetSpanObjectOriginal(last);
    }
    SetBit(record, kStatusBadSpanNo, true);
    SetBit(record, kStatusBadDistance, false);
    return 1;
  }
  SetBit(record, kStatusBadSpanNo, false);
  if (span != nullptr) *span = holding;
  const bool fits = DistanceFits(record->GetSubAttributeDouble(KeysOf(kind)->distance, 0.0), limit);
  SetBit(record, kStatusBadDistance, !fits);
  return fits ? 0 : 2;
}

bool CDocNetwork::CheckPositionDistance(double distance, int32_t kind, CPipeObject* record, CSpan** span) {
  const PositionKeys* keys = KeysOf(kind);
  if (keys == nullptr || record == nullptr || m_pObjectManager == nullptr) return false;
  if (span != nullptr) *span = nullptr;
  // The proposed distance takes the stored one's place for the test.
  const std::wstring stored = record->GetSubAttribute(keys->distance);
  const bool had = record->IsSubAttribute(keys->distance);
  record->WriteSubAttribute(keys->distance, FormatW(L"%.17g", distance));
  bool beyond = false;
  double limit = 0.0;
  CSpan* holding = HoldingSpanOf(kind, record, RouteOfPositioned(kind, record),
                                 record->GetSubAttributeInt(keys->spanNo, 0), beyond, limit);
  if (had)
    record->WriteSubAttribute(keys->distance, stored);
  else
    record->DeleteSubAttribute(keys->distance);
  if (beyond) {
    SetBit(record, kStatusBadDistance, false);
    return true;
  }
  if (span != nullptr) *span = holding;
  const bool fits = DistanceFits(distance, limit);
  SetBit(record, kStatusBadDistance, !fits);
  return fits;
}

int32_t CDocNetwork::SetPositionDistance(const void* sender, int32_t kind, CPipeObject* record, double distance) {
  const PositionKeys* keys = KeysOf(kind);
  if (keys == nullptr || record == nullptr || m_pObjectManager == nullptr) return 1;
  if (std::fabs(record->GetSubAttributeDouble(keys->distance, 0.0) - distance) <= 1e-10) return 1;
  CSpan* holding = nullptr;
  CheckPositionDistance(distance, kind, record, &holding);
  record->WriteSubAttribute(keys->distance, FormatW(L"%f", distance));
  if (record->GetSubAttributeInt(keys->spanNo, 0) == 0 && holding != nullptr &&
      static_cast<int32_t>(holding->GetObjectId()) != record->GetSubAttributeInt(keys->spanId, 0)) {
    record->WriteSubAttribute(keys->spanId, FormatW(L"%d", static_cast<int32_t>(holding->GetObjectId())));
    NotifyChange(sender, (kSubMovedSpan << 24) | kHintChanged | keys->hintBit, record, 0);
  }
  const auto wrapper = WrapPositioned(kind, record);
  UpdateViews(nullptr, kHintChanged | keys->hintBit, wrapper.get());
  NotifyChange(sender, (kSubDistance << 24) | kHintChanged | keys->hintBit, record, 0);
  return 1;
}

bool CDocNetwork::SetPositionRoutenum(const void* sender, int32_t kind, CPipeObject* record, const std::wstring& number,
                                      int32_t webId, int32_t& newRouteId) {
  const PositionKeys* keys = KeysOf(kind);
  if (keys == nullptr || record == nullptr || m_pObjectManager == nullptr) return false;
  const int32_t current = RouteOfPositioned(kind, record);
  if (current == 0) return false;
  int32_t target = 0;
  if (FindRouteIdByRoutenum(webId, number, target, 0) == 0) return false;
  newRouteId = 0;
  if (target != current) {
    CSpan* span = nullptr;
    CheckPositionOnRoute(kind, record, record->GetSubAttributeInt(keys->spanNo, 0), &span, target);
    if (span != nullptr) {
      newRouteId = static_cast<int32_t>(span->GetRouteId());
      if (kind == 18) {
        static_cast<CGlChange*>(record)->SetRouteId(static_cast<uint32_t>(newRouteId));
      } else if (kind == 21) {
        static_cast<CLateral*>(record)->SetRouteId(static_cast<uint32_t>(newRouteId));
      } else {
        auto* point = static_cast<CIntPos*>(record);
        if (static_cast<int32_t>(point->GetObj1Id()) == current)
          point->SetObj1Id(static_cast<uint32_t>(newRouteId));
        else
          point->SetObj2Id(newRouteId);
      }
      record->WriteSubAttribute(keys->spanId, FormatW(L"%d", static_cast<int32_t>(span->GetObjectId())));
    }
  }
  const auto wrapper = WrapPositioned(kind, record);
  UpdateViews(nullptr, kHintChanged | keys->hintBit, wrapper.get());
  NotifyChange(sender, (kSubRoutenum << 24) | kHintChanged | keys->hintBit, record, 0);
  return true;
}

int32_t CDocNetwork::SetPositionDirection(const void* sender, int32_t kind, CPipeObject* record, int32_t direction) {
  const PositionKeys* keys = KeysOf(kind);
  if (keys == nullptr || record == nullptr || m_pObjectManager == nullptr) return 1;
  if (record->GetSubAttributeInt(keys->direction, 0) == direction) return 1;
  record->WriteSubAttribute(keys->direction, FormatW(L"%d", direction));
  if (record->GetSubAttributeInt(keys->spanNo, 0) == 0) {
    CSpan* span = nullptr;
    CheckPositionOnRoute(kind, record, 0, &span, 0);
    if (span != nullptr && static_cast<int32_t>(span->GetObjectId()) != record->GetSubAttributeInt(keys->spanId, 0)) {
      record->WriteSubAttribute(keys->spanId, FormatW(L"%d", static_cast<int32_t>(span->GetObjectId())));
      NotifyChange(sender, (kSubMovedSpan << 24) | kHintChanged | keys->hintBit, record, 0);
    }
  }
  return 1;
}

}  // namespace dw::doc
