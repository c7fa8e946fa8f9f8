// The method editors' windows, the add dialog, the common parameters and the route velocity mode
// dialog.
#include "app/methods/wx/method_dialogs.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/methods/method_strings.h"
#include "app/methods/wx/areasupve_dialog.h"
#include "app/methods/wx/method_layout.h"

using dw::dialogs::DialogText;

namespace dw::methods {

namespace {

// Chooses the dialog template from the run-time type. CHxSvyokohama is tested before
// CHxSvperpopula, so a copy that is both gets template 3; whatever matches neither gets template
// 1. It is a free function because CDlgCalcOsui needs the result for its base constructor, before
// its own members exist.
uint32_t OsuiTemplate(const CHxSv& copy) {
  if (dynamic_cast<const CHxSvyokohama*>(&copy)) return CalcOsuiForm::kTemplateOsui3;
  if (dynamic_cast<const CHxSvperpopula*>(&copy)) return CalcOsuiForm::kTemplateOsui2;
  return CalcOsuiForm::kTemplateOsui1;
}

}  // namespace

// --- CCalcDialog ------------------------------------------------------------------------------

CCalcDialog::CCalcDialog(wxWindow* parent, uint32_t templateId) : CHxResizeDialog(templateId) {
  // The title stays empty until AttachForm sets it. The name edit is only created here; the
  // derived dialog must place it in a sizer.
  Create(parent, wxID_ANY, L"");
  m_name = new wxTextCtrl(this, IDC_NAME);
}

// Links the dialog with the form of the derived class. The form is a member of that class and is
// constructed after this base, so it cannot be passed to the constructor; the derived constructor
// must call this before the dialog is shown, because OnInitDialog uses m_form unchecked. The
// pointer is not owned.
void CCalcDialog::AttachForm(CalcDialogForm* form, const wxString& caption) {
  m_form = form;
  // The form's own title has priority; the caption is used only when that title is empty.
  SetTitle(form->GetTitle().empty() ? caption : wxString(form->GetTitle()));
  m_form->SetNameFocusHook([this] {
    m_name->SelectAll();
    m_name->SetFocus();
  });
}

// Shows the name and locks the edit if the form says so. PrepareForm must therefore have run
// before ShowModal.
bool CCalcDialog::OnInitDialog() {
  CHxResizeDialog::OnInitDialog();
  m_name->ChangeValue(m_form->GetName());
  m_name->SetEditable(!m_form->IsNameReadOnly());
  return true;
}

// Each OnOK of the derived editors calls this first, so the form checks the name now on screen.
void CCalcDialog::ReadName() { m_form->SetName(m_name->GetValue().ToStdWstring()); }

// --- CCalcRatioDialog -------------------------------------------------------------------------

CCalcRatioDialog::CCalcRatioDialog(wxWindow* parent, uint32_t templateId) : CCalcDialog(parent, templateId) {
  // Created here but not placed: LayOutRatioEditor or SetAndTimeColumn does that. A dialog may use
  // only one of the two, since a window can belong to just one sizer.
  m_ratioset = new wxChoice(this, IDC_RATIOSET);
  m_ratiosetLabel = new wxStaticText(this, wxID_ANY, LoadMethodString(IDS_REFERENCE_COEFFICIENT_SET));
}

// Choosing another set updates the form first and then calls the virtual ShowSetValues, through
// which the derived dialog shows that set's values.
void CCalcRatioDialog::AttachRatioForm(CalcRatioForm* form, const wxString& caption) {
  AttachForm(form, caption);
  m_ratioForm = form;
  m_ratioset->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    m_ratioForm->SelectItem(m_ratioset->GetSelection());
    ShowSetValues();
  });
}

