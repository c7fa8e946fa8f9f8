// The format editor's main window: the ribbon, the three docking panes, the document tabs and the
// status bar.
#include "layouter/windows/main_frame.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <iterator>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/aui/auibook.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "base/files/path_text.h"
#include "base/info/system_info.h"
#include "base/info/version_info.h"
#include "keeper/files/atomic_file.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/preview_commands.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_opt_general.h"
#include "layouter/windows/file_view.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/output_pane.h"
#include "layouter/windows/pane_events.h"
#include "layouter/windows/properties_wnd.h"
#include "platform/shell/shell.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

namespace {

wxString FrameText(uint32_t id) { return ToWx(LoadLayouterString(id)); }

// One ribbon button. The command is a stock wx id or one of the editor's own numbers; CreateRibbon
// turns the numbers from 32768 up into toolkit ids. A toggle button shows a checked state, which
// OnIdleStatus keeps up to date.
struct FrameRibbonButton {
  int32_t command;
  uint32_t label;
  const char* art;
  bool toggle;
};

struct FrameRibbonPanel {
  uint32_t caption;  // 0: no caption
  std::vector<FrameRibbonButton> buttons;
};

struct FrameRibbonPage {
  uint32_t caption;
  std::vector<FrameRibbonPanel> panels;
};

// The ribbon's content as data, built once on the first call; CreateRibbon makes pages, panels and
// buttons in this order. A page's place here is also its index in the tab tracker. Exit stands on
// both pages, so a command may occur more than once.
const std::vector<FrameRibbonPage>& FrameRibbon() {
  static const std::vector<FrameRibbonPage> pages = {
      {IDS_TAB_HOME,
       {{IDS_PANEL_FILE,
         {{wxID_NEW, IDS_CMD_NEW, wxART_NEW, false},
          {wxID_OPEN, IDS_CMD_OPEN, wxART_FILE_OPEN, false},
          {wxID_SAVE, IDS_CMD_SAVE, wxART_FILE_SAVE, false},
          {wxID_SAVEAS, IDS_CMD_SAVE_AS, wxART_FILE_SAVE_AS, false},
          {wxID_CLOSE, IDS_CMD_CLOSE, wxART_CLOSE, false},
          {ID_FILE_RECENT_LIST, IDS_CMD_RECENT, wxART_FILE_OPEN, false}}},
        {IDS_PANEL_VIEW,
         {{ID_STATUS_BAR_TOGGLE, IDS_CMD_STATUS_BAR, wxART_TICK_MARK, true},
          {ID_VIEW_FILEPANE, IDS_CMD_FILE_PANE, wxART_FOLDER, true},
          {ID_VIEW_OUTPUTPANE, IDS_CMD_OUTPUT_PANE, wxART_REPORT_VIEW, true},
          {ID_VIEW_PROPERTIESPANE, IDS_CMD_PROPERTY_PANE, wxART_LIST_VIEW, true}}},
        {IDS_PANEL_SYSTEM, {{ID_OPTION_GENERAL, IDS_CMD_PREFERENCES, wxART_EXECUTABLE_FILE, false}}},
        {IDS_PANEL_HELP,
         {{ID_HELP_INDEX, IDS_CMD_HELP, wxART_HELP, false},
          {ID_HELP_MAILTO, IDS_CMD_INQUIRY, wxART_QUESTION, false},
          {ID_APP_ABOUT, IDS_CMD_ABOUT, wxART_INFORMATION, false}}},
        {0, {{wxID_EXIT, IDS_CMD_EXIT, wxART_QUIT, false}}}}},
      {IDS_TAB_LONGITUDINAL,
       {{IDS_TAB_LONGITUDINAL,
         {{ID_VIEW_ZOOMIN, IDS_CMD_ZOOM_IN, wxART_PLUS, false},
          {ID_VIEW_ZOOMOUT, IDS_CMD_ZOOM_OUT, wxART_MINUS, false},
          {ID_VIEW_ZOOMFIT, IDS_CMD_FIT, wxART_FULL_SCREEN, false},
          {ID_VIEW_ZOOMWINDOW, IDS_CMD_ZOOM_WINDOW, wxART_FIND, false},
          {ID_VIEW_PAN, IDS_CMD_PAN, wxART_GO_FORWARD, false},
          {ID_VIEW_UPDATE, IDS_CMD_REFRESH, wxART_REDO, false},
          {wxID_PRINT, IDS_CMD_PRINT, wxART_PRINT, false},
          {wxID_PREVIEW, IDS_CMD_PRINT_PREVIEW, wxART_FIND_AND_REPLACE, false},
          {ID_FILE_OUT_DXF, IDS_CMD_OUTPUT_DXF, wxART_HARDDISK, false}}},
        {IDS_PANEL_VIEW,
         {{ID_VIEW_AXIS, IDS_CMD_AXIS, wxART_CROSS_MARK, true}, {ID_VIEW_FRAME, IDS_CMD_FRAME, wxART_NORMAL_FILE, true}}},
        {IDS_PANEL_OUTPUT_SETUP,
         {{ID_VERTICAL_PAPER, IDS_CMD_PAPER, wxART_NEW_DIR, false},
          {ID_VERTICAL_FONT, IDS_CMD_FONT, wxART_EDIT, false},
          {ID_VERTICAL_PEN, IDS_CMD_PEN, wxART_COPY, false}}},
        {IDS_PANEL_DRAWING_SETUP,
         {{ID_VERTICAL_GENERAL, IDS_CMD_DRAWING, wxART_PASTE, false},
          {ID_VERTICAL_ALTITUDE, IDS_CMD_ALTITUDE, wxART_GO_UP, false},
          {ID_VERTICAL_DLUPPERBAND, IDS_CMD_DL_UPPER, wxART_GOTO_FIRST, false},
          {ID_VERTICAL_DL, IDS_CMD_DL, wxART_GOTO_LAST, false},
          {ID_VERTICAL_BANDS, IDS_CMD_BAND, wxART_LIST_VIEW, false},
          {ID_VERTICAL_LEADER, IDS_CMD_LEADER, wxART_GO_DOWN, false}}},
        {0, {{wxID_EXIT, IDS_CMD_EXIT, wxART_QUIT, false}}}}},
  };
  return pages;
}

}  // namespace

