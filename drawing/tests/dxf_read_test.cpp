// The DXF reader: figures written by an independent writer (ezdxf) in three releases and two
// encodings, and small hand-written files for the edges and for broken input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "drawing/dxfread/dxf_control.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "records/kinds/record_classes.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFigures = fs::path(DW_TEST_DATA) / "dxfread";

std::wstring PathOf(const fs::path& p) { return dw::TextFromPath(p); }

// A DXF file made of (code, value) pairs; `tail` is appended as it is.
fs::path WriteDxf(const std::string& name, std::initializer_list<std::pair<int, std::string>> pairs,
                  const std::string& tail = "") {
  const fs::path file = dw::test::ScratchFolder(DW_TEST_OUT) / name;
  std::string text;
  // The group code and its value each take a line of their own ending in CR LF. Because `tail`
  // skips this pairing, a test can use it to end a file on a code without a value or to control
  // line lengths exactly.
  for (const auto& [code, value] : pairs) text += std::to_string(code) + "\r\n" + value + "\r\n";
  dw::test::WriteWholeFile(file, text + tail);
  return file;
}

// The opening of a file whose ENTITIES follow at once.
#define DXF_ENTITIES {0, "SECTION"}, {2, "ENTITIES"}
// Both macros expand to two brace pairs joined by a comma, so they fit only inside an initializer
// list such as the one WriteDxf takes. Leaving this one out gives a file without its EOF, which
// the reader refuses.
#define DXF_END {0, "ENDSEC"}, {0, "EOF"}

// Gives null both for an index past the end and for an entity of another class, so one
// ASSERT_NE(nullptr, ...) at the caller covers a missing entity and a wrong one.
template <class T>
const T* As(const DxfEntityArray& entities, size_t i) {
  return i < entities.size() ? dynamic_cast<const T*>(entities[i].get()) : nullptr;
}

