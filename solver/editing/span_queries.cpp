// Per-span questions over a run's loaded objects, the ground level along a span, and the outer
// sizes that place facilities and laterals against the pipes.
//
// The loaded objects are indexed by span once per load (and again only after an edit marks the
// index stale), so asking every span of a large web costs one pass over the objects, not one
// per span.
//
// Section sizes by kind: inner width / inner height / bottom wall B / top wall T, outer width
// W = inner width + 2 T (a pipe's and an egg's single wall thickness is both B and T). Above the
// invert: T + inner height; below it: B.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/span_index.h"
#include "solver/span/span_state_cache.h"

namespace {

using dw::solver::RouteSpanKey;

// The key is the plain span id widened to 64 bits, so lookups in these indexes pass the id itself
// and not a RouteSpanKey. Build replaces whatever the index held, including the entries that edits
// had moved.
template <class Records, class T>
void IndexBySpan(const Records& list, const wchar_t* spanKey, dw::solver::CSpanBuckets<T>& out) {
  out.Build(list, [spanKey](const T& record) -> int64_t { return record.GetSubAttributeInt(spanKey, 0); });
}

// A span number repeats from route to route, so the key joins both: the route id fills the upper
// 32 bits and the span number the lower ones. Route 3, span 5 gives 3 * 2^32 + 5 = 12884901893.
template <class T, class List>
void IndexByRouteSpan(const List& list, const wchar_t* numberKey, dw::solver::CSpanBuckets<T>& out) {
  out.Build(list, [numberKey](const T& record) {
    return RouteSpanKey(static_cast<int32_t>(record.GetRouteId()), record.GetSubAttributeInt(numberKey, 0));
  });
}

// The result is a view into the index, not a copy. Rebuilding the index, or taking a record out of
// this key's entries or adding one, can leave the view dangling, so use it up before any edit.
template <class T>
std::span<T* const> Bucket(const dw::solver::CSpanBuckets<T>& index, int64_t key) {
  return index.Find(key);
}

// Sorted by distance along the span, then "order"; equals keep their load order. Into a list
// that already holds records, each one goes before the first whose place lies after its own.
template <class T, class Keep>
int32_t OrderedQuery(std::span<T* const> bucket, int32_t spanId, const wchar_t* spanKey, const wchar_t* distKey,
                     Keep keep, std::list<T*>& out) {
  // Distance and order are read once per record here, so that the sort does not look the
  // attributes up again at each comparison.
  struct Taken {
    T* record;
    double distance;
    int32_t order;
  };
  std::vector<Taken> taken;
  for (T* record : bucket) {
    // The index is rebuilt after edits; this check keeps a stale entry from answering.
    if (record->GetSubAttributeInt(spanKey, 0) != spanId || !keep(*record)) continue;
    taken.push_back({record, record->GetSubAttributeDouble(distKey, 0.0), record->GetSubAttributeInt(L"order", 0)});
  }
  // Strict on purpose: two records with the same distance and order are not after each other in
  // either direction. The stable sort needs that to be a valid ordering, and it is what keeps
  // equals in load order.
  const auto after = [](double d1, int32_t o1, double d2, int32_t o2) { return d1 > d2 || (d1 == d2 && o1 > o2); };
  if (out.empty()) {
    // The arguments are swapped because the sort asks "a before b", which is the same as "b after
    // a".
    std::stable_sort(taken.begin(), taken.end(),
                     [&](const Taken& a, const Taken& b) { return after(b.distance, b.order, a.distance, a.order); });
    for (const Taken& t : taken) out.push_back(t.record);
  } else {
    // The list is not sorted again, so the result is only as well ordered as what the caller
    // passed in. With equal "order" values, a record at 12 put into 10, 12, 20 passes the existing
    // 12 and lands before 20.
    for (const Taken& t : taken) {
      auto at = std::find_if(out.begin(), out.end(), [&](const T* e) {
        return after(e->GetSubAttributeDouble(distKey, 0.0), e->GetSubAttributeInt(L"order", 0), t.distance, t.order);
      });
      out.insert(at, t.record);
    }
  }
  // This is the length of the whole list, including records it held before the call, not the
  // number added.
  return static_cast<int32_t>(out.size());
}

}  // namespace

