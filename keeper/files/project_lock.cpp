#include "keeper/files/project_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "platform/text/codepage.h"

namespace dw {
namespace {

std::string LockHostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

std::string LockUserName() {
  if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name != nullptr)
    return entry->pw_name;
  if (const char* user = std::getenv("USER")) return user;
  return std::to_string(::geteuid());
}

std::string LockNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = {};
  if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// A field of the lock line holds no separator: commas and semicolons become spaces.
std::string LockField(std::string text) {
  for (char& c : text)
    if (c == ',' || c == ';' || c == '\n' || c == '\r') c = ' ';
  return text;
}

bool ReadLockHolder(const std::filesystem::path& file, LockHolder& holder) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  // The file may come from another program or machine: only its first line counts, and only so
  // much of it as a holder's name, machine, process, time and program take; each is shortened
  // to what a message can show.
  constexpr std::size_t kLineLimit = 1 << 18;
  constexpr std::size_t kFieldLimit = 256;
  std::string line(kLineLimit, '\0');
  in.read(line.data(), static_cast<std::streamsize>(line.size()));
  line.resize(static_cast<std::size_t>(in.gcount()));
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty() && line.back() == ';') line.pop_back();
  std::vector<std::string> fields;
  std::stringstream parts(line);
  for (std::string field; std::getline(parts, field, ',');) {
    if (field.size() > kFieldLimit) field.resize(kFieldLimit);
    fields.push_back(field);
  }
  if (fields.size() < 5) return false;
  holder.user = platform::text::FromUtf8(fields[0]);
  holder.host = platform::text::FromUtf8(fields[1]);
  try {
    holder.pid = std::stol(fields[2]);
  } catch (...) {
    holder.pid = 0;
  }
  holder.since = platform::text::FromUtf8(fields[3]);
  holder.program = platform::text::FromUtf8(fields[4]);
  return true;
}

bool LockProcessRuns(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::wstring LockHolder::Describe() const {
  return program + L" (" + user + L"@" + host + L", " + since + L")";
}

std::filesystem::path LockFileOf(const std::filesystem::path& project) {
  return project.parent_path() / (".~lock." + project.filename().native() + "#");
}

bool FindLiveHolder(const std::filesystem::path& project, LockHolder& holder) {
  LockHolder found;
  if (!ReadLockHolder(LockFileOf(project), found)) return false;
  const bool here = platform::text::ToUtf8(found.host) == LockHostName();
  if (here && found.pid == ::getpid()) return false;
  if (here && !LockProcessRuns(found.pid)) return false;
  holder = found;
  return true;
}

bool CProjectLock::Take(const std::filesystem::path& project, const std::wstring& program) {
  Release();
  const std::filesystem::path file = LockFileOf(project);
  const std::string line = LockField(LockUserName()) + "," + LockField(LockHostName()) + "," + std::to_string(::getpid()) + "," +
                           LockField(LockNow()) + "," + LockField(platform::text::ToUtf8(program)) + ";\n";
  CAtomicFile out;
  std::wstring message;
  if (!out.Open(file, message)) return false;
  try {
    out.WriteBytes(line);
  } catch (const CFileWriteError&) {
    return false;
  }
  if (!out.Commit(message)) return false;
  m_file = file;
  return true;
}

void CProjectLock::Release() noexcept {
  if (m_file.empty()) return;
  LockHolder holder;
  // Another program may have taken it over (seen ours as stale on another host's clock): only
  // our own line is removed.
  if (ReadLockHolder(m_file, holder) && holder.pid == ::getpid() && platform::text::ToUtf8(holder.host) == LockHostName())
    ::unlink(m_file.c_str());
  m_file.clear();
}

FileStamp FileStamp::Of(const std::filesystem::path& file) {
  struct stat st {};
  FileStamp stamp;
  if (::stat(file.c_str(), &st) != 0) return stamp;
  stamp.valid = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = static_cast<int64_t>(st.st_size);
  stamp.changedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

}  // namespace dw
