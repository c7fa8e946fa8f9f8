#pragma once
// CCsvLineFile: the input stream of a keyed-CSV file, read line by line. Lines are split at the
// line feed, a carriage return is dropped wherever it stands, and each line is decoded from code
// page 932 (the encoding the exporter writes), or from UTF-8 when the file begins with its
// byte-order mark (as the exporter writes a file holding characters code page 932 lacks; the
// mark is no part of the first line). Read failures raise CCsvReadError.
//
// An import reads its file several times (the key line, the records, the flow-end lines): the
// first line asked for reads the whole file and finds where every line starts, and every later
// pass after Rewind is served from those bytes. A line is decoded when it is asked for: a city's
// file held decoded would take four times its size again for the whole import. A failure to read
// shows at that first line. The kinds of an import are often read from one file, each opening it
// anew: while the importer asks for it (KeepLines, for one import run), the lines of the file
// last read are kept after Close and serve the next opening of that same file while it is
// unchanged (the same device and inode, size and modification time).
#include <cstddef>
#include <cstdint>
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
  // Whether Close keeps the lines read for the next opening of the same file; turning it off
  // drops what was kept.
  void KeepLines(bool keep) noexcept;

  // Back to the first line.
  void Rewind();
  // The next line without its line end; false at the end of the file. Throws CCsvReadError.
  bool ReadLine(std::wstring& line);
  // The same without a copy: the next line where the reader keeps it, valid until the next line
  // is asked for or the file is closed or opened again; null at the end of the file. Throws
  // CCsvReadError.
  const std::wstring* NextLine();
  // The place of the line NextLine gives next (0 after Rewind), and a move to a place that it
  // gave before: a reader that knows where a record it passes over ends goes there at once.
  std::size_t Position() const noexcept { return m_next; }
  void Seek(std::size_t position) noexcept { m_next = position; }
  // Tells the lines of one reading of a file from those of another: the same number, the same
  // lines (kept lines that serve the next opening keep their number).
  std::uint64_t Reading() const noexcept { return m_reading; }
  // The lines whose first field begins with `code` as the readers read a code (white space, a
  // sign, digits): how many records of a kind the readers will meet, for room made before they
  // are read. Reads the file if no line has been asked for yet. Throws CCsvReadError.
  std::size_t LinesWithCode(int32_t code);
  // The number of lines, once the file has been read (0 before).
  std::size_t LineCount() const noexcept { return m_lines.starts.empty() ? 0 : m_lines.starts.size() - 1; }
  // What the file's bytes are, once it has been read: their count, the first line (from 1) that
  // holds a NUL byte (0: none; a UTF-16 or binary file holds them, a text file never does), and
  // whether the file ends inside a line (its last byte no line feed: a file cut short).
  std::size_t ByteCount() const noexcept { return m_lines.bytes.size(); }
  std::size_t FirstLineWithNul() const noexcept;
  bool EndsInsideLine() const noexcept { return !m_lines.bytes.empty() && m_lines.bytes.back() != '\n'; }

 private:
  [[noreturn]] void Fail(int error) const;
  // Reads the whole file into m_lines and finds where its lines start. Throws CCsvReadError.
  void Load();

  // What tells one state of a file from another.
  struct Identity {
    unsigned long long device = 0, inode = 0;
    long long size = -1, modifiedNs = 0;
    bool operator==(const Identity&) const = default;
  };
  // The identity of the open file; a size of -1 when it can't be told.
  Identity IdentityOfOpenFile() const;

  std::FILE* m_file = nullptr;
  std::filesystem::path m_path;
  Identity m_identity;
  bool m_loaded = false;
  // The file's bytes, and where each line starts in them, with one more entry a line end past
  // the last line (so line i ends one byte before line i + 1 starts).
  struct Lines {
    std::string bytes;
    std::vector<std::size_t> starts;
    bool utf8 = false;
  };
  Lines m_lines;
  std::wstring m_line;  // the line NextLine gave last, decoded
  std::string m_stripped;  // a line's bytes without its carriage returns
  std::size_t m_next = 0;  // the line ReadLine gives next
  std::uint64_t m_reading = 0;  // counts the files read (Load)
  // The lines of the file read before, after Close, and its identity.
  bool m_keep = false;
  Lines m_kept;
  Identity m_keptIdentity;
};

}  // namespace dw::intake
