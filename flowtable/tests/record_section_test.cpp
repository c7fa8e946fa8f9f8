// The record section of the CSV-plus layout: which groups and flow-to records a run writes in
// span unit and route unit, the span record's own columns, the area totals carried downstream,
// and the runs that stop: their message, and the engineer's previous table left as it was.
#include <gtest/gtest.h>


#include "flowtable/tests/table_fixture.h"

namespace dw::test {
namespace {

class RecordSectionTest : public StormTableTest {
 protected:
  void SetUp() override {
    StormTableTest::SetUp();
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"outareaname", L"River");
    IdList sheets;
    store.GetSheetfigIdList(web, sheets);
    digits = store.GetSheetfigObjectOriginal(sheets.front());
    digits->WriteSubAttribute(L"sfareafig", L"2");
  }
  // An area inflow at the span number of the route with one area set per (ratio set, area).
  void AreaInflow(int32_t route, const wchar_t* spanNumber, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> sets) {
    CAreaInq* inflow = store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", spanNumber)});
    const int32_t id = IdOf(inflow);
    IdList opened;
    store.GetInareasetIdList(id, opened);
    bool first = true;
    for (const auto& [number, area] : sets) {
      CPipeObject* set = first ? store.GetInareasetObjectOriginal(opened.front()) : store.CreateInareaset(id, KeyValueArray{});
      set->WriteSubAttribute(L"iasratiosetnum", number);
      set->WriteSubAttribute(L"iasarea", area);
      first = false;
    }
  }
  void OldTable() { WriteWholeFile(folder / "table.csv", "old table\r\n"); }
  std::string Table() const { return ReadWholeFile(folder / "table.csv"); }
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& m : ui.shownMessages) texts.push_back(m.text);
    return texts;
  }

  CSheetfig* digits = nullptr;
};

TEST_F(RecordSectionTest, SpanUnitWritesAFlowToRecordAfterTheLastSpanUnlessTheRouteFlowsIntoTheNextListed) {
  sheet->WriteSubAttribute(L"sheetouttype", L"1");
  sheet->WriteSubAttribute(L"sheettorec", L"1");
  // The branch flows into the main route written right after it: no flow-to record for it.
  ASSERT_TRUE(Run({branchRoute, mainRoute}));
  std::vector<TableRecord> records = Records();
  EXPECT_EQ(Codes(records), (std::vector<int>{3, 4, 4, 4, 4, 4, 5}));
  EXPECT_EQ(records.back().Value(104), L"River");
  // Listed the other way round the branch flows into a route already written: its flow-to
  // record names that route, wrapped as a main line when main and branch lines are told apart.
  sheet->WriteSubAttribute(L"sheetrtype", L"1");
  ASSERT_TRUE(Run({mainRoute, branchRoute}));
  records = Records();
  EXPECT_EQ(Codes(records), (std::vector<int>{3, 4, 4, 4, 5, 4, 4, 5}));
  EXPECT_EQ(records[4].Value(104), L"River");
  EXPECT_EQ(records[7].Value(104), L"(1)");
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(RecordSectionTest, SpanRecordHeadNumbersTheFirstSpanOnlyAndNamesInflowingRoutes) {
  sheet->WriteSubAttribute(L"sheetouttype", L"1");
  sheet->WriteSubAttribute(L"sheetrtype", L"1");
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"subnum", L"S1");
  store.GetRouteObjectOriginal(branchRoute)->WriteSubAttribute(L"rttype", L"1");
  Stored(main[2])->WriteSubAttribute(L"spattrib", L"1");
  ASSERT_TRUE(Run({mainRoute}));
  const std::vector<TableRecord> records = Records();
  ASSERT_EQ(Codes(records), (std::vector<int>{3, 4, 4, 4}));
  const TableRecord& first = records[1];
  const TableRecord& second = records[2];
  const TableRecord& last = records[3];
  EXPECT_EQ(first.Value(925), L"P300");
  EXPECT_EQ(first.Value(873), L"W");
  EXPECT_EQ(first.Value(924), L"2");
  EXPECT_EQ(first.Value(1), L"(1)");  // a main line, wrapped
  EXPECT_EQ(first.Value(20), L"S1");
  EXPECT_EQ(second.Value(1), L"-");
  EXPECT_EQ(second.Value(20), L"-");
  EXPECT_FALSE(second.Has(3));  // only the last span names where the route goes
  EXPECT_TRUE(last.Has(3));
  EXPECT_EQ(last.Value(1790), L"100");
  EXPECT_EQ(last.Value(144), L"Subsidized");
  EXPECT_EQ(first.Value(144), L"Non-subsidized");
  EXPECT_EQ(first.Value(101), L"New construction");
  // The branch flows into the main route: named on every span record of the main route, as a
  // branch line (not wrapped), with its last span's attribute digits.
  for (const TableRecord* r : {&first, &second, &last}) {
    EXPECT_EQ(r->Value(4), L"2");
    EXPECT_EQ(r->Value(1791), L"001");
    EXPECT_FALSE(r->Has(5));
  }
  EXPECT_EQ(first.Value(45), L"30");   // span length, no sheet digits
  EXPECT_EQ(first.Value(909), L"120"); // route length
  EXPECT_FALSE(first.Has(105));
  EXPECT_EQ(first.Value(720), L"0.00");
  EXPECT_EQ(first.Value(783), L"0.00");
  EXPECT_EQ(first.Value(2034), L"0.00");
}

