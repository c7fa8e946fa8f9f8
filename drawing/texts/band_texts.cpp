// How wide band values are on paper, and the texts at manhole positions: one value, two values,
// a list, an average, and a value between two manholes with its dimension line.
//
// Widths come from the measuring function of the page when one is set, else from the device
// context of the running build (the fonts the page will be drawn with), else from the font's
// width estimate.
#include "drawing/texts/band_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/entities/secinfo_dat.h"
#include "drawing/entities/text_measure.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "platform/device/gdi_objects.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace {

// The margin of a band width: the font's line gap, or 0.5 when there is none.
double BandTextMargin(const CProfileFontDat& font) {
  // A font with line pitch 3.5 and size 2.5 gets a margin of 1.0. With pitch equal to size within
  // 1e-5 the margin is 0.5, so neighbouring texts still keep some distance.
  const double gap = font.GetDftlgap() - font.GetDftsize();
  return zun_is_zero(gap, 1e-5) ? 0.5 : gap;
}

// Measures are taken on a font a hundred times larger so that the integer heights of the
// logical font do not round small sizes away.
constexpr double kMeasureScale = 100.0;

// The widths measured on the build's one-pixel page, by logical font and text. Every build
// measures on a page of the same kind, so a width holds for every later build in the process;
// a page's values, titles and units come back page after page, and shaping a text costs more
// than the rest of its band. Bounded: when full it starts again.
class CMeasuredWidths {
 public:
  // The width is copied out while the lock is held, so no reference into the table is left when
  // another thread clears it. On a miss the caller's variable is left as it was.
  bool Find(const std::string& key, double& width) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_widths.find(key);
    if (it == m_widths.end()) return false;
    width = it->second;
    return true;
  }
  // The key is taken by value and moved into the table. If two threads measured the same text at
  // the same time, emplace keeps the width that came first, and the second call changes nothing.
  void Keep(std::string key, double width) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The whole table goes at once, with no order of age kept: the insert that finds 2048 widths
    // leaves a table holding just its own.
    if (m_widths.size() >= kLimit) m_widths.clear();
    m_widths.emplace(std::move(key), width);
  }
  // The font's fields as their bytes, its face name, a zero byte and the text. The characters go
  // seven bits a byte, the high bit saying that more follow: a byte each for the digits, letters
  // and signs of nearly every text, where four bytes a character made the key of a level or a
  // station four times as long (a designed web's distinct values fill the table).
  static std::string KeyOf(const dw::LOGFONTW& lf, const std::wstring& text) {
    // The view runs to the first zero of the face name, so the array must be zero-terminated. The
    // structure is cleared before the font fills it.
    const std::wstring_view face(lf.lfFaceName);
    std::string key;
    // 28 is five 32-bit fields at four bytes each plus the eight one-byte fields. The reserve is
    // exact when the characters are all below 0x80; otherwise the string grows.
    key.reserve(28 + face.size() + 1 + text.size());
    // The numeric fields have a fixed length, so they need no separators between them. A field
    // added here must keep a fixed length, or two different fonts could give the same key.
    for (int32_t v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight}) {
      // The heights may be negative. Going through the unsigned type gives the shifts below a
      // plain bit pattern to cut into bytes, lowest byte first.
      const auto u = static_cast<uint32_t>(v);
      for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<char>(u >> shift & 0xFFu));
    }
    for (uint8_t v : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision, lf.lfClipPrecision,
                      lf.lfQuality, lf.lfPitchAndFamily})
      key.push_back(static_cast<char>(v));
    AppendCharacters(key, face);  // no zero among them: the zero after it ends it
    // Without this byte, face "A" with text "B1" and face "AB" with text "1" would give the same
    // key and share one width.
    key.push_back('\0');
    AppendCharacters(key, text);
    return key;
  }

 private:
  // Characters below 0x80 take one byte. The character 0x3042 takes two: its low seven bits 0x42
  // with the high bit set give 0xC2, and the remaining 0x60 follows with the high bit clear. The
  // clear bit ends the character, so different texts cannot run together into equal bytes.
  static void AppendCharacters(std::string& key, std::wstring_view text) {
    for (const wchar_t c : text) {
      auto u = static_cast<uint32_t>(c);
      while (u >= 0x80) {
        key.push_back(static_cast<char>(0x80u | (u & 0x7Fu)));
        u >>= 7;
      }
      key.push_back(static_cast<char>(u));
    }
  }

  static constexpr std::size_t kLimit = 2048;
  // Guards m_widths, which pages on different threads may reach through the one table of the
  // process. Find and Keep lock separately, so a text can be measured twice between them; that
  // costs time but does no harm to the table.
  std::mutex m_mutex;
  std::unordered_map<std::string, double> m_widths;
};

