/*
 * Holds the process-wide chain of string modules and the language setting, and finds texts by id.
 * A CModule joins the chain when constructed and leaves it when destroyed. LoadResString asks the
 * current module first and then walks the chain under its lock, while each module guards its
 * tables and index with a lock of its own. The chain's lock is therefore taken before a module's,
 * and code holding a module's lock must not ask for the chain's.
 */
#include "base/app/module.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace dw {
namespace {

struct Chain {
  std::mutex mutex;
  std::vector<const CModule*> modules;
};

// Function-local so that modules attached from static objects of other libraries find it built.
Chain& TheChain() {
  static Chain* chain = new Chain;  // never destroyed: libraries detach during exit
  return *chain;
}

std::atomic<Language> g_language{Language::Japanese};
std::atomic<bool> g_languageSet{false};
std::atomic<UiLanguageFollower> g_languageFollower{nullptr};
std::atomic<ModuleHandle> g_instance{nullptr};
std::atomic<ModuleHandle> g_resource{nullptr};

}  // namespace

CModule::CModule(std::string name, std::span<const StringResource> strings)
    : m_name(std::move(name)) {
  if (!strings.empty()) m_tables.push_back(strings);
  Chain& c = TheChain();
  std::lock_guard lock(c.mutex);
  // Joining comes last, so a lookup on another thread finds the name and first table already in
  // place.
  c.modules.push_back(this);
}

CModule::~CModule() {
  Chain& c = TheChain();
  {
    std::lock_guard lock(c.mutex);
    c.modules.erase(std::remove(c.modules.begin(), c.modules.end(), this), c.modules.end());
  }
  // The handles are cleared only if they still point to this module. A failed exchange writes the
  // value it found into `self`, so it is set again before the second one.
  ModuleHandle self = this;
  g_resource.compare_exchange_strong(self, nullptr);
  self = this;
  g_instance.compare_exchange_strong(self, nullptr);
}

void CModule::AddStrings(std::span<const StringResource> strings) {
  std::lock_guard lock(m_mutex);
  m_tables.push_back(strings);
}

bool CModule::FindString(uint32_t id, Language language, std::wstring& text) const {
  // Even this const lookup needs the lock, because it may extend the index.
  std::lock_guard lock(m_mutex);
  // Tables added since the last lookup join the index; an id already there keeps its first string.
  for (; m_indexedTables < m_tables.size(); ++m_indexedTables)
    for (const StringResource& s : m_tables[m_indexedTables]) m_index.emplace(s.id, &s);
  const auto found = m_index.find(id);
  if (found == m_index.end()) return false;
  const StringResource& s = *found->second;
  // English falls back to the Japanese text when its own is null or empty. If that is null too,
  // the result is an empty text but still true, which ends a search along the chain.
  const wchar_t* t = (language == Language::English && s.en && *s.en) ? s.en : s.ja;
  text = t ? t : L"";
  return true;
}

std::vector<uint32_t> CModule::RepeatedIds() const {
  std::vector<uint32_t> ids;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& table : m_tables)
      for (const StringResource& s : table) ids.push_back(s.id);
  }
  std::sort(ids.begin(), ids.end());
  std::vector<uint32_t> repeated;
  // Sorting has put equal ids side by side: 5, 5, 5, 7 gives just 5, as the third 5 matches the
  // last one reported.
  for (size_t i = 1; i < ids.size(); ++i)
    if (ids[i] == ids[i - 1] && (repeated.empty() || repeated.back() != ids[i])) repeated.push_back(ids[i]);
  return repeated;
}

std::vector<uint32_t> CModule::Ids() const {
  std::vector<uint32_t> ids;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& table : m_tables)
      for (const StringResource& s : table) ids.push_back(s.id);
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

Language GetUiLanguage() { return g_language.load(); }

Language DesktopLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // The first variable that isn't empty decides alone: LC_ALL "C" gives English even when LANG
    // is "ja_JP.UTF-8".
    return std::string_view(value).substr(0, 2) == "ja" ? Language::Japanese : Language::English;
  }
  return Language::English;
}
void SetUiLanguage(Language language) {
  g_language.store(language);
  g_languageSet.store(true);
  // Called after both stores, so a follower that asks GetUiLanguage gets the new language.
  if (const UiLanguageFollower follower = g_languageFollower.load()) follower(language);
}
bool IsUiLanguageSet() { return g_languageSet.load(); }
// A follower set after the language is not told of it until the next SetUiLanguage.
void SetUiLanguageFollower(UiLanguageFollower follower) { g_languageFollower.store(follower); }

ModuleHandle GetInstanceHandle() { return g_instance.load(); }
void SetInstanceHandle(ModuleHandle module) { g_instance.store(module); }

ModuleHandle GetResourceHandle() {
  ModuleHandle r = g_resource.load();
  return r ? r : g_instance.load();
}
void SetResourceHandle(ModuleHandle module) { g_resource.store(module); }

bool LoadResString(uint32_t id, std::wstring& text) {
  const Language lang = GetUiLanguage();
  ModuleHandle current = GetResourceHandle();
  if (current && current->FindString(id, lang, text)) return true;
  Chain& c = TheChain();
  // Held for the whole walk, so that no module can leave the chain while it is being searched.
  std::lock_guard lock(c.mutex);
  for (const CModule* m : c.modules) {
    if (m != current && m->FindString(id, lang, text)) return true;
  }
  text.clear();
  return false;
}

std::wstring LoadResString(uint32_t id) {
  std::wstring s;
  LoadResString(id, s);
  return s;
}

std::vector<ModuleHandle> AttachedModules() {
  Chain& c = TheChain();
  std::lock_guard lock(c.mutex);
  // A copy of the list; the pointers in it don't keep their modules alive.
  return {c.modules.begin(), c.modules.end()};
}

std::wstring LoadResString(ModuleHandle module, uint32_t id) {
  std::wstring s;
  // There is no fallback to the chain: a null module or an unknown id gives an empty text.
  if (module) module->FindString(id, GetUiLanguage(), s);
  return s;
}

}  // namespace dw
