// The drawing setup sheet of the entire-drawing dialog with its four pages.
#include "layouter/windows/dlg_other_draw.h"

#include <wx/artprov.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <utility>

#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/layouter_context.h"

namespace dw::layouter {

namespace {

// The symbol file warning and the browse dialog both take the folder from this one lookup, so they
// cannot work from different base folders. It is asked of the context on each call and never
// cached here.
std::wstring OtherDrawSupportFolder() {
  return GetLayouterContext().supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
}

}  // namespace

// The model is kept by reference and must outlive the page. The constructor builds the controls
// and their handlers but fills in no values; that waits for OnInitDialog, which loads the model
// first.
CPageOtherDraw::CPageOtherDraw(wxWindow* book, COtherDrawPageModel& model, uint32_t templateId, uint32_t captionId,
                               std::wstring pageName)
    : CDwlayouterPropertyPage(book, templateId, LoadLayouterString(captionId)),
      m_model(model),
      m_pageName(std::move(pageName)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_controls.Build(this, top, m_model.Form(), templateId);
  SetSizer(top);
  for (const OptionControl& c : m_model.Form().controls) {
    wxWindow* window = m_controls.Find(c.id);
    // An entry whose control was not built, or that carries no value, gets no handler, so a click
    // on it does not run the rules.
    if (!window || c.value.empty()) continue;
    // The handlers run long after this loop has ended, so they capture a copy of the id and not
    // the loop's reference.
    const uint32_t id = c.id;
    if (c.type == OptionControlType::Check)
      window->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnPageCommand(id); });
    else if (c.type == OptionControlType::Radio)
      window->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnPageCommand(id); });
    else if (c.type == OptionControlType::Choice)
      window->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnPageCommand(id); });
  }
}

bool CPageOtherDraw::ReadControls() { return m_controls.Read(m_model.Form()); }

// The id is ignored: the whole form is read again, since a rule may depend on several values. If a
// number does not parse, the method returns before the rules, and the controls keep the state of
// the last good read.
void CPageOtherDraw::OnPageCommand(uint32_t) {
  if (!ReadControls()) return;
  m_controls.ApplyRules(m_model.Form());
  AfterRules();
  Layout();
}

bool CPageOtherDraw::OnInitDialog() {
  SetPageName(m_pageName);
  const bool result = CDwlayouterPropertyPage::OnInitDialog();
  // Load has to come before Show, which puts the form's values into the controls, and before
  // AfterRules, which in the drawing page judges those same values.
  m_model.Load();
  m_controls.Show(m_model.Form());
  AfterRules();
  return result;
}

void CPageOtherDraw::OnOK() {
  CDwlayouterPropertyPage::OnOK();
  // A page never shown keeps its copy as it started.
  if (m_opened) m_model.OnOK();
}

bool CPageOtherDraw::CheckOnCancel() {
  if (!m_opened) return false;
  // Parsing only: a number that does not parse is reported and the sheet still closes.
  if (ReadControls()) m_model.CheckOnCancel();
  return false;
}