// The table is made on the first call, which the language guarantees to happen once even with
// several threads, and it lives until the process ends.
CMeasuredWidths& MeasuredWidths() {
  static CMeasuredWidths widths;
  return widths;
}

}  // namespace

namespace dw::drawing {

// Texts A, A, B, A with companions x, y, empty, z give A, x, B, A, z: the y is dropped because it
// belongs to the second member of a run, and the last A stays because it does not touch the first
// two. An empty text is kept as a line of its own, and an empty list gives an empty result.
std::vector<std::wstring> MergeTextRuns(const std::vector<std::wstring>& texts,
                                        const std::vector<std::wstring>& companions) {
  std::vector<std::wstring> merged;
  size_t i = 0;
  while (i < texts.size()) {
    // j ends one past the run, so setting i to j moves on by at least one text and the loop ends.
    size_t j = i + 1;
    while (j < texts.size() && texts[j] == texts[i]) ++j;
    merged.push_back(texts[i]);
    // The companion list may be shorter than the texts or empty, as in the call of the width
    // method that takes one list; the index is checked before the companion is read.
    if (i < companions.size() && !companions[i].empty()) merged.push_back(companions[i]);
    i = j;
  }
  return merged;
}

}  // namespace dw::drawing

// The table of widths serves the device context branch alone. A measuring function set on the page
// is asked anew on each call, and its results are not mixed with the table's.
double CProfileDrawPage::MeasureTextWidth(const CProfileFontDat& font, const std::wstring& text) const {
  if (m_textMeasure) return m_textMeasure(font, text);
  if (m_pBuildDC && !text.empty()) {
    dw::LOGFONTW lf{};
    // The key is built from the logical font at the enlarged scale, the same one the text is
    // measured with, so sizes that differ slightly keep separate entries. A zero return goes on to
    // the estimate.
    if (font.GetLogFont(&lf, kMeasureScale) != 0) {
      std::string key = CMeasuredWidths::KeyOf(lf, text);
      double width = 0;
      if (MeasuredWidths().Find(key, width)) return width;
      dw::CFont measureFont;
      if (measureFont.CreateFontIndirect(lf)) {
        // The former font is held here and selected again before measureFont goes out of scope on
        // the return. GDI does not allow a font to be deleted while a device context still has it
        // selected, so keep the two selections paired.
        const dw::CFont old = m_pBuildDC->SelectObject(measureFont);
        // The extent belongs to the enlarged font, so it is divided back before it is stored: 1234
        // becomes 12.34. The table therefore holds widths in the units the callers use.
        width = m_pBuildDC->GetTextExtentF(text).x / kMeasureScale;
        m_pBuildDC->SelectObject(old);
        MeasuredWidths().Keep(std::move(key), width);
        return width;
      }
    }
  }
  // Reached without a device context, with an empty text, or when the logical or the real font
  // could not be made. The estimate is not put into the table, so a later call can still store a
  // measured width.
  return font.StringWidth(text.c_str());
}

// A vertical text runs up the band, so across the paper it needs one line pitch whatever its
// length, and nothing is measured. The ave flag chooses whether the direction of the average or
// that of the data counts. The band must not be null.
double CProfileDrawPage::GetTextDrawWid(const CBeltDat* band, const std::wstring& text, bool ave) const {
  const CProfileFontDat& font = band->DataFontDat;
  const bool vertical = (ave ? band->dbdavedir : band->dbddtdir) != 0;
  return BandTextMargin(font) + (vertical ? font.GetDftlgap() : MeasureTextWidth(font, text));
}

double CProfileDrawPage::GetTextDrawWid(const CBeltDat* band, const std::wstring& first,
                                        const std::wstring& second) const {
  const CProfileFontDat& font = band->DataFontDat;
  double width = 0;
  // Side by side, two vertical values need two pitches, and equal values are drawn once and need
  // one. With pitch 3 and margin 1 that is 7 or 4. Horizontal values stand one above the other, so
  // the wider one decides.
  if (band->dbddtdir != 0)
    width = font.GetDftlgap() * (first == second ? 1 : 2);
  else
    width = std::max(MeasureTextWidth(font, first), MeasureTextWidth(font, second));
  return BandTextMargin(font) + width;
}

