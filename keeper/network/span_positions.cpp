// Points along the routes (ground-level changes, intersections, house connections, vacuum house
// connections): the span each lies on and its distance from that span's upper end, and the
// levels that follow from it; the ground level at any point of a span; the interpolation of
// ground levels over a run of spans and equal span lengths.
//
// Symbols: T the route's length, n the span number a point is given, c its distance, L a span's
// length, s the length summed along the walk so far. A point is placed on the n-th span in flow
// order, or by c along the whole route from either end. The end of the route is recognised
// against the total summed in the walk's own order, so a point at exactly T lands on the last
// span walked whatever the rounding of the sums in the other direction.
#include <cmath>

#include "base/text/format.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

struct Placed {
  int32_t spanId = 0;  // 0: cannot be placed
  double distance = 0.0;
};

double LengthOf(const CSpan* span) { return span->GetSubAttributeDouble(L"splength", 0.0); }

// The span and distance of a point given span number n, distance c and direction (0 from
// upstream) on the route's spans in flow order.
Placed Place(const std::vector<CSpan*>& flow, int32_t n, double c, int32_t direction) {
  Placed placed;
  if (n >= 1) {
    if (static_cast<std::size_t>(n) > flow.size()) return placed;
    const CSpan* span = flow[static_cast<std::size_t>(n - 1)];
    const double length = LengthOf(span);
    if (length < c) return placed;
    placed.spanId = IdOf(span);
    placed.distance = direction == 0 ? c : length - c;
    return placed;
  }
  const bool fromUpstream = direction == 0;
  std::vector<const CSpan*> walk(flow.begin(), flow.end());
  if (!fromUpstream) walk.assign(flow.rbegin(), flow.rend());
  double total = 0.0;
  for (const CSpan* span : walk) total += LengthOf(span);
  if (c > total || walk.empty()) return placed;
  double s = 0.0;
  for (const CSpan* span : walk) {
    const double length = LengthOf(span);
    if (s + length > c) {
      placed.spanId = IdOf(span);
      placed.distance = fromUpstream ? c - s : length - (c - s);
      return placed;
    }
    s += length;
    if (s == total) {
      // The very end of the route: the lower end of the last span, or the upper end of the first.
      placed.spanId = IdOf(fromUpstream ? span : flow.front());
      placed.distance = fromUpstream ? length : 0.0;
      return placed;
    }
  }
  return placed;
}

struct PointKeys {
  const wchar_t* number;
  const wchar_t* distance;
  const wchar_t* direction;  // null: always from upstream
  const wchar_t* spanId;
  const wchar_t* result;
};

constexpr PointKeys kGlChangeKeys{L"glspannum", L"glindist", L"gldistdir", L"glspanid", L"gldist"};
constexpr PointKeys kVjointKeys{L"vjspnum", L"vjindist", nullptr, L"vjspid", L"vjdist"};
constexpr PointKeys kIntPosKeys{L"ipspannum", L"ipindist", L"ipdistdir", L"ipspanid", L"ipdist"};
constexpr PointKeys kLateralKeys{L"laspannum", L"laindist", L"ladistdir", L"laspanid", L"ladist"};

// Places the point and writes the result; whether it could be placed.
bool PlacePoint(CPipeObject* point, const std::vector<CSpan*>& flow, const PointKeys& keys) {
  const Placed placed =
      Place(flow, point->GetSubAttributeInt(keys.number, 0), point->GetSubAttributeDouble(keys.distance, 0.0),
            keys.direction != nullptr ? point->GetSubAttributeInt(keys.direction, 0) : 0);
  point->WriteSubAttributeInt(keys.spanId, placed.spanId);
  if (placed.spanId == 0) return false;
  point->WriteSubAttributeDouble(keys.result, placed.distance, 13);
  return true;
}

}  // namespace

// ---- placing the points of a web ----

