#pragma once
// The one check every reader of the suite makes before it reads a file a person named: a named
// pipe, a device, a folder or a socket at the name is refused at once with a message naming the
// file and what it is ("/p/pipe.hxx is a named pipe, not a project file"), never waited on.
// Links are followed (a person's own link to a file of theirs). The noun is the reader's: what
// it expected to find.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files/input_file.h"

namespace dw {

using platform::files::InputKind;

// What a reader expected to find at the name.
enum class InputNoun { Data, Project, Format, Catalogue, Defaults, Settings, Csv, PlotFile, Drawing, Font, Layout };

// "<file> is a named pipe, not a project file" in the program's language; for Regular or
// Missing, empty.
std::wstring InputKindMessage(const std::wstring& file, InputKind kind, InputNoun noun);

// The reader's message for a refused open: InputKindMessage for a kind, else the file's name
// with the system's reason ("<file>: No such file or directory").
std::wstring InputOpenMessage(const std::wstring& file, const platform::files::InputOpen& open, InputNoun noun);

struct CheckedInput {
  int fd = -1;            // open for reading; the caller closes it. -1 when refused
  int error = 0;          // errno of a failed open; 0 when the kind refused it (or on success)
  InputKind kind = InputKind::Missing;
  std::wstring message;   // empty on success
};

// Opens the file for reading after the check (platform::files::OpenInput); the message names
// the file on failure.
CheckedInput OpenCheckedInput(const std::filesystem::path& path, InputNoun noun);

// The whole file after the check; false with the message (naming the file) when refused or when
// a read fails. bytes is left as it was on failure. found, when given, receives what stands at
// the name (Regular also when a read failed).
bool ReadCheckedInput(const std::filesystem::path& path, InputNoun noun, std::string& bytes, std::wstring& message,
                      InputKind* found = nullptr);

// A binary stdio stream on the file after the check ("rb"); null with the message.
std::FILE* OpenCheckedStream(const std::filesystem::path& path, InputNoun noun, std::wstring& message);

// The noun of a data file by its extension: project (.hxx, .hxf), format (.hxd, .hxdx),
// catalogue (.hxs, .hxm), else a data file.
InputNoun DataFileNoun(const std::filesystem::path& path);

}  // namespace dw
