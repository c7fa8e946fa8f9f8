/*
 * Turns one finished run into a drawn block: the gradient and length texts are built first, then
 * the frame pen is chosen, and only then is the page asked to draw. A text that cannot be built
 * therefore leaves nothing drawn. The run is only read; what passes from one run to the next, the
 * number's centre and width and the guard, belongs to the caller.
 */
#include "drawing/bands/drawers/describe_text.h"

#include <cmath>

#include "base/text/format.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/bands/drawers/slant_text.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/page/draw_page.h"

namespace dw::drawing {

bool DescribeSlopeText(const DescribeTextRun& run, std::wstring& text) {
  if (run.sectionAttribute == 1 && run.pressFlag == 1) {
    text = run.pressText;
    return true;
  }
  double minimum = run.slope, maximum = run.slope;
  // With one block per span the range shrinks to the span's own gradient at both ends.
  if (run.kind == 3 && !run.perSpan) minimum = run.minimum, maximum = run.maximum;
  // Drawing mode 0 knows no hydraulic gradient: kinds from 4 on show the minimum of kind 3.
  const int kind = run.kind >= 0 && run.kind <= 3 ? run.kind : 3;
  if (run.kind > 3) maximum = minimum = run.perSpan ? run.slope : run.minimum;
  const double value = kind == 0 ? run.slope : kind == 1 ? run.minimum : kind == 2 ? run.average : minimum;
  double printed = 0;
  std::wstring body;
  if (!GetRoundSlant(kind, run.slopeRevision, run.slopeDigits, run.slopeMode, run.unit, value,
                     kind == 3 ? minimum : value, kind == 3 ? maximum : value, value, 0, run.separator, printed, body))
    return false;
  text = run.settings->dbdftext2 + body + run.settings->dbdatext2;
  return true;
}

bool DescribeLengthText(const CBeltDat& settings, double length, int digits, int mode, const CRevision& revision,
                        std::wstring& text) {
  // The revision works on the rounded length, not on the stored one.
  const double v = ReviseValue(CProfileDrawPage::FRoundCol(length, digits, mode), revision, digits);
  if (!std::isfinite(v)) return false;
  text = settings.dbdftext3 + dw::FormatW(L"%.*f", digits, v) + settings.dbdatext3;
  return true;
}

const DescribeTextRun::FramePen& DescribeFramePen(const DescribeTextRun& run) {
  // Attribute 1 with subsidy 0 gives slot 3, or slot 4 (type 89) with one block per span.
  size_t frame = run.attribute == 0 ? 0 : run.attribute == 1 ? 3 : 6;
  if (run.perSpan) frame += run.subsidy == 0 ? 1 : 2;
  return run.framePens[frame];
}

bool DrawBeltDescribeText(CProfileDrawPage& page, const DescribeTextRun& run, double& previousCentre,
                          double& previousWidth, double* guard, std::wstring& lengthText) {
  // Must come first: the text functions dereference the settings.
  if (run.settings == nullptr) return false;
  std::wstring slope;
  if (!DescribeSlopeText(run, slope) ||
      !DescribeLengthText(*run.settings, run.length, run.lengthDigits, run.lengthMode, run.lengthRevision, lengthText))
    return false;
  const DescribeTextRun::FramePen& pen = DescribeFramePen(run);
  const double width = page.GetTextDrawWid(run.settings, run.number, false);
  const double centre =
      calc_value_text_pos(run.dir < 0 ? 1 : 0, previousCentre, previousWidth, (run.start + run.end) / 2, width);
  if (!page.DrawDescribe(run.settings, run.start, run.end, run.y, run.number, run.routeType, run.section, slope,
                         lengthText, run.textPen, 28, run.startLine, run.endLine, run.linePen, 14, pen.number,
                         pen.type, guard))
    return false;
  // Moved on only after the block is drawn, so a failure leaves the previous run's values in
  // place.
  previousCentre = centre, previousWidth = width;
  return true;
}

}  // namespace dw::drawing
