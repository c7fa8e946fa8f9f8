// The slope band (type 4): one text over each run of spans that shares one gradient text, and
// the slope texts it shares with the describe band.
//
// The plain drawer groups by the rounded design gradient between intermediate manholes and
// prints, by the slope mode, the gradient of the group's first span or a value of the span's
// whole route. The second drawer honours the code-zero manhole settings and takes its group
// values (minimum, average, range) from the spans of the group drawn on the row.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/format.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/drawing_module.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/bands/drawers/slant_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
// Three exits matter to callers: with the revision off the value comes back untouched, with no
// second rounding; a result that is not finite comes back unrounded, so a caller can test it with
// std::isfinite; otherwise the result is rounded again. For example 2.5 with operation 1 and a
// revision of 0.3 gives 2.2 at one digit.
double ReviseValue(double value, const CRevision& revision, int digits) {
  if (!revision.DoRevision()) return value;
  double v = value;
  switch (revision.GetOperation()) {
    case 0: v = value + revision.GetRevision(); break;
    case 1: v = value - revision.GetRevision(); break;
    case 2: v = value * revision.GetRevision(); break;
    // Floating-point division does not stop here: 2.5 / 0 gives infinity and 0 / 0 gives NaN, and
    // the callers turn either into a failure.
    case 3: v = value / revision.GetRevision(); break;
    // An unknown operation keeps the number, but it still goes through the revision's own rounding
    // below.
    default: break;
  }
  if (!std::isfinite(v)) return v;
  return CProfileDrawPage::FRoundCol(v, digits, revision.GetRounding());
}

double SlantUnitFactor(const CDrawformdat* format) {
  // Without a format the unit reads as 0, so the factor is 1 and gradients stay in per mille.
  const int unit = format != nullptr ? format->GetSubAttributeInt(L"slantunit", 0) : 0;
  // A stored 25 per mille becomes 2.5 with unit 1, 0.025 with unit 2 and stays 25 otherwise.
  return unit == 1 ? 0.1 : unit == 2 ? 0.001 : 1.0;
}

bool GetRoundSlant(int mode, const CRevision& revision, int digits, int roundMode, double unit, double own,
                   double minimum, double maximum, double average, double fixed, const std::wstring& separator,
                   double& value, std::wstring& text) {
  // Cleared first so that each false return leaves the caller without a text.
  text.clear();
  const bool revise = revision.DoRevision();
  if (mode == kSlopeRange) {
    double low = CProfileDrawPage::FRoundCol(unit * minimum, digits, roundMode);
    double high = CProfileDrawPage::FRoundCol(unit * maximum, digits, roundMode);
    // Decided on the rounded ends: 2.52 and 2.54 at one digit, rounded to nearest, are both 2.5
    // and print as one number. Taking this after the revision could change which ranges collapse.
    const bool one = low == high;
    if (revise) {
      low = ReviseValue(low, revision, digits);
      // When both ends are one, only low is printed, so high may stay unrevised.
      if (!one) high = ReviseValue(high, revision, digits);
    }
    // Set before the check, so after a false return it can hold infinity or NaN and must not be
    // used.
    value = low;
    if (!std::isfinite(low) || !std::isfinite(high)) return false;
    text = one ? dw::FormatW(L"%.*f", digits, low)
               : dw::FormatW(L"%.*f%ls%.*f", digits, low, separator.c_str(), digits, high);
    return true;
  }
  switch (mode) {
    case kSlopeOwn: value = CProfileDrawPage::FRoundCol(unit * own, digits, roundMode); break;
    case kSlopeMin: value = CProfileDrawPage::FRoundCol(unit * minimum, digits, roundMode); break;
    case kSlopeAverage: value = CProfileDrawPage::FRoundCol(unit * average, digits, roundMode); break;
    case kSlopeHydraulic: value = CProfileDrawPage::FRoundCol(fixed, digits, roundMode); break;
    // The caller's value is left unrounded here, yet the revision below still applies to it.
    default: break;
  }
  if (revise) value = ReviseValue(value, revision, digits);
  if (!std::isfinite(value)) return false;
  text = dw::FormatW(L"%.*f", digits, value);
  return true;
}

