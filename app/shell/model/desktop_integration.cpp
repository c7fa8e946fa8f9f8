// The main program's desktop entry with its start tasks, and its shared-MIME package.
#include "app/shell/model/desktop_integration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <system_error>

#include "app/shell/model/shell_strings.h"
#include "base/app/module.h"
#include "base/files/path_text.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"

namespace dw::shell {

namespace fs = std::filesystem;

namespace {

// The sibling programs the start tasks offer, in their order, with their titles.
struct Sibling {
  // Goes unescaped into the Actions list and into the group header, so it must hold no ';' or ']'.
  const char* id;
  const wchar_t* file;
  uint32_t nameId;
};
constexpr Sibling kSiblings[] = {
    {"launch-dwshaft", L"dwshaft", IDS_LAUNCH_MANHOLE_DB_EDITOR},
    {"launch-dwconduit", L"dwconduit", IDS_LAUNCH_PIPE_SECTION_DB_EDITOR},
    {"launch-dwlayouter", L"dwlayouter", IDS_LAUNCH_LONGITUDINAL_FORMAT_EDITOR},
    {"launch-ravid", L"Ravid", IDS_LAUNCH_LONGITUDINAL_SECTION_VIEWER},
};

// The type test is needed because a folder can pass X_OK too. Links are followed, so a link to a
// program counts.
bool IsExecutableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// Takes the language as an argument instead of using the one in effect, because the entry carries
// the English and the Japanese title side by side.
std::string Text(uint32_t id, Language language) {
  std::wstring text;
  GetShellModuleHandle()->FindString(id, language, text);
  return platform::text::ToUtf8(text);
}

// A desktop-entry string: no raw line breaks or tabs, backslashes doubled.
std::string EscapeString(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Works in one pass over the input, so the '&' of an entity just written is not escaped again.
std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// "hxf" gives "application/x-drainwright-hxf". The entry's MimeType line and the MIME package both
// take their types from here and so stay in step.
std::string MimeTypeOf(const char* extension) { return std::string("application/x-drainwright-") + extension; }

// The same sets that IsRecentFileExtension accepts for each mode.
std::vector<const char*> ExtensionsOf(bool masterMode) {
  if (masterMode) return {"hxf", "hxx"};
  return {"phxf"};
}

// Walks PATH itself so that a tool is started only when it is there. Empty parts are skipped, and
// without PATH nothing is found.
bool FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string list = path;
  size_t start = 0;
  // Equality is allowed because a list ending in ':' leaves start at the size; the last part is
  // then empty and the loop breaks.
  while (start <= list.size()) {
    const size_t end = list.find(':', start);
    const std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!folder.empty() && IsExecutableFile(fs::path(folder) / program)) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

// An argument like a b% becomes "a b%%" with its quotes. An empty one becomes a pair of quotes,
// since it would otherwise vanish from the line. Bytes from 0x80 up count as safe, so Japanese
// letters alone cause no quoting.
std::string DesktopExecArgument(const std::wstring& argument) {
  const std::string text = platform::text::ToUtf8(argument);
  bool quote = text.empty();
  std::string escaped;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool safe = (u >= 0x80) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '.' || c == '-' || c == '_' || c == '+' || c == ',' || c == ':' || c == '@' ||
                      c == '=' || c == '%';
    if (!safe) quote = true;
    // None of these four is in the safe set, so the backslash only ever appears inside quotes.
    if (c == '"' || c == '`' || c == '$' || c == '\\') escaped += '\\';
    escaped += c;
    if (c == '%') escaped += '%';
  }
  return quote ? "\"" + escaped + "\"" : escaped;
}

std::string DesktopExecLine(const std::vector<std::wstring>& argv, const std::string& fieldCode) {
  std::string line;
  for (const std::wstring& a : argv) {
    if (!line.empty()) line += ' ';
    line += DesktopExecArgument(a);
  }
  // The field code is added raw: DesktopExecArgument would double its '%' and turn %f into literal
  // text.
  if (!fieldCode.empty()) line += ' ' + fieldCode;
  // A second layer of escaping on top of the quoting: a$b is first quoted as "a\$b", and here its
  // backslash is doubled to give "a\\$b".
  return EscapeString(line);
}

std::vector<DesktopAction> DesktopActions(const DesktopEntryInputs& in) {
  std::vector<DesktopAction> actions;
  const fs::path folder = PathFromText(in.appFolder);
  for (const Sibling& s : kSiblings) {
    const fs::path program = folder / PathFromText(s.file);
    // With an empty folder the path would be relative and be looked up in the current directory,
    // hence the first test.
    if (!in.appFolder.empty() && IsExecutableFile(program)) actions.push_back({s.id, s.nameId, {TextFromPath(program)}});
  }
  // These two are added without a check, so the list is never empty.
  actions.push_back({"launch-classic", IDS_LAUNCH_CLASSIC, {in.exePath, L"-classic"}});
  actions.push_back({"open-support-folder", IDS_OPEN_SUPPORT_FOLDER, {L"xdg-open", in.supportFolder}});
  return actions;
}

std::vector<std::string> ProjectMimeTypes(bool masterMode) {
  std::vector<std::string> types;
  for (const char* e : ExtensionsOf(masterMode)) types.push_back(MimeTypeOf(e));
  return types;
}

// The Actions line and the groups below it are built from the same list, so each announced key has
// its group and the order matches.
std::string DesktopEntryText(const DesktopEntryInputs& in, const std::vector<DesktopAction>& actions) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.4\n"
      "Name=DrainWright\n"
      "GenericName=Sewer network design\n"
      "GenericName[ja]=" + platform::text::ToUtf8(L"下水道管網の設計") + "\n"
      "Comment=Design of sewer networks: webs, routes, spans and manholes\n"
      "Comment[ja]=" + platform::text::ToUtf8(L"下水道の管網（処理区・路線・スパン・人孔）を設計し、計算して縦断図を作ります") + "\n"
      "Exec=" + DesktopExecLine({in.exePath}, "%f") + "\n"
      "Icon=drainwright\n"
      "Terminal=false\n"
      "Categories=Science;Engineering;\n"
      "MimeType=";
  for (const std::string& type : ProjectMimeTypes(in.masterMode)) text += type + ";";
  text += "\nActions=";
  for (const DesktopAction& a : actions) text += a.id + ";";
  text += "\n";
  for (const DesktopAction& a : actions) {
    text += "\n[Desktop Action " + a.id + "]\n";
    text += "Name=" + EscapeString(Text(a.nameId, Language::English)) + "\n";
    text += "Name[ja]=" + EscapeString(Text(a.nameId, Language::Japanese)) + "\n";
    text += "Exec=" + DesktopExecLine(a.argv) + "\n";
  }
  return text;
}

std::string MimePackageText(bool masterMode) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const char* e : ExtensionsOf(masterMode)) {
    text += "  <mime-type type=\"" + EscapeXml(MimeTypeOf(e)) + "\">\n";
    text += "    <comment>DRAIN WRIGHT File</comment>\n";
    text += "    <comment xml:lang=\"ja\">" + EscapeXml(platform::text::ToUtf8(L"DRAIN WRIGHTファイル")) + "</comment>\n";
    text += "    <sub-class-of type=\"application/xml\"/>\n";
    text += "    <glob pattern=\"*." + std::string(e) + "\"/>\n";
    text += "  </mime-type>\n";
  }
  text += "</mime-info>\n";
  return text;
}

