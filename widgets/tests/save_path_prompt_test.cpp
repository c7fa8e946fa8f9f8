// The Save As path: the extension added only to a name without one, and the question before an
// existing file is replaced (Yes replaces it, No shows the chooser again at the chosen place).
#include "widgets/app/save_path_prompt.h"
#include "widgets/app/wx_path_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(SavePathPrompt, TheExtensionIsAddedOnlyToANameWithoutOne) {
  struct Case {
    const wchar_t* chosen;
    const wchar_t* expected;
  };
  for (const Case& c : {Case{L"/f/city", L"/f/city.hxs"}, Case{L"/f/city.hxs", L"/f/city.hxs"},
                        Case{L"/f/imp_standard.HXS", L"/f/imp_standard.HXS"}, Case{L"/f/city.txt", L"/f/city.txt"},
                        Case{L"/f.d/city", L"/f.d/city.hxs"}}) {
    EXPECT_EQ(dw::WithSaveExtension(c.chosen, L".hxs"), c.expected);
  }
  EXPECT_EQ(dw::WithSaveExtension(L"/f/city", L""), L"/f/city");
}

TEST(SavePathPrompt, AnExistingFileIsReplacedOnlyAfterYes) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::WriteWholeFile(folder / "city.hxs", "old");
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  std::vector<dw::SavePathRequest> asked;
  std::vector<std::wstring> picks;
  auto choose = [&](const dw::SavePathRequest& request, std::wstring& chosen) {
    asked.push_back(request);
    if (picks.empty()) return false;
    chosen = picks.front();
    picks.erase(picks.begin());
    return true;
  };
  dw::SavePathRequest request;
  request.extension = L".hxs";
  request.caption = L"dwconduit";
  const std::wstring existing = dw::TextFromPath(folder / "city");

  // A new name: no question.
  std::wstring path;
  picks = {dw::TextFromPath(folder / "new")};
  ASSERT_TRUE(dw::PromptSavePath(nullptr, request, path, choose));
  EXPECT_EQ(path, dw::TextFromPath(folder / "new.hxs"));
  EXPECT_TRUE(ui.shownMessages.empty());

  // The existing file (named without its extension): asked, No, chooser again where it was,
  // then Yes.
  asked.clear();
  picks = {existing, existing};
  ui.messageAnswers = {dw::MsgResult::No, dw::MsgResult::Yes};
  ASSERT_TRUE(dw::PromptSavePath(nullptr, request, path, choose));
  EXPECT_EQ(path, dw::TextFromPath(folder / "city.hxs"));
  ASSERT_EQ(ui.shownMessages.size(), 2u);
  EXPECT_NE(ui.shownMessages[0].text.find(L"city.hxs"), std::wstring::npos);
  EXPECT_EQ(ui.shownMessages[0].caption, L"dwconduit");
  EXPECT_EQ(ui.shownMessages[0].buttons, dw::MsgButtons::YesNo);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].folder, dw::TextFromPath(folder));
  EXPECT_EQ(asked[1].name, L"city.hxs");

  // No, then the chooser cancelled: no path.
  ui.shownMessages.clear();
  picks = {existing};
  ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_FALSE(dw::PromptSavePath(nullptr, request, path, choose));
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "city.hxs"), "old");
}

}  // namespace

// The program's chooser answers a save of the headless libraries (the conversion export) through
// the save dialog: opened in the proposed file's folder with its name and the filter without its
// closing bars; a name typed without extension gets the default one, and an existing file is
// replaced only after Yes. Cancel chooses nothing.
TEST(SavePathPrompt, TheProgramsChooserAsksTheSaveDialogAndAddsTheDefaultExtension) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/chooser");
  dw::test::WriteWholeFile(folder / "kept.csv", "old");
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  std::vector<dw::SavePathRequest> asked;
  std::vector<std::wstring> picks;
  dw::CWxPathChooser chooser([&](const dw::SavePathRequest& request, std::wstring& chosen) {
    asked.push_back(request);
    if (picks.empty()) return false;
    chosen = picks.front();
    picks.erase(picks.begin());
    return true;
  });
  const std::wstring proposed = dw::TextFromPath(folder / "tree.csv");
  const std::wstring filter = L"CSV file (*.csv)|*.csv|All files (*.*)|*.*||";
  std::wstring chosen;
  picks = {dw::TextFromPath(folder / "out")};
  ASSERT_TRUE(chooser.ChooseSaveFile(L"Export", filter, proposed, L"csv", chosen));
  EXPECT_EQ(chosen, dw::TextFromPath(folder / "out.csv"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].folder, dw::TextFromPath(folder));
  EXPECT_EQ(asked[0].name, L"tree.csv");
  EXPECT_EQ(asked[0].wildcard, L"CSV file (*.csv)|*.csv|All files (*.*)|*.*");
  EXPECT_EQ(asked[0].extension, L".csv");
  EXPECT_TRUE(ui.shownMessages.empty());

  picks = {dw::TextFromPath(folder / "kept")};
  ui.messageAnswers = {dw::MsgResult::Yes};
  ASSERT_TRUE(chooser.ChooseSaveFile(L"Export", filter, proposed, L"csv", chosen));
  EXPECT_EQ(chosen, dw::TextFromPath(folder / "kept.csv"));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_NE(ui.shownMessages[0].text.find(L"kept.csv"), std::wstring::npos);
  EXPECT_EQ(ui.shownMessages[0].caption, L"Export");

  chosen.clear();
  EXPECT_FALSE(chooser.ChooseSaveFile(L"", filter, L"bare.csv", L"csv", chosen)) << "cancelled";
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(asked.back().folder, L"");
  EXPECT_EQ(asked.back().name, L"bare.csv");
}
