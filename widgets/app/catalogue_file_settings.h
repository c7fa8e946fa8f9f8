#pragma once
// The catalogue editors' File Settings dialog (247): the support folder and the defaults file,
// each with its browse button. A newly chosen support folder that is another folder than the
// current one offers to move the defaults file into it (its name kept). Each editor hands in
// its texts and the id its defaults-file box has always had.
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

namespace dw {

struct CatalogueFileSettingsTexts {
  std::wstring title;
  std::wstring supportLabel;         // "Support Folder(&F):"
  std::wstring browseSupport;        // "Browse(&1)..."
  std::wstring defaultLabel;         // "Default File(&D):"
  std::wstring browseDefault;        // "Browse(&2)..."
  std::wstring selectSupportFolder;  // the folder chooser's title
  std::wstring updateQuestion;       // "Update the file on this support folder?"
  std::wstring updateCaption;
  std::wstring defaultFilter;        // "Default File (*.txt)|*.txt|All Files (*.*)|*.*||"
};

// Whether the chosen folder is another folder than the current one: by identity when both
// exist, else by their normalised texts.
bool IsOtherCatalogueSupportFolder(const std::wstring& current, const std::wstring& chosen);
// The folder joined with the defaults file's name and extension.
std::wstring CatalogueDefaultFileInFolder(const std::wstring& defaultFile, const std::wstring& folder);

class CCatalogueFileSettings : public wxDialog {
 public:
  enum : int { IDD = 247, IDC_SUPPORT_FOLDER = 1004, IDC_BROWSE1 = 1320, IDC_BROWSE2 = 1067 };

  CCatalogueFileSettings(wxWindow* parent, CatalogueFileSettingsTexts texts, int defaultFileId,
                         std::wstring supportFolder, std::wstring defaultFile);

  const std::wstring& GetSupportFolder() const { return m_supportFolder; }
  const std::wstring& GetDefaultFile() const { return m_defaultFile; }
  // The two browse buttons' work (the tests press them through these).
  void OnBrowseSupportFolder();
  void OnBrowseDefaultFile();
  bool TransferDataFromWindow() override;
  bool TransferDataToWindow() override;

 private:
  CatalogueFileSettingsTexts m_texts;
  wxTextCtrl* m_supportEdit = nullptr;
  wxTextCtrl* m_defaultEdit = nullptr;
  std::wstring m_supportFolder;
  std::wstring m_defaultFile;
};

}  // namespace dw
