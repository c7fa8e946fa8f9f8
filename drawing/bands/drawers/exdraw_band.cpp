// The extra node-value band (type 46): values from the project's extra drawing data file, not
// from the network. Each span's upper-node value stands at its upper node and the last span's
// lower-node value at the row's end; a span without a record gets no text. The values take the
// water-depth figures and no revision. A failure stops the page without a message of its own.
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"

namespace dw::drawing {
namespace {

class CExdrawNodeBeltRun : public CBeltRun {
 public:
  CExdrawNodeBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset, L"dfwdepthfig", L"dfwdepthmode") {
    m_revised = false;
  }

 protected:
  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (!NodeValue(row, span.id, 0, span.x)) return false;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    return NodeValue(row, span.id, 1, span.endX);
  }

 private:
  // The record of the span and end, when the file has one, written at x.
  bool NodeValue(BeltRow& row, int32_t spanId, int end, double x) {
    int index = 0;
    if (!Page().is_exdrawnobidata(spanId, end, index)) return true;
    const tagEXDRAWOBIDAT& record = Page().GetExDrawObis()[static_cast<size_t>(index)];
    const std::optional<std::wstring> text = ValueText(end == 0 ? record.value0 : record.value1, row.digits, row.mode, false);
    if (!text) return false;
    return NodeText(row, x, *text, M());
  }
};

const CBeltRegistration kExdrawNodeRegistration{BeltTable::First, 46, &RunBeltDrawer<CExdrawNodeBeltRun>};

}  // namespace
}  // namespace dw::drawing
