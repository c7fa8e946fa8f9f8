// The support-file grid and the Preferences page and File Management dialog that host it.
#include "app/program/option_file_grid.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shell/model/shell_strings.h"
#include "app/shell/model/support_file_rules.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;
using dw::shell::SupportPathResult;
using P = CSupportFilePathParam;

namespace {

constexpr int kSupportGridSubMenu = 6;
// Room beside a row name in its heading: the 2 units the heading keeps on either side and a few
// to spare.
constexpr int kNameMargin = 10;
// The edit commands of the popup menu, handled by the grid base.
constexpr int kGridMenuCommands[] = {57632, 57634, 57635, 57637, 57642};

}  // namespace

// ---- the grid

COptionFileSelectGrid::COptionFileSelectGrid() {
  // Each row stands for one entry of the support set, found through the id stored in its heading,
  // so the user may not move, insert or delete rows.
  m_rowMovesAllowed = false;
  m_insertRowAllowed = false;
  m_rowDeleteAllowed = false;
  m_currentRowMarker = false;
  // The default chooser works on this grid's own m_files and captures this, so the grid must stay
  // at its address while the chooser is in use.
  m_chooser = [this](CSupportFilePath::PathID id, std::wstring& path) { return m_files.SelectFile(id, path, nullptr, true); };
}

// The entry id lives in the param of the row's heading cell (column -1), where OnSetup puts it,
// because row numbers and ids need not agree. Any row outside the grid gives -1, which callers
// test before casting to PathID.
int32_t COptionFileSelectGrid::EntryOfRow(long row) const {
  if (row < 0 || row >= GetNumberRows()) return -1;
  return static_cast<int32_t>(GetCellParam(-1, row));
}

void COptionFileSelectGrid::OnSetup() {
  // The program's grid settings, except that Enter always moves down in this grid.
  m_ownSettings = std::make_unique<dw::shell::CHxSettings>(Settings());
  // Set on the grid's private copy, so the shared settings keep their own move mode. The copy is
  // installed before the base setup runs, so the base already finds it in place.
  m_ownSettings->m_nCellMoveMode = 1;
  SetSettings(m_ownSettings.get());
  CHxGrid::OnSetup();
  UseHints(true);
  SetVScrollMode(0);
  SetHScrollMode(0);
  EmptyMenu();
  AddPopupMenuItems(kSupportGridSubMenu);
  EnablePopupMenu(true);
  SetNumberCols(1);
  SetNumberRows(0);
  if (!m_heading.empty()) QuickSetText(0, -1, m_heading);
  // Rows are appended one at a time: with three rows present, GetNumberRows() gives 3, the count
  // grows to 4, and the new entry fills row 3. SupportGridEntries decides which entries appear and
  // in what order.
  for (CSupportFilePath::PathID id : dw::shell::SupportGridEntries(m_files)) {
    const P& entry = m_files[id];
    const long row = GetNumberRows();
    SetNumberRows(row + 1);
    dw::CUGCell heading;
    GetCell(-1, row, &heading);
    heading.SetText(entry.GetName());
    // EntryOfRow reads this id back; without it, edits, hints and refreshes could not find their
    // entry.
    heading.SetParam(id);
    heading.SetAlignment(dw::UG_ALIGNLEFT);
    SetCell(-1, row, &heading);
    dw::CUGCell cell;
    GetCell(0, row, &cell);
    cell.SetText(entry.GetPathStr());
    // A read-only entry gets no button, so its path is neither typed over nor chosen; the others
    // get the button that OnCellTypeNotify answers.
    if (entry.IsReadonly()) {
      cell.SetReadOnly(true);
    } else {
      cell.SetCellType(dw::UGCT_BUTTON2);
    }
    SetCell(0, row, &cell);
  }
  // Cleared once the rows are filled, so edit flags found later come from changes made after
  // setup.
  m_files.ClearEditFlg();
}

// Sets heights in the grid's model only; COptionFileGridHost::Layout then copies them to the
// wxGrid. An empty result, with no row to size, leaves the present heights alone.
void COptionFileSelectGrid::LayoutRows(int32_t clientHeight) {
  const dw::shell::SupportGridRows layout = dw::shell::SupportGridRowHeights(GetNumberRows(), clientHeight);
  if (layout.rows.empty()) return;
  SetTH_Height(layout.heading);
  for (size_t row = 0; row < layout.rows.size(); ++row) SetRowHeight(static_cast<long>(row), layout.rows[row]);
}

