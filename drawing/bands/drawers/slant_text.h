#pragma once
// The texts a slope band prints for a gradient, shared by the slope bands and the describe band.
//
// Gradients are stored in per mille. The unit factor turns them into what the format shows
// (1 per mille, 0.1 percent, 0.001 a plain ratio); it applies to the group values (own gradient,
// minimum, average, range) and never to the fixed value of mode 4, which the caller has already
// brought into the unit it wants.
#include <string>

class CSpan;
class CSpanCale;
class CRevision;
class CDrawformdat;

namespace dw::drawing {

// The slope modes of a band ("dbdflg1").
enum SlopeMode : int { kSlopeOwn = 0, kSlopeMin = 1, kSlopeAverage = 2, kSlopeRange = 3, kSlopeHydraulic = 4 };

// A rounded value revised: the revision's arithmetic (0 add, 1 subtract, 2 multiply, 3 divide,
// any other none), then rounded to the digits with the revision's own mode; the value as it is
// when the revision is off. Not finite when the revision divides by 0.
double ReviseValue(double value, const CRevision& revision, int digits);

// The unit factor of the format's "slantunit": 1 gives 0.1, 2 gives 0.001, anything else 1.
double SlantUnitFactor(const CDrawformdat* format);

// Rounds (digits, roundMode), revises (the revision's own rounding mode) and prints a gradient
// by the slope mode: 0 unit x own, 1 unit x minimum, 2 unit x average, 4 the fixed value as it
// stands, 3 the range unit x minimum to unit x maximum ("2.5~4.0", one number when both ends
// round alike; the ends are compared after rounding and before the revision, and each is revised
// on its own). Any other mode prints `value` as the caller set it. `value` receives the (lower)
// value printed. False, and no text, when a revision gives no finite number (a division by 0):
// such a band must fail rather than print "inf".
bool GetRoundSlant(int mode, const CRevision& revision, int digits, int roundMode, double unit, double own,
                   double minimum, double maximum, double average, double fixed, const std::wstring& separator,
                   double& value, std::wstring& text);

// The per-span text of a span: in slope mode 0 its gradient ("spslantsub" when the sub-section is
// used), in mode 4 its hydraulic gradient "mwgradient" x 1000, in other modes 0; rounded and
// revised, no unit factor. A pressure pipe (section attribute 1) with the format's pressure flag
// 1 gets the pressure text in slope mode 0 only; then the result is true and `value` is the
// smallest positive double. The sub-section is used when subMode is 1 and the span has one, or
// for any other non-zero subMode. `ok` is false when a revision gives no finite number.
bool GetSlantMode04Text(CSpanCale& cale, const CSpan& span, const CRevision& revision, int digits, int roundMode,
                        int subMode, int slopeMode, int pressFlag, const std::wstring& pressText, bool& subUsed,
                        std::wstring& text, double& value, bool* ok = nullptr);

}  // namespace dw::drawing
