#include "app/dialogs/wx/hx_resize_dialog.h"

#include <algorithm>
#include <map>
#include <utility>

#include <wx/dcscreen.h>
#include <wx/toolbar.h>

#include "app/dialogs/dialog_strings.h"
#include "base/app/module.h"
#include "base/registry/reg_registry.h"

namespace {

HxDialogEnvironment& DialogEnvironment() {
  static HxDialogEnvironment environment;
  return environment;
}

std::map<uint32_t, std::vector<HxToolbarButton>>& ToolbarResources() {
  static std::map<uint32_t, std::vector<HxToolbarButton>> resources;
  return resources;
}

// a * b / c rounded to the nearest integer, halves away from zero (the usual multiply-divide).
int32_t MulDivRounded(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t product = static_cast<int64_t>(a) * b;
  int64_t divisor = c;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  return static_cast<int32_t>((product >= 0 ? product + divisor / 2 : product - divisor / 2) / divisor);
}

}  // namespace

void SetHxDialogEnvironment(HxDialogEnvironment environment) { DialogEnvironment() = std::move(environment); }
const HxDialogEnvironment& GetHxDialogEnvironment() { return DialogEnvironment(); }

void RegisterHxToolbarResource(uint32_t resourceId, std::vector<HxToolbarButton> buttons) {
  if (buttons.empty()) {
    ToolbarResources().erase(resourceId);
  } else {
    ToolbarResources()[resourceId] = std::move(buttons);
  }
}

bool LoadHxToolbarResource(uint32_t resourceId, std::vector<HxToolbarButton>& buttons) {
  const auto it = ToolbarResources().find(resourceId);
  if (it == ToolbarResources().end()) return false;
  buttons = it->second;
  return true;
}

int32_t HxToolbarButtonSide(int32_t dpiX) { return MulDivRounded(48, MulDivRounded(dpiX, 100, 96), 100); }

CHxResizeDialog::CHxResizeDialog(uint32_t templateId) : CResizeDialog(templateId) {}

void CHxResizeDialog::SetToolbarResource(uint32_t resourceId, const uint32_t* labelIds, int32_t labelCount,
                                         dw::ModuleHandle labelModule) {
  m_nToolbarId = resourceId;
  m_labelModule = labelModule != nullptr ? labelModule : dw::dialogs::GetDialogsModuleHandle();
  m_labelIds.clear();
  for (int32_t i = 0; labelIds && i < labelCount; ++i) m_labelIds.push_back(labelIds[i]);
}

bool CHxResizeDialog::OnInitDialog() {
  const HxDialogEnvironment& environment = GetHxDialogEnvironment();
  if (environment.appRegistryKey) SetAppRootKey(environment.appRegistryKey());
  CResizeDialog::OnInitDialog();
  SetSaveDlgPosFlg(environment.saveDialogPos ? environment.saveDialogPos() : true);
  if (m_nToolbarId != 0) CreateDialogToolbar();
  return true;
}

bool CHxResizeDialog::CreateDialogToolbar() {
  std::vector<HxToolbarButton> buttons;
  if (!LoadHxToolbarResource(m_nToolbarId, buttons)) return false;  // the dialog goes on without
  // The toolkit's window ids end below the standard toolbar id 0xE800: the dialog keeps the
  // bar itself (GetDialogToolbar) instead of finding it by id.
  auto* toolbar = new wxToolBar(this, wxID_ANY, wxPoint(0, 4), wxDefaultSize,
                                wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TEXT | wxTB_NODIVIDER | wxBORDER_NONE);
  toolbar->SetToolBitmapSize(wxSize(kImageSide, kImageSide));
  m_nButtonSide = HxToolbarButtonSide(wxScreenDC().GetPPI().x);
  size_t buttonIndex = 0;
  for (const HxToolbarButton& button : buttons) {
    if (button.commandId == 0) {
      toolbar->AddSeparator();
      continue;
    }
    std::wstring label;
    if (buttonIndex < m_labelIds.size() && m_labelIds[buttonIndex] != kNoLabel) {
      label = dw::LoadResString(m_labelModule, m_labelIds[buttonIndex]);
    }
    ++buttonIndex;
    toolbar->AddTool(button.commandId, label, button.image);
  }
  if (!toolbar->Realize()) {
    toolbar->Destroy();
    m_nButtonSide = 0;
    return false;
  }
  // The toolkit sizes each button to its image and label; the bar is at least one scaled
  // button side high, so that a large screen resolution gets large buttons.
  const wxSize natural = toolbar->GetBestSize();
  const wxSize size(natural.x, std::max(natural.y, m_nButtonSide));
  toolbar->SetMinSize(size);
  toolbar->SetSize(0, 4, size.x, size.y);
  m_pToolBar = toolbar;
  SetMFCToolbar(toolbar);
  return true;
}

void CHxResizeDialog::OnCancel() {
  if (m_bStoreOnCancel) StorePixelData(HKEY_CURRENT_USER);
  // Stored above, or deliberately not: the base must not store on its own.
  SetSaveInCancelFlg(false);
  CResizeDialog::OnCancel();
}

bool CHxResizeDialog::StorePixelData(HKEY root) {
  const bool stored = CResizeDialog::StorePixelData(root);
  if (!IsSaveDlgPos() && IsKeyValid()) CRegistry::DeleteEntry(root, GetDialogKey(), L"NormalPosition");
  return stored;
}
