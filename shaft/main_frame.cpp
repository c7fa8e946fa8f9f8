// The manhole editor's frame: menu, toolbar, status bar and the manhole grid.
#include "shaft/main_frame.h"

#include <algorithm>
#include <filesystem>

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "conduit/gridbase/qc_grid.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "shaft/model/mh_cug.h"
#include "shaft/model/shaft_startup.h"
#include "shaft/model/shaft_strings.h"
#include "shaft/pane_calc_dlg.h"
#include "widgets/app/catalogue_file_settings.h"
#include "widgets/app/save_path_prompt.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

namespace sh = dw::shaft;
namespace qg = dw::qcgrid;

namespace {

wxString ShaftText(uint32_t id) { return dw::ToWx(sh::LoadShaftString(id)); }

// The menu texts carry their keys after a tab; the grid handles its own keys, so the keys of
// the grid's commands show as text only (an accelerator would take them from the cell editor).
wxString ShaftMenuText(uint32_t id) {
  // A tab in a menu text makes wxWidgets register an accelerator for the item, so the tab is
  // replaced by four spaces. A text of "Cut", a tab and "Ctrl+X" shows as "Cut    Ctrl+X", and a
  // text without a tab is returned unchanged.
  const wxString text = ShaftText(id);
  return text.Contains('\t') ? text.BeforeFirst('\t') + "    " + text.AfterFirst('\t') : text;
}

// This program's command numbers of the grid's commands and the grid base's own.
int ShaftGridCommand(int command) {
  // Numbers without a case pass through unchanged, so a command whose number the grid base shares
  // needs no entry here. OnCommand and OnUpdate both translate through this switch, which keeps
  // running a command and enabling it in step.
  switch (command) {
    case sh::IDS_MENU_SELECT_ROW: return qg::kQcCmdSelectRow;
    case sh::IDS_MENU_FIND_COLUMN: return qg::kQcCmdFindColumn;
    case sh::IDS_MENU_LOCK: return qg::kQcCmdLockPanes;
    case sh::IDS_MENU_INSERT_ROW_POPUP:
    case sh::IDS_MENU_INSERT_ROW: return qg::kQcCmdInsertRow;
    case sh::IDS_MENU_DELETE_ROW: return qg::kQcCmdDelete;
    default: return command;
  }
}

// BuildMenus and BuildToolBar both walk this list to set prompts, and both skip a number that has
// no item or tool there. A new command gets its prompt only once its number stands here.
constexpr int32_t kShaftPromptedCommands[] = {32771, 32772, 32774, 32775, 32776, 32779, 32794, 32825};

void ShaftBox(const std::wstring& text, dw::MsgIcon icon) {
  dw::GetUserInterface().MessageBox(text, L"dwshaft", dw::MsgButtons::Ok, icon, dw::MsgResult::Ok);
}

}  // namespace

// The document, the start-up settings and the recent list are held by reference and must outlive
// the frame. No grid exists yet: m_grid stays null until NewDocument or OpenDocumentFile calls
// RebuildGrid, which is why other methods test it. A stored rectangle from 100 to 300 across would
// give a width of 200, so the minimum of 400 is used instead.
CMainFrame::CMainFrame(sh::CDwshaftDoc& doc, dw::CCatalogueStartup& startup, std::vector<std::wstring>& recent)
    : wxFrame(nullptr, wxID_ANY, "dwshaft", wxPoint(startup.windowRect.left, startup.windowRect.top),
              wxSize(std::max(startup.windowRect.right - startup.windowRect.left, 400),
                     std::max(startup.windowRect.bottom - startup.windowRect.top, 300))),
      m_doc(doc),
      m_startup(startup),
      m_recent(recent) {
  BuildMenus();
  BuildToolBar();
  CreateStatusBar(1);
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'N', ID_NEW},
      {wxACCEL_CTRL, 'O', ID_OPEN},
      {wxACCEL_CTRL, 'S', ID_SAVE},
      {wxACCEL_NORMAL, WXK_F1, ID_HELP},
  };
  // The count must match the number of entries in keys.
  SetAcceleratorTable(wxAcceleratorTable(4, keys));
  // Shift+Delete, Ctrl+Insert and Shift+Insert cut, copy and paste as Ctrl+X, Ctrl+C and Ctrl+V
  // do: they are taken before the grid sees them, whose own Delete clears the cell and whose own
  // Insert inserts a row.
  Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
  // The sizer starts empty; RebuildGrid puts the grid window into it.
  SetSizer(new wxBoxSizer(wxVERTICAL));
  // Bound without an id, so the handler receives the commands of menus and toolbar alike and sorts
  // them itself.
  Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdate, this);
  // The grid and the commands change the catalogue; the title follows once they are done.
  Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
    // Skipping lets the other idle handling of wxWidgets go on. The comparison with the mark last
    // shown keeps SetTitle from running at every idle moment.
    event.Skip();
    if (m_doc.IsModified() != m_titleModified) UpdateTitle();
  });
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

