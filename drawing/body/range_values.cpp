// The range-value items: the dispatcher that stacks their rows above the band block (the last
// record of the format lowest), the frame every item follows, and the route-number,
// route-length and manhole-distance items.
//
// Older variants expect every span, node and route of a row to exist and fail the item when
// one is missing; the newer variants pass such a span over.
#include <cmath>
#include <memory>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/body/range_frame.h"
#include "drawing/page/page_shared.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace {

// Measured along the drawing, not in metres: a distance shorter than this gets no text in the V18
// manhole-distance item.
constexpr double kRangeTolerance = 1e-5;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The frame

bool CProfileDrawPage::RangeFrame::Load(const CDrawsecinfodat* record, double rowOffset) {
  // Everything else in the frame depends on the item, so a record that does not load ends the work
  // here.
  if (!item.Load(page.m_pDrawformdat, record)) return false;
  textPen = page.PenNumber(kRangeTextPen);
  xScale = page.m_pDrawformdat->GetSubAttributeDouble(L"dfdxacale", 0);
  // Drawn and the change-point steps divide by the scale, so zero or a negative value must not get
  // past this point.
  if (xScale <= 0) return false;
  dlvgap = page.m_pDrawformdat->GetSubAttributeDouble(L"dlvgap", 0);
  offset = rowOffset;
  return true;
}

// Stores the setting names only; ForEachRangeRow looks the values up for each row. The pointers
// are kept, not the text, so callers must pass strings that outlive the walk, such as literals.
void CProfileDrawPage::RangeFrame::Digits(const wchar_t* fig, const wchar_t* modeOf) {
  needsFigures = true;
  figKey = fig;
  modeKey = modeOf;
}

double CProfileDrawPage::RangeFrame::Rounded(double value, bool revision) const {
  double v = FRoundCol(value, digits, mode);
  // The revision works on the already rounded value, and only if the caller allows it and the item
  // switches it on.
  if (revision && item.dsidflg[5] != 0) v = page.CalcRevision(v, item.dsidrevision[0], item.dsidflg[6], digits, item.dsidflg[7]);
  return v;
}

std::wstring CProfileDrawPage::RangeFrame::Format(double value, bool revision) const {
  // Negative digits still reach the rounding, but the text is printed with no decimals.
  return dw::FormatW(L"%.*f", digits < 0 ? 0 : digits, Rounded(value, revision));
}

double CProfileDrawPage::RangeFrame::Drawn(const CSpan& span) const {
  // Turns metres into drawing length: 30 m at a scale of 500 gives 30 * 1000 / 500 = 60.
  return span.GetSubAttributeDouble(L"splength", 0) * 1000.0 / xScale;
}

// Centres a text on its run, then pushes it along the row if it would overlap the text before it.
// With the last text at 50 and 20 wide, a text 12 wide on a run from 52 to 64 wants 58; the gap of
// 8 is less than the needed 16, so it moves to 66.
double CProfileDrawPage::RangeFrame::Centre(RangeRow& row, double start, double x, double width) const {
  double centre = (start + x) / 2;
  // A negative width means that the row has no text yet, so there is nothing to keep clear of.
  if (row.lastWidth >= 0) {
    // The gap is measured in the row's direction, so it stays positive for texts that advance,
    // even when x falls.
    const double gap = row.sign > 0 ? centre - row.lastX : row.lastX - centre;
    const double need = width / 2 + row.lastWidth / 2;
    if (gap < need) centre = row.lastX + need * row.sign;
  }
  // The row remembers the shifted place, not the wished one, so a push carries on to later texts.
  // Call this once per text and in drawing order.
  row.lastX = centre;
  row.lastWidth = width;
  return centre;
}

bool CProfileDrawPage::RangeFrame::RunText(RangeRow& row, double start, double x, const std::wstring& text) {
  // Only the text's centre may shift; the run's ends are passed on unchanged.
  const double centre = Centre(row, start, x, page.GetTextDrawWid(&item, text));
  return page.DrawMholeMidOne(&item, start, x, centre, row.y, text, textPen, kRangeTextPen);
}

