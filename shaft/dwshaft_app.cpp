// The manhole editor's application object over the catalogue editors' shared start-up.
#include "shaft/dwshaft_app.h"

#include <cwchar>

#include "shaft/main_frame.h"
#include "shaft/model/shaft_startup.h"
#include "shaft/model/shaft_strings.h"
#include "keeper/files/ob_def_manager.h"
#include "grid/ug_clipboard.h"

namespace cd = dw::shaft;

// Hands this editor's fixed names to the shared base class; the document and frame come later, in
// CreateEditorFrame.
CDwshaftApp::CDwshaftApp()
    : CCatalogueEditorApp({cd::kShaftCompany,
                           cd::kShaftProduct,
                           cd::kShaftRecentFiles,
                           {"mhstring", "mhinteger", "mhdouble", "mhcombo", "mhcheckbox"},
                           "dwshaft.chm"}) {}

CDwshaftApp::~CDwshaftApp() = default;

dw::ModuleHandle CDwshaftApp::EditorModule() const { return cd::GetShaftModuleHandle(); }

dw::CatalogueStartupTexts CDwshaftApp::EditorStartupTexts() const { return cd::ShaftStartupTexts(); }

// Reads into the same manager that CreateEditorFrame passes to the document.
bool CDwshaftApp::ReadDefaultFile(const std::wstring& file, std::wstring& message) {
  return gpObDefManager->ReadDefFile(file, message);
}

unsigned CDwshaftApp::RegisterClipFormat(const char* name) { return dw::UGRegisterClipboardFormat(name); }

// Builds the document before the frame, because the frame's constructor takes the document by
// reference.
wxFrame* CDwshaftApp::CreateEditorFrame(const std::wstring& appName) {
  cd::ShaftAppInfo info;
  info.appName = appName;
  info.versionText = Startup().GetProfileName();
  info.tarAppName = cd::LoadShaftString(cd::IDS_TARGET_APP_NAME);
  info.tarAppVersion = cd::LoadShaftString(cd::IDS_TARGET_APP_VERSION);
  // wcstol yields 0 when the string doesn't start with a number.
  info.intention = static_cast<int32_t>(std::wcstol(cd::LoadShaftString(cd::IDS_INTENTION).c_str(), nullptr, 10));
  m_doc = std::make_unique<cd::CDwshaftDoc>(info, gpObDefManager);

  // m_frame is a plain pointer that this class doesn't delete; wxWidgets destroys top-level
  // windows itself.
  m_frame = new CMainFrame(*m_doc, Startup(), RecentFiles());
  m_frame->onHelp = [this] { WinHelp(); };
  m_frame->onAbout = [this] { ShowAbout(); };
  return m_frame;
}

// Needs CreateEditorFrame to have run, as m_frame is null until then; the same holds for
// NewStartDocument.
bool CDwshaftApp::OpenStartFile(const std::wstring& fullPath) { return m_frame->OpenDocumentFile(fullPath); }

bool CDwshaftApp::NewStartDocument() { return m_frame->NewDocument(); }

// Defines the program's entry point, which creates the CDwshaftApp object and runs it.
wxIMPLEMENT_APP(CDwshaftApp);
