// The real design of a small storm web by each design mode: two routes joining, circular pipes
// of a two-size catalogue, ground levels falling along the routes and a minimum cover of 1 m.
// Every designed span keeps its gradient within the pipe's range, its covers at least the
// minimum, its upper invert at least the manhole's step under what flows into it, and carries
// its flow with the margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/files/project_writer.h"
#include "solver/design/profile_sim.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/two_route_web.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

constexpr double kMinCover = 1.0;

class DesignModesTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    for (auto [name, d] : {std::pair{L"P300", 0.3}, std::pair{L"P450", 0.45}}) PipeOf(name, d);
    SectionGroupG(store, web, {L"KP300", L"KP450"});
    CWeb* w = store.GetWebObjectOriginal(web);
    w->WriteSubAttribute(L"wbtempcvflg", L"1");
    w->WriteSubAttributeDouble(L"wbtempcv", kMinCover, 13);
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* digits = store.GetCalcfigObjectOriginal(figures.front());
    for (const wchar_t* key : {L"cfwdepthfig", L"cfqrfig"}) digits->WriteSubAttribute(key, L"6");
    for (const wchar_t* key : {L"cfwdepthmode", L"cfqrmode"}) digits->WriteSubAttribute(key, L"0");
    // Velocities from 0.6 to 3 m/s, 1 m/s the standard the velocity mode designs for.
    w->WriteSubAttribute(L"wbminv", L"0.6");
    w->WriteSubAttribute(L"wbmaxv", L"3");
    w->WriteSubAttribute(L"wbstdv", L"1");

    const KeyValueArray keys{CKeyValue(L"spsecrecname", L"P300"), CKeyValue(L"calcstylename", L"QR1"),
                             CKeyValue(L"spcvtype", L"1"), CKeyValue(L"spveloctype", L"0")};
    TwoRoutes(keys, keys);
    // Ground at the upper end of each span; the outlet node's own ground below the last.
    FallingGround();
    engine.SetRegKey(L"Software\\Test");
    engine.SetSendMesWnd(&pane);
  }

  // Roughness 0.013, a 10 % capacity margin, gradients of 1 to 50 per mille (standard 3).
  void PipeOf(const wchar_t* name, double d) {
    SizedPipe(name, d);
    diameters[name] = d;
  }

  void Mode(int32_t simType) {
    for (const auto* ids : {&main, &branch})
      for (int32_t id : *ids) Stored(id)->WriteSubAttributeInt(L"simtype", simType);
  }
  int32_t Scan() {
    CUserInterfaceScope scope(ui);
    return engine.CalcScan(&store, web, L"");
  }
  double Value(int32_t id, const wchar_t* key) { return Stored(id)->GetSubAttributeDouble(key, 0.0); }
  std::string Messages() const {
    std::string all;
    for (const std::wstring& text : pane.shownTexts) all += std::string(text.begin(), text.end()) + "\n";
    return all;
  }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }
  // The invert under the minimum cover: ground - cover - (inner height + top wall).
  double CoverInvert(double ground, double d) { return ground - kMinCover - (d + 0.05); }
  // The least drop at every manhole of the web (a minimum, not a fixed step).
  void MinimumSteps(double step) {
    for (const auto* ids : {&main, &branch})
      for (int32_t id : *ids) Stored(id)->WriteSubAttributeDouble(L"minstep", step, 13);
  }
  // The lowest lower invert of the spans ending at the span's upper node; false when none does.
  bool LowestInflowInvert(int32_t id, double& lowest) {
    bool found = false;
    for (const auto* ids : {&main, &branch})
      for (int32_t other : *ids)
        if (Stored(other)->GetLowerNodeId() == Stored(id)->GetUpperNodeId()) {
          const double invert = Value(other, L"lowercentinv");
          lowest = found ? std::min(lowest, invert) : invert;
          found = true;
        }
    return found;
  }

  std::map<std::wstring, double> diameters;
  CProfileSim engine{1};
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
};

