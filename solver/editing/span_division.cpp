// Dividing a span for the design: the store splits it into a chain of pieces, this gives each
// piece its length, route distance, plan position, ground levels and design settings, and brings
// every object attached to the route into line with the new span numbers.
#include <cmath>
#include <vector>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/plane_transform.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/route_placement.h"
#include "solver/editing/span_index.h"
#include "solver/span/solver_constants.h"

using namespace dw::solver_constants;

namespace {

std::wstring Whole(int32_t v) { return dw::FormatW(L"%d", v); }

// The span's plan geometry as it was before the division.
struct Plan {
  // Start, end, stored length, radius, centre and direction, all read before the store splits the
  // span. Later changes to the pieces therefore do not disturb the curve they are placed on.
  double sx = 0, sy = 0, ex = 0, ey = 0, length = 0;
  double radius = 0, cx = 0, cy = 0;
  int32_t direction = 0;

  // Gives the plan point d along the old span. A radius above 1e-10 means an arc: the two kTwoPi
  // factors cancel, so the angle is d / radius, and 25 along a radius of 50 turns the start point
  // by 0.5 radian. A nonzero direction turns it the other way.
  void At(double d, double& x, double& y) const {
    if (radius > 1e-10) {
      double angle = d / (radius * kTwoPi) * kTwoPi;
      if (direction != 0) angle = -angle;
      const position p = RotateAbout(sx, sy, cx, cy, angle);
      x = p.x;
      y = p.y;
      return;
    }
    // The straight case takes a share of the line between the ends: 10 along a stored length of 40
    // gives t = 0.25. A span of zero length puts every point on its start instead of dividing by
    // zero.
    const double t = length != 0.0 ? d / length : 0.0;
    x = sx + t * (ex - sx);
    y = sy + t * (ey - sy);
  }
};

}  // namespace

