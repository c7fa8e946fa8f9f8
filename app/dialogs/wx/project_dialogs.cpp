// The New Project and Edit Project Information dialogs, each on a copy of the project wrapper and
// its defaults.
#include "app/dialogs/wx/project_dialogs.h"

#include <algorithm>
#include <filesystem>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/wx/dialog_layout.h"
#include "app/dialogs/wx/initial_value_dialogs.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "widgets/app/message_dialogs.h"
#include "widgets/controls/browse_edit.h"
#include "base/files/path_text.h"

using dw::dialogs::CatalogueKind;
using dw::dialogs::CatalogueMode;
using dw::dialogs::DialogText;
using dw::dialogs::LabelledRow;
using dw::dialogs::OkCancelRow;
using dw::dialogs::ToolkitFilter;
using dw::dialogs::LoadDialogString;

namespace {

// Replaces %1 and %2 of a text.
std::wstring Substituted(std::wstring text, const std::wstring& first, const std::wstring& second = {}) {
  // The search resumes just past the inserted value, so a value that itself contains the mark is
  // not replaced again without end. Each mark is two characters long, which is the 2 given to
  // replace. With "%1-%2", "ab" and "c" the text becomes "ab-%2" and then "ab-c"; when the second
  // value is left empty, "%2" is simply cut out.
  for (auto [mark, value] : {std::pair{L"%1", first}, std::pair{L"%2", second}}) {
    for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + value.size()))
      text.replace(at, 2, value);
  }
  return text;
}

// The name, city and company rows both project dialogs open with.
void AddProjectNameRows(wxWindow* parent, wxSizer* top, wxTextCtrl* name, wxTextCtrl* city, wxTextCtrl* company) {
  top->Add(LabelledRow(parent, DialogText(L"プロジェクト名：", L"Project name:"), name, 120), 0, wxEXPAND | wxALL, 6);
  // Side borders only: the rows above and below bring their own 6 pixels towards this one, so the
  // gaps stay 6 instead of doubling to 12.
  top->Add(LabelledRow(parent, DialogText(L"都市名：", L"City name:"), city, 120), 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  top->Add(LabelledRow(parent, DialogText(L"会社名：", L"Company:"), company, 120), 0, wxEXPAND | wxALL, 6);
}

}  // namespace

// --- CProjectDialog ---------------------------------------------------------------------------

CProjectDialog::CProjectDialog(uint32_t templateId, const CHxProject& project,
                               const dw::shell::CObDefaultProject& defaults)
    : CHxResizeDialog(templateId), m_project(project), m_defaults(defaults) {}

// Both project dialogs bind their initial-values button to this. It changes the defaults copy and
// leaves the project copy alone, so fields already shown in the dialog keep their contents.
void CProjectDialog::OnInitialValueSettings() {
  // An installed editor takes over completely: it works on the defaults copy directly, and neither
  // the settings dialog nor the program's defaults manager is touched.
  if (m_initialValues) {
    m_initialValues(this, m_defaults);
    return;
  }
  // Checked before anything is shown, because an accepted change is written into this manager
  // further down.
  if (gpObDefManager == nullptr) return;
  // The page is declared before the dialog that holds its address, so it is still alive when the
  // dialog is destroyed. It is also read after the dialog has closed.
  dw::dialogs::CPropertyGridProjectData page(m_defaults);
  CDlgInitialValueSetting dialog({&page}, this);
  // Cancel, or OK without an edit to the page's record, leaves both the program's defaults and the
  // copy here as they were.
  if (dialog.ShowModal() != wxID_OK || !page.GetRecord()->IsEdit()) return;
  // Into the program's defaults at once (kept even when this dialog is cancelled), and into
  // the copy the caller takes over.
  page.SaveDefaults(*gpObDefManager);
  m_defaults.Copy(page.GetProjectRecord());
}

// --- CDlgProjectNew ---------------------------------------------------------------------------

