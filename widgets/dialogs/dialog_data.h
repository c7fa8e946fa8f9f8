#pragma once
// The per-user store of one dialog, property page or sheet, kept in the registry under the
// dialog's own class name so that its data follow the class wherever it is opened:
//
//   HKEY_CURRENT_USER\Software\<application root key>\DialogData\<dialog name>[\<page name>]
//
// CImplDialogData holds the named values, the edit flag and the save confirmation asked when
// an edited dialog is cancelled; CImplXRDialog adds the window's last normal position and the
// hooks that a dialog calls from its own handlers. Nothing reaches the registry between
// reading (at the first showing) and writing (at closing).
//
// Everything here except the placement capture runs without a window, so the rules can be
// tested headless; the window object is only consulted when it is set.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/app/value_holder.h"
#include "base/registry/reg_registry.h"

class wxWindow;

// Command ids of the save confirmation (they are also its string ids).
enum : int32_t {
  IDC_SAVECONFIRM_CLOSE = 32867,  // "This dialog remains close"
  IDC_SAVECONFIRM_SAVE = 32868,   // "Close the dialog box to save"
  IDC_SAVECONFIRM_BACK = 32869,   // "Back to the dialog"
};

// The window placement as the dialogs remember it.
struct tagWINDOWPLACEMENT_DW {
  uint32_t length = 0;
  uint32_t flags = 0;
  uint32_t showCmd = 0;
  int32_t minX = 0, minY = 0;  // minimized position
  int32_t maxX = 0, maxY = 0;  // maximized position
  dw::RectL normalPosition;    // screen coordinates of the restored window
};

class CImplDialogData : public dw::CObject {
  DW_DECLARE_DYNAMIC(CImplDialogData)

 public:
  CImplDialogData();
  // The dialog data are named after the template id ("%u") until the dialog names itself.
  CImplDialogData(uint32_t templateId, wxWindow* window);
  ~CImplDialogData() override;

  wxWindow* GetWndObjPtr() const { return m_pWndObj; }
  void SetWndObjPtr(wxWindow* window) { m_pWndObj = window; }
  std::wstring GetDialogName() const { return m_strDialogName; }
  virtual void SetDialogName(const std::wstring& name) { m_strDialogName = name; }
  std::wstring GetPageName() const { return m_strPageName; }
  void SetPageName(const std::wstring& name) { m_strPageName = name; }
  std::wstring GetAppRootKey() const { return m_strAppRootKey; }
  void SetAppRootKey(const std::wstring& key) { m_strAppRootKey = key; }

  // "Software\<root key>\DialogData", empty without a root key.
  std::wstring GetDialogDataKey() const;
  // The data key, "\<dialog name>" when both are set, then "\<page name>" whenever there is
  // one (also after an empty first part).
  std::wstring GetDialogKey() const;
  bool IsKeyValid() const { return !m_strAppRootKey.empty() && !m_strDialogName.empty(); }

  // The remembered value of that name (converted as the typed registry entries convert);
  // false when there is none. The rectangle is copied only on success.
  bool GetDialogData(const std::wstring& name, std::wstring& value) const;
  bool GetDialogData(const std::wstring& name, uint32_t& value) const;
  bool GetDialogData(const std::wstring& name, double& value) const;
  bool GetDialogData(const std::wstring& name, dw::RectL* value) const;
  bool GetDialogData(const std::wstring& name, std::vector<uint8_t>& value) const;
  bool GetDialogData(const std::wstring& name, std::vector<std::wstring>& value) const;
  // Adds or replaces a value in memory; it reaches the registry with the next StorePixelData.
  void SetDialogData(const std::wstring& name, const std::wstring& value);
  void SetDialogData(const std::wstring& name, const wchar_t* value) { SetDialogData(name, std::wstring(value)); }
  void SetDialogData(const std::wstring& name, uint32_t value);
  void SetDialogData(const std::wstring& name, int32_t value) { SetDialogData(name, static_cast<uint32_t>(value)); }
  void SetDialogData(const std::wstring& name, double value);
  void SetDialogData(const std::wstring& name, const dw::RectL* value);
  void SetDialogData(const std::wstring& name, const std::vector<uint8_t>& value);
  void SetDialogData(const std::wstring& name, const std::vector<std::wstring>& value);
  void RemoveDialogData(const std::wstring& name) { m_regEntries.RemoveAt(name); }
  void ClearDialogData() { m_regEntries.ClearEntryList(); }
  const CRegistry& GetEntrySet() const { return m_regEntries; }

