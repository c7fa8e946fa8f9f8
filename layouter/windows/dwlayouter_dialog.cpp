// The bases of the format editor's dialogs and property sheets.
#include "layouter/windows/dwlayouter_dialog.h"

#include <wx/toolbar.h>

#include "base/text/format.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/preview_commands.h"
#include "layouter/windows/layouter_context.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

// Gives the program's dialogs, property sheets and property pages one common start-up. Each
// OnInitDialog here hands the program's root key and settings to its base, runs the base's
// initialisation and then sets the flags again. The plain dialog goes on to build its toolbar from
// the button and text id lists, so a derived class must have filled those before OnInitDialog
// runs.
CDwlayouterDialog::CDwlayouterDialog(uint32_t templateId, wxWindow* parent) : CResizeDialog(templateId) {
  SetDialogName(FormatW(L"%d", static_cast<int>(templateId)));
  Create(parent, wxID_ANY, wxString());
}

CDwlayouterDialog::~CDwlayouterDialog() = default;

// Takes the vertical DPI: 144 gives 1.5. A DPI of zero gives 1.0, so sizes multiplied by the
// result do not collapse to nothing.
double CDwlayouterDialog::DisplayScale() const {
  const wxSize dpi = GetDPI();
  return dpi.y > 0 ? dpi.y / 96.0 : 1.0;
}

bool CDwlayouterDialog::OnInitDialog() {
  const double scale = DisplayScale();
  const LayouterContext& context = GetLayouterContext();
  SetAppRootKey(LayouterAppRootKey());
  SetSaveDlgPosFlg(context.settings.saveDialogPos);
  SetDisplayWarningFlg(context.settings.displayWarning);
  CResizeDialog::OnInitDialog();
  // The base's initialisation starts its dialog data afresh: the program's choices go on top.
  SetSaveDlgPosFlg(context.settings.saveDialogPos);
  SetDisplayWarningFlg(context.settings.displayWarning);
  // Without a toolbar m_toolbar stays null, so callers of GetToolbar must expect null.
  if (m_nToolbarId == 0 || m_toolbarButtons.empty()) return true;

  // The dialog is the toolbar's parent window and destroys it with itself; m_toolbar is not an
  // owning pointer.
  m_toolbar = new wxToolBar(this, ToolkitCommandId(0xE800), wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TEXT);
  // The scaled size is kept for GetToolbarButtonSize; the bitmaps below are asked for at 32 by 32
  // whatever the scale.
  const ButtonSize size = ToolbarButtonSize(scale);
  m_buttonSize = wxSize(size.width, size.height);
  m_toolbar->SetToolBitmapSize(wxSize(32, 32));
  for (size_t i = 0; i < m_toolbarButtons.size(); ++i) {
    // A separator takes an index too, so m_buttonTextIds needs an entry at its place or the later
    // labels move to the wrong buttons.
    if (m_toolbarButtons[i].id == 0) {
      m_toolbar->AddSeparator();
      continue;
    }
    wxString label;
    // The labels are the program's own texts, whichever module's table is current.
    if (i < m_buttonTextIds.size() && m_buttonTextIds[i] != 1) label = ToWx(LoadLayouterString(m_buttonTextIds[i]));
    m_toolbar->AddTool(m_toolbarButtons[i].id, label,
                       wxArtProvider::GetBitmapBundle(m_toolbarButtons[i].art, wxART_TOOLBAR, wxSize(32, 32)),
                       wxString(), m_toolbarButtons[i].check ? wxITEM_CHECK : wxITEM_NORMAL);
  }
  // wxToolBar shows added tools after Realize, so it comes after the loop.
  m_toolbar->Realize();
  m_toolbar->SetPosition(wxPoint(0, 0));
  SetToolbar(m_toolbar);
  return true;
}

CDwlayouterPropertySheet::CDwlayouterPropertySheet(wxWindow* parent, const std::wstring& caption)
    : CResizePropertySheet(parent, caption) {}

bool CDwlayouterPropertySheet::OnInitDialog() {
  SetAppRootKey(LayouterAppRootKey());
  SetSaveDlgPosFlg(GetLayouterContext().settings.saveDialogPos);
  // A sheet discards its pages' changes without asking.
  SetDisplayWarningFlg(false);
  const bool result = CResizePropertySheet::OnInitDialog();
  SetSaveDlgPosFlg(GetLayouterContext().settings.saveDialogPos);
  SetDisplayWarningFlg(false);
  return result;
}

CDwlayouterPropertyPage::CDwlayouterPropertyPage(wxWindow* parent, uint32_t templateId, const std::wstring& caption)
    : CResizePropertyPage(parent, templateId, caption) {}

// Unlike the sheet, a page follows the user's warning setting and sets no position flag.
bool CDwlayouterPropertyPage::OnInitDialog() {
  SetAppRootKey(LayouterAppRootKey());
  SetDisplayWarningFlg(GetLayouterContext().settings.displayWarning);
  const bool result = CResizePropertyPage::OnInitDialog();
  SetDisplayWarningFlg(GetLayouterContext().settings.displayWarning);
  return result;
}

}  // namespace dw::layouter
