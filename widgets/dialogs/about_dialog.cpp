#include "widgets/dialogs/about_dialog.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include "base/app/module.h"
#include "base/info/system_info.h"
#include "base/info/version_info.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"

namespace {

using dw::widgets::IDS_ABOUT_ADDITIONAL;
using dw::widgets::IDS_ABOUT_CAPTION;
using dw::widgets::IDS_ABOUT_USER_LABEL;

bool Japanese() { return dw::GetUiLanguage() == dw::Language::Japanese; }

// The suite's mark: a pipe in section, partly full.
wxBitmap MakeLogo(int side) {
  wxBitmap bitmap(side, side, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxPoint centre(side / 2, side / 2);
  const int r = side / 2 - 2;
  dc.SetPen(wxPen(wxColour(0x47, 0x5B, 0x7E), 3));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawCircle(centre, r);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(0x3C, 0x8D, 0xD0)));
  dc.SetClippingRegion(0, side / 2 + 2, side, side);
  dc.DrawCircle(centre, r - 2);
  dc.DestroyClippingRegion();
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

CDlgAbout::CDlgAbout(wxWindow* parent) : CResizeDialog(IDD) {
  const bool ja = Japanese();
  // Both boxes have a sizing frame: the system facts are long on some machines, and a fixed
  // frame would leave the English reader no way to see more of them.
  const long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;
  m_captionTemplate = dw::LoadWidgetsString(IDS_ABOUT_CAPTION);
  Create(parent, IDD, dw::ToWx(m_captionTemplate), wxDefaultPosition, wxDefaultSize, style);
  const wxSize du = ja ? wxSize(300, 244) : wxSize(283, 215);
  const int w = du.x;
  const int h = du.y;
  SetClientSize(ConvertDialogToPixels(du));
  auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
  auto sz = [this](int cx, int cy) { return ConvertDialogToPixels(wxSize(cx, cy)); };

  m_bmpLogo = MakeLogo(ConvertDialogToPixels(wxSize(28, 28)).y);
  m_logo = new wxStaticBitmap(this, IDC_LOGO, wxNullBitmap, at(7, 7), sz(28, 28));
  m_product = new wxStaticText(this, IDC_PRODUCT, L"Product Name", at(42, 8), sz(w - 49, 10), wxST_NO_AUTORESIZE);
  wxFont bold = m_product->GetFont();
  bold.MakeBold();
  m_product->SetFont(bold);
  m_copyright = new wxStaticText(this, IDC_COPYRIGHT, L"Copyright", at(42, 22), sz((w - 49) / 2, 10),
                                 wxST_NO_AUTORESIZE);
  m_company = new wxStaticText(this, IDC_COMPANY, L"Company Name", at(42 + (w - 49) / 2, 22), sz((w - 49) / 2, 10),
                               wxST_NO_AUTORESIZE);
  new wxStaticText(this, IDC_USER_LABEL, dw::ToWx(dw::LoadWidgetsString(IDS_ABOUT_USER_LABEL)), at(7, 42),
                   sz(w - 14, 9), wxST_NO_AUTORESIZE);
  m_userList = new wxListBox(this, IDC_USER_LIST, at(7, 52), sz(w - 14, 22));
  new wxStaticText(this, IDC_ADDITIONAL_LABEL, dw::ToWx(dw::LoadWidgetsString(IDS_ABOUT_ADDITIONAL)), at(7, 80),
                   sz(w - 14, 9), wxST_NO_AUTORESIZE);
  m_infoList = new wxListBox(this, IDC_INFO_LIST, at(7, 90), sz(w - 14, h - 90 - 32));
  new wxStaticLine(this, IDC_SEPARATOR, at(7, h - 28), sz(w - 14, 1));
  auto* ok = new wxButton(this, wxID_OK, L"OK", at(w - 57, h - 21), sz(50, 14));
  ok->SetDefault();
  SetEscapeId(wxID_CANCEL);
}

CVersionInfo CDlgAbout::ReadProgramVersion() const {
  if (dw::ModuleHandle program = dw::GetInstanceHandle()) return CVersionInfo(program);
  const std::wstring exe = wxStandardPaths::Get().GetExecutablePath().ToStdWstring();
  return CVersionInfo(exe.c_str());
}

dw::AboutSystemFacts CDlgAbout::ReadSystemFacts() const {
  CSystemInfo system;
  return dw::ReadAboutSystem(system);
}

void CDlgAbout::FitInfoListToRows() {
  // A row of the list is a line of text and the theme's padding around it. Half a line of
  // padding is more than the usual themes draw, so the last row never shows cut in half; the
  // box grows no taller than most of the screen (the list scrolls beyond that).
  const int count = static_cast<int>(m_infoList->GetCount());
  const int pitch = m_infoList->GetCharHeight() * 3 / 2;
  const int needed = pitch * count + pitch / 2;
  int extra = needed - m_infoList->GetSize().y;
  const int screen = wxDisplay(this).GetClientArea().height;
  if (screen > 0) extra = std::min(extra, screen * 9 / 10 - GetSize().y);
  if (extra <= 0) return;
  SetClientSize(GetClientSize() + wxSize(0, extra));
  m_infoList->SetSize(m_infoList->GetSize() + wxSize(0, extra));
  for (int id : {static_cast<int>(IDC_SEPARATOR), static_cast<int>(wxID_OK)}) {
    if (wxWindow* w = FindWindow(id)) w->Move(w->GetPosition() + wxPoint(0, extra));
  }
}

bool CDlgAbout::OnInitDialog() {
  SetDialogName(L"CDlgAbout");
  // The lists are filled first, so that the box's first size already shows every fact.
  FillContent();
  FitInfoListToRows();
  CResizeDialog::OnInitDialog();
  SetTitle(dw::ToWx(m_content.caption));
  if (m_bDisplayLogo && m_bmpLogo.IsOk()) m_logo->SetBitmap(m_bmpLogo);

  static const tagDLGCTLINFO rules[] = {
      {wxID_OK, DLGCTL_MOVE_X, 90, {}},        {wxID_OK, DLGCTL_STRETCH_X, 10, {}},
      {IDC_PRODUCT, DLGCTL_STRETCH_X, 80, {}}, {IDC_COPYRIGHT, DLGCTL_STRETCH_X, 40, {}},
      {IDC_COMPANY, DLGCTL_MOVE_X, 40, {}},    {IDC_COMPANY, DLGCTL_STRETCH_X, 40, {}},
      {IDC_USER_LABEL, DLGCTL_STRETCH_X, 100, {}},
      {IDC_USER_LIST, DLGCTL_STRETCH_X, 100, {}}, {IDC_USER_LIST, DLGCTL_STRETCH_Y, 50, {}},
      {IDC_ADDITIONAL_LABEL, DLGCTL_MOVE_Y, 50, {}}, {IDC_ADDITIONAL_LABEL, DLGCTL_STRETCH_X, 100, {}},
      {IDC_INFO_LIST, DLGCTL_MOVE_Y, 50, {}},  {IDC_INFO_LIST, DLGCTL_STRETCH_X, 100, {}},
      {IDC_INFO_LIST, DLGCTL_STRETCH_Y, 50, {}},
      {IDC_SEPARATOR, DLGCTL_MOVE_Y, 100, {}}, {IDC_SEPARATOR, DLGCTL_STRETCH_X, 100, {}},
  };
  SetControlProperty(rules, static_cast<int32_t>(std::size(rules)));
  return true;
}

void CDlgAbout::FillContent() {
  m_content = dw::BuildAboutContent(dw::ReadAboutVersion(ReadProgramVersion()), ReadSystemFacts(),
                                    m_bDisplayPrivateBuild, m_additionalInfo, m_captionTemplate);
  m_company->SetLabel(dw::ToWx(m_content.company));
  m_copyright->SetLabel(dw::ToWx(m_content.copyright));
  m_product->SetLabel(dw::ToWx(m_content.productLine));
  for (const std::wstring& line : m_content.userLines) m_userList->Append(dw::ToWx(line));
  for (const std::wstring& line : m_content.infoLines) m_infoList->Append(line.empty() ? wxString(" ") : dw::ToWx(line));
}
