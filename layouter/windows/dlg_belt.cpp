// The Bands settings dialog: paper and scales, the common band geometry and the bands grid.
#include "layouter/windows/dlg_belt.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "base/app/user_interface.h"
#include "base/text/number_text.h"
#include "layouter/model/grid_rows.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_edit_replace.h"
#include "grid/ug_window.h"
#include "widgets/controls/number_field.h"

namespace dw::layouter {

namespace {

// The number fields: control id and label, in the order of the dialog.
struct BeltFieldSpec {
  uint32_t id;
  uint32_t label;
  // Pointing at the member lets ShowFields and ReadFields handle every number field in one loop,
  // so a new field needs a table entry rather than new code in both.
  double BeltFormFields::*member;
};
// The order is a contract: the constructor appends one control per entry to m_fields, and
// ShowFields and ReadFields pair m_fields[i] with kBeltFields[i] by index. The ids skipped between
// the entries include the row radio buttons 10489 and 10490 and the check box 10495, which are
// created separately.
constexpr BeltFieldSpec kBeltFields[] = {
    {10487, IDS_BELTS_BOTTOM_MARGIN, &BeltFormFields::bottomMargin},
    {10488, IDS_BELTS_LEFT_MARGIN, &BeltFormFields::leftMargin},
    {10491, IDS_BELTS_ROW_MARGIN, &BeltFormFields::rowMargin},
    {10492, IDS_BELTS_TITLE_WIDTH, &BeltFormFields::titleWidth},
    {10493, IDS_BELTS_BLANK_WIDTH, &BeltFormFields::blankWidth},
    {10494, IDS_BELTS_DATA_LEFT, &BeltFormFields::dataLeftGap},
    {10496, IDS_BELTS_RIGHT_BLANK, &BeltFormFields::rightBlankWidth},
    {10497, IDS_BELTS_RIGHT_MARGIN, &BeltFormFields::rightMargin},
    {10500, IDS_BELTS_ARROW_LENGTH, &BeltFormFields::arrowLength},
    {10501, IDS_BELTS_ARROW_WIDTH, &BeltFormFields::arrowWidth},
};

// Always prints two decimals: 2.5 becomes "2.50" and 3 becomes "3.00".
std::wstring BeltNumberText(double value) {
  wchar_t buffer[64] = {};
  std::swprintf(buffer, 64, L"%.2f", value);
  return buffer;
}

}  // namespace

// This is a reference to storage that BeltDialogLastRow() hands out, so an assignment in OnOK or
// OnCancel outlives the dialog and is there for the next constructor call.
int32_t& CDlgBelt::s_lastRow = BeltDialogLastRow();

// Builds the controls but leaves the fields empty; OnInitDialog fills them. The copies are held by
// reference and must outlive the dialog, because OnOK writes into them.
CDlgBelt::CDlgBelt(SetupCopies& copies) : CDlgTBGrid(1017, nullptr), m_copies(copies) {
  SetTitle(wxString(LoadLayouterString(IDS_BELTS_CAPTION)));
  std::vector<CHxDrawbeltdat> bands;
  // The grid works on its own copies of the live bands. Null entries and logically deleted bands
  // are left out: five entries with one null and one deleted give a grid of three rows.
  for (const auto& band : copies.bands)
    if (band && !band->IsLogicalDelete()) bands.push_back(*band);
  CHxDrawbeltdat templ;
  templ.Initialize(copies.bandDefaults);
  auto grid = std::make_unique<CGridBelt>(bands, templ, copies.format.GetSettingcodezeromholebeltline(), s_lastRow);
  // The plain pointer is taken while the unique_ptr still owns the grid; AttachGrid receives that
  // ownership below, and m_grid goes on pointing at the same object.
  m_grid = grid.get();

  auto* fields = new wxFlexGridSizer(2, 4, 8);
  for (const BeltFieldSpec& spec : kBeltFields) {
    fields->Add(new wxStaticText(this, wxID_ANY, wxString(LoadLayouterString(spec.label))), 0, wxALIGN_CENTER_VERTICAL);
    auto* field = new wxTextCtrl(this, static_cast<wxWindowID>(spec.id));
    fields->Add(field, 0, wxEXPAND);
    m_fields.emplace_back(spec.id, field);
  }
  auto* rows = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a new group here and the next radio button joins it, so choosing one clears
  // the other.
  m_oneRow = new wxRadioButton(this, 10489, wxT("1"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_twoRows = new wxRadioButton(this, 10490, wxT("2"));
  rows->Add(new wxStaticText(this, wxID_ANY, wxString(LoadLayouterString(IDS_BELTS_ROWS))), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  rows->Add(m_oneRow);
  rows->Add(m_twoRows);
  m_linked = new wxCheckBox(this, 10495, wxString(LoadLayouterString(IDS_BELTS_LINKED)));
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(fields, 0, wxEXPAND | wxBOTTOM, 8);
  left->Add(rows, 0, wxBOTTOM, 8);
  left->Add(m_linked, 0);

  m_gridWindow = AttachGrid(std::move(grid));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  struct RowButton {
    int id;
    uint32_t text;
  };
  // Of these ids only 10498 is below 32767. The other eight buttons get an automatic window id, so
  // their command can be found only in the captured id.
  const RowButton rowButtons[] = {{32864, IDS_BELTS_ADD},  {32863, IDS_BELTS_INSERT}, {32870, IDS_BELTS_DELETE},
                                  {32855, IDS_BELTS_UP},   {32856, IDS_BELTS_DOWN},   {32857, IDS_BELTS_TOP},
                                  {32858, IDS_BELTS_BOTTOM}, {10498, IDS_BELTS_EDIT}, {32872, IDS_BELTS_VIEW_STYLE}};
  for (const RowButton& b : rowButtons) {
    // The commands are above the toolkit's id range: the button keeps its command in its handlers.
    auto* button = new wxButton(this, b.id < 32767 ? b.id : wxID_ANY, wxString(LoadLayouterString(b.text)), wxDefaultPosition, wxDefaultSize,
                                wxBU_EXACTFIT);
    buttons->Add(button, 0, wxRIGHT, 2);
    // The id is captured by value because b and rowButtons are gone once the constructor returns.
    // Add (32864) has no branch of its own here, so nothing in this chain disables it.
    button->Bind(wxEVT_UPDATE_UI, [this, id = b.id](wxUpdateUIEvent& event) {
      CGridBelt& grid = *m_grid;
      // A negative kind means that the command is not a line move and is judged by its id instead.
      const int32_t kind = LineMoveKindOfCommand(static_cast<uint32_t>(id));
      // The line moves are judged by the grid's own update, which also keeps what its Ctrl+U,
      // Ctrl+T, Ctrl+D and Ctrl+B may do.
      if (kind >= 0) event.Enable(UpdateGridCommandUI(static_cast<uint32_t>(id), CGridCmdUI::Where::Toolbar, {}).enabled);
      else if (id == 32870) event.Enable(grid.GetNumberRows() > 0);
      else if (id == 32863) event.Enable(grid.CanInsertRow() && grid.GetNumberRows() > 0);
      else if (id == 32872) event.Enable(grid.CanEditDisplayFormat());
      else if (id == 10498) event.Enable(grid.CanEditBeltSimple());
    });
    // Dispatches on the same ids as the update handler above; a new button needs its branch in
    // both places.
    button->Bind(wxEVT_BUTTON, [this, id = b.id](wxCommandEvent&) {
      CGridBelt& grid = *m_grid;
      const int32_t kind = LineMoveKindOfCommand(static_cast<uint32_t>(id));
      if (kind >= 0) grid.OnLineMove(kind);
      else if (id == 32864) grid.OnAddRow();
      else if (id == 32863) grid.OnInsertRow(false);
      else if (id == 32870) grid.DeleteSelectedRows();
      else if (id == 32872) grid.EditDisplayFormat(this);
      else if (id == 10498) grid.EditBeltSimple(this);
      // Repaints after each command, whichever branch ran.
      m_gridWindow->Refresh();
    });
  }
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(m_gridWindow, 1, wxEXPAND | wxBOTTOM, 4);
  right->Add(buttons, 0);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(left, 0, wxALL, 10);
  body->Add(right, 1, wxEXPAND | wxALL, 10);
  auto* ends = new wxBoxSizer(wxHORIZONTAL);
  ends->AddStretchSpacer();
  ends->Add(new wxButton(this, wxID_OK, wxString(LoadLayouterString(IDS_GRID_TB_OK))), 0, wxRIGHT, 4);
  ends->Add(new wxButton(this, wxID_CANCEL, wxString(LoadLayouterString(IDS_GRID_TB_CANCEL))), 0);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND);
  top->Add(ends, 0, wxEXPAND | wxALL, 10);
  SetSizer(top);
  SetSize(FromDIP(wxSize(900, 520)));
}

CDlgBelt::~CDlgBelt() = default;

// The base initialises first, then the fields are filled from the format copy, and the edit flag
// starts out false.
bool CDlgBelt::OnInitDialog() {
  SetDialogName(L"CDlgBelt");
  const bool result = CDlgTBGrid::OnInitDialog();
  BeltFormFields fields;
  fields.Read(m_copies.format);
  ShowFields(fields);
  m_edited = false;
  return result;
}

// Gives null for an id outside kBeltFields, such as the radio buttons or the check box, so callers
// must test the result.
wxTextCtrl* CDlgBelt::Field(uint32_t id) const {
  for (const auto& [fieldId, field] : m_fields)
    if (fieldId == id) return field;
  return nullptr;
}

void CDlgBelt::ShowFields(const BeltFormFields& fields) {
  // ChangeValue sets the text without sending a text event, so filling the form does not look like
  // typing.
  for (size_t i = 0; i < std::size(kBeltFields); ++i)
    m_fields[i].second->ChangeValue(wxString(BeltNumberText(fields.*(kBeltFields[i].member))));
  m_twoRows->SetValue(fields.twoRows);
  m_oneRow->SetValue(!fields.twoRows);
  m_linked->SetValue(fields.linkedToSection);
}

// A refusal in our own message box (its OK is our "OK", as every button of the suite's boxes),
// over this dialog.
void CDlgBelt::Refuse(const std::wstring& text) {
  dw::GetUserInterface().MessageBox(text, GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                    dw::MsgResult::Ok);
}

// With quiet set this cannot fail. Otherwise it stops at the first field that does not parse, and
// the fields structure is then only partly filled, so the caller must not use it.
bool CDlgBelt::ReadFields(BeltFormFields& fields, bool quiet) {
  // Starting from the stored format gives each member a valid value before the controls are read;
  // this is what a skipped field falls back to.
  fields.Read(m_copies.format);
  for (size_t i = 0; i < std::size(kBeltFields); ++i) {
    const std::wstring text = m_fields[i].second->GetValue().ToStdWstring();
    const std::optional<double> value = TypedFieldReal(text);
    // Quietly (on Cancel) a field that holds no number keeps the stored value.
    if (!value && quiet) continue;
    if (!value) {
      // Focus and selection are set before the message box opens, so after it closes the user can
      // type straight over the bad text.
      m_fields[i].second->SetFocus();
      m_fields[i].second->SelectAll();
      Refuse(NamedFieldMessage(NumberFieldLabel(m_fields[i].second), LoadLayouterString(IDS_BELTS_NOT_A_NUMBER)));
      return false;
    }
    fields.*(kBeltFields[i].member) = *value;
  }
  // Only the second radio button is read; within the group, the first is its opposite.
  fields.twoRows = m_twoRows->GetValue();
  fields.linkedToSection = m_linked->GetValue();
  return true;
}

// Both checks come before the first write, so a refusal leaves the copies untouched and the dialog
// open.
void CDlgBelt::OnOK() {
  m_bCancel = false;
  BeltFormFields fields;
  if (!ReadFields(fields)) return;
  // The result is the control id of the first field out of range, or 0 when all fit; Field() turns
  // it back into the control to focus.
  if (const uint32_t refused = fields.FirstOutOfRange()) {
    if (wxTextCtrl* field = Field(refused)) field->SetFocus();
    Refuse(LoadLayouterString(IDS_BELTS_OUT_OF_RANGE));
    return;
  }
  // A negative current row is stored as 0, so the next opening starts on a valid index or on the
  // first row.
  s_lastRow = std::max<int32_t>(static_cast<int32_t>(m_grid->GetCurrentRow()), 0);
  SaveGridLayout();
  const bool gridModified = m_grid->IsBandListModified();
  if (gridModified) {
    // The list is replaced as a whole by newly allocated copies, because the bands in the grid's
    // model do not belong to the setup copies.
    m_copies.bands.clear();
    for (const CHxDrawbeltdat& band : m_grid->Model().Bands())
      m_copies.bands.push_back(std::make_unique<CHxDrawbeltdat>(band));
  }
  // The write is a statement of its own: placed behind "gridModified ||" it would be skipped
  // whenever the grid had changed, and the field values would be lost.
  const bool written = fields.Write(m_copies.format, false);
  m_edited = written || gridModified;
  EndWith(wxID_OK);
}

// Nothing is handed back, but m_edited is still worked out so that the caller can learn whether
// there were changes. The row and the grid layout are kept on Cancel as well.
void CDlgBelt::OnCancel() {
  m_bCancel = true;
  BeltFormFields fields;
  // Cancel is never refused.
  ReadFields(fields, true);
  s_lastRow = std::max<int32_t>(static_cast<int32_t>(m_grid->GetCurrentRow()), 0);
  SaveGridLayout();
  // The comparison runs against a scratch copy, which keeps m_copies.format out of reach. Skipping
  // Write when the grid has changed does no harm here, since only the flag matters.
  CHxDrawFormdat format(m_copies.format);
  m_edited = m_grid->IsBandListModified() || fields.Write(format, true);
  EndWith(wxID_CANCEL);
}

namespace {

// Adapts the dialog to the setup interface. The window exists only inside Run, so the edit flag is
// copied out for IsEdit to answer later.
class CBeltsSetupDialog : public ISetupDialog {
 public:
  bool Run(SetupCopies& copies) override {
    CDlgBelt dialog(copies);
    const bool ok = dialog.ShowModal() == wxID_OK;
    // Taken after Cancel too, and before the dialog is destroyed at the end of Run.
    m_edited = dialog.IsEdited();
    return ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  bool m_edited = false;
};

}  // namespace

// Registers a factory rather than a dialog: each call of it makes a fresh CBeltsSetupDialog, so no
// edit flag carries over from an earlier one.
void RegisterBeltsDialog() {
  RegisterSetupDialog(ID_VERTICAL_BANDS, [] { return std::make_unique<CBeltsSetupDialog>(); });
}

}  // namespace dw::layouter
