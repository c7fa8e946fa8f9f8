// The fixed part of the band table: per band the frame lines of its title column, unit column
// and data cell, the lines in the gap below it, its title and its unit; laid out with the gaps
// and heights the band pass uses, from each tier's bottom offset. The tops of the two band
// blocks are left in the page for the datum line and the profile above them.
//
// With the frame pen switched off (number 0) no line, title or unit is drawn, but the heights
// are still added: the block tops must stand where the band pass draws the bands.
#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace {

// These are pen types, not pen numbers: PenNumber turns a type into the number that is tested
// against 0, while the entities are given the type itself.
constexpr DrawPenType kPenBandFrame = 26;
constexpr DrawPenType kPenBandTitle = 27;
constexpr DrawPenType kPenBandArrow = 25;

// The characters of a text, one per entry.
std::vector<std::wstring> FrameCharacters(const std::wstring& line) {
  // There is one entry per wchar_t, so the count equals line.size(), the same count
  // GetDrawBeltTitleSpace divides by when it works out the margin.
  std::vector<std::wstring> characters;
  for (wchar_t c : line) characters.emplace_back(1, c);
  return characters;
}

}  // namespace

// Finds the side margin shared by the titles spread character by character (directions above 9).
// Each line would leave equal spaces before, between and after its characters, and the smallest
// such space wins. In a column 20 wide, a line of 4 characters measuring 10 gives (20 - 10) / 5 =
// 2. A line wider than the column gives 0, not a negative margin. With no such title the full
// column width comes back, and 0 without a format.
double CProfileDrawPage::GetDrawBeltTitleSpace() const {
  const CDrawformdat* f = GetFormat();
  if (f == nullptr) return 0;
  const double columnWidth = f->GetSubAttributeDouble(L"belttlwid", 0);
  double m = columnWidth;
  for (const CDrawbeltdat* band : m_listDrawbelt) {
    const std::wstring title = band->GetSubAttribute(L"dbdtltext");
    if (band->GetSubAttributeInt(L"dbdtldir", 0) <= 9 || title.empty()) continue;
    CProfileFontDat font;
    font.SetDrawFontDat(f, band, 0);
    std::vector<std::wstring> lines;
    GetStringList(title, lines);
    for (const std::wstring& line : lines) {
      const double space = std::max(0.0, (columnWidth - MeasureTextWidth(font, line)) /
                                             (static_cast<double>(line.size()) + 1));
      m = std::min(m, space);
    }
  }
  return m;
}

// Places the band's title in the given cell. The margin matters only to directions 10 and 12; the
// closing 0 selects the title's font settings, where DrawBeltUnit passes 1.
bool CProfileDrawPage::DrawBeltTitle(const CDrawbeltdat& band, double x, double y, double width, double height,
                                     double margin) {
  return DrawBeltTitleUnit(band.GetSubAttribute(L"dbdtltext"), band, x, y, width, height, margin,
                           band.GetSubAttributeInt(L"dbdtldir", 0), 0);
}

bool CProfileDrawPage::DrawBeltUnit(const CDrawbeltdat& band, double x, double y, double width, double height) {
  return DrawBeltTitleUnit(band.GetSubAttribute(L"dbduttext"), band, x, y, width, height, width,
                           band.GetSubAttributeInt(L"dbdutdir", 0), 1);
}

