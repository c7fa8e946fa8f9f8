// The macro pick dialogs (format edit and crossing macro edit) and the macro edit control.
#include "app/macros/wx/macro_pick_dialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/macros/macro_settings_strings.h"

using dw::dialogs::DialogText;
using dw::macros::LoadMacroString;

namespace {

dw::macros::CRememberedWidth g_formatWidth;
dw::macros::CRememberedWidth g_intersWidth;

const wchar_t* const kStoredToolTip = L"display tooltip";

}  // namespace

// ---- the shared part

CMacroPickDialog::CMacroPickDialog(uint32_t templateId, wxWindow* parent, const wxString& title, int32_t columns,
                                   dw::macros::CRememberedWidth& width)
    : CHxResizeDialog(templateId), m_rows(columns), m_nColumns(columns), m_width(width) {
  Create(parent, wxID_ANY, title);
  m_edit = new wxTextCtrl(this, IDC_EDIT, wxEmptyString, wxDefaultPosition, wxSize(420, -1));
  m_list = new wxListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(-1, 260),
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  m_bottom = bottom;
  bottom->AddStretchSpacer();
  bottom->Add(new wxButton(this, IDC_INSERT, DialogText(L"挿入", L"Insert")), 0, wxRIGHT, 6);
  bottom->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  bottom->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"CANCEL")));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsert(); }, IDC_INSERT);
  m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick(event.GetColumn()); });
  m_edit->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == 'Z' && event.ControlDown() && !event.ShiftDown() && UndoInsert()) return;
    event.Skip();
  });
}

void CMacroPickDialog::FillList(const XRCMacroItemArray& items, bool withValues) {
  std::vector<dw::macros::CMacroPickList::Row> rows;
  for (std::size_t i = 0; i < items.size(); ++i) {
    dw::macros::CMacroPickList::Row row{{items[i].GetMacro(), items[i].GetObjectName(), items[i].GetDesc()},
                                        static_cast<int32_t>(i)};
    if (withValues) row.texts.push_back(items[i].GetValue());
    rows.push_back(std::move(row));
  }
  m_rows.SetRows(std::move(rows));
  // The list opens sorted by "Object name".
  m_rows.Sort(1, true);
  ShowRows();
}

void CMacroPickDialog::ShowRows() {
  m_list->Freeze();
  m_list->DeleteAllItems();
  long index = 0;
  for (const auto& row : m_rows.Rows()) {
    const long item = m_list->InsertItem(index++, row.texts[0]);
    for (std::size_t c = 1; c < row.texts.size(); ++c) m_list->SetItem(item, static_cast<int>(c), row.texts[c]);
    m_list->SetItemData(item, row.data);
  }
  if (m_rows.SortColumn() >= 0) m_list->ShowSortIndicator(m_rows.SortColumn(), m_rows.Ascending());
  m_list->Thaw();
}

void CMacroPickDialog::OnColumnClick(int32_t column) {
  if (!m_rows.ColumnClick(column)) return;
  ShowRows();
}

void CMacroPickDialog::OnInsert() {
  const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (selected < 0) return;
  const std::wstring placeholder = m_list->GetItemText(selected, 0).ToStdWstring();
  long from = 0, to = 0;
  m_edit->GetSelection(&from, &to);
  const std::wstring before = m_edit->GetValue().ToStdWstring();
  long caret = 0;
  const std::wstring after = dw::macros::ReplaceRange(before, from, to, placeholder, caret);
  m_edit->ChangeValue(after);
  m_edit->SetInsertionPoint(caret);
  m_undo.push_back({before, after, from, to});
}

bool CMacroPickDialog::UndoInsert() {
  if (m_undo.empty()) return false;
  // Typing after the insert makes the step stale: the edit's own keys own the text now.
  if (m_undo.back().after != m_edit->GetValue().ToStdWstring()) {
    m_undo.clear();
    return false;
  }
  const UndoStep step = m_undo.back();
  m_undo.pop_back();
  m_edit->ChangeValue(step.before);
  m_edit->SetSelection(step.from, step.to);
  return true;
}

void CMacroPickDialog::SpreadColumns() {
  // The width the columns were spread for is the one a later size message compares with.
  m_width.Changed(GetClientSize().x);
  const std::vector<int32_t> widths = ColumnWidths(m_list->GetClientSize().x);
  for (std::size_t c = 0; c < widths.size() && static_cast<int>(c) < m_list->GetColumnCount(); ++c)
    m_list->SetColumnWidth(static_cast<int>(c), widths[c]);
}

void CMacroPickDialog::OnSizeChanged(int32_t cx, int32_t cy) {
  CHxResizeDialog::OnSizeChanged(cx, cy);
  if (m_list == nullptr) return;
  if (!m_width.Changed(cx)) return;
  Layout();
  SpreadColumns();
}

// ---- 936

CDlgMacro::CDlgMacro(wxWindow* parent)
    : CMacroPickDialog(936, parent, DialogText(L"書式の編集", L"Edit format"), 4, g_formatWidth) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_edit, 0, wxEXPAND | wxALL, 8);
  top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(m_bottom, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  SetClientSize(wxSize(std::max(GetClientSize().x, 560), GetClientSize().y));
}

