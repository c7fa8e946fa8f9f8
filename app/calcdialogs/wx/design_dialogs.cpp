// The longitudinal-design windows: the parameter hub, route settings, minimum covers, split spans,
// drop pipes, grade line.
#include "app/calcdialogs/wx/design_dialogs.h"

#include <map>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/calcdialogs/calc_strings.h"
#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/hx_doc.h"
#include "app/grids/param_grids.h"
#include "app/grids/route_calc_grid.h"
#include "app/grids/span_rule_grids.h"
#include "app/methods/wx/fig_aid_dialogs.h"
#include "app/methods/wx/method_layout.h"
#include "base/text/format.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;

namespace dw::calcdlg {

namespace {

// The map is a function-local static, so it is built on first use. A call to SetWebSettingDialog
// made while other globals are still being constructed therefore finds a usable map.
std::map<int, WebSettingDialog>& WebSettingDialogs() {
  static std::map<int, WebSettingDialog> dialogs;
  return dialogs;
}

// Fills the shared toolbar table once per program run; the static flag turns later calls into
// no-ops. Each dialog with a toolbar calls it in its constructor before SetToolbarResource, so the
// resource id it names is already known by then.
void RegisterDesignToolbars() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  const HxToolbarButton ok{wxID_OK, image(wxART_TICK_MARK)}, cancel{wxID_CANCEL, image(wxART_CROSS_MARK)};
  // The entry with id 0 and no image only separates groups. It has no counterpart in the label
  // arrays below, so label counts are button counts: toolbar 247 has eight entries, two of them
  // gaps, and takes six labels.
  const HxToolbarButton add{33321, image(wxART_PLUS)}, insert{33345, image(wxART_GO_FORWARD)},
      remove{33190, image(wxART_MINUS)}, down{33344, image(wxART_GO_DOWN)}, gap{0, {}};
  RegisterHxToolbarResource(247, {add, insert, remove, gap, down, gap, ok, cancel});
  RegisterHxToolbarResource(260, {add, insert, remove, gap, down, gap, {kGradeLineCalculate, image(wxART_EXECUTABLE_FILE)},
                                  ok, cancel});
  // Cursor-down comes first here, followed by the four commands that move a line. This toolbar has
  // no add, insert or delete.
  RegisterHxToolbarResource(259, {down, gap, {32973, image(wxART_GO_UP)}, {32974, image(wxART_GO_DOWN)},
                                  {32975, image(wxART_GOTO_FIRST)}, {32976, image(wxART_GOTO_LAST)}, gap, ok, cancel});
}

// Labels are matched to buttons by position, so each array must keep the button order of its
// toolbar: this one follows 247, kGradeToolLabels follows 260 and kMoveToolLabels follows 259. A
// button added to a toolbar needs its label at the same place and a higher count in the
// SetToolbarResource call.
const uint32_t kRowToolLabels[] = {IDS_TOOL_ADD, IDS_TOOL_INSERT, IDS_TOOL_DELETE, IDS_TOOL_CURSOR_DOWN, IDS_TOOL_OK,
                                   IDS_TOOL_CANCEL};
const uint32_t kGradeToolLabels[] = {IDS_TOOL_ADD,         IDS_TOOL_INSERT, IDS_TOOL_DELETE, IDS_TOOL_CURSOR_DOWN,
                                     IDS_TOOL_CALCULATION, IDS_TOOL_OK,     IDS_TOOL_CANCEL};
const uint32_t kMoveToolLabels[] = {IDS_TOOL_CURSOR_DOWN, IDS_TOOL_LINE_UP, IDS_TOOL_LINE_DOWN, IDS_TOOL_TOP,
                                    IDS_TOOL_BOTTOM,      IDS_TOOL_OK,      IDS_TOOL_CANCEL};

// The toolbar's OK and Cancel run the dialog's own.
void BindToolbarEnds(CDlgParentGrid* dialog) {
  // Toolbar clicks arrive as menu events, not button events, so the usual OK and Cancel button
  // handling does not see them. The call goes through the base pointer and relies on OnOK being
  // virtual to reach the checks and row transfer of the derived dialog.
  dialog->Bind(wxEVT_MENU, [dialog](wxCommandEvent&) { dialog->OnOK(); }, wxID_OK);
  dialog->Bind(wxEVT_MENU, [dialog](wxCommandEvent&) { dialog->OnCancel(); }, wxID_CANCEL);
}

// Call this after every child is in the sizer, because the opening size is the sizer's minimum at
// that moment. The grid's share of it is the SetMinSize given by each constructor, for example 760
// by 300 for the route grid.
void FitGridDialog(wxDialog* dialog, wxSizer* top) {
  dialog->SetSizer(top);
  dialog->SetClientSize(top->GetMinSize());
  dialog->Layout();
}

std::wstring Text(const wxTextCtrl* edit) { return edit->GetValue().ToStdWstring(); }

}  // namespace

