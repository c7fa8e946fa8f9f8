// The viewer's page number and file settings dialogs.
#include "viewer/viewer_dialogs.h"

#include <cwchar>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/text/number_text.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"
#include "widgets/controls/number_field.h"

namespace vw = dw::viewer;

namespace {

// Builds the two modal dialogs and moves values between their controls and members. The page
// dialog changes its number only when TakePage accepts the typed text, and only then closes with
// OK. The file dialog works on its own copy of the paths: Refresh shows the copy,
// TransferDataFromWindow reads the edits into it, and Browse does both around a change. Which
// pages are valid and how file paths follow a new support folder is decided by the model
// functions.
wxString DialogText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }

// The dialog's edits by row, their control ids and filters (the folder has none).
struct FileRow {
  int edit;
  int browse;
  // Zero for the folder row, whose button Browse handles before it would load a filter.
  uint32_t filter;
};
// Indexed by file setting, not by control id: the fifth row has edit 10007 and the sixth 10004.
// Take ids from this table instead of adding the index to 10000. Each browse id is its edit id
// plus 9.
constexpr FileRow kRows[vw::kFileSettingCount] = {
    {10000, 10009, 0},
    {10001, 10010, vw::IDS_FILTER_DEFAULT},
    {10002, 10011, vw::IDS_FILTER_DXF_HEADER},
    {10003, 10012, vw::IDS_FILTER_DXF_TABLE},
    {10007, 10016, vw::IDS_FILTER_DXF_BLOCK},
    {10004, 10013, vw::IDS_FILTER_VECTOR_INDEX},
    {10005, 10014, vw::IDS_FILTER_VECTOR_DATA},
    {10006, 10015, vw::IDS_FILTER_SYSTEM},
    {10008, 10017, vw::IDS_FILTER_VIEW_FORMAT},
};

}  // namespace

CDlgProfilePageLayout::CDlgProfilePageLayout(wxWindow* parent, int32_t page, int32_t lowest, int32_t highest)
    : wxDialog(parent, IDD, DialogText(vw::IDS_DLG_PAGE_TITLE)), m_page(page), m_lowest(lowest), m_highest(highest) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, DialogText(vw::IDS_DLG_PAGE_LABEL)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  m_edit = new wxTextCtrl(this, IDC_PAGE, wxString::Format("%d", page));
  row->Add(m_edit, 1, wxALL, 6);
  sizer->Add(row, 0, wxEXPAND);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  // Fitting comes before the title is measured, because the fitted width is what the title's need
  // is compared with.
  SetSizerAndFit(sizer);
  // The window manager draws the title larger and bolder than the dialog's texts, with its
  // buttons beside it: a dialog only as wide as its field cut the title short.
  wxFont titleFont = GetFont();
  titleFont.SetFractionalPointSize(titleFont.GetFractionalPointSize() * 1.25);
  titleFont.MakeBold();
  int titleWidth = 0;
  GetTextExtent(GetTitle(), &titleWidth, nullptr, nullptr, nullptr, &titleFont);
  // The room for the buttons is given in display-independent units and converted, while the
  // measured title is already in window units.
  const int wanted = titleWidth + FromDIP(kTitleButtonsRoom);
  if (GetSize().x < wanted) {
    // The minimum is raised along with the size, so the dialog cannot be made narrower than its
    // title afterwards.
    SetMinSize(wxSize(wanted, GetSize().y));
    SetSize(wxSize(wanted, GetSize().y));
  }
  // The number stands ready to be typed over: the field has the keyboard, its text selected.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    // Skip lets the dialog's normal initialisation run as well.
    event.Skip();
    m_edit->SetFocus();
    m_edit->SelectAll();
  });
  // This handler does not skip the event, so the default OK handling does not close the dialog,
  // and a refused number leaves it open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TakePage()) EndModal(wxID_OK);
  }, wxID_OK);
}

bool CDlgProfilePageLayout::TakePage() {
  // Read whole ("２" is page 2); a page refused keeps the one the dialog had.
  const std::optional<int32_t> typed = dw::TypedFieldInt(dw::FromWx(m_edit->GetValue()));
  // The empty case is tested first, since dereferencing an optional without a value is undefined.
  if (typed && vw::AcceptPageNumber(*typed, m_lowest, m_highest)) {
    m_page = *typed;
    return true;
  }
  dw::RefuseFieldValue(m_edit, vw::LoadRavidString(vw::IDS_PAGE_INVALID));
  return false;
}

