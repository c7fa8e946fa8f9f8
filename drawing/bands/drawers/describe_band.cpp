// The describe band of drawing mode 0 (type 1): one block per run of spans with the route number
// in its frame, the pipe section, the gradient and the run's length on this row. A run ends where
// the route number text, the section or (gradient kind 0) the rounded gradient changes, or at
// every span with describe mode 10 and above; a pressure main shown by the format's pressure
// text never ends a run for its gradient.
//
// The blocks' own geometry and their overlap guard belong to the page's DrawDescribe; the guard
// starts again on every page and on every right-to-left row.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/bands/drawers/describe_text.h"
#include "drawing/bands/drawers/slant_text.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

// What the describe drawers of both modes share: the format's gradient settings, the revisions
// of the gradient and the length, the frame pens with their subsidy variants, the length
// figures and the overlap guard of the blocks.
class CDescribeBaseRun : public CBeltRun {
 public:
  // The two key names passed to the base are the gradient's; the length's figures are read apart
  // from them, in BeginRow.
  CDescribeBaseRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfslfig", L"dfslmode") {
    // Types 87 to 92 are not in this list because Prepare looks them up itself, with a fallback.
    m_penTypes = {28, 14, 40, 5, 6, 10, 11, 12};
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    const CDrawformdat* format = Page().GetFormat();
    m_separator = LoadDrawingString(186);
    m_unit = SlantUnitFactor(format);
    m_pressFlag = format->GetSubAttributeInt(L"pressslantflg", 0);
    m_pressText = format->GetSubAttribute(L"pressslanttx");
    m_mode = BandInt(L"dbdflg8");
    // From 10 on the mode means one block per span, and the rest is the gradient kind: mode 2 and
    // mode 12 both give kind 2, but only 12 splits at every span.
    m_kind = m_mode < 10 ? m_mode : m_mode - 10;
    m_slopeRevision.Load(Band(), CRevision::GROUP1);
    m_lengthRevision.Load(Band(), CRevision::GROUP2);
    // The subsidy variants of the frame pens fall back silently to their base type's pen.
    for (int i = 0; i < 6; ++i) {
      // Two variants belong to each base type: 87 and 88 to 10, 89 and 90 to 11, 91 and 92 to 12.
      // When the lookup fails, number and type both come from the base, so that the pair stays
      // matched.
      const DrawPenType variant = static_cast<DrawPenType>(87 + i);
      const DrawPenType base = static_cast<DrawPenType>(10 + i / 2);
      int number = 0;
      m_variantType[i] = CProfileDrawPage::GetDrawPen(Page().GetPenList(), variant, &number, nullptr) ? variant : base;
      m_variantPen[i] = m_variantType[i] == variant ? number : Pen(base);
    }
    // No page is -1 by default: a first row without a record counts as page 0, so it too differs
    // and sets the guard.
    m_guardPage = -1;
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    const int page = row.record != nullptr ? row.record->GetSubAttributeInt(L"ploutpage", 0) : 0;
    // The guard starts on the side the row is drawn from: 0 along the flow, DBL_MAX against it. A
    // further forward row on the same page carries on with the value the blocks before it left.
    if (page != m_guardPage || row.dir < 0) m_guard = row.dir > 0 ? 0 : DBL_MAX;
    m_guardPage = page;
    // A row without figures keeps those of the row before it; until a row brings some, both are 0.
    if (row.drawfig != nullptr) {
      m_lengthDigits = row.drawfig->GetSubAttributeInt(L"dfroutelenfig", 0);
      m_lengthMode = row.drawfig->GetSubAttributeInt(L"dfroutelenmode", 0);
    }
    return true;
  }

  // The length rounded, revised and framed; false when the revision gives no finite number.
  bool LengthText(double length, std::wstring& text) const {
    return DescribeLengthText(Settings(), length, m_lengthDigits, m_lengthMode, m_lengthRevision, text);
  }

  double* Guard() { return &m_guard; }

  // What every run of a row shares in the run step of drawing mode 0.
  DescribeTextRun RunFrame(const BeltRow& row) const {
    // Fills in what does not depend on the run; the caller adds ends, values, attributes and
    // texts. The settings are only pointed to, so the result must not outlive this drawer.
    DescribeTextRun run;
    run.settings = &Settings();
    run.y = row.base;
    run.dir = row.dir;
    run.textPen = Pen(28), run.linePen = Pen(14);
    run.separator = m_separator;
    run.perSpan = m_mode >= 10;
    run.slopeDigits = row.digits, run.slopeMode = row.mode, run.kind = m_kind;
    run.slopeRevision = m_slopeRevision;
    run.unit = m_unit;
    run.pressFlag = m_pressFlag, run.pressText = m_pressText;
    run.lengthDigits = m_lengthDigits, run.lengthMode = m_lengthMode, run.lengthRevision = m_lengthRevision;
    // Each base type takes three slots, the plain pen and then its two variants: base 1 fills
    // slots 3, 4 and 5 with types 11, 89 and 90. DescribeFramePen computes its index from this
    // layout, so the two must change together.
    for (size_t base = 0; base < 3; ++base) {
      const DrawPenType type = static_cast<DrawPenType>(10 + base);
      run.framePens[base * 3] = {Pen(type), type};
      for (size_t v = 0; v < 2; ++v)
        run.framePens[base * 3 + 1 + v] = {m_variantPen[base * 2 + v], m_variantType[base * 2 + v]};
    }
    return run;
  }

  // A run's block; the frame pen by the route's attribute, from mode 10 on by its subsidy too.
  bool DrawBlock(const BeltRow& row, double start, double end, const std::wstring& number, int routeType,
                 const std::wstring& section, const std::wstring& slope, const std::wstring& length, int attribute,
                 int subsidy, bool startLine, bool endLine) {
    // The texts arrive finished here, unlike in DrawBeltDescribeText; the run is built only to
    // choose the frame pen. Its attribute and subsidy must be set before that choice, and it must
    // stay alive while the returned reference into it is used.
    DescribeTextRun run = RunFrame(row);
    run.attribute = attribute, run.subsidy = subsidy;
    const DescribeTextRun::FramePen& frame = DescribeFramePen(run);
    return Page().DrawDescribe(&Settings(), start, end, row.base, number, routeType, section, slope, length, Pen(28),
                               28, startLine, endLine, Pen(14), 14, frame.number, frame.type, &m_guard);
  }

  std::wstring m_separator, m_pressText;
  double m_unit = 1;
  int m_pressFlag = 0;
  // m_mode is "dbdflg8" as stored, m_kind the same value less 10 from 10 on.
  int m_mode = 0, m_kind = 0;
  CRevision m_slopeRevision, m_lengthRevision;

 private:
  // Entry i belongs to pen type 87 + i and holds the type and number really drawn with, which may
  // be the base type's.
  DrawPenType m_variantType[6] = {};
  int m_variantPen[6] = {};
  int m_lengthDigits = 0, m_lengthMode = 0;
  int m_guardPage = -1;
  double m_guard = 0;
};