// Each mode designs the whole web; the designed spans hold to the rules every mode shares.
TEST_F(DesignModesTest, EveryModeDesignsTheWebWithinItsRules) {
  MinimumSteps(0.02);
  for (int32_t simType : {0, 1, 2, 3}) {
    Mode(simType);
    pane.shownTexts.clear();
    ASSERT_EQ(Scan(), 0) << "mode " << simType << "\n" << Messages();
    for (const auto* ids : {&main, &branch}) {
      for (size_t i = 0; i < ids->size(); ++i) {
        const int32_t id = (*ids)[i];
        const std::wstring name = Stored(id)->GetSubAttribute(L"spsecrecname");
        ASSERT_TRUE(diameters.count(name)) << simType;
        const double s = Value(id, L"spslant") / 1000.0;
        EXPECT_GE(s, 0.001 - 1e-9) << "mode " << simType << " span " << id;
        EXPECT_LE(s, 0.050 + 1e-9) << "mode " << simType << " span " << id;
        EXPECT_GE(Value(id, L"uppercentcover"), kMinCover - 1e-6) << "mode " << simType << " span " << id;
        EXPECT_GE(Value(id, L"lowercentcover"), kMinCover - 1e-6) << "mode " << simType << " span " << id;
        EXPECT_GE(Value(id, L"spqu"), 1.1 * Value(id, L"spqrall") - 1e-9) << "mode " << simType << " span " << id;
        // The gradient is the fall over the span.
        const double length = Value(id, L"splength");
        EXPECT_NEAR(Value(id, L"uppercentinv") - Value(id, L"lowercentinv"), s * length, 2e-3)
            << "mode " << simType << " span " << id;
        // At least the manhole's step below everything that flows in, the branch's end included.
        double inflow = 0.0;
        EXPECT_EQ(LowestInflowInvert(id, inflow), i > 0 || id == main[1]) << "mode " << simType << " span " << id;
        if (i > 0) {
          EXPECT_LE(Value(id, L"uppercentinv"), inflow - 0.02 + 1e-9) << "mode " << simType << " span " << id;
        }
      }
    }
  }
}

// The table for the outside checker: every span of the web as each mode designed it.
TEST_F(DesignModesTest, ModesForTheOutsideChecker) {
  const char* path = std::getenv("DW_DESIGN_MODES_DUMP");
  if (path == nullptr) GTEST_SKIP() << "written only for the outside checker";
  std::FILE* out = std::fopen(path, "w");
  ASSERT_NE(out, nullptr);
  MinimumSteps(0.02);
  for (int32_t simType : {0, 1, 2, 3}) {
    Mode(simType);
    ASSERT_EQ(Scan(), 0) << "mode " << simType << "\n" << Messages();
    for (const auto* ids : {&main, &branch}) {
      for (int32_t id : *ids) {
        const CSpan* s = Stored(id);
        double inflow = 0.0;
        const std::string inflowText = LowestInflowInvert(id, inflow) ? FormatA("%.13f", inflow) : "none";
        std::fprintf(out, "span %d %.6f 0.013 %.13f %.13f %.13f %.13f %d 1.1 0.001 0.050 %.13f %.13f %.6f %.13f %s 0.02\n",
                     simType, diameters[s->GetSubAttribute(L"spsecrecname")], Value(id, L"spslant") / 1000.0,
                     Value(id, L"spqrall"), Value(id, L"spve"), Value(id, L"spvacnextinv"),
                     s->GetSubAttributeInt(L"spcvtype", 0), Value(id, L"uppercentcover"),
                     Value(id, L"lowercentcover"), kMinCover, Value(id, L"uppercentinv"), inflowText.c_str());
      }
    }
  }
  std::fclose(out);
}

// A mode designs the same web the same way on a fresh store and after the other modes have run
// on it: what an earlier run left in the records is no input to the next one.
class DesignModesRerunTest : public DesignModesTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  std::map<int32_t, std::map<std::wstring, std::wstring>> Designed() {
    std::map<int32_t, std::map<std::wstring, std::wstring>> all;
    for (const auto* ids : {&main, &branch})
      for (int32_t id : *ids)
        for (const wchar_t* key : {L"spsecrecname", L"spslant", L"uppercentinv", L"lowercentinv", L"uppercentcover",
                                   L"lowercentcover", L"spve", L"spqu", L"spqrall", L"sptimet"})
          all[id][key] = Stored(id)->GetSubAttribute(key);
    return all;
  }
};

