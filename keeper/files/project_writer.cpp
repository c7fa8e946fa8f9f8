#include "keeper/files/project_writer.h"

#include <memory>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/abbreviate.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/folder_calls.h"
#include "keeper/files/pipe_object_exception.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/kind_orders.h"
#include "keeper/store/object_manager.h"
#include "records/base/file_output.h"

namespace dw {
namespace {

constexpr uint32_t kIdsHeaderWriteFailed = 112;   // "Failed to write header information."
constexpr uint32_t kIdsRootWriteFailed = 113;     // "Failed to write the root tag."
constexpr uint32_t kIdsProfileWriteFailed = 114;  // "Failed to write the profile data."
constexpr uint32_t kIdsWritingTitle = 150;        // "Writing to the %s ..."

// The progress window shows the share of all records written.
int32_t LiveRecordCount(const CObjectManager& store) {
  int64_t count = 0;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) count += static_cast<int64_t>(store.GetContainer(kind)->GetCount());
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

std::wstring ProgressTitle(const std::wstring& path) {
  std::wstring shown = path;
  zun_abbreviate_name(shown, 50, 1);
  return xml::FormatFileString(kIdsWritingTitle, {shown});
}

// With `given` null the write shows a progress window of its own for as long as it lasts.
template <std::size_t N>
bool WriteStore(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion,
                const std::array<KindWrite, N>& order, IProgress* given = nullptr) {
  xml::RegisterFileStrings();
  std::unique_ptr<IProgress> own;
  if (given == nullptr) own = CreateWriteProgress(file.DisplayName());
  IProgress* progress = given != nullptr ? given : own.get();
  progress->SetRange(0, LiveRecordCount(store));
  ClearFileOutErrorString();

  if (!StartWritePipeData(file, errorText, dataVersion)) return false;

  CFileProfile profile = store.GetProfileObject();
  profile.SetMaxObjectId(store.GetCurrentObjectId());
  store.SetProfileObject(profile);
  if (!store.GetProfileObject().FileOut(file, dataVersion, false)) {
    errorText = xml::LoadFileString(kIdsProfileWriteFailed);
    return false;
  }

  int32_t counter = 0;
  for (const KindWrite& kind : order) {
    bool written = false;
    try {
      written = store.GetContainer(kind.kind)->FileOutObjects(file, &counter, progress, dataVersion);
    } catch (const CPipeObjectException& cancel) {
      errorText = cancel.GetMessage();
      return false;
    } catch (const CFileWriteError& error) {
      AddFileOutErrorString(error.Description());
    }
    if (!written) {
      errorText = xml::LoadFileString(kind.failureStringId);
      return false;
    }
  }
  return EndWritePipeData(file, errorText, dataVersion);
}

}  // namespace

std::unique_ptr<IProgress> CreateWriteProgress(const std::wstring& displayName) {
  xml::RegisterFileStrings();
  return GetUserInterface().CreateProgress(ProgressTitle(displayName));
}

bool StartWritePipeData(CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  const bool unicode = CEncodedWriter::IsUnicodeVersion(dataVersion);
  try {
    // The encoding of the bytes is the file's; a declaration that said otherwise would make the
    // file unreadable.
    if (unicode != CEncodedWriter::IsUnicodeVersion(file.DataVersion())) throw CFileWriteError(L"");
    if (unicode) {
      file.WriteByteOrderMark();
      file.WriteString(L"<?xml version = \"1.0\" encoding = \"UTF-16\"?>\n");
      file.WriteString(L"<xrroot>\n");
    } else {
      file.WriteString(L"<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>\n");
    }
    file.WriteString(L"<pipedata>\n");
  } catch (const CFileWriteError&) {
    errorText = xml::LoadFileString(kIdsHeaderWriteFailed);
    return false;
  }
  return true;
}

bool EndWritePipeData(CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  try {
    file.WriteString(L"</pipedata>\n");
    if (CEncodedWriter::IsUnicodeVersion(dataVersion)) file.WriteString(L"</xrroot>\n");
  } catch (const CFileWriteError&) {
    errorText = xml::LoadFileString(kIdsRootWriteFailed);
    return false;
  }
  return true;
}

bool WritePipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  return WriteStore(store, file, errorText, dataVersion, kWriterOrder);
}

bool WritePipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, StringArray& warnings,
                     int32_t dataVersion) {
  const bool ok = WritePipeObject(store, file, errorText, dataVersion);
  GetFileOutErrorString(warnings);
  return ok;
}

bool WritePipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, StringArray& warnings,
                     int32_t dataVersion, IProgress& progress) {
  const bool ok = WriteStore(store, file, errorText, dataVersion, kWriterOrder, &progress);
  GetFileOutErrorString(warnings);
  if (ok) {
    // The write is over: the bar stands full while the caller makes the file the project's.
    progress.SetPos(LiveRecordCount(store));
    progress.PeekAndPump();
  }
  return ok;
}