// One flag covers all nine indexes, so loading any kind causes all of them to be built again at
// the next question. Every query calls this before it reads a bucket. The flag is cleared last: if
// a build throws, the index stays stale and the next call starts over.
void CProSimCommon::EnsureSpanIndex() {
  if (!m_indexStale) return;
  IndexBySpan(m_glChanges, L"glspanid", m_glIndex.buckets);
  IndexBySpan(m_intPositions, L"ipspanid", m_ipIndex.buckets);
  IndexBySpan(m_laterals, L"laspanid", m_laIndex.buckets);
  IndexBySpan(m_vjoints, L"vjspid", m_vjIndex.buckets);
  IndexByRouteSpan(m_areaInqs, L"arspannum", m_arIndex.buckets);
  IndexByRouteSpan(m_areaOutqs, L"aospannum", m_aoIndex.buckets);
  IndexByRouteSpan(m_fixInqs, L"fxspannum", m_fxIndex.buckets);
  IndexByRouteSpan(m_mountInqs, L"mtspannum", m_mtIndex.buckets);
  IndexByRouteSpan(m_outqs, L"oqspannum", m_oqIndex.buckets);
  m_indexStale = false;
}

int32_t CProSimCommon::GetGlchangeSpan(int32_t spanId, int32_t typeFilter, dw::RecordPtrList<CGlChange>& out) {
  EnsureSpanIndex();
  return OrderedQuery(Bucket(m_glIndex.buckets, spanId), spanId, L"glspanid", L"gldist",
                      [typeFilter](const CGlChange& p) {
                        // Filter 0 drops type 1 and filter 1 drops type 0, so a type 2 point
                        // passes both. Any other filter value, such as the 2 that GetGl passes,
                        // keeps every point.
                        const int32_t type = p.GetSubAttributeInt(L"gltype", 0);
                        if (typeFilter == 0) return type != 1;
                        if (typeFilter == 1) return type != 0;
                        return true;
                      },
                      out);
}

// Without takeAll, only points whose "ipprofiledefflg" is not zero are returned.
int32_t CProSimCommon::GetIntPosSpan(int32_t spanId, dw::RecordPtrList<CIntPos>& out, bool takeAll) {
  EnsureSpanIndex();
  return OrderedQuery(Bucket(m_ipIndex.buckets, spanId), spanId, L"ipspanid", L"ipdist",
                      [takeAll](const CIntPos& p) {
                        return takeAll || p.GetSubAttributeInt(L"ipprofiledefflg", 0) != 0;
                      },
                      out);
}

int32_t CProSimCommon::GetLateralSpan(int32_t spanId, dw::RecordPtrList<CLateral>& out) {
  EnsureSpanIndex();
  return OrderedQuery(Bucket(m_laIndex.buckets, spanId), spanId, L"laspanid", L"ladist",
                      [](const CLateral&) { return true; }, out);
}

int32_t CProSimCommon::GetVjointSpan(int32_t spanId, dw::RecordPtrList<CVjoint>& out) {
  EnsureSpanIndex();
  return OrderedQuery(Bucket(m_vjIndex.buckets, spanId), spanId, L"vjspid", L"vjdist",
                      [](const CVjoint&) { return true; }, out);
}

// Turns a span id into the pair that the route-and-number indexes are keyed by. When the span is
// not found, both outputs keep the values they had.
bool CProSimCommon::SpanRouteAndNumber(int32_t spanId, int32_t& routeId, int32_t& spanNo) const {
  const CSpan* span = m_pStore ? m_pStore->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return false;
  routeId = static_cast<int32_t>(span->GetRouteId());
  spanNo = span->GetSubAttributeInt(L"spno", 0);
  return true;
}

