#pragma once
// The settings a document benchmark hands the project document: no slave mode, no auto-save,
// no backup, no current project remembered.
#include <string>

#include "app/document/doc_ports.h"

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

}  // namespace dw::bench
