#pragma once
// The sheet commands' ports, scripted: support paths, the arrangement and output dialogs, the
// workbook file dialog and the program starts they would make.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/document/sheet_ports.h"
#include "entities/holder/hx_sheet.h"

namespace dw::doc::test {

// The dialogs, paths and program starts of the sheet commands, scripted.
class CScriptedSheetPorts : public ISheetPorts {
 public:
  std::map<std::wstring, std::wstring> paths;
  bool unicode = false;
  std::function<void(std::vector<CSelectLayoutData>&, std::wstring&)> select;
  bool selectOk = true;
  CSheetDialogResult areaResult{kSheetDialogOk, 0, {}, {}};
  std::function<void(CHxSheetArang&)> editAreas;
  CMultiSheetChoice multi;
  bool multiOk = true;
  std::wstring workbook;  // the answer of the file dialog (empty: Cancel)
  int fileDialogs = 0;
  std::wstring offeredWorkbook;  // the file the last file dialog opened on
  std::vector<std::pair<std::wstring, std::wstring>> launched;

  std::wstring GetSupportPath(const std::wstring& name) const override {
    const auto it = paths.find(name);
    return it != paths.end() ? it->second : std::wstring();
  }
  void UpdateSupportPath(const std::wstring& name, const std::wstring& path) override { paths[name] = path; }
  bool IsUnicodeCsv() const override { return unicode; }
  bool SelectSheetLayouts(int32_t, std::vector<CSelectLayoutData>& entries, std::wstring& name) override {
    if (select) select(entries, name);
    return selectOk;
  }
  CSheetDialogResult EditSheetAreas(bool, CObjectManager&, int32_t, CHxSheetArang& areas) override {
    if (editAreas) editAreas(areas);
    return areaResult;
  }
  bool ChooseMultipleSheets(CObjectManager&, CMultiSheetChoice& choice) override {
    const std::wstring folder = multi.outputFolder.empty() ? choice.outputFolder : multi.outputFolder;
    choice = multi;
    choice.outputFolder = folder;
    return multiOk;
  }
  std::wstring AskOpenWorkbook(const std::wstring&, const std::wstring& initial) override {
    ++fileDialogs;
    offeredWorkbook = initial;
    return workbook;
  }
  bool LaunchExternalProgram(const std::wstring& program, const std::wstring& file) override {
    launched.emplace_back(program, file);
    return true;
  }
};

}  // namespace dw::doc::test
