// Bands whose texts stand at the nodes: station numbers (type 5, and the station numbers of
// the ground-level change points inside the spans) and steps (type 22, how far an incoming
// invert lies above the outgoing one).
#include <cstdint>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

// Writes each span's upper node and change points in DrawSpan. Lower nodes are left to EndRow, so
// a node shared by two spans is not written twice.
class CStationBeltRun : public CBeltRun {
 public:
  using CBeltRun::CBeltRun;

 protected:
  bool Prepare() override {
    // Option 1 reads mholeno from the node; every other value reads ndstationno.
    m_manholeNumbers = KindOption() == 1;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    std::wstring text;
    if (!NodeNumber(span.upperNode, text)) return false;
    // This fills the list that get_nextglchange walks below, so it must run for this span before
    // the loop.
    if (!Page().get_glchangelist(span.routeId, span.id)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (!text.empty() && !NodeText(row, span.x, text, M())) return false;
    // Every change point, also two at one distance; the line through the band is the manhole's.
    const int planned = Pen(5), existing = Pen(6);
    double x = span.x, previous = 0, distance = 0, elevation = 0;
    int32_t id = 0;
    int kind = 0;
    while (Page().get_nextglchange(0, false, &distance, &elevation, &id, &kind)) {
      // Distances count from the span's start, so each point moves x by its difference from the
      // last one. At scale 500, distances 10 and 25 give steps of 20 and 30, so x ends 50 from
      // span.x, to the left when row.dir is -1.
      x += (distance - previous) * 1000 / Scale() * row.dir;
      previous = distance;
      // Drawn before the pen filter: a point whose number is held back still gets its line.
      if (IG()) InterItemLine(row, x, 40);
      // With pen 5 set and pen 6 zero, kinds 0 and 2 pass and kind 1 does not; kinds above 2 need
      // neither pen.
      const bool passes = kind == 0 ? planned != 0 : kind == 1 ? existing != 0 : kind == 2 ? (planned != 0 || existing != 0) : true;
      if (!passes) continue;
      // A missing change point object counts as a point without a number, whereas a missing node
      // fails the band.
      const CGlChange* point = std::as_const(*Store()).GetGlChangeObjectOriginal(id);
      const std::wstring number = point != nullptr ? point->GetSubAttribute(L"glstationno") : std::wstring();
      if (!number.empty() && !NodeText(row, x, Decorated(number), M())) return false;
    }
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    std::wstring text;
    if (!NodeNumber(span.lowerNode, text)) return false;
    return text.empty() || NodeText(row, span.endX, text, M());
  }

 private:
  std::wstring Decorated(const std::wstring& text) const {
    return Settings().dbdftext1 + text + Settings().dbdatext1;
  }
  // The node's number with prefix and suffix (empty when it has none); false without the node.
  bool NodeNumber(int32_t nodeId, std::wstring& text) const {
    const CNode* node = std::as_const(*Store()).GetNodeObjectOriginal(nodeId);
    if (node == nullptr) return false;
    text = node->GetSubAttribute(m_manholeNumbers ? L"mholeno" : L"ndstationno");
    // An empty number stays empty, because the callers test for that and would otherwise write a
    // bare prefix and suffix.
    if (!text.empty()) text = Decorated(text);
    return true;
  }

  bool m_manholeNumbers = false;
};

// The step at a node belongs to the span that starts there, measured against the span before it.
class CStepBeltRun : public CBeltRun {
 public:
  CStepBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfphfig", L"dfphmode") {}

 protected:
  bool Prepare() override {
    m_kind = KindOption();
    m_atMiddle = BandInt(L"dbdmmin") != 0;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    if (!ChangePointsForLines(span)) return false;
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    // No span has been drawn before the row's first: "the previous span" reads as the smallest.
    const int kind = m_kind == 2 && span.first ? 1 : m_kind;
    const std::optional<std::wstring> text = ValueText(row, Step(cale, kind, span.previousId));
    if (!text) return false;
    // The text is made before this test, so a failing ValueText fails the band even at a type 1
    // node that shows nothing.
    if ((nodeType != 1 || m_atMiddle) && !NodeText(row, span.x, *text, M())) return false;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    double step = 0;
    int32_t next = 0;
    // The row's last node takes its step from the span following in the store. Without one the
    // step stays 0 and is written as such.
    if (Store()->GetLowerSpan(span.id, next) && next != 0) {
      CSpanCale cale;
      if (!SetUpSpan(cale, next)) return false;
      // Kind 2 needs no replacement here, since span.id is a real previous span.
      step = Step(cale, m_kind, span.id);
    }
    if (IM()) InterItemLine(row, span.endX, 14);
    const std::optional<std::wstring> text = ValueText(row, step);
    if (!text) return false;
    int nodeType = 0;
    if (!CProfileDrawPage::GetMholeType(Store(), span.lowerNode, &nodeType)) return false;
    // A type 1 node without m_atMiddle is a success with nothing written.
    return (nodeType == 1 && !m_atMiddle) || NodeText(row, span.endX, *text, M());
  }

 private:
  // Kinds outside 0 to 2 give 0 without asking the calculator, so option 3 writes a zero step.
  static double Step(const CSpanCale& cale, int kind, int32_t previous) {
    return kind >= 0 && kind <= 2 ? cale.getUpperStep(kind, previous) : 0;
  }

  int m_kind = 0;
  bool m_atMiddle = false;
};

const CBeltRegistration kNodeRegistrations[] = {
    {BeltTable::First, 5, &RunBeltDrawer<CStationBeltRun>},
    {BeltTable::First, 22, &RunBeltDrawer<CStepBeltRun>},
};

}  // namespace
}  // namespace dw::drawing
