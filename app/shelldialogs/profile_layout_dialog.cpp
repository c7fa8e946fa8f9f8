// The Longitudinal layout dialog: a layout group's page-layout rows over the output page, and its
// options.
#include "app/shelldialogs/profile_layout_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/dialogs/wx/dialog_texts.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/document/doc_sheets.h"
#include "app/document/layout_ports.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/profile_layout_grid.h"
#include "app/shelldialogs/auto_layout_dialog.h"
#include "app/shelldialogs/grid_dialog_buttons.h"
#include "app/shelldialogs/layout_settings_dialog.h"
#include "app/shell/model/layout_name_rules.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "platform/shell/shell.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/controls/number_field.h"
#include "records/kinds/record_classes.h"

using dw::LoadLayoutGridString;
using dw::dialogs::BindLineMoves;
using dw::dialogs::BindRowCommands;
using dw::dialogs::DialogText;
using dw::dialogs::GridButtons;

namespace {

// Names of layout groups as the project stores them. The default group is shown under a translated
// name, so code that writes the name back must use this constant and not the text in the box; the
// check group is kept out of the box.
constexpr const wchar_t* kDefaultGroup = L"OUTPROFILE";
constexpr const wchar_t* kCheckGroup = L"CHKPROFILE";

// The window takes no input while it lives (the work under a progress window lets events run).
class DisabledWhile {
 public:
  explicit DisabledWhile(wxWindow* window) : m_window(window) { m_window->Disable(); }
  // Enabling in the destructor covers each way out of the scope, early returns and exceptions
  // included.
  ~DisabledWhile() { m_window->Enable(); }
  // A copy would enable the window as soon as the first of the two was destroyed, while the work
  // was still going on.
  DisabledWhile(const DisabledWhile&) = delete;
  DisabledWhile& operator=(const DisabledWhile&) = delete;

 private:
  wxWindow* m_window;
};

void Warn(const std::wstring& text, wxDialog* dialog, dw::MsgIcon icon = dw::MsgIcon::Warning) {
  dw::GetUserInterface().MessageBox(text, dialog->GetTitle().ToStdWstring(), dw::MsgButtons::Ok, icon,
                                    dw::MsgResult::Ok);
}

// Two radio buttons in a labelled box, the first chosen unless `second`.
wxSizer* RadioPair(wxWindow* parent, const wxString& title, int firstId, const wxString& first, int secondId,
                   const wxString& second, bool chooseSecond, wxRadioButton** firstOut, wxRadioButton** secondOut) {
  // The buttons are children of the static box and not of the dialog. wxRB_GROUP on the first one
  // starts a new group, so choosing one clears the other.
  auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, title);
  *firstOut = new wxRadioButton(box->GetStaticBox(), firstId, first, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  *secondOut = new wxRadioButton(box->GetStaticBox(), secondId, second);
  box->Add(*firstOut, 0, wxALL, 4);
  box->Add(*secondOut, 0, wxALL, 4);
  (chooseSecond ? *secondOut : *firstOut)->SetValue(true);
  return box;
}

}  // namespace

// ---- 828

