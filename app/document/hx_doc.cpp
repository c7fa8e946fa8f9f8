// The open project without the toolkit: its store, state and areas, open, save and close, locks and
// auto-save runs.
#include "app/document/hx_doc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <iterator>
#include <map>
#include <vector>
#include <stdexcept>

#include "app/document/doc_calc.h"
#include "app/document/doc_catalogues.h"
#include "app/document/doc_file_system.h"
#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/write_refusal.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/renumber.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "records/base/attribute_map.h"
#include "records/base/object_types.h"
#include "records/kinds/draw_format.h"

namespace dw::doc {

namespace fs = std::filesystem;

namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return text;
}

// The system's account of an errno value.
std::wstring DocErrorText(int error) { return platform::text::FromUtf8(std::strerror(error)); }

// The save's bytes on their way to the atomic file, through the seam's failure hook.
class CSeamedOutput : public IByteOutput {
 public:
  using FolderCalls = std::function<void(const std::function<void()>&)>;
  // `onFolder` runs the writes that reach the file (a full buffer's), as the save's other file
  // calls run.
  CSeamedOutput(CAtomicFile& file, CDocFileSystem& fileSystem, FolderCalls onFolder)
      : m_file(file), m_fs(fileSystem), m_onFolder(std::move(onFolder)) {}
  void WriteBytes(std::string_view bytes) override {
    if (const int error = m_fs.Fault(FsStep::Write)) {
      m_failure = DocErrorText(error);
      throw CFileWriteError(m_failure);
    }
    if (m_onFolder && m_file.WritesOut(bytes.size())) {
      m_onFolder([&] { m_file.WriteBytes(bytes); });
      return;
    }
    m_file.WriteBytes(bytes);
  }
  const std::wstring& Failure() const noexcept { return m_failure.empty() ? m_file.WriteFailure() : m_failure; }

 private:
  CAtomicFile& m_file;
  CDocFileSystem& m_fs;
  FolderCalls m_onFolder;
  std::wstring m_failure;
};

// The old file on its way to the ".bak". It is made ready under a hidden name beside the ".bak"
// before the save replaces the file (a second name of the file the project was read from, made
// from the descriptor held on it, or a copy of its bytes where the file system has no second names,
// makes them by name only, or the file is on another one), and takes the
// ".bak"'s name only once the new file stands. Until then the ".bak" holds the version before:
// a save that fails or is killed at any step keeps it, and what a killed one leaves under the
// hidden name the next save sweeps away.
class CPendingBackup {
 public:
  CPendingBackup() = default;
  CPendingBackup(const CPendingBackup&) = delete;
  CPendingBackup& operator=(const CPendingBackup&) = delete;
  ~CPendingBackup() { Drop(); }

  // Readies the bytes of the open file `held` (CheckedName::BackupFd: the file read, never what
  // stands at the name `old` by now) for `bak`; false with the system's account when it can't.
  // Without a descriptor (-1), `old` itself, only while it is the file read.
  bool Ready(int held, const OpenedFile& read, const fs::path& old, const fs::path& bak, std::wstring& message) {
    Drop();
    m_bak = bak;
    const fs::path link = HiddenSaveName(bak, "link");
    ::unlink(link.c_str());
    if (held < 0) return Copy(-1, read, old, bak, message);
    // Where a second name is made by the name (a share served by a program in user space), it
    // would be of whatever stands at the name now: the bytes held are copied.
    if (AnswersByName(held)) return Copy(held, read, old, bak, message);
    const std::string self = "/proc/self/fd/" + std::to_string(held);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, link.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      m_link = link;
      return true;
    }
    // No second name here (the file system has none, the file read no longer has a name of its
    // own, no /proc): a copy of the bytes held. Any other failure (a failing disk, a full one) is
    // told: the ".bak" stays as it was.
    const int error = errno;
    if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOTSUP && error != EOPNOTSUPP &&
        error != ENOSYS && error != ENOENT && error != EACCES) {
      message = DocErrorText(error);
      return false;
    }
    return Copy(held, read, old, bak, message);
  }
  bool IsReady() const noexcept { return !m_link.empty() || m_copy != nullptr; }

  // Gives the readied bytes the ".bak"'s name in one step; false with the system's account (the
  // ".bak" then as it was, the hidden name gone).
  bool Finish(std::wstring& message) {
    if (!m_link.empty()) {
      const int result = ::rename(m_link.c_str(), m_bak.c_str());
      const int error = errno;
      // Two names of one file rename into each other without a change: the ".bak" was the old
      // file already (left so by a save of an earlier version of this program), and the hidden
      // name goes.
      ::unlink(m_link.c_str());
      m_link.clear();
      if (result != 0) message = DocErrorText(error);
      return result == 0;
    }
    if (m_copy != nullptr) {
      const bool done = m_copy->Replace(message);
      m_copy.reset();
      return done;
    }
    return false;
  }

  void Drop() noexcept {
    if (!m_link.empty()) ::unlink(m_link.c_str());
    m_link.clear();
    m_copy.reset();  // discards its temporary file
  }

 private:
  // Copies the old file's bytes to a temporary file beside the ".bak", flushed and named. The copy
  // takes the ".bak"'s own name: a link standing there is replaced, never written through.
  bool Copy(int held, const OpenedFile& read, const fs::path& from, const fs::path& to, std::wstring& message) {
    auto out = std::make_unique<CAtomicFile>();
    if (!out->Open(to, message, CAtomicFile::AtName::Replace)) return false;
    const bool copied = held >= 0 ? CopyReadInto(held, read, from, *out, message)
                                  : CopyBytesInto(from, *out, message, CopyAs::Backup, &read);
    if (!copied || !out->Prepare(message)) return false;
    m_copy = std::move(out);
    return true;
  }

  fs::path m_bak;
  fs::path m_link;
  std::unique_ptr<CAtomicFile> m_copy;
};

