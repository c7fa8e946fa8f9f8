// Ground levels at the upper ends of spans, interpolated between fixed levels and change points
// given by height, along a route or a chain of spans across routes, with the change log.
//
//   10 -- 20 -- 30 -- 40 m (upper ends at 0, 10, 30, 60; length 100), first span's ground
//         20.0 planned and 19.0 existing, the bottom node's 10.0 and 9.0; the other spans start
//         at 50.0 / 51.0 / 52.0 so that a level the run leaves alone is easy to tell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/design/make_gl.h"
#include "solver/span/err_out.h"
#include "solver/tests/span_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

constexpr double kUntouched[] = {0.0, 50.0, 51.0, 52.0};

class GroundLevelTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SpanStoreTest::SetUp();
    SetFigures(L"3", L"0");
    routeA = Route(L"R-1");
    spansA = Chain(routeA, {10.0, 20.0, 30.0, 40.0}, 20.0, 19.0, 10.0, 9.0);
  }

  void SetFigures(const wchar_t* digits, const wchar_t* mode) {
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* record = store.GetCalcfigObjectOriginal(figures.front());
    record->WriteSubAttribute(L"cfdhfig", digits);
    record->WriteSubAttribute(L"cfdhmode", mode);
  }

  // Spans of the lengths with the first span's grounds; the others hold kUntouched (+1 existing).
  std::vector<int32_t> Chain(int32_t route, std::initializer_list<double> lengths, double firstNew, double firstOld,
                             double bottomNew, double bottomOld) {
    std::vector<int32_t> ids = Spans(route, lengths);
    for (size_t i = 0; i < ids.size(); ++i) {
      Set(ids[i], L"newgl", i == 0 ? firstNew : kUntouched[i % 4]);
      Set(ids[i], L"oldgl", i == 0 ? firstOld : kUntouched[i % 4] + 1.0);
    }
    CNode* bottom = store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(ids.back())->GetLowerNodeId()));
    bottom->WriteSubAttributeDouble(L"ndnewgl", bottomNew, 13);
    bottom->WriteSubAttributeDouble(L"ndoldgl", bottomOld, 13);
    return ids;
  }

  void Set(int32_t span, const wchar_t* key, double value) { Stored(span)->WriteSubAttributeDouble(key, value, 13); }
  double Get(int32_t span, const wchar_t* key) { return Stored(span)->GetSubAttributeDouble(key, -1.0); }
  std::vector<double> Levels(const std::vector<int32_t>& spans, const wchar_t* key) {
    std::vector<double> out;
    for (int32_t id : spans) out.push_back(Get(id, key));
    return out;
  }

  // A change point; "gldist" holds a marker the run must not overwrite.
  int32_t Point(int32_t route, int32_t spanNum, double dist, int32_t dir, int32_t hilevel, double inhi, int32_t type,
                int32_t spanId = 0) {
    return IdOf(store.CreateGlChange(
        route, KeyValueArray{CKeyValue(L"glspannum", std::to_wstring(spanNum)),
                             CKeyValue(L"glindist", FormatW(L"%.*f", 13, dist)),
                             CKeyValue(L"gldistdir", std::to_wstring(dir)),
                             CKeyValue(L"glhilevel", std::to_wstring(hilevel)),
                             CKeyValue(L"glinhi", FormatW(L"%.*f", 13, inhi)),
                             CKeyValue(L"gltype", std::to_wstring(type)), CKeyValue(L"gldist", L"7.5"),
                             CKeyValue(L"glspanid", std::to_wstring(spanId))}));
  }

  int32_t RunRoutes(CMakeGl& gl, IdList routes, int32_t target) { return gl.AutoMakeupGl(&store, routes, target); }

  CEnglishScope english;
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  CScriptedMessageOutput pane;
  CMessageOutputScope paneScope{pane};
  int32_t routeA = 0;
  std::vector<int32_t> spansA;
};

