// The import's dialogs: entry, project-DB choice, web choice and calculation-parameter choice.
#include "app/exchange/wx/import_dialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/exchange/model/exchange_strings.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "widgets/controls/browse_edit.h"

namespace dw::exchange {

namespace {

// Lets the user pick the source file and the kind of import, and then what to take from it. The
// entry dialog ends with the id of the mode button pressed. The web and parameter dialogs list
// webs by name, turn the selected names back into ids on OK and leave the result in m_choice.
// These two share a base that holds the catalogue flags, a check box that switches them together
// and a handler that opens the project-DB dialog to set them one by one. No import step runs here.
wxString ExchangeText(uint32_t id) { return LoadExchangeString(id); }

constexpr uint32_t kOfnReadOnly = 0x00000001;
constexpr uint32_t kOfnFileMustExist = 0x00001000;

// The buttons at the foot of a choice dialog: the extra button left, the default and Cancel right.
wxSizer* ImportButtonRow(wxWindow* parent, int extraId, uint32_t extraText, uint32_t okText) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // An extraId of 0 means no extra button, as in the project-DB dialog; the spacer still keeps the
  // other two at the right edge.
  if (extraId != 0) row->Add(new wxButton(parent, extraId, ExchangeText(extraText)));
  row->AddStretchSpacer();
  row->Add(new wxButton(parent, wxID_OK, ExchangeText(okText)), 0, wxRIGHT, 6);
  row->Add(new wxButton(parent, wxID_CANCEL, ExchangeText(IDS_CANCEL)));
  return row;
}

std::vector<int32_t> ImportWebIds(const CObjectManager& store) {
  IdList ids;
  store.GetWebIdList(ids);
  return {ids.begin(), ids.end()};
}

}  // namespace

// Yields one name per web id, in the store's order. An id without an object gives an empty string
// instead of being skipped, so names and ids stay equal in number.
std::vector<std::wstring> ImportWebNames(const CObjectManager& store) {
  std::vector<std::wstring> names;
  for (const int32_t id : ImportWebIds(store)) {
    const CWeb* web = store.GetWebObjectOriginal(id);
    names.push_back(web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring());
  }
  return names;
}

// ---- CImportDlg ----