// The base constructor has already built the controls, so they can be looked up here. It does not
// call AfterRules, so m_warning is set before the first AfterRules, which comes from OnInitDialog.
CPageOtherDrawDrawing::CPageOtherDrawDrawing(wxWindow* book, COtherDrawPageModel& model)
    : CPageOtherDraw(book, model, 1039, IDS_OD_PAGE_DRAWING, L"CPageOtherDrawDrawing") {
  wxWindow* check = m_controls.Find(IDC_ODD_GROUND_SYMBOL);
  m_warning = new wxStaticBitmap(check->GetParent(), static_cast<wxWindowID>(IDC_ODD_WARNING),
                                 wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX, FromDIP(wxSize(16, 16))));
  // The icon stands beside the check it warns about.
  if (wxSizer* holder = check->GetContainingSizer()) {
    wxSizerItemList& items = holder->GetChildren();
    // Finds the slot of the check so that the new row can take it over. If the check is the third
    // item, the loop stops at index 2, and the row goes in at 2 with its neighbours in their old
    // order.
    size_t index = 0;
    for (wxSizerItem* item : items) {
      if (item->GetWindow() == check) break;
      ++index;
    }
    // Detach takes the check out of the sizer without destroying it. This must come before
    // row->Add, because a window may belong to one sizer at a time.
    holder->Detach(check);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(check, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(m_warning, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    holder->Insert(index, row, 1, wxEXPAND);
  }
  if (auto* file = dynamic_cast<wxTextCtrl*>(m_controls.Find(IDC_ODD_SYMBOL_FILE))) {
    // Copies just this one value into the form. Going through ReadControls would bring up the
    // message about an unparsable number elsewhere on the page at every keystroke here.
    file->Bind(wxEVT_TEXT, [this, file](wxCommandEvent&) {
      Model().Form().Set(L"glmarkfile", file->GetValue().ToStdWstring());
      AfterRules();
    });
  }
  if (wxWindow* browse = m_controls.Find(IDC_ODD_BROWSE))
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
}

// Derives the icon from the current form values, so it can be called after any change. A tip of 0
// means no warning: the icon is hidden and its old tooltip emptied. Layout follows because a
// hidden window gives up its space in the sizer.
void CPageOtherDrawDrawing::AfterRules() {
  const COptionForm& form = Model().Form();
  const SymbolFileState state =
      SymbolFileWarning(form.Truth(L"glmarkdraw"), form.Text(L"glmarkfile"), OtherDrawSupportFolder());
  const uint32_t tip = SymbolFileTip(state);
  m_warning->Show(tip != 0);
  m_warning->SetToolTip(tip != 0 ? wxString(LoadLayouterString(tip)) : wxString());
  Layout();
}

void CPageOtherDrawDrawing::OnBrowse() {
  auto* file = dynamic_cast<wxTextCtrl*>(m_controls.Find(IDC_ODD_SYMBOL_FILE));
  if (!file) return;
  const std::wstring current = file->GetValue().ToStdWstring();
  // A filter text such as "Symbols|*.x||" would lose both closing bars and leave one complete pair
  // of description and pattern.
  wxString filter(LoadLayouterString(IDS_SYMBOL_FILE_FILTER));
  // The toolkit's filter ends without the empty pair that closes the list.
  while (filter.EndsWith(wxT("|"))) filter.RemoveLast();
  wxFileDialog dialog(this, wxString(LoadLayouterString(IDS_SYMBOL_FILE_TITLE)),
                      wxString(SymbolFileStartFolder(current, OtherDrawSupportFolder())), wxString(), filter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  // SetValue sends a text event, so the handler bound in the constructor stores the path in the
  // form and refreshes the warning; nothing more is needed here.
  file->SetValue(dialog.GetPath());
}

CDlgOtherDraw2::CDlgOtherDraw2(wxWindow* parent) : CDwlayouterPropertySheet(parent, LoadLayouterString(IDS_OD_CAPTION)) {
  SetDialogName(L"CDlgOtherDraw2");
  // The button's own handler runs before the sheet's and keeps the event there, so the pages
  // are checked before the sheet ends.
  if (wxWindow* ok = FindWindow(wxID_OK)) ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkButton(); });
  // Selecting a tab is what marks a page as opened, and unopened pages are neither checked nor
  // written on OK. Skip passes the event on to the other handlers of the book.
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    if (CResizePropertyPage* page = GetPage(event.GetSelection()))
      if (auto* shown = dynamic_cast<CPageOtherDraw*>(page)) shown->SetOpened();
    event.Skip();
  });
}