// Lays out the whole dialog: the name, the box with the set and its value rows, an optional flow
// edit, and OK/Cancel. Returns the flow edit, or null if flowId is 0. The value controls in rows
// must already exist, because they are only placed here.
wxTextCtrl* CCalcRatioDialog::LayOutRatioEditor(const std::vector<SetRow>& rows, int flowId, int minWidth) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* nameRow = FieldGrid();
  AddField(nameRow, this, MethodNameLabel(), m_name);
  top->Add(nameRow, 0, wxEXPAND | wxALL, 8);
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"換算面積による計算時", L"When calculating converted area"));
  auto* grid = FieldGrid();
  grid->Add(m_ratiosetLabel, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_ratioset, 1, wxEXPAND);
  // Fills the third cell, where the other rows have their unit. Without it the next row's label
  // would slip into this row.
  grid->AddSpacer(1);
  for (const SetRow& row : rows) AddField(grid, this, row.label, row.value, row.unit);
  box->Add(grid, 0, wxEXPAND | wxALL, 4);
  top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  wxTextCtrl* flow = nullptr;
  if (flowId != 0) {
    flow = new wxTextCtrl(this, flowId);
    auto* flowRow = FieldGrid();
    AddField(flowRow, this, LoadMethodString(IDS_FLOW_PER_PERSON), flow, L"m3/person/day");
    top->Add(flowRow, 0, wxEXPAND | wxALL, 8);
  }
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, minWidth);
  return flow;
}

// Open must run before the list is filled, as the items and the selection are read from the form
// after it. The result is false exactly when the combo has taken the focus, and derived dialogs
// pass it on.
bool CCalcRatioDialog::OnInitDialog() {
  CCalcDialog::OnInitDialog();
  if (!m_ratioForm->IsDisplayComment())
    m_ratiosetLabel->SetLabel(DialogText(L"基準係数セット番号", L"Standard coefficient set number"));
  const bool focusCombo = m_ratioForm->Open();
  // Cleared first so that a second initialization does not double the entries.
  m_ratioset->Clear();
  for (const RatioItem& item : m_ratioForm->GetItems()) m_ratioset->Append(item.text);
  m_ratioset->SetSelection(m_ratioForm->GetSelection());
  // SetSelection sends no choice event, so the values of the initial set have to be shown by hand.
  ShowSetValues();
  if (focusCombo) m_ratioset->SetFocus();
  return !focusCombo;
}

// --- CCalcRatioRyutatuDialog -----------------------------------------------------------------

CCalcRatioRyutatuDialog::CCalcRatioRyutatuDialog(wxWindow* parent, uint32_t templateId)
    : CCalcRatioDialog(parent, templateId) {
  // The entries follow ModeTexts, and their index is the mode number that the form stores.
  m_mode = new wxChoice(this, IDC_MODE);
  m_inflow = new wxTextCtrl(this, IDC_INFLOW);
  m_runoff = SetValueText(this, IDC_RUNOFF);
  for (const std::wstring& text : CalcRatioRyutatuForm::ModeTexts()) m_mode->Append(text);
}

// The handlers for the two buttons are bound on the dialog by id, so they work although
// RyutatuBlock creates the buttons separately: command events travel up from a button to its
// dialog.
void CCalcRatioRyutatuDialog::AttachRyutatuForm(CalcRatioRyutatuForm* form, const wxString& caption) {
  AttachRatioForm(form, caption);
  m_ryutatu = form;
  m_mode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_ryutatu->SetMode(m_mode->GetSelection()); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAssumedVelocity(); }, IDC_ASSUMED);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRouteVelocity(); }, IDC_ROUTE);
  // The route button is usable only with the first entry of the mode list. Any other entry, or
  // none (-1), disables it.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_mode->GetSelection() == 0); }, IDC_ROUTE);
}

// Builds the concentration time fields and both velocity buttons, and returns the sizer for the
// caller to place. It creates new buttons on every call, so it should run once per dialog.
wxSizer* CCalcRatioRyutatuDialog::RyutatuBlock() {
  auto* block = new wxBoxSizer(wxVERTICAL);
  auto* grid = FieldGrid();
  AddField(grid, this, DialogText(L"計算", L"Calculation"), m_mode);
  AddField(grid, this, LoadMethodString(IDS_INFLOW_TIME), m_inflow, L"min");
  AddField(grid, this, DialogText(L"流出係数 C", L"Outflow coefficient C"), m_runoff);
  block->Add(grid, 0, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_ASSUMED, DialogText(L"仮定流速...", L"Assumed flow velocity...")), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, IDC_ROUTE, DialogText(L"路線単位流速...", L"Flow velocity per route...")));
  block->Add(buttons, 0, wxTOP, 6);
  return block;
}

