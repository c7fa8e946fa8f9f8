// The main program's help pages name every command of both looks, in both languages: each
// command of the ribbon and of the classic menus has its entry (id "cmd-<command>") on the page
// that Help opens, so a person who meets a command anywhere finds a sentence on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/shell/model/ribbon_layout.h"

namespace {

namespace fs = std::filesystem;

std::string PageText(const char* language) {
  const fs::path page = fs::path(DW_TEST_DATA) / "../../../../docs/help" / language / "drainwright" / "drainwright.html";
  std::ifstream in(page.lexically_normal());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HelpPages, EveryCommandOfBothLooksHasItsEntryInBothLanguages) {
  std::set<int32_t> commands;
  for (dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    for (int32_t id : dw::shell::RibbonCommandIds(dw::shell::GetRibbonLayout(language)))
      if (id != 0) commands.insert(id);
    for (const dw::shell::ClassicToolbar& bar : dw::shell::ClassicToolbars(language))
      for (const dw::shell::RibbonElement& e : bar.elements)
        if (e.id != 0) commands.insert(e.id);
  }
  ASSERT_GT(commands.size(), 100u);
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    const std::string page = PageText(language);
    ASSERT_FALSE(page.empty());
    std::string missing;
    for (int32_t id : commands)
      if (page.find("id=\"cmd-" + std::to_string(id) + "\"") == std::string::npos) missing += " " + std::to_string(id);
    EXPECT_TRUE(missing.empty()) << "commands without an entry:" << missing;
  }
}

}  // namespace