double CProfileDrawPage::GetTextDrawWid(const CBeltDat* band, const std::vector<std::wstring>& texts,
                                        const std::vector<std::wstring>& seconds) const {
  const CProfileFontDat& font = band->DataFontDat;
  // The same merge is used by DrawMholeText, so the width is taken from the lines that are really
  // drawn. A change to the merging has to reach both.
  const std::vector<std::wstring> merged = dw::drawing::MergeTextRuns(texts, seconds);
  double width = 0;
  if (band->dbddtdir != 0) {
    // Three merged lines at pitch 3 take 9 across the paper, before the margin. In the horizontal
    // case the lines are stacked and the longest one counts.
    width = static_cast<double>(merged.size()) * font.GetDftlgap();
  } else {
    for (const std::wstring& line : merged) width = std::max(width, MeasureTextWidth(font, line));
  }
  return BandTextMargin(font) + width;
}

double CProfileDrawPage::GetTextDrawWid(const CBeltDat* band, const std::vector<std::wstring>& texts) const {
  return GetTextDrawWid(band, texts, {});
}

double CProfileDrawPage::GetTextDrawWid(const CSecInfoDat* item, const std::wstring& text) const {
  const CProfileFontDat& font = item->FontDat;
  // A vertical text of a range-value item returns the bare pitch; the margin goes to the
  // horizontal case, unlike the band forms, which add it to both.
  if (item->dsidtdir != 0) return font.GetDftlgap();
  return MeasureTextWidth(font, text) + BandTextMargin(font);
}

// Three order words each choose a part of the section record, and the widths of the chosen parts
// are summed. The words come from the page's format when the band is null, as GetInPipeDrawWid
// asks, and otherwise from one of two sets of band fields.
double CProfileDrawPage::GetSecRecDrawWid(const CBeltDat* band, CProfileFontDat font, const std::wstring& name) const {
  std::wstring markFile, planeText, markText;
  double height = 0, planeWidth = 0, markWidth = 0;
  // A name that cannot be resolved gives width 0, so a caller that adds up widths simply gets no
  // room for it.
  if (!get_sectrec_text_size(m_store, m_strSupport, name, font, markFile, planeText, markText, &height, &planeWidth,
                             &markWidth, m_bVPipeOut))
    return 0;
  int orders[3] = {0, 0, 0};
  if (band == nullptr) {
    // Without a format the three words stay 0 and the sum is 0.
    const CDrawformdat* format = GetFormat();
    if (format != nullptr) {
      orders[0] = format->GetSubAttributeInt(L"bdsecwid1", 0);
      orders[1] = format->GetSubAttributeInt(L"bdsecwid2", 0);
      orders[2] = format->GetSubAttributeInt(L"bdsecwid3", 0);
    }
  } else if (band->dbdtype == 1) {
    // Bands of type 1 keep their order words in the fields DrawDescribe reads for the same
    // purpose. This test comes before the one for vertical text, so such a band gets the sum of
    // its parts even when its text is vertical.
    orders[0] = band->dbdflg5, orders[1] = band->dbdflg6, orders[2] = band->dbdflg7;
  } else if (band->dbddtdir == 1) {
    return font.GetDftlgap();
  } else {
    orders[0] = band->dbdflg1, orders[1] = band->dbdflg2, orders[2] = band->dbdflg3;
  }
  // The order word is the index: 1 is the figure's room of one font size, 2 the mark text, 3 the
  // plane text. Entry 0 fills the unused place.
  const double parts[4] = {0, font.GetDftsize(), markWidth, planeWidth};
  double sum = 0;
  // With words 1, 2, 0, size 2.5 and mark width 8 the result is 10.5. The range test keeps a stray
  // word from reading past the table, and a word given twice is counted twice.
  for (int order : orders) sum += order >= 1 && order <= 3 ? parts[order] : 0;
  return sum;
}

// The number may be split into several lines by its divider. Vertical lines lie side by side, so
// their count times the pitch is the width; otherwise the widest line is.
double CProfileDrawPage::GetRouteNumDrawWid(const CProfileFontDat& font, const std::wstring& text, int fraex,
                                            const CCustomRoutenumDivider& divider, int frameType, double frameWidth,
                                            int vertical) const {
  int lines = 1;
  const double widest = get_routenum_text_width(font, text, fraex, divider, &lines);
  const double r = vertical != 0 ? lines * font.GetDftlgap() : widest;
  // The frame is a lower limit and not a fixed width: text 6 in a frame of 8 needs 8, and text 10
  // needs 10. Frame type 0 ignores the frame width.
  return frameType != 0 ? std::max(r, frameWidth) : r;
}

