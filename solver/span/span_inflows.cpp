// What drains into or out of a loaded span: its areas and households, the areas of inflows
// from and outflows to outside the district, the fixed, interceptor, mountain and outflow
// records of the span, and the flow method that applies. A record belongs to this span when
// its span number equals the span's "spno" (interceptor inflows: when it sits at the upper node).
#include <algorithm>
#include <limits>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/record_reads.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

namespace {

// Stands for "no level found": the lowest-level searches start from it and return it unchanged
// when nothing qualifies, so a caller has to test for it before using the result as an elevation.
constexpr double kNoLevel = std::numeric_limits<double>::max();

// Serves lists of raw pointers and of unique_ptr alike, because it only dereferences each entry; a
// null entry is not allowed. An empty list gives 0.0.
template <class List, class Value>
double SumOver(const List& list, Value value) {
  double sum = 0.0;
  for (const auto& record : list) sum += value(*record);
  return sum;
}

}  // namespace

// Reads the area sets held by this object, not the store, and gives 0.0 when none are loaded. The
// flow method getters at the end pass this total to the calculation style.
double CSpanCale::GetAreaAll() const {
  return m_pAreaSet ? SumOver(*m_pAreaSet, [](const CAreaSet& s) { return s.GetSubAttributeDouble(dw::AttrKey<L"asarea">(), 0.0); })
                    : 0.0;
}
double CSpanCale::GetHouseR() const {
  return m_pAreaSet ? SumOver(*m_pAreaSet, [](const CAreaSet& s) { return s.GetSubAttributeDouble(dw::AttrKey<L"ashouser">(), 0.0); })
                    : 0.0;
}
double CSpanCale::GetHouseL() const {
  return m_pAreaSet ? SumOver(*m_pAreaSet, [](const CAreaSet& s) { return s.GetSubAttributeDouble(dw::AttrKey<L"ashousel">(), 0.0); })
                    : 0.0;
}
// Works on the sets that AreaTInit builds, adding both household values of each, so the result is
// 0.0 until that method has filled the list.
double CSpanCale::GetHouseT() const {
  return m_pAreaTSet ? SumOver(*m_pAreaTSet,
                               [](const CAreatset& s) {
                                 return s.GetSubAttributeDouble(dw::AttrKey<L"athouser">(), 0.0) + s.GetSubAttributeDouble(dw::AttrKey<L"athousel">(), 0.0);
                               })
                     : 0.0;
}

// Goes to the store for each span of the route, since m_pAreaSet holds no more than one list of
// sets. A span without an area set list is passed over, and the result is 1 in every case.
int32_t CSpanCale::GetRouteAreaAll(double* out) const {
  double sum = 0.0;
  for (int32_t spanId : RouteSpanIds()) {
    dw::IdList ids;
    if (!m_pObjectManager->GetAreaSetIdList(spanId, ids)) continue;
    for (int32_t id : ids) {
      if (const CAreaSet* set = m_pObjectManager->GetAreaSetObjectOriginal(id)) sum += set->GetSubAttributeDouble(dw::AttrKey<L"asarea">(), 0.0);
    }
  }
  *out = sum;
  return 1;
}

// Collects the sets of the whole route first, so that convertAreaSet sees them in a single call;
// its return value is passed on. The vector only borrows the pointers, which stay owned elsewhere.
int32_t CSpanCale::GetRouteConvAreaAll(double* rain, double* sewage) {
  std::vector<const CAreaSet*> sets;
  for (int32_t spanId : RouteSpanIds()) {
    dw::IdList ids;
    if (!m_pObjectManager->GetAreaSetIdList(spanId, ids)) continue;
    for (int32_t id : ids) {
      if (const CAreaSet* set = m_pObjectManager->GetAreaSetObjectOriginal(id)) sets.push_back(set);
    }
  }
  return convertAreaSet(sets, rain, sewage);
}

