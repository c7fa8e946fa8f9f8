// The Preferences sheet with its four pages, and the File Read/Save and Grid Behavior dialogs.
#include "app/program/option_dialogs.h"

#include <algorithm>
#include <cstdlib>

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontdlg.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shell/model/shell_strings.h"
#include "app/program/option_file_grid.h"
#include "base/files/message_box.h"
#include "base/text/number_text.h"
#include "widgets/controls/number_field.h"

using dw::dialogs::DialogText;
using namespace dw::shell;

namespace {

// A whole number typed into an edit, read as the grids read their cells; nothing for any other
// text (an empty one included).
std::optional<int32_t> IntegerOf(const wxTextCtrl* edit) { return dw::TypedFieldInt(edit->GetValue().ToStdWstring()); }

// A field that holds no whole number in the range: the range message headed by the field's name
// (its label when `label` is empty), the field focused with its text selected to be mended.
void RefuseRange(wxTextCtrl* field, const OptionRangeError& error, const std::wstring& label = {}) {
  const std::wstring low = std::to_wstring(error.low), high = std::to_wstring(error.high);
  const std::wstring range = dw::InsertMessageArgs(LoadShellString(IDS_ENTER_INTEGER_RANGE), low.c_str(), high.c_str());
  // The message is headed by the label given by the caller, or by the one NumberFieldLabel finds
  // for the field when none is given. Callers return false after this, so that the page or dialog
  // holding the field stays open.
  dw::ShowMessage(dw::NamedFieldMessage(label.empty() ? dw::NumberFieldLabel(field) : label, range),
                  LoadShellString(IDS_INPUT_ERROR), MB_OK | MB_ICONWARNING);
  field->SetFocus();
  field->SelectAll();
}

// Lays the page's own buttons out at the left and the restore button at the right; the stretch
// spacer between them takes up the free width. The list may be empty, as on the file read/save
// page, which leaves the restore button alone. The caller has to add the row to its own sizer,
// which then owns it.
wxSizer* RestoreRow(wxWindow* page, std::initializer_list<wxWindow*> buttons) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  for (wxWindow* b : buttons) row->Add(b, 0, wxRIGHT, 6);
  row->AddStretchSpacer();
  row->Add(new wxButton(page, 10724, DialogText(L"初期値に戻す", L"Restore initial values")));
  return row;
}

// The controls of a group are created as children of the sizer's static box, not of `parent`, so
// callers pass GetStaticBox() as their parent window. A search by id from the page therefore has
// to go down more than one level.
wxStaticBoxSizer* Group(wxWindow* parent, int id, const wchar_t* japanese, const wchar_t* english) {
  return new wxStaticBoxSizer(new wxStaticBox(parent, id, DialogText(japanese, english)), wxVERTICAL);
}

}  // namespace

// ---- General