bool GetSlantMode04Text(CSpanCale& cale, const CSpan& span, const CRevision& revision, int digits, int roundMode,
                        int subMode, int slopeMode, int pressFlag, const std::wstring& pressText, bool& subUsed,
                        std::wstring& text, double& value, bool* ok) {
  subUsed = false;
  text.clear();
  value = 2.2250738585072014e-308;
  if (ok != nullptr) *ok = true;
  const std::wstring subName = span.GetSubAttribute(L"spsecrecnamesub");
  int32_t attribute = 0;
  // Mode 1 falls back to the main section when the span names no sub-section; any other non-zero
  // mode goes to the sub-section branch whether or not there is a name.
  if (subMode == 0 || (subMode == 1 && subName.empty())) {
    attribute = cale.GetSecAttib();
  } else {
    subUsed = true;
    double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0, foundation = 0;
    int32_t shape = 0, found = 0;
    // Here 0 means success. When the lookup fails the attribute stays 0, so the span is not taken
    // for a pressure pipe and gets a number.
    if (cale.get_secinfo_noerror(subMode == 1 ? subName : std::wstring(), &w, &hu, &hb, &shape, &hi, &tt, &tb,
                                 &foundation, &found) == 0)
      attribute = found;
  }
  // Leaves before any rounding or revision, so a pressure text cannot fail on a division by 0.
  if (slopeMode == kSlopeOwn && attribute == 1 && pressFlag == 1) {
    text = pressText;
    return true;
  }
  // Stays 0 in modes 1 to 3. The text made from it is only a placeholder there, which the second
  // slope drawer replaces with the group's value before drawing.
  double gradient = 0;
  if (slopeMode == kSlopeOwn)
    gradient = span.GetSubAttributeDouble(subUsed ? L"spslantsub" : L"spslant", 0);
  else if (slopeMode == kSlopeHydraulic)
    gradient = span.GetSubAttributeDouble(L"mwgradient", 0) * 1000;
  value = CProfileDrawPage::FRoundCol(gradient, digits, roundMode);
  if (revision.DoRevision()) value = ReviseValue(value, revision, digits);
  if (!std::isfinite(value)) {
    // The function returns false for an ordinary number as well, so only this flag tells a failure
    // apart.
    if (ok != nullptr) *ok = false;
    return false;
  }
  text = dw::FormatW(L"%.*f", digits, value);
  return false;
}

namespace {

// What both slope drawers read besides the frame's settings.
struct SlopeSettings {
  int mode = 0;
  double unit = 1;
  int pressFlag = 0;
  std::wstring pressText;
  // True for sub mode 1 alone and read by the plain drawer; the second drawer hands the raw
  // subMode to GetSlantMode04Text, which treats other non-zero values as a sub-section too.
  bool sub = false;
  int subMode = 0;
  CRevision revision;
  std::wstring separator;

  void Load(const CProfileDrawPage& page, const CDrawbeltdat& band, int mode) {
    this->mode = mode;
    const CDrawformdat* format = page.GetFormat();
    unit = SlantUnitFactor(format);
    pressFlag = format->GetSubAttributeInt(L"pressslantflg", 0);
    pressText = format->GetSubAttribute(L"pressslanttx");
    subMode = band.GetSubAttributeInt(L"dbdflg9", 0);
    sub = subMode == 1;
    revision.Load(band, CRevision::GROUP0);
    separator = LoadDrawingString(186);
  }
};

// One group text with its own line flags at the two ends.
bool DrawGroupText(CProfileDrawPage& page, const CBeltDat& settings, BeltRow& row, double x1, double x2,
                   const std::wstring& text, double width, double centre, int textPen, bool startLine, bool endLine,
                   int linePen) {
  // An empty text is passed with pen 0, while the lines at the ends keep their own pen.
  if (!page.DrawMholeMidOne(&settings, x1, x2, row.base, centre, text, text.empty() ? 0 : textPen, 28, startLine,
                            endLine, linePen, 14))
    return false;
  row.previousCentre = centre, row.previousWidth = width;
  return true;
}

// Keeps one group open at a time, held in m_pending and m_start. DrawSpan closes it when the next
// span does not fit and opens a new one there; EndRow closes the last. A group's text therefore
// gets drawn only once its end is known.
class CSlopeBeltRun : public CBeltRun {
 public:
  CSlopeBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfslfig", L"dfslmode") {}

