// Ground-level change points: matched by order number like the other route objects, placed on
// their route by span number and distance rather than on a span's upper node.
#include "intake/csv_import.h"
#include "intake/import_values.h"
#include "intake/intake_module.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

// The same names recur as literals below: CreateGlchange writes glspannum, and PlaceGlchange reads
// glspannum and glindist. A rename has to reach all of them.
const CRouteObjectKind::Place kGlchangeImportKindPlace{L"glspannum", L"gldistdir", L"glindist"};

// The column list serves both paths, UpdateValueColumns for a known point and AddValuePairs for a
// new one, so a column added here takes effect in both. The span number is left out because it is
// handled apart: by BeginPlacedUpdate on update, from "spno" on creation.
const CRouteObjectKind kGlchangeImportKind{
    CCsvImport::kGlchange, 7, 107, false,
    IDS_GLCHANGE_START, IDS_GLCHANGE_TWICE, IDS_NEW_GLCHANGE, IDS_GLCHANGE_FAILED, IDS_GLCHANGE_DELETE_FAILED,
    nullptr, nullptr,
    {{L"gldistdir", RouteValue::Range, IDS_UP_GLDISTDIR, 0, 1},
     {L"glindist", RouteValue::Number, IDS_UP_GLINDIST},
     {L"glhilevel", RouteValue::Range, IDS_UP_GLHILEVEL, 0, 1},
     {L"glinhi", RouteValue::Number, IDS_UP_GLINHI},
     {L"gltype", RouteValue::Range, IDS_UP_GLTYPE, 0, 2},
     {L"glgap", RouteValue::Number, IDS_UP_GLGAP},
     {L"glstationno", RouteValue::Text, IDS_UP_GLSTATIONNO},
     {L"glouttext", RouteValue::Text, IDS_UP_GLOUTTEXT}},
    nullptr,
    // A lookup by order number takes the first point in stored order.
    [](CObjectManager& store, int32_t web, dw::IdList& ids) {
      // Ids are appended in the order the store lists the points, which the first-match rule rests
      // on. If the store fails, `ids` is left as it was.
      dw::RecordPtrList<CGlChange> points;
      if (!store.GetGlChangeObjectListFromWeb(web, points)) return false;
      for (const CGlChange* point : points) ids.push_back(ObjectIdOf(*point));
      return true;
    },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetGlChangeObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromGlChange(store.GetGlChangeObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CGlChange&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CGlChange&>(object).SetRouteId(route); },
    [](CObjectManager& store, int32_t route, const dw::KeyValueArray& pairs) -> CPipeObject* {
      return store.CreateGlChange(route, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteGlChangeObject(id); },
    nullptr,
    &kGlchangeImportKindPlace,
};

}  // namespace

bool CCsvImport::GlchangeImport(bool legacy) {
  return RouteObjectImport(
      kGlchangeImportKind, legacy,
      [this](int32_t id, int32_t routeId, int32_t spanId) { return UpdateGlchange(id, routeId, spanId); },
      [this](int32_t webId, int32_t routeId, int32_t spanId) { return CreateGlchange(webId, routeId, spanId); });
}

// The span id goes unused because PlaceGlchange finds the span itself, from the route and the
// stored span number. False means that the id has no record or that the point could not be placed.
bool CCsvImport::UpdateGlchange(int32_t id, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  CGlChange* point = m_pStore->GetGlChangeObjectOriginal(id);
  if (point == nullptr) return false;
  bool moved = false;
  const std::wstring label =
      BeginPlacedUpdate(kGlchangeImportKind, *point, routeId, L"glspannum", IDS_UP_GLSPANNUM, moved);
  UpdateValueColumns(*point, kGlchangeImportKind.columns, label);
  // Placing comes after UpdateValueColumns, since it reads the glindist that step may just have
  // written. A point that cannot be placed is not listed as changed.
  if (m_nCallApp == 1 && moved) {
    if (!PlaceGlchange(*point)) return false;
    AddChObj(id);
  }
  return true;
}

int32_t CCsvImport::CreateGlchange(int32_t webId, int32_t routeId, int32_t /*spanId*/) {
  CDwintakeResourceOverride guard;
  const int32_t order = NewRouteObjectOrder(kGlchangeImportKind, webId);
  dw::KeyValueArray pairs;
  int32_t spanNumber = 0;
  // An empty or negative "spno" adds no pair, while 0 counts as a span number.
  if (ReadSpanNumber(GetCsvData(L"spno"), spanNumber)) pairs.emplace_back(L"glspannum", IntText(spanNumber));
  if (order > 0) pairs.emplace_back(L"order", IntText(order));
  AddValuePairs(kGlchangeImportKind.columns, pairs);
  SendMess(FormatMessage2(LoadIntakeString(IDS_NEW_GLCHANGE), NewObjectLabel(webId, order > 0 ? IntText(order) : std::wstring())), 0);
  CGlChange* point = m_pStore->CreateGlChange(routeId, pairs);
  if (point == nullptr) {
    SendMess(IDS_GLCHANGE_FAILED, 1);
    return 0;
  }
  const int32_t id = ObjectIdOf(*point);
  // The id is listed before placing, so a point that cannot be placed is in the list although 0 is
  // returned.
  AddNewObj(id);
  if (m_nCallApp == 1 && !PlaceGlchange(*point)) return 0;
  return id;
}

bool CCsvImport::PlaceGlchange(CGlChange& point) {
  double inSpan = 0.0;
  int32_t spanId = 0;
  double x = 0.0;
  double y = 0.0;
  // The order matters: GetSpanID supplies the spanId and inSpan that GetOnSpanPos takes. If either
  // fails, cx and cy keep their former values.
  if (!GetSpanID(static_cast<int32_t>(point.GetRouteId()), ReadInt(point.GetSubAttribute(L"glspannum")),
                 ReadNumber(point.GetSubAttribute(L"glindist")), inSpan, spanId) ||
      !GetOnSpanPos(spanId, inSpan, x, y))
    return false;
  point.WriteSubAttribute(L"cx", NumberText(x).c_str());
  point.WriteSubAttribute(L"cy", NumberText(y).c_str());
  return true;
}
