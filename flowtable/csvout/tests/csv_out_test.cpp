// The network CSV: its frame, the field counts of its records whatever they hold, the route
// traversal, the position rule of points along a span, the catalogue groups, and bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "flowtable/csvout/csv_out.h"
#include "flowtable/csvout/tests/csv_fixture.h"

namespace dw::test {
namespace {

// Fields of each record code (with the code), as the format defines them.
const std::map<std::wstring, size_t> kNetworkFields = {
    {L"50", 2}, {L"1", 4},   {L"2", 10},  {L"3", 7},   {L"4", 44},  {L"5", 6},   {L"6", 8},   {L"7", 16},
    {L"8", 12}, {L"9", 5},   {L"10", 7},  {L"11", 5},  {L"12", 2},  {L"13", 8},  {L"14", 6},  {L"15", 5},
    {L"16", 5}, {L"17", 7},  {L"18", 5},  {L"19", 4},  {L"20", 4},  {L"21", 5},  {L"22", 5},  {L"23", 5},
    {L"24", 37}, {L"25", 6}, {L"26", 7},  {L"27", 6},  {L"28", 9},  {L"29", 5}};

class NetworkCsvTest : public CsvStoreTest {
 protected:
  // Writes the routes (all steps through Output) and returns the file's lines.
  std::vector<CsvRow> Write(const dw::IdList& routes, const wchar_t* header = L"H") {
    CCsvOut writer(&store, OutFile("net.csv"), header);
    writer.SetOutList(routes);
    EXPECT_EQ(writer.Output(), 1) << testing::PrintToString(Shown());
    return ReadCsvRows(out / "net.csv");
  }
  static std::vector<std::wstring> Codes(const std::vector<CsvRow>& rows) {
    std::vector<std::wstring> codes;
    for (const CsvRow& r : rows) codes.push_back(r.Code());
    return codes;
  }
};

TEST_F(NetworkCsvTest, FrameWritesHeaderAndProjectOncePerWriter) {
  {
    CCsvOut writer(&store, OutFile("a.csv"), L"Work 1");
    EXPECT_EQ(writer.Output(), 1);
    EXPECT_EQ(ReadWholeFile(out / "a.csv"), "50,Work 1\r\n1,P,C,Co\r\n");
    // A second run of the same writer makes the file again without the two lines.
    EXPECT_EQ(writer.Output(), 1);
    EXPECT_EQ(ReadWholeFile(out / "a.csv"), "");
  }
  store.GetProjectObjectOriginal()->DeleteSubAttribute(L"cityname");
  CCsvOut writer(&store, OutFile("b.csv"), L"");
  EXPECT_EQ(writer.Output(), 1);
  EXPECT_EQ(ReadWholeFile(out / "b.csv"), "50,\r\n1,P,,Co\r\n");
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(NetworkCsvTest, RecordsHaveTheirFieldCountsWhateverTheyHold) {
  store.GetWebObjectOriginal(web)->SetDisposalType(3);
  const int32_t main = Route(L"1");
  const std::vector<int32_t> spans = Spans(main, {30.0, 40.0});
  store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spve", L"1.25");
  const CSpan* last = store.GetSpanObjectOriginal(spans[1]);
  const int32_t top = static_cast<int32_t>(store.GetSpanObjectOriginal(spans[0])->GetUpperNodeId());
  store.CreateNodeunit(top, KeyValueArray{CKeyValue(L"nuname", L"a")});
  store.CreateNodeunit(static_cast<int32_t>(last->GetLowerNodeId()), KeyValueArray{CKeyValue(L"nuname", L"z")});
  // A comma-free route whose records lack most attributes.
  const std::vector<CsvRow> rows = Write({main});
  EXPECT_EQ(Codes(rows), (std::vector<std::wstring>{L"50", L"1", L"2", L"3", L"4", L"5", L"21", L"4", L"5", L"6", L"29"}));
  for (const CsvRow& row : rows) EXPECT_EQ(row.fields.size(), kNetworkFields.at(row.Code())) << row.text;
  EXPECT_EQ(rows[2].text.substr(0, 4), L"2,3,");
  // The span without results leaves fields 25 to 44 empty; the other carries its velocity.
  for (size_t i = 24; i < 44; ++i) EXPECT_EQ(rows[4].fields[i], L"") << i;
  EXPECT_EQ(rows[7].fields[24], L"1.25");
  EXPECT_EQ(rows[4].fields[3], L"30.0");  // stored texts unchanged
  EXPECT_EQ(rows[6].fields[2], L"a");
  EXPECT_EQ(rows[10].fields[2], L"z");
}

TEST_F(NetworkCsvTest, TwoRoutesShareOneWebLineAndEndWithTheLastSpansNode) {
  const int32_t main = Route(L"1");
  const std::vector<int32_t> mainSpans = Spans(main, {30.0, 40.0});
  const int32_t branch = Route(L"2", main);
  // The branch's one span ends where the main route's second span starts.
  const int32_t joint = static_cast<int32_t>(store.GetSpanObjectOriginal(mainSpans[1])->GetUpperNodeId());
  store.CreateSpanNoarea(Node(L"9"), joint, branch, KeyValueArray{CKeyValue(L"splength", L"25"), CKeyValue(L"spno", L"1")});
  const int32_t lonely = Route(L"3");  // no spans: its route line only
  const std::vector<CsvRow> rows = Write({branch, main, lonely});
  EXPECT_EQ(Codes(rows), (std::vector<std::wstring>{L"50", L"1", L"2", L"3", L"4", L"5", L"3", L"4", L"5", L"4",
                                                     L"5", L"3", L"6"}));
  // The last-node line belongs to the main route's last span (the route after it has none).
  EXPECT_EQ(rows.back().fields[2], L"3");
}

TEST_F(NetworkCsvTest, PointsGoToTheSpanTheyLieOn) {
  const int32_t main = Route(L"1");
  Spans(main, {30.0, 20.0});
  const int32_t pipe = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"ittype", L"4")}));
  store.CreateIntPos(main, pipe, KeyValueArray{CKeyValue(L"ipspannum", L"2"), CKeyValue(L"ipindist", L"5.0")});
  store.CreateIntPos(pipe, main, KeyValueArray{CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"37.5")});
  const int32_t gone = IdOf(store.CreateInters(KeyValueArray{}));
  store.CreateIntPos(main, gone, KeyValueArray{CKeyValue(L"ipspannum", L"1")});
  ASSERT_TRUE(store.DeleteIntersObject(gone));
  const int32_t unit = IdOf(store.CreateLaunit(KeyValueArray{CKeyValue(L"lunum", L"1")}));
  for (const wchar_t* household : {L"x", L"y", L"z"})
    store.CreateAttuser(unit, KeyValueArray{CKeyValue(L"auname", household)});
  const auto lateral = [&](const wchar_t* distance, const std::wstring& unitId, const wchar_t* text) {
    store.CreateLateral(main, KeyValueArray{CKeyValue(L"laspannum", L"0"), CKeyValue(L"laindist", distance),
                                            CKeyValue(L"launitid", unitId), CKeyValue(L"laouttext", text)});
  };
  lateral(L"30.0", std::to_wstring(unit), L"on the node");
  lateral(L"0", L"0", L"at the start");
  lateral(L"45", L"999", L"no unit");
  lateral(L"50.5", L"0", L"beyond the route");
  store.CreateGlChange(main, KeyValueArray{CKeyValue(L"glspannum", L"1"), CKeyValue(L"glindist", L"abc")});

  const std::vector<CsvRow> rows = Write({main});
  EXPECT_EQ(Codes(rows), (std::vector<std::wstring>{L"50", L"1", L"2", L"3", L"4", L"5", L"8", L"9", L"12", L"12",
                                                     L"12", L"8", L"13", L"4", L"5", L"7", L"7", L"8", L"6"}));
  // Span 1, in store order: the connection on the node at its end with its unit and three
  // households, the one at the route's start (kept on the first span), the change point whose
  // distance is no number.
  EXPECT_EQ(rows[6].fields[1], L"30.000000");
  EXPECT_EQ(rows[6].fields[7], L"on the node");
  EXPECT_EQ(rows[7].fields[4], L"1");
  EXPECT_EQ(rows[10].fields[1], L"z");
  EXPECT_EQ(rows[11].fields[1], L"0.000000");
  EXPECT_EQ(rows[11].fields[7], L"at the start");
  EXPECT_EQ(rows[12].fields[1], L"0.000000");
  // Span 2: both crossings, by span number and by route distance, then the connection without
  // a unit (its "8" line, no "9").
  EXPECT_EQ(rows[15].fields[7], L"5.000000");
  EXPECT_EQ(rows[15].fields[1], L"4");
  EXPECT_EQ(rows[16].fields[7], L"7.500000");
  EXPECT_EQ(rows[17].fields[1], L"15.000000");
  EXPECT_EQ(rows[17].fields[7], L"no unit");
  for (const CsvRow& row : rows) EXPECT_EQ(row.fields.size(), kNetworkFields.at(row.Code())) << row.text;
}

