// The pipe-section editor's application object over the catalogue editors' shared start-up.
#include "conduit/dwconduit_app.h"

#include <cwchar>

#include "conduit/main_frame.h"
#include "conduit/model/conduit_startup.h"
#include "conduit/model/conduit_strings.h"
#include "keeper/files/ob_def_manager.h"
#include "grid/ug_clipboard.h"

namespace cd = dw::conduit;

CDwconduitApp::CDwconduitApp()
    : CCatalogueEditorApp({cd::kConduitCompany,
                           cd::kConduitProduct,
                           cd::kConduitRecentFiles,
                           {"qcstring", "qcinteger", "qcdouble", "qccombo", "qccheckbox"},
                           "dwconduit.chm"}) {}

CDwconduitApp::~CDwconduitApp() = default;

dw::ModuleHandle CDwconduitApp::EditorModule() const { return cd::GetConduitModuleHandle(); }

dw::CatalogueStartupTexts CDwconduitApp::EditorStartupTexts() const { return cd::ConduitStartupTexts(); }

// Reads into the same global definition manager that CreateEditorFrame hands to the document;
// success and message text are passed on from it.
bool CDwconduitApp::ReadDefaultFile(const std::wstring& file, std::wstring& message) {
  return gpObDefManager->ReadDefFile(file, message);
}

unsigned CDwconduitApp::RegisterClipFormat(const char* name) { return dw::UGRegisterClipboardFormat(name); }

// Builds in dependency order: the info record, then the document made from it, then the frame,
// which takes the document by reference. The application keeps the document in m_doc, while
// m_frame is a plain pointer to a window that wxWidgets manages.
wxFrame* CDwconduitApp::CreateEditorFrame(const std::wstring& appName) {
  cd::CatalogueAppInfo info;
  info.appName = appName;
  info.versionText = Startup().GetProfileName();
  info.tarAppName = cd::LoadConduitString(cd::IDS_TARGET_APP_NAME);
  info.tarAppVersion = cd::LoadConduitString(cd::IDS_TARGET_APP_VERSION);
  // Parses the resource text as decimal: "12" gives 12, and text that does not start with a number
  // gives 0.
  info.intention = static_cast<int32_t>(std::wcstol(cd::LoadConduitString(cd::IDS_INTENTION).c_str(), nullptr, 10));
  m_doc = std::make_unique<cd::CDwconduitDoc>(info, gpObDefManager);

  m_frame = new CMainFrame(*m_doc, Startup(), RecentFiles());
  m_frame->onHelp = [this] { WinHelp(); };
  m_frame->onAbout = [this] { ShowAbout(); };
  return m_frame;
}

// Goes through m_frame, so CreateEditorFrame must have run before this or NewStartDocument.
bool CDwconduitApp::OpenStartFile(const std::wstring& fullPath) { return m_frame->OpenDocumentFile(fullPath); }

bool CDwconduitApp::NewStartDocument() { return m_frame->NewDocument(); }

// Supplies the program's entry point, which creates the one application object and starts
// wxWidgets.
wxIMPLEMENT_APP(CDwconduitApp);
