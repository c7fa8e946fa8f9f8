// The SFC and P21 writers: layer, colour and font tables, one feature per entity with its
// layer and font numbers, the tolerance, arc angles, the P21 attributes and open arguments, and
// refusals that leave the earlier output with a report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "test_support/full_disk.h"
#include "test_support/link_swapper.h"
#include "writers_fixture.h"

using namespace dw::drawing::test;
using dw::test::ReadWholeFile;
using dw::test::ScratchFolder;
using dw::test::WriteWholeFile;
namespace fs = std::filesystem;

namespace {

// Each test fills a page with a few entities, writes it as an SFC or P21 file and compares what
// was written, or what was reported on a refusal. WriteSxf is the common path: it catches the
// messages shown during the write, then splits the file into its header and the instances of its
// data section. Instances keep their file order, which for the tables is also the number that
// features use for layers and fonts. The later tests check that a refused write leaves the folder
// as it was, on a full disk and while new files are being swapped for links.
struct SxfInstance {
  std::string kind, args;
};

// A result of 1 means written and 0 refused. Header and data stay empty when there is no file at
// the output's name, so check the result before reading them.
struct SxfWritten {
  int result = 0;
  std::string header;
  std::vector<SxfInstance> data;
  std::vector<std::wstring> messages;
  // Returns the raw argument text of every instance of one kind, in file order; an unknown kind
  // gives an empty list, which is how a left-out feature shows.
  std::vector<std::string> Args(const std::string& kind) const {
    std::vector<std::string> out;
    for (const SxfInstance& i : data)
      if (i.kind == kind) out.push_back(i.args);
    return out;
  }
};

SxfWritten WriteSxf(CProfileDrawPage& page, const fs::path& out, bool p21 = false) {
  dw::CScriptedMessageOutput pane;
  // The scope must be open before the writer runs, since refusals are reported as messages and
  // read from the pane afterwards.
  dw::CMessageOutputScope scope(pane);
  SxfWritten w;
  const std::wstring path = dw::TextFromPath(out);
  w.result = p21 ? page.P21OutProfile(path, L"Designer", L"Office", 0.001, 0.001)
                 : page.SfcOutProfile(path, L"Designer", L"Office", 0.001, 0.001);
  // Copied before the early return below, so a refused write without a file still hands back its
  // messages.
  w.messages = pane.shownTexts;
  if (!fs::exists(out)) return w;
  const std::string text = ReadWholeFile(out);
  const size_t data = text.find("DATA;\n");
  w.header = text.substr(0, data);
  // An instance must fill its line. The greedy middle part runs up to the last ");", so brackets
  // inside the arguments are kept; lines of another form, such as the section's end, are skipped.
  static const std::regex instance(R"(#\d+=([A-Z_]+)\((.*)\);)");
  // Skips the six characters of "DATA;" and its line break.
  size_t at = data + 6;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    std::smatch m;
    const std::string line = text.substr(at, end - at);
    if (std::regex_match(line, m, instance)) w.data.push_back({m[1], m[2]});
  }
  return w;
}

// A horizontal line from the origin that sets only the SFC layer and colour; the P21 test has to
// add the P21 values itself.
std::unique_ptr<CProfileEntLine> SfcLine(double length, const wchar_t* layer, int colour) {
  auto line = PenLine(0, 0, length, 0, 1);
  line->SetDplayersfc(layer);
  line->SetDplcolorsfc(colour);
  return line;
}

// Sets no layer for either format, so these texts land on layer "0" unless the caller names one.
std::unique_ptr<CProfileEntText> SxfText(const wchar_t* text, bool vector, const wchar_t* face = L"") {
  CProfileFontDat font;
  font.SetDftvtr(vector ? 1 : 0);
  font.SetDftname(face);
  font.SetDftsize(2.5);
  auto t = std::make_unique<CProfileEntText>(CProfileEntPos(10, 20), text, 0, font, DrawPenType(0));
  t->SetRectPos();
  return t;
}

