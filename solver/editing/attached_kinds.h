#pragma once
// The kinds of objects that hang on a route, as the dividing and connecting operations walk them:
// the positioned kinds (a span number with an in-distance and its direction, or with span number
// 0 a distance along the whole route) and the kinds numbered by span. Each row names its keys,
// how the store lists and hands out its records, how a record changes route, and the lists of
// _DIVUNIINFO that report it (null: not reported).
//
// Vacuum laterals carry a span number and an in-distance from the upstream end like the
// positioned kinds; the operations renumber them with the others so that they stay on their span,
// though the result record has no list for them.
#include <cstdint>

#include "keeper/store/object_manager.h"
#include "solver/editing/div_uni_info.h"

namespace dw::solver {

using AttachedIds = bool (CObjectManager::*)(int32_t, dw::IdList&) const;
using AttachedRecord = CPipeObject* (*)(CObjectManager&, int32_t);
using AttachedMove = void (*)(CPipeObject&, int32_t, int32_t);
using ResultList = dw::IdList _DIVUNIINFO::*;

struct PositionedKind {
  const wchar_t* spanNum;
  const wchar_t* inDist;
  const wchar_t* dir;  // null: measured from the upstream end
  AttachedIds ids;
  AttachedRecord record;
  AttachedMove moveRoute;
  ResultList upList;
  ResultList moveList;
};

struct NumberedKind {
  const wchar_t* spanNum;
  AttachedIds ids;
  AttachedRecord record;
  AttachedMove moveRoute;
  ResultList upList;
  ResultList moveList;
};

template <class T>
void MoveRouteOf(CPipeObject& record, int32_t from, int32_t to) {
  auto& object = static_cast<T&>(record);
  if (static_cast<int32_t>(object.GetRouteId()) == from) object.SetRouteId(static_cast<uint32_t>(to));
}

// A crossing names the route by one of its two references, whichever it is.
inline void MoveRouteOfIntPos(CPipeObject& record, int32_t from, int32_t to) {
  auto& point = static_cast<CIntPos&>(record);
  if (static_cast<int32_t>(point.GetObj1Id()) == from) point.SetObj1Id(static_cast<uint32_t>(to));
  if (static_cast<int32_t>(point.GetObj2Id()) == from) point.SetObj2Id(to);
}

inline const PositionedKind kPositionedKinds[] = {
    {L"ipspannum", L"ipindist", L"ipdistdir", &CObjectManager::GetIntPosIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetIntPosObjectOriginal(id); }, &MoveRouteOfIntPos,
     &_DIVUNIINFO::lstUpIntPos, &_DIVUNIINFO::lstMoveIntPos},
    {L"glspannum", L"glindist", L"gldistdir", &CObjectManager::GetGlChangeIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetGlChangeObjectOriginal(id); },
     &MoveRouteOf<CGlChange>, &_DIVUNIINFO::lstUpGlch, &_DIVUNIINFO::lstMoveGlch},
    {L"laspannum", L"laindist", L"ladistdir", &CObjectManager::GetLateralIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetLateralObjectOriginal(id); },
     &MoveRouteOf<CLateral>, &_DIVUNIINFO::lstUpLateral, &_DIVUNIINFO::lstMoveLateral},
    {L"vjspnum", L"vjindist", nullptr, &CObjectManager::GetVjointIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetVjointObjectOriginal(id); },
     &MoveRouteOf<CVjoint>, nullptr, nullptr},
};

