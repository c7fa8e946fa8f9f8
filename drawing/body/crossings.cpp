// Underground utilities crossing the profile (DrawInters): the utility's block of conduits at its
// depth (or the format's DXF symbol in its place), a leader handed to the page's leader list,
// and a clearance leader (DrawIntersRikaku) when the utility comes closer to the pipe than the
// format's range.
//
// A conduit no wider than "scaleint" is drawn at the vertical scale both ways (a small pipe
// stays round); a wider one takes the horizontal scale across.
#include <cmath>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

namespace {

// Serves both as the pen type for kinds outside the table and as the fallback type passed to
// ResolvePipePen.
constexpr DrawPenType kCrossingPen = 13;
constexpr DrawFontType kCrossingSymbolFont = 12;

// Pen type and leader kind by "ittype" 0 to 6; any other kind is a general utility.
constexpr DrawPenType kCrossingPens[7] = {49, 52, 55, 58, 61, 64, 67};

// The range test guards the table index; the callers pass -1 for a crossing without "ittype",
// which lands on the general pen.
DrawPenType CrossingPenType(int kind) { return kind >= 0 && kind < 7 ? kCrossingPens[kind] : kCrossingPen; }
CProfileMholeLeader::LEADER_TYPE CrossingLeaderKind(int kind) {
  // Kinds 0 to 6 become the enumerators with values 13 to 19, so those leader types must keep
  // their consecutive values and the order of "ittype".
  return kind >= 0 && kind < 7 ? static_cast<CProfileMholeLeader::LEADER_TYPE>(13 + kind)
                               : CProfileMholeLeader::LEADER_INTERS;
}

// One conduit's size on paper across: at the vertical scale up to the threshold, else at the
// horizontal one.
double CrossingAcross(double size, double compared, double threshold, double kx, double ky) {
  // The choice rests on compared, which may differ from size: a section is judged by its inner
  // width but scaled by its outer one. With kx = 2, ky = 10 and a threshold of 0.3, a size of 0.2
  // becomes 2 on paper, and a size of 1.0 also becomes 2.
  return compared - threshold <= 1e-5 ? size * ky : size * kx;
}

// The span calculation released on every exit.
struct CrossingCale {
  CSpanCale cale;
  // DrawIntersSpan leaves by several returns, including the one after a failed SpanCaleInit, and
  // the destructor covers them all.
  ~CrossingCale() { cale.SpanCaleFree(); }
};

}  // namespace

std::wstring CProfileDrawPage::IntersSectionName(const CInters& crossing) const {
  // For shape 0 "inwidth" holds a section name, whereas DrawIntersSection reads the same attribute
  // as a number for the other shapes. A name the store doesn't resolve gives way to "danmencode".
  const std::wstring named = crossing.GetSubAttribute(L"inwidth");
  std::wstring element;
  CPipeSection* record = nullptr;
  if (m_store->GetSectRecId(named, element, &record) != 0) return named;
  return crossing.GetSubAttribute(L"danmencode");
}

bool CProfileDrawPage::DrawIntersSectionFromDanmenCode(const std::wstring& name, const CProfileEntPos& p,
                                                       double xScale, double yScale, double threshold, int tiers,
                                                       int across, int penNo, DrawPenType pen, CProfileEntPos& top,
                                                       double& height, double& width, bool draw) {
  double Hi = 0, Wi = 0, Tt = 0, Tb = 0;
  // On failure top, height and width stay as the caller set them, so DrawIntersSection's starting
  // values remain in force.
  if (!GetPipeInfo(name, &Hi, &Wi, &Tt, &Tb, nullptr, nullptr)) return false;
  const double kx = 1000.0 / xScale, ky = 1000.0 / yScale;
  const double outer = Hi + Tt + Tb, vertical = outer * ky;
  // The top wall thickness stands in for both side walls, and the inner width alone is held
  // against the threshold.
  const double horizontal = CrossingAcross(Wi + 2 * Tt, Wi, threshold, kx, ky);
  top.Set(p.GetX(), p.GetY() + tiers * vertical);
  // The two results differ in unit: height is the real height, which DrawIntersRikaku adds to a
  // level, while width is the size on paper, which it divides by kx.
  height = tiers * outer;
  width = across * horizontal;
  // The measurements are complete by this point, so a call with draw false, or with pen number 0,
  // still serves the leaders.
  if (!draw || penNo == 0) return true;
  // x0 is the centre of the leftmost conduit: 3 across at 4 each gives centres at -4, 0 and +4
  // from the block's middle. y0 lies one bottom wall above the block's underside, the point
  // DrawSection gets for the lowest tier.
  const double x0 = p.GetX() - (across - 1) * horizontal / 2, y0 = p.GetY() + Tb * ky;
  for (int tier = 0; tier < tiers; ++tier)
    for (int i = 0; i < across; ++i)
      if (!DrawSection(CProfileEntPos(x0 + i * horizontal, y0 + tier * vertical), name.c_str(), 0, penNo, pen,
                       threshold, 2, true))
        return false;
  return true;
}

