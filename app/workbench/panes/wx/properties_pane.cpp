// The properties pane's property grid, filled from the explorer's selection and read again when
// the records change; it writes nothing.
#include <algorithm>

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include "app/document/hx_doc.h"
#include "app/workbench/panes/pane_strings.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "widgets/app/wx_text.h"

using namespace dw::panes;

constexpr int kGridId = 2;

namespace {

// Adds the node under the parent (the grid's root for null); names are made unique by their
// path, labels are shown as they stand.
void AddPropertyNode(wxPropertyGrid& grid, wxPGProperty* parent, const PropertyNode& node, const wxString& path) {
  const wxString name = path + L"/" + dw::ToWx(node.label);
  wxPGProperty* property = nullptr;
  switch (node.type) {
    case PropertyNode::Type::Group:
      property = new wxPropertyCategory(dw::ToWx(node.label), name);
      break;
    case PropertyNode::Type::File: {
      // The browse button works, but nothing chosen is written back: the grid shows it only.
      auto* file = new wxFileProperty(dw::ToWx(node.label), name, dw::ToWx(node.value));
      file->SetAttribute(wxPG_FILE_WILDCARD, dw::ToWx(LoadPaneString(IDS_FILE_FILTER)));
      property = file;
      break;
    }
    case PropertyNode::Type::Text:
      property = new wxStringProperty(dw::ToWx(node.label), name, dw::ToWx(node.value));
      break;
  }
  wxPGProperty* added = parent != nullptr ? grid.AppendIn(parent, property) : grid.Append(property);
  if (node.type == PropertyNode::Type::Text) grid.SetPropertyReadOnly(added, true);
  for (const PropertyNode& child : node.children) AddPropertyNode(grid, added, child, name);
  if (node.type == PropertyNode::Type::Group && node.collapsed) grid.Collapse(added);
}

}  // namespace

CPropertiesPane::CPropertiesPane(wxWindow* parent) : CXRDockablePane(parent, kPropertiesPaneId) {
  m_grid = new wxPropertyGrid(this, kGridId, wxDefaultPosition, wxDefaultSize, wxPG_DEFAULT_STYLE | wxPG_TOOLTIPS);
  m_grid->SetColumnCount(2);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid, 1, wxEXPAND);
  SetSizer(sizer);
  // The pane is a viewer: edits never reach the records.
  m_grid->Bind(wxEVT_PG_CHANGED, [](wxPropertyGridEvent&) {});
  m_grid->Bind(wxEVT_SET_FOCUS, &CPropertiesPane::OnFocus, this);
  // A click into the grid gives it the keys, and with them the explorer's selection: the toolkit's
  // grid takes no focus of itself for a click on its empty area, which left an empty pane empty.
  const auto focusOnClick = [this](wxMouseEvent& event) {
    if (wxWindow::FindFocus() != m_grid) m_grid->SetFocus();
    event.Skip();
  };
  m_grid->Bind(wxEVT_LEFT_DOWN, focusOnClick);
  m_grid->Bind(wxEVT_RIGHT_DOWN, focusOnClick);
  // A pane made wider or narrower fits its name column again, once the grid has its new size.
  m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    CallAfter([this] {
      if (m_grid->GetRoot()->GetChildCount() > 0) FitNameColumn();
    });
  });
}

void CPropertiesPane::SetSelection(int32_t kind, uint32_t objectId, uint32_t parentId) {
  m_kind = kind;
  m_objectId = objectId;
  m_parentId = parentId;
}

void CPropertiesPane::RefreshProperties() {
  m_grid->Clear();
  dw::doc::CHxDoc* document = m_document ? m_document() : nullptr;
  const std::vector<PropertyNode> groups = CPropertySets(document).Build(m_kind, m_objectId, m_parentId);
  for (const PropertyNode& group : groups) AddPropertyNode(*m_grid, nullptr, group, wxString());
  // The names are shown whole: the name column is as wide as its widest name (the pane is
  // narrow, so halving it cut names such as "Auto input group"); a text cut by the narrow pane
  // shows whole in its tooltip.
  if (!groups.empty()) FitNameColumn();
  m_grid->Refresh();
}

void CPropertiesPane::RecordsChanged() {
  if (m_objectId == 0 || m_refreshQueued) return;
  m_refreshQueued = true;
  CallAfter([this] {
    m_refreshQueued = false;
    if (m_objectId == 0) return;
    // The same object read again: what the person had opened, closed or scrolled to stays.
    const wxString kept = m_grid->SaveEditableState(wxPropertyGrid::ExpandedState | wxPropertyGrid::ScrollPosState);
    RefreshProperties();
    m_grid->RestoreEditableState(kept, wxPropertyGrid::ExpandedState | wxPropertyGrid::ScrollPosState);
  });
}

void CPropertiesPane::FitNameColumn() {
  // A name is drawn after the margin, indented by its depth below the groups, with the grid's
  // text gap on both sides.
  constexpr int kIndentPerLevel = 10;
  // The values keep room for a few characters; a name wider than what is left shows whole in
  // its tooltip.
  constexpr int kValueRoom = 60;
  int widest = 0;
  for (wxPropertyGridIterator it = m_grid->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it) {
    const wxPGProperty* property = *it;
    if (property->IsCategory()) continue;
    const int indent = std::max(0, static_cast<int>(property->GetDepth()) - 1) * kIndentPerLevel;
    widest = std::max(widest, indent + m_grid->GetTextExtent(property->GetLabel()).x);
  }
  const int wanted = m_grid->GetMarginWidth() + widest + 2 * wxPG_XBEFORETEXT + 2;
  m_grid->SetSplitterPosition(std::min(wanted, m_grid->GetClientSize().x - kValueRoom));
}

void CPropertiesPane::SetExplorer(CProjectExplorerPane* explorer) {
  m_explorer = explorer;
  if (m_explorer == nullptr || m_explorer->GetTree() == nullptr) return;
  // A pane that waited for a click showed nothing while objects were chosen one after another.
  m_explorer->GetTree()->Window()->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
    event.Skip();
    if (!IsShownOnScreen()) return;
    CallAfter([this] { TakeExplorerSelection(); });
  });
}

void CPropertiesPane::OnFocus(wxFocusEvent& event) {
  event.Skip();
  TakeExplorerSelection();
}

void CPropertiesPane::TakeExplorerSelection() {
  if (m_objectId != 0) {
    m_grid->Clear();
    m_objectId = 0;
    m_kind = -1;
  }
  m_parentId = 0;
  if (m_explorer == nullptr || !m_explorer->IsShownOnScreen()) return;
  CExplorerTreeCtrl* tree = m_explorer->GetTree();
  const TreeItem item = tree->GetSelectedItem();
  if (item == kNoItem) return;
  m_objectId = tree->GetItemData(item);
  const TreeItem parent = tree->GetParentItem(item);
  m_parentId = parent == kNoItem ? 0 : tree->GetItemData(parent);
  m_kind = m_explorer->Model().Tree().GetItemKind(item);
  if (m_objectId != 0) RefreshProperties();
}
