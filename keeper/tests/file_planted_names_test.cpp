// The files written under names the suite derives (backups, auto-save copies, defaults, copies)
// against whatever someone else left at the name: each writer of the library in one table.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/files/backup.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/tests/file_test_support.h"
#include "test_support/planted_names.h"

namespace dw::filetest {
namespace {

TEST(PlantedNames, EveryDerivedNameTakesARegularFileOrIsRefusedByName) {
  CEnglishScope english;
  CObjectManager store;
  BuildSmallProject(store, 16);
  std::atomic<int32_t> run{1};
  CObDefManager defaults;
  fs::path target;
  fs::path source;
  auto at = [&](const char* name) {
    return [&, name](const fs::path& folder) {
      source = folder / "source.xml";
      WriteWholeFile(source, "the person's project\n");
      return target = folder / name;
    };
  };
  auto atomic = [&](bool named) {
    return [&, named](std::wstring& message) {
      CAtomicFile file;
      file.UseNamedTemporary(named);
      if (!file.Open(target, message)) return false;
      file.WriteBytes("the output\n");
      return file.Commit(message);
    };
  };
  const std::vector<test::PlantedWriter> writers = {
      {"a new file, unnamed until the commit", at("page.dxf"), atomic(false)},
      {"a new file, hidden-named from the start", at("page.dxf"), atomic(true)},
      {"a copy under a backup's name", at("source.bak"),
       [&](std::wstring& message) { return CopyFileReplacing(source, target, message); }},
      {"the auto-save copy", at("recovery.hxx"),
       [&](std::wstring& message) {
         store.Backup();
         return SaveBackupFile(store, TextFromPath(target), &run, 16, message);
       }},
      {"the defaults file", at("defaults.xml"),
       [&](std::wstring& message) {
         if (defaults.GetDefList().empty()) defaults.GetDefList().push_back(std::make_unique<CObDefault>(objectdata::NODE));
         defaults.SetEditFlg(true);
         return defaults.SaveDefFile(TextFromPath(target), L"2.0", message) == CObDefManager::kSaveDone;
       }},
  };
  test::ExpectEveryPlantedKindHandled(writers, OutDir("planted_names"));
}

// A device at a derived name is the system's, never replaced: the write is refused by name and
// the device stays (the superuser, as these tests run, could replace it).
TEST(PlantedNames, ADeviceAtTheNameIsRefusedAndStays) {
  CEnglishScope english;
  const fs::path dir = OutDir("planted_names_device");
  const fs::path device = dir / "page.dxf";
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "no device can be made here";
  std::wstring message;
  CAtomicFile file;
  EXPECT_FALSE(file.Open(device, message));
  EXPECT_NE(std::wstring::npos, message.find(L"page.dxf")) << U8(message);
  EXPECT_FALSE(CopyFileReplacing(dir / "missing", device, message));
  struct stat st {};
  ASSERT_EQ(0, ::lstat(device.c_str(), &st));
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
}  // namespace dw::filetest
