#pragma once
// Small projects and files for the importer's tests: a store with defaults for every kind, an
// importer whose protected readers and steps the tests may call, and files written as bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "intake/csv_import.h"
#include "keeper/files/ob_def_manager.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

inline CObDefManager* MakeEmptyDefaults() {
  auto* manager = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    manager->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  return manager;
}

inline int32_t IdOf(const CPipeObject* record) { return record ? ObjectIdOf(*record) : 0; }

// Lets the tests reach the readers, the lists and the loop of a kind.
class CTestImport : public CCsvImport {
 public:
  using CCsvImport::AddChObj;
  using CCsvImport::AddDelObj;
  using CCsvImport::AddNewObj;
  using CCsvImport::GetCsvData;
  using CCsvImport::GetFileData;
  using CCsvImport::GetKeyData;
  using CCsvImport::ReadCsvData;
  using CCsvImport::ReadCsvData2;
  using CCsvImport::RunKind;
  bool OpenFile(const std::filesystem::path& path) {
    std::wstring error;
    return m_file.Open(path, error);
  }
  void RewindFile() { m_file.Rewind(); }
  size_t KeyCount() const { return m_arrayKey.size(); }
  size_t ValueCount() const { return m_arrayData.size(); }
  void Bind(CObjectManager& store) { m_pStore = &store; }
};

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReSetDefManager(MakeEmptyDefaults());
    folder = ScratchFolder(DW_TEST_OUT);
    importer.SetOutputhandle(&log);
    importer.Bind(store);
  }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }

  // Writes the text as code page 932 under the name; returns the path.
  std::filesystem::path WriteText(const char* name, const std::wstring& text) {
    const std::filesystem::path path = folder / name;
    WriteWholeFile(path, dw::platform::text::ToCp932(text));
    return path;
  }
  bool Logged(const std::wstring& text) const {
    for (const std::wstring& line : log.shownTexts)
      if (line == text) return true;
    return false;
  }

  CObjectManager store;
  std::filesystem::path folder;
  CScriptedMessageOutput log;
  CTestImport importer;
};

}  // namespace dw::test
