#include "platform/files/file_rules.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace dw::platform::files {

namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";
// The ACL an NFSv4 server keeps, shown by the client where it shows no POSIX ACL.
constexpr const char* kNfs4Acl = "system.nfs4_acl";

// Errors that say the file system has no ACLs (or none here): nothing to keep then.
bool NoAcls(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == ENODATA; }

// Reads the file's access ACL through `get(name, value, size)`: the POSIX one, else (where the
// file system has no POSIX ACLs) the NFSv4 one.
template <typename Get>
void ReadAcl(FileRules& rules, Get get) {
  for (const char* name : {kAccessAcl, kNfs4Acl}) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      const ssize_t size = get(name, nullptr, 0);
      if (size < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP)) break;  // none of this kind here: the next
      if (size <= 0) return;  // none (ENODATA)
      std::vector<char> value(static_cast<std::size_t>(size));
      const ssize_t got = get(name, value.data(), value.size());
      if (got >= 0) {
        rules.hasAcl = true;
        rules.aclName = name;
        rules.acl.assign(value.data(), static_cast<std::size_t>(got));
        return;
      }
      if (errno != ERANGE) return;  // grown between the two calls: asked again
    }
  }
}

FileRules FromStat(const struct stat& st) {
  FileRules rules;
  if (!S_ISREG(st.st_mode)) return rules;
  rules.valid = true;
  rules.owner = st.st_uid;
  rules.group = st.st_gid;
  rules.mode = st.st_mode & 07777;
  return rules;
}


}  // namespace

FileRules RulesOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  FileRules rules = FromStat(st);
  if (rules.valid)
    ReadAcl(rules, [&](const char* name, char* value, std::size_t size) { return ::fgetxattr(fd, name, value, size); });
  return rules;
}

FileRules RulesAt(const std::filesystem::path& path, bool followLink) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  if (fd >= 0) {
    FileRules rules = RulesOf(fd);
    ::close(fd);
    return rules;
  }
  // A file this account may replace but not read: its status and attributes by name.
  struct stat st {};
  if ((followLink ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return {};
  FileRules rules = FromStat(st);
  if (rules.valid) {
    ReadAcl(rules, [&](const char* name, char* value, std::size_t size) {
      return followLink ? ::getxattr(path.c_str(), name, value, size) : ::lgetxattr(path.c_str(), name, value, size);
    });
  }
  return rules;
}

RulesKept GiveRules(int fd, const FileRules& rules, RulesUse use) {
  (void)use;  // both uses keep the same rules, and narrow alike
  RulesKept kept;
  if (!rules.valid) return kept;
  struct stat made {};
  if (::fstat(fd, &made) != 0) {
    kept.groupError = kept.aclError = kept.modeError = errno;
    kept.moreOpen = true;
    return kept;
  }
  // The superuser saving an engineer's file leaves it the engineer's.
  const uid_t owner = ::geteuid() == 0 ? rules.owner : static_cast<uid_t>(-1);
  if (made.st_gid != rules.group || (owner != static_cast<uid_t>(-1) && made.st_uid != owner)) {
    if (::fchown(fd, owner, rules.group) != 0) kept.groupError = errno;
  }
  bool strayAcl = false;  // an ACL the file has and the rules do not give it
  if (rules.hasAcl) {
    const char* name = rules.aclName.empty() ? kAccessAcl : rules.aclName.c_str();
    if (::fsetxattr(fd, name, rules.acl.data(), rules.acl.size(), 0) != 0) {
      kept.aclError = errno;
      strayAcl = ::fgetxattr(fd, name, nullptr, 0) > 0;
    }
  } else if (::fremovexattr(fd, kAccessAcl) != 0 && !NoAcls(errno)) {
    // The folder's default ACL gave the new file entries its original did not have.
    kept.aclError = errno;
    strayAcl = true;
  }
  unsigned mode = rules.mode;
  // A file that could not take the group must not open itself to the saver's group, and one whose
  // ACL could not be set must not open to anyone else the ACL would have kept out (with an ACL
  // left on it, the group bits are its mask: no named entry then gives anything).
  if (kept.groupError != 0 || kept.aclError != 0) mode &= ~07070u;
  if (kept.aclError != 0) mode &= ~0007u;
  kept.wanted = mode;
  const int chmodResult = ::fchmod(fd, mode);
  const int chmodError = chmodResult == 0 ? 0 : errno;
  struct stat now {};
  if (::fstat(fd, &now) != 0) {
    kept.modeError = chmodError != 0 ? chmodError : errno;
    kept.moreOpen = true;
    return kept;
  }
  kept.mode = now.st_mode & 07777;
  if (chmodError != 0 && kept.mode != mode) kept.modeError = chmodError;
  // More open: a permission the wanted mode does not give, or (the mode not given) an ACL left
  // whose mask is not narrowed.
  kept.moreOpen = (kept.mode & 0777u & ~mode) != 0 || (strayAcl && chmodError != 0);
  return kept;
}

std::string GroupNameOf(gid_t gid) {
  if (const group* g = ::getgrgid(gid)) return g->gr_name;
  return std::to_string(gid);
}

}  // namespace dw::platform::files
