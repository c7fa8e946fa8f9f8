// The description cell between two manholes of a band row or a range-value row: the route
// number in its frame, the section-record text and two further texts, laid out as one block
// centred between the manholes (the route number beside the texts or above them, or all on one
// line), moved along when it would overlap the block drawn before it on the row (lastX, the far
// end of that block in drawing order), with the lines at the manholes and a dimension line.
//
// Rows: the section text, T3 and T4 each name a row 1 to 3 (0 or out of range: off). T3 moves
// down one row when it shares the section's; T4 when it shares the section's and again when it
// then shares T3's; a row past 3 switches the item off.
#include <algorithm>
#include <cmath>
#include <functional>

#include "drawing/bands/belt_dat.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/secinfo_dat.h"
#include "drawing/entities/text_measure.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/draw_format.h"

namespace {

// The same type is used to look up the pen and to draw the dimension line, so a pen number of 0
// switches off exactly the lines that would have used it.
constexpr DrawPenType kDescribeArrowPen = 25;

// Row 0 means that a text is off. The route number is kept apart because it has a place of its own
// in the layouts and takes none of the three rows.
struct DescribeRows {
  bool route = false;
  int section = 0, t3 = 0, t4 = 0;
  // Counts the texts that are on, without the route number. The layouts use it to centre one, two
  // or three lines.
  int Count() const { return (section != 0) + (t3 != 0) + (t4 != 0); }
};

// Rows 1, 1, 1 become 1, 2, 3: T3 moves off the section to 2, and T4 moves off the section to 2
// and then off T3 to 3. With 3, 3, 0 T3 would need row 4 and is switched off.
DescribeRows ResolveDescribeRows(bool route, int section, int t3, int t4) {
  auto inRange = [](int row) { return row >= 1 && row <= 3 ? row : 0; };
  DescribeRows rows;
  rows.route = route;
  rows.section = inRange(section);
  rows.t3 = inRange(t3);
  rows.t4 = inRange(t4);
  if (rows.t3 != 0 && rows.t3 == rows.section) ++rows.t3;
  if (rows.t4 != 0) {
    if (rows.t4 == rows.section) ++rows.t4;
    if (rows.t4 == rows.t3) ++rows.t4;
  }
  // Rows past 3 are dropped after T4 has been settled, so T4 is compared with the row T3 moved to
  // and not with an item already off.
  if (rows.t3 > 3) rows.t3 = 0;
  if (rows.t4 > 3) rows.t4 = 0;
  return rows;
}

// The section text's width: prefix and suffix, the mark text, and the figure's room and the
// plane text when the order words name them.
struct DescribeSection {
  // Tells a record that could not be found from one whose width is 0; the callers stop or report
  // on the first.
  bool resolved = false;
  double width = 0;
};

// By order, each word adds its part, so the mark counts when it is named and repeated words count
// again. Otherwise the mark counts in any case, and figure and plane once if named anywhere. With
// prefix and suffix 2 together, size 2.5, mark 8 and words 1, 1, 0 the results are 7 and 12.5.
DescribeSection SectionWidth(const CProfileDrawPage& page, const CProfileFontDat& font, const std::wstring& name,
                             const std::wstring& prefix, const std::wstring& suffix, const int (&orders)[3],
                             bool byOrder) {
  DescribeSection section;
  std::wstring markFile, planeText, markText;
  double height = 0, planeWidth = 0, markWidth = 0;
  if (!page.GetSecRecText(name, font, markFile, planeText, markText, &height, &planeWidth, &markWidth)) return section;
  section.resolved = true;
  const double pw = page.MeasureTextWidth(font, prefix), sw = page.MeasureTextWidth(font, suffix);
  if (byOrder) {
    const double parts[4] = {0, font.GetDftsize(), markWidth, planeWidth};
    double sum = pw + sw;
    for (int order : orders) sum += order >= 1 && order <= 3 ? parts[order] : 0;
    section.width = std::max(0.0, sum);
  } else {
    const bool figure = std::find(std::begin(orders), std::end(orders), 1) != std::end(orders);
    const bool plane = std::find(std::begin(orders), std::end(orders), 3) != std::end(orders);
    section.width = pw + sw + markWidth + (figure ? font.GetDftsize() : 0) + (plane ? planeWidth : 0);
  }
  return section;
}

// The overlap rule of the range forms: a block whose span holds lastX moves past it.
bool MoveOffPrevious(bool increasing, double width, double& xm, double* lastX) {
  bool moved = false;
  // With lastX at 40, a block 20 wide centred at 45 covers 35 to 55, moves to centre 50 and leaves
  // lastX at 60. A block that just touches lastX stays, and so does one lying wholly to either
  // side of it. lastX is updated in both cases.
  if (xm - width / 2 < *lastX && *lastX < xm + width / 2) {
    xm = increasing ? *lastX + width / 2 : *lastX - width / 2;
    moved = true;
  }
  *lastX = increasing ? xm + width / 2 : xm - width / 2;
  return moved;
}

void DescribeText(CProfileDrawPage& page, double x, double y, const std::wstring& text, CProfileFontDat font,
                  DrawPenType pen) {
  // The font came by value, so the anchor set here does not reach the band or item. With this
  // anchor x is the left end of the text, which the layouts rely on when they add up widths.
  font.SetCdchpos(0);
  font.SetCdcvpos(8);
  page.AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), text, 0.0, font, pen));
}

