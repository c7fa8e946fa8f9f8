// The pipe-section database's windows: pipe class, section groups, the manhole database, and their
// ports.
#include "app/objectgrids/wx/pipesec_dialogs.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/gdicmn.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/setting_grid_strings.h"
#include "app/objectgrids/pipesec_strings.h"
#include "app/objectgrids/wx/pipesec_select_dialog.h"
#include "app/outputdialogs/wx/output_dialogs.h"
#include "base/app/user_interface.h"
#include "grid/ug_window.h"
#include "widgets/app/chooser_title.h"

namespace dw::objectgrids {

namespace {

wxString Text(uint32_t id) { return wxString(LoadPipesecString(id)); }

// The items of a list text ("a\nb\n...").
wxArrayString Items(uint32_t id) {
  wxArrayString items;
  const std::wstring text = LoadPipesecString(id);
  std::size_t start = 0;
  // "a\nb\n" gives two items: the last line break moves start to the end of the text and the loop
  // stops, so no blank item follows. A break in the middle with nothing before it does add a blank
  // one, which keeps the positions in step with the text. Empty text gives an empty list.
  while (start < text.size()) {
    const std::size_t end = text.find(L'\n', start);
    items.Add(wxString(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start)));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return items;
}

// "Title(*.x)|*.x||" as the file dialog takes it.
wxString Filter(uint32_t id) {
  // The stored text ends in extra bars, but wxFileDialog splits its wildcard into pairs of title
  // and pattern, so the bars at the end are cut: "Title(*.x)|*.x||" becomes "Title(*.x)|*.x".
  wxString filter(LoadPipesecString(id));
  while (filter.EndsWith(L"|")) filter.RemoveLast();
  return filter;
}

// Both grid dialogs call this before they name their toolbar by its id; the static flag lets the
// first of them register both toolbars and makes later calls return at once.
void RegisterToolbars() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  // The row buttons are built once with the manhole dialog's command ids and used in both
  // toolbars, which is why the group dialog too binds CDlgManhole::kAddRow.
  const std::vector<HxToolbarButton> rows =
      CDlgParentGrid::RowListToolbarButtons(CDlgManhole::kAddRow, CDlgManhole::kInsertRow);
  std::vector<HxToolbarButton> groups = rows;
  groups.push_back({wxID_OK, image(wxART_TICK_MARK)});
  groups.push_back({wxID_CANCEL, image(wxART_CROSS_MARK)});
  RegisterHxToolbarResource(CDlgSectGroup2::kToolbarId, groups);
  std::vector<HxToolbarButton> manholes = rows;
  manholes.push_back({CDlgManhole::kCheckCodes, image(wxART_FIND)});
  manholes.push_back({CDlgManhole::kPercolation, image(wxART_EXECUTABLE_FILE)});
  // This entry has id 0 and no picture, and kManholeToolbarLabels holds no text for it; the labels
  // go straight on from the percolation button to OK.
  manholes.push_back({0, {}});
  manholes.push_back({wxID_OK, image(wxART_TICK_MARK)});
  manholes.push_back({wxID_CANCEL, image(wxART_CROSS_MARK)});
  RegisterHxToolbarResource(CDlgManhole::kToolbarId, manholes);
}

// The order must be that of the buttons in RegisterToolbars: eight for the rows, then OK and
// Cancel. A button added or moved there needs the same change here.
constexpr uint32_t kGroupToolbarLabels[] = {IDS_SG_TOOL_ADD,     IDS_SG_TOOL_INSERT,    IDS_SG_TOOL_DELETE,
                                            IDS_SG_TOOL_CURSOR_DOWN, IDS_SG_TOOL_LINE_UP, IDS_SG_TOOL_LINE_DOWN,
                                            IDS_SG_TOOL_TOP,     IDS_SG_TOOL_BOTTOM,    IDS_SG_TOOL_OK,
                                            IDS_SG_TOOL_CANCEL};
// The string ids run from IDS_MH_TOOL_ADD, but offsets 8 and 9 (OK and Cancel) stand after the
// dialog's own two buttons, as on the toolbar. The constructor of CDlgManhole blanks labels by
// position in this table, so its range 3 to 7 has to follow a change here.
constexpr uint32_t kManholeToolbarLabels[] = {
    IDS_MH_TOOL_ADD,     IDS_MH_TOOL_ADD + 1, IDS_MH_TOOL_ADD + 2, IDS_MH_TOOL_ADD + 3,
    IDS_MH_TOOL_ADD + 4, IDS_MH_TOOL_ADD + 5, IDS_MH_TOOL_ADD + 6, IDS_MH_TOOL_ADD + 7,
    IDS_MH_TOOL_CHECK,   IDS_MH_TOOL_PERCOLATION, IDS_MH_TOOL_ADD + 8, IDS_MH_TOOL_ADD + 9};

}  // namespace

