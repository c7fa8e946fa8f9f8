// Velocities behind the time of flow (assumed, adopted, of the route) and the time of flow
// itself; the gradient for a wanted velocity and the friction gradient of the grade line.
#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

using namespace dw::solver;

// Works down the sources and stops at the first that applies: 1.0 by mode, the standard velocity
// of a set section, then the table that `select` names, by summed area or by span type. A return
// of 0 comes after a message and leaves *velocity at 0.0.
int32_t CSpanCale::getSupposeVe(double* velocity) {
  CDwsolverResourceOverride guard;
  *velocity = 0.0;
  const double area = GetAreaAll();
  int32_t select = 0;
  // A missing calculation style counts as mode -1 and leaves through the error below, so the later
  // uses of m_pCalcStyle need no test of their own.
  const int32_t mode = m_pCalcStyle ? m_pCalcStyle->GetSupVeMode(area, &select) : -1;
  if (mode < 0) {
    MakeMessage(IDS_SV_NO_VELOCITY_MODE, 0);
    return 0;
  }
  if (mode == 1) {
    *velocity = 1.0;
    return 1;
  }
  if (IsSetdanmen() && GetSecAttib() == 1) {
    *velocity = GetStdV();
    return 1;
  }
  double v = 0.0;
  if (select == 1) {
    // A negative result fails, 1 stands for a velocity of 1.0, and 2 is reported but still
    // succeeds. With other results the value written to v is used.
    const int32_t r = m_pCalcStyle->GetSupVeArea(getSumOfAreaT(m_pAreaTSet.get(), 0), &v);
    if (r < 0) {
      MakeMessage(IDS_SV_NO_AREA_VELOCITY, 0);
      return 0;
    }
    if (r == 1) {
      v = 1.0;
    } else if (r == 2) {
      // No row of the table covers the area: the span's own velocity stands in.
      MakeMessage(IDS_SV_NO_AREA_VELOCITY, 1);
      v = getVe();
    }
  } else {
    const int32_t r = m_pCalcStyle->GetSupVeMainSub(area, GetType(), &v);
    if (r < 0) {
      MakeMessage(IDS_SV_NO_ROUTE_CLASS_VELOCITY, 0);
      return 0;
    }
    if (r == 1) v = 1.0;
  }
  *velocity = v;
  return 1;
}

// Arrival-time mode 0 takes the route's velocity by the route velocity mode: the largest, the
// length-weighted mean, or that of the route's first span.
int32_t CSpanCale::AdoptedRouteVelocity(double* velocity) {
  const int32_t mode = get_RouteVemode();
  if (mode < 0) return 0;
  if (mode == 1 || mode == 2) {
    // k is negative on failure and 0 when the route has an undesigned span; *velocity then already
    // holds the first span's velocity, so the call still succeeds with a notice. For the largest
    // velocity a positive k is the number of the span it came from.
    const int32_t k = mode == 1 ? get_RouteMaxVe(velocity) : get_RouteAveVe(velocity);
    if (k < 0) {
      MakeMessage(IDS_SV_NO_ROUTE_VELOCITY, 0);
      return 0;
    }
    if (k == 0) {
      MakeMessage(FormatPositional(LoadSolverString(IDS_SV_ROUTE_NOT_DESIGNED), {GetRouteNum()}), 2,
                  IDS_SV_ROUTE_NOT_DESIGNED);
    } else if (mode == 1) {
      MakeMessage(FormatPositional(LoadSolverString(IDS_SV_ROUTE_VELOCITY_ADOPTED),
                                   {GetRouteNum(), dw::FormatW(L"%d", k)}),
                  2, IDS_SV_ROUTE_VELOCITY_ADOPTED);
    }
    return 1;
  }
  // The first span uses its current velocity, while later spans read the stored spve of the first
  // one, so that span has to be designed and stored before them.
  if (SpanInt(dw::AttrKey<L"spno">()) == 1 || RouteSpanIds().empty()) {
    *velocity = getVe();
    return 1;
  }
  const CSpan* first = m_pObjectManager->GetSpanObjectOriginal(RouteSpanIds().front());
  *velocity = first ? first->GetSubAttributeDouble(dw::AttrKey<L"spve">(), 0.0) : 0.0;
  return 1;
}

