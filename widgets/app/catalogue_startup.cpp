/*
 * Turns registry values into the public folder, rectangle and show-state fields, and writes those
 * fields back at exit. The profile name has to be set first, because the key paths here are built
 * from it. ReadInstallPaths then fills the folders, and StoredDefaultFile and LocateDefaultFile
 * depend on its supportFolder. defaultFile is left for the caller to set, and SaveSettings removes
 * the stored value while it is empty. The window placement is loaded and recorded independently of
 * the folders.
 */
#include "widgets/app/catalogue_startup.h"

#include <cwchar>
#include <system_error>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "base/support/install_folder.h"
#include "base/support/support_file_path.h"
#include "base/text/format.h"
#include "base/text/split.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"

namespace dw {

namespace reg = dw::platform::registry;
namespace fs = std::filesystem;

namespace {

constexpr wchar_t kCatSettings[] = L"Settings";
constexpr wchar_t kCatSupportFiles[] = L"Support Files";

// The error_code overload keeps is_directory from throwing on a path it cannot examine; such a
// path counts as missing, as an empty text does.
bool CatFolderExists(const std::wstring& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(PathFromText(folder), ec);
}

// The search resumes behind the inserted value, so a value that contains the marker is not
// expanded again: putting "a%1" in for "%1" would otherwise never end.
std::wstring CatReplace(std::wstring text, const wchar_t* marker, const std::wstring& value) {
  const std::wstring m = marker;
  for (size_t at = text.find(m); at != std::wstring::npos; at = text.find(m, at + value.size())) text.replace(at, m.size(), value);
  return text;
}

// The text is emptied before the read, so nothing from an earlier value is left in it when the key
// is null.
bool CatReadText(HKEY key, const wchar_t* name, std::wstring& text) {
  text.clear();
  return key && zun_get_reg_string2(key, name, text);
}

}  // namespace

std::wstring FormatCatalogueRect(const CatalogueWindowRect& r) {
  return FormatW(L"%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
}

bool ParseCatalogueRect(const std::wstring& text, CatalogueWindowRect& rect) {
  std::vector<std::wstring> parts;
  zun_parse_string_empty(text.c_str(), L",", parts);
  if (parts.size() != 4) return false;
  int32_t v[4];
  // A part that does not start with a number becomes 0, as wcstol converts nothing there:
  // "10,x,30,40" gives 10, 0, 30, 40.
  for (int i = 0; i < 4; ++i) v[i] = static_cast<int32_t>(std::wcstol(parts[i].c_str(), nullptr, 10));
  rect = {v[0], v[1], v[2], v[3]};
  // "300,20,100,50" becomes 100, 20, 300, 50.
  if (rect.right < rect.left) std::swap(rect.left, rect.right);
  if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
  return true;
}

CCatalogueStartup::CCatalogueStartup(std::wstring company, std::wstring product, CatalogueStartupTexts texts)
    : m_company(std::move(company)), m_product(std::move(product)), m_texts(std::move(texts)) {}

std::wstring CCatalogueStartup::FileVersionText(const std::wstring& productVersion) {
  return productVersion.empty() ? std::wstring() : productVersion + L"N";
}

// Without a profile name the path ends in a backslash after the product, so SetProfileName belongs
// before any registry work.
std::wstring CCatalogueStartup::GetInstallKeyPath() const {
  return L"software\\" + m_company + L"\\" + m_product + L"\\" + m_profile;
}

std::wstring CCatalogueStartup::SectionPath(const wchar_t* section) const {
  return GetInstallKeyPath() + L"\\" + section;
}

void CCatalogueStartup::ShowInstallMessage(const std::wstring& text) const {
  GetUserInterface().MessageBox(text, m_texts.configurationCaption, MsgButtons::Ok, MsgIcon::Information,
                                MsgResult::Ok);
}

bool CCatalogueStartup::CheckMainProgram(const fs::path& programFolder) const {
  std::error_code ec;
  if (fs::is_regular_file(programFolder / kMainProgram, ec)) return true;
  GetUserInterface().MessageBox(CatReplace(m_texts.mainProgramMissing, L"%1", TextFromPath(programFolder)),
                                std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
  return false;
}

void CCatalogueStartup::RecordPlacement(bool minimized, bool maximized, const CatalogueWindowRect& normal) {
  // Minimized is tested first, so a window reported as both minimized and maximized is stored as
  // minimized.
  if (minimized) {
    showState = kShowMinimized;
  } else if (maximized) {
    showState = kShowMaximized;
  } else {
    showState = kShowNormal;
    windowRect = normal;
  }
}

// The handle is only a probe and is closed at once; a key that exists but cannot be opened for
// reading answers false too.
bool CCatalogueStartup::HasUserSettings() const {
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, GetInstallKeyPath(), reg::kRead, key) != reg::Status::Ok) return false;
  reg::CloseKey(key);
  return true;
}

bool CCatalogueStartup::ReadInstallPaths(const fs::path& programFolder) {
  installFolder.clear();
  userFolder.clear();
  supportFolder.clear();
  const std::wstring keyPath = GetInstallKeyPath();
  bool found = false;
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_LOCAL_MACHINE, keyPath, reg::kRead, key) == reg::Status::Ok) {
    // Both values must be read: a key lacking either one counts as no install, and the fallback
    // below overwrites whatever installFolder received.
    found = CatReadText(key, L"install_path", installFolder) && CatReadText(key, L"userdata_path", userFolder);
    reg::CloseKey(key);
    // An install for all users records no user data folder.
    if (found && userFolder.empty()) userFolder = CSupportFilePath::SuiteUserDataFolderOr(m_profile, installFolder);
  }
  if (!found) {
    // A build tree or a copied installation: the support set beside the program stands in for
    // the install and the user data folder.
    installFolder = InstallFolderBesideProgram(programFolder);
    userFolder = installFolder;
    if (installFolder.empty()) {
      userFolder.clear();
      ShowInstallMessage(m_texts.registryKeyMissing + L"\nHKLM\\" + keyPath);
      return false;
    }
  }
  // Derived before the user's overrides apply: with user data in /u, a user_path of /v and no
  // "Support Folder" value, userFolder becomes /v while support stays /u/support.
  supportFolder = TextFromPath(PathFromText(userFolder) / "support");
  if (HasUserSettings()) {
    HKEY files = nullptr;
    if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(kCatSupportFiles), reg::kRead, files) == reg::Status::Ok) {
      std::wstring text;
      if (CatReadText(files, L"user_path", text) && !text.empty()) userFolder = text;
      if (CatReadText(files, L"Support Folder", text) && !text.empty()) supportFolder = text;
      reg::CloseKey(files);
    }
  }
  // The checks test the folders after the overrides and do not stop at the first failure, so two
  // missing folders show two boxes in one start.
  bool result = true;
  if (!CatFolderExists(installFolder)) {
    ShowInstallMessage(m_texts.installFolderMissing);
    result = false;
  }
  if (!CatFolderExists(userFolder)) {
    ShowInstallMessage(m_texts.userFolderMissing);
    result = false;
  }
  if (!CatFolderExists(supportFolder)) {
    ShowInstallMessage(m_texts.supportFolderMissing);
    result = false;
  }
  return result;
}

