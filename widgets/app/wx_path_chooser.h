#pragma once
// The folder and file choices of the headless libraries (dw::IPathChooser), answered with the
// toolkit's folder, open and save dialogs. A program installs one at start-up (dw::SetPathChooser).
#include <string>

#include "base/files/path_chooser.h"

namespace dw {

class CWxPathChooser : public IPathChooser {
 public:
  bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) override;
  // The filter's trailing bars ("name|patterns||") are dropped: the toolkit reads each bar as a
  // separator and would offer an empty entry.
  bool ChooseFile(const std::wstring& title, const std::wstring& filter, const std::wstring& initialFolder,
                  bool fileMustExist, std::wstring& chosen) override;
  // The save dialog opens in the proposed path's folder with its name; the toolkit asks before a
  // file is overwritten. A name typed without an extension gets the default one.
  bool ChooseSaveFile(const std::wstring& title, const std::wstring& filter, const std::wstring& proposed,
                      const std::wstring& defaultExtension, std::wstring& chosen) override;
};

}  // namespace dw