void COptionFileSelectGrid::LayoutColumns(int32_t clientWidth, int32_t widestName) {
  if (clientWidth <= 0 || GetNumberCols() == 0) return;
  const auto [heading, path] = dw::shell::SupportGridColumnWidths(clientWidth, widestName);
  SetSH_Width(heading);
  SetColWidth(0, path);
}

// Refills every row from the set, not just the edited one, so the cells still agree with it when a
// change reaches more than one entry.
void COptionFileSelectGrid::RefreshPaths() {
  for (long row = 0; row < GetNumberRows(); ++row) {
    QuickSetText(0, row, m_files.GetSupportFilePath(static_cast<CSupportFilePath::PathID>(EntryOfRow(row))));
  }
  RedrawCol(0);
}

// The common way in for typed and chosen paths. False means that the path was rejected or the row
// has no entry; the cells are then left untouched. True covers both an accepted path and one the
// set declined in favour of its own.
bool COptionFileSelectGrid::TakePath(long row, const std::wstring& path) {
  const int32_t entry = EntryOfRow(row);
  if (entry < 0) return false;
  switch (dw::shell::ApplySupportFilePath(m_files, static_cast<CSupportFilePath::PathID>(entry), path)) {
    case SupportPathResult::Rejected:
      return false;
    case SupportPathResult::Kept:
      // The set kept its path: the cell shows it again instead of the typed one.
    case SupportPathResult::Accepted:
      RefreshPaths();
      return true;
  }
  return false;
}

// A cancelled edit, or one outside the path column, is let through without touching the set. A
// rejected path returns 0, so the finish of the edit is refused.
int COptionFileSelectGrid::OnEditFinish(int col, long row, dw::CGridEdit*, const std::wstring& text, bool cancelled) {
  if (cancelled || col != 0) return true;
  return TakePath(row, text) ? 1 : 0;
}

int COptionFileSelectGrid::OnCellTypeNotify(long, int col, long row, long msg, long) {
  if (msg != dw::UGCT_BUTTONCLICK || col != 0) return true;
  const int32_t entry = EntryOfRow(row);
  if (entry < 0) return true;
  // The chooser starts from the path shown in the cell and overwrites this local copy; if it
  // returns false, the set and the cell stay as they were.
  std::wstring path = QuickGetText(col, row);
  if (m_chooser(static_cast<CSupportFilePath::PathID>(entry), path)) TakePath(row, path);
  return true;
}

// The column is ignored, so the hint is the entry's path wherever on the row it is asked for. An
// empty path gives no hint.
int COptionFileSelectGrid::OnHint(int, long row, int, std::wstring* text) {
  const int32_t entry = EntryOfRow(row);
  if (entry < 0 || !text) return false;
  *text = m_files.GetSupportFilePath(static_cast<CSupportFilePath::PathID>(entry));
  return !text->empty();
}

// Only the ids listed in kGridMenuCommands are passed on; any other item is ignored.
void COptionFileSelectGrid::OnMenuCommand(int, long, int, int item) {
  for (int command : kGridMenuCommands) {
    if (command == item) RouteCommand(item, nullptr);
  }
}

// ---- the host window

COptionFileGridHost::COptionFileGridHost(wxWindow* parent, wxWindowID id, const CSupportFilePath& files) {
  // OnSetup builds the rows from this copy and the heading text, so both are filled before the
  // window is created. Edits stay in the copy, and the caller's set is not changed.
  m_grid.SupportFiles().Copy(files);
  m_grid.SupportFiles().SetRememberLastFolderFlg(files.IsRememberLastFolder());
  m_grid.SetHeadingText(dw::shell::LoadShellString(dw::shell::IDS_SUPPORT_FILE_HEADING));
  m_window = new dw::CUGWindow(parent, id, m_grid);
  // At least wide enough for every row name whole beside its path (the border aside).
  m_window->SetMinSize(wxSize(std::max(420, WidthForNames() + 4), 300));
  // After the grid took its new size: the rows then share exactly the height it has.
  m_window->GetGrid()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    // Queued on the window itself, so a call still pending when the window is destroyed is dropped
    // with it.
    m_window->CallAfter([this] { Layout(); });
  });
}