// Centres the lines of a text in the cell whose lower left corner is (x, y), w wide and d high.
// Directions 0 to 3 place each line as one entity; 10 to 13 place each character on its own,
// spread over the width (10, 12) or the height (11, 13). Empty text counts as success, since a
// band need not have a title or unit.
bool CProfileDrawPage::DrawBeltTitleUnit(const std::wstring& text, const CDrawbeltdat& band, double x, double y,
                                         double w, double d, double margin, int direction, int which) {
  if (text.empty()) return true;
  const int pen = PenNumber(kPenBandTitle);
  std::vector<std::wstring> lines;  // last line first
  GetStringList(text, lines);
  CProfileFontDat font;
  font.SetDrawFontDat(GetFormat(), &band, which == 0 ? 0 : 1);
  const double S = font.GetDftsize(), P = font.GetDftlgap();
  const bool V = font.GetDftvtr() != 0;
  const int n = static_cast<int>(lines.size());
  const double cx = x + w / 2, cy = y + d / 2;
  // Base of the lowest line, chosen so that the whole block is centred. With d = 10, y = 0, size
  // 3, pitch 4 and two lines: 5 - 1.5 - 2 = 1.5, so the lines stand at 1.5 and 5.5 and the block
  // ends at 8.5, leaving 1.5 free at both ends.
  double y0 = cy - S / 2 - (n - 1) * P / 2;
  const double usable = w - 2 * margin;
  // The title pen is tested here apart from the frame pen that DrawBeltFrame tests, so titles can
  // be off while the frame lines are drawn. The positions are still worked out, and the call still
  // succeeds.
  auto put = [&](double px, double py, const std::wstring& s, double angle, double charAngle, const CProfileFontDat& f) {
    if (pen == 0) return;
    auto entity = std::make_unique<CProfileEntText>(CProfileEntPos(px, py), s, angle, f, kPenBandTitle);
    if (charAngle != 0) entity->SetChAngle(charAngle);
    m_entities.push_back(std::move(entity));
  };
  // A copy, because directions 1, 3, 11 and 13 go on using the font with its own position setting.
  CProfileFontDat bottom = font;
  bottom.SetCdcvpos(8);
  constexpr double kTurn = 90;
  switch (direction) {
    case 0:
      // The list starts with the last line, so counting upward from y0 leaves the first line on
      // top.
      for (int i = 0; i < n; ++i) put(cx, y0 + i * P, lines[static_cast<size_t>(i)], 0, 0, bottom);
      break;
    case 1: {
      // Lines turned by 90 degrees are stacked from right to left, the last line rightmost. For
      // two lines of pitch 4 they stand at cx + 4 and cx, or at cx and cx - 4 with a vertical
      // font. P is a double, so an odd line count is halved without truncation.
      double px = cx + (V ? n - 2 : n) * P / 2;
      for (int i = 0; i < n; ++i, px -= P) put(px, cy, lines[static_cast<size_t>(i)], kTurn, 0, font);
      break;
    }
    case 2: {
      double px = cx;
      if (V) px = cx + S;
      else y0 += S / 2;
      for (int i = 0; i < n; ++i) put(px, y0 + i * P, lines[static_cast<size_t>(i)], 0, kTurn, bottom);
      break;
    }
    case 3: {
      double px = cx + n * P / 2, py = cy, charAngle = 0;
      // The comma keeps both assignments under the if: the shift by S and the turned characters go
      // together.
      if (V) py = cy - S, charAngle = kTurn;
      else px -= S / 2;
      for (int i = 0; i < n; ++i, px -= P) put(px, py, lines[static_cast<size_t>(i)], 270, charAngle, font);
      break;
    }
    case 10:
    case 12: {
      // The step to the next line sits in the loop header, so an empty line that is skipped still
      // keeps its place in the block.
      double lineY = y0 + (direction == 12 && !V ? S / 2 : 0);
      for (int i = 0; i < n; ++i, lineY += P) {
        const std::wstring& line = lines[static_cast<size_t>(i)];
        if (line.empty()) continue;
        const std::vector<std::wstring> chars = FrameCharacters(line);
        const double L = MeasureTextWidth(font, line);
        const size_t c = chars.size();
        double px = x + margin;
        if (direction == 12) px = x + margin + (V ? S : 0.5);
        double gap = 0;
        // A single character is centred here, because the other branch would divide by zero.
        // Otherwise the free width is shared among the c - 1 gaps: with w = 20, margin 2, L = 10
        // and 4 characters, (16 - 10) / 3 = 2. That equals the margin, as it does for the line
        // that set it in GetDrawBeltTitleSpace.
        if (c == 1) px += usable / 2 - L / 2;
        else gap = (usable - L) / static_cast<double>(c - 1);
        for (const std::wstring& ch : chars) {
          const double cw = MeasureTextWidth(font, ch);
          // Half a width before and half after each character, since px is the middle of the
          // character when it is placed.
          px += cw / 2;
          put(px, lineY, ch, 0, direction == 12 ? kTurn : 0, bottom);
          px += cw / 2 + gap;
        }
      }
      break;
    }
    case 11:
    case 13: {
      double px = direction == 11 ? cx + (V ? n - 2 : n) * P / 2 : cx + n * P / 2 - (V ? 0 : S / 2);
      for (int i = 0; i < n; ++i, px -= P) {
        const std::wstring& line = lines[static_cast<size_t>(i)];
        if (line.empty()) continue;
        const std::vector<std::wstring> chars = FrameCharacters(line);
        const double L = MeasureTextWidth(font, line);
        // The ends count as gaps too, so the margin is not used and one character needs no special
        // case: it gets (d - L) / 2 on both sides. With d = 30, L = 12 and 5 characters the gap is
        // 3.
        const double gap = (d - L) / static_cast<double>(chars.size() + 1);
        double py = y + gap - (direction == 13 && V ? S : 0);
        for (const std::wstring& ch : chars) {
          const double cw = MeasureTextWidth(font, ch);
          py += cw / 2;
          if (direction == 11) put(px, py, ch, kTurn, 0, font);
          else put(px, py, ch, 270, V ? kTurn : 0, font);
          py += cw / 2 + gap;
        }
      }
      break;
    }
    default: break;
  }
  return true;
}

