// The object definitions loaded at start and kept until exit: defaults file, project defaults,
// catalogue lists.
#include "app/shell/model/object_definitions.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/shell/model/hx_settings.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "base/text/format.h"
#include "entities/network/hx_project.h"
#include "keeper/files/ob_def_manager.h"
#include "platform/registry/registry.h"

namespace dw::shell {

namespace reg = dw::platform::registry;

namespace {

using P = CSupportFilePathParam;

std::wstring Row(const CSupportFilePath& files, P::PathID id) { return files.GetSupportFilePath(id); }

std::wstring ProjectDatPath(const std::wstring& appKeyPath) {
  return appKeyPath + L"\\" + kSectionSettings + L"\\" + kProjectDatKey;
}

// The count only bounds the numbering. With "hxsNUM" 3 and "hxs1" missing or empty, the result
// holds "hxs0" and "hxs2", in that order.
void ReadList(HKEY key, const wchar_t* countName, const wchar_t* valueName, std::vector<std::wstring>& list) {
  int32_t count = 0;
  if (!zun_get_reg_int2(key, countName, count) || count <= 0) return;
  std::vector<std::wstring> read;
  for (int32_t i = 0; i < count; ++i) {
    std::wstring text;
    const std::wstring name = valueName + FormatW(L"%d", i);
    if (zun_get_reg_string2(key, name.c_str(), text) && !text.empty()) read.push_back(text);
  }
  // Replaced only when at least one text was read, so a missing count or unreadable values leave
  // the caller's entries in place.
  if (!read.empty()) list = std::move(read);
}

// An empty list writes no count either, so the next ReadList stops at the missing count and the
// load treats the list as not chosen yet.
void WriteList(HKEY key, const wchar_t* countName, const wchar_t* valueName, const std::vector<std::wstring>& list) {
  if (list.empty()) return;
  zun_write_reg_int(key, countName, static_cast<int32_t>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    const std::wstring name = valueName + FormatW(L"%d", static_cast<int32_t>(i));
    zun_write_reg_string(key, name.c_str(), list[i].c_str());
  }
}

}  // namespace

void ReadCatalogueLists(const std::wstring& appKeyPath, CObDefaultProject& defaults) {
  if (appKeyPath.empty()) return;
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, ProjectDatPath(appKeyPath), reg::kRead, key) != reg::Status::Ok) return;
  ReadList(key, kPipeSectionCount, kPipeSectionValue, defaults.m_pipeSectionFiles);
  ReadList(key, kManholeCount, kManholeValue, defaults.m_manholeFiles);
  reg::CloseKey(key);
}

void SaveCatalogueLists(const std::wstring& appKeyPath, const CObDefaultProject& defaults) {
  // Without an edit the key isn't touched, so a shipped catalogue that the load put into an empty
  // list isn't stored as the user's own choice.
  if (appKeyPath.empty() || !defaults.IsEdit()) return;
  const std::wstring path = ProjectDatPath(appKeyPath);
  // The old key has to go first: WriteList skips an empty list, so an old count and its values
  // would otherwise survive and bring the removed entries back at the next start.
  reg::DeleteTree(HKEY_CURRENT_USER, path);
  HKEY key = nullptr;
  if (reg::CreateKey(HKEY_CURRENT_USER, path, reg::kAllAccess, key) != reg::Status::Ok) return;
  WriteList(key, kPipeSectionCount, kPipeSectionValue, defaults.m_pipeSectionFiles);
  WriteList(key, kManholeCount, kManholeValue, defaults.m_manholeFiles);
  reg::CloseKey(key);
}

// The manager is filled first because the "project" and "web" sets are both taken from it. When
// the defaults file can't be read, the function returns before it changes the manager or anything
// in `out`.
bool LoadObjectDefinitions(CObDefManager* manager, const CSupportFilePath& supportFiles,
                           const CSupportFilePath& defaultSupportFiles, const std::wstring& appKeyPath,
                           ObjectDefinitions out, std::wstring& message) {
  message.clear();
  if (!manager) return false;
  // The file's sets replace what the manager held: a read adds to a manager, so a second load
  // in one process would otherwise repeat every set (and every default row of a new web).
  {
    // Reading into a local manager keeps the process's sets intact if the read fails halfway.
    CObDefManager fresh;
    if (!fresh.ReadDefFile(Row(supportFiles, P::PATH_DEFAULT_FILE), message)) return false;
    manager->SetDefList(fresh.GetDefList());
    manager->SetEditFlg(false);
  }

  CObDefaultProject& project = out.projectDefaults;
  manager->GetDefValue(L"project", project.GetSubattribute());
  // The three folders come from defaultSupportFiles, while the defaults file above and the shipped
  // catalogues below come from supportFiles. The two parameters have the same type, so a swapped
  // pair would still compile.
  project.m_supportFolder = Row(defaultSupportFiles, P::PATH_SUPPORT_FOLDER);
  project.m_longitudinalFormatFolder = Row(defaultSupportFiles, P::PATH_JUDANFORMAT_FOLDER);
  project.m_flowReportFormatFolder = Row(defaultSupportFiles, P::PATH_SHEET_FOLDER);
  ReadCatalogueLists(appKeyPath, project);
  // Until the user names catalogues of their own, a new project starts from the ones the
  // support folder ships.
  const std::filesystem::path support = dw::PathFromText(Row(supportFiles, P::PATH_SUPPORT_FOLDER));
  // Fills a list only when the registry gave it nothing, a support folder is set and the file
  // exists in it. The error_code form of is_regular_file makes an unreachable folder count as "no
  // file" instead of throwing during start.
  const auto shipped = [&](std::vector<std::wstring>& list, const char* name) {
    std::error_code error;
    if (list.empty() && !support.empty() && std::filesystem::is_regular_file(support / name, error))
      list.push_back(dw::TextFromPath(support / name));
  };
  shipped(project.m_pipeSectionFiles, "standard.hxs");
  shipped(project.m_manholeFiles, "standard.hxm");

  // Done after the "project" set has been read, since the template is built from those attributes.
  // It receives neither the catalogue lists nor the folders.
  out.projectTemplate.Initialize(project.GetSubattribute());

  dw::CAttributeMap web;
  manager->GetDefValue(L"web", web);
  const auto flag = web.Lookup(L"wbsubsecflg");
  const auto max = web.Lookup(L"wbsubsecmax");
  dw::CAttributeMap& subsec = out.subsecDefaults.GetSubattribute();
  // The fallback applies only when the "web" set lacks the attribute; a value that is there goes
  // over as its text.
  subsec.SetAt(L"wbsubsecflg", flag ? flag->str() : std::wstring(L"0"));
  subsec.SetAt(L"wbsubsecmax", max ? max->str() : std::wstring(L"0.3"));
  return true;
}

// The catalogue lists go first, so they are stored even without a manager or when the file can't
// be saved. The manager's sets are cleared whatever the save returned, so nothing may look up
// defaults in it afterwards.
int32_t SaveObjectDefinitions(CObDefManager* manager, const CSupportFilePath& supportFiles,
                              const std::wstring& versionText, const std::wstring& appKeyPath,
                              const CObDefaultProject& projectDefaults) {
  SaveCatalogueLists(appKeyPath, projectDefaults);
  if (!manager) return CObDefManager::kSaveDone;
  std::wstring message;
  const int32_t result = manager->SaveDefFile(Row(supportFiles, P::PATH_DEFAULT_FILE), versionText, message);
  manager->ClearDEFLIST();
  return result;
}

}  // namespace dw::shell
