// The Grid View Display Item Settings dialog and the runoff analysis file dialog.
#include "app/program/display_items_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/grid_strings.h"
#include "app/grids/layout_grid_strings.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/setting_grid_strings.h"
#include "app/objectgrids/gllateral_strings.h"
#include "app/objectgrids/inters_strings.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "app/objectgrids/pipesec_strings.h"
#include "base/app/module.h"
#include "widgets/controls/browse_edit.h"

using dw::dialogs::DialogText;
using dw::shell::CGridDisplayItems;

// ---- the texts of grid kinds and headings

std::wstring GridViewItemText(int32_t id) {
  // An id of 0 or below never reaches the tables: the loaders take an unsigned id, so -1 would
  // turn into 4294967295.
  if (id <= 0) return {};
  // The tables share their ids: one id names one text in each table that has it.
  using Loader = std::wstring (*)(uint32_t);
  static constexpr Loader kTables[] = {
      dw::LoadDataGridString,    dw::LoadNetGridString,     dw::LoadSettingGridString,
      dw::LoadLayoutGridString,  dw::LoadGridString,        dw::objectgrids::LoadObjectGridString,
      dw::objectgrids::LoadIntersString, dw::objectgrids::LoadGlLateralString, dw::objectgrids::LoadPipesecString};
  // The tables are asked in the order listed and an empty text means "not in this table". An id
  // known only to the third table costs two empty answers first, and an id known to none gives an
  // empty string.
  for (const Loader load : kTables) {
    std::wstring text = load(static_cast<uint32_t>(id));
    if (!text.empty()) return text;
  }
  return {};
}

// CDlgGridSetting gives its model dw::shell::GridItemText, not GridViewItemText, so the tables
// above reach the dialog through the source set here. Run it before a dialog is made.
void InstallGridViewItemTexts() { dw::shell::SetGridItemTextSource(GridViewItemText); }

// ---- display items

