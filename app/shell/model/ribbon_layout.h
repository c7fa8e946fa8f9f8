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

// The keyboard menu of a ribbon tab (Alt alone, or F10): one group per panel of the tab that
// offers a command, under the panel's caption (two buttons of one label in two groups, as the
// Home tab's two "Web", are told apart by it); a panel without a caption joins the group before
// it (or leads the tab, captioned by nothing). Combo boxes are no commands: they are left out,
// in menu buttons too, and a group left empty goes.
struct KeyMenuGroup {
  std::wstring caption;
  std::vector<RibbonElement> elements;
};
std::vector<KeyMenuGroup> KeyMenuGroups(const RibbonCategory& category);

// Access keys for the items of one menu, unique within it. `labels` are the items' texts (an
// "&" marks a key already chosen; "&&" is a plain ampersand); `english` the same items in
// English (empty where unknown), from whose letters every key is picked, so that both
// languages share them: a marked key while it is free, else the first letter of a word, else
// any letter, else a free letter or digit. A label that holds the letter gets the "&" before
// it ("&Open..."); one that does not (Japanese) gets it in brackets after its text and before a
// trailing "..." ("開く(&O)..."). An empty label (a separator) stays empty; when no key is free
// the label stays as it is.
std::vector<std::wstring> WithAccessKeys(const std::vector<std::wstring>& labels,
                                         const std::vector<std::wstring>& english);

// The English a submenu's access key is picked from: its own label when that is written in
// letters of the keys (an English label: "File" takes a key of "File", never one of its first
// command "New" written after it as "File(N)"), else the English of its first command.
std::wstring SubmenuKeyEnglish(const std::wstring& label, const std::wstring& firstCommandEnglish);

// The access key a label marks (upper case), or 0.
wchar_t AccessKeyOf(const std::wstring& label);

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
