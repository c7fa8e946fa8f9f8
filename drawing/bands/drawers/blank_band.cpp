// The blank band (type 0): no value, only the band's vertical lines at the manholes and at the
// ground-level change points. The plain drawer treats every manhole alike; the second also
// follows the code-zero settings at manholes without a code ("manholecode" empty or "0").
// A span whose change points cannot be had gets no change-point lines; the band goes on.
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {
namespace {

// Both blank drawers are this class; m_codeZero decides whether the flags M and IM are used as
// they are or recomputed for each span from the code-zero settings.
class CBlankBeltRun : public CBeltRun {
 public:
  CBlankBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool codeZero)
      : CBeltRun(page, band, index, offset), m_codeZero(codeZero) {
    // No text, so no text pen and no report of one.
    m_penTypes = {14, 40, 5, 6};
    // Keeps a revision recorded on the band from making LoadSettings fail, since no value is
    // written here.
    m_revised = false;
  }

 protected:
  // Runs once, after the settings are loaded and before the first row, so the choices made here
  // hold for the whole band.
  bool Prepare() override {
    if (!m_codeZero) return true;
    const CDrawformdat* format = Page().GetFormat();
    const bool fromBand = format->GetSubAttributeBool(L"settingcodezeromholebeltline", true);
    const CPipeObject& source = fromBand ? static_cast<const CPipeObject&>(Band()) : *format;
    m_zero.line = source.GetSubAttributeBool(L"drawcodezeromholebeltline", true);
    m_zero.edgeLine = source.GetSubAttributeBool(L"drawcodezeromholebeltedgeline", true);
    m_sum = source.GetSubAttributeInt(L"sumcodezeromholemode", 0);
    const bool gap = Index() != 0;
    m_zero.interitem = gap && source.GetSubAttributeBool(L"drawcodezeromholebeltinteritemline", true);
    m_zero.edgeInteritem = gap && source.GetSubAttributeBool(L"drawcodezeromholebeltedgeinteritemline", true);
    // The recorded mode counts only while lines at code-zero manholes are off: a recorded 2 stays
    // 2 then, but becomes -1 when they are on.
    if (m_zero.line) m_sum = -1;
    return true;
  }

  // Without this, the last route of one row would be compared with the first route of the next.
  bool BeginRow(BeltRow&) override {
    m_previousSubnum.clear();
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    // Starting values for both manholes of the span; the plain drawer uses them unchanged.
    CProfileDrawPage::VLineSpanOut lines{false, M(), M(), IM(), IM()};
    if (m_codeZero && !CodeZeroLines(row, span, lines)) return false;
    if (lines.upperGap) InterItemLine(row, span.x, 14);
    if (lines.upperLine) BandLine(row, span.x, 14);
    if (Page().get_glchangelist(span.routeId, span.id))
      Page().DrawInteritemVLineGL(Settings(), span.x, row.base, Scale(), row.dir, Pen(5), Pen(6), 40, IG(), G());
    // Called whether or not the list was had, so each span ends with the page's change points
    // released.
    Page().free_glchangeplus();
    // A span's end is the next span's start, so the lower manhole is drawn only at the row's end;
    // otherwise inner manholes would get their lines twice.
    if (span.last) {
      if (lines.lowerGap) InterItemLine(row, span.endX, 14);
      if (lines.lowerLine) BandLine(row, span.endX, 14);
    }
    return true;
  }

 private:
  // A missing route, node or node type gives false, which fails the whole band, unlike missing
  // change points.
  bool CodeZeroLines(const BeltRow& row, const BeltSpan& span, CProfileDrawPage::VLineSpanOut& lines) {
    const CObjectManager& store = *Store();
    const CRoute* route = store.GetRouteObjectOriginal(span.routeId);
    if (route == nullptr || store.GetNodeObjectOriginal(span.upperNode) == nullptr ||
        store.GetNodeObjectOriginal(span.lowerNode) == nullptr)
      return false;
    int upperType = 0, lowerType = 0;
    if (!CProfileDrawPage::GetMholeType(&store, span.upperNode, &upperType) ||
        !CProfileDrawPage::GetMholeType(&store, span.lowerNode, &lowerType))
      return false;
    const std::wstring subnum = route->GetSubAttribute(L"subnum");
    Page().GetVLineDrawSetting(span.id, row.firstSpan, row.lastSpan, span.upperNode, upperType, span.lowerNode,
                               lowerType, m_previousSubnum, subnum, M(), IM(), m_zero, m_sum, lines);
    // Updated after the call above, which needs the preceding span's value.
    m_previousSubnum = subnum;
    return true;
  }

  bool m_codeZero;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_sum = 0;
  std::wstring m_previousSubnum;
};

// The drawer lives for this one call, so no state passes from band to band.
int DrawBeltSpace(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CBlankBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltSpace2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CBlankBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

// Both entries answer type 0; the table in which the registry looks decides between the plain and
// the code-zero drawer.
const CBeltRegistration kBlankRegistrations[] = {
    {BeltTable::First, 0, &DrawBeltSpace},
    {BeltTable::Second, 0, &DrawBeltSpace2},
};

}  // namespace
}  // namespace dw::drawing