bool CProfileDrawPage::RangeFrame::NodeText(RangeRow& row, double x, const std::wstring& text) {
  const double width = page.GetTextDrawWid(&item, text);
  // The wished place lies one text width before x. It shares the row's last place and width with
  // Centre, so both kinds of text keep clear of each other within a row.
  double position = x - width;
  if (row.lastWidth >= 0) {
    const double need = width / 2 + row.lastWidth / 2;
    const double distance = row.sign > 0 ? position - row.lastX : row.lastX - position;
    // With the last text at 85 and both texts 10 wide, a wished place of 90 is only 5 away where
    // 10 is needed, so the text goes to 95.
    if (need > distance) position = row.lastX + need * row.sign;
  }
  row.lastX = position;
  row.lastWidth = width;
  return page.DrawMholeOne(&item, x, row.y, position, text, textPen, kRangeTextPen);
}

bool CProfileDrawPage::ForEachRangeRow(RangeFrame& frame, const std::function<bool(RangeRow&)>& visit) {
  for (const CProfilelayout* record : m_listLayout) {
    // A fresh row for each layout record, so the overlap check starts anew and never reaches into
    // another row.
    RangeRow row;
    if (!row.dat.SetLayout(m_store, record, false)) return false;
    const bool upper = record->GetSubAttributeInt(L"ploutsteps", 0) == 1;
    // The item's offset from the dispatcher is added to the frame top of the row's own step, so
    // items stack alike over both steps.
    row.y = frame.dlvgap + (upper ? m_dBeltFrameTop2 : m_dBeltFrameTop) + frame.offset;
    int32_t first = record->GetSubAttributeInt(L"ploutstspid", 0);
    int32_t last = record->GetSubAttributeInt(L"ploutendspid", 0);
    row.start = record->GetSubAttributeDouble(L"ploutstpos", 0);
    if (record->GetSubAttributeInt(L"ploutdir", 0) != 0) {
      // A reversed row swaps its ends, so that the spans are still walked downstream while x runs
      // backwards. With positions 0 and 300 such a row starts at 300 and falls.
      std::swap(first, last);
      row.start = record->GetSubAttributeDouble(L"ploutendpos", 0);
      row.sign = -1;
    }
    row.lastSpan = last;
    if (frame.needsFigures) {
      // Comes after the swap, because the figure settings are chosen by the first span in walking
      // order. The frame's digits and mode hold for this row only, until the next one replaces
      // them.
      if (!SetDrawFig(first) || m_pDrawfig == nullptr) return false;
      frame.digits = m_pDrawfig->GetSubAttributeInt(frame.figKey, 0);
      frame.mode = m_pDrawfig->GetSubAttributeInt(frame.modeKey, 0);
    }
    row.reachedLast = dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      // Ids are kept rather than pointers; the items fetch each span again and decide for
      // themselves what a missing one means.
      row.spans.push_back(static_cast<int32_t>(span.GetObjectId()));
      return true;
    });
    // The first row that fails ends the walk, and texts drawn for earlier rows stay drawn.
    if (!visit(row)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The dispatcher

int CProfileDrawPage::DrawSecInfo() {
  // The interval records of the spans come from the listing the band pass uses.
  m_beltPassCache = PassCache();
  // Releases the member on every way out, including the early returns after an error or a stop.
  struct CacheScope {
    std::shared_ptr<CBeltPassCache>& cache;
    ~CacheScope() { cache.reset(); }
  } cacheScope{m_beltPassCache};
  double offset = 0;
  // Counts down without an unsigned wrap: the test comes before the decrement, so three records
  // give 2, 1, 0 and an empty list gives no pass.
  for (size_t n = m_listDrawsecinfo.size(); n-- > 0;) {
    const CDrawsecinfodat* record = m_listDrawsecinfo[n];
    auto* writable = const_cast<CDrawsecinfodat*>(record);
    const int index = static_cast<int>(n);
    // A record without the setting counts as newer, as the default is 1.
    const bool newer = record->GetSubAttributeInt(L"dsiddrawmode", 1) != 0;
    bool drawn = true;
    uint32_t message = 0;
    switch (record->GetDsidtype()) {
      case 1:
        message = 154;
        drawn = newer ? DrawSecInfoDescribeV18(record, index, offset) : DrawSecInfoDescribe(writable, index, offset) != 0;
        break;
      case 2:
        message = 155, drawn = DrawSecInfoRouteNum(writable, index, offset) != 0;
        break;
      case 4:
        message = 213;
        drawn = newer ? DrawSecInfoSlantV18(record, index, offset) : DrawSecInfoSlant(record, index, offset) != 0;
        break;
      case 6:
        message = 156;
        drawn = newer ? DrawSecInfoRouteLenV18(record, index, offset) : DrawSecInfoRouteLen(record, index, offset) != 0;
        break;
      case 7:
        message = 157;
        drawn = newer ? DrawSecInfoMholeLenV18(record, index, offset) : DrawSecInfoMholeLen(record, index, offset) != 0;
        break;
      case 22:
        message = 158;
        drawn = newer ? DrawSecInfoStepV18(record, index, offset) : DrawSecInfoStep(writable, index, offset) != 0;
        break;
      case 27:
        message = 159, drawn = DrawSecInfoSection(writable, index, offset) != 0;
        break;
      case 32:
        message = 214, drawn = DrawSecInfoLift(writable, index, offset) != 0;
        break;
      case 33:
        message = 191, drawn = DrawSecInfoSpanno(writable, index, offset) != 0;
        break;
      case 34:
        message = 215, drawn = DrawSecInfoSpanAtt(writable, index, offset) != 0;
        break;
      case 35:
        message = 216, drawn = DrawSecInfoKukanTx(record, index, offset) != 0;
        break;
      // An unknown type draws nothing and is no error, yet its height still counts in the stacking
      // below.
      default:
        break;
    }
    if (!drawn) {
      ErrOut(message);
      return 0;
    }
    // A zero here ends the drawing with a failure result but without an error message.
    if (StepProgre() == 0) return 0;
    // Grows after the item is drawn, so it lifts only the records that come before it in the
    // format. With heights 8, 10 and 6 the third record lies at 0, the second at 6 and the first
    // at 16.
    offset += record->GetSubAttributeDouble(L"dsiddathi", 0);
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Route numbers

int CProfileDrawPage::DrawSecInfoRouteNum(CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  const int framePens[3] = {PenNumber(10), PenNumber(11), PenNumber(12)};
  return ForEachRangeRow(f, [&](RangeRow& row) {
    struct Run {
      std::wstring text;
      int type = 0, attrib = 0;
      double start = 0;
    } run;
    const auto close = [&](double x) {
      // Attributes other than 0 and 1 share the third pen, which keeps the index within the array.
      const int kind = run.attrib == 0 ? 0 : run.attrib == 1 ? 1 : 2;
      const double centre = f.Centre(row, run.start, x, GetRouteNumDrawWid(&f.item, run.text));
      return DrawRouteNum(&f.item, run.start, x, row.y, centre, 0, run.text, run.type, f.textPen, kRangeTextPen,
                          framePens[kind], 10 + kind);
    };
    double x = row.start;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
      if (route == nullptr) return false;
      int type = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &type)) return false;
      const std::wstring text = route->GetSubAttribute(f.item.dsidflg[0] != 0 ? L"subnum" : L"routenum");
      // Runs are cut by the shown text alone, not by manhole type, so neighbouring routes with the
      // same sub number share one frame. Type and attribute are then those of the first route.
      if (i == 0 || text != run.text) {
        // Closes the old run at this span's start before the next line replaces its text and pens.
        if (i != 0 && !close(x)) return false;
        run = {text, route->GetSubAttributeInt(L"rttype", 0), route->GetSubAttributeInt(L"rtattrib", 0), x};
      }
      x += f.Drawn(*span) * row.sign;
      if (row.IsLast(i) && !close(x)) return false;
    }
    return true;
  }) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Route lengths

int CProfileDrawPage::DrawSecInfoRouteLen(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  f.Digits(L"dfroutelenfig", L"dfroutelenmode");
  dw::solver::CRouteCache& cache = SpanCaleCache();
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start, start = row.start, value = 0;
    // Prints whatever value holds at the time of the call, so a run must be closed before the next
    // route's length is read into it.
    const auto close = [&](double at) {
      return f.RunText(row, start, at, f.item.dsidftext1 + f.Format(value, true) + f.item.dsidatext1);
    };
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) return false;
      int upper = 0, lower = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper) ||
          !GetMholeType(static_cast<int32_t>(span->GetLowerNodeId()), &lower))
        return false;
      CSpanCale cale;
      if (cale.SpanCaleInit(m_store, nullptr, row.spans[i], false, false, &cache) == 0) return false;
      // An upper manhole of type 0 begins a new route. The length comes from the route
      // calculation, not from adding up the row's spans, and is therefore read once per run.
      if (i == 0 || upper == 0) {
        if (i != 0 && !close(x)) return false;
        start = x;
        if (!RouteLengthOf(cale, value)) return false;
      }
      x += f.Drawn(*span) * row.sign;
      if (row.IsLast(i) && !close(x)) return false;
    }
    return true;
  }) ? 1 : 0;
}