TEST(DrawingSxf, TablesAndFeatureNumbers) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  {
    SCOPED_TRACE("no layers: one layer 0, every feature on 1");
    CProfileDrawPage page(&store);
    // Colours 3, 1, 3 check that a repeated colour gets a single table entry and that the entries
    // follow first use.
    page.AddEnt(SfcLine(10, L"", 3));
    page.AddEnt(SfcLine(10, L"", 1));
    page.AddEnt(SfcLine(10, L"", 3));
    const SxfWritten w = WriteSxf(page, folder / "plain.sfc");
    ASSERT_EQ(1, w.result);
    EXPECT_THAT(w.Args("LAYER"), ::testing::ElementsAre("'0',1"));
    EXPECT_THAT(w.Args("PRE_DEFINED_COLOUR"), ::testing::ElementsAre("'green'", "'black'"));
    EXPECT_THAT(w.Args("SHEET"), ::testing::ElementsAre("'A1 profile',9,1,841,594"));
    // The four leading numbers are layer, colour, line type and width. The layer is a position in
    // its table, but the colour is its own code: green is the first entry written and is still
    // called 3.
    EXPECT_THAT(w.Args("LINE"), ::testing::ElementsAre("1,3,1,1,0.,0.,10.,0.", "1,1,1,1,0.,0.,10.,0.",
                                                       "1,3,1,1,0.,0.,10.,0."));
    EXPECT_THAT(w.header, ::testing::HasSubstr("'FORM=1'"));
    // Written under a temporary name, the file's header names the file itself.
    EXPECT_THAT(w.header, ::testing::HasSubstr("FILE_NAME('plain.sfc',"));
    EXPECT_THAT(w.header, ::testing::HasSubstr("('Designer'),('Office')"));
    EXPECT_THAT(w.header, ::testing::HasSubstr("'DRAIN WRIGHT'"));
  }
  {
    SCOPED_TRACE("layers A, empty, B; a short line; fonts; arcs");
    CProfileDrawPage page(&store);
    // The layer table follows first use as well, and the empty name is entered as "0" between A
    // and B.
    page.AddEnt(SfcLine(10, L"A", 1));
    page.AddEnt(SfcLine(10, L"", 1));
    page.AddEnt(SfcLine(10, L"B", 1));
    page.AddEnt(SfcLine(0.0005, L"B", 1));  // shorter than the tolerance: left out
    page.AddEnt(SxfText(L"TT", false, L"IPAGothic"));
    // Both vector texts share the one entry "HX VECTOR", font number 2 after the named face.
    page.AddEnt(SxfText(L"V1", true));
    page.AddEnt(SxfText(L"管", true));
    // Angles go in as radians: 4.712... is 270 degrees, and the next arc starts at -90. A full
    // turn becomes a circle, and with two different radii an ellipse.
    page.AddEnt(std::make_unique<CProfileEntArc>(CProfileEntPos(5, 5), 2.0, 0.0, 4.71238898038469));
    page.AddEnt(std::make_unique<CProfileEntArc>(CProfileEntPos(5, 5), 2.0, -1.5707963267949, 0.0));
    page.AddEnt(std::make_unique<CProfileEntArc>(CProfileEntPos(5, 5), 2.0, 0.0, CProfileEntArc::kFullTurn));
    page.AddEnt(std::make_unique<CProfileEntArc>(CProfileEntPos(5, 5), 2.0, 3.0, 0.0, CProfileEntArc::kFullTurn, 0));
    const SxfWritten w = WriteSxf(page, folder / "layers.sfc");
    ASSERT_EQ(1, w.result);
    EXPECT_THAT(w.Args("LAYER"), ::testing::ElementsAre("'A',1", "'0',1", "'B',1"));
    EXPECT_THAT(w.Args("TEXT_FONT"), ::testing::ElementsAre("'IPAGothic'", "'HX VECTOR'"));
    const auto lines = w.Args("LINE");
    // Four lines were added; the one of 0.0005 lies below the tolerance of 0.001 passed by
    // WriteSxf.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ('2', lines[1][0]) << "the empty layer is the table's second";
    const auto texts = w.Args("TEXT");
    ASSERT_EQ(3u, texts.size());
    // Texts and arcs have no layer: "0", the table's second.
    EXPECT_THAT(texts[0], ::testing::StartsWith("2,1,1,'TT',"));
    EXPECT_THAT(texts[1], ::testing::StartsWith("2,1,2,'V1',"));
    // The character is written as its code point 7BA1 between the escapes that open and close a
    // run of 16-bit characters.
    EXPECT_THAT(texts[2], ::testing::StartsWith("2,1,2,'\\X2\\7BA1\\X0\\',"));
    const auto arcs = w.Args("ARC");
    // Only the two partial arcs are of this kind; the full turns are checked as CIRCLE and ELLIPSE
    // below.
    ASSERT_EQ(2u, arcs.size());
    // Angles are written in degrees from 0 upward, so the start at -90 appears as 270.
    const double expected[2][2] = {{0, 270}, {270, 0}};
    for (size_t i = 0; i < 2; ++i) {
      double start = -1, end = -1;
      // The literal start of the pattern checks layer, colour, centre and radius at once: sscanf
      // returns 2 only if all of it matched. The angles are compared with a tolerance, as their
      // last digits come from the conversion.
      ASSERT_EQ(2, std::sscanf(arcs[i].c_str(), "2,1,1,1,5.,5.,2.,0,%lf,%lf", &start, &end)) << arcs[i];
      EXPECT_NEAR(expected[i][0], start, 1e-9);
      EXPECT_NEAR(expected[i][1], end, 1e-9);
    }
    EXPECT_THAT(w.Args("CIRCLE"), ::testing::ElementsAre("2,1,1,1,5.,5.,2."));
    // The radii were given as 2 and 3 and are written as 3 and 2.
    EXPECT_THAT(w.Args("ELLIPSE"), ::testing::ElementsAre("2,1,1,1,5.,5.,3.,2.,0."));
  }
}

