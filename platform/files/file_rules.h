#pragma once
// What a file written in place of another keeps of it: its group, its access ACL and its mode
// bits. A save renames a new file over the old one, so nothing of the old inode survives unless
// it is given to the new one; a file of a shared folder would otherwise go to the saver's own
// group and lose the ACL entries that let the other engineers read it.
//
// Two rules, one for each kind of writer:
// - A file that replaces another (a save, an export over an earlier export) takes the replaced
//   file's group (where this account may give it: a group it belongs to), its access ACL (copied
//   as the extended attribute, so no ACL library is needed: the POSIX ACL, or on NFSv4 the
//   "system.nfs4_acl" the server keeps) and its mode. A file system that shows no ACL at all (an
//   SFTP share) has none to keep, and nothing is said of one. What could not be kept
//   is told (RulesKept), for the save to say so.
// - A copy of a file (a backup) takes the same rules.
// Neither is ever more open than the file whose rules it takes (GiveRules).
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
  std::string acl;      // the ACL attribute's value, as the kernel gives it
  std::string aclName;  // which: "system.posix_acl_access", or NFSv4's "system.nfs4_acl" where the
                        // file system keeps that one instead
};

// The rules of the open file `fd` (not valid when it is no regular file).
FileRules RulesOf(int fd);
// The rules of the regular file at `path`, through a link when `followLink` (else a link, or any
// other kind at the name, has none). Read from a descriptor where the file can be opened, by
// name where this account may not read it.
FileRules RulesAt(const std::filesystem::path& path, bool followLink);

// What a file given rules could not keep: 0, or the errno value of the step that failed.
struct RulesKept {
  int groupError = 0;   // the group (or, for the superuser, the owner) could not be given
  int aclError = 0;     // the access ACL could not be given (or the folder's default entries removed)
  int modeError = 0;    // the mode could not be given
  unsigned wanted = 0;  // the mode the file was to have (narrowed where a group or ACL was not kept)
  unsigned mode = 0;    // the mode it has
  bool moreOpen = false;  // it is still more open than the file the rules are of: it must not replace it
  bool Whole() const noexcept { return groupError == 0 && aclError == 0 && modeError == 0; }
};

enum class RulesUse {
  Replacing,  // the file takes the place of the one the rules are of
  Copy,       // the file is a copy of it
};

// Gives the new file `fd` (this account's own) the rules: owner (only the superuser can), group,
// access ACL, mode, in that order (a change of group clears the setgid bit; the mode then
// matches the ACL's mask). Rules that are not valid leave the file as it was made.
//
// Either use, the file never ends more open than the one the rules are of: where the group can't
// be given, the file's group (the saver's) gets no access; where the ACL can't be given (or the
// entries the folder's default ACL gave can't be removed), no one but the owner does (the mode
// bits are the ACL's mask). A mode that can't be given is told only when the file's mode is not
// the one wanted (a file system that keeps no modes has the same for every file); where the
// file is then more open than wanted, moreOpen says so, and the writer must not let it replace
// (or stand as a copy of) the file.
RulesKept GiveRules(int fd, const FileRules& rules, RulesUse use);

// The name of the group `gid`, or its number where it has no name.
std::string GroupNameOf(gid_t gid);

}  // namespace dw::platform::files
