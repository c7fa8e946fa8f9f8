// The band display-format dialogs built from their tables, and the controls of a table.
#include "layouter/windows/dlg_belt_option_form.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <cwchar>
#include <optional>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt_option_bdpdp.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"
#include "widgets/controls/number_field.h"

namespace dw::layouter {

namespace {

// Turns a table of option controls into live widgets, moves values between the two, and runs the
// dialogs built on that. Build creates the widgets and files them by id; Show copies form values
// to them, Read copies them back, and ApplyRules sets state and captions. The dialog template
// binds clicks to these steps and leaves the record itself to each heir's WriteAll. OK reads,
// validates and then writes, while Cancel reads quietly and asks only whether something differs.
// The functions at the end choose the dialog for a band or an item.
wxString FormText(uint32_t id) { return id == 0 ? wxString() : wxString(LoadLayouterString(id)); }

// The control's text: a string id, or the template's own text of the control.
wxString ControlText(uint32_t id, uint32_t templateId, uint32_t controlId) {
  return id == kTemplateText ? wxString(LoadTemplateText(templateId, controlId)) : FormText(id);
}

// Id 0 marks a control the table does not name; the toolkit then picks an id for it.
wxWindowID WindowId(uint32_t id) { return id == 0 ? wxID_ANY : static_cast<wxWindowID>(id); }

bool IsTextControl(OptionControlType type) {
  return type == OptionControlType::Edit || type == OptionControlType::Double || type == OptionControlType::Integer ||
         type == OptionControlType::Unsigned;
}

// A whole number as the dialogs' integer edits take it: the whole text read as the grids read
// their cells, a minus only where the field allows a sign, within the field's range.
bool ParseWhole(const std::wstring& text, bool allowSign, double& value) {
  std::wstring plain;
  if (!ReadTypedNumber(text, true, plain) || plain.empty()) return false;
  if (!allowSign && plain[0] == L'-') return false;
  // wcstoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
  // refuse a good number.
  errno = 0;
  const long long parsed = std::wcstoll(plain.c_str(), nullptr, 10);
  if (errno == ERANGE) return false;
  // The wider long long lets both ranges be tested after parsing: 3000000000 passes as unsigned
  // but fails as signed, and 4294967296 fails as both.
  if (allowSign ? (parsed < INT32_MIN || parsed > INT32_MAX) : (parsed < 0 || parsed > UINT32_MAX)) return false;
  value = static_cast<double>(parsed);
  return true;
}

// The framework's refusal of a field's text, headed by the field's name.
void ShowParseMessage(uint32_t id, const wxWindow* field) {
  GetUserInterface().MessageBox(NamedFieldMessage(NumberFieldLabel(field), LoadLayouterString(id)), std::wstring(),
                                MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

}  // namespace

// Walks the table once, in order. "into" is the open column, "current" is where rows go (that
// column or the open frame), and "grid" is the label and control grid in it. Whenever "current"
// moves, "grid" must be set to null, or the next row would land in the previous place.
void COptionFormControls::Build(wxWindow* parent, wxSizer* body, const COptionForm& form, uint32_t templateId) {
  // Hides the function of the same name, so that a text id of kTemplateText finds the control's
  // own text in this template.
  const auto FormText = [templateId](uint32_t id, uint32_t controlId = 0) { return ControlText(id, templateId, controlId); };
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  body->Add(columns, 0, wxEXPAND);
  wxSizer* into = new wxBoxSizer(wxVERTICAL);
  columns->Add(into, 1, wxEXPAND);
  wxSizer* current = into;
  wxFlexGridSizer* grid = nullptr;
  // Creates the grid at the first row that needs it, so an empty frame or column gets none.
  // Without a label a spacer fills the first cell, which keeps the control in the growing second
  // column.
  auto row = [&](wxWindow* label, wxWindow* control) {
    if (!grid) {
      grid = new wxFlexGridSizer(2, 4, 8);
      grid->AddGrowableCol(1);
      current->Add(grid, 0, wxEXPAND | wxBOTTOM, 4);
    }
    if (label) grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    else grid->AddSpacer(0);
    grid->Add(control, 1, wxEXPAND);
  };
  bool radioGroupOpen = false;
  std::wstring lastRadioValue;
  for (const OptionControl& c : form.controls) {
    if (c.type != OptionControlType::Radio) radioGroupOpen = false;
    switch (c.type) {
      case OptionControlType::Frame: {
        auto* frame = new wxStaticBoxSizer(wxVERTICAL, parent, FormText(c.textId, c.id));
        frame->GetStaticBox()->SetId(WindowId(c.id));
        if (c.id != 0) m_frames[c.id] = frame->GetStaticBox();
        // Frames are added to the column, not to "current", so a frame that follows an unclosed
        // one stands beside it instead of inside it.
        into->Add(frame, 0, wxEXPAND | wxBOTTOM, 6);
        current = frame;
        grid = nullptr;
        break;
      }
      case OptionControlType::EndFrame:
        current = into;
        grid = nullptr;
        break;
      case OptionControlType::Column:
        into = new wxBoxSizer(wxVERTICAL);
        columns->Add(into, 1, wxEXPAND | wxLEFT, 10);
        current = into;
        grid = nullptr;
        break;
      case OptionControlType::Check: {
        // "current" is either the column itself or a static box sizer, which is what makes this
        // cast valid. A new kind of container would break it here and in the cases below.
        auto* box = new wxCheckBox(current == into ? parent : static_cast<wxStaticBoxSizer*>(current)->GetStaticBox(),
                                   WindowId(c.id), FormText(c.textId, c.id));
        m_windows[c.id] = box;
        row(nullptr, box);
        break;
      }
      case OptionControlType::Radio: {
        // A group starts after a control of another type or when the value name changes. Radios
        // for A, A, B in a row get the group flag on the first A and on B, so choosing B does not
        // clear A.
        const bool first = !radioGroupOpen || lastRadioValue != c.value;
        auto* button =
            new wxRadioButton(current == into ? parent : static_cast<wxStaticBoxSizer*>(current)->GetStaticBox(),
                              WindowId(c.id), FormText(c.textId, c.id), wxDefaultPosition, wxDefaultSize,
                              first ? wxRB_GROUP : 0);
        m_windows[c.id] = button;
        row(nullptr, button);
        radioGroupOpen = true;
        lastRadioValue = c.value;
        break;
      }
      case OptionControlType::Button: {
        auto* button = new wxButton(current == into ? parent : static_cast<wxStaticBoxSizer*>(current)->GetStaticBox(),
                                    WindowId(c.id), FormText(c.textId, c.id));
        m_windows[c.id] = button;
        row(nullptr, button);
        break;
      }
      case OptionControlType::Note: {
        auto* note = new wxStaticText(current == into ? parent : static_cast<wxStaticBoxSizer*>(current)->GetStaticBox(),
                                      WindowId(c.id), FormText(c.textId, c.id));
        m_windows[c.id] = note;
        row(nullptr, note);
        break;
      }
      case OptionControlType::Choice:
      case OptionControlType::Edit:
      case OptionControlType::Double:
      case OptionControlType::Integer:
      case OptionControlType::Unsigned: {
        wxWindow* owner = current == into ? parent : static_cast<wxStaticBoxSizer*>(current)->GetStaticBox();
        wxStaticText* label = nullptr;
        // The label's text is looked up under the control's id, but the label is filed under its
        // own, so rules can disable or hide it separately.
        if (c.labelTextId != 0) {
          label = new wxStaticText(owner, WindowId(c.labelId), FormText(c.labelTextId, c.id));
          if (c.labelId != 0) m_windows[c.labelId] = label;
        }
        wxWindow* control = nullptr;
        if (c.type == OptionControlType::Choice) {
          auto* list = new wxChoice(owner, WindowId(c.id));
          for (uint32_t item : c.items) list->Append(FormText(item));
          control = list;
        } else {
          control = new wxTextCtrl(owner, WindowId(c.id));
        }
        m_windows[c.id] = control;
        row(label, control);
        break;
      }
    }
  }
}

// Controls win over frames when both use an id. The result is null for an id that was not built,
// and callers test for that.
wxWindow* COptionFormControls::Find(uint32_t id) const {
  if (const auto found = m_windows.find(id); found != m_windows.end()) return found->second;
  if (const auto found = m_frames.find(id); found != m_frames.end()) return found->second;
  return nullptr;
}

// Fills the widgets from the form and ends with the rules, so states and captions match the values
// just shown. Controls without a value name, such as buttons, are skipped.
void COptionFormControls::Show(const COptionForm& form) {
  for (const OptionControl& c : form.controls) {
    wxWindow* window = Find(c.id);
    if (!window || c.value.empty()) continue;
    const OptionValue& value = form.Value(c.value);
    switch (c.type) {
      case OptionControlType::Check: static_cast<wxCheckBox*>(window)->SetValue(value.number != 0.0); break;
      case OptionControlType::Radio:
        static_cast<wxRadioButton*>(window)->SetValue(form.Int(c.value) == c.radioValue);
        break;
      case OptionControlType::Choice: {
        auto* list = static_cast<wxChoice*>(window);
        const int32_t at = form.Int(c.value);
        // A stored index outside the list shows as no selection. With three entries and a stored 7
        // nothing is selected, and Read then leaves the 7 untouched.
        list->SetSelection(at >= 0 && at < static_cast<int32_t>(list->GetCount()) ? at : wxNOT_FOUND);
        break;
      }
      case OptionControlType::Edit: {
        auto* edit = static_cast<wxTextCtrl*>(window);
        // The toolkit cuts a text longer than the limit: a stored longer text is shown whole
        // (and refused on OK), only typing is limited.
        if (c.maxChars != 0) edit->SetMaxLength(0);
        // ChangeValue sends no text event, unlike SetValue, so filling a field does not trigger
        // handlers bound to typing.
        edit->ChangeValue(wxString(value.text));
        if (c.maxChars != 0 && value.text.size() <= c.maxChars) edit->SetMaxLength(static_cast<unsigned long>(c.maxChars));
        break;
      }
      case OptionControlType::Double:
        // Fifteen digits show 0.1 as 0.1, where seventeen would show 0.10000000000000001.
        static_cast<wxTextCtrl*>(window)->ChangeValue(wxString(FormatW(L"%.15g", value.number)));
        break;
      case OptionControlType::Integer:
      case OptionControlType::Unsigned:
        // The fixed format prints large values in full, without an exponent that ParseWhole could
        // not take as a whole number.
        static_cast<wxTextCtrl*>(window)->ChangeValue(wxString(FormatW(L"%.0f", value.number)));
        break;
      default: break;
    }
  }
  ApplyRules(form);
}

// Stores each value as it goes, so when it returns false the fields before the refused one are
// already in the form. It changes the form only; no record is touched here.
bool COptionFormControls::Read(COptionForm& form) const {
  for (const OptionControl& c : form.controls) {
    wxWindow* window = Find(c.id);
    if (!window || c.value.empty()) continue;
    switch (c.type) {
      case OptionControlType::Check: form.Set(c.value, static_cast<wxCheckBox*>(window)->GetValue() ? 1.0 : 0.0); break;
      case OptionControlType::Radio:
        // Only the selected button of a group writes. The others share the same value name and
        // would overwrite the choice.
        if (static_cast<wxRadioButton*>(window)->GetValue()) form.Set(c.value, c.radioValue);
        break;
      case OptionControlType::Choice: {
        const int at = static_cast<wxChoice*>(window)->GetSelection();
        if (at != wxNOT_FOUND) form.Set(c.value, at);
        break;
      }
      default:
        if (IsTextControl(c.type)) {
          const std::wstring text = static_cast<wxTextCtrl*>(window)->GetValue().ToStdWstring();
          if (c.type == OptionControlType::Edit) {
            form.Set(c.value, text);
            break;
          }
          // A disabled field is not read: it keeps its value.
          if (!window->IsEnabled()) break;
          double value = 0.0;
          bool parsed = false;
          if (c.type == OptionControlType::Double) {
            const std::optional<double> real = TypedFieldReal(text);
            parsed = real.has_value();
            value = real.value_or(0.0);
          } else {
            // Only the Integer type accepts a minus sign; Unsigned refuses it.
            parsed = ParseWhole(text, c.type == OptionControlType::Integer, value);
          }
          if (!parsed) {
            // Quietly (on Cancel) the field keeps its value and the rest are read.
            if (m_quiet) break;
            window->SetFocus();
            if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) edit->SelectAll();
            ShowParseMessage(c.type == OptionControlType::Double ? IDS_OPT_NOT_A_NUMBER : IDS_OPT_NOT_AN_INTEGER, window);
            return false;
          }
          form.Set(c.value, value);
        }
        break;
    }
  }
  return true;
}

// Applies the form's rules to controls and frames alike. An empty caption means that the label
// given at build time stays.
void COptionFormControls::ApplyRules(const COptionForm& form) {
  for (const auto* windows : {&m_windows, &m_frames})
    for (const auto& [id, window] : *windows) {
      window->Enable(form.IsEnabled(id));
      window->Show(form.IsVisible(id));
      const std::wstring caption = form.Caption(id);
      if (!caption.empty()) window->SetLabel(wxString(caption));
    }
}

wxBoxSizer* MakeOkCancelRow(wxWindow* dialog) {
  auto* ends = new wxBoxSizer(wxHORIZONTAL);
  ends->AddStretchSpacer();
  // The labels are the program's own: the toolkit's stock labels come in English only.
  ends->Add(new wxButton(dialog, wxID_OK, wxString(LoadLayouterString(IDS_GRID_TB_OK))), 0, wxRIGHT, 4);
  ends->Add(new wxButton(dialog, wxID_CANCEL, wxString(LoadLayouterString(IDS_GRID_TB_CANCEL))), 0);
  return ends;
}

// The build callback runs before OK and Cancel are created. Tab order follows creation, so the two
// buttons come after the form's controls.
void LayOutFormDialog(wxWindow* dialog, COptionForm& form, const std::function<void(COptionForm&, wxSizer*)>& build) {
  auto* body = new wxBoxSizer(wxVERTICAL);
  build(form, body);
  wxBoxSizer* ends = MakeOkCancelRow(dialog);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND | wxALL, 10);
  top->Add(ends, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  dialog->SetSizer(top);
}

// m_form is set before the controls are built because the bindings and later handlers reach the
// form through it. The form must outlive the dialog's use of it.
template <class Base>
void TBeltOptionFormDialog<Base>::BuildForm(COptionForm& form, wxSizer* into) {
  m_form = &form;
  m_controls.Build(this, into, Form());
  BuildFormBindings();
}

// Check boxes, radios and choices report each click; text fields are not bound and are read at the
// next click or at OK.
template <class Base>
void TBeltOptionFormDialog<Base>::BuildFormBindings() {
  for (const OptionControl& c : Form().controls) {
    wxWindow* window = m_controls.Find(c.id);
    if (!window || c.value.empty()) continue;
    // The handler captures the id by value, since a reference into the table would dangle once the
    // form is rebuilt.
    const uint32_t id = c.id;
    if (c.type == OptionControlType::Check)
      window->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnFormCommand(id); });
    else if (c.type == OptionControlType::Radio)
      window->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnFormCommand(id); });
    else if (c.type == OptionControlType::Choice)
      window->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnFormCommand(id); });
  }
  // Buttons need a loop of their own: they may carry no value name, and the loop above skips such
  // controls.
  for (const OptionControl& c : Form().controls)
    if (c.type == OptionControlType::Button)
      if (wxWindow* window = m_controls.Find(c.id)) {
        const uint32_t id = c.id;
        window->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnFormButton(id); });
      }
}

