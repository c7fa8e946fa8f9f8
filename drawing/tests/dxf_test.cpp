// The DXF writer: the layer table from the pens, handles and $HANDSEED, entity records, the
// per-mille inserts, escapes for characters outside code page 932, and failures that leave the
// output as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "base/app/user_interface.h"
#include "dxf_sample.h"
#include "drawing/entities/dxf_file.h"
#include "platform/text/codepage.h"
#include "test_support/full_disk.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

using namespace dw::drawing::test;
using dw::test::ReadWholeFile;
using dw::test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// The support folder beside the tests' data folder, taken apart lexically rather than through "..".
const fs::path kSupport = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path() / "support";

struct Written {
  int result = 0;
  std::string text;  // CR LF turned into LF
  std::vector<std::wstring> messages;
};

// Writes the page with DxfOutProfile13 while the scope redirects messages into a scripted pane, so
// a failure can be checked by its text. A test passes its own table path to provoke a failure; the
// header and blocks templates are the ones in the support folder. If no output exists afterwards,
// text stays empty.
Written Write(CProfileDrawPage& page, const fs::path& out, const fs::path& table = kSupport / "table.dxf") {
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope scope(pane);
  Written w;
  w.result = page.DxfOutProfile13(out.wstring(), (kSupport / "header.dxf").wstring(), table.wstring(),
                                  (kSupport / "blocks.dxf").wstring());
  w.messages = pane.shownTexts;
  if (fs::exists(out)) {
    const std::string bytes = ReadWholeFile(out);
    // Only a CR directly followed by LF is dropped; a lone CR stays in the text and would break
    // the expected matches.
    for (size_t i = 0; i < bytes.size(); ++i)
      if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) w.text += bytes[i];
  }
  return w;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character after the start of a match, so overlapping occurrences are
  // counted too.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(DrawingDxf, LayersHandlesAndEntities) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  FillSamplePens(store);
  CProfileDrawPage page(&store);
  FillSamplePage(page);
  const Written w = Write(page, folder / "page.dxf");
  ASSERT_EQ(1, w.result);
  EXPECT_TRUE(w.messages.empty());
  EXPECT_EQ(0u, w.text.find("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1014\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n"
                            "  9\n$HANDSEED\n  5\n"));
  // FRAME (colour 3 of the layer), PIPE once (its first pen decides), then layer 0.
  EXPECT_NE(std::string::npos, w.text.find("  0\nLAYER\n  5\n75\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
                                           "  2\nFRAME\n 70\n     0\n 62\n3\n  6\nCONTINUOUS\n"));
  // Handles are hexadecimal and run on from 75: FRAME takes 75, PIPE 76 and layer 0 77, so the
  // first entity gets 78. PIPE has colour 1 because its pen gives no layer colour, while FRAME
  // takes 3 from "dplcolorlayer".
  EXPECT_NE(std::string::npos, w.text.find("  5\n76\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nPIPE\n"
                                           " 70\n     0\n 62\n1\n  6\nDASHED\n"));
  EXPECT_NE(std::string::npos, w.text.find("  5\n77\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n0\n"));
  EXPECT_EQ(3, Count(w.text, "  0\nLAYER\n"));
  ASSERT_EQ(std::vector<std::wstring>({L"FRAME", L"PIPE"}), page.m_layerNames);

  // Frame line: explicit colour 5 (the layer's is 3), line type by layer; pipe pen 2 wholly by
  // layer; pen 3 on PIPE with its own colour and line type.
  EXPECT_NE(std::string::npos, w.text.find("LINE\n  5\n78\n100\nAcDbEntity\n  8\nFRAME\n100\nAcDbLine\n 62\n5\n  6\nBYLAYER\n"
                                           " 10\n0.000000\n 20\n0.000000\n 30\n0.000000\n 11\n100.000000\n"));
  // 256 means by layer in DXF: pen 2 has colour 1 and line type DASHED, the same as the layer PIPE
  // took from it.
  EXPECT_NE(std::string::npos, w.text.find("  8\nPIPE\n100\nAcDbLine\n 62\n256\n  6\nBYLAYER\n"));
  EXPECT_NE(std::string::npos, w.text.find("  8\nPIPE\n100\nAcDbLine\n 62\n4\n  6\nDOT\n"));
  EXPECT_NE(std::string::npos, w.text.find("  0\nCIRCLE\n")) << "pen 4 has no layer: layer 0, its own (by-layer) colour";
  EXPECT_NE(std::string::npos, w.text.find("  8\n0\n100\nAcDbCircle\n 62\n256\n  6\nCONTINUOUS\n 10\n50.000000\n"));
  // The arc is built with radians and written in degrees: 1.5707963 falls just short of a quarter
  // turn, hence 89.999998 and not 90.
  EXPECT_NE(std::string::npos, w.text.find("100\nAcDbArc\n 50\n0.000000\n 51\n89.999998\n"));
  EXPECT_EQ(25, Count(w.text, "  0\nVERTEX\n")) << "24 pieces and the end point";
  EXPECT_EQ(1, Count(w.text, "  0\nSEQEND\n"));
  EXPECT_NE(std::string::npos, w.text.find("LWPOLYLINE\n  5\n"));
  // The rectangle is centred on (10, 80) and measures 8 by 4, so its first corner is (10 - 4, 80 -
  // 2) = (6, 78).
  EXPECT_NE(std::string::npos, w.text.find("90\n       4\n70\n    1\n 10\n6.000000\n 20\n78.000000\n"));

  // 1.5 per mille: an insert of the block and the text with an ideographic space in its place.
  EXPECT_EQ(1, Count(w.text, "  0\nINSERT\n"));
  EXPECT_NE(std::string::npos, w.text.find("  2\nHX_PERMM\n"));
  EXPECT_NE(std::string::npos, w.text.find("  1\n1.5" + dw::platform::text::ToCp932(L"\u3000") + "\n"));
  EXPECT_NE(std::string::npos, w.text.find("  1\n" + dw::platform::text::ToCp932(L"管渠A") + "\n"));
  // A string with characters outside code page 932 is escaped as a whole, the plain A included.
  EXPECT_NE(std::string::npos, w.text.find("  1\n\\U+0041\\U+00e9\\U+0100\n"));

  // Handles: every LAYER and entity record takes one; $HANDSEED is the next.
  std::smatch seed;
  ASSERT_TRUE(std::regex_search(w.text, seed, std::regex("\\$HANDSEED\n  5\n([0-9A-F]+)\n")));
  // 3 layers, 3 lines, circle, arc, rectangle, the ellipse with 25 vertices and its end, insert, 3 texts
  const int handles = 3 + 3 + 1 + 1 + 1 + 1 + 25 + 1 + 1 + 3;
  // The sum is 40, or 28 in hexadecimal, so the seed must be 75 + 28 = 9D. An entity added to the
  // sample page has to be added to the sum with every handle it takes.
  EXPECT_EQ(0x75 + handles, std::stoi(seed[1].str(), nullptr, 16));
  EXPECT_EQ(w.text.substr(w.text.size() - 8), "  0\nEOF\n");
}

