#pragma once
// The windows of the extraction condition dialogs ("Target" 835, "Flow Report Output Extraction
// Conditions" 851), the percolation calculators (855 inlets, 854 pipes) and the drawing output
// file dialog ("Output file" 829). Their rules live in the headless library beside them; these
// classes move values between the rules and the controls.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/sheet_ports.h"
#include "app/outputdialogs/output_file_rules.h"
#include "app/outputdialogs/percolation_calc.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;
class wxButton;
class wxStaticText;

namespace dw::outdlg {

// The conditions of the "Target" dialog, in their order.
struct CSeekTergetValues {
  int routeClassFilter = 0, mainLine = 0, branchLine = 0;
  int attributeFilter = 0, newly = 0, existing = 0, planned = 0;
  int spanAttributeFilter = 0, noSubsidy = 0, subsidy = 0;
  int diameterFilter = 0;
  double nominalDiameter = 0, width = 0;
  int coverFilter = 0;
  double coverValue = 0;
  int depthFilter = 0;
  double depthValue = 0;
  int combination = 0, coverTarget = 0, coverMode = 0, depthTarget = 0, depthMode = 0;
};

class CSeekTergetDlg : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 835, IDC_ROUTE_CLASS = 10401, IDC_MAIN = 10402, IDC_BRANCH = 10403, IDC_ATTRIBUTE = 10397,
    IDC_NEWLY = 10398, IDC_EXISTING = 10399, IDC_PLANNED = 10400, IDC_SPAN_ATTRIBUTE = 10404, IDC_NO_SUBSIDY = 10405,
    IDC_SUBSIDY = 10406, IDC_DIAMETER = 10407, IDC_NOMINAL = 10408, IDC_WIDTH = 10409, IDC_ALL = 10410, IDC_ANY = 10411,
    IDC_COVER = 10420, IDC_COVER_ROUTE = 10422, IDC_COVER_SPAN = 10423, IDC_COVER_AVERAGE = 10425, IDC_COVER_MAX = 10426,
    IDC_COVER_VALUE = 10428, IDC_DEPTH = 10430, IDC_DEPTH_ROUTE = 10432, IDC_DEPTH_SPAN = 10433,
    IDC_DEPTH_AVERAGE = 10435, IDC_DEPTH_MAX = 10436, IDC_DEPTH_VALUE = 10438
  };
  explicit CSeekTergetDlg(wxWindow* parent = nullptr);
  CSeekTergetValues values;
  void OnOK() override;
  // Moves the values out of the controls; false (after the message) for a number that isn't one.
  bool TakeValues();

 protected:
  bool OnInitDialog() override;

 private:
  void ShowValues();
  void UpdateEnabling();
  void OnBox(int id);
  std::array<wxCheckBox*, 13> m_boxes{};
  std::array<wxTextCtrl*, 4> m_numbers{};
  std::array<wxRadioButton*, 10> m_radios{};
};

class CSeekTergetSheetDlg : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 851, IDC_ROUTE_CLASS = 10445, IDC_MAIN = 10446, IDC_BRANCH = 10447, IDC_ATTRIBUTE = 10448, IDC_NEWLY = 10449,
    IDC_EXISTING = 10450, IDC_PLANNED = 10451, IDC_DIAMETER = 10452, IDC_NOMINAL = 10408, IDC_WIDTH = 10453,
    IDC_AREA = 10454, IDC_AREA_VALUE = 10455, IDC_ALL = 10053, IDC_ANY = 10054
  };
  explicit CSeekTergetSheetDlg(wxWindow* parent);
  doc::CDataSheetFilter filter;
  std::wstring name;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ShowValues();
  void UpdateEnabling();
  bool TakeValues();
  void OnBox(int id);
  std::array<wxCheckBox*, 9> m_boxes{};
  std::array<wxTextCtrl*, 3> m_numbers{};
  std::array<wxRadioButton*, 2> m_radios{};
  doc::CDataSheetFilter m_work;
};

