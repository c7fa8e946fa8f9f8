// The range values dialog over the range-value grid, with its style and detail commands.
#include "layouter/windows/dlg_upper_belt.h"

#include <wx/artprov.h>
#include <wx/event.h>

#include <memory>

#include "layouter/model/grid_commands.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/layouter_context.h"
#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw::layouter {

namespace {

// Copies the items in their given order, so the grid can be edited without touching the caller's
// list.
std::vector<CHxDrawsecinfodat> ShownItems(const std::vector<CHxDrawsecinfodat>& items) {
  std::vector<CHxDrawsecinfodat> shown;
  for (const CHxDrawsecinfodat& item : items)
    if (!item.IsLogicalDelete()) shown.push_back(item);
  return shown;
}

CHxDrawsecinfodat TemplateItem(const CAttributeMap& defaults) {
  CHxDrawsecinfodat templ;
  templ.Initialize(defaults);
  return templ;
}

}  // namespace

// The caller's list is held by reference and must outlive the dialog, while the grid gets its own
// filtered copies. Nothing flows back before OnOK.
CDlgUpperBelt::CDlgUpperBelt(std::vector<CHxDrawsecinfodat>& items, const CAttributeMap& defaults, wxWindow* parent)
    : CDlgTBGrid(906, parent), m_items(items) {
  SetTitle(wxString(LoadLayouterString(IDS_UPPER_BELT_CAPTION)));
  auto grid = std::make_unique<CGridUpperBelt>(ShownItems(items), TemplateItem(defaults));
  m_grid = grid.get();
  AttachGrid(std::move(grid));
  // The translated ids are worked out once and used for both the command and its update handler,
  // so a button and its enabled state cannot end up on different ids.
  const int viewStyle = ToolkitCommandId(ID_UPPER_DATA_VIEW_STYLE);
  const int detail = ToolkitCommandId(ID_UPPER_EDIT_DETAIL);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnDataViewStyle(); }, viewStyle);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditDetail(); }, detail);
  // The update handlers ask the same Can... methods that the commands test again before acting, so
  // a greyed button and a refused command follow one rule.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanDataViewStyle()); }, viewStyle);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanEditDetail()); }, detail);
  Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  SetSize(FromDIP(wxSize(1240, 480)));
}

bool CDlgUpperBelt::OnInitDialog() {
  SetDialogName(L"CDlgUpperBelt");
  m_nToolbarId = 618;
  m_toolbarButtons = {{ToolkitCommandId(ID_GRID_ADD_ROW), wxART_PLUS},
                      {ToolkitCommandId(ID_GRID_INSERT_ABOVE), wxART_NEW},
                      {ToolkitCommandId(ID_GRID_DELETE_ROW), wxART_DELETE},
                      {ToolkitCommandId(ID_UPPER_DATA_VIEW_STYLE), wxART_REPORT_VIEW},
                      {ToolkitCommandId(ID_UPPER_EDIT_DETAIL), wxART_EDIT},
                      {0, wxART_MISSING_IMAGE},
                      {ToolkitCommandId(ID_GRID_CURSOR_DOWN), wxART_GO_DOWN, true},
                      {0, wxART_MISSING_IMAGE},
                      {ToolkitCommandId(ID_GRID_LINE_UP), wxART_GO_UP},
                      {ToolkitCommandId(ID_GRID_LINE_DOWN), wxART_GO_DOWN},
                      {ToolkitCommandId(ID_GRID_MOVE_TOP), wxART_GOTO_FIRST},
                      {ToolkitCommandId(ID_GRID_MOVE_BOTTOM), wxART_GOTO_LAST},
                      {0, wxART_MISSING_IMAGE},
                      {wxID_OK, wxART_TICK_MARK},
                      {wxID_CANCEL, wxART_CROSS_MARK}};
  // Parallel to m_toolbarButtons by position, 15 entries each, with 1 standing at the places of
  // the three separators. A button added to one list needs its text at the same index in the
  // other.
  m_buttonTextIds = {IDS_GRID_TB_ADD,       IDS_GRID_TB_INSERT, IDS_GRID_TB_DELETE,    IDS_UPPER_DATA_VIEW_STYLE,
                     IDS_MENU_EDIT,         1,                  IDS_GRID_TB_CURSOR_DOWN, 1,
                     IDS_GRID_TB_LINE_UP,   IDS_GRID_TB_LINE_DOWN, IDS_GRID_TB_TOP,  IDS_GRID_TB_BOTTOM,
                     1,                     IDS_GRID_TB_OK,     IDS_GRID_TB_CANCEL};
  const bool result = CDlgTBGrid::OnInitDialog();
  m_grid->SetCursorDown(GetLayouterContext().settings.cellMoveMode != 0);
  // Reset after the base class and the grid are set up, so the dialog opens as unedited.
  m_edited = false;
  return result;
}