// Passing an empty function removes the entry instead of storing it. FindWebSettingDialog can
// therefore promise that a non-null result points to something callable. A second call for the
// same button replaces the first.
void SetWebSettingDialog(int buttonId, WebSettingDialog dialog) {
  if (dialog) WebSettingDialogs()[buttonId] = std::move(dialog);
  else WebSettingDialogs().erase(buttonId);
}

// The pointer leads into the map's own node. Registering other buttons does not move it, but it
// dies when this button's entry is erased, so look it up for each use rather than keeping it.
const WebSettingDialog* FindWebSettingDialog(int buttonId) {
  const auto found = WebSettingDialogs().find(buttonId);
  return found == WebSettingDialogs().end() ? nullptr : &found->second;
}

// --- CDlgTraverseParam ------------------------------------------------------------------------

CDlgTraverseParam::CDlgTraverseParam(wxWindow* parent, CDesignParamButtons& buttons)
    : CHxResizeDialog(819), m_buttons(buttons) {
  Create(parent, wxID_ANY, DialogText(L"縦断パラメータ", L"Longitudinal Parameters"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* calc = new wxStaticBoxSizer(wxHORIZONTAL, this, DialogText(L"縦断計算", L"Longitudinal calculation"));
  calc->Add(new wxButton(calc->GetStaticBox(), IDC_ROUTE_UNIT, DialogText(L"路線単位...", L"Route unit...")), 1,
            wxALL, 4);
  calc->Add(new wxButton(calc->GetStaticBox(), IDC_BATCH, DialogText(L"一括...", L"Batch...")), 1, wxALL, 4);
  top->Add(calc, 0, wxEXPAND | wxALL, 10);
  const struct {
    int id;
    const wchar_t* ja;
    const wchar_t* en;
  } rows[] = {{IDC_PERMISSION, L"管網許容値...", L"Web permission..."},
              {IDC_MIN_COVER, L"最小土被り...", L"Min covering..."},
              {IDC_SECTION_ORDER, L"管種決定順...", L"Pipe section order..."},
              {IDC_BOTTOM_LEVEL, L"管底高...", L"Bottom level..."},
              {IDC_DIGITS, L"計算桁数...", L"Computation digit..."},
              {IDC_MAIN_LINE, L"幹線自動モード...", L"Main line auto mode..."},
              {IDC_SUBSIDY, L"補助・単独自動モード...", L"Subsidy/No Subsidy auto mode..."},
              {IDC_SPLIT_SPAN, L"スパン分割...", L"Split span..."},
              {IDC_DROP_PIPE, L"副管...", L"Drop pipe..."},
              {IDC_OTHER, L"その他...", L"Other..."}};
  for (const auto& row : rows)
    top->Add(new wxButton(this, row.id, DialogText(row.ja, row.en)), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  // There is only a Close button, because each parameter button applies its change as soon as its
  // own dialog is accepted. Closing the hub has nothing left to save or undo.
  top->Add(new wxButton(this, wxID_OK, DialogText(L"閉じる", L"Close")), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  // Widens the fitted window to at least 320 pixels and leaves the height alone: a fitted width of
  // 260 becomes 320, while 400 stays 400.
  SetClientSize(wxSize(std::max(GetClientSize().x, 320), GetClientSize().y));
  // One handler serves the whole id range from IDC_ROUTE_UNIT through IDC_BATCH, so a button
  // reaches Press only if its id lies between the two. The lambda captures id by value because the
  // loop variable is gone by the time a click comes.
  for (int id = IDC_ROUTE_UNIT; id <= IDC_BATCH; ++id)
    Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Press(id); }, id);
  // A web dialog that the program does not have leaves its button off.
  for (int id : {IDC_PERMISSION, IDC_SECTION_ORDER, IDC_BOTTOM_LEVEL, IDC_MAIN_LINE, IDC_OTHER})
    FindWindow(id)->Enable(FindWebSettingDialog(id) != nullptr);
}

bool CDlgTraverseParam::OnInitDialog() {
  SetDialogName(L"CDlgTraverseParam");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  return ok;
}

// Returns true when the pressed button's dialog was accepted, as reported by the callee; the click
// handler ignores the result. The cases passed on to m_buttons return its answer unchanged, while
// the digits case and the default case set the document's modified flag here, and only after
// acceptance.
bool CDlgTraverseParam::Press(int buttonId) {
  dw::doc::CHxDoc& doc = m_buttons.Document();
  switch (buttonId) {
    case IDC_ROUTE_UNIT: return m_buttons.RouteUnit();
    case IDC_BATCH: return m_buttons.Batch();
    case IDC_MIN_COVER: return m_buttons.MinCovering();
    case IDC_SUBSIDY: return m_buttons.Subsidy();
    case IDC_SPLIT_SPAN: return m_buttons.SplitSpan();
    case IDC_DROP_PIPE: return m_buttons.DropPipe();
    case IDC_DIGITS: {
      // The object manager is dereferenced on the next line and the digits belong to one web, so
      // both must exist. Web id 0 means that no web is current.
      if (doc.GetCurWebId() == 0 || doc.GetObjectManager() == nullptr) return false;
      if (!dw::methods::EditCalculatedDigits(this, *doc.GetObjectManager(), doc.GetCurWebId())) return false;
      doc.SetModifiedFlag();
      return true;
    }
    default: {
      // The web dialogs run without a current web too, on web id 0.
      const WebSettingDialog* dialog = FindWebSettingDialog(buttonId);
      // An unregistered button and a cancelled dialog both end here with false and leave the
      // document unmodified. Unlike the digits case, the object manager is passed as a pointer
      // without a null test, so a registered dialog has to handle null itself.
      if (dialog == nullptr || !(*dialog)(this, doc.GetObjectManager(), doc.GetCurWebId())) return false;
      doc.SetModifiedFlag();
      return true;
    }
  }
}

// --- CDlgRouteCalc ----------------------------------------------------------------------------

CDlgRouteCalc::CDlgRouteCalc(wxWindow* parent, const std::wstring& styleNames, const std::vector<CHxRouteCalcData>& rows)
    : CDlgParentGrid(910), m_rows(rows) {
  Create(parent, wxID_ANY, DialogText(L"縦断計算（路線単位）設定", L"Longitudinal calculation(Route unit) settings"));
  auto grid = std::make_unique<dw::CRouteCalcGrid>();
  // The plain pointer is taken before AttachGrid receives ownership; after the move the unique_ptr
  // is null. The other grid dialogs here follow the same order.
  m_grid = grid.get();
  m_grid->SetRows(rows);
  m_grid->SetStyleNames(styleNames);
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(760, 300));
  top->Add(window, 1, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  FitGridDialog(this, top);
}

bool CDlgRouteCalc::OnInitDialog() {
  SetDialogName(L"CDlgRouteCalc");
  return CDlgParentGrid::OnInitDialog();
}

// Copies the edited rows out of the grid before the base class closes the dialog. After Cancel,
// m_rows still holds the rows given to the constructor.
void CDlgRouteCalc::OnOK() {
  m_rows = m_grid->GetRows();
  CDlgParentGrid::OnOK();
}

// --- CDlgWebCalc ------------------------------------------------------------------------------

CDlgWebCalc::CDlgWebCalc(wxWindow* parent, const std::wstring& styleNames,
                         std::vector<std::unique_ptr<CHxRouteCalcData>>& rows)
    : CHxResizeDialog(825), m_rows(rows), m_form(styleNames, *rows.front()) {
  // The form has already been filled from rows.front() in the initializer list, so rows must not
  // be empty; CDesignParamWindows::WebCalc checks this first. The first row supplies the starting
  // values shown for the whole batch.
  Create(parent, wxID_ANY, DialogText(L"縦断計算一括設定", L"Longitudinal Calculation Batch Settings"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = dw::methods::FieldGrid();
  // The order must match the list indexes of WebCalcForm, since label i, m_form.items[i] and
  // m_form.selection[i] describe the same choice. A further list in the form needs a further label
  // pair here.
  const wchar_t* labels[][2] = {{L"流量公式", L"Flow formula"},           {L"流速計算", L"Velocity Calculation"},
                                {L"シミュレーション", L"Simulation"},     {L"管渠接合方法", L"Pipe joining method"},
                                {L"処理式", L"Processing formula"}};
  for (int i = 0; i < WebCalcForm::kLists; ++i) {
    m_lists[i] = new wxChoice(this, IDC_FIRST_LIST + i);
    for (const std::wstring& item : m_form.items[static_cast<size_t>(i)]) m_lists[i]->Append(item);
    dw::methods::AddField(grid, this, DialogText(labels[i][0], labels[i][1]), m_lists[i]);
    // The ratio box is created right after list 3, the joining method it belongs to. Creation
    // order also sets the tab order, so creating it after the loop would put it out of step with
    // the layout.
    if (i == 3) {
      m_numbers[0] = new wxTextCtrl(this, IDC_RATIO, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
      dw::methods::AddField(grid, this, DialogText(L"水面接合比率", L"Water level connection ratio"), m_numbers[0]);
    }
  }
  m_gl = new wxChoice(this, IDC_GL);
  for (const std::wstring& item : m_form.glItems) m_gl->Append(item);
  dw::methods::AddField(grid, this, DialogText(L"計算対象地盤高", L"Select ground level type to calculate"), m_gl);
  m_numbers[1] = new wxTextCtrl(this, IDC_OSMOTIC, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  dw::methods::AddField(grid, this, DialogText(L"浸透影響係数", L"Osmotic influence coefficient"), m_numbers[1]);
  m_numbers[2] = new wxTextCtrl(this, IDC_CONDUCTIVITY, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  dw::methods::AddField(grid, this, DialogText(L"飽和透水係数", L"Saturated hydraulic conductivity infiltration"),
                        m_numbers[2], L"m/h");
  top->Add(grid, 0, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, DialogText(L"実行", L"Run")), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"Cancel")));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 480);
}

bool CDlgWebCalc::OnInitDialog() {
  SetDialogName(L"CDlgWebCalc");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // The choices were filled in the constructor, so the stored indexes can now be selected.
  // ChangeValue sets the text without raising a text event, which SetValue would do.
  for (int i = 0; i < WebCalcForm::kLists; ++i) m_lists[i]->SetSelection(m_form.selection[static_cast<size_t>(i)]);
  m_gl->SetSelection(m_form.glType);
  m_numbers[0]->ChangeValue(m_form.ratioText);
  m_numbers[1]->ChangeValue(m_form.osmoticText);
  m_numbers[2]->ChangeValue(m_form.conductivityText);
  return ok;
}

// Gathers all controls into the form first, then lets OnRun judge them. If it returns false the
// dialog stays open with the entries intact. OnRun works on the caller's own rows through m_rows,
// which is why WebCalc copies nothing back.
void CDlgWebCalc::OnOK() {
  for (int i = 0; i < WebCalcForm::kLists; ++i) m_form.selection[static_cast<size_t>(i)] = m_lists[i]->GetSelection();
  m_form.glType = m_gl->GetSelection();
  m_form.ratioText = Text(m_numbers[0]);
  m_form.osmoticText = Text(m_numbers[1]);
  m_form.conductivityText = Text(m_numbers[2]);
  if (m_form.OnRun(m_rows)) CHxResizeDialog::OnOK();
}

// --- CDlgMinCoverParam ------------------------------------------------------------------------

CDlgMinCoverParam::CDlgMinCoverParam(wxWindow* parent, const std::vector<std::unique_ptr<CHxMinCoverData>>& rows)
    : CDlgParentGrid(908) {
  Create(parent, wxID_ANY, DialogText(L"最小土被り設定", L"Minimum covering settings"));
  RegisterDesignToolbars();
  SetToolbarResource(kToolbar, kMoveToolLabels, 7, GetCalcDialogsModuleHandle());
  auto grid = std::make_unique<dw::CMinCoverParamGrid>();
  m_grid = grid.get();
  // The grid edits deep copies, so the caller's rows stay untouched until OK, and Cancel needs no
  // undo.
  std::vector<std::unique_ptr<CHxMinCoverData>> copies;
  for (const auto& row : rows) copies.push_back(std::make_unique<CHxMinCoverData>(*row));
  m_grid->SetRows(std::move(copies));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Reserves height above the grid for the toolbar. The spacer is kept because OnInitDialog hands
  // it to MakeRoomForToolbar together with the actual toolbar.
  m_toolbarRoom = top->AddSpacer(HxToolbarButtonSide(96));
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(560, 320));
  top->Add(window, 1, wxEXPAND | wxALL, 8);
  FitGridDialog(this, top);
  BindToolbarEnds(this);
}

bool CDlgMinCoverParam::OnInitDialog() {
  SetDialogName(L"CDlgMinCoverParam");
  const bool ok = CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarRoom, GetDialogToolbar());
  return ok;
}

// Rebuilds m_rows as fresh copies of what the grid holds, so the result no longer depends on the
// grid. TakeRows has something to return only after this has run.
void CDlgMinCoverParam::OnOK() {
  m_rows.clear();
  for (const auto& row : m_grid->GetRows()) m_rows.push_back(std::make_unique<CHxMinCoverData>(*row));
  CDlgParentGrid::OnOK();
}

// Moves the rows out, so a second call yields an empty list. MinCover calls it once, after OK.
std::vector<std::unique_ptr<CHxMinCoverData>> CDlgMinCoverParam::TakeRows() { return std::move(m_rows); }

// --- CDlgSpanDiv ------------------------------------------------------------------------------

CDlgSpanDiv::CDlgSpanDiv(wxWindow* parent, CSpanDivData& data)
    : CDlgParentGrid(904), m_data(data), m_form(data.GetSpanDivFlag(), data.GetMaxInterval()) {
  Create(parent, wxID_ANY, DialogText(L"スパン分割設定", L"Split of span settings"));
  RegisterDesignToolbars();
  SetToolbarResource(kToolbar, kRowToolLabels, 6, GetCalcDialogsModuleHandle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_toolbarRoom = top->AddSpacer(HxToolbarButtonSide(96));
  m_auto = new wxCheckBox(this, IDC_AUTO, DialogText(L"自動分割", L"Auto split"));
  top->Add(m_auto, 0, wxALL, 8);
  auto grid = std::make_unique<dw::CSpanDivGrid>();
  m_grid = grid.get();
  m_grid->SetRows(data.GetData());
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(420, 240));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  m_interval = new wxTextCtrl(this, IDC_INTERVAL, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  top->Add(dw::dialogs::LabelledRow(this, DialogText(L"本管径以上", L"Above main pipe diameter"), m_interval, 200), 0,
           wxEXPAND | wxALL, 8);
  FitGridDialog(this, top);
  BindToolbarEnds(this);
  // Leaving the box sends its text through the form and shows the reformatted result. Skip lets
  // the native control finish its own focus handling, which would otherwise be cut off.
  m_interval->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    m_form.intervalText = Text(m_interval);
    m_form.ReformatInterval();
    m_interval->ChangeValue(m_form.intervalText);
    event.Skip();
  });
}

