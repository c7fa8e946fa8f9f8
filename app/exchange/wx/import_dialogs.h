#pragma once
// The import's dialogs: the entry dialog "Import" (830) that names the source file and the mode,
// the project-DB choice (831, also the options dialog of the three others), the web choice
// (832), the calculation-parameter choice (834); the append-route dialog (833) is in
// import_route_dialog.h. They only collect and check choices; the worker does the import.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/exchange/model/import_types.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class CObjectManager;
class CXREditBrowseCtrl;

namespace dw::exchange {

class CImportDlg : public CHxResizeDialog {
 public:
  enum : int { IDD = 830, IDC_FILE = 10790 };
  explicit CImportDlg(wxWindow* parent = nullptr);
  // Each mode button: the file name taken; an empty one says so and the dialog stays open.
  void OnModeButton(int id);
  std::wstring m_strFileName;
  CXREditBrowseCtrl* FileControl() const { return m_file; }

 protected:
  bool OnInitDialog() override;

 private:
  CXREditBrowseCtrl* m_file = nullptr;
};

class CImportProjectDBDlg : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 831, IDC_SECTION = 10238, IDC_SECTION_OVERWRITE = 10239, IDC_MANHOLE = 10240, IDC_MANHOLE_OVERWRITE = 10242,
    IDC_RATIOSET = 10244, IDC_RATIOSET_OVERWRITE = 10246, IDC_CALC = 10248, IDC_CALC_OVERWRITE = 10250
  };
  static constexpr std::array<int, 8> kBoxIds = {IDC_SECTION, IDC_SECTION_OVERWRITE, IDC_MANHOLE,
                                                 IDC_MANHOLE_OVERWRITE, IDC_RATIOSET, IDC_RATIOSET_OVERWRITE,
                                                 IDC_CALC, IDC_CALC_OVERWRITE};
  // mode 1: the "Import project DB..." dialog; 0: the options dialog of the other modes.
  explicit CImportProjectDBDlg(int32_t mode, wxWindow* parent = nullptr);
  CProjectDbFlags m_flags;
  void ShowFlags();
  void TakeFlags();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  int32_t m_mode;
  std::array<wxCheckBox*, 8> m_boxes{};
};

// What the three choice dialogs share: the "Import project DB" check (10247) over the eight
// flags, and the options dialog that edits them one by one.
class CImportChoiceBase : public CHxResizeDialog {
 public:
  enum : int { IDC_IMPORT_PROJECT_DB = 10247 };
  using OptionsRunner = std::function<bool(CProjectDbFlags& flags)>;
  explicit CImportChoiceBase(uint32_t templateId) : CHxResizeDialog(templateId) {}
  CProjectDbFlags m_flags;
  // The options dialog in its modal run (tests put their own); true for OK.
  void SetOptionsRunner(OptionsRunner runner) { m_runOptions = std::move(runner); }
  void OnImportProjectDb();
  void OnOptions();
  bool IsImportProjectDbChecked() const;

 protected:
  wxCheckBox* MakeImportProjectDbCheck(wxWindow* parent);

 private:
  wxCheckBox* m_importProjectDb = nullptr;
  OptionsRunner m_runOptions;
};

class CImportWebDlg : public CImportChoiceBase {
 public:
  enum : int { IDD = 832, IDC_WEBS = 10241, IDC_DETAIL = 10245 };
  static constexpr std::array<int, CAttachedKinds::Count> kKindIds = {10249, 10251, 10253, 10262, 10255, 10256,
                                                                       10257, 10258, 10259, 10033, 10260, 10261};
  CImportWebDlg(CObjectManager& source, wxWindow* parent = nullptr);
  CImportWebChoice m_choice;  // filled on OK
  void OnOK() override;
  void UpdateImportButton();

 protected:
  bool OnInitDialog() override;

 private:
  CObjectManager& m_source;
  wxListBox* m_webs = nullptr;
  std::array<wxCheckBox*, CAttachedKinds::Count> m_kinds{};
};

class CImportCalcParaDlg : public CImportChoiceBase {
 public:
  enum : int { IDD = 834, IDC_SOURCE = 10263, IDC_DESTINATION = 10264, IDC_DETAIL = 10265 };
  CImportCalcParaDlg(CObjectManager& dest, CObjectManager& source, wxWindow* parent = nullptr);
  CImportCalcChoice m_choice;  // filled on OK
  void OnOK() override;
  void UpdateImportButton();

 protected:
  bool OnInitDialog() override;

 private:
  CObjectManager& m_dest;
  CObjectManager& m_source;
  wxListBox* m_from = nullptr;
  wxListBox* m_to = nullptr;
};

// The options dialog over the flags (the runner given, or the dialog modally over parent); on OK
// the flags are the dialog's and the result is true.
bool RunImportOptions(wxWindow* parent, const CImportChoiceBase::OptionsRunner& runner, CProjectDbFlags& flags);

// The webs' names of a store in its web order.
std::vector<std::wstring> ImportWebNames(const CObjectManager& store);

}  // namespace dw::exchange
