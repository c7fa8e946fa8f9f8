// The viewer's output dialogs: Output File, Parameter settings for drawing and the print size.
#include "viewer/output_dialogs.h"

#include <cwchar>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/number_text.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"
#include "widgets/app/dialog_focus.h"
#include "widgets/controls/number_field.h"

namespace vw = dw::viewer;

namespace {

// Three modal dialogs each show a caller's choice in toolkit controls. The output file and print
// size dialogs work on their own copy, held in m_data and m_choice: the constructor fills the
// controls from it, and OK runs TakeData or TakeChoice, which reads the controls back and lets the
// dialog close only when it returns true. The caller then fetches the copy through Data or Choice.
// The plotter dialog instead keeps a reference and writes a selection into the caller's object at
// once, so what Cancel means for that object is up to the caller.
wxString OutputText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }

// The edit's page number, read whole; the page it held before when its text is none.
void TakePageNumber(const wxTextCtrl* edit, int32_t& page) {
  // The old page survives for the callers that do no check first: the browse buttons, and OK while
  // the page fields are disabled.
  if (const std::optional<int32_t> typed = dw::TypedFieldInt(dw::FromWx(edit->GetValue()))) page = *typed;
}

void ShowPlainMessage(uint32_t id) {
  dw::GetUserInterface().MessageBox(vw::LoadRavidString(id), std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::None,
                                    dw::MsgResult::Ok);
}

}  // namespace

// ---- Output File (105)

COutputFileSelDlg::COutputFileSelDlg(wxWindow* parent, const vw::COutputFileSelData& data, std::wstring lastFolder)
    : wxDialog(parent, IDD, OutputText(vw::IDS_DLG_OUTPUT_TITLE)), m_data(data), m_lastFolder(std::move(lastFolder)) {
  // The order matters: FillControls and ApplyEnabling use the control pointers that Build sets,
  // and all three run before any event can arrive.
  Build();
  FillControls();
  ApplyEnabling();
  // The creator fields serve only the two SXF forms, for the dialog's whole life.
  const bool creator = vw::OutputFileEnablingFor(m_data.range, m_data.kind).creator;
  // ApplyEnabling leaves these four out, so a later change of range does not touch them. The casts
  // give the list one element type, which the loop needs to deduce it.
  for (wxWindow* w : {static_cast<wxWindow*>(m_creator), static_cast<wxWindow*>(m_affiliation),
                      static_cast<wxWindow*>(m_creatorLabel), static_cast<wxWindow*>(m_affiliationLabel)})
    w->Enable(creator);
  // The event is not skipped, so the toolkit's own OK handling does not run and a false from
  // TakeData keeps the dialog open with what was typed.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TakeData()) EndModal(wxID_OK);
  }, wxID_OK);
  // Return in any of the edits is OK.
  dw::BindReturnToDefault(this);
}

