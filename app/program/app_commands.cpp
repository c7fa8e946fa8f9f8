// The application commands that open views onto the open project, and the ids the main window
// enables.
#include "app/program/app_commands.h"

#include <functional>

#include <wx/aui/auibook.h>
#include <wx/cmndata.h>
#include <wx/docview.h>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_layouts.h"
#include "app/gridviews/data_entry_frames.h"
#include "app/outputs/wx/page_dialog.h"
#include "app/outputs/wx/ravid_view.h"
#include "app/panes/wx/windows_dialog.h"
#include "app/program/conversion_commands.h"
#include "app/program/design_commands.h"
#include "app/shelldialogs/print_dialog_x.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_document.h"
#include "app/shell/model/command_line.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/template_pairs.h"
#include "app/program/port_commands.h"
#include "app/program/project_info_command.h"
#include "app/program/sheet_commands.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/sdmv_template.h"

using namespace dw::shell;

namespace {

constexpr int32_t kCommandWebView = 32794;
constexpr int32_t kCommandWindows = 33025;
constexpr int32_t kCommandDesignView = 32841;

CHxDocument* CommandProject() {
  CHxDocument* doc = GetProjectDocument();
  return doc && doc->Core().GetObjectManager() ? doc : nullptr;
}

// The program's one multi-view template.
CSDMVTemplate* MultiViewTemplate() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return nullptr;
  for (wxObject* candidate : manager->GetTemplates()) {
    if (auto* multiView = dynamic_cast<CSDMVTemplate*>(candidate)) return multiView;
  }
  return nullptr;
}

// Whether the template has the command's frame and view pair (a window not built yet has none).
bool HasViewPair(int32_t command) {
  CSDMVTemplate* multiView = MultiViewTemplate();
  return multiView && multiView->GetViewClass(command) != nullptr;
}

CChildFrame* OpenChildFrame(int32_t command) {
  CMainFrame* frame = GetMainFrame();
  return frame ? frame->FindChildFrameForCommand(command, 0, MultiViewTemplate()) : nullptr;
}

void ActivateChildFrame(CChildFrame* child) {
  CMainFrame* frame = GetMainFrame();
  wxAuiNotebook* tabs = frame ? frame->GetDocumentTabs() : nullptr;
  if (!tabs) return;
  const int page = tabs->GetPageIndex(child);
  if (page != wxNOT_FOUND) tabs->SetSelection(static_cast<size_t>(page));
}

// A view of the command's pair on the document, shown; its first update is the caller's. The
// template's current pair is put back, so that the next document is made with the project's.
wxView* CreateCommandView(CHxDocument& doc, int32_t command) {
  CSDMVTemplate* multiView = MultiViewTemplate();
  if (!multiView || !multiView->GetViewClass(command)) return nullptr;
  const int32_t previous = multiView->GetCurrentID();
  multiView->SetCurrentFrmViewAt(command);
  const bool wasVisible = multiView->MakeVisible(true);
  wxView* view = multiView->CreateView(&doc, 0);
  multiView->MakeVisible(wasVisible);
  multiView->SetCurrentFrmViewAt(previous);
  return view;
}

void ShowCreateFailed() {
  dw::GetUserInterface().MessageBox(LoadShellString(IDS_CREATE_VIEW_FAILED), kApplicationTitle, dw::MsgButtons::Ok,
                                    dw::MsgIcon::Error, dw::MsgResult::Ok);
}

// The open document, the main frame's child frames and the template as the section-view
// decision sees them.
class CSectionViewHost : public ISectionViewHost {
 public:
  CSectionViewHost(CHxDocument* doc, const PrintMethodChoice& print) : m_doc(doc), m_print(print) {}
  bool HasDocument() const override { return m_doc != nullptr; }
  bool ActivateChildFrame(int32_t command) override {
    CChildFrame* child = OpenChildFrame(command);
    if (!child) return false;
    ::ActivateChildFrame(child);
    return true;
  }
  std::wstring LayoutDrawFormName(int32_t page) override {
    std::wstring name;
    if (!m_doc->Core().Layouts().GetLayoutDrawFormName(name, page)) return {};
    const std::wstring folder =
        DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
    return UsableDrawFormFile(name, folder).value_or(std::wstring());
  }
  bool EditProjectInformation() override {
    return m_defaults != nullptr && RunProjectInformation(*m_doc, *m_defaults);
  }
  void SetPage(bool confirmation, int32_t page) override {
    if (confirmation) {
      m_doc->Core().Layouts().SetCheckPageNo(page);
    } else {
      m_doc->Core().Layouts().SetOutputPageNo(page);
    }
  }
  // The build reads the format and support folders from the application's settings, through
  // the document's own settings port.
  bool CreatePageProfile(int32_t pageType) override { return m_doc->Core().Layouts().CreatePageProfile(pageType); }
  bool CreateViewFrame(int32_t command, bool confirmation) override {
    wxView* view = CreateCommandView(*m_doc, command);
    if (!view) {
      ShowCreateFailed();
      return false;
    }
    if (auto* section = dynamic_cast<ISectionViewSetup*>(view)) {
      dw::doc::CHxDoc& core = m_doc->Core();
      section->SetupSectionView(confirmation ? core.Layouts().GetCheckPage() : core.Layouts().GetOutputPage(), confirmation, m_print);
    }
    view->OnUpdate(nullptr, nullptr);
    return true;
  }
  void SetProjectDefaults(CObDefaultProject* defaults) { m_defaults = defaults; }

