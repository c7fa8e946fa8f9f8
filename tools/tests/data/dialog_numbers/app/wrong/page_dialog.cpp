// A sample of dialog code that reads its numbers the ways the checker refuses.
#include <wx/textctrl.h>
#include <wx/valnum.h>

void TakePages(wxTextCtrl* first, wxTextCtrl* last, long& from, long& to) {
  first->GetValue().ToLong(&from);
  to = std::wcstol(last->GetValue().wc_str(), nullptr, 10);
  new wxTextCtrl(nullptr, 1, "", wxDefaultPosition, wxDefaultSize, 0, wxIntegerValidator<long>(&to));
  // ToLong in a comment is no conversion.
}
