// CCsvOut: the records of points along a span (crossings, house connections with their units
// and households, vacuum joints likewise, ground-level change points) and the route-bound and
// span-bound loads (inflows, outflows, valves, access holes, area sets).
#include <algorithm>


#include "flowtable/csvout/csv_out.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

using dw::flowtable::csv::CCsvLine;

namespace {

// The tolerance of the position rule at both ends of a span.
constexpr double kOnSpanTolerance = 1e-10;
// Candidates by distance are taken with this much slack and then tested exactly, so that the
// sorted search never decides a borderline case on its own.
constexpr double kCandidateSlack = 1e-6;

// Distances of points are computed, so unlike the stored texts they are formatted here, with six
// decimals: 12.5 becomes 12.500000.
std::wstring DistanceText(double distance) { return dw::FormatW(L"%f", distance); }

}  // namespace

// Splits the points into those with a span number and those placed by route distance, each index
// going to exactly one side. It only appends, so it must run once, after the last point was added;
// a second run would list every point twice.
void CCsvOut::PointList::Index() {
  for (size_t i = 0; i < points.size(); ++i) {
    if (points[i].spanNumber != 0)
      bySpan[points[i].spanNumber].push_back(i);
    else
      byDistance.push_back(i);
  }
  // PointsOnSpan searches this list by bisection and stops at the first distance beyond the span,
  // so it must be in ascending order.
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [this](size_t a, size_t b) { return points[a].distance < points[b].distance; });
}

