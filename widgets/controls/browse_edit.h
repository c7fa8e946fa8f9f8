#pragma once
// Path entry for dialogs: an edit box with a browse button that opens the file or folder
// chooser. CMFCEditBrowseCtrlNoFlicker is the plain control (edit, button, browse mode, default
// extension and filter); CXREditBrowseCtrl adds the chooser's title, start folder, open-or-save
// kind and option flags.
#include <cstdint>
#include <optional>
#include <string>

#include <wx/panel.h>

class wxTextCtrl;
class wxButton;

class CMFCEditBrowseCtrlNoFlicker : public wxPanel {
 public:
  enum BrowseMode { BrowseMode_None, BrowseMode_File, BrowseMode_Folder };

  CMFCEditBrowseCtrlNoFlicker(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize);

  void EnableFileBrowseButton(const std::wstring& defaultExt = std::wstring(), const std::wstring& filter = std::wstring());
  void EnableFolderBrowseButton();
  BrowseMode GetMode() const { return m_mode; }
  const std::wstring& GetDefaultExt() const { return m_defaultExt; }
  const std::wstring& GetFilter() const { return m_filter; }

  wxTextCtrl* GetEdit() const { return m_edit; }
  wxButton* GetBrowseButton() const { return m_button; }
  std::wstring GetText() const;
  void SetText(const std::wstring& text);

  // The browse button; derived controls replace it.
  virtual void OnBrowse();

 protected:
  // The toolkit's choosers draw without flicker already: the button is a plain button.
  virtual void OnDrawBrowseButton() {}
  // Asked before browsing with a name holding "*?<>|": true lets the browse go on.
  virtual bool OnIllegalFileName(std::wstring& fileName);
  // After the browse changed the text.
  virtual void OnAfterUpdate() {}

  BrowseMode m_mode = BrowseMode_None;
  std::wstring m_defaultExt;
  std::wstring m_filter;
  wxTextCtrl* m_edit = nullptr;
  wxButton* m_button = nullptr;
};

class CXREditBrowseCtrl : public CMFCEditBrowseCtrlNoFlicker {
 public:
  using CMFCEditBrowseCtrlNoFlicker::CMFCEditBrowseCtrlNoFlicker;

  int32_t GetOpenSaveFlg() const { return m_nOpenSaveFlg; }
  void SetOpenSaveFlg(int32_t open) { m_nOpenSaveFlg = open; }
  uint32_t GetFlags() const { return m_dwFlags; }
  void SetFlags(uint32_t flags) { m_dwFlags = flags; }
  std::wstring GetInitialDir() const { return m_strInitialDir; }
  void SetInitialDir(const std::wstring& dir) { m_strInitialDir = dir; }
  std::wstring GetFileDialogTitle() const { return m_strTitle; }
  void SetFileDialogTitle(const std::wstring& title) { m_strTitle = title; }

  void OnBrowse() override;

 protected:
  // Runs the file chooser; the chosen path, or nothing when the person cancelled.
  virtual std::optional<std::wstring> RunFileDialog(const std::wstring& initialFileName);
  // Runs the folder chooser starting at the edit text.
  virtual std::optional<std::wstring> RunFolderDialog();

 private:
  int32_t m_nOpenSaveFlg = 1;
  uint32_t m_dwFlags = 0;
  std::wstring m_strInitialDir;
  std::wstring m_strTitle;
};
