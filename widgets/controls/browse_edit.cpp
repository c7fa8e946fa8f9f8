/*
 * Builds a path entry from an edit box and a button, and runs the browse when the button is
 * pressed. The mode selects the chooser: file mode first plans the start name from the edit text,
 * the other modes go to the folder dialog. The dialog's answer then passes through one shared step
 * that writes the edit box and notifies the derived class only when the path differs from the
 * text.
 */
#include "widgets/controls/browse_edit.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "widgets/app/wx_text.h"
#include "widgets/controls/browse_plan.h"

// --- CMFCEditBrowseCtrlNoFlicker --------------------------------------------------------------

CMFCEditBrowseCtrlNoFlicker::CMFCEditBrowseCtrlNoFlicker(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER) {
  m_edit = new wxTextCtrl(this, wxID_ANY);
  m_button = new wxButton(this, wxID_ANY, L"...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  // Hidden until one of the Enable methods chooses a mode; the sizer gives a hidden button no
  // room, which is why those methods call Layout after Show.
  m_button->Hide();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_edit, 1, wxALIGN_CENTER_VERTICAL);
  row->Add(m_button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
  SetSizer(row);
  // The call is virtual and made at click time, so a derived control's OnBrowse runs.
  m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
}

void CMFCEditBrowseCtrlNoFlicker::EnableFileBrowseButton(const std::wstring& defaultExt, const std::wstring& filter) {
  m_mode = BrowseMode_File;
  m_defaultExt = defaultExt;
  m_filter = filter;
  m_button->Show();
  Layout();
}

void CMFCEditBrowseCtrlNoFlicker::EnableFolderBrowseButton() {
  m_mode = BrowseMode_Folder;
  m_button->Show();
  Layout();
}

std::wstring CMFCEditBrowseCtrlNoFlicker::GetText() const { return dw::FromWx(m_edit->GetValue()); }
// ChangeValue sends no text event and marks the edit as unmodified; OnBrowse therefore calls
// MarkDirty after it.
void CMFCEditBrowseCtrlNoFlicker::SetText(const std::wstring& text) { m_edit->ChangeValue(dw::ToWx(text)); }

void CMFCEditBrowseCtrlNoFlicker::OnBrowse() {}

bool CMFCEditBrowseCtrlNoFlicker::OnIllegalFileName(std::wstring&) { return false; }

// --- CXREditBrowseCtrl ------------------------------------------------------------------------

void CXREditBrowseCtrl::OnBrowse() {
  std::optional<std::wstring> chosen;
  const std::wstring before = GetText();
  if (m_mode != BrowseMode_File) {
    // RunFolderDialog starts at the edit text, so a configured start folder has to be put there
    // first.
    if (!m_strInitialDir.empty()) SetText(m_strInitialDir);
    chosen = RunFolderDialog();
  } else {
    dw::FileBrowsePlan plan = dw::PlanFileBrowse(before);
    // A refusal ends the browse before any dialog opens and leaves the text as typed.
    if (plan.needsIllegalNameCheck && !OnIllegalFileName(plan.trimmed)) {
      m_edit->SetFocus();
      return;
    }
    chosen = RunFileDialog(plan.initialFileName);
  }
  if (const auto path = dw::PathAfterBrowse(GetText(), chosen)) {
    SetText(*path);
    m_edit->MarkDirty();
    OnAfterUpdate();
  }
  if (wxWindow* parent = GetParent()) parent->Refresh(true);
  m_edit->SetFocus();
}

std::optional<std::wstring> CXREditBrowseCtrl::RunFileDialog(const std::wstring& initialFileName) {
  wxString dir = dw::ToWx(m_strInitialDir);
  wxString file = dw::ToWx(initialFileName);
  if (!initialFileName.empty()) {
    const wxFileName name(file);
    // A configured start folder wins over the one in the name. Without it, "/data/plans/a.txt" is
    // split into folder "/data/plans" and name "a.txt".
    if (dir.empty()) dir = name.GetPath();
    file = name.GetFullName();
  }
  wxFileDialog dialog(GetParent(), dw::ToWx(m_strTitle), dir, file, dw::ToWx(dw::ToolkitFilter(m_filter)),
                      dw::FileDialogStyle(m_dwFlags, m_nOpenSaveFlg != 0));
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  std::wstring path = dw::FromWx(dialog.GetPath());
  // The default extension is added to a saved name that has none.
  if (!m_defaultExt.empty() && wxFileName(dialog.GetPath()).GetExt().empty()) {
    // The dot is added only if the default lacks it: "plan" with "txt" or ".txt" gives "plan.txt".
    path += (m_defaultExt.front() == L'.' ? L"" : L".") + m_defaultExt;
  }
  return path;
}

std::optional<std::wstring> CXREditBrowseCtrl::RunFolderDialog() {
  wxDirDialog dialog(GetParent(), dw::ToWx(m_strTitle), m_edit->GetValue());
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dw::FromWx(dialog.GetPath());
}
