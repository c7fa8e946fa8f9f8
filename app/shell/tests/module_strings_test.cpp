// Every library's string table is kept by hand and grows with each feature; an id written twice
// would leave its second text unreachable, and two features would share one message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/shell/model/shell_strings.h"
#include "base/app/dwbase_module.h"
#include "base/app/module.h"
#include "drawing/drawing_module.h"
#include "emit/emit_module.h"
#include "entities/base/entities_module.h"
#include "intake/intake_module.h"
#include "records/base/records_module.h"
#include "solver/solver_module.h"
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

}  // namespace