struct DescribeArrow {
  int pen = 1;
  double length = 0, width = 0;
};

// Reads the pen and the arrow sizes once per cell. Without a format the sizes stay 0 while the pen
// number still counts.
DescribeArrow DescribeArrowOf(const CProfileDrawPage& page) {
  DescribeArrow arrow;
  arrow.pen = page.PenNumber(kDescribeArrowPen);
  if (const CDrawformdat* format = page.GetFormat()) {
    arrow.length = format->GetSubAttributeDouble(L"beltarwleng", 0);
    arrow.width = format->GetSubAttributeDouble(L"beltarwwid", 0);
  }
  return arrow;
}

// What the one-line forms take from a band or a range-value item.
struct DescribeLineCell {
  // Points at the font of the band or item, without a copy. It must be set, and its owner must
  // outlive the drawing of the cell.
  const CProfileFontDat* font = nullptr;
  double height = 0;
  bool routeOn = false;
  // The wanted rows of the section text, T3 and T4 in that order, before clashes are settled.
  int rows[3] = {0, 0, 0};
  int orders[3] = {0, 0, 0};
  std::wstring prefix, suffix;
  int frameType = 0, fraex = 0;
  double frameWidth = 0, frameHeight = 0, frameSpace = 0;
  bool dbl = false, dblBranch = false, vertical = false;
  CCustomRoutenumDivider divider;
  // lineAtMiddle puts the dimension line at the middle of the cell height; left false, it runs one
  // gap below the texts.
  bool centreLine = false, arrows = false, lineAtMiddle = false;
  // Draws the section text at the given left end and height. A false result ends the cell. It must
  // be set whenever the section row can be on.
  std::function<bool(double, double)> drawSection;
  // Called with the sorted ends after the texts and before the dimension line. It may be left
  // empty, as the range-value form does.
  std::function<void(double, double)> afterTexts;
};