// Stacks the coefficient set above the concentration time block for dialogs that arrange their own
// layout. It places m_ratiosetLabel and m_ratioset, and through RyutatuBlock also m_mode, m_inflow
// and m_runoff.
wxSizer* CCalcRatioRyutatuDialog::SetAndTimeColumn() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* set = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"換算面積による計算時", L"When calculating converted area"));
  auto* setGrid = FieldGrid();
  setGrid->Add(m_ratiosetLabel, 0, wxALIGN_CENTER_VERTICAL);
  setGrid->Add(m_ratioset, 1, wxEXPAND);
  setGrid->AddSpacer(1);
  set->Add(setGrid, 0, wxEXPAND | wxALL, 4);
  column->Add(set, 0, wxEXPAND | wxBOTTOM, 8);
  auto* time = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"流達時間 t", L"Concentration time t"));
  time->Add(RyutatuBlock(), 0, wxEXPAND | wxALL, 4);
  column->Add(time, 0, wxEXPAND);
  return column;
}

// The base call already reaches ShowSetValues below, which reads m_ryutatu. AttachRyutatuForm must
// therefore have run in the constructor. The base's result is returned unchanged to keep its focus
// decision.
bool CCalcRatioRyutatuDialog::OnInitDialog() {
  const bool result = CCalcRatioDialog::OnInitDialog();
  m_mode->SetSelection(m_ryutatu->GetMode());
  m_inflow->ChangeValue(m_ryutatu->GetInflowTimeText());
  return result;
}

void CCalcRatioRyutatuDialog::ShowSetValues() { m_runoff->SetLabel(m_ryutatu->GetRunoffText()); }

// Only copies the controls into the form; ReadRyutatuControls adds the form's check and tells
// whether it passed.
void CCalcRatioRyutatuDialog::PutRyutatuControls() {
  ReadName();
  m_ryutatu->SetMode(m_mode->GetSelection());
  m_ryutatu->SetInflowTimeText(m_inflow->GetValue().ToStdWstring());
}

bool CCalcRatioRyutatuDialog::ReadRyutatuControls() {
  PutRyutatuControls();
  return m_ryutatu->ReadControls();
}

// The current input must pass the form's check first; otherwise the velocity dialog does not open.
// That dialog starts from the form's data, including an inflow time typed just now, and its result
// is taken over only after OK.
void CCalcRatioRyutatuDialog::OnAssumedVelocity() {
  if (!ReadRyutatuControls()) return;
  CDlgCalcAreasupve dialog(this, m_ryutatu->GetData(), m_name->GetValue().ToStdWstring());
  if (dialog.ShowModal() == wxID_OK) m_ryutatu->TakeAssumedVelocity(dialog.Form().GetData());
}

// Same sequence as OnAssumedVelocity: check, edit a copy, take it back after OK.
void CCalcRatioRyutatuDialog::OnRouteVelocity() {
  if (!ReadRyutatuControls()) return;
  CDlgCalcRouteve dialog(this, m_ryutatu->GetData());
  if (dialog.ShowModal() == wxID_OK) m_ryutatu->TakeRouteVelocity(dialog.Form().GetData());
}

// --- CDlgCalcOsui -----------------------------------------------------------------------------