template <class Base>
void TBeltOptionFormDialog<Base>::OnFormCommand(uint32_t id) {
  const OptionControl* control = Form().Control(id);
  // A click reads the controls; the checks run only for the clicks that ask for them.
  const bool checks = control && control->clickChecks;
  // The flag is raised only around ReadAll and lowered before the early return, so a failed read
  // cannot leave it set for a later OK.
  this->m_bCancel = !checks;
  const bool read = ReadAll();
  this->m_bCancel = false;
  if (!read) return;
  if (checks) {
    if (const uint32_t focus = Form().Validate()) {
      if (wxWindow* window = m_controls.Find(focus)) window->SetFocus();
      return;
    }
  }
  // The form's own hook may change other values, so everything is shown again after it. The rules
  // and layout below also run when there is no hook, because a click can hide controls or change
  // captions.
  if (m_form->onCommand) {
    m_form->onCommand(*m_form, id);
    m_controls.Show(Form());
  }
  m_controls.ApplyRules(Form());
  this->Layout();
}

// The record is written only after both the read and the validation pass; a failure leaves the
// dialog open. m_edited must be set before EndWith, since callers look at it once the dialog has
// closed.
template <class Base>
void TBeltOptionFormDialog<Base>::OnOK() {
  this->m_bCancel = false;
  if (!ReadAll()) return;
  if (const uint32_t focus = Form().Validate()) {
    if (wxWindow* window = m_controls.Find(focus)) window->SetFocus();
    return;
  }
  this->m_edited = WriteAll(false);
  this->EndWith(wxID_OK);
}