std::time_t SystemClock() { return std::time(nullptr); }

// How long a save waits for another save of the same file to end (a large project on a slow disk).
constexpr int kReplaceLockWaitMs = 30000;

// Removes a file that holds nothing (an auto-save name reserved but never written).
void RemoveIfEmpty(const std::wstring& file) {
  if (file.empty()) return;
  std::error_code error;
  const fs::path path = PathFromText(file);
  if (fs::is_regular_file(fs::symlink_status(path, error)) && fs::file_size(path, error) == 0 && !error)
    fs::remove(path, error);
}

}  // namespace

CHxDoc::CHxDoc(IDocSettings& settings, IDocWindow* window, Clock clock)
    : m_settings(settings),
      m_pWindow(window),
      m_clock(clock ? std::move(clock) : Clock(SystemClock)),
      m_catalogues(std::make_unique<CDocCatalogues>(*this)),
      m_sheets(std::make_unique<CDocSheets>(*this)),
      m_layouts(std::make_unique<CDocLayouts>(*this)),
      m_calc(std::make_unique<CDocCalc>(*this)),
      m_network(std::make_unique<CDocNetwork>(*this)),
      m_files(std::make_unique<CDocFiles>(*this)) {}

CHxDoc::~CHxDoc() {
  if (m_pAutoSaveRun != nullptr) {
    m_pAutoSaveRun->Stop(m_closeBound);
    m_pAutoSaveRun.reset();
  }
  m_pObjectManager.reset();
}

void CHxDoc::Line(const std::wstring& text, bool beep) {
  if (m_pWindow != nullptr) m_pWindow->AppendMessageLine(text, beep);
}

