#pragma once
// The application commands that open windows onto the open project or hand it to one of its
// operations: Print Setup (57606), the coefficient-set view (32788, opened as a data view), the
// manhole database (32791) and the longitudinal-section views, normal (32826) and confirmation
// (32845), and the Windows dialog (33025) over the document tabs. Their decisions are in
// app/shell/model/app_command_rules; these handlers give them
// the main frame's child frames, the template's frame and view pairs and the open document.
#include <cstdint>
#include <functional>
#include <set>

#include "app/shell/model/app_command_rules.h"
#include "app/workbench/views/section_view_setup.h"

namespace dw::shell {
class CObDefaultProject;
}
class wxEvtHandler;
class wxWindow;
class wxPrintDialogData;

inline constexpr int32_t kCommandPrintSetup = 57606;
inline constexpr int32_t kCommandCoefficientSets = 32788;
inline constexpr int32_t kCommandManholeDb = 32791;
inline constexpr int32_t kCommandSectionViewAtPage = 32836;

// The main frame's open views that take a printing method: the active view of a command's
// child frame when it implements dw::shell::IPrintMethodTarget.
class CFramePrintTargets : public dw::shell::IPrintSetupFrames {
 public:
  dw::shell::IPrintMethodTarget* SectionViewOf(int32_t command) override;
  dw::shell::IPrintMethodTarget* WebView() override;
};

// Print Setup: the print-setup dialog seeded with the choice; OK stores the method and scale
// and hands them to the first open view that takes them. True on OK.
bool RunPrintSetup(PrintMethodChoice& choice, wxWindow* parent, dw::shell::IPrintSetupFrames& frames);

// Print of a section view: the print dialog seeded with the view's method and the job (its
// printer data, its maximum page the view's page count, its from page the view's page); OK
// hands the method, scale, printer and the pages chosen back and keeps the method as the choice
// the next view opens with. True on OK.
bool RunSectionPrintDialog(PrintMethodChoice& kept, wxWindow* parent, PrintMethodChoice& method, wxPrintDialogData& job);

// Opens the command's data view on the open project: an open one (on the current web) is
// brought forward, else a new frame is made from the command's pair and updated once; a failed
// creation says so in a message box. False when no view is shown.
bool OpenDataView(int32_t command);

// Opens the normal or confirmation section view at a page (OpenSectionView of the rules).
bool OpenLongitudinalSectionView(bool confirmation, int32_t page, const PrintMethodChoice& print);

// The commands bound here: the main frame leaves their update rules to the application.
std::set<int32_t> ApplicationCommandIds();
// Every command the application object answers besides its settings, help and about commands:
// the main window leaves their states to the application (CMainFrame::SetHandledElsewhere), as
// it does for these.
std::set<int32_t> MainWindowApplicationCommands();
// The choice and the project defaults (which the project information edits when a section view
// asks for a format) live as long as the handlers: the application's own.
void BindApplicationCommands(wxEvtHandler& application, PrintMethodChoice& choice,
                             dw::shell::CObDefaultProject* defaults);

// The commands of the template's windows (the frame and view pairs) are off while the pair's
// classes are not in the program (available answers for a command number); otherwise the
// command's own rule decides. Bind it after those rules: the toolkit asks the handler bound
// last first.
void BindTemplateCommandStates(wxEvtHandler& application, std::function<bool(int32_t)> available);