// Keeps one open run in m_run and draws it late: only when a span arrives that cannot join it, or
// when the row ends. A block drawn during DrawSpan is therefore the one before the current span.
class CDescribeBeltRun : public CDescribeBaseRun {
 public:
  using CDescribeBaseRun::CDescribeBaseRun;

 protected:
  bool Prepare() override {
    // The choice also moves the run ends, since Closes compares the number text picked here.
    m_bySubnum = BandInt(L"dbdflg1") == 2;
    return CDescribeBaseRun::Prepare();
  }

  bool BeginRow(BeltRow& row) override {
    // A negative width means that there is no previous number, so the last number of one row does
    // not affect the first of the next.
    m_numberWidth = -1;
    return CDescribeBaseRun::BeginRow(row);
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const CRoute* route = std::as_const(*Store()).GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return false;
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    // The change list is state of the page: without clearing it, ground changes of the span before
    // could be taken for this one's.
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    DescribeRun here;
    // The statistics cover the whole route, even where the run is only a part of it.
    double routeLength = 0;
    RouteValues whole;
    if (!RouteLength(cale, span.routeId, routeLength) || !RouteGradients(cale, span.routeId, whole)) return false;
    here.minimum = whole.minimum, here.maximum = whole.maximum, here.average = whole.average;
    here.start = span.x;
    here.number = route->GetSubAttribute(m_bySubnum ? L"subnum" : L"routenum");
    here.routeType = route->GetSubAttributeInt(L"rttype", 0);
    here.attribute = route->GetSubAttributeInt(L"rtattrib", 0);
    here.subsidy = span.record->GetSubAttributeInt(L"spattrib", 0);
    here.section = span.record->GetSubAttribute(L"spsecrecname");
    here.slope = span.record->GetSubAttributeDouble(L"spslant", 0);
    here.pressure = cale.GetSecAttib() == 1;

    if (IM()) InterItemLine(row, span.x, 14);
    if (span.first) {
      m_run = here;
      if (IG() && Page().is_zerogl()) InterItemLine(row, span.x, 40);
    } else if (Closes(row, here)) {
      // The old run ends where this span starts. It must be drawn before m_run is replaced,
      // because DrawRun reads its values from there.
      if (!DrawRun(row, span.x)) return false;
      m_run = here;
    }
    ChangePointLines(row, span);
    // Added after the possible change of run, so the span counts towards the run it belongs to:
    // spans of 20 and 30 followed by one that closes the run print 50, and the new run starts from
    // 0.
    m_run.length += span.length;
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawRun(row, span.endX);
  }

