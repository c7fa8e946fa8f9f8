// The section-level bands (types 14 to 18): at every node a level of the pipe section (top,
// centre, outside top, foundation bottom) or the depth of the invert below the planned ground,
// and optionally the same at ground-level change points and segment-data positions inside the
// spans.
//
// A band that shows the sub-section ("dbdflg9" 1 with a sub-section name) uses that section's
// inverts and offsets throughout; when the section's sizes cannot be had it falls back wholly
// to the main section, so a value never mixes the offset of one section with the invert of the
// other. The depth band takes the planned ground at a segment position from the span's ground
// line (a segment position carries no level of its own), and at a change point on the span's
// end it subtracts the invert of the section it shows.
#include <cmath>
#include <vector>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

enum class LevelKind { Top, Centre, OutsideTop, Foundation, Depth };

LevelKind LevelKindOf(int type) {
  switch (type) {
    case 15: return LevelKind::Centre;
    case 16: return LevelKind::OutsideTop;
    case 17: return LevelKind::Foundation;
    case 18: return LevelKind::Depth;
    default: return LevelKind::Top;
  }
}

class CLevelBeltRun : public CBeltRun {
 public:
  CLevelBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset), m_kind(LevelKindOf(band.GetSubAttributeInt(L"dbdtype", 14))) {
    m_changeValues = true;
    if (m_kind == LevelKind::Foundation) {
      m_figKey = L"dfbhfig", m_figModeKey = L"dfbhmode";
    } else if (m_kind == LevelKind::Depth) {
      m_figKey = L"dfpdepthfig", m_figModeKey = L"dfpdepthmode";
    } else {
      m_figKey = L"dfphfig", m_figModeKey = L"dfphmode";
    }
  }

 protected:
  bool Prepare() override {
    m_atChanges = BandInt(L"dbdgcin") != 0;
    m_atSegments = BandInt(L"dbdkdin") != 0;
    m_atMiddle = BandInt(L"dbdmmin") == 1;
    m_sub = BandInt(L"dbdflg9") == 1;
    m_items = Settings().KdGroupNumbers;
    return true;
  }

  bool BeginRow(BeltRow& row) override {
    m_calcDigits = m_calcMode = 0;
    if (m_kind == LevelKind::Depth && row.calcfig != nullptr) {
      m_calcDigits = row.calcfig->GetSubAttributeInt(L"cfpdepthfig", 0);
      m_calcMode = row.calcfig->GetSubAttributeInt(L"cfpdepthmode", 0);
    }
    m_previousLower = 0;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    CProfileDrawPage& page = Page();
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    const bool wanted = m_atChanges || m_atSegments;
    page.clear_glchangelist();
    if (wanted && !page.get_glchangelist(span.routeId, span.id)) return false;
    if (m_atSegments && !page.add_kukandata(span.id, m_items)) return false;

    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    SpanLevels levels;
    if (!Levels(cale, span, levels)) return false;

    if (IM()) InterItemLine(row, span.x, 14);
    const std::optional<std::wstring> upper = Text(row, levels.upper);
    const std::optional<std::wstring> previous = Text(row, m_previousLower);
    if (!upper || !previous) return false;
    if (span.first) {
      if (!NodeText(row, span.x, *upper, M())) return false;
    } else {
      const std::wstring& left = row.dir > 0 ? *previous : *upper;
      const std::wstring& right = row.dir > 0 ? *upper : *previous;
      if (nodeType != 1 || m_atMiddle) {
        if (!NodePair(row, span.x, left, right, M())) return false;
      } else if (m_atSegments) {
        switch (page.chk_kukandata(span.previousId, span.id, m_items)) {
          case 3:
            if (!NodePair(row, span.x, left, right, G(), 40)) return false;
            break;
          case 1:
            if (!NodeText(row, span.x, left, G(), 40)) return false;
            break;
          case 2:
            if (!NodeText(row, span.x, right, G(), 40)) return false;
            break;
          default: break;
        }
      }
    }
    if (!InsidePoints(row, span, cale, levels)) return false;
    m_previousLower = levels.lower;
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    const std::optional<std::wstring> lower = Text(row, m_previousLower);
    return lower && NodeText(row, span.endX, *lower, M());
  }

  bool Finish() override {
    if (m_atSegments) Page().free_glchangeplus();
    return true;
  }

 private:
  struct SpanLevels {
    double upper = 0, lower = 0;
    double offset = 0;       // added to an invert (subtracted for the foundation)
    double lowerInvert = 0;  // of the section in use
    bool sub = false;        // the sub-section's inverts and levels along the span
  };

  bool Levels(CSpanCale& cale, const BeltSpan& span, SpanLevels& out) const {
    const CSpan& record = *span.record;
    auto key = [&](const wchar_t* k) { return record.GetSubAttributeDouble(k, 0); };
    if (m_kind == LevelKind::Depth) {
      out.sub = m_sub;
      const double upperInvert = key(m_sub ? L"upperinvsub" : L"uppercentinv");
      out.lowerInvert = key(m_sub ? L"lowerinvsub" : L"lowercentinv");
      out.upper = key(L"newgl") - upperInvert;
      out.lower = cale.getSpanLowEndNewGl() - out.lowerInvert;
      return true;
    }
    switch (m_kind) {
      case LevelKind::Top: out.offset = cale.getInnerHeight(); break;
      case LevelKind::Centre: out.offset = cale.getInnerHeight() / 2; break;
      case LevelKind::OutsideTop: out.offset = cale.getSectDepth(1); break;
      default: out.offset = cale.getSectUnder(1); break;
    }
    const std::wstring subName = record.GetSubAttribute(L"spsecrecnamesub");
    if (m_sub && !subName.empty()) {
      double width = 0, topHeight = 0, bottom = 0, inner = 0, top = 0, bottom2 = 0, foundation = 0;
      int32_t shape = 0, attribute = 0;
      if (cale.get_secinfo_noerror(subName, &width, &topHeight, &bottom, &shape, &inner, &top, &bottom2, &foundation,
                                   &attribute) == 0) {
        out.sub = true;
        switch (m_kind) {
          case LevelKind::Top: out.offset = inner; break;
          case LevelKind::Centre: out.offset = inner / 2; break;
          case LevelKind::OutsideTop: out.offset = inner + top; break;
          default: out.offset = bottom2 + foundation; break;
        }
      }
    }
    const double sign = m_kind == LevelKind::Foundation ? -1 : 1;
    const double upperInvert = key(out.sub ? L"upperinvsub" : L"uppercentinv");
    out.lowerInvert = key(out.sub ? L"lowerinvsub" : L"lowercentinv");
    out.upper = upperInvert + sign * out.offset;
    out.lower = out.lowerInvert + sign * out.offset;
    return true;
  }

  // The value's text; the depth is rounded with the calculation figures first.
  std::optional<std::wstring> Text(const BeltRow& row, double value) const {
    if (m_kind == LevelKind::Depth) value = CProfileDrawPage::FRoundCol(value, m_calcDigits, m_calcMode);
    return ValueText(row, value);
  }

  // Values at the change points and segment positions inside the span.
  bool InsidePoints(BeltRow& row, const BeltSpan& span, CSpanCale& cale, SpanLevels& levels) {
    CProfileDrawPage& page = Page();
    if (!page.is_glchpoint() && !page.is_kukanpoint()) return true;
    const bool wanted = m_atChanges || m_atSegments;
    const bool depth = m_kind == LevelKind::Depth;
    const int planned = Pen(5), existing = Pen(6);
    double x = span.x, previous = 0, distance = 0, elevation = 0;
    int32_t id = 0;
    int kind = 0;
    for (;;) {
      const bool more = m_atSegments ? page.get_nextglchangeplus(0, 1, true, &distance, &elevation, &id, &kind)
                                     : page.get_nextglchange(0, true, &distance, &elevation, &id, &kind);
      if (!more) break;
      x += (distance - previous) * 1000 / Scale() * row.dir;
      previous = distance;
      if (kind == 3 && depth && !PlannedGround(cale, distance, elevation)) return false;
      const bool atEnd = std::fabs(distance - span.length) < kBeltRunZero;
      if (depth && atEnd) {
        levels.lower = elevation - levels.lowerInvert;
        break;
      }
      if ((kind == 0 && planned == 0) || (kind == 1 && existing == 0) || (kind == 2 && planned == 0 && existing == 0))
        continue;
      if (!depth && (std::fabs(distance) < kBeltRunZero || atEnd)) continue;
      if (IG()) InterItemLine(row, x, 40);
      if (!wanted) continue;
      double invert = 0;
      const bool found = levels.sub ? cale.SpanHeightAtSub(distance, &invert) : cale.SpanHeightAt(distance, &invert);
      if (!found) return false;
      double value = 0;
      if (depth) value = elevation - invert;
      else value = m_kind == LevelKind::Foundation ? invert - levels.offset : invert + levels.offset;
      const std::optional<std::wstring> text = Text(row, value);
      if (!text || !NodeText(row, x, *text, G(), 40)) return false;
    }
    return true;
  }

  // The planned ground at a distance along the span (a segment position has no level).
  static bool PlannedGround(const CSpanCale& cale, double distance, double& level) {
    return cale.getSpanNewGlPt(distance, 0, &level, 0, kBeltRunZero) != 0;
  }

  LevelKind m_kind;
  bool m_atChanges = false, m_atSegments = false, m_atMiddle = false, m_sub = false;
  std::vector<std::wstring> m_items;
  int m_calcDigits = 0, m_calcMode = 0;
  double m_previousLower = 0;
};

const CBeltRegistration kLevelRegistrations[] = {
    {BeltTable::First, 14, &RunBeltDrawer<CLevelBeltRun>}, {BeltTable::First, 15, &RunBeltDrawer<CLevelBeltRun>},
    {BeltTable::First, 16, &RunBeltDrawer<CLevelBeltRun>}, {BeltTable::First, 17, &RunBeltDrawer<CLevelBeltRun>},
    {BeltTable::First, 18, &RunBeltDrawer<CLevelBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