 protected:
  // Also serves as the cache entry of a route, where only minimum, maximum and average are filled.
  struct Pending {
    double gradient = 0, compare = 0, hydraulic = 0;
    double minimum = 0, maximum = 0, average = 0;
    int attribute = 0;
  };

  bool Prepare() override {
    m_slope.Load(Page(), Band(), KindOption());
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const CSpan& record = *span.record;
    Pending now;
    const double slant = record.GetSubAttributeDouble(L"spslant", 0);
    // Times 1000 brings the ratio to per mille; it is later passed as the fixed value, which takes
    // no unit factor.
    now.hydraulic = record.GetSubAttributeDouble(L"mwgradient", 0) * 1000;
    // Grouping compares rounded per mille values, before unit factor and revision: 2.41 and 2.44
    // at one digit, rounded to nearest, both give 2.4 and share one text.
    now.compare = CProfileDrawPage::FRoundCol(m_slope.mode == kSlopeHydraulic ? now.hydraulic : slant, row.digits,
                                              row.mode);
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    const std::wstring subName = record.GetSubAttribute(L"spsecrecnamesub");
    now.gradient = m_slope.sub && !subName.empty() ? record.GetSubAttributeDouble(L"spslantsub", 0) : slant;
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    // Needs the calculation already set up for this span, since a route seen for the first time is
    // asked through it.
    if (!RouteGradients(cale, span.routeId, now)) return false;
    now.attribute = cale.GetSecAttib();
    if (m_slope.sub && !subName.empty()) {
      double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0, foundation = 0;
      int32_t shape = 0, attribute = 0;
      if (cale.get_secinfo_noerror(subName, &w, &hu, &hb, &shape, &hi, &tt, &tb, &foundation, &attribute) == 0)
        now.attribute = attribute;
    }
    if (IM()) InterItemLine(row, span.x, 14);
    if (span.first) {
      m_pending = now, m_start = span.x;
    } else if (nodeType == 1) {
      // At a type 1 node the group runs on when the rounded gradients agree, when the mode prints
      // a route value that a single span's gradient does not change, or when the open group is a
      // pressure pipe printing the pressure text.
      const bool goesOn = now.compare == m_pending.compare ||
                          (m_slope.mode != kSlopeOwn && m_slope.mode != kSlopeHydraulic) ||
                          (m_pending.attribute == 1 && m_slope.pressFlag == 1);
      if (!goesOn) {
        // Draws the old group before its values are overwritten. This point is reached in modes 0
        // and 4 only, so the route values left in place are not among those printed.
        if (!DrawPending(row, span.x)) return false;
        // The route values stay with the group: only a route's end takes the new route's.
        m_pending.gradient = now.gradient, m_pending.compare = now.compare, m_pending.hydraulic = now.hydraulic;
        m_pending.attribute = now.attribute;
        m_start = span.x;
      }
    } else {
      // Any node type other than 1 ends the group, even between equal gradients.
      if (!DrawPending(row, span.x)) return false;
      m_pending = now, m_start = span.x;
    }
    ChangePointLines(row, span);
    return true;
  }

  // DrawSpan leaves the row's last group open; without this call it would not be drawn.
  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawPending(row, span.endX);
  }

 private:
  // The route's minimum, maximum and average gradient: asked once per route and call.
  bool RouteGradients(const CSpanCale& cale, int32_t routeId, Pending& now) {
    auto known = m_routes.find(routeId);
    if (known == m_routes.end()) {
      Pending values;
      // These calls report failure with 0, the opposite of get_secinfo_noerror above.
      if (cale.getRouteMinGradient(&values.minimum, m_slope.sub) == 0 ||
          cale.getRouteMaxGradient(&values.maximum, m_slope.sub) == 0 ||
          cale.getRouteAveGradient(&values.average, 0, m_slope.sub) == 0)
        return false;
      // Stored only after all three values were obtained, so a failed route leaves no half-filled
      // entry.
      known = m_routes.emplace(routeId, values).first;
    }
    now.minimum = known->second.minimum, now.maximum = known->second.maximum, now.average = known->second.average;
    return true;
  }