TEST_F(NetworkCsvTest, LoadsOfASpanComeInTheirOrder) {
  const int32_t main = Route(L"1");
  const std::vector<int32_t> spans = Spans(main, {10.0, 10.0, 10.0});
  store.CreateFixInq(main, KeyValueArray{CKeyValue(L"fxspannum", L"3"), CKeyValue(L"order", L"2"),
                                         CKeyValue(L"fxinq", L"second")});
  store.CreateFixInq(main, KeyValueArray{CKeyValue(L"fxspannum", L"3"), CKeyValue(L"order", L"1"),
                                         CKeyValue(L"fxinq", L"first")});
  store.CreateOutq(main, KeyValueArray{CKeyValue(L"oqspannum", L"0")});  // on no span
  const int32_t inflow = IdOf(store.CreateAreaInq(main, KeyValueArray{CKeyValue(L"arspannum", L"2")}));
  dw::IdList companions;
  store.GetInareasetIdList(inflow, companions);
  store.CreateInareaset(inflow, KeyValueArray{CKeyValue(L"iasarea", L"0.5")});
  store.CreateSecvalve(KeyValueArray{CKeyValue(L"svspid", std::to_wstring(spans[0])), CKeyValue(L"svname", L"V")});
  store.CreateOhaul(KeyValueArray{CKeyValue(L"ohspid", std::to_wstring(spans[0]))});
  store.CreateAreaSet(spans[1], KeyValueArray{CKeyValue(L"asarea", L"1.5")});
  store.CreateAreatset(spans[1], KeyValueArray{});

  const std::vector<CsvRow> rows = Write({main});
  const std::vector<CsvRow> fixed = RowsOf(rows, L"16");
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed[0].fields[1], L"first");
  EXPECT_EQ(fixed[1].fields[1], L"second");
  EXPECT_TRUE(RowsOf(rows, L"18").empty());
  EXPECT_EQ(RowsOf(rows, L"14").size(), 1u);
  EXPECT_EQ(RowsOf(rows, L"15").size(), companions.size() + 1);
  EXPECT_EQ(RowsOf(rows, L"19").size(), 1u);
  EXPECT_EQ(RowsOf(rows, L"20").size(), 1u);
  EXPECT_EQ(RowsOf(rows, L"22").back().fields[1], L"1.5");
  EXPECT_EQ(RowsOf(rows, L"23").size(), 1u);
  for (const CsvRow& row : rows) EXPECT_EQ(row.fields.size(), kNetworkFields.at(row.Code())) << row.text;
}