CDlgProjectNew::CDlgProjectNew(wxWindow* parent, const CHxProject& project,
                               const dw::shell::CObDefaultProject& defaults, dw::dialogs::CatalogueReader reader)
    : CProjectDialog(876, project, defaults), m_sections(CatalogueKind::Sections, reader),
      m_manholes(CatalogueKind::Manholes, reader) {
  // The window has to exist before the controls below can be created as its children, so this
  // comes ahead of all the layout code.
  Create(parent, wxID_ANY, DialogText(L"新規プロジェクト", L"New Project"));
  // The default question for removing rows, handed to the catalogue lists by DeleteSelectedRows.
  // SetRemovalQuestion can put another one in its place.
  m_askRemoval = [this](const std::vector<std::wstring>& paths, bool& dontAskAgain) {
    dw::TaskDialogSpec spec;
    spec.title = LoadDialogString(dw::dialogs::IDS_WARNING);
    spec.icon = dw::MsgIcon::Warning;
    spec.content = dw::dialogs::RemovalQuestionText(paths);
    spec.commandButtons = {{1, L"OK"}};
    const dw::TaskDialogAnswer answer =
        dw::RunTaskDialog(this, spec, LoadDialogString(dw::dialogs::IDS_DONT_SHOW_AGAIN), false);
    // The tick is reported whatever the answer was, so a caller sees it even when the removal is
    // refused.
    dontAskAgain = answer.verificationChecked;
    // Only the command button with id 1 agrees to the removal; closing the question in another way
    // counts as a refusal.
    return answer.id == 1;
  };
  m_supportFolder = defaults.m_supportFolder;

  auto* top = new wxBoxSizer(wxVERTICAL);
  m_name = new wxTextCtrl(this, IDC_NAME);
  m_city = new wxTextCtrl(this, IDC_CITY);
  m_company = new wxTextCtrl(this, IDC_COMPANY);
  AddProjectNameRows(this, top, m_name, m_city, m_company);

  // Builds one catalogue block, a title above a list with its buttons beside it, and hands the new
  // list and check box back through the two reference parameters. Capturing by reference is fine
  // because the lambda is called only inside this constructor. Both calls must come before the
  // column-click bindings, which use the list pointers.
  const auto catalogue = [&](const wchar_t* title, int listId, int addId, int deleteId, int modeId,
                             const wchar_t* modeLabel, wxListCtrl*& list, wxCheckBox*& mode) {
    top->Add(new wxStaticText(this, wxID_ANY, title), 0, wxLEFT | wxTOP, 6);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    list = MakeList(listId);
    row->Add(list, 1, wxEXPAND | wxRIGHT, 6);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, addId, DialogText(L"追加...", L"Add...")), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, deleteId, DialogText(L"削除", L"Delete")), 0, wxEXPAND | wxBOTTOM, 4);
    mode = new wxCheckBox(this, modeId, modeLabel);
    buttons->Add(mode);
    buttons->SetMinSize(wxSize(140, -1));  // both lists the same width
    row->Add(buttons);
    // Proportion 1 on both catalogue rows makes them share the height gained when the dialog
    // grows; the other rows keep theirs.
    top->Add(row, 1, wxEXPAND | wxALL, 6);
  };
  catalogue(DialogText(L"管断面ファイル", L"Pipe section files"), IDC_SECTION_LIST, IDC_SECTION_ADD, IDC_SECTION_DELETE,
            IDC_SECTION_MODE, DialogText(L"管種", L"Pipe Class"), m_sectionList, m_sectionMode);
  catalogue(DialogText(L"マンホールファイル", L"Manhole files"), IDC_MANHOLE_LIST, IDC_MANHOLE_ADD,
            IDC_MANHOLE_DELETE, IDC_MANHOLE_MODE, DialogText(L"マンホールコード", L"Manhole Code"), m_manholeList,
            m_manholeMode);

  m_interpolate = new wxCheckBox(this, IDC_INTERPOLATE, DialogText(L"入力時に地盤高を補間する", L"Interpolate Ground Level at input"));
  m_splitSpan = new wxCheckBox(this, IDC_SPLIT_SPAN, DialogText(L"入力時にスパンを分割する", L"Split Span at input"));
  top->Add(m_interpolate, 0, wxLEFT | wxRIGHT, 6);
  top->Add(m_splitSpan, 0, wxALL, 6);
  // What is missing while OK is off.
  m_okHint = new wxStaticText(this, wxID_ANY, wxEmptyString);
  m_okHint->SetForegroundColour(wxColour(0xB0, 0x20, 0x20));
  top->Add(m_okHint, 0, wxLEFT | wxRIGHT | wxEXPAND, 6);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(new wxButton(this, IDC_INITIAL_VALUES, DialogText(L"初期値設定...", L"Initial value settings...")));
  bottom->Add(OkCancelRow(this), 1);
  top->Add(bottom, 0, wxEXPAND | wxALL, 6);
  SetSizer(top);
  SetClientSize(wxSize(560, 560));
  Layout();

  // Button and check box events travel up to the dialog, so they are bound here by control id, and
  // each handler passes on the catalogue it concerns.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(CatalogueKind::Sections); }, IDC_SECTION_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(CatalogueKind::Manholes); }, IDC_MANHOLE_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelectedRows(CatalogueKind::Sections); }, IDC_SECTION_DELETE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelectedRows(CatalogueKind::Manholes); }, IDC_MANHOLE_DELETE);
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnModeChanged(CatalogueKind::Sections); }, IDC_SECTION_MODE);
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnModeChanged(CatalogueKind::Manholes); }, IDC_MANHOLE_MODE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInitialValueSettings(); }, IDC_INITIAL_VALUES);
  // Bound on each list itself, so the handler knows which catalogue was clicked without looking at
  // the event's id.
  m_sectionList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) { OnColumnClick(CatalogueKind::Sections, e); });
  m_manholeList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) { OnColumnClick(CatalogueKind::Manholes, e); });
  // The toolkit sends update events repeatedly while idle, so OK and the hint follow the controls
  // and file lists without any handler having to announce a change.
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& e) {
        const dw::dialogs::NewProjectValues values = CurrentValues();
        e.Enable(dw::dialogs::CanConfirmNewProject(values));
        // Names one missing thing at a time, in the order name, section files, manhole files. With
        // a name typed and both lists empty, the hint asks for a pipe section file; once that is
        // there, for a manhole file.
        const wxString hint = values.name.empty()          ? DialogText(L"プロジェクト名を入力してください。", L"Enter a project name.")
                              : values.sectionFiles.empty() ? DialogText(L"管断面ファイルを追加してください。", L"Add a pipe section file.")
                              : values.manholeFiles.empty() ? DialogText(L"マンホールファイルを追加してください。", L"Add a manhole file.")
                                                            : L"";
        // This runs on every update event, so the label is set only when the text differs, which
        // avoids needless repainting.
        if (m_okHint->GetLabel() != hint) m_okHint->SetLabel(hint);
      },
      wxID_OK);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(dw::dialogs::IsInterpolationEnabled(CurrentValues())); },
       IDC_INTERPOLATE);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(CanDelete(CatalogueKind::Sections)); },
       IDC_SECTION_DELETE);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(CanDelete(CatalogueKind::Manholes)); },
       IDC_MANHOLE_DELETE);
}

