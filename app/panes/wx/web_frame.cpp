// The web frame's windows: the route tree pane, its drag and drop, the web view and the printed
// tree.
#include "app/panes/wx/web_frame.h"

#include <unistd.h>
#include <wx/dc.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>

#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/grids/net_grid_strings.h"
#include "app/panes/route_tree_draw.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_grid_commands.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/app/printout_device.h"
#include "widgets/app/toolkit_command_ids.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/shown_text.h"
#include "entities/network/hx_route.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "grid/ug_window.h"

namespace dw {

namespace {

class CWebTreeItemData : public wxTreeItemData {
 public:
  explicit CWebTreeItemData(int32_t id) : id(id) {}
  int32_t id;
};

// Marks the control's own event for its handler's lifetime (see RefillWhenFree).
class CTreeEventScope {
 public:
  explicit CTreeEventScope(int& depth) : m_depth(depth) { ++m_depth; }
  ~CTreeEventScope() { --m_depth; }
  CTreeEventScope(const CTreeEventScope&) = delete;
  CTreeEventScope& operator=(const CTreeEventScope&) = delete;

 private:
  int& m_depth;
};

WebTreeKey::Key TreeKeyOf(int code) {
  switch (code) {
    case WXK_TAB: return WebTreeKey::kTab;
    case WXK_INSERT: return WebTreeKey::kInsert;
    case WXK_DELETE: return WebTreeKey::kDelete;
    case WXK_RETURN: return WebTreeKey::kReturn;
    case 'C': return WebTreeKey::kC;
    case 'V': return WebTreeKey::kV;
    default: return WebTreeKey::kOther;
  }
}

}  // namespace

// ---- drag data ----

wxDataFormat CRouteDataObject::RouteFormat() { return wxDataFormat(wxString("application/x-drainwright-route")); }

CRouteDataObject::CRouteDataObject() : wxCustomDataObject(RouteFormat()) {}

void CRouteDataObject::SetRoute(const std::string& documentKey, int32_t routeId) {
  const std::string text = documentKey + "\n" + std::to_string(routeId);
  SetData(text.size(), text.data());
}

bool CRouteDataObject::GetRoute(std::string& documentKey, int32_t& routeId) const {
  const std::string text(static_cast<const char*>(GetData()), GetSize());
  const auto cut = text.find('\n');
  if (cut == std::string::npos || cut == 0) return false;
  try {
    std::size_t used = 0;
    const long id = std::stol(text.substr(cut + 1), &used);
    if (used != text.size() - cut - 1 || id <= 0 || id > INT32_MAX) return false;
    routeId = static_cast<int32_t>(id);
  } catch (const std::exception&) {
    return false;
  }
  documentKey = text.substr(0, cut);
  return true;
}

std::string DocumentDragKey(const doc::CHxDoc& doc) {
  return "drainwright:" + std::to_string(static_cast<long>(getpid())) + ":" +
         std::to_string(reinterpret_cast<std::uintptr_t>(&doc));
}

// ---- the running drag ----

namespace {

RouteDragSource& RunningRouteDrag() {
  static RouteDragSource drag;
  return drag;
}

}  // namespace

void BeginRouteDrag(const std::string& documentKey, int32_t routeId) { RunningRouteDrag() = {documentKey, routeId}; }

void EndRouteDrag() { RunningRouteDrag() = {}; }

const RouteDragSource& CurrentRouteDrag() { return RunningRouteDrag(); }

// ---- drop target ----

CTreeDropTarget::CTreeDropTarget(CTreePane& pane) : m_pane(pane), m_data(new CRouteDataObject) { SetDataObject(m_data); }

wxDragResult CTreeDropTarget::EffectAt(const CRouteDataObject& data, const wxPoint& at, bool ctrl) const {
  std::string key;
  int32_t routeId = 0;
  if (!data.GetRoute(key, routeId)) return wxDragNone;
  return EffectAt(key, routeId, at, ctrl);
}

wxDragResult CTreeDropTarget::EffectAt(const std::string& documentKey, int32_t routeId, const wxPoint& at,
                                       bool ctrl) const {
  if (!m_pane.FullMode() || routeId == 0) return wxDragNone;
  int flags = 0;
  const wxTreeItemId item = m_pane.Tree()->HitTest(at, flags);
  if (!item.IsOk()) return wxDragNone;
  const RouteDropEffect effect = RouteDropEffectFor(routeId, m_pane.IdOf(item), ctrl,
                                                    documentKey == DocumentDragKey(m_pane.Document()), m_pane.Queries());
  return effect == RouteDropEffect::kCopy ? wxDragCopy : effect == RouteDropEffect::kMove ? wxDragMove : wxDragNone;
}

void CTreeDropTarget::ScrollNearEdge(const wxPoint& at) {
  wxTreeCtrl* tree = m_pane.Tree();
  const wxSize client = tree->GetClientSize();
  // One line is the height of an item; the tree scrolls in its own units.
  int unitX = 0, unitY = 0;
  tree->GetScrollPixelsPerUnit(&unitX, &unitY);
  if (unitX <= 0 && unitY <= 0) return;
  int lineHeight = unitY;
  wxRect first;
  const wxTreeItemId top = tree->GetFirstVisibleItem();
  if (top.IsOk() && tree->GetBoundingRect(top, first)) lineHeight = std::max(1, first.height);
  int x = 0, y = 0;
  tree->GetViewStart(&x, &y);
  int toX = x, toY = y;
  if (unitY > 0) {
    const int lines = std::max(1, (lineHeight + unitY - 1) / unitY);
    if (at.y >= client.y - kScrollMargin) toY = y + lines;
    else if (at.y <= kScrollMargin) toY = std::max(0, y - lines);
  }
  if (unitX > 0) {
    if (at.x <= kScrollMargin) toX = std::max(0, x - 1);
    else if (at.x >= client.x - kScrollMargin) toX = x + 1;
  }
  if (toX != x || toY != y) tree->Scroll(toX, toY);
}

wxDragResult CTreeDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def) {
  wxTreeCtrl* tree = m_pane.Tree();
  int flags = 0;
  const wxTreeItemId item = tree->HitTest(wxPoint(x, y), flags);
  if (m_highlighted.IsOk() && m_highlighted != item) tree->SetItemDropHighlight(m_highlighted, false);
  m_highlighted = item;
  if (item.IsOk()) {
    // A closed route opens under the cursor, so a drop can reach the routes flowing into it.
    if (tree->ItemHasChildren(item) && !tree->IsExpanded(item)) tree->Expand(item);
    tree->SetItemDropHighlight(item, true);
  }
  ScrollNearEdge(wxPoint(x, y));
  // The data is handed over only at the drop: the effect is judged on this program's running
  // drag, and a drag from elsewhere is refused (its drop would be).
  const RouteDragSource& drag = CurrentRouteDrag();
  if (!item.IsOk() || drag.routeId == 0) return wxDragNone;
  return EffectAt(drag.documentKey, drag.routeId, wxPoint(x, y), def == wxDragCopy || wxGetKeyState(WXK_CONTROL));
}

