// Band texts that are more than a string at a point: the section-record text (a mark figure, a
// mark text and a plane text in the order the format chooses, with a prefix and a suffix), the
// route number in one or two lines inside its frame with the lines and the dimension line of
// its band row, the route number of a leader, the manhole number written as a fraction, and
// the slope cell of a slope band.
//
// Positions are paper millimetres, angles degrees. A pen number of 0 switches the part it
// belongs to off; a missing pen record counts as pen 1 (reported unless in check mode).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "drawing/bands/belt_dat.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/entities/secinfo_dat.h"
#include "drawing/entities/text_measure.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/draw_format.h"

namespace {

// Lays out composite texts and appends them as text, line and arc entities, either to an array the
// caller passes or to the page's own m_entities. The three section-record methods fill a
// SecRecForm each and share DrawSecRec, which sets the parts one after another along the text
// direction. Route numbers of band rows and section items are turned into a CDrawRouteParam by
// RouteParamOf, pass through the overload that adds the row's lines, and end in the overload that
// draws text and frame; a leader's number goes straight to that last one. Overloads without an
// array argument forward to their counterpart with m_entities.
constexpr double kTextDegree = 0.017453292519943;
constexpr double kTextRadianDegrees = 57.295779513082;
// This is a pen type, not a pen number: PenNumber looks up its number, which is only compared with
// 0, while the entities carry the type. Dimension lines, arrowheads, end arcs and the diagonal of
// a slope cell share it.
constexpr DrawPenType kArrowPen = 25;
constexpr DrawFontType kMarkFont = 12;

// Tests no pen number, so the caller must already have decided that the line is wanted.
void RouteLine(CProfileDrawPage::EntArray& out, double x1, double y1, double x2, double y2, DrawPenType pen) {
  out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), pen, 0u));
}

// Uses the font as it stands; the caller sets the alignment codes on its own copy first.
void RouteText(CProfileDrawPage::EntArray& out, double x, double y, const std::wstring& text, double angle,
             const CProfileFontDat& font, DrawPenType pen) {
  out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), text, angle, font, pen));
}

// What the three forms of the section-record text differ in.
struct SecRecForm {
  std::wstring prefix, suffix;
  // Each entry names the part at that place of the run: 1 the mark figure, 2 the mark text, 3 the
  // plane text. Other values draw nothing and take no width, so {3, 1, 0} gives the plane text
  // followed by the figure.
  int orders[3] = {0, 0, 0};
  // The plain form places and counts its affixes whenever it has them (an empty prefix too);
  // the band and range forms only those that are not empty.
  bool plainAffix = false, withAffix = false;
  // Added to the paper x after centring and not turned with the text angle.
  double shiftX = 0;
};

