/*
 * Drives a tabbed dialog whose frame and pages keep their values per user. The first Show
 * initialises the sheet, then its pages, and takes the laid-out size as the base of the resize
 * limits. OK goes through EndWithOk to each page, and the active page's OnOK stores the sheet,
 * which in turn stores the pages. Cancel asks the active page first; it lets its siblings update
 * their edit flags and then puts the one save question through the sheet. Dialog name and root key
 * flow from the sheet down to the pages.
 */
#include "widgets/dialogs/property_sheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include <utility>

#include "base/text/format.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"

namespace dw {

// No value means that SetFont is not called at all, so the window keeps the font it already has.
std::optional<SheetFont> PropertySheetFont(Language language) {
  if (language == Language::Japanese) return std::nullopt;
  return SheetFont{L"Segoe UI", 9};
}

}  // namespace dw

namespace {

constexpr wchar_t kActivePage[] = L"ActivePage";

void ApplySheetFont(wxWindow* window) {
  if (const auto font = dw::PropertySheetFont(dw::GetUiLanguage())) {
    window->SetFont(wxFont(font->points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                           dw::ToWx(font->face)));
  }
}

}  // namespace

// --- CResizePropertyPage ----------------------------------------------------------------------

CResizePropertyPage::CResizePropertyPage(wxWindow* parent, uint32_t templateId, const std::wstring& caption)
    : wxPanel(parent, wxID_ANY), CImplDialogData(templateId, nullptr), m_caption(caption) {
  SetWndObjPtr(this);
  // The page stores below the sheet's name, under its own template id until renamed.
  SetPageName(dw::FormatW(L"%u", templateId));
  // The name stays empty until the sheet's AddPage or SetDialogName hands its own down.
  SetDialogName(std::wstring());
  ApplySheetFont(this);
}

// Climbs the parent chain because the page's direct parent is the book control, not the sheet.
// Null when no ancestor is a sheet, so callers test the result.
CResizePropertySheet* CResizePropertyPage::GetSheet() const {
  for (wxWindow* w = GetParent(); w; w = w->GetParent()) {
    if (auto* sheet = dynamic_cast<CResizePropertySheet*>(w)) return sheet;
  }
  return nullptr;
}

// The reset has to come before the load, or it would discard the values just read.
bool CResizePropertyPage::OnInitDialog() {
  CImplDialogData::Proc_OnInitDialog();
  TransferDataToWindow();
  LoadPixelData(HKEY_CURRENT_USER);
  return true;
}

void CResizePropertyPage::OnOK() {
  CResizePropertySheet* sheet = GetSheet();
  // QUERY_OK reaches each page in turn; without the active-page test a sheet of three pages would
  // be stored three times for one OK.
  if (sheet && sheet->GetActivePage() == this) sheet->StorePixelData(HKEY_CURRENT_USER);
  TransferDataFromWindow();
}

// Other codes are ignored. The result of CheckOnCancel is dropped: a page reports a change through
// its edit flag, which IsEditPage reads afterwards.
int32_t CResizePropertyPage::OnQuerySiblings(int32_t code, intptr_t) {
  if (code == QUERY_CHECK_ON_CANCEL) {
    CheckOnCancel();
  } else if (code == QUERY_OK) {
    OnOK();
  }
  return 0;
}

// True lets the sheet's Cancel handler go on and end the sheet; false leaves it to stop there. A
// page without a sheet has nothing to ask and agrees.
bool CResizePropertyPage::OnQueryCancel() {
  CResizePropertySheet* sheet = GetSheet();
  if (!sheet) return true;
  int32_t answer = 0;
  for (int32_t i = 0; i < sheet->GetPageCount() && answer == 0; ++i) {
    answer = sheet->GetPage(i)->OnQuerySiblings(QUERY_CHECK_ON_CANCEL, 0);
  }
  if (answer != 0) return false;
  if (sheet->GetActivePage() != this) return true;
  // The page checks above and this sheet check may still set edit flags, so both must run before
  // IsEdit is read.
  sheet->CheckOnCancel();
  if (!sheet->IsEdit() || !sheet->IsDisplayWarning()) return true;
  // One question for the whole sheet, whichever pages were edited.
  const int32_t choice = sheet->SaveConfirm();
  if (choice == IDC_SAVECONFIRM_BACK) return false;
  if (choice == IDC_SAVECONFIRM_SAVE) {
    // EndWithOk has already ended the sheet with wxID_OK. Returning false keeps the Cancel handler
    // from ending it again with wxID_CANCEL.
    sheet->EndWithOk();
    return false;
  }
  return true;
}

