// The HPGL writer: plotter selection from the settings file, the plot rectangle, software
// dashes carried across joined lines, circles, pen selection, text outlines, and failures that
// leave no file or the earlier one.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device/cairo_dc.h"
#include "writers_fixture.h"

using namespace dw::drawing::test;
using dw::test::ReadWholeFile;
using dw::test::ScratchFolder;
using dw::test::WriteWholeFile;
namespace fs = std::filesystem;

namespace {

const std::string kPlainPlotter = "UNIT=40\r\nOffset=0,0\r\nPt=\r\nENTRY=IN;\r\nTERM=PU;SP0;\r\n";

// Writes the page and hands back the file ("" when none was written).
std::string Plot(CProfileDrawPage& page, const fs::path& ini, const fs::path& out, int* result,
                 dw::CDC* dc = nullptr) {
  *result = page.HpglOutProfile(out.wstring(), ini.wstring(), dc);
  return fs::exists(out) ? ReadWholeFile(out) : std::string();
}

std::string Lines(std::initializer_list<const char*> commands) {
  std::string text;
  for (const char* c : commands) text += std::string(c) + "\r\n";
  return text;
}

TEST(DrawingHpgl, PlotterSelectionAndRectangle) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  const std::string longName(70, 'S');
  struct Case {
    const char* name;
    std::string ini;
    int result;
  } cases[] = {
      {"model 3 of maker 2", "[Control]\nActivePlotter=2,3\n[PM2]\nPL1=X,WRONG\nPL3=PLOTTER-A,HP7586\n"
                             "[HP7586]\nUNIT=40\nOffset=0,0\nPt=Centre\nENTRY=IN;\nTERM=PU;SP0;\n", 1},
      // Values are cut to 63 characters: the section is named by the first 61 after "M,".
      {"cut section name", "[Control]\nActivePlotter=1,1\n[PM1]\nPL1=M," + longName + "\n[" + longName.substr(0, 61) +
                               "]\nUNIT=40\nOffset=0,0\nPt=C\nENTRY=IN;\nTERM=PU;SP0;\n", 1},
      {"no active plotter", "[Control]\n[PM1]\nPL1=M,P\n[P]\nUNIT=40\nOffset=0,0\n", 0},
      {"one number", "[Control]\nActivePlotter=1\n[PM1]\nPL1=M,P\n[P]\nUNIT=40\nOffset=0,0\n", 0},
      {"model without comma", "[Control]\nActivePlotter=1,1\n[PM1]\nPL1=P\n[P]\nUNIT=40\nOffset=0,0\n", 0},
      {"offset of one number", "[Control]\nActivePlotter=1,1\n[PM1]\nPL1=M,P\n[P]\nUNIT=40\nOffset=5\n", 0},
      {"missing plotter", "[Control]\nActivePlotter=1,2\n[PM1]\nPL1=M,P\n[P]\nUNIT=40\nOffset=0,0\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path ini = folder / "hxsys.ini";
    WriteWholeFile(ini, c.ini);
    dw::platform::ini::ClearProfileCache();
    const fs::path out = folder / "page.plt";
    fs::remove(out);
    int result = -1;
    const std::string plot = Plot(page, ini, out, &result);
    EXPECT_EQ(c.result, result);
    if (c.result == 0) {
      EXPECT_FALSE(fs::exists(out));
      continue;
    }
    // An empty page: the initialisation then the termination, nothing between.
    EXPECT_EQ("IN;PU;SP0;", plot);
    EXPECT_EQ(40, page.m_plotUnit);
    EXPECT_EQ(-16800, page.m_plotLeft);
    EXPECT_EQ(-11880, page.m_plotBottom);
    EXPECT_EQ(16840, page.m_plotRight);
    EXPECT_EQ(11880, page.m_plotTop);
  }
  // Without a drawing format there is no page to place.
  CObjectManager empty;
  CProfileDrawPage bare(&empty);
  int result = -1;
  Plot(bare, WritePlotterIni(folder, kPlainPlotter), folder / "bare.plt", &result);
  EXPECT_EQ(0, result);
  EXPECT_FALSE(fs::exists(folder / "bare.plt"));
}

TEST(DrawingHpgl, DashesCarryIntoJoinedLines) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  // Line type 2 is a 5 mm dash and a 1.5 mm gap: 200 and 60 units at UNIT 40.
  page.AddEnt(PenLine(0, 0, 10, 0, 1, 2));
  page.AddEnt(PenLine(10, 0, 20, 0, 1, 2));
  int result = 0;
  const std::string plot = Plot(page, WritePlotterIni(folder, kPlainPlotter), folder / "dash.plt", &result);
  ASSERT_EQ(1, result);
  EXPECT_EQ("IN;" +
                Lines({"PU;SP1;", "PU0,0;", "PD200,0;", "PU260,0;", "PU260,0;", "PD400,0;",
                       // 60 units of the dash are left for the joined line, then the pattern goes on.
                       "PD460,0;", "PU520,0;", "PD720,0;", "PU780,0;", "PU780,0;", "PD800,0;"}) +
                "PU;SP0;",
            plot);
}

