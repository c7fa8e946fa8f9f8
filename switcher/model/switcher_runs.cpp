#include "switcher/model/switcher_runs.h"

#include <ctime>
#include <system_error>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "emit/csv_export.h"
#include "intake/csv_import.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "records/base/text_output.h"
#include "switcher/model/switcher_strings.h"

namespace dw::switcher {

namespace fs = std::filesystem;

namespace {

// The importer's and the exporter's calls of each kind, in the kind table's order.
struct ImportCalls {
  void (CCsvImport::*select)();
  void (CCsvImport::*remove)();
  void (CCsvImport::*file)(const std::wstring&);
};
constexpr ImportCalls kImportCalls[kKindCount] = {
    {&CCsvImport::ImportWeb, nullptr, &CCsvImport::SetWebCsv},
    {&CCsvImport::ImportAreainq, &CCsvImport::DelteAreainq, &CCsvImport::SetAreaInqCsv},
    {&CCsvImport::ImportFixinq, &CCsvImport::DelteFixinq, &CCsvImport::SetFixInqCsv},
    {&CCsvImport::ImportMountinq, &CCsvImport::DelteMountinq, &CCsvImport::SetMountInqCsv},
    {&CCsvImport::ImportAreaoutq, &CCsvImport::DelteAreaoutq, &CCsvImport::SetAreaOutqCsv},
    {&CCsvImport::ImportOutq, &CCsvImport::DelteOutq, &CCsvImport::SetOutqCsv},
    {&CCsvImport::ImportInters, &CCsvImport::DelteInters, &CCsvImport::SetIntersCsv},
    {&CCsvImport::ImportGlchange, &CCsvImport::DelteGlchange, &CCsvImport::SetGlchangeCsv},
    {&CCsvImport::ImportLateral, &CCsvImport::DelteLateral, &CCsvImport::SetLateralCsv},
    {&CCsvImport::ImportBelttx, &CCsvImport::DelteBelttx, &CCsvImport::SetBelttxCsv},
    {&CCsvImport::ImportSpdxfin, &CCsvImport::DelteSpdxfin, &CCsvImport::SetSpdxfinCsv},
};
struct ExportCalls {
  void (CCsvExport::*select)();
  void (CCsvExport::*file)(const std::wstring&);
};
constexpr ExportCalls kExportCalls[kKindCount] = {
    {&CCsvExport::ExportWeb, &CCsvExport::SetWebCsv},
    {&CCsvExport::ExportAreainq, &CCsvExport::SetAreaInqCsv},
    {&CCsvExport::ExportFixinq, &CCsvExport::SetFixInqCsv},
    {&CCsvExport::ExportMountinq, &CCsvExport::SetMountInqCsv},
    {&CCsvExport::ExportAreaoutq, &CCsvExport::SetAreaOutqCsv},
    {&CCsvExport::ExportOutq, &CCsvExport::SetOutqCsv},
    {&CCsvExport::ExportInters, &CCsvExport::SetIntersCsv},
    {&CCsvExport::ExportGlchange, &CCsvExport::SetGlchangeCsv},
    {&CCsvExport::ExportLateral, &CCsvExport::SetLateralCsv},
    {&CCsvExport::ExportBelttx, &CCsvExport::SetBelttxCsv},
    {&CCsvExport::ExportSpdxfin, &CCsvExport::SetSpdxfinCsv},
};

std::wstring LowerAscii(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return text;
}

}  // namespace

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

fs::path BackupPathOf(const fs::path& project, const ClockTime& t) {
  const std::wstring name =
      dw::TextFromPath(project.stem()) + dw::FormatW(L"%d%d%d.bak", t.hour, t.minute, t.second);
  return project.parent_path() / dw::PathFromText(name);
}

int32_t ProjectDataVersion(int32_t mode, const fs::path& project, bool existed) {
  if (mode == kModeCsvImport && existed && LowerAscii(dw::TextFromPath(project.extension())) == L".hxx") return 16;
  return 13;
}

void ConfigureCsvImport(CCsvImport& importer, const CDataWizSheet& sheet, const SwitcherOptions& options) {
  importer.SetAreaNum(options.importAreaNum);
  const bool batch = sheet.csvMode == 1;
  for (int32_t k = 0; k < kKindCount; ++k) {
    if (!sheet.kindFlags[k]) continue;
    const ImportCalls& calls = kImportCalls[k];
    (importer.*calls.select)();
    if (k == kKindWeb) {
      importer.SetUpdateonly(sheet.webUpdateOnly != 0);
    } else if (sheet.deleteFlags[k - 1]) {
      (importer.*calls.remove)();
    }
    (importer.*calls.file)(batch ? sheet.batchFile : sheet.kindFiles[k]);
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
    (exporter.*kExportCalls[k].select)();
    if (k != kKindWeb || !batch) (exporter.*kExportCalls[k].file)(sheet.kindFiles[k]);
  }
}

CSwitcherRun::CSwitcherRun(dw::IMessageOutput* log, bool legacy, std::wstring supportFolder, SwitcherOptions options)
    : m_log(log), m_legacy(legacy), m_supportFolder(std::move(supportFolder)), m_options(std::move(options)) {}

void CSwitcherRun::ShowError(const std::wstring& text) const {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
}

bool CSwitcherRun::RunImport(CDataWizSheet& sheet, CObjectManager& store) {
  CCsvImport importer;
  importer.SetOutputhandle(m_log);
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
  if (result != 0) return false;
  return WriteProject(store, dw::AbsolutePathFromText(sheet.hxfPath), sheet.mode);
}

void CSwitcherRun::RunExport(CDataWizSheet& sheet, CObjectManager& store) {
  CCsvExport exporter;
  exporter.SetOutputhandle(m_log);
  ConfigureExport(exporter, sheet, m_options);
  exporter.ExportOrder(store, m_legacy);
}

bool CSwitcherRun::WriteProject(CObjectManager& store, const fs::path& project, int32_t mode) {
  std::error_code ec;
  const bool existed = fs::exists(project, ec);
  const std::wstring shown = dw::TextFromPath(project);
  if (existed) {
    // The backup is the earlier project as it was; a backup that can't be made stops the
    // rewrite, so that no project is ever replaced without its copy.
    const fs::path backup = BackupPathOf(project, clock());
    if (!fs::copy_file(project, backup, fs::copy_options::overwrite_existing, ec)) {
      ShowError(FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, dw::TextFromPath(backup)) + L"\n" +
                dw::platform::text::FromUtf8(ec.message()));
      return false;
    }
  }
  const int32_t version = ProjectDataVersion(mode, project, existed);
  dw::CAtomicFile file;
  std::wstring message;
  if (!file.Open(project, message)) {
    ShowError(FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, shown) + L"\n" + message);
    return false;
  }
  std::wstring errorText;
  bool written = false;
  try {
    dw::CEncodedWriter writer(ProjectSink(file), version, shown);
    written = dw::WritePipeObject(store, writer, errorText, version);
  } catch (const dw::CFileWriteError& e) {
    errorText = e.Description();
  }
  if (!written) {
    file.Discard();
    if (!file.WriteFailure().empty()) errorText += L"\n" + file.WriteFailure();
    ShowError(errorText.empty() ? FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, shown) : errorText);
    return false;
  }
  if (!file.Commit(message)) {
    ShowError(FormatSwitcherString(IDS_PROJECT_NOT_WRITTEN, shown) + L"\n" + message);
    return false;
  }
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