// --- CResizePropertySheet ---------------------------------------------------------------------

CResizePropertySheet::CResizePropertySheet(wxWindow* parent, const std::wstring& caption, long style) {
  Create(parent, wxID_ANY, dw::ToWx(caption), wxDefaultPosition, wxDefaultSize, style);
  SetWndObjPtr(this);
  // A frame without a resize border gets 0, so neither direction is free to change.
  m_dwSizeFlags = (style & wxRESIZE_BORDER) ? (DLGSIZE_WIDTH | DLGSIZE_HEIGHT) : 0;
  // Set before the buttons are created, since new wx controls take over a font set explicitly on
  // their parent.
  ApplySheetFont(this);
  // The toolkit's row puts the buttons in the desktop's order, as our message boxes do; their
  // texts are ours, so that they follow the program's language and not the process locale.
  CreateButtons(wxOK | wxCANCEL);
  for (const auto& [id, text] : {std::pair{wxID_OK, dw::widgets::IDS_BUTTON_OK},
                                 std::pair{wxID_CANCEL, dw::widgets::IDS_BUTTON_CANCEL}}) {
    if (wxWindow* button = FindWindow(id)) button->SetLabel(dw::ToWx(dw::LoadWidgetsString(text)));
  }
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndWithOk(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CResizePropertyPage* active = GetActivePage();
    // The order matters: the page's question comes first, and a refusal skips Proc_OnCancel as
    // well. With no active page only Proc_OnCancel decides.
    if ((!active || active->OnQueryCancel()) && Proc_OnCancel()) EndWith(wxID_CANCEL);
  }, wxID_CANCEL);
  // Consumes the toolkit's initialisation event; Show calls OnInitDialog itself.
  Bind(wxEVT_INIT_DIALOG, [](wxInitDialogEvent&) {});
}

// Copies the name and root key as they are now. A later name reaches the page through
// SetDialogName, a later root key through OnInitDialog and StorePixelData. A null page is ignored.
void CResizePropertySheet::AddPage(CResizePropertyPage* page, bool select) {
  if (!page) return;
  page->SetDialogName(GetDialogName());
  page->SetAppRootKey(GetAppRootKey());
  GetBookCtrl()->AddPage(page, dw::ToWx(page->GetCaption()), select);
}

int32_t CResizePropertySheet::GetPageCount() const { return static_cast<int32_t>(GetBookCtrl()->GetPageCount()); }

CResizePropertyPage* CResizePropertySheet::GetPage(int32_t index) const {
  if (index < 0 || index >= GetPageCount()) return nullptr;
  // The cast gives null for a book page of another class, hence the null tests in the loops over
  // pages.
  return dynamic_cast<CResizePropertyPage*>(GetBookCtrl()->GetPage(static_cast<size_t>(index)));
}

CResizePropertyPage* CResizePropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

// The selection is -1 while the book has no page; GetPage turns that into null.
int32_t CResizePropertySheet::GetActiveIndex() const { return GetBookCtrl()->GetSelection(); }

void CResizePropertySheet::SetActivePage(int32_t index) {
  // A stored index that no longer names a page is left alone.
  if (index >= 0 && index < GetPageCount()) GetBookCtrl()->SetSelection(static_cast<size_t>(index));
}

