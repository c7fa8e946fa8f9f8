// The toolkit's document of the main program, a thin wxDocument over the headless project document.
#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/document/web_summary.h"
#include "app/program/hx_document.h"
#include "app/shell/model/change_notify.h"

#include <algorithm>
#include <limits>
#include <random>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/filedlg.h>

#include "app/dialogs/wx/node_edit_dialogs.h"
#include "app/dialogs/wx/project_dialogs.h"
#include "app/dialogs/wx/web_dialogs.h"
#include "app/dialogs/dialog_strings.h"
#include "app/program/app_commands.h"
#include "app/shelldialogs/layout_windows.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/frame_rules.h"
#include "app/shell/model/frame_strings.h"
#include "app/workbench/frame/shell_events.h"
#include "app/program/hx_doc_manager.h"
#include "app/shell/model/document_port.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/shell_message.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "app/workbench/views/hx_base_view.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/project_lock.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/app_core.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHxDocument, wxDocument);

namespace {

// The current web's routes and spans as the command states see them: asked at every update of
// every command, worked out again only after a change (app/document/web_summary.h).
dw::doc::CWebSummaryCache& WebSummaries() {
  static dw::doc::CWebSummaryCache summaries;
  return summaries;
}


// A number drawn afresh for each open project, never 0: two projects open at once, in one
// process or two, practically never share it.
int32_t NewDocumentTag() {
  std::random_device source;
  std::uniform_int_distribution<int32_t> draw(1, std::numeric_limits<int32_t>::max());
  return draw(source);
}

// The commands this document answers until the application's own commands take them over.
constexpr int32_t kCommandOpen = 32833;
constexpr int32_t kCommandSave = 32834;
constexpr int32_t kCommandSaveAs = 32835;
constexpr int32_t kCommandCloseProject = 32964;
// The framework's titles of its open and save prompts.
constexpr uint32_t kOpenTitleId = 0xF000;
constexpr uint32_t kSaveTitleId = 0xF001;

dw::shell::CHxSettings* g_settings = nullptr;  // the program's; interface thread only
std::wstring g_versionText;

// New Project's sources and what its dialog hands to the document it creates.
constexpr int32_t kCommandNewProject = 32832;
constexpr int32_t kCommandNewWeb = 32776;
constexpr int32_t kCommandWebFrame = 32794;
constexpr int32_t kCommandDeleteWeb = 32777;
const CHxProject* g_projectTemplate = nullptr;
dw::shell::CObDefaultProject* g_projectDefaults = nullptr;
struct PendingNewProject {
  std::vector<std::wstring> sectionFiles, manholeFiles;
  std::unique_ptr<CHxProject> project;
};
PendingNewProject g_pendingNewProject;

// Range Data and Auto-setting Range Data work on the spans of the selected web.
constexpr int32_t kCommandRangeData = 32999;
constexpr int32_t kCommandAutoRangeData = 33000;
dw::doc::IRangeDataPorts* g_rangeDataWindows = nullptr;
// Layout Group and Longitudinal Section Layout work on the project's layout groups.
constexpr int32_t kCommandLayoutGroup = 32995;
constexpr int32_t kCommandProfileLayout = 32851;
dw::doc::ILayoutPorts* g_layoutWindows = nullptr;

}  // namespace

void SetRangeDataWindows(dw::doc::IRangeDataPorts* windows) { g_rangeDataWindows = windows; }
void SetLayoutWindows(dw::doc::ILayoutPorts* windows) { g_layoutWindows = windows; }
dw::doc::ILayoutPorts* GetLayoutWindows() { return g_layoutWindows; }

void SetDocumentProgram(dw::shell::CHxSettings& settings, const std::wstring& versionText) {
  g_settings = &settings;
  g_versionText = versionText;
}

void SetNewProjectSources(const CHxProject* projectTemplate, dw::shell::CObDefaultProject* defaults) {
  g_projectTemplate = projectTemplate;
  g_projectDefaults = defaults;
}

dw::shell::CHxSettings& DocumentProgramSettings() {
  static dw::shell::CHxSettings fallback;
  return g_settings ? *g_settings : fallback;
}

// The application's settings as the document reads and writes them.
class CHxDocument::CSettings : public dw::doc::IDocSettings {
 public:
  explicit CSettings(dw::shell::CHxSettings& settings, std::wstring version)
      : m_settings(settings), m_version(std::move(version)) {}
  bool IsSlaveMode() const override { return !m_settings.m_bMasterMode; }
  bool IsAutoSave() const override { return m_settings.m_bAutoSave; }
  bool IsDisplayAutoSaveMsg() const override { return m_settings.m_bDisplayAutoSaveMsg; }
  bool IsCreateBackup() const override { return m_settings.m_bCreateBackup; }
  std::wstring GetCurrentProject() const override { return m_settings.m_strCurrentProject; }
  void SetCurrentProject(const std::wstring& path) override { m_settings.SetCurrentProject(path); }
  std::wstring GetAutoSaveFileName() const override { return m_settings.m_strAutoSaveFileName; }
  void SetAutoSaveFileName(const std::wstring& path) override { m_settings.SetAutoSaveFileName(path); }
  std::wstring GetProductVersion() const override {
    return m_version.empty() ? dw::doc::IDocSettings::GetProductVersion() : m_version;
  }
  std::wstring GetSystemSettingFile() const override {
    return m_settings.m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
  }
  std::wstring GetSupportPath(const std::wstring& name) const override {
    return SupportPathByName(m_settings.m_supportFiles, name);
  }

 private:
  dw::shell::CHxSettings& m_settings;
  std::wstring m_version;
};