// ---- 912

CDlgSect::CDlgSect(wxWindow* parent, bool isNew, CHxSection& section, const CHxSectionPtrList& classes,
                   SupportFolder folders)
    : CHxResizeDialog(IDD), m_isNew(isNew), m_section(section), m_classes(classes), m_folders(std::move(folders)) {
  // The constructor only builds the controls; the section's values reach them in OnInitDialog. The
  // section and the class list are kept as references and must outlive the dialog.
  Create(parent, wxID_ANY, Text(IDS_PS_DLG_CLASS), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Each row takes three cells: label, field, and a unit or button. The sizer fills them strictly
  // in turn, so a row without a third part adds a spacer; leaving it out would shift all later
  // rows by one cell.
  auto* grid = new wxFlexGridSizer(3, wxSize(6, 4));
  grid->AddGrowableCol(1, 1);
  const auto label = [this, grid](uint32_t id) {
    grid->Add(new wxStaticText(this, wxID_ANY, Text(id)), 0, wxALIGN_CENTER_VERTICAL);
  };
  const auto text = [this, grid, &label](uint32_t labelId, int id, wxWindow* extra = nullptr) {
    label(labelId);
    auto* field = new wxTextCtrl(this, id);
    field->SetMaxLength(255);
    grid->Add(field, 1, wxEXPAND);
    if (extra != nullptr) grid->Add(extra);
    else grid->AddSpacer(0);
    return field;
  };
  label(IDS_PS_L_SHAPE);
  m_shape = new wxChoice(this, IDC_SHAPE, wxDefaultPosition, wxDefaultSize, Items(IDS_PS_SHAPES));
  grid->Add(m_shape, 1, wxEXPAND);
  grid->AddSpacer(0);
  // The places in m_texts are fixed: ShowForm and TakeForm pair them with the form's strings by
  // position, and StoreForm takes m_texts[0] for the keyword.
  m_texts[0] = text(IDS_PS_L_KEYWORD, IDC_KEYWORD);
  m_texts[1] = text(IDS_PS_L_NAME, IDC_NAME);
  label(IDS_PS_L_ATTRIBUTE);
  m_attribute = new wxChoice(this, IDC_ATTRIBUTE, wxDefaultPosition, wxDefaultSize, Items(IDS_PS_ATTRIBUTES));
  grid->Add(m_attribute, 1, wxEXPAND);
  grid->AddSpacer(0);
  m_texts[2] = text(IDS_PS_L_SHEET_MARK, IDC_SHEET_MARK);
  m_texts[3] = text(IDS_PS_L_SHEET_FILE, IDC_SHEET_FILE,
                    new wxButton(this, IDC_BROWSE_SHEET, L"...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
  m_texts[4] = text(IDS_PS_L_DRAW_MARK, IDC_DRAW_MARK);
  m_texts[5] = text(IDS_PS_L_DRAW_FILE, IDC_DRAW_FILE,
                    new wxButton(this, IDC_BROWSE_DRAW, L"...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
  m_texts[6] = text(IDS_PS_L_SIZE_TEXT, IDC_SIZE_TEXT);
  // The index here is the CSectClassForm::Number of the field, which LeaveNumber casts back to
  // find its decimals, so the labels must keep the order of that enumeration.
  const uint32_t numberLabels[CSectClassForm::kNumbers] = {IDS_PS_L_WATER_DEPTH, IDS_PS_L_GAP,   IDS_PS_L_MIN_COVER,
                                                           IDS_PS_L_MAX_COVER,   IDS_PS_L_STD_V, IDS_PS_L_MIN_V,
                                                           IDS_PS_L_MAX_V};
  // Builds number field n with its unit: percent for 0, metres for 1 to 3, IDS_PS_UNIT_MPS from 4
  // on. The control ids count up from IDC_FIRST_NUMBER, so the seven labels take 10632 to 10638;
  // the next id, 10639, is already IDC_SHEET_FILE.
  const auto number = [&](int n) {
    const wxString unit = n == 0 ? Text(IDS_PS_UNIT_PERCENT) : n < 4 ? wxString(L"m") : Text(IDS_PS_UNIT_MPS);
    m_numbers[static_cast<std::size_t>(n)] =
        text(numberLabels[n], IDC_FIRST_NUMBER + n, new wxStaticText(this, wxID_ANY, unit));
    // n is captured by value because the handler runs long after the constructor's locals are
    // gone. Skip lets the native text control do its own work on losing the focus.
    m_numbers[static_cast<std::size_t>(n)]->Bind(wxEVT_KILL_FOCUS, [this, n](wxFocusEvent& event) {
      LeaveNumber(n);
      event.Skip();
    });
  };
  // Only the first four numbers go here; the remaining ones follow below the formulas, so the
  // order on screen is split while the indices run on.
  for (int n = 0; n < 4; ++n) number(n);
  // The two radio pairs and the formulas.
  const auto pair = [&](uint32_t labelId, int on, int off, std::size_t at) {
    label(labelId);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens a new group that the second button joins. Without it the flow and slant
    // pairs would form one group, and choosing in one pair would clear the other.
    m_radios[at] = new wxRadioButton(this, on, Text(IDS_PS_L_CALCULATE), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radios[at + 1] = new wxRadioButton(this, off, Text(IDS_PS_L_NOT_CALCULATE));
    row->Add(m_radios[at], 0, wxRIGHT, 12);
    row->Add(m_radios[at + 1]);
    grid->Add(row);
    grid->AddSpacer(0);
  };
  pair(IDS_PS_L_FLOW_CALC, IDC_WATER_ON, IDC_WATER_OFF, 0);
  pair(IDS_PS_L_SLANT_CALC, IDC_SLANT_ON, IDC_SLANT_OFF, 2);
  label(IDS_PS_L_FORMULA);
  auto* formulas = new wxBoxSizer(wxHORIZONTAL);
  m_kutter = new wxCheckBox(this, IDC_KUTTER, Text(IDS_PS_L_KUTTER));
  m_manning = new wxCheckBox(this, IDC_MANNING, Text(IDS_PS_L_MANNING));
  formulas->Add(m_kutter, 0, wxRIGHT, 12);
  formulas->Add(m_manning);
  grid->Add(formulas);
  grid->AddSpacer(0);
  for (int n = 4; n < CSectClassForm::kNumbers; ++n) number(n);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  m_calculate = new wxButton(this, IDC_CALCULATE, Text(IDS_PS_L_CALC_BUTTON));
  buttons->Add(m_calculate);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, LoadSettingGridString(IDS_SG_TOOL_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculate(); }, IDC_CALCULATE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(false); }, IDC_BROWSE_SHEET);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(true); }, IDC_BROWSE_DRAW);
  // OK is greyed while the keyword is empty. As this is asked again on each interface update, it
  // also follows text set by ShowForm, which raises no text event.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_texts[0]->GetValue().empty()); }, wxID_OK);
  dw::dialogs::FitDialogToSizer(this, top, 460);
}

bool CDlgSect::OnInitDialog() {
  SetDialogName(L"CDlgSect");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // The form is filled from the section first, since ShowForm copies from the form and never reads
  // the section itself.
  m_form.Show(m_section);
  // The shape can be chosen only while the class is being made, and the calculation is offered
  // only for a class that already exists.
  m_shape->Enable(m_isNew);
  m_calculate->Show(!m_isNew);
  ShowForm();
  return ok;
}

// Copies m_form into all the controls and so overwrites whatever was typed since the last
// TakeForm. The choices are held within their range: a shape of 7 would select entry 4, and the
// next TakeForm would read 4 back.
void CDlgSect::ShowForm() {
  m_shape->SetSelection(std::clamp(m_form.shape, 0, 4));
  m_attribute->SetSelection(std::clamp(m_form.attribute, 0, 2));
  const std::wstring* texts[] = {&m_form.keyword,  &m_form.name,     &m_form.sheetMark, &m_form.sheetFile,
                                 &m_form.drawMark, &m_form.drawFile, &m_form.sizeText};
  // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
  // typing by the user.
  for (std::size_t i = 0; i < m_texts.size(); ++i) m_texts[i]->ChangeValue(*texts[i]);
  for (std::size_t n = 0; n < m_numbers.size(); ++n) m_numbers[n]->ChangeValue(m_form.numbers[n]);
  // Places 0 and 2 are the "calculate" buttons, 1 and 3 their opposites. Setting one clears its
  // partner, so TakeForm needs to read only 0 and 2.
  m_radios[m_form.waterCalc ? 0 : 1]->SetValue(true);
  m_radios[m_form.slantCalc ? 2 : 3]->SetValue(true);
  m_kutter->SetValue(m_form.kutter);
  m_manning->SetValue(m_form.manning);
}

// The reverse of ShowForm: it reads the controls into m_form without checking anything. The list
// of strings must stay in the same order as the one there.
void CDlgSect::TakeForm() {
  m_form.shape = m_shape->GetSelection();
  m_form.attribute = m_attribute->GetSelection();
  std::wstring* texts[] = {&m_form.keyword,  &m_form.name,     &m_form.sheetMark, &m_form.sheetFile,
                           &m_form.drawMark, &m_form.drawFile, &m_form.sizeText};
  for (std::size_t i = 0; i < m_texts.size(); ++i) *texts[i] = m_texts[i]->GetValue().ToStdWstring();
  for (std::size_t n = 0; n < m_numbers.size(); ++n) m_form.numbers[n] = m_numbers[n]->GetValue().ToStdWstring();
  m_form.waterCalc = m_radios[0]->GetValue();
  m_form.slantCalc = m_radios[2]->GetValue();
  m_form.kutter = m_kutter->GetValue();
  m_form.manning = m_manning->GetValue();
}

// Rewrites the text with the number of decimals that belongs to this field. It changes the control
// only; m_form gets the new text at the next TakeForm.
void CDlgSect::LeaveNumber(int index) {
  wxTextCtrl* field = m_numbers[static_cast<std::size_t>(index)];
  field->ChangeValue(FixedDecimalsText(field->GetValue().ToStdWstring(),
                                       CSectClassForm::Decimals(static_cast<CSectClassForm::Number>(index))));
}

// The common gate of OK and Calculate: reads the controls, then lets the form check them and store
// them in the section. On a refusal it shows the form's message, puts the focus on the field at
// fault and returns false, so the caller leaves the dialog open.
bool CDlgSect::StoreForm() {
  TakeForm();
  std::wstring message;
  int field = 0;
  if (m_form.Store(m_section, m_classes, m_isNew, message, field)) return true;
  GetUserInterface().MessageBox(message, LoadPipesecString(IDS_PS_DLG_CLASS), MsgButtons::Ok, MsgIcon::None,
                                MsgResult::Ok);
  // A negative field number stands for the keyword; zero and above is an index into the number
  // fields.
  wxTextCtrl* focus = field < 0 ? m_texts[0] : m_numbers[static_cast<std::size_t>(field)];
  focus->SetFocus();
  focus->SelectAll();
  return false;
}

void CDlgSect::OnOK() {
  if (StoreForm()) CHxResizeDialog::OnOK();
}

void CDlgSect::OnCalculate() {
  if (GetUserInterface().MessageBox(LoadPipesecString(IDS_PS_RUN_CALC), LoadPipesecString(IDS_PS_DLG_CLASS),
                                    MsgButtons::OkCancel, MsgIcon::Question, MsgResult::Ok) != MsgResult::Ok)
    return;
  // The values are stored in the section before the dialog ends, so the caller finds the edited
  // class there for this answer just as for OK.
  if (!StoreForm()) return;
  // This way out does not pass through CHxResizeDialog::OnOK, so StorePixelData is called here
  // directly.
  StorePixelData(HKEY_CURRENT_USER);
  // EditClass compares this answer with kClassDialogCalculate; the two values have to agree, or
  // the request would be reported as a cancel.
  EndWith(IDC_CALCULATE);
}

void CDlgSect::Browse(bool drawing) {
  // The controls are read first because ShowForm at the end writes all of them again; without
  // this, entries typed before browsing would be lost.
  TakeForm();
  // Path id 3 serves the drawing marks and 2 the sheet marks. A folder "/a" becomes "/a/MARK";
  // with no folder function, or an empty answer from it, the relative "MARK" remains.
  std::wstring folder = m_folders ? m_folders(drawing ? 3 : 2) : std::wstring();
  if (!folder.empty() && folder.back() != L'/') folder += L'/';
  folder += L"MARK";
  // A reference into the form: it supplies the file name the chooser starts with and later
  // receives the chosen path. After a cancel the form and the controls keep what they had.
  std::wstring& file = drawing ? m_form.drawFile : m_form.sheetFile;
  wxFileDialog dialog(this, dw::FileChooserTitle(wxEmptyString, wxFD_OPEN), folder, file, Filter(drawing ? IDS_PS_FILTER_DRAW : IDS_PS_FILTER_SHEET),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  file = dialog.GetPath().ToStdWstring();
  ShowForm();
}

// ---- 915

CDlgSectGroupEdit::CDlgSectGroupEdit(wxWindow* parent, const CSectGroupEditor& editor, const std::wstring& name,
                                     int32_t editedId)
    : CHxResizeDialog(IDD), m_editor(editor), m_editedId(editedId) {
  Create(parent, wxID_ANY, Text(IDS_PS_DLG_GROUP_NAME), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_name = new wxTextCtrl(this, IDC_NAME, name);
  m_name->SetMaxLength(255);
  top->Add(m_name, 0, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, LoadSettingGridString(IDS_SG_TOOL_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  // An empty name cannot be confirmed with the button; the other rules for names are checked in
  // OnOK.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!m_name->GetValue().empty()); }, wxID_OK);
  dw::dialogs::FitDialogToSizer(this, top, 320);
}

bool CDlgSectGroupEdit::OnInitDialog() {
  SetDialogName(L"CDlgSectGroupEdit");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  return ok;
}

std::wstring CDlgSectGroupEdit::GetGroupName() const { return m_name->GetValue().ToStdWstring(); }

void CDlgSectGroupEdit::OnOK() {
  // An empty text from CheckName means the name is accepted. The id passed along is 0 for a new
  // group and the group's own id for a rename. The dialog changes nothing itself: AddGroup or
  // EditGroup acts on the name after wxID_OK.
  const std::wstring refusal = m_editor.CheckName(GetGroupName(), m_editedId);
  if (refusal.empty()) {
    CHxResizeDialog::OnOK();
    return;
  }
  GetUserInterface().MessageBox(refusal, Text(IDS_PS_DLG_GROUP_NAME).ToStdWstring(), MsgButtons::Ok, MsgIcon::Warning,
                                MsgResult::Ok);
  m_name->SetFocus();
  m_name->SelectAll();
}

// ---- 914

CDlgSectGroup2::CDlgSectGroup2(wxWindow* parent, CHxSectGroupList& groups, const CHxSectGroupRec& defaultRange)
    : CDlgParentGrid(IDD), m_editor(groups), m_defaultRange(defaultRange) {
  RegisterToolbars();
  Create(parent, wxID_ANY, Text(IDS_PS_DLG_GROUPS), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  SetToolbarResource(kToolbarId, kGroupToolbarLabels, static_cast<int32_t>(std::size(kGroupToolbarLabels)),
                     GetSettingGridModuleHandle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Holds the toolbar's place in the layout; OnInitDialog adjusts it once the toolbar exists.
  m_toolbarSpace = top->AddSpacer(64);
  auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(IDS_PS_L_GROUP));
  m_combo = new wxChoice(box->GetStaticBox(), IDC_GROUP);
  box->Add(m_combo, 7, wxEXPAND | wxALL, 4);
  const std::pair<int, wxString> buttons[] = {{IDC_ADD, LoadSettingGridString(IDS_SG_TOOL_ADD)},
                                              {IDC_EDIT, Text(IDS_PS_B_EDIT)},
                                              {IDC_DELETE, LoadSettingGridString(IDS_SG_TOOL_DELETE)}};
  for (const auto& [id, label] : buttons) box->Add(new wxButton(box->GetStaticBox(), id, label), 1, wxALL, 4);
  top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  // The grid starts on the first listed group; its counter continues the editor's.
  auto grid = std::make_unique<CSectGroupGrid2>();
  grid->SetTemplateRec(m_defaultRange);
  const std::vector<CHxSectGroup*> listed = m_editor.Listed();
  grid->SetGroup(listed.empty() ? nullptr : listed.front());
  // The grid object is handed over here and the local pointer is empty afterwards; from now on it
  // is reached through Grid().
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(560, 220));
  top->Add(window, 1, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddGroup(); }, IDC_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditGroup(); }, IDC_EDIT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteGroup(); }, IDC_DELETE);
  // The button is off while fewer than two groups are listed. DeleteGroup checks this again, since
  // it can also be called directly.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_combo->GetCount() >= 2); }, IDC_DELETE);
  m_combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { SelectGroup(event.GetSelection()); });
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().AddRow(); }, CDlgManhole::kAddRow);
  // The toolbar sends menu events, not button events, so its OK and Cancel must be bound here to
  // reach the handlers.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

bool CDlgSectGroup2::OnInitDialog() {
  SetDialogName(L"CDlgSectGroup2");
  CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarSpace, GetDialogToolbar());
  // The constructor has already loaded the grid with the first listed group; passing that group
  // makes the combo show the same one.
  FillCombo(Grid().GetGroup());
  return true;
}

