// Laying out and drawing the leaders of a page (DrawMholeLeader): every leader registered by
// the body steps, sorted from the right of the page to the left, its text block measured,
// raised clear of the blocks already placed (drawing/body/leader_overlap.h), its groups placed
// with their underlines, and its line drawn.
//
// Stacking rules: V stacks the groups of a leader upwards along the leader's angle (group 0 at
// the base); S sets them side by side, each group a slanted line of its own, group n-1 next to
// the leader line. Symbols: n groups, angle theta, c = cos, s = sin, t = tan; z the font size,
// g its line pitch, p = g - z; M the leader kind's margin.
//
// The block record of a leader: top = Vtop, bottom = Vbottom, right = Htop, left = Hbottom.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/numeric/compare.h"
#include "drawing/body/leader_overlap.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/leader_pen.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/entities/text_measure.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "keeper/store/object_manager.h"

namespace {

// Macro keys are looked up anywhere inside a segment's text. A segment holding one of them is
// sized by get_leader_text_size and may be drawn as a figure; other segments are measured as plain
// text.
constexpr const wchar_t* kLlRouteNum = L"[M:ROUTENUM]";
constexpr const wchar_t* kLlSecDisp = L"[M:SECDISP]";
constexpr const wchar_t* kLlMholeNo = L"[M:MHOLENO]";
constexpr double kLlRad = 3.14159265358979323846 / 180.0;

bool LlContains(const std::wstring& text, const wchar_t* key) { return text.find(key) != std::wstring::npos; }

}  // namespace

// State of one DrawMholeLeader run. The index and the block list receive the same record for each
// leader laid out, and plain chooses which of the two answers the overlap question. An entry that
// is never filled keeps counts false, so the overlap rule passes over it.
struct CProfileDrawPage::LeaderLayoutState {
  dw::drawing::CLeaderOverlapIndex index;
  std::vector<dw::drawing::LeaderBlock> blocks;
  bool plain = false;
};

// The margin is read from the format by leader kind: both manhole kinds share one key, and the
// intersection kinds share another. A missing format or an unlisted kind gives 0, which the width
// methods take as no extra spacing.
double CProfileDrawPage::LeaderKindMargin(const CProfileMholeLeader& leader) const {
  const CDrawformdat* f = GetFormat();
  if (f == nullptr) return 0;
  switch (leader.GetLeaderType()) {
    case CProfileMholeLeader::LEADER_NEWMHOLE:
    case CProfileMholeLeader::LEADER_OLDMHOLE: return f->GetSubAttributeDouble(L"mleadmar", 0);
    case CProfileMholeLeader::LEADER_LATERAL: return f->GetSubAttributeDouble(L"ileadmarla", 0);
    case CProfileMholeLeader::LEADER_GLCHANGE: return f->GetSubAttributeDouble(L"ileadmargl", 0);
    case CProfileMholeLeader::LEADER_INTERS:
    case CProfileMholeLeader::LEADER_INT_WATER:
    case CProfileMholeLeader::LEADER_INT_RAIN:
    case CProfileMholeLeader::LEADER_INT_SEWAGE:
    case CProfileMholeLeader::LEADER_INT_CHANNEL:
    case CProfileMholeLeader::LEADER_INT_GAS:
    case CProfileMholeLeader::LEADER_INT_ELEC:
    case CProfileMholeLeader::LEADER_INT_TEL: return f->GetSubAttributeDouble(L"ileadmar", 0);
    default: return 0;
  }
}

// Returns the width in x and the height in y. Plain text is as high as the font's line pitch
// whatever its content; a segment with a macro key depends on the leader and the store, so its
// size comes from get_leader_text_size.
CProfileEntPos CProfileDrawPage::LeaderSegmentSize(const CProfileMholeLeader& leader, const CProfileFontDat& font,
                                                  const std::wstring& text) const {
  CProfileEntPos size;
  if (!LlContains(text, kLlRouteNum) && !LlContains(text, kLlSecDisp) && !LlContains(text, kLlMholeNo)) {
    size.Set(MeasureTextWidth(font, text), font.GetDftlgap());
    return size;
  }
  get_leader_text_size(m_store, m_strSupport, GetFormat(), font, text, leader, size, m_bVPipeOut);
  return size;
}