// Adds up the areas of all sets under the given inflows. With allMustHaveSets, the first inflow
// without a set list ends the sum and clears *complete; otherwise that inflow is skipped. Example:
// inflows with 3.5, no list and 4.0 give 7.5 in the lenient case, but 3.5 with *complete false in
// the strict one. The flag pointer may be null.
double CSpanCale::SumInflowAreas(const dw::IdList& areaInqIds, bool allMustHaveSets, bool* complete) const {
  double sum = 0.0;
  if (complete) *complete = true;
  for (int32_t inq : areaInqIds) {
    dw::IdList ids;
    if (!m_pObjectManager->GetInareasetIdList(inq, ids)) {
      if (allMustHaveSets) {
        if (complete) *complete = false;
        // The partial sum is handed back here, so it is meaningful only together with the flag.
        return sum;
      }
      continue;
    }
    for (int32_t id : ids) {
      if (const CInareaset* set = m_pObjectManager->GetInareasetObjectOriginal(id)) sum += set->GetSubAttributeDouble(dw::AttrKey<L"iasarea">(), 0.0);
    }
  }
  return sum;
}

// Same rules as SumInflowAreas, but the area is read from the outflow sets under a different key.
double CSpanCale::SumOutflowAreas(const dw::IdList& areaOutqIds, bool allMustHaveSets, bool* complete) const {
  double sum = 0.0;
  if (complete) *complete = true;
  for (int32_t outq : areaOutqIds) {
    dw::IdList ids;
    if (!m_pObjectManager->GetOutareasetIdList(outq, ids)) {
      if (allMustHaveSets) {
        if (complete) *complete = false;
        return sum;
      }
      continue;
    }
    for (int32_t id : ids) {
      if (const COutareaset* set = m_pObjectManager->GetOutareasetObjectOriginal(id)) sum += set->GetSubAttributeDouble(dw::AttrKey<L"oasareat">(), 0.0);
    }
  }
  return sum;
}

// Lenient sum: inflows without sets count as nothing, and the result is always 1.
// GetAllUpRouteInArea is the strict counterpart for the routes above.
int32_t CSpanCale::GetRouteInArea(double* out) const {
  dw::IdList inflows;
  m_pObjectManager->GetAreaInqIdList(m_nRouteId, inflows);
  *out = SumInflowAreas(inflows, false, nullptr);
  return 1;
}

namespace {

// The sets of every inflow (outflow) listed, gathered for a conversion.
template <class ListSets>
dw::IdList GatherSets(const dw::IdList& owners, ListSets list) {
  dw::IdList all;
  for (int32_t owner : owners) {
    dw::IdList ids;
    // An owner without a list adds nothing. The order of the owners is kept, and an owner listed
    // twice would have its sets counted twice.
    if (list(owner, ids)) all.insert(all.end(), ids.begin(), ids.end());
  }
  return all;
}

}  // namespace

// Gathers the set ids of all the route's inflows and converts them in one call, whose return value
// becomes the result.
int32_t CSpanCale::GetRouteConvInArea(double* rain, double* sewage) {
  dw::IdList inflows;
  m_pObjectManager->GetAreaInqIdList(m_nRouteId, inflows);
  const dw::IdList sets =
      GatherSets(inflows, [&](int32_t id, dw::IdList& l) { return m_pObjectManager->GetInareasetIdList(id, l); });
  return convertAreaInSet(sets, rain, sewage);
}

int32_t CSpanCale::GetRouteConvOutArea(double* rain, double* sewage) {
  dw::IdList outflows;
  m_pObjectManager->GetAreaOutqIdList(m_nRouteId, outflows);
  const dw::IdList sets =
      GatherSets(outflows, [&](int32_t id, dw::IdList& l) { return m_pObjectManager->GetOutareasetIdList(id, l); });
  return convertAreaOutSet(sets, rain, sewage);
}