TEST_P(DesignModesRerunTest, AModeIgnoresWhatEarlierRunsLeft) {
  const int32_t simType = GetParam();
  Mode(simType);
  ASSERT_EQ(Scan(), 0) << Messages();
  const auto fresh = Designed();
  for (int32_t other : {0, 1, 2, 3}) {
    if (other == simType) continue;
    Mode(other);
    ASSERT_EQ(Scan(), 0) << "mode " << other << "\n" << Messages();
  }
  Mode(simType);
  ASSERT_EQ(Scan(), 0) << Messages();
  const auto again = Designed();
  for (const auto& [id, values] : fresh)
    for (const auto& [key, text] : values)
      EXPECT_EQ(again.at(id).at(key), text) << "mode " << simType << " span " << id << " "
                                            << std::string(key.begin(), key.end());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, DesignModesRerunTest, ::testing::Values(0, 1, 2, 3));

// Mode 0 gives a free span the standard gradient; a span whose gradient is held keeps it.
TEST_F(DesignModesTest, StandardGradientModeKeepsAHeldGradient) {
  Mode(0);
  Stored(main[2])->WriteSubAttributeDouble(L"spslant", 7.0, 13);
  Stored(main[2])->WriteSubAttributeInt(L"slantfixflg", 1);
  ASSERT_EQ(Scan(), 0) << Messages();
  EXPECT_NEAR(Value(main[2], L"spslant"), 7.0, 1e-9);
  EXPECT_NEAR(Value(branch[0], L"spslant"), 3.0, 1e-9);
}

// Mode 1 lays the top span at the minimum cover at both ends (its fall from the ground).
TEST_F(DesignModesTest, MinimumCoverModeFollowsTheGround) {
  Mode(1);
  ASSERT_EQ(Scan(), 0) << Messages();
  const double d = diameters[Stored(branch[0])->GetSubAttribute(L"spsecrecname")];
  EXPECT_NEAR(Value(branch[0], L"uppercentinv"), CoverInvert(20.6, d), 1e-6);
  EXPECT_NEAR(Value(branch[0], L"lowercentinv"), CoverInvert(20.2, d), 1e-6);
  EXPECT_NEAR(Value(branch[0], L"spslant"), 0.4 / 25.0 * 1000.0, 1e-6);
}

// ---- the reverse invert calculation ----

class ReverseCalcTest : public DesignModesTest {
 protected:
  // The main route designed with its levels; the branch anywhere, 5 and 4 per mille.
  void SetUp() override {
    DesignModesTest::SetUp();
    Levels(main[1], 18.0, 4.0);
    Levels(branch[0], 25.0, 5.0);
    Levels(branch[1], 24.8, 4.0);
  }
  void Levels(int32_t id, double upper, double perMille) {
    CSpan* s = Stored(id);
    s->WriteSubAttributeDouble(L"uppercentinv", upper, 13);
    s->WriteSubAttributeDouble(L"spslant", perMille, 13);
    s->WriteSubAttributeDouble(L"lowercentinv", upper - perMille / 1000.0 * Value(id, L"splength"), 13);
  }
  int32_t Reverse(int32_t startRoute) {
    CUserInterfaceScope scope(ui);
    return engine.CalcScanReverse(&store, web, startRoute, L"");
  }
};

TEST_F(ReverseCalcTest, FreeSpansHangUnderTheSpanBelow) {
  ASSERT_EQ(Reverse(mainRoute), 0) << Messages();
  // Invert joint and no step at the junction: the branch ends at the main route's upper invert
  // (18.0) and rises by 35 m at 4 per mille, then 25 m at 5 per mille above it.
  EXPECT_NEAR(Value(branch[1], L"lowercentinv"), 18.0, 1e-9);
  EXPECT_NEAR(Value(branch[1], L"uppercentinv"), 18.14, 1e-9);
  EXPECT_NEAR(Value(branch[0], L"lowercentinv"), 18.14, 1e-9);
  EXPECT_NEAR(Value(branch[0], L"uppercentinv"), 18.265, 1e-9);
  // Gradients stay; each span's fall is its gradient over its length.
  EXPECT_NEAR(Value(branch[1], L"uppercentinv") - Value(branch[1], L"lowercentinv"), 0.004 * 35.0, 1e-9);
  EXPECT_NEAR(Value(branch[0], L"uppercentinv") - Value(branch[0], L"lowercentinv"), 0.005 * 25.0, 1e-9);
  EXPECT_TRUE(Said(L"Successfully completed the inverse calculation of W tube bottom"));
}

