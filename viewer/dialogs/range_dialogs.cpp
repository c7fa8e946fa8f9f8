// The viewer's range placement dialog and its target conditions dialog.
#include "viewer/dialogs/range_dialogs.h"

#include <tuple>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "grid/ug_window.h"
#include "viewer/model/layout_dialog_strings.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/controls/number_field.h"

namespace vw = dw::viewer;

namespace {

// Shows the grid of ranges to be placed with its placement options, and a second dialog that
// narrows down the targets. Load fills the grid and then builds the controls, so it must succeed
// before the range dialog is shown. One option structure carries the choices: the target dialog
// receives it, edits its own model and hands the target fields back on OK. The range dialog reads
// its direction and check boxes from the controls on its own OK, then validates and saves the rows
// before it closes.
wxString RangeText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }

}  // namespace

// ---- 109

CRvDrawLayoutRangeDlg::CRvDrawLayoutRangeDlg(wxWindow* parent)
    : CRvGridParentDlg(IDD, parent, RangeText(vw::IDS_DLG_RANGE_TITLE), vw::RvGridCommandMap{false, true}),
      m_options(vw::RvInitialTargets()) {
  // Append starts ticked: BuildControls copies this value into the check box.
  m_options.bAppend = 1;
}

// The grid is loaded first, so a failure returns before any control exists. Call it once for each
// dialog, as every success builds a full set of controls.
bool CRvDrawLayoutRangeDlg::Load(CObjectManager* store, int32_t groupId) {
  if (!m_grid.Load(store, groupId)) return false;
  BuildControls();
  return true;
}

void CRvDrawLayoutRangeDlg::BuildControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(AttachGrid(m_grid, wxSize(620, 260)), 1, wxEXPAND | wxALL, 6);

  auto* options = new wxBoxSizer(wxHORIZONTAL);
  auto* flow = new wxStaticBoxSizer(new wxStaticBox(this, IDC_FLOW, RangeText(vw::IDS_DLG_RANGE_FLOW)), wxHORIZONTAL);
  // wxRB_GROUP starts a new radio group here; the upward button, created next without the style,
  // joins it, which makes the two exclude each other.
  m_downward = new wxRadioButton(this, IDC_DOWNWARD, RangeText(vw::IDS_DLG_RANGE_DOWNWARD), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  auto* upward = new wxRadioButton(this, IDC_UPWARD, RangeText(vw::IDS_DLG_RANGE_UPWARD));
  flow->Add(m_downward, 0, wxALL, 4);
  flow->Add(upward, 0, wxALL, 4);
  options->Add(flow, 0, wxRIGHT, 10);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  m_noSplit = new wxCheckBox(this, IDC_NO_SPLIT, RangeText(vw::IDS_DLG_RANGE_NO_SPLIT));
  m_append = new wxCheckBox(this, IDC_APPEND, RangeText(vw::IDS_DLG_RANGE_APPEND));
  checks->Add(m_noSplit, 0, wxBOTTOM, 4);
  checks->Add(m_append);
  options->Add(checks, 0, wxALIGN_CENTER_VERTICAL);
  top->Add(options, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_INSERT_ROW, RangeText(vw::IDS_DLG_LAYOUT_INSERT_ROW)), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, IDC_DELETE_ROW, RangeText(vw::IDS_DLG_LAYOUT_DELETE_ROW)), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, IDC_TARGET, RangeText(vw::IDS_DLG_RANGE_TARGET)), 0, wxRIGHT, 4);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, RangeText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  FixLayout(top);

  // The controls take their first state from m_options. SetValue raises no event, so the handlers
  // bound below are not triggered by it.
  m_noSplit->SetValue(m_options.bNoSplitRoute != 0);
  m_append->SetValue(m_options.bAppend != 0);
  (m_options.nDir == 0 ? m_downward : upward)->SetValue(true);

  AddResizeControl(0, 0, IDC_GRID, 48);
  // The second argument counts positions within a row and restarts at 0 for the next one. In row 2
  // the three grid buttons take 0, 1 and 2, so OK gets 3 and Cancel 4.
  int at = 0;
  for (int id : {IDC_FLOW, IDC_DOWNWARD, IDC_UPWARD, IDC_NO_SPLIT, IDC_APPEND}) AddResizeControl(1, at++, id, 2);
  at = 0;
  for (int id : {IDC_INSERT_ROW, IDC_DELETE_ROW, IDC_TARGET}) AddResizeControl(2, at++, id, 2);
  AddResizeControl(2, at++, wxID_OK, 3);
  AddResizeControl(2, at, wxID_CANCEL, 3);

  // Keeps the direction in m_options current between clicks. The two check boxes have no such
  // handler; OnOk reads them.
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_options.nDir = 0; }, IDC_DOWNWARD);
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_options.nDir = 1; }, IDC_UPWARD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_grid.OnInsertRow();
    GetGridWindow()->Refresh();
  }, IDC_INSERT_ROW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_grid.DeleteSelectedRows();
    GetGridWindow()->Refresh();
  }, IDC_DELETE_ROW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTarget(); }, IDC_TARGET);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  // With a single row left Delete is greyed, and with no row OK is greyed as well; OnOk tests the
  // same limit again.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_grid.GetNumberRows() > 1); }, IDC_DELETE_ROW);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_grid.GetNumberRows() > 0); }, wxID_OK);
}

