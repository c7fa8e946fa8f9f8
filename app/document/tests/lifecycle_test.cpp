// The document's lifecycle around open and save: the save question, close, and the new-document
// dispatch.
#include <gtest/gtest.h>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

class Lifecycle : public DocumentOverFiles {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    UseCache(cache);
    m_file = m_folder / "p.hxx";
    WriteFixture(m_file, 16, 11);
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window);
    ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(m_file)));
  }

  fs::path m_folder;
  fs::path m_file;
};

TEST_F(Lifecycle, SaveQuestionAnswers) {
  // Not modified: nothing is asked.
  EXPECT_TRUE(m_doc->Files().SaveModified());
  EXPECT_TRUE(m_ui.shownMessages.empty());

  const std::string before = ReadWholeFile(m_file);
  const std::wstring autoSave = m_settings.autoSaveFile;
  m_doc->SetModifiedFlag();
  m_ui.messageAnswers = {MsgResult::Cancel};
  EXPECT_FALSE(m_doc->Files().SaveAndClose());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Save changes to 下水道 第1期?", m_ui.shownMessages[0].text);
  EXPECT_EQ(MsgButtons::YesNoCancel, m_ui.shownMessages[0].buttons);
  EXPECT_EQ(autoSave, m_settings.autoSaveFile);  // still open
  EXPECT_EQ(0, m_window.timerStops);

  m_ui.messageAnswers = {MsgResult::No};
  EXPECT_TRUE(m_doc->Files().SaveModified());
  EXPECT_EQ(before, ReadWholeFile(m_file));

  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(m_doc->Files().SaveAndClose());
  EXPECT_NE(before, ReadWholeFile(m_file));  // stamped anew
  EXPECT_EQ(L"", m_settings.autoSaveFile);
  EXPECT_FALSE(fs::exists(PathFromText(autoSave)));
  EXPECT_EQ(1, m_window.timerStops);
}

TEST_F(Lifecycle, CloseWithTheAutoSaveFileGoneOnlyClearsTheSetting) {
  fs::remove(PathFromText(m_settings.autoSaveFile));
  m_doc->Files().OnCloseDocument();
  EXPECT_EQ(L"", m_settings.autoSaveFile);
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

TEST_F(Lifecycle, NewDocumentWithoutTheTemplatesChoicesRefuses) {
  // Without the dialogs' choices neither a project nor a web is made, and no auto-save name is
  // taken.
  const std::wstring autoSave = m_settings.autoSaveFile;
  EXPECT_FALSE(m_doc->Files().OnNewDocument(kProjectFrameFull));
  EXPECT_FALSE(m_doc->Files().OnNewDocument(kWebFrame));
  EXPECT_FALSE(m_doc->Files().OnNewDocument(12345));
  EXPECT_EQ(autoSave, m_settings.autoSaveFile);
  m_doc->Files().OnCloseDocument();
}

TEST_F(Lifecycle, DeleteContentsResetsTheIdsAndClearsThePane) {
  m_doc->DeleteContents();
  EXPECT_EQ(0, m_doc->GetProjectId());
  EXPECT_EQ(0, m_doc->GetCurWebId());
  EXPECT_EQ(1, m_doc->GetLayoutState());
  EXPECT_EQ(1, m_window.clears);
  m_doc->Files().OnCloseDocument();
}

TEST_F(Lifecycle, TheSaveQuestionNamesTheProjectByItsNameItsFileOrUntitled) {
  CPipeObject* project = m_doc->GetObjectManager()->GetProjectObjectOriginal();
  ASSERT_NE(project, nullptr);
  struct Case {
    const wchar_t* projectName;
    std::wstring currentProject;
    const wchar_t* asked;
  } cases[] = {
      {L"東町 幹線", TextFromPath(m_file), L"Save changes to 東町 幹線?"},
      // A name of blanks names nothing: the file does.
      {L" \u3000", TextFromPath(m_file), L"Save changes to p.hxx?"},
      {L"", L"", L"Save changes to Untitled?"},
  };
  for (const Case& c : cases) {
    project->WriteSubAttribute(L"prjname", c.projectName);
    m_settings.currentProject = c.currentProject;
    m_doc->SetModifiedFlag();
    m_ui.messageAnswers = {MsgResult::Cancel};
    m_ui.shownMessages.clear();
    EXPECT_FALSE(m_doc->Files().SaveModified());
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(c.asked, m_ui.shownMessages[0].text);
  }
  SetUiLanguage(Language::Japanese);
  m_ui.messageAnswers = {MsgResult::Cancel};
  m_ui.shownMessages.clear();
  EXPECT_FALSE(m_doc->Files().SaveModified());
  SetUiLanguage(Language::English);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"無題 への変更を保存しますか?", m_ui.shownMessages[0].text);
  m_doc->SetModifiedFlag(false);
  m_doc->Files().OnCloseDocument();
}

