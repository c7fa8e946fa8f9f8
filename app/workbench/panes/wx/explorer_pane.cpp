// The project explorer and properties panes of the main frame over their headless rules.
#include "app/workbench/panes/wx/explorer_pane.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/fdrepdlg.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "app/dialogs/wx/web_dialogs.h"
#include "app/document/hx_doc.h"
#include "app/shell/model/context_menus.h"
#include "app/shell/model/hx_settings.h"
#include "base/text/shown_text.h"
#include "widgets/app/toolkit_command_ids.h"
#include "app/workbench/panes/pane_strings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "widgets/app/wx_text.h"

using namespace dw::panes;

namespace {

// Puts the project explorer on screen as a mode choice, a toolbar and a tree in one pane, and
// adapts the toolkit's tree window to the interface the headless model works through. User events
// and shell messages enter through the pane, which hands them to the model; the model answers
// through the tree adapter and through the pane's own methods for status text, messages and
// commands. The adapter counts its own changes in m_programmatic, so that the expansion and
// selection events they cause are not taken for the user's. Image and overlay are joined into one
// index of a list drawn at start. The model refers to the tree, so the tree is built first and the
// model is destroyed first.
enum : int32_t {
  ID_EXPLORER_UP = 33156,
  ID_EXPLORER_PROPERTY = 33157,
  ID_EXPLORER_OPEN = 33158,
  ID_EXPLORER_DOWN = 33159,
  ID_EXPLORER_FIND = 33161,
  ID_EXPLORER_REFRESH = 33162,
  ID_EXPLORER_LINK = 33163,
  ID_EXPLORER_OPEN_CLOSE = 33164,
  ID_EXPLORER_SETTINGS = 33165,
};
constexpr int kModeChoiceId = ToolkitCommandId(33034);
constexpr int kTreeId = ToolkitCommandId(33033);
constexpr int kToolBarId = 233;
// In device-independent pixels: OnToolTip passes it through FromDIP, so on a display scaled to
// 150% where the toolkit works in physical pixels the limit is 450.
constexpr int32_t kTipWidth = 300;

// Colours of the disposal types 0 to 4 (the "without" images are grey).
const wxColour kTypeColours[] = {wxColour(70, 110, 200), wxColour(60, 160, 70), wxColour(40, 170, 200),
                                 wxColour(150, 90, 190), wxColour(200, 120, 40)};
// Overlay n takes entry n - 1; overlay 0 has no colour because no dot is drawn for it.
const wxColour kOverlayColours[] = {wxColour(220, 30, 30), wxColour(240, 160, 0), wxColour(140, 40, 160),
                                    wxColour(30, 90, 220)};

// Paints one 16 by 16 picture in three layers: white ground, a shape for the kind of item, and a
// dot for the overlay. Nothing is loaded from a file or resource.
wxBitmap DrawItemImage(int32_t image, int32_t overlay) {
  wxBitmap bitmap(16, 16, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  int32_t level = 0;
  int32_t type = -1;
  // Each of these four levels owns six images in a row: the first without a type, then types 0 to
  // 4. So kImageRoute + 3 gives level kImageRoute and type 2, while kImageRoute itself gives type
  // -1 and the grey colour.
  for (const int32_t first : {kImageWeb, kImageRoute, kImageSpan, kImageNode}) {
    if (image >= first && image < first + 6) {
      level = first;
      type = image - first - 1;
    }
  }
  const wxColour colour = type >= 0 ? kTypeColours[type] : wxColour(128, 128, 128);
  dc.SetPen(wxPen(colour.ChangeLightness(60)));
  dc.SetBrush(wxBrush(colour));
  // A level's six images share one shape, so the switch goes by the level's first image. Level 0
  // means that no level matched and the image stands for itself; this needs every level to start
  // above 0.
  switch (level != 0 ? level : image) {
    case kImageProject:
      // Replaces only the fill. The outline stays the darkened grey set above, as it does for the
      // other images outside the four levels.
      dc.SetBrush(wxBrush(wxColour(230, 200, 80)));
      dc.DrawRectangle(1, 3, 14, 11);
      break;
    case kImageWeb: dc.DrawEllipse(2, 2, 12, 12); break;
    case kImageRoute: dc.DrawRectangle(1, 6, 14, 4); break;
    case kImageSpan: dc.DrawLine(1, 12, 15, 4); dc.DrawRectangle(6, 6, 4, 4); break;
    case kImageNode: dc.DrawRectangle(4, 2, 8, 12); break;
    case kImageCrossing:
      dc.SetBrush(wxBrush(wxColour(120, 120, 120)));
      dc.DrawEllipse(4, 4, 8, 8);
      break;
    case kImageLateral:
      dc.SetBrush(wxBrush(wxColour(160, 110, 60)));
      dc.DrawRectangle(2, 7, 12, 3);
      dc.DrawRectangle(2, 3, 3, 7);
      break;
    default:
      // Any image without a case of its own becomes a triangle, so each index below kImageCount
      // gets a picture and the list has no gaps.
      dc.SetBrush(wxBrush(wxColour(90, 160, 90)));
      {
        const wxPoint points[] = {wxPoint(1, 14), wxPoint(8, 3), wxPoint(15, 14)};
        dc.DrawPolygon(3, points);
      }
      break;
  }
  if (overlay >= 1 && overlay <= 4) {
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(wxBrush(kOverlayColours[overlay - 1]));
    // The dot covers the lower right quarter, over the shape, which is why it is drawn last.
    dc.DrawEllipse(8, 8, 8, 8);
  }
  // The bitmap has to leave the device context before others use it, here the image list that
  // copies it.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

// Built without a mask, so the white ground of each picture is part of what the tree shows.
std::unique_ptr<wxImageList> CreateExplorerImageList() {
  auto list = std::make_unique<wxImageList>(16, 16, false);
  for (int32_t image = 0; image < kImageCount; ++image) {
    // The order must match ShownImage: five entries for each image, the plain one first. Image 2
    // fills entries 10 to 14, and with overlay 3 it is entry 13.
    for (int32_t overlay = 0; overlay <= 4; ++overlay) list->Add(DrawItemImage(image, overlay));
  }
  return list;
}

// ---- the tree ----

CExplorerTreeCtrl::CExplorerTreeCtrl(wxWindow* parent, wxWindowID id)
    : m_window(new CExplorerTreeWindow(parent, id, wxBORDER_SUNKEN)) {
  // All three events come to the adapter first, which translates the toolkit's item to a handle
  // and passes it to the listener, if there is one.
  m_window->Bind(wxEVT_TREE_DELETE_ITEM, &CExplorerTreeCtrl::OnDeleteItem, this);
  m_window->Bind(wxEVT_TREE_ITEM_EXPANDED, &CExplorerTreeCtrl::OnExpanded, this);
  m_window->Bind(wxEVT_TREE_ITEM_COLLAPSED, &CExplorerTreeCtrl::OnCollapsed, this);
}

namespace {

// The tree's image list holds each image with its four overlays after it.
int ShownImage(int32_t image, int32_t overlay) { return image * 5 + (overlay >= 1 && overlay <= 4 ? overlay : 0); }

}  // namespace

TreeItem CExplorerTreeCtrl::InsertItem(TreeItem parent, TreeItem after, const std::wstring& text, int32_t image,
                                       int32_t overlay) {
  // The data word starts at 0 and the caller sets it with SetItemData. Image and overlay are kept
  // apart here because the shown index joins them.
  const CExplorerTreeWindow::ItemValues values{0, image, overlay};
  const int shown = ShownImage(image, overlay);
  // Every label shortened, wherever it goes: the root (the project's name) too.
  const wxString label = dw::ToWx(dw::ShownText(text));
  // An item without a parent becomes the window's root, and after is not looked at. The tree in
  // memory can hold several items at the top level.
  if (parent == kNoItem) return m_window->AddRoot(label, shown, values);
  if (after == kInsertLast) return m_window->InsertItem(parent, 0, true, label, shown, values);
  // kInsertFirst is not a real handle, so it is turned into 0 with the append flag off. In the
  // call above the same 0 comes with the flag on and means the end.
  return m_window->InsertItem(parent, after == kInsertFirst ? 0 : after, false, label, shown, values);
}

// The counter covers events the window sends while it deletes, such as a selection that moves off
// the deleted item. The deletion notices still reach the listener, because OnDeleteItem does not
// look at the counter.
void CExplorerTreeCtrl::DeleteItem(TreeItem item) {
  if (item == kNoItem) return;
  ++m_programmatic;
  m_window->Delete(item);
  --m_programmatic;
}

void CExplorerTreeCtrl::DeleteAllItems() {
  // The whole tree of a city is some hundred thousand items: they go without an event each (half
  // a second of event dispatch at Close), and the listener forgets them all at once.
  ++m_programmatic;
  m_window->DeleteAllItems(CExplorerTreeWindow::DeleteEvents::None);
  --m_programmatic;
  // Told last, when the window is already empty, so the handles the listener still holds are dead
  // by then.
  if (m_listener != nullptr) m_listener->OnAllTreeItemsDeleted();
}

TreeItem CExplorerTreeCtrl::GetParentItem(TreeItem item) const { return m_window->GetItemParent(item); }

TreeItem CExplorerTreeCtrl::GetChildItem(TreeItem item) const { return m_window->GetFirstChild(item); }

TreeItem CExplorerTreeCtrl::GetNextSiblingItem(TreeItem item) const { return m_window->GetNextSibling(item); }

TreeItem CExplorerTreeCtrl::GetPrevSiblingItem(TreeItem item) const { return m_window->GetPrevSibling(item); }

TreeItem CExplorerTreeCtrl::GetNextVisibleItem(TreeItem item) const {
  // By the items' expansion, not by what the window has scrolled into view.
  if (item == kNoItem) return kNoItem;
  // A collapsed item's children are skipped and the search goes on from the item itself. The last
  // item of a branch climbs to the nearest ancestor with a next sibling; past the last item of the
  // tree the result is kNoItem.
  if (IsExpanded(item) && GetChildItem(item) != kNoItem) return GetChildItem(item);
  for (TreeItem at = item; at != kNoItem; at = GetParentItem(at)) {
    if (const TreeItem next = GetNextSiblingItem(at); next != kNoItem) return next;
  }
  return kNoItem;
}

bool CExplorerTreeCtrl::ItemHasChildren(TreeItem item) const { return m_window->ItemHasChildren(item); }

// Gives back the label as shown. InsertItem and SetItemText pass the text through ShownText first,
// so a shortened name does not come back in full.
std::wstring CExplorerTreeCtrl::GetItemText(TreeItem item) const {
  return item ? dw::FromWx(m_window->GetItemText(item)) : std::wstring();
}

void CExplorerTreeCtrl::SetItemText(TreeItem item, const std::wstring& text) {
  if (item) m_window->SetItemText(item, dw::ToWx(dw::ShownText(text)));
}

// -1 marks an item without values, since 0 would be a valid index into the image list.
int32_t CExplorerTreeCtrl::GetItemImage(TreeItem item) const {
  const CExplorerTreeWindow::ItemValues* values = m_window->Values(item);
  return values ? values->image : -1;
}

uint32_t CExplorerTreeCtrl::GetItemData(TreeItem item) const {
  const CExplorerTreeWindow::ItemValues* values = m_window->Values(item);
  return values ? values->id : 0;
}

bool CExplorerTreeCtrl::SetItemData(TreeItem item, uint32_t value) {
  CExplorerTreeWindow::ItemValues* values = m_window->Values(item);
  if (values == nullptr) return false;
  values->id = value;
  return true;
}

int32_t CExplorerTreeCtrl::GetItemOverlay(TreeItem item) const {
  const CExplorerTreeWindow::ItemValues* values = m_window->Values(item);
  return values ? values->overlay : 0;
}

// The overlay has to be stored and shown together: the window knows only the joined index, and
// GetItemOverlay reads the stored value.
void CExplorerTreeCtrl::SetItemOverlay(TreeItem item, int32_t overlay) {
  CExplorerTreeWindow::ItemValues* values = m_window->Values(item);
  if (values == nullptr) return;
  values->overlay = overlay;
  // For image 3 a change of overlay from 0 to 2 moves the shown entry from 15 to 17. A value
  // outside 1 to 4 shows the plain image.
  m_window->SetItemImage(item, ShownImage(values->image, overlay));
}

// An item without children is left alone, as in the tree in memory. The raised counter makes
// OnExpanded keep the event from the listener.
void CExplorerTreeCtrl::Expand(TreeItem item) {
  if (!ItemHasChildren(item)) return;
  ++m_programmatic;
  m_window->Expand(item);
  --m_programmatic;
}

void CExplorerTreeCtrl::Collapse(TreeItem item) {
  if (!ItemHasChildren(item)) return;
  ++m_programmatic;
  m_window->Collapse(item);
  // Lowered only after the window has returned, since its events arrive during the call. A count
  // rather than a flag lets one such call run inside another without ending the outer one's cover.
  --m_programmatic;
}

bool CExplorerTreeCtrl::IsExpanded(TreeItem item) const { return m_window->IsExpanded(item); }

// The counter is up while the window sends its selection event, so the pane's OnSelChanged drops
// it and the model does not hear its own selection as the user's.
bool CExplorerTreeCtrl::SelectItem(TreeItem item) {
  ++m_programmatic;
  m_window->SelectItem(item);
  --m_programmatic;
  return true;
}

void CExplorerTreeCtrl::EnsureVisible(TreeItem item) {
  m_window->EnsureVisible(item);
}

// Passes on every deletion event, whoever caused it, since the listener must forget the handle in
// either case. DeleteAllItems sends none and has its own notice.
void CExplorerTreeCtrl::OnDeleteItem(wxTreeEvent& event) {
  if (m_listener != nullptr) m_listener->OnTreeItemDeleted(ToItem(event.GetItem()));
  event.Skip();
}

// Only the user's expanding gets through; with the counter above 0 the program caused it. Skip
// lets other handlers see the event either way.
void CExplorerTreeCtrl::OnExpanded(wxTreeEvent& event) {
  if (m_listener != nullptr && m_programmatic == 0) m_listener->OnTreeItemExpanded(ToItem(event.GetItem()), true);
  event.Skip();
}

void CExplorerTreeCtrl::OnCollapsed(wxTreeEvent& event) {
  if (m_listener != nullptr && m_programmatic == 0) m_listener->OnTreeItemExpanded(ToItem(event.GetItem()), false);
  event.Skip();
}

// ---- the pane ----

CProjectExplorerPane::CProjectExplorerPane(wxWindow* parent, dw::shell::CHxSettings& settings)
    : CXRDockablePane(parent, kExplorerPaneId), m_settings(settings) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_mode = new wxChoice(this, kModeChoiceId);
  // Appended in mode order, so an entry's position is its mode number. OnModeChanged, RebuildTree
  // and OnShellMessage all rely on that.
  for (int32_t mode = 0; mode < 12; ++mode) m_mode->Append(dw::ToWx(DisplayModeName(mode)));
  m_mode->SetSelection(0);
  sizer->Add(m_mode, 0, wxEXPAND);

  m_toolBar = new wxToolBar(this, kToolBarId, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
  // The bar shows pictures only; each tool's label is its tip, which the desktop's overflow menu
  // shows for the tools a narrow pane has no room for.
  const auto tool = [this](int32_t command, const wxArtID& art, const std::wstring& tip, wxItemKind kind = wxITEM_NORMAL) {
    m_toolBar->AddTool(ToolkitCommandId(command), dw::ToWx(tip), wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(16, 16)),
                       dw::ToWx(tip), kind);
  };
  tool(ID_EXPLORER_OPEN, wxART_GO_FORWARD, LoadPaneString(IDS_TIP_OPEN_VIEW));
  tool(ID_EXPLORER_PROPERTY, wxART_REPORT_VIEW, LoadPaneString(IDS_TIP_PROPERTY));
  m_toolBar->AddSeparator();
  tool(ID_EXPLORER_UP, wxART_GO_UP, LoadPaneString(IDS_TIP_UP));
  tool(ID_EXPLORER_DOWN, wxART_GO_DOWN, LoadPaneString(IDS_TIP_DOWN));
  m_toolBar->AddSeparator();
  tool(ID_EXPLORER_FIND, wxART_FIND, LoadPaneString(IDS_TIP_FIND));
  m_toolBar->AddSeparator();
  tool(ID_EXPLORER_REFRESH, wxART_REDO, LoadPaneString(IDS_TIP_REFRESH));
  tool(ID_EXPLORER_LINK, wxART_GOTO_LAST, LoadPaneString(IDS_TIP_VIEW_LINKING), wxITEM_CHECK);
  m_toolBar->AddSeparator();
  tool(ID_EXPLORER_SETTINGS, wxART_HELP_SETTINGS, LoadPaneString(IDS_TIP_SETTINGS));
  // The toolbar lays out the tools added so far only when it is realized, so this comes after the
  // last of them.
  m_toolBar->Realize();
  sizer->Add(m_toolBar, 0, wxEXPAND);

  // Must exist before the model, which is given a reference to it below.
  m_tree = std::make_unique<CExplorerTreeCtrl>(this, kTreeId);
  m_images = CreateExplorerImageList();
  // The list stays the pane's, in m_images, and the window only uses it; the destructor detaches
  // it again.
  m_tree->Window()->SetImageList(m_images.get());
  sizer->Add(m_tree->Window(), 1, wxEXPAND);
  SetSizer(sizer);

  m_model = std::make_unique<CProjectExplorerModel>(*m_tree, *this);
  m_model->SetHandle(this);
  // The model works on its own copies of these settings, so a later change must be written to
  // both, as ShowSettings does.
  m_model->m_bLinkView = settings.m_bViewSynchro;
  m_model->m_bSpansByOrder = settings.m_bSortSpanByOrder;
  m_model->m_bShowTips = settings.m_bDisplayTooltip;
  m_model->m_nSpanViewKind = settings.m_nSpanViewMode;

  // Bound only after the model exists, because the handlers use m_model without a check.
  m_mode->Bind(wxEVT_CHOICE, &CProjectExplorerPane::OnModeChanged, this);
  m_tree->Window()->Bind(wxEVT_TREE_SEL_CHANGED, &CProjectExplorerPane::OnSelChanged, this);
  m_tree->Window()->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, &CProjectExplorerPane::OnToolTip, this);
  m_tree->Window()->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
    m_model->ForgetHover();
    event.Skip();
  });
  m_tree->Window()->Bind(wxEVT_TREE_ITEM_MENU, &CProjectExplorerPane::OnItemMenu, this);
  m_tree->Window()->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CProjectExplorerPane::OnBeginLabelEdit, this);
  m_tree->Window()->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CProjectExplorerPane::OnActivated, this);
  // The toolbar's and the context menu's commands stay with the pane.
  Bind(wxEVT_MENU, &CProjectExplorerPane::OnCommand, this, ToolkitCommandId(ID_EXPLORER_UP), ToolkitCommandId(ID_EXPLORER_SETTINGS));
  // The binding takes the whole range of ids, so UP has to stay the lowest command and SETTINGS
  // the highest. A new command needs an id between them, and its cases in IsCommandEnabled and
  // RunCommand.
  Bind(wxEVT_TOOL, &CProjectExplorerPane::OnCommand, this, ToolkitCommandId(ID_EXPLORER_UP), ToolkitCommandId(ID_EXPLORER_SETTINGS));
  Bind(wxEVT_UPDATE_UI, &CProjectExplorerPane::OnUpdateCommand, this, ToolkitCommandId(ID_EXPLORER_UP),
       ToolkitCommandId(ID_EXPLORER_SETTINGS));
}