// The main window as the document talks to it: the message pane through the frame's messages,
// the end of an auto-save run queued to the interface thread, timer 2, the tree and the title.
class CHxDocument::CWindow : public dw::doc::IDocWindow {
 public:
  explicit CWindow(CHxDocument& owner) : m_owner(owner) {}
  void AppendMessageLine(const std::wstring& text, bool beep) override {
    if (beep) wxBell();
    dw::shell::CShellMessage message(dw::shell::WM_OUTPUT_TEXT);
    message.text = text;
    dw::shell::SendToMainFrame(message);
  }
  void ClearMessagePane() override { dw::shell::SendToMainFrame(dw::shell::CShellMessage(dw::shell::WM_OUTPUT_CLEAR)); }
  void PostAutoSaveOver(const dw::doc::CAutoSaveResult& result) override {
    {
      std::lock_guard<std::mutex> lock(m_owner.m_resultsMutex);
      m_owner.m_results.push_back(result);
    }
    dw::shell::PostToMainFrame(dw::shell::CShellMessage(dw::shell::WM_AUTOSAVE_DONE));
  }
  void StartAutoSaveTimer() override {
    if (CMainFrame* frame = GetMainFrame()) frame->StartAutoSaveTimer();
  }
  void StopAutoSaveTimer() override {
    if (CMainFrame* frame = GetMainFrame()) frame->StopAutoSaveTimer();
  }
  // While a project is being opened the Project Explorer is only emptied: the open builds it
  // once at its end, when the project has its name (a long web's explorer takes seconds).
  void RebuildProjectTree() override {
    m_owner.ShowToFrame(m_owner.m_core && m_owner.m_core->GetObjectManager() != nullptr);
    if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree(!m_owner.m_opening);
  }
  // The frame's title follows its tree.
  void ResetFrameTitle() override {
    if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
  }

 private:
  CHxDocument& m_owner;
};

// The document as the main frame sees it. The core shows its own auto-save notice, so the
// frame's copy of the state stays 0. Every operation the frame asks for is the core's: the web
// rename refuses a name another web has (string 2482 in the message pane), the copy takes a
// name no web has, and the tree's delete asks its question from the web's route count.
class CHxDocument::CFrameDocument : public dw::shell::IFrameDocument {
 public:
  explicit CFrameDocument(CHxDocument& owner) : m_owner(owner) {}
  bool HasOperation(dw::shell::DocOperation) const override { return true; }
  CObjectManager& GetStore() override { return *m_owner.Core().GetObjectManager(); }
  std::wstring GetPathName() const override { return dw::FromWx(m_owner.GetFilename()); }
  int32_t GetCurrentWebId() const override { return m_owner.Core().GetCurWebId(); }
  int32_t GetCurrentRouteId() const override { return m_currentRoute; }
  int32_t GetCopySourceWebId() const override { return m_copySource; }
  void SetCopySourceWebId(int32_t webId) override { m_copySource = webId; }
  int32_t GetAutoSaveState() const override { return 0; }
  void SetAutoSaveState(int32_t) override {}
  void SetModifiedFlag(bool modified) override { m_owner.Core().SetModifiedFlag(modified); }
  void SetCurrentWeb(int32_t webId, const void*, bool) override { m_owner.Core().SetCurWebId(webId); }
  void SetCurrentRoute(int32_t routeId, const void*, bool) override { m_currentRoute = routeId; }
  bool RenameWeb(int32_t webId, const std::wstring& name) override;
  void SetProjectName(const std::wstring& name) override;
  int32_t GetRouteCount(int32_t webId) override { return m_owner.Core().Network().GetRouteCount(webId); }
  void CopyWeb(int32_t webId) override;
  // Only a web's deletion is announced this way (the project tree's Delete Web).
  void NotifyObjectFrames(int32_t webId, uint32_t code) override;
  const CPipeObject* ResolveIntPosSpan(const CPipeObject& crossing) override;
  // Each auto-save also looks at the project's lock, as a save does.
  void AutoSave(const std::wstring& fileName) override {
    m_owner.Core().Files().AutoSave(fileName);
    m_owner.LookAtLock();
  }
  dw::doc::CHxDoc* GetCore() override { return &m_owner.Core(); }
  bool IsReadOnly() const override { return m_owner.Core().Files().IsReadOnly(); }
  bool IsCopy() const override { return m_owner.m_openedAsCopy; }

 private:
  CHxDocument& m_owner;
  int32_t m_currentRoute = 0;
  int32_t m_copySource = 0;
};

// The core's change notices: every data view but the sender gets the object-change hint; the
// main frame gets the change notices and the private messages.
class CHxDocument::CViews : public dw::doc::IDocViews {
 public:
  explicit CViews(CHxDocument& owner) : m_owner(owner) {}
  void UpdateAllViews(const void* sender, const dw::doc::CObjectHint& hint, const CHxObject* object) override {
    wxView* from = nullptr;
    for (wxView* view : m_owner.GetViewsVector()) {
      if (static_cast<const void*>(view) == sender) from = view;
    }
    CHxViewHint change(hint.Code(), object);
    m_owner.UpdateAllViews(from, &change);
    RecordsChanged(hint.Code());
  }
  // The main frame, its project tree and its panes hear of the change.
  void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) override {
    dw::shell::NotifyObjectChange(sender, flags, record, extra);
    RecordsChanged(flags);
  }
  // The document's messages to the main frame: the record (valid during the send), the
  // object's id, the text and the extra value as the frame's message carries them.
  int64_t SendToMainFrame(const dw::doc::CFrameMessage& message) override {
    dw::shell::CShellMessage sent(message.message);
    sent.record = message.record;
    sent.objectId = static_cast<uint32_t>(message.lParam);
    sent.text = message.text;
    sent.extra = static_cast<int32_t>(message.wParam);
    return dw::shell::SendToMainFrame(sent);
  }
  void CloseAllViews() override { m_owner.CloseAllViews(); }

 private:
  // What the property pane shows may be what changed (a selection changes no record).
  static void RecordsChanged(uint32_t code) {
    if ((code & dw::doc::kHintSelected) != 0) return;
    if (CMainFrame* frame = GetMainFrame()) frame->RecordsChanged();
  }

 public:
  // The document's private messages to its views (0x531 catalogue changed, 0x534 calculated).
  void SendToViews(const void* sender, const dw::doc::CFrameMessage& message) override {
    for (wxView* view : m_owner.GetViewsVector()) {
      if (static_cast<const void*>(view) == sender) continue;
      CShellMessageEvent event(dw::shell::CShellMessage(message.message));
      view->ProcessEvent(event);
    }
  }

 private:
  CHxDocument& m_owner;
};

