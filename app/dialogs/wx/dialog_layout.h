#pragma once
// Pieces the main program's dialog windows share: a label beside its control, the OK and Cancel
// row, the room for a dialog's toolbar, an MFC-style file filter as the toolkit takes it, and the
// paths a file dialog returned.
#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "app/dialogs/wx/dialog_texts.h"

namespace dw::dialogs {

inline wxBoxSizer* LabelledRow(wxWindow* parent, const wxString& label, wxWindow* control, int labelWidth) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(control, 1, wxEXPAND);
  return row;
}

inline wxSizer* OkCancelRow(wxWindow* parent) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  // OK is the default button: Return in a field presses it (while it is enabled).
  auto* ok = new wxButton(parent, wxID_OK, L"OK");
  ok->SetDefault();
  row->Add(ok, 0, wxRIGHT, 6);
  row->Add(new wxButton(parent, wxID_CANCEL, DialogText(L"キャンセル", L"Cancel")));
  return row;
}

// Fits the dialog to its sizer at least `minWidth` wide; only the width may change afterwards.
inline void FitDialogToSizer(wxDialog* dialog, wxSizer* top, int minWidth) {
  dialog->SetSizer(top);
  const wxSize best = top->GetMinSize();
  dialog->SetClientSize(wxSize(std::max(minWidth, best.x), best.y));
  dialog->Layout();
}

// A dialog's toolbar is made when the dialog is first shown, at the top of its client area over
// the sizer's first item: a spacer that holds its place until then. The spacer takes the bar's
// height with a margin; the dialog keeps the size it has (a stored one too) where that holds every
// control, grows where it does not, and is at least as wide as the bar.
inline void MakeRoomForToolbar(wxDialog* dialog, wxSizerItem* spacer, const wxToolBar* toolbar) {
  if (dialog == nullptr || spacer == nullptr || toolbar == nullptr || dialog->GetSizer() == nullptr) return;
  constexpr int kMargin = 8;
  const wxSize bar = toolbar->GetSize();
  spacer->AssignSpacer(wxSize(0, bar.y + kMargin));
  const wxSize least = dialog->GetSizer()->GetMinSize();
  const wxSize now = dialog->GetClientSize();
  dialog->SetClientSize(wxSize(std::max({now.x, least.x, bar.x + kMargin}), std::max(now.y, least.y)));
  dialog->Layout();
}

// "text|pattern|...||" without the closing bars, which the toolkit would read as an empty entry.
inline wxString ToolkitFilter(std::wstring filter) {
  while (!filter.empty() && filter.back() == L'|') filter.pop_back();
  return filter;
}

inline std::vector<std::wstring> ChosenPaths(const wxFileDialog& chooser) {
  wxArrayString chosen;
  chooser.GetPaths(chosen);
  std::vector<std::wstring> paths;
  for (const wxString& path : chosen) paths.push_back(path.ToStdWstring());
  return paths;
}

}  // namespace dw::dialogs
