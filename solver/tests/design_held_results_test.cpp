// The designed results of the branched storm web held to the project files the scan wrote before
// (solver/tests/data/designed): in the test mode and each design mode, and with the aid
// judgement over area sets and over the first spans, every record of the designed project must
// be as it was, attribute for attribute. A change that only makes the scan faster leaves these
// files alone; one that changes a result names the first record and attribute it changed.
//
// DW_WRITE_DESIGNED=<folder> writes the designed projects into the folder instead of comparing
// (what made the held files; run it with the build whose results are to be held).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "keeper/files/project_writer.h"
#include "solver/design/profile_sim.h"
#include "solver/tests/branched_storm_web.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

struct HeldCase {
  const char* name;  // the held file's stem
  int32_t mode;      // -1 the test mode
  int aid;           // 0 off, 1 over area sets, 2 over the first spans
};

const HeldCase kCases[] = {
    {"test", -1, 0}, {"mode0", 0, 0},         {"mode1", 1, 0},          {"mode2", 2, 0},
    {"mode3", 3, 0}, {"aid_areasets_0", 0, 1}, {"aid_areasets_3", 3, 1}, {"aid_firstspans_2", 2, 2},
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

// A main route of 15 spans and a branch of 10.
constexpr int32_t kSpans = 30;

class QuietOutput : public IMessageOutput {
 public:
  void ShowMessage(const std::wstring& text) override { texts.push_back(text); }
  void Beep() override {}
  std::vector<std::wstring> texts;
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Empty when equal; otherwise the first line that differs with the record it belongs to.
std::string FirstDifference(const std::string& held, const std::string& designed) {
  const std::vector<std::string> a = Lines(held), b = Lines(designed);
  std::string record = "(the file's head)";
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string& x = i < a.size() ? a[i] : std::string("(end of file)");
    const std::string& y = i < b.size() ? b[i] : std::string("(end of file)");
    if (x != y)
      return "line " + std::to_string(i + 1) + " in " + record + ":\n  held:     " + x + "\n  designed: " + y;
    // A record starts on a line of its own, one tab in: "\t<span id = ...>".
    if (x.size() > 2 && x[0] == '\t' && x[1] == '<' && x[2] != '/') record = x.substr(1);
  }
  return {};
}

class DesignHeldResultsTest : public ::testing::TestWithParam<HeldCase> {
 protected:
  void TearDown() override {
    CObjectManager owner;
    owner.ReSetDefManager(new CObDefManager);
  }
};

TEST_P(DesignHeldResultsTest, DesignedProjectIsAsHeld) {
  const HeldCase& c = GetParam();
  SetUiLanguage(Language::English);
  branched::Web web = c.aid == 0 ? branched::BuildBranched(kSpans) : branched::BuildBranchedAid(kSpans, c.aid == 1);
  branched::SetMode(web, c.mode < 0 ? 0 : c.mode);
  QuietOutput quiet;
  CMessageOutputScope output(quiet);
  CProfileSim engine;
  if (c.mode < 0) engine.UseTestMode();
  ASSERT_EQ(engine.CalcScan(web.store.get(), web.webId, L""), 0) << (quiet.texts.empty() ? L"" : quiet.texts.back());
  // The messages of the run are results too: they are held after the project, as a comment.
  std::wstring messages;
  for (const std::wstring& text : quiet.texts) messages += text + L"\n";

  const char* writeTo = std::getenv("DW_WRITE_DESIGNED");
  const fs::path folder = writeTo != nullptr ? fs::path(writeTo) : fs::path(DW_TEST_DATA) / "designed";
  const fs::path scratch = fs::path(DW_TEST_OUT) / "held_results";
  fs::create_directories(scratch);
  const fs::path designed = (writeTo != nullptr ? folder : scratch) / (std::string(c.name) + ".hxf");
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(*web.store, designed.wstring(), 13, error)) << error;
  {
    std::ofstream out(designed, std::ios::binary | std::ios::app);
    out << "<!-- messages\n";
    for (wchar_t ch : messages) out << (ch < 0x80 ? static_cast<char>(ch) : '?');
    out << "-->\n";
  }
  if (writeTo != nullptr) GTEST_SKIP() << "written " << designed;
  const std::string designedText = Read(designed);
  fs::remove(designed);
  const fs::path held = folder / (std::string(c.name) + ".hxf");
  ASSERT_TRUE(fs::exists(held)) << held;
  const std::string difference = FirstDifference(Read(held), designedText);
  EXPECT_TRUE(difference.empty()) << c.name << ": the designed project differs from " << held << " at " << difference;
}