TEST_F(ReverseCalcTest, AFixedEndTooLowStopsTheRun) {
  ASSERT_EQ(Reverse(mainRoute), 0) << Messages();
  const double lower = Value(branch[1], L"lowercentinv");
  const double upper = Value(branch[1], L"uppercentinv");
  Stored(branch[1])->WriteSubAttributeDouble(L"lowercentinv", lower - 0.01, 13);
  Stored(branch[1])->WriteSubAttributeDouble(L"uppercentinv", upper - 0.01, 13);
  Stored(branch[1])->WriteSubAttributeInt(L"upperinvfixflg", 1);
  pane.shownTexts.clear();
  EXPECT_EQ(Reverse(mainRoute), 1);
  EXPECT_TRUE(Said(L"Downstream level is beyond a limit.")) << Messages();
  EXPECT_TRUE(Said(L"Failed to calculate Longitudinal flow design.")) << Messages();
  EXPECT_NEAR(Value(branch[1], L"lowercentinv"), lower - 0.01, 1e-12);
}

TEST_F(ReverseCalcTest, ARouteWithNothingAboveItIsAnError) {
  const double before = Value(branch[0], L"uppercentinv");
  EXPECT_EQ(Reverse(branchRoute), 1);
  EXPECT_TRUE(Said(L"Failed to get the route data.")) << Messages();
  EXPECT_EQ(Value(branch[0], L"uppercentinv"), before);
}

// A fixed pressure-pipe section is laid at the minimum cover at both ends whatever the mode:
// the standard-gradient mode, too, follows the ground instead of taking 3 per mille.
TEST_F(DesignModesTest, APressurePipeIsDesignedAsSuchInEveryMode) {
  PipeOf(L"F300", 0.3);
  std::wstring kind;
  const int32_t pipeId = static_cast<int32_t>(store.GetSectRecId(L"F300", kind, nullptr));
  ASSERT_NE(pipeId, 0);
  const std::wstring key = store.GetPipeObjectOriginal(pipeId)->GetSubAttribute(L"pesectionkey");
  IdList sections;
  ASSERT_TRUE(store.GetSectionIdList(sections));
  for (int32_t id : sections)
    if (CSection* section = store.GetSectionObjectOriginal(id); section->GetSubAttribute(L"sekeyword") == key)
      section->WriteSubAttribute(L"seattib", L"1");
  for (int32_t simType : {0, 1, 2, 3}) {
    Mode(simType);
    Stored(main[0])->WriteSubAttribute(L"spsecrecname", L"F300");
    Stored(main[0])->WriteSubAttributeInt(L"secrecfixflg", 1);
    pane.shownTexts.clear();
    ASSERT_EQ(Scan(), 0) << "mode " << simType << "\n" << Messages();
    EXPECT_NEAR(Value(main[0], L"uppercentinv"), CoverInvert(20.0, 0.3), 1e-6) << simType;
    EXPECT_NEAR(Value(main[0], L"lowercentinv"), CoverInvert(19.8, 0.3), 1e-6) << simType;
    EXPECT_NEAR(Value(main[0], L"spslant"), 0.2 / 30.0 * 1000.0, 1e-6) << simType;
  }
}

// Minimum-cover mode: a pinned section that cannot carry the flow at a pinned gradient is put to
// the person; "No" stops the run, "Yes" keeps the section.
TEST_F(DesignModesTest, MinimumCoverModeAsksAboutAPinnedShortSection) {
  Mode(1);
  for (int32_t answer : {kConfirmNo, kConfirmYes}) {
    CSpan* s = Stored(main[2]);
    s->WriteSubAttribute(L"spsecrecname", L"P300");
    s->WriteSubAttributeInt(L"secrecfixflg", 1);
    s->WriteSubAttributeDouble(L"spslant", 1.0, 13);
    s->WriteSubAttributeInt(L"slantfixflg", 1);
    ui.confirmAnswers = {answer};
    ui.shownConfirmations.clear();
    pane.shownTexts.clear();
    EXPECT_EQ(Scan(), answer == kConfirmYes ? 0 : 1) << Messages();
    ASSERT_EQ(ui.shownConfirmations.size(), 1u) << answer;
    EXPECT_NE(ui.shownConfirmations[0].find(L"doesn't satisfy the margin ratio"), std::wstring::npos);
    EXPECT_TRUE(Said(L"Failed to calculate Longitudinal flow design.") == (answer == kConfirmNo)) << Messages();
    if (answer == kConfirmYes) {
      EXPECT_EQ(Stored(main[2])->GetSubAttribute(L"spsecrecname"), L"P300");
      EXPECT_NEAR(Value(main[2], L"spslant"), 1.0, 1e-9);
      EXPECT_LT(Value(main[2], L"spqu"), Value(main[2], L"spqrall"));
    }
  }
}