ZUPageOptionGeneral::ZUPageOptionGeneral(wxWindow* book, OptionGeneralValues& values, int32_t uiModeOfRun,
                                         const OptionSheetServices& services)
    : CResizePropertyPage(book, 923, DialogText(L"全般", L"General")), m_values(values), m_services(services) {
  SetPageName(L"ZUPageOptionGeneral1");
  m_top = new wxBoxSizer(wxVERTICAL);
  m_uiMode = new wxCheckBox(this, IDC_UI_MODE, DialogText(L"リボンの代わりにツールバーを使用する(再起動後に有効)",
                                                           L"Use the toolbar instead of the ribbon(Effective after reboot)"));
  m_top->Add(m_uiMode, 0, wxALL, 6);
  auto* ribbon = Group(this, 10012, L"リボンメニュー", L"Ribbon menu");
  m_lastTab = new wxCheckBox(ribbon->GetStaticBox(), IDC_LAST_TAB, DialogText(L"最後に使用したリボンタブをアクティブにする", L"Activate a last used ribbon tab"));
  m_contextTab = new wxCheckBox(ribbon->GetStaticBox(), IDC_CONTEXT_TAB, DialogText(L"コンテキストタブをアクティブにする", L"Activate a context tab"));
  ribbon->Add(m_lastTab, 0, wxALL, 4);
  ribbon->Add(m_contextTab, 0, wxALL, 4);
  m_top->Add(ribbon, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  auto* explorer = Group(this, 10013, L"プロジェクトエクスプローラー", L"Project explorer");
  m_synchro = new wxCheckBox(explorer->GetStaticBox(), IDC_VIEW_SYNCHRO, DialogText(L"プロジェクトエクスプローラーとビューを連動する", L"Linking Project explorer and view"));
  m_tooltip = new wxCheckBox(explorer->GetStaticBox(), IDC_TOOLTIP, DialogText(L"プロジェクトエクスプローラーにツールチップを表示する", L"Show tooltips in Project explorer"));
  explorer->Add(m_synchro, 0, wxALL, 4);
  explorer->Add(m_tooltip, 0, wxALL, 4);
  m_spanView = new wxChoice(explorer->GetStaticBox(), IDC_SPAN_VIEW);
  m_spanView->Append(DialogText(L"スパンビュー", L"Span View"));
  m_spanView->Append(DialogText(L"縦断設計ビュー", L"Longitudinal design view"));
  auto* span = new wxBoxSizer(wxHORIZONTAL);
  span->Add(new wxStaticText(explorer->GetStaticBox(), wxID_ANY, DialogText(L"スパンの表示先", L"Display spans in")), 0,
            wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  span->Add(m_spanView, 1);
  explorer->Add(span, 0, wxEXPAND | wxALL, 4);
  m_top->Add(explorer, 0, wxEXPAND | wxALL, 6);
  m_savePos = new wxCheckBox(this, IDC_SAVE_POS, DialogText(L"ダイアログの位置とサイズを保存する", L"Save dialog position and size"));
  m_gdiPlus = new wxCheckBox(this, IDC_GDI_PLUS, DialogText(L"高品質の描画を使用する", L"Use high quality drawings"));
  m_top->Add(m_savePos, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
  m_top->Add(m_gdiPlus, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
  m_top->AddStretchSpacer();
  m_top->Add(RestoreRow(this, {new wxButton(this, IDC_RESET_POS, DialogText(L"ダイアログの位置とサイズをリセット", L"Reset dialog position and size"))}),
             0, wxEXPAND | wxALL, 6);
  SetSizer(m_top);
  // This tests the look the program is running with, not m_values.uiMode, which is the choice for
  // the next start. Ticking the toolbar box therefore does not enable or disable the ribbon
  // choices. TransferDataFromWindow reads the disabled boxes like the others and gets back what
  // was shown.
  if (uiModeOfRun == 1) {
    // The classic look of this run has no ribbon: the two choices keep their values.
    m_lastTab->Disable();
    m_contextTab->Disable();
  }
  // The sheet learns of the change at the click, without waiting for TransferDataFromWindow, which
  // stores the same choice in the values later. A page outside a sheet skips this step.
  m_savePos->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    if (CResizePropertySheet* sheet = GetSheet()) sheet->SetSaveDlgPosFlg(event.IsChecked());
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CResizePropertySheet* sheet = GetSheet();
    const std::wstring root = sheet ? sheet->GetAppRootKey() : std::wstring();
    // Without a sheet or a root key the path passed is empty, because the bare "Software\" prefix
    // would name the key that programs share. The sheet's flag is cleared only after the reset
    // reports success; the reset comes first in the condition, so it runs even when there is no
    // sheet.
    if (ResetDialogLayouts(root.empty() ? std::wstring() : L"Software\\" + root) && sheet) sheet->SetSaveDlgPosFlg(false);
  }, IDC_RESET_POS);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The values are restored first and the controls filled from them afterwards.
    // TransferDataToWindow is virtual, so on a ZUPageOptionGeneral1 this also sets the language
    // list, although the handler is bound in the base class.
    RestoreGeneralValues(m_values);
    TransferDataToWindow();
  }, IDC_RESTORE);
}