// Reads the groups anew and keeps m_listed and the combo in the same order, so a combo index is
// also an index into m_listed. If the wanted group is null or not listed, the first is chosen; an
// empty list gives -1. Setting the selection sends no event, so the caller has to load the grid
// itself.
void CDlgSectGroup2::FillCombo(const CHxSectGroup* select) {
  m_listed = m_editor.Listed();
  m_combo->Clear();
  int chosen = m_listed.empty() ? -1 : 0;
  for (std::size_t i = 0; i < m_listed.size(); ++i) {
    m_combo->Append(wxString(m_listed[i]->GetSgname()));
    if (m_listed[i] == select) chosen = static_cast<int>(i);
  }
  m_combo->SetSelection(chosen);
}

// Null when nothing is selected; EditGroup and DeleteGroup test for it.
CHxSectGroup* CDlgSectGroup2::Selected() const {
  const int at = m_combo->GetSelection();
  return at >= 0 && at < static_cast<int>(m_listed.size()) ? m_listed[static_cast<std::size_t>(at)] : nullptr;
}

// An index outside the list is ignored, which covers the -1 of an empty combo. The combo is set
// here as well because DeleteGroup and other callers come without a choice event.
void CDlgSectGroup2::SelectGroup(int index) {
  if (index < 0 || index >= static_cast<int>(m_listed.size())) return;
  m_combo->SetSelection(index);
  Grid().LoadRows(m_listed[static_cast<std::size_t>(index)]);
  Grid().RedrawAll();
}

