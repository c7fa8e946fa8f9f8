// Export Data: one web, optionally with the catalogues, written to a file of its own that the
// import reads back.
#include "app/exchange/model/export_web.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "app/exchange/model/exchange_strings.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/store/object_manager.h"
#include "records/base/text_output.h"

namespace dw::exchange {

namespace {

// The version chosen here is handed both to the encoded writer and to every store writer, so the
// encoding and the content of one file cannot disagree.
constexpr int32_t kUnicodeVersion = 16;
constexpr int32_t kCodePageVersion = 13;

// The save dialog's filter, as the file dialogs take it: without the closing "||".
std::wstring ExportFilter() {
  // The filter text is shared with the import. For "A|*.a||" the loop takes off both closing bars
  // and leaves "A|*.a"; an empty text stays empty.
  std::wstring filter = LoadExchangeString(IDS_IMPORT_FILE_FILTER);
  while (!filter.empty() && filter.back() == L'|') filter.pop_back();
  return filter;
}

void ExportMessage(const std::wstring& text, MsgIcon icon) {
  GetUserInterface().MessageBox(text, LoadExchangeString(IDS_EXPORT_CAPTION), MsgButtons::Ok, icon, MsgResult::Ok);
}

}  // namespace

// "plan" with the extension "hxw" becomes "plan.hxw". "plan.v2" already counts as having an
// extension and is returned as typed, and so is an empty name, which stands for Cancel.
std::wstring CompleteSavePath(const std::wstring& chosen, const std::wstring& defaultExtension) {
  if (chosen.empty() || defaultExtension.empty() || PathFromText(chosen).has_extension()) return chosen;
  const std::wstring path = chosen + L"." + defaultExtension;
  // This overload of exists does not throw; when the lookup itself fails it gives false, and the
  // completed path is returned without a question.
  std::error_code error;
  if (!std::filesystem::exists(PathFromText(path), error)) return path;
  // No is the default answer, so that replacing a file takes a deliberate choice.
  const MsgResult answer =
      GetUserInterface().MessageBox(FormatExchangeString(IDS_EXPORT_REPLACE_QUESTION, path),
                                    LoadExchangeString(IDS_EXPORT_CAPTION), MsgButtons::YesNo, MsgIcon::Warning,
                                    MsgResult::No);
  return answer == MsgResult::Yes ? path : std::wstring();
}

// The extension is lowered before the comparison, so "PLAN.HXX" gives 16 while "plan.hxw" and a
// name without an extension give 13.
int32_t CExportWebManipulate::DataVersionOf(const std::wstring& path) {
  std::wstring extension = TextFromPath(PathFromText(path).extension());
  std::transform(extension.begin(), extension.end(), extension.begin(), [](wchar_t c) { return std::towlower(c); });
  return extension == L".hxx" ? kUnicodeVersion : kCodePageVersion;
}

// Runs selection, file name, writing and report in that order. Leaving early, for want of a store
// or by Cancel in either dialog, keeps the outcome at kNotStarted and shows no message.
void CExportWebManipulate::Export() {
  m_outcome = kNotStarted;
  if (m_pObjectManager == nullptr) return;
  // The list is a member, so a second run would otherwise offer the names of the first run again.
  m_arrWebName.clear();
  IdList ids;
  m_pObjectManager->GetWebIdList(ids);
  for (const int32_t id : ids) {
    if (const std::unique_ptr<CWeb> web = m_pObjectManager->GetWebObject(id)) m_arrWebName.push_back(web->GetSubAttribute(L"webname"));
  }
  if (!m_dialogs.SelectWeb(m_arrWebName, m_strWebName, m_bOutputSection, m_bOutputManHole)) return;
  // Of several webs of the chosen name the first is exported.
  m_lWebId = m_pObjectManager->GetWebIdFormName(m_strWebName);
  m_strPath = m_dialogs.AskSavePath(L"hxw", ExportFilter());
  if (m_strPath.empty()) return;
  m_nDataVersion = DataVersionOf(m_strPath);
  // WriteFile reads the path, the version, the web id and the two flags from the members, so all
  // of them must be set by now.
  m_outcome = WriteFile();
  Report(m_outcome);
}

// Turns the result of the writers into a finished file or none. The target is committed only for
// kWritten; a commit that fails is reported as kFailed, and its own message is not shown.
CExportWebManipulate::Outcome CExportWebManipulate::WriteFile() {
  CAtomicFile target;
  std::wstring message;
  if (!target.Open(PathFromText(m_strPath), message)) return kCannotOpen;
  CEncodedWriter file(target, m_nDataVersion, m_strPath);
  Outcome outcome = kFailed;
  // Only write errors are turned into an outcome. Any other exception leaves this function, and
  // target is destroyed uncommitted on the way out.
  try {
    outcome = RunWriters(file);
  } catch (const CFileWriteError&) {
    // A write that failed below the writers ends the export as a failure of the web data.
    outcome = kFailed;
  }
  if (outcome != kWritten) return outcome;  // the temporary file goes with target
  return target.Commit(message) ? kWritten : kFailed;
}

// The order is the layout of the file: start, web, sections, manholes, end. The first step that
// does not report done ends the run, so no later part is written after a failure or a cancel.
CExportWebManipulate::Outcome CExportWebManipulate::RunWriters(CEncodedWriter& file) {
  const int32_t version = m_nDataVersion;
  if (!WriteStart(file, version)) return kFailed;
  switch (WriteWeb(file, version)) {
    case CObjectManager::kExportDone: break;
    case CObjectManager::kExportCancelled: return kCancelled;
    default: return kFailed;
  }
  // The catalogues have failure outcomes of their own so that Report can say which part failed. A
  // failed start, web or end all give kFailed and share one message.
  if (m_bOutputSection != 0) {
    switch (WriteSections(file, version)) {
      case CObjectManager::kExportDone: break;
      case CObjectManager::kExportCancelled: return kCancelled;
      default: return kSectionsFailed;
    }
  }
  if (m_bOutputManHole != 0) {
    switch (WriteManholes(file, version)) {
      case CObjectManager::kExportDone: break;
      case CObjectManager::kExportCancelled: return kCancelled;
      default: return kManholesFailed;
    }
  }
  return WriteEnd(file, version) ? kWritten : kFailed;
}

void CExportWebManipulate::Report(Outcome outcome) const {
  switch (outcome) {
    case kCannotOpen: {
      // The path goes in as it is, never read as a format.
      std::wstring text = LoadExchangeString(IDS_EXPORT_CANNOT_OPEN);
      if (const std::size_t at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, m_strPath);
      ExportMessage(text, MsgIcon::Error);
      break;
    }
    case kFailed: ExportMessage(LoadExchangeString(IDS_EXPORT_WEB_FAILED), MsgIcon::Error); break;
    case kSectionsFailed: ExportMessage(LoadExchangeString(IDS_EXPORT_SECTIONS_FAILED), MsgIcon::Error); break;
    case kManholesFailed: ExportMessage(LoadExchangeString(IDS_EXPORT_MANHOLES_FAILED), MsgIcon::Error); break;
    case kCancelled: ExportMessage(LoadExchangeString(IDS_EXPORT_CANCELLED), MsgIcon::Information); break;
    case kNotStarted:
    case kWritten: break;
  }
}

bool CExportWebManipulate::WriteStart(CEncodedWriter& file, int32_t version) {
  std::wstring error;  // the writers' own texts are not shown
  return m_pObjectManager->StartWritePipeData(file, error, version);
}

// Relies on m_lWebId, which Export looks up from the chosen name before any writer runs.
int32_t CExportWebManipulate::WriteWeb(CEncodedWriter& file, int32_t version) {
  return m_pObjectManager->ExportWebData(m_lWebId, file, version);
}

int32_t CExportWebManipulate::WriteSections(CEncodedWriter& file, int32_t version) {
  return m_pObjectManager->ExportSectData(file, version);
}

int32_t CExportWebManipulate::WriteManholes(CEncodedWriter& file, int32_t version) {
  return m_pObjectManager->ExportManHoleData(file, version);
}

bool CExportWebManipulate::WriteEnd(CEncodedWriter& file, int32_t version) {
  std::wstring error;
  return m_pObjectManager->EndWritePipeData(file, error, version);
}

}  // namespace dw::exchange
