#pragma once
// The number transfer windows: manhole numbers (935) and route or extra numbers (934). The
// person picks a web, a route range, the order and direction of the walk, a class, and a
// format with its start and step; the preview grid shows every new number as the settings
// change. The dialogs write no record: the owner reads the rows after OK.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calcdialogs/model/renumber_transfer.h"
#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/document/hx_doc_renumber.h"
#include "keeper/macros/macro_args.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

namespace dw {
class CRenumberGrid;
}

namespace dw::calcdlg {

// What both windows share: controls, focus and key handling, the format combo, the start and
// step checks, OK and Cancel.
class CDlgRenumberBase : public CDlgParentGrid {
 public:
  enum : int {
    IDC_GRID = 10073,
    IDC_ORDER_LENGTH = 10053,
    IDC_ORDER_BRANCH = 10054,
    IDC_ORDER_NONE = 10055,
    IDC_FORMAT = 10047,
    IDC_FIX_COMMAND = 32784,
  };
  ~CDlgRenumberBase() override;

  dw::CRenumberGrid* Grid() const { return m_grid; }
  CRenumberTransfer& Transfer() { return *m_transfer; }
  // The preview rows in numbering order; valid until the dialog is destroyed.
  const std::vector<dw::CRenumberGridData*>& Rows() const { return m_transfer->Rows(); }
  bool ContrastTable() const { return m_transfer->contrastTable; }

  // The handlers, public for the tests.
  void OnWebChanged();
  void OnClassChanged();
  void OnOrderClicked();
  void OnIncludeClicked();
  void OnFormatPicked();
  void OnFormatEdited();
  void OnFormatLeft();
  void OnStartChanged();
  void OnStepChanged();
  void OnRouteNumberLeft(bool lower);
  bool CheckPendingRouteNumbers();
  void UpdateEnabling();

  void OnOK() override;
  void OnCancel() override;

 protected:
  struct Ids {
    int web, classCombo, attribute, lower, upper, includeBranch, includeEdge, directionUpper, directionLower, start,
        step, changeFixed, contrastTable;
  };
  CDlgRenumberBase(uint32_t templateId, std::unique_ptr<CRenumberTransfer> transfer, const Ids& ids);
  // Builds the controls (call from the derived constructor).
  void BuildControls(wxWindow* parent, const wxString& caption, const std::vector<wxString>& classes,
                     const std::vector<wxString>& attributes, const std::vector<wxString>& notes, bool editEntry,
                     int gridMode);
  bool OnInitDialog() override;
  void OnShowWindow(bool show, uint32_t status) override;
  virtual const wchar_t* DialogName() const = 0;
  virtual void LoadSettings() = 0;
  virtual void SaveSettings() = 0;
  // "<Edit...>": the manhole dialog's format editor; false when cancelled.
  virtual bool EditFormat(std::wstring& /*format*/) { return false; }
  // OK: the route dialog's check of the new route numbers; false keeps the dialog open.
  virtual bool ValidateRows() { return true; }
  virtual dw::CRenumberGrid::MacroResolver Resolver() { return {}; }
  virtual int GridMode() const = 0;
  // The macro argument of the new numbers (the manhole dialog's); null for none.
  virtual const XRCArgHeader* MacroArg() { return nullptr; }
  dw::CRenumberArg MakeArg(const std::wstring& format);
  void ShowCalcMessageBox(const std::wstring& text);

  void ReadControls();
  void WriteControls();
  void FillFormats();
  void ApplyFormat(const std::wstring& text);
  void ReloadPreview(bool byOrder);
  std::wstring SelectedFormatText() const;
  bool HasEditEntry() const { return m_editEntry; }

  // An event handler that does nothing once the dialog is being destroyed.
  template <class Event, class F>
  auto Live(F handler) {
    return [alive = m_alive, handler](Event& event) {
      if (*alive)
        handler(event);
      else
        event.Skip();
    };
  }

  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::unique_ptr<CRenumberTransfer> m_transfer;
  Ids m_ids;
  dw::CRenumberGrid* m_grid = nullptr;
  wxStaticBoxSizer* m_preview = nullptr;
  wxChoice* m_web = nullptr;
  wxChoice* m_class = nullptr;
  wxChoice* m_attribute = nullptr;
  wxTextCtrl* m_lower = nullptr;
  wxTextCtrl* m_upper = nullptr;
  wxCheckBox* m_includeBranch = nullptr;
  wxCheckBox* m_includeEdge = nullptr;
  wxRadioButton* m_order[3] = {};
  wxRadioButton* m_direction[2] = {};
  wxComboBox* m_format = nullptr;
  wxTextCtrl* m_start = nullptr;
  wxTextCtrl* m_step = nullptr;
  wxCheckBox* m_changeFixed = nullptr;
  wxCheckBox* m_contrast = nullptr;
  bool m_editEntry = false;
  bool m_bInitialized = false;
  bool m_bFormatEdited = false;
  bool m_loopRefused = false;
  bool m_firstShown = false;
  bool m_writing = false;  // the controls are being filled: their change events are not the person's
  int32_t m_nLastClass = 0;
  int32_t m_nLastAttribute = 0;
  int32_t m_nLastFormatSel = 0;
  std::wstring m_strLastStart;
  std::wstring m_strLastVariance;
};

// Manhole number transfer (935).
class CDlgRenumberMholeno : public CDlgRenumberBase {
 public:
  enum : int { IDC_WEB = 10044, IDC_CLASS = 10045, IDC_LOWER = 10000, IDC_UPPER = 10001, IDC_INCLUDE_BRANCH = 10033,
               IDC_INCLUDE_EDGE = 10034, IDC_DIR_UPPER = 10056, IDC_DIR_LOWER = 10057, IDC_START = 10002,
               IDC_STEP = 10003, IDC_CHANGE_FIXED = 10035, IDC_CONTRAST = 10036 };
  // settingsFile: the system settings file, which the point-note macros of the numbers read.
  CDlgRenumberMholeno(int32_t webId, CObjectManager* store, wxWindow* parent = nullptr,
                      std::wstring settingsFile = {});
  CManholeRenumberTransfer& Manholes() { return static_cast<CManholeRenumberTransfer&>(*m_transfer); }