// Members are released after this body but before the wxFrame base deletes its children. A grid
// window left to the base would therefore outlast the grid in m_grid.
CMainFrame::~CMainFrame() {
  // The window goes before the grid it shows.
  if (m_gridWindow) m_gridWindow->Destroy();
  m_gridWindow = nullptr;
}

void CMainFrame::BuildMenus() {
  auto* bar = new wxMenuBar;
  m_fileMenu = new wxMenu;
  m_fileMenu->Append(ID_NEW, ShaftText(sh::IDS_MENU_NEW));
  m_fileMenu->Append(ID_OPEN, ShaftText(sh::IDS_MENU_OPEN));
  m_fileMenu->Append(ID_SAVE, ShaftText(sh::IDS_MENU_SAVE));
  m_fileMenu->Append(ID_SAVE_AS, ShaftText(sh::IDS_MENU_SAVE_AS));
  // These two separators stand together on purpose: the recent files are inserted between them.
  // The first has position 4 and the second position 5, the place RefreshRecentMenu inserts at, so
  // an item added above them must move that number too.
  m_fileMenu->AppendSeparator();
  m_fileMenu->AppendSeparator();
  m_fileMenu->Append(ID_IMPORT, ShaftText(sh::IDS_MENU_IMPORT));
  m_fileMenu->AppendSeparator();
  m_fileMenu->Append(ID_EXIT, ShaftText(sh::IDS_MENU_EXIT));
  bar->Append(m_fileMenu, ShaftText(sh::IDS_MENU_FILE));

  auto* edit = new wxMenu;
  // These ids are made from the command numbers, so OnCommand has no case for them:
  // CommandOfToolkitId turns them back into numbers and the grid runs them.
  edit->Append(ToolkitCommandId(sh::IDS_MENU_CUT), ShaftMenuText(sh::IDS_MENU_CUT));
  edit->Append(ToolkitCommandId(sh::IDS_MENU_COPY), ShaftMenuText(sh::IDS_MENU_COPY));
  edit->Append(ToolkitCommandId(sh::IDS_MENU_PASTE), ShaftMenuText(sh::IDS_MENU_PASTE));
  edit->AppendSeparator();
  edit->Append(ID_INSERT_ROW, ShaftMenuText(sh::IDS_MENU_INSERT_ROW));
  edit->Append(ID_DELETE_ROW, ShaftMenuText(sh::IDS_MENU_DELETE_ROW));
  bar->Append(edit, ShaftText(sh::IDS_MENU_EDIT));

  auto* view = new wxMenu;
  // The check marks of this menu are set by OnUpdate from the real state of the bars, not kept
  // here.
  view->AppendCheckItem(ID_VIEW_TOOLBAR, ShaftText(sh::IDS_MENU_TOOLBAR));
  view->AppendCheckItem(ID_VIEW_STATUS_BAR, ShaftText(sh::IDS_MENU_STATUS_BAR));
  bar->Append(view, ShaftText(sh::IDS_MENU_VIEW));

  auto* tools = new wxMenu;
  tools->Append(ID_DUPLICATE_CHECK, ShaftText(sh::IDS_MENU_DUPLICATE_CHECK));
  tools->Append(ID_INFILTRATION, ShaftText(sh::IDS_MENU_INFILTRATION));
  bar->Append(tools, ShaftText(sh::IDS_MENU_TOOLS));

  auto* option = new wxMenu;
  auto* move = new wxMenu;
  // These are two independent check items to wxWidgets; OnUpdate makes them act as a pair by
  // checking exactly one of them from m_cursorMove.
  move->AppendCheckItem(ID_MOVE_RIGHT, ShaftText(sh::IDS_MENU_MOVE_RIGHT));
  move->AppendCheckItem(ID_MOVE_DOWN, ShaftText(sh::IDS_MENU_MOVE_DOWN));
  option->AppendSubMenu(move, ShaftText(sh::IDS_MENU_MOVE_CELL));
  option->Append(ID_FILE_SETTINGS, ShaftText(sh::IDS_MENU_FILE_SETTINGS));
  bar->Append(option, ShaftText(sh::IDS_MENU_OPTION));

  auto* help = new wxMenu;
  help->Append(ID_HELP, ShaftText(sh::IDS_MENU_HELP));
  help->Append(ID_ABOUT, ShaftText(sh::IDS_MENU_ABOUT));
  bar->Append(help, ShaftText(sh::IDS_MENU_HELP_TOP));
  SetMenuBar(bar);
  // The status prompts of the program's own commands.
  for (int32_t command : kShaftPromptedCommands)
    if (wxMenuItem* item = bar->FindItem(ToolkitCommandId(command)))
      item->SetHelp(dw::ToWx(sh::ShaftCommandPrompt(command, false)));
  // This comes last because it needs the File menu with both separators already in place.
  RefreshRecentMenu();
}