// The document's windows as its frame notices see them: every view's frame (a document tab),
// the web it shows, whether it is a web frame's view; a notice goes to the frame's view. A
// web's deletion (0x506) and the close after a route import close the frame once the notice
// is over, never while the document is still at work on it.
class CHxDocument::CFrames : public dw::doc::IWebFrames {
 public:
  explicit CFrames(CHxDocument& owner) : m_owner(owner) {}
  std::vector<dw::doc::CViewFrame> ListViews() const override {
    std::vector<dw::doc::CViewFrame> views;
    for (wxView* view : m_owner.GetViewsVector()) {
      auto* frame = dynamic_cast<CChildFrame*>(view->GetFrame());
      if (frame == nullptr) continue;
      dw::doc::CViewFrame entry;
      entry.frameId = frame->GetId();
      auto* data = dynamic_cast<dw::shell::IChildFrameView*>(frame->GetActiveView());
      entry.dataView = dynamic_cast<dw::shell::IChildFrameView*>(view) != nullptr;
      entry.activeWebId = data != nullptr ? data->GetWebId() : 0;
      auto* base = dynamic_cast<CHxBaseView*>(view);
      entry.webView = base != nullptr && base->IsWebFrameView();
      // A tab behind the active one is hidden by the notebook and still counts.
      auto* tabs = dynamic_cast<wxAuiNotebook*>(frame->GetParent());
      entry.visible = frame->IsShown() || (tabs != nullptr && tabs->GetPageIndex(frame) != wxNOT_FOUND);
      views.push_back(entry);
    }
    return views;
  }
  int64_t SendToFrame(int32_t frameId, const dw::doc::CFrameMessage& message) override {
    CChildFrame* frame = FindFrame(frameId);
    if (frame == nullptr) return 0;
    if (message.message == dw::shell::WM_WEB_DELETED || message.message == kCloseFrame) {
      const bool close = message.message == kCloseFrame;
      const auto webId = static_cast<uint32_t>(message.lParam);
      frame->CallAfter([frame, webId, close]() {
        auto* data = dynamic_cast<dw::shell::IChildFrameView*>(frame->GetActiveView());
        if (close || dw::shell::ChildFrameClosesForDeletedWeb(data != nullptr, data != nullptr ? data->GetWebId() : 0, webId))
          CloseFrameWithView(*frame);
      });
      return 1;
    }
    auto* view = dynamic_cast<CHxBaseView*>(frame->GetActiveView());
    return view != nullptr && view->IsWebFrameView() ? view->OnFrameMessage(message) : 0;
  }
  // The frame's tab closes and its view goes with it (a data window owns its view; another
  // lets go of it first).
  static void CloseFrameWithView(CChildFrame& frame) {
    if (auto* owning = dynamic_cast<CHxBaseChildFrame*>(&frame)) {
      owning->DestroyFrame();
      return;
    }
    wxView* view = frame.GetActiveView();
    if (view != nullptr) {
      view->SetFrame(nullptr);
      frame.DetachView();
    }
    auto* tabs = dynamic_cast<wxAuiNotebook*>(frame.GetParent());
    const int index = tabs != nullptr ? tabs->GetPageIndex(&frame) : wxNOT_FOUND;
    if (index != wxNOT_FOUND) tabs->DeletePage(static_cast<size_t>(index));
    else frame.Destroy();
    delete view;
  }
  // A deleted web's frames hear of it (the store no longer has the web).
  void WebDeleted(int32_t webId) {
    dw::doc::CFrameMessage deleted;
    deleted.message = dw::shell::WM_WEB_DELETED;
    deleted.lParam = webId;
    for (const dw::doc::CViewFrame& view : ListViews())
      if (view.dataView && view.visible && view.activeWebId == webId) SendToFrame(view.frameId, deleted);
  }

 private:
  // The window message that closes a frame.
  static constexpr uint32_t kCloseFrame = 0x0010;
  CChildFrame* FindFrame(int32_t frameId) const {
    for (wxView* view : m_owner.GetViewsVector()) {
      auto* frame = dynamic_cast<CChildFrame*>(view->GetFrame());
      if (frame != nullptr && frame->GetId() == frameId) return frame;
    }
    return nullptr;
  }
  CHxDocument& m_owner;
};

void CHxDocument::CFrameDocument::NotifyObjectFrames(int32_t webId, uint32_t code) {
  if (code == dw::doc::kHintDeleting && m_owner.m_frames) m_owner.m_frames->WebDeleted(webId);
}

// The tree keeps the new label itself while its edit ends, so the main frame is not sent the
// name then; the project explorer hears of it once the edit is over.
bool CHxDocument::CFrameDocument::RenameWeb(int32_t webId, const std::wstring& name) {
  if (m_owner.Core().Network().RenameWeb(webId, name, false, true) == 0) return false;
  dw::shell::CShellMessage renamed(dw::shell::WM_WEB_TEXT);
  renamed.objectId = static_cast<uint32_t>(webId);
  renamed.text = name;
  dw::shell::PostToMainFrame(renamed);
  return true;
}