// Gathers everything that lies on one route and keeps it for the next call with the same id. Only
// one route is held: asking for another destroys the former data, and with it every reference and
// Point pointer taken from it. The callers test m_store first, as it is used here without a test.
const CCsvOut::RouteData& CCsvOut::Route(int32_t routeId) {
  if (m_route && m_route->routeId == routeId) return *m_route;
  auto data = std::make_unique<RouteData>();
  data->routeId = routeId;
  const auto point = [](const CPipeObject* record, const wchar_t* spanKey, const wchar_t* distanceKey) {
    Point p;
    p.record = record;
    // A missing span number reads as 0, which means that the distance counts along the route.
    p.spanNumber = record->GetSubAttributeInt(spanKey, 0);
    p.distance = record->GetSubAttributeDouble(distanceKey, 0);
    return p;
  };
  dw::IdList ids;
  if (m_inRun) {
    // The store answers this one by walking every crossing point; the run asks it per route.
    if (!m_crossings)
      m_crossings = std::make_unique<std::unordered_map<int32_t, std::vector<int32_t>>>();
    // The index is built on the first route asked for; the entry under 0 added at the end keeps
    // the map from being empty, so the walk is not repeated.
    if (m_crossings->empty()) {
      for (const CIntPos* pos : m_store->GetIntPosDb()) {
        const int32_t id = dw::ObjectIdOf(*pos);
        const auto first = static_cast<int32_t>(pos->GetObj1Id());
        const auto second = static_cast<int32_t>(pos->GetObj2Id());
        (*m_crossings)[first].push_back(id);
        // A crossing is filed under both of its objects, since either may be the route: one
        // between 12 and 40 is found under 12 and under 40. If both are the same object it is
        // filed once, or its line would come out twice.
        if (second != first) (*m_crossings)[second].push_back(id);
      }
      (*m_crossings)[0];  // built, even for a store without crossings
    }
    const auto found = m_crossings->find(routeId);
    // A route without an entry has no crossings and leaves the list empty.
    if (found != m_crossings->end()) ids.assign(found->second.begin(), found->second.end());
  } else {
    m_store->GetIntPosIdList(routeId, ids);
  }
  for (const int32_t id : ids) {
    const CIntPos* pos = m_store->GetIntPosObjectOriginal(id);
    if (pos == nullptr) continue;
    int32_t facilityId = 0;
    // Whichever object is not the route is the crossing facility. For objects 12 and 40 and route
    // 40, the facility is 12.
    if (static_cast<int32_t>(pos->GetObj1Id()) == routeId)
      facilityId = static_cast<int32_t>(pos->GetObj2Id());
    else if (static_cast<int32_t>(pos->GetObj2Id()) == routeId)
      facilityId = static_cast<int32_t>(pos->GetObj1Id());
    else
      continue;
    const CInters* facility = m_store->GetIntersObjectOriginal(facilityId);
    // The line needs attributes of the facility as well as of the crossing, so a crossing whose
    // other object is no CInters is dropped here and not reported as a failure.
    if (facility == nullptr) continue;
    Point p = point(pos, L"ipspannum", L"ipindist");
    p.facility = facility;
    data->inters.points.push_back(p);
  }
  // The one list serves all kinds in turn and is emptied before each query, so that no id of one
  // kind reaches the getter of the next.
  ids.clear();
  m_store->GetLateralIdList(routeId, ids);
  for (const int32_t id : ids)
    if (const CLateral* r = m_store->GetLateralObjectOriginal(id))
      data->laterals.points.push_back(point(r, L"laspannum", L"laindist"));
  ids.clear();
  m_store->GetVjointIdList(routeId, ids);
  for (const int32_t id : ids)
    if (const CVjoint* r = m_store->GetVjointObjectOriginal(id))
      data->vjoints.points.push_back(point(r, L"vjspnum", L"vjindist"));
  ids.clear();
  m_store->GetGlChangeIdList(routeId, ids);
  for (const int32_t id : ids)
    if (const CGlChange* r = m_store->GetGlChangeObjectOriginal(id))
      data->glchanges.points.push_back(point(r, L"glspannum", L"glindist"));
  // Indexing waits until all four lists are complete, because the indexes hold positions in them.
  for (PointList* list : {&data->inters, &data->laterals, &data->vjoints, &data->glchanges}) list->Index();

  const auto loads = [this](const dw::IdList& loadIds, auto get, const wchar_t* spanKey, std::vector<Load>& out) {
    for (const int32_t id : loadIds)
      if (const CPipeObject* r = (m_store->*get)(id)) out.push_back(Load{r, r->GetSubAttributeInt(spanKey, 0)});
  };
  ids.clear();
  m_store->GetAreaInqIdList(routeId, ids);
  // The getter is passed to an auto parameter, which cannot be deduced from an overloaded member
  // name; the cast picks the one signature wanted.
  loads(ids, static_cast<CAreaInq* (CObjectManager::*)(int32_t)>(&CObjectManager::GetAreaInqObjectOriginal),
        L"arspannum", data->areaInq);
  ids.clear();
  m_store->GetFixInqIdList(routeId, ids);
  loads(ids, static_cast<CFixInq* (CObjectManager::*)(int32_t)>(&CObjectManager::GetFixInqObjectOriginal),
        L"fxspannum", data->fixInq);
  ids.clear();
  m_store->GetMountInqIdList(routeId, ids);
  loads(ids, static_cast<CMountInq* (CObjectManager::*)(int32_t)>(&CObjectManager::GetMountInqObjectOriginal),
        L"mtspannum", data->mountInq);
  ids.clear();
  m_store->GetOutqIdList(routeId, ids);
  loads(ids, static_cast<COutq* (CObjectManager::*)(int32_t)>(&CObjectManager::GetOutqObjectOriginal),
        L"oqspannum", data->outq);

  // Outside a run the store may change between calls: nothing is kept.
  m_route = std::move(data);
  return *m_route;
}

