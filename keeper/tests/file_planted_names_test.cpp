// The files written under names the suite derives (backups, auto-save copies, defaults, copies)
// against whatever someone else left at the name: each writer of the library in one table.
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

}  // namespace
}  // namespace dw::filetest