bool ExportAllPipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  return WriteStore(store, file, errorText, dataVersion, kExportOrder);
}

namespace {

// How long a save waits for another program's save of the same file to end.
constexpr int kSaveLockWaitMs = 30000;

bool SaveStore(CObjectManager& store, const std::wstring& path, int32_t dataVersion, std::wstring& errorText,
               StringArray* warnings, PipeDataWrite what, const DocumentSave& save) {
  const std::filesystem::path target = AbsolutePathFromText(path);
  // Another program's save of the same file since it was read is replaced only when the person
  // says so; from the check to the rename the file is locked against the saves of the others.
  CReplaceLock replaceLock;
  bool confirmedOther = false;
  const bool ownName = save.opened != nullptr && save.opened->valid &&
                       std::filesystem::absolute(target).lexically_normal() == save.opened->name;
  // What stands at the name as the check sees it, opened: the backup copies that (or the bytes read).
  // Its file calls wait on the folder off the window's thread (keeper/files/folder_calls.h).
  CheckedName checked;
  if (ownName) {
    CReplaceLock::Result locked = CReplaceLock::Result::NoFile;
    bool changed = false;
    WaitOnFolderOf(target, [&] {
      if (save.confirm) {
        locked = replaceLock.Take(target, 0);
        if (locked == CReplaceLock::Result::Busy) locked = replaceLock.Take(target, kSaveLockWaitMs);
      }
      checked = CheckedName::Of(*save.opened);
      changed = checked.Changed(*save.opened) ||
                (locked == CReplaceLock::Result::Busy && checked.now.state == NameNow::State::Opened);
    });
    if (changed && save.confirm) {
      if (!save.confirm(xml::FormatFileString(xml::kIdsChangedOnDisk, {TextFromPath(target)}))) {
        errorText.clear();
        if (warnings) warnings->clear();
        return false;
      }
      confirmedOther = true;
    }
  }
  CAtomicFile out;
  std::wstring message;
  // The person's own file: a link of theirs at its name is saved through. Another file the person
  // said to save over takes the new file in its place.
  out.ExpectOpened(confirmedOther ? nullptr : save.opened);
  bool opened = false;
  WaitOnFolderOf(target, [&] { opened = out.Open(target, message, CAtomicFile::AtName::FollowLink); });
  if (!opened) {
    errorText = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(target), message});
    if (warnings) warnings->clear();
    return false;
  }
  CFolderWaitOutput waited(out);
  CEncodedWriter file(waited, dataVersion, TextFromPath(target));
  bool ok = what == PipeDataWrite::Whole ? WritePipeObject(store, file, errorText, dataVersion)
                                         : ExportAllPipeObject(store, file, errorText, dataVersion);
  if (warnings) GetFileOutErrorString(*warnings);
  if (!ok) {
    // The writer names the part it was writing; a full disk or a lost device is the reason the
    // person can act on, so it is named as well.
    if (!out.WriteFailure().empty()) errorText += L"\n" + out.WriteFailure();
    WaitOnFolderOf(target, [&] { out.Discard(); });
    return false;
  }
  bool committed = false;
  WaitOnFolderOf(target, [&] {
    if (!out.Prepare(message)) {
      errorText = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(target), message});
      return;
    }
    std::error_code ec;
    if (!save.backup.empty() && std::filesystem::exists(target, ec)) {
      // The new file stands whole: only now is the old one copied, so that a save that cannot
      // happen leaves no copy behind.
      // The bytes the check saw (the file read, or the one the person said to save over), from a
      // descriptor, never what stands at the name by now.
      if (!(ownName ? CopyBackupReplacing(checked.BackupFd(*save.opened), *save.opened, target, save.backup, errorText)
                    : CopyFileReplacing(target, save.backup, errorText, CopyAs::Backup, save.opened))) {
        out.Discard();
        return;
      }
    }
    if (!out.Replace(message)) {
      errorText = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(target), message});
      return;
    }
    committed = true;
  });
  if (!committed) return false;
  if (save.notices != nullptr && !out.RulesNotKept().empty()) save.notices->push_back(out.RulesNotKept());
  if (save.opened != nullptr) *save.opened = out.Saved();
  return true;
}

}  // namespace

bool SavePipeDataFile(CObjectManager& store, const std::wstring& path, int32_t dataVersion, std::wstring& errorText,
                      StringArray* warnings, PipeDataWrite what) {
  return SaveStore(store, path, dataVersion, errorText, warnings, what, {});
}

bool SavePipeDataFile(CObjectManager& store, const std::wstring& path, int32_t dataVersion, std::wstring& errorText,
                      const DocumentSave& save) {
  return SaveStore(store, path, dataVersion, errorText, nullptr, PipeDataWrite::Whole, save);
}

std::function<bool(const std::wstring& question)> AskThePerson(const std::wstring& caption) {
  return [caption](const std::wstring& question) {
    return GetUserInterface().MessageBox(question, caption, MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No) ==
           MsgResult::Yes;
  };
}

}  // namespace dw