// Measures the whole run first, then places the parts from a running point (px, py) that moves on
// by the width of each part. With fromStart 0 the run is centred on (x, y), otherwise it starts
// there. Returns false when the record gives no texts or the font for a loaded mark figure is
// missing.
bool DrawSecRec(CProfileDrawPage& page, const SecRecForm& form, double x, double y, int fromStart,
                const std::wstring& name, CProfileFontDat font, double angle, DrawPenType pen) {
  const double pw = page.MeasureTextWidth(font, form.prefix), sw = page.MeasureTextWidth(font, form.suffix);
  std::wstring markFile, planeText, markText;
  double height = 0, planeWidth = 0, markWidth = 0;
  // The plane width comes back before the mark width, whereas the order numbers below put the mark
  // text (2) before the plane text (3).
  if (!page.GetSecRecText(name, font, markFile, planeText, markText, &height, &planeWidth, &markWidth)) return false;
  // Indexed by order number, so slot 0 only fills the place. The figure counts as wide as the font
  // size.
  const double parts[4] = {0, font.GetDftsize(), markWidth, planeWidth};
  // Orders outside 1 to 3 give 0, in step with the default branch of the switch below, so the
  // measured width and the drawn run agree.
  auto part = [&parts](int order) { return order >= 1 && order <= 3 ? parts[order] : 0.0; };
  double width = part(form.orders[0]) + part(form.orders[1]) + part(form.orders[2]);
  // Has to count the same affixes that prefixOn and suffixOn place later, or a centred run would
  // sit off its point.
  if (form.plainAffix ? form.withAffix : pw + sw > 0) width += pw + sw;
  const double c = std::cos(angle * kTextDegree), s = std::sin(angle * kTextDegree);
  double px = x, py = y;
  // Steps back half the width along the text direction: a width of 20 at 90 degrees lowers py by
  // 10 and leaves px where it is.
  if (fromStart == 0) px -= width / 2 * c, py -= width / 2 * s;
  px += form.shiftX;
  // The font is this function's own copy, so the caller's alignment codes stay as they were.
  font.SetCdchpos(0);
  font.SetCdcvpos(8);
  // Adds one text at the running point, then moves the point on along the text direction.
  auto place = [&](const std::wstring& text, double advance) {
    page.AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(px, py), text, angle, font, pen));
    px += advance * c, py += advance * s;
  };
  const bool prefixOn = form.plainAffix ? form.withAffix : !form.prefix.empty();
  const bool suffixOn = form.plainAffix ? form.withAffix : !form.suffix.empty();
  if (prefixOn) place(form.prefix, pw);
  for (int order : form.orders) {
    switch (order) {
      case 1: {
        // A record without a mark file, or with one that does not load, still uses up its place,
        // because the advance after this block is unconditional and the width above has counted
        // it.
        if (!markFile.empty()) {
          CDxfControl dxf;
          if (dxf.LoadDxfFile(markFile.c_str())) {
            // The mark font is asked for only once a figure has been loaded, so records without a
            // figure do not depend on it.
            CProfileFontDat markFont;
            if (page.RequireDrawFont(kMarkFont, markFont) == 0) return false;
            CProfileDrawPage::EntArray figure;
            dxf.ConvertToEntities(figure, markFont, px, py, font.GetDftsize(), angle);
            page.AppendDrawEnt(figure);
          }
        }
        px += font.GetDftsize() * c, py += font.GetDftsize() * s;
        break;
      }
      case 2: place(markText, markWidth); break;
      case 3: place(planeText, planeWidth); break;
      default: break;
    }
  }
  // Nothing follows the suffix, so it needs no advance.
  if (suffixOn) place(form.suffix, 0);
  return true;
}

}  // namespace

// Takes the part order from the drawing format. An affix of 0 gives no affixes, 1 gives a prefix
// and a suffix, and 2 a suffix only. Without a format the orders stay 0 and no part of the record
// is drawn. A draw of 0 counts as success.
bool CProfileDrawPage::DrawSecRecText(double x, double y, int fromStart, const std::wstring& name,
                                      CProfileFontDat font, double angle, int draw, DrawPenType pen, int affix) {
  if (draw == 0) return true;
  SecRecForm form;
  form.plainAffix = true;
  form.withAffix = affix != 0;
  const CDrawformdat* format = GetFormat();
  if (format != nullptr) {
    if (affix == 1) {
      form.prefix = format->GetSubAttribute(L"llsectx1");
      form.suffix = format->GetSubAttribute(L"llsectx2");
    } else if (affix == 2) {
      // The prefix stays empty here but is still placed, as an empty text of its own, because the
      // plain form goes by withAffix alone.
      form.suffix = format->GetSubAttribute(L"bdpdsecunit");
    }
    form.orders[0] = format->GetSubAttributeInt(L"bdsecwid1", 0);
    form.orders[1] = format->GetSubAttributeInt(L"bdsecwid2", 0);
    form.orders[2] = format->GetSubAttributeInt(L"bdsecwid3", 0);
  }
  return DrawSecRec(*this, form, x, y, fromStart, name, font, angle, pen);
}

bool CProfileDrawPage::DrawSecRecTextBelt(const CBeltDat* band, double x, double y, int fromStart,
                                          const std::wstring& name, CProfileFontDat font, double angle, int draw,
                                          DrawPenType pen) {
  if (draw == 0) return true;
  SecRecForm form;
  form.prefix = band->dbdftext1;
  form.suffix = band->dbdatext1;
  // Type 1 bands keep their part order in flags 5 to 7, all others in flags 1 to 3; only the
  // others can get the sideways shift.
  if (band->dbdtype == 1) {
    form.orders[0] = band->dbdflg5, form.orders[1] = band->dbdflg6, form.orders[2] = band->dbdflg7;
  } else {
    form.orders[0] = band->dbdflg1, form.orders[1] = band->dbdflg2, form.orders[2] = band->dbdflg3;
    // A vertical band cell stands its text on the cell's middle line.
    if (band->dbddtdir == 1) form.shiftX = font.GetDftsize() / 2;
  }
  return DrawSecRec(*this, form, x, y, fromStart, name, font, angle, pen);
}

