#pragma once
// Auto string macro settings (840): per object kind the named definitions in a drop-down list
// whose selection is the kind's active one, with New (a copy of the selected one in the kind's
// editor), Edit and Delete. It works on copies (app/macros/autostring_settings.h); the command
// (32992) writes them to the system setting file after OK and a backup of the file.
#include <cstdint>
#include <memory>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/macros/autostring_settings.h"
#include "app/shell/model/app_command_rules.h"

class wxButton;
class wxChoice;
class CAutostringSetDlg;

class CAutostringSetTopDlg : public CHxResizeDialog {
 public:
  // The controls of a kind, in the order of dw::macros::kAutostringKinds.
  struct KindControls {
    int groupBox, list, edit, create, remove;
  };
  static constexpr KindControls kControls[dw::macros::kAutostringKindCount] = {
      {10012, 10293, 10294, 10295, 10816}, {10013, 10296, 10297, 10298, 10815}, {10014, 10299, 10300, 10301, 10814},
      {10015, 10302, 10303, 10304, 10812}, {10016, 10305, 10306, 10307, 10813}, {10017, 10666, 10308, 10817, 10811},
      {10018, 10819, 10820, 10821, 10822}, {10019, 10672, 10310, 10311, 10810}};

  explicit CAutostringSetTopDlg(wxWindow* parent = nullptr);

  bool ReadSettingFile(const std::wstring& path);
  // Writes every kind; refused or failed writes are shown in one message. True when all were written.
  bool WriteSettingFile(const std::wstring& path);

  dw::macros::CAutostringSettings& Settings() { return m_settings; }
  wxChoice* GetList(uint32_t kindCode) const;

  // The commands of a kind (the buttons call them).
  void OnNew(uint32_t kindCode);
  void OnEdit(uint32_t kindCode);
  void OnDelete(uint32_t kindCode);

  // Tests: called with each editor before it runs (its mode and definition are set).
  void SetEditorHook(std::function<void(CAutostringSetDlg&)> hook) { m_editorHook = std::move(hook); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The model's lists into the windows' lists, and the windows' selections into the model.
  void ShowLists();
  void TakeSelections();
  void UpdateButtons();
  std::unique_ptr<CAutostring> RunEditor(uint32_t kindCode, bool isNew, const CAutostring& definition);
  void Refuse(const std::exception& error);

  dw::macros::CAutostringSettings m_settings;
  std::wstring m_strSettingFile;
  wxChoice* m_lists[dw::macros::kAutostringKindCount] = {};
  wxButton* m_buttons[dw::macros::kAutostringKindCount][3] = {};
  std::function<void(CAutostringSetDlg&)> m_editorHook;
};

// The dialog as command 32992 runs it: read, show, and after OK write.
class CMacroSettingsDialogPort : public dw::shell::IMacroSettingsDialog {
 public:
  bool Show(const std::wstring& settingFile) override;
  bool WriteSettings(const std::wstring& settingFile) override;
  // Tests: called with the dialog before it is shown.
  std::function<void(CAutostringSetTopDlg&)> beforeShow;

 private:
  std::unique_ptr<CAutostringSetTopDlg> m_dialog;
};