namespace {

// Appends in bucket order without sorting, unlike OrderedQuery. The route and number are compared
// with the record's present values, so an entry whose record has since changed is passed over.
template <class T>
int32_t AreaQuery(std::span<T* const> bucket, int32_t routeId, int32_t spanNo, const wchar_t* numberKey,
                  std::list<T*>& out) {
  for (T* record : bucket)
    if (static_cast<int32_t>(record->GetRouteId()) == routeId && record->GetSubAttributeInt(numberKey, 0) == spanNo)
      out.push_back(record);
  return static_cast<int32_t>(out.size());
}

}  // namespace

// Each use defines one query for a kind numbered by span. A span id that cannot be resolved adds
// nothing and returns the current length of the list, so callers get no separate error value.
#define DW_AREA_QUERY(Name, Kind, Index, NumberKey)                                   \
  int32_t CProSimCommon::Name(int32_t spanId, dw::RecordPtrList<Kind>& out) {        \
    int32_t routeId = 0;                                                              \
    int32_t spanNo = 0;                                                               \
    if (!SpanRouteAndNumber(spanId, routeId, spanNo)) return static_cast<int32_t>(out.size()); \
    EnsureSpanIndex();                                                                \
    return AreaQuery(Bucket(Index.buckets, RouteSpanKey(routeId, spanNo)), routeId, spanNo, NumberKey, out); \
  }
// The attribute named here must be the one EnsureSpanIndex builds the same index with. With a
// different one, the check in AreaQuery would compare another number than the bucket was chosen
// by.
DW_AREA_QUERY(GetAreaInqSpan, CAreaInq, m_arIndex, L"arspannum")
DW_AREA_QUERY(GetAreaOutqSpan, CAreaOutq, m_aoIndex, L"aospannum")
DW_AREA_QUERY(GetFixInqSpan, CFixInq, m_fxIndex, L"fxspannum")
DW_AREA_QUERY(GetMountInqSpan, CMountInq, m_mtIndex, L"mtspannum")
DW_AREA_QUERY(GetOutqSpan, COutq, m_oqIndex, L"oqspannum")
#undef DW_AREA_QUERY

void CProSimCommon::RemoveGlchangeDat(int32_t id) {
  const auto found = std::find_if(m_glChanges.begin(), m_glChanges.end(),
                                  [id](const CGlChange* p) { return static_cast<int32_t>(p->GetObjectId()) == id; });
  if (found == m_glChanges.end()) return;
  // Out of its span's bucket as well: the rest of the index stands.
  if (!m_indexStale) dw::solver::Unindex(m_glIndex.buckets, *found, (*found)->GetSubAttributeInt(L"glspanid", 0));
  // Erased last, because taking the record out of the index still reads it through this iterator,
  // which the erase invalidates.
  m_glChanges.erase(found);
}

