// Writes classic flow tables of every shape into the folder named by DW_CLASSIC_TABLE_DUMP, for
// tools/check_classic_flow_table.py to read with readers that are not ours.
#include <gtest/gtest.h>

#include <cstdlib>

#include "flowtable/tests/classic_fixture.h"

namespace dw::test {
namespace {

TEST_F(ClassicTableTest, DumpClassicTablesForTheOutsideReaders) {
  const char* dump = std::getenv("DW_CLASSIC_TABLE_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_classic_flow_table.py";
  const std::filesystem::path out(dump);
  std::filesystem::create_directories(out);
  // These texts hold what a reader can trip over: a comma, a trailing line break, Japanese and, in
  // the route comment, a character beyond 16 bits.
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"下水道計画, 第1期\r\n");
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"outareaname", L"放流先");
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"rtcomment", L"幹線 \U0001F600");
  AreaInflow(mainRoute, L"2", {{L"1", L"0.3"}}, L"公園, 北側");
  store.CreateOutq(mainRoute, KeyValueArray{CKeyValue(L"oqspannum", L"3"), CKeyValue(L"oqoutq", L"0.01"),
                                            CKeyValue(L"oqouttext", L"処理場へ")});
  struct Table {
    const char* name;
    const wchar_t* spanUnit;
    const wchar_t* records;
  };
  // Every pass sets both the unit and the record switches, because the sheet keeps the values of
  // the pass before.
  for (const Table& t : {Table{"classic_span_unit.csv", L"1", L"0"}, Table{"classic_route_unit.csv", L"0", L"0"},
                         Table{"classic_records.csv", L"1", L"1"}}) {
    sheet->WriteSubAttribute(L"sheetouttype", t.spanUnit);
    // At "0" the inflow at span 2 and the outflow at span 3 lead their SPAN lines; at "1" they
    // become AREAINQ and OUTQ lines.
    for (const wchar_t* key : {L"sheetfinqrec", L"sheetoinqrec", L"sheetoutqrec", L"sheetiinqrec"})
      sheet->WriteSubAttribute(key, t.records);
    CUserInterfaceScope scope(ui);
    // Built here rather than through RunClassic, which writes to the fixture's own folder and not
    // to the dump folder.
    CClassicQtable writer(&store, TextFromPath(out / t.name), {branchRoute, mainRoute}, false);
    ASSERT_TRUE(writer.Output(false, sheet)) << t.name;
  }
}

}  // namespace
}  // namespace dw::test