// Reads all it needs from the old span, lets the store split it, then writes the pieces in order.
// `lengths` must hold count values. The two ground arrays hold count - 1, one for each new node
// between pieces, which is why piece i reads entry i - 1.
bool CProSimCommon::DivideSpan(int32_t spanId, int32_t count, const double* lengths, const double* newGround,
                               const double* oldGround) {
  if (count < 2 || m_pStore == nullptr) return false;
  CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  // A piece shorter than a metre would put its node on top of the next one in the plan; the
  // node moves to 1 m when the other piece can spare it. Only the plan uses these lengths.
  std::vector<double> planLengths(lengths, lengths + count);
  // Lengths of 0.4 and 10 become 1.0 and 9.4 in the plan, while 0.4 and 1.5 stay as they are
  // because the longer piece would drop to 0.9. The sum does not change, so the far end stays
  // where it was. Divisions into three or more pieces keep their given lengths.
  if (count == 2) {
    const double a = lengths[0], b = lengths[1];
    if (a < 1.0 && b - (1.0 - a) > 1.0) {
      planLengths = {1.0, b - (1.0 - a)};
    } else if (b < 1.0 && a - (1.0 - b) > 1.0) {
      planLengths = {a - (1.0 - b), 1.0};
    }
  }
  const auto D = [&](const wchar_t* key) { return span->GetSubAttributeDouble(key, 0.0); };
  Plan plan;
  plan.length = D(L"splength");
  // `splent` is the route distance at the span's lower end, so taking off the length gives the
  // distance at its start. With 120 and 40 the start is 80, and pieces of 15 and 25 then end at 95
  // and 120.
  const double routeStart = D(L"splent") - plan.length;
  plan.sx = D(L"csx");
  plan.sy = D(L"csy");
  plan.ex = D(L"cex");
  plan.ey = D(L"cey");
  plan.radius = D(L"sprad");
  plan.cx = D(L"cx");
  plan.cy = D(L"cy");
  plan.direction = span->GetSubAttributeInt(L"sparcdir", 0);
  // The arc values are also kept as text, so that later pieces get exactly what the span held and
  // not a number converted and formatted again.
  const std::wstring radiusText = span->GetSubAttribute(L"sprad");
  const std::wstring radiusTText = span->GetSubAttribute(L"spradt");
  const std::wstring directionText = span->GetSubAttribute(L"sparcdir");
  const std::wstring centreX = span->GetSubAttribute(L"cx");
  const std::wstring centreY = span->GetSubAttribute(L"cy");
  // Settings that every later piece takes over unconditionally. `copied` is filled in this order
  // and written back by the same index, so the two lists must stay in step.
  static const wchar_t* const kCopied[] = {L"spcvtype",      L"spveloctype", L"simtype",   L"jointtype",
                                           L"spwaterlevel",  L"calcstylename", L"spmincover"};
  std::vector<std::wstring> copied;
  for (const wchar_t* key : kCopied) copied.push_back(span->GetSubAttribute(key));
  // Slant and section travel with their fix flags: the value is handed to the later pieces only
  // when its flag is set.
  const bool slantFixed = span->GetSubAttributeInt(L"slantfixflg", 0) != 0;
  const std::wstring slantFix = span->GetSubAttribute(L"slantfixflg");
  const std::wstring slant = span->GetSubAttribute(L"spslant");
  const bool sectionFixed = span->GetSubAttributeInt(L"secrecfixflg", 0) != 0;
  const std::wstring sectionFix = span->GetSubAttribute(L"secrecfixflg");
  const std::wstring section = span->GetSubAttribute(L"spsecrecname");
  const bool lowerInvFixed = span->GetSubAttributeInt(L"lowerinvfixflg", 0) != 0;
  const bool lowerCoverFixed = span->GetSubAttributeInt(L"lowercoverfixflg", 0) != 0;

  dw::IdList pieces;
  // This is the point where the route changes. The list must run from the upper end down, since
  // lengths, distances and grounds are dealt out by position, and its first entry carries the
  // divided span's own id, which the update steps below use to find attached objects.
  if (!m_pStore->DivideSpan(spanId, static_cast<uint32_t>(count), pieces) || pieces.empty()) return false;
  // Plan coordinates are written only in this output mode. In the others the pieces still get
  // lengths, distances, grounds and settings.
  const bool placeInPlan = m_nOutputMode == kToOutputWindow;
  double planStart = 0.0;
  double routeDistance = routeStart;
  int32_t i = 0;
  for (const int32_t pieceId : pieces) {
    if (i >= count) break;
    CSpan* piece = m_pStore->GetSpanObjectOriginal(pieceId);
    if (piece == nullptr) return false;
    // Two running sums go side by side: planStart and planEnd use the adjusted plan lengths,
    // routeDistance the real ones. Mixing them would let the one metre adjustment leak into the
    // stored lengths.
    const double planEnd = planStart + planLengths[static_cast<size_t>(i)];
    routeDistance += lengths[i];
    piece->WriteSubAttributeDouble(L"splength", lengths[i], 13);
    piece->WriteSubAttributeDouble(L"splent", routeDistance, 13);
    double x = 0, y = 0;
    if (i == 0) {
      AddUpRoute(static_cast<int32_t>(piece->GetRouteId()));
      if (placeInPlan) {
        // The first piece keeps the old start, arc and settings, so only its end point has to
        // move.
        plan.At(planEnd, x, y);
        piece->WriteSubAttributeDouble(L"cex", x, 13);
        piece->WriteSubAttributeDouble(L"cey", y, 13);
      }
      // A fixed lower invert or cover described the old lower end. The first piece now ends at a
      // new node, so keeping the flag would pin that node to a level meant for another place.
      if (lowerInvFixed) piece->WriteSubAttribute(L"lowerinvfixflg", L"0");
      if (lowerCoverFixed) piece->WriteSubAttribute(L"lowercoverfixflg", L"0");
    } else {
      AddAddSpan(pieceId);
      // The upper node of a later piece is the one that separates it from the piece before.
      CNode* node = m_pStore->GetNodeObjectOriginal(static_cast<int32_t>(piece->GetUpperNodeId()));
      if (node == nullptr) return false;
      if (placeInPlan) {
        // planStart is the planEnd of the previous piece, so that piece's end, this node and this
        // piece's start all come from the same distance and coincide.
        plan.At(planStart, x, y);
        node->WriteSubAttributeDouble(L"cx", x, 13);
        node->WriteSubAttributeDouble(L"cy", y, 13);
        piece->WriteSubAttributeDouble(L"csx", x, 13);
        piece->WriteSubAttributeDouble(L"csy", y, 13);
        plan.At(planEnd, x, y);
        piece->WriteSubAttributeDouble(L"cex", x, 13);
        piece->WriteSubAttributeDouble(L"cey", y, 13);
        // Each part of an arc lies on the same circle, so radius, centre and direction carry over
        // unchanged and only the end points differ.
        if (plan.radius > 1e-10) {
          piece->WriteSubAttribute(L"sprad", radiusText);
          piece->WriteSubAttribute(L"spradt", radiusTText);
          piece->WriteSubAttribute(L"sparcdir", directionText);
          piece->WriteSubAttribute(L"cx", centreX);
          piece->WriteSubAttribute(L"cy", centreY);
        }
      }
      // The ground goes on both the piece and its upper node, because readers use either: the
      // ground at a span's lower end is taken from the next span when there is one and from the
      // node otherwise.
      piece->WriteSubAttributeDouble(L"newgl", newGround[i - 1], 13);
      piece->WriteSubAttributeDouble(L"oldgl", oldGround[i - 1], 13);
      node->WriteSubAttributeDouble(L"ndnewgl", newGround[i - 1], 13);
      node->WriteSubAttributeDouble(L"ndoldgl", oldGround[i - 1], 13);
      for (size_t k = 0; k < copied.size(); ++k) piece->WriteSubAttribute(kCopied[k], copied[k]);
      if (slantFixed) {
        piece->WriteSubAttribute(L"slantfixflg", slantFix);
        piece->WriteSubAttribute(L"spslant", slant);
      }
      if (sectionFixed) {
        piece->WriteSubAttribute(L"secrecfixflg", sectionFix);
        piece->WriteSubAttribute(L"spsecrecname", section);
      }
    }
    planStart = planEnd;
    ++i;
  }
  // The updates below move the loaded objects they renumber or place within the run's index:
  // the division touches one route, and only its objects change places.
  return UpdateSpanSpanDiv(pieces) && UpdateAreaInqSpanDiv(pieces) && UpdateAreaOutqSpanDiv(pieces) &&
         UpdateFixInqSpanDiv(pieces) && UpdateMountInqSpanDiv(pieces) && UpdateOutqSpanDiv(pieces) &&
         UpdateIntPosSpanDiv(pieces) && UpdateGlChnageSpanDiv(pieces) && UpdateLateralSpanDiv(pieces);
}