bool CProfileDrawPage::DrawIntersSectionCircle(double diameter, const CProfileEntPos& p, double xScale, double yScale,
                                               double threshold, int tiers, int across, int penNo, DrawPenType pen,
                                               CProfileEntPos& top, double& height, double& width, bool draw) {
  const double kx = 1000.0 / xScale, ky = 1000.0 / yScale;
  // Above the threshold the two directions take different scales, so the circle is drawn as an
  // ellipse.
  const double vertical = diameter * ky, horizontal = CrossingAcross(diameter, diameter, threshold, kx, ky);
  top.Set(p.GetX(), p.GetY() + tiers * vertical);
  height = tiers * diameter;
  width = across * horizontal;
  if (!draw || penNo == 0) return true;
  // The arc is placed by its centre, hence the half height; the section variant starts from the
  // bottom wall instead.
  const double x0 = p.GetX() - (across - 1) * horizontal / 2, y0 = p.GetY() + vertical / 2;
  for (int tier = 0; tier < tiers; ++tier)
    for (int i = 0; i < across; ++i) {
      auto arc = std::make_unique<CProfileEntArc>(CProfileEntPos(x0 + i * horizontal, y0 + tier * vertical),
                                                  vertical / 2, horizontal / 2, 0.0, 6.283185308, pen);
      // This has to come before the move, which hands the arc to AddEnt and leaves the local
      // pointer null.
      arc->ExplodeArc();
      AddEnt(std::move(arc));
    }
  return true;
}

bool CProfileDrawPage::DrawIntersSectionRect(double w, double h, const CProfileEntPos& p, double xScale,
                                             double yScale, double threshold, int tiers, int across, int penNo,
                                             DrawPenType pen, CProfileEntPos& top, double& height, double& width,
                                             bool draw) {
  const double kx = 1000.0 / xScale, ky = 1000.0 / yScale;
  const double vertical = h * ky, horizontal = CrossingAcross(w, w, threshold, kx, ky);
  top.Set(p.GetX(), p.GetY() + tiers * vertical);
  height = tiers * h;
  width = across * horizontal;
  if (!draw || penNo == 0) return true;
  // The block is drawn as a grid whose inner walls are shared: 3 across and 2 tiers take 4
  // vertical and 3 horizontal lines, not 6 separate rectangles.
  const double left = p.GetX() - across * horizontal / 2, right = left + across * horizontal;
  const double bottom = p.GetY(), upper = bottom + tiers * vertical;
  for (int i = 0; i <= across; ++i)
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(left + i * horizontal, bottom),
                                             CProfileEntPos(left + i * horizontal, upper), pen, 0u));
  for (int j = 0; j <= tiers; ++j)
    AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(left, bottom + j * vertical),
                                             CProfileEntPos(right, bottom + j * vertical), pen, 0u));
  return true;
}

