// The viewer's frame: menu, toolbar with page menus, the view and the status bar's panes.
#include "viewer/main_frame.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/colordlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "records/kinds/record_classes.h"
#include "viewer/dialogs/layout_dialogs.h"
#include "viewer/dialogs/layout_group_dialogs.h"
#include "viewer/model/frame_rules.h"
#include "viewer/model/layout_group_model.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/output_commands.h"
#include "viewer/ravid_view.h"
#include "viewer/viewer_dialogs.h"
#include "widgets/app/wx_text.h"

namespace vw = dw::viewer;

namespace {

// Loads a string by its id and converts it to the toolkit's type. Prompt and Tip build on it for
// the command strings, which carry two texts in one.
wxString Text(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }
// A command string is split at its first line break: "Open a project\nOpen" gives "Open a project"
// here and "Open" from Tip. Without a line break the whole string is the prompt.
wxString Prompt(uint32_t id) { return Text(id).BeforeFirst('\n'); }
// Empty when the string has no line break, so such a command would get a toolbar button without a
// tip.
wxString Tip(uint32_t id) { return Text(id).AfterFirst('\n'); }

}  // namespace

// The order of the steps matters. The menu bar must stand before the output commands add their
// items to it, the status bar before UpdatePanes measures text in it, and the view before the
// document, which is given this frame and reaches the view through UpdateAllViews. The bound
// handlers use m_doc and m_view without a null check, so both are set before BindCommands.
CMainFrame::CMainFrame(vw::RavidSettings& settings, vw::RavidDocContext& context)
    : wxFrame(nullptr, wxID_ANY, Text(vw::IDS_APP_TITLE)), m_settings(settings), m_context(context) {
  // The stored placement; none: the origin with the maximised size.
  if (settings.windowRect.IsEmpty()) {
    // The client area leaves out the desktop's own bars; only its width and height are used, the
    // position being the origin.
    const wxRect area = wxDisplay(0u).GetClientArea();
    SetSize(wxRect(0, 0, area.width, area.height));
  } else {
    const vw::WindowRect& r = settings.windowRect;
    // The stored rectangle holds edges, the toolkit wants a size: left 100 and right 900 give a
    // width of 800. OnClose does the reverse.
    SetSize(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  }
  // Maximised only after the size is set, so that restoring the window brings back the stored
  // placement.
  if (settings.showState == vw::kShowMaximized) Maximize();
  BuildMenus();
  BuildToolBar();
  // Pane 0 shows the ready text and the menu prompts; panes 1 to 4 belong to UpdatePanes.
  CreateStatusBar(5);
  SetStatusText(Text(vw::IDS_READY), 0);
  m_view = new CRavidView(this, settings.backColour);
  m_doc = std::make_unique<vw::CRavidDoc>(context, *this);
  BindCommands();
  m_outputs = std::make_unique<CRavidOutputCommands>(*this, settings);
  m_outputs->AddMenuItems(*GetMenuBar());
  UpdatePanes();
}

// m_doc is a member and is destroyed right after this body, while the view, a child window, lives
// until the base class destroys its children. In between it would hold pointers to deleted pages,
// hence the empty page set here.
CMainFrame::~CMainFrame() {
  // The view forgets the pages before the document deletes them.
  if (m_view) m_view->ShowPageObject({});
}

// The ids are shared with the toolbar and with BindCommands, so a command is handled once wherever
// it is chosen. The check items get no initial mark here: OnUpdateUi sets it from the state of the
// view and the bars.
void CMainFrame::BuildMenus() {
  auto* file = new wxMenu;
  file->Append(ID_OPEN, Text(vw::IDS_LABEL_OPEN), Prompt(vw::IDS_CMD_OPEN));
  file->AppendSeparator();
  file->Append(ID_SAVE, Text(vw::IDS_LABEL_SAVE), Prompt(vw::IDS_CMD_SAVE));
  file->Append(ID_SAVE_AS, Text(vw::IDS_LABEL_SAVE_AS), Prompt(vw::IDS_CMD_SAVE_AS));
  file->AppendSeparator();
  file->Append(ID_PRINT_SETUP, Text(vw::IDS_LABEL_PRINT_SETUP), Prompt(vw::IDS_CMD_PRINT_SETUP));
  file->AppendSeparator();
  file->Append(ID_EXIT, Text(vw::IDS_LABEL_EXIT), Prompt(vw::IDS_CMD_EXIT));
  auto* view = new wxMenu;
  view->Append(ID_PREVIOUS, Text(vw::IDS_LABEL_PREVIOUS), Prompt(vw::IDS_CMD_PREVIOUS));
  view->Append(ID_NEXT, Text(vw::IDS_LABEL_NEXT), Prompt(vw::IDS_CMD_NEXT));
  view->Append(ID_JUMP, Text(vw::IDS_LABEL_JUMP), Prompt(vw::IDS_CMD_JUMP));
  view->AppendSeparator();
  view->AppendCheckItem(ID_PAN, Text(vw::IDS_LABEL_PAN), Prompt(vw::IDS_CMD_PAN));
  view->AppendCheckItem(ID_ZOOM, Text(vw::IDS_LABEL_ZOOM), Prompt(vw::IDS_CMD_ZOOM));
  view->AppendSeparator();
  view->Append(ID_FIT, Text(vw::IDS_LABEL_FIT), Prompt(vw::IDS_CMD_FIT));
  view->Append(ID_REFRESH, Text(vw::IDS_LABEL_REFRESH), Prompt(vw::IDS_CMD_REFRESH));
  view->AppendSeparator();
  view->AppendCheckItem(ID_AXES, Text(vw::IDS_LABEL_AXES), Prompt(vw::IDS_CMD_AXES));
  view->AppendCheckItem(ID_FRAME, Text(vw::IDS_LABEL_FRAME), Prompt(vw::IDS_CMD_FRAME));
  view->AppendSeparator();
  view->AppendCheckItem(ID_TOOLBAR, Text(vw::IDS_LABEL_TOOLBAR), Prompt(vw::IDS_CMD_TOOLBAR));
  view->AppendCheckItem(ID_STATUSBAR, Text(vw::IDS_LABEL_STATUSBAR), Prompt(vw::IDS_CMD_STATUSBAR));
  auto* tools = new wxMenu;
  tools->Append(ID_LAYOUT_GROUP, Text(vw::IDS_LABEL_LAYOUT_GROUP), Prompt(vw::IDS_CMD_LAYOUT_GROUP));
  tools->Append(ID_LAYOUT, Text(vw::IDS_LABEL_LAYOUT), Prompt(vw::IDS_CMD_LAYOUT));
  tools->AppendSeparator();
  tools->Append(ID_BACKCOLOR, Text(vw::IDS_LABEL_BACKCOLOR), Prompt(vw::IDS_CMD_BACKCOLOR));
  tools->Append(ID_FILE_SETTINGS, Text(vw::IDS_LABEL_FILE_SETTINGS), Prompt(vw::IDS_CMD_FILE_SETTINGS));
  auto* help = new wxMenu;
  help->Append(ID_HELP_TOPICS, Text(vw::IDS_LABEL_HELP_TOPICS));
  help->AppendSeparator();
  help->Append(ID_ABOUT, Text(vw::IDS_LABEL_ABOUT), Prompt(vw::IDS_CMD_ABOUT));
  auto* bar = new wxMenuBar;
  bar->Append(file, Text(vw::IDS_MENU_FILE));
  bar->Append(view, Text(vw::IDS_MENU_VIEW));
  bar->Append(tools, Text(vw::IDS_MENU_TOOLS));
  bar->Append(help, Text(vw::IDS_MENU_HELP));
  // The frame owns the bar from here on, and the bar its menus, so nothing is deleted by hand.
  SetMenuBar(bar);
}

// The tools reuse the menu ids, and their enabled and checked states come from OnUpdateUi as well.
void CMainFrame::BuildToolBar() {
  m_toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
  const wxSize size(24, 24);
  auto art = [&](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, size); };
  m_toolbar->AddTool(ID_OPEN, Tip(vw::IDS_CMD_OPEN), art(wxART_FILE_OPEN), Tip(vw::IDS_CMD_OPEN));
  m_toolbar->AddTool(ID_SAVE, Tip(vw::IDS_CMD_SAVE), art(wxART_FILE_SAVE), Tip(vw::IDS_CMD_SAVE));
  m_toolbar->AddSeparator();
  // A drop-down tool has two parts: the button sends the plain menu command (one page back), the
  // arrow sends the drop-down event that OnPageDropDown answers with a list of pages.
  m_toolbar->AddTool(ID_PREVIOUS, Tip(vw::IDS_CMD_PREVIOUS), art(wxART_GO_BACK), wxNullBitmap, wxITEM_DROPDOWN,
                     Tip(vw::IDS_CMD_PREVIOUS));
  m_toolbar->AddTool(ID_NEXT, Tip(vw::IDS_CMD_NEXT), art(wxART_GO_FORWARD), wxNullBitmap, wxITEM_DROPDOWN,
                     Tip(vw::IDS_CMD_NEXT));
  m_toolbar->AddSeparator();
  m_toolbar->AddCheckTool(ID_PAN, Tip(vw::IDS_CMD_PAN), art(wxART_GO_HOME), wxNullBitmap, Tip(vw::IDS_CMD_PAN));
  m_toolbar->AddCheckTool(ID_ZOOM, Tip(vw::IDS_CMD_ZOOM), art(wxART_FIND), wxNullBitmap, Tip(vw::IDS_CMD_ZOOM));
  m_toolbar->AddTool(ID_FIT, Tip(vw::IDS_CMD_FIT), art(wxART_FULL_SCREEN), Tip(vw::IDS_CMD_FIT));
  m_toolbar->AddTool(ID_REFRESH, Tip(vw::IDS_CMD_REFRESH), art(wxART_REDO), Tip(vw::IDS_CMD_REFRESH));
  m_toolbar->AddSeparator();
  m_toolbar->AddTool(ID_LAYOUT, Tip(vw::IDS_CMD_LAYOUT), art(wxART_LIST_VIEW), Tip(vw::IDS_CMD_LAYOUT));
  // The toolkit shows added tools only once the bar is realized, so this stays after the last
  // AddTool.
  m_toolbar->Realize();
}

