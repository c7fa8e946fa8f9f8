#pragma once
// The only way the readers hand a document to Xerces: a local file named by an absolute path.
// Xerces never sees the path as a system id to resolve (so no URL, no network, no relative
// lookup against the current directory), and the bytes come through our own streams.
//
// Files that declare Shift-JIS (data version 13) are decoded here as code page 932, the same
// table the writer encodes with, and handed to the parser as UTF-16: so a file written, read and
// written again keeps its bytes, whatever mapping the parser's own Shift-JIS decoder would use.
#include <xercesc/sax/InputSource.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dw::xml {

enum class SourceEncoding {
  Declared,  // left to the parser: byte-order mark, UTF-8, or the encoding the declaration names
  Cp932,     // the declaration names Shift-JIS or one of its aliases; decoded as code page 932
};

// Looks at the first bytes of a document (byte-order mark and XML declaration).
SourceEncoding SniffEncoding(const unsigned char* bytes, std::size_t size);

class CLocalFileInputSource : public xercesc::InputSource {
 public:
  // path should be absolute (see AbsolutePathFromText, base/files/path_text.h); the file is
  // opened here, only when it is a regular file (links followed; base/files/input_file.h): a
  // named pipe, device, folder or socket is refused at once, never waited on.
  explicit CLocalFileInputSource(const std::filesystem::path& path);
  ~CLocalFileInputSource() override;
  CLocalFileInputSource(const CLocalFileInputSource&) = delete;
  CLocalFileInputSource& operator=(const CLocalFileInputSource&) = delete;

  // Null when the file can't be opened; the parser then reports it as a parse failure.
  xercesc::BinInputStream* makeStream() const override;

  bool IsOpen() const { return m_fd >= 0; }
  // errno of a failed open; 0 when the open succeeded or what stands at the name refused it.
  int OpenError() const { return m_openErrno; }
  // Why the file was not opened, naming it (empty when it was).
  const std::wstring& OpenMessage() const { return m_openMessage; }
  // The file's size in bytes when it was opened.
  uint64_t Size() const { return m_size; }
  // Whether the file begins with a UTF-16 byte-order mark (either order).
  bool HasUtf16Mark() const { return m_utf16Mark; }
  SourceEncoding Encoding() const { return m_encoding; }
  // Bytes of the file consumed by the parser so far (the progress position).
  uint64_t BytesRead() const { return m_bytesRead; }
  // The path as shown in messages.
  const std::wstring& DisplayName() const { return m_displayName; }

 private:
  std::filesystem::path m_path;
  std::wstring m_displayName;
  mutable int m_fd = -1;
  int m_openErrno = 0;
  std::wstring m_openMessage;
  uint64_t m_size = 0;
  bool m_utf16Mark = false;
  SourceEncoding m_encoding = SourceEncoding::Declared;
  mutable uint64_t m_bytesRead = 0;
};

}  // namespace dw::xml
