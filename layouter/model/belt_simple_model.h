#pragma once
// The simple band editor without a window: the drawn sample's geometry and its hit test as pure
// functions of the sample rectangle, the 22 frame lines with their couplings, and the editor's
// values as a form (heights, the three text groups with the title's justified direction and the
// data's line spacing kept relative to its size).
//
// Sample geometry (all divisions truncate toward zero), S the sample rectangle:
//   L, T, R, B   S inset by 6 pixels; W = R - L
//   Xa = W / 3, Xe = W / 3 + W / 8   title frame right, data frame left (client x as they are,
//                                    not offset by L)
//   Yb = B - (B - T) / 5             bottom of the frames; the strip below takes the last fifth
//   Ym = T + (Yb - T) / 2            centre lines
//   Q = (R - Xe) / 4, Xm = Xe + Q, Xg = R - Q   manhole-position and ground-change-point lines
// Tolerances of the hit test: Dh = height(S) / 20 for horizontal lines, Dv = width(S) / 100 for
// vertical ones, each limited to 4..12 pixels.
#include <array>
#include <cstdint>
#include <string>

#include "layouter/model/option_form.h"

namespace dw::layouter {

struct SampleBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // As a window rectangle: the right and bottom edges are outside.
  bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  SampleBox Grown(int32_t dx, int32_t dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
};

// The frame lines in the order of their keys.
enum BeltSampleLine : int32_t {
  LINE_TITLE_TOP, LINE_TITLE_BOTTOM, LINE_TITLE_CENTER, LINE_TITLE_LEFT, LINE_TITLE_RIGHT,
  LINE_BELOW_TITLE_LEFT, LINE_BELOW_TITLE_RIGHT, LINE_BLANK_TOP, LINE_BLANK_BOTTOM, LINE_BLANK_CENTER,
  LINE_DATA_TOP, LINE_DATA_BOTTOM, LINE_DATA_CENTER, LINE_DATA_ARROWS, LINE_DATA_LEFT, LINE_DATA_RIGHT,
  LINE_BELOW_DATA_LEFT, LINE_BELOW_DATA_RIGHT, LINE_MANHOLE, LINE_BELOW_MANHOLE, LINE_GROUND, LINE_BELOW_GROUND,
  LINE_COUNT
};
extern const std::array<const wchar_t*, LINE_COUNT> kBeltSampleLineKeys;

struct BeltSampleLayout {
  SampleBox sample;
  int32_t L = 0, T = 0, R = 0, B = 0, Xa = 0, Xe = 0, Yb = 0, Ym = 0, Xm = 0, Xg = 0;
  int32_t Dh = 4, Dv = 4;
  SampleBox arrowLeft, arrowRight;
  bool IsEmpty() const { return sample.IsEmpty(); }
};

struct SampleSegment {
  int32_t x1, y1, x2, y2;
  int32_t penWidth;
};

BeltSampleLayout LayoutSample(const SampleBox& sample);
// The line's segment (the arrow heads have four, see ArrowSegments).
SampleSegment LineSegment(const BeltSampleLayout& layout, int32_t line);
std::array<SampleSegment, 4> ArrowSegments(const BeltSampleLayout& layout);
// The first line whose grown rectangle holds the point, in the editor's order; -1 for none.
int32_t HitTestLine(const BeltSampleLayout& layout, int32_t x, int32_t y);
// The rectangle to repaint after the line changed.
SampleBox LineRepaintBox(const BeltSampleLayout& layout, int32_t line);
// Inverts the line: the centre line off takes the arrows along, the arrows on bring the centre.
void ToggleSampleLine(std::array<bool, LINE_COUNT>& lines, int32_t line);

// The editor's values: the 22 line flags ("line0".."line21" under their keys), heights and the
// text groups.
COptionForm MakeSimpleBandForm();
// The face the font picker starts from when a group has none: the last face chosen in this run.
std::wstring& LastSimpleBandFace();

}  // namespace dw::layouter
