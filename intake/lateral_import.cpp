// House connections: matched by order number like the other route objects. With calling code 1
// a connection also has an inlet unit with its user attributes and two plan points, the inlet
// end (geometry "order" 1) and the main-pipe end (2), placed across the span or taken from the
// line.
#include <climits>
#include <vector>

#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

const CRouteObjectKind::Place kLateralImportKindPlace{L"laspannum", L"ladistdir", L"laindist"};

// Update and creation walk the same column list, so a column added here takes part in both. A
// Range entry also carries its lowest and highest value, as 0 to 2 for "lahilevel". The span
// number is not in the list, because BeginPlacedUpdate and CreateLateral deal with it separately.
const CRouteObjectKind kLateralImportKind{
    CCsvImport::kLateral, 8, 108, false,
    IDS_LATERAL_START, IDS_LATERAL_TWICE, IDS_NEW_LATERAL, IDS_LATERAL_FAILED, IDS_LATERAL_DELETE_FAILED,
    nullptr, nullptr,
    {{L"ladistdir", RouteValue::Range, IDS_UP_LADISTDIR, 0, 1},
     {L"laindist", RouteValue::Number, IDS_UP_LAINDIST},
     {L"lahilevel", RouteValue::Range, IDS_UP_LAHILEVEL, 0, 2},
     {L"lainhi", RouteValue::Number, IDS_UP_LAINHI},
     {L"lasecrecname", RouteValue::Section, IDS_UP_LASECTION},
     {L"latgap", RouteValue::Number, IDS_UP_LATGAP},
     {L"labgap", RouteValue::Number, IDS_UP_LABGAP},
     {L"lawidthdefflg", RouteValue::Flag, IDS_UP_LAWIDTHDEFFLG},
     {L"laprofiledefflg", RouteValue::Flag, IDS_UP_LAPROFILEDEFFLG},
     {L"ladrawflg", RouteValue::Flag, IDS_UP_LADRAWFLG},
     {L"laouttext", RouteValue::Text, IDS_UP_LAOUTTEXT}},
    nullptr,
    // A lookup by order number takes the first connection in stored order.
    [](CObjectManager& store, int32_t web, dw::IdList& ids) {
      dw::RecordPtrList<CLateral> connections;
      if (!store.GetLateralObjectListFromWeb(web, connections)) return false;
      for (const CLateral* connection : connections) ids.push_back(ObjectIdOf(*connection));
      return true;
    },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetLateralObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromLateral(store.GetLateralObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CLateral&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CLateral&>(object).SetRouteId(route); },
    nullptr,
    [](CObjectManager& store, int32_t id) { return store.DeleteLateralObject(id); },
    nullptr,
    &kLateralImportKindPlace,
};

// The columns only the plan-drawing program writes: the connection's own, then its inlet unit's.
const std::vector<RouteValueColumn> kLateralPlanColumns{{L"laleng", RouteValue::Number, IDS_UP_LALENG},
                                                        {L"laslant", RouteValue::Number, IDS_UP_LASLANT},
                                                        {L"lainletcover", RouteValue::Number, IDS_UP_LAINLETCOVER},
                                                        {L"lainletinv", RouteValue::Number, IDS_UP_LAINLETINV}};
// The bounds of "lucode" span the whole int range, so its range check turns no int away.
const std::vector<RouteValueColumn> kLaunitColumns{{L"lucode", RouteValue::Range, IDS_UP_LUCODE, INT32_MIN, INT32_MAX},
                                                   {L"ludepth", RouteValue::Number, IDS_UP_LUDEPTH},
                                                   {L"luhi", RouteValue::Number, IDS_UP_LUHI},
                                                   {L"lunum", RouteValue::Text, IDS_UP_LUNUM},
                                                   {L"luhouse", RouteValue::Number, IDS_UP_LUHOUSE}};