// Extent of a leader under rule V. The groups share one base x, so the width is that of the
// longest group, with one font size of lead-in added and projected on the horizontal. With
// segments summing to 20, z = 3 and an angle of 60, that is (20 + 3) * 0.5 = 11.5.
double CProfileDrawPage::GetMholeVLeaderWidth(const CProfileMholeLeader& leader, const CProfileFontDat& font,
                                              double angle, double& height) const {
  const double c = cos_deg(angle), z = font.GetDftsize(), m = LeaderKindMargin(leader);
  double width = 0;
  for (const auto& group : leader.GetLederTextList2()) {
    double sum = 0;
    for (const ZUDText& segment : *group) sum += LeaderSegmentSize(leader, font, segment.GetText()).GetX();
    width = std::max(width, (sum + z) * c);
  }
  // One margin per group, turned from a distance across the slanted lines into a vertical one: two
  // groups with margin 3 at 60 degrees give 2 * 3 / 0.5 = 12. A negative margin counts as 0, and a
  // cosine near 0 gives height 0 instead of a division by it.
  height = zun_is_zero(c, 1e-5) ? 0.0 : leader.GetOutTextListSize2() * (std::max(0.0, m) / c);
  return width;
}

// Extent of a leader under rule S. The groups are walked from n-1 down to 0, the order in which
// CreateMholeLeader places them, and each is reached by adding the shifts up to it. The width is
// the furthest right end of them all.
double CProfileDrawPage::GetMholeHLeaderWidth(const CProfileMholeLeader& leader, const CProfileFontDat& font,
                                              double angle, double& offset) const {
  const double c = cos_deg(angle), s = sin_deg(angle), m = LeaderKindMargin(leader);
  const auto& groups = leader.GetLederTextList2();
  double width = 0;
  offset = 0;
  bool firstProcessed = true;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    double sum = 0, tallest = 0;
    for (const ZUDText& segment : **it) {
      const CProfileEntPos size = LeaderSegmentSize(leader, font, segment.GetText());
      sum += size.GetX();
      tallest = std::max(tallest, size.GetY());
    }
    const double h = std::max(tallest, m);
    // The first group walked stands at the base and adds no shift. Each later one moves right by
    // its own height over s: at 90 degrees, three groups 4 high stand at 0, 4 and 8, and with c
    // near 0 the width becomes about 8.
    if (!firstProcessed && !zun_is_zero(s, 1e-5)) offset += h / s;
    firstProcessed = false;
    width = std::max(width, sum * c + offset);
  }
  return width;
}

// Builds the query for the overlap rule and changes only the y of base. Leader 0 is the rightmost
// one and has nothing placed before it, so it returns at once. Blocks 0 to index-1 must already be
// recorded in the state.
void CProfileDrawPage::MoveOverlappedText2(LeaderLayoutState& state, bool vertical, int index,
                                           const CProfileMholeLeader& leader, double width, double angle,
                                           double height, CProfileEntPos& base) const {
  if (index <= 0) return;
  const int n = leader.GetOutTextListSize2();
  dw::drawing::LeaderQuery q;
  q.step = leader.GetStep();
  q.vertical = vertical;
  q.width = width;
  q.right = base.GetX() + width;
  // Near 90 degrees the tangent is finite but huge, about 1.6e16. The index's Raise hands slopes
  // above 1e6 to the plain rule, so both ways still work from the same comparisons.
  q.t = std::tan(angle * kLlRad);
  if (vertical) {
    q.height = height;
    q.xr = base.GetX();
  } else {
    // Under rule S the reference x is that of the last group to the right, counted in horizontal
    // margins. With base x 100, three groups and a margin of 4 it is 108; with a width of 20 at 45
    // degrees the height is (20 + 4) * 1 = 24.
    q.xr = base.GetX() + (n - 1) * leader.GetHmargin();
    q.height = (width + leader.GetHmargin()) * q.t;
  }
  const double y = state.plain ? dw::drawing::RaiseLeaderPlain(state.blocks, index, q, base.GetY())
                               : state.index.Raise(index, q, base.GetY());
  base.Set(base.GetX(), y);
}

