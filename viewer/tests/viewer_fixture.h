#pragma once
// What the viewer's headless tests share: a settings folder of their own, a scripted person and
// path chooser, a scratch folder, the shipped defaults file, and the three-page section project
// of the drawing tests copied into the scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace dw::viewer::test {

// A path chooser that answers from a script: none left, cancel.
class CScriptedChooser : public dw::IPathChooser {
 public:
  std::vector<std::wstring> answers;
  int32_t asked = 0;
  bool ChooseFolder(const std::wstring&, const std::wstring&, std::wstring& out) override { return Next(out); }
  bool ChooseFile(const std::wstring&, const std::wstring&, const std::wstring&, bool, std::wstring& out) override {
    return Next(out);
  }

 private:
  bool Next(std::wstring& out) {
    ++asked;
    if (answers.empty()) return false;
    out = answers.front();
    answers.erase(answers.begin());
    return true;
  }
};

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    dw::SetUiLanguage(dw::Language::English);
    dw::SetPathChooser(&chooser);
    std::wstring message;
    ASSERT_TRUE(gpObDefManager->ReadDefFile(dw::TextFromPath(std::filesystem::path(DW_SUPPORT_SOURCE) /
                                                             "zudata_default.txt"),
                                            message));
  }
  void TearDown() override {
    dw::SetPathChooser(nullptr);
    dw::SetUiLanguage(dw::Language::Japanese);
  }

  // The section project (three pages of "OUTPROFILE") copied into the scratch folder.
  std::filesystem::path CopyProject(const char* name) {
    const std::filesystem::path target = folder / name;
    std::filesystem::copy_file(DW_PROFILE3_FIXTURE, target, std::filesystem::copy_options::overwrite_existing);
    return target;
  }

  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& m : ui.shownMessages) texts.push_back(m.text);
    return texts;
  }

  dw::test::ScopedConfigHome settings;
  std::filesystem::path folder;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
  CScriptedChooser chooser;
};

}  // namespace dw::viewer::test
