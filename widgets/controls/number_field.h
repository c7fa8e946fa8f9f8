#pragma once
// Numbers typed into a dialog's fields, read the way the grids read their cells.
#include <optional>
#include <string>

class wxTextCtrl;

namespace dw {

// The field's number, its whole text read as typed (dw::TypedFieldReal: blanks at the ends,
// full-width digits and the minus sign taken). A blank field or a text that is no number is
// told in a warning naming the field (`label`, as the dialog shows it) and the text, and the
// field takes the focus with its text selected, to be mended: nothing.
std::optional<double> ReadNumberField(wxTextCtrl* field, const std::wstring& label);

}  // namespace dw
