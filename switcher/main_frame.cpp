// The data manager's main window: menus, toolbar, status bar and the message log.
#include "switcher/main_frame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "switcher/dwswitcher_view.h"
#include "switcher/model/switcher_strings.h"
#include "widgets/app/wx_text.h"

namespace sw = dw::switcher;

namespace {

wxString Text(uint32_t id) { return dw::ToWx(sw::LoadSwitcherString(id)); }
// The first line of a status prompt ("Reads and converts data.\nRead data").
wxString Prompt(uint32_t id) { return Text(id).BeforeFirst('\n'); }
// The second line of the same string, "Read data" in the example above, used as a tool's label and
// tip. A string without a line break gives an empty text here, while Prompt would give the whole
// of it.
wxString Tip(uint32_t id) { return Text(id).AfterFirst('\n'); }

// One entry of the Application Look menu; its id serves both as the menu command and as the value
// kept in the settings.
struct Look {
  int id;
  const wchar_t* label;
};
// The ids have a gap (211 to 214), so an entry is matched by id, never by its position. Each must
// lie within the range bound to OnLook, or choosing it would do nothing.
constexpr Look kLooks[] = {{205, L"Windows &2000"},          {206, L"Office &XP"},
                           {207, L"&Windows XP"},            {208, L"Office 200&3"},
                           {209, L"Visual Studio 200&5"},    {210, L"Visual Studio 200&8"},
                           {215, L"Office 2007 (&Blue Style)"}, {216, L"Office 2007 (B&lack Style)"},
                           {217, L"Office 2007 (&Silver Style)"}, {218, L"Office 2007 (&Aqua Style)"},
                           {219, L"Win&dows 7"}};

}  // namespace

// The order matters: the status bar must exist before its widths are set, the view before the
// document that is given it, and both before a command can reach the handlers that use them.
CMainFrame::CMainFrame(sw::SwitcherSettings& settings, const std::wstring& versionKey,
                       CDwswitcherDoc::Context context)
    : wxFrame(nullptr, wxID_ANY, Text(sw::IDS_FRAME_CAPTION)), m_settings(settings), m_versionKey(versionKey) {
  // The stored placement; none: the whole work area of the first screen.
  if (settings.windowRect.IsEmpty()) {
    const wxRect area = wxDisplay(0u).GetClientArea();
    SetSize(wxRect(0, 0, area.width, area.height));
  } else {
    const sw::WindowRect& r = settings.windowRect;
    // The settings hold edges, wxRect takes a size: left 100, top 50, right 900, bottom 650 gives
    // 800 by 600. OnClose turns it back.
    SetSize(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  }
  // Maximized only after the size is set, so that restoring the window has a normal size to return
  // to.
  if (settings.showState == sw::kShowMaximized) Maximize();
  BuildMenus();
  BuildToolBar();
  CreateStatusBar(5);
  // The first field takes the width left over (-1); the other four are 50 pixels each.
  const int widths[] = {-1, 50, 50, 50, 50};
  GetStatusBar()->SetStatusWidths(5, widths);
  m_view = new CDwswitcherView(this);
  m_doc = std::make_unique<CDwswitcherDoc>(m_view, std::move(context));

  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_doc->OnReadData(this); }, ID_READ_DATA);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_doc->OnWriteData(this); }, ID_WRITE_DATA);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->OnClearMessage(); }, ID_CLEAR_MESSAGE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->OnOutputLog(); }, ID_OUTPUT_LOG);
  // The callbacks are tested when the command comes, so they may be set after construction; an
  // empty one makes the command do nothing.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onAbout) onAbout(); }, ID_APP_ABOUT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onHelp) onHelp(); }, ID_HELP_TOPIC);
  // F1 asks for the help, as the Help menu's topics do.
  wxAcceleratorEntry helpKey(wxACCEL_NORMAL, WXK_F1, ID_HELP_TOPIC);
  SetAcceleratorTable(wxAcceleratorTable(1, &helpKey));
  // Close() raises the close event, so leaving by the menu also passes through OnClose and keeps
  // the placement.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ID_APP_EXIT);
  // A frame doesn't lay itself out again when its status bar is hidden or shown; the size event
  // makes it do so.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { GetStatusBar()->Show(!GetStatusBar()->IsShown()); SendSizeEvent(); },
       ID_VIEW_STATUS_BAR);
  Bind(wxEVT_MENU, &CMainFrame::OnLook, this, sw::kFirstApplicationLook, sw::kLastApplicationLook);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