COptionFileGridHost::~COptionFileGridHost() {
  // The window is built on m_grid, so it has to go first; members are destroyed only after this
  // body. The test covers a window that is already gone.
  if (m_window) delete m_window.get();
}

void COptionFileGridHost::Layout() {
  wxGrid* grid = m_window->GetGrid();
  const wxSize size = grid->GetClientSize();
  // Setting rows and columns can bring further size events; an unchanged client size ends the
  // round here.
  if (size == m_laidOut) return;
  m_laidOut = size;
  m_grid.LayoutRows(size.GetHeight());
  m_grid.LayoutColumns(size.GetWidth(), WidestName());
  // The window takes the control's heights and widths as they now are.
  grid->BeginBatch();
  grid->SetColLabelSize(m_grid.GetTH_Height());
  // Bounded by both counts, since the model and the control may differ in their number of rows.
  for (long row = 0; row < m_grid.GetNumberRows() && row < grid->GetNumberRows(); ++row) {
    grid->SetRowSize(static_cast<int>(row), m_grid.GetRowHeight(row));
  }
  grid->SetRowLabelSize(m_grid.GetSH_Width());
  if (grid->GetNumberCols() > 0) grid->SetColSize(0, m_grid.GetColWidth(0));
  grid->EndBatch();
}

// Measured in the grid's default font. Gives 0 without the margin when there are no rows or all
// names are empty.
int COptionFileGridHost::WidestName() const {
  const dw::UGFont* font = m_grid.GetFont(m_grid.GetDefFont());
  int widest = 0;
  for (long row = 0; row < m_grid.GetNumberRows(); ++row)
    widest = std::max(widest, dw::UGMeasureText(*m_window, font, m_grid.QuickGetText(-1, row)).first);
  // The heading draws its text 2 units in from either side; a few more keep it off the line.
  return widest == 0 ? 0 : widest + kNameMargin;
}

int COptionFileGridHost::WidthForNames() const {
  // The names whole, and the path column at least as wide as the names' column.
  return 2 * WidestName();
}

// ---- the File Management page

ZUPageOptionFile::ZUPageOptionFile(wxWindow* book, const CSupportFilePath& files, const CSupportFilePath& defaults,
                                   std::function<void(const std::wstring&)> open)
    : CResizePropertyPage(book, 924, DialogText(L"ファイル管理", L"File Management")),
      m_defaults(defaults),
      m_open(std::move(open)) {
  SetPageName(L"ZUPageOptionFile");
  m_remember = files.IsRememberLastFolder() ? 1 : 0;
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_host = std::make_unique<COptionFileGridHost>(this, IDC_GRID, files);
  top->Add(m_host->Window(), 1, wxEXPAND | wxALL, 6);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_folders = new wxChoice(this, IDC_FOLDERS);
  row->Add(m_folders, 1, wxRIGHT, 6);
  row->Add(new wxButton(this, IDC_OPEN, DialogText(L"開く", L"Open")));
  top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  m_rememberBox = new wxCheckBox(this, IDC_REMEMBER, DialogText(L"最後に図面を保存したフォルダーを記憶する",
                                                                 L"Remember the folder where you saved the last drawing"));
  top->Add(m_rememberBox, 0, wxALL, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, IDC_RESTORE, DialogText(L"初期値に戻す", L"Restore initial values")));
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  SetSizer(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpen(); }, IDC_OPEN);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestore(); }, IDC_RESTORE);
  for (CSupportFilePath::PathID id : dw::shell::SupportFolderEntries(m_host->Grid().SupportFiles())) {
    // The id itself travels as untyped client data, which the control never frees; OnOpen casts it
    // back.
    m_folders->Append(m_host->Grid().SupportFiles()[id].GetName(), reinterpret_cast<void*>(static_cast<intptr_t>(id)));
  }
  if (m_folders->GetCount() > 0) m_folders->SetSelection(0);
  // Called from the constructor, this runs the version of this class, not an override further
  // down.
  TransferDataToWindow();
}

ZUPageOptionFile::~ZUPageOptionFile() = default;

bool ZUPageOptionFile::TransferDataToWindow() {
  m_rememberBox->SetValue(m_remember != 0);
  return true;
}

bool ZUPageOptionFile::TransferDataFromWindow() {
  m_remember = m_rememberBox->GetValue() ? 1 : 0;
  return true;
}

