// The slope-line band (type 42): for every run of spans that belong together (one route number,
// one section and, by the per-span gradient, one rounded gradient) a line falls across the band
// from the run's upstream node to its downstream node, with the gradient above its middle, the
// drop and the length below it, and the invert levels standing at its ends.
//
// The second drawer takes the band's own figures where the band asks for them, follows the
// code-zero manhole rules and, when no text is shown, draws the lines at the manholes inside a
// run.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "base/text/format.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/bands/drawers/slant_text.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

// The texts of one run.
struct SlopeLineTexts {
  std::wstring gradient, drop, length, upper, lower;
};

// What the band shows: the three texts and the invert mode.
struct SlopeLineShow {
  bool gradient = false, drop = false, length = false;
  int invert = 0;
};

// One text's digits, rounding mode and revision.
struct Figure {
  int digits = 0, mode = 0;
  CRevision revision;
  // Rounded and revised; nothing when the revision gives no finite number.
  std::optional<double> Value(double v) const {
    const double r = ReviseValue(CProfileDrawPage::FRoundCol(v, digits, mode), revision, digits);
    if (!std::isfinite(r)) return std::nullopt;
    return r;
  }
  std::optional<std::wstring> Text(double v) const {
    const std::optional<double> r = Value(v);
    if (!r) return std::nullopt;
    return dw::FormatW(L"%.*f", digits, *r);
  }
};

struct SlopeRun {
  double start = 0;
  std::wstring route, section;
  double gradient = 0, minimum = 0, maximum = 0, average = 0;
  double upper = 0, lower = 0, length = 0;
  bool startLine = false, startGap = false;
};

