// The drop band (type 21): how far the invert falls, for each span ("dbdmmin" 1) or for each
// stretch of spans between manholes that start, end or join routes, centred over the span or
// stretch. The difference keeps its sign: a rise shows as a negative number.
//
// Drawing mode 0 places a text after the previous one without tolerance; drawing mode 1 takes
// the code-zero manhole settings, which may make a code-zero manhole a stretch boundary or not,
// and places texts as every other band does.
#include <cstdint>
#include <string>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {
namespace {

class CDropBeltRun : public CBeltRun {
 public:
  CDropBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool codeZero)
      : CBeltRun(page, band, index, offset, L"dfphfig", L"dfphmode"), m_codeZero(codeZero) {}

 protected:
  bool Prepare() override {
    m_perSpan = BandInt(L"dbdmmin") == 1;
    if (m_codeZero) m_zero = OwnCodeZeroSettings(m_sum);
    return true;
  }

  bool BeginRow(BeltRow&) override {
    m_previousSubnum.clear();
    m_open = false;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    const double upper = span.record->GetSubAttributeDouble(L"uppercentinv", 0);
    const double lower = span.record->GetSubAttributeDouble(L"lowercentinv", 0);
    int upperType = 0, lowerType = 0;
    CProfileDrawPage::VLineSpanOut lines{false, M(), M(), IM(), IM()};
    if (m_codeZero) {
      uint8_t bits = 0;
      if (m_perSpan) {
        // Value per span: every manhole closes, the plain line flags hold.
        const CObjectManager& store = *Store();
        if (store.GetRouteObjectOriginal(span.routeId) == nullptr ||
            store.GetNodeObjectOriginal(span.upperNode) == nullptr ||
            store.GetNodeObjectOriginal(span.lowerNode) == nullptr)
          return false;
      } else if (!CodeZeroSpanLines(row, span, m_zero, m_sum, m_previousSubnum, upperType, lowerType, lines, bits)) {
        return false;
      }
    } else if (!m_perSpan) {
      if (!UpperNodeType(span, upperType) || !CProfileDrawPage::GetMholeType(Store(), span.lowerNode, &lowerType))
        return false;
    }
    Page().clear_glchangelist();
    if (!ChangePointsForLines(span)) return false;

    if (m_codeZero) {
      if (span.first && lines.upperLine) BandLine(row, span.x, 14);
      if (span.first && lines.upperGap) InterItemLine(row, span.x, 14);
      if (lines.lowerGap) InterItemLine(row, span.endX, 14);
    } else if (IM()) {
      InterItemLine(row, span.x, 14);
    }

    if (m_perSpan && !m_codeZero) {
      if (!DropText(row, span.x, span.endX, upper - lower, M(), M())) return false;
    } else {
      if (span.first || upperType == 0) m_open = true, m_startX = span.x, m_startInvert = upper;
      if (lowerType == 0 || span.last) {
        // In mode 0 a stretch closes at the row's end only when it is still open.
        const bool startLine = !m_codeZero && M();
        const bool endLine = m_codeZero ? lines.lowerLine : M();
        if (m_open && !DropText(row, m_startX, span.endX, m_startInvert - lower, startLine, endLine)) return false;
        m_open = false;
      }
    }
    if (m_codeZero) ChangePointLines(row, span);
    else GapLinesAtChanges(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (!m_codeZero && IM()) InterItemLine(row, span.endX, 14);
    return true;
  }

 private:
  bool DropText(BeltRow& row, double x1, double x2, double drop, bool startLine, bool endLine) {
    const std::optional<std::wstring> text = ValueText(row, drop);
    if (!text) return false;
    const double width = TextWidth(*text);
    const double wanted = (x1 + x2) / 2;
    double centre = wanted;
    if (m_codeZero) {
      centre = Place(row, wanted, width);
    } else if (row.previousWidth >= 0) {
      // Moved on only when the texts would really overlap: no tolerance on this band.
      const double need = (width + row.previousWidth) / 2;
      if (need > (wanted - row.previousCentre) * row.dir) centre = row.previousCentre + need * row.dir;
    }
    if (!Page().DrawMholeMidOne(&Settings(), x1, x2, row.base, centre, *text, Pen(28), 28, startLine, endLine, Pen(14),
                                14))
      return false;
    Placed(row, centre, width);
    return true;
  }

  // Gap lines at the span's ground changes; a change of both grounds always has one.
  void GapLinesAtChanges(const BeltRow& row, const BeltSpan& span) {
    if (!IG()) return;
    const int planned = Pen(5), existing = Pen(6);
    double distance = 0, elevation = 0;
    int32_t id = 0;
    int kind = 0;
    while (Page().get_nextglchange(0, false, &distance, &elevation, &id, &kind)) {
      if ((kind == 0 && planned == 0) || (kind == 1 && existing == 0)) continue;
      if (kind < 0 || kind > 2) continue;
      InterItemLine(row, span.x + distance * 1000 / Scale() * row.dir, 40);
    }
  }

  const bool m_codeZero;
  bool m_perSpan = false;
  CProfileDrawPage::VLineCodeZero m_zero;
  int m_sum = 0;
  std::wstring m_previousSubnum;
  bool m_open = false;
  double m_startX = 0, m_startInvert = 0;
};

int DrawBeltDrop(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CDropBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltDrop2(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CDropBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

const CBeltRegistration kDropRegistrations[] = {
    {BeltTable::First, 21, &DrawBeltDrop},
    {BeltTable::Second, 21, &DrawBeltDrop2},
};

}  // namespace
}  // namespace dw::drawing
