#pragma once
// The pipe-section database view (32793): a grid view over CPipesecGrid3 in a frame that shows
// no web. With the ribbon, a strip above the grid holds the pipe-class box and the
// automatic-calculation switch (the ribbon keeps its combo boxes as buttons); in the classic
// look the frame has its own toolbar (3294) with the class combo and the view's commands, and
// a class made, edited or deleted in one such frame is mirrored in the others. The class,
// group, duplicate-check and percolation commands also arrive from the ribbon's context tab
// and the popup menu. Each shape keeps its own column layout; the visible columns of each
// shape's set are the program's column settings; the frame's title names the class shown.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/toolbar.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/objectgrids/pipesec_grid3.h"
#include "app/workbench/frame/child_frame.h"
#include "app/shell/model/grid_column_setting.h"
#include "app/workbench/views/hx_grid_view.h"

class CSectionToolBarComboBoxButton;

namespace dw::objectgrids {
class CPipesecWindows;
}

// The classes of the view and its frame made known to the program's template, and the
// document's catalogue dialogs (the manhole database) installed for the program.
void RegisterPipesecView();
// The program's column settings, whose sets 3316-3320 give the visible columns of each shape.
void SetPipesecViewColumnSettings(const dw::shell::CGridColumnSettingMap* settings);
// The columns of each shape's set as the column settings list them by default (all shown).
std::vector<dw::shell::_COLATTRIBUTE> PipesecDefaultColumnTable(int32_t shape);

class CPipesecFrame : public CNoWebChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CPipesecFrame);

 public:
  enum : int { kToolbarId = 32906, kToolbarResource = 3294, kComboPlaceholder = 33360 };
  // "%1(%2)" with the class shown when the view has one, else the text alone.
  void SetFrameTitle(const std::wstring& text) override;
  // The classic look's toolbar at the top of the frame: the class combo (in place of 33360) and
  // the view's commands; false with 4036 shown when it cannot be made (the frame goes on
  // without it).
  bool CreateClassicToolbar();
  wxToolBar* GetToolBar() const { return m_toolbar; }
  // The toolbar's combo of 33347, or null without toolbar.
  CSectionToolBarComboBoxButton* GetClassComboButton() const { return m_combo; }
  // The combo item whose class has that object id, -1 when none.
  int FindClassComboIndex(int32_t objectId) const;

 private:
  wxToolBar* m_toolbar = nullptr;
  CSectionToolBarComboBoxButton* m_combo = nullptr;
};

class CPipesecView : public CHxGridView {
  wxDECLARE_DYNAMIC_CLASS(CPipesecView);

 public:
  enum : int {
    kSelectClass = 33347, kAutoCalc = 33348, kNewClass = 33351, kEditClass = 33352, kDeleteClass = 33353,
    kEditGroups = 33354, kCheckCodes = 33355, kPercolation = 33356
  };
  CPipesecView();
  ~CPipesecView() override;
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnInitialUpdate() override;
  int32_t GetContextCategoryId() const override { return 33346; }
  int GetGridSettingsId(int sheet) const override;
  dw::objectgrids::CPipesecGrid3* PipesecGrid() const;
  // The strip's class box (null in the classic look, whose box is the frame toolbar's).
  wxChoice* ClassCombo() const { return m_combo; }
  // The class box in use, either kind.
  wxItemContainer* ClassItems() const { return m_items; }
  wxCheckBox* AutoCalcBox() const { return m_auto; }
  int GetClassIndex() const { return m_index; }
  // The title with the class, as the frame shows it.
  std::wstring FrameTitle(const std::wstring& text) const;

  // The commands (the toolkit events call them).
  void OnSelectPipeClass(int index);
  void OnAutoCalc();
  void OnNewPipeClass();
  void OnEditPipeClass();
  void OnDeletePipeClass();
  bool CanDeletePipeClass() const;
  void OnEditSectGroup();
  void OnCheckSecrecname();
  void OnPeneCalc();
  void OnActivateView(bool activate, wxView* activated, wxView* deactivated) override;

  // What another classic frame did to a class (0x10000 edited, 0x20000 created, 0x80000
  // deleted); the store is already written.
  enum : uint32_t { kClassEdited = 0x10000, kClassCreated = 0x20000, kClassDeleted = 0x80000 };
  void OnClassChangedElsewhere(uint32_t operation, const CHxSection& section);

 protected:
  std::wstring LoadTitle() const override;

 private:
  void FillClassCombo();
  bool IsClassicLook() const;
  // Tells the other pipe-section views in classic frames (the classic look only).
  void NotifyOtherFrames(uint32_t operation, const CHxSection& section);
  int ItemOfClass(const CHxSection* section) const;
  // The item `deleted` is gone from the box: the previous item (the first stays first) becomes
  // current and is shown when the deleted one was.
  void AfterItemRemoved(int deleted, bool wasCurrent, int32_t shape);
  void ShowPipeClass(CHxSection* section, bool rebuild);
  void SetTitleAgain();
  CHxSection* ItemClass(int index) const;
  void OnViewCommand(wxCommandEvent& event);
  void OnViewUpdate(wxUpdateUIEvent& event);

  std::unique_ptr<dw::objectgrids::CPipesecWindows> m_windows;
  dw::doc::CHxDoc* m_core = nullptr;
  wxChoice* m_combo = nullptr;
  wxItemContainer* m_items = nullptr;
  wxCheckBox* m_auto = nullptr;
  int m_index = 0;
};
