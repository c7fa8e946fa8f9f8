// Every command the application and the main window answer has a place a person can reach, in
// both looks, found from the program's own tables: the ribbon (its application menu, quick
// access, style menu, tabs), the classic menus and toolbars (with the toolbar toggles of the
// View menu), and the project view's context menus. A command answered but on no table is one a
// person can never give.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/shell/model/project_tree_model.h"
#include "app/shell/model/ribbon_layout.h"

namespace {

using namespace dw::shell;

void GatherPlaced(const RibbonElement& element, std::set<int32_t>& ids) {
  if (element.id != 0) ids.insert(element.id);
  for (const RibbonElement& sub : element.menu) GatherPlaced(sub, ids);
}

// The project view's context menus, the project's and a web's, in both modes.
void GatherTreeMenus(std::set<int32_t>& ids) {
  for (const bool slave : {false, true})
    for (const bool web : {false, true})
      for (const TreeMenuItem& item : TreeContextMenu(slave, web)) ids.insert(item.id);
}

std::set<int32_t> RibbonLookPlaces(dw::Language language) {
  std::set<int32_t> ids;
  for (const int32_t id : RibbonCommandIds(GetRibbonLayout(language))) ids.insert(id);
  GatherTreeMenus(ids);
  return ids;
}

// The classic menu bar and toolbars hold the same groups; the View menu adds the toolbar
// toggles and the styles, the File menu ends with Exit.
std::set<int32_t> ClassicLookPlaces(dw::Language language) {
  std::set<int32_t> ids;
  for (const ClassicToolbar& bar : ClassicToolbars(language)) {
    for (const RibbonElement& element : bar.elements) GatherPlaced(element, ids);
    ids.insert(bar.toggleCommand);
  }
  GatherPlaced(GetRibbonLayout(language).styleMenu, ids);
  ids.insert(57665);
  GatherTreeMenus(ids);
  return ids;
}

// The commands of the application's tables (files, project, webs and tools; design, sheets,
// sections and settings) and of the main window's own (the web clipboard and delete, help,
// windows, panes, the looks that the style menu offers, the classic toolbars).
struct AnsweredCommand {
  int32_t id;
  const char* name;
  bool classicOnly;  // the toggle of a classic toolbar: the ribbon look has none
};
const AnsweredCommand kAnswered[] = {
    {32832, "New Project", false},
    {32833, "Open Project", false},
    {32964, "Close Project", false},
    {32834, "Save Project", false},
    {32835, "Save As Project", false},
    {57606, "Print Setup", false},
    {32776, "New Web", false},
    {32777, "Delete Web", false},
    {32778, "Import Data", false},
    {32779, "Export Data", false},
    {33013, "Clone Web", false},
    {32781, "Import Conversion File", false},
    {32782, "Export Conversion File", false},
    {33008, "Export Analysis Tool", false},
    {33010, "Water Elevation Profile", false},
    {33011, "Analysis Option", false},
    {32867, "Output Data List", false},
    {32789, "Edit Project Info", false},
    {32790, "Edit Web Info", false},
    {32788, "Edit Coefficient Set", false},
    {32791, "Edit Manhole DB", false},
    {32792, "Flow Calculation Method", false},
    {33357, "Edit Longitudinal Section Format", false},
    {33358, "Edit Pipe Section DB (program)", false},
    {33359, "Edit Manhole DB (program)", false},
    {57664, "About", false},
    {57666, "Help", false},
    {32841, "Longitudinal Design View", false},
    {32842, "Calculate", false},
    {32843, "Hydraulic Gradeline", false},
    {32844, "Pipe Bottom Inverse Calculation", false},
    {32882, "Longitudinal Design Parameter", false},
    {32821, "Flow Report Digit Settings", false},
    {32996, "Flow Report Layout", false},
    {32823, "Output Flow Report", false},
    {33373, "Output Multiple Flow Reports", false},
    {33005, "Quantity Ledger Sheet Layout", false},
    {33006, "Output Quantity Ledger Sheet", false},
    {32845, "Confirmation Longitudinal Section View", false},
    {32825, "Section Output Digit Settings", false},
    {32995, "Layout Group", false},
    {32851, "Longitudinal Section Layout", false},
    {32826, "Longitudinal Section View", false},
    {32836, "Longitudinal Section View at a Page", false},
    {32859, "Drawing Parameters", false},
    {32992, "Auto String Macro Settings", false},
    {33220, "Preferences", false},
    {32774, "File Read/Save Settings", false},
    {32831, "File Management", false},
    {32837, "Grid View Display Items", false},
    {32869, "Grid Behavior Settings", false},
    {32960, "web Copy", false},
    {32962, "web Paste", false},
    {32963, "web Delete", false},
    {33001, "Contact us", false},
    {33002, "Web Site", false},
    {33003, "FAQ", false},
    {33025, "Windows", false},
    {33180, "Project Explorer pane", false},
    {33173, "Property pane", false},
    {32903, "Project View pane", false},
    {32904, "Message pane", false},
    {33016, "Windows XP look", false},
    {33020, "Office 2007 blue look", false},
    {33021, "Office 2007 black look", false},
    {33022, "Office 2007 silver look", false},
    {33023, "Office 2007 aqua look", false},
    {33024, "Windows 7 look", false},
    {32890, "File toolbar", true},
    {32891, "Edit toolbar", true},
    {32892, "View toolbar", true},
    {32893, "Project toolbar", true},
    {32894, "Input data toolbar", true},
    {32895, "Longitudinal design toolbar", true},
    {32896, "Auxiliary toolbar", true},
    {32897, "Statement of account toolbar", true},
    {32898, "Longitudinal section drawing toolbar", true},
    {32899, "System toolbar", true},
    {32900, "Window toolbar", true},
    {32901, "Help toolbar", true},
};

TEST(CommandPlaces, EveryAnsweredCommandHasAPlaceInBothLooksAndLanguages) {
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    SCOPED_TRACE(language == dw::Language::English ? "English" : "Japanese");
    const std::set<int32_t> ribbon = RibbonLookPlaces(language);
    const std::set<int32_t> classic = ClassicLookPlaces(language);
    std::string missing;
    for (const AnsweredCommand& command : kAnswered) {
      if (!command.classicOnly && ribbon.count(command.id) == 0)
        missing += "\n  ribbon look: " + std::to_string(command.id) + " " + command.name;
      if (classic.count(command.id) == 0) missing += "\n  classic look: " + std::to_string(command.id) + " " + command.name;
    }
    EXPECT_TRUE(missing.empty()) << "answered, but on no menu, toolbar, tab or popup:" << missing;
  }
}

}  // namespace