// The tools use the same ids as the menu items, so one command handler and one update handler
// serve both.
void CMainFrame::BuildToolBar() {
  wxToolBar* tools = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
  tools->SetName(ShaftText(sh::IDS_TOOLBAR_NORMAL));
  const auto add = [&](int id, uint32_t text, const wxArtID& art) {
    // The label ends at the tab, which drops the key text; a text without a tab is used whole.
    tools->AddTool(id, ShaftText(text).BeforeFirst('\t'), wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(16, 16)));
  };
  add(ID_NEW, sh::IDS_MENU_NEW, wxART_NEW);
  add(ID_OPEN, sh::IDS_MENU_OPEN, wxART_FILE_OPEN);
  add(ID_SAVE, sh::IDS_MENU_SAVE, wxART_FILE_SAVE);
  add(ID_IMPORT, sh::IDS_MENU_IMPORT, wxART_FILE_OPEN);
  tools->AddSeparator();
  add(ToolkitCommandId(sh::IDS_MENU_CUT), sh::IDS_MENU_CUT, wxART_CUT);
  add(ToolkitCommandId(sh::IDS_MENU_COPY), sh::IDS_MENU_COPY, wxART_COPY);
  add(ToolkitCommandId(sh::IDS_MENU_PASTE), sh::IDS_MENU_PASTE, wxART_PASTE);
  add(ID_INSERT_ROW, sh::IDS_MENU_INSERT_ROW, wxART_PLUS);
  add(ID_DELETE_ROW, sh::IDS_MENU_DELETE_ROW, wxART_MINUS);
  tools->AddSeparator();
  add(ID_DUPLICATE_CHECK, sh::IDS_MENU_DUPLICATE_CHECK, wxART_FIND);
  tools->AddSeparator();
  add(ID_MOVE_RIGHT, sh::IDS_MENU_MOVE_RIGHT, wxART_GO_FORWARD);
  add(ID_MOVE_DOWN, sh::IDS_MENU_MOVE_DOWN, wxART_GO_DOWN);
  tools->AddSeparator();
  add(ID_ABOUT, sh::IDS_MENU_ABOUT, wxART_INFORMATION);
  for (int32_t command : kShaftPromptedCommands) {
    // Some prompted commands, such as the infiltration calculator and File Settings, have no tool.
    if (!tools->FindById(ToolkitCommandId(command))) continue;
    // Trim(false) removes blanks at the left end only.
    tools->SetToolShortHelp(ToolkitCommandId(command), dw::ToWx(sh::ShaftCommandPrompt(command, true)).Trim(false));
    tools->SetToolLongHelp(ToolkitCommandId(command), dw::ToWx(sh::ShaftCommandPrompt(command, false)));
  }
  // Realize lays out the tools added so far, so it has to follow the last of them.
  tools->Realize();
}

