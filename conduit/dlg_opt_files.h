#pragma once
// Dialog 247 "File Settings": the support folder (1004, Browse 1320) and the default file
// (1037, Browse 1067). A new support folder offers to move the default file into it.
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

class CDlgOptFiles : public wxDialog {
 public:
  enum : int { IDD = 247, IDC_SUPPORT_FOLDER = 1004, IDC_DEFAULT_FILE = 1037, IDC_BROWSE1 = 1320, IDC_BROWSE2 = 1067 };

  CDlgOptFiles(wxWindow* parent, std::wstring supportFolder, std::wstring defaultFile);

  const std::wstring& GetSupportFolder() const { return m_supportFolder; }
  const std::wstring& GetDefaultFile() const { return m_defaultFile; }
  // The two browse buttons' work (the tests press them through these).
  void OnBrowseSupportFolder();
  void OnBrowseDefaultFile();
  bool TransferDataFromWindow() override;
  bool TransferDataToWindow() override;

 private:
  wxTextCtrl* m_supportEdit = nullptr;
  wxTextCtrl* m_defaultEdit = nullptr;
  std::wstring m_supportFolder;
  std::wstring m_defaultFile;
};
