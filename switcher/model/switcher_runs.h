#pragma once
// The import and export runs of the data manager without the toolkit: the options of the
// runs, the setting up of the importer and the exporter from a finished wizard, the backup of
// the project and its rewrite, and the saved log.
//
// A run works on the store the wizard read. After a successful import the project is written
// back: the old file is first copied to its backup ("<folder>/<name><hh><mm><ss>.bak", the clock's
// hour, minute and second of two digits each), then the store is written to a temporary file
// in the project's folder, which replaces the project only when the whole write succeeded. A
// failed import writes nothing and makes no backup.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "switcher/model/data_wiz_sheet.h"

class CCsvExport;
class CCsvImport;
class CObjectManager;

namespace dw {
class IByteOutput;
class IMessageOutput;
}  // namespace dw

namespace dw::switcher {

class CHeldLastLine;

// The six options of the option file ("ImportOption", "ExportOption"); a missing file or key
// gives the default.
struct SwitcherOptions {
  int32_t nagasaki = 0;        // not 0: the municipal CSV import is offered
  int32_t importAreaNum = 10;  // area columns of the keyed-CSV import
  int32_t simaTargetType = 0;
  std::wstring nagaBase;       // the municipal import's base project, in the support folder
  int32_t retcode = 1;         // 1 "\n", 2 "\n\n", other: the exporter's own line end
  int32_t exportAreaNum = 10;
};
SwitcherOptions ReadSwitcherOptions(const std::wstring& optionFile);

struct ClockTime {
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};
// The local time now.
ClockTime LocalClockTime();

// The backup of the project written at that time: its folder, its name without extension, the
// hour, minute and second of two digits each (so that no two times of a day give one name),
// ".bak" (net.hxx at 09:05:07 gives net090507.bak). A later copy of the same second (copy 2, 3...)
// carries "-<copy>" before ".bak". A name too long for that within a file name's 255 bytes is
// shortened (keeper/files/file_names.h).
std::filesystem::path BackupPathOf(const std::filesystem::path& project, const ClockTime& time, int copy = 1);
// The first of those names (copy 1, 2, ...) at which no regular file stands: an earlier backup is
// never replaced. A link or a named pipe at a name is no backup, and the new backup replaces it.
std::filesystem::path UnusedBackupPathOf(const std::filesystem::path& project, const ClockTime& time);
// The data version of the rewritten project, which names its encoding: 16 (UTF-16) for a ".hxx"
// file (any case), 13 (code page 932) for any other, as every program of the suite saves a
// project. Every import keeps the encoding the file's name promises, whether the file existed
// or the import makes it (the municipal ledger).
int32_t ProjectDataVersion(const std::filesystem::path& project);

// The importer of a keyed-CSV import (mode 1) set up from the sheet: the chosen kinds, their
// delete switches, the update-only choice of the web and their files (the batch file for every
// kind in batch mode).
void ConfigureCsvImport(CCsvImport& importer, const CDataWizSheet& sheet, const SwitcherOptions& options);
// The exporter set up from the sheet: webs, mode, line end, area count, the chosen kinds and
// their files (in batch mode the batch file is the web file; every other kind keeps its own).
void ConfigureExport(CCsvExport& exporter, const CDataWizSheet& sheet, const SwitcherOptions& options);

// Runs the import or the export of a finished wizard, reporting in the log.
class CSwitcherRun {
 public:
  CSwitcherRun(dw::IMessageOutput* log, bool legacy, std::wstring supportFolder, SwitcherOptions options);
  virtual ~CSwitcherRun() = default;

  // The clock of the backup name (the local time unless replaced).
  std::function<ClockTime()> clock = LocalClockTime;
  // The lines the log holds before the run, so that a line number in it names the line the log
  // shows (a warning counted, CLogBatches).
  std::size_t logLinesBefore = 0;

  // After the import wizard's Finish: the import of the sheet's mode, then the project written.
  // True when the project was written.
  bool RunImport(CDataWizSheet& sheet, CObjectManager& store);
  // After the export wizard's Finish: the exporter's run. Its result is only in the log.
  void RunExport(CDataWizSheet& sheet, CObjectManager& store);

  // Writes the store to the project (backup first when it exists). With `opened` (the file the
  // project was read from) the backup and the write are of that very file: anything else put at
  // its name since refuses them, named. False after a reported error.
  bool WriteProject(CObjectManager& store, const std::filesystem::path& project,
                    const dw::OpenedFile* opened = nullptr);

 protected:
  // Where the project's bytes go: the temporary file itself unless a test puts a seam between.
  virtual dw::IByteOutput& ProjectSink(dw::IByteOutput& file) { return file; }

 private:
  struct Batched;
  void ShowError(const std::wstring& text) const;
  // Logs that the import was not written to the project, in place of the importer's last line
  // (its success); false.
  bool Unsaved(const std::filesystem::path& project, CHeldLastLine& importerLog) const;

  dw::IMessageOutput* m_log;
  bool m_legacy;
  std::wstring m_supportFolder;
  SwitcherOptions m_options;
};

// Saves the log lines, each followed by CR LF, in code page 932 (through a temporary file).
// False with the reason in message when the file can't be written; an earlier file stays.
bool WriteLogFile(const std::filesystem::path& file, const std::vector<std::wstring>& lines, std::wstring& message);

}  // namespace dw::switcher
