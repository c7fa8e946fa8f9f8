#include "base/files/file_functions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>

#include "base/files/input_file.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/files/system_text.h"
#include "platform/files/whole_file.h"
#include "platform/text/codepage.h"

namespace fs = std::filesystem;

namespace {

bool IsRealDirectory(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_directory(ec) && !entry.is_symlink(ec);
}

// The entries of a folder, by name; false when it can't be listed.
bool ListFolder(const fs::path& folder, std::vector<fs::directory_entry>& entries) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  for (const fs::directory_entry& e : it) entries.push_back(e);
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  return true;
}

// True when inner is outer itself or lies below it (after following links in both).
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  std::error_code ec;
  const fs::path o = fs::weakly_canonical(outer, ec);
  if (ec) return false;
  const fs::path i = fs::weakly_canonical(inner, ec);
  if (ec) return false;
  auto oi = o.begin();
  auto ii = i.begin();
  for (; oi != o.end(); ++oi, ++ii) {
    if (oi->empty()) continue;  // a trailing separator
    if (ii == i.end() || *ii != *oi) return false;
  }
  return true;
}

bool CopyEntry(const fs::directory_entry& entry, const fs::path& to, bool overwrite);

bool CopyFolder(const fs::path& target, const fs::path& source, bool overwrite) {
  std::error_code ec;
  if (!fs::exists(source, ec)) return false;
  if (IsWithin(target, source)) return false;  // into itself or one of its own sub-folders
  if (!fs::exists(target, ec)) fs::create_directory(target, ec);
  std::vector<fs::directory_entry> entries;
  if (!ListFolder(source, entries)) return false;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (!CopyEntry(entry, target / entry.path().filename(), overwrite)) return false;
  }
  return true;
}

bool CopyEntry(const fs::directory_entry& entry, const fs::path& to, bool overwrite) {
  std::error_code ec;
  if (entry.is_symlink(ec)) {
    // The link itself, never what it points to.
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
      if (!overwrite) return true;
      if (!fs::remove(to, ec)) return false;
    }
    fs::copy_symlink(entry.path(), to, ec);
    return !ec;
  }
  if (entry.is_directory(ec)) return CopyFolder(to, entry.path(), overwrite);
  if (!entry.is_regular_file(ec)) return true;  // pipes, sockets and devices are no documents
  const bool exists = fs::exists(to, ec);
  if (exists && !overwrite) return true;
  // A new file renamed over the copy's name: whatever stands there (a link to another folder, a
  // named pipe) is replaced, never written through.
  std::string bytes;
  {
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
  }
  // The copy has the source's bits, whether it is new or replaces a file (whose group and ACL it
  // keeps); they are set on the new file itself, never by name.
  return dw::platform::files::ReplaceWholeFileWithMode(to, bytes, static_cast<unsigned>(entry.status(ec).permissions())) == 0;
}

bool DeleteFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_symlink(folder, ec)) return fs::remove(folder, ec);
  std::vector<fs::directory_entry> entries;
  if (!ListFolder(folder, entries)) return false;
  for (const fs::directory_entry& entry : entries) {
    if (IsRealDirectory(entry)) {
      if (!DeleteFolder(entry.path())) return false;
    } else {
      fs::remove(entry.path(), ec);  // files and links alike: the entry itself
    }
  }
  return fs::remove(folder, ec) && !ec;
}

uint32_t CountEntries(const fs::path& folder, bool recursive) {
  std::vector<fs::directory_entry> entries;
  if (!ListFolder(folder, entries)) return 0;
  uint32_t count = static_cast<uint32_t>(entries.size());
  if (recursive) {
    for (const fs::directory_entry& entry : entries) {
      if (IsRealDirectory(entry)) count += CountEntries(entry.path(), true);
    }
  }
  return count;
}

// The folder a path stands for in a folder comparison: itself when it is an existing folder,
// else the folder it lies in.
fs::path FolderOf(const wchar_t* text) {
  fs::path p = dw::PathFromText(text ? text : L"");
  std::error_code ec;
  if (!fs::is_directory(p, ec)) p = p.parent_path();
  return p;
}

fs::path NormalText(const fs::path& p) {
  std::error_code ec;
  fs::path n = fs::absolute(p, ec).lexically_normal();
  std::string s = n.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return fs::path(s);
}