void CDlgMacro::ResetRememberedWidth() { g_formatWidth.Reset(); }

bool CDlgMacro::OnInitDialog() {
  SetDialogName(L"CDlgMacro");
  CHxResizeDialog::OnInitDialog();
  m_edit->ChangeValue(m_strFormat);
  const uint32_t headings[] = {dw::macros::IDS_HEADING_NAME, dw::macros::IDS_HEADING_OBJECT_NAME,
                               dw::macros::IDS_HEADING_DESCRIPTION, dw::macros::IDS_HEADING_VALUE};
  for (int c = 0; c < 4; ++c) m_list->AppendColumn(LoadMacroString(headings[c]));
  Layout();
  SpreadColumns();
  m_macroItems.clear();
  if (m_macroManager.LoadValue(m_pMacroArg, m_macroItems, true)) {
    FillList(m_macroItems, true);
  } else {
    m_rows.Sort(1, true);
    ShowRows();
  }
  m_edit->SetFocus();
  return false;
}

void CDlgMacro::OnOK() {
  m_strFormat = m_edit->GetValue().ToStdWstring();
  CHxResizeDialog::OnOK();
}

std::vector<int32_t> CDlgMacro::ColumnWidths(int32_t width) const {
  return dw::macros::SpreadFormatColumns(width, m_nColumns);
}

// ---- 937

CDlgMacroInters::CDlgMacroInters(wxWindow* parent)
    : CMacroPickDialog(937, parent, DialogText(L"マクロの編集", L"Edit macro"), 3, g_intersWidth) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(dw::dialogs::LabelledRow(this, DialogText(L"現在の値", L"Current value"), m_edit, 90), 0,
           wxEXPAND | wxALL, 8);
  top->Add(new wxStaticText(this, wxID_ANY, DialogText(L" 一覧", L" List")), 0, wxLEFT | wxRIGHT, 8);
  top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  m_btnToolTip = new wxCheckBox(this, IDC_TOOLTIP, DialogText(L"ツールチップを表示", L"Display tooltip"));
  m_bottom->Prepend(m_btnToolTip, 0, wxALIGN_CENTER_VERTICAL);
  top->Add(m_bottom, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
  SetClientSize(wxSize(std::max(GetClientSize().x, 560), GetClientSize().y));
  m_btnToolTip->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnToolTipCheck(); });
}

void CDlgMacroInters::ResetRememberedWidth() { g_intersWidth.Reset(); }

bool CDlgMacroInters::OnInitDialog() {
  SetDialogName(L"CDlgMacroInters");
  CHxResizeDialog::OnInitDialog();
  // The stored tooltip choice is needed now, before the first showing reads the rest.
  LoadPixelData(HKEY_CURRENT_USER);
  m_edit->ChangeValue(m_strMacroText);
  const uint32_t headings[] = {dw::macros::IDS_HEADING_NAME, dw::macros::IDS_HEADING_OBJECT_NAME,
                               dw::macros::IDS_HEADING_DESCRIPTION};
  for (int c = 0; c < 3; ++c) m_list->AppendColumn(LoadMacroString(headings[c]));
  Layout();
  SpreadColumns();
  m_macroItems.clear();
  XRCMacroManager::GetMacroArray(objectdata::INTPOS, m_macroItems);
  FillList(m_macroItems, false);
  m_edit->SetFocus();
  m_bToolTip = true;
  uint32_t stored = 1;
  if (GetDialogData(kStoredToolTip, stored)) m_bToolTip = stored != 0;
  m_btnToolTip->SetValue(m_bToolTip);
  ShowToolTips();
  return false;
}

void CDlgMacroInters::OnToolTipCheck() {
  m_bToolTip = m_btnToolTip->GetValue();
  SetDialogData(kStoredToolTip, static_cast<uint32_t>(m_bToolTip ? 1 : 0));
  ShowToolTips();
}

void CDlgMacroInters::ShowToolTips() {
  if (m_bToolTip) {
    m_edit->SetToolTip(LoadMacroString(dw::macros::IDS_TIP_MACRO_TEXT));
    m_list->SetToolTip(LoadMacroString(dw::macros::IDS_TIP_MACRO_LIST));
  } else {
    m_edit->UnsetToolTip();
    m_list->UnsetToolTip();
  }
}

void CDlgMacroInters::OnOK() {
  m_strMacroText = m_edit->GetValue().ToStdWstring();
  CHxResizeDialog::OnOK();
}

std::vector<int32_t> CDlgMacroInters::ColumnWidths(int32_t width) const { return dw::macros::SpreadIntersColumns(width); }

// ---- the edit with its browse button

void CMacroEditCtrl::EnableBrowseButton() {
  // No file or folder mode: the button opens the macro list, never a chooser.
  GetBrowseButton()->Show();
  Layout();
}

void CMacroEditCtrl::OnBrowse() {
  CDlgMacroInters dialog(wxGetTopLevelParent(this));
  dialog.m_strMacroText = GetText();
  if (dialog.ShowModal() == wxID_OK) SetText(dialog.m_strMacroText);
}
