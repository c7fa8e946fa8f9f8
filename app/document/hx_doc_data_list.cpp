// The calculation data list of the current web (a CSV of the ticked object kinds) and the
// export to the runoff-analysis tool: a project copy ".shxf" beside a copy of the tool workbook,
// which the spreadsheet program then opens.
//
// The copy is a second file of the same project, not a save of it: the document keeps its
// modified mark, so edits not yet saved to the project itself are still asked about on close.
// A workbook copy that fails is reported and nothing is started.
#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>

#include "app/document/doc_files.h"
#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/exchange_ports.h"
#include "app/document/path_names.h"
#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/store/object_manager.h"
#include "solver/datalist/log_data.h"

namespace dw::doc {

namespace fs = std::filesystem;

bool CDataListOptions::AnyItem() const { return std::any_of(items.begin(), items.end(), [](bool on) { return on; }); }

uint32_t CheckDataListOptions(CDataListOptions& options) {
  if (options.file.empty()) return IDS_NO_DATA_LIST_FILE;
  if (!options.AnyItem()) return IDS_NO_DATA_LIST_ITEM;
  std::wstring extension = SplitPathName(options.file).extension;
  std::transform(extension.begin(), extension.end(), extension.begin(), [](wchar_t c) { return std::towlower(c); });
  if (extension != L".csv") options.file = WithExtension(options.file, L".csv");
  return 0;
}

int CDocSheets::OutputDataList(std::wstring& fileName) {
  if (m_pObjectManager == nullptr || m_pOutputDialogs == nullptr) return 0;
  CDataListOptions options;
  if (!m_pOutputDialogs->EditDataListOptions(options)) return 0;
  fileName = options.file;
  if (!ResolveHeldWorkbook(fileName)) return 0;
  using Switch = void (CLogData::*)();
  static constexpr Switch kSwitches[CDataListOptions::ItemCount] = {
      &CLogData::SetRouteOut,      &CLogData::SetSpanOut,        &CLogData::SetCalcOut,      &CLogData::SetNodeOut,
      &CLogData::SetAreaOut,       &CLogData::SetParameterOut,   &CLogData::SetGlchangeOut,  &CLogData::SetIntersOut,
      &CLogData::SetLateralOut,    &CLogData::SetAreainqOut,     &CLogData::SetFixinqOut,    &CLogData::SetMountinqOut,
      &CLogData::SetOutqOut,       &CLogData::SetAreaoutqOut,    &CLogData::SetRatiosetOut,  &CLogData::SetDrawLayoutOut,
      &CLogData::SetSheetLayoutOut, &CLogData::SetVolcLayoutOut, &CLogData::SetDltextLayoutOut, &CLogData::SetPipedatOut,
      &CLogData::SetMholedatOut,   &CLogData::SetSpdxfin};
  CLogData writer;
  for (int i = 0; i < CDataListOptions::ItemCount; ++i)
    if (options.items[static_cast<std::size_t>(i)]) (writer.*kSwitches[i])();
  if (options.eachRoute) writer.EachRouteOut();
  if (options.header) writer.HeaderOut();
  return writer.WriteList(m_pObjectManager.get(), fileName, m_curWebId);
}

bool CDocSheets::OutputDataListCommand() {
  std::wstring file;
  if (OutputDataList(file) == 0 || m_pSheetPorts == nullptr) return false;
  return m_pSheetPorts->LaunchExternalProgram(m_pSheetPorts->GetSupportPath(L"Excel Application"), file);
}

bool CDocSheets::ExportAnalysisTool() {
  if (m_pSheetPorts == nullptr || m_pOutputDialogs == nullptr) return false;
  const std::wstring spreadsheet = m_pSheetPorts->GetSupportPath(L"Excel Application");
  const std::wstring tool = m_pSheetPorts->GetSupportPath(L"Runoff analysis tool File");
  if (tool.empty()) {
    ShowMessageId(IDS_NO_ANALYSIS_TOOL);
    return false;
  }
  // A tool workbook that is not there (none is installed with the program) is said before
  // anything is asked or written.
  std::error_code error;
  if (!fs::is_regular_file(PathFromText(tool), error)) {
    Line(FormatDocString(IDS_ANALYSIS_TOOL_MISSING, tool), true);
    return false;
  }
  std::wstring workbook = m_pOutputDialogs->AskAnalysisWorkbook(LoadDocString(IDS_ANALYSIS_TOOL_FILTER));
  if (workbook.empty()) return true;
  if (!ResolveHeldWorkbook(workbook)) return false;
  const std::wstring copy = WithExtension(workbook, L".shxf");
  const bool existed = fs::exists(PathFromText(copy), error);
  const bool modified = m_bModified;
  const bool saved = m_doc.Files().SaveProjectFile(copy, false);
  m_bModified = modified;
  if (!saved) return false;
  // The workbook is a new regular file at its name, never written through a link standing there;
  // a file of its own (not the installed tool's rules), or the earlier workbook's where it replaces one.
  if (std::wstring reason;
      !CopyFileReplacing(PathFromText(tool), PathFromText(workbook), reason, CopyAs::NewFile)) {
    // The copy without its workbook is no export: a copy this run made goes again.
    if (!existed) fs::remove(PathFromText(copy), error);
    Line(FormatDocString(IDS_ANALYSIS_TOOL_NOT_COPIED, workbook), true);
    return false;
  }
  m_pSheetPorts->LaunchExternalProgram(spreadsheet, workbook);
  return true;
}

}  // namespace dw::doc