// Before the first Show there is no initial size to compute from. Flags changed earlier are picked
// up when Show calls this after OnInitDialog.
void CResizePropertySheet::UpdateTrackLimits() {
  if (!m_bInitDone) return;
  const dw::TrackLimits l = dw::ComputeTrackLimits(m_initialSize.x, m_initialSize.y, m_dwSizeFlags);
  SetMinSize(wxSize(l.minWidth, l.minHeight));
  SetMaxSize(wxSize(l.maxWidth, l.maxHeight));
}

void CResizePropertySheet::LockDialogHeight() {
  m_dwSizeFlags &= ~DLGSIZE_HEIGHT;
  UpdateTrackLimits();
}

void CResizePropertySheet::LockDialogWidth() {
  m_dwSizeFlags &= ~DLGSIZE_WIDTH;
  UpdateTrackLimits();
}

bool CResizePropertySheet::IsEditPage() const {
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    if (CResizePropertyPage* p = GetPage(i); p && p->IsEdit()) return true;
  }
  return false;
}

bool CResizePropertySheet::IsEdit() const { return CImplXRDialog::IsEdit() || IsEditPage(); }

void CResizePropertySheet::SetDialogName(const std::wstring& name) {
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    if (CResizePropertyPage* p = GetPage(i)) p->SetDialogName(name);
  }
  CImplXRDialog::SetDialogName(name);
}

bool CResizePropertySheet::StorePixelData(HKEY root) {
  if (m_bSaveActivePage) {
    // Must be set before the base call below, which stores the dialog data. With no page, -1 goes
    // in as 4294967295; LoadPixelData casts it back to -1 and SetActivePage ignores it.
    SetDialogData(kActivePage, static_cast<uint32_t>(GetActiveIndex()));
  } else {
    RemoveDialogData(kActivePage);
  }
  const bool stored = CImplXRDialog::StorePixelData(root);
  // Pages are stored only after the sheet itself was stored, and the result reports the sheet
  // alone.
  if (stored && m_bSavePageData) {
    for (int32_t i = 0; i < GetPageCount(); ++i) {
      if (CResizePropertyPage* p = GetPage(i)) {
        p->SetAppRootKey(GetAppRootKey());
        p->StorePixelData(root);
      }
    }
  }
  return stored;
}

bool CResizePropertySheet::LoadPixelData(HKEY root) {
  // The base has to load first, because the page index is looked up in the data it reads.
  const bool loaded = CImplXRDialog::LoadPixelData(root);
  uint32_t page = 0;
  if (loaded && m_bSaveActivePage && GetDialogData(kActivePage, page)) SetActivePage(static_cast<int32_t>(page));
  return loaded;
}

bool CResizePropertySheet::OnInitDialog() {
  CImplXRDialog::Proc_OnInitDialog();
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    if (CResizePropertyPage* p = GetPage(i)) {
      p->SetAppRootKey(GetAppRootKey());
      p->OnInitDialog();
    }
  }
  // Layout fits the sheet to its initialised pages, so the size must be taken after it; the track
  // limits are computed from that size.
  LayoutDialog();
  m_initialSize = GetSize();
  return true;
}

bool CResizePropertySheet::Show(bool show) {
  if (show && !m_bInitDone) {
    // Set before OnInitDialog, so that a nested Show cannot initialise twice. It is not reset, so
    // hiding and showing again keeps the pages' state.
    m_bInitDone = true;
    OnInitDialog();
    UpdateTrackLimits();
  }
  const bool changed = wxPropertySheetDialog::Show(show);
  // Runs only on a real change of visibility; showing a visible sheet again does nothing here.
  if (changed) Proc_OnShowWindow(show, 0);
  return changed;
}

// Asks nothing itself: the active page's OnQueryCancel has put the save question before the Cancel
// handler gets here.
bool CResizePropertySheet::Proc_OnCancel() {
  CheckOnCancel();
  return true;
}

void CResizePropertySheet::EndWithOk() {
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    if (CResizePropertyPage* p = GetPage(i)) p->OnQuerySiblings(CResizePropertyPage::QUERY_OK, 0);
  }
  EndWith(wxID_OK);
}

void CResizePropertySheet::EndWith(int code) {
  SetReturnCode(code);
  EndDialog(code);
}
