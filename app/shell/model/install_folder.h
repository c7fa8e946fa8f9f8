#pragma once
// Where the installed support set lies when the installation's machine key names no install
// folder: a copied program and the build tree both carry it at a fixed place relative to the
// program, so a first start can fill the user folder with no manual step.
//
//   <prefix>/bin/DrainWright                  (installed; the build tree has <build>/bin/DrainWright)
//   <prefix>/share/drainwright/support/...    (installed; the build copies support/ to <build>/share/...)
#include <filesystem>
#include <string>

#include "base/support/support_file_path.h"

namespace dw::shell {

// The install folder beside a program in programFolder: "<programFolder>/../share/drainwright/",
// normalised and ending in a separator, when it holds a "support" folder; empty otherwise.
std::wstring InstallFolderBesideProgram(const std::filesystem::path& programFolder);

// Sets the install folder row (22) of `defaults` to InstallFolderBesideProgram when the row is
// empty (an install_path stored by the installation always wins). True when the row was set.
bool UseInstallFolderBesideProgram(CSupportFilePath& defaults, const std::filesystem::path& programFolder);

}  // namespace dw::shell
