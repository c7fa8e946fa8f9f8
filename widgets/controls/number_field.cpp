#include "widgets/controls/number_field.h"

#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/number_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"

namespace dw {

std::optional<double> ReadNumberField(wxTextCtrl* field, const std::wstring& label) {
  const std::wstring typed = field->GetValue().ToStdWstring();
  if (const std::optional<double> value = TypedFieldReal(typed)) return value;
  GetUserInterface().MessageBox(
      InsertMessageArgs(LoadWidgetsString(widgets::IDS_NUMBER_FIELD_REFUSED), label.c_str(), typed.c_str()),
      std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  field->SetFocus();
  field->SelectAll();
  return std::nullopt;
}

}  // namespace dw
