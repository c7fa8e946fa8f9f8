#pragma once
// Which project the main program opens at start: crash recovery first, then auto open. The
// file system comes in through a small seam so that the decision runs in tests on a scratch
// folder.
#include <string>

namespace dw::shell {

class IStartFileSystem {
 public:
  virtual ~IStartFileSystem() = default;
  virtual bool Exists(const std::wstring& path) const = 0;
  // An auto-save file whose name was claimed but never written is empty.
  virtual bool IsEmptyFile(const std::wstring& path) const = 0;
  // Moves from to to without replacing anything; false when to exists or the move fails.
  virtual bool MoveNoReplace(const std::wstring& from, const std::wstring& to) = 0;
};

// The real file system: renameat2 with RENAME_NOREPLACE (a hard link and unlink where the
// file system lacks it), so a file that appears under the new name is never overwritten.
class CStartFileSystem : public IStartFileSystem {
 public:
  bool Exists(const std::wstring& path) const override;
  bool IsEmptyFile(const std::wstring& path) const override;
  bool MoveNoReplace(const std::wstring& from, const std::wstring& to) override;
};

struct StartFileInputs {
  bool processingModeFound = false;  // the previous run did not end through its exit
  bool autoSave = true;
  bool recoveryMode = false;
  bool autoOpen = false;
  bool masterMode = true;
  std::wstring currentProject;
  std::wstring autoSaveFileName;
  // The auto-save file the previous run named (also when recovery is off).
  std::wstring previousAutoSaveFile;
};

struct StartFileDecision {
  std::wstring openPath;       // the file to open (overrides the command line); empty: none
  std::wstring recoveredPath;  // not empty: show message 2634 with it
  // The project the recovered copy is of: "Current Project" when the copy carries its name
  // (x.hx$ or x_<n>.hx$ for x.hxf); empty for a project never saved, whose Save asks where.
  std::wstring recoveredOwnPath;
  std::wstring notFoundPath;   // not empty: show message 2635 with it, start without a document
  // Not empty: the previous run ended abnormally with recovery off and left this copy; the
  // start says where it is (once: the new run names another file).
  std::wstring keptCopyPath;
};

// The auto-save file is moved beside itself to the first free name of the extension of its
// content (x.hxx, x_1.hxx, x_2.hxx...; "phxf" in slave mode); a name taken in the meantime is
// skipped, never overwritten.
// Whether the auto-save file is the copy of the project (by the name it was given for it).
bool IsAutoSaveCopyOf(const std::wstring& autoSaveFile, const std::wstring& projectPath);

StartFileDecision DecideStartFile(const StartFileInputs& in, IStartFileSystem& files);

}  // namespace dw::shell
