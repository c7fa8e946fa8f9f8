/*
 * Answers small questions for the drawing steps from the values, records and spans handed in, and
 * keeps no state of its own. The ground helpers turn the mode numbers of the route and the format
 * into a choice between existing and planned ground. Others read a node, a pen list or a span and
 * give back a plain value or text. The leader text maker is the one that changes the page, by
 * adding an entity to it. The comparison functions give the drawing steps a common sort order with
 * one tolerance.
 */
#include "drawing/page/page_shared.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"
#include "records/kinds/draw_format.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {

// The choice by glMode is made again in get_span_gl_height, so a new mode has to be added in both.
// With baseMode 2, glMode 2 and routeGlMode 1 the result is oldGl; with baseMode 1 the same modes
// give newGl.
double select_gl_value(int baseMode, int glMode, double newGl, double oldGl, int routeGlMode, int formatGlMode) {
  if (baseMode != 2) return newGl;
  switch (glMode) {
    case 1: return oldGl;
    case 2: return routeGlMode == 1 ? oldGl : newGl;
    case 3: return formatGlMode == 1 ? oldGl : newGl;
    default: return newGl;
  }
}

// Trims spaces and tabs alone and compares the rest in place: " 0 " counts as zero, "00" does not.
bool is_code_zero_mhole(const CPipeObject& node) {
  const std::wstring code = node.GetSubAttribute(L"manholecode");
  const size_t first = code.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return true;
  const size_t last = code.find_last_not_of(L" \t");
  return code.compare(first, last - first + 1, L"0") == 0;
}

// The mode changes *height but not h, so top is the same in each mode. With levelA 12, baseLevel
// 10, ky 2, y0 20 and dy 3, h is 4, pos lies at y 23 and top at y 27; p3 = 1 then gives a *height
// of 5 in a mode other than 0 and 1.
void calc_mhole_draw_pos(bool useB, int mode, double levelA, double levelB, double baseLevel, double ky, double p1,
                         double p2, double p3, double x, double y0, double dy, double* height, CProfileEntPos& pos,
                         CProfileEntPos& top) {
  const double h = ((useB ? levelB : levelA) - baseLevel) * ky;
  *height = mode == 1 ? p3 : mode == 0 ? (p1 - p2) * ky + p3 : h + p3;
  pos.Set(x, y0 + dy);
  top.Set(x, y0 + dy + h);
}

}  // namespace dw::drawing

namespace dw::drawing {

bool find_pen_no_by_type(const CProfileDrawPage& page, CPenNumberPenType& pen) {
  if (pen.GetType() == 0) return false;
  for (const CDrawpendat* record : page.GetPenList())
    if (record->GetDpdtype() == pen.GetType()) {
      pen.SetNo(record->GetSubAttributeInt(L"dpdpen", 0));
      return true;
    }
  return false;
}

bool get_span_gl_height(const CSpanCale& span, double dist, int glMode, int routeGlMode, int formatGlMode,
                        double* level) {
  const bool existing = glMode == 1 || (glMode == 2 && routeGlMode == 1) || (glMode == 3 && formatGlMode == 1);
  *level = existing ? span.getSpanHighEndOldGl() : span.getSpanHighEndNewGl();
  // At the span's end the level read above is the answer, and the point lookup is skipped.
  if (std::fabs(dist) < 1e-10) return true;
  return (existing ? span.getSpanOldGlPt(dist, 0, level, 1, 1e-5) : span.getSpanNewGlPt(dist, 0, level, 1, 1e-5)) != 0;
}

std::wstring get_span_slant_text(const CObjectManager* store, const CPipeObject& format, int32_t spanId) {
  const CSpan* span = spanId != 0 && store != nullptr ? store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return {};
  const int digits = format.GetSubAttributeInt(L"dfslfig", 0);
  const double value = CProfileDrawPage::FRoundCol(span->GetSubAttributeDouble(L"spslant", 0), digits,
                                                   format.GetSubAttributeInt(L"dfslmode", 0));
  // The digits are raised to at least 0 because printf rules take a negative precision as none
  // given, which would print six decimals.
  return dw::FormatW(L"%.*f", std::max(digits, 0), value);
}

bool add_leader_text_entity(CProfileDrawPage& page, const CProfileEntPos& pos, const std::wstring& text,
                            const CProfileFontDat& font, int, int32_t penType) {
  page.AddEnt(std::make_unique<CProfileEntText>(pos, text, 0.0, font, static_cast<DrawPenType>(penType)));
  return true;
}

// zun_compare_double is positive when its first value is the smaller one, hence the minus for
// increasing order.
int compare_layout_stpos(const CProfilelayout* a, const CProfilelayout* b) {
  return -zun_compare_double(a->GetSubAttributeDouble(L"ploutstpos", 0), b->GetSubAttributeDouble(L"ploutstpos", 0),
                             1e-5);
}

// The x result is used without the minus, so base x 5 comes before 3; at equal x, y 1 comes before
// 2.
int compare_leader_base(const CProfileMholeLeader* a, const CProfileMholeLeader* b) {
  const int byX = zun_compare_double(a->GetBasePosX(), b->GetBasePosX(), 1e-5);
  if (byX != 0) return byX;
  return -zun_compare_double(a->GetBasePosY(), b->GetBasePosY(), 1e-5);
}

int compare_kukan_stdist(const CDrawbelttx* a, const CDrawbelttx* b) {
  return -zun_compare_double(a->GetSubAttributeDouble(L"dbtstdist", 0), b->GetSubAttributeDouble(L"dbtstdist", 0),
                             1e-5);
}

}  // namespace dw::drawing