bool CProfileDrawPage::DrawSecRecTextSec(const CSecInfoDat* item, double x, double y, int fromStart,
                                         const std::wstring& name, CProfileFontDat font, double angle, int draw,
                                         DrawPenType pen) {
  if (draw == 0) return true;
  SecRecForm form;
  form.prefix = item->dsidftext1;
  form.suffix = item->dsidatext1;
  // The array counts from 0, so these are its fifth to seventh flags.
  form.orders[0] = item->dsidflg[4], form.orders[1] = item->dsidflg[5], form.orders[2] = item->dsidflg[6];
  return DrawSecRec(*this, form, x, y, fromStart, name, font, angle, pen);
}

// Draws text and frame around the same centre (x, y), each under its own switch. The frame types
// 3, 4 and 6 are the types 1, 2 and 5 with a separator between two text lines.
bool CProfileDrawPage::DrawRouteNum(double x, double y, const std::wstring& text, int branch, int frameType, double w,
                                    double h, double space, bool dbl, bool dblBranch, int fraex,
                                    const CCustomRoutenumDivider& divider, const CProfileFontDat& font, double angle,
                                    int drawText, DrawPenType textPen, int drawFrame, DrawPenType framePen,
                                    EntArray& out) const {
  if (drawText != 0) {
    std::vector<std::wstring> lines;
    // A text that the divider cannot split is drawn whole, as one line.
    if (!divider.GetSampleString(text, fraex, lines) || lines.empty()) lines.assign(1, text);
    // A single line needs no separator, so the two-line frame types fall back to their plain
    // partners: 3 to 1, 4 to 2, 6 to 5.
    if (lines.size() == 1) frameType = frameType == 3 ? 1 : frameType == 4 ? 2 : frameType == 6 ? 5 : frameType;
    CProfileFontDat copy = font;
    copy.SetCdchpos(6);
    copy.SetCdcvpos(8);
    // The pitch is the distance from one line to the next including the text height, so gap is the
    // blank between them.
    const double size = font.GetDftsize(), pitch = font.GetDftlgap(), gap = pitch - size;
    const double s = std::sin(angle * kTextDegree), c = std::cos(angle * kTextDegree);
    // One line is lowered by half its size at right angles to the text, which centres it: with a
    // size of 3 at angle 0 it covers y - 1.5 to y + 1.5.
    if (lines.size() == 1) {
      RouteText(out, x + size / 2 * s, y - size / 2 * c, lines[0], angle, copy, textPen);
    } else {
      // The two lines stand either side of the centre, which falls in the gap between them.
      RouteText(out, x + pitch * s, y - pitch * c, lines[1], angle, copy, textPen);
      // With a size of 3 and a pitch of 4 at angle 0, the second line covers y - 4 to y - 1 and
      // the first y + 1 to y + 4, leaving equal room on both sides of the centre. Lines after the
      // second are not drawn.
      RouteText(out, x - gap * s, y + gap * c, lines[0], angle, copy, textPen);
    }
  }
  if (drawFrame != 0) {
    // Branch routes have a switch of their own for the double frame line.
    const bool twin = branch != 0 ? dblBranch : dbl;
    const CProfileEntPos centre(x, y);
    switch (frameType) {
      case 1: case 3: DrawRouteNumCircle(centre, w, h, angle, space, framePen, twin, out); break;
      case 2: case 4: DrawRouteNumRect(centre, w, h, angle, space, framePen, twin, out); break;
      case 5: case 6: DrawRouteNumKoban(centre, w, h, angle, space, framePen, twin, out); break;
      default: break;
    }
    if (frameType == 3 || frameType == 4 || frameType == 6) DrawRouteNumSeparater(centre, w, h, angle, framePen, out);
  }
  return true;
}

bool CProfileDrawPage::DrawRouteNum(double x, double y, const std::wstring& text, int branch, int frameType, double w,
                                    double h, double space, bool dbl, bool dblBranch, int fraex,
                                    const CCustomRoutenumDivider& divider, const CProfileFontDat& font, double angle,
                                    int drawText, DrawPenType textPen, int drawFrame, DrawPenType framePen) {
  return DrawRouteNum(x, y, text, branch, frameType, w, h, space, dbl, dblBranch, fraex, divider, font, angle,
                      drawText, textPen, drawFrame, framePen, m_entities);
}

