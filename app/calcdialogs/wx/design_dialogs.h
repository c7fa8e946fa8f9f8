#pragma once
// The longitudinal-design windows: the parameter hub (819) with its buttons, the route settings
// per route (910) and in one go (825), the minimum covers (908), the split-span (904) and
// drop-pipe (907) tables, and the hydraulic grade line (804); and the ports through which the
// program's commands open them. The grid dialogs edit copies of the rows they are given and
// hand them back on OK only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/calcdialogs/design_forms.h"
#include "app/calcdialogs/design_param_buttons.h"
#include "app/calcdialogs/grade_line.h"
#include "app/dialogs/wx/dlg_parent_grid.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "entities/holder/hx_span_lists.h"

class wxCheckBox;
class wxChoice;
class wxSizerItem;
class wxTextCtrl;

namespace dw {
class CMinCoverParamGrid;
class CMvWaterGrid;
class CRouteCalcGrid;
class CSpanDivGrid;
class CSubSectGrid;
}  // namespace dw

namespace dw::calcdlg {

// The five web setting dialogs of the hub's buttons (10022 permission, 10024 pipe-section
// order, 10025 bottom level, 10027 main-line auto mode, 10031 other), registered by whoever
// has them; each runs on the store and the web id (0 when no web is current) and answers OK.
// A button without a registered dialog stays off.
using WebSettingDialog = std::function<bool(wxWindow* parent, CObjectManager* store, int32_t webId)>;
void SetWebSettingDialog(int buttonId, WebSettingDialog dialog);
const WebSettingDialog* FindWebSettingDialog(int buttonId);

class CDlgTraverseParam : public CHxResizeDialog {
 public:
  enum : int { IDC_ROUTE_UNIT = 10021, IDC_PERMISSION, IDC_MIN_COVER, IDC_SECTION_ORDER, IDC_BOTTOM_LEVEL,
               IDC_DIGITS, IDC_MAIN_LINE, IDC_SUBSIDY, IDC_SPLIT_SPAN, IDC_DROP_PIPE, IDC_OTHER, IDC_BATCH };
  CDlgTraverseParam(wxWindow* parent, CDesignParamButtons& buttons);
  // What one button does; true when it wrote (and marked the document modified).
  bool Press(int buttonId);

 protected:
  bool OnInitDialog() override;

 private:
  CDesignParamButtons& m_buttons;
};

class CDlgRouteCalc : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073 };
  CDlgRouteCalc(wxWindow* parent, const std::wstring& styleNames, const std::vector<CHxRouteCalcData>& rows);
  dw::CRouteCalcGrid& Grid() { return *m_grid; }
  // The rows as the last OK left them (as given before).
  const std::vector<CHxRouteCalcData>& GetRows() const { return m_rows; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  dw::CRouteCalcGrid* m_grid = nullptr;
  std::vector<CHxRouteCalcData> m_rows;
};

class CDlgWebCalc : public CHxResizeDialog {
 public:
  enum : int { IDC_FIRST_LIST = 10044, IDC_GL = 10049, IDC_RATIO = 10000, IDC_OSMOTIC = 10508,
               IDC_CONDUCTIVITY = 10509 };
  CDlgWebCalc(wxWindow* parent, const std::wstring& styleNames, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows);
  WebCalcForm& Form() { return m_form; }
  wxChoice* List(int index) const { return m_lists[index]; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<std::unique_ptr<CHxRouteCalcData>>& m_rows;
  WebCalcForm m_form;
  wxChoice* m_lists[WebCalcForm::kLists] = {};
  wxChoice* m_gl = nullptr;
  wxTextCtrl* m_numbers[3] = {};
};

class CDlgMinCoverParam : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, kToolbar = 259 };
  CDlgMinCoverParam(wxWindow* parent, const std::vector<std::unique_ptr<CHxMinCoverData>>& rows);
  dw::CMinCoverParamGrid& Grid() { return *m_grid; }
  // The grid's rows after OK (copies).
  std::vector<std::unique_ptr<CHxMinCoverData>> TakeRows();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  dw::CMinCoverParamGrid* m_grid = nullptr;
  wxSizerItem* m_toolbarRoom = nullptr;
  std::vector<std::unique_ptr<CHxMinCoverData>> m_rows;
};

