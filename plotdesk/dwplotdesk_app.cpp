// The plot manager's application: the language and locale of the desktop, the window with the system's
// default printer, the busy cursor while a plot file is sent, and the end of a desktop session
// (SIGTERM), which closes the window as a person would. It keeps no settings; the plot files
// the desktop opens it with (its command line) stand in its list, to be sent by Plot out.
#include <wx/app.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "plotdesk/dlg_plot.h"
#include "plotdesk/model/plot_desk.h"
#include "plotdesk/model/plotdesk_strings.h"
#include "widgets/app/terminate_watch.h"
#include "widgets/app/desktop_locale.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/toolkit_assertions.h"
#include "widgets/app/wx_plot_hooks.h"
#include "platform/files/hidden_files.h"

class CDwplotdeskApp : public wxApp {
 public:
  // The desktop's locale before the toolkit starts (the application object is made first).
  CDwplotdeskApp() { dw::UseDesktopLocale(); }
  bool OnInit() override {
    dw::SetInstanceHandle(dw::plotdesk::GetPlotDeskModuleHandle());
    dw::SetUiLanguage(dw::DesktopLanguage());
    dw::LogToolkitAssertions();
    dw::ReturnKeyboardAfterDialogs();
    // What runs killed while they wrote left in the folders they wrote into.
    dw::platform::files::SweepFoldersOfEndedRuns();
    m_terminateWatch = dw::StartTerminateWatch(false);
    // A plot sent to the printer shows the busy cursor while the file goes.
    static dw::CWxPlotHooks plotHooks;
    dw::SetPlotHooks(&plotHooks);
    auto* dialog = new CDlgPlot(dw::plotdesk::DefaultPrinterName());
    std::vector<std::wstring> files;
    for (int i = 1; i < argc; ++i) files.push_back(argv[i].ToStdWstring());
    dialog->AddFiles(files);
    SetTopWindow(dialog);
    dialog->Show();
    return true;
  }
  int OnExit() override {
    m_terminateWatch.reset();
    return wxApp::OnExit();
  }

 private:
  std::unique_ptr<wxTimer> m_terminateWatch;
};

wxIMPLEMENT_APP(CDwplotdeskApp);