CProjectExplorerPane::~CProjectExplorerPane() {
  // The tree window goes first, while the pane and the port its events reach still live.
  m_model.reset();
  CExplorerTreeWindow* window = m_tree->Window();
  // Detached first, so that the window holds no pointer to a list it does not own while it goes.
  window->SetImageList(nullptr);
  // Deleted by hand because the base class would delete its child windows only after this class's
  // members are gone, and the window's handlers are methods of m_tree and of this pane.
  delete window;
}

// The rebuild gets no document, which leaves nothing to list, while the model is still told which
// document is current.
void CProjectExplorerPane::ClearTree(int32_t mode) {
  m_model->SetDocument(Document());
  m_model->RebuildTree(nullptr, mode, false, false);
}

void CProjectExplorerPane::RebuildTree(int32_t mode, bool focus, bool keepExpansion) {
  m_model->SetDocument(Document());
  m_model->RebuildTree(Document(), mode, focus, keepExpansion);
  // The names follow the language in effect, which may have changed since the last rebuild.
  for (int32_t each = 0; each < 12; ++each) {
    // Names are compared first and replaced in place, so a rebuild in the same language leaves the
    // choice untouched and the positions keep their meaning.
    const wxString name = dw::ToWx(DisplayModeName(each));
    if (m_mode->GetString(static_cast<unsigned>(each)) != name) m_mode->SetString(static_cast<unsigned>(each), name);
  }
  // Setting the selection from code sends no choice event, so this does not come back through
  // OnModeChanged and start another rebuild.
  m_mode->SetSelection(mode);
}