// Prepares one group for drawing: neighbouring texts, and macros that can be written as text, are
// joined in e, while a segment needing a figure is put out alone after the run before it. The
// order of the input is kept, so the drawn line reads as the template does.
int CProfileDrawPage::ch_mholeleadtext2(const std::list<ZUDText>& in, DrawPenType textPenType,
                                        std::list<ZUDText>& out) const {
  // The format is used without a check, so a caller must have one; DrawMholeLeader returns before
  // any layout when there is none.
  const CDrawformdat& f = *GetFormat();
  const int rtype = f.GetSubAttributeInt(L"mleadrtype", 0), fracex = f.GetSubAttributeInt(L"mleadrfracex", 0);
  const std::wstring fracChars = f.GetSubAttribute(L"mleadrfracexp3");
  const int mnumfrac = f.GetSubAttributeInt(L"mnumfrac", 0);
  // Each of the three slots selects one part of a section display: 1 the mark figure, 2 the plane
  // text, 3 the mark text, other values nothing. Slots of 3, 2 and 0 give the mark text followed
  // by the plane text.
  int widths[3] = {f.GetSubAttributeInt(L"bdsecwid1", 0), f.GetSubAttributeInt(L"bdsecwid2", 0),
                   f.GetSubAttributeInt(L"bdsecwid3", 0)};
  std::wstring e;
  double spacing = 0;
  // Puts out the run gathered so far, then the figure's segment, and starts a new run. The run is
  // put out even when empty; CreateLeaderZUDTextObject adds no text entity for an empty segment.
  auto emitApart = [&](const ZUDText& segment) {
    ZUDText plain;
    plain.SetText(e);
    out.push_back(plain);
    out.push_back(segment);
    e.clear();
  };
  for (const ZUDText& segment : in) {
    const std::wstring text = segment.GetText();
    if (text.empty()) continue;
    spacing = std::max(spacing, segment.GetLinespacing());
    if (const size_t at = text.find(kLlRouteNum); at != std::wstring::npos) {
      // With mleadrtype other than 0 the route number is drawn as a figure in every case. With 0
      // it is joined to the text, unless mleadrfracex is set and the route holds one of the
      // characters listed in mleadrfracexp3.
      if (rtype == 0) {
        int first = 0, second = 0;
        std::wstring route;
        parse_routenum_macro(text.substr(at), first, second, route);
        if (fracex == 0 || route.find_first_of(fracChars) == std::wstring::npos) {
          e += route;
          continue;
        }
      }
      emitApart(segment);
    } else if (const size_t at2 = text.find(kLlMholeNo); at2 != std::wstring::npos) {
      std::wstring number;
      parse_mholeno_macro(text.substr(at2), number);
      // A fraction needs both the setting and a hyphen in the number: with mnumfrac set, 12-3 is
      // put out alone while 12 is joined to the text around it.
      if (mnumfrac != 0 && number.find(L'-') != std::wstring::npos) {
        emitApart(segment);
      } else {
        e += number;
      }
    } else if (const size_t at3 = text.find(kLlSecDisp); at3 != std::wstring::npos) {
      std::wstring name, markFile, planeText, markText;
      parse_secdisp_macro(text.substr(at3), name);
      // The text pen decides what surrounds the section text: pen type 1 has a prefix and a
      // suffix, type 2 only a suffix, and other types neither. A section drawn as a figure gets
      // none of them here.
      const std::wstring prefix = textPenType == 1 ? f.GetSubAttribute(L"llsectx1") : L"";
      const std::wstring suffix = textPenType == 1   ? f.GetSubAttribute(L"llsectx2")
                                  : textPenType == 2 ? f.GetSubAttribute(L"bdpdsecunit")
                                                     : L"";
      // A failed lookup ends the group at this point. The caller works from the segments already
      // in out and does not read the count.
      if (!get_sectrec_draw_info(m_store, m_strSupport, name, markFile, planeText, markText, m_bVPipeOut))
        return static_cast<int>(out.size());
      // The figure needs a slot asking for it and a mark file to draw. With a slot of 1 but no
      // file, the section is written as text from the remaining slots.
      const bool figure = std::find(std::begin(widths), std::end(widths), 1) != std::end(widths) && !markFile.empty();
      if (figure) {
        emitApart(segment);
      } else {
        e += prefix;
        for (int w : widths) e += w == 2 ? planeText : w == 3 ? markText : L"";
        e += suffix;
      }
    } else {
      e += text;
    }
  }
  // The closing run carries the largest line spacing found among the group's non-empty segments;
  // runs put out earlier, ahead of a figure, are not given it.
  if (!e.empty()) {
    ZUDText last;
    last.SetText(e);
    if (spacing > 0) last.SetLinespacing(spacing, false);
    out.push_back(last);
  }
  return static_cast<int>(out.size());
}

