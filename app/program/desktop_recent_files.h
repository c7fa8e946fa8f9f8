#pragma once
// Hands an opened or saved project to the desktop's recent-file list through GTK's recent
// manager (app/shell/model/recent_files.h decides what enters it).
#include <string>

// xbelFile: the list file of a manager of the caller's own (tests); empty: the desktop's.
// False when the file is not a project file of the mode or the manager refused it.
bool AddToDesktopRecentFiles(const std::wstring& path, const std::wstring& exePath, bool masterMode,
                             const std::string& xbelFile = std::string());