void CTreeDropTarget::OnLeave() {
  if (m_highlighted.IsOk()) m_pane.Tree()->SetItemDropHighlight(m_highlighted, false);
  m_highlighted = wxTreeItemId();
}

wxDragResult CTreeDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def) {
  OnLeave();
  if (!GetData()) return wxDragNone;
  return Drop(*m_data, wxPoint(x, y), def == wxDragCopy || wxGetKeyState(WXK_CONTROL));
}

wxDragResult CTreeDropTarget::Drop(const CRouteDataObject& data, const wxPoint& at, bool ctrl) {
  const wxDragResult effect = EffectAt(data, at, ctrl);
  if (effect == wxDragNone) return wxDragNone;
  std::string key;
  int32_t routeId = 0;
  data.GetRoute(key, routeId);
  int flags = 0;
  const int32_t target = m_pane.IdOf(m_pane.Tree()->HitTest(at, flags));
  doc::CHxDoc& document = m_pane.Document();
  const int32_t destination = RouteDropDestination(target, m_pane.Queries());
  const int32_t targetWeb = document.Network().GetWebIdOfObject(target);
  const int32_t sourceWeb = document.Network().GetWebIdOfObject(routeId);
  bool done = false;
  if (effect == wxDragCopy) {
    done = document.Network().CopyRoute(sourceWeb, routeId, targetWeb, destination, true, true) != 0;
  } else {
    done = document.Network().MoveRoute(sourceWeb, routeId, targetWeb, destination, nullptr, true);
  }
  if (!done) return wxDragNone;
  document.SetModifiedFlag();
  m_pane.Rebuild();
  return effect;
}

// ---- tree pane ----

CTreePane::CTreePane(wxWindow* parent, doc::CHxDoc& doc, int32_t webId, bool fullMode)
    : wxPanel(parent, wxID_ANY), m_doc(doc), m_webId(webId), m_fullMode(fullMode), m_queries(doc, webId) {
  long style = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE;
  if (fullMode) style |= wxTR_EDIT_LABELS;
  m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tree, 1, wxEXPAND);
  SetSizer(sizer);
  m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CTreePane::OnSelChanged, this);
  m_tree->Bind(wxEVT_TREE_BEGIN_DRAG, &CTreePane::OnBeginDrag, this);
  m_tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CTreePane::OnBeginLabelEdit, this);
  m_tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &CTreePane::OnEndLabelEdit, this);
  m_tree->Bind(wxEVT_TREE_KEY_DOWN, &CTreePane::OnKeyDown, this);
  m_tree->SetDropTarget(new CTreeDropTarget(*this));
  Rebuild();
}

void CTreePane::Rebuild() {
  RebuildRouteTreeFromDocument(m_model, m_doc, m_webId);
  Refill();
}

WebFrameMessageResult CTreePane::OnDocumentMessage(const doc::CFrameMessage& message) {
  const WebFrameMessageResult result = ApplyWebFrameMessage(m_model, m_doc, m_webId, message);
  if (result == WebFrameMessageResult::kIgnored) return result;
  // A pending refill shows every change; until then the control's items are the old ones.
  if (m_refillPending) return result;
  switch (message.message) {
    case kWebFrameWebRenamed:
    case kWebFrameRouteRenamed: {
      const CRouteTreeModel::Item* item =
          message.message == kWebFrameWebRenamed ? m_model.Root() : m_model.FindRoute(message.lParam);
      const wxTreeItemId shown = item != nullptr ? ItemOf(item->data) : wxTreeItemId();
      if (shown.IsOk()) m_tree->SetItemText(shown, dw::ShownText(item->label));
      return result;
    }
    case kWebFrameRouteSelected: {
      const wxTreeItemId shown = ItemOf(message.lParam);
      if (shown.IsOk() && m_tree->GetSelection() != shown) {
        m_filling = true;
        m_tree->SelectItem(shown);
        m_tree->EnsureVisible(shown);
        m_filling = false;
      }
      return result;
    }
    case kWebFrameFlowOrder:
      return result;  // the tree's order is the one written
    case kWebFrameRouteMarked: {
      const CRouteTreeModel::Item* item = m_model.FindRoute(message.lParam);
      const wxTreeItemId shown = item != nullptr ? ItemOf(item->data) : wxTreeItemId();
      if (shown.IsOk())
        m_tree->SetItemTextColour(shown, item->overlay == CRouteTreeModel::kWaitingOverlay ? *wxLIGHT_GREY : wxNullColour);
      return result;
    }
    default:
      RefillWhenFree();
      return result;
  }
}

