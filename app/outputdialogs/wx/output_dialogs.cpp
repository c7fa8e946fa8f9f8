// The extraction condition, percolation calculator and drawing output file windows over their
// rules.
#include "app/outputdialogs/wx/output_dialogs.h"

#include <algorithm>
#include <optional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/path_names.h"
#include "app/outputdialogs/extraction_rules.h"
#include "app/outputdialogs/output_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "widgets/controls/number_field.h"

namespace dw::outdlg {

namespace {

wxString Text(uint32_t id) { return LoadOutString(id); }

// The stretch spacer takes the spare width, which pushes both buttons to the right edge. The stock
// ids wxID_OK and wxID_CANCEL let the toolkit's own dialog handling route the clicks, so callers
// bind nothing. The caller must add the returned row to a sizer, which then owns it.
wxSizer* OkCancel(wxWindow* parent, uint32_t okText = IDS_OK) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(new wxButton(parent, wxID_OK, Text(okText)), 0, wxRIGHT, 6);
  row->Add(new wxButton(parent, wxID_CANCEL, Text(IDS_CANCEL)));
  return row;
}

// Fifteen significant digits hide binary rounding noise: 0.1 shows as "0.1", where seventeen
// digits would show 0.10000000000000001. The g form also drops trailing zeros, so 2.50 shows as
// "2.5", and turns to exponent notation for very large or very small values.
std::wstring NumberText(double value) { return FormatW(L"%.15g", value); }

// The number of an edit; false (after the message naming the field, the edit focused) when it
// holds none. A disabled edit is not read: it keeps its value.
bool TakeNumber(wxTextCtrl* edit, double& value) {
  if (!edit->IsEnabled()) return true;
  const std::optional<double> parsed = ReadNumberField(edit);
  // The caller's number is written only after a successful read, so a refused text leaves it as it
  // was and the caller can either stop or go on with the other fields.
  if (!parsed) return false;
  value = *parsed;
  return true;
}

// A label, an edit and a unit label in a row; the three windows are returned.
std::array<wxWindow*, 3> NumberRow(wxWindow* parent, wxSizer* sizer, const wxString& label, int id,
                                   const wxString& unit, bool readOnly = false) {
  // The label takes the spare width (proportion 1) while the edit stays 110 wide, so edits in rows
  // with equally wide units line up in a column. The edit starts empty; the dialogs fill it later
  // in ShowValues.
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* text = new wxStaticText(parent, wxID_ANY, label);
  auto* edit = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(110, -1), readOnly ? wxTE_READONLY : 0);
  auto* units = new wxStaticText(parent, wxID_ANY, unit);
  row->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  row->Add(units, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(row, 0, wxEXPAND | wxTOP, 4);
  // The order is fixed: callers cast element 1 to wxTextCtrl without a check. Callers that grey a
  // whole row keep all three windows, so that label and unit follow the edit.
  return {text, edit, units};
}

// The route-class and route-attribute boxes both extraction dialogs open with: boxes 0 to 6
// (filter, main, branch; filter, newly, existing, planned) by their ids.
template <class Box>
void AddRouteFilterBoxes(wxSizer* column, const int (&ids)[7], Box box) {
  // The slot numbers matter as much as the layout. Box 0 switches boxes 1 and 2, and box 3
  // switches boxes 4 to 6, in both dialogs' UpdateEnabling; the pair and trio helpers index the
  // same slots. The indented rows show that dependence to the user.
  box(0, ids[0], IDS_FILTER_ROUTE_CLASS, column);
  auto* lines = new wxBoxSizer(wxHORIZONTAL);
  box(1, ids[1], IDS_MAIN_LINE, lines);
  box(2, ids[2], IDS_BRANCH_LINE, lines);
  column->Add(lines, 0, wxLEFT, 16);
  box(3, ids[3], IDS_FILTER_ROUTE_ATTRIBUTES, column);
  auto* attributes = new wxBoxSizer(wxHORIZONTAL);
  box(4, ids[4], IDS_NEWLY, attributes);
  box(5, ids[5], IDS_EXISTING, attributes);
  box(6, ids[6], IDS_PLANNED, attributes);
  column->Add(attributes, 0, wxLEFT, 16);
}

// The pair rule on boxes `first` and `first + 1` after a click on one of them.
void ApplyPairToBoxes(wxCheckBox* const* boxes, std::size_t first, int clicked) {
  // The toolkit has already toggled the clicked box when this runs, so the pair holds the state
  // after the click. The rule may then change either entry, which is why both are written back.
  // SetValue sends no checkbox event, so this cannot re-enter OnBox.
  std::array<bool, 2> pair{boxes[first]->GetValue(), boxes[first + 1]->GetValue()};
  ApplyPairRule(pair, clicked);
  boxes[first]->SetValue(pair[0]);
  boxes[first + 1]->SetValue(pair[1]);
}

// The trio rule on boxes 4 to 6 after a click on box 4 + clicked.
void ApplyTrioToBoxes(wxCheckBox* const* boxes, int clicked) {
  // As with the pair, the three states are read after the click and all written back without
  // raising new events. The slots are fixed at 4 to 6 because AddRouteFilterBoxes gives both
  // dialogs the same first seven boxes.
  std::array<bool, 3> trio{boxes[4]->GetValue(), boxes[5]->GetValue(), boxes[6]->GetValue()};
  ApplyTrioRule(trio, clicked);
  for (std::size_t i = 0; i < 3; ++i) boxes[4 + i]->SetValue(trio[i]);
}

}  // namespace

// ---- "Target" ----

