// The pipe-section editor's frame: menu, toolbar, status bar and the catalogue grid.
#include "conduit/main_frame.h"

#include <filesystem>
#include <iterator>

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/utils.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "conduit/group_dialog.h"
#include "conduit/pane_calc_dialog.h"
#include "conduit/sect_dialog.h"
#include "conduit/gridbase/qc_grid.h"
#include "conduit/model/conduit_startup.h"
#include "conduit/model/conduit_strings.h"
#include "conduit/model/my_cug.h"
#include "grid/ug_window.h"
#include "widgets/app/catalogue_file_settings.h"
#include "widgets/app/save_path_prompt.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

namespace cd = dw::conduit;
namespace qg = dw::qcgrid;

namespace {

// Callers cut the text themselves: in a menu label a tab comes before the key names, and in a
// command text a newline parts the status-bar line from the tool's tip.
wxString FrameText(uint32_t id) { return dw::ToWx(cd::LoadConduitString(id)); }

// The clipboard commands of the Edit menu; the grid's own menu holds the others.
constexpr int kFrameEditCommands[] = {qg::kQcCmdCut, qg::kQcCmdCopy, qg::kQcCmdPaste};

}  // namespace

// The document, the start-up settings and the recent list are held by reference, so they must
// outlive the frame. The saved rectangle is widened to at least 400 by 300: left 100 and right 350
// would give 250, and the frame opens 400 wide. No grid is made here; m_grid and m_gridWindow stay
// null until RebuildGrid runs, which is why the handlers below test them.
CMainFrame::CMainFrame(cd::CDwconduitDoc& doc, dw::CCatalogueStartup& startup, std::vector<std::wstring>& recent)
    : wxFrame(nullptr, wxID_ANY, "dwconduit",
              wxPoint(startup.windowRect.left, startup.windowRect.top),
              wxSize(std::max(startup.windowRect.right - startup.windowRect.left, 400),
                     std::max(startup.windowRect.bottom - startup.windowRect.top, 300))),
      m_doc(doc),
      m_startup(startup),
      m_recent(recent),
      m_view(&doc) {
  BuildMenus();
  m_view.SetFocusGrid([this] { FocusGrid(); });
  m_view.SetBusyHook([](bool on) { on ? wxBeginBusyCursor() : wxEndBusyCursor(); });
  m_view.SetRebuildGrid([this] { RebuildGrid(); });
  // The edited values are copied back for OK and for the calculation button; after another ending
  // GetSection is not called. The dialog's second argument is 0 for a new class and 1 for an
  // existing one.
  m_view.SetSectDialog([this](CQcSection& section, bool newClass) {
    CSectDialog dialog(this, newClass ? 0 : 1, section);
    dialog.SetDocument(&m_doc);
    const int result = dialog.ShowModal();
    if (result == wxID_OK || result == CSectDialog::IDC_CALCULATION) dialog.GetSection(section);
    // The view gets 1 for OK, its own code for the calculation button and 2 for every other
    // ending, not the wx ids.
    return result == wxID_OK ? 1 : result == CSectDialog::IDC_CALCULATION ? cd::kSectDialogCalculation : 2;
  });
  m_view.SetGroupDialog([this](cd::CQcGroupList& list, int direction) {
    CGroupDialog dialog(this, list, direction, &m_clipboard);
    return dialog.ShowModal() == wxID_OK;
  });
  m_view.SetInfiltrationDialog([this](cd::InfiltrationValues& values) {
    CPaneCalcDlg dialog(this, values);
    if (dialog.ShowModal() != wxID_OK) return false;
    values = dialog.GetValues();
    return true;
  });
  wxToolBar* tools = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
  tools->SetName(FrameText(cd::IDS_TOOLBAR_NORMAL));
  tools->AddTool(ID_NEW, FrameText(cd::IDS_MENU_NEW), wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR));
  tools->AddTool(ID_OPEN, FrameText(cd::IDS_MENU_OPEN), wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR));
  tools->AddTool(ID_SAVE, FrameText(cd::IDS_MENU_SAVE), wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR));
  tools->AddSeparator();
  // The grid's command numbers become wx ids through ToolkitCommandId, and OnCommand and OnUpdate
  // turn them back with CommandOfToolkitId, so menu, toolbar and handlers have to share this
  // mapping.
  tools->AddTool(ToolkitCommandId(qg::kQcCmdCut), FrameText(cd::IDS_MENU_CUT), wxArtProvider::GetBitmap(wxART_CUT, wxART_TOOLBAR));
  tools->AddTool(ToolkitCommandId(qg::kQcCmdCopy), FrameText(cd::IDS_MENU_COPY), wxArtProvider::GetBitmap(wxART_COPY, wxART_TOOLBAR));
  tools->AddTool(ToolkitCommandId(qg::kQcCmdPaste), FrameText(cd::IDS_MENU_PASTE), wxArtProvider::GetBitmap(wxART_PASTE, wxART_TOOLBAR));
  tools->AddSeparator();
  // The tool and the menu item have separate ids but one setting: OnCommand sends both to
  // ToggleCalcOnInput and OnUpdate ticks both from IsCalcOnInput, so they stay in step.
  tools->AddCheckTool(ID_CALCULATION_TOOL, FrameText(cd::IDS_MENU_CALCULATION),
                      wxArtProvider::GetBitmap(wxART_EXECUTABLE_FILE, wxART_TOOLBAR), wxNullBitmap,
                      FrameText(cd::IDS_CMD_CALCULATION_TOOL).AfterFirst('\n'));
  tools->AddSeparator();
  tools->AddTool(ID_HELP, FrameText(cd::IDS_MENU_HELP), wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR));
  tools->Realize();
  CreateStatusBar(1);
  // The sizer starts empty; RebuildGrid adds the grid's window to it and relies on GetSizer not
  // being null.
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
  // The frame's table takes the place of the menus' shortcuts: the File menu's are given again
  // (the grid keeps its own keys). F1 asks for the help, as the Help menu does.
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'N', ID_NEW},
      {wxACCEL_CTRL, 'O', ID_OPEN},
      {wxACCEL_CTRL, 'S', ID_SAVE},
      {wxACCEL_NORMAL, WXK_F1, ID_HELP},
  };
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdate, this);
  // The grid and the commands change the catalogue; the title follows once they are done.
  Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
    event.Skip();
    if (m_doc.IsModified() != m_titleModified) UpdateTitle();
  });
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

