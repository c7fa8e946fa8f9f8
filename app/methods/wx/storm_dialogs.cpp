// The storm method editors' windows: the closed-formula editors, the river flow and the combined
// flow editors.
#include "app/methods/wx/storm_dialogs.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/methods/method_strings.h"
#include "app/methods/wx/method_layout.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;

namespace dw::methods {

namespace {

// Never fails: 898 and any id not listed fall to the default. The ids for 918 and 919 are reached
// by adding 1 and 2 to IDS_SUFFIX_RATIONAL_1, so those three strings must keep consecutive ids in
// that order.
uint32_t MethodSuffixOf(int templateId) {
  switch (templateId) {
    case 918: return IDS_SUFFIX_RATIONAL_1 + 1;
    case 919: return IDS_SUFFIX_RATIONAL_1 + 2;
    case 899: return IDS_SUFFIX_EXPERIMENTAL;
    case 900: return IDS_SUFFIX_LINEAR;
    case 901: return IDS_SUFFIX_RIVER;
    case 903: return IDS_SUFFIX_COMBINED_FLOW;
    default: return IDS_SUFFIX_RATIONAL_1;
  }
}

// "Quantity of planned storm Formula(<method>)" above the flow picture.
wxString FlowFormulaLabel(int templateId) {
  // The picture label keeps each rational variant's own suffix: 919 loads IDS_SUFFIX_RATIONAL_1 +
  // 2 here, while StormCaption loads plain IDS_SUFFIX_RATIONAL_1 for the same editor.
  return wxString(DialogText(L"計画雨水量算定式", L"Quantity of planned storm Formula")) + L"(" +
         LoadMethodString(MethodSuffixOf(templateId)) + L")";
}

// The resource caption of a storm editor, for a form that brings no title; the three rational
// editors share the rational method's.
wxString StormCaption(int templateId) {
  const bool rational = templateId == 898 || templateId == 918 || templateId == 919;
  return wxString(DialogText(L"流量計算方法の追加(雨水:", L"Add Flow calculation method(Storm:")) +
         LoadMethodString(rational ? static_cast<uint32_t>(IDS_SUFFIX_RATIONAL_1) : MethodSuffixOf(templateId)) + L")";
}

wxStaticBitmap* FormulaPicture(wxWindow* parent, int id, const wxString& formula) {
  return new wxStaticBitmap(parent, id, DrawFormulaPicture(formula));
}

}  // namespace

// Works in two passes, because the bitmap's size depends on the text and a memory DC needs a
// bitmap selected before it can measure. The 1x1 probe serves the measuring, then the real bitmap
// is selected into the same DC, which keeps the font.
wxBitmap DrawFormulaPicture(const wxString& formula) {
  const wxFont font(wxFontInfo(13).Family(wxFONTFAMILY_ROMAN).Italic());
  wxBitmap probe(1, 1);
  wxMemoryDC dc(probe);
  dc.SetFont(font);
  const wxSize extent = dc.GetTextExtent(formula);
  // The margins match the text origin below: 20 and 12 are twice the offsets 10 and 6. A text of
  // 200 by 20 pixels gives a bitmap of 220 by 32 with the text centred in its frame.
  wxBitmap bitmap(extent.x + 20, extent.y + 12);
  dc.SelectObject(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxLIGHT_GREY_PEN);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(formula, 10, 6);
  // The bitmap has to leave the DC before it is handed out, since a bitmap still selected into a
  // DC can't be relied on elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxString FlowFormulaText(int templateId) {
  switch (templateId) {
    case 898: return L"Q = 1/360 · C · I · A   [m³/s]";
    case 918: return L"Q = C · i · A   [ℓ/s]";
    case 919: return L"Q = C · q · A   [ℓ/s]";
    case 899: return L"Q = C · R · A · (S/A)ⁿ   [m³/s]";
    case 900: return L"Q = C · (E · A − F)   [m³/s]";
    case 901: return L"Q = G · C · Rt · A   [m³/s]";
    default: return {};
  }
}

// An empty result has a meaning: 899 and 900 have no intensity formula, and the editor's
// constructor then builds no intensity group and puts the constants straight into the left column.
wxString IntensityFormulaText(int templateId) {
  switch (templateId) {
    case 898: return L"I = a / (tᵐ + b)ⁿ";
    case 918: return L"i = E / (t + f)";
    case 919: return L"q = A (1 + E · lg P) / (t + b)ⁿ";
    case 901: return L"Rt = a / (tᵐ + b)";
    default: return {};
  }
}

// Runs its body once per process; later calls return at the static flag, so each editor that needs
// a toolbar can call it from its constructor. The entries with id 0 carry no image and no command,
// and they get no label in the list an editor passes to SetToolbarResource.
void RegisterMethodToolbars() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  RegisterHxToolbarResource(CDlgCalcUsui5::kToolbar,
                            {{33321, image(wxART_PLUS)},
                             {33190, image(wxART_MINUS)},
                             {0, {}},
                             {33344, image(wxART_GO_DOWN)},
                             {0, {}},
                             {wxID_OK, image(wxART_TICK_MARK)},
                             {wxID_CANCEL, image(wxART_CROSS_MARK)}});
  RegisterHxToolbarResource(246, {{33321, image(wxART_PLUS)},
                                  {33345, image(wxART_GO_FORWARD)},
                                  {33190, image(wxART_MINUS)},
                                  {0, {}},
                                  {33344, image(wxART_GO_DOWN)},
                                  {0, {}},
                                  {10521, image(wxART_EDIT)},
                                  {0, {}},
                                  {wxID_OK, image(wxART_TICK_MARK)},
                                  {wxID_CANCEL, image(wxART_CROSS_MARK)}});
}

