// The distance bands: the added distance (type 8: the running distance from the row's start
// value, at route ends and junctions and on request at other manholes, change points and
// interval-text ends), the pipe length (type 9: the span length less the manhole insets) and
// the route distance (type 6: the length of each route, at the manholes where routes end).
// Vertical data texts stand at their points; horizontal ones over the interval that ends at
// their point, as a dimension.
//
// Every row starts from its own "ploutaddleng"; nothing carries from one row or page to the
// next. The pipe-length fallback of the object path sums the spans that meet at a code-zero
// manhole counted as an intermediate one.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

// What the three bands share: a text at a point or over an interval.
class CLengthBeltRun : public CBeltRun {
 public:
  using CBeltRun::CBeltRun;

 protected:
  bool Vertical() const { return Settings().dbddtdir != 0; }

  // Fails when the value yields no text, so nothing is drawn and the row's record of the last
  // placed text stays as it was.
  bool PointText(BeltRow& row, double x, double value, bool line, DrawPenType type) {
    const std::optional<std::wstring> text = ValueText(row, value);
    return text && PointText(row, x, *text, line, type);
  }
  // Place may move the centre away from x to keep clear of the text before it, so x and the centre
  // go to the page separately: the line belongs at x, the text at the centre.
  bool PointText(BeltRow& row, double x, const std::wstring& text, bool line, DrawPenType type) {
    const double width = TextWidth(text);
    const double centre = Place(row, x, width);
    if (!Page().DrawMholeOne(&Settings(), x, row.base, centre, text, Pen(28), 28, line ? 1 : 0, Pen(type), type))
      return false;
    // Recorded after the draw has succeeded. Without it the next text would be placed as if this
    // one were not there and could overlap it.
    Placed(row, centre, width);
    return true;
  }
  // The text aims at the middle of x1 and x2, which holds for either drawing direction. line1 and
  // line2 switch the lines at x1 and x2 separately, so that neighbouring intervals can share a
  // line.
  bool IntervalText(BeltRow& row, double x1, double x2, double value, bool line1, bool line2, DrawPenType type) {
    const std::optional<std::wstring> text = ValueText(row, value);
    if (!text) return false;
    const double width = TextWidth(*text);
    const double centre = Place(row, (x1 + x2) / 2, width);
    if (!Page().DrawMholeMidOne(&Settings(), x1, x2, row.base, centre, *text, Pen(28), 28, line1, line2, Pen(type),
                                type))
      return false;
    Placed(row, centre, width);
    return true;
  }
};

// ---- added distance

class CAddedDistanceBeltRun : public CLengthBeltRun {
 public:
  CAddedDistanceBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CLengthBeltRun(page, band, index, offset) {
    // The keys are set here because the base is built without them. They choose the digits and the
    // rounding mode of the added distance.
    m_figKey = L"dfaddlenfig", m_figModeKey = L"dfaddlenmode";
    m_changeValues = true;
  }

 protected:
  bool Prepare() override {
    m_atMiddle = BandInt(L"dbdmmin") != 0;
    // Either request loads the change points, but interval-text ends need a "dbdkdin" of exactly
    // 1. With a value of 2 the points are loaded and m_atSegments stays false.
    m_points = BandInt(L"dbdgcin") != 0 || BandInt(L"dbdkdin") != 0;
    m_atSegments = BandInt(L"dbdkdin") == 1;
    m_groups = Settings().KdGroupNumbers;
    m_counting = static_cast<int16_t>(BandInt(L"dbdflg1"));
    // Both the band's wish and a pen for type 40 are needed; without the pen the manhole lines
    // fall back to M() and type 14.
    m_changeLine = BandInt(L"dbddtgline") != 0 && Pen(40) != 0;
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    // A row without a record counts from 0.
    m_start = row.record != nullptr ? row.record->GetSubAttributeDouble(L"ploutaddleng", 0) : 0;
    // The total is needed before the first span is drawn, because reversed counting starts from
    // the far end of the row.
    m_total = RowLength(row);
    // Mode 1 reverses in both directions, mode 2 when the row is drawn with dir > 0, mode 3 when
    // dir < 0. Other modes count from the first span on.
    m_reversed = m_counting == 1 || (m_counting == 2 && row.dir > 0) || (m_counting == 3 && row.dir < 0);
    m_along = 0;
    m_intervalStart = row.startX;
    return true;
  }