std::wstring CCatalogueStartup::StoredDefaultFile() const {
  const std::wstring fallback = TextFromPath(PathFromText(supportFolder) / "zudata_default.txt");
  HKEY files = nullptr;
  std::wstring text;
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(kCatSupportFiles), reg::kRead, files) == reg::Status::Ok) {
    CatReadText(files, L"Default File", text);
    reg::CloseKey(files);
  }
  return text.empty() ? fallback : text;
}

// The path is both input and result. It is written only on success, so a cancelled choice leaves
// the caller's text as it was.
bool CCatalogueStartup::LocateDefaultFile(std::wstring& path) const {
  std::error_code ec;
  if (!path.empty() && fs::is_regular_file(PathFromText(path), ec)) {
    // Normalising works on the text alone and follows no links: /a/b/../c.txt becomes /a/c.txt.
    path = TextFromPath(fs::absolute(PathFromText(path), ec).lexically_normal());
    return true;
  }
  const std::wstring& name = m_texts.defaultFileName;
  GetUserInterface().MessageBox(CatReplace(m_texts.fileNotFound, L"%1", name), std::wstring(), MsgButtons::Ok,
                                MsgIcon::Warning, MsgResult::Ok);
  std::wstring chosen;
  // With the name "Default File" and the extension "txt", "%1 (*.%2)|*.%2" becomes "Default File
  // (*.txt)|*.txt".
  const std::wstring filter = CatReplace(CatReplace(m_texts.fileFilter, L"%1", name), L"%2", m_texts.defaultFileExtension);
  if (!GetPathChooser().ChooseFile(CatReplace(m_texts.selectFile, L"%1", name), filter, supportFolder, true, chosen)) {
    GetUserInterface().MessageBox(CatReplace(m_texts.fileRequired, L"%1", name), std::wstring(), MsgButtons::Ok,
                                  MsgIcon::Warning, MsgResult::Ok);
    return false;
  }
  path = TextFromPath(fs::absolute(PathFromText(chosen), ec).lexically_normal());
  return true;
}

void CCatalogueStartup::LoadWindowSettings(int32_t screenWidth, int32_t screenHeight) {
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, SectionPath(kCatSettings), reg::kRead, key) == reg::Status::Ok) {
    std::wstring text;
    if (CatReadText(key, L"Window Rect", text)) ParseCatalogueRect(text, windowRect);
    int32_t state = 0;
    if (zun_get_reg_int2(key, L"Window Maximize", state)) showState = state;
    reg::CloseKey(key);
  }
  // One side without extent is enough: "100,100,100,400" has no width, so the whole screen
  // replaces it although its height is usable.
  if (windowRect.IsEmpty()) windowRect = {0, 0, screenWidth, screenHeight};
}

bool CCatalogueStartup::SaveSettings() const {
  bool ok = true;
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(kCatSettings), reg::kAllAccess, key) != reg::Status::Ok) return false;
  // The &= operator evaluates its right side even when ok is already false, so one failed write
  // does not keep the later ones from being tried.
  ok &= zun_write_reg_string(key, L"Window Rect", FormatCatalogueRect(windowRect).c_str());
  ok &= zun_write_reg_int(key, L"Window Maximize", showState);
  reg::CloseKey(key);
  if (reg::CreateKey(HKEY_CURRENT_USER, SectionPath(kCatSupportFiles), reg::kAllAccess, key) != reg::Status::Ok)
    return false;
  // ReadInstallPaths reads this value and the next as overrides, so the folders saved here win
  // over the machine key at the next start.
  ok &= zun_write_reg_string(key, L"user_path", userFolder.c_str());
  ok &= zun_write_reg_string(key, L"Support Folder", supportFolder.c_str());
  if (defaultFile.empty()) {
    const reg::Status s = reg::DeleteValue(key, L"Default File");
    // A value that was not there is already in the wanted state; StoredDefaultFile then falls back
    // to the support folder's file.
    ok &= s == reg::Status::Ok || s == reg::Status::NotFound;
  } else {
    ok &= zun_write_reg_string(key, L"Default File", defaultFile.c_str());
  }
  reg::CloseKey(key);
  return ok;
}

}  // namespace dw