// Returns 1 when the frame was laid out and 0 without a format. The column edges x0, x1 and x2 are
// common to both tiers; the right edge and the bottom offset belong to each tier.
int CProfileDrawPage::DrawBeltFrame() {
  const CDrawformdat* f = GetFormat();
  if (f == nullptr) return 0;
  auto key = [&](const wchar_t* k) { return f->GetSubAttributeDouble(k, 0); };
  const double x0 = key(L"beltlgap"), titleWidth = key(L"belttlwid"), unitWidth = key(L"beltmrgwid");
  const double x1 = x0 + titleWidth, x2 = x1 + unitWidth;
  double right[2] = {key(L"dfdpaperwidth") - key(L"beltrgap"), key(L"dfdpaperwidth") - key(L"beltrgap")};
  if (f->GetSubAttributeInt(L"beltlengauto", 0) != 0) {
    for (int tier = 0; tier < 2; ++tier) {
      double last = 0;
      // When no last position is found the data cell ends at "beltdatrgap" alone, whatever the
      // call left in the variable.
      if (GetLastPos(tier, &last) == 0) last = 0;
      right[tier] = last + key(L"beltdatrgap");
    }
  }
  // Worked out once over all bands, so spread titles start at the same margin in every band and in
  // both tiers.
  const double margin = GetDrawBeltTitleSpace();
  PenNumber(kPenBandArrow);
  const int framePen = PenNumber(kPenBandFrame);
  bool first = false, second = false;
  GetLayoutStepFlg(m_listLayout, first, second);

  auto line = [&](double ax, double ay, double bx, double by) {
    m_entities.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(ax, ay), CProfileEntPos(bx, by), kPenBandFrame, 0u));
  };
  // The top of the tier's block; nothing when a title or unit could not be drawn.
  auto layOut = [&](double y, double xr) -> std::optional<double> {
    bool lowest = true;
    for (auto it = m_listDrawbelt.rbegin(); it != m_listDrawbelt.rend(); ++it) {
      const CDrawbeltdat& band = **it;
      auto flag = [&](const wchar_t* k) { return band.GetSubAttributeInt(k, 0) != 0; };
      // The lowest band's own gap is ignored, as DrawBelt ignores it at index 0. From an offset of
      // 10, heights 8 and 6 with a gap of 2 under the upper band give 18, 20 and then 26 as the
      // top.
      if (!lowest) {
        const double g = band.GetSubAttributeDouble(L"dbdgaphi", 0);
        if (g > 0 && framePen != 0) {
          if (flag(L"dbdtlulline")) line(x0, y - g, x0, y);
          if (flag(L"dbdtlurline")) line(x1, y - g, x1, y);
          if (flag(L"dbddtulline")) line(x2, y - g, x2, y);
          if (flag(L"dbddturline")) line(xr, y - g, xr, y);
        }
        y += g;
      }
      // Cleared after the first band even if it has no height, just as DrawBelt raises its index
      // for such a band; otherwise the next gap would be lost and the frame would stand lower than
      // the data.
      lowest = false;
      const double h = band.GetSubAttributeDouble(L"dbddathi", 0);
      if (h > 0 && framePen != 0) {
        if (flag(L"dbdtlbline")) line(x0, y, x1, y);
        if (flag(L"dbdtlcline")) line(x0, y + h / 2, x1, y + h / 2);
        if (flag(L"dbdtltline")) line(x0, y + h, x1, y + h);
        if (flag(L"dbdtllline")) line(x0, y, x0, y + h);
        if (flag(L"dbdtlrline")) line(x1, y, x1, y + h);
        // The unit column has no flags for upright lines: its left edge is the title column's
        // right line and its right edge is the data cell's left line.
        if (flag(L"dbdbkbline")) line(x1, y, x2, y);
        if (flag(L"dbdbkcline")) line(x1, y + h / 2, x2, y + h / 2);
        if (flag(L"dbdbktline")) line(x1, y + h, x2, y + h);
        if (flag(L"dbddtbline")) line(x2, y, xr, y);
        if (flag(L"dbddttline")) line(x2, y + h, xr, y + h);
        if (flag(L"dbddtlline")) line(x2, y, x2, y + h);
        if (flag(L"dbddtrline")) line(xr, y, xr, y + h);
        if (!DrawBeltTitleUnit(band.GetSubAttribute(L"dbdtltext"), band, x0, y, titleWidth, h, margin,
                               band.GetSubAttributeInt(L"dbdtldir", 0), 0) ||
            !DrawBeltTitleUnit(band.GetSubAttribute(L"dbduttext"), band, x1, y, unitWidth, h, unitWidth,
                               band.GetSubAttributeInt(L"dbdutdir", 0), 1))
          return std::nullopt;
      }
      // A band of no height adds nothing; with the frame pen off the height still counts.
      if (h > 0) y += h;
    }
    return y;
  };
  // Set before the test, so that without a first tier the block top is the bottom offset itself, a
  // block of no height.
  m_dBeltFrameTop = key(L"beltbgap");
  if (first) {
    const std::optional<double> top = layOut(key(L"beltbgap"), right[0]);
    if (!top) return 0;
    m_dBeltFrameTop = *top;
  }
  // The second tier repeats the same bands from its own offset and right edge. It needs both the
  // format's switch and a layout that uses it, and m_dBeltFrameTop2 is assigned only here in this
  // method.
  if (f->GetSubAttributeInt(L"profiledouble", 0) != 0 && second) {
    const std::optional<double> top = layOut(key(L"beltbgap2"), right[1]);
    if (!top) return 0;
    m_dBeltFrameTop2 = *top;
  }
  return 1;
}
