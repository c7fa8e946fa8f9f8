#pragma once
// What the calculation-sheet arrangements and their output take from the program around the
// document: support paths and settings, the arrangement and output dialogs, the file dialog of
// the quantity ledger and the start of the spreadsheet program. The window layer implements it;
// tests script it.
#include <cstdint>
#include <string>
#include <vector>

#include "app/document/select_layout_data.h"
#include "keeper/store/store_types.h"

class CObjectManager;
class CPipeObject;
class CHxSheetArang;
class CSheetarang;

namespace dw::doc {

// The default arrangements of the flow report and the quantity ledger.
inline constexpr const wchar_t* kDefaultSheetArang = L"DEFSHEET";
inline constexpr const wchar_t* kDefaultLedgerArang = L"DEFVOLC";

// The range filter of a flow report, read from an arrangement's "sarangflt..." keys.
struct CDataSheetFilter {
  bool routeTypeTest = false;
  bool mainPass = false;
  bool subPass = false;
  bool attributeTest = false;
  bool newPass = false;
  bool oldPass = false;
  bool planPass = false;
  bool sizeTest = false;
  double diameterLimit = 0;  // millimetres, circular and egg-shaped sections
  double widthLimit = 0;     // millimetres, the other sections
  bool areaTest = false;
  double areaLimit = 0;      // hectares, the area and the households of an area set
  int32_t logicalOperator = 0;
  // The switches and the operator exactly, the three limits within 1e-5.
  bool operator==(const CDataSheetFilter& other) const;
  bool AnyTestOn() const { return routeTypeTest || attributeTest || sizeTest || areaTest; }
  static CDataSheetFilter FromArrangement(const CPipeObject& arrangement);
  // A layout record's keys (a missing key reads false or 0); the limits are written with 13
  // decimals. A layout's wrapper through its members. All return true.
  bool ReadFromRecord(const CPipeObject& arrangement);
  bool WriteToRecord(CPipeObject& arrangement) const;
  bool ReadFromSheetArang(const CHxSheetArang& arrangement);
  bool WriteToSheetArang(CHxSheetArang& arrangement) const;
};

// How an output dialog ended, with what it hands back.
struct CSheetDialogResult {
  int32_t end = 0;            // kSheetDialog* below
  int32_t arrangementId = 0;  // the arrangement shown last (the person may switch)
  CDataSheetFilter filter;    // with kSheetDialogOutput
  std::wstring coverPath;     // with kSheetDialogCover
};
enum : int32_t { kSheetDialogCancel = 0, kSheetDialogOk = 1, kSheetDialogOutput = 2, kSheetDialogCover = 3, kSheetDialogOther = 4 };

// Multiple output: the arrangements chosen, the folders, and how the dialog ended.
struct CMultiSheetChoice {
  std::vector<int32_t> arrangements;  // ids of "sheetarang" records, in output order
  std::wstring formFolder;
  std::wstring outputFolder;
  bool changed = false;  // the list of arrangements was edited
  bool output = false;   // ended with "Output"
};

class ISheetPorts {
 public:
  virtual ~ISheetPorts() = default;
  // A support path by its setting name ("Support Folder", "Flow report format Folder", ...).
  virtual std::wstring GetSupportPath(const std::wstring& name) const = 0;
  virtual void UpdateSupportPath(const std::wstring& name, const std::wstring& path) = 0;
  // The program's "Output UNICODE CSV" setting.
  virtual bool IsUnicodeCsv() const = 0;
  // Select Layout in mode 0 (flow report) or 1 (quantity ledger): true for OK.
  virtual bool SelectSheetLayouts(int32_t mode, std::vector<CSelectLayoutData>& entries, std::wstring& name) = 0;
  // Output Flow Report (931) or Output Quantity Ledger Sheet (868) on the arrangement's areas.
  virtual CSheetDialogResult EditSheetAreas(bool ledger, CObjectManager& store, int32_t arrangementId,
                                            CHxSheetArang& areas) = 0;
  // Output Flow report (3381): false for Cancel.
  virtual bool ChooseMultipleSheets(CObjectManager& store, CMultiSheetChoice& choice) = 0;
  // An existing workbook to open: empty for Cancel.
  virtual std::wstring AskOpenWorkbook(const std::wstring& filter, const std::wstring& initial) = 0;
  // Starts the program with the file as its one argument; false (and the message-pane line)
  // when it can't be started.
  virtual bool LaunchExternalProgram(const std::wstring& program, const std::wstring& file) = 0;
};

}  // namespace dw::doc