CImportDlg::CImportDlg(wxWindow* parent) : CHxResizeDialog(IDD) {
  Create(parent, wxID_ANY, ExchangeText(IDS_IMPORT_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, ExchangeText(IDS_SOURCE_FILE));
  m_file = new CXREditBrowseCtrl(group->GetStaticBox(), IDC_FILE, wxDefaultPosition, wxSize(380, -1));
  m_file->EnableFileBrowseButton(std::wstring(), LoadExchangeString(IDS_IMPORT_FILE_FILTER));
  m_file->SetOpenSaveFlg(1);
  m_file->SetFlags(kOfnFileMustExist | kOfnReadOnly);
  group->Add(m_file, 0, wxEXPAND | wxALL, 4);
  top->Add(group, 0, wxEXPAND | wxALL, 8);
  auto* modes = new wxFlexGridSizer(2, 6, 6);
  modes->AddGrowableCol(0);
  modes->AddGrowableCol(1);
  // The button ids double as results: OnModeButton passes the id to EndWith, so a changed id here
  // changes what the dialog ends with.
  for (const auto& [id, text] : {std::pair{10229, IDS_MODE_PROJECT_DB}, std::pair{10230, IDS_MODE_WEB},
                                 std::pair{10243, IDS_MODE_ROUTE}, std::pair{10231, IDS_MODE_PARAMETERS}}) {
    modes->Add(new wxButton(this, id, ExchangeText(text)), 0, wxEXPAND);
    // The init-capture copies id, because a structured binding can't be captured by name before
    // C++20 and a reference would dangle after the loop.
    Bind(wxEVT_BUTTON, [this, id = id](wxCommandEvent&) { OnModeButton(id); }, id);
  }
  top->Add(modes, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* foot = new wxBoxSizer(wxHORIZONTAL);
  foot->AddStretchSpacer();
  foot->Add(new wxButton(this, wxID_CANCEL, ExchangeText(IDS_CANCEL)));
  top->Add(foot, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 460);
}

bool CImportDlg::OnInitDialog() {
  SetDialogName(L"CImportDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_file->SetText(m_strFileName);
  return ok;
}

// Only an empty name is refused here, with the dialog left open. Whether the file exists is not
// checked; the import reports a missing one itself.
void CImportDlg::OnModeButton(int id) {
  m_strFileName = m_file->GetText();
  if (m_strFileName.empty()) {
    GetUserInterface().MessageBox(LoadExchangeString(IDS_SPECIFY_FILE_NAME), GetTitle().ToStdWstring(),
                                  MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
    return;
  }
  EndWith(id);
}

// ---- CImportProjectDBDlg ----

CImportProjectDBDlg::CImportProjectDBDlg(int32_t mode, wxWindow* parent) : CHxResizeDialog(IDD), m_mode(mode) {
  // Mode 1 is the project-DB import proper, with Import on the default button. Other values, such
  // as the 0 from RunImportOptions, show the options caption and OK, since only flags are edited
  // then.
  Create(parent, wxID_ANY, ExchangeText(mode == 1 ? IDS_PROJECT_DB_CAPTION : IDS_IMPORT_OPTIONS_CAPTION),
         wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  const uint32_t groups[] = {IDS_PIPE_SECTION_DB, IDS_MANHOLE_DB, IDS_RATIOSET, IDS_FLOW_METHOD};
  for (std::size_t g = 0; g < 4; ++g) {
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, ExchangeText(groups[g]));
    // Group g owns two adjacent slots, Import at 2g and Overwrite at 2g + 1, so the third group (g
    // = 2) uses 4 and 5. m_boxes, kBoxIds and m_flags share this numbering, and the groups array
    // must keep the same order.
    const std::size_t import = 2 * g;
    m_boxes[import] = new wxCheckBox(group->GetStaticBox(), kBoxIds[import], ExchangeText(IDS_IMPORT));
    m_boxes[import + 1] = new wxCheckBox(group->GetStaticBox(), kBoxIds[import + 1], ExchangeText(IDS_OVERWRITE));
    group->Add(m_boxes[import], 1, wxALL, 4);
    group->Add(m_boxes[import + 1], 1, wxALL, 4);
    top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    m_boxes[import]->Bind(wxEVT_CHECKBOX, [this, import](wxCommandEvent&) {
      // TakeFlags comes first because Overwrite clicks have no handler and would otherwise be
      // undone by ShowFlags. ImportClicked then adjusts the flags and ShowFlags displays them.
      // Setting a wxCheckBox from code sends no wxEVT_CHECKBOX, so the handler does not trigger
      // itself.
      TakeFlags();
      m_flags.ImportClicked(import, m_flags[import] != 0);
      ShowFlags();
    });
  }
  top->Add(ImportButtonRow(this, 0, 0, mode == 1 ? IDS_IMPORT : IDS_OK), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 360);
}

bool CImportProjectDBDlg::OnInitDialog() {
  SetDialogName(L"CImportProjectDBDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // The caller sets m_flags between construction and ShowModal, as RunImportOptions does; here
  // they reach the boxes.
  ShowFlags();
  return ok;
}

void CImportProjectDBDlg::ShowFlags() {
  for (std::size_t i = 0; i < m_boxes.size(); ++i) m_boxes[i]->SetValue(m_flags[i] != 0);
}

void CImportProjectDBDlg::TakeFlags() {
  for (std::size_t i = 0; i < m_boxes.size(); ++i) m_flags[i] = m_boxes[i]->GetValue() ? 1 : 0;
}

void CImportProjectDBDlg::OnOK() {
  // Overwrite clicks made since the last Import click exist only in the controls until this call.
  TakeFlags();
  CHxResizeDialog::OnOK();
}

// ---- the choice dialogs' shared check ----

wxCheckBox* CImportChoiceBase::MakeImportProjectDbCheck(wxWindow* parent) {
  m_importProjectDb = new wxCheckBox(parent, IDC_IMPORT_PROJECT_DB, ExchangeText(IDS_IMPORT_PROJECT_DB_CHECK));
  // The box starts ticked without touching m_flags, since setting it from code raises no event.
  m_importProjectDb->SetValue(true);
  m_importProjectDb->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnImportProjectDb(); });
  return m_importProjectDb;
}

bool CImportChoiceBase::IsImportProjectDbChecked() const {
  return m_importProjectDb != nullptr && m_importProjectDb->GetValue();
}

// A click replaces the whole flag set, so a finer selection from the options dialog is lost:
// clearing the box and ticking it again does not bring it back.
void CImportChoiceBase::OnImportProjectDb() { m_flags.SetAll(IsImportProjectDbChecked()); }

// Edits a copy and assigns it to flags only on acceptance, so Cancel leaves the caller's flags
// untouched. A runner, when given, takes the place of the dialog and returns true to accept.
bool RunImportOptions(wxWindow* parent, const CImportChoiceBase::OptionsRunner& runner, CProjectDbFlags& flags) {
  CProjectDbFlags edited = flags;
  if (runner) {
    if (!runner(edited)) return false;
  } else {
    CImportProjectDBDlg options(0, parent);
    options.m_flags = edited;
    if (options.ShowModal() != wxID_OK) return false;
    edited = options.m_flags;
  }
  flags = edited;
  return true;
}

void CImportChoiceBase::OnOptions() {
  if (!RunImportOptions(this, m_runOptions, m_flags)) return;
  // The box is ticked if the chosen flags still import anything. This sends no event, so
  // OnImportProjectDb does not run; if it did, its SetAll would overwrite the selection just made.
  if (m_importProjectDb != nullptr) m_importProjectDb->SetValue(m_flags.AnyImport());
}

// ---- CImportWebDlg ----

CImportWebDlg::CImportWebDlg(CObjectManager& source, wxWindow* parent)
    : CImportChoiceBase(IDD), m_source(source) {
  Create(parent, wxID_ANY, ExchangeText(IDS_IMPORT_WEB_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* webs = new wxStaticBoxSizer(wxVERTICAL, this, ExchangeText(IDS_IMPORT_WEB_CAPTION));
  m_webs = new wxListBox(webs->GetStaticBox(), IDC_WEBS, wxDefaultPosition, wxSize(-1, 140), 0, nullptr,
                         wxLB_MULTIPLE);
  webs->Add(m_webs, 1, wxEXPAND | wxALL, 4);
  top->Add(webs, 1, wxEXPAND | wxALL, 8);
  auto* data = new wxStaticBoxSizer(wxVERTICAL, this, ExchangeText(IDS_IMPORT_DATA));
  auto* kinds = new wxFlexGridSizer(3, 4, 12);
  for (std::size_t k = 0; k < m_kinds.size(); ++k) {
    // Slot k ties together the box id, its label and m_choice.kinds.values[k], so the three must
    // keep one order.
    m_kinds[k] = new wxCheckBox(data->GetStaticBox(), kKindIds[k], ExchangeText(IDS_KIND_FIRST + static_cast<uint32_t>(k)));
    kinds->Add(m_kinds[k]);
  }
  data->Add(kinds, 0, wxALL, 4);
  data->Add(MakeImportProjectDbCheck(data->GetStaticBox()), 0, wxALL, 4);
  top->Add(data, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(ImportButtonRow(this, IDC_DETAIL, IDS_DETAIL_ELLIPSIS, IDS_IMPORT), 0, wxEXPAND | wxALL, 8);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOptions(); }, IDC_DETAIL);
  m_webs->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateImportButton(); });
  dw::dialogs::FitDialogToSizer(this, top, 460);
}

bool CImportWebDlg::OnInitDialog() {
  SetDialogName(L"CImportWebDlg");
  const bool ok = CImportChoiceBase::OnInitDialog();
  m_webs->Clear();
  for (const std::wstring& name : ImportWebNames(m_source)) m_webs->Append(name);
  for (std::size_t k = 0; k < m_kinds.size(); ++k) m_kinds[k]->SetValue(m_choice.kinds.values[k] != 0);
  UpdateImportButton();
  return ok;
}

void CImportWebDlg::UpdateImportButton() {
  wxArrayInt selected;
  // The button is looked up by id because ImportButtonRow returns only the sizer.
  if (wxWindow* import = FindWindow(wxID_OK)) import->Enable(m_webs->GetSelections(selected) > 0);
}

void CImportWebDlg::OnOK() {
  wxArrayInt selected;
  // Repeats the rule behind the button's state: without a selected web the dialog stays open and
  // m_choice is unchanged.
  if (m_webs->GetSelections(selected) == 0) return;
  m_choice.webIds.clear();
  // A name two webs share is the first of them.
  for (const int index : selected) {
    const int32_t id = m_source.GetWebIdFormName(m_webs->GetString(static_cast<unsigned>(index)).ToStdWstring());
    // An id of 0 does not count as a web and is left out of the choice.
    if (id != 0) m_choice.webIds.push_back(id);
  }
  for (std::size_t k = 0; k < m_kinds.size(); ++k) m_choice.kinds.values[k] = m_kinds[k]->GetValue() ? 1 : 0;
  m_choice.flags = m_flags;
  CImportChoiceBase::OnOK();
}

// ---- CImportCalcParaDlg ----

CImportCalcParaDlg::CImportCalcParaDlg(CObjectManager& dest, CObjectManager& source, wxWindow* parent)
    : CImportChoiceBase(IDD), m_dest(dest), m_source(source) {
  Create(parent, wxID_ANY, ExchangeText(IDS_PARAMETERS_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* from = new wxStaticBoxSizer(wxVERTICAL, this, ExchangeText(IDS_SOURCE));
  // One source web can feed several destinations, hence single selection here and extended
  // selection in the list below.
  m_from = new wxListBox(from->GetStaticBox(), IDC_SOURCE, wxDefaultPosition, wxSize(-1, 100), 0, nullptr, wxLB_SINGLE);
  from->Add(m_from, 1, wxEXPAND | wxALL, 4);
  top->Add(from, 1, wxEXPAND | wxALL, 8);
  auto* to = new wxStaticBoxSizer(wxVERTICAL, this, ExchangeText(IDS_DESTINATION));
  m_to = new wxListBox(to->GetStaticBox(), IDC_DESTINATION, wxDefaultPosition, wxSize(-1, 100), 0, nullptr,
                       wxLB_EXTENDED);
  to->Add(m_to, 1, wxEXPAND | wxALL, 4);
  top->Add(to, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(MakeImportProjectDbCheck(this), 0, wxALL, 8);
  top->Add(ImportButtonRow(this, IDC_DETAIL, IDS_DETAIL, IDS_IMPORT), 0, wxEXPAND | wxALL, 8);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOptions(); }, IDC_DETAIL);
  m_from->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateImportButton(); });
  m_to->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateImportButton(); });
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

