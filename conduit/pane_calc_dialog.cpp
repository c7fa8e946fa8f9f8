// The percolation ratio dialog: K = aH + b with b = cW + d, computed or typed.
#include "conduit/pane_calc_dialog.h"

#include <optional>
#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "base/text/format.h"
#include "widgets/app/wx_text.h"
#include "widgets/controls/number_field.h"

namespace cd = dw::conduit;

namespace {

// Shows six numbers in edits, computes one of them from the other five on request, and keeps the
// accepted set in m_values. The constructor builds a row for each number and fills the edits from
// m_values; TransferDataFromWindow reads them back, and OnCalculation runs the round trip of
// reading, computing and showing. OK has no handler here: the standard wxDialog handling calls
// TransferDataFromWindow and closes the dialog when it returns true.
wxString PaneText(const wchar_t* ja, const wchar_t* en) {
  return dw::GetUiLanguage() == dw::Language::Japanese ? wxString(ja) : wxString(en);
}


}  // namespace

CPaneCalcDlg::CPaneCalcDlg(wxWindow* parent, cd::InfiltrationValues values)
    : wxDialog(parent, IDD, PaneText(L"比浸透能の算定", L"Assessment of percolation amount ratio")), m_values(values) {
  auto* grid = new wxFlexGridSizer(3, 4, 8);
  grid->AddGrowableCol(1);
  struct Row {
    int id;
    const wchar_t* ja;
    const wchar_t* en;
    const wchar_t* unit;
  };
  const Row rows[] = {{IDC_A, L"係数 a:", L"Coefficient a:", L""},
                      {IDC_C, L"変数 c:", L"Variable c:", L""},
                      {IDC_D, L"変数 d:", L"Variable d:", L""},
                      {IDC_H, L"設計水頭 H:", L"Design water head H:", L"m"},
                      {IDC_W, L"施設幅 (W):", L"Width of facility (W):", L"m"},
                      {IDC_K, L"比浸透能:", L"Specific Infiltration capacity:", L"m2"}};
  for (const Row& row : rows) {
    // The label is kept by control id because TransferDataFromWindow hands it to the number reader
    // along with the edit.
    m_labels[row.id] = dw::FromWx(PaneText(row.ja, row.en));
    grid->Add(new wxStaticText(this, wxID_ANY, PaneText(row.ja, row.en)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(this, row.id, wxString(), wxDefaultPosition, wxSize(140, -1)), 1, wxEXPAND);
    // The unit cell is added even when its text is empty; without it the three-column grid would
    // shift the following rows.
    grid->Add(new wxStaticText(this, wxID_ANY, row.unit), 0, wxALIGN_CENTER_VERTICAL);
  }
  auto* formula = new wxFlexGridSizer(2, 4, 8);
  formula->Add(new wxStaticText(this, wxID_ANY, PaneText(L"計算式:", L"Calculation formula:")));
  formula->Add(new wxStaticText(this, wxID_ANY, " K = aH + b"));
  formula->Add(new wxStaticText(this, wxID_ANY, PaneText(L"係数 b の式:", L"Coefficient b formula:")));
  formula->Add(new wxStaticText(this, wxID_ANY, " b = cW + d"));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_CALC, PaneText(L"計算", L"Calculation")), 0, wxRIGHT, 6);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "CANCEL"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(formula, 0, wxALL, 10);
  top->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculation(); }, IDC_CALC);
  // Has to follow the creation of the edits, since the transfer uses what Edit returns without a
  // null test.
  TransferDataToWindow();
}

// Gives null when the id has no window or the window is not a text control.
wxTextCtrl* CPaneCalcDlg::Edit(int id) const { return dynamic_cast<wxTextCtrl*>(FindWindow(id)); }

bool CPaneCalcDlg::TransferDataToWindow() {
  // A value with more than fifteen digits is shortened by the round trip: 1/3 shows as
  // 0.333333333333333, and that is what a later read stores.
  const std::pair<int, double> values[] = {{IDC_A, m_values.a}, {IDC_C, m_values.c}, {IDC_D, m_values.d},
                                           {IDC_H, m_values.H}, {IDC_K, m_values.K}, {IDC_W, m_values.W}};
  // Fifteen significant digits, as a double is exchanged with an edit: OK reads back what it shows.
  for (const auto& [id, value] : values) Edit(id)->ChangeValue(dw::ToWx(dw::FormatW(L"%.15g", value)));
  return true;
}

// No range checks; each field's whole text is read, and one that is no number is told and
// takes nothing (OK and Calculation then stay with the dialog).
bool CPaneCalcDlg::TransferDataFromWindow() {
  const std::pair<int, double cd::InfiltrationValues::*> fields[] = {
      {IDC_A, &cd::InfiltrationValues::a}, {IDC_C, &cd::InfiltrationValues::c}, {IDC_D, &cd::InfiltrationValues::d},
      {IDC_H, &cd::InfiltrationValues::H}, {IDC_K, &cd::InfiltrationValues::K}, {IDC_W, &cd::InfiltrationValues::W}};
  // Fields are read into a copy, so a bad fourth field does not leave the first three changed in
  // m_values.
  cd::InfiltrationValues read = m_values;
  for (const auto& [id, member] : fields) {
    const std::optional<double> value = dw::ReadNumberField(Edit(id), m_labels[id]);
    if (!value) return false;
    read.*member = *value;
  }
  m_values = read;
  return true;
}

void CPaneCalcDlg::OnCalculation() {
  // K has to read as a number too, although the next step replaces it. With a = 2, H = 3, c = 4, W
  // = 5 and d = 1, the formula on the dialog gives b = 21 and K = 27.
  if (!TransferDataFromWindow()) return;
  m_values.K = cd::ComputeInfiltration(m_values);
  TransferDataToWindow();
}
