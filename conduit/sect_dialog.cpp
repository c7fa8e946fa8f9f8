// The Pipe Class dialog: a new class or the current tab's, on its own copy.
#include "conduit/sect_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_strings.h"
#include "grid/model/ug_ctrl.h"
#include "widgets/app/wx_text.h"

namespace cd = dw::conduit;

namespace {

// The dialog's own labels, Japanese then English.
struct SectLabel {
  // The control the label stands beside; for a radio pair or the two formula boxes, the id of the
  // first one.
  int id;
  const wchar_t* ja;
  const wchar_t* en;
};
constexpr SectLabel kSectLabels[] = {
    {CSectDialog::IDC_SHAPE, L"形状:", L"Figure:"},
    {CSectDialog::IDC_KEYWORD, L"キーワード:", L"Keywords:"},
    {CSectDialog::IDC_NAME, L"名称:", L"Tag:"},
    {CSectDialog::IDC_ATTRIBUTE, L"属性:", L"Attributes:"},
    {CSectDialog::IDC_SHEET_MARK, L"流量表用記号:", L"Symbols for flow reports:"},
    {CSectDialog::IDC_DRAW_MARK, L"縦断図用記号:", L"Longitudinal section Sign:"},
    {CSectDialog::IDC_SHEET_FILE, L"流量表用図形:", L"Figures for flow reports:"},
    {CSectDialog::IDC_DRAW_FILE, L"縦断図用図形:", L"Figure for Longitudinal section:"},
    {CSectDialog::IDC_PLANE_MARK, L"平面記号:", L"Plane symbol:"},
    {CSectDialog::IDC_PLANE_FILE, L"平面図形  :", L"Planimetric features  :"},
    {CSectDialog::IDC_PLANE_TEXT, L"寸法表記:", L"Size Representation:"},
    {CSectDialog::IDC_DEPTH_RATIO, L"水深比:", L"Water-depth ratio:"},
    {CSectDialog::IDC_CLEARANCE, L"最小離隔:", L"Minimum clearance:"},
    {CSectDialog::IDC_MIN_COVER, L"最小土被り:", L"Minimum earth cover:"},
    {CSectDialog::IDC_MAX_COVER, L"最大土被り:", L"Maximum covering:"},
    {CSectDialog::IDC_WATER_CALC, L"流量計算:", L"Calculation for flow:"},
    {CSectDialog::IDC_SLANT_CALC, L"勾配計算:", L"Gradient Calculation:"},
    {CSectDialog::IDC_KUTTER, L"流量計算式:", L"Formulas for Flow calculation:"},
    {CSectDialog::IDC_STD_VELOCITY, L"初期流速:", L"Initial flow velocity:"},
    {CSectDialog::IDC_MIN_VELOCITY, L"最小流速:", L"Minimum flow rate:"},
    {CSectDialog::IDC_MAX_VELOCITY, L"最大流速:", L"Maximum flow rate:"},
};

wxString SectText(const wchar_t* ja, const wchar_t* en) {
  return dw::GetUiLanguage() == dw::Language::Japanese ? wxString(ja) : wxString(en);
}

// An id missing from the table gives an empty label rather than an error.
wxString SectLabelOf(int id) {
  for (const SectLabel& label : kSectLabels)
    if (label.id == id) return SectText(label.ja, label.en);
  return wxString();
}

// The eleven edits whose change Cancel asks about.
constexpr int kSectAskedEdits[] = {CSectDialog::IDC_KEYWORD,      CSectDialog::IDC_NAME,
                                   CSectDialog::IDC_SHEET_MARK,   CSectDialog::IDC_DRAW_MARK,
                                   CSectDialog::IDC_DEPTH_RATIO,  CSectDialog::IDC_CLEARANCE,
                                   CSectDialog::IDC_MIN_COVER,    CSectDialog::IDC_MAX_COVER,
                                   CSectDialog::IDC_STD_VELOCITY, CSectDialog::IDC_MIN_VELOCITY,
                                   CSectDialog::IDC_MAX_VELOCITY};

}  // namespace