// Finds the points on a span and turns their positions into distances from its upper end. The span
// must be the one whose line was written last, because m_routeLength has to include its length
// already and m_spansInRoute has to count it. The pointers returned lead into the list and live
// only as long as the route data.
std::vector<std::pair<const CCsvOut::Point*, double>> CCsvOut::PointsOnSpan(const PointList& list,
                                                                             int32_t spanId) const {
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  const int32_t spanNumber = span != nullptr ? span->GetSubAttributeInt(L"spno", 0) : 0;
  const double length = span != nullptr ? span->GetSubAttributeDouble(L"splength", 0) : 0;
  // Route distance of the span's upper end: with 80 reached at its lower end and a length of 30,
  // the span starts at 50.
  const double before = m_routeLength - length;
  // A point at the very start of the route lies on its first span.
  const double lowest = m_spansInRoute == 1 ? -kOnSpanTolerance : kOnSpanTolerance;

  std::vector<size_t> found;
  // Number 0 is no span's bucket; it marks the points that are placed by route distance.
  if (spanNumber != 0) {
    const auto bucket = list.bySpan.find(spanNumber);
    if (bucket != list.bySpan.end()) found = bucket->second;
  }
  // The list holds indexes while the value sought is a distance, hence the comparison of two
  // different types.
  const auto from = std::lower_bound(list.byDistance.begin(), list.byDistance.end(), before + lowest - kCandidateSlack,
                                     [&list](size_t i, double d) { return list.points[i].distance < d; });
  for (auto it = from; it != list.byDistance.end(); ++it) {
    const double d = list.points[*it].distance;
    if (d > before + length + kOnSpanTolerance + kCandidateSlack) break;
    const double x = d - before;
    // The lower bound leaves out a point exactly on the upper node and the upper bound takes one
    // on the lower node. Between a span from 0 to 50 and one from 50 to 80, a point at 50 gives x
    // = 50 on the first and is taken, and x = 0 on the second and is refused, so it is written
    // once.
    if (x >= lowest && x <= length + kOnSpanTolerance) found.push_back(*it);
  }
  // The two searches deliver their hits one after the other; as an index is a position in store
  // order, sorting merges them. Bucket hits 1 and 4 with distance hits 3 and 0 become 0, 1, 3, 4.
  std::sort(found.begin(), found.end());  // store order within the kind

  std::vector<std::pair<const Point*, double>> result;
  result.reserve(found.size());
  for (const size_t i : found) {
    const Point& p = list.points[i];
    // A point with a span number already has its distance within the span and is passed on as
    // stored, without a test against the length. A route distance of 65 on a span that starts at
    // 50 becomes 15.
    result.emplace_back(&p, p.spanNumber != 0 ? p.distance : p.distance - before);
  }
  return result;
}

// ---- crossings ----

int CCsvOut::IntersRecordControl(int32_t routeId, int32_t spanId) {
  if (m_store == nullptr) return 0;
  // The cast holds because Route fills this list from CIntPos records only.
  for (const auto& [p, distance] : PointsOnSpan(Route(routeId).inters, spanId))
    if (OnIntersRecordOutput(static_cast<const CIntPos*>(p->record), p->facility, distance) == 0) return 0;
  // The data may go only after the loop, since the points being written lie inside it.
  if (!m_inRun) m_route.reset();
  return 1;
}

// The columns alternate between two records: fields 2 to 7 and 9 come from the facility, field 8
// is the distance, and 10 to 16 come from the crossing.
int CCsvOut::OnIntersRecordOutput(const CIntPos* point, const CInters* facility, double distance) {
  if (point == nullptr || facility == nullptr) return 0;
  CCsvLine line(L"7");
  AddAttributes(line, *facility, {L"ittype", L"shape", L"inwidth", L"inheight", L"itcol", L"itrow"});
  line.Add(DistanceText(distance));
  AddAttributes(line, *facility, {L"ithilevel"});
  AddAttributes(line, *point, {L"ipinhi", L"iptgap", L"ipbgap", L"ipfgap", L"iprgap", L"defbase", L"ipouttext"});
  return Put(line);
}

// ---- house connections ----

int CCsvOut::LateralRecordControl(int32_t routeId, int32_t spanId) {
  if (m_store == nullptr) return 0;
  for (const auto& [p, distance] : PointsOnSpan(Route(routeId).laterals, spanId)) {
    const CLateral* lateral = static_cast<const CLateral*>(p->record);
    if (OnLateralRecordOutput(lateral, distance) == 0) return 0;
    const int32_t unitId = lateral->GetSubAttributeInt(L"launitid", 0);
    // A connection need not have a unit, so this result does not end the loop.
    OnLaunitRecordOutput(unitId);
    for (const int32_t household : HouseholdsOf(unitId)) OnAttuserRecordOutput(household);
  }
  if (!m_inRun) m_route.reset();
  return 1;
}

