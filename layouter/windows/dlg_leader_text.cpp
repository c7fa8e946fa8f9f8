// The dialogs the leader setup sheet opens: upward, downward and middle leader texts, and the
// section dialog.
#include "layouter/windows/dlg_leader_text.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <utility>

#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/leader_strings.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"

namespace dw::layouter {

namespace {

// Builds and runs the leader text and section dialogs as thin windows over their models. Each form
// dialog lays out its controls from the model's form in the constructor, loads the model and shows
// it in OnInitDialog, and hands typed values back through ReadAll before WriteAll compares or
// stores them. Text lists are edited directly in the model and redrawn from it, while the order
// list holds its own sequence until ReadAll carries it over. Values are shown before the form's
// rules are applied, both on opening and after a reset.
wxString LeaderText(uint32_t id) { return wxString(LoadLayouterString(id)); }

// The route-number format dialog on a record that holds `data` as the group `target` (1 the
// upward leader, 2 the lower leader); true with the edited format after OK with a change.
bool RunLeaderRouteNumbers(wxWindow* parent, int32_t target, RoutenumFormatData& data) {
  // The record is filled before ShowModal, and only the part that belongs to the target: the
  // upward format for 1, the lower leader's text data for anything else.
  auto* detail = new CDlgBeltOptionBdrnmr(target, target == 2, parent);
  detail->m_target = CDlgBeltOption::TARGET_FORMAT;
  if (target == 1) detail->m_format.SetMLeadRoutenumFormatData(data);
  else detail->m_format.GetLdrLowerData().GetLdrTextData().SetLLeadRoutenumFormatData(data);
  RoutenumFormatData edited;
  // The three conditions short-circuit, so the edited format is fetched only after OK with a
  // change. It has to be fetched before Destroy gives up the dialog; on any other outcome `data`
  // stays as the caller passed it.
  const bool changed = detail->ShowModal() == wxID_OK && detail->IsEdited() && detail->GetRoutenumFormat(edited);
  detail->Destroy();
  if (changed) data = edited;
  return changed;
}

}  // namespace

// ---- CReadOnlyVSListBox ------------------------------------------------------------------

CReadOnlyVSListBox::CReadOnlyVSListBox(wxWindow* parent, wxWindowID id, const std::wstring& caption)
    : wxPanel(parent, id) {
  // The list and buttons take the static box as parent, while the sizer itself belongs to the
  // panel.
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString(caption));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_list = new wxListBox(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(-1, 80));
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  m_up = new wxButton(box->GetStaticBox(), wxID_UP, LeaderText(IDS_LDR_UP));
  m_down = new wxButton(box->GetStaticBox(), wxID_DOWN, LeaderText(IDS_LDR_DOWN));
  buttons->Add(m_up, 0, wxBOTTOM | wxEXPAND, 4);
  buttons->Add(m_down, 0, wxEXPAND);
  row->Add(m_list, 1, wxEXPAND | wxRIGHT, 6);
  row->Add(buttons, 0);
  box->Add(row, 1, wxEXPAND | wxALL, 4);
  SetSizer(box);
  m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveUp(); });
  m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveDown(); });
}

// Row i of the list box and m_data[i] describe the same entry, so both are emptied and refilled
// together. The first row is selected to give Up and Down something to act on; an empty list has
// no selection.
void CReadOnlyVSListBox::SetEntries(const std::vector<std::pair<std::wstring, int32_t>>& entries) {
  m_list->Clear();
  m_data.clear();
  for (const auto& [text, number] : entries) {
    m_list->Append(wxString(text));
    m_data.push_back(number);
  }
  if (!entries.empty()) m_list->SetSelection(0);
}

