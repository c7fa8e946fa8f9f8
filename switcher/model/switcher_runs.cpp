// The data manager's import and export runs without the toolkit, with the backup and the saved log.
#include "switcher/model/switcher_runs.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <future>
#include <memory>
#include <system_error>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "emit/csv_export.h"
#include "intake/csv_import.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/file_names.h"
#include "keeper/files/project_lock.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "records/base/file_profile.h"
#include "records/base/text_output.h"
#include "switcher/model/log_batches.h"
#include "switcher/model/switcher_strings.h"

namespace dw::switcher {

namespace fs = std::filesystem;

namespace {

// Runs the file step on a thread of its own while the progress window answers and repaints (it
// keeps the other windows disabled meanwhile); the step's answer.
bool WhileAnswering(dw::IProgress& progress, const std::function<bool()>& step) {
  std::future<bool> done = std::async(std::launch::async, step);
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) progress.PeekAndPump();
  return done.get();
}

// The importer's and the exporter's calls of each kind, as the kind table names them.
void SelectImport(CCsvImport& i, int32_t kind, bool remove, const std::wstring& file) {
  switch (kind) {
    case kKindWeb: i.ImportWeb(); i.SetWebCsv(file); return;
    case kKindAreaInq: i.ImportAreainq(); if (remove) i.DelteAreainq(); i.SetAreaInqCsv(file); return;
    case kKindFixInq: i.ImportFixinq(); if (remove) i.DelteFixinq(); i.SetFixInqCsv(file); return;
    case kKindMountInq: i.ImportMountinq(); if (remove) i.DelteMountinq(); i.SetMountInqCsv(file); return;
    case kKindAreaOutq: i.ImportAreaoutq(); if (remove) i.DelteAreaoutq(); i.SetAreaOutqCsv(file); return;
    case kKindOutq: i.ImportOutq(); if (remove) i.DelteOutq(); i.SetOutqCsv(file); return;
    case kKindInters: i.ImportInters(); if (remove) i.DelteInters(); i.SetIntersCsv(file); return;
    case kKindGlchange: i.ImportGlchange(); if (remove) i.DelteGlchange(); i.SetGlchangeCsv(file); return;
    case kKindLateral: i.ImportLateral(); if (remove) i.DelteLateral(); i.SetLateralCsv(file); return;
    case kKindBelttx: i.ImportBelttx(); if (remove) i.DelteBelttx(); i.SetBelttxCsv(file); return;
    case kKindSpdxfin: i.ImportSpdxfin(); if (remove) i.DelteSpdxfin(); i.SetSpdxfinCsv(file); return;
    default: return;
  }
}

// The kind's export switch, and its file unless file is null.
void SelectExport(CCsvExport& e, int32_t kind, const std::wstring* file) {
  static const std::wstring none;
  const std::wstring& f = file ? *file : none;
  switch (kind) {
    case kKindWeb: e.ExportWeb(); if (file) e.SetWebCsv(f); return;
    case kKindAreaInq: e.ExportAreainq(); if (file) e.SetAreaInqCsv(f); return;
    case kKindFixInq: e.ExportFixinq(); if (file) e.SetFixInqCsv(f); return;
    case kKindMountInq: e.ExportMountinq(); if (file) e.SetMountInqCsv(f); return;
    case kKindAreaOutq: e.ExportAreaoutq(); if (file) e.SetAreaOutqCsv(f); return;
    case kKindOutq: e.ExportOutq(); if (file) e.SetOutqCsv(f); return;
    case kKindInters: e.ExportInters(); if (file) e.SetIntersCsv(f); return;
    case kKindGlchange: e.ExportGlchange(); if (file) e.SetGlchangeCsv(f); return;
    case kKindLateral: e.ExportLateral(); if (file) e.SetLateralCsv(f); return;
    case kKindBelttx: e.ExportBelttx(); if (file) e.SetBelttxCsv(f); return;
    case kKindSpdxfin: e.ExportSpdxfin(); if (file) e.SetSpdxfinCsv(f); return;
    default: return;
  }
}

std::wstring LowerAscii(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return text;
}

}  // namespace