// Connects each id to its action. onOpen, onAbout and onHelp are callbacks set from outside the
// frame; while one is not set, its command does nothing.
void CMainFrame::BindCommands() {
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onOpen) onOpen(); }, ID_OPEN);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSave(false); }, ID_SAVE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSave(true); }, ID_SAVE_AS);
  // Goes through the close event, so that leaving by the menu asks about unsaved changes in
  // OnClose as the window's close button does.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ID_EXIT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onAbout) onAbout(); }, ID_ABOUT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (onHelp) onHelp(); }, ID_HELP_TOPICS);
  // F1 asks for the help, as Help Topics does.
  wxAcceleratorEntry helpKey(wxACCEL_NORMAL, WXK_F1, ID_HELP_TOPICS);
  SetAcceleratorTable(wxAcceleratorTable(1, &helpKey));
  // Stepping a page leaves the pan or zoom mode, whereas the page menus and the jump dialog below
  // pass false and keep it. Page 0 or one past the end is refused by GoToPage itself.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoToPage(m_doc->GetCurrentPage() - 1, true); }, ID_PREVIOUS);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { GoToPage(m_doc->GetCurrentPage() + 1, true); }, ID_NEXT);
  Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
    // Undoes the shift that ToolkitCommandId applied when the menu was filled: an id 5 above the
    // toolkit's id for 32768 becomes command 32773. PageOfMenuCommand then reads it relative to
    // the current page.
    const int32_t command = e.GetId() - ToolkitCommandId(32768) + 32768;
    const int32_t page = vw::PageOfMenuCommand(command, m_doc->GetCurrentPage());
    // The command is turned into a page by calculation, so the result is checked against the
    // document before it is used.
    if (page >= 1 && page <= m_doc->GetPageCount()) GoToPage(page, false);
  }, ID_BACK_FIRST, ID_FORWARD_LAST);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    CDlgProfilePageLayout dialog(this, m_doc->GetCurrentPage(), 1, m_doc->GetPageCount());
    if (dialog.ShowModal() == wxID_OK) GoToPage(dialog.GetPage(), false);
  }, ID_JUMP);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->Model().OnPanCommand(); }, ID_PAN);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->Model().OnZoomCommand(); }, ID_ZOOM);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->Model().FitToWindow(); }, ID_FIT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->Model().ToggleAxis(); }, ID_AXES);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view->Model().TogglePaperFrame(); }, ID_FRAME);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnRefresh(); }, ID_REFRESH);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnLayoutCommand(false); }, ID_LAYOUT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnLayoutCommand(true); }, ID_LAYOUT_GROUP);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnBackColour(); }, ID_BACKCOLOR);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileSettings(); }, ID_FILE_SETTINGS);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    m_toolbar->Show(!m_toolbar->IsShown());
    // Hiding a bar does not lay out the frame by itself; the size event makes the view take over
    // the freed strip, or give it back.
    SendSizeEvent();
  }, ID_TOOLBAR);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    GetStatusBar()->Show(!GetStatusBar()->IsShown());
    SendSizeEvent();
  }, ID_STATUSBAR);
  // One handler serves the whole range of command ids, so a new command in this range needs its
  // own branch in OnUpdateUi if its state is to change.
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUi, this, ToolkitCommandId(32768), ToolkitCommandId(59999));
  Bind(wxEVT_TOOL_DROPDOWN, &CMainFrame::OnPageDropDown, this, ID_PREVIOUS);
  Bind(wxEVT_TOOL_DROPDOWN, &CMainFrame::OnPageDropDown, this, ID_NEXT);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

