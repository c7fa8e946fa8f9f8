// The Cairo device: what lands on the pixels of an image, text measured from the installed
// fonts, and the PDF and SVG targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry/zud_line.h"
#include "base/geometry/zud_text.h"
#include "platform/device/cairo_dc.h"
#include "platform/device/font_map.h"

// Fontconfig keeps its process-wide caches behind encoded offsets that the leak checker can't
// follow; what it reports inside the font libraries is those caches, not our allocations.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace dw {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

std::filesystem::path OutDir() {
  const std::filesystem::path dir(DW_TEST_OUT);
  std::filesystem::create_directories(dir);
  return dir;
}

// The box of the pixels darker than light grey within [x0, x1) x [y0, y1).
struct Ink {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool Any() const { return maxX >= 0; }
  int Width() const { return maxX - minX + 1; }
  int Height() const { return maxY - minY + 1; }
};

Ink InkBox(const CImageDC& dc, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      if (GetRValue(c) < 160 && GetGValue(c) < 160 && GetBValue(c) < 160) {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
      }
    }
  }
  return ink;
}

bool AnyPixel(const CImageDC& dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (dc.GetPixel(x, y) == colour) return true;
  return false;
}

LOGFONTW Gothic(int32_t height, int32_t escapement = 0) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  SetFaceName(lf, L"ＭＳ ゴシック");
  return lf;
}

// A small page: lines, boxes, a line entity, and a Japanese text turned a quarter.
void DrawPage(CDC& dc) {
  dc.MoveTo(10, 20);
  dc.LineTo(110, 20);  // one black pixel wide

  const CPen red(PS_SOLID, 3, kRed);
  const CPen old = dc.SelectObject(red);
  dc.MoveTo(200, 50);
  dc.LineTo(200, 150);
  dc.SelectObject(old);

  dc.SelectObject(CPen(PS_NULL, 0, 0));
  const CBrush oldBrush = dc.SelectObject(CBrush(kBlue));
  dc.Rectangle(250, 200, 300, 250);
  dc.SelectObject(old);
  dc.SelectObject(CBrush(kYellow));
  dc.Rectangle(320, 20, 380, 80);
  dc.SelectObject(oldBrush);

  dc.FillSolidRect(CRect(20, 200, 60, 240), kGreen);

  ZUDLine line(ZUDPoint(1, 6), ZUDPoint(11, 6));
  line.SetColor(kRed);
  line.Draw(&dc, 10);

  // The drawing's text primitive: a y-up model angle of -90 degrees runs up a y-down page.
  ZUDText text(L"下水道", ZUDPoint(15, 28), 12, 4, 0, 0, -std::numbers::pi / 2, false);
  text.SetVpos(24, false);
  text.SetLogfont(Gothic(0));
  text.Draw(&dc, 10);
}