void ExpectLevels(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " span " << i + 1;
}

// Without control points each target draws the straight line from the first span's ground to
// the bottom node's over its own ground only; the other ground keeps its values.
TEST_F(GroundLevelTest, EachTargetTouchesOnlyItsGround) {
  const std::vector<double> lineNew{20.0, 19.0, 17.0, 14.0};
  const std::vector<double> lineOld{19.0, 18.0, 16.0, 13.0};
  const std::vector<double> keptNew{20.0, 50.0, 51.0, 52.0};
  const std::vector<double> keptOld{19.0, 51.0, 52.0, 53.0};
  struct Case {
    int32_t target;
    const std::vector<double>& planned;
    const std::vector<double>& existing;
  } cases[] = {{0, lineNew, keptOld}, {1, keptNew, lineOld}, {2, lineNew, lineOld}, {3, keptNew, keptOld}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    for (size_t i = 1; i < spansA.size(); ++i) {
      Set(spansA[i], L"newgl", keptNew[i]);
      Set(spansA[i], L"oldgl", keptOld[i]);
    }
    CMakeGl gl;
    EXPECT_EQ(RunRoutes(gl, {routeA}, c.target), 1);
    ExpectLevels(Levels(spansA, L"newgl"), c.planned, "planned");
    ExpectLevels(Levels(spansA, L"oldgl"), c.existing, "existing");
  }
}

// A span whose ground the user fixed keeps it and bends the line of the spans around it; the
// result is rounded by the web's digits and mode.
TEST_F(GroundLevelTest, FixedSpanIsAControlPointAndResultsAreRounded) {
  Set(spansA[2], L"newgl", 25.0);
  Stored(spansA[2])->WriteSubAttribute(L"newglfixflg", L"1");
  Stored(spansA[3])->WriteSubAttribute(L"oldglfixflg", L"1");  // only its existing ground is fixed
  // 20 + (25 - 20) * 10 / 30 = 21.6667 before the fixed span; 25 + (10 - 25) * 30 / 70 = 18.5714
  // after it.
  struct Case {
    const wchar_t* mode;
    double second;
    double fourth;
  } cases[] = {{L"0", 21.667, 18.571}, {L"1", 21.666, 18.571}, {L"2", 21.667, 18.572}};
  for (const Case& c : cases) {
    SetFigures(L"3", c.mode);
    CMakeGl gl;
    ASSERT_EQ(RunRoutes(gl, {routeA}, 2), 1);
    ExpectLevels(Levels(spansA, L"newgl"), {20.0, c.second, 25.0, c.fourth}, "planned");
    EXPECT_DOUBLE_EQ(Get(spansA[3], L"oldgl"), 53.0);
  }
}

// A change point given by height bends the line at its stretch distance. An input distance
// from the downstream end counts back from the end of its span, or of the route when the point
// is placed along the route; the stored "gldist" (the span state's own) is left alone.
TEST_F(GroundLevelTest, ChangePointsArePlacedByTheirDirection) {
  // All four place the point at 70 with 27: the line 20 -> 27 over 0..70 gives 21, 23, 26.
  struct Case {
    int32_t spanNum;
    double dist;
    int32_t dir;
  } cases[] = {{4, 10.0, 0}, {4, 30.0, 1}, {0, 70.0, 0}, {0, 30.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spanNum << "/" << c.dist << "/" << c.dir);
    for (size_t i = 1; i < spansA.size(); ++i) Set(spansA[i], L"newgl", kUntouched[i]);
    IdList old;
    store.GetGlChangeIdList(routeA, old);
    for (int32_t id : old) store.DeleteGlChangeObject(id);
    const int32_t point = Point(routeA, c.spanNum, c.dist, c.dir, 1, 27.0, 0);
    CMakeGl gl;
    ASSERT_EQ(RunRoutes(gl, {routeA}, 0), 1);
    ExpectLevels(Levels(spansA, L"newgl"), {20.0, 21.0, 23.0, 26.0}, "planned");
    EXPECT_EQ(store.GetGlChangeObjectOriginal(point)->GetSubAttribute(L"gldist"), L"7.5");
  }
}