bool CDlgSpanDiv::OnInitDialog() {
  SetDialogName(L"CDlgSpanDiv");
  const bool ok = CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarRoom, GetDialogToolbar());
  m_auto->SetValue(m_form.autoSplit);
  m_interval->ChangeValue(m_form.intervalText);
  return ok;
}

// The form checks the interval before anything is written. On refusal the focus returns to that
// box and m_data keeps its old flag, interval and rows. The rows are taken from the grid last,
// when no check can fail any more and leave the open dialog with an emptied grid.
void CDlgSpanDiv::OnOK() {
  m_form.autoSplit = m_auto->GetValue();
  m_form.intervalText = Text(m_interval);
  if (!m_form.OnOK()) {
    m_interval->SetFocus();
    return;
  }
  m_data.SetSpanDivFlag(m_form.GetFlag());
  m_data.SetMaxInterval(m_form.GetInterval());
  m_data.GetData() = m_grid->TakeRows();
  CDlgParentGrid::OnOK();
}

// --- CDlgSubSect ------------------------------------------------------------------------------

CDlgSubSect::CDlgSubSect(wxWindow* parent, CSubSectData& data, std::function<bool(wxWindow*)> initialValues)
    : CDlgParentGrid(907),
      m_data(data),
      m_form(data.GetSubSectFlag(), data.GetSubSectDiameter()),
      m_initialValues(std::move(initialValues)) {
  Create(parent, wxID_ANY, DialogText(L"副管設定", L"Drop pipe settings"));
  // The hook is installed before m_diameter is created. That works because the lambda captures
  // only this and reads the member when called, which must not happen before the constructor has
  // built the box. The argument is ignored, as the form has a single text box to return to.
  m_form.SetFocusHook([this](int32_t) {
    m_diameter->SetFocus();
    m_diameter->SelectAll();
  });
  RegisterDesignToolbars();
  SetToolbarResource(kToolbar, kRowToolLabels, 6, GetCalcDialogsModuleHandle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_toolbarRoom = top->AddSpacer(HxToolbarButtonSide(96));
  auto* head = new wxBoxSizer(wxHORIZONTAL);
  m_auto = new wxCheckBox(this, IDC_AUTO, DialogText(L"自動設置", L"Auto installation"));
  head->Add(m_auto, 1, wxALIGN_CENTER_VERTICAL);
  auto* initial = new wxButton(this, IDC_INITIAL, DialogText(L"初期値...", L"Initial Value..."));
  // Without a callback for the initial values the button is shown but disabled.
  initial->Enable(static_cast<bool>(m_initialValues));
  head->Add(initial, 0);
  top->Add(head, 0, wxEXPAND | wxALL, 8);
  auto grid = std::make_unique<dw::CSubSectGrid>();
  m_grid = grid.get();
  m_grid->SetRows(data.GetData());
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(420, 240));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  m_diameter = new wxTextCtrl(this, IDC_DIAMETER, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  top->Add(dw::dialogs::LabelledRow(this, DialogText(L"本管径以上", L"Above main pipe diameter"), m_diameter, 200), 0,
           wxEXPAND | wxALL, 8);
  FitGridDialog(this, top);
  BindToolbarEnds(this);
  m_diameter->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    m_form.diameterText = Text(m_diameter);
    m_form.ReformatDiameter();
    m_diameter->ChangeValue(m_form.diameterText);
    event.Skip();
  });
  initial->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (m_initialValues) m_initialValues(this);
  });
}