  // While a span is drawn, m_along is the distance from the row's start to the span's upper end.
  // The manhole value and the change points both build on that, so the span's length is added as
  // the last step.
  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    CProfileDrawPage& page = Page();
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    // The page holds one change list, shared by the spans. It is emptied first so that a span for
    // which nothing is loaded does not draw the points of the span before it.
    page.clear_glchangelist();
    if (m_points && !page.get_glchangelist(span.routeId, span.id)) return false;
    if (m_atSegments && !page.add_kukandata(span.id, m_groups)) return false;
    const bool changeAtStart = page.is_zerogl();
    if (IM()) InterItemLine(row, span.x, 14);
    const double value = Value(m_along);
    if (Vertical()) {
      if (nodeType == 0) {
        // A manhole of type 0 has its text whatever the band asks for; the branches below decide
        // about the other types.
        if (!PointText(row, span.x, value, M(), 14)) return false;
      } else if (m_atMiddle || span.first) {
        bool line = M();
        DrawPenType type = 14;
        if (span.first) {
          if (IG() && changeAtStart) InterItemLine(row, span.x, 40);
          // The row's first manhole still gets a line when the band's manhole lines are off but
          // its change lines are on; it is then drawn with the change-point pen.
          if (!M() && m_changeLine) line = true, type = 40;
        }
        if (!PointText(row, span.x, value, line, type)) return false;
      } else if (m_atSegments && page.chk_kukandata(span.previousId, span.id, m_groups) >= 1) {
        if (!PointText(row, span.x, value, m_changeLine || M(), m_changeLine ? 40 : 14)) return false;
      }
    } else if (!span.first) {
      if (nodeType == 0 || m_atMiddle) {
        // The interval shows the running distance at its end, not its own length: with a start
        // value of 0 and spans of 30 and 20 the texts are 30 and 50. An intermediate manhole that
        // is passed over leaves m_intervalStart alone, so the next text covers both spans.
        if (!IntervalText(row, m_intervalStart, span.x, value, M(), M(), 14)) return false;
        m_intervalStart = span.x;
      } else if (m_atSegments && page.chk_kukandata(span.previousId, span.id, m_groups) >= 1) {
        if (!IntervalText(row, m_intervalStart, span.x, value, G(), G(), 40)) return false;
        m_intervalStart = span.x;
      }
    } else {
      // Nothing lies before the first manhole, so a horizontal row writes no text here and just
      // opens its first interval.
      m_intervalStart = span.x;
    }
    if ((page.is_glchpoint() || page.is_kukanpoint()) && !ChangePoints(row, span)) return false;
    // Must follow ChangePoints, which adds its distances to the value at the span's upper end.
    // Added earlier, each change point would be too far along by one span length.
    m_along += span.length;
    return true;
  }

  // By now m_along includes the last span. In reversed counting the value therefore comes back to
  // the row's start value, provided the spans drawn add up to m_total.
  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    const double value = Value(m_along);
    return Vertical() ? PointText(row, span.endX, value, M(), 14)
                      : IntervalText(row, m_intervalStart, span.endX, value, M(), M(), 14);
  }

  bool Finish() override {
    // Matches the condition under which DrawSpan calls add_kukandata.
    if (m_atSegments) Page().free_glchangeplus();
    return true;
  }

 private:
  // With a start of 10, a total of 100 and 30 along, the value is 40, or 10 + (100 - 30) = 80 when
  // reversed.
  double Value(double along) const { return m_start + (m_reversed ? m_total - along : along); }

  // The lengths of the row's spans from its first to its last.
  double RowLength(const BeltRow& row) const {
    const CObjectManager& store = *Store();
    dw::IdList chain;
    store.GetLowerSpanObjectList(row.firstSpan, chain);
    double total = 0;
    for (int32_t id : chain) {
      const CSpan* span = store.GetSpanObjectOriginal(id);
      // A span that cannot be found ends the sum without an error, so the total is then short. It
      // matters for reversed counting alone.
      if (span == nullptr) break;
      total += span->GetSubAttributeDouble(L"splength", 0);
      // The chain can run on past the row, so the sum stops once the row's last span has been
      // added.
      if (id == row.lastSpan) break;
    }
    return total;
  }

  // Walks the page's change list for the span, which DrawSpan must have loaded. Distances count
  // from the span's upper end. In a horizontal row each point written also closes the current
  // interval and opens the next.
  bool ChangePoints(BeltRow& row, const BeltSpan& span) {
    CProfileDrawPage& page = Page();
    const int planned = Pen(5), existing = Pen(6);
    double distance = 0, elevation = 0;
    int32_t id = 0;
    int kind = 0;
    for (;;) {
      const bool more = m_atSegments ? page.get_nextglchangeplus(0, 1, true, &distance, &elevation, &id, &kind)
                                     : page.get_nextglchange(0, true, &distance, &elevation, &id, &kind);
      if (!more) break;
      // Kind 0 needs the planned-ground pen, kind 1 the existing-ground pen, and kind 2 either of
      // them. Other kinds pass.
      if ((kind == 0 && planned == 0) || (kind == 1 && existing == 0) || (kind == 2 && planned == 0 && existing == 0))
        continue;
      // Points at the span's ends coincide with manholes, which DrawSpan and EndRow handle;
      // drawing them here as well would put two texts or lines at one place.
      if (std::fabs(distance) < kBeltRunZero || std::fabs(distance - span.length) < kBeltRunZero) continue;
      // Metres to paper millimetres: 25 along the span at a scale of 500 gives 25 * 1000 / 500 =
      // 50, to the right or left according to dir.
      const double x = span.x + distance * 1000 / Scale() * row.dir;
      if (IG()) InterItemLine(row, x, 40);
      if (!m_points) continue;
      const double value = Value(m_along + distance);
      if (Vertical()) {
        if (!PointText(row, x, value, G(), 40)) return false;
      } else {
        if (!IntervalText(row, m_intervalStart, x, value, G(), G(), 40)) return false;
        m_intervalStart = x;
      }
    }
    return true;
  }

  bool m_atMiddle = false, m_points = false, m_atSegments = false, m_changeLine = false;
  std::vector<std::wstring> m_groups;
  int m_counting = 0;
  bool m_reversed = false;
  double m_start = 0, m_total = 0, m_along = 0, m_intervalStart = 0;
};