class CSlopeLineBeltRun : public CBeltRun {
 public:
  CSlopeLineBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool second)
      : CBeltRun(page, band, index, offset, L"dfslfig", L"dfslmode"), m_second(second) {
    // The four revision groups of the band take the place of its single revision.
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    m_separator = LoadDrawingString(186);
    m_show.gradient = BandInt(L"dbdflg1") == 1;
    m_show.drop = BandInt(L"dbdflg2") == 1;
    m_show.length = BandInt(L"dbdflg3") == 1;
    m_show.invert = BandInt(L"dbdflg4");
    m_mode = BandInt(L"dbdflg5");
    m_unit = SlantUnitFactor(Page().GetFormat());
    for (int g = 0; g < 4; ++g) m_figures[g].revision.Load(Band(), static_cast<CRevision::GROUP>(g + 1));
    m_bandFigures = m_second && BandInt(L"dbddtfigflg") != 0;
    if (m_second) {
      m_zero = OwnCodeZeroSettings(m_sum);
      if (m_zero.line || (m_show.gradient && (m_mode == 0 || m_mode == 4))) m_sum = -1;
      m_innerLines = !m_show.gradient && !m_show.drop && !m_show.length && m_show.invert == 0;
    }
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    m_run = SlopeRun{};
    static const wchar_t* const kKeys[4][2] = {{L"dfslfig", L"dfslmode"}, {L"dfphfig", L"dfphmode"},
                                               {L"dfphfig", L"dfphmode"}, {L"dfroutelenfig", L"dfroutelenmode"}};
    for (int g = 0; g < 4; ++g) {
      if (m_bandFigures) {
        m_figures[g].digits = BandInt(dw::FormatW(L"dbddtfig%d", g + 1).c_str());
        m_figures[g].mode = BandInt(dw::FormatW(L"dbddtfigmode%d", g + 1).c_str());
      } else {
        m_figures[g].digits = row.drawfig->GetSubAttributeInt(kKeys[g][0], 0);
        m_figures[g].mode = row.drawfig->GetSubAttributeInt(kKeys[g][1], 0);
      }
    }
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const CObjectManager& store = *Store();
    const CSpan& record = *span.record;
    const CRoute* route = store.GetRouteObjectOriginal(span.routeId);
    if (route == nullptr) return false;
    SlopeRun now;
    now.start = span.x;
    now.route = route->GetSubAttribute(L"routenum");
    now.section = record.GetSubAttribute(L"spsecrecname");
    now.gradient = record.GetSubAttributeDouble(L"spslant", 0);
    now.upper = record.GetSubAttributeDouble(L"uppercentinv", 0);
    now.lower = record.GetSubAttributeDouble(L"lowercentinv", 0);
    now.length = span.length;
    now.startLine = M(), now.startGap = IM();
    bool compareRoute = true, codeZero = false;
    CProfileDrawPage::VLineSpanOut out{false, M(), M(), IM(), IM()};
    if (m_second) {
      int upperType = 0, lowerType = 0;
      if (store.GetNodeObjectOriginal(span.upperNode) == nullptr || store.GetNodeObjectOriginal(span.lowerNode) == nullptr ||
          !UpperNodeType(span, upperType) || !CProfileDrawPage::GetMholeType(&store, span.lowerNode, &lowerType))
        return false;
      const std::wstring subnum = route->GetSubAttribute(L"subnum");
      codeZero = (Page().GetVLineDrawSetting(span.id, row.firstSpan, row.lastSpan, span.upperNode, upperType,
                                             span.lowerNode, lowerType, m_run.route, subnum, M(), IM(), m_zero, m_sum,
                                             out) &
                  1) != 0;
      now.startLine = out.upperLine, now.startGap = out.upperGap;
      if (codeZero && !m_zero.line) {
        if (!(m_show.gradient && m_mode == 0)) {
          if (m_sum <= 0) compareRoute = false;
          if (m_sum == 2) now.route = subnum;
        }
        if (m_zero.edgeLine) now.startLine = M();
        if (m_zero.edgeInteritem) now.startGap = M();
      }
      m_endLine = out.lowerLine, m_endGap = out.lowerGap;
    }
    if (!ChangePointsForLines(span)) return false;
    if (!RouteGradients(span, now)) return false;
    if (!m_second && IM()) InterItemLine(row, span.x, 14);
    if (span.first) {
      m_run = now;
    } else {
      const Figure& g = m_figures[0];
      const bool sameGradient = CProfileDrawPage::FRoundCol(m_run.gradient, g.digits, g.mode) ==
                                CProfileDrawPage::FRoundCol(now.gradient, g.digits, g.mode);
      const bool goesOn = (!compareRoute || now.route == m_run.route) && now.section == m_run.section &&
                          (m_mode != 0 || (m_second && m_sum != -1 && codeZero) || sameGradient);
      if (goesOn) {
        if (m_innerLines && now.startLine) BandLine(row, span.x, 14);
        m_run.length += span.length;
        m_run.lower = now.lower;
      } else {
        if (!Close(row, span.x, false)) return false;
        m_run = now;
      }
    }
    m_previousLower = now.lower;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (!m_second) {
      if (IM()) InterItemLine(row, span.endX, 14);
      return Close(row, span.endX, true);
    }
    if (m_endGap) InterItemLine(row, span.endX, 14);
    return Close(row, span.endX, true);
  }

 private:
  // The route's gradients: the first drawer asks all three, the second only those its text
  // needs; once per route and call.
  bool RouteGradients(const BeltSpan& span, SlopeRun& run) {
    auto known = m_routes.find(span.routeId);
    if (known == m_routes.end()) {
      CSpanCale cale;
      if (!SetUpSpan(cale, span.id)) return false;
      SlopeRun values;
      const bool all = !m_second;
      const bool text = m_show.gradient;
      if ((all || (text && (m_mode == 1 || m_mode == 3))) && cale.getRouteMinGradient(&values.minimum, false) == 0)
        return false;
      if ((all || (text && m_mode == 3)) && cale.getRouteMaxGradient(&values.maximum, false) == 0) return false;
      if ((all || (text && m_mode == 2)) && cale.getRouteAveGradient(&values.average, 0, false) == 0) return false;
      known = m_routes.emplace(span.routeId, values).first;
    } else if (!m_second) {
      // The first drawer sets a calculation up for every span.
      CSpanCale cale;
      if (!SetUpSpan(cale, span.id)) return false;
    }
    run.minimum = known->second.minimum, run.maximum = known->second.maximum, run.average = known->second.average;
    return true;
  }

  bool Close(BeltRow& row, double end, bool last) {
    // The second drawer's run ends with the lower invert of the span before the node, and at
    // the row's end with the last span's own.
    const double lower = m_previousLower;
    SlopeLineTexts texts;
    if (!BuildTexts(lower, texts)) return false;
    bool lineStart = M(), lineEnd = M();
    if (m_second) {
      if (m_run.startGap) InterItemLine(row, m_run.start, 14);
      lineStart = m_run.startLine, lineEnd = last ? m_endLine : false;
    }
    return Page().DrawSlantLine(&Settings(), m_run.start, end, row.base, m_show.gradient, m_show.drop, m_show.length,
                                m_show.invert, texts.gradient, texts.drop, texts.length, texts.upper, texts.lower,
                                Pen(28), 28, lineStart, lineEnd, Pen(14), 14);
  }

  // The first drawer builds every text; the second only those shown.
  bool BuildTexts(double lower, SlopeLineTexts& texts) const {
    const Figure& g = m_figures[0];
    const CBeltDat& band = Settings();
    if (!m_second || m_show.gradient) {
      std::optional<std::wstring> text;
      const double low = CProfileDrawPage::FRoundCol(m_run.minimum * m_unit, g.digits, g.mode);
      const double high = CProfileDrawPage::FRoundCol(m_run.maximum * m_unit, g.digits, g.mode);
      if (m_mode == 0) text = g.Text(m_run.gradient * m_unit);
      else if (m_mode == 2) text = g.Text(m_run.average * m_unit);
      else if (m_mode == 3 && std::fabs(low - high) >= kBeltRunZero) {
        const double a = ReviseValue(low, g.revision, g.digits), b = ReviseValue(high, g.revision, g.digits);
        if (!std::isfinite(a) || !std::isfinite(b)) return false;
        text = dw::FormatW(L"%.*f%ls%.*f", g.digits, a, m_separator.c_str(), g.digits, b);
      } else {
        // Modes 1 and 3 of one value, and any other mode: the route's minimum.
        text = g.Text(m_run.minimum * m_unit);
      }
      if (!text) return false;
      texts.gradient = band.dbdftext1 + *text + band.dbdatext1;
    }
    if (!m_second || m_show.drop) {
      const std::optional<std::wstring> text = m_figures[1].Text(m_run.upper - lower);
      if (!text) return false;
      texts.drop = band.dbdftext2 + *text + band.dbdatext2;
    }
    if (!m_second || m_show.invert != 0) {
      const std::optional<std::wstring> upper = m_figures[2].Text(m_run.upper), low = m_figures[2].Text(lower);
      if (!upper || !low) return false;
      texts.upper = *upper, texts.lower = *low;
    }
    if (!m_second || m_show.length) {
      const std::optional<std::wstring> text = m_figures[3].Text(m_run.length);
      if (!text) return false;
      texts.length = band.dbdftext3 + *text + band.dbdatext3;
    }
    return true;
  }

  bool m_second;
  std::wstring m_separator;
  SlopeLineShow m_show;
  int m_mode = 0;
  double m_unit = 1;
  Figure m_figures[4];
  bool m_bandFigures = false, m_innerLines = false;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_sum = 0;
  SlopeRun m_run;
  double m_previousLower = 0;
  bool m_endLine = false, m_endGap = false;
  std::map<int32_t, SlopeRun> m_routes;
};

int DrawBeltSlantLine(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CSlopeLineBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltSlantLine2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CSlopeLineBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

const CBeltRegistration kSlopeLineRegistrations[] = {
    {BeltTable::First, 42, &DrawBeltSlantLine},
    {BeltTable::Second, 42, &DrawBeltSlantLine2},
};

}  // namespace
}  // namespace dw::drawing