 private:
  CHxDocument* m_doc;
  const PrintMethodChoice& m_print;
  CObDefaultProject* m_defaults = nullptr;
};

CObDefaultProject* g_sectionViewDefaults = nullptr;

bool SectionViewEnabled(int32_t command) {
  CHxDocument* doc = CommandProject();
  if (!doc || !HasViewPair(command)) return false;
  // The normal view draws the page layouts; the confirmation view builds its own from the
  // chosen web's current route, so it needs a web with spans.
  if (command == kCommandConfirmationView) return WebWithSpansSelected();
  return doc->Core().GetLayoutState() > 1;
}

// Windows: the main frame's document tabs; Save saves the document of the chosen window.
void ShowWindowsDialog() {
  CMainFrame* frame = GetMainFrame();
  wxAuiNotebook* tabs = frame ? frame->GetDocumentTabs() : nullptr;
  if (!tabs) return;
  dw::CWindowsDlg dialog(frame, *tabs, [](wxWindow* page) {
    auto* child = dynamic_cast<CChildFrame*>(page);
    wxView* view = child ? child->GetActiveView() : nullptr;
    if (view && view->GetDocument()) view->GetDocument()->Save();
  });
  dialog.ShowModal();
}

}  // namespace

dw::shell::IPrintMethodTarget* CFramePrintTargets::SectionViewOf(int32_t command) {
  CChildFrame* child = OpenChildFrame(command);
  return child ? dynamic_cast<IPrintMethodTarget*>(child->GetActiveView()) : nullptr;
}

dw::shell::IPrintMethodTarget* CFramePrintTargets::WebView() { return SectionViewOf(kCommandWebView); }

bool RunPrintSetup(PrintMethodChoice& choice, wxWindow* parent, IPrintSetupFrames& frames) {
  CPrintDialogX dialog(true, choice.byScaling, choice.scale, parent);
  if (dialog.ShowModal() != wxID_OK) return false;
  choice.byScaling = dialog.GetPrintMethod() == 0;
  choice.scale = dialog.GetScale();
  PassPrintMethod(frames, choice.byScaling, choice.scale);
  return true;
}

bool RunSectionPrintDialog(PrintMethodChoice& kept, wxWindow* parent, PrintMethodChoice& method, wxPrintDialogData& job) {
  CPrintDialogX dialog(false, method.byScaling, method.scale, parent, job.GetPrintData());
  dialog.SetPages(job.GetMaxPage(), job.GetFromPage());
  if (dialog.ShowModal() != wxID_OK) return false;
  method.byScaling = dialog.GetPrintMethod() == 0;
  method.scale = dialog.GetScale();
  job.SetPrintData(dialog.GetPrintData());
  // The pages the desktop's dialog chose with the printer.
  const CPrintDialogX::PageChoice& pages = dialog.GetPageChoice();
  job.SetAllPages(pages.allPages);
  job.SetSelection(pages.shownPageOnly);
  job.SetFromPage(pages.first);
  job.SetToPage(pages.last);
  kept = method;
  return true;
}

bool OpenDataView(int32_t command) {
  CHxDocument* doc = CommandProject();
  if (!doc) return false;
  if (CChildFrame* child = OpenChildFrame(command)) {
    ActivateChildFrame(child);
    return true;
  }
  wxView* view = CreateCommandView(*doc, command);
  if (!view) {
    ShowCreateFailed();
    return false;
  }
  view->OnUpdate(nullptr, nullptr);
  return true;
}

bool OpenLongitudinalSectionView(bool confirmation, int32_t page, const PrintMethodChoice& print) {
  CSectionViewHost host(CommandProject(), print);
  host.SetProjectDefaults(g_sectionViewDefaults);
  return OpenSectionView(host, confirmation, page);
}

