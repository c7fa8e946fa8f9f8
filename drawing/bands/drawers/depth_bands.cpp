// The manhole-depth band (type 20: the depth stored on each manhole, one value per manhole) and
// the flow and runoff bands (types 24 and 25: one value over each run of spans, a run ending at
// every manhole that starts, ends or joins routes and, inside a route, where the value changes).
#include <cstdint>
#include <map>
#include <utility>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

class CManholeDepthBeltRun : public CBeltRun {
 public:
  CManholeDepthBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfmdepthfig", L"dfmdepthmode") {}

 protected:
  bool Prepare() override {
    m_key = static_cast<int16_t>(BandInt(L"dbdflg2")) != 0 ? L"oldmholedepth" : L"mholedepth";
    m_atMiddle = BandInt(L"dbdmmin") == 1;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    double depth = 0;
    int nodeType = 0;
    if (!Depth(span.upperNode, depth) || !UpperNodeType(span, nodeType)) return false;
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    const std::optional<std::wstring> text = ValueText(row, depth);
    if (!text) return false;
    if ((span.first || nodeType != 1 || m_atMiddle) && !NodeText(row, span.x, *text, M())) return false;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    double depth = 0;
    if (!Depth(span.lowerNode, depth)) return false;
    const std::optional<std::wstring> text = ValueText(row, depth);
    return text && NodeText(row, span.endX, *text, M());
  }

 private:
  // A node without the attribute has depth 0; a missing node fails the band.
  bool Depth(int32_t nodeId, double& depth) const {
    const CNode* node = std::as_const(*Store()).GetNodeObjectOriginal(nodeId);
    if (node == nullptr) return false;
    depth = node->GetSubAttributeDouble(m_key, 0);
    return true;
  }

  const wchar_t* m_key = L"mholedepth";
  bool m_atMiddle = false;
};

// The flow (24) and runoff (25) bands differ only in their key, figures and route minimum.
class CFlowBeltRun : public CBeltRun {
 public:
  CFlowBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset), m_runoff(band.GetSubAttributeInt(L"dbdtype", 24) == 25) {
    m_figKey = m_runoff ? L"dfqrfig" : L"dfqufig";
    m_figModeKey = m_runoff ? L"dfqrmode" : L"dfqumode";
  }

 protected:
  bool Prepare() override {
    m_minimumOnly = KindOption() != 0;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const double value = span.record->GetSubAttributeDouble(m_runoff ? L"spqrall" : L"spqu", 0);
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    // The minimum runs over the span's whole route: asked once per route and call.
    auto known = m_routeMinimum.find(span.routeId);
    if (known == m_routeMinimum.end()) {
      double minimum = 0;
      if ((m_runoff ? cale.getRouteQrMin(&minimum) : cale.getRouteQuMin(&minimum)) == 0) return false;
      known = m_routeMinimum.emplace(span.routeId, minimum).first;
    }
    if (IM()) InterItemLine(row, span.x, 14);
    if (span.first) {
      m_value = value, m_minimum = known->second, m_start = span.x;
    } else if (nodeType != 1) {
      if (!DrawRun(row, span.x)) return false;
      m_value = value, m_minimum = known->second, m_start = span.x;
    } else if (!m_minimumOnly && value != m_value) {
      // Runs split on the stored values: two that print alike may still be two runs.
      if (!DrawRun(row, span.x)) return false;
      m_value = value, m_start = span.x;
    }
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return DrawRun(row, span.endX);
  }

 private:
  bool DrawRun(BeltRow& row, double end) {
    const std::optional<std::wstring> text = ValueText(row, m_minimumOnly ? m_minimum : m_value);
    return text && MidText(row, m_start, end, *text, M());
  }

  bool m_runoff;
  bool m_minimumOnly = false;
  double m_value = 0, m_minimum = 0, m_start = 0;
  std::map<int32_t, double> m_routeMinimum;
};

const CBeltRegistration kDepthRegistrations[] = {
    {BeltTable::First, 20, &RunBeltDrawer<CManholeDepthBeltRun>},
    {BeltTable::First, 24, &RunBeltDrawer<CFlowBeltRun>},
    {BeltTable::First, 25, &RunBeltDrawer<CFlowBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