  bool DrawPending(BeltRow& row, double end) {
    // A mode outside 0 to 4 prints this 0, revised if the revision is on.
    double value = 0;
    std::wstring text;
    if (!GetRoundSlant(m_slope.mode, m_slope.revision, row.digits, row.mode, m_slope.unit, m_pending.gradient,
                       m_pending.minimum, m_pending.maximum, m_pending.average, m_pending.hydraulic,
                       m_slope.separator, value, text))
      return false;
    text = Settings().dbdftext1 + text + Settings().dbdatext1;
    // Replaces the whole text, prefix and suffix included. Unlike the second drawer, which does so
    // in mode 0 only, this one does it in every mode but 4.
    if (m_slope.mode != kSlopeHydraulic && m_pending.attribute == 1 && m_slope.pressFlag == 1)
      text = m_slope.pressText;
    return MidText(row, m_start, end, text, M());
  }

  SlopeSettings m_slope;
  Pending m_pending;
  double m_start = 0;
  std::map<int32_t, Pending> m_routes;
};

// The open group is its text, its start, its start-line flag and the ids of its spans. In modes 0
// and 4 the text is known from the group's first span; in modes 1 to 3 it is computed from the
// collected ids when the group closes.
class CSlope2BeltRun : public CBeltRun {
 public:
  CSlope2BeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfslfig", L"dfslmode") {}

 protected:
  bool Prepare() override {
    m_slope.Load(Page(), Band(), KindOption());
    m_zero = OwnCodeZeroSettings(m_sum);
    // Must follow OwnCodeZeroSettings, which receives m_sum as well; the other way round this -1
    // could be lost.
    if (m_slope.mode == kSlopeOwn || m_slope.mode == kSlopeHydraulic) m_sum = -1;
    return true;
  }

  // Groups do not cross rows, so the ids and the previous route start afresh. The pending text and
  // start need no reset because the row's first span sets them.
  bool BeginRow(BeltRow&) override {
    m_group.clear();
    m_previousRoute = 0;
    m_previousSubnum.clear();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    CObjectManager& store = *Store();
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    std::wstring s;
    double value = 0;
    bool ok = true;
    // True only for a pressure text, hence only in slope mode 0; such a text is used without the
    // band's prefix and suffix.
    const bool fixed = GetSlantMode04Text(cale, *span.record, m_slope.revision, row.digits, row.mode,
                                          m_slope.subMode, m_slope.mode, m_slope.pressFlag, m_slope.pressText,
                                          m_subUsed, s, value, &ok);
    if (!ok) return false;
    const CRoute* route = std::as_const(store).GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return false;
    const std::wstring subnum = route->GetSubAttribute(L"subnum");
    int upperType = 0, lowerType = 0;
    if (!UpperNodeType(span, upperType) || std::as_const(store).GetNodeObjectOriginal(span.upperNode) == nullptr)
      return false;
    if (!CProfileDrawPage::GetMholeType(&store, span.lowerNode, &lowerType) ||
        std::as_const(store).GetNodeObjectOriginal(span.lowerNode) == nullptr)
      return false;
    bool brk = false, line = false, gap = false;
    // Compares this span with the one before it, so the previous route and subnum may be updated
    // only after this call.
    const bool codeZero = Page().GetDrawVLineFlg(span.id, row.firstSpan, row.lastSpan, span.upperNode,
                                                 m_previousRoute, span.routeId, m_previousSubnum, subnum, M(), IM(),
                                                 m_zero, m_sum, brk, line, gap);
    if (!ChangePointsForLines(span)) return false;
    const CBeltDat& band = Settings();
    if (span.first) {
      if (gap) InterItemLine(row, span.x, 14);
      m_start = span.x;
      m_pending = fixed ? s : band.dbdftext1 + s + band.dbdatext1;
      m_startLine = line;
    } else {
      std::wstring next = m_pending;
      bool ends = false;
      if (fixed) {
        next = s;
        // Two neighbouring pressure spans have the same text, so the route change is tested
        // separately to keep one text per route.
        ends = m_pending != s || span.routeId != m_previousRoute;
      } else if (m_slope.mode == kSlopeOwn || m_slope.mode == kSlopeHydraulic) {
        next = band.dbdftext1 + s + band.dbdatext1;
        // Compares finished texts, so gradients that print alike after rounding and revision stay
        // together unless a code-zero manhole asks for a break.
        ends = m_pending != next || (codeZero && brk);
      } else if (m_slope.mode >= kSlopeMin && m_slope.mode <= kSlopeRange && upperType == 0) {
        ends = true;
        // Runs before this span's id is added, so the text covers just the spans up to this node.
        if (!GroupText(row, m_pending)) return false;
        m_group.clear();
        // A placeholder for the new group; GroupText overwrites it before that group is drawn.
        next = m_pending;
      }
      if (gap) InterItemLine(row, span.x, 14);
      if (ends) {
        // No end line is asked for here, because the line at this node belongs to the start of the
        // next group.
        if (!Draw(row, m_start, span.x, m_pending, m_startLine, false)) return false;
        m_start = span.x;
        m_pending = next;
        m_startLine = line;
      }
    }
    m_previousRoute = span.routeId;
    m_previousSubnum = subnum;
    // An id enters once, so a repeated span does not weigh twice in the group's values. Adding it
    // after the closing step puts it into the group that starts at this span.
    if (std::find(m_group.begin(), m_group.end(), span.id) == m_group.end()) m_group.push_back(span.id);
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    bool brk = false, endLine = false, gap = false;
    // Asks about the lower node of the last span, with the same route and subnum on both sides so
    // that no route change is seen. Only the line and gap flags are used.
    Page().GetDrawVLineFlg(span.id, row.firstSpan, row.lastSpan, span.lowerNode, span.routeId, span.routeId,
                           m_previousSubnum, m_previousSubnum, M(), IM(), m_zero, m_sum, brk, endLine, gap);
    if (gap) InterItemLine(row, span.endX, 14);
    // The last group's text still has to be computed in these modes; in modes 0 and 4 the pending
    // text is already final.
    if (m_slope.mode >= kSlopeMin && m_slope.mode <= kSlopeRange && !GroupText(row, m_pending)) return false;
    return Draw(row, m_start, span.endX, m_pending, m_startLine, endLine);
  }