// The order matters: the docking manager needs its window before CreateRibbon and CreatePanes add
// panes to it, and the single Update lays them all out. The last step, which restores the tab,
// uses the tracker that CreateRibbon makes.
CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1200, 800)) {
  m_aui.SetManagedWindow(this);
  CreateRibbon();
  CreatePanes();
  wxStatusBar* status = CreateStatusBar(3, wxSTB_DEFAULT_STYLE, ToolkitCommandId(ID_STATUS_BAR_TOGGLE));
  // The first field takes the width that is left; the other two hold the open file's time and its
  // write protection, written by OnIdleStatus as fields 1 and 2.
  const int widths[] = {-1, 180, 120};
  status->SetStatusWidths(3, widths);
  m_aui.Update();

  Bind(DW_EVT_LAYOUTER_OUTPUT, &CMainFrame::OnOutputEvent, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdleStatus, this);
  Bind(DW_EVT_LAYOUTER_SHOW_PROPERTIES, &CMainFrame::OnShowProperties, this);
  Bind(DW_EVT_LAYOUTER_LIST_FORMATS, &CMainFrame::OnListFormats, this);
  for (int32_t pane : {ID_VIEW_FILEPANE, ID_VIEW_OUTPUTPANE, ID_VIEW_PROPERTIESPANE}) {
    Bind(wxEVT_MENU, [this, pane](wxCommandEvent&) { TogglePane(pane); }, ToolkitCommandId(pane));
    // This check state also reaches the ribbon, since OnIdleStatus sends an update event for each
    // toggle button. It is read from the docking manager, so a pane closed by its own close button
    // shows as unchecked too.
    Bind(wxEVT_UPDATE_UI, [this, pane](wxUpdateUIEvent& e) { e.Check(IsPaneShown(pane)); }, ToolkitCommandId(pane));
  }
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnInquiry(); }, ToolkitCommandId(ID_HELP_MAILTO));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onHelp) onHelp(); }, ToolkitCommandId(ID_HELP_INDEX));
  // F1 asks for the help, as the Help command does; the file keys are the desktop's usual ones
  // (the help names Ctrl+S for the save).
  wxAcceleratorEntry keys[] = {
      {wxACCEL_NORMAL, WXK_F1, ToolkitCommandId(ID_HELP_INDEX)},
      {wxACCEL_CTRL, 'N', wxID_NEW},
      {wxACCEL_CTRL, 'O', wxID_OPEN},
      {wxACCEL_CTRL, 'S', wxID_SAVE},
      {wxACCEL_CTRL, 'P', wxID_PRINT},
  };
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onAbout) onAbout(); }, ToolkitCommandId(ID_APP_ABOUT));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
  // One handler serves the whole range of recent-file entries. It turns the toolkit id back into
  // the command and that into a position: 57618 - 57616 = 2, the third entry. The range form of
  // Bind needs the toolkit ids of these commands to follow one another.
  Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
    if (onRecentFile) onRecentFile(static_cast<size_t>(CommandOfToolkitId(e.GetId()) - ID_FILE_MRU_FIRST));
  }, ToolkitCommandId(ID_FILE_MRU_FIRST), ToolkitCommandId(ID_FILE_MRU_LAST));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    if (wxStatusBar* bar = GetStatusBar()) {
      bar->Show(!bar->IsShown());
      // Showing or hiding the bar does not by itself give its space back or take it; the size
      // event makes the frame lay itself out again.
      SendSizeEvent();
    }
  }, ToolkitCommandId(ID_STATUS_BAR_TOGGLE));
  for (int32_t look = ID_VIEW_APPLOOK_FIRST; look <= ID_VIEW_APPLOOK_LAST; ++look)
    Bind(wxEVT_MENU, [this, look](wxCommandEvent&) { OnLook(look); }, ToolkitCommandId(look));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { RunOptionsSheet(this); }, ToolkitCommandId(ID_OPTION_GENERAL));
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar() && GetStatusBar()->IsShown()); },
       ToolkitCommandId(ID_STATUS_BAR_TOGGLE));

  const LayouterSettings& settings = GetLayouterContext().settings;
  // Goes back to the tab that OnClose stored by name. A name that no page has gives a negative
  // index and leaves the first page in front.
  if (settings.activateLastTab && !settings.lastTabName.empty()) {
    const int32_t page = m_tabTracker->Find(settings.lastTabName);
    if (page >= 0) {
      m_ribbon->SetActivePage(static_cast<size_t>(page));
      // SetActivePage sends no page-changed event, so the tracker has to be told here. Without
      // this call OnClose would not store the restored page.
      m_tabTracker->OnChanged(page);
    }
  }
}