TEST(DrawingHpgl, SolidLinesPensAndCircles) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  page.AddEnt(PenLine(0, 0, 1, 0, 2));
  page.AddEnt(PenLine(5, 5, 9, 9, 0));  // pen 0: nothing written, the state untouched
  page.AddEnt(PenLine(1, 0, 2, 0, 2));  // joins: no pen-up move
  page.AddEnt(PenLine(3, 0, 4, 0, 2));  // does not join: a pen-up move first
  auto circle = std::make_unique<CProfileEntArc>(CProfileEntPos(10, 10), 5, 5, 0, CProfileEntArc::kFullTurn, 0);
  circle->SetDpdpen(3);
  page.AddEnt(std::move(circle));
  page.AddEnt(PenLine(0, 1, 1, 1, 3));  // the circle left the current pen at 0: selected again
  auto rectangle = std::make_unique<CProfileEntRectangle>(CProfileEntPos(1, 1), 2, 2, 0.0, 0);
  rectangle->SetDpdpen(4);
  page.AddEnt(std::move(rectangle));
  int result = 0;
  const std::string plot = Plot(page, WritePlotterIni(folder, kPlainPlotter), folder / "solid.plt", &result);
  ASSERT_EQ(1, result);
  EXPECT_EQ("IN;" +
                Lines({"PU;SP2;", "PU0,0;", "PD40,0;", "PD80,0;", "PU120,0;", "PD160,0;", "PU;SP3;",
                       "PU400,400;CI200;", "PU;SP3;", "PU0,40;", "PD40,40;", "PU;SP4;", "PU0,0;", "PD80,0;",
                       "PD80,80;", "PD0,80;", "PD0,0;"}) +
                "PU;SP0;",
            plot);
}

TEST(DrawingHpgl, TrueTypeTextsAsOutlines) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  CProfileFontDat font;
  font.SetDftvtr(0);
  font.SetDftsize(5);
  font.SetDftlgap(5);
  auto text = std::make_unique<CProfileEntText>(CProfileEntPos(100, 50), L"HI", 0, font, DrawPenType(0));
  text->SetDpdpen(5);
  text->SetRectPos();
  page.AddEnt(std::move(text));
  // The outlines stand upright whichever way the device's y axis points: y up (the metric
  // modes, as on the page) or y down (a window's or printer's device units).
  for (const int mode : {dw::MM_LOMETRIC, dw::MM_TEXT}) {
    SCOPED_TRACE(mode == dw::MM_TEXT ? "device units, y down" : "tenths of a millimetre, y up");
    dw::platform::device::CImageDC dc(200, 200);
    dc.SetMapMode(mode);
    int result = 0;
    const std::string plot = Plot(page, WritePlotterIni(folder, kPlainPlotter), folder / "text.plt", &result, &dc);
    ASSERT_EQ(1, result);
    ASSERT_EQ(0u, plot.find("IN;PU;SP5;\r\nPU")) << plot.substr(0, 40);
    // Every outline point lies near the insertion point (4000, 2000), placed by the font's
    // alignment: two letters 5 mm high at 40 units per millimetre, standing above it.
    int downs = 0, top = 0;
    for (size_t at = plot.find("PD"); at != std::string::npos; at = plot.find("PD", at + 1)) {
      int x = 0, y = 0;
      ASSERT_EQ(2, std::sscanf(plot.c_str() + at, "PD%d,%d;", &x, &y));
      EXPECT_GE(x, 4000 - 300);
      EXPECT_LE(x, 4000 + 300);
      EXPECT_GE(y, 2000 - 60);
      EXPECT_LE(y, 2000 + 260);
      top = std::max(top, y);
      ++downs;
    }
    EXPECT_GE(downs, 8) << "H and I have at least four edges each";
    EXPECT_GE(top, 2000 + 120) << "the letters rise above their baseline";
  }
}

TEST(DrawingHpgl, FailuresLeaveNoPartialPlot) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  page.AddEnt(PenLine(0, 0, 10, 0, 1));
  CProfileFontDat font;
  font.SetDftvtr(0);
  font.SetDftsize(5);
  auto text = std::make_unique<CProfileEntText>(CProfileEntPos(0, 0), L"A", 0, font, DrawPenType(0));
  text->SetDpdpen(1);
  page.AddEnt(std::move(text));
  const fs::path ini = WritePlotterIni(folder, kPlainPlotter);
  // A TrueType text whose outline cannot be taken (no device) fails the page: the earlier plot stays.
  const fs::path out = folder / "kept.plt";
  WriteWholeFile(out, "earlier");
  int result = -1;
  EXPECT_EQ("earlier", Plot(page, ini, out, &result));
  EXPECT_EQ(0, result);
  // A folder that cannot be written.
  page.RemoveDrawEnt(1, 1);
  EXPECT_EQ(1, page.HpglOutProfile((folder / "page.plt").wstring(), ini.wstring(), nullptr));
  EXPECT_EQ(0, page.HpglOutProfile((folder / "missing" / "page.plt").wstring(), ini.wstring(), nullptr));
  EXPECT_EQ(3, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << "no temporary file left";
}

}  // namespace