int CCsvOut::OnLateralRecordOutput(const CLateral* lateral, double distance) {
  if (lateral == nullptr) return 0;
  CCsvLine line(L"8");
  line.Add(DistanceText(distance));
  AddAttributes(line, *lateral,
                {L"lahilevel", L"lainhi", L"lasecrecname", L"latgap", L"labgap", L"laouttext", L"laleng", L"laslant",
                 L"lainletcover", L"lainletinv"});
  return Put(line);
}

// Id 0 or an unknown unit writes no line and still gives 1, unlike the writers that take a record
// and refuse null.
int CCsvOut::OnLaunitRecordOutput(int32_t unitId) {
  const CLaunit* unit = m_store != nullptr && unitId != 0 ? m_store->GetLaunitObjectOriginal(unitId) : nullptr;
  if (unit == nullptr) return 1;
  CCsvLine line(L"9");
  AddAttributes(line, *unit, {L"lucode", L"ludepth", L"luhi", L"lunum"});
  Put(line);
  return 1;
}

// Shared by house connections and vacuum joints; the line does not say which, so it must follow
// the line of its own unit. An unknown household is passed over.
int CCsvOut::OnAttuserRecordOutput(int32_t householdId) {
  const CAttuser* household =
      m_store != nullptr && householdId != 0 ? m_store->GetAttuserObjectOriginal(householdId) : nullptr;
  if (household == nullptr) return 1;
  CCsvLine line(L"12");
  AddAttributes(line, *household, {L"auname"});
  Put(line);
  return 1;
}

// ---- vacuum joints ----

int CCsvOut::VjointRecordControl(int32_t routeId, int32_t spanId) {
  if (m_store == nullptr) return 0;
  for (const auto& [p, distance] : PointsOnSpan(Route(routeId).vjoints, spanId)) {
    const CVjoint* joint = static_cast<const CVjoint*>(p->record);
    if (OnVjointRecordOutput(joint, distance) == 0) return 0;
    // The same nesting as for house connections, with the unit's id taken from vjinletid and the
    // households found by the same lookup.
    const int32_t unitId = joint->GetSubAttributeInt(L"vjinletid", 0);
    OnVacunitRecordOutput(unitId);
    for (const int32_t household : HouseholdsOf(unitId)) OnAttuserRecordOutput(household);
  }
  if (!m_inRun) m_route.reset();
  return 1;
}

int CCsvOut::OnVjointRecordOutput(const CVjoint* joint, double distance) {
  if (joint == nullptr) return 0;
  CCsvLine line(L"10");
  line.Add(DistanceText(distance));
  AddAttributes(line, *joint, {L"vjsecrecname", L"vjleng", L"vjvuinv", L"vjspinv", L"vjouttext"});
  return Put(line);
}

int CCsvOut::OnVacunitRecordOutput(int32_t unitId) {
  const CVacunit* unit = m_store != nullptr && unitId != 0 ? m_store->GetVacunitObjectOriginal(unitId) : nullptr;
  if (unit == nullptr) return 1;
  CCsvLine line(L"11");
  AddAttributes(line, *unit, {L"vucode", L"vudepth", L"vuhi", L"vunum"});
  Put(line);
  return 1;
}

// ---- ground-level change points ----

int CCsvOut::GlChangeRecordControl(int32_t routeId, int32_t spanId) {
  if (m_store == nullptr) return 0;
  for (const auto& [p, distance] : PointsOnSpan(Route(routeId).glchanges, spanId))
    if (OnGlChangeRecordOutput(static_cast<const CGlChange*>(p->record), distance) == 0) return 0;
  if (!m_inRun) m_route.reset();
  return 1;
}

// The distance stands in the second field, ahead of the attributes, as in the lines for house
// connections and vacuum joints.
int CCsvOut::OnGlChangeRecordOutput(const CGlChange* point, double distance) {
  if (point == nullptr) return 0;
  CCsvLine line(L"13");
  line.Add(DistanceText(distance));
  AddAttributes(line, *point, {L"glhilevel", L"glinhi", L"gltype", L"glgap", L"glouttext", L"glstationno"});
  return Put(line);
}