TEST(DrawingSxf, P21UsesItsOwnAttributes) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  // The SFC layer and colour 2 are decoys here: neither may turn up in the P21 file.
  auto line = SfcLine(10, L"SFC LAYER", 2);
  line->SetDplayerp21(L"P21 LAYER");
  line->SetDplcolorp21(4);
  line->SetDpltypep21(7);
  line->SetDplwidthp21(9);
  page.AddEnt(std::move(line));
  auto text = SxfText(L"V", true);
  text->SetDplayersfc(L"SFC LAYER");
  page.AddEnt(std::move(text));  // an empty P21 layer: layer "0", the table's second
  const SxfWritten w = WriteSxf(page, folder / dw::PathFromText(L"断面1.p21"), true);
  ASSERT_EQ(1, w.result);
  EXPECT_THAT(w.header, ::testing::HasSubstr("'FORM=2'"));
  // A file name outside ASCII is escaped in the header just like a text: 65AD and 9762 are the two
  // characters before the "1".
  EXPECT_THAT(w.header, ::testing::HasSubstr("FILE_NAME('\\X2\\65AD9762\\X0\\1.p21',"));
  EXPECT_THAT(w.header, ::testing::HasSubstr("FILE_SCHEMA(('SXF_AP202'))"));
  EXPECT_THAT(w.Args("LAYER"), ::testing::ElementsAre("'P21 LAYER',1", "'0',1"));
  // Blue is the line's colour 4; black comes from the text, for which no colour was set.
  EXPECT_THAT(w.Args("PRE_DEFINED_COLOUR"), ::testing::ElementsAre("'blue'", "'black'"));
  EXPECT_THAT(w.Args("PRE_DEFINED_LINETYPE"), ::testing::ElementsAre("'dotted'"));
  // The line's width code 9 is entered in the table as 2, while the LINE feature itself refers to
  // the code.
  EXPECT_THAT(w.Args("LINE_WIDTH"), ::testing::ElementsAre("2."));
  EXPECT_THAT(w.Args("LINE"), ::testing::ElementsAre("1,4,7,9,0.,0.,10.,0."));
  EXPECT_THAT(w.Args("TEXT"), ::testing::ElementsAre(::testing::StartsWith("2,1,1,'V',")));
}

