// The keyed-CSV files as bytes: the worked examples of both layouts, the caption encoding, the
// line ends, the web kind's key and flow-end lines, the order of objects, the write modes and
// what a failure or a cancel leaves behind. Expected bytes are written out by hand here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "emit/tests/export_fixture.h"
#include "platform/text/codepage.h"
#include "emit/csv_text_file.h"
#include "test_support/file_acl.h"
#include "test_support/planted_names.h"

namespace dw::test {
namespace {

// Fields of a line as a reader that knows no quoting splits it.
size_t CommaFields(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

// Splits at CR LF pairs alone, so a bare line feed stays inside its line. A closing CR LF adds no
// empty entry, but two in a row do: "a\r\n\r\nb" gives "a", "" and "b". Line counts in the tests
// below depend on this.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    // The last piece may lack a line end. It is kept as a line of its own, so a truncated file
    // still shows its tail.
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Keeps one web, route and fixed inflow in the store, and exports them to fix.csv on demand. The
// tests change the layout, the line end or the inflow's text and compare the resulting bytes.
class FixedInflowFile : public ExportTest {
 protected:
  // The project of the worked example: a fixed inflow on span 3 of route 1 of Web1.
  void SetUp() override {
    ExportTest::SetUp();
    web = Web(1, {{L"webname", L"Web1"}});
    route = Route(web, {{L"routenum", L"1"}});
    const int32_t top = Node({{L"mholeno", L"1"}});
    const int32_t bottom = Node({{L"mholeno", L"2"}});
    Span(top, bottom, route, {{L"spno", L"3"}});
    // fxspannum 3 names the span by its spno. The exported mholeno "1" is the number of that
    // span's top node. The two empty texts are there to show how each layout writes an empty
    // field.
    store.CreateFixInq(route, {{L"order", L"1"}, {L"fxspannum", L"3"}, {L"fxinq", L"0.015"}, {L"fxsecrecname", L""},
                               {L"fxinv", L"12.340"}, {L"fxsecdefflg", L"1"}, {L"fxouttext", L""}});
  }

  // Each call builds a new exporter, so a second call replaces fix.csv. Reusing one exporter would
  // append instead, as the TwoWebs tests show. Returns what ExportOrder returns, 0 on success. A
  // "\n" in lineEnd reaches the file as CR LF.
  int32_t Export(bool legacy, const std::wstring& lineEnd = L"\n") {
    CCsvExport exporter;
    exporter.SetOutputhandle(&log);
    exporter.SetExportWebID({web});
    exporter.SetReturnCode(lineEnd);
    exporter.ExportFixinq();
    exporter.SetFixInqCsv(PathText("fix.csv"));
    return exporter.ExportOrder(store, legacy);
  }

  int32_t web = 0;
  int32_t route = 0;
};

TEST_F(FixedInflowFile, WorkedExampleInBothLayouts) {
  // 管網名 in code page 932.
  const std::string kNetworkName = "\x8A\xC7\x96\xD4\x96\xBC";
  const std::string kKeyLine = "3,order,webname,routenum,spno,mholeno,fxinq,fxsecrecname,fxinv,fxsecdefflg,fxouttext\r\n";

  ASSERT_EQ(0, Export(false));
  std::string bytes = Bytes("fix.csv");
  // rfind with position 0 can match at the very start alone, so a result of 0 means "begins with".
  // The caption is checked here as raw code page 932 bytes and below as decoded text.
  EXPECT_EQ(0u, bytes.rfind("0,No," + kNetworkName + ",", 0));
  const std::vector<std::string> current = Lines(bytes);
  ASSERT_EQ(3u, current.size());
  EXPECT_EQ(L"0,No,管網名,所属路線番号,スパン番号,マンホール番号,流入量,断面コード,管底高,設計時参照フラグ,引出し文字列",
            platform::text::FromCp932(current[0]));
  // The offset skips the caption and its two-byte line end. What remains must be the key line and
  // one data line, with nothing behind them.
  EXPECT_EQ(bytes.substr(current[0].size() + 2),
            kKeyLine + "103,1,\"Web1\",\"1\",3,\"1\",0.015,\"\",12.340,1,\"\"\r\n");

  ASSERT_EQ(0, Export(true));
  bytes = Bytes("fix.csv");
  // The offset still comes from the current layout's caption, so this also requires the legacy
  // caption to have the same byte length. The legacy line drops the quotes and puts a blank after
  // its commas, except before the span number: "1,3".
  EXPECT_EQ(bytes.substr(current[0].size() + 2), kKeyLine + "103, 1, Web1, 1,3, 1, 0.015, , 12.340, 1, \r\n");
  EXPECT_EQ(std::string::npos, bytes.find("\xEF\xBB\xBF")) << "no byte-order mark";
}

TEST_F(FixedInflowFile, DoubleLineEndLeavesAnEmptyLineAfterEveryLine) {
  // Each "\n" of the setting becomes its own CR LF, so "\n\n" gives four bytes after every line.
  ASSERT_EQ(0, Export(false, L"\n\n"));
  const std::string bytes = Bytes("fix.csv");
  const size_t captionEnd = bytes.find("\r\n");
  // The lengths are counted by hand. Here 4 bytes of line ends and 8 of "3,order," make 12. Below,
  // 10 + 4 + 4 make 18, and the file's last 15 bytes are 11 of text and 4 of line ends. Changing
  // an expected text means changing its count.
  EXPECT_EQ("\r\n\r\n3,order,", bytes.substr(captionEnd, 12));
  EXPECT_EQ(",fxouttext\r\n\r\n103,", bytes.substr(bytes.find(",fxouttext"), 18));
  EXPECT_EQ("12.340,1,\"\"\r\n\r\n", bytes.substr(bytes.size() - 15));
}

// A text that code page 932 has no form for (ä, ß, ā) is kept: the whole file, its caption and
// the lines written before the text included, is UTF-8 behind its byte-order mark, and the same
// lines as in code page 932 otherwise. Both layouts.
TEST_F(FixedInflowFile, ACharacterCodePage932LacksMakesTheWholeFileUtf8) {
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "current");
    // The text is emptied again on each pass, because the pass before left the UTF-8 text in the
    // store. The export that follows is the code page 932 reference.
    store.GetFixInqDb().GetHead()->WriteSubAttribute(L"fxouttext", L"");
    ASSERT_EQ(0, Export(legacy));
    const std::wstring plain = platform::text::FromCp932(Bytes("fix.csv"));
    store.GetFixInqDb().GetHead()->WriteSubAttribute(L"fxouttext", L"Bachstraße Süd ā");
    ASSERT_EQ(0, Export(legacy));
    const std::string bytes = Bytes("fix.csv");
    // An ASSERT, since the substr(3) below is meaningful only when the three-byte mark is really
    // there.
    ASSERT_EQ(0u, bytes.rfind("\xEF\xBB\xBF", 0));
    std::size_t invalid = 0;
    const std::wstring text = platform::text::FromUtf8(bytes.substr(3), &invalid);
    EXPECT_EQ(0u, invalid);
    const std::wstring written = legacy ? L", Bachstraße Süd ā\r\n" : L",\"Bachstraße Süd ā\"\r\n";
    // The reference must end in the empty text field: 4 characters in the legacy layout, 5 with
    // the two quotes in the current one. The next check cuts off just that many and puts the field
    // with the real text in their place, so all earlier characters must be equal in both
    // encodings.
    ASSERT_TRUE(plain.ends_with(legacy ? L", \r\n" : L",\"\"\r\n")) << platform::text::ToUtf8(plain);
    EXPECT_EQ(text, plain.substr(0, plain.size() - (legacy ? 4 : 5)) + written);
  }
}

// A file continued by the export that is no code page 932 text cannot be rewritten as UTF-8: a
// character it cannot hold refuses the piece, naming the character and the line, and writes
// nothing of it.
TEST(CsvTextFileEncoding, ACharacterTheContinuedFileCannotHoldIsNamedWithItsLine) {
  // Works on the writer and the staging directly, without an exporter, so the refusal can be
  // caught as an exception and the same file object used again afterwards.
  const std::filesystem::path folder = ScratchFolder(DW_TEST_OUT);
  const std::filesystem::path csv = folder / "other.csv";
  const std::string earlier("\x81\x7F earlier\r\n", 11);  // no code page 932 pair
  WriteWholeFile(csv, earlier);
  emit::CCsvStaging staging;
  emit::CCsvTextFile file;
  ASSERT_TRUE(file.Open(csv, emit::CCsvTextFile::OpenMode::Append, staging));
  try {
    // Write has to throw here. If it returns, FAIL ends the test at once, and the checks below the
    // handler do not run.
    file.Write(L"101,0,\"Müllerweg\"\n");
    FAIL() << "written";
  } catch (const emit::CCsvFileError& error) {
    EXPECT_NE(std::wstring::npos, error.What().find(L"ü (U+00FC)")) << platform::text::ToUtf8(error.What());
    EXPECT_NE(std::wstring::npos, error.What().find(L"101,0,\"Müllerweg\"")) << platform::text::ToUtf8(error.What());
  }
  // The file object stays usable after the refusal. Finding "plain" directly behind the earlier
  // bytes proves that no part of the refused line was written, not even its ASCII beginning.
  file.Write(L"plain\n");
  file.Close();
  std::wstring message;
  // The name is read back only after the commit, because staged output takes the place of the old
  // file at that point.
  ASSERT_TRUE(staging.CommitAll(message));
  EXPECT_EQ(earlier + "plain\r\n", ReadWholeFile(csv));
}

// Whatever stands at a CSV's name is replaced by the written file, never written through, in
// both write modes; a folder there fails the export with its name in the log.
TEST_F(FixedInflowFile, AWrittenFileReplacesWhatStoodAtItsName) {
  // Shared between the two kinds of callback: the one from named sets it, and the one from run
  // reads it. For each case the naming callback therefore has to be called before the export
  // callback.
  std::filesystem::path target;
  auto named = [&](const char* name) {
    return [&, name](const std::filesystem::path& scratch) { return target = scratch / name; };
  };
  auto run = [&](bool batch) {
    // batch is captured by value because the parameter is gone once run returns, while the
    // returned callback is called later. The same holds for name above. target, log, store and web
    // outlive the callbacks and are captured by reference.
    return [&, batch](std::wstring& message) {
      // Cleared so that the message handed back holds the lines of this one export and not those
      // of an earlier case.
      log.shownTexts.clear();
      CCsvExport exporter;
      exporter.SetOutputhandle(&log);
      exporter.SetExportWebID({web});
      exporter.ExportFixinq();
      if (batch) {
        exporter.SetWriteMode(1);
        // In write mode 1 the web kind's path names the batch file for all selected kinds, so the
        // fixed inflow goes there although the web kind is not selected.
        exporter.SetWebCsv(TextFromPath(target));
      } else {
        exporter.SetFixInqCsv(TextFromPath(target));
      }
      const bool done = exporter.ExportOrder(store, false) == 0;
      for (const std::wstring& line : log.shownTexts) message += line + L"\n";
      return done;
    };
  };
  ExpectEveryPlantedKindHandled({{"a kind's own file", named("fix.csv"), run(false)},
                                 {"the batch file", named("batch.csv"), run(true)}},
                                folder);
}

// ---- the web kind ---------------------------------------------------------------------------

class WebFile : public ExportTest {
 protected:
  // areaCount sets how many groups of four area columns follow the 54 fixed ones. callApp 1
  // selects the extended layout with coordinates. The test must have set web first, and each call
  // writes web.csv anew.
  int32_t Export(bool legacy, int32_t areaCount, int32_t callApp = 0) {
    CCsvExport exporter;
    exporter.SetOutputhandle(&log);
    exporter.SetExportWebID({web});
    exporter.SetAreaNum(areaCount);
    exporter.SetCallApp(callApp);
    exporter.ExportWeb();
    exporter.SetWebCsv(PathText("web.csv"));
    return exporter.ExportOrder(store, legacy);
  }
  int32_t web = 0;
};

TEST_F(WebFile, FlowEndLineOfTheWorkedExampleInBothLayouts) {
  web = Web(1, {{L"webname", L"Web1"}, {L"wbareasetflg", L"0"}, {L"wbendrname", L"1"}});
  const int32_t route = Route(web, {{L"routenum", L"1"}, {L"order", L"1"}});
  const int32_t top = Node({{L"mholeno", L"4"}});
  const int32_t end = Node({{L"mholeno", L"5"}, {L"mholedepth", L"1.50"}, {L"ndtype", L"0"}, {L"mholefixflg", L"0"},
                            {L"ndfixdepthflg", L"0"}, {L"ndnewgl", L"10.00"}, {L"manholecode", L""},
                            {L"ndstationno", L""}, {L"ndcommentf", L""}, {L"ndoldgl", L""}});
  // The area set is needed even though no value of it is checked: a span without one is left out
  // of the file.
  AreaSet(Span(top, end, route, {{L"spno", L"1"}}));

  // The end node fills the node columns of the line. Its number "5" stands in field 46,
  // uppermholeno, and field 47, lowermholeno, is empty. Its ground level 10.00 is field 15, newgl,
  // and the empty ndoldgl comes out as 0 in field 16. The span's own columns stay empty.
  const std::string kCurrent =
      "110,1,\"Web1\",0,\"1\",\"\",,,\"\",\"\",,,,,10.00,0,\"\",,,,,,,,,,,,,,,,,,,,,,,,\"\",,,,\"\",\"5\",\"\",\"\","
      "1.50,0,\"\",0,0,\"\",0,0.0,0.0,0.0\r\n";
  const std::string kLegacy =
      "110,1, Web1, 0, 1,,,,,,,,,, 10.00, 0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,, 5,, , 1.50, 0, , 0, 0, ,0,0.0,0.0,0.0\r\n";
  // Guards the strings written by hand: 54 fields and one area group of 4 make 58. Counting commas
  // is enough, as no text in this example contains one.
  EXPECT_EQ(58u, CommaFields(kCurrent));
  EXPECT_EQ(58u, CommaFields(kLegacy));

  ASSERT_EQ(0, Export(false, 1));
  std::vector<std::string> lines = Lines(Bytes("web.csv"));
  // Four lines: caption, key line, the span's 101 line and the 110 line of the flow end.
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(kCurrent, lines[3] + "\r\n");
  EXPECT_EQ(58u, CommaFields(lines[1]));  // key line: 54 + 4 per group
  EXPECT_EQ(58u, CommaFields(lines[2]));

  ASSERT_EQ(0, Export(true, 1));
  lines = Lines(Bytes("web.csv"));
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(kLegacy, lines[3] + "\r\n");
  EXPECT_EQ(58u, CommaFields(lines[2]));
}

TEST_F(WebFile, KeyLineHas54FieldsAndFourPerAreaGroup) {
  web = Web(1, {{L"webname", L"W"}});
  const int32_t route = Route(web, {{L"routenum", L"1"}});
  AreaSet(Span(Node(), Node(), route, {{L"spno", L"1"}}));
  // No group gives 54 fields and 20 groups give 54 + 80 = 134. The caption, key, span and flow-end
  // lines must all agree, since a reader matches the columns by position.
  for (int32_t groups : {0, 1, 2, 20}) {
    ASSERT_EQ(0, Export(false, groups));
    const std::vector<std::string> lines = Lines(Bytes("web.csv"));
    ASSERT_EQ(4u, lines.size());
    for (const std::string& line : lines) EXPECT_EQ(54u + 4u * groups, CommaFields(line)) << groups << ": " << line;
  }
  ASSERT_EQ(0, Export(false, 1));
  EXPECT_EQ(
      "1,disposaltype,webname,wbareasetflg,routenum,connectid,rttype,rtattrib,subnum,rtcomment,spno,spattrib,splength,"
      "minstep,newgl,oldgl,spsecrecname,spslant,uppercentinv,lowercentinv,uppercentcover,lowercentcover,subsecfai,"
      "spoutminus,spinminus,splengthfix,minstepfixflg,newglfixflg,oldglfixflg,secrecfixflg,slantfixflg,upperinvfixflg,"
      "lowerinvfixflg,uppercoverfixflg,lowercoverfixflg,subsecfaifixflg,spoutminusfix,spinminusfix,sptimet,sptimetfix,"
      "spsecrecnamesub,spslantsub,upperinvsub,lowerinvsub,spcommentf,uppermholeno,lowermholeno,manholecode,mholedepth,"
      "ndtype,ndstationno,mholefixflg,ndfixdepthflg,ndcommentf,asratiosetnum1,asarea1,ashouser1,ashousel1",
      Lines(Bytes("web.csv"))[1]);
  // The extended layout adds the eight coordinate columns.
  ASSERT_EQ(0, Export(false, 1, 1));
  // 54 fixed fields, 4 for the one area group and 8 coordinates make 66, again on each line of the
  // file.
  for (const std::string& line : Lines(Bytes("web.csv"))) EXPECT_EQ(66u, CommaFields(line));
}

TEST_F(WebFile, SpansInRouteOrderAndFlowOrderAndSpansWithoutAreaSetsLeftOut) {
  web = Web(2, {{L"webname", L"W"}});
  // Stored first, but "order" 2: written second.
  const int32_t second = Route(web, {{L"routenum", L"R2"}, {L"order", L"2"}});
  const int32_t first = Route(web, {{L"routenum", L"R1"}, {L"order", L"1"}});
  const int32_t a = Node({{L"mholeno", L"A"}}), b = Node({{L"mholeno", L"B"}}), c = Node({{L"mholeno", L"C"}});
  // Stored bottom first; written from the top down.
  AreaSet(Span(b, c, first, {{L"spno", L"2"}, {L"sptimet", L"600"}}));
  AreaSet(Span(a, b, first, {{L"spno", L"1"}}));
  const int32_t d = Node({{L"mholeno", L"D"}});
  Span(d, a, second, {{L"spno", L"9"}});  // no area set: left out, the export goes on
  ASSERT_EQ(0, Export(false, 0));
  const std::vector<std::string> lines = Lines(Bytes("web.csv"));
  // Caption, key line, the two spans of R1 and the flow end. Route R2 adds no line, because its
  // one span has no area set.
  ASSERT_EQ(5u, lines.size());
  // The prefix runs up to field 11, spno, so these two checks pin the order: span 1 from A to B
  // first, then span 2 from B to C, though span 2 was stored first.
  EXPECT_EQ(0u, lines[2].find("101,2,\"W\",0,\"R1\",\"\",0,0,\"\",\"\",1,"));
  EXPECT_EQ(0u, lines[3].find("101,2,\"W\",0,\"R1\",\"\",0,0,\"\",\"\",2,"));
  EXPECT_NE(std::string::npos, lines[3].find(",10.0000,")) << "600 s in a storm web are 10 minutes";
  EXPECT_EQ(0u, lines[4].find("110,2,\"W\","));
  EXPECT_NE(std::string::npos, lines[4].find(",\"C\","));
  const std::wstring kNoArea = L"*** 面積の取得に失敗しました。";
  // Logged once, for span 9 alone. The export above still returned 0, so a missing area set is a
  // notice and not a failure.
  EXPECT_EQ(1, std::count(log.shownTexts.begin(), log.shownTexts.end(), kNoArea));
}

// ---- order of objects ----------------------------------------------------------------------

TEST_F(ExportTest, EqualOrdersComeOutAsTheExchangePassLeavesThem) {
  const int32_t web = Web(0, {{L"webname", L"W"}});
  const int32_t route = Route(web, {{L"routenum", L"1"}});
  const int32_t facility = IdOf(store.CreateInters({{L"shape", L"1"}, {L"inwidth", L"300"}}));
  store.CreateIntPos(route, facility, {{L"order", L"2"}, {L"ipouttext", L"A"}});
  store.CreateIntPos(facility, route, {{L"order", L"2"}, {L"ipouttext", L"B"}});  // references the other way round
  // Stored as A(2), B(2), C(1). The pass compares A with B and leaves them, as they are equal,
  // then exchanges A with C, which gives C, B, A. A stable sort would give C, A, B, so replacing
  // the pass with one would change the files.
  store.CreateIntPos(route, facility, {{L"order", L"1"}, {L"ipouttext", L"C"}});
  CCsvExport exporter;
  exporter.SetExportWebID({web});
  exporter.ExportInters();
  exporter.SetIntersCsv(PathText("inters.csv"));
  ASSERT_EQ(0, exporter.ExportOrder(store, false));
  const std::vector<std::string> lines = Lines(Bytes("inters.csv"));
  ASSERT_EQ(5u, lines.size());
  // The last field, the ipouttext, tells the three lines apart, since A and B agree in all other
  // fields. B also shows that a position is found whichever way round it refers to route and
  // facility.
  EXPECT_EQ("106,1,\"W\",\"1\",0,\"\",0,0,0,0,0,1,\"\",\"300\",\"\",0,0,0,0,0,0,0,0,\"C\"", lines[2]);
  EXPECT_EQ("106,2,\"W\",\"1\",0,\"\",0,0,0,0,0,1,\"\",\"300\",\"\",0,0,0,0,0,0,0,0,\"B\"", lines[3]);
  EXPECT_EQ("106,2,\"W\",\"1\",0,\"\",0,0,0,0,0,1,\"\",\"300\",\"\",0,0,0,0,0,0,0,0,\"A\"", lines[4]);
}

// ---- write modes ---------------------------------------------------------------------------

class TwoWebs : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    for (const wchar_t* name : {L"N1", L"N2"}) {
      const int32_t web = Web(0, {{L"webname", name}});
      const int32_t route = Route(web, {{L"routenum", L"1"}});
      Span(Node(), Node(), route, {{L"spno", L"1"}});
      store.CreateFixInq(route, {{L"order", L"1"}, {L"fxspannum", L"1"}});
      store.CreateGlChange(route, {{L"order", L"1"}, {L"glspannum", L"1"}});
      // The order of the ids here is the order in which the tests expect the webs in the files.
      webs.push_back(web);
    }
  }
  // Sets the paths for both write modes whatever the mode, so a test can check that the file of
  // the other mode is not made. The web kind is not selected, which is why the spans need no area
  // sets.
  void Configure(CCsvExport& exporter, int32_t mode) {
    exporter.SetOutputhandle(&log);
    exporter.SetExportWebID(webs);
    exporter.SetWriteMode(mode);
    exporter.SetWebCsv(PathText("batch.csv"));
    exporter.ExportFixinq();
    exporter.SetFixInqCsv(PathText("fix.csv"));
    exporter.ExportGlchange();
    exporter.SetGlchangeCsv(PathText("gl.csv"));
  }
  IdList webs;
};