bool ZUPageOptionGeneral::TransferDataToWindow() {
  m_uiMode->SetValue(m_values.uiMode != 0);
  m_lastTab->SetValue(m_values.activateLastTab != 0);
  m_contextTab->SetValue(m_values.activateContextTab != 0);
  m_synchro->SetValue(m_values.viewSynchro != 0);
  m_tooltip->SetValue(m_values.displayTooltip != 0);
  // Only 1 selects the longitudinal design view; other stored numbers fall back to the span view,
  // so the list is not left without a selection.
  m_spanView->SetSelection(m_values.spanViewMode == 1 ? 1 : 0);
  m_savePos->SetValue(m_values.saveDialogPos != 0);
  m_gdiPlus->SetValue(m_values.useGdiPlus != 0);
  return true;
}

// Nothing on this page can be refused, so the result is true in each case and the page never holds
// up a page change or the sheet's OK. The check boxes are stored as 0 or 1.
bool ZUPageOptionGeneral::TransferDataFromWindow() {
  m_values.uiMode = m_uiMode->GetValue();
  m_values.activateLastTab = m_lastTab->GetValue();
  m_values.activateContextTab = m_contextTab->GetValue();
  m_values.viewSynchro = m_synchro->GetValue();
  m_values.displayTooltip = m_tooltip->GetValue();
  // The comparison also covers a list without a selection: wxChoice then gives -1, which is stored
  // as 0, the span view.
  m_values.spanViewMode = m_spanView->GetSelection() == 1 ? 1 : 0;
  m_values.saveDialogPos = m_savePos->GetValue();
  m_values.useGdiPlus = m_gdiPlus->GetValue();
  return true;
}

ZUPageOptionGeneral1::ZUPageOptionGeneral1(wxWindow* book, OptionGeneralValues& values, int32_t uiModeOfRun,
                                           const OptionSheetServices& services)
    : ZUPageOptionGeneral(book, values, uiModeOfRun, services) {
  // The base constructor has built and laid out the page by now. The list is created as a child of
  // the page but is put into no sizer, so it takes no room in the layout.
  m_language = new wxChoice(this, IDC_LANGUAGE);
  m_language->Append(DialogText(L"自動", L"Auto"));
  m_language->Append(DialogText(L"日本語", L"Japanese"));
  m_language->Append(DialogText(L"英語", L"English"));
  // The language is chosen elsewhere for now: the list is there, hidden, and keeps its value.
  m_language->Hide();
  // Named with its class because virtual dispatch inside a constructor would not reach a further
  // derived class anyway. The base constructor fills no controls, so this call gives them all
  // their first values, the language list included.
  ZUPageOptionGeneral1::TransferDataToWindow();
}

bool ZUPageOptionGeneral1::TransferDataToWindow() {
  ZUPageOptionGeneral::TransferDataToWindow();
  // The list has the entries 0 to 2. A stored number outside them selects entry 1, Japanese: a
  // stored 7 is shown as 1 and TransferDataFromWindow then stores 1 in its place.
  if (m_language) m_language->SetSelection(m_values.languageChoice >= 0 && m_values.languageChoice <= 2 ? m_values.languageChoice : 1);
  return true;
}

bool ZUPageOptionGeneral1::TransferDataFromWindow() {
  ZUPageOptionGeneral::TransferDataFromWindow();
  if (m_language) m_values.languageChoice = m_language->GetSelection();
  return true;
}

// ---- Grid Behavior