// Draws one band row's number at xText, then the row's vertical lines, then the dimension line
// between x1 and x2. Here y is the lower edge of the row, and the number and dimension line stand
// on its middle line ym.
bool CProfileDrawPage::DrawRouteNum(const CDrawRouteParam& param, double x1, double x2, double y, double xText,
                                    int continuous, const std::wstring& text, int branch, int drawText,
                                    DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen,
                                    int drawFrame, DrawPenType framePen, EntArray& out) const {
  // The arrowheads below point outwards from x1 on the left and x2 on the right, so the ends must
  // be in ascending order.
  if (x1 > x2) std::swap(x1, x2);
  const int arrowPen = PenNumber(kArrowPen);
  const CDrawformdat* format = GetFormat();
  const double arrowLength = format ? format->GetSubAttributeDouble(L"beltarwleng", 0) : 0;
  const double arrowWidth = format ? format->GetSubAttributeDouble(L"beltarwwid", 0) : 0;
  const double itemHeight = param.GetItemHeight(), ym = y + itemHeight / 2;
  DrawRouteNum(xText, ym, text, branch, param.GetRouteNumType(), param.GetFrameWidth(), param.GetFrameHeight(),
               param.GetWLineSpace(), param.GetWLineKansen() != 0, param.GetWLineEda() != 0,
               param.GetLinefeedMode(), param.GetCustomData(), param.GetDrawFontDat(),
               param.GetDataDir() == 1 ? 90 : 0, drawText, textPen, drawFrame, framePen, out);
  // Needs both switches: lineSet and lineHere.
  if (lineSet != 0 && lineHere != 0) DrawDataVerticalLine(x1, x2, y, itemHeight, linePen, out);
  // The middle of the span, not xText, decides the room and the break. With a frame width of 20
  // and arrows of 5, a span of 0 to 40 gives 20 - 10 - 5 = 5 and is long enough, while 0 to 28
  // gives -1 and gets no dimension line. The small tolerance lets an exact fit such as 0 to 30
  // pass despite rounding.
  const double c = (x1 + x2) / 2, half = param.GetFrameWidth() / 2;
  // Room for the frame and both arrowheads: x2 - x1 >= frame width + 2 arrow lengths.
  const bool longEnough = x1 <= c - half - arrowLength + 1e-9;
  if (param.GetDrawCentLineFlg() && longEnough && arrowPen != 0) {
    if (continuous != 0) {
      RouteLine(out, x1, ym, x2, ym, kArrowPen);
    } else {
      // Broken around the middle of the span, where the frame of a centred number stands.
      RouteLine(out, x1, ym, c - half, ym, kArrowPen);
      RouteLine(out, c + half, ym, x2, ym, kArrowPen);
    }
    if (param.GetDrawArwFlg()) {
      // Each arrowhead is two strokes from the end point inwards, one on each side of the line. A
      // length of 2 and a width of 0.5 give strokes to (x1 + 2, ym + 0.5) and (x1 + 2, ym - 0.5),
      // so the opening is twice beltarwwid.
      for (double sign : {1.0, -1.0}) {
        RouteLine(out, x1, ym, x1 + arrowLength, ym + sign * arrowWidth, kArrowPen);
        RouteLine(out, x2, ym, x2 - arrowLength, ym + sign * arrowWidth, kArrowPen);
      }
    }
  }
  return true;
}

bool CProfileDrawPage::DrawRouteNum(const CDrawRouteParam& param, double x1, double x2, double y, double xText,
                                    int continuous, const std::wstring& text, int branch, int drawText,
                                    DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen,
                                    int drawFrame, DrawPenType framePen) {
  return DrawRouteNum(param, x1, x2, y, xText, continuous, text, branch, drawText, textPen, lineSet, lineHere,
                      linePen, drawFrame, framePen, m_entities);
}

// Copies a band's settings into the common parameter, so bands and section items share one drawing
// path. A setting added to the parameter has to be filled in both converters.
CDrawRouteParam CProfileDrawPage::RouteParamOf(const CBeltDat& band) {
  CDrawRouteParam param;
  param.SetDrawFontDat(band.DataFontDat);
  param.SetRouteNumType(band.dbdrttype);
  param.SetFrameWidth(band.dbdrtwsize);
  param.SetFrameHeight(band.dbdrthsize);
  param.SetWLineSpace(band.dbdrtwspace);
  param.SetWLineKansen(band.dbdrtwline);
  param.SetWLineEda(band.dbdrtwlineeda);
  param.SetLinefeedMode(band.dbdrtfraex);
  param.SetCustomData(band.GetRoutenumDivider());
  param.SetItemHeight(band.dbddathi);
  param.SetDataDir(band.dbddtdir);
  // The band holds these switches as numbers, and any value other than 0 turns them on.
  param.SetDrawCentLineFlg(band.dbddtcline != 0);
  param.SetDrawArwFlg(band.dbddtcarw != 0);
  return param;
}

