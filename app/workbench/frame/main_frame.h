#pragma once
// CMainFrame: the main window of DrainWright. A frame whose client area a docking manager
// (wxAuiManager) shares between the tabbed document windows in the centre (child frames as
// notebook pages), the project pane with the project tree on the left and the message pane at
// the bottom. It carries either the ribbon (with a compact toolbar above it for the
// application menu, the quick access commands and the "Style" menu) or the classic look: a
// menu bar, twelve toolbars in rows of three and a three-part status bar.
//
// Every decision lives in the shell model (app/shell/model): the messages, the tree, the
// timer, the support links, the layout table. This class wires them to the toolkit. The
// project explorer and the properties pane (app/workbench/panes) share the project pane's side and
// take their relays through the pane ports.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/auto_save_timer.h"
#include "app/shell/model/frame_messages.h"
#include "app/shell/model/frame_rules.h"
#include "app/shell/model/project_tree_model.h"
#include "app/shell/model/ribbon_layout.h"
#include "widgets/app/toolkit_command_ids.h"
#include "app/shell/model/visual_style.h"

class CChildFrame;
class CSDMVTemplate;
class CTreeCtrlX;
class CProjectWnd;
class COutputWnd;
class CProjectExplorerPane;
class CPropertiesPane;
class wxAuiNotebook;
class wxMenu;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonPage;
class wxTreeEvent;

namespace dw::shell {
class CHxSettings;
}

// A menu bar title with its access key: the key's letter marked where the title holds it
// ("&File"), else written after it in brackets ("ファイル(&F)"); without a key, the title as it is.
std::wstring MenuTitleWithAccessKey(const std::wstring& title, wchar_t key);

class CMainFrame : public wxFrame, public dw::shell::IShellMessageSink {
 public:
  // classic: the classic look (menu bar and toolbars) instead of the ribbon.
  CMainFrame(dw::shell::CHxSettings& settings, bool classic);
  ~CMainFrame() override;

  // dw::shell::IShellMessageSink: sends run the handler at once; posts are queued.
  intptr_t SendShellMessage(const dw::shell::CShellMessage& message) override;
  void PostShellMessage(const dw::shell::CShellMessage& message) override;

  bool IsClassicLook() const { return m_classic; }
  wxRibbonBar* GetRibbonBar() const { return m_ribbon; }
  // The text an active view or the application's rule last gave a ribbon button through its
  // command state (the toolkit's ribbon keeps no label to read back); empty when none did.
  std::wstring GetRibbonButtonText(const wxRibbonButtonBar* bar, int32_t id) const;
  wxAuiToolBar* GetCompactBar() const { return m_compactBar; }
  // The ribbon look's application menu as its button opens it (the caller owns it): the
  // commands, the recent files, Preferences and Exit.
  wxMenu* ApplicationMenu() const;
  // The menu Alt alone (or F10) opens over the ribbon (the caller owns it): a submenu per tab.
  wxMenu* RibbonKeyMenu() const;
  const std::vector<wxAuiToolBar*>& GetToolbars() const { return m_toolbars; }
  wxAuiManager& GetDockingManager() { return m_aui; }
  wxAuiNotebook* GetDocumentTabs() const { return m_tabs; }
  CTreeCtrlX* GetProjectTree() const;
  COutputWnd* GetMessagePane() const { return m_outputPane; }
  CProjectExplorerPane* GetExplorerPane() const { return m_explorerPane; }
  CPropertiesPane* GetPropertiesPane() const { return m_propertiesPane; }
  const dw::shell::CProjectTreeModel& GetTreeModel() const { return m_tree; }
  dw::shell::CProjectTreeController& GetTreeController() { return m_treeController; }
  int32_t GetCloseRequested() const { return m_closeRequested; }