double CProfileDrawPage::GetRouteNumDrawWid(const CBeltDat* band, const std::wstring& text) const {
  return GetRouteNumDrawWid(band->DataFontDat, text, band->dbdrtfraex, band->GetRoutenumDivider(), band->dbdrttype,
                            band->dbdrtwsize, band->dbddtdir);
}

double CProfileDrawPage::GetRouteNumDrawWid(const CSecInfoDat* item, const std::wstring& text) const {
  return GetRouteNumDrawWid(item->FontDat, text, item->dsidrtfraex, item->GetRoutenumDivider(), item->dsidrttype,
                            item->dsidrtwsize, item->dsidtdir);
}

// Measures the block of texts at the lead-in of a span: route number, section, slope and invert
// level, each with its own switch in the format. On false the outputs are not written; on true all
// three are, so none of the pointers may be null.
bool CProfileDrawPage::GetInPipeDrawWid(int32_t spanId, double* height, double* extra, double* width, int upper) {
  CProfileFontDat font;
  // The figure has to be set for the span before m_pDrawfig is read, because the number of digits
  // and the rounding mode below come from it.
  if (RequireDrawFont(10, font) == 0 || !SetDrawFig(spanId) || m_pDrawfig == nullptr) return false;
  const CDrawformdat* f = GetFormat();
  const CSpan* span = m_store ? std::as_const(*m_store).GetSpanObjectOriginal(spanId) : nullptr;
  if (f == nullptr || span == nullptr) return false;
  // A setting absent from the format reads as 0, so its text is off and the layout type falls to
  // the default case.
  auto key = [&](const wchar_t* k) { return f->GetSubAttributeInt(k, 0); };
  const double pitch = font.GetDftlgap();
  // A text that is off leaves its pair at 0 and drops out of the sums and maxima below, so the
  // layout needs no further tests of the switches.
  double rw = 0, rh = 0, sw = 0, sh = 0, lw = 0, lh = 0, iw = 0, ih = 0;
  if (key(L"lleadrnumon") != 0) rw = f->GetSubAttributeDouble(L"lleadrwid", 0), rh = f->GetSubAttributeDouble(L"lleadrhi", 0);
  if (key(L"lleadsecon") != 0) {
    // The null band makes GetSecRecDrawWid take its order words from the format. The texts before
    // and after the section are measured apart and added.
    sw = GetSecRecDrawWid(nullptr, font, span->GetSubAttribute(L"spsecrecname")) +
         MeasureTextWidth(font, f->GetSubAttribute(L"llsectx1")) + MeasureTextWidth(font, f->GetSubAttribute(L"llsectx2"));
    sh = pitch;
  }
  if (key(L"lleadslanton") != 0) {
    const int digits = m_pDrawfig->GetSubAttributeInt(L"dfslfig", 0);
    // The value is rounded by the figure's own mode first and then printed with the same number of
    // digits, so the mode, and not the print format, settles the last digit. The width must be
    // that of the final string.
    const double v = FRoundCol(span->GetSubAttributeDouble(L"spslant", 0), digits, m_pDrawfig->GetSubAttributeInt(L"dfslmode", 0));
    lw = MeasureTextWidth(font, f->GetSubAttribute(L"llslanttx1") + dw::FormatW(L"%.*f", digits, v) +
                                    f->GetSubAttribute(L"llslanttx2"));
    lh = pitch;
  }
  if (key(L"lleadinvon") != 0) {
    const int digits = m_pDrawfig->GetSubAttributeInt(L"dfphfig", 0);
    const double v = FRoundCol(span->GetSubAttributeDouble(upper != 0 ? L"uppercentinv" : L"lowercentinv", 0), digits,
                               m_pDrawfig->GetSubAttributeInt(L"dfphmode", 0));
    // The plus in the format writes the sign of positive values too: 1.25 is measured as "+1.25",
    // one character wider.
    const std::wstring number = dw::FormatW(key(L"lleadinvaddpm") != 0 ? L"%+.*f" : L"%.*f", digits, v);
    iw = MeasureTextWidth(font, f->GetSubAttribute(L"llinvtx1") + number + f->GetSubAttribute(L"llinvtx2"));
    ih = pitch;
  }
  const double widest = std::max({0.0, sw, lw, iw});
  // With pitch 3, frame height 8 and three texts on, type 1 puts the route number beside section
  // and slope, height 8, and reports the invert's 3 as extra. Type 3 stacks everything, height 17,
  // and the width is the wider of texts and frame. Other types put the route number beside three
  // lines, height 9.
  switch (key(L"lleadtype")) {
    case 1: *height = std::max(rh, sh + lh), *extra = ih, *width = widest + rw; break;
    case 3: *height = sh + rh + lh + ih, *extra = 0, *width = std::max(widest, rw); break;
    default: *height = std::max(rh, sh + lh + ih), *extra = 0, *width = widest + rw; break;
  }
  return true;
}

