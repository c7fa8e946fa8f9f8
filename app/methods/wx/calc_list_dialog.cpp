// The flow-calculation method list dialog: the method grid under its toolbar, the common parameters
// and OK.
#include "app/methods/wx/calc_list_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/methods/method_strings.h"
#include "app/methods/wx/method_dialogs.h"
#include "app/methods/wx/method_layout.h"
#include "app/methods/wx/storm_dialogs.h"
#include "grid/ug_window.h"

namespace dw::methods {

namespace {

// The name check's data every editor takes from the request.
void PrepareForm(CalcDialogForm& form, const CalcEditorRequest& request) {
  form.SetOtherNames(request.otherNames);
  // The name field is locked while a method is being added, as ChooseNewMethod has already asked
  // for the name in its own dialog.
  form.SetNameReadOnly(request.adding);
}

// For editors with a reference coefficient set: they also need the list of sets and whether
// comments are displayed. This has to happen before ShowModal, because the dialog's OnInitDialog
// reads these values.
void PrepareRatioForm(CalcRatioForm& form, const CalcEditorRequest& request) {
  PrepareForm(form, request);
  form.SetRatiosets(request.ratiosets);
  form.SetDisplayComment(request.displayComment);
}

}  // namespace

// Writes choices and name only after OK. On Cancel it returns false and leaves both untouched, so
// the caller must not read them then.
bool CCalcListEditors::ChooseNewMethod(const std::vector<std::wstring>& names, CalcAddChoices* choices,
                                       std::wstring* name) {
  CDlgCalcAdd dialog(m_parent, names);
  if (dialog.ShowModal() != wxID_OK) return false;
  *choices = dialog.Form().GetChoices();
  *name = dialog.Form().GetName();
  return true;
}

// Picks the editor by the run-time type of the copy and returns a new method, or null on Cancel
// and for a type without an editor. The first matching cast wins: CHxQr is tested last, so a copy
// that is also one of the kinds above gets that kind's editor.
std::unique_ptr<CHxCalc> CCalcListEditors::EditMethod(const CHxCalc& copy, const CalcEditorRequest& request) {
  if (const auto* sv = dynamic_cast<const CHxSv*>(&copy)) {
    CDlgCalcOsui dialog(m_parent, *sv, request.title);
    PrepareRatioForm(dialog.Osui(), request);
    // The edited copy lives in the form inside the local dialog and dies with it on return, so the
    // caller gets a clone. The other branches do the same.
    return dialog.ShowModal() == wxID_OK ? CloneMethod(dialog.Osui().GetCopy()) : nullptr;
  }
  if (const auto* rural = dynamic_cast<const CHxRural*>(&copy)) {
    CDlgCalcSyuhai dialog(m_parent, *rural, request.title);
    PrepareRatioForm(dialog.Syuhai(), request);
    return dialog.ShowModal() == wxID_OK ? CloneMethod(dialog.Syuhai().GetCopy()) : nullptr;
  }
  if (const auto* combi = dynamic_cast<const CHxCombi*>(&copy)) {
    CDlgCalcGoryu dialog(m_parent, *combi, request.sanitaryNames, request.stormNames, request.title);
    PrepareForm(dialog.Goryu(), request);
    return dialog.ShowModal() == wxID_OK ? CloneMethod(dialog.Goryu().GetCopy()) : nullptr;
  }
  if (const auto* multi = dynamic_cast<const CHxQrmulti*>(&copy)) {
    CDlgCalcUsui5 dialog(m_parent, *multi, request.stormNames, request.title);
    PrepareForm(dialog.Multi(), request);
    return dialog.ShowModal() == wxID_OK ? CloneMethod(dialog.Multi().GetCopy()) : nullptr;
  }
  if (const auto* river = dynamic_cast<const CHxQrriver*>(&copy)) {
    CDlgCalcUsui4 dialog(m_parent, *river, request.title);
    PrepareRatioForm(dialog.River(), request);
    return dialog.ShowModal() == wxID_OK ? CloneMethod(dialog.River().GetCopy()) : nullptr;
  }
  if (const auto* qr = dynamic_cast<const CHxQr*>(&copy)) {
    std::unique_ptr<CDlgCalcUsuiFormula> dialog = MakeStormFormulaEditor(m_parent, *qr, request.title);
    // No formula editor for this storm method counts as a cancel: the caller gets null.
    if (!dialog) return nullptr;
    PrepareRatioForm(dialog->Usui(), request);
    return dialog->ShowModal() == wxID_OK ? CloneMethod(dialog->Usui().GetCopy()) : nullptr;
  }
  return nullptr;
}

CDlgCalcList::CDlgCalcList(wxWindow* parent, CObjectManager& store, ICalcListEditors* editors)
    : CDlgParentGrid(890) {
  Create(parent, wxID_ANY, LoadMethodString(IDS_METHOD_LIST));
  // Without editors from the caller the dialog makes its own, with itself as their parent, so they
  // open modal over the list.
  if (!editors) {
    m_ownEditors = std::make_unique<CCalcListEditors>(this);
    editors = m_ownEditors.get();
  }
  RegisterMethodToolbars();
  static const uint32_t labels[] = {IDS_TOOL_ADD,  IDS_TOOL_INSERT, IDS_TOOL_DELETE, IDS_TOOL_CURSOR_DOWN,
                                    IDS_TOOL_EDIT, IDS_TOOL_OK,     IDS_TOOL_CANCEL};
  // The count must match the labels array, here seven entries in the order of the toolbar's
  // buttons.
  SetToolbarResource(kToolbar, labels, 7, GetMethodsModuleHandle());
  auto grid = std::make_unique<CCalcListGrid>(store, *editors);
  // The raw pointer is taken before the move below, which leaves the local unique_ptr empty.
  m_grid = grid.get();
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The spacer's height is provisional. Its item is kept so that OnInitDialog can fit it to the
  // real toolbar.
  m_toolbarRoom = top->AddSpacer(HxToolbarButtonSide(96));
  // The base shows the grid's context menu and runs its commands in the grid.
  dw::CUGWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(640, 320));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_COMMON, LoadMethodString(IDS_COMMON_PARAMETERS_BUTTON)), 0, wxRIGHT, 12);
  buttons->Add(dw::dialogs::OkCancelRow(this), 1);
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommonParameters(); }, IDC_COMMON);
  // Toolbar tools send the same event type as menu items, hence the menu bindings. The tool and
  // the OK button share wxID_OK but send different events, so the tool's OK and Cancel are
  // forwarded by hand below.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_grid->EditCurrentRow(); }, ID_EDIT);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_grid->CanEditCurrentRow()); }, ID_EDIT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