// Adds up the span lengths of the run instead of asking for the route's length, so a run joined
// over several routes shows their total.
bool CProfileDrawPage::DrawSecInfoRouteLenV18(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return false;
  f.Digits(L"dfroutelenfig", L"dfroutelenmode");
  const bool passThrough = f.item.dsiddrawmode == 1 && !f.item.drawcodezeromhole;
  const int sumMode = f.item.sumcodezeromholemode;
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start, start = row.start, sum = 0;
    std::wstring runSub;
    bool first = true;
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      const CNode* node = span ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId())) : nullptr;
      // A span passed over adds neither to x nor to the sum.
      if (node == nullptr) continue;
      int upper = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper)) return false;
      std::wstring sub;
      if (sumMode == 2) {
        const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
        if (route == nullptr) continue;
        sub = route->GetSubAttribute(L"subnum");
      }
      if (first) {
        first = false;
        start = x, sum = 0, runSub = sub;
      } else {
        // Pass-through as in the V18 slope item, except that the sub number is compared with that
        // of the run's first span. Routes of 50 and 15 joined at a code-zero manhole print 65;
        // otherwise they print 50 and 15.
        const bool passed = passThrough && sumMode != 1 && dw::drawing::is_code_zero_mhole(*node) &&
                            (sumMode != 2 || sub == runSub);
        if (upper == 0 && !passed) {
          if (!f.RunText(row, start, x, f.item.dsidftext1 + f.Format(sum, true) + f.item.dsidatext1)) return false;
          start = x, sum = 0, runSub = sub;
        }
      }
      x += f.Drawn(*span) * row.sign;
      // Added after the boundary test, so the length of the span that starts a run does not slip
      // into the text of the run before.
      sum += span->GetSubAttributeDouble(L"splength", 0);
      if (row.IsLast(i) && !f.RunText(row, start, x, f.item.dsidftext1 + f.Format(sum, true) + f.item.dsidatext1))
        return false;
    }
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Manhole distances