void CDlgSectGroup2::AddGroup(const std::wstring* given) {
  std::wstring name;
  if (given != nullptr) {
    name = *given;
    // A name passed in skips dialog 915, so it is checked here, and a refusal ends the call
    // without a message.
    if (!m_editor.CheckName(name, 0).empty()) return;
  } else {
    CDlgSectGroupEdit dialog(this, m_editor, L"", 0);
    if (dialog.ShowModal() != wxID_OK) return;
    name = dialog.GetGroupName();
  }
  // The grid's counter and the editor's are one: the lower of the two goes on.
  m_editor.SetNextId(std::min(m_editor.PeekNextId(), Grid().PeekNewRowId()));
  CHxSectGroup* group = m_editor.Add(name, m_defaultRange);
  Grid().SetNewRowId(m_editor.PeekNextId());
  FillCombo(group);
  Grid().LoadRows(group);
  Grid().RedrawAll();
}

void CDlgSectGroup2::EditGroup(const std::wstring* given) {
  CHxSectGroup* group = Selected();
  if (group == nullptr) return;
  std::wstring name;
  if (given != nullptr) {
    name = *given;
    if (!m_editor.CheckName(name, group->GetID()).empty()) return;
  } else {
    CDlgSectGroupEdit dialog(this, m_editor, group->GetSgname(), group->GetID());
    if (dialog.ShowModal() != wxID_OK) return;
    name = dialog.GetGroupName();
  }
  // Nothing is refreshed if the editor refuses the name. After a success the combo is filled
  // again, because it holds copies of the names, with this group still selected.
  if (!m_editor.Rename(group, name)) return;
  FillCombo(group);
  Grid().LoadRows(group);
  Grid().RedrawAll();
}