TEST(DeviceCairo, APageLandsOnTheExpectedPixels) {
  CImageDC dc(400, 300);
  ASSERT_TRUE(dc.IsOk());
  DrawPage(dc);
  ASSERT_TRUE(dc.WritePng(OutDir() / "page.png"));

  // One-pixel line: the pixels from its start to before its end, nothing beside it.
  EXPECT_EQ(kBlack, dc.GetPixel(10, 20));
  EXPECT_EQ(kBlack, dc.GetPixel(109, 20));
  EXPECT_EQ(kWhite, dc.GetPixel(60, 19));
  EXPECT_EQ(kWhite, dc.GetPixel(60, 21));
  EXPECT_EQ(kWhite, dc.GetPixel(9, 20));
  // Three pixels wide, centred on its column.
  for (int x = 199; x <= 201; ++x) EXPECT_EQ(kRed, dc.GetPixel(x, 100)) << x;
  EXPECT_EQ(kWhite, dc.GetPixel(197, 100));
  EXPECT_EQ(kWhite, dc.GetPixel(203, 100));
  // Filled without an outline: left and top edges in, right and bottom edges out.
  EXPECT_EQ(kBlue, dc.GetPixel(250, 200));
  EXPECT_EQ(kBlue, dc.GetPixel(299, 249));
  EXPECT_EQ(kWhite, dc.GetPixel(300, 225));
  EXPECT_EQ(kWhite, dc.GetPixel(275, 250));
  EXPECT_EQ(kWhite, dc.GetPixel(249, 225));
  // Outlined and filled: the outline on the first and last pixels inside the box.
  EXPECT_EQ(kBlack, dc.GetPixel(320, 50));
  EXPECT_EQ(kBlack, dc.GetPixel(379, 50));
  EXPECT_EQ(kBlack, dc.GetPixel(350, 79));
  EXPECT_EQ(kYellow, dc.GetPixel(350, 50));
  EXPECT_EQ(kWhite, dc.GetPixel(380, 50));
  // FillSolidRect covers exactly its box.
  EXPECT_EQ(kGreen, dc.GetPixel(20, 200));
  EXPECT_EQ(kGreen, dc.GetPixel(59, 239));
  EXPECT_EQ(kWhite, dc.GetPixel(60, 239));
  EXPECT_EQ(kWhite, dc.GetPixel(59, 240));
  // The line entity: red, two units wide, at ten times its model coordinates.
  EXPECT_EQ(kRed, dc.GetPixel(60, 60));
  EXPECT_EQ(kWhite, dc.GetPixel(60, 57));
  EXPECT_EQ(kWhite, dc.GetPixel(60, 63));

  // The turned text: its base line runs from (150, 280) up the page for three em of 40
  // pixels; the glyph tops face left, so the ink lies between the ascent to the left and the
  // descent to the right of x = 150.
  CFont font;
  font.CreateFontIndirect(Gothic(40));
  dc.SelectObject(font);
  const CSize run = dc.GetTextExtent(L"下水道");
  TEXTMETRICW tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_NEAR(120, run.cx, 1);
  const Ink ink = InkBox(dc, 90, 130, 199, 299);
  ASSERT_TRUE(ink.Any());
  EXPECT_GE(ink.minX, 150 - tm.tmAscent - 1);
  EXPECT_LE(ink.maxX, 150 + tm.tmDescent + 1);
  EXPECT_GE(ink.minY, 280 - run.cx - 2);
  EXPECT_LE(ink.maxY, 280 + 2);
  EXPECT_GE(ink.Height(), 0.85 * run.cx);  // turned: the run is vertical
  EXPECT_GE(ink.Width(), 0.6 * 40);
  EXPECT_LT(ink.Width(), ink.Height());
}

TEST(DeviceCairo, TextAlignmentCodesPlaceTheCell) {
  struct Case {
    const char* what;
    uint32_t align;
  };
  const Case cases[] = {
      {"left top", TA_LEFT | TA_TOP},
      {"right bottom", TA_RIGHT | TA_BOTTOM},
      {"centre base line", TA_CENTER | TA_BASELINE},
  };
  const int x = 200, y = 150;
  for (const Case& c : cases) {
    CImageDC dc(400, 300);
    CFont font;
    font.CreateFontIndirect(Gothic(-40));
    dc.SelectObject(font);
    dc.SetTextAlign(c.align);
    dc.SetBkMode(TRANSPARENT);
    ASSERT_TRUE(dc.TextOut(x, y, L"日本"));
    TEXTMETRICW tm;
    dc.GetTextMetrics(&tm);
    const int w = dc.GetTextExtent(L"日本").cx;
    const int h = c.align & TA_HMASK;
    const int v = c.align & TA_VMASK;
    const int left = h == TA_CENTER ? x - w / 2 : h == TA_RIGHT ? x - w : x;
    const int top = v == TA_BASELINE ? y - tm.tmAscent : v == TA_BOTTOM ? y - tm.tmHeight : y;
    const Ink ink = InkBox(dc, 0, 0, 400, 300);
    ASSERT_TRUE(ink.Any()) << c.what;
    EXPECT_GE(ink.minX, left - 1) << c.what;
    EXPECT_LE(ink.maxX, left + w + 1) << c.what;
    EXPECT_GE(ink.minY, top - 1) << c.what;
    EXPECT_LE(ink.maxY, top + tm.tmHeight + 1) << c.what;
    EXPECT_GE(ink.Width(), 0.8 * w) << c.what;
  }
}

