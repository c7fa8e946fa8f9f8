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

  // Opens the file; false when it cannot be opened (the file stays closed). Messages name
  // `shown` when given (the file the written one becomes), else the path.
  bool Open(const std::filesystem::path& path, OpenMode mode, const std::filesystem::path& shown = {});
  bool IsOpen() const noexcept { return m_file != nullptr; }
  // The file the messages name (the one given to Open).
  const std::filesystem::path& ShownPath() const noexcept { return m_path; }
  // Whether a write, flush or close of the file last opened failed (not a refused character):
  // what it holds is then not what was written to it.
  bool WriteFailed() const noexcept { return m_writeFailed; }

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
  bool m_writeFailed = false;
  std::string m_bytes;  // the encoded piece, kept to reuse its room
};

}  // namespace dw::emit