void CHxDocument::CFrameDocument::SetProjectName(const std::wstring& name) {
  m_owner.Core().Network().SetProjectName(name, false);
  dw::shell::CShellMessage renamed(dw::shell::WM_PROJECT_TEXT);
  renamed.objectId = static_cast<uint32_t>(m_owner.Core().GetProjectId());
  renamed.text = name;
  dw::shell::PostToMainFrame(renamed);
}

// The copy lands whole or not at all; the new web joins the tree (selected, so current) and the
// explorer through the core's web-added message, at their end, and so it is the last web of the
// project's order too (the record copied carries its source's place).
void CHxDocument::CFrameDocument::CopyWeb(int32_t webId) {
  CObjectManager& store = GetStore();
  store.BeginTransaction();
  if (const int32_t copy = m_owner.Core().Network().CopyWeb(webId); copy != 0) {
    long long last = 0;
    dw::IdList webs;
    store.GetWebIdList(webs);
    for (const int32_t id : webs)
      if (const CWeb* web = store.GetWebObjectOriginal(id); web != nullptr && id != copy)
        last = std::max(last, dw::WcstollC(web->GetSubAttribute(L"order").c_str(), nullptr, 10));
    if (CWeb* web = store.GetWebObjectOriginal(copy)) web->WriteSubAttribute(L"order", std::to_wstring(last + 1));
    store.CommitTransaction();
    return;
  }
  store.AbortTransaction();
  const CWeb* web = store.GetWebObjectOriginal(webId);
  m_owner.m_window->AppendMessageLine(
      dw::shell::FormatFrameString(dw::shell::LoadFrameString(dw::shell::IDS_WEB_NOT_COPIED),
                                   {web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring()}),
      true);
}

// A crossing's facility is the one of its two objects that is no route (the crossing itself
// is only read).
const CPipeObject* CHxDocument::CFrameDocument::ResolveIntPosSpan(const CPipeObject& crossing) {
  const auto* point = dynamic_cast<const CIntPos*>(&crossing);
  if (point == nullptr) return nullptr;
  int32_t facility = 0;
  m_owner.Core().Network().ResolveIntPosSpan(const_cast<CIntPos*>(point), nullptr, &facility, nullptr);
  return facility != 0 ? GetStore().GetIntersObjectOriginal(facility) : nullptr;
}

// What new project, new web and the save of a never-saved project take from the program: the
// New Project dialog's choices, the project defaults file, the New Web dialog and Save As.
class CHxDocument::CNewDocumentPort : public dw::doc::INewDocumentPort {
 public:
  explicit CNewDocumentPort(CHxDocument& owner) : m_owner(owner) {}
  std::vector<std::wstring> GetKandanmenArray() const override { return g_pendingNewProject.sectionFiles; }
  std::vector<std::wstring> GetManholeArray() const override { return g_pendingNewProject.manholeFiles; }
  void TakeProject(CHxProject& project) override {
    if (g_pendingNewProject.project) {
      project = *g_pendingNewProject.project;
      g_pendingNewProject.project.reset();
    } else if (g_projectTemplate) {
      project = *g_projectTemplate;
    }
  }
  std::wstring GetProjectDefaultFile() const override {
    return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_PROJECTDEF_FILE);
  }
  bool EditNewWeb(CHxWeb& web) override {
    CDlgWebNew dialog(GetMainFrame(), web);
    dw::doc::CHxDoc& core = m_owner.Core();
    dialog.SetNameTaken([&core](const std::wstring& name, int32_t excluded) {
      int32_t found = 0;
      return core.Network().FindWebIdByName(name, found, excluded) != 0 && found != 0;
    });
    dialog.SetMessageSink([](uint32_t id) {
      if (CMainFrame* frame = GetMainFrame()) {
        wxBell();
        dw::shell::AddMessagePaneLine(frame->GetMessagePane(), dw::dialogs::LoadDialogString(id));
      }
    });
    if (dialog.ShowModal() != wxID_OK) return false;
    web = dialog.GetWeb();
    return true;
  }
  std::wstring AskSavePath(const std::wstring& proposed) override {
    wxFileDialog chooser(GetMainFrame(), dw::FileChooserTitle(wxEmptyString, wxFD_SAVE), wxEmptyString, proposed,
                         dw::shell::LoadShellString(dw::shell::IDS_WEB_EXPORT_FILTER),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return chooser.ShowModal() == wxID_OK ? chooser.GetPath().ToStdWstring() : std::wstring();
  }

 private:
  CHxDocument& m_owner;
};

CHxDocument::CHxDocument()
    : m_settings(std::make_unique<CSettings>(DocumentProgramSettings(), g_versionText)),
      m_window(std::make_unique<CWindow>(*this)),
      m_newDocument(std::make_unique<CNewDocumentPort>(*this)),
      m_core(std::make_unique<dw::doc::CHxDoc>(*m_settings, m_window.get())),
      m_frameDocument(std::make_unique<CFrameDocument>(*this)),
      m_tag(NewDocumentTag()) {
  m_core->Files().SetNewDocumentPort(m_newDocument.get());
  m_views = std::make_unique<CViews>(*this);
  m_frames = std::make_unique<CFrames>(*this);
  m_core->SetViewPorts(m_views.get(), m_frames.get());
  // The manhole edits' dialogs, over the program's top window.
  static CNodeEditDialogs nodeEditDialogs(nullptr, &DocumentProgramSettings());
  m_core->Network().SetNodeEditDialogs(&nodeEditDialogs);
  // The end of an auto-save run reaches the document before the frame's own handling.
  if (CMainFrame* frame = GetMainFrame()) {
    frame->Bind(DW_EVT_SHELL_MESSAGE, &CHxDocument::OnShellMessage, this);
    m_boundFrame = frame;
  }
}