// The toolkit calls this repeatedly for each menu item and tool, and the state is read afresh from
// the document, the view and the bars. Command handlers therefore never set a check mark or enable
// anything themselves.
void CMainFrame::OnUpdateUi(wxUpdateUIEvent& event) {
  const bool ready = m_doc->ArePagesReady();
  const int32_t page = m_doc->GetCurrentPage(), count = m_doc->GetPageCount();
  const int32_t mode = m_view->Model().GetMouseMode();
  const int id = event.GetId();
  // On page 1 of 3 only Next is enabled, on page 3 only Previous, and with a single page neither
  // of them nor Jump.
  if (id == ID_PREVIOUS) event.Enable(ready && page > 1);
  else if (id == ID_NEXT) event.Enable(ready && page < count);
  else if (id == ID_JUMP) event.Enable(ready && count > 1);
  else if (id == ID_PAN) event.Enable(ready), event.Check(mode == 1);
  else if (id == ID_ZOOM) event.Enable(ready), event.Check(mode == 2 || mode == 3);
  else if (id == ID_AXES) event.Enable(ready), event.Check(m_view->Model().GetShowAxis());
  else if (id == ID_FRAME) event.Enable(ready), event.Check(m_view->Model().GetShowPaperFrame());
  else if (id == ID_FIT) event.Enable(ready);
  else if (id == ID_SAVE || id == ID_SAVE_AS) event.Enable(m_doc->CanSave());
  // Quick-check mode never offers the layout commands, nor a document without a file.
  else if (id == ID_REFRESH || id == ID_LAYOUT || id == ID_LAYOUT_GROUP)
    event.Enable(vw::RvLayoutCommandsEnabled(m_context.quickCheck, m_doc->GetPathName()));
  // Print Setup is the output commands' (enabled with the pages).
  else if (id == ID_PRINT_SETUP) event.Enable(ready);
  else if (id == ID_TOOLBAR) event.Check(m_toolbar->IsShown());
  else if (id == ID_STATUSBAR) event.Check(GetStatusBar()->IsShown());
  else event.Skip();
}