TEST(DeviceCairo, TextMeasuresComeFromTheFont) {
  // The Japanese faces map to IPAGothic, which the dependency script installs: half-width
  // characters advance half an em, full-width ones a whole em, the cell is one em.
  EXPECT_EQ(L"IPAGothic", ResolveInstalledFontFace(L"ＭＳ ゴシック"));
  CImageDC dc(10, 10);
  CFont font;
  font.CreateFontIndirect(Gothic(-20));
  dc.SelectObject(font);
  EXPECT_NEAR(30, dc.GetTextExtentF(L"ABC").x, 0.5);
  EXPECT_NEAR(60, dc.GetTextExtentF(L"日本語").x, 0.5);
  EXPECT_NEAR(20, dc.GetTextExtentF(L"日本語").y, 0.5);
  EXPECT_EQ(CSize(90, 20), dc.GetTextExtent(L"ABC日本語"));
  TEXTMETRICW tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_NEAR(20, tm.tmHeight, 1);
  EXPECT_GT(tm.tmAscent, tm.tmDescent);
  EXPECT_NEAR(10, tm.tmAveCharWidth, 1);

  // Without hinting the measure is linear in the size.
  font.CreateFontIndirect(Gothic(-37));
  dc.SelectObject(font);
  EXPECT_NEAR(37 * 4.5, dc.GetTextExtentF(L"ABCあいう").x, 0.5);

  // A positive height asks for the cell.
  font.CreateFontIndirect(Gothic(30));
  dc.SelectObject(font);
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_NEAR(30, tm.tmHeight, 1);

  // A width asks for the average character width: twice the natural one doubles the run.
  LOGFONTW wide = Gothic(-20);
  wide.lfWidth = 20;
  font.CreateFontIndirect(wide);
  dc.SelectObject(font);
  EXPECT_NEAR(60, dc.GetTextExtentF(L"ABC").x, 1);

  // In a metric mode a text measures the same in logical units at every resolution.
  double widths[2];
  const double dpis[2] = {96, 600};
  for (int i = 0; i < 2; ++i) {
    CImageDC page(10, 10, dpis[i]);
    page.SetMapMode(MM_LOMETRIC);
    font.CreateFontIndirect(Gothic(-50));  // 5 mm
    page.SelectObject(font);
    widths[i] = page.GetTextExtentF(L"管渠 No.12").x;
  }
  EXPECT_NEAR(50 * 5, widths[0], 1);  // two full-width and six half-width characters
  EXPECT_NEAR(widths[0], widths[1], 1);
}

TEST(DeviceCairo, ARequestedWidthStretchesGlyphsAndAdvancesAlike) {
  // Band and profile texts ask for a character width: the ink must span what the measure
  // says, narrow or wide, along the run or turned up the page.
  struct Case {
    int32_t width;
    int32_t escapement;  // tenths of a degree
    const wchar_t* text;
  };
  const Case cases[] = {
      {8, 0, L"H123456.789+0.123H"},   {20, 0, L"H123456.789+0.123H"},   {40, 0, L"H123456.789+0.123H"},
      {8, 900, L"H123456.789+0.123H"}, {20, 900, L"H123456.789+0.123H"}, {40, 900, L"H123456.789+0.123H"},
      {8, 0, L"管渠延長計画"},          {40, 900, L"管渠延長計画"},
  };
  for (const Case& c : cases) {
    const std::string what = "width " + std::to_string(c.width) + " at " + std::to_string(c.escapement / 10);
    CImageDC dc(900, 900);
    LOGFONTW lf = Gothic(-40);
    lf.lfWidth = c.width;
    lf.lfEscapement = c.escapement;
    CFont font;
    font.CreateFontIndirect(lf);
    dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    const bool turned = c.escapement != 0;
    ASSERT_TRUE(dc.TextOut(turned ? 450 : 40, turned ? 860 : 450, c.text)) << what;
    const double extent = dc.GetTextExtentF(c.text).x;
    const Ink ink = InkBox(dc, 0, 0, 900, 900);
    ASSERT_TRUE(ink.Any()) << what;
    const int run = turned ? ink.Height() : ink.Width();
    // The first and last glyphs keep a little side bearing inside their advance.
    EXPECT_LE(run, extent + 1) << what;
    EXPECT_GE(run, 0.95 * extent - 2) << what;
    if (c.text[0] == L'H') {
      EXPECT_NEAR(18 * c.width, extent, 1) << what;
    }
  }
}

