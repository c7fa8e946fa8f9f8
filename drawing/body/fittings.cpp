// The fittings of a span: house connections (laterals) in gravity webs; vacuum house
// connections (joints), access holes and section valves in vacuum webs. Laterals and joints are
// drawn as sections at their level with a leader and, when they come closer to the pipe than
// "gleadrange", a clearance leader; holes and valves get a leader from the datum line only.
//
// A span's calculation (its inverts along the span and its section's depth and underside) is set
// up only for a span that has fittings, and released on every exit.
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

namespace {

constexpr DrawPenType kLateralPen = 70, kFittingFallbackPen = 13, kFittingLeaderPen = 39, kFittingLeaderFallback = 16;
constexpr DrawFontType kFittingSymbolFont = 12;

bool IsVacuumDisposal(int disposal) { return disposal == 4 || disposal == 5; }

struct FittingCale {
  CSpanCale cale;
  ~FittingCale() { cale.SpanCaleFree(); }
};

double FittingKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }

}  // namespace

const CDrawindxfdat* CProfileDrawPage::SymbolRecord(int insertMode) const {
  dw::IdList figures;
  if (!m_store->GetDrawindxfdatIdList(figures)) return nullptr;
  for (int32_t id : figures) {
    const CDrawindxfdat* record = std::as_const(*m_store).GetDrawindxfdatObjectOriginal(id);
    if (record != nullptr && record->GetSubAttributeInt(L"diddinsmode", 0) == insertMode) return record;
  }
  return nullptr;
}

CProfileMholeLeader* CProfileDrawPage::AddPointLeader(const CProfileEntPos& base, const CProfileEntPos& start,
                                                      int steps, int kind, double hmargin, double vmargin,
                                                      const std::wstring& text, const CProfilelayout* record,
                                                      int32_t webId, int32_t routeId, int32_t spanId, int32_t nodeId,
                                                      int objectKind, int32_t objectId) {
  auto* leader = new CProfileMholeLeader(base, steps, 0);
  leader->SetLeaderType(static_cast<CProfileMholeLeader::LEADER_TYPE>(kind));
  SetProfileMholeLeader(leader);
  leader->SetStPos(start);
  leader->SetHmargin(hmargin);
  leader->SetVmargin(vmargin);
  if (text.empty()) return leader;
  auto group = std::make_unique<std::list<ZUDText>>();
  if (GetMacroZUDText2(text, *group, record, webId, routeId, spanId, nodeId, objectKind, objectId) == 0) return nullptr;
  if (!group->empty()) leader->AddOutTextList2(std::move(group));
  return leader;
}

bool CProfileDrawPage::WalkFittingRows(bool failOnRow, const std::function<bool(FittingSpan&)>& visit) {
  const CDrawformdat& f = *m_pDrawformdat;
  const double kx = 1000.0 / FittingKey(f, L"dfdxacale"), dlvgap = FittingKey(f, L"dlvgap");
  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (record == nullptr || !row.SetLayout(m_store, record, false)) {
      if (failOnRow) return false;
      continue;
    }
    FittingSpan at;
    at.record = record;
    at.steps = row.GetSteps();
    int unused = 0;
    int32_t first = 0, last = 0;
    CProfileEntPos start;
    GetKijunPosition(row, dlvgap, m_dBeltFrameTop, m_dBeltFrameTop2, start, unused, at.s, first, last);
    at.x = start.GetX(), at.yDL = start.GetY(), at.dl = row.GetDlhi();
    bool failed = false;
    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
      if (route == nullptr) return true;
      const CWeb* web = m_store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()));
      at.span = &span, at.route = route;
      at.webId = static_cast<int32_t>(route->GetWebId());
      at.disposal = web ? web->GetDisposalType() : -1;
      if (!visit(at)) return failed = true, false;
      at.first = false;
      at.x += span.GetSubAttributeDouble(L"splength", 0) * kx * at.s;
      return true;
    });
    if (failed) return false;
  }
  return true;
}