CSeekTergetDlg::CSeekTergetDlg(wxWindow* parent) : CHxResizeDialog(IDD) {
  Create(parent, wxID_ANY, Text(IDS_TARGET));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  auto* right = new wxBoxSizer(wxVERTICAL);
  // Creates a box, files it under its slot and wires its click. Capturing by reference works here
  // because the lambda is called only while the constructor runs.
  const auto box = [&](int index, int id, uint32_t text, wxSizer* into) {
    // The slot is the contract with ShowValues and TakeValues, whose flag arrays list their fields
    // in slot order. A new box needs the same position in both arrays, or ticks end up in the
    // wrong field.
    m_boxes[static_cast<std::size_t>(index)] = new wxCheckBox(this, id, Text(text));
    into->Add(m_boxes[static_cast<std::size_t>(index)], 0, wxTOP, 4);
    // Command events travel from the box up to the dialog, so binding on the dialog with the id is
    // enough. This handler outlives the constructor, hence it captures the id by value and not by
    // reference.
    Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnBox(id); }, id);
  };
  AddRouteFilterBoxes(left, {IDC_ROUTE_CLASS, IDC_MAIN, IDC_BRANCH, IDC_ATTRIBUTE, IDC_NEWLY, IDC_EXISTING, IDC_PLANNED}, box);
  box(7, IDC_SPAN_ATTRIBUTE, IDS_FILTER_SPAN_ATTRIBUTES, left);
  auto* subsidy = new wxBoxSizer(wxHORIZONTAL);
  box(8, IDC_NO_SUBSIDY, IDS_NO_SUBSIDY, subsidy);
  box(9, IDC_SUBSIDY, IDS_SUBSIDY, subsidy);
  left->Add(subsidy, 0, wxLEFT, 16);
  auto* combination = new wxBoxSizer(wxVERTICAL);
  // wxRB_GROUP opens a new group and the next radio joins it. The radios are stored as pairs: the
  // even slot stands for 0 and the odd slot after it for 1. This first pair is the way the
  // conditions combine.
  m_radios[0] = new wxRadioButton(this, IDC_ALL, Text(IDS_ALL_CONDITIONS), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_radios[1] = new wxRadioButton(this, IDC_ANY, Text(IDS_ANY_CONDITION));
  combination->Add(m_radios[0], 0, wxTOP, 8);
  combination->Add(m_radios[1], 0, wxTOP, 4);
  left->Add(combination);
  box(10, IDC_DIAMETER, IDS_FILTER_DIAMETER, right);
  m_numbers[0] = static_cast<wxTextCtrl*>(NumberRow(this, right, Text(IDS_NOMINAL_DIAMETER), IDC_NOMINAL, Text(IDS_M_OR_MORE))[1]);
  m_numbers[1] = static_cast<wxTextCtrl*>(NumberRow(this, right, Text(IDS_WIDTH), IDC_WIDTH, Text(IDS_M_OR_MORE))[1]);
  // Builds one filter with its box, two radio pairs and a limit. The pairs occupy four slots from
  // radioBase: target at +0 and +1, mode at +2 and +3. The second radio of each pair gets the
  // first one's id plus one, and UpdateEnabling finds it by its own constant, so those constants
  // must stay consecutive.
  const auto targeted = [&](int boxIndex, int boxId, uint32_t boxText, int radioBase, int routeId, int averageId,
                            uint32_t valueText, int valueId, int numberIndex) {
    box(boxIndex, boxId, boxText, right);
    auto* target = new wxBoxSizer(wxHORIZONTAL);
    target->Add(new wxStaticText(this, wxID_ANY, Text(IDS_TARGET_LABEL)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_radios[static_cast<std::size_t>(radioBase)] =
        new wxRadioButton(this, routeId, Text(IDS_ROUTE), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radios[static_cast<std::size_t>(radioBase + 1)] = new wxRadioButton(this, routeId + 1, Text(IDS_SPAN));
    target->Add(m_radios[static_cast<std::size_t>(radioBase)], 0, wxRIGHT, 6);
    target->Add(m_radios[static_cast<std::size_t>(radioBase + 1)]);
    right->Add(target, 0, wxLEFT | wxTOP, 4);
    auto* mode = new wxBoxSizer(wxHORIZONTAL);
    mode->Add(new wxStaticText(this, wxID_ANY, Text(IDS_MODE_LABEL)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // A second wxRB_GROUP is needed here. Without it these two radios would join the target pair
    // above, and choosing a mode would clear the target.
    m_radios[static_cast<std::size_t>(radioBase + 2)] =
        new wxRadioButton(this, averageId, Text(IDS_AVERAGE), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radios[static_cast<std::size_t>(radioBase + 3)] = new wxRadioButton(this, averageId + 1, Text(IDS_MAX));
    mode->Add(m_radios[static_cast<std::size_t>(radioBase + 2)], 0, wxRIGHT, 6);
    mode->Add(m_radios[static_cast<std::size_t>(radioBase + 3)]);
    right->Add(mode, 0, wxLEFT | wxTOP, 4);
    m_numbers[static_cast<std::size_t>(numberIndex)] =
        static_cast<wxTextCtrl*>(NumberRow(this, right, Text(valueText), valueId, Text(IDS_M_OR_MORE))[1]);
  };
  // Base 2 fills radios 2 to 5 and number 2; base 6 in the next call fills radios 6 to 9 and
  // number 3. Slots 0 and 1 already belong to the combination pair, so the ranges meet without
  // overlapping.
  targeted(11, IDC_COVER, IDS_FILTER_COVER, 2, IDC_COVER_ROUTE, IDC_COVER_AVERAGE, IDS_COVERING, IDC_COVER_VALUE, 2);
  targeted(12, IDC_DEPTH, IDS_FILTER_DEPTH, 6, IDC_DEPTH_ROUTE, IDC_DEPTH_AVERAGE, IDS_DIGGING_DEPTH, IDC_DEPTH_VALUE, 3);
  columns->Add(left, 1, wxEXPAND | wxRIGHT, 16);
  columns->Add(right, 1, wxEXPAND);
  top->Add(columns, 1, wxEXPAND | wxALL, 10);
  top->Add(OkCancel(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 560);
}

bool CSeekTergetDlg::OnInitDialog() {
  SetDialogName(L"CSeekTergetDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // The boxes must be filled before the enabling is worked out, because UpdateEnabling reads the
  // ticks from the windows and not from the values.
  ShowValues();
  UpdateEnabling();
  return ok;
}

void CSeekTergetDlg::ShowValues() {
  // Listed in the order of the box slots, 0 to 12. Any value other than zero shows as a tick.
  const int flags[] = {values.routeClassFilter, values.mainLine,  values.branchLine, values.attributeFilter, values.newly,
                       values.existing,         values.planned,   values.spanAttributeFilter, values.noSubsidy,
                       values.subsidy,          values.diameterFilter, values.coverFilter, values.depthFilter};
  for (std::size_t i = 0; i < m_boxes.size(); ++i) m_boxes[i]->SetValue(flags[i] != 0);
  const double numbers[] = {values.nominalDiameter, values.width, values.coverValue, values.depthValue};
  // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
  // typing.
  for (std::size_t i = 0; i < m_numbers.size(); ++i) m_numbers[i]->ChangeValue(NumberText(numbers[i]));
  const int pairs[] = {values.combination, values.coverTarget, values.coverMode, values.depthTarget, values.depthMode};
  // Each value picks one radio of its pair. For example the cover mode is entry 2: zero selects
  // radio 4 (average), anything else radio 5 (maximum). Selecting one radio clears the other in
  // its group.
  for (std::size_t i = 0; i < 5; ++i) m_radios[i * 2 + (pairs[i] != 0 ? 1 : 0)]->SetValue(true);
}

bool CSeekTergetDlg::TakeValues() {
  int* flags[] = {&values.routeClassFilter, &values.mainLine,  &values.branchLine, &values.attributeFilter, &values.newly,
                  &values.existing,         &values.planned,   &values.spanAttributeFilter, &values.noSubsidy,
                  &values.subsidy,          &values.diameterFilter, &values.coverFilter, &values.depthFilter};
  // Ticks are stored as exactly 1 or 0, so a field that held another nonzero value comes back as
  // 1.
  for (std::size_t i = 0; i < m_boxes.size(); ++i) *flags[i] = m_boxes[i]->GetValue() ? 1 : 0;
  int* pairs[] = {&values.combination, &values.coverTarget, &values.coverMode, &values.depthTarget, &values.depthMode};
  // Reading the odd radio is enough, since one radio of each pair is on after ShowValues: odd on
  // means 1, otherwise 0.
  for (std::size_t i = 0; i < 5; ++i) *pairs[i] = m_radios[i * 2 + 1]->GetValue() ? 1 : 0;
  double* numbers[] = {&values.nominalDiameter, &values.width, &values.coverValue, &values.depthValue};
  // The loop stops at the first field without a number, so the user gets one message at a time,
  // with that field focused. Limits of a filter that is switched off are greyed and so are not
  // checked.
  for (std::size_t i = 0; i < m_numbers.size(); ++i)
    if (!TakeNumber(m_numbers[i], *numbers[i])) return false;
  return true;
}

// Greys the controls under each filter box that is not ticked. Ticks and texts are left alone, so
// switching a filter off and on again brings back what was there. An id without a window is passed
// over.
void CSeekTergetDlg::UpdateEnabling() {
  const auto enable = [this](std::initializer_list<int> ids, bool on) {
    for (const int id : ids)
      if (wxWindow* w = FindWindow(id)) w->Enable(on);
  };
  enable({IDC_MAIN, IDC_BRANCH}, m_boxes[0]->GetValue());
  enable({IDC_NEWLY, IDC_EXISTING, IDC_PLANNED}, m_boxes[3]->GetValue());
  enable({IDC_NO_SUBSIDY, IDC_SUBSIDY}, m_boxes[7]->GetValue());
  enable({IDC_NOMINAL, IDC_WIDTH}, m_boxes[10]->GetValue());
  enable({IDC_COVER_ROUTE, IDC_COVER_SPAN, IDC_COVER_AVERAGE, IDC_COVER_MAX, IDC_COVER_VALUE}, m_boxes[11]->GetValue());
  enable({IDC_DEPTH_ROUTE, IDC_DEPTH_SPAN, IDC_DEPTH_AVERAGE, IDC_DEPTH_MAX, IDC_DEPTH_VALUE}, m_boxes[12]->GetValue());
}

// Sorts a click by what the box governs. Boxes inside a pair or trio switch no other control, so
// they need just their rule; the filter boxes fall through to the default and refresh the
// enabling.
void CSeekTergetDlg::OnBox(int id) {
  switch (id) {
    case IDC_MAIN: ApplyPairToBoxes(m_boxes.data(), 1, 0); break;
    case IDC_BRANCH: ApplyPairToBoxes(m_boxes.data(), 1, 1); break;
    // The subsidy pair sits in slots 8 and 9, hence first = 8; the last argument tells the rule
    // which of the two was clicked.
    case IDC_NO_SUBSIDY: ApplyPairToBoxes(m_boxes.data(), 8, 0); break;
    case IDC_SUBSIDY: ApplyPairToBoxes(m_boxes.data(), 8, 1); break;
    case IDC_NEWLY:
    case IDC_EXISTING:
    // The subtraction yields 0, 1 or 2 for slots 4, 5 or 6, which holds only while the three ids
    // are consecutive and in this order.
    case IDC_PLANNED: ApplyTrioToBoxes(m_boxes.data(), id - IDC_NEWLY); break;
    default: UpdateEnabling(); break;
  }
}

void CSeekTergetDlg::OnOK() {
  // A refused number keeps the dialog open; the message has already been given by the field
  // reader.
  if (!TakeValues()) return;
  CHxResizeDialog::OnOK();
}

// ---- flow-report extraction conditions ----

CSeekTergetSheetDlg::CSeekTergetSheetDlg(wxWindow* parent) : CHxResizeDialog(IDD) {
  Create(parent, wxID_ANY, Text(IDS_SHEET_CONDITIONS));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  auto* right = new wxBoxSizer(wxVERTICAL);
  // The same wiring as in the dialog above, but the slots after 6 differ: here 7 is the size
  // filter and 8 the added area. The flag arrays of the two dialogs are therefore not
  // interchangeable.
  const auto box = [&](int index, int id, uint32_t text, wxSizer* into) {
    m_boxes[static_cast<std::size_t>(index)] = new wxCheckBox(this, id, Text(text));
    into->Add(m_boxes[static_cast<std::size_t>(index)], 0, wxTOP | wxRIGHT, 4);
    Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnBox(id); }, id);
  };
  AddRouteFilterBoxes(left, {IDC_ROUTE_CLASS, IDC_MAIN, IDC_BRANCH, IDC_ATTRIBUTE, IDC_NEWLY, IDC_EXISTING, IDC_PLANNED}, box);
  m_radios[0] = new wxRadioButton(this, IDC_ALL, Text(IDS_ALL_CONDITIONS), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_radios[1] = new wxRadioButton(this, IDC_ANY, Text(IDS_ANY_CONDITION));
  left->Add(m_radios[0], 0, wxTOP, 8);
  left->Add(m_radios[1], 0, wxTOP, 4);
  box(7, IDC_DIAMETER, IDS_FILTER_DIAMETER, right);
  m_numbers[0] = static_cast<wxTextCtrl*>(NumberRow(this, right, Text(IDS_NOMINAL_DIAMETER), IDC_NOMINAL, L"mm")[1]);
  m_numbers[1] = static_cast<wxTextCtrl*>(NumberRow(this, right, Text(IDS_WIDTH), IDC_WIDTH, L"mm")[1]);
  box(8, IDC_AREA, IDS_FILTER_ADDED_AREA, right);
  // The units in this dialog are literals, and the values pass between the fields and the filter
  // with no conversion, so the limits are held as typed: sizes in mm and the area in ha.
  m_numbers[2] = static_cast<wxTextCtrl*>(NumberRow(this, right, Text(IDS_ADDED_AREA), IDC_AREA_VALUE, L"ha")[1]);
  columns->Add(left, 1, wxEXPAND | wxRIGHT, 16);
  columns->Add(right, 1, wxEXPAND);
  top->Add(columns, 1, wxEXPAND | wxALL, 10);
  top->Add(OkCancel(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 540);
}

bool CSeekTergetSheetDlg::OnInitDialog() {
  SetDialogName(L"CSeekTergetSheetDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // Editing goes on in a copy prepared from the caller's filter. The filter itself changes only in
  // OnOK, so Cancel leaves it as it was.
  m_work = OpenedSheetFilter(filter);
  // The caller sets the name before the dialog opens; an empty name keeps the general title given
  // in the constructor.
  if (!name.empty()) SetTitle(FormatOutString(IDS_SHEET_CONDITIONS_NAMED, name));
  ShowValues();
  UpdateEnabling();
  return ok;
}

void CSeekTergetSheetDlg::ShowValues() {
  // In slot order, 0 to 8, and the same order as the pointers in TakeValues; change both together.
  const bool flags[] = {m_work.routeTypeTest, m_work.mainPass, m_work.subPass, m_work.attributeTest, m_work.newPass,
                        m_work.oldPass,       m_work.planPass, m_work.sizeTest, m_work.areaTest};
  for (std::size_t i = 0; i < m_boxes.size(); ++i) m_boxes[i]->SetValue(flags[i]);
  m_numbers[0]->ChangeValue(NumberText(m_work.diameterLimit));
  m_numbers[1]->ChangeValue(NumberText(m_work.widthLimit));
  m_numbers[2]->ChangeValue(NumberText(m_work.areaLimit));
  // Zero selects "all conditions" and any other operator "any condition"; TakeValues brings it
  // back as 0 or 1.
  m_radios[m_work.logicalOperator != 0 ? 1 : 0]->SetValue(true);
}

bool CSeekTergetSheetDlg::TakeValues() {
  bool* flags[] = {&m_work.routeTypeTest, &m_work.mainPass, &m_work.subPass, &m_work.attributeTest, &m_work.newPass,
                   &m_work.oldPass,       &m_work.planPass, &m_work.sizeTest, &m_work.areaTest};
  for (std::size_t i = 0; i < m_boxes.size(); ++i) *flags[i] = m_boxes[i]->GetValue();
  m_work.logicalOperator = m_radios[1]->GetValue() ? 1 : 0;
  // The && chain stops at the first refused field, so later fields are neither read nor reported.
  // What was taken by then sits in the working copy alone.
  return TakeNumber(m_numbers[0], m_work.diameterLimit) && TakeNumber(m_numbers[1], m_work.widthLimit) &&
         TakeNumber(m_numbers[2], m_work.areaLimit);
}

// The windows found here are used without a null test, so each id must belong to a control the
// constructor creates. Dropping a control there means dropping its id here.
void CSeekTergetSheetDlg::UpdateEnabling() {
  for (const int id : {IDC_MAIN, IDC_BRANCH}) FindWindow(id)->Enable(m_boxes[0]->GetValue());
  for (const int id : {IDC_NEWLY, IDC_EXISTING, IDC_PLANNED}) FindWindow(id)->Enable(m_boxes[3]->GetValue());
  for (const int id : {IDC_NOMINAL, IDC_WIDTH}) FindWindow(id)->Enable(m_boxes[7]->GetValue());
  FindWindow(IDC_AREA_VALUE)->Enable(m_boxes[8]->GetValue());
}

void CSeekTergetSheetDlg::OnBox(int id) {
  if (id == IDC_MAIN || id == IDC_BRANCH) {
    // The difference gives 0 for the main box and 1 for the branch box, so the two ids must be
    // neighbours. The range test below relies in the same way on the three attribute ids being
    // consecutive.
    ApplyPairToBoxes(m_boxes.data(), 1, id - IDC_MAIN);
  } else if (id >= IDC_NEWLY && id <= IDC_PLANNED) {
    ApplyTrioToBoxes(m_boxes.data(), id - IDC_NEWLY);
  } else {
    UpdateEnabling();
  }
}

void CSeekTergetSheetDlg::OnOK() {
  if (!TakeValues()) return;
  // The filter is replaced as a whole and only once each field has been accepted, so the caller
  // never sees a half-taken set of conditions.
  filter = m_work;
  CHxResizeDialog::OnOK();
}

// ---- percolation of an inlet ----

CMholePaneCalcDlg::CMholePaneCalcDlg() : CHxResizeDialog(IDD) {
  Create(nullptr, wxID_ANY, Text(IDS_PERCOLATION_AMOUNT));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Labels, ids and letters run in parallel over the five lists. The last three share one label
  // text and differ by the letter put into it, which is why the loop formats only entries from 2
  // on.
  const uint32_t listLabels[] = {IDS_TYPE_LABEL, IDS_FORMULA_LABEL, IDS_COEFFICIENT_FORMULA, IDS_COEFFICIENT_FORMULA,
                                 IDS_COEFFICIENT_FORMULA};
  const int listIds[] = {IDC_TYPE, IDC_FORMULA, IDC_A, IDC_B, IDC_C};
  const wchar_t* letters[] = {L"", L"", L"a", L"b", L"c"};
  for (int i = 0; i < 5; ++i) {
    m_lists[i] = new wxChoice(this, listIds[i], wxDefaultPosition, wxSize(260, -1));
    const wxString label = i < 2 ? Text(listLabels[i]) : wxString(FormatOutString(listLabels[i], letters[i]));
    body->Add(dw::dialogs::LabelledRow(this, label, m_lists[i], 190), 0, wxEXPAND | wxTOP, 4);
  }
  // These three lists get handlers because a choice in them changes what the other controls offer.
  // The handlers pass the selected index on to the calculator.
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnType(e.GetSelection()); }, IDC_TYPE);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnFormula(e.GetSelection()); }, IDC_FORMULA);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnAFormula(e.GetSelection()); }, IDC_A);
  // This row is read-only and TakeValues does not read it: it shows a result and takes no input.
  auto kRow = NumberRow(this, body, Text(IDS_K_LABEL), IDC_K, L"m2", true);
  m_k = static_cast<wxTextCtrl*>(kRow[1]);
  // The kept rows are numbered across the dialog: 0 is this one, 1 to 3 the sizes, and from 4 on
  // the coefficients. ShowValues uses the same offsets to grey label, edit and unit together.
  m_rows[0] = NumberRow(this, body, Text(IDS_H_LABEL), IDC_H, L"m");
  m_h = static_cast<wxTextCtrl*>(m_rows[0][1]);
  const uint32_t sizeLabels[] = {IDS_D_LABEL, IDS_W_LABEL, IDS_L_LABEL};
  const int sizeIds[] = {IDC_D, IDC_W, IDC_L};
  for (std::size_t s = 0; s < 3; ++s) {
    m_rows[1 + s] = NumberRow(this, body, Text(sizeLabels[s]), sizeIds[s], L"m");
    m_sizes[s] = static_cast<wxTextCtrl*>(m_rows[1 + s][1]);
  }
  // The ids are listed one by one because they are not consecutive. The table must hold at least
  // as many entries as there are coefficients, since the loop indexes it by coefficient.
  const int coefIds[] = {10490, 10492, 10494, 10496, 10077, 10499, 10501, 10503, 10505};
  auto* coefficients = new wxFlexGridSizer(2, 0, 16);
  coefficients->AddGrowableCol(0, 1);
  coefficients->AddGrowableCol(1, 1);
  auto* firstColumn = new wxBoxSizer(wxVERTICAL);
  auto* secondColumn = new wxBoxSizer(wxVERTICAL);
  for (std::size_t c = 0; c < CMholePaneCalc::kCoefficients; ++c) {
    // Two characters, the letter and a terminating zero, make a string to format with. Index 0
    // gives "d" and index 4 gives "h", the last in the first column; index 5 gives "i" and opens
    // the second.
    const wchar_t letter[] = {static_cast<wchar_t>(L'd' + c), 0};
    auto row = NumberRow(this, c < 5 ? firstColumn : secondColumn, wxString(FormatOutString(IDS_VARIABLE, letter)),
                         coefIds[c], wxEmptyString);
    m_rows[4 + c] = row;
    m_coefs[c] = static_cast<wxTextCtrl*>(row[1]);
  }
  coefficients->Add(firstColumn, 1, wxEXPAND);
  coefficients->Add(secondColumn, 1, wxEXPAND);
  body->Add(coefficients, 0, wxEXPAND | wxTOP, 8);
  top->Add(body, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_CALCULATE, Text(IDS_CALCULATE)));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculate(); }, IDC_CALCULATE);
  buttons->AddStretchSpacer();
  // The button labelled Close carries the OK id, so it runs OnOK and takes the fields, unlike
  // Cancel.
  buttons->Add(new wxButton(this, wxID_OK, Text(IDS_CLOSE)), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, Text(IDS_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 520);
}

bool CMholePaneCalcDlg::OnInitDialog() {
  SetDialogName(L"CMholePaneCalcDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_lists[0]->Clear();
  // The type names are five string resources with consecutive ids, and their order is the type
  // index passed to the calculator. The list is filled once here; ShowValues only moves its
  // selection.
  for (uint32_t id = IDS_INLET_TYPE_FIRST; id < IDS_INLET_TYPE_FIRST + 5; ++id) m_lists[0]->Append(Text(id));
  ShowValues();
  return ok;
}

void CMholePaneCalcDlg::TakeValues() {
  // A field without a number keeps its value (after the message); the rest are still taken.
  double value = 0;
  if (TakeNumber(m_h, value)) m_calc.h = value;
  for (std::size_t s = 0; s < 3; ++s)
    if (TakeNumber(m_sizes[s], value)) m_calc.size[s] = value;
  for (std::size_t c = 0; c < m_coefs.size(); ++c)
    if (TakeNumber(m_coefs[c], value)) m_calc.coef[c] = value;
}

// Redraws the whole dialog from the calculator, so handlers need not know which controls a choice
// affects. Selecting in a wxChoice and ChangeValue send no events, so a redraw does not trigger
// the handlers again.
void CMholePaneCalcDlg::ShowValues() {
  const auto fill = [](wxChoice* list, const std::vector<std::wstring>& items, int selected) {
    list->Clear();
    for (const std::wstring& item : items) list->Append(item);
    list->SetSelection(selected);
  };
  m_lists[0]->SetSelection(m_calc.Type());
  // The lists are rebuilt on each redraw because their contents come from the calculator and can
  // change with the choices made.
  fill(m_lists[1], m_calc.FormulaList(), m_calc.Formula());
  fill(m_lists[2], m_calc.AList(), m_calc.AFormula());
  fill(m_lists[3], m_calc.BList(), 0);
  fill(m_lists[4], m_calc.CList(), 0);
  m_lists[4]->Enable(m_calc.IsCListEnabled());
  m_k->ChangeValue(NumberText(m_calc.k));
  m_h->ChangeValue(NumberText(m_calc.h));
  for (std::size_t s = 0; s < 3; ++s) {
    m_sizes[s]->ChangeValue(NumberText(m_calc.size[s]));
    // The calculator decides which sizes apply, and the whole row follows. The cast needs the Size
    // enumerators to run in the order of the size array: D, W, L.
    for (wxWindow* w : m_rows[1 + s]) w->Enable(m_calc.IsSizeEnabled(static_cast<CMholePaneCalc::Size>(s)));
  }
  for (std::size_t c = 0; c < m_coefs.size(); ++c) {
    m_coefs[c]->ChangeValue(NumberText(m_calc.coef[c]));
    // The same rule as for the sizes: enumerator order equals coefficient index, and the rows
    // start at 4.
    for (wxWindow* w : m_rows[4 + c]) w->Enable(m_calc.IsCoefficientEnabled(static_cast<CMholePaneCalc::Coefficient>(c)));
  }
}

void CMholePaneCalcDlg::OnType(int type) {
  // Typed texts must be taken before the choice, because ShowValues afterwards rewrites the edits
  // and would wipe out anything not yet taken. The two handlers below keep the same order.
  TakeValues();
  m_calc.ChooseType(type);
  ShowValues();
}

void CMholePaneCalcDlg::OnFormula(int formula) {
  TakeValues();
  m_calc.ChooseFormula(formula);
  ShowValues();
}

void CMholePaneCalcDlg::OnAFormula(int formula) {
  TakeValues();
  m_calc.ChooseAFormula(formula);
  ShowValues();
}

void CMholePaneCalcDlg::OnCalculate() {
  TakeValues();
  // Works on what the calculator holds after the fields are taken; the redraw is what brings the
  // result to the screen.
  m_calc.Calculate();
  ShowValues();
}

// Closing takes the fields but does not calculate, so a number changed after the last Calculate is
// kept without a new result.
void CMholePaneCalcDlg::OnOK() {
  TakeValues();
  CHxResizeDialog::OnOK();
}

// ---- percolation of a pipe ----

CPipePaneCalcDlg::CPipePaneCalcDlg() : CHxResizeDialog(IDD) {
  Create(nullptr, wxID_ANY, Text(IDS_SPECIFIC_INFILTRATION));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxVERTICAL);
  // The two lines state the rule to the user. With a = 2, H = 1, W = 0.5, c = 3 and d = 4, b is 3
  // * 0.5 + 4 = 5.5 and K is 2 * 1 + 5.5 = 7.5.
  body->Add(new wxStaticText(this, 10013, L" K = aH + b"), 0, wxTOP, 4);
  body->Add(new wxStaticText(this, 10018, L" b = cW + d"), 0, wxTOP, 4);
  // Labels, ids and units run in parallel, and their order a, H, W, c, d, K is also that of the
  // arrays in TakeValues and ShowValues. K stands last so that the inputs are simply the first
  // five; index 5 is the read-only one.
  const wxString labels[] = {Text(IDS_COEFFICIENT_A), Text(IDS_H_LABEL), Text(IDS_W_LABEL),
                             wxString(FormatOutString(IDS_VARIABLE, L"c")), wxString(FormatOutString(IDS_VARIABLE, L"d")),
                             Text(IDS_K_LABEL)};
  const int ids[] = {IDC_A, IDC_H, IDC_W, IDC_C, IDC_D, IDC_K};
  const wchar_t* units[] = {L"", L"m", L"m", L"", L"", L"m2"};
  for (std::size_t i = 0; i < 6; ++i)
    m_edits[i] = static_cast<wxTextCtrl*>(NumberRow(this, body, labels[i], ids[i], units[i], i == 5)[1]);
  top->Add(body, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, 10475, Text(IDS_CALCULATE)));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculate(); }, 10475);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, Text(IDS_OK)), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, Text(IDS_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

bool CPipePaneCalcDlg::OnInitDialog() {
  SetDialogName(L"CPipePaneCalcDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  ShowValues();
  return ok;
}

void CPipePaneCalcDlg::TakeValues() {
  // K is left out since it is a result. A field without a number keeps its member, and the
  // remaining fields are still read.
  double* values[] = {&a, &h, &w, &c, &d};
  for (std::size_t i = 0; i < 5; ++i) {
    double value = 0;
    if (TakeNumber(m_edits[i], value)) *values[i] = value;
  }
}

void CPipePaneCalcDlg::ShowValues() {
  const double values[] = {a, h, w, c, d, k};
  for (std::size_t i = 0; i < 6; ++i) m_edits[i]->ChangeValue(NumberText(values[i]));
}

void CPipePaneCalcDlg::OnCalculate() {
  // The fields are read first so that K rests on what is on screen, then all six are rewritten,
  // which also brings the typed numbers into the standard form.
  TakeValues();
  k = PipePercolationK(a, h, w, c, d);
  ShowValues();
}

void CPipePaneCalcDlg::OnOK() {
  // K is not worked out again here: it keeps the value of the last calculation, or the one it had
  // on opening.
  TakeValues();
  CHxResizeDialog::OnOK();
}

// ---- drawing output file ----

COutputFileSelDlg::COutputFileSelDlg(DrawOutputType type, uint32_t pageCount, COutputFileContext context)
    : CHxResizeDialog(IDD), m_pageCount(pageCount), m_context(std::move(context)) {
  // The type is fixed for the life of the dialog. The extension, the proposed name and the layer
  // button all depend on it, so it is set before anything else.
  choice.type = type;
  Create(nullptr, wxID_ANY, Text(IDS_OUTPUT_FILE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* range = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDS_OUTPUT_RANGE));
  auto* radios = new wxBoxSizer(wxHORIZONTAL);
  const uint32_t rangeTexts[] = {IDS_ALL, IDS_SPECIFY_PAGE, IDS_CURRENT_PAGE};
  for (std::size_t i = 0; i < 3; ++i) {
    // The button's index is the range value itself, both in the choice and in the remembered data:
    // 0 all, 1 given pages, 2 current page. Reordering the texts would change the meaning of
    // values already stored.
    m_ranges[i] = new wxRadioButton(range->GetStaticBox(), IDC_ALL + static_cast<int>(i), Text(rangeTexts[i]),
                                    wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    radios->Add(m_ranges[i], 0, wxRIGHT, 12);
    m_ranges[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
      // The windows must be read first: UpdateEnabling works from the choice, which still holds
      // the old range when the radio event arrives.
      TakeValues();
      UpdateEnabling();
    });
  }
  range->Add(radios, 0, wxALL, 4);
  auto* pages = new wxBoxSizer(wxHORIZONTAL);
  m_start = new wxTextCtrl(range->GetStaticBox(), IDC_START, wxEmptyString, wxDefaultPosition, wxSize(70, -1));
  m_end = new wxTextCtrl(range->GetStaticBox(), IDC_END, wxEmptyString, wxDefaultPosition, wxSize(70, -1));
  pages->Add(new wxStaticText(range->GetStaticBox(), 10217, Text(IDS_START)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  pages->Add(m_start, 0, wxRIGHT, 12);
  pages->Add(new wxStaticText(range->GetStaticBox(), 10218, Text(IDS_END)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  pages->Add(m_end);
  range->Add(pages, 0, wxALL, 4);
  top->Add(range, 0, wxEXPAND | wxALL, 8);
  auto* folder = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDS_FOLDER));
  m_folder = new wxTextCtrl(folder->GetStaticBox(), IDC_FOLDER);
  folder->Add(m_folder, 0, wxEXPAND | wxALL, 4);
  m_base = new wxTextCtrl(folder->GetStaticBox(), IDC_BASE);
  folder->Add(dw::dialogs::LabelledRow(folder->GetStaticBox(), Text(IDS_BASE_FILE), m_base, 150), 0, wxEXPAND | wxALL, 4);
  top->Add(folder, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* file = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDS_FILE));
  m_file = new wxTextCtrl(file->GetStaticBox(), IDC_FILE);
  file->Add(m_file, 0, wxEXPAND | wxALL, 4);
  top->Add(file, 0, wxEXPAND | wxALL, 8);
  auto* info = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDS_INFORMATION));
  m_author = new wxTextCtrl(info->GetStaticBox(), IDC_AUTHOR);
  m_department = new wxTextCtrl(info->GetStaticBox(), IDC_DEPARTMENT);
  info->Add(dw::dialogs::LabelledRow(info->GetStaticBox(), Text(IDS_AUTHOR), m_author, 150), 0, wxEXPAND | wxALL, 4);
  info->Add(dw::dialogs::LabelledRow(info->GetStaticBox(), Text(IDS_DEPARTMENT), m_department, 150), 0, wxEXPAND | wxALL, 4);
  top->Add(info, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  m_layer = new wxButton(this, IDC_LAYER, Text(IDS_LAYER));
  buttons->Add(m_layer, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, IDC_RESTORE, Text(IDS_RESTORE_INITIAL)));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLayer(); }, IDC_LAYER);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestore(); }, IDC_RESTORE);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, Text(IDS_OK)), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, Text(IDS_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 520);
}