ZUPageOptionGrid::ZUPageOptionGrid(wxWindow* book, OptionGridValues& values, const OptionSheetServices& services)
    : CResizePropertyPage(book, 921, DialogText(L"グリッドの動作", L"Grid Behavior")), m_values(values), m_services(services) {
  SetPageName(L"ZUPageOptionGrid");
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_linkRoute = new wxCheckBox(this, IDC_LINK_ROUTE, DialogText(L"路線ビューで路線番号と接続路線番号を連動する",
                                                                 L"Linking route number and connected route number in route view"));
  m_comment = new wxCheckBox(this, IDC_RATIOSET_COMMENT,
                             DialogText(L"係数セットにコメントが入力されている場合は表示する\n(外部流入、面積・戸数ビューの再起動後に有効)",
                                        L"If a comment is entered in the coefficient set, it is displayed.\n(Effective after reboot of the External inflow, Area/household view)"));
  m_autoWidth = new wxCheckBox(this, IDC_AUTO_WIDTH, DialogText(L"ダイアログ上のグリッドの列幅を自動調整する", L"Automatic column width adjustment with grid on dialog"));
  m_headerUnit = new wxCheckBox(this, IDC_HEADER_UNIT, DialogText(L"グリッドの見出しに項目の単位を表示する", L"Display item units in the grid header"));
  // The casts give the braced list one common pointer type, which the range loop needs to deduce
  // it. The order of the list is the order of the boxes on the page.
  for (wxWindow* w : {static_cast<wxWindow*>(m_linkRoute), static_cast<wxWindow*>(m_comment), static_cast<wxWindow*>(m_autoWidth), static_cast<wxWindow*>(m_headerUnit)}) {
    top->Add(w, 0, wxLEFT | wxRIGHT | wxTOP, 6);
  }
  auto* move = new wxStaticBoxSizer(new wxStaticBox(this, 10012, DialogText(L"セル移動モード", L"Cell move mode")), wxHORIZONTAL);
  // wxRB_GROUP starts a new radio group and the second button joins it by being created next. Keep
  // the two creations together and in this order, or they no longer switch each other off.
  m_right = new wxRadioButton(move->GetStaticBox(), IDC_MOVE_RIGHT, DialogText(L"右へ", L"To right"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_down = new wxRadioButton(move->GetStaticBox(), IDC_MOVE_DOWN, DialogText(L"下へ", L"To downward"));
  move->Add(m_right, 0, wxALL, 4);
  move->Add(m_down, 0, wxALL, 4);
  top->Add(move, 0, wxEXPAND | wxALL, 6);
  // The decimal places are chosen per quantity elsewhere; the common value stays hidden.
  auto* decimals = new wxBoxSizer(wxHORIZONTAL);
  auto* label = new wxStaticText(this, 10013, DialogText(L"小数点以下の桁数:", L"Number of decimal places:"));
  m_decimal = new wxTextCtrl(this, IDC_DECIMAL);
  m_spin = new wxSpinButton(this, IDC_DECIMAL_SPIN);
  // The same limits, 1 and 13, are used for the clamp in TransferDataToWindow and for the check in
  // TransferDataFromWindow; a change of the range has to be made in all three places.
  m_spin->SetRange(1, 13);
  decimals->Add(label);
  decimals->Add(m_decimal);
  decimals->Add(m_spin);
  top->Add(decimals);
  // Hidden only after they were added: a sizer gives no room to hidden items, so the row collapses
  // while the controls still exist and carry the value between the two transfers.
  label->Hide();
  m_decimal->Hide();
  m_spin->Hide();
  top->AddStretchSpacer();
  top->Add(RestoreRow(this, {new wxButton(this, IDC_DISPLAY_ITEMS, DialogText(L"表示項目...", L"Display items...")),
                             new wxButton(this, IDC_FONT, DialogText(L"フォント...", L"Font...")),
                             new wxButton(this, IDC_RESET_LAYOUT, DialogText(L"グリッドの列幅と行の高さをリセット", L"Reset grid column widths and row heights"))}),
           0, wxEXPAND | wxALL, 6);
  SetSizer(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The callback is optional; without it the button does nothing.
    if (m_services.displayItems) m_services.displayItems();
  }, IDC_DISPLAY_ITEMS);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFont(); }, IDC_FONT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ResetGridLayouts(m_services.appKeyPath); }, IDC_RESET_LAYOUT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestore(); }, IDC_RESTORE);
  // ChangeValue sets the text without sending a text event, unlike SetValue. The edit is what gets
  // read back later, so the spin button only has to write its position there.
  m_spin->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) { m_decimal->ChangeValue(wxString::Format("%d", event.GetPosition())); });
}

