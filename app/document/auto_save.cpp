// The auto-save of the open project: its private folder and file names, the store's snapshot and
// the worker that writes it.
#include "app/document/auto_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/document/doc_file_system.h"
#include "app/document/doc_strings.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/file_names.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace dw::doc {

namespace fs = std::filesystem;

namespace {

std::wstring ErrorText(int error) { return platform::text::FromUtf8(std::strerror(error)); }

// A folder of ours that we may use: creates it (0700) when missing; refuses a link, a file, or
// a folder of another user.
bool UsePrivateFolder(const fs::path& folder, std::wstring& reason) {
  // Creating first and judging afterwards avoids a gap between a test and the creation. EEXIST
  // only says that something bears the name, whatever its type, so the checks below decide whether
  // it can be used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    reason = ErrorText(errno);
    return false;
  }
  struct stat st {};
  // lstat looks at the entry itself; stat would follow a symbolic link and describe the folder it
  // points to, and the link test below could never be true.
  if (::lstat(folder.c_str(), &st) != 0) {
    reason = ErrorText(errno);
    return false;
  }
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    reason = ErrorText(EPERM);
    return false;
  }
  // The mask 077 covers the group's and others' bits: 0755 leaves 055 and the folder is set back
  // to 0700, while 0700 leaves 0 and nothing is changed.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    reason = ErrorText(errno);
    return false;
  }
  return true;
}

// The output of a run: the bytes go to the seam, which may refuse them.
class CSeamOutput : public IByteOutput {
 public:
  CSeamOutput(CDocFileSystem& fileSystem, int fd) : m_fs(fileSystem), m_fd(fd) {}
  // Collects bytes until at least 65536 are held, then hands them all over in one write: 65530
  // held plus 10 new ones go out as 65540. After a refusal each further call throws at once, so
  // the serialiser can't carry on over a gap.
  void WriteBytes(std::string_view bytes) override {
    if (m_error != 0) throw CFileWriteError(ErrorText(m_error));
    m_buffer.append(bytes);
    if (m_buffer.size() >= (1u << 16)) Flush();
  }
  // Throws CFileWriteError when the seam refuses the bytes.
  void Flush() {
    if (m_error == 0 && !m_buffer.empty()) m_error = m_fs.Write(m_fd, m_buffer);
    m_buffer.clear();
    if (m_error != 0) throw CFileWriteError(ErrorText(m_error));
  }
  int Error() const noexcept { return m_error; }

 private:
  CDocFileSystem& m_fs;
  int m_fd;
  std::string m_buffer;
  // The errno value of the first refused write, 0 until then. It is never reset, and
  // WriteAutoSaveFile reads it after the exception to report the real cause.
  int m_error = 0;
};

enum class Outcome { Complete, Stopped, Failed };

bool Running(const std::atomic<int32_t>& state) { return state.load() == kAutoSaveWriting; }

// Writes the opening, the header record, the kinds in snapshot order and the ending. The state is
// looked at only between kinds, so a stop takes effect once the current kind is written. The
// copies are used up on the way, so a snapshot serves for one run only.
Outcome Serialise(CBackupSnapshot& snapshot, CEncodedWriter& file, int32_t dataVersion,
                  const std::atomic<int32_t>& state) {
  std::wstring ignored;
  if (!StartWritePipeData(file, ignored, dataVersion)) return Outcome::Failed;
  if (!snapshot.profile.FileOut(file, dataVersion, false)) return Outcome::Failed;
  for (; snapshot.nextKind < snapshot.kinds.size(); ++snapshot.nextKind) {
    if (!Running(state)) return Outcome::Stopped;
    auto& copies = snapshot.kinds[snapshot.nextKind].second;
    for (auto& copy : copies) {
      if (!copy->FileOut(file, dataVersion, false)) return Outcome::Failed;
      copy.reset();  // freed as soon as written
    }
    copies.clear();
  }
  // Catches a stop that came during the last kind, which the loop's own test no longer sees.
  if (!Running(state)) return Outcome::Stopped;
  return EndWritePipeData(file, ignored, dataVersion) ? Outcome::Complete : Outcome::Failed;
}

}  // namespace