CDrawRouteParam CProfileDrawPage::RouteParamOf(const CSecInfoDat& item) {
  CDrawRouteParam param;
  param.SetDrawFontDat(item.FontDat);
  param.SetRouteNumType(item.dsidrttype);
  param.SetFrameWidth(item.dsidrtwsize);
  param.SetFrameHeight(item.dsidrthsize);
  param.SetWLineSpace(item.dsidrtwspace);
  param.SetWLineKansen(item.dsidrtwline);
  param.SetWLineEda(item.dsidrtwlineeda);
  param.SetLinefeedMode(item.dsidrtfraex);
  param.SetCustomData(item.GetRoutenumDivider());
  param.SetItemHeight(item.dsiddathi);
  param.SetDataDir(item.dsidtdir);
  param.SetDrawCentLineFlg(item.dsidcline);
  param.SetDrawArwFlg(item.dsidcarw);
  return param;
}

bool CProfileDrawPage::DrawRouteNum(const CBeltDat* band, double x1, double x2, double y, double xText,
                                    int continuous, const std::wstring& text, int branch, int drawText,
                                    DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen,
                                    int drawFrame, DrawPenType framePen, EntArray& out) const {
  return DrawRouteNum(RouteParamOf(*band), x1, x2, y, xText, continuous, text, branch, drawText, textPen, lineSet,
                      lineHere, linePen, drawFrame, framePen, out);
}

bool CProfileDrawPage::DrawRouteNum(const CBeltDat* band, double x1, double x2, double y, double xText,
                                    int continuous, const std::wstring& text, int branch, int drawText,
                                    DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen,
                                    int drawFrame, DrawPenType framePen) {
  return DrawRouteNum(band, x1, x2, y, xText, continuous, text, branch, drawText, textPen, lineSet, lineHere, linePen,
                      drawFrame, framePen, m_entities);
}

bool CProfileDrawPage::DrawRouteNum(const CSecInfoDat* item, double x1, double x2, double y, double xText,
                                    int continuous, const std::wstring& text, int branch, int drawText,
                                    DrawPenType textPen, int drawFrame, DrawPenType framePen, EntArray& out) const {
  // Both line switches are 0, so no vertical lines are drawn and the pen passed for them has no
  // effect.
  return DrawRouteNum(RouteParamOf(*item), x1, x2, y, xText, continuous, text, branch, drawText, textPen, 0, 0,
                      textPen, drawFrame, framePen, out);
}

bool CProfileDrawPage::DrawRouteNum(const CSecInfoDat* item, double x1, double x2, double y, double xText,
                                    int continuous, const std::wstring& text, int branch, int drawText,
                                    DrawPenType textPen, int drawFrame, DrawPenType framePen) {
  return DrawRouteNum(item, x1, x2, y, xText, continuous, text, branch, drawText, textPen, drawFrame, framePen,
                      m_entities);
}

