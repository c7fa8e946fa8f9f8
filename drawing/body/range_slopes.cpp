// The slope range-value item: one slope text per run of spans, in the slope mode the item
// chooses (the span's own slope, the route's minimum, average or range, or the design
// gradient), in the format's slope unit; pressure runs show the format's fixed text.
#include <cmath>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/body/range_frame.h"
#include "drawing/drawing_module.h"
#include "drawing/page/page_shared.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace {

// Two slopes closer than this count as the same, so tiny calculation differences neither cut a run
// in the V18 item nor print a range with two equal ends. The older slope item compares slopes with
// a plain != instead.
constexpr double kSlopeTolerance = 1e-5;

}  // namespace

// What one span contributes to a slope run.
struct CProfileDrawPage::SlopeValues {
  // The slope and length belong to the span itself, whereas minimum, maximum and average are
  // figures of its whole route. The gradient is stored already multiplied by 1000.
  double slope = 0, gradient = 0, minimum = 0, maximum = 0, average = 0, length = 0;
  // Only the value 1 matters to the texts: it marks a pressure section.
  int sectionAttribute = 0;
};

// The slope settings of the format and the item, and the text of a run's value.
struct CProfileDrawPage::SlopeText {
  // A reference, because ForEachRangeRow refills the frame's digits and mode for each row; a copy
  // would keep the rounding settings of construction time.
  RangeFrame& f;
  int mode = 0;
  double unit = 1;
  bool pressureText = false;
  std::wstring pressure;

  explicit SlopeText(RangeFrame& frame, const CDrawformdat& format) : f(frame) {
    // The frame must be loaded before this constructor runs, since the mode comes from its item.
    // The conduit descriptions overwrite the mode afterwards, because there dsidflg[0] picks the
    // route text.
    mode = f.item.dsidflg[0];
    const int unitKind = format.GetSubAttributeInt(L"slantunit", 0);
    // Given enough digits, a slope of 25 prints as 2.5 with kind 1, as 0.025 with kind 2 and as 25
    // with any other kind.
    unit = unitKind == 1 ? 0.1 : unitKind == 2 ? 0.001 : 1.0;
    pressureText = format.GetSubAttributeInt(L"pressslantflg", 0) == 1;
    pressure = format.GetSubAttribute(L"pressslanttx");
  }
  // Both conditions are needed: when the format does not ask for the fixed text, pressure spans
  // show figures and cut on slope changes like the rest.
  bool IsPressure(int sectionAttribute) const { return sectionAttribute == 1 && pressureText; }
  // The run's text in the item's mode; exact: the two ends of a range compare exactly.
  std::wstring Value(const SlopeValues& run, double weightedMean, bool exact) const {
    // Mode 4 is exempt, so a pressure run still shows its design gradient there. In the other
    // modes the fixed text takes the figure's place between the same prefix and suffix.
    if (IsPressure(run.sectionAttribute) && mode != 4) return f.item.dsidftext1 + pressure + f.item.dsidatext1;
    std::wstring value;
    switch (mode) {
      case 0: value = f.Format(run.slope * unit, true); break;
      case 1: value = f.Format(run.minimum * unit, true); break;
      // The caller supplies the mean: DrawSecInfoSlant passes the route's average, V18 its own
      // weighted mean when a run may cover several routes.
      case 2: value = f.Format(weightedMean * unit, true); break;
      case 3: {
        // Both ends are rounded before they are compared, so a range whose ends print alike
        // collapses to one figure: 2.96 and 3.04, both rounded to 3.0, give a single 3.0.
        const double low = f.Rounded(run.minimum * unit, true), high = f.Rounded(run.maximum * unit, true);
        // Only the printed precision is clamped, as a printf-style format treats a negative
        // precision as if none were given; the rounding above works with the unclamped digits.
        const int digits = std::max(f.digits, 0);
        const bool same = exact ? low == high : zun_same_double(low, high, kSlopeTolerance);
        value = same ? dw::FormatW(L"%.*f", digits, low)
                     : dw::FormatW(L"%.*f%ls%.*f", digits, low, dw::drawing::LoadDrawingString(186).c_str(), digits, high);
        break;
      }
      // No unit factor here, because SlopeValuesOf has already scaled the gradient.
      case 4: value = f.Format(run.gradient, true); break;
      default: value = f.Format(0, true); break;
    }
    return f.item.dsidftext1 + value + f.item.dsidatext1;
  }
};

