#pragma once
// The flow-calculation method list without a window: every method of the project's ten kinds
// as a row, where each is used, renames that follow every reference, deletes refused while a
// method is in use, and the OK that brings all of it into the store. Nothing reaches the store
// before Apply; dropping the model is Cancel.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/methods/add_common_forms.h"
#include "entities/method/hx_calc.h"
#include "entities/method/hx_sewage.h"
#include "entities/network/hx_project.h"

class CObjectManager;

namespace dw::methods {

// The usage bits of GetUsage, in the order of the Reference text.
enum : uint32_t {
  kUsedSanitaryDefault = 1,
  kUsedStormDefault = 2,
  kUsedCombinedDefault = 4,
  kUsedRuralDefault = 8,
  kUsedBySpan = 16,
  kUsedByCombined = 32,
  kUsedByCombinedFlow = 64,
};

// The five name lists; every method's name stands in the list of its kind.
enum class NameList { Sanitary, StormFormula, StormCurve, CombinedFlow, RuralCombined, None };

// The treatment type and method id (string ids) of a method kind.
NameList NameListOf(int32_t treatment, int32_t define);
// A heap copy of a method wrapper of any of the ten kinds (null for another class).
std::unique_ptr<CHxCalc> CloneMethod(const CHxCalc& method);
// The editor title of a method's kind with %1 = "Add" or "Edit" (the three rational editors
// share the rational title).
std::wstring EditorTitle(const CHxCalc& method, bool adding);

class CalcListModel {
 public:
  // Set-up: the project copy, every span's "calcstylename" (read once) and the methods kind by
  // kind, with their area rows, sorted by name.
  explicit CalcListModel(CObjectManager& store);

  std::size_t GetRowCount() const { return m_rows.size(); }
  const CHxCalc& GetMethod(std::size_t row) const { return *m_rows.at(row).method; }
  // The row's wrapper as a grid row's object, and the row of such an object (the row count for
  // none).
  CHxCalc* GetRowObject(std::size_t row) { return m_rows.at(row).method.get(); }
  std::size_t FindRow(const void* method) const;
  // Every coefficient set of the store in the store's order, for the editors' set lists.
  std::vector<CHxRatioset> GetRatiosets() const;
  // Column 0 the name, 1 the treatment type, 2 the method id, 3 the Reference text.
  std::wstring GetCellText(int column, std::size_t row) const;
  uint32_t GetUsage(const std::wstring& name) const;
  std::wstring GetReferenceText(const std::wstring& name) const;
  // The five lists joined in their order; with a row given, that row's name (first occurrence)
  // is left out.
  std::vector<std::wstring> GetAllNames(int exceptRow = -1) const;
  const std::vector<std::wstring>& GetNameList(NameList list) const;
  CHxProject& GetProject() { return m_project; }

  // A new name typed into the name cell: the same name is accepted with no change; another
  // method's name is refused (message 2184 when asked); else the references follow.
  bool Rename(std::size_t row, const std::wstring& name, bool showMessage);
  // Whether the row's editor exists (a rational method of a type other than 0-2 has none).
  bool CanEdit(std::size_t row) const;
  // An editor's copy after OK: when it differs, it replaces the method (marked edited), a
  // changed name first following every reference.
  void TakeEdited(std::size_t row, const CHxCalc& copy);
  // Whether the row may be deleted: message 2498 for a method in use.
  bool CanDeleteRow(std::size_t row) const;
  // Deletes the rows from the last upward, each asked first; the number deleted.
  int DeleteRows(std::vector<std::size_t> rows);
  // A method made by the add flow, marked new, at the row (the end when past it).
  std::size_t AddMethod(std::size_t at, const CHxCalc& method);
  // The add dialog's choice as a method: the kind's template (its defaults from the defaults
  // file) with its treatment type and method id, the name given, and for a rational method the
  // rational type of the storm choice.
  std::unique_ptr<CHxCalc> MakeNewMethod(const CalcAddChoices& choices, const std::wstring& name) const;
  // Whether the combined editor may open: it needs a sanitary and a storm method to choose
  // from; message 2762 otherwise.
  bool CanOpenCombinedEditor() const;
  // The names the combined flow editor and the combined editor offer.
  std::vector<std::wstring> GetStormNamesForCombinedFlow() const;
  std::vector<std::wstring> GetStormNamesForCombined() const;

  // OK. Removed methods are deleted first, so that a name freed by a deletion can be taken by
  // a new or renamed method without losing that method's area rows; then the new and edited
  // methods, every span renamed at most once by the map loaded name -> current name; then the
  // project's defaults. A create or delete the store refuses is reported in the message pane
  // and the rest is still applied. Returns whether the store was changed.
  bool Apply();

 private:
  struct Row {
    std::unique_ptr<CHxCalc> method;
    std::wstring loadedName;  // empty for a new method
  };
  void LoadRow(std::unique_ptr<CHxCalc> method, CPipeObject* record, int32_t treatment, int32_t define);
  void RenameReferences(const std::wstring& newName, CHxCalc& method);
  std::vector<std::wstring>& ListOf(const CHxCalc& method);
  bool DeleteRemoved();
  bool WriteMethod(Row& row);
  void Report(uint32_t id, const std::wstring& name);

  CObjectManager& m_store;
  CHxProject m_project;
  std::vector<Row> m_rows;
  std::vector<std::unique_ptr<CHxCalc>> m_removed;
  std::map<std::wstring, std::wstring> m_usedNames;  // stored span value -> current name
  std::vector<std::wstring> m_lists[5];
};

}  // namespace dw::methods
