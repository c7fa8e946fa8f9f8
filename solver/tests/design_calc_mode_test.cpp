// How a web's sewage flows are summed ("wbsqrmode"): the support folder's calculation-mode file
// "HXCAL.INI", written here by Python's configparser as another program would write it, and the
// flow methods the web's spans use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "solver/design/profile_sim.h"
#include "solver/tests/span_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

class CalcModeEngine : public CProfileSim {
 public:
  using CProfileSim::SetSqrmode;
};

// Runs the test from another folder and goes back.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& folder) : m_saved(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(m_saved); }

 private:
  std::filesystem::path m_saved;
};

class CalcModeTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SpanStoreTest::SetUp();
    for (const wchar_t* name : {L"SV1", L"SV2"}) store.CreateSvperarea(KeyValueArray{CKeyValue(L"saname", name)});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR1")});
    store.CreateCombi(
        KeyValueArray{CKeyValue(L"csname", L"CB"), CKeyValue(L"cssvname", L"SV1"), CKeyValue(L"csqrname", L"QR1")});
    folder = ScratchFolder(DW_TEST_OUT);
    engine.SetStore(&store);
  }

  // A web of the disposal type with one route whose spans use the named methods, its mode a
  // stale value that the engine must replace.
  int32_t WebWith(int32_t type, const std::vector<const wchar_t*>& methods) {
    const int32_t id = IdOf(store.CreateWeb(type, KeyValueArray{CKeyValue(L"webname", L"M")}));
    const int32_t route = IdOf(store.CreateRoute(id, 0, KeyValueArray{CKeyValue(L"routenum", L"1")}));
    int32_t upper = Node();
    int32_t no = 1;
    for (const wchar_t* method : methods) {
      const int32_t lower = Node();
      store.CreateSpanNoarea(upper, lower, route,
                             KeyValueArray{CKeyValue(L"splength", L"10"), CKeyValue(L"spno", std::to_wstring(no++)),
                                           CKeyValue(L"calcstylename", method)});
      upper = lower;
    }
    store.GetWebObjectOriginal(id)->WriteSubAttribute(L"wbsqrmode", L"9");
    return id;
  }
  std::wstring ModeOf(int32_t webId) {
    engine.SetSqrmode(webId);
    return store.GetWebObjectOriginal(webId)->GetSubAttribute(L"wbsqrmode");
  }
  // The file in the folder; without a value its section has no key.
  void WriteFile(const std::filesystem::path& in, const std::string& value) {
    const std::string command = "/usr/bin/python3 '" + std::string(DW_TEST_DATA) + "/write_calc_mode_file.py' '" +
                                (in / "HXCAL.INI").string() + "'" + (value.empty() ? "" : " '" + value + "'");
    ASSERT_EQ(0, std::system(command.c_str())) << command;
    // A file rewritten within one clock tick would otherwise be served from the reader's cache.
    platform::ini::ClearProfileCache();
  }

  std::filesystem::path folder;
  CalcModeEngine engine;
};

TEST_F(CalcModeTest, FileModeAndFlowMethodsDecide) {
  struct Case {
    int32_t disposal;
    std::string file;  // the key's value; empty: the key is missing
    std::vector<const wchar_t*> methods;
    const wchar_t* mode;
    const char* why;
  };
  const Case cases[] = {
      {0, "1", {L"SV1", L"SV2"}, L"2", "two sewage methods: summed span by span"},
      {0, "1", {L"SV1", L"SV1"}, L"0", "one method for the whole web"},
      {0, "1", {L"SV1", L"nothing", L"SV1"}, L"0", "a name no method has is passed over"},
      {0, "1", {}, L"0", "a web without spans"},
      {3, "1", {L"SV1", L"CB"}, L"0", "a combined method stands for its sewage method"},
      {3, "1", {L"SV2", L"CB"}, L"2", "a combined method on another sewage method"},
      {0, "7", {L"SV1", L"SV2"}, L"2", "every mode but 0 and 2 looks at the methods"},
      {1, "2", {L"SV1"}, L"2", "mode 2 sums span by span whatever the methods"},
      {0, "0", {L"SV1", L"SV2"}, L"0", "mode 0 never does"},
      {0, "", {L"SV1", L"SV2"}, L"0", "a file without the key counts as mode 0"},
      {2, "2", {L"SV1", L"SV2"}, L"0", "a storm web has no sewage to sum"},
      {2, "1", {L"SV1", L"SV2"}, L"0", "a storm web, whatever its methods"},
      {5, "2", {L"SV1", L"SV2"}, L"0", "nor has a web of any other disposal type"},
  };
  engine.set_support(TextFromPath(folder));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WriteFile(folder, c.file);
    EXPECT_EQ(ModeOf(WebWith(c.disposal, c.methods)), c.mode);
  }
}

// The file is found only in the support folder, whatever separators its text was written with;
// without a folder, or without the file in it, the mode is 0.
TEST_F(CalcModeTest, OnlyTheSupportFoldersFileCounts) {
  const int32_t mixed = WebWith(0, {L"SV1", L"SV2"});
  // A file in the working folder is no stand-in for the support folder's.
  WriteFile(folder, "2");
  WorkingFolder here(folder);
  EXPECT_EQ(engine.CalcModeFilePath(), L"");
  EXPECT_EQ(ModeOf(mixed), L"0");

  const std::filesystem::path support = FreshFolder(folder / "support");
  engine.set_support(TextFromPath(support));
  EXPECT_EQ(ModeOf(mixed), L"0") << "no file in the support folder";

  WriteFile(support, "1");
  std::wstring windowsText = TextFromPath(support) + L"\\";
  for (wchar_t& c : windowsText)
    if (c == L'/') c = L'\\';
  engine.set_support(windowsText);
  EXPECT_EQ(engine.CalcModeFilePath(), TextFromPath(support / "HXCAL.INI"));
  EXPECT_EQ(ModeOf(mixed), L"2");
}

}  // namespace
}  // namespace dw::test
