// The viewer's layout-group dialog and the dialog naming a new group.
#include "viewer/dialogs/layout_group_dialogs.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "viewer/model/layout_dialog_strings.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/wx_text.h"

namespace vw = dw::viewer;

namespace {

// Runs two modal dialogs: one lists layout groups and sets the current one, the other asks for the
// name of a new group. The model holds the names, the selection and the current name; the widgets
// only mirror it, and ShowList copies it back after a change. The caller has to get true from
// Prepare before showing the group dialog, since that is where the controls are made.
wxString GroupText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }

}  // namespace

// Builds no controls. The warning callback is set here, ahead of Prepare, so that a message the
// model raises while preparing already has a box to appear in.
CPaRangDlg::CPaRangDlg(wxWindow* parent, CObjectManager* store)
    : CCmdUIDialog(parent, IDD, GroupText(vw::IDS_DLG_PARANG_TITLE), wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE),
      m_model(store) {
  // The group messages are plain boxes.
  m_model.SetWarn([](uint32_t id) {
    dw::GetUserInterface().MessageBox(vw::LoadRavidString(id), std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None,
                                      dw::MsgResult::Ok);
  });
}

// On false nothing has been built and m_list and m_current are still null, so the dialog must not
// be shown. A second successful call would add a second set of controls.
bool CPaRangDlg::Prepare() {
  if (!m_model.Prepare()) return false;
  m_model.Init();
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  auto* current = new wxBoxSizer(wxHORIZONTAL);
  current->Add(new wxStaticText(this, wxID_ANY, GroupText(vw::IDS_DLG_PARANG_CURRENT)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_current = new wxTextCtrl(this, IDC_CURRENT, wxString(), wxDefaultPosition, wxSize(200, -1), wxTE_READONLY);
  current->Add(m_current, 1);
  left->Add(current, 0, wxEXPAND | wxBOTTOM, 6);
  // Unsorted on purpose of the index: row n is the n-th of the model's names, and the selection is
  // passed both ways as that bare number. A sorting style would make it point at another group.
  m_list = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxSize(-1, 200));
  left->Add(m_list, 1, wxEXPAND);
  top->Add(left, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, GroupText(vw::IDS_DLG_CANCEL)), 0, wxEXPAND | wxBOTTOM, 16);
  buttons->Add(new wxButton(this, IDC_NEW, GroupText(vw::IDS_DLG_PARANG_NEW)), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(this, IDC_DELETE, GroupText(vw::IDS_DLG_PARANG_DELETE)), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(this, IDC_SET_CURRENT, GroupText(vw::IDS_DLG_PARANG_SET_CURRENT)), 0, wxEXPAND);
  top->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);
  ShowList();
  Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { m_model.Select(e.GetSelection()); }, IDC_LIST);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, IDC_NEW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetCurrent(); }, IDC_SET_CURRENT);
  // This handler does not skip the event, so wxDialog's own OK handling does not run and OnOk
  // alone decides whether the dialog closes.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_model.CanDelete()); }, IDC_DELETE);
  return true;
}

// Clearing the list drops its selection, so it is set again from the model; a negative index
// leaves no row selected. SetSelection and ChangeValue raise no events, so a refresh does not come
// back through the handlers.
void CPaRangDlg::ShowList() {
  m_list->Clear();
  for (const std::wstring& name : m_model.Names()) m_list->Append(dw::ToWx(name));
  if (m_model.Selected() >= 0) m_list->SetSelection(m_model.Selected());
  m_current->ChangeValue(dw::ToWx(m_model.CurrentName()));
}

// The model is called after a Cancel too, with null in place of a name. The pointer refers to the
// name dialog's own string, which lives until this method returns.
void CPaRangDlg::OnNew() {
  CRangNameDlg name(this);
  const bool given = name.ShowModal() == wxID_OK;
  if (m_model.New(given ? &name.GetLayoutName() : nullptr) == vw::CPaRangModel::NewResult::kAdded) ShowList();
}

// Repeats the test that greys the button, because the method is public and can be called without a
// click.
void CPaRangDlg::OnDelete() {
  if (!m_model.CanDelete()) return;
  m_model.Delete();
  ShowList();
}

void CPaRangDlg::OnSetCurrent() {
  m_model.SetCurrentFromSelection();
  ShowList();
}

// When the model refuses, the dialog stays open with its state as it was.
void CPaRangDlg::OnOk() {
  if (m_model.Ok()) EndModal(wxID_OK);
}

// ---- 108

CRangNameDlg::CRangNameDlg(wxWindow* parent, const std::wstring& name)
    : wxDialog(parent, IDD, GroupText(vw::IDS_DLG_RANGNAME_TITLE)), m_name(name) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, GroupText(vw::IDS_DLG_RANGNAME_LABEL)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_edit = new wxTextCtrl(this, IDC_NAME, dw::ToWx(name), wxDefaultPosition, wxSize(220, -1));
  row->Add(m_edit, 1);
  top->Add(row, 0, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, GroupText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);
}

// Called by wxDialog's default OK handling, so after a Cancel the name stays the one given to the
// constructor. Any text is accepted here, an empty one included.
bool CRangNameDlg::TransferDataFromWindow() {
  m_name = dw::FromWx(m_edit->GetValue());
  return true;
}