// Returns Unchanged without touching the file when size and bytes agree; callers use that to
// decide whether the desktop's tools must run. When the old file can't be opened or fully read, it
// is simply written anew.
FileUpdate WriteFileIfChanged(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    const uintmax_t size = fs::file_size(path, ec);
    if (!ec && size == text.size()) {
      std::string old(text.size(), '\0');
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) {
        size_t got = 0;
        while (got < old.size()) {
          const ssize_t n = ::read(fd, old.data() + got, old.size() - got);
          if (n < 0 && errno == EINTR) continue;
          // An error or an early end leaves got short of the size, so the comparison below fails
          // and the file is written.
          if (n <= 0) break;
          got += static_cast<size_t>(n);
        }
        ::close(fd);
        if (got == old.size() && old == text) return FileUpdate::Unchanged;
      }
    }
  }
  // The error code is not looked at here: if the folder could not be made, mkstemp fails and
  // reports it.
  fs::create_directories(path.parent_path(), ec);
  // Appended piecewise: gcc 12 warns falsely (-Wrestrict) on "." + name + suffix at -O2.
  std::string name = ".";
  name += path.filename().string();
  name += ".XXXXXX";
  // The temporary file sits in the target's own folder because rename can't cross file systems.
  // mkstemp replaces the six X in place, so temp holds the real name afterwards.
  std::string temp = (path.parent_path() / name).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return FileUpdate::Failed;
  size_t put = 0;
  bool ok = true;
  while (put < text.size()) {
    const ssize_t n = ::write(fd, text.data() + put, text.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    // write may take fewer bytes than asked, so the next round goes on from here.
    put += static_cast<size_t>(n);
  }
  // Readable by the desktop's tools like any file of the person's.
  ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  // close stands first in the expression so that the descriptor is released even when an earlier
  // step failed.
  ok = (::close(fd) == 0) && ok;
  // Comes after the flush and close, so that a reader finds either the old file or the complete
  // new one under this name.
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return FileUpdate::Failed;
  }
  return FileUpdate::Written;
}

