// A page export killed at each of its file calls leaves nothing hidden in the page's folder once
// the next start or the next page written there has swept it, and the page is the earlier one or
// the new one, whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "dxf_sample.h"
#include "platform/files/hidden_files.h"
#include "test_support/file_call_kills.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

using namespace dw::drawing::test;
using dw::test::ReadWholeFile;
namespace fs = std::filesystem;

namespace page_kill_cases {

const fs::path kKillSupport = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path() / "support";

std::vector<std::string> Hidden(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
  return names;
}

int WritePage(const fs::path& out, bool release14) {
  CObjectManager store;
  FillSamplePens(store);
  CProfileDrawPage page(&store);
  FillSamplePage(page);
  const fs::path s = kKillSupport;
  return release14 ? page.DxfOutProfile13(out.wstring(), (s / "header.dxf").wstring(), (s / "table.dxf").wstring(),
                                          (s / "blocks.dxf").wstring())
                   : page.DxfOutProfile(out.wstring(), (s / "header12.dxf").wstring(), (s / "table12.dxf").wstring(),
                                        (s / "blocks12.dxf").wstring());
}

TEST(PageKills, APageKilledAtEachFileCallLeavesNothingHiddenAfterTheNextStartOrWrite) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  // The runs' notes of where they wrote, this test's own: no other test's start sweeps them.
  const fs::path home = dw::test::ScratchFolder(DW_TEST_OUT).string() + ".home";
  fs::create_directories(home / "hidden-notes");  // made before the count, as every run finds it
  fs::permissions(home / "hidden-notes", fs::perms::owner_all);
  const dw::test::ScopedEnv notes("DW_CONFIG_HOME", home.string());
  for (const bool release14 : {true, false}) {
    const fs::path out = folder / "page.dxf";
    dw::test::WriteWholeFile(out, "the earlier page");
    ASSERT_EQ(1, WritePage(folder / "whole.dxf", release14));
    const std::string whole = ReadWholeFile(folder / "whole.dxf");
    fs::remove(folder / "whole.dxf");
    int leftSome = 0;
    const int calls = dw::test::KillAtEachFileCall(
        [&] { WritePage(out, release14); },
        [&](int call, const dw::test::TracedRun& run) {
          const std::string at = (release14 ? "release 14, call " : "release 12, call ") + std::to_string(call);
          ASSERT_TRUE(run.killed) << at;
          const std::string page = ReadWholeFile(out);
          EXPECT_TRUE(page == "the earlier page" || page == whole) << at;
          if (!Hidden(folder).empty()) ++leftSome;
          // The next start, or the next run's write of the page, sweeps what the run left (a
          // writer lists a folder once a run, and sweeps only what was left for its own files).
          if (call % 2 == 1) {
            dw::platform::files::SweepFoldersOfEndedRuns();
          } else {
            const pid_t next = ::fork();
            if (next == 0) ::_exit(WritePage(out, release14) == 1 ? 0 : 1);
            int status = 0;
            ASSERT_EQ(next, ::waitpid(next, &status, 0)) << at;
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << at;
          }
          EXPECT_EQ(Hidden(folder), std::vector<std::string>{}) << at;
          dw::test::WriteWholeFile(out, "the earlier page");
        });
    if (calls == 0) GTEST_SKIP() << "no tracing of a child here";
    std::printf("%s: %d file calls, %d kills left hidden entries\n", release14 ? "release 14" : "release 12", calls,
                leftSome);
    EXPECT_GT(calls, 5);
    // The kills reached the moments a hidden name stands (the body's making, the page's naming).
    EXPECT_GT(leftSome, 0) << (release14 ? "release 14" : "release 12");
  }
}

}  // namespace page_kill_cases
