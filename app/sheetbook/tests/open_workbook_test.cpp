// The lock a spreadsheet program keeps beside a file it shows: what it says of its holder, what
// at its name is no lock (and is never waited on), and the free name beside a held workbook.
#include "app/sheetbook/open_workbook.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/codepage.h"
#include "test_support/other_accounts.h"
#include "test_support/scratch_folder.h"

extern char** environ;

namespace dw::sheetbook {
namespace {

namespace fs = std::filesystem;

void WriteLockText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

TEST(SpreadsheetLock, WhatTheLockSaysAndWhatIsNoLock) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  const fs::path book = dir / "流量表.xlsx";
  EXPECT_EQ(SpreadsheetLockOf(book), dir / ".~lock.流量表.xlsx#");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;  // at the lock's name; null: nothing there
    bool held;
    const wchar_t* english;
    const wchar_t* japanese;
  } const cases[] = {
      {"no lock", nullptr, false, L"", L""},
      {"a lock of the office program",
       [](const fs::path& at) { WriteLockText(at, "Hanako Sato,hanako,drafting-3,31.12.2026 09:15,file:///home/hanako/.config/libreoffice/4;"); },
       true, L"Hanako Sato on drafting-3 since 31.12.2026 09:15", L"Hanako Sato、drafting-3、31.12.2026 09:15 から"},
      {"no author, an escaped comma in the account",
       [](const fs::path& at) { WriteLockText(at, ",sato\\,h,host 1,01.01.2027 08:00,x;\n"); }, true,
       L"sato,h on host 1 since 01.01.2027 08:00", L"sato,h、host 1、01.01.2027 08:00 から"},
      {"an empty lock", [](const fs::path& at) { WriteLockText(at, ""); }, true, L"", L""},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, false, L"", L""},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, false, L"", L""},
      {"a link to a lock elsewhere",
       [&](const fs::path& at) {
         WriteLockText(dir / "elsewhere", "x,y,z,w;");
         fs::create_symlink(dir / "elsewhere", at);
       },
       false, L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path lock = SpreadsheetLockOf(book);
    fs::remove_all(lock);
    if (c.plant) c.plant(lock);
    SpreadsheetHolder holder;
    EXPECT_EQ(FindSpreadsheetHolder(book, holder), c.held);
    EXPECT_EQ(holder.Describe(false), c.english);
    EXPECT_EQ(holder.Describe(true), c.japanese);
  }
}

// The free name skips names where anything stands (a file, a dangling link) and names that a
// spreadsheet program holds though no file stands there yet.
TEST(SpreadsheetLock, TheFreeNameBesideAHeldWorkbook) {
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  const fs::path book = dir / "report.xlsx";
  EXPECT_EQ(FreeWorkbookName(book), dir / "report (2).xlsx");
  WriteLockText(dir / "report (2).xlsx", "taken");
  fs::create_symlink(dir / "gone", dir / "report (3).xlsx");
  WriteLockText(SpreadsheetLockOf(dir / "report (4).xlsx"), ",u,h,d,p;");
  EXPECT_EQ(FreeWorkbookName(book), dir / "report (5).xlsx");
}

std::string ThisHost() {
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  return name;
}

// A stand-in for the office program: a copy of sleep under the office program's process name,
// started as `account`, waited for until it runs under that name. Ended at destruction.
class OfficeStandIn {
 public:
  OfficeStandIn(const fs::path& folder, const test::Account& account) {
    const fs::path program = folder / "soffice.bin";
    fs::copy_file("/bin/sleep", program, fs::copy_options::overwrite_existing);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> line = test::AsAccount(account, program.string(), {"600"});
    std::vector<char*> argv;
    for (std::string& a : line) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    for (int i = 0; pid_ > 0 && i < 1000 && !Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~OfficeStandIn() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool Running() const {
    std::ifstream comm("/proc/" + std::to_string(pid_) + "/comm");
    std::string name;
    return std::getline(comm, name) && name == "soffice.bin";
  }

 private:
  pid_t pid_ = -1;
};

// A lock left by an office program that has ended on this host holds nothing; one whose program
// still runs, one of another host (a name that only begins or ends like this one's among them)
// and one of an account this host does not know are held. The lock itself is left where it is.
TEST(SpreadsheetLock, ALockWhoseProgramHasEndedHereIsStale) {
  const auto accounts = test::SharedAccounts();
  const fs::path dir = test::ScratchFolder(DW_TEST_OUT);
  const fs::path book = dir / "Talstraße.xlsx";
  const fs::path lock = SpreadsheetLockOf(book);
  const std::string host = ThisHost();
  ASSERT_FALSE(host.empty());
  std::string upperHost = host;
  for (char& c : upperHost) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Without root there is no account of this host under which no office program may start
  // meanwhile (the journeys open workbooks in the real one): the held cases alone are tried.
  const std::string user = accounts ? accounts->second.name : std::string(::getpwuid(::geteuid())->pw_name);
  struct Case {
    const char* what;
    std::string user;
    std::string host;
    bool held;
  } const cases[] = {
      {"this host, its program ended", user, host, false},
      {"this host in capitals", user, upperHost, false},
      {"another host", user, "drafting-3", true},
      {"another host of this one's name in another domain", user, host + ".example.org", true},
      {"another host whose name is this one's without its end", user, host.substr(0, host.find('.')) == host
                                                                      ? host.substr(0, host.size() - 1)
                                                                      : host.substr(0, host.find('.')),
       true},
      {"an account this host does not know", "nobody-of-this-host", host, true},
      {"no account", "", host, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.held && !accounts) continue;
    WriteLockText(lock, "Hanako Sato," + c.user + "," + c.host + ",31.12.2026 09:15,file:///home/x/.config/libreoffice/4;");
    SpreadsheetHolder holder;
    EXPECT_EQ(FindSpreadsheetHolder(book, holder), c.held);
    EXPECT_TRUE(fs::exists(lock));
  }
  // The office program running under the lock's account holds it; once it ends, no more.
  if (!accounts) return;
  const fs::path bin = dir / "office";
  fs::create_directories(bin);
  fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  WriteLockText(lock, "Hanako Sato," + user + "," + host + ",31.12.2026 09:15,x;");
  {
    OfficeStandIn office(bin, accounts->second);
    ASSERT_TRUE(office.Running());
    SpreadsheetHolder holder;
    EXPECT_TRUE(FindSpreadsheetHolder(book, holder));
    EXPECT_EQ(holder.Describe(false), L"Hanako Sato on " + platform::text::FromUtf8(host) + L" since 31.12.2026 09:15");
    // ... and not as another account: the office program of someone else on the host is not its.
    EXPECT_FALSE(OfficeProgramRunsAs(accounts->first.uid));
  }
  SpreadsheetHolder holder;
  EXPECT_FALSE(FindSpreadsheetHolder(book, holder));
  // The free name beside a workbook skips no name for a stale lock.
  WriteLockText(SpreadsheetLockOf(dir / "Talstraße (2).xlsx"), "a," + user + "," + host + ",d,p;");
  EXPECT_EQ(FreeWorkbookName(book), dir / "Talstraße (2).xlsx");
}

}  // namespace
}  // namespace dw::sheetbook
