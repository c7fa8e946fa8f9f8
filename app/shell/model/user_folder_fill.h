#pragma once
// A first start, or a user folder that lost its support files: when the defaults file, the
// system setting file or the project default data file of the loaded set is missing, the
// installed support folders are copied into the user folder and the set is pointed there.
#include <string>

#include "base/support/support_file_path.h"

namespace dw::shell {

// The program file whose folder is the program's own, never copied as support.
inline constexpr const wchar_t* kMainProgramFileName = L"DrainWright";

// When row 6, 15 or 7 of `loaded` names no existing file: every sub-folder of the install
// folder (row 22 of `loaded`) that does not hold the program file is copied (existing files
// kept) into the same-named sub-folder of the user folder (row 0 of `defaults`), and the rows
// of `loaded` are moved to that folder. True when the fill ran.
bool FillUserFolderWhenFilesMissing(CSupportFilePath& loaded, const CSupportFilePath& defaults,
                                    const std::wstring& programFileName = kMainProgramFileName);

}  // namespace dw::shell
