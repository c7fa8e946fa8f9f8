// The pipes of a page in longitudinal section (DrawPipe): per span the invert line, the inside
// top, the outer walls of large sections, the centre line, an existing pipe laid in the same
// span, the flow arrow (DrawFlowArw), the water line, the hydraulic grade line and the extra
// line of the extra drawing data.
//
// Symbols as in the manholes; a level Z of a row lies at yDL + (Z - DL) * ky. Pens: each pipe
// has an outline and a centre-line pen chosen by route attribute, span attribute and pressure;
// a specific pen type missing from the format falls back to the general one (reported unless
// in check mode only when that is missing too).
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/entities/ent_line.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

namespace {

// PenNumber looks these up; a number of 0 means the line in question is left out, while the rest
// of the page goes on.
constexpr DrawPenType kPipeSub = 37, kPipeSubCentre = 47, kPipeWater = 34, kPipeGrade = 43, kPipeArrow = 36;

// Outline and centre-line pen types (specific, fallback) by row: planned, existing, future,
// pressure; column: not subsidised, subsidised.
struct PipePenRow {
  // The index into outline and centre is 0 for span attribute 0 and 1 for any other value; each
  // fallback serves both columns.
  DrawPenType outline[2], outlineFallback, centre[2], centreFallback;
};
// The row order is fixed by PipePenRowOf, which returns rows by position, so the two must change
// together.
constexpr PipePenRow kPipePens[4] = {{{71, 72}, 7, {79, 80}, 44},
                                     {{73, 74}, 8, {81, 82}, 45},
                                     {{75, 76}, 9, {83, 84}, 46},
                                     {{77, 78}, 38, {85, 86}, 48}};

double PipeKey(const CDrawformdat& f, const wchar_t* key) { return f.GetSubAttributeDouble(key, 0); }

// Pressure wins over the route attribute. Any attribute other than 0 or 1 lands in row 2, so the
// index stays within the table: attribute 5 without pressure gives row 2.
const PipePenRow& PipePenRowOf(int routeAttrib, bool pressure) {
  return kPipePens[pressure ? 3 : routeAttrib == 0 ? 0 : routeAttrib == 1 ? 1 : 2];
}

}  // namespace

// Returns the type that was asked for together with its number, so entities carry a type the
// format defines. A pen found with number 0 is returned as it is, without trying the fallback, and
// DrawPipe then omits that line.
CProfileDrawPage::PipePen CProfileDrawPage::ResolvePipePen(DrawPenType specific, DrawPenType fallback) const {
  int number = 1;
  DrawPenType found = specific;
  if (GetDrawPen(specific, &number, &found)) return {specific, number};
  if (GetDrawPen(fallback, &number, &found)) return {fallback, number};
  // The report names the specific type, yet the fallback type is returned with number 1, so the
  // pipe is still drawn.
  ErrOutPen(specific);
  return {fallback, 1};
}

CProfileDrawPage::PipePens CProfileDrawPage::PipePensOf(int routeAttrib, int spanAttrib, bool pressure) const {
  const PipePenRow& row = PipePenRowOf(routeAttrib, pressure);
  const int column = spanAttrib == 0 ? 0 : 1;
  return {ResolvePipePen(row.outline[column], row.outlineFallback), ResolvePipePen(row.centre[column], row.centreFallback)};
}

// Makes the same choice as PipePensOf but hands out the types alone, without a lookup in the
// format and so without a report.
void CProfileDrawPage::PipeOutlinePenTypes(int routeAttrib, int spanAttrib, bool pressure, DrawPenType& specific,
                                           DrawPenType& fallback) {
  const PipePenRow& row = PipePenRowOf(routeAttrib, pressure);
  specific = row.outline[spanAttrib == 0 ? 0 : 1];
  fallback = row.outlineFallback;
}

