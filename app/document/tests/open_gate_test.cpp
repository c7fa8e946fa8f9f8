// Which files the document opens, in full and in slave mode, and what an open leaves behind.
#include <gtest/gtest.h>

#include "app/document/doc_files.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "platform/ini/profile.h"
#include "records/kinds/draw_format.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

class OpenGate : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", cache.string());
  }
  fs::path m_folder;
  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope{m_ui};
  dw::test::CEnglishScope m_english;
  std::unique_ptr<dw::test::ScopedEnv> m_cache;
};

TEST_F(OpenGate, VersionAndIntentionDecideWhatOpens) {
  struct Case {
    bool slave;
    int32_t dataVersion;
    int32_t intention;
    bool opens;
    bool renumbered;
    std::wstring message;
  };
  const std::wstring tooNew = L"This version of the HXF file cannot be read.";
  const std::wstring cannotRead = L"This file cannot be read.";
  const Case cases[] = {
      {false, 16, 11, true, true, L""},     {false, 13, 0, true, true, L""},
      {false, 17, 11, false, false, tooNew}, {false, 16, 51, false, false, cannotRead},
      {true, 16, 51, true, false, L""},     {true, 16, 0, false, false, cannotRead},
      {true, 16, 11, false, false, cannotRead}, {true, 17, 51, false, false, tooNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slave " << c.slave << " version " << c.dataVersion << " intention "
                                      << c.intention);
    m_ui.shownMessages.clear();
    m_settings = {};
    m_settings.slave = c.slave;
    // Version 17 is written in the form of 16; only its header says otherwise.
    const fs::path file = m_folder / (c.dataVersion >= 14 ? "p.hxx" : "p.hxf");
    WriteFixture(file, c.dataVersion, c.intention);
    CHxDoc doc(m_settings, &m_window);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(c.opens, doc.Files().OnOpenDocument(TextFromPath(file)));
    if (c.message.empty()) {
      EXPECT_TRUE(m_ui.shownMessages.empty());
    } else {
      ASSERT_EQ(1u, m_ui.shownMessages.size());
      EXPECT_EQ(c.message, m_ui.shownMessages[0].text);
      EXPECT_EQ(MsgIcon::Error, m_ui.shownMessages[0].icon);
    }
    if (!c.opens) continue;
    // The project record was 101 in the file; fresh ids start above every id the file used.
    EXPECT_EQ(c.renumbered, doc.GetProjectId() != 101) << doc.GetProjectId();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(0, doc.GetCurWebId());
    EXPECT_EQ(TextFromPath(file), m_settings.currentProject);
    EXPECT_NE(std::wstring::npos, m_settings.autoSaveFile.find(L"p.hx$"));
    doc.Files().OnCloseDocument();
  }
}

TEST_F(OpenGate, NewerVersionIsRefusedOnItsHeaderBeforeTheRecordsAreRead) {
  // A version-17 file whose records this reader would reject: the version message, not a parse
  // error, proves that nothing past the header was read.
  const fs::path file = m_folder / "next.hxx";
  WriteFixture(file, 17, 11);
  std::string bytes = ReadWholeFile(file);
  const std::string bad = platform::text::ToUtf16Le(L"<span id = \"x\"></span>\n</pipedata>");
  const std::string end = platform::text::ToUtf16Le(L"</pipedata>");
  bytes.replace(bytes.rfind(end), end.size(), bad);
  WriteWholeFile(file, bytes);
  CHxDoc doc(m_settings, &m_window);
  EXPECT_FALSE(doc.Files().OnOpenDocument(TextFromPath(file)));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"This version of the HXF file cannot be read.", m_ui.shownMessages[0].text);
  EXPECT_EQ(1, m_window.titleResets);
  EXPECT_EQ(L"", m_settings.currentProject);
}