bool CProfileDrawPage::DrawIntersSection(const CProfileEntPos& p, int32_t intersId, CProfileEntPos& top,
                                         double& height, double& width, bool draw) {
  const CInters* crossing = std::as_const(*m_store).GetIntersObjectOriginal(intersId);
  // A missing crossing is the one case that returns false, and DrawIntersSpan then passes over its
  // symbol, leader and clearance as well.
  if (crossing == nullptr) return false;
  const PipePen pen = ResolvePipePen(CrossingPenType(crossing->GetSubAttributeInt(L"ittype", -1)), kCrossingPen);
  const CDrawformdat& f = *m_pDrawformdat;
  const double xScale = f.GetSubAttributeDouble(L"dfdxacale", 0), yScale = f.GetSubAttributeDouble(L"dfdyscale", 0);
  const double threshold = f.GetSubAttributeDouble(L"scaleint", 0);
  // "itcol" counts the tiers stacked upward and "itrow" the conduits side by side;
  // DrawIntersRikaku also takes "itrow" for the width.
  const int tiers = crossing->GetSubAttributeInt(L"itcol", 0), across = crossing->GetSubAttributeInt(L"itrow", 0);
  const double w = crossing->GetSubAttributeDouble(L"inwidth", 0);
  // These values stand when the shape is unknown or its section can't be found: the leader then
  // points at the crossing's own position and the block has no size.
  top = p;
  height = width = 0;
  // Whether the shape could be drawn or not, the crossing keeps its leader.
  switch (crossing->GetSubAttributeInt(L"shape", 0)) {
    case 0:
      DrawIntersSectionFromDanmenCode(IntersSectionName(*crossing), p, xScale, yScale, threshold, tiers, across,
                                      pen.number, pen.type, top, height, width, draw);
      break;
    case 1:
      DrawIntersSectionCircle(w, p, xScale, yScale, threshold, tiers, across, pen.number, pen.type, top, height, width,
                              draw);
      break;
    case 2:
    case 3:
      // Shape 2 is a square and uses the width for its height too; only shape 3 reads "inheight".
      DrawIntersSectionRect(w, crossing->GetSubAttributeInt(L"shape", 0) == 2 ? w : crossing->GetSubAttributeDouble(L"inheight", 0),
                            p, xScale, yScale, threshold, tiers, across, pen.number, pen.type, top, height, width,
                            draw);
      break;
    default: break;
  }
  return true;
}