TEST(DrawingSxf, RefusalsKeepTheEarlierOutput) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT);
  CObjectManager store;
  AddA1Format(store);
  // The blocks share this file. The first one writes "earlier" into it, and the following ones
  // rely on that content still being there, so the first must stay first.
  const fs::path out = folder / "kept.sfc";
  {
    SCOPED_TRACE("a refused feature and a text too long are counted");
    CProfileDrawPage page(&store);
    page.AddEnt(SfcLine(10, L"", 1));
    page.AddEnt(SfcLine(10, L"", 0));  // colour 0: the writer layer refuses it
    // Each of the 129 characters takes two bytes in the file's encoding, so the limit is met in
    // bytes and not in characters.
    page.AddEnt(SxfText(std::wstring(129, L'管').c_str(), true));  // 258 bytes
    WriteWholeFile(out, "earlier");
    const SxfWritten w = WriteSxf(page, out);
    EXPECT_EQ(0, w.result);
    EXPECT_EQ("earlier", ReadWholeFile(out));
    ASSERT_EQ(1u, w.messages.size());
    // Two faults give one message with the number 2: the writer goes on after the first refusal to
    // count the rest, and only then gives up the file.
    EXPECT_THAT(w.messages[0], ::testing::StartsWith(L"ERR(270):2"));
    EXPECT_THAT(w.messages[0], ::testing::HasSubstr(L"kept.sfc"));
  }
  {
    SCOPED_TRACE("a layer name too long for its table entry");
    CProfileDrawPage page(&store);
    page.AddEnt(SfcLine(10, std::wstring(300, L'L').c_str(), 1));
    const SxfWritten w = WriteSxf(page, out);
    EXPECT_EQ(0, w.result);
    EXPECT_EQ("earlier", ReadWholeFile(out));
    ASSERT_EQ(1u, w.messages.size());
    EXPECT_THAT(w.messages[0], ::testing::StartsWith(L"ERR(272):"));
    // The report carries the whole name of 300 characters, not a shortened one.
    EXPECT_THAT(w.messages[0], ::testing::HasSubstr(std::wstring(300, L'L')));
  }
  {
    SCOPED_TRACE("no format: message 101 and the writer layer's error");
    CObjectManager bare;
    CProfileDrawPage page(&bare);
    page.AddEnt(SfcLine(10, L"", 1));
    const SxfWritten w = WriteSxf(page, out);
    EXPECT_EQ(0, w.result);
    EXPECT_EQ("earlier", ReadWholeFile(out));
    // Both reports are expected in this order: the missing format first, then the writer layer's
    // own error.
    ASSERT_EQ(2u, w.messages.size());
    EXPECT_THAT(w.messages[0], ::testing::StartsWith(L"ERR(101):"));
    EXPECT_THAT(w.messages[1], ::testing::StartsWith(L"ERR(999):"));
  }
  {
    SCOPED_TRACE("a folder that does not exist");
    // The page is empty, so the folder is the only reason left for the refusal.
    CProfileDrawPage page(&store);
    const SxfWritten w = WriteSxf(page, folder / "missing" / "page.sfc");
    EXPECT_EQ(0, w.result);
    ASSERT_EQ(1u, w.messages.size());
    EXPECT_THAT(w.messages[0], ::testing::StartsWith(L"ERR(271):"));
    EXPECT_THAT(w.messages[0], ::testing::EndsWith(L" (No such file or directory)"));
  }
  // The one entry is kept.sfc itself; this also shows that the missing folder was not created
  // along the way.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << "no temporary file left";
}

// On a full disk the SFC and the P21 file fail with the writer layer's report, which names the
// system's reason, and leave nothing behind.
TEST(DrawingSxf, AFullDiskIsNamedInTheReport) {
  const fs::path folder = ScratchFolder(DW_TEST_OUT) / "disk";
  fs::create_directories(folder);
  // The body gathers results, messages and leftovers into one string, and the comparison is made
  // outside on what comes back. No value means the full disk could not be set up, and the test is
  // skipped.
  const std::optional<std::string> said = dw::test::OnFullDisk(folder, [](const fs::path& disk) {
    CObjectManager store;
    AddA1Format(store);
    std::string lines;
    for (const bool p21 : {false, true}) {
      CProfileDrawPage page(&store);
      for (int i = 0; i < 200; ++i) page.AddEnt(SfcLine(10 + i, L"", 1));
      const SxfWritten w = WriteSxf(page, disk / (p21 ? "1.p21" : "1.sfc"), p21);
      lines += std::to_string(w.result) + "|" + dw::platform::text::ToUtf8(w.messages.empty() ? L"" : w.messages[0]) + "\n";
    }
    // Lists whatever remains on the disk after both writes; only the "filler" entry may be left,
    // so a forgotten temporary file would add a line.
    for (const auto& entry : fs::directory_iterator(disk)) lines += "left: " + entry.path().filename().string() + "\n";
    return lines;
  });
  if (!said) GTEST_SKIP() << "no mount namespace here";
  const std::string disk = folder.string();
  EXPECT_EQ(*said, "0|ERR(999):cannot write " + disk + "/1.sfc: No space left on device\n"
                   "0|ERR(999):cannot write " + disk + "/1.p21: No space left on device\n"
                   "left: filler\n");
}

