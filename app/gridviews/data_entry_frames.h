#pragma once
// The data-entry commands (32793 to 32803) on the program's template and main window: a
// command whose view already shows the current web in a tab brings that tab forward, else the
// template makes a new frame of the command's pair on the open project. Their enable states
// follow the web selected in the project tree; a command whose view is not registered stays
// disabled.
#include <cstdint>
#include <functional>

#include "app/grids/data_entry_commands.h"

class CMainFrame;
class CSDMVTemplate;
class wxEvtHandler;

class CDataEntryFrames : public dw::IDataEntryFrames {
 public:
  CDataEntryFrames(CSDMVTemplate* views, CMainFrame* frame, std::function<bool(int32_t)> registered)
      : m_views(views), m_frame(frame), m_registered(std::move(registered)) {}
  bool IsViewRegistered(int32_t commandId) const override;
  intptr_t FindChildFrameForCommand(int32_t commandId) override;
  void ActivateFrame(intptr_t frame) override;
  bool CreateFrame(int32_t commandId) override;
  void ShowCreateFailed() override;

 private:
  CSDMVTemplate* m_views;
  CMainFrame* m_frame;
  std::function<bool(int32_t)> m_registered;
};

// What the application supplies to the bound handlers, asked again on every command.
struct DataEntryBinding {
  std::function<CSDMVTemplate*()> views;
  std::function<CMainFrame*()> frame;
  // Whether the command's frame and view pair is registered with the template.
  std::function<bool(int32_t)> registered;
  // The tree and mode part of the state (web selected, with spans, full mode); the web's
  // record and disposal type are read from the template's document.
  std::function<dw::DataEntryState()> state;
};

// End Point Manhole: the dialog of the current web's flow-end manhole, behind the document's
// port; it needs a web with spans, as the data-entry commands of that group.
inline constexpr int32_t kEndPointManholeCommand = 32848;

// Binds the commands (and End Point Manhole) and their update states on the handler (the
// application).
void BindDataEntryCommands(wxEvtHandler& handler, DataEntryBinding binding);
// The full state: the binding's, with the current web's record and disposal type.
dw::DataEntryState CurrentDataEntryState(const DataEntryBinding& binding);