TEST(DeviceCairo, ClippingDashesHatchesAndArcs) {
  CImageDC dc(300, 300);
  dc.IntersectClipRect(10, 10, 20, 20);
  dc.FillSolidRect(0, 0, 30, 30, kRed);
  EXPECT_EQ(kRed, dc.GetPixel(15, 15));
  EXPECT_EQ(kWhite, dc.GetPixel(25, 25));
  EXPECT_EQ(kWhite, dc.GetPixel(5, 5));
  dc.SelectClipRect(nullptr);
  dc.FillSolidRect(0, 0, 30, 30, kRed);
  EXPECT_EQ(kRed, dc.GetPixel(25, 25));

  // A dashed one-pixel pen: dashes of 18 and gaps of 6 pixels.
  dc.SelectObject(CPen(PS_DASH, 0, kBlack));
  dc.MoveTo(10, 50);
  dc.LineTo(200, 50);
  EXPECT_EQ(kBlack, dc.GetPixel(15, 50));
  EXPECT_EQ(kWhite, dc.GetPixel(31, 50));
  EXPECT_EQ(kBlack, dc.GetPixel(40, 50));
  dc.SelectObject(CPen());

  // A hatched brush over an opaque background, then over a transparent one.
  CBrush cross;
  ASSERT_TRUE(cross.CreateHatchBrush(HS_CROSS, kBlue));
  dc.FillRect(CRect(0, 64, 64, 128), cross);
  EXPECT_EQ(kBlue, dc.GetPixel(3, 74));   // a vertical stroke
  EXPECT_EQ(kBlue, dc.GetPixel(10, 67));  // a horizontal stroke
  EXPECT_EQ(kWhite, dc.GetPixel(4, 74));
  dc.FillSolidRect(64, 64, 64, 64, kRed);
  dc.SetBkMode(TRANSPARENT);
  dc.FillRect(CRect(64, 64, 128, 128), cross);
  EXPECT_EQ(kBlue, dc.GetPixel(67, 74));
  EXPECT_EQ(kRed, dc.GetPixel(68, 74));

  // Arcs run counter-clockwise as seen, unless told otherwise.
  dc.Arc(150, 150, 250, 250, 250, 200, 200, 150);  // from the right to the top
  EXPECT_TRUE(AnyPixel(dc, 232, 162, 238, 168, kBlack));   // upper right
  EXPECT_FALSE(AnyPixel(dc, 162, 232, 168, 238, kBlack));  // lower left
  CImageDC cw(300, 300);
  cw.SetArcDirection(AD_CLOCKWISE);
  cw.Arc(150, 150, 250, 250, 250, 200, 200, 150);
  EXPECT_FALSE(AnyPixel(cw, 232, 162, 238, 168, kBlack));
  EXPECT_TRUE(AnyPixel(cw, 162, 232, 168, 238, kBlack));

  // An ellipse fills its inside, not the corners of its box.
  cw.SelectObject(CBrush(kGreen));
  cw.Ellipse(10, 10, 90, 60);
  EXPECT_EQ(kGreen, cw.GetPixel(50, 35));
  EXPECT_EQ(kWhite, cw.GetPixel(12, 12));
}

