#pragma once
// The version of a module file: the four numbers of its file version and the texts of its
// string table (company, product name, comments...), read from the module's version block.
// The about box shows the program's own; the programs take their names from it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"

class CVersionInfo {
 public:
  enum eSTRINGTABLE {
    VI_COMMENTS = 0,
    VI_COMPANYNAME = 1,
    VI_FILEDESCRIPTION = 2,
    VI_FILEVERSION = 3,
    VI_INTERNALNAME = 4,
    VI_LEGALCOPYRIGHT = 5,
    VI_LEGALTRADEMARKS = 6,
    VI_ORIGINALFILENAME = 7,
    VI_PRIVATEBUILD = 8,
    VI_PRODUCTNAME = 9,
    VI_PRODUCTVERSION = 10,
    VI_SPECIALBUILD = 11,
  };

  // Reads the version of the file at path; with no path, of dwbase's own file. The object
  // stays empty when the file has no version block.
  explicit CVersionInfo(const wchar_t* path = nullptr);
  // Reads the version of a loaded module's file; empty when its file can't be found.
  explicit CVersionInfo(dw::ModuleHandle module);
  CVersionInfo(const CVersionInfo& other);
  CVersionInfo& operator=(const CVersionInfo& other);
  virtual ~CVersionInfo();

  // No block, numbers 0, no search paths.
  void Init();
  // Every field; the block is copied.
  CVersionInfo& Copy(const CVersionInfo& other);

  uint16_t GetMajorVersion() const { return m_wMajorVersion; }
  uint16_t GetMinorVersion() const { return m_wMinorVersion; }
  uint16_t GetBuildNumber() const { return m_wBuildNumber; }
  uint16_t GetRevision() const { return m_wRevision; }
  // "\StringFileInfo\%04x%04x\" per language and code-page pair, in the block's order.
  const std::vector<std::wstring>& GetVersionInfoSearchPath() const { return m_searchPaths; }
  // The entry of the first language's string table; empty when there is none.
  std::wstring GetVersionInfo(eSTRINGTABLE entry) const;

 protected:
  uint32_t GetVersionInfoSize() const { return m_dwSize; }
  // A copy of the block for the caller; null when there is none.
  std::unique_ptr<uint8_t[]> CopyVersionInfo() const;
  // Reads the file's block, numbers and search paths; false at the first step that fails
  // (what was read before it stays).
  bool LoadFromResource(const wchar_t* path);
  bool LoadFromFile(const std::filesystem::path& file);

 private:
  std::unique_ptr<uint8_t[]> m_pVersionInfo;
  uint32_t m_dwSize = 0;
  uint16_t m_wMajorVersion = 0;
  uint16_t m_wMinorVersion = 0;
  uint16_t m_wBuildNumber = 0;
  uint16_t m_wRevision = 0;
  std::vector<std::wstring> m_searchPaths;
};