// The values of one span: its slope (the sub-section's with "dsidflg9" 1), design gradient,
// section attribute and its route's minimum, maximum and average; false when the span's
// calculation or a route figure cannot be had.
bool CProfileDrawPage::SlopeValuesOf(const CSpan& span, int32_t spanId, bool useSub, bool subGradients,
                                     SlopeValues& out) {
  CSpanCale cale;
  // A result of 0 means the calculation failed. The span is noted, and the callers then give up
  // the row and with it the whole item.
  if (cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) {
    NoteFailedSpan(spanId);
    return false;
  }
  out.length = span.GetSubAttributeDouble(L"splength", 0);
  out.slope = span.GetSubAttributeDouble(L"spslant", 0);
  // A stored gradient of 0.003 becomes 3.
  out.gradient = span.GetSubAttributeDouble(L"mwgradient", 0) * 1000;
  out.sectionAttribute = cale.GetSecAttib();
  const std::wstring sub = span.GetSubAttribute(L"spsecrecnamesub");
  if (useSub && !sub.empty()) {
    // The sub-section's slope applies as soon as a sub-section is named, but the attribute is
    // replaced only when that name resolves to a section id; otherwise the attribute from the
    // calculation stays.
    out.slope = span.GetSubAttributeDouble(L"spslantsub", 0);
    if (get_sectionId(sub) != 0) out.sectionAttribute = IsPresspipe(sub);
  }
  // The route figures are written straight into out, so after a false result it may be partly
  // filled and must not be used.
  return RouteGradientsOf(cale, subGradients, out.minimum, out.maximum, out.average);
}

// A run ends where a span's upper manhole has type 0, which is taken as a route boundary, and in
// mode 0 also where the slope changes. Each text is drawn when its run closes, since only then is
// its extent known.
int CProfileDrawPage::DrawSecInfoSlant(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  // Must come before ForEachRangeRow, which reads the two settings for each row only if they were
  // named here.
  f.Digits(L"dfslfig", L"dfslmode");
  SlopeText texts(f, *m_pDrawformdat);
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start, start = row.start;
    SlopeValues run;
    const auto close = [&](double at, const std::wstring& text) {
      if (!f.RunText(row, start, at, text)) return false;
      // The next run starts where this text ended, so successive runs adjoin without gap or
      // overlap.
      start = at;
      return true;
    };
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      int upper = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper)) return false;
      SlopeValues here;
      if (!SlopeValuesOf(*span, row.spans[i], f.item.dsidflg[8] == 1, false, here)) return false;
      if (i == 0) {
        run = here, start = x;
      } else if (upper != 0) {
        // Only mode 0 cuts inside a route; the other modes keep the value of the run's first span
        // until the next boundary. A pressure run is not cut, as its fixed text does not depend on
        // the slope.
        if (texts.mode == 0 && here.slope != run.slope && !texts.IsPressure(run.sectionAttribute)) {
          if (!close(x, texts.Value(run, run.average, true))) return false;
          // Minimum, maximum and average stay as they are, because both pieces lie in the same
          // route.
          run.slope = here.slope, run.sectionAttribute = here.sectionAttribute;
        }
      } else {
        // The old run must be closed first, since its text is built from the values that the next
        // line overwrites.
        if (!close(x, texts.Value(run, run.average, true))) return false;
        run = here;
      }
      // x advances only after the cut decision, so a cut falls at the upper end of the span that
      // caused it. In reversed rows the sign is -1 and x falls.
      x += f.Drawn(*span) * row.sign;
      if (row.IsLast(i) && !close(x, texts.Value(run, run.average, true))) return false;
    }
    return true;
  }) ? 1 : 0;
}

