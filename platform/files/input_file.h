#pragma once
// Opening a file that a person named for reading, without ever waiting on it: what stands at the
// name is looked at before it is opened and again on the open descriptor, so a named pipe, a
// device, a folder or a socket is told apart from a file and never read (a pipe with no writer
// would block the reader for good, a device would feed it without end). A symbolic link is
// followed: a person's own link to a file of theirs is theirs to use.
//
// The messages naming what was found belong to the callers (base/files/input_file.h); this
// layer only classifies.
#include <filesystem>
#include <string>

namespace dw::platform::files {

// What stands at a name a reader was given.
enum class InputKind { Regular, Missing, Folder, NamedPipe, Device, Socket, Other };

// The kind of the file a mode (st_mode) describes.
InputKind InputKindOfMode(unsigned mode);

struct InputOpen {
  int fd = -1;        // open for reading (blocking reads), close-on-exec; -1 when refused
  InputKind kind = InputKind::Missing;  // what stands at the name (links followed)
  int error = 0;      // errno of a failed look or open; 0 when the kind refused it
};

// Opens path for reading when it is a regular file (links followed): looked at with stat
// first, then opened without blocking, without becoming a controlling terminal, and checked
// again with fstat (something swapped in between is refused the same way). fd is -1 when the
// name is missing or unreadable (error set) or is not a regular file (kind says what it is).
InputOpen OpenInput(const std::filesystem::path& path);

// The whole file after OpenInput's check, into bytes (left as it was on failure). The result's
// fd is always -1 (closed); error is set when the open or a read failed, kind says what stands at
// the name. True when bytes hold the file.
bool ReadInput(const std::filesystem::path& path, std::string& bytes, InputOpen& result);

}  // namespace dw::platform::files
