// The document's lifecycle around open and save: the save question, close, and the new-document
// dispatch.
#include <gtest/gtest.h>

#include "app/document/hx_doc.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", cache.string());
    m_file = m_folder / "p.hxx";
    WriteFixture(m_file, 16, 11);
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window);
    ASSERT_TRUE(m_doc->OnOpenDocument(TextFromPath(m_file)));
  }

  fs::path m_folder;
  fs::path m_file;
  std::unique_ptr<dw::test::ScopedEnv> m_cache;
  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope{m_ui};
  dw::test::CEnglishScope m_english;
  std::unique_ptr<CHxDoc> m_doc;
};

TEST_F(Lifecycle, SaveQuestionAnswers) {
  // Not modified: nothing is asked.
  EXPECT_TRUE(m_doc->SaveModified());
  EXPECT_TRUE(m_ui.shownMessages.empty());

  const std::string before = ReadWholeFile(m_file);
  const std::wstring autoSave = m_settings.autoSaveFile;
  m_doc->SetModifiedFlag();
  m_ui.messageAnswers = {MsgResult::Cancel};
  EXPECT_FALSE(m_doc->SaveAndClose());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Save changes to 下水道 第1期?", m_ui.shownMessages[0].text);
  EXPECT_EQ(MsgButtons::YesNoCancel, m_ui.shownMessages[0].buttons);
  EXPECT_EQ(autoSave, m_settings.autoSaveFile);  // still open
  EXPECT_EQ(0, m_window.timerStops);

  m_ui.messageAnswers = {MsgResult::No};
  EXPECT_TRUE(m_doc->SaveModified());
  EXPECT_EQ(before, ReadWholeFile(m_file));

  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(m_doc->SaveAndClose());
  EXPECT_NE(before, ReadWholeFile(m_file));  // stamped anew
  EXPECT_EQ(L"", m_settings.autoSaveFile);
  EXPECT_FALSE(fs::exists(PathFromText(autoSave)));
  EXPECT_EQ(1, m_window.timerStops);
}

TEST_F(Lifecycle, CloseWithTheAutoSaveFileGoneOnlyClearsTheSetting) {
  fs::remove(PathFromText(m_settings.autoSaveFile));
  m_doc->OnCloseDocument();
  EXPECT_EQ(L"", m_settings.autoSaveFile);
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

TEST_F(Lifecycle, NewDocumentWithoutTheTemplatesChoicesRefuses) {
  // Without the dialogs' choices neither a project nor a web is made, and no auto-save name is
  // taken.
  const std::wstring autoSave = m_settings.autoSaveFile;
  EXPECT_FALSE(m_doc->OnNewDocument(kProjectFrameFull));
  EXPECT_FALSE(m_doc->OnNewDocument(kWebFrame));
  EXPECT_FALSE(m_doc->OnNewDocument(12345));
  EXPECT_EQ(autoSave, m_settings.autoSaveFile);
  m_doc->OnCloseDocument();
}

TEST_F(Lifecycle, DeleteContentsResetsTheIdsAndClearsThePane) {
  m_doc->DeleteContents();
  EXPECT_EQ(0, m_doc->GetProjectId());
  EXPECT_EQ(0, m_doc->GetCurWebId());
  EXPECT_EQ(1, m_doc->GetLayoutState());
  EXPECT_EQ(1, m_window.clears);
  m_doc->OnCloseDocument();
}

}  // namespace
}  // namespace dw::doc::test
