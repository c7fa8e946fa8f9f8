#pragma once
// The command vocabulary of the main frame and the layout of its ribbon, in one table: the
// application menu, the quick access toolbar, the "Style" menu, the categories with their
// panels and elements, and the context categories that data views show. The same table, in
// twelve groups, gives the classic look's menus and toolbars, so both looks carry the same
// command ids. Labels come in English and Japanese; an ampersand marks the key tip letter.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/module.h"

namespace dw::shell {

enum class RibbonElementKind { Button, CheckBox, ComboBox, MenuButton };

struct RibbonElement {
  int32_t id = 0;
  RibbonElementKind kind = RibbonElementKind::Button;
  std::wstring label;
  std::vector<RibbonElement> menu;  // sub-elements of a menu button
};

struct RibbonPanel {
  std::wstring caption;  // may be empty
  std::vector<RibbonElement> elements;
};

struct RibbonCategory {
  int32_t contextId = 0;        // 0 for a normal category
  std::wstring contextCaption;  // the context's caption ("Web"); the page is "Operation"
  std::wstring caption;
  std::vector<RibbonPanel> panels;
};

struct RibbonLayout {
  std::vector<RibbonElement> applicationMenu;  // in order; the last two sit at the menu's foot
  std::vector<int32_t> quickAccess;
  RibbonElement styleMenu;                     // the "Style" menu button of the tab row
  int32_t aboutId = 57664;                     // the tab row's about button
  std::vector<RibbonCategory> categories;      // normal ones, then the context ones
};

// The layout with the labels of the language.
const RibbonLayout& GetRibbonLayout(Language language);

// Every command id of the layout in table order (application menu, quick access, style menu,
// categories, context categories), repeats included.
std::vector<int32_t> RibbonCommandIds(const RibbonLayout& layout);

// The classic look: twelve toolbars (and menus) in this order, each with its toolbar
// resource, caption string, toggle command and the commands it holds.
struct ClassicToolbar {
  int32_t resourceId;
  uint32_t captionId;
  int32_t toggleCommand;
  std::vector<RibbonElement> elements;  // with separators as id 0 between panels
};
std::vector<ClassicToolbar> ClassicToolbars(Language language);

// The classic toolbar resource of a toggle command (32890-32901), or 0.
int32_t ClassicToolbarOfToggle(int32_t command);

}  // namespace dw::shell