// All manhole values end up here. Point p places the manhole line and q the texts, so a text can
// be shifted sideways while the line stays at the manhole. The result says whether texts were
// drawn, and a line drawn alone gives false.
bool CProfileDrawPage::DrawMholeText(const CProfileFontDat& font, double h, int vertical, double base,
                                     const CProfileEntPos& p, const CProfileEntPos& q,
                                     const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds,
                                     bool drawText, DrawPenType textPen, bool drawLine, DrawPenType linePen,
                                     EntArray& out) {
  const std::vector<std::wstring> lines = dw::drawing::MergeTextRuns(texts, seconds);
  const size_t n = lines.size();
  if (drawText && n > 0) {
    // The anchors are changed on a copy, because the font belongs to the band or item and other
    // texts are drawn with it.
    CProfileFontDat copy = font;
    copy.SetCdchpos(6);
    copy.SetCdcvpos(8);
    const double pitch = font.GetDftlgap(), gap = pitch - font.GetDftsize();
    // There is one gap fewer than there are lines. With size 2, pitch 3 and two lines the block is
    // 5 high, so half is 2.5; in a cell 10 high the lines start at 2.5 and 5.5 and the block ends
    // at 7.5, centred on 5.
    const double mid = q.GetY() + h / 2, half = (static_cast<double>(n) * pitch - gap) / 2;
    double x = q.GetX(), y = mid - half, stepX = 0, stepY = pitch, angle = 0;
    if (vertical != 0) {
      // Turned by 90 degrees, the block is centred across x and steps to the left from its right
      // edge. Its place along the cell is the middle shifted by base, unless the font's horizontal
      // position asks for an end.
      x = q.GetX() + half, y = mid + base, stepX = -pitch, stepY = 0, angle = 90;
      // At position 0 the text begins base above the bottom of the cell; at position 2 it is
      // anchored base below the top. The anchor has to change together with y, or the text would
      // be set from the wrong end.
      if (font.GetDfthpos() == 0) copy.SetCdchpos(0), y = q.GetY() + base;
      else if (font.GetDfthpos() == 2) copy.SetCdchpos(2), y = q.GetY() + h - base;
    }
    // Lines are laid from the last to the first while y grows, which puts the first text on top,
    // or leftmost when turned. Testing before the decrement lets the unsigned counter reach 0
    // without wrapping.
    for (size_t k = n; k-- > 0;) {
      out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), lines[k], angle, copy, textPen));
      x += stepX, y += stepY;
    }
  }
  // The line is told whether the cell has texts at all, even when drawing them is switched off.
  // That way its form does not depend on drawText.
  if (drawLine) DrawBeltVLine(p, h, linePen, n > 0, out);
  return drawText && n > 0;
}

bool CProfileDrawPage::DrawMholeText(const CBeltDat* band, const CProfileEntPos& p, const CProfileEntPos& q,
                                     const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds,
                                     bool drawText, DrawPenType textPen, bool drawLine, DrawPenType linePen,
                                     EntArray& out) {
  return DrawMholeText(band->DataFontDat, band->dbddathi, band->dbddtdir, band->dbddtbdist, p, q, texts, seconds,
                       drawText, textPen, drawLine, linePen, out);
}

bool CProfileDrawPage::DrawMholeText(const CSecInfoDat* item, const CProfileEntPos& p, double xText,
                                     const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds,
                                     bool drawText, DrawPenType textPen, bool drawLine, DrawPenType linePen,
                                     EntArray& out) {
  // Range-value items have no base distance, so 0 is passed. The text shares the line's y and
  // differs in x alone.
  return DrawMholeText(item->FontDat, item->dsiddathi, item->dsidtdir, 0, p, {xText, p.GetY()}, texts, seconds,
                       drawText, textPen, drawLine, linePen, out);
}

