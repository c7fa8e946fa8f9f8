#pragma once
// A whole file written where others can write: the bytes go to a new file made beside the target
// (exclusively, never through a link), which is flushed and renamed over the target's name. A
// link, a named pipe or a socket standing at the name is replaced, never written through or
// waited on; a folder or a device there refuses the write (a device is no one's plant: only the
// system makes them, and replacing one would break it). The target is its earlier self until the
// rename, and no half-written file is ever left under its name.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace dw::platform::files {

// 0 when the file stands whole at its name, else the errno value of the step that failed
// (EISDIR: a folder stands at the name; ENODEV: a device; EACCES: a regular file there is
// write-protected and stays). A regular file replaced gives the new one its group, ACL and mode
// (file_rules.h); a new file has `mode` as the folder's rules and the umask allow.
int ReplaceWholeFile(const std::filesystem::path& target, std::string_view bytes, unsigned mode = 0666);

// The same for a copy of a file whose permission bits are to be `mode` whether or not it replaces
// a file (a copied folder's files take their source's bits); a file it replaces still gives it its
// group and ACL entries. The bits are set on the new file before it takes the name.
int ReplaceWholeFileWithMode(const std::filesystem::path& target, std::string_view bytes, unsigned mode);

// The same for a writer that moved the earlier file aside before it wrote (to put it back should
// the write fail): the new file takes `rules` (those of the earlier file, read before it went), as
// a file replacing it would.
struct FileRules;
int ReplaceWholeFileKeeping(const std::filesystem::path& target, std::string_view bytes, const FileRules& rules);

// A new regular file for the target's name, open for writing, for a log that grows line by line
// and is read while it grows: made beside the name and renamed over it with its first written
// bytes (a stream's first flush), so that whatever stood there is replaced as above (a folder
// refuses) and an earlier log stays until there is something to replace it with; a stream closed
// without a byte written leaves the name as it was. The stream has no descriptor (fileno: -1). A character device at the name
// (a log sent to /dev/null) is written into as it is. A log that replaces a regular file keeps its
// group, ACL and mode. The stream, or null with errno set.
std::FILE* OpenNewFileAt(const std::filesystem::path& target);

}  // namespace dw::platform::files