void ZUPageOptionFile::OnOpen() {
  const int selection = m_folders->GetSelection();
  if (selection == wxNOT_FOUND) return;
  const auto id = static_cast<CSupportFilePath::PathID>(reinterpret_cast<intptr_t>(m_folders->GetClientData(selection)));
  // Only an existing folder reaches the desktop's file browser.
  if (auto folder = dw::shell::SupportFolderToOpen(m_host->Grid().SupportFiles(), id); folder && m_open) m_open(*folder);
}

void ZUPageOptionFile::OnRestore() {
  CSupportFilePath& files = m_host->Grid().SupportFiles();
  // Restoring defaults concerns the paths only, so the remember flag is saved before the copy and
  // put back after it.
  const bool remember = files.IsRememberLastFolder();
  files.Copy(m_defaults);
  files.SetRememberLastFolderFlg(remember);
  // Marks all entries as edited, including those whose path did not change, so the whole restored
  // set counts as a change. The loop relies on ids running from 0 to GetCount() - 1.
  for (int32_t i = 0; i < files.GetCount(); ++i) files[static_cast<CSupportFilePath::PathID>(i)].SetEditFlg(true);
  m_host->Grid().RefreshPaths();
  TransferDataToWindow();
}

// ---- the File Management dialog

CDlgOption::CDlgOption(wxWindow* parent, const CSupportFilePath& files) : CHxResizeDialog(811) {
  Create(parent, wxID_ANY, DialogText(L"ファイル管理", L"File Management"), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_host = std::make_unique<COptionFileGridHost>(this, IDC_GRID, files);
  top->Add(m_host->Window(), 1, wxEXPAND | wxALL, 6);
  auto* groups = new wxBoxSizer(wxHORIZONTAL);
  auto* coord = new wxStaticBoxSizer(new wxStaticBox(this, IDC_COORD_GROUP, DialogText(L"スパン座標の入力", L"Input span coordinate")), wxHORIZONTAL);
  m_do = new wxRadioButton(coord->GetStaticBox(), IDC_COORD_DO, DialogText(L"する", L"Do"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_dont = new wxRadioButton(coord->GetStaticBox(), IDC_COORD_DONT, DialogText(L"しない", L"Do not"));
  coord->Add(m_do, 0, wxALL, 4);
  coord->Add(m_dont, 0, wxALL, 4);
  // Created after the coordinate group but added to the row before it, so it stands on the left
  // while keyboard order follows creation.
  m_moveGroup = new wxStaticBox(this, IDC_MOVE_GROUP, DialogText(L"セル移動モード", L"Cell move mode"));
  auto* move = new wxStaticBoxSizer(m_moveGroup, wxHORIZONTAL);
  m_right = new wxRadioButton(m_moveGroup, IDC_MOVE_RIGHT, DialogText(L"右へ", L"To right"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_down = new wxRadioButton(m_moveGroup, IDC_MOVE_DOWN, DialogText(L"下へ", L"To downward"));
  move->Add(m_right, 0, wxALL, 4);
  move->Add(m_down, 0, wxALL, 4);
  groups->Add(move, 0, wxRIGHT, 6);
  groups->Add(coord, 0);
  top->Add(groups, 0, wxLEFT | wxRIGHT, 6);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
}

CDlgOption::~CDlgOption() = default;

// The member values must be set before this runs. Only 1 selects "To downward" and only 0 selects
// "Do"; any other value falls to the opposite button.
bool CDlgOption::OnInitDialog() {
  SetDialogName(L"CDlgOption");
  CHxResizeDialog::OnInitDialog();
  (m_nCellMove == 1 ? m_down : m_right)->SetValue(true);
  (m_nCoordIndex == 0 ? m_do : m_dont)->SetValue(true);
  // The buttons are set even when the group is hidden, because OnOK reads them regardless.
  m_moveGroup->Show(m_bShowCellMove);
  m_right->Show(m_bShowCellMove);
  m_down->Show(m_bShowCellMove);
  m_host->Layout();
  return true;
}

// Reads the buttons before the base class finishes the dialog. Values come back as 0 or 1: an
// m_nCoordIndex of 3 selects "Do not" and returns as 1.
void CDlgOption::OnOK() {
  m_nCellMove = m_right->GetValue() ? 0 : 1;
  m_nCoordIndex = m_do->GetValue() ? 0 : 1;
  CHxResizeDialog::OnOK();
}