bool CDlgSubSect::OnInitDialog() {
  SetDialogName(L"CDlgSubSect");
  const bool ok = CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarRoom, GetDialogToolbar());
  m_auto->SetValue(m_form.autoInstall);
  m_diameter->ChangeValue(m_form.diameterText);
  return ok;
}

// The form also learns whether the grid was edited, so the modified state must be read before
// TakeRows empties the grid. When the form refuses, simply returning is enough here: moving the
// focus is the job of the hook set in the constructor.
void CDlgSubSect::OnOK() {
  m_form.autoInstall = m_auto->GetValue();
  m_form.diameterText = Text(m_diameter);
  if (!m_form.OnOK(m_grid->IsModified())) return;
  m_data.SetSubSectFlag(m_form.GetFlag());
  m_data.SetSubSectDiameter(m_form.GetDiameter());
  m_data.GetData() = m_grid->TakeRows();
  CDlgParentGrid::OnOK();
}

// --- CDlgMvWater ------------------------------------------------------------------------------

CDlgMvWater::CDlgMvWater(wxWindow* parent, const std::map<std::wstring, CHxMvWater>& routes,
                         std::vector<std::unique_ptr<CHxMvWater>> rows)
    : CDlgParentGrid(804), m_routes(routes) {
  Create(parent, wxID_ANY, DialogText(L"動水勾配線計算", L"Hydraulic gradeline Calculation"));
  RegisterDesignToolbars();
  SetToolbarResource(kToolbar, kGradeToolLabels, 7, GetCalcDialogsModuleHandle());
  auto grid = std::make_unique<dw::CMvWaterGrid>();
  m_grid = grid.get();
  // The rows are moved into the grid, which is their only owner while the dialog is open. The
  // dialog's own m_rows stays empty until TakeGridRows runs.
  m_grid->SetData(routes, std::move(rows));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_toolbarRoom = top->AddSpacer(HxToolbarButtonSide(96));
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(460, 260));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  m_check = new wxCheckBox(this, IDC_DOWNSTREAM,
                           DialogText(L"下流の流下能力を評価する", L"Evaluate the ability of the downstream flow"));
  top->Add(m_check, 0, wxALL, 8);
  FitGridDialog(this, top);
  BindToolbarEnds(this);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCalculate(); }, kGradeLineCalculate);
  // The calculate button is enabled only while the grid has at least one row. The test is repeated
  // on each UI update, so it follows rows being added and deleted.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_grid->GetNumberRows() > 0); },
       kGradeLineCalculate);
}