// Someone who may write the output folder swaps each new entry there for a link to a file or a
// folder of the person's elsewhere, and a link stands at one output's name: the SFC and P21
// files are written whole at their names as regular files, the decoys stay as they were.
TEST(DrawingSxf, AWatcherThatSwapsNewFilesForLinksDivertsNothing) {
  const fs::path dir = ScratchFolder(DW_TEST_OUT);
  const fs::path out = dir / "out", elsewhere = dir / "elsewhere", aside = dir / "aside";
  for (const fs::path& folder : {out, elsewhere / "folder", aside}) fs::create_directories(folder);
  const fs::path decoy = elsewhere / "mine.sfc";
  WriteWholeFile(decoy, "the person's own drawing\n");
  // A writer that opened this name and followed the link would overwrite the decoy, whose content
  // is compared at the end.
  fs::create_symlink(decoy, out / "linked.sfc");
  CObjectManager store;
  AddA1Format(store);
  CProfileDrawPage page(&store);
  for (int i = 0; i < 50; ++i) page.AddEnt(SfcLine(10 + i, L"", 1));
  const std::pair<const char*, bool> outputs[] = {{"linked.sfc", false}, {"one.sfc", false}, {"two.p21", true}};
  std::vector<std::string> swapped;
  std::vector<SxfWritten> written;
  {
    // The swapper must be watching before the first write, and its list of swaps is taken while it
    // still exists. The block ends it before the folders are examined.
    dw::test::CLinkSwapper swapper(out, decoy, elsewhere / "folder", aside);
    ASSERT_TRUE(swapper.Watching());
    for (const auto& [name, p21] : outputs) written.push_back(WriteSxf(page, out / name, p21));
    swapped = swapper.Swapped();
  }
  // Without a single swap the checks below would pass without having tested anything.
  EXPECT_FALSE(swapped.empty()) << "the watcher saw nothing made in the folder";
  EXPECT_EQ(ReadWholeFile(decoy), "the person's own drawing\n");
  EXPECT_TRUE(fs::is_empty(elsewhere / "folder"));
  // Results are matched with outputs by index, so each output has to add exactly one entry to the
  // list, refused or not.
  for (size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(outputs[i].first);
    std::string said;
    for (const std::wstring& message : written[i].messages) said += dw::platform::text::ToUtf8(message) + "\n";
    // A watcher that wins every race (it is woken at each new entry, and on a busy machine it runs
    // before the writer's next step) may leave the writer no folder of its own: the output is
    // then refused, naming it, and nothing went anywhere else.
    if (written[i].result != 1) {
      EXPECT_NE(said.find((out / outputs[i].first).string()), std::string::npos) << said;
      continue;
    }
    EXPECT_TRUE(written[i].messages.empty()) << said;
    // symlink_status looks at the name itself and does not follow a link, so a link left standing
    // there fails even if it leads to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / outputs[i].first)));
    // All 50 lines are 10 or longer, far above the tolerance, so a smaller count means an
    // incomplete file.
    EXPECT_EQ(written[i].Args("LINE").size(), 50u);
    EXPECT_THAT(written[i].header, ::testing::HasSubstr(std::string("FILE_NAME('") + outputs[i].first + "',"));
    // This is the closing line of the format; finding it shows the file was written to its end.
    EXPECT_NE(ReadWholeFile(out / outputs[i].first).find("END-ISO-10303-21;"), std::string::npos);
  }
}

}  // namespace