void CHxDoc::Fail(const std::wstring& text) {
  GetUserInterface().MessageBox(text, m_settings.GetProductName(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
  if (m_pWindow != nullptr) m_pWindow->ResetFrameTitle();
}

// ---- lifecycle ----

void CHxDoc::DeleteContents() {
  if (m_pWindow != nullptr) m_pWindow->ClearMessagePane();
  m_curRouteId = m_curWebId = m_projectId = 0;
  std::fill(std::begin(m_currentObjects), std::end(m_currentObjects), 0);
  m_layoutState = m_outputPageNo = m_checkPageNo = 1;
}

bool CDocFiles::OnNewDocument(int32_t frameViewId) {
  if (frameViewId == kProjectFrameFull || frameViewId == kProjectFrameSlave) {
    if (!CreateNewProject()) return false;
    m_settings.SetAutoSaveFileName(GetAutoSaveFileName({}, true));
    if (m_settings.IsAutoSave() && m_pWindow != nullptr) m_pWindow->StartAutoSaveTimer();
    return true;
  }
  if (frameViewId == kWebFrame) return CreateNewWeb();
  return false;
}

bool CDocFiles::OnOpenDocument(const std::wstring& path) {
  // The file is read into a store of its own: a file that can't become a project leaves the
  // open project (if any) as it was.
  auto store = std::make_unique<CObjectManager>();
  store->SetRegKey(m_settings.GetRegistryKey());

  // A file of a newer version is refused on its header alone, before any record is read.
  {
    CFileProfile header;
    std::wstring ignored;
    if (ReadProfileHeader(path, header, ignored) && header.GetDataver() > kHighestDataVersion) {
      Fail(LoadDocString(IDS_DATA_VERSION_TOO_NEW));
      return false;
    }
  }
  std::wstring error;
  // Taken before the read: a file swapped in while it is read is not the one a save expects.
  OpenedFile opened = OpenedFile::Of(AbsolutePathFromText(path));
  if (!dw::CreatePipeObjectFromFile(*store, path, error, false)) {
    Fail(error);
    return false;
  }
  // A city's file: the numbering, the completions and the indexes after the read take a second
  // and more; the loading window stays up through them and the program keeps answering.
  std::unique_ptr<IProgress> loading = LoadingProgressAfterRead(path);
  auto answering = std::make_unique<CKeepAnswering>(loading.get());
  const CFileProfile profile = store->GetProfileObject();
  if (profile.GetDataver() > kHighestDataVersion) {
    Fail(LoadDocString(IDS_DATA_VERSION_TOO_NEW));
    return false;
  }
  const int32_t intention = profile.GetIntention();
  if (!m_settings.IsSlaveMode()) {
    if (intention == kIntentionSlave) {
      Fail(LoadDocString(IDS_FILE_CANNOT_BE_READ));
      return false;
    }
    CRenumber renumber(store.get());
    if (!renumber.Run(error)) {
      Fail(error);
      return false;
    }
  } else if (intention != kIntentionSlave) {
    Fail(LoadDocString(IDS_FILE_CANNOT_BE_READ));
    return false;
  }
  int32_t projectId = 0;
  if (!store->GetProjectId(projectId)) {
    // A header-only file, or a catalogue opened by mistake: say so rather than fail in silence.
    Fail(FormatDocString(IDS_NO_PROJECT_RECORD, path));
    return false;
  }

  // The new project is read: the open one ends here (its windows close, its auto-save stops,
  // its file goes).
  if (m_pObjectManager != nullptr) {
    if (m_pViews != nullptr) m_pViews->CloseAllViews();
    OnCloseDocument();
  }
  m_pObjectManager = std::move(store);
  m_curWebId = 0;
  m_projectId = projectId;
  KeepWindowAnswering(true);
  if (m_doc.Layouts().LoadProfileLayout() > 0) m_layoutState = 2;
  KeepWindowAnswering(true);
  InitAfterOpen();
  IdList webs;
  m_curWebId = m_pObjectManager->GetWebIdList(webs) && !webs.empty() ? webs.front() : 0;
  // Within the open: the first design of a web would otherwise pay for indexing every area set
  // of the project.
  m_pObjectManager->PrepareReferenceIndexes();
  KeepWindowAnswering(true);
  // The explorer's build shows a window of its own.
  answering.reset();
  loading.reset();
  if (m_pWindow != nullptr) m_pWindow->RebuildProjectTree();
  m_bModified = false;
  m_readOnly = false;
  m_stampedFile = AbsolutePathFromText(path);
  // The stamp of the file as it was opened for the read (taken before it): a change made while it
  // was read is a change the save asks about.
  m_stamp = opened.stamp.valid ? opened.stamp : FileStamp::Of(m_stampedFile);
  m_opened = std::move(opened);
  m_settings.SetAutoSaveFileName(GetAutoSaveFileName(path, false));
  m_settings.SetCurrentProject(path);
  if (m_settings.IsAutoSave() && m_pWindow != nullptr) m_pWindow->StartAutoSaveTimer();
  return true;
}

namespace {

// Names are case-sensitive here: the same project is the same text or the same file.
bool SameProject(const std::wstring& a, const std::wstring& b) {
  if (a == b) return true;
  std::error_code error;
  return !a.empty() && !b.empty() && fs::equivalent(AbsolutePathFromText(a), AbsolutePathFromText(b), error);
}

}  // namespace

void CDocFiles::TakeLockAfterSave(CProjectLock& lock, const std::wstring& path, const std::wstring& product) {
  const fs::path project = AbsolutePathFromText(path);
  // The lock's file calls wait on the folder as the save's did.
  LockTake take;
  GetUserInterface().WaitOnFolder(TextFromPath(project.parent_path()), nullptr,
                                  [&] { take = lock.Take(project, product); });
  if (take) return;
  const std::wstring lockName = TextFromPath(take.finding.file);
  // Saved, but held by no lock here: said, with why (what stands at the lock's name, who holds
  // it, or the system's reason).
  switch (take.outcome) {
    case LockTake::NotALock:
      Line(FormatDocString(IDS_SAVED_WITHOUT_LOCK, path, lockName, LockNameKindText(take.finding.kind)), true);
      break;
    case LockTake::Held:
      if (take.finding.readError != 0) {
        Line(FormatDocString(IDS_SAVED_LOCK_NOT_MADE, path, lockName, DocErrorText(take.finding.readError)), true);
      } else {
        Line(FormatDocString(IDS_SAVED_LOCK_HELD, path, take.finding.holder.Describe()), true);
      }
      break;
    default:
      Line(FormatDocString(IDS_SAVED_LOCK_NOT_MADE, path, lockName, DocErrorText(take.error != 0 ? take.error : EIO)), true);
      break;
  }
}

void CDocFiles::CheckLock(CProjectLock& lock, const std::wstring& path, bool everyTime) {
  LockCheck check;
  GetUserInterface().WaitOnFolder(TextFromPath(AbsolutePathFromText(path).parent_path()), nullptr,
                                  [&] { check = lock.Check(); });
  if (check.outcome == LockCheck::NoneHeld && !check.lost && !everyTime) return;
  switch (check.outcome) {
    case LockCheck::TakenBack:
      Line(FormatDocString(IDS_LOCK_TAKEN_BACK, path), false);
      break;
    case LockCheck::NoneHeld:
      if (check.take.outcome == LockTake::Held && check.take.finding.readError != 0) {
        // A lock that can't be read stands there now: it names no holder.
        Line(FormatDocString(IDS_LOCK_NOT_MADE_AGAIN, path, TextFromPath(check.take.finding.file),
                             DocErrorText(check.take.finding.readError)),
             true);
      } else if (check.take.outcome == LockTake::Held) {
        Line(FormatDocString(IDS_LOCK_NOW_ELSEWHERE, path, check.take.finding.holder.Describe()), true);
      } else if (check.take.outcome == LockTake::NotALock) {
        Line(FormatDocString(IDS_SAVED_WITHOUT_LOCK, path, TextFromPath(check.take.finding.file),
                             LockNameKindText(check.take.finding.kind)),
             true);
      } else {
        Line(FormatDocString(IDS_LOCK_NOT_MADE_AGAIN, path, TextFromPath(check.take.finding.file),
                             platform::text::FromUtf8(std::strerror(check.take.error))),
             true);
      }
      break;
    default:
      break;
  }
}

void CDocFiles::SetReadOnly(bool readOnly) {
  m_readOnly = readOnly;
  if (!readOnly || m_stampedFile.empty()) return;
  if (const std::wstring refusal = WriteRefusalOf(m_stampedFile); !refusal.empty())
    Line(FormatDocString(IDS_NOT_WRITABLE_OPENED, TextFromPath(m_stampedFile), refusal), false);
}

CDocFiles::OpenAs CDocFiles::AskHowToOpen(const std::wstring& path, CProjectLock& lock, const std::wstring& product) {
  enum : int32_t { kReadOnly = 1, kCopy = 2, kTakeOver = 3 };
  const fs::path project = AbsolutePathFromText(path);
  // A project that is not there has nothing to lock: the read that follows names what is missing.
  // Nor has anything but a regular file (a named pipe, a device, a folder, a socket, through a
  // link or not): the read names what stands there at once, before any question of a lock.
  struct stat standing {};
  if (::stat(project.c_str(), &standing) != 0 || !S_ISREG(standing.st_mode)) return OpenAs::Own;
  // A file marked write-protected is one the save would not replace: it opens read-only (the
  // title says so) and takes no lock, which would keep others from a file nobody here writes.
  if (IsWriteProtected(project)) return OpenAs::ReadOnly;
  LockTake take = lock.Take(project, product);
  // A holder of another machine may be taken over; should the lock have changed meanwhile, the
  // person is told again.
  for (int round = 0; round < 3 && !take; ++round) {
    TaskDialogSpec spec;
    spec.title = product;
    spec.icon = MsgIcon::Warning;
    const std::wstring lockName = TextFromPath(take.finding.file);
    bool offerTakeOver = false;
    switch (take.outcome) {
      case LockTake::Held:
        // A lock that can't be read may be a running program's: never offered for take-over.
        if (take.finding.readError != 0) {
          spec.content = FormatDocStringEach(IDS_LOCK_UNREADABLE, {path, lockName, DocErrorText(take.finding.readError),
                                                                    take.finding.owner});
          break;
        }
        offerTakeOver = take.finding.state == LockState::Unverified;
        spec.content = FormatDocString(!offerTakeOver ? IDS_PROJECT_IN_USE
                                       : MachineOfLock(take.finding.holder) == LockMachine::Other
                                           ? IDS_PROJECT_IN_USE_ELSEWHERE
                                           : IDS_PROJECT_LOCK_UNCHECKED,
                                       path, take.finding.holder.Describe());
        break;
      case LockTake::NotALock:
        spec.content = FormatDocString(IDS_LOCK_NOT_A_FILE, path, lockName, LockNameKindText(take.finding.kind));
        break;
      case LockTake::StaleKept: {
        const std::wstring folder = TextFromPath(take.finding.file.parent_path());
        const std::wstring why =
            take.sticky && take.error == EPERM
                ? FormatDocStringEach(IDS_STALE_KEPT_STICKY, {lockName, folder, take.finding.owner, take.folderOwner})
                : FormatDocStringEach(IDS_STALE_KEPT_FOLDER,
                                      {lockName, folder, platform::text::FromUtf8(std::strerror(take.error))});
        // A lock that can't be checked from here was judged ended only by the person's word.
        spec.content = FormatDocString(take.finding.state == LockState::Unverified ? IDS_TAKEN_OVER_LOCK_KEPT
                                                                                  : IDS_STALE_LOCK_KEPT,
                                       path, take.finding.holder.Describe(), why);
        break;
      }
      default:
        if (take.error == EROFS || take.error == EACCES || take.error == EPERM) {
          spec.content = FormatDocString(IDS_LOCK_FOLDER_READ_ONLY, path, TextFromPath(take.finding.file.parent_path()));
        } else {
          spec.content = FormatDocString(IDS_LOCK_NOT_MADE, path, lockName,
                                         platform::text::FromUtf8(std::strerror(take.error)));
        }
        break;
    }
    spec.commandButtons = {{kReadOnly, LoadDocString(IDS_OPEN_READ_ONLY)}, {kCopy, LoadDocString(IDS_OPEN_COPY)}};
    if (offerTakeOver) spec.commandButtons.push_back({kTakeOver, LoadDocString(IDS_TAKE_OVER_LOCK)});
    spec.defaultButton = kReadOnly;
    switch (GetUserInterface().TaskDialog(spec)) {
      case kReadOnly:
        return OpenAs::ReadOnly;
      case kCopy:
        return OpenAs::Copy;
      case kTakeOver:
        if (offerTakeOver) {
          take = lock.Take(project, product, true);
          continue;
        }
        return OpenAs::NotAtAll;
      default:
        return OpenAs::NotAtAll;
    }
  }
  return take ? OpenAs::Own : OpenAs::NotAtAll;
}

bool CDocFiles::OnSaveDocument(const std::wstring& path) {
  if (!SameProject(path, m_settings.GetCurrentProject())) {
    m_settings.SetCurrentProject(path);
    // An auto-save copy of the old name stays where it is; the empty file that only reserved
    // the name goes.
    RemoveIfEmpty(m_settings.GetAutoSaveFileName());
    m_settings.SetAutoSaveFileName(GetAutoSaveFileName(path, false));
  }
  if (!SaveProjectFile(path, m_settings.IsCreateBackup())) return false;
  // The recovered copy has done its work once the project is in a file of the person's.
  if (!m_recoveredCopy.empty() && !SameProject(path, m_recoveredCopy)) {
    std::error_code error;
    fs::remove(PathFromText(m_recoveredCopy), error);
    if (!error) Line(FormatDocString(IDS_RECOVERED_COPY_REMOVED, m_recoveredCopy, path), false);
    m_recoveredCopy.clear();
  }
  return true;
}

void CDocFiles::AdoptRecoveredCopy(const std::wstring& copy, const std::wstring& ownPath) {
  if (m_pObjectManager == nullptr) return;
  m_recoveredCopy = copy;
  m_settings.SetCurrentProject(ownPath);
  // The auto-save name the open claimed for the copy goes; the project's own is claimed.
  RemoveIfEmpty(m_settings.GetAutoSaveFileName());
  m_settings.SetAutoSaveFileName(GetAutoSaveFileName(ownPath, ownPath.empty()));
  m_bModified = true;
  if (ownPath.empty()) Line(LoadDocString(IDS_RECOVERED_SAVE_AS), false);
}

bool CDocFiles::KeepAutoSaveCopy() {
  if (m_pObjectManager == nullptr) return false;
  std::wstring file = m_settings.GetAutoSaveFileName();
  if (file.empty()) {
    const std::wstring current = m_settings.GetCurrentProject();
    file = GetAutoSaveFileName(current, current.empty());
    if (file.empty()) return false;
    m_settings.SetAutoSaveFileName(file);
  }
  // A run of the timer still writing ends first: the copy written here is the newer one.
  EndAutoSaveRun();
  StampProfile(0, m_settings.IsSlaveMode() ? 0 : kIntentionProject);
  WriteActiveWeb();
  std::unique_ptr<CBackupSnapshot> snapshot = TakeSnapshot(*m_pObjectManager);
  std::atomic<int32_t> state{kAutoSaveWriting};
  std::mutex commitLock;
  const CAutoSaveResult result = WriteAutoSaveFile(*snapshot, AbsolutePathFromText(file), kUnicodeDataVersion, state,
                                                   commitLock, GetDocFileSystem());
  if (!result.written) {
    if (!result.error.empty()) Line(result.error, true);
    return false;
  }
  // The setting names the copy: the end that follows leaves it for the recovery.
  m_settings.SetAutoSaveFileName(file);
  return true;
}

void CDocFiles::EndAutoSaveRun() {
  if (m_pAutoSaveRun == nullptr) return;
  if (!m_pAutoSaveRun->Stop(m_closeBound))
    Line(FormatDocString(IDS_AUTOSAVE_HUNG, m_strAutoSaveFile), true);
  m_pAutoSaveRun.reset();
}

void CDocFiles::OnCloseDocument() {
  if (m_pWindow != nullptr) m_pWindow->StopAutoSaveTimer();
  EndAutoSaveRun();
  const std::wstring file = m_settings.GetAutoSaveFileName();
  if (!file.empty()) {
    std::error_code ignored;
    fs::remove(PathFromText(file), ignored);
  }
  m_settings.SetAutoSaveFileName({});
  m_doc.DeleteContents();
}

std::wstring CDocFiles::NameForQuestion() const {
  std::wstring name;
  if (m_pObjectManager != nullptr) {
    if (const CPipeObject* project = m_pObjectManager->GetProjectObjectOriginal()) {
      if (auto value = project->FindSubAttribute(L"prjname")) name = value->str();
    }
  }
  if (name.find_first_not_of(L" \t\u3000") != std::wstring::npos) return name;
  if (const std::wstring current = m_settings.GetCurrentProject(); !current.empty())
    return TextFromPath(PathFromText(current).filename());
  return LoadDocString(IDS_UNTITLED);
}

bool CDocFiles::SaveModified() {
  if (!m_bModified) return true;
  const std::wstring name = NameForQuestion();
  const MsgResult answer = GetUserInterface().MessageBox(FormatDocString(IDS_SAVE_CHANGES, name),
                                                         m_settings.GetProductName(), MsgButtons::YesNoCancel,
                                                         MsgIcon::None, MsgResult::Yes);
  if (answer == MsgResult::Cancel) return false;
  if (answer == MsgResult::No) return true;
  std::wstring current = m_settings.GetCurrentProject();
  // A project never saved has no path yet: Save As asks for one, proposing the project's file
  // name; its Cancel keeps the project open.
  if (current.empty()) {
    if (m_pNewDocument == nullptr) return false;
    current = m_pNewDocument->AskSavePath(m_pathName);
    if (current.empty()) return false;
  }
  return OnSaveDocument(current);
}

bool CDocFiles::SaveAndClose() {
  if (!SaveModified()) return false;
  OnCloseDocument();
  return true;
}

void CDocFiles::OnDocumentEvent(DocEvent event) {
  if (m_pObjectManager == nullptr) return;
  if (event == DocEvent::AfterOpen && UpgradeDrawFormat()) {
    Line(LoadDocString(IDS_DATA_CONVERTED), true);
    SetModifiedFlag();
  }
  StringArray names;
  if (m_pObjectManager->DuplicateCheckSecgrouprec(names)) {
    ReportDuplicates(IDS_PIPE_SECTION_RANGE, names);
    SetModifiedFlag();
  }
  names.clear();
  if (m_pObjectManager->DuplicateCheckSecgroup(names)) {
    ReportDuplicates(IDS_PIPE_SECTION_GROUP, names);
    SetModifiedFlag();
  }
}

void CDocFiles::ReportDuplicates(uint32_t labelId, const StringArray& names) {
  std::wstring text = LoadDocString(labelId);
  if (!names.empty()) {
    text += LoadDocString(IDS_LIST_OPEN);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) text += LoadDocString(IDS_LIST_SEPARATOR);
      text += names[i];
    }
    text += LoadDocString(IDS_LIST_CLOSE);
  }
  Line(FormatDocString(IDS_DUPLICATE, text) + LoadDocString(IDS_DUPLICATES_DELETED), true);
}