namespace {

// Whether a change point of the type cuts a manhole distance: a point of the planned (0) or
// existing (1) ground only while that ground line is drawn; a point of both always.
bool ChangePointCuts(int gltype, int plannedPen, int existingPen) {
  // Pen number 0 stands for a line that is not drawn.
  if (gltype == 0) return plannedPen != 0;
  if (gltype == 1) return existingPen != 0;
  return true;
}

}  // namespace

// Distances are taken back from the drawn positions, so a text always matches the stretch between
// its two cuts, whether these are manholes or ground change points.
int CProfileDrawPage::DrawSecInfoMholeLen(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return 0;
  f.Digits(L"dfspanlenfig", L"dfspanlenmode");
  const int plannedPen = PenNumber(5), existingPen = PenNumber(6);
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start, start = row.start;
    const auto close = [&](double at) {
      // The inverse of Drawn: a stretch of 60 at a scale of 500 gives 30 m. fabs is needed because
      // x falls in reversed rows.
      const double metres = std::fabs(at - start) / 1000.0 * f.xScale;
      if (!f.RunText(row, start, at, f.item.dsidftext1 + f.Format(metres, true) + f.item.dsidatext1)) return false;
      start = at;
      return true;
    };
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      const CNode* lowerNode =
          span ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId())) : nullptr;
      if (lowerNode == nullptr) return false;
      int upper = 0, lower = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper) ||
          !GetMholeType(static_cast<int32_t>(span->GetLowerNodeId()), &lower))
        return false;
      // Fills the list that get_nextglchange steps through below, so it must be called for this
      // span before that loop.
      if (!get_glchangelist(static_cast<int32_t>(span->GetRouteId()), row.spans[i])) return false;
      if (i == 0) start = x;
      const double spanEnd = x + f.Drawn(*span) * row.sign;
      // A span with type 0 at both ends is a route of its own and gets no distance unless
      // dsidflg[0] asks for it.
      if (upper != 0 || lower != 0 || f.item.dsidflg[0] != 0) {
        if (f.item.dsidgcin == 1) {
          double p = x, previous = 0, dist = 0, elev = 0;
          int32_t id = 0;
          int gltype = 0;
          while (get_nextglchange(0, true, &dist, &elev, &id, &gltype)) {
            // Moves by the step from the previous point, and does so also for points that do not
            // cut; otherwise later cuts would be misplaced. Points at 10 m and 25 m with a scale
            // of 500 lie 20 and 50 from the span's start.
            p += (dist - previous) * 1000.0 / f.xScale * row.sign;
            previous = dist;
            if (ChangePointCuts(gltype, plannedPen, existingPen) && !close(p)) return false;
          }
        }
        x = spanEnd;
        // Without a manhole code at the lower end no text is drawn and start stays, so the next
        // distance includes this span too. dsidflg[1] forces a text at each such end.
        if ((!lowerNode->GetSubAttribute(L"manholecode").empty() || f.item.dsidflg[1] != 0) && !close(x)) return false;
      } else {
        x = spanEnd;
        // Moves start past the skipped span, so that its length does not enter the next distance.
        if (!row.IsLast(i)) start = x;
      }
    }
    return true;
  }) ? 1 : 0;
}

