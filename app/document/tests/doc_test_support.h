#pragma once
// Helpers of the project-document tests: recording ports, a small project of two webs, fixture
// files written by the landed writer, and xmllint as an independent judge of the files.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/document/doc_file_system.h"
#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/document/tests/recording_window.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {

namespace fs = std::filesystem;
using dw::test::ReadWholeFile;
using dw::test::WriteWholeFile;

inline std::string U8(const std::wstring& text) { return platform::text::ToUtf8(text); }

class CRecordingSettings : public IDocSettings {
 public:
  bool slave = false;
  bool autoSave = true;
  bool displayMsg = true;
  bool createBackup = true;
  std::wstring currentProject;
  std::wstring autoSaveFile;
  std::wstring settingFile;
  int32_t cellMoveMode = 0;
  std::map<std::wstring, std::wstring> supportPaths;  // by setting name

  bool IsSlaveMode() const override { return slave; }
  bool IsAutoSave() const override { return autoSave; }
  bool IsDisplayAutoSaveMsg() const override { return displayMsg; }
  bool IsCreateBackup() const override { return createBackup; }
  std::wstring GetCurrentProject() const override { return currentProject; }
  void SetCurrentProject(const std::wstring& path) override { currentProject = path; }
  std::wstring GetAutoSaveFileName() const override { return autoSaveFile; }
  void SetAutoSaveFileName(const std::wstring& path) override { autoSaveFile = path; }
  std::wstring GetSystemSettingFile() const override { return settingFile; }
  int32_t GetCellMoveMode() const override { return cellMoveMode; }
  std::wstring GetSupportPath(const std::wstring& name) const override {
    const auto it = supportPaths.find(name);
    return it != supportPaths.end() ? it->second : std::wstring();
  }
};

template <class T, class... Args>
T* Add(CObjectManager& store, int32_t id, Args... references) {
  auto record = std::make_unique<T>(static_cast<uint32_t>(id), references...);
  T* raw = record.get();
  EXPECT_TRUE(store.GetContainer(T::kObjectType)->AddRecord(id, record.get()));
  record.release();
  return raw;
}

// A project of two webs with a route and a span each; ids 101 and up, so that a renumbering
// shows. The names hold characters of code page 932 only.
inline void BuildTwoWebProject(CObjectManager& store, int32_t dataVersion, int32_t intention) {
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetVersion(L"19.0.0");
  profile.SetDate(L"2026 01 02");
  profile.SetTime(L"03 04");
  profile.SetIntention(intention);
  profile.SetDataver(dataVersion);
  store.SetProfileObject(profile);
  Add<CProject>(store, 101)->WriteSubAttribute(L"prjname", L"下水道 第1期");
  int32_t id = 102;
  for (const wchar_t* name : {L"本線", L"支線"}) {
    const int32_t web = id++;
    Add<CWeb>(store, web, 0u)->WriteSubAttribute(L"webname", name);
    const int32_t route = id++;
    Add<CRoute>(store, route, static_cast<uint32_t>(web), 0u)->WriteSubAttribute(L"routenum", L"R-1");
    const int32_t a = id++;
    const int32_t b = id++;
    Add<CNode>(store, a)->WriteSubAttribute(L"nodename", L"人孔1");
    Add<CNode>(store, b)->WriteSubAttribute(L"nodename", L"人孔2");
    Add<CSpan>(store, id++, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(route))
        ->WriteSubAttribute(L"splength", L"12.500");
  }
  store.SetCurrentObjectId(id - 1);
}

// Writes the two-web project with the landed writer, as the data version says.
inline void WriteFixture(const fs::path& file, int32_t dataVersion, int32_t intention) {
  CObjectManager store;
  BuildTwoWebProject(store, dataVersion, intention);
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(file), dataVersion, error)) << U8(error);
}

// A well-formed data file with a header and no record: no project to open.
inline void WriteHeaderOnly(const fs::path& file, int32_t dataVersion) {
  CObjectManager store;
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetIntention(11);
  profile.SetDataver(dataVersion);
  store.SetProfileObject(profile);
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(file), dataVersion, error)) << U8(error);
}

// Whether xmllint finds the file well-formed; a version-13 file is converted from code page 932
// first (xmllint's own Shift-JIS table differs in a few characters).
inline bool XmllintAccepts(const fs::path& file, int32_t dataVersion) {
  std::string command;
  if (dataVersion >= 14) {
    command = "xmllint --noout '" + file.string() + "' > /dev/null 2>&1";
  } else {
    const fs::path utf8 = file.string() + ".utf8.xml";
    command = "iconv -f CP932 -t UTF-8 '" + file.string() + "' > '" + utf8.string() +
              "' 2>/dev/null && sed -i '1s/encoding = \"SHIFT-JIS\"/encoding = \"UTF-8\"/' '" + utf8.string() +
              "' && xmllint --noout '" + utf8.string() + "' > /dev/null 2>&1; s=$?; rm -f '" + utf8.string() +
              "'; exit $s";
  }
  return std::system(command.c_str()) == 0;
}

// Installs a defaults manager with every kind (empty, so that the store's creations succeed and
// take their pairs) followed by the given rows of an element.
inline void InstallEmptyDefaults(const std::vector<std::pair<std::wstring, CAttributeMap>>& rows = {}) {
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  for (const auto& [name, values] : rows) {
    auto row = std::make_unique<CObDefault>(name);
    row->SetSubattribute(values);
    defaults->GetDefList().push_back(std::move(row));
  }
  CObjectManager().ReSetDefManager(defaults);
}

// What a document reaches beyond its files: a cache folder of the test's own (where auto-save
// copies go), the recording settings and window, the scripted questions and answers, English
// texts.
class DocumentSurroundings : public ::testing::Test {
 protected:
  // The cache folder (XDG_CACHE_HOME) at the folder given, for the test's whole run.
  void UseCache(const fs::path& cache) {
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", cache.string());
  }

  std::unique_ptr<dw::test::ScopedEnv> m_cache;
  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope{m_ui};
  dw::test::CEnglishScope m_english;
};

// A document the test opens from files it writes, amid those surroundings; the document is made
// by the test.
class DocumentOverFiles : public DocumentSurroundings {
 protected:
  std::unique_ptr<CHxDoc> m_doc;
};

// A document over an empty store the test fills, with every kind's defaults installed.
class DocOverStore : public ::testing::Test {
 protected:
  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CHxDoc m_doc{m_settings, &m_window};
  CObjectManager* m_store = nullptr;

  void SetUp() override {
    m_doc.SetObjectManager(std::make_unique<CObjectManager>());
    m_store = m_doc.GetObjectManager();
    InstallEmptyDefaults();
  }
  void TearDown() override { CObjectManager().ReSetDefManager(new CObDefManager); }
};

// What xmllint's XPath evaluation prints for the file (an outside reader of our files).
inline std::string XmllintXpath(const fs::path& file, const std::string& expression) {
  const std::string command = "xmllint --nonet --xpath '" + expression + "' '" + file.string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output;
}

// The names in a folder, sorted.
inline std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace dw::doc::test

namespace dw::doc::test {

// Installs a seam whose failure hook the test sets, for the life of a scope.
class CFaultScope {
 public:
  CFaultScope() { SetDocFileSystem(&m_fs); }
  ~CFaultScope() { SetDocFileSystem(nullptr); }
  CFaultScope(const CFaultScope&) = delete;
  CFaultScope& operator=(const CFaultScope&) = delete;
  CDocFileSystem& FileSystem() { return m_fs; }

 private:
  CDocFileSystem m_fs;
};

}  // namespace dw::doc::test