// --- CAreaGridHost ----------------------------------------------------------------------------

CAreaGridHost::CAreaGridHost(int form, const std::wstring& ownerName)
    : m_grid(std::make_unique<CCalcAreaGrid>(form, ownerName)) {
  // The grid gets the address of this host's own row list, so the host must stay in place and the
  // pointer is taken back in the destructor.
  m_grid->SetRowList(&m_rows);
}

// The order matters. The window was built on a reference to the grid, so it goes first, while the
// grid still exists. As a member of a dialog, the host is destroyed before the dialog's base class
// deletes its children; left to that base, the window would outlive its grid.
CAreaGridHost::~CAreaGridHost() {
  if (m_window) m_window->Destroy();
  m_grid->SetRowList(nullptr);
}

// Meant to be called once per host: m_window remembers a single window, and the destructor
// destroys only that one. The row list is attached by then, and the least size keeps the table
// usable when the sizer has little room.
CUGWindow* CAreaGridHost::CreateWindow(wxWindow* parent, int id) {
  m_window = new CUGWindow(parent, id, *m_grid);
  m_window->SetMinSize(wxSize(360, 150));
  return m_window;
}

// --- CDlgCalcUsuiFormula ----------------------------------------------------------------------

CDlgCalcUsuiFormula::CDlgCalcUsuiFormula(wxWindow* parent, const CHxQr& copy, const std::wstring& title)
    : CCalcRatioRyutatuDialog(parent, static_cast<uint32_t>(CalcUsuiForm::TemplateFor(copy))), m_usui(copy, title) {
  // The base class had to be given its template id through the static TemplateFor, because m_usui
  // is constructed only after the base. From here on the form itself can be asked, and its address
  // can be handed to the base.
  const int templateId = m_usui.GetTemplateId();
  AttachRyutatuForm(&m_usui, StormCaption(templateId));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* nameRow = FieldGrid();
  AddField(nameRow, this, MethodNameLabel(), m_name);
  top->Add(nameRow, 0, wxEXPAND | wxALL, 8);

  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, FlowFormulaLabel(templateId)), 0, wxBOTTOM, 4);
  left->Add(FormulaPicture(this, IDC_FLOW_PICTURE, FlowFormulaText(templateId)), 0, wxBOTTOM, 8);
  // Points at the sizer that takes the time unit, the constants and the check box. It starts as
  // the left column and moves into the intensity group if there is one, so for 898 they stand
  // inside the group and for 900 directly under the flow picture.
  wxSizer* constantsBox = left;
  if (!IntensityFormulaText(templateId).empty()) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"降雨強度式", L"Rainfall intensity formula"));
    box->Add(FormulaPicture(this, IDC_INTENSITY_PICTURE, IntensityFormulaText(templateId)), 0, wxALL, 4);
    left->Add(box, 0, wxEXPAND);
    constantsBox = box;
  }
  // Without a time mode both radio pointers stay null, which is what OnInitDialog and OnOK test.
  // wxRB_GROUP on the minutes button opens the group that the hours button joins, so the two
  // exclude each other.
  if (m_usui.HasTimeMode()) {
    auto* time = new wxBoxSizer(wxHORIZONTAL);
    time->Add(new wxStaticText(this, wxID_ANY, DialogText(L"流達時間 t", L"Concentration time t")), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_minutes = new wxRadioButton(this, IDC_MINUTES, DialogText(L"分", L"Minute"), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
    m_hours = new wxRadioButton(this, IDC_HOURS, DialogText(L"時間", L"Hour"));
    time->Add(m_minutes, 0, wxRIGHT, 8);
    time->Add(m_hours);
    constantsBox->Add(time, 0, wxALL, 4);
  }
  auto* grid = FieldGrid();
  // Edit i belongs to constant i of the form. OnInitDialog and OnOK copy texts by that index
  // alone, so the edits must be created in the form's order, with none skipped.
  for (const CalcUsuiForm::Constant& constant : m_usui.GetConstants()) {
    m_constants.push_back(new wxTextCtrl(this, constant.control));
    wxString unit;
    if (templateId == 899 && constant.control == 10001) unit = L"mm/hr";
    if (templateId == 899 && constant.control == 10002) unit = L"‰";
    AddField(grid, this, LoadMethodString(constant.label), m_constants.back(), unit);
  }
  constantsBox->Add(grid, 0, wxEXPAND | wxALL, 4);
  // The check box follows the same rule as the radios: m_flag stays null for a form without a
  // flag. Only 898 has the rain equality text; any other form with a flag shows the reduction
  // limit.
  if (m_usui.HasFlag()) {
    m_flag = new wxCheckBox(this, IDC_FLAG, templateId == 898
                                                ? DialogText(L"降雨均等係数を適用する", L"Apply the Rain equality coefficient")
                                                : DialogText(L"低減係数を制限する", L"Limit the reduction coefficient"));
    constantsBox->Add(m_flag, 0, wxALL, 4);
  }
  columns->Add(left, 0, wxEXPAND | wxRIGHT, 10);

  columns->Add(SetAndTimeColumn(), 1, wxEXPAND);
  top->Add(columns, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 640);
}

// One window class serves several editors, so the dialog name comes from the form, not from a
// literal as in the river and combined flow editors. It is set before the base's OnInitDialog
// runs.
bool CDlgCalcUsuiFormula::OnInitDialog() {
  SetDialogName(m_usui.GetDialogDataName());
  const bool result = CCalcRatioRyutatuDialog::OnInitDialog();
  // No row of this layout stretches vertically, so extra height would stay empty. The editors with
  // an area table give that table the spare height and do not lock it.
  LockDialogHeight();
  for (std::size_t i = 0; i < m_constants.size(); ++i) m_constants[i]->ChangeValue(m_usui.GetConstants()[i].text);
  // Only the value 1 selects hours; any other mode shows minutes. OnOK writes back just 1 or 0.
  if (m_minutes) (m_usui.timeMode == 1 ? m_hours : m_minutes)->SetValue(true);
  if (m_flag) m_flag->SetValue(m_usui.flag);
  return result;
}

// Copies every control into the form first, unchecked, and lets the form's OnOK judge the whole.
// If that returns false the window stays open with the user's entries intact. Radios or a check
// box that were never created leave the form's value as it was.
void CDlgCalcUsuiFormula::OnOK() {
  PutRyutatuControls();
  for (std::size_t i = 0; i < m_constants.size(); ++i)
    m_usui.GetConstants()[i].text = m_constants[i]->GetValue().ToStdWstring();
  if (m_hours) m_usui.timeMode = m_hours->GetValue() ? 1 : 0;
  if (m_flag) m_usui.flag = m_flag->GetValue();
  if (m_usui.OnOK()) CHxResizeDialog::OnOK();
}

// The casts are unchecked and rest on TemplateFor: an id of 898, 918 or 919 must mean a
// CHxQrrational, 899 a CHxQrexperiment and 900 a CHxQrline. Any other id yields a null pointer,
// which the caller has to test before showing the dialog.
std::unique_ptr<CDlgCalcUsuiFormula> MakeStormFormulaEditor(wxWindow* parent, const CHxQr& copy,
                                                            const std::wstring& title) {
  switch (CalcUsuiForm::TemplateFor(copy)) {
    case 898: return std::make_unique<CDlgCalcUsui1>(parent, static_cast<const CHxQrrational&>(copy), title);
    case 918: return std::make_unique<CDlgCalcUsui6>(parent, static_cast<const CHxQrrational&>(copy), title);
    case 919: return std::make_unique<CDlgCalcUsui7>(parent, static_cast<const CHxQrrational&>(copy), title);
    case 899: return std::make_unique<CDlgCalcUsui2>(parent, static_cast<const CHxQrexperiment&>(copy), title);
    case 900: return std::make_unique<CDlgCalcUsui3>(parent, static_cast<const CHxQrline&>(copy), title);
    default: return nullptr;
  }
}

// --- CDlgCalcUsui4 ----------------------------------------------------------------------------

CDlgCalcUsui4::CDlgCalcUsui4(wxWindow* parent, const CHxQrriver& copy, const std::wstring& title)
    : CCalcRatioRyutatuDialog(parent, 901),
      m_river(copy, title),
      m_grid(CCalcAreaGrid::kRiverAreas, copy.GetName()) {
  // The form is a member built after the base, so it is attached here. The rows go to the host
  // before its window is created further down.
  AttachRyutatuForm(&m_river, StormCaption(901));
  m_grid.SetRows(m_river.GetRows());
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* nameRow = FieldGrid();
  AddField(nameRow, this, MethodNameLabel(), m_name);
  top->Add(nameRow, 0, wxEXPAND | wxALL, 8);

  // This order is shared with the text arrays in OnInitDialog and ReadConstants: G, a, m, b. Index
  // 0 stands alone under the flow picture, and the label loop below pairs labels[i] with m_edits[i
  // + 1], so label 0 (a) goes with edit 1.
  const int ids[] = {IDC_G, IDC_A, IDC_M, IDC_B};
  for (int i = 0; i < 4; ++i) m_edits[i] = new wxTextCtrl(this, ids[i]);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, FlowFormulaLabel(901)), 0, wxBOTTOM, 4);
  left->Add(FormulaPicture(this, 10012, FlowFormulaText(901)), 0, wxBOTTOM, 6);
  auto* gRow = FieldGrid();
  AddField(gRow, this, LoadMethodString(IDS_CONST_G), m_edits[0]);
  left->Add(gRow, 0, wxEXPAND | wxBOTTOM, 6);
  auto* intensity = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"降雨強度式", L"Rainfall intensity formula"));
  intensity->Add(FormulaPicture(this, 10018, IntensityFormulaText(901)), 0, wxALL, 4);
  auto* constants = FieldGrid();
  const uint32_t labels[] = {IDS_CONST_A_LOWER, IDS_CONST_M, IDS_CONST_B};
  for (int i = 0; i < 3; ++i) AddField(constants, this, LoadMethodString(labels[i]), m_edits[i + 1]);
  intensity->Add(constants, 0, wxEXPAND | wxALL, 4);
  left->Add(intensity, 0, wxEXPAND);
  columns->Add(left, 0, wxEXPAND | wxRIGHT, 10);
  columns->Add(SetAndTimeColumn(), 1, wxEXPAND);
  top->Add(columns, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

  m_timeByArea = new wxCheckBox(this, IDC_TIME_BY_AREA,
                                DialogText(L"流達時間を排水面積で決定する", L"Determine the time of concentration by drainage area"));
  auto* tableRow = new wxBoxSizer(wxHORIZONTAL);
  tableRow->Add(m_timeByArea, 1, wxALIGN_CENTER_VERTICAL);
  m_add = new wxButton(this, wxID_ANY, DialogText(L"追加", L"Add"));
  m_delete = new wxButton(this, wxID_ANY, DialogText(L"削除", L"Delete"));
  tableRow->Add(m_add, 0, wxLEFT, 6);
  tableRow->Add(m_delete, 0, wxLEFT, 6);
  top->Add(tableRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  top->Add(m_grid.CreateWindow(this, IDC_GRID), 1, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dw::dialogs::FitDialogToSizer(this, top, 640);

  m_timeByArea->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnTimeByArea(); });
  m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Grid().AddRow(); });
  m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Grid().OnDeleteRow(); });
  m_add->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_timeByArea->GetValue()); });
  // The row count is tested before the current row is asked for its object, so an empty table just
  // disables the button.
  m_delete->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    e.Enable(m_timeByArea->GetValue() && Grid().GetNumberRows() > 0 && Grid().CurrentRowHasObject());
  });
}