TEST_F(OpenGate, DoctypeOrExternalEntityLoadsNothing) {
  const fs::path file = m_folder / "entity.hxf";
  WriteFixture(file, 13, 11);
  std::string bytes = ReadWholeFile(file);
  const std::size_t afterDeclaration = bytes.find("?>") + 2;
  bytes.insert(afterDeclaration, "\r\n<!DOCTYPE pipedata [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>");
  WriteWholeFile(file, bytes);
  CHxDoc doc(m_settings, &m_window);
  EXPECT_FALSE(doc.Files().OnOpenDocument(TextFromPath(file)));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(nullptr, doc.GetObjectManager());
  EXPECT_EQ(0, doc.GetProjectId());
}

// A file that can't become a project says why (naming the file where the reader has no text of
// its own) and leaves the open project as it was: its store, its auto-save file, its path. A
// file that opens then replaces it, and the old project's auto-save file goes.
TEST_F(OpenGate, AFileThatFailsKeepsTheOpenProject) {
  const fs::path good = m_folder / "good.hxx";
  WriteFixture(good, 16, 11);
  CHxDoc doc(m_settings, &m_window);
  ASSERT_TRUE(doc.Files().OnOpenDocument(TextFromPath(good)));
  doc.SetModifiedFlag(true);
  CObjectManager* const store = doc.GetObjectManager();
  const int32_t projectId = doc.GetProjectId();
  const std::wstring autoSave = m_settings.autoSaveFile;
  ASSERT_TRUE(fs::exists(PathFromText(autoSave)));

  const fs::path headerOnly = m_folder / "header.hxf";
  WriteHeaderOnly(headerOnly, 13);
  const fs::path empty = m_folder / "empty.hxx";
  WriteWholeFile(empty, "");
  const fs::path torn = m_folder / "torn.hxx";
  const std::string whole = ReadWholeFile(good);
  WriteWholeFile(torn, whole.substr(0, whole.size() / 2));
  const struct {
    fs::path file;
    bool namesTheFile;
  } cases[] = {{headerOnly, true}, {empty, false}, {torn, false}, {m_folder / "missing.hxx", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    m_ui.shownMessages.clear();
    EXPECT_FALSE(doc.Files().OnOpenDocument(TextFromPath(c.file)));
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(MsgIcon::Error, m_ui.shownMessages[0].icon);
    if (c.namesTheFile) {
      EXPECT_EQ(TextFromPath(c.file) + L" holds no project data and cannot be opened as a project.",
                m_ui.shownMessages[0].text);
    }
    EXPECT_EQ(store, doc.GetObjectManager());
    EXPECT_EQ(projectId, doc.GetProjectId());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(TextFromPath(good), m_settings.currentProject);
    EXPECT_EQ(autoSave, m_settings.autoSaveFile);
    EXPECT_TRUE(fs::exists(PathFromText(autoSave)));
  }

  const fs::path other = m_folder / "other.hxf";
  WriteFixture(other, 13, 11);
  ASSERT_TRUE(doc.Files().OnOpenDocument(TextFromPath(other)));
  EXPECT_EQ(TextFromPath(other), m_settings.currentProject);
  EXPECT_FALSE(fs::exists(PathFromText(autoSave)));
  EXPECT_NE(std::wstring::npos, m_settings.autoSaveFile.find(L"other.hx$"));
  doc.Files().OnCloseDocument();
  // Nothing is left in the auto-save folder: neither project's file.
  EXPECT_TRUE(Listing(PathFromText(autoSave).parent_path()).empty());
}

TEST_F(OpenGate, UnreadableFileShowsTheReadersText) {
  CHxDoc doc(m_settings, &m_window);
  EXPECT_FALSE(doc.Files().OnOpenDocument(TextFromPath(m_folder / "missing.hxx")));
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_FALSE(m_ui.shownMessages[0].text.empty());
  EXPECT_EQ(MsgIcon::Error, m_ui.shownMessages[0].icon);
}

TEST_F(OpenGate, DuplicateReportIsOneLineWithOrWithoutNames) {
  CHxDoc doc(m_settings, &m_window);
  doc.Files().ReportDuplicates(IDS_PIPE_SECTION_RANGE, {L"a", L"b"});
  doc.Files().ReportDuplicates(IDS_PIPE_SECTION_GROUP, {});
  ASSERT_EQ(2u, m_window.lines.size());
  EXPECT_EQ(L"Duplicate Pipe section range(a, b).Duplicate records deleted.", m_window.lines[0].text);
  EXPECT_EQ(L"Duplicate Pipe section group.Duplicate records deleted.", m_window.lines[1].text);
  EXPECT_TRUE(m_window.lines[0].beep);
  SetUiLanguage(Language::Japanese);
  doc.Files().ReportDuplicates(IDS_PIPE_SECTION_RANGE, {L"a", L"b"});
  SetUiLanguage(Language::English);
  EXPECT_NE(std::wstring::npos, m_window.lines[2].text.find(L"（a、b）"));
}

TEST_F(OpenGate, OldDrawingFormatTakesItsDefaultPensFromTheSettingFile) {
  const fs::path ini = m_folder / "system.ini";
  WriteWholeFile(ini, "[DRAWPEN1]\nCOLOR=5\nWIDTH=3\n[DRAWPEN3]\nWIDTH=2\n");
  platform::ini::ClearProfileCache();
  m_settings.settingFile = TextFromPath(ini);
  // A project whose drawing format predates "openpipetop".
  CObjectManager store;
  BuildTwoWebProject(store, 16, 11);
  Add<CDrawformdat>(store, 200);
  store.SetCurrentObjectId(200);
  const fs::path file = m_folder / "old.hxx";
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(file), 16, error)) << U8(error);

  CHxDoc doc(m_settings, &m_window);
  ASSERT_TRUE(doc.Files().OnOpenDocument(TextFromPath(file)));
  doc.Files().OnDocumentEvent(DocEvent::AfterOpen);
  EXPECT_EQ(5u, CDrawpendat::GetDefaultColor(0));
  EXPECT_EQ(3u, CDrawpendat::GetDefaultWidth(0));
  EXPECT_EQ(1u, CDrawpendat::GetDefaultColor(1));  // no section: colour i, width 0
  EXPECT_EQ(0u, CDrawpendat::GetDefaultWidth(1));
  EXPECT_EQ(2u, CDrawpendat::GetDefaultColor(2));
  EXPECT_EQ(2u, CDrawpendat::GetDefaultWidth(2));
  // Pens of the newer formats were added: the repaired data is for saving.
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(m_window.AnyLineContains(L"Data has been converted to the new format."));
  doc.Files().OnCloseDocument();
}