bool CDlgMvWater::OnInitDialog() {
  SetDialogName(L"CDlgMvWater");
  const bool ok = CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarRoom, GetDialogToolbar());
  // The check box starts cleared each time; no earlier choice is carried in.
  m_check->SetValue(false);
  return ok;
}

void CDlgMvWater::TakeGridRows() {
  // Rows added in the grid live only in the grid's list: take the whole list before closing.
  m_downstream = m_check->GetValue();
  // Once the rows have been moved out, the grid has none left to give. The empty test keeps a
  // second call from replacing the rows already taken with that empty list.
  if (m_rows.empty()) m_rows = m_grid->TakeRows();
}

void CDlgMvWater::OnOK() {
  TakeGridRows();
  CDlgParentGrid::OnOK();
}

// Ends the dialog with its own result code once every row names a known route. The check runs
// while the grid still owns the rows, so a refused calculation leaves them in place for
// correction.
void CDlgMvWater::OnCalculate() {
  m_downstream = m_check->GetValue();
  const std::vector<std::unique_ptr<CHxMvWater>>& rows = m_grid->GetRowObjects();
  const int32_t bad = FirstUnknownGradeRoute(m_routes, rows);
  // A negative index means that all routes were found. Otherwise it is a position in the row list,
  // so 2 stands for the third object. The loop then looks for the grid line showing that same
  // object, instead of assuming that list position and line number agree, and moves the cursor to
  // its first column.
  if (bad >= 0) {
    const CHxMvWater* row = rows[static_cast<size_t>(bad)].get();
    ShowCalcMessage(FormatCalcString(IDS_GRADE_ROUTE_NOT_FOUND, row->GetRoutenum()), MsgIcon::Warning);
    for (long r = 0; r < m_grid->GetNumberRows(); ++r)
      if (m_grid->GetRowObject(r) == row) m_grid->GotoCell(0, r);
    GetGridWindow()->SetFocus();
    return;
  }
  // This way out does not pass through CDlgParentGrid::OnOK, so the rows, the grid layout and the
  // pixel data are stored explicitly. All of it has to happen before EndWith closes the dialog.
  TakeGridRows();
  SaveGridLayout();
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(kGradeLineCalculate);
}