// Fills a menu with the pages before or after the current one. The chosen entry comes back as an
// ordinary menu command, which the range handler in BindCommands translates into a page.
void CMainFrame::OnPageDropDown(wxCommandEvent& event) {
  const int32_t current = m_doc->GetCurrentPage();
  const std::vector<vw::PageMenuEntry> entries = event.GetId() == ID_NEXT
                                                     ? vw::NextPageMenu(current, m_doc->GetPageCount())
                                                     : vw::PreviousPageMenu(current);
  wxMenu menu;
  for (const vw::PageMenuEntry& entry : entries) menu.Append(ToolkitCommandId(entry.command), dw::ToWx(entry.text));
  if (entries.empty()) return;
  // Under the button: the toolkit names no tool's rectangle, so the menu opens at the arrow that
  // was clicked, at the toolbar's lower edge.
  const wxPoint at = m_toolbar->ScreenToClient(wxGetMousePosition());
  // PopupMenu returns only when the menu has closed, which is why a menu on the stack is enough.
  m_toolbar->PopupMenu(&menu, wxPoint(at.x, m_toolbar->GetClientSize().y));
}

// Pages count from 1; a page out of range, or a call before the pages are ready, changes nothing,
// not even the mouse mode. The document makes the page current first, then the view receives it,
// is fitted and redrawn, and the panes are refreshed last because they read the current page from
// the document.
void CMainFrame::GoToPage(int32_t page, bool leaveMouseMode) {
  if (!m_doc->ArePagesReady() || page < 1 || page > m_doc->GetPageCount()) return;
  if (leaveMouseMode) m_view->Model().LeaveMode();
  // The busy cursor lasts until the method returns, through the building and the drawing of the
  // page.
  wxBusyCursor busy;
  m_view->ShowPageObject(vw::ViewPageOf(*m_doc, m_doc->ShowPage(page)));
  // Fitted with the new page's extents.
  m_view->Model().PrepareForPaint();
  m_view->Redraw();
  UpdatePanes();
}

