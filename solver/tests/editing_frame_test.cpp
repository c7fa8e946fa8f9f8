// The editing engine's frame: rounding rules, change lists of a run, its messages and log, and
// progress.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/span/span_cale.h"
#include "solver/tests/editing_fixture.h"
#include "base/files/path_text.h"
#include "test_support/planted_names.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

class TestEngine : public CProSimEx {
 public:
  using CProSimEx::BeginRun;
  using CProSimEx::GetCommon;
  using CProSimEx::InitProgress;
  using CProSimEx::StepProgress;
};

// The span state's rules, for the comparison with the engine's.
class SpanStateRules : public CSpanCale {
 public:
  using CSpanCale::FRoundCol;
};

// ---- rounding ----

TEST(EditingRounding, ColumnAndHeightTable) {
  struct Case {
    double value;
    int32_t digits;
    int32_t mode;
    double expected;
  };
  const Case columns[] = {
      {1.2345, 3, 0, 1.235},     {1.23449, 3, 0, 1.234},  {2.3456, 2, 1, 2.34},   {2.34999, 2, 1, 2.34},
      {2.349999, 2, 1, 2.35},    {2.3401, 2, 2, 2.35},    {2.34000001, 2, 2, 2.34}, {12.5, 0, 0, 13.0},
      {12.5, -1, 0, 13.0},       {1.23456, 2, 3, 1.23456}, {-1.26, 1, 1, -1.3},   {-1.25, 1, 0, -1.2},
      {1.23456, 2, 7, 1.23456},  {1.23456, 2, -1, 1.23456},
  };
  for (const Case& c : columns) {
    SCOPED_TRACE(testing::Message() << c.value << " digits " << c.digits << " mode " << c.mode);
    EXPECT_NEAR(CProSimCommon::FRoundCol(c.value, c.digits, c.mode), c.expected, 1e-12);
  }
  const Case heights[] = {{12.34549, 0, 0, 12.345}, {12.34501, 0, 2, 12.346}, {12.34501, 0, 1, 12.345},
                          {12.34567, 0, 3, 12.34567}};
  for (const Case& c : heights) {
    SCOPED_TRACE(testing::Message() << c.value << " mode " << c.mode);
    EXPECT_NEAR(CProSimCommon::RoundHeight(c.value, c.mode), c.expected, 1e-12);
  }
}

// The column rule is the one rule of the suite: the engine and the span state agree bit for bit
// on both pieces' cases. The height rule multiplies first and keeps its own last bit.
TEST(EditingRounding, AgreesWithTheSpanState) {
  const double values[] = {1.2345, 1.23449, 1.2345, 1.2349, 1.234999995, 1.2340002, 2.349999, 2.3401, 12.5, -1.26,
                           -1.25, 10.0004994, 10.0005, 0.00851};
  for (double v : values) {
    for (int32_t digits : {-2, 0, 1, 2, 3}) {
      for (int32_t mode : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << v << " " << digits << " " << mode);
        EXPECT_EQ(CProSimCommon::FRoundCol(v, digits, mode), SpanStateRules::FRoundCol(v, digits, mode));
      }
    }
    const SpanStateRules state;
    for (int32_t mode : {0, 1, 2, 3}) EXPECT_EQ(CProSimCommon::RoundHeight(v, mode), state.RoundHeight(v, mode));
  }
  // Three digits by the two orders: equal to the millimetre, apart in the last bit.
  EXPECT_EQ(CProSimCommon::RoundHeight(0.00851, 0), 0.009);
  EXPECT_EQ(CProSimCommon::FRoundCol(0.00851, 3, 0), 0.009000000000000001);
}

class EditingFrameTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    EditingStoreTest::SetUp();
  }
  TestEngine engine;
  CProSimEx::RunSettings quiet{L"", 2, nullptr, nullptr, nullptr};
};

