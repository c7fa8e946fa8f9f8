#pragma once
// The calculation windows over their headless forms: the calculation dialog (812) with its
// warning settings, the reverse bottom-level dialog in the same class as the warning settings
// (871), the stepped junction's maximum step (913) and the ground-level interpolation's choice
// (820); and the port through which the project document opens them.
#include <functional>
#include <string>

#include "app/calcdialogs/calc_forms.h"
#include "app/calcdialogs/design_forms.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/hx_doc_calc_ports.h"

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxTextEntry;

namespace dw::calcdlg {

// Where the warning settings' log chooser gets its answer: the toolkit's save dialog in the
// program, a script in tests. Empty for Cancel.
using LogFileChooser = std::function<std::wstring(wxWindow* parent, const std::wstring& current)>;
// The save dialog: filter 2416 with 2974, title 2420, default extension "txt"; it asks before
// overwriting and takes a file that does not exist yet.
std::wstring ChooseLogFileToSave(wxWindow* parent, const std::wstring& current);
long LogChooserStyle();

class CDlgCalcMess : public CHxResizeDialog {
 public:
  enum : int { IDC_WARNINGS = 10037, IDC_LOG = 10043, IDC_LOG_FILE = 10790, IDC_BROWSE = 10791, IDC_WEB = 10000,
               IDC_ROUTE = 10044, IDC_LOG_LABEL = 10542, IDC_ROUTE_LABEL = 10543 };
  // `form` is copied in; read it back after OK. The log file is chosen through `chooser`.
  CDlgCalcMess(wxWindow* parent, const CalcMessForm& form, const std::wstring& defaultLogFile,
               LogFileChooser chooser = ChooseLogFileToSave);
  CalcMessForm& Form() { return m_form; }

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void Read();
  void Enable();
  CalcMessForm m_form;
  LogFileChooser m_chooser;
  wxCheckBox* m_warnings = nullptr;
  wxCheckBox* m_log = nullptr;
  wxTextCtrl* m_logFile = nullptr;
  wxButton* m_browse = nullptr;
  wxStaticText* m_logLabel = nullptr;
  wxTextEntry* m_route = nullptr;  // the route box (calc_dialogs.cpp)
};

class CDlgCalcScan : public CHxResizeDialog {
 public:
  enum : int { IDC_WEB = 10000, IDC_DATE = 10001, IDC_TIME = 10002, IDC_MODE = 10003, IDC_PARTIAL = 10033,
               IDC_ROUTE = 10044, IDC_TEMP = 10034, IDC_COVER = 10006, IDC_INFILTRATION = 10507,
               IDC_WARNING_SETTINGS = 10021, IDC_ROUTE_LABEL = 10536, IDC_COVER_LABEL = 10538,
               IDC_COVER_UNIT = 10539 };
  CDlgCalcScan(wxWindow* parent, CObjectManager& store, int32_t webId, std::function<std::wstring()> defaultLogFile,
               LogFileChooser chooser = ChooseLogFileToSave);
  CalcScanForm& Form() { return m_form; }

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void Read();
  void Enable();
  void OnWarningSettings();
  CalcScanForm m_form;
  std::function<std::wstring()> m_defaultLogFile;
  LogFileChooser m_chooser;
  wxCheckBox* m_partial = nullptr;
  wxTextEntry* m_route = nullptr;  // the route box (calc_dialogs.cpp)
  wxCheckBox* m_temp = nullptr;
  wxTextCtrl* m_cover = nullptr;
  wxCheckBox* m_infiltration = nullptr;
};

class CDlgStairsSet : public CHxResizeDialog {
 public:
  enum : int { IDC_STEP = 10628 };
  CDlgStairsSet(wxWindow* parent, CObjectManager& store, int32_t webId);
  StairsSetForm& Form() { return m_form; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  StairsSetForm m_form;
  wxTextCtrl* m_step = nullptr;
};

class CDlgSupplementGl : public CHxResizeDialog {
 public:
  enum : int { IDC_PLANNED = 10053, IDC_EXISTING = 10054, IDC_BOTH = 10055 };
  explicit CDlgSupplementGl(wxWindow* parent);
  // 0 planned, 1 existing, 2 both.
  int GetType() const { return m_type; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  int m_type = 0;
  wxRadioButton* m_buttons[3] = {};
};

// The document's calculation dialogs as windows over the program's top window.
class CCalcWindows : public dw::doc::ICalcDialogs {
 public:
  CCalcWindows(std::function<wxWindow*()> parent, std::function<std::wstring()> defaultLogFile)
      : m_parent(std::move(parent)), m_defaultLogFile(std::move(defaultLogFile)) {}
  bool CalcScan(CObjectManager& store, int32_t webId, dw::doc::CCalcScanOptions& options) override;
  bool CalcReverse(CObjectManager& store, int32_t webId, dw::doc::CCalcReverseOptions& options) override;
  bool StairsSet(CObjectManager& store, int32_t webId) override;
  int32_t SupplementGl() override;

 private:
  std::function<wxWindow*()> m_parent;
  std::function<std::wstring()> m_defaultLogFile;
};

}  // namespace dw::calcdlg
