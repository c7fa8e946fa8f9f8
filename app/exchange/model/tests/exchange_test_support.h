#pragma once
// Two stores built in code for the import tests: a destination with a project record and a
// source saved as a data file for the worker to load, scripted dialogs that answer the worker's
// requests, and an account of every record of a store to compare before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "keeper/tests/store_fixture.h"
#include "records/base/text_output.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::exchange::test {

namespace fs = std::filesystem;

class CScriptedImportDialogs : public IImportDialogs {
 public:
  int32_t entry = kModeProjectDb;
  std::wstring path;
  int32_t modeEnd = kImportResultOk;
  CProjectDbFlags flags;
  std::vector<int32_t> webIds;
  std::vector<CImportRouteArea> rows;
  int32_t sourceWebId = 0;
  std::vector<int32_t> destWebIds;
  std::vector<std::string> shown;  // the dialogs run, in order
  int32_t waits = 0;

  int32_t RunImportDlg(std::wstring& chosen) override {
    shown.push_back("830");
    chosen = path;
    return entry;
  }
  int32_t RunProjectDbDlg(CProjectDbFlags& f) override {
    shown.push_back("831");
    f = flags;
    return modeEnd;
  }
  int32_t RunWebDlg(CObjectManager&, CImportWebChoice& choice) override {
    shown.push_back("832");
    choice.flags = flags;
    choice.webIds = webIds;
    return modeEnd;
  }
  int32_t RunRouteDlg(CObjectManager&, CObjectManager&, CImportRouteChoice& choice) override {
    shown.push_back("833");
    choice.flags = flags;
    for (const CImportRouteArea& row : rows) choice.rows.push_back(std::make_unique<CImportRouteArea>(row));
    return modeEnd;
  }
  int32_t RunCalcParaDlg(CObjectManager&, CObjectManager&, CImportCalcChoice& choice) override {
    shown.push_back("834");
    choice.flags = flags;
    choice.sourceWebId = sourceWebId;
    choice.destWebIds = destWebIds;
    return modeEnd;
  }
  void BeginWaitCursor() override { ++waits; }
};

inline KeyValueArray Pairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> pairs) {
  KeyValueArray result;
  for (const auto& [key, value] : pairs) result.emplace_back(key, value);
  return result;
}

// Every live record of every kind as it would be written, and the id counter.
inline std::wstring StoreSnapshot(const CObjectManager& store) {
  CStringTextOutput text;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) store.GetContainer(kind)->FileOutObjects(text, nullptr, nullptr, 16);
  return text.Text() + L"counter " + std::to_wstring(store.GetCurrentObjectId());
}

// Stores with defaults for every kind; the source goes to a file of the test's own folder.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dest.ReSetDefManager(dw::test::MakeDefaults());
    dest.CreateProject(Pairs({{L"prjname", L"P"}}));
    m_folder = dw::test::ScratchFolder(DW_TEST_OUT);
    dialogs.path = SourcePath();
  }
  void TearDown() override { dest.ReSetDefManager(new CObDefManager); }

  std::wstring SourcePath() const { return TextFromPath(m_folder / "source.hxx"); }
  fs::path Folder() const { return m_folder; }
  // Writes the source store where the scripted entry dialog points.
  void SaveSource() {
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(source, SourcePath(), 16, error)) << TextFromPath(fs::path(error));
  }
  // Import project DB with the flags given.
  bool RunProjectDb(const CProjectDbFlags& flags) {
    SaveSource();
    dialogs.entry = kModeProjectDb;
    dialogs.flags = flags;
    CImportWebManipulate worker(&dest, dialogs);
    const bool ok = worker.Import();
    stepsRun = worker.StepsRun();
    return ok;
  }
  static CProjectDbFlags Flags(bool overwrite, std::initializer_list<std::size_t> imports) {
    CProjectDbFlags flags;
    flags.SetAll(false);
    for (std::size_t i : imports) {
      flags[i] = 1;
      flags[i + 1] = overwrite ? 1 : 0;
    }
    return flags;
  }

  // Catalogue records of either store.
  static CSection* Section(CObjectManager& s, int32_t shape, const wchar_t* keyword, int32_t order) {
    return s.CreateSection(shape, Pairs({{L"sekeyword", keyword}, {L"order", std::to_wstring(order)}}));
  }
  static CPipe* Pipe(CObjectManager& s, const wchar_t* name, const wchar_t* keyword, const wchar_t* diameter) {
    return s.CreatePipe(Pairs({{L"pename", name}, {L"pesectionkey", keyword}, {L"pedia", diameter}}));
  }
  static CRaitoSet* Set(CObjectManager& s, int32_t number, const wchar_t* comment) {
    return s.CreateRaitoSet(Pairs({{L"rtnumber", std::to_wstring(number)}, {L"rtcomment", comment}}));
  }

  CObjectManager dest;
  CObjectManager source;
  CScriptedImportDialogs dialogs;
  CScriptedMessageOutput pane;
  CMessageOutputScope paneScope{pane};
  CScriptedUserInterface ui;
  CUserInterfaceScope uiScope{ui};
  dw::test::CEnglishScope english;
  std::vector<std::string> stepsRun;

 private:
  fs::path m_folder;
};

}  // namespace dw::exchange::test
