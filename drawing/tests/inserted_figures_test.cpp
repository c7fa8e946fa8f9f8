// The page objects outside the bands that the format places itself: the route table, the
// inserted DXF figures and texts, and the clearance leader.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/files/path_text.h"
#include "drawing/entities/ent_line.h"
#include "range_test_support.h"
#include "test_support/scratch_folder.h"

namespace dw::drawing::test {
namespace {

// The base fixture supplies the page, the store, the spans and the message pane. A test writes
// settings or records, calls Bind, runs a draw step and inspects the page's entities. Bind also
// leaves the page empty, so counts taken after it cover only what is drawn next, and entity
// pointers taken before it must be fetched again.
class PageObjectsTest : public RangeValuesTest {
 protected:
  // Entities of other classes fail the cast and are skipped, so the pen kind is compared on lines
  // only. The pointers are borrowed from the page and keep its entity order.
  std::vector<const CProfileEntLine*> LinesOf(DrawPenType type) const {
    std::vector<const CProfileEntLine*> out;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (const auto* l = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)); l && l->GetDpdtype() == type)
        out.push_back(l);
    return out;
  }
  // The order matters to callers that index the result: numbers[0] is the matching text that comes
  // first on the page.
  std::vector<const CProfileEntText*> TextsOf(DrawPenType type) const {
    std::vector<const CProfileEntText*> out;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (const auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i)); t && t->GetDpdtype() == type)
        out.push_back(t);
    return out;
  }
};

TEST_F(PageObjectsTest, RouteTableGridAndNumbers) {
  for (const auto& [key, value] :
       {std::pair{L"rtableposx", L"300"}, {L"rtableposy", L"20"}, {L"rtablecol", L"2"}, {L"rtablerow", L"3"},
        {L"rtablewid", L"20"}, {L"rtablehi", L"8"}, {L"rtablefrm", L"1"}, {L"rtablernum", L"1"},
        {L"rtabletl", L"Routes"}})
    SetFormat(key, value);
  Bind();
  ASSERT_EQ(1, page.DrawRouteTable());
  // "rtablecol" 2 rows: 3 horizontal lines; "rtablerow" 3 columns: 4 vertical lines.
  int horizontal = 0, vertical = 0;
  // Coordinates are compared exactly: a slanted line would fall in neither count, and a line of
  // zero length in both.
  for (const CProfileEntLine* l : LinesOf(31)) {
    horizontal += l->GetStPos().GetY() == l->GetEndPos().GetY() ? 1 : 0;
    vertical += l->GetStPosX() == l->GetEndPosX() ? 1 : 0;
  }
  EXPECT_EQ(3, horizontal);
  EXPECT_EQ(4, vertical);
  ASSERT_EQ(1u, TextsOf(32).size());
  EXPECT_EQ(L"Routes", TextsOf(32)[0]->GetText());
  // Two routes in a row of three cells leave the last cell empty, so two numbers are expected, not
  // three.
  std::vector<const CProfileEntText*> numbers = TextsOf(33);
  ASSERT_EQ(2u, numbers.size()) << "one number per route of the row";
  EXPECT_EQ(L"A", numbers[0]->GetText());
  EXPECT_EQ(L"B", numbers[1]->GetText());
  EXPECT_NEAR(20, numbers[1]->GetInsPosX() - numbers[0]->GetInsPosX(), 1e-9) << "side by side in the top row";

  // One column: the second number goes to the first cell of the row below.
  SetFormat(L"rtablerow", L"1");
  // The new column count needs another Bind before the table is redrawn. Bind also removes the
  // first table, whose two numbers would otherwise make four.
  Bind();
  ASSERT_EQ(1, page.DrawRouteTable());
  numbers = TextsOf(33);
  ASSERT_EQ(2u, numbers.size());
  EXPECT_NEAR(numbers[0]->GetInsPosX(), numbers[1]->GetInsPosX(), 1e-9);
  // The step down is one "rtablehi" of 8. The first number minus the second is positive because y
  // grows upwards on the page.
  EXPECT_NEAR(8, numbers[0]->GetInsPosY() - numbers[1]->GetInsPosY(), 1e-9);
}