CDlgProfileLayoutCalleng::CDlgProfileLayoutCalleng(int32_t mode, wxWindow* parent) : CHxResizeDialog(828) {
  Create(parent, wxID_ANY, LoadLayoutGridString(dw::IDS_LG_ADD_DIST_TITLE));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Mode 1 preselects subtraction and any other value addition, the same coding GetMode returns.
  top->Add(RadioPair(this, LoadLayoutGridString(dw::IDS_LG_CALC_METHOD), IDC_ADDITION,
                     LoadLayoutGridString(dw::IDS_LG_ADDITION), IDC_SUBTRACTION,
                     LoadLayoutGridString(dw::IDS_LG_SUBTRACTION), mode == 1, &m_addition, &m_subtraction),
           0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
}

bool CDlgProfileLayoutCalleng::OnInitDialog() {
  SetDialogName(L"CDlgProfileLayoutCalleng");
  return CHxResizeDialog::OnInitDialog();
}

// Reads the control itself, so it has to be called while the dialog object still exists; after
// ShowModal has returned is fine.
int32_t CDlgProfileLayoutCalleng::GetMode() const { return m_subtraction->GetValue() ? 1 : 0; }

// ---- 826

CDlgProfileLayoutCheck::CDlgProfileLayoutCheck(uint32_t startPage, uint32_t endPage, int32_t split, wxWindow* parent)
    : CHxResizeDialog(826) {
  Create(parent, wxID_ANY, DialogText(L"確認", L"Confirm"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* pages = new wxBoxSizer(wxHORIZONTAL);
  pages->Add(new wxStaticText(this, IDC_START, dw::FormatW(L"%u", startPage)), 0, wxRIGHT, 4);
  pages->Add(new wxStaticText(this, wxID_ANY, DialogText(L"～", L"to")), 0, wxRIGHT, 4);
  pages->Add(new wxStaticText(this, IDC_END, dw::FormatW(L"%u", endPage)), 0, wxRIGHT, 4);
  pages->Add(new wxStaticText(this, wxID_ANY, DialogText(L"ページのデータを再レイアウトします。", L"page data  will be re-layout.")));
  top->Add(pages, 0, wxALL, 8);
  // Needed only as RadioPair's output. The two buttons exclude each other, so m_split alone tells
  // the answer.
  wxRadioButton* notSplit = nullptr;
  top->Add(RadioPair(this, wxString(), IDC_NOT_SPLIT, DialogText(L"分割しない", L"Not split"), IDC_SPLIT,
                     DialogText(L"分割する", L"Split"), split == 1, &notSplit, &m_split),
           0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(new wxStaticText(this, wxID_ANY, DialogText(L"よろしいですか？", L"Are you sure?")), 0, wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
}

bool CDlgProfileLayoutCheck::OnInitDialog() {
  SetDialogName(L"CDlgProfileLayoutCheck");
  return CHxResizeDialog::OnInitDialog();
}

// 1 for split and 0 for not split, the same values the constructor takes, so an answer can be
// handed back as the next preselection.
int32_t CDlgProfileLayoutCheck::GetSplit() const { return m_split->GetValue() ? 1 : 0; }

// ---- 806

CDlgProfileLayout::CDlgProfileLayout(CObjectManager& store, int32_t groupId, dw::doc::CHxDoc& doc,
                                     CProfileDrawPage& page, const CProfileLayoutDat& defaults,
                                     std::wstring supportFolder, wxWindow* parent)
    : CDlgParentGrid(806), m_store(store), m_doc(doc), m_page(page), m_groupId(groupId),
      m_supportFolder(std::move(supportFolder)), m_options(store) {
  // The window has to exist before the controls below are created with it as their parent.
  Create(parent, wxID_ANY, DialogText(L"縦断レイアウト", L"Longitudinal layout"));
  // Fourteen columns: they keep their widths and the grid scrolls, rather than squeezing every
  // heading into the dialog's width.
  m_bKeepColumnWidths = true;
  // The grid is set up while this function still owns it; AttachGrid takes the ownership further
  // down. m_grid stays as a plain pointer for the handlers and must not be deleted here.
  auto grid = std::make_unique<dw::CProfileLayoutGrid>();
  m_grid = grid.get();
  // The grid works on the page's own rows, not on copies. Therefore the code that replaces or
  // rebuilds those rows first sets the grid to zero rows and loads it again afterwards.
  m_grid->SetPage(&m_page);
  m_grid->SetDocument(&m_doc);
  m_grid->SetTemplateRow(defaults);
  dw::KeyValueArray webs;
  m_doc.Network().GetWebNameList(webs);
  m_grid->SetWebList(webs);
  // The grid calls this when it needs the calculation method. The mode goes in as the preselection
  // and comes back changed only after OK; false tells the grid that the user cancelled.
  m_grid->SetAddDistanceDialog([this](int32_t& mode) {
    CDlgProfileLayoutCalleng dialog(mode, this);
    if (dialog.ShowModal() != wxID_OK) return false;
    mode = dialog.GetMode();
    return true;
  });

  // The toolbar's commands as rows of labelled buttons.
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(GridButtons(this, {{IDC_ADD, {L"追加", L"Add"}},
                              {IDC_INSERT, {L"挿入", L"Insert"}},
                              {IDC_DELETE, {L"削除", L"Delete"}},
                              {IDC_CURSOR, {L"カーソル下移動", L"Cursor down move"}},
                              {IDC_UP, {L"1行上へ", L"Move up one line"}},
                              {IDC_DOWN, {L"1行下へ", L"Move down one line"}},
                              {IDC_TOP, {L"先頭へ", L"Move to the top"}},
                              {IDC_BOTTOM, {L"末尾へ", L"Moved to the end"}}}),
           0, wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(GridButtons(this, {{IDC_AUTO_LAYOUT, {L"自動レイアウト", L"Automatic layout"}},
                              {IDC_ADD_DIST, {L"追加距離", L"Additional distance"}},
                              {IDC_FIX, {L"基準線標高の固定", L"Fix datum line elevation"}},
                              {IDC_SETTING, {L"設定", L"Setting"}},
                              {IDC_MANAGE, {L"レイアウト管理", L"Layout Management"}},
                              {IDC_SECTION_VIEW, {L"縦断図表示", L"Longitudinal section view"}},
                              {IDC_DIGITS, {L"出力桁数設定", L"Setting Output Digits"}}}),
           0, wxALL, 8);

  auto* range = new wxBoxSizer(wxHORIZONTAL);
  range->Add(new wxStaticText(this, wxID_ANY, DialogText(L"レイアウト", L"Layout")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  // Left empty here; OnInitDialog fills it through FillLayoutBox, which also attaches each group's
  // id to its entry.
  m_layoutBox = new wxChoice(this, IDC_LAYOUT, wxDefaultPosition, wxSize(200, -1));
  range->Add(m_layoutBox, 0, wxRIGHT, 16);
  range->Add(new wxStaticText(this, wxID_ANY, DialogText(L"ページ", L"Page")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  m_start = new wxTextCtrl(this, IDC_START_PAGE, wxEmptyString, wxDefaultPosition, wxSize(70, -1));
  range->Add(m_start, 0, wxRIGHT, 4);
  range->Add(new wxStaticText(this, wxID_ANY, DialogText(L"～", L" to ")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  m_end = new wxTextCtrl(this, IDC_END_PAGE, wxEmptyString, wxDefaultPosition, wxSize(70, -1));
  range->Add(m_end, 0, wxRIGHT, 8);
  range->Add(new wxButton(this, IDC_UPDATE, DialogText(L"更新", L"Update")), 0, wxRIGHT, 4);
  range->Add(new wxButton(this, IDC_JUSTIFY, DialogText(L"位置揃え", L"Justification")), 0, wxRIGHT, 4);
  range->Add(new wxButton(this, IDC_JUSTIFY_NO_BREAK, DialogText(L"位置揃え(改ページなし)", L"Justification(No page break)")));
  top->Add(range, 0, wxLEFT | wxRIGHT, 8);

  dw::CUGWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  // The minimum size decides how large the dialog opens, since the sizer is fitted to it below.
  // With proportion 1 the grid then takes the height gained by resizing.
  window->SetMinSize(wxSize(1000, 260));
  top->Add(window, 1, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(top);

  // The true makes Insert pass insertAtCursor to the grid, so the new row goes in at the cursor
  // and not below it.
  BindRowCommands(this, m_grid, true, IDC_ADD, IDC_INSERT, IDC_DELETE, IDC_CURSOR);
  BindLineMoves(this, m_grid, IDC_UP, IDC_DOWN, IDC_TOP, IDC_BOTTOM);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_grid->OnFix(); }, IDC_FIX);
  Bind(wxEVT_UPDATE_UI,
       [this](wxUpdateUIEvent& e) {
         // The button and the F10 key both ask the grid through OnUpdateFix, so they agree on when
         // the datum line can be fixed.
         dw::HxCmdState state;
         m_grid->OnUpdateFix(&state);
         e.Enable(state.enabled);
       },
       IDC_FIX);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdditionalDistance(); }, IDC_ADD_DIST);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(CanEditAdditionalDistance()); }, IDC_ADD_DIST);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLayoutManagement(); }, IDC_MANAGE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAutoLayout(); }, IDC_AUTO_LAYOUT);
  // Output digits is the application's command: it runs there and is enabled as it decides.
  Bind(wxEVT_BUTTON,
       [](wxCommandEvent&) {
         // The event goes straight to the application object as a menu command, under the
         // toolkit's id for it, because this dialog has no handler of its own for the command.
         wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(kCommandOutputDigits));
         if (wxTheApp != nullptr) wxTheApp->ProcessEvent(command);
       },
       IDC_DIGITS);
  Bind(wxEVT_UPDATE_UI,
       [](wxUpdateUIEvent& e) {
         wxUpdateUIEvent state(ToolkitCommandId(kCommandOutputDigits));
         // ProcessEvent is false when nothing handles the update event. The button is then
         // disabled, as it is without an application or when the handler disables the command.
         e.Enable(wxTheApp != nullptr && wxTheApp->ProcessEvent(state) && state.GetEnabled());
       },
       IDC_DIGITS);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLayoutSettings(); }, IDC_SETTING);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSectionView(); }, IDC_SECTION_VIEW);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(CanShowSectionView()); }, IDC_SECTION_VIEW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUpdatePages(); }, IDC_UPDATE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnJustifyNoBreak(); }, IDC_JUSTIFY_NO_BREAK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnJustify(); }, IDC_JUSTIFY);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnLayoutChosen(); }, IDC_LAYOUT);
  // F8 shows the section view, F10 fixes the datum line elevation.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    // When the section view is not available, F8 is not consumed and falls through to Skip like an
    // ordinary key.
    if (e.GetKeyCode() == WXK_F8 && CanShowSectionView()) {
      OnSectionView();
      return;
    }
    // F10 is consumed even when fixing is not possible, so the key never goes on to its usual
    // toolkit or system meaning from here.
    if (e.GetKeyCode() == WXK_F10) {
      dw::HxCmdState state;
      m_grid->OnUpdateFix(&state);
      if (state.enabled) m_grid->OnFix();
      return;
    }
    // The hook sees keys before the focused control does; without Skip, typing in the grid and the
    // page fields would stop working.
    e.Skip();
  });
}