TEST_F(TwoWebs, IndividualFilesRepeatTheirHeadersAndASecondExportAppends) {
  WriteWholeFile(folder / "fix.csv", "old contents\r\n");
  CCsvExport exporter;
  Configure(exporter, 0);
  ASSERT_EQ(0, exporter.ExportOrder(store, false));
  std::vector<std::string> lines = Lines(Bytes("fix.csv"));
  // Two webs with caption, key line and one object each. The old line is gone, so the first export
  // with an exporter starts the file anew, while the second web continues it.
  ASSERT_EQ(6u, lines.size());
  EXPECT_EQ(0u, lines[0].find("0,No,"));
  EXPECT_EQ(0u, lines[2].find("103,1,\"N1\","));
  EXPECT_EQ(lines[0], lines[3]);
  EXPECT_EQ(lines[1], lines[4]);
  EXPECT_EQ(0u, lines[5].find("103,1,\"N2\","));
  // The counters stay: a second export appends behind the first.
  ASSERT_EQ(0, exporter.ExportOrder(store, false));
  EXPECT_EQ(12u, Lines(Bytes("fix.csv")).size());
  EXPECT_EQ(12u, Lines(Bytes("gl.csv")).size());
  EXPECT_FALSE(Exists("batch.csv"));
}

TEST_F(TwoWebs, BatchFileHoldsEachWebsKindsInOrderAndIsMadeEvenWhenEmpty) {
  WriteWholeFile(folder / "batch.csv", "old contents\r\n");
  {
    CCsvExport exporter;
    Configure(exporter, 1);
    ASSERT_EQ(0, exporter.ExportOrder(store, false));
    const std::vector<std::string> lines = Lines(Bytes("batch.csv"));
    // Two webs times two kinds times three lines. The object lines stand at 2, 5, 8 and 11, and
    // they show that all kinds of one web come before the next web.
    ASSERT_EQ(12u, lines.size());
    EXPECT_EQ(0u, lines[2].find("103,1,\"N1\","));
    EXPECT_EQ(0u, lines[5].find("107,1,\"N1\","));
    EXPECT_EQ(0u, lines[8].find("103,1,\"N2\","));
    EXPECT_EQ(0u, lines[11].find("107,1,\"N2\","));
    EXPECT_FALSE(Exists("fix.csv"));
  }
  CCsvExport empty;
  empty.SetExportWebID(webs);
  empty.SetWriteMode(1);
  empty.SetWebCsv(PathText("batch.csv"));
  empty.ExportBelttx();  // no web has band texts
  ASSERT_EQ(0, empty.ExportOrder(store, false));
  // The file still held the twelve lines of the export above. With no object to write, it is
  // nevertheless replaced by an empty one.
  EXPECT_EQ("", Bytes("batch.csv"));
}

