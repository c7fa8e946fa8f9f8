// The windows of Clone Web and of the web export: the copy dialog, the web selection and the save
// dialog.
#include "app/exchange/wx/web_copy_dialogs.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/exchange/model/exchange_strings.h"
#include "app/panes/wx/web_dialogs.h"
#include "widgets/app/chooser_title.h"

namespace dw::exchange {

namespace {

// Puts the wxWidgets windows behind the interfaces that the web copy and the web export call. The
// copy dialog builds its controls in the constructor, fills them from its form in OnInitDialog and
// hands them back to the form in OnOK, where the form decides whether the dialog may close. The
// two window classes run their dialogs modally and write the caller's output arguments only after
// OK, so a cancelled dialog leaves them as they were.
wxString CopyText(uint32_t id) { return LoadExchangeString(id); }

// Null without an application object or a top window; the dialogs are then opened with no parent
// given.
wxWindow* CopyWindowsParent() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

// ---- 872 ----

CCopyWebDlg::CCopyWebDlg(CObjectManager& store, wxWindow* parent) : CHxResizeDialog(IDD), m_form(store) {
  // The static boxes and controls below need an existing parent window, so Create comes first.
  Create(parent, wxID_ANY, CopyText(IDS_COPY_WEB_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* from = new wxStaticBoxSizer(wxVERTICAL, this, CopyText(IDS_COPY_SOURCE));
  // Controls in a group are children of its static box, as wxStaticBoxSizer expects. Both lists
  // stay empty until OnInitDialog.
  m_source = new wxChoice(from->GetStaticBox(), IDC_SOURCE);
  from->Add(m_source, 0, wxEXPAND | wxALL, 4);
  top->Add(from, 0, wxEXPAND | wxALL, 8);
  // On widening the labels take a tenth of the growth, the fields the rest.
  auto* to = new wxStaticBoxSizer(wxVERTICAL, this, CopyText(IDS_COPY_DESTINATION));
  auto* rows = new wxFlexGridSizer(2, 6, 8);
  rows->AddGrowableCol(0, 1);
  rows->AddGrowableCol(1, 9);
  m_name = new wxTextCtrl(to->GetStaticBox(), IDC_NAME);
  m_type = new wxChoice(to->GetStaticBox(), IDC_TYPE);
  rows->Add(new wxStaticText(to->GetStaticBox(), wxID_ANY, CopyText(IDS_COPY_WEB_NAME)), 0, wxALIGN_CENTER_VERTICAL);
  rows->Add(m_name, 1, wxEXPAND);
  rows->Add(new wxStaticText(to->GetStaticBox(), wxID_ANY, CopyText(IDS_COPY_TYPE)), 0, wxALIGN_CENTER_VERTICAL);
  rows->Add(m_type, 1, wxEXPAND);
  to->Add(rows, 0, wxEXPAND | wxALL, 4);
  top->Add(to, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 380);
}

bool CCopyWebDlg::OnInitDialog() {
  SetDialogName(L"CCopyWebDlg");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_source->Clear();
  m_type->Clear();
  // Without webs both lists stay empty, and OnOK then passes wxNOT_FOUND (-1) to the form for
  // source and type.
  if (!m_form.WebNames().empty()) {
    for (const std::wstring& name : m_form.WebNames()) m_source->Append(name);
    for (const std::wstring& type : CCopyWebForm::TypeNames()) m_type->Append(type);
    m_source->SetSelection(m_form.m_nSource);
    // An index outside the list selects nothing: with three types 0 to 2 are taken, while -1 and 3
    // leave the choice blank.
    if (m_form.m_nType >= 0 && m_form.m_nType < static_cast<int32_t>(m_type->GetCount()))
      m_type->SetSelection(m_form.m_nType);
  }
  m_name->SetValue(m_form.m_strName);
  return ok;
}

void CCopyWebDlg::OnOK() {
  m_form.m_nSource = m_source->GetSelection();
  m_form.m_nType = m_type->GetSelection();
  m_form.m_strName = m_name->GetValue().ToStdWstring();
  // Accept fills m_choice. With a result other than Close the dialog stays open and keeps the
  // user's entries.
  if (m_form.Accept(m_choice) != CCopyWebForm::Ok::Close) return;
  CHxResizeDialog::OnOK();
}

bool CCopyWebWindow::RunCopyWebDlg(CObjectManager& store, CCopyWebChoice& choice) {
  CCopyWebDlg dialog(store, CopyWindowsParent());
  if (dialog.ShowModal() != wxID_OK) return false;
  choice = dialog.m_choice;
  return true;
}

// ---- the export's windows ----

bool CExportWebWindows::SelectWeb(const std::vector<std::wstring>& names, std::wstring& chosen, int32_t& sections,
                                  int32_t& manholes) {
  WebExportSelection selection;
  selection.webNames = names;
  // The dialog writes its result into selection, which is declared first so that it outlives the
  // dialog.
  CWebExportSelectDlg dialog(selection, CopyWindowsParent());
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = selection.chosen;
  sections = selection.outputSections;
  manholes = selection.outputManholes;
  return true;
}

std::wstring CExportWebWindows::AskSavePath(const std::wstring& defaultExtension, const std::wstring& filter) {
  wxFileDialog chooser(CopyWindowsParent(), dw::FileChooserTitle(wxEmptyString, wxFD_SAVE), wxEmptyString, wxEmptyString,
                       dw::dialogs::ToolkitFilter(filter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // A name that keeps an existing file opens the chooser again, as its own prompt does.
  while (chooser.ShowModal() == wxID_OK) {
    // An empty result means another round with the same chooser; Cancel ends the loop and returns
    // an empty path.
    const std::wstring path = CompleteSavePath(chooser.GetPath().ToStdWstring(), defaultExtension);
    if (!path.empty()) return path;
  }
  return {};
}

}  // namespace dw::exchange