// The segments drawn with figures of their own: a framed or divided route number (the route
// class and attribute are the two digits after the key), a section display with its mark
// figure, a manhole number written as a fraction. Fonts are the leader's own, not the aligned
// copy of plain texts.
bool CProfileDrawPage::DrawLeaderFigure(const CProfileMholeLeader& leader, const wchar_t* key,
                                        const std::wstring& text, const CProfileEntPos& at,
                                        const CProfileFontDat& font, DrawPenType textPenType, double angle) {
  // The key must occur in the text: substr throws when find has returned npos.
  // CreateLeaderZUDTextObject passes only a key it has just found there.
  const std::wstring from = text.substr(text.find(key));
  if (std::wstring_view(key) == kLlRouteNum) {
    int routeClass = 0, attribute = 0;
    std::wstring route;
    parse_routenum_macro(from, routeClass, attribute, route);
    return DrawRouteNumLead(at.GetX(), at.GetY(), route, attribute, routeClass, leader.GetLeaderType(), 0);
  }
  if (std::wstring_view(key) == kLlSecDisp) {
    std::wstring name;
    parse_secdisp_macro(from, name);
    return DrawSecRecText(at.GetX(), at.GetY(), 1, name, font, angle, 1, textPenType, 0);
  }
  std::wstring number;
  parse_mholeno_macro(from, number);
  const CDrawformdat* format = GetFormat();
  return DrawMholeNum(at.GetX(), at.GetY(), number, format ? format->GetSubAttributeInt(L"mnumfrac", 0) : 0, font,
                      angle, 1, textPenType);
}

// Measures a group, and draws it unless measureOnly is set, through the same steps, so both passes
// give the same size. The width is taken along the slanted line, not the horizontal; the height is
// that of the tallest segment; lines is 0 for an empty group and otherwise 1.
bool CProfileDrawPage::CreateLeaderZUDTextObject(bool measureOnly, const CProfileMholeLeader& leader,
                                                 const std::list<ZUDText>& segments,
                                                 const CProfileEntPos& origin, const CProfileFontDat& font,
                                                 DrawPenType textPenType, double angle, double& width,
                                                 double& height, int& lines) {
  // The changed alignment applies to plain texts only; figures are drawn with the leader's own
  // font.
  CProfileFontDat copy = font;
  copy.SetCdchpos(0);
  copy.SetCdcvpos(8);
  const double c = cos_deg(angle), s = sin_deg(angle), g = font.GetDftlgap();
  width = height = 0;
  lines = 0;
  CProfileEntPos cursor = origin;
  for (const ZUDText& segment : segments) {
    const std::wstring text = segment.GetText();
    double w = 0, h = g;
    const wchar_t* special = LlContains(text, kLlRouteNum) ? kLlRouteNum
                             : LlContains(text, kLlSecDisp) ? kLlSecDisp
                             : LlContains(text, kLlMholeNo) ? kLlMholeNo
                                                        : nullptr;
    if (special != nullptr) {
      const CProfileEntPos size = LeaderSegmentSize(leader, font, text);
      w = size.GetX(), h = std::max(size.GetY(), 0.0);
      if (!measureOnly && !DrawLeaderFigure(leader, special, text, cursor, font, textPenType, angle)) {
        ErrOut1(193, special, true);
        return false;
      }
    } else {
      w = MeasureTextWidth(copy, text);
      if (!measureOnly && !text.empty())
        AddEnt(std::make_unique<CProfileEntText>(cursor, text, angle, copy, textPenType));
    }
    width += w;
    // The next segment starts where this one ends along the slant: a width of 10 at 30 degrees
    // moves the cursor by about 8.66 across and 5 up.
    cursor.Set(cursor.GetX() + w * c, cursor.GetY() + w * s);
    height = std::max(height, h);
    lines = std::max(lines, 1);
  }
  return true;
}

