#pragma once
// Texts between our std::wstring and the toolkit's wxString (both one code point per wchar_t).
#include <string>

#include <wx/string.h>

namespace dw {

inline wxString ToWx(const std::wstring& text) { return wxString(text.c_str(), text.size()); }
inline std::wstring FromWx(const wxString& text) { return text.ToStdWstring(); }

}  // namespace dw