CDlgCalcList::~CDlgCalcList() = default;

bool CDlgCalcList::OnInitDialog() {
  SetDialogName(L"CDlgCalcList");
  CDlgParentGrid::OnInitDialog();
  // Done after the base's OnInitDialog, at which point GetDialogToolbar is asked for the toolbar
  // the room is made for.
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarRoom, GetDialogToolbar());
  return true;
}

// The parameters are edited on the project held by the grid's model, not in the store. Accepting
// them here is therefore still undone by Cancel in the list.
void CDlgCalcList::OnCommonParameters() {
  CDlgCalcCommon dialog(this, m_grid->Model().GetProject());
  if (dialog.ShowModal() == wxID_OK) m_grid->Model().GetProject() = dialog.Form().GetProject();
}

// The list closes whatever Apply returns. The result is kept because OK alone does not tell
// whether the store changed.
void CDlgCalcList::OnOK() {
  m_applied = m_grid->Model().Apply();
  CDlgParentGrid::OnOK();
}

bool EditFlowCalculationMethods(wxWindow* parent, CObjectManager& store) {
  CDlgCalcList dialog(parent, store);
  // IsApplied counts only after OK. An OK that changed nothing gives false, so the caller does not
  // mark the document modified.
  return dialog.ShowModal() == wxID_OK && dialog.IsApplied();
}

}  // namespace dw::methods