TEST(DeviceCairo, AYUpMappingTurnsRowsOver) {
  CImageDC dc(100, 100, 254);  // one pixel per 0.1 mm
  dc.SetMapMode(MM_LOMETRIC);
  dc.SetViewportOrg(0, 100);
  dc.FillSolidRect(CRect(10, 50, 30, 20), kGreen);  // top is the greater y
  EXPECT_EQ(kGreen, dc.GetPixel(10, 50));
  EXPECT_EQ(kGreen, dc.GetPixel(29, 79));
  EXPECT_EQ(kWhite, dc.GetPixel(15, 49));
  EXPECT_EQ(kWhite, dc.GetPixel(15, 80));
  dc.MoveTo(40, 90);
  dc.LineTo(40, 60);  // upwards in the model: rows 10 to 39 on the image
  EXPECT_EQ(kBlack, dc.GetPixel(40, 20));
  EXPECT_EQ(kWhite, dc.GetPixel(40, 45));
}

TEST(DeviceCairo, SmoothingAntiAliasesOnlyWhenOn) {
  auto greys = [](bool smooth) {
    CImageDC dc(120, 60);
    dc.SetSmoothingMode(smooth);
    dc.DrawLine(CPen(PS_SOLID, 1, kBlack), 2, 3, 110, 47);
    int count = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x) {
        const COLORREF c = dc.GetPixel(x, y);
        if (c != kBlack && c != kWhite) ++count;
      }
    return count;
  };
  EXPECT_EQ(0, greys(false));
  EXPECT_GT(greys(true), 50);

  // A smoothed path: a filled triangle and its outline.
  CImageDC dc(100, 100);
  CGraphicsPath path;
  const PointF tri[] = {{10, 90}, {90, 90}, {50, 10}};
  path.AddPolygon(tri);
  EXPECT_TRUE(dc.FillPath(CBrush(kBlue), path));
  EXPECT_TRUE(dc.DrawPath(CPen(PS_SOLID, 2, kBlack), path));
  EXPECT_EQ(kBlue, dc.GetPixel(50, 60));
  EXPECT_EQ(kWhite, dc.GetPixel(15, 20));
}

TEST(DeviceCairo, PdfAndSvgTargets) {
  const std::filesystem::path pdf = OutDir() / "page.pdf";
  const std::filesystem::path svg = OutDir() / "page.svg";
  {
    CPdfDC dc(pdf, 400, 300, 96, true);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(106, dc.GetDeviceCaps(HORZSIZE));  // 400 px at 96 per inch
    DrawPage(dc);
    dc.NewPage();
    DrawPage(dc);
    EXPECT_TRUE(dc.Finish());
  }
  {
    CSvgDC dc(svg, 400, 300);
    DrawPage(dc);
    EXPECT_TRUE(dc.Finish());
  }
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string pdfBytes = read(pdf);
  EXPECT_EQ(0u, pdfBytes.rfind("%PDF-", 0));
  EXPECT_NE(std::string::npos, pdfBytes.find("/Count 2"));
  EXPECT_NE(std::string::npos, read(svg).find("<svg"));

  CPdfDC nowhere(OutDir() / "no-such-folder" / "x.pdf", 100, 100);
  DrawPage(nowhere);
  EXPECT_FALSE(nowhere.Finish());
  EXPECT_FALSE(CImageDC(10, 10).WritePng(OutDir() / "no-such-folder" / "x.png"));
}