// The point's type decides the ground it controls: type 1 bends only the existing ground, type
// 2 both; a point given by cover controls nothing, and a span number beyond the route places
// the point nowhere.
TEST_F(GroundLevelTest, ChangePointTypesControlTheirGround) {
  Point(routeA, 4, 10.0, 0, 1, 26.0, 1);  // existing: 19 -> 26 over 0..70
  Point(routeA, 2, 10.0, 0, 0, 99.0, 2);  // by cover: not a level
  Point(routeA, 7, 1.0, 0, 1, 99.0, 2);   // no such span
  CMakeGl gl;
  ASSERT_EQ(RunRoutes(gl, {routeA}, 2), 1);
  ExpectLevels(Levels(spansA, L"newgl"), {20.0, 19.0, 17.0, 14.0}, "planned");
  ExpectLevels(Levels(spansA, L"oldgl"), {19.0, 20.0, 22.0, 25.0}, "existing");
}

// A route that flows into another ends at the first span of that route, not at its own bottom
// node; a route of no length and an empty list change nothing; a route that cannot be listed
// ends the run with 0, keeping what was done before it.
TEST_F(GroundLevelTest, EndLevelsAndDegenerateRoutes) {
  const int32_t lower = IdOf(store.CreateRoute(web, 0, KeyValueArray{CKeyValue(L"routenum", L"R-0")}));
  const std::vector<int32_t> lowerSpans = Chain(lower, {5.0}, 4.0, 3.0, 0.0, 0.0);
  store.GetRouteObjectOriginal(routeA)->SetConnectId(static_cast<uint32_t>(lower));
  CMakeGl gl;
  IdList none;
  EXPECT_EQ(gl.AutoMakeupGl(&store, none, 2), 1);
  ExpectLevels(Levels(spansA, L"newgl"), {20.0, 50.0, 51.0, 52.0}, "empty list");

  // 20 -> 4 and 19 -> 3 over 100 m.
  EXPECT_EQ(RunRoutes(gl, {routeA, 9999}, 2), 0);
  ExpectLevels(Levels(spansA, L"newgl"), {20.0, 18.4, 15.2, 10.4}, "planned");
  ExpectLevels(Levels(spansA, L"oldgl"), {19.0, 17.4, 14.2, 9.4}, "existing");

  const int32_t flat = Route(L"R-9");
  const std::vector<int32_t> flatSpans = Chain(flat, {0.0, 0.0, 0.0}, 20.0, 19.0, 10.0, 9.0);
  Point(flat, 0, 0.0, 1, 1, 30.0, 2);
  EXPECT_EQ(RunRoutes(gl, {flat}, 2), 1);
  ExpectLevels(Levels(flatSpans, L"newgl"), {20.0, 50.0, 51.0}, "no length");
  ExpectLevels(Levels(flatSpans, L"oldgl"), {19.0, 51.0, 52.0}, "no length");
}

