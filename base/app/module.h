#pragma once
// Modules stand in for the program's and the libraries' module instances: each carries its own
// string table with a Japanese and an English text per id. The text returned by a lookup
// follows the program's language setting, which replaces the English satellite libraries.
//
// As with the framework this replaces, one module is the "current resource module"; string
// lookups try it first and then every attached module in the order they were attached.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace dw {

enum class Language { Japanese, English };

struct StringResource {
  uint32_t id;
  const wchar_t* ja;
  const wchar_t* en;  // null or empty: the Japanese text serves both
};

class CModule {
 public:
  // Attaches the module to the search chain; the strings must outlive the module.
  explicit CModule(std::string name, std::span<const StringResource> strings = {});
  ~CModule();  // detaches it
  CModule(const CModule&) = delete;
  CModule& operator=(const CModule&) = delete;

  const std::string& Name() const { return m_name; }

  // Adds a further table to the module (a library may keep one table per area); the strings
  // must outlive the module.
  void AddStrings(std::span<const StringResource> strings);

  // Looks the id up in this module only; false when the module has no such string.
  bool FindString(uint32_t id, Language language, std::wstring& text) const;
  // The ids that stand more than once in the module's tables, each once in ascending order. A
  // table kept by hand can repeat one, and only its first text would ever be found.
  std::vector<uint32_t> RepeatedIds() const;
  // Every id of the module's tables, each once in ascending order.
  std::vector<uint32_t> Ids() const;

 private:
  std::string m_name;
  mutable std::mutex m_mutex;
  std::vector<std::span<const StringResource>> m_tables;
  // Each id's first string in table order, for the tables up to m_indexedTables (messages are
  // looked up line after line by the readers; a walk of every table per lookup showed).
  mutable std::unordered_map<uint32_t, const StringResource*> m_index;
  mutable std::size_t m_indexedTables = 0;
};

using ModuleHandle = const CModule*;

// The language of the user interface: set once by the program at start-up from its setting.
Language GetUiLanguage();
void SetUiLanguage(Language language);
// False until the program first sets a language: what is reported before then (a settings file
// that cannot be read, where the language setting itself lives) follows the desktop's language.
bool IsUiLanguageSet();
// Called with the language each time SetUiLanguage sets one, on the caller's thread (the
// programs hand it on to the toolkit's own texts, widgets/app/desktop_locale.h); null for none.
using UiLanguageFollower = void (*)(Language);
void SetUiLanguageFollower(UiLanguageFollower follower);

// The desktop's language: Japanese when the first of LC_ALL, LC_MESSAGES and LANG that is set
// starts with "ja", English otherwise (a program without a language setting of its own).
Language DesktopLanguage();

// The program's own module (the framework's instance handle); null until the program sets it.
ModuleHandle GetInstanceHandle();
void SetInstanceHandle(ModuleHandle module);

// The current resource module; null means the instance handle.
ModuleHandle GetResourceHandle();
void SetResourceHandle(ModuleHandle module);

// Loads a string: the current resource module first, then every attached module.
// False and an empty text when no module has the id.
bool LoadResString(uint32_t id, std::wstring& text);
std::wstring LoadResString(uint32_t id);

// Loads a string from one module only, in the current language.
std::wstring LoadResString(ModuleHandle module, uint32_t id);

// The modules attached now, in the order the chain tries them after the current one (the
// libraries loaded and the tables they made; a check of whose text a lookup gives walks them).
std::vector<ModuleHandle> AttachedModules();

}  // namespace dw
