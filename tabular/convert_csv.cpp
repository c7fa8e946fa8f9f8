/*
 * Wraps the conversion engine in m_convert for a caller that has a store, a parameter file and a
 * message mode. InitSet comes first, as it fills the state that the import and export runs rely
 * on. Each run passes the web id to the engine, then reports the result: 1 done, 0 failed, 2
 * cancelled.
 */
#include "tabular/convert_csv.h"

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "tabular/tabular_module.h"

using namespace dw::tabular;
namespace ini = dw::platform::ini;

// With no registered set the index and m_nOrder keep their values, and the runs then end as
// cancelled because no index lies below a count of 0.
void CConvertCsv::InitSet(CObjectManager* store, const std::wstring& iniPath, int32_t order, int32_t activeSet,
                          int32_t messageMode) {
  CCsvResourceOverride guard;
  m_nMessageMode = messageMode;
  m_pStore = store;
  if (iniPath.empty()) {
    ShowTabularBox(IDS_CV_NO_INI);
    return;
  }
  m_convert.m_strIniPath = iniPath;
  // Only the low 16 bits reach the file, so -1 is written as 65535.
  ini::WritePrivateProfileString(L"ConvertControl", L"Order", dw::FormatW(L"%u", static_cast<uint32_t>(order) & 0xFFFFu),
                                 iniPath);
  m_convert.m_nOrder = order;
  ini::WritePrivateProfileString(L"ConvertControl", L"ActiveSet",
                                 dw::FormatW(L"%u", static_cast<uint32_t>(activeSet) & 0xFFFFu), iniPath);
  m_convert.m_nSetNumber = static_cast<uint32_t>(activeSet);
  m_nSetCount = static_cast<uint16_t>(ini::GetPrivateProfileInt(L"ConvertControl", L"RegistSet", 0, iniPath) & 0xFFFF);
  if (m_nSetCount != 0) {
    // Set numbers count from 1, the index from 0: with three sets, 3 gives 2, while 0 or 4 falls
    // back to 0.
    m_nActiveIndex = activeSet - 1;
    if (m_nActiveIndex < 0 || m_nActiveIndex >= m_nSetCount) m_nActiveIndex = 0;
    m_nOrder = order > 3 ? 0 : order;
  }
}

// Cancelling is silent, and so are message modes other than 0 and 1.
void CConvertCsv::Report(int32_t result, uint32_t doneId, uint32_t failedId) const {
  if (result == 2) return;
  CCsvResourceOverride guard;
  const uint32_t id = result == 1 ? doneId : failedId;
  if (m_nMessageMode == 0) {
    dw::GetMessageOutput().ShowMessage(LoadTabularString(id));
    dw::GetMessageOutput().Beep();
  } else if (m_nMessageMode == 1) {
    ShowTabularBox(id, result != 1);
  }
}

int32_t CConvertCsv::ReadCsvFile(const std::wstring& initialFolder, long webId) {
  CCsvResourceOverride guard;
  if (webId == 0) {
    ShowTabularBox(IDS_CV_NO_WEB);
    return 0;
  }
  m_convert.m_nWebId = static_cast<int32_t>(webId);
  // The message mode doubles as the import mode, so mode 1 also means importing into a new web.
  m_convert.m_nImportMode = m_nMessageMode;
  // Stays 2 when no set is active, so the run ends without a message.
  int32_t result = 2;
  if (m_nActiveIndex >= 0 && m_nActiveIndex < m_nSetCount) result = m_convert.ReadConvertFile(m_pStore, initialFolder);
  Report(result, IDS_CV_IMPORT_DONE, IDS_CV_IMPORT_FAILED);
  // Copies pointers to stored records, not the records; after other results the former list
  // remains.
  if (result == 1 && m_nMessageMode == 1) m_created = m_convert.m_created;
  return result;
}

int32_t CConvertCsv::WriteCsvFile(const std::wstring& fileName, long webId) {
  CCsvResourceOverride guard;
  if (webId == 0) {
    ShowTabularBox(IDS_CV_NO_WEB);
    return 0;
  }
  m_convert.m_nWebId = static_cast<int32_t>(webId);
  int32_t result = 2;
  if (m_nActiveIndex >= 0 && m_nActiveIndex < m_nSetCount) result = m_convert.ExportFile(m_pStore, fileName);
  Report(result, IDS_CV_EXPORT_DONE, IDS_CV_EXPORT_FAILED);
  return result;
}

// Returns the number of the first registered set bearing the name for the kind (0 to 6), or 0 when
// none matches.
int32_t CConvertCsv::RecordNameToC(int32_t kind) {
  static const uint32_t kNames[] = {IDS_CV_SET_CROSS_SECTION, IDS_CV_SET_QUANTITY, IDS_CV_SET_INPUT_SHEET,
                                    IDS_CV_SET_FENCHART,      IDS_CV_SET_XRPKR1,   IDS_CV_SET_XRP3DCAD,
                                    IDS_CV_SET_XRPMHLIST};
  const std::wstring wanted = kind >= 0 && kind < 7 ? LoadTabularString(kNames[kind]) : std::wstring();
  const std::wstring& path = m_convert.m_strIniPath;
  for (int32_t n = 1; n <= (ini::GetPrivateProfileInt(L"ConvertControl", L"RegistSet", 0, path) & 0xFFFF); ++n) {
    // A section without a name reads as "?".
    const std::wstring name = ini::GetPrivateProfileString(dw::FormatW(L"C%d", n), L"Name", L"?", path).substr(0, 127);
    if (name == wanted) return n;
  }
  return 0;
}
