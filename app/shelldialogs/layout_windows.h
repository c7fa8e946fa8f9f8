#pragma once
// The layout windows as the document's layout commands take them: Select Layout (926) for
// Layout Group and Longitudinal layout (806) for Longitudinal Section Layout, each over the
// program's top window; support paths by their setting names from the program's table.
#include <functional>
#include <string>

#include "app/document/layout_ports.h"
#include "base/support/support_file_path.h"

// The path of a support row by its English setting name ("Support Folder", ...); empty when no
// row has that name.
std::wstring SupportPathByName(const CSupportFilePath& files, const std::wstring& name);

class CLayoutWindows : public dw::doc::ILayoutPorts {
 public:
  // The support table in force and the way a command reaches the main window.
  CLayoutWindows(std::function<const CSupportFilePath&()> supportFiles, std::function<void(int32_t)> sendToMain)
      : m_supportFiles(std::move(supportFiles)), m_sendToMain(std::move(sendToMain)) {}

  std::wstring GetSupportPath(const std::wstring& name) const;
  bool SelectLayoutGroups(std::vector<dw::doc::CSelectLayoutData>& entries, std::wstring& name) override;
  int32_t EditProfileLayout(CObjectManager& store, int32_t groupId, dw::doc::CHxDoc& doc, CProfileDrawPage& page,
                            const CProfileLayoutDat& defaults, int32_t& savedRows) override;
  void SendCommandToMain(int32_t command) override;

 private:
  std::function<const CSupportFilePath&()> m_supportFiles;
  std::function<void(int32_t)> m_sendToMain;
};
