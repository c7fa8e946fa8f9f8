// Division of a designed span into pieces of a whole number of units: the store cuts the span,
// the pieces get their lengths, ground levels, settings and plan positions, and everything tied
// to a span number of the route moves with them. The parts the other divisions share (piece
// placement, the node map, the objects of the route) live here too.
#include "solver/design/span_division.h"

#include <cmath>
#include <unordered_map>

#include "keeper/store/object_manager.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/solver_constants.h"

using namespace dw::solver_constants;

using namespace dw::solver;

namespace {

// Cuts one span into pieces and carries its data over to them. DivideSpan first copies the span
// into a CDividedSpan and samples the ground levels at the coming division points, because the cut
// changes the objects these are read from. After the store's cut, each piece found gets its
// length, plan position, settings and place in the node map. Moving the numbered objects of the
// route comes last, since it reads the new span order and the piece lengths back from the store.
// Ids of changed objects are gathered in member lists along the way.
int32_t DivInt(const CPipeObject& r, const wchar_t* key) { return r.GetSubAttributeInt(key, 0); }
double DivDbl(const CPipeObject& r, const wchar_t* key) { return r.GetSubAttributeDouble(key, 0.0); }
void DivPutDouble(CPipeObject& r, const wchar_t* key, double v) { r.WriteSubAttributeDouble(key, v, 13); }

}  // namespace

// ---- the divided span ----

bool CDividedSpan::Read(const CObjectManager& store, int32_t id) {
  const CSpan* span = store.GetSpanObjectOriginal(id);
  if (span == nullptr) return false;
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (route == nullptr) return false;
  const CWeb* web = store.GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()));
  if (web == nullptr) return false;
  // Nothing is assigned until span, route and web are all found, so a failed read leaves the
  // struct as it was. The values are copies and stay valid after the span is cut.
  spanId = id;
  routeId = static_cast<int32_t>(span->GetRouteId());
  webId = static_cast<int32_t>(route->GetWebId());
  disposalType = web->GetDisposalType();
  length = DivDbl(*span, L"splength");
  csx = DivDbl(*span, L"csx");
  csy = DivDbl(*span, L"csy");
  cex = DivDbl(*span, L"cex");
  cey = DivDbl(*span, L"cey");
  radius = DivDbl(*span, L"sprad");
  radiusT = DivDbl(*span, L"spradt");
  arcDirection = DivInt(*span, L"sparcdir");
  cx = DivDbl(*span, L"cx");
  cy = DivDbl(*span, L"cy");
  cvType = DivInt(*span, L"spcvtype");
  velocType = DivInt(*span, L"spveloctype");
  simType = DivInt(*span, L"simtype");
  jointType = DivInt(*span, L"jointtype");
  waterLevel = DivDbl(*span, L"spwaterlevel");
  calcStyleName = span->GetSubAttribute(dw::AttrKey<L"calcstylename">());
  slantFix = DivInt(*span, L"slantfixflg");
  slant = DivDbl(*span, L"spslant");
  sectionFix = DivInt(*span, L"secrecfixflg");
  sectionName = span->GetSubAttribute(dw::AttrKey<L"spsecrecname">());
  lengthFix = DivInt(*span, L"splengthfix");
  outMinus = DivDbl(*span, L"spoutminus");
  inMinus = DivDbl(*span, L"spinminus");
  return true;
}

position CDividedSpan::PointAt(double s) const {
  if (IsArc()) {
    // The arc runs L along the ground over a chord C: an angle along it is (s / L) * (C / r).
    const double chord = std::hypot(cex - csx, cey - csy);
    // The two factors of 2 pi cancel out. With length 10.2, chord 10 and radius 20, s = 5.1 gives
    // 5.1 / 10.2 * 10 / 20 = 0.25 radians.
    const double scale = (length / chord) * (radius * kTwoPi);
    double angle = s / scale * kTwoPi;
    if (arcDirection != 0) angle = -angle;
    return RotateAbout(csx, csy, cx, cy, angle);
  }
  // A span of zero length yields its start point instead of a division by zero.
  const double t = length != 0.0 ? s / length : 0.0;
  return {csx + t * (cex - csx), csy + t * (cey - csy), 0.0};
}