bool CProfileDrawPage::DrawLateralRikaku(const CProfileEntPos& start, CSpanCale& cale, bool byWidth, double kx,
                                         double ky, double s, double slant, double outerWidth, double Hi, double Tb,
                                         double Tt, double paperWidth, double pipeHeight, double dl, double dist,
                                         double elevation, double topGap, double bottomGap, double range,
                                         bool doubled) {
  const double t = dist, xo = t * kx;
  double a = t, b = t, offAbove = 0, offBelow = 0;
  if (byWidth) {
    const double D = slant < -1e-5 ? 1.0 : -1.0;
    a = t + D * outerWidth / 2, b = t - D * outerWidth / 2;
    offAbove = D * paperWidth / 2, offBelow = -D * paperWidth / 2;
  }
  double Ia = 0, Ib = 0;
  if (std::abs(a) <= 1e-5) {
    Ia = Ib = cale.getSpanHighHeight(0);
  } else if (!cale.SpanHeightAt2(a, &Ia) || !cale.SpanHeightAt2(b, &Ib)) {
    return false;
  }
  double C = 0, tested = 0, x = 0, level1 = 0, level2 = 0;
  int below = 0, toLeft = 0;
  if (elevation - Ia > 1e-5) {
    C = elevation - (Ia + cale.getSectDepth(1));
    tested = C - bottomGap;
    x = xo + offAbove, level1 = elevation, level2 = Ia + (doubled ? cale.getSectDepth(1) : pipeHeight);
    toLeft = byWidth && slant >= -1e-5 ? 1 : 0;
  } else {
    const double T = elevation + Tb + Hi + Tt;
    const bool based = cale.GetPipebaseDefine() != 0;
    const double F = !based ? cale.getSectUnder(1) : doubled ? cale.getSectUnder2(1) : 0.0;
    C = based && !doubled ? Ib - cale.getSectUnder2(1) - T : Ib - F - T;
    tested = C - topGap;
    x = xo + offBelow, level1 = Ib - F, level2 = T;
    below = 1;
    toLeft = byWidth && slant >= -1e-5 ? 0 : 1;
  }
  if (tested >= range - 1e-5) return true;
  return DrawGapLeader(CProfileEntPos(start.GetX() + x * s, start.GetY() + (level1 - dl) * ky),
                       CProfileEntPos(start.GetX() + x * s, start.GetY() + (level2 - dl) * ky), below, toLeft, C,
                       1) != 0;
}

