// The infiltration calculator dialog over its headless form.
#include "shaft/pane_calc_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "widgets/controls/number_field.h"
#include "shaft/model/shaft_strings.h"
#include "widgets/app/wx_text.h"

namespace sh = dw::shaft;

namespace {

wxString CalcText(uint32_t id) { return dw::ToWx(sh::LoadShaftString(id)); }

// Fifteen significant digits give a typed decimal back as it was: 0.1 stays "0.1", where seventeen
// digits would show 0.10000000000000001. The boxes are read back later, so a computed value such
// as 1/3 is from then on held as 0.333333333333333.
wxString CalcNumber(double value) { return dw::ToWx(dw::FormatW(L"%.15g", value)); }

// The box's whole text, read as the grids read their cells, into the value. A disabled box is not
// read. A box that holds no number (a blank one too) keeps the value: told by the field's name
// when `tell`, else quietly.
bool CalcRead(wxTextCtrl* box, double& value, bool tell) {
  // Counts as success, so a field the chosen formula does not use cannot keep the dialog from
  // closing.
  if (!box->IsEnabled()) return true;
  const std::optional<double> read =
      tell ? dw::ReadNumberField(box) : dw::TypedFieldReal(box->GetValue().ToStdWstring());
  if (read) value = *read;
  // In a quiet read this is true whatever the box holds, so ReadBoxes(false) goes through all the
  // boxes.
  return read.has_value() || !tell;
}

void CalcFill(wxChoice* list, const std::vector<std::wstring>& entries, int selection) {
  list->Clear();
  for (const std::wstring& entry : entries) list->Append(dw::ToWx(entry));
  // The index needs its entry, so the list is filled first. Setting it from code sends no choice
  // event, so a refill inside a choice handler does not call the handler again.
  list->SetSelection(selection);
}

}  // namespace

// The controls and sizers are created with plain new; the dialog, as their parent or through its
// top sizer, deletes them.
CPaneCalcDlg::CPaneCalcDlg(wxWindow* parent)
    : wxDialog(parent, IDD, CalcText(sh::IDS_CALC_TITLE), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* lists = new wxFlexGridSizer(2, 4, 8);
  const auto addList = [&](uint32_t label, int id) {
    auto* text = new wxStaticText(this, wxID_ANY, CalcText(label));
    lists->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    auto* list = new wxChoice(this, id);
    // The lists are still empty when the dialog is fitted to its contents, so the width is taken
    // from a sample formula.
    list->SetMinSize(wxSize(list->GetTextExtent("b = (gW + h)L + (iW + j)").x + 40, -1));
    lists->Add(list, 1, wxEXPAND);
    return std::make_pair(text, list);
  };
  m_type = addList(sh::IDS_CALC_TYPE, IDC_TYPE).second;
  // Widens the list to the longest type name in the current language, for the same reason: the
  // names are appended only after the fitting.
  for (uint32_t id = sh::IDS_INLET_TYPE_FIRST; id < sh::IDS_INLET_TYPE_FIRST + static_cast<uint32_t>(sh::kInfilTypeCount); ++id)
    m_type->SetMinSize(wxSize(std::max(m_type->GetMinSize().x, m_type->GetTextExtent(CalcText(id)).x + 40), -1));
  m_formula = addList(sh::IDS_CALC_FORMULA, IDC_FORMULA).second;
  m_aFormula = addList(sh::IDS_CALC_A_FORMULA, IDC_A_FORMULA).second;
  m_bFormula = addList(sh::IDS_CALC_B_FORMULA, IDC_B_FORMULA).second;
  const auto c = addList(sh::IDS_CALC_C_FORMULA, IDC_C_FORMULA);
  m_cLabel = c.first;
  m_cFormula = c.second;
  lists->AddGrowableCol(1);
  top->Add(lists, 0, wxEXPAND | wxALL, 10);

  auto* boxes = new wxFlexGridSizer(3, 4, 8);
  const auto addBox = [&](const wxString& label, int id, const wxString& unit, wxWindow** labelOut,
                          wxWindow** unitOut) {
    auto* text = new wxStaticText(this, wxID_ANY, label);
    boxes->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    auto* box = new wxTextCtrl(this, id);
    box->SetMinSize(wxSize(box->GetTextExtent("-0000.000000").x + 16, -1));
    boxes->Add(box, 1, wxEXPAND);
    auto* unitText = new wxStaticText(this, wxID_ANY, unit);
    boxes->Add(unitText, 0, wxALIGN_CENTER_VERTICAL);
    if (labelOut) *labelOut = text;
    if (unitOut) *unitOut = unitText;
    return box;
  };
  // K and H pass no places for label and unit, because ShowForm never disables them.
  m_k = addBox(CalcText(sh::IDS_CALC_K), IDC_K, "m2", nullptr, nullptr);
  m_h = addBox(CalcText(sh::IDS_CALC_H), IDC_H, "m", nullptr, nullptr);
  const uint32_t sizeLabels[3] = {sh::IDS_CALC_D, sh::IDS_CALC_W, sh::IDS_CALC_L};
  const int sizeIds[3] = {IDC_D, IDC_W, IDC_L};
  for (int n = 0; n < 3; ++n)
    m_size[n] = addBox(CalcText(sizeLabels[n]), sizeIds[n], "m", &m_sizeExtras[n][0], &m_sizeExtras[n][1]);
  // One letter per coefficient: index 0 is "d", index 8 is "l". A larger sh::kCoefCount needs more
  // letters here and more ids in kCoefficientIds.
  const wchar_t* letters = L"defghijkl";
  for (int n = 0; n < sh::kCoefCount; ++n)
    m_coef[n] = addBox(dw::ToWx(sh::FormatShaftString(sh::IDS_CALC_VARIABLE, std::wstring(1, letters[n]))),
                       kCoefficientIds[n], wxString(), &m_coefLabel[n], nullptr);
  boxes->AddGrowableCol(1);
  top->Add(boxes, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_CALCULATE, CalcText(sh::IDS_CALC_RUN)));
  buttons->AddStretchSpacer();
  // wxDialog handles this id itself: it calls TransferDataFromWindow and closes only if that
  // answers true. Cancel closes without reading the boxes, but m_form keeps what earlier choices
  // and calculations put into it.
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, CalcText(sh::IDS_CALC_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);

  // Appended in id order, so the list index is the type number that SelectType receives.
  for (uint32_t id = sh::IDS_INLET_TYPE_FIRST; id < sh::IDS_INLET_TYPE_FIRST + static_cast<uint32_t>(sh::kInfilTypeCount); ++id)
    m_type->Append(CalcText(id));
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnTypeChanged(e.GetSelection()); }, IDC_TYPE);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnFormulaChanged(e.GetSelection()); }, IDC_FORMULA);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnAFormulaChanged(e.GetSelection()); }, IDC_A_FORMULA);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculate(); }, IDC_CALCULATE);
  ShowForm();
}

