#pragma once
// The grid of the flow-calculation method list, CCalcListGrid: one row per method of the list
// model (name, treatment type, method id, where it is used). Names are edited in their cell and
// follow every reference; Add and Insert Row run the add flow (the add dialog, then the kind's
// editor); Delete Row refuses methods in use; Edit opens the row's editor. The dialogs come
// through ICalcListEditors, so that the grid's rules run without a window.
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/methods/calc_list_model.h"

namespace dw::methods {

// The two row commands that the grid base leaves to its host: Add Row appends, the toolbar's
// Insert inserts above the current row (the context menu's Insert Row inserts below).
inline constexpr int kCalcListAddRow = 33321;
inline constexpr int kCalcListInsertAbove = 33345;

// What an editor is opened with besides the method's copy.
struct CalcEditorRequest {
  std::wstring title;                     // "Add ..." or "Edit ..." of the kind
  bool adding = false;                    // the name is read-only
  std::vector<std::wstring> otherNames;   // names the method must not take
  std::vector<CHxRatioset> ratiosets;     // the coefficient-set editors' sets
  bool displayComment = true;             // "Display ratioset comment"
  std::vector<std::wstring> sanitaryNames;  // the combined editor's sanitary list
  std::vector<std::wstring> stormNames;     // the combined and combined flow editors' storm list
};

class ICalcListEditors {
 public:
  virtual ~ICalcListEditors() = default;
  // The add dialog with the names taken; false when cancelled.
  virtual bool ChooseNewMethod(const std::vector<std::wstring>& names, CalcAddChoices* choices, std::wstring* name) = 0;
  // The kind's editor on the copy: the edited copy after OK, null after Cancel.
  virtual std::unique_ptr<CHxCalc> EditMethod(const CHxCalc& copy, const CalcEditorRequest& request) = 0;
};

class CCalcListGrid : public CZunDlgGrid {
 public:
  // The model is set up on the store at once; the editors are the caller's.
  CCalcListGrid(CObjectManager& store, ICalcListEditors& editors);
  ~CCalcListGrid() override;
  CalcListModel& Model() { return m_model; }

  // Command 10521: the current row's editor; nothing for a method without one, and for a
  // combined method while there is no sanitary or storm method to choose from (2762).
  void EditCurrentRow();
  bool CanEditCurrentRow();
  // Delete Row is disabled while the current row's method is in use.
  bool IsCurrentRowInUse();
  // Writes every row's Reference cell again.
  void RefreshReferences();

  void OnSetup() override;
  bool CanCreateRow(int col, long row, bool inserting) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  bool CanDeleteRow(int col, long row) override;
  int DeleteRowObject(long row) override;
  void OnRowDeleted(int col, long row) override;
  long GetRowObjectId(long row) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool showMessage) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  // Cut and Paste stay disabled: a name comes in by typing, the rows by the add flow.
  void OnUpdateEditCut(HxCmdState* state) override { state->Enable(false); }
  void OnUpdateEditPaste(HxCmdState* state) override { state->Enable(false); }
  // The commands of the dialog's toolbar and of the context menu: Cut and Paste do nothing;
  // Add Row and Insert above run the add flow; Delete Row, and Delete while whole rows are
  // highlighted (it deletes them), are disabled while the current method is in use.
  bool RouteCommand(int commandId, HxCmdState* state) override;

 private:
  std::size_t ModelRow(long row) const;
  int HeadingOf(int col) const;
  CalcEditorRequest RequestFor(const CHxCalc& method, bool adding, std::vector<std::wstring> otherNames) const;

  CalcListModel m_model;
  ICalcListEditors& m_editors;
  std::unique_ptr<CHxCalc> m_pending;  // made by the add flow, placed by CreateRowObject
};

}  // namespace dw::methods
