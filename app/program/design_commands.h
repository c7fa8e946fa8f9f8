#pragma once
// The longitudinal-design and assist commands of the main window that run a document
// operation on the current web: Calculation (32842), Pipe Bottom Inverse Calculation (32844),
// Stepped Junction Settings (32849), Interpolate Ground Level (32819), Change Route Number
// (32816), Change Manhole Number (32817), Extra Number Settings (32818), Ground Level Change
// Point Auto Creation (32987), Change Ground Level Change Point Station Number (32988),
// Longitudinal Design Parameters (32882) and Hydraulic Gradeline (32843).
//
// The windows each command opens are lent to the project document only while the command
// runs, so that none outlives them. A command whose windows are not lent stays off (the program
// lends all of them at its start; a test may lend scripted ones or none).
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "app/document/hx_doc_calc_ports.h"
#include "app/document/hx_doc_renumber.h"

class wxEvtHandler;
class wxWindow;
namespace dw::shell {
class CObDefaultSubsec;
}

// The windows of the calculation commands and of the renumbering commands; null for none.
// glChange: the renumber ports also have the change-point dialogs (32987, 32988 stay off
// without them).
void SetDesignCommandWindows(dw::doc::ICalcDialogs* calc, dw::doc::IRenumberPorts* renumber,
                             bool glChange = false);

class IDesignParamDialogs;  // app/calcdialogs/design_param_buttons.h
void SetDesignParamWindows(IDesignParamDialogs* windows);
namespace dw::calcdlg {
class IGradeLineDialog;
}
// The grade line's dialog, and its calculation (the design engine's unless one is given).
void SetGradeLineWindow(dw::calcdlg::IGradeLineDialog* window,
                        std::function<int32_t(CObjectManager&, int32_t, int32_t)> calculation = {});

// The web setting dialogs of the design-parameter hub's buttons (web permission, pipe-section
// order, bottom level, main-line auto mode, other settings), lent for the program's run.
void LendWebSettingDialogs();
// "Initial Value..." of the drop-pipe settings: the program's drop-pipe defaults in the initial
// value settings; on OK with a change they go into the program-wide defaults manager and into
// `defaults`. True when they changed.
bool EditDropPipeDefaults(wxWindow* parent, dw::shell::CObDefaultSubsec& defaults);

// Binds the commands above and their update rules on the application.
void BindDesignCommands(wxEvtHandler& application);

// The commands BindDesignCommands answers, for the main window's list of commands handled by
// the application.
std::set<int32_t> DesignCommandIds();

// What the renumbering commands need of the program besides their transfer windows: the logs
// go to the support folder of the program's settings. The transfer windows derive from it.
class CProgramRenumberPorts : public dw::doc::IRenumberPorts {
 public:
  std::wstring SupportFolder() const override;
};
