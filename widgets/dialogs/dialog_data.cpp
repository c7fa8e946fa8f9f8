#include "widgets/dialogs/dialog_data.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "base/app/resource_override.h"
#include "base/text/format.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/dialogs/save_confirm.h"

namespace {

constexpr wchar_t kNormalPosition[] = L"NormalPosition";
constexpr uint32_t kShowNormal = 1;      // SW_SHOWNORMAL
constexpr uint32_t kShowMinimized = 2;   // SW_SHOWMINIMIZED
constexpr uint32_t kShowMaximized = 3;   // SW_SHOWMAXIMIZED
constexpr uint32_t kParentOpening = 3;   // SW_PARENTOPENING

std::wstring SaveConfirmEntryName() { return dw::LoadWidgetsString(dw::widgets::IDS_SAVECONFIRM_ENTRY); }

}  // namespace

// --- CImplDialogData --------------------------------------------------------------------------

DW_IMPLEMENT_DYNAMIC(CImplDialogData, dw::CObject)

CImplDialogData::CImplDialogData() = default;

CImplDialogData::CImplDialogData(uint32_t templateId, wxWindow* window)
    : m_pWndObj(window), m_strDialogName(dw::FormatW(L"%u", templateId)) {}

CImplDialogData::~CImplDialogData() = default;

std::wstring CImplDialogData::GetDialogDataKey() const {
  if (m_strAppRootKey.empty()) return std::wstring();
  return L"Software\\" + m_strAppRootKey + L"\\DialogData";
}

std::wstring CImplDialogData::GetDialogKey() const {
  std::wstring key = GetDialogDataKey();
  if (!key.empty() && !m_strDialogName.empty()) key += L"\\" + m_strDialogName;
  if (!m_strPageName.empty()) key += L"\\" + m_strPageName;
  return key;
}

bool CImplDialogData::GetDialogData(const std::wstring& name, std::wstring& value) const {
  return m_regEntries.GetEntry(name, value);
}
bool CImplDialogData::GetDialogData(const std::wstring& name, uint32_t& value) const {
  return m_regEntries.GetEntry(name, value);
}
bool CImplDialogData::GetDialogData(const std::wstring& name, double& value) const {
  return m_regEntries.GetEntry(name, value);
}
bool CImplDialogData::GetDialogData(const std::wstring& name, dw::RectL* value) const {
  dw::RectL r;
  if (!value || !m_regEntries.GetEntry(name, r)) return false;
  *value = r;
  return true;
}
bool CImplDialogData::GetDialogData(const std::wstring& name, std::vector<uint8_t>& value) const {
  return m_regEntries.GetEntry(name, value);
}
bool CImplDialogData::GetDialogData(const std::wstring& name, std::vector<std::wstring>& value) const {
  return m_regEntries.GetEntry(name, value);
}

void CImplDialogData::SetDialogData(const std::wstring& name, const std::wstring& value) {
  m_regEntries.SetEntry(name, value);
}
void CImplDialogData::SetDialogData(const std::wstring& name, uint32_t value) { m_regEntries.SetEntry(name, value); }
void CImplDialogData::SetDialogData(const std::wstring& name, double value) { m_regEntries.SetEntry(name, value); }
void CImplDialogData::SetDialogData(const std::wstring& name, const dw::RectL* value) {
  if (value) m_regEntries.SetEntry(name, *value);
}
void CImplDialogData::SetDialogData(const std::wstring& name, const std::vector<uint8_t>& value) {
  m_regEntries.SetEntry(name, value);
}
void CImplDialogData::SetDialogData(const std::wstring& name, const std::vector<std::wstring>& value) {
  m_regEntries.SetEntry(name, value);
}

int32_t CImplDialogData::SaveConfirm() {
  if (!IsEdit() || !IsDisplayWarning()) return IDC_SAVECONFIRM_CLOSE;
  return DoSaveConfirmMessageBox();
}

bool CImplDialogData::StorePixelData(HKEY root) {
  if (m_strAppRootKey.empty() || m_strDialogName.empty()) return true;
  m_regEntries.SetRootKey(root);
  m_regEntries.SetSubKey(GetDialogKey());
  if (!m_regEntries.IsKeyValid()) return true;
  return m_regEntries.Save();
}

bool CImplDialogData::LoadPixelData(HKEY root) {
  if (m_strAppRootKey.empty() || m_strDialogName.empty()) return true;
  m_regEntries.SetRootKey(root);
  m_regEntries.SetSubKey(GetDialogKey());
  if (!m_regEntries.IsKeyValid()) return true;
  return m_regEntries.Load();
}

int32_t CImplDialogData::DoSaveConfirmMessageBox() {
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());
  const std::wstring entry = SaveConfirmEntryName();
  uint32_t ask = 1;
  if (GetDialogData(entry, ask) && ask == 0) return IDC_SAVECONFIRM_CLOSE;
  const dw::SaveConfirmAnswer answer = dw::AskSaveConfirm(m_pWndObj);
  SetDialogData(entry, static_cast<uint32_t>(answer.doNotAskAgain ? 0 : 1));
  return answer.command;
}

void CImplDialogData::Initialize(wxWindow* window) {
  m_pWndObj = window;
  m_strDialogName.clear();
  m_strPageName.clear();
  m_strAppRootKey.clear();
  CImplDialogData::Proc_OnInitDialog();
}