bool CDlgProfileLayout::OnInitDialog() {
  SetDialogName(L"CDlgProfileLayout");
  m_startPage = 1;
  const int32_t pages = m_doc.Layouts().GetLayoutPageCount();
  // A layout without pages still gets the range 1 to 1, because CheckPageRange refuses 0.
  m_endPage = pages > 0 ? static_cast<uint32_t>(pages) : 1;
  // ChangeValue sets the text without sending a text event, unlike SetValue.
  m_start->ChangeValue(dw::FormatW(L"%u", m_startPage));
  m_end->ChangeValue(dw::FormatW(L"%u", m_endPage));
  // Kept for OnCancel, which writes it back after the user may have switched groups.
  m_entryName = m_doc.Layouts().GetCurrentParangName();
  FillLayoutBox(m_entryName);
  return CDlgParentGrid::OnInitDialog();
}

// Rebuilds the list from the document's groups and selects the one with the given stored name. It
// runs at the start and again after Layout Management, when the groups may have changed.
void CDlgProfileLayout::FillLayoutBox(const std::wstring& name) {
  m_layoutBox->Clear();
  std::vector<CProfilearang*> groups;
  m_doc.Layouts().GetParangList(groups);
  std::vector<std::pair<std::wstring, int32_t>> items;
  const std::wstring defaultName = dw::shell::LoadLayoutNameString(dw::shell::IDS_DEFAULT_LAYOUT);
  for (const CProfilearang* group : groups) {
    const std::wstring stored = group->GetSubAttribute(L"parangname");
    // Groups without a stored name and the check group are not offered for choice.
    if (stored.empty() || stored == kCheckGroup) continue;
    if (stored == kDefaultGroup) {
      // The id is remembered because the shown text is translated; OnLayoutChosen recognises the
      // default group by this id and not by its text.
      m_defaultGroupId = static_cast<int32_t>(group->GetObjectId());
      items.emplace_back(defaultName, m_defaultGroupId);
    } else {
      items.emplace_back(stored, static_cast<int32_t>(group->GetObjectId()));
    }
  }
  // Sorted after the default name has been translated, so the default group stands where its shown
  // text belongs. Equal texts are ordered by id.
  std::sort(items.begin(), items.end());
  // The id itself is stored in the pointer-sized client data. Nothing is allocated for it, so
  // clearing the box has nothing to free.
  for (const auto& [text, id] : items)
    m_layoutBox->Append(text, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
  // An empty name and the stored default name both stand for the default group.
  const std::wstring shown = name.empty() || name == kDefaultGroup ? defaultName : name;
  // The search respects case. If no entry matches, the index is wxNOT_FOUND (-1) and the box shows
  // no selection. This index is also where a refused switch returns to.
  m_currentIndex = m_layoutBox->FindString(shown, true);
  m_layoutBox->SetSelection(m_currentIndex);
}

bool CDlgProfileLayout::ReadPages() {
  // Both are read whole (full-width digits taken) before either is taken, so that a refused one
  // leaves the range as it was.
  const std::pair<wxTextCtrl*, std::wstring> fields[] = {
      {m_start, DialogText(L"開始ページ", L"Start page")},
      {m_end, DialogText(L"終了ページ", L"End page")}};
  uint32_t pages[2] = {};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<int32_t> typed = dw::TypedFieldInt(fields[i].first->GetValue().ToStdWstring());
    // The sign is tested before the cast, since -1 would become 4294967295. Zero passes here on
    // purpose: CheckPageRange refuses it with a message of its own, and only for the commands that
    // need a real range.
    if (!typed || *typed < 0 || static_cast<uint32_t>(*typed) > kMaxPage) {
      Warn(dw::NamedFieldMessage(fields[i].second, LoadLayoutGridString(dw::IDS_LG_PAGE_RANGE)), this);
      // The refused text is selected so that the user can type over it at once.
      fields[i].first->SetFocus();
      fields[i].first->SelectAll();
      return false;
    }
    pages[i] = static_cast<uint32_t>(*typed);
  }
  // Reached only when both fields were accepted; the commands work with these members and not with
  // the texts.
  m_startPage = pages[0];
  m_endPage = pages[1];
  return true;
}