// Lays out and draws one leader. The base must be raised before anything is placed, since each
// group is positioned from it, and the block record and line end follow from the placed groups.
// DrawMholeLeader then copies them into the block that later leaders are tested against.
bool CProfileDrawPage::CreateMholeLeader(LeaderLayoutState& state, bool vertical, int index,
                                         const CProfileFontDat& font, CProfileMholeLeader* leader, bool drawTexts,
                                         bool drawLine, DrawPenType textPenType, DrawPenType linePenType,
                                         double angle) {
  const int n = leader->GetOutTextListSize2();
  const double c = cos_deg(angle), s = sin_deg(angle);
  // Extent and overlap.
  CProfileEntPos B = leader->GetBasePos();
  if (drawTexts) {
    double width = 0, height = 0, offset = 0;
    width = vertical ? GetMholeVLeaderWidth(*leader, font, angle, height) : GetMholeHLeaderWidth(*leader, font, angle, offset);
    MoveOverlappedText2(state, vertical, index, *leader, width, angle, height, B);
  }
  // The raised base is stored back in the leader because the overlap block takes its base x from
  // there.
  leader->SetBasePos(B);

  const double z = font.GetDftsize(), g = font.GetDftlgap(), p = g - z;
  // The text starts a little way along its underline: one font size under rule V on a slant, 0.25
  // otherwise. It also sits p across from the line, so that the underline does not touch it.
  const double along = vertical && !zun_is_zero(angle, 1e-5) ? z : 0.25;
  const double hm = leader->GetHmargin(), vm = leader->GetVmargin();
  double dx = 0, dy = 0, reach = 0, top = 0;
  CProfileEntPos E(0, 0), F = B, G = B, R(0, 0);
  bool ok = true;
  if (drawTexts) {
    std::vector<const std::list<ZUDText>*> groups;
    for (const auto& group : leader->GetLederTextList2()) groups.push_back(group.get());
    for (int step = 0; step < n && ok; ++step) {
      // Both rules begin with the group standing at the base: group 0 under V, group n-1 under S.
      const int k = vertical ? step : n - 1 - step;
      std::list<ZUDText> merged;
      ch_mholeleadtext2(*groups[static_cast<size_t>(k)], textPenType, merged);
      if (!vertical && step > 0) {
        double w = 0, h = 0;
        int lines = 0;
        CreateLeaderZUDTextObject(true, *leader, merged, B, font, textPenType, angle, w, h, lines);
        const double q = zun_is_zero(s, 1e-5) ? 0.0 : std::max(lines * g + p, h + p) / s;
        dx += std::max(q, hm);
      }
      const CProfileEntPos A(B.GetX() + dx, B.GetY() + dy);
      const CProfileEntPos T(A.GetX() + along * c - p * s, A.GetY() + along * s + p * c);
      double w = 0, h = 0;
      int lines = 0;
      if (!CreateLeaderZUDTextObject(false, *leader, merged, T, font, textPenType, angle, w, h, lines)) {
        ok = false;
        break;
      }
      if (k == n - 1) leader->SetTopTextHeight(h);
      // Under V, w grows by the lead-in so that the underline spans it as well, matching the
      // measured width, and reach is a length along the slant. Under S, reach is a page x, since
      // each group starts at a different one.
      if (vertical) {
        w += z;
        reach = std::max(reach, w);
      } else {
        reach = std::max(reach, w * c + A.GetX());
      }
      const CProfileEntPos U(A.GetX() + w * c, A.GetY() + w * s);
      AddEnt(std::make_unique<CProfileEntLine>(A, U, linePenType, 0u));
      if (vertical) {
        // The distance to the next group is measured across the lines and divided by c to give a
        // vertical step. A distance of 5 at 60 degrees becomes 10, and the vertical margin is the
        // least step allowed.
        const double q = zun_is_zero(c, 1e-5) ? 0.0 : std::max(lines * g + p, h + p) / c;
        dy += std::max(q, vm);
        if (k == 0) E = F = G = R = A;
        if (k == n - 1) {
          F = A;
          // After the top group, dy also takes in the rise of the longest underline, which makes R
          // the upper right corner of the whole stack. No later group uses dy.
          dy += reach * s;
          R.Set(R.GetX() + reach * c, R.GetY() + dy);
        }
      } else {
        const double w2 = std::max(lines * g + p, h + p);
        const double q = zun_is_zero(c, 1e-5) ? w2 : w2 / c;
        // Each group under S ends at its own height, so the top is the highest underline end plus
        // the room for the text above it.
        top = std::max(top, std::max(q, vm) * c + U.GetY());
        if (k == n - 1) {
          E = F = G = A;
          // Group n-1 is the first one placed here. The left edge lies beyond it by the room its
          // own text needs, with the horizontal margin as the least value.
          E.Set(E.GetX() - std::max(zun_is_zero(s, 1e-5) ? 0.0 : w2 / s, hm), E.GetY());
        }
        if (k == 0) {
          F = A;
          R.Set(reach, top);
        }
      }
    }
  }
  if (drawTexts) {
    leader->SetVtop(R.GetY());
    leader->SetVbottom(E.GetY());
    leader->SetHtop(R.GetX());
    leader->SetHbottom(vertical ? E.GetX() : E.GetX() - along);
  } else {
    // Without texts there is no block. DrawMholeLeader records such a leader with counts false, so
    // these values raise no other leader.
    leader->SetVtop(0), leader->SetVbottom(0), leader->SetHtop(0), leader->SetHbottom(vertical ? 0 : -along);
  }
  // Under V the line runs up to the top group, passing the bases of the others. Under S it ends at
  // group n-1, and a second line joins the bases across to group 0.
  const CProfileEntPos end = vertical ? F : G;
  leader->SetEndPos(end);
  if (drawLine) {
    AddEnt(std::make_unique<CProfileEntLine>(leader->GetStPos(), end, linePenType, 0u));
    if (!vertical && n > 1 && !(G == F)) AddEnt(std::make_unique<CProfileEntLine>(G, F, linePenType, 0u));
  }
  return ok;
}