namespace {

// The earlier name's entry goes when it is a regular file (no link followed) that this program
// wrote: its start tasks' action and name are there.
bool RemoveEarlierEntry(const fs::path& folder) {
  const fs::path earlier = folder / kEarlierDesktopEntryFileName;
  std::error_code ec;
  // symlink_status looks at the name itself, so a link is not taken for a regular file; a missing
  // entry ends here too.
  if (!fs::is_regular_file(fs::symlink_status(earlier, ec))) return false;
  // The name may have changed since the test above: O_NOFOLLOW refuses a link, and O_NONBLOCK
  // keeps the open from waiting on a pipe.
  const int fd = ::open(earlier.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || text.size() > 65536) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  // rfind with position 0 matches only at the very start. The line break before Name= keeps the
  // GenericName line from matching.
  const bool ours = text.rfind("[Desktop Entry]\n", 0) == 0 && text.find("\nName=DrainWright\n") != std::string::npos &&
                    text.find("\n[Desktop Action open-support-folder]\n") != std::string::npos;
  return ours && ::unlink(earlier.c_str()) == 0;
}

// A small text file whole; empty when it is missing, not a regular file or unreadable.
std::string ReadSmallFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat info {};
  std::string text;
  // The type is checked on the open descriptor, so the check and the reading concern the same
  // file.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || text.size() > (1u << 22)) break;
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return text;
}

// The "[MIME Cache]" group of a cache text: each type with its entries in their order.
std::map<std::string, std::vector<std::string>> MimeCacheTypes(const std::string& text) {
  std::map<std::string, std::vector<std::string>> types;
  bool inGroup = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line break still counts.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.front() == '[') {
      // Any other group header switches the reading off until the right one comes.
      inGroup = line == "[MIME Cache]";
      continue;
    }
    const size_t equals = line.find('=');
    if (!inGroup || equals == std::string::npos || equals == 0) continue;
    // Creates the type even when no ids follow, and a type listed twice collects its ids in one
    // list.
    std::vector<std::string>& ids = types[line.substr(0, equals)];
    size_t at = equals + 1;
    while (at < line.size()) {
      size_t semi = line.find(';', at);
      if (semi == std::string::npos) semi = line.size();
      // Empty parts are dropped: "t=a;;b" gives a and b.
      if (semi > at) ids.push_back(line.substr(at, semi - at));
      at = semi + 1;
    }
  }
  return types;
}

}  // namespace