// Tests the members, so ReadPages must have run first. It is separate because OK reads the fields
// but saves the whole layout regardless of the range. 3 to 3 passes, 5 to 3 and 0 to 3 are
// refused.
bool CDlgProfileLayout::CheckPageRange() {
  if (m_startPage == 0 || m_endPage == 0) {
    Warn(LoadLayoutGridString(dw::IDS_LG_PAGE_ZERO), this);
    return false;
  }
  if (m_startPage > m_endPage) {
    Warn(LoadLayoutGridString(dw::IDS_LG_START_ABOVE_END), this);
    return false;
  }
  return true;
}

// Sorts and renumbers all rows of the page, then checks the pages from first to last. A negative
// last means up to the highest page in use: with rows on pages 1, 2 and 4, (1, -1) checks 1 to 4.
// Pass refill as false to leave the grid empty afterwards; the caller must then fill it if the
// dialog stays open.
bool CDlgProfileLayout::CheckLayout(int32_t first, int32_t last, bool refill) {
  int32_t a = first, b = last;
  if (last < 0) {
    int32_t highest = -1;
    for (int i = 0; i < m_page.GetLayoutSize(); ++i) highest = std::max(highest, m_page.GetLayoutDat(i)->GetPage());
    // Without any rows highest is still -1, and the range shrinks to the first page alone.
    b = highest >= 0 ? highest : first;
  }
  // The highest page can lie below first: with first 1 and highest 0 the range becomes 0 to 1.
  if (a > b) std::swap(a, b);
  // Sorted by page and start position; the orders follow, so that a row's order names it in the
  // page again (deletion finds rows by their order).
  std::vector<std::unique_ptr<CProfileLayoutDat>> rows;
  // Copies are sorted, because SetLayoutDat takes over the new list in place of the rows they are
  // read from.
  for (int i = 0; i < m_page.GetLayoutSize(); ++i) rows.push_back(std::make_unique<CProfileLayoutDat>(*m_page.GetLayoutDat(i)));
  // Rows with the same page and start position keep their present sequence, so repeated checks do
  // not shuffle them.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
    return x->GetPage() != y->GetPage() ? x->GetPage() < y->GetPage() : x->GetStPosition() < y->GetStPosition();
  });
  // Orders count from 1. Rows at page 2 position 0, page 1 position 5 and page 1 position 0 get
  // the orders 3, 2 and 1.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetOrder(static_cast<int32_t>(i + 1));
  m_grid->SetNumberRows(0);  // the grid holds the rows being replaced
  m_page.SetLayoutDat(std::move(rows));
  // The support folder is static state of the page class and not of m_page, so each command that
  // lays out sets it just before its call.
  CProfileDrawPage::set_support(m_supportFolder.c_str());
  const bool ok = m_page.CheckProfileLayout(&m_store, a, b, 0);
  if (refill) m_grid->LoadRows(true);
  return ok;
}

