#pragma once
// The viewer's two small dialogs: the page number (113) and the file settings (114). Their rules
// are in viewer/model/frame_rules.h.
#include <array>
#include <cstdint>
#include <string>

#include <wx/dialog.h>

#include "viewer/model/frame_rules.h"

class wxTextCtrl;

// Dialog 113: the page to show, between the lowest and the highest page.
class CDlgProfilePageLayout : public wxDialog {
 public:
  enum : int { IDD = 113, IDC_PAGE = 10000 };
  // Room beside the title for the window manager's buttons and margins (device-independent px).
  static constexpr int kTitleButtonsRoom = 120;
  CDlgProfilePageLayout(wxWindow* parent, int32_t page, int32_t lowest, int32_t highest);
  int32_t GetPage() const { return m_page; }
  // The check of OK: true closes the dialog.
  bool TakePage();
  wxTextCtrl* Edit() const { return m_edit; }

 private:
  wxTextCtrl* m_edit = nullptr;
  int32_t m_page;
  int32_t m_lowest;
  int32_t m_highest;
};

// Dialog 114: the support folder and the eight support files.
class CDlgOptFiles : public wxDialog {
 public:
  enum : int { IDD = 114, IDC_FIRST_EDIT = 10000, IDC_FIRST_BROWSE = 10009 };
  CDlgOptFiles(wxWindow* parent, const dw::viewer::FileSettings& paths);
  const dw::viewer::FileSettings& GetPaths() const { return m_paths; }
  // The support-folder choice as the folder button makes it (tests call it with a folder).
  void ChooseFolder(const std::wstring& chosen);
  wxTextCtrl* Edit(int index) const { return m_edits[static_cast<size_t>(index)]; }
  bool TransferDataFromWindow() override;

 private:
  void Browse(int index);
  void Refresh();

  dw::viewer::FileSettings m_paths;
  std::array<wxTextCtrl*, dw::viewer::kFileSettingCount> m_edits{};
};