class CDlgSpanDiv : public CDlgParentGrid {
 public:
  enum : int { IDC_AUTO = 10600, IDC_GRID = 10073, IDC_INTERVAL = 10609, kToolbar = 247 };
  // The rows are shared with the data; OK puts the grid's list into it.
  CDlgSpanDiv(wxWindow* parent, CSpanDivData& data);
  SpanDivForm& Form() { return m_form; }
  dw::CSpanDivGrid& Grid() { return *m_grid; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CSpanDivData& m_data;
  SpanDivForm m_form;
  dw::CSpanDivGrid* m_grid = nullptr;
  wxSizerItem* m_toolbarRoom = nullptr;
  wxCheckBox* m_auto = nullptr;
  wxTextCtrl* m_interval = nullptr;
};

class CDlgSubSect : public CDlgParentGrid {
 public:
  enum : int { IDC_AUTO = 10615, IDC_GRID = 10073, IDC_INITIAL = 10825, IDC_DIAMETER = 10609, kToolbar = 247 };
  // "Initial Value..." edits the program's drop-pipe defaults through `initialValues` (off
  // without it); what it changes stays whatever this dialog's answer.
  CDlgSubSect(wxWindow* parent, CSubSectData& data, std::function<bool(wxWindow*)> initialValues = {});
  SubSectForm& Form() { return m_form; }
  dw::CSubSectGrid& Grid() { return *m_grid; }
  // A change recorded by a refused OK: Cancel asks whether to save.
  bool IsEdit() const override { return m_form.IsEdited(); }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CSubSectData& m_data;
  SubSectForm m_form;
  std::function<bool(wxWindow*)> m_initialValues;
  dw::CSubSectGrid* m_grid = nullptr;
  wxSizerItem* m_toolbarRoom = nullptr;
  wxCheckBox* m_auto = nullptr;
  wxTextCtrl* m_diameter = nullptr;
};

class CDlgMvWater : public CDlgParentGrid {
 public:
  enum : int { IDC_GRID = 10073, IDC_DOWNSTREAM = 10199, kToolbar = 260 };
  CDlgMvWater(wxWindow* parent, const std::map<std::wstring, CHxMvWater>& routes,
              std::vector<std::unique_ptr<CHxMvWater>> rows);
  dw::CMvWaterGrid& Grid() { return *m_grid; }
  bool EvaluateDownstream() const { return m_downstream; }
  // The grid's rows, taken over on OK and on Calculation (rows added in the grid included).
  std::vector<std::unique_ptr<CHxMvWater>>& Rows() { return m_rows; }
  void OnOK() override;
  // Calculation: every live row must name a route of the web (2497, the cursor on the row).
  void OnCalculate();

 protected:
  bool OnInitDialog() override;

 private:
  void TakeGridRows();
  std::map<std::wstring, CHxMvWater> m_routes;
  std::vector<std::unique_ptr<CHxMvWater>> m_rows;
  dw::CMvWaterGrid* m_grid = nullptr;
  wxSizerItem* m_toolbarRoom = nullptr;
  wxCheckBox* m_check = nullptr;
  bool m_downstream = false;
};

// The sub-dialogs of the parameter hub as windows.
class CDesignParamWindows : public IDesignParamDialogs {
 public:
  CDesignParamWindows(std::function<wxWindow*()> parent, std::function<bool(wxWindow*)> initialValues = {})
      : m_parent(std::move(parent)), m_initialValues(std::move(initialValues)) {}
  void ShowParameters(CDesignParamButtons& buttons) override;
  bool RouteCalc(const std::wstring& styleNames, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) override;
  bool WebCalc(const std::wstring& styleNames, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows) override;
  bool MinCover(std::vector<std::unique_ptr<CHxMinCoverData>>& rows) override;
  bool Aid(CHxAidData& data) override;
  bool SpanDiv(CSpanDivData& data) override;
  bool SubSect(CSubSectData& data) override;

 private:
  wxWindow* Parent() const;
  std::function<wxWindow*()> m_parent;
  std::function<bool(wxWindow*)> m_initialValues;
  wxWindow* m_hub = nullptr;  // the hub while it is open: the sub-dialogs' parent
};

// The grade line's dialog as a window.
class CGradeLineWindow : public IGradeLineDialog {
 public:
  explicit CGradeLineWindow(std::function<wxWindow*()> parent) : m_parent(std::move(parent)) {}
  int32_t Run(dw::doc::CHxDoc& doc, const std::map<std::wstring, CHxMvWater>& routes,
              std::vector<std::unique_ptr<CHxMvWater>>& rows, bool& evaluateDownstream) override;

 private:
  std::function<wxWindow*()> m_parent;
};

}  // namespace dw::calcdlg