namespace {

// Places the points of one kind on every route of the web (store order); `afterPlacing` sees
// each point that could be placed. False for a web without routes, or at the first route with
// points whose spans cannot be put in flow order (earlier routes keep their new values).
template <class T, class AfterPlacing>
bool PlacePointsOfWeb(CObjectManager& store, const dw::IdList& routes, CObjectDataBase<T>& db,
                      bool (CObjectManager::*list)(int32_t, dw::IdList&) const, const PointKeys& keys,
                      AfterPlacing afterPlacing) {
  if (routes.empty()) return false;
  for (int32_t routeId : routes) {
    dw::IdList points;
    if (!(store.*list)(routeId, points)) continue;
    dw::RecordPtrList<CSpan> ordered;
    if (!store.GetSortSpanInRoute(routeId, ordered, false) || ordered.empty()) return false;
    const std::vector<CSpan*> flow(ordered.begin(), ordered.end());
    for (int32_t id : points) {
      T* point = db.FindObject(id);
      if (point != nullptr && PlacePoint(point, flow, keys)) afterPlacing(point);
    }
  }
  return true;
}

}  // namespace

bool CObjectManager::update_GlChange(int32_t webId, bool setAbsolute) {
  std::vector<CGlChange*> relative;
  const bool placed = PlacePointsOfWeb(*this, dw::graph::RoutesOfWeb(m_dbRoute, webId), m_dbGlChange,
                                       &CObjectManager::GetGlChangeIdList, kGlChangeKeys, [&](CGlChange* point) {
                                         const int32_t mode = point->GetSubAttributeInt(L"glhilevel", 0);
                                         if (mode == 0) {
                                           relative.push_back(point);
                                         } else if (mode == 1 && setAbsolute) {
                                           point->WriteSubAttribute(L"glelev", point->GetSubAttribute(L"glinhi"));
                                         }
                                       });
  if (!placed) return false;
  // The relative levels need every anchor of the web in place first.
  for (CGlChange* point : relative) {
    const double ground = get_PosGl(point->GetSubAttributeInt(L"glspanid", 0), point->GetSubAttributeInt(L"gltype", 0),
                                    point->GetSubAttributeDouble(L"gldist", 0.0), 1);
    point->WriteSubAttributeDouble(L"glelev", ground - point->GetSubAttributeDouble(L"glinhi", 0.0), 13);
  }
  return true;
}

bool CObjectManager::update_Vjoint(int32_t webId, bool /*unused*/) {
  return PlacePointsOfWeb(*this, dw::graph::RoutesOfWeb(m_dbRoute, webId), m_dbVjoint,
                          &CObjectManager::GetVjointIdList, kVjointKeys, [](CVjoint*) {});
}

bool CObjectManager::update_IntPos(int32_t webId, bool withLevels) {
  return PlacePointsOfWeb(*this, dw::graph::RoutesOfWeb(m_dbRoute, webId), m_dbIntPos,
                          &CObjectManager::GetIntPosIdList, kIntPosKeys, [&](CIntPos* point) {
                            if (withLevels) update_IntPosLevel(IdOf(point));
                          });
}

bool CObjectManager::update_Lateral(int32_t webId, bool withLevels) {
  return PlacePointsOfWeb(*this, dw::graph::RoutesOfWeb(m_dbRoute, webId), m_dbLateral,
                          &CObjectManager::GetLateralIdList, kLateralKeys, [&](CLateral* point) {
                            if (withLevels) update_LateralLevel(IdOf(point));
                          });
}

// ---- ground level at a point ----

