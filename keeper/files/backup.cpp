/*
 * Copies the store's records into a snapshot and later writes that snapshot out as the auto-save
 * file. Backup must run first: it leaves the copies in m_backupSnapshot, which BackupFileOut takes
 * over and frees record by record as it writes. SaveBackupFile wraps that in a temporary file and
 * commits it only when BackupFileOut reports every part written.
 */
#include "keeper/files/backup.h"

#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/object_manager.h"

namespace {

// A null flag counts as stopped, as does a value other than 1, so a caller has to pass a flag set
// to 1 for anything to be written.
bool Running(const std::atomic<int32_t>* run) { return run != nullptr && run->load() == 1; }

}  // namespace

void CObjectManager::Backup() {
  auto snapshot = std::make_shared<dw::CBackupSnapshot>();
  snapshot->profile = m_profile;
  snapshot->profile.SetMaxObjectId(m_nObjectId);
  snapshot->kinds.reserve(dw::kWriterOrder.size());
  for (const dw::KindWrite& kind : dw::kWriterOrder) {
    const dw::CObjectContainer* container = GetContainer(kind.kind);
    std::vector<std::unique_ptr<CPipeObject>> copies;
    copies.reserve(container->GetCount());
    for (const auto& record : container->GetObjectList()) copies.push_back(container->CopyRecord(*record));
    snapshot->kinds.emplace_back(kind.kind, std::move(copies));
  }
  // Stored only once every kind is copied, so an exception during the copying leaves the earlier
  // snapshot in place.
  m_backupSnapshot = std::move(snapshot);
}

bool CObjectManager::BackupFileOut(dw::CEncodedWriter& file, const std::atomic<int32_t>* run, int32_t dataVersion) {
  if (!Running(run) || m_backupSnapshot == nullptr) return false;
  // From here the snapshot is this call's; what a stop leaves unwritten goes back to the store.
  std::shared_ptr<dw::CBackupSnapshot> snapshot = std::move(m_backupSnapshot);
  m_backupSnapshot.reset();
  // A snapshot that Backup has stored in the meantime is newer and wins; the rest of this one is
  // then dropped.
  auto keepRest = [&] {
    if (m_backupSnapshot == nullptr) m_backupSnapshot = snapshot;
    return false;
  };

  std::wstring ignored;
  bool complete = dw::StartWritePipeData(file, ignored, dataVersion);
  if (!Running(run)) return keepRest();
  if (!Running(run)) return keepRest();
  complete = snapshot->profile.FileOut(file, dataVersion, false) && complete;

  for (; snapshot->nextKind < snapshot->kinds.size(); ++snapshot->nextKind) {
    // The flag is read between kinds, not between records, so a stop waits until the current kind
    // is written.
    if (!Running(run)) return keepRest();
    auto& copies = snapshot->kinds[snapshot->nextKind].second;
    for (auto& copy : copies) {
      bool written = false;
      try {
        written = copy->FileOut(file, dataVersion, false);
      } catch (const dw::CFileWriteError&) {
        // A failed record makes the result false but does not end the loop; the remaining copies
        // are still visited and freed.
        written = false;
      }
      complete = written && complete;
      copy.reset();  // freed as soon as written
    }
    copies.clear();
    copies.shrink_to_fit();
  }
  if (!Running(run)) return keepRest();
  complete = dw::EndWritePipeData(file, ignored, dataVersion) && complete;
  return complete;
}

namespace dw {

bool SaveBackupFile(CObjectManager& store, const std::wstring& path, const std::atomic<int32_t>* run,
                    int32_t dataVersion, std::wstring& message) {
  message.clear();
  const std::filesystem::path target = AbsolutePathFromText(path);
  CAtomicFile out;
  std::wstring reason;
  if (!out.Open(target, reason)) {
    message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(target), reason});
    return false;
  }
  CEncodedWriter file(out, dataVersion, TextFromPath(target));
  if (!store.BackupFileOut(file, run, dataVersion)) {
    // Without a write error the message stays empty, which is how the caller recognises a stop.
    if (!out.WriteFailure().empty())
      message = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(target), out.WriteFailure()});
    out.Discard();
    return false;
  }
  if (!out.Commit(reason)) {
    message = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(target), reason});
    return false;
  }
  return true;
}

}  // namespace dw
