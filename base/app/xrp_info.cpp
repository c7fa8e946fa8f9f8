#include "base/app/xrp_info.h"

#include <vector>

#include "base/files/path_text.h"
#include "base/info/version_block.h"
#include "base/registry/product_key.h"
#include "base/registry/reg_value.h"
#include "base/text/split.h"

DW_IMPLEMENT_DYNCREATE(CXrpInfo, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CXrpInfoLM, CXrpInfo)

namespace reg = dw::platform::registry;

namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

std::wstring TrimBlanks(const std::wstring& text) {
  constexpr const wchar_t* kBlanks = L" \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring::npos) return std::wstring();
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

std::wstring CXrpInfo::GetRegKey() const {
  return zun_product_key_path(L"Software", GetCompany(), m_strProduct, m_strVersion);
}

void CXrpInfo::GetVer(std::wstring& first, std::wstring& second, std::wstring& third) const {
  first.clear();
  second.clear();
  third.clear();
  std::vector<std::wstring> parts;
  zun_parse_string(TrimBlanks(m_strVersion).c_str(), L".", parts);
  if (parts.size() != 3) return;
  first = parts[0];
  second = parts[1];
  third = parts[2];
}

void CXrpInfo::Init(const wchar_t*) {
  m_strProduct.clear();
  m_strVersion.clear();
}

void CXrpInfo::Copy(const CXrpInfo* source) {
  if (!source || source == this) return;
  m_strProduct = source->m_strProduct;
  m_strVersion = source->m_strVersion;
}

HKEY CXrpInfo::OpenRegKey(HKEY root) const {
  if (!HasRegKey()) return nullptr;
  HKEY key = nullptr;
  if (reg::OpenKey(root, GetRegKey(), KEY_READ, key) != reg::Status::Ok) return nullptr;
  return key;
}

HKEY CXrpInfo::CreateRegKey(HKEY root) const {
  if (!HasRegKey()) return nullptr;
  HKEY key = nullptr;
  if (reg::CreateKey(root, GetRegKey(), KEY_WRITE, key) != reg::Status::Ok) return nullptr;
  return key;
}

std::wstring CXrpInfo::StripTrailingSeparators(const std::wstring& folder) {
  std::wstring text = folder;
  while (text.size() > 1 && IsSeparator(text.back())) text.pop_back();
  return text;
}

std::wstring CXrpInfo::JoinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  if (IsSeparator(folder.back())) return folder + name;
  return folder + L"/" + name;
}

std::wstring CXrpInfo::DwbaseParentFolder() {
  const std::filesystem::path file = dw::GetDwbaseFilePath();
  if (file.empty()) return std::wstring();
  return dw::TextFromPath(file.parent_path().parent_path());
}

CXrpInfoLM::CXrpInfoLM() { Init(nullptr); }

void CXrpInfoLM::DecrementRefCounter() {
  --m_nRefCounter;
  if (m_nRefCounter < 0) m_nRefCounter = 0;
}

void CXrpInfoLM::Init(const wchar_t* folder) {
  CXrpInfo::Init(folder);
  m_strInstallPath = folder ? std::wstring(folder) : DwbaseParentFolder();
  m_nRefCounter = 0;
  m_nInstallVer = 0;
}

void CXrpInfoLM::Copy(const CXrpInfo* source) {
  if (!source || source == this) return;
  CXrpInfo::Copy(source);
  const auto* machine = dynamic_cast<const CXrpInfoLM*>(source);
  if (!machine) return;
  m_strInstallPath = machine->m_strInstallPath;
  m_nRefCounter = machine->m_nRefCounter;
}

bool CXrpInfoLM::LoadData(HKEY key) {
  return zun_get_reg_string2(key, L"install_path", m_strInstallPath) &&
         zun_get_reg_int2(key, L"reference count", m_nRefCounter) && zun_get_reg_int2(key, L"install_ver", m_nInstallVer);
}

bool CXrpInfoLM::LoadData() {
  HKEY key = OpenRegKey(HKEY_LOCAL_MACHINE);
  if (!key) return false;
  const bool ok = LoadData(key);
  reg::CloseKey(key);
  return ok;
}

void CXrpInfoLM::LoadDataUseDefault(HKEY key) {
  m_strInstallPath = zun_get_reg_string(key, L"install_path", m_strInstallPath.c_str());
  zun_get_reg_int2(key, L"reference count", m_nRefCounter);
  zun_get_reg_int2(key, L"install_ver", m_nInstallVer);
}

void CXrpInfoLM::LoadDataUseDefault() {
  HKEY key = OpenRegKey(HKEY_LOCAL_MACHINE);
  if (!key) return;
  LoadDataUseDefault(key);
  reg::CloseKey(key);
}

void CXrpInfoLM::SaveData(HKEY key) const {
  zun_write_reg_string(key, L"install_path", m_strInstallPath.c_str());
  zun_write_reg_int(key, L"reference count", m_nRefCounter);
}

void CXrpInfoLM::SaveData() const {
  HKEY key = CreateRegKey(HKEY_LOCAL_MACHINE);
  if (!key) return;
  SaveData(key);
  reg::CloseKey(key);
}