INSTANTIATE_TEST_SUITE_P(Modes, DesignHeldResultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// The comparison itself: equal texts pass, a changed value is found and named by its record.
TEST(DesignHeldResultsCompare, NamesTheRecordOfTheFirstChange) {
  const std::string held = "<head>\n\t<span id = \"7\">\n\t\t<spve>1.2000000000000</spve>\n\t</span>\n";
  EXPECT_EQ(FirstDifference(held, held), "");
  std::string changed = held;
  changed.replace(changed.find("1.2000000000000"), 15, "1.2000000000001");
  const std::string difference = FirstDifference(held, changed);
  EXPECT_NE(difference.find("line 3"), std::string::npos) << difference;
  EXPECT_NE(difference.find("span id = \"7\""), std::string::npos) << difference;
  EXPECT_NE(FirstDifference(held, held + "\t<span id = \"8\">\n"), "");
}

// A run over one web of a project that holds a much larger web beside it: what the run's cache
// reads of the store stays within the web's own records (its spans, their area sets and the
// records of its routes and nodes), however large the other web. A cache that indexed the whole
// store for the run would hold the other web's 1,200 spans and their records.
TEST(DesignHeldResultsCompare, ARunReadsItsOwnWebsRecords) {
  branched::Web project = branched::BuildBranched(1200);
  CObjectManager& store = *project.store;
  const int32_t small = branched::IdOf(store.CreateWeb(2, KeyValueArray{CKeyValue(L"webname", L"S")}));
  CWeb* web = store.GetWebObjectOriginal(small);
  for (const auto& [key, value] : store.GetWebObjectOriginal(project.webId)->GetSubAttribute())
    if (key != L"webname") web->WriteSubAttribute(key.c_str(), value.str());
  const int32_t route = branched::IdOf(store.CreateRoute(small, 0, KeyValueArray{CKeyValue(L"routenum", L"1")}));
  int32_t lower = branched::IdOf(store.CreateNode(KeyValueArray{CKeyValue(L"ndnewgl", L"10.0000000000000")}));
  constexpr int32_t kSmallSpans = 6;
  for (int32_t k = kSmallSpans; k >= 1; --k) {
    const std::wstring level = FormatW(L"%.13f", 10.0 + 0.1 * (kSmallSpans + 1 - k));
    const int32_t upper = branched::IdOf(store.CreateNode(KeyValueArray{CKeyValue(L"ndnewgl", level)}));
    branched::AddLoadedSpan(store, route, upper, lower, k, level);
    lower = upper;
  }
  SetUiLanguage(Language::English);
  QuietOutput quiet;
  CMessageOutputScope output(quiet);
  CProfileSim engine;
  std::size_t held = 0;
  int32_t designed = 0;
  engine.SetDesignHook([&](CProfileSim& run, CSpanCale&, int32_t, int32_t) {
    held = std::max(held, run.GetRouteCache().HeldIds());
    ++designed;
    return 0;
  });
  EXPECT_EQ(engine.CalcScan(&store, small, L""), 0);
  EXPECT_EQ(designed, kSmallSpans);
  // Each of the six spans has an area set and a cumulative set, its two nodes' spans and its
  // lower span; the route its spans, inflows, outflows, change points and crossings.
  EXPECT_GT(held, 0u);
  EXPECT_LE(held, 20u * kSmallSpans);
}

}  // namespace
}  // namespace dw::test
