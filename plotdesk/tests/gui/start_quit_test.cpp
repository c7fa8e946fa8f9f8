// dwplotdesk itself, started and ended as the desktop does it: on this test's own X server with
// scratch settings and no print scheduler, it must come up with its window and, on SIGTERM,
// close normally (exit code 0) having written no setting. Its desktop entry passes the
// desktop's own validator.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "test_support/config_home.h"
#include "test_support/program_windows.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// True at the first regular file at any depth; empty folders do not count. The error_code
// overloads keep the walk from throwing on a missing or unreadable folder, which gives false just
// as an empty one does.
bool FolderHoldsFiles(const fs::path& folder) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file()) return true;
  return false;
}

TEST(Dwplotdesk, StartsAndQuitsOnTerminateWritingNoSetting) {
  dw::test::ScopedConfigHome settings;
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::ScopedEnv home("HOME", (dir / "home").string());
  dw::test::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  dw::test::ScopedEnv cups("CUPS_SERVER", (dir / "none.sock").string());
  dw::test::ScopedEnv leaks("LSAN_OPTIONS", std::string("suppressions=") + DW_LSAN_GUI_SUPPRESSIONS + ":print_suppressions=0");
  fs::create_directories(dir / "config");

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  std::string program = DW_DWPLOTDESK;
  char* args[] = {program.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns its error number directly, so 0 means success. The child gets environ as
  // it stands at this call, which is why the scoped variables are set above.
  ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);

  int status = 0;
  bool exited = false;
  bool shown = false;
  const auto deadline = std::chrono::steady_clock::now() + 180s;
  while (std::chrono::steady_clock::now() < deadline && !shown) {
    // With WNOHANG the call gives 0 while the program runs and its pid once it has ended. That
    // also reaps it, so from then on the pid must not be signalled or waited for again; exited
    // records this.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    for (const std::string& title : dw::test::ViewableWindowTitles(display)) shown = shown || title == "Dwplotdesk";
    if (!shown) std::this_thread::sleep_for(100ms);
  }
  XCloseDisplay(display);
  ASSERT_FALSE(exited) << "the program ended during its start, status " << status;
  ASSERT_TRUE(shown) << "the program showed no window titled Dwplotdesk";

  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (!exited && std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid, &status, WNOHANG) == pid) exited = true;
    else std::this_thread::sleep_for(100ms);
  }
  if (!exited) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "the program did not end on SIGTERM";
  }
  // The exit code has a meaning only after a normal exit. A program that left SIGTERM at its
  // default action would be reported here as ended by signal 15.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(FolderHoldsFiles(dir / "config")) << "the program keeps no settings";
  EXPECT_FALSE(FolderHoldsFiles(settings.Dir())) << "the program keeps no settings";
}

TEST(Dwplotdesk, ItsDesktopEntryIsValid) {
  std::string output;
  // 2>&1 puts the validator's complaints into output as well; the quotes keep a path with spaces
  // in one piece.
  FILE* pipe = ::popen((std::string("desktop-file-validate '") + DW_DESKTOP_ENTRY + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  // Stricter than the exit status: a remark printed by a validator that returns 0 fails the test
  // too.
  EXPECT_TRUE(output.empty()) << output;
  // The desktop offers the program for the plot files the install's MIME package names, and
  // hands it the files it opens.
  const std::string entry = dw::test::ReadWholeFile(DW_DESKTOP_ENTRY);
  const std::string package = dw::test::ReadWholeFile(DW_MIME_PACKAGE);
  std::smatch line;
  ASSERT_TRUE(std::regex_search(entry, line, std::regex("\nMimeType=([^\n]*)"))) << entry;
  // With a semicolon in front, the first type is found like the others: a/b;c/d; becomes ;a/b;c/d;
  // and a search for ;a/b; matches a whole entry, not part of a longer name.
  const std::string declared = ";" + line[1].str();
  int types = 0;
  const std::regex typeElement("<mime-type type=\"([^\"]+)\"");
  for (std::sregex_iterator it(package.begin(), package.end(), typeElement), end; it != end; ++it, ++types)
    EXPECT_NE(declared.find(";" + (*it)[1].str() + ";"), std::string::npos) << (*it)[1].str() << " in " << declared;
  // The loop above checks nothing when the pattern matches nothing, so the count keeps such a
  // package from passing.
  EXPECT_GT(types, 0) << "the MIME package names no type";
  EXPECT_TRUE(std::regex_search(entry, std::regex("\nExec=dwplotdesk %[fF]\n"))) << entry;
}

}  // namespace
