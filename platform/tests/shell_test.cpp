// Starting programs with argument vectors, opening documents, and the desktop's folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
namespace shell = dw::platform::shell;

namespace {

using dw::test::ScopedEnv;

// Each test works in its own member folder m_dir, set before its body runs, and judges a started
// program by the files it leaves there. Folders are passed as fs::path, but program arguments are
// wide strings, so a path used as an argument goes through W first.
class FilesShell : public ::testing::Test {
 protected:
  void SetUp() override { m_dir = dw::test::ScratchFolder(DW_TEST_OUT); }
  // A detached program finishes on its own time: wait for the file it writes (a minute at most).
  static bool WaitFor(const fs::path& file) {
    for (int i = 0; i < 6000 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Looks once more because the loop also ends when its 6000 waits of 10 ms run out. True means
    // only that the file exists, so a program that writes content must put it in place complete.
    return fs::exists(file);
  }
  std::wstring W(const fs::path& p) const { return dw::platform::text::FromUtf8(p.native()); }
  fs::path m_dir;
};

TEST_F(FilesShell, ArgumentsAreNeverReadByAShell) {
  // A shell would split this at the semicolon and run both touch commands, leaving "injected" and
  // "injected2" in the working folder m_dir. Passed as one argument, it is just an odd file name.
  const std::wstring hostile = W(m_dir / "a b; touch injected $(touch injected2)");
  // Starts at -1 so that the 0 expected below must have been written by RunProgram.
  int32_t code = -1;
  ASSERT_TRUE(shell::RunProgram({L"touch", hostile}, code, m_dir));
  EXPECT_EQ(0, code);
  EXPECT_TRUE(fs::exists(m_dir / "a b; touch injected $(touch injected2)"));
  EXPECT_FALSE(fs::exists(m_dir / "injected"));
  EXPECT_FALSE(fs::exists(m_dir / "injected2"));

  // A program that ran and failed still gives true; its result is only in the exit code. False is
  // kept for a program that could not be started.
  ASSERT_TRUE(shell::RunProgram({L"sh", L"-c", L"exit 7"}, code));
  EXPECT_EQ(7, code);
  // The redirection works only because sh is named as the program. The relative where.txt lands in
  // m_dir, which shows that the folder argument becomes the working folder.
  ASSERT_TRUE(shell::RunProgram({L"sh", L"-c", L"pwd > where.txt"}, code, m_dir));
  EXPECT_EQ(m_dir.string() + "\n", dw::test::ReadWholeFile(m_dir / "where.txt"));

  std::wstring error;
  EXPECT_FALSE(shell::RunProgram({L"no-such-program-of-drainwright"}, code, {}, &error));
  EXPECT_EQ(L"No such file or directory", error);
  // An empty vector names no program, so nothing can start.
  EXPECT_FALSE(shell::RunProgram({}, code));
}

TEST_F(FilesShell, StartedProgramsRunOnTheirOwn) {
  const fs::path mark = m_dir / "started; rm -rf x";
  ASSERT_TRUE(shell::StartProgram({L"touch", W(mark)}));
  EXPECT_TRUE(WaitFor(mark));
  std::wstring error;
  EXPECT_FALSE(shell::StartProgram({L"no-such-program-of-drainwright"}, {}, &error));
  EXPECT_EQ(L"No such file or directory", error);
  // touch itself can be found here; the missing working folder alone makes the start fail.
  EXPECT_FALSE(shell::StartProgram({L"touch", L"x"}, m_dir / "missing folder", &error));
}

TEST_F(FilesShell, DocumentsOpenThroughTheDesktopOpener) {
  // A stand-in opener first on PATH records what it was given.
  fs::create_directories(m_dir / "bin");
  const fs::path opener = m_dir / "bin" / "xdg-open";
  // The text goes to opened.tmp and is then renamed, so WaitFor can't see "opened" half written.
  // Only $1 is recorded, without a newline: a path split at its spaces would come out as
  // "/work/報告書" and fail the comparison.
  dw::test::WriteWholeFile(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.tmp\"\n"
                                   "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened\"\n");
  fs::permissions(opener, fs::perms::owner_all);
  // The old PATH stays behind the new folder because the script itself needs dirname and mv.
  const std::string path = m_dir.string() + "/bin:" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  ScopedEnv pathVar("PATH", path.c_str());
  ASSERT_TRUE(shell::OpenDocument("/work/報告書 (final); `rm -rf ~`.pdf"));
  ASSERT_TRUE(WaitFor(m_dir / "bin" / "opened"));
  EXPECT_EQ("/work/報告書 (final); `rm -rf ~`.pdf", dw::test::ReadWholeFile(m_dir / "bin" / "opened"));
}

TEST_F(FilesShell, DesktopFolders) {
  ScopedEnv home("HOME", m_dir.c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (m_dir / "cfg").c_str());
  ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
  ScopedEnv temp("TMPDIR", (m_dir / "tmp").c_str());
  ScopedEnv noDocuments("XDG_DOCUMENTS_DIR", nullptr);
  fs::path p;
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Documents, p));
  EXPECT_EQ(m_dir, p);  // not configured: the home folder
  {
    // The environment names the folder where the file does not (a relative value is no folder).
    ScopedEnv documents("XDG_DOCUMENTS_DIR", (m_dir / "docs").c_str());
    ASSERT_TRUE(shell::GetFolder(shell::Folder::Documents, p));
    EXPECT_EQ(m_dir / "docs", p);
    ScopedEnv relative("XDG_DOCUMENTS_DIR", "docs");
    ASSERT_TRUE(shell::GetFolder(shell::Folder::Documents, p));
    EXPECT_EQ(m_dir, p);
  }
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Desktop, p));
  EXPECT_EQ(m_dir / "Desktop", p);
  // Written only after the first lookups, so the same call must now give another answer: Documents
  // moves from m_dir to m_dir/書類, with $HOME in the value replaced.
  dw::test::WriteWholeFile(m_dir / "cfg/user-dirs.dirs",
                           "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/書類\"\nXDG_DESKTOP_DIR=\"/srv/desk\"\n");
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Documents, p));
  EXPECT_EQ(m_dir / "書類", p);
  {
    ScopedEnv documents("XDG_DOCUMENTS_DIR", "/elsewhere");  // the file wins
    ASSERT_TRUE(shell::GetFolder(shell::Folder::Documents, p));
    EXPECT_EQ(m_dir / "書類", p);
  }
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Desktop, p));
  EXPECT_EQ(fs::path("/srv/desk"), p);
  ASSERT_TRUE(shell::GetFolder(shell::Folder::DataHome, p));
  // The relative XDG_DATA_HOME set above is passed over for the default below HOME.
  EXPECT_EQ(m_dir / ".local/share", p);
  ASSERT_TRUE(shell::GetFolder(shell::Folder::ConfigHome, p));
  EXPECT_EQ(m_dir / "cfg", p);
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Temp, p));
  EXPECT_EQ(m_dir / "tmp", p);
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Programs, p));
  EXPECT_EQ(fs::path("/usr/bin"), p);
  ScopedEnv noTemp("TMPDIR", nullptr);
  ASSERT_TRUE(shell::GetFolder(shell::Folder::Temp, p));
  EXPECT_EQ(fs::path("/tmp"), p);
}

}  // namespace