TEST_F(NetworkCsvTest, CatalogueGroupsAreWrittenOncePerWriter) {
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"H"), CKeyValue(L"sename", L"Hume")});
  store.CreateSection(1, KeyValueArray{CKeyValue(L"sekeyword", L"B"), CKeyValue(L"sename", L"Box, cast")});
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"H"), CKeyValue(L"sename", L"second H")});
  store.CreateCbox(KeyValueArray{CKeyValue(L"cbname", L"B1"), CKeyValue(L"cbsectionkey", L"B"),
                                 CKeyValue(L"cbwidth", L"1.500000")});
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"D250"), CKeyValue(L"pesectionkey", L"H"),
                                 CKeyValue(L"pedia2", L"250")});
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"X"), CKeyValue(L"pesectionkey", L"none")});
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"1")});
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1")});

  CCsvOut writer(&store, OutFile("cat.csv"), L"H");
  ASSERT_EQ(writer.OnPreFileOutput(), 1);
  EXPECT_EQ(writer.OnOneDBOutput(), 1);
  EXPECT_EQ(writer.OnOneDBOutput(), 1);  // nothing again
  EXPECT_EQ(writer.OnPostFileOutput(), 1);
  const std::vector<CsvRow> rows = ReadCsvRows(out / "cat.csv");
  const std::vector<CsvRow> rowsOf24 = RowsOf(rows, L"24");
  ASSERT_EQ(rowsOf24.size(), 2u);
  // The pipe row before the box row; its class is the first "H"; absent columns "0.0", the
  // missing inner diameter empty.
  EXPECT_EQ(rowsOf24[0].text, L"24,0,Hume,,H,D250,,250,0.0,0.0,0.0,0.0,0.0,0.0,0.0,,0.0,,,0.0,0.0,,,,,,,,,,,,,,,,");
  // A class name with a comma is written as it is.
  EXPECT_EQ(rowsOf24[1].fields.size(), 38u);
  EXPECT_EQ(rowsOf24[1].fields[7], L"0.0");
  EXPECT_EQ(rowsOf24[1].fields[8], L"1.500000");
  EXPECT_EQ(RowsOf(rows, L"25").size(), 1u);
  EXPECT_EQ(RowsOf(rows, L"28").front().fields.size(), 9u);
  EXPECT_TRUE(RowsOf(rows, L"26").empty());
}