// Minimum-average-cover mode with the lower cover held: the lower end keeps it.
TEST_F(DesignModesTest, MinimumAverageCoverKeepsAHeldLowerCover) {
  Mode(3);
  Stored(main[2])->WriteSubAttributeDouble(L"lowercentcover", 1.6, 13);
  Stored(main[2])->WriteSubAttributeInt(L"lowercoverfixflg", 1);
  ASSERT_EQ(Scan(), 0) << Messages();
  EXPECT_NEAR(Value(main[2], L"lowercentcover"), 1.6, 1e-6);
  EXPECT_GE(Value(main[2], L"uppercentcover"), kMinCover - 1e-6);
  const double s = Value(main[2], L"spslant");
  EXPECT_GE(s, 1.0 - 1e-9);
  EXPECT_LE(s, 50.0 + 1e-9);
}

// With the gradient held too, the span keeps both: the lower end and the gradient are fixed, and
// the upper end follows from them.
TEST_F(DesignModesTest, MinimumAverageCoverKeepsAHeldLowerCoverAndGradient) {
  Mode(3);
  Stored(main[2])->WriteSubAttributeDouble(L"lowercentcover", 1.6, 13);
  Stored(main[2])->WriteSubAttributeInt(L"lowercoverfixflg", 1);
  Stored(main[2])->WriteSubAttributeDouble(L"spslant", 7.0, 13);
  Stored(main[2])->WriteSubAttributeInt(L"slantfixflg", 1);
  ASSERT_EQ(Scan(), 0) << Messages();
  EXPECT_NEAR(Value(main[2], L"lowercentcover"), 1.6, 1e-6);
  EXPECT_NEAR(Value(main[2], L"spslant"), 7.0, 1e-9);
  EXPECT_NEAR(Value(main[2], L"uppercentinv") - Value(main[2], L"lowercentinv"), 0.007 * 50.0, 1e-6);
}

TEST(DesignModeChoice, FixModeByWhatTheSpanHolds) {
  using F = CProfileSim::EFixMode;
  struct Row { bool upper, lower, gradient; F mode; };
  const Row rows[] = {
      {true, true, true, F::kAll},     {true, true, false, F::kAll},   {true, false, true, F::kAll},
      {true, false, false, F::kUpper}, {false, true, true, F::kAll},   {false, true, false, F::kLower},
      {false, false, true, F::kSlant}, {false, false, false, F::kFree},
  };
  for (const Row& r : rows)
    EXPECT_EQ(CProfileSim::ChooseFixMode(r.upper, r.lower, r.gradient), r.mode)
        << r.upper << r.lower << r.gradient;
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// Inputs a design can't make sense of: extreme but finite settings, and stored number texts that
// give no finite number. Whatever each design mode makes of them, the saved project holds neither
// "inf" nor "nan", and the run names each attribute it had to refuse.
struct ExtremeInput {
  const char* name;
  void (*apply)(CTestStore& store, int32_t web, const std::vector<int32_t>& spans);
  const wchar_t* refused;  // an attribute each run must report refusing; null: none needed
};

class DesignExtremesTest : public DesignModesTest, public testing::WithParamInterface<ExtremeInput> {
 protected:
  // The values of the saved file (code page 932) that spell an infinity or a NaN, as
  // "attribute=value"; the input texts the fixture wrote itself into lengths and ground levels
  // (which the design reads, and never writes) are not counted.
  std::vector<std::string> NonFiniteValuesSaved() {
    const std::filesystem::path file = ScratchFolder(DW_TEST_OUT) / "saved.hxf";
    std::wstring error;
    EXPECT_TRUE(SavePipeDataFile(store, file.wstring(), 13, error)) << std::string(error.begin(), error.end());
    std::string text = ReadWholeFile(file);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    std::vector<std::string> found;
    static const std::string kOpen = "contents = \"";
    for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at + 1)) {
      const size_t start = at + kOpen.size();
      const std::string value = text.substr(start, text.find('"', start) - start);
      const size_t open = text.rfind('<', at) + 1;
      const std::string name = text.substr(open, text.find(' ', open) - open);
      const bool input = (name == "splength" || name == "newgl" || name == "oldgl") &&
                         (value == "1e999" || value == "-1e999" || value == "inf" || value == "nan");
      if (!input && (value.find("inf") != std::string::npos || value.find("nan") != std::string::npos))
        found.push_back(name + "=" + value);
    }
    return found;
  }
};