std::mutex g_lastFolderMutex;
std::wstring g_lastFolder;  // the folder chosen by the previous zun_select_folder

// A value of a desktop entry: backslash, line breaks and tabs escaped.
std::string DesktopValue(std::wstring_view text) {
  std::string out;
  for (char c : dw::platform::text::ToUtf8(text)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// One argument of a launcher's command line, quoted when it holds anything but plain
// characters, with '%' doubled so that it is never read as a field code.
std::wstring ExecArgument(const std::wstring& arg) {
  std::wstring body;
  bool quote = arg.empty();
  for (wchar_t c : arg) {
    if (c == L'%') {
      body += L"%%";
      continue;
    }
    if (std::wstring_view(L" \t\n\"'\\><~|&;$*?#()`=").find(c) != std::wstring_view::npos) quote = true;
    if (c == L'"' || c == L'`' || c == L'$' || c == L'\\') body += L'\\';
    body += c;
  }
  return quote ? L"\"" + body + L"\"" : body;
}

// Splits a command line at white space; double quotes group and are removed.
std::vector<std::wstring> SplitArguments(const wchar_t* text) {
  std::vector<std::wstring> args;
  if (!text) return args;
  std::wstring current;
  bool inQuotes = false;
  bool any = false;
  for (const wchar_t* p = text; *p; ++p) {
    if (*p == L'"') {
      inQuotes = !inQuotes;
      any = true;
    } else if (!inQuotes && (*p == L' ' || *p == L'\t')) {
      if (any) args.push_back(current);
      current.clear();
      any = false;
    } else {
      current += *p;
      any = true;
    }
  }
  if (any) args.push_back(current);
  return args;
}

}  // namespace

std::wstring GetLongFileName(const wchar_t* path) {
  if (!path || !*path) return std::wstring();
  const fs::path p = dw::PathFromText(path);
  std::error_code ec;
  if (!fs::exists(p, ec)) return std::wstring();
  return dw::TextFromPath(p.lexically_normal());
}

int32_t zun_get_filesize(const wchar_t* path, std::wstring& message) {
  const fs::path p = dw::PathFromText(path ? path : L"");
  // Opened only when it is a file: a named pipe at the name is named, never waited on.
  const dw::platform::files::InputOpen opened = dw::platform::files::OpenInput(p);
  const int fd = opened.fd;
  if (fd < 0) {
    message = opened.error != 0 ? zun_errorcode_to_errormsg(static_cast<uint32_t>(opened.error))
                                : dw::InputKindMessage(dw::TextFromPath(p), opened.kind, dw::InputNoun::Data);
    return 0;
  }
  struct stat st {};
  const int r = ::fstat(fd, &st);
  const int error = errno;
  ::close(fd);
  if (r != 0) {
    message = zun_errorcode_to_errormsg(static_cast<uint32_t>(error));
    return 0;
  }
  if (S_ISDIR(st.st_mode)) {
    message = zun_errorcode_to_errormsg(EISDIR);
    return 0;
  }
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (size > 0xFFFFFFFFull) return -1;
  return static_cast<int32_t>(static_cast<uint32_t>(size));
}

bool zun_select_folder(std::wstring& folder, const wchar_t* title) {
  dw::IPathChooser& chooser = dw::GetPathChooser();
  std::wstring initial = folder;
  if (initial.empty()) {
    std::lock_guard lock(g_lastFolderMutex);
    initial = g_lastFolder;
  }
  const std::wstring caption = std::wstring(title ? title : L"").substr(0, 127);
  std::wstring chosen;
  if (!chooser.ChooseFolder(caption, initial, chosen)) return false;
  folder = chosen;
  std::lock_guard lock(g_lastFolderMutex);
  g_lastFolder = chosen;
  return true;
}

bool zun_copy_folder(const wchar_t* target, const wchar_t* source, bool overwrite) {
  if (!target || !source) return false;
  const fs::path t = dw::PathFromText(target);
  const fs::path s = dw::PathFromText(source);
  if (NormalText(t) == NormalText(s)) return false;
  return CopyFolder(t, s, overwrite);
}

int32_t zun_get_subfolder(const wchar_t* folder, std::vector<std::wstring>& paths) {
  paths.clear();
  const fs::path base = dw::PathFromText(folder ? folder : L"");
  std::vector<fs::directory_entry> entries;
  if (!ListFolder(base, entries)) return 0;
  for (const fs::directory_entry& entry : entries) {
    if (IsRealDirectory(entry)) paths.push_back(dw::TextFromPath(base / entry.path().filename()));
  }
  return static_cast<int32_t>(paths.size());
}

bool zun_create_folder(const wchar_t* path) {
  if (!path || !*path) return false;
  const fs::path p = dw::PathFromText(path);
  fs::path prefix;
  std::error_code ec;
  for (const fs::path& part : p) {
    if (part.empty()) continue;  // a trailing separator
    prefix /= part;
    if (part == "/" || fs::is_directory(prefix, ec)) continue;
    if (!fs::create_directory(prefix, ec) && !fs::is_directory(prefix, ec)) return false;
  }
  return fs::is_directory(p, ec);
}

bool zun_delete_folder(const wchar_t* path) {
  if (!path || !*path) return false;
  return DeleteFolder(dw::PathFromText(path));
}

uint32_t zun_count_file(const wchar_t* folder, bool recursive) {
  if (!folder) return 0;
  return CountEntries(dw::PathFromText(folder), recursive);
}

bool zun_create_shortcut_icon(const wchar_t* linkPath, const wchar_t* target, const wchar_t* arguments,
                              const wchar_t* workingFolder, const wchar_t* description, const wchar_t* iconFile,
                              int32_t /*iconIndex*/) {
  if (!linkPath || !target) return false;
  const fs::path link = dw::PathFromText(linkPath);
  std::wstring exec = ExecArgument(dw::TextFromPath(dw::PathFromText(target)));
  for (const std::wstring& arg : SplitArguments(arguments)) exec += L" " + ExecArgument(arg);
  std::string text = "[Desktop Entry]\nType=Application\n";
  text += "Name=" + DesktopValue(dw::TextFromPath(link.stem())) + "\n";
  text += "Exec=" + DesktopValue(exec) + "\n";
  if (workingFolder) text += "Path=" + DesktopValue(dw::TextFromPath(dw::PathFromText(workingFolder))) + "\n";
  if (description) text += "Comment=" + DesktopValue(description) + "\n";
  if (iconFile) text += "Icon=" + DesktopValue(dw::TextFromPath(dw::PathFromText(iconFile))) + "\n";
  // A new file renamed over the name, executable from the start: whatever stood there (a link
  // to someone's file, a named pipe) is replaced, never written through.
  if (dw::platform::files::ReplaceWholeFile(link, text, 0777) != 0) return false;
  // An earlier entry replaced keeps its own bits: it is made executable as a new one is.
  std::error_code ec;
  fs::permissions(link, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add, ec);
  return true;
}

bool zun_IsSameFolder(const wchar_t* a, const wchar_t* b) {
  const fs::path fa = FolderOf(a);
  const fs::path fb = FolderOf(b);
  std::error_code ec;
  if (fs::exists(fa, ec) && fs::exists(fb, ec)) return fs::equivalent(fa, fb, ec) && !ec;
  return NormalText(fa) == NormalText(fb);
}

bool zun_IsSameFile(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return false;
  const fs::path pa = NormalText(dw::PathFromText(a));
  const fs::path pb = NormalText(dw::PathFromText(b));
  std::error_code ec;
  if (!fs::exists(pa, ec) || !fs::exists(pb, ec)) return false;
  return pa == pb;
}

bool zun_IsSameFileByFileId(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return false;
  struct stat sa {};
  struct stat sb {};
  if (::stat(dw::PathFromText(a).c_str(), &sa) != 0 || ::stat(dw::PathFromText(b).c_str(), &sb) != 0) return false;
  if (S_ISDIR(sa.st_mode) || S_ISDIR(sb.st_mode)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool zun_CheckAndReplaceFilename(const std::wstring& name, std::wstring& result) {
  static const wchar_t kFrom[] = L"\\/:*?\"<>|";
  static const wchar_t kTo[] = L"\xFFE5\xFF0F\xFF1A\xFF0A\xFF1F\x201D\xFF1C\xFF1E\xFF5C";
  result = name;
  bool replaced = false;
  for (wchar_t& c : result) {
    for (size_t i = 0; i < 9; ++i) {
      if (c == kFrom[i]) {
        c = kTo[i];
        replaced = true;
        break;
      }
    }
  }
  return replaced;
}