// Geometry records and the inlet unit keep their place under the same two attribute names, so one
// helper serves both.
void WritePoint(CPipeObject& record, double x, double y) {
  record.WriteSubAttribute(L"cx", NumberText(x).c_str());
  record.WriteSubAttribute(L"cy", NumberText(y).c_str());
}

// The connection's geometry record of the order ("1" the inlet end, "2" the main-pipe end).
CGeometry* LateralEnd(CObjectManager& store, int32_t lateralId, const wchar_t* order) {
  // The end is found by its "order" attribute and not by its position in the list. Null means that
  // the list could not be read or has no such end; UpdateLateral then leaves that end out.
  dw::RecordPtrList<CGeometry> ends;
  if (!store.GetGeometryObjectList(lateralId, ends)) return nullptr;
  for (CGeometry* end : ends)
    if (end->GetSubAttribute(L"order") == order) return end;
  return nullptr;
}

}  // namespace

bool CCsvImport::LateralImport(bool legacy) {
  return RouteObjectImport(
      kLateralImportKind, legacy,
      [this](int32_t id, int32_t routeId, int32_t spanId) { return UpdateLateral(id, routeId, spanId); },
      [this](int32_t webId, int32_t routeId, int32_t spanId) { return CreateLateral(webId, routeId, spanId); },
      [this]() { return DeleteLateral(); });
}

// Finds the span first and then the stroke across it at that distance. The point on the span goes
// to main, and one end of the stroke goes to inlet. On false the outputs must not be used, as they
// may not have been filled.
bool CCsvImport::PlaceAcrossSpan(int32_t routeId, int32_t spanNumber, double distance, double size, int32_t& spanId,
                                 double inlet[2], double main[2]) {
  double inSpan = 0.0;
  if (!GetSpanID(routeId, spanNumber, distance, inSpan, spanId)) return false;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  if (!GetOnSpanHigePos(spanId, inSpan, size, x1, y1, x2, y2, main[0], main[1])) return false;
  // The first end lies left of the flow, the second right of it: the side the line's "ladir" names.
  const std::wstring side = GetCsvData(L"ladir");
  // A missing or zero "ladir" picks the first end, and any other number the second.
  const bool right = !side.empty() && ReadInt(side) != 0;
  inlet[0] = right ? x2 : x1;
  inlet[1] = right ? y2 : y1;
  return true;
}

// Route, span number, distance and length come from the stored connection, so the line's values
// must be written to it before this call. The side is the exception: PlaceAcrossSpan reads it from
// the current line.
bool CCsvImport::PlaceLateral(const CLateral& lateral, int32_t& spanId, double inlet[2], double main[2]) {
  return PlaceAcrossSpan(static_cast<int32_t>(lateral.GetRouteId()), ReadInt(lateral.GetSubAttribute(L"laspannum")),
                         ReadNumber(lateral.GetSubAttribute(L"laindist")), ReadNumber(lateral.GetSubAttribute(L"laleng")),
                         spanId, inlet, main);
}

// Stored attributes are matched to the name columns by position. With 3 columns and 5 stored
// attributes, the first three take the new names, and the other two are deleted if remove is set
// and kept if not. With 1 stored attribute, the second and third are created at the end.
bool CCsvImport::UpdateUserAttributes(int32_t unitId, bool remove, uint32_t deleteFailed, uint32_t createFailed) {
  dw::IdList users;
  m_pStore->GetAttuserIdList(unitId, users);
  int32_t position = 0;
  for (int32_t userId : users) {
    if (position < m_nAttuserNum) {
      // Positions count from 0 but the columns from 1, so position 0 reads "auname1". An empty
      // name keeps the stored one.
      const std::wstring name = GetCsvData(dw::FormatW(L"auname%d", position + 1));
      if (!name.empty())
        if (CAttuser* user = m_pStore->GetAttuserObjectOriginal(userId)) user->WriteSubAttribute(L"auname", name.c_str());
    } else if (remove) {
      if (!m_pStore->DeleteAttuserObject(userId)) {
        SendMess(deleteFailed, 1);
        return false;
      }
      AddDelObj(userId);
    }
    // Deleted attributes are counted as well, so the creation below starts after the last stored
    // position. With 5 stored and 3 columns it starts at 6 and makes nothing.
    ++position;
  }
  return CreateUserAttributes(unitId, position + 1, createFailed);
}

