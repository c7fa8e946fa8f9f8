#pragma once
// What the browse button of a path edit does before and after the file dialog, without a
// window: which initial file name to offer, whether the name must first pass the illegal-name
// check, and whether the chosen path replaces the edit text.
#include <cstdint>
#include <optional>
#include <string>

namespace dw {

struct FileBrowsePlan {
  std::wstring trimmed;            // the edit text without surrounding white space
  std::wstring initialFileName;    // offered in the dialog; empty for a text naming a folder
  bool needsIllegalNameCheck = false;  // the text holds one of "*?<>|"
};

// Plans a file-mode browse for the text in the edit box.
FileBrowsePlan PlanFileBrowse(const std::wstring& editText);

// The path to put into the edit box after the dialog: the chosen one when the person
// confirmed a path that differs (letter case counts) from the edit text, else nothing.
std::optional<std::wstring> PathAfterBrowse(const std::wstring& editText, const std::optional<std::wstring>& chosen);

// The file dialog's options from the Windows option flags a dialog stores: OFN_FILEMUSTEXIST
// (0x1000), OFN_OVERWRITEPROMPT (0x2), OFN_ALLOWMULTISELECT (0x200); the open or save kind
// from the open-or-save flag. The must-exist option reaches an open dialog only, the overwrite
// prompt a save dialog only.
long FileDialogStyle(uint32_t flags, bool open);

// A filter in the Windows form ("Text (*.txt)|*.txt||") in the toolkit's form.
std::wstring ToolkitFilter(const std::wstring& filter);

}  // namespace dw
