// A pressure pipe follows the ground: its fixed-section spans are cut wherever the ground line
// changes slope. And the ground levels of a chain of spans, interpolated between change points.
#include <algorithm>
#include <cmath>
#include <optional>

#include "keeper/store/object_manager.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/design/span_division.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver;

namespace {

int32_t Int(const CPipeObject& r, const wchar_t* key) { return r.GetSubAttributeInt(key, 0); }
double Dbl(const CPipeObject& r, const wchar_t* key) { return r.GetSubAttributeDouble(key, 0.0); }
void PutDouble(CPipeObject& r, const wchar_t* key, double v) { r.WriteSubAttributeDouble(key, v, 13); }

// Whether a change point of the type shapes the ground line the route follows ("rtglmode" 0
// planned, 1 existing, other both).
bool CountsFor(int32_t type, int32_t groundMode) {
  if (groundMode == 0) return type == 0 || type == 2;
  if (groundMode == 1) return type == 1 || type == 2;
  return true;
}

struct DivisionPoint {
  CGlChange* point = nullptr;
  double distance = 0.0;  // from the divided span's upper end
};

}  // namespace

int32_t CProfileSim::DivideSpanAtGl(const dw::IdList* routeIds) {
  CDwsolverResourceOverride guard;
  if (m_store == nullptr || routeIds == nullptr || routeIds->empty()) return 0;
  for (int32_t routeId : *routeIds) {
    if (!GetRouteLinkDat(routeId)) {
      Report(IDS_PS_NO_ROUTE_DATA, 0, false);
      return 0;
    }
    dw::IdList spans;
    if (!m_store->GetSortSpanInRoute(routeId, spans, false)) {
      Report(IDS_SV_NO_SPAN_DATA, 0, false);
      RouteLinkDatFree();
      return 0;
    }
    // The list taken before any division: each span's number grows by the points cut before it.
    int32_t number = 1;
    for (int32_t spanId : spans) {
      int32_t cuts = 0;
      if (DivideOneAtGl(spanId, number, cuts) == 0) {
        RouteLinkDatFree();
        return 0;
      }
      number += cuts + 1;
    }
    RouteLinkDatFree();
  }
  return 1;
}