CDlgCalcUsui4::~CDlgCalcUsui4() = default;

bool CDlgCalcUsui4::OnInitDialog() {
  SetDialogName(L"CDlgCalcUsui4");
  const bool result = CCalcRatioRyutatuDialog::OnInitDialog();
  const std::wstring* texts[] = {&m_river.gText, &m_river.aText, &m_river.mText, &m_river.bText};
  for (int i = 0; i < 4; ++i) m_edits[i]->ChangeValue(*texts[i]);
  m_timeByArea->SetValue(m_river.timeByArea);
  // Must come after the edits and the check box are filled: it calls ReadConstants, which copies
  // the controls back into the form. Called earlier, it would overwrite the form's texts with
  // those of the still empty edits.
  OnTimeByArea();
  return result;
}

// Copies the texts as typed, without checking them, so it can also run while an entry is half
// finished, as when the check box is toggled. The checks wait for the form's OnOK.
void CDlgCalcUsui4::ReadConstants() {
  std::wstring* texts[] = {&m_river.gText, &m_river.aText, &m_river.mText, &m_river.bText};
  for (int i = 0; i < 4; ++i) *texts[i] = m_edits[i]->GetValue().ToStdWstring();
  m_river.timeByArea = m_timeByArea->GetValue();
}

// The form decides whether the table is shown, so the new state of the check box has to be read
// into it first. Layout then redistributes the space, since hidden windows take none in a sizer.
void CDlgCalcUsui4::OnTimeByArea() {
  ReadConstants();
  const bool shown = m_river.IsGridShown();
  for (wxWindow* window : {static_cast<wxWindow*>(m_grid.Window()), static_cast<wxWindow*>(m_add),
                           static_cast<wxWindow*>(m_delete)})
    window->Show(shown);
  Layout();
}

