#pragma once
// CDwconduitView: the commands of the pipe-section editor's view, without a window. It works on
// the document and on the catalogue grid its owner hands it; what needs a person (the pipe-class
// dialog, the group dialog, the infiltration dialog) comes in as hooks,
// which the frame fills with its windows and tests with scripts. Messages go through
// dw::IUserInterface, the import's file choice through dw::IPathChooser.
//
// Commands: insert, edit and remove of a pipe class, the section-code duplicate check, the
// catalogue import (another catalogue's classes, sections and groups appended), the group edit,
// the specific infiltration, the Enter direction and the calculation-on-input switch. The
// direction lives for the run only; each new grid starts with calculation on input off.
#include <cstdint>
#include <functional>
#include <string>

#include "conduit/model/qc_records.h"

class CObjectManager;

namespace dw::conduit {

class CDwconduitDoc;
class CMyCug;
class CQcGroupList;

// Results of the pipe-class dialog beside OK (1) and Cancel (2): "Calculation".
inline constexpr int kSectDialogCalculation = 1019;

// The six values of the specific-infiltration dialog, with their initial values.
struct InfiltrationValues {
  double a = 3.093;
  double c = 1.34;
  double d = 0.677;
  double H = 1.5;
  double K = 0;
  double W = 1.5;
};
// K = a·H + b with b = c·W + d.
double ComputeInfiltration(const InfiltrationValues& values);

class CDwconduitView {
 public:
  // The pipe-class dialog on a copy of the class: true for a new class. It answers 1 (OK),
  // 2 (Cancel) or kSectDialogCalculation and leaves the edited class in the copy.
  using SectDialog = std::function<int(CQcSection& section, bool newClass)>;
  // The group dialog on the list with the move direction: true for OK.
  using GroupDialog = std::function<bool(CQcGroupList& list, int direction)>;
  // The infiltration dialog on its values: true for OK.
  using InfiltrationDialog = std::function<bool(InfiltrationValues& values)>;

  explicit CDwconduitView(CDwconduitDoc* doc) : m_doc(doc) {}

  CDwconduitDoc* GetDocument() const { return m_doc; }
  // The grid the owner made for the document (after each new or opened document); the view
  // hands it the move direction.
  void SetGrid(CMyCug* grid);
  CMyCug* GetGrid() const { return m_grid; }
  // Makes a new grid over the store as it is now (after a failed removal was undone).
  void SetRebuildGrid(std::function<void()> rebuild) { m_rebuild = std::move(rebuild); }
  void SetFocusGrid(std::function<void()> focus) { m_focus = std::move(focus); }
  void SetBusyHook(std::function<void(bool)> busy) { m_busy = std::move(busy); }
  void SetSectDialog(SectDialog dialog) { m_sectDialog = std::move(dialog); }
  void SetGroupDialog(GroupDialog dialog) { m_groupDialog = std::move(dialog); }
  void SetInfiltrationDialog(InfiltrationDialog dialog) { m_infiltrationDialog = std::move(dialog); }

  // ---- pipe classes (32771, 32772, 32788)
  bool OnInsertPipeClass();
  bool OnEditPipeClass();
  bool OnRemovePipeClass();
  // ---- 32784: true when no two sections share a code
  bool OnDuplicateCheck();
  // ---- 32779: the file comes from the process's path chooser (dw::GetPathChooser)
  bool OnImport();
  // The import of a file already chosen.
  bool ImportFile(const std::wstring& path);
  // ---- 32780
  bool OnEditGroups();
  // ---- 32818 and its state
  bool OnPercolationRatio();
  bool IsPercolationRatioEnabled() const;
  // ---- 32774, 32775: 1 right, 3 down (anything but 1 is down)
  void SetMoveDirection(int direction);
  int GetMoveDirection() const { return m_direction; }
  // ---- 32781, 32792
  void ToggleCalcOnInput();
  bool IsCalcOnInput() const;

 private:
  void FocusGrid() const {
    if (m_focus) m_focus();
  }
  bool ImportClasses(const CObjectManager& other, std::wstring& failed, bool& created);
  void ImportGroups(const CObjectManager& other, std::wstring& failed, bool& created);

  CDwconduitDoc* m_doc;
  CMyCug* m_grid = nullptr;
  int m_direction = 1;
  std::function<void()> m_rebuild;
  std::function<void()> m_focus;
  std::function<void(bool)> m_busy;
  SectDialog m_sectDialog;
  GroupDialog m_groupDialog;
  InfiltrationDialog m_infiltrationDialog;
};

}  // namespace dw::conduit