CDlgCalcOsui::CDlgCalcOsui(wxWindow* parent, const CHxSv& copy, const std::wstring& title)
    : CCalcRatioDialog(parent, OsuiTemplate(copy)), m_osui(copy, title) {
  // The last character of the data name gives the kind. A name ending in '2' gives L'2' - L'0' =
  // 2, hence caption index 1 and the population density rows. The name must end in 1, 2 or 3, as
  // kind - 1 indexes the caption arrays.
  const int kind = m_osui.GetDialogDataName().back() - L'0';
  const wchar_t* captionsJa[] = {L"流量計算方法の追加(汚水:単位汚水量＋地下水)", L"流量計算方法の追加(汚水:人口密度＋地下水)",
                                 L"流量計算方法の追加(汚水:人口密度＋営業排水＋地下水＋放流係数)"};
  const wchar_t* captionsEn[] = {
      L"Add Flow calculation method(Sanitary:Unit sewage quantity + Underground water)",
      L"Add Flow calculation method(Sanitary:Population density + Underground water)",
      (L"Add Flow calculation method(Sanitary:Population density + Business drainage + Underground water + "
       L"Discharged coefficient)")};
  AttachRatioForm(&m_osui, DialogText(captionsJa[kind - 1], captionsEn[kind - 1]));
  struct Row {
    const wchar_t *ja, *en, *unit;
  };
  // The rows must stand in the order of the form's GetSetTexts, because ShowSetValues pairs the
  // two by index.
  std::vector<Row> rows;
  if (kind == 1) rows = {{L"単位汚水量", L"Unit sewage quantity", L"m3/s/ha"}, {L"地下水", L"Underground water", L"m3/s/ha"}};
  if (kind == 2) rows = {{L"人口密度", L"Population density", L"person/ha"}, {L"地下水", L"Underground water", L"m3/s/ha"}};
  if (kind == 3)
    rows = {{L"人口密度", L"Population density", L"person/ha"},
            {L"営業排水", L"Business drainage", L"m3/s/ha"},
            {L"地下水", L"Underground water", L"m3/s/ha"},
            {L"放流係数", L"Discharged coefficient", L"m3/s/ha"}};
  std::vector<SetRow> setRows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The ids count up from IDC_VALUE1. Kind 3 has four rows and so takes IDC_VALUE1 to IDC_VALUE1
    // + 3; these ids must stay free for it.
    m_values.push_back(SetValueText(this, IDC_VALUE1 + static_cast<int>(i)));
    setRows.push_back({DialogText(rows[i].ja, rows[i].en), m_values.back(), rows[i].unit});
  }
  // With id 0 no flow edit is made and m_flow stays null, which is why it is tested before each
  // use.
  m_flow = LayOutRatioEditor(setRows, m_osui.HasFlowPerPerson() ? IDC_FLOW : 0, 460);
}

bool CDlgCalcOsui::OnInitDialog() {
  // The name depends on the kind, so the three variants of this dialog go by different names.
  SetDialogName(m_osui.GetDialogDataName());
  const bool result = CCalcRatioDialog::OnInitDialog();
  LockDialogHeight();
  if (m_flow) m_flow->ChangeValue(m_osui.flowPerPersonText);
  return result;
}

void CDlgCalcOsui::ShowSetValues() {
  const std::vector<std::wstring>& texts = m_osui.GetSetTexts();
  // A row without a text is blanked, so no value of the previously chosen set stays visible.
  for (std::size_t i = 0; i < m_values.size(); ++i) m_values[i]->SetLabel(i < texts.size() ? texts[i] : L"");
}

// The form checks the input and the dialog closes only if it agrees. Closing goes straight to
// CHxResizeDialog, as the classes between add no OnOK step here.
void CDlgCalcOsui::OnOK() {
  ReadName();
  if (m_flow) m_osui.flowPerPersonText = m_flow->GetValue().ToStdWstring();
  if (m_osui.OnOK()) CHxResizeDialog::OnOK();
}

// --- CDlgCalcSyuhai ---------------------------------------------------------------------------

CDlgCalcSyuhai::CDlgCalcSyuhai(wxWindow* parent, const CHxRural& copy, const std::wstring& title)
    : CCalcRatioDialog(parent, 896), m_syuhai(copy, title) {
  AttachRatioForm(&m_syuhai, DialogText(L"流量計算方法の追加(集落排水)", L"Add Flow calculation method(Agricultural)"));
  // Must exist before LayOutRatioEditor, which puts it into the single value row.
  m_manRatio = SetValueText(this, IDC_MAN_RATIO);
  // The flow id is fixed here, so the edit is created in every case and m_flow needs no null test
  // later on.
  m_flow = LayOutRatioEditor({{DialogText(L"1戸当り人口", L"Person per households"), m_manRatio,
                               DialogText(L"人/戸", L"person/household")}},
                             IDC_FLOW, 420);
}

