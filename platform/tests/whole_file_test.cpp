// Whole files and growing logs written where others can write, and the settings files written
// through them, against whatever someone else left at the name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/ini/profile.h"
#include "test_support/planted_names.h"
#include "test_support/scratch_folder.h"

namespace whole_file_test {

namespace fs = std::filesystem;

TEST(WholeFilePlantedNames, EveryWriterTakesItsNameOrRefusesAFolder) {
  fs::path target;
  auto at = [&](const char* name) { return [&, name](const fs::path& folder) { return target = folder / name; }; };
  dw::test::ExpectEveryPlantedKindHandled(
      {{"a whole file", at("entry.desktop"),
        [&](std::wstring&) { return dw::platform::files::ReplaceWholeFile(target, "[Desktop Entry]\n") == 0; }, false},
       {"a log that grows", at("run.log"),
        [&](std::wstring&) {
          std::FILE* log = dw::platform::files::OpenNewFileAt(target);
          if (log == nullptr) return false;
          const bool written = std::fputs("line 1\n", log) >= 0;
          return std::fclose(log) == 0 && written;
        },
        false},
       {"a settings file", at("settings.ini"),
        [&](std::wstring&) {
          return dw::platform::ini::WritePrivateProfileString(L"Control", L"Key", L"値", target.wstring());
        },
        false}},
      dw::test::ScratchFolder(DW_TEST_OUT));
}

// A log takes its name with its first bytes: until then, and after a run that wrote nothing, the
// earlier log stands at its name with its bytes, and nothing hidden is left beside it.
TEST(WholeFileLogs, AnEarlierLogStandsUntilTheNewOneHasBytes) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path log = folder / "run.log";
  dw::test::WriteWholeFile(log, "earlier run\n");
  std::FILE* quiet = dw::platform::files::OpenNewFileAt(log);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ("earlier run\n", dw::test::ReadWholeFile(log));
  EXPECT_EQ(0, std::fclose(quiet));
  EXPECT_EQ("earlier run\n", dw::test::ReadWholeFile(log));
  std::FILE* next = dw::platform::files::OpenNewFileAt(log);
  ASSERT_NE(next, nullptr);
  ASSERT_GE(std::fputs("line 1\n", next), 0);
  ASSERT_EQ(0, std::fflush(next));
  EXPECT_EQ("line 1\n", dw::test::ReadWholeFile(log)) << "the log is read while it grows";
  ASSERT_GE(std::fputs("line 2\n", next), 0);
  EXPECT_EQ(0, std::fclose(next));
  EXPECT_EQ("line 1\nline 2\n", dw::test::ReadWholeFile(log));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_EQ(std::vector<std::string>{"run.log"}, names);
}

// A file the person marked read-only (no write bit) is not replaced behind their back, as a save
// asks about it: the whole file is refused with EACCES and the file keeps its bytes and bits.
TEST(WholeFiles, AWriteProtectedFileIsNotReplaced) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path file = folder / "entry.desktop";
  dw::test::WriteWholeFile(file, "kept\n");
  ASSERT_EQ(0, ::chmod(file.c_str(), 0444));
  EXPECT_EQ(EACCES, dw::platform::files::ReplaceWholeFile(file, "new\n"));
  EXPECT_EQ("kept\n", dw::test::ReadWholeFile(file));
  struct stat st {};
  ASSERT_EQ(0, ::stat(file.c_str(), &st));
  EXPECT_EQ(0444u, st.st_mode & 07777);
  // Writable again, it is replaced and keeps its bits.
  ASSERT_EQ(0, ::chmod(file.c_str(), 0640));
  EXPECT_EQ(0, dw::platform::files::ReplaceWholeFile(file, "new\n"));
  EXPECT_EQ("new\n", dw::test::ReadWholeFile(file));
  ASSERT_EQ(0, ::stat(file.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);
}

}  // namespace whole_file_test
