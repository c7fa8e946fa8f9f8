#pragma once
// The life of an application of the suite, without the toolkit: the start-up sequence with
// its checks and messages, the shell command with the reopening of the previous files, the
// recent-file handling, the help command and the shutdown. The toolkit's part (documents,
// frames, the file history menu) comes in through virtual hooks that CXRApp fills in, so the
// order and the decisions run in tests without a display.
#include <cstdint>
#include <string>
#include <vector>

#include "widgets/app/app_settings.h"

class wxDocument;

namespace dw {

// The shell command of the program's command line.
struct CCommandLineInfo {
  enum ShellCommand { FileNew, FileOpen, FileNothing };
  ShellCommand m_nShellCommand = FileNew;
  std::wstring m_strFileName;

  // The first argument that is not an option names the file to open. Options start with
  // "-" (a "/" starts an absolute path here, never an option).
  void Parse(const std::vector<std::wstring>& arguments);
};

class CXRAppCore : public CXRAppSettings {
 public:
  using CXRAppSettings::CXRAppSettings;

  // The start-up sequence; false ends the program.
  bool InitInstance();
  // Saves the settings (and the recent files) after a successful start; the exit code.
  int32_t ExitInstance();

  // Opens through the framework and adds to the recent files when code run during the open
  // asked for it (force-add flag) and the open did not come from the recent-file menu.
  wxDocument* OpenDocumentFile(const std::wstring& name, bool addToRecentList);
  wxDocument* OpenDocumentFile(const std::wstring& name) { return OpenDocumentFile(name, true); }
  // The recent-file command of entry `index` (0 for the first).
  bool OnOpenRecentFile(int32_t index);
  // Starts the desktop's viewer on the help file, without waiting. A missing help file, or a
  // viewer that can't be started, is reported in a message naming the file.
  void WinHelp(uintptr_t data = 0, uint32_t command = 0);

 protected:
  virtual bool ProcShellCommand();

  // Hooks of the derived program.
  virtual bool InitAppManagers() = 0;
  virtual bool LoadDefFile() { return true; }
  virtual bool CreateAppFont() { return true; }
  virtual bool CreateCustomJumpList() const { return true; }
  virtual bool CreateMainFrame() = 0;
  // Registers the clipboard format names (members 17 to 21) and keeps their ids.
  virtual bool SetClipboardFormat();
  virtual bool CreateDocManager() = 0;
  virtual bool RegisterDocTemplate() = 0;

  // What the toolkit application provides.
  virtual bool IsSupportedSystem() const { return true; }
  virtual bool FrameworkInitInstance() { return true; }
  virtual std::vector<std::wstring> GetCommandLineArguments() const { return {}; }
  virtual bool FrameworkFileNew() { return true; }
  virtual wxDocument* FrameworkOpenDocument(const std::wstring& name, bool addToRecentList) = 0;
  // Opens entry `index` of the recent-file list; false when it could not be opened.
  virtual bool FrameworkOpenRecentFile(int32_t index);
  virtual void ShowMainWindow() {}
  // The recent-file list changed: the menu follows.
  virtual void RecentFilesChanged() {}
  // Starts the help viewer with an argument vector, without waiting (a failed end of it is said
  // in a message, see StartHelpViewer); false when it can't start.
  virtual bool StartDetached(const std::vector<std::wstring>& argv);
  virtual bool FileExists(const std::wstring& path) const;

  // A message of this library's table in a message box with an OK button.
  void ShowMessage(uint32_t id, const std::wstring& extra = std::wstring()) const;
  // A program may keep only some files in its list.
  virtual void AddToRecentFileList(const std::wstring& path);
};

// The id of a registered clipboard format name (the same name gives the same id).
uint32_t RegisterClipboardFormatName(const std::wstring& name);

}  // namespace dw