void CTreePane::RefillWhenFree() {
  if (m_inTreeEvent == 0) {
    Refill();
    return;
  }
  // A label edit or selection of the control is running: its item stays until it returns.
  m_refillPending = true;
  CallAfter([this]() {
    m_refillPending = false;
    Refill();
  });
}

void CTreePane::RenumberFloworder(int32_t id, bool recursive, bool notify) {
  WriteTreeFloworder(m_model, m_doc, id == 0 ? m_webId : id, recursive, notify, this);
}

void CTreePane::AddItems(const wxTreeItemId& parent, const CRouteTreeModel::Item& item) {
  for (const auto& child : item.children) {
    const wxTreeItemId added =
        m_tree->AppendItem(parent, dw::ShownText(child->label), -1, -1, new CWebTreeItemData(child->data));
    // The waiting mark: the toolkit's tree has no overlay images, so a waiting route shows grey.
    if (child->overlay == CRouteTreeModel::kWaitingOverlay) m_tree->SetItemTextColour(added, *wxLIGHT_GREY);
    AddItems(added, *child);
    if (child->expanded && !child->children.empty()) m_tree->Expand(added);
  }
}

void CTreePane::Refill() {
  m_filling = true;
  m_tree->DeleteAllItems();
  if (const CRouteTreeModel::Item* root = m_model.Root()) {
    const wxTreeItemId top = m_tree->AddRoot(dw::ShownText(root->label), -1, -1, new CWebTreeItemData(root->data));
    AddItems(top, *root);
    if (root->expanded) m_tree->Expand(top);
    const CRouteTreeModel::Item* selected = m_model.Selected();
    const wxTreeItemId item = ItemOf(selected != nullptr ? selected->data : root->data);
    if (item.IsOk()) m_tree->SelectItem(item);
  }
  m_filling = false;
}

wxTreeItemId CTreePane::ItemOf(int32_t id) const {
  const wxTreeItemId root = m_tree->GetRootItem();
  if (!root.IsOk()) return {};
  std::vector<wxTreeItemId> stack{root};
  while (!stack.empty()) {
    const wxTreeItemId item = stack.back();
    stack.pop_back();
    if (IdOf(item) == id) return item;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
         child = m_tree->GetNextChild(item, cookie))
      stack.push_back(child);
  }
  return {};
}

int32_t CTreePane::IdOf(const wxTreeItemId& item) const {
  if (!item.IsOk()) return 0;
  const auto* data = dynamic_cast<CWebTreeItemData*>(m_tree->GetItemData(item));
  return data != nullptr ? data->id : 0;
}

bool CTreePane::IsInWebFrame() const {
  for (const wxWindow* up = GetParent(); up != nullptr; up = up->GetParent())
    if (dynamic_cast<const CWebFrame*>(up) != nullptr) return true;
  return false;
}

void CTreePane::OnSelChanged(wxTreeEvent& event) {
  if (m_filling) return;
  const CTreeEventScope scope(m_inTreeEvent);
  const int32_t id = IdOf(event.GetItem());
  CRouteTreeModel::Item* item = m_model.FindItemOrRoot(id);
  m_model.Select(item);
  if (!TreePanePassesNotifications(IsInWebFrame())) return;
  if (id != m_webId) m_doc.SetCurrentRoute(this, id, true);
  if (m_onSelect) m_onSelect(id);
}

void CTreePane::OnBeginDrag(wxTreeEvent& event) {
  const int32_t id = IdOf(event.GetItem());
  // Webs are never dragged; in slave mode nothing is.
  if (!m_fullMode || id == 0 || m_queries.IsWeb(id)) return;
  // The dragged route is the selected one, shown in the view, before the drag runs.
  if (m_tree->GetSelection() != event.GetItem()) m_tree->SelectItem(event.GetItem());
  CRouteDataObject data;
  data.SetRoute(DocumentDragKey(m_doc), id);
  BeginRouteDrag(DocumentDragKey(m_doc), id);
  wxDropSource source(data, m_tree);
  // A plain drag moves (the toolkit would otherwise offer a copy first); Ctrl, read from the
  // keyboard by the target, copies.
  source.DoDragDrop(wxDrag_DefaultMove);
  EndRouteDrag();
  if (auto* target = dynamic_cast<CTreeDropTarget*>(m_tree->GetDropTarget())) target->OnLeave();
}