// Builds the content of one slope cell: upright texts at both ends, the slope text above the
// middle line, the joined second text below it, arcs at the ends and the diagonal. Works from left
// to right after ordering x1 and x2, and keeps in exchanged whether the direction was reversed.
bool CProfileDrawPage::DrawSlantLine(const CBeltDat* band, double x1, double x2, double y, bool slope, bool text1On,
                                     bool text2On, int ends, const std::wstring& slopeText, const std::wstring& text1,
                                     const std::wstring& text2, const std::wstring& leftText,
                                     const std::wstring& rightText, int draw, DrawPenType pen, EntArray& out,
                                     bool diagonal) const {
  if (draw == 0) return true;
  const std::wstring* left = &leftText;
  const std::wstring* right = &rightText;
  const bool exchanged = x1 > x2;
  // The end texts change sides together with the coordinates. Only the pointers are swapped, so
  // the caller's strings are not touched.
  if (exchanged) std::swap(x1, x2), std::swap(left, right);
  CProfileFontDat font = band->DataFontDat;
  const double h = band->dbddathi, mid = y + h / 2, run = x2 - x1;
  const double size = font.GetDftsize(), pitch = font.GetDftlgap(), gap = pitch - size;
  // atan2: a run of no width stands the texts upright, and a band of no height as well lays them flat
  // (h / run would be 0 / 0 there and turn the angle into NaN in the drawing file).
  double phi = std::atan2(h, run) * kTextRadianDegrees;
  // The texts are drawn at -phi, parallel to the diagonal. With h and run both 10, phi is 45 and
  // the texts fall at -45 degrees; an exchanged cell has phi -45 and rising texts at 45.
  if (exchanged) phi = -phi;
  const int arrowPen = PenNumber(kArrowPen);
  // The end texts come as a pair: if either is empty, neither is drawn. The arcs further down do
  // not depend on them.
  if (ends != 0 && !left->empty() && !right->empty()) {
    auto end = [&](double x, const std::wstring& text, int vpos, int code) {
      CProfileFontDat copy = font;
      // The vertical position is set on the font copy and again on the entity, so both have to be
      // changed together.
      copy.SetDftvpos(vpos);
      copy.SetCdcvpos(code);
      auto entity = std::make_unique<CProfileEntText>(CProfileEntPos(x, mid), text, 90.0, copy, pen);
      entity->SetVpos(code);
      out.push_back(std::move(entity));
    };
    // Both texts are turned by 90 degrees and stand gap inside their own end, which is why the two
    // ends use different vertical codes.
    end(x1 + gap, *left, 0, 0);
    end(x2 - gap, *right, 2, 8);
  }
  CProfileFontDat bottom = font;
  bottom.SetDftvpos(2);
  bottom.SetCdcvpos(8);
  // The offsets go straight up and down even when the text is slanted. With a size of 3 and a
  // pitch of 4, this text stands at mid + 1 and the second one at mid - 4.
  if (slope && !slopeText.empty()) RouteText(out, x1 + run / 2, mid + gap, slopeText, -phi, bottom, pen);
  // The two texts are joined without a separator, and one that is switched off adds nothing.
  const std::wstring second = (text1On ? text1 : L"") + (text2On ? text2 : L"");
  if (!second.empty()) RouteText(out, x1 + run / 2, mid - pitch, second, -phi, bottom, pen);
  // A pen number of 0 removes arcs and diagonal but leaves the texts.
  if (arrowPen != 0) {
    if (ends == 1) {
      // Unlike the text angles these are radians: a half circle from -90 to 90 degrees at the left
      // end and one from 90 to 270 degrees at the right end, each with half the cell height as its
      // radius.
      for (const auto& [cx, from, to] : {std::tuple{x1, -1.570796327, 1.570796327},
                                         std::tuple{x2, 1.570796327, 4.712388981}}) {
        auto arc = std::make_unique<CProfileEntArc>(CProfileEntPos(cx, mid), h / 2, h / 2, from, to, kArrowPen);
        arc->ExplodeArc();
        out.push_back(std::move(arc));
      }
    }
    // The diagonal goes with the other content: a cell in which everything is switched off gets
    // none, even if diagonal is set.
    if (diagonal && (slope || text1On || text2On || ends != 0)) {
      // Follows the sign of phi: rising to the right when exchanged, otherwise falling to the
      // right.
      if (exchanged) RouteLine(out, x1, y, x2, y + h, kArrowPen);
      else RouteLine(out, x1, y + h, x2, y, kArrowPen);
    }
  }
  return true;
}

// Draws the cell into an array of its own, hands that to the page and then adds the vertical
// lines. The cell method orders only its own copies of x1 and x2, so lineAt1 still belongs to the
// caller's x1 when the run goes from right to left.
bool CProfileDrawPage::DrawSlantLine(const CBeltDat* band, double x1, double x2, double y, bool slope, bool text1On,
                                     bool text2On, int ends, const std::wstring& slopeText, const std::wstring& text1,
                                     const std::wstring& text2, const std::wstring& leftText,
                                     const std::wstring& rightText, int draw, DrawPenType pen, bool lineAt1,
                                     bool lineAt2, int lines, DrawPenType linePen) {
  EntArray cell;
  if (!DrawSlantLine(band, x1, x2, y, slope, text1On, text2On, ends, slopeText, text1, text2, leftText, rightText, draw,
                     pen, cell, true))
    return false;
  AppendDrawEnt(cell);
  // Does not depend on draw: with draw 0 the cell comes back empty and successful, and the
  // vertical lines are still drawn.
  if (lines != 0) {
    if (lineAt1) RouteLine(m_entities, x1, y, x1, y + band->dbddathi, linePen);
    if (lineAt2) RouteLine(m_entities, x2, y, x2, y + band->dbddathi, linePen);
  }
  return true;
}