// The dialog edits m_section, its own copy. ToControls shows the copy, Accept checks the controls
// and writes them back, and Finish ends the dialog with a code that tells the caller which button
// was used. Controls are created first, then filled, then bound, because ToControls looks them up
// by id and uses the member pointers set here.
CSectDialog::CSectDialog(wxWindow* parent, int mode, CQcSection section)
    : CQcDlgUpdCmdUI(parent, IDD, SectText(L"管種", L"Pipe Class")), m_mode(mode), m_section(std::move(section)) {
  auto* left = new wxFlexGridSizer(2, 4, 8);
  auto* right = new wxFlexGridSizer(2, 4, 8);
  left->AddGrowableCol(1);
  right->AddGrowableCol(1);
  const auto label = [this](wxFlexGridSizer* grid, int id) {
    grid->Add(new wxStaticText(this, wxID_ANY, SectLabelOf(id)), 0, wxALIGN_CENTER_VERTICAL);
  };
  // Returns the control so that the caller can add a length limit; the number edits use the
  // narrower width.
  const auto edit = [&](wxFlexGridSizer* grid, int id, int width = 200) {
    label(grid, id);
    auto* control = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(width, -1));
    grid->Add(control, 1, wxEXPAND);
    return control;
  };
  // The entries come from one string resource split into a list. The selected index is itself the
  // stored shape or attribute number, so reordering the entries would change what existing classes
  // mean.
  const auto choice = [&](int id, uint32_t entries) {
    label(left, id);
    wxArrayString items;
    for (const std::wstring& entry : dw::CUGCtrl::SplitDropList(cd::LoadConduitString(entries)))
      items.Add(dw::ToWx(entry));
    auto* control = new wxChoice(this, id, wxDefaultPosition, wxDefaultSize, items);
    left->Add(control, 1, wxEXPAND);
    return control;
  };
  m_shape = choice(IDC_SHAPE, cd::IDS_SHAPE_NAMES);
  // The edit stops typing at the same limit that CheckSectForm tests, so that check matters mainly
  // for texts set by code.
  edit(left, IDC_KEYWORD)->SetMaxLength(cd::kSectTextLimit);
  edit(left, IDC_NAME)->SetMaxLength(cd::kSectTextLimit);
  m_attribute = choice(IDC_ATTRIBUTE, cd::IDS_ATTRIBUTE_NAMES);
  edit(left, IDC_SHEET_MARK)->SetMaxLength(cd::kSectTextLimit);
  edit(left, IDC_DRAW_MARK)->SetMaxLength(cd::kSectTextLimit);
  const auto file = [&](int id, int browse) {
    label(left, id);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* control = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(200, -1));
    control->SetMaxLength(cd::kSectTextLimit);
    row->Add(control, 1, wxEXPAND | wxRIGHT, 4);
    row->Add(new wxButton(this, browse, "...", wxDefaultPosition, wxSize(40, -1)));
    left->Add(row, 1, wxEXPAND);
  };
  file(IDC_SHEET_FILE, IDC_BROWSE_SHEET);
  file(IDC_DRAW_FILE, IDC_BROWSE_DRAW);
  edit(left, IDC_PLANE_MARK);
  edit(left, IDC_PLANE_FILE);
  edit(left, IDC_PLANE_TEXT);

  for (int id : {IDC_DEPTH_RATIO, IDC_CLEARANCE, IDC_MIN_COVER, IDC_MAX_COVER}) edit(right, id, 140);
  // The two buttons take consecutive ids and consecutive places in m_radio: first 1012 with index
  // 2 gives ids 1012 and 1013 in places 2 and 3. wxRB_GROUP starts a new group at the first
  // button; without it, choosing in one pair would clear the other pair.
  const auto radios = [&](int first, int index) {
    label(right, first);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_radio[index] = new wxRadioButton(this, first, SectText(L"計算する", L"Calculate"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    m_radio[index + 1] = new wxRadioButton(this, first + 1, SectText(L"計算しない", L"Don't calculate"));
    row->Add(m_radio[index], 0, wxRIGHT, 8);
    row->Add(m_radio[index + 1]);
    right->Add(row);
  };
  radios(IDC_WATER_CALC, 0);
  radios(IDC_SLANT_CALC, 2);
  label(right, IDC_KUTTER);
  auto* formulas = new wxBoxSizer(wxHORIZONTAL);
  m_kutter = new wxCheckBox(this, IDC_KUTTER, SectText(L"クッター式", L"Kutter formula"));
  m_manning = new wxCheckBox(this, IDC_MANNING, SectText(L"マニング式", L"Manning Equation"));
  formulas->Add(m_kutter, 0, wxRIGHT, 8);
  formulas->Add(m_manning);
  right->Add(formulas);
  for (int id : {IDC_STD_VELOCITY, IDC_MIN_VELOCITY, IDC_MAX_VELOCITY}) edit(right, id, 140);

  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(left, 1, wxEXPAND | wxALL, 10);
  columns->Add(right, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, IDC_CALCULATION, SectText(L"計算", L"Calculation")), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "CANCEL"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns, 1, wxEXPAND);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);

  // The shape of an existing class cannot change; a new class has no rows to calculate.
  if (m_mode == 1) m_shape->Disable();
  else FindWindow(IDC_CALCULATION)->Disable();
  // Filling sends no text events, so the handler bound below does not run for the initial keyword.
  // For a class with an empty keyword, OK is turned off by the idle update through
  // OnUpdateCommand.
  ToControls(cd::SectFormFromSection(m_section));
  // This handler does not skip the event, so the standard wxDialog handling of OK does not also
  // close the dialog. A false result from OnOk therefore really keeps it open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculation(); }, IDC_CALCULATION);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelAsked(); }, wxID_CANCEL);
  // The title bar's close button takes the same path as Cancel. The event is not skipped, so the
  // window stays when the user declines the question.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancelAsked(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(IDC_BROWSE_SHEET); }, IDC_BROWSE_SHEET);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(IDC_BROWSE_DRAW); }, IDC_BROWSE_DRAW);
  // Applies the keyword rule at each change instead of waiting for the next idle pass;
  // OnUpdateCommand holds the same rule, and the two have to agree.
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FindWindow(wxID_OK)->Enable(!Edit(IDC_KEYWORD)->IsEmpty()); },
       IDC_KEYWORD);
}