TEST_F(PageObjectsTest, InsertedTextShowsItsFirstLineInItsOwnColour) {
  store.CreateDrawintextdat(dw::CAttributeMap());
  // The record is created empty and then reached through the store's current object id, so no
  // other object may be created between the two calls.
  WriteAll(store.GetDrawintextdatObjectOriginal(store.GetCurrentObjectId()),
           {{L"ditdposx", L"30"}, {L"ditdposy", L"250"}, {L"ditdtext", L"Sheet\\nsecond line"}, {L"ditdpen", L"3"},
            {L"ditdcolorview", L"5"}, {L"ditdlayerdxf", L"NOTE"}, {L"ditdname", L"IPAGothic"}, {L"ditdsize", L"3"},
            {L"ditdlgap", L"4"}});
  Bind();
  ASSERT_EQ(1, page.DrawInText());
  ASSERT_EQ(1, page.GetEntSize());
  const auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(0));
  ASSERT_NE(nullptr, text);
  // The literal holds a backslash and the letter n, not a line break. The text is cut at that
  // pair, so "second line" is dropped.
  EXPECT_EQ(L"Sheet", text->GetText());
  // Red comes from "ditdcolorview" 5. Pen 3 is kept as a separate value and does not decide the
  // colour.
  EXPECT_EQ(dw::RGB(255, 0, 0), text->GetColorref());
  EXPECT_EQ(3, text->GetDpdpen());
  EXPECT_EQ(L"NOTE", text->GetDplayerdxf());
  EXPECT_EQ(0, text->GetDpdtype()) << "an inserted text carries no pen kind";
  struct Case {
    int index;
    dw::COLORREF colour;
  } const cases[] = {{0, dw::RGB(0, 0, 0)}, {1, dw::RGB(0, 0, 0)}, {9, dw::RGB(0, 0, 128)},
                     {16, dw::RGB(192, 192, 192)}, {17, dw::RGB(0, 0, 0)}};
  // The cases sit at the edges: index 16 still gives grey, while 17 falls back to black, as does
  // 0.
  for (const Case& c : cases) EXPECT_EQ(c.colour, RangePage::InsertedTextColour(c.index)) << c.index;
}

TEST_F(PageObjectsTest, InsertedFigureReadFromItsFileOrBesideTheFormat) {
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT) / "inserted_figure";
  std::filesystem::create_directories(folder);
  // DXF text is pairs of group code and value: here one LINE on layer MARKS from (0, 0) to (10,
  // 0). The stream is a temporary, so the file is closed and complete before the draw step reads
  // it.
  std::ofstream(folder / "mark.dxf") << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\nMARKS\r\n10\r\n0\r\n20\r\n0\r\n"
                                        "11\r\n10\r\n21\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  store.CreateDrawindxfdat(dw::CAttributeMap());
  CDrawindxfdat* figure = store.GetDrawindxfdatObjectOriginal(store.GetCurrentObjectId());
  WriteAll(figure, {{L"diddposx", L"100"}, {L"diddposy", L"50"}, {L"diddscl", L"0"}, {L"diddang", L"90"}});
  figure->WriteSubAttribute(L"diddfname", dw::TextFromPath(folder / "mark.dxf"));
  Bind();
  ASSERT_EQ(1, page.DrawInDxf());
  ASSERT_EQ(1, page.GetEntSize());
  const auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(0));
  ASSERT_NE(nullptr, line);
  // Scale 0 draws at 1; turned a quarter: from (100, 50) up to (100, 60).
  EXPECT_NEAR(100, line->GetEndPosX(), 1e-9);
  EXPECT_NEAR(60, line->GetEndPos().GetY(), 1e-9);

  // A name the folder does not hold is looked up beside the format file, backslashes and all.
  figure->WriteSubAttribute(L"diddfname", L"C:\\figures\\mark.dxf");
  Bind();
  // No format.hxf is ever written; only its folder counts. The last part of the figure's name,
  // mark.dxf, is looked for there.
  page.set_drawfname(dw::TextFromPath(folder / "format.hxf").c_str());
  ASSERT_EQ(1, page.DrawInDxf());
  EXPECT_EQ(1, page.GetEntSize());
  // Not here: a figure of insertion mode 1, and a file found nowhere.
  figure->WriteSubAttribute(L"diddinsmode", L"1");
  // The line of the draw before is still on the page and has to go, or the count of 0 could not
  // show that this draw added nothing.
  page.RemoveAllEnt();
  ASSERT_EQ(1, page.DrawInDxf());
  EXPECT_EQ(0, page.GetEntSize());
  // The insertion mode goes back to 0 first, so that only the file lookup can account for the
  // empty page. Neither case is an error: the step still returns 1.
  figure->WriteSubAttribute(L"diddinsmode", L"0");
  page.set_drawfname(L"");
  ASSERT_EQ(1, page.DrawInDxf());
  EXPECT_EQ(0, page.GetEntSize());
}

