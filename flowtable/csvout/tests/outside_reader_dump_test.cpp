// Writes one file of each export writer into the folder named by DW_CSV_EXPORT_DUMP, for
// tools/check_csv_exports.py to read with readers that are not ours.
#include <gtest/gtest.h>

#include <cstdlib>

#include "flowtable/csvout/csv_gis_out.h"
#include "flowtable/csvout/csv_out.h"
#include "flowtable/csvout/csv_sis_out.h"
#include "flowtable/csvout/tests/csv_fixture.h"

namespace dw::test {
namespace {

// Fills one store with linked records of many kinds and lets the three CSV writers work on that
// same data, so that readers outside the test can check their files. Control runs straight down:
// sections, pipes, a route with spans, then records that point back to these by name or id, and
// last the writers. The order matters because later records need the ids returned by earlier
// calls. Each writer step is asserted, so a failing one ends the test and the files after it are
// not written.
TEST_F(CsvStoreTest, DumpExportsForTheOutsideReaders) {
  const char* dump = std::getenv("DW_CSV_EXPORT_DUMP");
  // The skip returns from the test body, so the path below is never built from a null pointer and
  // an ordinary test run writes no files.
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_csv_exports.py";
  const std::filesystem::path folder(dump);
  std::filesystem::create_directories(folder);

  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"下水道計画 第1期");
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbendrname", L"99");
  store.CreateSection(0, KeyValueArray{CKeyValue(L"sekeyword", L"H"), CKeyValue(L"sename", L"ヒューム管")});
  store.CreateSection(1, KeyValueArray{CKeyValue(L"sekeyword", L"A")});
  // The links are plain text: this pipe names section H created above, and the spans, the lateral
  // and the pipe agree on the name D250.
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"D250"), CKeyValue(L"pesectionkey", L"H"),
                                 CKeyValue(L"pedia2", L"250")});
  store.CreateCbox(KeyValueArray{CKeyValue(L"cbname", L"B1"), CKeyValue(L"cbsectionkey", L"A")});
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"1")});
  store.CreateAttBox(KeyValueArray{CKeyValue(L"abcode2", L"M"), CKeyValue(L"abname", L"小型ます")});
  store.CreateAttBoxvu(KeyValueArray{CKeyValue(L"abcodevu2", L"V")});
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1")});
  const int32_t route = Route(L"12");
  const std::vector<int32_t> spans = Spans(route, {30.0, 40.0});
  for (const int32_t span : spans) store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"spsecrecname", L"D250");
  // This unit sits on the lower node of the second span; the second CreateNodeunit call further
  // down takes the upper node of the first span.
  store.CreateNodeunit(static_cast<int32_t>(store.GetSpanObjectOriginal(spans[1])->GetLowerNodeId()), KeyValueArray{});
  const int32_t facility = IdOf(store.CreateInters(KeyValueArray{CKeyValue(L"ittype", L"0")}));
  store.CreateIntPos(route, facility, KeyValueArray{CKeyValue(L"ipspannum", L"0"), CKeyValue(L"ipindist", L"35")});
  const int32_t unit = IdOf(store.CreateLaunit(KeyValueArray{CKeyValue(L"lunum", L"1"), CKeyValue(L"lucode", L"M")}));
  store.CreateAttuser(unit, KeyValueArray{CKeyValue(L"auname", L"山田")});
  // The lateral stores span and unit ids as decimal text, so both records must exist before it is
  // created.
  const int32_t lateral = IdOf(store.CreateLateral(
      route, KeyValueArray{CKeyValue(L"laspannum", L"1"), CKeyValue(L"laindist", L"12"),
                           CKeyValue(L"laspanid", std::to_wstring(spans[0])), CKeyValue(L"launitid", std::to_wstring(unit)),
                           CKeyValue(L"lasecrecname", L"D250")}));
  store.CreateGeometry(lateral, KeyValueArray{CKeyValue(L"order", L"1")});
  const int32_t vacuumUnit = IdOf(store.CreateVacunit(KeyValueArray{CKeyValue(L"vucode", L"V")}));
  store.CreateVjoint(route, KeyValueArray{CKeyValue(L"vjspnum", L"2"), CKeyValue(L"vjinletid", std::to_wstring(vacuumUnit))});
  store.CreateNodeunit(static_cast<int32_t>(store.GetSpanObjectOriginal(spans[0])->GetUpperNodeId()), KeyValueArray{});
  store.CreateGlChange(route, KeyValueArray{CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"1")});
  store.CreateFixInq(route, KeyValueArray{CKeyValue(L"fxspannum", L"1")});
  store.CreateMountInq(route, KeyValueArray{CKeyValue(L"mtspannum", L"2")});
  store.CreateOutq(route, KeyValueArray{CKeyValue(L"oqspannum", L"2")});
  store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", L"1")});
  store.CreateSecvalve(KeyValueArray{CKeyValue(L"svspid", std::to_wstring(spans[0]))});
  store.CreateOhaul(KeyValueArray{CKeyValue(L"ohspid", std::to_wstring(spans[1]))});
  store.CreateAreaSet(spans[0], KeyValueArray{});
  store.CreateAreatset(spans[1], KeyValueArray{});

  CCsvOut network(&store, TextFromPath(folder / "network.csv"), L"工区1");
  network.SetOutList({route});
  // The network writer is driven stage by stage here, while the two others do their work in a
  // single Output call. SetOutList has to name the route before the first stage.
  ASSERT_EQ(network.OnPreFileOutput(), 1);
  ASSERT_EQ(network.OnFileOutput(), 1);
  ASSERT_EQ(network.OnOneDBOutput(), 1);
  ASSERT_EQ(network.OnPostFileOutput(), 1);

  CCsvSisOut management(&store, TextFromPath(folder / "management.csv"), {spans[0], spans[1]}, 1);
  ASSERT_EQ(management.Output(), 1) << testing::PrintToString(Shown());

  const std::filesystem::path ini = folder / "attributes.ini";
  // An ini file left by an earlier run could hold sections for other span ids. Removing a file
  // that does not exist is no error, so a first run passes too.
  std::filesystem::remove(ini);
  // The section name is SPAN followed by the span's id, so it must be built from the id the store
  // gave out in this run.
  ASSERT_EQ(RunCrudini({"--set", ini.string(), "SPAN" + std::to_string(spans[0]), "DisposalName", "Central"}), 0);
  CCsvGisOut gis(&store, TextFromPath(folder / "gis.csv"), TextFromPath(ini));
  gis.SetOutList({route});
  ASSERT_EQ(gis.Output(), 1);
}

}  // namespace
}  // namespace dw::test
