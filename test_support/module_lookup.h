#pragma once
// The check that a library's string lookup answers from its own table. Ids repeat between the
// libraries' tables (2510 is the grid layer's "Cell", the web frame's "Cell" and the
// calculation's "Successfully completed computation of %1"), and a lookup through the resource
// chain gives whichever table the chain tries first: the current resource module, then every
// attached module in turn.
//
//   const std::vector<dw::test::ModuleLookup> lookups = {{"dwlayouter", GetLayouterModuleHandle(), LoadLayouterString}};
//   for (const auto& lookup : lookups)
//     for (const std::string& answer : dw::test::ForeignAnswers(lookup, dw::test::IdsSharedWithOtherModules(lookup.module)))
//       ADD_FAILURE() << answer;
//
// Header-only over dwbase: every test program that has string tables links it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/resource_override.h"

namespace dw::test {

// A library's lookup and the module whose table it must answer from.
struct ModuleLookup {
  std::string name;
  dw::ModuleHandle module;
  std::function<std::wstring(uint32_t)> lookup;
};

// The ids of the module that at least one other module attached now holds as well.
inline std::vector<uint32_t> IdsSharedWithOtherModules(dw::ModuleHandle module) {
  std::vector<uint32_t> shared;
  const std::vector<dw::ModuleHandle> others = dw::AttachedModules();
  std::wstring text;
  for (uint32_t id : module->Ids()) {
    for (dw::ModuleHandle other : others) {
      if (other == module || !other->FindString(id, dw::Language::Japanese, text)) continue;
      shared.push_back(id);
      break;
    }
  }
  return shared;
}

// Each case where the lookup gave another text than its own table's for one of the ids, with the
// module current at the time and the language. Every attached module is tried as the current
// resource module, and none; the language is put back afterwards.
inline std::vector<std::string> ForeignAnswers(const ModuleLookup& library, const std::vector<uint32_t>& ids) {
  std::vector<dw::ModuleHandle> currents = {nullptr};
  for (dw::ModuleHandle m : dw::AttachedModules()) currents.push_back(m);
  std::vector<std::string> found;
  const dw::Language before = dw::GetUiLanguage();
  for (const dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    for (dw::ModuleHandle current : currents) {
      ZUResourceOverride guard(current);
      for (uint32_t id : ids) {
        std::wstring own;
        library.module->FindString(id, language, own);
        if (library.lookup(id) == own) continue;
        found.push_back(library.name + " id " + std::to_string(id) + " with " +
                        (current ? current->Name() : std::string("no module")) + " current" +
                        (language == dw::Language::English ? " (English)" : " (Japanese)"));
      }
    }
  }
  dw::SetUiLanguage(before);
  return found;
}

// ForeignAnswers over the ids each library shares with another attached module, all in one list.
inline std::vector<std::string> ForeignAnswersOfSharedIds(const std::vector<ModuleLookup>& libraries) {
  std::vector<std::string> found;
  for (const ModuleLookup& library : libraries) {
    const std::vector<std::string> answers = ForeignAnswers(library, IdsSharedWithOtherModules(library.module));
    found.insert(found.end(), answers.begin(), answers.end());
  }
  return found;
}

}  // namespace dw::test