  // The ribbon's categories by name, normal ones first; the context categories are hidden
  // until a view shows its own by id.
  std::vector<std::wstring> GetCategoryNames() const;
  int32_t GetActiveCategory() const;
  bool ActivateCategory(size_t index);
  void ShowContextCategory(int32_t contextId, bool show);
  // The context id of a category (0 for a normal one or an index outside the ribbon), and the
  // normal category that was active before a context one (-1 none).
  int32_t GetCategoryContextId(size_t index) const {
    return index < m_pageContextIds.size() ? m_pageContextIds[index] : 0;
  }
  int32_t GetRememberedCategory() const { return m_categories.LastNormal(); }

  // The document window that already shows the view the template registers for a data-entry
  // command, for the web (0: the document's current web): walking the tabs from the active one
  // on; null when none does. The template is the first multi-view template
  // of the document manager, or the one given.
  CChildFrame* FindChildFrameForCommand(int32_t command, int32_t webId, CSDMVTemplate* multiView = nullptr);

  // Brings a document tab forward.
  void ActivateChild(CChildFrame* child);
  // The message line's jump to a span: an open design view (32841) of the current web selects
  // it and comes forward; without one the document keeps the span for the view that 32841
  // opens, and 32841 is posted.
  void ShowSpanInDesignView(int32_t spanId);
  // 0x515 at the project pane: the root for 0 or the project's id, the web's item for a stored
  // web, as a click would select them; false (nothing changes) for any other id.
  bool SelectProjectPaneItem(uint32_t objectId);
  // A web chosen in the tree while the active tab is a grid or network view of another web:
  // an open network view of that web comes forward, and the tree keeps the focus.
  void SwitchToWebViewOf(uint32_t webId);

  // Refills the project tree from the current document (none: empty). With `explorer` false the
  // Project Explorer is only emptied (a project being opened is built into it once, at the end).
  void RebuildProjectTree(bool explorer = true);
  // The title says again whether the project is open read-only or a copy (a Save As ends both).
  void RefreshReadOnly();
  // The project's records changed: the property pane reads its object again.
  void RecordsChanged();
  // Makes the web's item the tree's current and selected item, as a click on it would.
  void SelectTreeWeb(uint32_t webId);
  void DeleteCurrentWeb();
  void StartAutoSaveTimer() { m_autoSave.StartAutoSaveTimer(); }
  // Stops timer 2 (the document closes, so nothing may tick into it).
  void StopAutoSaveTimer();
  // Applies a visual style (33014-33024; others give the Office 2007 look) and stores it.
  void SetAppLook(int32_t command);
  int32_t GetAppLook() const;
  const dw::shell::ColourScheme& GetColourScheme() const { return m_colours; }

  // Commands that a window other than the frame handles (the application's): the
  // application's update rule decides, and without one they stay enabled. Every other command
  // that nothing handles is disabled.
  void SetHandledElsewhere(std::set<int32_t> ids) { m_handledElsewhere = std::move(ids); }
  // Opens a dropped file; by default through the document template with its frames hidden.
  void SetOpenDocumentHandler(std::function<void(const std::wstring&)> open) { m_openDocument = std::move(open); }
  // Opens an address of the support settings through the desktop; refused (with a message-pane
  // line) unless it is http:, https: or mailto:. Tests replace the launcher, or only the opener
  // program the default launcher starts (the desktop's xdg-open).
  void SetAddressLauncher(std::function<bool(const std::wstring&)> launch) { m_launchAddress = std::move(launch); }
  void SetAddressOpener(std::wstring program) { m_addressOpener = std::move(program); }
  bool OpenSupportAddress(const std::wstring& address);

  // Stores placement and category as the close does (also used by the close handler).
  void StoreFrameState();
  // Whether a command is enabled now, by the same rule the menus and ribbon use.
  bool IsCommandEnabled(int32_t id);

 private:
  class CTimerPort;

  bool CreateBars();
  bool CreateRibbon();
  bool CreateClassicBars();
  void CreatePanes();
  void SyncTree();
  void FitProjectPaneToName();
  void RefreshTitle();
  void UpdateStatusPanes();