namespace {

// Font, text pen and format group of a leader's route number by leader type.
struct LeadRouteRow {
  // A fallback of 0 means that the type has none; the same holds for the pens.
  DrawFontType font, fontFallback;
  DrawPenType textPen, textPenFallback;
  bool inflow;             // the inflow-pipe leader's "lleadr" group, angle 0
  const wchar_t* slant;    // the angle key of the other types
};

// Fills the row for a leader type. For a type it does not know it returns false and leaves the row
// unchanged, and the caller then draws nothing.
bool LeadRouteRowOf(int type, LeadRouteRow& row) {
  switch (type) {
    case CProfileMholeLeader::LEADER_NEWMHOLE:
    case CProfileMholeLeader::LEADER_OLDMHOLE: row = {8, 0, 15, 0, false, L"mleadslant"}; return true;
    case CProfileMholeLeader::LEADER_INTERS: row = {9, 0, 17, 0, false, L"ileadslant"}; return true;
    // Laterals and ground-level changes have a font and pen of their own and fall back to those of
    // the intersection leader, 9 and 17.
    case CProfileMholeLeader::LEADER_LATERAL: row = {13, 9, 41, 17, false, L"ileadslant"}; return true;
    case CProfileMholeLeader::LEADER_GLCHANGE: row = {14, 9, 42, 17, false, L"ileadslant"}; return true;
    case CProfileMholeLeader::LEADER_INFLOWPIPE: row = {10, 0, 19, 0, true, nullptr}; return true;
    default: break;
  }
  // Relies on the types from LEADER_INT_WATER to LEADER_INT_TEL having consecutive values. Their
  // pens lie three apart: the first type gets 51, the next 54.
  if (type >= CProfileMholeLeader::LEADER_INT_WATER && type <= CProfileMholeLeader::LEADER_INT_TEL) {
    const DrawPenType pen = 51 + 3 * (type - CProfileMholeLeader::LEADER_INT_WATER);
    row = {9, 0, pen, 0, false, L"ileadslant"};
    return true;
  }
  return false;
}

}  // namespace

// Gathers font, pens, frame and divider settings for the leader type, turns the corner point (x,
// y) into the centre that DrawRouteNum expects, and draws into the page.
bool CProfileDrawPage::DrawRouteNumLead(double x, double y, const std::wstring& text, int frameClass, int branch,
                                        int leaderType, double base) {
  const DrawPenType framePenType = frameClass == 0 ? 10 : frameClass == 1 ? 11 : 12;
  const int framePen = PenNumber(framePenType);
  LeadRouteRow row{};
  if (!LeadRouteRowOf(leaderType, row)) return false;
  CProfileFontDat font;
  // A type that names a fallback font must find one of its two fonts, or nothing is drawn.
  if (GetDrawFont(row.font, font) == 0) {
    if (row.fontFallback == 0) {
      // A type without a fallback goes on with the default font.
    } else if (GetDrawFont(row.fontFallback, font) == 0) {
      return false;
    }
  }
  DrawPenType textPenType = row.textPen;
  int textPen = 1;
  // If neither pen record exists, the error names the type's own pen, and the text is drawn under
  // that type with number 1.
  if (!GetDrawPen(row.textPen, &textPen, nullptr)) {
    if (row.textPenFallback != 0 && GetDrawPen(row.textPenFallback, &textPen, nullptr)) {
      textPenType = row.textPenFallback;
    } else {
      ErrOutPen(row.textPen);
      textPen = 1;
    }
  }
  const CDrawformdat* format = GetFormat();
  const std::wstring group = row.inflow ? L"lleadr" : L"mleadr";
  // The keys of both groups differ only in their prefix: the tail "wid" gives "mleadrwid" or
  // "lleadrwid".
  auto key = [&group](const wchar_t* tail) { return group + tail; };
  // Without a format every setting reads as 0, which also means frame type 0 and a measured size.
  auto integer = [&](const std::wstring& k) { return format ? format->GetSubAttributeInt(k.c_str(), 0) : 0; };
  auto number = [&](const std::wstring& k) { return format ? format->GetSubAttributeDouble(k.c_str(), 0) : 0.0; };
  const int frameType = integer(key(L"type"));
  const double frameWidth = number(key(L"wid")), frameHeight = number(key(L"hi"));
  const double space = number(key(L"wspace"));
  const bool dbl = integer(key(L"dbl")) != 0, dblBranch = integer(key(L"dbleda")) != 0;
  const int fraex = integer(key(L"fracex"));
  CCustomRoutenumDivider divider(integer(key(L"fracexp1")), integer(key(L"fracexp2")),
                                 format ? format->GetSubAttribute(key(L"fracexp3").c_str()) : std::wstring(),
                                 integer(key(L"fracexp4")), integer(key(L"fracexp5")) != 0);
  divider.SetDelimiterMode(integer(key(L"fracexp6")));
  const double angle = row.slant != nullptr && format ? format->GetSubAttributeDouble(row.slant, 0) : 0.0;
  double y0 = y;
  // In this mode the height of an inflow-pipe number is counted from base, and the y passed in has
  // no effect.
  if (row.inflow && integer(L"lleadtype") != 3 && integer(L"lleadrtgapmode") == 1) y0 = base + number(L"lleadrtgap");
  double w = frameWidth, h = frameHeight;
  // Type 0 draws no frame, so the size is taken from the text itself instead of the format, with
  // one line gap added to the width.
  if (frameType == 0) {
    int lines = 0;
    get_leader_routenum_size(format, font, text, static_cast<CProfileMholeLeader::LEADER_TYPE>(leaderType), w, h,
                             lines);
    w += font.GetDftlgap() - font.GetDftsize();
  }
  // Goes half the width along the text and half the height at right angles to it. A box of 20 by 8
  // has its centre at (x + 10, y0 + 4) at 0 degrees and at (x - 4, y0 + 10) at 90 degrees.
  const double t = angle * kTextDegree, n = (angle + 90) * kTextDegree;
  const double cx = x + w / 2 * std::cos(t) + h / 2 * std::cos(n);
  const double cy = y0 + w / 2 * std::sin(t) + h / 2 * std::sin(n);
  // The pen numbers serve as the switches for text and frame, and the pen types as the pens
  // themselves.
  return DrawRouteNum(cx, cy, text, branch, frameType, w, h, space, dbl, dblBranch, fraex, divider, font, angle,
                      textPen, textPenType, framePen, framePenType, m_entities);
}

