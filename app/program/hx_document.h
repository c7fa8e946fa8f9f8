#pragma once
// The framework's document of the main program: a thin wxDocument over the headless project
// document (dw::doc::CHxDoc), named apart from it. The template creates it by its class name
// "CHxDocument". It gives the core the program's settings and the main window through the
// core's ports, shows the open project to the main frame (tree, timer, messages) and puts the
// program's own file prompt behind Save As. Its own view (CHxView) sits in a hidden frame made
// with every project opened or created; the project tree of the main window shows the open
// project, and the data-entry windows join as their views arrive.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <wx/docview.h>

#include "app/document/hx_doc.h"
#include "app/document/layout_ports.h"
#include "app/document/range_data_ports.h"
#include "app/grids/grid_view_rules.h"
#include "keeper/files/project_lock.h"

class wxEvtHandler;
class wxWindow;
class CShellMessageEvent;

class CHxProject;
namespace dw::shell {
class CHxSettings;
class CObDefaultProject;
class IDocumentPort;
}

class CHxDocument : public wxDocument, public dw::IHxViewDocument {
 public:
  CHxDocument();
  ~CHxDocument() override;

  dw::doc::CHxDoc& Core() { return *m_core; }
  // Between saves: whether the project's lock is still this window's (taken back when free, the
  // pane told once when it was lost).
  void LookAtLock();

  // No view is needed to hold the project open.
  bool OnCreate(const wxString& path, long flags) override;
  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& file) override;
  bool OnSaveDocument(const wxString& file) override;
  bool OnCloseDocument() override;
  bool OnSaveModified() override;
  bool DeleteContents() override;
  // Save writes the file it came from even when nothing changed; without a file it is Save As.
  bool Save() override;
  // Asks for the file with the program's prompt (both encodings offered) and saves to it.
  bool SaveAs() override;
  bool IsModified() const override;
  void Modify(bool modified) override;

  // The end of an auto-save run, on the user-interface thread.
  void OnAutoSaveDone();
  // The open project came from the start's recovered copy: it becomes the project of ownPath
  // (empty: never saved), modified, so that Save writes the person's file (or asks where) and
  // never the copy in the auto-save folder.
  void AdoptRecoveredCopy(const std::wstring& ownPath);
  // The project stays open when its last data window closes; closing the project deletes it
  // once its windows are gone, as the toolkit does on the last window otherwise.
  void OnChangedViewList() override {}
  bool DeleteAllViews() override;
  // Every view of the project closes with its window; the document itself stays (the project
  // it holds is being replaced).
  void CloseAllViews();

  // dw::IHxViewDocument: what the data views ask of the project.
  int32_t GetViewCurrentWebId() const override;
  std::size_t GetViewRouteCount(int32_t webId) const override;
  long GetViewWebIdOfObject(long id) const override;
  int32_t GetViewDocumentTag() const override { return m_tag; }
  const dw::shell::CHxSettings* GetViewSettings() const override;
  void SetViewModified() override { Modify(true); }
  dw::doc::CHxDoc* GetViewCore() override { return m_core.get(); }

 private:
  // The windows of the views close (a data window deletes its view); keepPending spares the
  // frames made for a project still being read.
  void CloseViewFrames(bool keepPending);
  // The views made for the project just read or created get their initial update.
  void InitialUpdateNewViews();
  class CWindow;
  class CSettings;
  class CFrameDocument;
  class CViews;
  class CFrames;
  class CNewDocumentPort;
  friend class CWindow;

  void OnShellMessage(CShellMessageEvent& event);
  void ShowToFrame(bool open);

  std::unique_ptr<CSettings> m_settings;
  std::unique_ptr<CWindow> m_window;
  std::unique_ptr<CNewDocumentPort> m_newDocument;
  std::unique_ptr<dw::doc::CHxDoc> m_core;
  // The lock beside the project's file while it is open here for writing.
  dw::CProjectLock m_lock;
  // A project file is being read (OnOpenDocument): the tree's rebuilds build no explorer.
  bool m_opening = false;
  // Opened as a copy of a project another program holds, and not saved since: the title says so.
  bool m_openedAsCopy = false;
  std::unique_ptr<CFrameDocument> m_frameDocument;
  std::unique_ptr<CViews> m_views;
  std::unique_ptr<CFrames> m_frames;
  wxEvtHandler* m_boundFrame = nullptr;
  // Results of auto-save runs on their way from the worker to the interface thread.
  std::mutex m_resultsMutex;
  std::deque<dw::doc::CAutoSaveResult> m_results;
  // Tells this open project from any other (of this or another process) in the grids'
  // clipboard blocks of object ids.
  int32_t m_tag;

  wxDECLARE_DYNAMIC_CLASS(CHxDocument);
};

// The program's settings and version text that documents are made with; the application sets
// them before the first document (without them a document works on default settings).
void SetDocumentProgram(dw::shell::CHxSettings& settings, const std::wstring& versionText);
dw::shell::CHxSettings& DocumentProgramSettings();

// Where New Project starts: the application's template project and its project defaults (the
// dialog's edited defaults are copied back into them). Without them New Project does nothing.
void SetNewProjectSources(const CHxProject* projectTemplate, dw::shell::CObDefaultProject* defaults);

// The open project document, or null.
CHxDocument* GetProjectDocument();

// A web (not the project) is selected in the main window's tree.
bool WebSelected();
// A web is selected in the main window's tree and the project's current web has a span.
bool WebWithSpansSelected();

// The windows the range-data commands edit through (the band-text group dialog, the rule list
// and run dialogs), lent to the project document while a command runs. Without them (the
// program has none of these windows yet) both commands stay off.
void SetRangeDataWindows(dw::doc::IRangeDataPorts* windows);

// The windows of the layout commands (Select Layout, Longitudinal layout), lent to the project
// document while Layout Group (32995) or Longitudinal Section Layout (32851) runs; without them
// both commands stay off. The section views' page build borrows them too: its support paths
// (the format folder, the support folder) are theirs.
void SetLayoutWindows(dw::doc::ILayoutPorts* windows);
dw::doc::ILayoutPorts* GetLayoutWindows();

// Binds the commands the document answers for now (Open 32833, Save 32834, Save As 32835,
// Close Project 32964, Delete Web 32777, Range Data 32999, Auto-setting Range Data 33000) and
// their update rules on the application.
void BindDocumentCommands(wxEvtHandler& application);

// Closes the project document (asking to save it) when the main window is asked to close; a
// cancelled question keeps both open. `closed`, when given, runs once the project is closed and
// the window is to go, before any window is taken down.
void CloseProjectBeforeFrame(wxWindow& mainFrame, std::function<void()> closed = {});

// The document port of the shell's services over the open project document.
std::unique_ptr<dw::shell::IDocumentPort> MakeProjectDocumentPort();