// Stores the page's rows in place of the group's stored ones: validate, delete, write, commit,
// then the options. The progress may be null. It is taken by value, so the progress window is gone
// on every return, whether the save succeeded or not.
bool CDlgProfileLayout::SaveLayout(std::unique_ptr<dw::IProgress> progress) {
  std::wstring message;
  if (!m_grid->ValidateRows(&message)) {
    progress.reset();  // a message comes without the progress window over it
    Warn(message, this, dw::MsgIcon::None);
    if (wxWindow* window = GetGridWindow()) window->SetFocus();
    return false;
  }
  // The stored rows go and the new ones come in one transaction: a failure on the way puts the
  // stored rows back instead of leaving the group empty.
  m_store.BeginTransaction();
  // The ids are collected before the first deletion, so the loop does not walk a list that it is
  // changing.
  dw::IdList ids;
  m_store.GetProfilelayoutIdList(m_groupId, ids);
  int32_t done = 0;
  // One bar covers both halves: with 300 stored and 320 new rows the range is 0 to 620. Deleting
  // takes it to 300, and done is passed to SaveProfileLayout so that writing goes on from there.
  if (progress) progress->SetRange(0, static_cast<int32_t>(ids.size()) + m_page.GetLayoutSize());
  for (const int32_t id : ids) {
    if (!m_store.DeleteProfilelayoutObject(id)) {
      // The transaction is ended before the message appears, so it is not held open while the box
      // waits for the user.
      m_store.AbortTransaction();
      progress.reset();
      Warn(LoadLayoutGridString(dw::IDS_LG_DELETE_ROWS_FAILED), this, dw::MsgIcon::Error);
      return false;
    }
    if (progress) {
      progress->SetPos(++done);
      progress->PeekAndPump();
    }
  }
  // A row writer, when one is set, replaces the document's own save and gets no progress. A false
  // from either of them rolls back the deletions as well.
  const bool written = m_rowWriter ? m_rowWriter(m_page, m_groupId)
                                   : m_doc.Layouts().SaveProfileLayout(m_page, m_groupId, progress.get(), done);
  if (!written) {
    m_store.AbortTransaction();
    progress.reset();
    Warn(LoadLayoutGridString(dw::IDS_LG_CREATE_ROWS_FAILED), this, dw::MsgIcon::Error);
    return false;
  }
  m_store.CommitTransaction();
  progress.reset();
  // Changed only after a commit, so a failed save leaves the count of the last successful one for
  // GetSavedRows.
  m_savedRows = m_page.GetLayoutSize();
  // The options are written after the commit and so are not covered by the transaction above.
  m_options.WriteToProject(m_store);
  // The saved rows are a change of the project that closing it must ask about.
  m_doc.SetModifiedFlag(true);
  // With the flag cleared, OnLayoutChosen does not ask about rows that have just been saved.
  m_grid->SetModified(false);
  return true;
}

// Replaces the page's rows with the stored ones of the current group; edits not saved before are
// lost. The group is not a parameter: OnLayoutChosen and OnCancel write the project's
// curparangname just before they call this.
void CDlgProfileLayout::ReloadGroup() {
  m_grid->SetNumberRows(0);
  const int32_t id = m_doc.Layouts().LoadProfileLayout(m_page);
  // 0 means that no group id came back; m_groupId then keeps its value instead of pointing at
  // nothing.
  if (id != 0) m_groupId = id;
  m_grid->LoadRows(true);
}

void CDlgProfileLayout::OnUpdatePages() {
  // The range is tested only when both fields could be read, so the user sees one message at a
  // time.
  if (!ReadPages() || !CheckPageRange()) return;
  CheckLayout(static_cast<int32_t>(m_startPage), static_cast<int32_t>(m_endPage));
}

void CDlgProfileLayout::OnJustifyNoBreak() {
  if (!ReadPages() || !CheckPageRange()) return;
  CProfileDrawPage::set_support(m_supportFolder.c_str());
  // Emptied only after both page checks have passed, so a refused range leaves the grid as it is.
  m_grid->SetNumberRows(0);
  m_page.UpdateProfilePageLayout(&m_store, m_groupId, static_cast<int>(m_startPage), static_cast<int>(m_endPage), 0);
  m_grid->LoadRows(true);
}