void CDividedSpan::CopySettings(CSpan& piece, bool sectionAlways) const {
  piece.WriteSubAttributeInt(dw::AttrKey<L"spcvtype">(), cvType);
  piece.WriteSubAttributeInt(dw::AttrKey<L"spveloctype">(), velocType);
  piece.WriteSubAttributeInt(dw::AttrKey<L"simtype">(), simType);
  piece.WriteSubAttributeInt(dw::AttrKey<L"jointtype">(), jointType);
  DivPutDouble(piece, L"spwaterlevel", waterLevel);
  piece.WriteSubAttribute(dw::AttrKey<L"calcstylename">(), calcStyleName);
  // A gradient that is not fixed is not handed on, so the piece does not take it for a design
  // condition.
  if (slantFix != 0) {
    piece.WriteSubAttributeInt(dw::AttrKey<L"slantfixflg">(), slantFix);
    DivPutDouble(piece, L"spslant", slant);
  }
  // Here the section is marked as fixed even when the divided span's own section was free.
  if (sectionAlways) {
    piece.WriteSubAttributeInt(dw::AttrKey<L"secrecfixflg">(), 1);
    piece.WriteSubAttribute(dw::AttrKey<L"spsecrecname">(), sectionName);
  } else if (sectionFix != 0) {
    piece.WriteSubAttributeInt(dw::AttrKey<L"secrecfixflg">(), sectionFix);
    piece.WriteSubAttribute(dw::AttrKey<L"spsecrecname">(), sectionName);
  }
}

// ---- shared steps ----

bool CProfileSim::DivisionLengths(double length, int32_t pieces, double& p, double& q) {
  if (pieces < 1) return false;
  double unit = 1.0;
  // The unit shrinks tenfold until every piece can have at least one: 0.5 in 3 pieces is less than
  // 3 units of 1, but holds 3 units of 0.1.
  while (length < unit * pieces - 1e-10) {
    unit /= 10.0;
    // The smallest unit is 0.001; the tolerance lets it through despite rounding in the repeated
    // division. A length of 0.002 in 3 pieces is refused, with p and q untouched.
    if (unit < 0.001 - 1e-12) return false;
  }
  const double v = length / pieces / unit;
  // p is the length of all pieces but the last, which takes the rest q. For 10 in 3 pieces, v =
  // 3.333 and floor(4.332) gives p = 4, leaving q = 2.
  p = std::floor(v + 0.999 * unit) * unit;
  q = length - p * (pieces - 1);
  // Rounding up can use up the whole length. For 4 in 3 pieces p = 2 leaves q = 0, so p falls back
  // to 1 and q becomes 2.
  if (q < 1e-10) {
    p = std::floor(v) * unit;
    q = length - p * (pieces - 1);
  }
  return true;
}

// k counts from 1, and start and end are distances along the divided span. Plan coordinates are
// written just for the output modes that need them, while the id lists are filled in every mode.
void CProfileSim::PlacePiece(const CDividedSpan& span, int32_t k, int32_t pieceId, double start, double end,
                             bool last) {
  CSpan* piece = m_store->GetSpanObjectOriginal(pieceId);
  if (piece == nullptr) return;
  const bool planOutput = m_vpipeout || m_slave;
  const bool plan = m_mesOutMode == 1 || planOutput;
  // The first piece keeps the divided span's start point, arc data and settings, so just its end
  // point moves.
  if (k == 1) {
    m_upRouteIDList.push_back(span.routeId);
    if (plan) {
      const position e = span.PointAt(end);
      DivPutDouble(*piece, L"cex", e.x);
      DivPutDouble(*piece, L"cey", e.y);
    }
    // A value already present on the first piece is kept; later pieces are set to 1 below whatever
    // they hold.
    if (planOutput && DivInt(*piece, L"foundationnum") == 0) piece->WriteSubAttributeInt(dw::AttrKey<L"foundationnum">(), 2);
    return;
  }
  m_addSpanIDList.push_back(pieceId);
  // The upper node of a later piece is the manhole at the division point, so it is placed at the
  // piece's start.
  CNode* node = m_store->GetNodeObjectOriginal(static_cast<int32_t>(piece->GetUpperNodeId()));
  if (plan) {
    const position s = span.PointAt(start);
    if (node != nullptr) {
      DivPutDouble(*node, L"cx", s.x);
      DivPutDouble(*node, L"cy", s.y);
    }
    DivPutDouble(*piece, L"csx", s.x);
    DivPutDouble(*piece, L"csy", s.y);
    // On an arc PointAt turns the full length by chord / radius, slightly less than the true
    // angle. The last piece therefore takes the stored end point, so that it still meets the lower
    // manhole.
    const position e = span.IsArc() && last ? position(span.cex, span.cey, 0.0) : span.PointAt(end);
    DivPutDouble(*piece, L"cex", e.x);
    DivPutDouble(*piece, L"cey", e.y);
    if (span.IsArc()) {
      // The piece remains an arc about the same centre, so it needs the radius, direction and
      // centre along with its own end points.
      DivPutDouble(*piece, L"sprad", span.radius);
      DivPutDouble(*piece, L"spradt", span.radiusT);
      piece->WriteSubAttributeInt(dw::AttrKey<L"sparcdir">(), span.arcDirection);
      DivPutDouble(*piece, L"cx", span.cx);
      DivPutDouble(*piece, L"cy", span.cy);
    }
  }
  if (planOutput) {
    piece->WriteSubAttributeInt(dw::AttrKey<L"foundationnum">(), 1);
    if (node != nullptr) node->WriteSubAttributeInt(dw::AttrKey<L"planesetflg">(), span.disposalType + 1);
  }
}