bool CDocFiles::UpgradeDrawFormat() {
  const CDrawformdat* format = m_pObjectManager->GetDrawformdatObjectOriginal();
  if (format == nullptr) return false;
  bool changed = false;
  if (!format->FindSubAttribute(L"openpipetop")) {
    const std::wstring settingFile = m_settings.GetSystemSettingFile();
    for (int32_t i = 0; i < CDrawpendat::GetDefaultTableNum(); ++i) {
      CDrawpendat::SetDefaultColor(i, static_cast<uint32_t>(i));
      CDrawpendat::SetDefaultWidth(i, 0);
      const std::wstring section = FormatW(L"DRAWPEN%d", i + 1);
      const std::wstring color = platform::ini::GetPrivateProfileString(section, L"COLOR", {}, settingFile);
      const std::wstring width = platform::ini::GetPrivateProfileString(section, L"WIDTH", {}, settingFile);
      if (!color.empty()) CDrawpendat::SetDefaultColor(i, static_cast<uint32_t>(WcstollC(color.c_str(), nullptr, 10)));
      if (!width.empty()) CDrawpendat::SetDefaultWidth(i, static_cast<uint32_t>(WcstollC(width.c_str(), nullptr, 10)));
    }
  }
  if (m_pObjectManager->VersionConvert()) changed = true;
  // 10 and 11 are the orders of the house-connection and ground-level-change leader texts.
  bool houseLeader = false;
  bool groundLeader = false;
  if (m_pObjectManager->CreateNewVersionDrawfontdat(10, 11, houseLeader, groundLeader)) changed = true;
  if (!houseLeader) Line(LoadDocString(IDS_HOUSE_LEADER_FONT_NOT_CREATED), true);
  if (!groundLeader) Line(LoadDocString(IDS_GL_LEADER_FONT_NOT_CREATED), true);
  std::map<int32_t, int32_t> pens;
  if (m_pObjectManager->CreateNewVersionDrawpendat(pens)) changed = true;
  for (const auto& [type, id] : pens) {
    if (id == 0)
      Line(FormatDocString(IDS_PEN_NOT_CREATED, CDrawpendat::GetPentypeString(static_cast<CDrawpendat::TYPE>(type))),
           true);
  }
  return changed;
}