CDlgGridSetting::CDlgGridSetting(wxWindow* parent, const dw::shell::CGridColumnSettingMap& settings, bool inputCoord)
    : CHxResizeDialog(862),
      m_items(std::make_unique<CGridDisplayItems>(settings, inputCoord, dw::shell::GridItemText)) {
  // Only the controls are made here. The view names and lists are filled in OnInitDialog, because
  // the caller chooses the first view with SetViewGridId after construction.
  Create(parent, wxID_ANY, DialogText(L"グリッドビュー表示項目の設定", L"Grid View Display Item Settings"), wxDefaultPosition,
         wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_view = new wxChoice(this, IDC_VIEW);
  top->Add(dw::dialogs::LabelledRow(this, DialogText(L"設定するビュー:", L"View to set:"), m_view, 120), 0, wxEXPAND | wxALL, 6);
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, 10012, DialogText(L"表示可能", L"Displayable")));
  m_displayable = new wxListBox(this, IDC_DISPLAYABLE, wxDefaultPosition, wxSize(200, 260));
  left->Add(m_displayable, 1, wxEXPAND);
  lists->Add(left, 1, wxEXPAND | wxRIGHT, 6);
  auto* middle = new wxBoxSizer(wxVERTICAL);
  middle->AddStretchSpacer();
  middle->Add(new wxButton(this, IDC_ADD, DialogText(L"追加 -->", L"Add -->")), 0, wxEXPAND | wxBOTTOM, 6);
  middle->Add(new wxButton(this, IDC_DELETE, DialogText(L"<-- 削除", L"<-- Delete")), 0, wxEXPAND);
  middle->AddStretchSpacer();
  lists->Add(middle, 0, wxEXPAND | wxRIGHT, 6);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxStaticText(this, 10013, DialogText(L"現在表示中", L"Currently displayed")));
  m_displayed = new wxListBox(this, IDC_DISPLAYED, wxDefaultPosition, wxSize(200, 260));
  right->Add(m_displayed, 1, wxEXPAND);
  lists->Add(right, 1, wxEXPAND | wxRIGHT, 6);
  auto* order = new wxBoxSizer(wxVERTICAL);
  order->AddStretchSpacer();
  order->Add(new wxButton(this, IDC_UP, DialogText(L"上へ", L"Up")), 0, wxEXPAND | wxBOTTOM, 6);
  order->Add(new wxButton(this, IDC_DOWN, DialogText(L"下へ", L"Down")), 0, wxEXPAND);
  order->AddStretchSpacer();
  lists->Add(order, 0, wxEXPAND);
  top->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_RESET, DialogText(L"リセット", L"Reset")), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, dw::shell::IDC_UPDATE_WITHOUT_SAVING, DialogText(L"保存せずに更新", L"Update without saving")));
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"Cancel")));
  top->Add(buttons, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);

  // Ties a button to a CGridDisplayItems method without arguments. The handler holds its own copy
  // of the method pointer, so it outlives this local lambda. The lists are shown again after each
  // operation, since one click can change the lists, the selections and which buttons are enabled.
  auto act = [this](int id, void (CGridDisplayItems::*operation)()) {
    Bind(wxEVT_BUTTON, [this, operation](wxCommandEvent&) {
      ((*m_items).*operation)();
      ShowLists();
    }, id);
  };
  act(IDC_ADD, &CGridDisplayItems::Add);
  act(IDC_DELETE, &CGridDisplayItems::Delete);
  act(IDC_UP, &CGridDisplayItems::Up);
  act(IDC_DOWN, &CGridDisplayItems::Down);
  act(IDC_RESET, &CGridDisplayItems::Reset);
  // This button closes with its own id as the result, so the caller can tell it from OK and still
  // copy the tables back.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(dw::shell::IDC_UPDATE_WITHOUT_SAVING); },
       dw::shell::IDC_UPDATE_WITHOUT_SAVING);
  m_view->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    m_items->SelectView(m_view->GetSelection());
    ShowLists();
  });
  // ShowLists refills the list that was just clicked and selects the row again from the model.
  // This does not loop, because wxListBox::SetSelection sends no event.
  m_displayed->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    m_items->SelectDisplayed(m_displayed->GetSelection());
    ShowLists();
  });
  m_displayable->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    m_items->SelectDisplayable(m_displayable->GetSelection());
    ShowLists();
  });
}

CDlgGridSetting::~CDlgGridSetting() = default;

// Gives 0 when there are no views, the same value m_firstGridId starts with. Otherwise the result
// can be handed to SetViewGridId of a later dialog to reopen on the same view.
int32_t CDlgGridSetting::GetViewGridId() const {
  return m_items->GetViewCount() > 0 ? m_items->GetGridId(m_items->GetViewIndex()) : 0;
}

bool CDlgGridSetting::OnInitDialog() {
  SetDialogName(L"CDlgGridSetting");
  CHxResizeDialog::OnInitDialog();
  // Names are appended in model order, so a position in the choice equals the view index.
  // SelectView and ShowLists both rely on this; sorting the choice would break them.
  for (int32_t i = 0; i < m_items->GetViewCount(); ++i) m_view->Append(m_items->GetViewName(i));
  const int32_t index = m_items->IndexOfGrid(m_firstGridId);
  // A grid id that the model does not know gives a negative index, and the dialog then opens on
  // the first view.
  m_items->Open(index < 0 ? 0 : index);
  ShowLists();
  m_displayed->SetFocus();
  return true;
}

