/*
 * Runs an application from start to exit. InitInstance works through the checks, the settings
 * inherited from CXRAppSettings and the hooks of the derived program, stops at the first step that
 * fails, and ends with the shell command and the main window. Opening a document and the
 * recent-file command share two flags of the settings object, which decide which of them puts a
 * file on the recent list. ExitInstance saves only when the start reached its last step.
 */
#include "widgets/app/app_core.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "platform/shell/shell.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/help_opener.h"
#include "widgets/app/widgets_strings.h"

namespace dw {

using namespace dw::widgets;

// The vector must not contain the program's own name, since the first text without a leading "-"
// is taken as the file. With {"-x", "/a.dat", "b.dat"} the result is FileOpen with "/a.dat", and
// the rest is ignored.
void CCommandLineInfo::Parse(const std::vector<std::wstring>& arguments) {
  m_nShellCommand = FileNew;
  m_strFileName.clear();
  for (const std::wstring& a : arguments) {
    if (a.empty() || a[0] == L'-') continue;
    if (m_strFileName.empty()) {
      m_strFileName = a;
      m_nShellCommand = FileOpen;
    }
  }
}

// Ids last as long as the process and are handed out in order of first use: the first name gets
// 0xC000, the second 0xC001. A known name is not inserted again, so the count, and with it the
// next new id, stays the same. The mutex lets several threads register at once.
uint32_t RegisterClipboardFormatName(const std::wstring& name) {
  static std::mutex mutex;
  static std::map<std::wstring, uint32_t> ids;
  std::lock_guard lock(mutex);
  // Registered formats take ids from 0xC000 on, apart from the predefined ones.
  const auto [it, added] = ids.emplace(name, 0xC000u + static_cast<uint32_t>(ids.size()));
  (void)added;
  return it->second;
}

// The extra text is joined without a separator, so the caller supplies its own line break.
void CXRAppCore::ShowMessage(uint32_t id, const std::wstring& extra) const {
  GetUserInterface().MessageBox(LoadWidgetsString(id) + extra, std::wstring(), MsgButtons::Ok, MsgIcon::None,
                                MsgResult::Ok);
}

// A false from the steps checked with a message here is explained to the user; the other steps end
// the start silently and have to report their own failure.
bool CXRAppCore::InitInstance() {
  // This library's strings are current for the whole start, the program's hooks included.
  ZUResourceOverride guard(GetDwwidgetsModuleHandle());

  if (!IsSupportedSystem()) {
    ShowMessage(IDS_UNSUPPORTED_SYSTEM);
    return false;
  }
  // The registry path must exist before LoadProfile, which opens the application key through it.
  if (!SetRegKey() || !SetUILang()) return false;
  if (!FrameworkInitInstance()) {
    ShowMessage(IDS_OLE_INIT_FAILED);
    return false;
  }
  if (!InitAppManagers() || !SetClipboardFormat()) return false;
  // Defaults go in before LoadProfile, which leaves a member alone when its value is missing. In
  // the reverse order the defaults would wipe out what was loaded.
  if (!InitMember()) {
    ShowMessage(IDS_MODULE_INIT_FAILED);
    return false;
  }
  if (!LoadProfile() || !LoadDefFile() || !CreateAppFont() || !CreateCustomJumpList() || !CreateDocManager() ||
      !RegisterDocTemplate() || !CreateMainFrame()) {
    return false;
  }
  // The frame and the document templates exist by now, so files can be opened. A file named on the
  // command line that fails to open ends the start before the window is shown.
  if (!ProcShellCommand()) return false;
  ShowMainWindow();
  // Set last, because ExitInstance takes it as leave to save: a start that broke off must not
  // write half-loaded settings over the stored ones.
  SetInitFlg(true);
  return true;
}

int32_t CXRAppCore::ExitInstance() {
  if (IsInit()) {
    SaveProfile();
    if (CRecentFileList* recent = GetRecentFileList()) {
      // The recent files are written here because SaveProfile leaves them out. The key belongs to
      // this caller and has to be closed.
      if (HKEY appKey = OpenAppKey()) {
        recent->WriteList(appKey);
        platform::registry::CloseKey(appKey);
      }
    }
  }
  return 0;
}

bool CXRAppCore::SetClipboardFormat() {
  SetCBFormatStr(RegisterClipboardFormatName(GetCBFormatStrName()));
  SetCBFormatInt(RegisterClipboardFormatName(GetCBFormatIntName()));
  SetCBFormatDbl(RegisterClipboardFormatName(GetCBFormatDblName()));
  SetCBFormatCombo(RegisterClipboardFormatName(GetCBFormatComboName()));
  SetCBFormatCheckbox(RegisterClipboardFormatName(GetCBFormatCheckboxName()));
  return true;
}

// The error_code form returns false for a missing or unreadable path instead of throwing; a folder
// gives false too.
bool CXRAppCore::FileExists(const std::wstring& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathFromText(path), ec);
}

