// The span-figure list dialog (Graphic Data): the web's figure entries on one grid under its
// toolbar.
#include "app/gridviews/spdxfin_list_dialog.h"

#include <wx/artprov.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdlib>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/setting_grid_strings.h"
#include "base/app/user_interface.h"
#include "grid/ug_window.h"

namespace dw {

namespace {

void RegisterFigureListToolbar() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  std::vector<HxToolbarButton> buttons =
      CDlgParentGrid::RowListToolbarButtons(CSpdxfinListDlg::kAddRow, kHxCmdInsertRow);
  buttons.insert(buttons.end(), {{wxID_OK, image(wxART_TICK_MARK)}, {wxID_CANCEL, image(wxART_CROSS_MARK)}});
  RegisterHxToolbarResource(CSpdxfinListDlg::kToolbarId, std::move(buttons));
}

constexpr uint32_t kToolbarLabels[] = {IDS_SG_TOOL_ADD,     IDS_SG_TOOL_INSERT,    IDS_SG_TOOL_DELETE,
                                       IDS_SG_TOOL_CURSOR_DOWN, IDS_SG_TOOL_LINE_UP, IDS_SG_TOOL_LINE_DOWN,
                                       IDS_SG_TOOL_TOP,     IDS_SG_TOOL_BOTTOM,    IDS_SG_TOOL_OK,
                                       IDS_SG_TOOL_CANCEL};

}  // namespace

CSpdxfinListDlg::CSpdxfinListDlg(const doc::CHxDoc& doc, const std::vector<std::unique_ptr<CHxSpdxfin>>& entries,
                                 wxWindow* parent)
    : CDlgParentGrid(IDD) {
  RegisterFigureListToolbar();
  Create(parent, wxID_ANY, LoadSettingGridString(IDS_SG_FIGURE_LIST_TITLE), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  SetToolbarResource(kToolbarId, kToolbarLabels, static_cast<int32_t>(std::size(kToolbarLabels)),
                     GetSettingGridModuleHandle());
  // The column widths are the dialog's own, whatever the grid option says.
  m_bKeepColumnWidths = true;
  std::list<CHxSpdxfin*> rows;
  for (const auto& entry : entries) {
    m_items.push_back(std::make_unique<CHxSpdxfin>(*entry));
    rows.push_back(m_items.back().get());
  }
  auto grid = std::make_unique<CSpdxfinGrid>();
  grid->SetDocument(&doc);
  grid->SetRows(std::move(rows));
  // The columns are sized at set-up (when the grid window is made) by the dialog's own font.
  dw::CHxGrid* shown = grid.get();
  grid->SetTextMeasure([this, shown](const std::wstring& text) {
    return UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text);
  });
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The toolbar is made when the dialog is first shown, above the grid.
  m_toolbarSpace = top->AddSpacer(64);
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(900, 240));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  SetSizerAndFit(top);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().AddRow(); }, kAddRow);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().CanAddRow()); }, kAddRow);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

// The copies go with m_items, then the base destroys the grid and with it the rows made here;
// nothing draws the grid in between.
CSpdxfinListDlg::~CSpdxfinListDlg() = default;

bool CSpdxfinListDlg::OnInitDialog() {
  SetDialogName(L"CSpdxfinListDlg");
  CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarSpace, GetDialogToolbar());
  return true;
}

void CSpdxfinListDlg::OnOK() {
  const CSpdxfinGrid::Check check = Grid().ValidateRows();
  if (check != CSpdxfinGrid::kValid) {
    GetUserInterface().MessageBox(CSpdxfinGrid::CheckMessage(check), GetTitle().ToStdWstring(), MsgButtons::Ok,
                                  MsgIcon::Warning, MsgResult::Ok);
    return;
  }
  CDlgParentGrid::OnOK();
}

bool CSpdxfinListDlg::SetItems(std::vector<std::unique_ptr<CHxSpdxfin>>& items) const {
  std::erase_if(items, [](const std::unique_ptr<CHxSpdxfin>& item) { return item->id() == 0; });
  for (const CHxSpdxfin* row : Grid().GetRows()) {
    if (row->id() == 0) {
      items.push_back(std::make_unique<CHxSpdxfin>(*row));
      continue;
    }
    const auto stored = std::find_if(items.begin(), items.end(), [row](const std::unique_ptr<CHxSpdxfin>& item) {
      return item->id() == std::abs(row->id());
    });
    if (stored != items.end()) **stored = *row;
  }
  return true;
}

}  // namespace dw