// ---- pipe length

class CPipeLengthBeltRun : public CLengthBeltRun {
 public:
  // One class serves both pipe-length drawers. With codeZero set, manholes that count as
  // intermediate are passed over and the lengths on either side are summed into one text.
  CPipeLengthBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool codeZero)
      : CLengthBeltRun(page, band, index, offset), m_codeZero(codeZero) {
    m_figKey = L"dfspanlenfig", m_figModeKey = L"dfspanlenmode";
  }

 protected:
  bool Prepare() override {
    if (m_codeZero) {
      int sum = 0;
      m_zero = OwnCodeZeroSettings(sum);
      // With the band line on at code-zero manholes the continuity is -1, whatever sum was read;
      // otherwise sum decides.
      m_continuity = m_zero.line ? -1 : sum;
    }
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    m_previousLength = 0;
    m_sum = m_pending = 0;
    m_dimensionStart = row.startX;
    m_startLine = M();
    // The number carried from span to span must not reach from one row into the next.
    m_previousSubnum.clear();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    // These are the lines of a plain row; in the code-zero drawer CodeZeroSpanLines may change
    // them for this span.
    CProfileDrawPage::VLineSpanOut lines{false, M(), M(), IM(), IM()};
    int upperType = 0, lowerType = 0;
    uint8_t zeroBits = 0;
    if (m_codeZero &&
        !CodeZeroSpanLines(row, span, m_zero, m_continuity, m_previousSubnum, upperType, lowerType, lines, zeroBits))
      return false;
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    const double length = cale.getPipeLen();
    m_lastLength = length;
    if (!m_codeZero) {
      if (IM()) InterItemLine(row, span.x, 14);
      if (Vertical()) {
        // With dir > 0 a manhole shows the length of the span before it. Spans of 30 and 20 give 0
        // and 30 here, and EndRow writes the 20.
        if (!PointText(row, span.x, row.dir < 0 ? length : m_previousLength, M(), 14)) return false;
      } else if (!IntervalText(row, span.x, span.endX, length, M(), M(), 14)) {
        return false;
      }
      m_previousLength = length;
      ChangePointLines(row, span);
      return true;
    }
    if (span.first) m_startLine = lines.upperLine;
    if (lines.upperGap) InterItemLine(row, span.x, 14);
    if (Vertical()) {
      if ((zeroBits & 1) != 0 && upperType != 0) {
        // The text is skipped and the length waits. For spans of 30, 20 and 10 with dir > 0 and
        // the second manhole passed over, the texts are 0 at the start, 50 at the third manhole
        // and 10 at the row's end.
        m_pending = length;
      } else {
        if (!PointText(row, span.x, m_sum, lines.upperLine, 14)) return false;
        m_sum = 0, m_pending = length;
      }
    } else if ((zeroBits & 2) != 0 && lowerType != 0) {
      // The dimension stays open across the lower manhole. Spans of 30 and 20 joined there give
      // one text of 20 + 30 = 50, drawn from the start of the first.
      m_pending = length;
    } else {
      // The closing line is left out on purpose: the next dimension draws it as its start line,
      // and EndRow draws the last one.
      if (!IntervalText(row, m_dimensionStart, span.endX, length + m_sum, m_startLine, false, 14)) return false;
      m_dimensionStart = span.endX, m_pending = 0, m_sum = 0, m_startLine = lines.lowerLine;
    }
    ChangePointLines(row, span);
    // Runs after both layouts. A branch that wrote a text has reset m_sum first, so the sum holds
    // just the lengths still unwritten.
    m_sum += m_pending;
    // EndRow receives no line settings of its own and takes those of the last span's lower end
    // from here.
    m_lowerLines = lines;
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (!m_codeZero) {
      if (IM()) InterItemLine(row, span.endX, 14);
      // In the horizontal layout the last span's dimension already has its text and both lines, so
      // nothing is left to write.
      return !Vertical() || PointText(row, span.endX, m_lastLength, M(), 14);
    }
    if (m_lowerLines.lowerGap) InterItemLine(row, span.endX, 14);
    if (!Vertical()) {
      if (m_lowerLines.lowerLine) BandLine(row, span.endX, 14);
      return true;
    }
    return PointText(row, span.endX, row.dir < 0 ? m_pending : m_sum, m_lowerLines.lowerLine, 14);
  }

 private:
  const bool m_codeZero;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_continuity = 0;
  double m_previousLength = 0, m_lastLength = 0;
  // m_sum is the length gathered since the last text, m_pending the current span's share of it,
  // and m_dimensionStart the x where the open horizontal dimension began.
  double m_sum = 0, m_pending = 0, m_dimensionStart = 0;
  bool m_startLine = false;
  CProfileDrawPage::VLineSpanOut m_lowerLines;
  std::wstring m_previousSubnum;
};