// The null test comes first, so both questions answer false as long as there is no grid.
bool CDlgUpperBelt::CanDataViewStyle() const { return m_grid && m_grid->CanEditDisplayFormat(); }
bool CDlgUpperBelt::CanEditDetail() const { return m_grid && m_grid->CanEditDetail(); }

void CDlgUpperBelt::OnDataViewStyle() {
  // The method is public and can be reached without the toolbar, so the condition is tested here
  // as well as in the update handler.
  if (!CanDataViewStyle()) return;
  m_grid->EditDisplayFormat(this);
  // Repaints whether or not the option dialog changed something; its result is not looked at, and
  // m_edited is not touched here.
  if (GetGridWindow()) GetGridWindow()->Refresh();
}

void CDlgUpperBelt::OnEditDetail() {
  if (!CanEditDetail()) return;
  // The flag is only raised, so a later detail dialog that reports no change does not wipe out an
  // earlier edit.
  if (m_grid->EditDetail(this)) m_edited = true;
  if (GetGridWindow()) GetGridWindow()->Refresh();
}

void CDlgUpperBelt::OnOK() {
  m_bCancel = false;
  // An unchanged grid leaves the caller's list alone. The flag is set but never cleared here, so
  // an edit noted by OnEditDetail still counts after OK.
  if (m_grid->IsItemListModified()) {
    m_items = m_grid->Model().Records();
    m_edited = true;
  }
  SaveGridLayout();
  EndWith(wxID_OK);
}

void CDlgUpperBelt::OnCancel() {
  m_bCancel = true;
  // Taken from the item list alone, replacing what OnEditDetail had noted. The caller's list is
  // not written, and the value is passed on to CloseByCancel.
  m_edited = m_grid->IsItemListModified();
  SaveGridLayout();
  CloseByCancel(*this, m_edited);
}

namespace {

class CUpperBeltSetupDialog : public ISetupDialog {
 public:
  bool Run(SetupCopies& copies) override {
    // Null entries are left out of the working list, which must live until the loop below has
    // copied it back, as the dialog holds a reference to it.
    std::vector<CHxDrawsecinfodat> items;
    for (const auto& item : copies.rangeValues)
      if (item) items.push_back(*item);
    CDlgUpperBelt dialog(items, copies.rangeValueDefaults);
    const bool ok = dialog.ShowModal() == wxID_OK;
    m_edited = dialog.IsEdited();
    // OK alone is not enough, since it may come without a change, and neither is the flag, since
    // Cancel can set it too. When both hold, the old objects are destroyed and new ones made in
    // the order of the list.
    if (ok && m_edited) {
      copies.rangeValues.clear();
      for (const CHxDrawsecinfodat& item : items) copies.rangeValues.push_back(std::make_unique<CHxDrawsecinfodat>(item));
    }
    return ok;
  }
  // Reports on the last Run and is false before it; after a cancelled run it may be true.
  bool IsEdit() const override { return m_edited; }

 private:
  bool m_edited = false;
};

}  // namespace

// The factory makes a new dialog object for each request, so no state is shared between two
// openings.
void RegisterUpperBeltDialog() {
  RegisterSetupDialog(ID_VERTICAL_DLUPPERBAND, [] { return std::make_unique<CUpperBeltSetupDialog>(); });
}

}  // namespace dw::layouter
