#pragma once
// The calculation-sheet and output commands of the main program as the document runs them:
// Flow Report Layout (32996) and Quantity Ledger Sheet Layout (33005) through Select Layout,
// Graphic Data (33012) through its grid dialog, and Export Analysis Tool (33008) with its file
// dialog and the spreadsheet program. The windows are lent to the document for one command.
//
// Output Flow Report (32823), Output Quantity Ledger Sheet (33006), Output Multiple Flow Reports
// (33373) and Output Data List (32867) run the document's outputs through their dialogs (931,
// 868, 3381 and 810). The same windows give the digit settings (801, 802) to the digit commands.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/document/exchange_ports.h"
#include "app/document/sheet_ports.h"
#include "app/program/port_commands.h"

class wxEvtHandler;

class CSheetWindows : public dw::doc::ISheetPorts, public dw::doc::IDocOutputDialogs, public IDigitDialogs {
 public:
  std::wstring GetSupportPath(const std::wstring& name) const override;
  void UpdateSupportPath(const std::wstring& name, const std::wstring& path) override;
  bool IsUnicodeCsv() const override;
  bool SelectSheetLayouts(int32_t mode, std::vector<dw::doc::CSelectLayoutData>& entries, std::wstring& name) override;
  dw::doc::CSheetDialogResult EditSheetAreas(bool ledger, CObjectManager& store, int32_t arrangementId,
                                             CHxSheetArang& areas) override;
  bool ChooseMultipleSheets(CObjectManager& store, dw::doc::CMultiSheetChoice& choice) override;
  std::wstring AskOpenWorkbook(const std::wstring& filter, const std::wstring& initial) override;
  bool LaunchExternalProgram(const std::wstring& program, const std::wstring& file) override;

  bool EditGraphicData(CObjectManager& store, std::vector<std::unique_ptr<CHxSpdxfin>>& items) override;
  bool EditDataListOptions(dw::doc::CDataListOptions& options) override;
  std::wstring AskAnalysisWorkbook(const std::wstring& filter) override;
  bool EditSheetDigits(CHxSheetfig& digits) override;
  bool EditDrawDigits(CHxDrawfig& digits) override;

  // How the program starts another with one file (its message pane reports a failure).
  void SetLauncher(std::function<void(const std::wstring&, const std::wstring&)> launch) { m_launch = std::move(launch); }

 private:
  std::function<void(const std::wstring&, const std::wstring&)> m_launch;
};

// The program's digit windows (801, 802), for the digit commands.
IDigitDialogs& SheetDigitWindows();
// Binds the commands on the application object (menus and their enabled states).
void BindSheetCommands(wxEvtHandler& application);
// The commands BindSheetCommands answers, for the main window's list of commands handled by the
// application.
std::set<int32_t> SheetCommandIds();
// The program's way to start the spreadsheet program.
void SetSheetProgramLauncher(std::function<void(const std::wstring&, const std::wstring&)> launch);
// Other windows in place of the program's (tests); null for the program's own.
void SetSheetCommandWindows(dw::doc::ISheetPorts* ports, dw::doc::IDocOutputDialogs* dialogs);