bool CProfileDrawPage::DrawIntersRikaku(int32_t intersId, const CProfileEntPos& start, CSpanCale& cale, bool byWidth,
                                        double kx, double ky, double s, double slant, double height, double width,
                                        double pipeHeight, double dl, double dist, double invert, double topGap,
                                        double bottomGap, double range, bool doubled) {
  const double m = dist, xo = m * kx;
  // The pipe is sampled at up to four distances: a and b give the levels for the clearance figure,
  // c and d those for the ends of the leader. Without byWidth all four stay at the crossing's
  // centre.
  double a = m, b = m, c = m, d = m, offAbove = 0, offBelow = 0;
  if (byWidth) {
    const CInters* crossing = std::as_const(*m_store).GetIntersObjectOriginal(intersId);
    if (crossing == nullptr) return false;
    double E = crossing->GetSubAttributeDouble(L"inwidth", 0);
    if (crossing->GetSubAttributeInt(L"shape", 0) == 0) {
      double Wi = 0, Tt = 0;
      if (!GetPipeInfo(IntersSectionName(*crossing), nullptr, &Wi, &Tt, nullptr, nullptr, nullptr)) return false;
      // The section's width has to come from GetPipeInfo, since "inwidth" is a name for shape 0.
      // Both side walls are added, matching the outer width that is drawn.
      E = Wi + 2 * Tt;
    }
    E *= crossing->GetSubAttributeInt(L"itrow", 0);
    // The sign of the slant decides which side a and c fall on: with m = 10 and E = 2, a slant of
    // 0 gives a = 9 and b = 11, a negative one the reverse. hE is the real half width and hw the
    // drawn one turned back into distance. A 0.2 conduit drawn at ky = 10 is 2 wide on paper, so
    // with kx = 2 hw is 0.5 against an hE of 0.1, and the leader meets the drawn edge.
    const double D = slant < -1e-5 ? 1.0 : -1.0, hw = (width / 2) / kx, hE = E / 2;
    a = m + D * hE, b = m - D * hE, c = m + D * hw, d = m - D * hw;
    offAbove = D * width / 2, offBelow = -D * width / 2;
  }
  double Ia = 0, Ib = 0, Ic = 0, Id = 0;
  // A height that can't be obtained at one of these points returns false, which passes up through
  // DrawIntersSpan and ends DrawInters.
  if (!cale.SpanHeightAt2(a, &Ia) || !cale.SpanHeightAt2(b, &Ib) || !cale.SpanHeightAt2(c, &Ic) ||
      !cale.SpanHeightAt2(d, &Id))
    return false;
  double C = 0, tested = 0, x = 0, level1 = 0, level2 = 0;
  int below = 0, toLeft = 0;
  // The utility counts as above only when its bottom is over the pipe's level at a by more than
  // the tolerance; an equal level goes to the other branch.
  if (invert - Ia > 1e-5) {
    // The utility above the pipe: from its bottom down to the pipe's top.
    C = invert - (Ia + cale.getSectDepth(1));
    // The gap lowers only the value tested against the range, while the leader shows C itself.
    // With C = 0.5, a gap of 0.1 and a range of 0.45, the test sees 0.4 and a leader marked 0.5 is
    // drawn.
    tested = C - bottomGap;
    // The end of the leader follows the pipe as drawn: the section depth for a double-line pipe,
    // otherwise the height passed in, though C is measured from the section depth in both cases.
    x = xo + offAbove, level1 = invert, level2 = Ic + (doubled ? cale.getSectDepth(1) : pipeHeight);
    toLeft = byWidth && slant >= -1e-5 ? 1 : 0;
  } else {
    // The utility below the pipe: from the pipe's underside down to the utility's top.
    const double T = invert + height;
    const bool based = cale.GetPipebaseDefine() != 0;
    // F is how far below the pipe's level the leader begins. A pipe with a base that isn't drawn
    // double gets 0 here, and the next statement still subtracts the base from C. With Ib = Id =
    // 10, a depth under the base of 0.3 and T = 9, C is 0.7 either way, but the leader starts at
    // 10 for the single pipe and at 9.7 for the double one.
    const double F = !based ? cale.getSectUnder(1) : doubled ? cale.getSectUnder2(1) : 0.0;
    C = based && !doubled ? Ib - cale.getSectUnder2(1) - T : Ib - F - T;
    tested = C - topGap;
    x = xo + offBelow, level1 = Id - F, level2 = T;
    below = 1;
    toLeft = !byWidth || slant < -1e-5 ? 1 : 0;
  }
  // Enough clearance is a success without a leader. A value equal to the range also counts as
  // enough.
  if (tested >= range - 1e-5) return true;
  // Both ends share one x, so the leader is vertical; levels become paper heights by subtracting
  // the datum dl before scaling.
  const CProfileEntPos p1(start.GetX() + x * s, start.GetY() + (level1 - dl) * ky);
  const CProfileEntPos p2(start.GetX() + x * s, start.GetY() + (level2 - dl) * ky);
  return DrawGapLeader(p1, p2, below, toLeft, C, 0) != 0;
}