// --- the ports --------------------------------------------------------------------------------

wxWindow* CDesignParamWindows::Parent() const { return m_hub ? m_hub : m_parent ? m_parent() : nullptr; }

void CDesignParamWindows::ShowParameters(CDesignParamButtons& buttons) {
  CDlgTraverseParam hub(m_parent ? m_parent() : nullptr, buttons);
  // While the hub is open, Parent returns it, so dialogs started from its buttons appear over the
  // hub rather than over the program window. The hub is a local object, so the pointer must be
  // cleared before returning or Parent would hand out a dead window.
  m_hub = &hub;
  hub.ShowModal();
  m_hub = nullptr;
}

// Edits value copies and, after OK, assigns them into the existing objects, so pointers the caller
// holds to its rows stay valid. The loop stops at the shorter list: with five rows and four edited
// ones, the fifth keeps its values.
bool CDesignParamWindows::RouteCalc(const std::wstring& styleNames,
                                    std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) {
  std::vector<CHxRouteCalcData> copies;
  copies.reserve(rows.size());
  for (const auto& row : rows) copies.push_back(*row);
  CDlgRouteCalc dialog(Parent(), styleNames, copies);
  if (dialog.ShowModal() != wxID_OK) return false;
  const std::vector<CHxRouteCalcData>& edited = dialog.GetRows();
  for (size_t i = 0; i < rows.size() && i < edited.size(); ++i) *rows[i] = edited[i];
  return true;
}