bool ZUPageOptionGrid::TransferDataToWindow() {
  m_linkRoute->SetValue(m_values.linkRoute != 0);
  m_comment->SetValue(m_values.displayRatiosetComment != 0);
  m_autoWidth->SetValue(m_values.autoColumnWidth != 0);
  m_headerUnit->SetValue(m_values.displayHeaderUnit != 0);
  (m_values.cellMoveMode == 1 ? m_down : m_right)->SetValue(true);
  m_decimal->ChangeValue(wxString::Format("%d", m_values.gridDecimal));
  m_spin->SetValue(std::clamp(m_values.gridDecimal, 1, 13));
  return true;
}

bool ZUPageOptionGrid::TransferDataFromWindow() {
  const std::optional<int32_t> decimal = IntegerOf(m_decimal);
  if (!decimal || *decimal < 1 || *decimal > 13) {
    RefuseRange(m_decimal, OptionRangeError{IDC_DECIMAL, 1, 13});
    return false;
  }
  // Reached only after the number has been accepted. With the check ahead of the assignments, a
  // refusal leaves the stored values as they were instead of half updated.
  m_values.linkRoute = m_linkRoute->GetValue();
  m_values.displayRatiosetComment = m_comment->GetValue();
  m_values.autoColumnWidth = m_autoWidth->GetValue();
  m_values.displayHeaderUnit = m_headerUnit->GetValue();
  m_values.cellMoveMode = m_down->GetValue() ? 1 : 0;
  m_values.gridDecimal = *decimal;
  return true;
}

void ZUPageOptionGrid::OnFont() {
  CHxSettings* settings = m_services.settings;
  // Without settings there is no font to edit, so the button does nothing.
  if (!settings) return;
  wxFontData data;
  // The stored size is a height in pixels (negative: without the internal leading).
  const int points = std::max(1, std::abs(settings->m_nGridFontSize) * 72 / 96);
  // The size is counted at 96 pixels to the inch and 72 points to the inch: a stored -12 becomes
  // 12 * 72 / 96 = 9 points. The lower bound of 1 keeps a stored 0 from asking for a font without
  // size.
  data.SetInitialFont(wxFont(wxFontInfo(points).FaceName(settings->m_strGridFontName)));
  data.EnableEffects(true);
  wxFontDialog dialog(this, data);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  // The name and the size go straight into the settings once the font dialog ends with OK. They
  // are not part of m_values, so they do not wait for the sheet's OK. The face name is cut to the
  // length the settings allow.
  settings->m_strGridFontName = chosen.GetFaceName().ToStdWstring().substr(0, CHxSettings::kFontNameLength);
  // Adding 36, half of 72, rounds to the nearest pixel: 11 points give (1056 + 36) / 72 = 15,
  // where plain division would give 14. The minus sign stores it as a height without the internal
  // leading.
  settings->m_nGridFontSize = -(chosen.GetPointSize() * 96 + 36) / 72;
}

// Three stores are restored here: the page's values, the grid font in the settings and the column
// settings. The last two are optional services and are passed over when absent. The controls are
// filled at the end, when m_values holds the restored values.
void ZUPageOptionGrid::OnRestore() {
  RestoreGridValues(m_values);
  if (CHxSettings* settings = m_services.settings) {
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    settings->m_strGridFontName = font.GetFaceName().ToStdWstring().substr(0, CHxSettings::kFontNameLength);
    // The same rounding as in OnFont, so the default font is stored in the same form as a chosen
    // one: 9 points give -(864 + 36) / 72 = -12.
    settings->m_nGridFontSize = -(font.GetPointSize() * 96 + 36) / 72;
  }
  if (m_services.columns) ResetGridColumnSettings(*m_services.columns);
  TransferDataToWindow();
}

// ---- File Read/Save