void CTreePane::OnBeginLabelEdit(wxTreeEvent& event) {
  if (!m_fullMode) {
    event.Veto();
    return;
  }
  // A name shown shortened is not edited in place: the edit would start from the shortened text.
  const int32_t id = IdOf(event.GetItem());
  const CRouteTreeModel::Item* item = id == m_webId ? m_model.Root() : m_model.FindRoute(id);
  if (item != nullptr && item->label.size() > dw::kShownTextLimit) event.Veto();
}

void CTreePane::OnEndLabelEdit(wxTreeEvent& event) {
  if (event.IsEditCancelled()) return;
  const CTreeEventScope scope(m_inTreeEvent);
  const int32_t id = IdOf(event.GetItem());
  const std::wstring text = event.GetLabel().ToStdWstring();
  if (id == m_webId) {
    // The root renames the web; the document refuses a name another web has, and says so.
    if (m_doc.Network().RenameWeb(m_webId, text, true, false) == 0) {
      event.Veto();
      return;
    }
    m_model.SetLabel(id, text);
    if (m_onRename) m_onRename();
    return;
  }
  CHxRoute route = m_doc.Network().GetRoute(id);
  // The document checks the number and says why it refuses one; the tree keeps the old label.
  // The edited item takes its label from the edit, so the document tells no frame of it.
  if (route.id() == 0 || m_doc.Network().ChangeRoutenum(this, route, text, false) != 1) {
    event.Veto();
    return;
  }
  m_doc.SetModifiedFlag();
  // A number typed full-width is stored in its plain form: the item shows what was stored.
  const std::wstring stored = m_doc.Network().GetRoutenum(id);
  if (stored != text) {
    event.Veto();
    m_tree->SetItemText(event.GetItem(), stored);
  }
  m_model.SetLabel(id, stored);
  if (m_onRename) m_onRename();
}

void CTreePane::OnKeyDown(wxTreeEvent& event) {
  const wxKeyEvent& key = event.GetKeyEvent();
  WebTreeKey pressed;
  pressed.key = TreeKeyOf(key.GetKeyCode());
  pressed.ctrl = key.ControlDown();
  pressed.shift = key.ShiftDown();
  pressed.alt = key.AltDown();
  const WebTreeKeyAction action = WebTreeKeyDown(pressed, m_model, m_fullMode);
  if (m_onKey && (action.postToFrame != 0 || action.postToView != 0) && TreePanePassesNotifications(IsInWebFrame()))
    m_onKey(action);
  if (!action.consumed) event.Skip();
}

// ---- printing ----

CRouteTreePrintout::CRouteTreePrintout(const CRouteTreeModel& tree, std::wstring endName, const RouteTreePrintMethod& method)
    : wxPrintout(LoadWebFrameString(IDS_WF_PRINT_TITLE)), m_tree(tree), m_endName(std::move(endName)), m_method(method) {}


void CRouteTreePrintout::OnPreparePrinting() {
  m_layout.ResetExtents();
  // Below the smallest scale nothing is printed.
  if (m_method.scale < 1) return;
  CPrintoutDevice printer(*this);
  platform::device::CCairoDC* device = printer.Device();
  if (device == nullptr) return;
  const CRect pageRect = PrepareRouteTreeDevice(*device, m_method.scale);
  m_layout.LayoutTreePages(m_tree, m_endName, m_method.printAll, CDcRouteTreeMetrics(*device), pageRect);
}

bool CRouteTreePrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

void CRouteTreePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *pageFrom = PageCount() > 0 ? 1 : 0;
  *maxPage = *pageTo = PageCount();
}

bool CRouteTreePrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  CPrintoutDevice printer(*this);
  platform::device::CCairoDC* device = printer.Device();
  if (device == nullptr) return false;
  PrepareRouteTreeDevice(*device, m_method.scale);
  DrawRouteTreePage(*device, m_layout.Pages()[static_cast<std::size_t>(page - 1)], m_layout.PageLabelPosition());
  return true;
}

// ---- web view ----

CWebView::CWebView(wxWindow* parent, CTreePane& pane) : wxPanel(parent, wxID_ANY), m_pane(pane) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_title = new wxStaticText(this, wxID_ANY, wxString());
  sizer->Add(m_title, 0, wxALL, 8);
  auto* grid = new wxFlexGridSizer(2, 4, 12);
  const uint32_t labels[4] = {IDS_WF_ROUTE_NUMBER, IDS_WF_DESTINATION, IDS_WF_SPAN_COUNT, IDS_WF_ROUTE_LENGTH};
  for (int i = 0; i < 4; ++i) {
    m_labels[i] = new wxStaticText(this, wxID_ANY, LoadWebFrameString(labels[i]));
    m_values[i] = new wxStaticText(this, wxID_ANY, wxString());
    grid->Add(m_labels[i]);
    grid->Add(m_values[i], 0, wxEXPAND);
  }
  grid->AddGrowableCol(1);
  sizer->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  m_grid = std::make_unique<CWebGrid>();
  m_grid->SetDocument(&pane.Document(), this);
  m_grid->SetFullMode(pane.FullMode());
  // The headings are measured in the grid's font as the window draws them (the window runs the
  // grid's setup while it is being made, so the view stands in for it until then).
  m_grid->SetTextMeasure([this](const std::wstring& text) {
    return UGMeasureText(m_gridWindow != nullptr ? *m_gridWindow : *static_cast<wxWindow*>(this),
                         m_grid->GetFont(m_grid->GetNormalFont()), text);
  });
  auto* gridWindow = new CUGWindow(this, wxID_ANY, *m_grid);
  m_gridWindow = gridWindow;
  m_gridWindow->Hide();
  // The grid window lays its cells out on its own size event first.
  m_gridWindow->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    CallAfter([this]() { FitGridToWindow(); });
  });
  // A destination change closes up the inflow order under the old and the new destination.
  m_grid->SetFloworderRenumber([&pane](int32_t id) { pane.RenumberFloworder(id, false, false); });
  // The grid's popup menu carries the program's command ids; the web frame runs them.
  gridWindow->SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  sizer->Add(m_gridWindow, 1, wxEXPAND | wxALL, 8);
  SetSizer(sizer);
}

