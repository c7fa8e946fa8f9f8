#pragma once
// The folder and file choices of the headless libraries (dw::IPathChooser), answered with the
// toolkit's folder and open dialogs. A program installs one at start-up (dw::SetPathChooser).
#include <functional>
#include <string>

#include "base/files/path_chooser.h"
#include "widgets/app/save_path_prompt.h"

namespace dw {

class CWxPathChooser : public IPathChooser {
 public:
  // The save dialog that shows a request; empty: the toolkit's (tests hand their own).
  using SaveDialog = std::function<bool(const SavePathRequest&, std::wstring&)>;
  explicit CWxPathChooser(SaveDialog saveDialog = {}) : m_saveDialog(std::move(saveDialog)) {}
  bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) override;
  // The filter's trailing bars ("name|patterns||") are dropped: the toolkit reads each bar as a
  // separator and would offer an empty entry.
  bool ChooseFile(const std::wstring& title, const std::wstring& filter, const std::wstring& initialFolder,
                  bool fileMustExist, std::wstring& chosen) override;
  // The toolkit's save dialog in the proposed file's folder with its name; the default
  // extension goes onto a name typed without one, and an existing file is replaced only after
  // the question (dw::PromptSavePath) is answered Yes.
  bool ChooseSaveFile(const std::wstring& title, const std::wstring& filter, const std::wstring& proposed,
                      const std::wstring& defaultExtension, std::wstring& chosen) override;

 private:
  SaveDialog m_saveDialog;
};

}  // namespace dw
