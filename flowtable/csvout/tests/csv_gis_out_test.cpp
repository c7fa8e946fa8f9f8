// The GIS CSV: span and house-connection lines joined with an attribute file that crudini
// writes (so the INI under test is not our own writer's), and the dates of that file.
#include <gtest/gtest.h>

#include "flowtable/csvout/csv_gis_out.h"
#include "flowtable/csvout/tests/csv_fixture.h"
#include "platform/ini/profile.h"

namespace dw::test {
namespace {

using dw::flowtable::csv::FormatGisDate;
using dw::flowtable::csv::ParseGisDate;

// Route "5" of spans 3 and 8 m long; house connections by span number and by distance.
class GisCsvTest : public CsvStoreTest {
 protected:
  void SetUp() override {
    CsvStoreTest::SetUp();
    route = Route(L"5");
    store.GetRouteObjectOriginal(route)->WriteSubAttribute(L"rttype", L"1");
    spans = Spans(route, {3.0, 8.0});
    ini = out / "attributes.ini";
    dw::platform::ini::ClearProfileCache();
  }
  // Merges the sections ("[name]" lines followed by "key = value" lines) into the attribute
  // file with one run of crudini.
  void Merge(const std::string& sections) {
    const std::filesystem::path input = out / "merge.ini";
    WriteWholeFile(input, sections);
    ASSERT_EQ(RunCrudini({"--merge", ini.string()}, input), 0) << "crudini is needed (tools/install-deps.sh)";
  }
  int32_t Lateral(const wchar_t* spanNumber, const wchar_t* distance, int32_t unit) {
    return IdOf(store.CreateLateral(route, KeyValueArray{CKeyValue(L"laspannum", spanNumber),
                                                         CKeyValue(L"laindist", distance),
                                                         CKeyValue(L"launitid", std::to_wstring(unit))}));
  }
  std::vector<std::wstring> Write() {
    CCsvGisOut writer(&store, OutFile("gis.csv"), TextFromPath(ini));
    writer.SetOutList({route});
    EXPECT_EQ(writer.Output(), 1);
    std::vector<std::wstring> lines;
    for (const CsvRow& r : ReadCsvRows(out / "gis.csv")) lines.push_back(r.text);
    return lines;
  }

  int32_t route = 0;
  std::vector<int32_t> spans;
  std::filesystem::path ini;
};

TEST_F(GisCsvTest, LinesJoinTheStoreWithTheAttributeFile) {
  Merge("[SPAN" + std::to_string(spans[1]) +
        "]\nPlantNo = P-1\nStartDate = abc\nInputDate = 2024/3/5\nMethod = open \"cut\"\n"
        "[MASU77]\nHousingNum = 3\nHousingName0 = a\nHousingName2 = c\nStartDate = 2023-12-31\n");
  EXPECT_NE(ReadWholeFile(ini).find("HousingName2"), std::string::npos);
  Lateral(L"2", L"0", 77);
  Lateral(L"0", L"5", 78);  // no span number: follows every span at least 5 long

  const std::vector<std::wstring> lines = Write();
  ASSERT_EQ(lines.size(), 4u);
  // A span without a section: its numbers and route type, the ten other values empty.
  EXPECT_EQ(lines[0], L"1001,\"5\",1002,\"1\",1003,\"\",1004,\"\",1005,\"\",1006,\"\",1007,\"1\",1008,\"\",1009,\"\","
                      L"1010,\"\",1011,\"\",1012,\"\",1013,\"\"");
  // A quote inside a value is written as it is.
  EXPECT_EQ(lines[1], L"1001,\"5\",1002,\"2\",1003,\"P-1\",1004,\"\",1005,\"\",1006,\"\",1007,\"1\",1008,\"\","
                      L"1009,\"\",1010,\"\",1011,\"Invalid DateTime\",1012,\"open \"cut\"\",1013,\"3/5/2024\"");
  EXPECT_EQ(lines[2], L"2001,\"5\",2002,\"2\",2003,\"\",2004,\"\",2005,\"\",2006,\"\",2007,\"3\",2008,\"a,,c\","
                      L"2009,\"12/31/2023\",2010,\"\"");
  EXPECT_EQ(lines[3].substr(0, 30), L"2001,\"5\",2002,\"2\",2003,\"\",2004");
}

TEST_F(GisCsvTest, DatesReadAsTheFileHoldsThemAndWriteInTheProgramsLanguage) {
  struct Case {
    const wchar_t* text;
    const wchar_t* english;
    const wchar_t* japanese;
  };
  const Case cases[] = {
      {L"", L"", L""},
      {L"  ", L"", L""},
      {L"2024/3/5", L"3/5/2024", L"2024/03/05"},
      {L"2024-03-05 10:30:00", L"3/5/2024", L"2024/03/05"},
      {L"2024.12.31", L"12/31/2024", L"2024/12/31"},
      {L"3/5/2024", L"3/5/2024", L"2024/03/05"},
      {L"2024年3月5日", L"3/5/2024", L"2024/03/05"},
      {L"2024/2/29", L"2/29/2024", L"2024/02/29"},
      {L"2023/2/29", L"Invalid DateTime", L"Invalid DateTime"},
      {L"2024/13/1", L"Invalid DateTime", L"Invalid DateTime"},
      {L"2024/3-5", L"Invalid DateTime", L"Invalid DateTime"},
      {L"abc", L"Invalid DateTime", L"Invalid DateTime"},
      {L"5", L"Invalid DateTime", L"Invalid DateTime"},
  };
  for (const Case& c : cases) {
    SetUiLanguage(Language::English);
    EXPECT_EQ(FormatGisDate(ParseGisDate(c.text)), c.english) << c.text;
    SetUiLanguage(Language::Japanese);
    EXPECT_EQ(FormatGisDate(ParseGisDate(c.text)), c.japanese) << c.text;
  }
  SetUiLanguage(Language::English);
}

TEST_F(GisCsvTest, RoutesWithoutAnUpperNodeAreSkippedAndBadFoldersRefused) {
  // The first span of a second route has no upper node: nothing of that route is written.
  const int32_t other = Route(L"6");
  store.CreateSpanNoarea(0, Node(), other, KeyValueArray{CKeyValue(L"spno", L"1")});
  CCsvGisOut writer(&store, OutFile("gis.csv"), TextFromPath(ini));
  writer.SetOutList({other, route});
  EXPECT_EQ(writer.Output(), 1);
  EXPECT_EQ(ReadCsvRows(out / "gis.csv").size(), 2u);

  const std::wstring missing = OutFile("none/gis.csv");
  CCsvGisOut nowhere(&store, missing, TextFromPath(ini));
  EXPECT_EQ(nowhere.Output(), 0);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"[" + missing + L"]Can not open the file."});
}

}  // namespace
}  // namespace dw::test