void CDlgSectGroup2::DeleteGroup() {
  CHxSectGroup* group = Selected();
  const std::wstring caption = Text(IDS_PS_DLG_GROUPS).ToStdWstring();
  // One group must remain, so the last one is refused with a message before any question is asked.
  if (m_combo->GetCount() <= 1 || group == nullptr) {
    GetUserInterface().MessageBox(LoadPipesecString(IDS_PS_LAST_GROUP), caption, MsgButtons::Ok, MsgIcon::Warning,
                                  MsgResult::Ok);
    return;
  }
  if (GetUserInterface().MessageBox(FormatPipesec(IDS_PS_DELETE_GROUP, {group->GetSgname()}), caption,
                                    MsgButtons::OkCancel, MsgIcon::Question, MsgResult::Ok) != MsgResult::Ok)
    return;
  // The position is kept now because FillCombo resets the selection.
  const int at = m_combo->GetSelection();
  // The ranges made here belong to their groups from now on: deleting a made group frees them.
  Grid().ReleaseMadeRows();
  // The grid lets go of the group's ranges before the group is deleted, so it never holds rows of
  // a group that may already be freed.
  Grid().LoadRows(nullptr);
  m_editor.Delete(group);
  FillCombo(nullptr);
  // The group that moved into the gap is selected, or the new last one: deleting index 2 of three
  // leaves a count of 2 and selects min(2, 1) = 1, while deleting index 0 selects 0 again.
  SelectGroup(std::min(at, static_cast<int>(m_combo->GetCount()) - 1));
}

