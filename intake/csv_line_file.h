#pragma once
// CCsvLineFile: the input stream of a keyed-CSV file, read line by line. Lines are split at the
// line feed, a carriage return is dropped wherever it stands, and each line is decoded from code
// page 932 (the encoding the exporter writes). Read failures raise CCsvReadError.
//
// An import reads its file several times (the key line, the records, the flow-end lines): the
// first line asked for reads the whole file and decodes every line once, and every later pass
// after Rewind is served from those lines. A failure to read shows at that first line.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace dw::intake {

// A read failure of the input file; What() is the person-readable cause (at most 1,024
// characters), naming the file.
class CCsvReadError : public std::runtime_error {
 public:
  explicit CCsvReadError(std::wstring text);
  const std::wstring& What() const noexcept { return m_text; }

 private:
  std::wstring m_text;
};

class CCsvLineFile {
 public:
  CCsvLineFile() = default;
  ~CCsvLineFile();
  CCsvLineFile(const CCsvLineFile&) = delete;
  CCsvLineFile& operator=(const CCsvLineFile&) = delete;

  // Opens the file for reading; on failure returns false and sets `error` to the system's text
  // for it (at most 1,024 characters).
  bool Open(const std::filesystem::path& path, std::wstring& error);
  bool IsOpen() const noexcept { return m_file != nullptr; }
  void Close() noexcept;

  // Back to the first line.
  void Rewind();
  // The next line without its line end; false at the end of the file. Throws CCsvReadError.
  bool ReadLine(std::wstring& line);
  // The same without a copy: the next line where the reader keeps it, valid until the file is
  // closed or opened again; null at the end of the file. Throws CCsvReadError.
  const std::wstring* NextLine();

 private:
  [[noreturn]] void Fail(int error) const;
  // Reads and decodes the whole file into m_lines. Throws CCsvReadError.
  void Load();

  std::FILE* m_file = nullptr;
  std::filesystem::path m_path;
  bool m_loaded = false;
  std::vector<std::wstring> m_lines;
  std::size_t m_next = 0;  // the line ReadLine gives next
};

}  // namespace dw::intake
