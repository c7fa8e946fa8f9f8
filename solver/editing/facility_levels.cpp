// Levels of what crosses or joins a span: the outer bottom of a crossing facility or pipe
// ("ipinv") and of a house connection ("laelev"), from the reference the user gave (a depth
// below the ground, or the level of the top, centre or bottom) and the outer size.
//
// Crossing point, H = (upper part U + bottom wall B) x number of pipes, h the given value:
//   0 depth below planned ground   G(0, d) - H - h       3 bottom    h (- B for a catalogue section)
//   1 top                          h - H (+ T, catalogue) 4 depth below existing ground G(1, d) - H - h
//   2 centre                       h - H / 2
// Lateral: 0 depth below planned ground G(0, d) - U - B - h; 1 outer bottom h; 2 inner bottom h - B.
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"

bool CProSimCommon::SetIntPosInvSize(CIntPos* position) {
  if (position == nullptr || m_pStore == nullptr) return false;
  const int32_t spanId = position->GetSubAttributeInt(L"ipspanid", 0);
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  const auto routeId = static_cast<int32_t>(span->GetRouteId());
  const double spanLength = span->GetSubAttributeDouble(L"splength", 0.0);

  // One reference is the span's route, the other the crossing object: a facility, or a pipe of
  // another route when no facility has that id.
  const auto first = static_cast<int32_t>(position->GetObj1Id());
  const auto second = static_cast<int32_t>(position->GetObj2Id());
  CInters* facility = nullptr;
  CSpan* crossingSpan = nullptr;
  if (first == routeId) {
    facility = m_pStore->GetIntersObjectOriginal(second);
    if (facility == nullptr) crossingSpan = m_pStore->GetSpanObjectOriginal(second);
  } else {
    facility = m_pStore->GetIntersObjectOriginal(first);
  }
  if (facility == nullptr && crossingSpan == nullptr) return false;

  double w = 0.0, upper = 0.0, bottom = 0.0, inner = 0.0, top = 0.0, bottom2 = 0.0;
  int32_t sectionId = 0;
  CPipeObject* crossing = facility ? static_cast<CPipeObject*>(facility) : crossingSpan;
  if (!GetIntersSize(crossing, &w, &upper, &bottom, &sectionId, &inner, &top, &bottom2)) return false;
  int32_t shape = 0;
  int32_t count = 1;
  if (facility != nullptr) {
    shape = facility->GetSubAttributeInt(L"shape", 0);
    facility->WriteSubAttributeInt(L"itsecrecid", sectionId);
    // Shape 4 keeps the width and height the user gave.
    if (shape != 4) {
      facility->WriteSubAttributeDouble(L"itwidth", w, 13);
      facility->WriteSubAttributeDouble(L"itheight", upper + bottom, 13);
    }
    count = facility->GetSubAttributeInt(L"itcol", 0);
  }

  const double height = (upper + bottom) * count;
  const double given = position->GetSubAttributeDouble(L"ipinhi", 0.0);
  const auto ground = [&](int32_t type) {
    switch (position->GetSubAttributeInt(L"defbase", 0)) {
      case 0: return GetGl(spanId, type, position->GetSubAttributeDouble(L"ipdist", 0.0), 2, false);
      case 1: return GetGl(spanId, type, 0.0, 2, false);
      case 2: return GetGl(spanId, type, spanLength, 2, false);
      default: return 0.0;
    }
  };
  double level = 0.0;
  switch (position->GetSubAttributeInt(L"iphilevel", 0)) {
    case 0: level = ground(0) - height - given; break;
    case 1: level = given - height + (shape == 0 ? top : 0.0); break;
    case 2: level = given - height * 0.5; break;
    case 3: level = given - (shape == 0 ? bottom : 0.0); break;
    case 4: level = ground(1) - height - given; break;
    default: level = 0.0; break;
  }
  position->WriteSubAttributeDouble(L"ipinv", level, 13);
  return true;
}

bool CProSimCommon::SetLateralInvSize(CLateral* lateral) {
  if (lateral == nullptr || m_pStore == nullptr) return false;
  const int32_t spanId = lateral->GetSubAttributeInt(L"laspanid", 0);
  const double distance = lateral->GetSubAttributeDouble(L"ladist", 0.0);
  double w = 0.0, upper = 0.0, bottom = 0.0, inner = 0.0, top = 0.0, bottom2 = 0.0;
  int32_t sectionId = 0;
  if (!GetLateralSize(lateral, &w, &upper, &bottom, &sectionId, &inner, &top, &bottom2)) return false;
  lateral->WriteSubAttributeDouble(L"lawidth", w, 13);
  lateral->WriteSubAttributeDouble(L"laheight", upper + bottom, 13);
  const double given = lateral->GetSubAttributeDouble(L"lainhi", 0.0);
  double level = 0.0;
  switch (lateral->GetSubAttributeInt(L"lahilevel", 0)) {
    case 0: level = GetGl(spanId, 0, distance, 2, false) - upper - bottom - given; break;
    case 1: level = given; break;
    case 2: level = given - bottom2; break;
    default: level = 0.0; break;
  }
  lateral->WriteSubAttributeDouble(L"laelev", level, 13);
  return true;
}
