#pragma once
// The screenshot tests' check that a dialog cuts no label: the controls of the window whose
// label does not fit them or that reach outside its client area.
#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

inline std::vector<std::wstring> ClippedControls(wxWindow* top) {
  std::vector<std::wstring> clipped;
  const wxRect client(top->GetClientSize());
  std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
    for (wxWindow* child : parent->GetChildren()) {
      walk(child);
      auto* control = dynamic_cast<wxControl*>(child);
      if (control == nullptr || !control->IsShown()) continue;
      const wxRect rect(top->ScreenToClient(control->GetScreenPosition()), control->GetSize());
      const wxString label = wxControl::RemoveMnemonics(control->GetLabel());
      const std::wstring name = label.empty() ? std::to_wstring(control->GetId()) : label.ToStdWstring();
      if (!client.Contains(rect)) clipped.push_back(name + L" outside");
      // Edits and lists show values, not labels.
      if (label.empty() || dynamic_cast<wxTextCtrl*>(control) != nullptr || dynamic_cast<wxChoice*>(control) != nullptr)
        continue;
      // Radio buttons and check boxes draw their indicator before the label.
      const bool indicator = dynamic_cast<wxRadioButton*>(control) != nullptr || dynamic_cast<wxCheckBox*>(control) != nullptr;
      if (control->GetTextExtent(label).x + (indicator ? 16 : 0) > rect.width) clipped.push_back(name + L" cut");
    }
  };
  walk(top);
  return clipped;
}
