// The New Web and Edit Web Information dialogs on a copy of the web wrapper, and the project
// explorer's settings.
#include "app/dialogs/wx/web_dialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/wx/dialog_layout.h"

using dw::dialogs::DialogText;
using dw::dialogs::LoadDialogString;

namespace {

// Builds three dialogs that share one life cycle: the constructor creates the controls and update
// handlers, OnInitDialog fills them from the held copy, and OnOK reads them back. The two web
// dialogs gather their fields into a plain values struct, let an apply function check it against
// the name lookup and write the web copy, and pass the outcome to Finish, which alone decides
// whether the dialog closes. The explorer settings dialog does its own check and replaces its
// values only when that passes. Callers read the results from the copies after OK.
wxBoxSizer* WebLabelledRow(wxWindow* parent, const wxString& label, wxWindow* control) {
  return dw::dialogs::LabelledRow(parent, label, control, 110);
}

// The entries of a comma-separated string.
std::vector<std::wstring> SplitAtCommas(const std::wstring& text) {
  // Entries are neither trimmed nor dropped: "A,,B" has commas at 1 and 2 and gives "A", "" and
  // "B". Positions therefore match the text exactly, and an empty text gives one empty entry.
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  for (std::size_t comma = text.find(L','); comma != std::wstring::npos; comma = text.find(L',', start)) {
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  // The piece after the last comma, or the whole text when there is none.
  parts.push_back(text.substr(start));
  return parts;
}

// Fits the dialog to its sizer at a given width.
void FitWebDialog(wxDialog* dialog, wxSizer* top, int width) {
  // The sizer is attached first so that Layout has something to arrange. The width is fixed by the
  // caller, while the height is the least the rows need in the current language.
  dialog->SetSizer(top);
  dialog->SetClientSize(wxSize(width, top->GetMinSize().y));
  dialog->Layout();
}

}  // namespace

// Only Done closes the dialog; after the other outcomes it stays open with the typed text in
// place. Without a message sink a duplicate name is refused silently.
void CWebDialog::Finish(dw::dialogs::WebApply result) {
  switch (result) {
    // The qualified call goes straight to the base class. A plain OnOK() would dispatch back to
    // the derived dialog, apply the values again and recurse.
    case dw::dialogs::WebApply::Done: CHxResizeDialog::OnOK(); break;
    case dw::dialogs::WebApply::DuplicateName:
      if (m_messages) m_messages(dw::dialogs::IDS_DUPLICATE_WEB_NAME);
      break;
    case dw::dialogs::WebApply::Refused: break;  // stays open without a message
  }
}

// --- CDlgWebNew -------------------------------------------------------------------------------

CDlgWebNew::CDlgWebNew(wxWindow* parent, const CHxWeb& web) : CWebDialog(875, web) {
  // The window must exist before any control is created with it as parent, so Create comes first.
  Create(parent, wxID_ANY, DialogText(L"新規管網", L"New web"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_name = new wxTextCtrl(this, IDC_NAME);
  m_author = new wxTextCtrl(this, IDC_AUTHOR);
  m_treatment = new wxChoice(this, IDC_TREATMENT);
  top->Add(WebLabelledRow(this, DialogText(L"管網名：", L"Web name:"), m_name), 0, wxEXPAND | wxALL, 6);
  top->Add(WebLabelledRow(this, DialogText(L"作成者：", L"Author:"), m_author), 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  top->Add(WebLabelledRow(this, DialogText(L"処理区分：", L"Treatment type:"), m_treatment), 0, wxEXPAND | wxALL, 6);
  auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, DialogText(L"面積配分", L"Area distribution"));
  // The box gets an id of its own so that the update handler below can grey its frame and title
  // along with the radios.
  box->GetStaticBox()->SetId(IDC_AREA_GROUP);
  // wxRB_GROUP starts a new group and the next radio joins it, so choosing one clears the other.
  m_byRoute = new wxRadioButton(box->GetStaticBox(), IDC_BY_ROUTE, DialogText(L"路線", L"Route"), wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP);
  m_bySpan = new wxRadioButton(box->GetStaticBox(), IDC_BY_SPAN, DialogText(L"スパン", L"Span"));
  box->Add(m_byRoute, 0, wxALL, 4);
  box->Add(m_bySpan, 0, wxALL, 4);
  top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  FitWebDialog(this, top, 380);
  // Reads the field afresh at each update, so no text event has to be bound. Only emptiness is
  // tested: a single space already enables OK.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!m_name->GetValue().empty()); }, wxID_OK);
  for (int id : {int(IDC_BY_ROUTE), int(IDC_BY_SPAN), int(IDC_AREA_GROUP)}) {
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
      // Both values are read when the handler runs, not when it is bound, so it may be set up here
      // although the entries and the agricultural index arrive only in OnInitDialog.
      e.Enable(dw::dialogs::IsAreaDistributionEnabled(m_treatment->GetSelection(), m_agriculturalIndex));
    }, id);
  }
}

bool CDlgWebNew::OnInitDialog() {
  SetDialogName(L"CDlgWebNew");
  CWebDialog::OnInitDialog();
  LockDialogHeight();
  const dw::dialogs::NewWebValues values = dw::dialogs::NewWebValuesOf(m_web);
  // ChangeValue, unlike SetValue, sends no text event, so filling the fields doesn't look like
  // typing.
  m_name->ChangeValue(values.name);
  m_author->ChangeValue(values.author);
  // A web's treatment is stored as a position in this list, so reordering the entries of the
  // string would change what existing numbers mean.
  const std::vector<std::wstring> entries = SplitAtCommas(LoadDialogString(dw::dialogs::IDS_TREATMENT_TYPES));
  for (const std::wstring& entry : entries) m_treatment->Append(entry);
  // Looked up in the same entries that fill the choice, so the index can be compared directly with
  // the selection.
  m_agriculturalIndex = dw::dialogs::AgriculturalIndex(entries, LoadDialogString(dw::dialogs::IDS_AGRICULTURAL));
  // A number outside the list, say 4 with four entries, selects nothing instead of indexing past
  // the end.
  if (values.treatment >= 0 && values.treatment < static_cast<int32_t>(entries.size()))
    m_treatment->SetSelection(values.treatment);
  (values.areaDistribution == 1 ? m_bySpan : m_byRoute)->SetValue(true);
  return true;
}

dw::dialogs::NewWebValues CDlgWebNew::CurrentValues() const {
  dw::dialogs::NewWebValues values;
  values.name = m_name->GetValue().ToStdWstring();
  values.author = m_author->GetValue().ToStdWstring();
  // -1 (wxNOT_FOUND) when nothing is selected; it is passed on as it is, and the apply function
  // has to deal with it.
  values.treatment = m_treatment->GetSelection();
  values.areaDistribution = m_bySpan->GetValue() ? 1 : 0;
  return values;
}

void CDlgWebNew::OnOK() {
  // The typed values go in by copy, and the apply function gets m_web itself to write; Finish then
  // acts on its verdict.
  Finish(dw::dialogs::ApplyNewWeb(CurrentValues(), m_agriculturalIndex, m_web, m_nameTaken));
}

// --- CDlgProjectInfoWeb -----------------------------------------------------------------------

CDlgProjectInfoWeb::CDlgProjectInfoWeb(wxWindow* parent, const CHxWeb& web) : CWebDialog(878, web) {
  Create(parent, wxID_ANY, DialogText(L"管網情報の編集", L"Edit Web Information"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // All seven fields are created before any row, in index order, and Tab follows creation order.
  // The rows below use them as web 0, author 1, region 2 and 3, sub region 4 and 5, end point 6.
  for (int i = 0; i < 7; ++i) m_texts[i] = new wxTextCtrl(this, kFirstTextId + i);
  top->Add(WebLabelledRow(this, DialogText(L"管網：", L"Web:"), m_texts[0]), 0, wxEXPAND | wxALL, 6);
  top->Add(WebLabelledRow(this, DialogText(L"作成者：", L"Author:"), m_texts[1]), 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  // Puts two neighbouring fields, first and first + 1, behind one label. The label's width of 110
  // is the one WebLabelledRow uses, so the columns line up.
  const auto pair = [&](const wchar_t* ja, const wchar_t* en, int first) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, DialogText(ja, en), wxDefaultPosition, wxSize(110, -1)), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_texts[first], 1, wxRIGHT, 6);
    row->Add(m_texts[first + 1], 1);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
  };
  pair(L"処理区：", L"Region:", 2);
  pair(L"処理分区：", L"Sub Region:", 4);
  top->Add(WebLabelledRow(this, DialogText(L"終末：", L"End point:"), m_texts[6]), 0, wxEXPAND | wxALL, 6);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  FitWebDialog(this, top, 440);
  // The web name is the one field that must be filled; the other six may stay empty.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!m_texts[0]->GetValue().empty()); }, wxID_OK);
}

bool CDlgProjectInfoWeb::OnInitDialog() {
  SetDialogName(L"CDlgProjectInfoWeb");
  CWebDialog::OnInitDialog();
  LockDialogHeight();
  const dw::dialogs::WebInfoValues values = dw::dialogs::WebInfoValuesOf(m_web);
  // Fields and values are paired by index alone, here and in CurrentValues, so a change of order
  // has to be made in both and in the rows of the constructor.
  for (int i = 0; i < 7; ++i) m_texts[i]->ChangeValue(values.texts[i]);
  return true;
}

dw::dialogs::WebInfoValues CDlgProjectInfoWeb::CurrentValues() const {
  dw::dialogs::WebInfoValues values;
  for (int i = 0; i < 7; ++i) values.texts[i] = m_texts[i]->GetValue().ToStdWstring();
  return values;
}

void CDlgProjectInfoWeb::OnOK() { Finish(dw::dialogs::ApplyWebInfo(CurrentValues(), m_web, m_nameTaken)); }

// --- CDlgProjectExplorerSetting ---------------------------------------------------------------

CDlgProjectExplorerSetting::CDlgProjectExplorerSetting(wxWindow* parent,
                                                       const dw::dialogs::ExplorerSettingsValues& values)
    : CHxResizeDialog(920), m_values(values) {
  Create(parent, wxID_ANY, DialogText(L"プロジェクトエクスプローラーの設定", L"Project Explorer Settings"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_link = new wxCheckBox(this, IDC_LINK, DialogText(L"プロジェクトエクスプローラーとビューを連動する",
                                                     L"Linking Project explorer and view"));
  m_tooltips = new wxCheckBox(this, IDC_TOOLTIPS, DialogText(L"プロジェクトエクスプローラーにツールチップを表示する",
                                                             L"Show tooltips in Project explorer"));
  m_mode = new wxChoice(this, IDC_SPAN_VIEW_MODE);
  top->Add(m_link, 0, wxALL, 6);
  top->Add(m_tooltips, 0, wxLEFT | wxRIGHT, 6);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_mode, 1, wxRIGHT, 6);
  row->Add(new wxStaticText(this, wxID_ANY, DialogText(L"でスパンを表示", L"Display spans in")), 0,
           wxALIGN_CENTER_VERTICAL);
  top->Add(row, 0, wxEXPAND | wxALL, 6);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  FitWebDialog(this, top, 400);
}

bool CDlgProjectExplorerSetting::OnInitDialog() {
  SetDialogName(L"CDlgProjectExplorerSetting");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // The order is part of the stored setting: position 0 is mode 0 and position 1 is mode 1.
  m_mode->Append(LoadDialogString(dw::dialogs::IDS_SPAN_VIEW));
  m_mode->Append(LoadDialogString(dw::dialogs::IDS_SPAN_DESIGN_VIEW));
  m_link->SetValue(m_values.linkExplorerAndView);
  m_tooltips->SetValue(m_values.showTooltips);
  // Any mode other than 1 is shown as the first entry, so a stored 2 appears as 0.
  m_mode->SetSelection(m_values.spanViewMode == 1 ? 1 : 0);
  return true;
}

void CDlgProjectExplorerSetting::OnOK() {
  // Works on a copy, so a refused selection leaves m_values untouched; starting from m_values also
  // keeps whatever has no control here.
  dw::dialogs::ExplorerSettingsValues values = m_values;
  // The selection reaches the values only through this call. On refusal the dialog stays open
  // without a message.
  if (!dw::dialogs::ValidateExplorerSettings(m_mode->GetSelection(), values)) return;
  values.linkExplorerAndView = m_link->GetValue();
  values.showTooltips = m_tooltips->GetValue();
  // Stored before the base class closes the dialog, so GetValues is already up to date for whoever
  // reacts to the closing.
  m_values = values;
  CHxResizeDialog::OnOK();
}