void CDlgProfileLayout::OnJustify() {
  if (!ReadPages()) return;
  std::wstring message;
  // The rows are validated before the user is asked, so no confirmation is requested for a layout
  // that would be refused anyway.
  if (!m_grid->ValidateRows(&message)) {
    Warn(message, this, dw::MsgIcon::None);
    return;
  }
  CDlgProfileLayoutCheck confirm(m_startPage, m_endPage, m_split, this);
  if (confirm.ShowModal() != wxID_OK) return;
  // Remembered only after OK, and offered as the preselection the next time the question comes up.
  m_split = confirm.GetSplit();
  CProfileDrawPage::set_support(m_supportFolder.c_str());
  // Up to here nothing has touched the rows: a bad page number, an invalid row or a cancelled
  // confirmation leaves the grid filled.
  m_grid->SetNumberRows(0);
  m_page.UpdateProfileLayout(&m_store, m_groupId, static_cast<int>(m_startPage), static_cast<int>(m_endPage), m_split);
  m_grid->LoadRows(true);
}

void CDlgProfileLayout::OnLayoutChosen() {
  const int chosen = m_layoutBox->GetSelection();
  // The box has already moved to the new entry when the event arrives, while the grid still shows
  // the group at m_currentIndex. That index is needed to put the box back.
  if (chosen != m_currentIndex) {
    if (m_grid->IsModified()) {
      const dw::MsgResult answer = dw::GetUserInterface().MessageBox(
          LoadLayoutGridString(dw::IDS_LG_SAVE_CHANGES), GetTitle().ToStdWstring(), dw::MsgButtons::YesNoCancel,
          dw::MsgIcon::Question, dw::MsgResult::Yes);
      if (answer == dw::MsgResult::Cancel) {
        // SetSelection sends no choice event, so putting the box back does not call this handler
        // again.
        m_layoutBox->SetSelection(m_currentIndex);
        return;
      }
      // A save that failed keeps the group and its rows (the message has been shown).
      if (answer == dw::MsgResult::Yes && !SaveLayout()) {
        m_layoutBox->SetSelection(m_currentIndex);
        return;
      }
    }
    // Reached after a save, after No, or when nothing was changed. After No the edits are given up
    // here, and the reload below replaces them.
    m_grid->SetModified(false);
    m_currentIndex = chosen;
  }
  if (chosen < 0) return;
  const std::wstring text = m_layoutBox->GetString(static_cast<unsigned>(chosen)).ToStdWstring();
  if (text.empty()) return;
  // Reverses the packing done in FillLayoutBox: the client data is the id itself and not an
  // address.
  const auto id = static_cast<int32_t>(reinterpret_cast<intptr_t>(m_layoutBox->GetClientData(static_cast<unsigned>(chosen))));
  // The default group is written under its stored name. Going by id keeps it apart from another
  // group whose own name happens to equal the translated text.
  const std::wstring name = id == m_defaultGroupId ? std::wstring(kDefaultGroup) : text;
  if (CProject* project = m_store.GetProjectObjectOriginal()) project->WriteSubAttribute(L"curparangname", name);
  ReloadGroup();
}

void CDlgProfileLayout::OnLayoutManagement() {
  std::wstring name;
  // False leaves the grid, the box and the modified flag as they were.
  if (!m_doc.Layouts().SelectProfileLayoutGroup(name)) return;
  ReloadGroup();
  FillLayoutBox(name);
  m_doc.SetModifiedFlag(true);
}

// The grid does the work and asks for the method through the callback installed in the
// constructor, which opens the small dialog 828.
void CDlgProfileLayout::OnAdditionalDistance() { m_grid->EditAdditionalDistance(&m_store); }

// Common end of OK and the section view: both save in the same way and differ only in the modal
// result. Unreadable page fields stop it, although the whole layout is checked and saved whatever
// range they hold.
void CDlgProfileLayout::SaveAndClose(int result) {
  if (!ReadPages()) return;
  // A whole city's layout has tens of thousands of rows: a progress window moves while they are
  // checked, deleted from the store and written again (it goes before any message), and the
  // dialog takes no input meanwhile.
  bool saved = false;
  {
    // The inner block ends this before the grid is refilled or the dialog closes, so the dialog is
    // enabled again by then.
    const DisabledWhile busy(this);
    std::unique_ptr<dw::IProgress> progress =
        dw::GetUserInterface().CreateProgress(LoadLayoutGridString(dw::IDS_LG_STORING_ROWS));
    // The work deletes and rewrites the group's rows as one unit, so no cancel is offered in the
    // middle.
    progress->OfferNoCancel();
    // The rows are stored from the page: the grid, emptied by the check, is filled again only
    // for a dialog that stays open. A refused validation or a failed save keeps it open with the
    // rows as edited.
    CheckLayout(1, -1, false);
    // Lets the window move once between the check and the save.
    progress->PeekAndPump();
    saved = SaveLayout(std::move(progress));
  }
  if (!saved) {
    // The check has emptied the grid: with 40 rows in the page and 0 in the grid the rows are
    // loaded again. For a page without rows the counts agree and there is nothing to load.
    if (m_grid->GetNumberRows() != m_page.GetLayoutSize()) m_grid->LoadRows(true);
    return;
  }
  SaveGridLayout();
  EndModal(result);
}