// Here y is the level at the far end of the span, where the arrow points, while x is its near end.
// An arrow that is left out also returns 1, so it does not stop the page.
int CProfileDrawPage::DrawFlowArw(double length, double, double slope, double x, double y, double sign) {
  const CDrawformdat& f = *GetFormat();
  const int pen = PenNumber(kPipeArrow);
  const double margin = PipeKey(f, L"farwmargin"), shaft = PipeKey(f, L"farwleng");
  // With a margin of 2 and a shaft of 5 the span must be longer than 9; exactly 9 gets no arrow.
  // The negated test also turns away a length that is not a number.
  if (!(length > 2 * margin + shaft)) return 1;
  // The tip is found by going back from the far end along the slope. With x 100, y 50, length 20,
  // margin 2, slope -0.1, gap 1 and sign 1 it lies at 118, 51.2.
  const CProfileEntPos tip(x + (length - margin) * sign, y + PipeKey(f, L"farwgap") - margin * slope * sign);
  const CProfileEntPos tail(tip.GetX() - shaft * sign, tip.GetY() - shaft * slope * sign);
  if (pen == 0) return 1;
  AddEnt(std::make_unique<CProfileEntLine>(tail, tip, kPipeArrow, 0u));
  // The factor turns degrees into radians. Multiplying the angle by the sign and adding half a
  // turn for a falling x keeps the single barb behind the tip and on the upper side of the shaft
  // in both directions.
  double theta = std::atan(slope) - PipeKey(f, L"farwang") * 0.017453292519943 * sign;
  if (sign < 0) theta += 3.141592654;
  const double barb = PipeKey(f, L"farwtopleng");
  AddEnt(std::make_unique<CProfileEntLine>(
      CProfileEntPos(tip.GetX() - std::cos(theta) * barb, tip.GetY() - std::sin(theta) * barb), tip, kPipeArrow, 0u));
  return 1;
}

