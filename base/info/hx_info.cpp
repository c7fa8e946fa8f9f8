#include "base/info/hx_info.h"

#include <vector>

#include "base/info/version_block.h"
#include "base/registry/product_key.h"
#include "base/registry/reg_registry.h"
#include "base/text/format.h"

DW_IMPLEMENT_DYNCREATE(CHxInfo, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CHxInfoLM, CHxInfo)
DW_IMPLEMENT_DYNCREATE(CHxInfoCU, CHxInfo)

namespace {

constexpr const wchar_t kCompany[] = L"KELDMARROW";
constexpr const wchar_t kProduct[] = L"DRAIN WRIGHT";

std::wstring ProductKeyPath(const CHxInfo& info) {
  std::wstring path = zun_product_key_path(L"Software", info.GetCompanyName(), info.GetProductName(),
                                           zun_product_key_version(info.GetMajorVersion()));
  if (info.IsHx()) path += L"N";
  return path;
}

bool ReadProductKey(const CHxInfo& info) {
  CRegistry::EntryList list;
  CRegistry::Load(HKEY_LOCAL_MACHINE, ProductKeyPath(info), list, KEY_READ);
  return true;
}

}  // namespace

CHxInfo::CHxInfo() { Init(); }

CHxInfo::CHxInfo(const CHxInfo& other) : dw::CObject() { Copy(other); }

void CHxInfo::Init() {
  m_strCompanyName = kCompany;
  m_wMajorVersion = 16;
  m_wMinorVersion = 0;
  m_wBuildNumber = 0;
  m_wRevision = 0;
  m_strProductName = kProduct;
  m_strPrivateBuild.clear();
  m_bHx = true;
}

CHxInfo& CHxInfo::Copy(const CHxInfo& other) {
  if (this == &other) return *this;
  m_strCompanyName = other.m_strCompanyName;
  m_wMajorVersion = other.m_wMajorVersion;
  m_wMinorVersion = other.m_wMinorVersion;
  m_wBuildNumber = other.m_wBuildNumber;
  m_wRevision = other.m_wRevision;
  m_strProductName = other.m_strProductName;
  m_strPrivateBuild = other.m_strPrivateBuild;
  m_bHx = other.m_bHx;
  return *this;
}

std::wstring CHxInfo::GetVersionNo(bool withRevision) const {
  if (withRevision) {
    return dw::FormatW(L"%u.%u.%u.%u", unsigned{m_wMajorVersion}, unsigned{m_wMinorVersion}, unsigned{m_wBuildNumber},
                       unsigned{m_wRevision});
  }
  return dw::FormatW(L"%u.%u.%u", unsigned{m_wMajorVersion}, unsigned{m_wMinorVersion}, unsigned{m_wBuildNumber});
}

void CHxInfo::SetVersionNo(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision) {
  m_wMajorVersion = major;
  m_wMinorVersion = minor;
  m_wBuildNumber = build;
  m_wRevision = revision;
}

bool CHxInfo::LoadFromResource(dw::ModuleHandle module) {
  std::filesystem::path file;
  if (!dw::GetModuleFilePath(module, file)) return false;
  return LoadFromModuleFile(file);
}

bool CHxInfo::LoadFromModuleFile(const std::filesystem::path& file) {
  std::vector<uint8_t> block;
  if (!dw::ReadVersionBlock(file, block)) return false;
  dw::FixedVersion fixed;
  if (!dw::QueryFixedVersion(block, fixed)) return false;
  SetVersionNo(static_cast<uint16_t>(fixed.fileVersionMS >> 16), static_cast<uint16_t>(fixed.fileVersionMS & 0xFFFF),
               static_cast<uint16_t>(fixed.fileVersionLS >> 16), static_cast<uint16_t>(fixed.fileVersionLS & 0xFFFF));
  std::wstring subBlock;
  if (!GetSubBlockFromVersionInfo(block, subBlock)) return false;
  std::wstring value;
  if (!QueryValueFromVersionInfo(block, subBlock, L"CompanyName", value)) return false;
  m_strCompanyName = value;
  if (!QueryValueFromVersionInfo(block, subBlock, L"ProductName", value)) return false;
  m_strProductName = value;
  if (!QueryValueFromVersionInfo(block, subBlock, L"PrivateBuild", value)) return false;
  m_strPrivateBuild = value;
  return true;
}

bool CHxInfo::GetSubBlockFromVersionInfo(std::span<const uint8_t> block, std::wstring& subBlock) const {
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  if (!dw::QueryTranslations(block, pairs) || pairs.empty()) return false;
  subBlock = dw::FormatW(L"\\StringFileInfo\\%04X%04X\\", pairs.front().first, pairs.front().second);
  return true;
}

bool CHxInfo::QueryValueFromVersionInfo(std::span<const uint8_t> block, const std::wstring& subBlock,
                                        const wchar_t* name, std::wstring& value) const {
  std::wstring found;
  if (!dw::QueryVersionString(block, subBlock + name, found) || found.empty()) return false;
  value = found;
  return true;
}

template <class Self>
Self& CHxInfoInstalled<Self>::Copy(const Self& other) {
  CHxInfo::Copy(other);
  m_strInstallFolder = other.GetInstallFolder();
  return static_cast<Self&>(*this);
}

template <class Self>
void CHxInfoInstalled<Self>::Init() {
  CHxInfo::Init();
  m_strInstallFolder.clear();
}

template <class Self>
std::wstring CHxInfoInstalled<Self>::GetProductKeyPath() const {
  return ProductKeyPath(*this);
}

template <class Self>
bool CHxInfoInstalled<Self>::LoadFromRegistry() {
  return ReadProductKey(*this);
}

template class CHxInfoInstalled<CHxInfoLM>;
template class CHxInfoInstalled<CHxInfoCU>;