// Creates the controls empty and binds their handlers; the values come from FillControls. Creation
// order is also the tab order, which is why the page edits are made inside the loop, between the
// second and third radio buttons.
void COutputFileSelDlg::Build() {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* area = new wxStaticBoxSizer(wxVERTICAL, this, OutputText(vw::IDS_DLG_OUTPUT_AREA));
  // Controls laid out in a static box sizer are made children of the box itself, not of the
  // dialog, as the toolkit expects.
  wxWindow* areaBox = area->GetStaticBox();
  // The two arrays run in parallel, and the index is the range number ReadControls stores: 0 all,
  // 1 pages, 2 current. Reordering one array alone would pair a label with another button's id.
  const uint32_t labels[3] = {vw::IDS_DLG_OUTPUT_ALL, vw::IDS_DLG_OUTPUT_PAGES, vw::IDS_DLG_OUTPUT_CURRENT};
  const int ids[3] = {IDC_ALL, IDC_PAGES, IDC_CURRENT};
  auto* pages = new wxBoxSizer(wxHORIZONTAL);
  for (int i = 0; i < 3; ++i) {
    // Only the first button carries wxRB_GROUP. The later two join its group, so checking one
    // clears the others.
    m_ranges[i] = new wxRadioButton(areaBox, ids[i], OutputText(labels[i]), wxDefaultPosition, wxDefaultSize,
                                    i == 0 ? wxRB_GROUP : 0);
    // The index is captured by value, so a button still reports its own number after the loop has
    // ended.
    m_ranges[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { SelectRange(i); });
    if (i == 1) {
      auto* row = new wxBoxSizer(wxHORIZONTAL);
      row->Add(m_ranges[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
      m_fromLabel = new wxStaticText(areaBox, wxID_ANY, OutputText(vw::IDS_DLG_OUTPUT_FROM));
      m_from = new wxTextCtrl(areaBox, IDC_FROM, wxString(), wxDefaultPosition, wxSize(60, -1));
      m_toLabel = new wxStaticText(areaBox, wxID_ANY, OutputText(vw::IDS_DLG_OUTPUT_TO));
      m_to = new wxTextCtrl(areaBox, IDC_TO, wxString(), wxDefaultPosition, wxSize(60, -1));
      row->Add(m_fromLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
      row->Add(m_from, 0, wxRIGHT, 8);
      row->Add(m_toLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
      row->Add(m_to, 0);
      pages->Add(row);
      area->Add(pages, 0, wxALL, 4);
    } else {
      area->Add(m_ranges[i], 0, wxALL, 4);
    }
  }
  sizer->Add(area, 0, wxEXPAND | wxALL, 8);

  auto* folder = new wxStaticBoxSizer(wxVERTICAL, this, OutputText(vw::IDS_DLG_OUTPUT_FOLDER));
  wxWindow* folderBox = folder->GetStaticBox();
  auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
  m_folder = new wxTextCtrl(folderBox, IDC_FOLDER, wxString(), wxDefaultPosition, wxSize(360, -1));
  m_folderBrowse = new wxButton(folderBox, IDC_FOLDER_BROWSE, OutputText(vw::IDS_DLG_OUTPUT_BROWSE));
  folderRow->Add(m_folder, 1, wxRIGHT, 6);
  folderRow->Add(m_folderBrowse, 0);
  folder->Add(folderRow, 0, wxEXPAND | wxALL, 4);
  auto* baseRow = new wxBoxSizer(wxHORIZONTAL);
  m_baseLabel = new wxStaticText(folderBox, wxID_ANY, OutputText(vw::IDS_DLG_OUTPUT_BASE));
  m_base = new wxTextCtrl(folderBox, IDC_BASE);
  baseRow->Add(m_baseLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  baseRow->Add(m_base, 1);
  folder->Add(baseRow, 0, wxEXPAND | wxALL, 4);
  sizer->Add(folder, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  auto* file = new wxStaticBoxSizer(wxHORIZONTAL, this, OutputText(vw::IDS_DLG_OUTPUT_FILE));
  wxWindow* fileBox = file->GetStaticBox();
  m_file = new wxTextCtrl(fileBox, IDC_FILE, wxString(), wxDefaultPosition, wxSize(360, -1));
  m_fileBrowse = new wxButton(fileBox, IDC_FILE_BROWSE, OutputText(vw::IDS_DLG_OUTPUT_BROWSE));
  file->Add(m_file, 1, wxALL, 4);
  file->Add(m_fileBrowse, 0, wxALL, 4);
  sizer->Add(file, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  auto* creator = new wxFlexGridSizer(2, 6, 6);
  creator->AddGrowableCol(1);
  m_creatorLabel = new wxStaticText(this, wxID_ANY, OutputText(vw::IDS_DLG_OUTPUT_CREATOR));
  m_creator = new wxTextCtrl(this, IDC_CREATOR);
  m_affiliationLabel = new wxStaticText(this, wxID_ANY, OutputText(vw::IDS_DLG_OUTPUT_AFFILIATION));
  m_affiliation = new wxTextCtrl(this, IDC_AFFILIATION);
  creator->Add(m_creatorLabel, 0, wxALIGN_CENTER_VERTICAL);
  creator->Add(m_creator, 1, wxEXPAND);
  creator->Add(m_affiliationLabel, 0, wxALIGN_CENTER_VERTICAL);
  creator->Add(m_affiliation, 1, wxEXPAND);
  sizer->Add(creator, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);
  m_folderBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BrowseFolder(); });
  m_fileBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BrowseFile(); });
}

void COutputFileSelDlg::FillControls() {
  // The stored range passes through OutputRangeButton before it indexes the three buttons, here
  // and in SelectRange.
  m_ranges[vw::OutputRangeButton(m_data.range)]->SetValue(true);
  // ChangeValue, unlike SetValue, sends no text event, so refilling the fields does not look like
  // typing to a handler.
  m_from->ChangeValue(wxString::Format("%d", m_data.fromPage));
  m_to->ChangeValue(wxString::Format("%d", m_data.toPage));
  m_folder->ChangeValue(dw::ToWx(m_data.folder));
  m_base->ChangeValue(dw::ToWx(m_data.baseFileName));
  m_file->ChangeValue(dw::ToWx(m_data.file));
  m_creator->ChangeValue(dw::ToWx(m_data.creatorName));
  m_affiliation->ChangeValue(dw::ToWx(m_data.creatorAffiliation));
}

// Copies every field, disabled ones included, so text typed for one range is still there after
// switching to another. If no button is checked, the range stays as it was.
void COutputFileSelDlg::ReadControls() {
  for (int i = 0; i < 3; ++i)
    if (m_ranges[i]->GetValue()) m_data.range = i;
  TakePageNumber(m_from, m_data.fromPage);
  TakePageNumber(m_to, m_data.toPage);
  m_data.folder = dw::FromWx(m_folder->GetValue());
  m_data.baseFileName = dw::FromWx(m_base->GetValue());
  m_data.file = dw::FromWx(m_file->GetValue());
  m_data.creatorName = dw::FromWx(m_creator->GetValue());
  m_data.creatorAffiliation = dw::FromWx(m_affiliation->GetValue());
}

// Works from m_data.range and not from the buttons, so the range must be stored before the call.
// Disabling a field leaves its text in place.
void COutputFileSelDlg::ApplyEnabling() {
  const vw::OutputFileEnabling e = vw::OutputFileEnablingFor(m_data.range, m_data.kind);
  for (wxWindow* w : {static_cast<wxWindow*>(m_from), static_cast<wxWindow*>(m_to),
                      static_cast<wxWindow*>(m_fromLabel), static_cast<wxWindow*>(m_toLabel)})
    w->Enable(e.pages);
  for (wxWindow* w : {static_cast<wxWindow*>(m_folder), static_cast<wxWindow*>(m_folderBrowse),
                      static_cast<wxWindow*>(m_base), static_cast<wxWindow*>(m_baseLabel)})
    w->Enable(e.folder);
  m_file->Enable(e.file);
  m_fileBrowse->Enable(e.file);
}

void COutputFileSelDlg::SelectRange(int32_t range) {
  // Stored first because ApplyEnabling reads it. Checking the button afterwards serves callers
  // other than the button itself; SetValue sends no radio event, so this does not call itself
  // again.
  m_data.range = range;
  m_ranges[vw::OutputRangeButton(range)]->SetValue(true);
  ApplyEnabling();
}

bool COutputFileSelDlg::TakeData() {
  // The pages count only while their fields can be typed in; one that holds no whole number is
  // refused by name before anything is taken.
  if (m_from->IsEnabled() && (!dw::ReadWholeNumberField(m_from) || !dw::ReadWholeNumberField(m_to))) return false;
  // From here m_data holds the controls' values even if the check below refuses them. The dialog
  // then stays open, and the next OK reads everything afresh.
  ReadControls();
  // The answer is 0 for acceptable data, otherwise the id of the message to show.
  const uint32_t refused = vw::CheckOutputFileSel(m_data);
  if (refused == 0) return true;
  ShowPlainMessage(refused);
  return false;
}

void COutputFileSelDlg::TakeChosenFolder(const std::wstring& folder) {
  // Reading first keeps what was typed in the other fields, which FillControls would otherwise
  // overwrite with older values. A page edit whose text is no number falls back here: if the
  // stored page is 3, the edit shows 3 again.
  ReadControls();
  m_data.folder = folder;
  FillControls();
}

void COutputFileSelDlg::TakeChosenFile(const std::wstring& file) {
  // Same order as for the folder, for the same reason. The chosen file is not checked until OK.
  ReadControls();
  m_data.file = file;
  FillControls();
}

void COutputFileSelDlg::BrowseFolder() {
  std::wstring chosen;
  // A chooser set by the caller replaces the system's dialog. Cancelling either one returns before
  // anything is read, so the controls and m_data stay untouched.
  if (chooseFolder) {
    if (!chooseFolder(chosen)) return;
  } else {
    // Starts from the text now in the edit, which may be newer than m_data.folder.
    wxDirDialog dialog(nullptr, dw::FolderChooserTitle(wxString()), dw::ToWx(dw::FromWx(m_folder->GetValue())), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    chosen = dw::FromWx(dialog.GetPath());
  }
  TakeChosenFolder(chosen);
}

void COutputFileSelDlg::BrowseFile() {
  std::wstring chosen;
  if (chooseFile) {
    if (!chooseFile(chosen)) return;
  } else {
    // The output kind decides the title, the filter and the extension together.
    const vw::OutputBrowseSpec spec = vw::OutputBrowseSpecFor(m_data.kind);
    // The toolkit wants description and pattern pairs with single bars between them and none at
    // the end, so trailing bars are cut: "Text|*.txt||" becomes "Text|*.txt".
    std::wstring wildcard = vw::LoadRavidString(spec.filter);
    while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
    wxFileDialog dialog(this, OutputText(spec.title), dw::ToWx(m_lastFolder), wxString(), dw::ToWx(wildcard),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    // A name that has some extension is kept, so "plan.old" stays as it is while "plan" gains the
    // kind's. A path from chooseFile does not pass through this step.
    chosen = dw::FromWx(dialog.GetPath());
    // The save dialog adds the kind's extension to a name typed without one.
    if (dw::PathFromText(chosen).extension().empty()) chosen += std::wstring(L".") + spec.extension;
  }
  TakeChosenFile(chosen);
}

// ---- Parameter settings for drawing (101)

CDlgProfileDataSet::CDlgProfileDataSet(wxWindow* parent, vw::CPlotterChoice& choice)
    : wxDialog(parent, IDD, OutputText(vw::IDS_DLG_PLOTTER_TITLE)), m_choice(choice) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, OutputText(vw::IDS_DLG_PLOTTER_GROUP));
  wxWindow* box = group->GetStaticBox();
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  m_makers = new wxChoice(box, IDC_MAKER, wxDefaultPosition, wxSize(240, -1));
  m_models = new wxChoice(box, IDC_MODEL, wxDefaultPosition, wxSize(240, -1));
  grid->Add(new wxStaticText(box, wxID_ANY, OutputText(vw::IDS_DLG_PLOTTER_MAKER)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_makers, 1, wxEXPAND);
  grid->Add(new wxStaticText(box, wxID_ANY, OutputText(vw::IDS_DLG_PLOTTER_MODEL)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_models, 1, wxEXPAND);
  group->Add(grid, 1, wxEXPAND | wxALL, 6);
  sizer->Add(group, 1, wxEXPAND | wxALL, 8);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  for (const std::wstring& name : m_choice.MakerNames()) m_makers->Append(dw::ToWx(name));
  // Setting a selection from code sends no choice event, so the model list has to be filled
  // explicitly afterwards.
  m_makers->SetSelection(m_choice.MakerSelection());
  FillModels();
  SetSizerAndFit(sizer);
  m_makers->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnMakerSelected(e.GetSelection()); });
  m_models->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnModelSelected(e.GetSelection()); });
}

// Rebuilds the list for the maker now selected in m_choice. Names are appended in the order
// ModelNames gives, since the row number is what SelectModel later receives.
void CDlgProfileDataSet::FillModels() {
  m_models->Clear();
  for (const std::wstring& name : m_choice.ModelNames()) m_models->Append(dw::ToWx(name));
  m_models->SetSelection(m_choice.ModelSelection());
}

void CDlgProfileDataSet::OnMakerSelected(int index) {
  m_makers->SetSelection(index);
  // Must come before FillModels, which asks m_choice for the models and the selected one.
  // Otherwise the list would still show the previous maker's.
  m_choice.SelectMaker(index);
  FillModels();
}

void CDlgProfileDataSet::OnModelSelected(int index) {
  m_models->SetSelection(index);
  m_choice.SelectModel(index);
}

// ---- the print size

CDlgPrintSize::CDlgPrintSize(wxWindow* parent, const vw::PrintSizeChoice& choice)
    : wxDialog(parent, wxID_ANY, OutputText(vw::IDS_DLG_PRINT_SIZE_TITLE)), m_choice(choice) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, OutputText(vw::IDS_PRINT_SIZE_GROUP));
  wxWindow* box = group->GetStaticBox();
  // The sizer creates its box without a chosen id, so the id is assigned afterwards.
  box->SetId(IDC_GROUP);
  m_magnification = new wxRadioButton(box, IDC_MAGNIFICATION, OutputText(vw::IDS_PRINT_MAGNIFICATION),
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  // The stored magnification is shown even when printing as displayed, ready for a switch to the
  // other button.
  m_edit = new wxTextCtrl(box, IDC_MAGNIFICATION_VALUE, wxString::Format("%d", choice.magnification),
                          wxDefaultPosition, wxSize(56, -1), wxTE_RIGHT);
  m_percent = new wxStaticText(box, IDC_PERCENT, OutputText(vw::IDS_PRINT_PERCENT));
  m_asDisplayed = new wxRadioButton(box, IDC_AS_DISPLAYED, OutputText(vw::IDS_PRINT_AS_DISPLAYED));
  group->Add(m_magnification, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  group->Add(m_edit, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 6);
  group->Add(m_percent, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  group->AddSpacer(24);
  group->Add(m_asDisplayed, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  sizer->Add(group, 0, wxEXPAND | wxALL, 8);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);
  // Sets the starting button and the enabling together, through the same path as a click, once all
  // the controls it touches exist.
  SelectAsDisplayed(!choice.useMagnification);
  m_magnification->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SelectAsDisplayed(false); });
  m_asDisplayed->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SelectAsDisplayed(true); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TakeChoice()) EndModal(wxID_OK);
  }, wxID_OK);
}