// A view made for a project still being read has had no initial update yet.
static bool IsPendingView(const wxView* view) {
  auto* base = dynamic_cast<const CHxBaseView*>(view);
  return base != nullptr && !base->HasInitialUpdate();
}

void CHxDocument::CloseViewFrames(bool keepPending) {
  // A data window takes its view with it, another window lets go of its view.
  for (wxView* view : GetViewsVector()) {
    if (keepPending && IsPendingView(view)) continue;
    auto* frame = dynamic_cast<CChildFrame*>(view->GetFrame());
    if (!frame) continue;
    if (!dynamic_cast<CHxBaseChildFrame*>(frame)) {
      view->SetFrame(nullptr);
      frame->DetachView();
    }
    auto* tabs = dynamic_cast<wxAuiNotebook*>(frame->GetParent());
    const int index = tabs ? tabs->GetPageIndex(frame) : wxNOT_FOUND;
    if (index != wxNOT_FOUND) tabs->DeletePage(static_cast<size_t>(index));
    else frame->Destroy();
  }
}

void CHxDocument::CloseAllViews() {
  // The frame made for the project being read (its hidden frame) stays: it is the new one's.
  CloseViewFrames(true);
  // What is left are views without a window of their own; the document stays (it keeps no
  // count of its views).
  for (bool deleted = true; deleted;) {
    deleted = false;
    for (wxView* view : GetViewsVector()) {
      if (IsPendingView(view)) continue;
      delete view;
      deleted = true;
      break;
    }
  }
  if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
}

void CHxDocument::InitialUpdateNewViews() {
  const wxViewVector views = GetViewsVector();
  for (wxView* view : views)
    if (IsPendingView(view)) view->OnUpdate(nullptr, nullptr);
}

bool CHxDocument::DeleteAllViews() {
  // The windows of the views close first; the toolkit deletes the views left below.
  CloseViewFrames(false);
  const bool hadViews = !GetViewsVector().empty();
  // Without views the toolkit deletes the document itself.
  if (!wxDocument::DeleteAllViews()) return false;
  if (hadViews) {
    wxDocManager* manager = GetDocumentManager();
    if (manager && manager->GetDocuments().Member(this)) delete this;
  }
  return true;
}

int32_t CHxDocument::GetViewCurrentWebId() const { return m_core ? m_core->GetCurWebId() : 0; }

std::size_t CHxDocument::GetViewRouteCount(int32_t webId) const {
  dw::IdList ids;
  return m_core && m_core->GetObjectManager() && m_core->Network().GetRouteIdList(webId, ids) ? ids.size() : 0;
}

long CHxDocument::GetViewWebIdOfObject(long id) const {
  return m_core && m_core->GetObjectManager() ? m_core->Network().GetWebIdOfObject(static_cast<int32_t>(id)) : -1;
}

const dw::shell::CHxSettings* CHxDocument::GetViewSettings() const { return &DocumentProgramSettings(); }

CHxDocument::~CHxDocument() {
  if (m_boundFrame && GetMainFrame() == m_boundFrame) m_boundFrame->Unbind(DW_EVT_SHELL_MESSAGE, &CHxDocument::OnShellMessage, this);
  ShowToFrame(false);
  // The core stops its worker before the ports it reports to go.
  m_core.reset();
}

void CHxDocument::ShowToFrame(bool open) {
  if (open) {
    dw::shell::SetCurrentFrameDocument(m_frameDocument.get());
  } else if (dw::shell::GetCurrentFrameDocument() == m_frameDocument.get()) {
    dw::shell::SetCurrentFrameDocument(nullptr);
  }
}

void CHxDocument::OnShellMessage(CShellMessageEvent& event) {
  if (event.Message().id != dw::shell::WM_AUTOSAVE_DONE) {
    event.Skip();
    return;
  }
  OnAutoSaveDone();
  event.SetResult(1);
}

void CHxDocument::OnAutoSaveDone() {
  dw::doc::CAutoSaveResult result;
  {
    std::lock_guard<std::mutex> lock(m_resultsMutex);
    if (m_results.empty()) return;
    result = std::move(m_results.front());
    m_results.pop_front();
  }
  m_core->Files().OnAutoSaveOver(result);
}

// The template's current pair makes the document's first frame (the project's own hidden frame
// when a project is opened or created); a template without a view class makes none.
bool CHxDocument::OnCreate(const wxString& path, long flags) {
  if (wxDocTemplate* docTemplate = GetDocumentTemplate(); docTemplate && docTemplate->GetViewClassInfo()) {
    return wxDocument::OnCreate(path, flags);
  }
  return true;
}

bool CHxDocument::OnNewDocument() {
  WebSummaries().Forget();
  auto* docTemplate = dynamic_cast<CSDMVTemplate*>(GetDocumentTemplate());
  const int32_t id = docTemplate ? docTemplate->GetCurrentID() : dw::doc::kProjectFrameFull;
  if (!m_core->Files().OnNewDocument(id)) return false;
  m_openedAsCopy = false;
  SetDocumentSaved(false);
  ShowToFrame(m_core->GetObjectManager() != nullptr);
  // The panes were told of the new project while it was not yet the window's document (the
  // one it replaced had gone): they are built again from it, as after an open.
  if (m_core->GetObjectManager() != nullptr) {
    if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
  }
  // The frame made for the new project shows its current web.
  InitialUpdateNewViews();
  return true;
}