// The arrival-time mode picks the source: 2 and above the assumed velocity, 0 the route's,
// otherwise the span's own. The result is rounded here, so times are worked out from the rounded
// figure: 50 at 1.234, rounded to 1.23, takes 40.65 s and not 40.52 s.
int32_t CSpanCale::getVAv(double* velocity) {
  CDwsolverResourceOverride guard;
  *velocity = 0.0;
  int32_t arrival = 0;
  if (GetQrArrTime(&arrival) == 0) {
    MakeMessage(IDS_SV_NO_CONC_TIME, 0);
    return 0;
  }
  double v = 0.0;
  if (arrival >= 2) {
    if (getSupposeVe(&v) == 0) {
      MakeMessage(IDS_SV_NO_ASSUMED_VELOCITY, 0);
      return 0;
    }
  } else if (arrival != 0) {
    v = getVe();
  } else if (AdoptedRouteVelocity(&v) == 0) {
    return 0;
  }
  *velocity = RoundBy(v, dw::solver::Rounding<L"cfvafig", L"cfvamode">());
  return 1;
}

// A velocity of 1e-5 or less gives a time of 0.0 and still counts as success, which avoids a
// division by zero; 0 is returned only when no velocity could be adopted.
int32_t CSpanCale::getPathTime(double* seconds) {
  *seconds = 0.0;
  double v = 0.0;
  if (getVAv(&v) == 0) {
    CDwsolverResourceOverride guard;
    MakeMessage(IDS_SV_NO_ROUTE_VELOCITY, 0);
    return 0;
  }
  *seconds = v > 1e-5 ? GetSpanLen() / v : 0.0;
  return 1;
}

// ---- route velocities ----

int32_t CSpanCale::RouteVelocity(double* velocity, bool mean) {
  // The result is -1 on failure, 0 when the route has no spans or an undesigned one, and otherwise
  // positive for a numbered span: the number of the span the velocity came from, or 1 for a mean
  // over the route.
  CDwsolverResourceOverride guard;
  *velocity = 0.0;
  int32_t arrival = 0;
  if (GetQrArrTime(&arrival) == 0) {
    MakeMessage(IDS_SV_NO_CONC_TIME, 0);
    return -1;
  }
  const int32_t digits = GetClacFig(dw::AttrKey<L"cfvafig">());
  const int32_t mode = GetClacFig(dw::AttrKey<L"cfvamode">());
  if (arrival >= 2) {
    double v = 0.0;
    if (getSupposeVe(&v) == 0) {
      MakeMessage(IDS_SV_NO_ASSUMED_VELOCITY, 0);
      return -1;
    }
    *velocity = FRoundCol(v, digits, mode);
    return SpanInt(dw::AttrKey<L"spno">());
  }
  if (arrival == 1) {
    *velocity = FRoundCol(getVe(), digits, mode);
    return SpanInt(dw::AttrKey<L"spno">());
  }
  // Mode 0: a span not designed yet (no velocity) leaves the route to its first span's velocity.
  std::vector<const CSpan*> spans;
  for (int32_t id : RouteSpanIds()) {
    if (const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id)) spans.push_back(span);
  }
  const auto rounded = [&](const CSpan* span) {
    return FRoundCol(span->GetSubAttributeDouble(dw::AttrKey<L"spve">(), 0.0), digits, mode);
  };
  // Velocities are rounded before they are compared or weighted, so two spans that differ only
  // below the rounding count as equal.
  const double first = spans.empty() ? 0.0 : rounded(spans.front());
  double largest = first;
  int32_t from = 1;
  double weighted = 0.0;
  double length = 0.0;
  for (const CSpan* span : spans) {
    const double v = rounded(span);
    if (v <= 1e-5) {
      *velocity = first;
      return 0;
    }
    // A result of -1 means v is the larger. Since equal values do not replace it, the earliest
    // span with the largest velocity is the one reported.
    if (zun_compare_double(v, largest, 1e-10) == -1) {
      largest = v;
      from = span->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0);
    }
    const double l = span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
    // Weights by length: 1.0 over 30 and 1.6 over 60 give (30 + 96) / 90 = 1.4.
    weighted += v * l;
    length += l;
  }
  if (spans.empty()) {
    *velocity = first;
    return 0;
  }
  if (!mean) {
    *velocity = largest;
    return from;
  }
  // A route of spans without length has no weighted mean; its first span's velocity stands.
  *velocity = length > 0.0 ? weighted / length : first;
  return 1;
}