// The paths are copied into m_paths, so edits and browsing work on that copy and leave the
// caller's object alone.
CDlgOptFiles::CDlgOptFiles(wxWindow* parent, const vw::FileSettings& paths)
    : wxDialog(parent, IDD, DialogText(vw::IDS_DLG_FILES_TITLE), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_paths(paths) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(3, 4, 6);
  grid->AddGrowableCol(1);
  for (int i = 0; i < vw::kFileSettingCount; ++i) {
    // Label and button texts have consecutive string ids from a first one, so their order has to
    // follow the file settings, unlike the control ids.
    grid->Add(new wxStaticText(this, wxID_ANY, DialogText(vw::IDS_DLG_FILES_LABEL_FIRST + static_cast<uint32_t>(i))), 0,
              wxALIGN_CENTER_VERTICAL);
    m_edits[static_cast<size_t>(i)] =
        new wxTextCtrl(this, kRows[i].edit, wxString(), wxDefaultPosition, wxSize(360, -1));
    grid->Add(m_edits[static_cast<size_t>(i)], 1, wxEXPAND);
    auto* browse = new wxButton(this, kRows[i].browse, DialogText(vw::IDS_DLG_FILES_BROWSE_FIRST + static_cast<uint32_t>(i)));
    grid->Add(browse);
    // The index is captured by value; a reference to the loop variable would dangle by the time
    // the button is pressed.
    browse->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { Browse(i); });
  }
  sizer->Add(grid, 1, wxEXPAND | wxALL, 8);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(sizer);
  Refresh();
}

// ChangeValue sets the text without sending a text event, which SetValue would do.
void CDlgOptFiles::Refresh() {
  for (int i = 0; i < vw::kFileSettingCount; ++i) m_edits[static_cast<size_t>(i)]->ChangeValue(dw::ToWx(m_paths[static_cast<size_t>(i)]));
}

// The default OK handling of wxDialog calls this before closing, and Browse calls it directly.
// Paths are taken as typed, without checking that they exist.
bool CDlgOptFiles::TransferDataFromWindow() {
  for (int i = 0; i < vw::kFileSettingCount; ++i) m_paths[static_cast<size_t>(i)] = dw::FromWx(m_edits[static_cast<size_t>(i)]->GetValue());
  return true;
}

// The question is a callback, so it appears only if the model finds that the folder really
// changes. No is the default answer and keeps the file paths. The edits are refreshed whatever the
// result.
void CDlgOptFiles::ChooseFolder(const std::wstring& chosen) {
  vw::ChooseSupportFolder(m_paths, chosen, [] {
    return dw::GetUserInterface().MessageBox(vw::LoadRavidString(vw::IDS_UPDATE_SUPPORT_FILES),
                                             vw::LoadRavidString(vw::IDS_CHECK_FILE_UPDATE), dw::MsgButtons::YesNo,
                                             dw::MsgIcon::Warning, dw::MsgResult::No) == dw::MsgResult::Yes;
  });
  Refresh();
}

void CDlgOptFiles::Browse(int index) {
  // Picks up what has been typed in all rows first; otherwise the later Refresh would overwrite it
  // with the old paths.
  TransferDataFromWindow();
  const std::wstring current = m_paths[static_cast<size_t>(index)];
  if (index == vw::kFileSupportFolder) {
    std::wstring chosen;
    if (dw::GetPathChooser().ChooseFolder(vw::LoadRavidString(vw::IDS_SELECT_SUPPORT_FOLDER), current, chosen)) {
      ChooseFolder(chosen);
    }
    return;
  }
  // wxWidgets expects pairs of description and pattern separated by bars, with none at the end, so
  // closing bars are stripped next.
  std::wstring wildcard = vw::LoadRavidString(kRows[index].filter);
  while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
  // Split so that the chooser opens in the current file's folder with its name filled in; an empty
  // entry gives two empty parts.
  const std::filesystem::path path = dw::PathFromText(current);
  wxFileDialog dialog(this, dw::FileChooserTitle(wxString(), wxFD_OPEN), dw::ToWx(dw::TextFromPath(path.parent_path())),
                      dw::ToWx(dw::TextFromPath(path.filename())), dw::ToWx(wildcard),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // On cancel only the typed texts taken over above remain in m_paths, and the edits already show
  // them.
  if (dialog.ShowModal() != wxID_OK) return;
  m_paths[static_cast<size_t>(index)] = dw::FromWx(dialog.GetPath());
  Refresh();
}