namespace {

// The divided span's route and number, and the piece count.
struct Division {
  int32_t routeId = 0;
  int32_t spanNo = 0;
  int32_t count = 0;
};

// The first piece stands for the divided span here: it supplies the route and the number from
// which the others are counted. Fails on an empty list or when the store does not find that piece.
bool DivisionOf(CObjectManager* store, const dw::IdList& pieces, Division& out) {
  const CSpan* span = pieces.empty() ? nullptr : store->GetSpanObjectOriginal(pieces.front());
  if (span == nullptr) return false;
  out.routeId = static_cast<int32_t>(span->GetRouteId());
  out.spanNo = span->GetSubAttributeInt(L"spno", 0);
  out.count = static_cast<int32_t>(pieces.size());
  return true;
}

// Objects numbered by span below the divided one move down by the pieces added. `moved` hears
// of each with its old and new number.
template <class Original, class Touch, class Moved>
void Renumber(const dw::IdList& ids, const wchar_t* key, const Division& division, Original original, Touch touch,
              Moved moved) {
  // With span 3 cut into three pieces, an object on span 4 moves to 4 + 3 - 1 = 6. Objects on span
  // 3 or above it are left alone, as are those with no number, which read as 0. Ids the store
  // cannot resolve are skipped.
  for (const int32_t id : ids) {
    auto* object = original(id);
    if (object == nullptr) continue;
    const int32_t number = object->GetSubAttributeInt(key, 0);
    if (number <= division.spanNo) continue;
    object->WriteSubAttribute(key, Whole(number + division.count - 1));
    touch(id);
    moved(object, number, number + division.count - 1);
  }
}

// A loaded object numbered by span keeps its place in the run's index under its new number.
template <class Buckets>
auto RenumberedIn(Buckets& buckets, bool stale, const Division& division) {
  // The buckets are keyed by route and span number, so an object left under its old key would be
  // found on the wrong span. A stale index is not touched. Buckets and division are held by
  // reference, so the returned callable must not outlive the caller's variables.
  return [&buckets, stale, &division](auto* object, int32_t from, int32_t to) {
    if (stale) return;
    dw::solver::Rekey(buckets, object, dw::solver::RouteSpanKey(division.routeId, from),
                      dw::solver::RouteSpanKey(division.routeId, to));
  };
}

// For objects whose index is keyed by span id: a new span number does not change their bucket.
const auto kUnindexed = [](CPipeObject*, int32_t, int32_t) {};

// Moves an object that lay on the divided span to the piece its distance falls on. True when it
// was placed.
bool PlaceOnPiece(CObjectManager* store, CPipeObject* object, const dw::solver::PositionKeys& keys, const dw::IdList& pieces) {
  // Walks down the pieces, taking each length off the distance. With pieces of 10, 15 and 20, a
  // distance of 18 becomes 8 on the second piece. A distance exactly on a joint goes to the start
  // of the next piece, and only the last piece accepts its own end, within 1e-10. Anything beyond
  // that returns false with nothing written.
  double r = object->GetSubAttributeDouble(keys.dist, 0.0);
  double q = object->GetSubAttributeDouble(keys.inDist, 0.0);
  const int32_t flag = object->GetSubAttributeInt(keys.distDir, 0);
  // Objects without a span number get only the piece id and the distance; their number and entered
  // distance are left as they were.
  const bool numbered = object->GetSubAttributeInt(keys.spanNum, 0) != 0;
  size_t index = 0;
  for (const int32_t pieceId : pieces) {
    const CSpan* piece = store->GetSpanObjectOriginal(pieceId);
    if (piece == nullptr) return false;
    const double length = piece->GetSubAttributeDouble(L"splength", 0.0);
    const bool last = ++index == pieces.size();
    const bool onPiece = r < length;
    const bool atLastEnd = !onPiece && last && std::fabs(r - length) < 1e-10;
    if (onPiece || atLastEnd) {
      object->WriteSubAttribute(keys.spanId, Whole(pieceId));
      object->WriteSubAttributeDouble(keys.dist, r, 13);
      if (numbered) {
        object->WriteSubAttribute(keys.spanNum, Whole(piece->GetSubAttributeInt(L"spno", 0)));
        // The entered distance may count from either end. With flag 0 it is shifted along with r.
        // Otherwise it is worked out from the lower end of the piece: 8 along a piece of 15 gives
        // 7, and the very end of the last piece gives exactly 0.
        const double in = flag == 0 ? q : (onPiece ? length - r : 0.0);
        object->WriteSubAttributeDouble(keys.inDist, in, 13);
      }
      return true;
    }
    if (last) return false;
    r -= length;
    q -= length;
  }
  return false;
}

}  // namespace

