/*
 * A dialog that edits two paths, the support folder and the defaults file. The two string members
 * hold the values and the edit fields show them; the Transfer methods copy between the two. Each
 * browse handler first reads the fields, then changes a member and writes both fields back, so
 * text typed by hand is kept. Two free functions decide whether a folder really changed and where
 * the defaults file would then lie.
 */
#include "widgets/app/catalogue_file_settings.h"

#include <filesystem>
#include <system_error>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "widgets/app/wx_text.h"

namespace dw {

// When both folders exist the file system compares them, so a link and its target count as the
// same folder. Otherwise only the normalised text counts: /a/./b equals /a/b.
bool IsOtherCatalogueSupportFolder(const std::wstring& current, const std::wstring& chosen) {
  std::error_code ec;
  const auto a = PathFromText(current), b = PathFromText(chosen);
  if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) return !std::filesystem::equivalent(a, b, ec);
  return a.lexically_normal() != b.lexically_normal();
}

// Keeps the file name and swaps the folder: /old/def.dat with /new gives /new/def.dat. Whether
// that file exists is not checked.
std::wstring CatalogueDefaultFileInFolder(const std::wstring& defaultFile, const std::wstring& folder) {
  return TextFromPath(PathFromText(folder) / PathFromText(defaultFile).filename());
}

CCatalogueFileSettings::CCatalogueFileSettings(wxWindow* parent, CatalogueFileSettingsTexts texts, int defaultFileId,
                                               std::wstring supportFolder, std::wstring defaultFile)
    : wxDialog(parent, IDD, ToWx(texts.title), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_texts(std::move(texts)),
      m_supportFolder(std::move(supportFolder)),
      m_defaultFile(std::move(defaultFile)) {
  auto* grid = new wxFlexGridSizer(3, 6, 6);
  grid->AddGrowableCol(1);
  // Adds one line of three cells, matching the grid's three columns, and stores the new edit field
  // in the member passed by reference.
  const auto row = [&](const std::wstring& label, int editId, const std::wstring& browse, int browseId,
                       wxTextCtrl*& edit) {
    grid->Add(new wxStaticText(this, wxID_ANY, ToWx(label)), 0, wxALIGN_CENTER_VERTICAL);
    edit = new wxTextCtrl(this, editId, wxString(), wxDefaultPosition, wxSize(380, -1));
    grid->Add(edit, 1, wxEXPAND);
    grid->Add(new wxButton(this, browseId, ToWx(browse)));
  };
  row(m_texts.supportLabel, IDC_SUPPORT_FOLDER, m_texts.browseSupport, IDC_BROWSE1, m_supportEdit);
  row(m_texts.defaultLabel, defaultFileId, m_texts.browseDefault, IDC_BROWSE2, m_defaultEdit);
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
  // Both edit fields must exist by now, since this writes to each.
  TransferDataToWindow();
}

bool CCatalogueFileSettings::TransferDataToWindow() {
  // ChangeValue sets the text without sending a text-changed event.
  m_supportEdit->ChangeValue(ToWx(m_supportFolder));
  m_defaultEdit->ChangeValue(ToWx(m_defaultFile));
  return true;
}

// Runs on OK and also before each browse, so the members can change while the dialog is still
// open.
bool CCatalogueFileSettings::TransferDataFromWindow() {
  m_supportFolder = FromWx(m_supportEdit->GetValue());
  m_defaultFile = FromWx(m_defaultEdit->GetValue());
  return true;
}

void CCatalogueFileSettings::OnBrowseSupportFolder() {
  if (!TransferDataFromWindow()) return;
  const std::wstring current = m_supportFolder;
  std::wstring chosen;
  if (!GetPathChooser().ChooseFolder(m_texts.selectSupportFolder, current, chosen)) return;
  // The question appears only for a different folder; any answer but Yes leaves the defaults file
  // where it was, while the support folder changes either way.
  if (IsOtherCatalogueSupportFolder(current, chosen) &&
      GetUserInterface().MessageBox(m_texts.updateQuestion, m_texts.updateCaption, MsgButtons::YesNo,
                                    MsgIcon::Warning, MsgResult::No) == MsgResult::Yes) {
    m_defaultFile = CatalogueDefaultFileInFolder(m_defaultFile, chosen);
  }
  m_supportFolder = chosen;
  TransferDataToWindow();
}

void CCatalogueFileSettings::OnBrowseDefaultFile() {
  if (!TransferDataFromWindow()) return;
  std::wstring chosen;
  // The chooser starts in the folder of the current defaults file; cancelling leaves both paths as
  // typed.
  if (!GetPathChooser().ChooseFile(m_texts.title, m_texts.defaultFilter,
                                   TextFromPath(PathFromText(m_defaultFile).parent_path()), true, chosen))
    return;
  m_defaultFile = chosen;
  TransferDataToWindow();
}

}  // namespace dw