int32_t CProfileSim::DivideOneAtGl(int32_t spanId, int32_t spanNo, int32_t& divisionPoints) {
  divisionPoints = 0;
  CDividedSpan span;
  if (!span.Read(*m_store, spanId)) return 1;
  if (span.sectionName.empty()) return 1;

  CSpanCale state;
  if (state.SpanCaleInit(m_store, m_errOut, spanId, true, true) != 1) {
    ReportOn(&state, IDS_PS_SPAN_INIT_FAILED, 0);
    return 0;
  }
  const double stateLength = state.GetSpanLen();
  const int32_t attribute = state.IsSetdanmen() ? state.GetSecAttib() : 0;
  if (attribute != 1 || span.sectionFix == 0 || state.GetSpanFigFixFllg() != 0 || state.GetSplengthFix() != 0)
    return 1;
  const bool lowerInvFixed = state.IsFixLowerInv() != 0;
  const bool lowerCoverFixed = state.IsFixLowerCover() != 0;
  const double lowerInvert = state.GetLowCentInv();
  const double lowerCover = state.GetLowCentCover();
  const int32_t groundMode = state.GetRtglmode();
  const double spanStart = state.GetThisRouteLength();
  double routeLength = 0.0;
  state.GetRouteLen(&routeLength);

  // Points where the span is cut: those along the route that fall inside it, and those of the
  // span itself strictly between its ends, of a type the route's ground line follows. A distance
  // given from the downstream end counts from there.
  std::vector<DivisionPoint> cuts;
  for (CGlChange* point : m_glChangeList) {
    if (!CountsFor(Int(*point, L"gltype"), groundMode)) continue;
    const int32_t number = Int(*point, L"glspannum");
    const bool fromBottom = Int(*point, L"gldistdir") == 1;
    const double input = Dbl(*point, L"glindist");
    if (number == 0) {
      const double d = (fromBottom ? routeLength - input : input) - spanStart;
      if (d >= 1e-10 && span.length - d >= 1e-10) cuts.push_back({point, d});
    } else if (number == spanNo && input != 0.0 && input < stateLength) {
      cuts.push_back({point, fromBottom ? stateLength - input : input});
    }
  }
  std::stable_sort(cuts.begin(), cuts.end(),
                   [](const DivisionPoint& a, const DivisionPoint& b) { return a.distance < b.distance; });
  // Two points at one distance would make a piece without length: the first one cuts, and the
  // other still gives its ground level there.
  cuts.erase(std::unique(cuts.begin(), cuts.end(),
                         [](const DivisionPoint& a, const DivisionPoint& b) {
                           return std::fabs(b.distance - a.distance) < 1e-10;
                         }),
             cuts.end());
  const auto m = static_cast<int32_t>(cuts.size());

  // The pieces' upper ground levels, while the span state still describes the undivided span.
  std::vector<double> planned, existing;
  for (const DivisionPoint& cut : cuts) {
    const double elevation = Dbl(*cut.point, L"glelev");
    double level = elevation;
    if (Int(*cut.point, L"gltype") != 2 && state.getSpanOldGlPt(cut.distance, 0, &level, 1, 1e-5) == 0) return 0;
    planned.push_back(elevation);
    existing.push_back(level);
  }

  dw::IdList pieces{spanId};
  std::vector<double> lengths{span.length};
  if (m > 0) {
    pieces.clear();
    if (!m_store->DivideSpan(spanId, static_cast<uint32_t>(m + 1), pieces) ||
        pieces.size() != static_cast<size_t>(m + 1)) {
      Report(IDS_PS_DIVIDE_FAILED, 0, false);
      return 0;
    }
    lengths.clear();
    int32_t k = 0;
    for (int32_t pieceId : pieces) {
      ++k;
      CSpan* piece = m_store->GetSpanObjectOriginal(pieceId);
      if (piece == nullptr) continue;
      const double start = k == 1 ? 0.0 : cuts[static_cast<size_t>(k - 2)].distance;
      const double end = k == m + 1 ? span.length : cuts[static_cast<size_t>(k - 1)].distance;
      const bool last = k == m + 1;
      lengths.push_back(end - start);
      PutDouble(*piece, L"splength", end - start);
      PlacePiece(span, k, pieceId, start, end, last);
      if (k == 1) {
        // The fixes of the lower end move to the last piece.
        if (lowerInvFixed) piece->WriteSubAttribute(dw::AttrKey<L"lowerinvfixflg">(), L"0");
        if (lowerCoverFixed) piece->WriteSubAttribute(dw::AttrKey<L"lowercoverfixflg">(), L"0");
      } else {
        span.CopySettings(*piece, true);
        PutDouble(*piece, L"newgl", planned[static_cast<size_t>(k - 2)]);
        PutDouble(*piece, L"oldgl", existing[static_cast<size_t>(k - 2)]);
      }
      if (!last) continue;
      if (lowerInvFixed) {
        piece->WriteSubAttribute(dw::AttrKey<L"lowerinvfixflg">(), L"1");
        PutDouble(*piece, L"lowercentinv", lowerInvert);
      }
      if (lowerCoverFixed) {
        int32_t belowId = 0;
        const CSpan* below =
            m_store->GetLowerSpan(pieceId, belowId) ? m_store->GetSpanObjectOriginal(belowId) : nullptr;
        const CNode* lowerNode =
            below == nullptr ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(piece->GetLowerNodeId())) : nullptr;
        piece->WriteLOWERCENTCOVER(lowerCover, groundMode, below, lowerNode);
        piece->WriteLOWERCOVERFIXFLG(1, groundMode);
      }
    }
  }

  MoveDividedObjects(span, spanNo, pieces, lengths, false);
  // The division points of the span lie at the downstream ends of their pieces; those placed
  // along the route keep their route distance.
  for (int32_t j = 0; j < m; ++j) {
    CGlChange* point = cuts[static_cast<size_t>(j)].point;
    if (Int(*point, L"glspannum") == 0) continue;
    const double start = j == 0 ? 0.0 : cuts[static_cast<size_t>(j - 1)].distance;
    const double distance = cuts[static_cast<size_t>(j)].distance - start;
    point->WriteSubAttributeInt(dw::AttrKey<L"glspannum">(), spanNo + j);
    PutDouble(*point, L"gldist", distance);
    PutDouble(*point, L"glindist", Int(*point, L"gldistdir") == 0 ? distance : 0.0);
    m_glchangeIDList.push_back(static_cast<int32_t>(dw::ObjectIdOf(*point)));
  }
  divisionPoints = m;
  return 1;
}

// ---- ground levels along a chain of spans ----