namespace {

// Gives an empty list when the web has no route list. The strict sums built on it then have
// nothing to miss, and report 0.0 as complete.
dw::IdList UpperRoutes(const CObjectManager& store, int32_t webId, int32_t routeId) {
  dw::IdList routes;
  dw::IdList upper;
  if (store.GetRouteIdList(webId, routes)) store.GetConnectRouteUpperAll(routeId, routes, upper);
  return upper;
}

}  // namespace

// Returns 0 as soon as one inflow of the upper routes has no sets; out then holds only the part
// summed so far. The route itself is not added here.
int32_t CSpanCale::GetAllUpRouteInArea(double& out) const {
  dw::IdList inflows;
  for (int32_t route : UpperRoutes(*m_pObjectManager, m_nWebId, m_nRouteId)) {
    m_pObjectManager->GetAreaInqIdList(route, inflows);
  }
  bool complete = true;
  out = SumInflowAreas(inflows, true, &complete);
  return complete ? 1 : 0;
}

int32_t CSpanCale::GetAllUpRouteOutArea(double& out) const {
  dw::IdList outflows;
  for (int32_t route : UpperRoutes(*m_pObjectManager, m_nWebId, m_nRouteId)) {
    m_pObjectManager->GetAreaOutqIdList(route, outflows);
  }
  bool complete = true;
  out = SumOutflowAreas(outflows, true, &complete);
  return complete ? 1 : 0;
}

// Covers the loaded inflows from the start of the numbering down to and including this span. On
// span 3, records numbered 1, 2 and 3 count and 4 does not. A single inflow without sets makes the
// result 0 and leaves a partial sum in out.
int32_t CSpanCale::GetAllUpSpanInArea(double& out) {
  dw::IdList inflows;
  const int32_t no = SpanInt(dw::AttrKey<L"spno">());
  for (const CAreaInq* inq : m_lstAreaInq) {
    // The comparison includes equality, so the span's own inflows are part of the total. A record
    // without a number reads as 0.
    if (inq->GetSubAttributeInt(dw::AttrKey<L"arspannum">(), 0) <= no) inflows.push_back(dw::ObjectIdOf(*inq));
  }
  bool complete = true;
  out = SumInflowAreas(inflows, true, &complete);
  return complete ? 1 : 0;
}

// Mirrors GetAllUpSpanInArea for outflows, including the strict rule that every outflow taken must
// have sets.
int32_t CSpanCale::GetAllUpSpanOutArea(double& out) {
  dw::IdList outflows;
  const int32_t no = SpanInt(dw::AttrKey<L"spno">());
  for (const CAreaOutq* outq : m_lstAreaOutq) {
    if (outq->GetSubAttributeInt(dw::AttrKey<L"aospannum">(), 0) <= no) outflows.push_back(dw::ObjectIdOf(*outq));
  }
  bool complete = true;
  out = SumOutflowAreas(outflows, true, &complete);
  return complete ? 1 : 0;
}

// Limited to the records of this span through OwnPart, and lenient about inflows without sets,
// unlike the methods that add up everything upstream.
int32_t CSpanCale::GetSpanInArea(double* out) const {
  dw::IdList inflows;
  for (const CAreaInq* inq : OwnPart(m_lstAreaInq)) inflows.push_back(dw::ObjectIdOf(*inq));
  *out = SumInflowAreas(inflows, false, nullptr);
  return 1;
}

int32_t CSpanCale::GetSpanOutArea(double& out) const {
  dw::IdList outflows;
  for (const CAreaOutq* outq : OwnPart(m_lstAreaOutq)) outflows.push_back(dw::ObjectIdOf(*outq));
  out = SumOutflowAreas(outflows, false, nullptr);
  return 1;
}

// Sums all outflows the store lists for the route, not just those of this span, and skips any
// without sets.
int32_t CSpanCale::GetRouteOutArea(double& out) {
  dw::IdList outflows;
  m_pObjectManager->GetAreaOutqIdList(m_nRouteId, outflows);
  out = SumOutflowAreas(outflows, false, nullptr);
  return 1;
}

