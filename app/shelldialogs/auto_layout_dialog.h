#pragma once
// Auto layout (template 807): the profile areas of a layout group (a web with an optional range
// of routes, in order) in the profile-area grid, the direction, "Do not split route in page",
// "Append Existing Layout" and the route filter of the "Target" dialog (835). The dialog
// computes nothing: after OK its options and areas go to the page's automatic layout. The
// options start from the same values every run; nothing is remembered between runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "drawing/page/draw_page.h"
#include "entities/network/hx_project.h"
#include "keeper/store/store_types.h"

class wxCheckBox;
class wxRadioButton;

namespace dw {
class CProfileAreaGrid;
namespace doc {
class CHxDoc;
}
namespace outdlg {
struct CSeekTergetValues;
}
}  // namespace dw

// The options every run of the automatic layout starts from: upper to lower, main line, newly,
// no subsidy, append to the existing layout, every filter off.
_DRAWLAYOUTOPTION InitialAutoLayoutOptions();
// The route filter of the options as the "Target" dialog shows it, and back (flags as 0 or 1).
dw::outdlg::CSeekTergetValues AutoLayoutFilterValues(const _DRAWLAYOUTOPTION& options);
void TakeAutoLayoutFilterValues(const dw::outdlg::CSeekTergetValues& values, _DRAWLAYOUTOPTION& options);

class CDlgProfileArea : public CDlgParentGrid {
 public:
  enum : int {
    IDC_GRID = 10073, IDC_UPPER_TO_LOWER = 10053, IDC_LOWER_TO_UPPER = 10054, IDC_NO_SPLIT = 10033,
    IDC_APPEND = 10275, IDC_FILTER = 10276,
    // The grid's row commands (ids of their own below the toolkit's limit).
    IDC_ADD = 12401, IDC_INSERT = 12402, IDC_DELETE = 12403, IDC_CURSOR = 12404, IDC_UP = 12405, IDC_DOWN = 12406,
    IDC_TOP = 12407, IDC_BOTTOM = 12408,
  };

  // The areas are the caller's; rows made here belong to the grid until OK hands them over.
  CDlgProfileArea(const CHxProfileArea& templateArea, std::vector<CHxProfileArea*> areas, dw::doc::CHxDoc& doc,
                  const dw::KeyValueArray& webs, const _DRAWLAYOUTOPTION& options, wxWindow* parent);

  dw::CProfileAreaGrid* AreaGrid() const { return m_grid; }
  // After OK: the options with every flag 0 or 1.
  const _DRAWLAYOUTOPTION& GetOptions() const { return m_options; }
  // The areas in the grid's order top to bottom, then the stored ones deleted here (negative id).
  std::vector<CHxProfileArea*> GetAreas() const;
  // The rows made here, for the caller to own (after OK or Cancel).
  std::vector<std::unique_ptr<CHxProfileArea>> TakeMadeAreas();

  void OnFilter();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  _DRAWLAYOUTOPTION m_options;
  dw::CProfileAreaGrid* m_grid = nullptr;
  wxRadioButton* m_upperToLower = nullptr;
  wxRadioButton* m_lowerToUpper = nullptr;
  wxCheckBox* m_noSplit = nullptr;
  wxCheckBox* m_append = nullptr;
};

// The whole automatic layout of a layout group: the group's areas in dialog 807, and after OK
// the areas written back (new ones created, changed ones stored, removed ones deleted) and the
// layout run with the dialog's options. Cancel writes nothing. `show` runs the dialog modally
// (wxID_OK or not); `layout` runs the page's automatic layout. True when the layout ran.
bool RunAutomaticLayout(dw::doc::CHxDoc& doc, int32_t groupId, const CHxProfileArea& templateArea,
                        const dw::KeyValueArray& webs, wxWindow* parent,
                        const std::function<int(const _DRAWLAYOUTOPTION&)>& layout);
