#pragma once
// Property sheets and their pages with the same per-user store as the dialogs: the sheet
// remembers its placement and active page under its dialog name, each page its own values
// under "<dialog name>\<page name>"; one save confirmation covers all pages when an edited
// sheet is cancelled. On an interface that is not Japanese the sheet and its pages show in
// "Segoe UI" 9 points (the desktop substitutes its nearest face).
//
// A derived sheet: SetDialogName (all pages follow), SetAppRootKey, AddPage for each page,
// then ShowModal. Pages set their edit flag on every change.
#include <cstdint>
#include <optional>
#include <string>

#include <wx/panel.h>
#include <wx/propdlg.h>

#include "base/app/module.h"
#include "widgets/dialogs/dialog_data.h"
#include "widgets/dialogs/resize_rules.h"

class CResizePropertySheet;

namespace dw {

// The font a property sheet uses in a language: none (the template's) for Japanese,
// "Segoe UI" 9 points otherwise.
struct SheetFont {
  std::wstring face;
  int32_t points;
};
std::optional<SheetFont> PropertySheetFont(Language language);

}  // namespace dw

class CResizePropertyPage : public wxPanel, public CImplDialogData {
 public:
  // Sibling queries a sheet sends to its pages.
  enum { QUERY_CHECK_ON_CANCEL = -209, QUERY_OK = -202 };

  // parent: the sheet's book control (CResizePropertySheet::GetBookCtrl()).
  CResizePropertyPage(wxWindow* parent, uint32_t templateId, const std::wstring& caption);

  bool IsOnCancel() const { return m_bOnCancel; }
  void SetOnCancelFlg(bool on) { m_bOnCancel = on; }
  const std::wstring& GetCaption() const { return m_caption; }

  // Pages that check their contents on cancel set their edit flag here.
  virtual bool CheckOnCancel() { return false; }
  // Resets the page's data and reads its values (the sheet calls it once, when shown).
  virtual bool OnInitDialog();
  // Stores the sheet (once per OK, by the active page), then the page's own OK handling.
  virtual void OnOK();
  // Whether the sheet may be cancelled (asked of the active page).
  virtual bool OnQueryCancel();
  // -209: CheckOnCancel; -202: OnOK. Always 0.
  int32_t OnQuerySiblings(int32_t code, intptr_t value);

 protected:
  bool Proc_OnCancel() override { return true; }
  CResizePropertySheet* GetSheet() const;

 private:
  std::wstring m_caption;
  bool m_bOnCancel = false;
};

class CResizePropertySheet : public wxPropertySheetDialog, public CImplXRDialog {
 public:
  CResizePropertySheet(wxWindow* parent, const std::wstring& caption, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

  void AddPage(CResizePropertyPage* page, bool select = false);
  int32_t GetPageCount() const;
  CResizePropertyPage* GetPage(int32_t index) const;
  CResizePropertyPage* GetActivePage() const;
  int32_t GetActiveIndex() const;
  void SetActivePage(int32_t index);

  void LockDialogHeight();
  void LockDialogWidth();
  uint32_t GetFlags() const { return m_dwSizeFlags; }
  bool IsSaveActivePage() const { return m_bSaveActivePage; }
  void SetSaveActivePageFlg(bool on) { m_bSaveActivePage = on; }
  bool IsSavePageData() const { return m_bSavePageData; }
  void SetSavePageDataFlg(bool on) { m_bSavePageData = on; }
  void SetAllPageInitFinished() { SetInitFinished(true); }
  // Any page edited.
  bool IsEditPage() const;
  // The sheet's own edit flag, or any page edited.
  bool IsEdit() const override;

  // Gives every page the dialog name, then the sheet.
  void SetDialogName(const std::wstring& name) override;

  // "ActivePage", the sheet's placement, then (with the page-data flag) every page's values.
  bool StorePixelData(HKEY root) override;
  // The sheet's data; a stored active page is activated when it exists.
  bool LoadPixelData(HKEY root) override;

  virtual bool CheckOnCancel() { return false; }

  bool Show(bool show = true) override;
  // Runs OnOK of every page (the active page stores the sheet) and ends with OK.
  void EndWithOk();
  // Ends the sheet (modal or modeless) with a code.
  void EndWith(int code);

 protected:
  virtual bool OnInitDialog();
  bool Proc_OnCancel() override;

 private:
  void UpdateTrackLimits();

  uint32_t m_dwSizeFlags = DLGSIZE_WIDTH | DLGSIZE_HEIGHT;
  bool m_bSaveActivePage = true;
  bool m_bSavePageData = true;
  bool m_bInitDone = false;
  wxSize m_initialSize;
};