// Null when the id is unknown or names a control other than a text edit, such as a radio button.
wxTextCtrl* CSectDialog::Edit(int id) const { return dynamic_cast<wxTextCtrl*>(FindWindow(id)); }

// ChangeValue also marks an edit as unmodified. OnCancelAsked depends on that: after filling,
// IsModified reports just what the user has typed.
void CSectDialog::ToControls(const cd::SectFormValues& v) {
  m_shape->SetSelection(v.shape);
  m_attribute->SetSelection(v.attribute);
  const std::pair<int, const std::wstring*> texts[] = {
      {IDC_KEYWORD, &v.keyword},         {IDC_NAME, &v.name},
      {IDC_SHEET_MARK, &v.sheetMark},    {IDC_DRAW_MARK, &v.drawMark},
      {IDC_SHEET_FILE, &v.sheetFile},    {IDC_DRAW_FILE, &v.drawFile},
      {IDC_PLANE_MARK, &v.planeMark},    {IDC_PLANE_FILE, &v.planeFile},
      {IDC_PLANE_TEXT, &v.planeText},    {IDC_DEPTH_RATIO, &v.depthRatio},
      {IDC_CLEARANCE, &v.clearance},     {IDC_MIN_COVER, &v.minCover},
      {IDC_MAX_COVER, &v.maxCover},      {IDC_STD_VELOCITY, &v.stdVelocity},
      {IDC_MIN_VELOCITY, &v.minVelocity}, {IDC_MAX_VELOCITY, &v.maxVelocity}};
  for (const auto& [id, text] : texts) Edit(id)->ChangeValue(dw::ToWx(*text));
  // Setting one button of a pair clears its partner, so the button to switch on is the one picked:
  // place 0 or 1 for the flow, 2 or 3 for the gradient.
  m_radio[v.waterCalc ? 0 : 1]->SetValue(true);
  m_radio[v.slantCalc ? 2 : 3]->SetValue(true);
  m_kutter->SetValue(v.kutter);
  m_manning->SetValue(v.manning);
}

// Numbers stay as raw texts here, so CheckSectForm can refuse what was typed before anything is
// converted. A combo with no selection gives -1.
cd::SectFormValues CSectDialog::FromControls() const {
  cd::SectFormValues v;
  v.shape = m_shape->GetSelection();
  v.attribute = m_attribute->GetSelection();
  const auto text = [this](int id) { return dw::FromWx(Edit(id)->GetValue()); };
  v.keyword = text(IDC_KEYWORD);
  v.name = text(IDC_NAME);
  v.sheetMark = text(IDC_SHEET_MARK);
  v.drawMark = text(IDC_DRAW_MARK);
  v.sheetFile = text(IDC_SHEET_FILE);
  v.drawFile = text(IDC_DRAW_FILE);
  v.planeMark = text(IDC_PLANE_MARK);
  v.planeFile = text(IDC_PLANE_FILE);
  v.planeText = text(IDC_PLANE_TEXT);
  v.depthRatio = text(IDC_DEPTH_RATIO);
  v.clearance = text(IDC_CLEARANCE);
  v.minCover = text(IDC_MIN_COVER);
  v.maxCover = text(IDC_MAX_COVER);
  v.stdVelocity = text(IDC_STD_VELOCITY);
  v.minVelocity = text(IDC_MIN_VELOCITY);
  v.maxVelocity = text(IDC_MAX_VELOCITY);
  // Reading the first button of each pair is enough, since the second is its opposite.
  v.waterCalc = m_radio[0]->GetValue();
  v.slantCalc = m_radio[2]->GetValue();
  v.kutter = m_kutter->GetValue();
  v.manning = m_manning->GetValue();
  return v;
}

