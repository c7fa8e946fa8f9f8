// DrainWright's save of a project whose name someone else swapped after it was read: a link to a
// private file, a link to a named pipe, another file renamed over it. The save asks first, naming
// what stands there (where a link points); No leaves everything as it was, Yes puts the project
// as a regular file at its name and never writes through the link. The person's own link, the
// project opened through it, is saved through as before.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/swapped_names.h"

namespace dw::doc::test {
namespace {

using dw::test::Swap;
using dw::test::SwapScene;

class SwappedName : public DocumentOverFiles {
 protected:
  void SetUp() override {
    const fs::path cache = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "swapped-name.cache");
    UseCache(cache);
    m_settings.autoSave = false;
  }
  // The project written at the scene's name and opened from it (through `open`, the name itself
  // unless given).
  void Open(const SwapScene& scene) {
    CObjectManager store;
    BuildTwoWebProject(store, 16, 11);
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error)) << U8(error);
    m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return std::time_t{1798761599}; });
    ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(scene.name)));
    m_doc->SetModifiedFlag();
  }
  bool Save(const SwapScene& scene) { return m_doc->Files().SaveProjectFile(TextFromPath(scene.name), true); }

};

TEST_F(SwappedName, TheSaveAsksNamingWhatStandsThereAndNeverWritesThroughIt) {
  for (Swap swap : dw::test::kEverySwap) {
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE(std::string(dw::test::SwapText(swap)) + (answer == MsgResult::Yes ? ", Yes" : ", No"));
      SwapScene scene(fs::path(DW_TEST_OUT) / "swapped", "plan.hxx");
      Open(scene);
      const std::string read = ReadWholeFile(scene.name);
      scene.Put(swap);
      m_ui.shownMessages.clear();
      m_ui.messageAnswers = {answer};
      const bool saved = Save(scene);
      ASSERT_FALSE(m_ui.shownMessages.empty());
      EXPECT_EQ(MsgButtons::YesNo, m_ui.shownMessages[0].buttons);
      const std::wstring& asked = m_ui.shownMessages[0].text;
      EXPECT_EQ(std::wstring::npos, asked.find(L'%')) << U8(asked);
      if (swap == Swap::OtherFile) {
        EXPECT_NE(std::wstring::npos, asked.find(L"plan.hxx has been changed by another program")) << U8(asked);
      } else {
        EXPECT_NE(std::wstring::npos, asked.find(L"plan.hxx is no longer the file that was read")) << U8(asked);
        EXPECT_NE(std::wstring::npos, asked.find(scene.Words(swap))) << U8(asked);
      }
      scene.ExpectDecoyUntouched();
      EXPECT_EQ(answer == MsgResult::Yes, saved);
      if (answer == MsgResult::No) {
        scene.ExpectSwapStands(swap);
        continue;
      }
      // The project stands as a regular file at its name, read back whole. The backup holds the
      // bytes the document read: never what a planted link names, nor the file put at the name
      // (on a share whose server follows links, a link planted there shows as such a file).
      struct stat st {};
      ASSERT_EQ(0, ::lstat(scene.name.c_str(), &st));
      EXPECT_TRUE(S_ISREG(st.st_mode));
      CObjectManager back;
      std::wstring error;
      EXPECT_TRUE(CreatePipeObjectFromFile(back, TextFromPath(scene.name), error, false)) << U8(error);
      const fs::path bak = scene.folder / "plan.bak";
      EXPECT_TRUE(read == ReadWholeFile(bak)) << "the backup holds " << ReadWholeFile(bak).substr(0, 40);
      struct stat b {}, d {};
      ASSERT_EQ(0, ::stat(bak.c_str(), &b));
      ASSERT_EQ(0, ::stat(scene.decoy.c_str(), &d));
      EXPECT_NE(d.st_ino, b.st_ino);
    }
  }
}

TEST_F(SwappedName, TheProjectOpenedThroughThePersonsOwnLinkIsSavedThroughIt) {
  SwapScene scene(fs::path(DW_TEST_OUT) / "own-link", "plan.hxx");
  {
    CObjectManager store;
    BuildTwoWebProject(store, 16, 11);
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(scene.name), 16, error)) << U8(error);
  }
  const fs::path real = scene.MakeOwnLink("real.hxx");
  m_doc = std::make_unique<CHxDoc>(m_settings, &m_window, [] { return std::time_t{1798761599}; });
  ASSERT_TRUE(m_doc->Files().OnOpenDocument(TextFromPath(scene.name)));
  m_doc->GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"版B");
  m_doc->SetModifiedFlag();
  const std::string before = ReadWholeFile(real);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    m_ui.shownMessages.clear();
    ASSERT_TRUE(Save(scene));
    EXPECT_TRUE(m_ui.shownMessages.empty());
    struct stat st {};
    ASSERT_EQ(0, ::lstat(scene.name.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_NE(before, ReadWholeFile(real));
  }
  EXPECT_EQ(scene.decoyBytes, ReadWholeFile(scene.decoy));
}

}  // namespace
}  // namespace dw::doc::test
