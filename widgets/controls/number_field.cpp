/*
 * Reads numbers from dialog text fields and warns, naming the field, when a text holds none. The
 * read functions and the validator's Validate refuse through RefuseTyped, which shows the warning
 * and then puts the focus back on the field. The validator works in two passes: Validate may
 * refuse the text, and TransferFromWindow reads it again and stores the number without any
 * warning.
 */
#include "widgets/controls/number_field.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

namespace dw {

namespace {

// A label as a message names it: without its access key ("Width(&W)", "&Width") and without a
// closing colon.
std::wstring PlainLabel(std::wstring label) {
  // "Width(&W):" has the mark at 5 and its closing bracket at 8, so four characters go and
  // "Width:" is left for the colon loop. This runs before RemoveMnemonics, while the ampersand
  // that marks the key is still there.
  if (const auto at = label.rfind(L"(&"); at != std::wstring::npos && at + 4 <= label.size() && label[at + 3] == L')')
    label.erase(at, 4);
  label = wxStaticText::RemoveMnemonics(label).ToStdWstring();
  while (!label.empty() && (label.back() == L':' || label.back() == 0xFF1A || label.back() == L' ')) label.pop_back();
  return label;
}

std::wstring ShownLabel(const wxTextCtrl* field, const std::wstring& label) {
  return label.empty() ? NumberFieldLabel(field) : PlainLabel(label);
}

void Warn(const std::wstring& text) {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

void FocusToMend(wxTextCtrl* field) {
  field->SetFocus();
  field->SelectAll();
}

void RefuseTyped(wxTextCtrl* field, uint32_t messageId, const std::wstring& label, const std::wstring& typed) {
  const std::wstring name = ShownLabel(field, label);
  std::wstring text = InsertMessageArgs(LoadWidgetsString(messageId), name.c_str(), typed.c_str());
  // A field without a label: the message without the name's place before the text.
  if (name.empty()) {
    // Everything before the first straight quote or U+300C goes. The message strings must set the
    // typed text in such marks, after the name; without one the message is shown whole.
    const std::size_t quote = text.find_first_of(L"\"\u300C");
    if (quote != std::wstring::npos) text.erase(0, quote);
  }
  Warn(text);
  FocusToMend(field);
}

}  // namespace

std::wstring NumberFieldLabel(const wxWindow* field) {
  const wxWindow* parent = field ? field->GetParent() : nullptr;
  if (!parent) return {};
  const wxStaticText* last = nullptr;
  // Creation order counts, not the place on screen: with "Width:", field, "Height:", field, the
  // second field gets "Height".
  for (const wxWindow* child : parent->GetChildren()) {
    if (child == field) break;
    if (const auto* text = dynamic_cast<const wxStaticText*>(child)) last = text;
  }
  if (!last) return {};
  return PlainLabel(last->GetLabel().ToStdWstring());
}

std::optional<double> ReadNumberField(wxTextCtrl* field, const std::wstring& label) {
  const std::wstring typed = field->GetValue().ToStdWstring();
  if (const std::optional<double> value = TypedFieldReal(typed)) return value;
  RefuseTyped(field, widgets::IDS_NUMBER_FIELD_REFUSED, label, typed);
  return std::nullopt;
}

std::optional<int32_t> ReadWholeNumberField(wxTextCtrl* field, const std::wstring& label) {
  const std::wstring typed = field->GetValue().ToStdWstring();
  if (const std::optional<int32_t> value = TypedFieldInt(typed)) return value;
  RefuseTyped(field, widgets::IDS_WHOLE_FIELD_REFUSED, label, typed);
  return std::nullopt;
}

std::wstring NamedFieldMessage(const std::wstring& label, const std::wstring& why) {
  const std::wstring name = PlainLabel(label);
  if (name.empty()) return why;
  return InsertMessageArgs(LoadWidgetsString(widgets::IDS_NAMED_FIELD_MESSAGE), name.c_str(), why.c_str());
}

void RefuseFieldValue(wxTextCtrl* field, const std::wstring& why, const std::wstring& label) {
  Warn(NamedFieldMessage(ShownLabel(field, label), why));
  FocusToMend(field);
}

// The pointer is kept and Clone copies it, so the double must outlive every copy of the validator.
CNumberFieldValidator::CNumberFieldValidator(double* value, int decimals, std::wstring label)
    : m_value(value), m_decimals(decimals), m_label(std::move(label)) {}

wxTextCtrl* CNumberFieldValidator::Field() const { return dynamic_cast<wxTextCtrl*>(GetWindow()); }

bool CNumberFieldValidator::Validate(wxWindow*) {
  wxTextCtrl* field = Field();
  if (!field || !field->IsEnabled()) return true;
  return ReadNumberField(field, m_label).has_value();
}

bool CNumberFieldValidator::TransferToWindow() {
  wxTextCtrl* field = Field();
  if (!field || !m_value) return true;
  // With 6 places 2.5 gives "2.500000" and is cut to "2.5"; 3 loses its point too. A text without
  // a point is left alone, or 100 shown with 0 places would become "1".
  std::wstring text = FormatW(L"%.*f", m_decimals, *m_value);
  if (text.find(L'.') != std::wstring::npos) {
    while (!text.empty() && text.back() == L'0') text.pop_back();
    if (!text.empty() && text.back() == L'.') text.pop_back();
  }
  // -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
  if (text == L"-0") text = L"0";
  field->ChangeValue(text);
  return true;
}

bool CNumberFieldValidator::TransferFromWindow() {
  wxTextCtrl* field = Field();
  if (!field || !m_value || !field->IsEnabled()) return true;
  // A text that is no number still returns true: refusing it is the work of Validate, which a wx
  // dialog runs first.
  if (const std::optional<double> value = TypedFieldReal(field->GetValue().ToStdWstring())) *m_value = *value;
  return true;
}

}  // namespace dw