intptr_t CProjectExplorerPane::OnShellMessage(const dw::shell::CShellMessage& message) {
  m_model->SetDocument(Document());
  const intptr_t result = m_model->OnShellMessage(message);
  // Handling a message can change the model's mode, so the choice is brought into line afterwards.
  if (m_mode->GetSelection() != m_model->DisplayMode()) m_mode->SetSelection(m_model->DisplayMode());
  return result;
}

void CProjectExplorerPane::SetStatusText(const std::wstring& text) {
  // The text is dropped without a word when the pane's top-level window is not a frame or has no
  // status bar.
  if (auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame); frame && frame->GetStatusBar()) {
    frame->SetStatusText(dw::ToWx(text), 0);
  }
}

intptr_t CProjectExplorerPane::SendToMainFrame(const dw::shell::CShellMessage& message) {
  return dw::shell::SendToMainFrame(message);
}

// Handled at once: the command has run by the time this returns. PostCommand is the one to use
// where it must wait.
void CProjectExplorerPane::SendCommand(int32_t command) {
  if (wxWindow* frame = wxGetTopLevelParent(this)) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(command));
    frame->GetEventHandler()->ProcessEvent(event);
  }
}

void CProjectExplorerPane::PostCommand(int32_t command) {
  if (wxWindow* frame = wxGetTopLevelParent(this)) {
    // The command runs later, from the event loop, after the current handler has finished. The
    // queue takes ownership of the event.
    wxQueueEvent(frame->GetEventHandler(), new wxCommandEvent(wxEVT_MENU, ToolkitCommandId(command)));
  }
}