std::wstring COutputFileSelDlg::Extension() const { return std::wstring(L".") + DrawOutputExtension(choice.type); }

bool COutputFileSelDlg::IsLayerEnabled() const {
  return LayerButtonEnabled(choice.type, fromConfirmationView, m_context.hasPens);
}

bool COutputFileSelDlg::OnInitDialog() {
  SetDialogName(L"COutputFileSelDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  // The remembered values are read below, before the window shows (where the base would load them).
  LoadPixelData(HKEY_CURRENT_USER);
  LockDialogHeight();
  // Without an open document there is nothing to propose or restore, so the fields stay empty.
  if (!m_context.documentOpen) return ok;
  m_layer->Enable(IsLayerEnabled());
  // The order matters: defaults first, then whatever remembered values are usable over them, so a
  // missing or rejected entry falls back to its default. Enabling can come before showing because
  // it looks at the choice and not at the windows.
  InitialValues();
  StoredValues();
  UpdateEnabling();
  ShowValues();
  return ok;
}

// Sets the values proposed for the current document. It serves both the opening and the restore
// button, so it must reset each value that StoredValues can change.
void COutputFileSelDlg::InitialValues() {
  choice.range = kAllPages;
  startPage = endPage = 1;
  choice.folder = m_context.saveFolder;
  choice.baseFile = ProposedBaseFileName(m_context.projectName, m_context.webName, static_cast<int>(m_pageCount), choice.type);
  choice.file = doc::JoinPathText(choice.folder, choice.baseFile) + Extension();
  // Kept so that OnOK can tell an untouched proposal from a name the user chose.
  proposedFile = choice.file;
  author.clear();
  department.clear();
  displayCad = false;
}

void COutputFileSelDlg::StoredValues() {
  uint32_t number = 0;
  // A stored value outside the three ranges, such as 3, is ignored and the default "all" stays.
  if (GetDialogData(L"output range", number) && number <= 2) choice.range = static_cast<int>(number);
  // Pages are checked against the present document: a stored page 12 is dropped when there are 10
  // pages, and the page stays 1.
  if (GetDialogData(L"start page", number) && number <= m_pageCount) startPage = static_cast<int>(number);
  if (GetDialogData(L"end page", number) && number <= m_pageCount) endPage = static_cast<int>(number);
  // Takes a remembered text with its outer blanks removed. One that is missing or blank leaves the
  // default, so an author stored empty does no harm, and an emptied folder comes back as the
  // proposed one.
  const auto text = [this](const wchar_t* name, std::wstring& target) {
    std::wstring value;
    if (!GetDialogData(name, value)) return;
    const wxString trimmed = wxString(value).Strip(wxString::both);
    if (!trimmed.empty()) target = trimmed.ToStdWstring();
  };
  // These names are the keys of the remembered data and must match those written in OnOK; the
  // department is kept under "organization".
  text(L"folder", choice.folder);
  text(L"basefile", choice.baseFile);
  text(L"file", choice.file);
  text(L"author", author);
  text(L"organization", department);
  if (m_context.cadAvailable && GetDialogData(L"display cad", number)) displayCad = number != 0;
}

void COutputFileSelDlg::TakeValues() {
  // The radios form one group, so at most one index matches; with none on, the range stays
  // unchanged.
  for (std::size_t i = 0; i < 3; ++i)
    if (m_ranges[i]->GetValue()) choice.range = static_cast<int>(i);
  // A page field is read whole; one that holds no whole number keeps the page it had (OK refuses
  // it by name).
  if (const std::optional<int32_t> page = TypedFieldInt(m_start->GetValue().ToStdWstring())) startPage = *page;
  if (const std::optional<int32_t> page = TypedFieldInt(m_end->GetValue().ToStdWstring())) endPage = *page;
  choice.folder = m_folder->GetValue().ToStdWstring();
  choice.baseFile = m_base->GetValue().ToStdWstring();
  choice.file = m_file->GetValue().ToStdWstring();
  author = m_author->GetValue().ToStdWstring();
  department = m_department->GetValue().ToStdWstring();
}

void COutputFileSelDlg::ShowValues() {
  // The clamp keeps the array index within the three buttons whatever the range holds.
  m_ranges[static_cast<std::size_t>(std::clamp(choice.range, 0, 2))]->SetValue(true);
  m_start->ChangeValue(FormatW(L"%d", startPage));
  m_end->ChangeValue(FormatW(L"%d", endPage));
  m_folder->ChangeValue(choice.folder);
  m_base->ChangeValue(choice.baseFile);
  m_file->ChangeValue(choice.file);
  m_author->ChangeValue(author);
  m_department->ChangeValue(department);
}

void COutputFileSelDlg::UpdateEnabling() {
  // The rule sees only the choice, so a caller must bring it up to date first. OnOK in turn reads
  // the enabled state of the start field as the sign that pages are in use.
  const OutputFileEnabling on = EnabledControls(choice);
  m_start->Enable(on.pages);
  m_end->Enable(on.pages);
  m_folder->Enable(on.folderAndBase);
  m_base->Enable(on.folderAndBase);
  m_file->Enable(on.file);
  m_author->Enable(on.authorAndDepartment);
  m_department->Enable(on.authorAndDepartment);
}

void COutputFileSelDlg::OnRestore() {
  // Typed texts are dropped on purpose, so there is no TakeValues here. The remembered values stay
  // stored until OK writes over them; Cancel still keeps them.
  InitialValues();
  UpdateEnabling();
  ShowValues();
}

void COutputFileSelDlg::OnLayer() {
  // The layer editor is an optional callback and is tested before the call. The enabling rule is
  // asked again here, so the handler does not depend on the button's state.
  if (!IsLayerEnabled() || !m_context.editLayers) return;
  // A true result means the pens were changed. The flag then stays set for the rest of the dialog,
  // even if a later visit to the editor changes nothing.
  if (m_context.editLayers()) {
    pensEdited = true;
    SetEditFlg(true);
  }
}

void COutputFileSelDlg::OnOK() {
  // The pages count only while their fields can be typed in: there, a text that is no whole
  // number is refused by name, and nothing is written.
  if (m_start->IsEnabled() && (!ReadWholeNumberField(m_start, Text(IDS_START).ToStdWstring()) ||
                               !ReadWholeNumberField(m_end, Text(IDS_END).ToStdWstring())))
    return;
  TakeValues();
  std::wstring argument;
  // Zero means accepted. Any other result is the id of the message text, and the check fills the
  // argument that is put into it. Nothing has been stored at this point, so a refused choice
  // leaves the remembered values alone.
  if (const uint32_t refusal = CheckOutputFileChoice(choice, argument)) {
    GetUserInterface().MessageBox(FormatOutString(refusal, argument), L"DrainWright", MsgButtons::Ok, MsgIcon::None,
                                  MsgResult::Ok);
    return;
  }
  if (!m_context.documentOpen) return;
  SetDialogData(L"output range", static_cast<int32_t>(choice.range));
  SetDialogData(L"start page", static_cast<int32_t>(startPage));
  SetDialogData(L"end page", static_cast<int32_t>(endPage));
  SetDialogData(L"folder", choice.folder);
  SetDialogData(L"basefile", choice.baseFile);
  // The proposed name is never remembered, so the next opening proposes afresh.
  if (choice.file != proposedFile)
    SetDialogData(L"file", choice.file);
  else
    RemoveDialogData(L"file");
  SetDialogData(L"author", author);
  SetDialogData(L"organization", department);
  // Written only when CAD is available, matching the test in StoredValues, so a session without it
  // does not overwrite the remembered setting.
  if (m_context.cadAvailable) SetDialogData(L"display cad", static_cast<int32_t>(displayCad ? 1 : 0));
  // The base handler comes last, after the values are stored, because it ends the dialog.
  CHxResizeDialog::OnOK();
}

}  // namespace dw::outdlg