// Copies the model's state to the controls, never the other way. Code that changes m_items must
// call this afterwards, or the lists and buttons show the old state.
void CDlgGridSetting::ShowLists() {
  m_view->SetSelection(m_items->GetViewIndex());
  auto fill = [](wxListBox* list, const std::vector<CGridDisplayItems::Item>& items, int32_t selection) {
    list->Freeze();
    list->Clear();
    for (const auto& item : items) list->Append(item.text);
    // Clear has dropped the old selection, so an index out of range leaves nothing selected. With
    // 3 items, 0 to 2 select a row, while -1 and 3 do not.
    if (selection >= 0 && selection < static_cast<int32_t>(items.size())) list->SetSelection(selection);
    list->Thaw();
  };
  fill(m_displayed, m_items->Displayed(), m_items->DisplayedSelection());
  fill(m_displayable, m_items->Displayable(), m_items->DisplayableSelection());
  // The four buttons are found by id and used without a null check, so the constructor must create
  // each of them under these ids.
  FindWindow(IDC_ADD)->Enable(m_items->CanAdd());
  FindWindow(IDC_DELETE)->Enable(m_items->CanDelete());
  FindWindow(IDC_UP)->Enable(m_items->CanUp());
  FindWindow(IDC_DOWN)->Enable(m_items->CanDown());
}

void CDlgGridSetting::Finish(int code) {
  // The model is finished before the dialog ends, so that its tables are complete when the caller
  // runs CopyTablesBack.
  m_items->Finish();
  // EndModal is valid only while ShowModal runs. For a dialog shown another way the code is just
  // stored, to be read with GetReturnCode.
  if (IsModal()) EndModal(code);
  else SetReturnCode(code);
}

// OK takes the same model step as Finish but leaves the closing to the base class. The program's
// settings change only when the caller copies the tables back.
void CDlgGridSetting::OnOK() {
  m_items->Finish();
  CHxResizeDialog::OnOK();
}

// ---- runoff analysis file

CSwmmOptDlg::CSwmmOptDlg(wxWindow* parent) : CHxResizeDialog(869) {
  // Title and label stay empty here because the caller sets m_nMode after construction;
  // OnInitDialog fills them in.
  Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_label = new wxStaticText(this, IDC_LABEL, wxEmptyString);
  m_file = new CXREditBrowseCtrl(this, IDC_FILE, wxDefaultPosition, wxSize(420, -1));
  top->Add(m_label, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(m_file, 0, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  SetSizer(top);
}

bool CSwmmOptDlg::OnInitDialog() {
  SetDialogName(L"CSwmmOptDlg");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // Only 1 selects the water elevation profile; any other value is treated as the analysis tool.
  const bool profile = m_nMode == 1;
  m_label->SetLabel(profile ? DialogText(L"拡張縦断データファイル名:", L"Extend longitudinal section data file name:")
                            : DialogText(L"解析ツールファイル名:", L"Analysis tool file name:"));
  // The filter is a list of pairs, a shown text and its pattern, separated by "|" and closed by
  // "||". Each mode offers its own file type first and all files second.
  m_file->EnableFileBrowseButton(
      std::wstring(), profile ? DialogText(L"拡張縦断データ(*.edf)|*.edf|すべてのファイル (*.*)|*.*||",
                                           L"Extend Longitudinal Section Data(*.edf)|*.edf|All Files (*.*)|*.*||")
                              : DialogText(L"解析ツールファイル(*.xls)|*.xls|すべてのファイル (*.*)|*.*||",
                                           L"Analysis Tool File(*.xls)|*.xls|All Files (*.*)|*.*||"));
  if (profile) m_file->SetFileDialogTitle(DialogText(L"拡張縦断データの選択", L"Select extend longitudinal section data"));
  SetTitle(profile ? DialogText(L"流出解析用水位縦断", L"Water elevation profile for runoff analysis")
                   : DialogText(L"流出解析オプション", L"Runoff analysis option"));
  m_file->SetText(m_strFilePath);
  // Sizes are computed only now, since the label's text depends on the mode and counts towards the
  // smallest width.
  GetSizer()->SetSizeHints(this);
  return true;
}

void CSwmmOptDlg::OnOK() {
  // The path is read before the base class closes the dialog, and taken as it stands, even when
  // empty. After Cancel, m_strFilePath keeps the value the caller set.
  m_strFilePath = m_file->GetText();
  CHxResizeDialog::OnOK();
}