TEST_F(EditingFrameTest, ColumnsReadFromTheDigitRecords) {
  ASSERT_TRUE(engine.BeginRun(&store, web, quiet));
  CProSimCommon& common = engine.GetCommon();
  common.GetCalcfigRecord()->WriteSubAttribute(L"cfcoverfig", L"2");
  common.GetCalcfigRecord()->WriteSubAttribute(L"cfcovermode", L"1");
  common.GetDrawfigRecord()->WriteSubAttribute(L"dfcoverfig", L"1");
  common.GetDrawfigRecord()->WriteSubAttribute(L"dfcovermode", L"2");
  EXPECT_NEAR(common.FRoundCol(1.2389, L"cfcoverfig", L"cfcovermode"), 1.23, 1e-12);
  EXPECT_NEAR(common.FRoundColD(1.2389, L"dfcoverfig", L"dfcovermode"), 1.3, 1e-12);
  // A missing digits attribute rounds to whole units (half up, mode 0 by default).
  EXPECT_NEAR(common.FRoundCol(2.6, L"cfnosuchfig", L"cfnosuchmode"), 3.0, 1e-12);

  int32_t digits = -1, mode = -1;
  common.GetColAndMode(1, L"cfcoverfig", L"cfcovermode", L"x", L"y", digits, mode);
  EXPECT_EQ(digits, 3);
  EXPECT_EQ(mode, 3);
  common.GetColAndMode(0, L"cfcoverfig", L"cfcovermode", L"x", L"y", digits, mode);
  EXPECT_EQ(digits, 2);
  EXPECT_EQ(mode, 1);
}

// ---- run start and change lists ----

TEST_F(EditingFrameTest, ChangeListsDescribeOneRun) {
  ASSERT_TRUE(engine.BeginRun(&store, web, quiet));
  CProSimCommon& common = engine.GetCommon();
  CPipeObject* made = store.CreateNode(KeyValueArray{});
  CPipeObject* gone = Stored(spansA[2]);
  common.AddNewObj(made);
  common.AddDelObj(made);  // created and deleted in one run: in neither list
  common.AddDelObj(gone);
  for (int32_t id : {7, 3, 7, 9, 3}) common.AddUpGlch(id);
  common.AddAddGlch(5);

  RecordPtrList<CPipeObject> records{Stored(spansA[0])};  // the read-back empties the caller's list
  engine.GetNewObj(records);
  EXPECT_TRUE(records.empty());
  engine.GetDelObj(records);
  EXPECT_EQ(records, (RecordPtrList<CPipeObject>{gone}));
  IdList ids{42};
  engine.GetUpGlchIDList(ids);
  EXPECT_EQ(ids, Ids({7, 3, 9}));
  engine.GetAddGlchIDList(ids);
  EXPECT_EQ(ids, Ids({5}));

  // A second run starts empty and reports only its own changes.
  ASSERT_TRUE(engine.BeginRun(&store, web, quiet));
  engine.GetDelObj(records);
  EXPECT_TRUE(records.empty());
  engine.GetCommon().AddUpGlch(11);
  engine.GetUpGlchIDList(ids);
  EXPECT_EQ(ids, Ids({11}));
  engine.GetAddGlchIDList(ids);
  EXPECT_TRUE(ids.empty());
}

