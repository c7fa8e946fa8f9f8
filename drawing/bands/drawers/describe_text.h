#pragma once
// One run of the describe band of drawing mode 0 as an operation of its own: the gradient text
// and the length text built from the run's values, the frame pen chosen by its attributes, the
// route number placed after the previous run's, and the block drawn by the page's DrawDescribe.
// The mode-0 describe drawer draws each of its runs through it.
#include <array>
#include <string>

#include "drawing/bands/belt_rounding.h"
#include "drawing/entities/ent_base.h"

class CBeltDat;
class CProfileDrawPage;

namespace dw::drawing {

struct DescribeTextRun {
  const CBeltDat* settings = nullptr;
  double start = 0, end = 0, y = 0;  // the run's ends on the paper and the band's lower edge
  int dir = 1;                       // +1 drawn along the flow, -1 against it
  int textPen = 0, linePen = 0;      // numbers of pen types 28 and 14
  bool startLine = false, endLine = false;
  std::wstring separator;  // between the ends of a gradient range
  // Gradient: "dbdflg8" at 10 or above (one run per span), the figures, the revision, the kind
  // (0 own, 1 route minimum, 2 route mean, 3 range; others the range's minimum alone) and the
  // unit factor of "slantunit".
  bool perSpan = false;
  int slopeDigits = 0, slopeMode = 0, kind = 0;
  CRevision slopeRevision;
  double unit = 1;
  double slope = 0, minimum = 0, maximum = 0, average = 0;  // the run's "spslant", the route's statistics
  // A pressure main (section attribute 1) shown by the format's text when "pressslantflg" is 1.
  int sectionAttribute = 0, pressFlag = 0;
  std::wstring pressText;
  // Length: figures, revision and the run's length.
  int lengthDigits = 0, lengthMode = 0;
  CRevision lengthRevision;
  double length = 0;
  // The frame pens of types 10, 87, 88, 11, 89, 90, 12, 91, 92 (number and the type drawn with).
  struct FramePen {
    int number = 0;
    DrawPenType type = 10;
  };
  std::array<FramePen, 9> framePens{};
  int attribute = 0, subsidy = 0, routeType = 0;  // "rtattrib", "spattrib", "rttype"
  std::wstring number, section;
};

// The run's gradient text with the band's prefix and suffix (the pressure text alone for a
// pressure main shown by it); false when a revision gives no finite number.
bool DescribeSlopeText(const DescribeTextRun& run, std::wstring& text);
// The run's length text with the band's prefix and suffix; false when a revision gives no finite
// number.
bool DescribeLengthText(const CBeltDat& settings, double length, int digits, int mode, const CRevision& revision,
                        std::wstring& text);

// The frame pen of the run: by "rtattrib" (0, 1, other), from describe mode 10 on the variant by
// "spattrib".
const DescribeTextRun::FramePen& DescribeFramePen(const DescribeTextRun& run);

// Draws the run. previousCentre and previousWidth (width below 0: none) give the previous run's
// route number and receive this one's; guard is DrawDescribe's overlap guard; lengthText
// receives the length text. False when a text cannot be built or DrawDescribe fails.
bool DrawBeltDescribeText(CProfileDrawPage& page, const DescribeTextRun& run, double& previousCentre,
                          double& previousWidth, double* guard, std::wstring& lengthText);

}  // namespace dw::drawing
