#pragma once
// The windows of the automatic range-data settings: the list of a web's settings (template
// 858) with Add, Delete, Edit, Export, Import and Run; the name, criterion and ground level of
// one setting (859); its rules (860, auto_setting_rules_dialog.h); and the run's target group and mode (861). The list dialog edits the rule
// set it is given in place; the caller stores it or throws it away.
#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "entities/holder/hx_auto_setting.h"

class wxButton;
class wxListBox;
class wxRadioButton;
class wxStaticBox;
class wxTextCtrl;

class CAutokukanNewDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_NAME = 10000, IDC_FIRST_MODE = 10053, IDC_PLANNED = 10060, IDC_EXISTING = 10061,
               IDC_GROUND_GROUP = 10528 };
  // The criteria in the order of their buttons 10053..10059.
  static constexpr int32_t kModes[] = {1, 2, 3, 11, 12, 13, 21};
  static constexpr int32_t kPipeClassMode = 21;

  explicit CAutokukanNewDlg(wxWindow* parent);

  std::wstring m_strName;
  int32_t m_nMode = 1;
  int32_t m_nGround = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void EnableGround();

  wxTextCtrl* m_name = nullptr;
  wxRadioButton* m_modeButtons[7] = {};
  wxRadioButton* m_planned = nullptr;
  wxRadioButton* m_existing = nullptr;
  wxStaticBox* m_groundGroup = nullptr;
};

class CAutokukanListDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_LIST = 10062, IDC_ADD = 10530, IDC_DELETE = 10531, IDC_EDIT = 10521, IDC_EXPORT = 10524,
               IDC_IMPORT = 10525, IDC_RUN = 10526, IDC_SETTING = 10529 };
  // The rule set is edited in place and must outlive the dialog.
  CAutokukanListDlg(CHxRetainAutoData& data, wxWindow* parent);

  // After Run: the setting chosen.
  const std::wstring& GetRunSetting() const { return m_strRunSetting; }
  std::vector<std::wstring> ListedNames() const;

  // The file the next Export or Import uses without asking (tests; empty: a file dialog asks).
  void SetFileForTest(const std::wstring& path) { m_testFile = path; }

 protected:
  bool OnInitDialog() override;

 private:
  void Refill(const std::wstring& select);
  std::wstring Selected() const;
  // Runs the setting dialog until its name is accepted; false when cancelled.
  bool AskSetting(CAutokukanNewDlg& dialog, const std::wstring& unchangedName);
  void OnAdd();
  void OnDelete();
  void OnEdit();
  void OnSetting();
  void OnExport();
  void OnImport();
  void OnRun();
  std::wstring ChooseFile(bool save);

  CHxRetainAutoData& m_data;
  std::wstring m_strRunSetting;
  std::wstring m_testFile;
  wxListBox* m_list = nullptr;
};

class CAutokukanRunDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_LIST = 10062, IDC_CREATE = 10021, IDC_OVERWRITE = 10053, IDC_APPEND = 10054, IDC_MODE_GROUP = 10013,
               IDC_RUN = 10526 };
  // The names of the range-data groups of the web.
  CAutokukanRunDlg(const std::vector<std::wstring>& existing, wxWindow* parent);

  // After OK: 0 overwrite, 1 append; the target group.
  int32_t GetRunMode() const { return m_nRunMode; }
  const std::wstring& GetTarget() const { return m_strTarget; }
  std::vector<std::wstring> ListedNames() const;

 protected:
  bool OnInitDialog() override;

 private:
  void EnableMode();
  void OnCreate();
  void OnRun();

  std::vector<std::wstring> m_existing;
  int32_t m_nRunMode = 0;
  std::wstring m_strTarget;
  wxListBox* m_list = nullptr;
  wxRadioButton* m_overwrite = nullptr;
  wxRadioButton* m_append = nullptr;
  wxStaticBox* m_modeGroup = nullptr;
};