// Left to the wxFrame base, the child window would be destroyed after the members, and so after
// m_grid had been freed.
CMainFrame::~CMainFrame() {
  // The window goes before the grid it shows.
  if (m_gridWindow) m_gridWindow->Destroy();
  m_gridWindow = nullptr;
}

void CMainFrame::BuildMenus() {
  auto* bar = new wxMenuBar;
  m_fileMenu = new wxMenu;
  m_fileMenu->Append(ID_NEW, FrameText(cd::IDS_MENU_NEW));
  m_fileMenu->Append(ID_OPEN, FrameText(cd::IDS_MENU_OPEN));
  m_fileMenu->Append(ID_SAVE, FrameText(cd::IDS_MENU_SAVE));
  m_fileMenu->Append(ID_SAVE_AS, FrameText(cd::IDS_MENU_SAVE_AS));
  m_fileMenu->AppendSeparator();
  m_fileMenu->Append(ID_EXIT, FrameText(cd::IDS_MENU_EXIT));
  bar->Append(m_fileMenu, FrameText(cd::IDS_MENU_FILE));
  auto* edit = new wxMenu;
  for (int command : kFrameEditCommands) {
    // The grid handles its own keys; a menu accelerator would take Ctrl+C away from the cell
    // editor, so the menu shows the keys as text only (written as the other menus write them).
    wxString keys = FrameText(static_cast<uint32_t>(command)).AfterFirst('\t');
    // A text such as Copy, tab, Ctrl + C is shown as Copy, four spaces, Ctrl+C. Given the tab,
    // wxWidgets would read the keys as an accelerator.
    keys.Replace(" + ", "+");
    edit->Append(ToolkitCommandId(command), FrameText(static_cast<uint32_t>(command)).BeforeFirst('\t') + "    " + keys);
  }
  bar->Append(edit, FrameText(cd::IDS_MENU_EDIT));
  edit->AppendSeparator();
  edit->Append(ID_DELETE_ROWS, FrameText(cd::IDS_MENU_DELETE_ROWS), FrameText(cd::IDS_CMD_DELETE_ROWS).BeforeFirst('\n'));
  edit->Append(ID_INSERT_ROWS, FrameText(cd::IDS_MENU_INSERT_ROWS), FrameText(cd::IDS_CMD_INSERT_ROWS).BeforeFirst('\n'));
  const auto item = [](wxMenu* menu, int id, uint32_t label, uint32_t status) {
    menu->Append(id, FrameText(label), FrameText(status).BeforeFirst('\n'));
  };
  item(m_fileMenu, ID_IMPORT, cd::IDS_MENU_IMPORT, cd::IDS_CMD_IMPORT);
  // Import was appended after Exit, at position 6. It moves to 4, just below Save As, and the
  // separator then put in at 4 pushes it to 5. The menu ends as New, Open, Save, Save As,
  // separator, Import, separator, Exit, and RefreshRecentMenu counts on that last separator and
  // Exit.
  m_fileMenu->Insert(4, m_fileMenu->Remove(ID_IMPORT));
  m_fileMenu->InsertSeparator(4);
  auto* classes = new wxMenu;
  item(classes, ID_INSERT_CLASS, cd::IDS_MENU_INSERT_CLASS, cd::IDS_CMD_INSERT_CLASS);
  item(classes, ID_EDIT_CLASS, cd::IDS_MENU_EDIT_CLASS, cd::IDS_CMD_EDIT_CLASS);
  item(classes, ID_REMOVE_CLASS, cd::IDS_MENU_REMOVE_CLASS, cd::IDS_CMD_REMOVE_CLASS);
  bar->Append(classes, FrameText(cd::IDS_MENU_PIPE_CLASS));
  auto* groups = new wxMenu;
  item(groups, ID_EDIT_GROUPS, cd::IDS_MENU_EDIT_GROUPS, cd::IDS_CMD_EDIT_GROUPS);
  bar->Append(groups, FrameText(cd::IDS_MENU_PIPE_GROUP));
  auto* tools = new wxMenu;
  item(tools, ID_DUPLICATE_CHECK, cd::IDS_MENU_DUPLICATE_CHECK, cd::IDS_CMD_DUPLICATE_CHECK);
  item(tools, ID_PERCOLATION, cd::IDS_MENU_PERCOLATION, cd::IDS_CMD_PERCOLATION);
  bar->Append(tools, FrameText(cd::IDS_MENU_TOOLS));
  auto* option = new wxMenu;
  auto* move = new wxMenu;
  move->AppendCheckItem(ID_ENTER_RIGHT, FrameText(cd::IDS_MENU_MOVE_RIGHT), FrameText(cd::IDS_CMD_MOVE_RIGHT).BeforeFirst('\n'));
  move->AppendCheckItem(ID_ENTER_DOWN, FrameText(cd::IDS_MENU_MOVE_DOWN), FrameText(cd::IDS_CMD_MOVE_DOWN).BeforeFirst('\n'));
  option->AppendSubMenu(move, FrameText(cd::IDS_MENU_MOVE_CELL));
  auto* calculate = new wxMenu;
  calculate->AppendCheckItem(ID_CALCULATION, FrameText(cd::IDS_MENU_CALCULATION),
                             FrameText(cd::IDS_CMD_CALCULATION).BeforeFirst('\n'));
  option->AppendSubMenu(calculate, FrameText(cd::IDS_MENU_CALC_SECTION));
  option->AppendSeparator();
  option->Append(ID_FILE_SETTINGS, FrameText(cd::IDS_MENU_FILE_SETTINGS));
  bar->Append(option, FrameText(cd::IDS_MENU_OPTION));
  auto* help = new wxMenu;
  help->Append(ID_HELP, FrameText(cd::IDS_MENU_HELP));
  help->Append(ID_ABOUT, FrameText(cd::IDS_MENU_ABOUT));
  bar->Append(help, FrameText(cd::IDS_MENU_HELP_TOP));
  SetMenuBar(bar);
  // This comes last because the recent files are placed by counting back from Exit, which must
  // already end the menu.
  RefreshRecentMenu();
}