// Returns false both when the user cancels and when the document cannot be opened. The panes are
// refreshed in the second case too, since they must match whatever state the document is left in.
bool CMainFrame::OpenDocumentFile(const std::wstring& path) {
  // Another project replaces this one: its changes are the user's to keep or drop first
  // (cancelled, nothing is opened and the project stays as it is).
  if (!SaveModified()) return false;
  wxBusyCursor busy;
  const bool opened = m_doc->OnOpenDocument(path);
  UpdatePanes();
  return opened;
}

// Collects the document's state in a PaneInput, lets PaneTexts word it, and then sizes the panes
// to the result. Nothing calls this automatically: whatever changes the path, the page or the
// modified flag has to call it afterwards.
void CMainFrame::UpdatePanes() {
  vw::PaneInput in;
  in.path = m_doc->GetPathName();
  in.modified = m_doc->IsModified();
  // Without a project the shown web is not asked for and 0 stands for none; if no web is found for
  // the id, the name and the disposal type keep their defaults.
  in.currentWeb = m_doc->GetProjectObjectOriginal() != nullptr ? m_doc->GetShownWebId() : 0;
  if (const CWeb* web = m_doc->GetWebObjectOriginal(in.currentWeb)) {
    in.webName = web->GetSubAttribute(L"webname");
    in.disposalType = web->GetDisposalType();
  }
  in.pagesReady = m_doc->ArePagesReady();
  in.currentPage = m_doc->GetCurrentPage();
  in.pageCount = m_doc->GetPageCount();
  const vw::PaneState panes = vw::PaneTexts(in);
  // Each pane as wide as its text in the bar's font, the page pane as wide as the last page's
  // text; the last pane also keeps clear of the size grip the bar draws in its corner.
  wxStatusBar* bar = GetStatusBar();
  // The order is that of the panes from 1 on, so text i goes to pane i + 1.
  const std::wstring* texts[] = {&panes.file, &panes.web, &panes.treatment, &panes.page};
  // A negative width makes pane 0 take the space the others leave; the positive ones are pixels.
  int widths[5] = {-1, 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const wxString text = dw::ToWx(*texts[i]);
    SetStatusText(text, i + 1);
    // An empty pane keeps 24 pixels, so it does not shrink to nothing.
    int widest = text.empty() ? 24 : bar->GetTextExtent(text).x;
    // Measuring the last page's text as well keeps the pane from changing its width between, say,
    // page 9 and page 10.
    if (i == 3 && !panes.lastPage.empty()) widest = std::max(widest, bar->GetTextExtent(dw::ToWx(panes.lastPage)).x);
    // A text of 80 pixels with a border of 2 gives 80 + 16 + 4 = 100.
    widths[i + 1] = widest + 16 + 2 * bar->GetBorderX();
  }
  // The bar's height serves as the width of the grip's corner.
  widths[4] += bar->GetSize().y;
  bar->SetStatusWidths(5, widths);
}