bool CProfileDrawPage::DrawLateral() {
  const CDrawformdat& f = *m_pDrawformdat;
  const double kx = 1000.0 / FittingKey(f, L"dfdxacale"), ky = 1000.0 / FittingKey(f, L"dfdyscale");
  const int base = f.GetSubAttributeInt(L"ileadbase", 0), mholeGlMode = f.GetSubAttributeInt(L"mholeglmode", 0);
  int glMode = f.GetSubAttributeInt(L"ileadbaseglmode", 0);
  if (glMode == 3 && mholeGlMode == 2) glMode = 2;
  const double leadGap = FittingKey(f, L"ileadgap"), pipeGap = FittingKey(f, L"pipedlgap");
  const double range = FittingKey(f, L"gleadrange"), threshold = FittingKey(f, L"scaleint");
  const double doubleLimit = FittingKey(f, L"doublepipe");
  const int doubleMode = f.GetSubAttributeInt(L"doublepipemode", 0);
  const std::wstring text = f.GetSubAttribute(L"illatertx");
  double hmargin = 0, vmargin = 0;
  GetLeaderMargin(FittingKey(f, L"ileadslant"), FittingKey(f, L"ileadmarla"), hmargin, vmargin);
  const CDrawindxfdat* symbol = SymbolRecord(2);
  CProfileFontDat symbolFont;
  if (symbol != nullptr) RequireDrawFont(kFittingSymbolFont, symbolFont);

  return WalkFittingRows(false, [&](FittingSpan& at) {
    if (at.disposal < 0 || IsVacuumDisposal(at.disposal)) return true;
    const CSpan& span = *at.span;
    const auto spanId = static_cast<int32_t>(span.GetObjectId()), routeId = static_cast<int32_t>(span.GetRouteId());
    const int routeGlMode = at.route->GetSubAttributeInt(L"rtglmode", 0);
    const double g = dw::drawing::select_gl_value(base, glMode, span.GetSubAttributeDouble(L"newgl", 0),
                                                  span.GetSubAttributeDouble(L"oldgl", 0), routeGlMode, mholeGlMode);
    if (at.first) at.g1 = g;
    if (pipeGap > span.GetSubAttributeDouble(L"lowercentinv", 0) + 0.5 - at.dl) at.dl = GetNewDl(at.dl, g, at.g1);
    const double dl = at.dl;
    double pipeHeight = 0, pipeBottom = 0;
    // A span without a known section (left out by the pipes) has no pipe to measure from.
    if (!GetPipeInfo(span.GetSubAttribute(L"spsecrecname"), &pipeHeight, nullptr, nullptr, &pipeBottom, nullptr,
                     nullptr))
      return true;
    const bool doubled = doubleMode == 0 ? pipeHeight > doubleLimit : pipeBottom > doubleLimit;
    double h = base == 0 ? (m_dPageMaxGl - m_dPageMaxGlDl) * ky + leadGap : leadGap;
    if (!get_laterallist(routeId, spanId)) return false;
    if (m_lateral.ids.empty()) return true;
    FittingCale set;
    if (set.cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) {
      NoteFailedSpan(spanId);
      return false;
    }
    // The clearances are printed with the figures of the span's web.
    SetDrawFig(spanId);
    const PipePen pen = ResolvePipePen(kLateralPen, kFittingFallbackPen);
    const CProfileEntPos start(at.x, at.yDL);
    const double slant = span.GetSubAttributeDouble(L"spslant", 0);
    int32_t id = 0;
    while (get_nextlateral(id)) {
      const CLateral* lateral = std::as_const(*m_store).GetLateralObjectOriginal(id);
      if (lateral == nullptr) continue;
      const std::wstring name = lateral->GetSubAttribute(L"lasecrecname");
      double Hi = 0, Wi = 0, Tt = 0, Tb = 0;
      if (!GetPipeInfo(name, &Hi, &Wi, &Tt, &Tb, nullptr, nullptr)) continue;
      const double dist = lateral->GetSubAttributeDouble(L"ladist", 0);
      const double elevation = lateral->GetSubAttributeDouble(L"laelev", 0);
      const CProfileEntPos P(at.x + dist * kx * at.s, at.yDL + (elevation - dl) * ky + Tb * ky);
      if (!DrawSection(P, name.c_str(), 0, pen.number, pen.type, threshold, 2, symbol == nullptr)) continue;
      if (symbol != nullptr)
        InsertDxfFigure(symbol->GetSubAttribute(L"diddfname"), symbolFont, P.GetX(), P.GetY() - Tb * ky,
                        symbol->GetSubAttributeDouble(L"diddscl", 0), symbol->GetSubAttributeDouble(L"diddang", 0));
      if (base == 2) {
        double level = 0;
        if (!dw::drawing::get_span_gl_height(set.cale, dist, glMode, routeGlMode, mholeGlMode, &level)) continue;
        h = (level - dl) * ky + leadGap;
      }
      if (AddPointLeader(CProfileEntPos(P.GetX(), at.yDL + h), CProfileEntPos(P.GetX(), P.GetY() + (Hi + Tt) * ky), 0,
                         CProfileMholeLeader::LEADER_LATERAL, hmargin, vmargin, text, at.record, at.webId, routeId,
                         spanId, 0, 6, id) == nullptr)
        continue;
      const double outer = Wi + 2 * Tt;
      const double paper = Wi - threshold > 1e-5 ? outer * kx : outer * ky;
      if (!DrawLateralRikaku(start, set.cale, lateral->GetSubAttributeInt(L"lawidthdefflg", 0) != 0, kx, ky, at.s,
                             slant, outer, Hi, Tb, Tt, paper, pipeHeight, dl, dist, elevation,
                             lateral->GetSubAttributeDouble(L"latgap", 0), lateral->GetSubAttributeDouble(L"labgap", 0),
                             range, doubled))
        return false;
    }
    return true;
  });
}

