#pragma once
// "Append route" (833): ranges of source routes to hang into webs of the open project, one per
// row of a CImportRouteGrid under a toolbar (Add, Insert, Delete, Cursor down move, the four
// line moves, Setting, OK, Cancel) with the "Import project DB" check below. OK checks the rows
// from the first and stays open on the first that fails, at its source-web cell. Either way the
// dialog ends, the rows go to its result list (the worker keeps them on OK).
#include <cstdint>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/exchange/model/import_route_grid.h"
#include "app/exchange/wx/import_dialogs.h"

class wxCheckBox;
class wxSizerItem;

namespace dw::exchange {

class CImportRouteDlg : public CDlgParentGrid {
 public:
  enum : int { IDD = 833, IDC_GRID = 10073, IDC_IMPORT_PROJECT_DB = 10247, kCmdSetting = 10792, kCmdAdd = 33321 };
  // The dialog's own toolbar resource (the figure list's has no Setting button).
  static constexpr uint32_t kToolbarId = 1248;

  CImportRouteDlg(CObjectManager& dest, CObjectManager& source, wxWindow* parent = nullptr);
  ~CImportRouteDlg() override;
  CImportRouteGrid& Grid() const { return *static_cast<CImportRouteGrid*>(GetGrid()); }

  CImportRouteChoice m_choice;  // the flags, and the rows once the dialog ended
  void SetOptionsRunner(CImportChoiceBase::OptionsRunner runner) { m_runOptions = std::move(runner); }
  void OnOptions();
  void OnImportProjectDb();
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  CObjectManager& m_dest;
  CObjectManager& m_source;
  wxCheckBox* m_importProjectDb = nullptr;
  wxSizerItem* m_toolbarSpace = nullptr;
  CImportChoiceBase::OptionsRunner m_runOptions;
};

}  // namespace dw::exchange
