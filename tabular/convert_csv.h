#pragma once
// CConvertCsv: the converter's front end. A caller gives it the store, the parameter file, the
// record order, the active set and a message mode (InitSet), then imports a conversion file into
// a web (ReadCsvFile) or exports a web as one (WriteCsvFile). Each run asks for the file through
// the path chooser, reads the active set again and reports its outcome: message mode 0 in the
// message pane, 1 in a message box, any other value not at all.
#include <cstdint>
#include <string>
#include <vector>

#include "tabular/convert.h"

class CObjectManager;
class CPipeObject;

class CConvertCsv {
 public:
  CConvertCsv() = default;
  virtual ~CConvertCsv() = default;
  CConvertCsv(const CConvertCsv&) = delete;
  CConvertCsv& operator=(const CConvertCsv&) = delete;

  // Writes Order and ActiveSet to the parameter file's ConvertControl section and reads
  // RegistSet; an empty path shows message 102 and changes nothing else.
  void InitSet(CObjectManager* store, const std::wstring& iniPath, int32_t order, int32_t activeSet, int32_t messageMode);
  // 1 imported, 0 failed, 2 cancelled or no set.
  int32_t ReadCsvFile(const std::wstring& initialFolder, long webId);
  // 1 exported, 0 failed, 2 cancelled or no set.
  int32_t WriteCsvFile(const std::wstring& fileName, long webId);
  // The number of the set whose Name is the well-known name of the kind (0 to 6), or 0.
  int32_t RecordNameToC(int32_t kind);
  std::wstring GetOutfileName() const { return m_convert.m_strOutPath; }
  // The records an import in message mode 1 created (they belong to the store).
  const std::vector<CPipeObject*>& GetCreatedObjects() const noexcept { return m_created; }
  // The engine, for callers that need its state (tests, the benchmark).
  dw::tabular::CConvert& Engine() noexcept { return m_convert; }

 private:
  void Report(int32_t result, uint32_t doneId, uint32_t failedId) const;

  dw::tabular::CConvert m_convert;
  uint16_t m_nSetCount = 1;
  int32_t m_nActiveIndex = 1;
  int32_t m_nOrder = 0;
  CObjectManager* m_pStore = nullptr;
  int32_t m_nMessageMode = 0;
  std::vector<CPipeObject*> m_created;
};