 private:
  // All values but the length are those of the run's first span; later spans that join only add
  // their length.
  struct DescribeRun {
    double start = 0, length = 0;
    std::wstring number, section;
    int routeType = 0, attribute = 0, subsidy = 0;
    double slope = 0, minimum = 0, maximum = 0, average = 0;
    bool pressure = false;
  };

  // With the flag at another value, a pressure main is treated like any other section.
  bool PressureText(const DescribeRun& run) const { return run.pressure && m_pressFlag == 1; }

  bool Closes(const BeltRow& row, const DescribeRun& here) const {
    // Route ids are not compared: neighbouring routes with the same number text and section can
    // share a run, which then keeps the statistics of the route it began in.
    if (m_mode >= 10 || here.number != m_run.number || here.section != m_run.section) return true;
    // Kinds other than 0 do not split on the span's own gradient. For the pressure text it is the
    // open run that counts, not the span that arrives.
    if (m_kind != 0 || PressureText(m_run)) return false;
    // Gradients that print alike stay one run.
    return CProfileDrawPage::FRoundCol(m_run.slope, row.digits, row.mode) !=
           CProfileDrawPage::FRoundCol(here.slope, row.digits, row.mode);
  }

  bool DrawRun(BeltRow& row, double end) {
    DescribeTextRun run = RunFrame(row);
    run.start = m_run.start, run.end = end;
    run.startLine = run.endLine = M();
    run.slope = m_run.slope, run.minimum = m_run.minimum, run.maximum = m_run.maximum, run.average = m_run.average;
    // DescribeSlopeText tests for section attribute 1, so the flag is turned back into that
    // number.
    run.sectionAttribute = m_run.pressure ? 1 : 0;
    run.length = m_run.length;
    run.attribute = m_run.attribute, run.subsidy = m_run.subsidy, run.routeType = m_run.routeType;
    run.number = m_run.number, run.section = m_run.section;
    std::wstring length;
    // The centre and width of the number are updated by this call and so link the runs of one row.
    return DrawBeltDescribeText(Page(), run, m_numberCentre, m_numberWidth, Guard(), length);
  }

  bool m_bySubnum = false;
  DescribeRun m_run;
  double m_numberCentre = 0, m_numberWidth = -1;
};

// The describe band of drawing mode 1: each of its four texts switched on or off by the band,
// code-zero manholes by the code-zero settings, the hydraulic gradient, gradient statistics over
// the spans of a run and the route's whole length.
class CDescribe2BeltRun : public CDescribeBaseRun {
 public:
  using CDescribeBaseRun::CDescribeBaseRun;