// The open file's time and write protection as the status bar shows them, looked at on a thread
// of their own at most once a second: on a share whose server does not answer the look waits, and
// the window goes on answering with the last one it had. A look still waiting when the program
// ends ends with it (the state is shared with the thread, never the frame); one that ends while
// the frame stands wakes the idle time that shows it.
struct CMainFrame::FileStatusLook {
  // What one look found. The path goes with the result so that an answer about one file is not
  // shown for another; the time means something only when found is true.
  struct Seen {
    std::filesystem::path file;
    bool found = false;
    std::time_t modified = 0;
    bool writeProtected = false;
  };

  // The last look at `file` that has ended (none yet: nullopt); a new one starts when none runs
  // and the last began a second ago or looked at another file.
  static std::optional<Seen> Look(const std::shared_ptr<FileStatusLook>& state, const std::filesystem::path& file) {
    std::lock_guard<std::mutex> hold(state->lock);
    const auto now = std::chrono::steady_clock::now();
    const bool other = !state->last || state->last->file != file;
    // With a look started at 10.0 s and ended, a call at 10.5 s starts nothing and one at 11.0 s
    // starts the next. Another file does not wait for the second to pass, but it does wait for a
    // running look, so there is at most one thread at a time.
    if (!state->running && (other || now - state->started >= std::chrono::seconds(1))) {
      // Set under the lock and before the thread exists, so the next idle call cannot start a
      // second one.
      state->running = true;
      state->started = now;
      std::thread([state, file] {
        Seen seen;
        seen.file = file;
        // Zeroed, so that the time read below is 0 and not garbage when stat fails.
        struct stat st {};
        // The file is asked without the lock held. If the lock were taken before this, a share
        // that does not answer would block the window in its next call to Look.
        seen.found = ::stat(file.c_str(), &st) == 0;
        seen.modified = st.st_mtime;
        seen.writeProtected = seen.found && IsWriteProtected(file);
        // From here the result, the running flag and the test of frameGone form one step under the
        // lock. The frame's destructor sets frameGone under the same lock, so the flag cannot
        // change between the test and the wake-up.
        std::lock_guard<std::mutex> done(state->lock);
        state->last = seen;
        state->running = false;
        // The bar shows it at the next idle time, which this brings about.
        if (!state->frameGone) wxWakeUpIdle();
      }).detach();
    }
    // A result for the file shown before is held back; the caller then shows question marks until
    // the look at the new file has ended.
    if (state->last && state->last->file == file) return state->last;
    return std::nullopt;
  }