// Checks run from the form's own bounds to the document's keywords, and the first failure shows a
// message and returns false. m_section is written at the very end, so a refused attempt leaves the
// copy untouched and the user can correct the controls and try again.
bool CSectDialog::Accept() {
  const cd::SectFormValues values = FromControls();
  std::wstring message;
  if (const int refused = cd::CheckSectForm(values, message)) {
    dw::GetUserInterface().MessageBox(message, L"dwconduit", dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    // The result may be 1, which is none of this dialog's control ids; the null test then leaves
    // the focus where it was.
    if (wxWindow* control = FindWindow(refused)) control->SetFocus();
    return false;
  }
  // Without a document the keyword check is left out. m_section still holds the keyword the dialog
  // was opened with, which is why this comparison has to come before the store below.
  if (m_doc && cd::IsKeywordTaken(*m_doc, m_section.GetSekeyword(), values.keyword)) {
    dw::GetUserInterface().MessageBox(cd::LoadConduitString(cd::IDS_KEYWORD_USED), L"dwconduit", dw::MsgButtons::Ok,
                                      dw::MsgIcon::None, dw::MsgResult::Ok);
    wxTextCtrl* keyword = Edit(IDC_KEYWORD);
    keyword->SetFocus();
    keyword->SelectAll();
    // Scrolls back to the start, as selecting a long keyword can leave its end in view.
    keyword->ShowPosition(0);
    return false;
  }
  cd::SectFormToSection(values, m_section);
  return true;
}

// EndModal is valid only while a modal loop runs. A dialog shown otherwise gets the return code
// set and is hidden, so the caller can still read the code and the section.
void CSectDialog::Finish(int code) {
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

bool CSectDialog::OnOk() {
  if (!Accept()) return false;
  Finish(wxID_OK);
  return true;
}

bool CSectDialog::OnCalculation() {
  // The question comes before the checks, so declining it leaves the dialog open with nothing
  // validated or stored. Cancel is passed as the default result.
  if (dw::GetUserInterface().MessageBox(cd::LoadConduitString(cd::IDS_ASK_CALCULATION), L"dwconduit",
                                        dw::MsgButtons::OkCancel, dw::MsgIcon::Question,
                                        dw::MsgResult::Cancel) != dw::MsgResult::Ok)
    return false;
  if (!Accept()) return false;
  // The dialog does not calculate anything itself; this code tells the caller that the stored
  // class is to be calculated.
  Finish(IDC_CALCULATION);
  return true;
}

bool CSectDialog::OnCancelAsked() {
  bool edited = false;
  // One modified edit is enough. IsModified tells that the user typed, not that the text differs,
  // so typing a letter and deleting it again still leads to the question.
  for (int id : kSectAskedEdits) edited = edited || Edit(id)->IsModified();
  if (edited && dw::GetUserInterface().MessageBox(cd::LoadConduitString(cd::IDS_ASK_CLOSE_EDITED), L"dwconduit",
                                                  dw::MsgButtons::OkCancel, dw::MsgIcon::None,
                                                  dw::MsgResult::Cancel) == dw::MsgResult::Cancel)
    return false;
  // m_section has not been written on this path, so it still holds the class passed to the
  // constructor.
  Finish(wxID_CANCEL);
  return true;
}

// One handler serves both browse buttons; the button id selects the edit to fill and the file
// filter. An empty or bare file name gives an empty starting folder, and a cancelled choice leaves
// the edit as it was.
void CSectDialog::OnBrowse(int button) {
  const int editId = button == IDC_BROWSE_SHEET ? IDC_SHEET_FILE : IDC_DRAW_FILE;
  const uint32_t filter = button == IDC_BROWSE_SHEET ? cd::IDS_SHEET_FIGURE_FILTER : cd::IDS_DRAW_FIGURE_FILTER;
  wxTextCtrl* edit = Edit(editId);
  const std::wstring folder = cd::FolderOfFileText(dw::FromWx(edit->GetValue()));
  std::wstring chosen;
  if (!dw::GetPathChooser().ChooseFile(dw::FromWx(GetTitle()), cd::LoadConduitString(filter), folder, true, chosen))
    return;
  // A length limit on an edit restrains typing, not text set by code, so a longer path can arrive
  // here and is then refused by CheckSectForm on accepting.
  edit->ChangeValue(dw::ToWx(chosen));
}

// Answering for OK alone matters: the idle update leaves other controls as they are, so the shape
// combo or Calculation button disabled in the constructor stays disabled.
bool CSectDialog::OnUpdateCommand(int id, dw::qcgrid::CQcCmdUI& ui) {
  if (id != wxID_OK) return false;
  wxTextCtrl* keyword = Edit(IDC_KEYWORD);
  // The null test covers an update that arrives when the keyword edit cannot be found; OK is then
  // off.
  ui.Enable(keyword && !keyword->IsEmpty());
  return true;
}
