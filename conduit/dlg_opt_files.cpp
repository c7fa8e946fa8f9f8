/*
 * Lets the user edit two paths, a support folder and a default file, by typing or through a browse
 * button for each. The two string members hold the values, the text fields show them, and the two
 * TransferData methods copy between them. Each browse handler reads the fields into the members,
 * asks the path chooser, changes the members and writes them back to the fields. A browse
 * therefore changes the members at once, before OK is pressed.
 */
#include "conduit/dlg_opt_files.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "conduit/model/conduit_strings.h"
#include "conduit/model/opt_files_rules.h"
#include "widgets/app/wx_text.h"

namespace cd = dw::conduit;

CDlgOptFiles::CDlgOptFiles(wxWindow* parent, std::wstring supportFolder, std::wstring defaultFile)
    : wxDialog(parent, IDD, dw::ToWx(cd::LoadConduitString(cd::IDS_OPT_TITLE)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_supportFolder(std::move(supportFolder)),
      m_defaultFile(std::move(defaultFile)) {
  auto* grid = new wxFlexGridSizer(3, 6, 6);
  grid->AddGrowableCol(1);
  // Adds the three cells of one grid row in column order: label, field, button. The field pointer
  // comes in by reference, so the call sets the member that the transfer methods use later.
  const auto row = [&](uint32_t label, int editId, uint32_t browse, int browseId, wxTextCtrl*& edit) {
    grid->Add(new wxStaticText(this, wxID_ANY, dw::ToWx(cd::LoadConduitString(label))), 0, wxALIGN_CENTER_VERTICAL);
    edit = new wxTextCtrl(this, editId, wxString(), wxDefaultPosition, wxSize(380, -1));
    grid->Add(edit, 1, wxEXPAND);
    grid->Add(new wxButton(this, browseId, dw::ToWx(cd::LoadConduitString(browse))));
  };
  row(cd::IDS_OPT_SUPPORT_FOLDER, IDC_SUPPORT_FOLDER, cd::IDS_OPT_BROWSE1, IDC_BROWSE1, m_supportEdit);
  row(cd::IDS_OPT_DEFAULT_FILE, IDC_DEFAULT_FILE, cd::IDS_OPT_BROWSE2, IDC_BROWSE2, m_defaultEdit);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK, "OK"));
  buttons->AddButton(new wxButton(this, wxID_CANCEL, "CANCEL"));
  buttons->Realize();
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseSupportFolder(); }, IDC_BROWSE1);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseDefaultFile(); }, IDC_BROWSE2);
  // Needs both rows built first, since it writes through the two field pointers. The fields are
  // thus filled even before the dialog is shown.
  TransferDataToWindow();
}

bool CDlgOptFiles::TransferDataToWindow() {
  // ChangeValue, unlike SetValue, sends no text event.
  m_supportEdit->ChangeValue(dw::ToWx(m_supportFolder));
  m_defaultEdit->ChangeValue(dw::ToWx(m_defaultFile));
  return true;
}

bool CDlgOptFiles::TransferDataFromWindow() {
  m_supportFolder = dw::FromWx(m_supportEdit->GetValue());
  m_defaultFile = dw::FromWx(m_defaultEdit->GetValue());
  return true;
}

void CDlgOptFiles::OnBrowseSupportFolder() {
  // Picks up typed text first; otherwise the write-back at the end would replace an unsaved edit
  // in either field with the old member value.
  if (!TransferDataFromWindow()) return;
  const std::wstring current = m_supportFolder;
  std::wstring chosen;
  if (!dw::GetPathChooser().ChooseFolder(cd::LoadConduitString(cd::IDS_SELECT_SUPPORT_FOLDER), current, chosen)) return;
  // The question appears only if the rule finds the folder to be another one. No is the preset
  // answer, and with it the default file stays as it was while the folder still changes.
  if (cd::IsOtherSupportFolder(current, chosen) &&
      dw::GetUserInterface().MessageBox(cd::LoadConduitString(cd::IDS_UPDATE_SUPPORT_FILES),
                                        cd::LoadConduitString(cd::IDS_CHECK_FILE_UPDATE), dw::MsgButtons::YesNo,
                                        dw::MsgIcon::Warning, dw::MsgResult::No) == dw::MsgResult::Yes) {
    m_defaultFile = cd::DefaultFileInFolder(m_defaultFile, chosen);
  }
  m_supportFolder = chosen;
  TransferDataToWindow();
}

void CDlgOptFiles::OnBrowseDefaultFile() {
  if (!TransferDataFromWindow()) return;
  std::wstring chosen;
  // The chooser starts in the default file's own folder: for "C:/data/a.def" that is "C:/data".
  // Cancelling leaves the path unchanged, though typed text has already reached the members.
  if (!dw::GetPathChooser().ChooseFile(cd::LoadConduitString(cd::IDS_OPT_TITLE),
                                       cd::LoadConduitString(cd::IDS_DEFAULT_FILE_FILTER_OPT),
                                       dw::TextFromPath(dw::PathFromText(m_defaultFile).parent_path()), true, chosen))
    return;
  m_defaultFile = chosen;
  TransferDataToWindow();
}