bool CXRAppCore::ProcShellCommand() {
  CCommandLineInfo info;
  info.Parse(GetCommandLineArguments());
  // A file on the command line takes precedence over reopening the previous ones.
  if (info.m_nShellCommand != CCommandLineInfo::FileOpen && IsAutoOpen()) {
    std::vector<std::wstring> failures;
    for (const std::wstring& name : GetPrevFileName()) {
      // The existence check comes first, so a vanished file is not handed to the framework. One
      // failure does not stop the others, and the start goes on even when every file failed.
      if (!FileExists(name) || !OpenDocumentFile(name)) failures.push_back(name);
    }
    if (!failures.empty()) {
      std::wstring list;
      for (const std::wstring& f : failures) list += L"\n" + f;
      ShowMessage(IDS_FILES_NOT_READ, list);
    }
    return true;
  }
  // A start without a file opens no empty document.
  if (info.m_nShellCommand == CCommandLineInfo::FileNew) info.m_nShellCommand = CCommandLineInfo::FileNothing;
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew: return FrameworkFileNew();
    case CCommandLineInfo::FileOpen: return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing: return true;
  }
  return true;
}

void CXRAppCore::AddToRecentFileList(const std::wstring& path) {
  if (CRecentFileList* recent = GetRecentFileList()) {
    recent->Add(path);
    RecentFilesChanged();
  }
}

wxDocument* CXRAppCore::OpenDocumentFile(const std::wstring& name, bool addToRecentList) {
  // Clears a request left from earlier, so that a flag found set after the open was raised during
  // it.
  SetForceAddMRUFlg(false);
  wxDocument* doc = FrameworkOpenDocument(name, addToRecentList);
  // During the recent-file command the flag is left standing, and OnOpenRecentFile deals with it
  // once the open is over.
  if (IsForceAddMRU() && !IsOpenRecentFile()) {
    AddToRecentFileList(name);
    SetForceAddMRUFlg(false);
  }
  return doc;
}

bool CXRAppCore::FrameworkOpenRecentFile(int32_t index) {
  CRecentFileList* recent = GetRecentFileList();
  if (!recent || index < 0 || index >= recent->GetSize()) return false;
  // The path is held in its own string, since opening a document can change the list.
  const std::wstring path = (*recent)[index];
  if (OpenDocumentFile(path)) return true;
  // A file that can no longer be opened leaves the list, as the framework does.
  recent->Remove(index);
  RecentFilesChanged();
  return false;
}

// Brackets the open with the recent-file flag, which keeps OpenDocumentFile from adding the file
// itself. The flag must be lowered again afterwards, or later ordinary opens would lose their
// forced add.
bool CXRAppCore::OnOpenRecentFile(int32_t index) {
  SetForceAddMRUFlg(false);
  SetOpenRecentFileFlg(true);
  const bool result = FrameworkOpenRecentFile(index);
  if (IsForceAddMRU()) {
    // The entry named by the command goes to the top again; a command past the end of the
    // list (which the framework answered with an exception) adds nothing.
    CRecentFileList* recent = GetRecentFileList();
    if (recent && index >= 0 && index < recent->GetSize()) AddToRecentFileList((*recent)[index]);
    SetForceAddMRUFlg(false);
  }
  SetOpenRecentFileFlg(false);
  return result;
}

bool CXRAppCore::StartDetached(const std::vector<std::wstring>& argv) { return StartHelpViewer(argv); }

// Both arguments are ignored. The viewer is started through the virtual StartDetached, so a
// derived class can replace the launch.
void CXRAppCore::WinHelp(uintptr_t, uint32_t) {
  // The help file the program names is shipped as an HTML page of the interface's language.
  OpenHelpFile(GetHelpFilePath(), [this](const std::vector<std::wstring>& argv) { return StartDetached(argv); });
}

}  // namespace dw