 protected:
  const wchar_t* DialogName() const override { return CManholeRenumberTransfer::kDialogName; }
  void LoadSettings() override;
  void SaveSettings() override;
  bool EditFormat(std::wstring& format) override;
  dw::CRenumberGrid::MacroResolver Resolver() override;
  int GridMode() const override { return dw::CRenumberGrid::kMholeno; }
  const XRCArgHeader* MacroArg() override;

 private:
  XRCMacroArgSpan m_arg;  // what macro resolution needs: the store, the web's drawing format, the direction
  int32_t m_webIdForMacros = 0;
  std::wstring m_settingsFile;
};

// Route number (mode 0) and extra number (mode 1) transfer (934).
class CDlgRenumberRoutenum : public CDlgRenumberBase {
 public:
  enum : int { IDC_WEB = 10046, IDC_CLASS = 10044, IDC_ATTRIBUTE = 10045, IDC_LOWER = 10003, IDC_UPPER = 10004,
               IDC_INCLUDE_BRANCH = 10034, IDC_INCLUDE_EDGE = 10036, IDC_DIR_UPPER = 10057, IDC_DIR_LOWER = 10058,
               IDC_START = 10001, IDC_STEP = 10002, IDC_CHANGE_FIXED = 10035, IDC_CONTRAST = 10033 };
  CDlgRenumberRoutenum(int32_t webId, CObjectManager* store, int32_t mode, wxWindow* parent = nullptr);
  CRouteRenumberTransfer& Routes() { return static_cast<CRouteRenumberTransfer&>(*m_transfer); }

 protected:
  const wchar_t* DialogName() const override { return Routes().DialogName(); }
  const CRouteRenumberTransfer& Routes() const { return static_cast<const CRouteRenumberTransfer&>(*m_transfer); }
  void LoadSettings() override;
  void SaveSettings() override;
  bool ValidateRows() override;
  int GridMode() const override { return Routes().Mode(); }
};

// The program's transfer windows for the document's renumbering commands, the change-point
// dialogs (916, 917) among them (glchange_dialogs.cpp).
class CRenumberWindows : public dw::doc::IRenumberPorts {
 public:
  // settingsFile: the system settings file the manhole numbers' macros read (none when empty).
  CRenumberWindows(std::function<wxWindow*()> parent, std::function<std::wstring()> supportFolder,
                   std::function<std::wstring()> settingsFile = {})
      : m_parent(std::move(parent)), m_supportFolder(std::move(supportFolder)), m_settingsFile(std::move(settingsFile)) {}
  bool RenumberRoutenum(CObjectManager& store, int32_t webId, int32_t mode, dw::doc::CRenumberChoice& choice) override;
  bool RenumberMholeno(CObjectManager& store, int32_t webId, dw::doc::CRenumberChoice& choice) override;
  bool GlchangeAuto(CObjectManager& store, int32_t webId, dw::doc::CGlAutoChoice& choice) override;
  bool GlchangeRenumber(CObjectManager& store, int32_t webId, dw::doc::CGlRenumberChoice& choice) override;
  std::wstring SupportFolder() const override { return m_supportFolder ? m_supportFolder() : std::wstring(); }
  // The contrast tables open in the desktop's viewer ("xdg-open" with the path as its one
  // argument); a launcher set here is handed that argument vector instead of starting it.
  using Launcher = std::function<void(const std::vector<std::wstring>& argv)>;
  void SetLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
  void OpenLog(const std::wstring& path) override;

 private:
  std::function<wxWindow*()> m_parent;
  std::function<std::wstring()> m_supportFolder;
  std::function<std::wstring()> m_settingsFile;
  Launcher m_launcher;
};

// The rows of a confirmed dialog as the owner applies them.
dw::doc::CRenumberChoice TakeRenumberChoice(const std::vector<dw::CRenumberGridData*>& rows, bool contrastTable);

}  // namespace dw::calcdlg