TEST(DxfRead, FiguresOfThreeReleases) {
  struct Figure {
    const char* file;
    int version;
  };
  for (const Figure& f : {Figure{"r12_cp932.dxf", 1009}, {"r2000_cp932.dxf", 1015}, {"r2007_utf8.dxf", 1021}}) {
    SCOPED_TRACE(f.file);
    CDxfControl reader;
    ASSERT_TRUE(reader.LoadDxfFile(PathOf(kFigures / f.file).c_str()));
    EXPECT_EQ(f.version, reader.GetVersion());
    // Line, circle, arc, two polylines, two texts, solid; points, light-weight polylines and
    // multi-line texts passed over.
    ASSERT_EQ(8, reader.GetObjectCount());
    const auto* text = dynamic_cast<const CDxfText*>(reader.GetObject(5));
    ASSERT_NE(nullptr, text);
    // The literal is split before the A because A is a hexadecimal digit and would otherwise be
    // read as part of the preceding escape.
    EXPECT_EQ(L"\x7E26\x65AD" L"A", text->m_text) << "the version picks the encoding";
    EXPECT_TRUE(text->m_trueType) << "a style whose font file ends in TTF";
    EXPECT_FALSE(dynamic_cast<const CDxfText*>(reader.GetObject(6))->m_trueType);
    const auto* spline = dynamic_cast<const CDxfPolyLine*>(reader.GetObject(4));
    ASSERT_NE(nullptr, spline);
    EXPECT_EQ(2u, spline->m_vertices.size()) << "frame control points dropped";

    DxfEntityArray entities;
    // After the font come the x and y offset, the scale and the turn in degrees; 0, 0, 1, 0 leaves
    // the figures where the file puts them. The sum below follows figure order: the closed
    // polyline takes entities 3 to 5, the spline's two remaining vertices make the single entity
    // 6, the texts are 7 and 8, and the solid is 9 to 12.
    ASSERT_TRUE(reader.ConvertToEntities(entities, CProfileFontDat(), 0, 0, 1, 0));
    // 1 + 1 + 1 + 3 + 1 + 2 + 4
    ASSERT_EQ(13u, entities.size());
    const auto* line = As<CProfileEntLine>(entities, 0);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(2, line->GetDpltypeView());
    EXPECT_EQ(2, line->GetDpltypesfc());
    EXPECT_EQ(L"MARK", line->GetDplayerdxf());
    EXPECT_EQ(L"MARK", line->GetDplayerp21());
    EXPECT_EQ(7, line->GetDplcolordxf());
    // The view colour is a separate numbering from the DXF one: here 7 becomes 1, while further
    // down 1 becomes 5 and 9 becomes 16.
    EXPECT_EQ(1, line->GetDplcolorView());
    const auto* circle = As<CProfileEntArc>(entities, 1);
    ASSERT_NE(nullptr, circle);
    EXPECT_EQ(5, circle->GetDplcolorView()) << "colour 1";
    EXPECT_EQ(2, circle->GetDplcolorsfc());
    const auto* arc = As<CProfileEntArc>(entities, 2);
    ASSERT_NE(nullptr, arc);
    EXPECT_NEAR(1.5707963, arc->GetEndAng(), 1e-6);
    EXPECT_EQ(16, arc->GetDplcolorView()) << "colour 9";
    // Bulge 1: a half circle about the chord's midpoint, then two straight sides.
    const auto* half = As<CProfileEntArc>(entities, 3);
    ASSERT_NE(nullptr, half);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees. The chord
    // from (0, 0) to (4, 0) then gives centre (2, 0) and radius 2. A positive bulge runs
    // counterclockwise, hence the start angle of pi at the first vertex and the end angle of 0 at
    // the second.
    EXPECT_EQ(CProfileEntPos(2, 0), half->GetCenPos());
    EXPECT_NEAR(2.0, half->GetHrad(), 1e-9);
    EXPECT_NEAR(3.141592654, half->GetStAng(), 1e-6);
    EXPECT_NEAR(0.0, half->GetEndAng(), 1e-6);
    EXPECT_EQ(0, half->GetExpSize()) << "polyline arcs are not exploded";
    EXPECT_NE(nullptr, As<CProfileEntLine>(entities, 4));
    const auto* closing = As<CProfileEntLine>(entities, 5);
    ASSERT_NE(nullptr, closing);
    EXPECT_EQ(CProfileEntPos(0, 0), closing->GetEndPos()) << "closed: back to the first vertex";
    const auto* tt = As<CProfileEntText>(entities, 7);
    ASSERT_NE(nullptr, tt);
    EXPECT_NEAR(1.0, tt->GetInsPosX(), 1e-9);
    // With height 2.5 the insertion point drops by 0.45, from 1.0 to 0.55. The text at index 8 has
    // no TrueType style and stays at 1.0.
    EXPECT_NEAR(1.0 - 0.18 * 2.5, tt->GetInsPosY(), 1e-9) << "a TrueType text moves down 0.18 of its height";
    EXPECT_EQ(7, tt->GetDplcolordxf()) << "colour 256";
    EXPECT_EQ(1, tt->GetDplcolorView());
    const auto* shx = As<CProfileEntText>(entities, 8);
    ASSERT_NE(nullptr, shx);
    EXPECT_NEAR(1.0, shx->GetInsPosY(), 1e-9);
    EXPECT_NEAR(30.0, shx->GetTextAngle(), 1e-6);
    // A solid becomes its outline, four separate lines. DXF stores the third and fourth corners
    // crosswise, so the outline has to go 1-2-4-3; taking them in stored order would draw two
    // crossing sides. Entity 10 is the second side and therefore ends at corner 4.
    for (size_t i = 9; i < 13; ++i) EXPECT_EQ(3, As<CProfileEntLine>(entities, i)->GetDplcolorView());
    EXPECT_EQ(CProfileEntPos(2, 1), As<CProfileEntLine>(entities, 10)->GetEndPos()) << "corners 1-2, 2-4, 4-3, 3-1";
  }
}