bool CProfileDrawPage::DrawMholeOne(const CBeltDat* band, double x, double y, double xText, const std::wstring& text,
                                    int drawText, DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen,
                                    EntArray& out) {
  std::vector<std::wstring> texts, seconds;
  // An empty text is left out, so the list is empty and the manhole line is drawn as one without
  // text. The result is true either way.
  if (!text.empty()) texts.push_back(text), seconds.emplace_back();
  DrawMholeText(band, {x, y}, {xText, y}, texts, seconds, drawText != 0, textPen, lineSet != 0 && lineHere != 0,
                linePen, out);
  return true;
}

bool CProfileDrawPage::DrawMholeOne(const CBeltDat* band, double x, double y, double xText, const std::wstring& text,
                                    int drawText, DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen) {
  return DrawMholeOne(band, x, y, xText, text, drawText, textPen, lineSet, lineHere, linePen, m_entities);
}

bool CProfileDrawPage::DrawMholeOne(const CSecInfoDat* item, double x, double y, double xText,
                                    const std::wstring& text, int drawText, DrawPenType textPen, EntArray& out) {
  std::vector<std::wstring> texts, seconds;
  if (!text.empty()) texts.push_back(text), seconds.emplace_back();
  // No line is asked for, so the text pen merely fills the place of the line pen.
  DrawMholeText(item, {x, y}, xText, texts, seconds, drawText != 0, textPen, false, textPen, out);
  return true;
}

bool CProfileDrawPage::DrawMholeOne(const CSecInfoDat* item, double x, double y, double xText,
                                    const std::wstring& text, int drawText, DrawPenType textPen) {
  return DrawMholeOne(item, x, y, xText, text, drawText, textPen, m_entities);
}

bool CProfileDrawPage::DrawMholeTwo(const CBeltDat* band, double x, double y, double xText, const std::wstring& first,
                                    const std::wstring& second, int drawText, DrawPenType textPen, int lineSet,
                                    int lineHere, DrawPenType linePen, EntArray& out) {
  // One value is enough when both are equal or one is empty. Two empty values also come through
  // here as equal and draw at most the manhole line.
  if (first == second || second.empty())
    return DrawMholeOne(band, x, y, xText, first, drawText, textPen, lineSet, lineHere, linePen, out);
  if (first.empty()) return DrawMholeOne(band, x, y, xText, second, drawText, textPen, lineSet, lineHere, linePen, out);
  // Both values are present and different at this point, so the merge keeps two lines with the
  // first on top. The line needs both its general switch and the one for this manhole.
  DrawMholeText(band, {x, y}, {xText, y}, {first, second}, {L"", L""}, drawText != 0, textPen,
                lineSet != 0 && lineHere != 0, linePen, out);
  return true;
}

bool CProfileDrawPage::DrawMholeTwo(const CBeltDat* band, double x, double y, double xText, const std::wstring& first,
                                    const std::wstring& second, int drawText, DrawPenType textPen, int lineSet,
                                    int lineHere, DrawPenType linePen) {
  return DrawMholeTwo(band, x, y, xText, first, second, drawText, textPen, lineSet, lineHere, linePen, m_entities);
}

bool CProfileDrawPage::DrawMholeAve(const CBeltDat* band, double x, double y, const std::wstring& text, int draw,
                                    DrawPenType pen, EntArray& out) {
  if (draw == 0) return true;
  CProfileFontDat font = band->DataFontDat;
  font.SetCdchpos(6);
  font.SetCdcvpos(8);
  // The text is centred by moving it half its size off the middle. In a band 10 high with size 2,
  // horizontal text sits at y + 4 and turned text at x + 1, y + 5.
  const double size = font.GetDftsize();
  if (band->dbdavedir != 0)
    out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x + size / 2, y + band->dbddathi / 2), text, 90, font, pen));
  else
    out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(x, y + band->dbddathi / 2 - size / 2), text, 0, font, pen));
  return true;
}

bool CProfileDrawPage::DrawMholeAve(const CBeltDat* band, double x, double y, const std::wstring& text, int draw,
                                    DrawPenType pen) {
  return DrawMholeAve(band, x, y, text, draw, pen, m_entities);
}