void COpenSaveControls::Create(wxWindow* parent, wxSizer* sizer) {
  // Kept because EnableByAutoSave looks its controls up by id below this window. Create has to run
  // before Show or Take, which use the controls made here without testing them. The preferences
  // page and CDlgOptionFile both build their controls through it.
  m_parent = parent;
  auto* security = Group(parent, 10016, L"ファイルの安全性", L"File Security");
  wxWindow* box = security->GetStaticBox();
  m_autoSave = new wxCheckBox(box, IDC_AUTO_SAVE, DialogText(L"自動保存", L"Auto save"));
  security->Add(m_autoSave, 0, wxALL, 4);
  auto* interval = new wxBoxSizer(wxHORIZONTAL);
  interval->Add(new wxStaticText(box, 10012, DialogText(L"間隔:", L"Interval:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_interval = new wxTextCtrl(box, IDC_INTERVAL);
  interval->Add(m_interval, 1, wxRIGHT, 6);
  interval->Add(new wxStaticText(box, 10013, DialogText(L"分", L"min")), 0, wxALIGN_CENTER_VERTICAL);
  security->Add(interval, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
  m_displayMsg = new wxCheckBox(box, IDC_DISPLAY_MSG, DialogText(L"自動保存のメッセージを表示する", L"Display auto save message"));
  m_recovery = new wxCheckBox(box, IDC_RECOVERY, DialogText(L"異常終了時にファイルを復旧する", L"Recover file in case of failure"));
  security->Add(m_displayMsg, 0, wxLEFT | wxTOP, 20);
  security->Add(m_recovery, 0, wxLEFT | wxTOP, 20);
  security->Add(new wxStaticText(box, 10014, DialogText(L" 現在の自動保存ファイル名", L" Current auto save file name")), 0, wxLEFT | wxTOP, 20);
  // Read-only, for display: Show fills it and Take does not read it, so the file name in the
  // values passes through an edit unchanged.
  m_fileName = new wxTextCtrl(box, IDC_FILE_NAME, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  security->Add(m_fileName, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 20);
  m_backup = new wxCheckBox(box, IDC_BACKUP, DialogText(L"保存時にバックアップファイルを作成する", L"Create backup file when saving"));
  security->Add(m_backup, 0, wxALL, 4);
  sizer->Add(security, 0, wxEXPAND | wxALL, 6);

  auto* open = Group(parent, 10017, L"ファイルを開く", L"Open file");
  wxWindow* openBox = open->GetStaticBox();
  m_autoOpen = new wxCheckBox(openBox, IDC_AUTO_OPEN, DialogText(L"起動時に前回のプロジェクトを開く", L"Open previous project on startup"));
  open->Add(m_autoOpen, 0, wxALL, 4);
  auto* mru = new wxBoxSizer(wxHORIZONTAL);
  mru->Add(new wxStaticText(openBox, wxID_ANY, DialogText(L"最近使ったファイルの表示数:", L"Number of files to display in the MRU:")), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_mru = new wxTextCtrl(openBox, IDC_MRU);
  mru->Add(m_mru, 1, wxRIGHT, 6);
  mru->Add(new wxStaticText(openBox, 10015, DialogText(L"ファイル", L"Files")), 0, wxALIGN_CENTER_VERTICAL);
  open->Add(mru, 0, wxEXPAND | wxALL, 4);
  open->Add(new wxStaticText(openBox, wxID_ANY, DialogText(L"※ 再起動後に有効", L"* Effective after reboot")), 0, wxALL, 4);
  sizer->Add(open, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  m_autoSave->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableByAutoSave(); });
}

void COpenSaveControls::Show(const OptionOpenSaveValues& v) {
  m_autoSave->SetValue(v.autoSave != 0);
  m_interval->ChangeValue(wxString::Format("%d", v.interval));
  m_displayMsg->SetValue(v.displayMessage != 0);
  m_recovery->SetValue(v.recovery != 0);
  m_fileName->ChangeValue(v.autoSaveFileName);
  m_backup->SetValue(v.createBackup != 0);
  m_autoOpen->SetValue(v.autoOpen != 0);
  m_mru->ChangeValue(wxString::Format("%d", v.mruCount));
  // Setting a check box from code sends no wxEVT_CHECKBOX, so the handler bound in Create does not
  // run and the dependent controls have to be brought into line here.
  EnableByAutoSave();
}

void COpenSaveControls::EnableByAutoSave() {
  const bool on = m_autoSave->GetValue();
  for (int32_t id : kAutoSaveDependentControls) {
    // FindWindow searches the children of children too, which is needed because these controls sit
    // inside a static box. An id that is not found is passed over.
    if (wxWindow* w = m_parent->FindWindow(id)) w->Enable(on);
  }
}

bool COpenSaveControls::Take(OptionOpenSaveValues& values) {
  // The edit is collected in a copy, which replaces the caller's values only after the check has
  // passed; a refusal leaves them untouched. Starting from the old values also keeps the fields
  // that are not read from a control.
  OptionOpenSaveValues v = values;
  v.autoSave = m_autoSave->GetValue();
  // A text that is no number counts as out of range (with auto save off it keeps the old value).
  const std::optional<int32_t> interval = IntegerOf(m_interval);
  // With auto save on, the text "abc" becomes 0, for the check below to refuse. With it off and an
  // old interval of 10, the same text gives 10, so an unreadable entry in a disabled field does
  // not block the OK.
  v.interval = interval ? *interval : (v.autoSave ? 0 : values.interval);
  v.displayMessage = m_displayMsg->GetValue();
  v.recovery = m_recovery->GetValue();
  v.createBackup = m_backup->GetValue();
  v.autoOpen = m_autoOpen->GetValue();
  const std::optional<int32_t> mru = IntegerOf(m_mru);
  // Unlike the interval, this count depends on no check box, so an unreadable text becomes -1 in
  // each case and goes to the check as that.
  v.mruCount = mru ? *mru : -1;
  if (const auto error = CheckOpenSaveValues(v)) {
    // The check reports one control, and its id decides which edit gets the focus. This local flag
    // hides the optional of the same name above. The interval brings its own label text, while the
    // file count takes the one found for its field.
    const bool interval = error->control == IDC_INTERVAL;
    RefuseRange(interval ? m_interval : m_mru, *error,
                interval ? std::wstring(DialogText(L"自動保存の間隔", L"Auto save interval")) : std::wstring());
    return false;
  }
  values = v;
  return true;
}

ZUPageOptionOpenSave::ZUPageOptionOpenSave(wxWindow* book, OptionOpenSaveValues& values)
    : CResizePropertyPage(book, 925, DialogText(L"ファイルの読み込み/保存の設定", L"File Read/Save Settings")), m_values(values) {
  SetPageName(L"ZUPageOptionOpenSave");
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_controls.Create(this, top);
  top->AddStretchSpacer();
  top->Add(RestoreRow(this, {}), 0, wxEXPAND | wxALL, 6);
  SetSizer(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    RestoreOpenSaveValues(m_values);
    TransferDataToWindow();
  }, IDC_RESTORE);
}

bool ZUPageOptionOpenSave::TransferDataToWindow() {
  m_controls.Show(m_values);
  return true;
}

bool ZUPageOptionOpenSave::TransferDataFromWindow() { return m_controls.Take(m_values); }

// ---- the sheet

ZUSheetOption::ZUSheetOption(wxWindow* parent, COptionValues& values, const CSupportFilePath& files,
                             const CSupportFilePath& defaults, int32_t uiModeOfRun, OptionSheetServices services)
    : CResizePropertySheet(parent, LoadShellString(IDS_PREFERENCES)), m_values(values), m_services(std::move(services)) {
  wxWindow* book = GetBookCtrl();
  AddPage(new ZUPageOptionGeneral1(book, m_values.general, uiModeOfRun, m_services), true);
  AddPage(new ZUPageOptionGrid(book, m_values.grid, m_services));
  // The flag is set on a copy, so the caller's support paths stay as they are. The page starts
  // from the flag in the edited values, not from the one stored with the paths.
  CSupportFilePath withFlag(files);
  withFlag.SetRememberLastFolderFlg(m_values.rememberLastFolder != 0);
  // This page is remembered because its results are not written into m_values: the sheet asks it
  // for the support files and for the remember-folder flag.
  m_filePage = new ZUPageOptionFile(book, withFlag, defaults, m_services.openFolder);
  AddPage(m_filePage);
  AddPage(new ZUPageOptionOpenSave(book, m_values.openSave));
  SetDialogName(L"ZUSheetOption");
  // A refused value keeps its page in front.
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
    // The event comes before the switch, so the active page is still the one being left. Its
    // transfer both checks and stores the values, and a false result vetoes the change.
    if (CResizePropertyPage* page = GetActivePage(); page && !page->TransferDataFromWindow()) event.Veto();
  });
  // Every page's values are taken before the sheet may end with OK.
  if (wxWindow* ok = FindWindow(wxID_OK)) {
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      // Skip hands the click on to the dialog's normal OK handling. Without it the event ends here
      // and the sheet stays open, which is what a refused page needs.
      if (TakeAllPages()) event.Skip();
    });
  }
  LayoutDialog();
  // Wide enough that every File Management row shows its name whole, in either language (the
  // page's grid asks for that width).
  SetSize(wxSize(std::max(620, GetBestSize().GetWidth()), 600));
}