TEST_F(PageObjectsTest, SpanFigureTurnsWithThePipe) {
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT) / "span_figure";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "valve.dxf") << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\nMARKS\r\n10\r\n0\r\n20\r\n0\r\n"
                                         "11\r\n10\r\n21\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  // Span a1 falls 1 m over 50 m: at 1:500 / 1:100 the pipe falls 10 mm over 100 mm.
  Span(0)->WriteSubAttribute(L"splength", L"50");
  Span(0)->WriteSubAttribute(L"uppercentinv", L"11");
  Span(0)->WriteSubAttribute(L"lowercentinv", L"10");
  SetRow(0, 3);
  store.CreateSpdxfin(web, {CKeyValue(L"sdispanid", std::to_wstring(spans[0])), CKeyValue(L"sdidflg", L"1"),
                            CKeyValue(L"sdifname", L"valve.dxf"), CKeyValue(L"sdipath", dw::TextFromPath(folder)),
                            CKeyValue(L"sdidist", L"10"), CKeyValue(L"sdiangmode", L"3"), CKeyValue(L"sdiang", L"10"),
                            CKeyValue(L"sdihimode", L"3"), CKeyValue(L"sdihigh", L"20")});
  Bind();
  ASSERT_TRUE(page.draw_spdxfin());
  ASSERT_EQ(1, page.GetEntSize());
  const auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(0));
  ASSERT_NE(nullptr, line);
  // 10 m along from 40 mm; 20 mm above the datum line (10 + "dlvgap" 25); turned by
  // atan(-10 / 100) = -5.71 degrees plus "sdiang" 10.
  const double turn = (std::atan(-0.1) * 180 / M_PI + 10) * M_PI / 180;
  // At 1:500 one metre is 2 mm, so 40 + 10 * 2 = 60, and the height is 10 + 25 + 20 = 55. The turn
  // follows the slope as drawn, 10 in 100, not the real 1 in 50. It comes to about 4.29 degrees,
  // which puts the end near (69.97, 55.75).
  EXPECT_NEAR(60, line->GetStPosX(), 1e-9);
  EXPECT_NEAR(55, line->GetStPos().GetY(), 1e-9);
  EXPECT_NEAR(60 + 10 * std::cos(turn), line->GetEndPosX(), 1e-9);
  EXPECT_NEAR(55 + 10 * std::sin(turn), line->GetEndPos().GetY(), 1e-9);

  // "spindxf": none drawn, and the step succeeds.
  SetFormat(L"spindxf", L"1");
  Bind();
  EXPECT_TRUE(page.draw_spdxfin());
  EXPECT_EQ(0, page.GetEntSize());
  // A file found nowhere is reported and left out.
  SetFormat(L"spindxf", L"0");
  dw::IdList ids;
  store.GetSpdxfinIdList(web, ids);
  store.GetSpdxfinObjectOriginal(ids.front())->WriteSubAttribute(L"sdifname", L"missing.dxf");
  // Emptied before Bind, so the single message expected below must come from this pass.
  pane.shownTexts.clear();
  Bind();
  EXPECT_TRUE(page.draw_spdxfin());
  EXPECT_EQ(0, page.GetEntSize());
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"missing.dxf")) << pane.shownTexts[0];
}

TEST_F(PageObjectsTest, ClearanceLeaderValueAndSwitches) {
  SetFormat(L"gleaddraw", L"1");
  SetFormat(L"gleadtext", L"2");
  SetFormat(L"gleadslant", L"45");
  SetFormat(L"gleadgap", L"3");
  SetFormat(L"gleadhead", L"2");
  struct Case {
    const wchar_t* digits;
    const wchar_t* text;
  } const cases[] = {{L"3", L"123"}, {L"2", L"120"}};
  for (const Case& c : cases) {
    SetFigure(L"dfgapfig", c.digits);
    Bind();
    ASSERT_TRUE(page.SetDrawFig(spans[0]));
    // The text comes from the clearance passed in, 0.1234 m, not from the 10 mm between the two
    // points. It is rounded in metres and shown in millimetres: three digits give 0.123 and "123",
    // two give 0.12 and "120".
    ASSERT_EQ(1, page.DrawGapLeader(CProfileEntPos(50, 80), CProfileEntPos(50, 70), 0, 0, 0.1234, 0));
    ASSERT_EQ(1u, TextsOf(21).size());
    EXPECT_EQ(c.text, TextsOf(21)[0]->GetText());
    // Each arrow is two strokes, so 2 + 1 + 2 * 2 = 7 lines.
    EXPECT_EQ(7u, LinesOf(20).size()) << "two extension lines, the dimension line and two arrows";
    EXPECT_EQ(1u, LinesOf(35).size());
  }
  // Drawn for crossings only: a lateral's clearance draws nothing.
  SetFormat(L"gleaddraw", L"2");
  Bind();
  // The last argument tells the kinds apart: 0 in the loop above, 1 for a lateral here. Leaving
  // the leader out still counts as success.
  ASSERT_EQ(1, page.DrawGapLeader(CProfileEntPos(50, 80), CProfileEntPos(50, 70), 0, 0, 0.1234, 1));
  EXPECT_EQ(0, page.GetEntSize());
}

}  // namespace
}  // namespace dw::drawing::test
