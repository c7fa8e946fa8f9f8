// The drawing-format files of the four disposal types as the layout settings carry them, and the
// format editor.
#include "app/shell/model/layout_settings_data.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "entities/network/hx_project.h"
#include "keeper/store/object_manager.h"

namespace dw::shell {

namespace {

constexpr StringResource kLayoutSettingsStrings[] = {
    {IDS_FORMAT_FILE_FILTER, L"縦断図書式ファイル (*.hxdx *.hxd)|*.hxd;*.hxdx|すべてのファイル (*.*)|*.*||",
     L"Longitudinal Format Files (*.hxdx *.hxd)|*.hxd;*.hxdx|All Files (*.*)|*.*||"},
};

ModuleHandle LayoutSettingsModule() {
  static const CModule module("DrainWrightLayoutSettings", kLayoutSettingsStrings);
  return &module;
}

// A stored name may carry backslashes from another machine; a name without a folder lies in
// the format folder.
std::filesystem::path LayoutFormatFilePath(const std::wstring& text, const std::wstring& folder) {
  std::filesystem::path path = PathFromText(text);
  if (!path.has_parent_path() && !folder.empty()) path = PathFromText(folder) / path;
  return path;
}

}  // namespace

std::wstring LoadLayoutSettingsString(uint32_t id) { return LoadResString(LayoutSettingsModule(), id); }

CProfileLayoutOptionData::CProfileLayoutOptionData(CObjectManager& store) {
  CProject* record = store.GetProjectObjectOriginal();
  if (record == nullptr) return;
  const CHxProject project(record);
  m_files = {project.GetDrawforms(), project.GetDrawformv(), project.GetDrawformr(), project.GetDrawformc()};
}

void CProfileLayoutOptionData::CopyFrom(const CProfileLayoutOptionData& other) { m_files = other.m_files; }

bool CProfileLayoutOptionData::IsSameFiles(const CProfileLayoutOptionData& other) const {
  for (std::size_t i = 0; i < kTypes; ++i)
    if (!IsSameFormatFile(m_files[i], other.m_files[i], m_formatFolder)) return false;
  return true;
}

bool CProfileLayoutOptionData::WriteToProject(CObjectManager& store) const {
  CProject* record = store.GetProjectObjectOriginal();
  if (record == nullptr) return false;
  CHxProject project(record);
  project.SetDrawforms(m_files[kSanitary]);
  project.SetDrawformv(m_files[kAgricultural]);
  project.SetDrawformr(m_files[kStorm]);
  project.SetDrawformc(m_files[kCombined]);
  project.flush();
  return true;
}

bool IsSameFormatFile(const std::wstring& a, const std::wstring& b, const std::wstring& folder) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  const std::filesystem::path pa = LayoutFormatFilePath(a, folder), pb = LayoutFormatFilePath(b, folder);
  std::error_code error;
  const bool same = std::filesystem::equivalent(pa, pb, error);
  if (!error) return same;
  // At least one of them is missing: only the same name is the same file.
  return std::filesystem::absolute(pa, error).lexically_normal() ==
         std::filesystem::absolute(pb, error).lexically_normal();
}

bool CanEditFormatFile(const std::wstring& file, const std::wstring& folder) {
  if (file.empty()) return false;
  const std::filesystem::path path = LayoutFormatFilePath(file, folder);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  // A file without any write permission is read-only even to the administrator, who may write
  // anything: its permissions say what its owner meant.
  using std::filesystem::perms;
  if ((status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none)
    return false;
  return ::access(path.c_str(), W_OK) == 0;
}

std::vector<std::wstring> FormatEditorCommand(const std::wstring& programFolder, const std::wstring& file,
                                              const std::wstring& folder) {
  return {TextFromPath(PathFromText(programFolder) / "dwlayouter"), TextFromPath(LayoutFormatFilePath(file, folder))};
}

}  // namespace dw::shell
