// The manhole and span information bands' format text dialog, and the macro picker.
#include "layouter/windows/dlg_belt_option_macro.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "layouter/model/belt_option_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt_option_form.h"

namespace dw::layouter {

namespace {
// Two dialogs work together on one band's format text. CDlgBeltOptionMacro takes the text from
// m_belt when it opens, and its browse entry hands that text to a CDlgMacro, which puts macro
// placeholders into it and gives it back through m_text. The picker loads its rows and its edit in
// OnInitDialog, so m_text and the macro kinds have to be set before ShowModal. The band changes
// only in the combo dialog's OnOK; its Cancel runs the same comparison without writing.
wxString MacroText(uint32_t id) { return wxString(LoadLayouterString(id)); }
}  // namespace

CDlgMacro::CDlgMacro() : CDwlayouterDialog(1057, nullptr) {
  m_list = new wxListCtrl(this, 10021, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES |
                                                                             wxLC_VRULES);
  m_list->SetMinSize(FromDIP(wxSize(520, 240)));
  m_edit = new wxTextCtrl(this, 10001);
  auto* insert = new wxButton(this, 10041, MacroText(IDS_OPT_INSERT));
  auto* editRow = new wxBoxSizer(wxHORIZONTAL);
  editRow->Add(m_edit, 1, wxRIGHT, 4);
  editRow->Add(insert, 0);
  wxBoxSizer* ends = MakeOkCancelRow(this);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_list, 1, wxEXPAND | wxALL, 10);
  top->Add(editRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(ends, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(top);
  insert->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsert(); });
  m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick(event.GetColumn()); });
  // The first size event only records the width, because m_lastWidth starts at -1, and a change of
  // height alone does nothing. The columns are sized through CallAfter since the list gets its new
  // client width only once the skipped event has laid out the sizer.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    const int width = GetSize().x;
    if (m_lastWidth >= 0 && width != m_lastWidth) CallAfter([this] { SizeColumns(); });
    m_lastWidth = width;
  });
}

bool CDlgMacro::CreateMacroResolver(const std::vector<objectdata::OBJECTTYPE>& kinds) {
  return m_manager.CreateMacroResolver(kinds);
}

bool CDlgMacro::OnInitDialog() {
  SetDialogName(L"CDlgMacro");
  Fit();
  const bool result = CDwlayouterDialog::OnInitDialog();
  SetTitle(MacroText(IDS_OPT_EDIT_FORMAT));
  // ClearAll drops columns as well as rows, so the three columns added next are the only ones.
  m_list->ClearAll();
  for (uint32_t id : {IDS_MACRO_NAME, IDS_MACRO_OBJECT_NAME, IDS_MACRO_DESCRIPTION}) m_list->AppendColumn(MacroText(id));
  SizeColumns();
  m_model.Load(m_manager);
  ShowRows();
  m_edit->ChangeValue(wxString(m_text));
  m_edit->SetFocus();
  return result;
}

void CDlgMacro::SizeColumns() {
  // Each column but the last gets an equal share; the last takes the rest.
  const int width = m_list->GetClientSize().x;
  const int count = m_list->GetColumnCount();
  if (count == 0) return;
  // The last column absorbs the rounding: a width of 520 over 3 columns gives 173, 173 and 174, so
  // the columns fill the list exactly.
  for (int i = 0; i < count; ++i) m_list->SetColumnWidth(i, i + 1 < count ? width / count : width - (count - 1) * (width / count));
}

// Rows are inserted in the order of m_model.Rows(). OnInsert depends on this, as it uses the
// selected list position directly as an index into the model's rows.
void CDlgMacro::ShowRows() {
  m_list->DeleteAllItems();
  const std::vector<MacroRow>& rows = m_model.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const long at = m_list->InsertItem(static_cast<long>(i), wxString(rows[i].macro));
    m_list->SetItem(at, 1, wxString(rows[i].objectName));
    m_list->SetItem(at, 2, wxString(rows[i].description));
    m_list->SetItemData(at, static_cast<long>(rows[i].index));
  }
}

// The model sorts and the list is rebuilt from it, so a selection made before the click is gone.
// The arrow is drawn only while the model reports a sort column; a negative one means there is
// none.
void CDlgMacro::OnColumnClick(int column) {
  m_model.ClickColumn(column);
  ShowRows();
  if (m_model.SortColumn() >= 0) m_list->ShowSortIndicator(m_model.SortColumn(), m_model.IsAscending());
}

