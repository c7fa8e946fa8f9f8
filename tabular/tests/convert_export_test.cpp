// Exporting a web as a conversion file: the field writers, the span and outlet records, the
// export run that keeps the previous output aside and puts it back on failure.
#include <cstdlib>

#include "tabular/tests/convert_fixture.h"

namespace dw::test {
namespace {

class ConvertExportTest : public ConvertTest {
 protected:
  void SetUp() override {
    ConvertTest::SetUp();
    Pipe(L"P200", L"0.2", L"0.02");
  }
  // Exports the web through the front end with the set's keys; returns the result.
  int32_t Export(const std::wstring& setKeys, const char* name = "out.pcv", int32_t order = 0) {
    const std::wstring ini = Ini(L"[ConvertControl]\nRegistSet=1\n[C1]\nName=Test\nExt=pcv\n" + setKeys);
    CConvertCsv convert;
    convert.InitSet(&store, ini, order, 1, 1);
    chooser.answers.push_back(PathOf(name));
    return convert.WriteCsvFile(L"route.csv", web);
  }
  std::vector<std::string> ExportedLines(const std::wstring& setKeys) {
    EXPECT_EQ(1, Export(setKeys));
    return Lines(Bytes("out.pcv"));
  }
};

TEST_F(ConvertExportTest, FixedLengthAndCsvSpanAndOutletRecords) {
  NamedRoute(L"1-1", {L"A1", L"A2"}, 25.5);
  const auto fixed = ExportedLines(L"Format=0\nFields=500,1,8,9,45\nCols=2,10,8,8,8.2\n");
  ASSERT_EQ(2u, fixed.size());
  EXPECT_EQ(" 01-1       A1      A2         25.50", fixed[0]);
  EXPECT_EQ(36u, fixed[0].size());
  // The outlet record: type 1, the route's connection number (none), the lower manhole, End.
  EXPECT_EQ(" 1          A2                  0.00", fixed[1]);
  EXPECT_TRUE(Shown(tabular::IDS_CV_EXPORT_DONE));

  const auto csv = ExportedLines(L"Format=1\nQString=1\nFields=500,1,8,9,45\nCols=2,10,8,8,8.2\nEnd=OUT\n");
  EXPECT_EQ("0,\"'1-1\",\"'A1\",\"'A2\",25.50", csv[0]);
  EXPECT_EQ("1,\"'\",\"'A2\",\"'OUT\",0.00", csv[1]);
  // Width 0 leaves the field out, separator and all; Format 2 has no separators or quotes.
  EXPECT_EQ("0,\"1-1\",25.50", ExportedLines(L"Format=1\nFields=500,1,8,45\nCols=2,10,0,8.2\n")[0]);
  EXPECT_EQ("01-1A125.50", ExportedLines(L"Format=2\nFields=500,1,8,45\nCols=2,10,8,8.2\n")[0]);
}

TEST_F(ConvertExportTest, RouteNumbersOfDeName) {
  struct Case {
    const wchar_t* number;
    const char* written;
  };
  for (const Case& c : {Case{L"12+3", "\"12\""}, Case{L"+12", "\"+12\""}, Case{L"7", "\"7\""}}) {
    SCOPED_TRACE(c.written);
    store.Initialize();
    SpanStoreTest::SetUp();
    Pipe(L"P200", L"0.2", L"0.02");
    NamedRoute(c.number, {L"A1", L"A2"}, 10.0);
    EXPECT_EQ(c.written, ExportedLines(L"Format=1\nDeName=1\nFields=1\nCols=10\n")[0]);
  }
}

TEST_F(ConvertExportTest, AreaSetsOnTheRoutesFirstSpanOnly) {
  const std::vector<int32_t> spans = NamedRoute(L"1", {L"A1", L"A2", L"A3"}, 10.0);
  for (const auto& [area, set] : {std::pair{L"0", L"1"}, std::pair{L"1.5", L"2"}, std::pair{L"2.0", L"3"}})
    store.CreateAreaSet(spans[0], KeyValueArray{CKeyValue(L"asarea", area), CKeyValue(L"asratiosetnum", set)});
  store.CreateAreaSet(spans[1], KeyValueArray{CKeyValue(L"asarea", L"4"), CKeyValue(L"asratiosetnum", L"2")});
  const auto lines = ExportedLines(L"Format=1\nFields=830,831,830,831,10\nCols=4,4.1,4,4.1,6.2\n");
  EXPECT_EQ("1,1.5,2,2.0,3.50", lines[0]);
  EXPECT_EQ("0,0.0,0,0.0,0.00", lines[1]);
}

TEST_F(ConvertExportTest, JapaneseTextCountsCodePage932Bytes) {
  NamedRoute(L"1", {L"表能図", L"表能図表能"}, 10.0);
  const auto lines = ExportedLines(L"Format=0\nFields=8,9,9\nCols=8,8,7\n");
  // 表能図 takes 6 bytes and 2 blanks; 表能図表能 (10 bytes) keeps 8 in width 8 and 6 in width 7,
  // never half a character.
  EXPECT_EQ(platform::text::ToCp932(L"表能図") + "  " + platform::text::ToCp932(L"表能図表") +
                platform::text::ToCp932(L"表能図") + " ",
            lines[0]);
  EXPECT_EQ(23u, lines[0].size());
}

TEST_F(ConvertExportTest, PreviousOutputKeptDuringTheRunAndPutBackOnFailure) {
  NamedRoute(L"1", {L"A1", L"A2"}, 10.0);
  // The earlier output numbered the route 9: the renumbering set reads it back from a.$C$
  // during the run and writes the renumbering record (type 8, new number, old number).
  WriteBytes("a.pcv", "0,\"9\",\"\"\r\n1,\"\",\"\"\r\n");
  const std::wstring keys = L"Format=1\nFields=500,1,3\nCols=2,4,4\nRenoData=2\nRenoFields=500,1,560\nRenoCols=2,4,4\n";
  ASSERT_EQ(1, Export(keys, "a.pcv"));
  EXPECT_FALSE(std::filesystem::exists(folder / "a.$C$"));
  EXPECT_EQ("8,\"1\",\"9\"\r\n0,\"1\",\"\"\r\n1,\"\",\"\"\r\n", Bytes("a.pcv"));

  // A span without a catalogue section fails the export: the earlier output comes back.
  WriteBytes("a.pcv", "old output\r\n");
  dw::RecordPtrList<CSpan> spans;
  store.GetSpanFromWeb(web, spans);
  spans.front()->WriteSubAttribute(L"spsecrecname", L"NONE");
  EXPECT_EQ(0, Export(keys, "a.pcv"));
  EXPECT_EQ("old output\r\n", Bytes("a.pcv"));
  EXPECT_FALSE(std::filesystem::exists(folder / "a.$C$"));
  EXPECT_EQ(Text(tabular::IDS_CV_NO_SECTION), pane.shownTexts.front());
  EXPECT_TRUE(Shown(tabular::IDS_CV_EXPORT_FAILED));
}

TEST_F(ConvertExportTest, FrontEndRefusalsAndProposals) {
  NamedRoute(L"1", {L"A1", L"A2"}, 10.0);
  const std::wstring ini = Ini(L"[ConvertControl]\nRegistSet=3\n[C1]\nName=Test\nExt=cvt\nFields=1\nCols=4\n"
                               L"[C2]\nName=\nFields=1\nCols=4\n[C3]\nName=Cross section\n");
  {
    CConvertCsv convert;
    convert.InitSet(&store, ini, -1, 1, 1);
    platform::ini::ClearProfileCache();
    EXPECT_EQ(L"65535", platform::ini::GetPrivateProfileString(L"ConvertControl", L"Order", L"", ini));
    EXPECT_EQ(1, platform::ini::GetPrivateProfileInt(L"ConvertControl", L"ActiveSet", 0, ini));
    chooser.answers.push_back(PathOf("route.cvt"));
    EXPECT_EQ(1, convert.WriteCsvFile(L"route.pcv", web));
    EXPECT_EQ(L"route.cvt", chooser.proposed.back());
    EXPECT_EQ(L"cvt File(*.cvt)|*.cvt||", chooser.filters.back());
    EXPECT_EQ(PathOf("route.cvt"), convert.GetOutfileName());
    EXPECT_EQ(3, convert.RecordNameToC(0));  // "Cross section" in English
    EXPECT_EQ(2, convert.RecordNameToC(7));  // the empty name
    EXPECT_EQ(2, convert.WriteCsvFile(L"route.pcv", web));  // the dialog cancelled: no message
  }
  {
    // ActiveSet 0 reads section C0: 103, then 116 (export) or 115 (import).
    CConvertCsv convert;
    convert.InitSet(&store, ini, 0, 0, 1);
    ui.shownMessages.clear();
    EXPECT_EQ(0, convert.WriteCsvFile(L"x.pcv", web));
    ASSERT_EQ(2u, ui.shownMessages.size());
    EXPECT_EQ(Text(tabular::IDS_CV_SET_UNREADABLE), ui.shownMessages[0].text);
    EXPECT_EQ(Text(tabular::IDS_CV_EXPORT_FAILED), ui.shownMessages[1].text);
    ui.shownMessages.clear();
    EXPECT_EQ(0, convert.ReadCsvFile(L"", web));
    EXPECT_EQ(Text(tabular::IDS_CV_IMPORT_FAILED), ui.shownMessages.back().text);
    // A web id 0: message 101 and nothing else.
    ui.shownMessages.clear();
    EXPECT_EQ(0, convert.WriteCsvFile(L"x.pcv", 0));
    EXPECT_EQ(0, convert.ReadCsvFile(L"", 0));
    ASSERT_EQ(2u, ui.shownMessages.size());
    EXPECT_EQ(Text(tabular::IDS_CV_NO_WEB), ui.shownMessages[0].text);
  }
  {
    // An empty parameter path: message 102, and the parameter file is not touched.
    const std::string before = Bytes("convert.ini");
    CConvertCsv convert;
    ui.shownMessages.clear();
    convert.InitSet(&store, L"", 2, 2, 1);
    EXPECT_EQ(Text(tabular::IDS_CV_NO_INI), ui.shownMessages.back().text);
    EXPECT_EQ(before, Bytes("convert.ini"));
    EXPECT_EQ(2, convert.WriteCsvFile(L"x.pcv", web));  // no sets read
  }
}

// Writes a fixed-width file with Japanese texts and a parameter file after InitSet into the folder
// named by DW_TABULAR_DUMP, for tools/check_conversion_files.py to cut by bytes and decode with
// python3's cp932 codec, and to read with crudini.
TEST_F(ConvertExportTest, DumpFixedWidthFilesForTheOutsideReader) {
  const char* dump = std::getenv("DW_TABULAR_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_conversion_files.py";
  NamedRoute(L"幹線1", {L"表能図", L"マンホール二号", L"A3"}, 12.25);
  ASSERT_EQ(1, Export(L"Format=0\nFields=500,1,8,9,45\nCols=2,6,8,7,8.2\n"));
  std::filesystem::create_directories(dump);
  WriteWholeFile(std::filesystem::path(dump) / "fixed.pcv", Bytes("out.pcv"));
  // The parameter file as InitSet leaves it, for crudini.
  const std::wstring ini = Ini(L"[ConvertControl]\nRegistSet=2\nOrder=0\n[C1]\nName=Test\n");
  CConvertCsv convert;
  convert.InitSet(&store, ini, -1, 2, 1);
  WriteWholeFile(std::filesystem::path(dump) / "convert.ini", Bytes("convert.ini"));
}

}  // namespace
}  // namespace dw::test