// Creates attributes from column number first, counted from 1, up to the last column. An empty
// name is passed over without an error. On failure the message is sent here, so callers return
// without sending another.
bool CCsvImport::CreateUserAttributes(int32_t unitId, int32_t first, uint32_t failed) {
  for (int32_t n = first; n <= m_nAttuserNum; ++n) {
    const std::wstring name = GetCsvData(dw::FormatW(L"auname%d", n));
    if (name.empty()) continue;
    CAttuser* user = m_pStore->CreateAttuser(unitId, {CKeyValue(L"auname", name)});
    if (user == nullptr) {
      SendMess(failed, 1);
      return false;
    }
    AddNewObj(ObjectIdOf(*user));
  }
  return true;
}

// The connection's own values are updated for every calling program. The plan values, the inlet
// unit, the plan points and the user attributes follow for calling code 1 alone.
bool CCsvImport::UpdateLateral(int32_t id, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  CLateral* lateral = m_pStore->GetLateralObjectOriginal(id);
  if (lateral == nullptr) return false;
  bool moved = false;
  const std::wstring label =
      BeginPlacedUpdate(kLateralImportKind, *lateral, routeId, L"laspannum", IDS_UP_LASPANNUM, moved);
  // The distance decides where the plan points lie, so finding it among the returned keys asks for
  // a new placement, in addition to what BeginPlacedUpdate reports through moved.
  for (const std::wstring& key : UpdateValueColumns(*lateral, kLateralImportKind.columns, label))
    if (key == L"laindist") moved = true;
  if (m_nCallApp != 1) return true;

  // These columns must be written before PlaceLateral runs below, as "laleng" is the size of the
  // stroke that gives the inlet its place.
  UpdateValueColumns(*lateral, kLateralPlanColumns, label);
  const int32_t unitId = ReadInt(lateral->GetSubAttribute(L"launitid"));
  CLaunit* unit = m_pStore->GetLaunitObjectOriginal(unitId);
  // A connection without its inlet unit has nothing to take the unit's values and names.
  if (unit != nullptr) UpdateValueColumns(*unit, kLaunitColumns, label);
  if (moved) {
    int32_t spanId = 0;
    double inlet[2];
    double main[2];
    if (!PlaceLateral(*lateral, spanId, inlet, main)) return false;
    // Each end is looked up and tested by itself, so a connection with one plan point still gets
    // that point moved.
    CGeometry* inletEnd = LateralEnd(*m_pStore, id, L"1");
    CGeometry* mainEnd = LateralEnd(*m_pStore, id, L"2");
    if (inletEnd != nullptr) WritePoint(*inletEnd, inlet[0], inlet[1]);
    if (mainEnd != nullptr) WritePoint(*mainEnd, main[0], main[1]);
    dw::RecordPtrList<CGeometry> ends;
    if (m_pStore->GetGeometryObjectList(id, ends)) AddChObj(id);
    // The unit stands at the inlet end, so it takes the same coordinates and is recorded as
    // changed under its own id.
    if (unit != nullptr) {
      WritePoint(*unit, inlet[0], inlet[1]);
      AddChObj(unitId);
    }
    // The placement may have ended on another span, so the stored span id is brought into line
    // with the new points.
    lateral->WriteSubAttribute(L"laspanid", IntText(spanId).c_str());
  }
  if (unit == nullptr) return true;

  return UpdateUserAttributes(unitId, m_slots[kLateral].remove, IDS_LATERAL_DELETE_FAILED, IDS_LATERAL_FAILED);
}