// A PDF page draws in points over the device's pixels: its text keeps its size, its alignment
// and its place at every resolution, as the lines do (a printer's page is the same case).
TEST(DeviceCairo, APdfPagesTextKeepsItsSizeAndPlaceAtEveryResolution) {
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext (poppler-utils)";
  struct Box {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  };
  // The box pdftotext gives the word, in points from the page's top left.
  auto wordBox = [](const std::filesystem::path& pdf, const std::string& word) {
    std::string out;
    if (FILE* pipe = ::popen(("pdftotext -bbox '" + pdf.string() + "' -").c_str(), "r")) {
      char buffer[4096];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
      ::pclose(pipe);
    }
    Box box;
    const size_t end = out.find(">" + word + "</word>");
    const size_t start = end == std::string::npos ? end : out.rfind("<word", end);
    if (start == std::string::npos) return std::optional<Box>();
    const std::string tag = out.substr(start, end - start);
    auto value = [&](const char* name) {
      const size_t at = tag.find(std::string(name) + "=\"");
      return at == std::string::npos ? -1.0 : std::stod(tag.substr(at + std::strlen(name) + 2));
    };
    box = {value("xMin"), value("yMin"), value("xMax"), value("yMax")};
    return std::optional<Box>(box);
  };
  struct Font {
    const char* what;
    int32_t height;  // 0.1 mm: negative the em, positive the cell
  };
  const Font fonts[] = {{"5 mm em", -50}, {"5 mm cell", 50}};
  for (const Font& f : fonts) {
    std::optional<Box> reference;
    double referenceCell = 0;
    for (const double dpi : {72.0, 300.0, 1200.0}) {
      SCOPED_TRACE(std::string(f.what) + " at " + std::to_string(static_cast<int>(dpi)) + " dpi");
      const std::filesystem::path pdf = OutDir() / ("text-" + std::to_string(f.height) + "-" +
                                                    std::to_string(static_cast<int>(dpi)) + ".pdf");
      {
        CPdfDC dc(pdf, 210 / 25.4 * dpi, 297 / 25.4 * dpi, dpi, true);
        dc.SetMapMode(MM_LOMETRIC);
        CFont font;
        font.CreateFontIndirect(Gothic(f.height));
        dc.SelectObject(font);
        TEXTMETRICW tm{};
        ASSERT_TRUE(dc.GetTextMetrics(&tm));
        const double cell = tm.tmAscent + tm.tmDescent;  // 0.1 mm
        if (f.height > 0) EXPECT_NEAR(f.height, cell, 1.5);
        if (referenceCell == 0) referenceCell = cell;
        EXPECT_NEAR(referenceCell, cell, 1.5);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_TOP | TA_LEFT);
        ASSERT_TRUE(dc.TextOut(400, -300, L"管渠 No.12"));  // 40 mm from the left, 30 mm down
        ASSERT_TRUE(dc.Finish());
      }
      const std::optional<Box> box = wordBox(pdf, "No.12");
      ASSERT_TRUE(box) << "no text in " << pdf;
      constexpr double kPointsPerMm = 72 / 25.4;
      EXPECT_NEAR(30 * kPointsPerMm, box->yMin, 1.5) << "the text's top at its place";
      EXPECT_GT(box->yMax - box->yMin, 4.5 * kPointsPerMm) << "the text at its size";
      if (!reference) {
        reference = box;
        continue;
      }
      EXPECT_NEAR(reference->xMin, box->xMin, 0.3);
      EXPECT_NEAR(reference->yMin, box->yMin, 0.3);
      EXPECT_NEAR(reference->xMax, box->xMax, 0.3);
      EXPECT_NEAR(reference->yMax, box->yMax, 0.3);
    }
  }
}

TEST(DeviceCairo, DrawsOnAGivenContextAndLeavesItsStateAlone) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_line_width(cr, 7);
  {
    CCairoDC dc(cr, 40, 40);
    dc.FillSolidRect(10, 10, 5, 5, kBlue);
    dc.SelectObject(CPen(PS_SOLID, 3, kRed));
    dc.MoveTo(0, 30);
    dc.LineTo(40, 30);
    dc.IntersectClipRect(0, 0, 1, 1);
  }
  EXPECT_EQ(7.0, cairo_get_line_width(cr));
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  EXPECT_EQ(40.0, x2);
  cairo_surface_flush(surface);
  const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                      12 * cairo_image_surface_get_stride(surface));
  EXPECT_EQ(0x0000FFu, row[12] & 0xFFFFFF);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace dw