 protected:
  bool Prepare() override {
    // The base must go first: m_mode and m_kind are used below.
    if (!CDescribeBaseRun::Prepare()) return false;
    // Kept as a number, not a flag: 0 hides the route number, 2 takes "subnum", other values
    // "routenum".
    m_numberShown = BandInt(L"dbdflg1");
    m_sectionShown = BandInt(L"dbdflg2") != 0;
    m_slopeShown = BandInt(L"dbdflg3") != 0;
    m_lengthShown = BandInt(L"dbdflg4") != 0;
    m_nothing = m_numberShown == 0 && !m_sectionShown && !m_slopeShown && !m_lengthShown;
    int sum = 0;
    m_zero = OwnCodeZeroSettings(sum);
    const bool ownSlope = m_slopeShown && (m_kind == 0 || m_kind == 4);
    // -1 where runs do not depend on the number alone: one block per span, no text at all, or a
    // gradient of the span's own. Otherwise the number setting, with 1 in place of 0: kind 2 with
    // the number at 2 gives 2, kind 0 with the gradient shown gives -1.
    m_continuity = (m_mode >= 10 || m_nothing || ownSlope) ? -1 : (m_numberShown == 0 ? 1 : m_numberShown);
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    m_spans.clear();
    return CDescribeBaseRun::BeginRow(row);
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const CObjectManager& store = *Store();
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    DescribeRun here;
    here.start = span.x;
    here.routeId = span.routeId;
    here.section = span.record->GetSubAttribute(L"spsecrecname");
    here.subsidy = span.record->GetSubAttributeInt(L"spattrib", 0);
    bool pressure = false;
    if (m_slopeShown) {
      std::wstring text;
      double value = 0;
      bool subUsed = false, ok = true;
      // The result tells whether the pressure text applies; failure comes back separately through
      // ok. The pressure text is used without the band's prefix and suffix.
      pressure = GetSlantMode04Text(cale, *span.record, m_slopeRevision, row.digits, row.mode, 0, m_kind, m_pressFlag,
                                    m_pressText, subUsed, text, value, &ok);
      if (!ok) return false;
      here.slope = pressure ? m_pressText : Settings().dbdftext2 + text + Settings().dbdatext2;
    }
    const CRoute* route = store.GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return false;
    here.number = route->GetSubAttribute(m_numberShown == 2 ? L"subnum" : L"routenum");
    here.subnum = route->GetSubAttribute(L"subnum");
    here.routeType = route->GetSubAttributeInt(L"rttype", 0);
    here.attribute = route->GetSubAttributeInt(L"rtattrib", 0);
    int upperType = 0, lowerType = 0;
    if (store.GetNodeObjectOriginal(span.upperNode) == nullptr || store.GetNodeObjectOriginal(span.lowerNode) == nullptr ||
        !CProfileDrawPage::GetMholeType(&store, span.upperNode, &upperType) ||
        !CProfileDrawPage::GetMholeType(&store, span.lowerNode, &lowerType))
      return false;
    CProfileDrawPage::VLineSpanOut lines{false, M(), M(), IM(), IM()};
    // On a row's first span m_run still holds the row before, so the span's own "subnum" is passed
    // as the previous one and no change of route shows there.
    const uint8_t zeroBits =
        Page().GetVLineDrawSetting(span.id, row.firstSpan, row.lastSpan, span.upperNode, upperType, span.lowerNode,
                                   lowerType, span.first ? here.subnum : m_run.subnum, here.subnum, M(), IM(), m_zero,
                                   m_continuity, lines);
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;
    if (m_lengthShown || m_mode >= 10) {
      double length = span.length;
      // Below mode 10 the block gives the whole route's length, from 10 on the span's: a route
      // with spans of 20 and 30 gives 50 in mode 0, but 20 and 30 in mode 10.
      if (m_mode < 10 && !RouteLength(cale, span.routeId, length)) return false;
      if (!LengthText(length, here.length)) return false;
    }
    if (m_mode >= 10 && m_slopeShown && !pressure && m_kind >= 1 && m_kind <= 3) {
      // With one block per span, a route statistic is written only on spans whose upper manhole
      // has type 0; the others get an empty gradient. In mode 12 the route's average so appears
      // once per such manhole instead of on every span.
      here.slope.clear();
      if (upperType == 0) {
        RouteValues whole;
        double value = 0;
        if (!RouteGradients(cale, span.routeId, whole)) return false;
        std::wstring text;
        if (!GetRoundSlant(m_kind, m_slopeRevision, row.digits, row.mode, m_unit, 0, whole.minimum, whole.maximum,
                           whole.average, 0, m_separator, value, text))
          return false;
        here.slope = Settings().dbdftext2 + text + Settings().dbdatext2;
      }
    }
    here.pressure = pressure;

    if (span.first) {
      if (lines.upperGap) InterItemLine(row, span.x, 14);
      if (m_nothing && lines.upperLine) BandLine(row, span.x, 14);
      here.startLine = lines.upperLine;
      m_run = here;
      if (IG() && Page().is_zerogl()) InterItemLine(row, span.x, 40);
    } else {
      // Without any text there are no blocks, so no run ever closes and only the lines are drawn.
      const bool closes = !m_nothing && (m_mode >= 10 || Closes(here, upperType));
      bool gap = lines.upperGap;
      // With these settings the gap line follows the runs: it is drawn exactly where one closes,
      // whatever upperGap says.
      if ((zeroBits & 1) != 0 && !m_nothing && !m_zero.interitem && m_zero.edgeInteritem) gap = closes;
      if (gap) InterItemLine(row, span.x, 14);
      if (closes) {
        // The closing run draws no line at its end, because the new run has its start line at the
        // same place.
        if (!DrawRun(row, span.x, false)) return false;
        here.startLine = lines.upperLine;
        m_run = here;
        // Cleared only after DrawRun, which takes the gradient statistics from these spans.
        m_spans.clear();
      } else if (m_nothing && lines.upperLine) {
        BandLine(row, span.x, 14);
      }
    }
    m_spans.push_back(span.id);
    ChangePointLines(row, span);
    // EndRow has no line settings of its own and uses the lower ones of the row's last span.
    m_endLines = lines;
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (m_endLines.lowerGap) InterItemLine(row, span.endX, 14);
    if (m_nothing) {
      if (m_endLines.lowerLine) BandLine(row, span.endX, 14);
      return true;
    }
    return DrawRun(row, span.endX, m_endLines.lowerLine);
  }

