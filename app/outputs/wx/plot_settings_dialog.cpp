// The Plot settings dialog: the plotter makers and models of the system setting file.
#include "app/outputs/wx/plot_settings_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "sectionview/section_output_strings.h"
#include "base/app/user_interface.h"

namespace {

wxString PlotText(uint32_t id) { return wxString(dw::outputs::LoadSectionOutputString(id).c_str()); }

}  // namespace

// The boxes are created empty; OnInitDialog fills them from m_list, so ReadPlotterMakers has to
// run before the dialog is shown.
CDlgProfileDataSet::CDlgProfileDataSet(wxWindow* parent) : CHxResizeDialog(IDD) {
  Create(parent, wxID_ANY, PlotText(dw::outputs::IDS_SO_PLOT_SETTINGS_TITLE));
  auto* grid = new wxFlexGridSizer(2, 6, 6);
  grid->AddGrowableCol(1);
  m_makers = new wxChoice(this, IDC_MAKER, wxDefaultPosition, wxSize(260, -1));
  m_models = new wxChoice(this, IDC_MODEL, wxDefaultPosition, wxSize(260, -1));
  grid->Add(new wxStaticText(this, wxID_ANY, PlotText(dw::outputs::IDS_SO_PLOT_MAKER)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_makers, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, PlotText(dw::outputs::IDS_SO_PLOT_MODEL)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_models, 1, wxEXPAND);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  m_makers->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { OnMakerChosen(event.GetSelection()); });
  m_models->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { OnModelChosen(event.GetSelection()); });
}

// The path is stored before reading, so GetIniPath names the file even when the read fails.
bool CDlgProfileDataSet::ReadPlotterMakers(const std::wstring& path) {
  m_path = path;
  switch (dw::plot::ReadPlotterMakers(path, m_list)) {
    case dw::plot::PlotterListStatus::Ok: return true;
    case dw::plot::PlotterListStatus::FileMissing:
      dw::GetUserInterface().MessageBox(dw::outputs::SectionOutputMessage(dw::outputs::IDS_SO_FILE_MISSING, path),
                                        L"DrainWright", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
      return false;
    case dw::plot::PlotterListStatus::FileReadOnly:
      dw::GetUserInterface().MessageBox(dw::outputs::SectionOutputMessage(dw::outputs::IDS_SO_FILE_READ_ONLY, path),
                                        L"DrainWright", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
      return false;
    case dw::plot::PlotterListStatus::NotShown: return false;
  }
  return false;
}

bool CDlgProfileDataSet::OnInitDialog() {
  SetDialogName(L"CDlgProfileDataSet");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_makers->Clear();
  for (const dw::plot::CPlotterMaker& maker : m_list.makers) m_makers->Append(wxString(maker.name.c_str()));
  // Makers are numbered from 1 and rows from 0: maker 2 selects row 1. A number outside the list
  // leaves the box without a selection.
  if (m_list.activeMaker >= 1 && static_cast<unsigned>(m_list.activeMaker) <= m_makers->GetCount())
    m_makers->SetSelection(m_list.activeMaker - 1);
  FillModelBox(m_list.activeModel - 1);
  return ok;
}

// Lists the models of the active maker, so activeMaker must be set before the call. An index
// outside the new list falls back to the first row, and a maker without models leaves the box
// empty. SetSelection sends no choice event, so OnModelChosen is not triggered from here.
void CDlgProfileDataSet::FillModelBox(int index) {
  m_models->Clear();
  for (const std::wstring& model : dw::plot::PlotterModelsOf(m_list, m_list.activeMaker))
    m_models->Append(wxString(model.c_str()));
  if (m_models->IsEmpty()) return;
  m_models->SetSelection(index >= 0 && static_cast<unsigned>(index) < m_models->GetCount() ? index : 0);
}

void CDlgProfileDataSet::OnMakerChosen(int index) {
  // Picking the maker that is already active returns early, which keeps the model selected in the
  // other box.
  if (index < 0 || index + 1 == m_list.activeMaker) return;
  m_list.activeMaker = index + 1;
  // The model number stays until a model is picked.
  FillModelBox(0);
}

void CDlgProfileDataSet::OnModelChosen(int index) {
  // Row 0 is model 1; a negative index means no selection and is ignored.
  if (index >= 0) m_list.activeModel = index + 1;
}

CPlotSettingsDialogPort::~CPlotSettingsDialogPort() { Drop(); }

// Destroy is how wxWidgets deletes a top-level window, which may happen later, at idle time.
// Clearing the pointer at once keeps the port from using or destroying the dialog again.
void CPlotSettingsDialogPort::Drop() {
  if (m_dialog) m_dialog->Destroy();
  m_dialog = nullptr;
}

// A dialog left from an earlier read is dropped first, so at most one is held. It stays for Show
// only if the file was read.
bool CPlotSettingsDialogPort::ReadPlotterMakers(const std::wstring& systemSettingFile) {
  Drop();
  m_path = systemSettingFile;
  m_dialog = new CDlgProfileDataSet(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  if (m_dialog->ReadPlotterMakers(systemSettingFile)) return true;
  Drop();
  return false;
}

// Each successful read serves one showing, because the dialog is dropped on OK and on Cancel
// alike. The choice is copied out before Drop; after Cancel maker and model are untouched.
bool CPlotSettingsDialogPort::Show(int32_t& maker, int32_t& model) {
  if (!m_dialog) return false;
  const bool ok = m_dialog->ShowModal() == wxID_OK;
  if (ok) {
    maker = m_dialog->GetActiveMaker();
    model = m_dialog->GetActiveModel();
  }
  Drop();
  return ok;
}
