#pragma once
// The settings a document benchmark hands the project document: no slave mode, no auto-save,
// no backup, no current project remembered.
#include <filesystem>
#include <map>
#include <string>

#include "app/document/doc_ports.h"
#include "base/files/path_text.h"

namespace dw::bench {

class CQuietSettings : public dw::doc::IDocSettings {
 public:
  bool IsSlaveMode() const override { return false; }
  bool IsAutoSave() const override { return false; }
  bool IsDisplayAutoSaveMsg() const override { return false; }
  bool IsCreateBackup() const override { return false; }
  std::wstring GetCurrentProject() const override { return {}; }
  void SetCurrentProject(const std::wstring&) override {}
  std::wstring GetAutoSaveFileName() const override { return {}; }
  void SetAutoSaveFileName(const std::wstring&) override {}
};

// The same, with the program's support paths over a support folder (the repository's): the
// system settings, the longitudinal formats and the vector font files the page build reads.
class CSupportSettings : public CQuietSettings {
 public:
  explicit CSupportSettings(const std::filesystem::path& support) {
    m_paths[L"Support Folder"] = dw::TextFromPath(support);
    m_paths[L"System setting File"] = dw::TextFromPath(support / "hxsys.ini");
    m_paths[L"Longitudinal format Folder"] = dw::TextFromPath(support / "form");
    m_paths[L"Vector index File"] = dw::TextFromPath(support / "index.vp");
    m_paths[L"Vector data File"] = dw::TextFromPath(support / "data.vp");
  }
  std::wstring GetSupportPath(const std::wstring& name) const override {
    const auto at = m_paths.find(name);
    return at != m_paths.end() ? at->second : std::wstring();
  }

 private:
  std::map<std::wstring, std::wstring> m_paths;
};

}  // namespace dw::bench