// The importer's lines to the log, its last one held back until the run knows whether the
// project was written: an import that cannot be saved does not end on the importer's success.
class CHeldLastLine final : public dw::IMessageOutput {
 public:
  explicit CHeldLastLine(dw::IMessageOutput* log) : m_log(log) {}
  void ShowMessage(const std::wstring& text) override {
    Release();
    m_held = text;
    m_holding = true;
  }
  void Beep() override {
    if (m_log) m_log->Beep();
  }
  void Release() {
    if (m_holding && m_log) m_log->ShowMessage(m_held);
    m_holding = false;
  }
  void Drop() { m_holding = false; }

 private:
  dw::IMessageOutput* m_log;
  std::wstring m_held;
  bool m_holding = false;
};

SwitcherOptions ReadSwitcherOptions(const std::wstring& optionFile) {
  namespace ini = dw::platform::ini;
  SwitcherOptions o;
  if (optionFile.empty()) return o;
  o.nagasaki = ini::GetPrivateProfileInt(L"ImportOption", L"Nagasaki", o.nagasaki, optionFile);
  o.importAreaNum = ini::GetPrivateProfileInt(L"ImportOption", L"Areanum", o.importAreaNum, optionFile);
  o.simaTargetType = ini::GetPrivateProfileInt(L"ImportOption", L"SimaTargetType", o.simaTargetType, optionFile);
  o.nagaBase = ini::GetPrivateProfileString(L"ImportOption", L"NagaBase", o.nagaBase, optionFile);
  o.retcode = ini::GetPrivateProfileInt(L"ExportOption", L"Retcode", o.retcode, optionFile);
  o.exportAreaNum = ini::GetPrivateProfileInt(L"ExportOption", L"Areanum", o.exportAreaNum, optionFile);
  return o;
}

ClockTime LocalClockTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

fs::path BackupPathOf(const fs::path& project, const ClockTime& t, int copy) {
  std::wstring tail = dw::FormatW(L"%02d%02d%02d", t.hour, t.minute, t.second);
  if (copy > 1) tail += dw::FormatW(L"-%d", copy);
  const std::string time = dw::platform::text::ToUtf8(tail + L".bak");
  // A name too long to carry the time within a file name is shortened before it.
  return project.parent_path() / (dw::FitFileName(project.stem().native(), dw::kNameMaxBytes - time.size()) + time);
}