// The start's recovery moved the auto-save copy to "<title>.hxx" in the auto-save folder and the
// document opened it: it is the project of the person's file again, and the copy goes with the
// first save.
TEST_F(Lifecycle, ARecoveredCopySavesToTheProjectsOwnFileAndIsThenRemoved) {
  m_doc->Files().OnCloseDocument();
  std::wstring message;
  const fs::path autoSaveFolder = GetAutoSaveFolder(message);
  ASSERT_FALSE(autoSaveFolder.empty()) << U8(message);
  const fs::path copy = autoSaveFolder / "p.hxx";
  fs::copy_file(m_file, copy, fs::copy_options::overwrite_existing);
  const std::string own = ReadWholeFile(m_file);

  ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(copy)));
  m_doc->Files().AdoptRecoveredCopy(TextFromPath(copy), TextFromPath(m_file));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(TextFromPath(m_file), m_settings.currentProject);
  // The auto-save name is the project's own, in the private folder, not the copy.
  EXPECT_EQ(autoSaveFolder / "p.hx$", PathFromText(m_settings.autoSaveFile));
  m_doc->GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"復旧後の名前");

  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(m_doc->Files().SaveModified());
  EXPECT_NE(own, ReadWholeFile(m_file));
  EXPECT_FALSE(fs::exists(copy)) << "the recovered copy stayed after the save";
  EXPECT_TRUE(m_doc->Files().RecoveredCopy().empty());
  ASSERT_FALSE(m_window.lines.empty());
  EXPECT_NE(m_window.lines.back().text.find(L"p.hxx"), std::wstring::npos);

  // The saved file is the project with the edit made after the recovery.
  CHxDoc reread(m_settings, nullptr);
  ASSERT_TRUE(reread.Files().OnOpenDocument(TextFromPath(m_file)));
  EXPECT_EQ(L"復旧後の名前", reread.GetObjectManager()->GetProjectObjectOriginal()->GetSubAttribute(L"prjname"));
  reread.Files().OnCloseDocument();
  m_doc->Files().OnCloseDocument();
}

// The end of the program with no one to answer: the copy is written now and stays, with its
// setting, for the next start.
TEST_F(Lifecycle, KeepAutoSaveCopyWritesTheEditNowAndLeavesItForTheNextStart) {
  m_doc->GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"未保存の編集");
  m_doc->SetModifiedFlag();
  const std::wstring file = m_settings.autoSaveFile;
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(m_doc->Files().KeepAutoSaveCopy());
  EXPECT_EQ(file, m_settings.autoSaveFile);
  CRecordingSettings other;
  CHxDoc copy(other, nullptr);
  ASSERT_TRUE(copy.Files().OnOpenDocument(file));
  EXPECT_EQ(L"未保存の編集", copy.GetObjectManager()->GetProjectObjectOriginal()->GetSubAttribute(L"prjname"));
  // Closing the reader removes its own auto-save claim, never the kept copy.
  copy.Files().OnCloseDocument();
  EXPECT_TRUE(fs::exists(PathFromText(file)));
}

}  // namespace
}  // namespace dw::doc::test