bool CHxDocument::OnOpenDocument(const wxString& file) {
  WebSummaries().Forget();
  // The project is this program's when its lock can be had; else (another program holds it,
  // something else stands at the lock's name, the folder takes no lock) it opens read-only or as
  // a copy, or not at all, as the person chooses. The project opened again keeps its lock.
  const std::wstring path = dw::FromWx(file);
  dw::CProjectLock lock;
  auto how = dw::doc::CDocFiles::OpenAs::Own;
  const bool heldHere = m_lock.Holds() && m_lock.File() == dw::LockFileOf(dw::AbsolutePathFromText(path));
  if (!heldHere) how = dw::doc::CDocFiles::AskHowToOpen(path, lock, m_settings->GetProductName());
  bool read = false;
  if (how != dw::doc::CDocFiles::OpenAs::NotAtAll) {
    struct Opening {
      bool& flag;
      explicit Opening(bool& f) : flag(f) { flag = true; }
      ~Opening() { flag = false; }
    } opening(m_opening);
    read = m_core->Files().OnOpenDocument(path);
  }
  if (!read) {
    // The project that was open (if any) stays, and with it the window's view of it and its lock.
    ShowToFrame(m_core->GetObjectManager() != nullptr);
    if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
    return false;
  }
  m_core->Files().OnDocumentEvent(dw::doc::DocEvent::AfterOpen);
  SetFilename(file, true);
  // A copy has no file of its own yet: Save asks where, as for a project never saved.
  SetDocumentSaved(how != dw::doc::CDocFiles::OpenAs::Copy);
  m_openedAsCopy = how == dw::doc::CDocFiles::OpenAs::Copy;
  m_core->Files().SetReadOnly(how == dw::doc::CDocFiles::OpenAs::ReadOnly);
  if (how == dw::doc::CDocFiles::OpenAs::Own) {
    if (!heldHere) m_lock = std::move(lock);
  } else {
    m_lock.Release();
  }
  ShowToFrame(true);
  if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
  // The frame made for the file shows the project's current web.
  InitialUpdateNewViews();
  return true;
}

void CHxDocument::AdoptRecoveredCopy(const std::wstring& ownPath) {
  if (m_core->GetObjectManager() == nullptr) return;
  m_core->Files().AdoptRecoveredCopy(dw::FromWx(GetFilename()), ownPath);
  SetFilename(dw::ToWx(ownPath), true);
  // A project never saved has no file: Save is Save As.
  SetDocumentSaved(!ownPath.empty());
  Modify(true);
}

bool CHxDocument::OnSaveDocument(const wxString& file) {
  if (file.empty() || m_core->GetObjectManager() == nullptr) return false;
  if (!m_core->Files().OnSaveDocument(dw::FromWx(file))) return false;
  // The file saved to is this program's to hold from now on, unless another still holds it. The
  // lock of the project kept is looked at: another program may have taken it over meanwhile.
  if (const auto saved = dw::AbsolutePathFromText(dw::FromWx(file)); m_lock.IsFor(saved)) {
    m_core->Files().CheckLock(m_lock, dw::FromWx(file));
  } else {
    m_core->Files().TakeLockAfterSave(m_lock, dw::FromWx(file), m_settings->GetProductName());
  }
  SetFilename(file, true);
  SetDocumentSaved(true);
  // A copy saved under a name of its own is a project like any other.
  m_openedAsCopy = false;
  if (CMainFrame* frame = GetMainFrame()) frame->RefreshReadOnly();
  m_core->Files().OnDocumentEvent(dw::doc::DocEvent::AfterSave);
  return true;
}

void CHxDocument::LookAtLock() {
  const wxString file = GetFilename();
  if (file.empty() || !m_lock.IsFor(dw::AbsolutePathFromText(dw::FromWx(file)))) return;
  m_core->Files().CheckLock(m_lock, dw::FromWx(file), false);
}

bool CHxDocument::OnCloseDocument() {
  WebSummaries().Forget();
  m_core->Files().OnCloseDocument();
  m_lock.Release();
  m_openedAsCopy = false;
  ShowToFrame(false);
  if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
  return wxDocument::OnCloseDocument();
}

bool CHxDocument::OnSaveModified() { return m_core->Files().SaveModified(); }

bool CHxDocument::DeleteContents() {
  WebSummaries().Forget();
  m_core->DeleteContents();
  return true;
}

bool CHxDocument::Save() {
  if (GetFilename().empty() || !GetDocumentSaved()) return SaveAs();
  return OnSaveDocument(GetFilename());
}

bool CHxDocument::SaveAs() {
  auto* manager = dynamic_cast<CXRDocManager*>(GetDocumentManager());
  if (!manager || m_core->GetObjectManager() == nullptr) return false;
  std::wstring name = dw::FromWx(GetFilename());
  // A project never saved proposes the name made from its project name ("Plan.hxf").
  if (name.empty()) name = m_core->GetPathName();
  if (!manager->DoPromptFileName(name, kSaveTitleId, 0, false, GetDocumentTemplate())) return false;
  if (!OnSaveDocument(dw::ToWx(name))) return false;
  // The file saved under its new name heads the recent files, as an opened one does.
  manager->AddFileToHistory(dw::ToWx(name));
  return true;
}

bool CHxDocument::IsModified() const { return m_core && m_core->IsModified(); }

void CHxDocument::Modify(bool modified) {
  if (m_core) m_core->SetModifiedFlag(modified);
}

CHxDocument* GetProjectDocument() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return nullptr;
  for (wxObject* doc : manager->GetDocuments()) {
    if (auto* found = dynamic_cast<CHxDocument*>(doc)) return found;
  }
  return nullptr;
}

