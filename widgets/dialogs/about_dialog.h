#pragma once
// The about box of every program: product name and major version, copyright and company from
// the program's own version block, the user and computer, the version and system facts, and
// the caller's extra lines. It is a resizable dialog whose list of facts starts tall enough for
// all of them, and it remembers its placement under "CDlgAbout".
//
//   CDlgAbout about(mainFrame);
//   about.SetAppRootKey(L"maker\\Program\\1.0");
//   about.DisplayLogo(1);
//   about.ShowModal();
#include <cstdint>
#include <string>
#include <vector>

#include <wx/bitmap.h>

#include "widgets/dialogs/about_content.h"
#include "widgets/dialogs/resize_dialog.h"

class wxListBox;
class wxStaticBitmap;
class wxStaticText;
class CVersionInfo;

class CDlgAbout : public CResizeDialog {
 public:
  enum {
    IDD = 1500,
    IDC_PRODUCT = 2001,
    IDC_COPYRIGHT = 2002,
    IDC_COMPANY = 2003,
    IDC_USER_LIST = 2004,
    IDC_INFO_LIST = 2005,
    IDC_LOGO = 2007,
    IDC_ADDITIONAL_LABEL = 2009,
    IDC_SEPARATOR = 2010,
    IDC_USER_LABEL = 2011,
  };

  explicit CDlgAbout(wxWindow* parent = nullptr);

  // Appends one line to the extra lines shown at the end of the list.
  void SetAdditionalInfo(const std::wstring& line) { m_additionalInfo.push_back(line); }
  // Non-zero shows the logo.
  void DisplayLogo(int32_t display) { m_bDisplayLogo = display; }
  bool IsDisplayPrivateBuild() const { return m_bDisplayPrivateBuild; }
  void SetDisplayPrivateBuildFlg(bool on) { m_bDisplayPrivateBuild = on; }

  const dw::AboutContent& GetContent() const { return m_content; }
  wxListBox* GetUserList() const { return m_userList; }
  wxListBox* GetInfoList() const { return m_infoList; }

 protected:
  bool OnInitDialog() override;
  // The version block of the calling program (the framework's current instance).
  virtual CVersionInfo ReadProgramVersion() const;
  // The facts of this machine.
  virtual dw::AboutSystemFacts ReadSystemFacts() const;

 private:
  // Reads the version and system facts into the texts and lists.
  void FillContent();
  // Makes the information list tall enough for all its rows, the box growing with it.
  void FitInfoListToRows();

  std::vector<std::wstring> m_additionalInfo;
  wxBitmap m_bmpLogo;
  int32_t m_bDisplayLogo = 0;
  bool m_bDisplayPrivateBuild = false;
  wxStaticBitmap* m_logo = nullptr;
  wxListBox* m_userList = nullptr;
  wxListBox* m_infoList = nullptr;
  wxStaticText* m_product = nullptr;
  wxStaticText* m_copyright = nullptr;
  wxStaticText* m_company = nullptr;
  std::wstring m_captionTemplate;
  dw::AboutContent m_content;
};