  // Guards all the fields below, which the window's thread and the looking thread share.
  std::mutex lock;
  bool running = false;
  bool frameGone = false;
  // When the last look began, not when it ended. The starting value does not matter: with no last
  // result the first call starts a look at once.
  std::chrono::steady_clock::time_point started{};
  std::optional<Seen> last;
};

CMainFrame::~CMainFrame() {
  // The docking manager hooks itself into the frame's event handling, so it must let go before the
  // frame is destroyed.
  m_aui.UnInit();
  // A look still waiting on the file wakes no window that is gone.
  if (m_fileStatus) {
    std::lock_guard<std::mutex> hold(m_fileStatus->lock);
    m_fileStatus->frameGone = true;
  }
}

// Builds the bar from the table, notes the button bar of each id for OnIdleStatus, and sets up the
// tab tracker with the page names in the same order, so that a ribbon page index is also a tracker
// index.
void CMainFrame::CreateRibbon() {
  m_ribbon = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS);
  std::vector<std::wstring> names;
  for (const FrameRibbonPage& p : FrameRibbon()) {
    names.push_back(LoadLayouterString(p.caption));
    auto* page = new wxRibbonPage(m_ribbon, wxID_ANY, FrameText(p.caption));
    for (const FrameRibbonPanel& panel : p.panels) {
      auto* ribbonPanel = new wxRibbonPanel(page, wxID_ANY, panel.caption ? FrameText(panel.caption) : wxString());
      auto* bar = new wxRibbonButtonBar(ribbonPanel);
      for (const FrameRibbonButton& b : panel.buttons) {
        // wxWidgets expects command ids below 32768, so the larger numbers are mapped. Stock ids
        // such as wxID_SAVE pass unchanged, which lets the document manager's own handlers answer
        // them.
        const int id = b.command >= 32768 ? ToolkitCommandId(b.command) : b.command;
        const wxBitmap large = wxArtProvider::GetBitmap(b.art, wxART_TOOLBAR, wxSize(32, 32));
        const wxBitmap small = wxArtProvider::GetBitmap(b.art, wxART_TOOLBAR, wxSize(16, 16));
        const wxRibbonButtonKind kind = b.toggle                            ? wxRIBBON_BUTTON_TOGGLE
                                        : b.command == ID_FILE_RECENT_LIST ? wxRIBBON_BUTTON_DROPDOWN
                                                                           : wxRIBBON_BUTTON_NORMAL;
        bar->AddButton(id, FrameText(b.label), large, small, wxNullBitmap, wxNullBitmap, kind, wxEmptyString);
        // A later button with the same id replaces the earlier entry. For Exit, which is on both
        // pages, only the bar of the second page is kept.
        m_buttonBars[id] = bar;
      }
      bar->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, [this](wxRibbonButtonBarEvent& event) { OnRibbonCommand(event.GetId()); });
      bar->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, [this](wxRibbonButtonBarEvent& event) {
        if (event.GetId() != ToolkitCommandId(ID_FILE_RECENT_LIST)) return;
        wxMenu menu;
        if (wxDocManager* manager = GetDocumentManager(); manager && manager->GetFileHistory()) {
          wxFileHistory* history = manager->GetFileHistory();
          // Stops at the last id that has a handler: 57631 - 57616 = 15, so positions 0 to 15, at
          // most 16 entries.
          for (size_t i = 0; i < history->GetCount() && i <= ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST; ++i) {
            // Shown cut to 30 characters, as the list always was.
            wxString label = history->GetHistoryFile(i);
            // Keeps the end of the path, where the file name is: a path of 50 characters becomes
            // three dots and its last 27, again 30 in all. One of exactly 30 stays whole.
            if (label.length() > 30) label = wxT("...") + label.Right(27);
            // The id carries the position from 0, while the label counts from 1. The ampersand
            // makes the first digit the entry's access key.
            menu.Append(ToolkitCommandId(ID_FILE_MRU_FIRST + static_cast<int32_t>(i)),
                        wxString::Format(wxT("&%zu %s"), i + 1, label));
          }
        }
        // With no history or an empty one, nothing pops up.
        if (menu.GetMenuItemCount() > 0) event.PopupMenu(&menu);
      });
    }
  }
  // Has to follow the adding of all pages and buttons, since it works out their layout; the best
  // size taken for the pane below depends on it.
  m_ribbon->Realize();
  m_tabTracker = std::make_unique<CRibbonTabTracker>(names, std::vector<bool>(names.size(), false));
  m_ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, [this](wxRibbonBarEvent& event) {
    m_tabTracker->OnChanged(m_ribbon->GetActivePage());
    event.Skip();
  });
  m_aui.AddPane(m_ribbon, wxAuiPaneInfo().Name(wxT("ribbon")).Top().CaptionVisible(false).PaneBorder(false)
                              .Dockable(false).Floatable(false).Movable(false).Gripper(false)
                              .MinSize(m_ribbon->GetBestSize()).Resizable(false));
}