template <class Base>
void TBeltOptionFormDialog<Base>::OnCancel() {
  this->m_bCancel = true;
  // Cancel is never refused: a field that holds no number counts as unchanged.
  m_controls.SetQuiet(true);
  ReadAll();
  m_controls.SetQuiet(false);
  // With checkOnly the result says whether there are changes to lose, so IsEdited after Cancel
  // does not mean that they were kept.
  this->m_edited = WriteAll(true);
  CloseByCancel(*this, this->m_edited);
}

void CloseByCancel(CDwlayouterDialog& dialog, bool edited) {
  // The dialog base asks before discarding a change (when its warnings are on); "Save" there
  // closes through OK instead.
  dialog.SetEditFlg(edited);
  // The qualified call skips the overrides. A plain OnCancel would come back through
  // TBeltOptionFormDialog::OnCancel and recurse.
  dialog.CDynamicLayoutDialog::OnCancel();
}

// The template's member functions are defined in this source file, so each base class used with it
// needs an instantiation here, or linking fails.
template class TBeltOptionFormDialog<CDlgBeltOptionCommon0>;
template class TBeltOptionFormDialog<CDlgBeltOption>;

CDlgBeltOptionForm::CDlgBeltOptionForm(BeltOptionSpec spec, wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOptionCommon0>(spec.titleId, spec.templateId, parent) {
  auto values = std::make_unique<CBeltOptionFormValues>(std::move(spec));
  // The base owns the values through m_values; m_formValues is a typed view of the same object and
  // must be taken before the move empties the pointer.
  m_formValues = values.get();
  m_values = std::move(values);
  BuildForm(m_formValues->Form(), Body());
}

bool CDlgBeltOptionForm::OnInitDialog() {
  SetDialogName(Spec().dialogName);
  // The dialog has its full size before the base takes it as the initial one.
  Fit();
  const bool result = CDlgBeltOptionCommon0::OnInitDialog();
  m_controls.Show(Form());
  // Fits again because showing the values can hide controls or change captions, which alters the
  // size needed.
  Fit();
  return result;
}

void CDlgBeltOptionForm::ReadBelt() { m_formValues->Load(m_belt); }

// ReadControls returns nothing, so a refused field is remembered in m_readFailed, which ReadAll
// turns into the result OK and Cancel work with.
void CDlgBeltOptionForm::ReadControls() {
  CDlgBeltOptionCommon0::ReadControls();
  m_readFailed = !m_controls.Read(m_formValues->Form());
}

bool CDlgBeltOptionForm::ReadAll() {
  ReadControls();
  return !m_readFailed;
}

// The base is initialised before m_values, so templateId is read while the spec is still whole;
// the move comes after.
CDlgBeltOptionPlain::CDlgBeltOptionPlain(BeltOptionSpec spec, wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOption>(spec.templateId, parent),
      m_values(std::make_unique<CBeltOptionFormValues>(std::move(spec))) {
  LayOutFormDialog(this, m_values->Form(), [this](COptionForm& form, wxSizer* body) { BuildForm(form, body); });
}

bool CDlgBeltOptionPlain::OnInitDialog() {
  SetDialogName(Spec().dialogName);
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  // A title id of 0 leaves the title the dialog already has.
  if (Spec().titleId != 0) SetTitle(FormText(Spec().titleId));
  if (Spec().itemTarget) m_values->LoadItem(m_secinfo);
  else m_values->Load(m_belt);
  m_controls.Show(Form());
  Fit();
  return result;
}

bool CDlgBeltOptionPlain::WriteAll(bool checkOnly) {
  return Spec().itemTarget ? m_values->WriteItem(m_secinfo, checkOnly) : m_values->WriteBelt(m_belt, checkOnly);
}

// Returns null when no spec describes the band. The band only selects the spec here: this function
// does not copy it into m_belt.
std::unique_ptr<CDlgBeltOption> CreateBeltOptionFormDialog(const CHxDrawbeltdat& band, wxWindow* parent) {
  BeltOptionSpec spec;
  if (!BeltOptionSpecFor(band, spec)) return nullptr;
  if (spec.common0) return std::make_unique<CDlgBeltOptionForm>(std::move(spec), parent);
  return std::make_unique<CDlgBeltOptionPlain>(std::move(spec), parent);
}

std::unique_ptr<CDlgBeltOptionPlain> CreateBeltDetailDialog(const CHxDrawbeltdat& band, bool codeZeroAvailable,
                                                            wxWindow* parent) {
  auto dialog = std::make_unique<CDlgBeltOptionPlain>(BeltDetailSpecFor(band, codeZeroAvailable), parent);
  dialog->m_belt = band;
  // The default target is TARGET_SECINFO, so a band dialog has to set its own.
  dialog->m_target = CDlgBeltOption::TARGET_BELT;
  return dialog;
}

std::unique_ptr<CDlgBeltOption> CreateSecinfoOptionDialog(const CHxDrawsecinfodat& item, wxWindow* parent) {
  // Types 1 and 2 have dialog classes of their own and are decided before the specs are searched.
  // The route-number dialog relies on the default target, which is already the item.
  if (item.GetDsidtype() == 1) return std::make_unique<CDlgBeltOptionBdpdp>(true, parent);
  if (item.GetDsidtype() == 2) return std::make_unique<CDlgBeltOptionBdrnmr>(parent);
  BeltOptionSpec spec;
  if (!SecinfoOptionSpecFor(item, spec)) return nullptr;
  return std::make_unique<CDlgBeltOptionPlain>(std::move(spec), parent);
}

}  // namespace dw::layouter