// ---- route-bound loads ----

int CCsvOut::LoadControl(const std::vector<Load> RouteData::*kind, int32_t routeId, int32_t spanId,
                         int (*write)(CCsvOut&, const Load&)) {
  // Loads are matched by span number alone, with no distance rule: a load numbered 3 goes out with
  // the span whose spno is 3. The writer is a plain function pointer, which only lambdas without
  // captures convert to, so the callers receive the object as self.
  if (m_store == nullptr) return 0;
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  const int32_t spanNumber = span != nullptr ? span->GetSubAttributeInt(L"spno", 0) : 0;
  int result = 1;
  // The loop refers to the vector inside the route data, so a writer must not call Route for
  // another route. A failure leaves by break and not by return, so that the release below still
  // happens.
  for (const Load& load : Route(routeId).*kind)
    if (load.spanNumber == spanNumber && write(*this, load) == 0) {
      result = 0;
      break;
    }
  if (!m_inRun) m_route.reset();
  return result;
}

int CCsvOut::InAreaRecordControl(int32_t routeId, int32_t spanId) {
  // The flag is a member because the lambda cannot capture a local variable. It is cleared for
  // each call, or a failure on one span would be reported again on the next.
  m_areaSetFailed = false;
  const int result = LoadControl(&RouteData::areaInq, routeId, spanId, [](CCsvOut& self, const Load& load) {
    // A failed inflow line stops everything, as its area sets would otherwise follow the line of
    // another inflow.
    if (self.OnInAreaRecordOutput(static_cast<const CAreaInq*>(load.record)) == 0) return 0;
    dw::IdList ids;
    self.m_store->GetInareasetIdList(dw::ObjectIdOf(*load.record), ids);
    // A set that cannot be written skips the rest of its inflow's sets; the other inflows
    // are still written and the failure is reported at the end.
    for (const int32_t id : ids)
      if (self.OnInAreasetRecordOutput(id) == 0) {
        self.m_areaSetFailed = true;
        break;
      }
    // Success is returned even after a failed set, to keep the loop going. If the second of three
    // sets fails, the third is skipped, the next inflow is written, and the result is still 0.
    return 1;
  });
  return result != 0 && !m_areaSetFailed ? 1 : 0;
}

int CCsvOut::OnInAreaRecordOutput(const CAreaInq* inflow) {
  if (inflow == nullptr) return 0;
  CCsvLine line(L"14");
  AddAttributes(line, *inflow, {L"arsecrecname", L"arinv", L"ararrivetime", L"arlength", L"arouttext"});
  return Put(line);
}

// A set is reached through the list of its inflow, so an id without a record counts as a failure
// here, unlike an absent unit or household.
int CCsvOut::OnInAreasetRecordOutput(int32_t areaSetId) {
  const CInareaset* set = m_store != nullptr ? m_store->GetInareasetObjectOriginal(areaSetId) : nullptr;
  if (set == nullptr) return 0;
  CCsvLine line(L"15");
  AddAttributes(line, *set, {L"iasarea", L"iashouser", L"iashousel", L"iasratiosetnum"});
  return Put(line);
}

int CCsvOut::InFixRecordControl(int32_t routeId, int32_t spanId) {
  return LoadControl(&RouteData::fixInq, routeId, spanId, [](CCsvOut& self, const Load& load) {
    return self.OnInFixRecordOutput(static_cast<const CFixInq*>(load.record));
  });
}

// Here and in the other load writers, the order of the names is the column order of the line.
int CCsvOut::OnInFixRecordOutput(const CFixInq* inflow) {
  if (inflow == nullptr) return 0;
  CCsvLine line(L"16");
  AddAttributes(line, *inflow, {L"fxinq", L"fxsecrecname", L"fxinv", L"fxouttext"});
  return Put(line);
}

int CCsvOut::InMountRecordControl(int32_t routeId, int32_t spanId) {
  return LoadControl(&RouteData::mountInq, routeId, spanId, [](CCsvOut& self, const Load& load) {
    return self.OnInMountRecordOutput(static_cast<const CMountInq*>(load.record));
  });
}

