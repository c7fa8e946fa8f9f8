#pragma once
// CCsvTextFile: the text stream that keyed-CSV files are written through. Texts are encoded as
// code page 932 (no byte-order mark) and every line feed goes to disk as CR LF, so a file is
// byte for byte what the tools on the engineers' machines read and write. A file that must hold
// a character code page 932 has no form for (ä, ö, ü, ß, é...) is written as UTF-8 with its
// byte-order mark instead, whole: what was written of it before is rewritten so, and the pieces
// after follow in UTF-8, so every character the person typed is kept. The reader of these files
// (the importer) knows either by the mark. A piece is encoded whole before any of it is written;
// a failed write raises CCsvFileError.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw::emit {

// A file error of the keyed-CSV stream; What() is the person-readable cause (at most 1,024
// characters), already naming the file.
class CCsvFileError : public std::runtime_error {
 public:
  explicit CCsvFileError(std::wstring text);
  const std::wstring& What() const noexcept { return m_text; }

 private:
  std::wstring m_text;
};

// The new files of one export. Nothing is written into a file at a CSV's name: each name's bytes
// go to a new hidden file beside it, made exclusively (no link followed), and the finished files
// take their names only when the whole export has been written (CommitAll). A failed or cancelled
// export discards them and leaves every earlier CSV as it was. A link, a named pipe or any other
// kind at a CSV's name is then replaced by the rename; a folder there refuses the file.
class CCsvStaging {
 public:
  CCsvStaging() = default;
  ~CCsvStaging() { Discard(); }
  CCsvStaging(const CCsvStaging&) = delete;
  CCsvStaging& operator=(const CCsvStaging&) = delete;

  // The new file that stands for `target`, made on the first call for it. `fresh` starts it over
  // empty (a file the export creates); otherwise a first call starts it with the bytes of the
  // regular file at the name (a file the export appends to), and a missing one is an error.
  // False with a message naming the file.
  bool Stage(const std::filesystem::path& target, bool fresh, std::filesystem::path& staged, std::wstring& message);
  // Flushes every new file to the disk and renames it over its name. False with the message of
  // the first that failed (those before it stand; it and those after it are discarded).
  bool CommitAll(std::wstring& message);
  // Removes every new file not yet renamed.
  void Discard() noexcept;
  bool Empty() const noexcept { return m_files.empty(); }

 private:
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> m_files;  // name, new file
};

class CCsvTextFile {
 public:
  enum class OpenMode {
    Create,  // create the file, or empty an existing one
    Append,  // open an existing file for writing at its end; a missing file is an error
  };

  CCsvTextFile() = default;
  ~CCsvTextFile();  // closes an open file, ignoring errors (the caller had its chance in Close)
  CCsvTextFile(const CCsvTextFile&) = delete;
  CCsvTextFile& operator=(const CCsvTextFile&) = delete;

  // Opens the new file that stands for `path` in the export's staging; false when it cannot be
  // made (the file stays closed; OpenFailure then says why, naming the file).
  bool Open(const std::filesystem::path& path, OpenMode mode, CCsvStaging& staging);
  const std::wstring& OpenFailure() const noexcept { return m_openFailure; }
  bool IsOpen() const noexcept { return m_file != nullptr; }

  // Writes the text: code page 932 (UTF-8 once the file holds a character code page 932 lacks),
  // "\n" as CR LF. Throws CCsvFileError when the write fails, or when a character has no form in
  // the file's encoding (an appended file that is no code page 932 text): the message names the
  // character and the line it stands in, and nothing of the text is written.
  void Write(std::wstring_view text);
  // Whether the file is written as UTF-8.
  bool IsUtf8() const noexcept { return m_utf8; }

  // Flushes and closes; throws CCsvFileError when the data could not be written. Closing a
  // closed file does nothing.
  void Close();

 private:
  [[noreturn]] void Fail(const char* what, int error) const;
  // Rewrites what the file holds as UTF-8 with its mark; false when it is no code page 932 text.
  bool RewriteAsUtf8();

  std::FILE* m_file = nullptr;
  std::filesystem::path m_path;
  std::filesystem::path m_staged;  // the new file written
  bool m_utf8 = false;
  std::string m_bytes;  // the encoded piece, kept to reuse its room
  std::wstring m_openFailure;
};

}  // namespace dw::emit