namespace {

// Open: the file is chosen first; the manager then asks the save question and replaces the
// open project only once the chosen file has been read (Cancel or a file that fails keeps it).
void OnFileOpen() {
  auto* manager = dynamic_cast<CHxDocManager*>(wxDocManager::GetDocumentManager());
  if (!manager) return;
  std::wstring name;
  if (!manager->DoPromptFileName(name, kOpenTitleId, 0, true, manager->ProjectTemplate())) return;
  if (auto* app = dynamic_cast<dw::CXRAppCore*>(wxTheApp)) {
    app->OpenDocumentFile(name);
  } else {
    manager->CreateDocument(dw::ToWx(name), wxDOC_SILENT);
  }
}

// Whether a project is open (a document holding a store).
bool ProjectIsOpen() {
  CHxDocument* doc = GetProjectDocument();
  return doc != nullptr && doc->Core().GetObjectManager() != nullptr;
}

// New Project: the dialog on a copy of the template project and of the project defaults; the
// defaults come back whatever the answer when they were edited; on OK the open project closes
// (its save question may keep it) and a new document is built from the dialog's choices.
void OnFileNewProject() {
  auto* manager = wxDocManager::GetDocumentManager();
  if (!manager || !g_projectTemplate || !g_projectDefaults) return;
  CDlgProjectNew dialog(GetMainFrame(), *g_projectTemplate, *g_projectDefaults);
  dialog.SetSupportFolder(
      DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_SUPPORT_FOLDER));
  const int answer = dialog.ShowModal();
  if (dialog.GetDefaults().IsEdit()) *g_projectDefaults = dialog.GetDefaults();
  if (answer != wxID_OK) return;
  if (CHxDocument* open = GetProjectDocument(); open && !manager->CloseDocument(open, false)) return;
  g_pendingNewProject.sectionFiles = dialog.GetSectionFiles();
  g_pendingNewProject.manholeFiles = dialog.GetManholeFiles();
  g_pendingNewProject.project = std::make_unique<CHxProject>(dialog.GetProject());
  // The template's project pair (its frame and view) makes the new document a project.
  const int32_t pair = DocumentProgramSettings().m_bMasterMode ? dw::doc::kProjectFrameFull : dw::doc::kProjectFrameSlave;
  // Its frame is made hidden.
  CSDMVTemplate* sdmv = nullptr;
  for (wxObject* candidate : manager->GetTemplates())
    if (!sdmv) sdmv = dynamic_cast<CSDMVTemplate*>(candidate);
  if (sdmv) sdmv->SetCurrentFrmViewAt(pair);
  const bool visible = sdmv ? sdmv->MakeVisible(false) : true;
  manager->CreateDocument(wxEmptyString, wxDOC_NEW);
  if (sdmv) sdmv->MakeVisible(visible);
  g_pendingNewProject = PendingNewProject{};
}

// New Web: the new web is made in the open project and selected in the project tree, which
// makes it the current web; its web frame (32794) opens on it.
void OnFileNewWeb() {
  CHxDocument* doc = GetProjectDocument();
  if (!doc || doc->Core().GetObjectManager() == nullptr) return;
  if (!doc->Core().Files().CreateNewWeb()) return;
  const int32_t created = doc->Core().GetCurWebId();
  if (CMainFrame* frame = GetMainFrame()) {
    frame->RebuildProjectTree();
    frame->SelectTreeWeb(static_cast<uint32_t>(created));
  }
  auto* views = dynamic_cast<CSDMVTemplate*>(doc->GetDocumentTemplate());
  if (views && views->GetViewClass(kCommandWebFrame)) OpenDataView(kCommandWebFrame);
}

}  // namespace

namespace {

dw::doc::WebSummary CurrentWebSummary() {
  CHxDocument* doc = GetProjectDocument();
  CObjectManager* store = doc ? doc->Core().GetObjectManager() : nullptr;
  return store ? WebSummaries().Of(*store, doc->Core().GetCurWebId()) : dw::doc::WebSummary{};
}

}  // namespace

bool WebSelected() {
  CMainFrame* frame = GetMainFrame();
  return frame != nullptr && frame->GetTreeModel().Selected().IsWeb();
}

bool WebWithSpansSelected() { return WebSelected() && CurrentWebSummary().hasSpans; }

namespace {

// The document is lent the windows only for the command, so that none outlives them.
void RunRangeDataCommand(bool automatic) {
  CHxDocument* doc = GetProjectDocument();
  if (!doc || !g_rangeDataWindows) return;
  dw::doc::CHxDoc& core = doc->Core();
  core.Layouts().SetRangeDataPorts(g_rangeDataWindows);
  if (automatic) {
    core.Layouts().AutoSettingRangeData();
  } else {
    core.Layouts().EditRangeData();
  }
  core.Layouts().SetRangeDataPorts(nullptr);
}

// The document is lent the layout windows only for the command, as the range-data windows.
void RunLayoutCommand(int32_t command) {
  CHxDocument* doc = GetProjectDocument();
  if (!doc || !g_layoutWindows) return;
  dw::doc::CHxDoc& core = doc->Core();
  core.Layouts().SetLayoutPorts(g_layoutWindows);
  // The layout dialog may have changed rows whatever way it ended; the group dialog says so by
  // its result. Either marks the project modified, so a renamed or copied group is not lost.
  bool changed = true;
  if (command == kCommandProfileLayout) {
    core.Layouts().EditProfileLayout();
  } else {
    std::wstring name;
    changed = core.Layouts().SelectProfileLayoutGroup(name);
  }
  core.Layouts().SetLayoutPorts(nullptr);
  if (changed) doc->Modify(true);
}

}  // namespace

