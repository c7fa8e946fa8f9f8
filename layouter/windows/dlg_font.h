#pragma once
// CDlgFont: the modal "Font setting" dialog of command 32825 (template 902): the font grid beside
// the vector-font scales for display and DXF and the AutoCAD mode. The scales can be edited, and
// are checked (0.1 to 2) on OK, only while the AutoCAD mode is "not used". OK hands back the
// grid's font list when the grid changed and writes the mode and the scales that differ into the
// format copy; the edit flag says whether anything did.
#include <vector>

#include "layouter/model/font_dialog_model.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/grid_font.h"

namespace dw::layouter {

class CDlgFont : public CDlgTBGrid {
 public:
  CDlgFont(CHxDrawFormdat& format, std::vector<CHxDrawfontdat>& fonts, wxWindow* parent = nullptr);

  CGridFont* GetGrid() const { return m_grid; }
  wxWindow* Control(uint32_t id) const { return m_controls.Find(id); }
  const COptionForm& Form() const { return m_form; }
  bool IsEdited() const { return m_edited; }
  void OnOK() override;
  void OnCancel() override;
  // A radio button of the AutoCAD mode was chosen.
  void OnModeChosen();

 protected:
  bool OnInitDialog() override;

 private:
  CHxDrawFormdat& m_format;
  std::vector<CHxDrawfontdat>& m_fonts;
  CGridFont* m_grid = nullptr;
  COptionForm m_form;
  COptionFormControls m_controls;
  bool m_edited = false;
};

// Makes command 32825 open the font dialog.
void RegisterFontDialog();

}  // namespace dw::layouter