// The edited paths live in the file page, so call this while the sheet still exists.
const CSupportFilePath& ZUSheetOption::GetEditedSupportFiles() const { return m_filePage->GetSupportFiles(); }

// Goes through the pages in order and stops at the first that refuses, bringing it to the front so
// that the field to be mended is visible. Pages before it have stored their values by then, so a
// false result does not mean that nothing changed.
bool ZUSheetOption::TakeAllPages() {
  for (int32_t i = 0; i < GetPageCount(); ++i) {
    CResizePropertyPage* page = GetPage(i);
    if (page && !page->TransferDataFromWindow()) {
      SetActivePage(i);
      return false;
    }
  }
  // The flag is edited on the file page but belongs to the sheet's values, so it is copied over
  // here, after all pages have accepted.
  m_values.rememberLastFolder = m_filePage->GetRememberLastFolder();
  return true;
}

// ---- single-page dialogs

CDlgOptionFile::CDlgOptionFile(wxWindow* parent, bool autoSave, int32_t interval, bool displayMessage, bool recovery,
                               const std::wstring& fileName, bool createBackup, bool autoOpen, int32_t mruCount)
    : CDlgCmResize(839, parent, DialogText(L"ファイルの読み込み/保存の設定", L"File Read/Save Settings")),
      m_values{autoSave, interval, displayMessage, recovery, fileName, createBackup, autoOpen, mruCount} {
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_controls.Create(this, top);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
  SetLockFlags(2);
  // Each row is a resize group of up to two controls, and an id of 0 marks an unused slot that the
  // loop below skips: row 0 registers only 10016, row 1 both 10000 and 10013. The ids 10013 to
  // 10017 are the ones COpenSaveControls::Create gives its labels and boxes, so a change there has
  // to be repeated here.
  const std::pair<int, uint32_t> rules[][2] = {{{10016, 0x10}, {0, 0}}, {{10000, 0x10}, {10013, 0x01}}, {{10014, 0x10}, {0, 0}},
                                               {{10002, 0x10}, {0, 0}}, {{10017, 0x10}, {0, 0}}, {{10001, 0x10}, {10015, 0x01}},
                                               {{wxID_OK, 0x01}, {wxID_CANCEL, 0x01}}};
  for (int group = 0; group < 7; ++group) {
    for (int index = 0; index < 2; ++index) {
      if (rules[group][index].first != 0) AddResizeControl(group, index, rules[group][index].first, rules[group][index].second);
    }
  }
  m_controls.Show(m_values);
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { m_controls.Show(m_values); });
}

CDlgOptionGrid::CDlgOptionGrid(wxWindow* parent, bool linkRoute)
    : wxDialog(parent, wxID_ANY, DialogText(L"グリッドの動作の設定", L"Grid Behavior Settings")), m_linkRoute(linkRoute) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_box = new wxCheckBox(this, IDC_LINK_ROUTE, DialogText(L"路線ビューで路線番号と接続路線番号を連動する",
                                                          L"Linking route number and connected route number in route view"));
  m_box->SetValue(linkRoute);
  top->Add(m_box, 0, wxALL, 10);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
}

// The toolkit calls this when the dialog is closed with OK. After a cancel m_linkRoute still holds
// the value given to the constructor.
bool CDlgOptionGrid::TransferDataFromWindow() {
  m_linkRoute = m_box->GetValue();
  return true;
}