int32_t CSpanCale::get_RouteMaxVe(double* velocity) { return RouteVelocity(velocity, false); }
int32_t CSpanCale::get_RouteAveVe(double* velocity) { return RouteVelocity(velocity, true); }

// ---- time of flow ----

int32_t CSpanCale::get_fixtimet(double& seconds) const {
  // Read with the route's order.
  seconds = m_routeOrder && m_routeOrder->timeFixed ? m_routeOrder->fixedTime : 0.0;
  return m_routeOrder && m_routeOrder->timeFixed ? 1 : 0;
}

// Turns the time brought in into this span's time of flow. Modes 0 and 2 add the whole route's
// time at span 1 and leave `seconds` unchanged at later spans, mode 4 builds the time afresh
// without `seconds`, and the other modes add this span's own path time. A failure returns before
// SetTimeT, so the stored time stays as it was.
int32_t CSpanCale::calcTimeT(double seconds) {
  CDwsolverResourceOverride guard;
  int32_t arrival = 0;
  if (GetQrArrTime(&arrival) == 0) {
    MakeMessage(IDS_SV_NO_CONC_TIME, 0);
    return 0;
  }
  const int32_t timeMode = GetClacFig(dw::AttrKey<L"cftimemode">());
  const int32_t timeDigits = GetClacFig(dw::AttrKey<L"cftimefig">());
  const double step = GetTimeStep();
  const int32_t number = SpanInt(dw::AttrKey<L"spno">());
  const auto adopted = [&](double* v) {
    if (getVAv(v) != 0) return true;
    MakeMessage(IDS_SV_NO_ROUTE_VELOCITY, 0);
    return false;
  };
  double t = seconds;
  if (arrival == 0 || arrival == 2) {
    if (number == 1) {
      // The first span carries the time of flow of the whole route at the route's velocity.
      double v = 0.0;
      const int32_t mode = get_RouteVemode();
      if (mode < 0) return 0;
      if (mode == 1 || mode == 2) {
        const int32_t k = mode == 1 ? get_RouteMaxVe(&v) : get_RouteAveVe(&v);
        if (k < 0) {
          MakeMessage(IDS_SV_NO_ROUTE_VELOCITY, 0);
          return 0;
        }
        // An undesigned route does not stop the calculation: the velocity from getVAv stands in
        // and a notice is given.
        if (k == 0) {
          if (!adopted(&v)) return 0;
          MakeMessage(FormatPositional(LoadSolverString(IDS_SV_ROUTE_NOT_DESIGNED), {GetRouteNum()}), 2,
                      IDS_SV_ROUTE_NOT_DESIGNED);
        } else if (mode == 1) {
          MakeMessage(FormatPositional(LoadSolverString(IDS_SV_ROUTE_VELOCITY_ADOPTED),
                                       {GetRouteNum(), dw::FormatW(L"%d", k)}),
                      2, IDS_SV_ROUTE_VELOCITY_ADOPTED);
        }
      } else if (!adopted(&v)) {
        return 0;
      }
      double length = 0.0;
      if (GetRouteLen(&length) == 0) {
        MakeMessage(IDS_SV_NO_ROUTE_LENGTH, 0);
        return 0;
      }
      double route = v > 1e-5 ? length / v : 0.0;
      // The time is rounded twice, first in seconds by the time step and then in minutes by the
      // digits. A length of 300 at 1.5 gives 200 s or 3.33 min; kept to one decimal that is 3.3
      // min, and 198 s are added.
      route = RoundTime(route, timeMode, step);
      t += 60.0 * FRoundCol(route / 60.0, timeDigits, timeMode);
    }
  } else if (arrival == 4) {
    double v = 0.0;
    if (!adopted(&v)) return 0;
    // Flow time and inflow time are rounded separately before they are added, so the sum can
    // differ from rounding the total once.
    const double along = RoundTime(v > 1e-5 ? GetLenT() / v : 0.0, timeMode, step);
    const double inflow = RoundTime(GetTimeInRef(), timeMode, step);
    t = 60.0 * FRoundCol(along / 60.0, timeDigits, timeMode) + 60.0 * FRoundCol(inflow / 60.0, timeDigits, timeMode);
  } else {
    double path = 0.0;
    if (getPathTime(&path) == 0) return 0;
    t += path;
    // Modes 1 and 3 round the running time at each span; any other mode in this branch rounds only
    // at the route's last span and carries unrounded partial sums until then.
    if (arrival == 1 || arrival == 3 || number == GetRouteSpanNum()) t = RoundTime(t, timeMode, step);
  }
  // A fixed route time replaces the computed one last, so the steps above still run and can still
  // fail even when their result is not used.
  if (arrival == 0 || arrival == 2) {
    double fixed = 0.0;
    if (get_fixtimet(fixed) != 0) t = fixed;
  }
  SetTimeT(GetTimeTFlg(), GetTimeTID(), t);
  return 1;
}