TEST(DxfRead, CircleScaledAndTurned) {
  const fs::path file =
      WriteDxf("circle.dxf", {DXF_ENTITIES, {0, "CIRCLE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "2"}, DXF_END});
  CDxfControl reader;
  ASSERT_TRUE(reader.LoadDxfFile(PathOf(file).c_str()));
  EXPECT_EQ(0, reader.GetVersion()) << "no $ACADVER";
  DxfEntityArray entities;
  // Scale and turn apply about the origin before the offset: radius 2 x 0.5 = 1, and the centre
  // (0, 0) lands on (10, 20).
  reader.ConvertToEntities(entities, CProfileFontDat(), 10, 20, 0.5, 90);
  const auto* arc = As<CProfileEntArc>(entities, 0);
  ASSERT_NE(nullptr, arc);
  EXPECT_NEAR(1.0, arc->GetHrad(), 1e-12);
  EXPECT_NEAR(1.5707963, arc->GetStAng(), 1e-7);
  // The end angle is 90 + 360 = 450 degrees in radians. It is not reduced to 90, which would make
  // it equal to the start and lose the full turn.
  EXPECT_NEAR(7.8539816, arc->GetEndAng(), 1e-7);
  EXPECT_EQ(CProfileEntPos(10, 20), arc->GetCenPos());
  EXPECT_EQ(24, arc->GetExpSize());
}

// Each LINE gives just one coordinate, group 11, and still loads, so absent coordinates are no
// error.
TEST(DxfRead, PenAttributesFromTheGroups) {
  const fs::path file = WriteDxf(
      "pens.dxf", {DXF_ENTITIES, {0, "LINE"}, {6, "dashed"}, {62, "256"}, {370, "35"}, {11, "1"},
                   {0, "LINE"}, {6, "DASHED2"}, {62, "200"}, {370, "-1"}, {11, "1"},
                   {0, "LINE"}, {6, "DOT"}, {62, "8"}, {370, "140"}, {11, "1"}, DXF_END});
  CDxfControl reader;
  ASSERT_TRUE(reader.LoadDxfFile(PathOf(file).c_str()));
  DxfEntityArray e;
  reader.ConvertToEntities(e, CProfileFontDat(), 0, 0, 1, 0);
  ASSERT_EQ(3u, e.size());
  // Line type names match whatever their case, but as whole names: "dashed" gives 2, while
  // "DASHED2" falls back to 1, the type a text without group 6 also gets.
  EXPECT_EQ(2, e[0]->GetDpltypeView());
  // Colour 256 is stored as 7 and then mapped like 7; 200 is kept as it is.
  EXPECT_EQ(7, e[0]->GetDplcolordxf());
  EXPECT_EQ(1, e[0]->GetDplcolorView());
  EXPECT_EQ(4, e[0]->GetDpdpen()) << "line weight 35";
  EXPECT_EQ(5, e[0]->GetDplwidthsfc());
  EXPECT_EQ(1, e[1]->GetDpltypeView());
  EXPECT_EQ(200, e[1]->GetDplcolordxf());
  // A line weight of -1 is no width but a marker, and ends up as pen 1.
  EXPECT_EQ(1, e[1]->GetDpdpen());
  EXPECT_EQ(3, e[2]->GetDpltypeView());
  EXPECT_EQ(7, e[2]->GetDpltypep21());
  EXPECT_EQ(15, e[2]->GetDplcolorView());
  EXPECT_EQ(16, e[2]->GetDplcolorp21());
  EXPECT_EQ(9, e[2]->GetDplwidthView());
}

TEST(DxfRead, TextSizeFollowsTheFormatsMode) {
  const fs::path file = WriteDxf("text.dxf", {DXF_ENTITIES, {0, "TEXT"}, {1, "T"}, {10, "1"}, {20, "2"}, {40, "2.5"},
                                              {41, "0.8"}, {50, "10"}, DXF_END});
  CDxfControl reader;
  ASSERT_TRUE(reader.LoadDxfFile(PathOf(file).c_str()));
  CDrawformdat form;
  CProfileFontDat font;
  // The font keeps a pointer to `form`, so the mode written inside the loop takes effect without
  // setting the font again, and `form` has to outlive it.
  font.SetDrawFormDat(&form);
  font.SetDftvtr(0);
  for (const char* mode : {"0", "1"}) {
    form.WriteSubAttribute(L"jacadmode", std::wstring(mode, mode + 1));
    DxfEntityArray e;
    reader.ConvertToEntities(e, font, 0, 0, 2, 5);
    const auto* text = As<CProfileEntText>(e, 0);
    ASSERT_NE(nullptr, text);
    // Height 2.5 at scale 2 gives 5.0. Mode 1 enlarges the drawn size by 1.3 to 6.5, while the
    // original size stays 5.0 in both modes.
    EXPECT_NEAR(mode[0] == '1' ? 6.5 : 5.0, text->GetDrawFont().GetDftsize(), 1e-12);
    EXPECT_EQ(5.0, text->GetDrawFont().GetOrgsize());
    EXPECT_EQ(0.8, text->GetDrawFont().GetDftjisscl());
    // The turn of the whole figure adds to the text's own angle: 10 + 5 = 15.
    EXPECT_NEAR(15.0, text->GetTextAngle(), 1e-9);
    EXPECT_EQ(1, text->GetDpltypeView());
  }
}

// A text the file may hold (below the limit) grows past a font's integer height on a drawing of a
// large scale: it is placed with the greatest height a font takes, never an integer overflowed.
TEST(DxfRead, TextScaledPastAFontsHeightIsPlaced) {
  const fs::path file = WriteDxf("tallscaled.dxf", {DXF_ENTITIES, {0, "TEXT"}, {1, "T"}, {10, "1"}, {20, "2"},
                                                    {40, "5e8"}, DXF_END});
  CDxfControl reader;
  ASSERT_TRUE(reader.LoadDxfFile(PathOf(file).c_str()));
  for (const double scale : {1.0, 1000.0}) {
    DxfEntityArray e;
    reader.ConvertToEntities(e, CProfileFontDat(), 0, 0, scale, 0);
    const auto* text = As<CProfileEntText>(e, 0);
    ASSERT_NE(nullptr, text) << scale;
    // At scale 1000 the size is 5e11, far above the 2147483647 a 32-bit integer holds. The font's
    // size keeps that full value and is not cut down.
    EXPECT_NEAR(5e8 * scale, text->GetDrawFont().GetDftsize(), 1.0) << scale;
  }
}

// The first two vertices are both (1, 1), so their chord has no length from which a radius could
// follow, and the segment yields no entity. What remains is the half circle from (1, 1) to (3, 1).
TEST(DxfRead, CoincidentVerticesWithABulgeArePassedOver) {
  const fs::path file = WriteDxf(
      "bulge.dxf", {DXF_ENTITIES, {0, "POLYLINE"}, {66, "1"}, {70, "0"}, {40, "3.5"},
                    {0, "VERTEX"}, {10, "1"}, {20, "1"}, {42, "1"},
                    {0, "VERTEX"}, {10, "1"}, {20, "1"}, {42, "-1"},
                    {0, "VERTEX"}, {10, "3"}, {20, "1"},
                    {0, "SEQEND"}, DXF_END});
  CDxfControl reader;
  ASSERT_TRUE(reader.LoadDxfFile(PathOf(file).c_str()));
  DxfEntityArray e;
  reader.ConvertToEntities(e, CProfileFontDat(), 0, 0, 1, 0);
  ASSERT_EQ(1u, e.size());
  const auto* arc = As<CProfileEntArc>(e, 0);
  ASSERT_NE(nullptr, arc);
  EXPECT_TRUE(std::isfinite(arc->GetHrad()));
  EXPECT_EQ(CProfileEntPos(2, 1), arc->GetCenPos());
  // Bulge -1 runs clockwise from pi to 0. Arcs are held counterclockwise, so the same curve is
  // stored from 0 to pi.
  EXPECT_NEAR(0.0, arc->GetStAng(), 1e-6) << "a negative bulge swaps the angles";
  EXPECT_NEAR(3.141592654, arc->GetEndAng(), 1e-6);
  EXPECT_EQ(4, e[0]->GetDpdpen()) << "a default width of 3.5 raises the line weight to 35";
}

TEST(DxfRead, BrokenFilesLoadNothing) {
  const std::string longLine(2000, 'x');
  struct Broken {
    const char* name;
    fs::path file;
  };
  // The first group breaks the file's structure, the last holds values beyond 1e9 in magnitude,
  // one kind of figure at a time. The binary case passes its length explicitly because a plain C
  // string would end at its first zero byte.
  const Broken cases[] = {
      {"no EOF", WriteDxf("noeof.dxf", {DXF_ENTITIES, {0, "LINE"}, {11, "1"}, {0, "ENDSEC"}})},
      {"ends inside an entity", WriteDxf("cut.dxf", {DXF_ENTITIES, {0, "LINE"}, {10, "1"}}, "20\r\n")},
      {"no section", WriteDxf("nosection.dxf", {{0, "LINE"}, {0, "EOF"}})},
      {"ends inside the tables", WriteDxf("tables.dxf", {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "STYLE"}})},
      {"no entities", WriteDxf("header.dxf", {{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}})},
      {"empty", WriteDxf("empty.dxf", {})},
      {"binary", WriteDxf("binary.dxf", {}, std::string("AutoCAD Binary DXF\r\n\x1a\0\0\xff\xfe", 26))},
      {"long lines", WriteDxf("long.dxf", {DXF_ENTITIES, {0, "LINE"}, {1, longLine}, {11, "1"}}, longLine + "\n")},
      {"missing", dw::test::ScratchFolder(DW_TEST_OUT) / "none.dxf"},
      // Values no figure holds: placed and scaled on a drawing they overflowed to "inf" in the
      // exported DXF, or past a font's height.
      {"line beyond the limit", WriteDxf("far.dxf", {DXF_ENTITIES, {0, "LINE"}, {10, "1e306"}, {20, "0"}, {11, "1"}, DXF_END})},
      {"text of height 3e9", WriteDxf("tall.dxf", {DXF_ENTITIES, {0, "TEXT"}, {1, "T"}, {10, "1"}, {40, "3e9"}, DXF_END})},
      {"circle of radius 2e9", WriteDxf("wide.dxf", {DXF_ENTITIES, {0, "CIRCLE"}, {10, "0"}, {40, "2e9"}, DXF_END})},
      {"solid corner beyond the limit",
       WriteDxf("solid.dxf", {DXF_ENTITIES, {0, "SOLID"}, {10, "0"}, {21, "-1e10"}, DXF_END})},
      {"vertex beyond the limit", WriteDxf("vertex.dxf", {DXF_ENTITIES, {0, "POLYLINE"}, {66, "1"}, {0, "VERTEX"}, {10, "0"},
                                                          {0, "VERTEX"}, {10, "1e12"}, {0, "SEQEND"}, DXF_END})},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.name);
    CDxfControl reader;
    EXPECT_FALSE(reader.LoadDxfFile(PathOf(c.file).c_str()));
    // Some of these files hold a complete figure before the fault, so a failed load must also
    // discard what was already read. Converting afterwards is allowed and yields nothing.
    EXPECT_EQ(0, reader.GetObjectCount());
    DxfEntityArray e;
    reader.ConvertToEntities(e, CProfileFontDat(), 0, 0, 1, 0);
    EXPECT_TRUE(e.empty());
  }
  CDxfControl reader;
  EXPECT_FALSE(reader.LoadDxfFile(nullptr));
  // At the limit a figure still loads.
  const fs::path edge = WriteDxf("edge.dxf", {DXF_ENTITIES, {0, "LINE"}, {10, "-1e9"}, {20, "1e9"}, {11, "1"}, DXF_END});
  // Exactly 1e9 is accepted with either sign. The same reader refused a null path just before, so
  // a failed load does not prevent the next one.
  EXPECT_TRUE(reader.LoadDxfFile(PathOf(edge).c_str()));
  EXPECT_EQ(1, reader.GetObjectCount());
}

TEST(DxfRead, LinesAndNumbers) {
  // A line keeps 511 characters per piece; the rest is read as the next line. A line of exactly
  // 511 characters is one piece.
  const std::string piece(511, 'a');
  // With "8" appended, the line's 512th character becomes the next line and serves as group code
  // 8, with LAYERX as its value. With a line break in between, the 8 stands on its own line. Both
  // must read alike: if the break after exactly 511 characters counted as an empty line, codes and
  // values would change places from there on.
  for (const std::string& tail : {std::string("8"), std::string("\r\n8")}) {
    const fs::path file = WriteDxf("lines.dxf", {DXF_ENTITIES, {0, "TEXT"}}, "1\r\n" + piece + tail +
                                                                                  "\r\nLAYERX\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    CDxfControl reader;
    ASSERT_TRUE(reader.LoadDxfFile(PathOf(file).c_str()));
    ASSERT_EQ(1, reader.GetObjectCount());
    const auto* text = dynamic_cast<const CDxfText*>(reader.GetObject(0));
    EXPECT_EQ(511u, text->m_text.size());
    EXPECT_EQ(L"LAYERX", text->GetLayer());
  }
  // Leading blanks are skipped and reading stops at the first character that is not part of the
  // number.
  EXPECT_EQ(12.5, CDxfControl::ToDouble(L"  12.5abc"));
  EXPECT_EQ(0.0, CDxfControl::ToDouble(L"nan"));
  // A value too large for its type gives 0, not infinity or the nearest limit; ToInt treats
  // 99999999999 the same way.
  EXPECT_EQ(0.0, CDxfControl::ToDouble(L"1e999"));
  EXPECT_EQ(-3.0, CDxfControl::ToDouble(L"-3"));
  EXPECT_EQ(62, CDxfControl::ToInt(L" 62"));
  EXPECT_EQ(0, CDxfControl::ToInt(L"x"));
  EXPECT_EQ(0, CDxfControl::ToInt(L"99999999999"));
}

}  // namespace
