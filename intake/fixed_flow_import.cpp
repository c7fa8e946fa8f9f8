// Fixed inflows, inflows from the mountains and fixed outflows: their descriptions for the
// route-object import. The mountain inflow only goes into storm and combined webs.
#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "intake/route_object_kind.h"

using namespace dw::intake;

namespace {

// Everything that sets fixed inflows apart in the shared RouteObjectImport sits in this table, so
// a new attribute is a new row here and not a new code path. The values are matched by position:
// two message ids or two callbacks of the same signature, if swapped, would still compile and act
// wrongly at run time. The lambdas capture nothing and work only on the store and object passed
// in. Their static_casts to CFixInq are unchecked, so an object given to the route getter or
// setter must have come from this kind's own lookup or creation.
const CRouteObjectKind kFixInqImportKind{
    CCsvImport::kFixInq, 3, 103, false,
    IDS_FIXINQ_START, IDS_FIXINQ_TWICE, IDS_NEW_FIXINQ, IDS_FIXINQ_FAILED, IDS_FIXINQ_DELETE_FAILED,
    L"fxspanid", L"fxspannum",
    {{L"fxinq", RouteValue::Number, IDS_UP_FIXINQ_FLOW},
     {L"fxsecrecname", RouteValue::Section, IDS_UP_FIXINQ_SECTION},
     {L"fxinv", RouteValue::Number, IDS_UP_FIXINQ_INV},
     {L"fxsecdefflg", RouteValue::Flag, IDS_UP_FIXINQ_DESIGN},
     {L"fxouttext", RouteValue::Text, IDS_UP_FIXINQ_TEXT}},
    nullptr,
    [](CObjectManager& store, int32_t web, dw::IdList& ids) { return store.GetFixInqIdListFromWeb(web, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetFixInqObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromFixInq(store.GetFixInqObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CFixInq&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CFixInq&>(object).SetRouteId(route); },
    [](CObjectManager& store, int32_t route, const dw::KeyValueArray& pairs) -> CPipeObject* {
      // Route and attributes go to the store in one call; the declared return type hands the
      // result back as the base pointer, which is all the shared import handles.
      return store.CreateFixInq(route, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteFixInqObject(id); },
};

// Unlike its two neighbours this kind passes true as its fourth value, and its rows hold numbers
// and one text, with no section or flag. Its delete-failure message is the one DisposalChange
// sends when it removes mountain inflows from sanitary and agricultural webs, so rewording it
// changes both places.
const CRouteObjectKind kMountInqImportKind{
    CCsvImport::kMountInq, 4, 104, true,
    IDS_MOUNTINQ_START, IDS_MOUNTINQ_TWICE, IDS_NEW_MOUNTINQ, IDS_MOUNTINQ_FAILED, IDS_MOUNT_DELETE_FAILED,
    L"mtspanid", L"mtspannum",
    {{L"mtarea", RouteValue::Number, IDS_UP_MOUNTINQ_AREA},
     {L"mtlength", RouteValue::Number, IDS_UP_MOUNTINQ_LENGTH},
     {L"mtslant", RouteValue::Number, IDS_UP_MOUNTINQ_SLANT},
     {L"mtrainratio", RouteValue::Number, IDS_UP_MOUNTINQ_RUNOFF},
     {L"mtlateratio", RouteValue::Number, IDS_UP_MOUNTINQ_RETARD},
     {L"mtouttext", RouteValue::Text, IDS_UP_MOUNTINQ_TEXT}},
    nullptr,
    [](CObjectManager& store, int32_t web, dw::IdList& ids) { return store.GetMountInqIdListFromWeb(web, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetMountInqObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromMountInq(store.GetMountInqObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const CMountInq&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<CMountInq&>(object).SetRouteId(route); },
    [](CObjectManager& store, int32_t route, const dw::KeyValueArray& pairs) -> CPipeObject* {
      return store.CreateMountInq(route, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteMountInqObject(id); },
};

// Row for row the same value types as the fixed inflows (number, section, number, flag, text), but
// under its own attribute names and messages; a change to one table does not reach the other.
const CRouteObjectKind kOutqImportKind{
    CCsvImport::kOutq, 5, 105, false,
    IDS_OUTQ_START, IDS_OUTQ_TWICE, IDS_NEW_OUTQ, IDS_OUTQ_FAILED, IDS_OUTQ_DELETE_FAILED,
    L"oqspanid", L"oqspannum",
    {{L"oqoutq", RouteValue::Number, IDS_UP_OUTQ_FLOW},
     {L"oqsecrecname", RouteValue::Section, IDS_UP_OUTQ_SECTION},
     {L"oqinv", RouteValue::Number, IDS_UP_OUTQ_INV},
     {L"oqsecdefflg", RouteValue::Flag, IDS_UP_OUTQ_DESIGN},
     {L"oqouttext", RouteValue::Text, IDS_UP_OUTQ_TEXT}},
    nullptr,
    [](CObjectManager& store, int32_t web, dw::IdList& ids) { return store.GetOutqIdListFromWeb(web, ids); },
    [](CObjectManager& store, int32_t id) -> CPipeObject* { return store.GetOutqObjectOriginal(id); },
    [](CObjectManager& store, int32_t id) { return store.GetWebIdFromOutq(store.GetOutqObjectOriginal(id)); },
    [](const CPipeObject& object) { return static_cast<int32_t>(static_cast<const COutq&>(object).GetRouteId()); },
    [](CPipeObject& object, int32_t route) { static_cast<COutq&>(object).SetRouteId(route); },
    [](CObjectManager& store, int32_t route, const dw::KeyValueArray& pairs) -> CPipeObject* {
      // As with the other kinds, the result must be an object the COutq casts above can take,
      // since the import sees only a CPipeObject.
      return store.CreateOutq(route, pairs);
    },
    [](CObjectManager& store, int32_t id) { return store.DeleteOutqObject(id); },
};

}  // namespace

// The layout choice is passed on untouched, and the shared import's result is returned as it is.
bool CCsvImport::FixInqImport(bool legacy) { return RouteObjectImport(kFixInqImportKind, legacy); }

bool CCsvImport::MountInqImport(bool legacy) { return RouteObjectImport(kMountInqImportKind, legacy); }

bool CCsvImport::OutqImport(bool legacy) { return RouteObjectImport(kOutqImportKind, legacy); }
