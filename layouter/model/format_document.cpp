// The format editor's document without the toolkit: one format file's store, open checks, new and
// save.
#include "layouter/model/format_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <cwctype>
#include <filesystem>
#include <map>
#include <system_error>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "layouter/model/layouter_settings.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/folder_calls.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/xml/file_strings.h"
#include "layouter/model/layouter_strings.h"
#include "platform/ini/profile.h"
#include "records/base/file_profile.h"
#include "records/base/text_output.h"
#include "records/kinds/draw_format.h"

namespace dw::layouter {

namespace fs = std::filesystem;

int32_t DataVersionForPath(const std::wstring& path) {
  std::wstring ext = TextFromPath(PathFromText(path).extension());
  for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  return ext == L".hxdx" ? kUnicodeDataVersion : kCodePageDataVersion;
}

std::wstring ModifiedTitle(const std::wstring& title, bool wasModified, bool modified, bool hasPath) {
  if (title.empty()) return title;
  if (modified && !wasModified && hasPath) return title + L"*";
  if (!modified && wasModified && title.back() == L'*') return title.substr(0, title.size() - 1);
  return title;
}

CFormatDocument::CFormatDocument() = default;

CFormatDocument::~CFormatDocument() { DeleteTemporaryFiles(); }

void CFormatDocument::Post(const std::wstring& text, bool clearFirst, bool newLine) const {
  if (!m_closing && m_output) m_output(text, clearFirst, newLine);
}

void CFormatDocument::LoadDefaultMaps() {
  const struct {
    const wchar_t* kind;
    CAttributeMap* map;
  } maps[] = {{L"drawformdat", &m_formatDefaults},   {L"drawpendat", &m_penDefaults},
              {L"drawfontdat", &m_fontDefaults},     {L"drawbeltdat", &m_bandDefaults},
              {L"drawsecinfodat", &m_rangeValueDefaults}, {L"drawindxfdat", &m_insertedDxfDefaults},
              {L"drawintextdat", &m_insertedTextDefaults}};
  for (const auto& m : maps) {
    m.map->RemoveAll();
    if (gpObDefManager) gpObDefManager->GetDefValue(m.kind, *m.map);
  }
}

void CFormatDocument::StampProfile(int32_t dataVersion) {
  CFileProfile profile;
  profile.SetAppName(m_version.internalName.c_str());
  profile.SetTarAppName(L"Drain Wright");
  profile.SetVersion(FormatW(L"%d", m_version.majorVersion).c_str());
  profile.SetTarAppVersion(m_version.fileVersion.c_str());
  profile.SetIntention(kFormatIntention);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  wchar_t buffer[32];
  std::wcsftime(buffer, 32, L"%Y %m %d", &local);
  profile.SetDate(buffer);
  std::wcsftime(buffer, 32, L"%H %M %S", &local);
  profile.SetTime(buffer);
  profile.SetDataver(dataVersion);
  SetProfileObject(profile);
}

bool CFormatDocument::NewFormat() {
  LoadDefaultMaps();
  StampProfile(kUnicodeDataVersion);
  if (CreateDrawformdat(m_formatDefaults) == 0) return false;
  for (int32_t kind = 1; kind <= 14; ++kind) {
    CAttributeMap font = m_fontDefaults;
    font.SetAt(L"dfttype", FormatW(L"%d", kind));
    font.SetAt(L"order", FormatW(L"%d", kNewFormatFontOrders[kind - 1]));
    if (CreateDrawfontdat(font) == 0) return false;
  }
  for (int32_t row = 0; row < CDrawpendat::GetPentypeNum(); ++row) {
    const int32_t type = CDrawpendat::GetPentype(row);
    CAttributeMap pen = m_penDefaults;
    pen.SetAt(L"dpdtype", FormatW(L"%d", type));
    pen.SetAt(L"order", FormatW(L"%d", CDrawpendat::GetPentypeOrder(type)));
    if (CreateDrawpendat(pen) == 0) return false;
  }
  SetModifiedFlag(true);
  return true;
}

bool CFormatDocument::ReadFormatFile(const std::wstring& path, std::wstring& message) {
  // Taken before the read: a file swapped in while it is read is not the one a save expects.
  OpenedFile opened = OpenedFile::Of(AbsolutePathFromText(path));
  if (!CreatePipeObjectFromFile(path, message, false)) return false;
  m_opened = std::move(opened);
  if (GetProfileObject().GetIntention() != kFormatIntention) {
    message = FormatLayouterString(IDS_NOT_FORMAT_FILE, path);
    return false;
  }
  IdList ids;
  if (!GetDrawformdatIdList(ids) || ids.empty() || GetDrawformdatObjectOriginal(ids.front()) == nullptr) {
    message = FormatLayouterString(IDS_NO_FORMAT_DATA, path);
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

bool CFormatDocument::OpenFormat(const std::wstring& path, const std::wstring& hxsysIni, std::wstring& message) {
  LoadDefaultMaps();
  Post(FormatLayouterString(IDS_LOADING, path), true, true);
  if (!ReadFormatFile(path, message)) {
    Post(LoadLayouterString(IDS_LOAD_ERROR), false, false);
    return false;
  }
  Post(LoadLayouterString(IDS_LOAD_OK), false, false);
  if (ConvertFormat(hxsysIni)) {
    Post(LoadLayouterString(IDS_CONVERTED), false, true);
    SetModifiedFlag(true);
  }
  return true;
}

bool CFormatDocument::ConvertFormat(const std::wstring& hxsysIni) {
  const CDrawformdat* format = GetDrawformdatObjectOriginal();
  if (format == nullptr) return false;
  if (!format->FindSubAttribute(L"openpipetop")) {
    // Formats from before that attribute kept pen numbers; their colours and widths come from
    // the pen table of the system settings.
    for (int32_t i = 0; i < CDrawpendat::GetDefaultTableNum(); ++i) {
      CDrawpendat::SetDefaultColor(i, static_cast<uint32_t>(i));
      CDrawpendat::SetDefaultWidth(i, 0);
      const std::wstring section = FormatW(L"DRAWPEN%d", i + 1);
      const std::wstring colour = platform::ini::GetPrivateProfileString(section, L"COLOR", {}, hxsysIni);
      const std::wstring width = platform::ini::GetPrivateProfileString(section, L"WIDTH", {}, hxsysIni);
      if (!colour.empty()) CDrawpendat::SetDefaultColor(i, static_cast<uint32_t>(WcstollC(colour.c_str(), nullptr, 10)));
      if (!width.empty()) CDrawpendat::SetDefaultWidth(i, static_cast<uint32_t>(WcstollC(width.c_str(), nullptr, 10)));
    }
  }
  bool changed = false;
  if (VersionConvert()) {
    changed = true;
    SetModifiedFlag(true);
  }
  bool font13 = false, font14 = false;
  if (CreateNewVersionDrawfontdat(kNewFormatFontOrders[12], kNewFormatFontOrders[13], font13, font14)) {
    changed = true;
    SetModifiedFlag(true);
  }
  if (!font13) Post(LoadLayouterString(IDS_FONT13_FAILED), false, true);
  if (!font14) Post(LoadLayouterString(IDS_FONT14_FAILED), false, true);
  std::map<int32_t, int32_t> pens;
  if (CreateNewVersionDrawpendat(pens)) {
    changed = true;
    SetModifiedFlag(true);
  }
  for (const auto& [type, id] : pens) {
    if (id == 0) Post(FormatLayouterString(IDS_PEN_CREATE_FAILED, CDrawpendat::GetPentypeString(type)), false, true);
  }
  return changed;
}

bool CFormatDocument::WriteFormatFile(const std::wstring& path, std::wstring& message) {
  std::vector<std::wstring> warnings;
  return WriteFormatFile(path, false, message, warnings);
}

bool CFormatDocument::WriteFormatFile(const std::wstring& path, bool backup, std::wstring& message,
                                      std::vector<std::wstring>& warnings) {
  const int32_t dataVersion = DataVersionForPath(path);
  StampProfile(dataVersion);
  const fs::path target = AbsolutePathFromText(path);
  // Another program's save of the format since it was read (another dwlayouter's, a rename over
  // it) is replaced only when the person says so: asked as DrainWright asks about a project. From
  // the check to the rename the file is locked against the saves of the others.
  CReplaceLock replaceLock;
  bool confirmedOther = false;
  const bool ownName = m_opened.valid && fs::absolute(target).lexically_normal() == m_opened.name;
  // What stands at the name as the check sees it, opened: the backup copies that (or the bytes read).
  // The file calls wait on the folder off the window's thread (keeper/files/folder_calls.h).
  CheckedName checked;
  if (ownName) {
    CReplaceLock::Result locked = CReplaceLock::Result::NoFile;
    bool changed = false;
    WaitOnFolderOf(target, [&] {
      if (m_confirm) {
        locked = replaceLock.Take(target, 0);
        if (locked == CReplaceLock::Result::Busy) locked = replaceLock.Take(target, 30000);
      }
      checked = CheckedName::Of(m_opened);
      changed = checked.Changed(m_opened) ||
                (locked == CReplaceLock::Result::Busy && checked.now.state == NameNow::State::Opened);
    });
    if (m_confirm && changed) {
      if (!m_confirm(xml::FormatFileString(xml::kIdsChangedOnDisk, {TextFromPath(target)}))) {
        message.clear();
        return false;
      }
      confirmedOther = true;
    }
  }
  CAtomicFile file;
  // The format the person opened: a link of theirs at its name is saved through; anything else
  // put at its name since it was read refuses the save, named (a file the person said to save
  // over takes the new file in its place).
  file.ExpectOpened(confirmedOther ? nullptr : &m_opened);
  bool opened = false;
  WaitOnFolderOf(target, [&] {
    if (!(opened = file.Open(target, message, CAtomicFile::AtName::FollowLink))) return;
    std::error_code ec;
    if (backup && fs::exists(target, ec)) {
      // A failed copy does not stop the save (the format itself is still written safely) but is
      // told. The backup holds the bytes the check saw (the file read, or the one the person said
      // to save over), from a descriptor, never what stands at the name by now, with their rules,
      // and is a new regular file at its name, never written through a link standing there.
      const fs::path bak(target.native() + ".bak");
      std::wstring reason;
      const bool copied = ownName ? CopyBackupReplacing(checked.BackupFd(m_opened), m_opened, target, bak, reason)
                                  : CopyFileReplacing(target, bak, reason, CopyAs::Backup, &m_opened);
      if (!copied) warnings.push_back(reason);
    }
  });
  if (!opened) return false;
  CFolderWaitOutput waited(file);
  CEncodedWriter writer(waited, dataVersion, path);
  bool written = false;
  try {
    written = WritePipeObject(writer, message, dataVersion);
  } catch (const CFileWriteError&) {
    written = false;
    if (message.empty()) message = file.WriteFailure();
  }
  if (!written) {
    if (message.empty()) message = file.WriteFailure();
    WaitOnFolderOf(target, [&] { file.Discard(); });
    return false;
  }
  bool committed = false;
  WaitOnFolderOf(target, [&] { committed = file.Commit(message); });
  if (!committed) return false;
  if (!file.RulesNotKept().empty()) warnings.push_back(file.RulesNotKept());
  m_opened = file.Saved();
  return true;
}

bool CFormatDocument::SaveFormat(const std::wstring& path, bool backup, std::wstring& message) {
  Post(FormatLayouterString(IDS_STORING, path), true, true);
  std::vector<std::wstring> warnings;
  const bool saved = WriteFormatFile(path, backup, message, warnings);
  for (const std::wstring& warning : warnings) Post(warning, false, true);
  if (!saved) {
    // An empty message: the person chose not to save over another program's change.
    Post(LoadLayouterString(message.empty() ? IDS_STORE_CANCELLED : IDS_STORE_ERROR), false, false);
    return false;
  }
  Post(LoadLayouterString(IDS_STORE_OK), false, false);
  SetModifiedFlag(false);
  return true;
}

std::wstring CFormatDocument::CreateTempFilePath(const std::wstring& baseFolder) {
  std::error_code ec;
  fs::path folder = PathFromText(baseFolder);
  if (folder.empty()) return {};
  // The base folder (the user's data folder) may not exist yet on a fresh account.
  fs::create_directories(folder, ec);
  // A folder of the user's own: others can neither read the copies nor put a file in their place.
  for (const wchar_t* part : {kMakerName, kApplicationTitle}) {
    folder /= part;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
    if ((st.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return {};
  }
  std::string pattern = (folder / "dfdXXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  const std::wstring path = TextFromPath(fs::path(pattern));
  m_temporaryFiles.push_back(path);
  return path;
}

void CFormatDocument::DeleteTemporaryFiles() {
  std::error_code ec;
  for (const std::wstring& path : m_temporaryFiles) fs::remove(PathFromText(path), ec);
  m_temporaryFiles.clear();
}

}  // namespace dw::layouter
