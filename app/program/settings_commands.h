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
class wxEvtHandler;

inline constexpr int32_t kCommandFileManagementId = 32831;
inline constexpr int32_t kCommandRunoffProfileId = 33010;
inline constexpr int32_t kCommandRunoffToolId = 33011;

// The commands bound here: the main frame leaves their update rules to the application.
std::set<int32_t> SettingsCommandIds();
// The handlers, with the update rules of BindSettingsCommandStates.
void BindSettingsCommands(CHxApp& app);
// The update rules of Edit Web Info (32790: a web chosen in the project tree), File Management,
// Edit Project Info and Edit Flow Calculation Method (32831, 32789, 32792: a project open) and
// the runoff-analysis profile and tool file (33010, 33011: full mode, a web with spans chosen).
// The settings commands without a rule here are always on.
void BindSettingsCommandStates(wxEvtHandler& application);
