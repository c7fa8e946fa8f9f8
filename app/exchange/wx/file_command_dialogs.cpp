// The conversion-set dialog of the conversion-file commands and the Output Data List dialog.
#include "app/exchange/wx/file_command_dialogs.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/doc_strings.h"
#include "app/exchange/model/exchange_strings.h"
#include "base/app/user_interface.h"
#include "widgets/controls/browse_edit.h"

namespace dw::exchange {

namespace {

// Builds two modal dialogs in code and moves their state between controls and results. Each
// constructor creates the window first, because the controls need it as parent; OnInitDialog then
// fills the controls and OnOK reads them back, closing through the base class only when the input
// is acceptable. The conversion-set dialog leaves its result in public members. The data-list
// dialog writes into the caller's options object, and only on an accepted OK, so Cancel leaves
// that object as it was.
wxString FileCommandText(uint32_t id) { return LoadExchangeString(id); }

// The boxes as the dialog's item table lists them; each one's label is the string at its place.
constexpr int kLogoutTableOrder[24] = {10150, 10151, 10152, 10153, 10154, 10155, 10156, 10658,
                                       10157, 10158, 10159, 10160, 10163, 10161, 10162, 10164,
                                       10165, 10277, 10278, 10279, 10033, 10034, 10035, 10036};
// The two columns of the item group.
constexpr int kLogoutLeft[] = {10150, 10151, 10152, 10153, 10154, 10155, 10162, 10279, 10278, 10035, 10033, 10036};
// The two columns hold 22 of the 24 ids in kCheckIds; the constructor adds 10164 and 10165 below
// the group. An id dropped from these lists would leave a null entry in m_checks, which
// OnInitDialog and OnOK use without a test.
constexpr int kLogoutRight[] = {10658, 10157, 10156, 10158, 10159, 10160, 10163, 10161, 10277, 10034};

// A label follows the id's place in kLogoutTableOrder, not in kCheckIds, which orders the same ids
// differently. For 10161 the label is IDS_LOGOUT_CHECK_FIRST + 13, while its box sits in slot 12
// of m_checks.
uint32_t LogoutLabel(int id) {
  const int* at = std::find(std::begin(kLogoutTableOrder), std::end(kLogoutTableOrder), id);
  return IDS_LOGOUT_CHECK_FIRST + static_cast<uint32_t>(at - std::begin(kLogoutTableOrder));
}

// The file dialog's flags: sizing, file and path must exist, no read-only box, overwrite prompt.
constexpr uint32_t kLogoutBrowseFlags = 0x00800000 | 0x00001000 | 0x00000800 | 0x00000004 | 0x00000002;

}  // namespace

// ---- 809 ----

CDlgCsvSet::CDlgCsvSet(const std::wstring& settingFile, wxWindow* parent)
    : CHxResizeDialog(IDD), m_file(settingFile), m_sets(settingFile) {
  Create(parent, wxID_ANY, FileCommandText(IDS_CSV_SET_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* format = new wxBoxSizer(wxHORIZONTAL);
  m_format = new wxChoice(this, IDC_FORMAT);
  format->Add(new wxStaticText(this, wxID_ANY, FileCommandText(IDS_CSV_RECORD_FORMAT)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  format->Add(m_format, 1, wxEXPAND);
  top->Add(format, 0, wxEXPAND | wxALL, 8);
  auto* order = new wxStaticBoxSizer(wxVERTICAL, this, FileCommandText(IDS_CSV_RECORD_ORDER));
  auto* radios = new wxGridSizer(2, 6, 12);
  for (std::size_t i = 0; i < m_orders.size(); ++i) {
    // wxRB_GROUP on the first button alone opens one group that the others join, so picking one
    // clears the rest. The index fixes id, label and result together: i = 2 has id 10148 and comes
    // back as m_nRecordOrder 2.
    m_orders[i] = new wxRadioButton(order->GetStaticBox(), IDC_ORDER_FIRST + static_cast<int>(i),
                                    FileCommandText(IDS_CSV_ORDER_FIRST + static_cast<uint32_t>(i)), wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    radios->Add(m_orders[i], 1, wxEXPAND);
  }
  order->Add(radios, 0, wxEXPAND | wxALL, 4);
  top->Add(order, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 360);
}

bool CDlgCsvSet::OnInitDialog() {
  SetDialogName(L"CDlgCsvSet");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_format->Clear();
  for (const std::wstring& name : m_sets.Names()) m_format->Append(name);
  // With a negative Preselected() the list starts without a selection, and OnOK does not close
  // until a set is picked.
  if (m_sets.Preselected() >= 0) m_format->SetSelection(m_sets.Preselected());
  // The order starts at "Input(Ascending)" whatever was chosen before.
  m_nRecordOrder = 0;
  m_orders[0]->SetValue(true);
  return ok;
}

void CDlgCsvSet::OnOK() {
  for (std::size_t i = 0; i < m_orders.size(); ++i)
    if (m_orders[i]->GetValue()) m_nRecordOrder = static_cast<int32_t>(i);
  const int selected = m_format->GetSelection();
  if (selected == wxNOT_FOUND) return;
  // The result is the set's number looked up by name, not the list position.
  m_nSetNumber = m_sets.SetNumberOf(m_format->GetString(static_cast<unsigned>(selected)).ToStdWstring());
  CHxResizeDialog::OnOK();
}

// ---- 810 ----

const std::array<int, 24> CDlgLogout::kCheckIds = {10150, 10151, 10152, 10153, 10154, 10155, 10156, 10658,
                                                   10157, 10158, 10159, 10160, 10161, 10163, 10162, 10277,
                                                   10278, 10035, 10279, 10033, 10034, 10036, 10164, 10165};

// Keeps a reference to the caller's options, which must therefore outlive the dialog.
CDlgLogout::CDlgLogout(doc::CDataListOptions& options, wxWindow* parent) : CHxResizeDialog(IDD), m_options(options) {
  Create(parent, wxID_ANY, FileCommandText(IDS_LOGOUT_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* items = new wxStaticBoxSizer(wxVERTICAL, this, FileCommandText(IDS_LOGOUT_ITEMS));
  wxWindow* box = items->GetStaticBox();
  // Stores each box at its id's place in kCheckIds, so boxes can be laid out in any order while
  // m_checks stays in item order: 10162 comes seventh in the left column but lands in slot 14. The
  // id must be in kCheckIds, or the index runs past the array.
  const auto make = [&](wxWindow* parent, int id) {
    const auto at = std::find(kCheckIds.begin(), kCheckIds.end(), id);
    wxCheckBox*& check = m_checks[static_cast<std::size_t>(at - kCheckIds.begin())];
    check = new wxCheckBox(parent, id, FileCommandText(LogoutLabel(id)));
    return check;
  };
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  auto* right = new wxBoxSizer(wxVERTICAL);
  for (const int id : kLogoutLeft) left->Add(make(box, id), 0, wxBOTTOM, 4);
  for (const int id : kLogoutRight) right->Add(make(box, id), 0, wxBOTTOM, 4);
  columns->Add(left, 1, wxRIGHT, 16);
  columns->Add(right, 1);
  items->Add(columns, 0, wxEXPAND | wxALL, 4);
  top->Add(items, 0, wxEXPAND | wxALL, 8);
  for (const int id : {10164, 10165}) top->Add(make(this, id), 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  top->Add(new wxStaticText(this, wxID_ANY, FileCommandText(IDS_LOGOUT_FILE)), 0, wxLEFT | wxRIGHT, 8);
  m_file = new CXREditBrowseCtrl(this, IDC_FILE, wxDefaultPosition, wxSize(360, -1));
  m_file->EnableFileBrowseButton(L"csv", LoadExchangeString(IDS_DATA_LIST_FILTER));
  m_file->SetOpenSaveFlg(0);
  m_file->SetFlags(kLogoutBrowseFlags);
  m_file->SetFileDialogTitle(LoadExchangeString(IDS_DATA_LIST_BROWSE_TITLE));
  top->Add(m_file, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

wxCheckBox* CDlgLogout::Check(int id) const {
  const auto at = std::find(kCheckIds.begin(), kCheckIds.end(), id);
  return at == kCheckIds.end() ? nullptr : m_checks[static_cast<std::size_t>(at - kCheckIds.begin())];
}

bool CDlgLogout::OnInitDialog() {
  SetDialogName(L"CDlgLogout");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // Slots below ItemCount match options.items one to one, and the two after them carry eachRoute
  // and header. A change to the order of kCheckIds must be matched in the items.
  for (std::size_t i = 0; i < doc::CDataListOptions::ItemCount; ++i) m_checks[i]->SetValue(m_options.items[i]);
  m_checks[doc::CDataListOptions::ItemCount]->SetValue(m_options.eachRoute);
  m_checks[doc::CDataListOptions::ItemCount + 1]->SetValue(m_options.header);
  m_file->SetText(m_options.file);
  return ok;
}

void CDlgLogout::OnOK() {
  // The controls are gathered into a local object, so a refused choice does not reach the caller's
  // options.
  doc::CDataListOptions chosen;
  for (std::size_t i = 0; i < doc::CDataListOptions::ItemCount; ++i) chosen.items[i] = m_checks[i]->GetValue();
  chosen.eachRoute = m_checks[doc::CDataListOptions::ItemCount]->GetValue();
  chosen.header = m_checks[doc::CDataListOptions::ItemCount + 1]->GetValue();
  chosen.file = m_file->GetText();
  // A non-zero result is the id of the message to show; the dialog then stays open for the user to
  // correct the input.
  if (const uint32_t refusal = doc::CheckDataListOptions(chosen); refusal != 0) {
    GetUserInterface().MessageBox(doc::LoadDocString(refusal), GetTitle().ToStdWstring(), MsgButtons::Ok,
                                  MsgIcon::Warning, MsgResult::Ok);
    return;
  }
  m_options = chosen;
  m_file->SetText(chosen.file);
  CHxResizeDialog::OnOK();
}

}  // namespace dw::exchange