void CMainFrame::BuildMenus() {
  auto* file = new wxMenu;
  file->Append(ID_READ_DATA, Text(sw::IDS_MENU_READ_DATA), Prompt(sw::IDS_PROMPT_READ_DATA));
  file->Append(ID_WRITE_DATA, Text(sw::IDS_MENU_WRITE_DATA), Prompt(sw::IDS_PROMPT_WRITE_DATA));
  file->AppendSeparator();
  file->Append(ID_APP_EXIT, Text(sw::IDS_MENU_EXIT));
  auto* view = new wxMenu;
  // Starts checked because the status bar starts shown. Each choice flips both the mark and the
  // bar, so they agree only if they start alike.
  view->AppendCheckItem(ID_VIEW_STATUS_BAR, Text(sw::IDS_MENU_STATUS_BAR))->Check(true);
  auto* looks = new wxMenu;
  for (const Look& look : kLooks) {
    // Adjacent radio items form one group; a separator among them would split it and allow two
    // marks.
    looks->AppendRadioItem(look.id, look.label)->Check(look.id == m_settings.applicationLook);
  }
  view->AppendSubMenu(looks, Text(sw::IDS_MENU_APPLICATION_LOOK));
  view->AppendSeparator();
  view->Append(ID_CLEAR_MESSAGE, Text(sw::IDS_MENU_CLEAR_MESSAGE), Prompt(sw::IDS_PROMPT_CLEAR_MESSAGE));
  view->Append(ID_OUTPUT_LOG, Text(sw::IDS_MENU_OUTPUT_LOG), Prompt(sw::IDS_PROMPT_OUTPUT_LOG));
  auto* help = new wxMenu;
  help->Append(ID_APP_ABOUT, Text(sw::IDS_MENU_ABOUT));
  help->Append(ID_HELP_TOPIC, Text(sw::IDS_MENU_HELP_TOPIC));
  auto* bar = new wxMenuBar;
  bar->Append(file, Text(sw::IDS_MENU_FILE));
  bar->Append(view, Text(sw::IDS_MENU_VIEW));
  bar->Append(help, Text(sw::IDS_MENU_HELP));
  SetMenuBar(bar);
}

void CMainFrame::BuildToolBar() {
  // The tools carry the menu's command ids, so the handlers bound in the constructor serve both.
  wxToolBar* bar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
  const wxSize size(24, 24);
  bar->AddTool(ID_READ_DATA, Tip(sw::IDS_PROMPT_READ_DATA), wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, size),
               Tip(sw::IDS_PROMPT_READ_DATA));
  bar->AddTool(ID_WRITE_DATA, Tip(sw::IDS_PROMPT_WRITE_DATA),
               wxArtProvider::GetBitmap(wxART_FILE_SAVE_AS, wxART_TOOLBAR, size), Tip(sw::IDS_PROMPT_WRITE_DATA));
  bar->AddSeparator();
  bar->AddTool(ID_CLEAR_MESSAGE, Tip(sw::IDS_PROMPT_CLEAR_MESSAGE),
               wxArtProvider::GetBitmap(wxART_DELETE, wxART_TOOLBAR, size), Tip(sw::IDS_PROMPT_CLEAR_MESSAGE));
  bar->AddTool(ID_OUTPUT_LOG, Tip(sw::IDS_PROMPT_OUTPUT_LOG),
               wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR, size), Tip(sw::IDS_PROMPT_OUTPUT_LOG));
  bar->AddSeparator();
  bar->AddTool(ID_APP_ABOUT, Text(sw::IDS_MENU_ABOUT), wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_TOOLBAR, size));
  bar->AddTool(ID_HELP_TOPIC, Text(sw::IDS_MENU_HELP_TOPIC), wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR, size));
  bar->AddSeparator();
  bar->AddTool(ID_APP_EXIT, Text(sw::IDS_MENU_EXIT), wxArtProvider::GetBitmap(wxART_QUIT, wxART_TOOLBAR, size));
  // Realize comes after the last tool, since tools added later would not show until it is called
  // again.
  bar->Realize();
}

void CMainFrame::OnLook(wxCommandEvent& event) {
  // The look is kept as the person's choice; the desktop's theme draws the windows.
  m_settings.applicationLook = event.GetId();
  // Saved at once, not at closing.
  sw::SaveApplicationLook(m_versionKey, m_settings.applicationLook);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  m_settings.showState = IsMaximized() ? sw::kShowMaximized : sw::kShowNormal;
  // A maximized or minimized window's rectangle is not its normal place, so the earlier one is
  // kept.
  if (!IsMaximized() && !IsIconized()) {
    const wxRect r = GetRect();
    m_settings.windowRect = {r.x, r.y, r.x + r.width, r.y + r.height};
  }
  // Passes the event on to the default handling, which destroys the frame; without it the window
  // would stay open.
  event.Skip();
}
