// Which project the main program opens at start: crash recovery first, then auto open.
#include "app/shell/model/start_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "base/files/path_text.h"
#include "keeper/files/file_names.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace dw::shell {

namespace {

// Free names tried before giving up; a folder holding this many copies is not a real case.
constexpr int kMaxCandidates = 10000;

std::wstring Candidate(const std::wstring& stem, const wchar_t* ext, int n) {
  return n == 0 ? stem + L"." + ext : stem + L"_" + std::to_wstring(n) + L"." + ext;
}

}  // namespace

bool CStartFileSystem::Exists(const std::wstring& path) const {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(PathFromText(path), ec);
}

bool CStartFileSystem::IsEmptyFile(const std::wstring& path) const {
  std::error_code ec;
  const auto size = std::filesystem::file_size(PathFromText(path), ec);
  return !ec && size == 0;
}

bool CStartFileSystem::MoveNoReplace(const std::wstring& from, const std::wstring& to) {
  const std::string f = PathFromText(from).string();
  const std::string t = PathFromText(to).string();
  if (::renameat2(AT_FDCWD, f.c_str(), AT_FDCWD, t.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails when the name exists.
  if (::link(f.c_str(), t.c_str()) != 0) return false;
  ::unlink(f.c_str());
  return true;
}

bool IsAutoSaveCopyOf(const std::wstring& autoSaveFile, const std::wstring& projectPath) {
  if (autoSaveFile.empty() || projectPath.empty()) return false;
  const std::wstring copy = TextFromPath(PathFromText(autoSaveFile).stem());
  // "<title>" or a second instance's copy of the same title, "<title>_<n>". A long name's title
  // is shortened; an earlier version of the program named the copy by the whole title.
  auto ofTitle = [&copy](const std::wstring& title) {
    if (copy == title) return true;
    if (copy.size() <= title.size() + 1 || copy.compare(0, title.size(), title) != 0 || copy[title.size()] != L'_')
      return false;
    return copy.find_first_not_of(L"0123456789", title.size() + 1) == std::wstring::npos;
  };
  return ofTitle(AutoSaveTitleOf(projectPath)) || ofTitle(TextFromPath(PathFromText(projectPath).stem()));
}

StartFileDecision DecideStartFile(const StartFileInputs& in, IStartFileSystem& files) {
  StartFileDecision d;
  std::wstring open = in.autoOpen ? in.currentProject : std::wstring();
  bool restored = false;
  if (in.processingModeFound && in.autoSave && in.recoveryMode) {
    open.clear();
    const std::wstring& saved = in.autoSaveFileName;
    if (!saved.empty() && files.Exists(saved) && !files.IsEmptyFile(saved)) {
      // The auto-save file holds the UTF-16 form (data version 16): in full mode it gets the
      // extension of that form, so the next Save keeps the project's encoding and version.
      const wchar_t* ext = in.masterMode ? L"hxx" : L"phxf";
      const size_t dot = saved.rfind(L'.');
      const size_t slash = saved.find_last_of(L"/\\");
      const std::wstring stem =
          (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) ? saved.substr(0, dot) : saved;
      for (int n = 0; n < kMaxCandidates; ++n) {
        const std::wstring candidate = Candidate(stem, ext, n);
        if (files.Exists(candidate)) continue;
        if (files.MoveNoReplace(saved, candidate)) {
          open = candidate;
          break;
        }
        if (!files.Exists(saved)) break;  // the file went away: nothing left to move
      }
    }
    if (!open.empty()) {
      d.recoveredPath = open;
      restored = true;
      if (IsAutoSaveCopyOf(saved, in.currentProject)) d.recoveredOwnPath = in.currentProject;
    }
  }
  if (in.processingModeFound && !in.recoveryMode && !in.previousAutoSaveFile.empty() &&
      files.Exists(in.previousAutoSaveFile) && !files.IsEmptyFile(in.previousAutoSaveFile)) {
    d.keptCopyPath = in.previousAutoSaveFile;
  }
  if (!open.empty() && files.Exists(open)) {
    d.openPath = open;
  } else if (restored) {
    if (!in.currentProject.empty() && files.Exists(in.currentProject)) {
      d.openPath = in.currentProject;
    } else {
      d.notFoundPath = open;
    }
  }
  return d;
}

}  // namespace dw::shell
