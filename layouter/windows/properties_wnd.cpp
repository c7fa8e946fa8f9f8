// The properties pane: a format file's or the folder's properties in a read-only property grid.
#include "layouter/windows/properties_wnd.h"

#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include "base/support/support_file_path.h"
#include "layouter/model/file_properties.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/pane_events.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

namespace {

// Each property needs a name of its own in the grid; the labels may repeat.
wxPGProperty* PropertyOfPropertyNode(const PropertyNode& node, bool topLevel, int& counter) {
  // The counter is passed by reference through the whole tree, so a first group with two children
  // gets p0, p1 and p2, and no name comes up twice in one fill.
  const wxString name = wxString::Format(wxT("p%d"), counter++);
  wxPGProperty* property = nullptr;
  // Only a group at the top becomes a category. A group nested under another node is a string
  // property with an empty value, which can still hold children.
  if (node.group && topLevel) {
    property = new wxPropertyCategory(ToWx(node.label), name);
  } else if (node.group) {
    property = new wxStringProperty(ToWx(node.label), name, wxString());
  } else if (!node.choices.empty()) {
    // No value array is given, so the labels are numbered from 0 in their order and node.choice
    // serves directly as the value. A negative choice shows the first label.
    wxArrayString labels;
    for (const std::wstring& choice : node.choices) labels.Add(ToWx(choice));
    property = new wxEnumProperty(ToWx(node.label), name, labels, wxArrayInt(), node.choice < 0 ? 0 : node.choice);
  } else {
    property = new wxStringProperty(ToWx(node.label), name, ToWx(node.value));
  }
  return property;
}

// Adds a node and then its children, depth first. A null parent marks the top level, which also
// decides how a group is shown. The grid owns a property once it is added, so nothing here deletes
// it.
void AppendPropertyNode(wxPropertyGrid* grid, wxPGProperty* parent, const PropertyNode& node, int& counter) {
  wxPGProperty* property = PropertyOfPropertyNode(node, parent == nullptr, counter);
  property = parent ? grid->AppendIn(parent, property) : grid->Append(property);
  for (const PropertyNode& child : node.children) AppendPropertyNode(grid, property, child, counter);
  // Shown, not editable.
  property->Enable(false);
}

}  // namespace

CPropertiesToolBar::CPropertiesToolBar(wxWindow* parent)
    : wxToolBar(parent, 116, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER) {
  const struct {
    int32_t command;
    const char* art;
  } tools[] = {{32795, wxART_LIST_VIEW}, {32792, wxART_REPORT_VIEW}, {32793, wxART_HELP_SETTINGS}, {32794, wxART_EDIT}};
  SetToolBitmapSize(wxSize(16, 16));
  for (const auto& tool : tools)
    AddTool(ToolkitCommandId(tool.command), wxString(), wxArtProvider::GetBitmap(tool.art, wxART_OTHER, wxSize(16, 16)));
  // The toolbar takes up the added tools only when it is realized, so this comes after the loop.
  Realize();
}

CPropertiesWnd::CPropertiesWnd(wxWindow* parent, wxWindowID id) : CXRDockablePane(parent, id) {
  m_toolBar = new CPropertiesToolBar(this);
  m_grid = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxPG_DEFAULT_STYLE | wxPG_BOLD_MODIFIED);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_toolBar, 0, wxEXPAND);
  sizer->Add(m_grid, 1, wxEXPAND);
  SetSizer(sizer);
  // The toolbar's four buttons have never had a command.
  for (int32_t command = ID_PROPERTIES_TOOL_FIRST; command <= ID_PROPERTIES_TOOL_LAST; ++command)
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, ToolkitCommandId(command));
  Bind(DW_EVT_LAYOUTER_SHOW_PROPERTIES, &CPropertiesWnd::OnShowProperties, this);
  // Focus given to the pane goes on to the grid.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_grid->SetFocus(); });
  Layout();
}

void CPropertiesWnd::ShowFileProperties(const std::optional<std::wstring>& path) {
  if (!m_grid) return;
  // The names start again at p0 on each fill, so the old properties must go first or the new names
  // would clash with them.
  m_grid->Clear();
  const std::wstring folder =
      GetLayouterContext().supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
  // Stays 0 when there is no group to show, and the splitter is then left alone.
  int counter = 0;
  for (const PropertyNode& group : BuildFileProperties(path, folder)) AppendPropertyNode(m_grid, nullptr, group, counter);
  // The labels in full; a value longer than the rest of the pane is cut.
  if (counter > 0) m_grid->SetSplitterLeft(false);
  m_grid->Refresh();
}

void CPropertiesWnd::OnShowProperties(CShowPropertiesEvent& event) {
  // The grid is filled before the pane is shown. An event without a path gives the format folder's
  // properties.
  ShowFileProperties(event.Path());
  ShowPane(true, false, true);
}

}  // namespace dw::layouter
