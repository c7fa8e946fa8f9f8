// Writes a flow report and a quantity ledger that hold every kind of record this library
// writes into the folder named by DW_FLOW_RECORD_DUMP, for tools/check_flow_records.py to read
// with parsers that are not ours (python3's csv module and miller).
#include <gtest/gtest.h>

#include <cstdlib>

#include "flowtable/tests/column_fixture.h"

namespace dw::test {
namespace {

TEST_F(ColumnTableTest, DumpRecordTablesForTheOutsideReaders) {
  const char* dump = std::getenv("DW_FLOW_RECORD_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_flow_records.py";
  const std::filesystem::path out(dump);
  std::filesystem::create_directories(out);
  Digits({{L"area", 2}, {L"arear", 2}, {L"qr", 3}, {L"ph", 3}, {L"dh", 3}});
  for (const wchar_t* key : {L"sheettorec", L"sheetoinqrec", L"sheetoutarec", L"sheetfinqrec", L"sheetiinqrec", L"sheetoutqrec"})
    sheet->WriteSubAttribute(key, L"1");
  AreaFlow(true, mainRoute, L"1", {{L"1", L"0.2"}}, {CKeyValue(L"arouttext", L"from the hill, east")});
  AreaFlow(false, mainRoute, L"2", {{L"1", L"0.05"}}, {CKeyValue(L"aoouttext", L"to the pond")});
  store.CreateOutq(mainRoute, KeyValueArray{CKeyValue(L"oqspannum", L"3"), CKeyValue(L"oqoutq", L"0.003"),
                                            CKeyValue(L"oqouttext", L"河川へ")});
  store.CreateIcpInq(static_cast<int32_t>(Stored(main[1])->GetUpperNodeId()), KeyValueArray{CKeyValue(L"icinq", L"0.002")});
  {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, TextFromPath(out / "flow_report.csv"), {branchRoute, mainRoute}, false);
    ASSERT_TRUE(writer.output_csvplus(0, false, sheet));
  }
  // One house connection per span, with a unit, its inlet box, a household and a point.
  store.CreateAttBox(KeyValueArray{CKeyValue(L"abcode2", L"3"), CKeyValue(L"abname", L"Box 3"), CKeyValue(L"abheight", L"0.6")});
  const int32_t unit = IdOf(store.CreateLaunit(KeyValueArray{CKeyValue(L"lucode", L"3"), CKeyValue(L"lunum", L"U-1"),
                                                            CKeyValue(L"luhi", L"19.5"), CKeyValue(L"ludepth", L"0.8")}));
  store.CreateAttuser(unit, KeyValueArray{CKeyValue(L"auname", L"山田")});
  for (const std::vector<int32_t>* route : {&branch, &main})
    for (int32_t span : *route) {
      const CSpan* record = Stored(span);
      CLateral* lateral = store.CreateLateral(
          static_cast<int32_t>(record->GetRouteId()),
          KeyValueArray{CKeyValue(L"laspannum", record->GetSubAttribute(L"spno")),
                        CKeyValue(L"laspanid", std::to_wstring(span)), CKeyValue(L"ladist", L"5"),
                                 CKeyValue(L"launitid", std::to_wstring(unit)), CKeyValue(L"lasecrecname", L"P300"),
                                 CKeyValue(L"lahilevel", L"2"), CKeyValue(L"lainhi", L"18.0")});
      store.CreateGeometry(IdOf(lateral), KeyValueArray{CKeyValue(L"cx", L"3"), CKeyValue(L"cy", L"-1")});
    }
  {
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, TextFromPath(out / "quantity_ledger.csv"), {branchRoute, mainRoute}, false);
    ASSERT_TRUE(writer.output_csvplus(1, false, sheet));
  }
}

}  // namespace
}  // namespace dw::test