void CDlgSectGroup2::OnOK() {
  // The ranges made in the grid pass to their groups before the dialog and its grid go away;
  // otherwise the grid would still count them as its own.
  Grid().ReleaseMadeRows();
  CDlgParentGrid::OnOK();
}

void CDlgSectGroup2::OnCancel() {
  // An open cell edit is dropped first, so that its text is not taken over while the dialog
  // closes. The made rows are then released as on OK, since the groups refer to them in both
  // cases.
  if (Grid().IsEditing()) Grid().CancelEdit();
  Grid().ReleaseMadeRows();
  CDlgParentGrid::OnCancel();
}

// ---- 911

CDlgManhole::CDlgManhole(wxWindow* parent, std::vector<std::unique_ptr<CHxManhole>> rows, const CHxManhole& templ)
    : CDlgParentGrid(IDD) {
  RegisterToolbars();
  m_bKeepColumnWidths = true;  // 32 columns: fitted to the dialog they would cut their headings
  Create(parent, wxID_ANY, wxString(LoadManholeGridString(IDS_MH_DLG)), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  // Twelve labelled buttons are wider than a 1280-pixel screen: the arrows of the cursor and
  // line moves go without their labels (their pictures say what they do).
  std::vector<uint32_t> labels(std::begin(kManholeToolbarLabels), std::end(kManholeToolbarLabels));
  // Positions 3 to 7 of kManholeToolbarLabels are the entries IDS_MH_TOOL_ADD + 3 to + 7. The
  // change is made in a copy, as the table itself is constant.
  for (std::size_t at = 3; at <= 7; ++at) labels[at] = kNoLabel;
  SetToolbarResource(kToolbarId, labels.data(), static_cast<int32_t>(labels.size()), GetManholeGridModuleHandle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_toolbarSpace = top->AddSpacer(64);
  auto grid = std::make_unique<CManholeGrid>();
  grid->SetTemplate(templ);
  // The grid owns the manholes from here until EditManholes takes them back with TakeRows.
  grid->SetRows(std::move(rows));
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(760, 320));
  top->Add(window, 1, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().AddRow(); }, kAddRow);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().CheckDuplicateCodes(); }, kCheckCodes);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPercolation(); }, kPercolation);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