void CProjectExplorerPane::UpdateAllViews(uint32_t hint, const CHxObject* object) {
  if (dw::doc::CHxDoc* document = Document()) document->BroadcastHint(nullptr, hint, object);
}

void CProjectExplorerPane::ShowMessage(const std::wstring& text) { dw::ShowMessage(text, std::wstring(), MB_OK); }

// Writes the setting alone; the model holds its own m_bSpansByOrder.
void CProjectExplorerPane::StoreSpansByOrder(bool on) { m_settings.m_bSortSpanByOrder = on; }

void CProjectExplorerPane::OnModeChanged(wxCommandEvent& event) {
  m_model->SetDocument(Document());
  m_model->OnDisplayModeChanged(event.GetSelection());
}

void CProjectExplorerPane::OnSelChanged(wxTreeEvent& event) {
  // Selections made through the adapter stop here, so only the user's reach the model.
  if (m_tree->IsProgrammatic()) return;
  m_model->SetDocument(Document());
  m_model->OnSelChanged(CExplorerTreeCtrl::ToItem(event.GetOldItem()), CExplorerTreeCtrl::ToItem(event.GetItem()));
}

void CProjectExplorerPane::OnToolTip(wxTreeEvent& event) {
  m_model->SetDocument(Document());
  CExplorerTreeWindow* window = m_tree->Window();
  std::wstring text;
  if (!m_model->HoverTip(CExplorerTreeCtrl::ToItem(event.GetItem()), text)) {
    // Still over the item whose tip was given last: the same tip again (the toolkit shows a tip
    // the move sets), not worked out again.
    if (!m_tipGiven.empty()) event.SetToolTip(m_tipGiven);
    return;
  }
  // Cleared before the early return below, so an item without a tip does not go on showing the
  // previous item's.
  m_tipGiven.clear();
  const std::wstring tip = dw::ShownLines(text);
  if (tip.empty()) return;
  // Tips are at most 300 pixels wide, broken as the tree's font measures them.
  m_tipGiven = dw::ToWx(WrapTipText(tip, window->FromDIP(kTipWidth),
                                    [window](const std::wstring& line) { return window->GetTextExtent(dw::ToWx(line)).x; }));
  event.SetToolTip(m_tipGiven);
}

