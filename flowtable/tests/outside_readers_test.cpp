// Writes flow tables of every shape this library produces into the folder named by
// DW_FLOW_TABLE_DUMP, for tools/check_flow_table.py to read with readers that are not ours.
#include <gtest/gtest.h>

#include <cstdlib>

#include "flowtable/tests/table_fixture.h"

namespace dw::test {
namespace {

TEST_F(StormTableTest, DumpTablesForTheOutsideReaders) {
  const char* dump = std::getenv("DW_FLOW_TABLE_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_flow_table.py";
  const std::filesystem::path out(dump);
  std::filesystem::create_directories(out);
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"下水道計画, 第1期\r\n");
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"outareaname", L"放流先");
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"rtcomment", L"幹線 \U0001F600");
  sheet->WriteSubAttribute(L"sheettorec", L"1");
  struct Table {
    const char* name;
    const wchar_t* spanUnit;
    bool scalar;
  };
  for (const Table& t : {Table{"span_unit.csv", L"1", false}, Table{"route_unit.csv", L"0", false},
                         Table{"span_unit_scalar.csv", L"1", true}}) {
    sheet->WriteSubAttribute(L"sheetouttype", t.spanUnit);
    CUserInterfaceScope scope(ui);
    CTestQtable writer(&store, TextFromPath(out / t.name), {branchRoute, mainRoute}, false);
    ASSERT_TRUE(writer.output_csvplus(0, t.scalar, sheet)) << t.name;
  }
}

}  // namespace
}  // namespace dw::test