void CWebView::FitGridToWindow() {
  const wxSize size = m_gridWindow->GetClientSize();
  const long rows = m_grid->GetNumberRows();
  if (!m_gridWindow->IsShown() || size.x <= 0 || size.y <= 0 || m_grid->GetNumberCols() < 1) return;
  m_grid->FitToWindow(0, 0);
  const int height = size.y - m_grid->GetTH_Height();
  if (rows <= 0 || height <= 0) return;
  const int each = static_cast<int>(height / rows);
  for (long row = 0; row + 1 < rows; ++row) m_grid->SetRowHeight(row, each);
  m_grid->SetRowHeight(rows - 1, static_cast<int>(height - (rows - 1) * each));
}

void CWebView::RefreshView() {
  if (m_grid->ShownRoute() != nullptr) m_grid->Reload();
  m_pane.Rebuild();
  const CRouteTreeModel::Item* selected = m_pane.Model().Selected();
  ShowRoute(selected != nullptr ? selected->data : m_pane.WebId());
}

CWebView::~CWebView() { DestroyChildren(); }

void CWebView::ShowRoute(int32_t id) {
  m_shown = id;
  ShowForm();
  if (m_pane.Queries().IsWeb(id)) m_gridWindow->Hide();
  else m_gridWindow->Show(m_grid->LoadRoute(id));
  Layout();
  FitGridToWindow();
}

void CWebView::ShowForm() {
  doc::CHxDoc& document = m_pane.Document();
  if (m_pane.Queries().IsWeb(m_shown)) {
    WebTreeHeader header;
    ReadWebTreeHeader(document, m_shown, header);
    m_title->SetLabel(header.name);
    m_values[0]->SetLabel(wxString());
    m_values[1]->SetLabel(header.endName);
    m_values[2]->SetLabel(FormatW(L"%d", document.Network().GetSpanCount(m_shown)));
    m_values[3]->SetLabel(wxString());
    return;
  }
  const CRoute* route = document.GetObjectManager()->GetRouteObjectOriginal(m_shown);
  IdList spans;
  document.Network().GetSpanIdList(m_shown, spans);
  m_title->SetLabel(route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring());
  m_values[0]->SetLabel(route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring());
  m_values[1]->SetLabel(route != nullptr ? route->GetSubAttribute(L"connectnum") : std::wstring());
  m_values[2]->SetLabel(FormatW(L"%d", static_cast<int>(spans.size())));
  m_values[3]->SetLabel(FormatW(L"%.3f", document.Network().GetSpanLength(spans)));
}

void CWebView::OnDocumentHint(const doc::CObjectHint& hint, const CHxObject* object) {
  m_grid->OnViewHint(hint, object, m_pane.WebId());
  // The form over the grid follows the same changes to the shown route and its spans.
  if (object == nullptr || m_shown == 0 || m_pane.Queries().IsWeb(m_shown)) return;
  bool touchesForm = false;
  if ((hint.kind & doc::kHintRoute) != 0) {
    touchesForm = hint.operation == doc::kHintChanged && object->id() == m_shown;
  } else if ((hint.kind & doc::kHintSpan) != 0 &&
             (hint.operation & (doc::kHintChanged | doc::kHintAdded | doc::kHintDeleting)) != 0) {
    CObjectManager* store = m_pane.Document().GetObjectManager();
    const CSpan* span = store != nullptr ? store->GetSpanObjectOriginal(object->id()) : nullptr;
    touchesForm = span != nullptr && static_cast<int32_t>(span->GetRouteId()) == m_shown;
  }
  if (!touchesForm) return;
  // A span being deleted is still in the store: the form counts the spans once it has gone.
  if ((hint.operation & doc::kHintDeleting) != 0) CallAfter([this]() { ShowForm(); });
  else ShowForm();
}

bool CWebView::RouteGridCommand(int32_t command, HxCmdState* state) {
  if (!IsWebGridCommand(command)) return false;
  // Refresh reads the store again whatever the view shows.
  if (command == kHxCmdRefresh) {
    if (state == nullptr) RefreshView();
    return true;
  }
  // The grid is hidden while the web's root is selected: its commands are off.
  if (!m_gridWindow->IsShown()) {
    if (state != nullptr) state->Enable(false);
    return state != nullptr;
  }
  return RouteWebGridCommand(*m_grid, command, state);
}

wxString CWebView::FormText() const {
  wxString text = m_title->GetLabel();
  for (int i = 0; i < 4; ++i) text << "\n" << m_labels[i]->GetLabel() << "=" << m_values[i]->GetLabel();
  return text;
}

bool CWebView::CanPrint() const {
  const CRouteTreeModel::Item* root = const_cast<CTreePane&>(m_pane).Model().Root();
  return root != nullptr && !root->children.empty();
}