// The old entries are all removed by id before any new one goes in, so the menu also comes out
// right when the list has become shorter or changed its order.
void CMainFrame::RefreshRecentMenu() {
  for (int i = 0; i < sh::kShaftRecentFiles; ++i)
    if (m_fileMenu->FindItem(ID_MRU_FIRST + i)) m_fileMenu->Destroy(ID_MRU_FIRST + i);
  // The recent files stand between the two separators after Save As.
  const size_t at = 5;
  // The limit holds even if the list itself is longer, and it keeps the ids inside the range that
  // OnCommand takes for recent files. The entry at index 0 gets a text beginning "&1", whose digit
  // is its menu key.
  for (size_t i = 0; i < m_recent.size() && i < static_cast<size_t>(sh::kShaftRecentFiles); ++i)
    m_fileMenu->Insert(at + i, ID_MRU_FIRST + static_cast<int>(i),
                       wxString::Format("&%zu %s", i + 1, dw::ToWx(m_recent[i])));
}

// Runs after every new or opened catalogue. The order matters: the old window must be gone before
// m_grid is replaced, because the assignment deletes the grid that window shows.
void CMainFrame::RebuildGrid() {
  if (m_gridWindow) {
    GetSizer()->Detach(m_gridWindow);
    m_gridWindow->Destroy();
    m_gridWindow = nullptr;
  }
  m_grid = std::make_unique<sh::MyCug>(&m_doc);
  // The clipboard and the cursor direction belong to the frame, so they carry over from one grid
  // to the next.
  m_grid->SetClipboard(&m_clipboard);
  m_grid->SetEnterDirection(m_cursorMove);
  // The base takes 40 off a heading's extent (width mode 1, the allowance of the control it
  // was made for); here the headings are drawn bold with a margin each side, which the measure
  // adds back, so no heading is cut.
  m_grid->SetTextMeasure([this](const std::wstring& text) {
    // A heading measuring 80 pixels in bold is reported as 130; the base takes off 40, which
    // leaves 90, the text and 10 pixels for its margins.
    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    return dc.GetTextExtent(wxString(text)).x + 40 + 10;
  });
  m_gridWindow = new dw::CUGWindow(this, 1234, *m_grid);
  // The grid window gets the same ids as the menus, so OnCommand and OnUpdate can turn them back
  // into command numbers.
  m_gridWindow->SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  GetSizer()->Add(m_gridWindow, 1, wxEXPAND);
  // Adding a window to a sizer does not place it, so the layout is run explicitly.
  Layout();
  UpdateTitle();
}

void CMainFrame::UpdateTitle() {
  // A catalogue with changes not yet saved is marked in the title, as the format editor marks it.
  m_titleModified = m_doc.IsModified();
  SetTitle(dw::ToWx(m_doc.GetTitle() + (m_titleModified ? L"*" : L"") + L" - dwshaft"));
}

void CMainFrame::SetCursorMove(int move) {
  // Any value other than 1 becomes 3, so the member only ever holds the two directions the menu
  // offers. It is stored even without a grid, and RebuildGrid passes it on later.
  m_cursorMove = move == 1 ? 1 : 3;
  if (m_grid) m_grid->SetEnterDirection(m_cursorMove);
}

// This asks about unsaved changes itself, unlike OpenDocumentFile. False means either that the
// question stopped it or that the document could not be made new; in the second case the grid is
// still rebuilt.
bool CMainFrame::NewDocument() {
  if (!SaveModified()) return false;
  const bool ok = m_doc.OnNewDocument();
  RebuildGrid();
  return ok;
}

// This does not ask about unsaved changes: a caller has to run SaveModified first, as OnCommand
// does.
bool CMainFrame::OpenDocumentFile(const std::wstring& path) {
  // A failed open leaves a new catalogue in the document: the grid shows that one too.
  const bool ok = m_doc.OnOpenDocument(path);
  RebuildGrid();
  if (ok) {
    // Erasing first moves a path already listed to the front instead of listing it twice: opening
    // C with A, B, C in the list gives C, A, B. The match is by exact text. The path must not
    // refer to an element of m_recent, since the erase would change it before the insert.
    std::erase(m_recent, path);
    m_recent.insert(m_recent.begin(), path);
    if (m_recent.size() > static_cast<size_t>(sh::kShaftRecentFiles)) m_recent.resize(sh::kShaftRecentFiles);
    RefreshRecentMenu();
  }
  return ok;
}