bool CProfileDrawPage::DrawSecInfoSlantV18(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return false;
  f.Digits(L"dfslfig", L"dfslmode");
  SlopeText texts(f, *m_pDrawformdat);
  // Pass-through lets a run continue over a route boundary at a code-zero manhole. The sum mode
  // narrows it: 1 forbids it, 2 asks for equal sub numbers on both sides.
  const bool passThrough = f.item.dsiddrawmode == 1 && !f.item.drawcodezeromhole;
  const int sumMode = f.item.sumcodezeromholemode;
  const bool sub = f.item.dsidflg[8] == 1;
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start, start = row.start;
    SlopeValues run;
    // The length-weighted slope of the spans since the run started at a route boundary.
    double weighted = 0, lengths = 0;
    // A passed-through run can cover several routes, so one route's average would not describe it.
    // With 10 m at slope 2 and 30 m at slope 4 the mean is (20 + 120) / 40 = 3.5. The test on
    // lengths avoids a division by zero.
    const auto mean = [&] { return passThrough && lengths > 0 ? weighted / lengths : run.average; };
    const auto close = [&](double at, const std::wstring& text) {
      if (!f.RunText(row, start, at, text)) return false;
      start = at;
      return true;
    };
    bool first = true;
    std::wstring previousSub;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      const CNode* node = span ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId())) : nullptr;
      // A span passed over leaves x, the run and the sums untouched, so the next span is drawn
      // from the same position.
      if (node == nullptr) continue;
      std::wstring subnum;
      if (sumMode == 2) {
        const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
        if (route == nullptr) continue;
        subnum = route->GetSubAttribute(L"subnum");
      }
      int upper = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper)) return false;
      SlopeValues here;
      if (!SlopeValuesOf(*span, row.spans[i], sub, sub, here)) return false;
      const bool inside = upper != 0 || (passThrough && sumMode != 1 && dw::drawing::is_code_zero_mhole(*node) &&
                                         (sumMode != 2 || previousSub == subnum));
      if (first) {
        first = false;
        run = here, start = x, weighted = lengths = 0;
      } else if (inside) {
        if (!texts.IsPressure(run.sectionAttribute)) {
          // Modes 0 and 4 print figures that belong to single spans, so only they need a cut
          // within a route.
          const bool cut = (texts.mode == 0 && !zun_same_double(here.slope, run.slope, kSlopeTolerance)) ||
                           (texts.mode == 4 && !zun_same_double(here.gradient, run.gradient, kSlopeTolerance));
          if (cut) {
            if (!close(x, texts.Value(run, mean(), false))) return false;
            // The range and the weighted sums survive this cut; only a boundary that is not passed
            // through restarts them.
            run.slope = here.slope, run.gradient = here.gradient, run.sectionAttribute = here.sectionAttribute;
          }
        }
        // Widens the range over joined routes: 2 to 4 followed by 3 to 6 becomes 2 to 6.
        run.minimum = std::min(run.minimum, here.minimum);
        run.maximum = std::max(run.maximum, here.maximum);
      } else {
        if (!close(x, texts.Value(run, mean(), false))) return false;
        run = here, weighted = lengths = 0;
      }
      // Added after the branches, so a span counts in the run it opens and not in the one just
      // closed, and the closing text of the row includes its last span.
      weighted += here.slope * here.length;
      lengths += here.length;
      previousSub = subnum;
      x += f.Drawn(*span) * row.sign;
      if (row.IsLast(i) && !close(x, texts.Value(run, mean(), true))) return false;
    }
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Conduit descriptions: route number, pipe type, slope and length of each run of spans with the
// same route, pipe type and slope, in a frame.

namespace {

// The frame pen of a description: the plain pen by route attribute (planned, existing, future
// planned), or from display mode 10 on the subsidy pen by span attribute, falling back to the
// plain one when the format has none.
struct DescribeFramePens {
  int plain[3] = {1, 1, 1};
  // The first index is the route attribute, the second is 0 for a zero span attribute and 1 for
  // any other.
  int subsidy[3][2] = {};
  DrawPenType subsidyType[3][2] = {};
};

}  // namespace

