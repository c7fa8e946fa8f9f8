#pragma once
// CDxfFile: the text output of the DXF writer. Every group code and value is one line ending in
// CR LF, written explicitly (nothing depends on a text mode); texts are written in code page 932.
// It writes to a file descriptor it does not own, buffered, or, without one, keeps everything in
// memory (for tests of single entities). A failed write is remembered; later writes are dropped.
#include <cstdarg>
#include <string>
#include <string_view>

class CDxfFile {
 public:
  CDxfFile() = default;               // in memory
  explicit CDxfFile(int fd) : m_fd(fd) {}
  ~CDxfFile() { Flush(); }
  CDxfFile(const CDxfFile&) = delete;
  CDxfFile& operator=(const CDxfFile&) = delete;

  // Writes the text with each "\n" turned into CR LF.
  void Put(std::string_view text);
  // printf in the C locale ("%.6f", "%X"); then as Put.
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // One line "<code>\n<value>\n" with the value in code page 932.
  void PutGroup(const char* code, const std::wstring& value);
  // Bytes already in the file's code page, as one line (a template line).
  void PutLine(std::string_view bytes);

  // Writes what is buffered; false once any write has failed.
  bool Flush();
  bool Failed() const { return m_failed; }
  // The errno value of the write that failed (0 while none did).
  int Error() const { return m_error; }
  // The bytes written so far (in memory) or still buffered (with a descriptor).
  const std::string& Buffer() const { return m_buffer; }

 private:
  void Grow();

  int m_fd = -1;
  std::string m_buffer;
  bool m_failed = false;
  int m_error = 0;
};