bool CProfileDrawPage::DrawIntersSpan(const IntersSpanArgs& a, const CSpan& span, double dl) {
  const auto spanId = static_cast<int32_t>(span.GetObjectId());
  const auto routeId = static_cast<int32_t>(span.GetRouteId());
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  const int32_t webId = route ? static_cast<int32_t>(route->GetWebId()) : 0;
  const int routeGlMode = route ? route->GetSubAttributeInt(L"rtglmode", 0) : 0;
  double Hi = 0, Tb = 0;
  const std::wstring name = span.GetSubAttribute(L"spsecrecname");
  // Without a known section (the pipes left the span out with their message) there is no pipe
  // to measure a clearance from: the span's crossings are passed over.
  if (!GetPipeInfo(name, &Hi, nullptr, nullptr, &Tb, nullptr, nullptr)) return true;
  // Mode 0 holds the pipe's inner height against the limit, any other mode its bottom wall
  // thickness. A value equal to the limit stays single.
  const bool doubled = a.doubleMode == 0 ? Hi > a.doubleLimit : Tb > a.doubleLimit;
  // h is the leader's height on paper above the row's start. Base 0 puts the leaders at one height
  // taken from the page's highest ground level, base 2 replaces h at each crossing below, and any
  // other base uses the gap alone.
  double h = a.base == 0 ? (m_dPageMaxGl - m_dPageMaxGlDl) * a.ky + a.leadGap : a.leadGap;
  // This fills the list in m_inters that get_nextinters steps through below, so it must run before
  // the loop.
  if (!get_interslist(routeId, spanId)) return false;
  // The span's calculation is set up only for a span that has crossings to measure.
  if (m_inters.ids.empty()) return true;
  CrossingCale set;
  // A return of 0 means failure: the span is noted and the false result stops the drawing of the
  // remaining crossings.
  if (set.cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) {
    NoteFailedSpan(spanId);
    return false;
  }
  // The clearances are printed with the figures of the span's web.
  SetDrawFig(spanId);
  const CDrawindxfdat* symbol = SymbolRecord(1);
  CProfileFontDat symbolFont;
  if (symbol != nullptr) RequireDrawFont(kCrossingSymbolFont, symbolFont);
  const double slant = span.GetSubAttributeDouble(L"spslant", 0);
  int32_t intersId = 0, intposId = 0;
  while (get_nextinters(intersId, intposId)) {
    const CIntPos* position = std::as_const(*m_store).GetIntPosObjectOriginal(intposId);
    if (position == nullptr) continue;
    const double dist = position->GetSubAttributeDouble(L"ipdist", 0);
    const double invert = position->GetSubAttributeDouble(L"ipinv", 0);
    // The crossing's distance runs from the span's start in the direction given by s: a start of
    // 100, a distance of 12, kx = 2 and s = -1 give x = 76.
    const CProfileEntPos P(a.start.GetX() + dist * a.kx * a.s, a.start.GetY() + (invert - dl) * a.ky);
    CProfileEntPos top;
    double height = 0, width = 0;
    // With a symbol the conduits aren't drawn, but the call is still needed for top, height and
    // width, which the two leaders use.
    if (!DrawIntersSection(P, intersId, top, height, width, symbol == nullptr)) continue;
    if (symbol != nullptr)
      InsertDxfFigure(symbol->GetSubAttribute(L"diddfname"), symbolFont, P.GetX(), P.GetY(),
                      symbol->GetSubAttributeDouble(L"diddscl", 0), symbol->GetSubAttributeDouble(L"diddang", 0));
    if (a.base == 2) {
      double level = 0;
      // Without a ground level at this distance the crossing gets neither leader, though its
      // conduits or symbol are already on the page.
      if (!dw::drawing::get_span_gl_height(set.cale, dist, a.glMode, routeGlMode, a.mholeGlMode, &level)) continue;
      h = (level - dl) * a.ky + a.leadGap;
    }
    const CInters* crossing = std::as_const(*m_store).GetIntersObjectOriginal(intersId);
    // The leader runs from height h down to the top of the block. When none is created the
    // clearance is left out too, and the loop goes on with the next crossing.
    if (AddPointLeader(CProfileEntPos(P.GetX(), a.start.GetY() + h), CProfileEntPos(P.GetX(), top.GetY()), 0,
                       CrossingLeaderKind(crossing ? crossing->GetSubAttributeInt(L"ittype", -1) : -1), a.hmargin,
                       a.vmargin, a.text, a.record, webId, routeId, spanId, 0, 4, intposId) == nullptr)
      continue;
    // Unlike the skips above, a failure here abandons the whole drawing. The pipe's inner height
    // goes in as pipeHeight and the block's measured size as height and width.
    if (!DrawIntersRikaku(intersId, a.start, set.cale, position->GetSubAttributeInt(L"widthdefflg", 0) != 0, a.kx,
                          a.ky, a.s, slant, height, width, Hi, dl, dist, invert,
                          position->GetSubAttributeDouble(L"iptgap", 0), position->GetSubAttributeDouble(L"ipbgap", 0),
                          a.range, doubled))
      return false;
  }
  return true;
}