bool DescribeOneLine(CProfileDrawPage& page, const DescribeLineCell& cell, double x1, double x2, double y,
                                       const std::wstring& routeNum, int branch, const std::wstring& secRec,
                                       const std::wstring& t3, const std::wstring& t4, int draw, DrawPenType textPen,
                                       int drawFrame, DrawPenType framePen, double* lastX) {
  // The direction is taken from the ends as given, since it decides to which side a block moves.
  // The layout itself works with the sorted ends.
  const bool increasing = x1 <= x2;
  const double xl = std::min(x1, x2), xh = std::max(x1, x2);
  double xm = (xl + xh) / 2;
  const double ym = y + cell.height / 2;
  const CProfileFontDat& font = *cell.font;
  const double size = font.GetDftsize(), pitch = font.GetDftlgap(), g = pitch - size;
  const DescribeArrow arrow = DescribeArrowOf(page);
  const DescribeRows rows = ResolveDescribeRows(cell.routeOn, cell.rows[0], cell.rows[1], cell.rows[2]);
  const double RW = rows.route ? cell.frameWidth : 0, RH = rows.route ? cell.frameHeight : 0;
  const DescribeSection section = SectionWidth(page, font, secRec, cell.prefix, cell.suffix, cell.orders, false);
  // The section must resolve even when its row is off. Leaving here, before lastX is touched,
  // means that the failed cell draws nothing and the next one is placed as if it had not been
  // there.
  if (!section.resolved) return false;
  const double S = section.width;
  const double w3 = rows.t3 != 0 ? page.MeasureTextWidth(font, t3) : 0, w4 = rows.t4 != 0 ? page.MeasureTextWidth(font, t4) : 0;
  const double W = RW + (rows.section != 0 ? S : 0) + w3 + w4;
  // This changes xm, so it has to come before any position is derived from it. A block moved off
  // the centre gets no dimension line.
  const bool moved = MoveOffPrevious(increasing, W, xm, lastX);
  const double ty = ym - size / 2;
  double X = xm - W / 2;
  if (rows.route) {
    const double cx = xm - W / 2 + RW / 2;
    // The centre of the frame is chosen so that its lower edge meets the lower edge of the texts,
    // not so that both share a middle.
    page.DrawRouteNum(cx, ym - size / 2 + RH / 2, routeNum, branch, cell.frameType, cell.frameWidth, cell.frameHeight,
                 cell.frameSpace, cell.dbl, cell.dblBranch, cell.fraex, cell.divider, font, cell.vertical ? 90 : 0,
                 draw, textPen, drawFrame, framePen);
    // One and a half frame widths and 1 from the block's left edge.
    X = cx + RW + 1;
  }
  // In this form the rows are places from left to right. A row without a text takes no room, and
  // the next text follows after a distance of 1.
  for (int row = 1; row <= 3; ++row) {
    if (rows.section == row) {
      // A section text that cannot be drawn ends the cell at once: the texts after it, the manhole
      // lines and the dimension line are left out.
      if (!cell.drawSection(X, ty)) return false;
      X += S + 1;
    }
    if (rows.t3 == row) DescribeText(page, X, ty, t3, font, textPen), X += w3 + 1;
    if (rows.t4 == row) DescribeText(page, X, ty, t4, font, textPen), X += w4 + 1;
  }
  if (cell.afterTexts) cell.afterTexts(xl, xh);
  if (cell.centreLine && arrow.pen != 0 && !moved) {
    // The band form has its line at the middle of the cell, where W / 2 on either side of xm is
    // passed as the block's room. The other form keeps below the texts, so text and line do not
    // cross.
    const double yc = cell.lineAtMiddle ? ym : ym - size / 2 - g;
    CProfileDrawPage::EntArray line;
    // The height is passed as a distance from y, hence yc - y. The lines are collected in a list
    // of their own and then handed to the page together.
    CProfileDrawPage::DrawDataCenterLine(xl, xm, xh, y, yc - y, W / 2, arrow.length, arrow.width, cell.arrows,
                                         kDescribeArrowPen, line);
    page.AppendDrawEnt(line);
  }
  return true;
}

}  // namespace