void CMainFrame::RefreshRecentMenu() {
  // Every slot is tried, not just as many as the list now holds, since the list may have been
  // longer when the menu was last filled. FindItem passes over slots without an item.
  for (int i = 0; i < cd::kConduitRecentFiles; ++i)
    if (m_fileMenu->FindItem(ID_MRU_FIRST + i)) m_fileMenu->Destroy(ID_MRU_FIRST + i);
  // With the eight fixed entries Exit is at 7 and the separator above it at 6. File i goes in at 6
  // + i, so the files follow Import in list order and push the separator and Exit down.
  const size_t exitAt = m_fileMenu->GetMenuItemCount() - 1;
  for (size_t i = 0; i < m_recent.size() && i < static_cast<size_t>(cd::kConduitRecentFiles); ++i)
    m_fileMenu->Insert(exitAt - 1 + i, ID_MRU_FIRST + static_cast<int>(i),
                       wxString::Format("&%zu %s", i + 1, dw::ToWx(m_recent[i])));
}

// Runs whenever the document's contents were replaced, since the old grid was made for the old
// records. The window, the view's pointer and the grid are let go in that order; the new grid then
// gets its clipboard, hooks and text measure before its window is made.
void CMainFrame::RebuildGrid() {
  if (m_gridWindow) {
    GetSizer()->Detach(m_gridWindow);
    m_gridWindow->Destroy();
    m_gridWindow = nullptr;
  }
  // Cleared before the assignment below frees the old grid, so the view is not left pointing at a
  // deleted one.
  m_view.SetGrid(nullptr);
  m_grid = std::make_unique<cd::CMyCug>(&m_doc);
  m_grid->SetClipboard(&m_clipboard);
  m_view.SetGrid(m_grid.get());
  m_grid->SetBusyHook([](bool on) { on ? wxBeginBusyCursor() : wxEndBusyCursor(); });
  // The base takes 15 off a heading's extent (the allowance of the control it was made for);
  // here the headings are drawn bold with a margin each side, which the measure adds back. The
  // grid sets itself up while its window is made, so the frame measures.
  m_grid->SetTextMeasure([this](const std::wstring& text) {
    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    // A text 60 pixels wide is reported as 85; once the base has taken off its 15, 70 is left, the
    // text and 10 for the margins.
    return dc.GetTextExtent(wxString(text)).x + 15 + 10;
  });
  m_gridWindow = new dw::CUGWindow(this, wxID_ANY, *m_grid);
  m_gridWindow->SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  GetSizer()->Add(m_gridWindow, 1, wxEXPAND);
  Layout();
  UpdateTitle();
}

