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

// Errors that say the file system has no ACLs (or none here): nothing to keep then.
bool NoAcls(int error) { return error == ENOTSUP || error == ENODATA; }

template <typename Get>
void ReadAcl(FileRules& rules, Get get) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = get(nullptr, 0);
    if (size <= 0) return;  // none (ENODATA), or none this file system keeps
    std::vector<char> value(static_cast<std::size_t>(size));
    const ssize_t got = get(value.data(), value.size());
    if (got >= 0) {
      rules.hasAcl = true;
      rules.acl.assign(value.data(), static_cast<std::size_t>(got));
      return;
    }
    if (errno != ERANGE) return;  // grown between the two calls: asked again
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

std::string GroupName(gid_t gid) {
  if (const group* g = ::getgrgid(gid)) return g->gr_name;
  return std::to_string(gid);
}

}  // namespace

FileRules RulesOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  FileRules rules = FromStat(st);
  if (rules.valid) ReadAcl(rules, [&](char* value, std::size_t size) { return ::fgetxattr(fd, kAccessAcl, value, size); });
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
    ReadAcl(rules, [&](char* value, std::size_t size) {
      return followLink ? ::getxattr(path.c_str(), kAccessAcl, value, size)
                        : ::lgetxattr(path.c_str(), kAccessAcl, value, size);
    });
  }
  return rules;
}

RulesKept GiveRules(int fd, const FileRules& rules, RulesUse use) {
  RulesKept kept;
  if (!rules.valid) return kept;
  struct stat made {};
  if (::fstat(fd, &made) != 0) {
    kept.groupError = kept.aclError = errno;
    return kept;
  }
  // The superuser saving an engineer's file leaves it the engineer's.
  const uid_t owner = ::geteuid() == 0 ? rules.owner : static_cast<uid_t>(-1);
  if (made.st_gid != rules.group || (owner != static_cast<uid_t>(-1) && made.st_uid != owner)) {
    if (::fchown(fd, owner, rules.group) != 0) kept.groupError = errno;
  }
  if (rules.hasAcl) {
    if (::fsetxattr(fd, kAccessAcl, rules.acl.data(), rules.acl.size(), 0) != 0) kept.aclError = errno;
  } else if (::fremovexattr(fd, kAccessAcl) != 0 && !NoAcls(errno)) {
    // The folder's default ACL gave the new file entries its original did not have.
    kept.aclError = errno;
  }
  unsigned mode = rules.mode;
  // A copy that could not take its original's group must not open itself to the saver's group,
  // and one whose ACL could not be set must not open to anyone else the ACL would have kept out.
  if (use == RulesUse::Copy && (kept.groupError != 0 || kept.aclError != 0)) mode &= ~07070u;
  if (use == RulesUse::Copy && kept.aclError != 0) mode &= ~0007u;
  // The ACL's mask follows the group bits: with the ACL set, the mode changes nothing else.
  if (::fchmod(fd, mode) != 0 && kept.groupError == 0) kept.groupError = errno;
  return kept;
}

std::string RulesNotKeptText(const RulesKept& kept, const FileRules& rules) {
  std::string text;
  if (kept.groupError != 0) text = "the group " + GroupName(rules.group) + ": " + std::strerror(kept.groupError);
  if (kept.aclError != 0) {
    if (!text.empty()) text += "; ";
    text += std::string("the access ACL: ") + std::strerror(kept.aclError);
  }
  return text;
}

}  // namespace dw::platform::files