bool CMainFrame::SaveDocument(bool askName) {
  // Text still in the cell editor is handed to the grid first, so that it is not left out of the
  // saved file.
  if (m_grid && m_grid->IsEditing()) m_grid->FinishEdit(m_grid->GetEditText(), false);
  std::wstring path = m_doc.GetPathName();
  // An empty path means the catalogue has no file yet, so a plain Save asks for a name just as
  // Save As does.
  if (askName || path.empty()) {
    // The folder and name of the open file, or the title of a new one.
    dw::SavePathRequest request;
    if (!path.empty()) request.folder = dw::TextFromPath(dw::PathFromText(path).parent_path());
    request.name = path.empty() ? m_doc.GetTitle() : dw::TextFromPath(dw::PathFromText(path).filename());
    request.wildcard = dw::FromWx(ShaftText(sh::IDS_OPEN_FILTER));
    request.extension = L".hxm";
    request.caption = L"dwshaft";
    request.title = dw::LoadWidgetsString(dw::widgets::IDS_FILE_SAVE_TITLE);
    // A cancelled prompt returns before the document is touched; SaveModified passes that false
    // on, which stops the close or open that asked.
    if (!dw::PromptSavePath(this, request, path)) return false;
  }
  const bool ok = m_doc.OnSaveDocument(path);
  UpdateTitle();
  return ok;
}

// True means the caller may go on and replace or close the catalogue. Answering No also gives
// true, and the changes are then dropped. Answering Yes gives the result of the save, so a failed
// or cancelled save holds the caller back as Cancel does.
bool CMainFrame::SaveModified() {
  if (!m_doc.IsModified()) return true;
  const dw::MsgResult answer = dw::GetUserInterface().MessageBox(
      sh::FormatShaftString(sh::IDS_SAVE_CHANGES, m_doc.GetTitle()), L"dwshaft", dw::MsgButtons::YesNoCancel,
      dw::MsgIcon::Question, dw::MsgResult::Cancel);
  if (answer == dw::MsgResult::Cancel) return false;
  if (answer == dw::MsgResult::Yes) return SaveDocument(false);
  return true;
}

// The file is read into a temporary object manager, the document takes its manholes over and lists
// the new ids in created, and the grid then appends rows for just those ids. A step that fails
// shows a message and ends the import.
bool CMainFrame::ImportFile(const std::wstring& path) {
  if (!m_grid) return false;
  CObjectManager source;
  std::wstring message;
  if (!dw::CreatePipeObjectFromFile(source, path, message, false)) {
    ShaftBox(message, dw::MsgIcon::Error);
    return false;
  }
  dw::IdList created;
  if (!m_doc.ImportManholes(source, static_cast<int32_t>(m_grid->GetNumberRows()), created, message)) {
    ShaftBox(message, dw::MsgIcon::Error);
    return false;
  }
  wxBusyCursor wait;
  if (!m_grid->AppendRecordRows(created)) {
    ShaftBox(sh::LoadShaftString(sh::IDS_IMPORT_FAILED), dw::MsgIcon::Error);
    return false;
  }
  if (m_gridWindow) m_gridWindow->Refresh();
  return true;
}

void CMainFrame::RunDuplicateCheck() {
  std::wstring message;
  // The document writes the message; when it returns false no box appears.
  if (m_doc.CheckDuplicateCode(message)) ShaftBox(message, dw::MsgIcon::Information);
}

void CMainFrame::RunInfiltration() {
  if (!m_grid) return;
  CPaneCalcDlg dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  // K is applied to the grid's selection, and only after the dialog was closed with OK.
  m_grid->SetInfiltrationOfSelection(dialog.GetK());
  if (m_gridWindow) m_gridWindow->Refresh();
}

dw::CatalogueFileSettingsTexts ShaftFileSettingsTexts() {
  dw::CatalogueFileSettingsTexts t;
  t.title = sh::LoadShaftString(sh::IDS_OPT_TITLE);
  t.supportLabel = sh::LoadShaftString(sh::IDS_OPT_SUPPORT_FOLDER);
  t.browseSupport = sh::LoadShaftString(sh::IDS_OPT_BROWSE1);
  t.defaultLabel = sh::LoadShaftString(sh::IDS_OPT_DEFAULT_FILE);
  t.browseDefault = sh::LoadShaftString(sh::IDS_OPT_BROWSE2);
  t.selectSupportFolder = sh::LoadShaftString(sh::IDS_SELECT_SUPPORT_FOLDER);
  t.updateQuestion = sh::LoadShaftString(sh::IDS_UPDATE_SUPPORT_FILES);
  t.updateCaption = sh::LoadShaftString(sh::IDS_CHECK_FILE_UPDATE);
  t.defaultFilter = sh::LoadShaftString(sh::IDS_DEFAULT_FILE_FILTER_OPT);
  return t;
}

