#pragma once
// The output options of a flow-report layout (CDataSheetOption): the layout's name and kind,
// eighteen integer settings that the layout record and the project record both carry under the
// same keys, and the four format workbooks of the project (sanitary, agricultural, storm,
// combined), which only the project record carries.
//
// A fresh option set holds the project's values, so a layout record that lacks a key reads as
// the project has it. Equality compares the format paths without regard to case (the
// workbooks may come from a file system that ignores it); every other field exactly.
//
// The extraction filter, the other value of a layout, is CDataSheetFilter (sheet_ports.h).
#include <array>
#include <cstdint>
#include <string>

class CHxProject;
class CHxSheetArang;
class CObjectManager;
class CPipeObject;

namespace dw::doc {

// The project record's wrapper (a copy of the store's record; flush writes it back).
CHxProject GetCurrentProjectWrapper(CObjectManager& store);

class CDataSheetOption {
 public:
  // The eighteen integers, in their stored order.
  enum Field : int {
    kOutputOrder,      // "sheetrorder": 0 input, 1 route length, 2 route number, 3 branch search
    kOutputUnit,       // "sheetouttype": 0 route unit, 1 span unit
    kInflowRecord,     // "sheettorec": 1 output, 0 no output, 2 keep the row
    kFixedInflow,      // "sheetfinqrec"
    kOutOfAreaInflow,  // "sheetoinqrec"
    kFixedOutflow,     // "sheetoutqrec"
    kOutOfAreaOutflow, // "sheetoutarec"
    kFurtherInflow,    // "sheetiinqrec": carried through, no dialog edits it
    kOutflowUnit,      // "sheetqrfig": 0 m3, 1 litre
    kStepUnit,         // "sheetstepfig": 0 m, 1 cm
    kDropUnit,         // "sheetgapfig": 0 m, 1 cm
    kDepthUnit,        // "sheetwlinefig": 0 m, 1 cm, 2 mm
    kVelocity,         // "sheetrealve": 0 no, 1 yes, 2 only on the calculation row
    kTotalWithMargin,  // "sheetqrall"
    kOmitArea,         // "sheetrarea"
    kOmitLevels,       // "sheethiinfo"
    kOmitOboxCover,    // "sheetoboxcover"
    kDistinguishLines, // "sheetrtype"
    kFieldCount
  };
  enum Form : int { kSanitaryForm, kAgriculturalForm, kStormForm, kCombinedForm, kFormCount };

  static const wchar_t* FieldKey(int field);
  static const wchar_t* FormKey(int form);

  // Zeros and empty texts, then the project's values when a store is given.
  explicit CDataSheetOption(CObjectManager* store = nullptr);

  // Kind from the layout named by the project's "cursarangname" (0 when none), then the
  // project's name, integers and paths.
  void LoadProjectDefaults();
  void ReadFromProject(const CHxProject& project);
  // Name, kind and the integers of a layout record; a missing key takes the project's value.
  // The paths stay as they are.
  void ReadFromRecord(const CPipeObject& record);
  void ReadFromSheetArang(const CHxSheetArang& arang);
  void WriteToRecord(CPipeObject& record) const;
  void WriteToSheetArang(CHxSheetArang& arang) const;
  // Name ("cursarangname") and integers unless pathsOnly; the four paths always.
  void WriteToProjectRecord(CPipeObject& project, bool pathsOnly) const;
  // The same on the project's wrapper, which then writes itself into its record.
  void WriteToProject(CHxProject& project) const;
  // Into the layout of that id when it exists, else into the project.
  bool Store(CObjectManager& store, int32_t layoutId) const;

  bool operator==(const CDataSheetOption& other) const;

  std::wstring name;
  int32_t kind = 0;
  std::array<int32_t, kFieldCount> values{};
  std::array<std::wstring, kFormCount> forms;

 private:
  CObjectManager* m_store = nullptr;  // where the project's values come from; not compared
};

}  // namespace dw::doc