int32_t CReadOnlyVSListBox::GetCount() const { return static_cast<int32_t>(m_data.size()); }
std::wstring CReadOnlyVSListBox::GetItemText(int32_t index) const {
  return m_list->GetString(static_cast<unsigned>(index)).ToStdWstring();
}
// An index outside the list throws std::out_of_range here, because at() checks it.
int32_t CReadOnlyVSListBox::GetItemData(int32_t index) const { return m_data.at(static_cast<size_t>(index)); }
int32_t CReadOnlyVSListBox::GetSelection() const { return m_list->GetSelection(); }
void CReadOnlyVSListBox::SetSelection(int32_t index) { m_list->SetSelection(index); }

// Exchanges text and number together so that the rows stay paired, then selects b. Callers
// therefore pass the selected row as a and its destination as b. With numbers 1, 2, 3 and the last
// row selected, MoveUp calls Swap(2, 1), which gives 1, 3, 2 with row 1 selected.
void CReadOnlyVSListBox::Swap(int32_t a, int32_t b) {
  const wxString text = m_list->GetString(static_cast<unsigned>(a));
  m_list->SetString(static_cast<unsigned>(a), m_list->GetString(static_cast<unsigned>(b)));
  m_list->SetString(static_cast<unsigned>(b), text);
  std::swap(m_data[static_cast<size_t>(a)], m_data[static_cast<size_t>(b)]);
  m_list->SetSelection(b);
}

void CReadOnlyVSListBox::MoveUp() {
  const int32_t at = GetSelection();
  // The test rejects the top row and also the missing selection, which is -1.
  if (at > 0) Swap(at, at - 1);
}

void CReadOnlyVSListBox::MoveDown() {
  const int32_t at = GetSelection();
  // With three rows the last one is 2, and 2 + 1 < 3 fails, so it stays. No selection is excluded
  // separately, since -1 + 1 would pass the second test.
  if (at >= 0 && at + 1 < GetCount()) Swap(at, at + 1);
}

// ---- CDlgLeaderInputText -----------------------------------------------------------------

CDlgLeaderInputText::CDlgLeaderInputText(wxWindow* parent) : CDwlayouterDialog(1006, parent) {
  SetTitle(LeaderText(IDS_LDR_INPUT_CAPTION));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, LeaderText(IDS_LDR_TEXT_LABEL)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_edit = new wxTextCtrl(this, IDC_LDR_INPUT_TEXT, wxString(), wxDefaultPosition, wxSize(300, -1));
  row->Add(m_edit, 1, wxEXPAND);
  top->Add(row, 0, wxEXPAND | wxALL, 10);
  top->Add(MakeOkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);
}

bool CDlgLeaderInputText::OnInitDialog() {
  SetDialogName(L"CDlgLeaderInputText");
  const bool result = CDwlayouterDialog::OnInitDialog();
  LockDialogHeight();
  // m_text must be set before the dialog is shown, because it is copied into the edit only here.
  // ChangeValue does so without sending a text event.
  m_edit->ChangeValue(wxString(m_text));
  m_edit->SetFocus();
  return result;
}

void CDlgLeaderInputText::OnOK() {
  // m_text takes the typed text only on OK; after a cancel it still holds what the caller put in.
  m_text = m_edit->GetValue().ToStdWstring();
  EndWith(wxID_OK);
}

// ---- CDlgLeaderTextUp --------------------------------------------------------------------

