// The format-file pane: the format folder's files in a tree under a small toolbar.
#include "layouter/windows/file_view.h"

#include <memory>

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "base/app/user_interface.h"
#include "base/files/file_functions.h"
#include "base/files/path_text.h"
#include "base/support/support_file_path.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/pane_events.h"
#include "platform/shell/shell.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

namespace {

// The read-only versions of the file images: the file with a small mark in its lower left.
enum : int32_t { FILEVIEW_IMAGE_READONLY = 3, FILEVIEW_IMAGE_READONLY_SELECTED = 4 };

// The size matches the 16 by 16 image list and toolbar bitmaps that these icons go into.
wxBitmap FileViewArt(const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(16, 16)); }

// Paints a 7 by 7 square, white at the edge and dark red inside, onto a copy; the bitmap passed in
// is not changed.
wxBitmap WithReadOnlyMark(const wxBitmap& bitmap) {
  wxImage image = bitmap.ConvertToImage();
  // SetAlpha below needs an alpha channel, so one is created for images that lack it.
  if (!image.HasAlpha()) image.InitAlpha();
  // For a height of 16 this is 9, so the mark fills rows 9 to 15. An image lower than 7 gives a
  // negative value, and the rows above its top are skipped in the loop.
  const int top = image.GetHeight() - 7;
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7 && x < image.GetWidth(); ++x) {
      if (top + y < 0) continue;
      const bool edge = x == 0 || y == 0 || x == 6 || y == 6;
      image.SetRGB(x, top + y, edge ? 255 : 192, edge ? 255 : 0, edge ? 255 : 0);
      // Makes the mark opaque, so that it also shows where the icon is transparent.
      image.SetAlpha(x, top + y, 255);
    }
  }
  return wxBitmap(image);
}

// A command's string holds the long help and the tool tip, separated by a newline. "Open the
// file\nOpen" gives "Open" with tip set and "Open the file" without. A string with no newline
// serves as both.
std::wstring FileViewPromptPart(int32_t command, bool tip) {
  const std::wstring prompt = LoadLayouterString(static_cast<uint32_t>(command));
  const size_t newline = prompt.find(L'\n');
  if (newline == std::wstring::npos) return prompt;
  return tip ? prompt.substr(newline + 1) : prompt.substr(0, newline);
}

// Looked up on each call rather than stored, so a refill after BrowseFolder or a list event uses
// the current support path.
std::wstring FileViewFormatFolder() {
  return GetLayouterContext().supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
}

// The default launcher of the pane. Exactly two arguments beginning with xdg-open are handed to
// the platform's document opener; anything else is started as a program. A failure is shown to the
// user here, so callers need not report it.
bool LaunchWithDesktop(const std::vector<std::wstring>& argv) {
  std::wstring error;
  bool started = false;
  if (argv.size() == 2 && argv[0] == L"xdg-open")
    started = platform::shell::OpenDocument(PathFromText(argv[1]), &error);
  else
    started = platform::shell::StartProgram(argv, {}, &error);
  if (!started)
    GetUserInterface().MessageBox(FormatLayouterString(IDS_OPEN_LOCATION_FAILED, error), std::wstring(), MsgButtons::Ok,
                                  MsgIcon::Error, MsgResult::Ok);
  return started;
}

void OpenWithDocumentManager(const std::wstring& path) {
  // wxDOC_SILENT with a path opens that file without a file dialog. When no document manager
  // exists the request is dropped.
  if (wxDocManager* manager = wxDocManager::GetDocumentManager()) manager->CreateDocument(ToWx(path), wxDOC_SILENT);
}

}  // namespace

// --- CViewTree ---------------------------------------------------------------------------------

CViewTree::CViewTree(wxWindow* parent, wxWindowID id)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_NONE) {}

// Key 0 means that no file stands behind the item. It is returned for an invalid item and for
// items without data, such as the root.
uint32_t CViewTree::KeyOf(const wxTreeItemId& item) const {
  if (!item.IsOk()) return 0;
  const auto* data = dynamic_cast<const CFileItemData*>(GetItemData(item));
  return data ? data->Key() : 0;
}

// --- CFileViewToolBar --------------------------------------------------------------------------