void CDlgMacro::OnInsert() {
  const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (selected >= 0 && static_cast<size_t>(selected) < m_model.Rows().size()) {
    const std::wstring placeholder = m_model.Rows()[static_cast<size_t>(selected)].macro;
    long from = 0, to = 0;
    m_edit->GetSelection(&from, &to);
    // Replace keeps the change in the edit's own undo.
    m_edit->Replace(from, to, wxString(placeholder));
    // The caret ends up behind the inserted text: replacing the selection 3 to 5 with a
    // placeholder of 6 characters puts it at 9, so the next insert continues from there.
    m_edit->SetInsertionPoint(from + static_cast<long>(placeholder.size()));
  }
  m_edit->SetFocus();
}

void CDlgMacro::OnOK() {
  m_text = m_edit->GetValue().ToStdWstring();
  EndWith(wxID_OK);
}

CDlgBeltOptionMacro::CDlgBeltOptionMacro(uint32_t titleId, wxWindow* parent)
    : CDlgBeltOption(1031, parent), m_titleId(titleId) {
  m_combo = new CComboBoxWithBrowse(this, 10734);
  m_combo->SetBrowseLabel(LoadLayouterString(IDS_MACRO_BROWSE));
  m_combo->SetMaxHistoryCount(4);
  m_combo->SetMinSize(FromDIP(wxSize(360, -1)));
  wxBoxSizer* ends = MakeOkCancelRow(this);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, MacroText(IDS_OPT_FORMAT)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(m_combo, 1);
  top->Add(row, 0, wxEXPAND | wxALL, 10);
  top->Add(ends, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(top);
  // The command event can also come up from another child window, hence the check of its source.
  Bind(DW_EVT_COMBO_BROWSE, [this](wxCommandEvent& event) {
    if (event.GetEventObject() == m_combo) OnBrowse();
  });
}

// The key is built from the dialog name and m_caption, both set in OnInitDialog; asked for
// earlier, it would name a different history.
std::wstring CDlgBeltOptionMacro::HistoryKey() const {
  return MacroHistoryKey(GetDialogDataKey(), GetDialogName(), m_caption);
}

bool CDlgBeltOptionMacro::OnInitDialog() {
  SetDialogName(L"CDlgBeltOptionMacro");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  // With a title id of 0 the caption stays empty and goes into the history key that way; only the
  // visible title falls back to the general option text.
  m_caption = m_titleId != 0 ? LoadLayouterString(m_titleId) : std::wstring();
  SetTitle(wxString(m_caption.empty() ? LoadLayouterString(IDS_OPT_OPTION) : m_caption));
  ReadBelt();
  m_combo->PreSubclassWindow();
  m_combo->LoadHistoryFromRegistry(HistoryKey());
  // The band's text is set after the history is loaded, so the box opens showing the band's value.
  m_combo->ChangeValue(wxString(m_text));
  return result;
}

void CDlgBeltOptionMacro::ReadBelt() { m_text = m_belt.GetDbdftext1(); }

// Answers whether the text differs from the band's, in both modes. checkOnly merely leaves the
// band as it is, which lets Cancel report an edit without making one.
bool CDlgBeltOptionMacro::WriteBelt(bool checkOnly) {
  if (m_text == m_belt.GetDbdftext1()) return false;
  if (!checkOnly) m_belt.SetDbdftext1(m_text);
  return true;
}

void CDlgBeltOptionMacro::OnBrowse() {
  CDlgMacro picker;
  picker.m_text = m_text;
  // Only the span title selects kind 48; every other title id, 0 included, lists the macros of
  // kind 47.
  picker.CreateMacroResolver(MacroObjectKinds(m_titleId == IDS_SPAN_INFORMATION ? 48 : 47));
  // An empty text from the picker counts like its Cancel and m_text is kept. The box is refilled
  // in either case, so it shows the format text again after the browse entry was picked.
  if (picker.ShowModal() == wxID_OK && !picker.m_text.empty()) m_text = picker.m_text;
  m_combo->ChangeValue(wxString(m_text));
}

void CDlgBeltOptionMacro::OnOK() {
  m_bCancel = false;
  m_text = m_combo->GetValue().ToStdWstring();
  // An empty text is kept out of the history but is still written to the band below, which is how
  // a format is cleared.
  if (!m_text.empty()) {
    m_combo->AddHistory(m_text);
    m_combo->SaveHistoryToRegistry(HistoryKey());
  }
  m_edited = WriteBelt(false);
  EndWith(wxID_OK);
}

void CDlgBeltOptionMacro::OnCancel() {
  m_bCancel = true;
  m_text = m_combo->GetValue().ToStdWstring();
  m_edited = WriteBelt(true);
  CloseByCancel(*this, m_edited);
}

}  // namespace dw::layouter