bool CDesignParamWindows::WebCalc(const std::wstring& styleNames, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) {
  // The dialog's constructor reads the first row, so an empty list is turned away here and
  // reported like a cancel.
  if (rows.empty()) return false;
  CDlgWebCalc dialog(Parent(), styleNames, rows);
  return dialog.ShowModal() == wxID_OK;
}

bool CDesignParamWindows::MinCover(std::vector<std::unique_ptr<CHxMinCoverData>>& rows) {
  CDlgMinCoverParam dialog(Parent(), rows);
  if (dialog.ShowModal() != wxID_OK) return false;
  // Unlike RouteCalc, this replaces the row objects themselves. Pointers to the old rows are
  // invalid after an accepted dialog; after Cancel the list is unchanged.
  rows = dialog.TakeRows();
  return true;
}

// The result is fetched from the dialog and assigned only after OK, so a cancelled dialog leaves
// data as it was passed in.
bool CDesignParamWindows::Aid(CHxAidData& data) {
  dw::methods::CDlgAidParam dialog(Parent(), data);
  if (dialog.ShowModal() != wxID_OK) return false;
  data = dialog.GetAidData();
  return true;
}

// Nothing is copied back here, because CDlgSpanDiv::OnOK has already written the accepted values
// into data. SubSect below works the same way.
bool CDesignParamWindows::SpanDiv(CSpanDivData& data) {
  CDlgSpanDiv dialog(Parent(), data);
  return dialog.ShowModal() == wxID_OK;
}

bool CDesignParamWindows::SubSect(CSubSectData& data) {
  CDlgSubSect dialog(Parent(), data, m_initialValues);
  return dialog.ShowModal() == wxID_OK;
}

// Hands the rows over to the dialog and takes them back after OK or Calculate. After Cancel the
// list comes back empty, not as it was, so a caller that gets 2 must not expect its rows to be
// there. The result is 1 for OK, kGradeLineCalculate for a requested calculation and 2 for any
// other ending.
int32_t CGradeLineWindow::Run(dw::doc::CHxDoc&, const std::map<std::wstring, CHxMvWater>& routes,
                              std::vector<std::unique_ptr<CHxMvWater>>& rows, bool& evaluateDownstream) {
  CDlgMvWater dialog(m_parent ? m_parent() : nullptr, routes, std::move(rows));
  const int result = dialog.ShowModal();
  rows = std::move(dialog.Rows());
  // Rows the grid still holds (Cancel) are freed with it.
  evaluateDownstream = dialog.EvaluateDownstream();
  return result == wxID_OK ? 1 : result == kGradeLineCalculate ? kGradeLineCalculate : 2;
}

}  // namespace dw::calcdlg