TEST(DrawingDxf, PensWithoutLayersGiveOnlyLayerZero) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddPen(store, {{L"dpdtype", L"1"}, {L"dplcolordxf", L"5"}});
  CProfileDrawPage page(&store);
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(1, 0), 1, 0u));
  page.FinishEntities();
  const Written w = Write(page, folder / "zero.dxf");
  ASSERT_EQ(1, w.result);
  EXPECT_EQ(1, Count(w.text, "  0\nLAYER\n"));
  // Layer 0 gets colour 7 and CONTINUOUS; the pen's colour 5 is written on the line itself, and
  // its missing line type reads as CONTINUOUS.
  EXPECT_NE(std::string::npos, w.text.find("  2\n0\n 70\n     0\n 62\n7\n  6\nCONTINUOUS\n"));
  EXPECT_NE(std::string::npos, w.text.find("  8\n0\n100\nAcDbLine\n 62\n5\n  6\nCONTINUOUS\n"));
}

TEST(DrawingDxf, FailuresLeaveTheOutputAsItWas) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  FillSamplePens(store);
  CProfileDrawPage page(&store);
  FillSamplePage(page);
  const fs::path out = folder / "kept.dxf";
  // A file already at the target name shows whether a failed write touches it: its bytes must
  // survive a missing table template.
  dw::test::WriteWholeFile(out, "earlier");
  const Written w = Write(page, out, folder / "missing-table.dxf");
  EXPECT_EQ(0, w.result);
  EXPECT_EQ("earlier", ReadWholeFile(out));
  ASSERT_EQ(1u, w.messages.size());
  EXPECT_THAT(w.messages[0], ::testing::StartsWith(L"ERR(172):"));
  EXPECT_THAT(w.messages[0], ::testing::HasSubstr(L"missing-table.dxf"));
  // kept.dxf is the single entry allowed, so a temporary file left by the failed write would make
  // the count 2.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << "no temporary file left";

  // The templates are the shipped ones this time and the target folder does not exist, which gives
  // message 170 instead of 172.
  const Written nowhere = Write(page, folder / "no-such-folder" / "page.dxf");
  EXPECT_EQ(0, nowhere.result);
  ASSERT_EQ(1u, nowhere.messages.size());
  EXPECT_THAT(nowhere.messages[0], ::testing::StartsWith(L"ERR(170):"));
}

