// The append-route rows: route numbers typed into a row are looked up in the row's webs and
// accepted whatever they are; a new web clears the numbers of the old; the checks on OK name the
// first failing row with the first message that applies.
#include <gtest/gtest.h>

#include "app/exchange/model/import_route_rules.h"
#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

// Checks how typed route numbers become ids in a row and which message a bad row gets. SetUp
// builds a source project with three webs and a destination with one, and Row() fills a row by
// sending three numbers through ApplyRouteNumber. The cases then pass such rows to
// CheckImportRouteRow or CheckImportRouteRows, or change them with ChooseDestWeb and
// ChooseSourceWeb. The web ids must be in the row before any number is applied, because the lookup
// uses them.
class ImportRouteRows : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    sourceWeb = IdOf(source.CreateWeb(0, Pairs({{L"webname", L"S"}})));
    // The first argument sets this web apart from the destination web, which is made with 0; the
    // spread web has 0 too and differs by its flag.
    stormWeb = IdOf(source.CreateWeb(2, Pairs({{L"webname", L"Storm"}})));
    spreadWeb = IdOf(source.CreateWeb(0, Pairs({{L"webname", L"Spread"}, {L"wbareasetflg", L"1"}})));
    // R2 is created first because R1 needs its id to flow into it. X flows into nothing, so it
    // shares no chain with the other two.
    const int32_t r2 = IdOf(source.CreateRoute(sourceWeb, 0, Pairs({{L"routenum", L"R2"}})));
    source.CreateRoute(sourceWeb, r2, Pairs({{L"routenum", L"R1"}}));
    source.CreateRoute(sourceWeb, 0, Pairs({{L"routenum", L"X"}}));
    destWeb = IdOf(dest.CreateWeb(0, Pairs({{L"webname", L"D"}})));
    dest.CreateRoute(destWeb, 0, Pairs({{L"routenum", L"C1"}}));
  }
  // A failed creation gives 0, the same value a row uses for nothing chosen.
  static int32_t IdOf(const CPipeObject* record) { return record != nullptr ? static_cast<int32_t>(record->GetObjectId()) : 0; }
  CImportRouteArea Row(int32_t from, const std::wstring& upper, const std::wstring& lower, const std::wstring& connect) {
    CImportRouteArea row;
    row.sourceWebId = from;
    row.destWebId = destWeb;
    ApplyRouteNumber(row, RouteField::Upper, upper, dest, source);
    ApplyRouteNumber(row, RouteField::Lower, lower, dest, source);
    ApplyRouteNumber(row, RouteField::Connect, connect, dest, source);
    return row;
  }
  int32_t sourceWeb = 0, stormWeb = 0, spreadWeb = 0, destWeb = 0;
};

TEST_F(ImportRouteRows, EachCheckInItsOrder) {
  struct Case {
    const char* what;
    int32_t web;  // 0 the storm web, 1 the web of the routes, 2 the web with another area distribution
    const wchar_t* upper;
    const wchar_t* lower;
    const wchar_t* connect;
    uint32_t message;
  };
  // A case often breaks several rules at once, so the expected message also proves the order: R9,
  // R8 and C9 are all unknown, yet only the start is reported. A blank start with an end passes,
  // while a start with a blank end does not.
  const Case cases[] = {
      {"another disposal type", 0, L"R9", L"", L"", IDS_DIFFERENT_DISPOSAL},
      {"another area distribution", 2, L"", L"", L"", IDS_DIFFERENT_AREA_DISTRIBUTION},
      {"an unknown start route", 1, L"R9", L"R8", L"C9", IDS_RANGE_START_MISSING},
      {"an unknown end route", 1, L"R1", L"R8", L"C9", IDS_RANGE_END_MISSING},
      {"an unknown connecting route", 1, L"R1", L"R2", L"C9", IDS_CONNECT_ROUTE_MISSING},
      {"a start without an end", 1, L"R1", L"", L"C1", IDS_SPECIFY_END_ROUTE},
      {"a range that is not a chain", 1, L"R2", L"R1", L"C1", IDS_RANGE_NOT_CONNECTED},
      {"routes of two branches", 1, L"X", L"R2", L"", IDS_RANGE_NOT_CONNECTED},
      {"a connected range", 1, L"R1", L"R2", L"C1", 0},
      {"one route", 1, L"R2", L"R2", L"", 0},
      {"a blank range", 1, L"", L"", L"", 0},
      {"an end alone", 1, L"", L"R1", L"C1", 0},
  };
  for (const Case& c : cases) {
    const int32_t web = c.web == 0 ? stormWeb : c.web == 2 ? spreadWeb : sourceWeb;
    const CImportRouteArea row = Row(web, c.upper, c.lower, c.connect);
    EXPECT_EQ(c.message, CheckImportRouteRow(row, dest, source)) << c.what;
  }
}

TEST_F(ImportRouteRows, NumbersAreAcceptedAsTypedAndANewWebClearsTheOldWebsNumbers) {
  CImportRouteArea row = Row(sourceWeb, L"R1", L"nope", L"C1");
  EXPECT_EQ(L"nope", row.lowerRouteNum);
  // An id is -1 for a number that was typed but not found, 0 for a blank and positive for a match.
  EXPECT_EQ(-1, row.lowerRouteId);
  EXPECT_GT(row.upperRouteId, 0);
  EXPECT_GT(row.connectRouteId, 0);
  ApplyRouteNumber(row, RouteField::Lower, L"", dest, source);
  EXPECT_EQ(0, row.lowerRouteId);

  // Choosing the web the row already has still clears the connecting number, and leaves the source
  // side alone.
  ChooseDestWeb(row, destWeb);
  EXPECT_EQ(L"", row.connectRouteNum);
  EXPECT_EQ(0, row.connectRouteId);
  EXPECT_EQ(L"R1", row.upperRouteNum);
  ChooseSourceWeb(row, stormWeb);
  EXPECT_EQ(stormWeb, row.sourceWebId);
  EXPECT_EQ(L"", row.upperRouteNum);
  EXPECT_EQ(0, row.upperRouteId);
  EXPECT_EQ(L"", row.lowerRouteNum);

  // A row's numbers are looked up in its own web: R1 belongs to another web of the source.
  ApplyRouteNumber(row, RouteField::Upper, L"R1", dest, source);
  EXPECT_EQ(-1, row.upperRouteId);
}

TEST_F(ImportRouteRows, TheFirstFailingRowIsNamed) {
  std::vector<std::unique_ptr<CImportRouteArea>> rows;
  // Row 0 is blank and passes, row 1 has a start without an end, and row 2 has the wrong disposal
  // type. The result is the index from zero, so 1.
  rows.push_back(std::make_unique<CImportRouteArea>(Row(sourceWeb, L"", L"", L"")));
  rows.push_back(std::make_unique<CImportRouteArea>(Row(sourceWeb, L"R1", L"", L"")));
  rows.push_back(std::make_unique<CImportRouteArea>(Row(stormWeb, L"", L"", L"")));
  const CRouteRowsCheck check = CheckImportRouteRows(rows, dest, source);
  EXPECT_EQ(1, check.row);
  EXPECT_EQ(IDS_SPECIFY_END_ROUTE, check.message);
  // Only the blank row is left, and -1 stands for no failing row.
  rows.erase(rows.begin() + 1, rows.end());
  EXPECT_EQ(-1, CheckImportRouteRows(rows, dest, source).row);
}

}  // namespace
}  // namespace dw::exchange::test
