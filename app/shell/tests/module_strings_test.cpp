// Every library's string table is kept by hand and grows with each feature; an id written twice
// would leave its second text unreachable, and two features would share one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/model/frame_strings.h"
#include "app/shell/model/shell_strings.h"
#include "base/app/dwbase_module.h"
#include "base/app/module.h"
#include "drawing/drawing_module.h"
#include "emit/emit_module.h"
#include "entities/base/entities_module.h"
#include "intake/intake_module.h"
#include "keeper/store/keeper_module.h"
#include "platform/text/codepage.h"
#include "records/base/records_module.h"
#include "solver/solver_module.h"
#include "widgets/app/dwwidgets_module.h"
#include "xsect/xsect_module.h"

namespace {

TEST(ModuleStrings, RepeatedIdsAreFoundOnceEach) {
  static const dw::StringResource first[] = {{7, L"a", nullptr}, {3, L"b", nullptr}, {7, L"c", nullptr}};
  static const dw::StringResource second[] = {{3, L"d", nullptr}, {7, L"e", nullptr}, {9, L"f", nullptr}};
  dw::CModule module{"repeats", first};
  EXPECT_EQ(module.RepeatedIds(), (std::vector<uint32_t>{7}));
  module.AddStrings(second);
  EXPECT_EQ(module.RepeatedIds(), (std::vector<uint32_t>{3, 7}));
  dw::CModule empty{"empty"};
  EXPECT_TRUE(empty.RepeatedIds().empty());
}

TEST(ModuleStrings, NoLibraryHoldsAnIdTwice) {
  const std::vector<std::pair<const char*, dw::ModuleHandle>> modules = {
      {"dwbase", GetDwbaseModuleHandle()},         {"dwrecords", GetDwrecordsModuleHandle()},
      {"dwentities", GetDwentitiesModuleHandle()}, {"dwxsect", GetDwxsectModuleHandle()},
      {"dwsolver", GetDwsolverModuleHandle()},     {"dwdrawing", GetDwdrawingModuleHandle()},
      {"dwemit", GetDwemitModuleHandle()},         {"dwintake", GetDwintakeModuleHandle()},
      {"shell", dw::shell::GetShellModuleHandle()}};
  for (const auto& [name, module] : modules) {
    ASSERT_NE(module, nullptr) << name;
    std::string ids;
    for (uint32_t id : module->RepeatedIds()) ids += std::to_string(id) + " ";
    EXPECT_TRUE(ids.empty()) << name << " repeats " << ids;
  }
}

// Texts mended after they were seen in the running program: misspellings of the calculation's
// messages, and the project file prompts' filters, which the Japanese chooser showed in English.
TEST(ModuleStrings, MendedTextsReadRightInBothLanguages) {
  struct Case {
    dw::ModuleHandle module;
    uint32_t id;
    const wchar_t* japanese;
    const wchar_t* english;
  };
  const Case cases[] = {
      {GetDwsolverModuleHandle(), 2366, L"勾配から管断面を決定できませんでした。",
       L"Couldn't decide the Pipe Cross-Section by the gradient."},
      {GetDwsolverModuleHandle(), 2444, L"警告：", L"Warning message:"},
      {dw::shell::GetShellModuleHandle(), dw::shell::IDS_PROJECT_SAVE_FILTER,
       L"DRAIN WRIGHT Ver.16 ファイル (*.hxx)|*.hxx|DRAIN WRIGHT ファイル (*.hxf)|*.hxf|すべてのファイル (*.*)|*.*||",
       L"DRAIN WRIGHT Ver.16 File (*.hxx)|*.hxx|DRAIN WRIGHT File (*.hxf)|*.hxf|All files (*.*)|*.*||"},
      {dw::shell::GetShellModuleHandle(), dw::shell::IDS_PROJECT_OPEN_FILTER,
       L"DRAIN WRIGHT ファイル (*.hxx *.hxf)|*.hxx;*.hxf|すべてのファイル (*.*)|*.*||",
       L"DRAIN WRIGHT File (*.hxx *.hxf)|*.hxx;*.hxf|All files (*.*)|*.*||"},
      {dw::shell::GetShellModuleHandle(), dw::shell::IDS_WEB_EXPORT_FILTER,
       L"DRAIN WRIGHT ファイル (*.hxf)|*.hxf|DRAIN WRIGHT ファイル (*.hxx)|*.hxx",
       L"DRAIN WRIGHT File (*.hxf)|*.hxf|DRAIN WRIGHT File (*.hxx)|*.hxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::wstring japanese, english;
    ASSERT_TRUE(c.module->FindString(c.id, dw::Language::Japanese, japanese));
    ASSERT_TRUE(c.module->FindString(c.id, dw::Language::English, english));
    EXPECT_EQ(c.japanese, japanese);
    EXPECT_EQ(c.english, english);
  }
}

// One text of an id in one library, both languages.
struct LibraryText {
  std::string library;
  std::wstring japanese;
  std::wstring english;
};

// Every id that two libraries define with different texts, with each library's texts.
std::map<uint32_t, std::vector<LibraryText>> IdsOfSeveralLibraries() {
  using Finder = std::function<bool(uint32_t, dw::Language, std::wstring&)>;
  const auto byModule = [](dw::ModuleHandle module) -> Finder {
    return [module](uint32_t id, dw::Language language, std::wstring& text) {
      return module->FindString(id, language, text);
    };
  };
  const std::vector<std::pair<std::string, Finder>> libraries = {
      {"dwbase", byModule(GetDwbaseModuleHandle())},
      {"dwwidgets", byModule(GetDwwidgetsModuleHandle())},
      {"dwrecords", byModule(GetDwrecordsModuleHandle())},
      {"dwkeeper", byModule(&dw::GetKeeperModule())},
      {"dwentities", byModule(GetDwentitiesModuleHandle())},
      {"dwxsect", byModule(GetDwxsectModuleHandle())},
      {"dwsolver", byModule(GetDwsolverModuleHandle())},
      {"dwdrawing", byModule(GetDwdrawingModuleHandle())},
      {"dwemit", byModule(GetDwemitModuleHandle())},
      {"dwintake", byModule(GetDwintakeModuleHandle())},
      {"DrainWright", byModule(dw::shell::GetShellModuleHandle())},
      {"DrainWright frame",
       [](uint32_t id, dw::Language language, std::wstring& text) {
         const dw::Language before = dw::GetUiLanguage();
         dw::SetUiLanguage(language);
         text = dw::shell::LoadFrameString(id);
         dw::SetUiLanguage(before);
         return !text.empty();
       }},
  };
  std::map<uint32_t, std::vector<LibraryText>> all;
  for (uint32_t id = 0; id <= 0xFFFF; ++id) {
    for (const auto& [name, find] : libraries) {
      LibraryText text{name, {}, {}};
      if (!find(id, dw::Language::Japanese, text.japanese) && !find(id, dw::Language::English, text.english))
        continue;
      find(id, dw::Language::English, text.english);
      all[id].push_back(std::move(text));
    }
  }
  std::map<uint32_t, std::vector<LibraryText>> several;
  for (auto& entry : all) {
    // A lambda may not capture a structured binding before C++20's later compilers.
    std::vector<LibraryText>& texts = entry.second;
    const bool differ = std::any_of(texts.begin(), texts.end(), [&](const LibraryText& t) {
      return t.japanese != texts.front().japanese || t.english != texts.front().english;
    });
    if (differ) several.emplace(entry.first, std::move(texts));
  }
  return several;
}

// Lookups through the search chain (the current resource module, then every library's) in the
// libraries' code: "LoadResString(" whose first argument names no module.
struct ChainLookup {
  std::string file;
  size_t line = 0;
  std::string text;
  bool underOverride = false;  // a confirmation box under its caller's resource override
};

std::vector<ChainLookup> ChainLookupsInCode(const std::filesystem::path& sourceRoot) {
  std::vector<ChainLookup> found;
  for (const char* folder : {"base", "widgets", "records", "keeper", "entities", "xsect", "solver", "drawing", "emit",
                             "intake", "app", "viewer", "layouter", "conduit", "shaft", "switcher", "plotdesk",
                             "tabular", "flowtable", "sectionview", "grid"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / folder)) {
      const std::string path = entry.path().string();
      if (entry.path().extension() != ".cpp" || path.find("/tests/") != std::string::npos) continue;
      std::ifstream in(entry.path());
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      size_t functionStart = 0;
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line[0] != ' ' && line[0] != '}' && line[0] != '#' && line[0] != '/') functionStart = i;
        // The confirmation box of dwbase takes its two ids through the chain as well.
        for (size_t at = line.find("zun_confirm_dialog("); at != std::string::npos && line.find("int32_t zun_") != 0;
             at = std::string::npos) {
          ChainLookup lookup{std::filesystem::relative(entry.path(), sourceRoot).string(), i + 1, line, false};
          for (size_t k = functionStart; k <= i && !lookup.underOverride; ++k)
            lookup.underOverride = lines[k].find("ResourceOverride") != std::string::npos;
          found.push_back(std::move(lookup));
        }
        for (size_t at = line.find("LoadResString("); at != std::string::npos;
             at = line.find("LoadResString(", at + 1)) {
          const std::string argument = line.substr(at + 14, line.find_first_of(",)", at + 14) - at - 14);
          const bool namesModule = argument.find("Module") != std::string::npos ||
                                   argument.find("Handle") != std::string::npos || argument.find('&') == 0 ||
                                   argument.find("module") != std::string::npos;
          // A declaration or definition of the function itself starts the line with its type; a
          // cast of the id in the argument is a lookup like any other.
          const bool declaration = line.compare(0, 13, "std::wstring ") == 0 || line.compare(0, 5, "bool ") == 0;
          if (namesModule || declaration) continue;
          // A resource override does not make it the library's own: the chain goes on to every
          // other library when the current one lacks the id.
          found.push_back({std::filesystem::relative(entry.path(), sourceRoot).string(), i + 1, line, false});
        }
      }
    }
  }
  return found;
}