CFileViewToolBar::CFileViewToolBar(wxWindow* parent)
    : wxToolBar(parent, 606, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER) {
  const struct {
    int32_t command;
    const char* art;
  } tools[] = {{ID_FILEVIEW_OPEN, wxART_FILE_OPEN},
               {ID_FILEVIEW_BROWSE, wxART_FOLDER_OPEN},
               {ID_FILEVIEW_LOCATION, wxART_GO_DIR_UP},
               {ID_FILEVIEW_PROPERTIES, wxART_INFORMATION}};
  SetToolBitmapSize(wxSize(16, 16));
  for (const auto& tool : tools)
    AddTool(ToolkitCommandId(tool.command), wxString(), FileViewArt(tool.art), ToWx(FileViewPromptPart(tool.command, true)),
            wxITEM_NORMAL);
  // Long help is set by tool id, so the tools must already have been added.
  for (const auto& tool : tools) SetToolLongHelp(ToolkitCommandId(tool.command), ToWx(FileViewPromptPart(tool.command, false)));
  // Needed after the tools are added, or the toolbar would not lay them out.
  Realize();
}

// --- CFileView ---------------------------------------------------------------------------------

CFileView::CFileView(wxWindow* parent, wxWindowID id)
    : CXRDockablePane(parent, id), m_launcher(LaunchWithDesktop), m_opener(OpenWithDocumentManager) {
  m_images = new wxImageList(16, 16, true);
  const wxBitmap file = FileViewArt(wxART_NORMAL_FILE);
  const wxBitmap selected = FileViewArt(wxART_FILE_OPEN);
  // The order of these calls defines the image numbers: folder 0, file 1, selected file 2, then
  // the two marked versions at 3 and 4, which must agree with the enum above.
  m_images->Add(FileViewArt(wxART_FOLDER));
  m_images->Add(file);
  m_images->Add(selected);
  m_images->Add(WithReadOnlyMark(file));
  m_images->Add(WithReadOnlyMark(selected));

  m_toolBar = new CFileViewToolBar(this);
  m_tree = new CViewTree(this, IDC_FILEVIEW_TREE);
  // Hands the image list over to the tree, which deletes it; the pane must not.
  m_tree->AssignImageList(m_images);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_toolBar, 0, wxEXPAND);
  sizer->AddSpacer(2);
  // One pixel each side of the tree for the frame drawn around it.
  sizer->Add(m_tree, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 1);
  SetSizer(sizer);

  // The menu, the toolbar and their enabled state all go through these bindings. Setting has no
  // toolbar button but is in the context menu, so it is bound as well.
  for (int32_t command : {ID_FILEVIEW_OPEN, ID_FILEVIEW_BROWSE, ID_FILEVIEW_LOCATION, ID_FILEVIEW_SETTING, ID_FILEVIEW_PROPERTIES}) {
    Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { DoCommand(command); }, ToolkitCommandId(command));
    Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& e) { e.Enable(IsCommandEnabled(command)); },
         ToolkitCommandId(command));
  }
  // A double click or Enter on an item does the same as the Open command.
  m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) { DoCommand(ID_FILEVIEW_OPEN); });
  m_tree->Bind(wxEVT_CONTEXT_MENU, &CFileView::OnTreeContextMenu, this);
  Bind(wxEVT_PAINT, &CFileView::OnPaintFrame, this);
  // The pane has no keyboard use of its own, so focus is passed on to the tree.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_tree->SetFocus(); });
  Bind(DW_EVT_LAYOUTER_LIST_FORMATS, [this](wxCommandEvent&) { FillFileList(FileViewFormatFolder()); });

  // The first fill needs the tree and its images in place, so it comes last before the layout.
  FillFileList(FileViewFormatFolder());
  Layout();
}

CFileView::~CFileView() {
  // The tree's items go with the tree; the paths they stood for go with them.
  m_list.Clear();
}