bool CProfileDrawPage::DrawDescribe(const CBeltDat* band, double x1, double x2, double y, const std::wstring& routeNum,
                                    int branch, const std::wstring& secRec, const std::wstring& t3,
                                    const std::wstring& t4, int draw, DrawPenType textPen, bool vline1, bool vline2,
                                    int lines, DrawPenType linePen, int drawFrame, DrawPenType framePen,
                                    double* lastX) {
  // With drawing off, lastX keeps its value, so the next cell is not moved by a block that is not
  // there.
  if (draw == 0) return true;
  const bool increasing = x1 <= x2;
  const double xl = std::min(x1, x2), xh = std::max(x1, x2);
  double xm = (xl + xh) / 2;
  const double ym = y + band->dbddathi / 2;
  const CProfileFontDat& font = band->DataFontDat;
  const double size = font.GetDftsize(), pitch = font.GetDftlgap(), g = pitch - size;
  const DescribeArrow arrow = DescribeArrowOf(*this);
  const DescribeRows rows =
      ResolveDescribeRows(band->dbdflg1 == 1 || band->dbdflg1 == 2, band->dbdflg2, band->dbdflg3, band->dbdflg4);
  // With nothing switched on the cell ends before the manhole lines and leaves lastX alone.
  if (!rows.route && rows.Count() == 0) return true;

  double frameHeight = band->dbdrthsize;
  // For these two frame types the height is held down to the width: 10 by a width of 8 becomes 8.
  // The reduced height is used for the layout and for the drawing below, so both agree.
  if ((band->dbdrttype == 5 || band->dbdrttype == 6) && frameHeight > band->dbdrtwsize + 1e-5)
    frameHeight = band->dbdrtwsize;
  double K = 0, L = 0;
  if (rows.route) {
    std::vector<std::wstring> parts;
    // A number the divider cannot split is treated as one part, so K and L come from at least one
    // line.
    if (!band->GetRoutenumDivider().GetSampleString(routeNum, band->dbdrtfraex, parts) || parts.empty())
      parts.assign(1, routeNum);
    for (const std::wstring& part : parts) K = std::max(K, MeasureTextWidth(font, part));
    // K and L are the room of the route number, and the frame is a lower limit for both. Two parts
    // at pitch 3 need 6, which a frame 8 high raises to 8.
    L = static_cast<double>(parts.size()) * pitch;
    K = std::max(K, band->dbdrtwsize);
    L = std::max(L, frameHeight);
  }
  const int orders[3] = {band->dbdflg5, band->dbdflg6, band->dbdflg7};
  bool sectionFailed = false;
  double S = 0, w3 = 0, w4 = 0, TW = 0, TH = 0;
  // A span that has no section yet (a web not designed) has no section text to show: nothing
  // is missing from the catalogue.
  if (rows.section != 0 && !secRec.empty()) {
    const DescribeSection section = SectionWidth(*this, font, secRec, band->dbdftext1, band->dbdatext1, orders, true);
    if (!section.resolved) {
      ErrOut1(197, secRec, true);
      // The layout goes on without the section's width, so the route number and any rows before
      // the section are still drawn. The loop over the rows then returns false when it comes to
      // the section.
      sectionFailed = true;
    } else {
      S = section.width;
      TW = S, TH += pitch;
    }
  }
  // TW keeps the widest text and TH the height of the lines stacked up. The separate widths are
  // needed for the form on one line.
  if (rows.t3 != 0) w3 = MeasureTextWidth(font, t3), TW = std::max(TW, w3), TH += pitch;
  if (rows.t4 != 0) w4 = MeasureTextWidth(font, t4), TW = std::max(TW, w4), TH += pitch;

  int mode = band->dbdaveflg;
  double W = 0, H = 0;
  if (mode == 0) {
    W = K + 1 + TW, H = std::max(L, TH);
    // Texts beside the number are given up when they do not fit between the manholes. With K 8 and
    // TW 20 the block needs 29; at a distance of 25 it is stacked instead and needs 20.
    if (W > xh - xl) mode = 1;
  }
  if (mode == 1) W = std::max(K, TW), H = TH + L;
  else if (mode >= 2) W = K + 1 + S + 1 + w3 + 1 + w4 + K / 2, H = std::max(L, TH);
  // The dimension line needs room on both sides of the block, so it is dropped for a block wider
  // than the distance between the manholes, and below for a block that was moved.
  bool dimension = band->dbddtcline != 0 && W <= xh - xl;

  // Stricter than MoveOffPrevious: any block reaching back over lastX is pushed on, even one lying
  // wholly behind it. Going up with lastX 60, a block 20 wide centred at 40 moves to 70, where the
  // range rule would leave it at 40.
  if (increasing ? *lastX > xm - W / 2 : *lastX < xm + W / 2) {
    xm = increasing ? *lastX + W / 2 : *lastX - W / 2;
    dimension = false;
  }
  *lastX = increasing ? xm + W / 2 : xm - W / 2;

  if (rows.route) {
    double cx = xm - W / 2 + K / 2, cy = ym;
    // Stacked, the number is centred across the block and its upper edge is the top of the block.
    if (mode == 1) cx = xm, cy = ym + H / 2 - L / 2;
    else if (mode == 2) cy = ym - size / 2 + L / 2;
    DrawRouteNum(cx, cy, routeNum, branch, band->dbdrttype, band->dbdrtwsize, frameHeight, band->dbdrtwspace,
                 band->dbdrtwline != 0, band->dbdrtwlineeda != 0, band->dbdrtfraex, band->GetRoutenumDivider(), font,
                 band->dbddtdir != 0 ? 90 : 0, draw, textPen, drawFrame, framePen);
  }
  double tx = xm - W / 2 + K + 1, ty = ym - size / 2;
  if (mode == 1) {
    // The first row lies one pitch below the number. With L 8, pitch 3 and two rows the block is
    // 14 high; measured from its middle, the number ends at -1 and the texts sit at -4 and -7, the
    // bottom of the block.
    tx = xm - W / 2, ty = ym + H / 2 - L - pitch;
  } else if (mode == 0) {
    const int n = rows.Count();
    // Start heights that centre the lines on ym when stepped down by one pitch. With size 2 and
    // gap 1, three lines sit at 2, -1 and -4 from the middle, and two at 0.5 and -2.5.
    ty = n == 2 ? ym + g / 2 : n == 3 ? ym + size / 2 + g : ym - size / 2;
  } else {
    // On one line the texts start half a number's width further on, matching the K / 2 included in
    // W.
    tx = xm - W / 2 + K + 1 + K / 2;
    if (mode > 2) ty = rows.route ? ym : ym + H / 2;
  }
  for (int row = 1; row <= 3; ++row) {
    double placed = 0;
    if (rows.section == row) {
      // A failure leaves before the manhole lines and the dimension line. lastX has already been
      // moved past the block by then.
      if (sectionFailed || !DrawSecRecTextBelt(band, tx, ty, 1, secRec, font, 0, draw, textPen)) return false;
      placed = S;
    }
    if (rows.t3 == row) DescribeText(*this, tx, ty, t3, font, textPen), placed = w3;
    if (rows.t4 == row) DescribeText(*this, tx, ty, t4, font, textPen), placed = w4;
    // Mode 2 runs along the line, and the others go down one pitch per row number. The step is
    // taken after each of the three rows, whether a text stood there or not.
    if (mode == 2) tx += placed + 1;
    else ty -= pitch;
  }
  if (lines != 0) {
    // The flags belong to x1 and x2 as given. With x1 at 80 and x2 at 20, the line at 20 depends
    // on vline2.
    const bool lowLine = increasing ? vline1 : vline2, highLine = increasing ? vline2 : vline1;
    if (lowLine) DrawBeltVLine({xl, y}, band->dbddathi, linePen, false, m_entities);
    if (highLine) DrawBeltVLine({xh, y}, band->dbddathi, linePen, false, m_entities);
  }
  if (arrow.pen != 0 && dimension)
    DrawDataCenterLine(xl, xm, xh, y, band->dbddathi / 2, W / 2, arrow.length, arrow.width, band->dbddtcarw != 0,
                       kDescribeArrowPen, m_entities);
  return true;
}

