// The band option dialog bases, with the placement options most value bands share.
#include "layouter/windows/dlg_belt_option.h"

#include <wx/sizer.h>

#include "base/app/user_interface.h"
#include "layouter/model/belt_option_tables.h"
#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt_option_bdpdp.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dlg_belt_option_macro.h"

namespace dw::layouter {

namespace {

wxString OptionText(uint32_t id) { return wxString(LoadLayouterString(id)); }

}  // namespace

CDlgBeltOption::CDlgBeltOption(uint32_t templateId, wxWindow* parent) : CDwlayouterDialog(templateId, parent) {}

// Derived dialogs call this first, so both flags are already reset when they load their own
// values.
bool CDlgBeltOption::OnInitDialog() {
  const bool result = CDwlayouterDialog::OnInitDialog();
  LockDialogHeight();
  m_edited = false;
  m_bCancel = false;
  return result;
}

// Returns a reference to one shared static, so assigning to it redirects the refusals of all these
// dialogs. The default ignores the window argument.
std::function<void(wxWindow*, const std::wstring&)>& CDlgBeltOptionCommon0::MessageSink() {
  static std::function<void(wxWindow*, const std::wstring&)> sink = [](wxWindow*, const std::wstring& text) {
    // Our own box, over the modal dialog the refusal comes from: its OK carries no access key.
    dw::GetUserInterface().MessageBox(text, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
  };
  return sink;
}

// Builds the controls shared by the derived dialogs into m_body, to which they can add their own.
// The band is not read until OnInitDialog, so m_belt must be filled before the dialog is shown.
CDlgBeltOptionCommon0::CDlgBeltOptionCommon0(uint32_t titleId, uint32_t templateId, wxWindow*)
    : CDlgBeltOption(templateId, nullptr), m_values(std::make_unique<CBeltOptionCommon0Values>()), m_titleId(titleId) {
  m_body = new wxBoxSizer(wxVERTICAL);
  m_changePoint = new wxCheckBox(this, 10620, OptionText(IDS_OPTION_CHANGE_POINT));
  m_segment = new wxCheckBox(this, 10061, OptionText(IDS_OPTION_SEGMENT_DATA));
  m_itemLabel = new wxStaticText(this, 10936, OptionText(IDS_OPTION_ITEM_NUMBER));
  m_itemEdit = new wxTextCtrl(this, 10001);
  m_items = new wxListBox(this, 10021, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_SORT);
  m_items->SetMinSize(FromDIP(wxSize(240, 120)));
  m_add = new wxButton(this, 10041, OptionText(IDS_OPTION_ADD));
  m_delete = new wxButton(this, 10042, OptionText(IDS_OPTION_DELETE));
  auto* itemRow = new wxBoxSizer(wxHORIZONTAL);
  itemRow->Add(m_itemLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  itemRow->Add(m_itemEdit, 1, wxRIGHT, 4);
  itemRow->Add(m_add, 0, wxRIGHT, 4);
  itemRow->Add(m_delete, 0);
  m_body->Add(m_changePoint, 0, wxBOTTOM, 6);
  m_body->Add(m_segment, 0, wxBOTTOM, 6);
  m_body->Add(itemRow, 0, wxEXPAND | wxBOTTOM, 4);
  m_body->Add(m_items, 1, wxEXPAND | wxBOTTOM, 8);
  auto* ends = new wxBoxSizer(wxHORIZONTAL);
  ends->AddStretchSpacer();
  ends->Add(new wxButton(this, wxID_OK, wxString(LoadLayouterString(IDS_GRID_TB_OK))), 0, wxRIGHT, 4);
  ends->Add(new wxButton(this, wxID_CANCEL, wxString(LoadLayouterString(IDS_GRID_TB_CANCEL))), 0);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_body, 1, wxEXPAND | wxALL, 10);
  top->Add(ends, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(top);
  m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddItem(); });
  m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteItem(); });
  // Adding needs both the segment tick and some typed text; the state is judged again on each
  // update event, so it follows the typing.
  m_add->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    e.Enable(m_segment->GetValue() && !m_itemEdit->GetValue().empty());
  });
  m_delete->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    e.Enable(m_segment->GetValue() && m_items->GetSelection() != wxNOT_FOUND);
  });
  // The controls are read first so that segmentData already holds the new tick when the item
  // controls are switched.
  m_segment->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    ReadControls();
    EnableSegmentItems(m_values->segmentData);
  });
}

// The order matters: ReadBelt fills m_values from the band, ShowValues copies them into the
// controls, and only then is there an item to select and a segment state to apply.
bool CDlgBeltOptionCommon0::OnInitDialog() {
  const bool result = CDlgBeltOption::OnInitDialog();
  if (m_titleId != 0) SetTitle(OptionText(m_titleId));
  ReadBelt();
  m_itemEdit->ChangeValue(wxString());
  ShowValues();
  // Selecting the first item lets Delete work without a click in the list.
  if (!m_items->IsEmpty()) m_items->SetSelection(0);
  EnableSegmentItems(m_values->segmentData);
  Fit();
  return result;
}

void CDlgBeltOptionCommon0::ReadBelt() { m_values->ReadBelt(m_belt); }

// With checkOnly it reports whether the values differ from the band without storing them; OnCancel
// relies on this.
bool CDlgBeltOptionCommon0::WriteBelt(bool checkOnly) { return m_values->WriteBelt(m_belt, checkOnly); }

// Switches the label, edit, list and both buttons together. The update handlers then refine the
// state of the two buttons.
void CDlgBeltOptionCommon0::EnableSegmentItems(bool on) {
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_itemLabel, m_itemEdit, m_items, m_add, m_delete}) w->Enable(on);
}

