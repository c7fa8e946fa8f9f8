#pragma once
// The pipe-section database view (32793): a grid view over CPipesecGrid3 in a frame that shows
// no web. A strip above the grid holds the pipe-class box and the automatic-calculation
// switch (the ribbon keeps its combo boxes as buttons); the class, group, duplicate-check and
// percolation commands arrive from the ribbon's context tab, the popup menu or the strip.
// Each shape keeps its own column layout; the frame's title names the class shown.
#include <wx/checkbox.h>
#include <wx/choice.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/objectgrids/pipesec_grid3.h"
#include "app/shell/frame/child_frame.h"
#include "app/shell/views/hx_grid_view.h"

namespace dw::objectgrids {
class CPipesecWindows;
}

// The classes of the view and its frame made known to the program's template, and the
// document's catalogue dialogs (the manhole database) installed for the program.
void RegisterPipesecView();

class CPipesecFrame : public CNoWebChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CPipesecFrame);

 public:
  // "%1(%2)" with the class shown when the view has one, else the text alone.
  void SetFrameTitle(const std::wstring& text) override;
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
  wxChoice* ClassCombo() const { return m_combo; }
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

 protected:
  std::wstring LoadTitle() const override;

 private:
  void FillClassCombo();
  void ShowPipeClass(CHxSection* section, bool rebuild);
  void SetTitleAgain();
  CHxSection* ItemClass(int index) const;
  void OnViewCommand(wxCommandEvent& event);
  void OnViewUpdate(wxUpdateUIEvent& event);

  std::unique_ptr<dw::objectgrids::CPipesecWindows> m_windows;
  dw::doc::CHxDoc* m_core = nullptr;
  wxChoice* m_combo = nullptr;
  wxCheckBox* m_auto = nullptr;
  int m_index = 0;
};
