#include "app/shell/model/desktop_integration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

bool IsExecutableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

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

std::string MimeTypeOf(const char* extension) { return std::string("application/x-drainwright-") + extension; }

std::vector<const char*> ExtensionsOf(bool masterMode) {
  if (masterMode) return {"hxf", "hxx"};
  return {"phxf"};
}

bool FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string list = path;
  size_t start = 0;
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
  if (!fieldCode.empty()) line += ' ' + fieldCode;
  return EscapeString(line);
}

std::vector<DesktopAction> DesktopActions(const DesktopEntryInputs& in) {
  std::vector<DesktopAction> actions;
  const fs::path folder = PathFromText(in.appFolder);
  for (const Sibling& s : kSiblings) {
    const fs::path program = folder / PathFromText(s.file);
    if (!in.appFolder.empty() && IsExecutableFile(program)) actions.push_back({s.id, s.nameId, {TextFromPath(program)}});
  }
  actions.push_back({"launch-classic", IDS_LAUNCH_CLASSIC, {in.exePath, L"-classic"}});
  actions.push_back({"open-support-folder", IDS_OPEN_SUPPORT_FOLDER, {L"xdg-open", in.supportFolder}});
  return actions;
}

std::vector<std::string> ProjectMimeTypes(bool masterMode) {
  std::vector<std::string> types;
  for (const char* e : ExtensionsOf(masterMode)) types.push_back(MimeTypeOf(e));
  return types;
}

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
          if (n <= 0) break;
          got += static_cast<size_t>(n);
        }
        ::close(fd);
        if (got == old.size() && old == text) return FileUpdate::Unchanged;
      }
    }
  }
  fs::create_directories(path.parent_path(), ec);
  // Appended piecewise: gcc 12 warns falsely (-Wrestrict) on "." + name + suffix at -O2.
  std::string name = ".";
  name += path.filename().string();
  name += ".XXXXXX";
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
    put += static_cast<size_t>(n);
  }
  // Readable by the desktop's tools like any file of the person's.
  ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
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
  if (!fs::is_regular_file(fs::symlink_status(earlier, ec))) return false;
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
  const bool ours = text.rfind("[Desktop Entry]\n", 0) == 0 && text.find("\nName=DrainWright\n") != std::string::npos &&
                    text.find("\n[Desktop Action open-support-folder]\n") != std::string::npos;
  return ours && ::unlink(earlier.c_str()) == 0;
}

}  // namespace

DesktopIntegrationResult UpdateDesktopIntegration(const DesktopEntryInputs& in, const DesktopProgramRunner& run) {
  DesktopIntegrationResult result;
  fs::path data;
  if (!platform::shell::GetFolder(platform::shell::Folder::DataHome, data)) return result;
  result.entry = WriteFileIfChanged(data / "applications" / kDesktopEntryFileName,
                                    DesktopEntryText(in, DesktopActions(in)));
  if (result.entry != FileUpdate::Failed) result.earlierEntryRemoved = RemoveEarlierEntry(data / "applications");
  result.mimePackage = WriteFileIfChanged(data / "mime" / "packages" / kMimePackageFileName,
                                          MimePackageText(in.masterMode));
  if (result.mimePackage == FileUpdate::Written && run && FindOnPath("update-mime-database")) {
    result.mimeDatabaseRun = run({L"update-mime-database", TextFromPath(data / "mime")});
  }
  return result;
}

}  // namespace dw::shell