bool CProfileDrawPage::DrawDescribe(const CSecInfoDat* item, double x1, double x2, double y,
                                    const std::wstring& routeNum, int branch, const std::wstring& secRec,
                                    const std::wstring& t3, const std::wstring& t4, int draw, DrawPenType textPen,
                                    int drawFrame, DrawPenType framePen, double* lastX) {
  if (draw == 0) return true;
  const bool increasing = x1 <= x2;
  const double xl = std::min(x1, x2), xh = std::max(x1, x2);
  double xm = (xl + xh) / 2;
  const double ym = y + item->dsiddathi / 2;
  const CProfileFontDat& font = item->FontDat;
  const double size = font.GetDftsize(), pitch = font.GetDftlgap(), g = pitch - size;
  const DescribeArrow arrow = DescribeArrowOf(*this);
  const DescribeRows rows =
      ResolveDescribeRows(item->dsidflg[0] != 0, item->dsidflg[1], item->dsidflg[2], item->dsidflg[3]);
  // The range form takes the size of the frame as the room of the number and does not measure its
  // text, unlike the band form.
  const double RW = rows.route ? item->dsidrtwsize : 0, RH = rows.route ? item->dsidrthsize : 0;
  const int orders[3] = {item->dsidflg[4], item->dsidflg[5], item->dsidflg[6]};
  // The record is resolved whether its row is on or not: a cell whose pipe cannot be named
  // draws nothing.
  const DescribeSection section = SectionWidth(*this, font, secRec, item->dsidftext1, item->dsidatext1, orders, false);
  if (!section.resolved) return false;
  const double S = section.width;
  const double w3 = rows.t3 != 0 ? MeasureTextWidth(font, t3) : 0, w4 = rows.t4 != 0 ? MeasureTextWidth(font, t4) : 0;
  // TH starts with the frame, since it is the height of the stacked form. Beside each other, the
  // lines are placed from ym and do not use it.
  double TW = 0, TH = RH;
  if (rows.section != 0) TW = std::max(TW, S), TH += pitch;
  if (rows.t3 != 0) TW = std::max(TW, w3), TH += pitch;
  if (rows.t4 != 0) TW = std::max(TW, w4), TH += pitch;
  const int mode = item->dsidaveflg;
  // Stacking is either asked for or forced when the room is not greater than both widths together.
  // With TW 20 and RW 8 a distance of 28 stacks and 29 does not.
  const bool stacked = mode == 1 || std::fabs(xh - xl) <= TW + RW;
  const double W = stacked ? std::max(RW, TW) : TW + RW;
  // A block stacked for want of room loses its dimension line; one stacked because mode 1 asks for
  // it keeps it, unless it is moved below.
  bool dimension = !(mode != 1 && stacked);
  if (MoveOffPrevious(increasing, W, xm, lastX)) dimension = false;

  double routeY = ym;
  if (rows.route) {
    const double cx = stacked ? xm : xm - W / 2 + RW / 2;
    routeY = stacked ? ym + TH / 2 - RH / 2 : ym;
    DrawRouteNum(cx, routeY, routeNum, branch, item->dsidrttype, item->dsidrtwsize, item->dsidrthsize,
                 item->dsidrtwspace, item->dsidrtwline != 0, item->dsidrtwlineeda != 0, item->dsidrtfraex,
                 item->GetRoutenumDivider(), font, item->dsidtdir != 0 ? 90 : 0, draw, textPen, drawFrame, framePen);
  }
  // The stacked texts hang from here: from the lower edge of the frame, or from the top of the
  // block when there is no number.
  double ty = rows.route ? routeY - RH / 2 : ym + TH / 2;
  const int n = rows.Count();
  bool anyPlaced = false;
  auto place = [&](int row, auto&& drawAt) {
    double x = xm - W / 2, at = 0;
    if (stacked) {
      // The step comes before the text and is taken for rows that hold one, so unused rows leave
      // no hole in the stack.
      ty -= pitch;
      at = ty;
    } else {
      x = xm - W / 2 + RW + 1;
      // The middle row is centred on ym, with the first a pitch above it and the third a pitch
      // below.
      if (n == 3) at = ym - size / 2 + (row == 1 ? pitch : row == 3 ? -pitch : 0);
      else if (n == 2) at = row == 1 ? ym + g / 2 : row == 3 || anyPlaced ? ym - pitch + g / 2 : ym + g / 2;
      else at = ym - size / 2;
    }
    // Set after the height has been chosen, because with two texts it tells the upper from the
    // lower. For rows 1 and 2, row 2 goes to the lower line since row 1 is already placed; for
    // rows 2 and 3, row 2 comes first and takes the upper line.
    anyPlaced = true;
    return drawAt(x, at);
  };
  for (int row = 1; row <= 3; ++row) {
    if (rows.section == row &&
        !place(row, [&](double x, double at) {
          return DrawSecRecTextSec(item, x, at, 1, secRec, font, 0, draw, textPen);
        }))
      return false;
    // The lambda returns true because place passes on the result of whatever it draws; a plain
    // text has no failure to report.
    if (rows.t3 == row) place(row, [&](double x, double at) { return DescribeText(*this, x, at, t3, font, textPen), true; });
    if (rows.t4 == row) place(row, [&](double x, double at) { return DescribeText(*this, x, at, t4, font, textPen), true; });
  }
  if (item->dsidcline && arrow.pen != 0 && dimension)
    DrawDataCenterLine(xl, xm, xh, y, item->dsiddathi / 2, W / 2, arrow.length, arrow.width, item->dsidcarw,
                       kDescribeArrowPen, m_entities);
  return true;
}