CDlgLeaderTextUp::CDlgLeaderTextUp(wxWindow* parent) : TBeltOptionFormDialog<CDlgBeltOption>(1005, parent) {
  m_target = TARGET_FORMAT;
  SetTitle(LeaderText(IDS_LDR_UP_CAPTION));
  // The callback puts the two lists into the body first and the form after them, so the lists
  // stand above the form's controls.
  LayOutFormDialog(this, m_model.Form(), [this](COptionForm& form, wxSizer* body) {
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    const struct {
      uint32_t caption, list, add, edit, remove;
      wxListBox** into;
    } groups[] = {{IDS_LDR_NEW, IDC_LDRUP_NEW_LIST, IDC_LDRUP_NEW_ADD, IDC_LDRUP_NEW_EDIT, IDC_LDRUP_NEW_DELETE, &m_newList},
                  {IDS_LDR_EXISTING, IDC_LDRUP_OLD_LIST, IDC_LDRUP_OLD_ADD, IDC_LDRUP_OLD_EDIT, IDC_LDRUP_OLD_DELETE,
                   &m_oldList}};
    // Each group names the member that receives its list box, so one loop builds both groups and
    // still fills m_newList and m_oldList.
    for (const auto& g : groups) {
      auto* box = new wxStaticBoxSizer(wxVERTICAL, this, LeaderText(g.caption));
      *g.into = new wxListBox(box->GetStaticBox(), static_cast<wxWindowID>(g.list), wxDefaultPosition, wxSize(200, 90));
      box->Add(*g.into, 1, wxEXPAND | wxALL, 4);
      auto* buttons = new wxBoxSizer(wxHORIZONTAL);
      for (const auto& [id, text] : {std::pair{g.add, IDS_LDR_ADD}, std::pair{g.edit, IDS_LDR_EDIT},
                                     std::pair{g.remove, IDS_LDR_DELETE}}) {
        auto* button = new wxButton(box->GetStaticBox(), static_cast<wxWindowID>(id), LeaderText(text));
        // A plain copy of the structured binding, which the lambda captures by value; each button
        // thus keeps its own id after the loop has moved on.
        const uint32_t pressed = id;
        button->Bind(wxEVT_BUTTON, [this, pressed](wxCommandEvent&) { OnListButton(pressed); });
        buttons->Add(button, 0, wxRIGHT, 4);
      }
      box->Add(buttons, 0, wxALL, 4);
      (*g.into)->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        // Both selections go into the model before ShowLists, because that call empties both boxes
        // and restores their selections from the model.
        m_model.NewList().selection = m_newList->GetSelection();
        m_model.OldList().selection = m_oldList->GetSelection();
        ShowLists();
      });
      lists->Add(box, 1, wxEXPAND | wxRIGHT, 6);
    }
    body->Add(lists, 0, wxEXPAND | wxBOTTOM, 6);
    BuildForm(form, body);
  });
}

bool CDlgLeaderTextUp::OnInitDialog() {
  SetDialogName(L"CDlgLeaderTextUp");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  // The model is loaded before anything is shown from it. Clearing m_edited comes last, so that
  // filling the controls does not count as an edit by the user.
  m_model.Load();
  ShowLists();
  m_controls.Show(m_model.Form());
  m_controls.ApplyRules(m_model.Form());
  // Fitted again with the values and rules in place, because the next call fixes the height.
  Fit();
  LockDialogHeight();
  m_edited = false;
  return result;
}

// Only the form's controls are read; the two lists need no reading, since their buttons and
// selection events change the model at once.
bool CDlgLeaderTextUp::ReadAll() { return m_controls.Read(m_model.Form()); }

void CDlgLeaderTextUp::ShowLists() {
  for (bool existing : {false, true}) {
    LeaderTextList& list = existing ? m_model.OldList() : m_model.NewList();
    wxListBox* box = List(existing);
    box->Clear();
    for (const std::wstring& entry : list.entries) box->Append(wxString(entry));
    if (list.CanEdit()) box->SetSelection(list.selection);
    // Edit and Delete are live only when the list has entries and the model says that its
    // selection can be edited. Add is never disabled here.
    const bool live = !list.entries.empty() && list.CanEdit();
    FindWindow(static_cast<wxWindowID>(existing ? IDC_LDRUP_OLD_EDIT : IDC_LDRUP_NEW_EDIT))->Enable(live);
    FindWindow(static_cast<wxWindowID>(existing ? IDC_LDRUP_OLD_DELETE : IDC_LDRUP_NEW_DELETE))->Enable(live);
  }
}