bool CProfileDrawPage::DrawVjoint() {
  const CDrawformdat& f = *m_pDrawformdat;
  const int penNo = PenNumber(kFittingFallbackPen);
  if (!GetDrawPen(kFittingLeaderPen, nullptr, nullptr) && !GetDrawPen(kFittingLeaderFallback, nullptr, nullptr))
    ErrOutPen(kFittingLeaderPen);
  const double kx = 1000.0 / FittingKey(f, L"dfdxacale"), ky = 1000.0 / FittingKey(f, L"dfdyscale");
  const int base = f.GetSubAttributeInt(L"ileadbase", 0);
  const double leadGap = FittingKey(f, L"ileadgap"), pipeGap = FittingKey(f, L"pipedlgap");
  const double range = FittingKey(f, L"gleadrange"), threshold = FittingKey(f, L"scaleint");
  const std::wstring text = f.GetSubAttribute(L"illatertx");
  double hmargin = 0, vmargin = 0;
  GetLeaderMargin(FittingKey(f, L"ileadslant"), FittingKey(f, L"ileadmarla"), hmargin, vmargin);

  return WalkFittingRows(true, [&](FittingSpan& at) {
    if (!IsVacuumDisposal(at.disposal)) return true;
    const CSpan& span = *at.span;
    const auto spanId = static_cast<int32_t>(span.GetObjectId()), routeId = static_cast<int32_t>(span.GetRouteId());
    if (!GetPipeInfo(span.GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
      return false;
    if (!get_vjointlist(routeId, spanId)) return false;
    const double newGl = span.GetSubAttributeDouble(L"newgl", 0);
    if (at.first) at.g1 = newGl;
    if (pipeGap - (span.GetSubAttributeDouble(L"lowercentinv", 0) + 0.5 - at.dl) > 1e-5)
      at.dl = GetNewDl(at.dl, newGl, at.g1);
    const double dl = at.dl;
    if (m_vjoint.ids.empty()) return true;
    FittingCale set;
    if (set.cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) {
      NoteFailedSpan(spanId);
      return false;
    }
    SetDrawFig(spanId);
    double h = base == 0 ? (m_dPageMaxGl - m_dPageMaxGlDl) * ky + leadGap : leadGap;
    auto level = [&](double z) { return (z - dl) * ky + at.yDL; };
    int32_t id = 0;
    while (get_nextvjoint(id)) {
      const CVjoint* joint = std::as_const(*m_store).GetVjointObjectOriginal(id);
      if (joint == nullptr) return false;
      const std::wstring name = joint->GetSubAttribute(L"vjsecrecname");
      double Hi = 0, Wi = 0, Tt = 0, Tb = 0;
      if (!GetPipeInfo(name, &Hi, &Wi, &Tt, &Tb, nullptr, nullptr)) return false;
      const double dist = joint->GetSubAttributeDouble(L"vjdist", 0), placed = joint->GetSubAttributeDouble(L"vjspinv", 0);
      const CProfileEntPos P(at.x + dist * kx * at.s, level(placed));
      if (!DrawSection(P, name.c_str(), 0, penNo, kFittingFallbackPen, threshold, 2, true)) return false;
      if (base == 2) {
        double ground = 0;
        if (!dw::drawing::get_span_gl_height(set.cale, std::abs(dist) <= 1e-5 ? 0.0 : dist, 0, 0, 0, &ground))
          return false;
        h = (ground - dl) * ky + leadGap;
      }
      if (AddPointLeader(CProfileEntPos(P.GetX(), at.yDL + h), CProfileEntPos(P.GetX(), P.GetY() + (Tb + Hi + Tt) * ky),
                         at.steps, CProfileMholeLeader::LEADER_LATERAL, hmargin, vmargin, text, at.record, at.webId,
                         routeId, spanId, 0, 6, id) == nullptr)
        return false;
      // The clearance at the joint's distance, without width or allowances.
      double I = 0;
      if (std::abs(dist) <= 1e-5) I = set.cale.getSpanHighHeight(0);
      else if (!set.cale.SpanHeightAt2(dist, &I)) return false;
      double C = 0, from = 0, to = 0;
      int flag = 0;
      if (placed - I > 1e-5) {
        C = placed - (I + set.cale.getSectDepth(1));
        from = placed, to = I + set.cale.getSectDepth(1);
      } else {
        const double T = placed + Tb + Hi + Tt;
        const double F = set.cale.GetPipebaseDefine() != 0 ? set.cale.getSectUnder2(1) : set.cale.getSectUnder(1);
        C = I - F - T;
        from = I - F, to = T;
        flag = 1;
      }
      if (C >= range - 1e-5) continue;
      if (DrawGapLeader(CProfileEntPos(P.GetX(), level(from)), CProfileEntPos(P.GetX(), level(to)), flag, flag, C, 1) ==
          0)
        return false;
    }
    return true;
  });
}

bool CProfileDrawPage::DrawSpanPointLeaders(bool holes) {
  const CDrawformdat& f = *m_pDrawformdat;
  if (!GetDrawPen(kFittingLeaderPen, nullptr, nullptr) && !GetDrawPen(kFittingLeaderFallback, nullptr, nullptr))
    ErrOutPen(kFittingLeaderPen);
  const double kx = 1000.0 / FittingKey(f, L"dfdxacale"), ky = 1000.0 / FittingKey(f, L"dfdyscale");
  const int base = f.GetSubAttributeInt(L"ileadbase", 0);
  const double leadGap = FittingKey(f, L"ileadgap"), pipeGap = FittingKey(f, L"pipedlgap");
  const std::wstring text = f.GetSubAttribute(holes ? L"mlohaultx" : L"mlsecvaltx");
  double hmargin = 0, vmargin = 0;
  GetLeaderMargin(FittingKey(f, L"ileadslant"), FittingKey(f, L"ileadmarla"), hmargin, vmargin);

  return WalkFittingRows(true, [&](FittingSpan& at) {
    if (!IsVacuumDisposal(at.disposal)) return true;
    const CSpan& span = *at.span;
    const auto spanId = static_cast<int32_t>(span.GetObjectId()), routeId = static_cast<int32_t>(span.GetRouteId());
    // The span's records with their distances, in the store's order.
    std::vector<std::pair<int32_t, double>> points = SpanPointsOf(holes, at.webId, spanId);
    const double newGl = span.GetSubAttributeDouble(L"newgl", 0);
    if (at.first) at.g1 = newGl;
    if (pipeGap - (span.GetSubAttributeDouble(L"lowercentinv", 0) + 0.5 - at.dl) > 1e-5)
      at.dl = GetNewDl(at.dl, newGl, at.g1);
    const double dl = at.dl;
    if (points.empty()) return true;
    FittingCale set;
    if (set.cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) {
      NoteFailedSpan(spanId);
      return false;
    }
    double h = base == 0 ? (m_dPageMaxGl - m_dPageMaxGlDl) * ky + leadGap : leadGap;
    const double length = span.GetSubAttributeDouble(L"splength", 0);
    double previous = -1e-10;
    for (;;) {
      // The nearest point still to come within the span; of equal ones the first listed.
      auto pick = points.end();
      for (auto it = points.begin(); it != points.end(); ++it) {
        const double d = it->second;
        if (!(length - d > 1e-5) || previous - d > 1e-5) continue;
        if (pick == points.end() || pick->second - d > 1e-5) pick = it;
      }
      if (pick == points.end()) break;
      const auto [id, d] = *pick;
      points.erase(pick);
      previous = d;
      const double x = at.x + d * kx * at.s;
      if (base == 2) {
        double ground = 0;
        if (!dw::drawing::get_span_gl_height(set.cale, std::abs(d) <= 1e-5 ? 0.0 : d, 0, 0, 0, &ground)) return false;
        h = (ground - dl) * ky + leadGap;
      }
      if (AddPointLeader(CProfileEntPos(x, at.yDL + h), CProfileEntPos(x, at.yDL), at.steps,
                         CProfileMholeLeader::LEADER_LATERAL, hmargin, vmargin, text, at.record, at.webId, routeId,
                         spanId, id, 0, 0) == nullptr)
        return false;
    }
    return true;
  });
}

bool CProfileDrawPage::DrawOhauls() { return DrawSpanPointLeaders(true); }
bool CProfileDrawPage::DrawSecvalves() { return DrawSpanPointLeaders(false); }
