#pragma once
// The application commands of the program's settings and of its runoff-analysis files:
// Preferences (33220), File Read/Save Settings (32774), File Management (32831), Grid View
// Display Items (32837), Grid Behavior Settings (32869), the runoff analysis profile (33010)
// and tool file (33011), the sibling programs (33357 to 33359) and Edit Project Information
// (32789). Their decisions are in
// app/shell/model (option_rules, app_command_rules); these handlers show the dialogs and hand
// the results over.
#include <cstdint>
#include <set>

class CHxApp;

// The commands bound here: the main frame leaves their update rules to the application.
std::set<int32_t> SettingsCommandIds();
void BindSettingsCommands(CHxApp& app);