void CDlgLeaderTextUp::OnListButton(uint32_t id) {
  // The ids carry the meaning: those of the existing group start at IDC_LDRUP_OLD_LIST with the
  // new group below, and within a group Edit is Add + 1 and Delete is Add + 2. Renumbering them
  // would send a press to the wrong list or action.
  const bool existing = id >= IDC_LDRUP_OLD_LIST;
  LeaderTextList& list = existing ? m_model.OldList() : m_model.NewList();
  const uint32_t first = existing ? IDC_LDRUP_OLD_ADD : IDC_LDRUP_NEW_ADD;
  if (id == first + 2) {
    list.Delete();
  } else {
    // Edit without a usable selection ends here, which keeps the index into the entries below
    // valid. Add needs no selection.
    if (id == first + 1 && !list.CanEdit()) return;
    CDlgLeaderInputText input(this);
    if (id == first + 1) input.m_text = list.entries[static_cast<size_t>(list.selection)];
    if (input.ShowModal() != wxID_OK) return;
    if (id == first) list.Add(input.m_text);
    else list.Edit(input.m_text);
  }
  ShowLists();
}

void CDlgLeaderTextUp::OnFormButton(uint32_t id) {
  if (id == IDC_LDRUP_DETAIL) {
    RoutenumFormatData data = m_model.RouteNumbers();
    // The sub-dialog works on a copy. Only a confirmed change reaches the model, and the edit flag
    // is then set by hand because no control of this form has changed.
    if (RunLeaderRouteNumbers(this, 1, data)) {
      m_model.SetRouteNumbers(data);
      SetEditFlg(true);
    }
  } else if (id == IDC_LDR_INITIAL && m_model.ResetToDefaults()) {
    ShowLists();
    m_controls.Show(m_model.Form());
    m_controls.ApplyRules(m_model.Form());
  }
}

// ---- CDlgLeaderTextLow -------------------------------------------------------------------

CDlgLeaderTextLow::CDlgLeaderTextLow(wxWindow* parent) : TBeltOptionFormDialog<CDlgBeltOption>(1003, parent) {
  m_target = TARGET_FORMAT;
  SetTitle(LeaderText(IDS_LDR_LOW_CAPTION));
  LayOutFormDialog(this, m_model.Form(), [this](COptionForm& form, wxSizer* body) {
    BuildForm(form, body);
    // Created after BuildForm so that it lies below the form, and within the constructor so that
    // ShowOrder finds it when the dialog opens.
    m_order = new CReadOnlyVSListBox(this, static_cast<wxWindowID>(IDC_LDRLOW_ORDER), LoadLayouterString(IDS_LDR_OUTPUT_ORDER));
    body->Add(m_order, 0, wxEXPAND | wxTOP, 6);
  });
}

bool CDlgLeaderTextLow::OnInitDialog() {
  SetDialogName(L"CDlgLeaderTextLow");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  m_model.Load();
  ShowOrder();
  m_controls.Show(m_model.Form());
  m_controls.ApplyRules(m_model.Form());
  Fit();
  LockDialogHeight();
  m_edited = false;
  return result;
}

void CDlgLeaderTextLow::ShowOrder() {
  std::vector<std::pair<std::wstring, int32_t>> entries;
  for (int32_t number : m_model.Order()) {
    // 1 is the section, 2 the slope, and any other number is shown as the bottom entry. The number
    // travels with its text, so ReadAll can recover the order without comparing captions.
    const uint32_t text = number == 1 ? IDS_LDR_ORDER_SECTION : number == 2 ? IDS_LDR_ORDER_SLOPE : IDS_LDR_ORDER_BOTTOM;
    entries.emplace_back(LoadLayouterString(text), number);
  }
  m_order->SetEntries(entries);
}

