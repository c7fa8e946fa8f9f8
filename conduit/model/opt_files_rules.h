#pragma once
// The file-settings dialog's rules: whether a newly chosen support folder is another folder
// than the current one (the same folder by identity, whatever the letter case or the way the
// path is written), and the default file moved into a folder with its name kept.
#include <string>

namespace dw::conduit {

bool IsOtherSupportFolder(const std::wstring& current, const std::wstring& chosen);
// The chosen folder joined with the file name and extension of the default file.
std::wstring DefaultFileInFolder(const std::wstring& defaultFile, const std::wstring& folder);

}  // namespace dw::conduit
