#pragma once
// What the format editor's headless tests share: the shipped defaults file read once into the
// process's defaults manager, and a scratch folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "test_support/scratch_folder.h"

namespace dw::layouter::test {

inline void ReadShippedDefaults() {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(dw::TextFromPath(std::filesystem::path(DW_SUPPORT_DIR) / "zudata_default.txt"),
                                       message);
  }();
  ASSERT_TRUE(read);
}

inline std::filesystem::path SupportDir() { return std::filesystem::path(DW_SUPPORT_DIR); }

}  // namespace dw::layouter::test