CCalcfig* Digits(CTestStore& store, int32_t web) {
  IdList figures;
  store.GetCalcfigIdList(web, figures);
  return store.GetCalcfigObjectOriginal(figures.front());
}

void ForEachRational(CTestStore& store, const wchar_t* key, const wchar_t* value) {
  IdList ids;
  store.GetQrrationalIdList(ids);
  for (int32_t id : ids) store.GetQrrationalObjectOriginal(id)->WriteSubAttribute(key, value);
}

const ExtremeInput kExtremeInputs[] = {
    {"WaterDepthDigits99999",
     [](CTestStore& store, int32_t web, const std::vector<int32_t>&) {
       Digits(store, web)->WriteSubAttribute(L"cfwdepthfig", L"99999");
     },
     nullptr},
    {"InflowTime1e308",
     [](CTestStore& store, int32_t, const std::vector<int32_t>&) { ForEachRational(store, L"qrtimein", L"1e308"); },
     L"\"sptimeinref\""},
    {"FlowDigitsFortyNines",
     [](CTestStore& store, int32_t web, const std::vector<int32_t>&) {
       Digits(store, web)->WriteSubAttribute(L"cfqrfig", std::wstring(40, L'9'));
     },
     nullptr},
    {"LengthsAndLevelsThatAreNoNumbers",
     [](CTestStore& store, int32_t, const std::vector<int32_t>& spans) {
       const wchar_t* const texts[] = {L"1e999", L"-1e999", L"inf", L"nan", L"1e308", L"", L"abc"};
       for (size_t i = 0; i < spans.size(); ++i) {
         CSpan* span = store.GetSpanObjectOriginal(spans[i]);
         span->WriteSubAttribute(L"splength", texts[i % 7]);
         span->WriteSubAttribute(L"newgl", texts[(i + 3) % 7]);
         span->WriteSubAttribute(L"oldgl", texts[(i + 5) % 7]);
       }
     },
     nullptr},
};

