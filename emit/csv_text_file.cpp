/*
 * Carries text pieces to disk in two stages. CCsvTextFile::Open asks the export's CCsvStaging for
 * the hidden file that stands for a name, Write encodes pieces and appends them to it, and Close
 * brings out errors of buffered writes; CommitAll then renames the hidden files over their names.
 * Close has to come before CommitAll, whose fsync does not cover bytes still in a stream's buffer.
 * Staging reports failure by false and a message, while writing and closing throw CCsvFileError.
 */
#include "emit/csv_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/xml/file_strings.h"
#include "platform/files/file_rules.h"
#include "platform/files/hidden_files.h"
#include "platform/text/codepage.h"

namespace dw::emit {

namespace {

constexpr std::size_t kMaxErrorText = 1024;
// The byte-order mark of a UTF-8 file.
constexpr char kCsvUtf8Mark[3] = {'\xEF', '\xBB', '\xBF'};

std::wstring Clip(std::wstring text) {
  if (text.size() > kMaxErrorText) text.resize(kMaxErrorText);
  return text;
}

}  // namespace

CCsvFileError::CCsvFileError(std::wstring text) : std::runtime_error("keyed-CSV file error"), m_text(Clip(std::move(text))) {}

namespace {

std::wstring SystemReason(const std::filesystem::path& file, int error) {
  return dw::xml::FormatFileString(dw::xml::kIdsFileWriteError,
                                   {TextFromPath(file), dw::platform::text::FromUtf8(std::strerror(error))});
}

// A new hidden file beside `target`, made exclusively; its descriptor, or -1 with errno set.
int MakeHiddenFile(const std::filesystem::path& target, std::filesystem::path& made) {
  // The counter is shared by all exports of the process, so two running at once try different
  // names; a name taken by another process shows up as EEXIST below and costs one attempt.
  static std::atomic<unsigned> serial{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = dw::HiddenSaveName(target, "csv" + std::to_string(serial++) + ".tmp");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      made = candidate;
      return fd;
    }
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool CCsvStaging::Stage(const std::filesystem::path& target, bool fresh, std::filesystem::path& staged,
                        std::wstring& message) {
  // Names are compared as spelled, so a file must be given by the same path each time to find its
  // earlier bytes.
  auto known = m_files.begin();
  while (known != m_files.end() && known->first != target) ++known;
  if (known != m_files.end() && !fresh) {
    staged = known->second;
    return true;
  }
  struct stat st {};
  // lstat looks at a link itself: a link passes when the file is started fresh, but does not count
  // as a regular file to continue from.
  const bool stands = ::lstat(target.c_str(), &st) == 0;
  if (stands && (S_ISDIR(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))) {
    const uint32_t kind = S_ISDIR(st.st_mode) ? dw::xml::kIdsKindFolder : dw::xml::kIdsKindOther;
    message = dw::xml::FormatFileString(dw::xml::kIdsNotRegularAtName,
                                        {TextFromPath(target), dw::xml::LoadFileString(kind)});
    return false;
  }
  // An append to a name this export has not written yet continues the file standing there; a
  // missing one is an error, as it was for a file opened for appending.
  const bool continues = known == m_files.end() && !fresh;
  if (continues && !(stands && S_ISREG(st.st_mode))) {
    message = SystemReason(target, ENOENT);
    return false;
  }
  std::filesystem::path made;
  const int fd = MakeHiddenFile(target, made);
  if (fd < 0) {
    message = SystemReason(target, errno);
    return false;
  }
  ::close(fd);
  if (continues) {
    dw::CAtomicFile copy;
    std::wstring reason;
    // The earlier bytes are copied into a second new file, then renamed over the first one.
    if (!copy.Open(made, reason) || !dw::CopyBytesInto(target, copy, reason) || !copy.Commit(reason)) {
      ::unlink(made.c_str());
      message = reason;
      return false;
    }
  }
  // Starting a name over drops its earlier hidden file and keeps one entry per name, so CommitAll
  // renames once for each target.
  if (known != m_files.end()) {
    ::unlink(known->second.c_str());
    known->second = made;
  } else {
    m_files.emplace_back(target, made);
  }
  staged = made;
  return true;
}

bool CCsvStaging::CommitAll(std::wstring& message) {
  for (std::size_t i = 0; i < m_files.size(); ++i) {
    const auto& [target, staged] = m_files[i];
    int error = 0;
    const int fd = ::open(staged.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // A CSV that replaces an earlier one keeps its group, ACL and mode; a new one has the folder's.
    // One that would end more open than the CSV it replaces does not take its place.
    if (fd >= 0 && dw::platform::files::GiveRules(fd, dw::platform::files::RulesAt(target, false),
                                                  dw::platform::files::RulesUse::Replacing)
                       .moreOpen)
      error = EPERM;
    // The data reaches the disk before the rename, so the name does not come to stand for a file
    // whose bytes could still be lost. When the open failed, fsync is skipped and errno is still
    // that of the open.
    if (error == 0 && (fd < 0 || ::fsync(fd) != 0)) error = errno;
    if (fd >= 0) ::close(fd);
    struct stat st {};
    // The name is looked at again because it may have changed since Stage; when nothing stands
    // there, lstat fails and the rename goes ahead.
    if (error == 0 && ::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode) &&
        !S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode))
      error = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    if (error == 0 && ::rename(staged.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
      // The message is built first, as target refers into m_files. Entries already renamed are
      // then taken out: with five files and a failure at i = 2, entries 0 and 1 are dropped from
      // the list and Discard unlinks 2, 3 and 4.
      message = SystemReason(target, error);
      m_files.erase(m_files.begin(), m_files.begin() + static_cast<std::ptrdiff_t>(i));
      Discard();
      return false;
    }
  }
  m_files.clear();
  return true;
}

void CCsvStaging::Discard() noexcept {
  for (const auto& file : m_files) ::unlink(file.second.c_str());
  m_files.clear();
}

CCsvTextFile::~CCsvTextFile() {
  if (m_file != nullptr) std::fclose(m_file);
}

bool CCsvTextFile::Open(const std::filesystem::path& path, OpenMode mode, CCsvStaging& staging) {
  m_openFailure.clear();
  if (m_file != nullptr) return false;
  std::filesystem::path staged;
  if (!staging.Stage(path, mode == OpenMode::Create, staged, m_openFailure)) return false;
  // The new file is this export's own; it is only ever appended to (and read back when it turns UTF-8).
  const int fd = ::open(staged.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    m_openFailure = SystemReason(path, errno);
    return false;
  }
  // From here the stream owns the descriptor, and fclose closes both. The stream only writes;
  // reading back goes through pread on the descriptor, which O_RDWR allows.
  m_file = ::fdopen(fd, "ab");
  if (m_file == nullptr) {
    m_openFailure = SystemReason(path, errno);
    ::close(fd);
    return false;
  }
  m_path = path;
  m_staged = staged;
  // A file appended to goes on in the encoding it is in.
  m_utf8 = false;
  if (mode == OpenMode::Append) {
    char mark[3] = {};
    // A file shorter than three bytes cannot hold the mark and goes on as code page 932.
    m_utf8 = ::pread(fd, mark, sizeof mark, 0) == 3 && std::memcmp(mark, kCsvUtf8Mark, 3) == 0;
  }
  return true;
}

bool CCsvTextFile::RewriteAsUtf8() {
  // pread sees only what has left the stream's buffer, so the pieces written so far are pushed out
  // first.
  std::fflush(m_file);
  const int fd = fileno(m_file);
  std::string earlier;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("The file cannot be read back", errno);
    if (got == 0) break;
    earlier.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  std::size_t invalid = 0;
  const std::wstring text = dw::platform::text::FromCp932(earlier, &invalid);
  // Decoding is checked before the file is cut, so a false return leaves its bytes as they were.
  if (invalid != 0) return false;
  const std::string rewritten = std::string(kCsvUtf8Mark, 3) + dw::platform::text::ToUtf8(text);
  // With O_APPEND the next write lands at the new end, offset 0, without a seek. A file holding
  // only "A" goes from one byte to four: the mark, then 41 hex.
  if (::ftruncate(fd, 0) != 0) Fail("The file cannot be written", errno);
  if (std::fwrite(rewritten.data(), 1, rewritten.size(), m_file) != rewritten.size() || std::fflush(m_file) != 0)
    Fail("The file cannot be written", errno);
  m_utf8 = true;
  return true;
}

void CCsvTextFile::Fail(const char* what, int error) const {
  std::wstring text = dw::platform::text::FromUtf8(what);
  if (error != 0) text += L": " + dw::platform::text::FromUtf8(std::strerror(error));
  text += L" (" + TextFromPath(m_path) + L")";
  throw CCsvFileError(std::move(text));
}

void CCsvTextFile::Write(std::wstring_view text) {
  if (m_file == nullptr) Fail("The file is not open", 0);
  // Line feeds become CR LF before encoding; both are single bytes in code page 932.
  std::wstring expanded;
  std::wstring_view source = text;
  // Callers pass bare line feeds: "a\nb" becomes a, CR, LF, b. A CR already in the text is kept,
  // so "\r\n" would come out as CR CR LF.
  if (text.find(L'\n') != std::wstring_view::npos) {
    expanded.reserve(text.size() + 16);
    for (wchar_t c : text) {
      if (c == L'\n') expanded += L'\r';
      expanded += c;
    }
    source = expanded;
  }
  std::size_t unmappable = 0;
  // In a UTF-8 file the count stays 0 and no rewrite is tried. After a successful rewrite m_utf8
  // is set, so the bytes made here are replaced by the UTF-8 form below.
  if (!m_utf8) m_bytes = dw::platform::text::ToCp932(source, &unmappable);
  if (unmappable != 0 && !RewriteAsUtf8()) {
    // The file is another's text, appended to: the character is named, with its line.
    std::wstring character;
    for (const wchar_t c : source) {
      std::size_t lacking = 0;
      dw::platform::text::ToCp932(std::wstring_view(&c, 1), &lacking);
      if (lacking != 0) {
        character = std::wstring(1, c) + dw::platform::text::FromUtf8(dw::FormatA(" (U+%04X)", static_cast<unsigned>(c)));
        break;
      }
    }
    std::wstring line(source.substr(0, std::min<std::size_t>(source.size(), 80)));
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
    throw CCsvFileError(L"The character " + character + L" cannot be written in the file's encoding (code page 932), "
                        L"in the line \"" + line + L"\" (" + TextFromPath(m_path) + L")");
  }
  if (m_utf8) m_bytes = dw::platform::text::ToUtf8(source);
  if (!m_bytes.empty() && std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file) != m_bytes.size())
    Fail("The file cannot be written", errno);
}

void CCsvTextFile::Close() {
  if (m_file == nullptr) return;
  std::FILE* file = m_file;
  // Cleared before anything can throw, so the object counts as closed even after a failure and the
  // destructor does not close the stream a second time.
  m_file = nullptr;
  const bool flushed = std::fflush(file) == 0;
  // Kept now because fclose may overwrite errno; the stream is closed even when the flush failed.
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed) Fail("The file cannot be written", flushError);
  if (!closed) Fail("The file cannot be closed", errno);
}

}  // namespace dw::emit
