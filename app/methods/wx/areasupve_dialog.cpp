// The assumed flow velocity dialog: one velocity each for main and branch lines, or a grid of
// areas.
#include "app/methods/wx/areasupve_dialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;

namespace dw::methods {

// Builds all controls first, then binds them; no field is filled here, since OnInitDialog does
// that from m_form. The radio buttons report to the form, and the enabled state of everything else
// is read back from the form by the update handlers at the end.
CDlgCalcAreasupve::CDlgCalcAreasupve(wxWindow* parent, const CHxRyutatu& data, const std::wstring& methodName)
    : CDlgParentGrid(902), m_form(data, methodName) {
  Create(parent, wxID_ANY, DialogText(L"仮定流速", L"Assumed Flow Velocity"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* upper = new wxBoxSizer(wxHORIZONTAL);
  auto* how = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"指定方法", L"Designation Method"));
  m_perLine = new wxRadioButton(this, IDC_PER_LINE, DialogText(L"幹線/枝線で指定", L"Specify per Main line/Branch line"),
                                wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_perArea = new wxRadioButton(this, IDC_PER_AREA, DialogText(L"逓加面積ごとに指定", L"Specify per additional area"));
  how->Add(m_perLine, 0, wxALL, 3);
  how->Add(m_perArea, 0, wxALL, 3);
  upper->Add(how, 1, wxEXPAND | wxRIGHT, 6);
  auto* lines = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"幹線/枝線", L"Main line/Branch line"));
  auto* grid = new wxFlexGridSizer(3, 4, 6);
  grid->AddGrowableCol(1, 1);
  m_main = new wxTextCtrl(this, IDC_MAIN);
  m_sub = new wxTextCtrl(this, IDC_SUB);
  // The four arrays run in parallel: index 0 is the main line row, index 1 the branch line row.
  // The label and unit ids reappear in the update loop below, so a changed id must be changed in
  // both places.
  const int labelIds[] = {10012, 10013}, unitIds[] = {10014, 10015};
  wxTextCtrl* edits[] = {m_main, m_sub};
  const wchar_t* ja[] = {L"幹線", L"枝線"};
  const wchar_t* en[] = {L"Main line", L"Branch line"};
  for (int i = 0; i < 2; ++i) {
    grid->Add(new wxStaticText(this, labelIds[i], DialogText(ja[i], en[i])), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edits[i], 1, wxEXPAND);
    grid->Add(new wxStaticText(this, unitIds[i], L"m/s"), 0, wxALIGN_CENTER_VERTICAL);
  }
  lines->Add(grid, 1, wxEXPAND | wxALL, 3);
  upper->Add(lines, 1, wxEXPAND);
  top->Add(upper, 0, wxEXPAND | wxALL, 8);
  auto* areas = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"逓加面積ごと", L"per additional area"));
  // The static box gets its own id so that the update handler bound for IDC_GRID_GROUP reaches it.
  areas->GetStaticBox()->SetId(IDC_GRID_GROUP);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  m_add = new wxButton(this, wxID_ANY, DialogText(L"追加", L"Add"));
  m_delete = new wxButton(this, wxID_ANY, DialogText(L"削除", L"Delete"));
  buttons->Add(m_add, 0, wxRIGHT, 6);
  buttons->Add(m_delete);
  areas->Add(buttons, 0, wxALL, 3);
  // The grid passes from the form to the base class here, yet m_form.Grid() goes on reaching it
  // for the buttons below and in the destructor.
  wxWindow* window = AttachGrid(m_form.ReleaseGrid(), IDC_GRID);
  window->SetMinSize(wxSize(360, 150));
  areas->Add(window, 1, wxEXPAND | wxALL, 3);
  top->Add(areas, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  m_perLine->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnDesignationMode(0); });
  m_perArea->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnDesignationMode(1); });
  m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_form.Grid().AddRow(); });
  m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_form.Grid().OnDeleteRow(); });
  // wxWidgets sends update events in idle time, so a change of mode in the form shows up without
  // any direct call. Label, edit and unit of both rows share one condition and grey out together.
  // The int casts give the braced list a single element type, which the loop needs.
  for (int id : {int(IDC_MAIN), int(IDC_SUB), 10012, 10013, 10014, 10015})
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_form.IsMainBranchEnabled()); }, id);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_form.IsGridEnabled()); }, IDC_GRID_GROUP);
  m_add->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_form.IsGridEnabled()); });
  // The grid is hidden as well as disabled while the form works per line, whereas its box and the
  // Add button are only greyed.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    e.Enable(m_form.IsGridEnabled());
    e.Show(m_form.IsGridEnabled());
  }, IDC_GRID);
  m_delete->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_form.IsDeleteEnabled()); });
}

CDlgCalcAreasupve::~CDlgCalcAreasupve() {
  // The rows go with the form, before the grid the base frees.
  m_form.Grid().SetRowList(nullptr);
}

// Fills the controls from the form. Setting a radio button from code sends no event and
// ChangeValue sends no text event, so OnDesignationMode does not run while the dialog opens.
bool CDlgCalcAreasupve::OnInitDialog() {
  SetDialogName(L"CDlgCalcAreasupve");
  CDlgParentGrid::OnInitDialog();
  (m_form.GetMode() == 0 ? m_perLine : m_perArea)->SetValue(true);
  m_main->ChangeValue(m_form.GetMainText());
  m_sub->ChangeValue(m_form.GetSubText());
  return true;
}

// Copies both edits into the form as raw text; judging the text is left to the form's own methods.
void CDlgCalcAreasupve::ReadTexts() {
  m_form.SetMainText(m_main->GetValue().ToStdWstring());
  m_form.SetSubText(m_sub->GetValue().ToStdWstring());
}

// The typed velocities go to the form before the switch, so that it decides on what is on screen.
// By then the toolkit has already moved the radio mark.
void CDlgCalcAreasupve::OnDesignationMode(int mode) {
  ReadTexts();
  // On a refusal the mark is put back to the mode the form reports. If the user clicks per area,
  // the form returns false and GetMode gives 0, then m_perLine is checked again.
  if (!m_form.OnDesignationMode(mode)) (m_form.GetMode() == 0 ? m_perLine : m_perArea)->SetValue(true);
}

// The dialog closes only if the form accepts the texts; otherwise it stays open with the input as
// typed.
void CDlgCalcAreasupve::OnOK() {
  ReadTexts();
  if (m_form.OnOK()) CDlgParentGrid::OnOK();
}

}  // namespace dw::methods