// ---- saving ----

std::wstring CDocFiles::FormatLocalTime(std::time_t time, const wchar_t* pattern) {
  std::tm local{};
  if (::localtime_r(&time, &local) == nullptr) throw std::invalid_argument("time outside the local calendar");
  wchar_t buffer[128];
  const std::size_t length = std::wcsftime(buffer, std::size(buffer), pattern, &local);
  return std::wstring(buffer, length);
}

int32_t CDocFiles::DataVersionForPath(const std::wstring& path) {
  return Lower(TextFromPath(PathFromText(path).extension())) == L".hxx" ? kUnicodeDataVersion
                                                                          : kCodePageDataVersion;
}

void CDocFiles::StampProfile(int32_t dataVersion, int32_t intention) {
  CFileProfile profile = m_pObjectManager->GetProfileObject();
  const std::wstring product = m_settings.GetProductName();
  const std::wstring version = m_settings.GetProductVersion();
  profile.SetAppName(product.c_str());
  profile.SetTarAppName(product.c_str());
  profile.SetVersion(version.c_str());
  profile.SetTarAppVersion(version.c_str());
  // One reading of the clock, so that the date and the time are of the same instant.
  const std::time_t now = m_clock();
  profile.SetDate(FormatLocalTime(now, L"%Y %m %d").c_str());
  profile.SetTime(FormatLocalTime(now, L"%H %M").c_str());
  if (intention != 0) profile.SetIntention(intention);
  if (dataVersion != 0) profile.SetDataver(dataVersion);
  m_pObjectManager->SetProfileObject(profile);
}

