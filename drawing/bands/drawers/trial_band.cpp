// The trial band (type 50): the band's vertical lines at the manholes, no value.
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"

namespace dw::drawing {
namespace {

// Draws a line at the start of each span and one more at the end of the last, so three spans give
// four lines; nothing is carried from span to span.
class CTrialBeltRun : public CBeltRun {
 public:
  CTrialBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset)
      : CBeltRun(page, band, index, offset) {
    m_penTypes = {14};
    m_revised = false;
  }

 protected:
  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    BandLine(row, span.x, 14);
    if (span.last) BandLine(row, span.endX, 14);
    return true;
  }
};

// Adapts the drawer to the registry's function type, whose int argument is not needed here.
int DrawBeltTrial(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CTrialBeltRun drawer(page, band, index, offset);
  return drawer.Run() ? 1 : 0;
}

const CBeltRegistration kTrialRegistration{BeltTable::First, 50, &DrawBeltTrial};

}  // namespace
}  // namespace dw::drawing