// The names of the webs of the group's profile areas that the page's rows already show, in
// the areas' order, each once.
std::vector<std::wstring> CDlgProfileLayout::WebsAlreadyLaidOut() const {
  std::vector<std::unique_ptr<CHxProfileArea>> areas;
  m_doc.Sheets().GetProfileAreaList(m_groupId, areas);
  // One entry per layout row, found through the route the row starts with. Repeated webs do no
  // harm, as the list is only searched.
  std::vector<int32_t> shown;
  for (int i = 0; i < m_page.GetLayoutSize(); ++i)
    if (const CProfileLayoutDat* row = m_page.GetLayoutDat(i))
      shown.push_back(m_doc.Network().GetWebIdOfObject(static_cast<int32_t>(row->GetStRouteID())));
  std::vector<int32_t> webs;
  std::vector<std::wstring> names;
  for (const auto& area : areas) {
    const int32_t web = area->GetPareawebid();
    // A web may have several areas, each with its own range of routes. Areas of webs 7, 3 and 7,
    // all shown in the layout, give the names of 7 and 3, once each.
    if (std::find(webs.begin(), webs.end(), web) != webs.end()) continue;
    webs.push_back(web);
    const CPipeObject* record = m_store.GetWebObjectOriginal(web);
    // A web without a record is left out, as there is no name to read for it.
    if (record != nullptr && std::find(shown.begin(), shown.end(), web) != shown.end())
      names.push_back(record->GetSubAttribute(L"webname"));
  }
  return names;
}

// With "Append Existing Layout" ticked over a group that is laid out already, the new rows would
// come after the existing ones, on new pages (a web the layout shows would come twice): the user
// says whether to append, replace the rows or leave the layout as it is, replacing being what
// Return answers (a second run of the same areas means a new layout far more often than a
// second copy). False for the last.
bool CDlgProfileLayout::ConfirmAppend(_DRAWLAYOUTOPTION& options) {
  // There is nothing to ask when the layout replaces the rows anyway, or when the page has none to
  // append to.
  if (options.bAppend == 0 || m_page.GetLayoutSize() == 0) return true;
  const std::vector<std::wstring> webs = WebsAlreadyLaidOut();
  std::wstring text;
  if (!webs.empty()) {
    std::wstring names;
    // Joins the names with a comma and a blank, without one before the first.
    for (const std::wstring& name : webs) names += (names.empty() ? L"" : L", ") + name;
    text = dw::InsertMessageArgs(
        DialogText(L"このレイアウトには既にネットワーク「%1」が配置されています。既存の行の後に、新しいページとして"
                   L"もう一度追加しますか?\n\nはい: もう一度追加する\nいいえ: 既存のレイアウトを置き換える\n"
                   L"キャンセル: レイアウトをそのままにする",
                   L"The layout already shows web \"%1\". Append it again after the existing rows, on new pages?\n\n"
                   L"Yes: append it again\nNo: replace the existing layout\nCancel: leave the layout as it is"),
        names.c_str(), nullptr);
  } else {
    // There are rows at this point, so the text names at least one page even if the highest page
    // number is 0.
    const std::wstring pages = dw::FormatW(L"%d", std::max(1, m_page.GetMaxPage(0)));
    text = dw::InsertMessageArgs(
        DialogText(L"このレイアウトには既に %1 ページあります。新しい行を既存の行の後に、新しいページとして追加しますか?"
                   L"\n\nはい: 追加する\nいいえ: 既存のレイアウトを置き換える\nキャンセル: レイアウトをそのままにする",
                   L"The layout already has %1 pages. Append the new rows after the existing ones, on new pages?\n\n"
                   L"Yes: append them\nNo: replace the existing layout\nCancel: leave the layout as it is"),
        pages.c_str(), nullptr);
  }
  const dw::MsgResult answer = dw::GetUserInterface().MessageBox(text, GetTitle().ToStdWstring(),
                                                                 dw::MsgButtons::YesNoCancel, dw::MsgIcon::Question,
                                                                 dw::MsgResult::No);
  if (answer == dw::MsgResult::Cancel) return false;
  // Changes the caller's options, so the layout that follows replaces the rows. After Yes the flag
  // stays as the dialog set it.
  if (answer == dw::MsgResult::No) options.bAppend = 0;
  return true;
}