bool CDlgManhole::OnInitDialog() {
  SetDialogName(L"CDlgManhole");
  CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarSpace, GetDialogToolbar());
  // The base class leaves the column widths alone because of m_bKeepColumnWidths, so they are set
  // here from the headings, followed by a full redraw.
  FitColumnsToHeadings(Grid());
  Grid().RedrawAll();
  return true;
}

void CDlgManhole::OnPercolation() {
  outdlg::CMholePaneCalcDlg dialog;
  // Cancelling the calculation leaves the selected rows as they are.
  if (dialog.ShowModal() != wxID_OK) return;
  Grid().SetInfiltrationOfSelection(dialog.GetResult());
}

// Copies the id and code out of the current row, so the result no longer depends on the grid,
// whose rows are taken away afterwards. Without a current row the result is 0 and an empty code.
void CDlgManhole::TakeResult() {
  const CHxManhole* current = Grid().RowData(Grid().GetCurrentRow());
  m_resultId = current != nullptr ? current->GetManHoleObjectID() : 0;
  m_resultCode = current != nullptr ? current->GetMhcode() : std::wstring();
}

void CDlgManhole::OnOK() {
  TakeResult();
  CDlgParentGrid::OnOK();
}

// ---- the ports

int32_t CPipesecWindows::EditClass(CHxSection& section, const CHxSectionPtrList& classes, bool isNew) {
  CDlgSect dialog(m_parent, isNew, section, classes, m_folders);
  const int answer = dialog.ShowModal();
  // Ports answer in their own numbers: 1 for OK, kClassDialogCalculate for the calculation, and 2
  // for everything else, such as closing the window.
  return answer == wxID_OK ? 1 : answer == kClassDialogCalculate ? kClassDialogCalculate : 2;
}