namespace {

// The arrow pen of a value between two manholes: the number of the first pen record of type 25,
// else 1 with a report, which a format of "dformtype" 1 does not get. The report goes through
// the page when there is one (its check mode holds), else straight to the pane.
struct MidArrow {
  int pen = 1;
  // Without a format both stay 0, and arrow heads shrink to points at the ends of the line.
  double length = 0, width = 0;
};

MidArrow MidOneArrow(const std::vector<const CDrawpendat*>& pens, const CDrawformdat* format,
                     const CProfileDrawPage* page) {
  MidArrow arrow;
  DrawPenType type = 25;
  if (!CProfileDrawPage::GetDrawPen(pens, 25, &arrow.pen, &type)) {
    // Set again because the failed search was given this field to write to. The lines between the
    // manholes are drawn even when no record of the type exists.
    arrow.pen = 1;
    if (format == nullptr || format->GetSubAttributeInt(L"dformtype", 0) != 1) {
      if (page != nullptr) page->DisplayDrawPenError(25);
      else CProfileDrawPage::ReportMissingPen(25);
    }
  }
  if (format != nullptr) {
    arrow.length = format->GetSubAttributeDouble(L"beltarwleng", 0);
    arrow.width = format->GetSubAttributeDouble(L"beltarwwid", 0);
  }
  return arrow;
}

// The lines carry the pen type, not the number found in MidArrow; that number serves as a switch,
// where 0 means no lines.
void MidLine(CProfileDrawPage::EntArray& out, double ax, double ay, double bx, double by) {
  out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(ax, ay), CProfileEntPos(bx, by), DrawPenType{25}, 0u));
}

// The heads open inward from both ends, so x1 must not be greater than x2. Each barb ends one
// arrow width above or below the line, which makes a head twice that width in height.
void MidArrowHeads(CProfileDrawPage::EntArray& out, const MidArrow& arrow, double x1, double x2, double y) {
  for (double sign : {1.0, -1.0}) {
    MidLine(out, x1, y, x1 + arrow.length, y + sign * arrow.width);
    MidLine(out, x2, y, x2 - arrow.length, y + sign * arrow.width);
  }
}

bool BandMidOne(const CBeltDat* band, double x1, double x2, double y, double xText, const std::wstring& text,
                int drawText, DrawPenType textPen, bool lineAt1, bool lineAt2, int drawLines, DrawPenType linePen,
                const MidArrow& arrow, CProfileDrawPage::EntArray& out) {
  CProfileFontDat font = band->DataFontDat;
  font.SetCdchpos(6);
  font.SetCdcvpos(8);
  const double h = band->dbddathi, mid = y + h / 2, size = font.GetDftsize(), pitch = font.GetDftlgap();
  const double gap = pitch - size;
  const bool vertical = band->dbddtdir != 0;
  if (drawText != 0) {
    if (vertical)
      out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(xText + size / 2, mid), text, 90, font, textPen));
    else
      out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(xText, mid - size / 2), text, 0, font, textPen));
  }
  // These lines come before the swap below: lineAt1 belongs to x1 and lineAt2 to x2 as the caller
  // gave them. After the swap the flags could end up at the wrong manholes.
  if (drawLines != 0) {
    if (lineAt1) CProfileDrawPage::DrawBeltVLine({x1, y}, h, linePen, false, out);
    if (lineAt2) CProfileDrawPage::DrawBeltVLine({x2, y}, h, linePen, false, out);
  }
  if (band->dbddtcline != 0 && arrow.pen != 0) {
    if (x1 > x2) std::swap(x1, x2);
    double yl = mid;
    if (vertical) {
      // Vertical text stands in the way of the line at mid height, so the line is broken by one
      // pitch. With text at 50, size 2 and pitch 3 the left piece ends at 48 and the right one
      // starts at 51.
      MidLine(out, x1, mid, xText + size / 2 - pitch, mid);
      MidLine(out, xText + size / 2, mid, x2, mid);
    } else {
      // Horizontal text stays in the middle and the line runs unbroken one gap under it: with mid
      // 5, size 2 and gap 1 it is at 3. The arrow heads then use the same height.
      yl = mid - size / 2 - gap;
      MidLine(out, x1, yl, x2, yl);
    }
    if (band->dbddtcarw != 0) MidArrowHeads(out, arrow, x1, x2, yl);
  }
  return true;
}