TEST_F(TwoWebs, ABatchFileThatCannotBeCreatedFailsTheExport) {
  CCsvExport exporter;
  Configure(exporter, 1);
  // Overrides the path that Configure set. The folder does not exist and the export is expected
  // not to create it.
  exporter.SetWebCsv(PathText("no-such-folder/batch.csv"));
  EXPECT_EQ(-1, exporter.ExportOrder(store, false));
  // Has to be an ASSERT: n is unsigned, and n - 3 would wrap round with fewer than three lines.
  ASSERT_GE(log.shownTexts.size(), 3u);
  const size_t n = log.shownTexts.size();
  EXPECT_EQ(L"*** CSVファイルのオープンに失敗しました。", log.shownTexts[n - 3]);
  EXPECT_EQ(L"", log.shownTexts[n - 2]);
  EXPECT_EQ(L"*** エラーによりエクスポートを中断しました。 ***", log.shownTexts[n - 1]);
  EXPECT_EQ(2, log.beeps);  // with string 28, and before string 41
}

TEST_F(TwoWebs, ACancelBetweenKindsLeavesTheEarlierFilesAsTheyWere) {
  CScriptedUserInterface ui;
  // Set before the export starts. ui is declared ahead of the scope that refers to it, so it is
  // destroyed after the scope.
  ui.cancelAtPosition = 3;  // the first web's steps after slots 2 and 3 pass; the one after slot 4 cancels
  CUserInterfaceScope scope(ui);
  CCsvExport exporter;
  Configure(exporter, 0);
  EXPECT_EQ(-1, exporter.ExportOrder(store, false));
  // What the cancelled export wrote replaces nothing: no file was made, none left beside.
  EXPECT_FALSE(Exists("fix.csv"));
  EXPECT_FALSE(Exists("gl.csv"));
  // An empty folder also rules out staged files left behind, which the two name checks above would
  // not notice.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(L"*** エラーによりエクスポートを中断しました。 ***", log.shownTexts.back());
  EXPECT_EQ(1, log.beeps);
}

