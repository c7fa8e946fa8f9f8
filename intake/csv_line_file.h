#pragma once
// CCsvLineFile: the input stream of a keyed-CSV file, read line by line. Lines are split at the
// line feed, a carriage return is dropped wherever it stands, and each line is decoded from code
// page 932 (the encoding the exporter writes). Read failures raise CCsvReadError.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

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

 private:
  [[noreturn]] void Fail(int error) const;

  std::FILE* m_file = nullptr;
  std::filesystem::path m_path;
  std::string m_bytes;
};

}  // namespace dw::intake