fs::path GetAutoSaveFolder(std::wstring& message) {
  message.clear();
  fs::path cache;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // An unset, empty or relative value falls through to HOME, which must itself be absolute;
  // otherwise the folder would depend on the current directory.
  if (xdg != nullptr && xdg[0] == '/') {
    cache = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
      message = FormatDocString(IDS_AUTOSAVE_FOLDER_REFUSED, L"$XDG_CACHE_HOME");
      return {};
    }
    cache = fs::path(home) / ".cache";
  }
  std::error_code error;
  // The error isn't tested here: if the cache folder can't be made, the mkdir in UsePrivateFolder
  // fails next and supplies the reason for the message.
  fs::create_directories(cache, error);
  fs::path folder = cache / "drainwright";
  std::wstring reason;
  // The outer folder comes first, because the inner one is created in it and is only as private as
  // its parent.
  for (const fs::path& step : {folder, folder / "autosave"}) {
    if (!UsePrivateFolder(step, reason)) {
      message = FormatDocString(IDS_AUTOSAVE_FOLDER_REFUSED, TextFromPath(step) + L" (" + reason + L")");
      return {};
    }
  }
  // The empty last part gives the path a trailing separator.
  return folder / "autosave" / "";
}

fs::path GetAutoSaveFileName(const fs::path& folder, const std::wstring& projectPath, bool unnamed,
                             std::wstring& message) {
  message.clear();
  const std::wstring base = projectPath.empty() || unnamed ? std::wstring(L"unnamed.hx$") : projectPath;
  const std::wstring title = AutoSaveTitleOf(base);
  CDocFileSystem& fileSystem = GetDocFileSystem();
  for (int32_t counter = 0; counter < 100000; ++counter) {
    const std::wstring name = counter == 0 ? FormatW(L"%ls.hx$", title.c_str())
                                           : FormatW(L"%ls_%d.hx$", title.c_str(), counter);
    const fs::path candidate = folder / PathFromText(name);
    // O_EXCL makes test and claim a single step, so of two instances trying the same name just one
    // gets it. The empty file stays behind after the close and holds the name.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      fileSystem.Close(fd);
      return candidate;
    }
    // Only a taken name is worth another number; a full disk or a missing permission would fail
    // the same way for each of them.
    if (errno != EEXIST) {
      message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(candidate), ErrorText(errno)});
      return {};
    }
  }
  message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(folder), ErrorText(EEXIST)});
  return {};
}

// Runs through the kinds in kWriterOrder, and Serialise later follows that same sequence. The id
// counter is set on the copied header record, so the store itself, passed as const, isn't changed.
std::unique_ptr<CBackupSnapshot> TakeSnapshot(const CObjectManager& store) {
  auto snapshot = std::make_unique<CBackupSnapshot>();
  snapshot->profile = store.GetProfileObject();
  snapshot->profile.SetMaxObjectId(store.GetCurrentObjectId());
  snapshot->kinds.reserve(kWriterOrder.size());
  for (const KindWrite& kind : kWriterOrder) {
    const CObjectContainer* container = store.GetContainer(kind.kind);
    std::vector<std::unique_ptr<CPipeObject>> copies;
    copies.reserve(container->GetCount());
    for (const auto& record : container->GetObjectList()) copies.push_back(container->CopyRecord(*record));
    snapshot->kinds.emplace_back(kind.kind, std::move(copies));
  }
  return snapshot;
}

CAutoSaveResult WriteAutoSaveFile(CBackupSnapshot& snapshot, const fs::path& target, int32_t dataVersion,
                                  const std::atomic<int32_t>& state, std::mutex& commitLock,
                                  CDocFileSystem& fileSystem) {
  CAutoSaveResult result;
  result.file = TextFromPath(target);
  auto fail = [&](int error, const fs::path& where) {
    result.error = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(where), ErrorText(error)});
    return result;
  };
  const fs::path folder = target.parent_path();

  // A unique temporary name of this run: "HXS", the process id and random digits, created
  // exclusively. The process id lets a later start remove what a killed run left.
  std::random_device seed;
  // The process id fills the upper 32 bits and the seed the lower ones, so two processes start
  // from different values even if random_device gives both the same number.
  std::mt19937_64 random(seed() ^ (static_cast<uint64_t>(::getpid()) << 32));
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder / ("HXS" + std::to_string(::getpid()) + "_" + std::to_string(random() % 100000000000ULL) + ".tmp");
    fd = fileSystem.CreateExclusive(temporary, 0600);
    // CreateExclusive returns a negative errno on failure. Only a name clash leads to another try,
    // at most 100 in all.
    if (fd < 0 && fd != -EEXIST) return fail(-fd, temporary);
  }
  if (fd < 0) return fail(EEXIST, temporary);

  CSeamOutput out(fileSystem, fd);
  Outcome outcome = Outcome::Failed;
  int error = 0;
  try {
    CEncodedWriter file(out, dataVersion, result.file);
    outcome = Serialise(snapshot, file, dataVersion, state);
    // What is left below the 65536 mark is still in the buffer; without this flush a small project
    // would leave an empty file.
    if (outcome == Outcome::Complete) out.Flush();
  } catch (const CFileWriteError&) {
    outcome = Outcome::Failed;
  }
  // A failure without a seam error, such as a record whose FileOut returned false, is reported as
  // EIO.
  if (outcome == Outcome::Failed) error = out.Error() != 0 ? out.Error() : EIO;
  // The data must be on the disk before the rename; otherwise a crash could leave the auto-save
  // name on an incomplete file, with the earlier one gone.
  if (outcome == Outcome::Complete) error = fileSystem.Sync(fd);
  fileSystem.Close(fd);
  if (outcome != Outcome::Complete || error != 0) {
    fileSystem.Unlink(temporary);
    if (outcome == Outcome::Stopped) {
      result.stopped = true;
      return result;
    }
    return fail(error != 0 ? error : EIO, target);
  }

  // The commit: only while the run is still wanted, and never at the same time as a close.
  std::unique_lock<std::mutex> lock(commitLock);
  // A stop may have come since Serialise last looked. The lock is held until the function returns,
  // so whoever sets the stop and then obtains the lock knows that no rename is under way or will
  // follow.
  if (!Running(state)) {
    fileSystem.Unlink(temporary);
    result.stopped = true;
    return result;
  }
  error = fileSystem.Rename(temporary, target);
  if (error != 0) {
    fileSystem.Unlink(temporary);
    return fail(error, target);
  }
  fileSystem.SyncFolder(folder);
  result.written = true;
  return result;
}

