// The lock a spreadsheet program keeps beside a file it shows: what it says of its holder, what
// at its name is no lock (and is never waited on), and the free name beside a held workbook.
#include "app/sheetbook/open_workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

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

}  // namespace
}  // namespace dw::sheetbook