// Keeps the map from a lower node to the spans flowing into it in step with the cut. If span 7
// shares its lower node with span 9 and is cut into 7, 21 and 22, the two new nodes get {7} and
// {21}, and the old entry {7, 9} becomes {9, 22}.
void CProfileSim::RelinkLowNode(int32_t dividedId, int32_t pieceId) {
  const CSpan* piece = m_store->GetSpanObjectOriginal(pieceId);
  if (piece == nullptr) return;
  const auto node = static_cast<int32_t>(piece->GetLowerNodeId());
  auto it = m_lowNodeSpanMap.find(node);
  if (it == m_lowNodeSpanMap.end()) {
    m_lowNodeSpanMap.emplace(node, std::list<int32_t>{pieceId});
    return;
  }
  // Removing before adding also prevents a double entry when the piece carries the divided span's
  // id.
  it->second.remove(dividedId);
  it->second.push_back(pieceId);
}

std::vector<int32_t> CProfileSim::RenumberRouteSpans(int32_t routeId) {
  dw::IdList order;
  // An empty result means that no new span ids can be looked up; MoveDividedObjects then leaves
  // the stored ids alone.
  if (!m_store->GetSortSpanInRoute(routeId, order, false)) return {};
  std::vector<int32_t> ids(order.begin(), order.end());
  // The span state takes a span's number from "spno"; the pieces and the spans below them would
  // otherwise keep numbers that no longer match the objects renumbered along the route.
  int32_t number = 1;
  for (int32_t id : ids)
    if (CSpan* span = m_store->GetSpanObjectOriginal(id)) span->WriteSubAttributeInt(dw::AttrKey<L"spno">(), number++);
  return ids;
}

namespace {

// The attribute names of one kind of point object, so that a single move routine can serve
// crossings, ground-level changes and laterals.
struct PointKeys {
  const wchar_t* number;
  const wchar_t* spanId;
  const wchar_t* direction;
  const wchar_t* inDistance;
  const wchar_t* distance;
};

// The five kinds numbered by span only: later spans shift, the divided span's stay on its first
// piece.
template <class T>
void ShiftNumbers(const std::vector<T*>& records, const wchar_t* key, int32_t spanNo, int32_t added,
                  dw::IdList& touched) {
  for (T* record : records) {
    const int32_t number = DivInt(*record, key);
    // With span 3 cut into 3 pieces, added is 2: a record on span 4 moves to 6, while one on span
    // 3 stays at 3.
    if (number <= spanNo) continue;
    record->WriteSubAttributeInt(key, number + added);
    touched.push_back(static_cast<int32_t>(dw::ObjectIdOf(*record)));
  }
}

}  // namespace