int CCsvOut::OnInMountRecordOutput(const CMountInq* inflow) {
  if (inflow == nullptr) return 0;
  CCsvLine line(L"17");
  AddAttributes(line, *inflow, {L"mtarea", L"mtlength", L"mtslant", L"mtrainratio", L"mtlateratio", L"mtouttext"});
  return Put(line);
}

int CCsvOut::OutqRecordControl(int32_t routeId, int32_t spanId) {
  return LoadControl(&RouteData::outq, routeId, spanId, [](CCsvOut& self, const Load& load) {
    return self.OnOutqRecordOutput(static_cast<const COutq*>(load.record));
  });
}

int CCsvOut::OnOutqRecordOutput(const COutq* outflow) {
  if (outflow == nullptr) return 0;
  CCsvLine line(L"18");
  AddAttributes(line, *outflow, {L"oqoutq", L"oqsecrecname", L"oqinv", L"oqouttext"});
  return Put(line);
}

// ---- span-bound records ----

int CCsvOut::SecvalRecordControl(int32_t spanId) {
  // Valves belong directly to a span and need neither the route data nor the position rule. One
  // that cannot be read ends the list with 0.
  for (const int32_t id : ValvesOf(spanId))
    if (OnSecvalRecordOutput(m_store->GetSecvalveObjectOriginal(id)) == 0) return 0;
  return 1;
}

int CCsvOut::OnSecvalRecordOutput(const CSecvalve* valve) {
  if (valve == nullptr) return 0;
  CCsvLine line(L"19");
  // The distance svdist is written as stored, not computed and formatted like that of the points.
  // The names are keys, so svyupe has to keep its spelling.
  AddAttributes(line, *valve, {L"svdist", L"svname", L"svyupe"});
  return Put(line);
}

int CCsvOut::OhaulRecordControl(int32_t spanId) {
  for (const int32_t id : AccessHolesOf(spanId))
    if (OnOhaulRecordOutput(m_store->GetOhaulObjectOriginal(id)) == 0) return 0;
  return 1;
}

int CCsvOut::OnOhaulRecordOutput(const COhaul* hole) {
  if (hole == nullptr) return 0;
  CCsvLine line(L"20");
  // Likewise, ohdist goes out as the stored text.
  AddAttributes(line, *hole, {L"ohdist", L"ohname", L"ohtype"});
  return Put(line);
}

int CCsvOut::AreaSetRecordControl(int32_t spanId) {
  if (m_store == nullptr) return 0;
  dw::IdList ids;
  m_store->GetAreaSetIdList(spanId, ids);
  // The sets follow in the order the store lists them, and the first that cannot be written ends
  // the list with 0.
  for (const int32_t id : ids)
    if (OnAreaSetRecordOutput(id) == 0) return 0;
  return 1;
}

int CCsvOut::OnAreaSetRecordOutput(int32_t areaSetId) {
  const CAreaSet* set = m_store != nullptr ? m_store->GetAreaSetObjectOriginal(areaSetId) : nullptr;
  if (set == nullptr) return 0;
  CCsvLine line(L"22");
  AddAttributes(line, *set, {L"asarea", L"ashouser", L"ashousel", L"asratiosetnum"});
  return Put(line);
}

int CCsvOut::AreaTSetRecordControl(int32_t spanId) {
  if (m_store == nullptr) return 0;
  dw::IdList ids;
  m_store->GetAreatsetIdList(spanId, ids);
  for (const int32_t id : ids)
    if (OnAreaTSetRecordOutput(id) == 0) return 0;
  return 1;
}

int CCsvOut::OnAreaTSetRecordOutput(int32_t areaTSetId) {
  const CAreatset* set = m_store != nullptr ? m_store->GetAreatsetObjectOriginal(areaTSetId) : nullptr;
  if (set == nullptr) return 0;
  CCsvLine line(L"23");
  AddAttributes(line, *set, {L"atarea", L"athouser", L"athousel", L"atratiosetnum"});
  return Put(line);
}