// Builds the menu only while the menu manager names the standard menu for the explorer; otherwise
// the result is null and OnItemMenu shows nothing. The caller owns the menu.
std::unique_ptr<wxMenu> CProjectExplorerPane::CreateItemMenu() const {
  if (dw::shell::ProjectExplorerMenuId(dw::shell::GetContextMenuManager()) != dw::shell::kProjectExplorerMenu) {
    return nullptr;
  }
  auto owned = std::make_unique<wxMenu>();
  wxMenu& menu = *owned;
  menu.Append(ToolkitCommandId(ID_EXPLORER_OPEN), dw::ToWx(LoadPaneString(IDS_MENU_OPEN_VIEW)));
  menu.Append(ToolkitCommandId(ID_EXPLORER_PROPERTY), dw::ToWx(LoadPaneString(IDS_MENU_PROPERTY)));
  menu.AppendSeparator();
  menu.Append(ToolkitCommandId(ID_EXPLORER_OPEN_CLOSE), dw::ToWx(LoadPaneString(IDS_MENU_OPEN_CLOSE)));
  menu.AppendSeparator();
  menu.Append(ToolkitCommandId(ID_EXPLORER_UP), dw::ToWx(LoadPaneString(IDS_MENU_UP)));
  menu.Append(ToolkitCommandId(ID_EXPLORER_DOWN), dw::ToWx(LoadPaneString(IDS_MENU_DOWN)));
  menu.AppendSeparator();
  menu.Append(ToolkitCommandId(ID_EXPLORER_FIND), dw::ToWx(LoadPaneString(IDS_MENU_FIND)));
  menu.AppendSeparator();
  menu.Append(ToolkitCommandId(ID_EXPLORER_SETTINGS), dw::ToWx(LoadPaneString(IDS_MENU_SETTINGS)));
  menu.Append(ToolkitCommandId(ID_EXPLORER_REFRESH), dw::ToWx(LoadPaneString(IDS_MENU_REFRESH)));
  return owned;
}

