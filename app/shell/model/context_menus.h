#pragma once
// The application's named context menus: a window that shows a popup asks for its menu by name
// (the menu's title string), so that the application decides once which menu resource each
// window gets. The project explorer takes its popup from here under the name of string 2824.
#include <cstdint>
#include <map>
#include <string>

namespace dw::shell {

inline constexpr int32_t kProjectExplorerMenu = 234;
inline constexpr uint32_t IDS_PROJECT_EXPLORER_MENU_NAME = 2824;

class CContextMenuManager {
 public:
  // Registers (or replaces) the menu resource of a name; false for an empty name or id 0.
  bool AddMenu(const std::wstring& name, int32_t menuResource);
  // The menu resource of a name; 0 when none is registered.
  int32_t GetMenuId(const std::wstring& name) const;
  void RemoveMenu(const std::wstring& name) { m_menus.erase(name); }

 private:
  std::map<std::wstring, int32_t> m_menus;
};

// The application's manager (one per process).
CContextMenuManager& GetContextMenuManager();
// The application's menus before its windows load their state: the project explorer's menu
// 234 under the name of string 2824 in the language in effect.
void RegisterApplicationContextMenus(CContextMenuManager& manager);
// The project explorer's popup menu resource (0 before the application registered it).
int32_t ProjectExplorerMenuId(const CContextMenuManager& manager);

}  // namespace dw::shell