// The two buttons share one group, so checking one clears the other. The edit and its percent sign
// are usable only with the magnification button.
void CDlgPrintSize::SelectAsDisplayed(bool asDisplayed) {
  (asDisplayed ? m_asDisplayed : m_magnification)->SetValue(true);
  m_edit->Enable(!asDisplayed);
  m_percent->Enable(!asDisplayed);
}

bool CDlgPrintSize::TakeChoice() {
  const bool useMagnification = m_magnification->GetValue();
  // Starts from the stored value, so choosing as displayed keeps the earlier magnification: with
  // 80 stored, 80 is written back whatever the disabled edit holds.
  int32_t value = m_choice.magnification;
  // The edit is parsed only when magnification is chosen, so unusable text in it cannot block OK
  // for the other choice.
  if (useMagnification && !vw::ParseMagnification(dw::FromWx(m_edit->GetValue()), value)) {
    // The button's label names the field in the message, without the ampersand that marks its
    // shortcut key.
    dw::RefuseFieldValue(m_edit, vw::LoadRavidString(vw::IDS_PRINT_RANGE_REFUSED),
                         dw::FromWx(wxStaticText::RemoveMnemonics(m_magnification->GetLabel())));
    return false;
  }
  // Both members are written only after the check has passed, so a refused value leaves Choice at
  // its previous state.
  m_choice.useMagnification = useMagnification;
  m_choice.magnification = value;
  return true;
}