// Returns the id of the new connection, or 0 on failure. For calling code 1 the order is fixed:
// connection, plan ends, inlet unit, user attributes, coordinates, with each step using records
// made before it.
int32_t CCsvImport::CreateLateral(int32_t webId, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  const int32_t number = NewRouteObjectOrder(kLateralImportKind, webId);
  const std::wstring order = number > 0 ? IntText(number) : std::wstring();
  const auto failed = [&]() {
    SendMess(IDS_LATERAL_FAILED, 1);
    return 0;
  };
  dw::KeyValueArray pairs;
  int32_t spanNumber = 0;
  // A span number that ReadSpanNumber does not accept is left out of the pairs, and the connection
  // is created without it.
  if (ReadSpanNumber(GetCsvData(L"spno"), spanNumber)) pairs.emplace_back(L"laspannum", IntText(spanNumber));
  if (number > 0) pairs.emplace_back(L"order", order);
  SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_LATERAL), NewObjectLabel(webId, order)), 0);
  AddValuePairs(kLateralImportKind.columns, pairs);
  if (m_nCallApp == 1) AddValuePairs(kLateralPlanColumns, pairs);
  CLateral* lateral = m_pStore->CreateLateral(routeId, pairs);
  if (lateral == nullptr) return failed();
  const int32_t id = ObjectIdOf(*lateral);
  AddNewObj(id);
  if (m_nCallApp != 1) return id;

  CGeometry* ends[2] = {nullptr, nullptr};
  if (!CreatePlanEnds(id, ends)) return failed();
  dw::KeyValueArray unitPairs;
  AddValuePairs(kLaunitColumns, unitPairs);
  CLaunit* unit = m_pStore->CreateLaunit(unitPairs);
  if (unit == nullptr) return failed();
  const int32_t unitId = ObjectIdOf(*unit);
  AddNewObj(unitId);
  // This link is how UpdateLateral later finds the unit; without it the unit's values and names
  // could no longer be updated through the connection.
  lateral->WriteSubAttribute(L"launitid", IntText(unitId).c_str());
  // Returns 0 directly, since CreateUserAttributes has already sent the message and failed() would
  // send it a second time.
  if (!CreateUserAttributes(unitId, 1, IDS_LATERAL_FAILED)) return 0;

  int32_t spanId = 0;
  double inSpan = 0.0;
  // The span is needed even when the line brings its own coordinates, because its id is stored
  // with the connection at the end.
  if (!GetSpanID(routeId, ReadInt(lateral->GetSubAttribute(L"laspannum")),
                 ReadNumber(lateral->GetSubAttribute(L"laindist")), inSpan, spanId))
    return 0;
  // "csx" alone decides: when it is empty the points are computed across the span, otherwise all
  // four coordinates are taken from the line. In both cases the unit gets the point of the inlet
  // end.
  if (GetCsvData(L"csx").empty()) {
    double inlet[2];
    double main[2];
    if (!PlaceLateral(*lateral, spanId, inlet, main)) return 0;
    WritePoint(*ends[0], inlet[0], inlet[1]);
    WritePoint(*unit, inlet[0], inlet[1]);
    WritePoint(*ends[1], main[0], main[1]);
  } else {
    const double sx = ReadNumber(GetCsvData(L"csx"));
    const double sy = ReadNumber(GetCsvData(L"csy"));
    WritePoint(*ends[0], sx, sy);
    WritePoint(*unit, sx, sy);
    WritePoint(*ends[1], ReadNumber(GetCsvData(L"cex")), ReadNumber(GetCsvData(L"cey")));
  }
  lateral->WriteSubAttribute(L"laspanid", IntText(spanId).c_str());
  return id;
}

// The walk over the webs is left to DeleteUnnamed, which gets two steps from here: one lists the
// connections of a web, the other deletes one by its id.
bool CCsvImport::DeleteLateral() {
  return DeleteUnnamed([this](int32_t webId, dw::IdList& ids) { return kLateralImportKind.idsOfWeb(*m_pStore, webId, ids); },
                       [this](int32_t id) { return m_pStore->DeleteLateralObject(id); }, m_nCallApp == 1,
                       IDS_LATERAL_DELETE_FAILED);
}
