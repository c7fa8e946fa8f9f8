#pragma once
// Numbers typed into a dialog's fields, read the way the grids read their cells: the whole text
// through dw::ReadTypedNumber (blanks at the ends dropped, full-width digits, point and signs and
// the minus sign U+2212 taken as what they are; a comma, an exponent, an inner blank or a letter
// refuse the whole text). No field filters keys one by one: what was typed stays in the field
// until it is read, and a refusal names the field and leaves the value it stands for as it was.
#include <cstdint>
#include <optional>
#include <string>

#include <wx/validate.h>

class wxTextCtrl;
class wxWindow;

namespace dw {

// The name a field is known by in its dialog: the text of the last static text created before
// it among its parent's windows, without access-key marks and a closing colon. Empty when no
// label stands before it.
std::wstring NumberFieldLabel(const wxWindow* field);

// The field's number, its whole text read as typed (dw::TypedFieldReal). A blank field or a text
// that is no number is told in a warning naming the field (`label`, as the dialog shows it; the
// field's own label when empty) and the text, and the field takes the focus with its text
// selected, to be mended: nothing.
std::optional<double> ReadNumberField(wxTextCtrl* field, const std::wstring& label = {});

// As ReadNumberField for a whole number (dw::TypedFieldInt): a point refuses the text too.
std::optional<int32_t> ReadWholeNumberField(wxTextCtrl* field, const std::wstring& label = {});

// A number the field holds that its dialog refuses (out of range, say): `why` shown as a warning
// headed by the field's name, the field focused with its text selected.
void RefuseFieldValue(wxTextCtrl* field, const std::wstring& why, const std::wstring& label = {});

// `why` headed by the field's name, as RefuseFieldValue shows it (for a dialog that shows its
// warnings its own way).
std::wstring NamedFieldMessage(const std::wstring& label, const std::wstring& why);

// The validator of a number field over a value: the value shown with `decimals` places (trailing
// zeros dropped); Validate refuses a field that holds no number by its name (ReadNumberField);
// TransferFromWindow takes a number the field holds and leaves the value as it was for any other
// text. A disabled field is neither validated nor read. No key is filtered.
class CNumberFieldValidator : public wxValidator {
 public:
  explicit CNumberFieldValidator(double* value, int decimals = 6, std::wstring label = {});
  wxObject* Clone() const override { return new CNumberFieldValidator(*this); }
  bool Validate(wxWindow* parent) override;
  bool TransferToWindow() override;
  bool TransferFromWindow() override;

 private:
  wxTextCtrl* Field() const;
  double* m_value;
  int m_decimals;
  std::wstring m_label;
};

}  // namespace dw
