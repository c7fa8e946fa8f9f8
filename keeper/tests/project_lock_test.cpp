// The lock file beside a project is read as another program or machine may have written it: only
// its first line counts, and each of its fields is shortened to what a message can show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "keeper/files/project_lock.h"
#include "test_support/scratch_folder.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

TEST(ProjectLockFile, AHolderOfAnotherMachineIsReadFromTheFirstLineWithBoundedFields) {
  const fs::path folder = test::ScratchFolder(DW_TEST_OUT);
  const fs::path project = folder / "held.hxx";
  struct Case {
    const char* name;
    std::string bytes;
    std::wstring user;
  };
  const std::string longName(100000, 'u');
  const Case cases[] = {
      {"a plain line", "planner,far-host,77,2026-12-29 09:00,dwswitcher;\n", L"planner"},
      {"a line ended by CR LF, another line after", "planner,far-host,77,2026-12-29 09:00,dwswitcher;\r\nx,y,1,2,3;\n",
       L"planner"},
      {"a name of a hundred thousand characters", longName + ",far-host,77,2026-12-29 09:00,dwswitcher;\n",
       std::wstring(256, L'u')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteWholeFile(LockFileOf(project), c.bytes);
    LockHolder holder;
    ASSERT_TRUE(FindLiveHolder(project, holder));
    EXPECT_EQ(c.user, holder.user);
    EXPECT_EQ(L"far-host", holder.host);
    EXPECT_EQ(77, holder.pid);
    EXPECT_EQ(L"dwswitcher", holder.program);
  }
  // A first line too long to hold the five fields within the bound names no holder.
  test::WriteWholeFile(LockFileOf(project), std::string(1 << 20, 'x') + ",far-host,77,2026-12-29 09:00,dwswitcher;\n");
  LockHolder holder;
  EXPECT_FALSE(FindLiveHolder(project, holder));
}

}  // namespace
}  // namespace dw
