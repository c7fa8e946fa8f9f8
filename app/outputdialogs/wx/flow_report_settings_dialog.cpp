// The flow report output settings dialog: one option set of a flow-report layout.
#include "app/outputdialogs/wx/flow_report_settings_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/outputdialogs/flow_report_strings.h"
#include "app/outputdialogs/wx/flow_report_dialogs.h"
#include "base/files/path_text.h"

namespace dw::outdlg {

namespace {

using Option = doc::CDataSheetOption;

// The check boxes in their order, each with its option field.
struct SettingCheck {
  int id;
  uint32_t label;
  int field;  // -1: the second velocity box
};
// A box's position here is also its index in m_checks, and the constructor places boxes by
// position: 0 to 3 in the records, 4 and 5 on the velocity row, 6 to 10 in the columns. Moving a
// line puts its box beside another label, and an added one needs room in m_checks, which holds 11.
constexpr SettingCheck kSettingChecks[] = {
    {CDlgSheetArea3Option::IDC_FIXED_INFLOW, IDS_FR_OUTPUT, Option::kFixedInflow},
    {CDlgSheetArea3Option::IDC_AREA_INFLOW, IDS_FR_OUTPUT, Option::kOutOfAreaInflow},
    {CDlgSheetArea3Option::IDC_FIXED_OUTFLOW, IDS_FR_OUTPUT, Option::kFixedOutflow},
    {CDlgSheetArea3Option::IDC_AREA_OUTFLOW, IDS_FR_OUTPUT, Option::kOutOfAreaOutflow},
    {CDlgSheetArea3Option::IDC_VELOCITY, IDS_FR_FILL_IN, Option::kVelocity},
    {CDlgSheetArea3Option::IDC_VELOCITY_CALC_ROW, IDS_FR_FILL_IN_CALC_ROW, -1},
    {CDlgSheetArea3Option::IDC_TOTAL_FLOW, IDS_FR_MULTIPLY_MARGIN, Option::kTotalWithMargin},
    {CDlgSheetArea3Option::IDC_OMIT_AREA, IDS_FR_OMIT, Option::kOmitArea},
    {CDlgSheetArea3Option::IDC_OMIT_LEVELS, IDS_FR_OMIT, Option::kOmitLevels},
    {CDlgSheetArea3Option::IDC_OMIT_OBOX, IDS_FR_OMIT, Option::kOmitOboxCover},
    {CDlgSheetArea3Option::IDC_DISTINGUISH, IDS_FR_DISTINGUISH, Option::kDistinguishLines},
};
// Both boxes edit the one field Option::kVelocity: 0 with the first off, 1 with only the first on,
// 2 with both on. These positions must follow the two velocity lines in the table above.
enum : std::size_t { kVelocityCheck = 4, kVelocityRowCheck = 5 };

// The radio groups: their field and buttons (0 where the group has only two).
struct SettingRadios {
  int field;
  uint32_t row;
  // A 0 ends the group: radiosAt stops there, so the third pointer of a two-button group stays
  // null in m_radios.
  int ids[3];
  uint32_t labels[3];
};
// The position of a group is its first index in m_radios. Group 0 is converted through
// InflowFromRadio and RadioFromInflow; in groups 1 to 4 the button's position is the stored value,
// so a depth unit of 2 selects IDC_DEPTH_MM. Reordering buttons there changes the meaning of
// stored options.
constexpr SettingRadios kSettingRadios[] = {
    {Option::kInflowRecord, IDS_FR_ROW_INFLOW,
     {CDlgSheetArea3Option::IDC_INFLOW_OUTPUT, CDlgSheetArea3Option::IDC_INFLOW_NONE, CDlgSheetArea3Option::IDC_INFLOW_KEEP},
     {IDS_FR_OUTPUT, IDS_FR_NO_OUTPUT, IDS_FR_ROW_ASSURANCE}},
    {Option::kOutflowUnit, IDS_FR_ROW_OUTFLOW, {CDlgSheetArea3Option::IDC_OUTFLOW_M3, CDlgSheetArea3Option::IDC_OUTFLOW_LITER, 0},
     {IDS_FR_M3, IDS_FR_LITER, 0}},
    {Option::kStepUnit, IDS_FR_ROW_STEP, {CDlgSheetArea3Option::IDC_STEP_M, CDlgSheetArea3Option::IDC_STEP_CM, 0},
     {IDS_FR_M, IDS_FR_CM, 0}},
    {Option::kDropUnit, IDS_FR_ROW_DROP, {CDlgSheetArea3Option::IDC_DROP_M, CDlgSheetArea3Option::IDC_DROP_CM, 0},
     {IDS_FR_M, IDS_FR_CM, 0}},
    {Option::kDepthUnit, IDS_FR_ROW_DEPTH,
     {CDlgSheetArea3Option::IDC_DEPTH_M, CDlgSheetArea3Option::IDC_DEPTH_CM, CDlgSheetArea3Option::IDC_DEPTH_MM},
     {IDS_FR_M, IDS_FR_CM, IDS_FR_MM}},
};

// The inflow record's radios stand for 1, 0 and 2, in that order.
int InflowFromRadio(int radio) { return radio == 0 ? 1 : radio == 1 ? 0 : 2; }
// The inverse of InflowFromRadio: a stored 1 selects the first button and a stored 0 the second. A
// value other than 0 and 1 selects the third, which TakeValues then stores as 2.
int RadioFromInflow(int value) { return value == 1 ? 0 : value == 0 ? 1 : 2; }

// In the order of options.forms, which the text boxes (IDC_FORM_SANITARY + i) and browse buttons
// (IDC_BROWSE_FIRST + i) follow too. The label also titles the file dialog in OnBrowse.
constexpr uint32_t kFormLabels[Option::kFormCount] = {IDS_FR_SANITARY, IDS_FR_AGRICULTURAL, IDS_FR_STORM,
                                                      IDS_FR_COMBINED};

wxStaticText* RowLabel(wxWindow* parent, uint32_t id) { return new wxStaticText(parent, wxID_ANY, LoadFlowReportString(id)); }

}  // namespace

// Only builds the controls; options, captionName and formFolder are still at their defaults here.
// The caller fills them before showing the dialog, and OnInitDialog then brings the options and
// the caption to the screen.
CDlgSheetArea3Option::CDlgSheetArea3Option(wxWindow* parent) : CHxResizeDialog(IDD) {
  Create(parent, wxID_ANY, LoadFlowReportString(IDS_FR_TITLE_SETTINGS), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* head = new wxFlexGridSizer(2, 6, 8);
  head->Add(RowLabel(this, IDS_FR_OUTPUT_ORDER), 0, wxALIGN_CENTER_VERTICAL);
  m_order = new wxChoice(this, IDC_ORDER);
  // The four strings need consecutive ids, in the order of the stored values: the list position is
  // what ShowValues and TakeValues exchange with kOutputOrder.
  for (uint32_t id = IDS_FR_ORDER_FIRST; id < IDS_FR_ORDER_FIRST + 4; ++id) m_order->Append(LoadFlowReportString(id));
  head->Add(m_order, 0, wxEXPAND);
  head->Add(RowLabel(this, IDS_FR_OUTPUT_UNIT), 0, wxALIGN_CENTER_VERTICAL);
  m_unit = new wxChoice(this, IDC_UNIT);
  for (uint32_t id = IDS_FR_UNIT_FIRST; id < IDS_FR_UNIT_FIRST + 2; ++id) m_unit->Append(LoadFlowReportString(id));
  head->Add(m_unit, 0, wxEXPAND);
  top->Add(head, 0, wxALL, 8);

  const auto checkAt = [this](std::size_t i, wxWindow* parent) {
    m_checks[i] = new wxCheckBox(parent, kSettingChecks[i].id, LoadFlowReportString(kSettingChecks[i].label));
    return m_checks[i];
  };
  // wxRB_GROUP on the first button starts a new group. Without it the four groups that share the
  // units box would act as one, and choosing a step unit would clear the outflow unit.
  const auto radiosAt = [this](std::size_t group, wxWindow* parent, wxSizer* row) {
    for (int i = 0; i < 3 && kSettingRadios[group].ids[i] != 0; ++i) {
      m_radios[group][static_cast<std::size_t>(i)] = new wxRadioButton(
          parent, kSettingRadios[group].ids[i], LoadFlowReportString(kSettingRadios[group].labels[i]), wxDefaultPosition,
          wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
      row->Add(m_radios[group][static_cast<std::size_t>(i)], 0, wxRIGHT, 10);
    }
  };

  // The records of the report.
  auto* records = new wxStaticBoxSizer(wxVERTICAL, this, LoadFlowReportString(IDS_FR_RECORDS));
  auto* recordRows = new wxFlexGridSizer(2, 6, 12);
  wxWindow* box = records->GetStaticBox();
  recordRows->Add(RowLabel(box, IDS_FR_ROW_INFLOW), 0, wxALIGN_CENTER_VERTICAL);
  auto* inflow = new wxBoxSizer(wxHORIZONTAL);
  radiosAt(0, box, inflow);
  recordRows->Add(inflow);
  const uint32_t recordLabels[] = {IDS_FR_ROW_FIXED_INFLOW, IDS_FR_ROW_AREA_INFLOW, IDS_FR_ROW_FIXED_OUTFLOW,
                                   IDS_FR_ROW_AREA_OUTFLOW};
  for (std::size_t i = 0; i < 4; ++i) {
    recordRows->Add(RowLabel(box, recordLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
    recordRows->Add(checkAt(i, box));
  }
  records->Add(recordRows, 0, wxALL, 6);

  // The units of some columns.
  auto* units = new wxStaticBoxSizer(wxVERTICAL, this, LoadFlowReportString(IDS_FR_UNITS));
  auto* unitRows = new wxFlexGridSizer(2, 6, 12);
  box = units->GetStaticBox();
  for (std::size_t group = 1; group < 5; ++group) {
    unitRows->Add(RowLabel(box, kSettingRadios[group].row), 0, wxALIGN_CENTER_VERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    radiosAt(group, box, row);
    unitRows->Add(row);
  }
  units->Add(unitRows, 0, wxALL, 6);
  auto* upper = new wxBoxSizer(wxHORIZONTAL);
  upper->Add(records, 1, wxEXPAND | wxRIGHT, 8);
  upper->Add(units, 1, wxEXPAND);
  top->Add(upper, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

  // The optional columns.
  auto* columns = new wxStaticBoxSizer(wxVERTICAL, this, LoadFlowReportString(IDS_FR_COLUMNS));
  auto* columnRows = new wxFlexGridSizer(2, 6, 12);
  box = columns->GetStaticBox();
  columnRows->Add(RowLabel(box, IDS_FR_ROW_VELOCITY), 0, wxALIGN_CENTER_VERTICAL);
  auto* velocity = new wxBoxSizer(wxHORIZONTAL);
  velocity->Add(checkAt(kVelocityCheck, box), 0, wxRIGHT, 10);
  velocity->Add(checkAt(kVelocityRowCheck, box));
  columnRows->Add(velocity);
  const uint32_t columnLabels[] = {IDS_FR_ROW_TOTAL_FLOW, IDS_FR_ROW_ADDED_AREA, IDS_FR_ROW_LEVELS, IDS_FR_ROW_OBOX_COVER,
                                   IDS_FR_ROW_LINE_STYLE};
  for (std::size_t i = 0; i < 5; ++i) {
    columnRows->Add(RowLabel(box, columnLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
    // Six boxes precede these in kSettingChecks: i = 0 is position 6, the total flow, and i = 4 is
    // position 10, the line distinction.
    columnRows->Add(checkAt(6 + i, box));
  }
  columns->Add(columnRows, 0, wxALL, 6);
  top->Add(columns, 0, wxEXPAND | wxALL, 8);

  // The four format workbooks.
  auto* forms = new wxStaticBoxSizer(wxVERTICAL, this, LoadFlowReportString(IDS_FR_FORMATS));
  auto* formRows = new wxFlexGridSizer(3, 6, 8);
  formRows->AddGrowableCol(1);
  box = forms->GetStaticBox();
  for (int i = 0; i < Option::kFormCount; ++i) {
    formRows->Add(RowLabel(box, kFormLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
    m_forms[static_cast<std::size_t>(i)] = new wxTextCtrl(box, IDC_FORM_SANITARY + i, wxEmptyString, wxDefaultPosition,
                                                          wxSize(320, -1));
    formRows->Add(m_forms[static_cast<std::size_t>(i)], 1, wxEXPAND);
    auto* browse = new wxButton(box, IDC_BROWSE_FIRST + i, LoadFlowReportString(IDS_FR_BROWSE));
    browse->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnBrowse(i); });
    formRows->Add(browse);
  }
  forms->Add(formRows, 0, wxEXPAND | wxALL, 6);
  top->Add(forms, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 560);

  // This fires on the user's click only; SetValue sends no event, so ShowValues sets the enabled
  // state of the second box itself.
  m_checks[kVelocityCheck]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnFillIn(); });
}

bool CDlgSheetArea3Option::OnInitDialog() {
  SetDialogName(L"CDlgSheetArea3Option");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  if (!captionName.empty()) SetTitle(FormatFlowReportString(IDS_FR_SETTINGS_NAMED, captionName));
  ShowValues();
  return true;
}

// Gives the position of the button that is on, or -1 when none is. The null test lets TakeValues
// pass a count of 3 for groups with two buttons as well.
int CDlgSheetArea3Option::RadioIndex(const std::array<wxRadioButton*, 3>& group, int count) {
  for (int i = 0; i < count; ++i)
    if (group[static_cast<std::size_t>(i)] != nullptr && group[static_cast<std::size_t>(i)]->GetValue()) return i;
  return -1;
}

void CDlgSheetArea3Option::ShowValues() {
  const auto& v = options.values;
  const int order = v[Option::kOutputOrder];
  const int unit = v[Option::kOutputUnit];
  // A stored value outside the list leaves the choice empty, and TakeValues skips an empty choice,
  // so the value survives OK unless the user picks an entry.
  m_order->SetSelection(order >= 0 && order < 4 ? order : wxNOT_FOUND);
  m_unit->SetSelection(unit >= 0 && unit < 2 ? unit : wxNOT_FOUND);
  for (std::size_t group = 0; group < 5; ++group) {
    const int value = v[kSettingRadios[group].field];
    const int radio = group == 0 ? RadioFromInflow(value) : value;
    for (std::size_t i = 0; i < 3; ++i)
      if (m_radios[group][i] != nullptr) m_radios[group][i]->SetValue(static_cast<int>(i) == radio);
  }
  for (std::size_t i = 0; i < std::size(kSettingChecks); ++i) {
    // The velocity boxes are read from one field: 1 ticks the first, 2 ticks both, 0 or less
    // neither. The other boxes are on only for exactly 1.
    if (i == kVelocityCheck) m_checks[i]->SetValue(v[Option::kVelocity] > 0);
    else if (i == kVelocityRowCheck) m_checks[i]->SetValue(v[Option::kVelocity] == 2);
    else m_checks[i]->SetValue(v[kSettingChecks[i].field] == 1);
  }
  m_checks[kVelocityRowCheck]->Enable(v[Option::kVelocity] > 0);
  for (int i = 0; i < Option::kFormCount; ++i)
    m_forms[static_cast<std::size_t>(i)]->ChangeValue(options.forms[static_cast<std::size_t>(i)]);
}

// Writes over options rather than building a new set, so fields without a control here keep what
// the caller put in.
void CDlgSheetArea3Option::TakeValues() {
  auto& v = options.values;
  if (m_order->GetSelection() >= 0) v[Option::kOutputOrder] = m_order->GetSelection();
  if (m_unit->GetSelection() >= 0) v[Option::kOutputUnit] = m_unit->GetSelection();
  for (std::size_t group = 0; group < 5; ++group) {
    const int radio = RadioIndex(m_radios[group], 3);
    if (radio < 0) continue;
    v[kSettingRadios[group].field] = group == 0 ? InflowFromRadio(radio) : radio;
  }
  // The velocity boxes are left out, the second by its field of -1 and the first by its index,
  // since the statement after the loop joins them into one value.
  for (std::size_t i = 0; i < std::size(kSettingChecks); ++i)
    if (kSettingChecks[i].field >= 0 && i != kVelocityCheck) v[kSettingChecks[i].field] = m_checks[i]->GetValue() ? 1 : 0;
  v[Option::kVelocity] = !m_checks[kVelocityCheck]->GetValue() ? 0 : m_checks[kVelocityRowCheck]->GetValue() ? 2 : 1;
  for (int i = 0; i < Option::kFormCount; ++i)
    options.forms[static_cast<std::size_t>(i)] = m_forms[static_cast<std::size_t>(i)]->GetValue().ToStdWstring();
}

// Turning the first box off also clears the second, so turning it on again gives 1 in TakeValues,
// not the earlier 2.
void CDlgSheetArea3Option::OnFillIn() {
  const bool on = m_checks[kVelocityCheck]->GetValue();
  m_checks[kVelocityRowCheck]->Enable(on);
  if (!on) m_checks[kVelocityRowCheck]->SetValue(false);
}

void CDlgSheetArea3Option::OnBrowse(int form) {
  wxTextCtrl* edit = m_forms[static_cast<std::size_t>(form)];
  const std::wstring path = edit->GetValue().ToStdWstring();
  std::wstring folder = formFolder, file;
  // A path in the box takes precedence over formFolder: C:\forms\a.xlsx starts the dialog in
  // C:\forms with a.xlsx as the file.
  if (!path.empty()) {
    const std::filesystem::path parts = PathFromText(path);
    folder = TextFromPath(parts.parent_path());
    file = TextFromPath(parts.filename());
  }
  const std::wstring chosen = OpenWorkbookDialog(this, folder, file, LoadFlowReportString(kFormLabels[form]));
  // Empty stands for Cancel and leaves the box as it was. A chosen path reaches options only
  // through TakeValues on OK.
  if (!chosen.empty()) edit->ChangeValue(chosen);
}

// TakeValues has to run before the base class ends the dialog, as the caller reads options
// afterwards. It is the only method here that writes to options, so Cancel leaves them as they
// came in.
void CDlgSheetArea3Option::OnOK() {
  TakeValues();
  CHxResizeDialog::OnOK();
}

}  // namespace dw::outdlg