TEST_F(TwoWebs, NoKindSelectedStillStepsTenTimesPerWeb) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  CCsvExport exporter;
  exporter.SetExportWebID(webs);
  ASSERT_EQ(0, exporter.ExportOrder(store, false));
  EXPECT_EQ(20u, ui.progressPositions.size());
  // The upper bound is 2 * 9 + 2 = 20, equal to the 20 steps counted above. The two are reckoned
  // differently, by routes and by webs, and agree here because each web has one route.
  EXPECT_EQ(2 * 9 + 2, ui.progressUpper);  // nine per web and one per route
  CCsvExport extended;
  extended.SetExportWebID(webs);
  extended.SetCallApp(1);
  ui.progressPositions.clear();
  ASSERT_EQ(0, extended.ExportOrder(store, false));
  // The extended layout takes eleven steps per web instead of ten. The positions were cleared
  // first, since ui keeps collecting across exports.
  EXPECT_EQ(22u, ui.progressPositions.size());
}

// ---- files for the outside readers ---------------------------------------------------------

// Writes every kind in both layouts into DW_KEYED_CSV_DUMP (when set), with texts that a naive
// reader gets wrong: quotes, commas, line feeds and Japanese. tools/check_keyed_csv.py reads
// them with python3's csv module and iconv.
TEST_F(ExportTest, DumpEveryKindForTheOutsideReaders) {
  const char* dump = std::getenv("DW_KEYED_CSV_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_keyed_csv.py";
  const std::filesystem::path out(dump);
  std::filesystem::create_directories(out);
  // One text with all the hard cases: quotes that must be doubled, a comma, a line feed inside the
  // field and characters of two bytes.
  const std::wstring tricky = L"下水\"本管\", 第1\n区";
  const int32_t web = Web(3, {{L"webname", tricky}, {L"wbendrname", L"終点"}});
  const int32_t route = Route(web, {{L"routenum", L"1"}, {L"rtcomment", tricky}});
  const int32_t a = Node({{L"mholeno", L"1"}, {L"cx", L"0"}, {L"cy", L"0"}});
  const int32_t b = Node({{L"mholeno", L"2"}, {L"cx", L"10"}, {L"cy", L"0"}});
  const int32_t span = Span(a, b, route, {{L"spno", L"1"}, {L"spcommentf", tricky}, {L"csx", L"0"}, {L"csy", L"0"},
                                          {L"cex", L"10"}, {L"cey", L"0"}});
  // One object or more of each kind follows, so that each of the exports selected below has
  // something to write.
  AreaSet(span, {{L"asratiosetnum", L"2"}, {L"asarea", L"0.5"}});
  const int32_t inflow = IdOf(store.CreateAreaInq(route, {{L"order", L"1"}, {L"arspannum", L"1"}, {L"arouttext", tricky}}));
  store.CreateInareaset(inflow, {{L"iasarea", L"1.25"}});
  const int32_t outflow = IdOf(store.CreateAreaOutq(route, {{L"order", L"1"}, {L"aospannum", L"1"}}));
  store.CreateOutareaset(outflow, {{L"oasarea", L"2"}});
  store.CreateFixInq(route, {{L"order", L"1"}, {L"fxspannum", L"1"}, {L"fxouttext", tricky}, {L"ang", L"0.5"}});
  store.CreateMountInq(route, {{L"order", L"1"}, {L"mtspannum", L"1"}, {L"mtouttext", tricky}});
  store.CreateOutq(route, {{L"order", L"1"}, {L"oqspannum", L"1"}, {L"oqouttext", tricky}});
  const int32_t facility = IdOf(store.CreateInters({{L"shape", L"3"}, {L"inwidth", L"300"}, {L"inheight", L"200"}}));
  store.CreateIntPos(route, facility, {{L"order", L"1"}, {L"ipspannum", L"1"}, {L"ipouttext", tricky}});
  store.CreateGlChange(route, {{L"order", L"1"}, {L"glspannum", L"1"}, {L"glouttext", tricky}});
  const int32_t unit = IdOf(store.CreateLaunit({{L"lunum", L"桝1"}, {L"cx", L"5"}, {L"cy", L"-3"}}));
  // Lateral, vacuum joint, band text and the last kind refer to their span by its store id written
  // as text, not by its spno. The ids must therefore come from the objects created above.
  const int32_t lateral = IdOf(store.CreateLateral(
      route, {{L"order", L"1"}, {L"laspannum", L"1"}, {L"laspanid", std::to_wstring(span)},
              {L"launitid", std::to_wstring(unit)}, {L"laouttext", tricky}}));
  store.CreateGeometry(lateral, {{L"order", L"1"}, {L"cx", L"5"}, {L"cy", L"-3"}});
  store.CreateGeometry(lateral, {{L"order", L"2"}, {L"cx", L"5"}, {L"cy", L"0"}});
  store.CreateAttuser(unit, {{L"auname", tricky}});
  const int32_t vunit = IdOf(store.CreateVacunit({{L"vunum", L"V1"}}));
  const int32_t joint = IdOf(store.CreateVjoint(
      route, {{L"order", L"1"}, {L"vjspnum", L"1"}, {L"vjspid", std::to_wstring(span)},
              {L"vjinletid", std::to_wstring(vunit)}, {L"vjouttext", tricky}}));
  store.CreateGeometry(joint, {{L"order", L"1"}, {L"cx", L"5"}, {L"cy", L"3"}});
  store.CreateAttuser(vunit, {{L"auname", L"一"}});
  store.CreateDrawbelttx(web, {{L"order", L"1"}, {L"dbtspanid", std::to_wstring(span)}, {L"dbttext", tricky}});
  store.CreateSpdxfin(web, {{L"order", L"1"}, {L"sdispanid", std::to_wstring(span)}, {L"sdifname", tricky}});

  for (bool legacy : {false, true}) {
    CCsvExport exporter;
    exporter.SetExportWebID({web});
    exporter.SetCallApp(1);
    exporter.SetAreaNum(3);
    // More user columns than the one user stored per unit, and likewise three area groups for one
    // area set, so that unfilled groups appear in the dump as well.
    exporter.SetAttuserNum(2);
    // Batch mode puts all twelve kinds into one file per layout. A new exporter for each layout
    // keeps the two files independent.
    exporter.SetWriteMode(1);
    const std::string name = legacy ? "legacy.csv" : "current.csv";
    exporter.SetWebCsv(TextFromPath(out / name));
    exporter.ExportWeb();
    exporter.ExportAreainq();
    exporter.ExportAreaoutq();
    exporter.ExportFixinq();
    exporter.ExportMountinq();
    exporter.ExportOutq();
    exporter.ExportInters();
    exporter.ExportGlchange();
    exporter.ExportLateral();
    exporter.ExportBelttx();
    exporter.ExportSpdxfin();
    exporter.ExportVjoint();
    ASSERT_EQ(0, exporter.ExportOrder(store, legacy));
  }
  // The text as it was stored, in UTF-8, gives the outside reader something to compare the parsed
  // fields with.
  std::ofstream(out / "tricky.txt", std::ios::binary) << platform::text::ToUtf8(tricky);
}

// A CSV an export writes over an earlier one keeps that one's mode and ACL entries, whether the
// export starts it anew or continues it; a new CSV keeps what its folder gives (a default ACL).
TEST(CsvStagingRules, AReplacedCsvKeepsItsModeAndAclAndANewOneTakesTheFolders) {
  const std::filesystem::path folder = ScratchFolder(DW_TEST_OUT);
  if (!AclsWork(folder)) GTEST_SKIP() << "the file system keeps no ACLs";
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "started anew" : "continued");
    const std::filesystem::path csv = folder / (fresh ? "fresh.csv" : "continued.csv");
    WriteWholeFile(csv, "earlier\r\n");
    ASSERT_EQ(0, ::chmod(csv.c_str(), 0600));
    // The mode given here differs from the 0600 set just before, and the later check expects 0640.
    // On Linux the group bits of a file with a named-user entry show the ACL mask, so that check
    // covers the mask too.
    ASSERT_TRUE(SetAcl(csv, {{AclTag::NamedUser, 4, 54321}}, 0640));
    emit::CCsvStaging staging;
    std::filesystem::path staged;
    std::wstring message;
    // Stage returns the path to write to. The content is put there, and the CSV itself changes
    // with CommitAll.
    ASSERT_TRUE(staging.Stage(csv, fresh, staged, message)) << platform::text::ToUtf8(message);
    // Opened for appending, because a continued file's staged copy already holds the earlier line.
    // Truncating it here would lose that line and fail the check on the content.
    std::ofstream(staged, std::ios::app) << "later\r\n";
    ASSERT_TRUE(staging.CommitAll(message)) << platform::text::ToUtf8(message);
    EXPECT_EQ(fresh ? "later\r\n" : "earlier\r\nlater\r\n", ReadWholeFile(csv));
    struct stat st {};
    ASSERT_EQ(0, ::stat(csv.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_EQ(4, NamedUserAccess(csv, 54321));
  }
  const std::filesystem::path shared = folder / "shared";
  std::filesystem::create_directories(shared);
  // A default ACL on a folder is inherited by files created in it. The new CSV must end up with
  // that entry although it is first written as a staged file.
  ASSERT_TRUE(SetDefaultAcl(shared, {{AclTag::NamedUser, 6, 54321}}, 0770));
  emit::CCsvStaging staging;
  std::filesystem::path staged;
  std::wstring message;
  ASSERT_TRUE(staging.Stage(shared / "new.csv", true, staged, message));
  // Nothing was written to the staged file, so this commits an empty CSV. The access entry is all
  // that is checked.
  ASSERT_TRUE(staging.CommitAll(message));
  EXPECT_EQ(6, NamedUserAccess(shared / "new.csv", 54321));
}

}  // namespace
}  // namespace dw::test