int32_t CProfileSim::MakeUpGl(CObjectManager* store, dw::IdList& spanIds, int32_t /*unused*/, double newGl,
                              double oldGl) {
  CDwsolverResourceOverride guard;
  if (store == nullptr || spanIds.empty()) return 0;
  const CSpan* first = store->GetSpanObjectOriginal(spanIds.front());
  if (first == nullptr) return 0;
  const auto routeId = static_cast<int32_t>(first->GetRouteId());
  dw::IdList figures;
  if (!store->GetCalcfigIdList(store->GetWebIdFromSpan(first), figures) || figures.empty()) return 0;
  const CCalcfig* figure = store->GetCalcfigObjectOriginal(figures.front());
  if (figure == nullptr) return 0;
  const int32_t digits = Int(*figure, L"cfdhfig");
  const int32_t mode = Int(*figure, L"cfdhmode");
  dw::IdList order;
  if (!store->GetSortSpanInRoute(routeId, order, false)) {
    Report(IDS_SV_NO_SPAN_DATA, 0, true);
    return 0;
  }

  // The route distance of every span's upper end, by number and by id.
  std::vector<double> upperEnd, spanLength;
  double routeLength = 0.0;
  for (int32_t id : order) {
    const CSpan* span = store->GetSpanObjectOriginal(id);
    const double length = span != nullptr ? Dbl(*span, L"splength") : 0.0;
    upperEnd.push_back(routeLength);
    spanLength.push_back(length);
    routeLength += length;
  }
  const auto indexOf = [&](int32_t id) -> std::optional<size_t> {
    size_t i = 0;
    for (int32_t each : order) {
      if (each == id) return i;
      ++i;
    }
    return std::nullopt;
  };
  const std::optional<size_t> firstIndex = indexOf(spanIds.front());
  const std::optional<size_t> lastIndex = indexOf(spanIds.back());
  if (!firstIndex || !lastIndex) return 0;
  const double a0 = upperEnd[*firstIndex];
  const double z = upperEnd[*lastIndex] + spanLength[*lastIndex];

  // The route's change points with their route distances, held here only: a distance given
  // from the downstream end of its span (or of the route) counts from there.
  struct Control {
    int32_t type = 0;
    double distance = 0.0;
    double level = 0.0;
  };
  std::vector<Control> controls;
  dw::IdList pointIds;
  store->GetGlChangeIdList(routeId, pointIds);
  for (int32_t id : pointIds) {
    const CGlChange* point = store->GetGlChangeObjectOriginal(id);
    if (point == nullptr) continue;
    const int32_t number = Int(*point, L"glspannum");
    const bool fromBottom = Int(*point, L"gldistdir") == 1;
    const double input = Dbl(*point, L"glindist");
    double distance = 0.0;
    if (number == 0) {
      distance = fromBottom ? routeLength - input : input;
    } else if (number >= 1 && static_cast<size_t>(number) <= order.size()) {
      const auto i = static_cast<size_t>(number - 1);
      distance = upperEnd[i] + (fromBottom ? spanLength[i] - input : input);
    } else {
      continue;
    }
    controls.push_back({Int(*point, L"gltype"), distance, Dbl(*point, L"glelev")});
  }

  const auto interpolate = [&](bool plannedGround, double e, double behind, double behindLevel, double endLevel) {
    double b = behind, gb = behindLevel;
    double a = z - e, ga = endLevel;
    for (const Control& c : controls) {
      const bool kind = plannedGround ? (c.type == 0 || c.type == 2) : (c.type == 1 || c.type == 2);
      if (!kind) continue;
      if (e - behind < c.distance && c.distance < e && e - c.distance < b) {
        b = e - c.distance;
        gb = c.level;
      }
      if (e < c.distance && c.distance < z && c.distance - e < a) {
        a = c.distance - e;
        ga = c.level;
      }
    }
    // A chain without length here leaves the level behind.
    const double level = a + b > 0.0 ? gb + (ga - gb) * b / (a + b) : gb;
    return FRoundCol(level, digits, mode);
  };

  double e = a0;
  const CSpan* previous = nullptr;
  for (int32_t id : spanIds) {
    CSpan* span = store->GetSpanObjectOriginal(id);
    if (span == nullptr) return 0;
    if (previous != nullptr) {
      const double p = Dbl(*previous, L"splength");
      e += p;
      PutDouble(*span, L"newgl", interpolate(true, e, p, Dbl(*previous, L"newgl"), newGl));
      PutDouble(*span, L"oldgl", interpolate(false, e, p, Dbl(*previous, L"oldgl"), oldGl));
    }
    previous = span;
  }
  return 1;
}
