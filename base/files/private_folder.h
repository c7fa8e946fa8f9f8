#pragma once
// Folders of the program's own for files a library opens by name.
//
// A library that takes a file name (the workbook writer, the SXF layer) opens that name again
// itself, maybe much later; a temporary file made beside the output and handed over by name
// can be swapped for a link in between by anyone who may write the output's folder, and the
// library then writes where the link points. CPrivateWorkFolder gives such a library a name
// inside a new folder (mode 0700) in the output's folder: no one else may make,
// remove or replace a file in it, and the name handed over goes through the folder's open
// descriptor (/proc/self/fd/<n>/...), so even the folder's own entry in the output's folder
// being swapped changes nothing. The finished file is renamed over the output's name (so the
// rename stays on one file system, and a link, FIFO or other file standing at the name is
// replaced, never followed); the folder goes when the object does.
//
// PrivateUserFolder is a folder of the user's own below the temporary folder, for temporary
// files that are never renamed into a person's folder.
#include <filesystem>
#include <string>

namespace dw {

class CPrivateWorkFolder {
 public:
  // Makes the folder ".dwwork.<pid>.<random>.work" in the folder of `target` (the hidden names'
  // rule, platform/files/hidden_files.h: what a killed run leaves is swept), first sweeping what
  // ended runs left there; the file inside is named "work" with the target's extension. Error()
  // tells why it could not be made.
  explicit CPrivateWorkFolder(const std::filesystem::path& target);
  ~CPrivateWorkFolder();  // removes the file (unless moved) and the folder
  CPrivateWorkFolder(const CPrivateWorkFolder&) = delete;
  CPrivateWorkFolder& operator=(const CPrivateWorkFolder&) = delete;

  bool IsMade() const noexcept { return m_fd >= 0; }
  // The errno value of the step that failed last (making the folder, moving the file); 0 if none.
  int Error() const noexcept { return m_error; }
  // The name to hand to a library: the file inside the folder, reached through the folder's
  // descriptor. Empty when the folder was not made.
  const std::string& FilePath() const noexcept { return m_file; }
  // Whether the library left a regular file at FilePath.
  bool HasFile() const;
  // Renames the file over `target`. False with Error() set when the rename fails (the target is
  // then untouched and the file stays until the object goes).
  bool MoveTo(const std::filesystem::path& target);

 private:
  int m_fd = -1;
  int m_error = 0;
  std::filesystem::path m_folder;  // the folder's name in the target's folder
  std::string m_leaf;              // the file's name inside it
  std::string m_file;              // FilePath
};

// Copies `source` to `target` through a CPrivateWorkFolder beside the target, renamed over it (a
// link standing there is replaced, never written through). False with the errno value in `error`
// when a step fails; the target is then untouched.
bool CopyOverName(const std::filesystem::path& source, const std::filesystem::path& target, int& error);

// "<temporary folder>/drainwright-<uid>/<name>", made when missing with mode 0700; empty when it
// is not a folder of the user's own that no one else may enter (a link, another owner, open to
// others), or can't be made.
std::filesystem::path PrivateUserFolder(const std::string& name);

}  // namespace dw