// Numbers the whole route afresh from 1 in the store's order instead of shifting, so the new
// pieces get their numbers in the same pass.
bool CProSimCommon::UpdateSpanSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList spans;
  if (!m_pStore->GetSortSpanInRoute(division.routeId, spans, false) || spans.empty()) return false;
  int32_t number = 1;
  for (const int32_t id : spans) {
    // The counter advances even when a span is not found, so the others still get the number of
    // their place in the route.
    if (CSpan* span = m_pStore->GetSpanObjectOriginal(id)) span->WriteSubAttribute(L"spno", Whole(number));
    ++number;
  }
  return true;
}

// These inflows carry a span number but no distance that is used here, so those on the divided
// span stay with its first piece and only those further down shift. A route without any is a
// success.
bool CProSimCommon::UpdateAreaInqSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetAreaInqIdList(division.routeId, ids);
  Renumber(ids, L"arspannum", division, [&](int32_t id) { return m_pStore->GetAreaInqObjectOriginal(id); },
           [&](int32_t id) { AddUpAreaInq(id); }, RenumberedIn(m_arIndex.buckets, m_indexStale, division));
  return true;
}

bool CProSimCommon::UpdateAreaOutqSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetAreaOutqIdList(division.routeId, ids);
  Renumber(ids, L"aospannum", division, [&](int32_t id) { return m_pStore->GetAreaOutqObjectOriginal(id); },
           [&](int32_t id) { AddUpAreaOutq(id); }, RenumberedIn(m_aoIndex.buckets, m_indexStale, division));
  return true;
}

bool CProSimCommon::UpdateFixInqSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetFixInqIdList(division.routeId, ids);
  Renumber(ids, L"fxspannum", division, [&](int32_t id) { return m_pStore->GetFixInqObjectOriginal(id); },
           [&](int32_t id) { AddUpFixInq(id); }, RenumberedIn(m_fxIndex.buckets, m_indexStale, division));
  return true;
}

bool CProSimCommon::UpdateMountInqSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetMountInqIdList(division.routeId, ids);
  Renumber(ids, L"mtspannum", division, [&](int32_t id) { return m_pStore->GetMountInqObjectOriginal(id); },
           [&](int32_t id) { AddUpMountInq(id); }, RenumberedIn(m_mtIndex.buckets, m_indexStale, division));
  return true;
}

