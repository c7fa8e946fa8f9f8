/*
 * Handles the installer's events one at a time through a single C entry point, keeping the choices
 * made so far in one process-wide state. An install first chooses the users, then records the
 * folders in the machine keys, then copies placed files into the user data folder, and finally
 * warns of the last copy error. An uninstall reads the user data folder back from those keys, asks
 * whether to delete it, and does so in a second event. Later events rely on what earlier ones
 * stored, so the order matters. Questions and warnings go out through the callbacks in the record,
 * and a nonzero result means a refused, cancelled or failed step.
 */
#include "setupext/setup_ext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/registry/product_key.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "setupext/setup_state.h"
#include "setupext/setup_texts.h"
#include "setupext/user_data_files.h"

namespace fs = std::filesystem;
namespace reg = dw::platform::registry;

namespace dw::setupext {

namespace {

// Holds the hook that RecordFolders consults before each key. While it is empty it tests as false
// and the keys are written normally.
std::function<bool(size_t)>& KeyWriteFault() {
  static std::function<bool(size_t)> fault;
  return fault;
}

std::wstring Fill(const wchar_t* pattern, std::wstring_view value) {
  // Only the first %s is replaced, and the inserted value is not searched again, so a folder name
  // containing %s appears as it is. A pattern without %s comes back unchanged.
  std::wstring text = pattern;
  const size_t at = text.find(L"%s");
  if (at != std::wstring::npos) text.replace(at, 2, value);
  return text;
}

std::wstring WithSlash(std::wstring folder) {
  // An empty folder becomes "/", since back() may not be called on an empty string and the test
  // for empty comes first.
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  return folder;
}

std::wstring WithoutSlash(std::wstring folder) {
  while (folder.size() > 1 && folder.back() == L'/') folder.pop_back();
  // All trailing slashes are gone by now, but a lone "/" is kept: "/a//" gives "/a", and "/" stays
  // the root.
  return folder;
}

// Record fields may be null, and constructing a wide string from null is undefined.
std::wstring Text(const wchar_t* text) { return text ? text : L""; }

// A stored string's text: UTF-16LE up to its terminating NUL.
std::wstring StringFromBytes(const std::vector<uint8_t>& data) {
  // Rounds down to whole two-byte units, so 7 bytes are read as 6 and a stray last byte is
  // ignored.
  std::wstring text = platform::text::FromUtf16Le(
      std::string_view(reinterpret_cast<const char*>(data.data()), data.size() / 2 * 2));
  if (const size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
  return text;
}

int32_t Ask(const DwSetupRecord& record, const DwSetupTask& task, int32_t* checked) {
  // Cleared before the callback runs, so a prompt that does not touch the box counts as unchecked.
  if (checked) *checked = 0;
  // Without a prompt the answer is the one that changes nothing: no for deleting, cancel for a
  // choice.
  if (!record.prompt || !record.prompt->task) return task.buttons == DW_SETUP_BUTTONS_YES_NO ? DW_SETUP_NO : DW_SETUP_CANCEL;
  return record.prompt->task(record.prompt->context, &task, checked);
}

void Warn(const DwSetupRecord& record, const std::wstring& text) {
  if (record.prompt && record.prompt->warning) record.prompt->warning(record.prompt->context, record.title, text.c_str());
}

// Where the machine settings go for this call: the record's folder, else the system's.
void UseMachineSettingsFolder(const DwSetupRecord& record) {
  const std::wstring folder = Text(record.machine_settings_folder);
  reg::SetMachineFolder(folder.empty() ? fs::path() : fs::path(platform::text::ToUtf8(folder)));
}

// Reads one string value of the main product's machine key. False means the key or value is absent
// or has another type, and text is then empty. A stored empty string still returns true, which is
// why the callers test for empty as well.
bool ReadMainKeyText(const wchar_t* name, std::wstring& text) {
  text.clear();
  reg::Key key = nullptr;
  if (reg::OpenKey(reg::LocalMachine(), ProgramKeyPath({kProductName, Version()}), reg::kRead, key) != reg::Status::Ok)
    return false;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  const bool ok = reg::QueryValue(key, name, &type, &data) == reg::Status::Ok && type == reg::kTypeString;
  reg::CloseKey(key);
  if (ok) text = StringFromBytes(data);
  return ok;
}

// Event 1000: is this version installed already?
int32_t Probe(const DwSetupRecord& record) {
  int32_t outcome = DW_SETUP_OUTCOME_NEW;
  std::wstring install;
  if (ReadMainKeyText(kInstallPathValue, install) && !install.empty()) {
    outcome = DW_SETUP_OUTCOME_UPDATE;
    const fs::path folder(platform::text::ToUtf8(install));
    // One missing support file is enough to turn an update back into a new installation, so a
    // recorded folder whose files are gone does not count as installed.
    for (const std::wstring& file : InstalledSupportFiles()) {
      std::error_code ec;
      if (!fs::exists(folder / platform::text::ToUtf8(file), ec)) outcome = DW_SETUP_OUTCOME_NEW;
    }
  }
  if (record.outcome) *record.outcome = outcome;
  return 0;
}

// Event 1001: for whom the suite is installed. Only the current user has a documents folder
// here; for all users the user data folder stays empty and each person's programs lay their
// own down from the installed support set at their first start.
int32_t ChooseUsers(const DwSetupRecord& record) {
  const std::wstring instruction = Fill(text::Pick(text::kChooseUsers, text::kChooseUsersEn), DisplayName());
  const int32_t ids[] = {DW_SETUP_ALL_USERS, DW_SETUP_CURRENT_USER};
  const wchar_t* const texts[] = {text::Pick(text::kAllUsers, text::kAllUsersEn), text::Pick(text::kCurrentUser, text::kCurrentUserEn)};
  const DwSetupTask task{record.title, instruction.c_str(), L"", 2, ids, texts, DW_SETUP_BUTTONS_CANCEL,
                         DW_SETUP_ALL_USERS, nullptr};
  const int32_t answer = Ask(record, task, nullptr);
  // Cancel, or an answer that was not offered, returns before the state is touched.
  if (answer != DW_SETUP_ALL_USERS && answer != DW_SETUP_CURRENT_USER) return 1;
  State& state = CurrentState();
  if (answer == DW_SETUP_CURRENT_USER) {
    fs::path documents;
    if (platform::shell::GetFolder(platform::shell::Folder::Documents, documents)) {
      const std::wstring base = WithoutSlash(platform::text::FromUtf8(documents.string()));
      // Documents at /home/u/Documents give that path as documentsFolder, and userDataFolder adds
      // maker, product and version below it with a closing slash. If the documents folder cannot
      // be found, both stay as they were and the event still succeeds.
      state.documentsFolder = base;
      state.userDataFolder = WithSlash(base + L"/" + kMakerName + L"/" + kProductName + L"/" + Version());
    }
  }
  return 0;
}

// Event 1006: the install folder is chosen; every program's machine key records both folders.
int32_t RecordFolders(const DwSetupRecord& record) {
  State& state = CurrentState();
  state.installFolder = WithSlash(Text(record.path));
  const std::vector<ProgramKey>& table = ProgramTable();
  for (size_t i = 0; i < table.size(); ++i) {
    // The hook gets the index of the program about to be written. Stopping here, or at a failed
    // write below, leaves the keys of earlier programs in place; nothing is rolled back.
    if (KeyWriteFault() && KeyWriteFault()(i)) return 1;
    reg::Key key = nullptr;
    if (reg::CreateKey(reg::LocalMachine(), ProgramKeyPath(table[i]), reg::kAllAccess, key) != reg::Status::Ok) return 1;
    // The second value is written only if the first succeeded, and the key is closed either way
    // before the result is tested. For all users the user data path is stored empty, which later
    // makes UninstallStart skip its question.
    const bool ok =
        reg::SetValue(key, kInstallPathValue, reg::kTypeString, reg::StringBytes(state.installFolder)) == reg::Status::Ok &&
        reg::SetValue(key, kUserDataPathValue, reg::kTypeString, reg::StringBytes(state.userDataFolder)) == reg::Status::Ok;
    reg::CloseKey(key);
    if (!ok) return 1;
  }
  return 0;
}

// Event 1003: a placed file of a user-data folder is copied into the user data folder.
int32_t FilePlaced(const DwSetupRecord& record) {
  State& state = CurrentState();
  // Either folder is empty when no folder event came first or when the install is for all users.
  // The file then needs no copy, so this is success and not an error.
  if (state.installFolder.empty() || state.userDataFolder.empty()) return 0;
  const std::wstring placed = Text(record.path);
  std::wstring target = UserDataTarget(placed, state.installFolder, state.userDataFolder);
  if (target.empty()) return 0;
  const std::wstring base = state.documentsFolder.empty() ? WithoutSlash(state.userDataFolder) : state.documentsFolder;

  UserDataCopy copy(fs::path(platform::text::ToUtf8(base)), fs::path(platform::text::ToUtf8(placed)),
                    fs::path(platform::text::ToUtf8(target)));
  if (!copy.Prepare()) {
    // Kept until FilesDone shows it. A later failure replaces it, but a later success does not
    // clear it.
    state.lastError = copy.Error();
    return 1;
  }
  bool shown = false;
  int32_t checked = 0;
  if (copy.TargetDiffers()) {
    if (state.askOnCollision) {
      const std::wstring content = Fill(text::Pick(text::kCollisionContent, text::kCollisionContentEn), target);
      const int32_t ids[] = {DW_SETUP_OVERWRITE, DW_SETUP_SAVE_AS};
      const wchar_t* const texts[] = {text::Pick(text::kOverwrite, text::kOverwriteEn), text::Pick(text::kSaveAs, text::kSaveAsEn)};
      const DwSetupTask task{record.title, text::Pick(text::kCollision, text::kCollisionEn), content.c_str(), 2, ids, texts, DW_SETUP_BUTTONS_CANCEL,
                             DW_SETUP_OVERWRITE, text::Pick(text::kForAll, text::kForAllEn)};
      const int32_t answer = Ask(record, task, &checked);
      // Cancel leaves before Copy, so the changed file stays untouched, and lastError is not set
      // because nothing failed.
      if (answer != DW_SETUP_OVERWRITE && answer != DW_SETUP_SAVE_AS) return 1;
      shown = true;
      state.lastCollisionChoice = answer;
      if (answer == DW_SETUP_SAVE_AS) copy.UseFreeName();
    } else if (state.lastCollisionChoice == DW_SETUP_SAVE_AS) {
      copy.UseFreeName();
    }
  }
  if (!copy.Copy()) {
    state.lastError = copy.Error();
    return 1;
  }
  // Reached only after a successful copy. A checked box ends the questions for the remaining
  // files; if the copy failed, the next changed file asks again.
  if (shown) state.askOnCollision = checked == 0;
  return 0;
}

int32_t FilesDone(const DwSetupRecord& record) {
  const State& state = CurrentState();
  if (!state.lastError.empty()) Warn(record, Fill(text::Pick(text::kCopyFailed, text::kCopyFailedEn), state.lastError));
  return 0;
}

int32_t UninstallStart(const DwSetupRecord& record) {
  State& state = CurrentState();
  // Cleared before the early return, so that a yes from an earlier call cannot make UninstallEnd
  // delete anything.
  state.deleteUserData = false;
  std::wstring folder;
  if (!ReadMainKeyText(kUserDataPathValue, folder) || folder.empty()) return 0;
  state.userDataFolder = WithSlash(folder);
  const std::wstring content = Fill(text::Pick(text::kDeleteContent, text::kDeleteContentEn), state.userDataFolder);
  const DwSetupTask task{record.title, text::Pick(text::kDeleteUserData, text::kDeleteUserDataEn), content.c_str(), 0, nullptr, nullptr,
                         DW_SETUP_BUTTONS_YES_NO, DW_SETUP_NO, nullptr};
  // Anything but an explicit yes keeps the data, including the no that Ask gives without a prompt.
  state.deleteUserData = Ask(record, task, nullptr) == DW_SETUP_YES;
  return 0;
}

// Every "Support Files" value of the seven programs that points into folder reads back empty.
void ClearSupportFiles(const std::wstring& folder) {
  for (const ProgramKey& program : ProgramTable()) {
    reg::Key key = nullptr;
    const std::wstring path =
        zun_product_key_path(L"Software", kMakerName, program.program, program.version) + L"\\" + kSupportFilesKey;
    // A program without this key for the current user has nothing to clear, so the loop moves on
    // to the next one.
    if (reg::OpenKey(reg::CurrentUser(), path, reg::kAllAccess, key) != reg::Status::Ok) continue;
    // Every value, whatever the length of its name or text; the names first, as writing while
    // enumerating would move the positions.
    std::vector<std::wstring> inside;
    std::wstring name;
    uint32_t type = 0;
    std::vector<uint8_t> data;
    for (uint32_t i = 0; reg::EnumValue(key, i, name, &type, &data) == reg::Status::Ok; ++i) {
      if (type != reg::kTypeString && type != reg::kTypeExpandString) continue;
      if (PointsInside(StringFromBytes(data), folder)) inside.push_back(name);
    }
    // The value itself remains with an empty text, and an expandable string becomes a plain one.
    for (const std::wstring& value : inside) reg::SetValue(key, value, reg::kTypeString, reg::StringBytes(L""));
    reg::CloseKey(key);
  }
}

int32_t UninstallEnd(const DwSetupRecord& record) {
  State& state = CurrentState();
  if (!state.deleteUserData) return 0;
  const std::wstring folder = WithoutSlash(state.userDataFolder);
  std::wstring error;
  // The settings are cleared only once the folder is gone. If removal fails they keep pointing at
  // it, and the user is warned.
  if (RemoveUserDataFolder(fs::path(platform::text::ToUtf8(folder)), error)) {
    ClearSupportFiles(folder);
  } else {
    state.lastError = error;
    Warn(record, Fill(text::Pick(text::kDeleteFailed, text::kDeleteFailedEn), error));
  }
  return 0;
}

}  // namespace

std::wstring Version() { return zun_product_key_version(DW_VERSION_MAJOR); }

std::wstring DisplayName() { return std::wstring(kProductName) + L" " + std::to_wstring(DW_VERSION_MAJOR); }

const std::vector<ProgramKey>& ProgramTable() {
  // Built once, on first use. The kProductName entry has the same name and version that
  // ReadMainKeyText opens, so what RecordFolders writes there is what Probe and UninstallStart
  // read back.
  static const std::vector<ProgramKey> table = {
      {L"DWLAYOUTER", Version()}, {L"RAVID", Version() + L"N"},     {L"DWSHAFT", Version() + L"N"},
      {kProductName, Version()},  {L"DWCONDUIT", Version() + L"N"}, {L"DWPLOTDESK", Version()},
      {L"DWSWITCHER", Version()}};
  return table;
}

std::wstring ProgramKeyPath(const ProgramKey& program) {
  return zun_product_key_path(L"SOFTWARE", kMakerName, program.program, program.version);
}

const std::vector<std::wstring>& InstalledSupportFiles() {
  static const std::vector<std::wstring> files = {L"support/projectdef.txt", L"support/zudata_default.txt",
                                                  L"support/hxsys.ini"};
  return files;
}

const std::vector<std::wstring>& UserDataFolderNames() {
  // The slashes on both sides make each entry a whole folder name: "/form/" does not occur in
  // "/forms/a".
  static const std::vector<std::wstring> names = {L"/form/", L"/sample/", L"/sheet/", L"/support/", L"/volc/"};
  return names;
}

State& CurrentState() {
  // Created on first use and shared by all events in the process, which is how a choice in one
  // event reaches the next.
  static State state;
  return state;
}

// Puts every field back to its default but leaves a hook set by SetKeyWriteFault in place.
void ResetState() { CurrentState() = State(); }

void SetKeyWriteFault(std::function<bool(size_t index)> fault) { KeyWriteFault() = std::move(fault); }

}  // namespace dw::setupext

extern "C" int32_t DwSetupExtEvent(const DwSetupRecord* record) {
  using namespace dw::setupext;
  // The size is checked before any other field is read. A record shorter than this build's
  // structure is refused, a longer one is accepted.
  if (!record || record->size < sizeof(DwSetupRecord)) return 1;
  // Done on each call, before the event is handled, because the handlers read and write machine
  // keys and each record may name another folder.
  UseMachineSettingsFolder(*record);
  switch (record->event) {
    case DW_SETUP_EVENT_PROBE: return Probe(*record);
    case DW_SETUP_EVENT_CHOOSE_USERS: return ChooseUsers(*record);
    case DW_SETUP_EVENT_FILE_PLACED: return FilePlaced(*record);
    case DW_SETUP_EVENT_FILES_DONE: return FilesDone(*record);
    case DW_SETUP_EVENT_INSTALL_FOLDER: return RecordFolders(*record);
    case DW_SETUP_EVENT_UNINSTALL_START: return UninstallStart(*record);
    case DW_SETUP_EVENT_UNINSTALL_END: return UninstallEnd(*record);
    // An event without a handler counts as success, so an installer may send others without being
    // stopped.
    default: return 0;
  }
}