void CProjectExplorerPane::OnItemMenu(wxTreeEvent& event) {
  // The menu's commands act on the selected item, so the clicked one is selected before the menu
  // opens. A click beside the items leaves the selection as it is.
  if (event.GetItem().IsOk()) m_tree->SelectItem(CExplorerTreeCtrl::ToItem(event.GetItem()));
  std::unique_ptr<wxMenu> menu = CreateItemMenu();
  if (!menu) return;
  // The item's tip would stand over the menu: it goes as the menu opens (the next item the
  // pointer rests on shows its own again).
  m_tree->Window()->UnsetToolTip();
  // Returns when the menu has closed, so the local pointer keeps it alive long enough. The chosen
  // command reaches OnCommand through the pane's own binding.
  PopupMenu(menu.get());
}

// Refuses every edit, so labels change only through SetItemText.
void CProjectExplorerPane::OnBeginLabelEdit(wxTreeEvent& event) { event.Veto(); }

// Goes the same way as the toolbar's Open, with the same check whether it is allowed.
void CProjectExplorerPane::OnActivated(wxTreeEvent&) { RunCommand(ID_EXPLORER_OPEN); }

void CProjectExplorerPane::OnCommand(wxCommandEvent& event) { RunCommand(CommandOfToolkitId(event.GetId())); }