double CObjectManager::get_PosGl(int32_t spanId, int32_t groundType, double x, int32_t anchorMode) const {
  const CSpan* span = m_dbSpan.FindObject(spanId);
  if (span == nullptr) return 0.0;
  const bool existing = groundType == 1;
  const wchar_t* spanKey = existing ? L"oldgl" : L"newgl";
  double q = 0.0;
  double a = span->GetSubAttributeDouble(spanKey, 0.0);
  double p = LengthOf(span);
  double b = 0.0;
  int32_t lowerSpanId = 0;
  if (GetLowerSpan(spanId, lowerSpanId)) {
    b = m_dbSpan.FindObject(lowerSpanId)->GetSubAttributeDouble(spanKey, 0.0);
  } else if (const CNode* node = m_dbNode.FindObject(RefId(span->GetLowerNodeId())); node != nullptr) {
    b = node->GetSubAttributeDouble(existing ? L"ndoldgl" : L"ndnewgl", 0.0);
  }
  if (anchorMode != 0) {
    dw::IdList anchors;
    GetGlChangeIdListFromSpan(spanId, anchors);
    for (int32_t id : anchors) {
      const CGlChange* anchor = m_dbGlChange.FindObject(id);
      const int32_t type = anchor->GetSubAttributeInt(L"gltype", 0);
      if (type != groundType && type != 2) continue;
      if (anchorMode == 1 && anchor->GetSubAttributeInt(L"glhilevel", 0) == 0) continue;
      const double h = anchor->GetSubAttributeDouble(L"gldist", 0.0);
      if (x > h && h > q) {
        q = h;
        a = anchor->GetSubAttributeDouble(L"glelev", 0.0);
      }
      if (x <= h && h < p) {
        p = h;
        b = anchor->GetSubAttributeDouble(L"glelev", 0.0);
      }
    }
  }
  const double level = (p - q < 1e-10 || x < 1e-10) ? a : a + (b - a) * (x - q) / (p - q);
  return std::floor((level + 0.0005) / 0.001) * 0.001;
}

// ---- runs of spans ----

bool CObjectManager::SupplementGl(const dw::IdList& spanIds, const int32_t* endNodeId) {
  std::vector<CSpan*> spans;
  for (int32_t id : spanIds) {
    CSpan* span = m_dbSpan.FindObject(id);
    if (span == nullptr) return false;
    spans.push_back(span);
  }
  if (spans.empty()) return false;
  double endNew = 0.0, endOld = 0.0;
  if (endNodeId != nullptr) {
    const CNode* node = m_dbNode.FindObject(*endNodeId);
    if (node == nullptr) return false;
    endNew = node->GetSubAttributeDouble(L"ndnewgl", 0.0);
    endOld = node->GetSubAttributeDouble(L"ndoldgl", 0.0);
  } else {
    endNew = spans.back()->GetSubAttributeDouble(L"newgl", 0.0);
    endOld = spans.back()->GetSubAttributeDouble(L"oldgl", 0.0);
    spans.pop_back();  // the end anchor itself is not rewritten
  }
  const double startNew = spans.empty() ? 0.0 : spans.front()->GetSubAttributeDouble(L"newgl", 0.0);
  const double startOld = spans.empty() ? 0.0 : spans.front()->GetSubAttributeDouble(L"oldgl", 0.0);
  double total = 0.0;
  for (const CSpan* span : spans) total += LengthOf(span);
  if (total < 1e-10) return false;
  double s = 0.0;
  for (CSpan* span : spans) {
    span->WriteSubAttribute(L"newgl", dw::FormatW(L"%*f", 13, startNew + s * (endNew - startNew) / total));
    span->WriteSubAttribute(L"oldgl", dw::FormatW(L"%*f", 13, startOld + s * (endOld - startOld) / total));
    s += LengthOf(span);
  }
  return true;
}

bool CObjectManager::SpanEqualityLength(int32_t routeId) {
  dw::RecordPtrList<CSpan> spans;
  if (!GetSortSpanInRoute(routeId, spans, false) || spans.empty()) return false;
  double total = 0.0;
  for (const CSpan* span : spans) total += LengthOf(span);
  const double n = static_cast<double>(spans.size());
  const double each = std::trunc(total / n);
  // Whole metres shorter than the route allows would leave spans of length 0.
  if (each < 1.0) return false;
  for (CSpan* span : spans) span->WriteSubAttribute(L"splength", dw::FormatW(L"%*f", 13, each));
  spans.back()->WriteSubAttribute(L"splength", dw::FormatW(L"%*f", 13, total - (n - 1.0) * each));
  return true;
}

