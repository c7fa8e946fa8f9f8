// Vacuum joints of the plan-drawing program: matched by order number like the other route
// objects, each with its valve unit, the unit's user attributes and two plan ends always placed
// across the span (the file's coordinates are not read).
#include <climits>
#include <vector>

#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

// The table handed to RouteObjectImport and DeleteUnnamed. UpdateVjoint and CreateVjoint both take
// the joint's value columns from here, so a column added to the list is read on both paths. Values
// of the valve unit don't belong here: they go to another record and have their own list,
// kVacunitColumns.
const CRouteObjectKind kVjointImportKind{
    CCsvImport::kVjoint, 11, 111, false,
    IDS_VJOINT_START, IDS_VJOINT_TWICE, IDS_NEW_VJOINT, IDS_VJOINT_FAILED, IDS_VJOINT_DELETE_FAILED,
    nullptr, nullptr,
    {{L"vjindist", RouteValue::Number, IDS_UP_VJINDIST},
     {L"vjspinv", RouteValue::Number, IDS_UP_VJSPINV},
     {L"vjsecrecname", RouteValue::Section, IDS_UP_VJSECTION},
     {L"vjdrawflg", RouteValue::Flag, IDS_UP_VJDRAWFLG},
     {L"vjouttext", RouteValue::Text, IDS_UP_VJOUTTEXT},
     {L"vjleng", RouteValue::Number, IDS_UP_VJLENG},
     {L"vjvuinv", RouteValue::Number, IDS_UP_VJVUINV}},
    nullptr,
    // The web's joints route by route, each route's in stored order.
    [](CObjectManager& store, int32_t web, dw::IdList& ids) {
      dw::IdList routes;
      if (!store.GetRouteIdList(web, routes)) return false;
      for (int32_t route : routes) store.GetVjointIdList(route, ids);
      // The list is not cleared here: a web without routes and a web whose routes hold no joints
      // both give false only when the caller passes in an empty list.
      return !ids.empty();
    },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetVjointObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromVjoint(store.GetVjointObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CVjoint&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CVjoint&>(object).SetRouteId(route); },
    nullptr,
    [](CObjectManager& store, int32_t id) { return store.DeleteVjointObject(id); },
};

// The bounds given for vucode span the whole of int32_t, so negative codes are within them too.
const std::vector<RouteValueColumn> kVacunitColumns{{L"vucode", RouteValue::Range, IDS_UP_VUCODE, INT32_MIN, INT32_MAX},
                                                    {L"vudepth", RouteValue::Number, IDS_UP_VUDEPTH},
                                                    {L"vuhi", RouteValue::Number, IDS_UP_VUHI},
                                                    {L"vunum", RouteValue::Text, IDS_UP_VUNUM},
                                                    {L"vuhouse", RouteValue::Number, IDS_UP_VUHOUSE}};

// Takes the base record because the same point goes to a plan end (CGeometry) and to the valve
// unit (CVacunit).
void WriteJointPoint(CPipeObject& record, const double point[2]) {
  record.WriteSubAttribute(L"cx", NumberText(point[0]).c_str());
  record.WriteSubAttribute(L"cy", NumberText(point[1]).c_str());
}

}  // namespace

// The callbacks share one signature with a span id, which joints ignore: they find their span from
// the route and the stored vjspnum.
bool CCsvImport::VjointImport(bool legacy) {
  return RouteObjectImport(
      kVjointImportKind, legacy,
      [this](int32_t id, int32_t routeId, int32_t spanId) { return UpdateVjoint(id, routeId, spanId); },
      [this](int32_t webId, int32_t routeId, int32_t spanId) { return CreateVjoint(webId, routeId, spanId); },
      [this]() { return DeleteVjoint(); });
}

