#pragma once
// The auto-save of the open project: the private folder it writes in, the names of its files,
// the snapshot of the store and the worker that writes it.
//
// A run: the user-interface thread copies every record (TakeSnapshot) and hands the copies to a
// CAutoSaveRun, whose worker thread only serialises them: it never reads the live store, so the
// person may go on editing and even close the project while it writes. The worker writes a
// temporary file of its own beside the auto-save file (created exclusively, owner-only, never
// through a symbolic link), flushes it to the disk and renames it over the auto-save file; the
// earlier auto-save file is replaced only by a complete one. The rename happens under the run's
// commit lock and only while the run is still wanted, so a close that has asked the run to stop
// and then deletes the auto-save file never sees it come back.
//
// Errors never reach the person from the worker: the run's result travels to the user-interface
// thread through the window's end-of-run event.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/document/doc_ports.h"
#include "keeper/files/backup.h"

class CObjectManager;

namespace dw::doc {

class CDocFileSystem;

// The auto-save state word: no run, or the last one acknowledged; a run writing; a run asked to
// stop.
enum : int32_t { kAutoSaveIdle = 0, kAutoSaveWriting = 1, kAutoSaveStop = -1 };

// "$XDG_CACHE_HOME/drainwright/autosave/" ("~/.cache" when the variable is unset or not an
// absolute path), created with mode 0700. Refused (empty result, the reason in message) when it
// or "drainwright" is a symbolic link or not a folder, or belongs to another user. A folder of
// ours that others may read is made private again.
std::filesystem::path GetAutoSaveFolder(std::wstring& message);

// The auto-save file for a project path ("unnamed" when the path is empty or unnamed is set):
// "<folder><title>.hx$", else "<title>_1.hx$", "_2", ... (the title the project file's name
// without its extension, shortened when it is long: AutoSaveTitleOf) — the first name this call could
// create exclusively, so two instances never share one. The claimed file is empty until the
// first run replaces it. Empty result with message when nothing could be claimed.
std::filesystem::path GetAutoSaveFileName(const std::filesystem::path& folder, const std::wstring& projectPath,
                                          bool unnamed, std::wstring& message);

// Removes the temporary files ("HXS<process id>_<digits>.tmp") that runs of processes that no
// longer exist left in the folder (a run killed while it wrote); those of live processes stay.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// Copies of every record of the store in the order of a whole-store write, and its header
// record with the store's id counter as "maxobjectid". Runs on the store's thread.
std::unique_ptr<CBackupSnapshot> TakeSnapshot(const CObjectManager& store);

// Writes a snapshot as a data file over target: temporary file, flush, rename under the commit
// lock while *state is still 1. The snapshot's copies are freed as they are written.
CAutoSaveResult WriteAutoSaveFile(CBackupSnapshot& snapshot, const std::filesystem::path& target,
                                  int32_t dataVersion, const std::atomic<int32_t>& state, std::mutex& commitLock,
                                  CDocFileSystem& fileSystem);

// One run on its own thread. Everything the worker touches is owned by the run, which the
// thread shares: a document that gives up waiting for a hung run may go away before it.
class CAutoSaveRun : public std::enable_shared_from_this<CAutoSaveRun> {
 public:
  CAutoSaveRun() = default;
  ~CAutoSaveRun();  // detaches the thread when the run ends on its own thread or was abandoned
  CAutoSaveRun(const CAutoSaveRun&) = delete;
  CAutoSaveRun& operator=(const CAutoSaveRun&) = delete;

  // Sets the state to 1 and starts the worker. The window receives the result on the worker's
  // thread unless the run was abandoned first.
  void Start(std::unique_ptr<CBackupSnapshot> snapshot, std::filesystem::path target, int32_t dataVersion,
             IDocWindow* window, CDocFileSystem& fileSystem);

  std::atomic<int32_t>& State() noexcept { return m_state; }
  // Waits until the worker has ended; false when the bound ran out first.
  bool WaitFinished(std::chrono::milliseconds bound);
  // Joins a worker that has ended (after its end-of-run event).
  void Join();
  // Asks the run to stop and waits up to bound for it. False when it is still running then: it
  // is abandoned (it posts nothing more, and having seen the stop it never commits).
  bool Stop(std::chrono::milliseconds bound);

 private:
  std::atomic<int32_t> m_state{kAutoSaveIdle};
  std::mutex m_commitLock;
  std::mutex m_doneMutex;
  std::condition_variable m_doneChanged;
  bool m_done = false;
  std::atomic<bool> m_abandoned{false};
  std::thread m_thread;
};

}  // namespace dw::doc