// The flow text is set after the base call, which has opened the form and shown the chosen set.
bool CDlgCalcSyuhai::OnInitDialog() {
  SetDialogName(L"CDlgCalcSyuhai");
  const bool result = CCalcRatioDialog::OnInitDialog();
  LockDialogHeight();
  m_flow->ChangeValue(m_syuhai.flowPerPersonText);
  return result;
}

void CDlgCalcSyuhai::ShowSetValues() { m_manRatio->SetLabel(m_syuhai.GetManRatioText()); }

// Name and flow go to the form before its check; a refusal keeps the dialog open.
void CDlgCalcSyuhai::OnOK() {
  ReadName();
  m_syuhai.flowPerPersonText = m_flow->GetValue().ToStdWstring();
  if (m_syuhai.OnOK()) CHxResizeDialog::OnOK();
}

// --- CDlgCalcGoryu ----------------------------------------------------------------------------

CDlgCalcGoryu::CDlgCalcGoryu(wxWindow* parent, const CHxCombi& copy, std::vector<std::wstring> sanitary,
                             std::vector<std::wstring> storm, const std::wstring& title)
    : CCalcDialog(parent, 897), m_goryu(copy, std::move(sanitary), std::move(storm), title) {
  // This editor has no coefficient set, so it derives from CCalcDialog directly and builds its own
  // layout around the shared name edit.
  AttachForm(&m_goryu, DialogText(L"流量計算方法の追加(合流式)", L"Add Flow calculation method(Combined)"));
  m_sanitary = new wxChoice(this, IDC_SANITARY);
  m_storm = new wxChoice(this, IDC_STORM);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = FieldGrid();
  AddField(grid, this, MethodNameLabel(), m_name);
  AddField(grid, this, DialogText(L"流量計算方法名(汚水)", L"Flow calculation method name(Sanitary)"), m_sanitary);
  AddField(grid, this, DialogText(L"流量計算方法名(雨水)", L"Flow calculation method name(Storm)"), m_storm);
  top->Add(grid, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 440);
}

bool CDlgCalcGoryu::OnInitDialog() {
  SetDialogName(L"CDlgCalcGoryu");
  CCalcDialog::OnInitDialog();
  LockDialogHeight();
  // Both lists are filled in the form's order, because selections are exchanged as indexes in both
  // directions. The entries must be in place before SetSelection.
  for (const std::wstring& name : m_goryu.GetSanitaryNames()) m_sanitary->Append(name);
  for (const std::wstring& name : m_goryu.GetStormNames()) m_storm->Append(name);
  m_sanitary->SetSelection(m_goryu.GetSanitarySelection());
  m_storm->SetSelection(m_goryu.GetStormSelection());
  // A locked name leaves nothing to type there, so the focus goes to the first list; false reports
  // that it has been set.
  if (m_goryu.IsNameReadOnly()) {
    m_sanitary->SetFocus();
    return false;
  }
  return true;
}

void CDlgCalcGoryu::OnOK() {
  ReadName();
  // An empty choice passes -1 to the form, which has the last word in its OnOK.
  m_goryu.SelectSanitary(m_sanitary->GetSelection());
  m_goryu.SelectStorm(m_storm->GetSelection());
  if (m_goryu.OnOK()) CHxResizeDialog::OnOK();
}

// --- CDlgCalcAdd ------------------------------------------------------------------------------