// This test and the three after it look only at the span's own records, so 0 does not mean that
// the route has none.
int32_t CSpanCale::IsAreaInq() const {
  return OwnPart(m_lstAreaInq).empty() ? 0 : 1;
}
int32_t CSpanCale::IsAreaOutq() const {
  return OwnPart(m_lstAreaOutq).empty() ? 0 : 1;
}
int32_t CSpanCale::IsFixInq() const {
  return OwnPart(m_lstFixInq).empty() ? 0 : 1;
}
int32_t CSpanCale::IsOutq() const {
  return OwnPart(m_lstOutq).empty() ? 0 : 1;
}
// Interceptor inflows are grouped by node rather than by span number, hence the lookup with the
// upper node.
int32_t CSpanCale::IsIcpInq() {
  return m_lstIcpInq.At(m_nUpperNodeId).empty() ? 0 : 1;
}

// Takes the whole loaded list; GetFixSpanAllInq is the one restricted to this span. The
// interceptor pair below is split the same way, by node.
double CSpanCale::GetFixAllInq() const {
  return SumOver(m_lstFixInq, [](const CFixInq& r) { return r.GetSubAttributeDouble(dw::AttrKey<L"fxinq">(), 0.0); });
}
double CSpanCale::GetIcpAllInq() {
  return SumOver(m_lstIcpInq, [](const CIcpInq& r) { return r.GetSubAttributeDouble(dw::AttrKey<L"icinq">(), 0.0); });
}
double CSpanCale::GetAllOutq() const {
  return m_lstOutq.Total([](const COutq& r) { return r.GetSubAttributeDouble(dw::AttrKey<L"oqoutq">(), 0.0); });
}
double CSpanCale::GetFixSpanAllInq() const {
  // The route's other inflows added nothing (a sum plus zero is the sum).
  return SumOver(OwnPart(m_lstFixInq), [](const CFixInq& r) { return r.GetSubAttributeDouble(dw::AttrKey<L"fxinq">(), 0.0); });
}
double CSpanCale::GetIcpSpanAllInq() {
  return SumOver(m_lstIcpInq.At(m_nUpperNodeId), [](const CIcpInq& r) { return r.GetSubAttributeDouble(dw::AttrKey<L"icinq">(), 0.0); });
}

