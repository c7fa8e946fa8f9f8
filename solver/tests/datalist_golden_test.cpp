// The whole calculation data list of a small web, every block on, in both layouts and both
// languages, against files checked by hand; and the same lists for the outside readers
// (tools/check_datalist.py).
#include <cstdlib>

#include "solver/tests/datalist_fixture.h"

namespace dw::test {
namespace {

// Fills the fixture's small web with at least one record for the blocks of the calculation data
// list, writes the list through CLogData and compares the file's bytes with stored ones. SetUp
// adds the records, EverySwitch turns the blocks on, and Written picks language and layout, writes
// the target file and returns its contents. Both tests go through Written, so the outside readers
// are given the same lists that the stored files are compared with. A change to any value in SetUp
// therefore changes the expected files too.
class DataListGolden : public DataListTest {
 protected:
  // The base SetUp runs first: the web, the two routes and the span ids in main and branch that
  // the records below refer to must already exist.
  void SetUp() override {
    DataListTest::SetUp();
    CircularPipe(L"D300", 0.3);
    StormRoutes(KeyValueArray{CKeyValue(L"spsecrecname", L"D300")});
    // Inverts and the gradients (per mille) they make.
    const double inverts[][3] = {{18.5, 18.41, 3.0}, {18.35, 18.2, 3.75}, {18.15, 18.0, 3.0}, {19.2, 19.0, 8.0},
                                 {18.95, 18.6, 10.0}};
    // The order pairs each span with its row above. The gradient is typed in, not worked out here,
    // so a row must stay consistent by hand: 18.5 - 18.41 = 0.09 m at 3 per mille fits a 30 m
    // span, 0.15 m at 3.75 per mille one of 40 m.
    const int32_t spans[] = {main[0], main[1], main[2], branch[0], branch[1]};
    for (size_t i = 0; i < 5; ++i) {
      Stored(spans[i])->WriteSubAttributeDouble(L"uppercentinv", inverts[i][0], 13);
      Stored(spans[i])->WriteSubAttributeDouble(L"lowercentinv", inverts[i][1], 13);
      Stored(spans[i])->WriteSubAttributeDouble(L"spslant", inverts[i][2], 13);
    }
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbendrname", L"1");
    Digits({CKeyValue(L"sfslfig", L"1"), CKeyValue(L"sfareafig", L"4")});
    store.CreateGlChange(mainRoute, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"glspanid", std::to_wstring(main[1])),
                                                  CKeyValue(L"glspannum", L"2"), CKeyValue(L"glindist", L"10"),
                                                  CKeyValue(L"gldist", L"10"), CKeyValue(L"gltype", L"2"),
                                                  CKeyValue(L"glhilevel", L"1"), CKeyValue(L"glinhi", L"19.72"),
                                                  CKeyValue(L"glelev", L"19.72")});
    // The facility is stored before the crossing below, because the crossing refers to it by its
    // id.
    CInters* gas = store.CreateInters(KeyValueArray{CKeyValue(L"ittype", L"4"), CKeyValue(L"shape", L"1"),
                                                     CKeyValue(L"inwidth", L"0.15"), CKeyValue(L"itcol", L"1"),
                                                     CKeyValue(L"itrow", L"1")});
    store.CreateIntPos(mainRoute, IdOf(gas),
                       KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"ipspanid", std::to_wstring(main[0])),
                                     CKeyValue(L"ipspannum", L"1"), CKeyValue(L"ipindist", L"12"), CKeyValue(L"ipdist", L"12"),
                                     CKeyValue(L"iphilevel", L"1"), CKeyValue(L"ipinhi", L"19.2"), CKeyValue(L"ipdrawflg", L"1")});
    // The unit comes before its user and the lateral: the user is stored under the unit's id and
    // the lateral carries that id in "launitid".
    CLaunit* unit = store.CreateLaunit(KeyValueArray{CKeyValue(L"lunum", L"L-1"), CKeyValue(L"lucode", L"1"),
                                                     CKeyValue(L"ludepth", L"0.8"), CKeyValue(L"luhi", L"20.5")});
    store.CreateAttuser(IdOf(unit), KeyValueArray{CKeyValue(L"auname", L"田中")});
    store.CreateLateral(branchRoute, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"laspanid", std::to_wstring(branch[0])),
                                                   CKeyValue(L"laspannum", L"1"), CKeyValue(L"laindist", L"5"),
                                                   CKeyValue(L"ladist", L"5"), CKeyValue(L"lasecrecname", L"VU150"),
                                                   CKeyValue(L"launitid", std::to_wstring(IdOf(unit)))});
    // The arrangement's id is needed to store a layout under it. That layout starts on the first
    // branch span and ends on the last main span, so it runs over both routes.
    const int32_t pages = IdOf(store.CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", L"A1")}));
    store.CreateProfilelayout(pages, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"),
                                                   CKeyValue(L"ploutstspid", std::to_wstring(branch[0])),
                                                   CKeyValue(L"ploutendspid", std::to_wstring(main[2])),
                                                   CKeyValue(L"ploutdrawleng", L"170")});
    store.CreateMountInq(branchRoute, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"mtspannum", L"1"),
                                                    CKeyValue(L"mtarea", L"2.5"), CKeyValue(L"mtouttext", L"山")});
    store.CreateOutq(mainRoute, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"oqspannum", L"3"),
                                              CKeyValue(L"oqoutq", L"0.004"), CKeyValue(L"oqsecdefflg", L"1")});
    store.CreateDrawbelttx(web, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"dbtspanid", std::to_wstring(main[0])),
                                              CKeyValue(L"dbtgrname", L"舗装"), CKeyValue(L"dbtenddist", L"30"),
                                              CKeyValue(L"dbttext", L"As")});
    store.CreateSpdxfin(web, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"sdispanid", std::to_wstring(branch[0])),
                                           CKeyValue(L"sdidflg", L"1"), CKeyValue(L"sdipath", L"fig"),
                                           CKeyValue(L"sdifname", L"pump.dxf")});
  }

  // Turns on the blocks and the header but not EachRouteOut, which chooses between the two layouts
  // and is left to Written.
  static void EverySwitch(CLogData& list) {
    list.SetRouteOut(), list.SetSpanOut(), list.SetCalcOut(), list.SetNodeOut(), list.SetAreaOut();
    list.SetParameterOut(), list.SetGlchangeOut(), list.SetIntersOut(), list.SetLateralOut(), list.SetMasuOut();
    list.SetAreainqOut(), list.SetAreaoutqOut(), list.SetFixinqOut(), list.SetIcpinqOut(), list.SetMountinqOut();
    list.SetOutqOut(), list.SetRatiosetOut(), list.SetDrawLayoutOut(), list.SetSheetLayoutOut();
    list.SetVolcLayoutOut(), list.SetDltextLayoutOut(), list.SetPipedatOut(), list.SetMholedatOut(), list.SetSpdxfin();
    list.HeaderOut();
  }
  // The language is set before the list is built and written, so headings and texts come out in
  // it. A fresh CLogData each time keeps the layout of one call from carrying over to the next.
  std::string Written(bool byRoute, Language language) {
    SetUiLanguage(language);
    CLogData list;
    EverySwitch(list);
    if (byRoute) list.EachRouteOut();
    // EXPECT rather than ASSERT, since an ASSERT can only be used in a function returning void.
    // After a failed write the function still reads the target.
    EXPECT_EQ(1, list.WriteList(&store, target.wstring(), web));
    return ReadWholeFile(target);
  }
};

