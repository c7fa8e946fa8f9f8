#pragma once
// A windowed test fixture over a catalogue editor's frame in this process: scratch settings, no
// boxes, the process-wide defaults read once from the shipped support set (DW_SUPPORT_SOURCE of
// the test program), and the language, document and frame put back after each test. The test
// makes the document, the start-up and the frame itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "keeper/files/ob_def_manager.h"
#include "test_support/config_home.h"
#include "widgets/app/catalogue_startup.h"
#include "widgets/tests/gui_harness.h"

namespace dw::test {

template <class Doc, class Frame>
struct CatalogueFrameTest : ::testing::Test {
  ScopedConfigHome settings;
  CHeadlessUserInterface quiet;
  CUserInterfaceScope uiScope{quiet};
  Language previousLanguage = GetUiLanguage();
  std::unique_ptr<Doc> doc;
  std::unique_ptr<CCatalogueStartup> startup;
  std::vector<std::wstring> recent;
  Frame* frame = nullptr;

  void SetUp() override {
    std::wstring message;
    static const bool read =
        gpObDefManager->ReadDefFile(std::wstring(L"" DW_SUPPORT_SOURCE) + L"/zudata_default.txt", message);
    ASSERT_TRUE(read);
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    Pump();
    doc.reset();
    SetUiLanguage(previousLanguage);
  }
};

}  // namespace dw::test