void CMainFrame::ShowWarning(const std::wstring& text) {
  dw::GetUserInterface().MessageBox(text, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
}

void CMainFrame::ShowMessage(const std::wstring& text) {
  dw::GetUserInterface().MessageBox(text, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None, dw::MsgResult::Ok);
}

// True only when the dialog could be set up and was closed with OK; if Create fails it is not
// shown at all. Unlike OnLayoutCommand, this neither marks the document modified nor rebuilds the
// pages, which is left to the caller.
bool CMainFrame::RunLayoutDialog(vw::CRavidDoc& doc) {
  CRvDrawLayoutDlg dialog(this, m_context.supportFolder);
  return dialog.Create(&doc) && dialog.ShowModal() == wxID_OK;
}

// The guard repeats the condition of OnUpdateUi, because the enabled state is refreshed only from
// time to time and a command can arrive before that. A dialog that fails to prepare counts as
// cancelled, and then neither the document nor the view is touched.
void CMainFrame::OnLayoutCommand(bool group) {
  if (!vw::RvLayoutCommandsEnabled(m_context.quickCheck, m_doc->GetPathName())) return;
  bool confirmed = false;
  if (group) {
    CPaRangDlg dialog(this, m_doc.get());
    confirmed = dialog.Prepare() && dialog.ShowModal() == wxID_OK;
  } else {
    CRvDrawLayoutDlg dialog(this, m_context.supportFolder);
    confirmed = dialog.Create(m_doc.get()) && dialog.ShowModal() == wxID_OK;
  }
  if (!confirmed) return;
  // The pages again from page 1, on the changed store.
  m_doc->SetModifiedFlag(true);
  // The view lets go of its page before RebuildPages replaces the pages, or it could paint from
  // one already deleted. No page is set again in this method: UpdateAllViews is where the document
  // hands the view one.
  m_view->ShowPageObject({});
  wxBusyCursor busy;
  if (m_doc->RebuildPages()) {
    m_view->Model().PrepareForPaint();
    m_view->Redraw();
  }
  UpdatePanes();
}

// If the user answers No, the unsaved changes are dropped by the reading; if the user cancels or
// the save fails, nothing is read. The mouse mode is left only after the question, so a cancelled
// refresh does not disturb it.
void CMainFrame::OnRefresh() {
  if (m_doc->GetPathName().empty()) return;
  // The file is read again: changes not saved would be lost without a word.
  if (!SaveModified()) return;
  m_view->Model().LeaveMode();
  m_view->ShowPageObject({});
  wxBusyCursor busy;
  // The file as it is now, at the page shown (page 1 when the file lost it); the store then
  // holds what the file holds.
  if (m_doc->ReadProject(m_doc->GetPathName(), m_doc->GetCurrentPage())) {
    // Cleared only after a successful read; otherwise the flag stays as it was.
    m_doc->SetModifiedFlag(false);
    m_view->Model().PrepareForPaint();
    m_view->Redraw();
  }
  UpdatePanes();
}

// The document's way to the view. The page hint shows the given page, any other hint empties the
// view. Nothing is fitted or drawn here: the methods that start the change call PrepareForPaint
// and Redraw once the document is done.
void CMainFrame::UpdateAllViews(int32_t hint, CProfileDrawPage* page) {
  if (!m_view) return;
  m_view->ShowPageObject(hint == vw::kHintShowPage ? vw::ViewPageOf(*m_doc, page) : vw::ViewPage{});
}

// Save As and Save share this path. A document that has no file yet is sent to the dialog even for
// a plain Save.
void CMainFrame::OnSave(bool saveAs) {
  if (!m_doc->CanSave()) return;
  std::wstring path = m_doc->GetPathName();
  if (saveAs || path.empty()) {
    // The toolkit expects pairs of description and pattern without an end mark, so closing bars
    // are cut: "Project|*.hxx||" becomes "Project|*.hxx".
    std::wstring wildcard = vw::LoadRavidString(vw::IDS_SAVE_FILTER);
    while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
    const std::filesystem::path current = dw::PathFromText(path);
    wxFileDialog dialog(this, dw::ToWx(vw::LoadRavidString(vw::IDS_SAVE_AS_TITLE)),
                        dw::ToWx(dw::TextFromPath(current.parent_path())),
                        dw::ToWx(dw::TextFromPath(current.filename())), dw::ToWx(wildcard),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // The document counts filters from 1, the dialog from 0: filter 1 is index 0.
    dialog.SetFilterIndex(vw::CRavidDoc::SaveFilterIndex(path) - 1);
    if (dialog.ShowModal() != wxID_OK) return;
    path = dw::FromWx(dialog.GetPath());
    m_doc->DoSaveAs(path);
  } else {
    m_doc->OnSaveDocument(path);
  }
  UpdatePanes();
}

// The paths travel to the dialog and back as one array, filled by position here and read by the
// kFile indices below. Both must follow the same order, or a path the user never touched would
// come back in another one's setting.
void CMainFrame::OnFileSettings() {
  vw::FileSettings paths{m_settings.supportFolder,  m_settings.defaultFile,    m_settings.dxfHeaderFile,
                         m_settings.dxfTableFile,   m_settings.dxfBlockFile,   m_settings.vectorIndexFile,
                         m_settings.vectorDataFile, m_settings.systemSettingFile, m_settings.quickViewFile};
  CDlgOptFiles dialog(this, paths);
  if (dialog.ShowModal() != wxID_OK) return;
  const vw::FileSettings& p = dialog.GetPaths();
  m_settings.supportFolder = p[vw::kFileSupportFolder];
  m_settings.defaultFile = p[vw::kFileDefault];
  m_settings.dxfHeaderFile = p[vw::kFileDxfHeader];
  m_settings.dxfTableFile = p[vw::kFileDxfTable];
  m_settings.dxfBlockFile = p[vw::kFileDxfBlock];
  m_settings.vectorIndexFile = p[vw::kFileVectorIndex];
  m_settings.vectorDataFile = p[vw::kFileVectorData];
  m_settings.systemSettingFile = p[vw::kFileSystemSettings];
  m_settings.quickViewFile = p[vw::kFileQuickView];
  // The context holds its own copies of these five paths, and later work on the document reads
  // them there. The default file and the three DXF files are kept in the settings alone. Pages
  // already shown are not rebuilt here.
  m_context.supportFolder = m_settings.supportFolder;
  m_context.vectorIndexFile = m_settings.vectorIndexFile;
  m_context.vectorDataFile = m_settings.vectorDataFile;
  m_context.systemSettingFile = m_settings.systemSettingFile;
  m_context.quickViewFile = m_settings.quickViewFile;
}

void CMainFrame::OnBackColour() {
  wxColourData data;
  const uint32_t c = m_settings.backColour;
  // The colour is packed with red in the lowest byte, then green, then blue: 0x00FF8000 is red 0,
  // green 128, blue 255.
  data.SetColour(wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxColour chosen = dialog.GetColourData().GetColour();
  // The inverse of the unpacking above; the top byte is left 0.
  m_settings.backColour = static_cast<uint32_t>(chosen.Red()) | (static_cast<uint32_t>(chosen.Green()) << 8) |
                          (static_cast<uint32_t>(chosen.Blue()) << 16);
  m_view->SetBackColour(m_settings.backColour);
}

// True means the caller may go on and discard the document's state. An unmodified document, or
// quick-check mode, passes without a question.
bool CMainFrame::SaveModified() {
  if (!m_doc->IsModified() || m_context.quickCheck) return true;
  const dw::MsgResult answer = dw::GetUserInterface().MessageBox(
      vw::FormatRavidString(vw::IDS_SAVE_CHANGES, m_doc->GetPathName()), vw::LoadRavidString(vw::IDS_APP_TITLE),
      dw::MsgButtons::YesNoCancel, dw::MsgIcon::Question, dw::MsgResult::Cancel);
  if (answer == dw::MsgResult::Cancel) return false;
  // No goes on without saving. Yes goes on only if the save succeeded, so a failed save stops the
  // closing, opening or refreshing and the changes stay in memory.
  return answer != dw::MsgResult::Yes || m_doc->OnSaveDocument(m_doc->GetPathName());
}

// The question is asked only when the close can be refused; a forced close goes straight on to
// storing the placement.
void CMainFrame::OnClose(wxCloseEvent& event) {
  if (event.CanVeto() && !SaveModified()) {
    event.Veto();
    return;
  }
  m_settings.showState = IsMaximized() ? vw::kShowMaximized : vw::kShowNormal;
  // A maximised or minimised window does not have its normal rectangle, so the one stored earlier
  // is kept for the next start.
  if (!IsMaximized() && !IsIconized()) {
    const wxRect r = GetRect();
    // Stored as edges: x 100 with width 800 gives a right edge of 900, which the constructor turns
    // back into 800.
    m_settings.windowRect = {r.x, r.y, r.x + r.width, r.y + r.height};
  }
  // Passes the event to the toolkit's own handler, which destroys the frame; without this the
  // window would stay open.
  event.Skip();
}
