#pragma once
// The user data on disk: copying a placed file into the user data folder without following any
// symbolic link below the documents folder, and removing the user data folder again.
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace dw::setupext {

// One copy of a placed file to its target below base (the documents folder the user data
// folder lies in). Every folder from base down is opened without following a symbolic link and
// created, as the path spells it, when missing; the copy is written beside the target and
// renamed over it, so it is a file of the running user with the placed file's mode and
// modification time, and a half-written copy never takes the target's place.
class UserDataCopy {
 public:
  UserDataCopy(std::filesystem::path base, std::filesystem::path placed, std::filesystem::path target);
  ~UserDataCopy();
  UserDataCopy(const UserDataCopy&) = delete;
  UserDataCopy& operator=(const UserDataCopy&) = delete;

  // Opens (creating) the target's folder and looks at the placed file and the target.
  bool Prepare();
  // The target exists with another modification time than the placed file.
  bool TargetDiffers() const { return m_targetExists && !m_sameTime; }
  // Stores the copy under the target folder's first free name instead.
  void UseFreeName();
  bool Copy();

  const std::filesystem::path& Target() const { return m_target; }
  // What went wrong, with the path it concerns.
  const std::wstring& Error() const { return m_error; }

 private:
  bool Fail(const std::filesystem::path& path, int error);

  std::filesystem::path m_base;
  std::filesystem::path m_placed;
  std::filesystem::path m_target;
  int m_folder = -1;
  struct stat m_source {};
  bool m_targetExists = false;
  bool m_sameTime = false;
  std::wstring m_error;
};

// True when text names folder itself or something inside it (the path spelled as stored).
bool PointsInside(const std::wstring& text, const std::wstring& folder);

// Removes a user data folder of the right shape with everything in it, following no symbolic
// link, then its parent and the parent's parent when they are left empty. False with error when
// the folder has another shape or can't be removed.
bool RemoveUserDataFolder(const std::filesystem::path& folder, std::wstring& error);

}  // namespace dw::setupext