// ---- sizes of catalogue sections and the levels of points ----

bool CObjectManager::get_sectinfo(const std::wstring& name, int32_t& sectionId, std::wstring& kindName,
                                  double& outerWidth, double& heightWithTop, double& bottomWall, double& innerHeight,
                                  double& topWall, double& baseWall) const {
  sectionId = 0;
  outerWidth = heightWithTop = bottomWall = innerHeight = topWall = baseWall = 0.0;
  kindName.clear();
  CPipeSection* record = nullptr;
  std::wstring kind;
  const uint32_t id = GetSectRecId(name, kind, &record);
  if (id == 0 || record == nullptr) return false;
  // Width, inner height, bottom wall and top wall of each kind; round sections have one wall.
  struct Keys {
    const wchar_t *kind, *width, *height, *bottom, *top;
  };
  static const Keys kKeys[] = {
      {L"pipe", L"pedia", L"pedia", L"pethick", L"pethick"},
      {L"cbox", L"cbwidth", L"cbheight", L"cbbthick", L"cbtthick"},
      {L"obox", L"obbwidth", L"obheight", L"obbthick", L"obtthick"},
      {L"ubox", L"ubbwidth", L"ubheight", L"ubbthick", L"ubtthick"},
      {L"egg", L"egdia", L"egdia", L"egthick", L"egthick"},
  };
  for (const Keys& keys : kKeys) {
    if (kind != keys.kind) continue;
    const double w = record->GetSubAttributeDouble(keys.width, 0.0);
    const double h = record->GetSubAttributeDouble(keys.height, 0.0);
    const double b = record->GetSubAttributeDouble(keys.bottom, 0.0);
    const double t = record->GetSubAttributeDouble(keys.top, 0.0);
    sectionId = static_cast<int32_t>(id);
    kindName = kind;
    outerWidth = w + 2.0 * t;
    heightWithTop = h + t;
    bottomWall = b;
    innerHeight = h;
    topWall = t;
    baseWall = b;
    return true;
  }
  return false;
}