// Draws the registered leaders in one pass. Each needs the final blocks of those to its right, so
// sorting, laying out and recording must keep this order. A leader without groups, pens or
// anything to draw is passed over.
int CProfileDrawPage::DrawMholeLeader() {
  const CDrawformdat* f = GetFormat();
  if (f == nullptr) return 1;
  const int leadType = f->GetSubAttributeInt(L"mleadtype", 0);
  CPenFontMan pens;
  pens.Load(*f, *this);
  // Stable, so leaders that compare equal keep the order in which they were registered. The
  // position after sorting is the index used by the overlap rule.
  std::stable_sort(m_arMholeLeader.begin(), m_arMholeLeader.end(), [](const auto& a, const auto& b) {
    return dw::drawing::compare_leader_base(a.get(), b.get()) < 0;
  });
  LeaderLayoutState state;
  state.plain = m_leaderOverlapPlain;
  const int n = static_cast<int>(m_arMholeLeader.size());
  state.index.Reset(n);
  state.blocks.assign(static_cast<size_t>(n), dw::drawing::LeaderBlock{});
  for (int i = 0; i < n; ++i) {
    CProfileMholeLeader* leader = m_arMholeLeader[static_cast<size_t>(i)].get();
    if (leader->GetOutTextListSize2() == 0) continue;
    bool lineDraw = false, textDraw = false;
    int32_t linePenNo = 0, textPenNo = 0;
    CDrawpendat::TYPE linePen{}, textPen{};
    CProfileFontDat font;
    double angle = 0;
    if (!pens.Get(leader->GetLeaderType(), lineDraw, linePenNo, linePen, textDraw, textPenNo, textPen, font, angle))
      continue;
    const bool texts = textDraw && textPenNo != 0, line = lineDraw && linePenNo != 0;
    if (!texts && !line) continue;
    const bool at90 = zun_same_double(angle, 90, 1e-5), at0 = zun_is_zero(angle, 1e-5);
    // With mleadtype 0 every angle but 90 stacks by V; with other values only angle 0 does. So 60
    // degrees gives V in the first case and S in the second, while 0 and 90 give the same rule in
    // both.
    const bool vertical = leadType == 0 ? !at90 : at0;
    CreateMholeLeader(state, vertical, i, font, leader, texts, line, static_cast<DrawPenType>(textPen),
                      static_cast<DrawPenType>(linePen), angle);
    dw::drawing::LeaderBlock block;
    block.step = leader->GetStep();
    block.counts = texts;
    block.baseX = leader->GetBasePosX();
    block.left = leader->GetHbottom(), block.right = leader->GetHtop();
    block.top = leader->GetVtop(), block.bottom = leader->GetVbottom();
    block.endY = leader->GetEndPos().GetY(), block.vmargin = leader->GetVmargin();
    state.blocks[static_cast<size_t>(i)] = block;
    // The index must get the same block as the list, after the leader has its final position:
    // Raise reads its own copy and the trees built from it.
    state.index.Place(i, block);
  }
  return 1;
}