int32_t CWebView::NewRoute() {
  doc::CHxDoc& document = m_pane.Document();
  CObjectManager* store = document.GetObjectManager();
  const int32_t webId = m_pane.WebId();
  const CRouteTreeModel::Item* selected = m_pane.Model().Selected();
  WebTreeHeader header;
  if (store == nullptr || selected == nullptr || !ReadWebTreeHeader(document, webId, header)) return 0;
  const std::wstring number = ProposeNewRouteNumber(m_pane.Queries(), header.endName);
  // The destination: the web's flow end for the root, else the selected route.
  int32_t destination = 0;
  std::wstring destinationNumber = header.endName;
  if (selected->data != webId || store->GetWebObjectOriginal(webId) == nullptr) {
    const CRoute* into = store->GetRouteObjectOriginal(selected->data);
    if (into == nullptr) return 0;
    destination = selected->data;
    destinationNumber = into->GetSubAttribute(L"routenum");
  }
  CAttributeMap defaults;
  if (gpObDefManager != nullptr) gpObDefManager->GetDefValue(L"route", defaults);
  CHxRoute route;
  route.Initialize(defaults);
  route.SetOrder(document.Network().GetRouteCount(webId) + 1);
  route.SetFloworder(1);
  route.SetWebid(webId);
  route.SetRoutenum(number);
  route.SetConnectid(destination);
  route.SetConnectnum(destinationNumber);
  route.SetRtstate(1);
  const int32_t parentId = selected->data;
  CSpan* first = nullptr;
  const CRoute* created = document.Network().CreateRoute(this, route, first, true, true);
  if (created == nullptr) return 0;
  const auto createdId = static_cast<int32_t>(created->GetObjectId());
  // The new route is the destination's first inflow; the others follow in their tree order.
  std::vector<int32_t> inflows{createdId};
  if (const CRouteTreeModel::Item* into = m_pane.Model().FindItemOrRoot(parentId)) {
    for (const auto& child : into->children)
      if (child->data != createdId) inflows.push_back(child->data);
  }
  int32_t order = 0;
  for (const int32_t id : inflows)
    if (CRoute* inflow = store->GetRouteObjectOriginal(id)) inflow->WriteSubAttribute(L"floworder", FormatW(L"%d", ++order));
  document.SetModifiedFlag();
  // The tree shows the new route selected.
  document.SetCurrentRoute(this, createdId, false);
  m_pane.Rebuild();
  return createdId;
}

void CWebView::SetPrintMethod(bool byScaling, int32_t scale) {
  m_print.printAll = byScaling;
  m_print.scale = scale;
}

void CWebView::TakeExpandedStatesFromTree() {
  wxTreeCtrl* tree = m_pane.Tree();
  CRouteTreeModel& model = m_pane.Model();
  const wxTreeItemId root = tree->GetRootItem();
  if (!root.IsOk()) return;
  std::vector<wxTreeItemId> stack{root};
  while (!stack.empty()) {
    const wxTreeItemId item = stack.back();
    stack.pop_back();
    const int32_t id = m_pane.IdOf(item);
    CRouteTreeModel::Item* node = id == m_pane.WebId() ? model.Root() : model.FindRoute(id);
    if (node != nullptr) node->expanded = tree->IsExpanded(item);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk(); child = tree->GetNextChild(item, cookie))
      stack.push_back(child);
  }
}

std::unique_ptr<CRouteTreePrintout> CWebView::NewPrintout() {
  if (!m_print.printAll) TakeExpandedStatesFromTree();
  WebTreeHeader header;
  ReadWebTreeHeader(m_pane.Document(), m_pane.WebId(), header);
  return std::make_unique<CRouteTreePrintout>(m_pane.Model(), header.endName, m_print);
}

bool CWebView::PrintTree(const wxPrintData& data, bool showDialog) {
  if (!CanPrint()) return false;
  wxPrintDialogData dialogData(data);
  wxPrinter printer(&dialogData);
  const std::unique_ptr<CRouteTreePrintout> printout = NewPrintout();
  return printer.Print(this, printout.get(), showDialog);
}

bool CWebView::PrintTreeToPdf(const std::string& path, double widthMm, double heightMm, int* pages) {
  if (!CanPrint()) return false;
  const std::unique_ptr<CRouteTreePrintout> printout = NewPrintout();
  const bool printed = RunPrintoutToPdf(*printout, path, widthMm, heightMm, 300);
  if (pages != nullptr) *pages = printout->PageCount();
  return printed;
}

wxPrintPreview* CWebView::PreviewTree(wxWindow* frameParent) {
  if (!CanPrint()) return nullptr;
  auto* preview = new wxPrintPreview(NewPrintout().release(), NewPrintout().release());
  if (!preview->IsOk()) {
    delete preview;
    return nullptr;
  }
  auto* frame = new wxPreviewFrame(preview, frameParent, LoadWebFrameString(IDS_WF_PRINT_TITLE));
  // Closed, it gives the keyboard back to the main window (its keys work again without a click).
  dw::GiveKeyboardBackWhenClosed(frame, this);
  frame->Initialize();
  frame->Show();
  return preview;
}

// ---- frame ----

