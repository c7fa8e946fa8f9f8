// The calculated digits and subsidy auto settings windows over their headless forms.
#include "app/methods/wx/fig_aid_dialogs.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/methods/digit_aid_store.h"
#include "app/methods/method_strings.h"
#include "app/methods/wx/method_layout.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;

namespace dw::methods {

namespace {

// The focus hook of a form: the control of the refused field takes the focus, its text selected.
void FocusControl(wxWindow* dialog, int32_t id) {
  wxWindow* control = dialog->FindWindow(id);
  // An id without a control in this dialog is ignored.
  if (!control) return;
  // Only text fields have a selection to set. Selecting all lets the user type over the refused
  // value at once.
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) edit->SelectAll();
  control->SetFocus();
}

}  // namespace

// --- CDlgCalcFig ------------------------------------------------------------------------------

CDlgCalcFig::CDlgCalcFig(wxWindow* parent, const CHxCalcFig& holder) : CDlgParentGrid(813), m_form(holder) {
  // Unlike the velocity dialog, this one makes the grid itself and fills it from the holder, while
  // the form gets the same holder for the slope.
  Create(parent, wxID_ANY, DialogText(L"計算桁数設定", L"Calculated digit setting"));
  // The hook captures this dialog. The form is a member of it, so the hook cannot outlive the
  // window it points to.
  m_form.SetFocusHook([this](int32_t id) { FocusControl(this, id); });
  auto grid = std::make_unique<CCalcFigGrid>();
  // Keep the raw pointer before AttachGrid takes the grid over; OnOK reads the items through it.
  m_grid = grid.get();
  m_grid->SetItems(holder.GetvecFig());
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(460, 300));
  top->Add(window, 1, wxEXPAND | wxALL, 8);
  auto* slope = new wxBoxSizer(wxHORIZONTAL);
  slope->Add(new wxStaticText(this, wxID_ANY, LoadMethodString(IDS_SLOPE)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  m_slope = new wxTextCtrl(this, IDC_SLOPE, L"", wxDefaultPosition, wxSize(60, -1), wxTE_RIGHT);
  // wxSP_WRAP keeps both arrows live at the ends of the range. That matters here because the
  // handlers veto each step, so the spin's own value does not follow the shown number.
  m_spin = new wxSpinButton(this, IDC_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_WRAP | wxSP_ARROW_KEYS);
  m_spin->SetRange(0, CalcFigForm::kMaxSlopeDigits);
  m_rounding = new wxChoice(this, IDC_ROUNDING);
  // The entries keep the order of SlopeRoundingTexts, as slopeRounding is stored as an index into
  // this list.
  for (const std::wstring& text : CalcFigForm::SlopeRoundingTexts()) m_rounding->Append(text);
  slope->Add(m_slope, 1, wxALIGN_CENTER_VERTICAL);
  slope->Add(m_spin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  slope->Add(m_rounding, 1, wxALIGN_CENTER_VERTICAL);
  top->Add(slope, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  // The form decides the wrapping; the toolkit's own spin value only carries the arrow clicks.
  m_spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& e) {
    // The veto stops the toolkit from moving its own value; the new number comes from the form
    // through OnSpin.
    e.Veto();
    OnSpin(+1);
  });
  m_spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& e) {
    e.Veto();
    OnSpin(-1);
  });
}

// Takes the text from the edit first, so a step starts from what the user has just typed and not
// from the last stored value. The form computes the result as text, and ChangeValue shows it
// without a text event.
void CDlgCalcFig::OnSpin(int step) {
  m_form.slopeDigitsText = m_slope->GetValue().ToStdWstring();
  m_form.Spin(step);
  m_slope->ChangeValue(m_form.slopeDigitsText);
}

bool CDlgCalcFig::OnInitDialog() {
  SetDialogName(L"CDlgCalcFig");
  CDlgParentGrid::OnInitDialog();
  m_slope->ChangeValue(m_form.slopeDigitsText);
  // The choice was filled in the constructor, so the index already has an entry to point to.
  m_rounding->SetSelection(m_form.slopeRounding);
  return true;
}