bool CObjectManager::update_IntPosLevel(int32_t intPosId) {
  CIntPos* point = m_dbIntPos.FindObject(intPosId);
  if (point == nullptr) return false;
  const int32_t spanId = point->GetSubAttributeInt(L"ipspanid", 0);
  const CSpan* span = m_dbSpan.FindObject(spanId);
  if (span == nullptr) return false;

  // The facility: the record on the other side of the point from the span's route; a span of
  // that id when no facility record has it (a pipe crossing a pipe).
  CInters* facility = nullptr;
  const CSpan* crossing = nullptr;
  if (RefId(point->GetObj1Id()) == RefId(span->GetRouteId())) {
    facility = m_dbInters.FindObject(RefId(point->GetObj2Id()));
    if (facility == nullptr) crossing = m_dbSpan.FindObject(RefId(point->GetObj2Id()));
  } else {
    facility = m_dbInters.FindObject(RefId(point->GetObj1Id()));
  }
  if (facility == nullptr && crossing == nullptr) return false;

  double upper = 0.0, lower = 0.0, topWall = 0.0;  // above the bottom wall, the bottom wall, the top wall
  bool catalogue = true;                            // sized from a catalogue section
  int32_t sectionId = 0;
  std::wstring kind;
  double outerWidth = 0.0, heightWithTop = 0.0, bottom = 0.0, inner = 0.0, top = 0.0, base = 0.0;
  if (crossing != nullptr) {
    if (!get_sectinfo(crossing->GetSubAttribute(L"spsecrecname"), sectionId, kind, outerWidth, heightWithTop, bottom,
                      inner, top, base))
      return false;
    upper = heightWithTop;
    lower = bottom;
    topWall = top;
  } else {
    const int32_t shape = facility->GetSubAttributeInt(L"shape", 0);
    if (shape == 0) {
      const std::wstring name = facility->GetSubAttribute(L"inwidth");
      if (name.empty() ||
          !get_sectinfo(name, sectionId, kind, outerWidth, heightWithTop, bottom, inner, top, base))
        return false;
      facility->WriteSubAttributeInt(L"itsecrecid", sectionId);
      facility->WriteSubAttributeDouble(L"itwidth", outerWidth, 13);
      upper = heightWithTop;
      lower = bottom;
      topWall = top;
    } else if (shape >= 1 && shape <= 3) {
      // A facility of no defined shape has no size to take a level from.
      const double width = facility->GetSubAttributeDouble(L"inwidth", 0.0);
      upper = lower = (shape == 3 ? facility->GetSubAttributeDouble(L"inheight", 0.0) : width) / 2.0;
      catalogue = false;
      facility->WriteSubAttribute(L"itsecrecid", L"0");
      facility->WriteSubAttributeDouble(L"itwidth", width, 13);
    } else {
      return false;
    }
    facility->WriteSubAttributeDouble(L"itheight", upper + lower, 13);
  }
  const double height = (upper + lower) * (facility != nullptr ? facility->GetSubAttributeInt(L"itcol", 0) : 1);

  const double v = point->GetSubAttributeDouble(L"ipinhi", 0.0);
  auto belowGround = [&](int32_t groundType) {
    // An unknown base takes the ground as 0, as the stored value has always been read.
    double ground = 0.0;
    switch (point->GetSubAttributeInt(L"defbase", 0)) {
      case 0: ground = get_PosGl(spanId, groundType, point->GetSubAttributeDouble(L"ipdist", 0.0), 2); break;
      case 1: ground = get_PosGl(spanId, groundType, 0.0, 2); break;
      case 2: ground = get_PosGl(spanId, groundType, LengthOf(span), 2); break;
      default: break;
    }
    return ground - height - v;
  };
  double level = 0.0;
  switch (point->GetSubAttributeInt(L"iphilevel", 0)) {
    case 0: level = belowGround(0); break;
    case 1: level = v - height + (catalogue ? topWall : 0.0); break;
    case 2: level = v - height / 2.0; break;
    case 3: level = v - (catalogue ? lower : 0.0); break;
    case 4: level = belowGround(1); break;
    default: break;
  }
  point->WriteSubAttributeDouble(L"ipinv", level, 13);
  return true;
}

bool CObjectManager::update_LateralLevel(int32_t lateralId) {
  CLateral* lateral = m_dbLateral.FindObject(lateralId);
  if (lateral == nullptr) return false;
  const std::wstring name = lateral->GetSubAttribute(L"lasecrecname");
  int32_t sectionId = 0;
  std::wstring kind;
  double outerWidth = 0.0, heightWithTop = 0.0, bottom = 0.0, inner = 0.0, top = 0.0, base = 0.0;
  if (name.empty() || !get_sectinfo(name, sectionId, kind, outerWidth, heightWithTop, bottom, inner, top, base))
    return false;
  const double height = inner + bottom + top;
  lateral->WriteSubAttributeDouble(L"lawidth", outerWidth, 13);
  lateral->WriteSubAttributeDouble(L"laheight", height, 13);
  const double v = lateral->GetSubAttributeDouble(L"lainhi", 0.0);
  double level = 0.0;
  switch (lateral->GetSubAttributeInt(L"lahilevel", 0)) {
    case 0:
      level = get_PosGl(lateral->GetSubAttributeInt(L"laspanid", 0), 0, lateral->GetSubAttributeDouble(L"ladist", 0.0),
                        2) -
              height - v;
      break;
    case 1: level = v; break;
    case 2: level = v - bottom; break;
    default: break;
  }
  lateral->WriteSubAttributeDouble(L"laelev", level, 13);
  return true;
}
