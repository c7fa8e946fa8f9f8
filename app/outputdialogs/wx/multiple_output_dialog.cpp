// The multiple output dialog: the flow-report layouts to output in one go.
#include "app/outputdialogs/wx/multiple_output_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "app/grids/continuous_print_grid.h"
#include "app/grids/hx_grid.h"
#include "app/outputdialogs/flow_report_strings.h"
#include "app/outputdialogs/wx/flow_report_dialogs.h"
#include "base/files/path_text.h"
#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw::outdlg {

CDlgContinuousPrint::CDlgContinuousPrint(wxWindow* parent, CObjectManager& store, doc::CMultiSheetChoice& choice)
    : CDlgParentGrid(IDD), m_choice(choice) {
  Create(parent, wxID_ANY, LoadFlowReportString(IDS_FR_TITLE_MULTIPLE), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto grid = std::make_unique<CGridContinuousPrint>();
  grid->SetStore(&store);
  grid->SetLayouts(choice.arrangements);
  grid->SetFormFolder(choice.formFolder);
  // The windows the grid opens go through the shared functions of flow_report_dialogs.h, with this
  // dialog as parent, so replacements set by SetFlowReportSubDialogs apply here too.
  CGridContinuousPrint::Windows windows;
  windows.chooseCover = [this](const std::wstring& folder, const std::wstring& file) {
    return OpenWorkbookDialog(this, folder, file, LoadFlowReportString(IDS_FR_OPEN_COVER));
  };
  windows.editOptions = [this](doc::CDataSheetOption& options, const std::wstring& name) {
    return EditSheetOptionDialog(this, options, name, m_choice.formFolder);
  };
  windows.editFilter = [this](doc::CDataSheetFilter& filter, const std::wstring& name) {
    return EditSheetFilterDialog(this, filter, name);
  };
  grid->SetWindows(std::move(windows));
  // Taken before the move below, which leaves grid null. The object itself stays where it is, so
  // the measuring function can keep the pointer.
  CHxGrid* shown = grid.get();
  grid->SetTextMeasure(
      [this, shown](const std::wstring& text) { return UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text); });
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(680, 260));
  top->Add(window, 1, wxEXPAND | wxALL, 6);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const std::pair<int, uint32_t> kButtons[] = {
      {IDC_ADD, IDS_FR_ADD},           {IDC_DELETE, IDS_FR_DELETE},   {IDC_DELETE_ALL, IDS_FR_DELETE_ALL},
      {IDC_UP, IDS_FR_UP},             {IDC_DOWN, IDS_FR_DOWN},       {IDC_TOP, IDS_FR_TOP_BUTTON},
      {IDC_BOTTOM, IDS_FR_BOTTOM_BUTTON}, {IDC_OUTPUT, IDS_FR_OUTPUT_BUTTON}, {wxID_OK, IDS_FR_OK},
      {wxID_CANCEL, IDS_FR_CANCEL_CAPS}};
  for (const auto& [id, label] : kButtons) {
    if (id == IDC_UP || id == IDC_OUTPUT || id == wxID_OK) buttons->AddSpacer(10);
    // ToolkitCommandId changes command ids at or above 32768, so a handler for such an id must be
    // bound to the same converted form or the button does nothing.
    buttons->Add(new wxButton(this, ToolkitCommandId(id), LoadFlowReportString(label)), 0, wxEXPAND | wxBOTTOM, 4);
  }
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Grid().AddRow(); }, ToolkitCommandId(IDC_ADD));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Grid().OnDeleteRow(); }, ToolkitCommandId(IDC_DELETE));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteAll(); }, IDC_DELETE_ALL);
  const std::pair<int, int> kMoves[] = {{IDC_UP, CHxGrid::kHxMoveUp},
                                        {IDC_DOWN, CHxGrid::kHxMoveDown},
                                        {IDC_TOP, CHxGrid::kHxMoveTop},
                                        {IDC_BOTTOM, CHxGrid::kHxMoveBottom}};
  for (const auto& [id, kind] : kMoves) {
    // kind = kind makes a copy for the lambda: a structured binding cannot be captured by name
    // before C++20, and the handler outlives the loop.
    Bind(wxEVT_BUTTON, [this, kind = kind](wxCommandEvent&) { Grid().OnLineMove(kind); }, ToolkitCommandId(id));
    // Button states are asked for in wxWidgets' update events, so they follow the grid's state
    // with no call from the code that changes it. For a move, only the returned answer counts; the
    // two positions are discarded.
    Bind(wxEVT_UPDATE_UI, [this, kind = kind](wxUpdateUIEvent& event) {
      long current = 0, target = 0;
      event.Enable(Grid().GetLineMoveTarget(kind, &current, &target));
    }, ToolkitCommandId(id));
  }
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOutput(); }, IDC_OUTPUT);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().CanAddRow()); }, ToolkitCommandId(IDC_ADD));
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().CanDeleteSelectedRows()); }, ToolkitCommandId(IDC_DELETE));
  for (const int id : {int(IDC_DELETE_ALL), int(IDC_OUTPUT)})
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().GetNumberRows() > 0); }, id);
}