// Change points given by cover are reported per point unless the target leaves their type out:
// through the error sink when one is set, else collected for one message box in application
// mode, else as message-pane lines after a beep.
TEST_F(GroundLevelTest, CoverPointsAreReportedWhereTheCallerWants) {
  Point(routeA, 2, 5.0, 0, 0, 1.2, 0);
  Point(routeA, 3, 5.0, 0, 0, 1.2, 1);
  Point(routeA, 4, 5.0, 0, 0, 1.2, 2);
  const std::wstring said = L"There are ground level change points whose height is given by cover.";
  struct Case {
    int32_t target;
    std::vector<std::wstring> spans;  // the span numbers reported, in order
  } cases[] = {{0, {L"2", L"4"}}, {1, {L"3", L"4"}}, {2, {L"2", L"3", L"4"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    {  // error sink: one warning per point, nothing else
      CScriptedMessageOutput sinkOutput;
      CErrOut sink;
      sink.ErrOutInit(1, &sinkOutput);
      CMakeGl gl;
      gl.SetErrOut(&sink);
      gl.SetCallApp(1);
      pane.shownTexts.clear();
      ui.shownMessages.clear();
      ASSERT_EQ(RunRoutes(gl, {routeA}, c.target), 1);
      ASSERT_EQ(sinkOutput.shownTexts.size(), c.spans.size());
      for (size_t i = 0; i < c.spans.size(); ++i)
        EXPECT_EQ(sinkOutput.shownTexts[i], L"Warning message:Route number [R-1(" + c.spans[i] + L")] : " + said);
      EXPECT_TRUE(pane.shownTexts.empty());
      EXPECT_TRUE(ui.shownMessages.empty());
    }
    {  // application mode: one box for all of them
      CMakeGl gl;
      gl.SetCallApp(2);
      pane.shownTexts.clear();
      ui.shownMessages.clear();
      ASSERT_EQ(RunRoutes(gl, {routeA}, c.target), 1);
      ASSERT_EQ(ui.shownMessages.size(), 1u);
      EXPECT_EQ(ui.shownMessages[0].text, said);
      EXPECT_EQ(ui.shownMessages[0].buttons, MsgButtons::Ok);
      EXPECT_TRUE(pane.shownTexts.empty());
    }
    {  // neither: the message pane, a beep before each line
      CMakeGl gl;
      pane.shownTexts.clear();
      pane.beeps = 0;
      ui.shownMessages.clear();
      ASSERT_EQ(RunRoutes(gl, {routeA}, c.target), 1);
      ASSERT_EQ(pane.shownTexts.size(), c.spans.size());
      for (size_t i = 0; i < c.spans.size(); ++i)
        EXPECT_EQ(pane.shownTexts[i], L"Route number [R-1(" + c.spans[i] + L")] : " + said);
      EXPECT_EQ(pane.beeps, static_cast<int32_t>(c.spans.size()));
      EXPECT_TRUE(ui.shownMessages.empty());
    }
  }
}

// A chain of spans across two routes: R-2 (15 + 10 m) flows into R-1 at its top; the chain runs
// from R-2's second span down to R-1's third, so it is 70 m long and ends at R-1's fourth span's
// ground. A point along R-2 at 20 m lies 5 m into the chain; a point 5 m from the downstream end
// of R-1's second span lies at 10 + 15 + 10 = 35 m.
class GroundChainTest : public GroundLevelTest {
 protected:
  void SetUp() override {
    GroundLevelTest::SetUp();
    routeB = IdOf(store.CreateRoute(web, routeA, KeyValueArray{CKeyValue(L"routenum", L"R-2")}));
    spansB = Chain(routeB, {15.0, 10.0}, 40.0, 40.0, 0.0, 0.0);
    Stored(spansB.back())->SetLowerNodeId(Stored(spansA.front())->GetUpperNodeId());
    Set(spansB[1], L"newgl", 30.0);
    Set(spansB[1], L"oldgl", 30.0);
    Set(spansA[3], L"newgl", 23.0);  // the end level
  }
  int32_t routeB = 0;
  std::vector<int32_t> spansB;
};

TEST_F(GroundChainTest, ChainAcrossRoutesInterpolatesBetweenItsEnds) {
  Point(routeB, 0, 20.0, 0, 1, 29.0, 0);
  Point(routeA, 2, 5.0, 1, 1, 26.0, 0);
  Point(routeA, 4, 5.0, 0, 0, 1.0, 0, spansA[3]);  // by cover, beyond the chain: not reported
  Point(routeA, 1, 5.0, 0, 0, 1.0, 0, spansA[0]);  // by cover, on the chain: reported
  CMakeGl gl;
  ASSERT_EQ(gl.AutoMakeupGlNode(&store, spansB[1], spansA[2], 0), 1);
  // At 10: 29 at 5 and 26 at 35 give 28.5; at 20: 28.5 and 26 at 35 give 27.5; at 40: 26 at 35
  // and the end's 23 at 70 give 25.571.
  ExpectLevels(Levels(spansA, L"newgl"), {28.5, 27.5, 25.571, 23.0}, "planned");
  EXPECT_DOUBLE_EQ(Get(spansB[1], L"newgl"), 30.0);
  EXPECT_DOUBLE_EQ(Get(spansB[0], L"newgl"), 40.0);
  ExpectLevels(Levels(spansA, L"oldgl"), {19.0, 51.0, 52.0, 53.0}, "existing");
  ASSERT_EQ(pane.shownTexts.size(), 1u);
  EXPECT_EQ(pane.shownTexts[0].rfind(L"Route number [R-1(1)]", 0), 0u);
}

// Without a span below the last one the chain ends at its lower node; a last span above the
// first one, or a missing span, ends nothing and changes nothing.
TEST_F(GroundChainTest, ChainEnds) {
  CMakeGl gl;
  ASSERT_EQ(gl.AutoMakeupGlNode(&store, spansA[0], spansA[3], 2), 1);
  ExpectLevels(Levels(spansA, L"newgl"), {20.0, 19.0, 17.0, 14.0}, "planned");
  for (const auto& [first, last] : {std::pair{spansA[2], spansA[1]}, std::pair{spansB[1], 9999}}) {
    Set(spansA[2], L"newgl", 51.0);
    EXPECT_EQ(gl.AutoMakeupGlNode(&store, first, last, 2), 0);
    EXPECT_DOUBLE_EQ(Get(spansA[2], L"newgl"), 51.0);
  }
}

// The change log: code page 932 bytes that iconv decodes, one line per span after the first,
// the collected cover reports first. In application mode 1 the logged values are rounded as
// the levels are stored (the web's digits and mode), existing ground by the caller's mode when
// it set one.
class GroundLogTest : public GroundLevelTest {
 protected:
  void SetUp() override {
    GroundLevelTest::SetUp();
    store.GetRouteObjectOriginal(routeA)->WriteSubAttribute(L"routenum", L"本線-1");
    Set(spansA[1], L"newgl", 12.3456);
    Set(spansA[1], L"oldgl", 12.3456);
    Set(spansA[2], L"newgl", 25.0);
    Set(spansA[2], L"oldgl", 7.0);
    Set(spansA[3], L"newgl", 0.0);
    Set(spansA[3], L"oldgl", 0.0);
    Stored(spansA[2])->WriteSubAttribute(L"newglfixflg", L"1");
    Point(routeA, 2, 5.0, 0, 0, 1.0, 0);
    folder = ScratchFolder(DW_TEST_OUT);
  }
  std::string Decoded(const std::filesystem::path& file) {
    const std::filesystem::path out = folder / "decoded.txt";
    const std::string command = "/usr/bin/iconv -f CP932 -t UTF-8 '" + file.string() + "' > '" + out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadWholeFile(out);
  }
  std::filesystem::path folder;
};

TEST_F(GroundLogTest, LogIsCodePage932WithRoundedValues) {
  const std::filesystem::path log = folder / "ground.log";
  {
    CMakeGl gl;
    gl.SetCallApp(1);
    gl.SetLogFileName(log.wstring());
    gl.set_oldmode(1);
    ASSERT_EQ(gl.AutoMakeupGlNode(&store, spansA[0], spansA[3], 2), 1);
    EXPECT_TRUE(gl.IsLogOpen());
  }
  const std::string bytes = ReadWholeFile(log);
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
  EXPECT_NE(bytes.find("\x96\x7b\x90\xfc"), std::string::npos);  // 本線 in code page 932
  EXPECT_EQ(Decoded(log),
            "\r\nRoute number [本線-1(2)]\r\n"
            "本線-1(2): [Plan] 12.346000 -> 21.667000 [Present situation] 12.345000 -> 18.000000 \r\n"
            "本線-1(3): [Plan] 25.000000 -> 25.000000 [Present situation] 7.000000 -> 16.000000 \r\n"
            "本線-1(4): [Plan] 0.000000 -> 18.571000 [Present situation] 0.000000 -> 13.000000 \r\n");
  ASSERT_EQ(ui.shownMessages.size(), 1u);
}

// Which digits and modes the log rounds by: none outside application mode 1; the web's digits
// and mode otherwise (never 0 digits, which would log every level as a whole number).
TEST_F(GroundLogTest, LogRoundingFollowsTheWebsFigures) {
  struct Case {
    int32_t callApp;
    const wchar_t* mode;
    int32_t oldmode;  // -1: not set
    const char* line;
  } cases[] = {
      {1, L"0", -1, "[Plan] 12.346000 -> 21.667000 [Present situation] 12.346000 -> 18.000000 "},
      {1, L"1", -1, "[Plan] 12.345000 -> 21.666000 [Present situation] 12.345000 -> 18.000000 "},
      {1, L"1", 2, "[Plan] 12.345000 -> 21.666000 [Present situation] 12.346000 -> 18.000000 "},
      {2, L"0", -1, "[Plan] 12.345600 -> 21.667000 [Present situation] 12.345600 -> 18.000000 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetFigures(L"3", c.mode);
    Set(spansA[1], L"newgl", 12.3456);
    Set(spansA[1], L"oldgl", 12.3456);
    const std::filesystem::path log = folder / "ground.log";
    {
      CMakeGl gl;
      gl.SetCallApp(c.callApp);
      gl.SetLogFileName(log.wstring());
      if (c.oldmode >= 0) gl.set_oldmode(c.oldmode);
      ASSERT_EQ(gl.AutoMakeupGlNode(&store, spansA[0], spansA[3], 2), 1);
      EXPECT_EQ(gl.GetNewDigits(), 3);
      EXPECT_EQ(gl.GetOldDigits(), 3);
    }
    const std::string text = Decoded(log);
    const std::string expected = std::string("本線-1(2): ") + c.line + "\r\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
  }
}

// A log that cannot be created is reported in an error box, and nothing is changed.
TEST_F(GroundLogTest, LogThatCannotBeOpenedIsReported) {
  const std::filesystem::path log = folder / "missing" / "ground.log";
  CMakeGl gl;
  gl.SetLogFileName(log.wstring());
  EXPECT_EQ(gl.AutoMakeupGlNode(&store, spansA[0], spansA[3], 2), 0);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"can not open the [" + log.wstring() + L"].");
  EXPECT_EQ(ui.shownMessages[0].icon, MsgIcon::Error);
  EXPECT_DOUBLE_EQ(Get(spansA[1], L"newgl"), 12.3456);
  EXPECT_FALSE(std::filesystem::exists(log));
}

// A log that stops taking bytes (a full disk) is reported to the run's sink, and the result says
// the run failed; the levels are interpolated all the same.
TEST_F(GroundLogTest, AFailedLogWriteIsReported) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  CErrOut sink;
  CScriptedMessageOutput pane;
  sink.ErrOutInit(1, &pane);
  CMakeGl gl;
  gl.SetErrOut(&sink);
  gl.SetLogFileName(L"/dev/full");
  EXPECT_EQ(gl.AutoMakeupGlNode(&store, spansA[0], spansA[3], 2), 0);
  int32_t reported = 0;
  for (const std::wstring& text : pane.shownTexts)
    reported += text.find(L"Failed to write to the log file /dev/full") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(reported, 1);
  EXPECT_NE(Get(spansA[1], L"newgl"), 12.3456);
}

}  // namespace
}  // namespace dw::test