// The headings start empty because they depend on the list's mode; ShowRows fills them in. It
// relies on exactly these two columns being there.
wxListCtrl* CDlgProjectNew::MakeList(int id) {
  auto* list = new wxListCtrl(this, id, wxDefaultPosition, wxSize(-1, 120), wxLC_REPORT | wxBORDER_SUNKEN);
  list->AppendColumn(L"", wxLIST_FORMAT_LEFT, 160);
  list->AppendColumn(L"", wxLIST_FORMAT_LEFT, 300);
  return list;
}

// Carries the project copy's values into the controls, while the two file lists start from the
// defaults. The base class runs first.
bool CDlgProjectNew::OnInitDialog() {
  SetDialogName(L"CDlgProjectNew");
  CProjectDialog::OnInitDialog();
  const dw::dialogs::NewProjectValues values = dw::dialogs::NewProjectValuesOf(m_project);
  // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
  // typing.
  m_name->ChangeValue(values.name);
  m_city->ChangeValue(values.city);
  m_company->ChangeValue(values.company);
  m_interpolate->SetValue(values.interpolateGroundLevel);
  m_splitSpan->SetValue(values.splitSpan);
  // Files mode matches the mode check boxes, which start unticked; a different mode here would
  // need the box ticked as well.
  m_sections.Fill(m_defaults.m_pipeSectionFiles, CatalogueMode::Files);
  m_manholes.Fill(m_defaults.m_manholeFiles, CatalogueMode::Files);
  // The list controls show nothing of a model until this is called, so it has to follow Fill.
  ShowRows(CatalogueKind::Sections);
  ShowRows(CatalogueKind::Manholes);
  return true;
}

