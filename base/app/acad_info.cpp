/*
 * Finds which releases and products of the CAD program the registry lists, and copies, loads,
 * saves and sorts such records. SetCurrent follows "CurVer" from the application key to the
 * release key, while zun_enum_AcadInfo walks the subkeys of both levels and keeps each product
 * whose LoadData succeeds. The release and product names together form the product key's path, so
 * both must be set before LoadData() can read the other fields. A key opened here is closed by the
 * same call that asked for it; keys passed in stay open and belong to the caller.
 */
#include "base/app/acad_info.h"

#include <algorithm>

#include "base/registry/reg_value.h"

DW_IMPLEMENT_DYNCREATE(CAcadInfo, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CAcadInfoLM, CAcadInfo)

namespace reg = dw::platform::registry;

namespace {

// The longest key path the release lookup builds, as the CAD program's own tools allow.
constexpr size_t kMaxKeyPath = 260;

wchar_t FoldAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Compares as the CAD program orders its release names: ASCII letters without regard to case.
int CompareNoCase(const std::wstring& a, const std::wstring& b) {
  // Text order, not number order: "R18.10" sorts before "R18.2", because '1' is less than '2' at
  // index 4.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // wchar_t is signed on some platforms; the cast keeps the order by code value the same
    // everywhere.
    const auto x = static_cast<uint32_t>(FoldAscii(a[i]));
    const auto y = static_cast<uint32_t>(FoldAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With an equal common part the shorter name comes first: "R18" before "R18.2".
  return a.size() < b.size() ? -1 : 1;
}

// Any failure becomes a null key; a key that isn't null must be closed by the caller.
HKEY OpenForReading(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (reg::OpenKey(root, path, KEY_READ, key) != reg::Status::Ok) return nullptr;
  return key;
}

// "CurVer" of root\path; false when the key or the value is missing.
bool ReadCurrent(HKEY root, const std::wstring& path, std::wstring& text) {
  HKEY key = OpenForReading(root, path);
  if (!key) return false;
  const bool ok = zun_get_reg_string2(key, L"CurVer", text);
  reg::CloseKey(key);
  return ok;
}

std::vector<std::wstring> SubKeyNames(HKEY key) {
  std::vector<std::wstring> names;
  std::wstring name;
  // Any status but Ok ends the list, so an error part way gives the names read so far, just like
  // the normal end.
  for (uint32_t i = 0; reg::EnumKey(key, i, name) == reg::Status::Ok; ++i) names.push_back(name);
  return names;
}

}  // namespace

std::wstring CAcadInfo::GetAppRegKey() { return L"Software\\" + GetCompany() + L"\\" + GetApp(); }

std::wstring CAcadInfo::GetRegKey() const { return GetAppRegKey() + L"\\" + m_strVer + L"\\" + m_strProductIdStructure; }

// "R18.2" gives "R18"; an empty release gives an empty text, as substr accepts position 0 at the
// end.
std::wstring CAcadInfo::GetSeries() const { return m_strVer.substr(0, 3); }

void CAcadInfo::Init() {
  m_strVer.clear();
  m_strProductIdStructure.clear();
}

void CAcadInfo::Copy(const CAcadInfo* source) {
  if (!source || source == this) return;
  m_strVer = source->m_strVer;
  m_strProductIdStructure = source->m_strProductIdStructure;
}

void CAcadInfo::SaveData(HKEY key) const {
  zun_write_reg_string(key, L"Ver", m_strVer.c_str());
  zun_write_reg_string(key, L"ProductIdStructure", m_strProductIdStructure.c_str());
}

bool CAcadInfo::SetCurrent() {
  // Init is virtual: on a CAcadInfoLM this also empties the folder, id and name, which stay empty
  // until LoadData.
  Init();
  HKEY root = HKEY_LOCAL_MACHINE;
  if (!ReadCurrent(root, GetAppRegKey(), m_strVer)) {
    // The root that supplied the release is kept in `root`, so the product is never taken from the
    // other one.
    root = HKEY_CURRENT_USER;
    if (!ReadCurrent(root, GetAppRegKey(), m_strVer)) return false;
  }
  const std::wstring releaseKey = GetAppRegKey() + L"\\" + m_strVer;
  // The application key and its backslash take 26 characters, which leaves 234 for the release.
  // From here on, a false result leaves m_strVer filled in, so callers must go by the result and
  // not by the fields.
  if (releaseKey.size() > kMaxKeyPath) return false;
  return ReadCurrent(root, releaseKey, m_strProductIdStructure);
}

// In this constructor's body the virtual call reaches CAcadInfoLM::Copy, which fills the base
// fields as well.
CAcadInfoLM::CAcadInfoLM(const CAcadInfoLM& other) : CAcadInfo() { Copy(&other); }

CAcadInfoLM& CAcadInfoLM::operator=(const CAcadInfoLM& other) {
  Copy(&other);
  return *this;
}

void CAcadInfoLM::Init() {
  CAcadInfo::Init();
  m_strAcadLocation.clear();
  m_strProductId.clear();
  m_strProductName.clear();
}

void CAcadInfoLM::Copy(const CAcadInfo* source) {
  if (!source || source == this) return;
  CAcadInfo::Copy(source);
  // Only a product record carries the product's own fields.
  const auto* product = dynamic_cast<const CAcadInfoLM*>(source);
  // The three product fields keep their old texts here; call Init first if they must not survive.
  if (!product) return;
  m_strAcadLocation = product->m_strAcadLocation;
  m_strProductId = product->m_strProductId;
  m_strProductName = product->m_strProductName;
}

void CAcadInfoLM::SaveData(HKEY key) const {
  CAcadInfo::SaveData(key);
  zun_write_reg_string(key, L"AcadLocation", m_strAcadLocation.c_str());
  zun_write_reg_string(key, L"ProductId", m_strProductId.c_str());
  zun_write_reg_string(key, L"ProductName", m_strProductName.c_str());
}

bool CAcadInfoLM::LoadData(HKEY key, bool withRelease) {
  std::wstring text;
  if (withRelease) {
    if (!zun_get_reg_string2(key, L"Ver", text)) return false;
    SetVer(text.c_str());
    if (!zun_get_reg_string2(key, L"ProductIdStructure", text)) return false;
    SetProductIdStructure(text.c_str());
  }
  return zun_get_reg_string2(key, L"AcadLocation", m_strAcadLocation) &&
         zun_get_reg_string2(key, L"ProductId", m_strProductId) &&
         zun_get_reg_string2(key, L"ProductName", m_strProductName);
}

bool CAcadInfoLM::LoadData() {
  // Without both names the path would name the application or release key itself.
  if (GetVer().empty() || GetProductIdStructure().empty()) return false;
  HKEY key = OpenForReading(HKEY_LOCAL_MACHINE, GetRegKey());
  if (!key) return false;
  // A product key holds no release or product name of its own; they are already in its path, hence
  // false.
  const bool ok = LoadData(key, false);
  reg::CloseKey(key);
  return ok;
}

bool zun_enum_AcadInfo(CAcadInfoLMArray& list) {
  list.clear();
  list.shrink_to_fit();
  HKEY appKey = OpenForReading(HKEY_LOCAL_MACHINE, CAcadInfo::GetAppRegKey());
  if (!appKey) return false;
  const std::vector<std::wstring> releases = SubKeyNames(appKey);
  reg::CloseKey(appKey);
  if (releases.empty()) return false;

  for (const std::wstring& release : releases) {
    CAcadInfoLM work;
    work.SetVer(release.c_str());
    HKEY releaseKey = OpenForReading(HKEY_LOCAL_MACHINE, CAcadInfo::GetAppRegKey() + L"\\" + release);
    if (!releaseKey) continue;
    for (const std::wstring& product : SubKeyNames(releaseKey)) {
      work.SetProductIdStructure(product.c_str());
      // `work` is reused for the products of one release. That is sound because a successful load
      // has replaced all three product fields, and a record left half filled by a failed one is
      // not added.
      if (work.LoadData()) list.push_back(work);
    }
    reg::CloseKey(releaseKey);
  }
  return true;
}

void zun_sort_CAcadInfoLMArray(CAcadInfoLMArray& list) {
  // The stable sort leaves products of the same release in the order they had in the list.
  std::stable_sort(list.begin(), list.end(), [](const CAcadInfoLM& a, const CAcadInfoLM& b) {
    return CompareNoCase(a.GetVer(), b.GetVer()) < 0;
  });
}
