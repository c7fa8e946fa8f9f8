#pragma once
// The auto-save snapshot of a store (CObjectManager::Backup and BackupFileOut) and the save of
// it over the auto-save file.
//
// The snapshot is taken on the thread that owns the store; from then on it belongs to the
// output alone, which reads nothing of the live store: the owner may go on editing while
// another thread writes the file.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/base/file_profile.h"
#include "records/base/pipe_object.h"

class CObjectManager;

namespace dw {

// Copies of one store's records, kind by kind in the order of a whole-store write, and of its
// header record as it stood at the snapshot (its "maxobjectid" the id counter then).
struct CBackupSnapshot {
  CFileProfile profile;
  std::vector<std::pair<int32_t, std::vector<std::unique_ptr<CPipeObject>>>> kinds;
  std::size_t nextKind = 0;  // the first kind the output has not written yet
};

// Writes the store's snapshot (taken by Backup before) to the file at path through a temporary
// file, and replaces the file only when the whole snapshot was written: a full disk, a stop
// through *run or a missing snapshot leave the earlier file as it was. False with a message
// then (empty after a stop).
bool SaveBackupFile(CObjectManager& store, const std::wstring& path, const std::atomic<int32_t>* run,
                    int32_t dataVersion, std::wstring& message);

}  // namespace dw