TEST_F(NetworkCsvTest, BadInputWritesNothingAndKeepsThePreviousFile) {
  const int32_t main = Route(L"1");
  Spans(main, {10.0});
  // A folder that does not exist.
  const std::wstring missing = OutFile("no/such/folder/net.csv");
  CCsvOut nowhere(&store, missing, L"H");
  nowhere.SetOutList({main});
  EXPECT_EQ(nowhere.Output(), 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], L"[" + missing + L"]Can not open the file.");

  // A route that does not exist fails the run; the previous file stays as it was.
  WriteWholeFile(out / "net.csv", "previous");
  CCsvOut writer(&store, OutFile("net.csv"), L"H");
  writer.SetOutList({main, 99999});
  EXPECT_EQ(writer.Output(), 0);
  EXPECT_EQ(ReadWholeFile(out / "net.csv"), "previous");

  // A last-node line whose span is missing leaves nothing of itself in the file.
  CCsvOut steps(&store, OutFile("steps.csv"), L"H");
  ASSERT_EQ(steps.OnPreFileOutput(), 1);
  EXPECT_EQ(steps.OnLastNodeRecordOutput(Node(), 99999), 0);
  EXPECT_EQ(steps.OnPostFileOutput(), 1);
  EXPECT_EQ(ReadWholeFile(out / "steps.csv"), "50,H\r\n1,P,C,Co\r\n");
  std::filesystem::remove(out / "steps.csv");

  // A store without a project: 0, no file.
  CTestStore empty;
  CCsvOut noProject(&empty, OutFile("empty.csv"), L"H");
  EXPECT_EQ(noProject.Output(), 0);
  EXPECT_FALSE(std::filesystem::exists(out / "empty.csv"));
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 1);
}

TEST_F(NetworkCsvTest, WithoutAFileNameATemporaryFileIsWritten) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"下水道 \u00e9");
  CCsvOut writer(&store, L"", L"工区");
  const std::filesystem::path file = PathFromText(writer.GetFileName());
  EXPECT_EQ(file.filename().string().rfind("tbl", 0), 0u);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(writer.Output(), 1);
  // Code page 932 holds the Japanese text; a character it lacks becomes "?".
  EXPECT_EQ(ReadWholeFile(file), platform::text::ToCp932(L"50,工区\r\n1,下水道 ?,C,Co\r\n"));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace dw::test