// A snapshot that OK, the hint and the enabling of the interpolation box all work from, so they
// judge the same data.
dw::dialogs::NewProjectValues CDlgProjectNew::CurrentValues() const {
  dw::dialogs::NewProjectValues values;
  values.name = m_name->GetValue().ToStdWstring();
  values.city = m_city->GetValue().ToStdWstring();
  values.company = m_company->GetValue().ToStdWstring();
  values.interpolateGroundLevel = m_interpolate->GetValue();
  values.splitSpan = m_splitSpan->GetValue();
  // Taken from the models and not from the rows on screen, which may be showing contents instead
  // of files.
  values.sectionFiles = m_sections.Files();
  values.manholeFiles = m_manholes.Files();
  return values;
}

// The rules check the values and write them into the project copy. The base class closes the
// dialog only after that has succeeded, so the caller can read the result through GetProject.
void CDlgProjectNew::OnOK() {
  if (!dw::dialogs::ApplyNewProject(CurrentValues(), m_project)) return;  // stays open, no message
  CProjectDialog::OnOK();
}

// Rebuilds a list control from its model. Anything that changes a model has to call this
// afterwards, since the control keeps its own copy of the texts. The rebuild also drops the
// selection.
void CDlgProjectNew::ShowRows(CatalogueKind kind) {
  const dw::dialogs::CCatalogueFileList& model = GetList(kind);
  wxListCtrl* list = GetListCtrl(kind);
  // Painting is held back until Thaw at the end, so the user does not see the list emptied and
  // refilled. An early return in between would leave the list frozen.
  list->Freeze();
  list->DeleteAllItems();
  for (int column = 0; column < 2; ++column) {
    wxListItem heading;
    // With only the text flagged, the column keeps the width and alignment it already has.
    heading.SetMask(wxLIST_MASK_TEXT);
    heading.SetText(LoadDialogString(model.HeadingId(column)));
    list->SetColumn(column, heading);
  }
  long index = 0;
  // Rows go in at 0, 1, 2 and so on in the model's order, so an item's index in the control is its
  // row number in the model. DeleteSelectedRows depends on this.
  for (const dw::dialogs::CatalogueRow& row : model.Rows()) {
    const long item = list->InsertItem(index++, row.text[0]);
    list->SetItem(item, 1, row.text[1]);
  }
  // A negative sort column means the rows are unsorted. The indicator's flag means ascending,
  // hence the negation; slot 0 of the directions belongs to the sections and slot 1 to the
  // manholes.
  if (model.SortColumn() >= 0) {
    list->ShowSortIndicator(model.SortColumn(), !m_sortDescending[kind == CatalogueKind::Sections ? 0 : 1]);
  } else {
    list->RemoveSortIndicator();
  }
  list->Thaw();
}

// Chosen again here instead of through GetList, which gives only a const model. The rows are
// redrawn whatever the model took, and its result goes back to the caller.
int32_t CDlgProjectNew::AddCatalogueFiles(CatalogueKind kind, const std::vector<std::wstring>& paths) {
  auto& model = kind == CatalogueKind::Sections ? m_sections : m_manholes;
  const int32_t taken = model.AddFiles(paths);
  ShowRows(kind);
  return taken;
}