namespace {

// The i-th (from 0) of the span's mountain inflows, or null.
const CMountInq* NthMountInq(std::span<CMountInq* const> own, int32_t i) {
  // The sign is tested before the cast, because a negative index would turn into a huge size_t. An
  // index out of range gives null, which the getters below turn into 0.0.
  return i >= 0 && static_cast<size_t>(i) < own.size() ? own[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

int32_t CSpanCale::GetMountInqSize() const {
  return static_cast<int32_t>(OwnPart(m_lstMountInq).size());
}
double CSpanCale::GetMtAreaAll() const {
  return SumOver(OwnPart(m_lstMountInq), [](const CMountInq& r) { return r.GetSubAttributeDouble(dw::AttrKey<L"mtarea">(), 0.0); });
}

// Each generated getter takes an index from 0 to GetMountInqSize() - 1 and answers 0.0 outside
// that range, so a zero alone does not prove that the record exists.
#define DW_MOUNT_VALUE(Name, key)                                                                   \
  double CSpanCale::Name(int32_t i) const {                                                         \
    const CMountInq* r = NthMountInq(OwnPart(m_lstMountInq), i);                                     \
    return r ? r->GetSubAttributeDouble(key, 0.0) : 0.0;                                            \
  }
DW_MOUNT_VALUE(GetMtArea, dw::AttrKey<L"mtarea">())
DW_MOUNT_VALUE(GetMtLength, dw::AttrKey<L"mtlength">())
DW_MOUNT_VALUE(GetMtSlant, dw::AttrKey<L"mtslant">())
DW_MOUNT_VALUE(GetMtRainRatio, dw::AttrKey<L"mtrainratio">())
DW_MOUNT_VALUE(GetMtLaterRatio, dw::AttrKey<L"mtlateratio">())
#undef DW_MOUNT_VALUE

double CSpanCale::MaxAreaInq(int32_t& id, dw::CAttributeName key) const {
  // Starting from 0.0 means that only values above zero can win. If there are none, the result is
  // 0.0 and id stays 0, which the callers treat as "no inflow".
  double best = 0.0;
  id = 0;
  for (const CAreaInq* r : OwnPart(m_lstAreaInq)) {
    // Records with flag 5 take no part in the maximum, just as get_Tlsetmode lets them stand
    // beside any other mode.
    if (r->GetSubAttributeInt(dw::AttrKey<L"artlsetflg">(), 0) == 5) continue;
    const double v = r->GetSubAttributeDouble(key, 0.0);
    // zun_compare_double is negative when its first argument is the larger one, the reverse of the
    // usual order, so this keeps the maximum. Values within 1e-10 count as equal and the earlier
    // record stays: 12, 15, 15 selects the second.
    if (zun_compare_double(v, best, 1e-10) < 0) {
      best = v;
      id = dw::ObjectIdOf(*r);
    }
  }
  return best;
}

double CSpanCale::GetAreaInqMaxTime(int32_t& id) const { return MaxAreaInq(id, dw::AttrKey<L"ararrivetime">()); }
double CSpanCale::GetAreaInqMaxLen(int32_t& id) const { return MaxAreaInq(id, dw::AttrKey<L"arlength">()); }

namespace {

// Clears both outputs first, so an id of 0 or one the store cannot find gives zeros rather than
// old values.
void TimeAndLength(const CObjectManager& store, int32_t id, double& time, double& length) {
  time = length = 0.0;
  if (const CAreaInq* r = id ? store.GetAreaInqObjectOriginal(id) : nullptr) {
    time = r->GetSubAttributeDouble(dw::AttrKey<L"ararrivetime">(), 0.0);
    length = r->GetSubAttributeDouble(dw::AttrKey<L"arlength">(), 0.0);
  }
}

}  // namespace

// Selects by the largest time, then reads both time and length from that same record; the length
// is therefore not necessarily the largest. The result is always true, so id == 0 is the sign that
// nothing was found.
bool CSpanCale::get_AinqMaxtimeData(int32_t& id, double& time, double& length) const {
  MaxAreaInq(id, dw::AttrKey<L"ararrivetime">());
  TimeAndLength(*m_pObjectManager, id, time, length);
  return true;
}

bool CSpanCale::get_AinqMaxlenData(int32_t& id, double& time, double& length) const {
  MaxAreaInq(id, dw::AttrKey<L"arlength">());
  TimeAndLength(*m_pObjectManager, id, time, length);
  return true;
}

// Takes the first own inflow with flag 3. get_Tlsetmode answers 3 only when there is exactly one
// such record, and in that case the choice is unambiguous.
bool CSpanCale::get_AinqThisData(int32_t& id, double& time, double& length) const {
  id = 0;
  for (const CAreaInq* r : OwnPart(m_lstAreaInq)) {
    if (r->GetSubAttributeInt(dw::AttrKey<L"artlsetflg">(), 0) == 3) {
      id = dw::ObjectIdOf(*r);
      break;
    }
  }
  TimeAndLength(*m_pObjectManager, id, time, length);
  return true;
}

// Reduces the flags of the span's inflows to one mode, or -1 when they conflict. Flag 5 is
// neutral: {0, 5, 0} gives 0, {5, 5} gives 5, {0, 1} gives -1. Mode 3 may occur only once, so {3,
// 5} gives 3 but {3, 3} gives -1.
int32_t CSpanCale::get_Tlsetmode() const {
  if (m_lstAreaInq.empty()) return 5;
  std::vector<int32_t> flags;
  for (const CAreaInq* r : OwnPart(m_lstAreaInq)) flags.push_back(r->GetSubAttributeInt(dw::AttrKey<L"artlsetflg">(), 0));
  for (int32_t mode : {3, 4, 0, 1, 2}) {
    const auto count = std::count(flags.begin(), flags.end(), mode);
    // all_of is true for an empty range and also when every flag is 5, so the count must be
    // checked as well before a mode is accepted.
    const bool fits = std::all_of(flags.begin(), flags.end(), [&](int32_t f) { return f == mode || f == 5; });
    if (fits && count > 0) return (mode == 3 && count > 1) ? -1 : mode;
  }
  if (!flags.empty() && std::all_of(flags.begin(), flags.end(), [](int32_t f) { return f == 5; })) return 5;
  return -1;
}

namespace {

// Finds the lowest level among the records that carry this span's number and a non-zero flag, or
// kNoLevel if there are none. With flagged levels 3.20 and 2.85 and an unflagged 2.10, the answer
// is 2.85.
template <class List>
double LowestFlagged(const CSpanCale& span, const List& list, dw::CAttributeName numberKey, dw::CAttributeName flagKey,
                     dw::CAttributeName levelKey) {
  double best = kNoLevel;
  const int32_t no = span.GetCalcSpanOerder();
  for (const auto* r : list) {
    if (r->GetSubAttributeInt(numberKey, 0) != no || r->GetSubAttributeInt(flagKey, 0) == 0) continue;
    const double v = r->GetSubAttributeDouble(levelKey, 0.0);
    // A positive result means that v is the lower value, so this keeps the minimum.
    if (zun_compare_double(v, best, 1e-10) > 0) best = v;
  }
  return best;
}

}  // namespace

double CSpanCale::GetAreaInqLowInv() const {
  return LowestFlagged(*this, m_lstAreaInq.At(GetCalcSpanOerder()), dw::AttrKey<L"arspannum">(), dw::AttrKey<L"arsecdefflg">(),
                       dw::AttrKey<L"arinv">());
}
double CSpanCale::GetFixInqLowInv() const {
  return LowestFlagged(*this, m_lstFixInq.At(GetCalcSpanOerder()), dw::AttrKey<L"fxspannum">(), dw::AttrKey<L"fxsecdefflg">(),
                       dw::AttrKey<L"fxinv">());
}

// Looks up a value for the section of each flagged inflow and keeps the largest, with its section
// in *name. When no value exceeds zero, the result is 0.0 and the name is empty. The pointer must
// not be null.
double CSpanCale::GetAreaInqMaxWa(std::wstring* name) {
  double best = 0.0;
  name->clear();
  for (const CAreaInq* r : OwnPart(m_lstAreaInq)) {
    if (r->GetSubAttributeInt(dw::AttrKey<L"arsecdefflg">(), 0) == 0) continue;
    const std::wstring section = r->GetSubAttribute(dw::AttrKey<L"arsecrecname">());
    const double wa = getWaforQu(section);
    if (zun_compare_double(wa, best, 1e-10) < 0) {
      best = wa;
      *name = section;
    }
  }
  return best;
}

double CSpanCale::GetFixInqMaxWa(std::wstring* name) {
  double best = 0.0;
  name->clear();
  for (const CFixInq* r : OwnPart(m_lstFixInq)) {
    if (r->GetSubAttributeInt(dw::AttrKey<L"fxsecdefflg">(), 0) == 0) continue;
    const std::wstring section = r->GetSubAttribute(dw::AttrKey<L"fxsecrecname">());
    const double wa = getWaforQu(section);
    if (zun_compare_double(wa, best, 1e-10) < 0) {
      best = wa;
      *name = section;
    }
  }
  return best;
}

namespace {

// The spans with a section that the flagged interceptor inflows at the node draw from.
std::vector<const CSpan*> InterceptedSpans(const CObjectManager& store, const std::vector<CIcpInq*>& list,
                                           int32_t nodeId) {
  std::vector<const CSpan*> spans;
  for (const CIcpInq* r : list) {
    // The list passed in is the complete one, so the node has to be tested here.
    if (r->GetNodeID() != nodeId || r->GetSubAttributeInt(dw::AttrKey<L"icsecdefflg">(), 0) == 0) continue;
    dw::IdList ids;
    // The spans come from the node named in the record, not from the node at which the inflow
    // arrives. Two records naming the same node list its spans twice, which changes neither a
    // minimum nor a maximum.
    if (!store.GetConnectALlSpanToNode(r->GetSubAttributeInt(dw::AttrKey<L"icinnodeid">(), 0), ids)) continue;
    for (int32_t id : ids) {
      const CSpan* span = store.GetSpanObjectOriginal(id);
      if (span != nullptr && !dw::solver::IsBlankAttribute(*span, dw::AttrKey<L"spsecrecname">())) spans.push_back(span);
    }
  }
  return spans;
}

}  // namespace

// Returns kNoLevel when no span qualifies. A span without the level attribute reads as 0.0 and
// competes with that value.
double CSpanCale::GetIcpInqLowInv() {
  double best = kNoLevel;
  for (const CSpan* span : InterceptedSpans(*m_pObjectManager, m_lstIcpInq, m_nUpperNodeId)) {
    best = std::min(best, span->GetSubAttributeDouble(dw::AttrKey<L"lowercentinv">(), 0.0));
  }
  return best;
}

// Repeats the search of GetIcpInqLowInv but returns the span's id, or 0 if there is none. The
// strict comparison keeps the first of several equally low spans.
int32_t CSpanCale::GetIcpInqLowInvSpan() {
  double best = kNoLevel;
  int32_t id = 0;
  for (const CSpan* span : InterceptedSpans(*m_pObjectManager, m_lstIcpInq, m_nUpperNodeId)) {
    const double v = span->GetSubAttributeDouble(dw::AttrKey<L"lowercentinv">(), 0.0);
    if (v < best) {
      best = v;
      id = dw::ObjectIdOf(*span);
    }
  }
  return id;
}

// Compares the sections of the intercepted spans themselves; the inflow records supply only the
// link to them.
double CSpanCale::GetIcpInqMaxWa(std::wstring* name) {
  double best = 0.0;
  name->clear();
  for (const CSpan* span : InterceptedSpans(*m_pObjectManager, m_lstIcpInq, m_nUpperNodeId)) {
    const std::wstring section = span->GetSubAttribute(dw::AttrKey<L"spsecrecname">());
    const double wa = getWaforQu(section);
    if (wa > best) {
      best = wa;
      *name = section;
    }
  }
  return best;
}

// Rebuilds the span's second group of sets from its area sets, in the store and in m_pAreaTSet
// together. The old ones are deleted first, so repeated runs do not pile up copies. If that
// deletion fails, the list in memory is left untouched.
int32_t CSpanCale::AreaTInit() {
  if (!m_pObjectManager->DeleteAreatset(m_nSpanId)) {
    MakeMessage(IDS_SV_AREATSET_INIT_FAILED, 0);
    return 0;
  }
  if (!m_pAreaTSet) m_pAreaTSet = std::make_unique<std::vector<std::unique_ptr<CAreatset>>>();
  m_pAreaTSet->clear();
  // With the flag at 0, only span number 1 gets copies. Any other span ends successfully with an
  // empty list, and GetHouseT then gives 0.0.
  if (GetAreaSetFlg() == 0 && SpanInt(dw::AttrKey<L"spno">()) != 1) return 1;
  if (!m_pAreaSet) return 1;
  for (const auto& set : *m_pAreaSet) {
    const dw::KeyValueArray attributes{CKeyValue(L"atarea", set->GetSubAttribute(dw::AttrKey<L"asarea">())),
                                       CKeyValue(L"athouser", set->GetSubAttribute(dw::AttrKey<L"ashouser">())),
                                       CKeyValue(L"athousel", set->GetSubAttribute(dw::AttrKey<L"ashousel">())),
                                       CKeyValue(L"atratiosetnum", set->GetSubAttribute(dw::AttrKey<L"asratiosetnum">()))};
    int32_t id = 0;
    // Each set is created in the store first and then fetched by its new id, so the list holds
    // objects that carry store ids. A failure returns 0 at once and leaves the sets made so far;
    // the next run begins by deleting them.
    if (!m_pObjectManager->CreateAreatset(m_nSpanId, attributes, &id)) {
      MakeMessage(IDS_SV_AREATSET_CREATE_FAILED, 0);
      return 0;
    }
    if (auto copy = m_pObjectManager->GetAreatsetObject(id)) m_pAreaTSet->push_back(std::move(copy));
  }
  return 1;
}

// ---- flow method ----

int32_t CSpanCale::GetSvType() {
  // Disposal type 2 settles the answer before the calculation style is looked at, so it works even
  // without a style.
  if (GetDisposaltype() == 2) return 0;
  // The guard has to live until the method ends, so that it is still in force when MakeMessage
  // runs.
  CDwsolverResourceOverride guard;
  const std::wstring& main = m_pCalcStyle ? m_pCalcStyle->GetMainTag() : CSpanCalcStyle::NoTag();
  if (main == L"svperarea") return 1;
  if (main == L"svperpopula") return 2;
  if (main == L"svyokohama") return 3;
  if (main == L"rural") return 4;
  // A combined style names its sewage method in a second tag. Only the first three methods are
  // accepted there; "rural" in that place ends in the message and -1.
  if (main == L"combi") {
    const std::wstring sewage = m_pCalcStyle->GetCombiSvTag();
    if (sewage == L"svperarea") return 1;
    if (sewage == L"svperpopula") return 2;
    if (sewage == L"svyokohama") return 3;
  }
  MakeMessage(IDS_SV_BAD_FLOW_METHOD, 0);
  return -1;
}

// The style chooses the value by the span's total area. Here and in GetQrArrTime it signals
// failure with -1, whereas the two ratio getters below signal it with 0, so the tests are not
// interchangeable. A missing style counts as failure too.
int32_t CSpanCale::GetQrTimeIn(double* minutes) {
  CDwsolverResourceOverride guard;
  if (!m_pCalcStyle || m_pCalcStyle->GetQrTimeIn(GetAreaAll(), minutes) == -1) {
    MakeMessage(IDS_SV_NO_INFLOW_TIME, 0);
    return 0;
  }
  return 1;
}

int32_t CSpanCale::GetQrArrTime(int32_t* value) {
  CDwsolverResourceOverride guard;
  if (!m_pCalcStyle || m_pCalcStyle->GetQrArrTime(GetAreaAll(), value) == -1) {
    MakeMessage(IDS_SV_NO_CONC_TIME, 0);
    return 0;
  }
  return 1;
}

// Unlike GetQrRatioBase, this lookup does not depend on the area.
int32_t CSpanCale::GetSvRatioBase(double* ratio) {
  CDwsolverResourceOverride guard;
  if (!m_pCalcStyle || m_pCalcStyle->GetSvRatioBase(ratio) == 0) {
    MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
    return 0;
  }
  return 1;
}

int32_t CSpanCale::GetQrRatioBase(double* ratio) {
  CDwsolverResourceOverride guard;
  if (!m_pCalcStyle || m_pCalcStyle->GetQrRatioBase(GetAreaAll(), ratio) == 0) {
    MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
    return 0;
  }
  return 1;
}

// Returns the mode itself rather than a success flag: 0 is not reported as an error, and only -1,
// also used for a missing style, brings up the message.
int32_t CSpanCale::get_RouteVemode() {
  CDwsolverResourceOverride guard;
  const int32_t mode = m_pCalcStyle ? m_pCalcStyle->get_RouteVemode(GetAreaAll()) : -1;
  if (mode == -1) MakeMessage(IDS_SV_NO_CONC_TIME, 0);
  return mode;
}
