#pragma once
// POSIX ACLs of test files, set and read as the kernel keeps them (the extended attributes
// "system.posix_acl_access" and "system.posix_acl_default"), so that the tests need no ACL
// library or tool; and a step of a test run as another account, in a child process.
//
//   dw::test::SetAcl(file, {{AclTag::NamedUser, 0, uid}}, 0640);   // u::rw-,u:uid:rw-,g::r--,m::rw-,o::---
//   dw::test::NamedUsers(file)                                    // the uids of its named-user entries
//   dw::test::AsAccountInChild(account, [&] { return save(); })   // true when it ran and returned true
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_support/other_accounts.h"

namespace dw::test {

enum class AclTag : uint16_t { UserObj = 0x01, NamedUser = 0x02, GroupObj = 0x04, NamedGroup = 0x08, Mask = 0x10, Other = 0x20 };

struct AclEntry {
  AclTag tag;
  unsigned perm;  // 0..7
  uint32_t id = 0xffffffffu;
};

inline constexpr const char* kAccessAclName = "system.posix_acl_access";
inline constexpr const char* kDefaultAclName = "system.posix_acl_default";

// The attribute's value for the entries, with the owner, group, mask and other entries made from
// `mode` (its group bits the mask) and the entries sorted as the kernel wants them.
inline std::string AclValue(std::vector<AclEntry> named, unsigned mode) {
  std::vector<AclEntry> all = {{AclTag::UserObj, (mode >> 6) & 7}, {AclTag::GroupObj, (mode >> 3) & 7}};
  for (const AclEntry& e : named) all.push_back(e);
  all.push_back({AclTag::Mask, (mode >> 3) & 7});
  all.push_back({AclTag::Other, mode & 7});
  std::sort(all.begin(), all.end(), [](const AclEntry& a, const AclEntry& b) {
    return a.tag != b.tag ? static_cast<uint16_t>(a.tag) < static_cast<uint16_t>(b.tag) : a.id < b.id;
  });
  std::string value;
  auto put = [&](const void* p, std::size_t n) { value.append(static_cast<const char*>(p), n); };
  const uint32_t version = 2;
  put(&version, 4);
  for (const AclEntry& e : all) {
    const uint16_t tag = static_cast<uint16_t>(e.tag);
    const uint16_t perm = static_cast<uint16_t>(e.perm);
    const uint32_t id = (e.tag == AclTag::NamedUser || e.tag == AclTag::NamedGroup) ? e.id : 0xffffffffu;
    put(&tag, 2);
    put(&perm, 2);
    put(&id, 4);
  }
  return value;
}

// Sets the access ACL of `file` (the group bits of `mode` become its mask); false when the file
// system keeps no ACLs.
inline bool SetAcl(const std::filesystem::path& file, const std::vector<AclEntry>& named, unsigned mode) {
  const std::string value = AclValue(named, mode);
  return ::setxattr(file.c_str(), kAccessAclName, value.data(), value.size(), 0) == 0;
}

// Sets the default ACL of `folder`, which its new files take.
inline bool SetDefaultAcl(const std::filesystem::path& folder, const std::vector<AclEntry>& named, unsigned mode) {
  const std::string value = AclValue(named, mode);
  return ::setxattr(folder.c_str(), kDefaultAclName, value.data(), value.size(), 0) == 0;
}

// The entries of the file's access ACL; empty when it has none.
inline std::vector<AclEntry> AclOf(const std::filesystem::path& file) {
  std::vector<AclEntry> entries;
  char buffer[4096];
  const ssize_t size = ::getxattr(file.c_str(), kAccessAclName, buffer, sizeof buffer);
  for (ssize_t at = 4; size > 0 && at + 8 <= size; at += 8) {
    AclEntry e{};
    uint16_t tag, perm;
    std::memcpy(&tag, buffer + at, 2);
    std::memcpy(&perm, buffer + at + 2, 2);
    std::memcpy(&e.id, buffer + at + 4, 4);
    e.tag = static_cast<AclTag>(tag);
    e.perm = perm;
    entries.push_back(e);
  }
  return entries;
}

// The permissions the file's ACL gives the named user, as far as its mask lets them; -1 when it
// names no such user.
inline int NamedUserAccess(const std::filesystem::path& file, uint32_t uid) {
  int perm = -1;
  int mask = 7;
  for (const AclEntry& e : AclOf(file)) {
    if (e.tag == AclTag::NamedUser && e.id == uid) perm = static_cast<int>(e.perm);
    if (e.tag == AclTag::Mask) mask = static_cast<int>(e.perm);
  }
  return perm < 0 ? -1 : (perm & mask);
}

// Whether the file system at `folder` keeps ACLs.
inline bool AclsWork(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".acl-probe";
  { FILE* f = std::fopen(probe.c_str(), "w"); if (f) std::fclose(f); }
  const bool works = SetAcl(probe, {{AclTag::NamedUser, 4, 54321}}, 0640);
  std::filesystem::remove(probe);
  return works;
}

// Runs `step` in a child process as `account` (its primary group and its groups); true when the
// child ran it and it returned true. The child ends without running the parent's exit handlers.
inline bool AsAccountInChild(const Account& account, const std::function<bool()>& step) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(account.name.c_str(), account.gid, groups.data(), &count) < 0) ::_exit(3);
    groups.resize(static_cast<std::size_t>(count));
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(account.gid, account.gid, account.gid) != 0 ||
        ::setresuid(account.uid, account.uid, account.uid) != 0)
      ::_exit(4);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace dw::test