void CFileView::FillFileList(const std::wstring& folder) {
  // The old items go before the list is refilled, because the keys they carry refer to the list's
  // previous contents.
  m_tree->DeleteAllItems();
  m_list.Fill(folder);
  const std::vector<CFormatFileList::Item>& items = m_list.Items();
  if (items.empty()) return;
  // The list is flat: its first entry becomes the root and the rest become the root's children, in
  // list order.
  const CFormatFileList::Item& root = items.front();
  // The root and the "not found" item carry no data.
  const wxTreeItemId rootId = m_tree->AddRoot(ToWx(root.text), root.image, root.selectedImage);
  m_tree->SetItemBold(rootId, root.bold);
  for (size_t i = 1; i < items.size(); ++i) {
    const CFormatFileList::Item& item = items[i];
    // A read-only file gets the marked images in place of those the list chose.
    const int image = item.readOnly ? FILEVIEW_IMAGE_READONLY : item.image;
    const int selected = item.readOnly ? FILEVIEW_IMAGE_READONLY_SELECTED : item.selectedImage;
    // The tree owns the item data and deletes it with the item. An entry with key 0 gets none,
    // which KeyOf reports as 0 again.
    m_tree->AppendItem(rootId, ToWx(item.text), image, selected, item.key ? new CFileItemData(item.key) : nullptr);
  }
  // Expanding comes after the children are added, as an item without children has nothing to
  // expand.
  if (m_list.HasFolder()) m_tree->Expand(rootId);
}

// Maps a tree item back to its list entry: the root to the first entry, an item with a key by that
// key, and one without a key to the "not found" entry. The pointer refers into m_list, so it must
// not be kept across a FillFileList.
const CFormatFileList::Item* CFileView::ItemOfTree(const wxTreeItemId& item) const {
  if (!item.IsOk()) return nullptr;
  if (item == m_tree->GetRootItem()) return m_list.Items().empty() ? nullptr : &m_list.Items().front();
  const uint32_t key = m_tree->KeyOf(item);
  if (key != 0) return m_list.ItemOf(key);
  // The "not found" item.
  for (const CFormatFileList::Item& listed : m_list.Items())
    if (listed.kind == CFormatFileList::ItemKind::NotFound) return &listed;
  return nullptr;
}

// Compares the whole text, case included, and tries the root before its children. The first match
// is selected; with no match the selection stays as it was.
bool CFileView::SelectItemByText(const std::wstring& text) {
  const wxTreeItemId root = m_tree->GetRootItem();
  if (!root.IsOk()) return false;
  if (FromWx(m_tree->GetItemText(root)) == text) {
    m_tree->SelectItem(root);
    return true;
  }
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = m_tree->GetFirstChild(root, cookie); child.IsOk(); child = m_tree->GetNextChild(root, cookie)) {
    if (FromWx(m_tree->GetItemText(child)) == text) {
      m_tree->SelectItem(child);
      return true;
    }
  }
  return false;
}

// Open, location and properties act on the selected item, so they need a selection. Browse and
// Setting are available without one.
bool CFileView::IsCommandEnabled(int32_t command) const {
  switch (command) {
    case ID_FILEVIEW_OPEN:
    case ID_FILEVIEW_LOCATION:
    case ID_FILEVIEW_PROPERTIES:
      return m_tree->GetSelection().IsOk();
    default:
      return true;
  }
}

void CFileView::DoCommand(int32_t command) {
  // Null without a selection, which the functions that choose an action must accept. Browse
  // refills the list and so invalidates this pointer, but it is not used after that.
  const CFormatFileList::Item* selected = ItemOfTree(m_tree->GetSelection());
  switch (command) {
    case ID_FILEVIEW_OPEN:
      RunAction(OpenActionFor(m_list, selected));
      break;
    case ID_FILEVIEW_LOCATION:
      RunAction(LocationActionFor(m_list, selected));
      break;
    case ID_FILEVIEW_BROWSE:
      BrowseFolder();
      break;
    case ID_FILEVIEW_PROPERTIES:
      PostProperties();
      break;
    default:
      // "Setting..." has never offered anything.
      break;
  }
}

// Carries out an action chosen elsewhere. An empty launcher or opener turns the matching action
// into a no-op instead of a call on an empty function.
void CFileView::RunAction(const FileViewAction& action) {
  switch (action.kind) {
    case FileViewAction::Kind::OpenFolder:
      if (m_launcher) m_launcher(FolderOpenArgv(action.path));
      break;
    case FileViewAction::Kind::OpenDocument:
      if (m_opener) m_opener(action.path);
      break;
    case FileViewAction::Kind::None:
      break;
  }
}

