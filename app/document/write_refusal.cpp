// Why this account may not write a file it has read, in words a person can act on (bits, ACL, read-
// only mount).
#include "app/document/write_refusal.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/document/doc_strings.h"
#include "keeper/files/project_lock.h"
#include "platform/text/codepage.h"

namespace dw::doc {
namespace {

std::wstring UserName(uid_t uid) { return AccountNameOf(uid); }

std::wstring GroupName(gid_t gid) {
  group entry{};
  group* found = nullptr;
  std::vector<char> buffer(65536);
  if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr && found->gr_name)
    return platform::text::FromUtf8(found->gr_name);
  return std::to_wstring(gid);
}

bool InGroup(gid_t gid) {
  if (::getegid() == gid) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i)
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  return false;
}

// Whether the file's access ACL holds more than the mode's three entries (named users or
// groups, and with them a mask): the ACL then decides who may write, not the bits alone. The
// extended attribute's form: a 4-byte version, then entries of tag (2 bytes), permissions (2)
// and id (4); a mask entry is there only when the ACL is extended.
bool HasExtendedAcl(const std::filesystem::path& file) {
  std::vector<char> value(4096);
  const ssize_t size = ::getxattr(file.c_str(), "system.posix_acl_access", value.data(), value.size());
  if (size < 4) return false;
  constexpr std::size_t kEntry = 8;
  constexpr uint16_t kTagUser = 0x02, kTagGroup = 0x08, kTagMask = 0x10;
  for (std::size_t at = 4; at + kEntry <= static_cast<std::size_t>(size); at += kEntry) {
    uint16_t tag = 0;
    std::memcpy(&tag, value.data() + at, sizeof tag);
    if (tag == kTagUser || tag == kTagGroup || tag == kTagMask) return true;
  }
  return false;
}

}  // namespace

std::wstring WriteRefusalOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const bool noWriteBit = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) {
    // Even the superuser leaves a file alone that nobody may write: the person marked it so.
    return noWriteBit ? LoadDocString(IDS_UNWRITABLE_NO_WRITE_BIT) : std::wstring();
  }
  if (errno == EROFS) return LoadDocString(IDS_UNWRITABLE_MOUNT);
  if (errno != EACCES) return {};
  if (noWriteBit) return LoadDocString(IDS_UNWRITABLE_NO_WRITE_BIT);
  const uid_t self = ::geteuid();
  if (HasExtendedAcl(file)) return FormatDocString(IDS_UNWRITABLE_ACL, UserName(self));
  if (st.st_uid == self) return FormatDocString(IDS_UNWRITABLE_OWNER, UserName(self));
  if (InGroup(st.st_gid)) return FormatDocString(IDS_UNWRITABLE_GROUP, GroupName(st.st_gid), UserName(st.st_uid));
  return FormatDocString(IDS_UNWRITABLE_OTHERS, UserName(st.st_uid), GroupName(st.st_gid));
}

}  // namespace dw::doc