void CDlgProfileLayout::OnAutoLayout() {
  CHxProfileArea templateArea;
  dw::CAttributeMap defaults;
  // Without a definition manager or a profilearea definition the template stays as constructed.
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"profilearea", defaults)) templateArea.Initialize(defaults);
  dw::KeyValueArray webs;
  m_doc.Network().GetWebNameList(webs);
  // A layout of many areas (a city's webs) shows its progress, area by area, until the grid
  // shows the rows it made.
  std::unique_ptr<dw::IProgress> progress;
  // The function passed in runs only after OK in the area dialog, when the areas have been written
  // to the store. Its result tells whether a layout was made, 0 meaning none. The progress is
  // declared outside it because the window is still needed while the grid loads the rows.
  const bool laidOut = RunAutomaticLayout(m_doc, m_groupId, templateArea, webs, this, [&](const _DRAWLAYOUTOPTION& asked) {
    // A copy, because the user's answer in ConfirmAppend may clear bAppend.
    _DRAWLAYOUTOPTION options = asked;
    if (!ConfirmAppend(options)) return 0;  // nothing laid out; the areas go back as they were
    m_grid->SetNumberRows(0);  // the grid holds the rows the layout replaces or appends to
    CProfileDrawPage::set_support(m_supportFolder.c_str());
    dw::IdList areas;
    // Counted from the store and not from the dialog, so areas added or deleted in this run are
    // already taken into account.
    m_store.GetProfileareaIdList(m_groupId, areas);
    if (areas.size() > kProgressAreas) {
      progress = dw::GetUserInterface().CreateProgress(dw::drawing::LoadDrawingString(dw::drawing::IDS_LAYING_OUT));
      // A layout stopped half-way would leave a part of the webs laid out: it goes to its end.
      progress->OfferNoCancel();
      progress->SetRange(0, static_cast<int32_t>(areas.size()));
      progress->SetText(dw::drawing::LoadDrawingString(dw::drawing::IDS_LAYING_OUT));
      progress->PeekAndPump();
    }
    // Null for a small number of areas. The page gets only a plain pointer, which is taken back
    // right after the layout so that it cannot outlast the window.
    m_page.SetLayoutProgress(progress.get());
    // A layouter, when one is set, takes the place of the page's own automatic layout and gets the
    // same group and options.
    const int result = m_autoLayouter ? m_autoLayouter(m_page, m_groupId, options)
                                      : m_page.CreateProfileLayout(&m_store, m_groupId, options);
    m_page.SetLayoutProgress(nullptr);
    return result;
  });
  if (laidOut) {
    // The rows go in without a redraw of each cell: the grid is drawn once, when they all are in.
    // The progress window, shown for a layout of many areas, goes on moving over the rows.
    if (progress) {
      // The first row sets a new range, because the bar counted areas until now and counts rows
      // from here on.
      m_grid->SetRowLoadStep([&progress](long row, long rows) {
        if (row == 0) progress->SetRange(0, static_cast<int32_t>(rows));
        progress->SetPos(static_cast<int32_t>(row));
        progress->PeekAndPump();
      });
    }
    m_grid->SetPaintMode(false);
    m_grid->LoadRows(true);
    m_grid->SetPaintMode(true);
    // The step refers to the local progress variable, so it must be removed before this function
    // returns.
    m_grid->SetRowLoadStep(nullptr);
  }
}

void CDlgProfileLayout::OnLayoutSettings() {
  // The settings are edited in a copy, so the comparison further down can tell whether a file
  // really changed and Cancel needs no undoing.
  dw::shell::CProfileLayoutOptionData edited;
  edited.CopyFrom(m_options);
  edited.SetFormatFolder(m_options.FormatFolder());
  bool ok = false;
  // A supplied function takes the place of the settings window; it changes the data in place and
  // returns whether to accept it.
  if (m_optionsDialog) {
    ok = m_optionsDialog(edited);
  } else {
    // The format editor is looked for in the folder of the running program.
    const std::wstring programFolder =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath().ToStdWstring();
    CDlgProfileLayoutOption dialog(edited, programFolder,
                                   [](const std::vector<std::wstring>& argv) {
                                     return dw::platform::shell::StartProgram(argv);
                                   },
                                   this);
    ok = dialog.ShowModal() == wxID_OK;
    if (ok) edited.CopyFrom(dialog.GetData());
  }
  // Confirming without changing a file ends here too: the project is not marked as modified and
  // the rows are not checked again.
  if (!ok || edited.IsSameFiles(m_options)) return;
  m_options.CopyFrom(edited);
  // Written at once and not with the rows; OnCancel of this dialog does not put the former files
  // back.
  m_options.WriteToProject(m_store);
  m_doc.SetModifiedFlag(true);
  // The new format files can matter on any page, so the check runs from page 1 to the highest one
  // and not over the range in the page fields.
  CheckLayout(1, -1);
}

void CDlgProfileLayout::OnOK() { SaveAndClose(wxID_OK); }

void CDlgProfileLayout::OnSectionView() {
  // Tested again here, since the button's state may be older than the last change to the grid.
  if (CanShowSectionView()) SaveAndClose(dw::doc::kCommandShowSectionView);
}

bool CDlgProfileLayout::CanShowSectionView() const { return m_grid->GetNumberRows() > 0 && !m_doc.IsSlaveMode(); }

bool CDlgProfileLayout::CanEditAdditionalDistance() const {
  // At least two rows are required; a single one is not enough for this command.
  if (m_grid->GetNumberRows() <= 1) return false;
  // With the whole row highlighted, the column selection says nothing, so the grid's edit state
  // decides instead.
  if (m_grid->IsHighlightRow()) return !m_grid->IsEditable();
  std::vector<unsigned> cols, rowsSelected;
  m_grid->GetSelectedColsAndRows(&cols, &rowsSelected);
  // Looked up by its heading, so the test does not depend on the column's position.
  const int addCol = m_grid->FindColumn(dw::IDS_LG_ADD_DIST);
  // The selection must lie wholly in the additional distance column. The test for an empty
  // selection is needed because all_of is true for an empty range.
  return !cols.empty() &&
         std::all_of(cols.begin(), cols.end(), [&](unsigned c) { return static_cast<int>(c) == addCol; });
}

void CDlgProfileLayout::OnCancel() {
  // Switching groups writes curparangname at once, so Cancel puts back the name found on entry.
  // The reload then returns the caller's page to that group's stored rows, without the unsaved
  // edits. Rows saved while switching stay saved.
  if (CProject* project = m_store.GetProjectObjectOriginal()) project->WriteSubAttribute(L"curparangname", m_entryName);
  ReloadGroup();
  CDlgParentGrid::OnCancel();
}