// Brackets x between the nearest known levels on either side and interpolates linearly. The
// bracket starts as the two ends of the span, and change points then narrow it. useChangePoints 0
// ignores the points, 1 takes only those with a nonzero "glhilevel", and other values take both
// sorts. An unknown span gives 0.0, which looks the same as a real level of zero.
double CProSimCommon::GetGl(int32_t spanId, int32_t groundType, double x, int32_t useChangePoints, bool round) {
  const CSpan* span = m_pStore ? m_pStore->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0.0;
  const bool existing = groundType == 1;
  double upperDist = 0.0;
  double upperLevel = span->GetSubAttributeDouble(existing ? L"oldgl" : L"newgl", 0.0);
  double lowerDist = span->GetSubAttributeDouble(L"splength", 0.0);
  double lowerLevel = 0.0;
  int32_t lowerSpanId = 0;
  // Within a question the span below comes from its listing of the web, not from a walk over
  // every span of the store for each level asked.
  const bool hasLower = m_pQuestionStates != nullptr
                            ? m_pQuestionStates->Routes().LowerSpan(*m_pStore, spanId, lowerSpanId)
                            : m_pStore->GetLowerSpan(spanId, lowerSpanId);
  // The level at the lower end is the start level of the next span down. Only where there is no
  // such span does it come from the lower node.
  if (hasLower && lowerSpanId != 0) {
    const CSpan* lower = m_pStore->GetSpanObjectOriginal(lowerSpanId);
    lowerLevel = lower ? lower->GetSubAttributeDouble(existing ? L"oldgl" : L"newgl", 0.0) : 0.0;
  } else {
    const CNode* node = m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()));
    lowerLevel = node ? node->GetSubAttributeDouble(existing ? L"ndoldgl" : L"ndnewgl", 0.0) : 0.0;
  }

  if (useChangePoints != 0) {
    dw::RecordPtrList<CGlChange> points;
    GetGlchangeSpan(spanId, 2, points);
    for (const CGlChange* p : points) {
      const int32_t type = p->GetSubAttributeInt(L"gltype", 0);
      // Type 2 points count for either ground. InitGlChange passes a point's own type as
      // groundType, so 2 can arrive here as well: it then uses the "newgl" levels and type 2
      // points alone.
      if (type != groundType && type != 2) continue;
      // InitGlChange relies on this skip: it is still working out "glelev" for the points with
      // "glhilevel" 0, so they must not feed the ground line it measures them from.
      if (useChangePoints == 1 && p->GetSubAttributeInt(L"glhilevel", 0) == 0) continue;
      const double d = p->GetSubAttributeDouble(L"gldist", 0.0);
      // A point exactly at x becomes the lower end, so its own elevation is returned. Both
      // comparisons with the bracket are strict: of several points at one distance the first
      // listed wins, and a point at distance 0 or at the full length does not replace the span's
      // end level. With points at 10 (level 5.0) and 30 (level 4.0), x = 20 gives 4.5.
      if (x > d && d > upperDist) {
        upperDist = d;
        upperLevel = p->GetSubAttributeDouble(L"glelev", 0.0);
      } else if (x <= d && d < lowerDist) {
        lowerDist = d;
        lowerLevel = p->GetSubAttributeDouble(L"glelev", 0.0);
      }
    }
  }

  double level = upperLevel;
  // A bracket of almost no length would divide by zero, so the upper level is returned instead, as
  // it is for x at or before the start. An x beyond the span's length is not clamped: the last
  // slope is carried on.
  if (!(lowerDist - upperDist < 1e-10 || x < 1e-10))
    level = (lowerLevel - upperLevel) / (lowerDist - upperDist) * (x - upperDist) + upperLevel;
  // Rounds to the nearest 0.001, halves upward: 12.3456 becomes floor(12346.1) * 0.001 = 12.346.
  if (round) level = std::floor((level + 0.0005) / 0.001) * 0.001;
  return level;
}

namespace {

struct SectionKind {
  const wchar_t* kind;
  const wchar_t* innerWidth;
  const wchar_t* innerHeight;
  const wchar_t* bottomThick;
  const wchar_t* topThick;
};

// Pipe and egg name one diameter for both width and height. A kind without a row here makes
// SectionSizes fail, and the first column must match the kind name that GetSectRecId reports.
const SectionKind kSectionKinds[] = {
    {L"pipe", L"pedia", L"pedia", L"pethick", L"pethick"},
    {L"cbox", L"cbwidth", L"cbheight", L"cbbthick", L"cbtthick"},
    {L"obox", L"obbwidth", L"obheight", L"obbthick", L"obtthick"},
    {L"ubox", L"ubbwidth", L"ubheight", L"ubbthick", L"ubtthick"},
    {L"egg", L"egdia", L"egdia", L"egthick", L"egthick"},
};

// Lets callers pass null for the figures they do not need.
void Put(double* out, double v) {
  if (out != nullptr) *out = v;
}

}  // namespace