std::set<int32_t> ApplicationCommandIds() {
  return {kCommandPrintSetup, kCommandCoefficientSets, kCommandManholeDb, kCommandSectionView,
          kCommandConfirmationView, kCommandWindows, kCommandSectionViewAtPage, kCommandDesignView};
}

std::set<int32_t> MainWindowApplicationCommands() {
  // The project document's: New Project, New Web, Delete Web, Open, Save, Save As, Close
  // Project, the two range-data and the two layout commands; then End Point Manhole and the
  // data-entry views.
  std::set<int32_t> ids = {32832, 32776, 32777, 32833, 32834, 32835, 32964,
                           32999, 33000, 32851, 32995, kEndPointManholeCommand};
  for (int32_t id = dw::kFirstDataEntryCommand; id <= dw::kLastDataEntryCommand; ++id) ids.insert(id);
  ids.merge(ApplicationCommandIds());
  ids.merge(ConversionCommandIds());
  ids.merge(SheetCommandIds());
  ids.merge(PortCommandIds());
  ids.merge(DesignCommandIds());
  return ids;
}

void BindApplicationCommands(wxEvtHandler& application, PrintMethodChoice& choice, CObDefaultProject* defaults) {
  g_sectionViewDefaults = defaults;
  CRavidView::SetPrintChooser([&choice](wxWindow* parent, PrintMethodChoice& method, wxPrintDialogData& job) {
    return RunSectionPrintDialog(choice, parent, method, job);
  });
  auto bind = [&application](int32_t command, std::function<void()> handler, std::function<bool()> enabled) {
    application.Bind(wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, ToolkitCommandId(command));
    application.Bind(wxEVT_UPDATE_UI, [enabled](wxUpdateUIEvent& event) { event.Enable(enabled()); },
                     ToolkitCommandId(command));
  };
  bind(
      kCommandPrintSetup,
      [&choice] {
        CFramePrintTargets frames;
        RunPrintSetup(choice, GetMainFrame(), frames);
      },
      [] { return true; });
  // The coefficient-set view opens once the template has its window.
  bind(
      kCommandCoefficientSets, [] { OpenDataView(kCommandCoefficientSets); },
      [] { return CommandProject() != nullptr && HasViewPair(kCommandCoefficientSets); });
  // The longitudinal design view, a data view of the current web (also what the message line's
  // jump asks for when none is open).
  bind(
      kCommandDesignView, [] { OpenDataView(kCommandDesignView); },
      [] { return CommandProject() != nullptr && HasViewPair(kCommandDesignView) && WebWithSpansSelected(); });
  // The manhole database is edited in the document's catalogue dialog; without one (no window
  // lent to the document) the command is off.
  bind(
      kCommandManholeDb,
      [] {
        std::wstring code;
        if (CHxDocument* doc = CommandProject()) doc->Core().Catalogues().EditManholeDb(code);
      },
      [] {
        CHxDocument* doc = CommandProject();
        return doc != nullptr && doc->Core().Catalogues().GetCatalogueDialogs() != nullptr;
      });
  bind(
      kCommandSectionView, [&choice] { OpenLongitudinalSectionView(false, 1, choice); },
      [] { return SectionViewEnabled(kCommandSectionView); });
  bind(
      kCommandConfirmationView, [&choice] { OpenLongitudinalSectionView(true, 1, choice); },
      [] { return SectionViewEnabled(kCommandConfirmationView); });
  // Windows lists the document tabs, none as well.
  bind(kCommandWindows, ShowWindowsDialog, [] {
    CMainFrame* frame = GetMainFrame();
    return frame && frame->GetDocumentTabs();
  });
  // The normal view at a page asked in the page dialog.
  bind(
      kCommandSectionViewAtPage,
      [&choice] {
        CHxDocument* doc = CommandProject();
        if (!doc || !GetMainFrame()) return;
        dw::doc::CHxDoc& core = doc->Core();
        const int32_t page = AskProfilePage(GetMainFrame(), core.Layouts().GetOutputPageNo(), core.Layouts().GetLayoutPageCount());
        if (page > 0) OpenLongitudinalSectionView(false, page, choice);
      },
      [] { return DocumentProgramSettings().m_bMasterMode && SectionViewEnabled(kCommandSectionView); });
}

void BindTemplateCommandStates(wxEvtHandler& application, std::function<bool(int32_t)> available) {
  for (const TemplatePair& pair : TemplatePairs()) {
    application.Bind(
        wxEVT_UPDATE_UI,
        [available](wxUpdateUIEvent& event) {
          if (available(CommandOfToolkitId(event.GetId()))) event.Skip();
          else event.Enable(false);
        },
        ToolkitCommandId(pair.commandId));
  }
}