// The two arrays run in parallel, so their order must match. A read that tells stops at the first
// bad box; the values of the boxes before it are already stored.
bool CPaneCalcDlg::ReadBoxes(bool tell) {
  sh::InfiltrationValues& v = m_form.values;
  double* targets[5] = {&v.K, &v.H, &v.D, &v.W, &v.L};
  wxTextCtrl* sources[5] = {m_k, m_h, m_size[0], m_size[1], m_size[2]};
  for (int n = 0; n < 5; ++n)
    if (!CalcRead(sources[n], *targets[n], tell)) return false;
  for (int n = 0; n < sh::kCoefCount; ++n)
    if (!CalcRead(m_coef[n], v.coef[n], tell)) return false;
  return true;
}

// Overwrites every box from m_form, so the handlers must read the boxes before they call it.
// ChangeValue, unlike SetValue, sends no text event.
void CPaneCalcDlg::ShowForm() {
  const sh::InfiltrationValues& v = m_form.values;
  m_type->SetSelection(m_form.type);
  CalcFill(m_formula, m_form.formulas, m_form.formula);
  CalcFill(m_aFormula, m_form.aFormulas, m_form.aFormula);
  // The b and c lists show the one formula that follows from the other choices, so they have no
  // handler.
  CalcFill(m_bFormula, {m_form.bFormula}, 0);
  CalcFill(m_cFormula, {m_form.cFormula}, 0);
  m_cFormula->Enable(m_form.cEnabled);
  m_cLabel->Enable(m_form.cEnabled);
  m_k->ChangeValue(CalcNumber(v.K));
  m_h->ChangeValue(CalcNumber(v.H));
  const double sizes[3] = {v.D, v.W, v.L};
  const bool enabled[3] = {m_form.dEnabled, m_form.wEnabled, m_form.lEnabled};
  for (int n = 0; n < 3; ++n) {
    m_size[n]->ChangeValue(CalcNumber(sizes[n]));
    m_size[n]->Enable(enabled[n]);
    for (wxWindow* extra : m_sizeExtras[n]) extra->Enable(enabled[n]);
  }
  for (int n = 0; n < sh::kCoefCount; ++n) {
    m_coef[n]->ChangeValue(CalcNumber(v.coef[n]));
    m_coef[n]->Enable(m_form.coefEnabled[n]);
    m_coefLabel[n]->Enable(m_form.coefEnabled[n]);
  }
}

void CPaneCalcDlg::OnTypeChanged(int type) {
  // Must come before SelectType: the boxes are still enabled as the old type set them, and
  // ShowForm would otherwise replace newly typed numbers with the old ones. The read is quiet, so
  // a half-typed number does not hinder the change; its old value returns.
  ReadBoxes(false);
  m_form.SelectType(type);
  ShowForm();
}

void CPaneCalcDlg::OnFormulaChanged(int formula) {
  ReadBoxes(false);
  m_form.SelectFormula(formula);
  ShowForm();
}

void CPaneCalcDlg::OnAFormulaChanged(int aFormula) {
  ReadBoxes(false);
  m_form.SelectAFormula(aFormula);
  ShowForm();
}

void CPaneCalcDlg::OnCalculate() {
  // A box without a number ends the run here, so no result is worked out from a value other than
  // the one on the screen.
  if (!ReadBoxes(true)) return;
  m_form.Calculate();
  ShowForm();
}

// wxWidgets calls this as the dialog is being shown, so the boxes match m_form at that moment,
// even if it changed after the constructor.
bool CPaneCalcDlg::TransferDataToWindow() {
  ShowForm();
  return true;
}

// OK: every box in use must hold a number; the dialog stays open otherwise, the box named.
bool CPaneCalcDlg::TransferDataFromWindow() { return ReadBoxes(true); }
