// Bands of values that belong to pipes: the velocity (type 23, one text over each run of spans
// that shares a value) and the water depth (type 26, one depth per span, or the hydraulic grade
// line's levels at the nodes).
#include <cstdint>
#include <map>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

// Turns the walk along a row's spans into texts, each written one step late because the end of its
// stretch is known only when a later span or the row's end is reached. Both drawers read their
// kind in Prepare, take spans one by one in DrawSpan and close what is still open in EndRow. What
// a later step must write (start x, value, level) waits in members, so DrawSpan draws from the old
// members before it overwrites them. A false from any step reports failure to the base class.
class CVelocityBeltRun : public CBeltRun {
 public:
  CVelocityBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfvfig", L"dfvmode") {}

 protected:
  bool Prepare() override {
    m_kind = KindOption();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const double velocity = span.record->GetSubAttributeDouble(L"spve", 0);
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    // The route minimum runs over the whole route: asked once per route and call.
    auto known = m_routeMinimum.find(span.routeId);
    if (known == m_routeMinimum.end()) {
      double minimum = 0;
      // A failed query returns before the emplace, so no zero minimum is remembered for the route.
      if (cale.getRouteVMin(&minimum) == 0) return false;
      known = m_routeMinimum.emplace(span.routeId, minimum).first;
    }
    if (IM()) InterItemLine(row, span.x, 14);
    // The first span only opens a group, since nothing lies before it. Later, an upper node of a
    // type other than 1 closes the group even when the value stays the same, while a type 1 node
    // splits it only in kind 0 and only on a changed velocity. Spans of 0.8, 0.8 and 1.1 joined by
    // type 1 nodes give one text over the first two and another over the third.
    if (span.first) {
      m_velocity = velocity, m_minimum = known->second, m_start = span.x;
    } else if (nodeType != 1) {
      if (!DrawGroup(row, span.x)) return false;
      m_velocity = velocity, m_minimum = known->second, m_start = span.x;
    } else if (m_kind == 0 && velocity != m_velocity) {
      // Grouped by the unrounded values: two that print alike may still be two groups.
      if (!DrawGroup(row, span.x)) return false;
      // The minimum is left as it was: this branch runs only in kind 0, where DrawGroup does not
      // print it.
      m_velocity = velocity, m_start = span.x;
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawGroup(row, span.endX);
  }

 private:
  bool DrawGroup(BeltRow& row, double end) {
    const double value = m_kind == 0 ? m_velocity : m_kind == 1 ? m_minimum : 0;
    const std::optional<std::wstring> text = ValueText(row, value);
    return text && MidText(row, m_start, end, *text, M());
  }

  int m_kind = 0;
  double m_velocity = 0, m_minimum = 0, m_start = 0;
  std::map<int32_t, double> m_routeMinimum;
};

class CWaterDepthBeltRun : public CBeltRun {
 public:
  CWaterDepthBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfwdepthfig", L"dfwdepthmode") {}

 protected:
  bool Prepare() override {
    m_kind = KindOption();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const double high = span.record->GetSubAttributeDouble(L"mwhigh", 0);
    const double low = span.record->GetSubAttributeDouble(L"mwlow", 0);
    const bool computed = span.record->GetSubAttributeInt(L"mwcalcflg", 0) != 0;
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    double depth = 0;
    // Kind 0 alone prints a depth, so other kinds skip the calculation and cannot fail on it.
    if (m_kind == 0 && cale.calcWaterDepth(&depth) == 0) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (span.first) {
      if (m_kind == 1) {
        const std::optional<std::wstring> text = LevelText(row, high, computed);
        if (!text || !NodeText(row, span.x, *text, M())) return false;
      }
    } else if (m_kind == 0) {
      const std::optional<std::wstring> text = ValueText(row, m_depth);
      if (!text || !MidText(row, m_start, span.x, *text, M())) return false;
    } else {
      // Two levels meet at an inner node: the low one kept from the span before and the high one
      // of this span. They are ordered by page side, not by walk order: with 12.30 before and
      // 12.25 after, the left text is 12.30 when dir is positive and 12.25 otherwise.
      const std::optional<std::wstring> before = LevelText(row, m_low, m_computed);
      const std::optional<std::wstring> after = LevelText(row, high, computed);
      if (!before || !after) return false;
      const std::wstring& left = row.dir > 0 ? *before : *after;
      const std::wstring& right = row.dir > 0 ? *after : *before;
      if (!NodePair(row, span.x, left, right, M())) return false;
    }
    // Must follow the drawing above, which still needs the previous span's values.
    m_start = span.x, m_depth = depth, m_low = low, m_computed = computed;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    // DrawSpan never writes the last span's own depth or its low level, so the row's end does.
    if (m_kind == 0) {
      const std::optional<std::wstring> text = ValueText(row, m_depth);
      return text && MidText(row, m_start, span.endX, *text, M());
    }
    const std::optional<std::wstring> text = LevelText(row, m_low, m_computed);
    return text && NodeText(row, span.endX, *text, M());
  }

 private:
  // A level of a span whose grade line was not computed is blank, prefix and suffix included.
  std::optional<std::wstring> LevelText(const BeltRow& row, double value, bool computed) const {
    std::optional<std::wstring> text = ValueText(row, value);
    if (text && !computed) text->clear();
    return text;
  }

  int m_kind = 0;
  double m_start = 0, m_depth = 0, m_low = 0;
  bool m_computed = false;
};

const CBeltRegistration kSpanRegistrations[] = {
    {BeltTable::First, 23, &RunBeltDrawer<CVelocityBeltRun>},
    {BeltTable::First, 26, &RunBeltDrawer<CWaterDepthBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