TEST_F(RecordSectionTest, RouteUnitWritesOneGroupPerRouteWithTheLastSpansTotals) {
  const int32_t longRoute = Route(L"3");
  const std::vector<int32_t> spans = Spans(
      longRoute, {10.0, 10.0, 10.0, 10.0, 12.5}, {CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", L"P300")});
  for (int32_t span : spans) Calculated(span, L"0.1");
  AreaInflow(longRoute, L"5", {{L"1", L"0.7"}});
  sheet->WriteSubAttribute(L"sheettorec", L"1");
  ASSERT_TRUE(Run({longRoute, mainRoute}));
  const std::vector<TableRecord> records = Records();
  ASSERT_EQ(Codes(records), (std::vector<int>{3, 4, 5, 4, 5}));
  const TableRecord& group = records[1];
  EXPECT_EQ(group.Value(1), L"3");
  EXPECT_EQ(group.Value(45), L"53");   // the route's length (52.5 half up, no digits)
  EXPECT_EQ(group.Value(105), L"4");   // five spans
  EXPECT_EQ(group.Value(720), L"0.70");  // the inflow at the last span
  EXPECT_EQ(group.Value(783), L"0.70");
  EXPECT_TRUE(group.Has(3));
  EXPECT_EQ(records[3].Value(105), L"2");
}

TEST_F(RecordSectionTest, AreaTotalsAddUpstreamRoutesAndKeepOnlyRatioSetsOneToTwenty) {
  // A second branch joins the main route where the first does.
  const int32_t second = Route(L"4");
  const std::vector<int32_t> spans = Spans(second, {15.0}, {CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"spsecrecname", L"P300")});
  Stored(spans.back())->SetLowerNodeId(Stored(main[1])->GetUpperNodeId());
  store.GetRouteObjectOriginal(second)->SetConnectId(static_cast<uint32_t>(mainRoute));
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"20"), CKeyValue(L"rtrainratio", L"0.9")});
  AreaInflow(branchRoute, L"1", {{L"1", L"0.2"}});
  AreaInflow(second, L"1", {{L"20", L"0.3"}, {L"0", L"5"}, {L"21", L"7"}});
  AreaInflow(mainRoute, L"3", {{L"1", L"0.04"}});

  CTestQtable writer(&store, Target(), {mainRoute}, false);
  writer.SetDisposalType(2);
  writer.m_sheetFig = digits;
  ASSERT_TRUE(writer.get_areaTall(static_cast<uint32_t>(web)));
  CQtableOut::tagAREAT top;
  CQtableOut::tagAREAT joined;
  CQtableOut::tagAREAT outlet;
  ASSERT_TRUE(writer.get_areaTdat(static_cast<uint32_t>(main[0]), top));
  ASSERT_TRUE(writer.get_areaTdat(static_cast<uint32_t>(main[1]), joined));
  ASSERT_TRUE(writer.get_areaTdat(static_cast<uint32_t>(main[2]), outlet));
  EXPECT_DOUBLE_EQ(top.inTotal, 0.0);
  EXPECT_NEAR(joined.inArea[0], 0.2, 1e-12);
  EXPECT_NEAR(joined.inArea[19], 0.3, 1e-12);  // set 20 in slot 19
  EXPECT_NEAR(joined.inTotal, 0.5, 1e-12);     // sets 0 and 21 count nowhere
  EXPECT_NEAR(outlet.inArea[0], 0.24, 1e-12);
  EXPECT_NEAR(outlet.inTotal, 0.54, 1e-12);
  EXPECT_GT(joined.inRainConv[19], 0.0);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(outlet.inSewageConv[k], 0.0) << "a storm web has no sewage areas";
  EXPECT_FALSE(writer.get_areaTdat(999999, top));
  EXPECT_EQ(writer.m_areaTArray.size(), 6u);  // one entry per span of the web
}

