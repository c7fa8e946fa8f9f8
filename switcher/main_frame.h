#pragma once
// The data manager's main window: menu bar, toolbar, status bar and the message log; the
// commands Read data, Write data, Clear Message, Output Log, the application look (a stored
// choice only), About and Help topic.
#include <functional>
#include <memory>
#include <string>

#include <wx/frame.h>

#include "switcher/dwswitcher_doc.h"
#include "switcher/model/switcher_settings.h"
#include "widgets/app/toolkit_command_ids.h"

class CDwswitcherView;

class CMainFrame : public wxFrame {
 public:
  enum : int {
    ID_READ_DATA = ToolkitCommandId(32771),
    ID_WRITE_DATA = ToolkitCommandId(32772),
    ID_CLEAR_MESSAGE = ToolkitCommandId(32773),
    ID_OUTPUT_LOG = ToolkitCommandId(32774),
    ID_APP_ABOUT = ToolkitCommandId(57664),
    ID_APP_EXIT = ToolkitCommandId(57665),
    ID_HELP_TOPIC = ToolkitCommandId(57670),
    ID_VIEW_STATUS_BAR = ToolkitCommandId(59393),
  };

  // settings: the placement is read from it and written back into it when the frame closes.
  CMainFrame(dw::switcher::SwitcherSettings& settings, const std::wstring& versionKey,
             CDwswitcherDoc::Context context);

  CDwswitcherView* View() const { return m_view; }
  CDwswitcherDoc& Document() { return *m_doc; }
  // Help topic and About are the application's.
  std::function<void()> onHelp;
  std::function<void()> onAbout;

 private:
  void BuildMenus();
  void BuildToolBar();
  void OnClose(wxCloseEvent& event);
  void OnLook(wxCommandEvent& event);

  dw::switcher::SwitcherSettings& m_settings;
  std::wstring m_versionKey;
  CDwswitcherView* m_view = nullptr;
  std::unique_ptr<CDwswitcherDoc> m_doc;
};