// On a full disk both writers fail with message 170, which names the system's reason, and leave
// nothing behind.
TEST(DrawingDxf, AFullDiskIsNamedInTheMessage) {
  dw::SetUiLanguage(dw::Language::Japanese);
  const fs::path folder = ScratchFolder(DW_TEST_OUT) / "disk";
  fs::create_directories(folder);
  // The callback puts its findings into one string and the check is made after it returns. An
  // empty optional means that the full disk could not be set up, and the test is skipped.
  const std::optional<std::string> said = dw::test::OnFullDisk(folder, [](const fs::path& disk) {
    CObjectManager store;
    FillSamplePens(store);
    CProfileDrawPage page(&store);
    FillSamplePage(page);
    std::string lines;
    // The current writer in English, the older one in Japanese.
    const Written current = [&] {
      // The scope ends with the lambda, so the second write reports in the Japanese set at the
      // top.
      dw::test::CEnglishScope english;
      return Write(page, disk / "1.dxf");
    }();
    lines += std::to_string(current.result) + "|" + dw::platform::text::ToUtf8(current.messages.empty() ? L"" : current.messages[0]) + "\n";
    dw::CScriptedMessageOutput pane;
    dw::CMessageOutputScope scope(pane);
    const int older = page.DxfOutProfile((disk / "2.dxf").wstring(), (kSupport / "header12.dxf").wstring(),
                                         (kSupport / "table12.dxf").wstring(), (kSupport / "blocks12.dxf").wstring());
    lines += std::to_string(older) + "|" + dw::platform::text::ToUtf8(pane.shownTexts.empty() ? L"" : pane.shownTexts[0]) + "\n";
    // Partial or temporary output would be listed by name; the entry called filler is the only one
    // expected.
    for (const auto& entry : fs::directory_iterator(disk)) lines += "left: " + entry.path().filename().string() + "\n";
    return lines;
  });
  if (!said) GTEST_SKIP() << "no mount namespace here";
  const std::string disk = folder.string();
  EXPECT_EQ("0|ERR(170):Failed to write (" + disk + "/1.dxf) DXF file. (No space left on device)\n"
            "0|ERR(170):DXFファイル(" + disk + "/2.dxf)の書き込みに失敗しました。 (No space left on device)\n"
            "left: filler\n",
            *said);
}

// Checks one TEXT record straight from the buffer, so line ends are still CR LF. The record takes
// handle 0x100, writes it in hexadecimal and leaves 0x101 for the next one.
TEST(DrawingDxf, TextRecordGroups) {
  CProfileEntText text(CProfileEntPos(10, 20), L"AB", 30, SampleFont(), 0);
  text.SetRectPos();
  CDxfFile f;
  uint32_t handle = 0x100;
  ASSERT_EQ(1, text.DxfOut(f, handle, false, false, 13));
  EXPECT_EQ(0x101u, handle);
  const std::string& t = f.Buffer();
  EXPECT_NE(std::string::npos, t.find("  0\r\nTEXT\r\n  5\r\n100\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n"));
  EXPECT_NE(std::string::npos, t.find(" 40\r\n2.500000\r\n  1\r\nAB\r\n 50\r\n30.000000\r\n 41\r\n1.000000\r\n"
                                      "  7\r\nxrpTstyle\r\n 72\r\n1\r\n"));
  // A default-constructed text writes no record, yet this counts as success.
  CProfileEntText empty;
  CDxfFile g;
  EXPECT_EQ(1, empty.DxfOut(g, handle, false, false, 13));
  EXPECT_TRUE(g.Buffer().empty());
}

}  // namespace