bool RangeMidOne(const CSecInfoDat* item, double x1, double x2, double xText, double y, const std::wstring& text,
                 int drawText, DrawPenType textPen, const MidArrow& arrow, CProfileDrawPage::EntArray& out) {
  // The ends can be sorted at once, because this form draws no manhole lines that depend on which
  // end is which.
  if (x1 > x2) std::swap(x1, x2);
  CProfileFontDat font = item->FontDat;
  font.SetCdchpos(6);
  font.SetCdcvpos(8);
  const double mid = y + item->dsiddathi / 2, size = font.GetDftsize(), pitch = font.GetDftlgap();
  const double gap = pitch - size;
  const bool line = item->dsidcline && arrow.pen != 0;
  if (item->dsidtdir != 0) {
    if (drawText != 0)
      out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(xText + size / 2, mid), text, 90, font, textPen));
    if (line) {
      // The line is broken when the text stands strictly between the ends. For a text moved
      // outside them the line runs through whole; breaking it there would give a piece that runs
      // backwards.
      if (x1 < xText && xText < x2) {
        MidLine(out, x1, mid, xText + size / 2 - pitch, mid);
        MidLine(out, xText + size / 2, mid, x2, mid);
      } else {
        MidLine(out, x1, mid, x2, mid);
      }
      if (item->dsidcarw) MidArrowHeads(out, arrow, x1, x2, mid);
    }
    return true;
  }
  if (drawText != 0) {
    // With a dimension line asked for, the text is lifted to one gap above the line at mid height.
    // Otherwise it is centred on the middle of the cell.
    const double textY = item->dsidcline ? mid + gap : mid - size / 2;
    out.push_back(std::make_unique<CProfileEntText>(CProfileEntPos(xText, textY), text, 0, font, textPen));
  }
  if (line) {
    MidLine(out, x1, mid, x2, mid);
    if (item->dsidcarw) MidArrowHeads(out, arrow, x1, x2, mid);
  }
  return true;
}

}  // namespace

bool CProfileDrawPage::DrawMholeMidOne(const CBeltDat* band, double x1, double x2, double y, double xText,
                                       const std::wstring& text, int drawText, DrawPenType textPen, bool lineAt1,
                                       bool lineAt2, int drawLines, DrawPenType linePen,
                                       const std::vector<const CDrawpendat*>& pens, const CDrawformdat* format,
                                       EntArray& out) {
  // No page is passed on, so a missing pen is reported straight to the pane, and the entities go
  // to the caller's list.
  return BandMidOne(band, x1, x2, y, xText, text, drawText, textPen, lineAt1, lineAt2, drawLines, linePen,
                    MidOneArrow(pens, format, nullptr), out);
}

bool CProfileDrawPage::DrawMholeMidOne(const CBeltDat* band, double x1, double x2, double y, double xText,
                                       const std::wstring& text, int drawText, DrawPenType textPen, bool lineAt1,
                                       bool lineAt2, int drawLines, DrawPenType linePen) {
  // The page supplies its own pens and format, takes the report of a missing pen itself and keeps
  // the entities.
  return BandMidOne(band, x1, x2, y, xText, text, drawText, textPen, lineAt1, lineAt2, drawLines, linePen,
                    MidOneArrow(GetPenList(), GetFormat(), this), m_entities);
}

bool CProfileDrawPage::DrawMholeMidOne(const CSecInfoDat* item, double x1, double x2, double xText, double y,
                                       const std::wstring& text, int drawText, DrawPenType textPen,
                                       const std::vector<const CDrawpendat*>& pens, const CDrawformdat* format,
                                       EntArray& out) {
  return RangeMidOne(item, x1, x2, xText, y, text, drawText, textPen, MidOneArrow(pens, format, nullptr), out);
}

bool CProfileDrawPage::DrawMholeMidOne(const CSecInfoDat* item, double x1, double x2, double xText, double y,
                                       const std::wstring& text, int drawText, DrawPenType textPen) {
  return RangeMidOne(item, x1, x2, xText, y, text, drawText, textPen, MidOneArrow(GetPenList(), GetFormat(), this),
                     m_entities);
}

bool CProfileDrawPage::GetRouteNumDrawWidLead(const CProfileFontDat& font, const std::wstring& text, int leaderType,
                                              double& width, double& height, int& lines) const {
  // The sizes and the line count come back through the references. The result is true whatever is
  // measured, so it says nothing about the text.
  get_leader_routenum_size(GetFormat(), font, text, static_cast<CProfileMholeLeader::LEADER_TYPE>(leaderType),
                           width, height, lines);
  return true;
}

bool CProfileDrawPage::GetMholeNumDrawWid(const CProfileFontDat& font, const std::wstring& text, double& width,
                                          double& height, int& lines) const {
  get_leader_mholeno_size(GetFormat(), font, text, width, height, lines);
  return true;
}