// Ids repeat between libraries (2059 is a drawing-format pen in dwrecords and another text
// elsewhere; dwemit and dwintake number their messages alike). Every lookup names its library;
// only a confirmation box, which takes its caller's ids, runs under its caller's resource
// override. The list of repeated ids goes to the test's output.
TEST(ModuleStrings, IdsOfSeveralLibrariesAreLookedUpInTheirOwn) {
  const auto several = IdsOfSeveralLibraries();
  std::ostringstream list;
  for (const auto& [id, texts] : several) {
    list << id << ":";
    for (const LibraryText& t : texts) list << " [" << t.library << "] " << dw::platform::text::ToUtf8(t.english);
    list << "\n";
  }
  std::cout << several.size() << " ids with different texts in several libraries:\n" << list.str();
  EXPECT_TRUE(several.count(2059));  // the collisions this test was written for are seen
  EXPECT_TRUE(several.count(4001));

  // Chain lookups left on purpose: the chain itself, and two that take a caller's id with the
  // caller's override in force (the confirmation dialog of dwbase, the program's own texts of
  // the message pane when the sender names no library).
  const std::set<std::string> allowed = {"base/app/module.cpp", "base/files/message_box.cpp",
                                         "app/shell/model/frame_messages.cpp"};
  const std::filesystem::path root = std::filesystem::path(DW_TEST_DATA).parent_path().parent_path().parent_path().parent_path();
  ASSERT_TRUE(std::filesystem::exists(root / "base" / "app" / "module.cpp")) << root;
  for (const ChainLookup& lookup : ChainLookupsInCode(root)) {
    if (lookup.underOverride || allowed.count(lookup.file) != 0) continue;
    ADD_FAILURE() << lookup.file << ":" << lookup.line << " looks an id up through every library:\n" << lookup.text;
  }
}

}  // namespace