TEST_F(DataListGolden, BothLayoutsInBothLanguages) {
  // Four rounds over one unchanged store. With byRoute false and Japanese, for example, the name
  // becomes "datalist_per_kind_ja.csv".
  for (bool byRoute : {false, true})
    for (Language language : {Language::Japanese, Language::English}) {
      const std::string name = std::string("datalist_") + (byRoute ? "by_route" : "per_kind") +
                               (language == Language::Japanese ? "_ja" : "_en") + ".csv";
      // The whole contents are compared, so encoding and line ends count as much as the values.
      EXPECT_EQ(ReadWholeFile(std::filesystem::path(DW_TEST_DATA) / name), Written(byRoute, language)) << name;
    }
}

// Writes the four lists for tools/check_datalist.py.
TEST_F(DataListGolden, DumpEveryBlockForTheOutsideReaders) {
  // The variable names the folder to write to; without it the test is skipped, not failed. The
  // names here have no "datalist_" in front, as in "by_route_en.csv".
  const char* dump = std::getenv("DW_DATALIST_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "run by tools/check_datalist.py";
  for (bool byRoute : {false, true})
    for (Language language : {Language::Japanese, Language::English})
      WriteWholeFile(std::filesystem::path(dump) / (std::string(byRoute ? "by_route" : "per_kind") +
                                                   (language == Language::Japanese ? "_ja" : "_en") + ".csv"),
                     Written(byRoute, language));
}

}  // namespace
}  // namespace dw::test