int32_t CPipesecWindows::EditGroups(CHxSectGroupList& groups, const CHxSectGroup&, const CHxSectGroupRec& range) {
  // Only the default range is used, as the template for new ranges; the default group of the
  // interface is left unnamed. The dialog works on the caller's list directly, so changes are
  // already in it when 2 is returned.
  CDlgSectGroup2 dialog(m_parent, groups, range);
  return dialog.ShowModal() == wxID_OK ? 1 : 2;
}

bool CPipesecWindows::PercolationK(double& k) {
  outdlg::CPipePaneCalcDlg dialog;
  // k is written only on OK; after a cancel the caller's value stands.
  if (dialog.ShowModal() != wxID_OK) return false;
  k = dialog.k;
  return true;
}

int32_t CCatalogueWindows::SelectPipeSection(CHxPipeData& catalogue, const doc::CPipeTemplates& templates,
                                             std::wstring& code, bool& changed) {
  return RunPipeSectionSelection(catalogue, templates, code, changed);
}

int32_t CCatalogueWindows::EditManholes(std::vector<CHxManhole*>& rows, const CHxManhole& templ, std::wstring& code,
                                        int32_t& chosenId) {
  std::vector<std::unique_ptr<CHxManhole>> owned;
  // Each raw pointer gets one owner here, and the caller's list is emptied so that it does not go
  // on naming objects the grid may delete.
  for (CHxManhole* row : rows) owned.emplace_back(row);
  rows.clear();
  // The program's top window is the parent; without an application object the dialog opens with
  // none.
  CDlgManhole dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, std::move(owned), templ);
  const bool ok = dialog.ShowModal() == wxID_OK;
  // The rows go back to the document either way (it frees them on Cancel).
  for (auto& row : dialog.Grid().TakeRows()) rows.push_back(row.release());
  // After a cancel the caller gets an empty code and id 0, whichever row was current.
  code = ok ? dialog.GetResultCode() : std::wstring();
  chosenId = ok ? dialog.GetResultId() : 0;
  return ok ? doc::kDialogOk : doc::kDialogCancel;
}

}  // namespace dw::objectgrids