void RemoveStaleTemporaries(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The shortest name that can pass has nine characters, as in "HXS1_.tmp".
    if (name.size() < 9 || name.compare(0, 3, "HXS") != 0 || name.compare(name.size() - 4, 4, ".tmp") != 0) continue;
    const std::size_t underscore = name.find('_', 3);
    if (underscore == std::string::npos || underscore == 3) continue;
    const std::string digits = name.substr(3, underscore - 3);
    // Nine digits at most keep the number within a 32-bit process id: 999999999 is below
    // 2147483647.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const pid_t owner = static_cast<pid_t>(std::stol(digits));
    // A run of a live process (this one included) is still writing it.
    if (owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    // Reached only when signal 0, which tests for a process without sending anything, failed with
    // ESRCH. EPERM would mean a live process of another user, whose file stays.
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

// The worker holds a share of the run, so the last share may be dropped on the worker itself,
// where a join would wait for itself. Destroying a std::thread that is still joinable would end
// the program.
CAutoSaveRun::~CAutoSaveRun() {
  if (m_thread.joinable()) m_thread.detach();
}

// The run must be held by a shared_ptr, and an earlier worker joined, before this is called.
// Window and file system are not owned, so both must outlive the worker's use of them.
void CAutoSaveRun::Start(std::unique_ptr<CBackupSnapshot> snapshot, fs::path target, int32_t dataVersion,
                         IDocWindow* window, CDocFileSystem& fileSystem) {
  m_state.store(kAutoSaveWriting);
  {
    std::lock_guard<std::mutex> lock(m_doneMutex);
    m_done = false;
  }
  // The thread keeps the run alive: a close that gives up on it may let the document go first.
  std::shared_ptr<CAutoSaveRun> self = shared_from_this();
  m_thread = std::thread([self, snapshot = std::move(snapshot), target = std::move(target), dataVersion, window,
                          &fileSystem]() mutable {
    CAutoSaveResult result = WriteAutoSaveFile(*snapshot, target, dataVersion, self->m_state, self->m_commitLock,
                                               fileSystem);
    snapshot.reset();
    // The result is posted before m_done is set, so when WaitFinished returns true the window has
    // already been given it, unless the run was abandoned.
    if (!self->m_abandoned.load() && window != nullptr) window->PostAutoSaveOver(result);
    {
      std::lock_guard<std::mutex> lock(self->m_doneMutex);
      self->m_done = true;
    }
    self->m_doneChanged.notify_all();
  });
}

bool CAutoSaveRun::WaitFinished(std::chrono::milliseconds bound) {
  std::unique_lock<std::mutex> lock(m_doneMutex);
  // The predicate covers a worker that ended before the wait began as well as spurious wake-ups.
  return m_doneChanged.wait_for(lock, bound, [this] { return m_done; });
}

void CAutoSaveRun::Join() {
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

bool CAutoSaveRun::Stop(std::chrono::milliseconds bound) {
  m_state.store(kAutoSaveStop);
  if (WaitFinished(bound)) {
    Join();
    return true;
  }
  // Hung: it posts nothing more. Once no commit is under way none can follow, as the state is -1;
  // a rename stuck in the file system is waited for only briefly.
  m_abandoned.store(true);
  // (A plain mutex polled: the thread sanitizer can't follow the timed one's clock-based lock.)
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (std::chrono::steady_clock::now() < deadline) {
    if (m_commitLock.try_lock()) {
      m_commitLock.unlock();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The thread is left joinable here; the destructor detaches it.
  return false;
}

}  // namespace dw::doc