TEST_F(EditingFrameTest, RunNeedsBothDigitRecords) {
  IdList drawfigs;
  ASSERT_TRUE(store.GetDrawfigIdList(web, drawfigs));
  store.DeleteDrawfigObject(drawfigs.front());
  CScriptedMessageOutput pane;
  CMessageOutputScope scope(pane);
  CProSimCommon common;
  EXPECT_FALSE(common.InitCommon(&store, web));
  common.AddUpRoute(1);
  EXPECT_FALSE(common.InitCommon(&store, web));
  IdList ids;
  common.GetUpRoute(ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_TRUE(pane.shownTexts.empty());  // InitCommon itself reports nothing

  // The engine reports the failed set-up.
  EXPECT_FALSE(engine.BeginRun(&store, web, CProSimEx::RunSettings{}));
  ASSERT_EQ(pane.shownTexts.size(), 1u);
  EXPECT_EQ(pane.shownTexts[0], L"Error:Failed to initialize common data.");
  IdList none;
  TestEngine idle;
  EXPECT_EQ(idle.GetGlchangeSpan(spansA[0], none), -1);
}

// ---- messages and log ----

class EditingMessageTest : public EditingFrameTest {
 protected:
  void SetUp() override {
    EditingFrameTest::SetUp();
    folder = ScratchFolder(DW_TEST_OUT);
  }
  // The log decoded by iconv, as any reader of the file would.
  std::string Decoded(const std::filesystem::path& log) {
    const std::filesystem::path out = folder / "decoded.txt";
    const std::string command = "iconv -f UTF-16LE -t UTF-8 '" + log.string() + "' > '" + out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadWholeFile(out);
  }
  std::filesystem::path folder;
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
};

TEST_F(EditingMessageTest, LinesNameTheSpanOrRoute) {
  const int32_t lower = GroundNode(9.0);
  store.SetObjectId(1233);
  const int32_t span = IdOf(store.CreateSpan(nodesA[3], lower, routeA,
                                            KeyValueArray{CKeyValue(L"spno", L"3"), CKeyValue(L"splength", L"5")}));
  ASSERT_EQ(span, 1234);
  CProSimCommon common;
  ASSERT_TRUE(common.InitCommon(&store, web));
  ASSERT_TRUE(common.InitError(L"", CProSimCommon::kToMessagePane, nullptr, nullptr, nullptr));
  common.Errout(CProSimCommon::kNotice, 2315u, L"", routeA, span);
  common.Errout(CProSimCommon::kError, 2315u, L"", routeA, 0);
  common.Errout(CProSimCommon::kConfirmation, L"Text as given", L"detail", 0, 0);
  common.Errout(CProSimCommon::kError, L"No detail", L"", 0, 0);
  common.Errout(CProSimCommon::kLogOnly, L"only in the log", L"", 0, 0);
  common.Errout(CProSimCommon::kNotice, 2510u, L"", routeA, span);  // stored text, placeholder kept
  ASSERT_EQ(pane.shownTexts.size(), 5u);
  EXPECT_EQ(pane.shownTexts[0], L"[1234]Route number [R-1(3)] : Notice:Failed to get a span data.");
  EXPECT_EQ(pane.shownTexts[1], L"Route number [R-1()] : Error:Failed to get a span data.");
  EXPECT_EQ(pane.shownTexts[2], L"Confirmation:Text as given [detail]");
  EXPECT_EQ(pane.shownTexts[3], L"Error:No detail");
  EXPECT_EQ(pane.shownTexts[4], L"Successfully completed computation of %1");
  EXPECT_EQ(pane.beeps, 5);

  // The Japanese table holds the same ids.
  SetUiLanguage(Language::Japanese);
  common.Errout(CProSimCommon::kError, 2533u, L"", routeA, span);
  SetUiLanguage(Language::English);
  EXPECT_EQ(pane.shownTexts.back(), L"[1234]路線番号[R-1(3)] : エラー：共通データの初期化に失敗しました。");
}

TEST_F(EditingMessageTest, WarningGroupsShowAndMark) {
  CProSimCommon common;
  ASSERT_TRUE(common.InitCommon(&store, web));
  const bool display[5] = {true, false, false, false, false};
  const bool breaks[5] = {false, false, false, false, true};
  CScriptedMessageOutput window;
  ASSERT_TRUE(common.InitError(L"", CProSimCommon::kToOutputWindow, &window, display, breaks));
  common.Errout(CProSimCommon::kWarning, 2306u, L"", 0, spansA[0]);  // group 4 only: hidden, but marks
  common.Errout(CProSimCommon::kWarning, 2392u, L"", 0, spansA[1]);  // group 4 or 0: shown, marks
  common.Errout(CProSimCommon::kWarning, 2320u, L"", 0, spansA[2]);  // group 1: hidden, no mark
  common.Errout(CProSimCommon::kWarning, 2307u, L"", routeA, 0);     // no span: nothing to mark
  common.Errout(CProSimCommon::kWarning, 2315u, L"", 0, 0);          // any other id: always shown
  common.Errout(CProSimCommon::kWarning, L"text form", L"", 0, 0);   // the text form always shows
  ASSERT_EQ(window.shownTexts.size(), 3u);
  EXPECT_NE(window.shownTexts[0].find(L"Warning message:Cross-section of ground lines"), std::wstring::npos);
  EXPECT_EQ(window.shownTexts[1], L"Warning message:Failed to get a span data.");
  EXPECT_EQ(window.beeps, 0);  // no beep outside the message pane
  EXPECT_TRUE(pane.shownTexts.empty());
  EXPECT_EQ(Stored(spansA[0])->GetSubAttribute(L"breakflg"), L"2");
  EXPECT_EQ(Stored(spansA[1])->GetSubAttribute(L"breakflg"), L"2");
  EXPECT_FALSE(Stored(spansA[2])->IsSubAttribute(L"breakflg"));

  // Later runs keep the switches when none are given; mode 2 shows nothing.
  ASSERT_TRUE(common.InitError(L"", 2, nullptr, nullptr, nullptr));
  common.Errout(CProSimCommon::kError, 2315u, L"", 0, 0);
  EXPECT_EQ(window.shownTexts.size(), 3u);
  EXPECT_TRUE(pane.shownTexts.empty());
}

TEST_F(EditingMessageTest, LogIsUtf16PerRun) {
  const std::filesystem::path log = folder / "engine.log";
  const std::wstring path = TextFromPath(log);
  {
    CProSimCommon common;
    ASSERT_TRUE(common.InitCommon(&store, web));
    ASSERT_TRUE(common.InitError(path, 2, nullptr, nullptr, nullptr));
    common.Errout(CProSimCommon::kLogOnly, L"first run", L"", 0, 0);
    // A second run on the same engine while the first run's log is still open: the first log is
    // closed and the file starts again with the second run's lines.
    ASSERT_TRUE(common.InitError(path, 2, nullptr, nullptr, nullptr));
    common.Errout(CProSimCommon::kLogOnly, L"second run", L"", 0, 0);
    common.Errout(CProSimCommon::kError, 2315u, L"", routeA, 0);
    common.Errout(CProSimCommon::kNotice, L"地盤", L"", 0, 0);
    // Another engine cannot take over a log in use, nor cut it short.
    CProSimCommon other;
    ASSERT_TRUE(other.InitCommon(&store, web));
    EXPECT_FALSE(other.InitError(path, 0, nullptr, nullptr, nullptr));
    ASSERT_EQ(pane.shownTexts.size(), 1u);
    EXPECT_EQ(pane.shownTexts[0], L"Error:Failed to open log file.");
  }
  const std::string bytes = ReadWholeFile(log);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_NE(bytes.substr(0, 2), std::string("\xFF\xFE", 2));  // no byte-order mark
  EXPECT_EQ(Decoded(log),
            "second run\r\nRoute number [R-1()] : Error:Failed to get a span data.\r\n"
            "Notice:\xE5\x9C\xB0\xE7\x9B\xA4\r\n");

  // A log that cannot be created is reported, and the run does not start.
  CProSimCommon common;
  ASSERT_TRUE(common.InitCommon(&store, web));
  EXPECT_FALSE(common.InitError(TextFromPath(folder / "missing" / "x.log"), 0, nullptr, nullptr, nullptr));
  EXPECT_FALSE(common.IsLogOpen());
  ASSERT_EQ(pane.shownTexts.size(), 2u);
  EXPECT_EQ(pane.shownTexts[1], L"Error:Failed to open log file.");
}

// The log's name holding a link to a file elsewhere, a dangling link or a named pipe: the run
// writes a log of its own at the name (nothing through the link, no wait on the pipe); a folder
// there stops the run with its message.
TEST_F(EditingMessageTest, TheLogTakesItsNameAndIsNeverWrittenThrough) {
  std::filesystem::path log;
  dw::test::ExpectEveryPlantedKindHandled(
      {{"the engine's log", [&](const std::filesystem::path& at) { return log = at / "engine.log"; },
        [&](std::wstring&) {
          CProSimCommon common;
          if (!common.InitCommon(&store, web) || !common.InitError(TextFromPath(log), 2, nullptr, nullptr, nullptr))
            return false;
          common.Errout(CProSimCommon::kLogOnly, L"this run", L"", 0, 0);
          return true;
        },
        false}},
      dw::test::ScratchFolder(DW_TEST_OUT));
}

// ---- progress ----

class TitledUserInterface : public CScriptedUserInterface {
 public:
  std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) override {
    titles.push_back(title);
    return CScriptedUserInterface::CreateProgress(title);
  }
  std::vector<std::wstring> titles;
};

TEST_F(EditingFrameTest, ProgressStepsUntilCancelled) {
  EXPECT_TRUE(engine.StepProgress());  // no progress window yet
  TitledUserInterface ui;
  ui.cancelAtPosition = 3;
  CUserInterfaceScope scope(ui);
  ASSERT_TRUE(engine.BeginRun(&store, web, quiet));
  engine.InitProgress(4);
  ASSERT_EQ(ui.titles.size(), 1u);
  EXPECT_EQ(ui.titles[0], L"WComputing ...");
  EXPECT_EQ(ui.progressUpper, 4);
  EXPECT_TRUE(engine.StepProgress());
  EXPECT_TRUE(engine.StepProgress());
  EXPECT_FALSE(engine.StepProgress());  // the person cancelled at position 3
  EXPECT_EQ(ui.progressPositions, (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace dw::test
