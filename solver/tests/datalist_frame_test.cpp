// The calculation data list's frame: results, the two layouts, headings, number and text
// formats, the file replaced only when complete.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "solver/tests/datalist_fixture.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;
using dw::solver::IDS_DL_HEAD_ROUTE;

class DataListFrame : public DataListTest {
 protected:
  void SetUp() override {
    DataListTest::SetUp();
    StormRoutes();
  }
};

TEST_F(DataListFrame, EmptyNameAnswersOneAndNoSheetDigitsAnswerZeroWithoutAFile) {
  CLogData list;
  list.SetRouteOut();
  // An empty name: 1, nothing made, also for a web without routes and without digits.
  const int32_t bare = IdOf(store.CreateWeb(2, KeyValueArray{CKeyValue(L"webname", L"E")}));
  EXPECT_EQ(1, list.WriteList(&store, L"", bare));
  EXPECT_EQ(1, list.WriteList(&store, L"", web));
  // No sheet-digit record: 0, no file, no message.
  IdList figs;
  ASSERT_TRUE(store.GetSheetfigIdList(web, figs));
  for (int32_t id : figs) store.DeleteSheetfigObject(id);
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  EXPECT_EQ(0, list.WriteList(&store, target.wstring(), web));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_EQ(0, std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(DataListFrame, NoSwitchWritesNothingButTheRouteByRouteEmptyLines) {
  Digits();
  CLogData perKind;
  EXPECT_EQ(1, perKind.WriteList(&store, target.wstring(), web));
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ("", ReadWholeFile(target));

  CLogData byRoute;
  byRoute.EachRouteOut();
  byRoute.HeaderOut();
  EXPECT_EQ(1, byRoute.WriteList(&store, target.wstring(), web));
  EXPECT_EQ("\r\n\r\n", ReadWholeFile(target));
}

TEST_F(DataListFrame, HeadingsOffLeavesOutOnlyTheHeadingLines) {
  Digits();
  const auto write = [&](bool headings, bool byRoute) {
    CLogData list;
    list.SetRouteOut();
    list.SetSpanOut();
    list.SetNodeOut();
    list.SetFixinqOut();
    list.SetRatiosetOut();
    if (headings) list.HeaderOut();
    if (byRoute) list.EachRouteOut();
    return List(list);
  };
  for (bool byRoute : {false, true}) {
    const std::vector<std::wstring> with = write(true, byRoute);
    const std::vector<std::wstring> without = write(false, byRoute);
    std::vector<std::wstring> kept;
    size_t headings = 0;
    for (const std::wstring& line : with) {
      const bool heading = line.starts_with(L"行番号,") || line.starts_with(L"行数,") || line.starts_with(L",路線番号,");
      headings += heading;
      if (!heading) kept.push_back(line);
    }
    EXPECT_EQ(kept, without) << byRoute;
    // Per kind one heading per block (the terminal manhole has its own); route by route one
    // per route and block.
    EXPECT_EQ(byRoute ? 10u : 6u, headings) << byRoute;
  }
}

TEST_F(DataListFrame, NumbersTextsAndRouteNumbers) {
  Digits({CKeyValue(L"sfroutelenfig", L"1"), CKeyValue(L"sfdhfig", L"2")});
  CRoute* route = store.GetRouteObjectOriginal(mainRoute);
  route->WriteSubAttribute(L"connectnum", L"0");
  route->WriteSubAttribute(L"rtcomment", L"坂,下");  // a comma inside a text is written as it is
  CLogData list;
  list.SetRouteOut();
  std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(3u, lines.size());  // two routes and the block's empty line
  std::vector<std::wstring> f = Fields(lines[0]);
  ASSERT_EQ(12u, f.size()) << "the comment's comma makes one field more";
  EXPECT_EQ(L" 1", f[1]);
  EXPECT_EQ(L" 0", f[2]);
  EXPECT_EQ(L"幹線", f[3]);
  EXPECT_EQ(L"新設", f[4]);
  EXPECT_EQ(L"120.0", f[6]);  // 30 + 40 + 50 m with one decimal
  EXPECT_EQ(L"3", f[7]);
  EXPECT_EQ(L"20.00", f[9]);
  EXPECT_EQ(L"坂", f[10]);
  EXPECT_EQ(L"下", f[11]);
  EXPECT_EQ(L"", lines[2]);

  // Full precision: 13 decimals, the exact binary value of the figure rounded there.
  store.GetSpanObjectOriginal(main[0])->WriteSubAttribute(L"newgl", L"20.123456789012345");
  CLogData precise;
  precise.SetRouteOut();
  precise.RoundOut();
  lines = List(precise);
  f = Fields(lines[0]);
  EXPECT_EQ(L"120.0000000000000", f[6]);
  EXPECT_EQ(L"20.1235000000000", f[9]) << "the state rounds ground levels to 4 decimals";
  EXPECT_EQ(L"0.0000000000000", f[8]);
}

TEST_F(DataListFrame, RuralWebHasTwoHouseholdColumns) {
  MakeRural();
  Digits();
  CLogData list;
  list.SetSpanOut();
  list.HeaderOut();
  const std::vector<std::wstring> lines = List(list);
  EXPECT_EQ(Heading(dw::solver::IDS_DL_HEAD_SPAN_RURAL), lines[0]);
  for (size_t i = 1; i <= 5; ++i) {
    const std::vector<std::wstring> f = Fields(lines[i]);
    ASSERT_EQ(18u, f.size()) << i;
    EXPECT_EQ(L"0", f[5]);
    EXPECT_EQ(L"0", f[6]);
  }
}

TEST_F(DataListFrame, CharactersOutsideTheCodePageBecomeItsDefault) {
  Digits();
  store.GetRouteObjectOriginal(mainRoute)->WriteSubAttribute(L"rtcomment", L"a\u00e9\u20acb");
  CLogData list;
  list.SetRouteOut();
  List(list);
  EXPECT_NE(std::string::npos, ReadWholeFile(target).find(",a??b\r\n"));
}

TEST_F(DataListFrame, FailedWriteKeepsTheEarlierFile) {
  Digits();
  WriteWholeFile(target, "earlier list");
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  // Enough spans that the list outgrows a small file size limit (a stand-in for a full disk).
  for (int i = 0; i < 40; ++i)
    Spans(Route((L"9-" + std::to_wstring(i)).c_str()), {10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0},
          KeyValueArray{CKeyValue(L"calcstylename", L"QR1")});
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 16 * 1024;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  CLogData list;
  list.SetSpanOut();
  list.SetCalcOut();
  list.HeaderOut();
  const int result = list.WriteList(&store, target.wstring(), web);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(0, result);
  EXPECT_EQ("earlier list", ReadWholeFile(target));
  EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(MsgIcon::Error, ui.shownMessages[0].icon);
  // With room again the same list replaces the file.
  CLogData again;
  again.SetSpanOut();
  EXPECT_EQ(1, again.WriteList(&store, target.wstring(), web));
  EXPECT_GT(ReadWholeFile(target).size(), 16u * 1024);
}

TEST_F(DataListFrame, UnwritableTargetIsReported) {
  Digits();
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  CLogData list;
  list.SetRouteOut();
  EXPECT_EQ(0, list.WriteList(&store, (folder / "missing" / "list.csv").wstring(), web));
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"missing"));
}

TEST_F(DataListFrame, RouteByRouteStopsAtARouteWithoutSpansAndSavesNothing) {
  Digits();
  Route(L"R-empty");
  WriteWholeFile(target, "earlier list");
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  CLogData list;
  list.SetRouteOut();
  list.EachRouteOut();
  EXPECT_EQ(0, list.WriteList(&store, target.wstring(), web));
  EXPECT_EQ("earlier list", ReadWholeFile(target));
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"[R-empty]"));
  // Per kind the route is passed over and the list is written.
  CLogData perKind;
  perKind.SetRouteOut();
  EXPECT_EQ(1, perKind.WriteList(&store, target.wstring(), web));
  EXPECT_EQ(3u, Lines(ReadWholeFile(target)).size());
}

}  // namespace
}  // namespace dw::test
