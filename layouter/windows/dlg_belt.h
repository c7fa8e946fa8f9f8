#pragma once
// CDlgBelt: the modal "Bands settings" dialog of command 32831. The left half shows the paper
// and scales read-only and the common band geometry as fields; the right half hosts the bands
// grid with its row buttons. OK writes into the format copy only the values that differ (within
// 1e-5 mm) and hands back the grid's band list when the grid changed; the edit flag says
// whether anything did. The row current at closing is the one the next opening starts on.
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>

#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/grid_belt.h"

namespace dw {
class CUGWindow;
}

namespace dw::layouter {

class CDlgBelt : public CDlgTBGrid {
 public:
  explicit CDlgBelt(SetupCopies& copies);
  ~CDlgBelt() override;

  static int32_t& s_lastRow;

  CGridBelt* GetGrid() const { return m_grid; }
  bool IsEdited() const { return m_edited; }
  void OnOK() override;
  void OnCancel() override;
  // The field of a control id, for tests.
  wxTextCtrl* Field(uint32_t id) const;

 protected:
  bool OnInitDialog() override;

 private:
  // Reads the fields; false (with the offending control focused) when one does not parse.
  bool ReadFields(BeltFormFields& fields, bool quiet = false);
  void Refuse(const std::wstring& text);
  void ShowFields(const BeltFormFields& fields);

  SetupCopies& m_copies;
  // The grid the base owns, as the bands grid.
  CGridBelt* m_grid = nullptr;
  dw::CUGWindow* m_gridWindow = nullptr;
  std::vector<std::pair<uint32_t, wxTextCtrl*>> m_fields;
  wxRadioButton* m_oneRow = nullptr;
  wxRadioButton* m_twoRows = nullptr;
  wxCheckBox* m_linked = nullptr;
  bool m_edited = false;
};

// Makes command 32831 open the bands dialog.
void RegisterBeltsDialog();

}  // namespace dw::layouter