// Called before each operation on m_values, so ticks made since the last one are not overwritten
// when ShowValues runs.
void CDlgBeltOptionCommon0::ReadControls() {
  m_values->changePoint = m_changePoint->GetValue();
  m_values->segmentData = m_segment->GetValue();
  // The list box sorts as text; its order is the order the items are stored in.
  m_values->itemNumbers.clear();
  for (unsigned i = 0; i < m_items->GetCount(); ++i) m_values->itemNumbers.push_back(m_items->GetString(i).ToStdWstring());
}

// Clearing the list also drops its selection, so a caller that needs one must set it again. The
// list sorts as text, which puts "10" before "9".
void CDlgBeltOptionCommon0::ShowValues() {
  m_changePoint->SetValue(m_values->changePoint);
  m_segment->SetValue(m_values->segmentData);
  m_items->Clear();
  for (const std::wstring& item : m_values->itemNumbers) m_items->Append(wxString(item));
}

// Three outcomes: a refusal shows a message and leaves the list alone, an added item prepares the
// edit for the next one, and any other result only redraws the values.
void CDlgBeltOptionCommon0::OnAddItem() {
  ReadControls();
  const std::wstring typed = m_itemEdit->GetValue().ToStdWstring();
  // Reset for each attempt, so the field describes the latest one only.
  m_lastMessage = 0;
  const BeltItemAdd result = m_values->AddItem(typed);
  if (result == BeltItemAdd::Refused) {
    m_lastMessage = IDS_INPUT_ONE_OR_MORE;
    MessageSink()(this, LoadLayouterString(IDS_INPUT_ONE_OR_MORE));
    return;
  }
  ShowValues();
  if (result == BeltItemAdd::Added) {
    // The text just added stays selected, and typing the next item replaces it.
    m_itemEdit->SelectAll();
    m_itemEdit->SetFocus();
  }
}

// ReadControls has just rebuilt itemNumbers in list order, so the list's selection index is also
// the index in itemNumbers.
void CDlgBeltOptionCommon0::OnDeleteItem() {
  ReadControls();
  const int selection = m_items->GetSelection();
  const int32_t next = m_values->DeleteItem(selection);
  ShowValues();
  // ShowValues has cleared the selection; it is set to the index DeleteItem returned, unless that
  // is negative.
  if (next >= 0) m_items->SetSelection(next);
}

void CDlgBeltOptionCommon0::OnOK() {
  m_bCancel = false;
  ReadControls();
  m_edited = WriteBelt(false);
  EndWith(wxID_OK);
}

// Writes nothing to the band, but still records in m_edited whether the controls differ from it.
void CDlgBeltOptionCommon0::OnCancel() {
  m_bCancel = true;
  ReadControls();
  m_edited = WriteBelt(true);
  EndWith(wxID_CANCEL);
}

// The base has already created plain common values; they are replaced here, before anything is
// read, because Blank() needs the extended type.
CDlgBeltOptionBlank::CDlgBeltOptionBlank(wxWindow* parent) : CDlgBeltOptionCommon0(IDS_BELT_OPTION_BLANK, 1052, parent) {
  m_values = std::make_unique<CBeltOptionBlankValues>();
  m_intermediate = new wxCheckBox(this, 10608, OptionText(IDS_OPTION_INTERMEDIATE));
  // Position 1 places the box between the change point and segment ticks, which the base added as
  // items 0 and 1.
  Body()->Insert(1, m_intermediate, 0, wxBOTTOM, 6);
}

bool CDlgBeltOptionBlank::OnInitDialog() {
  SetDialogName(L"CDlgBeltOptionBlank");
  const bool result = CDlgBeltOptionCommon0::OnInitDialog();
  // Set after the base call, which has read the band into the values by then.
  m_intermediate->SetValue(Blank().intermediateManholes);
  return result;
}

void CDlgBeltOptionBlank::ReadBelt() { CDlgBeltOptionCommon0::ReadBelt(); }

// Adds the extra tick to what the base collects, so it is stored or compared together with the
// common options.
void CDlgBeltOptionBlank::ReadControls() {
  CDlgBeltOptionCommon0::ReadControls();
  Blank().intermediateManholes = m_intermediate->GetValue();
}

// Kinds 0, 1, 2, 47 and 48 have dialogs of their own and the others depend on an option spec. Keep
// this list in step with the branches of CreateBeltOptionDialog.
bool HasBeltOptionDialog(int32_t kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 47 || kind == 48 || HasBeltOptionSpec(kind);
}

// In the first five branches the band only selects the class, and its contents are not passed on,
// so the caller has to fill m_belt. Kinds 47 and 48 share a class and differ in the title. Any
// other kind goes to the form dialog, which does receive the band.
std::unique_ptr<CDlgBeltOption> CreateBeltOptionDialog(const CHxDrawbeltdat& band, wxWindow* parent) {
  if (band.GetDbdtype() == 0) return std::make_unique<CDlgBeltOptionBlank>(parent);
  if (band.GetDbdtype() == 1) return std::make_unique<CDlgBeltOptionBdpdp>(false, parent);
  if (band.GetDbdtype() == 2) return std::make_unique<CDlgBeltOptionBdrnmr>(parent);
  if (band.GetDbdtype() == 47) return std::make_unique<CDlgBeltOptionMacro>(IDS_MANHOLE_INFORMATION, parent);
  if (band.GetDbdtype() == 48) return std::make_unique<CDlgBeltOptionMacro>(IDS_SPAN_INFORMATION, parent);
  return CreateBeltOptionFormDialog(band, parent);
}

}  // namespace dw::layouter