// Collects the slope's text and rounding, then gives the form the grid's items in the same call.
// The dialog stays open if the form returns false.
void CDlgCalcFig::OnOK() {
  m_form.slopeDigitsText = m_slope->GetValue().ToStdWstring();
  m_form.slopeRounding = m_rounding->GetSelection();
  if (m_form.OnOK(m_grid->GetItems())) CDlgParentGrid::OnOK();
}

// --- CDlgAidParam -----------------------------------------------------------------------------

CDlgAidParam::CDlgAidParam(wxWindow* parent, const CHxAidData& data) : CHxResizeDialog(909), m_form(data) {
  Create(parent, wxID_ANY, DialogText(L"補助・単独自動設定", L"Subsidy/No Subsidy auto settings"));
  m_form.SetFocusHook([this](int32_t id) { FocusControl(this, id); });
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_aid = new wxCheckBox(this, IDC_AID, DialogText(L"補助対象を自動判定する", L"Auto determine subsidy target"));
  m_inArea = new wxCheckBox(this, IDC_IN_AREA, DialogText(L"外部流入面積を含める", L"Include the external inflow areas"));
  top->Add(m_aid, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(m_inArea, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  auto* grid = FieldGrid();
  // Ids, labels, units and m_edits share one order: 0 pipe size, 1 outflow, 2 area. OnInitDialog
  // and OnOK address the edits by these numbers, so a reordering here must be carried through
  // both.
  const int ids[] = {IDC_PIPE_SIZE, IDC_OUTFLOW, IDC_AREA};
  const uint32_t labels[] = {IDS_PIPE_SIZE_CRITERIA, IDS_OUTFLOW_CRITERIA, IDS_AREA_CRITERIA};
  const wchar_t* units[] = {L"m", L"m3/sec", L"ha"};
  for (int i = 0; i < 3; ++i) {
    m_edits[i] = new wxTextCtrl(this, ids[i], L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    AddField(grid, this, LoadMethodString(labels[i]), m_edits[i], units[i]);
  }
  top->Add(grid, 0, wxEXPAND | wxALL, 10);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 380);
}

// Shows the form's values. The height is locked after the base's OnInitDialog.
bool CDlgAidParam::OnInitDialog() {
  SetDialogName(L"CDlgAidParam");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_aid->SetValue(m_form.aidFlag);
  m_inArea->SetValue(m_form.inAreaFlag);
  m_edits[0]->ChangeValue(m_form.pipeSizeText);
  m_edits[1]->ChangeValue(m_form.outflowText);
  m_edits[2]->ChangeValue(m_form.areaText);
  return true;
}

// The form receives all five values before it is asked to check them. If it refuses, the dialog
// stays open, and the focus hook can lead the user to the field concerned.
void CDlgAidParam::OnOK() {
  m_form.aidFlag = m_aid->GetValue();
  m_form.inAreaFlag = m_inArea->GetValue();
  m_form.pipeSizeText = m_edits[0]->GetValue().ToStdWstring();
  m_form.outflowText = m_edits[1]->GetValue().ToStdWstring();
  m_form.areaText = m_edits[2]->GetValue().ToStdWstring();
  if (m_form.OnOK()) CHxResizeDialog::OnOK();
}

bool EditCalculatedDigits(wxWindow* parent, CObjectManager& store, int32_t webId) {
  CHxCalcFig holder;
  // If the record cannot be read, no dialog opens and the result is false, the same as for Cancel.
  if (!ReadCalcFig(store, webId, holder)) return false;
  CDlgCalcFig dialog(parent, holder);
  // The write runs only after OK, and the result is true only if it succeeds. WriteCalcFig gets
  // nothing but the holder, so the form's holder must still carry what ReadCalcFig put in it to
  // find the record.
  return dialog.ShowModal() == wxID_OK && WriteCalcFig(dialog.Form().GetHolder());
}

// The criteria come from the caller and are not read from the store here; store and webId serve
// only for the write after OK.
bool EditSubsidySettings(wxWindow* parent, CObjectManager& store, int32_t webId, const CHxAidData& current) {
  CDlgAidParam dialog(parent, current);
  return dialog.ShowModal() == wxID_OK && WriteAidData(store, webId, dialog.GetAidData());
}

}  // namespace dw::methods