void CMainFrame::RunFileSettings() {
  dw::CCatalogueFileSettings dialog(this, ShaftFileSettingsTexts(), kShaftDefaultFileEdit, m_startup.supportFolder,
                                    m_startup.defaultFile);
  if (dialog.ShowModal() != wxID_OK) return;
  // Nothing is read now: the settings are written at exit and the defaults file is read at the
  // next start.
  m_startup.supportFolder = dialog.GetSupportFolder();
  m_startup.defaultFile = dialog.GetDefaultFile();
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id >= ID_MRU_FIRST && id < ID_MRU_FIRST + sh::kShaftRecentFiles) {
    const size_t index = static_cast<size_t>(id - ID_MRU_FIRST);
    // The index is tested because the list may hold fewer paths than there are ids. The path is
    // passed as a copy, since OpenDocumentFile erases and inserts in the very list it comes from.
    if (index < m_recent.size() && SaveModified()) OpenDocumentFile(std::wstring(m_recent[index]));
    return;
  }
  switch (id) {
    case ID_NEW: NewDocument(); return;
    case ID_OPEN: {
      // The question comes before the file dialog, so cancelling either one leaves the catalogue
      // open.
      if (!SaveModified()) return;
      wxFileDialog dialog(this, wxString(), dw::ToWx(m_startup.userFolder), wxString(), ShaftText(sh::IDS_OPEN_FILTER),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() == wxID_OK) OpenDocumentFile(dw::FromWx(dialog.GetPath()));
      return;
    }
    case ID_SAVE: SaveDocument(false); return;
    case ID_SAVE_AS: SaveDocument(true); return;
    // Close sends the close event, so leaving by the menu also passes through OnClose with its
    // question and the recording of the placement.
    case ID_EXIT: Close(); return;
    case ID_HELP:
      // Calling an empty std::function throws, so an unset handler is passed over.
      if (onHelp) onHelp();
      return;
    case ID_ABOUT:
      if (onAbout) onAbout();
      return;
    case ID_IMPORT: {
      std::wstring filter = sh::LoadShaftString(sh::IDS_IMPORT_FILTER);
      while (!filter.empty() && filter.back() == L'|') filter.pop_back();
      wxFileDialog dialog(this, ShaftText(sh::IDS_IMPORT_TITLE), wxString(), wxString(), dw::ToWx(filter),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() == wxID_OK) ImportFile(dw::FromWx(dialog.GetPath()));
      return;
    }
    case ID_DUPLICATE_CHECK: RunDuplicateCheck(); return;
    case ID_INFILTRATION: RunInfiltration(); return;
    case ID_FILE_SETTINGS: RunFileSettings(); return;
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR: {
      wxWindow* bar = id == ID_VIEW_TOOLBAR ? static_cast<wxWindow*>(GetToolBar()) : GetStatusBar();
      if (bar) bar->Show(!bar->IsShown());
      // Showing or hiding a bar does not resize the frame, so a size event is sent to make the
      // grid take up or give back the space.
      SendSizeEvent();
      return;
    }
    case ID_MOVE_RIGHT: SetCursorMove(1); return;
    case ID_MOVE_DOWN: SetCursorMove(3); return;
    default: break;
  }
  // What no case handled goes to the grid, from toolkit id to command number to the grid's own
  // number. RebuildGrid sets grid and window together, so the window needs no test here. A command
  // the grid does not run is skipped on to other handlers.
  if (m_grid && m_grid->RunCommand(ShaftGridCommand(CommandOfToolkitId(id)))) {
    m_gridWindow->Refresh();
    return;
  }
  event.Skip();
}