bool CProfileDrawPage::DrawDescribeH(const CSecInfoDat* item, double x1, double x2, double y,
                                     const std::wstring& routeNum, int branch, const std::wstring& secRec,
                                     const std::wstring& t3, const std::wstring& t4, int draw, DrawPenType textPen,
                                     int drawFrame, DrawPenType framePen, double* lastX) {
  if (draw == 0) return true;
  DescribeLineCell cell;
  // The cell points at the item's font, which is fine because the cell does not outlive this call.
  cell.font = &item->FontDat;
  cell.height = item->dsiddathi;
  // Any value but 0 turns the route number on. lineAtMiddle and afterTexts keep their defaults, so
  // the dimension line runs below the texts and no manhole lines are drawn.
  cell.routeOn = item->dsidflg[0] != 0;
  cell.rows[0] = item->dsidflg[1], cell.rows[1] = item->dsidflg[2], cell.rows[2] = item->dsidflg[3];
  cell.orders[0] = item->dsidflg[4], cell.orders[1] = item->dsidflg[5], cell.orders[2] = item->dsidflg[6];
  cell.prefix = item->dsidftext1, cell.suffix = item->dsidatext1;
  cell.frameType = item->dsidrttype, cell.frameWidth = item->dsidrtwsize, cell.frameHeight = item->dsidrthsize;
  cell.frameSpace = item->dsidrtwspace, cell.dbl = item->dsidrtwline != 0, cell.dblBranch = item->dsidrtwlineeda != 0;
  cell.fraex = item->dsidrtfraex, cell.divider = item->GetRoutenumDivider(), cell.vertical = item->dsidtdir != 0;
  cell.centreLine = item->dsidcline, cell.arrows = item->dsidcarw;
  // The references captured here stay valid, because DescribeOneLine calls the function before it
  // returns and does not keep it.
  cell.drawSection = [&](double x, double at) {
    return DrawSecRecTextSec(item, x, at, 1, secRec, item->FontDat, 0, draw, textPen);
  };
  return DescribeOneLine(*this, cell, x1, x2, y, routeNum, branch, secRec, t3, t4, draw, textPen, drawFrame, framePen, lastX);
}