bool CImplDialogData::Proc_OnInitDialog() {
  m_regEntries.Initialize();
  m_bEdit = false;
  m_bDisplayWarning = true;
  return true;
}

int32_t CImplDialogData::RunCancelConfirmation() {
  int32_t result = IDC_SAVECONFIRM_CLOSE;
  if (IsEdit() && IsDisplayWarning()) {
    result = DoSaveConfirmMessageBox();
    if (result == IDC_SAVECONFIRM_BACK) return 0;  // stays open, still edited
  }
  SetEditFlg(false);
  if (result == IDC_SAVECONFIRM_SAVE) {
    PostOkCommand();  // closes through OK, which validates and stores
    return 0;
  }
  return result;
}

bool CImplDialogData::Proc_OnCancel() { return RunCancelConfirmation() != 0; }

void CImplDialogData::PostOkCommand() {
  if (!m_pWndObj) return;
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  ok.SetEventObject(m_pWndObj);
  wxPostEvent(m_pWndObj, ok);
}

// --- CImplXRDialog ----------------------------------------------------------------------------

DW_IMPLEMENT_DYNAMIC(CImplXRDialog, CImplDialogData)

bool CImplXRDialog::StorePixelData(HKEY root) {
  if (m_bSaveDlgPos) {
    CaptureWindowPlacement();
    if (!m_wndPlacement.normalPosition.IsRectEmpty()) SetDialogData(kNormalPosition, &m_wndPlacement.normalPosition);
  } else {
    RemoveDialogData(kNormalPosition);
  }
  return CImplDialogData::StorePixelData(root);
}

bool CImplXRDialog::LoadPixelData(HKEY root) {
  const bool loaded = CImplDialogData::LoadPixelData(root);
  dw::RectL normal;
  if (loaded && m_bSaveDlgPos && GetDialogData(kNormalPosition, &normal)) {
    m_wndPlacement = tagWINDOWPLACEMENT_DW{};
    m_wndPlacement.length = sizeof(tagWINDOWPLACEMENT_DW);
    m_wndPlacement.showCmd = kShowNormal;
    m_wndPlacement.minX = m_wndPlacement.minY = -1;
    m_wndPlacement.maxX = m_wndPlacement.maxY = -1;
    m_wndPlacement.normalPosition = normal;
    m_bPlacementLoaded = true;
  }
  return loaded;
}

void CImplXRDialog::Initialize(wxWindow* window) {
  CImplDialogData::Initialize(window);
  CImplXRDialog::Proc_OnInitDialog();
}

bool CImplXRDialog::Proc_OnInitDialog() {
  CImplDialogData::Proc_OnInitDialog();
  m_wndPlacement = tagWINDOWPLACEMENT_DW{};
  m_bInitFinished = false;
  m_bPlacementLoaded = false;
  m_bSaveDlgPos = true;
  m_bSaveInCancel = true;
  return true;
}

bool CImplXRDialog::Proc_OnCancel() {
  if (RunCancelConfirmation() == 0) return false;
  if (m_bSaveInCancel) StorePixelData(HKEY_CURRENT_USER);
  return true;
}

bool CImplXRDialog::Proc_OnOK() {
  StorePixelData(HKEY_CURRENT_USER);
  return true;
}

bool CImplXRDialog::Proc_OnShowWindow(bool show, uint32_t status) {
  if (!show && status != kParentOpening) return true;
  if (m_bInitFinished) return true;
  m_bInitFinished = true;
  if (!m_bPlacementLoaded) LoadPixelData(HKEY_CURRENT_USER);
  if (!m_bPlacementLoaded) return true;
  ApplyWindowPlacement();
  return true;
}

bool CImplXRDialog::Proc_DestroyWindow() {
  CaptureWindowPlacement();
  return true;
}

bool CImplXRDialog::CaptureWindowPlacement() {
  auto* tlw = dynamic_cast<wxTopLevelWindow*>(m_pWndObj);
  if (!tlw) return false;
  m_wndPlacement.length = sizeof(tagWINDOWPLACEMENT_DW);
  m_wndPlacement.flags = 0;
  m_wndPlacement.minX = m_wndPlacement.minY = -1;
  m_wndPlacement.maxX = m_wndPlacement.maxY = -1;
  if (tlw->IsIconized()) {
    m_wndPlacement.showCmd = kShowMinimized;
  } else if (tlw->IsMaximized()) {
    m_wndPlacement.showCmd = kShowMaximized;
  } else {
    // The toolkit knows the restored rectangle only while the window is restored; a
    // minimized or maximized window keeps the one captured before.
    m_wndPlacement.showCmd = kShowNormal;
    const wxRect r = tlw->GetScreenRect();
    m_wndPlacement.normalPosition = dw::RectL{r.x, r.y, r.x + r.width, r.y + r.height};
  }
  return true;
}

void CImplXRDialog::ApplyWindowPlacement() {
  auto* tlw = dynamic_cast<wxTopLevelWindow*>(m_pWndObj);
  if (!tlw) return;
  const dw::RectL& r = m_wndPlacement.normalPosition;
  if (r.IsRectEmpty()) return;
  tlw->SetSize(r.left, r.top, r.Width(), r.Height(), wxSIZE_ALLOW_MINUS_ONE);
}