// Splits the number at its first hyphen and sets the halves above and below a bar. For "12-3",
// mode 1 gives 12 over -3, mode 2 gives 12 over 3, mode 3 gives 3 over -12 and mode 4 gives 3 over
// 12. Mode 0 or a text without a hyphen gives plain text at (x, y).
bool CProfileDrawPage::DrawMholeNum(double x, double y, const std::wstring& text, int fracMode, CProfileFontDat font,
                                    double angle, int draw, DrawPenType pen) {
  font.SetCdchpos(0);
  font.SetCdcvpos(8);
  const size_t hyphen = text.find(L'-');
  if (fracMode == 0 || hyphen == std::wstring::npos) {
    if (draw != 0) RouteText(m_entities, x, y, text, angle, font, pen);
    return true;
  }
  const bool exchange = fracMode == 3 || fracMode == 4;
  const int mode = exchange ? fracMode - 2 : fracMode;
  std::wstring upper = text.substr(0, hyphen), lower = text.substr(hyphen + 1);
  // The halves change places before the hyphen is put back, so it always lands on the lower one.
  if (exchange) std::swap(upper, lower);
  if (mode == 1) lower = L"-" + lower;
  if (draw == 0) return true;
  // The u pair points along the text and the v pair at right angles to it, so the fraction keeps
  // its shape at any angle.
  const double ux = std::cos(angle * kTextDegree), uy = std::sin(angle * kTextDegree);
  const double vx = std::cos((angle + 90) * kTextDegree), vy = std::sin((angle + 90) * kTextDegree);
  const double wa = MeasureTextWidth(font, upper), wb = MeasureTextWidth(font, lower);
  const double size = font.GetDftsize(), pitch = font.GetDftlgap();
  // Centres the narrower half on the wider one, so at most one shift is above 0: widths of 10
  // above and 6 below move the lower text by 2.
  const double lowerShift = wb < wa ? (wa - wb) / 2 : 0, upperShift = wb > wa ? (wb - wa) / 2 : 0;
  RouteText(m_entities, x + lowerShift * ux, y + lowerShift * uy, lower, angle, font, pen);
  // With a size of 3 and a pitch of 4, the lower text covers 0 to 3, the bar lies at 4 and the
  // upper text starts at 5, so the gap is 1 on both sides of the bar.
  const double ax = x + (2 * pitch - size) * vx, ay = y + (2 * pitch - size) * vy;
  RouteText(m_entities, ax + upperShift * ux, ay + upperShift * uy, upper, angle, font, pen);
  const double bx = x + pitch * vx, by = y + pitch * vy, bar = std::max(wa, wb);
  RouteLine(m_entities, bx, by, bx + bar * ux, by + bar * uy, pen);
  return true;
}
