#pragma once
// Small projects for the data manager's tests: a store with defaults for every kind, a project
// of a few webs with routes and spans written as a file, and a scripted person.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace dw::switcher::test {

inline CObDefManager* MakeEmptyDefaults() {
  auto* manager = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    manager->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  return manager;
}

// Webs of the given names, each one route of two spans, with the catalogue a keyed-CSV import
// checks a span's values against.
inline void BuildProject(CObjectManager& s, const std::vector<std::wstring>& webNames) {
  s.CreateProject({CKeyValue(L"defcombi", L"合流標準")});
  s.CreateCombi({CKeyValue(L"csname", L"合流標準")});
  s.CreateRaitoSet({CKeyValue(L"rtnumber", L"1")});
  int32_t number = 0;
  for (const std::wstring& name : webNames) {
    ++number;
    const int32_t web = ObjectIdOf(*s.CreateWeb(3, {CKeyValue(L"webname", name), CKeyValue(L"wbendrname", L"0"),
                                                   CKeyValue(L"wbareasetflg", L"1")}));
    const int32_t route = ObjectIdOf(*s.CreateRoute(
        web, 0, {CKeyValue(L"routenum", L"1"), CKeyValue(L"order", L"1"), CKeyValue(L"connectnum", L"0")}));
    int32_t upper = ObjectIdOf(*s.CreateNode({CKeyValue(L"mholeno", dw::FormatW(L"M%d-0", number))}));
    for (int32_t i = 0; i < 2; ++i) {
      const int32_t lower = ObjectIdOf(*s.CreateNode({CKeyValue(L"mholeno", dw::FormatW(L"M%d-%d", number, i + 1))}));
      const int32_t span = ObjectIdOf(*s.CreateSpanNoarea(
          upper, lower, route,
          {CKeyValue(L"spno", std::to_wstring(i + 1)), CKeyValue(L"splength", L"25.0000000000000"),
           CKeyValue(L"newgl", L"12.3450000000000"), CKeyValue(L"spsecrecname", L"φ250")}));
      s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.1250000000000"),
                             CKeyValue(L"ashouser", L"2.0")});
      upper = lower;
    }
  }
}

// A person who answers every message with OK and picks the scripted files.
// Writes a project of the webs built by BuildProject as the file, in the data version given (13
// for ".hxf", 16 for ".hxx"), over defaults of no kind; false, with the reason, when it is not
// written.
inline bool SaveBuiltProject(const std::filesystem::path& path, const std::vector<std::wstring>& webs, int32_t version,
                             std::wstring& error) {
  CObjectManager owner;
  owner.ReSetDefManager(MakeEmptyDefaults());
  bool saved = false;
  {
    CObjectManager source;
    BuildProject(source, webs);
    saved = dw::SavePipeDataFile(source, dw::TextFromPath(path), version, error);
  }
  owner.ReSetDefManager(new CObDefManager);
  return saved;
}

class CScriptedChooser : public dw::IPathChooser {
 public:
  std::vector<std::wstring> files;  // answers in order; none left: cancel
  std::vector<std::wstring> titles;
  bool ChooseFolder(const std::wstring&, const std::wstring&, std::wstring&) override { return false; }
  bool ChooseFile(const std::wstring& title, const std::wstring&, const std::wstring&, bool,
                  std::wstring& chosen) override {
    titles.push_back(title);
    if (files.empty()) return false;
    chosen = files.front();
    files.erase(files.begin());
    return true;
  }
};

// The lines of `got` and `want` that the other lacks, for a failure's account.
inline std::string LineDifferences(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  std::string text;
  for (const std::string& line : got)
    if (std::find(want.begin(), want.end(), line) == want.end()) text += "+ " + line + "\n";
  for (const std::string& line : want)
    if (std::find(got.begin(), got.end(), line) == got.end()) text += "- " + line + "\n";
  return text;
}

class SwitcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjectManager owner;
    owner.ReSetDefManager(MakeEmptyDefaults());
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    // The messages the tests compare are those the behaviour names, in English.
    dw::SetUiLanguage(dw::Language::English);
  }
  void TearDown() override {
    dw::SetUiLanguage(dw::Language::Japanese);
    CObjectManager owner;
    owner.ReSetDefManager(new CObDefManager);
  }

  // Writes a project of the webs as the file (data version by its extension: ".hxx" 16).
  std::filesystem::path WriteProject(const char* name, const std::vector<std::wstring>& webs) {
    CObjectManager source;
    BuildProject(source, webs);
    const std::filesystem::path path = folder / name;
    const int32_t version = path.extension() == ".hxf" ? 13 : 16;
    std::wstring error;
    EXPECT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(path), version, error)) << dw::platform::text::ToUtf8(error);
    return path;
  }

#ifdef DW_SUPPORT_DIR
  // The defaults the program reads at its start, from the shipped support set (in place of the
  // empty ones SetUp installs).
  static void ReadShippedDefaults() {
    CObjectManager owner;
    owner.ReSetDefManager(new CObDefManager);
    std::wstring message;
    ASSERT_TRUE(gpObDefManager->ReadDefFile(dw::TextFromPath(std::filesystem::path(DW_SUPPORT_DIR) / "zudata_default.txt"),
                                            message))
        << dw::platform::text::ToUtf8(message);
  }
#endif

  // The texts of the message boxes shown so far.
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> texts;
    for (const auto& m : ui.shownMessages) texts.push_back(m.text);
    return texts;
  }

  dw::test::ScopedConfigHome settings;
  std::filesystem::path folder;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

}  // namespace dw::switcher::test