void CMainFrame::OnUpdate(wxUpdateUIEvent& event) {
  const int id = event.GetId();
  // The check marks depend on the frame alone, so they are answered before the test for a grid.
  if (id == ID_MOVE_RIGHT) return event.Check(m_cursorMove == 1);
  if (id == ID_MOVE_DOWN) return event.Check(m_cursorMove != 1);
  if (id == ID_VIEW_TOOLBAR) return event.Check(GetToolBar() && GetToolBar()->IsShown());
  if (id == ID_VIEW_STATUS_BAR) return event.Check(GetStatusBar() && GetStatusBar()->IsShown());
  if (!m_grid) return;
  qg::CQcCmdUI ui;
  if (id == ID_INFILTRATION) {
    m_grid->OnUpdatePercolationRatio(ui);
    return event.Enable(ui.enabled);
  }
  // Delete Row must be answered before the switch: ShaftGridCommand turns it into kQcCmdDelete,
  // whose case there asks the rule for Delete instead of the one for deleting rows.
  if (id == ID_DELETE_ROW) {
    m_grid->OnUpdateDeleteRows(ui);
    return event.Enable(ui.enabled);
  }
  switch (ShaftGridCommand(CommandOfToolkitId(id))) {
    case qg::kQcCmdCut: m_grid->OnUpdateEditCut(ui); break;
    case qg::kQcCmdCopy: m_grid->OnUpdateEditCopy(ui); break;
    case qg::kQcCmdPaste: m_grid->OnUpdateEditPaste(ui); break;
    case qg::kQcCmdDelete: m_grid->OnUpdateEditDelete(ui); break;
    case qg::kQcCmdSelectAll: m_grid->OnUpdateSelectAll(ui); break;
    case qg::kQcCmdSelectRow: m_grid->OnUpdateSelectRow(ui); break;
    case qg::kQcCmdFindAll: m_grid->OnUpdateEditFind(ui); break;
    case qg::kQcCmdFindColumn: m_grid->OnUpdateFindInColumn(ui); break;
    case qg::kQcCmdLockPanes: m_grid->OnUpdateToggleLock(ui); break;
    case qg::kQcCmdInsertRow: m_grid->OnUpdateInsertRow(ui); break;
    // Other ids leave the event unanswered, so their items keep the state they have.
    default: return;
  }
  event.Enable(ui.enabled);
  // The Edit menu keeps its own texts; the context menu's items take the grid's.
  if (!ui.text.empty() && id != ID_INSERT_ROW && id != ToolkitCommandId(sh::IDS_MENU_CUT))
    event.SetText(dw::ToWx(ui.text));
}

void CMainFrame::OnCharHook(wxKeyEvent& event) {
  // The key is passed on by default, so every early return below leaves it to the window with the
  // focus.
  event.Skip();
  if (event.AltDown() || event.MetaDown()) return;
  const int key = event.GetKeyCode();
  const bool ctrl = event.ControlDown(), shift = event.ShiftDown();
  int command = 0;
  // The modifiers are matched exactly: Ctrl+Shift+Insert fits none of the three and goes on as an
  // ordinary key.
  if (key == WXK_DELETE && shift && !ctrl) command = sh::IDS_MENU_CUT;
  else if (key == WXK_INSERT && ctrl && !shift) command = sh::IDS_MENU_COPY;
  else if (key == WXK_INSERT && shift && !ctrl) command = sh::IDS_MENU_PASTE;
  if (command == 0 || !m_grid || !m_gridWindow || m_grid->IsEditing()) return;
  // Only on the grid itself: a box of a dialog or the cell's editor keeps its own keys.
  wxWindow* focus = wxWindow::FindFocus();
  if (focus == nullptr || (focus != m_gridWindow && !m_gridWindow->IsDescendant(focus))) return;
  // From here the key is used up even if the command turns out disabled; otherwise Shift+Delete
  // would reach the grid and clear the cell.
  event.Skip(false);
  // A command its menu item shows disabled does nothing, as from the menu.
  wxUpdateUIEvent state(ToolkitCommandId(command));
  OnUpdate(state);
  // GetEnabled means something only when OnUpdate has called Enable, which GetSetEnabled tells;
  // with no answer the command runs.
  if (state.GetSetEnabled() && !state.GetEnabled()) return;
  wxCommandEvent run(wxEVT_MENU, ToolkitCommandId(command));
  OnCommand(run);
}

void CMainFrame::RecordPlacement() {
  const wxRect r = GetRect();
  // GetRight and GetBottom of a wxRect name the last pixel inside, while the stored rectangle ends
  // one past it. A frame at 100 with a width of 800 has a right of 899 and is stored as 900, and
  // the constructor's subtraction gives 800 again.
  m_startup.RecordPlacement(IsIconized(), IsMaximized(), {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1});
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed goes through without the question, since a Cancel could not be
  // honoured.
  if (event.CanVeto() && !SaveModified()) {
    event.Veto();
    return;
  }
  // The placement is read while the window still exists, before Destroy.
  RecordPlacement();
  Destroy();
}