void CDocFiles::WriteActiveWeb() {
  if (CPipeObject* project = m_pObjectManager->GetProjectObjectOriginal())
    project->WriteSubAttribute(L"activweb", FormatW(L"%d", m_curWebId));
}

bool CDocFiles::SaveProjectFile(const std::wstring& path, bool backup) {
  if (m_pObjectManager == nullptr) return false;
  const int32_t dataVersion = DataVersionForPath(path);
  // A code-page save writes a value's character that the code page lacks as a character
  // reference (the records' writer), so no value loses one; what else the writer meets it
  // checks as it encodes, and a character lost there refuses the save (below).
  char32_t lost = 0;
  const fs::path target = AbsolutePathFromText(path);
  // The save's file-system calls go through the user interface's wait on the folder: a folder
  // whose server does not answer keeps them waiting off the window's thread, the window answers
  // and, after a second, says whose answer it waits for (in the save's progress window once
  // there is one). Everything that touches the store or asks the person stays on this thread.
  const std::wstring folderShown = TextFromPath(target.parent_path());
  std::unique_ptr<IProgress> progress;
  auto onFolder = [&](const std::function<void()>& call) {
    GetUserInterface().WaitOnFolder(folderShown, progress.get(), call);
  };
  bool ownFile = false;
  bool folderGone = false;
  fs::path real;
  struct stat standing {}, folder {};
  bool sticky = false;
  onFolder([&] {
    std::error_code sameError;
    ownFile = !m_stampedFile.empty() && (m_stampedFile == target || fs::equivalent(m_stampedFile, target, sameError));
    if (ownFile && m_readOnly) return;
    std::error_code folderError;
    folderGone = ownFile && (!fs::is_directory(target.parent_path(), folderError) || m_opened.FolderReplaced());
    if (folderGone || ::geteuid() == 0) return;
    real = ProjectFileOf(target);
    sticky = ::lstat(real.c_str(), &standing) == 0 && ::stat(real.parent_path().c_str(), &folder) == 0 &&
             (folder.st_mode & S_ISVTX) != 0 && standing.st_uid != ::geteuid() && folder.st_uid != ::geteuid();
  });
  if (ownFile && m_readOnly) {
    const std::wstring refusal = WriteRefusalOf(target);
    Fail(refusal.empty() ? FormatDocString(IDS_READ_ONLY_NOT_SAVED, path)
                         : FormatDocString(IDS_NOT_WRITABLE_NOT_SAVED, path, refusal));
    return false;
  }
  // The project's folder removed (or renamed) while it was open: nothing to save into, and no
  // other program's change to ask about.
  if (folderGone) {
    Fail(FormatDocString(IDS_FOLDER_GONE, path, TextFromPath(target.parent_path())));
    return false;
  }
  // A sticky folder lets only a file's owner and the folder's replace it: a save over another
  // account's file is refused before anything is written (it would fail at the rename, and
  // leave its steps' files behind for nobody here to remove).
  if (sticky) {
    Fail(FormatDocStringEach(IDS_SAVE_STICKY_REFUSED, {path, TextFromPath(real.parent_path()),
                                                       AccountNameOf(standing.st_uid), AccountNameOf(folder.st_uid)}));
    return false;
  }
  // Someone else's work in the file is replaced only when the person says so.
  auto confirm = [&](const std::wstring& question) {
    return GetUserInterface().MessageBox(question, m_settings.GetProductName(), MsgButtons::YesNo, MsgIcon::Warning,
                                         MsgResult::No) == MsgResult::Yes;
  };
  CDocFileSystem& fileSystem = GetDocFileSystem();
  // From the check to the rename the file is locked against the saves of other instances and
  // programs: one that saves it at the same moment waits, and its check then sees this save's
  // file. A save that still holds it after the wait counts as a change by another program.
  // What stands at the project's name now: a link or another kind put there since it was read is
  // never written through; with the person's Yes a regular file takes the name in its place.
  // The file there is opened for the check (a network client then asks its server afresh) and
  // held for the backup: what the check saw is what the backup copies.
  CReplaceLock replaceLock;
  CReplaceLock::Result locked = CReplaceLock::Result::NoFile;
  CheckedName checked;
  LockFinding lockFound;
  FileStamp stampNow;
  onFolder([&] {
    locked = replaceLock.Take(target, 0);
    if (locked == CReplaceLock::Result::Busy) {
      fileSystem.Fault(FsStep::LockWait);
      locked = replaceLock.Take(target, kReplaceLockWaitMs);
    }
    if (ownFile) checked = CheckedName::Of(m_opened);
    lockFound = InspectLock(target);
    if (ownFile && m_stamp.valid) stampNow = m_opened.valid ? checked.stamp : FileStamp::Of(target);
  });
  const NameNow& nameNow = checked.now;
  const bool plantedName = nameNow.state == NameNow::State::Link || nameNow.state == NameNow::State::OtherKind;
  bool confirmedName = false;
  if (lockFound.readError != 0) {
    if (!confirm(FormatDocString(IDS_SAVE_LOCK_UNREADABLE, path, TextFromPath(lockFound.file),
                                 DocErrorText(lockFound.readError))))
      return false;
  } else if (lockFound.state == LockState::Live || lockFound.state == LockState::Unverified) {
    if (!confirm(FormatDocString(IDS_SAVE_OVER_OPEN, path, lockFound.holder.Describe()))) return false;
  }
  if (plantedName) {
    if (!confirm(FormatDocString(IDS_NAME_NOT_OPENED, path, nameNow.words))) return false;
    confirmedName = true;
  } else if (ownFile && m_stamp.valid &&
             (locked == CReplaceLock::Result::Busy || stampNow != m_stamp ||
              nameNow.state == NameNow::State::OtherFile)) {
    if (!confirm(FormatDocString(IDS_CHANGED_ON_DISK, path))) return false;
    confirmedName = true;
  }
  fileSystem.Fault(FsStep::Check);
  StampProfile(dataVersion, m_settings.IsSlaveMode() ? 0 : kIntentionProject);
  WriteActiveWeb();

  // One progress window for the whole save: the write moves its bar, and it stays up, full,
  // while the file goes to the disk and takes the project's name (a large project's sync takes
  // seconds of its own); it closes before any message of the save is shown.
  progress = CreateWriteProgress(TextFromPath(target));
  std::wstring error;
  StringArray warnings;
  bool saved = false;
  FileStamp written;
  CAtomicFile file;
  // The project a person opened or saved through a link of their own is saved through it; a link
  // planted at its name is replaced (the person said so above).
  if (!confirmedName) file.ExpectOpened(&m_opened);
  bool opened = false;
  onFolder([&] {
    opened = file.Open(target, error, plantedName ? CAtomicFile::AtName::Replace : CAtomicFile::AtName::FollowLink);
  });
  if (!opened) {
    error = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(target), error});
  } else {
    CSeamedOutput out(file, fileSystem, onFolder);
    CEncodedWriter writer(out, dataVersion, TextFromPath(target));
    // A code-page save that would lose a character stops at it, before the old file is touched.
    writer.RefuseLostCharacters(dataVersion == kCodePageDataVersion);
    try {
      saved = WritePipeObject(*m_pObjectManager, writer, error, warnings, dataVersion, *progress);
    } catch (const CFileWriteError&) {
      saved = false;
    }
    if ((lost = writer.FirstLostCharacter()) != 0) {
      saved = false;
      error = FormatDocString(IDS_NOT_CP932, std::wstring(1, static_cast<wchar_t>(lost)),
                              FormatW(L"U+%04X", static_cast<unsigned>(lost)));
    } else if (!saved && !out.Failure().empty()) {
      error = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(target), out.Failure()});
    }
    // The steps of the commit. The new file is made whole and named first; the old one is readied
    // for the ".bak"; the new file replaces the old; only then does the ".bak" change. Whatever
    // step fails, the project is the old file or the new one, and the ".bak" the version before
    // the old one or the old one. They touch neither the store nor a window: their file calls
    // wait on the folder as one.
    onFolder([&] {
      std::wstring reason;
      // Beside the file itself: a project saved through a link has its ".bak" beside the file the
      // link names.
      const fs::path bak = BackupNameOf(file.Target());
      // What saves killed between two steps left beside the two names.
      RemoveStaleHiddenFiles(file.Target());
      if (backup) RemoveStaleHiddenFiles(bak);
      if (saved) {
        if (const int fault = fileSystem.Fault(FsStep::Commit)) {
          reason = DocErrorText(fault);
          saved = false;
        } else {
          saved = file.Prepare(reason);
        }
        if (!saved) error = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(target), reason});
      }
      CPendingBackup pending;
      std::error_code targetError;
      // The backup of the project's own file holds the bytes read (checked.BackupFd), whatever
      // stands at its name now: never what a link put there names, nor another file put there. A
      // file another name (a Save As) replaces is copied as it stands.
      const int backupFd = ownFile ? checked.BackupFd(m_opened) : -1;
      // (A name the system cannot look at now, as a network client whose cached file turned out
      // to be a link there, still has the file read behind it: its bytes are backed up.)
      if (saved && backup &&
          (plantedName ? backupFd >= 0 : fs::exists(target, targetError) || (targetError && backupFd >= 0))) {
        // The file the save replaces is the one a link names (the atomic file's target).
        if (const int fault = fileSystem.Fault(FsStep::Backup)) {
          warnings.push_back(xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(bak), DocErrorText(fault)}));
        } else if (!pending.Ready(backupFd, m_opened, file.Target(), bak, reason)) {
          warnings.push_back(xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(bak), reason}));
        }
      }
      if (saved) {
        if (const int fault = fileSystem.Fault(FsStep::Replace)) {
          reason = DocErrorText(fault);
          saved = false;
        } else {
          saved = file.Replace(reason);
        }
        replaceLock.Release();
        // The new file's stamp, from the descriptor on it, taken after the rename: what another
        // program writes from then on is a change the next save asks about.
        if (saved) written = file.Saved().stamp;
        // What the new file could not keep of the old one's rules, and a folder not flushed.
        if (saved && !file.RulesNotKept().empty()) warnings.push_back(file.RulesNotKept());
        if (!saved) {
          error = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(target), reason});
          pending.Drop();
        }
      }
      if (saved && pending.IsReady()) {
        if (const int fault = fileSystem.Fault(FsStep::BackupName)) {
          pending.Drop();
          warnings.push_back(xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(bak), DocErrorText(fault)}));
        } else if (!pending.Finish(reason)) {
          warnings.push_back(xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(bak), reason}));
        }
      }
      if (!saved) file.Discard();
    });
  }
  progress.reset();
  if (saved) {
    m_bModified = false;
    // The file saved is the project's from now on (a Save As no longer read-only).
    m_stampedFile = target;
    m_stamp = written;
    m_opened = file.Saved();
    m_readOnly = false;
  } else {
    Fail(error);
  }
  if (m_pWindow != nullptr) m_pWindow->ClearMessagePane();
  for (const std::wstring& warning : warnings) Line(warning, true);
  return saved;
}

