// The web setting windows over their forms: export selection, bottom level and main-line auto
// settings.
#include "app/panes/wx/web_dialogs.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cwchar>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/panes/web_frame_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "widgets/controls/number_field.h"

namespace dw {

namespace {

wxString WebText(uint32_t id) { return LoadWebFrameString(id); }

// A number typed whole, read as the grids read their cells; an empty field is no number.
bool ReadDialogNumber(const wxString& text, double& value) {
  // An empty result leaves value untouched, so a caller must look at the return value before using
  // the number.
  const std::optional<double> read = TypedFieldReal(text.ToStdWstring());
  if (read) value = *read;
  return read.has_value();
}

// The framework's refusal of a field that holds no number: the message headed by the field's
// name, then the field.
void RefuseNumber(wxDialog& dialog, wxTextCtrl* field) {
  // The message box is modal and takes the focus, so the field gets it back only afterwards.
  // Selecting all its text lets the next keystroke replace the rejected entry.
  GetUserInterface().MessageBox(NamedFieldMessage(NumberFieldLabel(field), LoadWebFrameString(IDS_WF_ENTER_NUMBER)),
                                dialog.GetTitle().ToStdWstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  field->SetFocus();
  field->SelectAll();
}

}  // namespace

// ---- 882 ----

CWebExportSelectDlg::CWebExportSelectDlg(WebExportSelection& owner, wxWindow* parent)
    : CHxResizeDialog(882), m_owner(owner), m_form(owner.webNames) {
  // The form is built from the owner's web names, while the owner itself is kept by reference and
  // written in OnOK. It therefore has to outlive the dialog.
  Create(parent, wxID_ANY, WebText(IDS_WF_EXPORT_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_list = new wxListBox(this, IDC_WEBS, wxDefaultPosition, wxSize(280, 180));
  top->Add(m_list, 1, wxEXPAND | wxALL, 8);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  m_sections = new wxCheckBox(this, IDC_SECTIONS, WebText(IDS_WF_EXPORT_SECTIONS));
  m_manholes = new wxCheckBox(this, IDC_MANHOLES, WebText(IDS_WF_EXPORT_MANHOLES));
  checks->Add(m_sections, 0, wxBOTTOM, 6);
  checks->Add(m_manholes);
  bottom->Add(checks, 1, wxLEFT, 8);
  bottom->Add(dialogs::OkCancelRow(this), 0, wxALIGN_BOTTOM | wxRIGHT, 8);
  top->Add(bottom, 0, wxEXPAND | wxBOTTOM, 8);
  // Fitting comes last because the sizer has to hold all the controls before the dialog can be
  // sized to it.
  dw::dialogs::FitDialogToSizer(this, top, 340);
  // A double click goes through the same OnOK as the button, so the form's Accept check applies to
  // both.
  m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
  m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { m_form.selection = m_list->GetSelection(); });
  // wxWidgets sends this update event repeatedly while the dialog is up, so OK follows the list
  // without any call from the selection handler. With no row selected the button is grey.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_list->GetSelection() != wxNOT_FOUND); }, wxID_OK);
}

bool CWebExportSelectDlg::OnInitDialog() {
  SetDialogName(L"CWebExportSelectDlg");
  CHxResizeDialog::OnInitDialog();
  // Rows are appended in the order of the form's names, so a row number can serve directly as the
  // form's selection index.
  for (const std::wstring& name : m_form.names) m_list->Append(name);
  // A negative selection means no row is preselected, which also leaves OK disabled until the user
  // picks one.
  if (m_form.selection >= 0) m_list->SetSelection(m_form.selection);
  m_sections->SetValue(false);
  m_manholes->SetValue(false);
  return false;
}

void CWebExportSelectDlg::OnOK() {
  // The controls are read again here because the two check boxes have no handlers that would keep
  // the form up to date.
  m_form.selection = m_list->GetSelection();
  m_form.sections = m_sections->GetValue();
  m_form.manholes = m_manholes->GetValue();
  // Accept receives the owner's three result fields by name. When it returns false the dialog
  // stays open with the user's choices intact.
  if (!m_form.Accept(m_owner.chosen, m_owner.outputSections, m_owner.outputManholes)) return;
  CHxResizeDialog::OnOK();
}

// ---- 884 ----

CWebStepDlg::CWebStepDlg(int32_t webId, CObjectManager* store, wxWindow* parent)
    : CHxResizeDialog(884), m_webId(webId), m_store(store) {
  Create(parent, wxID_ANY, WebText(IDS_WF_STEP_TITLE));
  // One index runs through ids, captions, entries, m_lists and the form's Select and Selection.
  // Index 3, for example, is the step position list in all of them, so a reordering has to be made
  // everywhere at once.
  const int ids[4] = {IDC_SEEK, IDC_UPPER, IDC_LOWER, IDC_POSITION};
  const uint32_t captions[4] = {IDS_WF_STEP_SEEK, IDS_WF_STEP_UPPER, IDS_WF_STEP_LOWER, IDS_WF_STEP_POSITION};
  // The form is told the position of an entry and not its text, so moving an entry within a row
  // changes what a choice means to the form.
  const std::vector<uint32_t> entries[4] = {
      {IDS_WF_MANHOLE_CENTER, IDS_WF_MANHOLE_EDGE},
      {IDS_WF_DROP_ROUND, IDS_WF_DROP_UP, IDS_WF_DROP_TRUNCATE, IDS_WF_BOTTOM_ROUND},
      {IDS_WF_DROP_ROUND, IDS_WF_DROP_UP, IDS_WF_DROP_TRUNCATE, IDS_WF_BOTTOM_ROUND},
      {IDS_WF_STEP_NONE, IDS_WF_STEP_CENTER, IDS_WF_STEP_TOP, IDS_WF_STEP_BOTTOM}};
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* level = new wxStaticBoxSizer(wxVERTICAL, this, WebText(IDS_WF_STEP_GROUP));
  auto* steps = new wxStaticBoxSizer(wxVERTICAL, this, WebText(IDS_WF_STEP_GRADIENT));
  for (int i = 0; i < 4; ++i) {
    // The first three lists go into the level box and the fourth into the gradient box, where the
    // two check boxes are added below it.
    wxStaticBoxSizer* box = i < 3 ? level : steps;
    auto* row = new wxFlexGridSizer(2, 4, 8);
    row->AddGrowableCol(1);
    row->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, WebText(captions[i])), 0, wxALIGN_CENTER_VERTICAL);
    m_lists[i] = new wxChoice(box->GetStaticBox(), ids[i]);
    for (const uint32_t entry : entries[i]) m_lists[i]->Append(WebText(entry));
    row->Add(m_lists[i], 1, wxEXPAND);
    box->Add(row, 0, wxEXPAND | wxALL, 4);
    // The index is captured by value because the handler runs long after the loop has ended. A
    // choice can change what the form allows elsewhere, so the whole form is shown again.
    m_lists[i]->Bind(wxEVT_CHOICE, [this, i](wxCommandEvent& event) {
      m_form.Select(i, event.GetSelection());
      ShowForm();
    });
  }
  m_roundUp = new wxCheckBox(steps->GetStaticBox(), IDC_ROUND_UP, WebText(IDS_WF_STEP_ROUND_UP));
  m_dropPipe = new wxCheckBox(steps->GetStaticBox(), IDC_DROP_PIPE, WebText(IDS_WF_STEP_DROP_PIPE));
  steps->Add(m_roundUp, 0, wxALL, 4);
  steps->Add(m_dropPipe, 0, wxALL, 4);
  // The check boxes only update the form. Nothing else on the dialog is redrawn after them, unlike
  // after a list choice.
  m_roundUp->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_form.SetRoundUp(event.IsChecked()); });
  m_dropPipe->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_form.SetDropPipeSteps(event.IsChecked()); });
  top->Add(level, 0, wxEXPAND | wxALL, 8);
  top->Add(steps, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  top->Add(dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

// Copies the form's state to the controls. Setting a wxChoice or wxCheckBox from code sends no
// choice or check box event, so the handlers that call this are not triggered again.
void CWebStepDlg::ShowForm() {
  for (int i = 0; i < 4; ++i) m_lists[i]->SetSelection(m_form.Selection(i));
  // The position list and the two check boxes are enabled by separate questions to the form, so
  // they can differ. The first three lists stay enabled throughout.
  m_lists[3]->Enable(m_form.StepPositionEnabled());
  m_roundUp->Enable(m_form.StepChecksEnabled());
  m_dropPipe->Enable(m_form.StepChecksEnabled());
  m_roundUp->SetValue(m_form.RoundUp());
  m_dropPipe->SetValue(m_form.DropPipeSteps());
}

bool CWebStepDlg::OnInitDialog() {
  SetDialogName(L"CWebStepDlg");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // Loading has to come before ShowForm, or the controls would show the form's initial state.
  // Without a store the dialog opens on that initial state.
  if (m_store != nullptr) m_form.Load(*m_store, m_webId);
  ShowForm();
  return true;
}

void CWebStepDlg::OnOK() {
  // No control is read here because the handlers have already put each change into the form.
  // Without a store, OK just closes the dialog.
  if (m_store != nullptr) m_form.Save(*m_store, m_webId);
  CHxResizeDialog::OnOK();
}

// ---- 885 ----

CWebMainLineAutoSetDlg::CWebMainLineAutoSetDlg(int32_t webId, CObjectManager* store, wxWindow* parent)
    : CHxResizeDialog(885), m_webId(webId), m_store(store) {
  Create(parent, wxID_ANY, WebText(IDS_WF_MAIN_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  const uint32_t labels[5] = {IDS_WF_MAIN_NONE, IDS_WF_MAIN_AREA, IDS_WF_MAIN_CONVERTED, IDS_WF_MAIN_OUTFLOW,
                              IDS_WF_MAIN_HOUSES};
  for (int i = 0; i < 5; ++i) {
    // The id is computed from IDC_NONE, so i = 3 gives 10056, which is IDC_OUTFLOW. Only the first
    // button carries wxRB_GROUP; this makes all five one group in which a single button can be on.
    m_radios[i] = new wxRadioButton(this, IDC_NONE + i, WebText(labels[i]), wxDefaultPosition, wxDefaultSize,
                                    i == 0 ? wxRB_GROUP : 0);
    top->Add(m_radios[i], 0, wxLEFT | wxRIGHT | wxTOP, 8);
    // The choice goes to the form first, because ShowForm then asks the form which of the value,
    // unit and route area controls apply.
    m_radios[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
      m_form.Choose(i);
      ShowForm();
    });
  }
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_criteria = new wxStaticText(this, IDC_CRITERIA, WebText(IDS_WF_MAIN_CRITERIA));
  m_value = new wxTextCtrl(this, IDC_VALUE, wxEmptyString, wxDefaultPosition, wxSize(120, -1), wxTE_RIGHT);
  // The unit starts empty and is filled by ShowForm. Its fixed width reserves room for the text
  // that arrives after the layout is done.
  m_unit = new wxStaticText(this, IDC_UNIT, wxEmptyString, wxDefaultPosition, wxSize(60, -1));
  row->Add(m_criteria, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(m_value, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(m_unit, 0, wxALIGN_CENTER_VERTICAL);
  top->Add(row, 0, wxEXPAND | wxALL, 8);
  m_include = new wxCheckBox(this, IDC_INCLUDE, WebText(IDS_WF_MAIN_INCLUDE));
  m_include->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_form.SetIncludeRouteArea(event.IsChecked()); });
  top->Add(m_include, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  top->Add(dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 380);
}

// Shows the chosen button and what depends on it. The text of the value field is left alone, so a
// number being typed survives a change of radio button.
void CWebMainLineAutoSetDlg::ShowForm() {
  // Turning one button on clears the others in its group, so they need no call of their own. It
  // sends no radio button event either, so the handler does not run again.
  m_radios[m_form.Radio()]->SetValue(true);
  m_criteria->Enable(m_form.ValueEnabled());
  m_value->Enable(m_form.ValueEnabled());
  m_unit->Enable(m_form.ValueEnabled());
  // A unit string id of 0 means the current choice has no unit, and the label is blanked so that
  // the previous unit does not linger.
  m_unit->SetLabel(m_form.UnitString() != 0 ? WebText(m_form.UnitString()) : wxString());
  m_include->Enable(m_form.IncludeRouteAreaEnabled());
  m_include->SetValue(m_form.IncludeRouteArea());
}

bool CWebMainLineAutoSetDlg::OnInitDialog() {
  SetDialogName(L"CWebMainLineAutoSetDlg");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  if (m_store != nullptr) m_form.Load(*m_store, m_webId);
  // ChangeValue sets the text without sending a text event. The %g format drops trailing zeros, so
  // 0.50 appears as 0.5.
  m_value->ChangeValue(FormatW(L"%g", m_form.Value()));
  ShowForm();
  return true;
}

void CWebMainLineAutoSetDlg::OnOK() {
  double value = 0;
  // The number is read whichever radio button is chosen. On a refusal the function returns before
  // the form or the store is touched, and the dialog stays open.
  if (!ReadDialogNumber(m_value->GetValue(), value)) {
    RefuseNumber(*this, m_value);
    return;
  }
  // The value field has no handler, so its number reaches the form here, and this has to precede
  // Save.
  m_form.SetValue(value);
  if (m_store != nullptr) m_form.Save(*m_store, m_webId);
  CHxResizeDialog::OnOK();
}

// ---- 883 ----

CWebTolerateDlg::CWebTolerateDlg(int32_t webId, CObjectManager* store, wxWindow* parent)
    : CHxResizeDialog(883), m_webId(webId), m_store(store) {
  Create(parent, wxID_ANY, WebText(IDS_WF_ALLOW_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The ids are not consecutive: they jump from 10002 to 10006 between the velocity and the cover
  // fields. They therefore come from a table and cannot be computed from the index.
  const int ids[5] = {10000, 10001, 10002, 10006, 10007};
  const uint32_t captions[5] = {IDS_WF_ALLOW_INITIAL, IDS_WF_ALLOW_MIN, IDS_WF_ALLOW_MAX, IDS_WF_ALLOW_MAIN_MAX,
                                IDS_WF_ALLOW_SUB_MAX};
  auto* velocity = new wxStaticBoxSizer(wxVERTICAL, this, WebText(IDS_WF_ALLOW_VELOCITY));
  auto* cover = new wxStaticBoxSizer(wxVERTICAL, this, WebText(IDS_WF_ALLOW_COVER));
  // Each grid has three columns for caption, field and unit. Indexes 0 to 2 fill the velocity grid
  // and 3 and 4 the cover grid.
  wxFlexGridSizer* grids[2] = {new wxFlexGridSizer(3, 4, 8), new wxFlexGridSizer(3, 4, 8)};
  for (int i = 0; i < 5; ++i) {
    wxStaticBoxSizer* box = i < 3 ? velocity : cover;
    wxFlexGridSizer* grid = grids[i < 3 ? 0 : 1];
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, WebText(captions[i])), 0, wxALIGN_CENTER_VERTICAL);
    m_fields[i] = new wxTextCtrl(box->GetStaticBox(), ids[i], wxEmptyString, wxDefaultPosition, wxSize(120, -1), wxTE_RIGHT);
    grid->Add(m_fields[i], 1, wxEXPAND);
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, i < 3 ? wxString("m/s") : wxString("m")), 0,
              wxALIGN_CENTER_VERTICAL);
  }
  // Column 1 holds the text fields, so these take up the extra width when the dialog is widened.
  for (wxFlexGridSizer* grid : grids) grid->AddGrowableCol(1);
  velocity->Add(grids[0], 0, wxEXPAND | wxALL, 4);
  cover->Add(grids[1], 0, wxEXPAND | wxALL, 4);
  top->Add(velocity, 0, wxEXPAND | wxALL, 8);
  top->Add(cover, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  top->Add(dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 360);
}

bool CWebTolerateDlg::OnInitDialog() {
  SetDialogName(L"CWebTolerateDlg");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  if (m_store != nullptr) m_form.Load(*m_store, m_webId);
  // This order has to match the captions in the constructor and the assignments in OnOK, since the
  // three are tied together by index alone.
  const double values[5] = {m_form.stdv, m_form.minv, m_form.maxv, m_form.maxCoverMain, m_form.maxCoverSub};
  for (int i = 0; i < 5; ++i) m_fields[i]->ChangeValue(FormatW(L"%g", values[i]));
  return true;
}

void CWebTolerateDlg::OnOK() {
  // All five numbers are collected here before the form is changed. If the third field holds no
  // number, the first two have been read into this array, m_fields[2] is refused, and neither form
  // nor store sees any of them.
  double values[5] = {};
  for (int i = 0; i < 5; ++i) {
    if (ReadDialogNumber(m_fields[i]->GetValue(), values[i])) continue;
    RefuseNumber(*this, m_fields[i]);
    return;
  }
  m_form.stdv = values[0], m_form.minv = values[1], m_form.maxv = values[2];
  m_form.maxCoverMain = values[3], m_form.maxCoverSub = values[4];
  if (m_store != nullptr) m_form.Save(*m_store, m_webId);
  CHxResizeDialog::OnOK();
}

// ---- 887 ----

CWebSectGroupDlg::CWebSectGroupDlg(int32_t webId, CObjectManager* store, wxWindow* parent)
    : CHxResizeDialog(887), m_webId(webId), m_store(store) {
  Create(parent, wxID_ANY, WebText(IDS_WF_ORDER_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, WebText(IDS_WF_ORDER_GROUP));
  auto* grid = new wxFlexGridSizer(2, 4, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, WebText(IDS_WF_ORDER_MAIN)), 0, wxALIGN_CENTER_VERTICAL);
  // Both lists are created empty, because the group names are known only once the form has been
  // loaded in OnInitDialog.
  m_main = new wxChoice(group->GetStaticBox(), IDC_MAIN);
  grid->Add(m_main, 1, wxEXPAND);
  grid->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, WebText(IDS_WF_ORDER_SUB)), 0, wxALIGN_CENTER_VERTICAL);
  m_sub = new wxChoice(group->GetStaticBox(), IDC_SUB);
  grid->Add(m_sub, 1, wxEXPAND);
  group->Add(grid, 0, wxEXPAND | wxALL, 4);
  top->Add(group, 0, wxEXPAND | wxALL, 8);
  top->Add(dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 360);
}

bool CWebSectGroupDlg::OnInitDialog() {
  SetDialogName(L"CWebSectGroupDlg");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  if (m_store != nullptr) m_form.Load(*m_store, m_webId);
  // Both lists receive the same names in the same order, so a selection in either one is an index
  // into m_form.groups.
  for (wxChoice* list : {m_main, m_sub})
    for (const std::wstring& name : m_form.groups) list->Append(name);
  // A negative index stands for no group, and the list then stays without a selection.
  if (m_form.main >= 0) m_main->SetSelection(m_form.main);
  if (m_form.sub >= 0) m_sub->SetSelection(m_form.sub);
  return true;
}

void CWebSectGroupDlg::OnOK() {
  // A list with nothing selected returns wxNOT_FOUND, which is -1. That is again the negative
  // value OnInitDialog treats as no group, so an unset choice goes back to the form as unset.
  m_form.main = m_main->GetSelection();
  m_form.sub = m_sub->GetSelection();
  if (m_store != nullptr) m_form.Save(*m_store, m_webId);
  CHxResizeDialog::OnOK();
}

// ---- 886 ----

CWebOtherSetDlg::CWebOtherSetDlg(int32_t webId, CObjectManager* store, wxWindow* parent)
    : CHxResizeDialog(886), m_webId(webId), m_store(store) {
  using F = CWebOtherSetForm;
  Create(parent, wxID_ANY, WebText(IDS_WF_OTHER_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Both tables are indexed by the form's Flag values and not by id, which is why 10042 can stand
  // between 10037 and 10038. A new flag needs an entry at the same position in each.
  const int ids[F::kFlagCount] = {10033, 10034, 10035, 10036, 10037, 10042, 10038, 10039, 10040, 10041, 10043};
  const uint32_t labels[F::kFlagCount] = {
      IDS_WF_OTHER_AUTO_FULL_V, IDS_WF_OTHER_ROUND_V, IDS_WF_OTHER_SAME_SECTION, IDS_WF_OTHER_SAME_SLOPE,
      IDS_WF_OTHER_DIVIDE_PRESSURE, IDS_WF_OTHER_AVOID, IDS_WF_OTHER_MHOLE_CLASS, IDS_WF_OTHER_MHOLE_DEPTH,
      IDS_WF_OTHER_INSIDE_EDGE, IDS_WF_OTHER_NO_FOUNDATION, IDS_WF_OTHER_KCH};
  // Adds one flag's check box on a line of its own, shifted right by indent. The helper captures
  // by reference because it is used only within the constructor, whereas the bound handler
  // outlives it and so takes flag by value.
  const auto addFlag = [&](int flag, int indent) {
    m_flags[flag] = new wxCheckBox(this, ids[flag], WebText(labels[flag]));
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->AddSpacer(indent);
    line->Add(m_flags[flag]);
    top->Add(line, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    m_flags[flag]->Bind(wxEVT_CHECKBOX, [this, flag](wxCommandEvent& event) {
      m_form.Set(static_cast<F::Flag>(flag), event.IsChecked());
      ShowForm();
    });
  };
  // The flags are added in two runs so that the junction and intermediate rows can sit between
  // them. The runs together have to create every flag, since ShowForm uses each pointer in
  // m_flags.
  for (int flag = F::kAutoFullV; flag <= F::kMholeType; ++flag) addFlag(flag, 0);
  // In each row the first id is the caption's and the other two belong to its boxes. Kind 1 with
  // box 0 takes classIds[1][1], which is 10518.
  const int classIds[2][3] = {{10513, 10514, 10515}, {10517, 10518, 10519}};
  const uint32_t kinds[2] = {IDS_WF_OTHER_JUNCTION, IDS_WF_OTHER_INTERMEDIATE};
  for (int kind = 0; kind < 2; ++kind) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_classCaptions[kind] = new wxStaticText(this, classIds[kind][0], WebText(kinds[kind]));
    row->Add(m_classCaptions[kind], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    for (int box = 0; box < 2; ++box) {
      m_class[kind][box] = new wxCheckBox(this, classIds[kind][box + 1], WebText(box == 0 ? IDS_WF_OTHER_DIAMETER : IDS_WF_OTHER_DEPTH));
      row->Add(m_class[kind][box], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
      m_class[kind][box]->Bind(wxEVT_CHECKBOX, [this, kind, box](wxCommandEvent& event) {
        m_form.SetClassBox(kind, box, event.IsChecked());
        ShowForm();
      });
    }
    // The spacer is put in front after the row is filled, giving it the same indent of 24 that the
    // kMholeDepTip check box gets.
    row->PrependSpacer(24);
    top->Add(row, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  }
  // Only kMholeDepTip is indented in this run, which marks it as a sub-option. ShowForm enables it
  // separately from the other flags.
  for (int flag = F::kMholeDepth; flag <= F::kIncrQ2; ++flag) addFlag(flag, flag == F::kMholeDepTip ? 24 : 0);
  auto* ratio = new wxBoxSizer(wxHORIZONTAL);
  m_ratioCaption = new wxStaticText(this, IDC_RATIO_CAPTION, WebText(IDS_WF_OTHER_RATIO));
  m_ratio = new wxTextCtrl(this, IDC_RATIO, wxEmptyString, wxDefaultPosition, wxSize(120, -1), wxTE_RIGHT);
  ratio->Add(m_ratioCaption, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  ratio->Add(m_ratio, 0, wxALIGN_CENTER_VERTICAL);
  ratio->PrependSpacer(24);
  top->Add(ratio, 0, wxALL, 8);
  top->Add(dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

// Brings all the check boxes in line with the form after a load or a click, since one flag can
// decide whether others are enabled. The ratio text is not rewritten, so a number being typed is
// kept.
void CWebOtherSetDlg::ShowForm() {
  for (int flag = 0; flag < CWebOtherSetForm::kFlagCount; ++flag)
    m_flags[flag]->SetValue(m_form.Get(static_cast<CWebOtherSetForm::Flag>(flag)));
  for (int kind = 0; kind < 2; ++kind) {
    // One answer from the form governs both rows, so the captions and all four boxes turn grey
    // together.
    m_classCaptions[kind]->Enable(m_form.ClassEnabled());
    for (int box = 0; box < 2; ++box) {
      m_class[kind][box]->SetValue(m_form.ClassBox(kind, box));
      m_class[kind][box]->Enable(m_form.ClassEnabled());
    }
  }
  m_flags[CWebOtherSetForm::kMholeDepTip]->Enable(m_form.DepTipEnabled());
  m_ratioCaption->Enable(m_form.RatioEnabled());
  m_ratio->Enable(m_form.RatioEnabled());
}

bool CWebOtherSetDlg::OnInitDialog() {
  SetDialogName(L"CWebOtherSetDlg");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  if (m_store != nullptr) m_form.Load(*m_store, m_webId);
  // ShowForm does not write the ratio, so its text is set here, once, from the loaded form.
  m_ratio->ChangeValue(FormatW(L"%g", m_form.Ratio()));
  ShowForm();
  return true;
}

void CWebOtherSetDlg::OnOK() {
  double ratio = 0;
  // The ratio has to be a number even while its field is disabled. A refusal returns before
  // SetRatio and Save, so the stored settings stay as they were.
  if (!ReadDialogNumber(m_ratio->GetValue(), ratio)) {
    RefuseNumber(*this, m_ratio);
    return;
  }
  m_form.SetRatio(ratio);
  if (m_store != nullptr) m_form.Save(*m_store, m_webId);
  CHxResizeDialog::OnOK();
}

}  // namespace dw