// Puts the document tabs in the centre, the file list and the properties on the left and the
// output at the bottom. The manager only notes the panes here; they are placed by the
// constructor's Update.
void CMainFrame::CreatePanes() {
  m_tabs = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_WINDOWLIST_BUTTON);
  m_aui.AddPane(m_tabs, wxAuiPaneInfo().Name(wxT("documents")).CenterPane().PaneBorder(false));
  m_filePane = new CFileView(this, ToolkitCommandId(32774));
  m_propertiesPane = new CPropertiesWnd(this, ToolkitCommandId(32791));
  // The toolkit's docking has no tabbed groups: the properties pane docks under the file list.
  m_aui.AddPane(m_filePane, wxAuiPaneInfo().Name(wxT("files")).Caption(FrameText(IDS_PANE_FILE_LIST)).Left()
                                .Layer(0).Row(0).Position(0).BestSize(200, 200).MinSize(100, 100)
                                .CloseButton(true).Floatable(true));
  m_aui.AddPane(m_propertiesPane, wxAuiPaneInfo().Name(wxT("properties")).Caption(FrameText(IDS_PANE_PROPERTY))
                                      .Left().Layer(0).Row(0).Position(1).BestSize(200, 200).MinSize(100, 100)
                                      .CloseButton(true).Floatable(true));
  // The pane's id is that of its toggle command. COutputList puts this id on the double-click
  // event it sends to the frame, so the receiver can tell which pane it came from.
  m_output = new COutputWnd(this, ToolkitCommandId(ID_VIEW_OUTPUTPANE));
  m_aui.AddPane(m_output, wxAuiPaneInfo().Name(wxT("output")).Caption(FrameText(IDS_PANE_OUTPUT)).Bottom()
                              .BestSize(200, 100).MinSize(100, 60).CloseButton(true).Floatable(true));
}