CWebFrame::CWebFrame(wxWindow* parent, doc::CHxDoc& doc, int32_t webId, bool fullMode, int32_t* treeSize)
    : wxPanel(parent, wxID_ANY), m_treeSize(treeSize) {
  auto* splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3D);
  m_pane = new CTreePane(splitter, doc, webId, fullMode);
  m_view = new CWebView(splitter, *m_pane);
  splitter->SplitVertically(m_pane, m_view, treeSize != nullptr && treeSize[0] > 0 ? treeSize[0] : 220);
  splitter->SetMinimumPaneSize(80);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(splitter, 1, wxEXPAND);
  SetSizer(sizer);
  m_pane->SetSelectionHandler([this](int32_t id) {
    m_view->ShowRoute(id);
    UpdateTitle();
  });
  m_pane->SetRenameHandler([this] { UpdateTitle(); });
  m_pane->SetKeyHandler([this](const WebTreeKeyAction& action) {
    const int32_t command = action.postToFrame != 0 ? action.postToFrame : action.postToView;
    CallAfter([this, command]() { RunCommand(command); });
  });
  // The context menu of the item under the mouse; the frame's own commands run here, the
  // others (New Route, View Route, Property) go on to the program.
  m_pane->Tree()->Bind(wxEVT_TREE_ITEM_MENU, [this](wxTreeEvent& event) {
    if (!event.GetItem().IsOk() || !TreePanePassesNotifications(m_pane->IsInWebFrame())) return;
    m_pane->Tree()->SelectItem(event.GetItem());
    const CRouteTreeModel::Item* item = m_pane->Model().Selected();
    if (item == nullptr) return;
    wxMenu menu;
    const bool japanese = GetUiLanguage() == Language::Japanese;
    for (const WebTreeMenuItem& entry : WebTreeContextMenu(m_pane->FullMode(), m_pane->Model().IsRootSelected())) {
      if (entry.command == 0) {
        menu.AppendSeparator();
        continue;
      }
      menu.Append(ToolkitCommandId(entry.command), japanese ? entry.japanese : entry.english);
      if (IsFrameCommand(entry.command)) menu.Enable(ToolkitCommandId(entry.command), IsCommandEnabled(entry.command));
    }
    m_pane->Tree()->PopupMenu(&menu, event.GetPoint());
  });
  // The tree's and the grid's popup menus: the route and grid commands run here, the others
  // (New Route, View Route, Property) go on to the program.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnCommandEvent(event, IsPaneCommand); });
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { OnCommandStateEvent(event, IsPaneCommand); });
  const CRouteTreeModel::Item* selected = m_pane->Model().Selected();
  m_view->ShowRoute(selected != nullptr ? selected->data : webId);
}

CWebFrame::~CWebFrame() {
  if (m_treeSize == nullptr || m_pane == nullptr) return;
  const wxSize size = m_pane->GetSize();
  if (size.x <= 0 || size.y <= 0) return;
  m_treeSize[0] = size.x;
  m_treeSize[1] = size.y;
}

bool CWebFrame::IsTabCommand(int32_t command) {
  return IsPaneCommand(command) || command == kCmdWebPrint || command == kCmdWebPrintPreview || command == kCmdWebNewRoute;
}

bool CWebFrame::IsPaneCommand(int32_t command) { return IsFrameCommand(command) || IsWebGridCommand(command); }

void CWebFrame::OnCommandEvent(wxCommandEvent& event, bool (*answers)(int32_t)) {
  const int32_t command = CommandOfToolkitId(event.GetId());
  if (!answers(command)) {
    event.Skip();
    return;
  }
  RunCommand(command);
}

void CWebFrame::OnCommandStateEvent(wxUpdateUIEvent& event, bool (*answers)(int32_t)) {
  const int32_t command = CommandOfToolkitId(event.GetId());
  if (!answers(command)) {
    event.Skip();
    return;
  }
  HxCmdState state;
  // The element that asks, as the main window passes it on (1 menu, 2 toolbar, 3 ribbon).
  state.kind = static_cast<int>(event.GetExtraLong());
  CommandState(command, state);
  ShowWebGridCommandState(event, command, state);
}

bool CWebFrame::IsFrameCommand(int32_t command) {
  switch (command) {
    case kCmdWebCopyRoute:
    case kCmdWebPasteRoute:
    case kCmdWebDeleteRoute:
    case kCmdWebMakeRouteLast:
    case kCmdWebChangeFlowOrder:
    case kCmdWebChangeFlowOrderAll: return true;
    default: return false;
  }
}

int64_t CWebFrame::OnDocumentMessage(const doc::CFrameMessage& message) {
  const WebFrameMessageResult result = m_pane->OnDocumentMessage(message);
  if (message.message == kWebFrameRouteRows && message.lParam == m_view->ShownId()) m_view->ShowRoute(message.lParam);
  if (result == WebFrameMessageResult::kIgnored) return 0;
  const CRouteTreeModel::Item* selected = m_pane->Model().Selected();
  m_view->ShowRoute(selected != nullptr ? selected->data : m_pane->WebId());
  UpdateTitle();
  return 1;
}

std::wstring CWebFrame::Title() const {
  const CRouteTreeModel::Item* root = m_pane->Model().Root();
  return WebFrameTitle(root != nullptr ? root->label : std::wstring(), m_pane->Model());
}

void CWebFrame::SetTitleHandler(std::function<void(const std::wstring&)> handler) {
  m_onTitle = std::move(handler);
  UpdateTitle();
}

void CWebFrame::UpdateTitle() {
  if (m_onTitle) m_onTitle(Title());
}

