// The manhole-distance band (type 7): the distance between successive points of a row, the
// points being the manholes that end a stretch and, on request, the ground-level change points
// and interval-text boundaries between them. Horizontal texts stand centred over their stretch;
// vertical ones at one end of it ("dbdflg3" picks the right-hand end), with a 0 at the other end
// of the row.
//
// Drawing mode 0 lets a manhole without a code inside a route run the stretch on unless
// "dbdflg2" is 1; drawing mode 1 decides it by the code-zero settings.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {
namespace {

// A stretch may cover several spans, so its start is kept in m_previous from one DrawSpan to the
// next and moves on only when a point or manhole closes the stretch. The plain and the code-zero
// variants share the settings and the point walk but draw through separate methods.
class CManholeDistanceBeltRun : public CBeltRun {
 public:
  CManholeDistanceBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool codeZero)
      : CBeltRun(page, band, index, offset, L"dfspanlenfig", L"dfspanlenmode"), m_codeZero(codeZero) {
    m_changeValues = true;
  }

 protected:
  bool Prepare() override {
    m_vertical = Settings().dbddtdir != 0;
    m_atChanges = BandInt(L"dbdgcin") != 0;
    m_atSegments = BandInt(L"dbdkdin") != 0;
    m_loneSpans = BandInt(L"dbdflg1") != 0;
    m_everyManhole = BandInt(L"dbdflg2") == 1;
    m_right = BandInt(L"dbdflg3") != 0;
    m_groups = Settings().KdGroupNumbers;
    // Only the code-zero variant reads these settings. With the line setting on, -1 goes to
    // CodeZeroSpanLines in place of the sum.
    if (m_codeZero) {
      int sum = 0;
      m_zero = OwnCodeZeroSettings(sum);
      m_continuity = m_zero.line ? -1 : sum;
    }
    return true;
  }

  // Clears what the previous row left behind, as stretches never run across rows. For the text
  // end, "dbdflg3" 1 gives m_atEnd true in a row drawn to the right and false in one drawn to the
  // left, where the right-hand end is the start of the stretch.
  bool BeginRow(BeltRow& row) override {
    // F: the texts stand at the downstream end of their stretch on paper's right-hand side.
    m_atEnd = row.dir > 0 ? m_right : !m_right;
    m_previous = row.startX;
    m_previousSubnum.clear();
    m_routes.clear();
    m_startLine = false;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    int upperType = 0, lowerType = 0;
    std::wstring code;
    uint8_t zeroBits = 0;
    CProfileDrawPage::VLineSpanOut lines{false, M(), M(), IM(), IM()};
    if (m_codeZero) {
      if (!CodeZeroSpanLines(row, span, m_zero, m_continuity, m_previousSubnum, upperType, lowerType, lines,
                             zeroBits))
        return false;
      // Collects the routes touched by the stretch in progress; CodeZeroSpan uses the set to
      // recognise a stretch made of a single one-span route and empties it when the stretch ends.
      m_routes.insert(span.routeId);
    } else {
      const CNode* lower = std::as_const(*Store()).GetNodeObjectOriginal(span.lowerNode);
      if (lower == nullptr || !UpperNodeType(span, upperType) ||
          !CProfileDrawPage::GetMholeType(Store(), span.lowerNode, &lowerType))
        return false;
      code = lower->GetSubAttribute(L"manholecode");
    }
    // The point list belongs to one span, so it must be loaded before either variant walks it.
    if (!LoadPoints(span)) return false;
    return m_codeZero ? CodeZeroSpan(row, span, lowerType, lines, zeroBits)
                      : PlainSpan(row, span, upperType, lowerType, code);
  }

  bool Finish() override {
    if (m_atSegments) Page().free_glchangeplus();
    return true;
  }

 private:
  bool Points() const { return m_atChanges || m_atSegments; }

  // The list is cleared first so that no point of the previous span is met again. Segment
  // positions are added after the change points have been fetched; when neither is asked for, only
  // what the separating lines need is loaded.
  bool LoadPoints(const BeltSpan& span) {
    CProfileDrawPage& page = Page();
    page.clear_glchangelist();
    if (!Points()) return ChangePointsForLines(span);
    if (!page.get_glchangelist(span.routeId, span.id)) return false;
    return !m_atSegments || page.add_kukandata(span.id, m_groups);
  }

