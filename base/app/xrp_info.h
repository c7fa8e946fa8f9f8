#pragma once
// Settings of the maker's add-on for the outside CAD program, kept in the settings key
// Software\KELDMARROW\<product>\<version>: CXrpInfo holds the product name and version text that
// name the key; CXrpInfoLM (below the machine root) the install path, a reference count and the
// installed version; CXrpInfoCU (xrp_info_cu.h, below the user root) the person's folders,
// files and drawing options.
//
// Paths follow the rule of the support paths: texts are kept as given and both separators
// are read as such (settings written on Windows hold backslashes); a separator that the
// classes add is a forward slash. "Trailing separators removed" removes both kinds, but never
// the one that stands for the file-system root.
//
// The variants of LoadData, LoadDataUseDefault and SaveData without a key open the settings key
// themselves; with an empty product name or version text there is no such key (the path would
// name the maker's key), so they read and write nothing.
#include <cstdint>
#include <string>

#include "base/app/runtime_class.h"
#include "base/registry/reg_types.h"

class CXrpInfo : public dw::CObject {
  DW_DECLARE_DYNCREATE(CXrpInfo)

 public:
  ~CXrpInfo() override = default;

  static std::wstring GetCompany() { return L"KELDMARROW"; }

  // The product name and version text that name the settings key; Init empties them and Copy
  // takes them over.
  std::wstring GetProduct() const { return m_strProduct; }
  void SetProduct(const wchar_t* product) { m_strProduct = product ? product : L""; }
  std::wstring GetVersionText() const { return m_strVersion; }
  void SetVersionText(const wchar_t* version) { m_strVersion = version ? version : L""; }

  // Software\KELDMARROW\<product>\<version>
  std::wstring GetRegKey() const;
  // The three parts of the version text (blanks around it removed, split at "."). All three
  // are empty unless there are exactly three parts.
  void GetVer(std::wstring& first, std::wstring& second, std::wstring& third) const;

  // Empties the product name and the version text; folder is not used here.
  virtual void Init(const wchar_t* folder);
  // Takes over the product name and the version text.
  virtual void Copy(const CXrpInfo* source);
  virtual void SaveData() const {}
  virtual void SaveData(HKEY) const {}

 protected:
  CXrpInfo() = default;
  CXrpInfo(const CXrpInfo&) = default;
  CXrpInfo& operator=(const CXrpInfo&) = default;

  // True when GetRegKey names a product key (both names set).
  bool HasRegKey() const { return !m_strProduct.empty() && !m_strVersion.empty(); }
  // root\GetRegKey() open for reading; null when there is no such key.
  HKEY OpenRegKey(HKEY root) const;
  // root\GetRegKey() created or opened for writing as an ordinary (lasting) key; null on failure.
  HKEY CreateRegKey(HKEY root) const;

  // The text without separators at its end (a lone root separator stays).
  static std::wstring StripTrailingSeparators(const std::wstring& folder);
  // folder and name with one separator between them; either alone when the other is empty.
  static std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
  // The parent of the folder that holds dwbase: the installation's folder. Empty when dwbase's
  // file can't be found.
  static std::wstring DwbaseParentFolder();

 private:
  std::wstring m_strProduct;
  std::wstring m_strVersion;
};

// The add-on as installed on the machine.
class CXrpInfoLM : public CXrpInfo {
  DW_DECLARE_DYNCREATE(CXrpInfoLM)

 public:
  CXrpInfoLM();
  // Every field of the source, the installed version included.
  CXrpInfoLM(const CXrpInfoLM& other) = default;
  // Assignment would hide that Copy keeps the installed version: use Copy.
  CXrpInfoLM& operator=(const CXrpInfoLM&) = delete;
  ~CXrpInfoLM() override = default;

  int32_t GetRefCounter() const { return m_nRefCounter; }
  void SetRefCounter(int32_t count) { m_nRefCounter = count; }
  void IncrementRefCounter() { ++m_nRefCounter; }
  // Never below 0.
  void DecrementRefCounter();
  int32_t GetInstallver() const { return m_nInstallVer; }
  void SetInstallver(int32_t version) { m_nInstallVer = version; }

  // Empties the key names; install path folder as given (even with a separator at its end), or
  // without one the parent of dwbase's folder; reference count and installed version 0.
  void Init(const wchar_t* folder) override;
  // Key names, install path and reference count; the installed version stays.
  void Copy(const CXrpInfo* source) override;

  // "install_path", "reference count" and "install_ver" in this order; false at the first that
  // is missing or can't be read, keeping those read before. The variant without a key reads the
  // settings key below the machine root and gives false when it can't be opened.
  bool LoadData(HKEY key);
  bool LoadData();
  // The same values, each kept when absent.
  void LoadDataUseDefault(HKEY key);
  void LoadDataUseDefault();
  // "install_path" and "reference count"; the installed version is the install step's to write.
  // Failures are not reported.
  void SaveData(HKEY key) const override;
  void SaveData() const override;

 private:
  std::wstring m_strInstallPath;
  int32_t m_nRefCounter = 0;
  int32_t m_nInstallVer = 0;
};
