// The application's named context menus: the project explorer finds menu 234 under the name
// the application registered, in the language in effect.
#include <gtest/gtest.h>

#include "app/shell/model/context_menus.h"
#include "test_support/language_scope.h"

using namespace dw::shell;

TEST(ContextMenus, TheExplorerFindsItsMenuUnderTheRegisteredName) {
  dw::test::CEnglishScope english;
  CContextMenuManager manager;
  EXPECT_EQ(ProjectExplorerMenuId(manager), 0);  // before the application registered it
  RegisterApplicationContextMenus(manager);
  EXPECT_EQ(manager.GetMenuId(L"Project Explorer"), kProjectExplorerMenu);
  EXPECT_EQ(ProjectExplorerMenuId(manager), 234);
  EXPECT_EQ(manager.GetMenuId(L"Other"), 0);
  EXPECT_FALSE(manager.AddMenu(L"", 5));
  EXPECT_FALSE(manager.AddMenu(L"Other", 0));
}
