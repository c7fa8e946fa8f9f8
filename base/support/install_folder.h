#pragma once
// Where a program finds its installation when no installer recorded one: a build tree or a
// copied installation keeps the support set in `<program folder>/../share/drainwright/support`.
#include <filesystem>
#include <string>

namespace dw {

// The folder that holds "support" beside the program (without a trailing separator); empty
// when the program folder is empty or no such folder exists.
std::wstring InstallFolderBesideProgram(const std::filesystem::path& programFolder);

}  // namespace dw