// Runs that stop part way: one message each, and the previous table as it was, with no
// temporary file left beside it.
struct StoppedRun {
  const char* what;
  void (*spoil)(RecordSectionTest&);
  bool branchFirst;  // the branch route is written (whole) before the one that stops
  const wchar_t* message;
};

class StoppedRunTest : public RecordSectionTest, public ::testing::WithParamInterface<StoppedRun> {
 public:
  // The second span, reached after the first span's records are written (one row per span).
  void SpoilMainSpan(const wchar_t* key, const wchar_t* value) {
    sheet->WriteSubAttribute(L"sheetouttype", L"1");
    Stored(main[1])->WriteSubAttribute(key, value);
  }
  void NeverCalculated() { store.DeleteSpanAreatset(main[2]); }
  // The second span's sub section is a pipe whose section record the store does not hold.
  void SubSectionWithoutRecord() {
    CircularPipe(L"P200", 0.2)->WriteSubAttribute(L"pesectionkey", L"missing");
    SpoilMainSpan(L"spsecrecnamesub", L"P200");
  }
};

TEST_P(StoppedRunTest, ShowsOneMessageAndLeavesThePreviousTable) {
  const StoppedRun& c = GetParam();
  OldTable();
  c.spoil(*this);
  EXPECT_FALSE(Run(c.branchFirst ? IdList{branchRoute, mainRoute} : IdList{mainRoute}));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{c.message});
  EXPECT_EQ(Table(), "old table\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedRunTest,
    ::testing::Values(
        StoppedRun{"NoSectionCode", [](RecordSectionTest& t) { static_cast<StoppedRunTest&>(t).SpoilMainSpan(L"spsecrecname", L""); },
                   false, L"Section code is not specified."},
        StoppedRun{"ZeroLength", [](RecordSectionTest& t) { static_cast<StoppedRunTest&>(t).SpoilMainSpan(L"splength", L"0"); },
                   false, L"Span length is invalid."},
        StoppedRun{"NeverCalculatedAfterAnEarlierRoute",
                   [](RecordSectionTest& t) { static_cast<StoppedRunTest&>(t).NeverCalculated(); }, true,
                   L"The data cannot be output because the network has never been calculated."},
        StoppedRun{"SubSectionWithoutRecord",
                   [](RecordSectionTest& t) { static_cast<StoppedRunTest&>(t).SubSectionWithoutRecord(); }, false,
                   L"Failed to output the records of the flow table."}),
    [](const ::testing::TestParamInfo<StoppedRun>& info) { return std::string(info.param.what); });

TEST_F(RecordSectionTest, BadSettingsAndUnwritableTargetsWriteNothing) {
  // Settings of another kind than project or sheet arrangement: false, no file, no message.
  {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, Target(), {mainRoute}, false);
    EXPECT_FALSE(writer.output_csvplus(0, false, store.GetWebObjectOriginal(web)));
    EXPECT_FALSE(writer.output_csvplus(0, false, store.GetRouteObjectOriginal(mainRoute)));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "table.csv"));
  EXPECT_TRUE(ui.shownMessages.empty());
  // The project record serves as the settings too.
  {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, Target(), {mainRoute}, false);
    EXPECT_TRUE(writer.output_csvplus(0, false, nullptr));
  }
  EXPECT_EQ(Codes(Records()), (std::vector<int>{3, 4}));

  // A folder that does not exist, and a write-protected table: message 101 naming the path, the
  // reason after it.
  const std::wstring missing = TextFromPath(folder / "missing" / "t.csv");
  {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, missing, {mainRoute}, false);
    EXPECT_FALSE(writer.output_csvplus(0, false, sheet));
  }
  OldTable();
  std::filesystem::permissions(folder / "table.csv", std::filesystem::perms::owner_read);
  EXPECT_FALSE(Run({mainRoute}));
  std::filesystem::permissions(folder / "table.csv", std::filesystem::perms::owner_all);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{
                         L"[" + missing + L"]Can not open the file. (No such file or directory)",
                         L"[" + Target() + L"]Can not open the file. (the file is write-protected and was left as it is.)"}));
  EXPECT_EQ(Table(), "old table\r\n");
}

TEST_F(RecordSectionTest, AnEmptyPathWritesAPrivateTemporaryTable) {
  CUserInterfaceScope scope(ui);
  CTestQtable writer(&store, L"", {mainRoute}, false);
  const std::filesystem::path made = PathFromText(writer.GetQTableFile());
  EXPECT_EQ(made.filename().string().rfind("tbl", 0), 0u);
  EXPECT_EQ(made.filename().string().size(), 9u);
  ASSERT_TRUE(writer.output_csvplus(0, false, sheet));
  EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Codes(ReadRecords(made)), (std::vector<int>{3, 4}));
  std::filesystem::remove(made);
}

}  // namespace
}  // namespace dw::test