inline const NumberedKind kNumberedKinds[] = {
    {L"arspannum", &CObjectManager::GetAreaInqIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetAreaInqObjectOriginal(id); },
     &MoveRouteOf<CAreaInq>, &_DIVUNIINFO::lstUpAreaInq, &_DIVUNIINFO::lstMoveAreaInq},
    {L"aospannum", &CObjectManager::GetAreaOutqIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetAreaOutqObjectOriginal(id); },
     &MoveRouteOf<CAreaOutq>, &_DIVUNIINFO::lstUpAreaOutq, &_DIVUNIINFO::lstMoveAreaOutq},
    {L"fxspannum", &CObjectManager::GetFixInqIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetFixInqObjectOriginal(id); },
     &MoveRouteOf<CFixInq>, &_DIVUNIINFO::lstUpFixInq, &_DIVUNIINFO::lstMoveFixInq},
    {L"mtspannum", &CObjectManager::GetMountInqIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetMountInqObjectOriginal(id); },
     &MoveRouteOf<CMountInq>, &_DIVUNIINFO::lstUpMountInq, &_DIVUNIINFO::lstMoveMountInq},
    {L"oqspannum", &CObjectManager::GetOutqIdList,
     [](CObjectManager& s, int32_t id) -> CPipeObject* { return s.GetOutqObjectOriginal(id); }, &MoveRouteOf<COutq>,
     &_DIVUNIINFO::lstUpOutq, &_DIVUNIINFO::lstMoveOutq},
};

// The route's records of the kind, in the store's order for the kind.
template <class Kind>
dw::IdList AttachedIdsOf(CObjectManager& store, const Kind& kind, int32_t routeId) {
  dw::IdList ids;
  (store.*kind.ids)(routeId, ids);
  return ids;
}

// Appends the id to the result list of the row, when the row has one.
inline void Report(_DIVUNIINFO* info, ResultList list, int32_t id) {
  if (list != nullptr) (info->*list).push_back(id);
}

// Where a positioned object lies on its route: span number (0: along the route), in-distance and
// direction (0 from the upstream end).
struct AttachedPosition {
  int32_t spanNo;
  double inDist;
  int32_t dir;
};

inline void SetSpanNo(CPipeObject& object, const wchar_t* key, int32_t n) { object.WriteSubAttributeInt(key, n); }
inline void SetInDist(CPipeObject& object, const wchar_t* key, double d) { object.WriteSubAttributeDouble(key, d, 13); }

// Hands every stored object of the positioned kinds on the route to `change(kind, object,
// position)`; an object it changed (true) goes to the kind's change list (`moved`: its move list).
template <class Change>
void EachPositioned(CObjectManager& store, int32_t routeId, _DIVUNIINFO* info, bool moved, Change change) {
  for (const PositionedKind& kind : kPositionedKinds) {
    for (const int32_t id : AttachedIdsOf(store, kind, routeId)) {
      CPipeObject* object = kind.record(store, id);
      if (object == nullptr) continue;
      const AttachedPosition at{object->GetSubAttributeInt(kind.spanNum, 0),
                                object->GetSubAttributeDouble(kind.inDist, 0.0),
                                kind.dir ? object->GetSubAttributeInt(kind.dir, 0) : 0};
      if (change(kind, *object, at)) Report(info, moved ? kind.moveList : kind.upList, id);
    }
  }
}

// The same for the kinds numbered by span: `change(kind, object, spanNo)`.
template <class Change>
void EachNumbered(CObjectManager& store, int32_t routeId, _DIVUNIINFO* info, bool moved, Change change) {
  for (const NumberedKind& kind : kNumberedKinds) {
    for (const int32_t id : AttachedIdsOf(store, kind, routeId)) {
      CPipeObject* object = kind.record(store, id);
      if (object != nullptr && change(kind, *object, object->GetSubAttributeInt(kind.spanNum, 0)))
        Report(info, moved ? kind.moveList : kind.upList, id);
    }
  }
}

// Every record whose "order" lies above `above` moves by `delta` and is listed.
template <class T>
void ShiftOrders(const dw::RecordPtrList<T>& records, int32_t above, int32_t delta, dw::IdList& changed) {
  for (T* record : records) {
    const int32_t order = record->GetSubAttributeInt(L"order", 0);
    if (order <= above) continue;
    record->WriteSubAttributeInt(L"order", order + delta);
    changed.push_back(static_cast<int32_t>(record->GetObjectId()));
  }
}

}  // namespace dw::solver
