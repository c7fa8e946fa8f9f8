#pragma once
// The format editor's main window: the ribbon (Home and Longitudinal), the three docking panes
// (the format-file list, the properties and the output pane), the documents as tabs in the centre, the status bar with the active
// format's date and attributes, and the output events of the document and the views.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <wx/aui/aui.h>
#include <wx/docview.h>

#include "layouter/model/ribbon_tabs.h"

class wxAuiNotebook;
class wxRibbonBar;
class wxRibbonButtonBar;

namespace dw::layouter {

class COutputEvent;
class COutputWnd;
class CFileView;
class CPropertiesWnd;
class CShowPropertiesEvent;

enum FrameCommand : int32_t {
  ID_WINDOW_LIST = 32773,
  ID_VIEW_APPLOOK_FIRST = 32798,
  ID_VIEW_APPLOOK_LAST = 32808,
  ID_VIEW_FILEPANE = 32820,
  ID_VIEW_OUTPUTPANE = 32821,
  ID_VIEW_PROPERTIESPANE = 32822,
  ID_OPTION_GENERAL = 32833,
  ID_HELP_MAILTO = 32836,
  ID_STATUS_DATE = 32847,
  ID_STATUS_ATTRIBUTE = 32848,
  ID_HELP_INDEX = 57666,
  ID_APP_ABOUT = 57664,
  ID_STATUS_BAR_TOGGLE = 59393,
  ID_FILE_MRU_FIRST = 57616,
  ID_FILE_MRU_LAST = 57631,
  // Our own: the Home tab's button that lists the recent files.
  ID_FILE_RECENT_LIST = 12246,
};

class CMainFrame : public wxDocParentFrame {
 public:
  CMainFrame(wxDocManager* manager, const wxString& title);
  ~CMainFrame() override;

  COutputWnd* GetOutputPane() const { return m_output; }
  CFileView* GetFileView() const { return m_filePane; }
  CPropertiesWnd* GetPropertiesPane() const { return m_propertiesPane; }
  wxAuiNotebook* GetDocumentTabs() const { return m_tabs; }
  wxRibbonBar* GetRibbonBar() const { return m_ribbon; }
  wxAuiManager& GetAuiManager() { return m_aui; }
  const CRibbonTabTracker& GetTabs() const { return *m_tabTracker; }
  // The Help entry of the application.
  std::function<void()> onHelp;
  std::function<void()> onAbout;
  // A recent-file command: the entry's position in the list.
  std::function<void(size_t)> onRecentFile;

  // The output events (what the messages 0x406, 0x509, 0x50A and 0x511 did).
  void OnOutputEvent(COutputEvent& event);
  // Shows or hides a pane as its toggle does; true when the pane exists.
  bool TogglePane(int32_t command);
  bool IsPaneShown(int32_t command);

 private:
  void CreateRibbon();
  void CreatePanes();
  void OnRibbonCommand(int id);
  void OnClose(wxCloseEvent& event);
  void OnInquiry();
  void OnLook(int32_t look);
  void OnIdleStatus(wxIdleEvent& event);
  // 0x404 and 0x405: passed on to the properties pane and the format-file pane.
  void OnShowProperties(CShowPropertiesEvent& event);
  void OnListFormats(wxCommandEvent& event);
  wxWindow* PaneOfToggle(int32_t command) const;

  wxAuiManager m_aui;
  wxRibbonBar* m_ribbon = nullptr;
  wxAuiNotebook* m_tabs = nullptr;
  CFileView* m_filePane = nullptr;
  CPropertiesWnd* m_propertiesPane = nullptr;
  COutputWnd* m_output = nullptr;
  std::unique_ptr<CRibbonTabTracker> m_tabTracker;
  // The bar of each ribbon button, by toolkit id, for enabling and checking.
  std::map<int, wxRibbonButtonBar*> m_buttonBars;
  // The status bar's look at the open file, made off the window's thread (main_frame.cpp).
  struct FileStatusLook;
  std::shared_ptr<FileStatusLook> m_fileStatus;
};

}  // namespace dw::layouter