  void OnShellMessage(CShellMessageEvent& event);
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  // Shows a command's new text on the element that asked (a ribbon button is renamed).
  void ShowCommandText(wxUpdateUIEvent& event, wxRibbonButtonBar* ribbonBar, const std::wstring& text);
  void OnClose(wxCloseEvent& event);
  void OnTreeSelChanged(wxTreeEvent& event);
  void OnTreeBeginLabelEdit(wxTreeEvent& event);
  void OnTreeEndLabelEdit(wxTreeEvent& event);
  void OnTreeKeyDown(wxTreeEvent& event);
  void OnTreeActivated(wxTreeEvent& event);
  void OnDropFiles(wxDropFilesEvent& event);
  void OnIdle(wxIdleEvent& event);
  // Notes the window of the frame that has the keyboard focus (OnCommand gives it back to it).
  void KeepKeyboardFocus();
  bool HandleFrameCommand(int32_t id);
  // The frame's own update rule; false when the command is not the frame's.
  bool UpdateFrameCommand(wxUpdateUIEvent& event);
  // The pane a View toggle shows and hides.
  wxWindow* PaneOfToggle(int32_t id) const;
  void SendSupportMail();
  // The ribbon from the keyboard: a menu of its shown tabs at the ribbon, each tab a sub-menu of
  // its buttons group by group; the arrows move between tabs and buttons, Return or Space
  // presses one, and the tab whose buttons are open is shown. F10 (outside a grid, where F10
  // fixes a value) and Alt pressed and released alone open it.
  void ShowRibbonKeyMenu();
  class CAltKeyFilter;
  std::unique_ptr<CAltKeyFilter> m_altFilter;
  bool m_ribbonMenuOpen = false;

  dw::shell::CHxSettings& m_settings;
  bool m_classic;
  dw::Language m_language;
  int32_t m_closeRequested = 0;
  wxAuiManager m_aui;
  wxRibbonBar* m_ribbon = nullptr;
  std::vector<int32_t> m_pageContextIds;  // per ribbon page: its context id, 0 for a normal one
  std::map<std::pair<const wxRibbonButtonBar*, int32_t>, std::wstring> m_ribbonTexts;
  wxAuiToolBar* m_compactBar = nullptr;
  std::vector<wxAuiToolBar*> m_toolbars;
  std::vector<int32_t> m_toolbarResources;
  wxAuiNotebook* m_tabs = nullptr;
  // The window of the frame that last had the keyboard focus (KeepKeyboardFocus).
  wxWeakRef<wxWindow> m_lastFocused;
  CProjectWnd* m_projectPane = nullptr;
  COutputWnd* m_outputPane = nullptr;
  CProjectExplorerPane* m_explorerPane = nullptr;
  // The explorer was emptied by a rebuild while a project was opened, and not built since.
  bool m_explorerEmptied = false;
  CPropertiesPane* m_propertiesPane = nullptr;

  dw::shell::CProjectTreeModel m_tree;
  dw::shell::CProjectTreeController m_treeController{m_tree};
  uint64_t m_shownTreeRevision = ~uint64_t(0);
  bool m_syncingTree = false;
  bool m_selectingFromPane = false;
  std::unique_ptr<CTimerPort> m_timerPort;
  dw::shell::CAutoSaveTimer m_autoSave;
  dw::shell::CRibbonCategoryMemory m_categories;
  dw::shell::FrameMessageParts m_parts;
  dw::shell::ColourScheme m_colours;
  std::set<int32_t> m_handledElsewhere;
  std::function<void(const std::wstring&)> m_openDocument;
  std::function<bool(const std::wstring&)> m_launchAddress;
  std::wstring m_addressOpener = L"/usr/bin/xdg-open";
  wxMenu* m_recentMenu = nullptr;  // the classic File menu, which lists the recent files
  std::wstring m_shownStatus[4];
};

// The application's main window as a CMainFrame, or null.
CMainFrame* GetMainFrame();

// Creates the main frame for the settings (the look from m_nUiMode) and registers it as the
// senders' sink; the caller shows it. Null when creation failed.
CMainFrame* CreateDrainWrightMainFrame(dw::shell::CHxSettings& settings);
