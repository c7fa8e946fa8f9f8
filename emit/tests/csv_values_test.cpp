// The value writers of the current layout, one table of stored texts against written values,
// and the placement angle in both layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/tests/export_fixture.h"

namespace dw::test {
namespace {

// Each row describes one column by key, record, type and decimals: type 1 is an integer, type 2 a
// number, and the others text. Decimals of -1 mean no rounding. The written text includes the
// leading comma, so columns can simply be appended to the record code.
TEST_F(ExportTest, ValueTable) {
  // The key "missing" is deliberately not stored, which sets a missing attribute apart from an
  // empty one.
  const CPipeObject* record = store.CreateNode({{L"quote", L"say \"hi\""},
                                                {L"comma", L"a,b"},
                                                {L"empty", L""},
                                                {L"small", L"0.01249"},
                                                {L"asstored", L"12.50"},
                                                {L"word", L"abc"},
                                                {L"whole", L"12abc"},
                                                {L"lines", L"a\nb"}});
  // Stops the test here, because a null record is itself a valid input in the table and the rows
  // would then check the wrong case.
  ASSERT_NE(nullptr, record);
  struct Case {
    const wchar_t* key;
    const CPipeObject* object;
    int32_t type;
    int32_t decimals;
    const wchar_t* written;
  };
  // A null record leaves a number column empty, but a record without the key gives 0. The types
  // also treat bad numbers differently: "abc" is 0 as type 1 and stays abc as type 2. With 4
  // decimals 0.01249 is rounded to 0.0125, while 12.50 with -1 keeps its last zero.
  const std::vector<Case> cases = {
      {L"quote", record, 0, -1, L",\"say \"\"hi\"\"\""},  // inner quotes doubled
      {L"comma", record, 0, -1, L",\"a,b\""},
      {L"lines", record, 0, -1, L",\"a\nb\""},             // kept inside its quotes
      {L"empty", record, 0, -1, L",\"\""},
      {L"missing", record, 0, -1, L",\"\""},
      {L"word", nullptr, 0, -1, L",\"\""},                 // no record: text column
      {L"word", nullptr, 1, -1, L","},                     // no record: number columns
      {L"word", nullptr, 2, 4, L","},
      {L"small", record, 2, 4, L",0.0125"},
      {L"asstored", record, 2, -1, L",12.50"},
      {L"empty", record, 2, -1, L",0"},
      {L"missing", record, 2, -1, L",0"},
      {L"word", record, 2, -1, L",abc"},                   // as stored, number or not
      {L"missing", record, 2, 2, L",0.00"},
      {L"whole", record, 1, -1, L",12"},
      {L"word", record, 1, -1, L",0"},
      {L"missing", record, 1, -1, L",0"},
      {L"word", record, 7, -1, L",\"abc\""},               // any other type is text
  };
  CCsvExport exporter;
  for (const Case& c : cases)
    EXPECT_EQ(c.written, exporter.CreateCSVStr({c.key, c.object, c.type, c.decimals})) << c.key << " " << c.type;
  // Only an empty text is replaced by 0; any other passes unchanged, number or not.
  EXPECT_EQ(L"0", exporter.GetZeroAttribute(L""));
  EXPECT_EQ(L"x", exporter.GetZeroAttribute(L"x"));
}

// The first argument is the calling application. The value 2 is tried as well as 0, to show that
// the extra columns need exactly 1 and not just any nonzero value.
TEST_F(ExportTest, RecordAddsExtraColumnsOnlyForTheCallingApplicationOne) {
  const CPipeObject* record = store.CreateNode({{L"n", L"7"}, {L"ang", L"1.5707963267948966"}, {L"cx", L""}});
  const tagSUBATTRIBTAG columns[] = {{L"n", record, 1, -1}};
  const tagSUBATTRIBTAG extra[] = {{L"cx", record, 2, -1}, {L"ang", record, 2, -1}};
  CCsvExport exporter;
  // The angle is converted although its column has type 2 without rounding, which writes other
  // keys as stored: 1.5707963267948966 radians become 90. The empty cx becomes 0.
  EXPECT_EQ(L"103,7,0,90", exporter.CreateCSVRecord(1, 103, columns, 1, extra, 2));
  EXPECT_EQ(L"103,7", exporter.CreateCSVRecord(0, 103, columns, 1, extra, 2));
  EXPECT_EQ(L"103,7", exporter.CreateCSVRecord(2, 103, columns, 1, extra, 2));
}

// The angle through a whole fixed-inflow line, stored radians against written degrees.
TEST_F(ExportTest, PlacementAngleInBothLayouts) {
  const int32_t web = Web(0, {{L"webname", L"W"}});
  const int32_t route = Route(web, {{L"routenum", L"1"}});
  CFixInq* inflow = store.CreateFixInq(route, {{L"order", L"1"}});
  struct Case {
    const wchar_t* radians;
    const char* current;
    const char* legacy;
  };
  // The current layout rounds to whole degrees and the legacy one keeps six decimals. For 0.5
  // radians, 28.6478898 degrees, they write 29 and 28.647890. The shortened 1.5707963 still gives
  // 90 in the first but 89.999998 in the second.
  for (const Case& c : {Case{L"1.5707963267948966", ",90\r\n", ", 90.000000\r\n"},
                        Case{L"1.5707963", ",90\r\n", ", 89.999998\r\n"},
                        Case{L"0.5", ",29\r\n", ", 28.647890\r\n"},
                        Case{L"", ",0\r\n", ", 0.000000\r\n"}}) {
    inflow->WriteSubAttribute(L"ang", c.radians);
    for (bool legacy : {false, true}) {
      // A new exporter for each layout; both write to the same file name, so the bytes must be
      // read before the next round.
      CCsvExport exporter;
      exporter.SetCallApp(1);
      exporter.SetExportWebID({web});
      exporter.ExportFixinq();
      exporter.SetFixInqCsv(PathText("fix.csv"));
      ASSERT_EQ(0, exporter.ExportOrder(store, legacy));
      const std::string bytes = Bytes("fix.csv");
      const std::string expected = legacy ? c.legacy : c.current;
      // Compares only the end of the file. The expected text starts with the comma, so a longer
      // number ending in the same digits does not match.
      EXPECT_EQ(expected, bytes.substr(bytes.size() - expected.size())) << std::string(legacy ? "legacy " : "") << bytes;
    }
  }
}

}  // namespace
}  // namespace dw::test
