#include "base/info/version_info.h"

#include <cstring>
#include <span>

#include "base/files/path_text.h"
#include "base/info/version_block.h"
#include "base/text/format.h"

namespace {

const wchar_t* const kEntryNames[] = {L"Comments",         L"CompanyName",  L"FileDescription", L"FileVersion",
                                      L"InternalName",     L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename",
                                      L"PrivateBuild",     L"ProductName",  L"ProductVersion",  L"SpecialBuild"};

}  // namespace

CVersionInfo::CVersionInfo(const wchar_t* path) {
  if (path) {
    LoadFromResource(path);
  } else {
    const std::filesystem::path own = dw::GetDwbaseFilePath();
    if (!own.empty()) LoadFromFile(own);
  }
}

CVersionInfo::CVersionInfo(dw::ModuleHandle module) {
  std::filesystem::path file;
  if (dw::GetModuleFilePath(module, file)) LoadFromFile(file);
}

CVersionInfo::CVersionInfo(const CVersionInfo& other) { Copy(other); }

CVersionInfo& CVersionInfo::operator=(const CVersionInfo& other) { return Copy(other); }

CVersionInfo::~CVersionInfo() = default;

void CVersionInfo::Init() {
  m_pVersionInfo.reset();
  m_dwSize = 0;
  m_wMajorVersion = m_wMinorVersion = m_wBuildNumber = m_wRevision = 0;
  m_searchPaths.clear();
}

CVersionInfo& CVersionInfo::Copy(const CVersionInfo& other) {
  if (this == &other) return *this;
  m_pVersionInfo = other.CopyVersionInfo();
  m_dwSize = other.m_dwSize;
  m_wMajorVersion = other.m_wMajorVersion;
  m_wMinorVersion = other.m_wMinorVersion;
  m_wBuildNumber = other.m_wBuildNumber;
  m_wRevision = other.m_wRevision;
  m_searchPaths = other.m_searchPaths;
  return *this;
}

std::unique_ptr<uint8_t[]> CVersionInfo::CopyVersionInfo() const {
  if (!m_pVersionInfo || m_dwSize == 0) return nullptr;
  auto copy = std::make_unique<uint8_t[]>(m_dwSize);
  std::memcpy(copy.get(), m_pVersionInfo.get(), m_dwSize);
  return copy;
}

bool CVersionInfo::LoadFromResource(const wchar_t* path) {
  if (!path) return false;
  return LoadFromFile(dw::PathFromText(path));
}

bool CVersionInfo::LoadFromFile(const std::filesystem::path& file) {
  std::vector<uint8_t> block;
  if (!dw::ReadVersionBlock(file, block) || block.empty()) return false;
  m_dwSize = static_cast<uint32_t>(block.size());
  m_pVersionInfo = std::make_unique<uint8_t[]>(m_dwSize);
  std::memcpy(m_pVersionInfo.get(), block.data(), m_dwSize);
  const std::span<const uint8_t> view(m_pVersionInfo.get(), m_dwSize);
  dw::FixedVersion fixed;
  if (!dw::QueryFixedVersion(view, fixed)) return false;
  m_wMajorVersion = static_cast<uint16_t>(fixed.fileVersionMS >> 16);
  m_wMinorVersion = static_cast<uint16_t>(fixed.fileVersionMS & 0xFFFF);
  m_wBuildNumber = static_cast<uint16_t>(fixed.fileVersionLS >> 16);
  m_wRevision = static_cast<uint16_t>(fixed.fileVersionLS & 0xFFFF);
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  if (!dw::QueryTranslations(view, pairs)) return false;
  for (const auto& [language, codePage] : pairs) {
    m_searchPaths.push_back(dw::FormatW(L"\\StringFileInfo\\%04x%04x\\", language, codePage));
  }
  return true;
}

std::wstring CVersionInfo::GetVersionInfo(eSTRINGTABLE entry) const {
  if (!m_pVersionInfo || m_searchPaths.empty()) return std::wstring();
  if (entry < VI_COMMENTS || entry > VI_SPECIALBUILD) return std::wstring();
  const std::wstring key = (m_searchPaths.front() + kEntryNames[entry]).substr(0, 512);
  std::wstring value;
  if (!dw::QueryVersionString(std::span<const uint8_t>(m_pVersionInfo.get(), m_dwSize), key, value)) return std::wstring();
  return value;
}