bool CProfileDrawPage::DrawDescribeH(const CBeltDat* band, double x1, double x2, double y,
                                     const std::wstring& routeNum, int branch, const std::wstring& secRec,
                                     const std::wstring& t3, const std::wstring& t4, int draw, DrawPenType textPen,
                                     int lineSet, int lineHere, DrawPenType linePen, int drawFrame,
                                     DrawPenType framePen, double* lastX) {
  if (draw == 0) return true;
  DescribeLineCell cell;
  cell.font = &band->DataFontDat;
  cell.height = band->dbddathi;
  // Here any value but 0 switches the route number on, while DrawDescribe for a band accepts just
  // 1 and 2.
  cell.routeOn = band->dbdflg1 != 0;
  cell.rows[0] = band->dbdflg2, cell.rows[1] = band->dbdflg3, cell.rows[2] = band->dbdflg4;
  cell.orders[0] = band->dbdflg5, cell.orders[1] = band->dbdflg6, cell.orders[2] = band->dbdflg7;
  cell.prefix = band->dbdftext1, cell.suffix = band->dbdatext1;
  cell.frameType = band->dbdrttype, cell.frameWidth = band->dbdrtwsize, cell.frameHeight = band->dbdrthsize;
  cell.frameSpace = band->dbdrtwspace, cell.dbl = band->dbdrtwline != 0, cell.dblBranch = band->dbdrtwlineeda != 0;
  cell.fraex = band->dbdrtfraex, cell.divider = band->GetRoutenumDivider(), cell.vertical = band->dbddtdir != 0;
  cell.centreLine = band->dbddtcline != 0, cell.arrows = band->dbddtcarw != 0, cell.lineAtMiddle = true;
  cell.drawSection = [&](double x, double at) {
    return DrawSecRecTextBelt(band, x, at, 1, secRec, band->DataFontDat, 0, draw, textPen);
  };
  // Both switches are needed for the manhole lines. They are drawn even when the block was moved,
  // unlike the dimension line, but not when the section text failed.
  if (lineSet != 0 && lineHere != 0)
    cell.afterTexts = [&](double xl, double xh) { DrawDataVerticalLine(xl, xh, y, band->dbddathi, linePen, m_entities); };
  return DescribeOneLine(*this, cell, x1, x2, y, routeNum, branch, secRec, t3, t4, draw, textPen, drawFrame, framePen, lastX);
}