  // The counted points inside the span, in order: each x on the paper.
  std::vector<double> PointXs(const BeltRow& row, const BeltSpan& span) {
    std::vector<double> xs;
    CProfileDrawPage& page = Page();
    if (!page.is_glchpoint() && !page.is_kukanpoint()) return xs;
    const int planned = Pen(5), existing = Pen(6);
    double distance = 0, elevation = 0;
    int32_t id = 0;
    int kind = 0;
    for (;;) {
      const bool more = BandInt(L"dbdkdin") == 1
                            ? page.get_nextglchangeplus(0, 1, false, &distance, &elevation, &id, &kind)
                            : page.get_nextglchange(0, false, &distance, &elevation, &id, &kind);
      if (!more) break;
      // Kind 0 counts only with pen 5 set, kind 1 only with pen 6, and kind 2 with either of them.
      // Other kinds pass whatever the pens are.
      if ((kind == 0 && planned == 0) || (kind == 1 && existing == 0) || (kind == 2 && planned == 0 && existing == 0))
        continue;
      // Vertical texts stand at a point, so one on the span's end would meet the manhole's own
      // text. Horizontal bands keep such points, and the length test in the callers drops the
      // empty stretch.
      if (m_vertical && (std::fabs(distance) < kBeltRunZero || std::fabs(distance - span.length) < kBeltRunZero))
        continue;
      // A distance of 25 at scale 500 lies 25 * 1000 / 500 = 50 from span.x, to the left when
      // row.dir is -1.
      xs.push_back(span.x + distance * 1000 / Scale() * row.dir);
    }
    return xs;
  }

  // Reverses the conversion in PointXs: 50 on the paper at scale 500 is 25 again. Lengths are
  // measured between paper positions, so a stretch over several spans needs no running sum, and
  // the direction of the row does not matter.
  double Metres(double a, double b) const { return std::fabs(b - a) / 1000 * Scale(); }

  // One text of the plain drawer: vertical at one end of the stretch, horizontal over it.
  bool PlainText(BeltRow& row, double from, double to, double value, bool line, DrawPenType type) {
    const std::optional<std::wstring> text = ValueText(row, value);
    if (!text) return false;
    if (!m_vertical) return MidLine(row, from, to, *text, line, type);
    const double x = m_atEnd ? to : from;
    const double width = TextWidth(*text);
    // Placed must get the same centre and width that were drawn, and is called only once the
    // drawing has succeeded.
    const double centre = Place(row, x, width);
    if (!Page().DrawMholeOne(&Settings(), x, row.base, centre, *text, Pen(28), 28, line ? 1 : 0, Pen(type), type))
      return false;
    Placed(row, centre, width);
    return true;
  }

  bool MidLine(BeltRow& row, double from, double to, const std::wstring& text, bool line, DrawPenType type) {
    const double width = TextWidth(text);
    const double centre = Place(row, (from + to) / 2, width);
    if (!Page().DrawMholeMidOne(&Settings(), from, to, row.base, centre, text, Pen(28), 28, line, line, Pen(type),
                                type))
      return false;
    Placed(row, centre, width);
    return true;
  }

  bool PlainSpan(BeltRow& row, const BeltSpan& span, int upperType, int lowerType, const std::wstring& code) {
    if (IM()) InterItemLine(row, span.x, 14);
    // No stretch ends at the first point of the row, so when texts stand at the end of their
    // stretch this point gets the 0.
    if (m_vertical && span.first && m_atEnd && !PlainText(row, span.x, span.x, 0, M(), 14)) return false;
    if (!m_vertical && span.first) m_previous = span.x;
    if (!m_vertical && !m_loneSpans && upperType == 0 && lowerType == 0) {
      // A span alone between route ends or junctions shows only its lines.
      if (M()) BandLine(row, span.x, 14);
      if (span.last) {
        if (IM()) InterItemLine(row, span.endX, 14);
        if (M()) BandLine(row, span.endX, 14);
      }
      m_previous = span.endX;
      return true;
    }
    // The lines between items are drawn even when point values are not wanted; in that case
    // m_previous stays put and the stretch is not split.
    for (double x : PointXs(row, span)) {
      if (IG()) InterItemLine(row, x, 40);
      if (!Points()) continue;
      if (Metres(m_previous, x) >= kBeltRunZero && !PlainText(row, m_previous, x, Metres(m_previous, x), G(), 40))
        return false;
      m_previous = x;
    }
    // A manhole that runs on leaves m_previous alone. Spans of 30 and 20 with such a manhole
    // between them give nothing at the first end and a single 50 at the second. The last span of a
    // row always closes its stretch.
    const bool runsOn = code.empty() && lowerType == 1 && !span.last && !m_everyManhole;
    if (!runsOn) {
      if (Metres(m_previous, span.endX) >= kBeltRunZero &&
          !PlainText(row, m_previous, span.endX, Metres(m_previous, span.endX), M(), 14))
        return false;
      m_previous = span.endX;
    }
    if (span.last) {
      if (IM()) InterItemLine(row, span.endX, 14);
      // The mirror case of the 0 at the row's start: texts stand at the start of their stretch, so
      // the final point would otherwise have none.
      if (m_vertical && !m_atEnd && !PlainText(row, span.endX, span.endX, 0, M(), 14)) return false;
      if (!m_vertical && M()) BandLine(row, span.endX, 14);
    }
    return true;
  }

