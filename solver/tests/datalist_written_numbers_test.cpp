// What the calculation data list writes when the web holds numbers at the ends of what a double
// holds: every real-valued attribute of every stored record set to one hostile value, then the
// list of every kind written, kind by kind and route by route. A list either holds no "inf" or
// "nan" as a word of its own, or is not written and the engineer is told why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "solver/tests/datalist_fixture.h"
#include "test_support/store/written_numbers.h"

namespace dw::test {
namespace {

class DataListWrittenNumbers : public DataListTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(DataListWrittenNumbers, NoListHoldsAWordForNoNumber) {
  StormRoutes();
  Digits();
  const std::size_t set = SetEveryRealNumber(store, GetParam());
  ASSERT_GT(set, 10u) << set;
  for (bool eachRoute : {false, true}) {
    CScriptedUserInterface ui;
    CUserInterfaceScope scope(ui);
    CLogData list;
    for (void (CLogData::*on)() :
         {&CLogData::SetRouteOut, &CLogData::SetSpanOut, &CLogData::SetCalcOut, &CLogData::SetNodeOut,
          &CLogData::SetAreaOut, &CLogData::SetParameterOut, &CLogData::SetGlchangeOut, &CLogData::SetIntersOut,
          &CLogData::SetLateralOut, &CLogData::SetMasuOut, &CLogData::SetAreainqOut, &CLogData::SetAreaoutqOut,
          &CLogData::SetFixinqOut, &CLogData::SetIcpinqOut, &CLogData::SetMountinqOut, &CLogData::SetOutqOut,
          &CLogData::SetRatiosetOut, &CLogData::SetDrawLayoutOut, &CLogData::SetSheetLayoutOut,
          &CLogData::SetVolcLayoutOut, &CLogData::SetDltextLayoutOut, &CLogData::SetPipedatOut,
          &CLogData::SetMholedatOut, &CLogData::SetSpdxfin})
      (list.*on)();
    if (eachRoute) list.EachRouteOut();
    list.HeaderOut();
    std::filesystem::remove(target);
    const int written = list.WriteList(&store, target.wstring(), web);
    const char* shape = eachRoute ? "route by route" : "kind by kind";
    if (!std::filesystem::exists(target)) {
      EXPECT_EQ(written, 0) << shape;
      ASSERT_FALSE(ui.shownMessages.empty()) << shape << ": not written and nothing said";
      // The largest values overflow the list's sums: the message names the line and the
      // column's heading (the route length, the sum of its spans, on the second line).
      if (std::wstring(GetParam()).find(L"e308") != std::wstring::npos)
        EXPECT_NE(ui.shownMessages.back().text.find(L"データリストの2行目[路線長]"), std::wstring::npos)
            << shape << ": " << platform::text::ToUtf8(ui.shownMessages.back().text);
      continue;
    }
    EXPECT_EQ(WordForNoNumber(platform::text::FromCp932(ReadWholeFile(target))), "")
        << shape << " with every real " << platform::text::ToUtf8(GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(HostileReals, DataListWrittenNumbers, ::testing::ValuesIn(HostileRealTexts()));

}  // namespace
}  // namespace dw::test