CDlgCalcAdd::CDlgCalcAdd(wxWindow* parent, std::vector<std::wstring> existingNames)
    : CHxResizeDialog(892), m_form(std::move(existingNames)) {
  Create(parent, wxID_ANY, DialogText(L"流量計算方法の追加", L"Add Flow calculation method"));
  m_name = new wxTextCtrl(this, IDC_NAME);
  m_type = new wxChoice(this, IDC_TYPE);
  // The hook is set before the form is used, and only moves the focus without selecting the text.
  m_form.SetNameFocusHook([this] { m_name->SetFocus(); });
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = FieldGrid();
  AddField(grid, this, MethodNameLabel(), m_name);
  AddField(grid, this, DialogText(L"処理区分", L"Treatment type"), m_type);
  top->Add(grid, 0, wxEXPAND | wxALL, 8);
  auto* sanitary = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"汚水", L"Sanitary"));
  sanitary->GetStaticBox()->SetId(IDC_SANITARY_GROUP);
  const wchar_t* sanitaryJa[] = {L"単位汚水量＋地下水", L"人口密度＋地下水", L"人口密度＋営業排水＋地下水＋放流係数"};
  const wchar_t* sanitaryEn[] = {L"Unit sewage quantity + Underground water", L"Population density + Underground water",
                                 L"Population density + Business drainage + Underground water + Discharged coefficient"};
  // The first button carries wxRB_GROUP and the next two join it. The storm buttons start a group
  // of their own below, so one sanitary and one storm kind stay checked side by side.
  for (int i = 0; i < 3; ++i) {
    m_sanitary[i] = new wxRadioButton(this, IDC_SANITARY_FIRST + i, DialogText(sanitaryJa[i], sanitaryEn[i]),
                                      wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    sanitary->Add(m_sanitary[i], 0, wxALL, 3);
    m_sanitary[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnKindChanged(); });
  }
  top->Add(sanitary, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* storm = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"雨水", L"Storm"));
  storm->GetStaticBox()->SetId(IDC_STORM_GROUP);
  auto* columns = new wxGridSizer(2, 3, 12);
  for (int i = 0; i < 7; ++i) {
    // The three rational texts are addressed as IDS_SUFFIX_RATIONAL_1 + i, so their string ids
    // must be consecutive. Indexes 3 to 6 are experimental, combined flow, linear and river; the
    // ids in kStormIds must follow the same order.
    m_storm[i] = new wxRadioButton(this, kStormIds[i], LoadMethodString(i < 3 ? IDS_SUFFIX_RATIONAL_1 + i
                                                                        : i == 3 ? IDS_SUFFIX_EXPERIMENTAL
                                                                        : i == 4 ? IDS_SUFFIX_COMBINED_FLOW
                                                                        : i == 5 ? IDS_SUFFIX_LINEAR
                                                                                 : IDS_SUFFIX_RIVER),
                                   wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    m_storm[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnKindChanged(); });
  }
  // Two columns: the rational and experimental methods on the left, the others on the right.
  const int order[] = {0, 4, 1, 5, 2, 6, 3};
  // The grid sizer fills row by row: 0 and 4, 1 and 5, 2 and 6, then 3 alone. The left column thus
  // reads 0, 1, 2, 3 and the right one 4, 5, 6.
  for (int i : order) columns->Add(m_storm[i], 0, wxALL, 3);
  storm->Add(columns, 0, wxEXPAND);
  top->Add(storm, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 460);
  m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTypeChanged(); });
  // OK is greyed while the name is empty; this is checked again in idle time, so it follows the
  // typing.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!m_name->GetValue().empty()); }, wxID_OK);
  // The sanitary kinds are open only for treatment index 0, the storm kinds below only for index
  // 2. With any other entry both groups are disabled but keep their marks.
  for (int i = 0; i < 3; ++i)
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_type->GetSelection() == 0); }, IDC_SANITARY_FIRST + i);
  for (int id : kStormIds)
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_type->GetSelection() == 2); }, id);
}

bool CDlgCalcAdd::OnInitDialog() {
  SetDialogName(L"CDlgCalcAdd");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  for (const std::wstring& text : m_form.GetTreatmentTexts()) m_type->Append(text);
  // Open comes before ShowChoices, which displays the choices and the name the form holds by then.
  m_form.Open();
  ShowChoices();
  return true;
}

// Brings every control in line with the form. None of these setters sends an event, so calling it
// from the change handlers does not start them again. The sanitary index must lie in 0 to 2 and
// the storm index in 0 to 6.
void CDlgCalcAdd::ShowChoices() {
  const CalcAddChoices& choices = m_form.GetChoices();
  m_type->SetSelection(choices.treatment);
  m_sanitary[choices.sanitary]->SetValue(true);
  m_storm[choices.storm]->SetValue(true);
  m_name->ChangeValue(m_form.GetName());
}

