#pragma once
// The bases of the format editor's dialogs: CDwlayouterDialog (an ordinary dialog with an
// optional toolbar across its top and the cancel flag that makes a derived dialog's data
// exchange skip its range checks) and CDwlayouterPropertySheet / CDwlayouterPropertyPage (the
// tabbed dialogs). All store their size, position and values under the program's key and follow
// the "Save Dialog Pos" and "Display Warning" settings; a sheet never asks before discarding.
#include <cstdint>
#include <string>
#include <vector>

#include <wx/artprov.h>

#include "widgets/dialogs/property_sheet.h"
#include "widgets/dialogs/resize_dialog.h"

class wxToolBar;

namespace dw::layouter {

// One button of a dialog's toolbar: its command and its picture; id 0 is a separator, and a
// check button shows a state.
struct DialogToolButton {
  int id;
  wxArtID art;
  bool check = false;
};

class CDwlayouterDialog : public CResizeDialog {
 public:
  // The dialog data are named after the template id ("906") until the dialog names itself.
  CDwlayouterDialog(uint32_t templateId, wxWindow* parent);
  ~CDwlayouterDialog() override;

  bool IsCancelFlag() const { return m_bCancel; }
  wxToolBar* GetToolbar() const { return m_toolbar; }
  wxSize GetToolbarButtonSize() const { return m_buttonSize; }

 protected:
  bool OnInitDialog() override;
  // The window's DPI over 96.
  virtual double DisplayScale() const;

  // Set by a derived dialog while it reads its controls for Cancel.
  bool m_bCancel = false;
  // 0: no toolbar. The buttons stand for the toolbar resource; a non-zero id without buttons
  // is a toolbar that failed to load (the dialog then has none).
  uint32_t m_nToolbarId = 0;
  std::vector<DialogToolButton> m_toolbarButtons;
  // One text id per button; 1 leaves that button without a label.
  std::vector<uint32_t> m_buttonTextIds;

 private:
  wxToolBar* m_toolbar = nullptr;
  wxSize m_buttonSize;
};

class CDwlayouterPropertySheet : public CResizePropertySheet {
 public:
  CDwlayouterPropertySheet(wxWindow* parent, const std::wstring& caption);

 protected:
  bool OnInitDialog() override;
};

class CDwlayouterPropertyPage : public CResizePropertyPage {
 public:
  CDwlayouterPropertyPage(wxWindow* parent, uint32_t templateId, const std::wstring& caption);

 protected:
  bool OnInitDialog() override;
};

}  // namespace dw::layouter