void CDlgCalcUsui4::OnOK() {
  PutRyutatuControls();
  ReadConstants();
  // Collect gathers the table's rows as river time records for the form to check along with the
  // constants; a refusal leaves the dialog open.
  if (m_river.OnOK(m_grid.Collect<CHxQrrivertime>())) CHxResizeDialog::OnOK();
}

// --- CDlgCalcUsui5 ----------------------------------------------------------------------------

CDlgCalcUsui5::CDlgCalcUsui5(wxWindow* parent, const CHxQrmulti& copy, std::vector<std::wstring> stormNames,
                             const std::wstring& title)
    : CCalcDialog(parent, 903),
      m_multi(copy, std::move(stormNames), title),
      m_grid(CCalcAreaGrid::kCombinedFlowAreas, copy.GetName()) {
  // This editor derives directly from CCalcDialog, so it has neither a coefficient set nor a
  // concentration-time block, only the name, the choice and the table.
  AttachForm(&m_multi, StormCaption(903));
  RegisterMethodToolbars();
  // One label for each entry of kToolbar with a nonzero id, in the same order, and the 5 passed
  // below is their count. A button added to the registration needs its label here too. The
  // registration comes first so that the resource exists when it is named.
  static const uint32_t labels[] = {IDS_TOOL_ADD, IDS_TOOL_DELETE, IDS_TOOL_CURSOR_DOWN, IDS_TOOL_OK, IDS_TOOL_CANCEL};
  SetToolbarResource(kToolbar, labels, 5, GetMethodsModuleHandle());
  m_grid.SetRows(m_multi.GetRows());
  // The names are read back from the form because the parameter was moved into it and is no longer
  // usable. The table and the choice thus work from the same list.
  m_grid.Grid().SetStormMethods(m_multi.GetStormNames());
  m_max = new wxChoice(this, IDC_MAX_METHOD);
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The spacer is kept in m_toolbarRoom because its final size is settled only in OnInitDialog,
  // when the toolbar is at hand.
  m_toolbarRoom = top->AddSpacer(HxToolbarButtonSide(96));
  auto* grid = FieldGrid();
  AddField(grid, this, MethodNameLabel(), m_name);
  AddField(grid, this, DialogText(L"最大面積の流量計算方法", L"Max area flow calculation method"), m_max);
  top->Add(grid, 0, wxEXPAND | wxALL, 8);
  top->Add(m_grid.CreateWindow(this, IDC_GRID), 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 520);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().AddRow(); }, 33321);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().OnDeleteRow(); }, kHxCmdDeleteRow);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().OnMoveCursorDown(); }, kHxCmdMoveCursorDown);
  // Toolbar clicks arrive as menu events, not button events, so OK and Cancel need these bindings
  // to reach the same handlers as the buttons at the bottom.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    e.Enable(Grid().GetNumberRows() > 0 && Grid().CurrentRowHasObject());
  }, kHxCmdDeleteRow);
  // The grid reports through an HxCmdState, so the handler asks it and passes the answer on to the
  // wx event.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    HxCmdState state;
    Grid().OnUpdateMoveCursorDown(&state);
    e.Enable(state.enabled);
  }, kHxCmdMoveCursorDown);
}

CDlgCalcUsui5::~CDlgCalcUsui5() = default;

bool CDlgCalcUsui5::OnInitDialog() {
  SetDialogName(L"CDlgCalcUsui5");
  CCalcDialog::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarRoom, GetDialogToolbar());
  // The names are appended in the form's order, so a position in the choice is also an index into
  // GetStormNames. The items must be there before the selection is set.
  for (const std::wstring& name : m_multi.GetStormNames()) m_max->Append(name);
  m_max->SetSelection(m_multi.GetMaxSelection());
  // With a read-only name the choice is the first control worth typing in, so it gets the focus;
  // false tells that the focus has been placed here.
  if (m_multi.IsNameReadOnly()) {
    m_max->SetFocus();
    return false;
  }
  return true;
}

void CDlgCalcUsui5::OnOK() {
  ReadName();
  // GetSelection gives wxNOT_FOUND (-1) when nothing is chosen, and that value is passed on as it
  // is, so the form must cope with it.
  m_multi.SelectMax(m_max->GetSelection());
  if (m_multi.OnOK(m_grid.Collect<CHxQrmultidat>())) CHxResizeDialog::OnOK();
}

}  // namespace dw::methods