// Hands the typed name over first, so that the form knows it when it reacts to the new type.
// ShowChoices then shows what the form settled on, which may include another name.
void CDlgCalcAdd::OnTypeChanged() {
  const int wanted = m_type->GetSelection();
  m_form.SetName(m_name->GetValue().ToStdWstring());
  m_form.OnTypeChanged(wanted);
  ShowChoices();
}

// Serves the buttons of both groups, so it reads both marks and passes them together. If the
// second sanitary and the river button are checked, the form gets 1 and 6. A group without a mark
// counts as 0.
void CDlgCalcAdd::OnKindChanged() {
  int sanitary = 0, storm = 0;
  for (int i = 0; i < 3; ++i)
    if (m_sanitary[i]->GetValue()) sanitary = i;
  for (int i = 0; i < 7; ++i)
    if (m_storm[i]->GetValue()) storm = i;
  m_form.SetName(m_name->GetValue().ToStdWstring());
  m_form.OnKindChanged(sanitary, storm);
  ShowChoices();
}

void CDlgCalcAdd::OnOK() {
  m_form.SetName(m_name->GetValue().ToStdWstring());
  if (m_form.OnOK()) CHxResizeDialog::OnOK();
}

// --- CDlgCalcCommon ---------------------------------------------------------------------------

CDlgCalcCommon::CDlgCalcCommon(wxWindow* parent, const CHxProject& project)
    : CHxResizeDialog(891), m_form(project) {
  Create(parent, wxID_ANY,
         DialogText(L"流量計算方法の編集 - 共通パラメータ", L"Edit Flow calculation method - Common Parameters"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The index order of the check boxes is fixed by this array and used again in OnInitDialog and
  // OnOK: 4 is the minimum flow and 5 the rounding of the flow volume.
  const int checkIds[] = {IDC_CONV_AREA, IDC_POPU_ROUND, IDC_QR_ROUND, IDC_PER_HA_ROUND, IDC_MIN_QR, IDC_ROUNDING};
  const wchar_t* checkJa[] = {L"換算面積による計算", L"人口を用途地域ごとに丸める", L"汚水量を用途地域ごとに丸める",
                              L"ha当り流出量を丸める", L"最小流量を使用する", L"雨水量を丸める"};
  const wchar_t* checkEn[] = {L"Calculated by the conversion area", L"Round the population density for each Land Use regions",
                              L"Round the flow volume per Land Use regions", L"Round the flow volume per hectare",
                              L"Use the minimum flow", L"Rounding the flow volume"};
  for (int i = 0; i < 6; ++i) m_checks[i] = new wxCheckBox(this, checkIds[i], DialogText(checkJa[i], checkEn[i]));
  // The order on screen differs from the index order: 0 to 3 come first, then the box with 5 and
  // its radio buttons, and 4 stands below that box.
  for (int i = 0; i < 4; ++i) top->Add(m_checks[i], 0, wxLEFT | wxRIGHT | wxTOP, 8);
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, L"");
  box->Add(m_checks[5], 0, wxALL, 3);
  const wchar_t* radioJa[] = {L"(ha当り流出量×流出係数)の値を丸める", L"(排水面積×流出係数)の値を丸める",
                              L"(排水面積×ha当り流出量)の値を丸める"};
  const wchar_t* radioEn[] = {L"Round up the value (flow /ha x volume runoff coefficient)",
                              L"Round up the value (Drainage area x runoff coefficient)",
                              L"Round up the value (Drainage area x flow volume/ha)"};
  for (int i = 0; i < 3; ++i) {
    m_radios[i] = new wxRadioButton(this, IDC_RADIO_FIRST + i, DialogText(radioJa[i], radioEn[i]), wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    box->Add(m_radios[i], 0, wxLEFT | wxALL, 3);
    // The index is captured by value, since the loop variable is gone when the event arrives.
    m_radios[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_form.OnRoundRadio(i); });
  }
  top->Add(box, 0, wxEXPAND | wxALL, 8);
  top->Add(m_checks[4], 0, wxLEFT | wxRIGHT, 8);
  auto* grid = FieldGrid();
  const int editIds[] = {IDC_TIME_STEP, IDC_CALC_TIME_STEP, IDC_RATE};
  const uint32_t labels[] = {IDS_TIME_STEP, IDS_CALC_TIME_STEP, IDS_VELOCITY_CHANGE_RATE};
  const wchar_t* units[] = {L"min", L"min", L"%"};
  for (int i = 0; i < 3; ++i) {
    m_edits[i] = new wxTextCtrl(this, editIds[i]);
    AddField(grid, this, LoadMethodString(labels[i]), m_edits[i], units[i]);
  }
  top->Add(grid, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
  // The rounding box and its radio buttons report to the form at once, because AreRadiosEnabled is
  // asked in idle time and must know the new state. This is also why OnOK does not read them.
  m_checks[5]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_form.OnRoundingFlow(m_checks[5]->GetValue()); });
  for (int i = 0; i < 3; ++i)
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_form.AreRadiosEnabled()); }, IDC_RADIO_FIRST + i);
}