 private:
  // The text of the group's spans drawn so far on this row (slope modes 1 to 3).
  bool GroupText(const BeltRow& row, std::wstring& text) const {
    double minimum = 0, maximum = 0, average = 0;
    if (m_slope.mode == kSlopeAverage) {
      if (!GetAveGradient(Store(), m_group, average, m_subUsed, 0)) return false;
    } else if (!GetMinMaxGradient(Store(), m_group, minimum, maximum, m_subUsed)) {
      return false;
    }
    double value = 0;
    std::wstring number;
    // The zeros stand for own gradient and fixed value, which modes 1 to 3 do not read; the
    // figures not computed above are likewise unread in the mode at hand.
    if (!GetRoundSlant(m_slope.mode, m_slope.revision, row.digits, row.mode, m_slope.unit, 0, minimum, maximum,
                       average, 0, m_slope.separator, value, number))
      return false;
    text = Settings().dbdftext1 + number + Settings().dbdatext1;
    return true;
  }

  bool Draw(BeltRow& row, double x1, double x2, const std::wstring& text, bool startLine, bool endLine) {
    const double width = TextWidth(text);
    const double centre = Place(row, (x1 + x2) / 2, width);
    return DrawGroupText(Page(), Settings(), row, x1, x2, text, width, centre, Pen(28), startLine, endLine,
                         Pen(14));
  }

  SlopeSettings m_slope;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_sum = 0;
  bool m_subUsed = false;
  // Span ids of the open group in drawing order, emptied at each row start and whenever a group
  // closes in modes 1 to 3. In modes 0 and 4 it fills up but is not read for the text.
  std::vector<int32_t> m_group;
  int32_t m_previousRoute = 0;
  std::wstring m_previousSubnum, m_pending;
  double m_start = 0;
  bool m_startLine = false;
};

// Both entries serve band type 4; the table chosen decides whether the plain or the code-zero
// drawer runs.
const CBeltRegistration kSlopeRegistrations[] = {
    {BeltTable::First, 4, &RunBeltDrawer<CSlopeBeltRun>},
    {BeltTable::Second, 4, &RunBeltDrawer<CSlope2BeltRun>},
};

}  // namespace
}  // namespace dw::drawing
