// The Append Route dialog: ranges of source routes on a grid under its toolbar, with the project-DB
// option.
#include "app/exchange/wx/import_route_dialog.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_route_rules.h"
#include "base/app/user_interface.h"
#include "grid/ug_window.h"

namespace dw::exchange {

namespace {

// Collects ranges of source routes on a grid, checks them on OK and leaves the result in m_choice
// for the caller. The constructor registers the toolbar resource, builds the window and ties the
// toolbar commands to the grid's rows and to the dialog's two ends. The project-DB flags are
// shared: the check box sets them all alike, the options dialog one by one. Both ends move the
// rows out of the grid before the base class closes the dialog.
void RegisterAppendRouteToolbar() {
  // Only the first dialog of the process builds the buttons; later ones find the resource under
  // kToolbarId.
  static bool registered = false;
  if (registered) return;
  registered = true;
  const auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  std::vector<HxToolbarButton> buttons =
      CDlgParentGrid::RowListToolbarButtons(CImportRouteDlg::kCmdAdd, kHxCmdInsertRow);
  // The entry with id 0 has no image, and the label table goes straight from Setting to OK, so it
  // takes no label.
  buttons.insert(buttons.end(), {{CImportRouteDlg::kCmdSetting, image(wxART_EXECUTABLE_FILE)},
                                 {0, {}},
                                 {wxID_OK, image(wxART_TICK_MARK)},
                                 {wxID_CANCEL, image(wxART_CROSS_MARK)}});
  RegisterHxToolbarResource(CImportRouteDlg::kToolbarId, std::move(buttons));
}

// Labels carry no command id and go by position: the row commands first, then Setting, OK and
// Cancel. A new button needs its label at the same place here.
constexpr uint32_t kAppendRouteToolbarLabels[] = {IDS_TOOL_ADD,     IDS_TOOL_INSERT,    IDS_TOOL_DELETE,
                                                  IDS_TOOL_CURSOR_DOWN, IDS_TOOL_LINE_UP, IDS_TOOL_LINE_DOWN,
                                                  IDS_TOOL_TOP,     IDS_TOOL_BOTTOM,    IDS_TOOL_SETTING,
                                                  IDS_OK,           IDS_CANCEL};

}  // namespace

CImportRouteDlg::CImportRouteDlg(CObjectManager& dest, CObjectManager& source, wxWindow* parent)
    : CDlgParentGrid(IDD), m_dest(dest), m_source(source) {
  RegisterAppendRouteToolbar();
  // The base constructor got only the template id; the window must exist before controls can be
  // made with it as parent.
  Create(parent, wxID_ANY, LoadExchangeString(IDS_APPEND_ROUTE_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  SetToolbarResource(kToolbarId, kAppendRouteToolbarLabels,
                     static_cast<int32_t>(std::size(kAppendRouteToolbarLabels)), GetExchangeModuleHandle());
  auto grid = std::make_unique<CImportRouteGrid>(dest, source);
  // Taken before the grid is moved into AttachGrid, which leaves the unique_ptr empty; the
  // measuring lambda keeps this pointer. It asks for the font at each call, so a changed font is
  // followed.
  dw::CHxGrid* shown = grid.get();
  grid->SetTextMeasure([this, shown](const std::wstring& text) {
    return UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text);
  });
  auto* top = new wxBoxSizer(wxVERTICAL);
  // A provisional height; OnInitDialog adjusts this item once the toolbar exists.
  m_toolbarSpace = top->AddSpacer(64);
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(720, 220));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
  m_importProjectDb = new wxCheckBox(this, IDC_IMPORT_PROJECT_DB, LoadExchangeString(IDS_IMPORT_PROJECT_DB_CHECK));
  // SetValue sends no event, so OnImportProjectDb does not run here and the flags keep their
  // initial values.
  m_importProjectDb->SetValue(true);
  top->Add(m_importProjectDb, 0, wxALL, 8);
  SetSizerAndFit(top);
  m_importProjectDb->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnImportProjectDb(); });
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().AddRow(); }, kCmdAdd);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().CanAddRow()); }, kCmdAdd);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOptions(); }, kCmdSetting);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().GetNumberRows() > 0); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

CImportRouteDlg::~CImportRouteDlg() = default;

bool CImportRouteDlg::OnInitDialog() {
  SetDialogName(L"CImportRouteDlg");
  CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarSpace, GetDialogToolbar());
  return true;
}

// Overwrites single choices made earlier in the options dialog.
void CImportRouteDlg::OnImportProjectDb() { m_choice.flags.SetAll(m_importProjectDb->GetValue()); }

void CImportRouteDlg::OnOptions() {
  if (!RunImportOptions(this, m_runOptions, m_choice.flags)) return;
  // Ticked as soon as one import flag is set. As SetValue sends no event, the flags just chosen
  // are not levelled by SetAll.
  m_importProjectDb->SetValue(m_choice.flags.AnyImport());
}

void CImportRouteDlg::OnOK() {
  CImportRouteGrid& grid = Grid();
  // The toolbar button is disabled without rows, but OnOK can also be called directly.
  if (grid.GetNumberRows() == 0) return;
  // Borrowed pointers for the check; the grid owns the rows until TakeRows.
  std::vector<const CImportRouteArea*> rows;
  for (long r = 0; r < grid.GetNumberRows(); ++r)
    if (const CImportRouteArea* row = grid.RowData(r)) rows.push_back(row);
  const CRouteRowsCheck check = CheckImportRouteRows(rows, m_dest, m_source);
  if (check.message != 0) {
    GetUserInterface().MessageBox(LoadExchangeString(check.message), GetTitle().ToStdWstring(), MsgButtons::Ok,
                                  MsgIcon::Warning, MsgResult::Ok);
    grid.GotoCell(grid.ColumnOf(IDS_GRID_SOURCE_WEB), check.row);
    if (GetGridWindow() != nullptr) GetGridWindow()->SetFocus();
    return;
  }
  m_choice.rows = grid.TakeRows();
  CDlgParentGrid::OnOK();
}

void CImportRouteDlg::OnCancel() {
  // The rows go to the result here too; the worker leaves them then.
  m_choice.rows = Grid().TakeRows();
  CDlgParentGrid::OnCancel();
}

}  // namespace dw::exchange