void CMainFrame::FocusGrid() {
  if (!m_gridWindow) return;
  wxWindow* cells = m_gridWindow->GetGrid()->GetGridWindow();
  if (wxWindow::FindFocus() != cells) cells->SetFocus();
  else dw::GiveKeyboardBack(this, cells, false);  // the toolkit's note may be all that is left of it
}

void CMainFrame::UpdateTitle() {
  // A catalogue with changes not yet saved is marked in the title, as the format editor marks it.
  m_titleModified = m_doc.IsModified();
  SetTitle(dw::ToWx(m_doc.GetTitle() + (m_titleModified ? L"*" : L"") + L" - dwconduit"));
}

// False means either that the person cancelled, and the open catalogue is kept, or that the new
// one could not be completed. In the second case the grid is still rebuilt, because OnNewDocument
// has already replaced the store.
bool CMainFrame::NewDocument() {
  if (!SaveModified()) return false;
  const bool ok = m_doc.OnNewDocument();
  RebuildGrid();
  return ok;
}

// Does not ask about unsaved changes; OnCommand calls SaveModified before it. The grid is rebuilt
// after a failure as well, since OnOpenDocument then leaves a new catalogue in place of the old
// one.
bool CMainFrame::OpenDocumentFile(const std::wstring& path) {
  const bool ok = m_doc.OnOpenDocument(path);
  RebuildGrid();
  if (ok) {
    // The opened path moves to the front without a duplicate: with a, b, c in the list, opening c
    // gives c, a, b. The match is by exact text, so two spellings of one path make two entries.
    std::erase(m_recent, path);
    m_recent.insert(m_recent.begin(), path);
    if (m_recent.size() > static_cast<size_t>(cd::kConduitRecentFiles)) m_recent.resize(cd::kConduitRecentFiles);
    RefreshRecentMenu();
  }
  return ok;
}

