#include "emit/csv_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/xml/file_strings.h"
#include "platform/files/file_rules.h"
#include "platform/files/hidden_files.h"
#include "platform/text/codepage.h"

namespace dw::emit {

namespace {

constexpr std::size_t kMaxErrorText = 1024;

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
  auto known = m_files.begin();
  while (known != m_files.end() && known->first != target) ++known;
  if (known != m_files.end() && !fresh) {
    staged = known->second;
    return true;
  }
  struct stat st {};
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
    if (fd >= 0) {
      dw::platform::files::GiveRules(fd, dw::platform::files::RulesAt(target, false),
                                     dw::platform::files::RulesUse::Replacing);
    }
    if (fd < 0 || ::fsync(fd) != 0) error = errno;
    if (fd >= 0) ::close(fd);
    struct stat st {};
    if (error == 0 && ::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode) &&
        !S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode))
      error = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    if (error == 0 && ::rename(staged.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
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
  // The new file is this export's own; it is only ever appended to.
  const int fd = ::open(staged.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    m_openFailure = SystemReason(path, errno);
    return false;
  }
  m_file = ::fdopen(fd, "ab");
  if (m_file == nullptr) {
    m_openFailure = SystemReason(path, errno);
    ::close(fd);
    return false;
  }
  m_path = path;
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
  if (text.find(L'\n') != std::wstring_view::npos) {
    expanded.reserve(text.size() + 16);
    for (wchar_t c : text) {
      if (c == L'\n') expanded += L'\r';
      expanded += c;
    }
    source = expanded;
  }
  std::size_t unmappable = 0;
  m_bytes = dw::platform::text::ToCp932(source, &unmappable);
  if (unmappable != 0) Fail("A character cannot be written in code page 932", 0);
  if (!m_bytes.empty() && std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file) != m_bytes.size())
    Fail("The file cannot be written", errno);
}

void CCsvTextFile::Close() {
  if (m_file == nullptr) return;
  std::FILE* file = m_file;
  m_file = nullptr;
  const bool flushed = std::fflush(file) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed) Fail("The file cannot be written", flushError);
  if (!closed) Fail("The file cannot be closed", errno);
}

}  // namespace dw::emit