bool CDlgLeaderTextLow::ReadAll() {
  // A number that does not parse ends the reading before the order in the model is touched.
  if (!m_controls.Read(m_model.Form())) return false;
  // The list's order into the model: move the model's entries to match the list.
  std::vector<int32_t> shown;
  for (int32_t i = 0; i < m_order->GetCount(); ++i) shown.push_back(m_order->GetItemData(i));
  // Places one entry per pass: the wanted number is searched from position i on and moved up step
  // by step to i. For a model of 1, 2, 3 and a list of 3, 1, 2, the first pass finds 3 at 2 and
  // calls MoveUp(2) and MoveUp(1); the later passes find their numbers already in place.
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i; j < m_model.Order().size(); ++j) {
      if (m_model.Order()[j] != shown[i]) continue;
      for (size_t k = j; k > i; --k) m_model.MoveUp(static_cast<int32_t>(k));
      break;
    }
  }
  return true;
}

bool CDlgLeaderTextLow::WriteAll(bool checkOnly) {
  // The check only compares and leaves the stored format alone; otherwise Store reports through
  // `edited` whether something changed.
  if (checkOnly) return m_model.Differs();
  bool edited = false;
  m_model.Store(edited);
  return edited;
}

void CDlgLeaderTextLow::OnFormButton(uint32_t id) {
  if (id == IDC_LDRLOW_DETAIL) {
    RoutenumFormatData data = m_model.RouteNumbers();
    if (RunLeaderRouteNumbers(this, 2, data)) {
      m_model.SetRouteNumbers(data);
      SetEditFlg(true);
    }
  } else if (id == IDC_LDR_INITIAL && m_model.ResetToDefaults()) {
    ShowOrder();
    m_controls.Show(m_model.Form());
    m_controls.ApplyRules(m_model.Form());
  }
}

// ---- middle texts and section ------------------------------------------------------------

namespace {

// The button is appended to the form before the model takes it over, so it is laid out like the
// form's other controls and its press arrives in OnFormButton.
COptionForm WithInitialButton(COptionForm form, bool initialButton) {
  if (initialButton) {
    OptionControl initial;
    initial.id = IDC_LDR_INITIAL;
    initial.type = OptionControlType::Button;
    initial.textId = IDS_LDR_INITIAL;
    form.controls.push_back(initial);
  }
  return form;
}

}  // namespace

CDlgLeaderForm::CDlgLeaderForm(COptionForm form, uint32_t templateId, uint32_t captionId, std::wstring dialogName,
                               bool initialButton, wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOption>(templateId, parent),
      m_model(WithInitialButton(std::move(form), initialButton)),
      m_captionId(captionId),
      m_dialogName(std::move(dialogName)) {
  m_target = TARGET_FORMAT;
  SetTitle(LeaderText(captionId));
  // The model is already built by the initialiser list at this point, so the layout can work on
  // the form that the model owns.
  LayOutFormDialog(this, m_model.Form(), [this](COptionForm& f, wxSizer* body) { BuildForm(f, body); });
}

bool CDlgLeaderForm::OnInitDialog() {
  SetDialogName(m_dialogName);
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  // The caption is set again after the base initialisation, so this dialog's own title is the one
  // that shows.
  SetTitle(LeaderText(m_captionId));
  m_model.Load();
  m_controls.Show(m_model.Form());
  m_controls.ApplyRules(m_model.Form());
  Fit();
  LockDialogHeight();
  m_edited = false;
  return result;
}

void CDlgLeaderForm::OnFormButton(uint32_t id) {
  if (id == IDC_LDR_INITIAL && m_model.ResetToDefaults()) {
    m_controls.Show(m_model.Form());
    m_controls.ApplyRules(m_model.Form());
  }
}

CDlgLeaderTextMid::CDlgLeaderTextMid(wxWindow* parent)
    : CDlgLeaderForm(LeaderMidTextForm(), 1007, IDS_LDR_MID_CAPTION, L"CDlgLeaderTextMid", true, parent) {}

// Built without the initial-value button, so the reset in OnFormButton is not reachable from this
// dialog's form.
CDlgLeaderSec::CDlgLeaderSec(wxWindow* parent)
    : CDlgLeaderForm(LeaderSectionForm(), 1004, IDS_LDR_SEC_CAPTION, L"CDlgLeaderSec", false, parent) {}

}  // namespace dw::layouter