bool CProfileDrawPage::DrawSecInfoMholeLenV18(const CDrawsecinfodat* record, int, double offset) {
  RangeFrame f(*this);
  if (!f.Load(record, offset)) return false;
  f.Digits(L"dfspanlenfig", L"dfspanlenmode");
  const bool passThrough = f.item.dsiddrawmode == 1 && !f.item.drawcodezeromhole;
  const int sumMode = f.item.sumcodezeromholemode;
  const int plannedPen = PenNumber(5), existingPen = PenNumber(6);
  // Leaves the text as it was if the span or route is missing; callers pass an empty one, so
  // missing routes compare as equal.
  const auto subnumOf = [&](const CSpan* span, std::wstring& sub) {
    const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    if (route != nullptr) sub = route->GetSubAttribute(L"subnum");
  };
  return ForEachRangeRow(f, [&](RangeRow& row) {
    double x = row.start, start = row.start;
    // The sub number of the last span handled, checked against the next one before its upper
    // manhole is passed.
    std::wstring carried;
    bool first = true;
    const auto close = [&](double at) {
      const double metres = std::fabs(at - start) / 1000.0 * f.xScale;
      if (!f.RunText(row, start, at, f.item.dsidftext1 + f.Format(metres, true) + f.item.dsidatext1)) return false;
      start = at;
      return true;
    };
    for (size_t i = 0; i < row.spans.size(); ++i) {
      const CSpan* span = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i]);
      if (span == nullptr) continue;
      const CNode* upperNode = m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
      const CNode* lowerNode = m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()));
      if (upperNode == nullptr || lowerNode == nullptr) continue;
      int upper = 0, lower = 0;
      if (!GetMholeType(static_cast<int32_t>(span->GetUpperNodeId()), &upper) ||
          !GetMholeType(static_cast<int32_t>(span->GetLowerNodeId()), &lower))
        return false;
      const bool last = row.IsLast(i);
      // With sum mode 1 a code-zero manhole is passed only inside a route, where its type is not
      // 0.
      bool passUpper = passThrough && dw::drawing::is_code_zero_mhole(*upperNode) && (upper != 0 || sumMode != 1);
      const bool passLower = passThrough && dw::drawing::is_code_zero_mhole(*lowerNode) && (lower != 0 || sumMode != 1);
      std::wstring here, next;
      if (sumMode == 2) {
        subnumOf(span, here);
        if (!last && i + 1 < row.spans.size()) {
          const CSpan* following = std::as_const(*m_store).GetSpanObjectOriginal(row.spans[i + 1]);
          if (following != nullptr) subnumOf(following, next);
        }
      }
      if (first) {
        first = false;
        // The first span has nothing before it to join, whatever its upper manhole is.
        start = x, passUpper = false;
      } else if (passUpper && sumMode == 2 && carried != here) {
        passUpper = false;
      }
      bool endText = true, passedLower = false;
      // Holds back the text at the lower end when the run goes on there. Two spans of 30 m joined
      // this way print nothing at the middle manhole and 60 m at the end. The row's last span is
      // excluded, or its distance would be lost.
      if (!last && passLower &&
          (sumMode == 0 || (sumMode == 1 && lower != 0) || (sumMode == 2 && here == next)))
        endText = false, passedLower = true;
      const double spanEnd = x + f.Drawn(*span) * row.sign;
      // The test on passUpper matters only when both types are 0, since the terms before it settle
      // the other cases; it then simply means passUpper. A route of a single span thus gets a
      // distance if it is joined at either end.
      if (f.item.dsidflg[0] != 0 || upper != 0 || lower != 0 || passUpper != (lower != 0) || passedLower) {
        if (f.item.dsidgcin == 1) {
          // The list is filled only when change points are wanted, and must be ready before the
          // loop below reads it.
          if (!get_glchangelist(static_cast<int32_t>(span->GetRouteId()), row.spans[i])) return false;
          double p = x, previous = 0, dist = 0, elev = 0;
          int32_t id = 0;
          int gltype = 0;
          while (get_nextglchange(0, true, &dist, &elev, &id, &gltype)) {
            p += (dist - previous) * 1000.0 / f.xScale * row.sign;
            previous = dist;
            if (ChangePointCuts(gltype, plannedPen, existingPen) && !close(p)) return false;
          }
        }
        x = spanEnd;
        carried = here;
        // A change point right at the span's end has already closed the distance there, which
        // leaves start equal to x; the test keeps a zero distance from being printed.
        if (endText && !zun_is_zero(x - start, kRangeTolerance) && !close(x)) return false;
      } else {
        x = spanEnd;
        // The skipped span is left out of the next distance, but its sub number is kept for the
        // check at the next manhole.
        if (!last) start = x, carried = here;
      }
    }
    return true;
  });
}