TEST_P(DesignExtremesTest, NoNonFiniteNumberIsSavedAndRefusalsAreNamed) {
  MinimumSteps(0.02);
  std::vector<int32_t> spans = main;
  spans.insert(spans.end(), branch.begin(), branch.end());
  GetParam().apply(store, web, spans);
  for (int32_t simType : {0, 1, 2, 3}) {
    Mode(simType);
    pane.shownTexts.clear();
    Scan();  // may fail on such input; it must not leave a non-finite number behind
    const std::vector<std::string> saved = NonFiniteValuesSaved();
    EXPECT_TRUE(saved.empty()) << "mode " << simType << ": " << (saved.empty() ? "" : saved.front()) << "\n"
                               << Messages();
    // Every refusal the run reported names its attribute and its record, once per attribute.
    std::map<std::wstring, int32_t> refusals;
    for (const std::wstring& text : pane.shownTexts) {
      if (text.find(L"was not a finite number") == std::wstring::npos) continue;
      const size_t open = text.find(L'"');
      ASSERT_NE(open, std::wstring::npos) << std::string(text.begin(), text.end());
      EXPECT_NE(text.find(L" of span ID="), std::wstring::npos) << std::string(text.begin(), text.end());
      ++refusals[text.substr(open, text.find(L'"', open + 1) - open + 1)];
    }
    for (const auto& [attribute, times] : refusals) EXPECT_EQ(times, 1) << std::string(attribute.begin(), attribute.end());
    if (GetParam().refused != nullptr) {
      EXPECT_EQ(refusals.count(GetParam().refused), 1u) << "mode " << simType << "\n" << Messages();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DesignExtremesTest, testing::ValuesIn(kExtremeInputs),
                         [](const testing::TestParamInfo<ExtremeInput>& info) { return info.param.name; });

// The aid judgement of each span with the area-set flag on: a span is aided (0) when its pipe, its
// flow and the area drained through the pipes above it are all under the web's limits; that area
// is the span's cumulative area less its own area sets and less the area inflows from outside, on
// the spans above it in its route and on every route upstream. The pipe and flow limits here pass
// every span, so the area decides. By hand, with area sets main 0.015 / 0.001 / - and branch 0.02
// / 0.002, and area inflows 0.002 on branch span 1 and 0.0005 on main span 2:
//   branch 1: 0.022 - 0.02 - 0.002 = 0       branch 2: 0.024 - 0.002 - 0.002 = 0.02
//   main 1:   0.015 - 0.015 - 0.002 (the branch's inflow) = -0.002
//   main 2:   0.0405 - 0.001 - 0.0005 - 0.002 = 0.037
//   main 3:   0.0405 - 0.0005 - 0.002 = 0.038
// Main span 2 is aided under 0.0375 only because the branch's inflow is taken off (0.039 without).
TEST_F(DesignModesTest, TheAidJudgementTakesOffTheInflowsOfEveryRouteUpstream) {
  for (auto [span, area] : {std::pair{main[0], L"0.015"}, std::pair{branch[0], L"0.02"}}) {
    IdList sets;
    ASSERT_TRUE(store.GetAreaSetIdList(span, sets));
    store.GetAreaSetObjectOriginal(sets.front())->WriteSubAttribute(L"asarea", area);
  }
  store.CreateAreaSet(branch[1], KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.002")});
  store.CreateAreaSet(main[1], KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.001")});
  const auto inflow = [&](int32_t route, const wchar_t* number, const wchar_t* area) {
    CAreaInq* in = store.CreateAreaInq(route, KeyValueArray{CKeyValue(L"arspannum", number), CKeyValue(L"artlsetflg", L"5")});
    IdList sets;
    ASSERT_TRUE(store.GetInareasetIdList(IdOf(in), sets));
    CInareaset* set = store.GetInareasetObjectOriginal(sets.front());
    set->WriteSubAttribute(L"iasratiosetnum", L"1");
    set->WriteSubAttribute(L"iasarea", area);
  };
  inflow(branchRoute, L"1", L"0.002");
  inflow(mainRoute, L"2", L"0.0005");
  CWeb* w = store.GetWebObjectOriginal(web);
  for (auto [key, value] : {std::pair{L"aidflg", L"1"}, std::pair{L"aidinareaflg", L"0"}, std::pair{L"aidfai", L"10"},
                            std::pair{L"aidqr", L"1000"}, std::pair{L"wbareasetflg", L"1"}})
    w->WriteSubAttribute(key, value);
  struct Case {
    const wchar_t* limit;
    int32_t branch1, branch2, main1, main2, main3;
  };
  for (const Case& c : {Case{L"0.0375", 0, 0, 0, 0, 1}, Case{L"0.03", 0, 0, 0, 1, 1}, Case{L"0.01", 0, 1, 0, 1, 1},
                        Case{L"-0.001", 1, 1, 0, 1, 1}}) {
    w->WriteSubAttribute(L"aidarea", c.limit);
    for (int32_t simType : {0, 1, 2, 3}) {
      Mode(simType);
      pane.shownTexts.clear();
      ASSERT_EQ(Scan(), 0) << "mode " << simType << "\n" << Messages();
      const std::wstring at = std::wstring(L"limit ") + c.limit + L" mode " + std::to_wstring(simType);
      EXPECT_EQ(Stored(branch[0])->GetSubAttributeInt(L"spattrib", -1), c.branch1) << at;
      EXPECT_EQ(Stored(branch[1])->GetSubAttributeInt(L"spattrib", -1), c.branch2) << at;
      EXPECT_EQ(Stored(main[0])->GetSubAttributeInt(L"spattrib", -1), c.main1) << at;
      EXPECT_EQ(Stored(main[1])->GetSubAttributeInt(L"spattrib", -1), c.main2) << at;
      EXPECT_EQ(Stored(main[2])->GetSubAttributeInt(L"spattrib", -1), c.main3) << at;
    }
  }
}

}  // namespace
}  // namespace dw::test
