// The leader of a pipe joining the profile at a manhole: a line from the pipe's section to the
// bend point, a horizontal line and up to four texts on it (route number, section, slope,
// invert). The horizontal line is as long as the widest text unless the format fixes it; the
// texts stack upwards from the line (or, with "lleadtype" 1 and the invert on, the lowest one
// below it) in the order of "lleadtxtorder3", "lleadtxtorder2", "lleadtxtorder1".
#include <algorithm>
#include <utility>

#include "base/text/format.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

namespace {

constexpr DrawPenType kInLeaderLine = 18, kInLeaderText = 19;
constexpr DrawFontType kInLeaderFont = 10;

// The span calculation released on every exit.
struct InLeaderCale {
  // The destructor also runs when SpanCaleInit has failed, so SpanCaleFree is called in that case
  // too.
  CSpanCale cale;
  ~InLeaderCale() { cale.SpanCaleFree(); }
};

}  // namespace

// Returns false when the font, format or span is missing, the span calculation cannot start, or a
// called text routine fails; a leader the format switches off still returns true. The texts are
// built and measured first because the length of the line depends on them. The lines are added
// before the texts, so a late false leaves them on the page.
bool CProfileDrawPage::DrawInPipeLeader(const CProfileEntPos& start, const CProfileEntPos& bend, int32_t spanId,
                                        int side, int upperInvert) {
  const int linePen = PenNumber(kInLeaderLine), textPen = PenNumber(kInLeaderText);
  CProfileFontDat font;
  if (RequireDrawFont(kInLeaderFont, font) == 0) return false;
  const CDrawformdat* format = GetFormat();
  // A null m_store ends up as a null span, so the test below also covers the later uses of
  // m_store.
  const CSpan* span = m_store ? std::as_const(*m_store).GetSpanObjectOriginal(spanId) : nullptr;
  if (format == nullptr || span == nullptr) return false;
  const CDrawformdat& f = *format;
  auto integer = [&](const wchar_t* key, int fallback = 0) { return f.GetSubAttributeInt(key, fallback); };
  auto text = [&](const wchar_t* key) { return f.GetSubAttribute(key); };
  const int type = integer(L"lleadtype");
  const bool routeOn = integer(L"lleadrnumon") != 0, sectionOn = integer(L"lleadsecon") != 0;
  const bool slopeOn = integer(L"lleadslanton") != 0, invertOn = integer(L"lleadinvon") != 0;
  SetDrawFig(spanId);
  auto figure = [&](const wchar_t* key) { return m_pDrawfig ? m_pDrawfig->GetSubAttributeInt(key, 0) : 0; };
  font.SetCdchpos(0);
  font.SetCdcvpos(8);
  // G is the step from one text to the next and sp the part of it the letters leave free: a step
  // of 3.5 with size 2.5 gives sp 1.
  const double G = font.GetDftlgap(), sp = G - font.GetDftsize();

  double W = 0, wr = 0;
  std::wstring routeText;
  int frameClass = 0, branch = 0;
  if (routeOn) {
    const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    if (route != nullptr) {
      routeText = route->GetSubAttribute(integer(L"lleadrmode") == 0 ? L"routenum" : L"subnum");
      frameClass = route->GetSubAttributeInt(L"rtattrib", 0);
      branch = route->GetSubAttributeInt(L"rttype", 0);
    }
    double height = 0;
    int lines = 1;
    GetRouteNumDrawWidLead(font, routeText, CProfileMholeLeader::LEADER_INFLOWPIPE, wr, height, lines);
    // Type 3 stacks the route number with the other texts, so its width competes for the maximum;
    // otherwise it stands in front of them and is added at the end. With wr 8 and a widest text of
    // 20, W becomes 20 or 28.
    if (type == 3) W = wr;
  }
  const std::wstring section = span->GetSubAttribute(L"spsecrecname");
  if (sectionOn)
    W = std::max(W, GetSecRecDrawWid(nullptr, font, section) + MeasureTextWidth(font, text(L"llsectx1")) +
                        MeasureTextWidth(font, text(L"llsectx2")));
  std::wstring slopeText;
  if (slopeOn) {
    const int unit = integer(L"slantunit");
    // Unit 1 turns 25 into 2.5 and unit 2 into 0.025. FRoundCol runs before the formatting so that
    // the configured rounding mode decides the last digit.
    const double factor = unit == 1 ? 0.1 : unit == 2 ? 0.001 : 1.0;
    const int digits = figure(L"dfslfig");
    const double value = FRoundCol(span->GetSubAttributeDouble(L"spslant", 0) * factor, digits, figure(L"dfslmode"));
    slopeText = text(L"llslanttx1") + dw::FormatW(L"%.*f", digits, value) + text(L"llslanttx2");
    if (integer(L"pressslantflg") == 1) {
      InLeaderCale set;
      if (set.cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) == 0) return false;
      // The replacement drops the prefix and suffix as well, and has to come before the width is
      // measured.
      if (set.cale.GetSecAttib() == 1) slopeText = text(L"pressslanttx");
    }
    W = std::max(W, MeasureTextWidth(font, slopeText));
  }
  std::wstring invertText;
  if (invertOn) {
    const int digits = figure(L"dfphfig");
    const double value = FRoundCol(span->GetSubAttributeDouble(upperInvert != 0 ? L"uppercentinv" : L"lowercentinv", 0),
                                   digits, figure(L"dfphmode"));
    // With the sign switched on, 12.5 at two digits reads +12.50.
    invertText = text(L"llinvtx1") +
                 dw::FormatW(integer(L"lleadinvaddpm") != 0 ? L"%+.*f" : L"%.*f", digits, value) + text(L"llinvtx2");
    W = std::max(W, MeasureTextWidth(font, invertText));
  }
  // A fixed length also replaces the route number's share, and may be shorter than the texts.
  if (integer(L"lleadhlengfix") != 0) W = f.GetSubAttributeDouble(L"leadhleng", 0);
  else if (type != 3) W = wr + W;

  const double direction = side == 2 ? -1.0 : 1.0;
  // x0 is the left end of the horizontal line on either side, so the texts start from it in both
  // cases: a bend at 100 with W 28 gives 72 for side 2, otherwise 100.
  const double x0 = side == 2 ? bend.GetX() - W : bend.GetX();
  if (integer(L"lleaddraw") != 0 && linePen != 0) {
    AddEnt(std::make_unique<CProfileEntLine>(start, bend, kInLeaderLine, 0u));
    // A leader without texts or fixed length has no horizontal line to draw.
    if (W > 1e-10)
      AddEnt(std::make_unique<CProfileEntLine>(bend, CProfileEntPos(bend.GetX() + direction * W, bend.GetY()),
                                               kInLeaderLine, 0u));
  }
  if (integer(L"lleadtext") == 0 || textPen == 0) return true;

  const double xt = type == 3 ? x0 : x0 + wr;
  const double y = bend.GetY();
  // With y 50, G 3.5 and sp 1 the levels are D 46.5, C 51, B 54.5 and A 58.
  const double A = y + 2 * G + sp, B = y + G + sp, C = y + sp, D = y - G;
  const bool belowLine = type == 1 && invertOn;
  const double places[3] = {belowLine ? D : C, belowLine ? C : B, belowLine ? B : A};
  const int n = (sectionOn ? 1 : 0) + (slopeOn ? 1 : 0) + (invertOn ? 1 : 0);
  if (routeOn) {
    double rx = x0, ry = y + (sp > 0 ? sp : 0);
    if (type == 3) {
      rx = xt;
      // One step above the topmost text: two texts fill C and B, so the number goes to B + G, and
      // with no texts it takes C itself. Type 3 does not use D, so the count alone decides.
      ry = (n == 3 ? A : n == 2 ? B : C) + (n != 0 ? G : 0);
    }
    if (!DrawRouteNumLead(rx, ry, routeText, frameClass, branch, CProfileMholeLeader::LEADER_INFLOWPIPE, y))
      return false;
  }
  int next = 0;
  const std::pair<const wchar_t*, int> orders[3] = {{L"lleadtxtorder3", 3}, {L"lleadtxtorder2", 2},
                                                    {L"lleadtxtorder1", 1}};
  for (const auto& [key, fallback] : orders) {
    const int item = integer(key, fallback);
    const bool on = (item == 1 && sectionOn) || (item == 2 && slopeOn) || (item == 3 && invertOn);
    // An item that is switched off or unknown takes no place, so the remaining texts close up
    // towards the line.
    if (!on || next >= 3) continue;
    const double at = places[next++];
    if (item == 1) {
      if (!DrawSecRecText(xt, at, 1, section, font, 0, textPen, kInLeaderText, 1)) return false;
    } else {
      AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(xt, at), item == 2 ? slopeText : invertText, 0.0, font,
                                               kInLeaderText));
    }
  }
  return true;
}
