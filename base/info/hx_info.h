#pragma once
// The identity of this product: maker, product name, private-build text, a four-part version
// and the product flag. It starts with the product's own values and can take them from the
// version block of any loaded module. CHxInfoLM (per machine) and CHxInfoCU (per user) add an
// install folder and a read of the product's machine key.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "base/app/module.h"
#include "base/app/runtime_class.h"

class CHxInfo : public dw::CObject {
  DW_DECLARE_DYNCREATE(CHxInfo)

 public:
  ~CHxInfo() override = default;

  // Every field back to the product's own values.
  void Init();
  CHxInfo& Copy(const CHxInfo& other);
  CHxInfo& operator=(const CHxInfo& other) { return Copy(other); }

  // "%u.%u.%u.%u" (with revision) or "%u.%u.%u".
  std::wstring GetVersionNo(bool withRevision) const;
  void SetVersionNo(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision);
  uint16_t GetMajorVersion() const { return m_wMajorVersion; }
  void SetMajorVersion(uint16_t v) { m_wMajorVersion = v; }
  uint16_t GetMinorVersion() const { return m_wMinorVersion; }
  void SetMinorVersion(uint16_t v) { m_wMinorVersion = v; }
  uint16_t GetBuildNumber() const { return m_wBuildNumber; }
  void SetBuildNumber(uint16_t v) { m_wBuildNumber = v; }
  uint16_t GetRevision() const { return m_wRevision; }
  void SetRevision(uint16_t v) { m_wRevision = v; }
  bool IsHx() const { return m_bHx; }
  void SetHxFlg(bool hx) { m_bHx = hx; }
  const std::wstring& GetCompanyName() const { return m_strCompanyName; }
  const std::wstring& GetProductName() const { return m_strProductName; }
  const std::wstring& GetPrivateBuild() const { return m_strPrivateBuild; }

  // Takes the four numbers and the company, product and private-build texts from the module's
  // version block. False at the first step that fails (missing file, block, numbers,
  // translation, or one of the three texts); what was taken before that step stays.
  virtual bool LoadFromResource(dw::ModuleHandle module);

 protected:
  CHxInfo();
  CHxInfo(const CHxInfo& other);
  bool LoadFromModuleFile(const std::filesystem::path& file);
  // "\StringFileInfo\%04X%04X\" of the block's first language and code page.
  bool GetSubBlockFromVersionInfo(std::span<const uint8_t> block, std::wstring& subBlock) const;
  // One text of the block; found only when it exists and is not empty.
  bool QueryValueFromVersionInfo(std::span<const uint8_t> block, const std::wstring& subBlock, const wchar_t* name,
                                 std::wstring& value) const;

 private:
  std::wstring m_strCompanyName;
  uint16_t m_wMajorVersion = 16;
  uint16_t m_wMinorVersion = 0;
  uint16_t m_wBuildNumber = 0;
  uint16_t m_wRevision = 0;
  std::wstring m_strProductName;
  std::wstring m_strPrivateBuild;
  bool m_bHx = true;
};

// What the per-machine and per-user classes share: an install folder and a read of the product
// key. The two behave alike in every operation and differ only in their run-time class; Self is
// the class itself, so that Copy gives it back.
template <class Self>
class CHxInfoInstalled : public CHxInfo {
 public:
  Self& Copy(const Self& other);
  void Init();

  std::wstring GetInstallFolder() const { return m_strInstallFolder; }
  void SetInstallFolder(const std::wstring& folder) { m_strInstallFolder = folder; }
  // "Software\<company>\<product>\<major>.0.0", with "N" at the end while the product flag is set.
  std::wstring GetProductKeyPath() const;
  // Reads the product key below HKEY_LOCAL_MACHINE; changes no field and always gives true.
  virtual bool LoadFromRegistry();

 protected:
  CHxInfoInstalled() = default;
  CHxInfoInstalled(const CHxInfoInstalled&) = default;
  CHxInfoInstalled& operator=(const CHxInfoInstalled&) = default;

 private:
  std::wstring m_strInstallFolder;
};

// The product as installed on the machine.
class CHxInfoLM : public CHxInfoInstalled<CHxInfoLM> {
  DW_DECLARE_DYNCREATE(CHxInfoLM)

 public:
  CHxInfoLM() = default;
  CHxInfoLM(const CHxInfoLM& other) = default;
  CHxInfoLM& operator=(const CHxInfoLM& other) = default;
};

// The product as set up for the user; behaves as CHxInfoLM.
class CHxInfoCU : public CHxInfoInstalled<CHxInfoCU> {
  DW_DECLARE_DYNCREATE(CHxInfoCU)

 public:
  CHxInfoCU() = default;
  CHxInfoCU(const CHxInfoCU& other) = default;
  CHxInfoCU& operator=(const CHxInfoCU& other) = default;
};

extern template class CHxInfoInstalled<CHxInfoLM>;
extern template class CHxInfoInstalled<CHxInfoCU>;