// Values are written first and the placement follows, because PlaceAcrossSpan is fed from the
// joint's stored attributes, not from the line. False means that the joint was not found, or that
// the placement or the user attributes failed.
bool CCsvImport::UpdateVjoint(int32_t id, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  CVjoint* joint = m_pStore->GetVjointObjectOriginal(id);
  if (joint == nullptr) return false;
  bool moved = false;
  const std::wstring label = BeginPlacedUpdate(kVjointImportKind, *joint, routeId, L"vjspnum", IDS_UP_VJSPNUM, moved);
  // A changed vjindist calls for a new placement even if BeginPlacedUpdate left the flag false.
  for (const std::wstring& key : UpdateValueColumns(*joint, kVjointImportKind.columns, label))
    if (key == L"vjindist") moved = true;
  const int32_t unitId = ReadInt(joint->GetSubAttribute(L"vjinletid"));
  CVacunit* unit = m_pStore->GetVacunitObjectOriginal(unitId);
  // A joint without its valve unit has nothing to take the unit's values and names.
  if (unit != nullptr) UpdateValueColumns(*unit, kVacunitColumns, label);
  if (moved) {
    int32_t spanId = 0;
    double inlet[2];
    double main[2];
    if (!PlaceAcrossSpan(routeId, ReadInt(joint->GetSubAttribute(L"vjspnum")),
                         ReadNumber(joint->GetSubAttribute(L"vjindist")), ReadNumber(joint->GetSubAttribute(L"vjleng")),
                         spanId, inlet, main))
      return false;
    dw::RecordPtrList<CGeometry> ends;
    if (m_pStore->GetGeometryObjectList(id, ends)) {
      // Ends are told apart by their order: "1" takes the inlet point, "2" the main point, and an
      // end with any other order, say "3" or none, is surplus. Surplus ids are gathered first and
      // deleted after the loop, so that no record is deleted while the list of pointers is still
      // being walked.
      std::vector<int32_t> extra;
      for (CGeometry* end : ends) {
        const std::wstring endOrder = end->GetSubAttribute(L"order");
        if (endOrder == L"1")
          WriteJointPoint(*end, inlet);
        else if (endOrder == L"2")
          WriteJointPoint(*end, main);
        else
          extra.push_back(ObjectIdOf(*end));
      }
      // Only an end that the store really deleted is reported as deleted.
      for (int32_t endId : extra)
        if (m_pStore->DeleteGeometrySelfObject(endId)) AddDelObj(endId);
      AddChObj(id);
    }
    if (unit != nullptr) {
      WriteJointPoint(*unit, inlet);
      AddChObj(unitId);
    }
    // The span id is derived from the route and span number, so it is rewritten with each
    // placement to stay in step with them.
    joint->WriteSubAttribute(L"vjspid", IntText(spanId).c_str());
  }
  // The user attributes belong to the unit, so a joint without one is finished here and counts as
  // updated.
  if (unit == nullptr) return true;
  return UpdateUserAttributes(unitId, m_slots[kVjoint].remove, IDS_LATERAL_DELETE_FAILED, IDS_LATERAL_FAILED);
}

int32_t CCsvImport::CreateVjoint(int32_t webId, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  // The new joint goes after the web's counted ones: with a count of 3 it gets order "4".
  const std::wstring order = IntText(OrderMapOf(kVjointImportKind, webId).count + 1);
  // Sends the failure message and yields 0, the "nothing created" result. CreateUserAttributes is
  // given the message id itself, so its failure returns a plain 0.
  const auto failed = [&]() {
    SendMess(IDS_VJOINT_FAILED, 1);
    return 0;
  };
  dw::KeyValueArray pairs{CKeyValue(L"order", order)};
  int32_t spanNumber = 0;
  // If spno can't be read as a span number, vjspnum is left out of the new record and not stored
  // as 0.
  if (ReadSpanNumber(GetCsvData(L"spno"), spanNumber)) pairs.emplace_back(L"vjspnum", IntText(spanNumber));
  SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_VJOINT), NewObjectLabel(webId, order)), 0);
  AddValuePairs(kVjointImportKind.columns, pairs);
  CVjoint* joint = m_pStore->CreateVjoint(routeId, pairs);
  if (joint == nullptr) return failed();
  const int32_t id = ObjectIdOf(*joint);
  AddNewObj(id);
  CGeometry* ends[2] = {nullptr, nullptr};
  if (!CreatePlanEnds(id, ends)) return failed();
  dw::KeyValueArray unitPairs;
  AddValuePairs(kVacunitColumns, unitPairs);
  CVacunit* unit = m_pStore->CreateVacunit(unitPairs);
  if (unit == nullptr) return failed();
  const int32_t unitId = ObjectIdOf(*unit);
  AddNewObj(unitId);
  // This link is the only way UpdateVjoint finds the unit again; without it, later imports would
  // skip the unit's values, position and user attributes.
  joint->WriteSubAttribute(L"vjinletid", IntText(unitId).c_str());
  if (!CreateUserAttributes(unitId, 1, IDS_VJOINT_FAILED)) return 0;

  int32_t spanId = 0;
  double inlet[2];
  double main[2];
  // The joint must already exist with its values here, since number, distance and length are read
  // back from it. The points then go to ends[0] and the unit (inlet) and to ends[1] (main).
  if (!PlaceAcrossSpan(routeId, ReadInt(joint->GetSubAttribute(L"vjspnum")), ReadNumber(joint->GetSubAttribute(L"vjindist")),
                       ReadNumber(joint->GetSubAttribute(L"vjleng")), spanId, inlet, main))
    return 0;
  WriteJointPoint(*ends[0], inlet);
  WriteJointPoint(*unit, inlet);
  WriteJointPoint(*ends[1], main);
  joint->WriteSubAttribute(L"vjspid", IntText(spanId).c_str());
  return id;
}

bool CCsvImport::DeleteVjoint() {
  // Candidates come from the same idsOfWeb function as in the import table, so both work on the
  // same set of joints for a web.
  return DeleteUnnamed([this](int32_t webId, dw::IdList& ids) { return kVjointImportKind.idsOfWeb(*m_pStore, webId, ids); },
                       [this](int32_t id) { return m_pStore->DeleteVjointObject(id); }, true, IDS_VJOINT_DELETE_FAILED);
}