// The one place that decides whether a command is available, used both for greying the tools and
// before running them. An id without a case counts as disabled.
bool CProjectExplorerPane::IsCommandEnabled(int32_t command) const {
  const CProjectExplorerModel& model = *m_model;
  switch (command) {
    case ID_EXPLORER_OPEN: return model.CanOpenView();
    case ID_EXPLORER_PROPERTY: return model.CanShowProperty();
    case ID_EXPLORER_OPEN_CLOSE: return model.CanOpenCloseItem();
    case ID_EXPLORER_UP: return model.CanMoveUp();
    case ID_EXPLORER_DOWN: return model.CanMoveDown();
    case ID_EXPLORER_FIND:
    case ID_EXPLORER_SETTINGS:
    case ID_EXPLORER_REFRESH:
    case ID_EXPLORER_LINK: return model.HasRoot();
    default: return false;
  }
}

void CProjectExplorerPane::OnUpdateCommand(wxUpdateUIEvent& event) {
  const int32_t command = CommandOfToolkitId(event.GetId());
  event.Enable(IsCommandEnabled(command));
  if (command == ID_EXPLORER_LINK) event.Check(m_model->m_bLinkView);
  // The mode choice has no command id in the bound range, so its state is refreshed along with the
  // tools'.
  m_mode->Enable(m_model->HasRoot());
}

