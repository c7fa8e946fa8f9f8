#pragma once
// Letting a person pick a folder or a file. A process-wide hook shaped like the user interface
// (base/app/user_interface.h): the programs install the toolkit's dialogs; without them the
// headless chooser cancels every choice. Tests install a fake for a scope.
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
  // A save dialog proposing `proposed` (a name or a path), with the overwrite question; the
  // default extension (without the dot) is added to a typed name that has none. True with chosen
  // set when the person confirmed. Unless overridden every save is cancelled.
  virtual bool ChooseSaveFile(const std::wstring& title, const std::wstring& filter, const std::wstring& proposed,
                              const std::wstring& defaultExtension, std::wstring& chosen);
};

// The chooser in force for the process; never null (the headless one by default).
IPathChooser& GetPathChooser();
// Installs a chooser (not owned); null puts the headless one back.
void SetPathChooser(IPathChooser* chooser);

// Cancels every choice: no person can answer.
class CHeadlessPathChooser : public IPathChooser {
 public:
  bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) override;
  bool ChooseFile(const std::wstring& title, const std::wstring& filter, const std::wstring& initialFolder,
                  bool fileMustExist, std::wstring& chosen) override;
};

// Installs a chooser for the lifetime of a scope and puts the previous one back.
class CPathChooserScope {
 public:
  explicit CPathChooserScope(IPathChooser& chooser);
  ~CPathChooserScope();
  CPathChooserScope(const CPathChooserScope&) = delete;
  CPathChooserScope& operator=(const CPathChooserScope&) = delete;

 private:
  IPathChooser* m_previous;
};

}  // namespace dw