class CMholePaneCalcDlg : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 855, IDC_K = 10474, IDC_H = 10470, IDC_D = 10473, IDC_W = 10471, IDC_L = 10487, IDC_TYPE = 10476,
    IDC_FORMULA = 10477, IDC_A = 10478, IDC_B = 10479, IDC_C = 10481, IDC_CALCULATE = 10475
  };
  CMholePaneCalcDlg();
  double GetResult() const { return m_calc.k; }
  CMholePaneCalc& Calc() { return m_calc; }
  void OnOK() override;
  // The list handlers and "Calculate", as the controls call them.
  void OnType(int type);
  void OnFormula(int formula);
  void OnAFormula(int formula);
  void OnCalculate();

 protected:
  bool OnInitDialog() override;

 private:
  void TakeValues();
  void ShowValues();
  CMholePaneCalc m_calc;
  wxChoice* m_lists[5] = {};
  wxTextCtrl* m_k = nullptr;
  wxTextCtrl* m_h = nullptr;
  std::array<wxTextCtrl*, 3> m_sizes{};
  std::array<wxTextCtrl*, CMholePaneCalc::kCoefficients> m_coefs{};
  std::array<std::array<wxWindow*, 3>, 4 + CMholePaneCalc::kCoefficients> m_rows{};  // H, D, W, L, d..l: label, edit, unit
};

class CPipePaneCalcDlg : public CHxResizeDialog {
 public:
  enum : int { IDD = 854, IDC_A = 10469, IDC_H = 10470, IDC_W = 10471, IDC_C = 10472, IDC_D = 10473, IDC_K = 10474 };
  CPipePaneCalcDlg();
  double a = 3.093, h = 1.5, w = 1.5, c = 1.34, d = 0.677, k = 0;
  void OnCalculate();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void TakeValues();
  void ShowValues();
  std::array<wxTextCtrl*, 6> m_edits{};  // a, H, W, c, d, K
};

// What the drawing output file dialog is given by its creator.
struct COutputFileContext {
  bool documentOpen = true;
  std::wstring projectName, webName;
  std::wstring saveFolder;   // support file "Save Folder"
  bool cadAvailable = false;
  bool hasPens = false;
  // The layer dialog on the pens: true when it changed them.
  std::function<bool()> editLayers;
};

class COutputFileSelDlg : public CHxResizeDialog {
 public:
  enum : int {
    IDD = 829, IDC_ALL = 10053, IDC_PAGES = 10054, IDC_CURRENT = 10055, IDC_START = 10215, IDC_END = 10216,
    IDC_FOLDER = 10790, IDC_BASE = 10224, IDC_FILE = 10797, IDC_AUTHOR = 10226, IDC_DEPARTMENT = 10228,
    IDC_LAYER = 10824, IDC_RESTORE = 10724
  };
  COutputFileSelDlg(DrawOutputType type, uint32_t pageCount, COutputFileContext context);
  bool fromConfirmationView = false;
  OutputFileChoice choice;
  int startPage = 1, endPage = 1;
  std::wstring author, department, proposedFile;
  bool displayCad = false;
  bool pensEdited = false;
  std::wstring Extension() const;
  void OnOK() override;
  void OnRestore();
  void OnLayer();
  bool IsLayerEnabled() const;

 protected:
  bool OnInitDialog() override;

 private:
  void InitialValues();
  void StoredValues();
  void TakeValues();
  void ShowValues();
  void UpdateEnabling();
  uint32_t m_pageCount;
  COutputFileContext m_context;
  std::array<wxRadioButton*, 3> m_ranges{};
  wxTextCtrl* m_start = nullptr;
  wxTextCtrl* m_end = nullptr;
  wxTextCtrl* m_folder = nullptr;
  wxTextCtrl* m_base = nullptr;
  wxTextCtrl* m_file = nullptr;
  wxTextCtrl* m_author = nullptr;
  wxTextCtrl* m_department = nullptr;
  wxButton* m_layer = nullptr;
};

}  // namespace dw::outdlg