bool CMainFrame::SaveDocument(bool askName) {
  // Text still in the cell editor has not been entered yet; the edit is finished first so that the
  // save can include it.
  if (m_grid && m_grid->IsEditing()) m_grid->FinishEdit(m_grid->GetEditText(), false);
  std::wstring path = m_doc.GetPathName();
  if (askName || path.empty()) {
    // The folder and name of the open file, or the title of a new one.
    dw::SavePathRequest request;
    if (!path.empty()) request.folder = dw::TextFromPath(dw::PathFromText(path).parent_path());
    request.name = path.empty() ? m_doc.GetTitle() : dw::TextFromPath(dw::PathFromText(path).filename());
    request.wildcard = dw::FromWx(FrameText(cd::IDS_OPEN_FILTER));
    request.extension = L".hxs";
    request.caption = L"dwconduit";
    request.title = dw::LoadWidgetsString(dw::widgets::IDS_FILE_SAVE_TITLE);
    if (!dw::PromptSavePath(this, request, path)) return false;
  }
  const bool ok = m_doc.OnSaveDocument(path);
  UpdateTitle();
  return ok;
}

// True means the caller may go on and drop the document: nothing was modified, the answer was No,
// or the save worked. Cancel, a cancelled name prompt and a failed save give false, which stops
// the caller while the changes still exist.
bool CMainFrame::SaveModified() {
  if (!m_doc.IsModified()) return true;
  const dw::MsgResult answer = dw::GetUserInterface().MessageBox(
      cd::FormatConduitString(cd::IDS_SAVE_CHANGES, m_doc.GetTitle()), L"dwconduit", dw::MsgButtons::YesNoCancel,
      dw::MsgIcon::Question, dw::MsgResult::Cancel);
  if (answer == dw::MsgResult::Cancel) return false;
  if (answer == dw::MsgResult::Yes) return SaveDocument(false);
  return true;
}

dw::CatalogueFileSettingsTexts ConduitFileSettingsTexts() {
  dw::CatalogueFileSettingsTexts t;
  t.title = cd::LoadConduitString(cd::IDS_OPT_TITLE);
  t.supportLabel = cd::LoadConduitString(cd::IDS_OPT_SUPPORT_FOLDER);
  t.browseSupport = cd::LoadConduitString(cd::IDS_OPT_BROWSE1);
  t.defaultLabel = cd::LoadConduitString(cd::IDS_OPT_DEFAULT_FILE);
  t.browseDefault = cd::LoadConduitString(cd::IDS_OPT_BROWSE2);
  t.selectSupportFolder = cd::LoadConduitString(cd::IDS_SELECT_SUPPORT_FOLDER);
  t.updateQuestion = cd::LoadConduitString(cd::IDS_UPDATE_SUPPORT_FILES);
  t.updateCaption = cd::LoadConduitString(cd::IDS_CHECK_FILE_UPDATE);
  t.defaultFilter = cd::LoadConduitString(cd::IDS_DEFAULT_FILE_FILTER_OPT);
  return t;
}

// Only OK changes the start-up settings, and the open catalogue is not reloaded with the new
// defaults.
void CMainFrame::RunFileSettings() {
  dw::CCatalogueFileSettings dialog(this, ConduitFileSettingsTexts(), kConduitDefaultFileEdit, m_startup.supportFolder,
                                    m_startup.defaultFile);
  if (dialog.ShowModal() != wxID_OK) return;
  m_startup.supportFolder = dialog.GetSupportFolder();
  m_startup.defaultFile = dialog.GetDefaultFile();
}

