// Band texts and figures read from keyed-CSV files: matching on the span by group and interval
// or by order, the mode code of a band text, the ranges of a figure update and the delete steps.
#include <string>

#include "intake/import_values.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

using namespace dw::intake;

const std::wstring kBelttxKeys = L"9,order,webname,routenum,spno,mholeno,dbtgrname,dbtstdist,dbtenddist,dbtmode,dbtfix,"
                                 L"dbttext\n";
const std::wstring kSpdxfinKeys = L"12,order,webname,routenum,spno,mholeno,sdidist,sdihimode,sdihigh,sdiangmode,sdiang,"
                                  L"sdiscl,sdidflg,sdipath,sdifname\n";

class BandDataImportTest : public RouteObjectTest {
 protected:
  static auto Texts(int32_t mode, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.ImportBelttx();
      if (remove) importer.DelteBelttx();
    };
  }
  static auto Figures(int32_t mode, bool remove = false) {
    return [=](CCsvImport& importer) {
      importer.SetImportMode(mode);
      importer.ImportSpdxfin();
      if (remove) importer.DelteSpdxfin();
    };
  }
  std::vector<std::wstring> TextsOf(int32_t ofWeb, const wchar_t* key) {
    std::vector<std::wstring> values;
    IdList ids;
    store.GetDrawbelttxIdList(ofWeb, ids);
    for (int32_t id : ids) values.push_back(Attr(store.GetDrawbelttxObjectOriginal(id), key));
    return values;
  }
};

TEST_F(BandDataImportTest, BandTextsMatchByGroupAndIntervalAndCarryTheModeCode) {
  ASSERT_EQ(Import(kBelttxKeys + L"109,,W,1,1,,G,0,10,1,1,a\n"
                                 L"109,,W,1,1,,G,10,20,2,,b\n"
                                 L"109,,W,1,1,,,0,10,1,1,nameless\n",
                   Texts(1)),
            0);
  // A text without a group name, as the calculation makes them, is taken like any other.
  EXPECT_EQ(TextsOf(web, L"dbtmode"), (std::vector<std::wstring>{L"11", L"0", L"11"}));
  EXPECT_EQ(TextsOf(web, L"dbtstdist"),
            (std::vector<std::wstring>{L"0.0000000000000", L"10.0000000000000", L"0.0000000000000"}));
  EXPECT_EQ(TextsOf(web, L"dbtgrname"), (std::vector<std::wstring>{L"G", L"G", L""}));
  EXPECT_EQ(Count(Message(IDS_NEW_BELTTX, L"1-1 NAME:G DIST=0.000000-10.000000")), 1u);

  // The same text with other flags: the code follows, no line. Another text: one line. A
  // distance off by the least amount: a new band text.
  ASSERT_EQ(Import(kBelttxKeys + L"109,,W,1,1,,G,0,10,0,1,a\n"
                                 L"109,,W,1,1,,G,10,20,1,1,c\n"
                                 L"109,,W,1,1,,G,10.0000001,20,,,d\n"
                                 L"109,,W,1,1,,,0,10,1,1,nameless\n",
                   Texts(1, true)),
            0);
  // The nameless text is found again under the empty name: neither made twice nor deleted.
  EXPECT_EQ(TextsOf(web, L"dbtmode"), (std::vector<std::wstring>{L"10", L"11", L"11", L"0"}));
  EXPECT_EQ(TextsOf(web, L"dbttext"), (std::vector<std::wstring>{L"a", L"c", L"nameless", L"d"}));
  EXPECT_EQ(Count(Message(IDS_UP_BELTTX, L"1-1 NAME:G DIST=10.000000-20.000000")), 1u);
  EXPECT_EQ(LinesStartingWith(Message(IDS_UP_BELTTX, L"1-1 NAME:G DIST=0.000000")), 0u);

  // The delete step keeps what the file named.
  ASSERT_EQ(Import(kBelttxKeys + L"109,,W,1,1,,G,10,20,,,c\n", Texts(1, true)), 0);
  EXPECT_EQ(TextsOf(web, L"dbttext"), std::vector<std::wstring>{L"c"});
  EXPECT_EQ(DeletedIds().size(), 3u);
}

TEST_F(BandDataImportTest, FiguresMatchByOrderOnTheirSpanAndTakeTheirRanges) {
  IdList ids;
  ASSERT_EQ(Import(kSpdxfinKeys + L"112,7,W,1,1,,5,5,1.5,2,30,1,1,dir,a.dxf\n", Figures(1)), 0);
  ASSERT_TRUE(store.GetSpdxfinIdList(web, ids));
  const CSpdxfin* figure = store.GetSpdxfinObjectOriginal(ids.front());
  EXPECT_EQ(Attr(figure, L"order"), L"1");
  EXPECT_EQ(Attr(figure, L"sdihimode"), L"5");  // no range check on creation
  EXPECT_EQ(Attr(figure, L"sdispanid"), std::to_wstring(span1));

  // Order 1 on span 1: the ranges hold on update, an empty path clears the stored one.
  ASSERT_EQ(Import(kSpdxfinKeys + L"112,1,W,1,1,,5,5,,1,,,,,b.dxf\n112,1,W,1,2,,,,,,,,,,\n", Figures(1)), 0);
  EXPECT_EQ(Attr(figure, L"sdihimode"), L"5");
  EXPECT_EQ(Attr(figure, L"sdiangmode"), L"1");
  EXPECT_EQ(Attr(figure, L"sdipath"), L"");
  EXPECT_EQ(Attr(figure, L"sdifname"), L"b.dxf");
  EXPECT_EQ(Count(Message(IDS_UP_SPDXFIN, L"1-1 ORDER=1")), 1u);
  // Order 1 on span 2 is another figure, numbered after the web's.
  ids.clear();
  ASSERT_TRUE(store.GetSpdxfinIdList(web, ids));
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Attr(store.GetSpdxfinObjectOriginal(ids.back()), L"order"), L"2");
  EXPECT_EQ(Count(Message(IDS_NEW_SPDXFIN, L"1-2 ORDER=1")), 1u);
}

}  // namespace
}  // namespace dw::test