void BindDocumentCommands(wxEvtHandler& application) {
  application.Bind(wxEVT_MENU, [](wxCommandEvent&) { OnFileNewProject(); }, ToolkitCommandId(kCommandNewProject));
  application.Bind(wxEVT_MENU, [](wxCommandEvent&) { OnFileNewWeb(); }, ToolkitCommandId(kCommandNewWeb));
  application.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(DocumentProgramSettings().m_bMasterMode); },
      ToolkitCommandId(kCommandNewProject));
  application.Bind(
      wxEVT_UPDATE_UI,
      [](wxUpdateUIEvent& event) { event.Enable(DocumentProgramSettings().m_bMasterMode && ProjectIsOpen()); },
      ToolkitCommandId(kCommandNewWeb));
  // Delete Web: the main window deletes the web selected in its tree (asking first when the web
  // has routes), as the tree's own Delete does.
  application.Bind(
      wxEVT_MENU,
      [](wxCommandEvent&) {
        if (CMainFrame* frame = GetMainFrame(); frame && ProjectIsOpen()) frame->DeleteCurrentWeb();
      },
      ToolkitCommandId(kCommandDeleteWeb));
  application.Bind(
      wxEVT_UPDATE_UI,
      [](wxUpdateUIEvent& event) { event.Enable(DocumentProgramSettings().m_bMasterMode && ProjectIsOpen() && WebSelected()); },
      ToolkitCommandId(kCommandDeleteWeb));
  application.Bind(wxEVT_MENU, [](wxCommandEvent&) { OnFileOpen(); }, ToolkitCommandId(kCommandOpen));
  application.Bind(
      wxEVT_MENU, [](wxCommandEvent&) { if (CHxDocument* doc = GetProjectDocument()) doc->Save(); },
      ToolkitCommandId(kCommandSave));
  application.Bind(
      wxEVT_MENU, [](wxCommandEvent&) { if (CHxDocument* doc = GetProjectDocument()) doc->SaveAs(); },
      ToolkitCommandId(kCommandSaveAs));
  // Close Project: the save question, then the project closes; the program goes on.
  application.Bind(
      wxEVT_MENU,
      [](wxCommandEvent&) {
        wxDocManager* manager = wxDocManager::GetDocumentManager();
        if (CHxDocument* doc = GetProjectDocument(); manager && doc) manager->CloseDocument(doc, false);
      },
      ToolkitCommandId(kCommandCloseProject));
  // Save and Save As need a project; Close Project a project record, in full mode.
  for (const int32_t id : {kCommandSave, kCommandSaveAs}) {
    application.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(ProjectIsOpen()); }, ToolkitCommandId(id));
  }
  application.Bind(
      wxEVT_UPDATE_UI,
      [](wxUpdateUIEvent& event) {
        CHxDocument* doc = GetProjectDocument();
        event.Enable(DocumentProgramSettings().m_bMasterMode && ProjectIsOpen() && doc->Core().GetProjectId() != 0);
      },
      ToolkitCommandId(kCommandCloseProject));
  application.Bind(
      wxEVT_MENU, [](wxCommandEvent&) { RunRangeDataCommand(false); }, ToolkitCommandId(kCommandRangeData));
  application.Bind(
      wxEVT_MENU, [](wxCommandEvent&) { RunRangeDataCommand(true); }, ToolkitCommandId(kCommandAutoRangeData));
  application.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(g_rangeDataWindows && WebWithSpansSelected()); },
      ToolkitCommandId(kCommandRangeData));
  // The automatic setting is a full-mode command.
  application.Bind(
      wxEVT_UPDATE_UI,
      [](wxUpdateUIEvent& event) {
        event.Enable(g_rangeDataWindows && DocumentProgramSettings().m_bMasterMode && WebWithSpansSelected());
      },
      ToolkitCommandId(kCommandAutoRangeData));
  // The layout commands: a project whose layout state is above 0, not in slave mode.
  for (const int32_t id : {kCommandLayoutGroup, kCommandProfileLayout}) {
    application.Bind(wxEVT_MENU, [id](wxCommandEvent&) { RunLayoutCommand(id); }, ToolkitCommandId(id));
    application.Bind(
        wxEVT_UPDATE_UI,
        [](wxUpdateUIEvent& event) {
          CHxDocument* doc = GetProjectDocument();
          event.Enable(g_layoutWindows && DocumentProgramSettings().m_bMasterMode && ProjectIsOpen() && doc &&
                       doc->Core().GetLayoutState() > 0);
        },
        ToolkitCommandId(id));
  }
}

void CloseProjectBeforeFrame(wxWindow& mainFrame, std::function<void()> closed) {
  mainFrame.Bind(wxEVT_CLOSE_WINDOW, [closed = std::move(closed)](wxCloseEvent& event) {
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    CHxDocument* doc = GetProjectDocument();
    // The person may keep the project open (and the window with it) by cancelling its save.
    if (manager && doc && !manager->CloseDocument(doc, !event.CanVeto())) {
      event.Veto();
      return;
    }
    if (closed) closed();
    event.Skip();
  });
}

namespace {

// The open project as the shell's services ask about it (webs, current web, routes).
class CProjectShellDocument : public dw::shell::IShellDocument {
 public:
  bool HasWebs() const override {
    const CObjectManager* store = Store();
    return store != nullptr && store->GetWebDb().GetCount() > 0;
  }
  int32_t GetCurrentWebId() const override {
    CHxDocument* doc = GetProjectDocument();
    return doc ? doc->Core().GetCurWebId() : 0;
  }
  int32_t GetRouteCount(int32_t webId) const override {
    CObjectManager* store = Store();
    return store ? WebSummaries().Of(*store, webId).routeCount : 0;
  }

 private:
  static CObjectManager* Store() {
    CHxDocument* doc = GetProjectDocument();
    return doc ? doc->Core().GetObjectManager() : nullptr;
  }
};

class CProjectDocumentPort : public dw::shell::IDocumentPort {
 public:
  dw::shell::IShellDocument* GetDocument() const override {
    CHxDocument* doc = GetProjectDocument();
    return doc && doc->Core().GetObjectManager() ? &m_document : nullptr;
  }

 private:
  mutable CProjectShellDocument m_document;
};

}  // namespace

std::unique_ptr<dw::shell::IDocumentPort> MakeProjectDocumentPort() { return std::make_unique<CProjectDocumentPort>(); }