// ---- route distance

// The layouts of the route-distance drawers: vertical texts at the route ends, or each route's
// length over its stretch of the row; each plain or with code-zero manholes treated by the band's
// code-zero settings.
enum class RouteLayout { ByDirection, Vertical, Horizontal };

// A route's length is known at its first span, but its text may belong at its far end. The length
// then waits in m_waiting until a manhole of type 0, or the row's end, closes the route.
class CRouteDistanceBeltRun : public CLengthBeltRun {
 public:
  CRouteDistanceBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset,
                        RouteLayout layout = RouteLayout::ByDirection, bool codeZero = false)
      : CLengthBeltRun(page, band, index, offset), m_layout(layout), m_codeZeroAsked(codeZero) {
    m_figKey = L"dfroutelenfig", m_figModeKey = L"dfroutelenmode";
  }

 protected:
  bool Prepare() override {
    // The vertical layout is only for bands with vertical data texts; the code-zero vertical
    // drawer hands the others to the plain horizontal one.
    m_horizontal = m_layout == RouteLayout::Horizontal || !Vertical();
    // A horizontal layout keeps the code-zero treatment even on a band with vertical texts. A
    // vertical layout on a band with horizontal texts loses it.
    m_codeZero = m_codeZeroAsked && (m_layout == RouteLayout::Horizontal || Vertical());
    if (m_codeZero) m_zero = CodeZeroSettings();
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    m_waiting = 0;
    m_intervalStart = row.startX;
    m_previousSubnum.clear();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    int upperType = 0, lowerType = 0;
    CProfileDrawPage::VLineSpanOut lines{false, M(), M(), IM(), IM()};
    if (m_codeZero) {
      // Vertical: a code-zero manhole keeps its type; horizontal: it is an intermediate one
      // unless the code-zero band line is on. At the row's ends it is a route end either way.
      uint8_t bits = 0;
      if (!CodeZeroSpanLines(row, span, m_zero, m_horizontal ? 0 : 1, m_previousSubnum, upperType, lowerType, lines,
                             bits))
        return false;
      m_lowerType = lowerType;
    } else {
      if (!UpperNodeType(span, upperType)) return false;
      // Kept for EndRow, which looks at the lower type in the vertical layout alone; the plain
      // horizontal one does not need the lookup.
      if (!m_horizontal && !CProfileDrawPage::GetMholeType(Store(), span.lowerNode, &m_lowerType)) return false;
    }
    m_lowerLines = lines;
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    double routeLength = 0;
    // This is the length of the whole route the span belongs to, not of the span, so it is used
    // just where a route begins.
    if (!RouteLength(cale, span.routeId, routeLength)) return false;
    if (lines.upperGap) InterItemLine(row, span.x, 14);
    const bool line = lines.upperLine;
    if (m_horizontal) {
      if (span.first) {
        m_intervalStart = span.x, m_waiting = routeLength, m_startLine = line;
      } else if (upperType == 0) {
        // Closes the route before this manhole. For routes of 50 and 20, the 50 is written at the
        // junction over the first stretch, and EndRow writes the 20 over the second.
        if (!IntervalText(row, m_intervalStart, span.x, m_waiting, m_codeZero ? m_startLine : M(), line, 14))
          return false;
        m_intervalStart = span.x, m_waiting = routeLength, m_startLine = line;
      }
    } else {
      bool written = true;
      // Lengths stand at the right end of their route. With dir < 0 that is the upper end, so the
      // route's own length is written at once: 50 and 20 give 50, 20, then 0 at the row's end.
      // With dir > 0 it is the lower end, giving 0, 50, 20.
      if (row.dir < 0) {
        if (upperType == 0) {
          if (!PointText(row, span.x, routeLength, line, 14)) return false;
        } else {
          written = false;
        }
      } else if (span.first) {
        if (!PointText(row, span.x, Zero(row), line, 14)) return false;
        m_waiting = routeLength;
      } else if (upperType == 0) {
        if (!PointText(row, span.x, m_waiting, line, 14)) return false;
        m_waiting = routeLength;
      } else {
        written = false;
      }
      // An intermediate manhole has no text; the code-zero drawer still closes the band there
      // when its band line is on.
      if (!written && m_codeZero && line) BandLine(row, span.x, 14);
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (m_lowerLines.lowerGap) InterItemLine(row, span.endX, 14);
    const bool line = m_lowerLines.lowerLine;
    if (m_horizontal)
      return IntervalText(row, m_intervalStart, span.endX, m_waiting, m_codeZero ? m_startLine : M(), line, 14);
    // A row that stops at a manhole inside a route gets no length there.
    if (m_lowerType != 0) return true;
    return row.dir < 0 ? PointText(row, span.endX, Zero(row), line, 14)
                       : PointText(row, span.endX, m_waiting, line, 14);
  }

 private:
  // The 0 of the row's left end: neither rounded nor corrected.
  std::wstring Zero(const BeltRow& row) const {
    // The digits still apply, so two digits give 0.00, between the band's usual prefix and suffix.
    return Settings().dbdftext1 + dw::FormatW(L"%.*f", row.digits, 0.0) + Settings().dbdatext1;
  }

  // This band's own code-zero defaults: no band line or gap line at code-zero manholes inside the
  // row, both at its ends. Read from the band unless the format keeps the choice to itself.
  CProfileDrawPage::VLineCodeZero CodeZeroSettings() const {
    const CDrawformdat* format = Page().GetFormat();
    const bool onBand = format->GetSubAttributeInt(L"settingcodezeromholebeltline", 1) != 0;
    // The cast gives both choices a common base type, so the reference binds to the band or the
    // format directly.
    const CPipeObject& from = onBand ? static_cast<const CPipeObject&>(Band()) : *format;
    CProfileDrawPage::VLineCodeZero zero;
    zero.line = from.GetSubAttributeInt(L"drawcodezeromholebeltline", 0) != 0;
    zero.edgeLine = from.GetSubAttributeInt(L"drawcodezeromholebeltedgeline", 1) != 0;
    zero.interitem = from.GetSubAttributeInt(L"drawcodezeromholebeltinteritemline", 0) != 0;
    zero.edgeInteritem = from.GetSubAttributeInt(L"drawcodezeromholebeltedgeinteritemline", 1) != 0;
    return zero;
  }

  const RouteLayout m_layout;
  const bool m_codeZeroAsked;
  bool m_horizontal = false, m_codeZero = false, m_startLine = false;
  CProfileDrawPage::VLineCodeZero m_zero;
  CProfileDrawPage::VLineSpanOut m_lowerLines;
  std::wstring m_previousSubnum;
  // m_waiting is the length of the route not yet written, m_intervalStart the x where its stretch
  // began.
  double m_waiting = 0, m_intervalStart = 0;
  int m_lowerType = 0;
};

}  // namespace

// Defined outside the unnamed namespace so that it can be called from other files. A band with
// horizontal data texts gets the plain horizontal layout instead.
bool DrawBeltRouteLen2(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  CRouteDistanceBeltRun drawer(page, band, index, offset, RouteLayout::Vertical, true);
  return drawer.Run();
}

bool DrawBeltRouteLenH2(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset) {
  CRouteDistanceBeltRun drawer(page, band, index, offset, RouteLayout::Horizontal, true);
  return drawer.Run();
}

namespace {

// The unnamed int is the band type that the registry's signature requires; the drawer does not
// need it.
int DrawBeltPipeLen(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CPipeLengthBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltPipeLen2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CPipeLengthBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

// Type 9 is entered in both tables: the first leads to the plain pipe length, the second to the
// code-zero one.
const CBeltRegistration kLengthRegistrations[] = {
    {BeltTable::First, 8, &RunBeltDrawer<CAddedDistanceBeltRun>},
    {BeltTable::First, 6, &RunBeltDrawer<CRouteDistanceBeltRun>},
    {BeltTable::First, 9, &DrawBeltPipeLen},
    {BeltTable::Second, 9, &DrawBeltPipeLen2},
};

}  // namespace
}  // namespace dw::drawing