std::string MimeCacheWithEntry(const std::string& old, const std::vector<std::string>& types, const std::string& id) {
  std::map<std::string, std::vector<std::string>> cache = MimeCacheTypes(old);
  for (auto& [type, ids] : cache) ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  for (const std::string& type : types) {
    std::vector<std::string>& ids = cache[type];
    ids.insert(ids.begin(), id);
  }
  std::string text = "[MIME Cache]\n";
  for (const auto& [type, ids] : cache) {
    // A type whose only entry was the id is left empty by the removal and gets no line.
    if (ids.empty()) continue;
    text += type + "=";
    for (const std::string& each : ids) text += each + ";";
    text += "\n";
  }
  return text;
}

bool MimeCacheListsEntry(const std::string& cache, const std::vector<std::string>& types, const std::string& id) {
  const std::map<std::string, std::vector<std::string>> listed = MimeCacheTypes(cache);
  for (const auto& [type, ids] : listed) {
    const bool ours = std::find(types.begin(), types.end(), type) != types.end();
    // One of our types must have the id in front, not just somewhere; under any other type the id
    // must not occur at all.
    if (ours ? (ids.empty() || ids.front() != id) : std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
  }
  // The loop above sees only types the cache has, so a wanted type with no line is caught here.
  for (const std::string& type : types)
    if (listed.find(type) == listed.end()) return false;
  return true;
}

// The entry comes first, then the clearing of the earlier name, then the cache beside the entry,
// and last the MIME package. A failed entry skips the two middle steps but not the package.
DesktopIntegrationResult UpdateDesktopIntegration(const DesktopEntryInputs& in, const DesktopProgramRunner& run) {
  DesktopIntegrationResult result;
  fs::path data;
  // Without a data folder nothing is written, and both files keep their default state Failed.
  if (!platform::shell::GetFolder(platform::shell::Folder::DataHome, data)) return result;
  result.entry = WriteFileIfChanged(data / "applications" / kDesktopEntryFileName,
                                    DesktopEntryText(in, DesktopActions(in)));
  // Waits for the new entry to be in place, so that a failed write doesn't leave the person
  // without either.
  if (result.entry != FileUpdate::Failed) result.earlierEntryRemoved = RemoveEarlierEntry(data / "applications");
  if (result.entry != FileUpdate::Failed) {
    // The entry masks an installed one of its name: the cache beside it gives it its types.
    const fs::path applications = data / "applications";
    const fs::path cache = applications / kMimeCacheFileName;
    const std::vector<std::string> types = ProjectMimeTypes(in.masterMode);
    // An unchanged entry is not enough to stop here, because the cache may be missing or list the
    // types differently.
    if (result.entry == FileUpdate::Written || !MimeCacheListsEntry(ReadSmallFile(cache), types, kDesktopEntryFileName)) {
      // An empty runner is allowed and means no tool is started; calling it would throw.
      if (run && FindOnPath("update-desktop-database"))
        result.desktopDatabaseRun = run({L"update-desktop-database", TextFromPath(applications)});
      // Read again because the tool may have rewritten the cache; merging into the earlier text
      // would undo its work.
      const std::string now = ReadSmallFile(cache);
      if (!MimeCacheListsEntry(now, types, kDesktopEntryFileName))
        result.mimeCache = WriteFileIfChanged(cache, MimeCacheWithEntry(now, types, kDesktopEntryFileName));
    }
  }
  result.mimePackage = WriteFileIfChanged(data / "mime" / "packages" / kMimePackageFileName,
                                          MimePackageText(in.masterMode));
  // An unchanged package needs no rebuild. The tool gets the "mime" folder, not the "packages"
  // folder the file lies in.
  if (result.mimePackage == FileUpdate::Written && run && FindOnPath("update-mime-database")) {
    result.mimeDatabaseRun = run({L"update-mime-database", TextFromPath(data / "mime")});
  }
  return result;
}

}  // namespace dw::shell
