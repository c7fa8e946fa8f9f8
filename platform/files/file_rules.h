#pragma once
// What a file written in place of another keeps of it: its group, its access ACL and its mode
// bits. A save renames a new file over the old one, so nothing of the old inode survives unless
// it is given to the new one; a file of a shared folder would otherwise go to the saver's own
// group and lose the ACL entries that let the other engineers read it.
//
// Two rules, one for each kind of writer:
// - A file that replaces another (a save, an export over an earlier export) takes the replaced
//   file's group (where this account may give it: a group it belongs to), its access ACL (copied
//   as the extended attribute, so no ACL library is needed) and its mode. What could not be kept
//   is told (RulesKept), for the save to say so.
// - A copy of a file (a backup) is never more open than its original: it takes the same rules,
//   and where the group cannot be given, the copy's group and ACL entries get no access at all.
// A file that replaces nothing keeps what the folder gave it when it was made (the setgid
// folder's group, the folder's default ACL) and the umask.
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace dw::platform::files {

// The rules of one regular file as they were read.
struct FileRules {
  bool valid = false;  // false: no regular file to take them from
  uid_t owner = 0;
  gid_t group = 0;
  unsigned mode = 0;  // the permission bits (07777)
  bool hasAcl = false;
  std::string acl;  // the "system.posix_acl_access" attribute's value, as the kernel gives it
};

// The rules of the open file `fd` (not valid when it is no regular file).
FileRules RulesOf(int fd);
// The rules of the regular file at `path`, through a link when `followLink` (else a link, or any
// other kind at the name, has none). Read from a descriptor where the file can be opened, by
// name where this account may not read it.
FileRules RulesAt(const std::filesystem::path& path, bool followLink);

// What a file given rules could not keep: 0, or the errno value of the step that failed.
struct RulesKept {
  int groupError = 0;
  int aclError = 0;
  bool Whole() const noexcept { return groupError == 0 && aclError == 0; }
};

enum class RulesUse {
  Replacing,  // the file takes the place of the one the rules are of
  Copy,       // the file is a copy of it, never more open than it
};

// Gives the new file `fd` (this account's own) the rules: owner (only the superuser can), group,
// access ACL, mode, in that order (a change of group clears the setgid bit; the mode then
// matches the ACL's mask). Rules that are not valid leave the file as it was made.
RulesKept GiveRules(int fd, const FileRules& rules, RulesUse use);

// The words for what was not kept ("its group (staff): Operation not permitted"), for a save's
// warning; empty when all was kept.
std::string RulesNotKeptText(const RulesKept& kept, const FileRules& rules);

}  // namespace dw::platform::files
