// The Pen settings dialog: the pen grid in one of three views.
#include "layouter/windows/dlg_pen.h"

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

// Reading and storing share this name; changing it would make the stored views unfindable, and the
// dialog would start with mode 0.
constexpr const wchar_t* kPenViewModeEntry = L"view mode";

// The view stored under the dialog's name by the last OK (0 when never stored).
CDispPen::VIEWMODE StoredPenViewMode(const CDlgPen& dialog) {
  uint32_t mode = 0;
  // Guards the cast below: a stored 2 is kept, while 3 or a missing entry becomes 0. The value is
  // unsigned, so the upper limit is the only one to test.
  if (!dialog.GetDialogData(kPenViewModeEntry, mode) || mode > 2) mode = 0;
  return static_cast<CDispPen::VIEWMODE>(mode);
}

}  // namespace

// The pens are held by reference, so the caller's vector must outlive the dialog; OnOK replaces
// its content. The defaults are copied, and the grid is given that copy, not the caller's map.
CDlgPen::CDlgPen(std::vector<CHxDrawpendat>& pens, const CAttributeMap& defaults, wxWindow* parent)
    : CDlgTBGrid(906, parent), m_pens(pens), m_defaults(defaults) {
  SetTitle(wxString(LoadLayouterString(IDS_PEN_CAPTION)));
  auto grid = std::make_unique<CGridPen>(pens, m_defaults, CDispPen::VIEWMODE_SIMPLE);
  // The plain pointer has to be taken before the move, which leaves the unique_ptr empty. The
  // dialog owns the grid from AttachGrid on.
  m_grid = grid.get();
  AttachGrid(std::move(grid));
  const struct {
    int32_t command;
    CDispPen::VIEWMODE mode;
  } views[] = {{ID_PEN_VIEW_SIMPLE, CDispPen::VIEWMODE_SIMPLE},
               {ID_PEN_VIEW_NORMAL, CDispPen::VIEWMODE_STANDARD},
               {ID_PEN_VIEW_DETAIL, CDispPen::VIEWMODE_DETAIL}};
  // Each view command gets a menu handler and an update handler. The check mark is worked out from
  // the model's current view each time, so exactly the matching button shows as pressed and no
  // separate state has to be kept in step.
  for (const auto& view : views) {
    const int id = ToolkitCommandId(view.command);
    Bind(wxEVT_MENU, [this, mode = view.mode](wxCommandEvent&) { OnViewMode(mode); }, id);
    Bind(wxEVT_UPDATE_UI,
         [this, mode = view.mode](wxUpdateUIEvent& event) { event.Check(m_grid->Model().GetViewMode() == mode); }, id);
  }
  Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  SetSize(FromDIP(wxSize(1240, 600)));
}

bool CDlgPen::OnInitDialog() {
  SetDialogName(L"CDlgPen");
  m_nToolbarId = 122;
  m_toolbarButtons = {{ToolkitCommandId(ID_PEN_VIEW_SIMPLE), wxART_LIST_VIEW, true},
                      {ToolkitCommandId(ID_PEN_VIEW_NORMAL), wxART_REPORT_VIEW, true},
                      {ToolkitCommandId(ID_PEN_VIEW_DETAIL), wxART_FIND, true},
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
  // This list runs parallel to m_toolbarButtons by position, 13 entries each; a separator has id 0
  // there and 1 here. Adding or moving a button means changing both lists.
  m_buttonTextIds = {IDS_PEN_VIEW_SIMPLE, IDS_PEN_VIEW_NORMAL,   IDS_PEN_VIEW_DETAIL,   1,
                     IDS_GRID_TB_CURSOR_DOWN, 1,                 IDS_GRID_TB_LINE_UP,   IDS_GRID_TB_LINE_DOWN,
                     IDS_GRID_TB_TOP,     IDS_GRID_TB_BOTTOM,    1,                     IDS_GRID_TB_OK,
                     IDS_GRID_TB_CANCEL};
  const bool result = CDlgTBGrid::OnInitDialog();
  // The dialog data are otherwise read only when the window is first shown.
  LoadPixelData(HKEY_CURRENT_USER);
  // The grid was built in the simple view, so it is switched only when the stored view differs.
  // This has to follow LoadPixelData, which brings in the dialog data read here.
  if (const CDispPen::VIEWMODE mode = StoredPenViewMode(*this); mode != m_grid->Model().GetViewMode())
    m_grid->SwitchViewMode(mode);
  m_grid->SetCursorDown(GetLayouterContext().settings.cellMoveMode != 0);
  // Cleared last, so that nothing done while setting up counts as an edit.
  m_edited = false;
  return result;
}

void CDlgPen::OnViewMode(CDispPen::VIEWMODE mode) {
  m_grid->SwitchViewMode(mode);
  if (GetGridWindow()) GetGridWindow()->Refresh();
}

void CDlgPen::OnOK() {
  m_bCancel = false;
  // The caller's list is replaced on every OK, edited or not, and the edit test below then looks
  // at the saved pens. Callers that care must ask IsEdited.
  m_pens = m_grid->Model().SavedPens();
  // An edit made before a view switch counts, though the switch cleared the grid's flag.
  m_edited = CPenGridModel::AnyPenEdited(m_pens) || m_grid->IsModified() || m_grid->Model().IsModifiedSinceOpening();
  SetDialogData(kPenViewModeEntry, static_cast<uint32_t>(m_grid->Model().GetViewMode()));
  SaveGridLayout();
  EndWith(wxID_OK);
}

// The caller's pens stay untouched. m_edited can still become true here, so it does not by itself
// mean there is something to take over.
void CDlgPen::OnCancel() {
  m_bCancel = true;
  m_edited = m_grid->IsModified() || m_grid->Model().IsModifiedSinceOpening();
  SaveGridLayout();
  CloseByCancel(*this, m_edited);
}

namespace {

class CPenSetupDialog : public ISetupDialog {
 public:
  bool Run(SetupCopies& copies) override {
    // The dialog works on plain copies without the null entries: five pointers with one null give
    // four pens.
    std::vector<CHxDrawpendat> pens;
    for (const auto& pen : copies.pens)
      if (pen) pens.push_back(*pen);
    CDlgPen dialog(pens, copies.penDefaults);
    const bool ok = dialog.ShowModal() == wxID_OK;
    m_edited = dialog.IsEdited();
    // Both tests are needed, because a cancelled dialog can also report edits. After an unedited
    // OK the old list stays as it was, null entries included; otherwise every entry is replaced by
    // a new object and pointers to the old ones become invalid.
    if (ok && m_edited) {
      copies.pens.clear();
      for (const CHxDrawpendat& pen : pens) copies.pens.push_back(std::make_unique<CHxDrawpendat>(pen));
    }
    return ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  bool m_edited = false;
};

}  // namespace

// Each request creates a new object, so the edited flag of one run does not carry over to the
// next.
void RegisterPenDialog() {
  RegisterSetupDialog(ID_VERTICAL_PEN, [] { return std::make_unique<CPenSetupDialog>(); });
}

}  // namespace dw::layouter