// Serves both variants. The newer one skips spans with missing records, can join runs over
// code-zero manholes and widens the slope range as a run grows; the older one fails on a missing
// record and keeps the first span's range.
bool CProfileDrawPage::DrawSecInfoDescribeBoth(const CDrawsecinfodat* record, double offset, bool newer) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return false;
  f.Digits(L"dfslfig", L"dfslmode");
  SlopeText texts(f, *m_pDrawformdat);
  const int display = f.item.dsidflg[7];
  const bool everySpan = display >= 10;
  // Replaces the mode the constructor read. Display 2 gives mode 2 in both variants, while display
  // 12 gives mode 2 in the older one and mode 0 in the newer.
  texts.mode = display < 10 ? display : newer ? 0 : display - 10;
  const bool passThrough = newer && f.item.dsiddrawmode == 1 && !f.item.drawcodezeromhole;
  const int sumMode = f.item.sumcodezeromholemode;
  DescribeFramePens pens;
  for (int k = 0; k < 3; ++k) {
    pens.plain[k] = PenNumber(10 + k);
    for (int s = 0; s < 2; ++s) {
      int number = 1;
      DrawPenType type = 0;
      // The pen type follows from both indexes: route attribute 1 with span attribute 1 asks for
      // 87 + 2 + 1 = 90. The fallback also stores the plain type, so that pen number and type stay
      // matched.
      if (GetDrawPen(87 + 2 * k + s, &number, &type)) {
        pens.subsidy[k][s] = number, pens.subsidyType[k][s] = 87 + 2 * k + s;
      } else {
        pens.subsidy[k][s] = pens.plain[k], pens.subsidyType[k][s] = 10 + k;
      }
    }
  }
  dw::solver::CRouteCache& cache = SpanCaleCache();
  struct Run {
    SlopeValues values;
    std::wstring routeText, section;
    int type = 0, attribute = 0, spanAttribute = 0;
    // Sum over the run's spans, whereas values.length holds the length of one span.
    double length = 0;
  };
  return ForEachRangeRow(f, [&](RangeRow& row) {
    // Read inside the visitor because ForEachRangeRow selects m_pDrawfig anew for each row. It
    // cannot be null here: Digits was called, so a row without one fails before the visit.
    const int lengthDigits = m_pDrawfig->GetSubAttributeInt(L"dfroutelenfig", 0);
    const int lengthMode = m_pDrawfig->GetSubAttributeInt(L"dfroutelenmode", 0);
    double x = row.start, start = row.start, layout = 0, weighted = 0, lengths = 0;
    Run run;
    const auto slopeText = [&]() {
      // Unlike in SlopeText::Value, the fixed text stands here without prefix and suffix.
      if (texts.IsPressure(run.values.sectionAttribute)) return texts.pressure;
      const int digits = std::max(f.digits, 0);
      // The frame's Rounded does not fit here: it hands dsidflg[7] to the revision, while this
      // item uses that flag as its display mode. The revision therefore has fields of its own.
      const auto round = [&](double v) {
        v = FRoundCol(v, f.digits, f.mode);
        if (f.item.dsidrevisionflg[0])
          v = CalcRevision(v, f.item.dsidrevision[1], f.item.dsidoperation[0], f.digits, f.item.dsidrounding[0]);
        return v;
      };
      const SlopeValues& v = run.values;
      std::wstring value;
      switch (texts.mode) {
        case 0: value = dw::FormatW(L"%.*f", digits, round(v.slope * texts.unit)); break;
        case 2: {
          const double mean = passThrough && lengths > 0 ? weighted / lengths : v.average;
          value = dw::FormatW(L"%.*f", digits, round(mean * texts.unit));
          break;
        }
        case 3: {
          const double low = round(v.minimum * texts.unit), high = round(v.maximum * texts.unit);
          value = zun_same_double(low, high, kSlopeTolerance)
                      ? dw::FormatW(L"%.*f", digits, low)
                      : dw::FormatW(L"%.*f%ls%.*f", digits, low, dw::drawing::LoadDrawingString(186).c_str(), digits, high);
          break;
        }
        // Mode 1 arrives here too and prints the minimum.
        default: value = dw::FormatW(L"%.*f", digits, round(v.minimum * texts.unit)); break;
      }
      return f.item.dsidftext2 + value + f.item.dsidatext2;
    };
    const auto close = [&](double at) {
      double length = FRoundCol(run.length, lengthDigits, lengthMode);
      if (f.item.dsidrevisionflg[1])
        length = CalcRevision(length, f.item.dsidrevision[2], f.item.dsidoperation[1], lengthDigits, f.item.dsidrounding[1]);
      const std::wstring lengthText =
          f.item.dsidftext3 + dw::FormatW(L"%.*f", std::max(lengthDigits, 0), length) + f.item.dsidatext3;
      const int kind = run.attribute == 0 ? 0 : run.attribute == 1 ? 1 : 2;
      const int subsidy = run.spanAttribute == 0 ? 0 : 1;
      const int framePen = everySpan ? pens.subsidy[kind][subsidy] : pens.plain[kind];
      const DrawPenType frameType = everySpan ? pens.subsidyType[kind][subsidy] : 10 + kind;
      const bool drawn =
          f.item.dsidaveflg == 2
              ? DrawDescribeH(&f.item, start, at, row.y, run.routeText, run.type, run.section, slopeText(), lengthText,
                              f.textPen, kRangeTextPen, framePen, frameType, &layout)
              : DrawDescribe(&f.item, start, at, row.y, run.routeText, run.type, run.section, slopeText(), lengthText,
                             f.textPen, kRangeTextPen, framePen, frameType, &layout);
      start = at;
      return drawn;
    };
    bool first = true;
    std::wstring previousSub;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
      const CNode* node = span ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId())) : nullptr;
      if (route == nullptr || node == nullptr) {
        if (newer) continue;
        return false;
      }
      int upper = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper)) return false;
      Run here;
      if (!SlopeValuesOf(*span, row.spans[i], false, false, here.values)) return false;
      double routeLength = 0;
      {
        CSpanCale cale;
        if (cale.SpanCaleInit(m_store, nullptr, row.spans[i], false, false, &cache) == 0 ||
            !RouteLengthOf(cale, routeLength))
          return false;
      }
      here.routeText = route->GetSubAttribute(f.item.dsidflg[0] == 2 ? L"subnum" : L"routenum");
      here.section = span->GetSubAttribute(L"spsecrecname");
      here.type = route->GetSubAttributeInt(L"rttype", 0);
      here.attribute = route->GetSubAttributeInt(L"rtattrib", 0);
      here.spanAttribute = span->GetSubAttributeInt(L"spattrib", 0);
      const std::wstring subnum = route->GetSubAttribute(L"subnum");
      if (!first && passThrough && upper == 0 && sumMode != 1 && dw::drawing::is_code_zero_mhole(*node) &&
          (sumMode != 2 || previousSub == subnum)) {
        // Passed through: neither the route number nor (unless asked) the pipe type cuts here.
        if (f.item.dsidflg[0] == 0) run.routeText = here.routeText;
        if (f.item.dsidflg[1] == 0) run.section = here.section;
      }
      bool cut = first;
      if (!first) {
        // Slopes are compared as rounded, before the unit factor, so a difference lost in the
        // rounding does not cut: 2.51 and 2.54, both rounded to 2.5, stay in one run.
        const bool slopeChanged =
            texts.mode == 0 && FRoundCol(here.values.slope, f.digits, f.mode) != FRoundCol(run.values.slope, f.digits, f.mode) &&
            !texts.IsPressure(run.values.sectionAttribute);
        cut = everySpan || here.routeText != run.routeText || here.section != run.section || slopeChanged;
        if (cut && !close(x)) return false;
        if (!cut && newer) {
          run.values.minimum = std::min(run.values.minimum, here.values.minimum);
          run.values.maximum = std::max(run.values.maximum, here.values.maximum);
        }
      }
      if (cut) {
        run = here;
        // Starts at zero because the span's own length is added below. Spans of 20 and 30 in one
        // run give 20, then 50.
        run.length = 0;
        weighted = lengths = 0;
      }
      first = false;
      previousSub = subnum;
      run.length += here.values.length;
      weighted += here.values.slope * here.values.length;
      lengths += here.values.length;
      x += f.Drawn(*span) * row.sign;
      if (row.IsLast(i) && !close(x)) return false;
    }
    return true;
  });
}

int CProfileDrawPage::DrawSecInfoDescribe(CDrawsecinfodat* record, int, double offset) {
  return DrawSecInfoDescribeBoth(record, offset, false) ? 1 : 0;
}

bool CProfileDrawPage::DrawSecInfoDescribeV18(const CDrawsecinfodat* record, int, double offset) {
  return DrawSecInfoDescribeBoth(record, offset, true);
}