// Outputs are written only after every lookup has succeeded, so a false return leaves them as the
// caller set them. m_pStore must not be null; both callers check it first. A box of inner size
// 2000 x 1500 with bottom wall 200 and top wall 150 gives width 2300, above 1650 and below 200.
bool CProSimCommon::SectionSizes(const std::wstring& name, double* width, double* above, double* below,
                                 int32_t* sectionId, double* innerHeight, double* topThick, double* bottomThick) const {
  std::wstring kindName;
  CPipeSection* record = nullptr;
  const uint32_t id = m_pStore->GetSectRecId(name, kindName, &record);
  if (id == 0 || record == nullptr) return false;
  const auto kind = std::find_if(std::begin(kSectionKinds), std::end(kSectionKinds),
                                 [&](const SectionKind& k) { return kindName == k.kind; });
  if (kind == std::end(kSectionKinds)) return false;
  const double w = record->GetSubAttributeDouble(kind->innerWidth, 0.0);
  const double h = record->GetSubAttributeDouble(kind->innerHeight, 0.0);
  const double b = record->GetSubAttributeDouble(kind->bottomThick, 0.0);
  const double t = record->GetSubAttributeDouble(kind->topThick, 0.0);
  if (sectionId != nullptr) *sectionId = static_cast<int32_t>(id);
  Put(width, w + 2.0 * t);
  Put(above, t + h);
  Put(below, b);
  Put(innerHeight, h);
  Put(topThick, t);
  Put(bottomThick, b);
  return true;
}

// Every output is zeroed before anything is checked, so a false return leaves zeros and no figures
// from an earlier call. Facilities and spans are accepted; other objects fail.
bool CProSimCommon::GetIntersSize(CPipeObject* object, double* width, double* above, double* below, int32_t* sectionId,
                                  double* innerHeight, double* topThick, double* bottomThick) {
  for (double* out : {width, above, below, innerHeight, topThick, bottomThick}) Put(out, 0.0);
  if (sectionId != nullptr) *sectionId = 0;
  if (object == nullptr || m_pStore == nullptr) return false;
  std::wstring name;
  if (const auto* facility = dynamic_cast<const CInters*>(object)) {
    const int32_t shape = facility->GetSubAttributeInt(L"shape", 0);
    const double inWidth = facility->GetSubAttributeDouble(L"inwidth", 0.0);
    // Shape 3 takes its half height from "inheight", the other two from "inwidth": shape 3 of 800
    // x 600 gives width 800 with 300 above and below, while shape 1 of width 800 gives 400. The
    // section id, inner height and wall thicknesses stay 0.
    if (shape == 1 || shape == 2 || shape == 3) {
      // Simple shapes are measured from their centre.
      const double half = (shape == 3 ? facility->GetSubAttributeDouble(L"inheight", 0.0) : inWidth) * 0.5;
      Put(width, inWidth);
      Put(above, half);
      Put(below, half);
      return true;
    }
    // Any other nonzero shape succeeds with all sizes zero, so true does not by itself mean that a
    // size was found.
    if (shape != 0) return true;
    // For shape 0 "inwidth" is read as text, as the name of a section. If the store knows no
    // section by that name, "danmencode" supplies the name instead.
    name = facility->GetSubAttribute(L"inwidth");
    std::wstring kindName;
    if (m_pStore->GetSectRecId(name, kindName, nullptr) == 0) name = facility->GetSubAttribute(L"danmencode");
  } else if (const auto* span = dynamic_cast<const CSpan*>(object)) {
    name = span->GetSubAttribute(L"spsecrecname");
  } else {
    return false;
  }
  return SectionSizes(name, width, above, below, sectionId, innerHeight, topThick, bottomThick);
}

// Follows the same contract as GetIntersSize, with zeros on failure, but a lateral takes its size
// only from the section it names.
bool CProSimCommon::GetLateralSize(CLateral* lateral, double* width, double* above, double* below, int32_t* sectionId,
                                   double* innerHeight, double* topThick, double* bottomThick) {
  for (double* out : {width, above, below, innerHeight, topThick, bottomThick}) Put(out, 0.0);
  if (sectionId != nullptr) *sectionId = 0;
  if (lateral == nullptr || m_pStore == nullptr) return false;
  return SectionSizes(lateral->GetSubAttribute(L"lasecrecname"), width, above, below, sectionId, innerHeight, topThick,
                      bottomThick);
}