void CFileView::BrowseFolder() {
  const std::wstring current = FileViewFormatFolder();
  std::wstring folder = current;
  // Ends the starting folder with a separator, so /data/formats becomes /data/formats/. An empty
  // path is left empty, since a lone slash would mean the root folder.
  if (!folder.empty() && folder.back() != L'/' && folder.back() != L'\\') folder += L'/';
  // Cancelling leaves both the stored path and the listed files unchanged.
  if (!zun_select_folder(folder, LoadLayouterString(IDS_SELECT_FORMAT_FOLDER).c_str())) return;
  // The path row marks itself changed, and the application stores it at its end.
  if (IsOtherFormatFolder(current, folder))
    GetLayouterContext().supportPaths.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER, folder);
  // Runs even when the same folder was chosen again, so confirming the dialog also rereads the
  // folder.
  FillFileList(FileViewFormatFolder());
}

void CFileView::PostProperties() {
  const wxTreeItemId item = m_tree->GetSelection();
  if (!item.IsOk()) return;
  wxWindow* target = wxGetTopLevelParent(this);
  if (!target) target = this;
  // The event is delivered later and wxQueueEvent takes ownership of it. It carries a path rather
  // than a list entry, so a refill in between does no harm to it.
  wxQueueEvent(target, new CShowPropertiesEvent(PropertiesPathFor(m_list, ItemOfTree(item))));
}

// The caller owns the returned menu; OnTreeContextMenu holds it in a unique_ptr.
wxMenu* CFileView::CreateFileViewMenu() const {
  auto* menu = new wxMenu;
  const struct {
    int32_t command;
    uint32_t text;
  } entries[] = {{ID_FILEVIEW_OPEN, IDS_FILEVIEW_MENU_OPEN},
                 {ID_FILEVIEW_BROWSE, IDS_FILEVIEW_MENU_BROWSE},
                 {ID_FILEVIEW_LOCATION, IDS_FILEVIEW_MENU_LOCATION},
                 {ID_FILEVIEW_SETTING, IDS_FILEVIEW_MENU_SETTING},
                 {ID_FILEVIEW_PROPERTIES, IDS_FILEVIEW_MENU_PROPERTIES}};
  for (const auto& entry : entries) {
    // Puts Setting and Properties each in a section of their own, below the three opening
    // commands.
    if (entry.command == ID_FILEVIEW_SETTING || entry.command == ID_FILEVIEW_PROPERTIES) menu->AppendSeparator();
    menu->Append(ToolkitCommandId(entry.command), ToWx(LoadLayouterString(entry.text)),
                 ToWx(FileViewPromptPart(entry.command, false)));
  }
  return menu;
}

void CFileView::PrepareContextMenu(const wxPoint& screenPoint) {
  // A menu opened from the keyboard has no position and keeps the current selection. With the
  // mouse, the item under the pointer is selected first, so the commands act on what was clicked;
  // a click on empty space changes nothing.
  if (screenPoint != wxDefaultPosition) {
    int flags = 0;
    const wxTreeItemId hit = m_tree->HitTest(m_tree->ScreenToClient(screenPoint), flags);
    if (hit.IsOk()) m_tree->SelectItem(hit);
  }
  m_tree->SetFocus();
}

void CFileView::OnTreeContextMenu(wxContextMenuEvent& event) {
  PrepareContextMenu(event.GetPosition());
  // PopupMenu does not take ownership and returns once the menu is closed, so the menu can be
  // freed at the end of this method.
  std::unique_ptr<wxMenu> menu(CreateFileViewMenu());
  // The event reports screen coordinates while PopupMenu expects those of the tree. The default
  // position is passed through unconverted, as it is a marker and not a point.
  const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxDefaultPosition : m_tree->ScreenToClient(event.GetPosition());
  m_tree->PopupMenu(menu.get(), at);
}

void CFileView::OnPaintFrame(wxPaintEvent&) {
  wxPaintDC dc(this);
  wxRect frame = m_tree->GetRect();
  // Grows the tree's rectangle into the one-pixel border the sizer leaves: a tree at (1, 28) sized
  // 198 by 300 gets a frame at (0, 27) sized 200 by 302.
  frame.Inflate(1);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(frame);
}

}  // namespace dw::layouter