void CDlgProjectNew::OnAdd(CatalogueKind kind) {
  const auto& model = GetList(kind);
  const std::wstring name = LoadDialogString(model.KindNameId());
  const std::wstring extension = LoadDialogString(model.ExtensionId());
  // The title needs only the catalogue's name, while the filter text takes the name for %1 and the
  // extension for %2.
  wxFileDialog chooser(this, Substituted(LoadDialogString(dw::dialogs::IDS_FILE_SELECTION_TITLE), name),
                       m_supportFolder, wxEmptyString,
                       ToolkitFilter(Substituted(LoadDialogString(dw::dialogs::IDS_FILE_FILTER), name, extension)),
                       wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  // Cancelling leaves the model and the rows untouched.
  if (chooser.ShowModal() != wxID_OK) return;
  AddCatalogueFiles(kind, dw::dialogs::ChosenPaths(chooser));
}

// Returns whether the model removed anything; a refused question ends in false with the list as it
// was.
bool CDlgProjectNew::DeleteSelectedRows(CatalogueKind kind) {
  wxListCtrl* list = GetListCtrl(kind);
  std::vector<int32_t> selected;
  // Starting at -1 finds the first selected item, and each further search starts after the last
  // hit, so the indexes come out ascending: rows 1 and 3 selected give {1, 3}. They are gathered
  // before the model changes, while they still match its rows.
  for (long item = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
       item = list->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    selected.push_back(static_cast<int32_t>(item));
  auto& model = kind == CatalogueKind::Sections ? m_sections : m_manholes;
  const bool removed = model.DeleteRows(selected, m_bAskBeforeRemoval, m_askRemoval);
  // Without a removal the list is not rebuilt, so the user's selection survives.
  if (removed) ShowRows(kind);
  return removed;
}

// Polled by the update handlers of the two Delete buttons.
bool CDlgProjectNew::CanDelete(CatalogueKind kind) const {
  wxListCtrl* list = GetListCtrl(kind);
  const wxWindow* focus = FindFocus();
  const int buttonId = kind == CatalogueKind::Sections ? IDC_SECTION_DELETE : IDC_MANHOLE_DELETE;
  // The button counts as well as the list, because pressing it moves the focus there; with the
  // list alone, Delete would turn itself off as soon as it was used.
  const bool focused = focus != nullptr && (focus == list || focus->GetId() == buttonId);
  return focused && list->GetSelectedItemCount() > 0;
}

void CDlgProjectNew::OnModeChanged(CatalogueKind kind) {
  auto& model = kind == CatalogueKind::Sections ? m_sections : m_manholes;
  wxCheckBox* box = kind == CatalogueKind::Sections ? m_sectionMode : m_manholeMode;
  // A ticked box shows the files' contents, an unticked one the files themselves. The rows and
  // headings change with the mode, so both are redrawn.
  model.SetMode(box->GetValue() ? CatalogueMode::Contents : CatalogueMode::Files);
  ShowRows(kind);
}

void CDlgProjectNew::OnColumnClick(CatalogueKind kind, wxListEvent& event) {
  auto& model = kind == CatalogueKind::Sections ? m_sections : m_manholes;
  bool& descending = m_sortDescending[kind == CatalogueKind::Sections ? 0 : 1];
  const int32_t column = event.GetColumn();
  // Must be worked out before SortBy, which changes the column compared here. If column 0 is
  // sorted ascending, a click on it turns to descending and another back to ascending, while a
  // click on column 1 starts ascending whatever the direction was.
  descending = column == model.SortColumn() ? !descending : false;
  model.SortBy(column, descending);
  ShowRows(kind);
}

// --- CDlgProjrctInfo --------------------------------------------------------------------------

const int CDlgProjrctInfo::kFormatIds[8] = {10790, 10797, 10798, 10799, 10800, 10801, 10802, 10803};

CDlgProjrctInfo::CDlgProjrctInfo(wxWindow* parent, const CHxProject& project,
                                 const dw::shell::CObDefaultProject& defaults)
    : CProjectDialog(877, project, defaults) {
  Create(parent, wxID_ANY, DialogText(L"プロジェクト情報の編集", L"Edit Project Information"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_name = new wxTextCtrl(this, IDC_NAME);
  m_city = new wxTextCtrl(this, IDC_CITY);
  m_company = new wxTextCtrl(this, IDC_COMPANY);
  AddProjectNameRows(this, top, m_name, m_city, m_company);
  // The order must match the ids in kFormatIds and the formats array of the values, since these
  // are tied together by index alone.
  const wchar_t* kinds[4][2] = {{L"汚水：", L"Sanitary:"}, {L"集落排水：", L"Agricultural:"}, {L"雨水：", L"Storm:"},
                                {L"合流式：", L"Combined:"}};
  for (int group = 0; group < 2; ++group) {
    top->Add(new wxStaticText(this, wxID_ANY, group == 0 ? DialogText(L"縦断図フォーマット", L"Longitudinal format")
                                                         : DialogText(L"流量表フォーマット", L"Flow report format")),
             0, wxLEFT | wxTOP, 6);
    for (int k = 0; k < 4; ++k) {
      // Four drawing formats take 0 to 3 and four flow-report formats 4 to 7. Group 1 with k 2,
      // the storm flow report, gives 6 and so control id 10802.
      const int index = group * 4 + k;
      m_formats[index] = new CXREditBrowseCtrl(this, kFormatIds[index]);
      top->Add(LabelledRow(this, DialogText(kinds[k][0], kinds[k][1]), m_formats[index], 120), 0,
               wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    }
  }
  m_interpolate = new wxCheckBox(this, IDC_INTERPOLATE, DialogText(L"入力時に地盤高を補間", L"Interpolate GL on input"));
  m_splitSpan = new wxCheckBox(this, IDC_SPLIT_SPAN, DialogText(L"入力時にスパンを分割", L"Split Span on input"));
  top->Add(m_interpolate, 0, wxLEFT | wxRIGHT | wxTOP, 6);
  top->Add(m_splitSpan, 0, wxALL, 6);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(new wxButton(this, IDC_INITIAL_VALUES, DialogText(L"初期値設定...", L"Initial value settings...")));
  bottom->Add(OkCancelRow(this), 1);
  top->Add(bottom, 0, wxEXPAND | wxALL, 6);
  SetSizer(top);
  // The height is taken from what the rows need, so it follows any row added or removed; this has
  // to come after the last Add.
  SetClientSize(wxSize(560, top->GetMinSize().y));
  Layout();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInitialValueSettings(); }, IDC_INITIAL_VALUES);
  // A project name is all that this dialog's OK button waits for.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!m_name->GetValue().empty()); }, wxID_OK);
}

bool CDlgProjrctInfo::OnInitDialog() {
  SetDialogName(L"CDlgProjrctInfo");
  CProjectDialog::OnInitDialog();
  // Every row was added with proportion 0, so a taller dialog would gain nothing but blank space.
  LockDialogHeight();
  const dw::dialogs::ProjectInfoValues values = dw::dialogs::ProjectInfoValuesOf(m_project);
  m_name->ChangeValue(values.name);
  m_city->ChangeValue(values.city);
  m_company->ChangeValue(values.company);
  m_interpolate->SetValue(values.interpolateGroundLevel);
  m_splitSpan->SetValue(values.splitSpan);
  for (int i = 0; i < 8; ++i) {
    CXREditBrowseCtrl* edit = m_formats[i];
    // Decides both the file filter and the fallback folder: indexes 0 to 3 are drawings, 4 to 7
    // flow reports.
    const bool drawing = i < 4;
    edit->EnableFileBrowseButton(std::wstring(), LoadDialogString(drawing ? dw::dialogs::IDS_DRAWING_FORMAT_FILTER
                                                                          : dw::dialogs::IDS_SHEET_FORMAT_FILTER));
    edit->SetText(values.formats[i]);
    // Passing an error code keeps the file test from throwing on a path that cannot be examined;
    // such a path just counts as no file.
    std::error_code error;
    // The default folder is given only when the edit names no existing file. An empty edit 5, for
    // example, starts browsing in the flow-report format folder.
    if (values.formats[i].empty() || !std::filesystem::is_regular_file(dw::PathFromText(values.formats[i]), error))
      edit->SetInitialDir(drawing ? m_defaults.m_longitudinalFormatFolder : m_defaults.m_flowReportFormatFolder);
  }
  return true;
}

// Reads the controls afresh, with the format paths in the same index order in which OnInitDialog
// filled them.
dw::dialogs::ProjectInfoValues CDlgProjrctInfo::CurrentValues() const {
  dw::dialogs::ProjectInfoValues values;
  values.name = m_name->GetValue().ToStdWstring();
  values.city = m_city->GetValue().ToStdWstring();
  values.company = m_company->GetValue().ToStdWstring();
  values.interpolateGroundLevel = m_interpolate->GetValue();
  values.splitSpan = m_splitSpan->GetValue();
  for (int i = 0; i < 8; ++i) values.formats[i] = m_formats[i]->GetText();
  return values;
}

// If the rules turn the values down, the dialog stays open; otherwise the project copy is already
// updated when the base class closes it.
void CDlgProjrctInfo::OnOK() {
  if (!dw::dialogs::ApplyProjectInfo(CurrentValues(), m_project)) return;
  CProjectDialog::OnOK();
}
