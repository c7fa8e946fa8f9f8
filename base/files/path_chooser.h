#pragma once
// Letting a person pick a folder or a file. The programs install the toolkit's dialogs; without
// them (headless, or no chooser installed) every choice is cancelled. Tests install a fake.
#include <string>

namespace dw {

class IPathChooser {
 public:
  virtual ~IPathChooser() = default;
  // A folder browser offering file-system folders only, opened at initial (may be empty).
  // True with chosen set when the person confirmed.
  virtual bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) = 0;
  // An open-file dialog. filter: "name|patterns|name|patterns||" (may be empty); initialFolder
  // may be empty (the dialog's own choice); fileMustExist false asks only for an existing folder.
  virtual bool ChooseFile(const std::wstring& title, const std::wstring& filter, const std::wstring& initialFolder,
                          bool fileMustExist, std::wstring& chosen) = 0;
};

// The chooser in force; null when none is installed.
IPathChooser* GetPathChooser();
// Installs a chooser (not owned); null removes it.
void SetPathChooser(IPathChooser* chooser);

}  // namespace dw
