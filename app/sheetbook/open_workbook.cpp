// Whether a spreadsheet program holds a workbook open (its lock file), and a free name beside it.
#include "app/sheetbook/open_workbook.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/codepage.h"

namespace dw::sheetbook {

namespace fs = std::filesystem;

namespace {

constexpr size_t kLockBytesRead = 4096;

// The lock's fields: parted at commas, a backslash keeping the character after it.
std::vector<std::string> LockFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '\\' && at + 1 < line.size()) {
      fields.back() += line[++at];
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == ';' || c == '\n' || c == '\r') {
      break;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The lock's host is this one: its whole name as the C library gives it, letter case aside
// ("pc1.a" and "pc1.b" are two machines; the office program writes the name as it has it).
bool IsThisHost(const std::string& host) {
  char name[256] = {};
  if (host.empty() || ::gethostname(name, sizeof name - 1) != 0) return false;
  return Lowered(host) == Lowered(name);
}

// The office program's processes go by these names (the main one, its launcher, the wrapper).
bool IsOfficeProcessName(const std::string& comm) {
  return comm == "soffice.bin" || comm == "soffice" || comm == "oosplash";
}

}  // namespace

bool OfficeProgramRunsAs(uid_t uid) {
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return true;  // nothing can be known: the lock is taken as held
  bool found = false;
  while (!found) {
    const dirent* entry = ::readdir(proc);
    if (entry == nullptr) break;
    if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
    const std::string dir = std::string("/proc/") + entry->d_name;
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0 || info.st_uid != uid) continue;
    std::ifstream comm(dir + "/comm");
    std::string name;
    if (std::getline(comm, name) && IsOfficeProcessName(name)) found = true;
  }
  ::closedir(proc);
  return found;
}

bool IsStaleSpreadsheetLock(const std::string& user, const std::string& host) {
  if (!IsThisHost(host) || user.empty()) return false;
  const passwd* account = ::getpwnam(user.c_str());
  if (account == nullptr) return false;  // an account of another machine of the same name
  return !OfficeProgramRunsAs(account->pw_uid);
}

std::wstring SpreadsheetHolder::Describe(bool japanese) const {
  const std::wstring who = !author.empty() ? author : user;
  std::wstring text;
  if (japanese) {
    if (!who.empty()) text += who;
    if (!host.empty()) text += (text.empty() ? L"" : L"、") + host;
    if (!since.empty()) text += (text.empty() ? L"" : L"、") + since + L" から";
    return text;
  }
  if (!who.empty()) text += who;
  if (!host.empty()) text += (text.empty() ? L"on " : L" on ") + host;
  if (!since.empty()) text += (text.empty() ? L"since " : L" since ") + since;
  return text;
}

fs::path SpreadsheetLockOf(const fs::path& file) {
  return file.parent_path() / (".~lock." + file.filename().string() + "#");
}

bool FindSpreadsheetHolder(const fs::path& file, SpreadsheetHolder& holder) {
  holder = {};
  const fs::path lock = SpreadsheetLockOf(file);
  const int fd = ::open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string line(kLockBytesRead, '\0');
  const ssize_t got = ::read(fd, line.data(), line.size());
  ::close(fd);
  line.resize(got > 0 ? static_cast<size_t>(got) : 0);
  const std::vector<std::string> fields = LockFields(line);
  // A lock whose program has ended on this host (killed, or crashed right after its start) holds
  // nothing: it stays where it is, for the office program to deal with, and is not reported.
  if (fields.size() > 2 && IsStaleSpreadsheetLock(fields[1], fields[2])) return false;
  auto field = [&](size_t i) { return i < fields.size() ? platform::text::FromUtf8(fields[i]) : std::wstring(); };
  holder.author = field(0);
  holder.user = field(1);
  holder.host = field(2);
  holder.since = field(3);
  return true;
}

fs::path FreeWorkbookName(const fs::path& file) {
  for (int n = 2; n <= 999; ++n) {
    const fs::path candidate =
        file.parent_path() / (file.stem().string() + " (" + std::to_string(n) + ")" + file.extension().string());
    std::error_code error;
    SpreadsheetHolder holder;
    if (!fs::exists(fs::symlink_status(candidate, error)) && !FindSpreadsheetHolder(candidate, holder)) return candidate;
  }
  return {};
}

}  // namespace dw::sheetbook
