#include "keeper/files/xml/local_input_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <xercesc/util/BinInputStream.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "keeper/files/xml/xml_text.h"
#include "platform/text/codepage.h"

namespace dw::xml {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Reads until the buffer is full or the file ends; -1 on a read error.
ssize_t ReadFully(int fd, unsigned char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// The file's bytes as they are; the parser detects the encoding.
class RawFileStream : public xercesc::BinInputStream {
 public:
  RawFileStream(int fd, uint64_t* counter) : fd_(fd), counter_(counter) {}
  ~RawFileStream() override { ::close(fd_); }

  XMLFilePos curPos() const override { return pos_; }
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
    const ssize_t n = ReadFully(fd_, toFill, maxToRead);
    if (n <= 0) return 0;  // a read error ends the document; the parser reports it as malformed
    pos_ += static_cast<XMLFilePos>(n);
    *counter_ = pos_;
    return static_cast<XMLSize_t>(n);
  }
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  int fd_;
  uint64_t* counter_;
  XMLFilePos pos_ = 0;
};

// Code page 932 bytes decoded chunk by chunk and handed on as UTF-16LE. A lead byte at the end
// of a chunk waits for its trail byte in the next one.
class Cp932FileStream : public xercesc::BinInputStream {
 public:
  Cp932FileStream(int fd, uint64_t* counter) : fd_(fd), counter_(counter) {}
  ~Cp932FileStream() override { ::close(fd_); }

  XMLFilePos curPos() const override { return pos_; }
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
    if (outPos_ == out_.size() && !Refill()) return 0;
    const std::size_t n = std::min<std::size_t>(maxToRead, out_.size() - outPos_);
    std::memcpy(toFill, out_.data() + outPos_, n);
    outPos_ += n;
    pos_ += n;
    return n;
  }
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  bool Refill() {
    out_.clear();
    outPos_ = 0;
    while (out_.empty()) {
      if (eof_ && carry_.empty()) return false;
      std::vector<unsigned char> raw(carry_.begin(), carry_.end());
      carry_.clear();
      if (!eof_) {
        const std::size_t had = raw.size();
        raw.resize(had + kChunk);
        const ssize_t n = ReadFully(fd_, raw.data() + had, kChunk);
        if (n < 0) return false;
        raw.resize(had + static_cast<std::size_t>(n));
        rawRead_ += static_cast<uint64_t>(n);
        *counter_ = rawRead_;
        if (static_cast<std::size_t>(n) < kChunk) eof_ = true;
      }
      // Walk character by character so a trail byte is never taken for a lead byte.
      std::size_t i = 0;
      while (i < raw.size()) {
        const std::size_t len = platform::text::IsCp932LeadByte(raw[i]) ? 2 : 1;
        if (i + len > raw.size()) break;
        i += len;
      }
      if (i < raw.size() && !eof_) carry_.assign(raw.begin() + static_cast<std::ptrdiff_t>(i), raw.end());
      else i = raw.size();  // at the end a lone lead byte is decoded (as U+FFFD)
      const std::wstring text =
          platform::text::FromCp932(std::string_view(reinterpret_cast<const char*>(raw.data()), i));
      out_ = platform::text::ToUtf16Le(text);
    }
    return true;
  }

  int fd_;
  uint64_t* counter_;
  XMLFilePos pos_ = 0;
  uint64_t rawRead_ = 0;
  bool eof_ = false;
  std::vector<unsigned char> carry_;
  std::string out_;
  std::size_t outPos_ = 0;
};

bool IsShiftJisName(std::string_view name) {
  static constexpr std::string_view kNames[] = {"shift-jis", "shift_jis", "sjis",  "cp932",     "ms932",
                                                "windows-31j", "x-sjis", "ms_kanji", "csshiftjis"};
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::find(std::begin(kNames), std::end(kNames), lower) != std::end(kNames);
}

int OpenForReading(const std::filesystem::path& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

SourceEncoding SniffEncoding(const unsigned char* bytes, std::size_t size) {
  const std::string_view head(reinterpret_cast<const char*>(bytes), size);
  if (head.substr(0, 5) != "<?xml") return SourceEncoding::Declared;  // BOMs and UTF-8 included
  const std::size_t end = head.find("?>");
  const std::string_view decl = head.substr(0, end);
  const std::size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return SourceEncoding::Declared;
  std::size_t i = at + 8;
  auto skipBlanks = [&] {
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
  };
  skipBlanks();
  if (i >= decl.size() || decl[i] != '=') return SourceEncoding::Declared;
  ++i;
  skipBlanks();
  if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return SourceEncoding::Declared;
  const char quote = decl[i++];
  const std::size_t close = decl.find(quote, i);
  if (close == std::string_view::npos) return SourceEncoding::Declared;
  return IsShiftJisName(decl.substr(i, close - i)) ? SourceEncoding::Cp932 : SourceEncoding::Declared;
}

CLocalFileInputSource::CLocalFileInputSource(const std::filesystem::path& path)
    : path_(path), displayName_(FromFsPath(path)) {
  const std::u16string id = ToXmlString(displayName_);
  setSystemId(id.c_str());
  fd_ = OpenForReading(path_);
  if (fd_ < 0) {
    openErrno_ = errno;
    return;
  }
  unsigned char head[512];
  ssize_t n;
  do {
    n = ::pread(fd_, head, sizeof head, 0);
  } while (n < 0 && errno == EINTR);
  if (n > 0) encoding_ = SniffEncoding(head, static_cast<std::size_t>(n));
  if (encoding_ == SourceEncoding::Cp932) setEncoding(u"UTF-16LE");
}

CLocalFileInputSource::~CLocalFileInputSource() {
  if (fd_ >= 0) ::close(fd_);
}

xercesc::BinInputStream* CLocalFileInputSource::makeStream() const {
  int fd = fd_;
  fd_ = -1;
  if (fd < 0) fd = OpenForReading(path_);  // a second parse of the same source
  if (fd < 0) return nullptr;
  bytesRead_ = 0;
  if (encoding_ == SourceEncoding::Cp932) return new Cp932FileStream(fd, &bytesRead_);
  return new RawFileStream(fd, &bytesRead_);
}

std::filesystem::path ToFsPath(std::wstring_view path) { return std::filesystem::path(platform::text::ToUtf8(path)); }

std::wstring FromFsPath(const std::filesystem::path& path) { return platform::text::FromUtf8(path.native()); }

std::filesystem::path MakeAbsoluteLocalPath(const std::wstring& path) {
  std::wstring p = path;
  std::replace(p.begin(), p.end(), L'\\', L'/');
  const std::filesystem::path given = ToFsPath(p);
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(given, ec);
  if (ec) abs = given;
  return abs.lexically_normal();
}

}  // namespace dw::xml