// ---- gradients ----

int32_t CSpanCale::calcVrev(double* gradient, double velocity, double seconds, double step) {
  *gradient = 0.0;
  // Looks for the gradient at which calcVeloc gives the wanted velocity, with up to ten secant
  // steps and then a bisection. The area serves only to choose the starting gradient.
  const double area =
      !m_pSectionCale ? 0.0 : GetCvType() != 0 ? m_pSectionCale->GetWaMng() : m_pSectionCale->GetWaKtr();
  double i = area > 1.0 + 1e-5 ? 0.001 : 0.004;
  double ring[2] = {i, i};
  int32_t slot = 0;
  for (int32_t round = 0; round < 10; ++round) {
    // Keeps the trial gradient positive, since a secant step can overshoot below zero.
    if (i < 1e-6 - 1e-10) i = 1e-6;
    double v1 = 0.0;
    double v2 = 0.0;
    if (calcVeloc(&v1, i, seconds) == 0 || calcVeloc(&v2, i + step, seconds) == 0) return 0;
    // Equal velocities would make the secant divide by zero. The call ends as a success with
    // *gradient still 0.0.
    if (std::fabs(v2 - v1) <= 1e-10) return 1;  // the velocity does not follow the gradient
    // Secant step from two velocities `step` apart. At i = 0.004 with v1 = 1.0, v2 = 1.1, step
    // 0.001 and a wanted 1.2, the move is (-0.2 / -0.1) * 0.001 = 0.002, so i becomes 0.006.
    const double move = (v1 - velocity) / (v1 - v2) * step;
    i += move;
    // The two slots are written in turn, so after the loop they hold the last two trial gradients,
    // the ends of the bisection.
    ring[slot] = i;
    slot ^= 1;
    if (std::fabs(move) <= step) {
      *gradient = i;
      return 1;
    }
  }
  // The secant steps oscillate: bisect between the last two.
  double hi = std::max(ring[0], ring[1]);
  double lo = std::max(std::min(ring[0], ring[1]), 1e-6);
  // Halving relies on the velocity rising with the gradient: too slow a velocity raises the lower
  // end, too fast a one lowers the upper end. It stops once the bracket is no wider than 1e-6.
  while (hi - 1e-6 > lo) {
    i = (hi + lo) * 0.5;
    double v = 0.0;
    if (calcVeloc(&v, i, seconds) == 0) return 0;
    if (v < velocity - 1e-10) {
      lo = i;
    } else if (std::fabs(v - velocity) <= 1e-10) {
      break;
    } else {
      hi = i;
    }
  }
  *gradient = i;
  return 1;
}

// Solves Manning's formula for the slope, s = (n * q / (A * R^(2/3)))^2. With n = 0.013, q = 1, A
// = 1 and a perimeter of 4, R is 0.25 and the slope about 0.00107.
double CSpanCale::MWCalcGradient() {
  if (!m_pSectionCale) return 0.0;
  double q = GetQrAll(false);
  double area = m_pSectionCale->getWaForQuMng();
  const int32_t barrels = m_pSectionCale->GetRate();
  const double perimeter = m_pSectionCale->GetWpMng();
  const double n = m_pSectionCale->GetNv();
  if (barrels > 1) {
    area /= barrels;
    q /= barrels;
  }
  // A section without a wetted area has no friction gradient (rather than a division by 0).
  if (area <= 1e-5 || perimeter <= 1e-5) return 0.0;
  const double r = area / perimeter;
  const double s = n * q / (area * std::pow(r, 0.66666667));
  // The rounding digits apply to the gradient per thousand, here 1.07, and the result goes back to
  // a plain ratio.
  return FRoundCol(s * s * 1000.0, GetClacFig(dw::AttrKey<L"cfdhfig">()), GetClacFig(dw::AttrKey<L"cfdhmode">())) / 1000.0;
}
