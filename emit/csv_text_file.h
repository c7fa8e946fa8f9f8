#pragma once
// CCsvTextFile: the text stream that keyed-CSV files are written through. Texts are encoded as
// code page 932 (no byte-order mark) and every line feed goes to disk as CR LF, so a file is
// byte for byte what the tools on the engineers' machines read and write. A piece is encoded
// whole before any of it is written: a character that code page 932 cannot hold writes nothing
// of the piece and raises CCsvFileError, as a failed write does. The reader of these files
// (the importer) reads them back through the same encoding.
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

  // Writes the text: code page 932, "\n" as CR LF. Throws CCsvFileError when a character has
  // no code page 932 form (nothing of the text is written) or the write fails.
  void Write(std::wstring_view text);

  // Flushes and closes; throws CCsvFileError when the data could not be written. Closing a
  // closed file does nothing.
  void Close();

 private:
  [[noreturn]] void Fail(const char* what, int error) const;

  std::FILE* m_file = nullptr;
  std::filesystem::path m_path;
  std::string m_bytes;  // the encoded piece, kept to reuse its room
  std::wstring m_openFailure;
};

}  // namespace dw::emit