void CDlgOtherDraw2::BuildPages() {
  // The first page doubles as the "already built" mark. A second call returns before Begin, so it
  // neither restarts the model nor adds the tabs twice.
  if (m_pages[0]) return;
  m_model.Begin();
  wxWindow* book = GetBookCtrl();
  // The array order must match the values of OtherDrawPage, because Page() uses the enumerator as
  // the index. It is also the tab order, through the AddPage loop below.
  m_pages[0] = new CPageOtherDraw(book, m_model.Page(OtherDrawPage::Pipe), 1041, IDS_OD_PAGE_PIPE, L"CPageOtherDrawPipe");
  m_pages[1] = new CPageOtherDrawDrawing(book, m_model.Page(OtherDrawPage::Drawing));
  m_pages[2] = new CPageOtherDraw(book, m_model.Page(OtherDrawPage::Arrow), 1040, IDS_OD_PAGE_ARROW, L"CPageOtherDrawArrow");
  m_pages[3] = new CPageOtherDraw(book, m_model.Page(OtherDrawPage::CodeZero), 107, IDS_OD_PAGE_CODE_ZERO,
                                  L"CPageOtherDrawCodeZeroMhole");
  const struct {
    uint32_t id, tip;
  } tips[] = {{IDC_ODZ_LEADER, IDS_OD_TIP_LEADER},         {IDC_ODZ_LINE, IDS_OD_TIP_LINE},
              {IDC_ODZ_EDGE_LINE, IDS_OD_TIP_EDGE_LINE},   {IDC_ODZ_INDIVIDUAL, IDS_OD_TIP_INDIVIDUAL},
              {IDC_ODZ_SUM_MODE, IDS_OD_TIP_SUM_MODE},     {IDC_ODZ_BELT_LINE, IDS_OD_TIP_BELT_LINE},
              {IDC_ODZ_BELT_EDGE_LINE, IDS_OD_TIP_BELT_EDGE_LINE}, {IDC_ODZ_INTERITEM, IDS_OD_TIP_INTERITEM},
              {IDC_ODZ_EDGE_INTERITEM, IDS_OD_TIP_EDGE_INTERITEM}};
  for (const auto& t : tips)
    if (wxWindow* control = m_pages[3]->Control(t.id)) control->SetToolTip(wxString(LoadLayouterString(t.tip)));
  for (CPageOtherDraw* page : m_pages) AddPage(page);
}

bool CDlgOtherDraw2::OnInitDialog() {
  const bool result = CDwlayouterPropertySheet::OnInitDialog();
  // Wide enough for the four tabs side by side.
  const wxSize size = GetSize();
  // The minimum is scaled to the display: at 150 % scaling on Windows 760 becomes 1140 pixels, so
  // a sheet 900 pixels wide is widened to 1140 and keeps its height.
  const int width = FromDIP(760);
  if (size.x < width) SetSize(wxSize(width, size.y));
  LockDialogHeight();
  // The starting page is visible without the user choosing its tab, so it is marked here and does
  // not depend on a page change event.
  if (auto* shown = dynamic_cast<CPageOtherDraw*>(GetActivePage())) shown->SetOpened();
  return result;
}

int CDlgOtherDraw2::DoModal() {
  BuildPages();
  const int result = ShowModal();
  // The pages are collected after the sheet has closed with OK; with another result this call is
  // skipped.
  if (result == wxID_OK) m_model.UpdateFormdat();
  return result;
}

// Stops at the first refusal, in tab order. With pages 0 and 2 opened and a bad value on page 2,
// page 0 passes, page 1 is skipped, and the sheet turns to page 2 and stays open.
void CDlgOtherDraw2::OnOkButton() {
  if (auto* shown = dynamic_cast<CPageOtherDraw*>(GetActivePage())) shown->SetOpened();
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    auto* page = dynamic_cast<CPageOtherDraw*>(GetPage(i));
    if (!page || !page->IsOpened()) continue;
    const bool read = page->ReadControls();
    // Validate runs only on freshly read values. After a failed read focus stays 0, so the page is
    // brought to the front and the focus that ReadControls set is not moved by the code below.
    const uint32_t focus = read ? page->Model().Validate() : 0;
    if (read && focus == 0) continue;
    SetActivePage(i);
    if (focus != 0)
      if (wxWindow* control = page->Control(focus)) control->SetFocus();
    return;
  }
  EndWithOk();
}

}  // namespace dw::layouter