// Expects the member lists to hold objects of the divided span's route, since just the span number
// is compared. The lengths must be in piece order and already written to the pieces.
void CProfileSim::MoveDividedObjects(const CDividedSpan& span, int32_t spanNo, const dw::IdList& pieces,
                                     const std::vector<double>& lengths, bool renewShiftedIds) {
  const auto added = static_cast<int32_t>(pieces.size()) - 1;
  ShiftNumbers(m_areaInqList, L"arspannum", spanNo, added, m_upAreaInqIDList);
  ShiftNumbers(m_areaOutqList, L"aospannum", spanNo, added, m_upAreaOutqIDList);
  ShiftNumbers(m_fixInqList, L"fxspannum", spanNo, added, m_upFixInqIDList);
  ShiftNumbers(m_mountInqList, L"mtspannum", spanNo, added, m_upMountInqIDList);
  ShiftNumbers(m_outqList, L"oqspannum", spanNo, added, m_upOutqIDList);

  // One look at the route's order serves every object: the new numbers' span ids.
  const std::vector<int32_t> order = RenumberRouteSpans(span.routeId);
  // Span numbers start at 1 and the order at index 0. A number outside the order yields 0, which
  // callers take as a sign to keep the stored id.
  const auto spanIdOf = [&](int32_t number) {
    return number >= 1 && static_cast<size_t>(number) <= order.size() ? order[static_cast<size_t>(number - 1)] : 0;
  };
  const std::vector<int32_t> pieceIds(pieces.begin(), pieces.end());
  // 1 renumbered, 2 relocated, 0 left alone.
  const auto move = [&](CPipeObject& object, const PointKeys& keys, bool renewId) {
    const int32_t number = DivInt(object, keys.number);
    if (number > spanNo) {
      object.WriteSubAttributeInt(keys.number, number + added);
      // Objects on later spans keep their distances, as their span itself is unchanged. The flag
      // governs just these; relocated objects get a new span id either way.
      if (renewId)
        if (const int32_t id = spanIdOf(number + added); id != 0) object.WriteSubAttributeInt(keys.spanId, id);
      return 1;
    }
    if (number != spanNo) return 0;
    const int32_t direction = DivInt(object, keys.direction);
    // Direction 1 means the entered distance counts from the span's end, so t is turned into a
    // distance from its start. With length 10 and an entry of 3, t = 7; pieces of 4, 4 and 2 then
    // put the point on the second piece at t = 3.
    double t = direction == 1 ? span.length - DivDbl(object, keys.inDistance) : DivDbl(object, keys.inDistance);
    size_t i = 0;
    // A point exactly at a division point stays at the end of the upstream piece.
    while (i + 1 < pieceIds.size() && i < lengths.size() && t - lengths[i] >= 1e-10) {
      t -= lengths[i];
      ++i;
    }
    object.WriteSubAttributeInt(keys.number, spanNo + static_cast<int32_t>(i));
    if (const int32_t id = spanIdOf(spanNo + static_cast<int32_t>(i)); id != 0)
      object.WriteSubAttributeInt(keys.spanId, id);
    DivPutDouble(object, keys.distance, t);
    const CSpan* piece = m_store->GetSpanObjectOriginal(pieceIds[i]);
    const double pieceLength = piece != nullptr ? DivDbl(*piece, L"splength") : lengths[i];
    // The entered distance goes back to its own direction, now within the piece: t = 3 on a piece
    // of 4 measured from the end becomes 1.
    DivPutDouble(object, keys.inDistance, direction != 0 ? pieceLength - t : t);
    return 2;
  };

  const PointKeys crossing{L"ipspannum", L"ipspanid", L"ipdistdir", L"ipindist", L"ipdist"};
  for (CIntPos* point : m_intPosList) {
    // Crossings on earlier spans are untouched, so their crossed objects need no entry in the
    // list.
    if (move(*point, crossing, true) == 0) continue;
    // The crossed object: the side of the crossing that is not this route, when it is a facility.
    const auto first = static_cast<int32_t>(point->GetObj1Id());
    const auto second = static_cast<int32_t>(point->GetObj2Id());
    if (first != span.routeId) {
      m_intersIDList.push_back(first);
    } else if (m_store->GetIntersObjectOriginal(second) != nullptr) {
      m_intersIDList.push_back(second);
    }
  }
  const PointKeys ground{L"glspannum", L"glspanid", L"gldistdir", L"glindist", L"gldist"};
  for (CGlChange* point : m_glChangeList)
    if (move(*point, ground, renewShiftedIds) != 0)
      m_glchangeIDList.push_back(static_cast<int32_t>(dw::ObjectIdOf(*point)));
  const PointKeys house{L"laspannum", L"laspanid", L"ladistdir", L"laindist", L"ladist"};
  for (CLateral* lateral : m_lateralList)
    if (move(*lateral, house, renewShiftedIds) != 0)
      m_lateralIDList.push_back(static_cast<int32_t>(dw::ObjectIdOf(*lateral)));
}