// Turns a ribbon click into a menu command sent to the frame. Buttons and accelerator keys thus
// end in the same handlers, and through wxDocParentFrame the document manager and the active view
// can answer as well.
void CMainFrame::OnRibbonCommand(int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

// Gives null for a command that is no pane toggle; IsPaneShown and TogglePane both answer false
// then.
wxWindow* CMainFrame::PaneOfToggle(int32_t command) const {
  switch (command) {
    case ID_VIEW_FILEPANE: return m_filePane;
    case ID_VIEW_OUTPUTPANE: return m_output;
    case ID_VIEW_PROPERTIESPANE: return m_propertiesPane;
    default: return nullptr;
  }
}

bool CMainFrame::IsPaneShown(int32_t command) {
  wxWindow* window = PaneOfToggle(command);
  return window && m_aui.GetPane(window).IsShown();
}

bool CMainFrame::TogglePane(int32_t command) {
  wxWindow* window = PaneOfToggle(command);
  if (!window) return false;
  wxAuiPaneInfo& pane = m_aui.GetPane(window);
  pane.Show(!pane.IsShown());
  // Changing the pane's information does not move anything on screen; Update applies it. It has to
  // come before the focus is set, as a window still hidden cannot take the focus.
  m_aui.Update();
  if (pane.IsShown()) {
    // The output pane is only a panel around its list, so the focus goes to the list, where the
    // keys work.
    if (window == m_output) m_output->GetList()->SetFocus();
    else window->SetFocus();
  }
  return true;
}

void CMainFrame::OnShowProperties(CShowPropertiesEvent& event) {
  // The queue takes ownership of the event and delivers it later, when the sender's own object may
  // be gone; hence the clone. OnListFormats does the same for the file list.
  if (m_propertiesPane) wxQueueEvent(m_propertiesPane, event.Clone());
}

void CMainFrame::OnListFormats(wxCommandEvent& event) {
  if (m_filePane) wxQueueEvent(m_filePane, event.Clone());
}

// Writes the event's line to the output list and sets the answer to 1, which SendOutputText and
// SendOutputStringId read once the handler returns. The answer is given even when there is no
// list. An event without its text or line record gets no answer here.
void CMainFrame::OnOutputEvent(COutputEvent& event) {
  COutputList* list = m_output ? m_output->GetList() : nullptr;
  switch (event.Kind()) {
    case OutputMessage::PostedLine:
      if (const std::shared_ptr<COutputMsgInfo> info = event.Info()) {
        // Only a posted line brings its own flags. Text and string events always start a new line,
        // select it and keep the lines before it.
        if (list) list->AddLine(info->text, info->select, info->clearFirst, info->newLine);
        event.SetAnswer(1);
      }
      break;
    case OutputMessage::Text:
      if (event.HasText()) {
        if (list) list->AddLine(event.Text(), true, false, true);
        event.SetAnswer(1);
      }
      break;
    case OutputMessage::StringId:
      if (list) list->AddLine(LoadLayouterString(event.StringId()), true, false, true);
      event.SetAnswer(1);
      break;
    case OutputMessage::Clear:
      if (list) list->ClearLines();
      event.SetAnswer(1);
      break;
  }
}

// Writes the session into the settings before the frame goes. This handler runs ahead of
// wxDocParentFrame's own, which closes the documents, so the list must be taken here while they
// are still open.
void CMainFrame::OnClose(wxCloseEvent& event) {
  LayouterContext& context = GetLayouterContext();
  context.settings.lastTabName = m_tabTracker->NameToStore();
  // The documents open now are the ones auto open reopens.
  context.settings.closing = true;
  context.settings.openDocuments.clear();
  if (wxDocManager* manager = GetDocumentManager()) {
    for (wxDocument* doc : manager->GetDocumentsVector())
      if (!doc->GetFilename().empty()) context.settings.openDocuments.push_back(FromWx(doc->GetFilename()));
  }
  // Passes the event on; without it the base class would neither close the documents nor destroy
  // the frame.
  event.Skip();
}

void CMainFrame::OnLook(int32_t look) { GetLayouterContext().settings.applicationLook = look; }

// Collects the mail text line by line, with empty strings as blank lines: first the heading and
// the fields to fill in, then the product and system details. SupportMailUri packs address,
// subject and body into one address, which the desktop opens.
void CMainFrame::OnInquiry() {
  const LayouterContext& context = GetLayouterContext();
  const std::wstring exe = context.programFolder + L"/dwlayouter";
  CVersionInfo version(exe.c_str());
  std::vector<std::wstring> body = {
      version.GetVersionInfo(CVersionInfo::VI_COMPANYNAME) + LoadLayouterString(IDS_MAIL_TO_SUPPORT), L"", L"",
      LoadLayouterString(IDS_MAIL_COMPANY), LoadLayouterString(IDS_MAIL_NAME), LoadLayouterString(IDS_MAIL_TEL),
      LoadLayouterString(IDS_MAIL_SERIAL), L"", LoadLayouterString(IDS_MAIL_QUESTION), L"", L"", L"",
      LoadLayouterString(IDS_MAIL_REQUIRED),
      version.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME) + version.GetVersionInfo(CVersionInfo::VI_COMMENTS),
  };
  // These two calls fill the strings they are given, so each value can be added to the body only
  // after its call.
  CSystemInfo system;
  std::wstring os, cpu;
  system.WindowsVersion(os, true);
  system.CPUInfo(cpu);
  body.push_back(L"WindowsVersion:" + os);
  body.push_back(L"MemoryLoad:" + system.MemoryLoad());
  body.push_back(L"CPUInfo:" + cpu);
  // No spreadsheet registers itself here: the probe's answer for a missing registration.
  body.push_back(L"EXCEL:Version unknown");
  const std::wstring uri = SupportMailUri(context.settings.mailAddress, L"Ask about Dwlayouter", body);
  // Program and address are separate arguments, and xdg-open leaves the choice of the mail program
  // to the desktop.
  platform::shell::StartProgram({L"xdg-open", uri});
}