bool CImportCalcParaDlg::OnInitDialog() {
  SetDialogName(L"CImportCalcParaDlg");
  const bool ok = CImportChoiceBase::OnInitDialog();
  m_from->Clear();
  m_to->Clear();
  // The two lists come from different stores, so OnOK must look up each name in the store it was
  // listed from, even when both hold a web of that name.
  for (const std::wstring& name : ImportWebNames(m_source)) m_from->Append(name);
  for (const std::wstring& name : ImportWebNames(m_dest)) m_to->Append(name);
  UpdateImportButton();
  return ok;
}

// Import needs a selection in both lists, and a click in either can change that, so both lists
// call this.
void CImportCalcParaDlg::UpdateImportButton() {
  wxArrayInt selected;
  const bool ready = m_from->GetSelection() != wxNOT_FOUND && m_to->GetSelections(selected) > 0;
  if (wxWindow* import = FindWindow(wxID_OK)) import->Enable(ready);
}

void CImportCalcParaDlg::OnOK() {
  wxArrayInt selected;
  if (m_from->GetSelection() == wxNOT_FOUND || m_to->GetSelections(selected) == 0) return;
  m_choice.sourceWebId = m_source.GetWebIdFormName(m_from->GetStringSelection().ToStdWstring());
  m_choice.destWebIds.clear();
  for (const int index : selected) {
    const int32_t id = m_dest.GetWebIdFormName(m_to->GetString(static_cast<unsigned>(index)).ToStdWstring());
    if (id != 0) m_choice.destWebIds.push_back(id);
  }
  m_choice.flags = m_flags;
  CImportChoiceBase::OnOK();
}

}  // namespace dw::exchange
