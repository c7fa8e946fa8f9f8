#pragma once
// Small routines of the page that several drawing steps share: which ground a mark stands on,
// whether a manhole has no code, where a manhole's mark goes, a pen's number by its type, the
// ground along a span, a span's slope text, the leader text maker and the sort orders.
#include <cstdint>
#include <string>

#include "drawing/entities/ent_pos.h"
#include "drawing/entities/font_dat.h"

class CPipeObject;
class CObjectManager;
class CProfileDrawPage;
class CPenNumberPenType;
class CSpanCale;
class CProfilelayout;
class CProfileMholeLeader;
class CDrawbelttx;

namespace dw::drawing {

// The ground level a leader or mark stands on. Base mode 2 lets the GL mode choose: 1 the
// existing ground, 2 the existing one when the route's "rtglmode" is 1, 3 the existing one when
// the format's "mholeglmode" is 1; every other case the planned ground.
double select_gl_value(int baseMode, int glMode, double newGl, double oldGl, int routeGlMode, int formatGlMode);

// True when the node's "manholecode", trimmed, is empty or "0".
bool is_code_zero_mhole(const CPipeObject& node);

// h = ((useB ? levelB : levelA) - baseLevel) * ky; *height = p3 (mode 1), (p1 - p2) * ky + p3
// (mode 0) or h + p3; pos = (x, y0 + dy) and top = pos moved up by h.
void calc_mhole_draw_pos(bool useB, int mode, double levelA, double levelB, double baseLevel, double ky, double p1,
                         double p2, double p3, double x, double y0, double dy, double* height, CProfileEntPos& pos,
                         CProfileEntPos& top);

// The number of the first pen of the page's format with the pen's type, written to the pen (its
// type unchanged): true. False, pen untouched, for type 0 or a type the format has no pen for.
bool find_pen_no_by_type(const CProfileDrawPage& page, CPenNumberPenType& pen);

// The ground at dist along the span: the existing line for glMode 1, or 2 with the route's
// "rtglmode" 1, or 3 with the format's "mholeglmode" 1; else the planned line. *level is the
// upstream end's ground first; at dist 0 (within 1e-10) that is the answer.
bool get_span_gl_height(const CSpanCale& span, double dist, int glMode, int routeGlMode, int formatGlMode,
                        double* level);

// The span's "spslant" rounded and printed at the format's "dfslfig" digits ("dfslmode" as the
// rounding); empty for span 0 or a missing span.
std::wstring get_span_slant_text(const CObjectManager* store, const CPipeObject& format, int32_t spanId);

// Appends a text at pos, angle 0, with the font and pen type; always true. The text maker handed
// to the inflow-pipe leaders.
bool add_leader_text_entity(CProfileDrawPage& page, const CProfileEntPos& pos, const std::wstring& text,
                            const CProfileFontDat& font, int unused, int32_t penType);

// Sort orders, qsort-style (negative: a first), at tolerance 1e-5: rows by increasing
// "ploutstpos"; manhole leaders by decreasing base x, then increasing base y; intervals by
// increasing "dbtstdist".
int compare_layout_stpos(const CProfilelayout* a, const CProfilelayout* b);
int compare_leader_base(const CProfileMholeLeader* a, const CProfileMholeLeader* b);
int compare_kukan_stdist(const CDrawbelttx* a, const CDrawbelttx* b);

}  // namespace dw::drawing