// Returns 0 as soon as a row cannot be set up or a water depth cannot be worked out; lines added
// before that are not taken back here.
int CProfileDrawPage::DrawPipe() {
  const CDrawformdat& f = *m_pDrawformdat;
  // Looked up once, in the format's order, for their reports.
  for (int attrib = 0; attrib < 2; ++attrib)
    for (int row = 0; row < 4; ++row) ResolvePipePen(kPipePens[row].outline[attrib], kPipePens[row].outlineFallback);
  const int penWater = PenNumber(kPipeWater), penGrade = PenNumber(kPipeGrade), penSub = PenNumber(kPipeSub);
  for (int attrib = 0; attrib < 2; ++attrib)
    for (int row = 0; row < 4; ++row) ResolvePipePen(kPipePens[row].centre[attrib], kPipePens[row].centreFallback);
  const int penSubCentre = PenNumber(kPipeSubCentre);

  // Millimetres on paper per metre: a scale of 500 gives 2, so a span of 30 m is drawn 60 mm long.
  const double kx = 1000.0 / PipeKey(f, L"dfdxacale"), ky = 1000.0 / PipeKey(f, L"dfdyscale");
  const double dlvgap = PipeKey(f, L"dlvgap"), doubleLimit = PipeKey(f, L"doublepipe");
  const bool byThickness = f.GetSubAttributeInt(L"doublepipemode", 0) != 0;
  const bool pressurePens = f.GetSubAttributeInt(L"pressspen", 0) == 1;
  const int arrows = f.GetSubAttributeInt(L"flowarw", 0);
  const bool openTop = f.GetSubAttributeInt(L"openpipetop", 0) != 0;
  const bool water = f.GetSubAttributeInt(L"wlinedraw", 0) != 0, grade = f.GetSubAttributeInt(L"awlinedraw", 0) != 0;

  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (!row.SetLayout(m_store, record, false)) return 0;
    const double yDL = StepBase(row.GetSteps() != 0 ? 1 : 0) + dlvgap;
    const bool down = row.GetDir() == CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM;
    const double s = down ? 1.0 : -1.0;
    // The walk goes down the flow in both directions. On a row that is not downstream it starts at
    // the end position with the ids swapped, and x falls.
    double x = down ? row.GetStPosition() : row.GetEndPosition();
    const auto first = static_cast<int32_t>(down ? row.GetSTSpanID() : row.GetEndSpanID());
    const auto last = static_cast<int32_t>(down ? row.GetEndSpanID() : row.GetSTSpanID());
    double dl = row.GetDlhi();
    bool failed = false;
    // The callback returns true to go on and false to stop. The walk's end alone does not tell why
    // it stopped, hence the failed flag.
    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      const auto spanId = static_cast<int32_t>(span.GetObjectId());
      const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
      const double L = span.GetSubAttributeDouble(L"splength", 0) * kx, x2 = x + s * L;
      double I1 = 0, I2 = 0;
      get_centerinv(spanId, I1, I2);
      int32_t lowerId = 0;
      const bool hasLower = m_store->GetLowerSpan(spanId, lowerId);
      const CSpan* lower = hasLower ? m_store->GetSpanObjectOriginal(lowerId) : nullptr;
      // Mode 1 puts an arrow on the last span of a route, where no lower span exists or the lower
      // one belongs to another route; mode 2 puts one on each span drawn.
      const bool arrow = arrows == 2 || (arrows == 1 && (lower == nullptr || lower->GetRouteId() != span.GetRouteId()));
      // Each path that goes on must leave through here. A span without a drawable pipe still takes
      // up its length, or the following spans would be drawn out of place.
      auto advance = [&] {
        x = x2;
        return true;
      };

      const std::wstring name = span.GetSubAttribute(L"spsecrecname");
      double H = 0, Tt = 0, Tb = 0;
      std::wstring kind;
      // A span without a section yet (a web not designed) has no pipe to draw and nothing is
      // missing from the catalogue; a section the catalogue does not know is named.
      if (name.empty()) return advance();
      if (!GetPipeInfo(name, &H, nullptr, &Tt, &Tb, nullptr, &kind)) {
        ErrOut1(199, name, false);
        return advance();
      }
      const std::wstring subName = span.GetSubAttribute(L"spsecrecnamesub");
      double Hs = 0, Tts = 0, Tbs = 0;
      std::wstring subKind;
      // An unknown section of the existing pipe is reported and drops that pipe alone; the main
      // pipe is still drawn.
      bool sub = penSub != 0 && !subName.empty();
      if (sub && !GetPipeInfo(subName, &Hs, nullptr, &Tts, &Tbs, nullptr, &subKind)) {
        ErrOut1(198, subName, false);
        sub = false;
      }
      // The limit itself does not count as large: with a limit of 1.5, a height of 1.5 keeps
      // single walls.
      const bool doubled = byThickness ? Tb > doubleLimit : H > doubleLimit;
      // Must come before any call of level, which reads dl by reference. The new datum stays in
      // force for the rest of the row, while spans already drawn keep theirs.
      dl = RebaseDatum(dl, I2, span.GetSubAttributeDouble(L"newgl", 0));
      const bool pressure = pressurePens && get_sectionId(name) != 0 && IsPresspipe(name) == 1;
      const PipePens pens = PipePensOf(route ? route->GetSubAttributeInt(L"rtattrib", 0) : 0,
                                       span.GetSubAttributeInt(L"spattrib", 0), pressure);
      auto level = [&](double z) { return yDL + (z - dl) * ky; };
      const CProfileEntPos P1(x, level(I1)), P2(x2, level(I2));
      const CProfileEntPos S1(x, level(span.GetSubAttributeDouble(L"upperinvsub", 0)));
      const CProfileEntPos S2(x2, level(span.GetSubAttributeDouble(L"lowerinvsub", 0)));
      // Slopes on paper, for the arrows. A drop of 2 over a length of 20 gives -0.1 when x grows
      // and 0.1 when it falls.
      const double m = (P2.GetY() - P1.GetY()) / (x2 - x), ms = (S2.GetY() - S1.GetY()) / (x2 - x);
      // Offsets from the invert line. With H 1.0, Tt 0.1, Tb 0.12 and ky 10 the inside top lies 10
      // above it, the outer top 11 above and the outer bottom 1.2 below.
      const double h = H * ky, ho = (H + Tt) * ky, hb = Tb * ky, hs = Hs * ky, hos = (Hs + Tts) * ky, hbs = Tbs * ky;
      // Other kinds are treated as open and get neither a top nor a centre line, unless the format
      // asks for tops.
      const bool closed = kind == L"pipe" || kind == L"cbox" || kind == L"egg" || openTop;
      const bool subClosed = subKind == L"pipe" || subKind == L"cbox" || subKind == L"egg" || openTop;
      auto shifted = [&](const CProfileEntPos& a, const CProfileEntPos& b, double dy, DrawPenType pen) {
        AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(a.GetX(), a.GetY() + dy),
                                                 CProfileEntPos(b.GetX(), b.GetY() + dy), pen, 0u));
      };
      const bool outline = pens.outline.number != 0;
      if (sub) shifted(S1, S2, 0, kPipeSub);
      if (outline) shifted(P1, P2, 0, pens.outline.type);
      if (closed) {
        if (sub && subClosed) shifted(S1, S2, hs, kPipeSub);
        if (outline) shifted(P1, P2, h, pens.outline.type);
      }
      if (doubled) {
        if (closed) {
          if (sub && subClosed) shifted(S1, S2, hos, kPipeSub);
          if (outline) shifted(P1, P2, ho, pens.outline.type);
        }
        if (sub) shifted(S1, S2, -hbs, kPipeSub);
        if (outline) shifted(P1, P2, -hb, pens.outline.type);
      }
      if (closed) {
        if (sub && subClosed && penSubCentre != 0) shifted(S1, S2, hs / 2, kPipeSubCentre);
        if (pens.centre.number != 0) shifted(P1, P2, h / 2, pens.centre.type);
      }
      if (arrow) {
        // The comma expression sets the flag first and then yields false, which ends the walk.
        if (sub && DrawFlowArw(L, hs, ms, x, S2.GetY(), s) == 0) return failed = true, false;
        if (DrawFlowArw(L, h, m, x, P2.GetY(), s) == 0) return failed = true, false;
      }
      if (water) {
        CSpanCale cale;
        double depth = 0;
        // The depth is calculated only after a successful set-up, and SpanCaleFree runs in either
        // case before the result is tested.
        const bool ok = cale.SpanCaleInit(m_store, nullptr, spanId, false, false, &SpanCaleCache()) != 0 &&
                        cale.calcWaterDepth(&depth) != 0;
        cale.SpanCaleFree();
        if (!ok) return failed = true, false;
        // The water line runs parallel to the invert, raised by one depth for the whole span.
        if (penWater != 0) shifted(P1, P2, depth * ky, kPipeWater);
      }
      // Unlike the water line, this one joins two separate levels, so it need not be parallel to
      // the pipe.
      if (grade && span.GetSubAttributeInt(L"mwcalcflg", 0) == 1 && penGrade != 0)
        AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x, level(span.GetSubAttributeDouble(L"mwhigh", 0))),
                                                 CProfileEntPos(x2, level(span.GetSubAttributeDouble(L"mwlow", 0))),
                                                 kPipeGrade, 0u));
      int extra = 0;
      if (is_exdrawlinedata(spanId, extra)) {
        const tagEXDRAWLINEDAT& d = m_arExDrawLineDat[static_cast<size_t>(extra)];
        auto line = std::make_unique<CProfileEntLine>(CProfileEntPos(x, level(d.startLevel)),
                                                      CProfileEntPos(x2, level(d.endLevel)), 0, 0u);
        // The line starts with pen type 0 and gets its attributes here; if that fails, the
        // unique_ptr frees it and nothing is added.
        if (set_ExLineAtt(extra, line.get())) AddEnt(std::move(line));
      }
      return advance();
    });
    if (failed) return 0;
  }
  return 1;
}
