// Whole files and growing logs written where others can write, and the settings files written
// through them, against whatever someone else left at the name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

}  // namespace whole_file_test