bool CDlgCalcCommon::OnInitDialog() {
  SetDialogName(L"CDlgCalcCommon");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  const bool values[] = {m_form.convArea, m_form.popuRound, m_form.qrRound, m_form.perHaRound, m_form.minQr,
                         m_form.IsRoundingChecked()};
  for (int i = 0; i < 6; ++i) m_checks[i]->SetValue(values[i]);
  // One button is checked even while the group is disabled, so GetRadio must give 0, 1 or 2 in
  // every state.
  m_radios[m_form.GetRadio()]->SetValue(true);
  m_edits[0]->ChangeValue(m_form.timeStepText);
  m_edits[1]->ChangeValue(m_form.calcTimeStepText);
  m_edits[2]->ChangeValue(m_form.rateText);
  return true;
}

// Reads check boxes 0 to 4 and the three edits. Box 5 and the radio buttons are left out because
// their handlers have already told the form.
void CDlgCalcCommon::OnOK() {
  m_form.convArea = m_checks[0]->GetValue();
  m_form.popuRound = m_checks[1]->GetValue();
  m_form.qrRound = m_checks[2]->GetValue();
  m_form.perHaRound = m_checks[3]->GetValue();
  m_form.minQr = m_checks[4]->GetValue();
  m_form.timeStepText = m_edits[0]->GetValue().ToStdWstring();
  m_form.calcTimeStepText = m_edits[1]->GetValue().ToStdWstring();
  m_form.rateText = m_edits[2]->GetValue().ToStdWstring();
  if (m_form.OnOK()) CHxResizeDialog::OnOK();
}

// --- CDlgCalcRouteve --------------------------------------------------------------------------

CDlgCalcRouteve::CDlgCalcRouteve(wxWindow* parent, const CHxRyutatu& data) : CHxResizeDialog(852), m_form(data) {
  Create(parent, wxID_ANY, DialogText(L"路線単位流速モード", L"Flow velocity per Route Mode"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  const wchar_t* ja[] = {L"始点スパンの流速を採用する", L"路線内の最大流速を採用する", L"平均流速を採用する"};
  const wchar_t* en[] = {L"Adopt the flow velocity of the uppermost span", L"Adopt the max flow velocity in the route",
                         L"Adopted the mean flow velocity line"};
  for (int i = 0; i < 3; ++i) {
    // The index is the mode: 0 uppermost span, 1 maximum, 2 mean. OnInitDialog and OnOK rely on
    // this order.
    m_radios[i] = new wxRadioButton(this, IDC_RADIO_FIRST + i, DialogText(ja[i], en[i]), wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    top->Add(m_radios[i], 0, wxLEFT | wxRIGHT | wxTOP, 10);
  }
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 340);
}

bool CDlgCalcRouteve::OnInitDialog() {
  SetDialogName(L"CDlgCalcRouteve");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_radios[m_form.GetRadio()]->SetValue(true);
  return true;
}

void CDlgCalcRouteve::OnOK() {
  // The third mode is the fallback: with neither of the first two buttons checked the form gets 2.
  // There is no typed input to refuse, so the dialog closes without a test.
  m_form.OnOK(m_radios[0]->GetValue() ? 0 : m_radios[1]->GetValue() ? 1 : 2);
  CHxResizeDialog::OnOK();
}

}  // namespace dw::methods