  virtual bool IsEdit() const { return m_bEdit; }
  virtual void SetEditFlg(bool edit) { m_bEdit = edit; }
  bool IsDisplayWarning() const { return m_bDisplayWarning; }
  void SetDisplayWarningFlg(bool on) { m_bDisplayWarning = on; }

  // 32867 when nothing was edited or warnings are off, else the person's answer.
  int32_t SaveConfirm();

  // Writes the values under the dialog's key; true and nothing written while the root key or
  // the dialog name is empty.
  virtual bool StorePixelData(HKEY root);
  // Reads every value of the key, replacing what the set held; a missing key is no error.
  virtual bool LoadPixelData(HKEY root);

 protected:
  // Asks the save confirmation (unless "Save Confirm" is 0) and records the check box in
  // "Save Confirm"; returns the chosen command id, or 2 when the question was dismissed.
  virtual int32_t DoSaveConfirmMessageBox();
  // Stores the window, empties the three names, and resets like Proc_OnInitDialog.
  virtual void Initialize(wxWindow* window);
  // Empties the entry set (root and sub key forgotten), edit flag off, warnings on.
  virtual bool Proc_OnInitDialog();
  // Whether a cancelled dialog may close (the confirmation decides; see the .cpp).
  virtual bool Proc_OnCancel();
  // Lets the dialog close through its OK path (posts the OK command to the window).
  virtual void PostOkCommand();

  // Shared by Proc_OnCancel of both classes: the confirmation and the edit flag. Returns the
  // answer, or 0 when the dialog must stay open (or will close through OK).
  int32_t RunCancelConfirmation();

  wxWindow* m_pWndObj = nullptr;
  std::wstring m_strDialogName;
  std::wstring m_strPageName;
  std::wstring m_strAppRootKey;
  CRegistry m_regEntries;
  bool m_bEdit = false;
  bool m_bDisplayWarning = true;
};

class CImplXRDialog : public CImplDialogData {
  DW_DECLARE_DYNAMIC(CImplXRDialog)

 public:
  CImplXRDialog() = default;
  CImplXRDialog(uint32_t templateId, wxWindow* window) : CImplDialogData(templateId, window) {}

  bool IsInitFinished() const { return m_bInitFinished; }
  void SetInitFinished(bool finished) { m_bInitFinished = finished; }
  bool IsSaveDlgPos() const { return m_bSaveDlgPos; }
  void SetSaveDlgPosFlg(bool on) { m_bSaveDlgPos = on; }
  bool IsSaveInCancel() const { return m_bSaveInCancel; }
  void SetSaveInCancelFlg(bool on) { m_bSaveInCancel = on; }
  bool IsPlacementLoaded() const { return m_bPlacementLoaded; }
  const tagWINDOWPLACEMENT_DW& GetPlacement() const { return m_wndPlacement; }

  // With the save-position flag: the window's normal rectangle as "NormalPosition" (when it
  // is not empty); without it the entry is removed. Then the values are written.
  bool StorePixelData(HKEY root) override;
  // Reads the values; a stored "NormalPosition" (with the save-position flag) becomes the
  // placement to apply at the first showing.
  bool LoadPixelData(HKEY root) override;

 protected:
  void Initialize(wxWindow* window) override;
  bool Proc_OnInitDialog() override;
  bool Proc_OnCancel() override;
  virtual bool Proc_OnOK();
  // The first showing reads the data once and applies a stored position.
  virtual bool Proc_OnShowWindow(bool show, uint32_t status);
  virtual bool Proc_DestroyWindow();

  // The window's current placement into the record; false without a window.
  virtual bool CaptureWindowPlacement();
  // Puts the window at the recorded normal position.
  virtual void ApplyWindowPlacement();

  tagWINDOWPLACEMENT_DW m_wndPlacement;
  bool m_bInitFinished = false;
  bool m_bPlacementLoaded = false;
  bool m_bSaveDlgPos = true;
  bool m_bSaveInCancel = true;
};

// GetDwwidgetsModuleHandle is declared in widgets/app/dwwidgets_module.h.