// The drawing formats of these projects predate some of the format's settings and pens: the
// open adds them, says so and marks the project changed. Saved, the project holds them, and its
// next open finds nothing to change: it opens unmodified and without the notice.
TEST_F(OpenGate, AnOpenMarksTheProjectChangedOnlyWhenItsConversionChangedIt) {
  const fs::path data = fs::path(__FILE__).parent_path() / "../../../drawing/tests/data/profile";
  for (const char* name : {"profile.hxx", "profile3.hxx"}) {
    SCOPED_TRACE(name);
    const fs::path file = m_folder / name;
    fs::copy_file(data / name, file, fs::copy_options::overwrite_existing);
    m_window.lines.clear();
    {
      CHxDoc doc(m_settings, &m_window);
      ASSERT_TRUE(doc.Files().OnOpenDocument(TextFromPath(file)));
      doc.Files().OnDocumentEvent(DocEvent::AfterOpen);
      EXPECT_TRUE(doc.IsModified());
      EXPECT_TRUE(m_window.AnyLineContains(L"Data has been converted to the new format."));
      ASSERT_TRUE(doc.Files().OnSaveDocument(TextFromPath(file)));
      doc.Files().OnCloseDocument();
    }
    m_window.lines.clear();
    CHxDoc again(m_settings, &m_window);
    ASSERT_TRUE(again.Files().OnOpenDocument(TextFromPath(file)));
    again.Files().OnDocumentEvent(DocEvent::AfterOpen);
    EXPECT_FALSE(again.IsModified());
    EXPECT_FALSE(m_window.AnyLineContains(L"Data has been converted to the new format."));
    again.Files().OnCloseDocument();
  }
}

}  // namespace
}  // namespace dw::doc::test