// Opens the target dialog on the present options, so a second visit shows what the first one set.
// A Cancel returns before m_options is touched.
void CRvDrawLayoutRangeDlg::OnTarget() {
  CSeekTergetDlg target(this, m_options);
  if (target.ShowModal() != wxID_OK) return;
  // The target fields only; the direction and the two check boxes stay this dialog's.
  const _DRAWLAYOUTOPTION direction = m_options;
  m_options = target.Targets();
  m_options.nDir = direction.nDir;
  m_options.bNoSplitRoute = direction.bNoSplitRoute;
  m_options.bAppend = direction.bAppend;
}

// The checks run in a fixed order: rows present, rows valid, rows saved. EndModal comes last, so a
// caller that sees wxID_OK knows the ranges were stored and m_options matches the controls.
void CRvDrawLayoutRangeDlg::OnOk() {
  if (m_grid.GetNumberRows() < 1) return;
  m_options.bNoSplitRoute = m_noSplit->GetValue() ? 1 : 0;
  m_options.bAppend = m_append->GetValue() ? 1 : 0;
  m_options.nDir = m_downward->GetValue() ? 0 : 1;
  std::wstring repeated;
  if (!m_grid.ValidateRows(&repeated)) {
    // Nothing is stored and the dialog stays, the cursor on the row that repeats.
    dw::GetUserInterface().MessageBox(repeated, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
    return;
  }
  // Save reports its failure as a string id, which is loaded for the message below.
  uint32_t failed = 0;
  if (!m_grid.Save(&failed)) {
    // Nothing was stored; the dialog stays so that the ranges are not lost.
    dw::GetUserInterface().MessageBox(vw::LoadRavidString(failed), std::wstring(), dw::MsgButtons::Ok,
                                      dw::MsgIcon::Error, dw::MsgResult::Ok);
    return;
  }
  EndModal(wxID_OK);
}

// ---- 107

namespace {

// One refine box with its group: the group box, and the controls that follow the box.
struct TargetGroup {
  // The id of the refine check box is also the key under which the controls it governs are filed
  // in m_groups.
  int refine;
  uint32_t refineText;
  int box;
  uint32_t boxText;
};

// The order is the order on screen: the grid sizer has two columns, so the entries fill three rows
// from left to right, type beside attribute, span beside pipe, cover beside depth.
constexpr TargetGroup kTargetGroups[] = {
    {vw::IDC_TARGET_REFINE_TYPE, vw::IDS_DLG_TARGET_REFINE_TYPE, 10063, vw::IDS_DLG_TARGET_GROUP_TYPE},
    {vw::IDC_TARGET_REFINE_ATTRIB, vw::IDS_DLG_TARGET_REFINE_ATTRIB, 10067, vw::IDS_DLG_TARGET_GROUP_ATTRIB},
    {vw::IDC_TARGET_REFINE_SPAN, vw::IDS_DLG_TARGET_REFINE_SPAN, 10072, vw::IDS_DLG_TARGET_GROUP_SPAN},
    {vw::IDC_TARGET_REFINE_PIPE, vw::IDS_DLG_TARGET_REFINE_PIPE, 10076, vw::IDS_DLG_TARGET_GROUP_PIPE},
    {vw::IDC_TARGET_REFINE_COVER, vw::IDS_DLG_TARGET_REFINE_COVER, 10083, vw::IDS_DLG_TARGET_GROUP_COVER},
    {vw::IDC_TARGET_REFINE_DEPTH, vw::IDS_DLG_TARGET_REFINE_DEPTH, 10094, vw::IDS_DLG_TARGET_GROUP_DEPTH},
};

}  // namespace

// The radio handlers and number validators made here hold pointers into the model's targets, so
// that structure must stay in place as long as the dialog lives. The group boxes are created
// before the controls they surround, as wxWidgets expects of sibling windows.
CSeekTergetDlg::CSeekTergetDlg(wxWindow* parent, const _DRAWLAYOUTOPTION& targets)
    : wxDialog(parent, IDD, RangeText(vw::IDS_DLG_TARGET_TITLE)), m_model(targets) {
  _DRAWLAYOUTOPTION& t = m_model.Targets();
  std::map<int, wxSizer*> bodies;
  auto* grid = new wxFlexGridSizer(2, 8, 12);
  for (const TargetGroup& g : kTargetGroups) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* refine = new wxCheckBox(this, g.refine, RangeText(g.refineText));
    m_checks[g.refine] = refine;
    column->Add(refine, 0, wxBOTTOM, 4);
    auto* box = new wxStaticBox(this, g.box, RangeText(g.boxText));
    // The box is filed under its refine id, but the refine check box itself is not. It therefore
    // stays clickable while its group is disabled and can switch the group on again.
    m_groups.emplace(g.refine, box);
    auto* body = new wxStaticBoxSizer(box, wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    bodies[g.refine] = body;
    grid->Add(column, 0, wxEXPAND);
  }
  // Files a check box twice: in m_checks by its own id, for its tick, and in m_groups by its
  // refine id, for enabling. The controls are children of the dialog, not of the group box, so
  // disabling the box alone would not reach them.
  auto check = [&](int refine, int id, uint32_t text, wxSizer* into) {
    auto* c = new wxCheckBox(this, id, RangeText(text));
    m_checks[id] = c;
    m_groups.emplace(refine, c);
    into->Add(c, 0, wxALL, 3);
  };
  auto label = [&](int refine, int id, uint32_t text, wxSizer* into) {
    auto* l = new wxStaticText(this, id, RangeText(text));
    m_groups.emplace(refine, l);
    into->Add(l, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
  };
  auto number = [&](int refine, int id, double* value, wxSizer* into) {
    // Any text may be typed: the number is read whole on OK, a field that holds none named.
    auto* e = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(70, -1), 0,
                             dw::CNumberFieldValidator(value, 6));
    m_groups.emplace(refine, e);
    into->Add(e, 0, wxALL, 3);
  };
  // A click writes the value straight into the bound member, without waiting for OK. The pointer
  // and the value are captured by copy because the handler outlives this constructor. A refine of
  // 0 means that the button belongs to no group and is left out of m_groups.
  auto radio = [&](int refine, int id, uint32_t text, bool first, int32_t* member, int32_t value, wxSizer* into) {
    auto* r = new wxRadioButton(this, id, RangeText(text), wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
    r->SetValue(*member == value);
    if (refine) m_groups.emplace(refine, r);
    Bind(wxEVT_RADIOBUTTON, [member, value](wxCommandEvent&) { *member = value; }, id);
    into->Add(r, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
  };
  auto row = [](wxSizer* into) {
    auto* r = new wxBoxSizer(wxHORIZONTAL);
    into->Add(r);
    return r;
  };

  const int type = vw::IDC_TARGET_REFINE_TYPE, attrib = vw::IDC_TARGET_REFINE_ATTRIB, span = vw::IDC_TARGET_REFINE_SPAN;
  const int pipe = vw::IDC_TARGET_REFINE_PIPE, cover = vw::IDC_TARGET_REFINE_COVER, depth = vw::IDC_TARGET_REFINE_DEPTH;
  check(type, vw::IDC_TARGET_MAIN, vw::IDS_DLG_TARGET_MAIN, bodies[type]);
  check(type, vw::IDC_TARGET_BRANCH, vw::IDS_DLG_TARGET_BRANCH, bodies[type]);
  check(attrib, vw::IDC_TARGET_NEW, vw::IDS_DLG_TARGET_NEW, bodies[attrib]);
  check(attrib, vw::IDC_TARGET_EXISTING, vw::IDS_DLG_TARGET_EXISTING, bodies[attrib]);
  check(attrib, vw::IDC_TARGET_PLANNING, vw::IDS_DLG_TARGET_PLANNING, bodies[attrib]);
  check(span, vw::IDC_TARGET_NO_SUBSIDY, vw::IDS_DLG_TARGET_NO_SUBSIDY, bodies[span]);
  check(span, vw::IDC_TARGET_SUBSIDY, vw::IDS_DLG_TARGET_SUBSIDY, bodies[span]);
  wxSizer* line = row(bodies[pipe]);
  label(pipe, 10078, vw::IDS_DLG_TARGET_NOMINAL, line);
  number(pipe, IDC_NOMINAL, &t.dNominalDia, line);
  label(pipe, 10080, vw::IDS_DLG_TARGET_OR_MORE, line);
  line = row(bodies[pipe]);
  label(pipe, 10081, vw::IDS_DLG_TARGET_WIDTH, line);
  number(pipe, IDC_WIDTH, &t.dWidth, line);
  label(pipe, 10082, vw::IDS_DLG_TARGET_OR_MORE, line);
  // Cover and depth have the same three lines, so one loop builds both from the ids in labels. For
  // cover, 10085 is the target caption with 10086 (route, 0) and 10087 (span, 1), 10088 the mode
  // caption with 10089 (average, 0) and 10090 (greatest, 1), and 10091 and 10093 are the texts on
  // either side of the number field.
  for (const auto& [refine, target, mode, what, edit, member, labels] :
       {std::tuple{cover, &t.nCoveringTarget, &t.nCoveringMode, vw::IDS_DLG_TARGET_COVER, IDC_COVER, &t.dCovering,
                   std::vector<int>{10085, 10086, 10087, 10088, 10089, 10090, 10091, 10093}},
        std::tuple{depth, &t.nDepthTarget, &t.nDepthMode, vw::IDS_DLG_TARGET_DEPTH, IDC_DEPTH, &t.dDiggingDepth,
                   std::vector<int>{10096, 10097, 10098, 10099, 10100, 10101, 10102, 10104}}}) {
    line = row(bodies[refine]);
    label(refine, labels[0], vw::IDS_DLG_TARGET_TARGET, line);
    radio(refine, labels[1], vw::IDS_DLG_TARGET_ROUTE, true, target, 0, line);
    radio(refine, labels[2], vw::IDS_DLG_TARGET_SPAN, false, target, 1, line);
    line = row(bodies[refine]);
    label(refine, labels[3], vw::IDS_DLG_TARGET_MODE, line);
    // The first button of each pair passes true to open a new radio group. Without it the mode
    // buttons would join the target pair above, and choosing a mode would clear the target.
    radio(refine, labels[4], vw::IDS_DLG_TARGET_AVERAGE, true, mode, 0, line);
    radio(refine, labels[5], vw::IDS_DLG_TARGET_GREATEST, false, mode, 1, line);
    line = row(bodies[refine]);
    label(refine, labels[6], what, line);
    number(refine, edit, member, line);
    label(refine, labels[7], vw::IDS_DLG_TARGET_OR_MORE, line);
  }

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 0, wxALL, 10);
  auto* combination = new wxBoxSizer(wxHORIZONTAL);
  // These two decide how the refinements combine, 0 for all and 1 for any, and stay enabled
  // whatever is ticked.
  radio(0, IDC_ALL, vw::IDS_DLG_TARGET_ALL, true, &t.bAnyCondition, 0, combination);
  radio(0, IDC_ANY, vw::IDS_DLG_TARGET_ANY, false, &t.bAnyCondition, 1, combination);
  top->Add(combination, 0, wxLEFT | wxRIGHT, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  // No handler is bound for this button, so wxDialog's default applies: it validates, calls
  // TransferDataFromWindow and closes only if both succeed. A number field that fails keeps the
  // dialog open.
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, RangeText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);

  // The refine boxes and the boxes inside the groups share one handler, told apart by the id,
  // which is copied for each binding.
  for (const auto& entry : m_checks) {
    const int id = entry.first;
    Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& e) { OnCheck(id, e.IsChecked()); }, id);
  }
  // The number fields were created empty; this fills them through their validators. Ticks and
  // enabling come from the model afterwards.
  TransferDataToWindow();
  ShowChecks();
  EnableGroups();
}

// Sets every box from the model, not just the clicked one, so a change the model makes to other
// boxes shows too. SetValue raises no check event, so OnCheck is not entered again.
void CSeekTergetDlg::ShowChecks() {
  for (const auto& [id, box] : m_checks) box->SetValue(m_model.IsChecked(id));
}

// Asks the model once for each control, by the refine id it was filed under, so the controls of a
// group switch together.
void CSeekTergetDlg::EnableGroups() {
  for (const auto& [refine, control] : m_groups) control->Enable(m_model.IsGroupEnabled(refine));
}

// The click goes to the model first, and the boxes are then redrawn from it, so what is shown is
// the model's answer and not the raw click.
void CSeekTergetDlg::OnCheck(int id, bool checked) {
  // The numbers typed so far are kept while the checks change.
  TransferDataFromWindow();
  m_model.SetCheck(id, checked);
  ShowChecks();
  EnableGroups();
}

bool CSeekTergetDlg::TransferDataFromWindow() {
  // The check boxes are the model's already (each click went through it); the numbers now.
  return wxDialog::TransferDataFromWindow();
}