// Runs whenever the event queue has emptied, so it must stay quick: it sets the ribbon buttons,
// then the two status fields, and leaves the slow file access to FileStatusLook. Skip comes first
// because the method can return early and other idle work still has to run.
void CMainFrame::OnIdleStatus(wxIdleEvent& event) {
  event.Skip();
  // The ribbon's buttons follow the update handlers of the frame and the active view.
  for (const auto& [id, bar] : m_buttonBars) {
    if (id == wxID_EXIT || id == ToolkitCommandId(ID_FILE_RECENT_LIST)) continue;
    wxUpdateUIEvent update(id);
    update.SetEventObject(this);
    // Enabled is the starting value, so a handler that only sets the check mark leaves its button
    // usable.
    update.Enable(true);
    // When nobody handles the update, the button keeps the state it has.
    if (!ProcessWindowEvent(update)) continue;
    if (update.GetSetEnabled()) bar->EnableButton(id, update.GetEnabled());
    // A click flips a toggle button by itself; this brings it back in line with the real state,
    // for example when a pane was closed by its own button.
    if (update.GetSetChecked()) bar->ToggleButton(id, update.GetChecked());
  }
  wxStatusBar* status = GetStatusBar();
  if (!status) return;
  // These marks stay when there is no document, when it has no file name, when the file is not
  // found and while the first look at it is still running.
  wxString date = wxT("???"), attribute = wxT("???");
  wxDocManager* manager = GetDocumentManager();
  wxDocument* doc = manager ? manager->GetCurrentDocument() : nullptr;
  if (doc && !doc->GetFilename().empty()) {
    // Made when a named document is first seen, so the destructor has to allow for a null pointer.
    if (!m_fileStatus) m_fileStatus = std::make_shared<FileStatusLook>();
    const std::optional<FileStatusLook::Seen> seen =
        FileStatusLook::Look(m_fileStatus, PathFromText(FromWx(doc->GetFilename())));
    if (seen && seen->found) {
      wchar_t text[64];
      std::tm local{};
      localtime_r(&seen->modified, &local);
      std::wcsftime(text, 64, L"%x %X", &local);
      date = text;
      // A writable file gives an empty field, which differs from the question marks for an unknown
      // state.
      attribute = seen->writeProtected ? FrameText(IDS_READ_ONLY) : wxString();
    }
  }
  // Idle time comes often; writing only on a change spares the bar needless repainting.
  if (status->GetStatusText(1) != date) status->SetStatusText(date, 1);
  if (status->GetStatusText(2) != attribute) status->SetStatusText(attribute, 2);
}

}  // namespace dw::layouter