fs::path UnusedBackupPathOf(const fs::path& project, const ClockTime& time) {
  constexpr int kCopies = 1000;
  fs::path candidate;
  for (int copy = 1; copy <= kCopies; ++copy) {
    candidate = BackupPathOf(project, time, copy);
    struct stat st {};
    if (::lstat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return candidate;
  }
  return candidate;  // a thousand backups of one second: the write then says what stands there
}

int32_t ProjectDataVersion(const fs::path& project) {
  return LowerAscii(dw::TextFromPath(project.extension())) == L".hxx" ? 16 : 13;
}

void ConfigureCsvImport(CCsvImport& importer, const CDataWizSheet& sheet, const SwitcherOptions& options) {
  importer.SetAreaNum(options.importAreaNum);
  const bool batch = sheet.csvMode == 1;
  for (int32_t k = 0; k < kKindCount; ++k) {
    if (!sheet.kindFlags[k]) continue;
    SelectImport(importer, k, k != kKindWeb && sheet.deleteFlags[k - 1] != 0,
                 batch ? sheet.batchFile : sheet.kindFiles[k]);
    if (k == kKindWeb) importer.SetUpdateonly(sheet.webUpdateOnly != 0);
  }
}

void ConfigureExport(CCsvExport& exporter, const CDataWizSheet& sheet, const SwitcherOptions& options) {
  exporter.SetExportWebID(sheet.webIds);
  exporter.SetWriteMode(sheet.csvMode);
  const bool batch = sheet.csvMode == 1;
  if (batch) exporter.SetWebCsv(sheet.batchFile);
  if (options.retcode == 1) exporter.SetReturnCode(L"\n");
  if (options.retcode == 2) exporter.SetReturnCode(L"\n\n");
  exporter.SetAreaNum(options.exportAreaNum);
  exporter.SetHxfFname(sheet.hxfPath);
  for (int32_t k = 0; k < kKindCount; ++k) {
    if (!sheet.kindFlags[k]) continue;
    SelectExport(exporter, k, k != kKindWeb || !batch ? &sheet.kindFiles[k] : nullptr);
  }
}

CSwitcherRun::CSwitcherRun(dw::IMessageOutput* log, bool legacy, std::wstring supportFolder, SwitcherOptions options)
    : m_log(log), m_legacy(legacy), m_supportFolder(std::move(supportFolder)), m_options(std::move(options)) {}

void CSwitcherRun::ShowError(const std::wstring& text) const {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
}

// The run's lines go to the log window in batches (log_batches.h) until the run ends.
struct CSwitcherRun::Batched {
  Batched(dw::IMessageOutput*& log, std::size_t linesBefore) : log(log), window(log), batches(log, linesBefore) {
    log = &batches;
  }
  ~Batched() { log = window; }
  dw::IMessageOutput*& log;
  dw::IMessageOutput* window;
  CLogBatches batches;
};

bool CSwitcherRun::RunImport(CDataWizSheet& sheet, CObjectManager& store) {
  Batched batched(m_log, logLinesBefore);
  CHeldLastLine importerLog(m_log);
  // A run that ends before the project is written shows the importer's last line as it is.
  struct ReleaseAtEnd {
    CHeldLastLine& log;
    ~ReleaseAtEnd() { log.Release(); }
  } releaseAtEnd{importerLog};
  CCsvImport importer;
  importer.SetOutputhandle(&importerLog);
  importer.SetImportMode(1);
  importer.SetHxfFname(sheet.hxfPath);
  int32_t result = -1;
  switch (sheet.mode) {
    case kModeCsvImport:
      ConfigureCsvImport(importer, sheet, m_options);
      result = importer.ImportCSV(store, m_legacy);
      break;
    case kModeSimaImport:
      importer.SetSimaTargetType(m_options.simaTargetType);
      importer.ImportSimaRavid();
      importer.SetSIMARavid(sheet.simaFile);
      importer.SetSimaWebID(sheet.webIds.empty() ? 0 : sheet.webIds.front());
      importer.SetSimaSeekmode(sheet.simaSearchMode);
      if (sheet.simaPointName) importer.SetSimaPointName();
      importer.SetSimaGlSetMode(sheet.simaGlMode);
      result = importer.ImportSIMA(store);
      break;
    case kModeNagasakiImport: {
      const std::wstring base = dw::TextFromPath(dw::PathFromText(m_supportFolder) / dw::PathFromText(m_options.nagaBase));
      store.Initialize();
      std::wstring message;
      if (!dw::CreatePipeObjectFromFile(store, base, message, false)) {
        GetUserInterface().MessageBox(message, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
        return false;
      }
      importer.set_Nagasakicsv(sheet.nagasakiFile);
      result = importer.ImportNagasaki(store);
      break;
    }
    default:
      return false;
  }
  // The importer's counts and lines are all shown before any question about the project.
  batched.batches.EndRun();
  if (result != 0) return false;
  const fs::path project = dw::AbsolutePathFromText(sheet.hxfPath);
  // Another program's work is never replaced unasked: a project open elsewhere, or changed
  // since the wizard read it, is written only on Yes.
  auto confirm = [](const std::wstring& question) {
    return GetUserInterface().MessageBox(question, LoadSwitcherString(IDS_FRAME_CAPTION), MsgButtons::YesNo,
                                         MsgIcon::Warning, MsgResult::No) == MsgResult::Yes;
  };
  const std::wstring shown = dw::TextFromPath(project);
  bool asked = false;
  if (const dw::LockFinding lock = dw::InspectLock(project); lock.readError != 0) {
    // A lock that can't be read names no holder: its read failure is what is known.
    asked = true;
    std::wstring question = FormatSwitcherString(IDS_PROJECT_LOCK_UNREADABLE, shown, dw::TextFromPath(lock.file));
    if (const std::size_t at = question.find(L"%3"); at != std::wstring::npos)
      question.replace(at, 2, dw::platform::text::FromUtf8(std::strerror(lock.readError)));
    if (!confirm(question)) return Unsaved(project, importerLog);
  } else if (lock.state == dw::LockState::Live || lock.state == dw::LockState::Unverified) {
    asked = true;
    if (!confirm(FormatSwitcherString(IDS_PROJECT_HELD, shown, lock.holder.Describe()))) return Unsaved(project, importerLog);
  }
  // From the check to the rewrite the file is locked against the saves of the other programs: a
  // DrainWright saving it at the same moment waits, or is waited for and its file then seen.
  dw::CReplaceLock replaceLock;
  const bool busy = replaceLock.Take(project, 30000) == dw::CReplaceLock::Result::Busy;
  // A link or another kind put at the project's name since it was read is never written through:
  // the rewrite stops, naming it.
  const dw::NameNow nameNow = dw::LookAtName(sheet.hxfOpened);
  if (nameNow.state == dw::NameNow::State::Link || nameNow.state == dw::NameNow::State::OtherKind) {
    ShowError(dw::NameNotOpenedText(sheet.hxfOpened, nameNow));
    return Unsaved(project, importerLog);
  }
  bool confirmedOther = false;
  if (!asked && sheet.hxfStamp.valid && (busy || dw::FileStamp::Of(project) != sheet.hxfStamp)) {
    if (!confirm(FormatSwitcherString(IDS_PROJECT_CHANGED, shown))) return Unsaved(project, importerLog);
    confirmedOther = true;
  }
  // Held while it is written, so that a program opening it meanwhile is told (a holder the person
  // has answered keeps its lock). A lock that can't be had is said, with why: what stands at the
  // lock's name when it is no lock file (neither read nor written), the system's reason (a full
  // disk, a failing one), or a holder that came since the question.
  dw::CProjectLock lock;
  if (const dw::LockTake take = lock.Take(project, L"dwswitcher"); !take && m_log) {
    auto withThird = [](std::wstring text, const std::wstring& third) {
      if (const std::size_t at = text.find(L"%3"); at != std::wstring::npos) text.replace(at, 2, third);
      return text;
    };
    const std::wstring lockName = dw::TextFromPath(take.finding.file);
    if (take.outcome == dw::LockTake::NotALock) {
      m_log->ShowMessage(withThird(FormatSwitcherString(IDS_PROJECT_NOT_LOCKED, shown, lockName),
                                   dw::LockNameKindText(take.finding.kind)));
    } else if (take.outcome == dw::LockTake::Held && take.finding.readError != 0) {
      m_log->ShowMessage(withThird(FormatSwitcherString(IDS_PROJECT_LOCK_NOT_MADE, shown, lockName),
                                   dw::platform::text::FromUtf8(std::strerror(take.finding.readError))));
    } else if (take.outcome == dw::LockTake::Held) {
      if (!asked) m_log->ShowMessage(FormatSwitcherString(IDS_PROJECT_LOCK_HELD_NOW, shown, take.finding.holder.Describe()));
    } else {
      m_log->ShowMessage(withThird(FormatSwitcherString(IDS_PROJECT_LOCK_NOT_MADE, shown, lockName),
                                   dw::platform::text::FromUtf8(std::strerror(take.error != 0 ? take.error : EIO))));
    }
  }
  if (WriteProject(store, project, confirmedOther ? nullptr : &sheet.hxfOpened)) return true;
  return Unsaved(project, importerLog);
}

bool CSwitcherRun::Unsaved(const fs::path& project, CHeldLastLine& importerLog) const {
  // The importer's success is no longer true of the run: the log ends on what became of it.
  importerLog.Drop();
  if (m_log) m_log->ShowMessage(FormatSwitcherString(IDS_IMPORT_NOT_SAVED, dw::TextFromPath(project)));
  return false;
}

void CSwitcherRun::RunExport(CDataWizSheet& sheet, CObjectManager& store) {
  Batched batched(m_log, logLinesBefore);
  CCsvExport exporter;
  exporter.SetOutputhandle(m_log);
  ConfigureExport(exporter, sheet, m_options);
  exporter.ExportOrder(store, m_legacy);
}

bool CSwitcherRun::WriteProject(CObjectManager& store, const fs::path& project, const dw::OpenedFile* opened) {
  std::error_code ec;
  const bool existed = fs::exists(project, ec);
  const std::wstring shown = dw::TextFromPath(project);
  // One progress window for the whole rewrite: the write moves its bar, and the file steps that
  // have no progress of their own (the backup's copy, the new file made whole on the disk), each
  // hundreds of megabytes at a city's size, run while it answers and repaints. It closes before
  // any message of the rewrite is shown.
  std::unique_ptr<dw::IProgress> progress = dw::CreateWriteProgress(shown);
  auto fail = [&](const std::wstring& text) {
    progress.reset();
    ShowError(text);
    return false;
  };
  if (existed) {
    // The backup is the earlier project as it was; a backup that can't be made stops the
    // rewrite, so that no project is ever replaced without its copy.
    // It is a new regular file at its own name, never written through a link standing there.
    const fs::path backup = UnusedBackupPathOf(project, clock());
    std::wstring reason;
    // The bytes read (the descriptor held since the read), never what stands at the name now.
    if (!WhileAnswering(*progress, [&] {
          return opened != nullptr ? dw::CopyBackupReplacing(opened->HeldFd(), *opened, project, backup, reason)
                                   : dw::CopyFileReplacing(project, backup, reason, dw::CopyAs::Backup);
        }))
      return fail(FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, dw::TextFromPath(backup)) + L"\n" + reason);
  }
  const int32_t version = ProjectDataVersion(project);
  // The header names the data version the file is written in (a project read as version 16 and
  // written as 13 must not say 16).
  CFileProfile profile(store.GetProfileObject());
  profile.SetDataver(version);
  store.SetProfileObject(profile);
  dw::CAtomicFile file;
  std::wstring message;
  // The project the person chose: a link of theirs at its name is rewritten through.
  file.ExpectOpened(opened);
  if (!file.Open(project, message, dw::CAtomicFile::AtName::FollowLink))
    return fail(FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, shown) + L"\n" + message);
  std::wstring errorText;
  dw::StringArray warnings;
  bool written = false;
  try {
    dw::CEncodedWriter writer(ProjectSink(file), version, shown);
    written = dw::WritePipeObject(store, writer, errorText, warnings, version, *progress);
  } catch (const dw::CFileWriteError& e) {
    errorText = e.Description();
  }
  if (!written) {
    file.Discard();
    if (!file.WriteFailure().empty()) errorText += L"\n" + file.WriteFailure();
    return fail(errorText.empty() ? FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, shown) : errorText);
  }
  if (!WhileAnswering(*progress, [&] { return file.Commit(message); }))
    return fail(FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, shown) + L"\n" + message);
  progress.reset();
  if (!file.RulesNotKept().empty() && m_log) m_log->ShowMessage(file.RulesNotKept());
  return true;
}

bool WriteLogFile(const fs::path& target, const std::vector<std::wstring>& lines, std::wstring& message) {
  dw::CAtomicFile file;
  if (!file.Open(target, message)) return false;
  try {
    for (const std::wstring& line : lines) file.WriteBytes(dw::platform::text::ToCp932(line) + "\r\n");
  } catch (const dw::CFileWriteError& e) {
    message = e.Description();
    file.Discard();
    return false;
  }
  return file.Commit(message);
}

}  // namespace dw::switcher
