// The application's named context menus, asked for by name.
#include "app/shell/model/context_menus.h"

#include "app/shell/model/shell_strings.h"

namespace dw::shell {

// Maps menu names to resource ids, with 0 standing for none, which is why AddMenu refuses it.
// Registration and lookup of the project explorer's menu each load the name string anew, so both
// must get the same text or the lookup gives 0.
bool CContextMenuManager::AddMenu(const std::wstring& name, int32_t menuResource) {
  if (name.empty() || menuResource == 0) return false;
  m_menus[name] = menuResource;
  return true;
}

int32_t CContextMenuManager::GetMenuId(const std::wstring& name) const {
  auto it = m_menus.find(name);
  return it == m_menus.end() ? 0 : it->second;
}

CContextMenuManager& GetContextMenuManager() {
  static CContextMenuManager manager;
  return manager;
}

void RegisterApplicationContextMenus(CContextMenuManager& manager) {
  manager.AddMenu(LoadShellString(IDS_PROJECT_EXPLORER_MENU_NAME), kProjectExplorerMenu);
}

int32_t ProjectExplorerMenuId(const CContextMenuManager& manager) {
  return manager.GetMenuId(LoadShellString(IDS_PROJECT_EXPLORER_MENU_NAME));
}

}  // namespace dw::shell