void CWebFrame::CommandState(int32_t command, HxCmdState& state) const {
  if (IsWebGridCommand(command)) {
    // A command the grid does not answer stays off.
    if (!m_view->RouteGridCommand(command, &state)) state.Enable(false);
    return;
  }
  if (command == kCmdWebPrint || command == kCmdWebPrintPreview) {
    state.Enable(m_view->CanPrint());
  } else if (command == kCmdWebNewRoute) {
    // New Route makes a route under the selected item, in full mode only.
    state.Enable(m_pane->FullMode() && m_pane->Model().Selected() != nullptr);
  } else {
    state.Enable(IsWebFrameCommandEnabled(command, m_pane->Model(), m_copied, m_pane->Queries()));
  }
}

bool CWebFrame::IsCommandEnabled(int32_t command) const {
  HxCmdState state;
  CommandState(command, state);
  return state.enabled;
}

bool CWebFrame::RunCommand(int32_t command) {
  if (!IsCommandEnabled(command)) return false;
  // Printing goes through the printer's dialog; the preview opens in a window of its own.
  if (command == kCmdWebPrint) {
    // The program's printer settings are the document manager's.
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return m_view->PrintTree(manager != nullptr ? manager->GetPageSetupDialogData().GetPrintData() : wxPrintData(), true);
  }
  if (command == kCmdWebPrintPreview) return m_view->PreviewTree(wxGetTopLevelParent(this)) != nullptr;
  if (IsWebGridCommand(command)) return m_view->RouteGridCommand(command, nullptr);
  if (command == kCmdWebNewRoute) {
    const int32_t created = m_view->NewRoute();
    if (created != 0) m_view->ShowRoute(created);
    return created != 0;
  }
  doc::CHxDoc& document = m_pane->Document();
  CRouteTreeModel& tree = m_pane->Model();
  const int32_t webId = m_pane->WebId();
  const int32_t selected = tree.GetSelectedObjectId();
  switch (command) {
    case kCmdWebCopyRoute:
      m_copied = selected;
      return true;
    case kCmdWebPasteRoute:
      if (document.Network().CopyRoute(document.Network().GetWebIdOfObject(m_copied), m_copied, webId, selected, true, true) == 0)
        return false;
      break;
    case kCmdWebDeleteRoute: {
      // Routes flowing into it go too (Yes) or flow on to the web's end (No); Cancel stops.
      bool withUpstream = false;
      if (m_pane->Queries().HasUpstream(selected)) {
        const std::wstring label = tree.Selected()->label;
        const MsgResult answer = GetUserInterface().MessageBox(
            InsertMessageArgs(LoadNetGridString(IDS_NET_DELETE_UPSTREAM), label.c_str(), nullptr),
            LoadNetGridString(IDS_NET_ROUTE_DELETE_CAPTION), MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::No);
        if (answer == MsgResult::Cancel) return false;
        withUpstream = answer == MsgResult::Yes;
      } else {
        // A route alone is asked for too: the key Delete must not take its spans at once.
        const std::wstring label = tree.Selected()->label;
        const MsgResult answer = GetUserInterface().MessageBox(
            InsertMessageArgs(LoadNetGridString(IDS_NET_DELETE_ROUTES), label.c_str(), nullptr),
            LoadNetGridString(IDS_NET_ROUTE_DELETE_CAPTION), MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
        if (answer != MsgResult::Yes) return false;
      }
      const int32_t parent = tree.Selected()->parent != nullptr ? tree.Selected()->parent->data : webId;
      const bool upstreamToFlowEnd = !withUpstream && !tree.Selected()->children.empty();
      if (m_copied == selected) m_copied = 0;
      document.Network().DeleteRoutes(nullptr, selected, withUpstream);
      if (m_pane->Queries().IsRouteStored(selected)) {
        // The store kept the route: the tree shows it as stored.
        m_pane->Rebuild();
        return false;
      }
      // The document's deletion notice took the item out of the tree (the kept upstream routes
      // at the top of the root, in their order); without a channel from the document the tree
      // takes the same notice here.
      if (tree.FindRoute(selected) != nullptr) {
        doc::CFrameMessage deleted;
        deleted.message = kWebFrameRouteDeleting;
        deleted.wParam = withUpstream ? CRouteTreeModel::kUpstreamDeletedToo : CRouteTreeModel::kUpstreamToFlowEnd;
        deleted.lParam = selected;
        m_pane->OnDocumentMessage(deleted);
      }
      // The routes left under the former destination close up their inflow order, and the
      // routes now at the flow end keep the order the tree shows.
      m_pane->RenumberFloworder(parent, false, false);
      if (upstreamToFlowEnd && parent != webId) m_pane->RenumberFloworder(webId, false, false);
      document.SetModifiedFlag();
      const CRouteTreeModel::Item* now = tree.Selected();
      m_view->ShowRoute(now != nullptr ? now->data : webId);
      return true;
    }
    case kCmdWebMakeRouteLast:
      document.Network().ResetFlowEnd(selected);
      break;
    case kCmdWebChangeFlowOrder:
    case kCmdWebChangeFlowOrderAll:
      m_pane->RenumberFloworder(tree.Selected()->data, command == kCmdWebChangeFlowOrderAll, true);
      break;
    default:
      return false;
  }
  document.SetModifiedFlag();
  m_pane->Rebuild();
  const CRouteTreeModel::Item* now = tree.Selected();
  m_view->ShowRoute(now != nullptr ? now->data : webId);
  return true;
}

}  // namespace dw