CDlgContinuousPrint::~CDlgContinuousPrint() = default;

// The cast holds because the constructor attaches a CGridContinuousPrint; call this only after
// AttachGrid.
CGridContinuousPrint& CDlgContinuousPrint::Grid() const { return *static_cast<CGridContinuousPrint*>(GetGrid()); }

bool CDlgContinuousPrint::OnInitDialog() {
  SetDialogName(L"CDlgContinuousPrint");
  CDlgParentGrid::OnInitDialog();
  CGridContinuousPrint& grid = Grid();
  grid.FitColumnsToWidth(grid.GetNumberCols() - 1);
  // The layout names and the buttons' texts are shown whole (a name with room for the list's
  // button).
  const auto atLeast = [&grid](uint32_t heading, const std::vector<std::wstring>& texts, int margin) {
    const int col = grid.ColumnOf(heading);
    const int widest = grid.WidestCellText(texts, 0);
    // Only widens, and runs after the fitting above so that its widths stand. With a widest text
    // of 120 and a margin of 32, a column of 130 becomes 152 and one of 200 stays. A heading with
    // no column is skipped.
    if (col >= 0 && grid.GetColWidth(col) < widest + margin) grid.SetColWidth(col, widest + margin);
  };
  atLeast(CGridContinuousPrint::IDS_CP_LAYOUT_NAME, grid.GetShownNames(), 32);
  atLeast(CGridContinuousPrint::IDS_CP_SETTING, {LoadFlowReportString(IDS_FR_OPTION_BUTTON)}, 16);
  atLeast(CGridContinuousPrint::IDS_CP_FILTERING, {LoadFlowReportString(IDS_FR_FILTER_BUTTON)}, 16);
  TransferDataToWindow();
  return true;
}

// Takes the grid's rows only when they were modified; otherwise the arrangements in m_choice stay
// untouched. m_edited keeps an earlier true, so changed does not fall back to false on a later
// call with an unmodified grid.
bool CDlgContinuousPrint::CollectRows() {
  const bool modified = Grid().IsModified();
  if (modified) m_choice.arrangements = Grid().WriteRowsBack();
  m_edited = m_edited || modified;
  m_choice.changed = m_edited;
  return true;
}

void CDlgContinuousPrint::OnDeleteAll() {
  Grid().OnSelectAll();
  Grid().DeleteSelectedRows();
}

void CDlgContinuousPrint::OnOK() {
  TransferDataFromWindow();
  CollectRows();
  // With the rows handed over on both ends, this flag is what separates a plain OK from OnOutput,
  // which sets it to true.
  m_choice.output = false;
  CDlgParentGrid::OnOK();
}

// Hands the rows over as OnOK does, then ends with IDC_OUTPUT. It does not pass through
// CDlgParentGrid::OnOK, so the grid layout and the pixel data are stored here explicitly, before
// the dialog ends.
void CDlgContinuousPrint::OnOutput() {
  TransferDataFromWindow();
  CollectRows();
  if (!m_choice.outputFolder.empty()) {
    // With the error_code overloads a file system failure does not throw out of the event handler.
    // create_directories also makes missing parent folders.
    std::error_code error;
    const std::filesystem::path folder = PathFromText(m_choice.outputFolder);
    if (!std::filesystem::exists(folder, error)) std::filesystem::create_directories(folder, error);
  }
  m_choice.output = true;
  SaveGridLayout();
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(IDC_OUTPUT);
}

}  // namespace dw::outdlg