// As with the area and inflow updates, an outflow on the divided span keeps its number and so
// belongs to the first piece.
bool CProSimCommon::UpdateOutqSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetOutqIdList(division.routeId, ids);
  Renumber(ids, L"oqspannum", division, [&](int32_t id) { return m_pStore->GetOutqObjectOriginal(id); },
           [&](int32_t id) { AddUpOutq(id); }, RenumberedIn(m_oqIndex.buckets, m_indexStale, division));
  return true;
}

bool CProSimCommon::UpdateIntPosSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetIntPosIdList(division.routeId, ids);
  const auto original = [&](int32_t id) { return m_pStore->GetIntPosObjectOriginal(id); };
  // Shifting has to come before placing. With span 3 in three pieces, a point placed on the second
  // gets number 4; shifting afterwards would take it for an object of the old span 4 and make it
  // 6.
  Renumber(ids, L"ipspannum", division, original, [](int32_t) {}, kUnindexed);
  const dw::solver::PositionKeys& keys = dw::solver::kIpKeys;
  for (const int32_t id : ids) {
    CIntPos* point = original(id);
    // The first piece has the divided span's id, so this picks exactly the points that lay on the
    // span before it was cut.
    if (point == nullptr || point->GetSubAttributeInt(L"ipspanid", 0) != pieces.front()) continue;
    if (!PlaceOnPiece(m_pStore, point, keys, pieces)) continue;
    // This index is keyed by span id. The old key is the first piece, and the new one is read back
    // from what PlaceOnPiece has just written.
    if (!m_indexStale)
      dw::solver::Rekey(m_ipIndex.buckets, point, pieces.front(), point->GetSubAttributeInt(keys.spanId, 0));
    // The facility the point belongs to: the other side of the crossing from this route.
    const auto first = static_cast<int32_t>(point->GetObj1Id());
    const auto second = static_cast<int32_t>(point->GetObj2Id());
    // When this route is the first side, the second id is looked up and passed on only if the
    // store has such a facility under it.
    if (first == division.routeId) {
      if (m_pStore->GetIntersObjectOriginal(second) != nullptr) AddUpInters(second);
    } else {
      AddUpInters(first);
    }
  }
  return true;
}

bool CProSimCommon::UpdateGlChnageSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetGlChangeIdList(division.routeId, ids);
  const auto original = [&](int32_t id) { return m_pStore->GetGlChangeObjectOriginal(id); };
  Renumber(ids, L"glspannum", division, original, [](int32_t) {}, kUnindexed);
  const dw::solver::PositionKeys& keys = dw::solver::kGlKeys;
  // Ground points store their distance from the start of their own span, and GlAt reads it that
  // way, so it must be restated for the piece. The elevation does not change.
  for (const int32_t id : ids) {
    CGlChange* point = original(id);
    if (point == nullptr || point->GetSubAttributeInt(L"glspanid", 0) != pieces.front()) continue;
    if (!PlaceOnPiece(m_pStore, point, keys, pieces)) continue;
    if (!m_indexStale)
      dw::solver::Rekey(m_glIndex.buckets, point, pieces.front(), point->GetSubAttributeInt(keys.spanId, 0));
    AddUpGlch(id);
  }
  return true;
}

bool CProSimCommon::UpdateLateralSpanDiv(const dw::IdList& pieces) {
  Division division;
  if (!DivisionOf(m_pStore, pieces, division)) return false;
  dw::IdList ids;
  m_pStore->GetLateralIdList(division.routeId, ids);
  const auto original = [&](int32_t id) { return m_pStore->GetLateralObjectOriginal(id); };
  Renumber(ids, L"laspannum", division, original, [](int32_t) {}, kUnindexed);
  const dw::solver::PositionKeys& keys = dw::solver::kLaKeys;
  for (const int32_t id : ids) {
    CLateral* lateral = original(id);
    if (lateral == nullptr || lateral->GetSubAttributeInt(L"laspanid", 0) != pieces.front()) continue;
    if (!PlaceOnPiece(m_pStore, lateral, keys, pieces)) continue;
    if (!m_indexStale)
      dw::solver::Rekey(m_laIndex.buckets, lateral, pieces.front(), lateral->GetSubAttributeInt(keys.spanId, 0));
    // Reported after placement, and only for laterals that were on the divided span and found a
    // piece.
    AddUpLateral(id);
  }
  return true;
}