bool CProfileDrawPage::DrawInters() {
  const CDrawformdat& f = *m_pDrawformdat;
  IntersSpanArgs a;
  a.kx = 1000.0 / f.GetSubAttributeDouble(L"dfdxacale", 0), a.ky = 1000.0 / f.GetSubAttributeDouble(L"dfdyscale", 0);
  a.base = f.GetSubAttributeInt(L"ileadbase", 0);
  a.mholeGlMode = f.GetSubAttributeInt(L"mholeglmode", 0);
  a.glMode = f.GetSubAttributeInt(L"ileadbaseglmode", 0);
  // This has to be settled before the walk, because both select_gl_value and get_span_gl_height
  // receive the adjusted mode.
  if (a.glMode == 3 && a.mholeGlMode == 2) a.glMode = 2;
  a.leadGap = f.GetSubAttributeDouble(L"ileadgap", 0);
  a.range = f.GetSubAttributeDouble(L"gleadrange", 0);
  a.doubleLimit = f.GetSubAttributeDouble(L"doublepipe", 0);
  a.doubleMode = f.GetSubAttributeInt(L"doublepipemode", 0);
  a.text = f.GetSubAttribute(L"ilinttx");
  GetLeaderMargin(f.GetSubAttributeDouble(L"ileadslant", 0), f.GetSubAttributeDouble(L"ileadmar", 0), a.hmargin,
                  a.vmargin);
  const double dlvgap = f.GetSubAttributeDouble(L"dlvgap", 0), pipeGap = f.GetSubAttributeDouble(L"pipedlgap", 0);
  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    // A row that cannot be read loses its crossings only.
    if (record == nullptr || !row.SetLayout(m_store, record, false)) continue;
    a.record = record;
    int unused = 0;
    int32_t first = 0, last = 0;
    // Sets the start point and direction afresh for the row. The argument record is shared by the
    // rows, and the walk below moves its start along span by span.
    GetKijunPosition(row, dlvgap, m_dBeltFrameTop, m_dBeltFrameTop2, a.start, unused, a.s, first, last);
    double dl = row.GetDlhi(), g1 = 0;
    bool firstSpan = true, failed = false;
    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
      if (route == nullptr) return true;
      const double g = dw::drawing::select_gl_value(a.base, a.glMode, span.GetSubAttributeDouble(L"newgl", 0),
                                                    span.GetSubAttributeDouble(L"oldgl", 0),
                                                    route->GetSubAttributeInt(L"rtglmode", 0), a.mholeGlMode);
      // The ground level of the row's first span is kept as the reference that GetNewDl gets with
      // the current span's level.
      if (firstSpan) g1 = g, firstSpan = false;
      // The datum changes when the pipe comes too near it, and the new value holds for the spans
      // that follow. With a gap of 2, a datum of 10 and a lower invert of 11.2, 11.2 + 0.5 - 10 =
      // 1.7 is under 2, so a new datum is taken. This must precede DrawIntersSpan, which places
      // its levels by dl.
      if (pipeGap > span.GetSubAttributeDouble(L"lowercentinv", 0) + 0.5 - dl) dl = GetNewDl(dl, g, g1);
      // The comma expression sets failed and then returns false; the flag carries the failure out
      // of the callback, since the result of the walk isn't used.
      if (!DrawIntersSpan(a, span, dl)) return failed = true, false;
      // The start moves on only after the span is drawn, because the crossing distances are
      // measured from the span's own start.
      a.start.SetX(a.start.GetX() + span.GetSubAttributeDouble(L"splength", 0) * a.kx * a.s);
      return true;
    });
    if (failed) return false;
  }
  return true;
}