void CProjectExplorerPane::RunCommand(int32_t command) {
  // Asked again here because activating an item comes straight to this method, without a tool or
  // menu entry that could be greyed.
  if (!IsCommandEnabled(command)) return;
  m_model->SetDocument(Document());
  switch (command) {
    case ID_EXPLORER_OPEN: m_model->OnOpenView(); break;
    case ID_EXPLORER_PROPERTY: {
      dw::shell::CShellMessage message;
      // Posted rather than sent, and only when the model could fill in the message.
      if (m_model->PropertyRequest(message)) dw::shell::PostToMainFrame(message);
      break;
    }
    case ID_EXPLORER_OPEN_CLOSE: m_model->OnOpenCloseItem(); break;
    case ID_EXPLORER_UP: m_model->OnUp(); break;
    case ID_EXPLORER_DOWN: m_model->OnDown(); break;
    case ID_EXPLORER_REFRESH: m_model->OnRefresh(); break;
    case ID_EXPLORER_LINK: m_model->OnViewLinking(); break;
    case ID_EXPLORER_SETTINGS: ShowSettings(); break;
    case ID_EXPLORER_FIND:
      // Each Find opens a new dialog; the pane answers only the newest one.
      if (m_findDialog != nullptr) m_findDialog->Destroy();
      m_findData = std::make_unique<wxFindReplaceData>(wxFR_DOWN);
      m_findDialog = new wxFindReplaceDialog(this, m_findData.get(), dw::ToWx(LoadPaneString(IDS_TIP_FIND)), wxFR_NOUPDOWN);
      // On the dialog itself: what it does not handle goes on to the application before it
      // reaches the pane, and the application's handlers would take it.
      m_findDialog->Bind(wxEVT_FIND, &CProjectExplorerPane::OnFindDialog, this);
      m_findDialog->Bind(wxEVT_FIND_NEXT, &CProjectExplorerPane::OnFindDialog, this);
      m_findDialog->Bind(wxEVT_FIND_CLOSE, &CProjectExplorerPane::OnFindDialog, this);
      // The dialog does not block: Show returns at once and each search arrives later in
      // OnFindDialog.
      m_findDialog->Show();
      break;
    default: break;
  }
}

void CProjectExplorerPane::OnFindDialog(wxFindDialogEvent& event) {
  // An event from a dialog that a newer Find has replaced is ignored.
  if (event.GetDialog() != m_findDialog) return;
  if (event.GetEventType() == wxEVT_FIND_CLOSE) {
    // The toolkit leaves the find dialog's destruction to the program. The pointer is cleared so
    // that the next Find does not destroy it a second time.
    m_findDialog->Destroy();
    m_findDialog = nullptr;
    return;
  }
  const int flags = event.GetFlags();
  // Only case and whole word are passed on; the dialog is made without a choice of direction.
  m_model->FindNext(dw::FromWx(event.GetFindString()), (flags & wxFR_MATCHCASE) != 0, (flags & wxFR_WHOLEWORD) != 0);
}

void CProjectExplorerPane::ShowSettings() {
  dw::dialogs::ExplorerSettingsValues values{m_settings.m_bViewSynchro, m_settings.m_bDisplayTooltip,
                                             m_settings.m_nSpanViewMode};
  CDlgProjectExplorerSetting dialog(this, values);
  // On Cancel neither the settings nor the model change.
  if (dialog.ShowModal() != wxID_OK) return;
  m_settings.m_bViewSynchro = dialog.GetValues().linkExplorerAndView;
  m_settings.m_bDisplayTooltip = dialog.GetValues().showTooltips;
  m_settings.m_nSpanViewMode = dialog.GetValues().spanViewMode;
  // The model's copies are taken from the settings just written, so both hold the same values from
  // here on.
  m_model->m_bLinkView = m_settings.m_bViewSynchro;
  m_model->m_bShowTips = m_settings.m_bDisplayTooltip;
  m_model->m_nSpanViewKind = m_settings.m_nSpanViewMode;
}