 private:
  // The texts are finished when the run opens, except the gradient of kinds 1 to 3 below mode 10,
  // which DrawRun replaces once all spans of the run are known.
  struct DescribeRun {
    double start = 0;
    int32_t routeId = 0;
    std::wstring number, subnum, section, slope, length;
    int routeType = 0, attribute = 0, subsidy = 0;
    bool pressure = false, startLine = false;
  };

  // Only texts that are switched on can end a run; upperType is that of the manhole between the
  // run and the new span.
  bool Closes(const DescribeRun& here, int upperType) const {
    const bool otherRoute = here.routeId != m_run.routeId;
    if (m_numberShown != 0 && here.number != m_run.number) return true;
    if (m_slopeShown) {
      if (here.pressure) {
        if (here.slope != m_run.slope || otherRoute) return true;
      } else if (m_kind == 0 || m_kind == 4) {
        // The finished texts are compared, so gradients that differ only beyond the printed
        // figures stay together.
        if (here.slope != m_run.slope) return true;
      } else if (m_kind >= 1 && m_kind <= 3 && upperType == 0) {
        // Statistics start afresh at each manhole of type 0, even inside the same route.
        return true;
      }
    }
    if (m_sectionShown && (here.section != m_run.section || otherRoute)) return true;
    return m_lengthShown && otherRoute;
  }

  bool DrawRun(BeltRow& row, double end, bool endLine) {
    if (m_slopeShown && m_mode < 10 && m_kind >= 1 && m_kind <= 3 && !m_run.pressure) {
      // The statistics of the run's own spans on this row.
      double minimum = 0, maximum = 0, average = 0, value = 0;
      // Kind 2 needs the average, kinds 1 and 3 the extremes; what is not asked for stays 0. For
      // gradients 2, 3 and 5, kind 3 passes on 2 and 5.
      if (m_kind == 2 ? !GetAveGradient(Store(), m_spans, average, false, 0)
                      : !GetMinMaxGradient(Store(), m_spans, minimum, maximum, false))
        return false;
      std::wstring text;
      if (!GetRoundSlant(m_kind, m_slopeRevision, row.digits, row.mode, m_unit, 0, minimum, maximum, average, 0,
                         m_separator, value, text))
        return false;
      m_run.slope = Settings().dbdftext2 + text + Settings().dbdatext2;
    }
    return DrawBlock(row, m_run.start, end, m_run.number, m_run.routeType, m_run.section, m_run.slope, m_run.length,
                     m_run.attribute, m_run.subsidy, m_run.startLine, endLine);
  }

  int m_numberShown = 0;
  bool m_sectionShown = false, m_slopeShown = false, m_lengthShown = false, m_nothing = true;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_continuity = 0;
  DescribeRun m_run;
  // Ids of the open run's spans on this row, in drawing order.
  std::vector<int32_t> m_spans;
  CProfileDrawPage::VLineSpanOut m_endLines;
};

// Both drawers serve band type 1; the table decides which one runs, First for drawing mode 0 and
// Second for mode 1.
const CBeltRegistration kDescribeRegistrations[] = {
    {BeltTable::First, 1, &RunBeltDrawer<CDescribeBeltRun>},
    {BeltTable::Second, 1, &RunBeltDrawer<CDescribe2BeltRun>},
};

}  // namespace
}  // namespace dw::drawing