  // A text through the drawer support: its cell starts at the previous point.
  bool SupportText(BeltRow& row, double x, double value, DrawPenType type, bool startLine, bool endLine) {
    const CBeltDat& s = Settings();
    // The raw value goes in together with the figures, revision settings, prefix and suffix,
    // whereas the plain variant has ValueText make the text beforehand.
    return Page().DrawBeltMholeLenText(value, row.digits, row.mode, Revises(), RevisionAmount(), RevisionOperation(),
                                       RevisionMode(), s.dbdftext1, s.dbdatext1, row.dir < 0 ? 1 : 0,
                                       m_vertical ? 1 : 0, m_atEnd, x, row.base, 28, type, startLine, endLine, s,
                                       m_previous, row.previousCentre, row.previousWidth);
  }

  bool CodeZeroSpan(BeltRow& row, const BeltSpan& span, int lowerType, const CProfileDrawPage::VLineSpanOut& lines,
                    uint8_t zeroBits) {
    const bool lowerIsCodeZero = (zeroBits & 2) != 0;
    if (lines.upperGap) InterItemLine(row, span.x, 14);
    if (span.first) {
      m_previous = span.x;
      if (m_vertical && m_atEnd) {
        if (!SupportText(row, span.x, 0, 14, lines.upperLine, lines.upperLine)) return false;
      } else if (m_vertical && !lines.lowerBoundary && lines.upperLine) {
        CProfileDrawPage::EntArray made;
        CProfileDrawPage::DrawBeltVLine({span.x, row.base}, Settings().dbddathi, 14, true, made);
        Page().AppendDrawEnt(made);
      }
      // Kept until the stretch ends, perhaps spans later, because the closing text needs to know
      // whether a line stands at its start.
      m_startLine = lines.upperLine;
    }
    // Only a lower node that is code zero and not of type 0 carries the stretch on into the next
    // span.
    const bool endsStretch = lowerType == 0 || !lowerIsCodeZero;
    // The set must hold one route and that route one span; a stretch that has come through a
    // code-zero manhole from another route has two entries and gets its text.
    if (!m_vertical && !m_loneSpans && endsStretch && m_routes.size() == 1 &&
        Store()->GetSpanNumInRoute(*m_routes.begin()) == 1) {
      // A route of one span shows only its lines.
      if (lines.upperLine) BandLine(row, span.x, 14);
      if (span.last) {
        if (lines.lowerGap) InterItemLine(row, span.endX, 14);
        if (lines.lowerLine) BandLine(row, span.endX, 14);
        return true;
      }
      m_routes.clear();
      m_previous = span.endX;
      return true;
    }
    for (double x : PointXs(row, span)) {
      if (IG()) InterItemLine(row, x, 40);
      if (!Points()) continue;
      if (Metres(m_previous, x) < kBeltRunZero) continue;
      if (!SupportText(row, x, Metres(m_previous, x), 40, G(), G())) return false;
    }
    if (endsStretch) {
      if (Metres(m_previous, span.endX) >= kBeltRunZero &&
          !SupportText(row, span.endX, Metres(m_previous, span.endX), 14, m_startLine, lines.lowerLine))
        return false;
      m_previous = span.endX;
      // The line at this manhole is also the start line of the next stretch.
      m_startLine = lines.lowerLine;
      m_routes.clear();
    }
    if (span.last) {
      if (lines.lowerGap) InterItemLine(row, span.endX, 14);
      if (!m_vertical && lines.lowerLine) BandLine(row, span.endX, 14);
      if (m_vertical && !m_atEnd) {
        // SupportText takes the start of its cell from m_previous, so for the closing 0 the start
        // is moved onto the end point. It is put back before the result is tested, so a failure
        // leaves it restored too.
        const double start = m_previous;
        m_previous = span.endX;
        const bool drawn = SupportText(row, span.endX, 0, 14, lines.lowerLine, lines.lowerLine);
        m_previous = start;
        if (!drawn) return false;
      }
    }
    return true;
  }

  const bool m_codeZero;
  bool m_vertical = false, m_atChanges = false, m_atSegments = false, m_loneSpans = false, m_everyManhole = false;
  bool m_right = false, m_atEnd = false;
  std::vector<std::wstring> m_groups;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_continuity = 0;
  // Paper x of the last point that closed a stretch, not a distance along the route.
  double m_previous = 0;
  // Carried from span to span for CodeZeroSpanLines, and emptied at each new row.
  std::wstring m_previousSubnum;
  std::set<int32_t> m_routes;
  bool m_startLine = false;
};

int DrawBeltMholeLen(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CManholeDistanceBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltMholeLen2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CManholeDistanceBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

// Type 7 stands in both tables; the table in use decides whether the plain or the code-zero
// variant runs.
const CBeltRegistration kManholeDistanceRegistrations[] = {
    {BeltTable::First, 7, &DrawBeltMholeLen},
    {BeltTable::Second, 7, &DrawBeltMholeLen2},
};

}  // namespace
}  // namespace dw::drawing