// A case that returns is finished. A case that breaks goes on to the common end, which has the
// window take up changed tabs and rows, so a new command that alters classes or rows belongs with
// those that break.
void CMainFrame::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id >= ID_MRU_FIRST && id < ID_MRU_FIRST + cd::kConduitRecentFiles) {
    const size_t index = static_cast<size_t>(id - ID_MRU_FIRST);
    // The path is copied because OpenDocumentFile erases and reinserts entries of m_recent; a
    // reference into the list would change under it.
    if (index < m_recent.size() && SaveModified()) OpenDocumentFile(std::wstring(m_recent[index]));
    return;
  }
  switch (id) {
    case ID_NEW: NewDocument(); return;
    case ID_OPEN: {
      if (!SaveModified()) return;
      wxFileDialog dialog(this, dw::FileChooserTitle(wxString(), wxFD_OPEN), dw::ToWx(m_startup.userFolder), wxString(), FrameText(cd::IDS_OPEN_FILTER),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() == wxID_OK) OpenDocumentFile(dw::FromWx(dialog.GetPath()));
      return;
    }
    case ID_SAVE: SaveDocument(false); return;
    case ID_SAVE_AS: SaveDocument(true); return;
    // Close sends the close event, so leaving by the menu passes through OnClose and its question.
    case ID_EXIT: Close(); return;
    case ID_HELP:
      if (onHelp) onHelp();
      return;
    case ID_ABOUT:
      if (onAbout) onAbout();
      return;
    case ID_FILE_SETTINGS: RunFileSettings(); return;
    case ID_CALCULATION:
    case ID_CALCULATION_TOOL: m_view.ToggleCalcOnInput(); return;
    case ID_ENTER_RIGHT:
    case ID_ENTER_DOWN: m_view.SetMoveDirection(id == ID_ENTER_RIGHT ? 1 : 3); return;
    case ID_INSERT_CLASS: m_view.OnInsertPipeClass(); break;
    case ID_EDIT_CLASS: m_view.OnEditPipeClass(); break;
    case ID_REMOVE_CLASS: m_view.OnRemovePipeClass(); break;
    case ID_EDIT_GROUPS: m_view.OnEditGroups(); break;
    case ID_IMPORT: m_view.OnImport(); break;
    case ID_DUPLICATE_CHECK: m_view.OnDuplicateCheck(); return;
    case ID_PERCOLATION: m_view.OnPercolationRatio(); break;
    case ID_DELETE_ROWS:
      if (m_grid) m_grid->OnEditDelete();
      break;
    case ID_INSERT_ROWS:
      if (m_grid) m_grid->OnInsertRow();
      break;
    default:
      // Ids not listed above may be commands of the grid. What the grid does not take either is
      // skipped, so that wxWidgets can offer it to other handlers.
      if (m_grid && m_grid->RunCommand(CommandOfToolkitId(id))) {
        m_gridWindow->Refresh();
        return;
      }
      event.Skip();
      return;
  }
  // The class and row commands change tabs and rows the window shows; the keyboard is the
  // grid's again (a command chosen with the mouse from the menu, then typing, types into it).
  if (m_gridWindow) {
    m_gridWindow->TabsChanged();
    m_gridWindow->Refresh();
    FocusGrid();
  }
}

void CMainFrame::OnUpdate(wxUpdateUIEvent& event) {
  const int id = event.GetId();
  if (id == ID_CALCULATION || id == ID_CALCULATION_TOOL) return event.Check(m_view.IsCalcOnInput());
  if (id == ID_ENTER_RIGHT) return event.Check(m_view.GetMoveDirection() == 1);
  // Tested as not right, rather than as 3 for down, so one of the two items is ticked whatever the
  // direction is.
  if (id == ID_ENTER_DOWN) return event.Check(m_view.GetMoveDirection() != 1);
  if (id == ID_PERCOLATION) return event.Enable(m_view.IsPercolationRatioEnabled());
  if (!m_grid) return;
  qg::CQcCmdUI ui;
  switch (CommandOfToolkitId(id)) {
    // 32776 and 32777 are the numbers behind ID_DELETE_ROWS and ID_INSERT_ROWS before
    // ToolkitCommandId.
    case 32776: m_grid->OnUpdateDeleteRows(ui); break;
    case 32777: m_grid->OnUpdateInsertRow(ui); break;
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
    default: return;
  }
  event.Enable(ui.enabled);
  if (!ui.text.empty()) event.SetText(dw::ToWx(ui.text));
}

void CMainFrame::RecordPlacement() {
  const wxRect r = GetRect();
  // The right and bottom of a wxRect are the last pixels inside it, while the stored rectangle
  // ends one past them. A frame at 100 and 800 wide has GetRight 899, stored as 900, and the
  // constructor gets 800 back from 900 - 100.
  m_startup.RecordPlacement(IsIconized(), IsMaximized(), {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1});
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  // When the close cannot be refused the question is left out, since a Cancel could not be
  // honoured.
  if (event.CanVeto() && !SaveModified()) {
    event.Veto();
    return;
  }
  RecordPlacement();
  Destroy();
}