// ---- the division ----

int32_t CProfileSim::DivideSpan(int32_t spanId, int32_t spanNo, int32_t pieces) {
  // Returns 1 when the span was divided and 0 otherwise. The store must already be set, and spanNo
  // must be the span's number within its route, because it is compared with the objects' numbers
  // and used to look up the new span ids.
  CDwsolverResourceOverride guard;
  if (m_store == nullptr || pieces < 1) return 0;
  CDividedSpan span;
  if (!span.Read(*m_store, spanId)) return 0;

  double p = 0.0, q = 0.0;
  if (!DivisionLengths(span.length, pieces, p, q)) {
    // This state serves just to tie the message to the span.
    CSpanCale state;
    state.SpanCaleInit(m_store, m_errOut, spanId, true, true);
    ReportOn(&state, IDS_SV_BAD_SPAN_LENGTH, 0);
    return 0;
  }

  CSpanCale state;
  if (state.SpanCaleInit(m_store, m_errOut, spanId, false, false) != 1) return 0;
  dw::IdList figures;
  if (!m_store->GetCalcfigIdList(span.webId, figures) || figures.empty()) return 0;
  const CCalcfig* figure = m_store->GetCalcfigObjectOriginal(figures.front());
  if (figure == nullptr) return 0;
  // The web's first calculation figure record supplies the digits and mode for rounding ground
  // levels.
  const int32_t digits = DivInt(*figure, L"cfdhfig");
  const int32_t mode = DivInt(*figure, L"cfdhmode");

  // Ground levels at the division points, with every change point of the span counted.
  std::vector<double> planned, existing;
  // The points are the starts of the pieces after the first, with p as the common length: 10 cut
  // into 4, 4 and 2 is sampled at 4 and 8.
  for (int32_t k = 1; k < pieces && k * p < span.length; ++k) {
    double level = 0.0;
    state.getSpanNewGlPt(k * p, 0, &level, 1, 1e-5);
    planned.push_back(FRoundCol(level, digits, mode));
    state.getSpanOldGlPt(k * p, 0, &level, 1, 1e-5);
    existing.push_back(FRoundCol(level, digits, mode));
  }

  dw::IdList pieceIds;
  if (!m_store->DivideSpan(spanId, static_cast<uint32_t>(pieces), pieceIds) ||
      pieceIds.size() != static_cast<size_t>(pieces)) {
    ReportOn(&state, IDS_PS_DIVIDE_FAILED, 0);
    return 0;
  }
  // A fixed length does not prevent the division; it is reported, and the pieces get their new
  // lengths all the same.
  if (span.lengthFix != 0) ReportOn(&state, IDS_PS_FIXED_LENGTH_UPDATED, 1);

  std::vector<double> lengths;
  double d = 0.0;
  int32_t k = 0;
  for (int32_t pieceId : pieceIds) {
    ++k;
    CSpan* piece = m_store->GetSpanObjectOriginal(pieceId);
    if (piece == nullptr) continue;
    const bool last = k == pieces;
    const double length = last ? q : p;
    lengths.push_back(length);
    // Must be written before MoveDividedObjects, which reads the piece's length back to measure
    // distances from its end.
    DivPutDouble(*piece, L"splength", length);
    DivPutDouble(*piece, L"spoutminus", span.outMinus);
    DivPutDouble(*piece, L"spinminus", span.inMinus);
    const double start = d;
    d += length;
    PlacePiece(span, k, pieceId, start, d, last);
    if (k > 1) {
      span.CopySettings(*piece, false);
      // Piece 2 starts at the first division point, which has index 0, hence k - 2. The first
      // piece keeps its own ground levels.
      const auto point = static_cast<size_t>(k - 2);
      DivPutDouble(*piece, L"newgl", point < planned.size() ? planned[point] : 0.0);
      DivPutDouble(*piece, L"oldgl", point < existing.size() ? existing[point] : 0.0);
    }
    RelinkLowNode(spanId, pieceId);
  }
  MoveDividedObjects(span, spanNo, pieceIds, lengths, true);
  return 1;
}