// ---- auto-save ----

std::wstring CDocFiles::GetAutoSaveFileName(const std::wstring& projectPath, bool unnamed) {
  std::wstring message;
  const fs::path folder = GetAutoSaveFolder(message);
  if (folder.empty()) {
    Line(message, true);
    return {};
  }
  const fs::path name = doc::GetAutoSaveFileName(folder, projectPath, unnamed, message);
  if (name.empty()) {
    Line(message, true);
    return {};
  }
  return TextFromPath(name);
}

int32_t CDocFiles::GetAutoSaveState() const {
  return m_pAutoSaveRun != nullptr ? m_pAutoSaveRun->State().load() : kAutoSaveIdle;
}

void CDocFiles::AutoSave(const std::wstring& file) {
  if (m_pAutoSaveRun != nullptr) {
    // The timer restarts only after the end-of-run event, so the earlier worker has ended.
    m_pAutoSaveRun->Join();
    m_pAutoSaveRun.reset();
  }
  m_strAutoSaveFile = file;
  if (m_pObjectManager == nullptr || file.empty()) return;
  if (m_settings.IsDisplayAutoSaveMsg()) Line(FormatDocString(IDS_AUTOSAVE_STARTED, file), false);
  // Stamped as a save is; the recorded data version stays the project's own.
  StampProfile(0, m_settings.IsSlaveMode() ? 0 : kIntentionProject);
  WriteActiveWeb();
  std::unique_ptr<CBackupSnapshot> snapshot = TakeSnapshot(*m_pObjectManager);
  m_pAutoSaveRun = std::make_shared<CAutoSaveRun>();
  m_pAutoSaveRun->Start(std::move(snapshot), AbsolutePathFromText(file), kUnicodeDataVersion, m_pWindow,
                        GetDocFileSystem());
}

void CDocFiles::OnAutoSaveOver(const CAutoSaveResult& result) {
  if (m_pAutoSaveRun != nullptr) {
    if (m_pAutoSaveRun->State().load() == kAutoSaveWriting) {
      if (!result.error.empty()) {
        Line(result.error, true);
      } else if (result.written && m_settings.IsDisplayAutoSaveMsg()) {
        Line(FormatDocString(IDS_AUTOSAVE_DONE, result.file), false);
      }
      m_pAutoSaveRun->State().store(kAutoSaveIdle);
    }
    m_pAutoSaveRun->Join();
  }
  if (m_settings.IsAutoSave() && m_pWindow != nullptr) m_pWindow->StartAutoSaveTimer();
}

}  // namespace dw::doc
