#pragma once
// The application commands whose windows or workers belong to other parts of the program and
// are reached through ports: Setting Output Digits of the calculation sheet (32821) and of the
// longitudinal section (32825), Import Data (32778), Export Data (32779), Clone Web (33013),
// Plotter Settings (32859) and Auto String Macro Settings (32992). The commands' own rules (when
// they are on, what comes before and after the window, what is written) are here; the windows
// are lent. A port the program does not have yet is stood in for by one that says the window is
// not available and answers Cancel.
#include <cstdint>
#include <set>
#include <string>

class wxEvtHandler;
class CObjectManager;
class CHxSheetfig;
class CHxDrawfig;
namespace dw::doc {
class CHxDoc;
class IWebExchange;
}  // namespace dw::doc
namespace dw::shell {
class IPlotSettingsDialog;
class IMacroSettingsDialog;
}  // namespace dw::shell

inline constexpr int32_t kCommandSheetDigits = 32821;
inline constexpr int32_t kCommandDrawDigits = 32825;
inline constexpr int32_t kCommandImportData = 32778;
inline constexpr int32_t kCommandExportData = 32779;
inline constexpr int32_t kCommandCloneWeb = 33013;
inline constexpr int32_t kCommandPlotSettings = 32859;
inline constexpr int32_t kCommandAutoStringMacros = 32992;

// The digit dialogs on a copy of the web's digit rows: Calculation Sheet Digit Settings (802)
// and Longitudinal Digit Settings (801). True for OK with the rows edited in place.
class IDigitDialogs {
 public:
  virtual ~IDigitDialogs() = default;
  virtual bool EditSheetDigits(CHxSheetfig& digits) = 0;
  virtual bool EditDrawDigits(CHxDrawfig& digits) = 0;
};

// The web copier: its dialog names the web, the new name and the disposal type, then the web is
// copied into the store. 0 when a web was created, 1 cancelled, -1 failed.
class IWebCloner {
 public:
  virtual ~IWebCloner() = default;
  virtual int32_t CloneWeb(CObjectManager& store) = 0;
};

// The windows the commands go through; a null member leaves the program's stand-in.
struct CPortCommandWindows {
  IDigitDialogs* digits = nullptr;
  dw::doc::IWebExchange* webExchange = nullptr;
  IWebCloner* cloner = nullptr;
  dw::shell::IPlotSettingsDialog* plotSettings = nullptr;
  dw::shell::IMacroSettingsDialog* macros = nullptr;
};
void SetPortCommandWindows(const CPortCommandWindows& windows);
// Lends the auto string macro window alone, leaving the others as they are.
void SetMacroSettingsWindow(dw::shell::IMacroSettingsDialog* dialog);

// Shown by a stand-in: the window is not part of this program yet.
void ShowWindowNotAvailable();

// The digit commands (32821 sheet, 32825 drawing) on the current web: without a digit record an
// error box (10402 sheet, 10401 drawing) and no dialog; OK writes the rows back and marks the
// document modified. True when written.
bool EditWebDigits(dw::doc::CHxDoc& doc, IDigitDialogs& dialogs, bool sheet);
// Clone Web: a created web marks the document modified and rebuilds the main window's tree.
int32_t CloneCurrentProjectWeb(dw::doc::CHxDoc& doc, IWebCloner& cloner);

std::set<int32_t> PortCommandIds();
// Binds the commands and their update rules on the application. The system setting file (of
// the plotter makers and the macros) is asked for when a command runs.
void BindPortCommands(wxEvtHandler& application);
